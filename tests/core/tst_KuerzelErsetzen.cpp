/*
 * Checks the renaming of an abbreviation in every record that may hold it. KuerzelErsetzen takes a
 * mode, 1 for a subject, 2 for a teacher, 3 for a room and 4 for a class, and works on records in
 * memory, reporting the numbers of those it changed, or on two open files. In these tests mode 2
 * changes class records only, mode 4 teacher records only and mode 1 both, limited to one school
 * type. Fortschrittsprotokoll records what the progress window is told, so ranges, steps and
 * closing can be compared too.
 */
#include "core/KuerzelErsetzen.h"
#include "core/Laufzeitfehler.h"
#include "core/Puffer.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "platform/Fortschrittsfenster.h"
#include "tests/support/Fortschrittsprotokoll.h"
#include "tests/support/Stundenplanbau.h"
#include "tests/support/Testhilfen.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using Testhilfen::Stundenplan;

namespace {

// Joins the records in order with nothing between them. Record n therefore starts at (n - 1) times
// the record length, which the byte offsets in the file test rely on.
QByteArray alleBytes(const std::vector<KlasseSatz>& klassen)
{
    QByteArray b;
    for (const KlasseSatz& k : klassen)
        b += Satzcodec::inBytes(k);
    return b;
}

// The same for teacher records; the element type of the vector picks the overload.
QByteArray alleBytes(const std::vector<LehrerSatz>& lehrer)
{
    QByteArray b;
    for (const LehrerSatz& l : lehrer)
        b += Satzcodec::inBytes(l);
    return b;
}

} // namespace

// Each test creates its own Fortschrittsprotokoll before it renames anything, so the ranges and
// steps it compares come from its own call.
class TestKuerzelErsetzen : public QObject
{
    Q_OBJECT

    // The progress window the calling windows hand in.
    Fortschrittsfenster fenster_;

private slots:
    void teacherRenameReachesEveryClassRecordCaseSensitively()
    {
        Fortschrittsprotokoll dialoge;
        // MÜ and Mü are two different teachers here. AgK2 is a working-group record and lands at
        // record 48, not behind 5b.
        Stundenplan plan{{"5a", 1, "M", "MÜ"}, {"5b", 2, "D", "Mü"}, {"AgK2", 55, "AG1", "MÜ", "", 6}};
        plan.satz(1).KlLehrer = u"MÜ  "_s;
        // A blank on either side must not hide the match. The two fields of record 3 below are
        // near misses, one in case and one longer by a letter.
        plan.satz(2).Vertreter = u" MÜ "_s;
        plan.satz(3).KlLehrer = u"Mü  "_s;
        plan.satz(3).Vertreter = u"MÜX "_s;
        auto lehrer = Testhilfen::lehrerdatei({Testhilfen::lehrer("Sch")});
        lehrer[0].Lehrauftrag[1].KlassePlan[1] = u"MÜ  "_s; // mode 2 leaves the teacher file alone
        const auto lehrerVorher = lehrer;

        QString alt = u"MÜ"_s;
        const Umbenennung u = KuerzelErsetzen(alt, u"MUE"_s, 2, 0, plan.klassen, lehrer, &fenster_);

        // Record numbers count from 1. Record 3 holds only the near misses and so is missing from
        // the list.
        QCOMPARE(u.klassen, (std::vector<int>{1, 2, 48}));
        QVERIFY(u.lehrer.empty());
        QCOMPARE(plan.satz(1).KlLehrer, u"MUE "_s);
        QCOMPARE(plan.satz(1).Stunde[1].Lehrer[1], u"MUE "_s);
        QCOMPARE(plan.satz(2).Vertreter, u"MUE "_s);
        QCOMPARE(plan.satz(2).Stunde[2].Lehrer[1], u"Mü  "_s);
        QCOMPARE(plan.satz(3).KlLehrer, u"Mü  "_s);
        QCOMPARE(plan.satz(3).Vertreter, u"MÜX "_s);
        QCOMPARE(plan.satz(48).Stunde[55].Lehrer[6], u"MUE "_s);
        QVERIFY(lehrer == lehrerVorher);
        // Mode 2 makes one pass with one step for each of the 48 class records, changed or not,
        // and closes the window once.
        QCOMPARE(dialoge.bereiche, (QList<QPair<int, int>>{{1, 48}}));
        QCOMPARE(dialoge.werte.size(), 48);
        QCOMPARE(dialoge.enden, 1);
    }

    void roomRenamedToBlanksIsClearedEverywhere()
    {
        Fortschrittsprotokoll dialoge;
        Stundenplan plan{{"5a", 7, "M", "Mü", "", 3, "R12"}, {"AGKl", 9, "AG1", "Mü", "", 1, "R12 "}};
        plan.satz(1).KlRaum = u"R12 "_s;
        plan.satz(1).Stunde[7].Lehrer[4] = u"R12 "_s; // a teacher field is no room field
        std::vector<LehrerSatz> lehrer;

        QString alt = u"R12"_s;
        // A blank new abbreviation is allowed and clears the fields, whereas a blank old one stops
        // the renaming. No window is handed in here.
        KuerzelErsetzen(alt, u"    "_s, 3, 0, plan.klassen, lehrer);

        QCOMPARE(plan.satz(1).KlRaum, u"    "_s);
        QCOMPARE(plan.satz(1).Stunde[7].Raum[3], u"    "_s);
        // AGKl is record 47: working-group records are searched for rooms like the ordinary
        // classes.
        QCOMPARE(plan.satz(47).Stunde[9].Raum[1], u"    "_s);
        QCOMPARE(plan.satz(1).Stunde[7].Lehrer[4], u"R12 "_s);
        QCOMPARE(plan.satz(1).Stunde[7].Fach[3], u"M   "_s);
    }

    void classRenameReachesTeacherRowsButNotTheDeputyClass()
    {
        Fortschrittsprotokoll dialoge;
        Stundenplan plan{{"5a", 1, "M", "Mü"}};
        LehrerSatz mue = Testhilfen::lehrer("Mü");
        mue.Klassenlehrer = u"5a  "_s;
        // Holds the old name but has to keep it: the deputy class is not among the fields that
        // mode 4 renames.
        mue.VertreterKlasse = u"5a  "_s;
        mue.Lehrauftrag[3].Klasse[1] = u"5a  "_s;
        // Stored without padding, and in a late row and column, to show that neither the length
        // nor the position matters.
        mue.Lehrauftrag[20].Klasse[6] = u"5a"_s;
        mue.Lehrauftrag[7].KlassePlan[4] = u" 5a "_s;
        // Begins with the old name but is another class; only a whole field counts as a match.
        mue.Lehrauftrag[8].KlassePlan[2] = u"5a1 "_s;
        auto lehrer = Testhilfen::lehrerdatei({Testhilfen::lehrer("Sch"), mue});
        const auto klassenVorher = plan.klassen;

        QString alt = u"5a"_s;
        // Old and new name differ only in case, so the comparison must not ignore it and the
        // change must still be reported.
        const Umbenennung u = KuerzelErsetzen(alt, u"5A"_s, 4, 0, plan.klassen, lehrer, &fenster_);

        QCOMPARE(u.lehrer, std::vector<int>{2});
        const LehrerSatz& l = lehrer[1];
        QCOMPARE(l.Klassenlehrer, u"5A  "_s);
        QCOMPARE(l.VertreterKlasse, u"5a  "_s);
        QCOMPARE(l.Lehrauftrag[3].Klasse[1], u"5A  "_s);
        QCOMPARE(l.Lehrauftrag[20].Klasse[6], u"5A  "_s);
        QCOMPARE(l.Lehrauftrag[7].KlassePlan[4], u"5A  "_s);
        QCOMPARE(l.Lehrauftrag[8].KlassePlan[2], u"5a1 "_s);
        QVERIFY(plan.klassen == klassenVorher);
        // Mode 4 makes a single pass over the 75 teacher records, although only two of them were
        // filled in here.
        QCOMPARE(dialoge.bereiche, (QList<QPair<int, int>>{{1, 75}}));
        QCOMPARE(dialoge.enden, 1);
    }

    // Subject M of school type 1 renamed to Ma; where it stands decides whether it is that subject.
    void subjectRenameStaysInItsSchoolType_data()
    {
        QTest::addColumn<QString>("stelle");
        QTest::addColumn<int>("schulartKlasse");
        QTest::addColumn<int>("schulartLehrer");
        QTest::addColumn<bool>("ersetzt");
        // The two school types differ in each row, so the result shows which of them was used.
        // Lessons and rows with a class follow the class, working-group lessons and rows follow
        // the teacher.
        QTest::newRow("lesson of a class of that school type") << u"klasse"_s << 1 << 2 << true;
        QTest::newRow("lesson of a class of another school type") << u"klasse"_s << 2 << 1 << false;
        QTest::newRow("working-group lesson of a teacher of that type") << u"ag"_s << 2 << 1 << true;
        QTest::newRow("working-group lesson of a teacher of another type") << u"ag"_s << 1 << 2 << false;
        QTest::newRow("assignment row in a class of that type") << u"zeile"_s << 1 << 2 << true;
        QTest::newRow("assignment row in a class of another type") << u"zeile"_s << 2 << 1 << false;
        QTest::newRow("planned row in a class of that type") << u"plan"_s << 1 << 2 << true;
        QTest::newRow("planned row in a class of another type") << u"plan"_s << 2 << 1 << false;
        QTest::newRow("working-group row of a teacher of that type") << u"agzeile"_s << 2 << 1 << true;
        QTest::newRow("working-group row of a teacher of another type") << u"agzeile"_s << 1 << 2 << false;
    }
    void subjectRenameStaysInItsSchoolType()
    {
        QFETCH(QString, stelle);
        QFETCH(int, schulartKlasse);
        QFETCH(int, schulartLehrer);
        QFETCH(bool, ersetzt);

        Fortschrittsprotokoll dialoge;
        Stundenplan plan;
        plan.klasse("5a", schulartKlasse);
        // Mü is the second teacher and carries the varied type, while Sch keeps type 1. A lookup
        // that took the wrong teacher would rename where the row expects no change.
        auto lehrer = Testhilfen::lehrerdatei({Testhilfen::lehrer("Sch", 1), Testhilfen::lehrer("Mü", schulartLehrer)});
        LehrauftragSatz& zeile = lehrer[1].Lehrauftrag[4];
        QString* feld = nullptr;
        if (stelle == "klasse") {
            plan.stunde({"5a", 12, "M", "Mü", "", 2});
            // Taken only after the lesson is in place, because adding records could move them and
            // leave the pointer dangling.
            feld = &plan.satz(1).Stunde[12].Fach[2];
        } else if (stelle == "ag") {
            plan.stunde({"AgK2", 12, "M", "Mü", "", 5});
            feld = &plan.satz(48).Stunde[12].Fach[5];
        } else if (stelle == "zeile") {
            zeile.Fach = u"M   "_s;
            // This class decides the school type for Fach. The planned subject in the next branch
            // is judged by KlassePlan instead.
            zeile.Klasse[1] = u"5a  "_s;
            feld = &zeile.Fach;
        } else if (stelle == "plan") {
            zeile.FachPlan = u"M   "_s;
            zeile.KlassePlan[1] = u"5a  "_s;
            feld = &zeile.FachPlan;
        } else {
            // The row names no class in either part, which makes it a working-group row, so the
            // school type comes from its teacher. Both subject fields are filled because both must
            // be renamed.
            zeile.Fach = zeile.FachPlan = u"M   "_s;
            feld = &zeile.Fach;
        }

        QString alt = u"M"_s;
        // Mode 1 with school type 1: only the subject M of that type becomes Ma.
        KuerzelErsetzen(alt, u"Ma"_s, 1, 1, plan.klassen, lehrer, &fenster_);

        QCOMPARE(*feld, ersetzt ? u"Ma  "_s : u"M   "_s);
        if (stelle == "agzeile")
            QCOMPARE(zeile.FachPlan, *feld);
        // A subject rename passes over the classes first and then over the teachers, 48 + 75 = 123
        // steps in all, yet closes the window only once.
        QCOMPARE(dialoge.bereiche, (QList<QPair<int, int>>{{1, 48}, {1, 75}}));
        QCOMPARE(dialoge.werte.size(), 48 + 75);
        QCOMPARE(dialoge.enden, 1);
    }

    void oldAbbreviationIsTrimmedAndMatchesPaddedFields()
    {
        Fortschrittsprotokoll dialoge;
        Stundenplan plan{{"5a", 1, "M", "Mü"}};
        plan.satz(1).Stunde[1].Fach[1] = u" M  "_s;
        std::vector<LehrerSatz> lehrer;
        // Has to be a variable: KuerzelErsetzen trims the old abbreviation in place, and the
        // caller sees "M" afterwards.
        QString alt = u"  M "_s;
        KuerzelErsetzen(alt, u"Mathe"_s, 1, 1, plan.klassen, lehrer);
        QCOMPARE(alt, u"M"_s);
        // Fields hold four characters, so "Mathe" is cut to "Math".
        QCOMPARE(plan.satz(1).Stunde[1].Fach[1], u"Math"_s);
        QVERIFY(dialoge.fortschrittTitel.isEmpty()); // the rule shows no progress window itself
    }

    void blankOldAbbreviationChangesNothingAndShowsNothing()
    {
        Fortschrittsprotokoll dialoge;
        Stundenplan plan{{"5a", 1, "    ", "Mü"}};
        auto lehrer = Testhilfen::lehrerdatei();
        const auto klassenVorher = plan.klassen;
        QString alt = u"    "_s;
        // Compared after trimming, a blank old abbreviation would match every unused field and
        // fill it with X. The call returns before the progress window is started, so neither a
        // range nor an end is logged.
        const Umbenennung u = KuerzelErsetzen(alt, u"X"_s, 2, 1, plan.klassen, lehrer, &fenster_);
        QVERIFY(u.klassen.empty() && u.lehrer.empty());
        QVERIFY(plan.klassen == klassenVorher);
        QVERIFY(dialoge.bereiche.isEmpty());
        QCOMPARE(dialoge.enden, 0);
    }

    void unknownModeShowsAndClosesTheProgressWindowOnly()
    {
        Fortschrittsprotokoll dialoge;
        Stundenplan plan{{"5a", 1, "M", "Mü"}};
        auto lehrer = Testhilfen::lehrerdatei({Testhilfen::lehrer("Mü")});
        const auto klassenVorher = plan.klassen;
        const auto lehrerVorher = lehrer;
        QString alt = u"Mü"_s;
        KuerzelErsetzen(alt, u"X"_s, 5, 1, plan.klassen, lehrer, &fenster_);
        QVERIFY(plan.klassen == klassenVorher);
        QVERIFY(lehrer == lehrerVorher);
        // Unlike a blank old abbreviation, an unknown mode does start the window. It must then be
        // closed as well, or it would stay open.
        QCOMPARE(dialoge.bereiche.size(), 1);
        QCOMPARE(dialoge.fortschrittTitel, QStringList{u"Bitte etwas Geduld..."_s});
        QCOMPARE(dialoge.enden, 1);
    }

    void renamingOnTheFilesWritesOnlyChangedRecordsAndLeavesTheSharedBuffers()
    {
        Fortschrittsprotokoll dialoge;
        QTemporaryDir dir;
        Stundenplan plan{{"5a", 1, "M", "Mü"}, {"5b", 2, "M", "Sch"}};
        // 7H becomes class record 3 with school type 2. Its M is a different subject from the M of
        // 5a and 5b and has to survive the renaming.
        plan.klasse("7H", 2).stunde({"7H", 3, "M", "Mü"});
        LehrerSatz mue = Testhilfen::lehrer("Mü");
        mue.Lehrauftrag[1].Fach = mue.Lehrauftrag[1].FachPlan = u"M   "_s;
        mue.Lehrauftrag[1].Klasse[1] = mue.Lehrauftrag[1].KlassePlan[1] = u"5a  "_s;
        auto lehrer = Testhilfen::lehrerdatei({mue, Testhilfen::lehrer("Sch")});
        const QString pfadDAT = dir.filePath("DAT2026_27.PVQ");
        const QString pfadLEH = dir.filePath("LEH2026_27.PVQ");
        const QByteArray datVorher = alleBytes(plan.klassen);
        const QByteArray lehVorher = alleBytes(lehrer);
        Testhilfen::dateiSchreiben(pfadDAT, datVorher);
        Testhilfen::dateiSchreiben(pfadLEH, lehVorher);
        // The buffers get records that the renaming changes in the files. If it used them as
        // working space, the comparison at the end would show it.
        AktKlasse = plan.satz(2);
        AktLehrer = mue;

        const int16_t dat = DateiOeffnenFrei(pfadDAT, KlasseSatz::Laenge);
        const int16_t leh = DateiOeffnenFrei(pfadLEH, LehrerSatz::Laenge);
        QString alt = u"M"_s;
        KuerzelErsetzen(alt, u"Ma"_s, 1, 1, dat, leh);
        // Both files are closed before their contents are compared, so that whatever was written
        // through these numbers has reached them.
        DateiSchliessen(dat);
        DateiSchliessen(leh);

        // Fach of entry 1 of slot 1 of class record 1 starts at byte 32; 7H (type 2) keeps M.
        QByteArray datErwartet = datVorher;
        datErwartet.replace(32, 4, "Ma  ");
        // The lesson of 5b: the record length skips class record 1, and 96 more bytes skip slot 1
        // to reach entry 1 of slot 2.
        datErwartet.replace(KlasseSatz::Laenge + 32 + 96, 4, "Ma  ");
        // Comparing the whole file also catches a write outside the two expected fields, such as
        // in 7H.
        QCOMPARE(Testhilfen::dateiInhalt(pfadDAT), datErwartet);
        // Row 1 of teacher record 1 starts at byte 687: Fach at +0, FachPlan at +4.
        QByteArray lehErwartet = lehVorher;
        // Eight bytes cover Fach and FachPlan, which lie next to each other, four bytes each.
        lehErwartet.replace(687, 8, "Ma  Ma  ");
        QCOMPARE(Testhilfen::dateiInhalt(pfadLEH), lehErwartet);
        QCOMPARE(AktKlasse, plan.satz(2));
        QCOMPARE(AktLehrer, mue);
    }

    void aFailureWhileReadingLeavesTheFilesAsTheyWere()
    {
        Fortschrittsprotokoll dialoge;
        QTemporaryDir dir;
        // The M in 5a would be renamed, so the class file alone gives something to write. That it
        // stays unchanged shows that no record is written before both files have been read.
        Stundenplan plan{{"5a", 1, "M", "Mü"}};
        const QString pfadDAT = dir.filePath("DAT2026_27.PVQ");
        const QByteArray datVorher = alleBytes(plan.klassen);
        Testhilfen::dateiSchreiben(pfadDAT, datVorher);

        const int16_t dat = DateiOeffnenFrei(pfadDAT, KlasseSatz::Laenge);
        QString alt = u"M"_s;
        // The subject rename needs the teacher file too; without it nothing is written.
        QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, KuerzelErsetzen(alt, u"Ma"_s, 1, 1, dat, 0, &fenster_));
        DateiSchliessen(dat);

        QCOMPARE(Testhilfen::dateiInhalt(pfadDAT), datVorher);
        // The error may come before or after the window is started. Either is accepted, as long as
        // a started window is closed exactly once despite the exception.
        QCOMPARE(dialoge.enden, dialoge.bereiche.isEmpty() ? 0 : 1);
    }
};

QTEST_GUILESS_MAIN(TestKuerzelErsetzen)
#include "tst_KuerzelErsetzen.moc"
