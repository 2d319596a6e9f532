// The Realschule teacher-demand sheet on a real X server with a window manager: a refused box
// keeps the focus behind the real message box until its text is valid, and Enter then moves on
// in the sheet's order; its printed image is the same whenever the print comes.

#include "core/Saetze.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "demand/Bedarfsregeln.h"
#include "demand/frmLehrerBedarfRS.h"
#include "platform/Zeichenziel.h"
#include "printing/ModDruck.h"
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

    // The divisor box holds the focus and its selection since the window opened; just after the
    // printer dialog the sheet is not active again yet. The image printed then is the one printed
    // with the sheet active, and neither shows the selection.
    void printedImageIsTheSameWhileAnotherWindowIsActive()
    {
        QLineEdit* w = feld(QStringLiteral("tbKlTeiler"));
        w->selectAll();
        const auto bild = [this] {
            Aufzeichnungsziel ziel(96, true);
            FensterbildZeichnen(*f_->picLehrerBedarf, ziel);
            return ziel.seiten.value(0).value(0).bild;
        };
        const QImage aktiv = bild();
        QWidget dialog;
        dialog.resize(300, 200);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QVERIFY(w->hasSelectedText());
        const QImage danach = bild();
        dialog.close();
        QVERIFY(!aktiv.isNull());
        QVERIFY(aktiv == danach);
        const qreal dpr = danach.devicePixelRatio();
        const QRect ort(w->mapTo(f_->picLehrerBedarf, QPoint(0, 0)), w->size());
        int markiert = 0;
        for (const QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive})
            for (int y = int(ort.top() * dpr); y < int((ort.bottom() + 1) * dpr); ++y)
                for (int x = int(ort.left() * dpr); x < int((ort.right() + 1) * dpr); ++x)
                    markiert += danach.pixelColor(x, y) == w->palette().color(gruppe, QPalette::Highlight);
        QCOMPARE(markiert, 0);
        QCOMPARE(f_->focusWidget(), w); // the box keeps the focus of its window
    }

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
