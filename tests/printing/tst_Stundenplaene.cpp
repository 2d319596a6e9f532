// The class, teacher and room timetables on the recording printer: where slots, times, grid lines
// and header texts stand on the page, what a cell shows (full names, joined classes, two
// entries), the quarters of the teacher sheets, and the jobs of the print selection with their
// documents, skipped abbreviations and failures.

#include "core/Laufzeitfehler.h"
#include "core/Programmstart.h"
#include "core/Puffer.h"
#include "core/Schuljahr.h"
#include "core/Textroutinen.h"
#include "printing/ModDruck.h"
#include "printing/Planauftrag.h"
#include "printing/Stundenplaene.h"
#include "tests/printing/Listentest.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Stundenplanbau.h"

#include <QtTest>

using namespace Testhilfen;

namespace {

// Flattens a cell into one comparable text: the four fields of an entry joined by bars, entries by
// semicolons. Empty fields keep their bars, as in "M||7abc|R1", whereas empty entries drop out, so
// an unused cell gives "".
QString zelleText(const Planzelle& z)
{
    QStringList teile;
    for (const Planeintrag& e : z.eintrag)
        if (!e.leer())
            teile << QStringList{e.fach, e.ug, e.klassen, e.dritter}.join(QLatin1Char('|'));
    return teile.join(QLatin1Char(';'));
}

// Lesson times "08:00"-"08:45" and so on, record 11 the midday period "13:10"-"13:40".
void zeitenSchreiben()
{
    // Eleven records in file order. The hour is k + 7, padded to two digits, so record 1 starts at
    // "08:00" and record 10 at "17:00"; record 11 breaks the pattern because the midday period
    // lies between the others in time.
    QList<ZeitSatz> z;
    for (int k = 1; k <= 11; ++k) {
        ZeitSatz s;
        s.Beginn = k == 11 ? QStringLiteral("13:10") : QStringLiteral("%1:00").arg(k + 7, 2, 10, QLatin1Char('0'));
        s.Ende = k == 11 ? QStringLiteral("13:40") : QStringLiteral("%1:45").arg(k + 7, 2, 10, QLatin1Char('0'));
        z << s;
    }
    dateiSchreiben(PfadZEIT, saetzeBytes(z));
}

// Teachers Mü (H. Müller, class teacher of 7b), Ka (F. Kaiser) and Sch (no class).
void kollegiumSchreiben(const QString& klassenlehrerMue = QStringLiteral("7b"))
{
    // Replaces the whole teacher file, so a test may call this again with another class for Mü
    // after `init` has written the default. Sch keeps no class of his own.
    LehrerSatz mue = lehrer(QStringLiteral("Mü")), ka = lehrer(QStringLiteral("Ka")),
               sch = lehrer(QStringLiteral("Sch"));
    mue.Anrede = QStringLiteral("H.");
    mue.Name = QStringLiteral("Müller");
    mue.Klassenlehrer = Kurz4(klassenlehrerMue);
    ka.Anrede = QStringLiteral("F.");
    ka.Name = QStringLiteral("Kaiser");
    sch.Anrede = QStringLiteral("H.");
    sch.Name = QStringLiteral("Schulz");
    const auto alle = lehrerdatei({mue, ka, sch});
    dateiSchreiben(PfadLEH, saetzeBytes(QList<LehrerSatz>(alle.begin(), alle.end())));
}

// A class with class teacher, deputy and room as the plans show them.
Stundenplan schuleMitKopf(std::initializer_list<Stunde> stunden)
{
    // Record 2 is class 7b, the one the teachers' file names for Mü, so that a class sheet, his
    // teacher sheet and the sheet of room R12 can all find each other. The texts are padded to the
    // four characters of the record fields.
    Stundenplan plan = schule(stunden);
    plan.satz(2).KlLehrer = QStringLiteral("Mü  ");
    plan.satz(2).Vertreter = QStringLiteral("Ka  ");
    plan.satz(2).KlRaum = QStringLiteral("R12 ");
    return plan;
}

} // namespace

// The tests write the data files, run a real print job against a recording printer and read the
// drawing commands back. Positions are compared in millimetres on the page, so a moved line or
// text shows up as a number.
class TestStundenplaene : public Listentestfall
{
    Q_OBJECT

    Aufzeichnungsziel drucken(int16_t art, const QStringList& kuerzel, bool nullstunde = false)
    {
        // The device works at 600 dots per inch, so millimetres become dots by dividing by 25.4
        // and multiplying by 600: 210 mm give about 4961 dots and 297 mm about 7016.
        Aufzeichnungsziel d(600, true);
        // A4 as a printer with no unprintable margin reports it.
        d.daten.druckbarBreite = 210 / 25.4 * 600;
        d.daten.druckbarHoehe = 297 / 25.4 * 600;
        // The kind picks the sheet: 11 for classes, 12 for teachers, 13 for rooms. The data files
        // and the global print settings have to be in place before this call, because the job
        // reads them itself.
        PlaeneDrucken({art, kuerzel, nullstunde}, d);
        return d;
    }

private slots:
    // Qt Test runs this before every test function and every data row, so a row may overwrite the
    // time or teacher file without affecting the next one.
    void init()
    {
        Listentestfall::init();
        DinA6 = false;
        Graueinfaerbung = true;
        zeitenSchreiben();
        kollegiumSchreiben();
    }
    // Runs after a failed test too. A failing QVERIFY returns from the test at once, so the
    // globals `DinA6` and `Kopien` are reset here and not at the end of the tests that change
    // them.
    void cleanup()
    {
        DinA6 = false;
        Kopien = 1;
        Listentestfall::cleanup();
    }

    void cellGathersTwoEntriesAndJoinsClasses_data()
    {
        QTest::addColumn<Stundenplan>("plan");
        QTest::addColumn<QString>("kurz");
        QTest::addColumn<bool>("raum");
        QTest::addColumn<QString>("erwartet");
        // Classes of one level share the digit: 7a, 7b and 7c become "7abc". The room comes from
        // the first lesson; R2 of the second is dropped.
        QTest::newRow("coupled 7a 7b 7c")
            << schule({{"7a", 3, "M", "Mü", "", 0, "R1"}, {"7b", 3, "M", "Mü", "", 0, "R2"}, {"7c", 3, "M", "Mü"}})
            << "Mü" << false << "M||7abc|R1";
        // Without week marks the second lesson opens no entry of its own. Its subject E is lost
        // and just its class is added, in full because the level differs.
        QTest::newRow("another level joins whole")
            << schule({{"7a", 3, "M", "Mü"}, {"8a", 3, "E", "Mü"}}) << "Mü" << false << "M||7a8a|";
        // The marks "u" and "g" differ, so both lessons keep their own subject, class and room.
        QTest::newRow("odd and even week side by side")
            << schule({{"7a", 3, "M", "Mü", "u", 0, "R1"}, {"7b", 3, "E", "Mü", "g", 0, "R2"}}) << "Mü" << false
            << "M|u|7a|R1;E|g|7b|R2";
        // A cell holds two entries at most. The third lesson finds both taken, so 7c is joined to
        // the second entry and its subject D does not appear.
        QTest::newRow("third lesson adds its class only")
            << schule({{"7a", 3, "M", "Mü", "u"}, {"7b", 3, "E", "Mü", "g"}, {"7c", 3, "D", "Mü", "g"}}) << "Mü"
            << false << "M|u|7a|;E|g|7bc|";
        // The mark "1" is kept in the second field, while the class field stays empty although the
        // lesson stands in class record "AGKl".
        QTest::newRow("working group has no class")
            << schule({{"AGKl", 3, "Chor", "Mü", "1", 0, "Aula"}}) << "Mü" << false << "Chor|1||Aula";
        QTest::newRow("letter case counts") << schule({{"7a", 3, "M", "mü"}}) << "Mü" << false << "";
        // For a room the last field is the teacher instead of the room. Two unmarked lessons of
        // different teachers still merge, and the first teacher, Mü, stands for both.
        QTest::newRow("room cell gives the teacher")
            << schule({{"7a", 3, "M", "Mü", "", 0, "R1"}, {"7b", 3, "M", "Ka", "", 0, "R1"}}) << "R1" << true
            << "M||7ab|Mü";
    }
    void cellGathersTwoEntriesAndJoinsClasses()
    {
        QFETCH(Stundenplan, plan);
        QFETCH(QString, kurz);
        QFETCH(bool, raum);
        QFETCH(QString, erwartet);
        // Gives the working group record the type a new class file holds, so the "AGKl" row is
        // read as it would be from a real file. This must happen before the file is written and
        // read back.
        plan.satz(47).Schulart = QStringLiteral("0 ");
        klassenSchreiben(plan);
        const Plandaten daten = PlandatenLesen(false);
        QCOMPARE(zelleText(PlanzelleSammeln(daten, kurz, 3, raum)), erwartet);
    }

    void classPlanPutsSlotsInTheirRows_data()
    {
        QTest::addColumn<int>("stunde");
        QTest::addColumn<bool>("nullstunde");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y"); // -1: not drawn
        // Slots run through the week in blocks of 11 per day, the eleventh being the midday
        // period: slot 18 is 11 + 7, Tuesday period 7. Columns are 32 mm wide from x 10, rows 21
        // mm high from y 59, so that slot stands at x 42 and y 59 + 6 * 21 = 185.
        QTest::newRow("Monday period 1") << 1 << false << 10.0 << 59.0;
        QTest::newRow("Tuesday period 7") << 18 << false << 42.0 << 185.0;
        // With the midday row there are 11 rows of 19.1 mm instead of 10 of 21. Periods from 7 on
        // move down one row, so period 7 stands at 59 + 7 * 19.1 = 192.7.
        QTest::newRow("Tuesday period 7 below the midday row") << 18 << true << 42.0 << 192.7;
        QTest::newRow("midday period without the box") << 11 << false << 0.0 << -1.0;
        QTest::newRow("midday period in row 7") << 22 << true << 42.0 << 59 + 6 * 19.1;
        // Slot 54 is 4 * 11 + 10, the last period of the week, at x 10 + 4 * 32 and y 59 + 9 * 21.
        QTest::newRow("Friday period 10") << 54 << false << 138.0 << 248.0;
    }
    void classPlanPutsSlotsInTheirRows()
    {
        QFETCH(int, stunde);
        QFETCH(bool, nullstunde);
        QFETCH(double, x);
        QFETCH(double, y);
        // Two entries: abbreviations at x + 1 and x + 11.67 on the reference line.
        klassenSchreiben(schule({{"7a", stunde, "M", "Mü"}, {"7a", stunde, "E", "Ka"}}));
        const Aufzeichnungsziel d = drucken(11, {"7a"}, nullstunde);
        const QList<Zeichenbefehl> m = alle(d, QStringLiteral("M"));
        // A negative y means that the lesson must not appear at all; there is then no position to
        // check.
        if (y < 0) {
            QVERIFY(m.isEmpty());
            return;
        }
        QCOMPARE(m.size(), 1);
        QVERIFY2(nahe(seite(m[0]), {x + 1, y}),
                 qPrintable(QStringLiteral("%1 %2").arg(seite(m[0]).x()).arg(seite(m[0]).y())));
        // A cell column is split into thirds of 32 / 3 mm, and the second entry starts one third
        // to the right of the first on the same line.
        QVERIFY(nahe(seite(alle(d, QStringLiteral("E"))[0]), {x + 1 + 32.0 / 3, y}));
        QVERIFY(nahe(seite(alle(d, QStringLiteral("Mü"))[0]), {x + 1, y + 3}));
    }

    void classPlanTimesFollowTheirRows_data()
    {
        QTest::addColumn<bool>("nullstunde");
        QTest::addColumn<QString>("beginn");
        QTest::addColumn<QString>("ende");
        QTest::addColumn<double>("y"); // -1: not drawn
        QTest::newRow("period 7") << false << "14:00"
                                  << "14:45" << 185.0;
        QTest::newRow("period 7 with the midday row") << true << "14:00"
                                                      << "14:45" << 192.7;
        QTest::newRow("midday period") << true << "13:10"
                                       << "13:40" << 59 + 6 * 19.1;
        QTest::newRow("no midday period") << false << "13:10"
                                          << "13:40" << -1.0;
    }
    void classPlanTimesFollowTheirRows()
    {
        QFETCH(bool, nullstunde);
        QFETCH(QString, beginn);
        QFETCH(QString, ende);
        QFETCH(double, y);
        klassenSchreiben(schule());
        const Aufzeichnungsziel d = drucken(11, {"7a"}, nullstunde);
        // The start time is searched by its text, so a time drawn twice or left in place when the
        // rows shift fails the count below.
        const QList<Zeichenbefehl> b = alle(d, beginn);
        if (y < 0) {
            QVERIFY(b.isEmpty());
            return;
        }
        QCOMPARE(b.size(), 1);
        QVERIFY(qAbs(seite(b[0]).y() - y) < 0.01);
        // Times are right-aligned: their right edge is fixed at x 8 whatever the width of the
        // digits, so the end of the text is measured and not its start.
        QVERIFY(qAbs(seite(Aufzeichnungsziel::rechtesEnde(b[0]), 0).x() - 8) < 0.01);
        // The end time 7 mm below.
        QVERIFY(qAbs(seite(alle(d, ende)[0]).y() - (y + 7)) < 0.01);
    }

    void classPlanHeaderNamesTheClass()
    {
        klassenSchreiben(schuleMitKopf({}));
        const Aufzeichnungsziel d = drucken(11, {"7b"});
        const QStringList t = texte(d);
        // The school year is taken from the same function the program uses, with the slash as
        // separator, so the expected line follows the year the test environment sets.
        const Zeichenbefehl stand = d.textSuchen(QStringLiteral("Schuljahr:") + Schuljahr(QStringLiteral("/")) +
                                                 QStringLiteral("    Stand: 01.10.2026"));
        QVERIFY2(!stand.text.isEmpty(), qPrintable(t.join('|')));
        QVERIFY(nahe(seite(stand), {52, 18}));
        QCOMPARE(stand.groesse, 12.0);
        QVERIFY(nahe(seite(d.textSuchen(QStringLiteral("Stundenplan"))), {10, 18}));
        const Zeichenbefehl kurz = d.textSuchen(QStringLiteral("7b"));
        QVERIFY(nahe(seite(kurz), {33, 27}) && kurz.fett && kurz.groesse == 17);
        // Both names come from abbreviations in the class record, "Mü  " and "Ka  ", which have to
        // be looked up in the teacher file. Form of address and name are joined without a space.
        QVERIFY(nahe(seite(d.textSuchen(QStringLiteral("H.Müller"))), {33, 30}));
        QVERIFY(nahe(seite(d.textSuchen(QStringLiteral("F.Kaiser"))), {33, 34}));
        QVERIFY(nahe(seite(d.textSuchen(QStringLiteral(": R12"))), {31, 38}));
        for (const char* tag : {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag"})
            QVERIFY2(t.contains(QString::fromUtf8(tag)), tag);
        QCOMPARE(d.protokoll.count(QStringLiteral("EndDoc")), 1);
    }

    void classCellShowsNamesForOneEntryOnly_data()
    {
        QTest::addColumn<Stundenplan>("plan");
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<QStringList>("texte"); // subject, teacher, room as drawn
        QTest::addColumn<double>("groesse");
        QTest::newRow("one entry: full names") << schule({{"7a", 1, "M", "Mü", "", 0, "R1"}}) << "7a"
                                               << QStringList{"Mathematik", "H.Müller", "R1"} << 10.0;
        // The subject file does hold a long name for AG, yet it is not used, and the teacher stays
        // abbreviated too. A single entry alone therefore does not lead to full names.
        QTest::newRow("working group subject keeps abbreviations")
            << schule({{"7a", 1, "AG", "Mü", "", 0, "R1"}}) << "7a" << QStringList{"AG", "Mü", "R1"} << 10.0;
        // The teacher is still given in full. The subject line is drawn as an empty text, so
        // teacher and room keep their places below it.
        QTest::newRow("subject missing from the file: empty subject line")
            << schule({{"7a", 1, "Xy", "Mü", "", 0, "R1"}}) << "7a" << QStringList{"", "H.Müller", "R1"} << 10.0;
        // The class has type 0 here. The long name of M is in the Realschule file, but that file
        // is not consulted for this class; the teacher's name does not depend on the type.
        QTest::newRow("school type without subject file keeps the abbreviation")
            << schule({{"AGKl", 1, "M", "Mü", "", 0, "R1"}}) << "AGKl" << QStringList{"M", "H.Müller", "R1"} << 10.0;
        QTest::newRow("two entries: abbreviations") << schule({{"7a", 1, "M", "Mü", "", 0, "R1"}, {"7a", 1, "E", "Ka"}})
                                                    << "7a" << QStringList{"M", "Mü", "R1"} << 9.0;
    }
    void classCellShowsNamesForOneEntryOnly()
    {
        QFETCH(Stundenplan, plan);
        QFETCH(QString, klasse);
        QFETCH(QStringList, texte);
        QFETCH(double, groesse);
        plan.satz(47).Schulart = QStringLiteral("0 ");
        klassenSchreiben(plan);
        // Two subjects are enough: one with a usable long name and the working group. "Xy" is left
        // out on purpose for the row that needs a missing subject.
        dateiSchreiben(PfadFRS,
                       saetzeBytes(QList<FachSatz>{fach("M", "Mathematik"), fach("AG", "Arbeitsgemeinschaft")}));
        const Aufzeichnungsziel d = drucken(11, {klasse});
        QVERIFY(d.protokoll.contains(QStringLiteral("EndDoc")) && !d.protokoll.contains(QStringLiteral("KillDoc")));
        // The texts of slot 1 (Monday, period 1: x 10, reference line 59), top to bottom.
        QStringList zelle;
        for (const Zeichenbefehl& b : d.texte()) {
            const QPointF p = seite(b);
            // The window covers the first third of the Monday column, 10 to about 20.7 mm, and the
            // lines of period 1. The second entry at x 21.67 and the next row at y 80 fall
            // outside.
            if (p.x() > 10 && p.x() < 21 && p.y() > 55 && p.y() < 67)
                zelle << b.text;
        }
        QCOMPARE(zelle, texte);
        // An empty text cannot be told apart by searching for it, so its size is not checked.
        if (!texte[0].isEmpty())
            QCOMPARE(d.textSuchen(texte[0]).groesse, groesse);
    }

    void sixEntriesStandInTwoRowsOfThree_data()
    {
        QTest::addColumn<bool>("nullstunde");
        QTest::newRow("rows of 21 mm") << false;
        QTest::newRow("mit Nullstunde: rows of 19.1 mm") << true;
    }
    void sixEntriesStandInTwoRowsOfThree()
    {
        QFETCH(bool, nullstunde);
        Stundenplan plan = schule();
        const QStringList faecher{"A", "B", "C", "D", "E", "F"};
        // Six lessons of different groups in one slot fill all six places of a cell. The second
        // one also carries a week mark, so the mark can be measured against its subject further
        // down.
        for (int g = 1; g <= 6; ++g)
            plan.stunde({"7a", 1, faecher[g - 1], "Mü", g == 2 ? "u" : "", g, "R12"});
        klassenSchreiben(plan);
        const Aufzeichnungsziel d = drucken(11, {"7a"}, nullstunde);
        // Left edges of the three thirds of the Monday column, each with 1 mm of margin: 11, 21.67
        // and 32.33.
        const double spalten[] = {11, 10 + 32.0 / 3 + 1, 10 + 64.0 / 3 + 1};
        // The lower row moves up only as far as its room line must to stay off the row's line.
        const double unten = nullstunde ? 51 + 19.1 - 0.4 - 5 : 65;
        for (int k = 0; k < 6; ++k) {
            // Entries fill the upper row from left to right before the lower one: index 4 is E, in
            // column 1 of the lower row.
            const Zeichenbefehl b = d.textSuchen(faecher[k]);
            QVERIFY2(nahe(seite(b), {spalten[k % 3], k < 3 ? 56.0 : unten}), qPrintable(faecher[k]));
        }
        // Lines 2.5 mm apart: set smaller than 9 so that subject, teacher and room do not touch.
        const QList<Zeichenbefehl> mue = alle(d, QStringLiteral("Mü"));
        const QList<Zeichenbefehl> raum = alle(d, QStringLiteral("R12"));
        const Zeichenbefehl a = d.textSuchen(QStringLiteral("A"));
        QVERIFY(nahe(seite(mue[0]), {11, 58.5}));
        QVERIFY(a.groesse < 9 && mue[0].groesse < 9);
        // Page y grows downwards. The top of the letters must not lie above the base line of the
        // text over it, or the two lines would overlap.
        QVERIFY(Aufzeichnungsziel::buchstabenOben(mue[0]) >= a.y1);
        QVERIFY(Aufzeichnungsziel::buchstabenOben(raum[0]) >= mue[0].y1);
        QVERIFY(seite(raum[5]).y() <= 51 + (nullstunde ? 19.1 : 21) - 0.4 + 0.01);
        // The mark right after the subject, smaller by the same factor.
        const Zeichenbefehl marke = d.textSuchen(QStringLiteral("(u)"));
        // The mark is normally 7 points next to a subject of 9. Comparing the ratio instead of a
        // size keeps the check valid however far the cell is shrunk.
        QCOMPARE(marke.groesse / d.textSuchen(QStringLiteral("B")).groesse, 7.0 / 9);
        QVERIFY(qAbs(marke.x1 - Aufzeichnungsziel::rechtesEnde(d.textSuchen(QStringLiteral("B")))) < 0.01);
    }

    void gridLinesOfTeacherAndRoomPlans_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<bool>("dinA6");
        QTest::addColumn<QPointF>("ecke"); // where the lines of the plan asked for begin
        QTest::addColumn<QList<double>>("dick");
        QTest::addColumn<QList<double>>("duenn");
        // The 11 rows are 13 mm high from 82, so the last line is 82 + 11 * 13 = 225. The heavy
        // lines at 160 and 173 enclose the midday period in row 7.
        QTest::newRow("teacher, A4") << 12 << false << QPointF(0, 0) << QList<double>{73, 82, 160, 173, 225}
                                     << QList<double>{95, 108, 121, 134, 147, 186, 199, 212};
        // The same grid as the teacher sheet moved down by 7 mm, since the header of a room sheet
        // takes more height.
        QTest::newRow("room") << 13 << false << QPointF(0, 0) << QList<double>{80, 89, 167, 180, 232}
                              << QList<double>{102, 115, 128, 141, 154, 193, 206, 219};
        // In a quarter the rows are 11 mm high: from 158 the last line is 158 + 11 * 11 = 279,
        // with the midday period between 224 and 235.
        QTest::newRow("teacher 4: bottom right quarter")
            << 12 << true << QPointF(105, 145) << QList<double>{145, 153, 158, 224, 235, 279}
            << QList<double>{169, 180, 191, 202, 213, 246, 257, 268};
    }
    void gridLinesOfTeacherAndRoomPlans()
    {
        QFETCH(int, art);
        QFETCH(bool, dinA6);
        QFETCH(QPointF, ecke);
        QFETCH(QList<double>, dick);
        QFETCH(QList<double>, duenn);
        klassenSchreiben(schule());
        dateiSchreiben(PfadRAU, saetzeBytes(QList<RaumSatz>{raum(QStringLiteral("R1"))}));
        DinA6 = dinA6;
        // The quarter under test is the fourth on the sheet, but there are three teachers, so Mü
        // is asked for twice to fill it.
        const QStringList kuerzel = art == 13 ? QStringList{"R1"}
                                    : dinA6   ? QStringList{"Mü", "Ka", "Sch", "Mü"}
                                              : QStringList{"Mü"};
        const Aufzeichnungsziel d = drucken(int16_t(art), kuerzel);
        // The heavy lines are recognised as the widest ones drawn, which needs no fixed pen width
        // but relies on each sheet having both kinds.
        double breitDick = 0;
        for (const Zeichenbefehl& l : d.linien())
            breitDick = qMax(breitDick, double(l.linienBreite));
        // The horizontal lines of the plan at `ecke`.
        QList<double> gefundenDick, gefundenDuenn;
        for (const Zeichenbefehl& l : d.linien()) {
            const QPointF p = seite(l);
            // The start point selects the plan: the x leaves out the quarters of the other column,
            // and the y those above. Positions are rounded to tenths so that the lists can be
            // compared exactly.
            if (l.y1 == l.y2 && qAbs(p.x() - ecke.x()) < 0.01 && p.y() > ecke.y() - 0.01)
                (l.linienBreite == breitDick ? gefundenDick : gefundenDuenn) << qRound(p.y() * 10) / 10.0;
        }
        QCOMPARE(gefundenDick, dick);
        QCOMPARE(gefundenDuenn, duenn);
    }

    void teacherPlanGridAndHeader()
    {
        // Slot 11 is the midday period of Monday. Teacher sheets show it without the extra setting
        // that class sheets need.
        klassenSchreiben(schuleMitKopf({{"7a", 11, "M", "Mü", "", 0, "R1"}}));
        dateiSchreiben(PfadFRS, saetzeBytes(QList<FachSatz>{fach("M", "Mathematik")}));
        const Aufzeichnungsziel d = drucken(12, {"Mü"});
        const Zeichenbefehl name = d.textSuchen(QStringLiteral("H.Müller"));
        QVERIFY(nahe(seite(name), {33, 47}) && name.groesse == 18);
        QVERIFY(nahe(seite(d.textSuchen(QStringLiteral(": 7b"))), {31, 50}));
        // The room is not stored with the teacher. It is found through his class: Mü leads to 7b,
        // and that record names R12.
        QVERIFY(nahe(seite(d.textSuchen(QStringLiteral(": R12"))), {31, 54}));
        // The midday period in row 7, its time and its lesson; one entry gives the full name.
        QVERIFY(qAbs(seite(d.textSuchen(QStringLiteral("13:10"))).y() - 165) < 0.01);
        QVERIFY(nahe(seite(d.textSuchen(QStringLiteral("Mathematik"))), {13, 165}));
        QVERIFY(nahe(seite(d.textSuchen(QStringLiteral("7a"))), {13, 168}));
        QVERIFY(nahe(seite(d.textSuchen(QStringLiteral("R1"))), {13, 171}));
        QCOMPARE(d.protokoll.count(QStringLiteral("EndDoc")), 1);
    }

    void teacherWithoutClassGetsDashes_data()
    {
        QTest::addColumn<QString>("klassenlehrer");
        QTest::newRow("blank") << "";
        QTest::newRow("unknown class") << "9z";
    }
    void teacherWithoutClassGetsDashes()
    {
        QFETCH(QString, klassenlehrer);
        // Overwrites the file written in `init`, where Mü still has 7b. A blank class and one that
        // no longer exists must end in the same two dashes for class and room.
        kollegiumSchreiben(klassenlehrer);
        klassenSchreiben(schuleMitKopf({}));
        const Aufzeichnungsziel d = drucken(12, {"Mü"});
        const QList<Zeichenbefehl> striche = alle(d, QStringLiteral(": -"));
        QCOMPARE(striche.size(), 2);
        QVERIFY(nahe(seite(striche[0]), {31, 50}) && nahe(seite(striche[1]), {31, 54}));
    }

    void roomPlanShowsItsClassAndTeachers()
    {
        // In slot 1 the lesson of 7c has the week mark "u" and the one of 7a has none, so they
        // stay two entries. Slot 2 holds a single lesson and gets the full names.
        Stundenplan plan = schuleMitKopf({{"7a", 1, "M", "Ka", "", 0, "R12"},
                                          {"7c", 1, "M", "Sch", "u", 0, "R12"},
                                          {"7a", 2, "M", "Mü", "", 0, "R12"}});
        dateiSchreiben(PfadFRS, saetzeBytes(QList<FachSatz>{fach("M", "Mathematik")}));
        plan.satz(3).KlRaum = QStringLiteral("R12 "); // 7c has it too: the first class counts
        klassenSchreiben(plan);
        QList<RaumSatz> r{raum(QStringLiteral("R12"), QStringLiteral("Physiksaal")), raum(QStringLiteral("R13"))};
        dateiSchreiben(PfadRAU, saetzeBytes(r));
        const Aufzeichnungsziel d = drucken(13, {"R12", "R13"});
        QCOMPARE(d.protokoll.count(QStringLiteral("EndDoc")), 2);
        const Zeichenbefehl kurz = d.textSuchen(QStringLiteral("R12"));
        QVERIFY(nahe(seite(kurz), {33, 64}) && kurz.groesse == 100 && kurz.fett);
        QVERIFY(nahe(seite(d.textSuchen(QStringLiteral(": 7b"))), {31, 65}));
        QVERIFY(nahe(seite(d.textSuchen(QStringLiteral(": H.Müller"))), {31, 70}));
        // Two entries in a room cell: abbreviations side by side.
        QVERIFY(nahe(seite(d.textSuchen(QStringLiteral("Ka"))), {13, 100}));
        QVERIFY(nahe(seite(d.textSuchen(QStringLiteral("Sch"))), {28, 100}));
        // One entry: the subject's and the teacher's full names.
        QVERIFY(nahe(seite(d.textSuchen(QStringLiteral("Mathematik"))), {13, 107}));
        QVERIFY(nahe(seite(alle(d, QStringLiteral("7a")).last()), {13, 110}));
        QVERIFY(nahe(seite(alle(d, QStringLiteral("H.Müller")).last()), {13, 113}));
        // End times 7 mm below the start; the room of no class gets dashes.
        QVERIFY(qAbs(seite(d.textSuchen(QStringLiteral("08:45"))).y() - 101) < 0.01);
        // R13 is the home of no class, so its class and class teacher are both dashes. R12 adds
        // none, which keeps the count at 2.
        QCOMPARE(alle(d, QStringLiteral(": -")).size(), 2);
    }

    void quarterSheetsTakeFourTeachers()
    {
        QStringList kuerzel;
        std::vector<LehrerSatz> l;
        for (int i = 1; i <= 6; ++i) {
            LehrerSatz s = lehrer(QStringLiteral("L%1").arg(i));
            s.Anrede = QStringLiteral("H.");
            s.Name = QStringLiteral("Nr%1").arg(i);
            l.push_back(s);
            kuerzel << QStringLiteral("L%1").arg(i);
        }
        dateiSchreiben(PfadLEH, saetzeBytes(QList<LehrerSatz>(l.begin(), l.end())));
        klassenSchreiben(schule());
        DinA6 = true;
        const Aufzeichnungsziel d = drucken(12, kuerzel);
        // Places are filled left to right, then top to bottom, and start again at the top left
        // with the fifth teacher on a new sheet.
        const QPointF ecken[] = {{0, 0}, {105, 0}, {0, 145}, {105, 145}, {0, 0}, {105, 0}};
        for (int i = 0; i < 6; ++i) {
            const Zeichenbefehl b = d.textSuchen(QStringLiteral("H.Nr%1").arg(i + 1));
            QVERIFY2(nahe(seite(b), ecken[i] + QPointF(1, 7)), qPrintable(b.text));
        }
        // A sheet after teacher 4, and the last one after the job.
        QCOMPARE(d.protokoll.count(QStringLiteral("EndDoc")), 2);
        QVERIFY(d.protokoll.indexOf(QStringLiteral("EndDoc")) < d.protokoll.lastIndexOf(QStringLiteral("EndDoc")));
    }

    void aJobEndsADocumentPerClassAndSkipsDeletedOnes()
    {
        klassenSchreiben(schule());
        Kopien = 3;
        // "9x" is not in the class file. It yields no document and does not stop the job, so 7c
        // and 8a still print.
        const Aufzeichnungsziel d = drucken(11, {"7a", "9x", "7c", "8a"});
        QCOMPARE(d.protokoll.count(QStringLiteral("EndDoc")), 3);
        QCOMPARE(d.protokoll.count(QStringLiteral("Copies=3")), 3);
        // The class abbreviation is the bold text of size 17 in the header. The school's name is
        // left out by its text, because it may share that style.
        QStringList klassen;
        for (const Zeichenbefehl& b : d.texte())
            if (b.groesse == 17 && b.fett && b.text != SchulKopf)
                klassen << b.text;
        QCOMPARE(klassen, (QStringList{"7a", "7c", "8a"}));
    }

    void aFailingPlanDiscardsItsDocumentAndResetsTheCopies()
    {
        klassenSchreiben(schule());
        Kopien = 2;
        Stoerdrucker d(QStringLiteral("7b"));
        // A value unlike `Kopien` is set beforehand, so the final "Copies=2" must come from the
        // job and cannot be left over.
        d.setCopies(5);
        QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, PlaeneDrucken({11, {"7a", "7b", "7c"}, false}, d));
        // 7a was finished before the failure and stays printed. 7b is discarded, and 7c is not
        // begun because the exception leaves the job.
        QCOMPARE(d.protokoll.count(QStringLiteral("EndDoc")), 1);
        QCOMPARE(d.protokoll.mid(d.protokoll.size() - 2), (QStringList{"KillDoc", "Copies=2"}));
    }

    void blankTimesStillPrintTheirDash_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("kurz");
        QTest::addColumn<bool>("nullstunde");
        QTest::addColumn<int>("striche"); // one a period row
        // Class sheets have 10 period rows, or 11 with the midday period; teacher and room sheets
        // have 11 in either case.
        QTest::newRow("class") << 11 << "7a" << false << 10;
        QTest::newRow("class, mit Nullstunde") << 11 << "7a" << true << 11;
        QTest::newRow("teacher") << 12 << "Mü" << false << 11;
        QTest::newRow("room") << 13 << "R1" << false << 11;
    }
    void blankTimesStillPrintTheirDash()
    {
        QFETCH(int, art);
        QFETCH(QString, kurz);
        QFETCH(bool, nullstunde);
        QFETCH(int, striche);
        // A full-length file of spaces replaces the times written in `init`: the records exist,
        // but start and end are blank.
        dateiSchreiben(PfadZEIT, QByteArray(ZeitSatz::Laenge * ZeitSatz::Anzahl, ' '));
        dateiSchreiben(PfadRAU, saetzeBytes(QList<RaumSatz>{raum(QStringLiteral("R1"))}));
        klassenSchreiben(schule());
        const Aufzeichnungsziel d = drucken(int16_t(art), {kurz}, nullstunde);
        QList<double> zeilen;
        // Times stand left of the grid, so x below 10 keeps out a dash drawn in a cell or in the
        // header.
        for (const Zeichenbefehl& b : alle(d, QStringLiteral("-")))
            if (seite(b).x() < 10)
                zeilen << seite(b).y();
        QCOMPARE(zeilen.size(), striche);
    }

    void aShortClassFileReadsBlankAndIsNotWritten()
    {
        // 7c is the last record that survives the cut, so finding "7ac" in period 2 proves that
        // the short file is read to its end.
        const Stundenplan plan = schule({{"7a", 2, "M", "Mü", "", 0, "R1"}, {"7c", 2, "M", "Mü"}});
        // Records 1 to 3 only: 8a and the working groups are cut off.
        const QByteArray kurz = saetzeBytes(QList<KlasseSatz>(plan.klassen.begin(), plan.klassen.begin() + 3));
        dateiSchreiben(PfadDAT, kurz);
        const Aufzeichnungsziel d = drucken(12, {"Mü"});
        QVERIFY(nahe(seite(d.textSuchen(QStringLiteral("7ac"))), {13, 103}));
        QCOMPARE(d.protokoll.count(QStringLiteral("EndDoc")), 1);
        // Compared byte for byte: filling up the missing records is done in memory and must not
        // lengthen the file on disk.
        QCOMPARE(dateiInhalt(PfadDAT), kurz);
    }

    void plansReadNoSharedBuffer()
    {
        klassenSchreiben(schuleMitKopf({{"7a", 1, "M", "Mü"}}));
        // The shared buffers stand for a class and a teacher being edited elsewhere. Printing
        // either sheet has to read into records of its own, or it would overwrite that edit.
        AktKlasse = KlasseSatz{};
        AktKlasse.Kurz = QStringLiteral("ed  ");
        AktLehrer.Kurz = QStringLiteral("ed  ");
        drucken(11, {"7a"});
        drucken(12, {"Mü"});
        QCOMPARE(AktKlasse.Kurz, QStringLiteral("ed  "));
        QCOMPARE(AktLehrer.Kurz, QStringLiteral("ed  "));
    }
};

QTEST_MAIN(TestStundenplaene)
#include "tst_Stundenplaene.moc"
