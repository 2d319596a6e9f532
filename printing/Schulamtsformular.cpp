/*
 * Draws a one-page form for a teacher: assignments by subject area with the hours balance below
 * them on the left, the week plans of the teacher and of a class on the right.
 * SchulamtsformularDrucken takes the teacher from the global AktLehrer, which must be loaded
 * first, works out the rows with SchulamtsformularZeilen and only then lets the drawing helpers
 * fill fixed positions in millimetres. The helpers share one row grid, so bereiche,
 * SchulamtsZeileY, kopf, bereicheDrucken and bilanz have to agree on it. The functions near the
 * end run the form over a list of teachers for printing or preview.
 */
#include "printing/Schulamtsformular.h"

#include "core/Dialogdienst.h"
#include "core/Jahresdateien.h"
#include "core/Jahresroutinen.h"
#include "core/Programmstart.h"
#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "core/Suchen.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "platform/Druckerziel.h"
#include "printing/Lehrerblaetter.h"
#include "printing/ModDruck.h"
#include "printing/Sammelziel.h"
#include "printing/Stundenplaene.h"
#include "printing/frmVorschau.h"

#include <QPrinter>
#include <array>
#include <cmath>

namespace {

// Returns a reference to the stored pointer so that SchulamtsdruckerErsetzen can assign through
// it. The target is not owned here, and the pointer is null until one is set.
Zeichenziel*& druckerErsatz()
{
    static Zeichenziel* ziel = nullptr;
    return ziel;
}

// The areas of a school type: row counts of areas 1 to 5, the titles heading areas 2 to 4, what
// stands above area 1, and the number of subject positions.
struct Bereiche
{
    // The five counts of a type add up to 36; with the three title rows that makes 39 rows of 5.7
    // mm, from 46.9 down to the closing line at 269.2. A count changed alone would shift the areas
    // against the balance block, whose six lines are the fifth count and stand at fixed heights.
    std::array<int, 5> zeilen;
    std::array<const char*, 3> titel;
    int positionen;
};

// Types outside 1 to 4 are clamped to the nearer end, so 0 gets the first layout and 7 the fourth,
// and the index stays within the table.
const Bereiche& bereiche(int16_t t)
{
    static const char* const stuetz = "Stütz-u.Förderunterricht, sonderpädagog. Fördermaßnahmen";
    static const char* const ag = "Arbeitsgemeinschaften, sonstige Unterrichtsveranstaltungen";
    static const Bereiche tabelle[] = {
        {{20, 3, 2, 5, 6}, {"WAHLPFLICHTBEREICH", "Pflichtthema", "Arbeitsgemeinschaften/Stütz-,Förderunterricht"}, 30},
        {{20, 3, 4, 3, 6}, {"Zusatzunterricht", stuetz, ag}, 31},
        {{21, 6, 3, 0, 6}, {"Sonderpädagogische Fördermaßnahmen", "Arbeitsgemeinschaften", ""}, 30},
        {{20, 3, 4, 3, 6}, {"Projekte", stuetz, ag}, 31},
    };
    return tabelle[qBound(1, int(t), 4) - 1];
}

constexpr float Zeile = 5.7f;

// Text that leaves no valid integer gives 0, so two classes without a number compare as the same
// level in SchulamtsKlassen.
int wert(const QString& zahl)
{
    return Trimmen(ZahlAusText(zahl)).toInt();
}

// Alternate weeks and half-years count half.
bool halb(const QString& ug)
{
    const QString u = Trimmen(ug);
    // The test for empty text is needed because contains() is true for an empty string; without it
    // an ordinary weekly lesson would count half.
    return !u.isEmpty() && QStringLiteral("ug12").contains(u);
}

bool gleicheAG(const QString& a, const QString& b)
{
    return Trimmen(AGAnzeige(a)) == Trimmen(AGAnzeige(b));
}

// Wider than gleicheAG: two subjects also match when they differ only in what OhneGruppenZiffer
// removes, so the assignments of several groups land in one row of the form.
bool gleichesFach(const QString& a, const QString& b)
{
    return gleicheAG(a, b) || Trimmen(OhneGruppenZiffer(a)) == Trimmen(OhneGruppenZiffer(b));
}

// The first match wins. The result points into `faecher` and is valid only while that vector lives
// unchanged; null means there is no such subject.
const FachSatz* fachSuchen(const std::vector<FachSatz>& faecher, const QString& kurz)
{
    for (const FachSatz& f : faecher)
        if (TextVergleich(f.Kurz, kurz) == 1)
            return &f;
    return nullptr;
}

// The rows that `passt` takes: their hours summed, their classes listed unless the subject is
// an additional one (Kennung "A"); taken rows leave the uncounted set.
template <class P>
Schulamtszeile sammeln(const LehrerSatz& l, const FachSatz& fach, std::set<int>& ungezaehlt, P&& passt)
{
    Schulamtszeile z;
    std::vector<const LehrauftragSatz*> zeilen;
    for (int k = 1; k <= 20; ++k) {
        const LehrauftragSatz& a = l.Lehrauftrag[k];
        if (IstLeer(a.Fach) || !passt(k, a))
            continue;
        // The set is only written here, not consulted: which rows are summed depends on `passt`
        // alone, and erasing a number that is already gone does nothing.
        ungezaehlt.erase(k);
        z.stunden += float(ZahlLesen(a.Std));
        if (Trimmen(fach.Kennung) != QStringLiteral("A"))
            zeilen.push_back(&a);
    }
    // For an additional subject the list is empty, which gives an empty text, and zeilenDrucken
    // then leaves the class column blank.
    z.klassen = SchulamtsKlassen(zeilen);
    return z;
}

QString stand()
{
    static const char* const monate[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                         "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    const QDate heute = Heute();
    return QString::number(heute.day()) + QLatin1Char('.') + QString::fromUtf8(monate[heute.month() - 1]) +
           QLatin1Char(' ') + QString::number(heute.year());
}

// Draws the school's frame, the title frame and the heading of the assignment block. The pupil
// labels get no figures here; klassenplan writes them into the gaps at heights 25 and 29, and only
// if a class was found.
void kopf(const LehrerSatz& l, int16_t t, Zeichenziel& ziel)
{
    RahmenLinien(0.3f, 0, 0, 84, 30, ziel);
    RahmenLinien(0.3f, 87, 0, 189, 30, ziel);
    WaagrechteLinien(0.2f, 87, 8.2f, 102, 1, 0, ziel);
    WaagrechteLinien(0.2f, 87, 19.1f, 58, 1, 0, ziel);
    LotrechteLinien(0.2f, 110, 8.2f, 21.8f, 2, 35, ziel);
    TextDrucken(SchulKopf, false, 9, 2, 9, false, ziel);
    TextDrucken(Trimmen(Profil.Adresse), false, 9, 2, 13, false, ziel);
    TextDrucken(Trimmen(Profil.Zeile2), false, 9, 2, 17, false, ziel);
    TextDrucken(Trimmen(Profil.Plz) + QLatin1Char(' ') + Trimmen(Profil.Ort), false, 9, 2, 25, false, ziel);
    TextDrucken(QStringLiteral("STUNDENPLAN der ") + SchulartName(l.Schulart), true, 12, 89, 6.5f, false, ziel);
    TextDrucken(QStringLiteral("Schuljahr"), false, 9, 89, 13, false, ziel);
    TextDrucken(Schuljahr(QStringLiteral("/")), false, 9, 89, 17, false, ziel);
    TextDrucken(QStringLiteral("Stand vom"), false, 9, 112, 13, false, ziel);
    TextDrucken(stand(), false, 9, 112, 17, false, ziel);
    TextDrucken(QStringLiteral("Schülerzahl"), false, 9, 89, 25, false, ziel);
    TextDrucken(QStringLiteral("davon"), false, 9, 112, 25, false, ziel);
    TextDrucken(QStringLiteral("männlich"), false, 9, 129, 25, false, ziel);
    TextDrucken(QStringLiteral("und"), false, 9, 112, 29, false, ziel);
    TextDrucken(QStringLiteral("weiblich"), false, 9, 129, 29, false, ziel);
    TextDrucken(QStringLiteral("Unterschrift des Schulleiters/"), false, 7, 147, 26.5f, false, ziel);
    TextDrucken(QStringLiteral("der Schulleiterin"), false, 7, 147, 29.5f, false, ziel);

    // The assignment block: heading strip, 40 rows.
    WaagrechteLinien(0.3f, 0, 33, 84, 1, 0, ziel);
    // The strip from 41.2 to 46.9 is a real assignment row in types 2 and 4, so the column lines
    // must run through it. Type 1 prints its area title there and type 3 leaves it empty, so for
    // them the lines stop at 41.2.
    const float unten = (t == 2 || t == 4) ? 46.9f : 41.2f;
    LotrechteLinien(0.2f, 38.5f, 33, unten - 33, 2, 10, ziel);
    LotrechteLinien(0.2f, 31, 37.1f, unten - 37.1f, 2, 45.5f, ziel);
    LotrechteLinien(0.3f, 0, 33, 236.2f, 2, 84, ziel);
    TextDrucken(QStringLiteral("LEHRAUFTRAG"), false, 7, 2, 38, false, ziel);
    TextDrucken(Trimmen(l.Anrede) == QStringLiteral("F.") ? QStringLiteral("der Lehrerin an Klasse(n)")
                                                          : QStringLiteral("des Lehrers an Klasse(n)"),
                false, 7, 2, 41, false, ziel);
    TextDrucken(QStringLiteral("Std."), false, 7, 36.5f, 41, true, ziel);
    TextDrucken(QStringLiteral("Fach"), false, 7, 39.5f, 41, false, ziel);
    TextDrucken(QStringLiteral("an der KLASSE unter-"), false, 7, 49.5f, 38, false, ziel);
    TextDrucken(QStringLiteral("richtende Lehrer(innen)"), false, 7, 49.5f, 41, false, ziel);
    TextDrucken(QStringLiteral("Std."), false, 7, 82, 41, true, ziel);
    // The fortieth line lies at 41.2 + 39 * 5.7 = 263.5; the separate line after it, at 269.2,
    // closes the last row.
    WaagrechteLinien(0.2f, 0, 41.2f, 84, 40, Zeile, ziel);
    WaagrechteLinien(0.2f, 0, 269.2f, 84, 1, 0, ziel);
}

void bilanz(const LehrerSatz& l, Zeichenziel& ziel)
{
    const DeputatSatz& d = l.Deputat;
    // A null QString means a label without a figure. That serves the label split over two lines at
    // 255.3 and 257.8, whose figure is drawn on its own between them.
    const auto zeile = [&ziel](const char* text, float y, const QString& zahl) {
        TextDrucken(QString::fromUtf8(text), false, 8, 1, y, false, ziel);
        if (!zahl.isNull())
            TextDrucken(Trimmen(zahl), false, 8, 37.5f, y, true, ziel);
    };
    zeile("an anderen Schulen", 240.2f, d.AndereSchulenStd);
    zeile("erteilt", 245.9f, d.UnterrichtetStd);
    zeile("Anrechng./Erm./Freist.", 251.6f, d.ErmaessigungStd);
    QString ermaessigungen;
    // Blank entries are skipped rather than ending the loop, so a gap among the six reductions
    // does not hide the later ones.
    for (int i = 1; i <= 6; ++i)
        if (!IstLeer(l.Ermaessigung.Art[i]))
            ermaessigungen += Trimmen(l.Ermaessigung.Art[i]) + Trimmen(l.Ermaessigung.Std[i]) + QLatin1Char(' ');
    TextDrucken(ermaessigungen, false, 6, 40, 251.1f, false, ziel);
    zeile("Regelstundenmaß-", 255.3f, QString());
    // The balance of this year alone, in full: a four-character field would cut "-12.5".
    TextDrucken(ZahlFest(ZahlLesen(d.AusgleichNeu) + ZahlLesen(d.AusgleichAlt), 1), false, 8, 37.5f, 257.3f, true,
                ziel);
    TextDrucken(QStringLiteral("alt: ") + d.AusgleichAlt, false, 8, 49.5f, 257.3f, false, ziel);
    TextDrucken(QStringLiteral("neu: ") + d.AusgleichNeu, false, 8, 63.5f, 257.3f, false, ziel);
    zeile("ausgleich +/-", 257.8f, QString());
    zeile("Unterrichtsverpflichtg.", 263.0f, d.BezahltStd);
    zeile("Überstunden", 268.7f, d.MehrarbeitStd);
    // The two heavier frames enclose the figures of "erteilt" and "Unterrichtsverpflichtg.". A row
    // reaches from 5.2 above its text line to 0.5 below it, so the text at 245.9 gives 240.7 to
    // 246.4.
    RahmenLinien(0.4f, 31, 240.7f, 38.5f, 246.4f, ziel);
    RahmenLinien(0.4f, 31, 257.8f, 38.5f, 263.5f, ziel);
}

void bereicheDrucken(int16_t t, Zeichenziel& ziel)
{
    const Bereiche& b = bereiche(t);
    if (t == 1)
        TextDrucken(QStringLiteral("PFLICHTBEREICH"), false, 9, 2, 46.4f, false, ziel);
    // `top` is the upper edge of an area and `titelY` the text line of the title below it. For
    // type 1 the first title stands at 20 * 5.7 + 52.1 = 166.1, directly under the twenty rows;
    // SchulamtsZeileY skips the same row.
    float top = 46.9f, titelY = b.zeilen[0] * Zeile + 52.1f;
    for (int i = 0; i < 3; ++i) {
        const float h = b.zeilen[size_t(i)] * Zeile;
        TextDrucken(QString::fromUtf8(b.titel[size_t(i)]), false, 8, 1, titelY, false, ziel);
        LotrechteLinien(0.2f, 31, top, h, 2, 7.5f, ziel);
        LotrechteLinien(0.2f, 48.5f, top, h, 2, 28, ziel);
        // The extra row height leaves the title row free of column lines.
        top += h + Zeile;
        titelY += b.zeilen[size_t(i + 1)] * Zeile + Zeile;
    }
    // The hours column runs on through the balance rows, while the lines of the teacher column end
    // with the fourth area, because the balance uses that space for its own texts.
    LotrechteLinien(0.2f, 31, top, (b.zeilen[3] + b.zeilen[4]) * Zeile, 2, 7.5f, ziel);
    LotrechteLinien(0.2f, 48.5f, top, b.zeilen[3] * Zeile, 2, 28, ziel);
}

} // namespace

// Fits a class list into the 31 mm column: one line of 8 points if it is narrower than 29 mm, two
// lines of 6 points if it measures less than 62 mm at that size, otherwise three. The lines are
// spread around `y` so that they stay within the row.
void SchulamtsKlassenDrucken(const QString& liste, float y, Zeichenziel& ziel)
{
    if (TextBreite(8, false, liste, ziel) < 29) {
        TextDrucken(liste, false, 8, 1, y, false, ziel);
        return;
    }
    // Cuts behind the last comma before `vor`, or right at `vor` if no comma lies at or after
    // `ab`. For "5abc,6ab,7c" with 11 characters, `vor` is 5, the comma is at index 4 and the
    // first line becomes "5abc,". The qMax keeps the start index from going negative, which Qt
    // would count from the end of the text.
    const auto schnitt = [&liste](int vor, int ab) {
        const int k = liste.lastIndexOf(QLatin1Char(','), qMax(0, vor - 1));
        return k >= ab ? k + 1 : qMax(ab, vor);
    };
    const int n = int(liste.size());
    if (TextBreite(6, false, liste, ziel) < 62) {
        const int a = schnitt(n / 2, 0);
        TextDrucken(liste.left(a), false, 6, 1, y - 2, false, ziel);
        TextDrucken(liste.mid(a), false, 6, 1, y + 0.5f, false, ziel);
        return;
    }
    const int a = schnitt(n / 3, 0);
    // Starting from `a` guarantees b >= a, so the middle piece cannot get a negative length, which
    // mid() would take as "up to the end".
    const int b = schnitt(2 * n / 3, a);
    TextDrucken(liste.left(a), false, 6, 1, y - 2.8f, false, ziel);
    TextDrucken(liste.mid(a, b - a), false, 6, 1, y - 0.9f, false, ziel);
    TextDrucken(liste.mid(b), false, 6, 1, y + 1, false, ziel);
}

namespace {

// Zero hours and empty class lists are left blank instead of printed. The rows carry their own
// height, so their order in the block does not matter.
void zeilenDrucken(const Schulamtsblock& block, Zeichenziel& ziel)
{
    for (const Schulamtszeile& z : block.zeilen) {
        if (!z.klassen.isEmpty())
            SchulamtsKlassenDrucken(z.klassen, z.y, ziel);
        if (z.stunden != 0)
            TextDrucken(ZahlFormat(z.stunden), false, 8, 37.5f, z.y, true, ziel);
        TextDrucken(z.fach, false, 8, 39.5f, z.y, false, ziel);
        TextDrucken(z.lehrer, false, 8, 49.5f, z.y, false, ziel);
        if (z.lehrerStunden > 0)
            TextDrucken(ZahlFormat(z.lehrerStunden), false, 8, 82.5f, z.y, true, ziel);
    }
}

// ---- The plans ---------------------------------------------------------------------------------

constexpr float LehrerZeile = 74.1f / 11;

void raster(const LehrerSatz& l, const std::vector<ZeitSatz>& zeiten, Zeichenziel& ziel)
{
    // Teacher plan.
    RahmenLinien(0.3f, 87, 33, 189, 121, ziel);
    WaagrechteLinien(0.2f, 87, 41.2f, 102, 2, 5.7f, ziel);
    LotrechteLinien(0.2f, 99, 41.2f, 79.8f, 5, 18, ziel);
    // The eleven rows of the teacher plan share the 74.1 mm between 46.9 and 121; ten lines
    // separate them.
    WaagrechteLinien(0.2f, 87, 46.9f + LehrerZeile, 102, 10, LehrerZeile, ziel);
    const bool frau = Trimmen(l.Anrede) == QStringLiteral("F.");
    TextDrucken(frau ? QStringLiteral("PLAN der Lehrerin  ") : QStringLiteral("PLAN des Lehrers  "), true, 12, 89, 39,
                false, ziel);
    TextDrucken(QStringLiteral("Klasse, Fach in Abkürzung mit AG"), false, 7, 89, 41, false, ziel);
    TextDrucken(l.Anrede + Trimmen(l.Name), true, 14, 186, 40, true, ziel);
    TextDrucken(QStringLiteral("Stunden-"), false, 6, 89, 44.2f, false, ziel);
    TextDrucken(QStringLiteral("Beginn"), false, 6, 89, 46.2f, false, ziel);
    for (int d = 1; d <= 5; ++d)
        TextDrucken(TagKurz(int16_t(d)), true, 11, 103 + 18.0f * float(d - 1), 46.4f, false, ziel);
    // Slot 11 is the midday period and belongs in the seventh row: 51.6364 + 6 * 6.7364 = 92.0545.
    // Periods 7 to 10 therefore move down by one row. With fewer than eleven time records the
    // remaining rows show no time.
    for (int i = 1; i <= 11 && i <= int(zeiten.size()); ++i) {
        const float y = i == 11 ? 92.0545f : 51.6364f + float(i <= 6 ? i - 1 : i) * LehrerZeile;
        TextDrucken(Trimmen(zeiten[size_t(i - 1)].Beginn), false, 9, 98, y, true, ziel);
    }

    // Class plan.
    RahmenLinien(0.3f, 87, 124, 189, 269, ziel);
    WaagrechteLinien(0.2f, 87, 132.2f, 102, 1, 0, ziel);
    LotrechteLinien(0.2f, 99, 132.2f, 131.1f, 5, 18, ziel);
    // Twelve lines bound eleven rows; the last is at 137.9 + 11 * 11.4 = 263.3, where the column
    // lines end too. The legend stands below it.
    WaagrechteLinien(0.2f, 87, 137.9f, 102, 12, 11.4f, ziel);
    TextDrucken(QStringLiteral("PLAN der Klasse"), true, 12, 89, 130, false, ziel);
    TextDrucken(QStringLiteral("Fach in Abkürzung ohne AG"), false, 7, 89, 132, false, ziel);
    TextDrucken(QStringLiteral("Stunde"), false, 7, 89, 137.4f, false, ziel);
    for (int d = 1; d <= 5; ++d)
        TextDrucken(TagKurz(int16_t(d)), true, 11, 102 + 18.0f * float(d - 1), 137.4f, false, ziel);
    TextDrucken(QStringLiteral("(u)ungerade Wochen, (g)gerade Wochen; (1)1.Halbj., (2)2.Halbj."), false, 6, 89, 268.05f,
                false, ziel);
}

// Draws up to two entries into each of the 55 slots. Slots count through a day before going on to
// the next, eleven to a day, so slot 23 is the first of day 3. The row comes from PlanZeile, not
// from the slot's place in the day, because the midday slot is the day's last in the data.
void lehrerplan(const LehrerSatz& l, int16_t t, const Plandaten& daten, Zeichenziel& ziel)
{
    const auto faecher = Fachsaetze(t);
    ListenFortschrittBereich(1, 55);
    for (int s = 1; s <= 55; ++s) {
        ListenFortschrittWert(s);
        const Schulamtszelle zelle = SchulamtsLehrerzelle(daten, l.Kurz, s, faecher);
        if (zelle.eintrag[0].leer())
            continue;
        const int d = (s - 1) / 11 + 1;
        const float x = 100 + 18.0f * float(d - 1);
        const float y = 51.6364f + float(PlanZeile(s) - 1) * LehrerZeile;
        const Planeintrag& e1 = zelle.eintrag[0];
        const auto klasse = [](const Planeintrag& e) { return e.klassen + QLatin1Char(' '); };
        // The size is chosen from the first entry alone and used for both, so that two lines in a
        // cell start from the same size; the factor below may still shrink either of them.
        const float groesse =
            TextBreite(8, true, e1.fach, ziel) + TextBreite(8, false, klasse(e1), ziel) > 18 ? 6.f : 8.f;
        const auto marke = [](const Planeintrag& e) { return QLatin1Char('(') + e.ug + QLatin1Char(')'); };
        const auto eintrag = [&](const Planeintrag& e, float ey) {
            const QString k = klasse(e);
            // A long class list is set smaller, mark and all, rather than run over the day's
            // column line (1 mm in from the left one, half a millimetre clear of the right).
            QList<Textstueck> stuecke{{k, groesse, false}, {e.fach, groesse, true}};
            if (!e.ug.isEmpty())
                stuecke << Textstueck{marke(e), 6, false};
            const float f = FaktorFuerBreite(stuecke, 16.5f, ziel);
            TextDrucken(k, false, groesse * f, x, ey, false, ziel);
            // The pieces are set one behind the other, so each offset has to be measured with the
            // weight and size the piece before it is drawn in. Changing one without the other
            // would open gaps or make the texts overlap.
            const float versatz = TextBreite(groesse * f * Massstab, false, k, ziel);
            TextVersetzt(e.fach, true, groesse * f, x, versatz, ey, ziel);
            if (!e.ug.isEmpty())
                TextVersetzt(marke(e), false, 6 * f, x, versatz + TextBreite(groesse * f * Massstab, true, e.fach, ziel),
                             ey, ziel);
        };
        if (zelle.anzahl == 1) {
            eintrag(e1, y);
        } else {
            // Two lines of 8 points stand 2.9 mm apart, clear of each other ("5g" over "7ch9d").
            eintrag(e1, y - 1.4f);
            eintrag(zelle.eintrag[1], y + 1.5f);
        }
    }
}

// Fills the class plan and the pupil figures in the form's head. Needs the frames and labels of
// kopf and raster, whose coordinates it repeats.
void klassenplan(const KlasseSatz& k, Zeichenziel& ziel)
{
    TextDrucken(Trimmen(k.Schueler), false, 9, 89, 29, false, ziel);
    TextDrucken(Trimmen(k.Jungen), false, 9, 128, 25, true, ziel);
    TextDrucken(Trimmen(k.Maedchen), false, 9, 128, 29, true, ziel);
    TextDrucken(Trimmen(k.Kurz), true, 14, 186, 131, true, ziel);
    struct Ort
    {
        float dx, dy;
    };
    // Offsets by number of groups, row n - 1 for n groups: up to three stand in one column, four
    // to six in two columns 8 mm apart, filled downwards first. Each row must hold exactly as many
    // places as the groups it serves.
    static const std::vector<Ort> orte[] = {
        {{0, 0}},
        {{0, -2}, {0, 2}},
        {{0, -3}, {0, 0}, {0, 3}},
        {{-3, -2}, {-3, 2}, {5, -2}, {5, 2}},
        {{-3, -3}, {-3, 0}, {-3, 3}, {5, -3}, {5, 0}},
        {{-3, -3}, {-3, 0}, {-3, 3}, {5, -3}, {5, 0}, {5, 3}},
    };
    for (int s = 1; s <= 55; ++s) {
        const int d = (s - 1) / 11 + 1;
        const int periode = s - 11 * (d - 1);
        const float x = 103 + 18.0f * float(d - 1);
        const float y = 145.5f + float(PlanZeile(s) - 1) * 11.4f;
        // The midday period is labelled "0." and the other slots with their period number; the
        // label is drawn even when the slot is empty.
        TextDrucken(QString::number(periode == 11 ? 0 : periode) + QLatin1Char('.'), false, 9, 95, y, true, ziel);
        // Every filled entry, a blank one between them notwithstanding.
        const StundeSatz& st = k.Stunde[s];
        std::vector<int> gruppen;
        for (int g = 1; g <= 6; ++g)
            if (!IstLeer(st.Fach[g]))
                gruppen.push_back(g);
        if (gruppen.empty())
            continue;
        // Between 1 and 6 here, since empty slots were skipped and only six groups are read, so
        // orte[n - 1] exists. From four groups on the smaller type is needed for two columns in an
        // 18 mm day.
        const size_t n = gruppen.size();
        const float fachGroesse = n <= 3 ? 9 : 7;
        const float zeichenGroesse = n <= 3 ? 7 : 6;
        for (size_t i = 0; i < n; ++i) {
            const int g = gruppen[i];
            const float ex = x + orte[n - 1][i].dx;
            const float ey = y + orte[n - 1][i].dy;
            const QString fach = Trimmen(st.Fach[g]);
            TextDrucken(fach, true, fachGroesse, ex, ey, false, ziel);
            if (!IstLeer(st.UG[g]))
                TextVersetzt(QLatin1Char('(') + Trimmen(st.UG[g]) + QLatin1Char(')'), false, zeichenGroesse, ex,
                             TextBreite(fachGroesse * Massstab, true, fach, ziel), ey, ziel);
        }
    }
}

// Lists the assignments that found no row, in ascending order of their number. The fields are
// padded and also cut to fixed lengths, so a name longer than 20 characters appears shortened.
QString warnung(const LehrerSatz& l, const std::set<int>& ungezaehlt)
{
    QString text = l.Anrede.leftJustified(2, QLatin1Char(' '), true) +
                   l.Name.leftJustified(20, QLatin1Char(' '), true) + QLatin1Char('\n');
    for (int i : ungezaehlt) {
        const LehrauftragSatz& a = l.Lehrauftrag[i];
        text += QStringLiteral("Lehrauftrag :") + a.Fach.leftJustified(4, QLatin1Char(' '), true) +
                QStringLiteral(" mit ") + a.Std.leftJustified(4, QLatin1Char(' '), true) +
                QStringLiteral(" Stunden wurde nicht gezählt!\n");
    }
    return text;
}

} // namespace

// Collects who teaches a subject in a class and for how many hours. Names appear once, in the
// order first met, joined by " / ". Hours are added per matching group, not per slot: two weekly
// groups in one slot give 2, a "u" and a "g" group together 1. Without a match the name is empty
// and the hours are 0.
void FachlehrerSuchen(const KlasseSatz& klasse, const QString& fach, QString& lehrer, float& stunden)
{
    QStringList namen;
    stunden = 0;
    const QString gesucht = OhneGruppenZiffer(fach);
    for (int s = 1; s <= 55; ++s) {
        const StundeSatz& st = klasse.Stunde[s];
        for (int g = 1; g <= 6; ++g) {
            if (IstLeer(st.Fach[g]) || TextVergleich(gesucht, OhneGruppenZiffer(st.Fach[g])) != 1)
                continue;
            const QString name = Trimmen(st.Lehrer[g]);
            if (!name.isEmpty() && !namen.contains(name))
                namen << name;
            stunden += halb(st.UG[g]) ? 0.5f : 1.f;
        }
    }
    lehrer = namen.join(QStringLiteral(" / "));
}

// Turns a position into the text height of its row, leaving out the title rows. In type 1 position
// 21 is the first of the second area: n = 21, so y = 52.1 + 21 * 5.7 = 171.8, one row below the
// title at 166.1. Outside the type's positions it returns false and leaves `y` untouched.
bool SchulamtsZeileY(int16_t t, int p, float& y)
{
    const Bereiche& b = bereiche(t);
    const int r1 = b.zeilen[0], r2 = b.zeilen[1], r3 = b.zeilen[2];
    if (p < 1 || p > b.positionen)
        return false;
    int n;
    // Types 2 and 4 have one row more in the first area, above the usual first one: position 1
    // gives n = -1 and y = 46.4. That is why the limits are shifted by one.
    if (t == 2 || t == 4)
        n = p <= r1 + 1 ? p - 2 : p <= r1 + r2 + 1 ? p - 1 : p <= r1 + r2 + r3 + 1 ? p : p + 1;
    else
        n = p <= r1 ? p - 1 : p <= r1 + r2 ? p : p <= r1 + r2 + r3 ? p + 1 : p + 2;
    y = 52.1f + float(n) * Zeile;
    return true;
}

// Shortens classes of one level to their last letter: 5a, 5b and 6a, for which wert gives 5, 5 and
// 6, become "5ab6a". A blank class ends the list of an assignment. The commas between assignments
// are where SchulamtsKlassenDrucken prefers to break the line.
QString SchulamtsKlassen(const std::vector<const LehrauftragSatz*>& zeilen)
{
    QStringList teile;
    for (const LehrauftragSatz* a : zeilen) {
        QString teil = Trimmen(a->Klasse[1]);
        int stufe = wert(a->Klasse[1]);
        for (int c = 2; c <= 6 && !IstLeer(a->Klasse[c]); ++c) {
            const QString k = Trimmen(a->Klasse[c]);
            if (wert(k) == stufe) {
                teil += k.right(1);
            } else {
                teil += k;
                stufe = wert(k);
            }
        }
        teile << teil;
    }
    return teile.join(QLatin1Char(','));
}

// Sorts the teacher's assignments into form rows in two passes: first the subjects with a position
// in the chosen order, then leftovers into the free ones among the last three positions. What
// neither pass takes remains in `ungezaehlt` and leads to the warning. `klasse` may be null; the
// teacher column then stays empty.
Schulamtsblock SchulamtsformularZeilen(const LehrerSatz& l, int16_t t, const std::vector<FachSatz>& faecher, int folge,
                                       const KlasseSatz* klasse)
{
    Schulamtsblock block;
    const Bereiche& b = bereiche(t);
    for (int i = 1; i <= 20; ++i) {
        float faktor = 0;
        // FachFaktor is called for its output value only, hence the comma. Assignments with a
        // factor of 0 or less are not tracked, so they cause no warning if no row takes them.
        if (!IstLeer(l.Lehrauftrag[i].Fach) && (FachFaktor(l.Lehrauftrag[i].Fach, t, faktor), faktor > 0))
            block.ungezaehlt.insert(i);
    }
    std::set<int> belegt; // trailing positions held by an ordered subject
    for (const FachSatz& fach : faecher) {
        if (IstLeer(fach.Kurz))
            break;
        const QString& folgeText = folge == 1 ? fach.Folge1 : folge == 2 ? fach.Folge2 : fach.Folge3;
        const double stelle = ZahlLesen(folgeText);
        // The range check comes before the conversion, so that a huge number in the file cannot
        // overflow an integer; it becomes 0 and the subject is skipped.
        const int p = std::abs(stelle) < 1000 ? GanzzahlGerade(stelle) : 0;
        float y = 0;
        // A position the type has no row for takes no assignment: they stay uncounted.
        if (p <= 0 || !SchulamtsZeileY(t, p, y))
            continue;
        // With 30 positions these are 28, 29 and 30. They are marked as held even if the teacher
        // has no hours in the subject, because the subject is printed there anyway.
        if (p > b.positionen - 3)
            belegt.insert(p);
        Schulamtszeile z = sammeln(l, fach, block.ungezaehlt,
                                   [&fach](int, const LehrauftragSatz& a) { return gleichesFach(fach.Kurz, a.Fach); });
        z.y = y;
        z.fach = Trimmen(fach.Kurz);
        if (klasse) {
            QString lehrer;
            FachlehrerSuchen(*klasse, fach.Kurz, lehrer, z.lehrerStunden);
            // Several codes are printed as they are; only a single one is looked up to show the
            // teacher's name.
            z.lehrer = lehrer.contains(QLatin1Char('/')) ? lehrer : LehrernameSuchen(lehrer);
        }
        block.zeilen.push_back(z);
    }
    // The trailing positions no subject holds take the assignments left over.
    std::vector<int> frei;
    for (int p = b.positionen - 2; p <= b.positionen; ++p)
        if (!belegt.count(p))
            frei.push_back(p);
    size_t naechste = 0;
    for (int i = 1; i <= 20 && naechste < frei.size(); ++i) {
        // Tested again on each pass because sammeln removes all rows of the same working group at
        // once; without it they would use up a second position.
        if (!block.ungezaehlt.count(i))
            continue;
        const FachSatz* fach = fachSuchen(faecher, l.Lehrauftrag[i].Fach);
        // An assignment whose subject is not in the file uses up no position and stays uncounted.
        if (!fach)
            continue;
        const QString eigenes = l.Lehrauftrag[i].Fach;
        Schulamtszeile z = sammeln(l, *fach, block.ungezaehlt, [i, &eigenes](int k, const LehrauftragSatz& a) {
            return k == i || gleicheAG(eigenes, a.Fach);
        });
        // The result can be ignored: the free positions come from the type's own range.
        SchulamtsZeileY(t, frei[naechste++], z.y);
        z.fach = Trimmen(AGAnzeige(fach->Kurz));
        block.zeilen.push_back(z);
    }
    return block;
}

namespace {

void ohneFaecherMelden(const LehrerSatz& l)
{
    MsgBox(Trimmen(l.Anrede + l.Name) + QStringLiteral(":\nFür diese Schulart gibt es keine Fächerdatei!"), Knoepfe::Ok,
           Symbol::Information, QStringLiteral("Hinweis..."));
}

} // namespace

void SchulamtsformularDrucken(Zeichenziel& ziel, int folge)
{
    LehrerSatz l = AktLehrer;
    const int16_t t = SchulartNummer(l.Schulart);
    const int16_t fachdatei = FachdateiOeffnen(t, 0);
    if (fachdatei == 0) {
        ListenFortschrittWert(1);
        ohneFaecherMelden(l);
        return;
    }
    // Closes the subject file and resets the progress display on all ways out from here, including
    // the early return after "Nein".
    struct Abschluss
    {
        int16_t fachdatei;
        ~Abschluss()
        {
            ListenFortschrittWert(1);
            DateiSchliessen(fachdatei);
        }
    } abschluss{fachdatei};
    const std::vector<FachSatz> faecher = SaetzeLesen<FachSatz>(fachdatei);

    // Everything the form shows is worked out first: "Nein" to the warning leaves nothing drawn.
    LehrauftraegeErmitteln(l, 0, AnzahlKlassen(0));
    AktLehrer = l;
    const Plandaten daten = PlandatenLesen(false);
    int16_t r = -1;
    // Returns -1 for a blank code, 0 for a class that is not found and otherwise the number
    // counted from 1. The difference matters below: only a blank Klassenlehrer falls back to
    // VertreterKlasse, an unknown class does not.
    const auto suchen = [&daten](const QString& kurz) -> int16_t {
        if (IstLeer(kurz))
            return -1;
        for (size_t i = 0; i < daten.klassen.size(); ++i)
            if (TextVergleich(kurz, daten.klassen[i].Kurz) == 1)
                return int16_t(i + 1);
        return 0;
    };
    r = suchen(l.Klassenlehrer);
    if (r == -1)
        r = suchen(l.VertreterKlasse);
    // Points into `daten`, which therefore has to stay alive and unchanged until the class plan is
    // drawn.
    const KlasseSatz* klasse = r > 0 ? &daten.klassen[size_t(r - 1)] : nullptr;
    const Schulamtsblock block = SchulamtsformularZeilen(l, t, faecher, folge, klasse);

    SeiteEinrichten(ziel, 14, 10, 1, 0);
    bool plaene = true;
    if (!block.ungezaehlt.empty()) {
        Meldung m;
        m.text = warnung(l, block.ungezaehlt);
        m.titel = QStringLiteral("Warnung...");
        m.symbol = Symbol::Information;
        // Only a printer target asks whether to go on; other targets show the warning and draw the
        // form regardless.
        if (ziel.istDrucker()) {
            m.text += QStringLiteral("\nTrotzdem anzeigen bzw. drucken??");
            m.knoepfe = Knoepfe::JaNein;
            plaene = Dialoge().meldung(m) == Antwort::Ja;
        } else {
            Dialoge().meldung(m);
        }
    }
    if (!plaene) {
        // Nothing of this teacher is drawn; a PDF file keeps the forms before it.
        if (!dynamic_cast<Sammelziel*>(&ziel))
            ziel.KillDoc();
        return;
    }

    kopf(l, t, ziel);
    raster(l, daten.zeiten, ziel);
    bilanz(l, ziel);
    bereicheDrucken(t, ziel);
    zeilenDrucken(block, ziel);
    lehrerplan(l, t, daten, ziel);
    if (klasse)
        klassenplan(*klasse, ziel);
    // On a Sammelziel, EndDoc only marks a page break as due, so the next teacher's first drawing
    // command starts a new page, and setCopies has no effect while the document is open.
    if (ziel.istDrucker()) {
        ziel.EndDoc();
        ziel.setCopies(Kopien);
    }
}

// The caller keeps ownership: the target must outlive later calls of SchulamtsformulareAusdrucken,
// or be replaced with null before it goes.
void SchulamtsdruckerErsetzen(Zeichenziel* ziel)
{
    druckerErsatz() = ziel;
}

void SchulamtsformulareDrucken(const QStringList& kuerzel, int folge, Zeichenziel& drucker)
{
    // The callbacks ignore the teacher arguments because SchulamtsformularDrucken reads AktLehrer;
    // they rely on durchgehen having loaded that record.
    Lehrerblaetter::aufDrucker(drucker, [&kuerzel, folge](Zeichenziel& ziel) {
        Lehrerblaetter::durchgehen(17, kuerzel,
                                   [&ziel, folge](int16_t, int) { SchulamtsformularDrucken(ziel, folge); });
    });
}

void SchulamtsformulareVorschauen(const QStringList& kuerzel, int folge)
{
    // The print callback copies the list, so it can still be called after this function has
    // returned.
    Lehrerblaetter::vorschauen(
        17, kuerzel, [folge](Zeichenziel& ziel, int16_t) { SchulamtsformularDrucken(ziel, folge); },
        [kuerzel, folge](QWidget* eigner) { SchulamtsformulareAusdrucken(eigner, kuerzel, folge); });
}

// Tries the subject file of each teacher by opening and closing it, reports those without one and
// returns the codes of the others. It goes through AktLehrer and so changes the current teacher.
QStringList SchulamtsformulareVorpruefen(const QStringList& kuerzel)
{
    QStringList bleiben;
    Lehrerblaetter::durchgehen(17, kuerzel, [&bleiben](int16_t, int) {
        const int16_t fachdatei = FachdateiOeffnen(SchulartNummer(AktLehrer.Schulart), 0);
        if (fachdatei == 0) {
            ohneFaecherMelden(AktLehrer);
            return;
        }
        DateiSchliessen(fachdatei);
        bleiben << AktLehrer.Kurz;
    });
    return bleiben;
}

bool SchulamtsformulareAusdrucken(QWidget* eigner, const QStringList& kuerzel, int folge)
{
    // A teacher whose form cannot be drawn is named before the printer dialog, and a job left
    // with none asks for no printer.
    const QStringList bleiben = SchulamtsformulareVorpruefen(kuerzel);
    if (bleiben.isEmpty())
        return false;
    // `bleiben` is captured by reference, so the callback must run before this function returns.
    return Lehrerblaetter::ausdrucken(eigner, 17, druckerErsatz(), [&bleiben, folge](Zeichenziel& ziel) {
        Lehrerblaetter::durchgehen(17, bleiben,
                                   [&ziel, folge](int16_t, int) { SchulamtsformularDrucken(ziel, folge); });
    });
}

// Gathers what the teacher gives in one slot into at most two entries, separated by their week or
// half-year mark. With equal marks, classes 5a, 5b and 6a become "5ab6a" in one entry; the subject
// shown is that of the group met first.
Schulamtszelle SchulamtsLehrerzelle(const Plandaten& daten, const QString& kurz, int s,
                                    const std::optional<std::vector<FachSatz>>& faecher)
{
    Schulamtszelle zelle;
    Planeintrag* e = zelle.eintrag;
    PlangruppenDurchgehen(daten, kurz, s, false, [&](const KlasseSatz& k, bool ag, const StundeSatz& st, int g) {
        float faktor = 0;
        const bool zusatz = FachFaktor(st.Fach[g], faecher, faktor);
        // A working group or additional subject names no class; without a time value it is
        // no lesson, and the entry stays free for the next one.
        const bool mitKlasse = !ag && !zusatz;
        const auto neu = [&](Planeintrag& x, int nummer) {
            zelle.anzahl = nummer;
            x = {};
            if (!mitKlasse && faktor == 0)
                return;
            x.fach = Trimmen(st.Fach[g]);
            x.ug = Trimmen(st.UG[g]);
            if (mitKlasse) {
                x.klassen = Trimmen(k.Kurz);
                x.stufe = k.KlStufe;
            }
        };
        // Adds only the class: its last letter if the level is unchanged, otherwise the full code,
        // which then sets the level for the next comparison.
        const auto dazu = [&](Planeintrag& x) {
            if (ag)
                return;
            if (k.KlStufe == x.stufe) {
                x.klassen += Trimmen(k.Kurz).right(1);
            } else if (mitKlasse) {
                x.klassen += Trimmen(k.Kurz);
                x.stufe = k.KlStufe;
            }
        };
        // The order of the tests matters: an empty first entry is filled before marks are
        // compared, and a group with a third mark joins the second entry since there is no other
        // place for it.
        if (e[0].leer())
            neu(e[0], 1);
        else if (Trimmen(st.UG[g]) == e[0].ug)
            dazu(e[0]);
        else if (e[1].leer())
            neu(e[1], 2);
        else
            dazu(e[1]);
    });
    return zelle;
}
