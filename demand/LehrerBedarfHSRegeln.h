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
#include <array>
#include <vector>

namespace LehrerBedarfHSRegeln {

using Bedarfsregeln::Fachspalten;

constexpr int Eingabespalten = 9; // 1-6 levels 5 to 10, 7 "FKL", 8 "VKL", 9 "MSP"
constexpr int Regelspalten = 6;
constexpr int ErsteStufe = 5;
constexpr int Stufen = 6; // hour-grid rows: levels 5 to 10

// Element L is class level L (record L + 1 of the contingent file).
using Tafel = std::array<StundentafelSatz, StundentafelSatz::Anzahl>;

using Bedarfsregeln::Normal;
using Bedarfsregeln::Rot;
using Bedarfsregeln::Weiss;

using Bedarfsregeln::Fehlerbericht;

using Bedarfsregeln::Farben;
using Bedarfsregeln::Texte;

struct Blatt
{
    // Input grid per input column; ZusU, T, HTW, Mu and BK only in the level columns.
    Texte<Eingabespalten> klZahl, zuKl, sZahl, maennlich, weiblich, evRel, rkRel, ohneRU, nuT, mum, franz, mu, bk;
    Farben<Eingabespalten> ohneRUFarbe, franzFarbe, bkFarbe;
    Texte<41> gesamt;
    QString klTeiler, nuTPlaetze, mumPlaetze, infoPlaetze;
    // Class summary; mittelwert stays empty (kept) while there is no class of a level column.
    QString sGesamt, orgErlass, fkl, zusKL, zusFKL, summeRegel, summeFKL, klStaerke, mittelwert;
    // Hour grid: sp[N][r], r = level - 4. Column 7 is never written, column 24 not at levels 7
    // and 10, column 25 only at levels 8 and 9: those cells keep the design's "0".
    std::array<Texte<Stufen>, Fachspalten + 1> sp;
    Texte<Stufen> summen;
    Texte<Fachspalten - 1> auftraege; // "Aufträge" of columns 1 to 24; column 25 has none
    Texte<Stufen> erlasse;
    Texte<13> ergaenz;
    Texte<6> istSoll;                 // 1 is the reference date
    std::array<QString, 8> direkt;    // lbDirekt(0..7); 0 ("GT/GS") is not written
    Texte<Fachspalten + 1> korrektur; // 26 is the box under "Erl'e"
    Texte<Fachspalten> lehrAnzahl, auftraegeLehrer;
    Farben<Fachspalten> auftraegeLehrerFarbe;
    std::vector<Fehlerbericht> fehler;
};

// `mittelwertVorher` is the caption of lbMittelwert before the run: the mean the letter "m"
// divides by while there is no class in a level column. "Std.T." counts all 25 subject columns;
// corrections and subject teachers are shown and counted for the columns up to `profilZahl`
// (at most 25), the correction under "Erl'e" always.
Blatt Berechnen(const LehrerbedarfSatz& bedarf, const Tafel& tafel, int profilZahl,
                const QString& mittelwertVorher = QStringLiteral("0"));

} // namespace LehrerBedarfHSRegeln
