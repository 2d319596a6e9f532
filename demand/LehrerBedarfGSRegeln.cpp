#include "demand/LehrerBedarfGSRegeln.h"

#include "core/Stundentafel.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "demand/Bedarfsregeln.h"

#include <algorithm>

using namespace Bedarfsregeln;

namespace LehrerBedarfGSRegeln {

namespace {

const Orte orte(QStringLiteral("frmLehrerBedarfGS"));

// How a subject column counts its groups at a level: a row of the pupil grid divided by the
// table's letter, or the classes themselves.
struct Regel
{
    enum Art { Keine, Teilung, Klassen } art = Keine;
    Quelle quelle = Quelle::Klassen;
};

Regel regel(int spalte, const QString& code)
{
    switch (spalte) {
    case 1:
        return {Regel::Teilung, Quelle::EvRel};
    case 2:
        return {Regel::Teilung, Quelle::RkRel};
    case 3:
        return {Regel::Teilung, Quelle::OhneRU};
    case 7:
    case 8:
    case 17:
        return {Regel::Klassen};
    case 10: // both belong to levels from 5 on
    case 24:
        return {};
    case 21:
        return {Regel::Teilung, Quelle::Jungen};
    case 22:
        return {Regel::Teilung, Quelle::Maedchen};
    case 25: // the pupils where the table's mark divides, else the classes
        return {Regel::Teilung,
                IstLeer(QString(MerkmalZeichen(code, StelleTeilung))) ? Quelle::Klassen : Quelle::Schueler};
    default:
        return {Regel::Teilung, Quelle::Klassen};
    }
}

} // namespace

Blatt Berechnen(const LehrerbedarfSatz& bedarf, const Tafel& tafel, int profilZahl, const QString& mittelwertVorher)
{
    Blatt b;
    const int faecher = std::clamp(profilZahl, 0, Fachspalten);
    Summen<6> s;

    // Pupils and classes per input column, the class summary and the mean.
    QString mittelwert = mittelwertVorher;
    const auto gitter = EinTeilerKlassen(bedarf, Regelspalten, b, s.gesamt, mittelwert, orte.plan);

    // Subject hour grid, level by level.
    const Teiler teiler{b.klTeiler, mittelwert, b.nuTPlaetze, b.mumPlaetze, b.infoPlaetze};
    for (int stufe = 1; stufe <= Stufen; ++stufe) {
        const StundentafelSatz& satz = tafel[stufe];
        for (int n = 1; n <= Fachspalten; ++n) {
            const QString code = satz.Merkmal[n];
            const Regel rg = regel(n, code);
            if (rg.art == Regel::Keine)
                continue;
            const float gruppen = rg.art == Regel::Klassen ? gitter.klassen[stufe]
                                                           : Gruppen(Quelltext(b, rg.quelle, stufe), code, teiler,
                                                                     false, orte.teilung, b.fehler, {n, stufe});
            s.gruppen(b.sp[n][stufe], n, stufe, gruppen, Tafelstunden(satz, n), false);
        }
    }

    // Allocations, required and available hours.
    s.erlasseUndStundentafel(bedarf, b, 6, faecher, false);
    const float zuweisungen = Zuweisungen(bedarf, b.ergaenz);
    IstSollZeigen(bedarf, b.istSoll);
    const float direkt = DirektMitVKL(bedarf, s, gitter.klassen[8], zuweisungen, b);
    // The subject teachers; the decree column's correction under "Erl'e" counts into "K+/-" too.
    const float korrektur = s.korrekturen(bedarf, faecher, b);
    b.direkt[6] = ZellenText(direkt + Wert(bedarf, WertIstSoll, IstSollKV) + zuweisungen + korrektur);

    s.texte(b, Fachspalten);
    return b;
}

} // namespace LehrerBedarfGSRegeln
