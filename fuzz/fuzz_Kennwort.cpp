// The password file from arbitrary bytes: it is taken, or refused as damaged; a refused file lets
// no password through, and no file makes the check derive more rounds than the program writes at
// most. The cost is measured in rounds, not in time, so a loaded machine gives no false finding;
// libFuzzer's -timeout still catches an input that hangs.

#include "core/Programm.h"
#include "core/Sperre.h"
#include "fuzz/Fuzzhilfen.h"

namespace {
// About a second of checking on a modest machine; the program writes 100000.
constexpr int HoechsteRunden = 1000000;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    static Fuzz::Arbeitsordner ordner;
    Fuzz::Arbeitsordner::schreiben(ProgrammPfad + SperrdateiName,
                                   QByteArray(reinterpret_cast<const char*>(daten), qsizetype(groesse)));
    const bool gesetzt = KennwortGesetzt();
    const bool beschaedigt = KennwortdateiBeschaedigt();
    const int runden = KennwortdateiRunden();
    Fuzz::pruefen(!(gesetzt && beschaedigt), "Kennwortdatei zugleich gültig und beschädigt");
    Fuzz::pruefen(gesetzt == (runden > 0), "gültige Kennwortdatei ohne Runden oder beschädigte mit Runden");
    Fuzz::pruefen(runden <= HoechsteRunden, "Prüfen der Kennwortdatei leitet zu viele Runden ab");
    // Deriving the key of an accepted file costs its rounds by design and is left out here; a
    // refused one must open nothing.
    if (!gesetzt)
        Fuzz::pruefen(!KennwortPruefen(QStringLiteral("Rosen")), "beschädigte Datei lässt ein Kennwort durch");
    return 0;
}
