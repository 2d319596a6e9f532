// The import of an UNTIS export: arbitrary bytes as the export, imported into a scratch year
// whose four target files, and the absence file that follows the teachers, exist already. The
// first byte picks a new or a repeated import and the profile's school type (2, or 5 without a
// subject file). Afterwards the five files are either all replaced, each of its exact length, or
// all as they were.

#include "core/Laufzeitfehler.h"
#include "core/Schulprofil.h"
#include "fuzz/Fuzzhilfen.h"
#include "import/Untis.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    static Fuzz::Arbeitsordner ordner;
    ordner.leeren();
    const uint8_t wahl = groesse > 0 ? daten[0] : 0;
    const QByteArray export_ =
        groesse > 0 ? QByteArray(reinterpret_cast<const char*>(daten + 1), qsizetype(groesse - 1)) : QByteArray();
    Profil.Schulart = (wahl & 2) ? QStringLiteral("5") : QStringLiteral("2");

    const struct
    {
        const QString* pfad;
        int laenge;
    } ziele[] = {
        {&PfadDAT, 48 * 5312}, {&PfadLEH, 75 * 1967}, {&PfadLAW, 75 * 1775}, {&PfadRAU, 69 * 24}, {&PfadFHS, 50 * 52}};
    for (const auto& z : ziele)
        Fuzz::Arbeitsordner::schreiben(*z.pfad, "vorher");

    bool ersetzt = true;
    try {
        UntisUmwandeln(
            export_, (wahl & 1) != 0, [wahl] { return (wahl & 4) != 0; }, nullptr);
    } catch (const Laufzeitfehler&) {
        ersetzt = false;
    }
    for (const auto& z : ziele) {
        const QByteArray danach = Fuzz::Arbeitsordner::lesen(*z.pfad);
        // Without a subject file for the school type the old one is no target and stays.
        const bool ziel = !(z.pfad == &PfadFHS && (wahl & 2));
        if (ersetzt && ziel)
            Fuzz::pruefen(danach.size() == z.laenge, "Jahresdatei nicht in ihrer Länge ersetzt");
        else
            Fuzz::pruefen(danach == "vorher", "Jahresdatei trotz Fehler verändert");
    }
    return 0;
}
