// The timetable editor's group field and lists on a real X server with a window manager: the
// windows are answered as a user would, and the focus must come back into the grid.

#include "core/Saetze.h"
#include "core/Schuljahr.h"
#include "masterdata/FrmLehr.h"
#include "tests/support/Anderesfenster.h"
#include "tests/support/Echtboxen.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Stundenplanbau.h"
#include "tests/support/Testhilfen.h"
#include "timetable/FrmQtlPlan.h"

#include <QtTest>

class TestFrmQtlPlanX : public QObject, Echtfensterumgebung<FrmQtlPlan>
{
    Q_OBJECT

private slots:
    void init()
    {
        umgebungAnlegen();
        // 7a has M/Mü/R1 in Tuesday's second period.
        Testhilfen::klassenSchreiben(Testhilfen::schule({{"7a", 13, "M", "Mü", "", 1, "R1"}}));
        QList<FachSatz> faecher{Testhilfen::fach(QStringLiteral("M"))};
        while (faecher.size() < 50)
            faecher << Testhilfen::fach(QString());
        Testhilfen::dateiSchreiben(PfadFRS, saetzeBytes(faecher));
        Testhilfen::dateiSchreiben(PfadLEH, saetzeBytes(QList<LehrerSatz>{Testhilfen::lehrer(QStringLiteral("Mü")),
                                                                          Testhilfen::lehrer(QStringLiteral("Ba"))}));
        Testhilfen::dateiSchreiben(PfadRAU, saetzeBytes(QList<RaumSatz>{Testhilfen::raum(QStringLiteral("R1"))}));
        fensterOeffnen(QStringLiteral("tbKlasse"));
    }
    void cleanup() { umgebungAbbauen(); }

    void groupFieldGivesTheFocusToTheNextPeriod_data()
    {
        QTest::addColumn<bool>("weg"); // "&weg", else Esc
        QTest::newRow("weg") << true;
        QTest::newRow("Esc") << false;
    }
    void groupFieldGivesTheFocusToTheNextPeriod()
    {
        QFETCH(bool, weg);
        eintreten(QStringLiteral("tbFach3_13"));
        if (weg)
            Echtboxen::antworten(QStringLiteral("weg"));
        else
            Echtboxen::tasteDruecken(Qt::Key_Escape);
        QTest::keyClick(feld(QStringLiteral("tbFach3_13")), Qt::Key_Down);
        QVERIFY(Echtboxen::fokusAbwarten(feld(QStringLiteral("tbFach1_14"))));
        QCOMPARE(feld(QStringLiteral("tbLehrer1_13"))->text(), QStringLiteral("Mü  "));
    }

    void freeTeacherListGivesTheFocusBackToTheField()
    {
        eintreten(QStringLiteral("tbLehrer2_13"));
        Echtboxen::antworten(QStringLiteral("Fertig"));
        QTest::mouseClick(feld(QStringLiteral("tbLehrer2_13")), Qt::LeftButton, Qt::ControlModifier);
        QVERIFY(Echtboxen::fokusAbwarten(feld(QStringLiteral("tbLehrer2_13"))));
        QCOMPARE(Echtboxen::offen(), 0);
    }

    void scrollArrowAsksOncePerChangeOfClass_data()
    {
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<QString>("gespeichert"); // 7a's subject in that period, as the file holds it
        QTest::newRow("Abbrechen keeps the class")
            << QStringLiteral("Abbrechen") << 1 << QStringLiteral("7a  ") << QStringLiteral("    ");
        QTest::newRow("Nein goes one class on")
            << QStringLiteral("Nein") << 2 << QStringLiteral("7b  ") << QStringLiteral("    ");
        QTest::newRow("Ja stores the entry being typed")
            << QStringLiteral("Ja") << 2 << QStringLiteral("7b  ") << QStringLiteral("M   ");
    }
    void scrollArrowAsksOncePerChangeOfClass()
    {
        QFETCH(QString, antwort);
        eintreten(QStringLiteral("tbFach1_14"));
        QTest::keyClicks(feld(QStringLiteral("tbFach1_14")), QStringLiteral("M"));
        Echtboxen::antworten(antwort);
        // Held well beyond the arrow's repeat delay.
        Echtboxen::pfeilHalten(f_->scrKlassen, 1500);
        QCOMPARE(Echtboxen::gezeigt(), QStringList{QStringLiteral("Sollen die Änderungen gespeichert werden?")});
        QTEST(f_->scrKlassen->value(), "position");
        QTEST(f_->tbKlasse->text(), "klasse");
        const KlasseSatz siebenA =
            Satzcodec::ausBytes<KlasseSatz>(Testhilfen::dateiInhalt(PfadDAT).left(KlasseSatz::Laenge));
        QTEST(siebenA.Stunde[14].Fach[1], "gespeichert");
    }

    // The main menu changes the year while the editor holds an entry being typed: the editor is
    // closed from the other, active window, and "Ja" stores the entry too.
    void closedFromAnotherWindowStoresTheEntryBeingTyped()
    {
        eintreten(QStringLiteral("tbFach1_14"));
        QTest::keyClicks(feld(QStringLiteral("tbFach1_14")), QStringLiteral("M"));
        QWidget menue;
        menue.resize(200, 100);
        menue.show();
        menue.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&menue));
        Echtboxen::antworten(QStringLiteral("Ja"));
        QVERIFY(f_->close());
        const KlasseSatz siebenA =
            Satzcodec::ausBytes<KlasseSatz>(Testhilfen::dateiInhalt(PfadDAT).left(KlasseSatz::Laenge));
        QCOMPARE(siebenA.Stunde[14].Fach[1], QStringLiteral("M   "));
    }

    // The teacher grid beside the editor renames Mü to MUE, its real question answered "Ja",
    // while "M" stands typed in 7a's Tuesday 3. Back in the editor by a real activation, Tuesday 2
    // shows MUE, the typed "M" and the focus are where they were, and closing with "Ja" stores
    // both lessons under MUE: the old name is never written back.
    void teacherRenamedBesideTheEditorIsShownAndNotWrittenBack()
    {
        eintreten(QStringLiteral("tbFach1_14"));
        QTest::keyClicks(feld(QStringLiteral("tbFach1_14")), QStringLiteral("M"));

        Testhilfen::anderswoUmbenennenEcht<FrmLehr>(QStringLiteral("tbKurz_1"), QStringLiteral("MUE"));

        f_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f_));
        QVERIFY(Echtboxen::fokusAbwarten(feld(QStringLiteral("tbFach1_14"))));
        QCOMPARE(feld(QStringLiteral("tbLehrer1_13"))->text(), QStringLiteral("MUE "));
        QCOMPARE(feld(QStringLiteral("tbFach1_14"))->text(), QStringLiteral("M"));

        Echtboxen::antworten(QStringLiteral("Ja"));
        QVERIFY(f_->close());
        const KlasseSatz siebenA =
            Satzcodec::ausBytes<KlasseSatz>(Testhilfen::dateiInhalt(PfadDAT).left(KlasseSatz::Laenge));
        QCOMPARE(siebenA.Stunde[13].Lehrer[1], QStringLiteral("MUE "));
        QCOMPARE(siebenA.Stunde[14].Fach[1], QStringLiteral("M   "));
        QVERIFY(siebenA.Stunde[14].Lehrer[1] != QStringLiteral("Mü  "));
    }
};

QTEST_MAIN(TestFrmQtlPlanX)
#include "tst_FrmQtlPlan.moc"
