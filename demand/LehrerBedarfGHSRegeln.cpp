#include "demand/LehrerBedarfGHSRegeln.h"

#include "core/Laufzeitfehler.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "demand/Bedarfsregeln.h"

#include <algorithm>
#include <cmath>

using namespace Bedarfsregeln;

namespace LehrerBedarfGHSRegeln {

namespace {

const QString ortPlan = QStringLiteral("frmLehrerBedarfGHS:PlanAktualisieren");
const QString ortTeilung = QStringLiteral("frmLehrerBedarfGHS:Teilung");

QString text(float wert)
{
    return ZellenText(wert);
}

// A cell's number as the next step reads it back from its text.
float lesen(const QString& zelle)
{
    return float(ZellenZahl(zelle));
}

// Writes the number into the cell and gives what the cell now holds: every intermediate result
// passes through its text before the next step uses it.
float zeigen(QString& zelle, float wert)
{
    zelle = text(wert);
    return lesen(zelle);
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

QString oderNull(const QString& t)
{
    return t.isEmpty() ? QStringLiteral("0") : t;
}

// Groups by rounded-up division of two shown numbers, each rounded to a whole number first.
float aufrunden(const QString& anzahl, const QString& teiler)
{
    return float(AufrundenDivision(GanzzahlGerade(lesen(anzahl)), GanzzahlGerade(lesen(teiler))));
}

// How a subject column forms its groups at a level.
enum class Regel { Keine, Teilung, Klassen, Aufrunden, Foerderkurs };

struct Zaehlweise
{
    Regel regel = Regel::Keine;
    const QString* anzahl = nullptr; // the count's text (division rule, rounded-up division)
    const QString* teiler = nullptr; // the divisor's text (rounded-up division)
};

} // namespace

Blatt Berechnen(const LehrerbedarfSatz& bedarf, const Tafel& tafel, int profilZahl, const Vorher& vorher)
{
    Blatt b;
    const int faecher = std::clamp(profilZahl, 0, Fachspalten);
    std::array<float, 42> gesamt{};
    std::array<float, Stufen + 1> summen{};
    std::array<float, Fachspalten + 1> auftraege{};
    const auto fehler = [&b](const QString& ort, const Laufzeitfehler& f) {
        b.fehler.push_back({ort, f.beschreibung()});
    };
    const auto wert = [&bedarf](int art, int index) { return Wert(bedarf, art, index); };

    // ---- Class figures ----
    b.klTeilerHS = text(wert(WertParameter, ParKlassenteiler));
    b.nuTPlaetze = text(wert(WertParameter, ParNuTPlaetze));
    b.mumPlaetze = text(wert(WertParameter, ParMUMPlaetze));
    b.infoPlaetze = text(wert(WertParameter, ParInfoPlaetze));
    b.klTeilerGS = text(wert(WertParameter, ParKlassenteilerGS));

    // The numbers the class figures hold, as shown; a class count that cannot be formed keeps the
    // count shown before.
    std::array<float, Eingabespalten + 1> klassen{}, schueler{};
    std::array<QString, Eingabespalten + 1> klassenText;
    for (int c = 1; c <= Eingabespalten; ++c) {
        const bool stufe = c <= Stufen;
        const auto zelle = [&](int art) { return wert(art, c); };
        const auto zaehlen = [&](int g, float v) {
            if (stufe)
                gesamt[g] += v;
        };
        b.zuKl[c] = text(zelle(WertZusatzklassen));
        zaehlen(2, zelle(WertZusatzklassen));
        b.maennlich[c] = text(zelle(WertJungen));
        zaehlen(4, zelle(WertJungen));
        b.weiblich[c] = text(zelle(WertMaedchen));
        zaehlen(5, zelle(WertMaedchen));
        schueler[c] = zeigen(b.sZahl[c], zelle(WertJungen) + zelle(WertMaedchen));
        zaehlen(3, schueler[c]);
        const QString& teiler = c <= GrundschulStufen ? b.klTeilerGS : b.klTeilerHS;
        try {
            klassen[c] = aufrunden(b.sZahl[c], teiler);
            klassenText[c] = b.klZahl[c] = text(klassen[c]);
        } catch (const Laufzeitfehler& f) {
            fehler(ortPlan, f);
            klassenText[c] = oderNull(vorher.klZahl[c]);
            bool ok = false;
            klassen[c] = float(ZahlEingabe(klassenText[c], &ok)); // 0 when the kept text is none
        }
        zaehlen(1, klassen[c]);
        b.evRel[c] = text(zelle(WertEvReligion));
        zaehlen(6, zelle(WertEvReligion));
        b.rkRel[c] = text(zelle(WertRkReligion));
        zaehlen(7, zelle(WertRkReligion));
        const float ohneRU = zeigen(b.ohneRU[c], schueler[c] - zelle(WertEvReligion) - zelle(WertRkReligion));
        b.ohneRUFarbe[c] = farbe(ohneRU);
        zaehlen(8, ohneRU);
        if (!stufe)
            continue;
        b.nuT[c] = text(zelle(WertNuT));
        zaehlen(9, zelle(WertNuT));
        b.mum[c] = text(zelle(WertMUM));
        zaehlen(10, zelle(WertMUM));
        // "HTW": pupils outside the option "T", from level 9 on.
        const float franz = zeigen(b.franz[c], c >= 9 ? schueler[c] - zelle(WertMUM) : 0.0f);
        if (c >= 9)
            b.franzFarbe[c] = farbe(franz);
        zaehlen(11, franz);
        b.mu[c] = text(zelle(WertMu));
        zaehlen(12, zelle(WertMu));
        // "BK": pupils outside the option "Mu", level 10 only.
        const float bk = zeigen(b.bk[c], c == 10 ? schueler[c] - zelle(WertMu) : 0.0f);
        if (c == 10)
            b.bkFarbe[c] = farbe(bk);
        zaehlen(13, bk);
    }

    // Class summary: the special columns count as special classes only.
    b.sGesamt = text(gesamt[3] + schueler[SpalteFKL] + schueler[SpalteVKL] + schueler[SpalteMSP]);
    const float orgErlass = zeigen(b.orgErlass, gesamt[1]);
    const float fkl = zeigen(b.fkl, klassen[SpalteFKL] + klassen[SpalteVKL] + klassen[SpalteMSP]);
    const float zusKL = zeigen(b.zusKL, gesamt[2]);
    const float zusFKL = zeigen(b.zusFKL, wert(WertZusatzklassen, SpalteFKL) + wert(WertZusatzklassen, SpalteVKL) +
                                              wert(WertZusatzklassen, SpalteMSP));
    b.summeRegel = text(zusKL + orgErlass);
    b.summeFKL = text(zusFKL + fkl);

    // Class strength and mean of a part: regular classes of its levels only.
    const auto teil = [&](int von, int bis, const QString& teiler, QString& staerke, QString& mittelwert) {
        float k = 0, s = 0;
        for (int c = von; c <= bis; ++c) {
            k += klassen[c];
            s += schueler[c];
        }
        if (k > 0) {
            const float st = zeigen(staerke, float(RundenGerade(s / k, 1)));
            mittelwert = text(std::floor((lesen(teiler) + st) / 2.0f));
        } else {
            staerke = QStringLiteral("0");
        }
    };
    teil(1, GrundschulStufen, b.klTeilerGS, b.klStaerkeGS, b.mittelwertGS);
    teil(GrundschulStufen + 1, Stufen, b.klTeilerHS, b.klStaerkeHS, b.mittelwertHS);

    // ---- Subject hours, level by level ----
    // Every level divides by the Hauptschule divisor and mean, the primary levels included.
    const QString mittelwertHS = b.mittelwertHS.isEmpty() ? oderNull(vorher.mittelwertHS) : b.mittelwertHS;
    const Teiler teiler{b.klTeilerHS, mittelwertHS, b.nuTPlaetze, b.mumPlaetze, b.infoPlaetze};
    const auto zaehlweise = [&](int n, int L) -> Zaehlweise {
        const auto teilung = [](const QString& a) { return Zaehlweise{Regel::Teilung, &a, nullptr}; };
        const auto auf = [](const QString& a, const QString& t) { return Zaehlweise{Regel::Aufrunden, &a, &t}; };
        const Zaehlweise klassenzahl{Regel::Klassen};
        const Zaehlweise keine{};
        switch (n) {
        case 1:
            return teilung(b.evRel[L]);
        case 2:
            return teilung(b.rkRel[L]);
        case 3:
            return teilung(b.ohneRU[L]);
        case 7:
            return L <= GrundschulStufen ? klassenzahl : keine;
        case 8:
            return klassenzahl;
        case 10:
            return L > GrundschulStufen ? teilung(klassenText[L]) : keine;
        case 16:
            if (L <= 7)
                return klassenzahl;
            return L == 8 ? teilung(b.sZahl[8]) : auf(b.franz[L], b.mumPlaetze);
        case 17:
            if (L <= 7)
                return klassenzahl;
            return L == 8 ? auf(b.sZahl[8], b.nuTPlaetze) : auf(b.mum[L], b.nuTPlaetze);
        case 19:
            return L <= 9 ? teilung(klassenText[L]) : teilung(b.mu[10]);
        case 21:
            return teilung(b.maennlich[L]);
        case 22:
            return teilung(b.weiblich[L]);
        case 23:
            if (L <= GrundschulStufen)
                return keine;
            return L <= 9 ? teilung(klassenText[L]) : teilung(b.bk[10]);
        case 24:
            return L == 5 || L == 6 || L == 8 || L == 9 ? teilung(b.sZahl[L]) : keine;
        case 25:
            return L == 8 || L == 9 ? Zaehlweise{Regel::Foerderkurs, &b.nuT[L], &b.klTeilerHS} : keine;
        default: // 4 to 6, 9, 11 to 15, 18, 20
            return teilung(klassenText[L]);
        }
    };
    for (int L = 1; L <= Stufen; ++L) {
        const StundentafelSatz& satz = tafel[size_t(L)];
        for (int n = 1; n <= Fachspalten; ++n) {
            const Zaehlweise z = zaehlweise(n, L);
            if (z.regel == Regel::Keine)
                continue;
            QString& zelle = b.sp[n][L];
            float gruppen = 0;
            switch (z.regel) {
            case Regel::Teilung:
                try {
                    gruppen = Teilung(*z.anzahl, satz.Merkmal[n], teiler);
                } catch (const Laufzeitfehler& f) {
                    fehler(ortTeilung, f);
                }
                break;
            case Regel::Klassen:
                gruppen = klassen[L];
                break;
            case Regel::Aufrunden:
            case Regel::Foerderkurs:
                // A count that cannot be formed counts no group, as a failed division does.
                try {
                    gruppen = aufrunden(*z.anzahl, *z.teiler);
                } catch (const Laufzeitfehler& f) {
                    fehler(ortPlan, f);
                }
                break;
            case Regel::Keine:
                break;
            }
            gruppen = zeigen(zelle, gruppen);
            // The remedial course: four hours a group, fixed, and no assignments.
            const float wochenstunden = z.regel == Regel::Foerderkurs ? 4.0f : stunden(satz, n);
            if (z.regel != Regel::Foerderkurs && wochenstunden != 0)
                auftraege[n] += gruppen;
            const float c = zeigen(zelle, gruppen * wochenstunden);
            gesamt[13 + n] += c;
            summen[L] += c;
        }
    }

    // ---- Balance ----
    for (int r = 1; r <= Stufen; ++r)
        gesamt[39] += zeigen(b.erlasse[r], wert(WertErlasse, r));
    for (int n = 1; n <= faecher; ++n)
        gesamt[40] += gesamt[13 + n];
    for (int i = 1; i <= 13; ++i)
        b.ergaenz[i] = text(wert(WertZuweisung, i));
    b.istSoll[1] = DatumText(DatumAusWert(bedarf.Stichtag));
    for (int slot : {IstSollKV, IstSollAnrechnung, IstSollIst, IstSollLehrerStd})
        b.istSoll[slot] = text(wert(WertIstSoll, slot));
    const float lehrerStd = wert(WertIstSoll, IstSollLehrerStd);
    if (lehrerStd > 0)
        b.istSoll[IstSollIst] = text(lehrerStd - wert(WertIstSoll, IstSollAnrechnung));
    const float stdT = zeigen(b.direkt[1], gesamt[40]);
    const float besKl = zeigen(b.direkt[2], klassen[SpalteVKL] * 25);
    const float erlasse = zeigen(b.direkt[3], gesamt[39]);
    const float gtGS = zeigen(b.ganztag[1], wert(WertGanztag, 1));
    const float gtHS = zeigen(b.ganztag[2], wert(WertGanztag, 2));
    const float summe = zeigen(b.direkt[4], stdT + besKl + erlasse + gtGS + gtHS);
    float zuweisungen = 0;
    for (int i = 1; i <= 13; ++i)
        zuweisungen += wert(WertZuweisung, i);
    zuweisungen = zeigen(b.direkt[5], zuweisungen);
    for (int n = 1; n <= faecher; ++n) {
        b.korrektur[n] = text(Fachwert(bedarf, n, FachKorrektur));
        gesamt[41] += Fachwert(bedarf, n, FachKorrektur);
        const float lehrer = zeigen(b.lehrAnzahl[n], Fachwert(bedarf, n, FachLehrerzahl));
        if (lehrer > 0) {
            const float je = zeigen(b.auftraegeLehrer[n], float(RundenGerade(auftraege[n] / lehrer, 1)));
            b.auftraegeLehrerFarbe[n] = je >= 4 ? Rot : Weiss;
        } else {
            b.auftraegeLehrer[n] = QStringLiteral("0");
            b.auftraegeLehrerFarbe[n] = Weiss;
        }
    }
    // The decree column's correction has its own box under "Erl'e": it is shown back and counts
    // into "K+/-" like the subjects' corrections.
    b.korrektur[ErlassSpalte] = text(Fachwert(bedarf, ErlassSpalte, FachKorrektur));
    gesamt[41] += Fachwert(bedarf, ErlassSpalte, FachKorrektur);
    const float korrektur = zeigen(b.direkt[7], gesamt[41]);
    b.direkt[6] = text(korrektur + zuweisungen + lesen(b.istSoll[IstSollKV]) + summe);

    for (int g = 1; g <= 41; ++g)
        b.gesamt[g] = text(gesamt[g]);
    for (int l = 1; l <= Stufen; ++l)
        b.summen[l] = text(summen[l]);
    for (int n = 1; n <= Fachspalten; ++n)
        b.auftraege[n] = text(auftraege[n]);
    return b;
}

} // namespace LehrerBedarfGHSRegeln
