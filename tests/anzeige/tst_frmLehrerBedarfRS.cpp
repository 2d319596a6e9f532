// The Realschule teacher-demand sheet on a real X server with a window manager: a refused box
// keeps the focus behind the real message box until its text is valid, and Enter then moves on
// in the sheet's order.

#include "core/Saetze.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "demand/Bedarfsregeln.h"
#include "demand/frmLehrerBedarfRS.h"
#include "tests/support/Echtboxen.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>

class TestfrmLehrerBedarfRSX : public QObject, Echtfensterumgebung<frmLehrerBedarfRS>
{
    Q_OBJECT

    static QString fokusName() { return Testhilfen::fokusName(); }

private slots:
    void init()
    {
        umgebungAnlegen();
        Profil.Schulart = QStringLiteral("1");
        Profil.MehrereSchularten = QStringLiteral("n");
        LehrerbedarfSatz s = LehrerbedarfNeu();
        Bedarfsregeln::WertSetzen(s, Bedarfsregeln::WertJungen, 1, 62);
        Testhilfen::dateiSchreiben(PfadPLRS, Satzcodec::inBytes(s));
        fensterOeffnen(QStringLiteral("tbKlTeiler"));
    }
    void cleanup() { umgebungAbbauen(); }

    void refusedDivisorKeepsTheFocusUntilValid_data()
    {
        QTest::addColumn<bool>("mitMaus");
        QTest::newRow("click into another box") << true;
        QTest::newRow("Tab") << false;
    }
    void refusedDivisorKeepsTheFocusUntilValid()
    {
        QFETCH(bool, mitMaus);
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadPLRS);
        QLineEdit* w = feld(QStringLiteral("tbKlTeiler"));
        w->selectAll();
        QTest::keyClicks(w, QStringLiteral("0"));
        Echtboxen::antworten(QStringLiteral("OK"));
        verlassen(QStringLiteral("tbMännlich_2"), mitMaus);
        QTRY_COMPARE(Echtboxen::gezeigt(),
                     QStringList{"Bitte geben Sie eine korrekte Zahl ein!\nDer Teiler muss größer als 0 sein."});
        QVERIFY(Echtboxen::fokusAbwarten(w));
        QTest::qWait(200);
        QCOMPARE(fokusName(), QStringLiteral("tbKlTeiler"));
        QCOMPARE(w->text(), QStringLiteral("0"));
        QCOMPARE(f_->Plan.Werte(1, 0), 33.0f);
        QCOMPARE(f_->lbKlZahl(1)->text(), QStringLiteral("2"));

        // A valid divisor is taken, and Enter moves on as Tab does.
        w->selectAll();
        QTest::keyClicks(w, QStringLiteral("31"));
        QTest::keyClick(w, Qt::Key_Return);
        QVERIFY(Echtboxen::fokusAbwarten(feld(QStringLiteral("tbNuTPlätze"))));
        QCOMPARE(w->text(), QStringLiteral("31"));
        QCOMPARE(f_->lbKlZahl(1)->text(), QStringLiteral("2")); // 62 by 31
        QCOMPARE(f_->lbKlStärke->text(), QStringLiteral("31"));
        QCOMPARE(Testhilfen::dateiInhalt(PfadPLRS), vorher); // nothing saved
    }
};

QTEST_MAIN(TestfrmLehrerBedarfRSX)
#include "tst_frmLehrerBedarfRS.moc"
