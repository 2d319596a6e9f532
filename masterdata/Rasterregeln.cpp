/*
 * Finds the row that may take the focus without leaving a gap, and decides whether a changed
 * abbreviation calls for a rename question.
 */
#include "masterdata/Rasterregeln.h"

namespace Rasterregeln {

int ZeileOhneLuecke(int zeile, const std::function<bool(int)>& leer)
{
    if (zeile <= 1 || !leer(zeile))
        return zeile;
    // With rows 1 to 3 filled, entering row 7 stops at row 3 and gives 4.
    for (int i = zeile - 1; i >= 1; --i)
        if (!leer(i))
            return i + 1;
    return 1;
}

bool UmbenennungFragen(const QString& altKurz, const QString& neu)
{
    return !IstLeer(altKurz) && altKurz.trimmed() != neu.trimmed();
}

} // namespace Rasterregeln
