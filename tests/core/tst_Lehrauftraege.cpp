/*
 * Checks how a teacher's assignment rows, taught hours and balance are derived from class
 * timetables, and how those rows are then sorted and closed up. The tests build a small timetable,
 * run LehrauftraegeErmitteln on a fresh teacher record and compare the record's fixed-width text
 * fields exactly, blanks included. Hour factors come from a table here, handed over as a function,
 * so the expected hours follow from numbers visible in these tests. The derivation is fed from
 * records in memory, from a prepared extract or from an open class file, and all three must lead
 * to the same kind of rows. Notes come back in the result for the caller to show, which is why
 * many tests also check that no dialog appeared.
 */
#include "core/Dialogdienst.h"
#include "core/Lehrauftraege.h"
#include "core/Puffer.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "platform/Fortschrittsfenster.h"
#include "platform/SkriptDialoge.h"
#include "tests/support/Fortschrittsprotokoll.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Stundenplanbau.h"
#include "tests/support/Testhilfen.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using Testhilfen::Stunde;
using Testhilfen::Stundenplan;

namespace {

// Hour factors of the subject files: school type 1 and 2; subjects F01, F02 ... count 1.
float faktor(int16_t schulart, const QString& fach)
{
    // The key is the school type, a blank and the trimmed subject. M weighs 1.0 in type 1 but 0.5
    // in type 2, so a test can tell from the hours which school type was used.
    static const QMap<QString, float> werte = {
        {u"1 M"_s, 1.0f},
        {u"1 D"_s, 1.0f},
        {u"1 E"_s, 1.0f},
        {u"1 Mu"_s, 0.5f},
        {u"2 M"_s, 0.5f},
        {u"1 AG1"_s, 1.0f},
        {u"2 AG1"_s, 0.5f},
        {u"1 Ph"_s, 1.0f / 3.0f},
        // Factors of a damaged subject file, too large for an hours field.
        {u"1 Gr"_s, 5000.0f},
        {u"1 Ri"_s, 9999.0f},
        {u"1 Rie"_s, 10000.0f},
    };
    // Subjects may arrive padded to the four characters of their field, while the keys hold no
    // padding.
    const QString f = fach.trimmed();
    if (f.startsWith(u'F'))
        return 1.0f;
    // A pair that is not listed weighs 0, which the case of the unknown subject relies on.
    return werte.value(QString::number(schulart) + u' ' + f, 0.0f);
}

// The teacher of the tests: Mü, school type 2.
LehrerSatz mue()
{
    // School type 2 is deliberate: it differs from the type 1 weights the ordinary test classes
    // get, so mixing up the teacher's type and the class's type changes the hours.
    return Testhilfen::lehrer(u"Mü"_s, 2);
}

// Flattens notes to "title text" with the line breaks of the text turned into "|", so that a whole
// list compares in one step.
QStringList meldungen(const std::vector<Meldung>& hinweise)
{
    QStringList m;
    for (const Meldung& x : hinweise)
        m << x.titel + u' ' + SkriptDialoge::zeilen(x.text);
    return m;
}

// Rows given as "Fach|Klasse1" on the actual or the planned side.
LehrerSatz mitZeilen(const QStringList& zeilen, bool plan)
{
    // Rows are filled from 1 upwards and take their own number as hours: the third entry gets "
    // 3.0". After sorting, the hours therefore still tell where a row came from. An entry "|"
    // gives a row with blank subject and class, but with hours.
    LehrerSatz l = mue();
    int r = 1;
    for (const QString& z : zeilen) {
        LehrauftragSatz& a = l.Lehrauftrag[r];
        // Padding to four characters gives the fields the form they have in a record; the sorting
        // has to cope with the trailing blanks.
        const QString fach = z.section(u'|', 0, 0).leftJustified(4);
        const QString klasse = z.section(u'|', 1, 1).leftJustified(4);
        const QString std = QString::number(r).rightJustified(2) + u".0"_s;
        (plan ? a.FachPlan : a.Fach) = fach;
        (plan ? a.StdPlan : a.Std) = std;
        (plan ? a.KlassePlan : a.Klasse)[1] = klasse;
        // The other side is marked with the row number, to see that it stays in its row.
        (plan ? a.Fach : a.FachPlan) = u"R"_s + QString::number(r);
        ++r;
    }
    return l;
}

// Reads one side back as "Fach|Klasse1" in row order. A blank row between filled ones stays in the
// list as an empty string, so a sort that leaves a gap fails the comparison.
QStringList sortierteZeilen(const LehrerSatz& l, bool plan)
{
    QStringList zeilen;
    for (const LehrauftragSatz& a : l.Lehrauftrag) {
        const QString fach = (plan ? a.FachPlan : a.Fach).trimmed();
        const QString klasse = (plan ? a.KlassePlan : a.Klasse)[1].trimmed();
        zeilen << (fach.isEmpty() && klasse.isEmpty() ? QString() : fach + u'|' + klasse);
    }
    // Only the blank rows at the end are dropped, since a teacher seldom fills the whole table.
    while (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    return zeilen;
}

} // namespace

// Qt Test calls the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per table row; QFETCH finds a column by its name and type,
// so both must match the addColumn call.
class TestLehrauftraege : public QObject
{
    Q_OBJECT

private slots:
    // Expected rows read "Fach|Std|Klassen", with the hours in their four-character form and
    // coupled classes joined by commas. They stand in the order the derivation produces, which is
    // not the order of the sorting functions.
    void hoursAndClassesFromTheTimetables_data()
    {
        QTest::addColumn<Stundenplan>("plan");
        QTest::addColumn<int>("anzahlKlassen"); // -1: the classes of the plan
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QString>("unterrichtet");

        QTest::newRow("weekly lesson") << Stundenplan{{"5a", 1, "M", "Mü"}} << -1 << QStringList{u"M| 1.0|5a"_s}
                                       << u" 1.0"_s;
        QTest::newRow("two weekly lessons make one row") << Stundenplan{{"5a", 1, "M", "Mü"}, {"5a", 13, "M", "Mü"}}
                                                         << -1 << QStringList{u"M| 2.0|5a"_s} << u" 2.0"_s;
        // Three lessons at 0.5 make 1.5.
        QTest::newRow("half-time subject three times a week")
            << Stundenplan{{"5a", 1, "Mu", "Mü"}, {"5a", 2, "Mu", "Mü"}, {"5a", 3, "Mu", "Mü"}} << -1
            << QStringList{u"Mu| 1.5|5a"_s} << u" 1.5"_s;
        // The marks "u" and "g" stand for odd and even weeks and weigh half a lesson each: 0.5 +
        // 0.5 = 1.0.
        QTest::newRow("odd and even week in one slot make one lesson")
            << Stundenplan{{"5a", 1, "M", "Mü", "u"}, {"5a", 1, "M", "Mü", "g"}} << -1 << QStringList{u"M| 1.0|5a"_s}
            << u" 1.0"_s;
        QTest::newRow("odd week alone is half a lesson")
            << Stundenplan{{"5a", 1, "M", "Mü", "u"}} << -1 << QStringList{u"M| 0.5|5a"_s} << u" 0.5"_s;
        // The marks "1" and "2" for the half-years weigh 0.5 as well, and here the halves lie in
        // different slots of one row.
        QTest::newRow("half-year lessons in two slots add up")
            << Stundenplan{{"5a", 1, "M", "Mü", "1"}, {"5a", 2, "M", "Mü", "2"}} << -1 << QStringList{u"M| 1.0|5a"_s}
            << u" 1.0"_s;
        // Rounding comes after adding: 2/3 gives 0.7, whereas two lessons rounded to 0.3 first
        // would give 0.6.
        QTest::newRow("a third of an hour twice") << Stundenplan{{"5a", 1, "Ph", "Mü"}, {"5a", 2, "Ph", "Mü"}} << -1
                                                  << QStringList{u"Ph| 0.7|5a"_s} << u" 0.7"_s;
        // Same slot, subject, teacher and week mark make a coupling: one row that lists both
        // classes, with the teacher's hour counted once and not per class.
        QTest::newRow("lesson coupled across two classes counts once")
            << Stundenplan{{"5a", 1, "M", "Mü"}, {"5b", 1, "M", "Mü"}} << -1 << QStringList{u"M| 1.0|5a,5b"_s}
            << u" 1.0"_s;
        QTest::newRow("coupled lesson twice a week")
            << Stundenplan{{"5a", 1, "M", "Mü"}, {"5b", 1, "M", "Mü"}, {"5a", 2, "M", "Mü"}, {"5b", 2, "M", "Mü"}} << -1
            << QStringList{u"M| 2.0|5a,5b"_s} << u" 2.0"_s;
        // Four timetable entries of 0.5 would add up to 2.0; the two classes share each slot, so
        // only 0.5 + 0.5 = 1.0 is taught.
        QTest::newRow("coupled odd-week lessons in two slots count once")
            << Stundenplan{{"5a", 1, "M", "Mü", "u"},
                           {"5b", 1, "M", "Mü", "u"},
                           {"5a", 2, "M", "Mü", "u"},
                           {"5b", 2, "M", "Mü", "u"}}
            << -1 << QStringList{u"M| 1.0|5a,5b"_s} << u" 1.0"_s;
        QTest::newRow("coupled odd week with an even week later counts once")
            << Stundenplan{{"5a", 1, "M", "Mü", "u"},
                           {"5b", 1, "M", "Mü", "u"},
                           {"5a", 2, "M", "Mü", "g"},
                           {"5b", 2, "M", "Mü", "g"}}
            << -1 << QStringList{u"M| 1.0|5a,5b"_s} << u" 1.0"_s;
        // With different marks the classes are taught in different weeks, so two rows of 0.5
        // appear although slot and subject agree.
        QTest::newRow("a coupling needs the same week mark")
            << Stundenplan{{"5a", 1, "M", "Mü", "u"}, {"5b", 1, "M", "Mü", "g"}} << -1
            << QStringList{u"M| 0.5|5a"_s, u"M| 0.5|5b"_s} << u" 1.0"_s;
        QTest::newRow("same subject in two classes at different times")
            << Stundenplan{{"5a", 1, "M", "Mü"}, {"5b", 2, "M", "Mü"}} << -1
            << QStringList{u"M| 1.0|5a"_s, u"M| 1.0|5b"_s} << u" 2.0"_s;
        QTest::newRow("each subject of a class has its own row")
            << Stundenplan{{"5a", 1, "M", "Mü"}, {"5a", 2, "D", "Mü"}, {"5a", 3, "M", "Mü"}} << -1
            << QStringList{u"M| 2.0|5a"_s, u"D| 1.0|5a"_s} << u" 3.0"_s;
        // The short name is compared with its case: "mü" is another teacher than "Mü", so one
        // lesson of the three counts.
        QTest::newRow("lessons of other teachers are not counted")
            << Stundenplan{{"5a", 1, "M", "Sch"}, {"5a", 2, "M", "mü"}, {"5a", 3, "M", "Mü"}} << -1
            << QStringList{u"M| 1.0|5a"_s} << u" 1.0"_s;
        // The class is given school type 2, where M weighs 0.5. The plain 5a above gets 1.0 for
        // the same teacher of type 2, so the weight follows the class.
        QTest::newRow("hour factor of the class's school type")
            << Stundenplan{}.klasse(u"7H"_s, 2).stunde({"7H", 1, "M", "Mü"}) << -1 << QStringList{u"M| 0.5|7H"_s}
            << u" 0.5"_s;
        // The row is still made, with 0.0 hours; a missing factor does not hide the assignment.
        QTest::newRow("unknown subject counts nothing")
            << Stundenplan{{"5a", 1, "X", "Mü"}} << -1 << QStringList{u"X| 0.0|5a"_s} << u" 0.0"_s;
        // The teacher's type 2 gives 2 x 0.5 = 1.0; type 1 would give 2.0. Nothing follows the
        // last bar because the working group is not shown as a class.
        QTest::newRow("working-group lessons have no class and the teacher's school type")
            << Stundenplan{{"AGKl", 1, "AG1", "Mü"}, {"AGKl", 2, "AG1", "Mü"}} << -1 << QStringList{u"AG1| 1.0|"_s}
            << u" 1.0"_s;
        // The number of classes limits the class records only: 5a is passed over at 0, while AgK2
        // is read all the same.
        QTest::newRow("with no classes only the working-group records are read")
            << Stundenplan{{"5a", 1, "M", "Mü"}, {"AgK2", 1, "AG1", "Mü"}} << 0 << QStringList{u"AG1| 0.5|"_s}
            << u" 0.5"_s;
        // Leaving out 5b removes its D lesson and also its place in the coupling of the M row.
        QTest::newRow("classes beyond the number given are not read")
            << Stundenplan{{"5a", 1, "M", "Mü"}, {"5b", 1, "M", "Mü"}, {"5b", 2, "D", "Mü"}} << 1
            << QStringList{u"M| 1.0|5a"_s} << u" 1.0"_s;
        // An odd/even pair of the row's subject in a later slot ends that slot only: the even-week
        // lesson of D beside the odd-week M of the first slot still counts.
        QTest::newRow("a later odd and even pair hides no lesson of the first slot")
            << Stundenplan{{"5a", 1, "M", "Mü", "u"},
                           {"5a", 1, "D", "Mü", "g"},
                           {"5a", 2, "M", "Mü", "u"},
                           {"5a", 2, "M", "Mü", "g"}}
            << -1 << QStringList{u"M| 1.5|5a"_s, u"D| 0.5|5a"_s} << u" 2.0"_s;
    }
    void hoursAndClassesFromTheTimetables()
    {
        QFETCH(Stundenplan, plan);
        QFETCH(int, anzahlKlassen);
        QFETCH(QStringList, zeilen);
        QFETCH(QString, unterrichtet);

        // Dialogs that are shown collect in gezeigt, so the empty list at the end proves that the
        // derivation opened none.
        SkriptDialoge dialoge;
        LehrerSatz l = mue();
        const int anzahl = anzahlKlassen < 0 ? plan.anzahlKlassen() : anzahlKlassen;
        // The null pointer means no progress window; the derivation has to work without one.
        const Lehrauftragsergebnis e = LehrauftraegeErmitteln(l, plan.klassen, int16_t(anzahl), nullptr, faktor);

        QCOMPARE(Testhilfen::istZeilen(l), zeilen);
        QCOMPARE(l.Deputat.UnterrichtetStd, unterrichtet);
        QCOMPARE(e.auftraege, int(zeilen.size()));
        QVERIFY(e.hinweise.empty());
        QVERIFY(dialoge.gezeigt.isEmpty());
    }

    // An hours field holds four characters: a value that needs five is refused, never cut
    // (10000 would be stored as "1000", -5000 as "-500").
    void hoursTooWideForTheirFieldLeaveTheTeacherUnchanged_data()
    {
        // The limit is tested at three places one after another: the hours of a single row, the
        // total taught and the new balance. The paid hours are chosen so that only the value meant
        // is too wide.
        QTest::addColumn<Stundenplan>("plan");
        QTest::addColumn<QString>("bezahlt");
        QTest::addColumn<QString>("zuGross"); // empty: everything fits
        QTest::newRow("9999 hours still fit") << Stundenplan{{"5a", 1, "Ri", "Mü"}} << u"9999"_s << QString();
        QTest::newRow("a row of 10000 hours")
            << Stundenplan{{"5a", 1, "Rie", "Mü"}} << u"9999"_s << u"10000,0 Stunden in Rie 5a"_s;
        // Both rows hold 5000 and fit; only their sum of 10000 does not.
        QTest::newRow("10000 hours taught in two rows") << Stundenplan{{"5a", 1, "Gr", "Mü"}, {"5b", 2, "Gr", "Mü"}}
                                                        << u"9999"_s << u"10000,0 unterrichtete Stunden"_s;
        // Row and total are 5000 and fit, but 0 - 5000 needs five characters with its sign.
        QTest::newRow("a balance of -5000 hours")
            << Stundenplan{{"5a", 1, "Gr", "Mü"}} << u" 0.0"_s << u"einen Ausgleich von -5000,0 Stunden"_s;
    }
    void hoursTooWideForTheirFieldLeaveTheTeacherUnchanged()
    {
        QFETCH(Stundenplan, plan);
        QFETCH(QString, bezahlt);
        QFETCH(QString, zuGross);

        SkriptDialoge dialoge;
        LehrerSatz l = mue();
        l.Deputat.BezahltStd = bezahlt;
        l.Lehrauftrag[1].Fach = u"E   "_s; // of an earlier run, to see that it stays
        l.Lehrauftrag[1].Std = u" 3.0"_s;
        // Copied after the old row was entered, so the comparison also notices a run that clears
        // rows before it finds a value too wide.
        const LehrerSatz vorher = l;
        const Lehrauftragsergebnis e =
            LehrauftraegeErmitteln(l, plan.klassen, int16_t(plan.anzahlKlassen()), nullptr, faktor);

        QCOMPARE(e.stundenZuGross, !zuGross.isEmpty());
        if (zuGross.isEmpty()) {
            // The value fills the field without a decimal place and replaces the 3.0 of the
            // earlier run.
            QCOMPARE(l.Lehrauftrag[1].Std, u"9999"_s);
            QCOMPARE(l.Deputat.UnterrichtetStd, u"9999"_s);
            QCOMPARE(l.Deputat.AusgleichNeu, u" 0.0"_s);
            QVERIFY(e.hinweise.empty());
            return;
        }
        QVERIFY(l == vorher);
        // The note names the first value found too wide, with a decimal comma, unlike the point in
        // the record fields.
        QCOMPARE(meldungen(e.hinweise), QStringList{u"Leider... Die Lehraufträge von Mü ergeben "_s + zuGross +
                                                    u";|ein Stundenfeld fasst nur -999 bis 9999 Stunden.|"
                                                    u"Die Lehraufträge von Mü bleiben unverändert!"_s});
        QCOMPARE(e.hinweise[0].symbol, Symbol::Ausruf);
        QVERIFY(dialoge.gezeigt.isEmpty()); // the caller shows the note
    }

    void aSeventhCoupledClassIsReportedAndLeftOut()
    {
        SkriptDialoge dialoge;
        Stundenplan plan;
        for (const char* k : {"5a", "5b", "5c", "5d", "5e", "5f", "5g"})
            plan.stunde({k, 1, "M", "Mü"});
        LehrerSatz l = mue();
        const Lehrauftragsergebnis e = LehrauftraegeErmitteln(l, plan.klassen, 7, nullptr, faktor);

        QCOMPARE(Testhilfen::istZeilen(l), QStringList{u"M| 1.0|5a,5b,5c,5d,5e,5f"_s});
        QCOMPARE(l.Deputat.UnterrichtetStd, u" 1.0"_s);
        // The count is of classes left out of a row, here 5g alone; the hour itself is not
        // affected.
        QCOMPARE(e.ueberzaehligeKopplungen, 1);
        QCOMPARE(meldungen(e.hinweise), QStringList{u"Hinweis... Es werden maximal 6 Kopplungsklassen angezeigt!"_s});
        QCOMPARE(e.hinweise[0].symbol, Symbol::Information);
        QVERIFY(dialoge.gezeigt.isEmpty()); // the caller shows the note
    }

    void coupledClassesLeftOutInSeveralRowsGiveOneNote()
    {
        Stundenplan plan;
        for (const char* k : {"5a", "5b", "5c", "5d", "5e", "5f", "5g", "5h"}) {
            plan.stunde({k, 1, "M", "Mü"});
            plan.stunde({k, 2, "D", "Mü"});
        }
        LehrerSatz l = mue();
        const Lehrauftragsergebnis e = LehrauftraegeErmitteln(l, plan.klassen, 8, nullptr, faktor);

        // Two classes too many in the M row and two in the D row make 4, yet the result carries a
        // single note.
        QCOMPARE(e.ueberzaehligeKopplungen, 4);
        QCOMPARE(meldungen(e.hinweise), QStringList{u"Hinweis... Es werden maximal 6 Kopplungsklassen angezeigt!"_s});
    }

    // A job over several teachers: each kind of note once, naming the teachers concerned.
    void aJobOverSeveralTeachersGivesEachNoteOnce()
    {
        // Ab gets seven coupled classes and 21 further subjects, so he belongs in two notes. Bc
        // has only the coupling, Cd only too many rows, De and Ef a row too wide, and Fg teaches
        // nothing and must not be named.
        Stundenplan plan;
        for (const char* k : {"5a", "5b", "5c", "5d", "5e", "5f", "5g"}) {
            plan.stunde({k, 1, "M", "Ab"});
            plan.stunde({k, 2, "D", "Bc"});
        }
        // Slots 11 to 31 keep clear of the coupled lessons in slots 1 and 2. Both classes have the
        // same subject in the same slot, but with different teachers, so no coupling arises.
        for (int f = 1; f <= 21; ++f) {
            plan.stunde({u"5a"_s, 10 + f, u"F%1"_s.arg(f, 2, 10, QLatin1Char('0')), u"Cd"_s});
            plan.stunde({u"5b"_s, 10 + f, u"F%1"_s.arg(f, 2, 10, QLatin1Char('0')), u"Ab"_s});
        }
        plan.stunde({u"5c"_s, 40, u"Rie"_s, u"De"_s});
        plan.stunde({u"5d"_s, 40, u"Rie"_s, u"Ef"_s});

        SkriptDialoge dialoge;
        Lehrauftragshinweise hinweise;
        // A job that has taken in no teacher yet has nothing to report.
        QVERIFY(hinweise.meldungen().empty());
        for (const char* kurz : {"Ab", "Bc", "Cd", "De", "Ef", "Fg"}) {
            LehrerSatz l = Testhilfen::lehrer(QString::fromUtf8(kurz));
            // Results are taken in one by one, and the notes name the teachers in that order.
            hinweise.aufnehmen(l.Kurz, LehrauftraegeErmitteln(l, plan.klassen, 7, nullptr, faktor));
        }

        const std::vector<Meldung> m = hinweise.meldungen();
        // The first two kinds only list the names. Hours too wide differ from teacher to teacher,
        // so that note keeps a paragraph of its own for De and Ef, divided by a blank line.
        QCOMPARE(
            meldungen(m),
            QStringList({u"Hinweis... Es werden maximal 6 Kopplungsklassen angezeigt!||Betroffene Lehrer: Ab, Bc"_s,
                         u"Nebenbei bemerkt... Es können maximal 20 Einzellehraufträge für Ab, Cd vergeben "
                         u"werden!|Das müsste eigentlich reichen?!"_s,
                         u"Leider... Die Lehraufträge von De ergeben 10000,0 Stunden in Rie 5c;|ein Stundenfeld "
                         u"fasst nur -999 bis 9999 Stunden.|Die Lehraufträge von De bleiben unverändert!||"
                         u"Die Lehraufträge von Ef ergeben 10000,0 Stunden in Rie 5d;|ein Stundenfeld fasst nur "
                         u"-999 bis 9999 Stunden.|Die Lehraufträge von Ef bleiben unverändert!"_s}));
        QCOMPARE(m[0].symbol, Symbol::Information);
        QCOMPARE(m[2].symbol, Symbol::Ausruf);
        QVERIFY(dialoge.gezeigt.isEmpty()); // the job shows them when it has ended
    }

    // Subjects F01, F02 ... taught once a week each, in one class.
    void onlyTwentyRowsButEveryLessonCounts_data()
    {
        QTest::addColumn<int>("faecher");
        QTest::addColumn<QString>("unterrichtet");
        QTest::addColumn<QString>("ausgleich"); // 25 hours paid
        QTest::addColumn<int>("meldungen");
        QTest::newRow("19 assignments") << 19 << u"19.0"_s << u" 6.0"_s << 0;
        // The note comes as soon as the twentieth row is filled, not first with an assignment that
        // finds no row.
        QTest::newRow("exactly 20 assignments") << 20 << u"20.0"_s << u" 5.0"_s << 1;
        QTest::newRow("22 assignments") << 22 << u"22.0"_s << u" 3.0"_s << 1;
        // 25 - 40 is -15, and "-15.0" would need five characters, so the decimal place is dropped
        // and the value is set to the right.
        QTest::newRow("40 assignments") << 40 << u"40.0"_s << u" -15"_s << 1;
    }
    void onlyTwentyRowsButEveryLessonCounts()
    {
        QFETCH(int, faecher);
        QFETCH(QString, unterrichtet);
        QFETCH(QString, ausgleich);
        // This local number hides the helper function of the same name, so the note below is
        // compared field by field.
        QFETCH(int, meldungen);

        SkriptDialoge dialoge;
        Stundenplan plan;
        for (int f = 1; f <= faecher; ++f)
            plan.stunde({u"5a"_s, f, u"F%1"_s.arg(f, 2, 10, QLatin1Char('0')), u"Mü"_s});
        LehrerSatz l = mue();
        l.Deputat.BezahltStd = u"25.0"_s;
        const Lehrauftragsergebnis e = LehrauftraegeErmitteln(l, plan.klassen, 1, nullptr, faktor);

        // Assignments without a row are counted too: 22 subjects give 22 here although 20 rows are
        // filled.
        QCOMPARE(e.auftraege, faecher);
        // The rows keep the order of the slots, so those that find no place are the last ones met.
        for (int r = 1; r <= std::min(faecher, 20); ++r) {
            QCOMPARE(l.Lehrauftrag[r].Fach, u"F%1 "_s.arg(r, 2, 10, QLatin1Char('0')));
            QCOMPARE(l.Lehrauftrag[r].Std, u" 1.0"_s);
            QCOMPARE(l.Lehrauftrag[r].Klasse[1], u"5a  "_s);
        }
        QCOMPARE(l.Deputat.UnterrichtetStd, unterrichtet);
        QCOMPARE(l.Deputat.AusgleichNeu, ausgleich);
        QCOMPARE(int(e.hinweise.size()), meldungen);
        // Without this check the access to the first note would reach into an empty list at 19
        // assignments.
        if (meldungen) {
            QCOMPARE(e.hinweise[0].titel, u"Nebenbei bemerkt..."_s);
            QCOMPARE(
                e.hinweise[0].text,
                u"Es können maximal 20 Einzellehraufträge für Mü vergeben werden!\rDas müsste eigentlich reichen?!"_s);
            QCOMPARE(e.hinweise[0].symbol, Symbol::Information);
        }
        QVERIFY(dialoge.gezeigt.isEmpty()); // the caller shows the note
    }

    void balanceOfTheTeachingLoad_data()
    {
        QTest::addColumn<QStringList>("konto"); // Bezahlt, Mehrarbeit, AusgleichAlt, AndereSchulen, Ermaessigung
        QTest::addColumn<int>("halbeStunden");
        QTest::addColumn<QString>("unterrichtet");
        QTest::addColumn<QString>("ausgleich");
        // The new balance is paid plus extra hours, minus the old balance, other schools,
        // reductions and hours taught: 25 + 1 + 1 - 0 - 2 - 23.5 = 1.5. The old balance of -1 thus
        // raises the result.
        QTest::newRow("hours owed carried over")
            << QStringList{u"25.0"_s, u" 1.0"_s, u"-1.0"_s, u" 0.0"_s, u" 2.0"_s} << 47 << u"23.5"_s << u" 1.5"_s;
        QTest::newRow("more taught than paid")
            << QStringList{u"20.0"_s, u" 0.0"_s, u" 0.0"_s, u" 0.0"_s, u" 0.0"_s} << 44 << u"22.0"_s << u"-2.0"_s;
        // All terms are non-zero here, so a wrong sign shows: 26 + 2 - 1.5 - 3 - 1 - 20.5 = 2.0.
        QTest::newRow("every deduction") << QStringList{u"26.0"_s, u" 2.0"_s, u" 1.5"_s, u" 3.0"_s, u" 1.0"_s} << 41
                                         << u"20.5"_s << u" 2.0"_s;
        // Blank fields count as 0 instead of raising an error, which leaves 0 - 1.0.
        QTest::newRow("empty account reads as zero")
            << QStringList{u"    "_s, u""_s, u"    "_s, u"    "_s, u"    "_s} << 2 << u" 1.0"_s << u"-1.0"_s;
    }
    void balanceOfTheTeachingLoad()
    {
        QFETCH(QStringList, konto);
        QFETCH(int, halbeStunden);
        QFETCH(QString, unterrichtet);
        QFETCH(QString, ausgleich);

        // Weekly lessons of M, and one odd-week lesson for an odd number of half hours.
        Stundenplan plan;
        // 47 half hours give 23 weekly lessons in slots 1 to 23; the remaining half follows as an
        // odd-week lesson, 23.5 in all.
        for (int s = 1; s <= halbeStunden / 2; ++s)
            plan.stunde({u"5a"_s, s, u"M"_s, u"Mü"_s});
        // Class 5b and slot 55 keep the half lesson apart from the whole ones, so it can neither
        // be coupled with them nor share their slot.
        if (halbeStunden % 2)
            plan.stunde({u"5b"_s, 55, u"M"_s, u"Mü"_s, u"u"_s});
        LehrerSatz l = mue();
        DeputatSatz& d = l.Deputat;
        d.BezahltStd = konto[0];
        d.MehrarbeitStd = konto[1];
        d.AusgleichAlt = konto[2];
        d.AndereSchulenStd = konto[3];
        d.ErmaessigungStd = konto[4];
        LehrauftraegeErmitteln(l, plan.klassen, int16_t(plan.anzahlKlassen()), nullptr, faktor);

        QCOMPARE(d.UnterrichtetStd, unterrichtet);
        QCOMPARE(d.AusgleichNeu, ausgleich);
    }

    void theDerivationKeepsThePlannedSideAndClearsOldRows()
    {
        LehrerSatz l = mue();
        l.Name = u"Müller"_s;
        l.Deputat.VerplantStd = u" 3.0"_s;
        l.Deputat.OffenStd = u" 2.0"_s;
        // Row 5 lies behind the single row the new timetable gives, so its old actual side has to
        // be cleared while its planned side stays.
        LehrauftragSatz& alt = l.Lehrauftrag[5];
        alt.Fach = u"XX  "_s;
        alt.Std = u" 9.9"_s;
        alt.Klasse[1] = u"9z  "_s;
        alt.Klasse[6] = u"9y  "_s;
        alt.FachPlan = u"M   "_s;
        alt.StdPlan = u" 3.0"_s;
        alt.KlassePlan[1] = u"5a  "_s;
        alt.KlassePlan[2] = u"5b  "_s;
        // The expected record starts as a full copy, and only the fields the derivation may write
        // are changed below. Anything else it touched, such as the name or the planned and open
        // hours, fails the final comparison.
        LehrerSatz erwartet = l;

        const Stundenplan plan{{"5a", 1, "M", "Mü"}};
        LehrauftraegeErmitteln(l, plan.klassen, 1, nullptr, faktor);

        LehrauftragSatz& z1 = erwartet.Lehrauftrag[1];
        z1.Fach = u"M   "_s;
        z1.Std = u" 1.0"_s;
        z1.Klasse[1] = u"5a  "_s;
        // Unused classes are four blanks and not empty strings; the comparison is exact, so the
        // difference counts.
        for (int k = 2; k <= 6; ++k)
            z1.Klasse[k] = u"    "_s;
        for (int r = 2; r <= 20; ++r) {
            LehrauftragSatz& z = erwartet.Lehrauftrag[r];
            z.Fach = z.Std = u"    "_s;
            for (QString& k : z.Klasse)
                k = u"    "_s;
        }
        erwartet.Deputat.UnterrichtetStd = u" 1.0"_s;
        // No paid hours were entered, hence 0 - 1.0.
        erwartet.Deputat.AusgleichNeu = u"-1.0"_s;
        QCOMPARE(l, erwartet);
    }

    // A job derives every teacher from one extract of the timetables: each teacher gets what a
    // derivation of his own would give, whoever came before (the working group's hours weigh by
    // each teacher's own school type).
    void everyTeacherOfAJobIsDerivedAsIfAlone()
    {
        const Stundenplan plan{{"5a", 1, "M", "Mü"},          {"5b", 1, "M", "Mü"},      {"5a", 2, "M", "Sch", "u"},
                               {"5a", 2, "D", "Mü", "g"},     {"AGKl", 3, "AG1", "Sch"}, {"AGKl", 4, "AG1", "Mü"},
                               {"AgK2", 5, "AG1", "Mü", "u"}, {"5b", 6, "Mu", "Sch"}};
        // The short name Mü occurs twice, with school types 2 and 1. Anything kept under the short
        // name alone would give the second the working-group hours of the first. Xy has no lessons
        // and must not inherit rows.
        const std::vector<LehrerSatz> kollegium = {Testhilfen::lehrer(u"Sch"_s, 1), mue(),
                                                   Testhilfen::lehrer(u"Mü"_s, 1), Testhilfen::lehrer(u"Xy"_s, 2)};
        const Stundenplanauszug auszug(plan.klassen, int16_t(plan.anzahlKlassen()), faktor);
        // The second round lets the first teacher follow the last, so traces left in the extract
        // by any of them would show up.
        for (int runde = 0; runde < 2; ++runde)
            for (const LehrerSatz& l : kollegium) {
                LehrerSatz allein = l, imAuftrag = l;
                const Lehrauftragsergebnis e1 =
                    LehrauftraegeErmitteln(allein, plan.klassen, int16_t(plan.anzahlKlassen()), nullptr, faktor);
                const Lehrauftragsergebnis e2 = LehrauftraegeErmitteln(imAuftrag, auszug);
                QCOMPARE(imAuftrag, allein);
                QCOMPARE(e2.auftraege, e1.auftraege);
            }
        LehrerSatz sch = kollegium[0], mueR = kollegium[2];
        LehrauftraegeErmitteln(sch, auszug);
        LehrauftraegeErmitteln(mueR, auszug);
        // The loop only proves that both ways agree; these fixed rows also prove the values. Sch
        // has type 1, so his working-group lesson weighs 1.0.
        QCOMPARE(Testhilfen::istZeilen(sch), (QStringList{u"M| 0.5|5a"_s, u"Mu| 0.5|5b"_s, u"AG1| 1.0|"_s}));
        // The two working-group records give separate rows although the subject is the same; the
        // odd-week one weighs half, 0.5.
        QCOMPARE(Testhilfen::istZeilen(mueR),
                 (QStringList{u"M| 1.0|5a,5b"_s, u"D| 0.5|5a"_s, u"AG1| 1.0|"_s, u"AG1| 0.5|"_s}));
    }

    void theProgressBarFollowsTheClassRecords()
    {
        Fortschrittsprotokoll dialoge;
        const Stundenplan plan{{"5a", 1, "M", "Mü"}, {"5b", 1, "D", "Sch"}, {"5c", 1, "E", "Sch"}};
        LehrerSatz l = mue();
        Fortschrittsfenster fenster;
        LehrauftraegeErmitteln(l, plan.klassen, 3, &fenster, faktor);
        // The bar takes 1 to 3 for the classes given and then goes straight to 47 and 48.
        // Numbering the steps without this jump would break the expectation.
        QCOMPARE(dialoge.werte, (QList<int>{1, 2, 3, 47, 48}));
        dialoge.werte.clear();
        LehrauftraegeErmitteln(l, plan.klassen, 3, nullptr, faktor);
        QVERIFY(dialoge.werte.isEmpty());
        // Unlike the values, the ranges were not cleared after the first run, so this covers both
        // runs: the derivation does not set the range even when it is given a window.
        QVERIFY(dialoge.bereiche.isEmpty());
    }

    void theDerivationReadsTheClassFileAndWritesNothing()
    {
        QTemporaryDir dir;
        const QString pfad = dir.filePath("DAT2025_26.PVQ");
        const Stundenplan plan{{"5a", 1, "M", "Mü"}, {"5b", 1, "M", "Mü"}, {"AGKl", 4, "AG1", "Mü"}};
        QByteArray inhalt;
        for (const KlasseSatz& k : plan.klassen)
            inhalt += Satzcodec::inBytes(k);
        Testhilfen::dateiSchreiben(pfad, inhalt);
        // The current class is made to differ from the file: its lesson in slot 1 belongs to Sch.
        // If the derivation took this record for the one in the file, the coupled M row would lose
        // a class.
        AktKlasse = plan.klassen[1];
        AktKlasse.Stunde[1].Lehrer[1] = u"Sch "_s;
        // AktKlasse and KlasseLeer are shared by the program, so both are copied first to show
        // that reading the class file does not use them as a buffer.
        const KlasseSatz editorKlasse = AktKlasse;
        const KlasseSatz leer = KlasseLeer;

        const int16_t nr = DateiOeffnenFrei(pfad, KlasseSatz::Laenge);
        LehrerSatz l = mue();
        LehrauftraegeErmitteln(l, nr, 2, nullptr, faktor);
        DateiSchliessen(nr);

        QCOMPARE(Testhilfen::istZeilen(l), (QStringList{u"M| 1.0|5a,5b"_s, u"AG1| 0.5|"_s}));
        // Compared after the file is closed, so that a write still held back until closing would
        // be noticed too.
        QCOMPARE(Testhilfen::dateiInhalt(pfad), inhalt);
        QCOMPARE(AktKlasse, editorKlasse);
        QCOMPARE(KlasseLeer, leer);
    }

    // What was read of the class file is kept for the next teacher: a change of the file in
    // between, by this program or another, is seen all the same.
    void eachDerivationSeesTheClassFileAsItIsNow()
    {
        QTemporaryDir dir;
        const QString pfad = dir.filePath("DAT2025_26.PVQ");
        Stundenplan plan{{"5a", 1, "M", "Mü"}};
        Testhilfen::dateiSchreiben(pfad, saetzeBytes(QList<KlasseSatz>(plan.klassen.begin(), plan.klassen.end())));
        // The file stays open under one number for all three derivations, the situation in which
        // records kept from an earlier read could be out of date.
        const int16_t nr = DateiOeffnenFrei(pfad, KlasseSatz::Laenge);
        // Each call starts with a new teacher, so the rows can come only from the class records
        // and not from the previous result.
        const auto zeilen = [&] {
            LehrerSatz l = mue();
            LehrauftraegeErmitteln(l, nr, 2, nullptr, faktor);
            return Testhilfen::istZeilen(l);
        };
        QCOMPARE(zeilen(), QStringList{u"M| 1.0|5a"_s});
        plan.satz(1).Stunde[2].Fach[1] = u"D   "_s;
        plan.satz(1).Stunde[2].Lehrer[1] = u"Mü  "_s;
        // This write goes by the path and not through the open number, as a change by another
        // program would.
        Testhilfen::dateiSchreiben(pfad, saetzeBytes(QList<KlasseSatz>(plan.klassen.begin(), plan.klassen.end())));
        QCOMPARE(zeilen(), (QStringList{u"M| 1.0|5a"_s, u"D| 1.0|5a"_s}));
        KlasseSatz k = plan.satz(1);
        k.Stunde[1].Lehrer[1] = u"Sch "_s;
        // The second change goes through the open number itself. The record already holds the D
        // lesson, and its M lesson now belongs to Sch, so only D is left.
        SatzSchreiben(nr, 1, k);
        QCOMPARE(zeilen(), QStringList{u"D| 1.0|5a"_s});
        DateiSchliessen(nr);
    }

    void sortingTheRows_data()
    {
        QTest::addColumn<bool>("plan");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QStringList>("sortiert");
        // Both sides run through the same cases, with the side in front of the name so that the
        // table rows can be told apart.
        for (const bool plan : {false, true}) {
            const char* seite = plan ? "planned: " : "actual: ";
            QTest::addRow("%ssubjects descending, blank rows last", seite)
                << plan << QStringList{u"D|5a"_s, u"M|5a"_s, u"|"_s, u"E|5a"_s}
                << QStringList{u"M|5a"_s, u"E|5a"_s, u"D|5a"_s};
            // Subjects run downwards, but the classes within a subject run upwards and compare as
            // text: "10a" comes before "5b" because "1" is less than "5".
            QTest::addRow("%srows of one subject by their first class", seite)
                << plan << QStringList{u"M|6a"_s, u"D|7c"_s, u"M|5b"_s, u"M|10a"_s}
                << QStringList{u"M|10a"_s, u"M|5b"_s, u"M|6a"_s, u"D|7c"_s};
            // The order is descending by character code: m is above M, and after M come ä, a and A
            // in falling order.
            QTest::addRow("%scharacter codes: lower case and umlauts after upper case", seite)
                << plan << QStringList{u"Ma|5a"_s, u"Mä|5a"_s, u"MA|5a"_s, u"mA|5a"_s}
                << QStringList{u"mA|5a"_s, u"Mä|5a"_s, u"Ma|5a"_s, u"MA|5a"_s};
        }
    }
    void sortingTheRows()
    {
        QFETCH(bool, plan);
        QFETCH(QStringList, zeilen);
        QFETCH(QStringList, sortiert);

        LehrerSatz l = mitZeilen(zeilen, plan);
        // Kept to compare the side that is not sorted, row by row, with its state before the call.
        const LehrerSatz vorher = l;
        if (plan)
            LehrauftraegeSortierenPlan(l);
        else
            LehrauftraegeSortieren(l);

        QCOMPARE(sortierteZeilen(l, plan), sortiert);
        for (int r = 1; r <= 20; ++r) {
            const LehrauftragSatz& a = l.Lehrauftrag[r];
            const LehrauftragSatz& b = vorher.Lehrauftrag[r];
            // The other side stays in its row.
            if (plan)
                QVERIFY(a.Fach == b.Fach && a.Std == b.Std && a.Klasse == b.Klasse);
            else
                QVERIFY(a.FachPlan == b.FachPlan && a.StdPlan == b.StdPlan && a.KlassePlan == b.KlassePlan);
        }
        // Hours travel with their row.
        for (const LehrauftragSatz& a : l.Lehrauftrag) {
            const QString fach = (plan ? a.FachPlan : a.Fach).trimmed();
            const QString klasse = (plan ? a.KlassePlan : a.Klasse)[1].trimmed();
            if (fach.isEmpty())
                continue;
            // The place in the input gives the hours the row was built with: "D|7c" as the second
            // entry must still carry " 2.0". This works only while the entries of a case differ
            // from one another.
            const int r = int(zeilen.indexOf(fach + u'|' + klasse)) + 1;
            QCOMPARE((plan ? a.StdPlan : a.Std), QString::number(r).rightJustified(2) + u".0"_s);
        }
    }

    void closingGapsInThePlannedCoupling_data()
    {
        QTest::addColumn<QStringList>("klassen");
        QTest::addColumn<QStringList>("erwartet");
        // A single pass from the second place on moves a class into the empty place before it. 5c
        // goes to place 2 and 5e to place 4, so a gap remains at place 3.
        QTest::newRow("three gaps: each class behind one moves up once")
            << QStringList{u"5a"_s, u""_s, u"5c"_s, u""_s, u"5e"_s, u""_s}
            << QStringList{u"5a"_s, u"5c"_s, u""_s, u"5e"_s, u""_s, u""_s};
        // Place 2 takes over the blank of place 3 and stays empty; then 5d and 5e each move up by
        // one.
        QTest::newRow("two gaps in a row: the class behind moves up one place")
            << QStringList{u"5a"_s, u""_s, u""_s, u"5d"_s, u"5e"_s, u""_s}
            << QStringList{u"5a"_s, u""_s, u"5d"_s, u"5e"_s, u""_s, u""_s};
        QTest::newRow("no gap") << QStringList{u"5a"_s, u"5b"_s, u"5c"_s, u""_s, u""_s, u""_s}
                                << QStringList{u"5a"_s, u"5b"_s, u"5c"_s, u""_s, u""_s, u""_s};
        // The pass does not fill place 1, so 5b stays where it is even though the place before it
        // is empty.
        QTest::newRow("the first class stays empty") << QStringList{u""_s, u"5b"_s, u""_s, u"5d"_s, u""_s, u"5f"_s}
                                                     << QStringList{u""_s, u"5b"_s, u"5d"_s, u""_s, u"5f"_s, u""_s};
    }
    void closingGapsInThePlannedCoupling()
    {
        QFETCH(QStringList, klassen);
        QFETCH(QStringList, erwartet);
        LehrerSatz l = mue();
        for (int k = 1; k <= 6; ++k)
            l.Lehrauftrag[7].KlassePlan[k] = klassen[k - 1].leftJustified(4);
        // Only the row named in the call may change; its neighbour serves as the check.
        const LehrauftragSatz andereZeile = l.Lehrauftrag[6];
        KopplungNachruecken(l, 7);
        QStringList ergebnis;
        for (const QString& k : l.Lehrauftrag[7].KlassePlan)
            ergebnis << k.trimmed();
        QCOMPARE(ergebnis, erwartet);
        QCOMPARE(l.Lehrauftrag[6], andereZeile);
    }
};

// Runs the tests without a graphical interface. The moc include below is needed because the
// Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestLehrauftraege)
#include "tst_Lehrauftraege.moc"
