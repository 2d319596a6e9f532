// The error log: its five lines, its file, the report box and the catch helper of the handlers.

#include "core/Dialogdienst.h"
#include "core/Laufzeitfehler.h"
#include "core/Programm.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Text1252.h"
#include "core/basACDebug.h"
#include "platform/SkriptDialoge.h"
#include "tests/support/Testhilfen.h"

#include <QDir>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <new>
#include <stdexcept>

// All tests share one temporary program directory, which lives as long as the test object, so
// whatever a test leaves there reaches the next one unless init or the test removes it. Tests that
// report an error create a SkriptDialoge first and read the boxes back from it afterwards.
class TestFehlerprotokoll : public QObject
{
    Q_OBJECT

    QTemporaryDir programm_;
    QString logPfad() const { return programm_.filePath(QStringLiteral("Velmora-1-0-0.LOG")); }
    // Splitting at LF leaves an empty piece behind the final line end, which is dropped so that
    // the list size equals the number of lines. "x\r\n" splits into "x\r" and "", and ends up as
    // the single entry "x"; empty input gives an empty list.
    static QList<QByteArray> zeilen(const QByteArray& inhalt)
    {
        QList<QByteArray> z = inhalt.split('\n');
        if (!z.isEmpty() && z.last().isEmpty())
            z.removeLast();
        // The last byte goes without being looked at, so the input must end each line in CR LF;
        // with a bare LF a character of the text would be lost.
        for (auto& zeile : z)
            zeile.chop(1); // the CR of CR LF
        return z;
    }

private slots:
    // QtTest calls this before each test and before each data row, which also undoes the row that
    // points ProgrammPfad at a missing folder.
    void init()
    {
        ProgrammPfad = programm_.path() + QLatin1Char('/');
        QFile::remove(logPfad());
    }

    void entryHasFiveLinesInTheProgramDirectory()
    {
        SkriptDialoge dialoge;
        QTemporaryDir daten;
        // The data directory is a second, separate folder, so that the last check can tell the two
        // apart: the log belongs beside the program and nothing may appear here.
        DatenPfad = daten.path() + QLatin1Char('/');
        FehlerMelden(QStringLiteral("Datei nicht gefunden"), QStringLiteral("FrmKlassen:tbKurz_Validate"));

        const QByteArray inhalt = Testhilfen::dateiInhalt(logPfad());
        QCOMPARE(inhalt.count("\r\n"), 5);
        QCOMPARE(inhalt.count('\n'), 5); // every line ends in CR LF
        const auto z = zeilen(inhalt);
        QCOMPARE(z.size(), 5);
        // Separators are matched as \D because they come from the locale of the machine running
        // the test; only the digit counts and the order of the groups are fixed.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d\\D\\d\\d\\D\\d{4} \\d\\d\\D\\d\\d\\D\\d\\d$"))
                     .match(QString::fromLatin1(z[0]))
                     .hasMatch(),
                 z[0].constData());
        QCOMPARE(QString::fromLatin1(z[1]), QStringLiteral("Problem auf Computer ") + QSysInfo::machineHostName());
        QCOMPARE(z[2], QByteArray("Problem entdeckt in FrmKlassen:tbKurz_Validate"));
        QCOMPARE(z[3], QByteArray("Datei nicht gefunden"));
        QCOMPARE(z[4], QByteArray(80, '-'));
        QVERIFY(QDir(daten.path()).entryList(QDir::Files).isEmpty());
    }

    void reportIsShownInACriticalBox()
    {
        SkriptDialoge dialoge;
        FehlerMelden(QStringLiteral("Überlauf"), QStringLiteral("FrmKlassen:tbKurz_Validate"));
        QCOMPARE(dialoge.gezeigt.size(), 1);
        const Meldung& m = dialoge.gezeigt.first();
        QCOMPARE(m.text, QStringLiteral("Problem entdeckt in FrmKlassen:tbKurz_Validate\r\nÜberlauf"));
        QCOMPARE(m.titel, QStringLiteral("Velmora Problem..."));
        QCOMPARE(m.symbol, Symbol::Kritisch);
        QCOMPARE(m.knoepfe, Knoepfe::Ok);
    }

    // The umlaut must be the single byte FC; in UTF-8 it would take the two bytes C3 BC and both
    // comparisons would fail.
    void logIsWindows1252()
    {
        SkriptDialoge dialoge;
        FehlerMelden(QStringLiteral("Ungültiger Prozeduraufruf"), QStringLiteral("frmAbkürzungen:Form_Load"));
        const auto z = zeilen(Testhilfen::dateiInhalt(logPfad()));
        QCOMPARE(z[2], QByteArray("Problem entdeckt in frmAbk\xFCrzungen:Form_Load"));
        QCOMPARE(z[3], QByteArray("Ung\xFCltiger Prozeduraufruf"));
    }

    void twoErrorsAppendTwoEntriesAndKeepTheOldLog()
    {
        SkriptDialoge dialoge;
        Testhilfen::dateiSchreiben(logPfad(), "alter Eintrag\r\n");
        FehlerMelden(QStringLiteral("eins"), QStringLiteral("A:B"));
        FehlerMelden(QStringLiteral("zwei"), QStringLiteral("C:D"));
        const auto z = zeilen(Testhilfen::dateiInhalt(logPfad()));
        // One old line plus two entries of five make 11. The first entry starts at index 1 and the
        // second at 6, so their place lines, third in each entry, are at 3 and 8.
        QCOMPARE(z.size(), 11);
        QCOMPARE(z[0], QByteArray("alter Eintrag"));
        QCOMPARE(z[3], QByteArray("Problem entdeckt in A:B"));
        QCOMPARE(z[8], QByteArray("Problem entdeckt in C:D"));
        QCOMPARE(z[9], QByteArray("zwei"));
        QCOMPARE(dialoge.gezeigt.size(), 2);
    }

    void logFoundWhateverTheCaseOfItsName()
    {
        SkriptDialoge dialoge;
        const QString klein = programm_.filePath(QStringLiteral("velmora-1-0-0.log"));
        Testhilfen::dateiSchreiben(klein, "x\r\n");
        FehlerMelden(QStringLiteral("eins"), QStringLiteral("A:B"));
        // One line was there before and five are added, which shows that the entry went into the
        // existing lower-case file and not into a new one beside it.
        QCOMPARE(zeilen(Testhilfen::dateiInhalt(klein)).size(), 6);
        // init removes the log under its mixed-case name only, so on a case-sensitive file system
        // this file would stay and collect the entries of later tests.
        QFile::remove(klein);
    }

    void unwritableLogStillShowsTheBox_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::newRow("program directory missing") << QStringLiteral("ordner");
        QTest::newRow("log name taken by a folder") << QStringLiteral("verzeichnis");
    }

    void unwritableLogStillShowsTheBox()
    {
        QFETCH(QString, fall);
        SkriptDialoge dialoge;
        // Two ways to make opening the log fail: its directory does not exist, or a folder already
        // occupies its name.
        if (fall == QLatin1String("ordner"))
            ProgrammPfad = programm_.filePath(QStringLiteral("fehlt/"));
        else
            QVERIFY(QDir(programm_.path()).mkdir(QStringLiteral("Velmora-1-0-0.LOG")));
        FehlerMelden(QStringLiteral("Pfad nicht gefunden"), QStringLiteral("FrmRaum:Form_Load"));
        QCOMPARE(dialoge.gezeigt.size(), 1);
        // letzterText gives the line break of the box text as "|"; reportIsShownInACriticalBox
        // checks the real CR LF.
        QCOMPARE(dialoge.letzterText(), QStringLiteral("Problem entdeckt in FrmRaum:Form_Load|Pfad nicht gefunden"));
        // init cannot clear this away, because QFile::remove does not delete directories. In the
        // other row there is no such folder, and the failing call has no effect.
        QDir(programm_.path()).rmdir(QStringLiteral("Velmora-1-0-0.LOG"));
    }

    void timeStampUsesTheSystemSeparators_data()
    {
        QTest::addColumn<QLocale>("sprache");
        QTest::addColumn<QDateTime>("zeit");
        QTest::addColumn<QString>("erwartet");
        const QDateTime abend(QDate(2026, 12, 14), QTime(21, 51, 25));
        const QDateTime morgen(QDate(2026, 3, 4), QTime(9, 5, 3));
        QTest::newRow("German evening") << QLocale(QLocale::German, QLocale::Germany) << abend << "14.12.2026 21:51:25";
        QTest::newRow("German morning, two digits")
            << QLocale(QLocale::German, QLocale::Germany) << morgen << "04.03.2026 09:05:03";
        QTest::newRow("C locale") << QLocale::c() << abend << "14/12/2026 21:51:25";
        // The locale supplies the separators but not the order: 4 March stays 04/03 although US
        // dates put the month first.
        QTest::newRow("US: day first all the same")
            << QLocale(QLocale::English, QLocale::UnitedStates) << morgen << "04/03/2026 09:05:03";
    }

    void timeStampUsesTheSystemSeparators()
    {
        QFETCH(QLocale, sprache);
        QFETCH(QDateTime, zeit);
        QFETCH(QString, erwartet);
        QCOMPARE(Zeitstempel(zeit, sprache), erwartet);
    }

    void handlerFailureIsReportedAndTheProgramGoesOn_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("beschreibung");
        QTest::newRow("run-time error") << 0 << "Datei nicht gefunden";
        // The text of what() is added in brackets to the general description; a thrown int has no
        // such text, so the last row expects the description alone.
        QTest::newRow("standard exception") << 1 << "Anwendungs- oder objektdefinierter Fehler (kaputt)";
        QTest::newRow("out of memory") << 2 << "Nicht genügend Speicher";
        QTest::newRow("unknown exception") << 3 << "Anwendungs- oder objektdefinierter Fehler";
    }

    void handlerFailureIsReportedAndTheProgramGoesOn()
    {
        QFETCH(int, art);
        QFETCH(QString, beschreibung);
        SkriptDialoge dialoge;
        bool danach = false;
        const bool ok = FehlerAbfangen(QStringLiteral("FrmKlassen:cmdAktion_Click"), [&] {
            switch (art) {
            // No case needs a break, since each one leaves the lambda by throwing.
            case 0:
                throw Laufzeitfehler(Fehlernummer::DateiNichtGefunden, QStringLiteral("Datei nicht gefunden"));
            case 1:
                throw std::runtime_error("kaputt");
            case 2:
                throw std::bad_alloc();
            default:
                throw 42;
            }
            danach = true;
        });
        QVERIFY(!ok);
        // The flag is set behind the switch, so a false value shows that the rest of the handler
        // was skipped.
        QVERIFY(!danach);
        QCOMPARE(dialoge.letzterText(),
                 QStringLiteral("Problem entdeckt in FrmKlassen:cmdAktion_Click|") + beschreibung);
        // Index 3 is the description line. The expected text is encoded first because the log
        // holds Windows-1252 and "Nicht genügend Speicher" contains an umlaut.
        QCOMPARE(zeilen(Testhilfen::dateiInhalt(logPfad()))[3], Text1252::kodieren(beschreibung));
    }

    void failedOpenKeepsTheFileNumberAndEachLaterReadIsReported()
    {
        // A handler that goes on after each failing step wraps its steps one by one.
        SkriptDialoge dialoge;
        int16_t nummer = 0;
        const QString pfad = programm_.filePath(QStringLiteral("fehlt/DAT2005_06.PVQ"));
        const QString ort = QStringLiteral("FrmKlassen:Form_Load");
        // The exception leaves the lambda before the assignment takes place, so nummer keeps its 0
        // and the reads below run with that number.
        FehlerAbfangen(ort, [&] { nummer = DateiOeffnenFrei(pfad, KlasseSatz::Laenge); });
        KlasseSatz satz;
        satz.Kurz = QStringLiteral("5a");
        for (int i = 1; i <= 2; ++i)
            FehlerAbfangen(ort, [&] { satz = SatzLesen<KlasseSatz>(nummer, i); });
        // satz keeps "5a" for the same reason: SatzLesen throws before anything is assigned. One
        // failed open and two failed reads make 3 boxes and 3 * 5 = 15 log lines.
        QCOMPARE(nummer, int16_t(0));
        QCOMPARE(satz.Kurz, QStringLiteral("5a"));
        QCOMPARE(dialoge.gezeigt.size(), 3);
        QCOMPARE(zeilen(Testhilfen::dateiInhalt(logPfad())).size(), 15);
    }

    void handlerWithoutFailureReportsNothing()
    {
        SkriptDialoge dialoge;
        int wert = 0;
        QVERIFY(FehlerAbfangen(QStringLiteral("A:B"), [&] { wert = 7; }));
        QCOMPARE(wert, 7);
        QVERIFY(dialoge.gezeigt.isEmpty());
        // Relies on init having removed the log; a run without an error must not even create an
        // empty file.
        QVERIFY(!QFile::exists(logPfad()));
    }

    void errorLogLeavesTheImportFlagAlone()
    {
        SkriptDialoge dialoge;
        FehlerAbbruch = true;
        FehlerMelden(QStringLiteral("x"), QStringLiteral("A:B"));
        QVERIFY(FehlerAbbruch);
        // FehlerAbbruch is global, so it is reset here for whatever runs next.
        FehlerAbbruch = false;
    }
};

QTEST_GUILESS_MAIN(TestFehlerprotokoll)
#include "tst_basACDebug.moc"
