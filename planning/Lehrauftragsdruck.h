#pragma once
// The printed assignment overview (print-job kind 26): the grid of the overview as a table of
// ProfilZahl + 2 columns across 280 mm and maxZeilen rows down 191 mm of a landscape page,
// each box in its cell's colour with the text centred in 6 pt, or smaller where it would not fit.

#include "planning/Lehrauftragsraster.h"

class Zeichenziel;

namespace Lehrauftragsdruck {

// Draws the page and ends the printer document. A grid without rows has nothing to print:
// false, and nothing is drawn.
bool Drucken(const Lehrauftragsraster::Raster& raster, Zeichenziel& ziel);

} // namespace Lehrauftragsdruck
