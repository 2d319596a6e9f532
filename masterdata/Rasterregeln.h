#pragma once
// Rules that all master-data grids share (classes, teachers, rooms, subjects): abbreviations as
// stored, rows without gaps, duplicates and the rename question.

#include "core/Dialogdienst.h"
#include "core/Textroutinen.h"

#include <QString>
#include <functional>
#include <vector>

namespace Rasterregeln {

// Accept or refuse an entry, with the message to show (none when its text is empty).
struct Urteil
{
    bool ablehnen = false;
    Meldung meldung;
};

// The one padding routine of the program, also under this namespace's name.
using ::Kurz4;

// The row whose abbreviation field takes the focus when the one of row `zeile` is entered, so
// that no row is skipped: an empty row after row 1 hands it to the first empty row below the
// last filled row above it (row 1 when none above is filled). `leer(i)` tells whether row i's
// abbreviation field is empty.
int ZeileOhneLuecke(int zeile, const std::function<bool(int)>& leer);

// The first record other than `zeile` (rows counted from 1) whose Kurz equals `kurz4` in all four
// characters, upper and lower case distinct; 0 when there is none.
template <class S> int KurzDoppelt(const std::vector<S>& saetze, int zeile, const QString& kurz4)
{
    for (int i = 1; i <= int(saetze.size()); ++i)
        if (i != zeile && Kurz4(saetze[size_t(i - 1)].Kurz) == kurz4)
            return i;
    return 0;
}

// Whether a changed abbreviation asks the rename question: the old one is not empty and the two
// differ once leading and trailing blanks are removed.
bool UmbenennungFragen(const QString& altKurz, const QString& neu);

} // namespace Rasterregeln
