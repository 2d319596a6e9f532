/*
 * Ties the input boxes of a sheet to cells of its record and carries values both ways. The table
 * builders produce bindings whose `ort` selects the block of cells and whose `erster` and
 * `zweiter` address the cell in it. Anzeige turns a bound cell into text; EingabePruefen turns
 * typed text into a number or a refusal, and Eintragen stores the number. Eintragen tests nothing
 * itself, so the check has to come first.
 */
#include "demand/Bedarfsfelder.h"

#include "core/Laufzeitfehler.h"
#include "core/Zahlen.h"
#include "demand/Bedarfsregeln.h"

#include <cmath>

namespace Bedarfsfelder {

namespace {

// The refusal of a number says in its second line what a correct value is.
QString keineZahl(const QString& richtig)
{
    return QStringLiteral("Bitte geben Sie eine korrekte Zahl ein!\r\n") + richtig;
}
const QString keinDatum = QStringLiteral("Bitte ein gültiges Datum eingeben!");
const QString hinweis = QStringLiteral("Hinweis...");

// The empty value is what marks a refusal; callers test it and not the message.
Pruefung abgelehnt(const QString& meldung)
{
    return Pruefung{std::nullopt, meldung, hinweis};
}

} // namespace

QString Feldbindung::objektname() const
{
    // Index 0 still counts as an array element and gives "_0"; only a negative index leaves the
    // bare name.
    return index < 0 ? name : name + QLatin1Char('_') + QString::number(index);
}

Feldbindung Wertfeld(const QString& name, int index, int r, int k, Feldart art)
{
    return Feldbindung{name, index, art, Zellort::Wert, r, k};
}

Feldbindung Fachfeld(const QString& name, int index, int s, int c)
{
    return Feldbindung{name, index, Feldart::Zahl, Zellort::Fachwert, s, c};
}

Feldbindung Datumsfeld(const QString& name, int index)
{
    // The record has a single date, so both cell numbers are placeholders that Anzeige and
    // Eintragen ignore for this kind of cell.
    return Feldbindung{name, index, Feldart::Datum, Zellort::Stichtag, 0, 0};
}

Feldtabelle Parameterfelder(const QString& teiler)
{
    using namespace Bedarfsregeln;
    // The four single boxes share the column WertParameter and differ by row. All of them carry a
    // kind that refuses 0.
    return {Wertfeld(teiler, -1, ParKlassenteiler, WertParameter, Feldart::Teiler),
            Wertfeld(QStringLiteral("tbNuTPlätze"), -1, ParNuTPlaetze, WertParameter, Feldart::Arbeitsplatz),
            Wertfeld(QStringLiteral("tbMUMPlätze"), -1, ParMUMPlaetze, WertParameter, Feldart::Arbeitsplatz),
            Wertfeld(QStringLiteral("tbInfoPlätze"), -1, ParInfoPlaetze, WertParameter, Feldart::Arbeitsplatz)};
}

void Gitterfelder(Feldtabelle& t, int bis, int wahlBis)
{
    using namespace Bedarfsregeln;
    const struct
    {
        const char* name;
        int art;
        int bis;
    } zeilen[] = {{"tbZuKl", WertZusatzklassen, bis}, {"tbMännlich", WertJungen, bis},
                  {"tbWeiblich", WertMaedchen, bis},  {"tbevRel", WertEvReligion, bis},
                  {"tbrkRel", WertRkReligion, bis},   {"tbNuT", WertNuT, wahlBis},
                  {"tbMUM", WertMUM, wahlBis},        {"tbMu", WertMu, wahlBis}};
    // The box index doubles as the first cell number: "tbMUM_3" stands for Werte(3, WertMUM). With
    // `wahlBis` 0 the inner loop does not run for the option rows, so no boxes are demanded for
    // them.
    for (const auto& z : zeilen)
        for (int c = 1; c <= z.bis; ++c)
            t.push_back(Wertfeld(QString::fromUtf8(z.name), c, c, z.art));
}

void Bilanzfelder(Feldtabelle& t, int zuweisungen, int erlasszeilen, bool mitGanztag)
{
    using namespace Bedarfsregeln;
    for (int i = 1; i <= zuweisungen; ++i)
        t.push_back(Wertfeld(QStringLiteral("tbErgänz"), i, i, WertZuweisung));
    // The date takes element 1 of the array "tbIstSoll"; the number boxes of the same name start
    // at IstSollKV, so the object names stay distinct.
    t.push_back(Datumsfeld(QStringLiteral("tbIstSoll"), 1));
    for (int i = IstSollKV; i <= IstSollLehrerStd; ++i)
        if (mitGanztag || i != IstSollGanztag)
            t.push_back(Wertfeld(QStringLiteral("tbIstSoll"), i, i, WertIstSoll));
    for (int r = 1; r <= erlasszeilen; ++r)
        t.push_back(Wertfeld(QStringLiteral("tbErlasse"), r, r, WertErlasse));
    // Corrections run up to ErlassSpalte, the subject teachers below only up to Fachspalten: the
    // decree column has a correction but no teacher count.
    for (int n = 1; n <= ErlassSpalte; ++n)
        t.push_back(Fachfeld(QStringLiteral("tbKorrektur"), n, n, FachKorrektur));
    for (int n = 1; n <= Fachspalten; ++n)
        t.push_back(Fachfeld(QStringLiteral("tbLehrAnzahl"), n, n, FachLehrerzahl));
}

const Feldbindung* Bindung(const Feldtabelle& tabelle, const QString& objektname)
{
    // The result points into the table and is valid only as long as the table is neither changed
    // nor destroyed. Of two equal names the first wins.
    for (const Feldbindung& f : tabelle)
        if (f.objektname() == objektname)
            return &f;
    return nullptr;
}

QString Anzeige(const LehrerbedarfSatz& satz, const Feldbindung& feld)
{
    switch (feld.ort) {
    case Zellort::Wert:
        return ZellenText(satz.Werte(feld.erster, feld.zweiter));
    case Zellort::Fachwert:
        return ZellenText(satz.Fachwerte(feld.erster, feld.zweiter));
    case Zellort::Stichtag: {
        const QDate datum = DatumAusWert(satz.Stichtag);
        // A day number that gives no valid date shows as day 0, a text that EingabePruefen can
        // read back.
        return DatumText(datum.isValid() ? datum : DatumAusWert(0));
    }
    }
    return {};
}

Pruefung EingabePruefen(const QString& text, Feldart art)
{
    if (art == Feldart::Datum) {
        const QDate datum = DatumAusText(text);
        if (!datum.isValid())
            return abgelehnt(keinDatum);
        return Pruefung{DatumsWert(datum), {}, {}};
    }
    double wert = 0;
    try {
        // ZellenZahl reports a malformed text by throwing. Caught here, "2.5" or an empty box
        // becomes an ordinary notice instead of a logged error.
        wert = ZellenZahl(text);
    } catch (const Laufzeitfehler&) {
        return abgelehnt(keineZahl(QStringLiteral("Erlaubt sind Zahlen wie 12, -3 oder 2,5.")));
    }
    // Both limits are themselves allowed: 32767 passes, 32767,5 is refused. The test works on the
    // double, before Eintragen narrows it.
    if (wert < -32768.0 || wert > 32767.0)
        return abgelehnt(keineZahl(QStringLiteral("Erlaubt sind Zahlen von -32768 bis 32767.")));
    if (art == Feldart::Teiler && wert <= 0)
        return abgelehnt(keineZahl(QStringLiteral("Der Teiler muss größer als 0 sein.")));
    if (art == Feldart::Arbeitsplatz && wert <= 0)
        return abgelehnt(keineZahl(QStringLiteral("Die Zahl der Plätze muss größer als 0 sein.")));
    return Pruefung{wert, {}, {}};
}

void Eintragen(LehrerbedarfSatz& satz, const Feldbindung& feld, double wert)
{
    switch (feld.ort) {
    case Zellort::Wert:
        // Narrowing loses digits the display does not show: 2,1 is stored as roughly 2.0999999,
        // and the seven significant digits of Anzeige give "2,1" again. The date below stays a
        // double.
        satz.Werte(feld.erster, feld.zweiter) = float(wert);
        break;
    case Zellort::Fachwert:
        satz.Fachwerte(feld.erster, feld.zweiter) = float(wert);
        break;
    case Zellort::Stichtag:
        satz.Stichtag = wert;
        break;
    }
}

} // namespace Bedarfsfelder
