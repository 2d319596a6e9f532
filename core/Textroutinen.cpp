/*
 * Works on texts taken from fixed-width fields, where surrounding blanks carry no meaning.
 * Comparing and searching rest on two helpers: TrimmenAnsicht narrows a text without copying it,
 * and IstLeer decides whether it counts as empty. Codes for school types and time values are
 * translated by searching small constant tables in order, with a default when nothing matches.
 * Unusable input mostly gives a marker such as 0, -1 or an empty text; digits too large for the
 * result and unreadable dates raise a Laufzeitfehler. Nothing is remembered between calls apart
 * from the constant tables.
 */
#include "core/Textroutinen.h"

#include "core/Laufzeitfehler.h"
#include "core/Satzdatei.h"
#include "core/Zahlen.h"

#include <QStringList>
#include <cmath>
#include <vector>

namespace {

bool istZiffer(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

} // namespace

QString Kurz4(const QString& text)
{
    return text.left(4).leftJustified(4, QLatin1Char(' '));
}

// The result points into the caller's characters and is valid only while that text lives
// unchanged. For a text of blanks alone the first loop runs to the end, the second stops at once,
// and the view is empty.
QStringView TrimmenAnsicht(QStringView text)
{
    qsizetype a = 0, e = text.size();
    while (a < e && text[a] == QLatin1Char(' '))
        ++a;
    while (e > a && text[e - 1] == QLatin1Char(' '))
        --e;
    return text.sliced(a, e - a);
}

QString Trimmen(const QString& text)
{
    const QStringView kern = TrimmenAnsicht(text);
    // When nothing was cut off, the text itself is returned and shares its data, which saves
    // building a new string.
    return kern.size() == text.size() ? text : kern.toString();
}

bool IstLeer(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() > 32)
            return false;
    return true;
}

int16_t TextEnthalten(const QString& text, const QString& suche)
{
    if (IstLeer(text) || IstLeer(suche))
        return -1;
    // indexOf counts from 0 and gives -1 for no match, so adding 1 yields both the position and
    // the 0 for absent. The searched text is not trimmed: "Ma  " in "De Ma" is found at index 3
    // and gives 4.
    return int16_t(text.indexOf(TrimmenAnsicht(suche)) + 1);
}

int16_t TextVergleich(const QString& a, const QString& b)
{
    // Two empty texts must be told apart from two equal ones, so this test comes before the
    // comparison. If just one of them is empty, the result is 0.
    if (IstLeer(a) && IstLeer(b))
        return -1;
    // Compared in place: this runs for every entry of every timetable scan.
    return TrimmenAnsicht(a) == TrimmenAnsicht(b) ? 1 : 0;
}

bool NurZahlzeichen(const QString& text)
{
    for (const QChar c : text)
        if (!istZiffer(c) && c != QLatin1Char('-') && c != QLatin1Char(','))
            return false;
    return true;
}

int16_t IstAG(const QString& text)
{
    const int pos = int(text.indexOf(QLatin1String("AG"))) + 1;
    if (pos == 0)
        return 0;
    // Tested before WAG, so a text beginning with AG stays a working group even if WAG follows.
    // "WAG" itself has AG at position 2 and ends as 0, while "M AG" gives 3.
    if (pos == 1)
        return 1;
    if (text.contains(QLatin1String("WAG")))
        return 0;
    return int16_t(pos);
}

QString AGAnzeige(const QString& text)
{
    return IstAG(text) == 1 ? QStringLiteral("AG") : text;
}

QString ZahlAusText(const QString& text)
{
    QString ergebnis;
    for (int i = 0; i < text.size(); ++i) {
        if (!istZiffer(text[i]))
            continue;
        if (ergebnis.isEmpty() || (i > 0 && istZiffer(text[i - 1])))
            ergebnis += text[i];
    }
    return ergebnis.isEmpty() ? QStringLiteral("0") : ergebnis;
}

int16_t ZiffernWert(const QString& text)
{
    QString ziffern;
    for (const QChar c : text)
        if (istZiffer(c))
            ziffern += c;
    if (ziffern.isEmpty())
        return 0;
    bool ok = false;
    // Digits are joined across other characters, so "5a2" gives 52, and a minus sign is lost. A
    // run too long even for 64 bits fails here and raises the same overflow as 32768.
    const qlonglong wert = ziffern.toLongLong(&ok);
    if (!ok || wert > 32767)
        throw Laufzeitfehler(Fehlernummer::Ueberlauf, QStringLiteral("Überlauf"));
    return int16_t(wert);
}

// Blanks at the end go first, as they would hide the digits behind them. "M12 " becomes "M", but
// "M17" stays because 7 ends the loop, and "De 1" keeps its inner blank as "De ".
QString OhneGruppenZiffer(const QString& text)
{
    QString t = text;
    while (!t.isEmpty() && t.back() == QLatin1Char(' '))
        t.chop(1);
    while (!t.isEmpty() && t.back().unicode() >= '1' && t.back().unicode() <= '6')
        t.chop(1);
    return t;
}

int16_t AufrundenDivision(int16_t a, int16_t b)
{
    if (b == 0)
        return -1;
    // The division is done in double, because an integer division would drop the fraction before
    // it could be rounded up: 12 / 11 gives 2, and -7 / 2 gives -3.
    return int16_t(std::ceil(double(a) / double(b)));
}

QString RechtsBuendig(const QString& text, int breite)
{
    // Enough blanks for the whole width are put in front, then the last characters are taken. A
    // text longer than the width therefore loses its beginning: "12345" at width 4 gives "2345".
    const QString t = QString(breite, QLatin1Char(' ')) + Trimmen(text);
    return t.right(breite);
}

QString TagKurz(int16_t tag)
{
    static const char* const namen[] = {"Mo", "Di", "Mi", "Do", "Fr"};
    return tag >= 1 && tag <= 5 ? QString::fromLatin1(namen[tag - 1]) : QString();
}

QString TagLang(int16_t tag)
{
    static const char* const namen[] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag"};
    return tag >= 1 && tag <= 5 ? QString::fromLatin1(namen[tag - 1]) : QString();
}

QString WochentagAusStunde(int16_t stunde)
{
    if (stunde < 1 || stunde > 55)
        return {};
    // Hours are numbered through the week with 11 to a day: 11 is still Monday, 12 is Tuesday and
    // 55 is the last of Friday.
    return TagLang(AufrundenDivision(stunde, 11));
}

QString KlassenName(int16_t dateinummer, int16_t satznr)
{
    if (satznr <= 0)
        return {};
    return Trimmen(SatzLesen<KlasseSatz>(dateinummer, satznr).Kurz);
}

namespace {

struct Schulart
{
    int16_t code;
    const char* name;
    // The texts SchulartNummer accepts. They include a written-out name, which nameTexte lacks, so
    // "Realschule" gives 1 there but an empty text from SchulartName.
    QStringList nummerTexte;
    QStringList nameTexte;
};

const std::vector<Schulart>& schularten()
{
    static const std::vector<Schulart> tabelle = {
        {1, "Realschule", {"RS", "Rs", "Realschule", "1"}, {"RS", "Rs", "1"}},
        {2, "Grund- u. Hauptschule", {"HS", "Hs", "Hauptschule", "2"}, {"HS", "Hs", "2"}},
        {3, "Förderschule", {"FS", "Fs", "Förderschule", "3"}, {"FS", "Fs", "3"}},
        {4, "Grundschule", {"GS", "Gs", "Grundschule", "4"}, {"GS", "Gs", "4"}},
        {5, "Gymnasium", {"GY", "Gy", "Gymnasium", "5"}, {"GY", "Gy", "5"}},
    };
    return tabelle;
}

} // namespace

int16_t SchulartNummer(QString& text)
{
    text = Trimmen(text);
    for (const auto& s : schularten())
        if (s.nummerTexte.contains(text))
            return s.code;
    return 0;
}

int16_t SchulartNummer(const QString& text)
{
    // The copy is not const, so the call below picks the overload that trims in place instead of
    // calling this one again. The caller's text stays as it is.
    QString kopie = text;
    return SchulartNummer(kopie);
}

QString SchulartName(QString& text)
{
    text = Trimmen(text);
    for (const auto& s : schularten())
        if (s.nameTexte.contains(text))
            return QString::fromUtf8(s.name);
    return {};
}

QString SchulartName(const QString& text)
{
    QString kopie = text;
    return SchulartName(kopie);
}

namespace {

struct Faktor
{
    const char* code;
    const char* text;
    float wert;
};

// Codes are compared as they stand, without trimming. The first row is also the default of all
// three lookups, so an empty or unknown code counts as 1/1 just like the blank.
const Faktor faktoren[] = {
    {" ", "1/1", 1.0f},  {"0", "0/1", 0.0f}, {"1", "1/3", 1.0f / 3.0f}, {"2", "2/3", 2.0f / 3.0f},
    {"3", "1/4", 0.25f}, {"4", "1/2", 0.5f}, {"5", "3/4", 0.75f},
};

} // namespace

QString FaktorText(const QString& code)
{
    for (const auto& f : faktoren)
        if (code == QLatin1String(f.code))
            return QString::fromLatin1(f.text);
    return QStringLiteral("1/1");
}

QString FaktorCode(const QString& text)
{
    for (const auto& f : faktoren)
        if (text == QLatin1String(f.text))
            return QString::fromLatin1(f.code);
    return QStringLiteral(" ");
}

float FaktorWert(const QString& code)
{
    for (const auto& f : faktoren)
        if (code == QLatin1String(f.code))
            return f.wert;
    return 1.0f;
}

namespace {

// The date of an entry to sort; an empty entry sorts behind every dated one, a text that is
// no date is an error as in the original.
QDate sortierDatum(const QString& beginn)
{
    if (IstLeer(beginn))
        return QDate(9999, 12, 31);
    const QDate d = DatumAusText(beginn);
    if (!d.isValid())
        throw Laufzeitfehler(Fehlernummer::Typenkonflikt, QStringLiteral("Typen unverträglich"));
    return d;
}

} // namespace

void AbwesenheitenSortieren(AbwesenheitSatz& satz)
{
    // Empty entries at the end need no sorting and are left out. Gaps between dated entries stay
    // in the range and move back through the far date that sortierDatum gives them.
    int letzte = 25;
    while (letzte > 1 && IstLeer(satz.Beginn[letzte]))
        --letzte;
    for (int i = 1; i < letzte; ++i) {
        for (int j = i + 1; j <= letzte; ++j) {
            // Dates are read anew for each comparison, at most 300 for 25 entries. An unreadable
            // one raises an error, possibly after some entries have changed places; a single entry
            // is not checked, as the loops do not run.
            if (sortierDatum(satz.Beginn[j]) < sortierDatum(satz.Beginn[i])) {
                // The four arrays describe one absence per index, so they are swapped together.
                std::swap(satz.Beginn[i], satz.Beginn[j]);
                std::swap(satz.Ende[i], satz.Ende[j]);
                std::swap(satz.Grund[i], satz.Grund[j]);
                std::swap(satz.Erlaeuterung[i], satz.Erlaeuterung[j]);
            }
        }
    }
}
