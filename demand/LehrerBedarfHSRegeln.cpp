#include "demand/LehrerBedarfHSRegeln.h"

#include "core/Laufzeitfehler.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "demand/Bedarfsregeln.h"

#include <algorithm>
#include <cmath>

using namespace Bedarfsregeln;

namespace LehrerBedarfHSRegeln {

namespace {

const QString ortPlan = QStringLiteral("frmLehrerBedarfHS:PlanAktualisieren");
const QString ortTeilung = QStringLiteral("frmLehrerBedarfHS:Teilung");

QString text(float wert)
{
    return ZellenText(wert);
}

QColor farbe(float wert)
{
    return wert < 0 ? Rot : Normal;
}

float stunden(const StundentafelSatz& satz, int zeile)
{
    const float s = satz.Stunden[zeile];
    return std::isfinite(s) ? s : 0.0f;
}

// How a subject column counts its groups at a level.
enum class Art {
    Keine,     // the column does not run at this level
    Teilung,   // the source text divided by the row's letter
    Direkt,    // the classes themselves, the letter not looked at
    Aufrunden, // a count divided by a number of places or the class divisor, rounded up
};

enum class Quelle { Klassen, Schueler, EvRel, RkRel, OhneRU, Jungen, Maedchen, Franz, MUM, Mu, BK, NuT };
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
    std::array<float, 42> gesamt{};
    std::array<float, Stufen + 1> summen{};
    std::array<float, Fachspalten + 1> auftraege{};

    // Pupils and classes per input column.
    b.klTeiler = text(Wert(bedarf, WertParameter, ParKlassenteiler));
    b.nuTPlaetze = text(Wert(bedarf, WertParameter, ParNuTPlaetze));
    b.mumPlaetze = text(Wert(bedarf, WertParameter, ParMUMPlaetze));
    b.infoPlaetze = text(Wert(bedarf, WertParameter, ParInfoPlaetze));
    const float klassenteiler = Wert(bedarf, WertParameter, ParKlassenteiler);
    std::array<float, Eingabespalten + 1> klassen{}, schueler{}, ohneRU{}, franz{}, bk{};
    for (int c = 1; c <= Eingabespalten; ++c) {
        const bool regelspalte = c <= Regelspalten;
        const auto zelle = [&](int art) { return Wert(bedarf, art, c); };
        const auto zaehlen = [&](int g, float wert) {
            if (regelspalte)
                gesamt[g] += wert;
        };
        b.zuKl[c] = text(zelle(WertZusatzklassen));
        zaehlen(2, zelle(WertZusatzklassen));
        b.maennlich[c] = text(zelle(WertJungen));
        zaehlen(4, zelle(WertJungen));
        b.weiblich[c] = text(zelle(WertMaedchen));
        zaehlen(5, zelle(WertMaedchen));
        schueler[c] = zelle(WertJungen) + zelle(WertMaedchen);
        b.sZahl[c] = text(schueler[c]);
        zaehlen(3, schueler[c]);
        try {
            klassen[c] = AufrundenDivision(GanzzahlGerade(schueler[c]), GanzzahlGerade(klassenteiler));
            b.klZahl[c] = text(klassen[c]);
        } catch (const Laufzeitfehler& f) {
            // The cell keeps its text; the class count of the column counts 0.
            b.fehler.push_back({ortPlan, f.beschreibung()});
        }
        zaehlen(1, klassen[c]);
        b.evRel[c] = text(zelle(WertEvReligion));
        zaehlen(6, zelle(WertEvReligion));
        b.rkRel[c] = text(zelle(WertRkReligion));
        zaehlen(7, zelle(WertRkReligion));
        ohneRU[c] = schueler[c] - zelle(WertEvReligion) - zelle(WertRkReligion);
        b.ohneRU[c] = text(ohneRU[c]);
        b.ohneRUFarbe[c] = farbe(ohneRU[c]);
        zaehlen(8, ohneRU[c]);
        if (!regelspalte)
            continue;
        b.nuT[c] = text(zelle(WertNuT));
        zaehlen(9, zelle(WertNuT));
        b.mum[c] = text(zelle(WertMUM));
        zaehlen(10, zelle(WertMUM));
        franz[c] = c <= 4 ? 0.0f : schueler[c] - zelle(WertMUM);
        b.franz[c] = text(franz[c]);
        if (c > 4)
            b.franzFarbe[c] = farbe(franz[c]);
        zaehlen(11, franz[c]);
        b.mu[c] = text(zelle(WertMu));
        zaehlen(12, zelle(WertMu));
        bk[c] = c <= 5 ? 0.0f : schueler[c] - zelle(WertMu);
        b.bk[c] = text(bk[c]);
        if (c > 5)
            b.bkFarbe[c] = farbe(bk[c]);
        zaehlen(13, bk[c]);
    }

    // Class summary.
    const float fkl = klassen[7] + klassen[8] + klassen[9];
    const float zusFkl =
        Wert(bedarf, WertZusatzklassen, 7) + Wert(bedarf, WertZusatzklassen, 8) + Wert(bedarf, WertZusatzklassen, 9);
    b.sGesamt = text(gesamt[3] + schueler[7] + schueler[8] + schueler[9]);
    b.orgErlass = text(gesamt[1]);
    b.fkl = text(fkl);
    b.zusKL = text(gesamt[2]);
    b.zusFKL = text(zusFkl);
    b.summeRegel = text(gesamt[2] + gesamt[1]);
    b.summeFKL = text(zusFkl + fkl);
    QString mittelwert = mittelwertVorher;
    if (gesamt[1] > 0) {
        const float staerke = float(RundenGerade(gesamt[3] / gesamt[1], 1));
        b.klStaerke = text(staerke);
        b.mittelwert = mittelwert = text(std::floor((klassenteiler + staerke) / 2.0f));
    } else {
        b.klStaerke = QStringLiteral("0");
    }

    // Subject hour grid, level by level.
    const Teiler teiler{b.klTeiler, mittelwert, b.nuTPlaetze, b.mumPlaetze, b.infoPlaetze};
    for (int r = 1; r <= Stufen; ++r) {
        const int stufe = r + ErsteStufe - 1;
        const StundentafelSatz& satz = tafel[stufe];
        const auto quelltext = [&](Quelle q) -> const QString& {
            switch (q) {
            case Quelle::Schueler:
                return b.sZahl[r];
            case Quelle::EvRel:
                return b.evRel[r];
            case Quelle::RkRel:
                return b.rkRel[r];
            case Quelle::OhneRU:
                return b.ohneRU[r];
            case Quelle::Jungen:
                return b.maennlich[r];
            case Quelle::Maedchen:
                return b.weiblich[r];
            case Quelle::Mu:
                return b.mu[r];
            case Quelle::BK:
                return b.bk[r];
            default:
                return b.klZahl[r];
            }
        };
        const auto quellwert = [&](Quelle q) {
            switch (q) {
            case Quelle::Schueler:
                return schueler[r];
            case Quelle::Franz:
                return franz[r];
            case Quelle::MUM:
                return Wert(bedarf, WertMUM, r);
            case Quelle::NuT:
                return Wert(bedarf, WertNuT, r);
            default:
                return klassen[r];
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
                try {
                    gruppen = Teilung(quelltext(rg.quelle), satz.Merkmal[n], teiler);
                } catch (const Laufzeitfehler& f) {
                    b.fehler.push_back({ortTeilung, f.beschreibung()});
                    gruppen = 0;
                }
                break;
            case Art::Aufrunden:
                try {
                    gruppen =
                        AufrundenDivision(GanzzahlGerade(quellwert(rg.quelle)), GanzzahlGerade(divisor(rg.durch)));
                } catch (const Laufzeitfehler& f) {
                    // A count or divisor beyond 16 bits: reported, the column counts no group.
                    b.fehler.push_back({ortPlan, f.beschreibung()});
                    gruppen = 0;
                }
                break;
            }
            float zelle = 0;
            if (n == Fachspalten) {
                // "ZusU": four hours a group whatever the table holds, and no assignments.
                zelle = gruppen * 4;
            } else {
                const float wochenstunden = stunden(satz, n);
                if (wochenstunden != 0)
                    auftraege[n] += gruppen;
                zelle = gruppen * wochenstunden;
            }
            b.sp[n][r] = text(zelle);
            gesamt[13 + n] += zelle;
            summen[r] += zelle;
        }
    }

    // Decree hours, the hours of the table, allocations, required and available hours.
    for (int r = 1; r <= Stufen; ++r) {
        b.erlasse[r] = text(Wert(bedarf, WertErlasse, r));
        gesamt[39] += Wert(bedarf, WertErlasse, r);
    }
    for (int n = 1; n <= Fachspalten; ++n)
        gesamt[40] += gesamt[13 + n];
    const float zuweisungen = Zuweisungen(bedarf, b.ergaenz);
    IstSollZeigen(bedarf, b.istSoll);
    const float direkt = gesamt[40] + klassen[8] * 25 + Wert(bedarf, WertIstSoll, IstSollGanztag);
    b.direkt[1] = text(gesamt[40]);
    b.direkt[2] = text(klassen[8] * 25);
    b.direkt[3] = text(gesamt[39]);
    b.direkt[4] = text(direkt);
    b.direkt[5] = text(zuweisungen);
    // The subject teachers; the decree column's correction under "Erl'e" counts into "K+/-" too.
    gesamt[41] += Fachlehrerzeilen(bedarf, auftraege, faecher, b.korrektur, b.lehrAnzahl, b.auftraegeLehrer,
                                   b.auftraegeLehrerFarbe);
    b.direkt[7] = text(gesamt[41]);
    b.direkt[6] = text(gesamt[41] + zuweisungen + Wert(bedarf, WertIstSoll, IstSollKV) + direkt);

    for (int g = 1; g <= 41; ++g)
        b.gesamt[g] = text(gesamt[g]);
    for (int r = 1; r <= Stufen; ++r)
        b.summen[r] = text(summen[r]);
    for (int n = 1; n < Fachspalten; ++n)
        b.auftraege[n] = text(auftraege[n]);
    return b;
}

} // namespace LehrerBedarfHSRegeln
