/*
 * Checks how the openers of the per-year data files create a year's file when it is missing: from
 * the previous year, from a template, from an older file, or as blank or preset records. A test
 * builds a Jahresumgebung, writes the source files it wants found, calls an opener, closes the
 * number it returned, and then compares the records or raw bytes on disk. The paths (PfadDAT,
 * PfadLEH and so on), DatenPfad and SchuljahrVersatz are global state, so the environment has to
 * exist before a path is used. Notices about a new file are collected by the opener and appear
 * only when the test fetches and shows them. The later tests cover short, write-protected and
 * full-disk cases, the global file numbers, and renaming under an open holder.
 */
#include "core/Dateiroutinen.h"
#include "core/Dialogdienst.h"
#include "core/Jahresdateien.h"
#include "core/Laufzeitfehler.h"
#include "core/Programm.h"
#include "core/Puffer.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Textroutinen.h"
#include "platform/SkriptDialoge.h"
#include "tests/support/Dateistoerung.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>

namespace {

// The expected blank class comes from the program's own reset with its flag set to true. Since a
// mistake in KlasseNeuesJahr would then show on both sides of a comparison, the first test also
// checks record 12 byte by byte.
KlasseSatz leereKlasse()
{
    KlasseSatz k;
    KlasseNeuesJahr(k, true);
    return k;
}

// A class with every kind of field filled, so that a reset or a copy that loses one shows.
KlasseSatz volleKlasse(const QString& kurz)
{
    KlasseSatz k = Testhilfen::klasse(kurz, "Mü", "Sc", "R12");
    k.Schueler = "27";
    k.Jungen = "14";
    k.Maedchen = "13";
    k.KlStufe = "5";
    k.Schulart = "2";
    k.Stunde[12].Fach[1] = "M";
    k.Stunde[12].Lehrer[1] = "Mü";
    return k;
}

// Holds fields with different fates at the change of year: AusgleichNeu returns negated as
// AusgleichAlt (" 2.5" becomes "-2.5"), MehrarbeitStd and the reduction stay, OffenStd and the
// lessons are cleared. Changing a value here changes the results the carry-over tests expect.
LehrerSatz volleLehrer(const QString& kurz)
{
    LehrerSatz l = Testhilfen::lehrer(kurz, 2);
    l.Name = "Müller";
    l.Deputat.AusgleichNeu = " 2.5";
    l.Deputat.MehrarbeitStd = " 1.0";
    l.Deputat.OffenStd = " 3.0";
    l.Ermaessigung.Art[1] = "SL";
    l.Ermaessigung.Std[1] = " 4.0";
    l.Lehrauftrag[1].Fach = "M";
    l.Lehrauftrag[1].StdPlan = " 4.0";
    return l;
}

// The subject number serves as a marker: by giving each source file its own value, a test can tell
// from the created file which source it was filled from.
StundentafelSatz tafel(float fachNr)
{
    auto t = Satzcodec::leer<StundentafelSatz>();
    t.FachNr[1] = fachNr;
    t.Stunden[1] = 4;
    t.Merkmal[1] = "g+";
    return t;
}

QByteArray blanks(int n)
{
    return QByteArray(n, ' ');
}

} // namespace

class TestJahresdateien : public QObject
{
    Q_OBJECT

private slots:
    // With no file for 2025_26, the opener must build the whole class file itself: 46 blank
    // classes, then the two working groups in records 47 and 48.
    void newClassFileWithoutPreviousYearHasBlankClassesAndWorkingGroups()
    {
        Jahresumgebung umgebung;
        SkriptDialoge dialoge;
        const int16_t nr = KlassendateiOeffnen(0);
        QVERIFY(nr > 0);
        DateiSchliessen(nr);

        // The opener shows nothing; the window that opened the file shows the notice it kept.
        QVERIFY(dialoge.gezeigt.isEmpty());
        // Fetching the notices also empties the list, so the second fetch has to come back empty
        // and the same notice cannot be shown twice.
        MeldungenZeigen(AnlegeHinweiseAbholen());
        QVERIFY(AnlegeHinweiseAbholen().empty());
        QCOMPARE(dialoge.gezeigt.size(), 1);
        const Meldung& m = dialoge.gezeigt.first();
        QCOMPARE(m.text, QString("Für dieses Schuljahr ist noch keine Klassendatei angelegt!\r"
                                 "Es wird versucht die Klassen vom letzten Schuljahr zu übernehmen,\r"
                                 "oder eine neue leere Datei anzulegen!"));
        QCOMPARE(m.titel, QString("Das muss sein..."));
        QCOMPARE(m.symbol, Symbol::Information);
        QCOMPARE(m.knoepfe, Knoepfe::Ok);

        // 46 classes plus 2 working-group records of 5312 bytes each give 254976 bytes.
        QCOMPARE(QFileInfo(PfadDAT).size(), qint64(48 * 5312));
        for (int n = 1; n <= 46; ++n)
            QCOMPARE(satzAusDatei<KlasseSatz>(PfadDAT, n), leereKlasse());
        // Record 12 of a blank class file: blanks except the five "0" count and code fields.
        QByteArray satz12 = blanks(5312);
        // Offsets count from 0 within the record. The fields are two characters wide, so only the
        // first character is set and the blank behind it stays, giving "0 ".
        for (int offset : {12, 14, 16, 18, 20})
            satz12[offset] = '0';
        // Records count from 1, so record 12 starts after 11 full ones, at byte 58432.
        QCOMPARE(Testhilfen::dateiInhalt(PfadDAT).mid(11 * 5312, 5312), satz12);

        // The working groups are blank classes with just a name and a school type. gespeichert
        // brings the expected record into its stored form, in which Schulart "1" reads back as "1
        // ".
        KlasseSatz ag = leereKlasse();
        ag.Kurz = "AGKl";
        ag.Schulart = "1";
        QCOMPARE(satzAusDatei<KlasseSatz>(PfadDAT, 47), gespeichert(ag));
        ag.Kurz = "AgK2";
        QCOMPARE(satzAusDatei<KlasseSatz>(PfadDAT, 48), gespeichert(ag));
    }

    // With a complete previous-year file, each of the 48 records must arrive at the same record
    // number with the yearly fields reset, the working groups included.
    void newClassFileCarriesClassesOverWithNewYearResets()
    {
        Jahresumgebung umgebung;
        SkriptDialoge dialoge;
        KlasseSatz ag1 = volleKlasse("AGKl"), ag2 = volleKlasse("AgK2");
        QList<KlasseSatz> vorjahr{volleKlasse("5a"), volleKlasse("R10A")};
        // Fills up to 46 classes so that the two working groups land on records 47 and 48, where
        // the program looks for them.
        while (vorjahr.size() < 46)
            vorjahr << leereKlasse();
        vorjahr << ag1 << ag2;
        Testhilfen::dateiSchreiben(umgebung.daten("DAT2025_26.PVQ"), saetzeBytes(vorjahr));

        DateiSchliessen(KlassendateiOeffnen(0));

        QCOMPARE(QFileInfo(PfadDAT).size(), qint64(48 * 5312));
        for (int n = 1; n <= 48; ++n) {
            KlasseSatz erwartet = vorjahr[n - 1];
            // With false, the reset keeps what belongs to the class and clears what belongs to the
            // old year, as the fixed values checked below show.
            KlasseNeuesJahr(erwartet, false);
            QCOMPARE(satzAusDatei<KlasseSatz>(PfadDAT, n), gespeichert(erwartet));
        }
        // The loop takes its expectation from KlasseNeuesJahr and would follow any change to it.
        // These literals pin the rule itself: name and KlStufe survive, while the 27 pupils become
        // "0 " and the class teacher and the entry in Stunde[12] become blank.
        const auto neu = satzAusDatei<KlasseSatz>(PfadDAT, 1);
        QCOMPARE(neu.Kurz.trimmed(), QString("5a"));
        QCOMPARE(neu.KlStufe, QString("5 "));
        QCOMPARE(neu.Schueler, QString("0 "));
        QVERIFY(IstLeer(neu.KlLehrer));
        QVERIFY(IstLeer(neu.Stunde[12].Fach[1]));
        QCOMPARE(satzAusDatei<KlasseSatz>(PfadDAT, 47).Kurz, QString("AGKl"));
        QCOMPARE(satzAusDatei<KlasseSatz>(PfadDAT, 48).Kurz, QString("AgK2"));
    }

    // The previous file ends after 10724 bytes, far short of record 47. The opener therefore has
    // to supply the working-group records itself instead of carrying over blanks.
    void shortPreviousClassFileKeepsWorkingGroupRecords()
    {
        Jahresumgebung umgebung;
        SkriptDialoge dialoge;
        // Two classes and half a third record: the rest reads as blank.
        const QByteArray vorjahr =
            saetzeBytes(QList<KlasseSatz>{volleKlasse("5a"), volleKlasse("5b"), volleKlasse("5c")})
                .left(2 * 5312 + 100);
        Testhilfen::dateiSchreiben(umgebung.daten("DAT2025_26.PVQ"), vorjahr);

        DateiSchliessen(KlassendateiOeffnen(0));

        QCOMPARE(QFileInfo(PfadDAT).size(), qint64(48 * 5312));
        QCOMPARE(satzAusDatei<KlasseSatz>(PfadDAT, 2).Kurz, QString("5b  "));
        // The name lies within the 100 bytes that exist of record 3, so it is kept although the
        // rest of the record is missing.
        QCOMPARE(satzAusDatei<KlasseSatz>(PfadDAT, 3).Kurz, QString("5c  "));
        QVERIFY(IstLeer(satzAusDatei<KlasseSatz>(PfadDAT, 4).Kurz));
        QCOMPARE(satzAusDatei<KlasseSatz>(PfadDAT, 47).Kurz, QString("AGKl"));
        QCOMPARE(satzAusDatei<KlasseSatz>(PfadDAT, 48).Kurz, QString("AgK2"));
        QCOMPARE(satzAusDatei<KlasseSatz>(PfadDAT, 48).Schulart, QString("1 "));
    }

    // Looking into another year must not create its file. An existing file is opened as it stands,
    // even when short, so a leftover empty one would keep that year from being set up properly
    // later.
    void openingAMissingOtherYearLeavesNoFileBehind()
    {
        Jahresumgebung umgebung;
        SkriptDialoge dialoge;
        const QString vorjahr = umgebung.daten("DAT2025_26.PVQ");

        const int16_t nr = KlassendateiOeffnen(-1);
        QCOMPARE(SatzLesen<KlasseSatz>(nr, 47), Satzcodec::leer<KlasseSatz>());
        DateiSchliessen(nr);
        // The record goes in filled, so the comparison proves that KlasseLesen overwrites it with
        // a blank one rather than leaving it untouched when the file is missing.
        KlasseSatz satz = volleKlasse("x");
        KlasseLesen(1, satz, -1);
        QCOMPARE(satz, Satzcodec::leer<KlasseSatz>());
        QVERIFY(!QFile::exists(vorjahr));
        // Reading with an offset of -1 must leave the globally selected year where it was;
        // otherwise later calls would work on the wrong files.
        QCOMPARE(SchuljahrVersatz, int16_t(0));

        // So that year, created later, still gets its working-group records.
        umgebung.versatzSetzen(-1);
        DateiSchliessen(KlassendateiOeffnen(0));
        QCOMPARE(satzAusDatei<KlasseSatz>(vorjahr, 47).Kurz, QString("AGKl"));
    }

    // Asking for the previous year still sets up the selected year's teacher file and archive,
    // along with the notice. The previous year's file itself is not created, although the number
    // returned carries its path.
    void teacherOpenerOfPreviousYearCreatesSelectedYearFirst()
    {
        Jahresumgebung umgebung;
        SkriptDialoge dialoge;
        const int16_t nr = LehrerdateiOeffnen(-1);
        QCOMPARE(Datei(nr).pfad(), umgebung.daten("LEH2025_26.PVQ"));
        DateiSchliessen(nr);

        QVERIFY(dialoge.gezeigt.isEmpty());
        MeldungenZeigen(AnlegeHinweiseAbholen());
        QCOMPARE(dialoge.gezeigt.size(), 1);
        // letzterText gives the message with "|" between its lines, unlike the raw text of a
        // Meldung checked in the class test, which has "\r".
        QCOMPARE(dialoge.letzterText(), QString("Für dieses Schuljahr ist noch keine Lehrerdatei angelegt!|"
                                                "Es wird versucht die Lehrer vom letzten Schuljahr zu übernehmen,|"
                                                "oder eine neue leere Datei anzulegen!"));
        QCOMPARE(QFileInfo(PfadLEH).size(), qint64(75 * 1967));
        LehrerSatz leer;
        LehrerNeuesJahr(leer, true, "1");
        QCOMPARE(satzAusDatei<LehrerSatz>(PfadLEH, 75), leer);
        // Looks at the raw bytes 567 to 574 of the first record, because a comparison through the
        // program's own decoding would miss an error that reading and writing share.
        QCOMPARE(Testhilfen::dateiInhalt(PfadLEH).mid(567, 8), Testhilfen::hex("00 00 00 00 00 00 00 40"));
        // The archive comes with the teacher file, empty.
        QVERIFY(QFile::exists(PfadLAB));
        QCOMPARE(QFileInfo(PfadLAB).size(), qint64(0));
        QVERIFY(!QFile::exists(umgebung.daten("LEH2025_26.PVQ")));
    }

    // The new year's AusgleichAlt is the old balance negated, in a 4-character field: "1000" would
    // need "-1000" and was cut to "-100".
    void aBalanceTooWideToCarryOverIsReportedNotCut_data()
    {
        QTest::addColumn<QString>("ausgleich");
        QTest::addColumn<QString>("uebernommen");
        QTest::addColumn<QString>("meldung"); // empty: no message
        QTest::newRow("999 fits") << " 999"
                                  << "-999" << QString();
        QTest::newRow("-999 fits") << "-999"
                                   << " 999" << QString();
        // Negated, 99.5 would need the five characters "-99.5". Rounding to "-100" fits the field,
        // so the value is carried over without a message.
        QTest::newRow("99.5 fits rounded") << "99.5"
                                           << "-100" << QString();
        // The limit concerns the negated value: 1000 turns into "-1000", five characters for four
        // places. The balance becomes " 0.0" and the user is told the amount, instead of a wrong
        // number being stored silently.
        QTest::newRow("1000 does not fit") << "1000"
                                           << " 0.0"
                                           << "Der Ausgleich aus dem letzten Schuljahr passt bei Mü (-1000,0 Stunden) "
                                              "nicht in das Stundenfeld, das nur "
                                              "-999 bis 9999 Stunden fasst!|Er wird dort mit 0 Stunden übernommen.";
        QTest::newRow("9999 does not fit") << "9999"
                                           << " 0.0"
                                           << "Der Ausgleich aus dem letzten Schuljahr passt bei Mü (-9999,0 Stunden) "
                                              "nicht in das Stundenfeld, das nur -999 bis 9999 Stunden fasst!|Er wird "
                                              "dort mit 0 Stunden übernommen.";
    }
    void aBalanceTooWideToCarryOverIsReportedNotCut()
    {
        QFETCH(QString, ausgleich);
        QFETCH(QString, uebernommen);
        QFETCH(QString, meldung);
        Jahresumgebung umgebung;
        SkriptDialoge dialoge;
        LehrerSatz mue = volleLehrer("Mü");
        mue.Deputat.AusgleichNeu = ausgleich;
        // The second teacher keeps the balance of " 2.5", which shows that a balance that does not
        // fit affects only its own record and that the carry-over goes on after it.
        Testhilfen::dateiSchreiben(umgebung.daten("LEH2025_26.PVQ"),
                                   saetzeBytes(QList<LehrerSatz>{mue, volleLehrer("Sch")}));

        DateiSchliessen(LehrerdateiOeffnen(0));
        QVERIFY(dialoge.gezeigt.isEmpty());
        MeldungenZeigen(AnlegeHinweiseAbholen());

        QCOMPARE(satzAusDatei<LehrerSatz>(PfadLEH, 1).Deputat.AusgleichAlt, uebernommen);
        QCOMPARE(satzAusDatei<LehrerSatz>(PfadLEH, 2).Deputat.AusgleichAlt, QString("-2.5"));
        // The notice about the new file comes first in any case, so one message means that the
        // balance fitted and two mean that it was reported.
        QCOMPARE(dialoge.gezeigt.size(), meldung.isEmpty() ? 1 : 2); // after the note on the new file
        if (!meldung.isEmpty())
            QCOMPARE(dialoge.letzterText(), meldung);
    }

    // One old record of 1967 bytes must still produce a full file of 75 records. The checks name
    // the fate of each kind of field: kept, cleared, or turned into the old balance.
    void newTeacherFileCarriesBalancesOver()
    {
        Jahresumgebung umgebung;
        SkriptDialoge dialoge;
        Testhilfen::dateiSchreiben(umgebung.daten("LEH2025_26.PVQ"), saetzeBytes(QList<LehrerSatz>{volleLehrer("Mü")}));

        DateiSchliessen(LehrerdateiOeffnen(0));

        QCOMPARE(QFileInfo(PfadLEH).size(), qint64(75 * 1967));
        const auto neu = satzAusDatei<LehrerSatz>(PfadLEH, 1);
        QCOMPARE(neu.Name.trimmed(), QString("Müller"));
        QCOMPARE(neu.Deputat.AusgleichAlt, QString("-2.5"));
        QCOMPARE(neu.Deputat.AusgleichNeu, QString(" 0.0"));
        QCOMPARE(neu.Deputat.OffenStd, QString(" 0.0"));
        QCOMPARE(neu.Deputat.MehrarbeitStd, QString(" 1.0"));
        QCOMPARE(neu.Ermaessigung.Art[1], QString("SL"));
        QCOMPARE(neu.Lehrauftrag[1], Satzcodec::leer<LehrauftragSatz>());
        // Records the previous file lacks come over as blank ones reset for the new year.
        QVERIFY(IstLeer(satzAusDatei<LehrerSatz>(PfadLEH, 2).Kurz));
    }

    // The 100 bytes behind the two records are not a whole record and must be dropped. The class
    // file differs here: its incomplete last record is kept and filled up with blanks.
    void archiveCarriesCompleteRecordsOnly()
    {
        Jahresumgebung umgebung;
        AbgangSatz a = Satzcodec::leer<AbgangSatz>();
        a.Lehrer.Kurz = "Al";
        AbgangSatz b = a;
        b.Lehrer.Kurz = "Be";
        const QByteArray zwei = saetzeBytes(QList<AbgangSatz>{a, b});
        Testhilfen::dateiSchreiben(umgebung.daten("LAB2025_26.PVQ"), zwei + QByteArray(100, 'x'));

        DateiSchliessen(LABDateiOeffnen(0));

        QCOMPARE(Testhilfen::dateiInhalt(PfadLAB), zwei);
    }

    // The undated file is taken over by the first year opened, and its old name disappears. A year
    // later there is nothing left to take over, and the absences of the year before are not
    // copied: the file starts with 75 blank records of 1775 bytes.
    void olderAbsenceFileBecomesTheFirstYearsOne()
    {
        Jahresumgebung umgebung;
        const QByteArray alt = QByteArray("01.02.2026") + blanks(1765);
        Testhilfen::dateiSchreiben(umgebung.daten("LAW2001.PVQ"), alt);

        DateiSchliessen(LAWDateiOeffnen(0));
        QCOMPARE(Testhilfen::dateiInhalt(PfadLAW), alt);
        QVERIFY(!QFile::exists(umgebung.daten("LAW2001.PVQ")));

        umgebung.versatzSetzen(1);
        DateiSchliessen(LAWDateiOeffnen(0));
        QCOMPARE(Testhilfen::dateiInhalt(PfadLAW), blanks(75 * 1775));
    }

    void roomFileCopiesThePreviousYearElseBlank_data()
    {
        QTest::addColumn<QByteArray>("vorjahr");
        QTest::addColumn<QByteArray>("erwartet");
        const QByteArray raum = QByteArray("R12 Physiksaal").leftJustified(24, ' ');
        // A null QByteArray and an empty one are different cases here: the first writes no
        // previous file at all, the second writes one of zero bytes. Both must lead to the same
        // blank rooms.
        QTest::newRow("no previous year: 69 blank rooms") << QByteArray() << blanks(69 * 24);
        QTest::newRow("empty previous file counts as none") << QByteArray("") << blanks(69 * 24);
        // The previous file has 24 + 2 bytes. The cut-off second room is padded to 24, and 67
        // blank rooms follow, which makes up the 69.
        QTest::newRow("previous rooms copied, short file padded")
            << raum + QByteArray("R1") << raum + QByteArray("R1").leftJustified(24, ' ') + blanks(67 * 24);
    }
    void roomFileCopiesThePreviousYearElseBlank()
    {
        QFETCH(QByteArray, vorjahr);
        QFETCH(QByteArray, erwartet);
        Jahresumgebung umgebung;
        if (!vorjahr.isNull())
            Testhilfen::dateiSchreiben(umgebung.daten("RAU2025_26.PVQ"), vorjahr);
        DateiSchliessen(RaumdateiOeffnen(0));
        QCOMPARE(Testhilfen::dateiInhalt(PfadRAU), erwartet);
    }

    // Covers the three sources in order of preference: code 2 finds a filled previous-year file,
    // code 1 finds only an empty one and falls back to the template, and code 4 finds neither and
    // gets blank records.
    void subjectFileComesFromPreviousYearElseStandardFile()
    {
        Jahresumgebung umgebung;
        QList<FachSatz> standard{Testhilfen::fach("D", "Deutsch"), Testhilfen::fach("M", "Mathematik")};
        // Template names are matched without regard to case.
        Testhilfen::dateiSchreiben(umgebung.programm("frsstandard.pvq"), saetzeBytes(standard));
        Testhilfen::dateiSchreiben(umgebung.daten("FHS2025_26.PVQ"),
                                   saetzeBytes(QList<FachSatz>{Testhilfen::fach("E", "Englisch")}));
        // An empty previous-year file holds nothing and counts as missing.
        Testhilfen::dateiSchreiben(umgebung.daten("FRS2025_26.PVQ"), QByteArray());

        DateiSchliessen(FachdateiOeffnen(1, 0));
        DateiSchliessen(FachdateiOeffnen(2, 0));
        DateiSchliessen(FachdateiOeffnen(4, 0));

        // 50 records of 52 bytes make 2600: the template's two fill the first 104 bytes, and the
        // other 48 are blank.
        QCOMPARE(QFileInfo(PfadFRS).size(), qint64(2600));
        QCOMPARE(Testhilfen::dateiInhalt(PfadFRS).left(104), saetzeBytes(standard));
        QCOMPARE(Testhilfen::dateiInhalt(PfadFRS).mid(104), blanks(48 * 52));
        QCOMPARE(satzAusDatei<FachSatz>(PfadFHS, 1).Name.trimmed(), QString("Englisch"));
        // No standard file for the Grundschule: 50 empty records.
        QCOMPARE(Testhilfen::dateiInhalt(PfadFGS), blanks(2600));
    }

    void schoolTypeOpenersMapCodesToFiles_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("datei");
        // The order must match the array of openers in the test function, since the value is used
        // there as an index.
        enum { Fach, Stundentafel, Kontingent, Planung };
        QTest::newRow("subjects 1") << int(Fach) << 1 << "FRS";
        QTest::newRow("subjects 3") << int(Fach) << 3 << "FFS";
        QTest::newRow("subjects 5: none") << int(Fach) << 5 << "";
        QTest::newRow("hour table 2") << int(Stundentafel) << 2 << "STHS";
        QTest::newRow("hour table 0: none") << int(Stundentafel) << 0 << "";
        QTest::newRow("contingent 4") << int(Kontingent) << 4 << "STKonGS";
        QTest::newRow("demand 1") << int(Planung) << 1 << "PLRS";
        // The demand sheet has its own code list: 2 means the combined school and 5 the
        // Hauptschule, whereas 2 selects the HS file for the hour table and 5 gives no subject
        // file.
        QTest::newRow("demand 2 is the combined school") << int(Planung) << 2 << "PLGH";
        QTest::newRow("demand 5 is the Hauptschule") << int(Planung) << 5 << "PLHS";
        QTest::newRow("demand 6: none") << int(Planung) << 6 << "";
    }
    void schoolTypeOpenersMapCodesToFiles()
    {
        QFETCH(int, art);
        QFETCH(int, code);
        QFETCH(QString, datei);
        Jahresumgebung umgebung;
        // An open file is handed over as the second argument, so the test also sees what the
        // opener does with the number it is given.
        const int16_t vorher = DateiOeffnenFrei(umgebung.programm("irgendwas"), 10);
        using Oeffner = int16_t (*)(int16_t, int16_t);
        const Oeffner oeffner[] = {FachdateiOeffnen, StundentafelOeffnen, KontingentdateiOeffnen, PlanungsdateiOeffnen};
        // Once closed, the old number may be given out again for the new file. That is why the
        // check below accepts an open number if it equals the one returned.
        const int16_t nr = oeffner[art](int16_t(code), vorher);
        // The file passed is closed in any case.
        QVERIFY(!DateiOffen(vorher) || nr == vorher);
        // A code without a file must return 0 and leave the data folder empty, not create a file
        // under some incomplete name.
        if (datei.isEmpty()) {
            QCOMPARE(nr, int16_t(0));
            QCOMPARE(QDir(DatenPfad).entryList(QDir::Files).size(), 0);
            return;
        }
        QCOMPARE(Datei(nr).pfad(), umgebung.daten(datei + "2026_27.PVQ"));
        DateiSchliessen(nr);
    }

    // The template names run crosswise to the files they fill: STaKonRS supplies the hour table
    // (marker 7) and STaRS the contingent file (marker 9). For code 2 the previous year's hour
    // table (marker 3) is the source.
    void hourTablesComeFromTheirTemplates()
    {
        Jahresumgebung umgebung;
        Testhilfen::dateiSchreiben(umgebung.programm("STaKonRS.PVQ"), saetzeBytes(QList<StundentafelSatz>{tafel(7)}));
        Testhilfen::dateiSchreiben(umgebung.programm("STaRS.PVQ"), saetzeBytes(QList<StundentafelSatz>{tafel(9)}));
        Testhilfen::dateiSchreiben(umgebung.daten("STHS2025_26.PVQ"), saetzeBytes(QList<StundentafelSatz>{tafel(3)}));

        DateiSchliessen(StundentafelOeffnen(1, 0));
        DateiSchliessen(KontingentdateiOeffnen(1, 0));
        DateiSchliessen(StundentafelOeffnen(2, 0));

        QCOMPARE(QFileInfo(PfadSTRS).size(), qint64(8580));
        QCOMPARE(satzAusDatei<StundentafelSatz>(PfadSTRS, 1), gespeichert(tafel(7)));
        QCOMPARE(satzAusDatei<StundentafelSatz>(PfadSTKonRS, 1), gespeichert(tafel(9)));
        QCOMPARE(satzAusDatei<StundentafelSatz>(PfadSTKonRS, 11), Satzcodec::leer<StundentafelSatz>());
        QCOMPARE(satzAusDatei<StundentafelSatz>(PfadSTHS, 1), gespeichert(tafel(3)));
    }

    void demandSheetIsCopiedOrPreset()
    {
        Jahresumgebung umgebung;
        LehrerbedarfSatz alt = LehrerbedarfNeu();
        // The changed value sets this sheet apart from a freshly preset one, so equality at the
        // end proves a copy.
        alt.Werte(1, 2) = 7;
        Testhilfen::dateiSchreiben(umgebung.daten("PLGS2025_26.PVQ"), Satzcodec::inBytes(alt));

        DateiSchliessen(PlanungsdateiOeffnen(1, 0));
        DateiSchliessen(PlanungsdateiOeffnen(4, 0));

        // Code 1 has no previous sheet and must get the presets, which are checked as stored
        // bytes; code 4 has one and must match it completely.
        const QByteArray neu = Testhilfen::dateiInhalt(PfadPLRS);
        QCOMPARE(neu.size(), 2032);
        QCOMPARE(neu.mid(0, 4), Testhilfen::hex("00 00 00 00"));
        QCOMPARE(neu.mid(4, 4), Testhilfen::hex("00 00 04 42"));
        QCOMPARE(satzAusDatei<LehrerbedarfSatz>(PfadPLGS, 1), alt);
    }

    // Runs through three years in turn. At first only the previous year's file exists and is
    // copied. Then ZEIT.PVQ is present as well and wins over the file just created for the year
    // before. At offset 5 neither exists, so 11 preset entries of ten characters are written.
    void lessonTimesPreferTheOlderYearIndependentFile()
    {
        Jahresumgebung umgebung;
        const QByteArray alt = QByteArray("7.45 8.30 ").repeated(11);
        const QByteArray vorjahr = QByteArray("8.00 8.45 ").repeated(11);
        Testhilfen::dateiSchreiben(umgebung.daten("ZEIT2025_26.PVQ"), vorjahr);

        DateiSchliessen(ZeitdateiOeffnen());
        QCOMPARE(Testhilfen::dateiInhalt(PfadZEIT), vorjahr);

        Testhilfen::dateiSchreiben(umgebung.daten("ZEIT.PVQ"), alt);
        umgebung.versatzSetzen(1);
        DateiSchliessen(ZeitdateiOeffnen());
        QCOMPARE(Testhilfen::dateiInhalt(PfadZEIT), alt);

        QFile::remove(umgebung.daten("ZEIT.PVQ"));
        umgebung.versatzSetzen(5);
        DateiSchliessen(ZeitdateiOeffnen());
        QCOMPARE(Testhilfen::dateiInhalt(PfadZEIT), QByteArray("00.0000.00").repeated(11));
    }

    void shortYearFileOpensAndLosesNothing()
    {
        Jahresumgebung umgebung;
        SkriptDialoge dialoge;
        // Record 2 keeps just its first two bytes, the "5b" of its name. Reading has to supply the
        // rest as blanks, and records beyond the end come back blank too.
        const QByteArray kurz = saetzeBytes(QList<KlasseSatz>{volleKlasse("5a"), volleKlasse("5b")}).left(5312 + 2);
        Testhilfen::dateiSchreiben(PfadDAT, kurz);

        const int16_t nr = KlassendateiOeffnen(0);
        QCOMPARE(SatzLesen<KlasseSatz>(nr, 1), gespeichert(volleKlasse("5a")));
        QCOMPARE(SatzLesen<KlasseSatz>(nr, 2).Kurz, QString("5b  "));
        QCOMPARE(SatzLesen<KlasseSatz>(nr, 2).KlLehrer, QString("    "));
        QCOMPARE(SatzLesen<KlasseSatz>(nr, 40), Satzcodec::leer<KlasseSatz>());
        DateiSchliessen(nr);
        // The padding happens only while reading: opening, reading and closing must leave the
        // short file byte for byte as it was.
        QCOMPARE(Testhilfen::dateiInhalt(PfadDAT), kurz);
        QVERIFY(dialoge.gezeigt.isEmpty());
    }

    void failedCreationLeavesNoFile()
    {
        Jahresumgebung umgebung;
        SkriptDialoge dialoge;
        // The data directory is a file: nothing can be written there.
        Testhilfen::dateiSchreiben(umgebung.verzeichnis.filePath("blockiert"), "x");
        DatenPfad = umgebung.verzeichnis.filePath("blockiert") + "/";
        // The file names are derived from DatenPfad, so they must be set again after the change.
        // Otherwise PfadDAT would still point into the usable folder and the creation would
        // succeed.
        DateinamenSetzen();
        QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, KlassendateiOeffnen(0));
        QVERIFY(!DateiVorhanden(PfadDAT));
    }

    void readOnlyYearOpensAndIsShown()
    {
        Jahresumgebung umgebung;
        SkriptDialoge dialoge;
        const QByteArray klassen = saetzeBytes(QList<KlasseSatz>{volleKlasse("5a"), volleKlasse("5b")});
        Testhilfen::dateiSchreiben(PfadDAT, klassen);
        // Comes after the class file is written, since the protection would block that too. Being
        // declared last, it is also destroyed before the environment it protects.
        Schreibschutz schutz(DatenPfad);

        const int16_t nr = KlassendateiOeffnen(0);
        QCOMPARE(SatzLesen<KlasseSatz>(nr, 2).Kurz, QString("5b  "));
        try {
            SatzSchreiben(nr, 1, volleKlasse("6a"));
            QFAIL("a write into a read-only data folder went through");
        } catch (const Laufzeitfehler& f) {
            QVERIFY2(f.beschreibung().contains("schreibgeschützt"), qPrintable(f.beschreibung()));
        }
        DateiSchliessen(nr);
        // The refused write must not have changed the file, not even in part.
        QCOMPARE(Testhilfen::dateiInhalt(PfadDAT), klassen);
        QVERIFY(dialoge.gezeigt.isEmpty());
    }

    // The room runs out after 1000 of 2032 bytes, in the middle of writing. The caller must get
    // the error, and the half-written sheet must not remain, because the next opening would take
    // it for a finished year file.
    void newYearFileOnAFullDiskIsNotCreated()
    {
        Jahresumgebung umgebung;
        {
            VolleFestplatte voll(1000); // the demand sheet has 2032 bytes
            try {
                PlanungsdateiOeffnen(1, 0);
                QFAIL("a demand sheet was reported as created on a full disk");
            } catch (const Laufzeitfehler& f) {
                QCOMPARE(f.nummer(), 61);
            }
        }
        QVERIFY(!DateiVorhanden(PfadPLRS));
        // An empty listing also rules out leftovers under another name, such as a temporary file.
        QCOMPARE(QDir(DatenPfad).entryList(QDir::Files), QStringList());
    }

    // Unlike the year files, this one is not created when missing: record 26 reads as blank, and
    // after closing there is still no file.
    void reductionCodesAreOnlyRead()
    {
        Jahresumgebung umgebung;
        const int16_t nr = AbkuerzungsdateiOeffnen();
        QCOMPARE(SatzLesen<AbkuerzungSatz>(nr, 26), Satzcodec::leer<AbkuerzungSatz>());
        DateiSchliessen(nr);
        QVERIFY(!QFile::exists(PfadAbkuerz));
    }

    void clearingFileNumbersKeepsTheAbsenceFile()
    {
        // The numbers are mere values; no file is opened under them. The absence file gets a
        // different one, so that keeping it can be told apart from the others being cleared.
        DateinummerProfil = DateinummerKlassen = DateinummerFaecher = DateinummerLehrer = DateinummerRaeume =
            DateinummerLAP = 3;
        DateinummerAbwesenheit = 4;
        DateinummernLoeschen();
        for (int16_t nr : {DateinummerProfil, DateinummerKlassen, DateinummerFaecher, DateinummerLehrer,
                           DateinummerRaeume, DateinummerLAP})
            QCOMPARE(nr, int16_t(0));
        QCOMPARE(DateinummerAbwesenheit, int16_t(4));
        // The variable is global and outlives this test, so it is put back to 0 for the tests that
        // follow.
        DateinummerAbwesenheit = 0;
    }

    // A window holding the absence file while the older version's file is renamed into its place
    // must write into the file that now stands there, not into the replaced one.
    void aHolderOfARenamedFileWritesIntoTheFileNowThere()
    {
        Jahresumgebung umgebung;
        const QString alt = umgebung.daten("RAUM_ALT.PVQ"), neu = umgebung.daten("RAUM_NEU.PVQ");
        Testhilfen::dateiSchreiben(neu, saetzeBytes(QList<RaumSatz>{{"R1  ", "Ersetzt"}}));
        Testhilfen::dateiSchreiben(alt, saetzeBytes(QList<RaumSatz>{{"R2  ", "Umbenannt"}}));
        Satzdatei halter(neu, RaumSatz::Laenge);
        halter.schreiben(1, RaumSatz{"R1  ", "Ersetzt"}); // the holder has the file open for writing

        // Replaces the file that halter has already written to. A handle kept from before could
        // still lead to the replaced file, so the next write has to go by what now stands under
        // the path.
        DateiUmbenennen(alt, neu);
        halter.schreiben(2, RaumSatz{"R3  ", "Geschrieben"});

        QVERIFY(!QFile::exists(alt));
        // Record 1 shows that the renamed content survived the later write, record 2 that the
        // write reached this file. Had it gone to the replaced one, record 2 would be missing
        // here.
        QCOMPARE(satzAusDatei<RaumSatz>(neu, 1).Bezeichnung.trimmed(), QString("Umbenannt"));
        QCOMPARE(satzAusDatei<RaumSatz>(neu, 2).Bezeichnung.trimmed(), QString("Geschrieben"));
    }
};

// Runs the tests without creating a Qt application object, so code under test here cannot rely on
// one or on its event loop.
QTEST_APPLESS_MAIN(TestJahresdateien)
#include "tst_Jahresdateien.moc"
