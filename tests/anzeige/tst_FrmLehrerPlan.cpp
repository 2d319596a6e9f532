// The teacher's week plan on a real X server with a window manager, its messages shown in the
// real Qt boxes and answered by the test: where the focus is after a box and after a button.

#include "core/Schuljahr.h"
#include "masterdata/FrmLehr.h"
#include "tests/support/Anderesfenster.h"
#include "tests/support/Echtboxen.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Stundenplanbau.h"
#include "tests/support/Testhilfen.h"
#include "timetable/FrmLehrerPlan.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestFrmLehrerPlanX : public QObject, Echtfensterumgebung<FrmLehrerPlan>
{
    Q_OBJECT

    // Teachers Mü and Ba; 7b has room R2 in slot 1; the subject AG1.
    void dateienSchreiben()
    {
        Testhilfen::klassenSchreiben({{"7b", 1, "M", "Ba", "", 0, "R2"}});
        Testhilfen::dateiSchreiben(
            PfadLEH, saetzeBytes(QList<LehrerSatz>{Testhilfen::lehrer(u"Mü"_s), Testhilfen::lehrer(u"Ba"_s)}));
        Testhilfen::dateiSchreiben(PfadRAU, saetzeBytes(QList<RaumSatz>{Testhilfen::raum(u"R2"_s)}));
        Testhilfen::dateiSchreiben(PfadFRS, saetzeBytes(QList<FachSatz>{Testhilfen::fach(u"AG1 "_s, u"Chor"_s)}));
    }

private slots:
    void init()
    {
        umgebungAnlegen();
        dateienSchreiben();
        fensterOeffnen(u"tbLehrer"_s);
    }
    void cleanup() { umgebungAbbauen(); }

    void roomOfAClassKeepsTheFocusInTheRoomAfterTheBox()
    {
        eintreten(u"tbFach1_1"_s);
        QTest::keyClicks(feld(u"tbFach1_1"_s), u"AG1"_s);
        QTest::keyClick(feld(u"tbFach1_1"_s), Qt::Key_Tab);
        QVERIFY(Echtboxen::fokusAbwarten(feld(u"tbRaum1_1"_s)));
        QTest::keyClicks(feld(u"tbRaum1_1"_s), u"R2"_s);
        Echtboxen::antworten(u"OK"_s);
        QTest::keyClick(feld(u"tbRaum1_1"_s), Qt::Key_Tab);
        QTRY_COMPARE(Echtboxen::gezeigt().size(), 1);
        QVERIFY(Echtboxen::gezeigt()[0].startsWith(u"R2   schon belegt:"_s));
        QVERIFY(Echtboxen::fokusAbwarten(feld(u"tbRaum1_1"_s)));
        QCOMPARE(feld(u"tbRaum1_1"_s)->selectedText(), u"R2"_s);
    }

    void buttonsGiveTheFocusBackToTheSubject()
    {
        eintreten(u"tbFach1_2"_s);
        QTest::keyClicks(feld(u"tbFach1_2"_s), u"AG1"_s);
        QTest::mouseClick(f_->cmdUG(0), Qt::LeftButton);
        QVERIFY(Echtboxen::fokusAbwarten(feld(u"tbFach1_2"_s)));
        QCOMPARE(f_->lbUG1(2)->text(), u"u"_s);
        Echtboxen::antworten(u"OK"_s);
        QTest::mouseClick(f_->cmdAktion(1), Qt::LeftButton);
        QTRY_COMPARE(Echtboxen::gezeigt(), QStringList{u"Nur in leere Felder können AGs eingegeben werden!"_s});
        QVERIFY(Echtboxen::fokusAbwarten(feld(u"tbFach1_2"_s)));
    }

    void scrollArrowAsksOncePerChangeOfTeacher_data()
    {
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("lehrer");
        QTest::newRow("Abbrechen keeps the teacher") << u"Abbrechen"_s << 1 << u"Mü  "_s;
        QTest::newRow("Nein goes one teacher on") << u"Nein"_s << 2 << u"Ba  "_s;
    }
    void scrollArrowAsksOncePerChangeOfTeacher()
    {
        QFETCH(QString, antwort);
        eintreten(u"tbFach1_2"_s);
        QTest::keyClicks(feld(u"tbFach1_2"_s), u"AG1"_s);
        eintreten(u"tbLehrer"_s);
        Echtboxen::antworten(antwort);
        // Held well beyond the arrow's repeat delay.
        Echtboxen::pfeilHalten(f_->scrLehrer, 1500);
        QCOMPARE(Echtboxen::gezeigt(), QStringList{u"Sollen die Eingaben gespeichert werden?"_s});
        QTEST(f_->scrLehrer->value(), "position");
        QTEST(f_->tbLehrer->text(), "lehrer");
    }

    // The teacher grid beside the week plan renames Mü to MUE, its real question answered "Ja",
    // while "AG1" stands typed in Monday 3 and "AG1" in Monday 2 is already left. Back in the week
    // plan by a real activation, the week is built afresh for MUE with both entries on top and the
    // focus and the typing where they were; "Speichern" stores both under MUE.
    void teacherRenamedBesideTheWeekPlanKeepsTheEntriesAndTheFocus()
    {
        eintreten(u"tbFach1_2"_s);
        QTest::keyClicks(feld(u"tbFach1_2"_s), u"AG1"_s);
        eintreten(u"tbFach1_3"_s);
        QTest::keyClicks(feld(u"tbFach1_3"_s), u"AG1"_s);

        Testhilfen::anderswoUmbenennenEcht<FrmLehr>(QStringLiteral("tbKurz_1"), QStringLiteral("MUE"));

        f_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f_));
        QVERIFY(Echtboxen::fokusAbwarten(feld(u"tbFach1_3"_s)));
        QCOMPARE(f_->tbLehrer->text(), u"MUE "_s);
        QCOMPARE(feld(u"tbFach1_2"_s)->text(), u"AG1"_s);
        QCOMPARE(feld(u"tbFach1_3"_s)->text(), u"AG1"_s);

        QTest::mouseClick(f_->cmdAktion(2), Qt::LeftButton);
        const auto ag = satzAusDatei<KlasseSatz>(PfadDAT, 47);
        QCOMPARE(ag.Stunde[2].Lehrer[1], u"MUE "_s);
        QCOMPARE(ag.Stunde[3].Lehrer[1], u"MUE "_s);
        QCOMPARE(ag.Stunde[3].Fach[1], u"AG1 "_s);
    }
};

QTEST_MAIN(TestFrmLehrerPlanX)
#include "tst_FrmLehrerPlan.moc"
