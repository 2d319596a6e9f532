// Records of every type from arbitrary bytes: short, cut and overlong. A record read from a
// full-length image writes back to exactly the same bytes (every file opens unchanged).

#include "core/Saetze.h"
#include "core/Schulprofil.h"
#include "fuzz/Fuzzhilfen.h"

namespace {

template <class S> void satz(const QByteArray& bytes)
{
    const S s = Satzcodec::ausBytes<S>(bytes);
    const QByteArray zurueck = Satzcodec::inBytes(s);
    Fuzz::pruefen(zurueck.size() == S::Laenge, "Satzlänge");
    if (bytes.size() >= S::Laenge)
        Fuzz::pruefen(zurueck == bytes.left(S::Laenge), "Satz nicht byte-genau");
    else
        Fuzz::pruefen(zurueck.left(bytes.size()) == bytes, "kurzer Satz verändert");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    if (groesse < 1)
        return 0;
    // The first byte picks the type, so that each gets inputs of its own length.
    const QByteArray bytes(reinterpret_cast<const char*>(daten) + 1, qsizetype(groesse - 1));
    switch (daten[0] % 19) {
    case 0:
        satz<KlasseSatz>(bytes);
        break;
    case 1:
        satz<LehrerSatz>(bytes);
        break;
    case 2:
        satz<AbwesenheitSatz>(bytes);
        break;
    case 3:
        satz<AbgangSatz>(bytes);
        break;
    case 4:
        satz<RaumSatz>(bytes);
        break;
    case 5:
        satz<FachSatz>(bytes);
        break;
    case 6:
        satz<FachSatzAlt>(bytes);
        break;
    case 7:
        satz<ZeitSatz>(bytes);
        break;
    case 8:
        satz<StundentafelSatz>(bytes);
        break;
    case 9:
        satz<StundentafelSatzAlt>(bytes);
        break;
    case 10:
        satz<LehrerbedarfSatz>(bytes);
        break;
    case 11:
        satz<AbkuerzungSatz>(bytes);
        break;
    case 12:
        satz<LehrauftragsplanSatz>(bytes);
        break;
    case 13:
        satz<Schulprofil>(bytes);
        break;
    case 14:
        satz<StundeSatz>(bytes);
        break;
    case 15:
        satz<DeputatSatz>(bytes);
        break;
    case 16:
        satz<ErmaessigungSatz>(bytes);
        break;
    case 17:
        satz<CaptionsSatz>(bytes);
        break;
    default:
        satz<LehrauftragSatz>(bytes);
        break;
    }
    return 0;
}
