// Backup and restore of a year's files: which files count and are copied, the question before
// replacing, the files kept aside, and a failed run leaving the target as it was.

#include "core/Dateiroutinen.h"
#include "core/Datensicherung.h"
#include "core/Programm.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "tests/support/Dateistoerung.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Testhilfen.h"

#include <QDir>
#include <QtTest>
#include <cerrno>
#include <optional>

using Testhilfen::dateiInhalt;
using Testhilfen::dateiSchreiben;

namespace {

// The files of a data folder, each holding its own name as content.
void dateienAnlegen(const QString& ordner, const QStringList& namen, const QByteArray& praefix = {})
{
    // Makes missing parents too and accepts a folder that already exists, so a test can add files
    // in several steps.
    QDir().mkpath(ordner);
    // The prefix tells the origin apart: after a restore, "gesichert DAT2026_27.PVQ" under the
    // name dat2026_27.pvq shows both where the content came from and which file it replaced.
    for (const QString& n : namen)
        dateiSchreiben(MitTrenner(ordner) + n, praefix + n.toUtf8());
}

// Hidden files are included so that leftovers cannot escape the comparison. Subfolders are not
// listed, and names in capitals sort before those in small letters, an order the expected lists
// rely on.
QStringList inhalt(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

// The tests run JahresdateienKopieren in both directions: from DatenPfad to a folder Ablage as a
// backup, and back as a restore. Its result is judged by three things: the returned fields, the
// folder listings and the contents.
class TestDatensicherung : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheTwelveKindsOfTheSelectedYearCount_data()
    {
        QTest::addColumn<QStringList>("dateien");
        QTest::addColumn<int>("anzahl");
        // These files belong to the year and still count as 0. The count covers fewer kinds than
        // the copy, which takes a LAW file along.
        QTest::newRow("absences and demand sheet only") << QStringList{"LAW2026_27.PVQ", "PLRS2026_27.PVQ"} << 0;
        QTest::newRow("class file") << QStringList{"DAT2026_27.PVQ"} << 1;
        QTest::newRow("names in any case") << QStringList{"dat2026_27.pvq", "Leh2026_27.Pvq"} << 2;
        QTest::newRow("other years do not count") << QStringList{"DAT2025_26.PVQ", "LEH2027_28.PVQ"} << 0;
        // Fourteen files are made and twelve are expected, so this row also shows that two of
        // these kinds are left out.
        QTest::newRow("all twelve") << QStringList{"DAT2026_27.PVQ",  "LEH2026_27.PVQ",  "RAU2026_27.PVQ",
                                                   "FRS2026_27.PVQ",  "FHS2026_27.PVQ",  "FFS2026_27.PVQ",
                                                   "FGS2026_27.PVQ",  "STRS2026_27.PVQ", "STHS2026_27.PVQ",
                                                   "STFS2026_27.PVQ", "LAP2026_27.PVQ",  "ZEIT2026_27.PVQ",
                                                   "STGS2026_27.PVQ", "LAB2026_27.PVQ"}
                                    << 12;
    }
    void onlyTheTwelveKindsOfTheSelectedYearCount()
    {
        QFETCH(QStringList, dateien);
        QFETCH(int, anzahl);
        // The environment is set up before DatenPfad is used, here and in the other tests that
        // need it.
        Jahresumgebung u;
        dateienAnlegen(DatenPfad, dateien);
        // Only the folder is passed; the year is the one currently selected in the program, while
        // JahresdateienKopieren is given its year as an argument.
        QCOMPARE(DateienZaehlen(DatenPfad), int16_t(anzahl));
        QCOMPARE(DateienZaehlen(u.programm("Ablage/")), int16_t(0)); // a missing folder holds none
    }

    void everyFileOfTheYearIsCopiedIntoAMissingFolder()
    {
        Jahresumgebung u;
        // Five of the eight names end in 2026_27.PVQ in some spelling and are copied. The others
        // have a different year, no year, or a further ending behind it.
        dateienAnlegen(DatenPfad, {"DAT2026_27.PVQ", "LAW2026_27.PVQ", "LAB2026_27.PVQ", "STKonRS2026_27.PVQ",
                                   "plrs2026_27.pvq", "DAT2025_26.PVQ", "ZEIT.PVQ", "DAT2026_27.PVQ.alt"});
        bool gefragt = false;
        // The callback notes that it was called and agrees, so an unwanted question shows up in
        // gefragt and not as a refused copy.
        const auto e = JahresdateienKopieren(DatenPfad, "2026_27", u.programm("Ablage/"), QString(),
                                             [&](const QStringList&) { return gefragt = true; });
        QVERIFY(e.erfolgreich);
        // The target folder does not exist yet, so there is nothing to replace and nothing to ask.
        QVERIFY(!gefragt);
        QVERIFY(e.aufbewahrt.isEmpty());
        // Each file keeps its own spelling, and the result lists the names in the same order as
        // the folder listing.
        const QStringList erwartet{"DAT2026_27.PVQ", "LAB2026_27.PVQ", "LAW2026_27.PVQ", "STKonRS2026_27.PVQ",
                                   "plrs2026_27.pvq"};
        QCOMPARE(inhalt(u.programm("Ablage")), erwartet);
        QCOMPARE(e.kopiert, erwartet);
        QCOMPARE(dateiInhalt(u.programm("Ablage/STKonRS2026_27.PVQ")), QByteArray("STKonRS2026_27.PVQ"));
    }

    void refusedReplacementCopiesNothing()
    {
        Jahresumgebung u;
        dateienAnlegen(DatenPfad, {"DAT2026_27.PVQ", "LEH2026_27.PVQ"}, "neu ");
        dateienAnlegen(u.programm("Ablage"), {"DAT2026_27.PVQ"}, "alt ");
        QStringList vorhanden;
        // The callback receives the names that would be replaced; returning false refuses the
        // whole run.
        const auto e =
            JahresdateienKopieren(DatenPfad, "2026_27", u.programm("Ablage/"), QString(), [&](const QStringList& v) {
                vorhanden = v;
                return false;
            });
        QVERIFY(!e.erfolgreich);
        // A refusal is unsuccessful but has no error text, which is how a caller can tell it from
        // a failure.
        QVERIFY(e.fehler.isEmpty());
        QCOMPARE(vorhanden, QStringList{"DAT2026_27.PVQ"});
        // The teacher file would have replaced nothing, yet it is not copied either: the answer
        // holds for the whole set.
        QCOMPARE(inhalt(u.programm("Ablage")), QStringList{"DAT2026_27.PVQ"});
        QCOMPARE(dateiInhalt(u.programm("Ablage/DAT2026_27.PVQ")), QByteArray("alt DAT2026_27.PVQ"));
    }

    void restoreKeepsTheReplacedFilesAndLeavesNoSecondCase()
    {
        Jahresumgebung u;
        // The class file is in capitals in the backup and in small letters in the data folder, so
        // a copy by plain name would leave two class files on a case-sensitive file system.
        dateienAnlegen(u.programm("Ablage"), {"DAT2026_27.PVQ", "RAU2026_27.PVQ"}, "gesichert ");
        dateienAnlegen(DatenPfad, {"dat2026_27.pvq", "LEH2026_27.PVQ"}, "aktuell ");
        // The folder for the replaced files lies inside the source folder and does not exist yet;
        // the run has to make it.
        const QString aufbewahren = u.programm("Ablage/2026-10-01_08-30-00/");
        const auto e = JahresdateienKopieren(u.programm("Ablage"), "2026_27", DatenPfad, aufbewahren,
                                             [](const QStringList&) { return true; });
        QVERIFY(e.erfolgreich);
        QCOMPARE(e.aufbewahrt, aufbewahren);
        // The room file is new, the teacher file is missing from the backup and stays, and the
        // class file keeps the spelling it had in the data folder.
        QCOMPARE(inhalt(DatenPfad), (QStringList{"LEH2026_27.PVQ", "RAU2026_27.PVQ", "dat2026_27.pvq"}));
        QCOMPARE(dateiInhalt(u.daten("dat2026_27.pvq")), QByteArray("gesichert DAT2026_27.PVQ"));
        QCOMPARE(dateiInhalt(u.daten("LEH2026_27.PVQ")), QByteArray("aktuell LEH2026_27.PVQ"));
        // Only the replaced file is kept, as it was.
        QCOMPARE(inhalt(aufbewahren), QStringList{"dat2026_27.pvq"});
        QCOMPARE(dateiInhalt(aufbewahren + "dat2026_27.pvq"), QByteArray("aktuell dat2026_27.pvq"));
    }

    void openRecordFileReadsTheRestoredFile()
    {
        Jahresumgebung u;
        // Two records that differ in Kurz, each written as a file of one record, show which file a
        // read comes from.
        RaumSatz alt, neu;
        alt.Kurz = "R1";
        neu.Kurz = "R2";
        dateiSchreiben(PfadRAU, Satzcodec::inBytes(alt));
        QDir().mkpath(u.programm("Ablage"));
        dateiSchreiben(u.programm("Ablage/RAU2026_27.PVQ"), Satzcodec::inBytes(neu));
        // Opened before the restore and not reopened after it. A number still tied to the replaced
        // file would go on giving R1 below.
        const int16_t nr = DateiOeffnenFrei(PfadRAU, RaumSatz::Laenge);
        QCOMPARE(SatzLesen<RaumSatz>(nr, 1).Kurz.trimmed(), QString("R1"));
        QVERIFY(JahresdateienKopieren(u.programm("Ablage"), "2026_27", DatenPfad, QString(), [](const QStringList&) {
                    return true;
                }).erfolgreich);
        QCOMPARE(SatzLesen<RaumSatz>(nr, 1).Kurz.trimmed(), QString("R2"));
        DateiSchliessen(nr);
    }

    void failureBeforeReplacingLeavesTheTargetAsItWas()
    {
        // Making the folder for the replaced files has to come before the first replacement;
        // otherwise the class file could be lost without a kept copy.
        Jahresumgebung u;
        dateienAnlegen(u.programm("Ablage"), {"DAT2026_27.PVQ", "LEH2026_27.PVQ"}, "gesichert ");
        dateienAnlegen(DatenPfad, {"DAT2026_27.PVQ"}, "aktuell ");
        // The folder to keep the replaced files in cannot be made: a file stands in its way.
        dateiSchreiben(u.programm("Ablage/gesperrt"), "x");
        // The closing separator asks for a folder of the name that the file already has.
        const auto e = JahresdateienKopieren(u.programm("Ablage"), "2026_27", DatenPfad, u.programm("Ablage/gesperrt/"),
                                             [](const QStringList&) { return true; });
        QVERIFY(!e.erfolgreich);
        // The message has to name the obstacle, so that the user can find it.
        QVERIFY(e.fehler.contains("gesperrt"));
        QCOMPARE(inhalt(DatenPfad), QStringList{"DAT2026_27.PVQ"}); // no half-copied files either
        QCOMPARE(dateiInhalt(u.daten("DAT2026_27.PVQ")), QByteArray("aktuell DAT2026_27.PVQ"));
    }

    void restoreWithATargetThatCannotBeReplacedChangesNothing_data()
    {
        // ordnerImWeg chooses between a folder under the name of the room file and a refused
        // teacher file; grund is a word the message must contain.
        QTest::addColumn<bool>("ordnerImWeg");
        QTest::addColumn<QString>("grund");
        QTest::newRow("read-only teacher file") << false << "schreibgeschützt";
        QTest::newRow("a folder in the room file's place") << true << "Verzeichnis";
    }
    void restoreWithATargetThatCannotBeReplacedChangesNothing()
    {
        QFETCH(bool, ordnerImWeg);
        QFETCH(QString, grund);
        Jahresumgebung u;
        dateienAnlegen(u.programm("Ablage"), {"DAT2026_27.PVQ", "LEH2026_27.PVQ", "RAU2026_27.PVQ"}, "gesichert ");
        dateienAnlegen(DatenPfad, {"DAT2026_27.PVQ", "LEH2026_27.PVQ"}, "aktuell ");
        std::optional<Schreibschutz> schutz;
        if (ordnerImWeg)
            QVERIFY(QDir(DatenPfad).mkdir("RAU2026_27.PVQ"));
        else
            schutz.emplace([&](const QString& pfad) { return pfad == u.daten("LEH2026_27.PVQ") ? EACCES : 0; });

        const auto e = JahresdateienKopieren(u.programm("Ablage"), "2026_27", DatenPfad, QString(),
                                             [](const QStringList&) { return true; });
        QVERIFY(!e.erfolgreich);
        QVERIFY2(e.fehler.contains(grund), qPrintable(e.fehler));
        QCOMPARE(dateiInhalt(u.daten("DAT2026_27.PVQ")), QByteArray("aktuell DAT2026_27.PVQ"));
        QCOMPARE(dateiInhalt(u.daten("LEH2026_27.PVQ")), QByteArray("aktuell LEH2026_27.PVQ"));
        // The listing leaves folders out, so the one standing in the room file's place does not
        // appear and both rows expect the same two names.
        QCOMPARE(QDir(DatenPfad).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"DAT2026_27.PVQ", "LEH2026_27.PVQ"}));
    }

    void replacementFailingPartWayPutsBackWhatWasReplaced()
    {
        Jahresumgebung u;
        dateienAnlegen(u.programm("Ablage"), {"DAT2026_27.PVQ", "LEH2026_27.PVQ", "RAU2026_27.PVQ"}, "gesichert ");
        dateienAnlegen(DatenPfad, {"DAT2026_27.PVQ", "LEH2026_27.PVQ"}, "aktuell ");
        // The record length 7 is the length of the word aktuell. From the restored file record 1
        // would read gesiche, so the two states cannot be confused.
        const int16_t nr = DateiOeffnenFrei(u.daten("DAT2026_27.PVQ"), 7);
        QCOMPARE(Datei(nr).lesen(1), QByteArray("aktuell"));
        // The teacher file passes the check before anything is replaced, then its replacement is
        // refused, after the class file was already replaced.
        int gefragt = 0;
        // The counter rises only for the teacher file, because && skips it for other paths. The
        // first question gives 1 and passes, the second gives 2 and is refused with EACCES.
        Schreibschutz schutz(
            [&](const QString& pfad) { return pfad == u.daten("LEH2026_27.PVQ") && ++gefragt > 1 ? EACCES : 0; });

        const QString aufbewahren = u.programm("Ablage/2026-10-01_08-30-00/");
        const auto e = JahresdateienKopieren(u.programm("Ablage"), "2026_27", DatenPfad, aufbewahren,
                                             [](const QStringList&) { return true; });
        QVERIFY(!e.erfolgreich);
        // Shows that the second question was really asked; without it the failure might have come
        // earlier and no undoing would have been tested.
        QVERIFY(gefragt > 1);
        // The message may say that the year is unchanged only because the replaced class file was
        // put back, which the next checks confirm.
        QVERIFY2(e.fehler.contains("unverändert"), qPrintable(e.fehler));
        QCOMPARE(dateiInhalt(u.daten("DAT2026_27.PVQ")), QByteArray("aktuell DAT2026_27.PVQ"));
        QCOMPARE(dateiInhalt(u.daten("LEH2026_27.PVQ")), QByteArray("aktuell LEH2026_27.PVQ"));
        QCOMPARE(QDir(DatenPfad).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"DAT2026_27.PVQ", "LEH2026_27.PVQ"}));
        QCOMPARE(Datei(nr).lesen(1), QByteArray("aktuell")); // its holder reads the old file again
        DateiSchliessen(nr);
    }

    // A failed copy says in German which file could not be copied and why, and that the year
    // stayed as it was; it shows none of the program's inner names or the system's English.
    void failedRestoreSaysWhichFileAndWhyInPlainGerman_data()
    {
        // stoerung is the key for the disturbance in the test method, datei the file the message
        // must blame, and grund a part of the cause it must give.
        QTest::addColumn<QString>("stoerung");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("grund");
        QTest::newRow("full disk") << "voll"
                                   << "LEH2026_27.PVQ"
                                   << "Datenträger ist voll";
        QTest::newRow("read-only year") << "schreibgeschützt"
                                        << "DAT2026_27.PVQ"
                                        << "schreibgeschützt";
        QTest::newRow("a folder in a file's place") << "ordner"
                                                    << "RAU2026_27.PVQ"
                                                    << "Verzeichnis";
        QTest::newRow("failing device") << "gerät"
                                        << "DAT2026_27.PVQ"
                                        << "Datenträger meldet einen Fehler";
    }
    void failedRestoreSaysWhichFileAndWhyInPlainGerman()
    {
        QFETCH(QString, stoerung);
        QFETCH(QString, datei);
        QFETCH(QString, grund);
        Jahresumgebung u;
        const QString ablage = u.programm("Ablage/");
        dateienAnlegen(ablage, {"DAT2026_27.PVQ", "RAU2026_27.PVQ"}, "gesichert ");
        // The teacher file has 5000 bytes, more than the 1000 given to VolleFestplatte, while the
        // class file has only 24. So the full disk is expected to be reported for the teacher
        // file.
        dateiSchreiben(ablage + "LEH2026_27.PVQ", QByteArray(5000, 'l'));
        dateienAnlegen(DatenPfad, {"DAT2026_27.PVQ", "LEH2026_27.PVQ"}, "aktuell ");
        // Optional, so that a row creates only the guard it needs and can end it before the
        // checks.
        std::optional<VolleFestplatte> voll;
        std::optional<Schreibschutz> schutz;
        if (stoerung == "voll")
            voll.emplace(1000);
        else if (stoerung == "schreibgeschützt")
            schutz.emplace(DatenPfad);
        else if (stoerung == "ordner")
            QVERIFY(QDir(DatenPfad).mkdir("RAU2026_27.PVQ"));
        else if (stoerung == "gerät")
            schutz.emplace([](const QString& pfad) { return pfad.endsWith(".velmora-neu") ? EIO : 0; });

        const auto e = JahresdateienKopieren(ablage, "2026_27", DatenPfad, u.programm("Ablage/aufbewahrt/"),
                                             [](const QStringList&) { return true; });
        // Both guards end here, so the contents are read back without a disturbance.
        voll.reset();
        schutz.reset();
        QVERIFY(!e.erfolgreich);
        // The message is checked in three parts: it starts with the file, contains the cause and
        // ends by saying that the year is unchanged.
        QVERIFY2(e.fehler.startsWith("Die Datei " + datei + " konnte nicht kopiert werden."), qPrintable(e.fehler));
        QVERIFY2(e.fehler.contains(grund), qPrintable(e.fehler));
        QVERIFY2(e.fehler.endsWith("Die Dateien des Schuljahres sind unverändert geblieben."), qPrintable(e.fehler));
        // The word boundaries keep the short English words from matching inside German ones: "for"
        // does not hit "fort". The two class names are searched for anywhere in the text.
        static const QRegularExpression fremd(
            "Laufzeitfehler|Kopierergebnis|\\b(the|to|for|of|No|Cannot|Failure|denied|space|error)\\b");
        QVERIFY2(!e.fehler.contains(fremd), qPrintable(e.fehler));
        QCOMPARE(dateiInhalt(u.daten("DAT2026_27.PVQ")), QByteArray("aktuell DAT2026_27.PVQ"));
        QCOMPARE(dateiInhalt(u.daten("LEH2026_27.PVQ")), QByteArray("aktuell LEH2026_27.PVQ"));
        QCOMPARE(QDir(DatenPfad).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"DAT2026_27.PVQ", "LEH2026_27.PVQ"}));
    }

    void keptFolderIsDatedAndNeverReused()
    {
        QTemporaryDir ablage;
        // A fixed time instead of the clock makes the folder name predictable: 8:30:05 on 1
        // October 2026 becomes 2026-10-01_08-30-05.
        const QDateTime zeit(QDate(2026, 10, 1), QTime(8, 30, 5));
        const QString erster = AufbewahrungsordnerBilden(ablage.path(), zeit);
        QCOMPARE(erster, ablage.path() + "/2026-10-01_08-30-05/");
        // With the folder in place, the same second must give a different name, here with _2
        // added, so that files kept earlier are not mixed with new ones.
        QDir().mkpath(erster);
        QCOMPARE(AufbewahrungsordnerBilden(ablage.path(), zeit), ablage.path() + "/2026-10-01_08-30-05_2/");
    }
};

// This variant runs the tests without creating an application object, so nothing here may depend
// on one.
QTEST_APPLESS_MAIN(TestDatensicherung)
#include "tst_Datensicherung.moc"
