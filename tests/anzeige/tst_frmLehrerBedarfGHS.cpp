// The combined-school teacher-demand sheet on a real X server with a window manager: a refused
// box keeps the focus behind the real message box, and is left once its text is a number.

#include "core/Fensterzustand.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "demand/Bedarfsregeln.h"
#include "demand/frmLehrerBedarfGHS.h"
#include "tests/support/Echtboxen.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>

// Types letters into one text box per data row, checks that neither the focus nor the plan moves,
// then enters a number and closes the sheet without saving. init() opens a fresh window for each
// row and cleanup() takes it down again, so rows share nothing but the saved globals. The reply to
// each message box is arranged through Echtboxen before the step that raises the box, and the
// texts shown are compared afterwards.
class TestfrmLehrerBedarfGHSX : public QObject, Echtfensterumgebung<frmLehrerBedarfGHS>
{
    Q_OBJECT

    static QString fokusName() { return Testhilfen::fokusName(); }
    int16_t schulartVorher_ = 0, profilZahlVorher_ = 0;

private slots:
    void init()
    {
        umgebungAnlegen();
        // Both globals outlive the window, so their values are kept here and put back in
        // cleanup(). The new values must be in place before fensterOeffnen(), because the sheet is
        // opened under them.
        schulartVorher_ = GewaehlteSchulart;
        profilZahlVorher_ = ProfilZahl;
        GewaehlteSchulart = 2;
        ProfilZahl = 25;
        fensterOeffnen(QStringLiteral("tbKlTeilerGS"));
    }
    void cleanup()
    {
        umgebungAbbauen();
        GewaehlteSchulart = schulartVorher_;
        ProfilZahl = profilZahlVorher_;
    }

    void refusedBoxKeepsTheFocusUntilItIsANumber_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<bool>("mitMaus");
        // The Tab row must name the box that follows in the sheet's order, while the click row may
        // name a box further away.
        QTest::newRow("letters in a pupil box, Tab") << "tbMännlich_3"
                                                     << "tbMännlich_4" << false;
        QTest::newRow("letters in Anr./Erm. usw., click") << "tbIstSoll_3"
                                                          << "tbErgänz_1" << true;
    }
    void refusedBoxKeepsTheFocusUntilItIsANumber()
    {
        QFETCH(QString, box);
        QFETCH(QString, ziel);
        QFETCH(bool, mitMaus);
        eintreten(box);
        QLineEdit* w = feld(box);
        QTest::keyClicks(w, QStringLiteral("zehn"));
        Echtboxen::antworten(QStringLiteral("OK"));
        verlassen(ziel, mitMaus);
        QTRY_COMPARE(Echtboxen::gezeigt(),
                     QStringList{"Bitte geben Sie eine korrekte Zahl ein!\nErlaubt sind Zahlen wie 12, -3 oder 2,5."});
        QVERIFY(Echtboxen::fokusAbwarten(w));
        // A focus that returns and then jumps away again would satisfy the wait above, so late
        // focus events get 200 ms before the name is compared.
        QTest::qWait(200);
        QCOMPARE(fokusName(), box);
        QCOMPARE(w->text(), QStringLiteral("zehn"));
        // Plan equal to PlanGeladen means the refused text left no trace in the data; after "12"
        // the two must differ.
        QCOMPARE(f_->Plan, f_->PlanGeladen);

        w->selectAll();
        QTest::keyClicks(w, QStringLiteral("12"));
        verlassen(ziel, mitMaus);
        QVERIFY(Echtboxen::fokusAbwarten(feld(ziel)));
        QVERIFY(f_->Plan != f_->PlanGeladen);
        // Still one box in total: leaving with "12" raised no second one.
        QCOMPARE(Echtboxen::gezeigt().size(), 1);
        // Closing now asks, and "Nein" leaves the file as it was.
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadPLGH);
        Echtboxen::antworten(QStringLiteral("Nein"));
        f_->cmdAktion(1)->click();
        // f_ turns null once the window is gone, which may happen after click() has returned,
        // hence the retrying check. Nothing below may use f_.
        QTRY_VERIFY(!f_);
        QCOMPARE(Echtboxen::gezeigt().last(), QStringLiteral("Wollen Sie die Eingaben speichern?"));
        QCOMPARE(Testhilfen::dateiInhalt(PfadPLGH), vorher);
    }
};

QTEST_MAIN(TestfrmLehrerBedarfGHSX)
#include "tst_frmLehrerBedarfGHS.moc"
