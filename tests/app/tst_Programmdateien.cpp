// The files the build puts into the program directory, as the installed program finds them.

#include "core/Beschriftungen.h"
#include "core/Saetze.h"
#include "core/Textroutinen.h"
#include "tests/support/Testhilfen.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestProgrammdateien : public QObject
{
    Q_OBJECT

    static bool erzeugen(const QString& ordner)
    {
        QProcess p;
        p.start(QStringLiteral(PROGRAMMDATEIEN), {ordner, QStringLiteral(CAPTIONS_JSON)});
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

private slots:
    void titlesFileHoldsTheRecordsTheWindowsRead()
    {
        QTemporaryDir ordner;
        QVERIFY(erzeugen(ordner.path()));
        const QByteArray datei = Testhilfen::dateiInhalt(ordner.filePath(CaptionsDateiName));
        QCOMPARE(datei.size(), 28 * CaptionsSatz::Laenge);

        // Kurz(25) of record 6, the last column caption of the teacher-demand sheets:
        // 5 * 2530 + 2280 + 5 * 24 = 15050.
        QCOMPARE(datei.mid(15050, 5), QByteArray("ZusU "));
        const auto satz = [&](int n) { return Satzcodec::ausBytes<CaptionsSatz>(datei.mid((n - 1) * 2530, 2530)); };
        QCOMPARE(satz(6).Kurz[25], QStringLiteral("ZusU "));

        // Canon titles: as many as the school type has canon rows, none after them.
        const QList<QPair<int, int>> kanon = {{1, 31}, {2, 41}, {3, 14}, {4, 27}};
        for (const auto& [nr, zeilen] : kanon) {
            QVERIFY2(!IstLeer(satz(nr).Zeile[zeilen]), qPrintable(QString::number(nr)));
            QVERIFY2(IstLeer(satz(nr).Zeile[zeilen + 1]), qPrintable(QString::number(nr)));
        }
        // The school-authority form: lines and headings per school type, the same in all three
        // sequences (Realschule 30 + 4, Hauptschule and Grundschule 31 + 4, Förderschule 30 + 3).
        const QList<QList<int>> form = {{11, 30, 4}, {14, 31, 4}, {17, 31, 4}, {20, 30, 3}};
        for (const QList<int>& f : form)
            for (int folge = 0; folge < 3; ++folge) {
                const CaptionsSatz s = satz(f[0] + folge);
                int zeilen = 0, ueberschriften = 0;
                for (int k = 1; k <= f[1] + f[2]; ++k)
                    (IstUeberschrift(s.Zeile[k]) ? ueberschriften : zeilen) += IstLeer(s.Zeile[k]) ? 0 : 1;
                QCOMPARE(zeilen, f[1]);
                QCOMPARE(ueberschriften, f[2]);
                QVERIFY(IstUeberschrift(s.Zeile[1]));
            }
        // Windows-1252 on disk: "ä" of "Fächerkanon" is one byte E4.
        QCOMPARE(datei.mid(1, 1), QByteArray("\xE4"));
    }

    void aFileAlreadyThereIsKept()
    {
        QTemporaryDir ordner;
        Testhilfen::dateiSchreiben(ordner.filePath(QStringLiteral("captions.pvq")), QByteArray("eigene Titel"));
        QVERIFY(erzeugen(ordner.path()));
        QCOMPARE(Testhilfen::dateiInhalt(ordner.filePath(QStringLiteral("captions.pvq"))), QByteArray("eigene Titel"));
        QVERIFY(!QFile::exists(ordner.filePath(CaptionsDateiName)));
    }
};

QTEST_GUILESS_MAIN(TestProgrammdateien)
#include "tst_Programmdateien.moc"
