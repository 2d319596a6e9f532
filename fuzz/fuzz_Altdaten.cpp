// The takeover of a school year from the predecessor version's files: arbitrary bytes as the
// seven old files, converted as the takeover converts them, in memory. Every conversion gives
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

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::TextvorratFuellen();
    leereKlassen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    // The parts in the takeover's order: dat, rau, fah, far, lea, leh, zeit. Each input converts
    // one of them, chosen by its last byte: the times, the rooms, either subject file, or the
    // teachers with their assignments, against blank classes or against the classes converted
    // from the same input. The conversions differ much in cost: the class file's makes 48
    // records of 5312 bytes (1.5 MB in memory, fresh for every input), the others a tenth of it.
    // So it runs for one teachers' input in 32, chosen by a hash of the whole input: a byte of
    // it would let the fuzzer's corpus, which keeps the inputs that reach rare code, make the
    // dearest conversion the common case, and a million inputs would take far over an hour.
    QList<QByteArray> teile = Fuzz::teile(daten, groesse);
    while (teile.size() < 7)
        teile << QByteArray();
    const int wahl = groesse > 0 ? daten[groesse - 1] % 32 : 0;
    uint32_t streu = 2166136261u; // FNV-1a
    for (size_t i = 0; i < groesse; ++i)
        streu = (streu ^ daten[i]) * 16777619u;
    const bool mitKlassen = wahl >= 24 && streu % 32 == 0;
    const QString schulart = QStringLiteral("1");
    try {
        if (wahl <= 5) {
            Fuzz::pruefen(ZeitenUmwandeln(teile[6], std::vector<ZeitSatz>(ZeitSatz::Anzahl), nullptr).size() ==
                              size_t(ZeitSatz::Anzahl),
                          "Zeitdatei nicht vollständig");
        } else if (wahl <= 11) {
            Fuzz::pruefen(RäumeUmwandeln(teile[1], nullptr).size() == size_t(RaumSatz::Anzahl),
                          "Raumdatei nicht vollständig");
        } else if (wahl <= 23) {
            const auto f = wahl <= 17 ? FächerHSUmwandeln(teile[2], nullptr) : FächerRSUmwandeln(teile[3], nullptr);
            Fuzz::pruefen(f.saetze.size() == size_t(FachSatz::Anzahl), "Fachdatei nicht vollständig");
            Fuzz::pruefen(f.ausgelassenVon == 0 || f.ausgelassenVon <= f.ausgelassenBis, "Ausgelassene Fächer");
        } else {
            std::vector<KlasseSatz> umgewandelt;
            // The takeover refuses a cut class file before converting it; the check is cheap and
            // runs for every such input.
            const bool ganz = !KlassendateiAbgeschnitten(teile[0]);
            Fuzz::pruefen(!ganz || teile[0].size() % Altdaten::KlassenLaenge == 0, "Klassendatei mit halbem Satz");
            if (mitKlassen && ganz) {
                umgewandelt = KlassenUmwandeln(teile[0], schulart, nullptr);
                Fuzz::pruefen(umgewandelt.size() == size_t(KlasseSatz::Anzahl), "Klassendatei nicht vollständig");
            }
            const auto lehrer = LehrerUmwandeln(teile[5], teile[4], umgewandelt.empty() ? leereKlassen() : umgewandelt,
                                                schulart, nullptr);
            Fuzz::pruefen(lehrer.saetze.size() == size_t(LehrerSatz::Anzahl), "Lehrerdatei nicht vollständig");
        }
    } catch (const Laufzeitfehler&) {
        // Refused with a message; the takeover then changes no file.
    }
    return 0;
}
