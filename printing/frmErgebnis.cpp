/*
 * Builds the result window from the Ergebnisanzeige it is given and handles its buttons. The
 * constructor first lays out frame, labels and buttons at design size from a fixed table, then
 * puts the result's texts over the design captions, and only then scales, fits and centres the
 * whole. Escape and the buttons share one handler that branches on the button index. Printing
 * takes the window itself as its picture, so what the labels show is what reaches the page.
 */
#include "printing/frmErgebnis.h"

#include "core/Dialogdienst.h"
#include "core/Fensterzustand.h"
#include "platform/Druckerziel.h"
#include "platform/Fensterhilfen.h"
#include "platform/Hilfe.h"
#include "platform/Zeichenziel.h"
#include "printing/ModDruck.h"

#include <QPrinter>
#include <QScreen>

namespace {

// The row index ties everything together: row i supplies beschriftung[i] and wert[i], and the
// constructor fills them from entry i of the arrays in Ergebnisanzeige. Reordering rows here alone
// would set values beside the wrong captions.
const struct
{
    const char *name, *text, *wert;
    int top;
} zeilen[10] = {
    {"lbLehrerstunden", "Gesamte Lehrerstunden", "lbLeStd", 780},
    {"lbAndereSchulen", "Unterricht an anderen Schulen", "lbAnStd", 1200},
    {"lbErmäßigung", "Ermäßigungsstunden", "lbEmStd", 1500},
    {"lbAusgleich", "Ausgleichsstunden", "lbAsStd", 1800},
    {"lbMehrarbeit", "Mehrarbeitsstunden", "lbMaStd", 2100},
    {"lbGesamtstunden", "Gesamte Unterrichtsstunden", "lbGsStd", 2520},
    {"lbVerplanteStunden", "verplante Stunden", "lbVpStd", 2820},
    {"lbOffeneStunden", "offene Stunden", "lbOfStd", 3120},
    {"lbÜberzähligeStunden", "überzählige Stunden", "lbÜbStd", 3420},
    {"lbBilanz", "Bilanz", "lbBilStd", 3900},
};

// Fifteen twips make one pixel at 96 dpi. The division drops the remainder: 4500 gives 300, but
// 260 gives 17.
int px(int twips)
{
    return twips / 15;
}

} // namespace

frmErgebnis::frmErgebnis(const Ergebnisanzeige& anzeige) : Fenster(QStringLiteral("frmErgebnis"))
{
    setWindowTitle(QStringLiteral("Ergebnisse Statistk"));
    setGeometry(0, 0, px(4500), px(4900));
    Frame1 = new QFrame(this);
    steuer(Frame1, QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setGeometry(px(120), px(60), px(4260), px(4740));

    QFont fett = font();
    fett.setBold(true);
    lbBezeichnung = new QLabel(QStringLiteral("Bezeichnung"), Frame1);
    steuer(lbBezeichnung, QStringLiteral("lbBezeichnung"));
    lbBezeichnung->setGeometry(px(180), px(120), px(3975), px(300));
    lbBezeichnung->setFont(fett);
    lbSchulArt = new QLabel(Frame1);
    steuer(lbSchulArt, QStringLiteral("lbSchulArt"));
    lbSchulArt->setGeometry(px(180), px(480), px(3975), px(260));
    lbSchulArt->setFont(fett);
    lbSchulArt->setAlignment(Qt::AlignCenter);
    for (size_t i = 0; i < 10; ++i) {
        beschriftung[i] = new QLabel(QString::fromUtf8(zeilen[i].text), Frame1);
        steuer(beschriftung[i], QString::fromUtf8(zeilen[i].name));
        beschriftung[i]->setGeometry(px(180), px(zeilen[i].top), px(2655), px(260));
        wert[i] = new QLabel(Frame1);
        steuer(wert[i], QString::fromUtf8(zeilen[i].wert));
        // The value column runs from 2940 to 4155, flush with the right edge of the title lines
        // (180 + 3975), and starts 105 twips after the captions end at 2835.
        wert[i]->setGeometry(px(2940), px(zeilen[i].top), px(1215), px(260));
        wert[i]->setFont(fett);
        wert[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Both arrays run by button index, the number cmdGelesen_Click switches on. On screen the
    // order is reversed: index 0 stands rightmost at 2940, index 2 leftmost at 180.
    const char* knoepfe[] = {"Gelesen", "Hilfe", "Ausdrucken"};
    const int links[] = {2940, 1560, 180};
    for (int i = 0; i < 3; ++i) {
        QPushButton* k = cmdGelesen.laden(i, Frame1);
        k->setText(QString::fromUtf8(knoepfe[i]));
        k->setGeometry(px(links[i]), px(4320), px(1215), px(360));
    }
    cmdGelesen.Click = [this](int i) { cmdGelesen_Click(i); };

    // Each result starts from the design captions.
    lbBezeichnung->setText(anzeige.titel);
    lbSchulArt->setText(anzeige.schulart);
    // A set leer flag wins over a supplied caption; with neither, the table's caption stays.
    // Hiding a value leaves its caption visible.
    for (size_t i = 0; i < 10; ++i) {
        if (anzeige.leer[i])
            beschriftung[i]->clear();
        else if (!anzeige.beschriftung[i].isEmpty())
            beschriftung[i]->setText(anzeige.beschriftung[i]);
        wert[i]->setText(anzeige.wert[i]);
        wert[i]->setVisible(anzeige.sichtbar[i]);
    }

    abfangen(QStringLiteral("Form_Load"), [this] {
        FaktorenBerechnen();
        FormAnpassen(this, FaktorX, FaktorY);
        // The title line keeps the captions' size: a screen wider than 4:3 scales the faces more
        // than the widths, and there the title is set narrower first.
        const QFont titel = lbBezeichnung->font();
        GemeinsamEinpassen({{lbBezeichnung, lbBezeichnung->text(),
                             lbBezeichnung->contentsRect().width() - 2 * lbBezeichnung->margin()}},
                           {6, 0.5, titel.pointSizeF(), {96, 92, 88, 84}});
        // A long title with its school year, or a long caption of a result, is set smaller
        // rather than cut.
        BeschriftungenEinpassen(this);
        FormZentrieren(this);
        // Keeps the x from FormZentrieren and sets y anew from the full screen height, frame
        // included: height 1080 and a frame of 400 give 340 below the screen's top.
        if (const QScreen* schirm = BildschirmVon(this))
            move(x(), schirm->geometry().y() + (schirm->geometry().height() - frameGeometry().height()) / 2);
    });
}

void ErgebnisDrucken(QWidget& fenster, Zeichenziel& ziel)
{
    FensterbildZeichnen(fenster, ziel);
}

void frmErgebnis::Form_KeyDown(int& taste, Qt::KeyboardModifiers)
{
    if (taste == Qt::Key_Escape) {
        taste = 0;
        cmdGelesen_Click(0);
    }
}

void frmErgebnis::cmdGelesen_Click(int i)
{
    switch (i) {
    case 0:
        entladen();
        break;
    case 1:
        HilfeZeigen(9210);
        break;
    case 2: {
        // Cancelling and any failure of the printout end alike, with the one message.
        bool gedruckt = false;
        // A throw skips the assignment, so gedruckt stays false and leads to the same message as a
        // false return. The window stays loaded in either case.
        try {
            gedruckt = FensterbildDrucken(*this, 1);
        } catch (...) {
        }
        if (!gedruckt)
            MsgBox(QStringLiteral("Der Ausdruck wurde abgebrochen!"), Knoepfe::Ok, Symbol::Information,
                   QStringLiteral("Mitteilung..."));
        break;
    }
    default:
        break;
    }
}
