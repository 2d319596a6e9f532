/*
 * Exercises the file helpers on real files in a temporary folder that each test makes for itself:
 * finding a name in any case, judging whether the drive of a path is ready, cutting text at a
 * null, and replacing files. The replacement tests share one pattern: write old content, provoke a
 * failure, then check the exception, the old content and the folder listing. Failures come from
 * real obstacles, such as a folder in the file's place, or from the guard objects VolleFestplatte
 * and Schreibschutz, which act only while they exist. Those guards therefore have to be gone
 * before the results are read back.
 */
#include "core/Dateiroutinen.h"
#include "core/Laufzeitfehler.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "tests/support/Dateistoerung.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>
#include <cerrno>
#include <optional>

class TestDateiroutinen : public QObject
{
    Q_OBJECT
private slots:
    void ein_ordner_ist_keine_datei();
    void dateinamen_ohne_ruecksicht_auf_gross_und_klein();
    void laufwerk_eines_lokalen_ordners();
    void ordner_auf_nicht_eingehaengtem_laufwerk_ist_nicht_bereit();
    void pfad_ohne_laufwerksteil_ist_ein_fehler();
    void nullAbschneiden();
    void datei_ersetzen_schreibt_ganz_oder_gar_nicht();
    void mehrere_dateien_werden_gemeinsam_ersetzt_oder_keine();
    // Qt Test runs the slot with the suffix _data first and then calls the test of the same name
    // once for each row, so the two names must change together.
    void verweigertes_ersetzen_laesst_die_alte_datei_und_sagt_warum_data();
    void verweigertes_ersetzen_laesst_die_alte_datei_und_sagt_warum();
    void fehler_nennt_die_datei_des_nutzers_und_den_grund_auf_deutsch_data();
    void fehler_nennt_die_datei_des_nutzers_und_den_grund_auf_deutsch();
};

void TestDateiroutinen::ein_ordner_ist_keine_datei()
{
    QTemporaryDir dir;
    // The folder does exist on disk; it is refused because it is not a file.
    QVERIFY(!DateiVorhanden(dir.path()));
    QVERIFY(!DateiVorhanden(dir.filePath(QStringLiteral("fehlt.PVQ"))));
    Testhilfen::dateiSchreiben(dir.filePath(QStringLiteral("DAT2026_27.PVQ")), "x");
    QVERIFY(DateiVorhanden(dir.filePath(QStringLiteral("DAT2026_27.PVQ"))));
    // Asked in lower case for a file stored in upper case, which a plain existence test would miss
    // on a case-sensitive file system.
    QVERIFY(DateiVorhanden(dir.filePath(QStringLiteral("dat2026_27.pvq"))));
}

void TestDateiroutinen::dateinamen_ohne_ruecksicht_auf_gross_und_klein()
{
    QTemporaryDir dir;
    Testhilfen::dateiSchreiben(dir.filePath(QStringLiteral("qtlhilfe.hlp")), "x");
    // The answer carries the spelling found on disk, not the one asked for.
    QCOMPARE(DateinameAufloesen(dir.filePath(QStringLiteral("QtlHilfe.hlp"))),
             dir.filePath(QStringLiteral("qtlhilfe.hlp")));
    // A name that exists in no case stays as given, so that it can be created.
    QCOMPARE(DateinameAufloesen(dir.filePath(QStringLiteral("Neu.PVQ"))), dir.filePath(QStringLiteral("Neu.PVQ")));
    // The record-file layer finds the file in whatever case it is stored.
    Testhilfen::dateiSchreiben(dir.filePath(QStringLiteral("abkuerz.pvq")),
                               QByteArray("AL").append(QByteArray(40, ' ')));
    // The file written above is 2 + 40 = 42 bytes long, exactly one record of the length passed
    // here, so record 1 is complete.
    const int16_t nr = DateiOeffnenFrei(DateinameAufloesen(dir.filePath(QStringLiteral("Abkuerz.PVQ"))), 42);
    QCOMPARE(SatzLesen<AbkuerzungSatz>(nr, 1).Code, QStringLiteral("AL"));
    DateiSchliessen(nr);
}

void TestDateiroutinen::laufwerk_eines_lokalen_ordners()
{
    QTemporaryDir dir;
    Testhilfen::dateiSchreiben(dir.filePath(QStringLiteral("in Gebrauch")), "x"); // a folder in use
    // The start values lie outside what a successful call may return, so outputs left untouched
    // would fail the checks below.
    int16_t typ = -1;
    QString text = QStringLiteral("vorher"), name;
    // The last two folders of the path do not exist. The drive still counts as ready, because the
    // check concerns the place they would be made in.
    QVERIFY(LaufwerkPruefen(dir.path() + QStringLiteral("/Unterordner/fehlt/"), typ, text, name));
    QVERIFY(typ >= 1 && typ <= 5);
    // The kind of drive depends on the machine running the test, so only the pairing of number and
    // text is checked. Index 0 is a filler because the numbers start at 1.
    const QStringList texte = {"", "Diskette", "Festplatte", "Netzwerk", "CD-ROM", "RAM Disk"};
    QCOMPARE(text, texte[typ]);
    QVERIFY(name.startsWith(QLatin1Char('/')));
    // The name has to be a leading part of the path, as a mount point is.
    QVERIFY(dir.path().startsWith(name));
}

void TestDateiroutinen::ordner_auf_nicht_eingehaengtem_laufwerk_ist_nicht_bereit()
{
    // An empty mount point stands where the share would be mounted: the data folder below it
    // must not count as ready (and be made on the local disk).
    QTemporaryDir dir;
    // Left empty on purpose: the folder in the previous test holds a file and counts as ready,
    // this one does not.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("schulserver")));
    int16_t typ = -1;
    QString text, name;
    QVERIFY(!LaufwerkPruefen(dir.path() + QStringLiteral("/schulserver/velmora/Daten/"), typ, text, name));
    // The reported name stops at the first folder missing below the mount point, so Daten is not
    // part of it.
    QCOMPARE(name, dir.path() + QStringLiteral("/schulserver/velmora"));
    QCOMPARE(text, QStringLiteral("Unbekannt"));
    // The mount point itself, once it exists as chosen, is a folder like any other.
    QVERIFY(LaufwerkPruefen(dir.path() + QStringLiteral("/schulserver/"), typ, text, name));
}

void TestDateiroutinen::pfad_ohne_laufwerksteil_ist_ein_fehler()
{
    int16_t typ = 0;
    QString text, name;
    // Both a relative path and an empty one throw instead of returning false, so false keeps the
    // single meaning of a drive that is not ready.
    QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, LaufwerkPruefen(QStringLiteral("Daten/"), typ, text, name));
    QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, LaufwerkPruefen(QString(), typ, text, name));
}

void TestDateiroutinen::nullAbschneiden()
{
    // The text ends before the first null: a, b, null, c gives ab, a null in front gives an empty
    // text, and text without a null comes back whole.
    QCOMPARE(NullAbschneiden(QStringLiteral("abc")), QStringLiteral("abc"));
    QCOMPARE(NullAbschneiden(QString(QChar(0)) + QStringLiteral("abc")), QString());
    QCOMPARE(NullAbschneiden(QStringLiteral("ab") + QChar(0) + QStringLiteral("c")), QStringLiteral("ab"));
}

void TestDateiroutinen::datei_ersetzen_schreibt_ganz_oder_gar_nicht()
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("FRS2026_27.PVQ"));
    Testhilfen::dateiSchreiben(pfad, "alt");
    DateiErsetzen(pfad, "neu und länger");
    QCOMPARE(Testhilfen::dateiInhalt(pfad), QByteArray("neu und länger"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1); // nothing left beside it
    // A folder that does not exist: an error, and nothing written anywhere.
    QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, DateiErsetzen(dir.filePath(QStringLiteral("fehlt/X.PVQ")), "x"));
}

void TestDateiroutinen::mehrere_dateien_werden_gemeinsam_ersetzt_oder_keine()
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("DAT2026_27.PVQ"));
    const QString b = dir.filePath(QStringLiteral("LAP2026_27.PVQ"));
    const QString neu = dir.filePath(QStringLiteral("NEU.PVQ"));
    Testhilfen::dateiSchreiben(a, "alt A");
    Testhilfen::dateiSchreiben(b, "alt B");
    // The plain case first: both files exist and both get their new content. It also sets the
    // state that the failing run below must bring back.
    DateienErsetzen({{a, "neu A"}, {b, "neu B"}});
    QCOMPARE(Testhilfen::dateiInhalt(a), QByteArray("neu A"));
    QCOMPARE(Testhilfen::dateiInhalt(b), QByteArray("neu B"));

    // The last one cannot be written (a folder stands in its place): the others are put back,
    // a file that did not exist before is gone again, and the failure is passed on.
    const QString ordner = dir.filePath(QStringLiteral("ORDNER.PVQ"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ORDNER.PVQ")));
    // Opened with a record length of 1 before the failing run, so that record 1 is the first byte:
    // n from the old content, X if the new one stayed in place.
    const int16_t nr = DateiOeffnenFrei(a, 1);
    QCOMPARE(Datei(nr).lesen(1), QByteArray("n"));
    // The failing entry stands last, behind one file that exists and one that does not, so both
    // kinds of undoing are covered.
    QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, DateienErsetzen({{a, "X"}, {neu, "Y"}, {ordner, "Z"}}));
    QCOMPARE(Testhilfen::dateiInhalt(a), QByteArray("neu A"));
    QVERIFY(!QFile::exists(neu));
    QVERIFY(QFileInfo(ordner).isDir());
    QCOMPARE(Datei(nr).lesen(1), QByteArray("n")); // a holder of the file reads the old content
    DateiSchliessen(nr);
}

void TestDateiroutinen::verweigertes_ersetzen_laesst_die_alte_datei_und_sagt_warum_data()
{
    // plattevoll chooses the disturbance. nummer and grund are what the exception must carry:
    // number 61 for the full disk, 70 for the read-only folder.
    QTest::addColumn<bool>("plattevoll");
    QTest::addColumn<int>("nummer");
    QTest::addColumn<QString>("grund");
    QTest::newRow("full disk") << true << 61 << "Der Datenträger ist voll";
    QTest::newRow("read-only folder") << false << 70 << "schreibgeschützt";
}

void TestDateiroutinen::verweigertes_ersetzen_laesst_die_alte_datei_und_sagt_warum()
{
    QFETCH(bool, plattevoll);
    QFETCH(int, nummer);
    QFETCH(QString, grund);
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Schulprofil.PVQ"));
    const QByteArray alt(320, 'a');
    Testhilfen::dateiSchreiben(pfad, alt);
    // Holds a copy of the exception, so that it can be examined after the guards have ended.
    std::optional<Laufzeitfehler> fehler;
    {
        // At most one of the two guards is created. Both end with this block, before the file is
        // read back and the folder listed.
        std::optional<VolleFestplatte> voll;
        std::optional<Schreibschutz> schutz;
        if (plattevoll)
            voll.emplace(100);
        else
            schutz.emplace(dir.path());
        try {
            // Old and new content are both 320 bytes long, so only the letters tell them apart;
            // the new one exceeds the 100 given to VolleFestplatte.
            DateiErsetzen(pfad, QByteArray(320, 'n'));
        } catch (const Laufzeitfehler& f) {
            fehler = f;
        }
    }
    // Must come before the accesses below: QVERIFY leaves the test if nothing was thrown, and an
    // empty optional may not be dereferenced.
    QVERIFY(fehler);
    QCOMPARE(fehler->nummer(), nummer);
    QVERIFY2(fehler->beschreibung().contains(grund), qPrintable(fehler->beschreibung()));
    QCOMPARE(Testhilfen::dateiInhalt(pfad), alt);
    // The exact list also shows that no scratch file stayed in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Schulprofil.PVQ")});
}

void TestDateiroutinen::fehler_nennt_die_datei_des_nutzers_und_den_grund_auf_deutsch_data()
{
    // fall is a key that the test method compares literally to choose the set-up, the disturbance
    // and the call. A new row needs its branches there.
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QString>("text"); // %1: the year's file
    QTest::newRow("folder in the file's place")
        << "ordner"
        << "Die Datei %1 kann nicht ersetzt werden: an ihrer Stelle steht ein Verzeichnis.";
    QTest::newRow("old file cannot step aside")
        << "beiseite"
        << "Die Datei %1 oder ihr Verzeichnis ist schreibgeschützt: sie kann nicht geändert werden.";
    QTest::newRow("file busy") << "belegt"
                               << "Die Datei %1 konnte nicht geschrieben werden: sie wird gerade von einem anderen "
                                  "Programm benutzt.";
    QTest::newRow("folder read as a file")
        << "lesen"
        << "Die Datei %1 kann nicht gelesen werden: an ihrer Stelle steht ein Verzeichnis.";
    // Shared by two rows, because replacing a file and writing a record must report a missing
    // folder in the same words.
    const QString fehlt = "Die Datei %1 konnte nicht geschrieben werden: sie oder ihr Verzeichnis ist nicht vorhanden.";
    QTest::newRow("replaced in a missing folder") << "fehlt" << fehlt;
    QTest::newRow("record written into a missing folder") << "satz" << fehlt;
}

// Whatever step of a replacement fails, the message names the file as the user knows it, never a
// scratch file beside it, and says the cause in German.
void TestDateiroutinen::fehler_nennt_die_datei_des_nutzers_und_den_grund_auf_deutsch()
{
    QFETCH(QString, fall);
    QFETCH(QString, text);
    QTemporaryDir dir;
    // In these two cases the path leads through a folder that is never made.
    const bool ohneOrdner = fall == "fehlt" || fall == "satz";
    const QString pfad =
        dir.filePath(ohneOrdner ? QStringLiteral("fehlt/PLRS2026_27.PVQ") : QStringLiteral("PLRS2026_27.PVQ"));
    // Here a folder takes the file's own name; in the cases with neither obstacle an old file is
    // written instead.
    if (fall == "ordner" || fall == "lesen")
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("PLRS2026_27.PVQ")));
    else if (!ohneOrdner)
        Testhilfen::dateiSchreiben(pfad, "alt");
    // The function handed to the guard gets a path and returns the errno value to fail with, or 0
    // to let the step pass.
    std::optional<Schreibschutz> schutz;
    // Only the path with the scratch ending is refused, yet the expected message names the user's
    // file.
    if (fall == "beiseite")
        schutz.emplace([](const QString& p) { return p.endsWith(QStringLiteral(".velmora-alt")) ? EACCES : 0; });
    else if (fall == "belegt")
        schutz.emplace([pfad](const QString& p) { return p == pfad ? EBUSY : 0; });
    QString meldung;
    // If nothing is thrown, meldung stays empty and the comparison below fails, so a call that
    // wrongly succeeds is noticed as well.
    try {
        if (fall == "lesen")
            DateiGanzLesen(pfad);
        else if (fall == "satz")
            Satzdatei(pfad, 4, Anlegen::BeimSchreiben).schreiben(1, QByteArray("neu "));
        else if (fall == "beiseite")
            DateienErsetzen({{pfad, "neu"}});
        else
            DateiErsetzen(pfad, "neu");
    } catch (const Laufzeitfehler& f) {
        meldung = f.beschreibung();
    }
    // Ends the disturbance before the file and the folder are looked at.
    schutz.reset();
    // Messages show the path with the separators of the platform, so the expected text is
    // converted in the same way.
    QCOMPARE(meldung, text.arg(QDir::toNativeSeparators(pfad)));
    // Only the cases that began with an old file have content to compare.
    if (fall != "ordner" && fall != "lesen" && !ohneOrdner)
        QCOMPARE(Testhilfen::dateiInhalt(pfad), QByteArray("alt"));
    // Folders are listed too, since in two cases the entry is a folder. For a missing folder the
    // list must be empty, which shows that the failed call did not create it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
             ohneOrdner ? QStringList() : QStringList{QStringLiteral("PLRS2026_27.PVQ")});
}

QTEST_GUILESS_MAIN(TestDateiroutinen)
#include "tst_Dateiroutinen.moc"
