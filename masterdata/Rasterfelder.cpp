#include "masterdata/Rasterfelder.h"

#include "core/Textroutinen.h"
#include "masterdata/Rasterregeln.h"
#include "platform/Fensterhilfen.h"

namespace Rasterfelder {

int KurzfeldBetreten(const Steuerfeld<QLineEdit>& tbKurz, int r)
{
    const int ziel = Rasterregeln::ZeileOhneLuecke(r, [&tbKurz](int i) { return IstLeer(tbKurz(i)->text()); });
    if (ziel != r)
        tbKurz(ziel)->setFocus();
    return ziel;
}

bool FeldBetreten(const Steuerfeld<QLineEdit>& tbKurz, int r, QLineEdit* feld)
{
    if (IstLeer(tbKurz(r)->text())) {
        tbKurz(r)->setFocus();
        return false;
    }
    TextMarkieren(feld);
    return true;
}

} // namespace Rasterfelder
