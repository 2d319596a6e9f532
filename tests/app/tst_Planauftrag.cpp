// A plan job beside the windows that show a record of their own: the class timetable editor,
// left open on one class while another class's plan prints, still saves its own class.

#include "core/Schuljahr.h"
#include "platform/Zeichenziel.h"
#include "printing/Planauftrag.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Stundenplanbau.h"
#include "tests/support/Testhilfen.h"
#include "timetable/FrmQtlPlan.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestPlanauftrag : public QObject, Fensterumgebung<FrmQtlPlan>
{
    Q_OBJECT

private slots:
    void init() { aufbauen(); }
    void cleanup() { umgebungAbbauen(false); }

    void anEditorOpenOnAnotherClassSavesItsOwn()
    {
        Testhilfen::Stundenplan plan = Testhilfen::schule({{"7c", 5, "M", "Mü"}, {"8a", 7, "D", "Ka"}});
        plan.klasse(u"9a"_s);
        plan.stunde({"9a", 9, "E", "Sch"});
        Testhilfen::klassenSchreiben(plan);
        Testhilfen::lehrerSchreiben({u"Mü"_s, u"Ka"_s, u"Sch"_s});
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadDAT);
        fensterOeffnenMitFokus(u"tbKlasse"_s);
        QLineEdit* k = f_->tbKlasse;
        k->setFocus();
        k->selectAll();
        QTest::keyClicks(k, u"7c"_s);
        QTest::keyClick(k, Qt::Key_Tab);
        QCOMPARE(f_->zustand().AktKlassenNr, 3);

        Aufzeichnungsziel drucker(600, true);
        PlaeneDrucken({11, {u"9a"_s}, false}, drucker);
        QCOMPARE(drucker.protokoll.count(u"EndDoc"_s), 1);

        dialoge_->antworten << Antwort::Ja;
        QTest::mouseClick(f_->cmdBeenden, Qt::LeftButton);
        Testhilfen::entladeneFreigeben();
        QVERIFY(!f_);
        QCOMPARE(Testhilfen::dateiInhalt(PfadDAT), vorher);
    }
};

QTEST_MAIN(TestPlanauftrag)
#include "tst_Planauftrag.moc"
