// The Grundschule teacher-demand sheet on a real X server with a window manager: Enter follows the
// sheet's focus order, and a refused box keeps the focus behind the real message box.

#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "demand/frmLehrerBedarfGS.h"
#include "tests/support/Echtboxen.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Testhilfen.h"

#include <QApplication>
#include <QtTest>

// Drives the sheet with real key strokes and clicks, once along its whole Enter order and once per
// data row against a box holding letters. init() sets the school type and profile number before
// the window opens on the divisor box, which is where the Enter walk starts. Both tests judge the
// result by the record AktBedarf behind the boxes as well as by the focus.
class TestFrmLehrerBedarfGSX : public QObject, Echtfensterumgebung<frmLehrerBedarfGS>
{
    Q_OBJECT

    static QString fokusName() { return Testhilfen::fokusName(); }

private slots:
    void init()
    {
        umgebungAnlegen();
        Profil.Schulart = QStringLiteral("4");
        ProfilZahl = 25;
        fensterOeffnen(QStringLiteral("tbKlTeiler"));
    }
    void cleanup() { umgebungAbbauen(); }

    void enterFollowsTheFocusOrder()
    {
        // The list holds the boxes reached after each Enter, so the starting box tbKlTeiler is not
        // in it. It comes to 3 + 4 * 4 + 13 + 6 + 1 = 39 names.
        QStringList erwartet{"tbNuTPlätze", "tbMUMPlätze", "tbInfoPlätze"};
        // The names are decoded from UTF-8 because "tbMännlich" holds an umlaut; all four columns
        // of one row come before the next row.
        for (const char* zeile : {"tbMännlich", "tbWeiblich", "tbevRel", "tbrkRel"})
            for (int c = 1; c <= 4; ++c)
                erwartet << QStringLiteral("%1_%2").arg(QString::fromUtf8(zeile)).arg(c);
        for (int i = 1; i <= 13; ++i)
            erwartet << QStringLiteral("tbErgänz_%1").arg(i);
        // These six boxes are not visited by number: from 5 the focus goes to 2, and only at the
        // end from 3 to 4.
        for (int i : {5, 2, 1, 6, 3, 4})
            erwartet << QStringLiteral("tbIstSoll_%1").arg(i);
        erwartet << QStringLiteral("tbLehrAnzahl_1");
        QStringList gesehen;
        for (int i = 0; i < erwartet.size(); ++i) {
            QWidget* w = QApplication::focusWidget();
            // Reached in the sixth pass (i = 5), after the divisor, the three places boxes and
            // tbMännlich_1. The Enter that follows must then store the 12 as well as move on.
            if (fokusName() == QStringLiteral("tbMännlich_2"))
                QTest::keyClicks(w, QStringLiteral("12"));
            QTest::keyClick(w, Qt::Key_Return);
            // w was fetched before the key, so waiting until the focus differs from it keeps a
            // slow move from recording the old box's name.
            QTRY_VERIFY(QApplication::focusWidget() != w);
            gesehen << fokusName();
        }
        QCOMPARE(gesehen, erwartet);
        // The 12 typed on the way has to arrive both in the record and in the label lbSZahl(2).
        QCOMPARE(f_->AktBedarf.Werte(2, 7), 12.0f);
        QCOMPARE(f_->lbSZahl(2)->text(), QStringLiteral("12"));
        QCOMPARE(Echtboxen::gezeigt(), QStringList());
    }

    void refusedBoxKeepsTheFocus_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<bool>("mitMaus");
        // The target of a Tab row has to be the next box in the order walked above, here
        // tbWeiblich_2 after tbWeiblich_1; only a click can skip ahead to tbErgänz_1.
        QTest::newRow("girls, Tab") << "tbWeiblich_1"
                                    << "tbWeiblich_2" << false;
        QTest::newRow("girls, click elsewhere") << "tbWeiblich_1"
                                                << "tbErgänz_1" << true;
        QTest::newRow("reductions, Tab") << "tbIstSoll_3"
                                         << "tbIstSoll_4" << false;
    }
    void refusedBoxKeepsTheFocus()
    {
        QFETCH(QString, box);
        QFETCH(QString, ziel);
        QFETCH(bool, mitMaus);
        // The whole record is kept as bytes, so a change to a field other than the one typed into
        // would show up too.
        const QByteArray vorher = Satzcodec::inBytes(f_->AktBedarf);
        eintreten(box);
        QLineEdit* w = feld(box);
        w->selectAll();
        QTest::keyClicks(w, QStringLiteral("abc"));
        Echtboxen::antworten(QStringLiteral("OK"));
        verlassen(ziel, mitMaus);
        QTRY_COMPARE(Echtboxen::gezeigt(),
                     QStringList{"Bitte geben Sie eine korrekte Zahl ein!\nErlaubt sind Zahlen wie 12, -3 oder 2,5."});
        QVERIFY(Echtboxen::fokusAbwarten(w));
        // Gives a late focus change time to happen before the focus is compared, so that a brief
        // return to the box is not enough.
        QTest::qWait(200);
        QCOMPARE(fokusName(), box);
        QCOMPARE(w->text(), QStringLiteral("abc"));
        QCOMPARE(Satzcodec::inBytes(f_->AktBedarf), vorher);

        w->selectAll();
        QTest::keyClicks(w, QStringLiteral("7"));
        verlassen(ziel, mitMaus);
        QVERIFY(Echtboxen::fokusAbwarten(feld(ziel)));
        QCOMPARE(w->text(), QStringLiteral("7"));
        // Any difference counts here; the test does not say which field takes the 7.
        QVERIFY(Satzcodec::inBytes(f_->AktBedarf) != vorher);
    }
};

QTEST_MAIN(TestFrmLehrerBedarfGSX)
#include "tst_frmLehrerBedarfGS.moc"
