#include "core/Konfliktpruefung.h"

#include "core/Satzdatei.h"
#include "core/Textroutinen.h"

#include <algorithm>

QString KonfliktMeldung;
DoppelListe LehrerDoppelListe;
DoppelListe RaumDoppelListe;
int16_t AktStunde = 0;
int16_t AktKlassenNr = 0;
int16_t AktGruppe = 0;

namespace {

bool gelistet(const DoppelListe& liste, int klasse, int gruppe)
{
    for (int spalte = 1; spalte <= 10; ++spalte)
        if (liste(1, spalte) == klasse && liste(2, spalte) == gruppe)
            return true;
    return false;
}

// Both marks belong to one pair of alternatives ("ug" or "12").
bool beideIn(const QString& paar, const QString& a, const QString& b)
{
    return TextEnthalten(paar, a) > 0 && TextEnthalten(paar, b) > 0;
}

} // namespace

int16_t WochenKollision(const QString& neu, const QString& alt)
{
    if (beideIn(QStringLiteral("ug"), neu, alt) || beideIn(QStringLiteral("12"), neu, alt))
        return TextVergleich(neu, alt) == 1 ? 1 : 0;
    return 1;
}

Konflikt KonfliktSuchen(const std::vector<KlasseSatz>& klassen, const QString& kuerzel, const QString& ug,
                        int16_t modus, const Planstelle& stelle, const DoppelListe& lehrerDoppel,
                        const DoppelListe& raumDoppel)
{
    const int anzahl = std::min<int>(KlasseSatz::Klassenzeilen, int(klassen.size()));
    for (int k = 1; k <= anzahl; ++k) {
        const KlasseSatz& klasse = klassen[size_t(k - 1)];
        const StundeSatz& stunde = klasse.Stunde[stelle.stunde];
        for (int g = 1; g <= 6; ++g) {
            if (modus == 1) {
                if (TextVergleich(kuerzel, stunde.Fach[g]) == 1 && WochenKollision(ug, stunde.UG[g]) == 1)
                    return {true, QString()};
                continue;
            }
            if (modus != 2 && modus != 3)
                continue;
            if (gelistet(modus == 2 ? lehrerDoppel : raumDoppel, k, g) || (k == stelle.klassenNr && g == stelle.gruppe))
                continue;
            const bool gleich =
                TextVergleich(kuerzel, stunde.Lehrer[g]) == 1 || TextVergleich(kuerzel, stunde.Raum[g]) == 1;
            if (gleich && WochenKollision(ug, stunde.UG[g]) == 1) {
                const QString text =
                    modus == 2 ? QStringLiteral(" schon verplant: ") : QStringLiteral(" schon belegt:");
                return {true, kuerzel + text + QLatin1Char('\r') + Trimmen(klasse.Kurz) + QStringLiteral(" Gruppe ") +
                                  QString::number(g)};
            }
        }
    }
    return {};
}

bool SchonVerplant(const QString& kuerzel, const QString& ug, int16_t modus, const std::vector<KlasseSatz>& klassen)
{
    const Konflikt k = KonfliktSuchen(klassen, kuerzel, ug, modus, Planstelle{AktStunde, AktKlassenNr, AktGruppe},
                                      LehrerDoppelListe, RaumDoppelListe);
    if (k.verplant && !k.meldung.isEmpty())
        KonfliktMeldung = k.meldung;
    return k.verplant;
}

bool SchonVerplant(const QString& kuerzel, const QString& ug, int16_t modus, int16_t klassendatei)
{
    return SchonVerplant(kuerzel, ug, modus, SaetzeLesen<KlasseSatz>(klassendatei, KlasseSatz::Klassenzeilen));
}
