/*
 * Builds the window of the combined-school demand sheet and carries figures between its controls
 * and the calculation. The constructor lays out the controls at fixed design positions, chains
 * them for the Tab key and then loads the data through Laden, with Feldtabelle naming which box
 * holds which value of the record. FigurenZeigen passes the record, the hour table and the texts
 * kept from before to Berechnen and puts the result back into the labels. Aktion handles the fill
 * buttons, which bring in pupil numbers, subject-teacher counts, teacher hours or another hour
 * table. Controls are reached by index, so the index tables, the field table and the tab order
 * have to agree.
 */
#include "demand/frmLehrerBedarfGHS.h"

#include "core/Beschriftungen.h"
#include "core/Dateiroutinen.h"
#include "core/Fensterzustand.h"
#include "core/Jahresdateien.h"
#include "core/Programm.h"
#include "core/Satzdatei.h"
#include "core/Schulprofil.h"
#include "demand/Bedarfsfuellung.h"
#include "platform/Farbnummern.h"
#include "platform/Fensterhilfen.h"

#include <QFrame>
#include <QPushButton>

using namespace Bedarfsfelder;
using namespace Bedarfsregeln;
using LehrerBedarfGHSRegeln::Eingabespalten;
using LehrerBedarfGHSRegeln::Stufen;

namespace {

// Colours as the program numbers them: blue * 65536 + green * 256 + red.
constexpr uint32_t Wertfarbe = 0xC0E0FF;   // derived cells, disabled boxes
// The blue byte stands on top: 0x80C0FF is blue 128, green 192, red 255, a light orange. Read as
// ordinary RGB it would be a light blue.
constexpr uint32_t Summenfarbe = 0x80C0FF; // highlighted totals
// This grey and the green and white below it read the same in either byte order, unlike the two
// colours above.
constexpr uint32_t Titelgrau = 0xC0C0C0;
constexpr uint32_t Titelgruen = 0x80FF80;
constexpr uint32_t WeissRgb = 0xFFFFFF;

// ---- Design positions (800 x 600; the sheet's own coordinates) ----
// The sheet lies 27 pixels above and 3 left of the window's inner area: its title line is on the
// printout only.
constexpr int SheetOben = -27;
// Added to a sheet coordinate, the two offsets give the window coordinate: a control at (4, 28) on
// the sheet appears at (1, 1) in the window.
constexpr int SheetLinks = -3;

// Pupil grid: columns 1 to 10, the totals "1-10", then "FKL", "VKL", "MSP".
constexpr int GitterLinks = 214, GitterBreite = 23, GitterOben = 44, GitterZeile = 16;
// Left edge of a pupil-grid column. Column 10 takes place 9 and starts at 214 + 9 * 23 = 421, the
// totals take place 10 at 444, and column 11 ("FKL") takes place 11 at 467. Without the skipped
// place "FKL" would cover the totals.
int gitterX(int spalte)
{
    const int platz = spalte <= Stufen ? spalte - 1 : spalte; // the totals column comes after 10
    return GitterLinks + platz * GitterBreite;
}
constexpr int SummenX = GitterLinks + Stufen * GitterBreite;
// Row 0 is the head line at 44. The last row, 13, starts at 44 + 13 * 16 = 252 and ends at 267,
// just inside the region's frame, which ends at 268; one more row would not fit.
int gitterY(int zeile)
{
    return GitterOben + zeile * GitterZeile;
}

// Hour grid: subject columns 1 to 25, then "Erl'e" and "Sum".
constexpr int FachLinks = 40, FachBreite = 27, StundenOben = 288, StundenZeile = 14;
// Counts from 1, so column 1 starts at 40 and column 25 at 40 + 24 * 27 = 688.
int fachX(int n)
{
    return FachLinks + (n - 1) * FachBreite;
}
// "Erl'e" starts where a 26th subject column would, at 40 + 25 * 27 = 715, and "Sum" follows at
// 751. With its width of 40 "Sum" ends at 791, inside the frame that ends at 796.
constexpr int ErlassX = FachLinks + 25 * FachBreite, SumX = ErlassX + 36;
// Row 0 is the head at 288 and rows 1 to 10 are the levels. Row 11 (442) takes the column sums and
// row 12 (456) the corrections.
int stundenY(int zeile)
{
    return StundenOben + zeile * StundenZeile;
}
constexpr int BedarfOben = 492;

// Title of level L in the hour grid: 1 to 6 are lbStufe(1) to (6), 7 to 10 lbStufe(23) to (26).
int stufentitel(int L)
{
    // Indices 7 to 22 of lbStufe are in use elsewhere: the pupil grid's heads, the three titles
    // under "Lehrerbedarf" and "Kor+/-". Level 7 therefore jumps to 23 and level 10 to 26; using L
    // directly would collide with those labels.
    return L <= 6 ? L : L + 16;
}

// The base class takes this description in its constructor, before the members of this window
// exist, so it is put together in a free function that needs no object.
Bedarfsblattart GHSBlattart()
{
    Bedarfsblattart art{QStringLiteral("frmLehrerBedarfGHS"), 2, 2, 2310, {5}};
    // "Kontingentierte Sundenzahlen" comes out after a printout that did not go through.
    art.nachAbbruchAlleZeigen = true;
    return art;
}

} // namespace

// The order matters. The font is set first because the small and bold fonts of the sheet are
// copies of it; the controls have to exist before they can be chained for Tab or filled. Laden
// comes last, and its callback replaces the provisional subject heads "F1" to "F25".
frmLehrerBedarfGHS::frmLehrerBedarfGHS(QWidget* eltern) : Bedarfsblatt(GHSBlattart(), eltern)
{
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    resize(800, 548);
    steuerelementeAnlegen();
    tabulatorfolge();
    KnoepfeAnschliessen();
    Laden({.titel = QStringLiteral("Lehrerbericht Grund- und Hauptschule Schuljahr "),
           .jahrTitel = Label8,
           .felder = Feldtabelle(),
           .nachDaten = [this] { ueberschriftenLesen(); }});
}

frmLehrerBedarfGHS::~frmLehrerBedarfGHS() = default;

// Numbers outside 1 to 25 are clamped, not refused: 0 gives column 1 and 30 gives column 25. The
// columns are created in steuerelementeAnlegen; before that the pointer behind this reference is
// still empty.
Steuerfeld<QLabel>& frmLehrerBedarfGHS::lbSp(int spalte) const
{
    return *spalten_[size_t(qBound(1, spalte, LehrerBedarfGHSRegeln::Fachspalten))];
}

// Lists the boxes by name together with the place in the record each one stands for. The names
// have to match those given to the controls in steuerelementeAnlegen, and a new input box needs an
// entry here as well as a place on the sheet.
Feldtabelle frmLehrerBedarfGHS::Feldtabelle()
{
    Bedarfsfelder::Feldtabelle t = Parameterfelder(QStringLiteral("tbKlTeilerHS"));
    // This school type has two class divisors. The Hauptschule one goes in through the common
    // parameter fields, the primary one is added here under its own parameter. It is a single box,
    // entered with -1 where boxes of an array give their index.
    t.push_back(Wertfeld(QStringLiteral("tbKlTeilerGS"), -1, ParKlassenteilerGS, WertParameter, Feldart::Teiler));
    Gitterfelder(t, Eingabespalten);
    // The option rows take input in some level columns only.
    t.push_back(Wertfeld(QStringLiteral("tbNuT"), 8, 8, WertNuT));
    // The levels given here have to be the ones left open in the pupil grid: tbNuT at 8 and 9,
    // tbMUM at 9 and 10, tbMu at 10. Opening a further box there without an entry here would leave
    // its input without a place in the record.
    t.push_back(Wertfeld(QStringLiteral("tbNuT"), 9, 9, WertNuT));
    t.push_back(Wertfeld(QStringLiteral("tbMUM"), 9, 9, WertMUM));
    t.push_back(Wertfeld(QStringLiteral("tbMUM"), 10, 10, WertMUM));
    t.push_back(Wertfeld(QStringLiteral("tbMu"), 10, 10, WertMu));
    // The all-day hours have boxes of their own.
    for (int i = 1; i <= 2; ++i)
        t.push_back(Wertfeld(QStringLiteral("tbGanztag"), i, i, WertGanztag));
    // 13 matches the number of "Ergänzende Zuweisungen" boxes and Stufen the ten decree boxes of
    // the hour grid, so a change in either layout has to be followed here.
    Bilanzfelder(t, 13, Stufen, false);
    return t;
}

// ---- Building the sheet ---------------------------------------------------------------------------

void frmLehrerBedarfGHS::steuerelementeAnlegen()
{
    picLehrerBedarf = new QWidget(this);
    picLehrerBedarf->setObjectName(QStringLiteral("picLehrerBedarf"));
    picLehrerBedarf->setAutoFillBackground(true);
    // The sheet is enlarged by the amount it is shifted, to 803 by 575, so that its right and
    // lower edges still meet those of the window at 800 and 548.
    picLehrerBedarf->setGeometry(SheetLinks, SheetOben, 800 - SheetLinks, 548 - SheetOben);

    QFont klein = font();
    klein.setPointSizeF(6.75);
    QFont fett = font();
    fett.setBold(true);

    // The helpers below build on one another: this one sets text, place, alignment and colour, and
    // the head, caption and cell helpers add a font or an index. They capture local fonts by
    // reference and are used inside this method only.
    const auto beschriften = [](QLabel* l, const QString& text, QRect ort, uint32_t farbe,
                                Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignVCenter) {
        l->setText(text);
        l->setGeometry(ort);
        l->setAlignment(ausrichtung);
        Hintergrund(l, farbe);
    };
    // A caption in a grid's narrow head or title column.
    const auto kopf = [&](QLabel* l, const QString& text, QRect ort) {
        beschriften(l, text, ort, Titelgrau, Qt::AlignCenter);
        l->setFont(klein);
    };
    // A caption of the sheet (lbBezeichnung2) with its index.
    const auto titel = [&](int index, const char* text, QRect ort) {
        beschriften(lbBezeichnung2.laden(index, picLehrerBedarf), QString::fromUtf8(text), ort, Titelgrau);
    };
    // A derived cell.
    const auto wertzelle = [&](QLabel* l, QRect ort) {
        // The "0" is more than decoration: the mean and class-count labels are read back as the
        // previous state at the next recomputation, so a new window has to start with a number in
        // them.
        beschriften(l, QStringLiteral("0"), ort, Wertfarbe, Qt::AlignCenter);
        l->setFont(klein);
        return l;
    };
    // For figures that stand alone and have no index. The control gets its name through steuer
    // before it is styled as a derived cell.
    const auto einzelzelle = [&](const char* name, QRect ort) {
        auto* l = new QLabel(picLehrerBedarf);
        steuer(l, QString::fromUtf8(name));
        return wertzelle(l, ort);
    };
    const auto box = [&](QLineEdit* b, QRect ort) {
        b->setGeometry(ort);
        b->setText(QStringLiteral("0"));
        b->setAlignment(Qt::AlignCenter);
        b->setTextMargins(0, 0, 0, 0);
        Hintergrund(b, WeissRgb);
        return b;
    };
    // The counterpart for single input boxes. It starts them at "0", so a box with another
    // starting value, such as the two class divisors, has to be set after this call.
    const auto einzelbox = [&](const char* name, QRect ort) {
        auto* b = new QLineEdit(picLehrerBedarf);
        steuer(b, QString::fromUtf8(name));
        return box(b, ort);
    };
    // A region: its frame (ShapeN) and its title (LabelN).
    const auto region = [&](int shape, int label, const char* text, QRect ort, uint32_t farbe) {
        // The frame is created before its title and before the controls of the region. Siblings
        // created later lie on top in Qt, so the frame does not cover them.
        auto* rahmen = new QFrame(picLehrerBedarf);
        rahmen->setObjectName(QStringLiteral("Shape%1").arg(shape));
        rahmen->setFrameShape(QFrame::Box);
        rahmen->setGeometry(ort);
        auto* l = new QLabel(picLehrerBedarf);
        steuer(l, QStringLiteral("Label%1").arg(label));
        beschriften(l, QString::fromUtf8(text), QRect(ort.left() + 4, ort.top() + 2, 130, 13), farbe);
        l->setFont(fett);
        // Fits the label to its bold text, so that its coloured background ends with the title and
        // does not run on for the full 130 pixels.
        l->adjustSize();
    };

    // Covers sheet rows 5 to 23 and so lies wholly within the upper 27 rows that the window cuts
    // off.
    Label8 = new QLabel(picLehrerBedarf);
    steuer(Label8, QStringLiteral("Label8"));
    Label8->setText(QStringLiteral("Lehrerbericht Grund- und Hauptschule"));
    Label8->setGeometry(0, 5, 800, 18);
    Label8->setAlignment(Qt::AlignCenter);
    QFont titelschrift = fett;
    titelschrift.setPointSizeF(10);
    Label8->setFont(titelschrift);

    // "Klassen".
    region(5, 2, "Klassen", QRect(4, 28, 168, 150), WeissRgb);
    const auto klassenzeile = [](int r) { return 46 + r * 14; };
    titel(0, "Schülerzahl: ", QRect(8, klassenzeile(0), 74, 13));
    lbSGesamt = einzelzelle("lbSGesamt", QRect(84, klassenzeile(0), 40, 13));
    titel(40, "GS", QRect(84, klassenzeile(1), 40, 13));
    titel(39, "HS", QRect(128, klassenzeile(1), 40, 13));
    titel(1, "Kl-Teiler: ", QRect(8, klassenzeile(2), 74, 13));
    tbKlTeilerGS = einzelbox("tbKlTeilerGS", QRect(84, klassenzeile(2), 40, 14));
    tbKlTeilerHS = einzelbox("tbKlTeilerHS", QRect(128, klassenzeile(2), 40, 14));
    // Replaces the "0" from einzelbox with the divisors a new sheet starts from, 31 for the
    // primary part and 33 for the Hauptschule part.
    tbKlTeilerGS->setText(QStringLiteral("31"));
    tbKlTeilerHS->setText(QStringLiteral("33"));
    titel(2, "Kl-Stärke: ", QRect(8, klassenzeile(3), 74, 13));
    lbKlStärkeGS = einzelzelle("lbKlStärkeGS", QRect(84, klassenzeile(3), 40, 13));
    lbKlStärkeHS = einzelzelle("lbKlStärkeHS", QRect(128, klassenzeile(3), 40, 13));
    titel(37, "Mittelwert", QRect(8, klassenzeile(4), 74, 13));
    lbMittelwertGS = einzelzelle("lbMittelwertGS", QRect(84, klassenzeile(4), 40, 13));
    lbMittelwertHS = einzelzelle("lbMittelwertHS", QRect(128, klassenzeile(4), 40, 13));
    titel(9, "Reg.", QRect(84, klassenzeile(5), 40, 13));
    titel(10, "bes.", QRect(128, klassenzeile(5), 40, 13));
    titel(3, "Org.Erl.: ", QRect(8, klassenzeile(6), 74, 13));
    lbOrgErlass = einzelzelle("lbOrgErlass", QRect(84, klassenzeile(6), 40, 13));
    lbFKL = einzelzelle("lbFKL", QRect(128, klassenzeile(6), 40, 13));
    titel(4, "zus. Klassen: ", QRect(8, klassenzeile(7), 74, 13));
    lbzusKL = einzelzelle("lbzusKL", QRect(84, klassenzeile(7), 40, 13));
    lbZusFKL = einzelzelle("lbZusFKL", QRect(128, klassenzeile(7), 40, 13));
    titel(5, "Summe: ", QRect(8, klassenzeile(8), 74, 13));
    lbSummeRegel = einzelzelle("lbSummeRegel", QRect(84, klassenzeile(8), 40, 13));
    lbSummeFKL = einzelzelle("lbSummeFKL", QRect(128, klassenzeile(8), 40, 13));

    // "Arbeitsplätze".
    region(3, 3, "Arbeitsplätze", QRect(4, 182, 168, 86), WeissRgb);
    titel(6, "Technik: ", QRect(8, 200, 70, 13));
    tbNuTPlätze = einzelbox("tbNuTPlätze", QRect(80, 200, 40, 14));
    titel(7, "HTW: ", QRect(8, 216, 70, 13));
    tbMUMPlätze = einzelbox("tbMUMPlätze", QRect(80, 216, 40, 14));
    titel(8, "Info: ", QRect(8, 232, 70, 13));
    tbInfoPlätze = einzelbox("tbInfoPlätze", QRect(80, 232, 40, 14));

    // "Eingabe Schülerzahlen".
    region(1, 1, "Eingabe Schülerzahlen", QRect(176, 28, 366, 240), Titelgruen);
    kopf(lbBezeichnung.laden(0, picLehrerBedarf), QStringLiteral("Sufe"), QRect(180, GitterOben, 33, GitterZeile - 1));
    // The indices do not follow the columns: column 7 has 22, column 10 has 18 and "FKL" has 12.
    // They have to stay clear of 1 to 6 and 23 to 26, which title the levels of the hour grid.
    const int koepfe[] = {0, 7, 8, 9, 10, 11, 22, 21, 20, 18, 12, 17, 19}; // lbStufe of columns 1 to 13
    const char* kopftexte[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "FKL", "VKL", "MSP"};
    for (int c = 1; c <= Eingabespalten; ++c)
        kopf(lbStufe.laden(koepfe[c - 1], picLehrerBedarf), QString::fromUtf8(kopftexte[c - 1]),
             QRect(gitterX(c), GitterOben, GitterBreite - 1, GitterZeile - 1));
    kopf(lbGesamt.laden(0, picLehrerBedarf), QStringLiteral("1-10"),
         QRect(SummenX, GitterOben, GitterBreite - 1, GitterZeile - 1));
    // Row r of the grid takes entry r - 1 here and in the two pointer tables below. Inserting a
    // row means changing all three, the row numbers in the test for open boxes and the lbGesamt
    // indices from 14 on, which follow directly after these 13 rows.
    const char* zeilentitel[] = {"Org.", "zus.K", "ges.", "m",   "w",  "Tev", "Trk",
                                 "oRU",  "ZusU",  "T",    "HTW", "Mu", "BK"};
    for (int r = 1; r <= 13; ++r) {
        kopf(lbBezeichnung.laden(r, picLehrerBedarf), QString::fromUtf8(zeilentitel[r - 1]),
             QRect(180, gitterY(r), 33, GitterZeile - 1));
        const QRect summe(SummenX, gitterY(r), GitterBreite - 1, GitterZeile - 1);
        wertzelle(lbGesamt.laden(r, picLehrerBedarf), summe);
    }
    // For each row exactly one of the two tables has an entry: a derived row is set here, an input
    // row in boxen. The loop looks here first and takes boxen without a further test, so a row
    // empty in both would dereference a null pointer.
    Steuerfeld<QLabel>* zellen[] = {&lbKlZahl, nullptr, &lbSZahl, nullptr,  nullptr, nullptr, nullptr,
                                    &lbohneRU, nullptr, nullptr,  &lbFranz, nullptr, &lbBK};
    Steuerfeld<QLineEdit>* boxen[] = {nullptr, &tbZuKl, nullptr, &tbMännlich, &tbWeiblich, &tbevRel, &tbrkRel,
                                      nullptr, &tbNuT,  &tbMUM,  nullptr,     &tbMu,       nullptr};
    for (int r = 1; r <= 13; ++r)
        for (int c = 1; c <= Eingabespalten; ++c) {
            const QRect ort(gitterX(c), gitterY(r), GitterBreite - 1, GitterZeile - 1);
            if (zellen[r - 1]) {
                wertzelle(zellen[r - 1]->laden(c, picLehrerBedarf), ort);
                continue;
            }
            QLineEdit* b = box(boxen[r - 1]->laden(c, picLehrerBedarf), ort);
            // "ZusU" takes pupils at levels 8 and 9, "T" at 9 and 10, "Mu" at 10 only.
            const bool offen = (r == 9 && (c == 8 || c == 9)) || (r == 10 && (c == 9 || c == 10)) ||
                               (r == 12 && c == 10) || (r != 9 && r != 10 && r != 12);
            // Closed boxes are created all the same, so that each row has the indices 1 to 13 that
            // the tab order walks through. They are disabled and take the colour of derived cells.
            // In "FKL", "VKL" and "MSP" this concerns "ZusU", "T" and "Mu".
            if (!offen) {
                b->setEnabled(false);
                Hintergrund(b, Wertfarbe);
                LesbarGesperrt(b);
            }
        }

    // "Ergänzende Zuweisungen": three columns of caption and box.
    region(2, 5, "Ergänzende Zuweisungen", QRect(546, 28, 250, 92), WeissRgb);
    // The box index runs across the three columns while the captions are listed column by column,
    // so index and place are given separately. The third column starts at 550 + 2 * 82 = 714, and
    // its boxes end at 792, inside the frame.
    const struct
    {
        int box, titel, spalte, zeile;
        const char* text;
    } ergaenz[] = {{1, 11, 0, 0, "zus.K: "}, {4, 12, 0, 1, "TiF: "},    {7, 13, 0, 2, "E.KL: "},
                   {10, 17, 0, 3, "SaW: "},  {2, 14, 1, 0, "I/HS: "},   {5, 15, 1, 1, "HS/p: "},
                   {8, 16, 1, 2, "ISEP: "},  {11, 29, 1, 3, "St/Fö: "}, {13, 38, 1, 4, "Fö/A: "},
                   {3, 32, 2, 0, "LRS: "},   {6, 31, 2, 1, "C/Or: "},   {9, 30, 2, 2, "AG: "},
                   {12, 33, 2, 3, "So: "}};
    for (const auto& e : ergaenz) {
        // The box follows its caption 40 pixels to the right. The lowest line, 4, is at 44 + 4 *
        // 15 = 104 and its box ends at 118, two pixels above the frame's lower edge.
        const int x = 550 + e.spalte * 82, y = 44 + e.zeile * 15;
        titel(e.titel, e.text, QRect(x, y, 40, 13));
        box(tbErgänz.laden(e.box, picLehrerBedarf), QRect(x + 40, y, 38, 14));
    }

    // "Direkt", "Soll" and "Ist": rows of a caption (lbBezeichnung2) and its figure or box, in that order.
    enum Feld { Direkt, Ganztag, IstSoll };
    // One line of the three balance regions. The caption index belongs to lbBezeichnung2, where
    // the sheet uses 0 to 40 once each; `index` belongs to the array that `feld` selects.
    struct Zeile
    {
        int titel;
        const char* text;
        QRect titelOrt;
        Feld feld;
        int index;
        QRect ort;
    };
    const auto zeilen = [&](std::initializer_list<Zeile> liste) {
        // A Direkt line gets a calculated label. The other two kinds get an input box, from
        // tbGanztag or tbIstSoll.
        for (const Zeile& z : liste) {
            titel(z.titel, z.text, z.titelOrt);
            if (z.feld == Direkt)
                wertzelle(lbDirekt.laden(z.index, picLehrerBedarf), z.ort);
            else
                box((z.feld == Ganztag ? tbGanztag : tbIstSoll).laden(z.index, picLehrerBedarf), z.ort);
        }
    };
    region(6, 6, "Direkt", QRect(546, 124, 250, 60), WeissRgb);
    zeilen({{22, "Std.T.", QRect(550, 140, 42, 13), Direkt, 1, QRect(594, 140, 40, 13)},
            {21, "bes.Kl", QRect(550, 154, 42, 13), Direkt, 2, QRect(594, 154, 40, 13)},
            {20, "Erl'e: ", QRect(550, 168, 42, 13), Direkt, 3, QRect(594, 168, 40, 13)},
            {35, "GT/GS", QRect(672, 140, 42, 13), Ganztag, 1, QRect(716, 140, 40, 14)},
            {34, "GT/HS", QRect(672, 154, 42, 13), Ganztag, 2, QRect(716, 154, 40, 14)},
            {19, "Sum: ", QRect(672, 168, 42, 13), Direkt, 4, QRect(716, 168, 40, 13)}});
    // The calculated figures continue the numbering of the region above: 1 to 4 stand under
    // "Direkt", 5 to 7 here, with 7 on the first line. A figure's index therefore says nothing
    // about its region.
    region(8, 9, "Soll", QRect(546, 188, 94, 80), Titelgruen);
    zeilen({{18, "K+/-: ", QRect(550, 204, 36, 13), Direkt, 7, QRect(588, 204, 48, 13)},
            {23, "KV: ", QRect(550, 219, 36, 13), IstSoll, 2, QRect(588, 219, 48, 14)},
            {24, "Erg.Z:", QRect(550, 234, 36, 13), Direkt, 5, QRect(588, 234, 48, 13)},
            {25, "Soll: ", QRect(550, 249, 36, 13), Direkt, 6, QRect(588, 249, 48, 13)}});
    // tbIstSoll has the indices 1, 2, 3, 4 and 6; 2 stands under "Soll" and the others here. Loops
    // over this array have to leave out 5.
    region(7, 7, "Ist", QRect(644, 188, 152, 80), Titelgruen);
    zeilen({{28, "Stichtag:", QRect(648, 204, 76, 13), IstSoll, 1, QRect(726, 204, 66, 14)},
            {36, "aktu.LehrerStd", QRect(648, 219, 76, 13), IstSoll, 6, QRect(726, 219, 66, 14)},
            {26, "Anr./Erm. usw.", QRect(648, 234, 76, 13), IstSoll, 3, QRect(726, 234, 66, 14)},
            {27, "Ist: ", QRect(648, 249, 76, 13), IstSoll, 4, QRect(726, 249, 66, 14)}});

    // "Lehrerwochenstunden".
    region(4, 4, "Lehrerwochenstunden", QRect(4, 272, 792, 200), Titelgruen);
    kopf(lbBezeichnung.laden(14, picLehrerBedarf), QStringLiteral("Stufe"),
         QRect(8, stundenY(0), 31, StundenZeile - 1));
    // Heads 1 to 25 carry provisional texts that ueberschriftenLesen overwrites; 26 and 27 keep
    // the fixed "Erl'e" and "Sum". The last two are also wider, 34 and 40 pixels against 26.
    for (int n = 1; n <= 27; ++n) {
        const QRect ort = n <= 25   ? QRect(fachX(n), stundenY(0), FachBreite - 1, StundenZeile - 1)
                          : n == 26 ? QRect(ErlassX, stundenY(0), 34, StundenZeile - 1)
                                    : QRect(SumX, stundenY(0), 40, StundenZeile - 1);
        const QString text = n <= 25   ? QStringLiteral("F%1").arg(n)
                             : n == 26 ? QStringLiteral("Erl'e")
                                       : QStringLiteral("Sum");
        kopf(lbFach.laden(n, picLehrerBedarf), text, ort);
    }
    // Each subject column is a control array of its own, and all of them have to exist before the
    // level loop below calls lbSp. Column 21 is spelled with a capital P in its name, a difference
    // that counts wherever controls are looked up by name.
    for (int n = 1; n <= LehrerBedarfGHSRegeln::Fachspalten; ++n)
        spalten_[size_t(n)] = std::make_unique<Steuerfeld<QLabel>>(this, n == 21 ? QStringLiteral("lbSP21")
                                                                                 : QStringLiteral("lbSp%1").arg(n));
    for (int L = 1; L <= Stufen; ++L) {
        kopf(lbStufe.laden(stufentitel(L), picLehrerBedarf), QString::number(L),
             QRect(8, stundenY(L), 31, StundenZeile - 1));
        for (int n = 1; n <= LehrerBedarfGHSRegeln::Fachspalten; ++n)
            wertzelle(lbSp(n).laden(L, picLehrerBedarf),
                      QRect(fachX(n), stundenY(L), FachBreite - 1, StundenZeile - 1));
        box(tbErlasse.laden(L, picLehrerBedarf), QRect(ErlassX, stundenY(L), 34, StundenZeile - 1));
        wertzelle(lbSummen.laden(L, picLehrerBedarf), QRect(SumX, stundenY(L), 40, StundenZeile - 1));
    }
    // The two rows below level 10, at 442 and 456. The second ends at 469, inside the frame that
    // ends at 472.
    const int summenzeile = stundenY(Stufen + 1), korrekturzeile = stundenY(Stufen + 2);
    kopf(lbStufe.laden(50, picLehrerBedarf), QStringLiteral("1-10"), QRect(8, summenzeile, 31, 13));
    kopf(lbStufe.laden(16, picLehrerBedarf), QStringLiteral("Kor+/-"), QRect(8, korrekturzeile, 31, 13));
    for (int n = 1; n <= 25; ++n) {
        // lbGesamt is shared with the pupil grid, which holds 0 to 13. Subject column 1 therefore
        // has its sum in 14 and column 25 in 38, followed by 39 for "Erl'e", 40 for the grand
        // total and 41 for the corrections.
        wertzelle(lbGesamt.laden(13 + n, picLehrerBedarf), QRect(fachX(n), summenzeile, FachBreite - 1, 13));
        box(tbKorrektur.laden(n, picLehrerBedarf), QRect(fachX(n), korrekturzeile, FachBreite - 1, 13));
    }
    wertzelle(lbGesamt.laden(39, picLehrerBedarf), QRect(ErlassX, summenzeile, 34, 13));
    wertzelle(lbGesamt.laden(40, picLehrerBedarf), QRect(SumX, summenzeile, 40, 13));
    // Correction 26 belongs to the decree column, so tbKorrektur has one box more than there are
    // subjects.
    box(tbKorrektur.laden(26, picLehrerBedarf), QRect(ErlassX, korrekturzeile, 34, 13));
    wertzelle(lbGesamt.laden(41, picLehrerBedarf), QRect(SumX, korrekturzeile, 40, 13));

    // "Lehrerbedarf": the rows' titles stand at their right end.
    region(9, 10, "Lehrerbedarf", QRect(4, 476, 792, 62), Titelgruen);
    const char* bedarfstitel[] = {"Fachlehrer", "Aufträge", "Auftr./Lehr."};
    for (int k = 0; k < 3; ++k) {
        // The three rows stand at 492, 506 and 520. The first is input, the number of subject
        // teachers; the two below are calculated from it and the assignments.
        const int y = BedarfOben + k * 14;
        beschriften(lbStufe.laden(13 + k, picLehrerBedarf), QString::fromUtf8(bedarfstitel[k]),
                    QRect(ErlassX, y, 76, 13), Titelgrau);
        for (int n = 1; n <= 25; ++n) {
            const QRect ort(fachX(n), y, FachBreite - 1, 13);
            if (k == 0)
                box(tbLehrAnzahl.laden(n, picLehrerBedarf), ort);
            else
                wertzelle((k == 1 ? lbAufträge : lbAufträgeLehrer).laden(n, picLehrerBedarf), ort);
        }
    }

    // Has to follow the creation of these labels, since wertzelle gives them the ordinary colour
    // of derived cells.
    for (QLabel* l : {lbGesamt(1), lbGesamt(3), lbGesamt(40), lbDirekt(4), lbDirekt(6)})
        Hintergrund(l, Summenfarbe);
    for (QWidget* w : std::initializer_list<QWidget*>{lbGesamt(40), lbDirekt(4), lbDirekt(6), tbIstSoll(4)}) {
        // Starts from the control's own font, so the small size of the grid cells is kept and just
        // the weight changes.
        QFont f = w->font();
        f.setBold(true);
        w->setFont(f);
    }

    // The buttons stand in front of the sheet's empty strip below "Lehrerbedarf".
    // Each captioned button is as wide as its caption needs; the row ends inside the window.
    const struct
    {
        int index;
        const char* text;
        const char* tipp;
        QStyle::StandardPixmap bild;
        int breite;
    } knoepfe[] = {{3, "aktuelle Schülerzahlen", "Ausdruck starten", QStyle::SP_CustomBase, 124},
                   {4, "Fachlehrerzahl bestimmen", "Ausdruck starten", QStyle::SP_CustomBase, 136},
                   {5, "Kontingentierte Sundenzahlen", "Ausdruck starten", QStyle::SP_CustomBase, 156},
                   {8, "aktuelle Lehrerstunden", "Ausdruck starten", QStyle::SP_CustomBase, 124},
                   {7, "Rückgängig", "Ausdruck starten", QStyle::SP_CustomBase, 70},
                   {6, "", "Speichern", QStyle::SP_DialogSaveButton, 34},
                   {0, "", "Ausdruck starten", QStyle::SP_FileDialogDetailedView, 34},
                   {2, "", "Hilfe aufrufen", QStyle::SP_DialogHelpButton, 34},
                   {1, "", "Beenden", QStyle::SP_DialogCloseButton, 34}};
    int links = 6;
    for (const auto& k : knoepfe) {
        // The buttons are children of the window, not of the sheet, so 516 is a window coordinate.
        // On the sheet that is row 543, below the last frame, which ends at 538.
        QPushButton* knopf = cmdAktion.laden(k.index, this);
        knopf->setText(QString::fromUtf8(k.text));
        knopf->setToolTip(QString::fromUtf8(k.tipp));
        // SP_CustomBase serves as the mark for "no icon" in the table above; such buttons show
        // their caption alone.
        if (k.bild != QStyle::SP_CustomBase)
            knopf->setIcon(Standardbild(knopf, k.bild));
        knopf->setGeometry(links, 516, k.breite, 26);
        // With the nine widths and eight gaps of 2 the row ends at 6 + 746 + 16 = 768, which
        // leaves 32 pixels for a longer caption.
        links += k.breite + 2;
        knopf->raise();
    }
    // The button is hidden after the row is laid out, so its 156 pixels stay reserved and the
    // others do not move when it appears.
    cmdAktion(5)->hide();
}

// Collects the controls in the order in which Tab visits them and links them at the end. Input of
// the levels comes first, then the balance boxes, the buttons and the corrections, and last the
// columns "MSP", "FKL" and "VKL".
void frmLehrerBedarfGHS::tabulatorfolge()
{
    std::vector<QWidget*> folge{tbKlTeilerGS, tbKlTeilerHS, tbNuTPlätze, tbMUMPlätze, tbInfoPlätze};
    // Goes row by row through levels 1 to 10. Closed boxes are in the list too; Qt passes over
    // disabled controls when the focus moves.
    for (auto* zeile : {&tbMännlich, &tbWeiblich, &tbevRel, &tbrkRel, &tbNuT, &tbMUM, &tbMu})
        for (int c = 1; c <= Stufen; ++c)
            folge.push_back((*zeile)(c));
    for (int i = 1; i <= 13; ++i)
        folge.push_back(tbErgänz(i));
    folge.push_back(tbGanztag(1));
    folge.push_back(tbGanztag(2));
    // Follows the places on the sheet, "KV" first and then the "Ist" region from top to bottom,
    // hence the order 2, 1, 6, 3, 4.
    for (int i : {2, 1, 6, 3, 4})
        folge.push_back(tbIstSoll(i));
    for (int i = 1; i <= 25; ++i)
        folge.push_back(tbLehrAnzahl(i));
    for (int i = 1; i <= Stufen; ++i)
        folge.push_back(tbErlasse(i));
    for (int i = 1; i <= Stufen; ++i)
        folge.push_back(tbZuKl(i));
    for (int i : {3, 4, 5, 8, 7, 6, 0, 2, 1})
        folge.push_back(cmdAktion(i));
    for (int i = 1; i <= 26; ++i)
        folge.push_back(tbKorrektur(i));
    for (int c : {13, 11, 12}) // "MSP", "FKL", "VKL"
        for (auto* zeile : {&tbZuKl, &tbMännlich, &tbWeiblich, &tbevRel, &tbrkRel, &tbNuT, &tbMUM, &tbMu})
            folge.push_back((*zeile)(c));
    // Links each control to the one before it, from front to back, because setTabOrder puts the
    // second control behind the first one's current place. A control listed twice would be moved
    // to its later position.
    for (size_t i = 1; i < folge.size(); ++i)
        setTabOrder(folge[i - 1], folge[i]);
}

void frmLehrerBedarfGHS::ueberschriftenLesen()
{
    // The short captions come from the stored record and are trimmed; an empty one leaves the head
    // blank. The index of a column does not change with its caption.
    const CaptionsSatz satz = CaptionsLesen(BedarfSpaltenSatz);
    for (int n = 1; n <= 25; ++n)
        lbFach(n)->setText(satz.Kurz[n].trimmed());
}

// ---- The figures ----------------------------------------------------------------------------------

void frmLehrerBedarfGHS::FigurenZeigen()
{
    using namespace LehrerBedarfGHSRegeln;
    // The texts are taken before anything is written, since the calculation needs the state of the
    // previous run. While a part has no class its mean is not formed anew, and the letter "m" goes
    // on dividing by a mean shown earlier.
    Vorher vorher;
    vorher.mittelwertGS = lbMittelwertGS->text();
    vorher.mittelwertHS = lbMittelwertHS->text();
    for (int c = 1; c <= Eingabespalten; ++c)
        vorher.klZahl[size_t(c)] = lbKlZahl(c)->text();
    const Blatt b = Berechnen(Plan, Tafel, ProfilZahl, vorher);
    // Enters the figures this sheet shares with the other demand sheets; the strengths and means
    // follow singly because this sheet has two of each. An empty mean in the result stands for
    // "keep what is shown".
    FigurenEintragen(b);
    FigurZeigen(lbKlStärkeGS, b.klStaerkeGS);
    FigurZeigen(lbKlStärkeHS, b.klStaerkeHS);
    FigurZeigen(lbMittelwertGS, b.mittelwertGS);
    FigurZeigen(lbMittelwertHS, b.mittelwertHS);
    // Reports come last, when the figures that could be worked out are already on the sheet.
    BerichteMelden(b.fehler);
}

// Divides a count by a table letter with the values now in the boxes. It uses the divisor and the
// mean of the Hauptschule part; those of the primary part do not enter here.
float frmLehrerBedarfGHS::Teilung(const QString& anzahl, const QString& code)
{
    // Starts at 0, so a division that does not complete inside abfangen yields no group.
    float gruppen = 0;
    abfangen(QStringLiteral("Teilung"), [&] {
        // The namespace has to be written out, because inside the class the plain name means this
        // method itself.
        gruppen = Bedarfsregeln::Teilung(anzahl, code,
                                         Teiler{tbKlTeilerHS->text(), lbMittelwertHS->text(), tbNuTPlätze->text(),
                                                tbMUMPlätze->text(), tbInfoPlätze->text()});
    });
    return gruppen;
}

float frmLehrerBedarfGHS::aktuDeputat(const LehrerSatz& lehrer)
{
    return Bedarfsfuellung::aktuDeputat(lehrer);
}

// ---- Fill buttons ---------------------------------------------------------------------------------

void frmLehrerBedarfGHS::Aktion(int index)
{
    // The numbers are the button indices from the table in steuerelementeAnlegen, not their order
    // on screen. Indices 0, 1, 2, 6 and 7 fall through to default and do nothing here.
    switch (index) {
    case 3:
        // Limits the fetch to the chosen school type and to levels 1 to 10, the level columns of
        // this sheet.
        SchuelerzahlenHolen({GewaehlteSchulart}, {1, Stufen, true});
        break;
    case 4:
        fachlehrerBestimmen();
        break;
    case 5:
        stundentafelNehmen();
        break;
    case 8:
        LehrerstundenHolen({GewaehlteSchulart}, &Bedarfsfuellung::LehrerstundenUebernehmen);
        break;
    default:
        break;
    }
}

void frmLehrerBedarfGHS::fachlehrerBestimmen()
{
    // The counts go into the working record, not into the boxes, so NachAenderung has to follow.
    Bedarfsfuellung::FachlehrerZaehlen(Plan, Bedarfsfuellung::FaecherDesJahres(GewaehlteSchulart, 21),
                                       Bedarfsfuellung::LehrerDesJahres(), {GewaehlteSchulart});
    NachAenderung();
}

void frmLehrerBedarfGHS::stundentafelNehmen()
{
    // The sheet is computed once with the school's own hour table, which it then keeps unless
    // the Hauptschule template is there to take its place.
    DateinummerTafel = StundentafelOeffnen(GewaehlteSchulart, DateinummerTafel);
    // Has to stand between the two openings: after the school's table is open and before the
    // template can replace it.
    PlanAktualisieren();
    // The file name is appended without a separator, so ProgrammPfad has to end with one.
    const QString vorlage = ProgrammPfad + QStringLiteral("STaHS.PVQ");
    // Without the template the method ends after the hint, and DateinummerTafel still names the
    // school's table opened above.
    if (!DateiVorhanden(vorlage)) {
        Hinweis(QStringLiteral("Die Vorlage STaHS.PVQ fehlt im Programmverzeichnis."), QStringLiteral("Hinweis..."));
        return;
    }
    // The old number is kept because the next line overwrites DateinummerTafel. The template is
    // opened before the school's table is closed, so the member does not name a closed file in
    // between; without the copy the school's file could no longer be closed.
    const int16_t schultafel = DateinummerTafel;
    DateinummerTafel = DateiOeffnenFrei(vorlage, StundentafelSatz::Laenge, Anlegen::BeimSchreiben);
    DateiSchliessen(schultafel);
}
