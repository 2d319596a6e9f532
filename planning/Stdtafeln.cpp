/*
 * Reads one level's record from a school type's hour-table file and copies its subject numbers and
 * hours into an array that starts out zero, closing the file even when the read fails.
 */
#include "planning/Stdtafeln.h"

#include "core/Jahresdateien.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schulprofil.h"
#include "core/Zahlen.h"

#include <algorithm>

namespace Planungsregeln {

int Stundentafelspalte::fach() const
{
    return GanzzahlGeprueft(fachNr).value_or(0);
}

StdtafelWerte Stdtafeln(int16_t schulart, int stufe)
{
    StdtafelWerte werte{};
    if (stufe < 0 || stufe >= StundentafelSatz::Anzahl)
        return werte;
    const int16_t nr = StundentafelOeffnen(schulart, 0);
    if (nr == 0)
        return werte;
    StundentafelSatz satz;
    try {
        satz = SatzLesen<StundentafelSatz>(nr, stufe + 1);
    } catch (...) {
        DateiSchliessen(nr);
        throw;
    }
    DateiSchliessen(nr);
    // The record counts its columns from 1, the array from 0; the clamp keeps c - 1 within the 30
    // places.
    const int spalten = std::clamp<int>(ProfilZahl, 0, 30);
    for (int c = 1; c <= spalten; ++c)
        werte[size_t(c - 1)] = {satz.FachNr[c], satz.Stunden[c]};
    return werte;
}

} // namespace Planungsregeln
