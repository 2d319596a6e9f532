/*
 * Builds a one-page statistics sheet in two separate steps: the figures are worked out on copies
 * of the year's records, then drawn at fixed millimetre positions. StatistikbogenDrucken reads the
 * files, has StatistikbogenErmitteln fill a Statistikbogen and hands that to
 * StatistikbogenZeichnen. Preview and printer both go through this one path and differ just in the
 * target passed. The page setup depends on the globals DruckArt and SeiteEinrichtenOffen, which
 * have to be set before drawing.
 */
#include "printing/Statistikbogen.h"

#include "core/Fensterzustand.h"
#include "core/Jahresdateien.h"
#include "core/Jahresroutinen.h"
#include "core/Laufzeitfehler.h"
#include "core/Programmstart.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Suchen.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "platform/Druckerziel.h"
#include "platform/Fortschrittsfenster.h"
#include "printing/ModDruck.h"
#include "printing/Planauftrag.h"
#include "printing/frmVorschau.h"

#include <cmath>

namespace {

// Step of the columns from x 22.4 on, about 10.37 mm.
constexpr float Spalte = 280.f / 27.f;

int stufe(const QString& klasse)
{
    return int(ZahlLesen(ZahlAusText(klasse)));
}

// Record number of a subject among the Realschule subjects; 0 for none (blank, "---", not found).
int fachNummer(const QString& fach, const std::vector<FachSatz>& faecher)
{
    // TextVergleich says equal with 1. The result is the index plus one, and with a doubled
    // abbreviation the first record wins.
    if (IstLeer(fach) || TextVergleich(fach, QStringLiteral("---")) == 1)
        return 0;
    for (size_t n = 0; n < faecher.size(); ++n)
        if (TextVergleich(fach, faecher[n].Kurz) == 1)
            return int(n) + 1;
    return 0;
}

// Sums of 32-bit hours carry float noise: one decimal, German comma, no trailing zeros.
QString zahl(float wert)
{
    return StundenText(float(std::round(double(wert) * 10) / 10));
}

// The page of the sheet: landscape, 8 mm margins, the 280 mm wide drawing area scaled to the
// printable area, as the overall plans set up theirs.
void seiteEinrichten(Zeichenziel& ziel)
{
    SeiteEinrichten(ziel, 8, 8, 1, -1);
}

} // namespace

// The bound is checked before each access, so a match found earlier still gives true when `anzahl`
// reaches past the list. Index 0 is not looked at.
bool InListe(const QString& text, const std::vector<QString>& liste, int anzahl)
{
    for (int i = 1; i <= anzahl; ++i) {
        if (size_t(i) >= liste.size())
            throw Laufzeitfehler(Fehlernummer::IndexAusserhalb,
                                 QStringLiteral("Index außerhalb des gültigen Bereichs"));
        // Classes that do not belong on the sheet leave a blank at their record number; without
        // this test a blank text would match them.
        if (!IstLeer(liste[size_t(i)]) && liste[size_t(i)] == text)
            return true;
    }
    return false;
}

// Takes the teachers by value because the derivation writes into each record. The class pass has
// to come first: the list it fills decides which assignments count.
Statistikbogen StatistikbogenErmitteln(const std::vector<KlasseSatz>& klassen, int anzahlKlassen,
                                       std::vector<LehrerSatz> lehrer, const std::vector<FachSatz>& faecher,
                                       const Auftragsermittlung& ermitteln, Fortschritt* fortschritt)
{
    Statistikbogen b;
    // `liste` has 47 entries with index 0 unused, so 46 is the highest record number it can hold.
    // The same bound keeps InListe from throwing below.
    anzahlKlassen = std::clamp(anzahlKlassen, 0, std::min(46, int(klassen.size())));
    for (int j = 1; j <= 22 && size_t(j) <= faecher.size(); ++j)
        b.faecher[size_t(j)] = Trimmen(faecher[size_t(j - 1)].Kurz);

    // The Realschule classes of the levels 5 to 10, listed at their record numbers.
    std::vector<QString> liste(47);
    for (int n = 1; n <= anzahlKlassen; ++n) {
        const KlasseSatz& k = klassen[size_t(n - 1)];
        const int v = stufe(k.Kurz);
        // The level is an index into arrays that end at 10, so this test also guards the two sums
        // below.
        if (int(ZahlLesen(k.Schulart)) != 1 || v < 5 || v > 10)
            continue;
        b.schueler[size_t(v)] += float(ZahlLesen(k.Schueler));
        b.klassen[size_t(v)] += 1;
        liste[size_t(n)] = k.Kurz;
    }
    for (int v = 5; v <= 10; ++v) {
        b.schuelerSumme += b.schueler[size_t(v)];
        b.klassenSumme += b.klassen[size_t(v)];
    }

    Lehrauftragshinweise hinweise;
    Verlauf verlauf(fortschritt, int(lehrer.size()) + 1);
    int nr = 0;
    for (LehrerSatz& l : lehrer) {
        verlauf.wert(++nr);
        // Has to run before the rows are read: it puts the assignments found in the timetables
        // into this copy.
        hinweise.aufnehmen(Trimmen(l.Kurz), ermitteln(l));
        const bool realschule = SchulartNummer(l.Schulart) == 1;
        for (int z = 1; z <= 20; ++z) {
            const LehrauftragSatz& a = l.Lehrauftrag[z];
            // The first row without a subject ends the teacher's assignments.
            if (IstLeer(a.Fach))
                break;
            const float std = float(ZahlLesen(a.Std));
            // Tested before the class, as working-group hours go to row 11 whatever class is
            // entered. Those of teachers of another school type are dropped here and do not reach
            // the "Sonst" column.
            if (IstAG(a.Fach) == 1) {
                if (realschule)
                    b.stunden[11][0] += std;
                continue;
            }
            // The first class alone decides, so the hours of a row with several classes are
            // counted once.
            if (!InListe(a.Klasse[1], liste, anzahlKlassen))
                continue;
            // A class in the list has passed the level test above, so the index is 5 to 10.
            const size_t v = size_t(stufe(a.Klasse[1]));
            const int j = fachNummer(a.Fach, faecher);
            // Column 22 is taken by the other subjects, so 4 hours of subject record 22 go to
            // column 9. Subjects of columns 1 to 21 count whoever teaches them; one that is not
            // found, or lies beyond record 22, counts just for a Realschule teacher.
            if (j == 9 || j == 22)
                b.stunden[v][9] += std;
            else if (j >= 1 && j <= 21)
                b.stunden[v][size_t(j)] += std;
            else if (realschule)
                b.stunden[v][22] += std;
        }
    }
    b.hinweise = hinweise.meldungen();

    // With 4 hours in column 1 and 3 in column 2, level 5 gets the row total 7, and row 12 gets 4,
    // 3 and, in column 0, 7.
    for (size_t v = 5; v <= 10; ++v) {
        for (size_t j = 1; j <= 22; ++j) {
            b.stunden[12][j] += b.stunden[v][j];
            b.stunden[v][0] += b.stunden[v][j];
        }
        b.stunden[12][0] += b.stunden[v][0];
    }
    // The working groups are printed under "Sonst", so they join that column's total as well as
    // the grand total. Otherwise the columns of the bottom row would not add up to its sum.
    b.stunden[12][0] += b.stunden[11][0];
    b.stunden[12][22] += b.stunden[11][0];
    return b;
}

void StatistikbogenZeichnen(Zeichenziel& ziel, const Statistikbogen& b)
{
    seiteEinrichten(ziel);
    TextDrucken(QStringLiteral("Statistikbogen 5  ") + SchulKopf, true, 16, 0, 7, false, ziel);
    TextDrucken(QStringLiteral("Schuljahr: ") + Schuljahr(QStringLiteral("/")) + QStringLiteral("  Stand: ") +
                    Heute().toString(QStringLiteral("dd.MM.yyyy")),
                false, 10, 280, 7, true, ziel);

    WaagrechteLinien(0.4f, 0, 45, 280, 2, 10, ziel);
    WaagrechteLinien(0.2f, 0, 65, 280, 6, 10, ziel);
    WaagrechteLinien(0.4f, 0, 125, 280, 2, 10, ziel);
    LotrechteLinien(0.4f, 0, 45, 90, 2, 280, ziel);
    LotrechteLinien(0.2f, 11.2f, 45, 90, 2, 11.2f, ziel);
    LotrechteLinien(0.2f, 22.4f, 45, 90, 23, Spalte, ziel);

    TextDrucken(QStringLiteral("Stufen"), false, 8, 0.5f, 53.5f, false, ziel);
    TextDrucken(QStringLiteral("Schüler-"), false, 8, 11.7f, 49.5f, false, ziel);
    TextDrucken(QStringLiteral("zahlen"), false, 8, 11.7f, 53.5f, false, ziel);
    TextDrucken(QStringLiteral("Klassen"), false, 8, 22.9f, 53.5f, false, ziel);
    // Head 9 is raised by 4 mm to make room for the head of record 22, which shares the column.
    for (size_t j = 1; j <= 21; ++j)
        TextDrucken(b.faecher[j], true, 8, 22.9f + float(j) * Spalte + 1.5f, j == 9 ? 49.5f : 53.5f, false, ziel);
    TextDrucken(b.faecher[22], true, 8, 22.9f + 9 * Spalte + 1.5f, 53.5f, false, ziel);
    TextDrucken(QStringLiteral("Sonst"), true, 8, 22.9f + 22 * Spalte + 1, 53.5f, false, ziel);
    TextDrucken(QStringLiteral("Summen"), true, 8, 22.9f + 23 * Spalte + 1, 53.5f, false, ziel);

    for (int v = 5; v <= 10; ++v)
        TextDrucken(QString::number(v), true, 8, 7.2f, float(63 + (v - 5) * 10), true, ziel);
    TextDrucken(QStringLiteral("AGs"), true, 8, 1.5f, 123, false, ziel);
    TextDrucken(QStringLiteral("Summe"), true, 8, 0.5f, 133, false, ziel);

    const float summenX = 30.6f + 23 * Spalte + 3;
    // Figures are right-aligned: column 1 ends at 30.6 + 10.37, about x 41.
    const auto zeile = [&](size_t r, float y) {
        for (size_t j = 1; j <= 22; ++j)
            TextDrucken(zahl(b.stunden[r][j]), true, 8, 30.6f + float(j) * Spalte, y, true, ziel);
        TextDrucken(zahl(b.stunden[r][0]), true, 8, summenX, y, true, ziel);
    };
    for (int v = 5; v <= 10; ++v) {
        const float y = float(63 + (v - 5) * 10);
        TextDrucken(zahl(b.schueler[size_t(v)]), false, 8, 20.4f, y, true, ziel);
        TextDrucken(QString::number(b.klassen[size_t(v)]), false, 8, 28.6f, y, true, ziel);
        zeile(size_t(v), y);
    }
    TextDrucken(zahl(b.stunden[11][0]), true, 8, 30.6f + 22 * Spalte, 123, true, ziel);
    TextDrucken(zahl(b.stunden[11][0]), true, 8, summenX, 123, true, ziel);
    TextDrucken(zahl(b.schuelerSumme), true, 8, 20.4f, 133, true, ziel);
    TextDrucken(QString::number(b.klassenSumme), true, 8, 28.6f, 133, true, ziel);
    zeile(12, 133);
}

void StatistikbogenDrucken(Zeichenziel& ziel)
{
    const int16_t anzahlKlassen = AnzahlKlassen(0);
    const int16_t anzahlLehrer = AnzahlLehrer(0);
    // Through the openers: a year that lacks a file gets it, as every other window does, and the
    // sheet comes out with what there is (a new subject file: empty subject headings).
    const std::vector<KlasseSatz> klassen = DateiLesenUndSchliessen<KlasseSatz>(KlassendateiOeffnen(0));
    std::vector<LehrerSatz> lehrer = DateiLesenUndSchliessen<LehrerSatz>(LehrerdateiOeffnen(0));
    // Cuts off records beyond the counted teachers; a negative count gives an empty list.
    lehrer.resize(size_t(std::max<int16_t>(anzahlLehrer, 0)));
    const std::vector<FachSatz> faecher = DateiLesenUndSchliessen<FachSatz>(FachdateiOeffnen(1, 0));
    const Jahresstundenplan plan(0, anzahlKlassen);
    Statistikbogen bogen;
    {
        // Lives in its own block, so it is gone before the sheet is drawn and the notes appear.
        Fortschrittsfenster fortschritt;
        bogen = StatistikbogenErmitteln(
            klassen, anzahlKlassen, lehrer, faecher, [&plan](LehrerSatz& l) { return plan.ermitteln(l); },
            &fortschritt);
    }
    StatistikbogenZeichnen(ziel, bogen);
    MeldungenZeigen(bogen.hinweise);
}

void StatistikbogenVorschauen()
{
    DruckArt = 30;
    SeiteEinrichtenOffen = true;
    frmVorschau* vorschau = frmVorschau::laden();
    vorschau->neuerAuftrag();
    vorschau->cmdDrucken(0)->setVisible(true);
    vorschau->Ausdruck = [](QWidget* eigner) {
        if (!DruckerWaehlen(eigner, 2))
            return;
        // Set again because the button is pressed later, when other code may have changed both
        // globals.
        DruckArt = 30;
        SeiteEinrichtenOffen = true;
        Druckerziel ziel(Drucker());
        StatistikbogenDrucken(ziel);
        // The document is ended here and not in StatistikbogenDrucken, which also draws preview
        // pages. That call reads the files afresh, so the printout can be newer than the preview.
        ziel.EndDoc();
    };
    vorschau->zeichnenUndZeigen([vorschau] { StatistikbogenDrucken(vorschau->ziel()); });
}
