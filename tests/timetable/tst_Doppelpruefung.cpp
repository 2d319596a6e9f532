// The double-booking check on records, and what its dialog writes back.

#include "core/Textroutinen.h"
#include "tests/support/Stundenplanbau.h"
#include "timetable/Doppelpruefung.h"

#include <QtTest>

using Testhilfen::Stundenplan;
using namespace Qt::StringLiterals;

namespace {

// Every class gets the level of its name ("7b" level 7), as the class grid stores it.
Stundenplan mitStufen(Stundenplan plan)
{
    // The coupling cases turn on this level: "7a" and "7b" must both hold "7 " while "8a" holds "8
    // ". The plan comes in by value, so the caller's copy keeps its own levels.
    for (KlasseSatz& k : plan.klassen)
        k.KlStufe = ZahlAusText(Trimmen(k.Kurz)).leftJustified(2);
    return plan;
}

// "7b:3 7c:1": the listed pairs by class name and group.
QString paare(const DoppelListe& liste, const Stundenplan& plan)
{
    // Row 1 of the list holds the record number and row 2 the group. A place with record number 0
    // is passed over instead of ending the loop, so a gap does not hide later pairs. With 7b as
    // record 2, the values 2 and 3 give "7b:3".
    QStringList p;
    for (int platz = 1; platz <= 10; ++platz)
        if (liste(1, platz) > 0)
            p << Trimmen(plan.klassen[size_t(liste(1, platz) - 1)].Kurz) + u':' + QString::number(liste(2, platz));
    return p.join(u' ');
}

} // namespace

// Qt Test runs each slot ending in _data before the slot of the same name and then calls that one
// once per row, so the column names and types must match the QFETCH lines.
class TestDoppelpruefung : public QObject
{
    Q_OBJECT

private slots:
    // The entry under test is 7a's group `gruppe` in slot 13; 7a is record 1.
    void clashes_data()
    {
        QTest::addColumn<Stundenplan>("plan");
        QTest::addColumn<int>("gruppe");
        // The next two columns switch the teacher test and the room test on separately. The
        // expected pairs are written in the form paare() returns, and an empty text means no
        // clash.
        QTest::addColumn<bool>("lehr");
        QTest::addColumn<bool>("raum");
        QTest::addColumn<QString>("lehrerPaare");
        QTest::addColumn<QString>("raumPaare");

        // The default group 1 fits the column `gruppe`; a row that passes another g must put the
        // same number in that column, or the search starts from a different entry.
        const auto neu = [](const QString& fach, const QString& lehrer, const QString& raum, const QString& ug = {},
                            int g = 1) { return Testhilfen::Stunde{"7a", 13, fach, lehrer, ug, g, raum}; };
        // Both teachers are blank here, so comparing them as plain texts would wrongly list 7b:1.
        QTest::newRow("entry without teacher is not tested")
            << Stundenplan{neu("M", "", "R1"), {"7b", 13, "D", "", "", 1, "R2"}} << 1 << true << false << ""
            << "";
        // The rooms differ, so only the shared teacher could clash, and the marks u and g keep the
        // two lessons apart.
        QTest::newRow("u against g: no clash")
            << Stundenplan{neu("M", "Mü", "R1", "u"), {"7b", 13, "D", "Mü", "g", 1, "R2"}} << 1 << true << true << ""
            << "";
        QTest::newRow("1 against 2: no clash")
            << Stundenplan{neu("M", "Mü", "R1", "2"), {"7b", 13, "D", "Mü", "1", 1, "R2"}} << 1 << true << true << ""
            << "";
        QTest::newRow("blank mark clashes with u")
            << Stundenplan{neu("M", "Mü", "R1", "u"), {"7b", 13, "D", "Mü", "", 1, "R2"}} << 1 << true << true << "7b:1"
            << "";
        // The two marks divide the year in different ways, by weeks and by half-years, so u and 1
        // still meet in some weeks.
        QTest::newRow("u clashes with 1") << Stundenplan{neu("M", "Mü", "R1", "u"), {"7b", 13, "D", "Mü", "1", 1, "R2"}}
                                          << 1 << true << true << "7b:1"
                                          << "";
        // Teacher and room both agree; the slot alone, 14 instead of 13, keeps this from being a
        // clash.
        QTest::newRow("another slot is free")
            << Stundenplan{neu("M", "Mü", "R1"), {"7b", 14, "D", "Mü", "", 1, "R1"}} << 1 << true << true << ""
            << "";
        // One teacher with two classes in one room counts as a single lesson when level, subject,
        // room and mark all agree. The next rows each break one of these conditions and expect the
        // clash back.
        QTest::newRow("coupled lesson: same level, subject, room and mark")
            << Stundenplan{neu("M", "Mü", "R1", "u"), {"7b", 13, "M", "Mü", "u", 1, "R1"}} << 1 << true << false << ""
            << "";
        QTest::newRow("coupled but in another room")
            << Stundenplan{neu("M", "Mü", "R1"), {"7b", 13, "M", "Mü", "", 1, "R2"}} << 1 << true << false << "7b:1"
            << "";
        // Only the level differs, 7 against 8, so this row depends on mitStufen() having filled
        // the levels.
        QTest::newRow("coupled but another level")
            << Stundenplan{neu("M", "Mü", "R1"), {"8a", 13, "M", "Mü", "", 1, "R1"}} << 1 << true << false << "8a:1"
            << "";
        // The room test has the same exception: R1 is used twice, but by one teacher for one
        // coupled lesson.
        QTest::newRow("room of a coupled lesson: same teacher")
            << Stundenplan{neu("M", "Mü", "R1"), {"7b", 13, "M", "Mü", "", 1, "R1"}} << 1 << false << true << ""
            << "";
        QTest::newRow("room taken by another teacher")
            << Stundenplan{neu("M", "Mü", "R1"), {"7b", 13, "M", "Sch", "", 1, "R1"}} << 1 << false << true << ""
            << "7b:1";
        // The two tests fill separate lists: 7b shares only the teacher and 7c only the room, so
        // neither class may turn up in the other list.
        QTest::newRow("teacher and room at once")
            << Stundenplan{neu("M", "Mü", "R1"), {"7b", 13, "D", "Mü", "", 2, "R3"}, {"7c", 13, "E", "Ba", "", 1, "R1"}}
            << 1 << true << true << "7b:2"
            << "7c:1";
        // 7b: "Mü" marked "g" in group 1 and unmarked in group 3; a new "Mü" marked "u".
        QTest::newRow("a later colliding group of a class is caught")
            << Stundenplan{neu("M", "Mü", "R1", "u"),
                           {"7b", 13, "D", "Mü", "g", 1, "R2"},
                           {"7b", 13, "E", "Ba", "", 2, "R4"},
                           {"7b", 13, "Sp", "Mü", "", 3, "R3"}}
            << 1 << true << true << "7b:3"
            << "";
        // The entry under test is group 2 here, so the search has to look at its own class as well
        // and leave out just that one group.
        QTest::newRow("an earlier group of the class itself")
            << Stundenplan{{"7a", 13, "D", "Mü", "", 1, "R2"}, neu("M", "Mü", "R1", "", 2)} << 2 << true << true
            << "7a:1"
            << "";
        // Group 2 of 7a is empty, so the search must go on past a blank group to reach group 3.
        QTest::newRow("a later group of the class itself")
            << Stundenplan{neu("M", "Mü", "R1", "", 1), {"7a", 13, "D", "Mü", "", 3, "R2"}} << 1 << true << true
            << "7a:3"
            << "";
        QTest::newRow("the entry under test never clashes with itself")
            << Stundenplan{neu("M", "Mü", "R1")} << 1 << true << true << ""
            << "";
        // "AGKl" is record 47, while anzahlKlassen() counts only records 1 to 46, so this record
        // lies outside the range searched even though teacher and room both match.
        QTest::newRow("working-group records are not looked at")
            << Stundenplan{neu("M", "Mü", "R1"), {"AGKl", 13, "AG1", "Mü", "", 1, "R1"}} << 1 << true << true << ""
            << "";

        // 7a is record 1 and 9a to 9j are added behind it as records 2 to 11. All ten clash, but
        // the expected text stops at 9i. Because paare() reads ten places, a tenth pair would show
        // up and fail the row.
        Stundenplan zehn{neu("M", "Mü", "R1")};
        QStringList erwartet;
        for (int i = 1; i <= 10; ++i) {
            const QString name = QStringLiteral("9%1").arg(QChar(u'a' + i - 1));
            zehn.stunde({name, 13, "D", "Mü", "", 1, "R2"});
            if (i <= 9)
                erwartet << name + u":1"_s;
        }
        QTest::newRow("ten clashing classes: nine pairs listed")
            << zehn << 1 << true << false << erwartet.join(u' ') << "";
    }

    void clashes()
    {
        QFETCH(Stundenplan, plan);
        QFETCH(int, gruppe);
        QFETCH(bool, lehr);
        QFETCH(bool, raum);
        // The levels must be in place before the search, which compares them for coupled lessons.
        plan = mitStufen(plan);
        const Planstelle stelle{13, int16_t(plan.nummer("7a")), int16_t(gruppe)};
        const auto fund = Doppelpruefung::DoppelSuchen(plan.klassen, plan.anzahlKlassen(), stelle, lehr, raum);
        QFETCH(QString, lehrerPaare);
        QFETCH(QString, raumPaare);
        QCOMPARE(paare(fund.lehrer.liste, plan), lehrerPaare);
        QCOMPARE(paare(fund.raum.liste, plan), raumPaare);
        // doppelt() has to agree with the lists: true as soon as one of them holds a pair, false
        // when both are empty.
        QCOMPARE(fund.doppelt(), !lehrerPaare.isEmpty() || !raumPaare.isEmpty());
    }

    void frameShowsLastEntryAndEveryClass()
    {
        // Three clashing classes; only the first has a mark. The frame names all of them, shows the
        // last one's entry, and keeps the mark it saw.
        Stundenplan plan = mitStufen(Stundenplan{{"7a", 22, "M", "Mü", "", 1, "R1"},
                                                 {"7b", 22, "D", "Mü", "u", 2, "R2"},
                                                 {"8a", 22, "E", "Mü", "", 1, "R3"},
                                                 {"8b", 22, "Sp", "Mü", "", 4, "R4"}});
        // The stelle is slot 22, record 1, group 1. With the room test switched off, its result
        // must stay at not found.
        const auto fund = Doppelpruefung::DoppelSuchen(plan.klassen, plan.anzahlKlassen(), {22, 1, 1}, true, false);
        QVERIFY(fund.lehrer.gefunden);
        QVERIFY(!fund.raum.gefunden);
        // Each name is put behind a space, so the text starts with one.
        QCOMPARE(fund.lehrer.klassen, u" 7b 8a 8b"_s);
        QCOMPARE(fund.lehrer.gruppe, 4);
        // The entry comes from 8b with its texts at the full record width of four, while the mark
        // checked below comes from 7b.
        QCOMPARE(fund.lehrer.eintrag.Fach, u"Sp  "_s);
        QCOMPARE(fund.lehrer.eintrag.Raum, u"R4  "_s);
        QCOMPARE(fund.lehrer.ug, u"u"_s);
        QCOMPARE(fund.lehrer.anzahl, 3);
    }

    void classesBeyondTheCountAreNotLookedAt()
    {
        Stundenplan plan = mitStufen(Stundenplan{{"7a", 5, "M", "Mü", "", 1, "R1"}, {"7b", 5, "D", "Mü", "", 1, "R2"}});
        // 7b is record 2: a count of 1 ends the search before it, and a count of 2 takes it in.
        QVERIFY(!Doppelpruefung::DoppelSuchen(plan.klassen, 1, {5, 1, 1}, true, true).doppelt());
        QVERIFY(Doppelpruefung::DoppelSuchen(plan.klassen, 2, {5, 1, 1}, true, true).doppelt());
    }

    // "Doppelbelegung ändern": each listed entry takes only the fields the user changed.
    void writeBackChangesOnlyWhatWasChanged_data()
    {
        QTest::addColumn<QStringList>("gezeigt"); // subject, teacher, room, mark as the frame showed them
        QTest::addColumn<QStringList>("jetzt");
        QTest::addColumn<int>("felder");
        using namespace Planregeln;
        // Padding is no change: "D   " equals "D", and an empty mark equals a single blank.
        QTest::newRow("nothing changed") << QStringList{"D   ", "Mü  ", "R2  ", ""} << QStringList{"D", "Mü", "R2", " "}
                                         << 0;
        QTest::newRow("teacher") << QStringList{"D   ", "Mü  ", "R2  ", ""} << QStringList{"D   ", "Sch ", "R2  ", ""}
                                 << int(FeldLehrer);
        // The fields are bits joined with |. Here the mark goes from "u" to blank, which does
        // count as a change.
        QTest::newRow("room and mark") << QStringList{"D   ", "Mü  ", "R2  ", "u"}
                                       << QStringList{"D   ", "Mü  ", "R3  ", " "} << int(FeldRaum | FeldUG);
        // Clearing a field is a change as well, so the blank subject has to be written back.
        QTest::newRow("subject cleared") << QStringList{"D   ", "Mü  ", "R2  ", ""}
                                         << QStringList{"    ", "Mü  ", "R2  ", ""} << int(FeldFach);
    }

    void writeBackChangesOnlyWhatWasChanged()
    {
        QFETCH(QStringList, gezeigt);
        QFETCH(QStringList, jetzt);
        QFETCH(int, felder);
        // The order of the four texts is subject, teacher, room, mark, as in the columns.
        const auto eintrag = [](const QStringList& t) { return Planregeln::Eintrag{t[0], t[1], t[2], t[3]}; };
        QCOMPARE(Doppelpruefung::GeaenderteFelder(eintrag(gezeigt), eintrag(jetzt)), felder);

        DoppelListe liste{};
        liste(1, 1) = 2;
        liste(2, 1) = 3;
        liste(1, 2) = 0; // an empty place in between is skipped
        liste(1, 3) = 5;
        liste(2, 3) = 1;
        const auto aenderungen = Doppelpruefung::Rueckschreiben(liste, eintrag(jetzt), felder);
        // With no changed field nothing is written back, even though two places of the list are
        // filled.
        QCOMPARE(int(aenderungen.size()), felder == 0 ? 0 : 2);
        // The result is empty when felder is 0, so its elements may only be read inside this
        // branch.
        if (felder) {
            QCOMPARE(aenderungen[0].klasse, 2);
            QCOMPARE(aenderungen[0].gruppe, 3);
            QCOMPARE(aenderungen[1].klasse, 5);
            QCOMPARE(aenderungen[1].felder, felder);
        }
    }
};

// The tests work on records in memory, so no application object is created.
QTEST_APPLESS_MAIN(TestDoppelpruefung)
#include "tst_Doppelpruefung.moc"
