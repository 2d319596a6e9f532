#pragma once
// The shared rules of the teacher-demand sheets, as functions on their record: what each cell
// of a LehrerbedarfSatz means, and the division of a count into teaching groups by the
// division letter of the hour table.

#include "core/Saetze.h"
#include "core/Zahlen.h"

#include <QColor>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace Bedarfsregeln {

// A sheet's hour table: element L is class level L, record L + 1 of the file.
using Tafel = std::array<StundentafelSatz, StundentafelSatz::Anzahl>;

// ---- Cells of the record ----
// The kind of a value: the second index of `Werte`. Kinds 4 to 6, 14 to 16 and 19 belong to no
// sheet and are kept as read.
enum Wertart : int {
    WertParameter = 0,
    WertZuweisung = 1,     // "Ergänzende Zuweisungen", slots 1 to 13
    WertIstSoll = 2,       // slots 2 to 6; slot 1 is the reference date in `Stichtag`
    WertZusatzklassen = 3, // per input column
    WertJungen = 7,
    WertMaedchen = 8,
    WertEvReligion = 9,
    WertRkReligion = 10,
    WertNuT = 11,
    WertMUM = 12,
    WertMu = 13,
    WertGanztag = 17, // combined sheet: 1 "GT/GS", 2 "GT/HS"
    WertErlasse = 18, // per hour-grid row
};

// The parameters (kind 0). Werte(6, 0) has no meaning to any sheet but is written back as read.
enum Parameter : int {
    ParKlassenteiler = 1,
    ParNuTPlaetze = 2,
    ParMUMPlaetze = 3,
    ParInfoPlaetze = 4,
    ParKlassenteilerGS = 5, // combined sheet only
};

// The Soll/Ist slots (kind 2).
enum IstSoll : int {
    IstSollKV = 2,
    IstSollAnrechnung = 3,
    IstSollIst = 4,
    IstSollGanztag = 5,
    IstSollLehrerStd = 6,
};

// The kinds of a subject column's values (second index of `Fachwerte`).
enum Fachart : int {
    FachKorrektur = 4,  // columns 1 to 25 and the decree column 26
    FachLehrerzahl = 5, // columns 1 to 25
};

constexpr int Fachspalten = 25;
constexpr int ErlassSpalte = 26;

// The value as a sheet counts and shows it: a stored value that is no finite number counts 0
// until it is typed over. The record itself keeps it as read.
float Wert(const LehrerbedarfSatz& satz, int art, int index);
float Fachwert(const LehrerbedarfSatz& satz, int spalte, int art);
inline float Parameterwert(const LehrerbedarfSatz& satz, Parameter p)
{
    return Wert(satz, WertParameter, p);
}
void WertSetzen(LehrerbedarfSatz& satz, int art, int index, float wert);
void FachwertSetzen(LehrerbedarfSatz& satz, int spalte, int art, float wert);

// The cell of a sheet a failure arose in: subject column `fach` (1 to 26) of the hour grid's row
// `zeile`, or with `fach` 0 input column `zeile` of the pupil grid (its class count); 0 and 0:
// none. Kept as numbers: the name is made only for a failure that is shown.
struct Zellort
{
    int fach = 0;
    int zeile = 0;
    bool operator==(const Zellort&) const = default;
};

// A failure of a recomputation or a fill action: the window reports it through FehlerMelden,
// and the work went on after it.
struct Fehlerbericht
{
    QString ort;
    QString beschreibung;
    Zellort zelle = {};
    bool operator==(const Fehlerbericht&) const = default;
};

// The failures of one recomputation (or action) as one report, so that a damaged record makes
// one box rather than one per cell: under the first failure's place, one line per place and
// description in order of appearance ("Überlauf in Klassen Spalte 1, 3; Fach 2 Zeile 1, 4"),
// a place other than the first named before its line. None without failures; a lone failure
// without a cell stays as it is.
std::optional<Fehlerbericht> Zusammenfassen(const std::vector<Fehlerbericht>& berichte);

// Where a sheet's recomputation reports: "<sheet>:PlanAktualisieren" for its own steps,
// "<sheet>:Teilung" for a division by letter.
struct Orte
{
    explicit Orte(const QString& blatt);
    QString plan, teilung;
};

// ---- Division into groups ----
// The divisor texts the sheet shows: the class divisor box, the mean class-size label and the
// three workplace boxes.
struct Teiler
{
    QString klassenteiler;
    QString mittelwert;
    QString nuTPlaetze;
    QString mumPlaetze;
    QString infoPlaetze;
};

// The number of teaching groups for `anzahl` (a box's text or a label's caption) by the division
// letter, the first character of `code` (the hour table's Merkmal): "g", "m", "t", "h", "i"
// divide by their divisor, both rounded to whole numbers (halves to even) and the result rounded
// up, -1 for a divisor of 0; "z" doubles the count; "f" gives 0; any other letter, upper case
// included, gives the count itself. The texts are read as the sheet writes them (ZellenZahl); a
// text that is no number, or a number beyond the 16-bit range where one is rounded, raises a
// Laufzeitfehler; the sheet reports it and counts 0.
// `nGruppen` (the Realschule sheet): "n" makes one group for every 20 of the count beyond the
// first 20, the count rounded as above (20 gives 0, 21 gives 1, 41 gives 2), and never fewer
// than 0, so that a level without pupils lowers nothing. Elsewhere "n" gives the count itself.
float Teilung(const QString& anzahl, const QString& code, const Teiler& teiler, bool nGruppen = false);
// The same, a failure reported under `ort` as no group.
float Gruppen(const QString& anzahl, const QString& code, const Teiler& teiler, bool nGruppen, const QString& ort,
              std::vector<Fehlerbericht>& fehler, Zellort zelle = {});
// `anzahl` in groups of `teiler`, both rounded to whole numbers (halves to even) and the result
// rounded up, -1 for a divisor of 0. A number beyond 16 bits is reported under `ort` and gives none.
std::optional<float> Aufgerundet(float anzahl, float teiler, const QString& ort, std::vector<Fehlerbericht>& fehler,
                                 Zellort zelle = {});

// ---- What a recomputation gives the window ----
// Indexes follow the controls (1-based; element 0 unused). An empty text is a control the
// recomputation leaves as it stands, an invalid colour a colour it does not touch.
template <int N> using Texte = std::array<QString, N + 1>;
template <int N> using Farben = std::array<QColor, N + 1>;

// Colours of the derived figures.
inline const QColor Rot = QColor(0xFF, 0x00, 0x00);
inline const QColor Normal = QColor(0xFF, 0xE0, 0xC0); // the sheets' label background
inline const QColor Weiss = QColor(0xFF, 0xFF, 0xFF);

// A derived count's colour: red below 0, else the labels' background.
QColor Vorzeichenfarbe(float wert);
// The weekly hours of row `zeile` of a level's record; an hour that is no finite number counts 0.
float Tafelstunden(const StundentafelSatz& satz, int zeile);

// Writes the number's text into `zelle` and gives the number the sheet goes on with: the number
// itself, or with `ueberText` what its text reads back (seven significant digits), as the
// Realschule and combined sheets take their figures back from their labels.
float Darstellen(QString& zelle, float wert, bool ueberText);

// The texts and colours of the pupil grid, per input column.
template <int Spalten> struct Gittertexte
{
    Texte<Spalten> klZahl, zuKl, sZahl, maennlich, weiblich, evRel, rkRel, ohneRU, nuT, mum, franz, mu, bk;
    Farben<Spalten> ohneRUFarbe, franzFarbe, bkFarbe;
};

// What every sheet's recomputation gives: the pupil grid of `Spalten` input columns, the hour
// grid of `Zeilen` rows and the balance with `Zuweisungsfelder` allocation boxes. A sheet's own
// result adds its divisors, class strengths and whatever else it shows.
template <int Spalten, int Zeilen, int Zuweisungsfelder = 13> struct Blattfiguren : Gittertexte<Spalten>
{
    Texte<41> gesamt; // lbGesamt: 1 to 13 the grid's totals, 13 + N subject N's hours, 39 to 41
    QString nuTPlaetze, mumPlaetze, infoPlaetze;
    // Class summary.
    QString sGesamt, orgErlass, fkl, zusKL, zusFKL, summeRegel, summeFKL;
    // Hour grid: sp[N][r], the hours of subject N in row r.
    std::array<Texte<Zeilen>, Fachspalten + 1> sp;
    Texte<Zeilen> summen;
    Texte<Fachspalten> auftraege;
    Texte<Zeilen> erlasse;
    Texte<Zuweisungsfelder> ergaenz;
    Texte<6> istSoll;                 // 1 is the reference date
    std::array<QString, 8> direkt;    // lbDirekt(0..7)
    Texte<Fachspalten + 1> korrektur; // 26 is the box under "Erl'e"
    Texte<Fachspalten> lehrAnzahl, auftraegeLehrer;
    Farben<Fachspalten> auftraegeLehrerFarbe;
    std::vector<Fehlerbericht> fehler;
};

// The texts of the three workplace boxes.
template <class B> void PlaetzeZeigen(const LehrerbedarfSatz& bedarf, B& b)
{
    b.nuTPlaetze = ZellenText(Wert(bedarf, WertParameter, ParNuTPlaetze));
    b.mumPlaetze = ZellenText(Wert(bedarf, WertParameter, ParMUMPlaetze));
    b.infoPlaetze = ZellenText(Wert(bedarf, WertParameter, ParInfoPlaetze));
}

// ---- The pupil grid ----
// How a sheet's input columns count. Columns 1 to `stufenspalten` are class levels and make the
// totals lbGesamt(1 to 13); the columns after them are special classes, counted apart.
struct Gitterart
{
    int stufenspalten = 6;
    int franzAb = 5; // "HTW" ("F"), the pupils outside the option "T": from this column on
    int bkAb = 6;    // "BK", the pupils outside the option "Mu": from this column on
    // Columns 1 to this divide by the primary divisor (ParKlassenteilerGS), the others by the
    // class divisor.
    int grundschulspalten = 0;
    bool franzOhneNuT = false;      // "F" leaves out the "NuT" pupils as well
    bool sonderspaltenVoll = false; // the special columns show "ZusU" to "BK" too
    bool ueberText = false;         // a derived number goes on as its text reads back ...
    bool farbeVorText = false;      // ... but is coloured by its sign before that
    // What a column counts whose class count cannot be formed (pupils or divisor beyond 16
    // bits, reported); without it 0.
    std::function<float(int spalte)> klassenBehalten;
};

// The numbers the grid's figures stand for, per input column.
template <int Spalten> struct Gitterzahlen
{
    std::array<float, Spalten + 1> klassen{}, schueler{}, franz{}, bk{};
};

// Fills the pupil grid: boxes shown back, pupils, classes (pupils by the divisor, rounded up; a
// failure reported under `ort`), pupils without religion, "HTW" ("F") and "BK" where the sheet
// has them (0 uncoloured before), negative counts red; the level columns add to gesamt(1 to 13).
template <int Spalten>
Gitterzahlen<Spalten> Schuelergitter(const LehrerbedarfSatz& bedarf, const Gitterart& art, Gittertexte<Spalten>& t,
                                     std::array<float, 42>& gesamt, std::vector<Fehlerbericht>& fehler,
                                     const QString& ort);

// The rows of the pupil grid a subject column may count.
enum class Quelle { Klassen, Schueler, EvRel, RkRel, OhneRU, Jungen, Maedchen, NuT, MUM, Franz, Mu, BK };
// The text of row `quelle` in input column c.
template <int Spalten> const QString& Quelltext(const Gittertexte<Spalten>& t, Quelle quelle, int c)
{
    switch (quelle) {
    case Quelle::Schueler:
        return t.sZahl[c];
    case Quelle::EvRel:
        return t.evRel[c];
    case Quelle::RkRel:
        return t.rkRel[c];
    case Quelle::OhneRU:
        return t.ohneRU[c];
    case Quelle::Jungen:
        return t.maennlich[c];
    case Quelle::Maedchen:
        return t.weiblich[c];
    case Quelle::NuT:
        return t.nuT[c];
    case Quelle::MUM:
        return t.mum[c];
    case Quelle::Franz:
        return t.franz[c];
    case Quelle::Mu:
        return t.mu[c];
    case Quelle::BK:
        return t.bk[c];
    case Quelle::Klassen:
        break;
    }
    return t.klZahl[c];
}

// The class summary: pupils of the levels and of the special columns from `sonderVon` to the
// last, the classes by decree ("Org.Erlass"), the special classes, the additional classes of
// both and their sums. With `ueberText` each sum but the pupils' goes on as its text reads back.
// Returns the pupils, the special classes and their additional classes as they count.
struct Klassensummen
{
    float schueler = 0, sonderklassen = 0, zusatzSonder = 0;
};
template <int Spalten, int Zeilen, int Z>
Klassensummen Klassenuebersicht(const LehrerbedarfSatz& bedarf, const Gitterzahlen<Spalten>& g, int sonderVon,
                                Blattfiguren<Spalten, Zeilen, Z>& b, const std::array<float, 42>& gesamt,
                                bool ueberText)
{
    float sGesamt = gesamt[3], fkl = g.klassen[sonderVon], zusFkl = Wert(bedarf, WertZusatzklassen, sonderVon);
    for (int c = sonderVon; c <= Spalten; ++c)
        sGesamt += g.schueler[c];
    for (int c = sonderVon + 1; c <= Spalten; ++c) {
        fkl += g.klassen[c];
        zusFkl += Wert(bedarf, WertZusatzklassen, c);
    }
    b.sGesamt = ZellenText(sGesamt);
    const float orgErlass = Darstellen(b.orgErlass, gesamt[1], ueberText);
    fkl = Darstellen(b.fkl, fkl, ueberText);
    const float zusKL = Darstellen(b.zusKL, gesamt[2], ueberText);
    zusFkl = Darstellen(b.zusFKL, zusFkl, ueberText);
    b.summeRegel = ZellenText(zusKL + orgErlass);
    b.summeFKL = ZellenText(zusFkl + fkl);
    return {sGesamt, fkl, zusFkl};
}

// The class strength, `schueler` by `klassen` to one decimal, and the mean of the divisor and
// the strength, rounded down; while there is no class the strength is "0" and the mean is left.
// True when the mean was worked out. With `ueberText` the strength goes on as its text reads back.
bool Klassenstaerke(float schueler, float klassen, float teiler, QString& staerke, QString& mittelwert, bool ueberText);

// The class part of the sheets with one class divisor and their special classes after the
// level columns 1 to `stufenspalten` (Grund- and Hauptschule): the divisor's and the
// workplaces' texts, the pupil grid (a class count beyond 16 bits reported under `ort`; the
// column counts 0), the class summary, and the class strength and mean of the level columns.
// `mittelwert` becomes that mean, the one the letter "m" divides by; while there is no class it
// stays as given. Returns the grid's numbers.
template <class B>
auto EinTeilerKlassen(const LehrerbedarfSatz& bedarf, int stufenspalten, B& b, std::array<float, 42>& gesamt,
                      QString& mittelwert, const QString& ort)
{
    b.klTeiler = ZellenText(Parameterwert(bedarf, ParKlassenteiler));
    PlaetzeZeigen(bedarf, b);
    const auto gitter = Schuelergitter(bedarf, Gitterart{.stufenspalten = stufenspalten}, b, gesamt, b.fehler, ort);
    Klassenuebersicht(bedarf, gitter, stufenspalten + 1, b, gesamt, false);
    if (Klassenstaerke(gesamt[3], gesamt[1], Parameterwert(bedarf, ParKlassenteiler), b.klStaerke, b.mittelwert, false))
        mittelwert = b.mittelwert;
    return gitter;
}

// ---- The hour grid and the balance ----
// The allocation boxes shown back (all of a sheet's, from 1); returns their sum.
template <std::size_t M> float Zuweisungen(const LehrerbedarfSatz& bedarf, std::array<QString, M>& ergaenz)
{
    float summe = 0;
    for (int i = 1; i < int(M); ++i) {
        ergaenz[i] = ZellenText(Wert(bedarf, WertZuweisung, i));
        summe += Wert(bedarf, WertZuweisung, i);
    }
    return summe;
}

// The Soll/Ist boxes: the reference date, "KV" to the teachers' hours as stored, and "Ist" as the
// teachers' hours less what is taken off, while there are teachers' hours (else as stored).
void IstSollZeigen(const LehrerbedarfSatz& bedarf, Texte<6>& istSoll);

// The subject-teacher rows under the hour grid, for subject columns 1 to `faecher`: each column's
// correction shown back, its number of teachers and its assignments per teacher (rounded to one
// decimal, red from 4 on; "0" on white without teachers); the correction of the decree column
// shown back as well. With `ueberText` the teachers and the assignments per teacher go on as
// their texts read back. Returns the sum of the shown corrections, "K+/-".
float Fachlehrerzeilen(const LehrerbedarfSatz& bedarf, const std::array<float, Fachspalten + 1>& auftraege, int faecher,
                       Texte<Fachspalten + 1>& korrektur, Texte<Fachspalten>& lehrAnzahl,
                       Texte<Fachspalten>& auftraegeLehrer, Farben<Fachspalten>& farbe, bool ueberText = false);
template <class B>
float Fachlehrerzeilen(const LehrerbedarfSatz& bedarf, const std::array<float, Fachspalten + 1>& auftraege, int faecher,
                       B& b, bool ueberText = false)
{
    return Fachlehrerzeilen(bedarf, auftraege, faecher, b.korrektur, b.lehrAnzahl, b.auftraegeLehrer,
                            b.auftraegeLehrerFarbe, ueberText);
}

// The sums behind a sheet's figures: lbGesamt(1 to 41), the rows of the hour grid and the
// subject columns' assignments.
template <int Zeilen> struct Summen
{
    std::array<float, 42> gesamt{};
    std::array<float, Zeilen + 1> zeilen{};
    std::array<float, Fachspalten + 1> auftraege{};

    // `stunden` hours of subject n in row r: shown in `zelle`, added to the column's total
    // (gesamt(13 + n)) and the row's sum. Returns the hours as they count.
    float stunden(QString& zelle, int n, int r, float stunden, bool ueberText)
    {
        stunden = Darstellen(zelle, stunden, ueberText);
        gesamt[13 + n] += stunden;
        zeilen[r] += stunden;
        return stunden;
    }
    // `gruppen` groups at `wochenstunden` a group; where the row has hours the groups are the
    // column's assignments too, unless `ohneAuftraege`.
    void gruppen(QString& zelle, int n, int r, float gruppen, float wochenstunden, bool ueberText,
                 bool ohneAuftraege = false)
    {
        if (!ohneAuftraege && wochenstunden != 0)
            auftraege[n] += gruppen;
        stunden(zelle, n, r, gruppen * wochenstunden, ueberText);
    }
    // The decree hours of rows 1 to `erlasszeilen` shown back and summed into gesamt(39); the
    // hours of subject columns 1 to `faecher` into gesamt(40).
    template <class B>
    void erlasseUndStundentafel(const LehrerbedarfSatz& bedarf, B& b, int erlasszeilen, int faecher, bool ueberText)
    {
        for (int r = 1; r <= erlasszeilen; ++r)
            gesamt[39] += Darstellen(b.erlasse[r], Wert(bedarf, WertErlasse, r), ueberText);
        for (int n = 1; n <= faecher; ++n)
            gesamt[40] += gesamt[13 + n];
    }
    // The subject-teacher rows (Fachlehrerzeilen) for columns 1 to `faecher`; their corrections
    // with the decree column's make gesamt(41), shown as "K+/-" (lbDirekt(7)). Returns "K+/-" as
    // it counts.
    template <class B> float korrekturen(const LehrerbedarfSatz& bedarf, int faecher, B& b, bool ueberText = false)
    {
        gesamt[41] += Fachlehrerzeilen(bedarf, auftraege, faecher, b, ueberText);
        return Darstellen(b.direkt[7], gesamt[41], ueberText);
    }
    // The texts of the sums: lbGesamt(1 to 41), the rows' sums and the assignments of columns 1
    // to `auftraegeBis`.
    template <class B> void texte(B& b, int auftraegeBis) const
    {
        for (int g = 1; g <= 41; ++g)
            b.gesamt[g] = ZellenText(gesamt[g]);
        for (int r = 1; r <= Zeilen; ++r)
            b.summen[r] = ZellenText(zeilen[r]);
        for (int n = 1; n <= auftraegeBis; ++n)
            b.auftraege[n] = ZellenText(auftraege[n]);
    }
};

// "Direkt" of a sheet that counts 25 hours a "VKL" class beside the table's hours (Grund- and
// Hauptschule): "Std.T." the table's hours (gesamt(40)), "bes.Kl" the VKL classes' hours,
// "Erl'e" the decree hours, shown and not added, "Sum" the two and the all-day hours, and
// "Erg.Z" the allocations. Returns "Sum".
template <int Zeilen, class B>
float DirektMitVKL(const LehrerbedarfSatz& bedarf, const Summen<Zeilen>& s, float vklKlassen, float zuweisungen, B& b)
{
    const float summe = s.gesamt[40] + vklKlassen * 25 + Wert(bedarf, WertIstSoll, IstSollGanztag);
    b.direkt[1] = ZellenText(s.gesamt[40]);
    b.direkt[2] = ZellenText(vklKlassen * 25);
    b.direkt[3] = ZellenText(s.gesamt[39]);
    b.direkt[4] = ZellenText(summe);
    b.direkt[5] = ZellenText(zuweisungen);
    return summe;
}

} // namespace Bedarfsregeln
