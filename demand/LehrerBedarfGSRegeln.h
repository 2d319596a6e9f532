#pragma once
// The recomputation of the Grundschule teacher-demand sheet as a function: from the working
// record, the Grundschule contingent hour table and the number of subjects in use it derives
// every text and colour the sheet shows, pupils and classes, the subject hour grid, and the
// required against the available hours. The window only puts them into its controls.

#include "core/Saetze.h"
#include "demand/Bedarfsregeln.h"

#include <QColor>
#include <QString>
#include <array>
#include <vector>

namespace LehrerBedarfGSRegeln {

using Bedarfsregeln::Fachspalten;

constexpr int Eingabespalten = 9; // 1-4 levels, 5-6 hidden, 7 "FKL", 8 "VKL", 9 "MSP"
constexpr int Regelspalten = 6;
constexpr int Stufen = 4;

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
    // Input grid per input column; ZusU, T, HTW, Mu and BK only in the regular columns.
    Texte<Eingabespalten> klZahl, zuKl, sZahl, maennlich, weiblich, evRel, rkRel, ohneRU, nuT, mum, franz, mu, bk;
    Farben<Eingabespalten> ohneRUFarbe, franzFarbe, bkFarbe;
    Texte<41> gesamt;
    QString klTeiler, nuTPlaetze, mumPlaetze, infoPlaetze;
    // Class summary; mittelwert stays empty (kept) while there is no regular class.
    QString sGesamt, orgErlass, fkl, zusKL, zusFKL, summeRegel, summeFKL, klStaerke, mittelwert;
    // Hour grid: sp[N][L]; columns 10 and 24 are never written on this sheet.
    std::array<Texte<Stufen>, Fachspalten + 1> sp;
    Texte<6> summen;
    Texte<Fachspalten> auftraege;
    Texte<6> erlasse;
    Texte<13> ergaenz;
    Texte<6> istSoll;                 // 1 is the reference date
    std::array<QString, 8> direkt;    // lbDirekt(0..7); 0 ("GT/HS") is not written
    Texte<Fachspalten + 1> korrektur; // 26 is the box under "Erl'e"
    Texte<Fachspalten> lehrAnzahl, auftraegeLehrer;
    Farben<Fachspalten> auftraegeLehrerFarbe;
    std::vector<Fehlerbericht> fehler;
};

// `mittelwertVorher` is the caption of lbMittelwert before the run: the mean the letter "m"
// divides by while there is no regular class. Subject columns beyond `profilZahl` (at most 25)
// count in the row sums but not in "Std.T.", and keep their corrections and per-teacher figures.
Blatt Berechnen(const LehrerbedarfSatz& bedarf, const Tafel& tafel, int profilZahl,
                const QString& mittelwertVorher = QStringLiteral("0"));

} // namespace LehrerBedarfGSRegeln
