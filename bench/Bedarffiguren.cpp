// Figures of the teacher-demand sheets: one recomputation of each sheet on a full record (every
// input cell filled, every subject of every level with hours and a division letter), as it runs
// after every accepted box. Each sheet adds its own figure to the list.

#include "bench/Messung.h"

#include "core/Satzfelder.h"
#include "demand/LehrerBedarfGSRegeln.h"
#include "demand/LehrerBedarfRSRegeln.h"
#include "demand/LehrerBedarfHSRegeln.h"
#include "demand/LehrerBedarfGHSRegeln.h"

namespace {

LehrerbedarfSatz vollerBedarf()
{
    auto satz = Satzcodec::leer<LehrerbedarfSatz>();
    for (int k = 0; k <= 19; ++k)
        for (int r = 1; r <= 15; ++r)
            satz.Werte(r, k) = float(10 + (r * 7 + k * 3) % 20);
    satz.Werte(1, 0) = 28;
    for (int c = 0; c <= 5; ++c)
        for (int s = 1; s <= 30; ++s)
            satz.Fachwerte(s, c) = float((s + c) % 5);
    satz.Stichtag = 46235;
    return satz;
}

// Every level's 30 rows with hours and, by turns, each division letter.
template <class T> T volleTafel()
{
    T tafel;
    const char* buchstaben = " gthimzfn";
    for (auto& satz : tafel) {
        satz = Satzcodec::leer<StundentafelSatz>();
        for (int n = 1; n <= 30; ++n) {
            satz.FachNr[n] = float(n);
            satz.Stunden[n] = float(1 + n % 4);
            satz.Merkmal[n] = QString(QLatin1Char(buchstaben[n % 9])) + QStringLiteral("+");
        }
    }
    return tafel;
}

const bool angemeldet = FigurenAnmelden(36, [](Vollesjahr&) {
    const LehrerbedarfSatz bedarf = vollerBedarf();
    const auto gsTafel = volleTafel<LehrerBedarfGSRegeln::Tafel>();
    const auto rsTafel = volleTafel<LehrerBedarfRSRegeln::Tafel>();
    const auto hsTafel = volleTafel<LehrerBedarfHSRegeln::Tafel>();
    const auto ghsTafel = volleTafel<LehrerBedarfGHSRegeln::Tafel>();
    LehrerBedarfGHSRegeln::Vorher ghsVorher;
    ghsVorher.mittelwertHS = QStringLiteral("28");
    return std::vector<Figur>{
        {"Grundschule demand sheet recomputed",
         [=] { LehrerBedarfGSRegeln::Berechnen(bedarf, gsTafel, 25, QStringLiteral("28")); }, QString(), {},
         Ziel::hoechstens(20)},
        {"Realschule demand sheet recomputed", [=] { LehrerBedarfRSRegeln::Berechnen(bedarf, rsTafel, 25); },
         QString(), {}, Ziel::hoechstens(20)},
        {"Hauptschule demand sheet recomputed",
         [=] { LehrerBedarfHSRegeln::Berechnen(bedarf, hsTafel, 25, QStringLiteral("28")); }, QString(), {},
         Ziel::hoechstens(20)},
        {"Grund- und Hauptschule demand sheet recomputed",
         [=] { LehrerBedarfGHSRegeln::Berechnen(bedarf, ghsTafel, 25, ghsVorher); }, QString(), {},
         Ziel::hoechstens(20)},
    };
});

} // namespace
