// The recomputation of the Hauptschule teacher-demand sheet: the texts and colours it derives
// from the working record and the contingent hour table.

#include "core/Zahlen.h"
#include "demand/Bedarfsregeln.h"
#include "demand/LehrerBedarfHSRegeln.h"
#include "tests/demand/Bedarfstest.h"
#include "tests/support/Satzbau.h"

#include <QtTest>
#include <limits>

using namespace LehrerBedarfHSRegeln;
using namespace Bedarfsregeln;
using Bedarfstest::liste;
using Bedarfstest::spalten;

namespace {

// A new sheet with boys and girls per input column (1 to 9) and the class divisor.
LehrerbedarfSatz bedarf(const QList<float>& jungen, const QList<float>& maedchen = {}, float klassenteiler = 33)
{
    // The qualification is needed: this function has the same name as the one it calls, and
    // without it the name would find the local one. For the same reason there is no using
    // declaration for it.
    LehrerbedarfSatz s = Bedarfstest::bedarf(jungen, klassenteiler);
    // Input columns count from 1, the list from 0. A list shorter than nine leaves the girls of
    // the remaining columns as the new sheet has them.
    for (int c = 1; c <= maedchen.size(); ++c)
        WertSetzen(s, WertMaedchen, c, maedchen[c - 1]);
    return s;
}

// Level 5 with 14 + 13, level 6 with 20 + 21, level 8 with 16 + 14 and "VKL" with 20 + 14
// pupils; 16 Technik places and 34 pupils in "ZusU" at level 8.
LehrerbedarfSatz beispielbedarf()
{
    // Input columns 1 to 6 are levels 5 to 10, and column 8 is "VKL". The pupils are therefore 27,
    // 41, 0 and 30 at levels 5 to 8 and 34 in "VKL", which by 33 makes 1, 2, 0, 1 and 2 classes.
    LehrerbedarfSatz s = bedarf({14, 20, 0, 16, 0, 0, 0, 20}, {13, 21, 0, 14, 0, 0, 0, 14});
    WertSetzen(s, WertParameter, ParNuTPlaetze, 16);
    // Input column 4 is level 8. 34 is one more than the divisor 33, so these pupils make 2 groups
    // and bring 8 hours in column 25 even when the hour table is empty.
    WertSetzen(s, WertNuT, 4, 34);
    return s;
}

} // namespace

// Three numberings meet in these tests and must be kept apart: input columns 1 to 6 stand for
// levels 5 to 10, the hour table is addressed by the level itself, and the hour grid of the result
// has rows 1 to 6, that is level minus 4. Each slot fills a record and a table, calls Berechnen
// and checks texts, colours and the list of failures.
class TestLehrerBedarfHSRegeln : public QObject
{
    Q_OBJECT
private slots:
    void classSummary_data();
    void classSummary();
    void derivedRowsAndTheirColours();
    void hourGridCell_data();
    void hourGridCell();
    void failuresAreReportedAndCountNothing();
    void directRequiredAndAvailableHours();
    void assignmentsPerTeacher_data();
    void assignmentsPerTeacher();
    void column25HasNoAssignmentsPerTeacher();
    void subjectsInUseLimitCorrectionsAndTeachers_data();
    void subjectsInUseLimitCorrectionsAndTeachers();
    void storedValueThatIsNoNumberShowsZero();
    void anyStoredValueLeavesNoFailureUncaught_data();
    void anyStoredValueLeavesNoFailureUncaught();
};

// Whole records are the data here, so a row can also set girls and special classes. The columns
// must be streamed in the order they are added. Counts round up, the class size has one decimal
// rounded half to even, and the mean of class size and divisor loses its decimals.
void TestLehrerBedarfHSRegeln::classSummary_data()
{
    QTest::addColumn<LehrerbedarfSatz>("satz");
    QTest::addColumn<QStringList>("klZahl");
    QTest::addColumn<QString>("orgErlass");
    QTest::addColumn<QString>("fkl");
    QTest::addColumn<QString>("sGesamt");
    QTest::addColumn<QString>("klStaerke");
    QTest::addColumn<QString>("mittelwert");
    // The regular levels have 27 + 41 + 30 = 98 pupils in 4 classes, 24,5 each; (24,5 + 33) / 2 =
    // 28,75 is cut to 28. The 34 pupils in "VKL" appear in the total of 132 and as 2 special
    // classes.
    QTest::newRow("levels 5, 6, 8 and VKL by 33") << beispielbedarf() << liste("1 2 0 1 0 0 0 2 0") << "4"
                                                  << "2"
                                                  << "132"
                                                  << "24,5"
                                                  << "28";
    // 65 / 32 = 2,03 needs 3 classes, where 65 / 32,5 would be exactly 2. For the mean, (21,6 +
    // 32,5) / 2 = 27,05 gives 27; the rounded divisor 32 would give 26.
    QTest::newRow("divisor 32,5 divides by 32, the mean takes 32,5")
        << bedarf({65, 43}, {}, 32.5f) << liste("3 2 0 0 0 0 0 0 0") << "5"
        << "0"
        << "108"
        << "21,6"
        << "27";
    // Half to even rounds up here, and 68 / 34 is exactly 2 where 33,5 would need 3 classes. The
    // size 103 / 4 = 25,75 becomes 25,8.
    QTest::newRow("divisor 33,5 divides by 34") << bedarf({68, 35}, {}, 33.5f) << liste("2 2 0 0 0 0 0 0 0") << "4"
                                                << "0"
                                                << "103"
                                                << "25,8"
                                                << "29";
    // 101 / 4 = 25,25 lies halfway between two tenths and goes to the even one, 25,2. The usual
    // rounding up would show 25,3.
    QTest::newRow("101 pupils at level 5") << bedarf({101}) << liste("4 0 0 0 0 0 0 0 0") << "4"
                                           << "0"
                                           << "101"
                                           << "25,2"
                                           << "29";
    // 99 / 4 = 24,75 also lies halfway, and the even tenth is the upper one, 24,8.
    QTest::newRow("50 and 49 pupils") << bedarf({50, 49}) << liste("2 2 0 0 0 0 0 0 0") << "4"
                                      << "0"
                                      << "99"
                                      << "24,8"
                                      << "28";
    // Tests both sides of a full class: 33 and 66 fill 1 and 2 classes exactly, one pupil more
    // opens another each time.
    QTest::newRow("33, 34, 66, 67 pupils") << bedarf({33, 34, 66, 67}) << liste("1 2 2 3 0 0 0 0 0") << "8"
                                           << "0"
                                           << "200"
                                           << "25"
                                           << "29";
    QTest::newRow("new sheet keeps the mean") << bedarf({}) << liste("0 0 0 0 0 0 0 0 0") << "0"
                                              << "0"
                                              << "0"
                                              << "0"
                                              << "";
    // The -1 is given for empty columns too: six regular columns make -6, three special ones -3.
    // The class size falls back to 0 and the earlier mean is kept.
    QTest::newRow("divisor 0: every count -1") << bedarf({10}, {}, 0) << liste("-1 -1 -1 -1 -1 -1 -1 -1 -1") << "-6"
                                               << "-3"
                                               << "10"
                                               << "0"
                                               << "";
    QTest::newRow("pupils only in FKL") << bedarf({0, 0, 0, 0, 0, 0, 34}) << liste("0 0 0 0 0 0 2 0 0") << "0"
                                        << "2"
                                        << "34"
                                        << "0"
                                        << "";
}

void TestLehrerBedarfHSRegeln::classSummary()
{
    QFETCH(LehrerbedarfSatz, satz);
    // The null string is the mean from before the recomputation. It is what the rows without a
    // regular class expect to get back.
    const Blatt b = Berechnen(satz, Testhilfen::stundentafel(), 20, QString());
    QTEST(spalten(b.klZahl), "klZahl");
    QTEST(b.orgErlass, "orgErlass");
    QTEST(b.gesamt[1], "orgErlass");
    QTEST(b.fkl, "fkl");
    QTEST(b.sGesamt, "sGesamt");
    QTEST(b.klStaerke, "klStaerke");
    QTEST(b.mittelwert, "mittelwert");
    QVERIFY(b.fehler.empty());
}

// Checks the rows formed as differences, their colours, and the additional classes. "HTW" is
// pupils less "T" from level 9 on, "BK" is pupils less "Mu" at level 10; in front of those levels
// the cell shows 0 without a colour.
void TestLehrerBedarfHSRegeln::derivedRowsAndTheirColours()
{
    // Six columns with 10 pupils: levels 5, 6, 8, 9 and 10 and the special column 7. Level 7 is
    // empty, so there are 5 regular classes and 1 special one.
    LehrerbedarfSatz s = bedarf({10, 10, 0, 10, 10, 10, 10});
    WertSetzen(s, WertEvReligion, 1, 8);
    WertSetzen(s, WertRkReligion, 1, 4); // 12 in religion of 10 pupils
    WertSetzen(s, WertMUM, 4, 3);        // "T" below level 9 and "Mu" below 10 count nowhere
    WertSetzen(s, WertMu, 5, 3);
    // Exceeds the 10 pupils of level 9, so "HTW" there is 10 - 12 = -2 and must turn red.
    WertSetzen(s, WertMUM, 5, 12);
    WertSetzen(s, WertMu, 6, 3);
    // Additional classes in input column 2 join the regular ones, those in column 8 the special
    // ones; the two sums at the end show that they are kept apart.
    WertSetzen(s, WertZusatzklassen, 2, 1);
    WertSetzen(s, WertZusatzklassen, 8, 2);
    const Blatt b = Berechnen(s, Testhilfen::stundentafel(), 20);
    QCOMPARE(b.ohneRU[1], QStringLiteral("-2"));
    QCOMPARE(b.ohneRUFarbe[1], Rot);
    QCOMPARE(b.ohneRU[2], QStringLiteral("10"));
    QCOMPARE(b.ohneRUFarbe[2], Normal);
    QCOMPARE(b.franz[4], QStringLiteral("0"));
    // An invalid colour means that none was set. It is a third state besides Rot and Normal, so a
    // 0 that was never worked out differs from a real difference.
    QVERIFY(!b.franzFarbe[4].isValid());
    QCOMPARE(b.franz[5], QStringLiteral("-2"));
    QCOMPARE(b.franzFarbe[5], Rot);
    QCOMPARE(b.franz[6], QStringLiteral("10"));
    QCOMPARE(b.franzFarbe[6], Normal);
    QCOMPARE(b.bk[5], QStringLiteral("0"));
    QVERIFY(!b.bkFarbe[5].isValid());
    QCOMPARE(b.bk[6], QStringLiteral("7"));
    QCOMPARE(b.bkFarbe[6], Normal);
    QCOMPARE(b.gesamt[10], QStringLiteral("15")); // "T" is shown and summed wherever it stands
    QCOMPARE(b.gesamt[11], QStringLiteral("8"));  // -2 + 10
    QCOMPARE(b.gesamt[13], QStringLiteral("7"));
    // A special column leaves its rows "ZusU" to "BK" alone and adds to no total.
    QVERIFY(b.nuT[7].isEmpty());
    QVERIFY(b.bk[7].isEmpty());
    QCOMPARE(b.ohneRU[7], QStringLiteral("10"));
    // Five regular columns with 10 pupils each. The overall total adds column 7 and comes to 60.
    QCOMPARE(b.gesamt[3], QStringLiteral("50"));
    QCOMPARE(b.sGesamt, QStringLiteral("60"));
    QCOMPARE(b.zusKL, QStringLiteral("1"));
    QCOMPARE(b.zusFKL, QStringLiteral("2"));
    QCOMPARE(b.summeRegel, QStringLiteral("6")); // 5 classes + 1
    QCOMPARE(b.summeFKL, QStringLiteral("3"));   // 1 FKL class + 2
}

// Each row fills one cell of the hour table and gives the cell and the assignments it must lead
// to. What is counted depends on column and level together: column 16 counts classes at level 5,
// groups of pupils at level 8 and "HTW" pupils by their places from level 9. Several of these
// cases do not read the letter, and the rows show this by giving one that would otherwise change
// the result.
void TestLehrerBedarfHSRegeln::hourGridCell_data()
{
    // The example sheet, with level 9 at 45 pupils (20 in "T") and level 10 at 30 (12 in "Mu").
    QTest::addColumn<int>("spalte");
    QTest::addColumn<int>("stufe");
    QTest::addColumn<QString>("merkmal");
    QTest::addColumn<float>("stunden");
    QTest::addColumn<float>("htwPlaetze");
    QTest::addColumn<QString>("zelle"); // empty: the cell keeps the design's "0"
    QTest::addColumn<QString>("auftraege");
    // 30 / 16 rounds up to 2 groups, times 3 hours is 6; the assignments stay at the 2 groups.
    QTest::newRow("16 at 8: t divides 30 pupils by 16") << 16 << 8 << "t" << 3.0f << 16.0f << "6"
                                                        << "2";
    QTest::newRow("17 at 8: 30 pupils by 16 places") << 17 << 8 << "z" << 2.0f << 16.0f << "4"
                                                     << "2";
    // None of the 41 pupils of level 6 is in religion, so all of them are counted, and "n" takes
    // the number undivided.
    QTest::newRow("3 at 6: n is the count itself") << 3 << 6 << "n" << 1.0f << 16.0f << "41"
                                                   << "41";
    // An unwritten cell is told from a computed 0 by its empty text, although the assignments of
    // the column are written as 0.
    QTest::newRow("7 at 10: never counted") << 7 << 10 << " " << 5.0f << 16.0f << ""
                                            << "0";
    QTest::newRow("8 at 6: classes, letter not read") << 8 << 6 << "z" << 1.0f << 16.0f << "2"
                                                      << "2";
    // The same input as for column 8 in the row before, but here "z" is read: 2 classes become 4.
    QTest::newRow("9 at 6: z doubles the classes") << 9 << 6 << "z" << 1.0f << 16.0f << "4"
                                                   << "4";
    // 27 pupils by 33 are 1 group. The 1,5 hours go into the cell and leave the assignments at 1.
    QTest::newRow("4 at 5: 1,5 hours") << 4 << 5 << "g" << 1.5f << 16.0f << "1,5"
                                       << "1";
    QTest::newRow("5 at 5: row without hours") << 5 << 5 << " " << 0.0f << 16.0f << "0"
                                               << "0";
    QTest::newRow("16 at 5: classes, letter not read") << 16 << 5 << "z" << 2.0f << 16.0f << "2"
                                                       << "1";
    QTest::newRow("17 at 6: classes, letter not read") << 17 << 6 << "f" << 1.0f << 16.0f << "2"
                                                       << "2";
    // "HTW" at level 9 is 45 - 20 = 25 pupils; 25 / 12 rounds up to 3 groups, times 2 hours is 6.
    // An "f" that was read would have made it 0.
    QTest::newRow("16 at 9: 25 HTW pupils by 12 places") << 16 << 9 << "f" << 2.0f << 12.0f << "6"
                                                         << "3";
    // Dividing by 0 places gives the count -1 instead of a failure, and the 2 hours turn it into
    // -2.
    QTest::newRow("16 at 10: no HTW places gives -1") << 16 << 10 << " " << 2.0f << 0.0f << "-2"
                                                      << "-1";
    QTest::newRow("17 at 9: 20 T pupils by 16 places") << 17 << 9 << " " << 1.0f << 16.0f << "2"
                                                       << "2";
    QTest::newRow("19 at 9: classes") << 19 << 9 << " " << 1.0f << 16.0f << "2"
                                      << "2";
    // At level 10 the column changes from classes to the "Mu" pupils, taken as they are by the
    // blank letter; at level 9 it counted 45 / 33, that is 2 classes.
    QTest::newRow("19 at 10: 12 Mu pupils") << 19 << 10 << " " << 1.0f << 16.0f << "12"
                                            << "12";
    QTest::newRow("21 at 8: 16 boys by 16 places") << 21 << 8 << "t" << 1.0f << 16.0f << "1"
                                                   << "1";
    QTest::newRow("22 at 8: 14 girls") << 22 << 8 << " " << 1.0f << 16.0f << "14"
                                       << "14";
    // "BK" at level 10 is 30 pupils less the 12 in "Mu".
    QTest::newRow("23 at 10: 18 BK pupils") << 23 << 10 << " " << 1.0f << 16.0f << "18"
                                            << "18";
    QTest::newRow("24 at 8: pupils") << 24 << 8 << "g" << 1.0f << 16.0f << "1"
                                     << "1";
    QTest::newRow("24 at 7: not counted") << 24 << 7 << " " << 1.0f << 16.0f << ""
                                          << "0";
    QTest::newRow("24 at 10: not counted") << 24 << 10 << " " << 1.0f << 16.0f << ""
                                           << "0";
    // The table holds 0 hours and the cell still shows 8: 34 / 33 rounds up to 2 groups, and each
    // group brings a fixed four hours.
    QTest::newRow("25 at 8: 34 ZusU pupils by 33, four hours") << 25 << 8 << " " << 0.0f << 16.0f << "8"
                                                               << "";
    // Nobody is in "ZusU" at level 9, so the cell is a computed 0, and neither the 7 hours nor the
    // "z" changes that.
    QTest::newRow("25 at 9: the table's hours not read") << 25 << 9 << "z" << 7.0f << 16.0f << "0"
                                                         << "";
    QTest::newRow("25 at 10: not counted") << 25 << 10 << " " << 7.0f << 16.0f << ""
                                           << "";
}

void TestLehrerBedarfHSRegeln::hourGridCell()
{
    QFETCH(int, spalte);
    QFETCH(int, stufe);
    QFETCH(QString, merkmal);
    QFETCH(float, stunden);
    QFETCH(float, htwPlaetze);
    QFETCH(QString, zelle);
    QFETCH(QString, auftraege);
    // The record is extended by levels 9 and 10, input columns 5 and 6, so that the differences
    // "HTW" and "BK" have something to work on.
    LehrerbedarfSatz s = beispielbedarf();
    WertSetzen(s, WertJungen, 5, 45);
    WertSetzen(s, WertMUM, 5, 20);
    WertSetzen(s, WertJungen, 6, 30);
    WertSetzen(s, WertMu, 6, 12);
    WertSetzen(s, WertParameter, ParMUMPlaetze, htwPlaetze);
    auto tafel = Testhilfen::stundentafel();
    Testhilfen::tafelzelle(tafel, stufe, spalte, stunden, merkmal);
    const Blatt b = Berechnen(s, tafel, 20);
    // The grid starts at level 5, so level 5 is row 1 and level 10 is row 6.
    const int r = stufe - 4;
    QCOMPARE(b.sp[spalte][r], zelle);
    // Column 25 has no assignments to compare. For the others the column total equals the single
    // cell, since no second table cell has hours; an unwritten cell still leaves a total of "0".
    if (spalte < Fachspalten) {
        QCOMPARE(b.auftraege[spalte], auftraege);
        QCOMPARE(b.gesamt[13 + spalte], zelle.isEmpty() ? QStringLiteral("0") : zelle);
    }
    QVERIFY(b.fehler.empty());
}

// Failures come from two places with different names: the division chosen by a letter reports
// "Teilung", the one by places in column 16 reports "PlanAktualisieren". In both cases the cell
// shows 0 and adds no assignments, and the remaining cells are still worked out.
void TestLehrerBedarfHSRegeln::failuresAreReportedAndCountNothing()
{
    LehrerbedarfSatz s = beispielbedarf();
    WertSetzen(s, WertParameter, ParInfoPlaetze, 40000); // beyond a whole number of 16 bits
    WertSetzen(s, WertParameter, ParMUMPlaetze, 40000);
    WertSetzen(s, WertJungen, 5, 25);
    auto tafel = Testhilfen::stundentafel();
    // "i" divides by the places just set to 40000 and fails. Level 6 in the same column has a
    // blank letter, so its 2 classes survive and are all that the column total of assignments
    // holds.
    Testhilfen::tafelzelle(tafel, 5, 4, 1, QStringLiteral("i"));
    Testhilfen::tafelzelle(tafel, 6, 4, 1, QStringLiteral(" "));
    // Hours are given at level 9 alone, yet level 10 reports a failure as well: the groups of
    // column 16 are worked out there whether or not the table has hours.
    Testhilfen::tafelzelle(tafel, 9, 16, 2, QStringLiteral(" "));
    const Blatt b = Berechnen(s, tafel, 20);
    QCOMPARE(int(b.fehler.size()), 3); // column 16 at levels 9 and 10, column 4 at level 5
    // The order is checked too: the entry for column 4 comes before the two for column 16.
    QCOMPARE(b.fehler[0].ort, QStringLiteral("frmLehrerBedarfHS:Teilung"));
    QCOMPARE(b.fehler[1].ort, QStringLiteral("frmLehrerBedarfHS:PlanAktualisieren"));
    QCOMPARE(b.fehler[2].ort, QStringLiteral("frmLehrerBedarfHS:PlanAktualisieren"));
    QCOMPARE(b.sp[4][1], QStringLiteral("0"));
    QCOMPARE(b.sp[4][2], QStringLiteral("2"));
    QCOMPARE(b.sp[16][5], QStringLiteral("0"));
    QCOMPARE(b.auftraege[4], QStringLiteral("2"));
    QCOMPARE(b.auftraege[16], QStringLiteral("0"));
}

// Traces the hours from the grid to "Soll: " and "Ist: ". The first half has no allocations or
// corrections, so "Soll: " equals the direct hours; the second half adds them one by one to the
// same record.
void TestLehrerBedarfHSRegeln::directRequiredAndAvailableHours()
{
    LehrerbedarfSatz s = beispielbedarf();
    WertSetzen(s, WertErlasse, 1, 4);
    WertSetzen(s, WertIstSoll, IstSollGanztag, 6);
    WertSetzen(s, WertIstSoll, IstSollLehrerStd, 30);
    WertSetzen(s, WertIstSoll, IstSollAnrechnung, 2.5f);
    WertSetzen(s, WertIstSoll, IstSollIst, 11);
    s.Stichtag = DatumsWert(QDate(2005, 9, 15));
    auto tafel = Testhilfen::stundentafel();
    Testhilfen::tafelzelle(tafel, 8, 16, 3, QStringLiteral("t"));
    Testhilfen::tafelzelle(tafel, 8, 17, 2, QStringLiteral(" "));
    Testhilfen::tafelzelle(tafel, 6, 3, 1, QStringLiteral("n"));
    // Column 7 is never counted at level 10, so these 5 hours must not turn up in a total.
    Testhilfen::tafelzelle(tafel, 10, 7, 5, QStringLiteral(" "));
    const Blatt b = Berechnen(s, tafel, 20);
    // Level 8 is row 4. Column 16 gives 2 groups times 3 hours, column 17 gives 2 times 2, and
    // column 25 adds its 8 without an entry in the table.
    QCOMPARE(b.summen[4], QStringLiteral("18")); // 6 + 4 + 8 ("ZusU")
    QCOMPARE(b.summen[2], QStringLiteral("41"));
    QCOMPARE(b.gesamt[40], QStringLiteral("59"));
    QCOMPARE(b.direkt[1], QStringLiteral("59")); // Std.T.: all 25 columns, 25 beyond 20 subjects
    QCOMPARE(b.direkt[2], QStringLiteral("50")); // two VKL classes
    QCOMPARE(b.direkt[3], QStringLiteral("4"));  // decree hours: shown, not added
    QCOMPARE(b.gesamt[39], QStringLiteral("4"));
    QCOMPARE(b.erlasse[1], QStringLiteral("4"));
    QCOMPARE(b.direkt[4], QStringLiteral("115")); // 59 + 50 + 6
    QCOMPARE(b.direkt[5], QStringLiteral("0"));
    QCOMPARE(b.direkt[7], QStringLiteral("0"));
    QCOMPARE(b.direkt[6], QStringLiteral("115"));
    QVERIFY(b.direkt[0].isEmpty());
    QCOMPARE(b.istSoll[1], QStringLiteral("15.09.2005"));
    QCOMPARE(b.istSoll[IstSollGanztag], QStringLiteral("6"));
    // Teacher hours less credited hours, 30 - 2,5. The stored 11 is not used as long as teacher
    // hours are present.
    QCOMPARE(b.istSoll[IstSollIst], QStringLiteral("27,5"));

    // Allocations, "KV: " and corrections join "Soll: "; without current hours "Ist: " is stored.
    WertSetzen(s, WertZuweisung, 1, 2.5f);
    WertSetzen(s, WertZuweisung, 13, 1);
    WertSetzen(s, WertIstSoll, IstSollKV, 3);
    WertSetzen(s, WertIstSoll, IstSollLehrerStd, 0);
    // The corrections -1 and 2 add up to 1. The second one stands under "Erl'e", which counts
    // besides the subject columns.
    FachwertSetzen(s, 2, FachKorrektur, -1);
    FachwertSetzen(s, ErlassSpalte, FachKorrektur, 2);
    const Blatt c = Berechnen(s, tafel, 20);
    QCOMPARE(c.ergaenz[1], QStringLiteral("2,5"));
    QCOMPARE(c.direkt[5], QStringLiteral("3,5"));
    QCOMPARE(c.direkt[7], QStringLiteral("1"));
    QCOMPARE(c.direkt[6], QStringLiteral("122,5")); // 1 + 3,5 + 3 + 115
    QCOMPARE(c.istSoll[IstSollIst], QStringLiteral("11"));
}

void TestLehrerBedarfHSRegeln::assignmentsPerTeacher_data()
{
    Bedarfstest::auftraegeJeLehrerZeilen();
    // These rows join the shared ones, so their values must follow the same order: assignments,
    // teachers, text, colour. 9 / 4 = 2,25 goes to the even tenth 2,2, while 11 / 4 = 2,75 goes to
    // 2,8.
    QTest::newRow("9 by 4, half to even") << 9.0f << 4.0f << "2,2" << Weiss;
    QTest::newRow("11 by 4") << 11.0f << 4.0f << "2,8" << Weiss;
    QTest::newRow("39 by 10") << 39.0f << 10.0f << "3,9" << Weiss;
}

void TestLehrerBedarfHSRegeln::assignmentsPerTeacher()
{
    // Column 1 counts the protestant pupils of level 5 by a blank letter: the count itself.
    QFETCH(float, auftraege);
    QFETCH(float, lehrer);
    LehrerbedarfSatz s = bedarf({60});
    // With one hour and the blank letter the count passes through unchanged, so the assignments in
    // column 1 are exactly the value of the row.
    WertSetzen(s, WertEvReligion, 1, auftraege);
    FachwertSetzen(s, 1, FachLehrerzahl, lehrer);
    auto tafel = Testhilfen::stundentafel();
    Testhilfen::tafelzelle(tafel, 5, 1, 1, QStringLiteral(" "));
    const Blatt b = Berechnen(s, tafel, 25);
    QCOMPARE(b.lehrAnzahl[1], ZellenText(lehrer));
    QTEST(b.auftraegeLehrer[1], "jeLehrer");
    QTEST(b.auftraegeLehrerFarbe[1], "farbe");
}

// Column 25 has a number of teachers but no quotient: the cell is written as "0" in Weiss, not
// left empty, because the column is among the 25 subjects in use.
void TestLehrerBedarfHSRegeln::column25HasNoAssignmentsPerTeacher()
{
    // "ZusU" at levels 8 and 9 counts groups of four hours, but no assignments.
    LehrerbedarfSatz s = bedarf({60});
    WertSetzen(s, WertEvReligion, 1, 5);
    FachwertSetzen(s, 25, FachLehrerzahl, 2);
    auto tafel = Testhilfen::stundentafel();
    Testhilfen::tafelzelle(tafel, 5, 1, 1, QStringLiteral(" "));
    Testhilfen::tafelzelle(tafel, 5, 25, 1, QStringLiteral(" "));
    const Blatt b = Berechnen(s, tafel, 25);
    QCOMPARE(b.lehrAnzahl[25], QStringLiteral("2"));
    QCOMPARE(b.auftraegeLehrer[25], QStringLiteral("0"));
    QCOMPARE(b.auftraegeLehrerFarbe[25], Weiss);
}

// Lesson hours are 3 in each row, from columns 4, 21 and 23, as they do not depend on the subjects
// in use. Corrections do: 1 under "Erl'e" always counts, 20 subjects add column 20, and 25 add
// columns 20 to 25, which makes 7 and a required total of 3 + 7 = 10.
void TestLehrerBedarfHSRegeln::subjectsInUseLimitCorrectionsAndTeachers_data()
{
    QTest::addColumn<int>("profilZahl");
    QTest::addColumn<QString>("korrektur");
    QTest::addColumn<QString>("soll");
    QTest::newRow("no subjects") << 0 << "1"
                                 << "4"; // 3 Std.T. + the correction under "Erl'e"
    QTest::newRow("20 subjects") << 20 << "2"
                                 << "5";
    QTest::newRow("25 subjects") << 25 << "7"
                                 << "10";
    QTest::newRow("30 subjects stop at 25") << 30 << "7"
                                            << "10";
}

void TestLehrerBedarfHSRegeln::subjectsInUseLimitCorrectionsAndTeachers()
{
    QFETCH(int, profilZahl);
    LehrerbedarfSatz s = bedarf({33});
    for (int n = 20; n <= ErlassSpalte; ++n)
        FachwertSetzen(s, n, FachKorrektur, 1);
    // Each column gets a teacher, so a text left empty further down can be due to the limit alone
    // and not to a missing number.
    for (int n = 1; n <= Fachspalten; ++n)
        FachwertSetzen(s, n, FachLehrerzahl, 1);
    auto tafel = Testhilfen::stundentafel();
    for (int n : {4, 21, 23})
        Testhilfen::tafelzelle(tafel, 5, n, 1, QStringLiteral("g"));
    const Blatt b = Berechnen(s, tafel, profilZahl);
    // The same 3 hours even with no subject in use. In this sheet the limit cuts corrections and
    // teachers, not the hours of the grid.
    QCOMPARE(b.direkt[1], QStringLiteral("3"));
    QTEST(b.direkt[7], "korrektur");
    QTEST(b.direkt[6], "soll");
    // Written for each number of subjects, 0 included, since this column lies outside the limit.
    QCOMPARE(b.korrektur[ErlassSpalte], QStringLiteral("1"));
    // Columns beyond the limit must be empty and not "0", and those within it must be written, so
    // both directions are checked. For 30 subjects no column is empty.
    for (int n = 1; n <= Fachspalten; ++n) {
        QCOMPARE(b.korrektur[n].isEmpty(), n > profilZahl);
        QCOMPARE(b.lehrAnzahl[n].isEmpty(), n > profilZahl);
        QCOMPARE(b.auftraegeLehrer[n].isEmpty(), n > profilZahl);
    }
    QVERIFY(b.fehler.empty());
}

// NaN and infinity count as 0 wherever they are stored, in the record as well as in the hour
// table. The pupils remain 33 + 0, the class count remains 1, and no sum is spoiled.
void TestLehrerBedarfHSRegeln::storedValueThatIsNoNumberShowsZero()
{
    LehrerbedarfSatz s = bedarf({33});
    // Assigned to the array itself, with the input column as first index and the row as second;
    // WertSetzen takes them the other way round.
    s.Werte(1, WertMaedchen) = std::numeric_limits<float>::quiet_NaN();
    s.Fachwerte(3, FachKorrektur) = std::numeric_limits<float>::infinity();
    auto tafel = Testhilfen::stundentafel();
    // Level 5 has one class for this column, so it is the unusable hours that bring both the cell
    // and the assignments to 0.
    Testhilfen::tafelzelle(tafel, 5, 4, std::numeric_limits<float>::quiet_NaN(), QStringLiteral(" "));
    const Blatt b = Berechnen(s, tafel, 25);
    QCOMPARE(b.weiblich[1], QStringLiteral("0"));
    QCOMPARE(b.sZahl[1], QStringLiteral("33"));
    QCOMPARE(b.klZahl[1], QStringLiteral("1"));
    QCOMPARE(b.korrektur[3], QStringLiteral("0"));
    QCOMPARE(b.direkt[7], QStringLiteral("0"));
    QCOMPARE(b.sp[4][1], QStringLiteral("0"));
    QCOMPARE(b.auftraege[4], QStringLiteral("0"));
}

void TestLehrerBedarfHSRegeln::anyStoredValueLeavesNoFailureUncaught_data()
{
    Bedarfstest::jedeZahlZeilen();
}

// The levels run from ErsteStufe to 10 here. Any failure must end up in the result under the given
// form name instead of leaving Berechnen as an exception, and 30 subjects test the stop at 25
// columns along with it.
void TestLehrerBedarfHSRegeln::anyStoredValueLeavesNoFailureUncaught()
{
    QFETCH(float, wert);
    Bedarfstest::jedeZahlUeberstehen(
        wert, ErsteStufe, 10, QStringLiteral("frmLehrerBedarfHS"),
        [](const auto& s, const auto& t) { return Berechnen(s, t, 30, QStringLiteral("0")); });
}

// The generated main() sets up no GUI application, which is enough because Berechnen returns plain
// texts and colours.
QTEST_GUILESS_MAIN(TestLehrerBedarfHSRegeln)
#include "tst_LehrerBedarfHSRegeln.moc"
