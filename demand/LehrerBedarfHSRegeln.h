#pragma once
// The recomputation of the Hauptschule teacher-demand sheet as a function: from the working
// record, the contingent hour table of the Hauptschule and the number of subjects in use it
// derives every text and colour the sheet shows: pupils and classes of levels 5 to 10 and of
// "FKL", "VKL" and "MSP", the class summary, the subject hour grid, and the required against the
// available hours. The window only puts them into its controls.

#include "core/Saetze.h"
#include "demand/Bedarfsregeln.h"

#include <QColor>
#include <QString>

namespace LehrerBedarfHSRegeln {

using Bedarfsregeln::Fachspalten;
using Bedarfsregeln::Tafel;

constexpr int Eingabespalten = 9; // 1-6 levels 5 to 10, 7 "FKL", 8 "VKL", 9 "MSP"
constexpr int Regelspalten = 6;
constexpr int ErsteStufe = 5;
constexpr int Stufen = 6; // hour-grid rows: levels 5 to 10

// ZusU, T, HTW, Mu and BK only in the level columns. Hour grid: sp[N][r], r = level - 4. Column
// 7 is never written, column 24 not at levels 7 and 10, column 25 only at levels 8 and 9: those
// cells keep the design's "0". Column 25 has no "Aufträge". lbDirekt(0), "GT/GS", is not written.
struct Blatt : Bedarfsregeln::Blattfiguren<Eingabespalten, Stufen>
{
    QString klTeiler;
    // mittelwert stays empty (kept) while there is no class of a level column.
    QString klStaerke, mittelwert;
};

// `mittelwertVorher` is the caption of lbMittelwert before the run: the mean the letter "m"
// divides by while there is no class in a level column. "Std.T." counts all 25 subject columns;
// corrections and subject teachers are shown and counted for the columns up to `profilZahl`
// (at most 25), the correction under "Erl'e" always.
Blatt Berechnen(const LehrerbedarfSatz& bedarf, const Tafel& tafel, int profilZahl,
                const QString& mittelwertVorher = QStringLiteral("0"));

} // namespace LehrerBedarfHSRegeln
