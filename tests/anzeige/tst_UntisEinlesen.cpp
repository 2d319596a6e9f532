// The UNTIS import with the real boxes on an X server: its one question, answered with a click,
// then the report, and nothing left open.

#include "core/Programm.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "import/UntisEinlesen.h"
#include "platform/QtDialoge.h"
#include "tests/support/Echtboxen.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>

// Runs UntisEinlesen on small export files written into a fresh Jahresumgebung and checks both the
// boxes shown and the class file at PfadDAT. One test imports a valid export under either answer,
// the other feeds it exports that must be refused. Each row clears the list of shown boxes, queues
// its clicks, runs the import and only then compares. The QtDialoge member serves all rows, set
// once before the first and withdrawn after the last.
class TestUntisEinlesenX : public QObject
{
    Q_OBJECT

    QtDialoge dialoge_;

private slots:
    void initTestCase() { DialogeSetzen(&dialoge_); }
    void cleanupTestCase() { DialogeSetzen(nullptr); }

    void questionThenReportEachAnsweredOnce_data()
    {
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<QByteArray>("ag"); // slot 1 of "AGKl" (record 47)
        QTest::newRow("Ja") << "Ja" << QByteArray("AGC ");
        QTest::newRow("Nein") << "Nein" << QByteArray("    ");
    }
    void questionThenReportEachAnsweredOnce()
    {
        QFETCH(QString, antwort);
        QFETCH(QByteArray, ag);
        Jahresumgebung u(QDate(2005, 10, 1));
        Profil.Schulart = QStringLiteral("2");
        QByteArray bytes;
        // Each record is padded to 31 characters and closed with CR LF, so it takes 33 bytes.
        for (const QByteArray z :
             {"K05a   Klasse Huber", "L0Hub  Huber", "F0AGC  AG CHOR", "U0", "U1   5a   Hub  AGC  2", "PL101R101"})
            bytes += z.leftJustified(31, ' ') + "\r\n";
        const QString pfad = u.verzeichnis.filePath(QStringLiteral("export.gpn"));
        Testhilfen::dateiSchreiben(pfad, bytes);
        // The list outlives a row; without clearing it, the size check below would count earlier
        // boxes too.
        Echtboxen::gezeigt().clear();
        // Answers are queued before the import, in the order its boxes come up: first the
        // question, then the report's OK.
        Echtboxen::antworten(antwort);
        Echtboxen::antworten(QStringLiteral("OK"));
        UntisEinlesen(true, pfad);
        QCOMPARE(Echtboxen::offen(), 0);
        const QStringList gezeigt = Echtboxen::gezeigt();
        QCOMPARE(gezeigt.size(), 2);
        QCOMPARE(gezeigt[0], QStringLiteral("Sollen die Arbeitsgemeinschaften in die AG-Klassen verschoben werden?"));
        // The 6 counts all records written above, and 2005/06 is the school year holding 1 October
        // 2005.
        QVERIFY(gezeigt[1].startsWith(QStringLiteral("Es wurden 6 UNTIS-Datensätze des Schuljahres 2005/06")));
        const QByteArray dat = Testhilfen::dateiInhalt(PfadDAT);
        // Record 47 starts after 46 records of 5312 bytes, at 244352. After "Nein" four blanks are
        // expected, not an empty result, so the file must reach that far.
        QCOMPARE(dat.mid(46 * 5312 + 32, 4), ag);
        QCOMPARE(dat.mid(4, 4), QByteArray("Hub "));
    }

    // A refused export's box as the user meets it: one box, answered once; a file that fails as a
    // whole names no line of it, and the year stays as it was.
    void refusedExportShowsItsReasonOnce_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("grund");
        // The expected text runs on past the reason, so a line reference slipped in between would
        // fail the row.
        QTest::newRow("empty") << QByteArray() << QStringLiteral("Die Datei ist leer.\nDie Umwandlung");
        QByteArray utf16("\xff\xfe");
        // Little-endian UTF-16 after its byte order mark: every character is followed by a zero
        // byte.
        for (const char c : QByteArray("K05a").leftJustified(31, ' ') + "\r\n")
            utf16 += QByteArray(1, c) + QByteArray(1, '\0');
        QTest::newRow("UTF-16") << utf16
                                << QStringLiteral("Die Datei ist als UTF-16 (Unicode) gespeichert. Bitte speichern Sie "
                                                  "sie als ANSI (Windows-1252).\nUNTIS-Datei Zeile: 1-K05a");
    }
    void refusedExportShowsItsReasonOnce()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, grund);
        Jahresumgebung u(QDate(2005, 10, 1));
        Profil.Schulart = QStringLiteral("2");
        const QString pfad = u.verzeichnis.filePath(QStringLiteral("export.gpu"));
        Testhilfen::dateiSchreiben(pfad, bytes);
        Echtboxen::gezeigt().clear();
        Echtboxen::antworten(QStringLiteral("OK"));
        UntisEinlesen(true, pfad);
        QCOMPARE(Echtboxen::offen(), 0);
        const QStringList gezeigt = Echtboxen::gezeigt();
        QCOMPARE(gezeigt.size(), 1);
        QVERIFY2(gezeigt[0].startsWith(QStringLiteral("Es ist ein Problem aufgetreten! Der Grund:\n") + grund),
                 qPrintable(gezeigt[0]));
        // The import must not even create the class file when it refuses.
        QVERIFY(!QFileInfo::exists(PfadDAT));
    }
};

QTEST_MAIN(TestUntisEinlesenX)
#include "tst_UntisEinlesen.moc"
