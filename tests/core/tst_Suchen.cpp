/*
 * Checks the searches by abbreviation and the record counts over the class, teacher, room and
 * subject files, and the factor read from a subject. Each test creates a Jahresumgebung, which
 * sets the paths, and most then write a small file of records before they call the function. A
 * search gives the record number counted from 1, 0 when nothing matches and a negative number for
 * an abbreviation it refuses. The global buffers AktKlasse, AktRaum and AktFach are shared state,
 * and the tests fix which calls leave something in them.
 */
#include "core/Jahresdateien.h"
#include "core/Puffer.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Suchen.h"
#include "platform/SkriptDialoge.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>

namespace {

template <class S> S mitKurz(const QString& kurz)
{
    // Starting from an empty record leaves every field but the abbreviation in its blank state.
    S s = Satzcodec::leer<S>();
    s.Kurz = kurz;
    return s;
}

// A class file of the selected year from a list of abbreviations ("" for an empty record),
// records 47 and 48 the working groups.
void klassendatei(const QStringList& namen)
{
    QList<KlasseSatz> saetze;
    for (const QString& n : namen)
        saetze << mitKurz<KlasseSatz>(n);
    // Filling up to Klassenzeilen keeps the working groups at 47 and 48 however short the list is.
    // A list longer than that would push them back.
    while (saetze.size() < KlasseSatz::Klassenzeilen)
        saetze << mitKurz<KlasseSatz>("");
    saetze << mitKurz<KlasseSatz>("AGKl") << mitKurz<KlasseSatz>("AgK2");
    // PfadDAT belongs to the selected year, so a Jahresumgebung must exist before this is called.
    Testhilfen::dateiSchreiben(PfadDAT, saetzeBytes(saetze));
}

FachSatz fachMitFaktor(const QString& kurz, const QString& faktor, const QString& kennung)
{
    FachSatz f = Testhilfen::fach(kurz);
    f.Faktor = faktor;
    f.Kennung = kennung;
    return f;
}

} // namespace

class TestSuchen : public QObject
{
    Q_OBJECT

private slots:
    void classSearchGivesFirstMatchingRecord_data()
    {
        QTest::addColumn<QString>("kurz");
        QTest::addColumn<int>("erwartet");
        QTest::newRow("first class") << "5a" << 1;
        QTest::newRow("framed by blanks") << " 5b " << 2;
        // The search runs on past the empty records 3 and 4, whereas the class count stops at the
        // first of them.
        QTest::newRow("beyond an empty record") << "6a" << 5;
        // Records 6 and 7 both hold 7a; the search ends at the first hit.
        QTest::newRow("duplicate gives the lower record") << "7a" << 6;
        QTest::newRow("first working group") << "AGKl" << 47;
        QTest::newRow("second working group") << "AgK2" << 48;
        QTest::newRow("case counts") << "agkl" << 0;
        QTest::newRow("unknown") << "9z" << 0;
        // An empty abbreviation is refused with -1. Compared like any other, it would match the
        // empty record 3.
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("blanks") << "    " << -1;
    }
    void classSearchGivesFirstMatchingRecord()
    {
        QFETCH(QString, kurz);
        QFETCH(int, erwartet);
        Jahresumgebung umgebung;
        klassendatei({"5a", "5b", "", "", "6a", "7a", "7a"});
        // The search works in a file the caller has opened, so the caller also closes it.
        const int16_t nr = KlassendateiOeffnen(0);
        QCOMPARE(KlasseSuchen(kurz, nr), int16_t(erwartet));
        DateiSchliessen(nr);
    }

    void classCountStopsAtFirstEmptyRecord_data()
    {
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<int>("erwartet");
        QStringList voll;
        // All 46 class records are filled, so no empty one ends the count; it has to stop by
        // itself before the working groups.
        for (int n = 1; n <= 46; ++n)
            voll << QString("K%1").arg(n);
        QTest::newRow("46 classes, working groups not counted") << voll << 46;
        // 6a in record 5 is not counted: the result is the length of the unbroken run from record
        // 1, not the number of classes stored.
        QTest::newRow("stops at the first empty record") << QStringList{"5a", "5b", "", "", "6a"} << 2;
        QTest::newRow("empty record 1 counts 0") << QStringList{"", "5b"} << 0;
    }
    void classCountStopsAtFirstEmptyRecord()
    {
        QFETCH(QStringList, namen);
        QFETCH(int, erwartet);
        Jahresumgebung umgebung;
        klassendatei(namen);
        QCOMPARE(AnzahlKlassen(0), int16_t(erwartet));
        // The file is closed again and the shared buffer untouched.
        QCOMPARE(AktKlasse, Satzcodec::leer<KlasseSatz>());
    }

    void classCountOfMissingPreviousYearIsZeroAndLeavesNoFile()
    {
        Jahresumgebung umgebung;
        klassendatei({"5a"});
        // Only the selected year has a file. The count must look for the other one without opening
        // it in a way that creates it.
        QCOMPARE(AnzahlKlassen(-1), int16_t(0));
        QVERIFY(!QFile::exists(umgebung.daten("DAT2025_26.PVQ")));
    }

    void teacherSearchAndCount()
    {
        Jahresumgebung umgebung;
        SkriptDialoge dialoge;
        // An empty abbreviation is refused before the teacher file is opened (or created).
        QCOMPARE(LehrerSuchen("  "), int16_t(-1));
        QVERIFY(!QFile::exists(PfadLEH));

        Testhilfen::dateiSchreiben(
            PfadLEH, saetzeBytes(QList<LehrerSatz>{mitKurz<LehrerSatz>("Mü"), mitKurz<LehrerSatz>("Sc")}));
        // The two years share no abbreviation, so each result tells which file was read: Al is
        // missing in the selected year and is record 1 in the year before.
        Testhilfen::dateiSchreiben(umgebung.daten("LEH2025_26.PVQ"),
                                   saetzeBytes(QList<LehrerSatz>{mitKurz<LehrerSatz>("Al")}));
        QCOMPARE(LehrerSuchen("Sc"), int16_t(2));
        QCOMPARE(LehrerSuchen("Al"), int16_t(0));
        QCOMPARE(LehrerSuchenVorjahr("Al"), int16_t(1));
        QCOMPARE(AnzahlLehrer(0), int16_t(2));
        QCOMPARE(AnzahlLehrer(-1), int16_t(1));
        QVERIFY(dialoge.gezeigt.isEmpty());

        // In a teacher file a window keeps open: that file, whatever year is selected meanwhile.
        const int16_t nr = DateiOeffnenFrei(PfadLEH, LehrerSatz::Laenge);
        // From here on the selected year's file is the one that holds only Al. Sc is still found
        // and Al is not, so the search must read through the open file number and not through the
        // path.
        umgebung.versatzSetzen(-1);
        QCOMPARE(LehrerSuchen("Sc", nr), int16_t(2));
        QCOMPARE(LehrerSuchen("Al", nr), int16_t(0));
        QCOMPARE(LehrerSuchen(" ", nr), int16_t(-1));
        DateiSchliessen(nr);
    }

    void teacherSearchInMissingPreviousYearGivesZeroAndLeavesNoFile()
    {
        Jahresumgebung umgebung;
        SkriptDialoge dialoge;
        QCOMPARE(LehrerSuchenVorjahr("Mü"), int16_t(0));
        QVERIFY(!QFile::exists(umgebung.daten("LEH2025_26.PVQ")));
        // The selected year's teacher file is created on the way, as by every teacher opener.
        QVERIFY(QFile::exists(PfadLEH));
    }

    void roomSearchAndCount()
    {
        Jahresumgebung umgebung;
        QList<RaumSatz> raeume;
        for (int n = 1; n <= 69; ++n)
            raeume << mitKurz<RaumSatz>(QString("R%1").arg(n));
        // Index 68 is record 69. The text marks the last record, so that it can be recognised in
        // the buffer below.
        raeume[68].Bezeichnung = "Letzter";
        Testhilfen::dateiSchreiben(PfadRAU, saetzeBytes(raeume));

        const int16_t nr = RaumdateiOeffnen(0);
        QCOMPARE(RaumSuchen("R69", nr), int16_t(69));
        QCOMPARE(RaumSuchen("R70", nr), int16_t(0));
        QCOMPARE(RaumSuchen("", nr), int16_t(-1));
        DateiSchliessen(nr);

        QCOMPARE(AnzahlRaeume(), int16_t(69));
        // The count leaves the last record in AktRaum, so a caller must not expect its own record
        // there afterwards. AnzahlKlassen, in contrast, leaves its buffer alone.
        QCOMPARE(AktRaum.Bezeichnung.trimmed(), QString("Letzter"));
    }

    void subjectSearchReadsThroughAktFach_data()
    {
        QTest::addColumn<QString>("kurz");
        QTest::addColumn<int>("erwartet");
        QTest::addColumn<QString>("aktFach");
        // The entry is compared without its surrounding blanks, while the buffer holds the stored
        // form, padded to four characters.
        QTest::newRow("found, AktFach holds it") << " M  " << 2 << "M   ";
        // A miss reads all 50 records through AktFach, so the last one stays there and the earlier
        // content is lost.
        QTest::newRow("not found, AktFach holds record 50") << "X" << 0 << "Z50 ";
        // Record 1 does hold this entry, but it is refused before anything is read. AktFach
        // therefore keeps its earlier content, as it does for blanks.
        QTest::newRow("reserved entry, though stored") << "---" << -2 << "vor ";
        QTest::newRow("blanks") << "   " << -1 << "vor ";
    }
    void subjectSearchReadsThroughAktFach()
    {
        QFETCH(QString, kurz);
        QFETCH(int, erwartet);
        QFETCH(QString, aktFach);
        Jahresumgebung umgebung;
        QList<FachSatz> faecher{mitKurz<FachSatz>("---"), mitKurz<FachSatz>("M")};
        // Blank records up to 49 put Z50 into record 50, the last of the file.
        while (faecher.size() < 49)
            faecher << mitKurz<FachSatz>("");
        faecher << mitKurz<FachSatz>("Z50");
        Testhilfen::dateiSchreiben(PfadFRS, saetzeBytes(faecher));

        // A known content makes it visible whether the search touched the buffer. gespeichert
        // gives the text the form it has in a file, here vor with one blank.
        AktFach = gespeichert(mitKurz<FachSatz>("vor"));
        const int16_t nr = FachdateiOeffnen(1, 0);
        QCOMPARE(FachSuchen(kurz, nr), int16_t(erwartet));
        QCOMPARE(AktFach.Kurz, aktFach);
        DateiSchliessen(nr);
    }

    void subjectFactorAndWorkingGroupMark_data()
    {
        QTest::addColumn<QString>("kurz");
        QTest::addColumn<int>("schulart");
        QTest::addColumn<float>("faktor");
        QTest::addColumn<bool>("zusatz");
        // The stored factor is a code, not the value itself: 4 stands for 0.5. The A in Kennung
        // makes the result true.
        QTest::newRow("half, additional subject") << "AGT" << 1 << 0.5f << true;
        // A blank factor means the full value 1.0, not 0.
        QTest::newRow("full, class subject") << "M" << 1 << 1.0f << false;
        QTest::newRow("reserved entry") << "---" << 1 << 0.0f << false;
        QTest::newRow("not found") << "X" << 1 << 0.0f << false;
        // AGT is stored in the file of school type 1 only. For type 5 the result is 0 and false,
        // without a failure.
        QTest::newRow("school type without subject file") << "AGT" << 5 << 0.0f << false;
    }
    void subjectFactorAndWorkingGroupMark()
    {
        QFETCH(QString, kurz);
        QFETCH(int, schulart);
        QFETCH(float, faktor);
        QFETCH(bool, zusatz);
        Jahresumgebung umgebung;
        Testhilfen::dateiSchreiben(
            PfadFRS, saetzeBytes(QList<FachSatz>{fachMitFaktor("M", " ", " "), fachMitFaktor("AGT", "4", "A")}));
        // No row expects -1, so a call that leaves the factor unset is noticed, also when the
        // subject is not found.
        float ergebnis = -1;
        QCOMPARE(FachFaktor(kurz, int16_t(schulart), ergebnis), zusatz);
        QCOMPARE(ergebnis, faktor);
        // The same over the records read once for a job (the week plan's).
        const auto faecher = Fachsaetze(int16_t(schulart));
        QCOMPARE(faecher.has_value(), schulart == 1);
        ergebnis = -1;
        // An empty optional, as for school type 5, is accepted and gives the same answer as the
        // call by school type, so callers need not check it first.
        QCOMPARE(FachFaktor(kurz, faecher, ergebnis), zusatz);
        QCOMPARE(ergebnis, faktor);
    }

    // The factors are kept between calls; every change of the file, by this program or from
    // outside at once after the last read, is seen by the next call.
    void subjectFactorFollowsTheSubjectFile()
    {
        Jahresumgebung umgebung;
        const auto faktorVon = [](const QString& kurz) {
            // -1 is not a factor, so a call that sets nothing cannot pass for a kept value.
            float f = -1;
            FachFaktor(kurz, 1, f);
            return f;
        };
        Testhilfen::dateiSchreiben(PfadFRS, saetzeBytes(QList<FachSatz>{fachMitFaktor("M", " ", " ")}));
        QCOMPARE(faktorVon("M"), 1.0f);
        // The new file has the same length as the old one and follows it at once, so neither the
        // size nor a coarse time stamp is enough to notice the change.
        Testhilfen::dateiSchreiben(PfadFRS, saetzeBytes(QList<FachSatz>{fachMitFaktor("M", "4", " ")}));
        QCOMPARE(faktorVon("M"), 0.5f);
        const int16_t nr = FachdateiOeffnen(1, 0);
        // This change goes through an open file number instead of replacing the file. Code 5 gives
        // 0.75, so a kept 0.5 would show.
        SatzSchreiben(nr, 1, fachMitFaktor("M", "5", " "));
        DateiSchliessen(nr);
        QCOMPARE(faktorVon("M"), 0.75f);
    }
};

QTEST_APPLESS_MAIN(TestSuchen)
#include "tst_Suchen.moc"
