/*
 * Builds the demand window of one school sheet in code, connects it to the shared sheet base and
 * fills it with figures. The constructor creates the controls, chains their tab order, connects
 * the buttons and then calls Laden with the field table and two callbacks. Input boxes and figure
 * cells share one layout, but only the boxes are in the tab chain. Plan, a reference to the base's
 * working record, is what the figures are computed from and what the teacher count works on.
 * FigurenZeigen turns it into displayed values through Regeln::Berechnen, and Aktion handles the
 * three buttons that fetch or count data.
 */
#include "demand/frmLehrerBedarfHS.h"

#include "core/Fensterzustand.h"
#include "core/Schulprofil.h"
#include "demand/Bedarfsfuellung.h"
#include "demand/LehrerBedarfHSRegeln.h"
#include "platform/Farbnummern.h"
#include "platform/Fensterhilfen.h"

#include <QApplication>
#include <QFont>
#include <QStyle>

using namespace Bedarfsfelder;
using namespace Bedarfsregeln;
namespace Regeln = LehrerBedarfHSRegeln;

namespace {

const QString Ort = QStringLiteral("frmLehrerBedarfHS");

// Colours as the program numbers them: blue * 65536 + green * 256 + red.
constexpr uint32_t Zellfarbe = 0xC0E0FF;

// The design is laid out in twips of an 800 x 600 screen: 15 to a pixel.
void lage(QWidget* w, int links, int oben, int breite, int hoehe)
{
    // Integer division drops fractions of a pixel: 405 twips give 27 pixels, but 400 give 26 and
    // the buttons' 432 give 28. Sizes that are multiples of 15 convert exactly.
    w->setGeometry(links / 15, oben / 15, breite / 15, hoehe / 15);
}

// Design positions of the input grid and the hour grid.
int gitterLinks(int spalte)
{
    // Columns 1 to 6 step by 480, so column 6 starts at 5730 and, being 510 wide, ends at 6240.
    // The "5-10" totals at 6270 fill the gap before column 7 at 6810, from where the special
    // columns step by 405.
    return spalte <= 6 ? 3330 + 480 * (spalte - 1) : 6810 + 405 * (spalte - 7);
}
int gitterBreite(int spalte)
{
    // The first six columns are 510 wide on a pitch of 480, so neighbouring cells overlap by 30
    // twips, or 2 pixels. From column 7 on, width and pitch are both 405 and the cells just touch.
    return spalte <= 6 ? 510 : 405;
}
constexpr int SummenLinks = 6270; // column "5-10"
int fachLinks(int spalte)
{
    // Column 1 starts at 795 and column 26 at 795 + 405 * 25 = 10920, the position written out as
    // a number for the decree boxes and their total. A 27th column would start at 11325, which is
    // SummeLinks, so changing the pitch here means changing those constants too.
    return 795 + 405 * (spalte - 1);
}
int stufenOben(int r)
{
    // Row 1 lies at 4860 and row 6 at 6060, ending at 6300, just above the totals row at 6330. A
    // seventh row would run into the totals.
    return 4860 + 240 * (r - 1);
}
constexpr int SummeLinks = 11325; // hour-grid column "Sum"

// Rows of the input grid.
constexpr int ObenOrg = 1110, ObenZuKl = 1350, ObenGes = 1590, ObenM = 1830, ObenW = 2070, ObenTev = 2310,
              ObenTrk = 2550, ObenORU = 2790, ObenZusU = 3030, ObenT = 3270, ObenHTW = 3510, ObenMu = 3750,
              ObenBK = 3990;

} // namespace

// The order of the calls matters: reihenfolgeSetzen reads control pointers that only
// steuerelementeAnlegen creates, and Laden is handed Label8 and callbacks that use the finished
// controls. The callbacks capture this and therefore must not outlive the window.
frmLehrerBedarfHS::frmLehrerBedarfHS() : Bedarfsblatt(Bedarfsblattart{Ort, 5, GewaehlteSchulart, 2310, {5}})
{
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    resize(800, 583); // with its title bar inside a 600-pixel screen: the buttons end at 581
    steuerelementeAnlegen();
    reihenfolgeSetzen();
    KnoepfeAnschliessen();
    // The subject headings from the titles file (a missing one leaves them empty); the sheet
    // region takes the window's size once the figures stand.
    Laden({.jahrTitel = Label8,
           .felder = feldtabelle(),
           .nachDaten = [this] { FachtitelLesen(); },
           .nachFiguren = [this] { picLehrerBedarf->resize(size()); }});
}

frmLehrerBedarfHS::~frmLehrerBedarfHS() = default;

// ---- Controls -----------------------------------------------------------------------------------

void frmLehrerBedarfHS::steuerelementeAnlegen()
{
    // Every control below is a child of this widget, which is itself a child of the window. Qt's
    // parent ownership deletes them all, so the raw pointers kept in members must not be deleted
    // by hand. All positions are relative to this widget.
    picLehrerBedarf = new QWidget(this);
    picLehrerBedarf->setObjectName(QStringLiteral("picLehrerBedarf"));
    picLehrerBedarf->setAutoFillBackground(true);
    // This works out at position -4, -2 and a size of 804 x 592 pixels. The nachFiguren callback
    // in the constructor later replaces the size but leaves the position.
    lage(picLehrerBedarf, -60, -30, 12060, 8880);
    QWidget* pic = picLehrerBedarf;

    const auto text = [pic](const QString& t, int links, int oben, int breite, int hoehe = 240, bool fett = false) {
        auto* l = new QLabel(t, pic);
        lage(l, links, oben, breite, hoehe);
        if (fett) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        return l;
    };
    // Input boxes start at "0", so an untouched box holds a number and not an empty text. Like
    // wert below, it returns its argument so that creating, preparing and placing a control can be
    // nested in one expression.
    const auto zahlfeld = [](QLineEdit* e) {
        e->setAlignment(Qt::AlignCenter);
        e->setText(QStringLiteral("0"));
        return e;
    };
    const auto wert = [](QLabel* l) {
        l->setAlignment(Qt::AlignCenter);
        l->setText(QStringLiteral("0"));
        l->setFrameShape(QFrame::Box);
        Hintergrund(l, Zellfarbe);
        return l;
    };
    // The helper lambdas hold one another by reference. That works because they are used only
    // while this method runs; none of them may be stored or connected to a signal.
    const auto einzeln = [this, pic, &zahlfeld](const QString& name, int links, int oben) {
        auto* e = zahlfeld(new QLineEdit(pic));
        steuer(e, name);
        lage(e, links, oben, 510, 255);
        return e;
    };
    const auto einzelwert = [pic, &wert](const QString& name, int links, int oben, int breite = 510) {
        auto* l = wert(new QLabel(pic));
        l->setObjectName(name);
        lage(l, links, oben, breite, 255);
        return l;
    };

    Label8 = text(QStringLiteral("Lehrerbericht Hauptschule"), 120, 150, 6000, 360, true);
    Label8->setObjectName(QStringLiteral("Label8"));
    // Starting from the label's own font keeps the bold setting that text() has just applied; a
    // fresh QFont would lose it.
    QFont gross = Label8->font();
    gross.setPointSize(12);
    Label8->setFont(gross);

    // Block "Klassen" and "Arbeitsplätze".
    text(QStringLiteral("Klassen"), 120, 630, 1300, 240, true);
    text(QStringLiteral("Schülerzahl: "), 120, 870, 1300);
    lbSGesamt = einzelwert(QStringLiteral("lbSGesamt"), 1470, 870);
    text(QStringLiteral("Klassenteiler: "), 120, 1110, 1300);
    tbKlTeiler = einzeln(QStringLiteral("tbKlTeiler"), 1470, 1110);
    // Replaces the "0" that einzeln has put in, so the class divisor starts at 33.
    tbKlTeiler->setText(QStringLiteral("33"));
    text(QStringLiteral("Mittel"), 2040, 1110, 510);
    text(QStringLiteral("Klassenstärke: "), 120, 1350, 1300);
    lbKlStärke = einzelwert(QStringLiteral("lbKlStärke"), 1470, 1350);
    lbMittelwert = einzelwert(QStringLiteral("lbMittelwert"), 2040, 1350);
    text(QStringLiteral("Regel"), 1470, 1620, 510);
    text(QStringLiteral("beso."), 2040, 1620, 510);
    text(QStringLiteral("Org.Erlass: "), 120, 1860, 1300);
    lbOrgErlass = einzelwert(QStringLiteral("lbOrgErlass"), 1470, 1860);
    lbFKL = einzelwert(QStringLiteral("lbFKL"), 2040, 1860);
    text(QStringLiteral("zus. Klassen: "), 120, 2100, 1300);
    lbzusKL = einzelwert(QStringLiteral("lbzusKL"), 1470, 2100);
    lbZusFKL = einzelwert(QStringLiteral("lbZusFKL"), 2040, 2100);
    text(QStringLiteral("Summe: "), 120, 2340, 1300);
    lbSummeRegel = einzelwert(QStringLiteral("lbSummeRegel"), 1470, 2340);
    lbSummeFKL = einzelwert(QStringLiteral("lbSummeFKL"), 2040, 2340);
    text(QStringLiteral("Arbeitsplätze"), 120, 3240, 2400, 240, true);
    text(QStringLiteral("Technik: "), 120, 3480, 1300);
    tbNuTPlätze = einzeln(QStringLiteral("tbNuTPlätze"), 1470, 3480);
    text(QStringLiteral("HTW: "), 120, 3720, 1300);
    tbMUMPlätze = einzeln(QStringLiteral("tbMUMPlätze"), 1470, 3720);
    text(QStringLiteral("Info: "), 120, 3960, 1300);
    tbInfoPlätze = einzeln(QStringLiteral("tbInfoPlätze"), 1470, 3960);

    // Input grid "Eingabe Schülerzahlen".
    text(QStringLiteral("Eingabe Schülerzahlen"), 2700, 630, 3000, 240, true);
    // One heading per input column, read as koepfe[c - 1]. The list must have at least
    // Eingabespalten entries, because QStringList does not extend itself on reading.
    const QStringList koepfe{QStringLiteral("5"),   QStringLiteral("6"),   QStringLiteral("7"),
                             QStringLiteral("8"),   QStringLiteral("9"),   QStringLiteral("10"),
                             QStringLiteral("FKL"), QStringLiteral("VKL"), QStringLiteral("MSP")};
    for (int c = 1; c <= Regeln::Eingabespalten; ++c) {
        QLabel* kopf = text(koepfe[c - 1], gitterLinks(c), 870, gitterBreite(c));
        kopf->setAlignment(Qt::AlignCenter);
    }
    text(QStringLiteral("5-10"), SummenLinks, 870, 510)->setAlignment(Qt::AlignCenter);
    const struct
    {
        const char* titel;
        int oben;
    } zeilen[] = {{"Org.", ObenOrg}, {"zus.K", ObenZuKl}, {"ges.", ObenGes}, {"m", ObenM},       {"w", ObenW},
                  {"Tev", ObenTev},  {"Trk", ObenTrk},    {"oRU", ObenORU},  {"ZusU", ObenZusU}, {"T", ObenT},
                  {"HTW", ObenHTW},  {"Mu", ObenMu},      {"BK", ObenBK}};
    for (const auto& z : zeilen)
        text(QString::fromUtf8(z.titel), 2700, z.oben, 600);
    const auto gitterfeld = [pic, &zahlfeld](Steuerfeld<QLineEdit>& feld, int c, int oben) {
        QLineEdit* e = zahlfeld(feld.laden(c, pic));
        lage(e, gitterLinks(c), oben, gitterBreite(c), 255);
        return e;
    };
    const auto gitterwert = [pic, &wert](Steuerfeld<QLabel>& feld, int c, int oben) {
        QLabel* l = wert(feld.laden(c, pic));
        lage(l, gitterLinks(c), oben, gitterBreite(c), 255);
        return l;
    };
    // The Oben constant decides which caption a cell stands beside, and the member names do not
    // always match it: tbNuT is in the row "ZusU", tbMUM in "T" and lbFranz in "HTW". Go by the
    // row constant when looking for the member behind a cell.
    for (int c = 1; c <= Regeln::Eingabespalten; ++c) {
        gitterwert(lbKlZahl, c, ObenOrg);
        gitterfeld(tbZuKl, c, ObenZuKl);
        gitterwert(lbSZahl, c, ObenGes);
        gitterfeld(tbMännlich, c, ObenM);
        gitterfeld(tbWeiblich, c, ObenW);
        gitterfeld(tbevRel, c, ObenTev);
        gitterfeld(tbrkRel, c, ObenTrk);
        gitterwert(lbohneRU, c, ObenORU);
        // Column c stands for level c + 4 up to column 6, so this row takes input for levels 8 and
        // 9 only. The "T" row below is open for levels 9 and 10, and "Mu" for level 10 alone. In
        // the special columns 7 to 9 all three are locked.
        gitterfeld(tbNuT, c, ObenZusU)->setEnabled(c == 4 || c == 5);
        gitterfeld(tbMUM, c, ObenT)->setEnabled(c == 5 || c == 6);
        gitterwert(lbFranz, c, ObenHTW);
        gitterfeld(tbMu, c, ObenMu)->setEnabled(c == 6);
        gitterwert(lbBK, c, ObenBK);
        // Only these three rows can contain locked boxes. They get the background of the computed
        // cells, so a box that takes no input does not look like one that does.
        for (Steuerfeld<QLineEdit>* feld : {&tbNuT, &tbMUM, &tbMu})
            if (!(*feld)(c)->isEnabled()) {
                LesbarGesperrt((*feld)(c));
                Hintergrund((*feld)(c), Zellfarbe);
            }
    }
    lage(tbMUM(4), gitterLinks(4), ObenT, 510, 255);
    const int summenZeilen[] = {ObenOrg, ObenZuKl, ObenGes, ObenM,   ObenW,  ObenTev, ObenTrk,
                                ObenORU, ObenZusU, ObenT,   ObenHTW, ObenMu, ObenBK};
    // lbGesamt is one array spread over several places: 1 to 13 are the "5-10" column here, 14 to
    // 38 the totals under subject columns 1 to 25, 39 and 40 the totals under "Erl'e" and "Sum",
    // and 41 the end of the correction row. The order of summenZeilen fixes which total stands in
    // which row.
    for (int g = 1; g <= 13; ++g)
        lage(wert(lbGesamt.laden(g, pic)), SummenLinks, summenZeilen[g - 1], 510, 255);

    // "Ergänzende Zuweisungen".
    text(QStringLiteral("Ergänzende Zuweisungen"), 8430, 630, 3500, 240, true);
    const char* zuweisungen[] = {"zus.K: ", "I/HS: ", "LRS: ", "TiF: ",   "HS/p: ", "C/Or: ", "E.KL: ",
                                 "ISEP: ",  "AG: ",   "SaW: ", "St/Fö: ", "So: ",   "Fö/A: "};
    // Three boxes to a row: i = 5 gives column 4 % 3 = 1 and row 4 / 3 = 1, thus 10080 and 1110.
    // The single box of the last row, i = 13, would fall at 8910 and is moved to the middle
    // column; its height of 1830 is what the formula gives as well.
    for (int i = 1; i <= 13; ++i) {
        const int links = i == 13 ? 10080 : 8910 + 1170 * ((i - 1) % 3);
        const int oben = i == 13 ? 1830 : 870 + 240 * ((i - 1) / 3);
        text(QString::fromUtf8(zuweisungen[i - 1]), links - 600, oben, 590);
        lage(zahlfeld(tbErgänz.laden(i, pic)), links, oben, 510, 255);
    }

    // "Direkt", "Soll" and "Ist": each heading on a line of its own above its rows.
    for (int i = 0; i <= 7; ++i)
        wert(lbDirekt.laden(i, pic));
    text(QStringLiteral("Direkt"), 8430, 2100, 1500, 240, true);
    text(QStringLiteral("Std.T."), 8310, 2340, 590);
    lage(lbDirekt(1), 8910, 2340, 510, 255);
    text(QStringLiteral("bes.Kl"), 9510, 2340, 590);
    lage(lbDirekt(2), 10110, 2340, 510, 255);
    text(QStringLiteral("GT/GS"), 8310, 2580, 590);
    lage(lbDirekt(0), 8910, 2580, 510, 255);
    // This caption belongs to an input box, tbIstSoll(5), which is placed further down from the
    // istSoll table. The same goes for "KV: ", whose box is tbIstSoll(2); no lbDirekt cell stands
    // beside either of them.
    text(QStringLiteral("GT/HS"), 9510, 2580, 590);
    text(QStringLiteral("Erl'e: "), 8310, 2820, 590);
    lage(lbDirekt(3), 8910, 2820, 510, 255);
    text(QStringLiteral("Sum: "), 9510, 2820, 590);
    lage(lbDirekt(4), 10110, 2820, 510, 255);
    constexpr int SollOben = 3330; // first row of "Soll" and "Ist"
    const auto sollZeile = [](int r) { return SollOben + 240 * r; };
    text(QStringLiteral("Soll"), 8430, SollOben - 255, 450, 240, true);
    text(QStringLiteral("K+/-: "), 8310, sollZeile(0), 590);
    lage(lbDirekt(7), 8910, sollZeile(0), 510, 255);
    text(QStringLiteral("KV: "), 8310, sollZeile(1), 590);
    text(QStringLiteral("Erg.Z:"), 8310, sollZeile(2), 590);
    lage(lbDirekt(5), 8910, sollZeile(2), 510, 255);
    text(QStringLiteral("Soll: "), 8310, sollZeile(3), 590, 240, true);
    lage(lbDirekt(6), 8910, sollZeile(3), 510, 255);
    text(QStringLiteral("Ist"), 9600, SollOben - 255, 450, 240, true);
    text(QStringLiteral("Stichtag:"), 10110, sollZeile(0), 800);
    text(QStringLiteral("aktu.LehrerStd"), 9600, sollZeile(1), 1640);
    text(QStringLiteral("Anr./Erm. usw."), 9600, sollZeile(2), 1640);
    text(QStringLiteral("Ist: "), 9600, sollZeile(3), 1640, 240, true);
    // Entry 0 is a filler, so that the table can be read with the control's own index. The indices
    // do not run down the screen: 1 is "Stichtag", 6 "aktu.LehrerStd", 3 "Anr./Erm. usw." and 4
    // "Ist".
    const struct
    {
        int links, oben;
    } istSoll[] = {
        {0, 0},        {10920, sollZeile(0)}, {8910, sollZeile(1)}, {11250, sollZeile(2)}, {11250, sollZeile(3)},
        {10110, 2580}, {11250, sollZeile(1)}};
    for (int i = 1; i <= 6; ++i)
        lage(zahlfeld(tbIstSoll.laden(i, pic)), istSoll[i].links, istSoll[i].oben, i == 1 ? 825 : 510, 255);
    // The "Stichtag" box is only 825 twips, or 55 pixels, wide, so its text is set smaller than in
    // the other boxes.
    QFont datum = tbIstSoll(1)->font();
    datum.setPointSize(7);
    tbIstSoll(1)->setFont(datum);
    QFont fett = tbIstSoll(4)->font();
    fett.setBold(true);
    tbIstSoll(4)->setFont(fett);

    // Hour grid "Lehrerwochenstunden".
    text(QStringLiteral("Lehrerwochenstunden"), 120, 4380, 3000, 240, true);
    // Headings 1 to 25 are left without text here, as FachtitelLesen supplies them once the data
    // is loaded. Headings 26 and 27 are fixed and get their text just below.
    for (int i = 1; i <= 27; ++i) {
        QLabel* kopf = lbFach.laden(i, pic);
        kopf->setAlignment(Qt::AlignCenter);
        lage(kopf, i <= 26 ? fachLinks(i) : SummeLinks, 4620, i <= 26 ? 405 : 510, 240);
    }
    lbFach(26)->setText(QStringLiteral("Erl'e"));
    lbFach(27)->setText(QStringLiteral("Sum"));
    // The array has 26 slots and is indexed directly by column number, with slot 0 left null.
    // Fachspalten therefore must not exceed 25, and lbSp and Stundenspalte may be called only with
    // a column created here, since they dereference the slot without checking it.
    for (int n = 1; n <= Fachspalten; ++n) {
        lbSp_[size_t(n)] = std::make_unique<Steuerfeld<QLabel>>(this, n == 21 ? QStringLiteral("lbSP21")
                                                                              : QStringLiteral("lbSp%1").arg(n));
        for (int r = 1; r <= Regeln::Stufen; ++r)
            lage(wert(lbSp(n).laden(r, pic)), fachLinks(n), stufenOben(r), 405, 240);
    }
    for (int r = 1; r <= Regeln::Stufen; ++r) {
        text(QString::number(r + 4), 120, stufenOben(r), 600);
        // The decree hours are typed in, unlike the subject cells of the same row. Their box fills
        // column 26, between the last subject and the row's sum.
        lage(zahlfeld(tbErlasse.laden(r, pic)), 10920, stufenOben(r), 405, 255);
        lage(wert(lbSummen.laden(r, pic)), SummeLinks, stufenOben(r), 510, 240);
    }
    text(QStringLiteral("5-10"), 120, 6330, 600);
    // Index g belongs to subject column g - 13: total 14 stands under column 1 at 795 and total 38
    // under column 25 at 10515.
    for (int g = 14; g <= 38; ++g)
        lage(wert(lbGesamt.laden(g, pic)), fachLinks(g - 13), 6330, 405, 240);
    lage(wert(lbGesamt.laden(39, pic)), 10920, 6330, 405, 240);
    lage(wert(lbGesamt.laden(40, pic)), SummeLinks, 6330, 510, 240);
    text(QStringLiteral("Kor+/-"), 120, 6600, 600);
    // There is one more correction box than there are subjects: the last one stands under "Erl'e"
    // and corrects that column.
    for (int i = 1; i <= Fachspalten + 1; ++i)
        lage(zahlfeld(tbKorrektur.laden(i, pic)), fachLinks(i), 6600, i <= 6 ? 400 : 405, 285);
    lage(wert(lbGesamt.laden(41, pic)), SummeLinks, 6600, 510, 255);
    text(QStringLiteral("Lehrerbedarf"), 120, 6945, 3000, 240, true);
    // The row captions left of the subject columns have little room.
    const auto klein = [](QLabel* l) {
        QFont f = l->font();
        f.setPointSize(6);
        l->setFont(f);
    };
    klein(text(QStringLiteral("Fachlehrer"), 75, 7290, 690));
    for (int i = 1; i <= Fachspalten; ++i)
        lage(zahlfeld(tbLehrAnzahl.laden(i, pic)), 765 + 405 * (i - 1), 7290, i <= 4 ? 400 : 405, 285);
    klein(text(QStringLiteral("Aufträge"), 75, 7590, 690));
    klein(text(QStringLiteral("Auftr./Lehr."), 75, 7860, 690));
    for (int i = 1; i <= Fachspalten; ++i) {
        lage(wert(lbAufträge.laden(i, pic)), fachLinks(i), 7590, 405, 240);
        lage(wert(lbAufträgeLehrer.laden(i, pic)), fachLinks(i), 7860, 405, 240);
    }

    // Command buttons; index 5 is not used.
    const struct
    {
        int index;
        const char* titel;
        int links, breite;
        QStyle::StandardPixmap bild;
    } knoepfe[] = {{3, "aktuelle Schülerzahlen", 210, 1275, QStyle::SP_CustomBase},
                   {4, "Fachlehrerzahl bestimmen", 1500, 1275, QStyle::SP_CustomBase},
                   {8, "aktuelle Lehrerstunden", 4080, 1275, QStyle::SP_CustomBase},
                   {7, "Rückgängig", 5370, 1275, QStyle::SP_CustomBase},
                   {6, "", 9450, 615, QStyle::SP_DialogSaveButton},
                   {0, "", 10065, 615, QStyle::SP_FileDialogDetailedView},
                   {2, "", 10680, 615, QStyle::SP_DialogHelpButton},
                   {1, "", 11295, 615, QStyle::SP_DialogCloseButton}};
    // SP_CustomBase serves as the mark for "no icon": such buttons show their caption, the others
    // a standard picture. The index is the number that Aktion switches on, so it must not be
    // renumbered here alone.
    for (const auto& k : knoepfe) {
        QPushButton* b = cmdAktion.laden(k.index, pic);
        lage(b, k.links, 8280, k.breite, 432);
        if (k.bild == QStyle::SP_CustomBase) {
            // The caption wraps onto two lines, as the buttons are narrow.
            QString titel = QString::fromUtf8(k.titel);
            // Only the first space becomes a line break. "Rückgängig" has none, indexOf returns
            // -1, and the caption stays on one line.
            const int mitte = titel.indexOf(QLatin1Char(' '));
            if (mitte > 0)
                titel[mitte] = QLatin1Char('\n');
            b->setText(titel);
        } else {
            b->setIcon(Standardbild(b, k.bild));
            b->setIconSize(QSize(20, 20));
        }
    }
}

// Collects the controls in the order Tab should visit them and then links each to the next. The
// order deliberately differs from the layout: the additional classes follow the decree hours, the
// corrections come after the buttons, and the special columns come last as 9, 7, 8. Locked boxes
// may stay in the list, because Qt skips disabled widgets.
void frmLehrerBedarfHS::reihenfolgeSetzen()
{
    QList<QWidget*> folge{tbKlTeiler, tbNuTPlätze, tbMUMPlätze, tbInfoPlätze};
    for (Steuerfeld<QLineEdit>* zeile : {&tbMännlich, &tbWeiblich, &tbevRel, &tbrkRel, &tbNuT, &tbMUM, &tbMu})
        for (int c = 1; c <= 6; ++c)
            folge << (*zeile)(c);
    for (int i = 1; i <= 13; ++i)
        folge << tbErgänz(i);
    // Follows the boxes on screen, not their indices: "GT/HS", "KV", "Stichtag", "aktu.LehrerStd",
    // "Anr./Erm. usw." and "Ist".
    for (int i : {5, 2, 1, 6, 3, 4})
        folge << tbIstSoll(i);
    for (int i = 1; i <= Fachspalten; ++i)
        folge << tbLehrAnzahl(i);
    for (int r = 1; r <= 6; ++r)
        folge << tbErlasse(r);
    for (int c = 1; c <= 6; ++c)
        folge << tbZuKl(c);
    for (int i : {3, 4, 8, 7, 6, 0, 2, 1})
        folge << cmdAktion(i);
    for (int i = 1; i <= Fachspalten + 1; ++i)
        folge << tbKorrektur(i);
    for (int c : {9, 7, 8})
        for (Steuerfeld<QLineEdit>* zeile :
             {&tbZuKl, &tbMännlich, &tbWeiblich, &tbevRel, &tbrkRel, &tbNuT, &tbMUM, &tbMu})
            folge << (*zeile)(c);
    // The pairs must be linked from front to back, since each call places the second widget
    // directly after the first. Starting at 1 gives the first control no predecessor.
    for (int i = 1; i < folge.size(); ++i)
        setTabOrder(folge[i - 1], folge[i]);
}

Feldtabelle frmLehrerBedarfHS::feldtabelle() const
{
    // "ZusU", "T" and "Mu" of the special columns are never input and keep their design 0.
    Feldtabelle t = Parameterfelder();
    Gitterfelder(t, Regeln::Eingabespalten, Regeln::Regelspalten);
    Bilanzfelder(t, 13, Regeln::Stufen);
    return t;
}

// ---- Figures ------------------------------------------------------------------------------------

void frmLehrerBedarfHS::FigurenZeigen()
{
    // The mean still on screen is itself an input to the calculation, so the label must be read
    // before it is overwritten below. On the first call it is the "0" from the control setup,
    // unless something has set it since. Clearing or reformatting this label would change what
    // Berechnen receives.
    const Regeln::Blatt b = Regeln::Berechnen(Plan, Tafelsatz, ProfilZahl, lbMittelwert->text());
    FigurenEintragen(b);
    FigurZeigen(lbKlStärke, b.klStaerke);
    FigurZeigen(lbMittelwert, b.mittelwert);
    // Errors are reported last, when all figures of this run have already been entered.
    BerichteMelden(b.fehler);
}

// ---- Buttons ------------------------------------------------------------------------------------

void frmLehrerBedarfHS::Aktion(int index)
{
    // The numbers are the cmdAktion indices. Cases 3 and 8 pass the whole task to the base with
    // the selected school type, while case 4 does its work in this class. The other buttons'
    // indices, 0, 1, 2, 6 and 7, have no effect in this method.
    switch (index) {
    case 3:
        SchuelerzahlenHolen({GewaehlteSchulart}, {Regeln::ErsteStufe, 10, true});
        break;
    case 4:
        FachlehrerBestimmen();
        break;
    case 8:
        LehrerstundenHolen({GewaehlteSchulart}, &Bedarfsfuellung::DeputateUebernehmen);
        break;
    default:
        break;
    }
}

// Reads the year's teachers and subjects afresh on each press and passes them with Plan to the
// count. NachAenderung has to come after it, so that the follow-up work sees the new numbers in
// the record.
void frmLehrerBedarfHS::FachlehrerBestimmen()
{
    const auto lehrer = Bedarfsfuellung::LehrerDesJahres();
    const auto faecher = Bedarfsfuellung::FaecherDesJahres(GewaehlteSchulart, 21);
    Bedarfsfuellung::FachlehrerZaehlen(Plan, faecher, lehrer, {GewaehlteSchulart});
    NachAenderung();
}

// Static and without state of its own, so it can be called without an open sheet. Button 8 does
// not name this function but passes DeputateUebernehmen, so check both when the way hours are
// counted changes.
float frmLehrerBedarfHS::aktuDeputat(const LehrerSatz& lehrer)
{
    return Bedarfsfuellung::aktuDeputatBezahlt(lehrer);
}
