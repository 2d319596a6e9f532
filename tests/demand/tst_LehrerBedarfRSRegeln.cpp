// The recomputation of the Realschule teacher-demand sheet: the texts and colours it derives
// from the working record and the hour table of the levels 5 to 10.

#include "core/Zahlen.h"
#include "demand/Bedarfsregeln.h"
#include "demand/LehrerBedarfRSRegeln.h"
#include "tests/demand/Bedarfstest.h"
#include "tests/support/Satzbau.h"

#include <QtTest>
#include <limits>

using namespace LehrerBedarfRSRegeln;
using namespace Bedarfsregeln;
using Bedarfstest::bedarf;
using Bedarfstest::liste;
using Bedarfstest::spalten;

// QTest::addColumn and QFETCH carry the record in a QVariant, which needs the type declared as a
// metatype. The macro has to stand at global scope and before the first use.
Q_DECLARE_METATYPE(LehrerbedarfSatz)

namespace {

// A small school: 30 + 32 pupils at level 5, 17 + 18 at level 6,
// 6 + 6 in "FKL" with one additional "FKL" class.
LehrerbedarfSatz beispiel()
{
    // The list gives the boys: positions 1 to 6 are the levels 5 to 10, position 7 is "FKL". The
    // later setters use the same column numbers.
    LehrerbedarfSatz s = bedarf({30, 17, 0, 0, 0, 0, 6});
    WertSetzen(s, WertMaedchen, 1, 32);
    WertSetzen(s, WertMaedchen, 2, 18);
    WertSetzen(s, WertMaedchen, 7, 6);
    // An additional class does not enter the class count of its column: klZahl[7] stays 1 for the
    // 12 pupils, and the extra class only shows in summeFKL as 1 + 1 = 2.
    WertSetzen(s, WertZusatzklassen, 7, 1);
    return s;
}

} // namespace

// The tests share no fixture: each builds its own record and hour table, calls Berechnen and
// compares the texts of the returned Blatt. So they can run singly and in any order. Q_OBJECT in a
// .cpp file is why the .moc file is included at the end.
class TestLehrerBedarfRSRegeln : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with its rows through the suffix "_data", so both names have to be
    // changed together. Without its data function a test has no columns to fetch.
    void classFigures_data();
    void classFigures();
    void derivedCountsAndTheirColours();
    void subjectCell_data();
    void subjectCell();
    void nwaGroupsOfTheLevelFiveExample();
    void assignmentsPerTeacher_data();
    void assignmentsPerTeacher();
    void balance();
    void fullSheet();
    void subjectsInUseLimitTheTotals_data();
    void subjectsInUseLimitTheTotals();
    void classCountBeyondSixteenBitsKeepsItsText();
    void missingHourTableRecordIsReportedOncePerLevel();
    void failingDivisionIsReportedPerCell();
    void storedValueThatIsNoNumberShowsZero();
    void anyStoredValueLeavesNoFailureUncaught_data();
    void anyStoredValueLeavesNoFailureUncaught();
};

void TestLehrerBedarfRSRegeln::classFigures_data()
{
    QTest::addColumn<LehrerbedarfSatz>("satz");
    QTest::addColumn<QStringList>("klZahl");
    QTest::addColumn<QString>("sGesamt");
    QTest::addColumn<QString>("orgErlass");
    QTest::addColumn<QString>("summeRegel");
    QTest::addColumn<QString>("summeFKL");
    QTest::addColumn<QString>("klStaerke");
    QTest::addColumn<QString>("mittelwert");

    // 109 pupils over 4 level classes and 2 of "FKL" give 18,17, shown as "18,2". The mean lies
    // halfway between the strength and the divisor 33: 25,6, cut to 25.
    QTest::newRow("levels 5 and 6 with FKL and one more FKL class") << beispiel() << liste("2 2 0 0 0 0 1") << "109"
                                                                    << "4"
                                                                    << "4"
                                                                    << "2"
                                                                    << "18,2"
                                                                    << "25";

    // Base of the next two rows: 6 x 25 + 12 = 162 pupils in 6 + 1 classes, so 23,14 a class. Both
    // variants copy this record, so a change here moves their expected texts as well.
    LehrerbedarfSatz je25 = bedarf({25, 25, 25, 25, 25, 25, 12});
    QTest::newRow("25 a level, 12 in FKL") << je25 << liste("1 1 1 1 1 1 1") << "162"
                                           << "6"
                                           << "6"
                                           << "1"
                                           << "23,1"
                                           << "28";
    // The additional class raises summeRegel from 6 to 7 but not orgErlass. The strength divides
    // by orgErlass and summeFKL, hence still 162 / 7.
    LehrerbedarfSatz zusatzStufe = je25;
    WertSetzen(zusatzStufe, WertZusatzklassen, 2, 1);
    QTest::newRow("an additional level class leaves the strength") << zusatzStufe << liste("1 1 1 1 1 1 1") << "162"
                                                                   << "6"
                                                                   << "7"
                                                                   << "1"
                                                                   << "23,1"
                                                                   << "28";
    // Here the additional class does lower the strength, because summeFKL is part of its divisor:
    // 162 / (6 + 2) = 20,25. A tie goes to the even digit, so "20,2" and not "20,3".
    LehrerbedarfSatz zusatzFkl = je25;
    WertSetzen(zusatzFkl, WertZusatzklassen, 7, 1);
    QTest::newRow("an additional FKL class: 20,25 to the even tenth") << zusatzFkl << liste("1 1 1 1 1 1 1") << "162"
                                                                      << "6"
                                                                      << "6"
                                                                      << "2"
                                                                      << "20,2"
                                                                      << "26";
    // Both sides of the class limit: 66 pupils still fit into 2 classes of 33, while 67 need a
    // third.
    QTest::newRow("66 and 67 pupils by 33") << bedarf({0, 66, 67}) << liste("0 2 3 0 0 0 0") << "133"
                                            << "5"
                                            << "5"
                                            << "0"
                                            << "26,6"
                                            << "29";
    // Without classes there is no strength to average, so the mean is not written. It stays empty
    // here because the Vorher handed in is empty too.
    QTest::newRow("empty sheet keeps the mean") << bedarf() << liste("0 0 0 0 0 0 0") << "0"
                                                << "0"
                                                << "0"
                                                << "0"
                                                << "0"
                                                << "";
    // A divisor of 0 is no failure: the count becomes -1 in all seven columns, even those without
    // pupils. The sums follow with -6 and -1, and a class total below zero gives the strength "0"
    // and no mean.
    QTest::newRow("divisor 0: every column -1") << bedarf({10}, 0) << liste("-1 -1 -1 -1 -1 -1 -1") << "10"
                                                << "-6"
                                                << "-6"
                                                << "-1"
                                                << "0"
                                                << "";
}

void TestLehrerBedarfRSRegeln::classFigures()
{
    QFETCH(LehrerbedarfSatz, satz);
    // 23 is the number of subjects in use. The empty Vorher stands for a sheet without earlier
    // texts, so no expected value can come from a kept one.
    const Blatt b = Berechnen(satz, Testhilfen::stundentafel(), 23, Vorher{});
    QTEST(spalten(b.klZahl), "klZahl");
    QTEST(b.sGesamt, "sGesamt");
    QTEST(b.orgErlass, "orgErlass");
    // The total in gesamt[1] has to agree with orgErlass, so it is checked against the same data
    // column.
    QTEST(b.gesamt[1], "orgErlass");
    QTEST(b.summeRegel, "summeRegel");
    QTEST(b.summeFKL, "summeFKL");
    QCOMPARE(b.fkl, b.klZahl[7]);
    QTEST(b.klStaerke, "klStaerke");
    QTEST(b.mittelwert, "mittelwert");
    // Holds for all rows, including the one with divisor 0: none of these inputs may be reported
    // as a failure.
    QVERIFY(b.fehler.empty());
}

void TestLehrerBedarfRSRegeln::derivedCountsAndTheirColours()
{
    // The counts are chosen so that some differences fall below zero. Level 8: 60 - 20 - 25 = 15
    // for "F"; "FKL": 10 - 6 - 6 = -2; level 7: 25 - 20 - 8 = -3 without religion. Negative
    // results are kept as they are and turn red.
    LehrerbedarfSatz s = bedarf({10, 10, 25, 60, 10, 30, 10});
    WertSetzen(s, WertNuT, 4, 20);
    WertSetzen(s, WertMUM, 4, 25);
    WertSetzen(s, WertNuT, 7, 6);
    WertSetzen(s, WertMUM, 7, 6);
    WertSetzen(s, WertEvReligion, 3, 20);
    WertSetzen(s, WertRkReligion, 3, 8);
    WertSetzen(s, WertMu, 5, 4);
    WertSetzen(s, WertMu, 6, 12);
    const Blatt b = Berechnen(s, Testhilfen::stundentafel(), 23);
    QCOMPARE(b.franz[4], QStringLiteral("15"));
    QCOMPARE(b.franzFarbe[4], Normal);
    QCOMPARE(b.franz[7], QStringLiteral("-2"));
    QCOMPARE(b.franzFarbe[7], Rot);
    QCOMPARE(b.ohneRU[3], QStringLiteral("-3"));
    QCOMPARE(b.ohneRUFarbe[3], Rot);
    // "F" only from level 7, "BK" only at level 10; below, "0" with the colour untouched.
    for (int c : {1, 2}) {
        QCOMPARE(b.franz[c], QStringLiteral("0"));
        QVERIFY(!b.franzFarbe[c].isValid());
    }
    for (int c = 1; c <= 5; ++c) {
        QCOMPARE(b.bk[c], QStringLiteral("0"));
        QVERIFY(!b.bkFarbe[c].isValid());
    }
    QCOMPARE(b.bk[6], QStringLiteral("18"));
    QCOMPARE(b.bk[7], QStringLiteral("10"));
    // Level 7 is the first with "F". Nobody is in NuT or MUM there, so all 25 pupils count.
    QCOMPARE(b.franz[3], QStringLiteral("25"));
    // "FKL" enters no total of the levels.
    QCOMPARE(b.gesamt[11], QStringLiteral("80")); // 25 + 15 + 10 + 30 (levels 7 to 10)
    QCOMPARE(b.gesamt[8], QStringLiteral("117")); // 145 pupils, 28 of them in religion
    QCOMPARE(b.gesamt[3], QStringLiteral("145"));
    // "Mu" is totalled over the levels 9 and 10, 4 + 12, while "BK" has only the 18 of level 10,
    // as the column shows "0" below it.
    QCOMPARE(b.gesamt[12], QStringLiteral("16"));
    QCOMPARE(b.gesamt[13], QStringLiteral("18"));
    // The overall pupil number does include the 10 of "FKL", unlike gesamt[3] with its 145.
    QCOMPARE(b.sGesamt, QStringLiteral("155"));
}

void TestLehrerBedarfRSRegeln::subjectCell_data()
{
    QTest::addColumn<int>("stufe");
    QTest::addColumn<int>("spalte");
    QTest::addColumn<QString>("merkmal");
    QTest::addColumn<float>("stunden");
    QTest::addColumn<float>("schueler");
    QTest::addColumn<float>("extra");   // "Mu" or "NuT" pupils, or protestant pupils in column 1
    QTest::addColumn<QString>("zelle"); // empty: the cell is not written
    QTest::addColumn<QString>("auftraege");
    // 40 pupils by 33 make 2 groups, times 2 hours gives 4. The assignments count the groups, not
    // the hours.
    QTest::newRow("Rev: 40 pupils by g") << 5 << 1 << "g+" << 2.0f << 40.0f << 40.0f << "4"
                                         << "2";
    // A blank mark takes the count as it is, without forming groups. With 10 pupils and 12 in
    // religion the -2 goes through to the cell and to the assignments.
    QTest::newRow("Eth: -2 without religion, blank") << 6 << 3 << " " << 1.0f << 10.0f << 12.0f << "-2"
                                                     << "-2";
    QTest::newRow("D: 3 classes") << 8 << 4 << " " << 5.0f << 99.0f << 0.0f << "15"
                                  << "3";
    // "z" doubles the classes: 3 become 6, times 5 hours gives 30, and the assignments double too.
    QTest::newRow("D: 3 classes, z") << 8 << 4 << "z" << 5.0f << 99.0f << 0.0f << "30"
                                     << "6";
    QTest::newRow("D: f") << 8 << 4 << "f" << 5.0f << 99.0f << 0.0f << "0"
                          << "0";
    // A cell without hours gives no assignments either, although there are 3 classes.
    QTest::newRow("D: no hours") << 8 << 4 << " " << 0.0f << 99.0f << 0.0f << "0"
                                 << "0";
    QTest::newRow("D: 1,5 hours") << 8 << 4 << " " << 1.5f << 99.0f << 0.0f << "4,5"
                                  << "3";
    // NWA adds 1,5 hours a group to the class hours: 3 x 2 + 3 x 1,5 = 10,5. The assignments are
    // two a class, so 6.
    QTest::newRow("NWA at 6: 3 classes, 2 h, 3 groups by g") << 6 << 11 << "g" << 2.0f << 99.0f << 0.0f << "10,5"
                                                             << "6";
    // Shows that assignments follow the classes and not the groups: 62 pupils make 2 classes and 3
    // groups, yet the result is 4, not 5. Hours: 2 x 1 + 3 x 1,5 = 6,5.
    QTest::newRow("NWA at 7: 62 pupils, n gives 3 groups") << 7 << 11 << "n" << 1.0f << 62.0f << 0.0f << "6,5"
                                                           << "4";
    // Without hours the 1,5 a group must be dropped as well; otherwise the 3 groups would still
    // bring 4,5.
    QTest::newRow("NWA at 5 without hours adds nothing") << 5 << 11 << "n" << 0.0f << 62.0f << 0.0f << "0"
                                                         << "0";
    QTest::newRow("NWA at 8 is not written") << 8 << 11 << " " << 2.0f << 99.0f << 0.0f << ""
                                             << "0";
    QTest::newRow("Mu at 9: classes") << 9 << 15 << " " << 2.0f << 66.0f << 20.0f << "4"
                                      << "2";
    // Level 10 switches from classes to the pupils who chose "Mu": 40 by 33 gives 2 groups. The 66
    // pupils of the level play no part.
    QTest::newRow("Mu at 10: the Mu pupils") << 10 << 15 << "g" << 2.0f << 66.0f << 40.0f << "4"
                                             << "2";
    // 66 - 40 = 26 pupils, and the blank mark takes them one by one, hence 26 and not one group.
    QTest::newRow("BK at 10: the pupils outside Mu") << 10 << 16 << " " << 1.0f << 66.0f << 40.0f << "26"
                                                     << "26";
    QTest::newRow("BK at 9: classes") << 9 << 16 << " " << 1.0f << 66.0f << 40.0f << "2"
                                      << "2";
    // 17 boys by 16 places need a second group.
    QTest::newRow("S(m): boys by t") << 7 << 18 << "t" << 1.0f << 17.0f << 0.0f << "2"
                                     << "2";
    QTest::newRow("T at 5 is not written") << 5 << 20 << " " << 2.0f << 30.0f << 20.0f << ""
                                           << "0";
    QTest::newRow("T at 7: NuT pupils by h") << 7 << 20 << "h" << 2.0f << 30.0f << 20.0f << "4"
                                             << "2";
    // 50 - 20 = 30 pupils by 15 places give 2 groups, times 3 hours.
    QTest::newRow("F at 8: pupils outside NuT and MUM by i") << 8 << 22 << "i" << 3.0f << 50.0f << 20.0f << "6"
                                                             << "2";
    QTest::newRow("F at 6 is not written") << 6 << 22 << " " << 3.0f << 50.0f << 0.0f << ""
                                           << "0";
    // 60 pupils in 2 classes have the strength 30; halfway to 33 is 31,5, cut to 31. 60 by 31
    // gives 2 groups.
    QTest::newRow("IT at 6: 60 pupils by the mean 31") << 6 << 23 << "m" << 1.0f << 60.0f << 0.0f << "2"
                                                       << "2";
    QTest::newRow("IT at 7 is not written") << 7 << 23 << " " << 1.0f << 60.0f << 0.0f << ""
                                            << "0";
    QTest::newRow("n: no pupils give no group") << 5 << 23 << "n" << 2.0f << 0.0f << 0.0f << "0"
                                                << "0";
    // Just past a limit of "n": the 40 pupils of level 7 in fullSheet still make one group.
    QTest::newRow("n: 41 pupils give 2 groups") << 5 << 23 << "n" << 2.0f << 41.0f << 0.0f << "4"
                                                << "2";
}

void TestLehrerBedarfRSRegeln::subjectCell()
{
    QFETCH(int, stufe);
    QFETCH(int, spalte);
    QFETCH(QString, merkmal);
    QFETCH(float, stunden);
    QFETCH(float, schueler);
    QFETCH(float, extra);
    QFETCH(QString, zelle);
    // Record columns start at 1 for level 5, whereas the hour table is addressed by the level
    // itself.
    const int r = stufe - 4;
    LehrerbedarfSatz s = bedarf();
    // All pupils are entered as boys, so the same number serves the level total and the boys'
    // column 18.
    WertSetzen(s, WertJungen, r, schueler);
    // Puts the extra pupils where the column under test takes its count from: religion for 1 and
    // 3, "NuT" from 20 on, "Mu" for the rest. Columns that count classes ignore them.
    WertSetzen(s, spalte == 1 || spalte == 3 ? WertEvReligion : spalte >= 20 ? WertNuT : WertMu, r, extra);
    auto tafel = Testhilfen::stundentafel();
    Testhilfen::tafelzelle(tafel, stufe, spalte, stunden, merkmal);
    // With all 25 columns in use no cell is left out of direkt[1], which the check of the hour
    // table total below relies on.
    const Blatt b = Berechnen(s, tafel, 25);
    QCOMPARE(b.sp[spalte][r], zelle);
    QTEST(b.auftraege[spalte], "auftraege");
    // An unwritten cell stays empty, but the totals it would enter still show "0".
    const QString summe = zelle.isEmpty() ? QStringLiteral("0") : zelle;
    // The subject totals follow the first 13 entries, so column 1 is found at index 14 and D,
    // column 4, at 17.
    QCOMPARE(b.gesamt[13 + spalte], summe);
    QCOMPARE(b.summen[r], summe);
    QCOMPARE(b.direkt[1], summe);
    QVERIFY(b.fehler.empty());
}

void TestLehrerBedarfRSRegeln::nwaGroupsOfTheLevelFiveExample()
{
    auto tafel = Testhilfen::stundentafel();
    Testhilfen::tafelzelle(tafel, 5, 11, 3, QStringLiteral("n"));
    const Blatt b = Berechnen(beispiel(), tafel, 23);
    QCOMPARE(b.sp[11][1], QStringLiteral("10,5")); // 2 classes x 3 + 3 groups x 1,5
    // Two a class for 2 classes; the 3 groups do not count.
    QCOMPARE(b.auftraege[11], QStringLiteral("4"));
    QCOMPARE(b.gesamt[24], QStringLiteral("10,5"));
    QCOMPARE(b.summen[1], QStringLiteral("10,5"));
    // Level 6 has 35 pupils but no NWA hours in its record: nothing.
    QCOMPARE(b.sp[11][2], QStringLiteral("0"));
    // NWA ends at level 7, so the cells of the levels 8 to 10 are not written at all, in contrast
    // to the "0" of level 6.
    for (int r = 4; r <= 6; ++r)
        QVERIFY(b.sp[11][r].isEmpty());
}

void TestLehrerBedarfRSRegeln::assignmentsPerTeacher_data()
{
    // The rows come from the shared Bedarfstest helper. They have to supply the columns auftraege,
    // lehrer, jeLehrer and farbe that the test reads.
    Bedarfstest::auftraegeJeLehrerZeilen();
}

void TestLehrerBedarfRSRegeln::assignmentsPerTeacher()
{
    // Column 5 counts the classes of level 5, one hour each, of one pupil a class.
    QFETCH(float, auftraege);
    QFETCH(float, lehrer);
    // The divisor 1 turns the pupil number into the class count, which lets a row set the number
    // of assignments directly.
    LehrerbedarfSatz s = bedarf({auftraege}, 1);
    FachwertSetzen(s, 5, FachLehrerzahl, lehrer);
    auto tafel = Testhilfen::stundentafel();
    Testhilfen::tafelzelle(tafel, 5, 5, 1, QStringLiteral(" "));
    const Blatt b = Berechnen(s, tafel, 25);
    QCOMPARE(b.auftraege[5], ZellenText(auftraege));
    QCOMPARE(b.lehrAnzahl[5], ZellenText(lehrer));
    QTEST(b.auftraegeLehrer[5], "jeLehrer");
    QTEST(b.auftraegeLehrerFarbe[5], "farbe");
}

void TestLehrerBedarfRSRegeln::balance()
{
    LehrerbedarfSatz s = bedarf();
    WertSetzen(s, WertErlasse, 1, 2);
    WertSetzen(s, WertIstSoll, IstSollGanztag, 10);
    WertSetzen(s, WertZuweisung, 1, 4);
    WertSetzen(s, WertZuweisung, 7, 1.5f);
    WertSetzen(s, WertIstSoll, IstSollKV, 2);
    WertSetzen(s, WertIstSoll, IstSollIst, 11);
    WertSetzen(s, WertIstSoll, IstSollAnrechnung, 20);
    s.Stichtag = DatumsWert(QDate(2005, 8, 1));
    const auto tafel = Testhilfen::stundentafel();
    Blatt b = Berechnen(s, tafel, 23);
    QCOMPARE(b.erlasse[1], QStringLiteral("2"));
    QCOMPARE(b.gesamt[39], QStringLiteral("2"));
    QCOMPARE(b.direkt[1], QStringLiteral("0"));
    QCOMPARE(b.direkt[2], QStringLiteral("2"));
    // 0 from the hour table + 2 by decree + 10 all-day.
    QCOMPARE(b.direkt[4], QStringLiteral("12"));
    QCOMPARE(b.direkt[5], QStringLiteral("5,5"));
    QCOMPARE(b.direkt[7], QStringLiteral("0"));
    // The demand of 12, the allocations of 5,5 (4 + 1,5) and the 2 of IstSollKV add up to 19,5.
    QCOMPARE(b.direkt[6], QStringLiteral("19,5"));
    QVERIFY(b.direkt[0].isEmpty());
    QVERIFY(b.direkt[3].isEmpty());
    QCOMPARE(b.ergaenz[7], QStringLiteral("1,5"));
    QCOMPARE(b.istSoll[1], QStringLiteral("01.08.2005"));
    QCOMPARE(b.istSoll[IstSollGanztag], QStringLiteral("10"));
    // Without current teacher hours "Ist: " shows its stored entry, with them the difference.
    QCOMPARE(b.istSoll[IstSollIst], QStringLiteral("11"));
    // From here on "Ist: " is the teacher hours less the 20 of IstSollAnrechnung: 500 gives 480,
    // and 10 gives -10 without being cut at zero. The stored 11 no longer matters.
    WertSetzen(s, WertIstSoll, IstSollLehrerStd, 500);
    QCOMPARE(Berechnen(s, tafel, 23).istSoll[IstSollIst], QStringLiteral("480"));
    WertSetzen(s, WertIstSoll, IstSollLehrerStd, 10);
    QCOMPARE(Berechnen(s, tafel, 23).istSoll[IstSollIst], QStringLiteral("-10"));
    // Corrections of the subjects and of the decree column count into "Korretur+/-: ".
    FachwertSetzen(s, 3, FachKorrektur, -1);
    FachwertSetzen(s, ErlassSpalte, FachKorrektur, 2.5f);
    b = Berechnen(s, tafel, 23);
    QCOMPARE(b.korrektur[3], QStringLiteral("-1"));
    QCOMPARE(b.korrektur[ErlassSpalte], QStringLiteral("2,5"));
    QCOMPARE(b.gesamt[41], QStringLiteral("1,5"));
    QCOMPARE(b.direkt[7], QStringLiteral("1,5"));
    // The corrections, -1 + 2,5 = 1,5, raise the former 19,5 to 21.
    QCOMPARE(b.direkt[6], QStringLiteral("21"));
}

void TestLehrerBedarfRSRegeln::fullSheet()
{
    // Levels 5, 7 and 10 and "FKL"; hours in Rev, D, NWA, Mu, BK, T and IT.
    LehrerbedarfSatz s = bedarf({30, 0, 20, 0, 0, 25, 8});
    WertSetzen(s, WertMaedchen, 1, 32);
    WertSetzen(s, WertMaedchen, 3, 20);
    WertSetzen(s, WertMaedchen, 6, 25);
    WertSetzen(s, WertEvReligion, 1, 40);
    WertSetzen(s, WertNuT, 3, 17);
    WertSetzen(s, WertMUM, 3, 10);
    WertSetzen(s, WertMu, 6, 20);
    WertSetzen(s, WertErlasse, 3, 1);
    WertSetzen(s, WertIstSoll, IstSollGanztag, 4);
    FachwertSetzen(s, 4, FachLehrerzahl, 2);
    auto tafel = Testhilfen::stundentafel();
    for (int stufe = 5; stufe <= 10; ++stufe) {
        // Mu and BK count classes as they are up to level 9, pupils in groups of 33 at level 10.
        const QString musisch = stufe == 10 ? QStringLiteral("g") : QStringLiteral(" ");
        Testhilfen::tafelzelle(tafel, stufe, 1, 2, QStringLiteral("g"));
        Testhilfen::tafelzelle(tafel, stufe, 4, 4, QStringLiteral(" "));
        Testhilfen::tafelzelle(tafel, stufe, 11, 2, QStringLiteral("n"));
        Testhilfen::tafelzelle(tafel, stufe, 15, 2, musisch);
        Testhilfen::tafelzelle(tafel, stufe, 16, 2, musisch);
        Testhilfen::tafelzelle(tafel, stufe, 20, 2, QStringLiteral("t")); // 16 places
        Testhilfen::tafelzelle(tafel, stufe, 23, 1, QStringLiteral("i")); // 15 places
    }
    const Blatt b = Berechnen(s, tafel, 23);
    // Checked first, because a reported failure would leave a kept text or a "0" behind and make
    // the figures below hard to read.
    QVERIFY(b.fehler.empty());
    QCOMPARE(spalten(b.klZahl), liste("2 0 2 0 0 2 1"));
    // Level 5: Rev 2 groups x 2, D 2 x 4, NWA 2 x 2 + 3 x 1,5, Mu 2 x 2, BK 2 x 2, IT 5 x 1.
    QCOMPARE(b.sp[1][1], QStringLiteral("4"));
    QCOMPARE(b.sp[4][1], QStringLiteral("8"));
    QCOMPARE(b.sp[11][1], QStringLiteral("8,5"));
    QCOMPARE(b.sp[15][1], QStringLiteral("4"));
    QCOMPARE(b.sp[23][1], QStringLiteral("5"));
    // 4 + 8 + 8,5 + 4 + 4 + 5 = 33,5. T is not written at level 5 and adds nothing.
    QCOMPARE(b.summen[1], QStringLiteral("33,5"));
    // Level 6 has no pupils: NWA's "n" counts no group, nothing lowers the sums.
    QCOMPARE(b.summen[2], QStringLiteral("0"));
    // Level 7: D 2 x 4, NWA 2 x 2 + 1 x 1,5, Mu and BK 2 x 2, T 17 by 16 = 2 x 2.
    QCOMPARE(b.sp[11][3], QStringLiteral("5,5"));
    QCOMPARE(b.sp[20][3], QStringLiteral("4"));
    QCOMPARE(b.summen[3], QStringLiteral("25,5"));
    // Level 10: Mu 20 pupils by 33, BK 30 by 33: one group each.
    QCOMPARE(b.sp[15][6], QStringLiteral("2"));
    QCOMPARE(b.sp[16][6], QStringLiteral("2"));
    QCOMPARE(b.summen[6], QStringLiteral("12"));
    QCOMPARE(b.gesamt[17], QStringLiteral("24")); // D over the levels
    QCOMPARE(b.auftraege[4], QStringLiteral("6"));
    // 6 assignments, 2 classes at each of three levels, over the 2 teachers set above.
    QCOMPARE(b.auftraegeLehrer[4], QStringLiteral("3"));
    QCOMPARE(b.auftraege[11], QStringLiteral("8")); // two a class at levels 5 and 7
    // The three level sums: 33,5 + 25,5 + 12.
    QCOMPARE(b.gesamt[40], QStringLiteral("71"));
    QCOMPARE(b.direkt[4], QStringLiteral("76")); // 71 + 1 decree + 4 all-day
    QCOMPARE(b.direkt[6], QStringLiteral("76"));
}

void TestLehrerBedarfRSRegeln::subjectsInUseLimitTheTotals_data()
{
    QTest::addColumn<int>("profilZahl");
    QTest::addColumn<QString>("stundentafel");
    QTest::addColumn<QString>("korrektur");
    QTest::newRow("none") << 0 << "0"
                          << "1";
    QTest::newRow("20 subjects") << 20 << "15"
                                 << "1";
    // Column 22, "F", comes in and lifts the hours from 15 to 16. The corrections of the columns
    // 21 to 25 join that of the decree column: 5 + 1 = 6.
    QTest::newRow("25 subjects") << 25 << "16"
                                 << "6";
    // A number above the columns of the sheet must behave like 25 and not reach past the last
    // subject.
    QTest::newRow("30 subjects: the 25 columns") << 30 << "16"
                                                 << "6";
}

void TestLehrerBedarfRSRegeln::subjectsInUseLimitTheTotals()
{
    QFETCH(int, profilZahl);
    // One class of 33 boys at level 8, all in protestant religion; one hour by "g" in every
    // column gives one group in Rev, 4 to 10, 12 to 18 and F: 15 of them up to column 20.
    LehrerbedarfSatz s = bedarf({0, 0, 0, 33});
    WertSetzen(s, WertEvReligion, 4, 33);
    // The decree column is included on purpose: its correction counts even with no subject in use,
    // which is the "1" of the first rows.
    for (int n = 21; n <= ErlassSpalte; ++n)
        FachwertSetzen(s, n, FachKorrektur, 1);
    auto tafel = Testhilfen::stundentafel();
    for (int n = 1; n <= Fachspalten; ++n)
        Testhilfen::tafelzelle(tafel, 8, n, 1, QStringLiteral("g"));
    const Blatt b = Berechnen(s, tafel, profilZahl);
    QTEST(b.direkt[1], "stundentafel");
    QTEST(b.direkt[7], "korrektur");
    // The limit touches the sheet totals only; the sum of the level takes in all columns, whatever
    // the number of subjects.
    QCOMPARE(b.summen[4], QStringLiteral("16"));
    // Teacher number and assignments per teacher are written only for subjects in use, so these
    // two stay empty below 21 and 25.
    QCOMPARE(b.lehrAnzahl[21].isEmpty(), profilZahl < 21);
    QCOMPARE(b.auftraegeLehrer[25].isEmpty(), profilZahl < 25);
    QCOMPARE(b.korrektur[ErlassSpalte], QStringLiteral("1"));
}

void TestLehrerBedarfRSRegeln::classCountBeyondSixteenBitsKeepsItsText()
{
    // 40000 pupils exceed 32767, the largest signed number of 16 bits, although the classes they
    // would make, some 1213, do not.
    LehrerbedarfSatz s = bedarf({20000, 33});
    WertSetzen(s, WertMaedchen, 1, 20000);
    auto tafel = Testhilfen::stundentafel();
    Testhilfen::tafelzelle(tafel, 5, 4, 1, QStringLiteral(" "));
    Vorher vorher;
    // The text the sheet showed before. As the new count fails, the recomputation goes on with
    // this 3.
    vorher.klZahl[1] = QStringLiteral("3");
    const Blatt b = Berechnen(s, tafel, 23, vorher);
    QCOMPARE(int(b.fehler.size()), 1);
    QCOMPARE(b.fehler[0].ort, QStringLiteral("frmLehrerBedarfRS:PlanAktualisieren"));
    // Empty means "not written" here, so the caller's old text stays; the 3 is used for the sums
    // but not returned.
    QVERIFY(b.klZahl[1].isEmpty());
    QCOMPARE(b.klZahl[2], QStringLiteral("1"));
    QCOMPARE(b.sZahl[1], QStringLiteral("40000"));
    QCOMPARE(b.gesamt[1], QStringLiteral("4")); // the kept 3 and level 6's one
    QCOMPARE(b.sp[4][1], QStringLiteral("3"));
}

void TestLehrerBedarfRSRegeln::missingHourTableRecordIsReportedOncePerLevel()
{
    auto tafel = Testhilfen::stundentafel();
    for (int stufe = 5; stufe <= 10; ++stufe)
        Testhilfen::tafelzelle(tafel, stufe, 4, 2, QStringLiteral(" "));
    // The last argument bounds the hour table: the levels 8, 9 and 10 count as having no record,
    // which gives the 3 failures below, one a level and not one a cell.
    const Blatt b = Berechnen(bedarf({33, 33, 33, 33, 33, 33}), tafel, 23, Vorher{}, 8); // levels up to 7
    QCOMPARE(int(b.fehler.size()), 3);
    QVERIFY(b.fehler[0].beschreibung.contains(QStringLiteral("Klassenstufe 8")));
    QCOMPARE(b.sp[4][3], QStringLiteral("2"));
    // The cells of a level without a record are still written, as "0", so the column total keeps
    // the three classes of the levels 5 to 7.
    for (int r = 4; r <= 6; ++r)
        QCOMPARE(b.sp[4][r], QStringLiteral("0"));
    QCOMPARE(b.auftraege[4], QStringLiteral("3"));
}

void TestLehrerBedarfRSRegeln::failingDivisionIsReportedPerCell()
{
    LehrerbedarfSatz s = bedarf({12, 12, 12});
    WertSetzen(s, WertParameter, ParNuTPlaetze, 40000); // beyond a whole number of 16 bits
    auto tafel = Testhilfen::stundentafel();
    // Two cells divide by the faulty parameter and the blank one between them does not. That shows
    // a failure stays with its cell: level 6 still gets its 12, and level 7 is still computed
    // after level 5 failed.
    Testhilfen::tafelzelle(tafel, 5, 18, 1, QStringLiteral("t"));
    Testhilfen::tafelzelle(tafel, 7, 18, 1, QStringLiteral("t"));
    Testhilfen::tafelzelle(tafel, 6, 18, 1, QStringLiteral(" "));
    const Blatt b = Berechnen(s, tafel, 25);
    QCOMPARE(int(b.fehler.size()), 2);
    for (const auto& f : b.fehler)
        QCOMPARE(f.ort, QStringLiteral("frmLehrerBedarfRS:Teilung"));
    QCOMPARE(b.sp[18][1], QStringLiteral("0"));
    QCOMPARE(b.sp[18][2], QStringLiteral("12"));
    QCOMPARE(b.sp[18][3], QStringLiteral("0"));
    QCOMPARE(b.auftraege[18], QStringLiteral("12"));
}

void TestLehrerBedarfRSRegeln::storedValueThatIsNoNumberShowsZero()
{
    LehrerbedarfSatz s = bedarf({33});
    // Written straight into the record, whose index order is column first, unlike WertSetzen. Were
    // it not read as 0, NaN would spread through the sums: 33 + NaN is NaN.
    s.Werte(1, WertMaedchen) = std::numeric_limits<float>::quiet_NaN();
    s.Fachwerte(3, FachKorrektur) = std::numeric_limits<float>::infinity();
    auto tafel = Testhilfen::stundentafel();
    // The hour table takes the level first and then the subject column, so this is D at level 5.
    tafel[5].Stunden[4] = std::numeric_limits<float>::quiet_NaN();
    const Blatt b = Berechnen(s, tafel, 25);
    QCOMPARE(b.weiblich[1], QStringLiteral("0"));
    QCOMPARE(b.sZahl[1], QStringLiteral("33"));
    QCOMPARE(b.klZahl[1], QStringLiteral("1"));
    QCOMPARE(b.sp[4][1], QStringLiteral("0"));
    QCOMPARE(b.korrektur[3], QStringLiteral("0"));
    QCOMPARE(b.direkt[7], QStringLiteral("0"));
}

void TestLehrerBedarfRSRegeln::anyStoredValueLeavesNoFailureUncaught_data()
{
    Bedarfstest::jedeZahlZeilen();
}

void TestLehrerBedarfRSRegeln::anyStoredValueLeavesNoFailureUncaught()
{
    QFETCH(float, wert);
    // The lambda fixes the arguments this sheet needs, so that the shared helper can call it with
    // a record and an hour table alone. 30 subjects bring all 25 columns into the totals.
    Bedarfstest::jedeZahlUeberstehen(wert, ErsteStufe, 10, QStringLiteral("frmLehrerBedarfRS"),
                                     [](const auto& s, const auto& t) { return Berechnen(s, t, 30, Vorher{}); });
}

// Runs with a QCoreApplication and needs no display. The colours compared are plain QColor values,
// which work without a GUI application.
QTEST_GUILESS_MAIN(TestLehrerBedarfRSRegeln)
#include "tst_LehrerBedarfRSRegeln.moc"
