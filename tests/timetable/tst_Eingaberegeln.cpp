// The rules of the editor's input aid: the period a typed subject is completed from, and the
// teacher it proposes.

#include "tests/support/Satzbau.h"
#include "tests/support/Stundenplanbau.h"
#include "timetable/Eingaberegeln.h"

#include <QtTest>

// Lets QFETCH and addColumn carry a teacher record; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(LehrerSatz)

using Testhilfen::Stundenplan;
using namespace Qt::StringLiterals;

namespace {

// A teacher who plans `fach` for the classes, in his first free assignment row.
LehrerSatz plant(LehrerSatz l, const QString& fach, const QStringList& klassen)
{
    // A row is free when its planned subject is blank. The search stops at row 20 at the latest,
    // which is then taken without a look at its content.
    int j = 1;
    while (j < 20 && !l.Lehrauftrag[j].FachPlan.trimmed().isEmpty())
        ++j;
    l.Lehrauftrag[j].FachPlan = fach.leftJustified(4);
    // Class fields count from 1. An empty name in the list leaves a blank field at its place,
    // which the gap case below relies on.
    for (int k = 0; k < klassen.size(); ++k)
        l.Lehrauftrag[j].KlassePlan[k + 1] = klassen[k].leftJustified(4);
    return l;
}

} // namespace

// The rules are called directly on records built here; no editor window takes part.
class TestEingaberegeln : public QObject
{
    Q_OBJECT

private slots:
    void periodToCopy_data()
    {
        QTest::addColumn<Stundenplan>("plan");
        QTest::addColumn<QString>("fach");
        QTest::addColumn<QString>("ug");
        QTest::addColumn<int>("stunde");
        // Slot 5 comes first but has the mark u, so it is passed over. Slots 9 and 20 both fit,
        // and the lower one wins although 20 was entered first.
        QTest::newRow("first period with the subject and no mark")
            << Stundenplan{{"7a", 20, "M", "Mü", "", 1}, {"7a", 5, "M", "Ba", "u", 1}, {"7a", 9, "M", "Sch", "", 1}}
            << "M"
            << "" << 9;
        QTest::newRow("the same mark") << Stundenplan{{"7a", 5, "M", "Ba", "u", 1}} << "M"
                                       << "u" << 5;
        // A result of 0 means that no period fits.
        QTest::newRow("odd weeks are no match for every week") << Stundenplan{{"7a", 5, "M", "Ba", "u", 1}} << "M"
                                                               << "" << 0;
        QTest::newRow("first half-year is no match for the second") << Stundenplan{{"7a", 5, "M", "Ba", "1", 1}} << "M"
                                                                    << "2" << 0;
        QTest::newRow("only group 1 counts") << Stundenplan{{"7a", 5, "M", "Ba", "", 2}} << "M"
                                             << "" << 0;
        // Most periods of the class are blank, so a plain comparison would take the first of them
        // as a match.
        QTest::newRow("a blank subject matches no blank period") << Stundenplan{{"7a", 5, "M", "Ba", "", 1}} << ""
                                                                 << "" << 0;
    }
    void periodToCopy()
    {
        QFETCH(Stundenplan, plan);
        QFETCH(QString, fach);
        QFETCH(QString, ug);
        // The class named first in each plan is 7a, so it is record 1. The subject is padded to
        // four characters, the width the record holds.
        QTEST(Eingaberegeln::GleicheStunde(plan.satz(1), fach.leftJustified(4), ug), "stunde");
    }

    void teacherPlansSubjectForTheClass_data()
    {
        QTest::addColumn<LehrerSatz>("lehrer");
        QTest::addColumn<bool>("plant");
        const LehrerSatz a = Testhilfen::lehrer(u"A"_s);
        QTest::newRow("subject and class in one row") << plant(a, u"M"_s, {u"8b"_s, u"7a"_s}) << true;
        // Row 1 holds M for 8b and row 2 holds D for 7a: both texts occur, but not in the same
        // row.
        QTest::newRow("subject for another class, other subject for the class")
            << plant(plant(a, u"M"_s, {u"8b"_s}), u"D"_s, {u"7a"_s}) << false;
        LehrerSatz luecke = plant(a, u"D"_s, {u"8b"_s});
        luecke = plant(luecke, u"E"_s, {u"8b"_s});
        // Row 2 is blanked after filling and row 3 is written by hand, because plant() would put
        // the next subject into the gap.
        luecke.Lehrauftrag[2].FachPlan = u"    "_s;
        luecke.Lehrauftrag[3].FachPlan = u"M   "_s;
        luecke.Lehrauftrag[3].KlassePlan[1] = u"7a  "_s;
        QTest::newRow("rows after a blank planned subject are not read") << luecke << false;
        // The class fields become 8b, blank, 7a, so the wanted class stands behind the gap.
        LehrerSatz klassenluecke = plant(a, u"M"_s, {u"8b"_s, u""_s, u"7a"_s});
        QTest::newRow("classes after a blank planned class are not read") << klassenluecke << false;
    }
    void teacherPlansSubjectForTheClass()
    {
        QFETCH(LehrerSatz, lehrer);
        QTEST(Eingaberegeln::PlantFach(lehrer, u"M   "_s, u"7a  "_s), "plant");
    }

    void proposalsGoRoundEveryTeacherWhoPlansTheSubject()
    {
        // X plans another subject; A, B and C plan M for 7a, with a blank record before B.
        std::vector<LehrerSatz> lehrer = Testhilfen::lehrerdatei(
            {plant(Testhilfen::lehrer(u"X"_s), u"D"_s, {u"7a"_s}), plant(Testhilfen::lehrer(u"A"_s), u"M"_s, {u"7a"_s}),
             Testhilfen::lehrer(u""_s), plant(Testhilfen::lehrer(u"B"_s), u"M"_s, {u"7a"_s}),
             plant(Testhilfen::lehrer(u"C"_s), u"M"_s, {u"5c"_s, u"7a"_s})});
        QStringList folge;
        int letzter = 0;
        for (int i = 0; i < 4; ++i) {
            // Each answer is the starting point of the next call. The records are X 1, A 2, blank
            // 3, B 4 and C 5, so the numbers run 2, 4, 5 and then round to 2 again, passing X
            // because he plans D.
            letzter = Eingaberegeln::Vorschlag(lehrer, u"M   "_s, u"7a  "_s, letzter);
            folge << (letzter > 0 ? lehrer[size_t(letzter - 1)].Kurz.trimmed() : u"-"_s);
        }
        QCOMPARE(folge.join(u' '), u"A B C A"_s);
        // A single teacher is not proposed twice in a row; nobody plans M for 9z.
        QCOMPARE(Eingaberegeln::Vorschlag(lehrer, u"D   "_s, u"7a  "_s, 0), 1);
        // X at record 1 is the only one who plans D, so with him as the last proposal the round
        // finds nobody else and gives 0.
        QCOMPARE(Eingaberegeln::Vorschlag(lehrer, u"D   "_s, u"7a  "_s, 1), 0);
        QCOMPARE(Eingaberegeln::Vorschlag(lehrer, u"M   "_s, u"9z  "_s, 0), 0);
        // A blank subject gets no proposal, although the records have plenty of blank planned rows
        // it could equal.
        QCOMPARE(Eingaberegeln::Vorschlag(lehrer, u"    "_s, u"7a  "_s, 0), 0);
    }
};

QTEST_APPLESS_MAIN(TestEingaberegeln)
#include "tst_Eingaberegeln.moc"
