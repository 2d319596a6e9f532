#pragma once
// The recomputation of the combined-school (Grund- und Hauptschule) teacher-demand sheet as a
// function: from the working record, the Hauptschule contingent hour table of levels 1 to 10 and
// the number of subjects in use it derives every text and colour the sheet shows: pupils and
// classes of both parts, the hour grid of 25 subjects by ten levels, and the required against
// the available hours. The window only puts them into its controls.

#include "core/Saetze.h"
#include "demand/Bedarfsregeln.h"

#include <QColor>
#include <QString>

namespace LehrerBedarfGHSRegeln {

using Bedarfsregeln::ErlassSpalte;
using Bedarfsregeln::Fachspalten;
using Bedarfsregeln::Tafel;
using Bedarfsregeln::Texte;

constexpr int Eingabespalten = 13; // 1-10 levels, 11 "FKL", 12 "VKL", 13 "MSP"
constexpr int Stufen = 10;
constexpr int GrundschulStufen = 4; // levels 1 to 4 divide by the primary divisor
constexpr int SpalteFKL = 11;
constexpr int SpalteVKL = 12;
constexpr int SpalteMSP = 13;

// What the sheet showed before the run, where a run may keep it: the means of a part without
// classes (the letter "m" then divides by the Hauptschule one as it stands), and a class count
// that cannot be formed. An empty text stands for the "0" a new window shows.
struct Vorher
{
    QString mittelwertGS, mittelwertHS;
    Texte<Eingabespalten> klZahl;
};

// ZusU, T, HTW, Mu and BK only in the level columns. Hour grid: sp[N][L]; a column outside its
// levels stays empty there. istSoll(5) does not exist; lbDirekt(1..7).
struct Blatt : Bedarfsregeln::Blattfiguren<Eingabespalten, Stufen>
{
    QString klTeilerGS, klTeilerHS;
    // A part's mean stays empty (kept) while the part has no class.
    QString klStaerkeGS, klStaerkeHS, mittelwertGS, mittelwertHS;
    Texte<2> ganztag; // 1 "GT/GS", 2 "GT/HS"
};

// Subject columns beyond `profilZahl` (at most 25) count in the row sums but not in "Std.T.",
// and keep their corrections and per-teacher figures. The correction under "Erl'e" is shown and
// counts in "K+/-" whatever the number of subjects.
Blatt Berechnen(const LehrerbedarfSatz& bedarf, const Tafel& tafel, int profilZahl, const Vorher& vorher = {});

} // namespace LehrerBedarfGHSRegeln
