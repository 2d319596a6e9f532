#pragma once
// The shared rules of the teacher-demand sheets, as functions on their record: what each cell
// of a LehrerbedarfSatz means, and the division of a count into teaching groups by the
// division letter of the hour table.

#include "core/Saetze.h"

#include <QString>

namespace Bedarfsregeln {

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

// A failure of a recomputation or a fill action: the window reports it through FehlerMelden,
// and the work went on after it.
struct Fehlerbericht
{
    QString ort;
    QString beschreibung;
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

} // namespace Bedarfsregeln
