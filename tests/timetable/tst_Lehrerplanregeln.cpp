// The rules of the teacher's week plan: the week built from the class timetables and the
// working-group records, its hours, the working-group entries stored and removed, and the
// assignment summary.

#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "tests/support/Stundenplanbau.h"
#include "timetable/Lehrerplanregeln.h"

#include <QtTest>

using namespace Lehrerplanregeln;
using Testhilfen::agEintraege;
using Testhilfen::lehrerplanSchule;
using Testhilfen::Stundenplan;
using namespace Qt::StringLiterals;

namespace {

// Subjects of the teacher's school type: time value and additional-subject flag.
bool fachAbfrage(const QString& fach, float& faktor)
{
    // Stored subjects are padded with blanks to four characters, so the padding must go before the
    // comparison.
    const QString f = fach.trimmed();
    faktor = f == u"Ku"_s ? 0.0f : f == u"Fö"_s ? 0.5f : f.isEmpty() || f == u"Xx"_s ? 0.0f : 1.0f;
    return f == u"Fö"_s;
}

// The lines of slot 1 in use as "subject|classes|room|mark", with "*" for a line entered here.
QStringList zeilen(const Periode& p)
{
    // Empty lines are skipped without a placeholder, so an expected list shows the order of the
    // lines but not their position in the slot.
    QStringList l;
    for (const Zeile& z : p)
        if (!z.leer())
            l << z.Fach + u'|' + z.Klasse + u'|' + z.Raum + u'|' + z.UG.trimmed() + (z.bearbeitbar() ? u"*"_s : u""_s);
    return l;
}

Linie linie(const QString& fach, const QString& ug = {}, const QString& raum = {})
{
    // The members of Linie run subject, room, mark, while the parameters run subject, mark, room.
    // linie("AG1", {}, "R1") therefore gives a line with room R1 and no mark.
    return {fach, raum, ug};
}

} // namespace

// addColumn and QFETCH need these types known to Qt's meta-type system, and the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(std::vector<Lehrerplanregeln::Aenderung>)
Q_DECLARE_METATYPE(LehrerSatz)

class TestLehrerplanregeln : public QObject
{
    Q_OBJECT

private slots:
    // "zeilen" covers slot 1 only, while "stunden" is the total of the whole week, so lessons in
    // slots 2 to 4 show up in the hours alone.
    void woche_data()
    {
        QTest::addColumn<Stundenplan>("plan");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QString>("stunden");
        QTest::newRow("no lessons") << lehrerplanSchule({}) << QStringList() << u" 0.0"_s;
        // The merged line keeps the room of the first class: R1 from 7a stays and R2 from 7b is
        // not shown.
        QTest::newRow("one level merges to 7ab, counted once")
            << lehrerplanSchule({{"7a", 1, "M", "Mü", "", 0, "R1"}, {"7b", 1, "M", "Mü", "", 0, "R2"}})
            << QStringList{u"M|7ab|R1|"_s} << u" 1.0"_s;
        QTest::newRow("another level appends the whole name")
            << lehrerplanSchule({{"7a", 1, "M", "Mü"}, {"8c", 1, "M", "Mü"}}) << QStringList{u"M|7a8c||"_s}
            << u" 1.0"_s;
        // 0.5 for the "u" lesson plus three full lessons gives 3.5.
        QTest::newRow("a u lesson counts half")
            << lehrerplanSchule(
                   {{"7a", 1, "M", "Mü", "u"}, {"7a", 2, "M", "Mü"}, {"7b", 3, "D", "Mü"}, {"8c", 4, "E", "Mü"}})
            << QStringList{u"M|7a||u"_s} << u" 3.5"_s;
        // AG1 has mark "g" like 7b's lesson and joins that line, which keeps its subject D and
        // class 7b and stays locked. Three lines of half an hour each give 1.5.
        QTest::newRow("marks share a line only when equal")
            << lehrerplanSchule({{"7a", 1, "M", "Mü", "u"},
                                 {"7b", 1, "D", "Mü", "g"},
                                 {"8c", 1, "E", "Mü", "1"},
                                 {"AGKl", 1, "AG1", "Mü", "g"}})
            << QStringList{u"M|7a||u"_s, u"D|7b||g"_s, u"E|8c||1"_s} << u" 1.5"_s;
        QTest::newRow("working group of AGKl is entered here, without class")
            << lehrerplanSchule({{"AGKl", 1, "AG1", "Mü", "", 3, "R4"}, {"AGKl", 1, "AG2", "Ba"}})
            << QStringList{u"AG1||R4|*"_s} << u" 1.0"_s;
        QTest::newRow("ordinary subject in AGKl stays locked")
            << lehrerplanSchule({{"AgK2", 1, "M", "Mü"}}) << QStringList{u"M|||"_s} << u" 1.0"_s;
        // The class name is left out for an additional subject, but the line stays locked because
        // it comes from 7a. Time value 0.5 halved by the mark is 0.25, which the one-decimal
        // format rounds to 0.3.
        QTest::newRow("additional subject of a class is a class lesson")
            << lehrerplanSchule({{"7a", 1, "Fö", "Mü", "u"}}) << QStringList{u"Fö|||u"_s} << u" 0.3"_s;
        QTest::newRow("additional subject of AgK2 is entered here")
            << lehrerplanSchule({{"AgK2", 1, "Fö", "Mü"}}) << QStringList{u"Fö|||*"_s} << u" 0.5"_s;
        QTest::newRow("time value 0 and unknown subjects count nothing")
            << lehrerplanSchule({{"7a", 1, "Ku", "Mü"}, {"7a", 2, "Xx", "Mü"}}) << QStringList{u"Ku|7a||"_s}
            << u" 0.0"_s;
        QTest::newRow("letter case of the teacher counts")
            << lehrerplanSchule({{"7a", 1, "M", "mü"}}) << QStringList() << u" 0.0"_s;
    }
    void woche()
    {
        QFETCH(Stundenplan, plan);
        // The name is passed padded as in the stored records. fachAbfrage supplies the time value
        // and the additional-subject flag, so the result depends on no subject table.
        const Woche w = WocheBilden(plan.klassen, plan.anzahlKlassen(), u"Mü  "_s, fachAbfrage);
        QTEST(zeilen(w[1]), "zeilen");
        QTEST(ZahlFormat(Stunden(w)), "stunden");
    }

    // An entry without a teacher holds the same blank field as the name asked for, so comparing
    // names alone would gather every unassigned lesson. The week must stay empty instead.
    void nothingIsTheWeekOfABlankTeacher()
    {
        const Stundenplan plan = lehrerplanSchule({{"7a", 1, "M", ""}});
        QCOMPARE(BelegteZeilen(WocheBilden(plan.klassen, 3, u"    "_s, fachAbfrage)[1]), 0);
    }

    // An Aenderung holds the slot, the old line and the new line: an empty old line means a new
    // entry, an empty new line a removal. "stunde1" lists slot 1 as "record.group
    // subject/teacher/room/mark", where record 47 is AGKl and 48 is AgK2. "voll" is the slot that
    // had no room, or 0 when everything was stored.
    void storing_data()
    {
        QTest::addColumn<Stundenplan>("plan");
        QTest::addColumn<std::vector<Aenderung>>("aenderungen");
        QTest::addColumn<QStringList>("stunde1");
        QTest::addColumn<int>("voll");
        using A = Aenderung;
        QTest::newRow("new entry in the first free group of AGKl")
            << lehrerplanSchule({{"AGKl", 1, "AG3", "Ba", "u"}})
            << std::vector<A>{{1, {}, linie(u"AG1"_s, {}, u"R1"_s)}}
            << QStringList{u"47.1 AG3/Ba//u"_s, u"47.2 AG1/Mü/R1/"_s} << 0;
        QTest::newRow("a changed mark replaces the entry")
            << lehrerplanSchule({{"AGKl", 1, "AG1", "Mü"}})
            << std::vector<A>{{1, linie(u"AG1"_s), linie(u"AG1"_s, u"u"_s)}} << QStringList{u"47.1 AG1/Mü//u"_s} << 0;
        // Mü has two entries in the slot, so the teacher alone does not identify one; the mark "g"
        // picks AG2. Ba's AG3 then moves up from group 3 to group 2.
        QTest::newRow("a cleared line removes only the entry of its mark")
            << lehrerplanSchule(
                   {{"AGKl", 1, "AG1", "Mü", "u"}, {"AGKl", 1, "AG2", "Mü", "g"}, {"AGKl", 1, "AG3", "Ba"}})
            << std::vector<A>{{1, linie(u"AG2"_s, u"g"_s), {}}} << QStringList{u"47.1 AG1/Mü//u"_s, u"47.2 AG3/Ba//"_s}
            << 0;
        // Handling one line completely before the next would fail here: after the first line both
        // entries of Mü would carry "g", and the second removal could hit the wrong one. The old
        // entries have to be gone before the new ones are written.
        QTest::newRow("marks swapped between the lines")
            << lehrerplanSchule({{"AGKl", 1, "AG1", "Mü", "u"}, {"AGKl", 1, "AG2", "Mü", "g"}})
            << std::vector<A>{{1, linie(u"AG1"_s, u"u"_s), linie(u"AG1"_s, u"g"_s)},
                              {1, linie(u"AG2"_s, u"g"_s), linie(u"AG2"_s, u"u"_s)}}
            << QStringList{u"47.1 AG1/Mü//g"_s, u"47.2 AG2/Mü//u"_s} << 0;
        // The freed group 1 is used again, so the new entry lands in 47.1.
        QTest::newRow("cleared line 1 frees its group for a new line 2")
            << lehrerplanSchule({{"AGKl", 1, "AG1", "Mü", "u"}})
            << std::vector<A>{{1, linie(u"AG1"_s, u"u"_s), {}}, {1, {}, linie(u"AG2"_s, u"g"_s)}}
            << QStringList{u"47.1 AG2/Mü//g"_s} << 0;
        // Six teachers fill the six groups of AGKl in order, T1 in group 1 up to T6 in group 6.
        Stundenplan sechs = lehrerplanSchule({});
        for (const char* l : {"T1", "T2", "T3", "T4", "T5", "T6"})
            sechs.stunde({"AGKl", 1, "AG1", QString::fromLatin1(l)});
        QStringList siebte;
        // arg() replaces both occurrences of %1, so g = 3 gives "47.3 AG1/T3//".
        for (int g = 1; g <= 6; ++g)
            siebte << u"47.%1 AG1/T%1//"_s.arg(g);
        // The parentheses are needed: without them the added string would be streamed into the row
        // as the next column instead of extending the list.
        QTest::newRow("the seventh entry goes to AgK2")
            << sechs << std::vector<A>{{1, {}, linie(u"AG2"_s)}} << (siebte << u"48.1 AG2/Mü//"_s) << 0;
        // With AgK2 filled as well, all twelve places of slot 1 are taken.
        Stundenplan zwoelf = sechs;
        for (const char* l : {"T7", "T8", "T9", "T10", "T11", "T12"})
            zwoelf.stunde({"AgK2", 1, "AG1", QString::fromLatin1(l)});
        // Slot 2 has room and comes first in the list, yet its entry must not remain when slot 1
        // refuses. The changes are stored together or not at all.
        QTest::newRow("the thirteenth is refused and nothing changes")
            << zwoelf << std::vector<A>{{2, {}, linie(u"AG1"_s)}, {1, {}, linie(u"AG2"_s)}} << QStringList() << 1;
        QTest::newRow("a full slot takes a changed entry in place")
            << zwoelf << std::vector<A>{{1, {}, linie(u"AG1"_s)}} << QStringList() << 1;
    }
    void storing()
    {
        QFETCH(Stundenplan, plan);
        QFETCH(std::vector<Aenderung>, aenderungen);
        QFETCH(int, voll);
        // AGAnwenden changes the records it is given, so it works on copies, and the plan keeps
        // the state before for the comparisons below.
        KlasseSatz ag1 = plan.satz(47), ag2 = plan.satz(48);
        const Speicherergebnis e = AGAnwenden(ag1, ag2, u"Mü  "_s, aenderungen);
        QCOMPARE(e.vollStunde, voll);
        // On a refusal the whole records are compared, not just the full slot, so a partly applied
        // list of changes is noticed. The expected list of such a row is never read.
        if (voll) {
            QCOMPARE(ag1, plan.satz(47));
            QCOMPARE(ag2, plan.satz(48));
            return;
        }
        QFETCH(QStringList, stunde1);
        QCOMPARE(agEintraege(ag1, ag2, 1), stunde1);
        // Slots not changed stay as they were.
        for (int s = 2; s <= 55; ++s) {
            QCOMPARE(ag1.Stunde[s], plan.satz(47).Stunde[s]);
            QCOMPARE(ag2.Stunde[s], plan.satz(48).Stunde[s]);
        }
    }

    // The mark has to match as well as the teacher: "u" finds nothing and returns false, while "g
    // " matches the stored "g" despite its padding. Ne then moves from group 3 to group 2, and the
    // last group holds four blanks, not an empty string.
    void deletingAnEntryMovesTheLaterGroupsUp()
    {
        Stundenplan plan =
            lehrerplanSchule({{"AGKl", 7, "AG1", "Ba"}, {"AGKl", 7, "AG2", "Mü", "g"}, {"AGKl", 7, "AG3", "Ne"}});
        KlasseSatz ag1 = plan.satz(47), ag2 = plan.satz(48);
        QVERIFY(!AGLoeschen(ag1, ag2, 7, u"Mü"_s, u"u"_s));
        QVERIFY(AGLoeschen(ag1, ag2, 7, u"Mü"_s, u"g   "_s));
        QCOMPARE(agEintraege(ag1, ag2, 7), (QStringList{u"47.1 AG1/Ba//"_s, u"47.2 AG3/Ne//"_s}));
        QCOMPARE(ag1.Stunde[7].Fach[6], u"    "_s);
    }

    // The marks form the pairs u/g and 1/2, and each is the other's counterpart. Padding is
    // ignored, and a blank mark has no counterpart, so the result is empty.
    void complementaryMark_data()
    {
        QTest::addColumn<QString>("marke");
        QTest::addColumn<QString>("gegen");
        QTest::newRow("u") << u"u"_s << u"g"_s;
        QTest::newRow("g") << u"g   "_s << u"u"_s;
        QTest::newRow("1") << u"1"_s << u"2"_s;
        QTest::newRow("2") << u"2"_s << u"1"_s;
        QTest::newRow("blank") << u" "_s << QString();
    }
    void complementaryMark()
    {
        QFETCH(QString, marke);
        QTEST(Gegenmarke(marke), "gegen");
    }

    // "ende" is the number of lines before the three totals, the heading included: 1 without
    // assignment rows, 4 with three of them.
    void summary_data()
    {
        QTest::addColumn<LehrerSatz>("lehrer");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<int>("ende");
        LehrerSatz mehr = Testhilfen::lehrer(u"Mü"_s);
        mehr.Anrede = u"F."_s;
        mehr.Name = u"Müller"_s.leftJustified(20);
        mehr.Lehrbefaehigung = u"M,Ph(5-10)"_s.leftJustified(50);
        mehr.Deputat.MehrarbeitStd = u" 2.0"_s;
        // With no class the heading keeps both separating blanks before the bracket. Only the
        // extra work is set, so it alone makes up the 2,0 hours to teach.
        QTest::newRow("extra work 2.0, no rows, no class")
            << mehr
            << QStringList{u"F.Müller  (M,Ph(5-10))"_s, u"zu unterrichten: \t2,0"_s, u"verplante Stunden: \t0,0"_s,
                           u"offene Stunden: \t2,0"_s}
            << 1;
        LehrerSatz zeilen = Testhilfen::lehrer(u"Ba"_s);
        zeilen.Anrede = u"H."_s;
        zeilen.Name = u"Bauer"_s.leftJustified(20);
        zeilen.Klassenlehrer = u"7a  "_s;
        // The hours to teach are 24.0 - 1.0 - 2.0 - (-1.5) = 22.5: the old balance is subtracted,
        // so a negative one adds hours.
        zeilen.Deputat.BezahltStd = u"24.0"_s;
        zeilen.Deputat.ErmaessigungStd = u" 1.0"_s;
        zeilen.Deputat.AndereSchulenStd = u" 2.0"_s;
        zeilen.Deputat.AusgleichAlt = u"-1.5"_s;
        zeilen.Deputat.VerplantStd = u"12.0"_s;
        // Row 4 stays blank on purpose: the printed list stops there, but row 5 still counts, so
        // the planned hours are 4 x 4.0 = 16.0.
        for (int i : {1, 2, 3, 5}) {
            LehrauftragSatz& r = zeilen.Lehrauftrag[i];
            r.FachPlan = u"M   "_s;
            r.StdPlan = u" 4.0"_s;
            r.KlassePlan[1] = u"7a  "_s;
            r.KlassePlan[2] = u"7b  "_s;
        }
        // The open hours use the stored VerplantStd, not the sum of the rows: 22.5 - 12.0 = 10.5.
        // The class part of a row is always 24 characters wide, with unused places left blank.
        QTest::newRow("rows end at the first blank subject, the sum takes all")
            << zeilen
            << QStringList{u"H.Bauer 7a ()"_s,
                           u"M   \t 4,0\t7a  7b                  "_s,
                           u"M   \t 4,0\t7a  7b                  "_s,
                           u"M   \t 4,0\t7a  7b                  "_s,
                           u"zu unterrichten: \t22,5"_s,
                           u"verplante Stunden: \t16,0"_s,
                           u"offene Stunden: \t10,5"_s}
            << 4;
        // 12.5 - 26.0 = -13.5 needs five characters, one more than the four-character hour fields
        // hold, so the result must not be cut to that width.
        LehrerSatz ueber = Testhilfen::lehrer(u"Üb"_s);
        ueber.Anrede = u"F."_s;
        ueber.Name = u"Über"_s.leftJustified(20);
        ueber.Deputat.BezahltStd = u"12.5"_s;
        ueber.Deputat.VerplantStd = u"26.0"_s;
        ueber.Lehrauftrag[1].FachPlan = u"D   "_s;
        ueber.Lehrauftrag[1].StdPlan = u"26.0"_s;
        QTest::newRow("open hours beyond the stored field are shown in full, with a comma")
            << ueber
            << QStringList{u"F.Über  ()"_s, u"D   \t26,0\t"_s + QString(24, u' '), u"zu unterrichten: \t12,5"_s,
                           u"verplante Stunden: \t26,0"_s, u"offene Stunden: \t-13,5"_s}
            << 2;
    }
    void summary()
    {
        QFETCH(LehrerSatz, lehrer);
        int ende = 0;
        // This call also fills "ende" through the pointer, so it has to come before the comparison
        // of that value.
        QTEST(LehrauftraegeZeilen(lehrer, &ende), "zeilen");
        QTEST(ende, "ende");
    }
};

QTEST_MAIN(TestLehrerplanregeln)
#include "tst_Lehrerplanregeln.moc"
