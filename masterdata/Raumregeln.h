#pragma once
// The rules of the room grid as functions on records: the messages of its fields and buttons and
// the sort of the 69 room records.

#include "core/Dialogdienst.h"
#include "core/Saetze.h"
#include "masterdata/Rasterregeln.h"

#include <vector>

namespace Raumregeln {

using Rasterregeln::Urteil;

constexpr int Zeilen = 69;

// A filled abbreviation that another row holds (all four characters, case-sensitive) is refused.
Urteil KurzDoppelt(const std::vector<RaumSatz>& raeume, int zeile, const QString& kurz4);
// An emptied abbreviation is accepted in row 69 and where the next row is empty.
Urteil LeererKurz(int zeile, bool naechsteZeileGefuellt);
Meldung Umbenennungsfrage(const QString& altKurz, const QString& kurz4);
Meldung LoeschFrage(const QString& altKurz);
// Why a row cannot be inserted: every row is filled, or row 69 holds a room behind an empty row
// (it would be pushed out of the file). None when the insertion can go ahead.
Urteil EinfuegenPruefen(const std::vector<RaumSatz>& raeume);

// Sorts records 1 to the last filled one by the four blank-padded characters of Kurz, by
// character code (a blank before digits, digits before upper-case, upper-case before lower-case
// letters, umlauts after z); an empty row among them goes to the top. Gives that last row.
int RaeumeSortieren(std::vector<RaumSatz>& raeume);

} // namespace Raumregeln
