// Coupling: which ticked classes take the shown class's period, and why the others do not.

#include "tests/support/Stundenplanbau.h"
#include "timetable/Kopplung.h"

#include <QtTest>

using Testhilfen::schule;
using Testhilfen::Stundenplan;
using namespace Qt::StringLiterals;

// Checks which ticked classes receive the shown class's period and how the refused ones are
// reported. Each data row builds a school with Testhilfen::schule, and the paired test hands its
// classes to Kopplung::Pruefen with shown class 1, slot 13 and the ticked class numbers. The
// Ergebnis splits the targets into gekoppelt and ausgelassen, and Kopplung::Meldung turns the
// second list into the text for the user.
class TestKopplung : public QObject
{
    Q_OBJECT

private slots:
    // 7a's slot 13 holds M/Mü/R1 in group 1 and E/Ba/R3 in group 2; the targets are 7b and 8a.
    void targetsTakeTheCopyOnlyWhenEmptyAndFree_data()
    {
        QTest::addColumn<Stundenplan>("plan");
        QTest::addColumn<QString>("gekoppelt");
        QTest::addColumn<QString>("meldung");
        const Testhilfen::Stunde m{"7a", 13, "M", "Mü", "", 1, "R1"};
        const Testhilfen::Stunde e{"7a", 13, "E", "Ba", "", 2, "R3"};
        QTest::newRow("both empty and free") << schule({m, e}) << "2 4"
                                             << "";
        // One entry in any group blocks the whole class, so 7b drops out while 8a (class 4) is
        // still coupled.
        QTest::newRow("7b holds a group 2 entry")
            << schule({m, e, {"7b", 13, "Ku", "Ne", "", 2, "R5"}}) << "4"
            << "Diese Klassen wurden nicht gekoppelt:|7b: die Stunde ist dort schon belegt";
        // 7c is not ticked, yet its lesson counts: the clash is sought in the whole school and
        // refuses both targets.
        QTest::newRow("Mü teaches 7c then")
            << schule({m, e, {"7c", 13, "D", "Mü", "", 1, "R6"}}) << ""
            << "Diese Klassen wurden nicht gekoppelt:|7b: Lehrer Mü ist schon verplant in 7c|"
               "8a: Lehrer Mü ist schon verplant in 7c";
        // A lesson without a mark runs every week, so it collides with one marked "u".
        QTest::newRow("R3 is taken in 7c in odd weeks")
            << schule({m, e, {"7c", 13, "D", "Sch", "u", 1, "R3"}}) << ""
            << "Diese Klassen wurden nicht gekoppelt:|7b: Raum R3 ist schon belegt in 7c|"
               "8a: Raum R3 ist schon belegt in 7c";
        QTest::newRow("7c already holds the coupled lesson")
            << schule({m, e, {"7c", 13, "M", "Mü", "", 1, "R1"}}) << "2 4"
            << "";
        QTest::newRow("the teacher is free in 7c's even weeks")
            << schule({{"7a", 13, "M", "Mü", "u", 1, "R1"}, {"7c", 13, "D", "Mü", "g", 1, "R6"}}) << "2 4"
            << "";
    }
    void targetsTakeTheCopyOnlyWhenEmptyAndFree()
    {
        QFETCH(Stundenplan, plan);
        const Kopplung::Ergebnis e = Kopplung::Pruefen(plan.klassen, plan.anzahlKlassen(), 1, 13, {2, 4});
        QStringList gekoppelt;
        for (int c : e.gekoppelt)
            gekoppelt << QString::number(c);
        QTEST(gekoppelt.join(u' '), "gekoppelt");
        // Meldung separates its lines with carriage returns; they become "|" to match the rows.
        QTEST(Kopplung::Meldung(e, plan.klassen).replace(u'\r', u'|'), "meldung");
    }

    void theShownClassIsNamedAndNeverTakesTheCopy()
    {
        const Stundenplan plan = schule({{"7a", 13, "M", "Mü", "", 1, "R1"}});
        const Kopplung::Ergebnis e = Kopplung::Pruefen(plan.klassen, 4, 1, 13, {1, 3});
        QCOMPARE(e.gekoppelt, std::vector<int>{3});
        QCOMPARE(e.ausgelassen.size(), size_t(1));
        QCOMPARE(e.ausgelassen[0].klasse, 1);
        QCOMPARE(e.ausgelassen[0].grund, u"die Klasse selbst"_s);
    }
};

QTEST_APPLESS_MAIN(TestKopplung)
#include "tst_Kopplung.moc"
