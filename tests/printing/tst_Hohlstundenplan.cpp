// The gap timetable: what a teacher does in a slot, the marks of a day, where the abbreviations of
// a cell stand (also in a cell fuller than its row), and the page on a recording printer.

#include "core/Laufzeitfehler.h"
#include "core/Programmstart.h"
#include "core/Schuljahr.h"
#include "core/Textroutinen.h"
#include "printing/Hohlstundenplan.h"
#include "printing/ModDruck.h"
#include "tests/printing/Listentest.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Stundenplanbau.h"

#include <QtTest>

using namespace Testhilfen;

// The test tables keep their values in a QVariant, so addColumn and QFETCH need the type made
// known to Qt. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Tagesbelegung)

namespace {

double mm(double v)
{
    return qRound(v * 100) / 100.0;
}

// Places not given stay 0. The values are written without a check against the array's size, so a
// list must not be longer than a day.
Tagesbelegung tag(std::initializer_list<int> werte)
{
    Tagesbelegung t{};
    int k = 0;
    for (int w : werte)
        t[size_t(k++)] = int16_t(w);
    return t;
}

// The cell texts of the page (below the day names), as "text@x,y" in page millimetres; "(r)" as
// "(r)@y", checked to follow the abbreviation before it on its line.
QStringList zellen(const Aufzeichnungsziel& d)
{
    // Heading texts down to 29 mm and the column of times left of 10 mm are skipped. What remains
    // is in drawing order, so a comparison with this list checks that order as well.
    QStringList t;
    QPointF vorige;
    for (const Zeichenbefehl& b : d.texte()) {
        const QPointF p = seite(b);
        if (p.y() <= 29 || p.x() <= 10)
            continue;
        if (b.text == QStringLiteral("(r)")) {
            // The mark's x depends on the width of the abbreviation before it, so only its height
            // is reported.
            t << QStringLiteral("(r)@%1").arg(mm(p.y()));
            // The mark must start 1 to 8 mm to the right of the last abbreviation, on the same
            // line and in 6 points. Otherwise an extra entry goes into the list, which makes the
            // caller's comparison fail.
            if (!(p.x() > vorige.x() + 1 && p.x() < vorige.x() + 8 && qAbs(p.y() - vorige.y()) < 0.01) ||
                qAbs(b.groesse / Massstab - 6) > 0.01)
                t << QStringLiteral("misplaced");
            continue;
        }
        // Only abbreviations are remembered; the branch for the mark leaves before this line, so a
        // mark is measured against its own abbreviation.
        vorige = p;
        t << QStringLiteral("%1@%2,%3").arg(b.text).arg(mm(p.x())).arg(mm(p.y()));
    }
    return t;
}

} // namespace

// The tests go from the inside out: the marks of one day, the occupancy of one slot, the place of
// a text in its cell, and then whole pages printed from files and read back through zellen().
class TestHohlstundenplan : public Listentestfall
{
    Q_OBJECT

    static Aufzeichnungsziel drucken(bool rand)
    {
        // The page is an upright A4 sheet, 210 by 297 mm, turned into dots at 600 an inch.
        Aufzeichnungsziel d(600, true);
        d.daten.druckbarBreite = 210 / 25.4 * 600;
        d.daten.druckbarHoehe = 297 / 25.4 * 600;
        SeiteEinrichtenOffen = true;
        HohlstundenplanDrucken(rand, d);
        return d;
    }

private slots:
    void init()
    {
        Listentestfall::init();
        // The order of these records matters, because a cell lists its teachers in record order.
        lehrerSchreiben({"Mü", "Ka", "Sch"});
    }
    void cleanup()
    {
        // The test with the failing printer sets three copies, and the global would carry them
        // into the next test.
        Kopien = 1;
        Listentestfall::cleanup();
    }

    void dayMarks_data()
    {
        QTest::addColumn<Tagesbelegung>("belegung");
        QTest::addColumn<Tagesbelegung>("marken");
        // Occupied periods keep their value and gaps between them stay 0. The free period just
        // before the first and just after the last occupied one becomes -1.
        QTest::newRow("lessons in 2 and 5") << tag({0, 1, 0, 0, 1, 0}) << tag({-1, 1, 0, 0, 1, -1});
        // Free periods farther out than the edge become 1, the value of a lesson, and are
        // therefore not offered: period 2 is the edge before the start in period 3, and period 1
        // is out.
        QTest::newRow("late start") << tag({0, 0, 1, 0, 0, 1}) << tag({1, -1, 1, 0, 0, 1});
        QTest::newRow("periods 1 to 6: no edges") << tag({1, 0, 0, 0, 0, 1}) << tag({1, 0, 0, 0, 0, 1});
        // A day without any occupied period has neither gap nor edge, so it is marked 1 throughout
        // and the teacher is left out.
        QTest::newRow("free all day") << tag({0, 0, 0, 0, 0, 0}) << tag({1, 1, 1, 1, 1, 1});
        QTest::newRow("standby is occupied") << tag({0, 2, 0, 1, 0, 0}) << tag({-1, 2, 0, 1, -1, 1});
    }
    void dayMarks()
    {
        QFETCH(Tagesbelegung, belegung);
        QFETCH(Tagesbelegung, marken);
        QCOMPARE(TagMarkieren(belegung), marken);
    }

    void occupancyOfASlot_data()
    {
        QTest::addColumn<QList<Stunde>>("stunden");
        QTest::addColumn<QString>("lehrer");
        QTest::addColumn<int>("belegung");
        QTest::newRow("lesson") << QList<Stunde>{{"7a", 1, "M", "Mü"}} << "Mü" << 1;
        QTest::newRow("odd weeks count") << QList<Stunde>{{"7a", 1, "M", "Mü", "u"}} << "Mü" << 1;
        QTest::newRow("standby") << QList<Stunde>{{"7a", 1, "Vtg", "Mü"}} << "Mü" << 2;
        // The search stops at the first class that has the teacher in the slot, so the standby in
        // 7a gives 2 although 7b holds a lesson at the same time.
        QTest::newRow("first class decides")
            << QList<Stunde>{{"7a", 1, "Vtg", "Mü"}, {"7b", 1, "M", "Mü"}} << "Mü" << 2;
        QTest::newRow("working group") << QList<Stunde>{{"AGKl", 1, "AG", "Mü"}} << "Mü" << 1;
        QTest::newRow("another teacher") << QList<Stunde>{{"7a", 1, "M", "Ka"}} << "Mü" << 0;
        QTest::newRow("letter case counts") << QList<Stunde>{{"7a", 1, "M", "mü"}} << "Mü" << 0;
        QTest::newRow("another slot") << QList<Stunde>{{"7a", 2, "M", "Mü"}} << "Mü" << 0;
    }
    void occupancyOfASlot()
    {
        QFETCH(QList<Stunde>, stunden);
        QFETCH(QString, lehrer);
        QFETCH(int, belegung);
        Stundenplan plan;
        for (const Stunde& s : stunden)
            plan.stunde(s);
        // The data are filled in memory, without the class file. The number of classes has to be
        // set along with the array.
        Plandaten daten;
        daten.klassen = plan.klassen;
        daten.klassenAnzahl = plan.anzahlKlassen();
        QCOMPARE(int(LehrerBelegung(daten, Kurz4(lehrer), 1)), belegung);
    }

    void gridAndHeadings()
    {
        const Aufzeichnungsziel d = drucken(true);
        QList<double> y;
        for (const Zeichenbefehl& b : d.linien())
            if (b.y1 == b.y2)
                y << mm(seite(b).y());
        // Below the 9 mm of headings periods 1 to 6 take 26 mm each, from 29 to 185, and periods 7
        // to 10 take 21 mm each, down to 269. The height 29 appears twice because two lines are
        // drawn there.
        QCOMPARE(y, (QList<double>{20, 29, 29, 55, 81, 107, 133, 159, 185, 206, 227, 248, 269}));
        QVERIFY(nahe(seite(d.textSuchen("Hohlstundenplan")), {0, 18}));
        QVERIFY(nahe(seite(d.textSuchen("Mittwoch")), {83, 27}));
        QCOMPARE(d.protokoll.count(QStringLiteral("EndDoc")), 1);
        QVERIFY(!d.protokoll.contains(QStringLiteral("NewPage")));
    }

    // Period p stands at 34 + (p - 1) * 26. Mü teaches in 2 and 5, so the gaps 3 and 4 appear at
    // 86 and 112 and the edges 1 and 6 at 34 and 164 with "(r)". Slot 14 is Tuesday's period 3 (11
    // + 3): Sch's standby is itself listed, with edges at 60 and 112.
    void gapsStandbyAndEdgePeriods_data()
    {
        QTest::addColumn<bool>("rand");
        QTest::addColumn<QStringList>("texte");
        // Mü: Monday 2 and 5 (and 7, ignored); Ka: only period 8; Sch: standby in Tuesday period 3.
        QTest::newRow("with edge periods")
            << true << QStringList{"Mü@11,34",  "(r)@34", "Mü@11,86",  "Mü@11,112",  "Mü@11,164", "(r)@164",
                                   "Sch@45,60", "(r)@60", "Sch@45,86", "Sch@45,112", "(r)@112"};
        // Without edge periods the -1 marks are dropped, while gaps and the standby stay.
        QTest::newRow("without edge periods") << false << QStringList{"Mü@11,86", "Mü@11,112", "Sch@45,86"};
    }
    void gapsStandbyAndEdgePeriods()
    {
        QFETCH(bool, rand);
        QFETCH(QStringList, texte);
        klassenSchreiben(schule({{"7a", 2, "M", "Mü"},
                                 {"7a", 5, "D", "Mü"},
                                 {"7a", 7, "E", "Mü"},
                                 {"7b", 8, "M", "Ka"},
                                 {"7b", 14, "Vtg", "Sch"}}));
        const Aufzeichnungsziel d = drucken(rand);
        QCOMPARE(zellen(d), texte);
    }

    void placesOfTheFirstAbbreviationsOfACell()
    {
        Aufzeichnungsziel d(600, true);
        d.daten.druckbarBreite = 210 / 25.4 * 600;
        d.daten.druckbarHoehe = 297 / 25.4 * 600;
        SeiteEinrichtenOffen = true;
        // The page setup is called by hand here because the cell routine is used directly, without
        // the print routine around it.
        SeiteEinrichten(d, 20, 10, 0, 0);
        int16_t zaehler = 0;
        for (int i = 1; i <= 5; ++i)
            KuerzelInZelle(QStringLiteral("L%1").arg(i), 0, 10, 38, zaehler, 2, d);
        QCOMPARE(zaehler, int16_t(5));
        QVERIFY(nahe(seite(d.textSuchen("L1")), {11, 34}));
        QVERIFY(nahe(seite(d.textSuchen("L4")), {35, 34}));
        QVERIFY(nahe(seite(d.textSuchen("L5")), {11, 37.5}));
        // Any other mark draws nothing but counts.
        KuerzelInZelle(QStringLiteral("L6"), 1, 10, 38, zaehler, 2, d);
        QCOMPARE(zaehler, int16_t(6));
        QVERIFY(d.textSuchen("L6").text.isEmpty());
    }

    void fortyFreeTeachersStayInsideTheirRow()
    {
        // Forty teachers teach Monday periods 1 and 3: all have their gap in period 2 (55 to 81).
        QStringList kuerzel;
        Stundenplan plan;
        // Six teachers share a class, so 40 of them fill K0 to K5 and put the last four into K6.
        for (int i = 0; i < 40; ++i) {
            kuerzel << QStringLiteral("T%1").arg(i, 2, 10, QLatin1Char('0'));
            const QString klasse = QStringLiteral("K%1").arg(i / 6);
            plan.stunde({klasse, 1, "M", kuerzel.last()});
            plan.stunde({klasse, 3, "M", kuerzel.last()});
        }
        klassenSchreiben(plan);
        lehrerSchreiben(kuerzel);
        const Aufzeichnungsziel d = drucken(false);
        int anzahl = 0;
        for (const Zeichenbefehl& b : d.texte()) {
            if (!b.text.startsWith(QLatin1Char('T')))
                continue;
            ++anzahl;
            // The recorded y is taken as the base of the text, and its height in millimetres is
            // points * 25.4 / 72. Ten lines of four at the usual 3.5 mm would need 35 mm, but the
            // row has only 26, so a full cell has to be set closer.
            const double unten = seite(b).y(), hoehe = b.groesse / Massstab * 25.4 / 72;
            QVERIFY2(unten <= 81.01 && unten - hoehe >= 55, qPrintable(b.text));
        }
        // The count makes sure that no teacher was dropped to make the rest fit.
        QCOMPARE(anzahl, 40);
        // In teacher-record order, four a line.
        QVERIFY(seite(d.textSuchen("T03")).x() > seite(d.textSuchen("T02")).x());
        QVERIFY(seite(d.textSuchen("T04")).y() > seite(d.textSuchen("T03")).y());
    }

    void blankTimesStillPrintTheirDash()
    {
        // The file keeps its full length and only its contents are blank, so each record can still
        // be read.
        dateiSchreiben(PfadZEIT, QByteArray(ZeitSatz::Laenge * ZeitSatz::Anzahl, ' '));
        const Aufzeichnungsziel d = drucken(true);
        QList<double> y;
        for (const Zeichenbefehl& b : alle(d, QStringLiteral("-")))
            y << mm(seite(b).y());
        // Periods 1 to 10, 9 + 4 mm below each row's top line.
        QCOMPARE(y, (QList<double>{42, 68, 94, 120, 146, 172, 198, 219, 240, 261}));
    }

    void noTeacherGivesTheEmptyGrid()
    {
        // The class file still has a lesson for Mü, but the page goes by the teacher records. With
        // none of them filled, only the grid's 13 horizontal and 7 vertical lines remain.
        dateiSchreiben(PfadLEH, QByteArray(LehrerSatz::Laenge * LehrerSatz::Anzahl, ' '));
        klassenSchreiben(schule({{"7a", 2, "M", "Mü"}}));
        const Aufzeichnungsziel d = drucken(true);
        QVERIFY(zellen(d).isEmpty());
        QCOMPARE(d.linien().size(), 13 + 7);
        QCOMPARE(d.protokoll.count(QStringLiteral("EndDoc")), 1);
    }

    void aFailingPrinterDiscardsThePage()
    {
        Kopien = 3;
        // The title is the text to fail on, so the error comes while the page is still being
        // drawn.
        Stoerdrucker d(QStringLiteral("Hohlstundenplan"));
        d.daten.druckbarBreite = 210 / 25.4 * 600;
        d.daten.druckbarHoehe = 297 / 25.4 * 600;
        SeiteEinrichtenOffen = true;
        QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, HohlstundenplanDrucken(true, d));
        QVERIFY(!d.protokoll.contains(QStringLiteral("EndDoc")));
        // After the discard the copies are set from Kopien, which is why this entry comes last.
        QCOMPARE(d.protokoll.mid(d.protokoll.size() - 2), (QStringList{"KillDoc", "Copies=3"}));
    }
};

QTEST_MAIN(TestHohlstundenplan)
#include "tst_Hohlstundenplan.moc"
