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
#include <array>
#include <vector>

namespace LehrerBedarfGHSRegeln {

using Bedarfsregeln::ErlassSpalte;
using Bedarfsregeln::Fachspalten;

constexpr int Eingabespalten = 13; // 1-10 levels, 11 "FKL", 12 "VKL", 13 "MSP"
constexpr int Stufen = 10;
constexpr int GrundschulStufen = 4; // levels 1 to 4 divide by the primary divisor
constexpr int SpalteFKL = 11;
constexpr int SpalteVKL = 12;
constexpr int SpalteMSP = 13;

// Element L is class level L (record L + 1 of the contingent file).
using Tafel = std::array<StundentafelSatz, StundentafelSatz::Anzahl>;

using Bedarfsregeln::Normal;
using Bedarfsregeln::Rot;
using Bedarfsregeln::Weiss;

using Bedarfsregeln::Fehlerbericht;

using Bedarfsregeln::Farben;
using Bedarfsregeln::Texte;

// What the sheet showed before the run, where a run may keep it: the means of a part without
// classes (the letter "m" then divides by the Hauptschule one as it stands), and a class count
// that cannot be formed. An empty text stands for the "0" a new window shows.
struct Vorher
{
    QString mittelwertGS, mittelwertHS;
    Texte<Eingabespalten> klZahl;
};

struct Blatt
{
    // Input grid per input column; ZusU, T, HTW, Mu and BK only in the level columns.
    Texte<Eingabespalten> klZahl, zuKl, sZahl, maennlich, weiblich, evRel, rkRel, ohneRU, nuT, mum, franz, mu, bk;
    Farben<Eingabespalten> ohneRUFarbe, franzFarbe, bkFarbe;
    Texte<41> gesamt;
    QString klTeilerGS, klTeilerHS, nuTPlaetze, mumPlaetze, infoPlaetze;
    // Class summary; a part's mean stays empty (kept) while the part has no class.
    QString sGesamt, orgErlass, fkl, zusKL, zusFKL, summeRegel, summeFKL;
    QString klStaerkeGS, klStaerkeHS, mittelwertGS, mittelwertHS;
    // Hour grid: sp[N][L]; a column outside its levels stays empty there.
    std::array<Texte<Stufen>, Fachspalten + 1> sp;
    Texte<Stufen> summen;
    Texte<Fachspalten> auftraege;
    Texte<Stufen> erlasse;
    Texte<13> ergaenz;
    Texte<6> istSoll;                 // 1 is the reference date; 5 does not exist
    Texte<2> ganztag;                 // 1 "GT/GS", 2 "GT/HS"
    std::array<QString, 8> direkt;    // lbDirekt(1..7)
    Texte<Fachspalten + 1> korrektur; // 26 is the box under "Erl'e"
    Texte<Fachspalten> lehrAnzahl, auftraegeLehrer;
    Farben<Fachspalten> auftraegeLehrerFarbe;
    std::vector<Fehlerbericht> fehler;
};

// Subject columns beyond `profilZahl` (at most 25) count in the row sums but not in "Std.T.",
// and keep their corrections and per-teacher figures. The correction under "Erl'e" is shown and
// counts in "K+/-" whatever the number of subjects.
Blatt Berechnen(const LehrerbedarfSatz& bedarf, const Tafel& tafel, int profilZahl, const Vorher& vorher = {});

} // namespace LehrerBedarfGHSRegeln
