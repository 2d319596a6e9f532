// The password file from arbitrary bytes: it is taken, or refused as damaged, in a moment; a
// refused file lets no password through.

#include "core/Programm.h"
#include "core/Sperre.h"
#include "fuzz/Fuzzhilfen.h"

#include <QElapsedTimer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    static Fuzz::Arbeitsordner ordner;
    Fuzz::Arbeitsordner::schreiben(ProgrammPfad + SperrdateiName,
                                   QByteArray(reinterpret_cast<const char*>(daten), qsizetype(groesse)));
    QElapsedTimer uhr;
    uhr.start();
    const bool gesetzt = KennwortGesetzt();
    const bool beschaedigt = KennwortdateiBeschaedigt();
    Fuzz::pruefen(!(gesetzt && beschaedigt), "Kennwortdatei zugleich gültig und beschädigt");
    // Deriving a key of an accepted file costs up to a second by design; a refused one costs
    // nothing and must open nothing.
    if (!gesetzt)
        Fuzz::pruefen(!KennwortPruefen(QStringLiteral("Rosen")), "beschädigte Datei lässt ein Kennwort durch");
    Fuzz::pruefen(uhr.elapsed() < 1000, "Prüfen der Kennwortdatei dauert");
    return 0;
}
