/*
 * Holds planning rules that work on values and records: which demand form to open, the hours a
 * subject has, click steps on an hour field, working-group boxes and the comparison of planned
 * with actual rows. The last part merges a teacher record edited in a form with a copy that
 * changed in the file meanwhile. It takes what the form changed since its basis, treats planned
 * rows as a multiset without regard to position, and then recomputes the derived hour totals in
 * order of dependence.
 */
#include "planning/Planungsregeln.h"

#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "platform/Fenster.h"
#include "timetable/Lehrerplanregeln.h"

#include <algorithm>
#include <vector>

namespace Planungsregeln {

// Types 4 and 5 open their own forms but carry on as school type 2. Type 3 gets a message and no
// form; an unknown number gets neither and just keeps its `schulart`.
Bedarfsblatt BedarfsblattWaehlen(int16_t schulart)
{
    Bedarfsblatt b;
    b.schulart = schulart;
    switch (schulart) {
    case 1:
        b.fenster = QStringLiteral("frmLehrerBedarfRS");
        break;
    case 2:
        b.fenster = QStringLiteral("frmLehrerBedarfGHS");
        break;
    case 3:
        b.meldung.text = QStringLiteral("Dieses Formular ist wahrscheinlich für Förderschulen nicht relevant!\r"
                                        "Um entsprechende Mitteilung wäre ich dankbar.\r"
                                        "Sobald sich etwas tut, werde ich Förderschulen automatisch benachrichtigen!");
        b.meldung.titel = QStringLiteral("Anfrage...");
        b.meldung.symbol = Symbol::Information;
        break;
    case 4:
        b.fenster = QStringLiteral("frmLehrerBedarfGS");
        b.schulart = 2;
        break;
    case 5:
        b.fenster = QStringLiteral("frmLehrerBedarfHS");
        b.schulart = 2;
        break;
    default:
        break;
    }
    return b;
}

// Several school types ("J" or "j", nothing longer) ask the full question. Otherwise only type 2
// asks, with the choice narrowed by nurGrundUndHauptschule.
Schulartfrage SchulartfrageFuer(const QString& profilSchulart, const QString& mehrereSchularten)
{
    Schulartfrage f;
    if (mehrereSchularten == QLatin1String("J") || mehrereSchularten == QLatin1String("j"))
        f.fragen = true;
    else if (SchulartNummer(profilSchulart) == 2)
        f.fragen = f.nurGrundUndHauptschule = true;
    return f;
}

// ---- Hour table --------------------------------------------------------------------------------

std::optional<float> StundenAusTafel(const StdtafelWerte& tafel, int16_t fachNr)
{
    // A subject the file does not hold would otherwise meet the first empty column.
    if (fachNr <= 0)
        return std::nullopt;
    // The first matching column wins. A column with 0 hours returns 0, which differs from nullopt
    // for a subject not in the table. Each int16_t is exact as a float, so == is reliable here.
    for (const Stundentafelspalte& s : tafel)
        if (s.fachNr == float(fachNr))
            return s.stunden;
    return std::nullopt;
}

// ---- Click editing -----------------------------------------------------------------------------

const QString KlickTipp = QStringLiteral("LinksKlick +1; RechtsKlick -1; Strg+LinksKlick +0.5; Strg+RechtsKlick -0.5");

// Left click raises and right click lowers, by 1 or, with Ctrl, by 0.5. Other buttons and modifier
// combinations give 0, which Klickwert takes as no change.
float Klickschritt(const Maus& maus)
{
    // The mask drops flags such as Qt::KeypadModifier, which would otherwise make a plain click
    // fail the comparison with NoModifier.
    const Qt::KeyboardModifiers tasten =
        maus.tasten & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    float schritt = 0;
    if (tasten == Qt::NoModifier)
        schritt = 1.0f;
    else if (tasten == Qt::ControlModifier)
        schritt = 0.5f;
    if (maus.knopf == Qt::LeftButton)
        return schritt;
    if (maus.knopf == Qt::RightButton)
        return -schritt;
    return 0;
}

// nullopt means the field keeps its text. Without `unterNull` a result below 0 becomes 0: 0.5 less
// 1 gives 0, and a further step down gives nullopt.
std::optional<QString> Klickwert(const QString& alt, float schritt, bool unterNull)
{
    const float wert = float(ZahlLesen(alt));
    if (schritt == 0 || (schritt < 0 && !unterNull && wert <= 0))
        return std::nullopt;
    float neu = wert + schritt;
    if (!unterNull && neu < 0)
        neu = 0;
    // One decimal in four characters: -9.9 to 99.9.
    if (ZahlFest(neu, 1).size() > 4)
        return std::nullopt;
    return ZahlFormat(neu);
}

float OffeneStunden(float bezahlt, float mehrarbeit, float ermaessigung, float andereSchulen, float ausgleichAlt,
                    float verplant)
{
    return float(double(mehrarbeit) + double(bezahlt) -
                 (double(ermaessigung) + double(andereSchulen) + double(ausgleichAlt) + double(verplant)));
}

// Light red marks an account that balances, full red one with hours open or planned in excess.
QColor OffenFarbe(const QString& offen)
{
    return ZahlLesen(offen) == 0 ? QColor(255, 192, 192) : QColor(255, 0, 0);
}

// ---- Working-group rows ------------------------------------------------------------------------

int AGBox(const QString& fach)
{
    const int n = ZiffernWert(fach);
    return n <= 0 ? 1 : std::min(n, 3);
}

// Gives the box 1 to 3, or 0 when the subject is no working group. A subject that `suchen` doesn't
// know (0) also counts as one.
int AGZeile(const QString& fach, const ArtAbfrage& istAG, const FachAbfrage& suchen)
{
    const QString t = Trimmen(fach);
    if (t.isEmpty() || t == QLatin1String("---"))
        return 0;
    const bool agForm =
        t.startsWith(QLatin1String("AG")) &&
        (t.size() == 2 || t.at(2) == QLatin1Char('1') || t.at(2) == QLatin1Char('2') || t.at(2) == QLatin1Char('3'));
    if ((agForm && istAG(OhneGruppenZiffer(t))) || suchen(t) == 0)
        return AGBox(t);
    return 0;
}

Fachpruefung FachPruefen(const QString& text, const ArtAbfrage& istAG, const FachAbfrage& suchen)
{
    const QString t = Kurz4(text);
    // Any number after "AG" names a working group of the subject "AG" (AG7 too).
    QString ohneZiffern = Trimmen(t);
    while (!ohneZiffern.isEmpty() && ohneZiffern.back().isDigit())
        ohneZiffern.chop(1);
    // The digits are gone here, so "AG7" is checked and looked up as "AG", while the box is still
    // taken from the full text.
    const bool ag = t.startsWith(QLatin1String("AG")) && istAG(ohneZiffern);
    const int16_t n = suchen(ag ? ohneZiffern : t);
    Fachpruefung p;
    // The lookup result is judged before `ag`, so a working group whose subject isn't found is
    // rejected as well. Only the AG result sets a box.
    if (n == 0 || n == -2)
        p.ergebnis = Fachpruefung::Abgelehnt;
    else if (n == -1)
        p.ergebnis = Fachpruefung::Leer;
    else if (ag) {
        p.ergebnis = Fachpruefung::AG;
        p.box = AGBox(t);
    } else
        p.ergebnis = Fachpruefung::Fach;
    return p;
}

// ---- Planned against actual rows ---------------------------------------------------------------

bool KoppelKlassenPruefen(const Klassenreihe& plan, const Klassenreihe& ist)
{
    if (IstLeer(plan[0]))
        return false;
    int b = 0;
    while (b < 6 && !IstLeer(plan[size_t(b)]))
        ++b;
    // The actual first class counts as present; then its boxes up to one behind the last planned.
    int a = 1;
    // One box behind the last planned class is enough to notice an extra one: planned 5a, 5b
    // against actual 5a, 5b, 5c gives a = 3 and b = 2. The limit of 5 is the last index of the six
    // boxes.
    for (int i = 1; i <= std::min(b, 5); ++i)
        if (!IstLeer(ist[size_t(i)]))
            ++a;
    if (a > b)
        return true;
    // Catches replaced or absent classes, which the count alone lets through.
    for (int i = 0; i < b; ++i) {
        const QString k = Kurz4(plan[size_t(i)]);
        bool gefunden = false;
        for (int j = 0; j < b && !gefunden; ++j)
            gefunden = Kurz4(ist[size_t(j)]) == k;
        if (!gefunden)
            return true;
    }
    return false;
}

// A true flag means the two sides differ. Hours are compared as text, so "2" and "2,0" count as
// different.
Zeilenvergleich ZeileVergleichen(const QString& fachPlan, const QString& stdPlan, const Klassenreihe& plan,
                                 const QString& fachIst, const QString& stdIst, const Klassenreihe& ist)
{
    Zeilenvergleich v;
    v.faecher = Trimmen(fachPlan) != Trimmen(fachIst);
    v.stunden = Trimmen(stdPlan) != Trimmen(stdIst);
    v.klassen = KoppelKlassenPruefen(plan, ist);
    return v;
}

} // namespace Planungsregeln

namespace Planungsregeln {

namespace {

// The planned half of an assignment row as a value, so rows can be compared wherever they stand
// and whatever their actual half holds. Equality is exact and includes padding.
struct Planzeile
{
    QString fach, std;
    Feld<QString, 1, 6> klassen;
    bool operator==(const Planzeile&) const = default;
    bool leer() const
    {
        return IstLeer(fach) && IstLeer(std) &&
               std::all_of(klassen.begin(), klassen.end(), [](const QString& k) { return IstLeer(k); });
    }
};

Planzeile planzeile(const LehrauftragSatz& z)
{
    return {z.FachPlan, z.StdPlan, z.KlassePlan};
}

// Writes only the planned half; Fach, Std and Klasse of the same record row stay.
void planzeileSetzen(LehrauftragSatz& z, const Planzeile& p)
{
    z.FachPlan = p.fach;
    z.StdPlan = p.std;
    z.KlassePlan = p.klassen;
}

// The filled planned rows of a record, in order.
std::vector<Planzeile> planzeilen(const LehrerSatz& l)
{
    std::vector<Planzeile> zeilen;
    for (const LehrauftragSatz& z : l.Lehrauftrag)
        if (!planzeile(z).leer())
            zeilen.push_back(planzeile(z));
    return zeilen;
}

// The rows of `a` that `b` lacks, counted as a multiset.
std::vector<Planzeile> ohne(std::vector<Planzeile> a, std::vector<Planzeile> b)
{
    std::vector<Planzeile> rest;
    for (const Planzeile& z : a) {
        const auto it = std::find(b.begin(), b.end(), z);
        if (it == b.end())
            rest.push_back(z);
        else
            b.erase(it);
    }
    return rest;
}

} // namespace

// Three-way merge into the by-value `datei`, which becomes the result. Where the form changed a
// field since `basis`, its value wins even if the file changed too; elsewhere the file's value
// stays. ErmaessigungStd, VerplantStd and OffenStd aren't merged but derived at the end.
LehrerSatz DeputatZusammenfuehren(const LehrerSatz& basis, const LehrerSatz& gezeigt, LehrerSatz datei)
{
    // Kept to tell at the end whether the merge altered the file's record.
    const LehrerSatz vorher = datei;
    const auto nimm = [](const QString& b, const QString& g, QString& d) {
        if (g != b)
            d = g;
    };
    const DeputatSatz& b = basis.Deputat;
    const DeputatSatz& g = gezeigt.Deputat;
    DeputatSatz& d = datei.Deputat;
    nimm(b.RegelStd, g.RegelStd, d.RegelStd);
    nimm(b.BezahltStd, g.BezahltStd, d.BezahltStd);
    nimm(b.AndereSchulenStd, g.AndereSchulenStd, d.AndereSchulenStd);
    nimm(b.AusgleichAlt, g.AusgleichAlt, d.AusgleichAlt);
    nimm(b.MehrarbeitStd, g.MehrarbeitStd, d.MehrarbeitStd);
    nimm(b.UnterrichtetStd, g.UnterrichtetStd, d.UnterrichtetStd);
    nimm(b.AusgleichNeu, g.AusgleichNeu, d.AusgleichNeu);
    for (int k = 1; k <= 6; ++k)
        nimm(b.Kommentar[k], g.Kommentar[k], d.Kommentar[k]);
    // A reduction is one unit: kind, hours and text.
    for (int i = 1; i <= 6; ++i) {
        const ErmaessigungSatz &eb = basis.Ermaessigung, &eg = gezeigt.Ermaessigung;
        if (eb.Art[i] != eg.Art[i] || eb.Std[i] != eg.Std[i] || eb.Text[i] != eg.Text[i]) {
            datei.Ermaessigung.Art[i] = eg.Art[i];
            datei.Ermaessigung.Std[i] = eg.Std[i];
            datei.Ermaessigung.Text[i] = eg.Text[i];
        }
    }
    for (int n = 1; n <= 3; ++n)
        nimm(basis.AGText[n], gezeigt.AGText[n], datei.AGText[n]);
    // The actual halves of the rows, derived by the form from the timetables.
    for (int i = 1; i <= 20; ++i) {
        const LehrauftragSatz &zb = basis.Lehrauftrag[i], &zg = gezeigt.Lehrauftrag[i];
        if (zb.Fach != zg.Fach || zb.Std != zg.Std || zb.Klasse != zg.Klasse) {
            datei.Lehrauftrag[i].Fach = zg.Fach;
            datei.Lehrauftrag[i].Std = zg.Std;
            datei.Lehrauftrag[i].Klasse = zg.Klasse;
        }
    }

    // Planned rows are compared by content because sorting can shift them. With basis A, B, form
    // A, C and file A, B, D, B is removed and C added, giving A, C, D.
    const std::vector<Planzeile> weg = ohne(planzeilen(basis), planzeilen(gezeigt));
    const std::vector<Planzeile> dazu = ohne(planzeilen(gezeigt), planzeilen(basis));
    // Worked on in a copy, so a merge that doesn't fit can be dropped as a whole.
    LehrerSatz zeilen = datei;
    bool passt = true;
    // Removals come before additions because they free rows for them. A row no longer in the file
    // is passed over, and the break removes one copy per entry.
    for (const Planzeile& z : weg)
        for (LehrauftragSatz& r : zeilen.Lehrauftrag)
            if (planzeile(r) == z) {
                planzeileSetzen(r, Planzeile{});
                break;
            }
    for (const Planzeile& z : dazu) {
        auto frei = std::find_if(zeilen.Lehrauftrag.begin(), zeilen.Lehrauftrag.end(),
                                 [](const LehrauftragSatz& r) { return planzeile(r).leer(); });
        // No free row is left: the planned rows then come entirely from the form instead of from a
        // partial merge.
        if (frei == zeilen.Lehrauftrag.end()) {
            passt = false;
            break;
        }
        planzeileSetzen(*frei, z);
    }
    for (int i = 1; i <= 20; ++i)
        planzeileSetzen(datei.Lehrauftrag[i], planzeile((passt ? zeilen : gezeigt).Lehrauftrag[i]));

    // Must precede the account below, since the open hours depend on the reductions and a new
    // total has to show up in the comparison of `d`.
    if (datei.Ermaessigung != vorher.Ermaessigung) {
        float summe = 0;
        for (int i = 1; i <= 6; ++i)
            summe += float(ZahlLesen(datei.Ermaessigung.Std[i]));
        d.ErmaessigungStd = ZahlFormat(summe);
    }
    // An unchanged record keeps its stored totals. Otherwise the planned sum is set first, so the
    // open hours are computed from a record that already holds it.
    if (datei.Lehrauftrag != vorher.Lehrauftrag || d != vorher.Deputat) {
        d.VerplantStd = Lehrerplanregeln::SummeLehrauftraegeLehrerplan(datei);
        d.OffenStd = Lehrerplanregeln::OffeneStundenLehrerplan(datei);
    }
    return datei;
}

} // namespace Planungsregeln
