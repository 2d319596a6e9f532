// The recomputation of the Grundschule teacher-demand sheet: the texts and colours it derives
// from the working record and the contingent hour table.

#include "core/Zahlen.h"
#include "demand/Bedarfsregeln.h"
#include "demand/LehrerBedarfGSRegeln.h"
#include "tests/demand/Bedarfstest.h"
#include "tests/support/Satzbau.h"

#include <QtTest>
#include <limits>

using namespace LehrerBedarfGSRegeln;
using namespace Bedarfsregeln;
using Bedarfstest::bedarf;
using Bedarfstest::liste;
using Bedarfstest::spalten;

// Each slot builds one record and one hour table, has Berechnen recompute the whole sheet in a
// single call and compares the texts and colours it returns. QtTest pairs a slot with its _data
// slot by name alone and runs it once for each row, so the two must be renamed together. Input
// columns, subject columns and levels count from 1 here, and expected texts carry a decimal comma.
class TestLehrerBedarfGSRegeln : public QObject
{
    Q_OBJECT
private slots:
    void classSummary_data();
    void classSummary();
    void derivedRowsAndTheirColours();
    void subjectColumnCell_data();
    void subjectColumnCell();
    void columnsOfHigherLevelsStayUnwritten();
    void failingDivisionIsReportedPerCell();
    void assignmentsPerTeacher_data();
    void assignmentsPerTeacher();
    void requiredAndAvailableHours();
    void subjectsInUseLimitTheTotals_data();
    void subjectsInUseLimitTheTotals();
    void storedValueThatIsNoNumberShowsZero();
    void anyStoredValueLeavesNoFailureUncaught_data();
    void anyStoredValueLeavesNoFailureUncaught();
};

// A class count is the pupils of a column divided by the rounded divisor, rounded up. Columns 1 to
// 6 add up to the regular classes, 7 to 9 to the special ones. The class size is regular pupils by
// regular classes, and the mean is the average of that size and the divisor with its decimals cut
// off: 197 / 8 = 24,625, then (24,625 + 33) / 2 = 28,8 gives 28.
void TestLehrerBedarfGSRegeln::classSummary_data()
{
    QTest::addColumn<QList<float>>("jungen");
    QTest::addColumn<float>("teiler");
    QTest::addColumn<QStringList>("klZahl");
    QTest::addColumn<QString>("orgErlass");
    QTest::addColumn<QString>("fkl");
    QTest::addColumn<QString>("sGesamt");
    QTest::addColumn<QString>("klStaerke");
    QTest::addColumn<QString>("mittelwert");
    QTest::newRow("levels 50 48 52 47 by 33")
        << QList<float>{50, 48, 52, 47} << 33.0f << liste("2 2 2 2 0 0 0 0 0") << "8"
        << "0"
        << "197"
        << "24,6"
        << "28";
    // Without a regular class no new mean is formed, so the text handed in as the last argument of
    // Berechnen comes back, here an empty one.
    QTest::newRow("new sheet keeps the mean") << QList<float>{} << 33.0f << liste("0 0 0 0 0 0 0 0 0") << "0"
                                              << "0"
                                              << "0"
                                              << "0"
                                              << "";
    // Tests the class boundary: 33 pupils fill one class exactly, 34 open a second, 0 open none.
    // The size is 133 / 5 = 26,6 and the mean (26,6 + 33) / 2 = 29,8, cut to 29.
    QTest::newRow("33, 34, 0, 66 pupils") << QList<float>{33, 34, 0, 66} << 33.0f << liste("1 2 0 2 0 0 0 0 0") << "5"
                                          << "0"
                                          << "133"
                                          << "26,6"
                                          << "29";
    // The -1 also appears in columns without pupils, so six regular columns add up to -6 and three
    // special ones to -3. A negative class total counts like none: the class size is 0 and the
    // mean stays as handed in.
    QTest::newRow("divisor 0: every count -1")
        << QList<float>{10} << 0.0f << liste("-1 -1 -1 -1 -1 -1 -1 -1 -1") << "-6"
        << "-3"
        << "10"
        << "0"
        << "";
    // The divisor is rounded half to even before dividing. 57 / 28 = 2,04 needs a third class,
    // where 57 / 28,5 would have been exactly 2.
    QTest::newRow("divisor 28,5 divides as 28") << QList<float>{57} << 28.5f << liste("3 0 0 0 0 0 0 0 0") << "3"
                                                << "0"
                                                << "57"
                                                << "19"
                                                << "23";
    // Half to even goes up this time, and 61 / 30 rounds up to 3. The mean uses the divisor as
    // stored: (20,33 + 29,5) / 2 = 24,9 gives 24, while the rounded 30 would give 25.
    QTest::newRow("divisor 29,5 divides as 30") << QList<float>{61} << 29.5f << liste("3 0 0 0 0 0 0 0 0") << "3"
                                                << "0"
                                                << "61"
                                                << "20,3"
                                                << "24";
    // Columns 5 and 6 join the regular classes and the class size: 67 / 3 = 22,33, and the mean of
    // that and 33 is 27,67, cut to 27.
    QTest::newRow("hidden columns 5 and 6 are regular")
        << QList<float>{0, 0, 0, 0, 33, 34} << 33.0f << liste("0 0 0 0 1 2 0 0 0") << "3"
        << "0"
        << "67"
        << "22,3"
        << "27";
    // All 49 pupils are in the overall total, but the class size looks at regular columns alone.
    // With none of those filled it shows 0, and the mean is left as it was.
    QTest::newRow("only special classes")
        << QList<float>{0, 0, 0, 0, 0, 0, 34, 10, 5} << 33.0f << liste("0 0 0 0 0 0 2 1 1") << "0"
        << "4"
        << "49"
        << "0"
        << "";
}

void TestLehrerBedarfGSRegeln::classSummary()
{
    QFETCH(QList<float>, jungen);
    QFETCH(float, teiler);
    // The empty fourth argument is the earlier mean. Rows that expect an empty mean depend on it,
    // since that text is returned when there is no regular class.
    const Blatt b = Berechnen(bedarf(jungen, teiler), Testhilfen::stundentafel(), 20, QString());
    QTEST(spalten(b.klZahl), "klZahl");
    QTEST(b.orgErlass, "orgErlass");
    // The total column repeats the number of regular classes, so both fields are checked against
    // the same expected value.
    QTEST(b.gesamt[1], "orgErlass");
    QTEST(b.fkl, "fkl");
    QTEST(b.sGesamt, "sGesamt");
    QTEST(b.klStaerke, "klStaerke");
    QTEST(b.mittelwert, "mittelwert");
    // This holds for the row with divisor 0 as well: the -1 is an ordinary result there, not a
    // reported failure.
    QVERIFY(b.fehler.empty());
}

// Covers rows that are differences of other rows. A negative difference is shown in Rot and
// another in Normal, while a cell that does not take part shows "0" and gets no colour at all,
// which is why the tests ask isValid() instead of comparing with Normal.
void TestLehrerBedarfGSRegeln::derivedRowsAndTheirColours()
{
    // Columns 1, 2, 5 and 6 are regular columns with 10 pupils each, column 7 is a special-class
    // column with 10 more.
    LehrerbedarfSatz s = bedarf({10, 10, 0, 0, 10, 10, 10});
    WertSetzen(s, WertEvReligion, 1, 8);
    WertSetzen(s, WertRkReligion, 1, 4); // 12 in religion of 10 pupils
    // More than the 10 pupils of column 5, so the difference there becomes 10 - 12 = -2. In column
    // 6 the 3 set next leave 10 - 3 = 7.
    WertSetzen(s, WertMUM, 5, 12);
    WertSetzen(s, WertMu, 6, 3);
    // Placed in a special-class column on purpose: the total of this row must stay 0 although a
    // value is stored.
    WertSetzen(s, WertNuT, 7, 5);
    const Blatt b = Berechnen(s, Testhilfen::stundentafel(), 20);
    QCOMPARE(b.ohneRU[1], QStringLiteral("-2"));
    QCOMPARE(b.ohneRUFarbe[1], Rot);
    QCOMPARE(b.ohneRU[2], QStringLiteral("10"));
    QCOMPARE(b.ohneRUFarbe[2], Normal);
    // "HTW" counts in columns 5 and 6 only, "BK" in column 6 only; the others show 0 uncoloured.
    QCOMPARE(b.franz[1], QStringLiteral("0"));
    QVERIFY(!b.franzFarbe[1].isValid());
    QCOMPARE(b.franz[5], QStringLiteral("-2"));
    QCOMPARE(b.franzFarbe[5], Rot);
    QCOMPARE(b.bk[5], QStringLiteral("0"));
    QVERIFY(!b.bkFarbe[5].isValid());
    QCOMPARE(b.bk[6], QStringLiteral("7"));
    QCOMPARE(b.bkFarbe[6], Normal);
    QCOMPARE(b.gesamt[11], QStringLiteral("8")); // -2 + 10
    // A special-class column leaves its rows "ZusU" to "BK" alone and adds to no total.
    QVERIFY(b.nuT[7].isEmpty());
    QVERIFY(b.bk[7].isEmpty());
    QCOMPARE(b.ohneRU[7], QStringLiteral("10"));
    // The four regular columns give 40. The overall total further down also takes in column 7 and
    // reaches 50.
    QCOMPARE(b.gesamt[3], QStringLiteral("40"));
    QCOMPARE(b.gesamt[9], QStringLiteral("0"));
    QCOMPARE(b.sGesamt, QStringLiteral("50"));
}

// A cell is a count times the hours of the table, and the assignments are the count alone. The
// letter turns pupils into that count: blank takes them as they are, "g" divides by the class
// divisor, "t" by the technology places and "m" by the mean, each rounded up; "z" doubles and "f"
// gives 0. Some columns start from classes instead of pupils, and some do not look at the letter.
void TestLehrerBedarfGSRegeln::subjectColumnCell_data()
{
    QTest::addColumn<int>("spalte");
    QTest::addColumn<QString>("merkmal");
    QTest::addColumn<float>("stunden");
    QTest::addColumn<float>("jungen");
    QTest::addColumn<float>("maedchen");
    QTest::addColumn<float>("religion"); // protestant pupils
    QTest::addColumn<float>("teiler");
    QTest::addColumn<float>("technik");
    QTest::addColumn<QString>("zelle");
    QTest::addColumn<QString>("auftraege");
    // "g+" acts like "g": 40 / 33 rounds up to 2 groups, times 2 hours is 4.
    QTest::newRow("1: 40 religion pupils, g") << 1 << "g+" << 2.0f << 40.0f << 0.0f << 40.0f << 33.0f << 16.0f << "4"
                                              << "2";
    QTest::newRow("1: 33 religion pupils, g") << 1 << "g" << 2.0f << 33.0f << 0.0f << 33.0f << 33.0f << 16.0f << "2"
                                              << "1";
    // Dividing by 0 gives the count -1, which is carried on like any other: -1 times 2 hours is
    // -2.
    QTest::newRow("1: divisor 0") << 1 << "g" << 2.0f << 40.0f << 0.0f << 40.0f << 0.0f << 16.0f << "-2"
                                  << "-1";
    QTest::newRow("3: -2 without religion, blank")
        << 3 << " " << 1.0f << 10.0f << 0.0f << 12.0f << 33.0f << 16.0f << "-2"
        << "-2";
    // The same -2 pupils as in the row before, now divided: -2 / 33 is just below 0 and rounds up
    // to 0, where the blank letter passed the negative count through.
    QTest::newRow("3: -2 without religion, g") << 3 << "g" << 1.0f << 10.0f << 0.0f << 12.0f << 33.0f << 16.0f << "0"
                                               << "0";
    QTest::newRow("4: 3 classes, blank") << 4 << " " << 5.0f << 99.0f << 0.0f << 0.0f << 33.0f << 16.0f << "15"
                                         << "3";
    QTest::newRow("4: 3 classes, z") << 4 << "z" << 5.0f << 99.0f << 0.0f << 0.0f << 33.0f << 16.0f << "30"
                                     << "6";
    QTest::newRow("4: 3 classes, f") << 4 << "f" << 5.0f << 99.0f << 0.0f << 0.0f << 33.0f << 16.0f << "0"
                                     << "0";
    // Without hours the 3 classes are no assignments either, so both texts are 0.
    QTest::newRow("4: no hours") << 4 << " " << 0.0f << 99.0f << 0.0f << 0.0f << 33.0f << 16.0f << "0"
                                 << "0";
    // Fractions affect the cell alone: 3 times 1,5 is 4,5, and the assignments remain 3.
    QTest::newRow("4: 1,5 hours") << 4 << " " << 1.5f << 99.0f << 0.0f << 0.0f << 33.0f << 16.0f << "4,5"
                                  << "3";
    QTest::newRow("7: letter not looked at") << 7 << "z" << 1.0f << 66.0f << 0.0f << 0.0f << 33.0f << 16.0f << "2"
                                             << "2";
    QTest::newRow("8: letter not looked at") << 8 << "f" << 1.0f << 66.0f << 0.0f << 0.0f << 33.0f << 16.0f << "2"
                                             << "2";
    QTest::newRow("17: letter not looked at") << 17 << "g" << 3.0f << 66.0f << 0.0f << 0.0f << 33.0f << 16.0f << "6"
                                              << "2";
    // The 5 girls do not count in this column: 12 boys / 8 places = 1,5 rounds up to 2 groups.
    QTest::newRow("21: 12 boys, t, 8 places") << 21 << "t" << 1.0f << 12.0f << 5.0f << 0.0f << 33.0f << 8.0f << "2"
                                              << "2";
    QTest::newRow("21: no technology places") << 21 << "t" << 1.0f << 12.0f << 5.0f << 0.0f << 33.0f << 0.0f << "-1"
                                              << "-1";
    QTest::newRow("22: 13 girls, blank") << 22 << " " << 1.0f << 12.0f << 13.0f << 0.0f << 33.0f << 16.0f << "13"
                                         << "13";
    // Column 25 changes its base with the letter. Blank counts classes, 70 / 33 rounded up to 3,
    // whereas "z" doubles the 70 pupils to 140 and, with 2 hours, reaches 280.
    QTest::newRow("25: blank counts 3 classes") << 25 << " " << 2.0f << 70.0f << 0.0f << 0.0f << 33.0f << 16.0f << "6"
                                                << "3";
    QTest::newRow("25: g divides 70 pupils by 28")
        << 25 << "g" << 2.0f << 70.0f << 0.0f << 0.0f << 28.0f << 16.0f << "6"
        << "3";
    QTest::newRow("25: z doubles 70 pupils") << 25 << "z" << 2.0f << 70.0f << 0.0f << 0.0f << 33.0f << 16.0f << "280"
                                             << "140";
    QTest::newRow("25: f") << 25 << "f" << 2.0f << 70.0f << 0.0f << 0.0f << 33.0f << 16.0f << "0"
                           << "0";
    // The mean comes from the same sheet: 70 pupils in 3 classes are 23,3 each, (23,3 + 33) / 2 is
    // cut to 28, and 70 / 28 = 2,5 rounds up to 3. The class summary must therefore be worked out
    // before this column.
    QTest::newRow("25: m divides 70 pupils by the mean 28")
        << 25 << "m" << 1.0f << 70.0f << 0.0f << 0.0f << 33.0f << 16.0f << "3"
        << "3";
}

void TestLehrerBedarfGSRegeln::subjectColumnCell()
{
    QFETCH(int, spalte);
    QFETCH(QString, merkmal);
    QFETCH(float, stunden);
    QFETCH(float, jungen);
    QFETCH(float, maedchen);
    QFETCH(float, religion);
    QFETCH(float, teiler);
    QFETCH(float, technik);
    QFETCH(QString, zelle);
    LehrerbedarfSatz s = bedarf({jungen}, teiler);
    // WertSetzen takes the row first and the input column second. Everything is set in column 1,
    // which is level 1.
    WertSetzen(s, WertMaedchen, 1, maedchen);
    WertSetzen(s, WertEvReligion, 1, religion);
    WertSetzen(s, WertParameter, ParNuTPlaetze, technik);
    auto tafel = Testhilfen::stundentafel();
    // This is the one table cell the test fills. The column total, the level sum and the hours in
    // direkt[1] must therefore all equal it, which the checks below rely on.
    Testhilfen::tafelzelle(tafel, 1, spalte, stunden, merkmal);
    // With 25 subjects in use, columns 21 to 25 also reach direkt[1]; a smaller number would break
    // the rows for them.
    const Blatt b = Berechnen(s, tafel, 25);
    QCOMPARE(b.sp[spalte][1], zelle);
    QTEST(b.auftraege[spalte], "auftraege");
    QCOMPARE(b.gesamt[13 + spalte], zelle);
    QCOMPARE(b.summen[1], zelle);
    QCOMPARE(b.direkt[1], zelle);
    QCOMPARE(b.sp[spalte][2], QStringLiteral("0")); // no pupils, no hours at level 2
    QVERIFY(b.fehler.empty());
}

// Columns 10 and 24 have hours and pupils at each level and still stay empty. An empty text means
// the cell was not written, as opposed to the "0" of column 11, which was worked out without
// hours. The totals of both columns are nevertheless written, as 0.
void TestLehrerBedarfGSRegeln::columnsOfHigherLevelsStayUnwritten()
{
    auto tafel = Testhilfen::stundentafel();
    for (int stufe = 1; stufe <= Stufen; ++stufe)
        for (int spalte : {10, 24})
            Testhilfen::tafelzelle(tafel, stufe, spalte, 2, QStringLiteral(" "));
    const Blatt b = Berechnen(bedarf({66, 66, 66, 66}), tafel, 25);
    for (int stufe = 1; stufe <= Stufen; ++stufe) {
        QVERIFY(b.sp[10][stufe].isEmpty());
        QVERIFY(b.sp[24][stufe].isEmpty());
        QCOMPARE(b.sp[11][stufe], QStringLiteral("0"));
    }
    QCOMPARE(b.auftraege[10], QStringLiteral("0"));
    QCOMPARE(b.auftraege[24], QStringLiteral("0"));
    QCOMPARE(b.gesamt[23], QStringLiteral("0"));
    QCOMPARE(b.gesamt[37], QStringLiteral("0"));
    QCOMPARE(b.summen[1], QStringLiteral("0"));
}

// A division that fails costs just its own cell: it shows 0, adds no assignments and leaves one
// entry in fehler, and the recomputation goes on. Levels 1 and 3 fail by "t"; level 2 has a blank
// letter, does not divide and keeps its 12 boys.
void TestLehrerBedarfGSRegeln::failingDivisionIsReportedPerCell()
{
    LehrerbedarfSatz s = bedarf({12, 12, 12});
    WertSetzen(s, WertParameter, ParNuTPlaetze, 40000); // beyond a whole number of 16 bits
    auto tafel = Testhilfen::stundentafel();
    Testhilfen::tafelzelle(tafel, 1, 21, 1, QStringLiteral("t"));
    Testhilfen::tafelzelle(tafel, 3, 21, 1, QStringLiteral("t"));
    Testhilfen::tafelzelle(tafel, 2, 21, 1, QStringLiteral(" "));
    const Blatt b = Berechnen(s, tafel, 25);
    // The cast is needed because QCOMPARE wants the same type on both sides, and size() is not an
    // int.
    QCOMPARE(int(b.fehler.size()), 2);
    for (const auto& f : b.fehler) {
        QCOMPARE(f.ort, QStringLiteral("frmLehrerBedarfGS:Teilung"));
        QVERIFY(!f.beschreibung.isEmpty());
    }
    QCOMPARE(b.sp[21][1], QStringLiteral("0"));
    QCOMPARE(b.sp[21][2], QStringLiteral("12"));
    QCOMPARE(b.sp[21][3], QStringLiteral("0"));
    QCOMPARE(b.auftraege[21], QStringLiteral("12"));
}

void TestLehrerBedarfGSRegeln::assignmentsPerTeacher_data()
{
    Bedarfstest::auftraegeJeLehrerZeilen();
}

void TestLehrerBedarfGSRegeln::assignmentsPerTeacher()
{
    // Column 5 counts the classes of level 1, one hour each: a class of 33 is one assignment.
    QFETCH(float, auftraege);
    QFETCH(float, lehrer);
    // The class divisor is 33, so the pupils divide back into exactly the number of assignments
    // the row asks for.
    LehrerbedarfSatz s = bedarf({33 * auftraege});
    FachwertSetzen(s, 5, FachLehrerzahl, lehrer);
    auto tafel = Testhilfen::stundentafel();
    Testhilfen::tafelzelle(tafel, 1, 5, 1, QStringLiteral(" "));
    const Blatt b = Berechnen(s, tafel, 25);
    QCOMPARE(b.auftraege[5], StundenText(auftraege));
    QCOMPARE(b.lehrAnzahl[5], StundenText(lehrer));
    QTEST(b.auftraegeLehrer[5], "jeLehrer");
    QTEST(b.auftraegeLehrerFarbe[5], "farbe");
}

// Follows the hours from single entries to the required total in direkt[6], then to the available
// hours, which are the teacher hours less the credited ones: 500 - 37,5 = 462,5.
void TestLehrerBedarfGSRegeln::requiredAndAvailableHours()
{
    // Columns 7 to 9 are the special classes. The 40 pupils in column 8 make 2 classes, and these
    // alone bring hours, 25 each; the 10 in column 7 and the 10 in column 9 add none.
    LehrerbedarfSatz s = bedarf({33, 0, 0, 0, 0, 0, 10, 40, 10});
    WertSetzen(s, WertIstSoll, IstSollLehrerStd, 500);
    WertSetzen(s, WertIstSoll, IstSollAnrechnung, 37.5f);
    WertSetzen(s, WertIstSoll, IstSollIst, 11);
    WertSetzen(s, WertIstSoll, IstSollGanztag, 4);
    WertSetzen(s, WertIstSoll, IstSollKV, 3);
    WertSetzen(s, WertErlasse, 2, 6);
    WertSetzen(s, WertZuweisung, 1, 2.5f);
    WertSetzen(s, WertZuweisung, 13, 1);
    FachwertSetzen(s, 1, FachKorrektur, -1);
    FachwertSetzen(s, ErlassSpalte, FachKorrektur, 2);
    s.Stichtag = DatumsWert(QDate(2026, 8, 1));
    auto tafel = Testhilfen::stundentafel();
    Testhilfen::tafelzelle(tafel, 1, 4, 20, QStringLiteral(" "));
    const Blatt b = Berechnen(s, tafel, 25);
    QCOMPARE(b.istSoll[1], QStringLiteral("01.08.2026"));
    QCOMPARE(b.istSoll[IstSollIst], QStringLiteral("462,5"));
    QCOMPARE(b.direkt[1], QStringLiteral("20"));  // Std.T.
    QCOMPARE(b.direkt[2], QStringLiteral("50"));  // two VKL classes; FKL and MSP add nothing
    QCOMPARE(b.direkt[3], QStringLiteral("6"));   // decree hours: shown, not added
    QCOMPARE(b.direkt[4], QStringLiteral("74"));  // 20 + 50 + 4 all-day hours
    QCOMPARE(b.direkt[5], QStringLiteral("3,5")); // Erg.Z
    QCOMPARE(b.korrektur[ErlassSpalte], QStringLiteral("2"));
    QCOMPARE(b.direkt[7], QStringLiteral("1")); // -1 + 2 under "Erl'e"
    QCOMPARE(b.gesamt[41], QStringLiteral("1"));
    QCOMPARE(b.direkt[6], QStringLiteral("81,5")); // 74 + 3 + 3,5 + 1
    QVERIFY(b.direkt[0].isEmpty());

    // With teacher hours at 0 the difference is not formed, and the stored 11 is shown in its
    // place.
    WertSetzen(s, WertIstSoll, IstSollLehrerStd, 0);
    QCOMPARE(Berechnen(s, tafel, 25).istSoll[IstSollIst], QStringLiteral("11"));
}

// Columns 4 to 9 and 11 to 20 give 6 + 10 = 16 hours; 21, 23 and 25 add 3 once 25 subjects are in
// use. The corrections are 1 in each of columns 21 to 25 and 1 under "Erl'e", which counts
// whatever the number of subjects: 1 or 6.
void TestLehrerBedarfGSRegeln::subjectsInUseLimitTheTotals_data()
{
    QTest::addColumn<int>("profilZahl");
    QTest::addColumn<QString>("stdT");
    QTest::addColumn<QString>("korrektur");
    QTest::newRow("20 subjects") << 20 << "16"
                                 << "1";
    QTest::newRow("25 subjects") << 25 << "19"
                                 << "6";
    QTest::newRow("30 subjects: the 25 columns") << 30 << "19"
                                                 << "6";
}

void TestLehrerBedarfGSRegeln::subjectsInUseLimitTheTotals()
{
    QFETCH(int, profilZahl);
    // One class of 33 boys; one hour in each column whose count is 1 at level 1: 4 to 9, 11 to
    // 21 (33 boys by "g") and 23 and 25, so 16 of them up to column 20.
    LehrerbedarfSatz s = bedarf({33});
    // The decree hours are large so that they would show at once if they slipped into the 16 or 19
    // lesson hours.
    WertSetzen(s, WertErlasse, 1, 100);
    for (int n = 21; n <= ErlassSpalte; ++n)
        FachwertSetzen(s, n, FachKorrektur, 1);
    auto tafel = Testhilfen::stundentafel();
    // Columns 10 and 24 are not written at any level, and 22 counts girls, of whom this sheet has
    // none.
    for (int n = 4; n <= Fachspalten; ++n)
        if (n != 10 && n != 22 && n != 24)
            Testhilfen::tafelzelle(tafel, 1, n, 1, QStringLiteral("g"));
    const Blatt b = Berechnen(s, tafel, profilZahl);
    QTEST(b.direkt[1], "stdT");
    QTEST(b.direkt[7], "korrektur");
    // The sum of a level runs over all columns and ignores the number of subjects, unlike
    // direkt[1].
    QCOMPARE(b.summen[1], QStringLiteral("19"));
    QCOMPARE(b.lehrAnzahl[21].isEmpty(), profilZahl < 21);
    QCOMPARE(b.auftraegeLehrer[21].isEmpty(), profilZahl < 21);
}

// A stored NaN or infinity is read as 0, so it neither shows up in its own cell nor spreads into
// sums: 33 boys still make 33 pupils and one class, and the correction total stays 0.
void TestLehrerBedarfGSRegeln::storedValueThatIsNoNumberShowsZero()
{
    LehrerbedarfSatz s = bedarf({33});
    // Written directly into the record. The indices are column, then row, the reverse of the order
    // WertSetzen takes.
    s.Werte(1, WertMaedchen) = std::numeric_limits<float>::quiet_NaN();
    s.Fachwerte(3, FachKorrektur) = std::numeric_limits<float>::infinity();
    const Blatt b = Berechnen(s, Testhilfen::stundentafel(), 25);
    QCOMPARE(b.weiblich[1], QStringLiteral("0"));
    QCOMPARE(b.sZahl[1], QStringLiteral("33"));
    QCOMPARE(b.klZahl[1], QStringLiteral("1"));
    QCOMPARE(b.korrektur[3], QStringLiteral("0"));
    QCOMPARE(b.direkt[7], QStringLiteral("0"));
}

void TestLehrerBedarfGSRegeln::anyStoredValueLeavesNoFailureUncaught_data()
{
    Bedarfstest::jedeZahlZeilen();
}

// The shared helper gets the level range, the form name and a callback that recomputes the sheet.
// The callback asks for 30 subjects, more than the 25 columns, so the upper limit is exercised
// with each value too.
void TestLehrerBedarfGSRegeln::anyStoredValueLeavesNoFailureUncaught()
{
    QFETCH(float, wert);
    Bedarfstest::jedeZahlUeberstehen(
        wert, 1, Stufen, QStringLiteral("frmLehrerBedarfGS"),
        [](const auto& s, const auto& t) { return Berechnen(s, t, 30, QStringLiteral("0")); });
}

// Supplies a main() with a QCoreApplication, so no slot may need a window. The .moc include has to
// follow because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestLehrerBedarfGSRegeln)
#include "tst_LehrerBedarfGSRegeln.moc"
