// The Hauptschule teacher-demand sheet on a real X server with a window manager: a refused box
// keeps the focus behind the real message box, a click on the save button does not save past it,
// and the box is left once its text is a number.

#include "core/Fensterzustand.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "demand/frmLehrerBedarfHS.h"
#include "tests/support/Echtboxen.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>

// Puts letters into tbIstSoll_2 and tries to leave, either by Tab or by clicking the save button,
// then repeats the same way out with a 4. The file PfadPLHS shows whether a save went through,
// while AktBedarf and a label show what the sheet took over without one. init() picks the school
// type before the window opens, and each row starts with a new window.
class TestfrmLehrerBedarfHSX : public QObject, Echtfensterumgebung<frmLehrerBedarfHS>
{
    Q_OBJECT

    static QString fokusName() { return Testhilfen::fokusName(); }

private slots:
    void init()
    {
        umgebungAnlegen();
        GewaehlteSchulart = 2;
        fensterOeffnen(QStringLiteral("tbKlTeiler"));
    }
    void cleanup() { umgebungAbbauen(); }

    void refusedBoxKeepsTheFocusUntilItHoldsANumber_data()
    {
        QTest::addColumn<bool>("mitMaus");
        QTest::newRow("click on the save button") << true;
        QTest::newRow("Tab") << false;
    }
    void refusedBoxKeepsTheFocusUntilItHoldsANumber()
    {
        QFETCH(bool, mitMaus);
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadPLHS);
        // Both ways out share one call. The mouse goes to the save button itself, so leaving the
        // box and asking for the save fall into one click.
        const auto verlassen = [&] {
            if (mitMaus)
                QTest::mouseClick(f_->cmdAktion(6), Qt::LeftButton);
            else
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        };
        QLineEdit* kv = feld(QStringLiteral("tbIstSoll_2"));
        eintreten(QStringLiteral("tbIstSoll_2"));
        QTest::keyClicks(kv, QStringLiteral("abc"));
        Echtboxen::antworten(QStringLiteral("OK"));
        verlassen();
        // The list must hold this one text: had the click also saved, the message about saved
        // changes would stand beside it.
        QTRY_COMPARE(Echtboxen::gezeigt(),
                     QStringList{"Bitte geben Sie eine korrekte Zahl ein!\nErlaubt sind Zahlen wie 12, -3 oder 2,5."});
        QVERIFY(Echtboxen::fokusAbwarten(kv));
        QTest::qWait(200);
        QCOMPARE(fokusName(), QStringLiteral("tbIstSoll_2"));
        QCOMPARE(kv->text(), QStringLiteral("abc"));
        // Byte equality with the file read at the start proves that the refused click wrote
        // nothing.
        QCOMPARE(Testhilfen::dateiInhalt(PfadPLHS), vorher);

        kv->selectAll();
        QTest::keyClicks(kv, QStringLiteral("4"));
        // With a number in the box the click saves and confirms it with a box of its own, which
        // needs a second reply; Tab raises no box and needs none.
        if (mitMaus) {
            Echtboxen::antworten(QStringLiteral("OK"));
            verlassen();
            QTRY_COMPARE(Echtboxen::gezeigt().size(), 2);
            QCOMPARE(Echtboxen::gezeigt().last(), QStringLiteral("Änderungen wurden gespeichert!"));
            // Read back from the file, not from the window, so the 4 has been written to record 1.
            QCOMPARE(satzAusDatei<LehrerbedarfSatz>(PfadPLHS, 1).Werte(2, 2), 4.0f);
        } else {
            verlassen();
            // Tab leads from tbIstSoll_2 to tbIstSoll_1. Nothing is saved on this path, so the 4
            // is looked for in the record in memory and in its label.
            QVERIFY(Echtboxen::fokusAbwarten(feld(QStringLiteral("tbIstSoll_1"))));
            QCOMPARE(f_->AktBedarf.Werte(2, 2), 4.0f);
            QCOMPARE(f_->lbDirekt(6)->text(), QStringLiteral("4"));
        }
    }
};

QTEST_MAIN(TestfrmLehrerBedarfHSX)
#include "tst_frmLehrerBedarfHS.moc"
