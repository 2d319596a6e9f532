#include "demand/LehrerBedarfRSRegeln.h"

#include "core/Laufzeitfehler.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "demand/Bedarfsregeln.h"

#include <algorithm>

using namespace Bedarfsregeln;

namespace LehrerBedarfRSRegeln {

namespace {

const Orte orte(QStringLiteral("frmLehrerBedarfRS"));

// A cell's number as the next step reads it back from its text; a text that is no number (a
// caption kept from before) counts 0.
float zurueck(const QString& text)
{
    try {
        return float(ZellenZahl(text));
    } catch (const Laufzeitfehler&) {
        return 0.0f;
    }
}

// What a subject column divides at level row r (1 to 6), and whether it has a cell there: a row
// of the pupil grid, the classes, or NWA (the pupils, with the classes' own hours).
struct Zaehlung
{
    enum Art { Keine, Teilung, Klassen, NWA } art = Keine;
    Quelle quelle = Quelle::Klassen;
};

Zaehlung zaehlung(int spalte, int r)
{
    const int stufe = r + ErsteStufe - 1;
    const auto ab = [](bool ja, Quelle q) { return ja ? Zaehlung{Zaehlung::Teilung, q} : Zaehlung{}; };
    switch (spalte) {
    case 1:
        return {Zaehlung::Teilung, Quelle::EvRel};
    case 2:
        return {Zaehlung::Teilung, Quelle::RkRel};
    case 3:
        return {Zaehlung::Teilung, Quelle::OhneRU};
    case 11:
        return stufe <= 7 ? Zaehlung{Zaehlung::NWA, Quelle::Schueler} : Zaehlung{};
    case 15:
        return stufe == 10 ? Zaehlung{Zaehlung::Teilung, Quelle::Mu} : Zaehlung{Zaehlung::Klassen};
    case 16:
        return stufe == 10 ? Zaehlung{Zaehlung::Teilung, Quelle::BK} : Zaehlung{Zaehlung::Klassen};
    case 18:
        return {Zaehlung::Teilung, Quelle::Jungen};
    case 19:
        return {Zaehlung::Teilung, Quelle::Maedchen};
    case 20:
        return ab(stufe >= 7, Quelle::NuT);
    case 21:
        return ab(stufe >= 7, Quelle::MUM);
    case 22:
        return ab(stufe >= 7, Quelle::Franz);
    case 23:
        return ab(stufe <= 6, Quelle::Schueler);
    default:
        return spalte <= Rechenspalten ? Zaehlung{Zaehlung::Klassen} : Zaehlung{};
    }
}

} // namespace

Blatt Berechnen(const LehrerbedarfSatz& bedarf, const Tafel& tafel, int profilZahl, const Vorher& vorher,
                int tafelSaetze)
{
    Blatt b;
    const int faecher = std::clamp(profilZahl, 0, Fachspalten);
    Summen<Stufenspalten> s;

    // Parameters, then pupils and classes per column.
    b.klTeiler = ZellenText(Parameterwert(bedarf, ParKlassenteiler));
    PlaetzeZeigen(bedarf, b);
    const float klassenteiler = zurueck(b.klTeiler);
    // "F" from level 7 on, without the "NuT" pupils, and "BK" at level 10; the "FKL" column has
    // both. A count that could not be worked out keeps what the sheet showed, and counts as that.
    Gitterart art{.stufenspalten = Stufenspalten,
                  .franzAb = 3,
                  .bkAb = Stufenspalten,
                  .franzOhneNuT = true,
                  .sonderspaltenVoll = true,
                  .ueberText = true,
                  .farbeVorText = true};
    art.klassenBehalten = [&vorher](int c) { return zurueck(vorher.klZahl[c]); };
    const auto gitter = Schuelergitter(bedarf, art, b, s.gesamt, b.fehler, orte.plan);

    // Class box: regular classes, "FKL" classes and the school's class strength. The additional
    // classes of the levels do not count; those of "FKL" do.
    const Klassensummen k = Klassenuebersicht(bedarf, gitter, Eingabespalten, b, s.gesamt, false);
    QString mittelwert = vorher.mittelwert;
    if (Klassenstaerke(k.schueler, s.gesamt[1] + (k.zusatzSonder + k.sonderklassen), klassenteiler, b.klStaerke,
                       b.mittelwert, true))
        mittelwert = b.mittelwert;

    // Subject hour grid, level by level.
    const Teiler teiler{b.klTeiler, mittelwert, b.nuTPlaetze, b.mumPlaetze, b.infoPlaetze};
    const StundentafelSatz leer{};
    for (int r = 1; r <= Stufenspalten; ++r) {
        const int stufe = r + ErsteStufe - 1;
        const bool gelesen = stufe + 1 <= tafelSaetze;
        if (!gelesen)
            b.fehler.push_back(
                {orte.plan, QStringLiteral("Die Stundentafel hat keinen Datensatz für Klassenstufe %1.").arg(stufe)});
        const StundentafelSatz& satz = gelesen ? tafel[size_t(stufe)] : leer;
        for (int n = 1; n <= Rechenspalten; ++n) {
            const Zaehlung z = zaehlung(n, r);
            if (z.art == Zaehlung::Keine)
                continue;
            const QString anzahl =
                z.art == Zaehlung::Klassen ? ZellenText(gitter.klassen[r]) : Quelltext(b, z.quelle, r);
            const float gruppen =
                zurueck(ZellenText(Gruppen(anzahl, satz.Merkmal[n], teiler, true, orte.teilung, b.fehler, {n, r})));
            const float wochenstunden = Tafelstunden(satz, n);
            if (z.art != Zaehlung::NWA) {
                s.gruppen(b.sp[n][r], n, r, gruppen, wochenstunden, true);
                continue;
            }
            // Two assignments a class, the class hours of the table and one and a half hours a
            // group; a level without NWA hours has neither.
            float stunden = 0;
            if (wochenstunden != 0) {
                s.auftraege[n] += 2 * gitter.klassen[r];
                stunden = float(double(gitter.klassen[r]) * double(wochenstunden) + double(gruppen) * 1.5);
            }
            s.stunden(b.sp[n][r], n, r, stunden, true);
        }
    }

    // Balance: decree and table hours, allocations, required and available hours.
    s.erlasseUndStundentafel(bedarf, b, Stufenspalten, faecher, false);
    const float zuweisungen = Zuweisungen(bedarf, b.ergaenz);
    IstSollZeigen(bedarf, b.istSoll);
    b.direkt[1] = ZellenText(s.gesamt[40]);
    b.direkt[2] = ZellenText(s.gesamt[39]);
    const float summe = s.gesamt[40] + s.gesamt[39] + Wert(bedarf, WertIstSoll, IstSollGanztag);
    b.direkt[4] = ZellenText(summe);
    b.direkt[5] = ZellenText(zuweisungen);
    // The subject teachers; the decree column's correction under "Erl'e" counts into "K+/-" too.
    const float korrektur = s.korrekturen(bedarf, faecher, b);
    b.direkt[6] = ZellenText(korrektur + zuweisungen + Wert(bedarf, WertIstSoll, IstSollKV) + summe);

    s.texte(b, Rechenspalten);
    return b;
}

} // namespace LehrerBedarfRSRegeln
