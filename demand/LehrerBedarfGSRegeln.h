#pragma once
// The recomputation of the Grundschule teacher-demand sheet as a function: from the working
// record, the Grundschule contingent hour table and the number of subjects in use it derives
// every text and colour the sheet shows, pupils and classes, the subject hour grid, and the
// required against the available hours. The window only puts them into its controls.

#include "core/Saetze.h"
#include "demand/Bedarfsregeln.h"

#include <QColor>
#include <QString>

namespace LehrerBedarfGSRegeln {

using Bedarfsregeln::Fachspalten;
using Bedarfsregeln::Tafel;

constexpr int Eingabespalten = 9; // 1-4 levels, 5-6 hidden, 7 "FKL", 8 "VKL", 9 "MSP"
constexpr int Regelspalten = 6;
constexpr int Stufen = 4;

// ZusU, T, HTW, Mu and BK only in the regular columns. The hour grid has six rows like the
// Hauptschule's: 5 and 6 are hidden and never written, nor are columns 10 and 24 of any row.
// lbDirekt(0), "GT/HS", is not written.
struct Blatt : Bedarfsregeln::Blattfiguren<Eingabespalten, 6>
{
    QString klTeiler;
    // mittelwert stays empty (kept) while there is no regular class.
    QString klStaerke, mittelwert;
};

// `mittelwertVorher` is the caption of lbMittelwert before the run: the mean the letter "m"
// divides by while there is no regular class. Subject columns beyond `profilZahl` (at most 25)
// count in the row sums but not in "Std.T.", and keep their corrections and per-teacher figures.
Blatt Berechnen(const LehrerbedarfSatz& bedarf, const Tafel& tafel, int profilZahl,
                const QString& mittelwertVorher = QStringLiteral("0"));

} // namespace LehrerBedarfGSRegeln
