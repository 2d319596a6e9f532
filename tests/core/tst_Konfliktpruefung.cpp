/*
 * Checks the search for double bookings: WochenKollision decides whether two week marks can meet,
 * and SchonVerplant scans one slot of the class records for a subject, teacher or room.
 * SchonVerplant works with global state, namely the edited entry, the two lists of accepted double
 * bookings and KonfliktMeldung for its text, so init resets these before each test. The table of
 * scans runs over records in memory and again over an open class file, with the same answers
 * expected. Further tests cover a file that changes between scans, a message that outlives a scan
 * without conflict, and the editor's own class.
 */
#include "core/Konfliktpruefung.h"
#include "core/Puffer.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Stundenplanbau.h"
#include "tests/support/Testhilfen.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using Testhilfen::Stunde;
using Testhilfen::Stundenplan;

// Accepted double bookings as (class record, entry) pairs.
using Paare = QList<QPair<int, int>>;

namespace {

// Fills one column per pair, counted from 1, with the class record in row 1 and the entry in row
// 2. {{1, 6}, {4, 2}} gives l(1,1)=1, l(2,1)=6, l(1,2)=4 and l(2,2)=2. Columns without a pair keep
// their initial value, and the pairs must fit the columns the list has.
DoppelListe liste(const Paare& paare)
{
    DoppelListe l;
    int spalte = 1;
    for (const auto& [klasse, gruppe] : paare) {
        l(1, spalte) = int16_t(klasse);
        l(2, spalte) = int16_t(gruppe);
        ++spalte;
    }
    return l;
}

// Put into KonfliktMeldung before a scan. A row that expects this text back states that the scan
// neither wrote nor cleared the message.
const QString vorher = QStringLiteral("alte Meldung");

} // namespace

class TestKonfliktpruefung : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. The plans below place their lessons in
    // slot 3 to be found, and class record 9 lies beyond the ordinary classes they fill, so the
    // edited entry exempts nothing unless a test changes it.
    void init()
    {
        KonfliktMeldung = vorher;
        LehrerDoppelListe = DoppelListe{};
        RaumDoppelListe = DoppelListe{};
        AktStunde = 3;
        AktKlassenNr = 9;
        AktGruppe = 1;
    }

    void weekMarksCollide_data()
    {
        QTest::addColumn<QString>("neu");
        QTest::addColumn<QString>("alt");
        QTest::addColumn<int>("kollision");
        // Only the pairs u/g and 1/2 exclude each other, in either order; the other combinations
        // in this table collide.
        QTest::newRow("odd against even week") << u"u"_s << u"g"_s << 0;
        QTest::newRow("even against odd week") << u"g"_s << u"u"_s << 0;
        QTest::newRow("odd against odd week") << u"u"_s << u"u"_s << 1;
        QTest::newRow("first against second half-year") << u"1"_s << u"2"_s << 0;
        QTest::newRow("second against second half-year") << u"2"_s << u"2"_s << 1;
        // An odd week can fall into the first half-year, so marks of different kinds do meet.
        QTest::newRow("odd week against first half-year") << u"u"_s << u"1"_s << 1;
        // A blank mark stands for every week and therefore meets any other mark; an empty string
        // and four blanks mean the same.
        QTest::newRow("every week against even week") << u"    "_s << u"g"_s << 1;
        QTest::newRow("every week against every week") << u""_s << u"    "_s << 1;
        // A capital U is not the odd-week mark. It is handled like an unknown mark, which collides
        // so that a possible clash is reported rather than passed over.
        QTest::newRow("marks are case-sensitive") << u"U"_s << u"g"_s << 1;
        QTest::newRow("marks are trimmed") << u" u  "_s << u"g   "_s << 0;
        QTest::newRow("unknown marks collide") << u"x"_s << u"y"_s << 1;
    }
    void weekMarksCollide()
    {
        QFETCH(QString, neu);
        QFETCH(QString, alt);
        QFETCH(int, kollision);
        QCOMPARE(WochenKollision(neu, alt), kollision);
    }

    void conflictScan_data()
    {
        QTest::addColumn<Stundenplan>("plan");
        QTest::addColumn<QString>("kuerzel");
        QTest::addColumn<QString>("ug");
        // The mode selects what is looked for: 1 a subject, 2 a teacher, 3 a room.
        QTest::addColumn<int>("modus");
        QTest::addColumn<Paare>("lehrerDoppel");
        QTest::addColumn<Paare>("raumDoppel");
        QTest::addColumn<bool>("verplant");
        QTest::addColumn<QString>("meldung");
        // At most one pair is used, the class record and entry being edited; an empty list stands
        // for (9, 1).
        QTest::addColumn<Paare>("bearbeitet");

        // The entry being edited is in slot 3; it is entry 1 of class record 9, which no plan uses,
        // unless a row names another (class record, entry).
        const Stundenplan siebenB = Stundenplan{}
                                        .klasse("5a")
                                        .klasse("6a")
                                        .stunde({"7b", 3, "D", "Sch", "", 1})
                                        .stunde({"7b", 3, "M", "Mü", "", 2});
        // The message names the class and the entry number, not the record number: 7b is record 3
        // here, and Mü stands in its entry 2.
        QTest::newRow("teacher placed in another class") << siebenB << u"Mü"_s << u""_s << 2 << Paare{} << Paare{}
                                                         << true << u"Mü schon verplant: \r7b Gruppe 2"_s << Paare{};
        // The comparison trims the abbreviation but the message takes it as passed, so the two
        // padding blanks and the one before "schon" add up to three.
        QTest::newRow("message keeps the abbreviation as passed")
            << siebenB << u"Mü  "_s << u""_s << 2 << Paare{} << Paare{} << true
            << u"Mü   schon verplant: \r7b Gruppe 2"_s << Paare{};
        QTest::newRow("teacher in another slot is free") << Stundenplan{{"7b", 4, "M", "Mü"}} << u"Mü"_s << u""_s << 2
                                                         << Paare{} << Paare{} << false << vorher << Paare{};
        QTest::newRow("teacher abbreviations are case-sensitive")
            << siebenB << u"mü"_s << u""_s << 2 << Paare{} << Paare{} << false << vorher << Paare{};
        QTest::newRow("odd week beside even week is free")
            << Stundenplan{{"7b", 3, "M", "Mü", "g"}} << u"Mü"_s << u"u"_s << 2 << Paare{} << Paare{} << false << vorher
            << Paare{};
        QTest::newRow("odd week beside first half-year collides")
            << Stundenplan{{"7b", 3, "M", "Mü", "1"}} << u"Mü"_s << u"u"_s << 2 << Paare{} << Paare{} << true
            << u"Mü schon verplant: \r7b Gruppe 1"_s << Paare{};
        // Entry 0 leaves the choice to the plan helper, which takes entry 1 for a first lesson.
        // The room text has no blank between colon and \r, while the teacher text has one.
        QTest::newRow("room placed in another class")
            << Stundenplan{{"5a", 3, "M", "Mü", "", 0, "R1"}} << u"R1"_s << u""_s << 3 << Paare{} << Paare{} << true
            << u"R1 schon belegt:\r5a Gruppe 1"_s << Paare{};
        // Teacher and room scans both look at the teacher fields and the room fields, so an
        // abbreviation found in the other kind of field still counts.
        QTest::newRow("room standing in a teacher field is a conflict")
            << Stundenplan{{"5a", 3, "M", "R1", "", 2}} << u"R1"_s << u""_s << 3 << Paare{} << Paare{} << true
            << u"R1 schon belegt:\r5a Gruppe 2"_s << Paare{};
        QTest::newRow("teacher standing in a room field is a conflict")
            << Stundenplan{{"5a", 3, "M", "Sch", "", 2, "Mü"}} << u"Mü"_s << u""_s << 2 << Paare{} << Paare{} << true
            << u"Mü schon verplant: \r5a Gruppe 2"_s << Paare{};

        Stundenplan fuenfteKlasse;
        for (const char* k : {"5a", "5b", "5c", "5d"})
            fuenfteKlasse.klasse(k);
        // 5a to 5d take records 1 to 4, which makes 5e record 5. The row edits (5, 1) while Mü
        // stands in (5, 3): the exemption needs record and entry to match, not the class alone.
        fuenfteKlasse.stunde({"5e", 3, "M", "Mü", "", 3});
        QTest::newRow("other entries of the edited class are tested")
            << fuenfteKlasse << u"Mü"_s << u""_s << 2 << Paare{} << Paare{} << true
            << u"Mü schon verplant: \r5e Gruppe 3"_s << Paare{{5, 1}};

        QTest::newRow("the edited entry itself is exempt")
            << Stundenplan{{"5a", 3, "M", "Mü", "", 1}} << u"Mü"_s << u""_s << 2 << Paare{} << Paare{} << false
            << vorher << Paare{{1, 1}};

        Stundenplan vierteKlasse;
        for (const char* k : {"5a", "5b", "5c"})
            vierteKlasse.klasse(k);
        // 5d becomes record 4, so this lesson is the pair (4, 2) that the rows below put into the
        // lists.
        vierteKlasse.stunde({"5d", 3, "M", "Mü", "", 2});
        QTest::newRow("an accepted double booking is exempt")
            << vierteKlasse << u"Mü"_s << u""_s << 2 << Paare{{4, 2}} << Paare{} << false << vorher << Paare{};
        Stundenplan vierteKlasseZweimal = vierteKlasse;
        vierteKlasseZweimal.stunde({"5d", 3, "E", "Mü", "", 5});
        // The pair (1, 6) comes first and matches nothing, so the list has to be searched beyond
        // its first column. Then (4, 2) is exempt, the scan goes on in the same class, and entry 5
        // is reported.
        QTest::newRow("the exemption covers that one entry only")
            << vierteKlasseZweimal << u"Mü"_s << u""_s << 2 << Paare{{1, 6}, {4, 2}} << Paare{} << true
            << u"Mü schon verplant: \r5d Gruppe 5"_s << Paare{};
        QTest::newRow("the room list exempts nothing in a teacher scan")
            << vierteKlasse << u"Mü"_s << u""_s << 2 << Paare{} << Paare{{4, 2}} << true
            << u"Mü schon verplant: \r5d Gruppe 2"_s << Paare{};
        // Mode 3 would find Mü in the teacher field of (4, 2) as well; only the room list makes
        // this row free.
        QTest::newRow("the room list exempts in a room scan")
            << vierteKlasse << u"Mü"_s << u""_s << 3 << Paare{} << Paare{{4, 2}} << false << vorher << Paare{};

        // Both working-group records hold Mü in the scanned slot, and still the answer is free.
        QTest::newRow("working-group records are never reported")
            << Stundenplan{{"AGKl", 3, "AG1", "Mü"}, {"AgK2", 3, "AG2", "Mü", "", 0, "R1"}} << u"Mü"_s << u""_s << 2
            << Paare{} << Paare{} << false << vorher << Paare{};

        Stundenplan zweiTreffer;
        // 5a has no lesson, 5b holds Mü in entry 6 and 5c in entry 1. The class order decides, so
        // the lower entry number in 5c does not win.
        zweiTreffer.klasse("5a").stunde({"5b", 3, "M", "Mü", "", 6}).stunde({"5c", 3, "M", "Mü", "", 1});
        QTest::newRow("the first conflict in class order is reported")
            << zweiTreffer << u"Mü"_s << u""_s << 2 << Paare{} << Paare{} << true
            << u"Mü schon verplant: \r5b Gruppe 6"_s << Paare{};

        // A subject scan answers only through its return value and leaves KonfliktMeldung
        // untouched even on a hit.
        QTest::newRow("subject scan finds the subject without a message")
            << Stundenplan{{"5b", 3, "Ph", "Mü"}} << u"Ph"_s << u""_s << 1 << Paare{} << Paare{} << true << vorher
            << Paare{};
        QTest::newRow("subject scan looks at subjects only") << Stundenplan{{"5b", 3, "Ph", "Mü"}} << u"Mü"_s << u""_s
                                                             << 1 << Paare{} << Paare{} << false << vorher << Paare{};
        // Here the hit is the edited entry (1, 1) itself. A teacher scan would skip it, a subject
        // scan does not.
        QTest::newRow("subject scan exempts nothing") << Stundenplan{{"5a", 3, "Ph", "Mü", "", 1}} << u"Ph"_s << u""_s
                                                      << 1 << Paare{} << Paare{} << true << vorher << Paare{{1, 1}};
        QTest::newRow("subject in odd and even week is free")
            << Stundenplan{{"5b", 3, "Ph", "Mü", "u"}} << u"Ph"_s << u"g"_s << 1 << Paare{} << Paare{} << false
            << vorher << Paare{};
        // Unused fields are blank too, so a blank abbreviation compared after trimming would match
        // them; it has to be answered before any comparison.
        QTest::newRow("a blank abbreviation is never placed")
            << siebenB << u"    "_s << u""_s << 2 << Paare{} << Paare{} << false << vorher << Paare{};
        // Stored as "?" it would be, were it written: it is no abbreviation the file can hold.
        QTest::newRow("an abbreviation outside the code page is nowhere")
            << Stundenplan{{"7b", 3, "M", "?"}} << u"Ж"_s << u""_s << 2 << Paare{} << Paare{} << false << vorher
            << Paare{};
        // Both sides are trimmed, the stored " Mü" and the passed "Mü ". The message keeps the one
        // passed blank, hence two before "schon".
        QTest::newRow("a stored abbreviation is compared without its blanks")
            << Stundenplan{{"7b", 3, "M", " Mü"}} << u"Mü "_s << u""_s << 2 << Paare{} << Paare{} << true
            << u"Mü  schon verplant: \r7b Gruppe 1"_s << Paare{};
        QTest::newRow("an unknown mode finds nothing")
            << siebenB << u"Mü"_s << u""_s << 4 << Paare{} << Paare{} << false << vorher << Paare{};
    }
    // Runs each row twice, first on the records in memory and then on a class file with the same
    // records. Both overloads must agree on answer and message.
    void conflictScan()
    {
        QFETCH(Stundenplan, plan);
        QFETCH(QString, kuerzel);
        QFETCH(QString, ug);
        QFETCH(int, modus);
        QFETCH(Paare, lehrerDoppel);
        QFETCH(Paare, raumDoppel);
        QFETCH(bool, verplant);
        QFETCH(QString, meldung);

        LehrerDoppelListe = liste(lehrerDoppel);
        RaumDoppelListe = liste(raumDoppel);
        QFETCH(Paare, bearbeitet);
        // QList::value returns the given default when the list is empty. These lines replace what
        // init set: {{5, 1}} makes it class record 5, entry 1.
        AktKlassenNr = int16_t(bearbeitet.value(0, {9, 1}).first);
        AktGruppe = int16_t(bearbeitet.value(0, {9, 1}).second);

        QCOMPARE(SchonVerplant(kuerzel, ug, int16_t(modus), plan.klassen), verplant);
        QCOMPARE(KonfliktMeldung, meldung);

        // The same on the class file, as the editor has it open.
        KonfliktMeldung = vorher;
        QTemporaryDir dir;
        const QString pfad = dir.filePath("DAT2026_27.PVQ");
        Testhilfen::dateiSchreiben(pfad, saetzeBytes(QList<KlasseSatz>(plan.klassen.begin(), plan.klassen.end())));
        const int16_t nr = DateiOeffnenFrei(pfad, KlasseSatz::Laenge);
        QCOMPARE(SchonVerplant(kuerzel, ug, int16_t(modus), nr), verplant);
        // Closed before dir goes out of scope, since its destructor removes the directory and
        // Windows does not delete a file that is still open.
        DateiSchliessen(nr);
        QCOMPARE(KonfliktMeldung, meldung);
    }

    // The test keeps what it read of the class file: a change by this program or by another one
    // right after a scan is seen by the next one, whether the file's times tell of it or, within
    // their clock step, not.
    void conflictTestSeesEveryChangeOfTheClassFile_data()
    {
        QTest::addColumn<int>("alterSekunden"); // of the file's modification time
        QTest::newRow("just written") << 0;
        QTest::newRow("written an hour ago") << 3600;
    }
    void conflictTestSeesEveryChangeOfTheClassFile()
    {
        QFETCH(int, alterSekunden);
        QTemporaryDir dir;
        const QString pfad = dir.filePath("DAT2026_27.PVQ");
        Stundenplan plan{{"5a", 3, "M", "Sch"}};
        // Writes the plan as it stands at the time of the call, since it is captured by reference,
        // and then sets the file's age. Setting a file time needs an open file, and ReadWrite
        // opens it without truncating it. A failed QVERIFY in here leaves only the lambda.
        const auto schreiben = [&] {
            Testhilfen::dateiSchreiben(pfad, saetzeBytes(QList<KlasseSatz>(plan.klassen.begin(), plan.klassen.end())));
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::ReadWrite));
            const QDateTime zeit = QDateTime::currentDateTime().addSecs(-alterSekunden);
            QVERIFY(f.setFileTime(zeit, QFileDevice::FileModificationTime));
        };
        schreiben();
        // The file stays open under this one number for all scans below, while schreiben changes
        // it through a handle of its own.
        const int16_t nr = DateiOeffnenFrei(pfad, KlasseSatz::Laenge);
        QVERIFY(SchonVerplant("Sch", "", 2, nr));
        QVERIFY(!SchonVerplant("Mü", "", 2, nr));
        plan.satz(1).Stunde[3].Lehrer[1] = u"Mü  "_s;
        schreiben(); // the same size
        // Both directions are checked: the new teacher is found and the old one is gone, so an
        // answer from records kept earlier would fail.
        QVERIFY(SchonVerplant("Mü", "", 2, nr));
        QVERIFY(!SchonVerplant("Sch", "", 2, nr));
        KlasseSatz k = plan.satz(1);
        k.Stunde[3].Raum[1] = u"R7  "_s;
        // The third change goes through the same file number as the scans, as a change by the
        // program itself would.
        SatzSchreiben(nr, 1, k);
        QVERIFY(SchonVerplant("R7", "", 3, nr));
        DateiSchliessen(nr);
    }

    void aScanWithoutConflictKeepsTheLastMessage()
    {
        const Stundenplan plan{{"5b", 3, "M", "Mü"}};
        AktKlassenNr = 2;
        QVERIFY(SchonVerplant("Mü", "", 2, plan.klassen));
        // Finds nothing, and the next call finds a subject but writes no message. The text checked
        // at the end is therefore still the one from the first scan.
        QVERIFY(!SchonVerplant("Sch", "", 2, plan.klassen));
        QVERIFY(SchonVerplant("M", "", 1, plan.klassen));
        QCOMPARE(KonfliktMeldung, QStringLiteral("Mü schon verplant: \r5b Gruppe 1"));
    }

    void conflictTestReadsTheClassFileAndLeavesTheEditorsClass()
    {
        QTemporaryDir dir;
        const QString pfad = dir.filePath("DAT2026_27.PVQ");
        Stundenplan plan{{"5a", 3, "M", "Sch"}, {"5b", 3, "D", "Mü", "", 4}};
        // Kept for the last check, which compares the file byte by byte with what was written
        // here.
        QByteArray inhalt;
        for (const KlasseSatz& k : plan.klassen)
            inhalt += Satzcodec::inBytes(k);
        Testhilfen::dateiSchreiben(pfad, inhalt);

        // The editor holds an unsaved class in which Mü stands elsewhere: the file counts.
        AktKlasse = plan.satz(1);
        AktKlasse.Stunde[3].Lehrer[1] = QStringLiteral("Mü  ");
        const KlasseSatz editorKlasse = AktKlasse;

        const int16_t nr = DateiOeffnenFrei(pfad, KlasseSatz::Laenge);
        QVERIFY(SchonVerplant("Mü", "", 2, nr));
        // In AktKlasse Mü stands in slot 3 of 5a, the first class. That the message names 5b,
        // entry 4, shows that the scan read the file's records instead.
        QCOMPARE(KonfliktMeldung, QStringLiteral("Mü schon verplant: \r5b Gruppe 4"));
        AktKlassenNr = 1;
        QVERIFY(!SchonVerplant("Sch", "", 2, nr)); // class 1, entry 1 is the one being edited
        DateiSchliessen(nr);

        // The scan must leave the shared buffer AktKlasse as it was, since it holds changes the
        // editor has not saved, and must write nothing to the file.
        QCOMPARE(AktKlasse, editorKlasse);
        QCOMPARE(Testhilfen::dateiInhalt(pfad), inhalt);
    }
};

QTEST_GUILESS_MAIN(TestKonfliktpruefung)
#include "tst_Konfliktpruefung.moc"
