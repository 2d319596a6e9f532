#include "core/Konfliktpruefung.h"

#include "core/Satzdatei.h"
#include "core/Textroutinen.h"

#include <algorithm>
#include <array>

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

namespace {

// The scan over classes 1 to `anzahl`; `klasse(k)` gives the name and the slot being scanned of
// class k, which is all the test needs of a class record.
template <class Klasse>
Konflikt suchen(int anzahl, Klasse klasse, const QString& kuerzel, const QString& ug, int16_t modus,
                const Planstelle& stelle, const DoppelListe& lehrerDoppel, const DoppelListe& raumDoppel)
{
    for (int k = 1; k <= anzahl; ++k) {
        const auto [kurz, stunde] = klasse(k);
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
                return {true, kuerzel + text + QLatin1Char('\r') + Trimmen(kurz) + QStringLiteral(" Gruppe ") +
                                  QString::number(g)};
            }
        }
    }
    return {};
}

struct KlassenStunde
{
    const QString& kurz;
    const StundeSatz& stunde;
};

} // namespace

Konflikt KonfliktSuchen(const std::vector<KlasseSatz>& klassen, const QString& kuerzel, const QString& ug,
                        int16_t modus, const Planstelle& stelle, const DoppelListe& lehrerDoppel,
                        const DoppelListe& raumDoppel)
{
    const int anzahl = std::min<int>(KlasseSatz::Klassenzeilen, int(klassen.size()));
    const auto klasse = [&](int k) {
        const KlasseSatz& satz = klassen[size_t(k - 1)];
        return KlassenStunde{satz.Kurz, satz.Stunde[stelle.stunde]};
    };
    return suchen(anzahl, klasse, kuerzel, ug, modus, stelle, lehrerDoppel, raumDoppel);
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
    // Only the name and the one slot of each class are decoded, from one read into memory this
    // routine keeps: the same cost whatever the heap did before.
    const Satzdatei& datei = Datei(klassendatei);
    const Planstelle stelle{AktStunde, AktKlassenNr, AktGruppe};
    if (stelle.stunde < 1 || stelle.stunde > 55)
        indexFehler();
    thread_local QByteArray bytes;
    datei.bereichLesen(1, KlasseSatz::Klassenzeilen, bytes);
    const auto teil = [&](int k, int versatz, int laenge) {
        const qsizetype pos = qsizetype(k - 1) * KlasseSatz::Laenge + versatz;
        return std::pair{bytes.constData() + std::min(pos, bytes.size()),
                         int(std::clamp<qsizetype>(bytes.size() - pos, 0, laenge))};
    };
    std::array<QString, KlasseSatz::Klassenzeilen> namen;
    std::array<StundeSatz, KlasseSatz::Klassenzeilen> stunden;
    for (int k = 1; k <= KlasseSatz::Klassenzeilen; ++k) {
        const auto [kurz, kurzDa] = teil(k, KlasseSatz::KurzVersatz, KlasseSatz::KurzFeld::Laenge);
        namen[size_t(k - 1)] = Satzcodec::ausDaten<KlasseSatz::KurzFeld>(kurz, kurzDa).Kurz;
        const auto [stunde, stundeDa] = teil(k, KlasseSatz::StundeVersatz(stelle.stunde), StundeSatz::Laenge);
        stunden[size_t(k - 1)] = Satzcodec::ausDaten<StundeSatz>(stunde, stundeDa);
    }
    const auto klasse = [&](int k) { return KlassenStunde{namen[size_t(k - 1)], stunden[size_t(k - 1)]}; };
    const Konflikt konflikt =
        suchen(KlasseSatz::Klassenzeilen, klasse, kuerzel, ug, modus, stelle, LehrerDoppelListe, RaumDoppelListe);
    if (konflikt.verplant && !konflikt.meldung.isEmpty())
        KonfliktMeldung = konflikt.meldung;
    return konflikt.verplant;
}
