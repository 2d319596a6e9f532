// Number and date texts as stored or typed, and every double and float bit pattern through the
// formatting and rounding routines: an answer or a run-time error, never a crash.

#include "core/Laufzeitfehler.h"
#include "core/Text1252.h"
#include "core/Zahlen.h"
#include "fuzz/Fuzzhilfen.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

template <class Aufruf> void duldend(Aufruf aufruf)
{
    try {
        aufruf();
    } catch (const Laufzeitfehler&) {
    }
}

template <class Z> void formate(Z wert, int stellen)
{
    duldend([&] {
        const QString fest = ZahlFest(wert, stellen);
        Fuzz::pruefen(std::isfinite(wert), "Wert ohne Zahl als Zahl geschrieben");
        // What is stored reads back as the value, to the decimals written.
        const double zurueck = ZahlLesen(fest);
        // Half a unit of the last decimal written, and the precision of the type itself.
        const double toleranz =
            std::pow(10.0, -stellen) * 0.5000001 + std::fabs(double(wert)) * double(std::numeric_limits<Z>::epsilon());
        Fuzz::pruefen(std::fabs(zurueck - double(wert)) <= toleranz, "gespeicherte Zahl liest anders zurück");
    });
    duldend([&] { ZahlDeutsch(wert, stellen); });
    duldend([&] { RundenGerade(double(wert), stellen); });
    duldend([&] { GanzzahlGerade(double(wert)); });
    duldend([&] { DatumAusWert(double(wert)); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QString text = Text1252::dekodieren(reinterpret_cast<const char*>(daten), int(groesse));
    ZahlLesen(text);
    bool ok = false;
    ZahlEingabe(text, &ok);
    DatumText(DatumAusText(text));
    // A day and month alone fall inside the school year, whatever the year it begins in.
    for (const int erstesJahr : {1, 2026, 9998}) {
        const QDate d = DatumImSchuljahr(text, erstesJahr);
        if (d.isValid() && !DatumAusText(text).isValid())
            Fuzz::pruefen(d >= QDate(erstesJahr, 8, 1) && d <= QDate(erstesJahr + 1, 7, 31),
                          "Tag und Monat außerhalb des Schuljahres");
    }

    if (groesse >= 9) {
        double d;
        float f;
        std::memcpy(&d, daten, sizeof d);
        std::memcpy(&f, daten, sizeof f);
        const int stellen = daten[8] % 8;
        formate(d, stellen);
        formate(f, stellen);
        duldend([&] { ZahlFormat(f); });
    }
    return 0;
}
