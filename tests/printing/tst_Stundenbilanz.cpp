// The hour balances and loan hours of the statistics window on records: the totals per school
// type, the texts of the result window and the teachers left out.

#include "core/Laufzeitfehler.h"
#include "core/Lehrauftraege.h"
#include "printing/Stundenbilanz.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Stundenplanbau.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using Testhilfen::Stunde;
using Testhilfen::Stundenplan;

namespace {

// A teacher of school type `schulart` ("" none) with his paid hours, reductions and planned rows.
LehrerSatz lehrer(const QString& kurz, const QString& schulart, const QString& bezahlt,
                  const QString& ermaessigung = u" 0.0"_s, const QStringList& plan = {})
{
    // The text fields left alone here keep the values of the shared test record; the four hour and
    // type fields decide what a balance sees.
    LehrerSatz l = Testhilfen::lehrer(kurz);
    l.Schulart = schulart;
    l.Deputat.BezahltStd = bezahlt;
    l.Deputat.ErmaessigungStd = ermaessigung;
    for (int z = 0; z < plan.size(); ++z) {
        // A row without a bar gives one part, so `value(1)` returns an empty class instead of
        // reading past the list. Thus " 3.0|6h" sets hours " 3.0" and class "6h", while "20.0"
        // sets hours and leaves the class blank.
        const QStringList teile = plan[z].split(u'|'); // hours|class
        // Assignment rows and their classes are counted from 1, so plan entry 0 goes to row 1. The
        // subject is filled in as well, so that the row does not look unused.
        l.Lehrauftrag[z + 1].FachPlan = u"M"_s;
        l.Lehrauftrag[z + 1].StdPlan = teile[0];
        l.Lehrauftrag[z + 1].KlassePlan[1] = teile.value(1);
    }
    return l;
}

// Copies the ten figures in index order into a list, so that QCOMPARE can check a whole window at
// once and `mid(7)` can cut out the last three.
QStringList werte(const Ergebnisanzeige& a)
{
    return QStringList(a.wert.begin(), a.wert.end());
}

// Weighs each lesson as one hour whatever the slot or class, which lets the expected hours be
// counted straight from the lessons listed in a test.
float einsFaktor(int16_t, const QString&)
{
    return 1.0f;
}

// Counts how often a run opens and closes its progress display; the single steps are ignored
// because their number does not matter here.
struct Zaehler : Fortschritt
{
    int starts = 0, enden = 0;
    void start(int, int) override { ++starts; }
    void wert(int) override {}
    void ende() override { ++enden; }
};

} // namespace

class TestStundenbilanz : public QObject
{
    Q_OBJECT

private slots:
    void plannedBalanceOfOneRealschule()
    {
        // Teacher 1: paid 27, reductions 1, planned 24 (2 open); teacher 2: paid 25, planned 26.
        const std::vector<LehrerSatz> kollegium = {lehrer(u"A"_s, u"1"_s, u"27.0"_s, u" 1.0"_s, {u"20.0"_s, u" 4.0"_s}),
                                                   lehrer(u"B"_s, u"1"_s, u"25.0"_s, u" 0.0"_s, {u"26.0"_s})};
        const Stundenbilanz b = BilanzLehrauftraege(kollegium, 1, false);
        const Ergebnisanzeige a = BilanzAnzeige(b, 1, false, false, u"2026/27"_s);
        QCOMPARE(a.titel, u"Bilanz aus den geplanten Lehraufträgen 2026/27 :"_s);
        QCOMPARE(a.schulart, QString());
        // Paid 27 + 25 = 52, less 1 of reductions leaves 51 to be planned, against 24 + 26 = 50
        // planned. Open hours and surplus are summed separately per teacher: 27 - 1 - 24 = +2 and
        // 25 - 26 = -1, which together give the balance of +1.
        QCOMPARE(werte(a), (QStringList{u"52,0"_s, u"0,0"_s, u"1,0"_s, u"0,0"_s, u"0,0"_s, u"51,0"_s, u"50,0"_s,
                                        u"+2,0"_s, u"-1,0"_s, u"+1,0"_s}));
        QVERIFY(b.ohneSchulart.isEmpty());
        // The records handed in stay as they were.
        QCOMPARE(kollegium[0].Deputat.VerplantStd, Testhilfen::lehrer(u"A"_s).Deputat.VerplantStd);
    }

    void balanceTexts_data()
    {
        QTest::addColumn<std::vector<LehrerSatz>>("kollegium");
        QTest::addColumn<int>("schulart");
        QTest::addColumn<QStringList>("offenUeberBilanz");
        // A surplus below -9.9 keeps its decimal, which the 4-character hours text would round away.
        QTest::newRow("wide surplus") << std::vector<LehrerSatz>{lehrer(u"A"_s, u"1"_s, u" 0.0"_s, u" 0.0"_s,
                                                                        {u"12.5"_s})}
                                      << 1 << QStringList{u"+0,0"_s, u"-12,5"_s, u"-12,5"_s};
        // Open hours of 0 count as surplus, and a zero total still gets its plus sign.
        QTest::newRow("nothing open") << std::vector<LehrerSatz>{lehrer(u"A"_s, u"1"_s, u"10.0"_s, u" 0.0"_s,
                                                                        {u"10.0"_s})}
                                      << 1 << QStringList{u"+0,0"_s, u"+0,0"_s, u"+0,0"_s};
        // Texts that are no number count 0.
        QTest::newRow("no numbers") << std::vector<LehrerSatz>{lehrer(u"A"_s, u"1"_s, u"ab"_s, u"x"_s, {u"--"_s}),
                                                               lehrer(u"B"_s, u"1"_s, u" 3.0"_s)}
                                    << 1 << QStringList{u"+3,0"_s, u"+0,0"_s, u"+3,0"_s};
        // A Grundschule has totals of its own.
        QTest::newRow("Grundschule") << std::vector<LehrerSatz>{lehrer(u"A"_s, u"4"_s, u"28.0"_s, u" 0.0"_s,
                                                                       {u"25.0"_s})}
                                     << 4 << QStringList{u"+3,0"_s, u"+0,0"_s, u"+3,0"_s};
        // 75 teachers with 27 paid hours and no plan give 2025 open hours, enough to need the
        // thousands dot in front of the decimal comma.
        QTest::newRow("large totals are grouped") << std::vector<LehrerSatz>(75, lehrer(u"A"_s, u"1"_s, u"27.0"_s)) << 1
                                                  << QStringList{u"+2.025,0"_s, u"+0,0"_s, u"+2.025,0"_s};
    }
    void balanceTexts()
    {
        QFETCH(std::vector<LehrerSatz>, kollegium);
        QFETCH(int, schulart);
        QFETCH(QStringList, offenUeberBilanz);
        const Ergebnisanzeige a = BilanzAnzeige(BilanzLehrauftraege(kollegium, int16_t(schulart), false),
                                                int16_t(schulart), false, false, u"2026/27"_s);
        // The first seven figures are covered by the test above; from index 7 on come the open
        // hours, the surplus and the balance.
        QCOMPARE(werte(a).mid(7), offenUeberBilanz);
    }

    void severalSchoolTypesCountEachTeacherForHisOwn()
    {
        const std::vector<LehrerSatz> kollegium = {
            lehrer(u"A"_s, u"1"_s, u"27.0"_s), lehrer(u"B"_s, u"2"_s, u"28.0"_s), lehrer(u"C"_s, u"  "_s, u"25.0"_s),
            lehrer(u"D"_s, u"4"_s, u"20.0"_s), lehrer(u"E"_s, u"Gy"_s, u"26.0"_s)};
        // With the last argument true, the type passed as 1 does not narrow the count: the totals
        // of types 2 and 4 are filled too. The blank type and "Gy" match no total, so their
        // teachers are listed by abbreviation in staff order.
        const Stundenbilanz b = BilanzLehrauftraege(kollegium, 1, true);
        QCOMPARE(b.ohneSchulart, (QStringList{u"C"_s, u"E"_s}));
        QCOMPARE(b.summen[1].bezahlt, 27.0f);
        QCOMPARE(b.summen[2].bezahlt, 28.0f);
        QCOMPARE(b.summen[4].bezahlt, 20.0f);
        // "HS mit WRS" shows the Hauptschule, each type under its own name.
        QCOMPARE(BilanzAnzeige(b, 5, true, false, u"2026/27"_s).wert[0], u"28,0"_s);
        // Type 5 has the name and the figures of type 2, so the display has to map the number
        // before it picks the total.
        QCOMPARE(BilanzAnzeige(b, 5, true, false, u"2026/27"_s).schulart, u"Hauptschule"_s);
        QCOMPARE(BilanzAnzeige(b, 3, true, false, u"2026/27"_s).schulart, u"Förderschule"_s);
        QCOMPARE(BilanzAnzeige(b, 4, true, false, u"2026/27"_s).schulart, u"Grundschule"_s);
        QVERIFY(OhneSchulartHinweis(b.ohneSchulart).endsWith(u"C, E"_s));
        QVERIFY(OhneSchulartHinweis({}).isEmpty());
    }

    void timetableBalanceCountsTheHoursFound()
    {
        const Stundenplan plan{{"7a", 1, "M", "Mü"},
                               {"7a", 2, "M", "Mü"},
                               {"7b", 3, "D", "Mü"},
                               {"7a", 4, "D", "Sch"},
                               {"7b", 5, "E", "Xy"}};
        const Stundenplanauszug auszug(plan.klassen, int16_t(plan.anzahlKlassen()), einsFaktor);
        const std::vector<LehrerSatz> kollegium = {lehrer(u"Mü"_s, u"1"_s, u" 5.0"_s),
                                                   lehrer(u"Sch"_s, u"1"_s, u" 0.0"_s),
                                                   lehrer(u"Xy"_s, u"2"_s, u" 9.0"_s)};
        // The callback gets a record it may write to, while the staff list is const, so the hours
        // found have to go into a copy. It holds `auszug` by reference and must not be called
        // after that object is gone.
        const Stundenbilanz b =
            BilanzStundenplan(kollegium, 1, [&auszug](LehrerSatz& l) { return LehrauftraegeErmitteln(l, auszug); });
        const Ergebnisanzeige a = BilanzAnzeige(b, 1, false, true, u"2026/27"_s);
        QCOMPARE(a.titel, u"Bilanz aus dem eingegebenen Stundenplan 2026/27 :"_s);
        QCOMPARE(a.beschriftung[6], u"davon im Plan gesteckte Stunden"_s);
        QCOMPARE(a.beschriftung[8], u"überzählige Stunden (Bugwellen)"_s);
        // Mü: paid 5, taught 3 (2 open); Sch: paid 0, taught 1; Xy is of another school type.
        QCOMPARE(werte(a), (QStringList{u"5,0"_s, u"0,0"_s, u"0,0"_s, u"0,0"_s, u"0,0"_s, u"5,0"_s, u"4,0"_s, u"+2,0"_s,
                                        u"-1,0"_s, u"+1,0"_s}));
        QCOMPARE(kollegium[0].Deputat.UnterrichtetStd, Testhilfen::lehrer(u"Mü"_s).Deputat.UnterrichtetStd);
    }

    void progressEndsOnEveryWayOut()
    {
        const std::vector<LehrerSatz> kollegium = {lehrer(u"A"_s, u"1"_s, u"27.0"_s)};
        Zaehler z;
        BilanzStundenplan(
            kollegium, 1, [](LehrerSatz&) { return Lehrauftragsergebnis{}; }, &z);
        // The first run returns normally. The same counter is used again below, so the counts
        // there are sums over both runs.
        QCOMPARE(z.enden, 1);
        // The return type has to be written out: a lambda that just throws would be deduced as
        // returning void and would not fit the callback.
        const auto fehler = [](LehrerSatz&) -> Lehrauftragsergebnis {
            throw Laufzeitfehler(Fehlernummer::DateiNichtGefunden, u"Datei nicht gefunden"_s);
        };
        QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, BilanzStundenplan(kollegium, 1, fehler, &z));
        QCOMPARE(z.starts, 2);
        // The second run is left by an exception, yet it still closes its progress display, so
        // starts and ends stay paired.
        QCOMPARE(z.enden, 2);
    }

    void loanHoursBetweenSchoolTypes()
    {
        Stundenplan plan;
        // One class per school type: hours in 5a are at home for teacher A and lent for teacher B,
        // and the other way round in 6h.
        plan.klasse(u"5a"_s, 1).klasse(u"6h"_s, 2);
        plan.satz(47).Schulart = u"0 "_s; // as a new class file holds it
        // A: 3.0 in a Hauptschule class, 2.0 in his own, 1.0 in a working group (type 0), and rows
        // whose class is blank or gone; B: 4.0 in a Realschule class.
        LehrerSatz a = lehrer(u"A"_s, u"1"_s, u"27.0"_s, u" 0.0"_s,
                              {u" 3.0|6h"_s, u" 2.0|5a"_s, u" 1.0|AGKl"_s, u" 5.0|"_s, u" 6.0|9z"_s});
        // The sum of all five rows, 3 + 2 + 1 + 5 + 6, including the two whose class cannot be
        // found. Those 11 hours therefore stay in the teaching of A's own type and do not count as
        // lent.
        a.Deputat.VerplantStd = u"17.0"_s;
        LehrerSatz b = lehrer(u"B"_s, u"2"_s, u"28.0"_s, u" 0.0"_s, {u" 4.0|5a"_s, u" 8.0|6h"_s});
        b.Deputat.VerplantStd = u"12.0"_s;
        const Leihstunden e = Statistik3({a, b, lehrer(u"C"_s, u" "_s, u"1.0"_s)}, plan.klassen);
        QCOMPARE(e.ohneSchulart, QStringList{u"C"_s});
        const Ergebnisanzeige z = LeihAnzeige(e, u"2026/27"_s);
        QCOMPARE(z.titel, u"Leihstunden Verbundschule 2026/27 :"_s);
        QCOMPARE(z.beschriftung[2], u"Leihstunden an Hauptschule"_s);
        // A lends 3.0 to class 6h, and the 1.0 of the working group counts as lent as well because
        // its type 0 differs from his own.
        QCOMPARE(z.wert[2], u"4,0"_s);
        QCOMPARE(z.beschriftung[3], u"Unterricht an Realschule"_s);
        QCOMPARE(z.wert[3], u"17,0"_s); // 17 - 4 + 4
        QCOMPARE(z.wert[6], u"4,0"_s);
        // The same sum from the other side: 12 planned by B, less the 4 he lends, plus the 4 he
        // gets from A.
        QCOMPARE(z.wert[7], u"12,0"_s);
        // Rows the loan view does not use have to be both hidden and blank, since the window is
        // shared with the balances.
        for (int i : {0, 4, 8, 9})
            QVERIFY(!z.sichtbar[size_t(i)] && z.leer[size_t(i)]);
    }
};

// The test class is declared in a source file, so the moc output for it has to be included below
// the class; without it the Q_OBJECT members would have no definition.
QTEST_MAIN(TestStundenbilanz)
#include "tst_Stundenbilanz.moc"
