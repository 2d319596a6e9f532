// The recomputation of the combined-school teacher-demand sheet: the texts and colours it derives
// from the working record and the Hauptschule contingent hour table.

#include "core/Zahlen.h"
#include "demand/Bedarfsregeln.h"
#include "demand/LehrerBedarfGHSRegeln.h"
#include "tests/demand/Bedarfstest.h"
#include "tests/support/Satzbau.h"

#include <QtTest>
#include <limits>

using namespace LehrerBedarfGHSRegeln;
using namespace Bedarfsregeln;
using Bedarfstest::spalten;

namespace {

// A new sheet with the given boys per input column (1 to 13) and class divisors.
LehrerbedarfSatz bedarf(const QList<float>& jungen = {}, float teilerGS = 31, float teilerHS = 33)
{
    // The shared helper takes the boys and the Hauptschule divisor; the primary divisor is a
    // parameter of this sheet and is added here. The defaults, 31 and 33, are those the worked
    // numbers in the tests below rest on.
    LehrerbedarfSatz s = Bedarfstest::bedarf(jungen, teilerHS);
    WertSetzen(s, WertParameter, ParKlassenteilerGS, teilerGS);
    return s;
}

} // namespace

// Each test fills a record and a contingent table of its own, passes them once or twice to
// Berechnen and compares the texts and colours of the returned Blatt. No state passes from one
// test to the next. The optional Vorher stands for the texts shown before the computation. An
// empty text in the result means "not written", which differs from "0", so several tests check
// isEmpty() rather than a value.
class TestLehrerBedarfGHSRegeln : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once for
    // each row it added, so the two names must stay paired.
    void classSummary_data();
    void classSummary();
    void derivedRowsAndTheirColours();
    void classCountThatCannotBeFormedKeepsItsText();
    void subjectColumnCell_data();
    void subjectColumnCell();
    void columnsOutsideTheirLevelsStayUnwritten();
    void meanLetterDividesByTheHauptschuleMean();
    void noPlacesOrDivisorGiveMinusOneGroup();
    void failingCountIsReportedPerCell();
    void assignmentsPerTeacher_data();
    void assignmentsPerTeacher();
    void requiredAndAvailableHours();
    void subjectsInUseLimitTheTotals_data();
    void subjectsInUseLimitTheTotals();
    void storedValueThatIsNoNumberShowsZero();
    void anyStoredValueLeavesNoFailureUncaught_data();
    void anyStoredValueLeavesNoFailureUncaught();
};

// A class count is the pupils divided by the level's divisor, rounded up: 33 by 31 gives 2. The
// strength is pupils by classes, 116 / 5 = 23,2, and the mean is halfway between strength and
// divisor, (23,2 + 31) / 2 = 27,1, shown as 27.
void TestLehrerBedarfGHSRegeln::classSummary_data()
{
    // Names and types here must match the QFETCH and QTEST calls in classSummary, and the values
    // of a row must follow this order.
    QTest::addColumn<QList<float>>("jungen");
    QTest::addColumn<float>("teilerGS");
    QTest::addColumn<float>("teilerHS");
    QTest::addColumn<QStringList>("klZahl");
    QTest::addColumn<QString>("orgErlass");
    QTest::addColumn<QString>("fkl");
    QTest::addColumn<QString>("sGesamt");
    QTest::addColumn<QStringList>("teile"); // strength and mean of GS, then of HS
    QTest::newRow("primary 28 30 25 33 by 31")
        << QList<float>{28, 30, 25, 33} << 31.0f << 33.0f << Bedarfstest::liste("1 1 1 2 0 0 0 0 0 0 0 0 0") << "5"
        << "0"
        << "116" << QStringList{"23,2", "27", "0", ""};
    // With no class there is no strength to average, so the mean stays unwritten while the
    // strength shows 0.
    QTest::newRow("new sheet keeps both means")
        << QList<float>{} << 31.0f << 33.0f << Bedarfstest::liste("0 0 0 0 0 0 0 0 0 0 0 0 0") << "0"
        << "0"
        << "0" << QStringList{"0", "", "0", ""};
    // The same 62 pupils make two classes at both levels, yet the means differ, because each part
    // averages with its own divisor: (31 + 31) / 2 = 31 against (31 + 33) / 2 = 32.
    QTest::newRow("62 at level 3 by 31, at level 7 by 33") << QList<float>{0, 0, 62, 0, 0, 0, 62} << 31.0f << 33.0f
                                                           << Bedarfstest::liste("0 0 2 0 0 0 2 0 0 0 0 0 0") << "4"
                                                           << "0"
                                                           << "124" << QStringList{"31", "31", "31", "32"};
    // One pupil above 2 x 31 opens a third class; the strength falls to 63 / 3 = 21 and the mean
    // to (21 + 31) / 2 = 26.
    QTest::newRow("63 at level 3 by 31") << QList<float>{0, 0, 63} << 31.0f << 33.0f
                                         << Bedarfstest::liste("0 0 3 0 0 0 0 0 0 0 0 0 0") << "3"
                                         << "0"
                                         << "63" << QStringList{"21", "26", "0", ""};
    // A divisor of 0 gives -1 class even at the levels without pupils. The four -1 and the one
    // class of level 5 add up to -3, and a negative class sum in the primary part leaves strength
    // 0 and no mean.
    QTest::newRow("primary divisor 0: -1 in levels 1 to 4")
        << QList<float>{10, 0, 0, 0, 33} << 0.0f << 33.0f << Bedarfstest::liste("-1 -1 -1 -1 1 0 0 0 0 0 0 0 0") << "-3"
        << "0"
        << "43" << QStringList{"0", "", "33", "33"};
    // Columns 11 to 13 divide 12, 34 and 1 by 33 into 1 + 2 + 1 = 4 classes, which go to "fkl" and
    // not to "orgErlass". Their 47 pupils do count in the grand total, 100 + 47 = 147, but not in
    // the primary strength, 100 / 4 = 25.
    QTest::newRow("special columns by the Hauptschule divisor, apart from 1-10")
        << QList<float>{50, 50, 0, 0, 0, 0, 0, 0, 0, 0, 12, 34, 1} << 31.0f << 33.0f
        << Bedarfstest::liste("2 2 0 0 0 0 0 0 0 0 1 2 1") << "4"
        << "4"
        << "147" << QStringList{"25", "28", "0", ""};
    // 61 by 30,5 would be exactly 2 classes; by the whole number 30 it is 3. A half rounds to the
    // even neighbour here, as the rows with 2,5 and 3,5 pupils in subjectColumnCell_data also
    // show.
    QTest::newRow("divisor 30,5 divides as 30")
        << QList<float>{0, 0, 0, 0, 61} << 31.0f << 30.5f << Bedarfstest::liste("0 0 0 0 3 0 0 0 0 0 0 0 0") << "3"
        << "0"
        << "61" << QStringList{"0", "", "20,3", "25"};
}

void TestLehrerBedarfGHSRegeln::classSummary()
{
    QFETCH(QList<float>, jungen);
    QFETCH(float, teilerGS);
    QFETCH(float, teilerHS);
    QFETCH(QStringList, teile);
    const Blatt b = Berechnen(bedarf(jungen, teilerGS, teilerHS), Testhilfen::stundentafel(), 25);
    QTEST(spalten(b.klZahl), "klZahl");
    QTEST(b.orgErlass, "orgErlass");
    // The total beside the class row has to agree with the separate "orgErlass" text, so both are
    // held against the same expected column.
    QTEST(b.gesamt[1], "orgErlass");
    QTEST(b.fkl, "fkl");
    QTEST(b.sGesamt, "sGesamt");
    // The extra parentheses keep the commas inside the braces from being read as further macro
    // arguments.
    QCOMPARE((QStringList{b.klStaerkeGS, b.mittelwertGS, b.klStaerkeHS, b.mittelwertHS}), teile);
    QVERIFY(b.fehler.empty());
}

// Checks the rows formed by subtraction: pupils less those in religion, less those in "T", and
// less those in "Mu". A shown result can be negative, and its colour tells whether it was.
void TestLehrerBedarfGHSRegeln::derivedRowsAndTheirColours()
{
    // Level 5 has 20 pupils, level 9 will have 18 + 17 = 35, level 10 has 28, and the special
    // column 11 has 10. With the divisor 33 that makes 1 + 2 + 1 = 4 regular classes and 1 special
    // class.
    LehrerbedarfSatz s = bedarf({0, 0, 0, 0, 20, 0, 0, 0, 18, 28, 10});
    WertSetzen(s, WertEvReligion, 5, 15);
    WertSetzen(s, WertRkReligion, 5, 8); // 23 in religion of 20 pupils
    WertSetzen(s, WertMaedchen, 9, 17);
    WertSetzen(s, WertMUM, 9, 12);
    WertSetzen(s, WertMu, 10, 9);
    WertSetzen(s, WertMUM, 8, 30); // "T" below level 9 leaves "HTW" at 0
    WertSetzen(s, WertZusatzklassen, 2, 1);
    WertSetzen(s, WertZusatzklassen, SpalteFKL, 2);
    const Blatt b = Berechnen(s, Testhilfen::stundentafel(), 25);
    QCOMPARE(b.ohneRU[5], QStringLiteral("-3"));
    QCOMPARE(b.ohneRUFarbe[5], Rot);
    QCOMPARE(b.gesamt[8], QStringLiteral("60")); // -3 + 35 + 28, the special column apart
    QCOMPARE(b.ohneRUFarbe[9], Normal);
    // 35 pupils at level 9 less the 12 in "T" leave 23. At level 10 nobody is in "T", so all 28
    // remain, and the total checked below is 23 + 28 = 51.
    QCOMPARE(b.franz[9], QStringLiteral("23"));
    QCOMPARE(b.franzFarbe[9], Normal);
    QCOMPARE(b.franz[10], QStringLiteral("28"));
    QCOMPARE(b.franz[8], QStringLiteral("0"));
    // A cell whose level does not take part in the row gets the text "0" but no colour, which an
    // invalid QColor expresses.
    QVERIFY(!b.franzFarbe[8].isValid());
    QCOMPARE(b.bk[10], QStringLiteral("19"));
    QCOMPARE(b.bkFarbe[10], Normal);
    QCOMPARE(b.bk[9], QStringLiteral("0"));
    QVERIFY(!b.bkFarbe[9].isValid());
    QCOMPARE(b.gesamt[11], QStringLiteral("51"));
    QCOMPARE(b.gesamt[13], QStringLiteral("19"));
    // A special column leaves its rows "ZusU" to "BK" alone and adds to no total.
    QVERIFY(b.nuT[SpalteFKL].isEmpty());
    QVERIFY(b.bk[SpalteMSP].isEmpty());
    QCOMPARE(b.ohneRU[SpalteFKL], QStringLiteral("10"));
    // The regular levels give 20 + 35 + 28 = 83; the grand total on the next line adds the 10 of
    // the special column.
    QCOMPARE(b.gesamt[3], QStringLiteral("83"));
    QCOMPARE(b.sGesamt, QStringLiteral("93"));
    QCOMPARE(b.zusKL, QStringLiteral("1"));
    QCOMPARE(b.zusFKL, QStringLiteral("2"));
    QCOMPARE(b.summeRegel, QStringLiteral("5")); // 1 + 4 classes
    // One class from the 10 pupils plus the 2 additional classes entered for the special column.
    QCOMPARE(b.summeFKL, QStringLiteral("3"));
}

// When a class count fails, the failure is reported once, the cell is left unwritten, and the text
// shown before goes on serving the sums and the subject cells that need it.
void TestLehrerBedarfGHSRegeln::classCountThatCannotBeFormedKeepsItsText()
{
    // 20000 boys and 20000 girls lie beyond a whole number of 16 bits.
    LehrerbedarfSatz s = bedarf({33, 0, 20000});
    WertSetzen(s, WertMaedchen, 3, 20000);
    Vorher vorher;
    vorher.klZahl[3] = QStringLiteral("2");
    auto tafel = Testhilfen::stundentafel();
    // tafelzelle takes the level before the column, whereas b.sp is indexed by column and then
    // level: this cell is read back as sp[4][3].
    Testhilfen::tafelzelle(tafel, 3, 4, 1, QStringLiteral(" "));
    const Blatt b = Berechnen(s, tafel, 25, vorher);
    QCOMPARE(int(b.fehler.size()), 1);
    QCOMPARE(b.fehler[0].ort, QStringLiteral("frmLehrerBedarfGHS:PlanAktualisieren"));
    QVERIFY(b.klZahl[3].isEmpty());
    QCOMPARE(b.klZahl[1], QStringLiteral("2"));
    QCOMPARE(b.gesamt[1], QStringLiteral("4")); // the kept 2 counts
    // The kept 2 classes times 1 hour. The head count below is still formed, since 40000 is too
    // large for the class count but not for the sum of pupils.
    QCOMPARE(b.sp[4][3], QStringLiteral("2"));
    QCOMPARE(b.sZahl[3], QStringLiteral("40000"));
}

// A cell is the number of groups times the table's hours, and "auftraege" is the number of groups.
// Which pupils are counted, and by what they are divided, depends on column, level and letter;
// each row below pins one such choice.
void TestLehrerBedarfGHSRegeln::subjectColumnCell_data()
{
    // One level's record: boys, girls and the "ZusU", "T" and "Mu" pupils of that level; the
    // Hauptschule divisor and the technology and HTW workplaces.
    QTest::addColumn<int>("spalte");
    QTest::addColumn<int>("stufe");
    QTest::addColumn<QString>("merkmal");
    QTest::addColumn<float>("stunden");
    QTest::addColumn<QList<float>>("schueler"); // boys, girls, ZusU, T, Mu
    QTest::addColumn<QList<float>>("teiler");   // GS, HS, Technik, HTW
    QTest::addColumn<QString>("zelle");
    QTest::addColumn<QString>("auftraege");
    const QList<float> normal{31, 33, 16, 8};
    QTest::newRow("17 at 8: 50 pupils by 16 places")
        << 17 << 8 << " " << 2.0f << QList<float>{50, 0, 0, 0, 0} << normal << "8"
        << "4";
    QTest::newRow("16 at 8: t divides 50 pupils by 16")
        << 16 << 8 << "t" << 3.0f << QList<float>{25, 25, 0, 0, 0} << normal << "12"
        << "4";
    // Column 25 takes four hours per group and ignores the table's hours, here 0: 50 by 33 gives 2
    // groups and 8 hours. It adds no assignments.
    QTest::newRow("25 at 8: 50 ZusU by 33, four hours each")
        << 25 << 8 << "g" << 0.0f << QList<float>{0, 0, 50, 0, 0} << normal << "8"
        << "0";
    QTest::newRow("25 at 9: 33 ZusU") << 25 << 9 << " " << 2.0f << QList<float>{0, 0, 33, 0, 0} << normal << "4"
                                      << "0";
    QTest::newRow("25 at 9: 34 ZusU") << 25 << 9 << " " << 2.0f << QList<float>{0, 0, 34, 0, 0} << normal << "8"
                                      << "0";
    // The HTW pupils are those not in "T": 40 - 12 = 28, and 28 by 8 places rounds up to 4 groups.
    QTest::newRow("16 at 9: 28 HTW pupils by 8 places")
        << 16 << 9 << "g" << 1.0f << QList<float>{40, 0, 0, 12, 0} << normal << "4"
        << "4";
    // No places gives -1 group, which the 2 hours turn into -2, while the assignments show the
    // bare -1.
    QTest::newRow("16 at 10: no HTW places")
        << 16 << 10 << " " << 2.0f << QList<float>{40, 0, 0, 12, 0} << QList<float>{31, 33, 16, 0} << "-2"
        << "-1";
    QTest::newRow("17 at 10: 12 in T by 5 places")
        << 17 << 10 << "z" << 1.0f << QList<float>{40, 0, 0, 12, 0} << QList<float>{31, 33, 5, 8} << "3"
        << "3";
    // Together with the next row this shows that pupils are rounded to a whole number before the
    // division, a half going to the even neighbour: 2,5 becomes 2 and fills one group of 2, while
    // 3,5 becomes 4 and needs two.
    QTest::newRow("17 at 9: 2,5 in T rounds to 2")
        << 17 << 9 << " " << 1.0f << QList<float>{40, 0, 0, 2.5f, 0} << QList<float>{31, 33, 2, 8} << "1"
        << "1";
    QTest::newRow("17 at 9: 3,5 in T rounds to 4")
        << 17 << 9 << " " << 1.0f << QList<float>{40, 0, 0, 3.5f, 0} << QList<float>{31, 33, 2, 8} << "2"
        << "2";
    QTest::newRow("16 at 5 counts classes whatever the letter")
        << 16 << 5 << "f" << 2.0f << QList<float>{66, 0, 0, 0, 0} << normal << "4"
        << "2";
    QTest::newRow("7 at 3 counts classes") << 7 << 3 << "z" << 1.0f << QList<float>{63, 0, 0, 0, 0} << normal << "3"
                                           << "3";
    QTest::newRow("8 at 9 counts classes") << 8 << 9 << "f" << 1.5f << QList<float>{67, 0, 0, 0, 0} << normal << "4,5"
                                           << "3";
    // 67 pupils form 3 classes, but a subject without hours at a level brings no assignment there.
    QTest::newRow("4 at 6: no hours, no assignment")
        << 4 << 6 << " " << 0.0f << QList<float>{67, 0, 0, 0, 0} << normal << "0"
        << "0";
    QTest::newRow("19 at 10: Mu pupils by g")
        << 19 << 10 << "g" << 2.0f << QList<float>{40, 0, 0, 0, 34} << normal << "4"
        << "2";
    // A blank letter at this column does not divide: the 40 - 34 = 6 BK pupils count singly,
    // giving 6 assignments.
    QTest::newRow("23 at 10: BK pupils, blank")
        << 23 << 10 << " " << 1.0f << QList<float>{40, 0, 0, 0, 34} << normal << "6"
        << "6";
    QTest::newRow("24 at 6: pupils by g") << 24 << 6 << "g+" << 1.0f << QList<float>{40, 30, 0, 0, 0} << normal << "3"
                                          << "3";
    // The divisors are chosen to tell the two apart: 52 by the Hauptschule's 30 is 2 groups, by
    // the primary 25 it would be 3.
    QTest::newRow("21 at 2: g takes the Hauptschule divisor")
        << 21 << 2 << "g" << 1.0f << QList<float>{52, 0, 0, 0, 0} << QList<float>{25, 30, 16, 8} << "2"
        << "2";
    QTest::newRow("22 at 1: t divides girls by 16")
        << 22 << 1 << "t" << 1.0f << QList<float>{0, 17, 0, 0, 0} << normal << "2"
        << "2";
    // 40 pupils by 33 are 2 classes, and 2 classes times 2 hours give 4.
    QTest::newRow("10 at 5: n counts the class itself")
        << 10 << 5 << "n" << 2.0f << QList<float>{40, 0, 0, 0, 0} << normal << "4"
        << "2";
}

void TestLehrerBedarfGHSRegeln::subjectColumnCell()
{
    QFETCH(int, spalte);
    QFETCH(int, stufe);
    QFETCH(QString, merkmal);
    QFETCH(float, stunden);
    QFETCH(QList<float>, schueler);
    QFETCH(QList<float>, teiler);
    QFETCH(QString, zelle);
    LehrerbedarfSatz s = bedarf({}, teiler[0], teiler[1]);
    // The places and the pupil rows cross over by name. ParNuTPlaetze holds the technology places,
    // which divide the "T" pupils of WertMUM in column 17; ParMUMPlaetze holds the HTW places,
    // which divide the remaining pupils in column 16.
    WertSetzen(s, WertParameter, ParNuTPlaetze, teiler[2]);
    WertSetzen(s, WertParameter, ParMUMPlaetze, teiler[3]);
    // Same order as the "schueler" column: boys, girls, "ZusU", "T", "Mu". The "ZusU" pupils are
    // stored under WertNuT.
    const int arten[] = {WertJungen, WertMaedchen, WertNuT, WertMUM, WertMu};
    for (int i = 0; i < 5; ++i)
        WertSetzen(s, arten[i], stufe, schueler[i]);
    auto tafel = Testhilfen::stundentafel();
    Testhilfen::tafelzelle(tafel, stufe, spalte, stunden, merkmal);
    const Blatt b = Berechnen(s, tafel, 25);
    QCOMPARE(b.sp[spalte][stufe], zelle);
    QTEST(b.auftraege[spalte], "auftraege");
    // This is the one cell with hours, so the column total, the level total and the taught hours
    // must all repeat it. Column totals start at index 14, that is 13 + column.
    QCOMPARE(b.gesamt[13 + spalte], zelle);
    QCOMPARE(b.summen[stufe], zelle);
    QCOMPARE(b.direkt[1], zelle);
    QVERIFY(b.fehler.empty());
}

// Gives every column an hour at every level and checks which cells stay empty. Emptiness is the
// point: a cell that belongs to its level but counts nobody shows "0" instead.
void TestLehrerBedarfGHSRegeln::columnsOutsideTheirLevelsStayUnwritten()
{
    auto tafel = Testhilfen::stundentafel();
    QList<float> jungen;
    for (int stufe = 1; stufe <= Stufen; ++stufe) {
        jungen << 66;
        for (int spalte = 1; spalte <= Fachspalten; ++spalte)
            Testhilfen::tafelzelle(tafel, stufe, spalte, 1, QStringLiteral(" "));
    }
    const Blatt b = Berechnen(bedarf(jungen), tafel, 25);
    // Column to the levels at which it stays unwritten. A column missing here yields an empty list
    // from value(), so it must be written at all levels.
    const QMap<int, QList<int>> ohne{{7, {5, 6, 7, 8, 9, 10}},
                                     {10, {1, 2, 3, 4}},
                                     {23, {1, 2, 3, 4}},
                                     {24, {1, 2, 3, 4, 7, 10}},
                                     {25, {1, 2, 3, 4, 5, 6, 7, 10}}};
    for (int spalte = 1; spalte <= Fachspalten; ++spalte)
        for (int stufe = 1; stufe <= Stufen; ++stufe)
            QCOMPARE(b.sp[spalte][stufe].isEmpty(), ohne.value(spalte).contains(stufe));
    QCOMPARE(b.auftraege[7], QStringLiteral("12")); // 3 classes at each of levels 1 to 4
    QCOMPARE(b.auftraege[25], QStringLiteral("0"));
    QCOMPARE(b.gesamt[38], QStringLiteral("0")); // no "ZusU" pupils
}

void TestLehrerBedarfGHSRegeln::meanLetterDividesByTheHauptschuleMean()
{
    // 62 pupils in two classes at level 5: strength 31, mean (33 + 31) / 2 = 32; the primary
    // part's mean, 26, is never taken.
    LehrerbedarfSatz s = bedarf({64, 0, 0, 0, 62});
    auto tafel = Testhilfen::stundentafel();
    // The letter "m" divides by the mean class size. By the primary mean of 26 the 64 boys would
    // make 3 groups, so the expected 2 shows which mean was used.
    Testhilfen::tafelzelle(tafel, 1, 21, 1, QStringLiteral("m"));
    QCOMPARE(Berechnen(s, tafel, 25).sp[21][1], QStringLiteral("2")); // 64 by 32

    // Without a Hauptschule class the mean shown before divides.
    WertSetzen(s, WertJungen, 5, 0);
    Vorher vorher;
    vorher.mittelwertHS = QStringLiteral("64");
    // With level 5 empty no new Hauptschule mean is written, and the 64 handed over in Vorher
    // divides the 64 boys into one group.
    const Blatt b = Berechnen(s, tafel, 25, vorher);
    QVERIFY(b.mittelwertHS.isEmpty());
    QCOMPARE(b.sp[21][1], QStringLiteral("1"));
}

void TestLehrerBedarfGHSRegeln::noPlacesOrDivisorGiveMinusOneGroup()
{
    // No workplaces and a Hauptschule divisor of 0: every division by them is -1 group, no failure.
    LehrerbedarfSatz s = bedarf({}, 31, 0);
    WertSetzen(s, WertParameter, ParNuTPlaetze, 0);
    WertSetzen(s, WertParameter, ParMUMPlaetze, 0);
    auto tafel = Testhilfen::stundentafel();
    for (int stufe = 8; stufe <= 10; ++stufe) {
        // Column 16 gets 2 hours and column 17 only 1, so -1 group shows as -2 in the one and as
        // -1 in the other.
        Testhilfen::tafelzelle(tafel, stufe, 16, 2, QStringLiteral(" "));
        Testhilfen::tafelzelle(tafel, stufe, 17, 1, QStringLiteral(" "));
    }
    const Blatt b = Berechnen(s, tafel, 25);
    QCOMPARE(b.klZahl[5], QStringLiteral("-1"));
    QCOMPARE(b.klZahl[4], QStringLiteral("0"));
    QCOMPARE(b.sp[16][8], QStringLiteral("0")); // 0 pupils without a division letter
    QCOMPARE(b.sp[16][9], QStringLiteral("-2"));
    QCOMPARE(b.sp[16][10], QStringLiteral("-2"));
    QCOMPARE(b.auftraege[16], QStringLiteral("-2"));
    QCOMPARE(b.sp[17][8], QStringLiteral("-1"));
    QCOMPARE(b.auftraege[17], QStringLiteral("-3"));
    // -1 group times the four hours of column 25; levels 8 and 9 together make the -8 checked
    // below.
    QCOMPARE(b.sp[25][8], QStringLiteral("-4"));
    QCOMPARE(b.sp[25][9], QStringLiteral("-4"));
    QCOMPARE(b.gesamt[38], QStringLiteral("-8"));
    QCOMPARE(b.auftraege[25], QStringLiteral("0"));
    QVERIFY(b.fehler.empty());
}

// A division that fails costs its own cell alone: it shows "0" and is reported, while the other
// cells are still computed.
void TestLehrerBedarfGHSRegeln::failingCountIsReportedPerCell()
{
    LehrerbedarfSatz s = bedarf({0, 0, 0, 0, 0, 0, 0, 50, 40, 40});
    WertSetzen(s, WertParameter, ParNuTPlaetze, 40000); // beyond a whole number of 16 bits
    WertSetzen(s, WertMUM, 9, 12);
    auto tafel = Testhilfen::stundentafel();
    Testhilfen::tafelzelle(tafel, 8, 17, 1, QStringLiteral(" "));  // 50 pupils by the places
    Testhilfen::tafelzelle(tafel, 9, 17, 1, QStringLiteral(" "));  // 12 in "T" by the places
    Testhilfen::tafelzelle(tafel, 10, 21, 1, QStringLiteral("t")); // 40 boys by the places
    Testhilfen::tafelzelle(tafel, 10, 22, 1, QStringLiteral(" "));
    WertSetzen(s, WertMaedchen, 10, 5);
    const Blatt b = Berechnen(s, tafel, 25);
    // Column 17 divides by the places at levels 8 to 10, hours or not; then column 21 at 10.
    QCOMPARE(int(b.fehler.size()), 4);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(b.fehler[size_t(i)].ort, QStringLiteral("frmLehrerBedarfGHS:PlanAktualisieren"));
    QCOMPARE(b.fehler[3].ort, QStringLiteral("frmLehrerBedarfGHS:Teilung"));
    QCOMPARE(b.sp[17][8], QStringLiteral("0"));
    QCOMPARE(b.sp[17][9], QStringLiteral("0"));
    QCOMPARE(b.sp[21][10], QStringLiteral("0"));
    // Column 22 with a blank letter counts the 5 girls without dividing, so the unusable number of
    // places does not touch it.
    QCOMPARE(b.sp[22][10], QStringLiteral("5"));
    QCOMPARE(b.auftraege[17], QStringLiteral("0"));
}

void TestLehrerBedarfGHSRegeln::assignmentsPerTeacher_data()
{
    // The rows are shared; they must supply the columns "auftraege", "lehrer", "jeLehrer" and
    // "farbe" that the test below reads.
    Bedarfstest::auftraegeJeLehrerZeilen();
}

void TestLehrerBedarfGHSRegeln::assignmentsPerTeacher()
{
    QFETCH(float, auftraege);
    QFETCH(float, lehrer);
    // Column 21 without a division letter counts the boys themselves.
    LehrerbedarfSatz s = bedarf({auftraege});
    FachwertSetzen(s, 21, FachLehrerzahl, lehrer);
    auto tafel = Testhilfen::stundentafel();
    Testhilfen::tafelzelle(tafel, 1, 21, 1, QStringLiteral(" "));
    const Blatt b = Berechnen(s, tafel, 25);
    QCOMPARE(b.auftraege[21], ZellenText(auftraege));
    QCOMPARE(b.lehrAnzahl[21], ZellenText(lehrer));
    QTEST(b.auftraegeLehrer[21], "jeLehrer");
    QTEST(b.auftraegeLehrerFarbe[21], "farbe");
}

void TestLehrerBedarfGHSRegeln::requiredAndAvailableHours()
{
    // 10 boys here and 10 girls in the next line make 20 pupils in the VKL column, one class by
    // the divisor 33.
    LehrerbedarfSatz s = bedarf({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10});
    WertSetzen(s, WertMaedchen, SpalteVKL, 10);
    WertSetzen(s, WertErlasse, 9, 3);
    WertSetzen(s, WertGanztag, 1, 10);
    WertSetzen(s, WertGanztag, 2, 5);
    WertSetzen(s, WertZuweisung, 1, 2);
    WertSetzen(s, WertZuweisung, 13, 1);
    WertSetzen(s, WertIstSoll, IstSollKV, 4);
    FachwertSetzen(s, 1, FachKorrektur, -2);
    WertSetzen(s, WertIstSoll, IstSollLehrerStd, 500);
    WertSetzen(s, WertIstSoll, IstSollAnrechnung, 20);
    WertSetzen(s, WertIstSoll, IstSollIst, 11);
    s.Stichtag = DatumsWert(QDate(2005, 8, 1));
    const Blatt b = Berechnen(s, Testhilfen::stundentafel(), 25);
    QCOMPARE(b.direkt[1], QStringLiteral("0"));  // Std.T.
    QCOMPARE(b.direkt[2], QStringLiteral("25")); // one VKL class
    QCOMPARE(b.direkt[3], QStringLiteral("3"));
    QCOMPARE(b.erlasse[9], QStringLiteral("3"));
    QCOMPARE(b.gesamt[39], QStringLiteral("3"));
    QCOMPARE(b.ganztag[1], QStringLiteral("10"));
    // 0 taught hours + 25 for the VKL class + 3 decree hours + 15 for all-day school (10 + 5).
    QCOMPARE(b.direkt[4], QStringLiteral("43"));
    QCOMPARE(b.direkt[5], QStringLiteral("3"));
    QCOMPARE(b.direkt[7], QStringLiteral("-2"));
    QCOMPARE(b.gesamt[41], QStringLiteral("-2"));
    // 43 + 3 assigned (2 + 1) - 2 correction + 4 entered under IstSollKV = 48.
    QCOMPARE(b.direkt[6], QStringLiteral("48"));
    QCOMPARE(b.istSoll[1], QStringLiteral("01.08.2005"));
    // 500 teacher hours less the 20 credited. The stored 11 is passed over for display but must
    // stay in the record, as the check on s further down shows.
    QCOMPARE(b.istSoll[IstSollIst], QStringLiteral("480"));
    QCOMPARE(b.istSoll[IstSollKV], QStringLiteral("4"));
    QVERIFY(b.istSoll[5].isEmpty());
    QCOMPARE(Wert(s, WertIstSoll, IstSollIst), 11.0f);

    // Without current teacher hours the stored "Ist" stands; the decree column's correction
    // is shown and counts.
    WertSetzen(s, WertIstSoll, IstSollLehrerStd, 0);
    FachwertSetzen(s, ErlassSpalte, FachKorrektur, 1.5f);
    const Blatt c = Berechnen(s, Testhilfen::stundentafel(), 25);
    QCOMPARE(c.istSoll[IstSollIst], QStringLiteral("11"));
    QCOMPARE(c.korrektur[ErlassSpalte], QStringLiteral("1,5"));
    QCOMPARE(c.direkt[7], QStringLiteral("-0,5"));
    // Only the correction has changed, from -2 to -2 + 1,5 = -0,5, so the sum rises by 1,5.
    QCOMPARE(c.direkt[6], QStringLiteral("49,5"));
}

// The number of subjects in use bounds which columns enter the taught hours and the corrections.
// The correction of the decree column counts whatever that number is, hence "1" even with no
// subject; 25 subjects add columns 21 to 25 and give 6.
void TestLehrerBedarfGHSRegeln::subjectsInUseLimitTheTotals_data()
{
    QTest::addColumn<int>("profilZahl");
    QTest::addColumn<QString>("stdT");
    QTest::addColumn<QString>("korrektur");
    QTest::newRow("none") << 0 << "0"
                          << "1";
    QTest::newRow("20 subjects") << 20 << "22"
                                 << "1";
    QTest::newRow("25 subjects") << 25 << "24"
                                 << "6";
    QTest::newRow("30 subjects: the 25 columns, no total adds itself") << 30 << "24"
                                                                       << "6";
}

void TestLehrerBedarfGHSRegeln::subjectsInUseLimitTheTotals()
{
    QFETCH(int, profilZahl);
    // Two classes of 66 pupils at level 1, all of them in religion, and an hour "g" in every
    // column: 1, 2 (33 by 33), the class columns 4 to 6, 9, 11 to 15 and 18 to 20 (2 by 33), 21
    // and 22 give 1; 3 (no pupil without religion) 0; 7, 8, 16 and 17 count the 2 classes;
    // 10, 23, 24 and 25 do not belong to level 1. 22 hours up to column 20, 24 up to 25.
    LehrerbedarfSatz s = bedarf({33}, 33);
    WertSetzen(s, WertEvReligion, 1, 33);
    WertSetzen(s, WertRkReligion, 1, 33);
    WertSetzen(s, WertMaedchen, 1, 33);
    // The decree total lies in gesamt[39], which is where 13 + n leads for n = 26. A sum over the
    // column totals that ran past column 25 would take in these 100 hours, and the row with 30
    // subjects would show it.
    WertSetzen(s, WertErlasse, 1, 100);
    for (int n = 21; n <= ErlassSpalte; ++n)
        FachwertSetzen(s, n, FachKorrektur, 1);
    auto tafel = Testhilfen::stundentafel();
    for (int n = 1; n <= Fachspalten; ++n)
        Testhilfen::tafelzelle(tafel, 1, n, 1, QStringLiteral("g"));
    const Blatt b = Berechnen(s, tafel, profilZahl);
    // The level's own total takes in all 25 columns whatever the number of subjects in use.
    QCOMPARE(b.summen[1], QStringLiteral("24"));
    QTEST(b.direkt[1], "stdT");
    QTEST(b.direkt[7], "korrektur");
    // Teacher number and ratio of column 21 are written from 21 subjects on; below that they stay
    // empty rather than "0".
    QCOMPARE(b.lehrAnzahl[21].isEmpty(), profilZahl < 21);
    QCOMPARE(b.auftraegeLehrer[21].isEmpty(), profilZahl < 21);
    QCOMPARE(b.korrektur[ErlassSpalte], QStringLiteral("1"));
}

void TestLehrerBedarfGHSRegeln::storedValueThatIsNoNumberShowsZero()
{
    LehrerbedarfSatz s = bedarf({33});
    // The record's own accessor takes the level first and the row second, the reverse of
    // WertSetzen.
    s.Werte(1, WertMaedchen) = std::numeric_limits<float>::quiet_NaN();
    s.Fachwerte(3, FachKorrektur) = std::numeric_limits<float>::infinity();
    auto tafel = Testhilfen::stundentafel();
    Testhilfen::tafelzelle(tafel, 1, 4, std::numeric_limits<float>::quiet_NaN(), QStringLiteral(" "));
    const Blatt b = Berechnen(s, tafel, 25);
    QCOMPARE(b.weiblich[1], QStringLiteral("0"));
    // The girls' value counts as 0, so the 33 boys stand alone and still form 2 classes by 31.
    QCOMPARE(b.sZahl[1], QStringLiteral("33"));
    QCOMPARE(b.klZahl[1], QStringLiteral("2"));
    QCOMPARE(b.sp[4][1], QStringLiteral("0"));
    // Hours that are no number count as none, so the 2 classes bring no assignment either.
    QCOMPARE(b.auftraege[4], QStringLiteral("0"));
    QCOMPARE(b.korrektur[3], QStringLiteral("0"));
    QCOMPARE(b.direkt[7], QStringLiteral("0"));
    QVERIFY(b.fehler.empty());
}

void TestLehrerBedarfGHSRegeln::anyStoredValueLeavesNoFailureUncaught_data()
{
    Bedarfstest::jedeZahlZeilen();
}

// Runs the computation with the row's number as stored value, under two further strains: a former
// mean that is no number, and 30 subjects in use where the table has 25 columns.
void TestLehrerBedarfGHSRegeln::anyStoredValueLeavesNoFailureUncaught()
{
    QFETCH(float, wert);
    Vorher vorher;
    vorher.mittelwertHS = QStringLiteral("abc");
    Bedarfstest::jedeZahlUeberstehen(wert, 1, Stufen, QStringLiteral("frmLehrerBedarfGHS"),
                                     [&](const auto& s, const auto& t) { return Berechnen(s, t, 30, vorher); });
}

// Berechnen returns plain texts and colours, so a main without a graphical application is enough.
QTEST_GUILESS_MAIN(TestLehrerBedarfGHSRegeln)
#include "tst_LehrerBedarfGHSRegeln.moc"
