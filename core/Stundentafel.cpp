/*
 * Reads and changes single characters of a Merkmal text and tests entries for hours and division
 * letters. The functions work on their arguments alone, with positions counted from 1. The hours
 * checks may rewrite their argument, so a caller has to go on with the text it passed in, not with
 * an earlier copy.
 */
#include "core/Stundentafel.h"

namespace {
constexpr int MerkmalLaenge = 10;
}

QChar MerkmalZeichen(const QString& merkmal, int stelle)
{
    return stelle >= 1 && stelle <= merkmal.size() ? merkmal.at(stelle - 1) : QLatin1Char(' ');
}

QString MerkmalSetzen(const QString& merkmal, int stelle, QChar zeichen)
{
    QString neu = merkmal;
    // Padding makes room for the position: "g" with "+" at 3 becomes "g +" and seven blanks. A
    // longer text is not cut.
    if (neu.size() < MerkmalLaenge)
        neu = neu.leftJustified(MerkmalLaenge, QLatin1Char(' '));
    if (stelle >= 1 && stelle <= neu.size())
        neu[stelle - 1] = zeichen;
    return neu;
}

bool MerkmalGesetzt(const QString& merkmal, int stelle)
{
    return MerkmalZeichen(merkmal, stelle) == QLatin1Char('+');
}

bool IstStundenzahl(QString& text, char hoechsteZehner)
{
    // Compares with "0" to "9" because QChar::isDigit would also accept the digits of other
    // scripts.
    const auto ziffer = [&](int i) { return text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); };
    switch (text.size()) {
    case 1:
        return ziffer(0);
    case 2:
        // With '2' as the limit "29" passes, while "30" and "05" fail.
        return text.at(0) >= QLatin1Char('1') && text.at(0) <= QLatin1Char(hoechsteZehner) && ziffer(1);
    case 3:
        if (ziffer(0) && text.at(1) == QLatin1Char(',') && text.at(2) == QLatin1Char('5')) {
            text[1] = QLatin1Char('.');
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool IstZahl(QString& text)
{
    return IstStundenzahl(text, '2');
}

bool IstSonst(const QString& wert)
{
    // A substring test: "gt" and "him" pass, "tg" and "gh" do not.
    return Teilungszeichen.contains(wert);
}

QString TeilungsHilfe()
{
    return QStringLiteral("Mögliche Eingaben für Teilungen:\r"
                          "\r"
                          "leer\t:ohne Teilung\r"
                          "g\t:mit Klassenteiler\r"
                          "m\t:mit Mittelwert\r"
                          "z\t: Klasse in zwei Gruppen geteilt\r"
                          "t\t:mit Technik-Arbeitsplätzen\r"
                          "h\t:mit Hauswirtschafts-Arbeitsplätzen\r"
                          "i\t:mit PC-Arbeitsplätzen\r"
                          "\r"
                          "n\t:mit 20 Schülern NWA\r"
                          "\r"
                          "f\t:wird beim Lehrerbericht als Stütz/Förderunterricht gezählt");
}
