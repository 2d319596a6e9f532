#pragma once
// The rules of the contingent hour table (STKon..), as functions on its records: the entry of a
// cell and of a group total, the levels each school type shows, the contingent groups, and the
// differences, totals and weekly hours the window shows. School types: 1 Realschule,
// 2 Hauptschule, 3 Förderschule, 4 Grundschule.

#include "core/Saetze.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace Kontingentregeln {

// The records of one contingent file; element L is class level L (record L + 1).
using Tafel = std::array<StundentafelSatz, StundentafelSatz::Anzahl>;

// Rows the window shows; 26 to 30 stay in the record, hidden.
constexpr int SichtbareZeilen = 25;

// ---- Entries ----
// An hours entry of the window: one digit, 10 to 39, or a digit with ",5"; the comma becomes a
// point in place.
bool IstZahl(QString& text);
// The first comma of the text becomes a point, in place; the text is returned.
QString& KommaPunkt(QString& text);
// The division letter of a cell text: the first of "gthimzfn" found anywhere in it (exact case),
// a blank when there is none.
QChar TeilungBestimmen(const QString& text);
// The text with every occurrence of its division letter replaced by a blank.
QString TeilungEntfernen(const QString& text);

inline const QString ZellenMeldung = QStringLiteral("Keine gültige Stundenzahl oder kein gültiger Teilungsbuchstaben!");
inline const QString GesamtMeldung = QStringLiteral("Keine gültige Stundenzahl!");

struct Zelleneingabe
{
    float stunden = 0;
    QChar teilung = QLatin1Char(' ');
};
// A typed cell ("3g", "g3", "3 g", "2,5"); nothing when it is refused.
std::optional<Zelleneingabe> ZelleLesen(const QString& text);
// A typed group total; nothing when it is refused.
std::optional<float> GesamtLesen(const QString& text);

// What a cell shows: "0" for no hours (nor letter), else the hours with a comma, followed by
// the division letter (a blank for none) while the letters are shown.
QString ZellenText(const StundentafelSatz& satz, int zeile, bool teilungZeigen);
// The cell shows the mark colour: the row counts into the weekly hours and has hours.
bool ZelleMarkiert(const StundentafelSatz& satz, int zeile);
// The hours of a row as the sums take them; a stored value that is no finite number counts 0.
float Stunden(const StundentafelSatz& satz, int zeile);

// ---- Levels ----
// The level the window opens on: 5 for the Realschule, else 1.
int ErsteStufe(int schulart);
// Whether the column of class level 1 to 10 takes input.
bool SpalteOffen(int schulart, int stufe);
// The level after "Vorige Klassenstufe" (richtung -1) or "Nächste Klassenstufe" (+1).
int StufeSchritt(int schulart, int stufe, int richtung);
// Förderschule: the stage (1 to 3) of a class level 1 to 9; 0 for any other level.
int FoerderStufe(int stufe);
// The code of the contingent file: a Grundschule asked for its school type uses the
// Hauptschule's file.
int16_t Dateischulart(int schulart, bool gefragt);

// ---- Groups ----
enum class Zellen { Markierte, Alle, Keine };
struct Gruppe
{
    int ersteZeile = 1;      // its total stands in Gesamt of this row
    int zeilen = 1;          // rows under its boxes
    QList<int> summenZeilen; // rows whose hours make the group's sum
    Zellen zellen = Zellen::Markierte;
    bool zaehlt = true; // its total counts into the sum of totals
};
QList<Gruppe> Gruppen(int schulart);
// The control index (first row - 1) of a group's first row; 0 for group 0 and any other number.
int IndexRS(int gruppe);
int IndexHS(int gruppe);
int IndexGS(int gruppe);
int IndexFS(int gruppe);
int Index(int schulart, int gruppe);

// ---- Differences and sums ----
struct Ergebnis
{
    QList<float> gesamt;    // per group, the total shown
    QList<float> differenz; // per group, hours distributed less the total
    float differenzSumme = 0;
    float gesamtSumme = 0;
    // Weekly hours per class level 1 to 10; unset for a level the computation leaves alone.
    std::array<std::optional<float>, 11> wochenstunden;
};
// Everything the window derives from the records: for the Förderschule of stage `foerderStufe`
// (1 to 3), which takes its totals from the stage's first level.
Ergebnis Berechnen(int schulart, const Tafel& tafel, int foerderStufe = 1);

} // namespace Kontingentregeln
