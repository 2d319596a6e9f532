/*
 * Builds the main menu, starts the program from its constructor and runs what the buttons choose.
 * A click goes through cmdHauptmenü_Click, which catches errors, to menueAktion, which checks for
 * classes or teachers where needed and then opens a window, copies data or unfolds two further
 * buttons. Windows come from the openers in the table, found by an entry that can differ from the
 * window's name. Year offset, data path, profile and open files are shared with other windows, so
 * changing the year closes those windows first, and reading data in closes every file handle.
 */
#include "app/FrmHauptmenue.h"

#include "app/Einschraenkung.h"
#include "app/FrmAnfang.h"
#include "core/Dateiroutinen.h"
#include "core/Datensicherung.h"
#include "core/Dialogdienst.h"
#include "core/Fensterzustand.h"
#include "core/Jahresdateien.h"
#include "core/Laufzeitfehler.h"
#include "core/Programm.h"
#include "core/Programmstart.h"
#include "core/Puffer.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "core/Suchen.h"
#include "core/Umwandlung.h"
#include "core/basACDebug.h"
#include "platform/Anlegehinweise.h"
#include "platform/Fensterhilfen.h"
#include "platform/Hilfe.h"
#include "platform/Verzeichniswahl.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

namespace {

const QString Cr = QStringLiteral("\r");
const QString CrLf = QStringLiteral("\r\n");

// The buttons that the restricted mode hides, in the order they are switched.
constexpr int Schalter[] = {0, 1, 2, 3, 4, 15, 16, 11, 17};

// The print selection as the list selection: its frames of lists shown, those of plans hidden,
// the forms only in the full menu. Its controls are reached by their names.
void ListenauswahlEinrichten(Fenster* auswahl)
{
    // Controls are looked up by object name; one that is not found is passed over, so a renamed
    // control would keep its old state without an error.
    const auto sichtbar = [auswahl](const QString& name, bool an) {
        if (auto* w = auswahl->findChild<QWidget*>(name))
            w->setVisible(an);
    };
    if (auto* b = auswahl->findChild<Beschriftung*>(QStringLiteral("lbDruckName")))
        b->setText(QStringLiteral("Listenauswahl"));
    else if (auto* l = auswahl->findChild<QLabel*>(QStringLiteral("lbDruckName")))
        l->setText(QStringLiteral("Listenauswahl"));
    sichtbar(QStringLiteral("fraÜberschrift"), false);
    sichtbar(QStringLiteral("fraAktionen"), false);
    sichtbar(QStringLiteral("fraAuswahl"), false);
    sichtbar(QStringLiteral("pgbListen"), true);
    sichtbar(QStringLiteral("fraTage"), false);
    sichtbar(QStringLiteral("fraLehrer"), true);
    sichtbar(QStringLiteral("fraKlassen"), true);
    sichtbar(QStringLiteral("fraBelegung"), true);
    sichtbar(QStringLiteral("fraSonderListen"), true);
    sichtbar(QStringLiteral("fraFormulare"), SchalterSichtbar);
    sichtbar(QStringLiteral("fraRäume"), true);
    sichtbar(QStringLiteral("fraEinzelpläne"), false);
    sichtbar(QStringLiteral("fraGesamtpläne"), false);
}

} // namespace

Fenstertabelle& FrmHauptmenü::Oeffner()
{
    // The menus' own windows are here; the subsystems' are filled in by FensterAnmelden.
    static Fenstertabelle tabelle = {
        {QStringLiteral("FrmAnfang"), [] { return new FrmAnfang; }},
        {QStringLiteral("FrmStatistik"), {}},
        {QStringLiteral("FrmQtlPlan"), {}},
        {QStringLiteral("FrmLehrerPlan"), {}},
        {QStringLiteral("FrmAuswahl"), {}},
        {PlanauswahlEintrag, {}},
        {EinzelplaeneEintrag, {}},
        {QStringLiteral("FrmPlanung"), {}},
        {QStringLiteral("FrmAbwesenheit"), {}},
    };
    return tabelle;
}

// A key of the opener table, not a window name: the window is still "FrmAuswahl". Oeffner copies
// this key and the next when first called, so that call has to come after static initialisation,
// or the keys would be empty.
const QString FrmHauptmenü::PlanauswahlEintrag = QStringLiteral("FrmAuswahl (Pläne)");
const QString FrmHauptmenü::EinzelplaeneEintrag = QStringLiteral("FrmAuswahl (Einzelpläne)");

// Picks the table entry, where FensterDesKnopfs gives the window's name. They differ for the plan
// buttons: button 5 has the window "FrmAuswahl" but the entry "FrmAuswahl (Pläne)", and button 6
// has the entry for single plans. Button 7 uses "FrmAuswahl" for both.
QString FrmHauptmenü::EintragDesKnopfs(int index)
{
    switch (index) {
    case 6:
        return EinzelplaeneEintrag;
    case 5:
    case 13:
    case 14:
        return PlanauswahlEintrag;
    default:
        return FensterDesKnopfs(index);
    }
}

QString FrmHauptmenü::FensterDesKnopfs(int index)
{
    switch (index) {
    case 0:
        return QStringLiteral("FrmStatistik");
    case 1:
        return QStringLiteral("FrmAnfang");
    case 2:
        return QStringLiteral("FrmQtlPlan");
    case 3:
        return QStringLiteral("FrmLehrerPlan");
    case 5:
    case 6:
    case 7:
    case 13:
    case 14:
        return QStringLiteral("FrmAuswahl");
    case 11:
        return QStringLiteral("FrmPlanung");
    case 17:
        return QStringLiteral("FrmAbwesenheit");
    default:
        return {};
    }
}

FrmHauptmenü::FrmHauptmenü(const QString& programmordner) : Fenster(QStringLiteral("FrmHauptmenü"))
{
    QLabel* schulName = lbSchulName.laden(0, this);
    schulName->setGeometry(0, 4, MenueBreite, 22);
    schulName->setAlignment(Qt::AlignCenter);
    QFont fett = schulName->font();
    fett.setBold(true);
    schulName->setFont(fett);

    const Menuerahmen rahmen = MenuerahmenBauen(*this, QRect(200, 30, 400, 548));
    Frame1 = rahmen.Frame1;
    Label1 = rahmen.Label1;

    const auto gruppe = [this](const QString& name, int y, int hoehe) {
        auto* g = new QGroupBox(Frame1);
        steuer(g, name);
        g->setGeometry(10, y, 380, hoehe);
        return g;
    };
    // The frames stack with gaps of 4: 40 + 108 + 4 = 152, 152 + 76 + 4 = 232, and so on to 488. A
    // menu row takes 32 and its frame adds 12, so three rows need 108; another row means moving
    // the frames below.
    Frame2 = gruppe(QStringLiteral("Frame2"), 40, 108);
    Frame4 = gruppe(QStringLiteral("Frame4"), 152, 76);
    Frame5 = gruppe(QStringLiteral("Frame5"), 232, 140);
    Frame6 = gruppe(QStringLiteral("Frame6"), 376, 108);
    Frame3 = gruppe(QStringLiteral("Frame3"), 488, 50);

    const auto knopf = [this](int i, QWidget* eltern, int x, int zeile, int breite, const char* text) {
        return MenueknopfBauen(cmdHauptmenü, i, eltern, x, zeile, breite, 32, QString::fromUtf8(text));
    };
    knopf(10, Frame2, 60, 0, 260, "Schuljahr ändern");
    knopf(1, Frame2, 10, 1, 360, "Ausgangsdaten");
    knopf(11, Frame2, 10, 2, 360, "Planung Schuljahr");
    knopf(2, Frame4, 10, 0, 360, "Stundenplaneingabe");
    knopf(3, Frame4, 10, 1, 360, "Lehrerpläne ergänzen");
    knopf(4, Frame5, 10, 0, 360, "Vertretungshilfen");
    // Buttons 14 and 13 lie on the row of button 4 and start hidden; a click on 4 swaps them in.
    knopf(14, Frame5, 10, 0, 175, "Hilfsplan Vertretung")->hide();
    knopf(13, Frame5, 195, 0, 175, "Hohlstundenplan")->hide();
    knopf(5, Frame5, 10, 1, 360, "Generalpläne");
    knopf(6, Frame5, 10, 2, 360, "Klassenpläne - Lehrerpläne - Raumpläne");
    knopf(7, Frame5, 10, 3, 360, "Formulare und Listen");
    knopf(17, Frame6, 10, 0, 360, "Abwesenheit");
    knopf(0, Frame6, 10, 1, 360, "Statistik");
    knopf(15, Frame6, 10, 2, 175, "Daten sichern");
    knopf(16, Frame6, 195, 2, 175, "Daten einlesen");

    QPushButton* minus = cmdÄndern.laden(0, Frame2);
    minus->setGeometry(10, 10, 44, 28);
    minus->setText(QStringLiteral("–"));
    minus->setToolTip(QStringLiteral("Schuljahr zurück"));
    QPushButton* plus = cmdÄndern.laden(1, Frame2);
    plus->setGeometry(326, 10, 44, 28);
    plus->setText(QStringLiteral("+"));
    plus->setToolTip(QStringLiteral("Schuljahr vor"));
    for (QPushButton* k : {minus, plus}) {
        QFont f = k->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.4);
        k->setFont(f);
    }
    FussknoepfeBauen(cmdBeenden, Frame3);

    // Failures of the menu's actions are shown in a box of their own (see menueAktion).
    cmdHauptmenü.Click = [this](int i) { cmdHauptmenü_Click(i); };
    cmdÄndern.Click = [this](int i) { cmdÄndern_Click(i); };
    cmdBeenden.Click = [this](int i) { cmdBeenden_Click(i); };

    // Scaling comes first, as centring reads the sizes. Unscaled at a height of 600, (600 - 548) /
    // 2 = 26, and the school's line takes 4 to 25, so the frame sits right below it; a lower
    // window would still give 26.
    abfangen(QStringLiteral("Form_Load"), [&] {
        FaktorenBerechnen();
        FormAnpassen(this, FaktorX, FaktorY);
        // Centred, below the school's name.
        Frame1->move((width() - Frame1->width()) / 2,
                     std::max((height() - Frame1->height()) / 2, lbSchulName(0)->geometry().bottom() + 1));
        const Startergebnis start = ProgrammStarten(programmordner);
        MeldungenZeigen(start.meldungen);
        // When the start fails, the constructor still finishes, with gestartet_ false and the
        // heading, title and school line not filled in.
        gestartet_ = start.gestartet;
        if (!gestartet_)
            return;
        Label1->setText(HauptmenueUeberschrift());
        setWindowTitle(ProgrammTitel() + QLatin1Char(' ') + VersionsText);
        SchalterZeigen(!IstEingeschraenkt(Profil));
        lbSchulName(0)->setText(SchulzeileBilden(SchulKopf, VersionsText));
    });
}

// Sets the buttons of Schalter and the shared flag SchalterSichtbar together. Change the mode
// through here, as the list selection goes by the flag and would otherwise disagree with the menu.
void FrmHauptmenü::SchalterZeigen(bool sichtbar)
{
    for (int i : Schalter)
        cmdHauptmenü(i)->setVisible(sichtbar);
    SchalterSichtbar = sichtbar;
}

// Folds the pair 13 and 14 away, runs the action and turns whatever it throws into one message
// box, so that an exception from menueAktion does not run on into Qt's event handling.
void FrmHauptmenü::cmdHauptmenü_Click(int index)
{
    cmdHauptmenü(4)->show();
    cmdHauptmenü(13)->hide();
    cmdHauptmenü(14)->hide();
    try {
        menueAktion(index);
    } catch (...) {
        MsgBox(QStringLiteral("Es ist ein Problem aufgetreten. Hier der Grund:") + CrLf + AusnahmeBeschreibung() +
                   CrLf + QStringLiteral("Vermeiden Sie die eben durchgeführte Aktion!"),
               Knoepfe::Ok, Symbol::Kritisch, QStringLiteral("Leider.."));
    }
}

// Holds the preconditions of the actions: buttons 2 and 14 need at least one class, 3 and 13 at
// least one teacher, and a refused check leaves DruckArt unchanged. Errors are left to
// cmdHauptmenü_Click, while DatenSichern reports those of its copying itself.
void FrmHauptmenü::menueAktion(int index)
{
    switch (index) {
    case 0:
    case 1:
    case 11:
        oeffnen(index);
        break;
    case 2:
        if (klassenVorhanden())
            oeffnen(index);
        break;
    case 3:
        if (lehrerVorhanden())
            oeffnen(index);
        break;
    case 4:
        cmdHauptmenü(4)->hide();
        cmdHauptmenü(14)->show();
        cmdHauptmenü(13)->show();
        break;
    case 5:
        auswahlOeffnen(14, index);
        break;
    case 6:
        auswahlOeffnen(11, index);
        break;
    case 7:
        listenauswahlOeffnen();
        break;
    case 10:
        MsgBox(QStringLiteral("Durch Anklicken des Plus-Schalters wird das Schuljahr erhöht.") + Cr +
                   QStringLiteral("Durch Anklicken des Minus-Schalters wird das Schuljahr erniedrigt."),
               Knoepfe::Ok, Symbol::Information, QStringLiteral("Anleitung..."));
        break;
    case 13:
        if (lehrerVorhanden())
            auswahlOeffnen(19, index);
        break;
    case 14:
        if (klassenVorhanden())
            auswahlOeffnen(18, index);
        break;
    case 15:
        DatenSichern(false);
        break;
    case 16:
        DatenSichern(true);
        break;
    case 17:
        abwesenheitOeffnen();
        break;
    default:
        break;
    }
}

// Counts afresh at each call, so classes entered since the last click are seen.
// AnlegeHinweiseZeigen runs before the count is judged, which puts its notices ahead of the
// message about missing classes.
bool FrmHauptmenü::klassenVorhanden()
{
    anzahlKlassen_ = AnzahlKlassen(0);
    AnlegeHinweiseZeigen();
    if (anzahlKlassen_ > 0)
        return true;
    MsgBox(QStringLiteral("Es wurden noch keine Klassen gefunden!") + Cr +
               QStringLiteral("Bitte geben Sie zunächst unter Menüpunkt 'Ausgangsdaten'") + Cr +
               QStringLiteral("Ihre Klassen ein."),
           Knoepfe::Ok, Symbol::Information, QStringLiteral("Sorry..."));
    return false;
}

bool FrmHauptmenü::lehrerVorhanden()
{
    anzahlLehrer_ = AnzahlLehrer(0);
    AnlegeHinweiseZeigen();
    if (anzahlLehrer_ > 0)
        return true;
    MsgBox(QStringLiteral("Es wurden keine Lehrer gefunden!") + Cr +
               QStringLiteral("Sie sollten zunächst unter Menüpunkt 'Ausgangsdaten'") + Cr +
               QStringLiteral("Ihre Lehrer eingegeben."),
           Knoepfe::Ok, Symbol::Information, QStringLiteral("Hinweis..."));
    return false;
}

void FrmHauptmenü::oeffnen(int index)
{
    FensterZeigen(FensterDesKnopfs(index), Oeffner()[EintragDesKnopfs(index)]);
}

void FrmHauptmenü::auswahlOeffnen(int16_t druckArt, int index)
{
    // Set before the opening, so that the value is in place when the window is built: 14 for
    // button 5, 11 for button 6, 19 for button 13 and 18 for button 14.
    DruckArt = druckArt;
    oeffnen(index);
}

void FrmHauptmenü::listenauswahlOeffnen()
{
    const QString name = FensterDesKnopfs(7);
    // Loaded without being shown, since the controls have to be set first; a null result ends the
    // action quietly.
    Fenster* auswahl = FensterLaden(name, Oeffner()[name]);
    if (!auswahl)
        return;
    ListenauswahlEinrichten(auswahl);
    auswahl->anzeigen();
}

void FrmHauptmenü::abwesenheitOeffnen()
{
    // Tested before a file is opened, so this early return leaves nothing to close.
    const Fensteroeffner& oeffner = Oeffner()[EintragDesKnopfs(17)];
    if (!oeffner)
        return;
    // The absence window works on the teacher and absence files opened here, under the shared
    // numbers, and leaves them to be closed here.
    const int16_t lehrer = LehrerdateiOeffnen(0);
    DateinummerLehrer = lehrer;
    int16_t abwesenheit = 0;
    try {
        AnlegeHinweiseZeigen();
        AktLehrer = SatzLesen<LehrerSatz>(lehrer, 1);
        abwesenheit = LAWDateiOeffnen(0);
        DateinummerAbwesenheit = abwesenheit;
        oeffner()->anzeigenModal();
    } catch (...) {
        DateiSchliessen(lehrer);
        DateiSchliessen(abwesenheit);
        throw;
    }
    DateiSchliessen(lehrer);
    DateiSchliessen(abwesenheit);
}

// Copies the current year's files from the data directory to a backup directory, or back if
// einlesen is true. Yes takes the folder Ablage below ProgrammPfad, no lets the user choose
// another, and cancel ends the action.
void FrmHauptmenü::DatenSichern(bool einlesen)
{
    Meldung frage;
    frage.text =
        einlesen ? QStringLiteral("Daten aus der Ablage holen?") : QStringLiteral("Daten in der Ablage sichern?");
    frage.titel = QStringLiteral("Hinweis...");
    frage.symbol = Symbol::Frage;
    frage.knoepfe = Knoepfe::JaNeinAbbrechen;
    frage.hilfeThema = einlesen ? 320 : 310;
    frage.standardKnopf = 2;
    const Antwort antwort = Dialoge().meldung(frage);
    if (antwort == Antwort::Abbrechen)
        return;
    AblagePfad = antwort == Antwort::Ja
                     ? ProgrammPfad + QStringLiteral("Ablage/")
                     : VerzeichnisWaehlen(QStringLiteral("Bitte wählen Sie das Sicherungsverzeichnis:"));
    // The chooser's sign that no directory was taken; it must not go on as a path.
    if (AblagePfad == QLatin1String("\\")) {
        MsgBox(einlesen ? QStringLiteral("Die Daten wurden nicht eingelesen!")
                        : QStringLiteral("Die Daten wurden nicht gesichert!"));
        return;
    }

    try {
        const QString quelle = einlesen ? AblagePfad : DatenPfad;
        // Counted before anything is closed or copied, so an empty source ends with a message and
        // the target untouched.
        if (DateienZaehlen(quelle) < 1) {
            MsgBox(
                QStringLiteral("Im Verzeichnis ") + quelle + Cr +
                    QStringLiteral("sind keine Dateien des Schuljahres ") + Schuljahr(QStringLiteral("/")) + Cr +
                    (einlesen ? QStringLiteral("zum Einlesen vorhanden!") : QStringLiteral("zur Sicherung vorhanden!")),
                Knoepfe::Ok, Symbol::Information, QStringLiteral("Leider..."));
            return;
        }
        if (!einlesen) {
            DateienKopieren(DatenPfad, AblagePfad, QString());
            return;
        }
        // The year's files are replaced under the windows that hold them: every handle goes, and
        // each is reopened on the restored file at its next use.
        AlleDateienSchliessen();
        // Reading in names a folder for the replaced files, formed from the present time, because
        // here it is the user's working data that gets replaced.
        DateienKopieren(
            AblagePfad, DatenPfad,
            AufbewahrungsordnerBilden(ProgrammPfad + QStringLiteral("Ablage/"), QDateTime::currentDateTime()));
        MeldungenZeigen(UmwandlungsMeldungen(DateienAktualisieren() + DateienAktualisierenVorjahr()));
    } catch (...) {
        MsgBox(QStringLiteral("Beim Daten Sichern bzw. Einlesen ist ein Problem aufgetreten!") + Cr +
                   QStringLiteral("Bitte beachten Sie folgende Meldung:") + Cr + AusnahmeBeschreibung(),
               Knoepfe::Ok, Symbol::Kritisch, QStringLiteral("Leider..."));
    }
}

// Copies under a wait cursor and reports the outcome. Qt keeps override cursors on a stack, so
// each one set needs one restore: the copying holds one, the question gives it back and takes it
// again, and both the normal end and the catch release it.
void FrmHauptmenü::DateienKopieren(const QString& quelle, const QString& ziel, const QString& aufbewahren)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets pending repaints through before the long copying, while clicks and keys wait and cannot
    // start a second action here.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const auto ersetzen = [&ziel](const QStringList& vorhanden) {
        QApplication::restoreOverrideCursor();
        const bool ja =
            MsgBox(QStringLiteral("Im Verzeichnis ") + ziel + Cr +
                       QStringLiteral("gibt es schon Dateien des Schuljahres ") + Schuljahr(QStringLiteral("/")) +
                       QLatin1Char(':') + Cr + vorhanden.join(QStringLiteral(", ")) + Cr +
                       QStringLiteral("Sollen sie ersetzt werden?"),
                   Knoepfe::JaNein, Symbol::Frage, QStringLiteral("Anfrage...")) == Antwort::Ja;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return ja;
    };
    Kopierergebnis ergebnis;
    try {
        ergebnis = JahresdateienKopieren(quelle, Schuljahr(QStringLiteral("_")), ziel, aufbewahren, ersetzen);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();

    // Error text and success are judged separately: an error with erfolgreich false brings two
    // boxes, one for the reason and one for the abort.
    if (!ergebnis.fehler.isEmpty())
        MsgBox(ergebnis.fehler, Knoepfe::Ok, Symbol::Kritisch, QStringLiteral("Fehler beim Kopieren"));
    if (!ergebnis.erfolgreich) {
        MsgBox(QStringLiteral("Kopiervorgang wurde abgebrochen!"), Knoepfe::Ok, Symbol::Information,
               QStringLiteral("Hinweis..."));
        return;
    }
    QString text = QStringLiteral("Kopiervorgang erfolgreich ausgeführt!");
    if (!ergebnis.aufbewahrt.isEmpty())
        text += Cr + QStringLiteral("Die ersetzten Dateien wurden aufbewahrt in:") + Cr + ergebnis.aufbewahrt;
    MsgBox(text, Knoepfe::Ok, Symbol::Information, QStringLiteral("Hinweis..."));
}

void FrmHauptmenü::cmdÄndern_Click(int index)
{
    // A window works on one year from its opening to its closing: the windows of the year
    // left close first, each after its own question, and one that stays keeps the year.
    if (!AndereFensterSchliessen(this))
        return;
    const QString ort = objectName() + QStringLiteral(":cmdÄndern_Click");
    // Closed while the old year still counts, before the offset moves. Each step has its own
    // FehlerAbfangen, so that a failing one does not keep the later ones from running.
    FehlerAbfangen(ort, [] { AlleDateienSchliessen(); });
    if (index == 0) {
        // From offset 0 the minus button leads to -1 and a following plus back to 0. Going back
        // converts with DateienAktualisierenVorjahr, going forward with DateienAktualisieren, in
        // both cases after the offset has moved.
        --SchuljahrVersatz;
        FehlerAbfangen(ort, [] { MeldungenZeigen(UmwandlungsMeldungen(DateienAktualisierenVorjahr())); });
    } else {
        ++SchuljahrVersatz;
        FehlerAbfangen(ort, [] { MeldungenZeigen(UmwandlungsMeldungen(DateienAktualisieren())); });
    }
    Label1->setText(HauptmenueUeberschrift());
    FehlerAbfangen(ort, [] { DateinamenSetzen(); });
}

void FrmHauptmenü::cmdBeenden_Click(int index)
{
    if (index == 0) {
        HilfeZeigen(0);
        return;
    }
    // Raises closeEvent, so this button and the window's close box lead to the same questions.
    close();
}

void FrmHauptmenü::closeEvent(QCloseEvent* e)
{
    // The program ends with the main menu: every other window goes first, after its own
    // question; one that stays keeps the menu and the program.
    if (!AndereFensterSchliessen(this)) {
        e->ignore();
        return;
    }
    Fenster::closeEvent(e);
}

void FrmHauptmenü::Form_KeyDown(int& taste, Qt::KeyboardModifiers umschalt)
{
    const auto beide = Qt::ControlModifier | Qt::ShiftModifier;
    if (taste == Qt::Key_F12 && (umschalt & beide) == beide) {
        // Ctrl and Shift are both needed; a further modifier does not matter. The key is cleared
        // first, so it counts as used up before the dialogues open.
        taste = 0;
        EinschraenkungUmschalten();
    }
}

void FrmHauptmenü::Form_KeyPress(int& zeichen)
{
    // Enter presses nothing here: the focus stays where it is.
    if (zeichen == 13)
        zeichen = 0;
}

void FrmHauptmenü::EinschraenkungUmschalten()
{
    // The profile is read afresh: only the mark changes, the rest is written back as the file
    // holds it.
    if (!ProfilVorhanden())
        throw Laufzeitfehler(Fehlernummer::DateiNichtGefunden, QStringLiteral("Datei nicht gefunden: ") + ProfilPfad());
    Schulprofil profil = ProfilLesen();
    // Goes by the mark in the file, not by the one in memory; an empty answer leaves file, memory
    // and buttons alone.
    const QString neu = EinschraenkungWechseln(profil.Eingeschraenkt);
    if (neu.isEmpty())
        return;
    profil.Eingeschraenkt = neu;
    // Written first: if this throws, Profil and the buttons keep the old mode.
    ProfilSchreiben(profil);
    Profil = profil;
    // The same derivation as at the start, so the menu looks now as it will after the next start.
    SchalterZeigen(!IstEingeschraenkt(Profil));
}

void FrmHauptmenü::Form_Unload()
{
    // On the way through closeEvent the other windows have already gone, so no file is taken from
    // one still at work.
    AlleDateienSchliessen();
}
