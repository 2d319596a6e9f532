#pragma once
// The shared rules of the teacher-demand sheets, as functions on their record: what each cell
// of a LehrerbedarfSatz means, and the division of a count into teaching groups by the
// division letter of the hour table.

#include "core/Saetze.h"
#include "core/Zahlen.h"

#include <QColor>
#include <QString>
#include <array>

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

// ---- What a recomputation gives the window ----
// Indexes follow the controls (1-based; element 0 unused). An empty text is a control the
// recomputation leaves as it stands, an invalid colour a colour it does not touch.
template <int N> using Texte = std::array<QString, N + 1>;
template <int N> using Farben = std::array<QColor, N + 1>;

// Colours of the derived figures.
inline const QColor Rot = QColor(0xFF, 0x00, 0x00);
inline const QColor Normal = QColor(0xFF, 0xE0, 0xC0); // the sheets' label background
inline const QColor Weiss = QColor(0xFF, 0xFF, 0xFF);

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
// shown back as well. Returns the sum of the shown corrections, "K+/-".
float Fachlehrerzeilen(const LehrerbedarfSatz& bedarf, const std::array<float, Fachspalten + 1>& auftraege,
                       int faecher, Texte<Fachspalten + 1>& korrektur, Texte<Fachspalten>& lehrAnzahl,
                       Texte<Fachspalten>& auftraegeLehrer, Farben<Fachspalten>& farbe);

} // namespace Bedarfsregeln
