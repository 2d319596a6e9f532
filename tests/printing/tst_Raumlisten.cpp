// The room directory and the room short plan on the recording target (a 600 dpi printer whose
// printable area is the whole paper, so page x lies at target x - 20 and page y at target y - 10),
// and the short plan printed into a real PDF file.

#include "core/Programmstart.h"
#include "core/Puffer.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "printing/Listendruck.h"
#include "printing/ModDruck.h"
#include "printing/Raumlisten.h"
#include "tests/printing/Listentest.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Pdfinhalt.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Stundenplanbau.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>
#include <optional>

using Testhilfen::Stunde;
using Testhilfen::Stundenplan;

// Makes the dot type known to Qt's meta-type system, because the dot test keeps its expected
// QList<Raumpunkt> in a data column and QFETCH reads it back by type.
Q_DECLARE_METATYPE(Raumpunkt)

namespace {

// Builds R1 to Rn in ascending order, so that room k stands in row k and row positions can be
// worked out from the number in the name; n = 0 gives an empty list.
QList<RaumSatz> raeume(int n)
{
    QList<RaumSatz> liste;
    for (int i = 1; i <= n; ++i)
        liste << Testhilfen::raum(QStringLiteral("R%1").arg(i));
    return liste;
}

// The filled dots, as page positions.
QList<QPointF> punkte(const Aufzeichnungsziel& d)
{
    // Collected over all pages in drawing order, on which the tests rely when they compare p[0],
    // p[1] and so on by index.
    QList<QPointF> liste;
    for (const Seite& s : d.seiten)
        for (const Zeichenbefehl& b : s)
            if (b.art == Zeichenbefehl::Ellipse)
                liste << QPointF(b.x1 - 20, b.y1 - 10);
    return liste;
}

// Strict comparison in millimetres. Checks on row heights pass a tighter tolerance, since an error
// there would grow with the number of rows.
bool nahe(double a, double b, double toleranz = 0.005)
{
    return qAbs(a - b) < toleranz;
}

} // namespace

// The printing tests go through drucken() or schreiben(): the room file, and if a timetable is
// given the class file, are written first, then list 2 is printed as variant 0 (directory) or 1
// (short plan). The run also leaves results in globals such as ZeilenHoehe and RahmenHoehe, so
// these are read only after printing.
class TestRaumlisten : public Listentestfall
{
    Q_OBJECT
public:
    TestRaumlisten() : Listentestfall(true) {}

private slots:
    // Up to 60 rooms a row keeps 4.1 mm, and 60 * 4.1 = 246 mm fills the body of the frame. From
    // 61 rooms on the height drops in one step to 246/69, about 3.565 mm, whether 61 or 69 rooms
    // are listed; 61 is the first count that no longer fits.
    void roomRowsFitTheFrame_data()
    {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<double>("zeilenHoehe");
        QTest::newRow("no room") << 0 << 4.1;
        QTest::newRow("60 rooms") << 60 << 4.1;
        QTest::newRow("61 rooms") << 61 << 246.0 / 69;
        QTest::newRow("69 rooms") << 69 << 246.0 / 69;
    }
    void roomRowsFitTheFrame()
    {
        QFETCH(int, anzahl);
        QFETCH(double, zeilenHoehe);
        // Both variants must give the same row geometry for the same number of rooms.
        for (int variante : {0, 1}) {
            const Aufzeichnungsziel d = drucken(raeume(anzahl), Stundenplan(), variante);
            QVERIFY(nahe(ZeilenHoehe, zeilenHoehe, 1e-5));
            // The header band takes 21 mm, so an empty list still has a frame of 21 mm, while 60
            // and 69 rooms both end at 21 + 246 = 267 mm.
            QVERIFY(nahe(RahmenHoehe, 21 + anzahl * zeilenHoehe, 1e-3));
            // One rule under every room, 0.4 mm under every fifth, else 0.2 mm.
            int regeln = 0;
            // Only horizontal lines below the header band count; the limit 21.01 leaves out a line
            // at 21 itself.
            for (const Zeichenbefehl& l : d.linien())
                if (l.y1 == l.y2 && l.y1 - 10 > 21.01) {
                    // The row number is worked back from the position and then checked against the
                    // exact place, so a rule between two rows fails. With 4.1 mm rows a rule at
                    // 41.5 gives row 5.
                    const int zeile = qRound((l.y1 - 10 - 21) / zeilenHoehe);
                    QVERIFY(nahe(l.y1 - 10, 21 + zeile * zeilenHoehe, 1e-3));
                    // Widths are recorded in whole dots: at 600 dpi 0.4 mm is 9.45 dots, recorded
                    // as 9, and 0.2 mm is 4.72, recorded as 5.
                    QCOMPARE(l.linienBreite, zeile % 5 == 0 ? 9 : 5);
                    ++regeln;
                }
            // The loop checks just the rules it finds; the count catches missing ones and, for an
            // empty list, surplus ones.
            QCOMPARE(regeln, anzahl);
            // Nothing below the frame.
            for (const Zeichenbefehl& b : d.seiten.first())
                QVERIFY(b.y1 - 10 <= RahmenHoehe + 1e-3 &&
                        (b.art != Zeichenbefehl::Linie || b.y2 - 10 <= RahmenHoehe + 1e-3));
        }
    }

    void directoryNumbersTheRooms()
    {
        QList<RaumSatz> liste = raeume(3);
        liste[1] = Testhilfen::raum(QStringLiteral("Bio"), QStringLiteral("Biologiesaal"));
        const Aufzeichnungsziel d = drucken(liste, std::nullopt, 0);
        QCOMPARE(d.textSuchen(QStringLiteral("Verzeichnis der Räume")).y1 - 10, 14.0);
        const Zeichenbefehl nr = d.textSuchen(QStringLiteral("2)"));
        // Numbers are right-aligned at 6 mm, so the right end is compared and not the start.
        QVERIFY(nahe(Aufzeichnungsziel::rechtesEnde(nr) - 20, 6));
        // The text of row n is placed at the lower edge of its row: 21 + 2 * 4.1 = 29.2 mm for
        // room 2.
        QVERIFY(nahe(nr.y1 - 10, 21 + 2 * 4.1));
        QCOMPARE(d.textSuchen(QStringLiteral("Bio")).x1 - 20, 8.0);
        const Zeichenbefehl name = d.textSuchen(QStringLiteral("Biologiesaal"));
        QCOMPARE(name.x1 - 20, 20.0);
        QCOMPARE(name.groesse, 9.0);
        QVERIFY(!name.fett);
        for (const auto& [kopf, x] : {std::pair{"KZ", 8.0}, std::pair{"Bezeichnung", 20.0}}) {
            const Zeichenbefehl k = d.textSuchen(QString::fromUtf8(kopf));
            QCOMPARE(k.x1 - 20, x);
            QCOMPARE(k.y1 - 10, 20.0);
            QVERIFY(k.fett);
        }
        QVERIFY(nahe(Aufzeichnungsziel::rechtesEnde(d.textSuchen(QStringLiteral("Nr"))) - 20, 6));
        // The directory reads no timetable: no class file is made for it.
        QVERIFY(!QFile::exists(PfadDAT));
        // The lookup works on the list the print run has just read and counts from 1.
        QCOMPARE(RaumIndex(QStringLiteral("Bio")), int16_t(2));
    }

    // A day has 11 slots. The midday slot has the last number of its day but lies between the
    // sixth and seventh period in the grid, so periods 7 to 10 move one place on. Positions count
    // from 0 over the week: slot 55 is Friday's midday, 4 * 11 + 6 = 50, and slot 54 is Friday's
    // tenth period, 4 * 11 + 10 = 54.
    void gridPositionOfSlot_data()
    {
        QTest::addColumn<int>("stunde");
        QTest::addColumn<int>("position");
        QTest::newRow("Monday 1") << 1 << 0;
        QTest::newRow("Monday 6") << 6 << 5;
        QTest::newRow("Monday midday") << 11 << 6;
        QTest::newRow("Monday 7") << 7 << 7;
        QTest::newRow("Monday 10") << 10 << 10;
        QTest::newRow("Tuesday 1") << 12 << 11;
        QTest::newRow("Friday 10") << 54 << 54;
        QTest::newRow("Friday midday") << 55 << 50;
    }
    void gridPositionOfSlot()
    {
        QFETCH(int, stunde);
        QFETCH(int, position);
        QCOMPARE(KurzplanPosition(int16_t(stunde)), int16_t(position));
    }

    // A dot is the room's number, counted from 1, and its grid position from 0: R2 in slot 12
    // gives {2, 11}.
    void dotsComeFromEveryClassAndTheWorkingGroups_data()
    {
        QTest::addColumn<Stundenplan>("plan");
        QTest::addColumn<QList<Raumpunkt>>("erwartet");
        QTest::newRow("class lesson") << Stundenplan{{"5a", 12, "M", "Mü", "", 0, "R2"}} << QList<Raumpunkt>{{2, 11}};
        // The collecting step keeps duplicates; they are merged later, when the plan is drawn.
        QTest::newRow("two groups and two classes give the same dot twice")
            << Stundenplan{{"5a", 3, "Sp", "Mü", "", 1, "R1"},
                           {"5a", 3, "Sp", "Ba", "", 2, "R1"},
                           {"5b", 3, "M", "Ke", "", 0, "R1"}}
            << QList<Raumpunkt>{{1, 2}, {1, 2}, {1, 2}};
        QTest::newRow("working-group records")
            << Stundenplan{{"AGKl", 11, "AG", "Mü", "", 0, "R3"}, {"AgK2", 55, "AG", "Mü", "", 0, "R1"}}
            << QList<Raumpunkt>{{3, 6}, {1, 50}};
        QTest::newRow("room not listed gives no dot")
            << Stundenplan{{"5a", 1, "M", "Mü", "", 0, "R9"}, {"5a", 2, "M", "Mü", "", 0, "R1"}}
            << QList<Raumpunkt>{{1, 1}};
        QTest::newRow("blanks around the abbreviation")
            << Stundenplan{{"5a", 1, "M", "Mü", "", 0, " R2"}} << QList<Raumpunkt>{{2, 0}};
    }
    void dotsComeFromEveryClassAndTheWorkingGroups()
    {
        QFETCH(Stundenplan, plan);
        QFETCH(QList<Raumpunkt>, erwartet);
        // The room names are padded to four characters here while the lessons hold them unpadded,
        // so the comparison has to ignore blanks on both sides.
        const auto p = RaumkurzplanPunkte(plan.klassen, plan.anzahlKlassen(), {"R1  ", "R2  ", "R3  "});
        QCOMPARE(QList<Raumpunkt>(p.begin(), p.end()), erwartet);
    }

    void roomSharedInOnePeriodGetsOneDot()
    {
        // Two classes and a working group in R2 in the first period, one class in R2 in the second.
        const Stundenplan plan{{"5a", 1, "M", "Mü", "", 0, "R2"},
                               {"5b", 1, "D", "Ba", "", 0, "R2"},
                               {"AgK2", 1, "AG", "Ke", "", 0, "R2"},
                               {"5b", 2, "D", "Ba", "", 0, "R2"}};
        const Aufzeichnungsziel d = drucken(raeume(3), plan, 1);
        const QList<QPointF> p = punkte(d);
        // Four lessons fall on two places, and a place is drawn once however many lessons share
        // it.
        QCOMPARE(p.size(), 2);
        // A day is 30 mm wide with 11 positions, so neighbouring dots lie 30/11, about 2.73 mm,
        // apart.
        QVERIFY(nahe(p[0].x(), 31.5) && nahe(p[1].x(), 31.5 + 30.0 / 11));
        QVERIFY(nahe(p[0].y(), 21 + 2 * 4.1 - 2, 1e-3) && nahe(p[1].y(), p[0].y(), 1e-3));
    }

    void shortPlanPlacesDotsInTheWeekGrid()
    {
        // 61 rooms: rows of 246/69 mm.
        const Stundenplan plan{{"5a", 1, "M", "Mü", "", 0, "R1"},   {"5a", 11, "M", "Mü", "", 0, "R2"},
                               {"5b", 12, "D", "Ba", "", 0, "R61"}, {"AgK2", 54, "AG", "Ke", "", 0, "R5"},
                               {"5b", 13, "D", "Ba", "", 0, "X"},   {"5b", 14, "D", "Ba", "", 0, "R70"}};
        // Entries an earlier, longer room list left behind name no row of this list.
        KurzplanRaeume[65] = QStringLiteral("R70 ");
        const Aufzeichnungsziel d = drucken(raeume(61), plan, 1);
        const double h = 246.0 / 69;
        QVERIFY(nahe(ZeilenHoehe, h, 1e-5));
        const QList<QPointF> p = punkte(d);
        // Of six lessons four give a dot: X is in no list, and R70 matches only the stale entry at
        // 65, beyond the 61 rooms.
        QCOMPARE(p.size(), 4);
        // x is 31.5 + position * 30/11. Slot 11 is position 6 and gives 47.86, slot 12 is position
        // 11 and gives 61.5, slot 54 is position 54 and gives 178.77.
        const QList<QPointF> erwartet{
            {31.5, 21 + h - 2}, {47.86, 21 + 2 * h - 2}, {61.5, 21 + 61 * h - 2}, {178.77, 21 + 5 * h - 2}};
        for (int i = 0; i < 4; ++i)
            QVERIFY2(nahe(p[i].x(), erwartet[i].x()) && nahe(p[i].y(), erwartet[i].y(), 1e-3),
                     qPrintable(QStringLiteral("%1 %2").arg(p[i].x()).arg(p[i].y())));
        for (const Seite& s : d.seiten)
            for (const Zeichenbefehl& b : s)
                if (b.art == Zeichenbefehl::Ellipse) {
                    // For an ellipse x2 and y2 hold its extent, not a second point, so no margin
                    // is taken off.
                    QVERIFY(nahe(b.x2, 0.9, 1e-6));
                    QVERIFY(nahe(b.y2, 1.7, 1e-6));
                    QCOMPARE(b.fuellStil, 0);
                }

        // Every row: abbreviation at 1, name small at 8, 55 grid points from 31 on.
        const Zeichenbefehl name = d.textSuchen(QStringLiteral("Raum R2"));
        QCOMPARE(name.x1 - 20, 8.0);
        QCOMPARE(name.groesse, 7.0);
        int marken = 0;
        for (const Zeichenbefehl& t : d.texte())
            if (t.text == QLatin1String(".") && nahe(t.y1 - 10, 21 + 2 * h - 1, 1e-3)) {
                QVERIFY(t.fett);
                // The running count also fixes the order: the marks have to come from left to
                // right without a gap.
                QVERIFY(nahe(t.x1 - 20, 31 + marken * 30.0 / 11, 1e-3));
                ++marken;
            }
        QCOMPARE(marken, 55);
        QCOMPARE(d.textSuchen(QStringLiteral("Raumkurzplan")).y1 - 10, 14.0);
        QCOMPARE(d.textSuchen(QStringLiteral("Mittwoch")).x1 - 20, 92.0);

        // Day rules from the header band, the midday pairs from the first row, all to the end.
        QList<double> dick, duenn;
        // The limits 1 and 179 leave out the left and right sides of the frame.
        for (const Zeichenbefehl& l : d.linien())
            if (l.x1 == l.x2 && l.x1 - 20 > 1 && l.x1 - 20 < 179) {
                QVERIFY(nahe(l.y2 - 10, RahmenHoehe, 1e-3));
                (l.linienBreite == 9 ? dick : duenn) << qRound((l.x1 - 20) * 10) / 10.0;
                QCOMPARE(l.y1 - 10, l.linienBreite == 9 ? 15.0 : 21.0);
            }
        QCOMPARE(dick, QList<double>({30, 60, 90, 120, 150}));
        // The left rules of the five midday pairs are drawn first, then the right ones. Monday's
        // pair, 46.5 and 48.8, encloses the midday dot at 47.86.
        QCOMPARE(duenn, QList<double>({46.5, 76.5, 106.5, 136.5, 166.5, 48.8, 78.8, 108.8, 138.8, 168.8}));
    }

    void shortPlanIntoPdf()
    {
        // Without the PDF tools this test fails; it is not skipped.
        QVERIFY2(Testhilfen::pdfWerkzeugeDa(), "poppler-utils missing");
        QList<RaumSatz> liste = raeume(4);
        liste[2] = Testhilfen::raum(QStringLiteral("Bio"), QStringLiteral("Biologiesaal"));
        schreiben(liste, Stundenplan{{"5a", 1, "M", "Mü", "", 0, "Bio"}});
        const Testhilfen::Pdfinhalt pdf = t_->pdf(2, 1);
        QCOMPARE(pdf.seiten, 1);
        const QString& text = pdf.text;
        QVERIFY2(text.contains(QStringLiteral("Raumkurzplan")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Biologiesaal")));
        QVERIFY(text.contains(QStringLiteral("Donnerstag")));
    }

private:
    // The room file as the list's file, and the class file of the timetable when one is given.
    void schreiben(const QList<RaumSatz>& liste, const std::optional<Stundenplan>& plan)
    {
        // Without a timetable the class file is left alone, which lets the directory test check
        // that none exists.
        if (plan)
            Testhilfen::dateiSchreiben(PfadDAT,
                                       saetzeBytes(QList<KlasseSatz>(plan->klassen.begin(), plan->klassen.end())));
        t_->listendatei(PfadRAU, liste);
    }

    Aufzeichnungsziel drucken(const QList<RaumSatz>& liste, const std::optional<Stundenplan>& plan, int variante)
    {
        schreiben(liste, plan);
        return listeAufzeichnen(2, int16_t(variante));
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included here, after the class.
QTEST_MAIN(TestRaumlisten)
#include "tst_Raumlisten.moc"
