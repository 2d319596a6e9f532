// The timetable editor's state from a class file of arbitrary bytes, loaded as the editor loads
// it (the shown class decoded at once, the others when first asked for): every record must come
// out as a whole read of the file gives it, the shown class's edits must stay where they were
// made, and its save must leave every other record's bytes as the file holds them.
//
// A class record is large (5312 bytes, some 1700 fields): each input decodes only what it checks.
// The shown class always; all classes only for one input in eight, and then the shown class, its
// neighbours and the last checked against their own records' bytes (the lazy read of the others
// is what may go wrong); and of the saved image only the records whose bytes changed.

#include "core/Laufzeitfehler.h"
#include "core/Satzdatei.h"
#include "fuzz/Fuzzhilfen.h"
#include "timetable/Editorzustand.h"

namespace {

constexpr qsizetype L = KlasseSatz::Laenge;

KlasseSatz satz(const QByteArray& datei, int n)
{
    return Satzcodec::ausBytes<KlasseSatz>(datei.mid((n - 1) * L, L));
}

// One state for all inputs, as the editor keeps one for every class it shows: each load starts
// it afresh, and its records are not made anew per input.
Editorzustand& zustand()
{
    static Editorzustand z;
    return z;
}

// What an input leaves in the state (the texts read from it, its bytes kept for the lazy read)
// is let go at its end, so that its allocations and frees balance and libFuzzer need not run it
// twice to look for a leak.
void freigeben(Editorzustand& z, bool alleGelesen)
{
    static const KlasseSatz leer = Satzcodec::leer<KlasseSatz>();
    if (alleGelesen)
        for (KlasseSatz& k : z.klassen())
            k = leer;
    else
        z.AktKlasse() = leer;
    z.Laden(QByteArray(), 0);
}

int einlesen(const uint8_t* daten, size_t groesse);

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::TextvorratFuellen();
    // The save's blank record and the codec's blank images are made on first use.
    const uint8_t probe[] = {1, 'x'};
    einlesen(probe, sizeof probe);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    return einlesen(daten, groesse);
}

namespace {

int einlesen(const uint8_t* daten, size_t groesse)
{
    if (groesse < 1)
        return 0;
    const int16_t nr = int16_t(1 + daten[0] % KlasseSatz::Anzahl);
    const bool alleLesen = daten[0] >= 224;
    const QByteArray datei(reinterpret_cast<const char*>(daten + 1), qsizetype(groesse - 1));

    Editorzustand& z = zustand();
    z.Laden(datei, nr);
    Fuzz::pruefen(z.AktKlasse() == satz(datei, nr), "gezeigte Klasse anders als in der Datei");
    if (alleLesen) {
        KlasseSatz* gezeigt = &z.AktKlasse();
        const auto& alle = z.klassen();
        Fuzz::pruefen(alle.size() == size_t(KlasseSatz::Anzahl), "Zahl der Klassen");
        Fuzz::pruefen(&alle[size_t(nr - 1)] == gezeigt, "gezeigte Klasse hat ihren Platz verlassen");
        for (const int n : {1, nr - 1, nr + 1, int(KlasseSatz::Anzahl)})
            if (n >= 1 && n <= KlasseSatz::Anzahl)
                Fuzz::pruefen(alle[size_t(n - 1)] == satz(datei, n), "Klassen anders als in der Datei");
    }

    try {
        const QByteArray neu = z.Speicherbild(datei);
        // The class is saved under its record or, moved, under the first of its name: all other
        // records keep their bytes.
        for (int n = 1; n <= KlasseSatz::Anzahl; ++n) {
            if (neu.mid((n - 1) * L, L) == datei.mid((n - 1) * L, L))
                continue;
            Fuzz::pruefen(satz(neu, n).Kurz == z.AktKlasse().Kurz, "fremder Satz verändert");
        }
    } catch (const Laufzeitfehler&) {
        // A class without a name (or one no longer in the file) is not saved.
    }
    freigeben(z, alleLesen);
    return 0;
}

} // namespace
