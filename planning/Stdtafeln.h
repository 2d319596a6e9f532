#pragma once
// The hour table of one class level, as the planning windows read it: the teaching-load form for
// the hours of a main class's subject, the assignment overview for its columns.

#include <array>
#include <cstdint>

namespace Planungsregeln {

// Subject record number and weekly hours of the 30 columns of one level's hour table.
struct Stundentafelspalte
{
    float fachNr = 0;
    float stunden = 0;
    // The subject record number as a whole number; a stored value that is none (NaN, infinite,
    // beyond int) is no subject, 0.
    int fach() const;
};
using StdtafelWerte = std::array<Stundentafelspalte, 30>;
// The hour table of level `stufe` of a school type (record stufe + 1 of its hour-table file in
// the selected year), columns 1 to ProfilZahl; the others, a missing file or level, read 0.
StdtafelWerte Stdtafeln(int16_t schulart, int stufe);

} // namespace Planungsregeln
