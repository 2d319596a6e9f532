#pragma once
// The recomputation of the Realschule teacher-demand sheet as a function: from the working
// record, the Realschule hour table (contingent table or its template) and the number of
// subjects in use it derives every text and colour the sheet shows: pupils and classes of the
// levels 5 to 10 and of "FKL", the subject hour grid with the NWA groups, and the required
// against the available hours. The window only puts them into its controls.

#include "core/Saetze.h"
#include "demand/Bedarfsregeln.h"

#include <QColor>
#include <QString>

namespace LehrerBedarfRSRegeln {

using Bedarfsregeln::Fachspalten;
using Bedarfsregeln::Tafel;
using Bedarfsregeln::Texte;

constexpr int Eingabespalten = 7; // 1-6 the levels 5 to 10, 7 "FKL"
constexpr int Stufenspalten = 6;
constexpr int ErsteStufe = 5;
constexpr int Rechenspalten = 23; // subject columns with a count; 24 and 25 have no caption

// What the sheet showed before the run, where a run may keep it: the mean class size while the
// school has no class (the letter "m" divides by it), and a column's class count that could
// not be worked out (pupils beyond the 16-bit range), which the hour grid then counts.
struct Vorher
{
    QString mittelwert = QStringLiteral("0");
    Texte<Eingabespalten> klZahl = {{}};
};

// Input grid per column; "F" and "BK" show "0" uncoloured where the level has none. Hour grid:
// sp[N][r] for level r + 4; a subject outside its levels is not written, nor are the assignments
// of 24 and 25. Seven allocation boxes. lbDirekt(1, 2, 4 to 7); the sheet has no 0 and 3.
struct Blatt : Bedarfsregeln::Blattfiguren<Eingabespalten, Stufenspalten, 7>
{
    QString klTeiler;
    // mittelwert stays empty (kept) while the school has no class.
    QString klStaerke, mittelwert;
};

// `tafelSaetze` is how many records the hour-table file holds: a level whose record is missing
// is reported once and counts no hours. Subject columns beyond `profilZahl` (at most 25) count
// in the row sums but not in "Stundentafel: ", and keep their corrections and per-teacher
// figures; the correction under "Erl'e" is always shown and counted.
Blatt Berechnen(const LehrerbedarfSatz& bedarf, const Tafel& tafel, int profilZahl, const Vorher& vorher = {},
                int tafelSaetze = StundentafelSatz::Anzahl);

} // namespace LehrerBedarfRSRegeln
