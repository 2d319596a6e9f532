// The fill actions of the teacher-demand sheets on their record: pupils per level from the
// classes in any order, subject-teacher counts by qualification, and the teachers' hours.

#include "core/Satzfelder.h"
#include "demand/Bedarfsfuellung.h"
#include "tests/support/Satzbau.h"

#include <QtTest>

using namespace Bedarfsfuellung;
using namespace Bedarfsregeln;

namespace {

// A class of a school type and level with its boys and girls.
const auto klasse = Testhilfen::klasseMitSchuelern;

// Boys and girls of columns 1 to `spalten`, "j/m" each.
QStringList schueler(const LehrerbedarfSatz& satz, int spalten)
{
    // Element 0 is column 1. The cells hold floats, and whole ones print without a decimal point,
    // so 15 boys and 17 girls give "15/17".
    QStringList l;
    for (int c = 1; c <= spalten; ++c)
        l << QStringLiteral("%1/%2").arg(satz.Werte(c, WertJungen)).arg(satz.Werte(c, WertMaedchen));
    return l;
}

// Fills all 13 pupil columns with marker values, so a result tells three outcomes apart: "99/98"
// was left alone, "0/0" was cleared, anything else was counted. Boys and girls differ so that a
// swap of the two would show.
LehrerbedarfSatz vorbelegt()
{
    auto satz = Satzcodec::leer<LehrerbedarfSatz>();
    for (int c = 1; c <= 13; ++c) {
        satz.Werte(c, WertJungen) = 99;
        satz.Werte(c, WertMaedchen) = 98;
    }
    return satz;
}

} // namespace

// Each test builds a record, runs one fill action on it with hand-made classes, subjects or
// teachers, and reads the cells back. Cells are often preset to a value the action must overwrite
// or keep, because an empty record could not show the difference.
class TestBedarfsfuellung : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs the slots by name: the one ending in _data fills the table, then its partner
    // runs once for each row. Renaming one without the other breaks the pair.
    void pupilsAreSummedPerLevelInAnyOrder_data();
    void pupilsAreSummedPerLevelInAnyOrder();
    void classWithFieldsThatAreNoNumberIsPassedOverWithAReport();
    void subjectTeachersAreCountedByQualification();
    void teacherHoursAreReadLeniently();
    void realschuleCountsPaidHoursLessWhatIsTakenOff_data();
    void realschuleCountsPaidHoursLessWhatIsTakenOff();
    void subjectTeachersOfTheHauptschule_data();
    void subjectTeachersOfTheHauptschule();
    void currentHoursOfTheHauptschule();
};

void TestBedarfsfuellung::pupilsAreSummedPerLevelInAnyOrder_data()
{
    QTest::addColumn<QList<KlasseSatz>>("klassen");
    QTest::addColumn<QList<int16_t>>("arten");
    // Level `erste` goes to column 1, so with 5 to 10 the level 7 stands in column 3.
    QTest::addColumn<int>("erste");
    QTest::addColumn<int>("letzte");
    // Decides what happens above the highest level that has a class: true keeps the old numbers
    // there, false sets them to 0. Gaps below the highest level become 0 either way.
    QTest::addColumn<bool>("obereBehalten");
    QTest::addColumn<QStringList>("erwartet");
    const QList<int16_t> gs{4};
    // Level 1 adds 1a and 1c although 2a stands between them: 10 + 5 = 15 boys and 11 + 6 = 17
    // girls. The fifth expected entry lies past level 4 and must still hold the markers.
    QTest::newRow("1c after 2a still counts, levels 3 and 4 too")
        << QList<KlasseSatz>{klasse("1a", "4", "1", "10", "11"), klasse("2a", "4", "2", "12", "13"),
                             klasse("1c", "4", "1", "5", "6"), klasse("3a", "4", "3", "7", "8"),
                             klasse("4a", "4", "4", "9", "1")}
        << gs << 1 << 4 << false << QStringList{"15/17", "12/13", "7/8", "9/1", "99/98"};
    QTest::newRow("classes stop at level 2: levels 3 and 4 get 0")
        << QList<KlasseSatz>{klasse("2a", "4", "2", "12", "13"), klasse("1a", "4", "1", "10", "11")} << gs << 1 << 4
        << false << QStringList{"10/11", "12/13", "0/0", "0/0", "99/98"};
    // 5a and H1 fail on the school type, 5b has the right type but lies above level 4. Column 5
    // keeping its markers shows that 5b is not written past the last level.
    QTest::newRow("other school types and levels beyond are left out")
        << QList<KlasseSatz>{klasse("5a", "2", "5", "20", "20"), klasse("1a", "4", "1", "10", "11"),
                             klasse("H1", "2", "1", "3", "3"), klasse("5b", "4", "5", "1", "1")}
        << gs << 1 << 4 << false << QStringList{"10/11", "0/0", "0/0", "0/0", "99/98"};
    QTest::newRow("combined school counts code 2 as well")
        << QList<KlasseSatz>{klasse("1a", "4", "1", "10", "11"), klasse("1b", "2", "1", "3", "4")}
        << QList<int16_t>{4, 2} << 1 << 4 << false << QStringList{"13/15", "0/0", "0/0", "0/0", "99/98"};
    // The highest level found is 7. Level 6 has no class and lies below it, so it becomes 0, while
    // levels 8 to 10 keep their markers.
    QTest::newRow("higher levels keep theirs where the sheet says so")
        << QList<KlasseSatz>{klasse("7a", "2", "7", "10", "11"), klasse("5a", "2", "5", "3", "4")} << QList<int16_t>{2}
        << 5 << 10 << true << QStringList{"3/4", "0/0", "10/11", "99/98", "99/98", "99/98"};
    QTest::newRow("Realschule: 5a, 7a, 6a, 5b")
        << QList<KlasseSatz>{klasse("5a", "1", "5", "12", "13"), klasse("7a", "1", "7", "14", "14"),
                             klasse("6a", "1", "6", "10", "10"), klasse("5b", "1", "5", "11", "12")}
        << QList<int16_t>{1} << 5 << 10 << true << QStringList{"23/25", "10/10", "14/14", "99/98", "99/98", "99/98"};
    // Without a class there is no highest level, so nothing is cleared. With the flag off the same
    // empty list would be expected to give zeros.
    QTest::newRow("no class at all keeps every level where the sheet says so")
        << QList<KlasseSatz>{} << QList<int16_t>{2} << 5 << 10 << true
        << QStringList{"99/98", "99/98", "99/98", "99/98", "99/98", "99/98"};
    // The highest counted level is 9, so 6 and 8 are cleared and 10 is kept. The class of level 11
    // must not raise that highest level, or level 10 would be cleared too. 6R belongs to school
    // type 1 and leaves level 6 at 0.
    QTest::newRow("Hauptschule: 5a, 9a, 7a in this order; level 10 kept, levels 4 and 11 passed over")
        << QList<KlasseSatz>{klasse("5a", "2", "5", "14", "13"), klasse("9a", "2", "9", "12", "13"),
                             klasse("7a", "2", "7", "10", "11"), klasse("4a", "2", "4", "5", "5"),
                             klasse("11", "2", "11", "5", "5"),  klasse("6R", "1", "6", "5", "5")}
        << QList<int16_t>{2} << 5 << 10 << true << QStringList{"14/13", "0/0", "10/11", "0/0", "12/13", "99/98"};
    QTest::newRow("blanks around the numbers") << QList<KlasseSatz>{klasse("1a", "4", " 1", " 9", "10")} << gs << 1 << 4
                                               << false << QStringList{"9/10", "0/0", "0/0", "0/0", "99/98"};
}

void TestBedarfsfuellung::pupilsAreSummedPerLevelInAnyOrder()
{
    QFETCH(QList<KlasseSatz>, klassen);
    QFETCH(QList<int16_t>, arten);
    QFETCH(int, erste);
    QFETCH(int, letzte);
    QFETCH(bool, obereBehalten);
    QFETCH(QStringList, erwartet);
    LehrerbedarfSatz satz = vorbelegt();
    const auto berichte = SchuelerUebernehmen(satz, std::vector<KlasseSatz>(klassen.begin(), klassen.end()), arten,
                                              {erste, letzte, obereBehalten}, QStringLiteral("frm:cmdAktion_Click"));
    // Passing over a class for its school type or level is normal and makes no report, which the
    // rows with foreign classes rely on.
    QVERIFY(berichte.empty());
    QCOMPARE(schueler(satz, int(erwartet.size())), erwartet);
    // Only boys and girls change.
    LehrerbedarfSatz sonst = vorbelegt();
    // Copies the resulting pupils into a fresh prefilled record. The byte comparison below then
    // ignores these two rows of cells and fails on a change in any other encoded field.
    for (int c = 1; c <= 13; ++c) {
        sonst.Werte(c, WertJungen) = satz.Werte(c, WertJungen);
        sonst.Werte(c, WertMaedchen) = satz.Werte(c, WertMaedchen);
    }
    QCOMPARE(Satzcodec::inBytes(satz), Satzcodec::inBytes(sonst));
}

// A class with an unreadable field is skipped as a whole and reported, and the loop goes on with
// the next class.
void TestBedarfsfuellung::classWithFieldsThatAreNoNumberIsPassedOverWithAReport()
{
    LehrerbedarfSatz satz = vorbelegt();
    // The unreadable fields are the school type of 1b, the level of 1c and the boys of 2a. 2b
    // follows the last failure, so its pupils show that counting continued.
    const std::vector<KlasseSatz> klassen{klasse("1a", "4", "1", "10", "11"), klasse("1b", "x", "1", "5", "5"),
                                          klasse("1c", "4", "", "5", "5"), klasse("2a", "4", "2", "ab", "5"),
                                          klasse("2b", "4", "2", "4", "4")};
    const auto berichte = SchuelerUebernehmen(satz, klassen, {4}, {1, 4, false}, QStringLiteral("frm:cmdAktion_Click"));
    // One report for each of the three skipped classes.
    QCOMPARE(int(berichte.size()), 3);
    for (const auto& b : berichte) {
        QCOMPARE(b.ort, QStringLiteral("frm:cmdAktion_Click"));
        QCOMPARE(b.beschreibung, QStringLiteral("Typen unverträglich"));
    }
    // Level 2 holds just the 4/4 of 2b. Had the readable 5 girls of 2a been added before its boys
    // failed, it would read 4/9.
    QCOMPARE(schueler(satz, 4), (QStringList{"10/11", "4/4", "0/0", "0/0"}));
}

// A teacher counts for a subject when the school type is among those asked for and the
// qualification list names the subject's short name.
void TestBedarfsfuellung::subjectTeachersAreCountedByQualification()
{
    auto satz = Satzcodec::leer<LehrerbedarfSatz>();
    satz.Fachwerte(22, FachLehrerzahl) = 7; // beyond the counted subjects: kept
    std::vector<FachSatz> faecher;
    // Subject s of the list, at index s - 1, belongs to column s of the record. Twenty-one entries
    // therefore end just before the preset column 22.
    for (int s = 1; s <= 21; ++s)
        faecher.push_back(Testhilfen::fach(QStringLiteral("F%1").arg(s)));
    faecher[0] = Testhilfen::fach(QStringLiteral("D"));
    faecher[1] = Testhilfen::fach(QStringLiteral("M"));
    LehrerSatz a = Testhilfen::lehrer(QStringLiteral("A"), 4);
    // The levels in parentheses are not part of the subject name, so this entry counts for M as
    // well as for D.
    a.Lehrbefaehigung = QStringLiteral("D, M(1-4)");
    LehrerSatz b = Testhilfen::lehrer(QStringLiteral("B"), 2);
    b.Lehrbefaehigung = QStringLiteral("D");
    LehrerSatz c = Testhilfen::lehrer(QStringLiteral("C"), 1);
    c.Lehrbefaehigung = QStringLiteral("D,M");
    // An empty short name meets a teacher with an empty qualification. The two must not match, or
    // column 3 would count 1.
    faecher[2] = Testhilfen::fach(QString());
    LehrerSatz ohne = Testhilfen::lehrer(QStringLiteral("E"), 4); // no qualification at all
    ohne.Lehrbefaehigung = QString();
    // Preset so that the 0 expected below proves the column was written and not just left empty.
    satz.Fachwerte(3, FachLehrerzahl) = 5;
    // With school type 4 alone, A and E are looked at. A gives 1 for D and 1 for M, E gives
    // nothing.
    FachlehrerZaehlen(satz, faecher, {a, b, c, ohne}, {4});
    QCOMPARE(satz.Fachwerte(1, FachLehrerzahl), 1.0f);
    QCOMPARE(satz.Fachwerte(2, FachLehrerzahl), 1.0f);
    QCOMPARE(satz.Fachwerte(3, FachLehrerzahl), 0.0f);
    QCOMPARE(satz.Fachwerte(22, FachLehrerzahl), 7.0f);
    // The second run on the same record starts from 0 again: D is named by A and B, giving 2.
    // Adding to the earlier 1 would give 3. C stays out with school type 1.
    FachlehrerZaehlen(satz, faecher, {a, b, c, ohne}, {4, 2});
    QCOMPARE(satz.Fachwerte(1, FachLehrerzahl), 2.0f);
}

// Unreadable or empty hour texts count 0 here instead of raising a failure or a report, so one bad
// field does not stop the totals.
void TestBedarfsfuellung::teacherHoursAreReadLeniently()
{
    auto satz = Satzcodec::leer<LehrerbedarfSatz>();
    // The texts are paid hours, extra hours, hours at other schools, reductions and old balance.
    // "abc" counts 0, so 0 + 2.5 - 1 = 1.5 hours are taken off.
    LehrerSatz a = Testhilfen::lehrerMitKonto(QStringLiteral("A"), 4, {"28.0", " 0.0", "abc", " 2.5", "-1.0"});
    // The comma ends the number: 12.
    const LehrerSatz b = Testhilfen::lehrerMitKonto(QStringLiteral("B"), 4, {"12,5", " 0.0", " 4.0", "", ""});
    const LehrerSatz fremd = Testhilfen::lehrerMitKonto(QStringLiteral("C"), 1, {"27.0"});
    LehrerstundenUebernehmen(satz, {a, b, fremd}, {4});
    // 28 of A and 12 of B make 40; the 27 of C are left out for the school type. Taken off are 1.5
    // and 4, together 5.5, which leaves 34.5.
    QCOMPARE(satz.Werte(IstSollLehrerStd, WertIstSoll), 40.0f);
    QCOMPARE(satz.Werte(IstSollAnrechnung, WertIstSoll), 5.5f);
    QCOMPARE(satz.Werte(IstSollIst, WertIstSoll), 34.5f);
    // aktuDeputat starts from RegelStd and not from the paid hours, so the field has to be set
    // here before the call.
    a.Deputat.RegelStd = QStringLiteral("28.0");
    a.Deputat.MehrarbeitStd = QStringLiteral(" 1.0");
    QCOMPARE(aktuDeputat(a), 27.5f); // 28 + 1 - (0 + 2,5 - 1)
}

void TestBedarfsfuellung::realschuleCountsPaidHoursLessWhatIsTakenOff_data()
{
    // Paid, extra, other schools, reductions, old balance of one Realschule teacher.
    QTest::addColumn<QStringList>("konto");
    QTest::addColumn<float>("stunden");
    // The old balance enters with its sign: a negative one reduces what is taken off, here from
    // 3.5 to 3, and 26 - 3 = 23.
    QTest::newRow("25 + 1 - (2 + 1,5 - 0,5)") << QStringList{"25.0", " 1.0", " 2.0", " 1.5", "-0.5"} << 23.0f;
    QTest::newRow("no number counts 0") << QStringList{"abc", " 1.0", "", "    ", "x"} << 1.0f;
    QTest::newRow("a comma ends the number") << QStringList{"12,5", " 0.0", " 0.0", " 0.0", " 0.0"} << 12.0f;
    // 4 - (2 + 3) = -1. The result is not held at 0, and the negative hours go into the sum as
    // well.
    QTest::newRow("more taken off than paid") << QStringList{" 4.0", " 0.0", " 2.0", " 3.0", " 0.0"} << -1.0f;
}

void TestBedarfsfuellung::realschuleCountsPaidHoursLessWhatIsTakenOff()
{
    QFETCH(QStringList, konto);
    QFETCH(float, stunden);
    LehrerSatz a =
        Testhilfen::lehrerMitKonto(QStringLiteral("A"), 1, {konto[0], konto[1], konto[2], konto[3], konto[4]});
    // Differs from every paid figure in the table, so using this field by mistake would change the
    // result.
    a.Deputat.RegelStd = QStringLiteral("28.0"); // not what this sheet counts
    const LehrerSatz fremd = Testhilfen::lehrerMitKonto(QStringLiteral("H"), 2, {"27.0"});
    QCOMPARE(aktuDeputatBezahlt(a), stunden);
    auto satz = Satzcodec::leer<LehrerbedarfSatz>();
    // Preset to show that the action clears this cell. The hours taken off are already inside the
    // total, so counting them here again would subtract them twice.
    satz.Werte(IstSollAnrechnung, WertIstSoll) = 9;
    // The same teacher stands in the list twice and is added twice, which gives 2 * stunden. The
    // teacher of school type 2 between them adds nothing.
    DeputateUebernehmen(satz, {a, fremd, a}, {1});
    QCOMPARE(satz.Werte(IstSollLehrerStd, WertIstSoll), 2 * stunden);
    QCOMPARE(satz.Werte(IstSollIst, WertIstSoll), 2 * stunden);
    QCOMPARE(satz.Werte(IstSollAnrechnung, WertIstSoll), 0.0f);
}

void TestBedarfsfuellung::subjectTeachersOfTheHauptschule_data()
{
    QTest::addColumn<QString>("befaehigung");
    QTest::addColumn<int>("schulart");
    QTest::addColumn<QString>("fach");
    QTest::addColumn<float>("gezaehlt");
    // Each row gives one teacher's qualification list, the school type, the subject asked for and
    // the expected count. Sheets with type 2 count this teacher once for E, whatever levels follow
    // the name.
    QTest::newRow("E with its levels in parentheses") << "D,E(5-7)" << 2 << "E" << 1.0f;
    QTest::newRow("D before E(5-7)") << "D,E(5-7)" << 2 << "D" << 1.0f;
    QTest::newRow("D second in M,D") << "M,D" << 2 << "D" << 1.0f;
    QTest::newRow("blanks in the list") << " M , D " << 2 << "D" << 1.0f;
    // Entries are compared whole after the list is split at the commas. A plain search for "D"
    // would find it in "Deu" and count 1.
    QTest::newRow("part of an entry is no subject") << "Deu,Mu" << 2 << "D" << 0.0f;
    QTest::newRow("Realschule teacher with D") << "D" << 1 << "D" << 0.0f;
}

void TestBedarfsfuellung::subjectTeachersOfTheHauptschule()
{
    QFETCH(QString, befaehigung);
    QFETCH(int, schulart);
    QFETCH(QString, fach);
    auto satz = Satzcodec::leer<LehrerbedarfSatz>();
    std::vector<FachSatz> faecher;
    // The order fixes the columns: D is 1, E is 2 and M is 3. The lookup of `s` below has to
    // follow any change here.
    for (const char* kurz : {"D", "E", "M"})
        faecher.push_back(Testhilfen::fach(QString::fromLatin1(kurz)));
    LehrerSatz l = Testhilfen::lehrer(QStringLiteral("A"), schulart);
    l.Lehrbefaehigung = befaehigung;
    FachlehrerZaehlen(satz, faecher, {l}, {2});
    const int s = fach == QLatin1String("D") ? 1 : fach == QLatin1String("E") ? 2 : 3;
    QTEST(satz.Fachwerte(s, FachLehrerzahl), "gezaehlt");
}

void TestBedarfsfuellung::currentHoursOfTheHauptschule()
{
    auto satz = Satzcodec::leer<LehrerbedarfSatz>();
    satz.Werte(IstSollAnrechnung, WertIstSoll) = 7;
    // A positive old balance adds to what is taken off: 27 + 1 - (2 + 1.5 + 0.5) = 24.
    LehrerSatz a = Testhilfen::lehrerMitKonto(QStringLiteral("A"), 2, {"27.0", " 1.0", " 2.0", " 1.5", " 0.5"});
    a.Deputat.RegelStd = QStringLiteral("28.0"); // not counted here
    // Just the paid hours are given; the account fields left out add nothing, so B counts 25 and
    // the total is 24 + 25 = 49.
    const LehrerSatz b = Testhilfen::lehrerMitKonto(QStringLiteral("B"), 2, {"25.0"});
    const LehrerSatz fremd = Testhilfen::lehrerMitKonto(QStringLiteral("C"), 1, {"27.0"});
    QCOMPARE(aktuDeputatBezahlt(a), 24.0f);
    DeputateUebernehmen(satz, {a, b, fremd}, {2});
    QCOMPARE(satz.Werte(IstSollLehrerStd, WertIstSoll), 49.0f);
    QCOMPARE(satz.Werte(IstSollAnrechnung, WertIstSoll), 0.0f);
    QCOMPARE(satz.Werte(IstSollIst, WertIstSoll), 49.0f);
    // With no teacher of the school type the totals become 0. The 49 of the first call must not
    // remain.
    DeputateUebernehmen(satz, {fremd}, {2});
    QCOMPARE(satz.Werte(IstSollLehrerStd, WertIstSoll), 0.0f);
    QCOMPARE(satz.Werte(IstSollIst, WertIstSoll), 0.0f);
}

// Starts the tests without a GUI application. The moc output is included after it because the
// Q_OBJECT class is defined in this source file and in no header.
QTEST_GUILESS_MAIN(TestBedarfsfuellung)
#include "tst_Bedarfsfuellung.moc"
