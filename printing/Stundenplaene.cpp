/*
 * Draws the week plans of classes, teachers and rooms and supplies the cell routines for other
 * plans. The timetable is stored by class, so a class cell is read directly, while a teacher's or
 * room's cell is gathered by searching the class records for the slot. PlandatenLesen loads the
 * records once; the plan functions then draw frame and heads and walk through the 55 slots, 11 per
 * day. Layout follows the globals DruckArt and DinA6, which must be set before. Plandaten must
 * also carry its name lookup, `namen`, before a plan is drawn.
 */
#include "printing/Stundenplaene.h"

#include "core/Jahresdateien.h"
#include "core/Programmstart.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Textroutinen.h"
#include "printing/ModDruck.h"

namespace {

constexpr float Duenn = 0.2f, Dick = 0.4f;
const QRgb Grau = qRgb(192, 192, 192);
const QString Legende = QStringLiteral("(u)ungerade Wochen, (g)gerade Wochen; (1)1.Halbj., (2)2.Halbj.");
// The two records of the working groups lie behind the classes and are searched in addition to the
// counted ones.
constexpr int AGSatz1 = 47, AGSatz2 = 48;
// Between a text and the next column's text or the cell's line.
constexpr float Luft = 0.4f;

// The file is closed on every way out.
struct Dateischluss
{
    // Must not be copied, as each copy would close the file again.
    int16_t nr;
    ~Dateischluss() { DateiSchliessen(nr); }
};

QString stand()
{
    // The German short date, whatever the machine's locale.
    return QStringLiteral("Schuljahr:") + Schuljahr(QStringLiteral("/")) + QStringLiteral("    Stand: ") +
           Heute().toString(QStringLiteral("dd.MM.yyyy"));
}

// Does nothing for a preview, so the plan functions can call it without knowing their target. The
// copies are set back after the document has ended.
void dokumentEnde(Zeichenziel& ziel)
{
    if (!ziel.istDrucker())
        return;
    ziel.EndDoc();
    ziel.setCopies(Kopien);
}

// A page drawn at (ox, oy): the quarters of the sheet of teacher plans.
struct Blatt
{
    Zeichenziel& ziel;
    // Added to every coordinate by the methods below, so that a plan is laid out as if its sheet
    // began at 0, 0.
    float ox = 0, oy = 0;

    void text(const QString& t, bool fett, float groesse, float x, float y, bool rechts = false) const
    {
        TextDrucken(t, fett, groesse, ox + x, oy + y, rechts, ziel);
    }
    void waagrecht(float breite, float x, float y, float laenge) const
    {
        WaagrechteLinien(breite, ox + x, oy + y, laenge, 1, 0, ziel);
    }
    void lotrecht(float breite, float x, float y, float laenge) const
    {
        LotrechteLinien(breite, ox + x, oy + y, laenge, 1, 0, ziel);
    }
    void grau(float x, float y, float b, float h) const { GrauFelder(Duenn, 0, Grau, ox + x, oy + y, b, h, 1, ziel); }
};

// A lesson time in the row of its period: Beginn, "-" and Ende in 8.
void zeitDrucken(const Blatt& b, const ZeitSatz& zeit, float y, float endeVersatz)
{
    // The dash stands also without times: the row keeps its form to be filled in by hand.
    b.text(zeit.Beginn, false, 8, 8, y, true);
    b.text(QStringLiteral("-"), false, 8, 4, y + 3);
    b.text(zeit.Ende, false, 8, 8, y + endeVersatz, true);
}

// The day names centred in their columns, measured at `messGroesse` and printed bold 12.
void tageDrucken(const Blatt& b, bool kurz, float messGroesse, float links, float spalte, float y)
{
    for (int d = 1; d <= 5; ++d) {
        const QString name = kurz ? TagKurz(int16_t(d)) : TagLang(int16_t(d));
        // Set before measuring, because the width depends on the font the target has at that
        // moment.
        b.ziel.FontName = Druckschrift;
        const float w = TextBreite(messGroesse, true, name, b.ziel);
        // In a column of 32 mm starting at 10, a name 20 mm wide begins at 10 + 6 = 16 on Monday
        // and at 80 on Wednesday.
        b.text(name, true, 12, links + float(d - 1) * spalte + (spalte - w) / 2, y);
    }
}

// The class of an A4 teacher or room plan and, below it, `zweite` (its room or its teacher) in
// bold `groesse`; ": -" in 9 at both lines without a class.
void klasseDrucken(const Blatt& b, const KlasseSatz* klasse, const QString& zweite, float groesse, float y1, float y2)
{
    if (klasse) {
        b.text(QStringLiteral(": ") + Trimmen(klasse->Kurz), true, groesse, 31, y1);
        b.text(QStringLiteral(": ") + zweite, true, groesse, 31, y2);
    } else {
        b.text(QStringLiteral(": -"), false, 9, 31, y1);
        b.text(QStringLiteral(": -"), false, 9, 31, y2);
    }
}

// "Zeit" and the day names of an A4 teacher or room plan on the line y, the legend below.
void spaltenkoepfe(const Blatt& b, float y, float legendeY)
{
    b.text(QStringLiteral("Zeit"), false, 9, 8, y, true);
    tageDrucken(b, false, 12, 10, 32, y);
    b.text(Legende, false, 8, 12, legendeY);
}

// The A4 grid of teacher and room plans with its top line at t.
void rasterA4(const Blatt& b, float t)
{
    // The grey areas come first so that they do not cover the lines.
    b.grau(0, t, 170, 9);
    b.grau(0, t, 10, 152);
    // The head is 9 mm high and the 11 rows 13 mm each: 87 is the line below period 6, 100 the one
    // below the midday row and 152 the bottom.
    for (float y : {0.f, 9.f, 87.f, 100.f, 152.f})
        b.waagrecht(Dick, 0, t + y, 170);
    for (float y : {22.f, 35.f, 48.f, 61.f, 74.f, 113.f, 126.f, 139.f})
        b.waagrecht(Duenn, 0, t + y, 170);
    for (float x : {0.f, 170.f})
        b.lotrecht(Dick, x, t, 152);
    for (float x : {10.f, 42.f, 74.f, 106.f, 138.f})
        b.lotrecht(Duenn, x, t, 152);
}

void rasterViertel(const Blatt& b)
{
    b.waagrecht(Dick, 0, 0, 89);
    b.waagrecht(Dick, 0, 8, 89);
    b.grau(0, 8, 89, 5);
    b.grau(0, 8, 9, 126);
    // Same division as on A4 with rows of 11 mm from 13 on: 79 is below period 6, 90 below the
    // midday row, 134 the bottom.
    for (float y : {13.f, 79.f, 90.f, 134.f})
        b.waagrecht(Dick, 0, y, 89);
    for (float y : {24.f, 35.f, 46.f, 57.f, 68.f, 101.f, 112.f, 123.f})
        b.waagrecht(Duenn, 0, y, 89);
    for (float x : {0.f, 89.f})
        b.lotrecht(Dick, x, 0, 134);
    for (float x : {9.f, 25.f, 41.f, 57.f, 73.f})
        b.lotrecht(Duenn, x, 8, 126);
}

// Lesson times and cells of a teacher's or room's plan: `links` and `oben` are the left line of
// Monday's column and the top line of the first row.
struct Planraster
{
    // `zeitBasis` is the text line of the first row, shared by times and cells; `endeVersatz` is
    // the distance from there down to the end time. `zelleX` is where the text of Monday's cells
    // begins.
    float zeitBasis, zeilenHoehe, endeVersatz, zelleX, spalte, links, oben;
};

// Prints the lesson times and then calls `zelle` for each slot with its text position and its
// right and bottom edges, page offset included. For slot 14 of the A4 teacher plan (day 2, period
// 3) these are x 13 + 32 = 45, y 87 + 26 = 113, right edge 10 + 64 = 74 and bottom edge 82 + 39 =
// 121.
template <class Zelle> void zellenDrucken(const Blatt& b, const Plandaten& daten, const Planraster& r, Zelle&& zelle)
{
    for (int k = 1; k <= 11 && k <= int(daten.zeiten.size()); ++k) {
        // Record 11 is the midday lesson and goes to row 7, which moves periods 7 to 10 down to
        // rows 8 to 11. This has to match PlanZeile, or times and cells would drift apart.
        const int zeile = k == 11 ? 7 : (k <= 6 ? k : k + 1);
        zeitDrucken(b, daten.zeiten[size_t(k - 1)], r.zeitBasis + float(zeile - 1) * r.zeilenHoehe, r.endeVersatz);
    }
    ListenFortschrittBereich(1, 55);
    for (int s = 1; s <= 55; ++s) {
        ListenFortschrittWert(s);
        const int d = AufrundenDivision(int16_t(s), 11);
        const float x = b.ox + r.zelleX + float(d - 1) * r.spalte;
        const float y = b.oy + r.zeitBasis + float(PlanZeile(s) - 1) * r.zeilenHoehe;
        const Zellrand rand{b.ox + r.links + float(d) * r.spalte, b.oy + r.oben + float(PlanZeile(s)) * r.zeilenHoehe};
        zelle(s, x, y, rand);
    }
    ListenFortschrittWert(1);
}

// Within one level just the last letter is added: 7a, 7b and 8c give "7ab8c". The comparison is
// with the level added last, so the classes should arrive in order of level.
void anhaengen(Planeintrag& e, const KlasseSatz& k)
{
    const QString name = Trimmen(k.Kurz);
    if (k.KlStufe == e.stufe) {
        e.klassen += name.right(1);
    } else {
        e.klassen += name;
        e.stufe = k.KlStufe;
    }
}

// The third line names what the plan is not about: the teacher on a room plan, the room on a
// teacher plan.
void fuellen(Planeintrag& e, const KlasseSatz& k, bool ag, const StundeSatz& st, int g, bool raum, bool mitSchulart)
{
    e.fach = Trimmen(st.Fach[g]);
    e.ug = Trimmen(st.UG[g]);
    e.dritter = Trimmen(raum ? st.Lehrer[g] : st.Raum[g]);
    // A working group has no class to name. Its `schulart` stays empty too, which later keeps its
    // subject as an abbreviation.
    if (ag)
        return;
    e.klassen = Trimmen(k.Kurz);
    e.stufe = k.KlStufe;
    // Filled for the first entry alone, since full names are used just when a cell has a single
    // entry.
    if (mitSchulart)
        e.schulart = k.Schulart;
}

struct Zellenstil
{
    // `dx1` and `dx2` move the first and the second entry sideways from the cell's text position,
    // `dy` moves both up or down.
    float s, m, dx1, dx2, dy;
};

// Two entries stand side by side, mostly in smaller type. On the quarter sheet, with columns of 16
// mm, they begin 8 mm apart (-1.5 and 6.5); an A4 column of 32 mm keeps size 9 with the second
// entry 15 mm to the right.
Zellenstil zellenstil(bool raum, int anzahl)
{
    const bool eins = anzahl == 1;
    switch (DruckArt) {
    case 15:
    case 16:
        return eins ? Zellenstil{9, 7, 0, 0, -1} : Zellenstil{6, 5, -0.5f, 7, -1};
    case 20:
    case 21:
        return eins ? Zellenstil{9, 7, 0, 0, 1} : Zellenstil{6, 5, -0.5f, 7, 1};
    default:
        if (!raum && DinA6 && !eins)
            return {6, 5, -1.5f, 6.5f, 0};
        return {9, 7, 0, 15, 0};
    }
}

// Takes the cell by value because abbreviations are replaced by full names before printing.
void planzelleDrucken(Planzelle zelle, bool raum, float x, float y, const Zellrand& rand, Namensuche& namen,
                      Zeichenziel& ziel)
{
    const int n = zelle.anzahl();
    if (n == 0)
        return;
    const Zellenstil stil = zellenstil(raum, n);
    if (n == 1) {
        Planeintrag& e = zelle.eintrag[0];
        // Full names need the width of an A4 column and a cell with one entry; elsewhere the
        // abbreviation stays.
        if (!raum && DruckArt == 12 && !DinA6 && !IstLeer(e.schulart))
            e.fach = namen.fach(e.fach, e.schulart);
        if (raum && DruckArt == 13) {
            if (!IstLeer(e.schulart))
                e.fach = namen.fach(e.fach, e.schulart);
            if (!e.dritter.isEmpty())
                e.dritter = namen.lehrer(e.dritter);
        }
    }
    for (int i = 0; i < n; ++i) {
        const Planeintrag& e = zelle.eintrag[i];
        const float ex = x + (i == 0 ? stil.dx1 : stil.dx2);
        // The third line lies 6 mm below the first. If it came closer than `Luft` to the bottom
        // edge, the whole entry moves up by the excess: with the edge 6 mm below the first line
        // that is 0.4 mm.
        const float ey = y + stil.dy - qMax(0.f, y + stil.dy + 6 - (rand.unten - Luft));
        // The first of two entries ends where the second begins.
        const float breite = (i == 0 && n == 2 ? x + stil.dx2 : rand.rechts) - Luft - ex;
        FachInZelle(e.fach, e.ug, stil.s, stil.m, ex, ey, breite, 3, ziel);
        TextInZelle(e.klassen, false, stil.s, ex, ey + 3, breite, 3, ziel);
        TextInZelle(e.dritter, false, stil.s, ex, ey + 6, breite, 3, ziel);
    }
}

} // namespace

QString Namensuche::lehrer(const QString& kurz)
{
    // An empty name is inserted first and filled just when the key is new, so each abbreviation is
    // looked up once, even one without a result. Later changes to the file are not seen by this
    // object.
    const auto [ort, neu] = lehrer_.try_emplace(Trimmen(kurz));
    if (neu)
        ort->second = LehrernameSuchen(kurz);
    return ort->second;
}

QString Namensuche::fach(const QString& fach, const QString& schulart)
{
    bool zahl = false;
    const int code = Trimmen(schulart).toInt(&zahl);
    // Full names are looked up for school types 1 to 4; with any other text the trimmed
    // abbreviation is returned.
    if (!zahl || code < 1 || code > 4)
        return Trimmen(fach);
    // The school type is part of the key, because the same abbreviation can have a different name
    // in each subject file.
    const auto [ort, neu] = faecher_.try_emplace({Trimmen(fach), Trimmen(schulart)});
    if (neu)
        ort->second = FachnameSuchen(fach, schulart);
    return ort->second;
}

Plandaten PlandatenLesen(bool nullstunde)
{
    Plandaten d;
    d.nullstunde = nullstunde;
    {
        // The block closes the class file before the time file is opened.
        const Dateischluss klassen{KlassendateiOeffnen(0)};
        d.klassen = SaetzeLesen<KlasseSatz>(klassen.nr);
    }
    // The first blank abbreviation ends the count, so classes behind a gap are not included.
    while (d.klassenAnzahl < KlasseSatz::Klassenzeilen && !IstLeer(d.klassen[size_t(d.klassenAnzahl)].Kurz))
        ++d.klassenAnzahl;
    const Dateischluss zeiten{ZeitdateiOeffnen()};
    d.zeiten = SaetzeLesen<ZeitSatz>(zeiten.nr);
    return d;
}

// Slots run down the day, with the midday lesson as the eleventh: 6 gives row 6, 7 gives 8, 10
// gives 11, 11 gives 7, and 12 starts the next day at row 1.
int PlanZeile(int stunde)
{
    const int p = stunde % 11;
    return p == 0 ? 7 : (p <= 6 ? p : p + 1);
}

// Calls `tun` for each group of the slot in which the teacher or room stands, several times for
// one class if it has several such groups. Classes come in file order, then the working groups;
// PlanzelleSammeln depends on this order. A blank `kurz` would match every group left empty.
void PlangruppenDurchgehen(const Plandaten& daten, const QString& kurz, int stunde, bool raum,
                           const std::function<void(const KlasseSatz& k, bool ag, const StundeSatz& st, int g)>& tun)
{
    const QString gesucht = Trimmen(kurz);
    std::vector<int> saetze;
    for (int nr = 1; nr <= qMin(daten.klassenAnzahl, int(KlasseSatz::Klassenzeilen)); ++nr)
        saetze.push_back(nr);
    saetze.push_back(AGSatz1);
    saetze.push_back(AGSatz2);
    for (const int nr : saetze) {
        // A file can end before the working-group records; they are then passed over.
        if (nr > int(daten.klassen.size()))
            continue;
        const KlasseSatz& k = daten.klassen[size_t(nr - 1)];
        const StundeSatz& st = k.Stunde[stunde];
        for (int g = 1; g <= 6; ++g)
            if (Trimmen(raum ? st.Raum[g] : st.Lehrer[g]) == gesucht)
                tun(k, nr >= AGSatz1, st, g);
    }
}

// Lessons with the same week mark share an entry. 7a and 7b marked u and 8a marked g give "7ab"
// and "8a"; a further 9a marked 1 finds both entries taken and joins the second as "8a9a". A
// joined lesson adds its class alone: subject, mark and third line stay those of the lesson that
// filled the entry.
Planzelle PlanzelleSammeln(const Plandaten& daten, const QString& kurz, int stunde, bool raum)
{
    Planzelle zelle;
    PlangruppenDurchgehen(daten, kurz, stunde, raum, [&](const KlasseSatz& k, bool ag, const StundeSatz& st, int g) {
        Planeintrag& e1 = zelle.eintrag[0];
        Planeintrag& e2 = zelle.eintrag[1];
        if (e1.leer())
            fuellen(e1, k, ag, st, g, raum, true);
        else if (Trimmen(st.UG[g]) == e1.ug) {
            if (!ag)
                anhaengen(e1, k);
        } else if (e2.leer())
            fuellen(e2, k, ag, st, g, raum, false);
        else if (!ag)
            anhaengen(e2, k);
    });
    return zelle;
}

// Groups with a subject are laid out by their number: one uses the whole cell, two or three stand
// in one row, four in two rows of two, five or six in rows of three. Groups without a subject
// leave no gap.
void KlassenZelle(const StundeSatz& stunde, float x, float y, float breite, const Zellrand& rand,
                  const QString& schulart, const Plandaten& daten, Zeichenziel& ziel)
{
    std::vector<int> gruppen;
    for (int g = 1; g <= 6; ++g)
        if (!IstLeer(stunde.Fach[g]))
            gruppen.push_back(g);
    const int n = int(gruppen.size());
    if (n == 0)
        return;
    struct Stil
    {
        // Sizes and line distances depend on the number of entries. `oben` and `unten` move the
        // upper and lower row from the cell's text line and apply from four entries on.
        float text1, textMehr, marke1, markeMehr, abstand1, abstand23, abstand46, xEins, spalte, oben, unten;
    };
    Stil st;
    switch (DruckArt) {
    case 14:
        st = {9, 6, 7, 5, 3, 3, 2, 3, 1, -2, 0 + 3 * 2};
        break;
    case 18:
        st = {9, 6, 7, 5, 3, 3, 2, 2, 0.5f, -2.5f, -1 + 2 * 2};
        break;
    case 22:
        st = {9, 5, 7, 5, 3, 3, 2, 0, 0, -1.5f, 1 + 2 * 2};
        break;
    default:
        st = {10, 9, 7, 7, 3.5f, 3, 2.5f, 2, 1, -3, 1 + 2 * 2.5f};
        break;
    }
    const float text = n == 1 ? st.text1 : st.textMehr;
    const float marke = n == 1 ? st.marke1 : st.markeMehr;
    const float abstand = n == 1 ? st.abstand1 : (n <= 3 ? st.abstand23 : st.abstand46);
    // With four entries the columns are still a third of the cell wide, so the right entry of each
    // row gets the remaining two thirds.
    const int proZeile = n == 4 ? 2 : 3;
    // Full names are reserved for the single entry of this plan type. Working groups keep their
    // abbreviations.
    const bool namen = DruckArt == 11 && n == 1 && IstAG(stunde.Fach[gruppen[0]]) != 1;
    // This plan type leaves out the room, so its entries are one line shorter when the bottom edge
    // is checked.
    const int zeilen = DruckArt == 18 ? 2 : 3;
    for (int k = 0; k < n; ++k) {
        const int g = gruppen[size_t(k)];
        float ex = 0, ey = y, ende = rand.rechts;
        if (n == 1) {
            ex = x + st.xEins;
        } else {
            const int spalte = k % proZeile;
            ex = x + float(spalte) * breite / 3 + st.spalte;
            if (n >= 4)
                ey = k < proZeile ? y + st.oben : y + st.unten;
            // An entry with a neighbour on its right ends where the neighbour begins.
            if (spalte < proZeile - 1 && k < n - 1)
                ende = x + float(spalte + 1) * breite / 3 + st.spalte;
        }
        // Moves the entry up if its last line would come closer than `Luft` to the bottom edge. In
        // a class plan row of 19.1 mm at y 59 the lower entries start at 65 and end at 70, while
        // the limit is 70.1 - 0.4 = 69.7, so they rise by 0.3 mm.
        ey -= qMax(0.f, ey + float(zeilen - 1) * abstand - (rand.unten - Luft));
        const float b = ende - Luft - ex;
        const QString fach = namen ? daten.namen->fach(stunde.Fach[g], schulart) : Trimmen(stunde.Fach[g]);
        const QString lehrer = namen ? daten.namen->lehrer(stunde.Lehrer[g]) : Trimmen(stunde.Lehrer[g]);
        FachInZelle(fach, stunde.UG[g], text, marke, ex, ey, b, abstand, ziel);
        TextInZelle(lehrer, false, text, ex, ey + abstand, b, abstand, ziel);
        if (DruckArt != 18)
            TextInZelle(stunde.Raum[g], false, text, ex, ey + 2 * abstand, b, abstand, ziel);
    }
}

// Unlike the teacher and room plans it does not call SeiteEinrichten, so the page must be set up
// before. On a printer each class is a document of its own.
void KlassenplanDrucken(const KlasseSatz& klasse, const Plandaten& daten, Zeichenziel& ziel)
{
    const Blatt b{ziel};
    const bool mittag = daten.nullstunde;
    // Both forms fill about 210 mm, 11 rows of 19.1 or 10 of 21, so the outer frame can stay the
    // same.
    const float h = mittag ? 19.1f : 21.f;
    const int zeilen = mittag ? 11 : 10;

    b.grau(0, 42, 170, 9);
    b.grau(0, 42, 10, 219);
    b.waagrecht(Dick, 0, 42, 170);
    b.waagrecht(Dick, 0, 51, 170);
    for (int r = 1; r <= zeilen; ++r) {
        // Thick below period 6 (and below the midday row) and at the bottom.
        const bool dick = r == 6 || (mittag && r == 7) || r == zeilen;
        b.waagrecht(dick ? Dick : Duenn, 0, 51 + float(r) * h, 170);
    }
    b.lotrecht(Dick, 0, 42, 219);
    b.lotrecht(Dick, 170, 42, 219);
    for (float x : {10.f, 42.f, 74.f, 106.f, 138.f})
        b.lotrecht(Duenn, x, 42, 219);

    b.text(SchulKopf, true, 17, 0, 8);
    b.text(QStringLiteral("Stundenplan"), true, 14, 10, 18);
    b.text(stand(), false, 12, 52, 18);
    const char* zeilenKoepfe[] = {"Klasse", "Lehrer", "Vertreter", "Raum"};
    for (int i = 0; i < 4; ++i)
        b.text(QString::fromUtf8(zeilenKoepfe[i]), false, 9, 10, 26 + 4 * float(i));
    for (float y : {26.f, 30.f, 34.f})
        b.text(QStringLiteral(":"), false, 9, 31, y);
    b.text(QStringLiteral(": ") + Trimmen(klasse.KlRaum), false, 9, 31, 38);
    b.text(klasse.Kurz, true, 17, 33, 27);
    b.text(daten.namen->lehrer(klasse.KlLehrer), true, 9, 33, 30);
    b.text(daten.namen->lehrer(klasse.Vertreter), true, 9, 33, 34);
    b.text(QStringLiteral("Zeit"), false, 9, 1, 49);
    const float tagX[] = {17, 47, 78, 110, 144};
    for (int d = 1; d <= 5; ++d)
        b.text(TagLang(int16_t(d)), true, 12, tagX[d - 1], 49);
    b.text(Legende, false, 8, 12, 265);

    // Period p's row: 1 to 6, the midday row 7 with "mit Nullstunde", then 7 to 10 below it.
    const auto zeile = [mittag](int p) { return p == 0 ? 7 : (p <= 6 || !mittag ? p : p + 1); };
    // The text line is 8 mm below the top of its row; the first row starts at 51.
    const auto bezug = [h](int r) { return 59 + float(r - 1) * h; };
    for (int k = 1; k <= 11 && k <= int(daten.zeiten.size()); ++k) {
        if (k == 11 && !mittag)
            continue;
        zeitDrucken(b, daten.zeiten[size_t(k - 1)], bezug(zeile(k % 11)), 7);
    }
    ListenFortschrittBereich(1, 55);
    for (int s = 1; s <= 55; ++s) {
        ListenFortschrittWert(s);
        const int p = s % 11;
        // Without the midday row its lessons have no place on the plan and are left out, as is
        // their time above.
        if (p == 0 && !mittag)
            continue;
        // Division rounded up: slot 11 is still day 1, slot 12 is day 2.
        const int d = (s + 10) / 11;
        const float x = 10 + float(d - 1) * 32, y = bezug(zeile(p));
        // Taking off the 8 mm again gives the top of the row, so row 1 of 21 mm ends at 59 - 8 +
        // 21 = 72.
        KlassenZelle(klasse.Stunde[s], x, y, 32, {x + 32, y - 8 + h}, klasse.Schulart, daten, ziel);
    }
    ListenFortschrittWert(1);
    dokumentEnde(ziel);
}

void LehrerZelle(const QString& lehrer, int stunde, float x, float y, const Zellrand& rand, const Plandaten& daten,
                 Zeichenziel& ziel)
{
    planzelleDrucken(PlanzelleSammeln(daten, lehrer, stunde, false), false, x, y, rand, *daten.namen, ziel);
}

void RaumZelle(const QString& raum, int stunde, float x, float y, const Zellrand& rand, const Plandaten& daten,
               Zeichenziel& ziel)
{
    planzelleDrucken(PlanzelleSammeln(daten, raum, stunde, true), true, x, y, rand, *daten.namen, ziel);
}

// `n` is the teacher's running number from 1 and matters just for the quarter sheets. Numbers 1 to
// 4 go to the top left, top right, bottom left and bottom right, and 5 begins a new sheet. The
// page is set up with the first quarter and the document ended with the fourth, so after a number
// not divisible by 4 the caller has to end it.
void LehrerplanDrucken(const LehrerSatz& lehrer, int16_t n, const Plandaten& daten, Zeichenziel& ziel)
{
    // No separator is added here; a space before the name has to come from `Anrede`.
    const QString name = lehrer.Anrede + Trimmen(lehrer.Name);
    const auto zelle = [&](int s, float x, float y, const Zellrand& rand) {
        LehrerZelle(lehrer.Kurz, s, x, y, rand, daten, ziel);
    };
    if (DinA6) {
        const int viertel = n % 4;
        Blatt b{ziel, viertel == 2 || viertel == 0 ? 105.f : 0.f, viertel == 3 || viertel == 0 ? 145.f : 0.f};
        if (viertel == 1)
            SeiteEinrichten(ziel, 8, 8, 1, 0);
        rasterViertel(b);
        b.text(name, true, 14, 1, 7);
        b.text(stand(), false, 6, 83, 7, true);
        b.text(QStringLiteral("Zeit"), false, 9, 8, 12, true);
        tageDrucken(b, true, 10, 10, 16, 13);
        // Rows of 11 mm and columns of 16 mm, the first cell starting at 9, 13, in line with
        // rasterViertel.
        zellenDrucken(b, daten, {17, 11, 6, 11, 16, 9, 13}, zelle);
        if (viertel == 0)
            dokumentEnde(ziel);
        return;
    }
    SeiteEinrichten(ziel, 20, 10, 0, 0);
    const Blatt b{ziel};
    rasterA4(b, 73);
    b.text(SchulKopf, true, 17, 0, 8);
    b.text(QStringLiteral("Lehrerplan"), true, 14, 10, 38);
    b.text(stand(), false, 9, 40, 38);
    b.text(QStringLiteral("Lehrer"), false, 9, 10, 46);
    b.text(QStringLiteral("Klasse"), false, 9, 10, 50);
    b.text(QStringLiteral("Raum"), false, 9, 10, 54);
    b.text(QStringLiteral(":"), false, 9, 31, 46);
    b.text(name, true, 18, 33, 47);
    // The class of which the teacher is class teacher.
    const KlasseSatz* klasse = nullptr;
    // Without this test a teacher who has no class could be matched with an unused class record.
    if (!IstLeer(lehrer.Klassenlehrer))
        for (const KlasseSatz& k : daten.klassen)
            if (TextVergleich(lehrer.Klassenlehrer, k.Kurz) == 1) {
                klasse = &k;
                break;
            }
    klasseDrucken(b, klasse, klasse ? Trimmen(klasse->KlRaum) : QString(), 9, 50, 54);
    spaltenkoepfe(b, 80, 229);
    // The first row starts at 82, the grid's top line at 73 plus the head of 9 mm, and its text
    // line is 5 mm lower.
    zellenDrucken(b, daten, {87, 13, 6, 13, 32, 10, 82}, zelle);
    dokumentEnde(ziel);
}

void RaumplanDrucken(const RaumSatz& raum, const Plandaten& daten, Zeichenziel& ziel)
{
    SeiteEinrichten(ziel, 20, 10, 0, 0);
    const Blatt b{ziel};
    rasterA4(b, 80);
    b.text(SchulKopf, true, 17, 0, 12);
    b.text(QStringLiteral("Raumplan"), true, 14, 10, 22);
    b.text(stand(), false, 9, 37, 22);
    b.text(QStringLiteral("Raum"), false, 9, 10, 57);
    b.text(QStringLiteral("Klasse"), false, 9, 10, 65);
    b.text(QStringLiteral("Lehrer"), false, 9, 10, 70);
    b.text(raum.Kurz, true, 100, 33, 64);
    b.text(raum.Bezeichnung, true, 14, 130, 57);
    b.text(QStringLiteral(":"), false, 9, 31, 57);
    // The first class, in file order, whose class room this is.
    const KlasseSatz* klasse = nullptr;
    // Stops at the counted classes, so blank records and the working groups are not taken for the
    // room's class.
    for (int nr = 1; nr <= daten.klassenAnzahl && nr <= int(daten.klassen.size()); ++nr)
        if (Trimmen(daten.klassen[size_t(nr - 1)].KlRaum) == Trimmen(raum.Kurz)) {
            klasse = &daten.klassen[size_t(nr - 1)];
            break;
        }
    klasseDrucken(b, klasse, klasse ? daten.namen->lehrer(klasse->KlLehrer) : QString(), 10, 65, 70);
    spaltenkoepfe(b, 87, 236);
    // Same grid as the teacher plan but 7 mm lower: the rows start at 80 + 9 = 89, with the text
    // line at 94.
    zellenDrucken(b, daten, {94, 13, 7, 13, 32, 10, 89}, [&](int s, float x, float y, const Zellrand& rand) {
        RaumZelle(raum.Kurz, s, x, y, rand, daten, ziel);
    });
    dokumentEnde(ziel);
}
