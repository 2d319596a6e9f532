#include "demand/LehrerBedarfGSRegeln.h"

#include "core/Laufzeitfehler.h"
#include "core/Stundentafel.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "demand/Bedarfsregeln.h"

#include <algorithm>
#include <cmath>

using namespace Bedarfsregeln;

namespace LehrerBedarfGSRegeln {

namespace {

const QString ortPlan = QStringLiteral("frmLehrerBedarfGS:PlanAktualisieren");
const QString ortTeilung = QStringLiteral("frmLehrerBedarfGS:Teilung");

QString text(float wert)
{
    return ZellenText(wert);
}

QColor farbe(float wert)
{
    return wert < 0 ? Rot : Normal;
}

// What count a subject column divides: its source of level L.
enum class Zaehlung { Keine, EvRel, RkRel, OhneRU, Klassen, KlassenDirekt, Jungen, Maedchen, KlassenOderSchueler };

Zaehlung zaehlung(int spalte)
{
    switch (spalte) {
    case 1:
        return Zaehlung::EvRel;
    case 2:
        return Zaehlung::RkRel;
    case 3:
        return Zaehlung::OhneRU;
    case 7:
    case 8:
    case 17:
        return Zaehlung::KlassenDirekt;
    case 10: // both belong to levels from 5 on
    case 24:
        return Zaehlung::Keine;
    case 21:
        return Zaehlung::Jungen;
    case 22:
        return Zaehlung::Maedchen;
    case 25:
        return Zaehlung::KlassenOderSchueler;
    default:
        return Zaehlung::Klassen;
    }
}

float stunden(const StundentafelSatz& satz, int zeile)
{
    const float s = satz.Stunden[zeile];
    return std::isfinite(s) ? s : 0.0f;
}

} // namespace

Blatt Berechnen(const LehrerbedarfSatz& bedarf, const Tafel& tafel, int profilZahl, const QString& mittelwertVorher)
{
    Blatt b;
    const int faecher = std::clamp(profilZahl, 0, Fachspalten);
    std::array<float, 42> gesamt{};
    std::array<float, 7> summen{};
    std::array<float, Fachspalten + 1> auftraege{};

    // Pupils and classes per input column.
    b.klTeiler = text(Wert(bedarf, WertParameter, ParKlassenteiler));
    b.nuTPlaetze = text(Wert(bedarf, WertParameter, ParNuTPlaetze));
    b.mumPlaetze = text(Wert(bedarf, WertParameter, ParMUMPlaetze));
    b.infoPlaetze = text(Wert(bedarf, WertParameter, ParInfoPlaetze));
    const float klassenteiler = Wert(bedarf, WertParameter, ParKlassenteiler);
    std::array<float, Eingabespalten + 1> klassen{}, schueler{}, ohneRU{};
    for (int c = 1; c <= Eingabespalten; ++c) {
        const bool regel = c <= Regelspalten;
        const auto zelle = [&](int art) { return Wert(bedarf, art, c); };
        const auto zaehlen = [&](int g, float wert) {
            if (regel)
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
        if (!regel)
            continue;
        b.nuT[c] = text(zelle(WertNuT));
        zaehlen(9, zelle(WertNuT));
        b.mum[c] = text(zelle(WertMUM));
        zaehlen(10, zelle(WertMUM));
        const float franz = c <= 4 ? 0.0f : schueler[c] - zelle(WertMUM);
        b.franz[c] = text(franz);
        if (c > 4)
            b.franzFarbe[c] = farbe(franz);
        zaehlen(11, franz);
        b.mu[c] = text(zelle(WertMu));
        zaehlen(12, zelle(WertMu));
        const float bk = c <= 5 ? 0.0f : schueler[c] - zelle(WertMu);
        b.bk[c] = text(bk);
        if (c > 5)
            b.bkFarbe[c] = farbe(bk);
        zaehlen(13, bk);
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
    for (int stufe = 1; stufe <= Stufen; ++stufe) {
        const StundentafelSatz& satz = tafel[stufe];
        for (int n = 1; n <= Fachspalten; ++n) {
            const Zaehlung z = zaehlung(n);
            if (z == Zaehlung::Keine)
                continue;
            const QString code = satz.Merkmal[n];
            float gruppen = 0;
            if (z == Zaehlung::KlassenDirekt) {
                gruppen = klassen[stufe];
            } else {
                QString anzahl;
                switch (z) {
                case Zaehlung::EvRel:
                    anzahl = b.evRel[stufe];
                    break;
                case Zaehlung::RkRel:
                    anzahl = b.rkRel[stufe];
                    break;
                case Zaehlung::OhneRU:
                    anzahl = b.ohneRU[stufe];
                    break;
                case Zaehlung::Jungen:
                    anzahl = b.maennlich[stufe];
                    break;
                case Zaehlung::Maedchen:
                    anzahl = b.weiblich[stufe];
                    break;
                case Zaehlung::KlassenOderSchueler:
                    anzahl = IstLeer(QString(MerkmalZeichen(code, StelleTeilung))) ? b.klZahl[stufe] : b.sZahl[stufe];
                    break;
                default:
                    anzahl = b.klZahl[stufe];
                    break;
                }
                try {
                    gruppen = Teilung(anzahl, code, teiler);
                } catch (const Laufzeitfehler& f) {
                    b.fehler.push_back({ortTeilung, f.beschreibung()});
                    gruppen = 0;
                }
            }
            const float wochenstunden = stunden(satz, n);
            if (wochenstunden != 0)
                auftraege[n] += gruppen;
            const float zelle = gruppen * wochenstunden;
            b.sp[n][stufe] = text(zelle);
            gesamt[13 + n] += zelle;
            summen[stufe] += zelle;
        }
    }

    // Allocations, required and available hours.
    for (int r = 1; r <= 6; ++r) {
        b.erlasse[r] = text(Wert(bedarf, WertErlasse, r));
        gesamt[39] += Wert(bedarf, WertErlasse, r);
    }
    for (int n = 1; n <= faecher; ++n)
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
    b.direkt[6] = text(direkt + Wert(bedarf, WertIstSoll, IstSollKV) + zuweisungen + gesamt[41]);

    for (int g = 1; g <= 41; ++g)
        b.gesamt[g] = text(gesamt[g]);
    for (int l = 1; l <= 6; ++l)
        b.summen[l] = text(summen[l]);
    for (int n = 1; n <= Fachspalten; ++n)
        b.auftraege[n] = text(auftraege[n]);
    return b;
}

} // namespace LehrerBedarfGSRegeln
