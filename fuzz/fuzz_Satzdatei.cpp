// A record file of arbitrary size and content, read record by record as each kind: every
// record reads whole or as the blank record past the end, and the file stays as it was.

#include "core/Programm.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "fuzz/Fuzzhilfen.h"

namespace {

template <class S> void alleLesen(const QString& pfad)
{
    const Satzdatei datei(pfad, S::Laenge, Anlegen::BeimSchreiben);
    const int anzahl = datei.satzanzahl();
    for (int n = 1; n <= anzahl + 1; ++n) {
        const QByteArray roh = datei.lesen(n);
        Fuzz::pruefen(roh.size() <= S::Laenge, "Satz länger als seine Art");
        Fuzz::pruefen(Satzcodec::inBytes(datei.lesen<S>(n)).size() == S::Laenge, "Satzlänge");
    }
    Fuzz::pruefen(datei.lesen(anzahl + 1).isEmpty(), "Satz hinter dem Ende");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    static Fuzz::Arbeitsordner ordner;
    const QString pfad = DatenPfad + QStringLiteral("DATEI.PVQ");
    const QByteArray inhalt(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    Fuzz::Arbeitsordner::schreiben(pfad, inhalt);
    alleLesen<KlasseSatz>(pfad);
    alleLesen<LehrerSatz>(pfad);
    alleLesen<RaumSatz>(pfad);
    alleLesen<FachSatz>(pfad);
    alleLesen<ZeitSatz>(pfad);
    alleLesen<StundentafelSatz>(pfad);
    alleLesen<AbkuerzungSatz>(pfad);
    alleLesen<LehrauftragsplanSatz>(pfad);
    alleLesen<AbwesenheitSatz>(pfad);
    alleLesen<AbgangSatz>(pfad);
    alleLesen<LehrerbedarfSatz>(pfad);
    alleLesen<CaptionsSatz>(pfad);
    Fuzz::pruefen(Fuzz::Arbeitsordner::lesen(pfad) == inhalt, "Lesen hat die Datei verändert");
    return 0;
}
