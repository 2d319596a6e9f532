#pragma once
// The gap timetable ("Hohlstundenplan"), a substitution aid on one portrait page: for each day and
// each of the periods 1 to 6 the teachers who could stand in, because the period is a gap in
// their day, they are on standby there ("Vtg"), or, "Mit Randstunden", it is the free period just
// before their first or after their last occupied period of the day (marked "(r)").
//
// Page millimetres from the margin point (20, 10); a cell lists four abbreviations a line in
// teacher-record order. Periods 7 to 10 have their rows but are not evaluated.

#include "printing/Stundenplaene.h"

#include <QString>
#include <array>
#include <cstdint>

class QWidget;

// What the teacher does in slot `stunde` (1 to 55): 0 free, 1 teaching, 2 standby. The first
// group holding the teacher decides, classes 1 to klassenAnzahl first, then records 47 and 48;
// week marks do not count.
int16_t LehrerBelegung(const Plandaten& daten, const QString& kurz, int stunde);

// One day of one teacher, periods 1 to 6. In: the occupancy of each period. Out: 0 gap, 2 standby,
// -1 edge period, 1 nothing to show (teaching, or free outside the day's lessons).
using Tagesbelegung = std::array<int16_t, 6>;
Tagesbelegung TagMarkieren(const Tagesbelegung& belegung);

// Puts the `zaehler`-th abbreviation of a cell (counted on in place) at its line and column from
// the reference point (x, y), 9 mm below the row's top line; mark -1 adds "(r)", a mark other than
// 0, 2 and -1 draws nothing. `zeilen`: the lines the cell will hold; a cell of more than seven
// closes its lines up and sets them smaller so that it stays inside its row. An abbreviation too
// long for its column is set smaller (TextInZelle), never into the next one.
void KuerzelInZelle(const QString& kurz, int16_t marke, float x, float y, int16_t& zaehler, int zeilen,
                    Zeichenziel& ziel);

// The page of the selected year; on a printer the document is ended and the copies set back to
// Kopien, also after a failure, which discards the document and goes on to the caller.
void HohlstundenplanDrucken(bool randstunden, Zeichenziel& ziel);
// The page in the preview, whose "Ausdruck starten" prints it.
void HohlstundenplanVorschauen(bool randstunden);
// The printer dialog, then the page on the printer or into a PDF file. False when cancelled.
bool HohlstundenplanAusdrucken(QWidget* eigner, bool randstunden);
