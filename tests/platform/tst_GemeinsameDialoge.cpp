// The shared dialogs, each answered through the scripted test backend: the school-type question,
// the pick list, the reduction-code list, the two notices and the progress window.

#include "core/Fensterzustand.h"
#include "core/Programm.h"
#include "core/Puffer.h"
#include "core/Saetze.h"
#include "core/Text1252.h"
#include "platform/Fenster.h"
#include "platform/QtDialoge.h"
#include "platform/SkriptDialoge.h"
#include "platform/frmAbkuerzungen.h"
#include "platform/frmAnfrage.h"
#include "platform/frmFortschritt.h"
#include "platform/frmListen.h"
#include "platform/frmMessage.h"
#include "platform/frmNachricht.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Testhilfen.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Stand-ins for the windows that the dialogs reach: a window with a field for the pick list,
// the subject windows that take the "Standarddatei" flag, and the teaching-load form.
class Feldfenster : public Fenster
{
public:
    // The name is handed on to Fenster; the flag test compares such names through objectName() to
    // tell the windows apart.
    explicit Feldfenster(const QString& name) : Fenster(name)
    {
        tbKurz = new QLineEdit(this);
        steuer(tbKurz, QStringLiteral("tbKurz"));
    }
    // The window is the parent and so owns the field. Tests aim ZielTextfeld at it, or hang a
    // Validate handler on it.
    QLineEdit* tbKurz;
};

// Both subject windows are played by this one class; only the name given at construction separates
// them. Feldfenster lacks the second base and so stands for an asking window that has no flag to
// receive.
class Fachfenster : public Fenster, public StandarddateiZiel
{
public:
    explicit Fachfenster(const QString& name) : Fenster(name) {}
};

class Deputatfenster : public Fenster, public Ermaessigungsziel
{
public:
    Deputatfenster() : Fenster(QStringLiteral("frmDeputatPlan"))
    {
        // More labels than rows, so that only the list's own check keeps a wrong row out.
        for (int i = 0; i <= 9; ++i)
            lbErmäßigungArt.laden(i, this)->setText(QStringLiteral("--"));
    }
    // Writes without a range check of its own, so a wrong index that got this far would show up in
    // a label and fail the test.
    void ErmaessigungsartSetzen(int ind, const QString& code) override { lbErmäßigungArt(ind)->setText(code); }

    // Holds the labels 0 to 9, which the constructor loads and sets to "--"; a label still reading
    // "--" was not written to.
    Steuerfeld<Beschriftung> lbErmäßigungArt{this, QStringLiteral("lbErmäßigungArt")};
};

// Acts on a row as a user would: a click first, then the double click at the same spot.
// visualItemRect answers in viewport coordinates, which is why the events go to the viewport and
// not to the list itself. The row has to exist and be in view.
void zeileDoppelklicken(QListWidget* liste, int zeile)
{
    const QPoint p = liste->visualItemRect(liste->item(zeile)).center();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, p);
}

// Builds one 42-byte record from a two-character code and a text padded to 40 characters. Padding
// comes before encoding, and Windows-1252 needs one byte per character, so "Altersermäßigung"
// gives 16 + 24 = 40 bytes; in UTF-8 its ä and ß would make it 42. leftJustified does not cut, so
// a text over 40 characters would shift the records behind it.
QByteArray abkuerzung(const char* code, const QString& text)
{
    return QByteArray(code) + Text1252::kodieren(text.leftJustified(40));
}

} // namespace

// The dialogs exchange their results through globals such as GewaehlteSchulart, ListenAuswahl and
// AntwortJa, so each test sets the ones it checks before it opens a window. A script has to be
// queued in dialoge.fenster before anzeigenModal, because it runs inside that call. The temporary
// directory is one for the whole run, so files written by one test are there for the next.
class TestGemeinsameDialoge : public QObject
{
    Q_OBJECT

    QTemporaryDir programm_;

private slots:
    // QtTest calls this before each test and also before each data row, so rows do not inherit
    // each other's state.
    void init()
    {
        // QTemporaryDir::path() ends without a slash; it is added here so that a file name can be
        // appended directly.
        ProgrammPfad = programm_.path() + QLatin1Char('/');
        QFile::remove(programm_.filePath(QStringLiteral("Velmora-1-0-0.LOG")));
        // The school-type question looks at the class first. A "7" left over from a data row would
        // otherwise decide the preselection in later tests.
        AktKlasse = KlasseSatz{};
    }

    void cleanup()
    {
        for (Fenster* f : Fenster::geladene())
            f->entladen();
        // Comes after the loop, since it deals with windows that are already unloaded.
        Testhilfen::entladeneFreigeben();
        QVERIFY(Fenster::geladene().isEmpty());
    }

    // --- frmAnfrage ---

    void schoolTypeIsPreselected_data()
    {
        // The values of a row must follow the order of these columns, while QFETCH later finds
        // them by name.
        QTest::addColumn<QString>("klassenSchulart");
        QTest::addColumn<int>("vorher");
        QTest::addColumn<int>("gewaehlt"); // 0: no option selected
        QTest::addColumn<bool>("gemeldet");
        // The trailing blank is deliberate: a padded value must still be read as 3, and it wins
        // over the 1 chosen last.
        QTest::newRow("class of school type 3") << "3 " << 1 << 3 << false;
        QTest::newRow("class school type wins") << "1" << 5 << 1 << false;
        QTest::newRow("no class school type: the one chosen last") << "" << 4 << 4 << false;
        // An invalid class value does not fall back to the earlier choice: no option is selected,
        // although 2 would have been a valid one.
        QTest::newRow("school type above 5 is reported") << "7" << 2 << 0 << true;
        QTest::newRow("nothing chosen yet is reported") << "" << 0 << 0 << true;
    }

    // Opens the question, notes which options are checked before anything is clicked, and leaves
    // with the button. What was preselected is therefore also what gets stored.
    void schoolTypeIsPreselected()
    {
        QFETCH(QString, klassenSchulart);
        QFETCH(int, vorher);
        QFETCH(int, gewaehlt);
        QFETCH(bool, gemeldet);
        SkriptDialoge dialoge;
        GewaehlteSchulart = int16_t(vorher);
        AktKlasse.Schulart = klassenSchulart;
        // A list and not a single number, so that two options checked at once would be noticed.
        QList<int> markiert;
        // Capturing by reference is sound here because the script runs within anzeigenModal, while
        // the locals still exist.
        dialoge.fenster << [&](Fenster& f) {
            auto& a = static_cast<frmAnfrage&>(f);
            // A failing check returns from the lambda only; the test function itself carries on
            // after anzeigenModal.
            QCOMPARE(a.windowTitle(), QStringLiteral("Welche Schulart?"));
            for (int i = 1; i <= 5; ++i)
                if (a.opSchulart(i)->isChecked())
                    markiert << i;
            QTest::mouseClick(a.cmdFertig, Qt::LeftButton);
        };
        (new frmAnfrage)->anzeigenModal();
        QCOMPARE(dialoge.fensterGezeigt, QStringList({"frmAnfrage"}));
        QCOMPARE(markiert, gewaehlt ? QList<int>({gewaehlt}) : QList<int>());
        // With no option selected the old value has to survive: for the class value "7" the global
        // was 2 and stays 2.
        QCOMPARE(int(GewaehlteSchulart), gewaehlt ? gewaehlt : vorher);
        QCOMPARE(dialoge.gezeigt.size(), gemeldet ? 1 : 0);
        // Only the start is compared, which names the form and the procedure; what follows the bar
        // is left open.
        if (gemeldet)
            QVERIFY(dialoge.letzterText().startsWith(QStringLiteral("Problem entdeckt in frmAnfrage:Form_Load|")));
    }

    // Changes a caller makes between construction and anzeigenModal must last: opening the window
    // may not bring back hidden options or design texts.
    void userPicksAnOptionTheCallerPrepared()
    {
        SkriptDialoge dialoge;
        GewaehlteSchulart = 1;
        // The 3 given here differs both from the global (1) and from the option clicked later (2),
        // so the final 2 can only come from the click.
        auto* a = new frmAnfrage(QStringLiteral("3"));
        a->opSchulart(2)->setText(QStringLiteral("HS mit WRS"));
        a->opSchulart(5)->hide();
        a->chkStandard->hide();
        dialoge.fenster << [](Fenster& f) {
            auto& a = static_cast<frmAnfrage&>(f);
            QVERIFY(a.opSchulart(5)->isHidden());
            QTest::mouseClick(a.opSchulart(2), Qt::LeftButton);
            QTest::mouseClick(a.cmdFertig, Qt::LeftButton);
        };
        a->anzeigenModal();
        QCOMPARE(int(GewaehlteSchulart), 2);
        Testhilfen::entladeneFreigeben();
        // Each opening starts from the design: all five options.
        std::unique_ptr<frmAnfrage> neu(new frmAnfrage);
        // isHidden asks whether the option itself was hidden, which works on a dialog that is not
        // shown. isVisible would be false for all five here.
        for (int i = 1; i <= 5; ++i)
            QVERIFY(!neu->opSchulart(i)->isHidden());
        QCOMPARE(neu->opSchulart(2)->text(), QStringLiteral("GHS mit WRS"));
    }

    // Hiding an option does not uncheck it. The user clicks no option, so the result has to be the
    // hidden 3 and not the earlier 1.
    void preselectedOptionHiddenByTheCallerStaysChosen()
    {
        SkriptDialoge dialoge;
        GewaehlteSchulart = 1;
        auto* a = new frmAnfrage(QStringLiteral("3"));
        a->opSchulart(3)->hide();
        dialoge.fenster << [](Fenster& f) { QTest::mouseClick(static_cast<frmAnfrage&>(f).cmdFertig, Qt::LeftButton); };
        a->anzeigenModal();
        QCOMPARE(int(GewaehlteSchulart), 3);
    }

    void standardFileFlagReachesOnlyTheAskingWindow_data()
    {
        QTest::addColumn<bool>("angekreuzt");
        QTest::addColumn<bool>("schliessfeld"); // closed by the close box, not by "Weiter"
        QTest::addColumn<QString>("fragender"); // the window that asks; "" another one
        QTest::newRow("ticked, asked by the subject window") << true << false << "FrmFach";
        QTest::newRow("ticked, asked by the subject-hours window") << true << false << "FrmFachLehrauftragsplan";
        QTest::newRow("ticked, closed by the close box") << true << true << "FrmFach";
        QTest::newRow("ticked, asked by another window") << true << false << "";
        // The box starts unticked, so this row simply leaves it alone.
        QTest::newRow("cleared") << false << false << "FrmFach";
    }

    // Sets up both subject windows and a third one, lets one of them ask, and then looks at both
    // flags, so that a flag landing in the wrong window is noticed as well.
    void standardFileFlagReachesOnlyTheAskingWindow()
    {
        QFETCH(bool, angekreuzt);
        QFETCH(bool, schliessfeld);
        QFETCH(QString, fragender);
        SkriptDialoge dialoge;
        GewaehlteSchulart = 1;
        auto* fach = new Fachfenster(QStringLiteral("FrmFach"));
        auto* stunden = new Fachfenster(QStringLiteral("FrmFachLehrauftragsplan"));
        auto* anderes = new Feldfenster(QStringLiteral("FrmKlassen"));
        // The cast is needed because Feldfenster* and Fachfenster* have no common type for the
        // conditional operator.
        Fenster* frager =
            fragender.isEmpty() ? static_cast<Fenster*>(anderes) : (fragender == fach->objectName() ? fach : stunden);
        dialoge.fenster << [&](Fenster& f) {
            auto& a = static_cast<frmAnfrage&>(f);
            // A click toggles the box; it ends up ticked only because each dialog opens with it
            // cleared.
            if (angekreuzt)
                QTest::mouseClick(a.chkStandard, Qt::LeftButton);
            if (schliessfeld)
                a.close();
            else
                QTest::mouseClick(a.cmdFertig, Qt::LeftButton);
        };
        (new frmAnfrage(QString(), frager))->anzeigenModal();
        // When the third window asks, both comparisons expect false, even with the box ticked.
        QCOMPARE(fach->speichern, angekreuzt && frager == fach);
        QCOMPARE(stunden->speichern, angekreuzt && frager == stunden);
        // never cleared here
        fach->speichern = true;
        // This second script leaves the box unticked, and a flag that was already set must survive
        // that: an unticked box means "do not touch", not "reset".
        dialoge.fenster << [](Fenster& f) { QTest::mouseClick(static_cast<frmAnfrage&>(f).cmdFertig, Qt::LeftButton); };
        (new frmAnfrage(QString(), fach))->anzeigenModal();
        QVERIFY(fach->speichern);
    }

    void questionAskedFromAFieldValidation()
    {
        // A grid asks the question while it validates a field; the move goes on afterwards.
        SkriptDialoge dialoge;
        GewaehlteSchulart = 1;
        auto* grid = new Feldfenster(QStringLiteral("FrmKlassen"));
        // Created after tbKurz and therefore next in the tab order; Tab has to end up here.
        auto* naechstes = new QLineEdit(grid);
        naechstes->move(0, 40);
        // The handler leaves its bool argument alone, so the validation does not hold back the
        // move to the next field.
        grid->ereignisse(grid->tbKurz).Validate = [](bool&) { (new frmAnfrage(QString()))->anzeigenModal(); };
        // Without an active window focusWidget() would not report the field, and the focus checks
        // below would mean nothing.
        QVERIFY(Testhilfen::aktivieren(grid));
        grid->tbKurz->setFocus();
        dialoge.fenster << [](Fenster& f) {
            auto& a = static_cast<frmAnfrage&>(f);
            QTest::mouseClick(a.opSchulart(5), Qt::LeftButton);
            QTest::mouseClick(a.cmdFertig, Qt::LeftButton);
        };
        // This one key press runs the whole chain: the field is left, Validate opens the question,
        // the script answers it, and the focus move is completed afterwards.
        QTest::keyClick(grid->tbKurz, Qt::Key_Tab);
        QCOMPARE(int(GewaehlteSchulart), 5);
        QCOMPARE(QApplication::focusWidget(), naechstes);
        // Only one script was queued, so a second run of the validation would have opened an
        // unanswered window and been counted here.
        QCOMPARE(dialoge.unbeantwortet, 0);
    }

    // --- frmListen ---

    void pickListTakesTheFirstFourCharacters()
    {
        SkriptDialoge dialoge;
        auto* lehrer = new Feldfenster(QStringLiteral("FrmLehr"));
        // The pick goes to whatever field this global points at. The list is also given the window
        // that opened it, and the field must belong to that window for the pick to be written.
        ZielTextfeld = lehrer->tbKurz;
        ListenAuswahl = 0;
        auto* liste = new frmListen(lehrer);
        liste->setWindowTitle(QStringLiteral("Lehrerliste"));
        liste->libListe->addItems(
            {QStringLiteral("AB  \tAnton"), QStringLiteral("Mü  \tMüller"), QStringLiteral("XY")});
        liste->nebenFeld(lehrer->tbKurz);
        QStringList texte;
        QList<int> auswahl;
        dialoge.fenster << [&](Fenster& f) {
            auto& l = static_cast<frmListen&>(f);
            QCOMPARE(l.libListe->property("Tabulator").toInt(), 22);
            zeileDoppelklicken(l.libListe, 0);
            // Noted after each pick because the next one overwrites both the field and the number.
            texte << lehrer->tbKurz->text();
            auswahl << ListenAuswahl;
            QVERIFY(l.libListe->selectedItems().isEmpty());
            QVERIFY(l.istGeladen()); // open for further picks
            zeileDoppelklicken(l.libListe, 1);
            texte << lehrer->tbKurz->text();
            auswahl << ListenAuswahl;
            zeileDoppelklicken(l.libListe, 2);
            texte << lehrer->tbKurz->text();
            QTest::mouseClick(l.cmdWeiter, Qt::LeftButton);
            // The closed dialog is still being asked here, so closing must not destroy the object
            // at once.
            QVERIFY(!l.istGeladen());
        };
        liste->anzeigenModal();
        // Four characters are taken, blanks included, and the tab and name are dropped: "AB
        // \tAnton" gives "AB  ". An entry shorter than four is taken whole, as "XY" shows.
        QCOMPARE(texte, QStringList({"AB  ", "Mü  ", "XY"}));
        // ListenAuswahl counts from 1, so row 0 gives 1 and row 1 gives 2; 0 is left to mean that
        // nothing was picked.
        QCOMPARE(auswahl, QList<int>({1, 2}));
        QCOMPARE(int(ListenAuswahl), 3);
        QCOMPARE(dialoge.gezeigt.size(), 0);
    }

    void pickListWorksFromTheKeyboard_data()
    {
        QTest::addColumn<QString>("tasten"); // v arrow down, ^ arrow up, E Enter; others typed
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("auswahl");
        QTest::newRow("first line highlighted") << "E"
                                                << "AB  " << 1;
        // The third arrow down has no further row and stays on the last one, so the arrow up leads
        // to the middle row.
        QTest::newRow("arrows and Enter") << "vvv^E"
                                          << "Mü  " << 2;
        QTest::newRow("type-ahead and Enter") << "XE"
                                              << "XY" << 3;
        // A pick drops the highlight, so the next two arrows count from before the first line and
        // reach row 1. Had they gone on from the row just taken, they would have ended on "XY"
        // with number 3.
        QTest::newRow("two picks, the second stays") << "vEvvE"
                                                     << "Mü  " << 2;
        QTest::newRow("arrows alone take nothing") << "vv"
                                                   << "" << 0;
    }

    // Translates each letter of the key string into a key press. v, ^ and E are reserved for this,
    // so those characters cannot be used for type-ahead.
    void pickListWorksFromTheKeyboard()
    {
        QFETCH(QString, tasten);
        QFETCH(QString, text);
        QFETCH(int, auswahl);
        SkriptDialoge dialoge;
        auto* lehrer = new Feldfenster(QStringLiteral("FrmLehr"));
        ZielTextfeld = lehrer->tbKurz;
        ListenAuswahl = 0;
        auto* liste = new frmListen(lehrer);
        liste->libListe->addItems(
            {QStringLiteral("AB  \tAnton"), QStringLiteral("Mü  \tMüller"), QStringLiteral("XY")});
        bool offen = false;
        dialoge.fenster << [&](Fenster& f) {
            auto& l = static_cast<frmListen&>(f);
            QVERIFY(Testhilfen::aktivieren(&l));
            // The list must have the focus as soon as the window opens, so that keys work without
            // a click first.
            QCOMPARE(QApplication::focusWidget(), l.libListe);
            for (const QChar c : tasten) {
                if (c == QLatin1Char('v'))
                    QTest::keyClick(l.libListe, Qt::Key_Down);
                else if (c == QLatin1Char('^'))
                    QTest::keyClick(l.libListe, Qt::Key_Up);
                else if (c == QLatin1Char('E'))
                    QTest::keyClick(l.libListe, Qt::Key_Return);
                else
                    QTest::keyClicks(l.libListe, QString(c));
            }
            QVERIFY(l.istGeladen()); // open for further picks
            // Esc closes the list but does not undo a pick: field and number are compared after
            // this and still hold the last one.
            QTest::keyClick(l.libListe, Qt::Key_Escape);
            offen = l.istGeladen();
        };
        liste->anzeigenModal();
        QVERIFY(!offen);
        QCOMPARE(lehrer->tbKurz->text(), text);
        QCOMPARE(int(ListenAuswahl), auswahl);
        QCOMPARE(dialoge.gezeigt.size(), 0);
    }

    void pickNeverWritesIntoAnotherWindowsField_data()
    {
        QTest::addColumn<bool>("fremdesFeld");
        QTest::newRow("field of another window") << true;
        QTest::newRow("no field at all") << false;
    }

    // The list belongs to one window while the target field belongs to another, or is missing. The
    // pick must then be reported and neither window's field may change.
    void pickNeverWritesIntoAnotherWindowsField()
    {
        QFETCH(bool, fremdesFeld);
        SkriptDialoge dialoge;
        auto* lehrer = new Feldfenster(QStringLiteral("FrmLehr"));
        auto* plan = new Feldfenster(QStringLiteral("FrmQtlPlan"));
        plan->tbKurz->setText(QStringLiteral("alt"));
        ZielTextfeld = fremdesFeld ? plan->tbKurz : nullptr;
        ListenAuswahl = 0;
        auto* liste = new frmListen(lehrer);
        liste->libListe->addItems({QStringLiteral("AB  \tAnton")});
        dialoge.fenster << [](Fenster& f) {
            auto& l = static_cast<frmListen&>(f);
            zeileDoppelklicken(l.libListe, 0);
            QVERIFY(l.libListe->selectedItems().isEmpty());
            QTest::mouseClick(l.cmdWeiter, Qt::LeftButton);
        };
        liste->anzeigenModal();
        QCOMPARE(plan->tbKurz->text(), QStringLiteral("alt"));
        QCOMPARE(lehrer->tbKurz->text(), QString());
        // The number of the picked row is recorded even though the text could not be delivered.
        QCOMPARE(int(ListenAuswahl), 1);
        QCOMPARE(dialoge.gezeigt.size(), 1);
        QVERIFY(dialoge.letzterText().startsWith(QStringLiteral("Problem entdeckt in frmListen:libListe_DblClick|")));
    }

    // --- frmAbkürzungen ---

    void reductionCodesAreReadFromTheProgramDirectory()
    {
        // Records of 42 bytes: the code at offset 0, its text at offset 2; the file name in another case.
        Testhilfen::dateiSchreiben(programm_.filePath(QStringLiteral("ABKUERZ.pvq")),
                                   abkuerzung("AF", QStringLiteral("Altersermäßigung")) +
                                       abkuerzung("SL", QStringLiteral("Schulleitung")));
        // Never shown modally, so no closing takes care of it; the unique_ptr frees it at the end
        // of the test.
        std::unique_ptr<frmAbkürzungen> liste(new frmAbkürzungen);
        QCOMPARE(liste->windowTitle(), QStringLiteral("Liste der amtlichen Abkürzungen"));
        QCOMPARE(liste->libAbkürz->property("Tabulator").toInt(), 18);
        liste->ListeFuellen();
        liste->ListeFuellen(); // filling again starts afresh
        // The list has 26 lines whatever the file holds: here 2 from the records and 24 blank
        // ones.
        QCOMPARE(liste->libAbkürz->count(), 26);
        // The tab is put in between code and text by the list, as the record has none; the padding
        // blanks stay.
        QCOMPARE(liste->libAbkürz->item(0)->text(),
                 QStringLiteral("AF\t") + QStringLiteral("Altersermäßigung").leftJustified(40));
        QCOMPARE(liste->libAbkürz->item(1)->text(),
                 QStringLiteral("SL\t") + QStringLiteral("Schulleitung").leftJustified(40));
        QCOMPARE(liste->libAbkürz->item(25)->text(), QStringLiteral("  \t") + QString(40, QLatin1Char(' ')));
        // The directory is shared by all tests, and the next one relies on this file being absent.
        QFile::remove(programm_.filePath(QStringLiteral("ABKUERZ.pvq")));
    }

    void missingReductionCodeFileGivesBlankLinesAndIsNotCreated()
    {
        std::unique_ptr<frmAbkürzungen> liste(new frmAbkürzungen);
        liste->ListeFuellen();
        QCOMPARE(liste->libAbkürz->count(), 26);
        QCOMPARE(liste->libAbkürz->item(0)->text(), QStringLiteral("  \t") + QString(40, QLatin1Char(' ')));
        // QDir compares name filters without regard to case by default, so a newly created file
        // with a lower-case ending would be found too.
        QVERIFY(QDir(programm_.path()).entryList({QStringLiteral("*.PVQ")}, QDir::Files).isEmpty());
    }

    void chosenCodeGoesIntoTheTeachingLoadFormAndTheListCloses_data()
    {
        QTest::addColumn<bool>("formularGeladen");
        QTest::addColumn<int>("ind");
        QTest::addColumn<QString>("label3");
        QTest::addColumn<bool>("gemeldet");
        QTest::newRow("row 3 takes the code") << true << 3 << "SL" << false;
        QTest::newRow("row out of range is reported") << true << 7 << "--" << true;
        QTest::newRow("row 0 is reported") << true << 0 << "--" << true;
        // Without the form there is nowhere to write to: the list closes without a report. The
        // "--" of this row is not compared.
        QTest::newRow("no teaching-load form loaded") << false << 3 << "--" << false;
    }

    void chosenCodeGoesIntoTheTeachingLoadFormAndTheListCloses()
    {
        QFETCH(bool, formularGeladen);
        QFETCH(int, ind);
        QFETCH(QString, label3);
        QFETCH(bool, gemeldet);
        SkriptDialoge dialoge;
        Deputatfenster* deputat = formularGeladen ? new Deputatfenster : nullptr;
        auto* liste = new frmAbkürzungen(deputat);
        liste->Ind = int16_t(ind);
        liste->libAbkürz->addItems({QStringLiteral("AF\tAltersermäßigung"), QStringLiteral("SL\tSchulleitung")});
        // Starts as true, so the test also fails if the script never runs.
        bool offen = true;
        dialoge.fenster << [&](Fenster& f) {
            auto& l = static_cast<frmAbkürzungen&>(f);
            zeileDoppelklicken(l.libAbkürz, 1);
            offen = l.istGeladen();
        };
        liste->anzeigenModal();
        QVERIFY(!offen);
        if (deputat) {
            QCOMPARE(deputat->lbErmäßigungArt(3)->text(), label3);
            // 0 and 7 are the rows that must be refused. 1 is the number of the clicked line,
            // which must not be mistaken for the target row in Ind.
            for (int i : {0, 1, 7})
                QCOMPARE(deputat->lbErmäßigungArt(i)->text(), QStringLiteral("--"));
        }
        QCOMPARE(dialoge.gezeigt.size(), gemeldet ? 1 : 0);
        if (gemeldet)
            QVERIFY(dialoge.letzterText().startsWith(
                QStringLiteral("Problem entdeckt in frmAbkürzungen:libAbkürz_DblClick|")));
        QCOMPARE(dialoge.unbeantwortet, 0);
    }

    void reductionListWorksFromTheKeyboard_data()
    {
        QTest::addColumn<QString>("tasten"); // v arrow down, ^ arrow up, E Enter, X Esc; others typed
        QTest::addColumn<QString>("label2");
        QTest::addColumn<bool>("offen");
        QTest::newRow("first line highlighted") << "E"
                                                << "AF" << false;
        // The first line is already current on opening: the arrows go to rows 1, 2 and back to 1,
        // which is "SL".
        QTest::newRow("arrows and Enter") << "vv^E"
                                          << "SL" << false;
        QTest::newRow("type-ahead and Enter") << "GE"
                                              << "GS" << false;
        // X stands for Esc in this table, unlike in the one for the pick list, where it is typed
        // as a letter.
        QTest::newRow("Esc takes nothing") << "vX"
                                           << "--" << false;
        QTest::newRow("arrows alone take nothing") << "vv"
                                                   << "--" << true;
    }

    void reductionListWorksFromTheKeyboard()
    {
        QFETCH(QString, tasten);
        QFETCH(QString, label2);
        QFETCH(bool, offen);
        SkriptDialoge dialoge;
        auto* deputat = new Deputatfenster;
        auto* liste = new frmAbkürzungen(deputat);
        liste->Ind = 2;
        liste->libAbkürz->addItems({QStringLiteral("AF\tAltersermäßigung"), QStringLiteral("SL\tSchulleitung"),
                                    QStringLiteral("GS\tGeschäftsführende Schulleitung")});
        bool nochOffen = false;
        dialoge.fenster << [&](Fenster& f) {
            auto& l = static_cast<frmAbkürzungen&>(f);
            QVERIFY(Testhilfen::aktivieren(&l));
            QCOMPARE(QApplication::focusWidget(), l.libAbkürz);
            for (const QChar c : tasten) {
                // Enter and Esc close this list at once, unlike the pick list, so no further key
                // may be sent afterwards.
                if (!l.istGeladen())
                    break;
                if (c == QLatin1Char('v'))
                    QTest::keyClick(l.libAbkürz, Qt::Key_Down);
                else if (c == QLatin1Char('^'))
                    QTest::keyClick(l.libAbkürz, Qt::Key_Up);
                else if (c == QLatin1Char('E'))
                    QTest::keyClick(l.libAbkürz, Qt::Key_Return);
                else if (c == QLatin1Char('X'))
                    QTest::keyClick(l.libAbkürz, Qt::Key_Escape);
                else
                    QTest::keyClicks(l.libAbkürz, QString(c));
            }
            // Read before the close below, otherwise the rows that expect an open list could not
            // be told from the others.
            nochOffen = l.istGeladen();
            if (nochOffen)
                l.close();
        };
        liste->anzeigenModal();
        QCOMPARE(nochOffen, offen);
        QCOMPARE(deputat->lbErmäßigungArt(2)->text(), label2);
        QCOMPARE(dialoge.gezeigt.size(), 0);
    }

    // Leaving by the close box counts as no choice, even though a line is there to be taken.
    void closingTheReductionListOtherwiseLeavesTheLabel()
    {
        SkriptDialoge dialoge;
        auto* deputat = new Deputatfenster;
        auto* liste = new frmAbkürzungen(deputat);
        liste->Ind = 2;
        liste->libAbkürz->addItems({QStringLiteral("AF\tAltersermäßigung")});
        dialoge.fenster << [](Fenster& f) { f.close(); };
        liste->anzeigenModal();
        QCOMPARE(deputat->lbErmäßigungArt(2)->text(), QStringLiteral("--"));
    }

    // --- frmMessage and frmNachricht ---

    void messageAnswerLandsInAntwortJa_data()
    {
        QTest::addColumn<bool>("vorher");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<bool>("antwort");
        // For both answers the global starts at the opposite value, so a button that did nothing
        // would be noticed.
        QTest::newRow("Ja") << false << "cmdJaNein_0" << true;
        QTest::newRow("Nein") << true << "cmdJaNein_1" << false;
        // "Gelesen" only closes the window; the two rows show that either earlier answer is kept.
        QTest::newRow("Gelesen after Nein") << false << "cmdGelesen" << false;
        QTest::newRow("Gelesen after Ja") << true << "cmdGelesen" << true;
    }

    void messageAnswerLandsInAntwortJa()
    {
        QFETCH(bool, vorher);
        QFETCH(QString, knopf);
        QFETCH(bool, antwort);
        SkriptDialoge dialoge;
        AntwortJa = vorher;
        auto* m = new frmMessage;
        m->setWindowTitle(QStringLiteral("Hinweis..."));
        m->labText->setText(QStringLiteral("Sollen die UNTIS-Daten eingelesen werden?"));
        m->imgStop->hide();
        QStringList knoepfe;
        dialoge.fenster << [&](Fenster& f) {
            // findChildren also returns hidden buttons and follows the order of the children, so
            // the comparison below fixes the order of the three as well.
            for (auto* b : f.findChildren<QPushButton*>())
                knoepfe << b->text();
            QTest::mouseClick(f.findChild<QPushButton*>(knopf), Qt::LeftButton);
        };
        m->anzeigenModal();
        QCOMPARE(knoepfe, QStringList({"Ja", "Nein", "Gelesen"}));
        QCOMPARE(AntwortJa, antwort);
        QVERIFY(Fenster::geladene().isEmpty());
    }

    // With an empty script queue the test backend closes the window itself, so a forgotten answer
    // cannot block the run. The window is still recorded as shown, and the earlier answer in
    // AntwortJa must remain.
    void modalWindowWithoutScriptIsClosedAndCounted()
    {
        SkriptDialoge dialoge;
        AntwortJa = true;
        (new frmMessage)->anzeigenModal();
        QCOMPARE(dialoge.unbeantwortet, 1);
        QCOMPARE(dialoge.fensterGezeigt, QStringList({"frmMessage"}));
        QVERIFY(AntwortJa);
        QVERIFY(Fenster::geladene().isEmpty());
    }

    void noticeShowsItsLinesAndCloses()
    {
        SkriptDialoge dialoge;
        auto* n = new frmNachricht;
        const QStringList zeilen{QStringLiteral("Fächer ungleich!"), QStringLiteral("Stundenzahlen ungleich!"),
                                 QStringLiteral("Klassen stimmen nicht überein!")};
        // The labels count from 1 and the string list from 0.
        for (int i = 1; i <= 3; ++i)
            n->lbZeile(i)->setText(zeilen[i - 1]);
        QStringList gesehen;
        dialoge.fenster << [&](Fenster& f) {
            auto& n = static_cast<frmNachricht&>(f);
            QCOMPARE(n.windowTitle(), QStringLiteral("Nachricht..."));
            QCOMPARE(n.cmdEnde->text(), QStringLiteral("Zur Kenntnis genommen"));
            // Searching by object name inside Frame1 also proves that the labels sit in the frame
            // and not directly on the window.
            for (int i = 1; i <= 3; ++i)
                gesehen << n.Frame1->findChild<QLabel*>(QStringLiteral("lbZeile_%1").arg(i))->text();
            QTest::mouseClick(n.cmdEnde, Qt::LeftButton);
        };
        n->anzeigenModal();
        QCOMPARE(gesehen, zeilen);
        QVERIFY(Fenster::geladene().isEmpty());
    }

    void noticeIsCentredAcrossTheScreen()
    {
        std::unique_ptr<frmNachricht> n(new frmNachricht);
        const QRect schirm = QGuiApplication::primaryScreen()->geometry();
        const int breite = qRound(n->frameGeometry().width() / FaktorX);
        // One pixel of tolerance covers the rounding. At a factor of 1, for example, a screen of
        // 1280 and a window of 401 leave 879, which the integer division halves to 439.
        QVERIFY(qAbs(n->x() - qRound((schirm.width() - breite) / 2 * FaktorX)) <= 1);
    }

    // --- frmFortschritt ---

    void progressCallsDriveTheProgressWindow()
    {
        // This test uses the Qt backend and not the scripted one, because real windows are to
        // appear and go.
        QtDialoge dialoge;
        dialoge.fortschrittStart(QStringLiteral("Lehrer werden aktualisiert"), 1, 11);
        auto* f = Fenster::geladenes<frmFortschritt>();
        QVERIFY(f);
        QVERIFY(f->isVisible());
        // The window must not block: the caller goes on working and reports its progress in
        // between.
        QVERIFY(!f->isModal());
        QCOMPARE(f->windowTitle(), QStringLiteral("Lehrer werden aktualisiert"));
        QCOMPARE(f->pgrBar->minimum(), 1);
        QCOMPARE(f->pgrBar->maximum(), 11);
        // The bar starts at the lower bound of the range, here 1 and not 0.
        QCOMPARE(f->pgrBar->value(), 1);
        QCOMPARE(f->palette().color(QPalette::Window), QColor(192, 192, 192));
        dialoge.fortschrittWert(6);
        QCOMPARE(f->pgrBar->value(), 6);
        dialoge.fortschrittEnde();
        // Ending unloads the window, so f must not be used from here on.
        QVERIFY(!Fenster::geladenes<frmFortschritt>());
        dialoge.fortschrittWert(7); // after the end: nothing to move, nothing fails

        dialoge.fortschrittStart(QString(), 0, 3);
        // Started without a title, the window shows its standard text; this also proves that a new
        // start works after an end.
        QCOMPARE(Fenster::geladenes<frmFortschritt>()->windowTitle(), QStringLiteral("Bitte etwas Geduld..."));
        dialoge.fortschrittEnde();
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc file is included because
// the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TestGemeinsameDialoge)
#include "tst_GemeinsameDialoge.moc"
