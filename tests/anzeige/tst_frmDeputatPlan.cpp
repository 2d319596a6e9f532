// The teaching-load form on a real X server with a window manager: where a click into the
// planned rows lands, and a subject the subject file lacks refused with the real pick list.

#include "core/Schuljahr.h"
#include "planning/frmDeputatPlan.h"
#include "tests/support/Echtboxen.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestFrmDeputatPlanX : public QObject, Echtfensterumgebung<frmDeputatPlan>
{
    Q_OBJECT

private slots:
    void init()
    {
        umgebungAnlegen();
        Testhilfen::dateiSchreiben(PfadLEH, saetzeBytes(QList<LehrerSatz>{Testhilfen::lehrer(u"Mü"_s)}));
        Testhilfen::dateiSchreiben(PfadDAT, saetzeBytes(QList<KlasseSatz>{Testhilfen::klasse(u"7a"_s)}));
        Testhilfen::dateiSchreiben(PfadFRS, saetzeBytes(QList<FachSatz>{Testhilfen::fach(u"M"_s, u"Mathematik"_s),
                                                                        Testhilfen::fach(u"D"_s, u"Deutsch"_s)}));
        Echtboxen::gezeigt().clear();
        f_ = new frmDeputatPlan;
        f_->anzeigen();
        QVERIFY(QTest::qWaitForWindowActive(f_));
    }
    void cleanup() { umgebungAbbauen(); }

    void clickIntoALaterRowLandsInTheFirstEmptyOne()
    {
        QTest::mouseClick(feld(u"tbFach_5"_s), Qt::LeftButton);
        QVERIFY(Echtboxen::fokusAbwarten(feld(u"tbFach_1"_s)));
        QTest::keyClicks(feld(u"tbFach_1"_s), u"M"_s);
        QTest::mouseClick(feld(u"tbKlasse3_1"_s), Qt::LeftButton);
        QVERIFY(Echtboxen::fokusAbwarten(feld(u"tbKlasse1_1"_s)));
        QCOMPARE(f_->tbFach(1)->text(), u"M"_s);
    }

    void unknownSubjectKeepsTheFocusWithThePickList()
    {
        QTest::mouseClick(feld(u"tbFach_1"_s), Qt::LeftButton);
        QVERIFY(Echtboxen::fokusAbwarten(feld(u"tbFach_1"_s)));
        QTest::keyClicks(feld(u"tbFach_1"_s), u"XY"_s);
        Echtboxen::antworten(u"Fertig"_s);
        QTest::keyClick(feld(u"tbFach_1"_s), Qt::Key_Tab);
        QTRY_COMPARE(Echtboxen::offen(), 0);
        QVERIFY(Echtboxen::fokusAbwarten(feld(u"tbFach_1"_s)));
        QCOMPARE(feld(u"tbFach_1"_s)->selectedText(), u"XY"_s);
        // The placeholder is refused the same way.
        QTest::keyClicks(feld(u"tbFach_1"_s), u"---"_s);
        Echtboxen::antworten(u"Fertig"_s);
        QTest::keyClick(feld(u"tbFach_1"_s), Qt::Key_Tab);
        QTRY_COMPARE(Echtboxen::offen(), 0);
        QVERIFY(Echtboxen::fokusAbwarten(feld(u"tbFach_1"_s)));
        QCOMPARE(Echtboxen::gezeigt().size(), 2);
    }
};

QTEST_MAIN(TestFrmDeputatPlanX)
#include "tst_frmDeputatPlan.moc"
