// Printing into a PDF file: the document is drawn beside the file and takes its place only when
// it ends whole; a job that is discarded or fails leaves an older file of that name as it was.

#include "core/Laufzeitfehler.h"
#include "platform/Druckerziel.h"
#include "tests/support/Dateistoerung.h"
#include "tests/support/Testhilfen.h"

#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

class TestDruckerziel : public QObject
{
    Q_OBJECT

private slots:
    void pdfTakesThePlaceOfTheOlderFileOnlyWhenWhole_data()
    {
        QTest::addColumn<bool>("verwerfen");
        QTest::newRow("ended") << false;
        QTest::newRow("discarded half-way") << true;
    }
    void pdfTakesThePlaceOfTheOlderFileOnlyWhenWhole()
    {
        QFETCH(bool, verwerfen);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("liste.pdf"));
        const QByteArray alt = "ältere Liste";
        Testhilfen::dateiSchreiben(datei, alt);
        const auto drucker = PdfDrucker(datei);
        {
            Druckerziel ziel(*drucker);
            ziel.Text(20, 20, QStringLiteral("Seite 1"));
            ziel.NewPage();
            ziel.Text(20, 20, QStringLiteral("Seite 2"));
            // While the pages are drawn, the older file is untouched.
            QCOMPARE(Testhilfen::dateiInhalt(datei), alt);
            if (verwerfen)
                ziel.KillDoc();
            else
                ziel.EndDoc();
        }
        if (verwerfen) {
            QCOMPARE(Testhilfen::dateiInhalt(datei), alt);
        } else {
            QVERIFY(Testhilfen::dateiInhalt(datei).startsWith("%PDF-"));
            QVERIFY(Testhilfen::dateiInhalt(datei).trimmed().endsWith("%%EOF"));
        }
        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("liste.pdf")});
        // The printer keeps the file the user chose, for the next job.
        QCOMPARE(drucker->outputFileName(), datei);
        QCOMPARE(drucker->outputFormat(), QPrinter::PdfFormat);
    }

    void pdfCutOffByAFullDiskIsRefusedAndTheOlderFileStays()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("liste.pdf"));
        const QByteArray alt = "ältere Liste";
        Testhilfen::dateiSchreiben(datei, alt);
        const auto drucker = PdfDrucker(datei);
        Druckerziel ziel(*drucker);
        for (int i = 0; i < 40; ++i)
            ziel.Text(20, 10 + i * 6, QStringLiteral("Zeile %1 mit etwas Text, damit die Seite wächst").arg(i));
        QString fehler;
        {
            VolleFestplatte voll(1024);
            try {
                ziel.EndDoc();
            } catch (const Laufzeitfehler& f) {
                fehler = f.beschreibung();
            }
        }
        QVERIFY2(fehler.contains(QStringLiteral("Der Datenträger ist voll")) && fehler.contains(datei),
                 qPrintable(fehler));
        QCOMPARE(Testhilfen::dateiInhalt(datei), alt);
        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("liste.pdf")});
        QCOMPARE(drucker->outputFileName(), datei);
    }
};

QTEST_MAIN(TestDruckerziel)
#include "tst_Druckerziel.moc"
