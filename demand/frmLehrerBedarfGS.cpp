/*
 * Builds the Grundschule teacher-demand sheet on top of the Bedarfsblatt frame and runs its own
 * fill buttons. The constructor creates the controls, chains the tab order, connects the buttons
 * and then loads, in that order, because each step relies on the controls made before it. Input is
 * kept in AktBedarf; FigurenZeigen passes that record to LehrerBedarfGSRegeln::Berechnen and
 * writes the result back into labels and boxes. Controls are addressed by index throughout, so the
 * numbers used in creating them, in the tab order and in Aktion have to agree.
 */
#include "demand/frmLehrerBedarfGS.h"

#include "core/Fensterzustand.h"
#include "core/Schulprofil.h"
#include "core/Textroutinen.h"
#include "platform/Farbnummern.h"

#include <QPushButton>
#include <QStyle>

using namespace Bedarfsfelder;
using namespace Bedarfsregeln;

namespace {

Bedarfsblattart grundschule()
{
    Bedarfsblattart art;
    art.name = QStringLiteral("frmLehrerBedarfGS");
    art.planungsCode = 4;
    art.kontingentCode = 4;
    art.hilfethema = 2310;
    // Button 5 is also hidden by hand at the end of steuerelementeAnlegen, and Aktion has no case
    // for it; showing it again means changing all three places.
    art.verborgeneKnoepfe = {5};
    return art;
}

// The sheet's label background.
constexpr uint32_t Etikettfarbe = 0xC0E0FF;

// Design positions on a page of 800 x 515.
constexpr int Zeile = 15;
// One pixel less than Zeile, so labels in neighbouring rows keep a gap; the lambda box adds that
// pixel back and its input fields fill the row.
constexpr int Hoehe = 14;
constexpr int GitterOben = 56; // first row of the input grid
constexpr int FachLinks = 60;  // first subject column
constexpr int FachBreite = 26;
constexpr int ErlassLinks = FachLinks + 25 * FachBreite + 2;
constexpr int SummeLinks = ErlassLinks + 36;
constexpr int StundenOben = 294; // level 1 of the hour grid

// Left edge of input column c. Level 1 stands at 237 and level 4 at 339; 5, 6 and 7 all land on
// 373, so "FKL" takes the place of the hidden pair, and column 9 stands at 441.
int spalteLinks(int c)
{
    // Columns 5 and 6 exist hidden; the special columns follow level 4 on screen.
    return 237 + (c <= 6 ? std::min(c, 5) - 1 : c - 3) * 34;
}

// Subject columns count from 1: subject 1 starts at 60 and subject 25 at 684, which ends just
// before the "Erl'e" column at 712.
int fachLinks(int n)
{
    return FachLinks + (n - 1) * FachBreite;
}

// Levels 1 to 4 get rows at 294 to 339. Anything from 5 up is held at 354, so the hidden levels 5
// and 6 share that row with the totals, which are placed with stufeOben(5).
int stufeOben(int l)
{
    return StundenOben + (std::min(l, 5) - 1) * Zeile;
}

} // namespace

// The hour columns must exist before steuerelementeAnlegen, which dereferences every lbSP entry
// from 1 to Fachspalten. Laden comes last because it is handed Label8 and the field table, and
// both refer to finished controls.
frmLehrerBedarfGS::frmLehrerBedarfGS() : Bedarfsblatt(grundschule())
{
    // Subjects are numbered from 1, so slot 0 is left unfilled here and must not be dereferenced.
    for (int n = 1; n <= Fachspalten; ++n)
        lbSP[size_t(n)] = std::make_unique<Steuerfeld<QLabel>>(this, QStringLiteral("lbSP%1").arg(n));
    steuerelementeAnlegen();
    fokusfolgeSetzen();
    KnoepfeAnschliessen();
    Laden({.jahrTitel = Label8, .felder = Feldtabelle(), .nachDaten = [this] { FachtitelLesen(); }});
}

// School types whose records the fill buttons count: 4 in every case, and 2 as well when the
// profile's own school type has number 2. Buttons 3, 4 and 8 all ask here, so pupils, subject
// teachers and teacher hours are drawn from the same set.
Bedarfsfuellung::Schularten frmLehrerBedarfGS::GezaehlteSchularten()
{
    Bedarfsfuellung::Schularten arten{4};
    if (SchulartNummer(Profil.Schulart) == 2)
        arten << 2;
    return arten;
}

Feldtabelle frmLehrerBedarfGS::Feldtabelle()
{
    // "ZusU", "T" and "Mu" take no input on this sheet.
    Bedarfsfelder::Feldtabelle t = Parameterfelder();
    Gitterfelder(t, LehrerBedarfGSRegeln::Eingabespalten);
    // 13 and 6 match the tbErgänz and tbIstSoll boxes that steuerelementeAnlegen creates; adding a
    // box there means raising the number here.
    Bilanzfelder(t, 13, 6);
    return t;
}

// ---- Controls -----------------------------------------------------------------------------------

void frmLehrerBedarfGS::steuerelementeAnlegen()
{
    picLehrerBedarf = new QWidget(this);
    picLehrerBedarf->setObjectName(QStringLiteral("picLehrerBedarf"));
    picLehrerBedarf->setGeometry(0, 0, 800, 515);
    // Set before any child is made: the labels and boxes inherit this small font from their
    // parent, and a bold title copies it and changes only the weight.
    QFont schrift = picLehrerBedarf->font();
    schrift.setPointSizeF(7);
    picLehrerBedarf->setFont(schrift);
    Hintergrund(picLehrerBedarf, 0xFFFFFF);
    QWidget* p = picLehrerBedarf;

    const auto text = [p](const QString& t, int x, int y, int w, bool fett = false) {
        auto* l = new QLabel(t, p);
        l->setGeometry(x, y, w, Hoehe);
        if (fett) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        return l;
    };
    // Turns a label into a figure cell, right-aligned on the label colour. The starting "0"
    // matters for lbMittelwert, whose text FigurenZeigen feeds into the calculation.
    const auto figur = [](QLabel* l, int x, int y, int w) {
        l->setGeometry(x, y, w, Hoehe);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setText(QStringLiteral("0"));
        Hintergrund(l, Etikettfarbe);
        return l;
    };
    const auto einzelFigur = [&](const QString& name, int x, int y, int w) {
        auto* l = new QLabel(p);
        steuer(l, name);
        return figur(l, x, y, w);
    };
    const auto box = [](QLineEdit* b, int x, int y, int w) { return Eingabefeld(b, QRect(x, y, w, Hoehe + 1)); };
    const auto einzelBox = [&](const QString& name, int x, int y, int w) {
        auto* b = new QLineEdit(p);
        steuer(b, name);
        return box(b, x, y, w);
    };

    Label8 = text(QStringLiteral("Lehrerbericht Grundschule"), 200, 2, 400, true);
    steuer(Label8, QStringLiteral("Label8"));
    Label8->setAlignment(Qt::AlignCenter);

    // Class block.
    text(QStringLiteral("Klassen"), 4, 24, 100, true);
    text(QStringLiteral("Schülerzahl: "), 4, 42, 100);
    lbSGesamt = einzelFigur(QStringLiteral("lbSGesamt"), 110, 42, 40);
    text(QStringLiteral("Klassenteiler: "), 4, 60, 100);
    tbKlTeiler = einzelBox(QStringLiteral("tbKlTeiler"), 110, 60, 40);
    tbKlTeiler->setText(QStringLiteral("33"));
    text(QStringLiteral("Mittel"), 154, 60, 34);
    text(QStringLiteral("Klassenstärke: "), 4, 78, 100);
    lbKlStärke = einzelFigur(QStringLiteral("lbKlStärke"), 110, 78, 40);
    lbMittelwert = einzelFigur(QStringLiteral("lbMittelwert"), 154, 78, 34);
    text(QStringLiteral("Regel"), 110, 98, 40);
    text(QStringLiteral("beso."), 154, 98, 34);
    text(QStringLiteral("Org.Erlass: "), 4, 114, 100);
    lbOrgErlass = einzelFigur(QStringLiteral("lbOrgErlass"), 110, 114, 40);
    lbFKL = einzelFigur(QStringLiteral("lbFKL"), 154, 114, 34);
    text(QStringLiteral("zus. Klassen: "), 4, 132, 100);
    lbzusKL = einzelFigur(QStringLiteral("lbzusKL"), 110, 132, 40);
    lbZusFKL = einzelFigur(QStringLiteral("lbZusFKL"), 154, 132, 34);
    text(QStringLiteral("Summe: "), 4, 150, 100);
    lbSummeRegel = einzelFigur(QStringLiteral("lbSummeRegel"), 110, 150, 40);
    lbSummeFKL = einzelFigur(QStringLiteral("lbSummeFKL"), 154, 150, 34);
    text(QStringLiteral("Arbeitsplätze"), 4, 172, 100, true);
    text(QStringLiteral("Technik: "), 4, 190, 100);
    tbNuTPlätze = einzelBox(QStringLiteral("tbNuTPlätze"), 110, 190, 40);
    text(QStringLiteral("HTW: "), 4, 208, 100);
    tbMUMPlätze = einzelBox(QStringLiteral("tbMUMPlätze"), 110, 208, 40);
    text(QStringLiteral("Info: "), 4, 226, 100);
    tbInfoPlätze = einzelBox(QStringLiteral("tbInfoPlätze"), 110, 226, 40);

    // Input grid.
    text(QStringLiteral("Eingabe Schülerzahlen"), 195, 24, 200, true);
    text(QStringLiteral("Sufe"), 195, 40, 40);
    // Indexed by column number, hence the empty entry 0 and the blanks for the hidden columns 5
    // and 6. The last index is 9, so Eingabespalten must not go beyond it without a new entry.
    const char* koepfe[] = {"", "1", "2", "3", "4", "", "", "FKL", "VKL", "MSP"};
    const char* zeilen[] = {"Org.", "zus.K", "ges.", "m", "w", "Tev", "Trk", "oRU", "ZusU", "T", "HTW", "Mu", "BK"};
    for (int i = 0; i < 13; ++i)
        text(QString::fromUtf8(zeilen[i]), 195, GitterOben + i * Zeile, 40);
    // Column 10 is the first place after "MSP", at 475. The totals are 40 wide and end at 515,
    // just short of the allocations at 522.
    const int summeLinks = spalteLinks(10);
    text(QStringLiteral("1-4"), summeLinks, 40, 40)->setAlignment(Qt::AlignCenter);
    for (int c = 1; c <= LehrerBedarfGSRegeln::Eingabespalten; ++c) {
        const int x = spalteLinks(c);
        QLabel* kopf = text(QString::fromUtf8(koepfe[c]), x, 40, 32);
        kopf->setAlignment(Qt::AlignCenter);
        const auto y = [](int zeile) { return GitterOben + zeile * Zeile; };
        // The row numbers index the captions in zeilen, whatever the control is called: tbMUM
        // stands in row 9, "T", and lbFranz in row 10, "HTW". Every control of the column has to
        // go into this list, since hiding columns 5 and 6 works through it.
        QList<QWidget*> spalte{figur(lbKlZahl.laden(c, p), x, y(0), 32), box(tbZuKl.laden(c, p), x, y(1), 32),
                               figur(lbSZahl.laden(c, p), x, y(2), 32),  box(tbMännlich.laden(c, p), x, y(3), 32),
                               box(tbWeiblich.laden(c, p), x, y(4), 32), box(tbevRel.laden(c, p), x, y(5), 32),
                               box(tbrkRel.laden(c, p), x, y(6), 32),    figur(lbohneRU.laden(c, p), x, y(7), 32)};
        for (auto [feld, zeile] : {std::pair{&tbNuT, 8}, std::pair{&tbMUM, 9}, std::pair{&tbMu, 11}}) {
            QLineEdit* b = box(feld->laden(c, p), x, y(zeile), 32);
            b->setEnabled(false);
            Hintergrund(b, Etikettfarbe);
            spalte << b;
        }
        spalte << figur(lbFranz.laden(c, p), x, y(10), 32) << figur(lbBK.laden(c, p), x, y(12), 32);
        // These two columns lie exactly under "FKL". A control left out of spalte would stay
        // visible and cover that column's cell.
        if (c == 5 || c == 6) {
            kopf->hide();
            for (QWidget* w : spalte)
                w->hide();
        }
    }
    // Totals 1 to 13 belong to rows 0 to 12, so lbGesamt(8) closes the "oRU" row. The numbers from
    // 14 on serve the hour grid.
    for (int g = 1; g <= 13; ++g)
        figur(lbGesamt.laden(g, p), summeLinks, GitterOben + (g - 1) * Zeile, 40);

    // Allocations.
    text(QStringLiteral("Ergänzende Zuweisungen"), 522, 24, 200, true);
    const char* zuweisungen[] = {"",       "zus.K: ", "I/HS: ", "LRS: ", "TiF: ",   "HS/p: ", "C/Or: ",
                                 "E.KL: ", "ISEP: ",  "AG: ",   "SaW: ", "St/Fö: ", "So: ",   "Fö/A: "};
    for (int i = 1; i <= 13; ++i) {
        // Five allocations to a column, filled downwards: number 5 stands at x 522, y 100, and
        // number 6 starts the next column at x 614, y 40.
        const int x = 522 + (i - 1) / 5 * 92, y = 40 + (i - 1) % 5 * Zeile;
        text(QString::fromUtf8(zuweisungen[i]), x, y, 50);
        box(tbErgänz.laden(i, p), x + 52, y, 36);
    }

    // Direkt, Soll, Ist.
    const auto block = [&](const QString& kopf, int x, const QList<std::pair<QString, QWidget*>>& zeilen, int vorne,
                           int breite) {
        text(kopf, x, 118, 70, true);
        int y = 134;
        for (const auto& [beschriftung, w] : zeilen) {
            text(beschriftung, x, y, vorne);
            w->setGeometry(x + vorne, y, breite, Hoehe);
            y += Zeile;
        }
    };
    // Created at 0,0 only for now; the block calls below set the final position and size. A new
    // index must be listed in one of the blocks, or it stays in the sheet's top left corner.
    for (int i = 0; i <= 7; ++i)
        figur(lbDirekt.laden(i, p), 0, 0, 36);
    for (int i = 1; i <= 6; ++i)
        box(tbIstSoll.laden(i, p), 0, 0, 36);
    block(QStringLiteral("Direkt"), 522,
          {{QStringLiteral("Std.T."), lbDirekt(1)},
           {QStringLiteral("bes.Kl"), lbDirekt(2)},
           {QStringLiteral("GT/GS"), tbIstSoll(5)},
           {QStringLiteral("GT/HS"), lbDirekt(0)},
           {QStringLiteral("Erl'e: "), lbDirekt(3)},
           {QStringLiteral("Sum: "), lbDirekt(4)}},
          46, 38);
    block(QStringLiteral("Soll"), 610,
          {{QStringLiteral("K+/-: "), lbDirekt(7)},
           {QStringLiteral("KV: "), tbIstSoll(2)},
           {QStringLiteral("Erg.Z:"), lbDirekt(5)},
           {QStringLiteral("Soll: "), lbDirekt(6)}},
          34, 36);
    block(QStringLiteral("Ist"), 684,
          {{QStringLiteral("Stichtag:"), tbIstSoll(1)},
           {QStringLiteral("aktu.LehrerStd"), tbIstSoll(6)},
           {QStringLiteral("Anr./Erm. usw."), tbIstSoll(3)},
           {QStringLiteral("Ist: "), tbIstSoll(4)}},
          64, 46); // ends where the allocations do, clear of the window's edge

    // Hour grid.
    text(QStringLiteral("Lehrerwochenstunden"), 4, 262, 200, true);
    text(QStringLiteral("Stufe"), 4, 278, 50);
    for (int n = 1; n <= Fachspalten; ++n) {
        QLabel* kopf = lbFach.laden(n, p);
        kopf->setGeometry(fachLinks(n), 278, FachBreite - 1, Hoehe);
        kopf->setAlignment(Qt::AlignCenter);
    }
    text(QStringLiteral("Erl'e"), ErlassLinks, 278, 34)->setAlignment(Qt::AlignCenter);
    text(QStringLiteral("Sum"), SummeLinks, 278, 40)->setAlignment(Qt::AlignCenter);
    // Rows 5 and 6 are created but hidden, as they lie on the totals row. As in the input grid, a
    // control must be in zeile to be hidden with them.
    for (int l = 1; l <= 6; ++l) {
        const int y = stufeOben(l);
        QList<QWidget*> zeile{text(QString::number(l), 4, y, 50)};
        for (int n = 1; n <= Fachspalten; ++n)
            zeile << figur((*lbSP[size_t(n)]).laden(l, p), fachLinks(n), y, FachBreite - 1);
        zeile << box(tbErlasse.laden(l, p), ErlassLinks, y, 34) << figur(lbSummen.laden(l, p), SummeLinks, y, 44);
        if (l > 4)
            for (QWidget* w : zeile)
                w->hide();
    }
    const int summenZeile = stufeOben(5), korrekturZeile = summenZeile + Zeile;
    text(QStringLiteral("1-4"), 4, summenZeile, 50);
    text(QStringLiteral("Kor+/-"), 4, korrekturZeile, 50);
    for (int n = 1; n <= Fachspalten; ++n) {
        // Column totals continue the numbering of the input grid: subject 1 is lbGesamt(14) and
        // subject 25 is lbGesamt(38). The next three are fixed: 39 for "Erl'e", 40 for the overall
        // sum and 41 for the correction row, so a 26th subject would collide with 39.
        figur(lbGesamt.laden(13 + n, p), fachLinks(n), summenZeile, FachBreite - 1);
        box(tbKorrektur.laden(n, p), fachLinks(n), korrekturZeile, FachBreite - 1);
    }
    figur(lbGesamt.laden(39, p), ErlassLinks, summenZeile, 34);
    figur(lbGesamt.laden(40, p), SummeLinks, summenZeile, 44);
    box(tbKorrektur.laden(ErlassSpalte, p), ErlassLinks, korrekturZeile, 34);
    figur(lbGesamt.laden(41, p), SummeLinks, korrekturZeile, 44);

    // Demand rows.
    text(QStringLiteral("Lehrerbedarf"), 4, 390, 100, true);
    text(QStringLiteral("Fachlehrer"), 4, 405, 56);
    text(QStringLiteral("Aufträge"), 4, 420, 56);
    text(QStringLiteral("Auftr./Lehr."), 4, 435, 56);
    for (int n = 1; n <= Fachspalten; ++n) {
        box(tbLehrAnzahl.laden(n, p), fachLinks(n), 405, FachBreite - 1);
        figur(lbAufträge.laden(n, p), fachLinks(n), 420, FachBreite - 1);
        figur(lbAufträgeLehrer.laden(n, p), fachLinks(n), 435, FachBreite - 1);
    }

    // Buttons.
    const std::pair<int, const char*> textknoepfe[] = {{3, "aktuelle Schülerzahlen"},
                                                       {4, "Fachlehrerzahl bestimmen"},
                                                       {8, "aktuelle Lehrerstunden"},
                                                       {7, "Rückgängig"}};
    int x = 4;
    for (const auto& [i, t] : textknoepfe) {
        QPushButton* k = cmdAktion.laden(i, p);
        k->setText(QString::fromUtf8(t));
        k->setGeometry(x, 470, 145, 28);
        x += 150;
    }
    const std::tuple<int, QStyle::StandardPixmap, const char*> bildknoepfe[] = {
        {6, QStyle::SP_DialogSaveButton, "Speichern"},
        {0, QStyle::SP_FileDialogContentsView, "Ausdruck starten"},
        {2, QStyle::SP_DialogHelpButton, "Hilfe aufrufen"},
        {1, QStyle::SP_DialogCloseButton, "Beenden"}};
    x = 610;
    for (const auto& [i, bild, tipp] : bildknoepfe) {
        QPushButton* k = cmdAktion.laden(i, p);
        k->setIcon(style()->standardIcon(bild));
        k->setToolTip(QString::fromUtf8(tipp));
        k->setGeometry(x, 466, 42, 36);
        x += 46;
    }
    QPushButton* kontingent = cmdAktion.laden(5, p);
    kontingent->setText(QStringLiteral("Kontingentierte Sundenzahlen"));
    kontingent->setGeometry(4, 500, 145, 12);
    kontingent->hide();
    resize(800, 515);
}

// Sets the keyboard path through the sheet. Levels 1 to 4 are walked row by row, the special
// columns near the end one column at a time. Hidden columns and levels, the disabled boxes and
// button 5 are left out.
void frmLehrerBedarfGS::fokusfolgeSetzen()
{
    QList<QWidget*> folge{tbKlTeiler, tbNuTPlätze, tbMUMPlätze, tbInfoPlätze};
    for (Steuerfeld<QLineEdit>* zeile : {&tbMännlich, &tbWeiblich, &tbevRel, &tbrkRel})
        for (int c = 1; c <= 4; ++c)
            folge << (*zeile)(c);
    for (int i = 1; i <= 13; ++i)
        folge << tbErgänz(i);
    // Follows the screen rather than the index: 5 stands in "Direkt", 2 in "Soll", and 1, 6, 3, 4
    // run down "Ist".
    for (int i : {5, 2, 1, 6, 3, 4})
        folge << tbIstSoll(i);
    for (int s = 1; s <= Fachspalten; ++s)
        folge << tbLehrAnzahl(s);
    for (int r = 1; r <= 4; ++r)
        folge << tbErlasse(r);
    for (int c = 1; c <= 4; ++c)
        folge << tbZuKl(c);
    for (int i : {3, 4, 8, 7, 6, 0, 2, 1})
        folge << cmdAktion(i);
    for (int s = 1; s <= ErlassSpalte; ++s)
        folge << tbKorrektur(s);
    for (int c : {9, 7, 8})
        for (Steuerfeld<QLineEdit>* zeile : {&tbZuKl, &tbMännlich, &tbWeiblich, &tbevRel, &tbrkRel})
            folge << (*zeile)(c);
    // Each call links one neighbouring pair, so the pairs have to be set from front to back for
    // the chain to hold.
    for (int i = 1; i < folge.size(); ++i)
        setTabOrder(folge[i - 1], folge[i]);
    tbKlTeiler->setFocus();
}

// ---- Figures ------------------------------------------------------------------------------------

void frmLehrerBedarfGS::FigurenZeigen()
{
    // The mean currently on screen is an input here and is overwritten below with the new one.
    // Berechnen must therefore run before the figures are written, and a result can depend on what
    // was shown before.
    const LehrerBedarfGSRegeln::Blatt b =
        LehrerBedarfGSRegeln::Berechnen(AktBedarf, Tafel, ProfilZahl, lbMittelwert->text());
    FigurenEintragen(b);
    FigurZeigen(tbKlTeiler, b.klTeiler);
    FigurZeigen(lbKlStärke, b.klStaerke);
    FigurZeigen(lbMittelwert, b.mittelwert);
    // Reported after all figures are entered, so the sheet already shows the new state when the
    // messages come.
    BerichteMelden(b.fehler);
}

// ---- The sheet's own buttons --------------------------------------------------------------------

void frmLehrerBedarfGS::Aktion(int index)
{
    switch (index) {
    case 3:
        SchuelerzahlenHolen(GezaehlteSchularten(), {1, LehrerBedarfGSRegeln::Stufen, false});
        break;
    case 4:
        FachlehrerBestimmen();
        break;
    case 8:
        LehrerstundenHolen(GezaehlteSchularten(), &Bedarfsfuellung::LehrerstundenUebernehmen);
        break;
    default:
        break;
    }
}

// The count's result is not used here, so it reaches the sheet through AktBedarf alone.
// NachAenderung has to follow it, as no box was edited that could announce the change.
void frmLehrerBedarfGS::FachlehrerBestimmen()
{
    // The subject columns 1 to 21 are the records of the Hauptschule subject file.
    Bedarfsfuellung::FachlehrerZaehlen(AktBedarf, Bedarfsfuellung::FaecherDesJahres(2, 21),
                                       Bedarfsfuellung::LehrerDesJahres(), GezaehlteSchularten());
    NachAenderung();
}
