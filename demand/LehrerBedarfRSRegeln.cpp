#include "demand/LehrerBedarfRSRegeln.h"

#include "core/Laufzeitfehler.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "demand/Bedarfsregeln.h"

#include <algorithm>
#include <cmath>

using namespace Bedarfsregeln;

namespace LehrerBedarfRSRegeln {

namespace {

const QString ortPlan = QStringLiteral("frmLehrerBedarfRS:PlanAktualisieren");
const QString ortTeilung = QStringLiteral("frmLehrerBedarfRS:Teilung");

QString text(float wert)
{
    return ZellenText(wert);
}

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

QColor farbe(float wert)
{
    return wert < 0 ? Rot : Normal;
}

float stunden(const StundentafelSatz& satz, int zeile)
{
    const float s = satz.Stunden[zeile];
    return std::isfinite(s) ? s : 0.0f;
}

// What a subject column divides at level row r (1 to 6), and whether it has a cell there.
enum class Zaehlung { Keine, EvRel, RkRel, OhneRU, Klassen, NWA, Mu, BK, Jungen, Maedchen, NuT, MUM, Franz, Schueler };

Zaehlung zaehlung(int spalte, int r)
{
    const int stufe = r + ErsteStufe - 1;
    switch (spalte) {
    case 1:
        return Zaehlung::EvRel;
    case 2:
        return Zaehlung::RkRel;
    case 3:
        return Zaehlung::OhneRU;
    case 11:
        return stufe <= 7 ? Zaehlung::NWA : Zaehlung::Keine;
    case 15:
        return stufe == 10 ? Zaehlung::Mu : Zaehlung::Klassen;
    case 16:
        return stufe == 10 ? Zaehlung::BK : Zaehlung::Klassen;
    case 18:
        return Zaehlung::Jungen;
    case 19:
        return Zaehlung::Maedchen;
    case 20:
        return stufe >= 7 ? Zaehlung::NuT : Zaehlung::Keine;
    case 21:
        return stufe >= 7 ? Zaehlung::MUM : Zaehlung::Keine;
    case 22:
        return stufe >= 7 ? Zaehlung::Franz : Zaehlung::Keine;
    case 23:
        return stufe <= 6 ? Zaehlung::Schueler : Zaehlung::Keine;
    default:
        return spalte <= Rechenspalten ? Zaehlung::Klassen : Zaehlung::Keine;
    }
}

} // namespace

Blatt Berechnen(const LehrerbedarfSatz& bedarf, const Tafel& tafel, int profilZahl, const Vorher& vorher,
                int tafelSaetze)
{
    Blatt b;
    const int faecher = std::clamp(profilZahl, 0, Fachspalten);
    std::array<float, 42> gesamt{};
    std::array<float, Stufenspalten + 1> summen{};
    std::array<float, Fachspalten + 1> auftraege{};

    // Parameters, then pupils and classes per column.
    b.klTeiler = text(Wert(bedarf, WertParameter, ParKlassenteiler));
    b.nuTPlaetze = text(Wert(bedarf, WertParameter, ParNuTPlaetze));
    b.mumPlaetze = text(Wert(bedarf, WertParameter, ParMUMPlaetze));
    b.infoPlaetze = text(Wert(bedarf, WertParameter, ParInfoPlaetze));
    const float klassenteiler = zurueck(b.klTeiler);
    std::array<float, Eingabespalten + 1> klassen{}, schueler{};
    for (int c = 1; c <= Eingabespalten; ++c) {
        const bool stufe = c <= Stufenspalten;
        const auto zelle = [&](int art) { return Wert(bedarf, art, c); };
        const auto zaehlen = [&](int g, float wert) {
            if (stufe)
                gesamt[g] += wert;
        };
        b.zuKl[c] = text(zelle(WertZusatzklassen));
        zaehlen(2, zelle(WertZusatzklassen));
        b.maennlich[c] = text(zelle(WertJungen));
        zaehlen(4, zelle(WertJungen));
        b.weiblich[c] = text(zelle(WertMaedchen));
        zaehlen(5, zelle(WertMaedchen));
        b.sZahl[c] = text(zelle(WertJungen) + zelle(WertMaedchen));
        schueler[c] = zurueck(b.sZahl[c]);
        zaehlen(3, schueler[c]);
        try {
            b.klZahl[c] = text(AufrundenDivision(GanzzahlGerade(schueler[c]), GanzzahlGerade(klassenteiler)));
        } catch (const Laufzeitfehler& f) {
            b.fehler.push_back({ortPlan, f.beschreibung()});
        }
        // A count that could not be worked out keeps what the sheet showed, and counts as that.
        klassen[c] = zurueck(b.klZahl[c].isEmpty() ? vorher.klZahl[c] : b.klZahl[c]);
        zaehlen(1, klassen[c]);
        b.evRel[c] = text(zelle(WertEvReligion));
        zaehlen(6, zelle(WertEvReligion));
        b.rkRel[c] = text(zelle(WertRkReligion));
        zaehlen(7, zelle(WertRkReligion));
        const float ohneRU = schueler[c] - zelle(WertEvReligion) - zelle(WertRkReligion);
        b.ohneRU[c] = text(ohneRU);
        b.ohneRUFarbe[c] = farbe(ohneRU);
        zaehlen(8, zurueck(b.ohneRU[c]));
        b.nuT[c] = text(zelle(WertNuT));
        zaehlen(9, zelle(WertNuT));
        b.mum[c] = text(zelle(WertMUM));
        zaehlen(10, zelle(WertMUM));
        // "F" from level 7 on and "BK" at level 10; the "FKL" column has both.
        const bool mitFranz = c >= 3;
        const float franz = mitFranz ? schueler[c] - (zelle(WertNuT) + zelle(WertMUM)) : 0.0f;
        b.franz[c] = text(franz);
        if (mitFranz)
            b.franzFarbe[c] = farbe(franz);
        zaehlen(11, zurueck(b.franz[c]));
        b.mu[c] = text(zelle(WertMu));
        zaehlen(12, zelle(WertMu));
        const bool mitBK = c >= Stufenspalten;
        const float bk = mitBK ? schueler[c] - zelle(WertMu) : 0.0f;
        b.bk[c] = text(bk);
        if (mitBK)
            b.bkFarbe[c] = farbe(bk);
        zaehlen(13, zurueck(b.bk[c]));
    }

    // Class box: regular classes, "FKL" classes and the school's class strength.
    const float fkl = klassen[7];
    const float zusFkl = Wert(bedarf, WertZusatzklassen, 7);
    const float sGesamt = schueler[7] + gesamt[3];
    b.sGesamt = text(sGesamt);
    b.orgErlass = text(gesamt[1]);
    b.fkl = text(fkl);
    b.zusKL = text(gesamt[2]);
    b.zusFKL = text(zusFkl);
    b.summeRegel = text(gesamt[2] + gesamt[1]);
    b.summeFKL = text(zusFkl + fkl);
    // The additional classes of the levels do not count; those of "FKL" do.
    const float klassenZahl = gesamt[1] + (zusFkl + fkl);
    QString mittelwert = vorher.mittelwert;
    if (klassenZahl > 0) {
        const float staerke = float(RundenGerade(sGesamt / klassenZahl, 1));
        b.klStaerke = text(staerke);
        b.mittelwert = mittelwert = text(std::floor((klassenteiler + zurueck(b.klStaerke)) / 2.0f));
    } else {
        b.klStaerke = QStringLiteral("0");
    }

    // Subject hour grid, level by level.
    const Teiler teiler{b.klTeiler, mittelwert, b.nuTPlaetze, b.mumPlaetze, b.infoPlaetze};
    const StundentafelSatz leer{};
    for (int r = 1; r <= Stufenspalten; ++r) {
        const int stufe = r + ErsteStufe - 1;
        const bool gelesen = stufe + 1 <= tafelSaetze;
        if (!gelesen)
            b.fehler.push_back(
                {ortPlan, QStringLiteral("Die Stundentafel hat keinen Datensatz für Klassenstufe %1.").arg(stufe)});
        const StundentafelSatz& satz = gelesen ? tafel[size_t(stufe)] : leer;
        for (int n = 1; n <= Rechenspalten; ++n) {
            const Zaehlung z = zaehlung(n, r);
            if (z == Zaehlung::Keine)
                continue;
            QString anzahl;
            switch (z) {
            case Zaehlung::EvRel:
                anzahl = b.evRel[r];
                break;
            case Zaehlung::RkRel:
                anzahl = b.rkRel[r];
                break;
            case Zaehlung::OhneRU:
                anzahl = b.ohneRU[r];
                break;
            case Zaehlung::NWA:
            case Zaehlung::Schueler:
                anzahl = b.sZahl[r];
                break;
            case Zaehlung::Mu:
                anzahl = b.mu[r];
                break;
            case Zaehlung::BK:
                anzahl = b.bk[r];
                break;
            case Zaehlung::Jungen:
                anzahl = b.maennlich[r];
                break;
            case Zaehlung::Maedchen:
                anzahl = b.weiblich[r];
                break;
            case Zaehlung::NuT:
                anzahl = b.nuT[r];
                break;
            case Zaehlung::MUM:
                anzahl = b.mum[r];
                break;
            case Zaehlung::Franz:
                anzahl = b.franz[r];
                break;
            default:
                anzahl = text(klassen[r]);
                break;
            }
            float gruppen = 0;
            try {
                gruppen = Teilung(anzahl, satz.Merkmal[n], teiler, true);
            } catch (const Laufzeitfehler& f) {
                b.fehler.push_back({ortTeilung, f.beschreibung()});
            }
            gruppen = zurueck(text(gruppen));
            const float wochenstunden = stunden(satz, n);
            float zelle = 0;
            if (z == Zaehlung::NWA) {
                // Two assignments a class, the class hours of the table and one and a half hours
                // a group; a level without NWA hours has neither.
                if (wochenstunden != 0) {
                    auftraege[n] += 2 * klassen[r];
                    zelle = float(double(klassen[r]) * double(wochenstunden) + double(gruppen) * 1.5);
                }
            } else {
                if (wochenstunden != 0)
                    auftraege[n] += gruppen;
                zelle = gruppen * wochenstunden;
            }
            b.sp[n][r] = text(zelle);
            zelle = zurueck(b.sp[n][r]);
            gesamt[13 + n] += zelle;
            summen[r] += zelle;
        }
    }

    // Balance: decree and table hours, allocations, required and available hours.
    for (int r = 1; r <= Stufenspalten; ++r) {
        b.erlasse[r] = text(Wert(bedarf, WertErlasse, r));
        gesamt[39] += Wert(bedarf, WertErlasse, r);
    }
    for (int n = 1; n <= faecher; ++n)
        gesamt[40] += gesamt[13 + n];
    const float zuweisungen = Zuweisungen(bedarf, b.ergaenz);
    IstSollZeigen(bedarf, b.istSoll);
    b.direkt[1] = text(gesamt[40]);
    b.direkt[2] = text(gesamt[39]);
    const float summe = gesamt[40] + gesamt[39] + Wert(bedarf, WertIstSoll, IstSollGanztag);
    b.direkt[4] = text(summe);
    b.direkt[5] = text(zuweisungen);
    // The subject teachers; the decree column's correction under "Erl'e" counts into "K+/-" too.
    gesamt[41] += Fachlehrerzeilen(bedarf, auftraege, faecher, b.korrektur, b.lehrAnzahl, b.auftraegeLehrer,
                                   b.auftraegeLehrerFarbe);
    b.direkt[7] = text(gesamt[41]);
    b.direkt[6] = text(gesamt[41] + zuweisungen + Wert(bedarf, WertIstSoll, IstSollKV) + summe);

    for (int g = 1; g <= 41; ++g)
        b.gesamt[g] = text(gesamt[g]);
    for (int r = 1; r <= Stufenspalten; ++r)
        b.summen[r] = text(summen[r]);
    for (int n = 1; n <= Rechenspalten; ++n)
        b.auftraege[n] = text(auftraege[n]);
    return b;
}

} // namespace LehrerBedarfRSRegeln
