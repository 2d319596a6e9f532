// The Realschule statistics sheet: the figures from the classes and the class timetables, the
// working groups and totals, and where they stand on the recording printer.

#include "core/Programmstart.h"
#include "core/Saetze.h"
#include "core/Schuljahr.h"
#include "printing/ModDruck.h"
#include "printing/Statistikbogen.h"
#include "tests/printing/Listentest.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Stundenplanbau.h"

#include <QtTest>
#include <cmath>

using namespace Qt::StringLiterals;
using Testhilfen::Stunde;
using Testhilfen::Stundenplan;

namespace {

constexpr double Spalte = 280.0 / 27.0;

float einsFaktor(int16_t, const QString&)
{
    return 1.0f;
}

// Classes "5a" (28 pupils) and "5b" (27) of the Realschule, "5c" of the Hauptschule, "7a" (20)
// and "11a" (above level 10), with the lessons given.
Stundenplan realschule(std::initializer_list<Stunde> stunden)
{
    Stundenplan plan;
    plan.klasse(u"5a"_s).klasse(u"5b"_s).klasse(u"5c"_s, 2).klasse(u"7a"_s).klasse(u"11a"_s);
    for (const Stunde& s : stunden)
        plan.stunde(s);
    const QStringList schueler{u"28"_s, u"27"_s, u"30"_s, u"20"_s, u"25"_s};
    for (int n = 1; n <= 5; ++n)
        plan.satz(n).Schueler = schueler[n - 1];
    return plan;
}

// Realschule subjects: "M" record 1, "Ph" record 9, "D" record 10, "Inf" record 22.
std::vector<FachSatz> faecher()
{
    std::vector<FachSatz> f(50, Testhilfen::fach(u""_s));
    for (int n = 1; n <= 22; ++n)
        f[size_t(n - 1)] = Testhilfen::fach(u"F%1"_s.arg(n));
    f[0] = Testhilfen::fach(u"M"_s);
    f[8] = Testhilfen::fach(u"Ph"_s);
    f[9] = Testhilfen::fach(u"D"_s);
    f[21] = Testhilfen::fach(u"Inf"_s);
    return f;
}

Statistikbogen ermitteln(const Stundenplan& plan, const std::vector<LehrerSatz>& lehrer)
{
    const Stundenplanauszug auszug(plan.klassen, int16_t(plan.anzahlKlassen()), einsFaktor);
    return StatistikbogenErmitteln(plan.klassen, plan.anzahlKlassen(), lehrer, faecher(),
                                   [&auszug](LehrerSatz& l) { return LehrauftraegeErmitteln(l, auszug); });
}

// Mü (Realschule): M twice in 5a and once coupled into 5a and 5b, "Bio" (no Realschule subject)
// in 5a, "Inf" in 7a, Ph in 7a, D in 5c and 11a, a working group. Xy (Hauptschule): M in 5b,
// "Bio" in 5a, a working group.
const std::initializer_list<Stunde> stundenplan = {
    {"5a", 1, "M", "Mü"},     {"5a", 2, "M", "Mü"},     {"5a", 3, "M", "Mü"},  {"5b", 3, "M", "Mü"},
    {"5a", 4, "Bio", "Mü"},   {"7a", 5, "Inf", "Mü"},   {"7a", 6, "Ph", "Mü"}, {"5c", 7, "D", "Mü"},
    {"11a", 8, "D", "Mü"},    {"AGKl", 9, "AG1", "Mü"}, {"5b", 10, "M", "Xy"}, {"5a", 11, "Bio", "Xy"},
    {"AGKl", 12, "AG1", "Xy"}};

std::vector<LehrerSatz> kollegium()
{
    return {Testhilfen::lehrer(u"Mü"_s, 1), Testhilfen::lehrer(u"Xy"_s, 2)};
}

} // namespace

class TestStatistikbogen : public Listentestfall
{
    Q_OBJECT

private slots:
    void inListe_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<bool>("erwartet");
        QTest::newRow("found") << "5b  " << 2 << true;
        QTest::newRow("beyond the count") << "7a  " << 2 << false;
        QTest::newRow("count 0") << "5a  " << 0 << false;
        QTest::newRow("exact text only") << "5a" << 3 << false;
        QTest::newRow("empty entry never matches") << "" << 3 << false;
        QTest::newRow("blank entry never matches") << "    " << 4 << false;
    }
    void inListe()
    {
        QFETCH(QString, text);
        QFETCH(int, anzahl);
        QFETCH(bool, erwartet);
        const std::vector<QString> liste{u"0"_s, u"5a  "_s, u"5b  "_s, u""_s, u"    "_s, u"7a  "_s};
        QCOMPARE(InListe(text, liste, anzahl), erwartet);
    }
    void inListeBeyondTheListIsAnError()
    {
        QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, InListe(u"x"_s, std::vector<QString>(3), 3));
    }

    void figuresOfTheLevelsSubjectsAndWorkingGroups()
    {
        const Statistikbogen b = ermitteln(realschule(stundenplan), kollegium());
        QCOMPARE(b.schueler[5], 55.0f);
        QCOMPARE(b.klassen[5], 2);
        QCOMPARE(b.schueler[7], 20.0f);
        QCOMPARE(b.klassen[7], 1);
        QCOMPARE(b.schuelerSumme, 75.0f);
        QCOMPARE(b.klassenSumme, 3);
        // Level 5: M of Mü (three rows' worth, the coupled one once) and of Xy; "Bio" of the
        // Realschule teacher in "Sonst", that of the Hauptschule teacher nowhere; 5c not at all.
        QCOMPARE(b.stunden[5][1], 4.0f);
        QCOMPARE(b.stunden[5][22], 1.0f);
        QCOMPARE(b.stunden[5][0], 5.0f);
        // Level 7: record 22 and record 9 both in column 9.
        QCOMPARE(b.stunden[7][9], 2.0f);
        QCOMPARE(b.stunden[7][22], 0.0f);
        // Only the Realschule teacher's working group counts.
        QCOMPARE(b.stunden[11][0], 1.0f);
        QCOMPARE(b.stunden[12][22], 2.0f);
        QCOMPARE(b.stunden[12][0], 8.0f);
        QCOMPARE(b.faecher[9], u"Ph"_s);
        QCOMPARE(b.faecher[22], u"Inf"_s);
    }

    void rowsAreReadUpToTheFirstBlankSubject()
    {
        Stundenplan plan = realschule({});
        const auto zeilen = [](LehrerSatz& l) {
            for (int z = 1; z <= 3; ++z) {
                l.Lehrauftrag[z].Fach = z == 2 ? u"    "_s : u"M   "_s;
                l.Lehrauftrag[z].Std = u" 2.5"_s;
                l.Lehrauftrag[z].Klasse[1] = u"5a  "_s;
            }
            return Lehrauftragsergebnis{};
        };
        const Statistikbogen b =
            StatistikbogenErmitteln(plan.klassen, plan.anzahlKlassen(), kollegium(), faecher(), zeilen);
        QCOMPARE(b.stunden[5][1], 5.0f); // the first row of each teacher only
    }

    void sheetOnTheRecordingPrinter()
    {
        SchulKopf = u"Realschule Musterstadt"_s;
        Aufzeichnungsziel d(600, true);
        // A printable area as wide as the drawing area takes it: scale 1, page x at target x - 8.
        d.daten.druckbarBreite = 292.68685 / 25.4 * 600;
        d.daten.druckbarHoehe = 200 / 25.4 * 600;
        SeiteEinrichtenOffen = true;
        Statistikbogen b = ermitteln(realschule(stundenplan), kollegium());
        b.stunden[6][1] = 0;
        for (int i = 0; i < 10; ++i)
            b.stunden[6][1] += 0.1f; // float noise: just above 1
        b.stunden[6][2] = 12.5f;
        StatistikbogenZeichnen(d, b);
        QVERIFY(d.protokoll.contains(u"Querformat=1"_s));
        QCOMPARE(d.seiten.size(), 1);
        QVERIFY(d.textSuchen(u"Statistikbogen 5  Realschule Musterstadt"_s).text.size() > 0);

        const auto wert = [&d](double rechts, double y) {
            for (const Zeichenbefehl& t : d.texte())
                if (std::abs(Aufzeichnungsziel::rechtesEnde(t) - 8 - rechts) < 0.05 && std::abs(t.y1 - 8 - y) < 0.05)
                    return t.text;
            return u"?"_s;
        };
        QCOMPARE(wert(20.4, 63), u"55"_s);
        QCOMPARE(wert(28.6, 63), u"2"_s);
        QCOMPARE(wert(30.6 + Spalte, 63), u"4"_s);
        QCOMPARE(wert(30.6 + 22 * Spalte, 63), u"1"_s);
        QCOMPARE(wert(30.6 + 23 * Spalte + 3, 63), u"5"_s);
        QCOMPARE(wert(30.6 + Spalte, 73), u"1"_s);
        QCOMPARE(wert(30.6 + 2 * Spalte, 73), u"12,5"_s);
        QCOMPARE(wert(30.6 + 9 * Spalte, 83), u"2"_s);
        QCOMPARE(wert(30.6 + 22 * Spalte, 123), u"1"_s);
        QCOMPARE(wert(272.12, 123), u"1"_s);
        QCOMPARE(wert(20.4, 133), u"75"_s);
        QCOMPARE(wert(272.12, 133), u"8"_s);
        // Subject heads, record 22 under record 9.
        const Zeichenbefehl ph = d.textSuchen(u"Ph"_s), inf = d.textSuchen(u"Inf"_s);
        QCOMPARE(ph.x1, inf.x1);
        QVERIFY(std::abs(ph.x1 - 8 - (22.9 + 9 * Spalte + 1.5)) < 0.05);
        QVERIFY(std::abs(ph.y1 - 8 - 49.5) < 0.05 && std::abs(inf.y1 - 8 - 53.5) < 0.05);
        // 2 + 6 + 2 horizontal lines, 2 + 2 + 23 vertical ones.
        QCOMPARE(d.linien().size(), 37);
    }

    void missingSubjectFileLeavesTheHeadsBlank()
    {
        const Stundenplan plan = realschule(stundenplan);
        const Stundenplanauszug auszug(plan.klassen, int16_t(plan.anzahlKlassen()), einsFaktor);
        const Statistikbogen b =
            StatistikbogenErmitteln(plan.klassen, plan.anzahlKlassen(), kollegium(), std::vector<FachSatz>(50),
                                    [&auszug](LehrerSatz& l) { return LehrauftraegeErmitteln(l, auszug); });
        for (int j = 1; j <= 22; ++j)
            QVERIFY(b.faecher[size_t(j)].isEmpty());
        QCOMPARE(b.stunden[5][22], 4.0f); // every level-5 lesson of the Realschule teacher in "Sonst"
    }
};

QTEST_MAIN(TestStatistikbogen)
#include "tst_Statistikbogen.moc"
