#include "demand/LehrerBedarfHSRegeln.h"

#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "demand/Bedarfsregeln.h"

#include <algorithm>

using namespace Bedarfsregeln;

namespace LehrerBedarfHSRegeln {

namespace {

const Orte orte(QStringLiteral("frmLehrerBedarfHS"));

// How a subject column counts its groups at a level.
enum class Art {
    Keine,     // the column does not run at this level
    Teilung,   // the source text divided by the row's letter
    Direkt,    // the classes themselves, the letter not looked at
    Aufrunden, // a count divided by a number of places or the class divisor, rounded up
};

enum class Durch { Keiner, TechnikPlaetze, HTWPlaetze, Klassenteiler };

struct Regel
{
    Art art = Art::Keine;
    Quelle quelle = Quelle::Klassen;
    Durch durch = Durch::Keiner;
};

// The count rule of subject column n at level `stufe` (5 to 10).
Regel regel(int n, int stufe)
{
    switch (n) {
    case 1:
        return {Art::Teilung, Quelle::EvRel};
    case 2:
        return {Art::Teilung, Quelle::RkRel};
    case 3:
        return {Art::Teilung, Quelle::OhneRU};
    case 7: // a column of the lower levels
        return {};
    case 8:
        return {Art::Direkt, Quelle::Klassen};
    case 16:
        if (stufe <= 7)
            return {Art::Direkt, Quelle::Klassen};
        if (stufe == 8)
            return {Art::Teilung, Quelle::Schueler};
        return {Art::Aufrunden, Quelle::Franz, Durch::HTWPlaetze};
    case 17:
        if (stufe <= 7)
            return {Art::Direkt, Quelle::Klassen};
        if (stufe == 8)
            return {Art::Aufrunden, Quelle::Schueler, Durch::TechnikPlaetze};
        return {Art::Aufrunden, Quelle::MUM, Durch::TechnikPlaetze};
    case 19:
        return {Art::Teilung, stufe == 10 ? Quelle::Mu : Quelle::Klassen};
    case 21:
        return {Art::Teilung, Quelle::Jungen};
    case 22:
        return {Art::Teilung, Quelle::Maedchen};
    case 23:
        return {Art::Teilung, stufe == 10 ? Quelle::BK : Quelle::Klassen};
    case 24:
        if (stufe == 7 || stufe == 10)
            return {};
        return {Art::Teilung, Quelle::Schueler};
    case 25:
        if (stufe == 8 || stufe == 9)
            return {Art::Aufrunden, Quelle::NuT, Durch::Klassenteiler};
        return {};
    default:
        return {Art::Teilung, Quelle::Klassen};
    }
}

} // namespace

Blatt Berechnen(const LehrerbedarfSatz& bedarf, const Tafel& tafel, int profilZahl, const QString& mittelwertVorher)
{
    Blatt b;
    const int faecher = std::clamp(profilZahl, 0, Fachspalten);
    Summen<Stufen> s;

    // Pupils and classes per input column, the class summary and the mean.
    QString mittelwert = mittelwertVorher;
    const auto gitter = EinTeilerKlassen(bedarf, Regelspalten, b, s.gesamt, mittelwert, orte.plan);
    const float klassenteiler = Parameterwert(bedarf, ParKlassenteiler);

    // Subject hour grid, level by level.
    const Teiler teiler{b.klTeiler, mittelwert, b.nuTPlaetze, b.mumPlaetze, b.infoPlaetze};
    for (int r = 1; r <= Stufen; ++r) {
        const int stufe = r + ErsteStufe - 1;
        const StundentafelSatz& satz = tafel[stufe];
        const auto quellwert = [&](Quelle q) {
            switch (q) {
            case Quelle::Schueler:
                return gitter.schueler[r];
            case Quelle::Franz:
                return gitter.franz[r];
            case Quelle::MUM:
                return Wert(bedarf, WertMUM, r);
            case Quelle::NuT:
                return Wert(bedarf, WertNuT, r);
            default:
                return gitter.klassen[r];
            }
        };
        const auto divisor = [&](Durch d) {
            switch (d) {
            case Durch::TechnikPlaetze:
                return Wert(bedarf, WertParameter, ParNuTPlaetze);
            case Durch::HTWPlaetze:
                return Wert(bedarf, WertParameter, ParMUMPlaetze);
            default:
                return klassenteiler;
            }
        };
        for (int n = 1; n <= Fachspalten; ++n) {
            const Regel rg = regel(n, stufe);
            float gruppen = 0;
            switch (rg.art) {
            case Art::Keine:
                continue;
            case Art::Direkt:
                gruppen = quellwert(rg.quelle);
                break;
            case Art::Teilung:
                gruppen =
                    Gruppen(Quelltext(b, rg.quelle, r), satz.Merkmal[n], teiler, false, orte.teilung, b.fehler, {n, r});
                break;
            case Art::Aufrunden:
                // A count or divisor beyond 16 bits: reported, the column counts no group.
                gruppen =
                    Aufgerundet(quellwert(rg.quelle), divisor(rg.durch), orte.plan, b.fehler, {n, r}).value_or(0.0f);
                break;
            }
            // "ZusU": four hours a group whatever the table holds, and no assignments.
            if (n == Fachspalten)
                s.gruppen(b.sp[n][r], n, r, gruppen, 4, false, true);
            else
                s.gruppen(b.sp[n][r], n, r, gruppen, Tafelstunden(satz, n), false);
        }
    }

    // Decree hours, the hours of the table, allocations, required and available hours.
    s.erlasseUndStundentafel(bedarf, b, Stufen, Fachspalten, false);
    const float zuweisungen = Zuweisungen(bedarf, b.ergaenz);
    IstSollZeigen(bedarf, b.istSoll);
    const float direkt = DirektMitVKL(bedarf, s, gitter.klassen[8], zuweisungen, b);
    // The subject teachers; the decree column's correction under "Erl'e" counts into "K+/-" too.
    const float korrektur = s.korrekturen(bedarf, faecher, b);
    b.direkt[6] = ZellenText(korrektur + zuweisungen + Wert(bedarf, WertIstSoll, IstSollKV) + direkt);

    s.texte(b, Fachspalten - 1);
    return b;
}

} // namespace LehrerBedarfHSRegeln
