// A restore from a damaged backup: files of any content (cut, empty, of another layout) are
// copied into a data folder that already holds the year, the older layouts converted, and every
// record of every kind read; the restored files are exactly the backup's or converted ones.

#include "core/Datensicherung.h"
#include "core/Programm.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Umwandlung.h"
#include "fuzz/Fuzzhilfen.h"

namespace {

template <class S> void alleLesen(const QString& pfad)
{
    const Satzdatei datei(pfad, S::Laenge, Anlegen::BeimSchreiben);
    for (int n = 1; n <= datei.satzanzahl(); ++n)
        datei.lesen<S>(n);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    static Fuzz::Arbeitsordner ordner;
    ordner.leeren();
    static const char* const arten[] = {"DAT", "LEH", "RAU", "FRS", "STRS", "ZEIT", "LAP", "PLRS"};
    const QList<QByteArray> teile = Fuzz::teile(daten, groesse);
    for (int i = 0; i < teile.size() && i < 8; ++i) {
        Fuzz::Arbeitsordner::schreiben(AblagePfad + QLatin1String(arten[i]) + QStringLiteral("2026_27.PVQ"), teile[i]);
        Fuzz::Arbeitsordner::schreiben(DatenPfad + QLatin1String(arten[i]) + QStringLiteral("2026_27.PVQ"), "alt");
    }

    const Kopierergebnis e = JahresdateienKopieren(AblagePfad, QStringLiteral("2026_27"), DatenPfad, QString(),
                                                   [](const QStringList&) { return true; });
    Fuzz::pruefen(e.erfolgreich, "Rücksicherung misslungen");
    DateienAktualisieren();
    for (int i = 0; i < teile.size() && i < 8; ++i) {
        const QString name = QLatin1String(arten[i]) + QStringLiteral("2026_27.PVQ");
        const QByteArray danach = Fuzz::Arbeitsordner::lesen(DatenPfad + name);
        const bool umgewandelt = (i == 3 && danach.size() == 50 * 52) || (i == 4 && danach.size() == 11 * 780);
        Fuzz::pruefen(danach == teile[i] || umgewandelt, "zurückgesicherte Datei weicht ab");
    }
    alleLesen<KlasseSatz>(PfadDAT);
    alleLesen<LehrerSatz>(PfadLEH);
    alleLesen<RaumSatz>(PfadRAU);
    alleLesen<FachSatz>(PfadFRS);
    alleLesen<StundentafelSatz>(PfadSTRS);
    alleLesen<ZeitSatz>(PfadZEIT);
    alleLesen<LehrauftragsplanSatz>(PfadLAP);
    alleLesen<LehrerbedarfSatz>(PfadPLRS);
    return 0;
}
