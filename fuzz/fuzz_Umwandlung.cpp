// The conversions of older layouts on subject and hour-table files of any size and content:
// a file is either converted to the full current layout or left exactly as it was.

#include "core/Jahresdateien.h"
#include "core/Programm.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Umwandlung.h"
#include "fuzz/Fuzzhilfen.h"

#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    static Fuzz::Arbeitsordner ordner;
    ordner.leeren();
    const QList<QByteArray> teile = Fuzz::teile(daten, groesse);
    const QByteArray fach = teile.value(0);
    const QByteArray tafel = teile.value(1, fach);
    Fuzz::Arbeitsordner::schreiben(PfadFRS, fach);
    Fuzz::Arbeitsordner::schreiben(PfadSTHS, tafel);
    if (teile.size() > 2)
        Fuzz::Arbeitsordner::schreiben(ProgrammPfad + QStringLiteral("STaHS.PVQ"), teile[2]);

    const Umwandlungsergebnis ergebnis = DateienAktualisieren();
    const QStringList& beschaedigt = ergebnis.beschaedigt;
    // The scratch folder takes every write: nothing may fail.
    Fuzz::pruefen(ergebnis.misslungen.isEmpty(), "Umwandlung misslungen");

    const QByteArray fachDanach = Fuzz::Arbeitsordner::lesen(PfadFRS);
    Fuzz::pruefen(fachDanach == fach || fachDanach.size() == 50 * 52, "Fachdatei halb umgewandelt");
    Fuzz::pruefen(!beschaedigt.contains(PfadFRS) || fachDanach == fach, "beschädigte Fachdatei verändert");
    const QByteArray tafelDanach = Fuzz::Arbeitsordner::lesen(PfadSTHS);
    Fuzz::pruefen(tafelDanach == tafel || tafelDanach.size() == 11 * 780, "Stundentafel halb umgewandelt");
    Fuzz::pruefen(!beschaedigt.contains(PfadSTHS) || tafelDanach == tafel, "beschädigte Stundentafel verändert");
    // A file of the current layout is never taken for an old one.
    if (fach.size() % 52 == 0 && fach.size() > 0)
        Fuzz::pruefen(fachDanach == fach, "Fachdatei im aktuellen Format umgewandelt");
    if (tafel.size() % 780 == 0 && tafel.size() > 0)
        Fuzz::pruefen(tafelDanach == tafel, "Stundentafel im aktuellen Format umgewandelt");
    // The openers find nothing left to convert and read every record.
    for (const int16_t nr : {FachdateiOeffnen(1, 0), StundentafelOeffnen(2, 0)}) {
        const Satzdatei& datei = Datei(nr);
        for (int n = 1; n <= datei.satzanzahl(); ++n)
            datei.lesen(n);
        DateiSchliessen(nr);
    }
    Fuzz::pruefen(Fuzz::Arbeitsordner::lesen(PfadFRS) == fachDanach, "Fachdatei beim Öffnen verändert");
    Fuzz::pruefen(Fuzz::Arbeitsordner::lesen(PfadSTHS) == tafelDanach, "Stundentafel beim Öffnen verändert");
    // Converted once, a file stays as it is.
    DateienAktualisieren();
    Fuzz::pruefen(Fuzz::Arbeitsordner::lesen(PfadFRS) == fachDanach, "Fachdatei zweimal umgewandelt");
    Fuzz::pruefen(Fuzz::Arbeitsordner::lesen(PfadSTHS) == tafelDanach, "Stundentafel zweimal umgewandelt");
    return 0;
}
