/*
 * Prints two teacher lists, one with the subjects and classes taught and one with the
 * teaching-load figures and their sums, each for either the actual or the planned side of the
 * record. For the actual side, koepfe loads the classes and builds a timetable extract, and zeile
 * derives the teacher's assignments from it before printing; the planned side is read from the
 * record as it stands. The side is taken from a global once, in titel, and kept in aktuell_, so
 * headings, rows and sums agree. Notes from the derivation gather in hinweise and are shown after
 * the drawing.
 */
#include "printing/Lehrauftragslisten.h"

#include "core/Lehrauftraege.h"
#include "core/Schuljahr.h"
#include "core/Suchen.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "printing/Lehrerlisten.h"
#include "printing/Listendruck.h"
#include "printing/ModDruck.h"

namespace {

constexpr int Zeilen = 20;

// Returns a reference into the record, so the record must outlive its use. The subject and the
// classes of a row must be fetched with the same `aktuell`, or the two sides get mixed.
const QString& fachVon(const LehrauftragSatz& z, bool aktuell)
{
    return aktuell ? z.Fach : z.FachPlan;
}

const Feld<QString, 1, 6>& klassenVon(const LehrauftragSatz& z, bool aktuell)
{
    return aktuell ? z.Klasse : z.KlassePlan;
}

// Classes 1 to 46 before the first blank abbreviation, as AnzahlKlassen counts them.
int16_t klassenZaehlen(const std::vector<KlasseSatz>& klassen)
{
    int16_t n = 0;
    // The size is tested before the element is read, so a short or empty vector simply ends the
    // count.
    while (n < KlasseSatz::Klassenzeilen && size_t(n) < klassen.size() && !IstLeer(klassen[size_t(n)].Kurz))
        ++n;
    return n;
}

// Fits FachFaktor to the form Stundenplanauszug is given: school type first, and the factor as the
// return value. f starts at 0 so that it has a defined value whatever the call does.
float fachFaktor(int16_t schulart, const QString& fach)
{
    float f = 0;
    FachFaktor(fach, schulart, f);
    return f;
}

} // namespace

// `text` lives across rows and gathers the classes of one group, while `stufe` starts anew in each
// row. Only neighbouring rows are joined, so a subject that returns after another one makes a
// second group.
QList<Auftragsgruppe> Auftragsgruppen(const LehrerSatz& lehrer, bool aktuell)
{
    QList<Auftragsgruppe> gruppen;
    QString text;
    for (int r = 1; r <= Zeilen; ++r) {
        const LehrauftragSatz& z = lehrer.Lehrauftrag[r];
        if (IstLeer(fachVon(z, aktuell)))
            break;
        const auto& klassen = klassenVon(z, aktuell);
        text += Trimmen(klassen[1]);
        QString stufe = ZahlAusText(klassen[1]);
        for (int k = 2; k <= 6 && !IstLeer(klassen[k]); ++k) {
            const QString klasse = Trimmen(klassen[k]);
            // For the classes 5a, 5b and 6c the text grows from "5a" to "5ab" to "5ab6c". `stufe`
            // then holds "6", so a following 6d would add only "d".
            if (ZahlAusText(klasse) == stufe) {
                text += klasse.right(1);
            } else {
                text += klasse;
                stufe = ZahlAusText(klasse);
            }
        }
        // The test r < Zeilen comes first because row 20 has no successor to compare with; it
        // always closes its group. The subject texts are compared in their Kurz4 form, and the
        // group takes its name from the last row of the run.
        if (r < Zeilen && Kurz4(fachVon(lehrer.Lehrauftrag[r + 1], aktuell)) == Kurz4(fachVon(z, aktuell))) {
            text += QLatin1Char(',');
            continue;
        }
        gruppen << Auftragsgruppe{Trimmen(fachVon(z, aktuell)), text};
        text.clear();
    }
    return gruppen;
}

QString Ermaessigungsliste(const ErmaessigungSatz& e)
{
    QStringList teile;
    // A blank kind is passed over and does not end the list, so later entries still appear, and
    // hours without a kind are left out. With no kinds the result is empty, and the load list then
    // prints "()" if it has reduction hours to show.
    for (int i = 1; i <= 6; ++i)
        if (!IstLeer(e.Art[i]))
            teile << Trimmen(e.Art[i]) + Trimmen(e.Std[i]);
    return teile.join(QLatin1Char(','));
}

void Deputatssummen::addieren(const DeputatSatz& d, bool aktuell)
{
    bezahlt += ZahlLesen(d.BezahltStd);
    stunden += ZahlLesen(aktuell ? d.UnterrichtetStd : d.VerplantStd);
    ausgleich += ZahlLesen(aktuell ? d.AusgleichNeu : d.OffenStd);
    ausgleichAlt += ZahlLesen(d.AusgleichAlt);
    // The same condition decides in Deputatsliste::zeile whether the figure is printed, so the sum
    // covers just the reductions that can be seen.
    if (ZahlLesen(d.ErmaessigungStd) > 0)
        ermaessigung += ZahlLesen(d.ErmaessigungStd);
    andereSchulen += ZahlLesen(d.AndereSchulenStd);
    mehrarbeit += ZahlLesen(d.MehrarbeitStd);
}

Summentexte SummenTexte(const Deputatssummen& s)
{
    const auto eins = [](double wert) { return ZahlDeutsch(wert, 1); };
    // The values are matched to the fields of Summentexte by position. All of them are QString, so
    // the compiler would not notice two that were swapped.
    return {ZahlDeutsch(s.bezahlt, 0), eins(s.stunden),       eins(s.ausgleich), eins(s.ausgleichAlt),
            eins(s.ermaessigung),      eins(s.andereSchulen), eins(s.mehrarbeit)};
}

// The count is passed along with the vector, so that the extract knows where the classes end and
// the other records begin.
std::unique_ptr<Stundenplanauszug> AuftraegeAusKlassen(const std::vector<KlasseSatz>& klassen)
{
    return std::make_unique<Stundenplanauszug>(klassen, klassenZaehlen(klassen), fachFaktor);
}

void AktuelleLehrauftraege(LehrerSatz& lehrer, const Stundenplanauszug& plan, Lehrauftragshinweise& hinweise)
{
    hinweise.aufnehmen(lehrer.Kurz, LehrauftraegeErmitteln(lehrer, plan));
    // Sorting brings the rows of one subject together, which Auftragsgruppen needs to join them
    // into one group. It must follow the derivation, which fills the rows.
    LehrauftraegeSortieren(lehrer);
}

namespace {

// "Lehrerliste mit aktuellen/geplanten Lehraufträgen": one line of subjects and classes a teacher.
class Auftragsliste : public Lehrerlistenart
{
public:
    void titel() override
    {
        aktuell_ = AusStdPlanLehrauftraege;
        ListenTitel = aktuell_ ? QStringLiteral("Lehrerliste mit aktuellen Lehraufträgen")
                               : QStringLiteral("Lehrerliste mit geplanten Lehraufträgen");
        Spalte[2] = 4;
        Spalte[3] = 37;
    }

    void koepfe(Zeichenziel& ziel, const std::vector<LehrerSatz>&) override
    {
        TextDrucken(QStringLiteral("Namen"), true, GroesseKopf, Spalte[2], SpaltenkopfY, false, ziel);
        if (aktuell_) {
            TextDrucken(QStringLiteral("Lehraufträge im aktuellen Stundenplan"), true, GroesseKopf, Spalte[3],
                        SpaltenkopfY, false, ziel);
            klassen_ = KlassenDesJahres();
            // Built only for the actual side; zeile dereferences plan_ under the same flag.
            // klassen_ must be filled first, as the extract is made from it.
            plan_ = AuftraegeAusKlassen(klassen_);
        } else {
            TextDrucken(QStringLiteral("Geplante Lehraufträge im Schuljahr: ") + Schuljahr(QStringLiteral("/")), true,
                        GroesseKopf, Spalte[3], SpaltenkopfY, false, ziel);
        }
    }

    void zeile(LehrerSatz& l, Zeichenziel& ziel) override
    {
        TextDrucken(NameMitAnrede(l), false, SchriftZeile, Spalte[2], PosY, false, ziel);
        if (aktuell_)
            AktuelleLehrauftraege(l, *plan_, hinweise);
        const QList<Auftragsgruppe> gruppen = Auftragsgruppen(l, aktuell_);
        // Leaves before the gaps are counted: for an empty list, size() - 1 would give a negative
        // width.
        if (gruppen.isEmpty())
            return;
        // A line that would run past the frame is set smaller, gaps included, so that it ends
        // inside the frame.
        float groesse = 8, abstand = 3;
        float breite = abstand * float(gruppen.size() - 1);
        for (const Auftragsgruppe& g : gruppen)
            breite += TextBreite(groesse, true, g.fach, ziel) + TextBreite(groesse, false, g.klassen, ziel);
        const float platz = RahmenBreite - 1 - Spalte[3];
        if (breite > platz) {
            groesse *= platz / breite;
            abstand *= platz / breite;
        }
        PosX = Spalte[3];
        for (const Auftragsgruppe& g : gruppen) {
            TextDrucken(g.fach, true, groesse, PosX, PosY, false, ziel);
            // The offset is measured at the size times Massstab, while PosX below advances by
            // unscaled widths, the same measure that `breite` was added up from.
            const float versatz = TextBreite(groesse * Massstab, true, g.fach, ziel);
            TextVersetzt(g.klassen, false, groesse, PosX, versatz, PosY, ziel);
            PosX += TextBreite(groesse, true, g.fach, ziel) + TextBreite(groesse, false, g.klassen, ziel) + abstand;
        }
    }

    Lehrauftragshinweise hinweise;

private:
    bool aktuell_ = false;
    std::vector<KlasseSatz> klassen_;
    // Declared after klassen_ and therefore destroyed before it, so the extract does not outlive
    // the classes it was built from.
    std::unique_ptr<Stundenplanauszug> plan_;
};

// "Lehrerliste mit aktuellen/geplanten Deputatszahlen": the account of every teacher and a row of
// sums.
class Deputatsliste : public Lehrerlistenart
{
public:
    void titel() override
    {
        aktuell_ = AusStdPlanDeputate;
        ListenTitel = aktuell_ ? QStringLiteral("Lehrerliste mit aktuellen Deputatszahlen")
                               : QStringLiteral("Lehrerliste mit geplanten Deputatszahlen");
        const float spalten[] = {0, 40, 50, 60, 70, 80, 90, 140, 150, 160};
        // The array counts from 0 and the columns from 1, so 40 becomes Spalte[2] and 160 becomes
        // Spalte[10].
        for (size_t i = 0; i < std::size(spalten); ++i)
            Spalte[i + 1] = spalten[i];
    }

    void koepfe(Zeichenziel& ziel, const std::vector<LehrerSatz>& alle) override
    {
        spaltenkoepfe(ziel);
        // The columns differ in width, so each rule is drawn by a call of its own and not as an
        // evenly spaced set.
        for (size_t i = 2; i <= 10; ++i)
            LotrechteLinien(0.2f, Spalte[i], ErsteZeileOben, RahmenHoehe - ErsteZeileOben, 1, 0, ziel);
        // Kept for abschluss, which works out from it where the sums row stands.
        anzahl_ = int16_t(alle.size());
        if (aktuell_) {
            klassen_ = KlassenDesJahres();
            plan_ = AuftraegeAusKlassen(klassen_);
        }
    }

    void zeile(LehrerSatz& l, Zeichenziel& ziel) override
    {
        // The derivation writes to `l`, so it has to come before the figures are read and summed
        // below.
        if (aktuell_)
            AktuelleLehrauftraege(l, *plan_, hinweise);
        const DeputatSatz& d = l.Deputat;
        // `text` is taken by value because zahlInSpalte wants a modifiable string; the record's
        // own text stays as it is.
        const auto zahl = [&](QString text, bool fett, int spalte, float x) {
            zahlInSpalte(text, fett, spalte, x, PosY, 0, ziel);
        };
        TextDrucken(NameMitAnrede(l), false, GroesseFuerBreite(SchriftZeile, false, NameMitAnrede(l), 38.5f, ziel), 1,
                    PosY, false, ziel);
        zahl(ZahlFest(ZahlLesen(d.RegelStd), 0), true, 2, 49);
        zahl(ZahlFest(ZahlLesen(d.BezahltStd), 0), true, 3, 59);
        zahl(aktuell_ ? d.UnterrichtetStd : d.VerplantStd, false, 4, 69.5f);
        zahl(aktuell_ ? d.AusgleichNeu : d.OffenStd, false, 5, 79.5f);
        zahl(d.AusgleichAlt, false, 6, 89.5f);
        if (ZahlLesen(d.ErmaessigungStd) > 0) {
            zahl(d.ErmaessigungStd, false, 7, 98);
            const QString liste = QLatin1Char('(') + Ermaessigungsliste(l.Ermaessigung) + QLatin1Char(')');
            // The list starts at 98.5, just behind the hours that end at 98. The width allowed is
            // 140 - 99 = 41, so it ends by 139.5, short of the next rule at 140.
            TextDrucken(liste, false, GroesseFuerBreite(6, false, liste, Spalte[8] - 99, ziel), 98.5f, PosY - 0.5f,
                        false, ziel);
        }
        zahl(d.AndereSchulenStd, false, 8, 149.5f);
        zahl(d.MehrarbeitStd, false, 9, 159.5f);
        // Adds up the stored texts and not the printed ones, so paid hours shown without decimals
        // still enter the sum in full.
        summen_.addieren(d, aktuell_);
    }

    void abschluss(Zeichenziel& ziel) override
    {
        // The sums row stands under the table; where the page ends first it goes on a new page
        // under the header.
        int16_t zeile = anzahl_;
        // The left side is the lower edge the sums row would have. The extra 0.001 lets a row that
        // ends exactly at 267 stay on the page in spite of float rounding.
        if ((zeile + 1) * ZeilenHoehe + ErsteZeileOben > 267.001f) {
            zeile = 0;
            // The frame height is cut to the header and one row before the page changes, since the
            // new page holds nothing but the sums.
            RahmenHoehe = ErsteZeileOben + ZeilenHoehe;
            Seitenwechsel(ziel);
            spaltenkoepfe(ziel);
        }
        const float oben = zeile * ZeilenHoehe + ErsteZeileOben;
        const float y = oben + ZeilenHoehe;
        const Summentexte s = SummenTexte(summen_);
        TextDrucken(QStringLiteral("Summen:"), true, SchriftZeile, 2, y, false, ziel);
        // A copy, because zahlInSpalte takes a modifiable reference and `s` is const.
        QString bezahlt = s.bezahlt;
        zahlInSpalte(bezahlt, true, 3, 59, y, 0, ziel);
        const auto zahl = [&](QString text, int spalte, float x) { zahlInSpalte(text, false, spalte, x, y, -1, ziel); };
        zahl(s.stunden, 4, 69);
        zahl(s.ausgleich, 5, 79.5f);
        zahl(s.ausgleichAlt, 6, 89.5f);
        zahl(s.andereSchulen, 8, 149.5f);
        zahl(s.mehrarbeit, 9, 159.5f);
        // This sum starts at 92 and is not right-aligned at an edge like the others. Its width
        // limit of 140 - 92.5 = 47.5 ends it by 139.5.
        TextDrucken(s.ermaessigung, false,
                    GroesseFuerBreite(SchriftZeile, false, s.ermaessigung, Spalte[8] - 92.5f, ziel), 92, y, false,
                    ziel);
        // The sums row lies below the table, so it gets its own left and right edges and a closing
        // line at the bottom.
        LotrechteLinien(0.4f, 0, oben, ZeilenHoehe, 2, RahmenBreite, ziel);
        WaagrechteLinien(0.4f, 0, y, RahmenBreite, 1, 0, ziel);
    }

private:
    // Called from koepfe and again from abschluss when the sums move to a new page. The width of a
    // heading is measured up to the next column, so nine headings need ten Spalte entries: "RegM"
    // has 50 - 40 - 1 = 9 to fit in.
    void spaltenkoepfe(Zeichenziel& ziel)
    {
        const QString koepfe[] = {QStringLiteral("Namen"),
                                  QStringLiteral("RegM"),
                                  QStringLiteral("bzStd"),
                                  aktuell_ ? QStringLiteral("Unter") : QStringLiteral("vpStd"),
                                  aktuell_ ? QStringLiteral("AgNeu") : QStringLiteral("ofStd"),
                                  QStringLiteral("AgAlt"),
                                  QStringLiteral("Ermäßigungen(Art)"),
                                  QStringLiteral("AbO"),
                                  QStringLiteral("MeA")};
        for (size_t i = 0; i < std::size(koepfe); ++i)
            TextDrucken(koepfe[i], true,
                        GroesseFuerBreite(SchriftZeile, true, koepfe[i], Spalte[i + 2] - Spalte[i + 1] - 1, ziel),
                        Spalte[i + 1] + 0.5f, SpaltenkopfY, false, ziel);
    }

    // A number right-aligned at x in the column that begins at Spalte[spalte], at most as wide as
    // the column leaves room for.
    static void zahlInSpalte(QString& text, bool fett, int spalte, float x, float y, int16_t nullDrucken,
                             Zeichenziel& ziel)
    {
        // For column 4, which begins at 60, a number ending at 69.5 may be 9 wide; the half unit
        // keeps it off the rule on its left.
        const float groesse = GroesseFuerBreite(SchriftZeile, fett, text, x - Spalte[size_t(spalte)] - 0.5f, ziel);
        ZahlDrucken(text, fett, groesse, x, y, nullDrucken, ziel);
    }

public:
    Lehrauftragshinweise hinweise;

private:
    bool aktuell_ = false;
    int16_t anzahl_ = 0;
    std::vector<KlasseSatz> klassen_;
    std::unique_ptr<Stundenplanauszug> plan_;
    // Starts at zero for each list, because DeputateListe creates a new object for every run.
    Deputatssummen summen_;
};

} // namespace

void LehrauftraegeListe(Zeichenziel& ziel)
{
    Auftragsliste art;
    LehrerlisteZeichnen(ziel, art);
    // Has to follow the drawing, since the rows collect the notes as they are printed. The planned
    // side derives nothing and so adds none. An exception while drawing skips this call.
    MeldungenZeigen(art.hinweise.meldungen());
}

void DeputateListe(Zeichenziel& ziel)
{
    Deputatsliste art;
    LehrerlisteZeichnen(ziel, art);
    MeldungenZeigen(art.hinweise.meldungen());
}
