/*
 * Draws one print job into a Zeichenziel, which is a printer or the preview. GesamtplanDrucken
 * sets up the page, reads the year's records into a Jobdaten and hands over by DruckArt:
 * gesamtplaeneDrucken builds one page per item set and day from heading, grid and columns,
 * belegungDrucken fills a single page. The job itself lies in the shared values DruckArt,
 * DruckAuswahl, DruckTage and DruckUeberschrift, which have to be set before the call. Preview and
 * printout run through the same drawing code, and the preview keeps a copy of these values for a
 * later printout.
 */
#include "printing/Gesamtplaene.h"

#include "core/Jahresdateien.h"
#include "core/Programmstart.h"
#include "core/Schuljahr.h"
#include "core/Textroutinen.h"
#include "printing/ModDruck.h"
#include "printing/Planauftrag.h"
#include "printing/Stundenplaene.h"
#include "printing/frmVorschau.h"

#include <QCoreApplication>

namespace {

constexpr float Duenn = 0.2f, Dick = 0.4f;
constexpr float Breite = 280; // the drawing area, 170 mm high
const QRgb Grau = qRgb(192, 192, 192);

QString kopfzeile()
{
    // The German short date, whatever the machine's locale.
    return SchulKopf + QStringLiteral(" Schuljahr: ") + Schuljahr(QStringLiteral("/")) + QStringLiteral("  Stand: ") +
           Heute().toString(QStringLiteral("dd.MM.yyyy"));
}

// The chosen items up to the first blank entry, and the days up to the first 0.
QStringList auswahl(int hoechstens)
{
    QStringList items;
    // Counting starts at 1, entry 0 is not looked at. A blank entry ends the list, so items behind
    // a gap are not printed.
    for (int i = 1; i <= hoechstens && i < int(DruckAuswahl.size()) && !IstLeer(DruckAuswahl[size_t(i)]); ++i)
        items << DruckAuswahl[size_t(i)];
    return items;
}
QList<int16_t> tage()
{
    QList<int16_t> t;
    // A value above 5 ends the list just as a 0 does. Days therefore stay within 1 to 5 and the
    // slot numbers computed from them within 1 to 55.
    for (size_t d = 1; d < DruckTage.size() && DruckTage[d] >= 1 && DruckTage[d] <= 5; ++d)
        t << DruckTage[d];
    return t;
}

// Looks through all records and treats a TextVergleich of 1 as the match. The result points into
// `saetze`, so it is valid only while that vector lives unchanged; a blank abbreviation or no
// match gives null.
template <class S> const S* suchen(const std::vector<S>& saetze, const QString& kurz)
{
    if (IstLeer(kurz))
        return nullptr;
    for (const S& s : saetze)
        if (TextVergleich(kurz, s.Kurz) == 1)
            return &s;
    return nullptr;
}

// The first class, in file order, whose class room this is.
const KlasseSatz* klasseImRaum(const Plandaten& daten, const QString& raum)
{
    // Stops at klassenAnzahl, so records behind the classes are not taken for a class with this
    // room; suchen, in contrast, goes through the whole vector.
    for (int nr = 1; nr <= daten.klassenAnzahl && nr <= int(daten.klassen.size()); ++nr)
        if (Trimmen(daten.klassen[size_t(nr - 1)].KlRaum) == Trimmen(raum))
            return &daten.klassen[size_t(nr - 1)];
    return nullptr;
}

// The records an item's column shows, read once per job.
struct Jobdaten
{
    // The class file is read as soon as a Jobdaten is created. The two vectors below stay empty
    // until GesamtplanDrucken fills the one its plan needs.
    Plandaten plan = PlandatenLesen(false);
    std::vector<LehrerSatz> lehrer;
    std::vector<RaumSatz> raeume;
};

struct Gesamtform
{
    int proSeite; // J
    float spalte; // M
    float oben;   // N: top of the header band
    float zeile;  // O
    float kopfX;  // header text indent
    float zelleX; // cell indent
    QString titel;
    // Reference height for the cells: with the 12 mm band added, a cell's text point lies 5.5 mm
    // below the top line of its row.
    float basis() const { return oben + 5.5f; } // B
    // The 12 mm heading band and eleven rows; for the teacher plan 10 + 12 + 11 * 12 = 154.
    float unten() const { return oben + 12 + 11 * zeile; }
};

Gesamtform form(int16_t art)
{
    switch (art) {
    case 15:
        // The column width follows from the count, so that 19 columns fill the 280 mm; the forms
        // with 14 columns do the same at 20 mm each.
        return {19, Breite / 19, 10, 12, 3, 1, QStringLiteral("LEHRERPLAN")};
    case 16:
        return {19, Breite / 19, 10, 12, 3, 1, QStringLiteral("RAUMPLAN")};
    case 18:
        // The band starts at 24 instead of 10, because kopfDrucken puts the fill-in labels at
        // heights 15 and 23 above it.
        return {14, 20, 24, 12, 6, 0, QStringLiteral("Vertretungsplan")};
    default:
        return {14, 20, 10, 15.5f, 6, 0, QStringLiteral("STUNDENPLAN")};
    }
}

void kopfDrucken(const Gesamtform& f, int16_t art, int16_t tag, bool ersterSatz, Zeichenziel& ziel)
{
    // `ersterSatz` is true for every day of the first set, not just for the first page: five days
    // give five full headings, and the further sets only a small day name.
    if (!ersterSatz) {
        TextDrucken(TagLang(tag), false, 6, 0, 7, false, ziel);
        return;
    }
    TextDrucken(f.titel, true, 18, 0, 7, false, ziel);
    if (art == 18) {
        TextDrucken(QStringLiteral("Woche:(   )"), true, 16, 250, 7, false, ziel);
        TextDrucken(QStringLiteral("Fehlende Lehrer:"), true, 12, 0, 15, false, ziel);
        TextDrucken(QStringLiteral("Fehlende Klassen:"), true, 12, 140, 15, false, ziel);
        TextDrucken(QStringLiteral("Haus:"), true, 16, 250, 15, false, ziel);
        TextDrucken(QStringLiteral("Hof:"), true, 16, 250, 23, false, ziel);
        TextDrucken(QStringLiteral("Betroffen:"), true, 12, 0, f.unten() + 10, false, ziel);
    }
    TextDrucken(TagLang(tag), true, 20, 55, 7, false, ziel);
    TextDrucken(kopfzeile(), false, 10, 245, 7, true, ziel);
}

void rasterDrucken(const Gesamtform& f, int n, Zeichenziel& ziel)
{
    // The grid is as wide as the `n` columns in use, so the last set may be narrower than the
    // page. The grey band comes first, so that the lines are drawn over it.
    const float b = float(n) * f.spalte, band = f.oben + 12;
    GrauFelder(Duenn, 0, Grau, 0, f.oben, b, 12, 1, ziel);
    WaagrechteLinien(Dick, 0, f.oben, b, 1, 0, ziel);
    WaagrechteLinien(Dick, 0, band, b, 1, 0, ziel);
    // Eleven thin lines from the foot of the band on; the twelfth edge, the bottom of the last
    // row, is the thick line at unten().
    WaagrechteLinien(Duenn, 0, band, b, 11, f.zeile, ziel);
    // These two thick lines enclose the seventh row, the midday period.
    WaagrechteLinien(Dick, 0, band + 6 * f.zeile, b, 1, 0, ziel);
    WaagrechteLinien(Dick, 0, band + 7 * f.zeile, b, 1, 0, ziel);
    WaagrechteLinien(Dick, 0, f.unten(), b, 1, 0, ziel);
    LotrechteLinien(Duenn, 0, f.oben, f.unten() - f.oben, int16_t(n + 1), f.spalte, ziel);
    TextDrucken(QStringLiteral("(u)ungerade Wochen, (g)gerade Wochen; (1)1.Halbj., (2)2.Halbj."), false, 6, 0,
                f.unten() + 3, false, ziel);
}

// The column of one item on day `tag`, its left line at x.
void spalteDrucken(const Gesamtform& f, int16_t art, const QString& kurz, int16_t tag, float x, const Jobdaten& d,
                   Zeichenziel& ziel)
{
    const float b = f.basis(), kx = x + f.kopfX;
    // The foot of each of the three lines of the heading band (12 mm): a 12-point name over two
    // 10-point lines, each from the top of its capitals to the foot of its descenders clear of the
    // others and of the band's rules ("5g" over "R007").
    const float z1 = f.oben + 4.3f, z2 = f.oben + 8.0f, z3 = f.oben + 11.6f;
    // Stays null for teachers and rooms. The cell loop below uses it to tell the class plans from
    // the others.
    const KlasseSatz* klasse = nullptr;
    switch (art) {
    case 15: {
        const LehrerSatz* lehrer = suchen(d.lehrer, kurz);
        TextDrucken(lehrer ? lehrer->Kurz : kurz, true, 12, kx, z1, false, ziel);
        if (!lehrer)
            return;
        TextDrucken(lehrer->Klassenlehrer, false, 10, kx, z2, false, ziel);
        // Klassenlehrer holds a class abbreviation here: the class is looked up by it to get the
        // room for the third line, which stays blank without a match.
        if (const KlasseSatz* k = suchen(d.plan.klassen, lehrer->Klassenlehrer))
            TextDrucken(k->KlRaum, false, 10, kx, z3, false, ziel);
        break;
    }
    case 16: {
        const RaumSatz* raum = suchen(d.raeume, kurz);
        TextDrucken(raum ? raum->Kurz : kurz, true, 12, kx, z1, false, ziel);
        if (!raum)
            return;
        // The room record is not asked for its class; the class is found through its KlRaum.
        // Without one, dashes take the place of class and teacher.
        if (const KlasseSatz* k = klasseImRaum(d.plan, raum->Kurz)) {
            TextDrucken(k->Kurz, false, 10, kx, z2, false, ziel);
            TextDrucken(k->KlLehrer, false, 10, kx, z3, false, ziel);
        } else {
            TextDrucken(QStringLiteral("-"), false, 10, x + 5, z2, false, ziel);
            TextDrucken(QStringLiteral("-"), false, 10, x + 5, z3, false, ziel);
        }
        break;
    }
    // Serves 14 and 18. Past the return below, `klasse` is set, so the last two branches of the
    // cell loop are reached by 15 and 16 alone.
    default:
        klasse = suchen(d.plan.klassen, kurz);
        TextDrucken(klasse ? klasse->Kurz : kurz, true, 12, kx, z1, false, ziel);
        if (!klasse)
            return;
        TextDrucken(klasse->KlLehrer, false, 10, kx, z2, false, ziel);
        TextDrucken(klasse->KlRaum, false, 10, kx, z3, false, ziel);
        break;
    }
    for (int k = 1; k <= 11; ++k) {
        // Slots run through the week with eleven a day: period 3 on day 2 is 11 + 3 = 14.
        // PlanZeile turns the slot into its row on the page.
        const int s = (tag - 1) * 11 + k;
        const float zx = x + f.zelleX, zy = b + 12 + float(PlanZeile(s) - 1) * f.zeile;
        // The right and lower edge of the cell, measured from the grid itself and not from the
        // indented text point.
        const Zellrand rand{x + f.spalte, f.oben + 12 + float(PlanZeile(s)) * f.zeile};
        if (klasse)
            KlassenZelle(klasse->Stunde[s], zx, zy, f.spalte, rand, klasse->Schulart, d.plan, ziel);
        else if (art == 15)
            LehrerZelle(kurz, s, zx, zy, rand, d.plan, ziel);
        else
            RaumZelle(kurz, s, zx, zy, rand, d.plan, ziel);
    }
}

// False when there was no page to draw.
bool gesamtplaeneDrucken(int16_t art, const Jobdaten& d, Zeichenziel& ziel)
{
    const Gesamtform f = form(art);
    const QStringList items = auswahl(75);
    const QList<int16_t> t = tage();
    // Rounded up: 20 teachers at 19 a page make two sets, and the second has n = 20 - 19 = 1
    // column.
    const int saetze = AufrundenDivision(int16_t(items.size()), int16_t(f.proSeite));
    ListenFortschrittBereich(0, saetze + int(t.size()));
    bool erste = true;
    for (int p = 1; p <= saetze; ++p) {
        const int von = (p - 1) * f.proSeite;
        const int n = qMin(f.proSeite, int(items.size()) - von);
        for (int di = 0; di < t.size(); ++di) {
            ListenFortschrittWert(p + di + 1);
            // The page change comes before every page but the first, so no empty page follows the
            // last one. `erste` still being true at the end means that nothing was drawn.
            if (!erste)
                ziel.NewPage();
            erste = false;
            // Lets the program handle its events during a long printout. Items and days are local
            // copies by now, so a changed selection does not reach the remaining pages.
            if (ziel.istDrucker())
                QCoreApplication::processEvents();
            kopfDrucken(f, art, t[di], p == 1, ziel);
            rasterDrucken(f, n, ziel);
            for (int c = 0; c < n; ++c)
                spalteDrucken(f, art, items[von + c], t[di], float(c) * f.spalte, d, ziel);
        }
    }
    return !erste;
}

void belegungDrucken(int16_t art, const Jobdaten& d, Zeichenziel& ziel)
{
    if (!IstLeer(DruckUeberschrift))
        TextDrucken(DruckUeberschrift, true, 16, 0, 7, false, ziel);
    TextDrucken(kopfzeile(), false, 10, Breite, 7, true, ziel);
    for (float y : {10.f, 18.f, 26.f})
        WaagrechteLinien(Dick, 0, y, Breite, 1, 0, ziel);
    // Lower edges of the eleven rows of 14 mm, from 40 to 180. The thick ones at 110 and 124
    // enclose the midday period, the one at 180 closes the frame.
    for (int k = 4; k <= 14; ++k)
        WaagrechteLinien(k == 9 || k == 10 || k == 14 ? Dick : Duenn, 0, 26 + float(k - 3) * 14, Breite, 1, 0, ziel);
    LotrechteLinien(Dick, 0, 10, 170, 6, 56, ziel);
    LotrechteLinien(Duenn, 0, 18, 162, 21, 14, ziel);
    // One start per day name inside its 56 mm block, whose left edges are 0, 56, 112, 168 and 224.
    const float tagX[] = {20, 72, 126, 177, 240};
    for (int v = 1; v <= 5; ++v)
        TextDrucken(TagLang(int16_t(v)), true, 16, tagX[v - 1], 17, false, ziel);
    // `b` is the first narrow column of a weekday. A blank entry leaves its column free without
    // ending the list: with b = 4, the second item stands at 5 * 14 + 1 = 71.
    for (int b = 0; b < 20; b += 4)
        for (int i = 1; i <= 4; ++i)
            if (!IstLeer(DruckAuswahl[size_t(i)]))
                TextDrucken(DruckAuswahl[size_t(i)], true, 12, float(b + i - 1) * 14 + 1, 25, false, ziel);
    ListenFortschrittBereich(0, 55);
    for (int i = 1; i <= 4; ++i) {
        const QString kurz = DruckAuswahl[size_t(i)];
        if (IstLeer(kurz))
            continue;
        const KlasseSatz* klasse = art == 22 ? suchen(d.plan.klassen, kurz) : nullptr;
        // A class cell needs the record itself, so an unknown class is passed over before it is
        // used. Rooms and teachers are drawn from the abbreviation alone.
        if (art == 22 && !klasse)
            continue;
        for (int s = 1; s <= 55; ++s) {
            ListenFortschrittWert(s);
            // The weekday of the slot: 11 gives 1, 12 gives 2. The text point lies 1 mm right of
            // and 4 mm below the cell's corner, and `rand` takes both off again.
            const int v = AufrundenDivision(int16_t(s), 11);
            const float x = float(v - 1) * 56 + float(i - 1) * 14 + 1, y = 30 + float(PlanZeile(s) - 1) * 14;
            const Zellrand rand{x - 1 + 14, y - 4 + 14};
            if (art == 20)
                RaumZelle(kurz, s, x, y, rand, d.plan, ziel);
            else if (art == 21)
                LehrerZelle(kurz, s, x, y, rand, d.plan, ziel);
            else
                KlassenZelle(klasse->Stunde[s], x, y, 14, rand, klasse->Schulart, d.plan, ziel);
        }
    }
}

} // namespace

void GesamtplanDrucken(Zeichenziel& ziel)
{
    const int16_t art = DruckArt;
    try {
        SeiteEinrichten(ziel, 8, 8, -1, -1);
        Jobdaten d;
        // Needed for the column heads of plan 15; the occupancy plan 21 gets by with the class
        // file.
        if (art == 15)
            d.lehrer = DateiLesenUndSchliessen<LehrerSatz>(LehrerdateiOeffnen(0));
        if (art == 16)
            d.raeume = DateiLesenUndSchliessen<RaumSatz>(RaumdateiOeffnen(0));
        // Only the overall plans can turn out without a page; the other branches leave this true
        // and the document is ended normally.
        bool seiten = true;
        switch (art) {
        case 14:
        case 15:
        case 16:
        case 18:
            seiten = gesamtplaeneDrucken(art, d, ziel);
            break;
        case 20:
        case 21:
        case 22:
            belegungDrucken(art, d, ziel);
            break;
        default:
            break;
        }
        // A printer would put out an empty sheet for a document without a page.
        if (ziel.istDrucker()) {
            if (seiten)
                ziel.EndDoc();
            else
                ziel.KillDoc();
        }
        ListenFortschrittWert(0);
    } catch (...) {
        // The document is discarded before the error goes on, so no half-finished plan is printed.
        if (ziel.istDrucker()) {
            ziel.KillDoc();
            ziel.setCopies(Kopien);
        }
        ListenFortschrittWert(0);
        throw;
    }
}

void GesamtplanVorschauen()
{
    SeiteEinrichtenOffen = true;
    frmVorschau* vorschau = frmVorschau::laden();
    vorschau->neuerAuftrag();
    vorschau->cmdDrucken(0)->setVisible(true);
    const int16_t art = DruckArt;
    const auto auswahl = DruckAuswahl;
    const auto tage = DruckTage;
    const QString ueberschrift = DruckUeberschrift;
    // The same job whatever the print selection holds by then.
    vorschau->Ausdruck = [art, auswahl, tage, ueberschrift](QWidget* eigner) {
        // GesamtplanAusdrucken takes no job and reads the shared values, so the copies are written
        // back first. They replace whatever was selected in the meantime.
        DruckAuswahl = auswahl;
        DruckTage = tage;
        DruckUeberschrift = ueberschrift;
        DruckArt = art;
        GesamtplanAusdrucken(eigner);
    };
    vorschau->zeichnenUndZeigen([vorschau] { GesamtplanDrucken(vorschau->ziel()); });
}

bool GesamtplanAusdrucken(QWidget* eigner)
{
    return AuftragAusdrucken(eigner, DruckArt, [](Zeichenziel& ziel) { GesamtplanDrucken(ziel); });
}
