/*
 * Searches class and teacher records for input proposals, without keeping state: GleicheStunde
 * finds a slot, and Vorschlag uses PlantFach to test one teacher after another.
 */
#include "timetable/Eingaberegeln.h"

#include "core/Textroutinen.h"

namespace Eingaberegeln {

int GleicheStunde(const KlasseSatz& klasse, const QString& fach, const QString& ug)
{
    // A blank `ug` matches only slots without a mark.
    const QString marke = Trimmen(ug);
    for (int i = 1; i <= 55; ++i)
        if (TextVergleich(klasse.Stunde[i].Fach[1], fach) == 1 && Trimmen(klasse.Stunde[i].UG[1]) == marke)
            return i;
    return 0;
}

bool PlantFach(const LehrerSatz& lehrer, const QString& fach, const QString& klasse)
{
    for (int j = 1; j <= 20; ++j) {
        const LehrauftragSatz& zeile = lehrer.Lehrauftrag[j];
        if (IstLeer(zeile.FachPlan))
            return false;
        if (TextVergleich(fach, zeile.FachPlan) == 0)
            continue;
        for (int k = 1; k <= 6; ++k) {
            // A blank class ends this row only; a later row with the same subject is still
            // searched.
            if (IstLeer(zeile.KlassePlan[k]))
                break;
            if (TextVergleich(klasse, zeile.KlassePlan[k]) != 0)
                return true;
        }
    }
    return false;
}

int Vorschlag(const std::vector<LehrerSatz>& lehrer, const QString& fach, const QString& klasse, int letzter)
{
    const int n = int(lehrer.size());
    if (n == 0 || IstLeer(fach))
        return 0;
    const int start = letzter >= 1 && letzter <= n ? letzter : 0;
    for (int schritt = 1; schritt <= n; ++schritt) {
        // With three teachers and letzter = 2 the order is 3, 1, then 2, where the search ends.
        // With letzter = 0 it is 1, 2, 3.
        const int i = (start + schritt - 1) % n + 1;
        if (i == letzter)
            break;
        const LehrerSatz& l = lehrer[size_t(i - 1)];
        if (!IstLeer(l.Kurz) && PlantFach(l, fach, klasse))
            return i;
    }
    return 0;
}

} // namespace Eingaberegeln
