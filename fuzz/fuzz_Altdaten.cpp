// The takeover of a school year from the predecessor version's files: arbitrary bytes as the
// seven old files, converted into a scratch year that already has files of its own. The year's
// files are afterwards either all replaced, each of its exact length, or all as they were.

#include "core/Laufzeitfehler.h"
#include "core/Programm.h"
#include "core/Schuljahr.h"
#include "fuzz/Fuzzhilfen.h"
#include "import/Altdaten.h"

#include <QDir>

namespace {

struct Ziel
{
    const QString* pfad;
    int laenge;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    static Fuzz::Arbeitsordner ordner;
    ordner.leeren();
    const QString alt = ProgrammPfad + QStringLiteral("alt/");
    QDir().mkpath(alt);
    static const char* const namen[] = {"dat26_27.pvq", "rau26_27.pvq", "fah26_27.pvq", "far26_27.pvq",
                                        "lea26_27.pvq", "leh26_27.pvq", "ZEIT.PVQ"};
    const QList<QByteArray> teile = Fuzz::teile(daten, groesse);
    for (int i = 0; i < 7; ++i)
        Fuzz::Arbeitsordner::schreiben(alt + QLatin1String(namen[i]), i < teile.size() ? teile[i] : QByteArray());

    const Ziel ziele[] = {{&PfadDAT, 48 * 5312}, {&PfadRAU, 69 * 24},   {&PfadFFS, 50 * 52},
                          {&PfadFRS, 50 * 52},   {&PfadLEH, 75 * 1967}, {&PfadZEIT, 11 * 10}};
    for (const Ziel& z : ziele)
        Fuzz::Arbeitsordner::schreiben(*z.pfad, "vorher");

    bool ersetzt = true;
    try {
        AltdatenEinlesen(alt, nullptr);
    } catch (const Laufzeitfehler&) {
        ersetzt = false;
    }
    for (const Ziel& z : ziele) {
        const QByteArray danach = Fuzz::Arbeitsordner::lesen(*z.pfad);
        if (ersetzt)
            Fuzz::pruefen(danach.size() == z.laenge, "Jahresdatei nicht in ihrer Länge ersetzt");
        else
            Fuzz::pruefen(danach == "vorher", "Jahresdatei trotz Fehler verändert");
    }
    return 0;
}
