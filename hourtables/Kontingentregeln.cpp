/*
 * Holds the rules of the contingent table without any window: how cell text becomes hours and a
 * letter, which columns and levels a school type uses, and how its rows form groups. Berechnen
 * joins these parts: for each group it sums the cells of the type's levels and compares them with
 * the stored total, then adds up the marked hours of each level. School types are the numbers 1
 * Realschule, 2 Hauptschule, 3 Förderschule and 4 Grundschule. Rows count from 1 as in the
 * records, and nothing here keeps state between calls.
 */
#include "hourtables/Kontingentregeln.h"

#include "core/Stundentafel.h"
#include "core/Zahlen.h"

#include <cmath>

namespace Kontingentregeln {

namespace {

// The letters a cell text is searched for, in this order.
const QString Suchfolge = QStringLiteral("gthimzfn");

// Both ends are included: bereich(8, 10) gives 8, 9, 10.
QList<int> bereich(int von, int bis)
{
    QList<int> zeilen;
    for (int r = von; r <= bis; ++r)
        zeilen << r;
    return zeilen;
}

// The rows a group covers on screen and the rows it sums are given separately, since they can
// differ. `zaehlt` decides whether its total enters the sum of totals.
Gruppe gruppe(int ersteZeile, int zeilen, QList<int> summenZeilen, Zellen zellen, bool zaehlt = true)
{
    return Gruppe{ersteZeile, zeilen, std::move(summenZeilen), zellen, zaehlt};
}

// The class levels whose cells the group sums read.
std::pair<int, int> summenStufen(int schulart, int foerderStufe)
{
    if (schulart == 4)
        return {1, 4};
    // Three levels to a stage: stage 2 reads levels 4 to 6.
    if (schulart == 3)
        return {3 * foerderStufe - 2, 3 * foerderStufe};
    return {5, 10};
}

// The record that holds the totals shown.
int gesamtStufe(int schulart, int foerderStufe)
{
    switch (schulart) {
    case 1:
    case 2:
        return 5;
    case 4:
        return 1;
    default:
        return 3 * foerderStufe - 2;
    }
}

// NaN or infinity in a record counts as 0; otherwise one such value would spoil every sum it
// enters.
float wert(float f)
{
    return std::isfinite(f) ? f : 0.0f;
}

} // namespace

bool IstZahl(QString& text)
{
    return IstStundenzahl(text, '3');
}

// Changes the caller's text in place and only at the first comma: "1,5,2" becomes "1.5,2".
QString& KommaPunkt(QString& text)
{
    const qsizetype i = text.indexOf(QLatin1Char(','));
    if (i >= 0)
        text[i] = QLatin1Char('.');
    return text;
}

// The search order decides, not the position in the text: "5hg" gives g. A blank means that no
// letter was found. Capitals do not match.
QChar TeilungBestimmen(const QString& text)
{
    for (QChar c : Suchfolge)
        if (text.contains(c))
            return c;
    return QLatin1Char(' ');
}

// Removes only the letter that TeilungBestimmen reports, at each place it occurs; "5gt" becomes "5
// t", and the second letter is left for the number check.
QString TeilungEntfernen(const QString& text)
{
    const QChar c = TeilungBestimmen(text);
    if (c == QLatin1Char(' '))
        return text;
    QString ohne = text;
    return ohne.replace(c, QLatin1Char(' '));
}

std::optional<Zelleneingabe> ZelleLesen(const QString& text)
{
    // Works on a copy without the letter, "4g" becoming "4"; the letter is taken from the
    // untouched text below.
    QString stunden = TeilungEntfernen(text).trimmed();
    if (!Kontingentregeln::IstZahl(stunden))
        return std::nullopt;
    return Zelleneingabe{float(ZahlLesen(stunden)), TeilungBestimmen(text)};
}

std::optional<float> GesamtLesen(const QString& text)
{
    // Copied because IstZahl takes a text it may change. No division letter is stripped from a
    // total.
    QString kopie = text;
    if (!Kontingentregeln::IstZahl(kopie))
        return std::nullopt;
    return float(ZahlLesen(kopie));
}

float Stunden(const StundentafelSatz& satz, int zeile)
{
    return wert(satz.Stunden[zeile]);
}

QString ZellenText(const StundentafelSatz& satz, int zeile, bool teilungZeigen)
{
    const float h = Stunden(satz, zeile);
    // A cell without hours shows a bare "0", even if its record carries a letter.
    if (h == 0)
        return QStringLiteral("0");
    QString text = StundenText(h);
    if (teilungZeigen)
        text += MerkmalZeichen(satz.Merkmal[zeile], StelleTeilung);
    return text;
}

// A mark counts only together with hours, so a marked cell of 0 hours is reported as unmarked.
bool ZelleMarkiert(const StundentafelSatz& satz, int zeile)
{
    return Stunden(satz, zeile) != 0 && MerkmalGesetzt(satz.Merkmal[zeile], StelleWochenstunden);
}

int ErsteStufe(int schulart)
{
    return schulart == 1 ? 5 : 1;
}

bool SpalteOffen(int schulart, int stufe)
{
    if (schulart == 1 || schulart == 2)
        return stufe >= 5;
    if (schulart == 4)
        return stufe <= 4;
    return true;
}

// Moves one level up or down and stays put at either end; an unknown school type does not move at
// all.
int StufeSchritt(int schulart, int stufe, int richtung)
{
    if (schulart == 1) {
        // A Realschule has no levels 1 to 4, so the step skips them: down from 5 leads to 0, and
        // up from 0 leads to 5.
        if (richtung < 0)
            return stufe > 5 ? stufe - 1 : (stufe == 5 ? 0 : stufe);
        return stufe == 0 ? 5 : (stufe >= 5 && stufe < 10 ? stufe + 1 : stufe);
    }
    const int hoechste = schulart == 2 ? 10 : schulart == 3 ? 9 : schulart == 4 ? 4 : -1;
    if (hoechste < 0)
        return stufe;
    if (richtung < 0)
        return stufe > 0 ? stufe - 1 : stufe;
    return stufe < hoechste ? stufe + 1 : stufe;
}

int FoerderStufe(int stufe)
{
    // Integer division groups by three: 3 gives 5 / 3 = 1, 4 gives 6 / 3 = 2 and 9 gives 11 / 3 =
    // 3. Other levels give 0, meaning no stage.
    return stufe >= 1 && stufe <= 9 ? (stufe + 2) / 3 : 0;
}

// A Grundschule chosen through the question reads the file of type 2; without the question each
// type reads its own.
int16_t Dateischulart(int schulart, bool gefragt)
{
    return int16_t(schulart == 4 && gefragt ? 2 : schulart);
}

// The order is binding: a group's position is also the index of its boxes in the window.
// `Markierte` sums only marked cells, `Alle` each cell, and `Keine` keeps the difference at 0.
QList<Gruppe> Gruppen(int schulart)
{
    using enum Zellen;
    switch (schulart) {
    case 1:
        // Covers rows 1 and 2 but sums only row 1.
        return {gruppe(1, 2, {1}, Markierte),
                gruppe(3, 1, {3}, Alle, false),
                gruppe(4, 1, {4}, Markierte),
                gruppe(5, 1, {5}, Markierte),
                gruppe(6, 1, {6}, Markierte),
                gruppe(7, 1, {7}, Markierte),
                gruppe(8, 3, bereich(8, 10), Markierte),
                gruppe(11, 4, bereich(11, 14), Markierte),
                gruppe(15, 2, bereich(15, 16), Markierte),
                gruppe(17, 3, bereich(17, 19), Markierte),
                gruppe(20, 3, bereich(20, 22), Markierte),
                gruppe(23, 1, {}, Keine, false),
                gruppe(24, 1, {24}, Alle),
                gruppe(25, 1, {25}, Markierte, false)};
    case 2:
        // Row 7 belongs to no group here, so no boxes stand beside it.
        return {gruppe(1, 2, {1}, Markierte),
                gruppe(3, 1, {3}, Alle, false),
                gruppe(4, 1, {4}, Markierte),
                gruppe(5, 1, {5}, Markierte),
                gruppe(6, 1, {6}, Markierte),
                gruppe(8, 3, bereich(8, 10), Markierte),
                gruppe(11, 3, bereich(11, 13), Markierte),
                gruppe(14, 4, bereich(14, 17), Markierte),
                gruppe(18, 6, bereich(18, 23), Markierte),
                gruppe(24, 1, {}, Keine),
                gruppe(25, 1, {25}, Alle)};
    case 4:
        // The group at row 7 also sums rows 19 and 23, which lie outside the rows it covers.
        return {gruppe(1, 2, {1}, Markierte),
                gruppe(4, 1, {4}, Markierte),
                gruppe(5, 1, {5}, Markierte),
                gruppe(6, 1, {6}, Markierte),
                gruppe(7, 1, {7, 19, 23}, Markierte),
                gruppe(20, 3, bereich(20, 22), Markierte),
                gruppe(24, 1, {24}, Alle)};
    case 3: {
        QList<Gruppe> g{gruppe(1, 2, {1}, Alle)};
        // One group per row from 3 to 21, which makes 20 groups with the first.
        for (int r = 3; r <= 21; ++r)
            g << gruppe(r, 1, {r}, Alle);
        return g;
    }
    default:
        return {};
    }
}

int Index(int schulart, int gruppe)
{
    const QList<Gruppe> g = Gruppen(schulart);
    // Counts from 0: group 5 of type 4 begins in row 20 and gives 19. Group 0 and a group out of
    // range both give 0.
    return gruppe >= 1 && gruppe < g.size() ? g[gruppe].ersteZeile - 1 : 0;
}

int IndexRS(int gruppe)
{
    return Index(1, gruppe);
}
int IndexHS(int gruppe)
{
    return Index(2, gruppe);
}
int IndexGS(int gruppe)
{
    return Index(4, gruppe);
}
int IndexFS(int gruppe)
{
    return Index(3, gruppe);
}

Ergebnis Berechnen(int schulart, const Tafel& tafel, int foerderStufe)
{
    Ergebnis e;
    // Stage 0 would lead to level -2 and stage 4 to level 10, both outside the stages; the result
    // then stays empty instead of indexing the table with them.
    if (schulart == 3 && FoerderStufe(3 * foerderStufe - 2) == 0)
        return e;
    const auto [von, bis] = summenStufen(schulart, foerderStufe);
    const StundentafelSatz& summen = tafel[size_t(gesamtStufe(schulart, foerderStufe))];
    for (const Gruppe& g : Gruppen(schulart)) {
        const float gesamt = wert(summen.Gesamt[g.ersteZeile]);
        float s = 0;
        for (int r : g.summenZeilen)
            for (int stufe = von; stufe <= bis; ++stufe) {
                const StundentafelSatz& satz = tafel[size_t(stufe)];
                if (g.zellen == Zellen::Alle || ZelleMarkiert(satz, r))
                    s += Stunden(satz, r);
            }
        // Positive when more hours are placed than the total allows: 12 hours against a total of
        // 10 give 2.
        const float d = g.zellen == Zellen::Keine ? 0.0f : s - gesamt;
        e.gesamt << gesamt;
        e.differenz << d;
        // Each group enters the sum of differences, even one whose total is left out of the sum of
        // totals below.
        e.differenzSumme += d;
        if (g.zaehlt)
            e.gesamtSumme += gesamt;
    }
    const int woVon = schulart == 4 ? 1 : von;
    const int woBis = schulart == 4 ? 4 : bis;
    // Weekly hours follow the mark alone, whatever group a row is in. Levels outside this range
    // stay without a value, which the window takes as "leave the label".
    for (int stufe = woVon; stufe <= woBis; ++stufe) {
        float summe = 0;
        const StundentafelSatz& satz = tafel[size_t(stufe)];
        for (int r = 1; r <= SichtbareZeilen; ++r)
            if (MerkmalGesetzt(satz.Merkmal[r], StelleWochenstunden))
                summe += Stunden(satz, r);
        e.wochenstunden[size_t(stufe)] = summe;
    }
    return e;
}

} // namespace Kontingentregeln
