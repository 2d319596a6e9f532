#pragma once
// How the fields of the master-data grids (classes, teachers, rooms, subjects) are entered: a
// row is filled only below a filled one, and a row's other fields wait for its abbreviation.

#include "platform/Fenster.h"

#include <QLineEdit>

namespace Rasterfelder {

// Row r's abbreviation field is entered: where that would leave an empty row above, the focus
// goes on to the row without a gap. The row that keeps the focus (r when it stays).
int KurzfeldBetreten(const Steuerfeld<QLineEdit>& tbKurz, int r);
// Another field of row r is entered: a row without an abbreviation hands the focus to its
// abbreviation field (false); else the field's text is marked (true).
bool FeldBetreten(const Steuerfeld<QLineEdit>& tbKurz, int r, QLineEdit* feld);

} // namespace Rasterfelder
