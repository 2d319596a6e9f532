// Whether a teacher or a room is free in a period, on the class records of the year.

#include "tests/support/Stundenplanbau.h"
#include "timetable/Freiepruefung.h"

#include <QtTest>

using Testhilfen::Stundenplan;
using namespace Qt::StringLiterals;

// Checks the lookup that decides whether a teacher or a room is still free in one slot, working
// directly on class records in memory. Each table row builds a small plan and passes it to Pruefen
// with a search key and a flag that chooses between the teacher and the room fields. The answer
// has two parts: frei, and ug, which lists the marks already taken when the key is free only in
// part. Two further cases cover the class count that bounds the search and the list line made from
// such an answer.
class TestFreiepruefung : public QObject
{
    Q_OBJECT

private slots:
    // Slot 13 of 7a, 7b and 7c (records 1 to 3) and the working-group records.
    void freeInSlot_data()
    {
        QTest::addColumn<Stundenplan>("plan");
        QTest::addColumn<QString>("kuerzel");
        QTest::addColumn<bool>("lehrer");
        QTest::addColumn<bool>("frei");
        QTest::addColumn<QString>("ug");

        QTest::newRow("no entry in the slot")
            << Stundenplan{{"7a", 14, "D", "Mü", "", 1, "R1"}} << "Mü" << true << true << "";
        QTest::newRow("one entry without a mark")
            << Stundenplan{{"7a", 13, "D", "Mü", "", 1, "R1"}} << "Mü" << true << false << "";
        QTest::newRow("odd weeks") << Stundenplan{{"7a", 13, "D", "Mü", "u", 1, "R1"}} << "Mü" << true << true << "u";
        QTest::newRow("odd and even weeks")
            << Stundenplan{{"7a", 13, "D", "Mü", "u", 1}, {"7b", 13, "E", "Mü", "g", 1}} << "Mü" << true << false << "";
        QTest::newRow("odd weeks, then the first half-year: even weeks of the second are left")
            << Stundenplan{{"7a", 13, "D", "Mü", "u", 1}, {"7b", 13, "E", "Mü", "1", 2}} << "Mü" << true << true
            << "u,1";
        // "u" takes the odd weeks, "1" the even weeks of the first half-year and "2" those of the
        // second, so nothing is left.
        QTest::newRow("odd weeks and both half-years")
            << Stundenplan{{"7a", 13, "D", "Mü", "u", 1}, {"7b", 13, "E", "Mü", "1", 2}, {"7c", 13, "E", "Mü", "2", 1}}
            << "Mü" << true << false << "";
        QTest::newRow("even weeks in two coupled classes")
            << Stundenplan{{"7a", 13, "M", "Mü", "g", 1, "R1"}, {"7b", 13, "M", "Mü", "g", 1, "R1"}} << "Mü" << true
            << true << "g";
        QTest::newRow("working-group record counts like a class")
            << Stundenplan{{"7a", 14, "D", "Mü"}, {"AgK2", 13, "AG1", "Mü", "", 3}} << "Mü" << true << false << "";
        QTest::newRow("letter case counts") << Stundenplan{{"7a", 13, "D", "mü", "", 1}} << "Mü" << true << true << "";
        QTest::newRow("room taken in the first half-year")
            << Stundenplan{{"7a", 13, "D", "Mü", "1", 1, "R1"}} << "R1" << false << true << "1";
        QTest::newRow("a teacher field never takes a room")
            << Stundenplan{{"7a", 13, "D", "R1", "", 1, "R2"}} << "R1" << false << true << "";
    }
    void freeInSlot()
    {
        QFETCH(Stundenplan, plan);
        QFETCH(QString, kuerzel);
        QFETCH(bool, lehrer);
        // Classes named in the table only; 7b and 7c exist wherever they are named.
        const auto b = Freiepruefung::Pruefen(plan.klassen, plan.anzahlKlassen(), 13, kuerzel, lehrer);
        QTEST(b.frei, "frei");
        // The marks count only for a free key; the rows with frei false carry an empty "ug" that
        // is not compared.
        if (b.frei)
            QTEST(b.ug, "ug");
    }

    void classesBeyondTheCountAreNotSeen()
    {
        Stundenplan plan{{"7a", 13, "D", "Ba"}, {"7b", 13, "E", "Mü"}};
        // Mü stands only in 7b, the second record: with a count of 1 the search ends at 7a and
        // finds him free, with 2 it reaches 7b.
        QVERIFY(Freiepruefung::Pruefen(plan.klassen, 1, 13, u"Mü"_s, true).frei);
        QVERIFY(!Freiepruefung::Pruefen(plan.klassen, 2, 13, u"Mü"_s, true).frei);
    }

    void listLineCarriesTheMarksAsARemark()
    {
        // The abbreviation keeps its padding to four characters, so "Mü  " and " nicht (u,1)" meet
        // with three blanks between them; the tab then separates the name.
        QCOMPARE(Freiepruefung::Zeile(u"Mü  "_s, {true, u"u,1"_s}, u"Name Mü             "_s),
                 u"Mü   nicht (u,1)\tName Mü             "_s);
        QCOMPARE(Freiepruefung::Zeile(u"R1"_s, {true, {}}, u"Raum 1"_s), u"R1  \tRaum 1"_s);
    }
};

QTEST_APPLESS_MAIN(TestFreiepruefung)
#include "tst_Freiepruefung.moc"
