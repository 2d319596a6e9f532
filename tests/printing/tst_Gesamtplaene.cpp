// The overall plans and the occupancy plans on a recording landscape printer: grids, headers and
// cells in page millimetres, the order of page sets and days, columns of abbreviations the files
// no longer hold, the headers of rooms and teachers, the preview's pages and a failing printer.

#include "core/Laufzeitfehler.h"
#include "core/Programmstart.h"
#include "core/Puffer.h"
#include "core/Schuljahr.h"
#include "core/Textroutinen.h"
#include "platform/SkriptDialoge.h"
#include "printing/Gesamtplaene.h"
#include "printing/ModDruck.h"
#include "printing/frmVorschau.h"
#include "tests/printing/Listentest.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Stundenplanbau.h"

#include <QtTest>

using namespace Testhilfen;

namespace {

// Lessons of 7a on Monday in periods 1 and 7 and in the midday period, teacher Mü in room R1; the
// class teacher of 7b is Mü, its room R12.
Stundenplan montagsplan()
{
    // The second value is a slot of the week with eleven slots a day: 1 and 7 are Monday's
    // periods, 11 is Monday's midday period, and 12 = 11 + 1 is already Tuesday's period 1.
    Stundenplan plan = schule({{"7a", 1, "M", "Mü", "", 0, "R1"},
                               {"7a", 7, "D", "Mü", "", 0, "R1"},
                               {"7a", 11, "Sp", "Mü", "", 0, "R1"},
                               {"7b", 12, "E", "Ka", "", 0, "R2"}});
    // Record 2 is class 7b, counted from 1. The values are padded with blanks to four characters.
    // They link Mü, 7b and R12, which the header tests look up from either side.
    plan.satz(2).KlLehrer = QStringLiteral("Mü  ");
    plan.satz(2).KlRaum = QStringLiteral("R12 ");
    return plan;
}

// Page millimetres to a hundredth.
double mm(double v)
{
    // Positions come back from device dots, so exact comparisons need both sides rounded: 280 / 19
    // = 14.7368 becomes 14.74.
    return qRound(v * 100) / 100.0;
}

// The text size in points as the report set it, before the page setup's scale.
double punkte(const Zeichenbefehl& b)
{
    return mm(b.groesse / Massstab);
}

// Heights of the horizontal lines in the order they were drawn, duplicates included.
QList<double> waagrechte(const Seite& seite)
{
    QList<double> y;
    for (const Zeichenbefehl& b : seite)
        if (b.art == Zeichenbefehl::Linie && b.y1 == b.y2)
            y << mm(::seite(b.x1, b.y1).y());
    // The parameter hides the function of the same name, so the conversion to page millimetres has
    // to be called with the global qualifier.
    return y;
}

// The vertical lines keep their drawing order, and callers rely on it when they take line c as the
// left edge of column c. Whole commands are returned because both end points are checked.
QList<Zeichenbefehl> lotrechte(const Seite& seite)
{
    QList<Zeichenbefehl> l;
    for (const Zeichenbefehl& b : seite)
        if (b.art == Zeichenbefehl::Linie && b.x1 == b.x2)
            l << b;
    return l;
}

// Classes K01, K02 ... without lessons as the year's class file; their abbreviations.
QStringList klassenReihe(int anzahl)
{
    // Writing this plan replaces the class file that init() wrote, so tests calling this work with
    // empty classes only. The numbers are padded to two digits, as in K01 and K15.
    Stundenplan plan;
    QStringList kuerzel;
    for (int i = 1; i <= anzahl; ++i) {
        kuerzel << QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0'));
        plan.klasse(kuerzel.last());
    }
    klassenSchreiben(plan);
    return kuerzel;
}

// A text may be printed several times, such as an abbreviation under each weekday, so one hit at
// the place is enough.
bool stehtBei(const Aufzeichnungsziel& d, const QString& text, QPointF ort)
{
    for (const Zeichenbefehl& b : alle(d, text))
        if (nahe(seite(b), ort))
            return true;
    return false;
}

} // namespace

// A test puts its job into the global print variables through auftrag(), has it drawn on a
// recording printer and then reads the recorded commands back in page millimetres. The files
// behind the plans are written afresh by init() for each test.
class TestGesamtplaene : public Listentestfall
{
    Q_OBJECT

    // The job of `art` on a landscape A4 printer without unprintable margins.
    Aufzeichnungsziel drucken(int16_t art, const QStringList& items, std::array<int16_t, 6> tage = {0, 1, 0, 0, 0, 0},
                              const QString& ueberschrift = QStringLiteral("Belegungsplan"))
    {
        // The recorder works at 600 dots an inch, so the 297 mm of the page width become 297 /
        // 25.4 * 600, about 7016 dots.
        Aufzeichnungsziel d(600, true);
        auftrag(art, items, tage, ueberschrift);
        d.daten.druckbarBreite = 297 / 25.4 * 600;
        d.daten.druckbarHoehe = 210 / 25.4 * 600;
        GesamtplanDrucken(d);
        return d;
    }
    static void auftrag(int16_t art, const QStringList& items, std::array<int16_t, 6> tage,
                        const QString& ueberschrift = QString())
    {
        // The print routine gets its job from these globals and not from arguments, so they must
        // be set before it is called.
        DruckArt = art;
        // Emptying the selection first keeps entries of a longer earlier job from being printed
        // along with this one.
        DruckAuswahl.fill(QString());
        for (int i = 0; i < items.size(); ++i)
            DruckAuswahl[size_t(i + 1)] = Kurz4(items[i]);
        // Entry 0 is not a day. The weekdays follow from index 1, so {0, 1, 3, 0, 0, 0} asks for
        // Monday and Wednesday.
        DruckTage = tage;
        DruckUeberschrift = ueberschrift;
        SeiteEinrichtenOffen = true;
    }

private slots:
    // This slot hides the one of the base class, so it has to call it before it writes its own
    // files.
    void init()
    {
        Listentestfall::init();
        Graueinfaerbung = true;
        klassenSchreiben(montagsplan());
        LehrerSatz mue = lehrer(QStringLiteral("Mü")), ka = lehrer(QStringLiteral("Ka"));
        mue.Klassenlehrer = QStringLiteral("7b  ");
        // No class 9z exists in the plan, which gives the header tests a teacher whose class
        // cannot be found.
        ka.Klassenlehrer = QStringLiteral("9z  ");
        const auto l = lehrerdatei({mue, ka, lehrer(QStringLiteral("Sch"))});
        dateiSchreiben(PfadLEH, saetzeBytes(QList<LehrerSatz>(l.begin(), l.end())));
        // R12 is the room of 7b and R9 belongs to no class; the header tests need both cases.
        dateiSchreiben(PfadRAU, saetzeBytes(QList<RaumSatz>{raum("R1"), raum("R2"), raum("R12"), raum("R9")}));
    }
    // The globals outlive a test: the failing printer's test sets two copies, and the last
    // selection would otherwise stay in place.
    void cleanup()
    {
        Kopien = 1;
        DruckAuswahl.fill(QString());
        Listentestfall::cleanup();
    }

    // Each row describes one kind of plan by its measures. Classes and the substitution aid have
    // columns of 20 mm, teachers and rooms share 280 mm among 19 columns. The substitution aid
    // starts 14 mm lower than the others.
    void gridHeaderAndCellsOfEachKind_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<double>("spalte");   // column width
        QTest::addColumn<double>("oben");     // top of the header band
        QTest::addColumn<double>("zeile");    // row height
        QTest::addColumn<double>("kopfX");    // header indent
        QTest::addColumn<QPointF>("eintrag"); // a single entry's subject from the row's top line
        QTest::newRow("classes") << 14 << QStringList{"7a", "7b", "7c"} << 20.0 << 10.0 << 15.5 << 6.0
                                 << QPointF(3, 5.5);
        QTest::newRow("teachers") << 15 << QStringList{"Mü", "Ka", "Sch"} << 280.0 / 19 << 10.0 << 12.0 << 3.0
                                  << QPointF(1, 4.5);
        QTest::newRow("rooms") << 16 << QStringList{"R1", "R2", "R9"} << 280.0 / 19 << 10.0 << 12.0 << 3.0
                               << QPointF(1, 4.5);
        QTest::newRow("substitution aid")
            << 18 << QStringList{"7a", "7b", "7c"} << 20.0 << 24.0 << 12.0 << 6.0 << QPointF(2, 5.5);
    }
    void gridHeaderAndCellsOfEachKind()
    {
        QFETCH(int, art);
        QFETCH(QStringList, items);
        QFETCH(double, spalte);
        QFETCH(double, oben);
        QFETCH(double, zeile);
        QFETCH(double, kopfX);
        QFETCH(QPointF, eintrag);
        const Aufzeichnungsziel d = drucken(int16_t(art), items);
        QCOMPARE(d.seiten.size(), 1);
        QVERIFY(d.protokoll.contains(QStringLiteral("Querformat=1")));
        // The header band is 12 mm high and eleven rows follow. For classes the grid ends at 10 +
        // 12 + 11 * 15.5 = 192.5, for teachers and rooms at 22 + 132 = 154, for the substitution
        // aid at 36 + 132 = 168.
        const double band = oben + 12, unten = band + 11 * zeile;
        QCOMPARE(unten, art == 14 ? 192.5 : art == 18 ? 168.0 : 154.0);

        const QList<double> y = waagrechte(d.seiten[0]);
        // The two inner heights enclose row 7, the midday period, which stands between period 6
        // and period 7.
        for (double soll : {oben, band, band + 6 * zeile, band + 7 * zeile, unten})
            QVERIFY2(std::any_of(y.begin(), y.end(), [soll](double v) { return qAbs(v - soll) < 0.01; }),
                     qPrintable(QString::number(soll)));
        // The largest height must be the bottom edge, so no rule may be drawn below the grid.
        QCOMPARE(*std::max_element(y.begin(), y.end()), mm(unten));
        const QList<Zeichenbefehl> lot = lotrechte(d.seiten[0]);
        // Three columns need four vertical lines, each running from the top of the header band to
        // the bottom edge.
        QCOMPARE(lot.size(), 4);
        for (int c = 0; c < 4; ++c) {
            QVERIFY(nahe(seite(lot[c]), {c * spalte, oben}));
            QVERIFY(nahe(seite(lot[c].x2, lot[c].y2), {c * spalte, unten}));
        }

        // The second item is used because its place depends on the column width: for classes 20 +
        // 6 = 26 mm from the left.
        const Zeichenbefehl zweites = d.textSuchen(items[1]);
        QVERIFY(nahe(seite(zweites), {spalte + kopfX, oben + 4.3}));
        QVERIFY(zweites.fett && punkte(zweites) == 12);
        QVERIFY(stehtBei(d, QStringLiteral("(u)ungerade Wochen, (g)gerade Wochen; (1)1.Halbj., (2)2.Halbj."),
                         {0, unten + 3}));
        // The comparison works both ways: the label must be there for the substitution aid and
        // must be missing from the other kinds.
        QCOMPARE(stehtBei(d, QStringLiteral("Betroffen:"), {0, 178}), art == 18);

        // Period 1 in row 1, the midday period in row 7, period 7 in row 8; 5.5 mm below each top line.
        const QPointF ursprung(eintrag.x(), band + eintrag.y());
        // For classes M stands at 22 + 5.5 = 27.5, Sp six rows lower at 120.5 and D seven rows
        // lower at 136. For teachers and rooms the table's offset is 4.5, so M stands at 26.5.
        QVERIFY(nahe(seite(d.textSuchen("M")), ursprung));
        QVERIFY(nahe(seite(d.textSuchen("Sp")), ursprung + QPointF(0, 6 * zeile)));
        QVERIFY(nahe(seite(d.textSuchen("D")), ursprung + QPointF(0, 7 * zeile)));
        // Rooms in the cells of the class plans but the substitution aid's.
        QCOMPARE(alle(d, QStringLiteral("R1")).size(), art == 14 || art == 15 ? 3 : art == 16 ? 1 : 0);
    }

    void pagesComeSetBySetThenDayByDay()
    {
        // A set holds 14 columns of 20 mm, so 20 classes make one set of 14 and one of 6. With two
        // days that gives four pages: K01 to K14 on Monday and Wednesday, then K15 to K20 on the
        // same days.
        const QStringList items = klassenReihe(20);
        const Aufzeichnungsziel d = drucken(14, items, {0, 1, 3, 0, 0, 0});
        QCOMPARE(d.seiten.size(), 4);
        QCOMPARE(d.protokoll.count(QStringLiteral("NewPage")), 3);
        QCOMPARE(d.protokoll.last(), QStringLiteral("EndDoc"));
        const char* tag[] = {"Montag", "Mittwoch", "Montag", "Mittwoch"};
        for (int s = 0; s < 4; ++s) {
            const QStringList t = seitentexte(d.seiten[s]);
            QCOMPARE(t.contains(QStringLiteral("STUNDENPLAN")), s < 2);
            // Index 0 is K01, the first column of set one, and index 14 is K15, the first of set
            // two. Each page must show the one and not the other.
            QVERIFY(t.contains(items[s < 2 ? 0 : 14]) && !t.contains(items[s < 2 ? 14 : 0]));
            for (const Zeichenbefehl& b : d.seiten[s])
                if (b.text == QString::fromUtf8(tag[s])) {
                    // Pages of the first set carry the title and a large day name beside it; later
                    // sets have only a small day name at the left edge.
                    QCOMPARE(punkte(b), s < 2 ? 20.0 : 6.0);
                    QVERIFY(nahe(seite(b), s < 2 ? QPointF(55, 7) : QPointF(0, 7)));
                }
        }
        // The second set's grid spans its six columns only.
        QCOMPARE(lotrechte(d.seiten[2]).size(), 7);
    }

    void daysEndAtTheFirstZero_data()
    {
        QTest::addColumn<QList<int>>("tage");
        QTest::addColumn<int>("seiten");
        // The zero in the second day's place ends the list, so the Friday behind it is not printed
        // and one page remains.
        QTest::newRow("Monday, 0, Friday") << QList<int>{0, 1, 0, 5, 0, 0} << 1;
        QTest::newRow("every day") << QList<int>{0, 1, 2, 3, 4, 5} << 5;
    }
    void daysEndAtTheFirstZero()
    {
        QFETCH(QList<int>, tage);
        QFETCH(int, seiten);
        std::array<int16_t, 6> t{};
        for (int i = 0; i < 6; ++i)
            t[size_t(i)] = int16_t(tage[i]);
        const Aufzeichnungsziel d = drucken(14, {"7a"}, t);
        QCOMPARE(d.seiten.size(), seiten);
        // Friday may appear only when all five days were printed, which shows that the first row's
        // single page is not Friday's.
        QVERIFY(!texte(d).contains(QStringLiteral("Freitag")) || seiten == 5);
    }

    void seventyFiveTeachersTakeFourSets()
    {
        // Nineteen teachers fit a set, so 75 fill three sets (57) and leave 18 for the fourth.
        // Those need 19 vertical lines, and L75 stands in the column with index 17, at 17 * 280 /
        // 19 + 3 = 253.53 mm.
        QStringList kuerzel;
        for (int i = 1; i <= 75; ++i)
            kuerzel << QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0'));
        lehrerSchreiben(kuerzel);
        const Aufzeichnungsziel d = drucken(15, kuerzel);
        QCOMPARE(d.seiten.size(), 4);
        QCOMPARE(lotrechte(d.seiten[3]).size(), 19);
        QCOMPARE(mm(seite(d.textSuchen("L75")).x()), mm(17 * 280.0 / 19 + 3));
    }

    void headersOfRoomsAndTeachers_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("zeilen"); // "text@x" on the band's second and third line
        // The room's header is found through the class that names it: R12 leads to 7b and from
        // there to its class teacher Mü. A room without a class gets two dashes, indented by 5
        // instead of 3 mm.
        QTest::newRow("room of a class") << 16 << "R12" << QStringList{"7b@3", "Mü@3"};
        QTest::newRow("room of no class") << 16 << "R9" << QStringList{"-@5", "-@5"};
        QTest::newRow("teacher with a class") << 15 << "Mü" << QStringList{"7b@3", "R12@3"};
        // The class comes from the teacher's record and is printed even if no such class exists.
        // Its room cannot be found then, so the third line stays empty.
        QTest::newRow("teacher with an unknown class") << 15 << "Ka" << QStringList{"9z@3"};
    }
    void headersOfRoomsAndTeachers()
    {
        QFETCH(int, art);
        QFETCH(QString, item);
        QFETCH(QStringList, zeilen);
        const Aufzeichnungsziel d = drucken(int16_t(art), {item});
        QStringList gefunden;
        // Going through the heights in the outer loop puts the second header line before the
        // third, whatever the order of drawing. The size of 10 points and the limit of 10 mm leave
        // only the first column's header lines.
        for (double y : {18.0, 21.6})
            for (const Zeichenbefehl& b : d.texte())
                if (qAbs(seite(b).y() - y) < 0.01 && punkte(b) == 10 && seite(b).x() < 10)
                    gefunden << b.text + QLatin1Char('@') + QString::number(mm(seite(b).x()));
        QCOMPARE(gefunden, zeilen);
    }

    void anAbbreviationNoLongerInItsFileKeepsAnEmptyColumn_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("erstes");
        QTest::newRow("class") << 14 << "7a";
        QTest::newRow("teacher") << 15 << "Mü";
        QTest::newRow("room") << 16 << "R1";
        QTest::newRow("substitution aid") << 18 << "7a";
    }
    void anAbbreviationNoLongerInItsFileKeepsAnEmptyColumn()
    {
        QFETCH(int, art);
        QFETCH(QString, erstes);
        const Aufzeichnungsziel d = drucken(int16_t(art), {erstes, "Xx"});
        const double spalte = art == 15 || art == 16 ? 280.0 / 19 : 20;
        const Zeichenbefehl label = d.textSuchen("Xx");
        // An unsuccessful search gives a command with empty text, so this makes sure that the
        // header is printed for the unknown abbreviation too.
        QVERIFY(!label.text.isEmpty());
        for (const Zeichenbefehl& b : d.texte()) {
            const QPointF p = seite(b);
            // Below 10 mm, in the strip of the second column, its header is the only text allowed.
            // For classes the strip runs from 20 to 40 mm.
            if (p.x() >= spalte && p.x() < 2 * spalte && p.y() > 10)
                QCOMPARE(b.text, QStringLiteral("Xx"));
        }
        // The entry of the first column and the regular end of the document show that the unknown
        // item does not stop the rest of the job.
        QVERIFY(d.textSuchen("M").groesse > 0);
        QCOMPARE(d.protokoll.last(), QStringLiteral("EndDoc"));
    }

    void aFailingPrinterDiscardsTheDocument()
    {
        Kopien = 2;
        // The text 7b is the header of the second column, so the failure comes when part of the
        // first page has already been drawn.
        Stoerdrucker d(QStringLiteral("7b"));
        d.daten.druckbarBreite = 297 / 25.4 * 600;
        d.daten.druckbarHoehe = 210 / 25.4 * 600;
        d.setCopies(4);
        auftrag(14, {"7a", "7b"}, {0, 1, 2, 0, 0, 0});
        QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, GesamtplanDrucken(d));
        QVERIFY(!d.protokoll.contains(QStringLiteral("EndDoc")));
        // The document has to be discarded before the copies are set back. The printer was given
        // 4, and the closing entry shows that the value of Kopien, 2, is what it ends with.
        QCOMPARE(d.protokoll.mid(d.protokoll.size() - 2), (QStringList{"KillDoc", "Copies=2"}));
    }

    void previewLabelsItsPages()
    {
        // Fifteen classes are one more than a set holds, so two sets on two days make four pages.
        const QStringList items = klassenReihe(15);
        auftrag(18, items, {0, 2, 4, 0, 0, 0});
        // The answer must be queued before the preview is opened, since the question comes up
        // while it is being built.
        t_->dialoge.antworten << Antwort::Nein; // the fit question
        GesamtplanVorschauen();
        frmVorschau* v = frmVorschau::laden();
        // The value is the index of the last page, counted from 0, while the labels count from 1:
        // label 0 reads "Seite 1 von 4".
        QCOMPARE(int(v->AzPicVor), 3);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(v->lbSeite(k)->text(), QStringLiteral("Seite %1 von 4").arg(k + 1));
        v->entladen();
    }

    // ---- occupancy plans ----

    void occupancyGridAndCells()
    {
        const Aufzeichnungsziel d = drucken(22, {"7a", "7b"}, {0, 1, 0, 0, 0, 0});
        QCOMPARE(d.seiten.size(), 1);
        QVERIFY(!d.protokoll.contains(QStringLiteral("NewPage")));
        QList<double> y = waagrechte(d.seiten[0]);
        // Two heading lines of 8 mm lead from 10 to 26, then eleven rows of 14 mm reach 26 + 154 =
        // 180.
        QCOMPARE(y, (QList<double>{10, 18, 26, 40, 54, 68, 82, 96, 110, 124, 138, 152, 166, 180}));
        QList<double> dick, duenn;
        for (const Zeichenbefehl& b : lotrechte(d.seiten[0]))
            (seite(b).y() < 11 ? dick : duenn) << mm(seite(b).x());
        QCOMPARE(dick, (QList<double>{0, 56, 112, 168, 224, 280}));
        // Five days of four narrow columns make 20 columns of 14 mm, which have 21 edges.
        QCOMPARE(duenn.size(), 21);
        QCOMPARE(mm(seite(lotrechte(d.seiten[0]).last().x2, lotrechte(d.seiten[0]).last().y2).y()), 180.0);
        // Every weekday, whatever the days chosen.
        const double tagX[] = {20, 72, 126, 177, 240};
        for (int v = 1; v <= 5; ++v)
            QVERIFY(stehtBei(d, TagLang(int16_t(v)), {tagX[v - 1], 17}));
        // Each weekday block repeats the label of every item, so 7b appears five times on the
        // page.
        QCOMPARE(alle(d, QStringLiteral("7b")).size(), 5);
        // Tuesday block (narrow columns from 4), second item.
        QVERIFY(stehtBei(d, QStringLiteral("7b"), {(4 + 2 - 1) * 14 + 1, 25}));
        // 7a Monday period 1 and midday; 7b Tuesday period 1 in its second narrow column.
        QVERIFY(nahe(seite(d.textSuchen("M")), {1, 30}));
        QVERIFY(nahe(seite(d.textSuchen("Sp")), {1, 30 + 6 * 14}));
        // The first row's text stands at 26 + 4 = 30. Tuesday begins at 56 and 7b is the second
        // item, so its entry stands at 56 + 14 + 1 = 71.
        QVERIFY(nahe(seite(d.textSuchen("E")), {56 + 14 + 1, 30}));
        // The narrow columns 3 and 4 stay empty.
        for (const Zeichenbefehl& b : d.texte()) {
            // The remainder gives the place within a weekday block: with two items, the narrow
            // columns from 28 mm on must hold no text below the heading.
            const double x = std::fmod(seite(b).x(), 56);
            QVERIFY2(seite(b).y() < 26 || x < 28, qPrintable(b.text));
        }
        QCOMPARE(d.protokoll.last(), QStringLiteral("EndDoc"));
    }

    void occupancyTakesFourItemsAndItsHeading_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("ueberschrift");
        QTest::newRow("teachers, a heading") << 21 << "Belegung Fachlehrer";
        QTest::newRow("rooms, an empty heading") << 20 << "";
    }
    void occupancyTakesFourItemsAndItsHeading()
    {
        QFETCH(int, art);
        QFETCH(QString, ueberschrift);
        // Five items are given where a weekday has room for four. The fifth repeats an earlier
        // one, so its absence shows in the number of labels and not in a missing text.
        const QStringList items =
            art == 21 ? QStringList{"Mü", "Ka", "Sch", "Mü", "Ka"} : QStringList{"R1", "R2", "R12", "R9", "R1"};
        const Aufzeichnungsziel d = drucken(int16_t(art), items, {0, 1, 0, 0, 0, 0}, ueberschrift);
        QList<Zeichenbefehl> oben;
        for (const Zeichenbefehl& b : d.texte())
            if (nahe(seite(b), {0, 7}))
                oben << b;
        // With an empty heading there must be no text command at all at its place, not even an
        // empty one.
        QCOMPARE(oben.size(), ueberschrift.isEmpty() ? 0 : 1);
        if (!ueberschrift.isEmpty())
            QVERIFY(oben[0].text == ueberschrift && oben[0].fett && punkte(oben[0]) == 16);
        // Four labels a weekday, the fifth item left out.
        int labels = 0;
        // A label is known by its height of 25 mm and its 12 points. Four items on five weekdays
        // make 20.
        for (const Zeichenbefehl& b : d.texte())
            labels += qAbs(seite(b).y() - 25) < 0.01 && punkte(b) == 12;
        QCOMPARE(labels, 20);
        // Mü's Monday lessons in his column, 1 mm below the cell's reference line.
        QCOMPARE(mm(seite(d.textSuchen("M")).y()), 31.0);
    }
};

QTEST_MAIN(TestGesamtplaene)
#include "tst_Gesamtplaene.moc"
