// The assignment-plan file from arbitrary bytes, opened as the overview opens it: it must come out
// with all its cells, keeping exactly the "----" markers the bytes hold and whatever lies beyond
// the overview's cells, and a second opening must change nothing.

#include "core/Lehrauftragsplan.h"
#include "core/Schuljahr.h"
#include "fuzz/Fuzzhilfen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    static Fuzz::Arbeitsordner ordner;
    const QByteArray inhalt(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    Fuzz::Arbeitsordner::schreiben(PfadLAP, inhalt);
    Lehrauftragsplan::Erneuern(PfadLAP);
    const QByteArray danach = Fuzz::Arbeitsordner::lesen(PfadLAP);

    constexpr int laenge = LehrauftragsplanSatz::Laenge;
    constexpr qsizetype zellen = qsizetype(LehrauftragsplanSatz::Anzahl) * laenge;
    Fuzz::pruefen(danach.size() == qMax(zellen, inhalt.size()), "Länge des Plans");
    Fuzz::pruefen(danach.mid(zellen) == inhalt.mid(zellen), "Rest hinter den Zellen verändert");
    for (qsizetype pos = 0; pos < zellen; pos += laenge) {
        const bool marke = inhalt.mid(pos, 4) == "----";
        const QByteArray erwartet = (marke ? QByteArray("----") : QByteArray(4, ' ')) + QByteArray(laenge - 4, ' ');
        Fuzz::pruefen(danach.mid(pos, laenge) == erwartet, "Zelle nicht wie erwartet erneuert");
    }
    Lehrauftragsplan::Erneuern(PfadLAP);
    Fuzz::pruefen(Fuzz::Arbeitsordner::lesen(PfadLAP) == danach, "zweites Öffnen verändert den Plan");
    return 0;
}
