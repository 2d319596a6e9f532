// The help file of any content: read into topics without failing, the same each time, every
// title trimmed and no more topics than lines.

#include "core/Hilfedatei.h"
#include "fuzz/Fuzzhilfen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QByteArray inhalt(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const QList<Hilfethema> themen = HilfethemenLesen(inhalt);
    Fuzz::pruefen(themen.size() <= inhalt.count('\n') + 1, "mehr Themen als Zeilen");
    for (const Hilfethema& t : themen)
        Fuzz::pruefen(t.titel == t.titel.trimmed(), "Titel mit Leerraum");
    const QList<Hilfethema> nochmal = HilfethemenLesen(inhalt);
    Fuzz::pruefen(nochmal.size() == themen.size(), "zweites Lesen weicht ab");
    for (int i = 0; i < themen.size(); ++i)
        Fuzz::pruefen(nochmal[i].nummer == themen[i].nummer && nochmal[i].titel == themen[i].titel &&
                          nochmal[i].text == themen[i].text,
                      "zweites Lesen weicht ab");
    return 0;
}
