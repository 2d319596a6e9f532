#include "demand/LehrerBedarfGHSRegeln.h"

#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "demand/Bedarfsregeln.h"

#include <algorithm>

using namespace Bedarfsregeln;

namespace LehrerBedarfGHSRegeln {

namespace {

const Orte orte(QStringLiteral("frmLehrerBedarfGHS"));

// A cell's number as the next step reads it back from its text.
float lesen(const QString& zelle)
{
    return float(ZellenZahl(zelle));
}

QString oderNull(const QString& t)
{
    return t.isEmpty() ? QStringLiteral("0") : t;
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
    Summen<Stufen> s;
    const auto wert = [&bedarf](int art, int index) { return Wert(bedarf, art, index); };

    // ---- Class figures ----
    b.klTeilerHS = ZellenText(wert(WertParameter, ParKlassenteiler));
    PlaetzeZeigen(bedarf, b);
    b.klTeilerGS = ZellenText(wert(WertParameter, ParKlassenteilerGS));

    // The numbers the class figures hold, as shown; the primary levels divide by their own
    // divisor. A class count that cannot be formed keeps the count shown before.
    Gitterart art{.stufenspalten = Stufen,
                  .franzAb = 9, // "HTW": pupils outside the option "T", from level 9 on
                  .bkAb = 10,   // "BK": pupils outside the option "Mu", level 10 only
                  .grundschulspalten = GrundschulStufen,
                  .ueberText = true};
    art.klassenBehalten = [&vorher](int c) {
        bool ok = false;
        return float(ZahlEingabe(oderNull(vorher.klZahl[c]), &ok)); // 0 when the kept text is none
    };
    const auto gitter = Schuelergitter(bedarf, art, b, s.gesamt, b.fehler, orte.plan);
    std::array<QString, Eingabespalten + 1> klassenText;
    for (int c = 1; c <= Eingabespalten; ++c)
        klassenText[c] = b.klZahl[c].isEmpty() ? oderNull(vorher.klZahl[c]) : b.klZahl[c];

    // Class summary: the special columns count as special classes only.
    Klassenuebersicht(bedarf, gitter, SpalteFKL, b, s.gesamt, true);

    // Class strength and mean of a part: regular classes of its levels only.
    const auto teil = [&](int von, int bis, const QString& teiler, QString& staerke, QString& mittelwert) {
        float k = 0, schueler = 0;
        for (int c = von; c <= bis; ++c) {
            k += gitter.klassen[c];
            schueler += gitter.schueler[c];
        }
        Klassenstaerke(schueler, k, lesen(teiler), staerke, mittelwert, true);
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
                gruppen = Gruppen(*z.anzahl, satz.Merkmal[n], teiler, false, orte.teilung, b.fehler, {n, L});
                break;
            case Regel::Klassen:
                gruppen = gitter.klassen[L];
                break;
            case Regel::Aufrunden:
            case Regel::Foerderkurs:
                // A count that cannot be formed counts no group, as a failed division does.
                gruppen = Aufgerundet(lesen(*z.anzahl), lesen(*z.teiler), orte.plan, b.fehler, {n, L}).value_or(0.0f);
                break;
            case Regel::Keine:
                break;
            }
            gruppen = Darstellen(zelle, gruppen, true);
            // The remedial course: four hours a group, fixed, and no assignments.
            const bool foerderkurs = z.regel == Regel::Foerderkurs;
            s.gruppen(zelle, n, L, gruppen, foerderkurs ? 4.0f : Tafelstunden(satz, n), true, foerderkurs);
        }
    }

    // ---- Balance ----
    s.erlasseUndStundentafel(bedarf, b, Stufen, faecher, true);
    IstSollZeigen(bedarf, b.istSoll);
    b.istSoll[IstSollGanztag].clear(); // the all-day hours have their own two boxes here
    const float stdT = Darstellen(b.direkt[1], s.gesamt[40], true);
    const float besKl = Darstellen(b.direkt[2], gitter.klassen[SpalteVKL] * 25, true);
    const float erlasse = Darstellen(b.direkt[3], s.gesamt[39], true);
    const float gtGS = Darstellen(b.ganztag[1], wert(WertGanztag, 1), true);
    const float gtHS = Darstellen(b.ganztag[2], wert(WertGanztag, 2), true);
    const float summe = Darstellen(b.direkt[4], stdT + besKl + erlasse + gtGS + gtHS, true);
    const float zuweisungen = Darstellen(b.direkt[5], Zuweisungen(bedarf, b.ergaenz), true);
    // The decree column's correction has its own box under "Erl'e": it is shown back and counts
    // into "K+/-" like the subjects' corrections.
    const float korrektur = s.korrekturen(bedarf, faecher, b, true);
    b.direkt[6] = ZellenText(korrektur + zuweisungen + lesen(b.istSoll[IstSollKV]) + summe);

    s.texte(b, Fachspalten);
    return b;
}

} // namespace LehrerBedarfGHSRegeln
