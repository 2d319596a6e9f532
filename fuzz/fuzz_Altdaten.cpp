// The takeover of a school year from the predecessor version's files: arbitrary bytes as the
// seven old files, each converted as the takeover converts it, in memory. Every conversion gives
// the new file's records in full, or fails with an error (a slot with too many working groups)
// and then nothing is staged: what the takeover puts in place is all its conversions together in
// one Jahresstapel, whose all-or-nothing replacement is proved by the import's tests.

#include "core/Laufzeitfehler.h"
#include "core/Satzfelder.h"
#include "fuzz/Fuzzhilfen.h"
#include "import/Altdaten.h"

namespace {

// The year's class file as the teachers' conversion finds it when no old class file is taken
// over: blank records, built once (a class record is large).
const std::vector<KlasseSatz>& leereKlassen()
{
    static const std::vector<KlasseSatz> k(size_t(KlasseSatz::Anzahl), Satzcodec::leer<KlasseSatz>());
    return k;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    // The parts in the takeover's order: dat, rau, fah, far, lea, leh, zeit. The class file's
    // conversion is the costly one (48 records of 5312 bytes): it runs for one input in four,
    // chosen by the last byte, the others convert the teachers against blank classes.
    QList<QByteArray> teile = Fuzz::teile(daten, groesse);
    while (teile.size() < 7)
        teile << QByteArray();
    const bool mitKlassen = groesse > 0 && daten[groesse - 1] % 4 == 0;
    const QString schulart = QStringLiteral("1");
    try {
        std::vector<KlasseSatz> umgewandelt;
        if (mitKlassen) {
            umgewandelt = KlassenUmwandeln(teile[0], schulart, nullptr);
            Fuzz::pruefen(umgewandelt.size() == size_t(KlasseSatz::Anzahl), "Klassendatei nicht vollständig");
        }
        const std::vector<KlasseSatz>& klassen = mitKlassen ? umgewandelt : leereKlassen();
        Fuzz::pruefen(RäumeUmwandeln(teile[1], nullptr).size() == size_t(RaumSatz::Anzahl),
                      "Raumdatei nicht vollständig");
        for (const auto& f : {FächerHSUmwandeln(teile[2], nullptr), FächerRSUmwandeln(teile[3], nullptr)}) {
            Fuzz::pruefen(f.saetze.size() == size_t(FachSatz::Anzahl), "Fachdatei nicht vollständig");
            Fuzz::pruefen(f.ausgelassenVon == 0 || f.ausgelassenVon <= f.ausgelassenBis, "Ausgelassene Fächer");
        }
        const auto lehrer = LehrerUmwandeln(teile[5], teile[4], klassen, schulart, nullptr);
        Fuzz::pruefen(lehrer.saetze.size() == size_t(LehrerSatz::Anzahl), "Lehrerdatei nicht vollständig");
        Fuzz::pruefen(ZeitenUmwandeln(teile[6], std::vector<ZeitSatz>(ZeitSatz::Anzahl), nullptr).size() ==
                          size_t(ZeitSatz::Anzahl),
                      "Zeitdatei nicht vollständig");
    } catch (const Laufzeitfehler&) {
        // Refused with a message; the takeover then changes no file.
    }
    return 0;
}
