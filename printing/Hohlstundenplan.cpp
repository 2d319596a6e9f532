/*
 * Finds, for every teacher and weekday, the periods in which the teacher could stand in, and
 * prints the names into a week grid. LehrerBelegung reads the occupancy of one slot from the class
 * records, TagMarkieren turns the six values of a day into marks, and HohlstundenplanDrucken
 * gathers the marked teachers per slot before KuerzelInZelle places them. Gathering comes first
 * because the line spacing of a cell depends on how many names it will hold. Preview and printout
 * share this path.
 */
#include "printing/Hohlstundenplan.h"

#include "core/Jahresdateien.h"
#include "core/Programmstart.h"
#include "core/Schuljahr.h"
#include "core/Textroutinen.h"
#include "printing/ModDruck.h"
#include "printing/Planauftrag.h"
#include "printing/frmVorschau.h"

#include <QList>

namespace {

constexpr float Duenn = 0.2f, Dick = 0.4f;
// Records searched in addition to the classes, whatever klassenAnzahl says.
constexpr int AGSatz1 = 47, AGSatz2 = 48;
constexpr float Zeilenabstand = 3.5f, Groesse = 9;
constexpr int ZeilenJeZelle = 7; // of 3.5 mm in a 26 mm row
constexpr float Luft = 0.3f;     // between two abbreviations of a line

void rasterDrucken(const Plandaten& daten, Zeichenziel& ziel)
{
    WaagrechteLinien(Dick, 0, 20, 180, 1, 0, ziel);
    WaagrechteLinien(Dick, 0, 29, 180, 1, 0, ziel);
    for (int i = 1; i <= 11; ++i) {
        // Top edges of the rows: 26 mm each for periods 1 to 6 (29 to 159), 21 mm each for 7 to 10
        // (185 to 248). The eleventh value, 269, is just the closing line.
        const float oben = i <= 6 ? 29 + 26 * float(i - 1) : (i == 11 ? 269 : 185 + 21 * float(i - 7));
        WaagrechteLinien(i == 7 || i == 11 ? Dick : Duenn, 0, oben, 180, 1, 0, ziel);
        // The closing line has no row below it, and a short list of times leaves its rows without
        // text.
        if (i == 11 || i > int(daten.zeiten.size()))
            continue;
        const ZeitSatz& zeit = daten.zeiten[size_t(i - 1)];
        // The dash stands also without times: the row keeps its form to be filled in by hand.
        const float t = oben + 9;
        TextDrucken(zeit.Beginn, false, 8, 8, t, true, ziel);
        TextDrucken(QStringLiteral("-"), false, 8, 4, t + 4, false, ziel);
        TextDrucken(zeit.Ende, false, 8, 8, t + 9, true, ziel);
    }
    // Both sets of lines run from 20 to 269: the outer frame, then the day columns of 34 mm
    // starting at 10, right of the times.
    LotrechteLinien(Dick, 0, 20, 249, 2, 180, ziel);
    LotrechteLinien(Duenn, 10, 20, 249, 5, 34, ziel);

    TextDrucken(SchulKopf, true, 17, 0, 8, false, ziel);
    TextDrucken(QStringLiteral("Hohlstundenplan"), true, 14, 0, 18, false, ziel);
    // The German short date, whatever the machine's locale.
    TextDrucken(QStringLiteral("Schuljahr:") + Schuljahr(QStringLiteral("/")) + QStringLiteral("    Stand: ") +
                    Heute().toString(QStringLiteral("dd.MM.yyyy")),
                false, 12, 52, 18, false, ziel);
    TextDrucken(QStringLiteral("Zeit"), false, 9, 1, 27, false, ziel);
    for (int d = 1; d <= 5; ++d)
        TextDrucken(TagLang(int16_t(d)), true, 12, 15 + 34 * float(d - 1), 27, false, ziel);
}

struct Eintrag
{
    QString kurz;
    int16_t marke;
};

} // namespace

int16_t LehrerBelegung(const Plandaten& daten, const QString& kurz, int stunde)
{
    // `kurz` must not be blank: a blank one would equal the first empty teacher field and count as
    // teaching. The caller ends its teacher list at the first blank abbreviation.
    const QString gesucht = Trimmen(kurz);
    QList<int> saetze;
    for (int nr = 1; nr <= daten.klassenAnzahl; ++nr)
        saetze << nr;
    saetze << AGSatz1 << AGSatz2;
    for (int nr : saetze) {
        // The two additional records may lie behind the end of a shorter file.
        if (nr > int(daten.klassen.size()))
            continue;
        const StundeSatz& st = daten.klassen[size_t(nr - 1)].Stunde[stunde];
        for (int g = 1; g <= 6; ++g)
            if (Trimmen(st.Lehrer[g]) == gesucht)
                return Trimmen(st.Fach[g]) == QStringLiteral("Vtg") ? 2 : 1;
    }
    return 0;
}

Tagesbelegung TagMarkieren(const Tagesbelegung& belegung)
{
    // First and last occupied period; standby counts as occupied. The day 0,1,0,0,1,0 gives 1 and
    // 4 (counted from 0) and the marks -1,1,0,0,1,-1.
    int erste = -1, letzte = -1;
    for (int k = 0; k < 6; ++k)
        if (belegung[size_t(k)] != 0) {
            if (erste < 0)
                erste = k;
            letzte = k;
        }
    Tagesbelegung marken;
    for (int k = 0; k < 6; ++k) {
        // A 0 changes its meaning here: free on the way in, a gap between lessons on the way out.
        // Free periods that are no gap must therefore get another mark, and a day without any
        // lesson becomes 1 throughout.
        const int16_t b = belegung[size_t(k)];
        if (b != 0)
            marken[size_t(k)] = b;
        else if (erste < 0)
            marken[size_t(k)] = 1;
        else if (k > erste && k < letzte)
            marken[size_t(k)] = 0;
        else if (k == erste - 1 || k == letzte + 1)
            marken[size_t(k)] = -1;
        else
            marken[size_t(k)] = 1;
    }
    return marken;
}

void KuerzelInZelle(const QString& kurz, int16_t marke, float x, float y, int16_t& zaehler, int zeilen,
                    Zeichenziel& ziel)
{
    ++zaehler;
    const int n = zaehler;
    const int spalte = (n - 1) % 4;
    const int zeile = AufrundenDivision(int16_t(n), 4);
    // Seven lines fill the row down to its bottom line; more share the same height.
    const float dichte = zeilen > ZeilenJeZelle ? float(ZeilenJeZelle - 1) / float(zeilen - 1) : 1.f;
    // Nine lines give a `dichte` of 6/8 = 0.75 and a spacing of 2.625 mm: eight steps make 21 mm,
    // as much as the six steps of seven full lines. The fourth name starts at x + 25 and has 9 mm
    // up to the day's line at x + 34.
    const float tx = x + 1 + 8 * float(spalte), ty = y - 4 + Zeilenabstand * dichte * float(zeile - 1);
    // A long abbreviation is set smaller before it reaches the next one or the day's line.
    const float breite = (spalte < 3 ? 8.f : 9.f) - Luft, hoehe = Zeilenabstand * dichte;
    // Gap and standby look the same on paper.
    if (marke == 0 || marke == 2) {
        TextInZelle(kurz, false, Groesse * dichte, tx, ty, breite, hoehe, ziel);
    } else if (marke == -1) {
        // Name and "(r)" share the width of one column.
        StueckeInZelle({{kurz, Groesse * dichte, false}, {QStringLiteral("(r)"), 6 * dichte, false}}, tx, ty, breite,
                       hoehe, ziel);
    }
}

void HohlstundenplanDrucken(bool randstunden, Zeichenziel& ziel)
{
    try {
        SeiteEinrichten(ziel, 20, 10, 0, 0);
        const Plandaten daten = PlandatenLesen(false);
        rasterDrucken(daten, ziel);

        const std::vector<LehrerSatz> lehrer = DateiLesenUndSchliessen<LehrerSatz>(LehrerdateiOeffnen(0));
        int anzahl = 0;
        // The first blank abbreviation ends the list; records behind it are not evaluated.
        while (anzahl < int(lehrer.size()) && !IstLeer(lehrer[size_t(anzahl)].Kurz))
            ++anzahl;
        // The cells first, so that a full cell knows its lines before its first name is placed.
        std::array<QList<Eintrag>, 56> zellen;
        // Without teachers there is no range to show; the page then comes out as an empty grid.
        if (anzahl > 0)
            ListenFortschrittBereich(1, anzahl);
        for (int h = 1; h <= anzahl; ++h) {
            ListenFortschrittWert(h);
            const QString& kurz = lehrer[size_t(h - 1)].Kurz;
            for (int d = 1; d <= 5; ++d) {
                Tagesbelegung belegung;
                for (int k = 1; k <= 6; ++k)
                    belegung[size_t(k - 1)] = LehrerBelegung(daten, kurz, (d - 1) * 11 + k);
                const Tagesbelegung marken = TagMarkieren(belegung);
                for (int k = 1; k <= 6; ++k) {
                    const int16_t m = marken[size_t(k - 1)];
                    // Mark 1 is dropped here, and edge periods are as well unless asked for, so
                    // they take no place in the cell.
                    if (m == 0 || m == 2 || (m == -1 && randstunden))
                        zellen[size_t((d - 1) * 11 + k)] << Eintrag{kurz, m};
                }
            }
        }
        for (int s = 1; s <= 55; ++s) {
            const QList<Eintrag>& zelle = zellen[size_t(s)];
            // Reverses the slot formula above: slot 14 gives day 24 / 11 = 2 and period 13 % 11 +
            // 1 = 3.
            const int d = (s + 10) / 11, k = (s - 1) % 11 + 1;
            int16_t zaehler = 0;
            // The fixed 26 mm step fits because only periods 1 to 6 have entries; the lists of the
            // lower rows are empty.
            for (const Eintrag& e : zelle)
                KuerzelInZelle(e.kurz, e.marke, 10 + 34 * float(d - 1), 38 + 26 * float(k - 1), zaehler,
                               AufrundenDivision(int16_t(zelle.size()), 4), ziel);
        }
        ListenFortschrittWert(1);
        if (ziel.istDrucker()) {
            ziel.EndDoc();
            ziel.setCopies(Kopien);
        }
    } catch (...) {
        // Discarding the document comes before passing the error on, so no partly filled page is
        // printed.
        if (ziel.istDrucker()) {
            ziel.KillDoc();
            ziel.setCopies(Kopien);
        }
        throw;
    }
}

void HohlstundenplanVorschauen(bool randstunden)
{
    DruckArt = 19;
    SeiteEinrichtenOffen = true;
    frmVorschau* vorschau = frmVorschau::laden();
    vorschau->neuerAuftrag();
    vorschau->cmdDrucken(0)->setVisible(true);
    // `randstunden` is captured by value, so the later printout shows the same choice as the
    // preview.
    vorschau->Ausdruck = [randstunden](QWidget* eigner) { HohlstundenplanAusdrucken(eigner, randstunden); };
    vorschau->zeichnenUndZeigen([vorschau, randstunden] { HohlstundenplanDrucken(randstunden, vorschau->ziel()); });
}

bool HohlstundenplanAusdrucken(QWidget* eigner, bool randstunden)
{
    // The job number is passed directly, so the printout does not depend on what DruckArt holds.
    return AuftragAusdrucken(eigner, 19,
                             [randstunden](Zeichenziel& ziel) { HohlstundenplanDrucken(randstunden, ziel); });
}
