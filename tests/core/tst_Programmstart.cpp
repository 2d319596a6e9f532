// The start-up of the program without its window: profile, data directory, school line, and
// the check of a newly chosen data directory.

#include "core/Dialogdienst.h"
#include "core/Laufzeitfehler.h"
#include "core/Programm.h"
#include "core/Programmstart.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "platform/SkriptDialoge.h"
#include "tests/support/Dateistoerung.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"

#include <QDir>
#include <QtTest>

using Testhilfen::beispielprofil;
using Testhilfen::profilAblegen;

// Checks the start-up logic in two layers: first the single decisions (school line, restricted
// mode, saved and newly chosen data directory), then whole runs of ProgrammStarten on a prepared
// program directory. A run reports in two ways, through the returned Startergebnis with its
// messages and through shared globals such as DatenPfad, SchulKopf and Profil, so the slots look
// at both. The profile has to be stored with profilAblegen before the start, because a start
// without one is refused. Messages come back as data and are not shown.
class TestProgrammstart : public QObject
{
    Q_OBJECT

private slots:
    void schoolLineJoinsNamePlaceAndVersion()
    {
        auto p = beispielprofil();
        // The two leading blanks must be gone from the result, while the two blanks between name
        // and place are the separator that SchulKopfBilden puts in. SchulzeileBilden then only
        // wraps that header in the stars and the version.
        p.Schulname = QStringLiteral("  Realschule am Berg");
        QCOMPARE(SchulKopfBilden(p), QString("Realschule am Berg  Talheim"));
        QCOMPARE(SchulzeileBilden(SchulKopfBilden(p), "3.0.6"), QString("*** Realschule am Berg  Talheim V3.0.6 ***"));
    }

    void restrictedModeOnlyForCapitalOrSmallJ_data()
    {
        QTest::addColumn<QString>("zeichen");
        QTest::addColumn<bool>("eingeschraenkt");
        QTest::newRow("J") << "J" << true;
        QTest::newRow("j") << "j" << true;
        QTest::newRow("N") << "N" << false;
        QTest::newRow("n") << "n" << false;
        // A blank field counts as unrestricted, just like an unknown letter, so only an explicit J
        // or j switches the restriction on.
        QTest::newRow("blank") << " " << false;
        QTest::newRow("other") << "x" << false;
    }
    void restrictedModeOnlyForCapitalOrSmallJ()
    {
        QFETCH(QString, zeichen);
        QFETCH(bool, eingeschraenkt);
        auto p = beispielprofil();
        p.Eingeschraenkt = zeichen;
        QCOMPARE(IstEingeschraenkt(p), eingeschraenkt);
    }

    // The function only decides and touches no disk or profile; the flags tell the caller what to
    // do. The three cases are: the directory exists and is used, it is missing and is to be
    // created, or its drive is out of reach and the standard directory takes its place.
    void savedDirectoryDecision()
    {
        Jahresumgebung u;
        const QString standard = u.programm("Dateien/");

        // chopped(1) takes the closing separator off the saved path. The result must carry it
        // again, since file names are appended directly to DatenPfad.
        const auto vorhanden = GespeichertesVerzeichnisPruefen(u.daten("").chopped(1), standard);
        QCOMPARE(vorhanden.datenPfad, DatenPfad); // with its separator
        QVERIFY(!vorhanden.anlegen && !vorhanden.profilLeeren && vorhanden.meldung.text.isEmpty());

        const QString fehlt = u.verzeichnis.filePath("Schule/Daten/");
        const auto anlegen = GespeichertesVerzeichnisPruefen(fehlt, standard);
        QCOMPARE(anlegen.datenPfad, fehlt);
        QVERIFY(anlegen.anlegen && !anlegen.profilLeeren);
        QCOMPARE(anlegen.meldung.titel, QString("Velmora Meldung..."));
        QCOMPARE(anlegen.meldung.symbol, Symbol::Kritisch);
        QCOMPARE(anlegen.meldung.text,
                 "Das in einer früheren Sitzung mit Velmora eingestellte Standardverzeichnis:\r\n" + fehlt +
                     "\r\nwurde nicht gefunden!\r\nEs wird neu erstellt, enthält aber danach noch keine Dateien!!");
        QVERIFY(!QFileInfo::exists(fehlt)); // nothing is made before the message is read

        // A profile carried over from a drive-letter system names a drive this one cannot reach.
        const auto fremd = GespeichertesVerzeichnisPruefen("D:\\Schule\\Daten\\", standard);
        // Here the saved path is given up altogether. profilLeeren asks the caller to blank the
        // entry in the profile, and anlegen stays false because nothing can be made on that drive.
        QCOMPARE(fremd.datenPfad, standard);
        QVERIFY(fremd.profilLeeren && !fremd.anlegen);
        QCOMPARE(fremd.meldung.titel, QString("Hinweis..."));
        QCOMPARE(fremd.meldung.text, "Das in einer früheren Sitzung mit Velmora eingestellte Standard-Laufwerk:\r\n"
                                     "D: (Unbekannt) ist nicht  bereit.\r\n"
                                     "Es wird das Standardverzeichnis von Velmora:\r\n" +
                                         standard + "\r\nverwendet!");
    }

    void folderChainIsCreatedBelowTenLevelsToo()
    {
        QTemporaryDir wurzel;
        QString ordner = wurzel.path();
        // Gives .../Ebene1/Ebene2 and so on down to Ebene12. None of these folders exists yet, so
        // one call has to create all twelve, parents first.
        for (int i = 1; i <= 12; ++i)
            ordner += QStringLiteral("/Ebene%1").arg(i);
        OrdnerketteAnlegen(ordner + "/");
        QVERIFY(QFileInfo(ordner).isDir());

        // A plain file stands where the chain needs a folder, so "Unter" cannot be created below
        // it. The failure has to reach the caller as a Laufzeitfehler and not pass silently.
        Testhilfen::dateiSchreiben(wurzel.filePath("Datei"), "x");
        QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, OrdnerketteAnlegen(wurzel.filePath("Datei/Unter/")));
    }

    // The drive type is handed in as a number, so each kind of drive can be tried without having
    // one. Only types 2 and 3 are accepted, and the name is then checked as well.
    void newDataDirectoryNeedsFixedOrNetworkDriveAndAStorableName_data()
    {
        QTest::addColumn<QString>("ordner");
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("erste"); // first line of the refusal; empty: accepted
        const QString ungeeignet = "Das gewählte Laufwerk eignet sich nicht als Standardlaufwerk!";
        const QString zulang = "Der Name des gewählten Verzeichnisses kann im Schulprofil nicht gespeichert werden";
        QTest::newRow("unknown") << "/srv/daten/" << 0 << ungeeignet;
        QTest::newRow("removable") << "/media/stick/" << 1 << ungeeignet;
        QTest::newRow("fixed disk") << "/srv/daten/" << 2 << "";
        QTest::newRow("network") << "/mnt/schule/" << 3 << "";
        QTest::newRow("cd-rom") << "/media/cdrom/" << 4 << ungeeignet;
        QTest::newRow("ram disk") << "/tmp/daten/" << 5 << ungeeignet;
        // A slash, 98 letters and a slash make exactly 100 characters, which just fills the
        // 100-byte directory field of the profile. The next row is one character longer and must
        // be refused, as a shortened path would name another directory.
        QTest::newRow("100 characters") << "/" + QString(98, 'a') + "/" << 2 << "";
        QTest::newRow("101 characters") << "/" + QString(99, 'a') + "/" << 2 << zulang;
        QTest::newRow("outside the code page") << "/srv/Ωmega/" << 2 << zulang;
    }
    void newDataDirectoryNeedsFixedOrNetworkDriveAndAStorableName()
    {
        QFETCH(QString, ordner);
        QFETCH(int, typ);
        QFETCH(QString, erste);
        // The last argument is the directory in force until now. A refusal has to quote it at its
        // end, so that the user knows where the files stay.
        const Meldung m = NeuesVerzeichnisPruefen(ordner, int16_t(typ), "/alt/Dateien/");
        if (erste.isEmpty()) {
            QVERIFY(m.text.isEmpty());
            return;
        }
        QVERIFY2(m.text.startsWith(erste), qPrintable(m.text));
        QVERIFY(m.text.endsWith("\r\nDas Verzeichnis für die Velmora-Dateien bleibt weiterhin:\r/alt/Dateien/"));
        QCOMPARE(m.titel, QString("Auftrag ausgeführt..."));
    }

    // No profile is stored here. The start must stop with a single critical message that names the
    // missing file, and the caller has to look at gestartet before going on.
    void withoutProfileTheProgramDoesNotStart()
    {
        Jahresumgebung u;
        SkriptDialoge dialoge;
        const Startergebnis start = ProgrammStarten(u.programm(""));
        QVERIFY(!start.gestartet);
        QVERIFY(dialoge.gezeigt.isEmpty());
        QCOMPARE(start.meldungen.size(), size_t(1));
        QCOMPARE(start.meldungen[0].symbol, Symbol::Kritisch);
        QVERIFY(start.meldungen[0].text.contains("Schulprofil.PVQ"));
    }

    void startReadsProfileAndSetsTheSharedState()
    {
        Jahresumgebung u(QDate(2026, 10, 1), 3);
        auto profil = beispielprofil();
        profil.UntisHinweis = QStringLiteral("0");
        profilAblegen(u, profil);
        SkriptDialoge dialoge;
        // Both globals are set to values the start does not use, so the later checks for "Arial"
        // and true prove that ProgrammStarten sets them itself.
        Druckschrift = "Courier";
        Graueinfaerbung = false;

        const Startergebnis start = ProgrammStarten(u.programm(""));
        QVERIFY(start.gestartet);
        QVERIFY(start.meldungen.empty());
        QVERIFY(dialoge.gezeigt.isEmpty());
        QCOMPARE(ProgrammPfad, u.programm(""));
        QCOMPARE(DatenPfad, u.programm("Dateien/"));
        QVERIFY(QFileInfo(u.programm("Dateien")).isDir());
        QCOMPARE(ProfilZahl, int16_t(30));
        // The hint flag becomes "1" only in memory. The record on disk keeps its "0", which shows
        // that an ordinary start does not write the profile back.
        QCOMPARE(Profil.UntisHinweis, QString("1"));
        QCOMPARE(satzAusDatei<Schulprofil>(u.programm(ProfilDateiName), 1).UntisHinweis, QString("0"));
        QCOMPARE(SchulKopf, QString("Realschule am Berg  Talheim"));
        QCOMPARE(VersionsText, VersionsTextBilden());
        QCOMPARE(Druckschrift, QString("Arial"));
        QVERIFY(Graueinfaerbung);
        QCOMPARE(SchuljahrVersatz, int16_t(0));
        // The date 1 October 2026 lies in the school year 2026/27, hence the offset 0 above and
        // the suffix 2026_27 in the file name.
        QCOMPARE(PfadDAT, u.programm("Dateien/DAT2026_27.PVQ"));
    }

    void olderLayoutThatCannotBeConvertedIsNamedAtStart()
    {
        Jahresumgebung u;
        profilAblegen(u, beispielprofil());
        // 50 subject records of the older 28-byte layout, on a read-only data folder.
        const QByteArray alt = QByteArray("D   Deutsch             1 4A").repeated(50);
        QDir().mkpath(u.programm("Dateien"));
        Testhilfen::dateiSchreiben(u.programm("Dateien/FHS2026_27.PVQ"), alt);
        SkriptDialoge dialoge;
        // Declared outside the block so that the result outlives the write protection, which is
        // meant to cover the start alone.
        Startergebnis start;
        {
            Schreibschutz schutz(u.programm("Dateien"));
            start = ProgrammStarten(u.programm(""));
        }
        // A conversion that fails does not stop the program. It costs one message naming the file
        // and the reason, and the old records must remain byte for byte.
        QVERIFY(start.gestartet);
        QCOMPARE(start.meldungen.size(), size_t(1));
        QVERIFY2(start.meldungen[0].text.contains("FHS2026_27.PVQ: ") &&
                     start.meldungen[0].text.contains("schreibgeschützt"),
                 qPrintable(start.meldungen[0].text));
        QCOMPARE(Testhilfen::dateiInhalt(u.programm("Dateien/FHS2026_27.PVQ")), alt);
    }

    void missingSavedDirectoryIsCreatedAfterOneMessage()
    {
        Jahresumgebung u;
        const QString gespeichert = u.verzeichnis.filePath("Schule/Daten/");
        profilAblegen(u, beispielprofil(gespeichert));
        SkriptDialoge dialoge;
        const Startergebnis start = ProgrammStarten(u.programm(""));
        QVERIFY(start.gestartet);
        QVERIFY(dialoge.gezeigt.isEmpty());
        QCOMPARE(start.meldungen.size(), size_t(1));
        QCOMPARE(start.meldungen[0].titel, QString("Velmora Meldung..."));
        // The start carries out what GespeichertesVerzeichnisPruefen decided: both missing levels
        // exist now, and the paths of the data files are built on the saved directory, not on the
        // standard one.
        QVERIFY(QFileInfo(gespeichert).isDir());
        QCOMPARE(DatenPfad, gespeichert);
        QCOMPARE(PfadLEH, gespeichert + "LEH2026_27.PVQ");
    }

    void unreachableSavedDirectoryIsBlankedInTheProfile()
    {
        Jahresumgebung u;
        const Schulprofil vorher = beispielprofil("D:\\Schule\\Daten\\");
        profilAblegen(u, vorher);
        SkriptDialoge dialoge;
        const Startergebnis start = ProgrammStarten(u.programm(""));
        QVERIFY(start.gestartet);
        QVERIFY(dialoge.gezeigt.isEmpty());
        QCOMPARE(start.meldungen.size(), size_t(1));
        QCOMPARE(start.meldungen[0].titel, QString("Hinweis..."));
        QCOMPARE(DatenPfad, u.programm("Dateien/"));

        // Offsets 168 UntisHinweis, 220 Datenverzeichnis (100); everything else as it was.
        const QByteArray danach = Testhilfen::dateiInhalt(u.programm(ProfilDateiName));
        QByteArray erwartet = Satzcodec::inBytes(vorher);
        // Blanking the directory writes the profile back, and the "1" set in memory goes to disk
        // with it, unlike in an ordinary start. The replacement is as long as the field, bytes 220
        // to 319, so all later offsets stay valid.
        erwartet[168] = '1';
        erwartet.replace(220, 100, QByteArray(100, ' '));
        QCOMPARE(danach, erwartet);
    }
};

// No application object is created, so the start-up code tested here has to manage without one.
// The moc include below is needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestProgrammstart)
#include "tst_Programmstart.moc"
