/*
 * Builds the planning menu in code and turns its button presses into requests to open windows by
 * name. A planning button leads to cmdPlanungsdaten_Click, which checks that the year has the
 * records needed and then calls the opener handed in by the program. The demand sheet takes a path
 * of its own through bedarfsblattOeffnen, where the school type is settled first, by question if
 * need be. The choice travels in the shared GewaehlteSchulart, which is set before the question,
 * read after it and finally overwritten by the rule that picks the sheet.
 */
#include "planning/FrmPlanung.h"

#include "core/Dialogdienst.h"
#include "core/Fensterzustand.h"
#include "core/Programmstart.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "core/Suchen.h"
#include "core/Textroutinen.h"
#include "planning/Planungsregeln.h"
#include "platform/Anlegehinweise.h"
#include "platform/Fensterhilfen.h"
#include "platform/Hilfe.h"
#include "platform/frmAnfrage.h"
#include "timetable/Lehrerplanregeln.h"

#include <QFrame>
#include <QRadioButton>
#include <QStyle>

namespace {

const QString Cr = QStringLiteral("\r");

// After the creation notices of the year files just opened: what the attempt found comes second.
void Hinweis(const QString& text)
{
    AnlegeHinweiseZeigen();
    MsgBox(text, Knoepfe::Ok, Symbol::Information, QStringLiteral("Hinweis..."));
}

} // namespace

// A fixed table from button index to window name. Entry 2 is not used by the click handler, which
// branches off to bedarfsblattOeffnen before it gets here. The hidden buttons 6 to 11 fall to the
// default and give an empty name.
QString FrmPlanung::FensterDesKnopfs(int index)
{
    switch (index) {
    case 1:
        return QStringLiteral("FrmFachLehrauftragsplan");
    case 2:
        return QStringLiteral("frmLehrerBedarfRS");
    case 3:
        return QStringLiteral("frmDeputatPlan");
    case 4:
        return QStringLiteral("frmLehraufträge");
    case 5:
        return QStringLiteral("FrmKontingentTafel");
    default:
        return {};
    }
}

// The controls are laid out at a fixed 800 by 600 first, then the handlers are attached, and the
// load step at the end fits the finished window to the screen.
FrmPlanung::FrmPlanung(Planungsfenster fenster) : Fenster(QStringLiteral("FrmPlanung")), fenster_(std::move(fenster))
{
    setWindowTitle(ProgrammTitel());
    setGeometry(0, 0, 800, 600);
    Frame1 = new QFrame(this);
    steuer(Frame1, QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setGeometry(200, 90, 400, 390);
    Label1 = new Beschriftung(Frame1);
    steuer(Label1, QStringLiteral("Label1"));
    Label1->setGeometry(10, 8, 380, 26);
    Label1->setAlignment(Qt::AlignCenter);
    QFont fett = Label1->font();
    fett.setBold(true);
    Label1->setFont(fett);

    Frame2 = new QFrame(Frame1);
    steuer(Frame2, QStringLiteral("Frame2"));
    Frame2->setFrameShape(QFrame::StyledPanel);
    Frame2->setGeometry(10, 44, 380, 260);
    Frame3 = new QFrame(Frame1);
    steuer(Frame3, QStringLiteral("Frame3"));
    Frame3->setFrameShape(QFrame::StyledPanel);
    Frame3->setGeometry(10, 314, 380, 60);

    // From the top: 5, 2, 1, 3, 4, all of one width.
    struct Knopf
    {
        int index, zeile;
        const char* text;
    };
    // The index decides what a button does, the row only where it stands: button 1 in row 2 gets y
    // = 12 + 48 * 2 = 108. Reordering the menu means changing rows, not indices.
    const Knopf knoepfe[] = {{5, 0, "Kontigentstundentafel"},
                             {2, 1, "Stunden- und Lehrerbedarf ermitteln"},
                             {1, 2, "Kontingentierung des Stundenpools"},
                             {3, 3, "Lehraufträge einzelner Lehrer"},
                             {4, 4, "Übersichtsplan der Lehraufträge"}};
    for (const Knopf& k : knoepfe) {
        QPushButton* b = cmdPlanungsdaten.laden(k.index, Frame2);
        b->setText(QString::fromUtf8(k.text));
        b->setGeometry(10, 12 + 48 * k.zeile, 360, 36);
    }
    for (int i = 6; i <= 11; ++i) {
        QPushButton* b = cmdPlanungsdaten.laden(i, Frame2);
        b->setText(QStringLiteral(" "));
        b->hide();
    }
    // Both foot buttons share size and height; only index, x position, icon and tooltip differ.
    const auto fussknopf = [this](int i, int x, QStyle::StandardPixmap bild, const QString& tipp) {
        QPushButton* k = cmdBeenden.laden(i, Frame3);
        k->setGeometry(x, 10, 60, 40);
        k->setIcon(style()->standardIcon(bild));
        k->setIconSize(QSize(24, 24));
        k->setToolTip(tipp);
    };
    fussknopf(0, 10, QStyle::SP_MessageBoxQuestion, QStringLiteral("Hilfe"));
    fussknopf(1, 310, QStyle::SP_DialogCloseButton, QStringLiteral("Beenden"));

    // Each handler runs through abfangen under its own name, as does the load step below.
    cmdPlanungsdaten.Click = [this](int i) {
        abfangen(QStringLiteral("cmdPlanungsdaten_Click"), [&] { cmdPlanungsdaten_Click(i); });
    };
    cmdBeenden.Click = [this](int i) { abfangen(QStringLiteral("cmdBeenden_Click"), [&] { cmdBeenden_Click(i); }); };

    abfangen(QStringLiteral("Form_Load"), [this] {
        // Scaled to the screen with room for the window manager's frame.
        FensterEinpassen(this);
        setWindowTitle(ProgrammTitel() + QLatin1Char(' ') + VersionsText);
        // Centred after the fitting, because that step may change the window's size; at 800 by 600
        // the frame would land at x = (800 - 400) / 2 = 200 and y = (600 - 390) / 2 = 105.
        Frame1->move((width() - Frame1->width()) / 2, (height() - Frame1->height()) / 2);
        Label1->setText(QStringLiteral("Planungen Schuljahr ") + Schuljahr(QStringLiteral("/")));
    });
}

// A case that breaks out of the switch goes on to open its window, a case that returns opens
// nothing here. New buttons need a case in this switch and a name in FensterDesKnopfs.
void FrmPlanung::cmdPlanungsdaten_Click(int i)
{
    switch (i) {
    case 2:
        bedarfsblattOeffnen();
        return;
    case 3:
        // Counted anew at each click, so teachers entered since the menu was opened are seen.
        lehrerZahl_ = AnzahlLehrer(0);
        if (lehrerZahl_ < 1) {
            Hinweis(QStringLiteral("Es wurden keine Lehrer gefunden!") + Cr +
                    QStringLiteral("Bitte geben Sie zunächst unter Menüpunkt 'Ausgangsdaten' ") + Cr +
                    QStringLiteral("Lehrerkürzel und Namen ein!"));
            return;
        }
        break;
    case 4:
        if (AnzahlKlassen(0) < 1) {
            Hinweis(QStringLiteral("Es wurden keine Klassen gefunden!") + Cr +
                    QStringLiteral("Bitte geben Sie zunächst unter Menüpunkt 'Ausgangsdaten' ") + Cr +
                    QStringLiteral("Ihre Klassen ein!"));
            return;
        }
        break;
    case 1:
    // These two windows are opened without a check for teachers or classes.
    case 5:
        break;
    default:
        return;
    }
    // Calling an empty std::function would throw, so a menu built without an opener does nothing
    // here.
    if (fenster_.zeigen)
        fenster_.zeigen(FensterDesKnopfs(i));
}

void FrmPlanung::bedarfsblattOeffnen()
{
    // The profile's school type is the starting value, and it stays the choice when no question
    // has to be asked.
    GewaehlteSchulart = SchulartNummer(std::as_const(Profil.Schulart));
    const Planungsregeln::Schulartfrage frage =
        Planungsregeln::SchulartfrageFuer(Profil.Schulart, Profil.MehrereSchularten);
    if (frage.fragen) {
        auto* anfrage = new frmAnfrage(frmAnfrage::AktKlasseSchulart(), this);
        if (frage.nurGrundUndHauptschule) {
            // With 1 and 3 hidden, the options 2, 4 and 5 remain on offer.
            anfrage->opSchulart(1)->hide();
            anfrage->opSchulart(3)->hide();
        }
        anfrage->opSchulart(4)->show();
        anfrage->opSchulart(5)->show();
        // A preselected option that is hidden could not be seen, yet would open its sheet.
        bool gezeigteGewaehlt = false;
        // The test is isHidden and not isVisible: before the dialog is shown, isVisible would be
        // false for all of its options.
        for (int k = 1; k <= 5; ++k)
            if (anfrage->opSchulart(k)->isChecked() && !anfrage->opSchulart(k)->isHidden())
                gezeigteGewaehlt = true;
        if (!gezeigteGewaehlt) {
            // The replacement must itself be on show, hence 2 where 1 is hidden. GewaehlteSchulart
            // is set along with the button so that both name the same type.
            const int ersatz = frage.nurGrundUndHauptschule ? 2 : 1;
            anfrage->opSchulart(ersatz)->setChecked(true);
            GewaehlteSchulart = int16_t(ersatz);
        }
        anfrage->anzeigenModal();
    }
    // The rule may answer with a message, a window, or both, and each is handled on its own. Its
    // school type is written back so that the shared value matches the sheet opened.
    const Planungsregeln::Bedarfsblatt blatt = Planungsregeln::BedarfsblattWaehlen(GewaehlteSchulart);
    GewaehlteSchulart = blatt.schulart;
    if (!blatt.meldung.text.isEmpty())
        Dialoge().meldung(blatt.meldung);
    if (!blatt.fenster.isEmpty() && fenster_.zeigen)
        fenster_.zeigen(blatt.fenster);
}

// Index 0 shows help and leaves the menu open; the other button unloads it.
void FrmPlanung::cmdBeenden_Click(int i)
{
    if (i == 0) {
        HilfeZeigen(2900);
        return;
    }
    // The print selection goes with the menu, loaded or not.
    for (Fenster* f : Fenster::geladene())
        if (f->objectName() == QLatin1String("FrmAuswahl"))
            f->entladen();
    entladen();
}

// Static like its neighbour below, so callers can get these texts without a menu window.
QString FrmPlanung::aktuDeputatPlan(const LehrerSatz& lehrer)
{
    return Lehrerplanregeln::SummeLehrauftraegeLehrerplan(lehrer);
}

QString FrmPlanung::aktuAusgleichNeuPlan(const LehrerSatz& lehrer)
{
    return Lehrerplanregeln::OffeneStundenLehrerplan(lehrer);
}
