/*
 * Builds a teacher's week out of the class and AG records, writes edited lines back into the two
 * AG records, and computes the hours and texts of the assignment summary. WocheBilden scans the
 * records and einordnen merges what it finds into at most three lines per slot, one per rhythm
 * mark; Stunden then counts those lines. On the way back, teacher and old mark identify an entry
 * within its slot, and AGAnwenden takes over all changes or none. The functions keep no state
 * between calls that a caller could alter.
 */
#include "timetable/Lehrerplanregeln.h"

#include "core/Textroutinen.h"
#include "core/Zahlen.h"

#include <algorithm>
#include <map>

namespace Lehrerplanregeln {

bool Zeile::bearbeitbar() const
{
    // A line with even one entry from a class record is locked, because changes are stored only in
    // the AG records. Of the rest, only AG subjects and extra subjects are open to editing.
    return !leer() && !ausKlasse && (IstAG(Fach) == 1 || zusatzfach);
}

namespace {

bool gleicheMarke(const QString& a, const QString& b)
{
    // Trimmed on both sides, so a stored mark with padding equals a typed one, and two blank marks
    // count as the same mark.
    return Trimmen(a) == Trimmen(b);
}

// One entry of the teacher, found in record `nr` of the scan.
void einordnen(Periode& p, const KlasseSatz& k, int nr, const StundeSatz& stunde, int g, const Fachabfrage& fach)
{
    // Records beyond the class rows are the AG records; their entries carry no class name.
    const bool ag = nr > KlasseSatz::Klassenzeilen;
    float faktor = 0;
    const bool zusatz = fach(stunde.Fach[g], faktor);
    const bool ohneKlasse = ag || zusatz;
    const QString name = Trimmen(k.Kurz);
    const int stufe = int(ZahlLesen(k.KlStufe));

    // Entries with the same mark in one slot are one lesson held for several classes, so they
    // share a line. Subject, room and factor come from the first entry; later ones add only their
    // class, and the hours are counted once.
    Zeile* ziel = nullptr;
    for (Zeile& z : p)
        if (!z.leer() && gleicheMarke(z.UG, stunde.UG[g])) {
            ziel = &z;
            break;
        }
    if (!ziel) {
        const auto frei = std::find_if(p.begin(), p.end(), [](const Zeile& z) { return z.leer(); });
        if (frei != p.end()) {
            Zeile& z = *frei;
            z.Fach = Trimmen(stunde.Fach[g]);
            z.Raum = Trimmen(stunde.Raum[g]);
            z.UG = Planregeln::Auffuellen(stunde.UG[g]);
            z.faktor = faktor;
            z.zusatzfach = zusatz;
            z.ausKlasse = !ag;
            if (!ohneKlasse) {
                z.Klasse = name;
                z.stufe = stufe;
            }
            return;
        }
        // A fourth distinct mark in one period: shown with line 3.
        ziel = &p[2];
    }
    // One class entry is enough to lock the line for good, so this must run before the return for
    // entries without a class.
    ziel->ausKlasse = ziel->ausKlasse || !ag;
    if (ohneKlasse)
        return;
    // Within the same level only the last character of the name is added, otherwise the whole
    // name: 5a, 5b and 6a at levels 5, 5 and 6 give "5a", "5ab", "5ab6a".
    if (ziel->stufe == stufe && !name.isEmpty()) {
        ziel->Klasse += name.right(1);
    } else {
        ziel->Klasse += name;
        ziel->stufe = stufe;
    }
}

} // namespace

Woche WocheBilden(const std::vector<KlasseSatz>& klassen, int anzahlKlassen, const QString& lehrer,
                  const Fachabfrage& fach)
{
    Woche woche{};
    const QString kurz = Trimmen(lehrer);
    // Without this return a blank abbreviation would match every entry that has a subject but no
    // teacher.
    if (kurz.isEmpty())
        return woche;
    std::vector<int> reihenfolge;
    for (int nr = 1; nr <= std::clamp(anzahlKlassen, 0, int(KlasseSatz::Klassenzeilen)); ++nr)
        reihenfolge.push_back(nr);
    // The AG records come last and regardless of anzahlKlassen, so where a class and an AG entry
    // share a mark, the class entry sets the line's subject and room.
    reihenfolge.push_back(AGSatz1);
    reihenfolge.push_back(AGSatz2);
    for (int s = 1; s <= 55; ++s)
        for (const int nr : reihenfolge) {
            if (nr > int(klassen.size()))
                continue;
            const KlasseSatz& k = klassen[size_t(nr - 1)];
            const StundeSatz& stunde = k.Stunde[s];
            for (int g = 1; g <= 6; ++g)
                if (!IstLeer(stunde.Fach[g]) && Trimmen(stunde.Lehrer[g]) == kurz)
                    einordnen(woche[size_t(s)], k, nr, stunde, g, fach);
        }
    return woche;
}

int BelegteZeilen(const Periode& p)
{
    return int(std::count_if(p.begin(), p.end(), [](const Zeile& z) { return !z.leer(); }));
}

float Stunden(const Woche& w)
{
    float summe = 0;
    for (int s = 1; s <= 55; ++s) {
        const Periode& p = w[size_t(s)];
        const int n = BelegteZeilen(p);
        for (const Zeile& z : p) {
            if (z.leer())
                continue;
            summe += z.faktor;
            // A line counts half when it has a mark or shares the slot with another line. With
            // factor 1, a lone unmarked line gives 1, a lone "u" 0.5, and "u" beside "g" 0.5 + 0.5
            // = 1.
            if (n > 1 || !IstLeer(z.UG))
                summe -= z.faktor / 2;
        }
    }
    return summe;
}

// ---- Storing -------------------------------------------------------------------------------

bool Linie::leer() const
{
    // The subject alone decides: a line with only a room or a mark is empty, and AGAnwenden treats
    // it as cleared.
    return IstLeer(Fach);
}

bool Linie::operator==(const Linie& o) const
{
    return Trimmen(Fach) == Trimmen(o.Fach) && Trimmen(Raum) == Trimmen(o.Raum) && gleicheMarke(UG, o.UG);
}

namespace {

struct Platz
{
    // Index into the pair of AG records; -1 means no place was found.
    int satz = -1; // 0 record 47, 1 record 48
    int gruppe = 0;
    bool operator==(const Platz&) const = default;
};

bool istEintragVon(const StundeSatz& st, int g, const QString& lehrer, const QString& ug)
{
    // Subject and room are left out of the comparison, since they may be what the user changed.
    // Callers must pass the old mark, not the new one.
    return !IstLeer(st.Fach[g]) && Trimmen(st.Lehrer[g]) == Trimmen(lehrer) && gleicheMarke(st.UG[g], ug);
}

} // namespace

bool AGLoeschen(KlasseSatz& ag1, KlasseSatz& ag2, int s, const QString& lehrer, const QString& ug)
{
    // Removes the first match only, looking through record 47 before 48. The slot is not checked
    // here; AGAnwenden passes only 1 to 55.
    for (KlasseSatz* k : {&ag1, &ag2}) {
        StundeSatz& st = k->Stunde[s];
        for (int g = 1; g <= 6; ++g)
            if (istEintragVon(st, g, lehrer, ug)) {
                Planregeln::GruppeLoeschen(st, g);
                return true;
            }
    }
    return false;
}

Speicherergebnis AGAnwenden(KlasseSatz& ag1, KlasseSatz& ag2, const QString& lehrer,
                            const std::vector<Aenderung>& aenderungen)
{
    // All work is done on these copies, so a failure in a later slot leaves the caller's records
    // untouched, including slots already worked through.
    KlasseSatz neu1 = ag1;
    KlasseSatz neu2 = ag2;
    KlasseSatz* saetze[2] = {&neu1, &neu2};
    const QString kurz = Planregeln::Auffuellen(lehrer);
    std::map<int, std::vector<const Aenderung*>> jeStunde;
    // Unchanged lines are dropped here, so they neither search for a place nor use up a free
    // group.
    for (const Aenderung& a : aenderungen)
        if (!(a.alt == a.neu) && a.stunde >= 1 && a.stunde <= 55)
            jeStunde[a.stunde].push_back(&a);

    for (const auto& eintrag : jeStunde) {
        const int s = eintrag.first;
        const auto& liste = eintrag.second;
        // Cleared lines first: each removes only the entry of its own mark.
        for (const Aenderung* a : liste)
            if (a->neu.leer() && !a->alt.leer())
                AGLoeschen(neu1, neu2, s, lehrer, a->alt.UG);

        // Changed lines overwrite their old entry, found by its old mark before any is written.
        std::vector<std::pair<const Aenderung*, Platz>> ziele;
        std::vector<Platz> vergeben;
        // Places are collected for the whole slot before anything is written. If two lines swap
        // "u" and "g", writing the first at once would leave two "g" entries, and the second line
        // could find and overwrite the one just written.
        for (const Aenderung* a : liste) {
            if (a->neu.leer())
                continue;
            Platz platz;
            // A line that was empty before skips the search and keeps satz -1. A changed line
            // whose old entry is no longer there ends up the same way and is stored as a new one.
            for (int r = 0; r < 2 && platz.satz < 0 && !a->alt.leer(); ++r)
                for (int g = 1; g <= 6; ++g) {
                    const Platz p{r, g};
                    if (istEintragVon(saetze[r]->Stunde[s], g, lehrer, a->alt.UG) &&
                        std::find(vergeben.begin(), vergeben.end(), p) == vergeben.end()) {
                        platz = p;
                        break;
                    }
                }
            // Reserves the place, so that two lines with the same old mark get two different
            // entries.
            if (platz.satz >= 0)
                vergeben.push_back(platz);
            ziele.emplace_back(a, platz);
        }
        const auto schreiben = [&](const Platz& p, const Linie& l) {
            Planregeln::EintragSchreiben(
                saetze[p.satz]->Stunde[s], p.gruppe,
                {Planregeln::Auffuellen(l.Fach), kurz, Planregeln::Auffuellen(l.Raum), Planregeln::Auffuellen(l.UG)});
        };
        for (const auto& [a, p] : ziele)
            if (p.satz >= 0)
                schreiben(p, a->neu);
        // New lines take the first free group of record 47, then of record 48.
        for (const auto& [a, p] : ziele) {
            if (p.satz >= 0)
                continue;
            // The search runs after the deletions, so a group freed in this slot can be used
            // again. Each new line is written before the next one searches, which keeps two new
            // lines out of the same group.
            Platz frei;
            for (int r = 0; r < 2 && frei.satz < 0; ++r)
                for (int g = 1; g <= 6; ++g)
                    if (IstLeer(saetze[r]->Stunde[s].Fach[g])) {
                        frei = {r, g};
                        break;
                    }
            // Both records are full in this slot: the slot number is returned and the copies are
            // discarded.
            if (frei.satz < 0)
                return {s};
            schreiben(frei, a->neu);
        }
    }
    ag1 = std::move(neu1);
    ag2 = std::move(neu2);
    return {};
}

QString Gegenmarke(const QString& ug)
{
    static const std::map<QString, QString> paare{{QStringLiteral("u"), QStringLiteral("g")},
                                                  {QStringLiteral("g"), QStringLiteral("u")},
                                                  {QStringLiteral("1"), QStringLiteral("2")},
                                                  {QStringLiteral("2"), QStringLiteral("1")}};
    // Any other mark, a blank one included, has no counterpart and gives an empty text.
    const auto it = paare.find(Trimmen(ug));
    return it == paare.end() ? QString() : it->second;
}

// ---- Assignment summary --------------------------------------------------------------------

QString SummeLehrauftraegeLehrerplan(const LehrerSatz& l)
{
    float summe = 0;
    for (const LehrauftragSatz& r : l.Lehrauftrag)
        summe += float(ZahlLesen(r.StdPlan));
    return ZahlFormat(summe);
}

QString OffeneStundenLehrerplan(const LehrerSatz& l)
{
    const DeputatSatz& d = l.Deputat;
    // Paid and extra hours less reductions, other schools, old balance and planned hours: 25 + 2 -
    // (1 + 0 + 0 + 24) = 2. The result is negative when more is planned than owed.
    const double offen = ZahlLesen(d.MehrarbeitStd) + ZahlLesen(d.BezahltStd) -
                         (ZahlLesen(d.ErmaessigungStd) + ZahlLesen(d.AndereSchulenStd) + ZahlLesen(d.AusgleichAlt) +
                          ZahlLesen(d.VerplantStd));
    return ZahlFormat(float(offen));
}

QString ZuUnterrichten(const LehrerSatz& l)
{
    // Extra work adds to the hours to teach, as in every teaching-load account of this program
    // (the open hours above, the new balance of the derived assignments).
    const DeputatSatz& d = l.Deputat;
    // The same account as the open hours, but without the planned hours.
    const double zu = ZahlLesen(d.BezahltStd) + ZahlLesen(d.MehrarbeitStd) -
                      (ZahlLesen(d.AndereSchulenStd) + ZahlLesen(d.AusgleichAlt) + ZahlLesen(d.ErmaessigungStd));
    return ZahlFormat(float(zu));
}

QStringList LehrauftraegeZeilen(const LehrerSatz& l, int* zeilenEnde)
{
    using Planregeln::Auffuellen;
    const QChar tab = QLatin1Char('\t');
    QStringList zeilen;
    zeilen << l.Anrede + Trimmen(l.Name) + QLatin1Char(' ') + Trimmen(l.Klassenlehrer) + QStringLiteral(" (") +
                  Trimmen(l.Lehrbefaehigung) + QLatin1Char(')');
    int k = 1;
    for (; k <= 20; ++k) {
        const LehrauftragSatz& r = l.Lehrauftrag[k];
        // The first row without a subject ends the list, even if later rows are filled.
        if (IstLeer(r.FachPlan))
            break;
        QString zeile = Auffuellen(r.FachPlan) + tab + StundenfeldAnzeige(Auffuellen(r.StdPlan)) + tab;
        for (const QString& klasse : r.KlassePlan)
            zeile += Auffuellen(klasse);
        zeilen << zeile;
    }
    // The heading has index 0 and the rows 1 to k - 1, so k is the index of the first sum line: 4
    // after three rows, 21 after all twenty. The caller may pass null.
    if (zeilenEnde)
        *zeilenEnde = k;
    // The account in full with the German comma, as the teaching-load form shows it: the
    // 4-character stored texts would show "-14" for -13.5 and a point.
    const DeputatSatz& d = l.Deputat;
    // Sums all rows, including those after the row where the list stopped.
    double verplant = 0;
    for (const LehrauftragSatz& r : l.Lehrauftrag)
        verplant += float(ZahlLesen(r.StdPlan));
    const double zu = ZahlLesen(d.BezahltStd) + ZahlLesen(d.MehrarbeitStd) -
                      (ZahlLesen(d.AndereSchulenStd) + ZahlLesen(d.AusgleichAlt) + ZahlLesen(d.ErmaessigungStd));
    const double offen = zu - ZahlLesen(d.VerplantStd);
    zeilen << QStringLiteral("zu unterrichten: ") + tab + ZahlDeutsch(zu, 1)
           << QStringLiteral("verplante Stunden: ") + tab + ZahlDeutsch(verplant, 1)
           << QStringLiteral("offene Stunden: ") + tab + ZahlDeutsch(offen, 1);
    return zeilen;
}

} // namespace Lehrerplanregeln
