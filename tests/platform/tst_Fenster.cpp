// The behaviour of the windows' controls, driven with real key, mouse and focus events.

#include "core/Jahresdateien.h"
#include "core/Laufzeitfehler.h"
#include "core/Programm.h"
#include "core/Satzdatei.h"
#include "platform/Fenster.h"
#include "platform/SkriptDialoge.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Jahresumgebung.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A small grid: three fields that refuse the text in `abgelehnt`, a button that validates, a
// delete button and a pick list that do not, a label with a Change event and a label in a frame.
class Testfenster : public Fenster
{
public:
    // Fields 1 to 3 share one set of handlers, and each handler gets the index of the field it
    // runs for. The name given here also yields the object names tbKurz_1 to tbKurz_3, which the
    // tests compare through fokusName().
    Steuerfeld<QLineEdit> tbKurz{this, QStringLiteral("tbKurz")};
    QPushButton* cmdOk;
    QPushButton* cmdLoeschen;
    QListWidget* libListe;
    Beschriftung* lbSumme;
    QGroupBox* fraRahmen;
    QLabel* lbInnen;

    // The handlers append their lines in the order in which they run, so one comparison of the
    // whole list checks both which events came and in what order. Handlers that stay out of the
    // log, such as KeyPress, have to be tested by their effect.
    QStringList protokoll;
    // Compared with the whole text of a field, so "x" is refused while "ab", "y" and an empty
    // field pass.
    QString abgelehnt = QStringLiteral("x");
    // Makes Validate fail after it has logged its line but before it decides on cancel.
    bool validateWirft = false;
    // Empty unless a test sets it; the GotFocus handler asks first, because calling an empty
    // std::function throws.
    std::function<void()> beimEintrittZwei;
    // Counted before a possible throw, so a failing activation is included in the number.
    int aktiviert = 0;
    bool aktivierenWirft = false;

    Testfenster() : Fenster(QStringLiteral("FrmTest"))
    {
        // Enter in a field moves on, as in a grid. The tests of dialog behaviour switch this off
        // on the finished window.
        EnterAlsTab = true;
        setGeometry(100, 100, 400, 300);
        // Field i has its top at 30 * i and is 24 high, so the fields lie at 30, 60 and 90 without
        // touching, and a click in the middle of one cannot hit its neighbour. Loading them in
        // this order also gives the Tab order 1, 2, 3.
        for (int i = 1; i <= 3; ++i)
            tbKurz.laden(i, this)->setGeometry(10, 30 * i, 100, 24);
        cmdOk = new QPushButton(QStringLiteral("OK"), this);
        cmdOk->setGeometry(150, 30, 80, 24);
        cmdLoeschen = new QPushButton(QStringLiteral("Löschen"), this);
        cmdLoeschen->setGeometry(150, 60, 80, 24);
        libListe = new QListWidget(this);
        libListe->setGeometry(250, 30, 120, 100);
        libListe->addItems({QStringLiteral("AB  \tAnton"), QStringLiteral("CD  \tCäsar")});
        // The label starts with "0" before its Change handler is attached below, so building the
        // window logs nothing for it.
        lbSumme = new Beschriftung(QStringLiteral("0"), this);
        lbSumme->setGeometry(10, 150, 80, 20);
        fraRahmen = new QGroupBox(QStringLiteral("Rahmen"), this);
        fraRahmen->setGeometry(150, 150, 200, 100);
        // A child of the frame, not of the window. Qt hands a mouse event that a widget ignores to
        // its parent, so a release here could reach the frame as well; both log their own line to
        // make a double report visible.
        lbInnen = new QLabel(QStringLiteral("innen"), fraRahmen);
        lbInnen->setGeometry(20, 30, 100, 30);

        // Runs when a field is about to lose the focus to a control that validates. Setting cancel
        // keeps the focus where it is.
        tbKurz.Validate = [this](int i, bool& cancel) {
            protokoll << QStringLiteral("Validate %1").arg(i);
            if (validateWirft)
                throw Laufzeitfehler(Fehlernummer::DateiNichtGefunden, QStringLiteral("Datei nicht gefunden"));
            cancel = tbKurz(i)->text() == abgelehnt;
        };
        tbKurz.GotFocus = [this](int i) {
            protokoll << QStringLiteral("GotFocus %1").arg(i);
            if (i == 2 && beimEintrittZwei)
                beimEintrittZwei();
        };
        tbKurz.LostFocus = [this](int i) { protokoll << QStringLiteral("LostFocus %1").arg(i); };
        tbKurz.Change = [this](int i) { protokoll << QStringLiteral("Change %1").arg(i); };
        tbKurz.Click = [this](int i) { protokoll << QStringLiteral("Click %1").arg(i); };
        // The character comes by reference, and setting it to 0 drops the key before it reaches
        // the text. The index is ignored, so this holds for the three fields alike.
        tbKurz.KeyPress = [](int, int& zeichen) {
            if (zeichen == 'q')
                zeichen = 0;
        };
        // Button and modifiers are logged as the plain numbers of the Qt enums, so that the
        // expected line can be built from the same values in the data table.
        tbKurz.MouseUp = [this](int i, const Maus& m) {
            protokoll << QStringLiteral("MouseUp %1 %2 %3").arg(i).arg(int(m.knopf)).arg(int(m.tasten));
        };
        steuer(cmdOk, QStringLiteral("cmdOk")).Click = [this] { protokoll << QStringLiteral("Click cmdOk"); };
        // Bound as a reference, so that CausesValidation and Click are set on the window's own
        // entry for the control and not on a copy.
        auto& loeschen = steuer(cmdLoeschen, QStringLiteral("cmdLoeschen"));
        // Moving to this button leaves the field unchecked for the moment; the field stays due
        // until a move to a control that does validate.
        loeschen.CausesValidation = false;
        loeschen.Click = [this] { protokoll << QStringLiteral("Click cmdLoeschen"); };
        auto& liste = steuer(libListe, QStringLiteral("libListe"));
        liste.CausesValidation = false;
        liste.DblClick = [this] { protokoll << QStringLiteral("DblClick libListe %1").arg(libListe->currentRow()); };
        steuer(lbSumme, QStringLiteral("lbSumme")).Change = [this] { protokoll << QStringLiteral("Change lbSumme"); };
        steuer(fraRahmen, QStringLiteral("fraRahmen")).MouseUp = [this](const Maus&) {
            protokoll << QStringLiteral("MouseUp fraRahmen");
        };
        steuer(lbInnen, QStringLiteral("lbInnen")).MouseUp = [this](const Maus&) {
            protokoll << QStringLiteral("MouseUp lbInnen");
        };
    }

protected:
    // Runs when the window becomes active. The throw comes last so that the test can tell a run
    // that failed from one that did not take place.
    void Form_Activate() override
    {
        ++aktiviert;
        if (aktivierenWirft)
            throw Laufzeitfehler(Fehlernummer::DateiNichtGefunden, QStringLiteral("Datei nicht gefunden"));
    }
};

// The point is in coordinates of the list's viewport, so clicks made with it have to go to
// viewport() and not to the list itself.
QPoint zeilenMitte(QListWidget* liste, int zeile)
{
    return liste->visualItemRect(liste->item(zeile)).center();
}

} // namespace

// Each test starts with a new active window whose field 1 has the focus and whose log is empty. It
// then sends real events and compares the log, the name of the focused control and the text of the
// fields. What a handler did is read from the log, so a test that needs a setup of its own clears
// the log again before the step it checks.
class TestFenster : public QObject
{
    Q_OBJECT

    QTemporaryDir programm_;
    // Turns null by itself when the window is destroyed, so a test may get rid of the window and
    // cleanup() can still delete through it.
    QPointer<Testfenster> f_;

    // The comparison catches a focus change that was refused. A failing QCOMPARE returns from this
    // helper and not from its caller, but the test is still marked as failed.
    void fokus(QWidget* w)
    {
        w->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), w);
    }
    // An empty string stands for no focus at all, so a comparison then fails with a readable
    // message instead of reading through a null pointer.
    QString fokusName() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

private slots:
    // QTemporaryDir::path() ends without a slash, so it is added here for names that are appended
    // directly to ProgrammPfad.
    void initTestCase() { ProgrammPfad = programm_.path() + QLatin1Char('/'); }

    // Runs before each test and before each row of a data-driven one, so no row sees the text or
    // log of the row before.
    void init()
    {
        f_ = new Testfenster;
        // The window has to be active before the focus is set, because QApplication::focusWidget()
        // reports a widget of the active window.
        QVERIFY(Testhilfen::aktivieren(f_));
        fokus(f_->tbKurz(1));
        // Giving field 1 the focus may already have logged an entry; the tests expect to start
        // from an empty log.
        f_->protokoll.clear();
    }

    void cleanup()
    {
        // Also runs after a failed test. The window under test goes first, then whatever the test
        // unloaded but left waiting for its release.
        delete f_;
        Testhilfen::entladeneFreigeben();
    }

    // The column schrift tells whether ink is expected: "u" leaves pixels in another colour, while
    // a blank and an empty text must leave the ground whole.
    void labelPaintsItsGroundUnderItsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("grund");
        QTest::addColumn<bool>("schrift");
        QTest::newRow("mark on yellow") << QStringLiteral("u") << QColor(0xFF, 0xFF, 0x00) << true;
        QTest::newRow("blank on white") << QStringLiteral(" ") << QColor(0xFF, 0xFF, 0xFF) << false;
        QTest::newRow("empty on green") << QString() << QColor(0x00, 0xC0, 0x00) << false;
    }

    // Renders the label without showing it and counts the pixels that differ from the ground. The
    // corner is checked apart from that, since a centred letter does not reach it; it proves that
    // the ground itself was painted.
    void labelPaintsItsGroundUnderItsText()
    {
        QFETCH(QString, text);
        QFETCH(QColor, grund);
        QFETCH(bool, schrift);
        Beschriftung l(text);
        l.setAlignment(Qt::AlignCenter);
        l.resize(12, 15);
        l.setGrundfarbe(grund);
        const QImage bild = l.grab().toImage();
        int fremd = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                fremd += QColor(bild.pixel(x, y)) != grund ? 1 : 0;
        QCOMPARE(QColor(bild.pixel(0, 0)), grund);
        // The text is drawn over the ground; a blank one leaves the ground alone.
        QCOMPARE(fremd > 0, schrift);
    }

    // Two typed letters give two Change entries. The check comes before the field is left, and the
    // next field is entered last, which leaves the first handler able to stop the move before the
    // other two have run.
    void acceptedEntryValidatesThenLeavesThenEnters()
    {
        QTest::keyClicks(f_->tbKurz(1), QStringLiteral("ab"));
        QTest::keyClick(f_->tbKurz(1), Qt::Key_Tab);
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_2"));
        QCOMPARE(f_->protokoll, QStringList({"Change 1", "Change 1", "Validate 1", "LostFocus 1", "GotFocus 2"}));
    }

    // The ways out of a field differ in the events they cause, yet the outcome must be the same
    // for the five of them. The last one sends no input event at all.
    void refusedEntryKeepsTheFocusWithItsTextSelected_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("Tab key") << "tab";
        QTest::newRow("Shift+Tab") << "backtab";
        QTest::newRow("click into another field") << "feld";
        QTest::newRow("click on a button") << "knopf";
        QTest::newRow("focus set by the program") << "programm";
    }

    // Field 2 is used because it has a neighbour on both sides: Tab would lead to field 3 and
    // Shift+Tab to field 1. The log is cleared after typing, so that the Change entry does not
    // hide what the attempt to leave causes.
    void refusedEntryKeepsTheFocusWithItsTextSelected()
    {
        QFETCH(QString, weg);
        QLineEdit* tb = f_->tbKurz(2);
        fokus(tb);
        QTest::keyClicks(tb, QStringLiteral("x"));
        f_->protokoll.clear();
        if (weg == QLatin1String("tab"))
            QTest::keyClick(tb, Qt::Key_Tab);
        else if (weg == QLatin1String("backtab"))
            QTest::keyClick(tb, Qt::Key_Backtab, Qt::ShiftModifier);
        else if (weg == QLatin1String("feld"))
            QTest::mouseClick(f_->tbKurz(3), Qt::LeftButton);
        else if (weg == QLatin1String("knopf"))
            QTest::mouseClick(f_->cmdOk, Qt::LeftButton);
        else
            f_->tbKurz(1)->setFocus();
        // Compared at once and without waiting: the focus must be back by the time the event has
        // been handled.
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_2"));
        QCOMPARE(tb->selectedText(), QStringLiteral("x"));
        // Nothing but the validation ran: no focus handlers, no click on the button.
        QCOMPARE(f_->protokoll, QStringList({"Validate 2"}));
        // Corrected, the field lets the focus go.
        tb->setText(QStringLiteral("y"));
        // The corrected text adds a Change entry, and the moves add more, so from here on the last
        // entry of the log is compared instead of the whole list.
        QTest::keyClick(tb, Qt::Key_Tab);
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_3"));
        // and a click that is not refused reaches its button.
        QTest::mouseClick(f_->cmdOk, Qt::LeftButton);
        QCOMPARE(f_->protokoll.last(), QStringLiteral("Click cmdOk"));
    }

    // A button without validation is reached although field 1 holds a refused text. The field is
    // left with LostFocus but without Validate, and its check is put off, not dropped.
    void skipValidationButtonActsOnARefusedField()
    {
        QLineEdit* tb = f_->tbKurz(1);
        QTest::keyClicks(tb, QStringLiteral("x"));
        f_->protokoll.clear();
        QTest::mouseClick(f_->cmdLoeschen, Qt::LeftButton);
        QCOMPARE(fokusName(), QStringLiteral("cmdLoeschen"));
        QCOMPARE(f_->protokoll, QStringList({"LostFocus 1", "Click cmdLoeschen"}));

        // The field stays due: moving on to a control that validates checks it and brings the focus back.
        f_->protokoll.clear();
        QTest::mouseClick(f_->tbKurz(3), Qt::LeftButton);
        // The click went to field 3, but the outstanding check of field 1 fails and the focus
        // returns there. The return is silent: neither field logs a GotFocus, and the button's
        // click is not repeated.
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_1"));
        QCOMPARE(f_->protokoll, QStringList({"Validate 1"}));
    }

    // Going back to the field that is still due is not a move away from it, so nothing has to be
    // checked. Unlike the forced return after a refusal, this one is an ordinary entry and logs
    // GotFocus.
    void comingBackToTheDueFieldValidatesNothing()
    {
        QTest::keyClicks(f_->tbKurz(1), QStringLiteral("x"));
        QTest::mouseClick(f_->cmdLoeschen, Qt::LeftButton);
        f_->protokoll.clear();
        f_->tbKurz(1)->setFocus();
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_1"));
        QCOMPARE(f_->protokoll, QStringList({"GotFocus 1"}));
        // From there on it is the current field again and validated when left.
        f_->protokoll.clear();
        QTest::keyClick(f_->tbKurz(1), Qt::Key_Tab);
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_1"));
        QCOMPARE(f_->protokoll, QStringList({"Validate 1"}));
    }

    // Same rule as for the delete button, but reached through a list: the click goes to its
    // viewport while the focus goes to the list itself.
    void pickListLeavesTheFieldDueUntilAValidatingMove()
    {
        QTest::keyClicks(f_->tbKurz(1), QStringLiteral("x"));
        QListWidget* liste = f_->libListe;
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, zeilenMitte(liste, 1));
        QCOMPARE(fokusName(), QStringLiteral("libListe"));
        QVERIFY(!f_->protokoll.contains(QStringLiteral("Validate 1")));
        f_->protokoll.clear();
        QTest::mouseClick(f_->tbKurz(2), Qt::LeftButton);
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_1"));
        QCOMPARE(f_->protokoll, QStringList({"Validate 1"}));
    }

    // Four cases from two questions: whether the text is accepted, and whether the field still has
    // the focus or was left unchecked for the pick list. Only the text decides whether the window
    // stays open.
    void closingLeavesTheFieldBeingEditedFirst_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ueberListe"); // left for the pick list, so still due
        QTest::addColumn<bool>("bleibtOffen");
        QTest::newRow("accepted entry") << "ab" << false << false;
        QTest::newRow("refused entry") << "x" << false << true;
        QTest::newRow("accepted entry still due") << "ab" << true << false;
        QTest::newRow("refused entry still due") << "x" << true << true;
    }

    // Closing counts as leaving the field, so it validates the field being edited or the one still
    // due. A refusal makes close() return false and brings the focus back with the text selected,
    // even when the focus was on the list.
    void closingLeavesTheFieldBeingEditedFirst()
    {
        QFETCH(QString, text);
        QFETCH(bool, ueberListe);
        QFETCH(bool, bleibtOffen);
        QLineEdit* tb = f_->tbKurz(1);
        QTest::keyClicks(tb, text);
        if (ueberListe)
            QTest::mouseClick(f_->libListe->viewport(), Qt::LeftButton, {}, zeilenMitte(f_->libListe, 1));
        f_->protokoll.clear();
        QCOMPARE(f_->close(), !bleibtOffen);
        // value(0) gives an empty string for an empty log, so a missing validation shows up as a
        // failed comparison and not as an access out of range.
        QCOMPARE(f_->protokoll.value(0), QStringLiteral("Validate 1"));
        QCOMPARE(f_->istGeladen(), bleibtOffen);
        // The rest concerns a window that was held open; an accepted entry has already unloaded
        // it.
        if (!bleibtOffen)
            return;
        QVERIFY(f_->isVisible());
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_1"));
        QCOMPARE(tb->selectedText(), text);
        // Corrected, the window closes.
        tb->setText(QStringLiteral("y"));
        QVERIFY(f_->close());
        QVERIFY(!f_->istGeladen());
    }

    // The hook stands in for the user of a modal window: it types a refused text and returns. The
    // window must not stay open waiting for a correction that nobody will make, or the test run
    // would hang.
    void modalWindowLeftWithARefusedEntryIsUnloadedUnderTest()
    {
        QPointer<Testfenster> g = new Testfenster;
        // The cast is valid because the only window shown modally while the hook is set is the
        // Testfenster made above. A QVERIFY that fails in here leaves the hook, not the test.
        ModalHakenSetzen([](Fenster& f) {
            auto& t = static_cast<Testfenster&>(f);
            QVERIFY(Testhilfen::aktivieren(&t));
            t.tbKurz(2)->setFocus();
            QTest::keyClicks(t.tbKurz(2), QStringLiteral("x"));
            t.protokoll.clear();
        });
        g->anzeigenModal();
        // An empty hook removes this one, so that later modal windows do not run it.
        ModalHakenSetzen({});
        // Closed as by its close box, refused, and then unloaded all the same.
        QVERIFY(g);
        // Unloaded does not mean destroyed: the object is still there to be asked, and goes when
        // the unloaded windows are released below.
        QVERIFY(!g->istGeladen());
        QCOMPARE(g->protokoll, QStringList{"Validate 2"});
        Testhilfen::entladeneFreigeben();
        QVERIFY(!g);
    }

    void windowReachingBeyondTheScreenMovesIntoIt()
    {
        const QRect platz = f_->screen()->availableGeometry();
        QPointer<Testfenster> g = new Testfenster;
        // Just about 100 pixels are left to the right and below for a window of 400 x 300, so it
        // hangs over two edges at once.
        g->move(platz.right() - 100, platz.bottom() - 100);
        g->show();
        // Waits, since the final position may arrive through the window system after show() has
        // returned. The frame is measured as well, because a title bar outside the screen could
        // not be grabbed.
        QTRY_VERIFY(platz.contains(g->frameGeometry()));
        QCOMPARE(g->size(), QSize(400, 300));
        delete g;
    }

    void aLeftFieldShowsTheBeginningOfItsText()
    {
        // Typed longer than the field is wide: the end is in sight while typing, the beginning
        // once the field is left.
        const QString lang = QStringLiteral("Anfang ") + QString(40, QLatin1Char('m')) + QStringLiteral(" Ende");
        QTest::keyClicks(f_->tbKurz(1), lang);
        QCOMPARE(f_->tbKurz(1)->cursorPosition(), lang.size());
        QTest::keyClick(f_->tbKurz(1), Qt::Key_Tab);
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_2"));
        QCOMPARE(f_->tbKurz(1)->text(), lang);
        // The cursor position decides which part of a long text a QLineEdit shows, so position 0
        // brings the beginning into sight.
        QCOMPARE(f_->tbKurz(1)->cursorPosition(), 0);
    }

    void enterMovesOnLikeTab()
    {
        QTest::keyClicks(f_->tbKurz(1), QStringLiteral("ab"));
        QTest::keyClick(f_->tbKurz(1), Qt::Key_Return);
        // Polled and not compared at once, because the move may follow after the key event has
        // been handled. Return is the main key and Enter the one on the number pad; both have to
        // work.
        QTRY_COMPARE(fokusName(), QStringLiteral("tbKurz_2"));
        QCOMPARE(f_->tbKurz(1)->text(), QStringLiteral("ab"));
        QTest::keyClick(f_->tbKurz(2), Qt::Key_Enter);
        QTRY_COMPARE(fokusName(), QStringLiteral("tbKurz_3"));
    }

    // A focused button takes Enter for itself in both kinds of window. For a field, the kind
    // decides: a dialog presses its default button, a grid goes to the next field.
    void enterPressesAButton_data()
    {
        QTest::addColumn<bool>("raster"); // a grid, where Enter in a field moves on
        QTest::addColumn<QString>("fokus");
        QTest::addColumn<QString>("erwartet"); // a click logged, or the field that has the focus then
        QTest::newRow("focused button of a grid") << true << "cmdOk"
                                                  << "Click cmdOk";
        QTest::newRow("focused button of a dialog") << false << "cmdOk"
                                                    << "Click cmdOk";
        QTest::newRow("field of a dialog: its default button") << false << "tbKurz_2"
                                                               << "Click cmdLoeschen";
        QTest::newRow("field of a grid: the next field") << true << "tbKurz_2"
                                                         << "tbKurz_3";
    }

    void enterPressesAButton()
    {
        QFETCH(bool, raster);
        QFETCH(QString, fokus);
        QFETCH(QString, erwartet);
        f_->EnterAlsTab = raster;
        f_->cmdLoeschen->setDefault(true);
        QWidget* w = f_->findChild<QWidget*>(fokus);
        // Set directly, because the column variable fokus hides the helper of the same name inside
        // this test.
        w->setFocus(Qt::OtherFocusReason);
        f_->protokoll.clear();
        QTest::keyClick(w, Qt::Key_Return);
        // A click is picked out of the log, since leaving the field may have logged other lines; a
        // move of the focus is awaited instead.
        if (erwartet.startsWith(QLatin1String("Click")))
            QCOMPARE(f_->protokoll.filter(QStringLiteral("Click")), QStringList{erwartet});
        else
            QTRY_COMPARE(fokusName(), erwartet);
    }

    void enterOnARefusedFieldKeepsTheFocus()
    {
        QTest::keyClicks(f_->tbKurz(1), QStringLiteral("x"));
        QTest::keyClick(f_->tbKurz(1), Qt::Key_Return);
        // The move after Enter may come later than the key event. Without this pause the checks
        // below could pass before a wrong move had its chance to happen.
        QTest::qWait(20);
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_1"));
        QCOMPARE(f_->tbKurz(1)->text(), QStringLiteral("x"));
    }

    // A handler can ask for a Tab while the focus change that called it is still going on. The
    // request must wait until that change is finished: the focus is on field 2 inside the handler
    // and right after the key event, and reaches field 3 when the event loop runs.
    void simulatedTabIsHandledAfterTheHandlerReturns()
    {
        QString fokusBeimVerlassen;
        // Captures a local variable by reference, so it must not run once this test has returned.
        f_->beimEintrittZwei = [&] {
            TabulatorSenden();
            fokusBeimVerlassen = fokusName();
        };
        QTest::keyClick(f_->tbKurz(1), Qt::Key_Tab);
        QCOMPARE(fokusBeimVerlassen, QStringLiteral("tbKurz_2"));
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_2"));
        QTRY_COMPARE(fokusName(), QStringLiteral("tbKurz_3"));
        // The log is cut at the first GotFocus 2, which leaves out how field 1 was left. What
        // remains shows that the simulated Tab goes through validation like a real one.
        QCOMPARE(f_->protokoll.mid(f_->protokoll.indexOf(QStringLiteral("GotFocus 2"))),
                 QStringList({"GotFocus 2", "Validate 2", "LostFocus 2", "GotFocus 3"}));
    }

    // Three calls on the label give one entry: "0" is what it held from the start, "12" is new,
    // and the second "12" changes nothing. The field likewise logs its repeated text once.
    void changeFiresOnlyOnARealChange()
    {
        QLineEdit* tb = f_->tbKurz(3);
        tb->setText(QStringLiteral("5a"));
        tb->setText(QStringLiteral("5a"));
        f_->lbSumme->setText(QStringLiteral("0"));
        f_->lbSumme->setText(QStringLiteral("12"));
        f_->lbSumme->setText(QStringLiteral("12"));
        QCOMPARE(f_->protokoll, QStringList({"Change 3", "Change lbSumme"}));
    }

    void keyPressHandlerCanSwallowACharacter()
    {
        QTest::keyClicks(f_->tbKurz(1), QStringLiteral("aqb"));
        QCOMPARE(f_->tbKurz(1)->text(), QStringLiteral("ab"));
    }

    // The column klick is true for the left button alone; modifiers do not take the click away.
    void mouseUpReportsButtonAndShiftState_data()
    {
        QTest::addColumn<Qt::MouseButton>("knopf");
        QTest::addColumn<Qt::KeyboardModifiers>("tasten");
        QTest::addColumn<bool>("klick");
        QTest::newRow("left alone") << Qt::LeftButton << Qt::KeyboardModifiers() << true;
        QTest::newRow("left with Ctrl") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
        QTest::newRow("left with Shift and Alt")
            << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::AltModifier) << true;
        QTest::newRow("right") << Qt::RightButton << Qt::KeyboardModifiers() << false;
        QTest::newRow("middle with Ctrl") << Qt::MiddleButton << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    }

    // A plain left click expects "MouseUp 1 1 0" and then "Click 1"; a right click expects just
    // "MouseUp 1 2 0". Comparing the whole log also fixes that MouseUp comes before Click.
    void mouseUpReportsButtonAndShiftState()
    {
        QFETCH(Qt::MouseButton, knopf);
        QFETCH(Qt::KeyboardModifiers, tasten);
        QFETCH(bool, klick);
        QTest::mouseClick(f_->tbKurz(1), knopf, tasten);
        QStringList erwartet{QStringLiteral("MouseUp 1 %1 %2").arg(int(knopf)).arg(int(tasten))};
        if (klick)
            erwartet << QStringLiteral("Click 1");
        QCOMPARE(f_->protokoll, erwartet);
    }

    // Clicked twice, so that an entry of the frame would show up after either click.
    void mouseUpOnALabelInAFrameIsTheLabelsAlone()
    {
        QTest::mouseClick(f_->lbInnen, Qt::LeftButton);
        QTest::mouseClick(f_->lbInnen, Qt::LeftButton);
        QCOMPARE(f_->protokoll, QStringList({"MouseUp lbInnen", "MouseUp lbInnen"}));
    }

    void doubleClickOnAListLine()
    {
        QListWidget* liste = f_->libListe;
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, zeilenMitte(liste, 1));
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, zeilenMitte(liste, 1));
        // Filtered, since it is the double click that counts here and not what the single clicks
        // cause. Rows count from 0, so the second line reports 1.
        QCOMPARE(f_->protokoll.filter(QStringLiteral("DblClick")), QStringList({"DblClick libListe 1"}));
    }

    // An index without an element is an error of number 340, while asking for the index of a
    // foreign widget simply gives -1. After unloading and releasing an element, neither the index
    // list nor a search by name finds it.
    void controlArrayElementsAreNamedByIndex()
    {
        QCOMPARE(f_->findChild<QLineEdit*>(QStringLiteral("tbKurz_2")), f_->tbKurz(2));
        QCOMPARE(f_->tbKurz.indizes(), QList<int>({1, 2, 3}));
        QCOMPARE(f_->tbKurz.index(f_->tbKurz(3)), 3);
        QCOMPARE(f_->tbKurz.index(f_->cmdOk), -1);
        QCOMPARE(f_->cmdOk->objectName(), QStringLiteral("cmdOk"));
        try {
            f_->tbKurz(7);
            QFAIL("element 7 does not exist");
        } catch (const Laufzeitfehler& f) {
            QCOMPARE(f.nummer(), 340);
        }
        f_->tbKurz.entladen(3);
        Testhilfen::entladeneFreigeben();
        QCOMPARE(f_->tbKurz.indizes(), QList<int>({1, 2}));
        QVERIFY(!f_->findChild<QLineEdit*>(QStringLiteral("tbKurz_3")));
    }

    void failingHandlerIsReportedUnderItsPlaceAndTheWindowGoesOn()
    {
        // Has to exist before the failing handler runs, because it collects the boxes shown from
        // then on.
        SkriptDialoge dialoge;
        f_->validateWirft = true;
        QTest::keyClick(f_->tbKurz(1), Qt::Key_Tab);
        QCOMPARE(dialoge.gezeigt.size(), 1);
        // The report names the window, then the control and its event, and puts the message on a
        // second line; the bar stands for the line break.
        QCOMPARE(dialoge.letzterText(),
                 QStringLiteral("Problem entdeckt in FrmTest:tbKurz_Validate|Datei nicht gefunden"));
        // The handler threw before it set cancel, so the entry is not refused and the move goes on
        // to field 2.
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_2"));
    }

    // A handler that opens a year file creates it on demand; the notice the creation kept comes up
    // as the handler ends, and before the report of its failure.
    void yearFileNoticesComeUpWhenTheHandlerEnds_data()
    {
        QTest::addColumn<bool>("wirft");
        QTest::newRow("handler ends") << false;
        QTest::newRow("handler fails") << true;
    }
    void yearFileNoticesComeUpWhenTheHandlerEnds()
    {
        QFETCH(bool, wirft);
        Jahresumgebung umgebung;
        SkriptDialoge dialoge;
        // Starts at -1, so that the comparison with 0 below fails both when the handler did not
        // run and when a box came up too early.
        qsizetype imHandler = -1;
        // Runs the function as if it were the named handler, with the same treatment of notices
        // and failures at its end.
        f_->abfangen(QStringLiteral("cmdOk_Click"), [&] {
            DateiSchliessen(KlassendateiOeffnen(0));
            imHandler = dialoge.gezeigt.size();
            if (wirft)
                throw Laufzeitfehler(Fehlernummer::DateiNichtGefunden, QStringLiteral("Datei nicht gefunden"));
        });
        QCOMPARE(imHandler, 0);
        QStringList texte;
        for (const Meldung& m : dialoge.gezeigt)
            texte << SkriptDialoge::zeilen(m.text).section(QLatin1Char('|'), 0, 0);
        QStringList erwartet{QStringLiteral("Für dieses Schuljahr ist noch keine Klassendatei angelegt!")};
        if (wirft)
            erwartet << QStringLiteral("Problem entdeckt in FrmTest:cmdOk_Click");
        QCOMPARE(texte, erwartet);
    }

    // Every return to the window runs Form_Activate; after a failure, the return that the
    // failure's own box gives runs nothing, so that one box does not bring the next.
    void activationRunsFormActivateButNotRightAfterItsFailure()
    {
        SkriptDialoge dialoge;
        Fenster anderes(QStringLiteral("FrmAnderes"));
        anderes.setGeometry(600, 100, 200, 100);
        // One round trip. The other window has to be active first, otherwise coming back would be
        // no change of the active window and Form_Activate would have no reason to run.
        const auto zurueck = [&] {
            anderes.anzeigen();
            return QTest::qWaitForWindowActive(&anderes) && Testhilfen::aktivieren(f_);
        };
        // Later counts are relative to this one, because init() has already activated the window.
        // The four round trips lead to +1, +2 with the first box, still +2 with no new box, and +3
        // with the second box.
        const int vorher = f_->aktiviert;
        QVERIFY(zurueck());
        QCOMPARE(f_->aktiviert, vorher + 1);
        f_->aktivierenWirft = true;
        QVERIFY(zurueck());
        QCOMPARE(dialoge.letzterText(),
                 QStringLiteral("Problem entdeckt in FrmTest:Form_Activate|Datei nicht gefunden"));
        QVERIFY(zurueck()); // as the box gives the activation back
        QCOMPARE(f_->aktiviert, vorher + 2);
        QCOMPARE(dialoge.gezeigt.size(), 1);
        QVERIFY(zurueck());
        QCOMPARE(f_->aktiviert, vorher + 3);
        QCOMPARE(dialoge.gezeigt.size(), 2);
    }

    // Field 1 holds a text that would be refused. If going to another window counted as leaving
    // the field, the log would show Validate 1; it has to stay empty, without focus entries
    // either.
    void changingTheActiveWindowIsNoMove()
    {
        QTest::keyClicks(f_->tbKurz(1), QStringLiteral("x"));
        f_->protokoll.clear();
        Fenster anderes(QStringLiteral("FrmAnderes"));
        auto* feld = new QLineEdit(&anderes);
        anderes.setGeometry(600, 100, 200, 100);
        anderes.anzeigen();
        QVERIFY(QTest::qWaitForWindowActive(&anderes));
        feld->setFocus();
        QVERIFY(Testhilfen::aktivieren(f_));
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_1"));
        QCOMPARE(f_->protokoll, QStringList());
    }
};

// Creates the QApplication before the test object and runs the slots. The moc file is included
// afterwards because a class with Q_OBJECT that is defined in a .cpp needs its generated code in
// the same unit.
QTEST_MAIN(TestFenster)
#include "tst_Fenster.moc"
