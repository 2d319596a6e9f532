// The timetable editor's state from a class file of arbitrary bytes, loaded as the editor loads
// it (the shown class decoded at once, the others when first asked for): every record must come
// out as a whole read of the file gives it, the shown class's edits must stay where they were
// made, and its save must leave every other record's bytes as the file holds them.

#include "core/Laufzeitfehler.h"
#include "core/Satzdatei.h"
#include "fuzz/Fuzzhilfen.h"
#include "timetable/Editorzustand.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    if (groesse < 1)
        return 0;
    const int16_t nr = int16_t(1 + daten[0] % KlasseSatz::Anzahl);
    const QByteArray datei(reinterpret_cast<const char*>(daten + 1), qsizetype(groesse - 1));
    const auto ganz = Satzcodec::alleAusBytes<KlasseSatz>(datei, KlasseSatz::Anzahl);

    Editorzustand z;
    z.Laden(datei, nr);
    Fuzz::pruefen(z.AktKlasse() == ganz[size_t(nr - 1)], "gezeigte Klasse anders als in der Datei");
    KlasseSatz* gezeigt = &z.AktKlasse();
    const auto& alle = z.klassen();
    Fuzz::pruefen(&alle[size_t(nr - 1)] == gezeigt, "gezeigte Klasse hat ihren Platz verlassen");
    Fuzz::pruefen(alle == ganz, "Klassen anders als in der Datei");

    try {
        const QByteArray neu = z.Speicherbild(datei);
        const qsizetype L = KlasseSatz::Laenge;
        // The class is saved under its record or, moved, under the first of its name: all other
        // records keep their bytes.
        for (int n = 1; n <= KlasseSatz::Anzahl; ++n) {
            if (Satzcodec::ausBytes<KlasseSatz>(neu.mid((n - 1) * L, L)).Kurz == z.AktKlasse().Kurz)
                continue;
            Fuzz::pruefen(neu.mid((n - 1) * L, L) == datei.mid((n - 1) * L, L), "fremder Satz verändert");
        }
    } catch (const Laufzeitfehler&) {
        // A class without a name (or one no longer in the file) is not saved.
    }
    return 0;
}
