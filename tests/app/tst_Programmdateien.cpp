// The files the build puts into the program directory, as the installed program finds them.

#include "core/Beschriftungen.h"
#include "core/Jahresdateien.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Textroutinen.h"
#include "hourtables/Kontingentregeln.h"
#include "tests/support/Jahresumgebung.h"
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
        p.start(QStringLiteral(PROGRAMMDATEIEN), {ordner, QStringLiteral(CAPTIONS_JSON),
                                                  QStringLiteral(STUNDENTAFELN_JSON), QStringLiteral(HILFEDATEI)});
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

private slots:
    void titlesAndStandardSubjectsAgree()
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
        // Each standard subject file fills the canon rows its titles name, and no more.
        const QList<QPair<const char*, int>> standard = {
            {"FRSStandard.PVQ", 31}, {"FHSStandard.PVQ", 41}, {"FGSStandard.PVQ", 14}, {"FFSStandard.PVQ", 27}};
        for (const auto& [name, zeilen] : standard) {
            const QByteArray f = Testhilfen::dateiInhalt(ordner.filePath(QString::fromLatin1(name)));
            QCOMPARE(f.size(), 50 * FachSatz::Laenge);
            QVERIFY2(!IstLeer(Satzcodec::ausBytes<FachSatz>(f.mid((zeilen - 1) * 52, 52)).Kurz), name);
            QVERIFY2(IstLeer(Satzcodec::ausBytes<FachSatz>(f.mid(zeilen * 52, 52)).Kurz), name);
        }
        // Windows-1252 on disk: "ä" of "Fächerkanon" is one byte E4.
        QCOMPARE(datei.mid(1, 1), QByteArray("\xE4"));
    }

    // A new year's contingent table is made from the STa template of its school type and shows
    // the template's weekly hours with every contingent group settled.
    void aNewYearsContingentTableComesFromItsTemplate_data()
    {
        QTest::addColumn<int>("schulart");
        QTest::addColumn<int>("foerderStufe");
        QTest::addColumn<int>("ersteStufe");
        QTest::addColumn<QList<float>>("wochenstunden");
        QTest::addColumn<float>("gesamtSumme");
        QTest::newRow("Realschule") << 1 << 1 << 5 << QList<float>{30, 31, 31, 32, 32, 27} << 183.0f;
        QTest::newRow("Hauptschule") << 2 << 1 << 5 << QList<float>{30, 31, 29, 30, 27, 33} << 188.0f;
        QTest::newRow("Grundschule") << 4 << 1 << 1 << QList<float>{25, 25, 25, 23} << 108.0f;
        QTest::newRow("Förderschule, stage 2") << 3 << 2 << 4 << QList<float>{27, 29, 29} << 85.0f;
    }
    void aNewYearsContingentTableComesFromItsTemplate()
    {
        QFETCH(int, schulart);
        QFETCH(int, foerderStufe);
        QFETCH(int, ersteStufe);
        QFETCH(QList<float>, wochenstunden);
        QFETCH(float, gesamtSumme);
        Jahresumgebung umgebung;
        QVERIFY(erzeugen(umgebung.programm(QString())));
        const int16_t nr = KontingentdateiOeffnen(int16_t(schulart), 0);
        QCOMPARE(Datei(nr).groesse(), qint64(11 * 780));
        Kontingentregeln::Tafel tafel;
        for (int stufe = 0; stufe <= 10; ++stufe)
            tafel[size_t(stufe)] = SatzLesen<StundentafelSatz>(nr, stufe + 1);
        DateiSchliessen(nr);

        const auto e = Kontingentregeln::Berechnen(schulart, tafel, foerderStufe);
        for (int i = 0; i < wochenstunden.size(); ++i)
            QCOMPARE(e.wochenstunden[size_t(ersteStufe + i)].value_or(-1), wochenstunden[i]);
        QCOMPARE(e.gesamtSumme, gesamtSumme);
        for (float d : e.differenz)
            QCOMPARE(d, 0.0f);
        QCOMPARE(e.differenzSumme, 0.0f);
    }

    // The names stay crossed as the year files are made from them: STaKon.. has the subject-hour
    // layout (subjects on their rows) of a new ST.., STa.. the contingent layout of a new STKon...
    void subjectHoursComeFromTheSTaKonTemplate()
    {
        Jahresumgebung umgebung;
        QVERIFY(erzeugen(umgebung.programm(QString())));
        for (const char* art : {"RS", "HS", "FS", "GS"})
            for (const char* vorlage : {"STa", "STaKon"})
                QCOMPARE(Testhilfen::dateiInhalt(
                             umgebung.programm(QLatin1String(vorlage) + QLatin1String(art) + QStringLiteral(".PVQ")))
                             .size(),
                         11 * 780);
        const auto mitFach = [](int16_t nr) {
            int n = 0;
            for (int stufe = 0; stufe <= 10; ++stufe)
                for (int r = 1; r <= 30; ++r)
                    n += SatzLesen<StundentafelSatz>(nr, stufe + 1).FachNr[r] > 0 ? 1 : 0;
            DateiSchliessen(nr);
            return n;
        };
        QCOMPARE(mitFach(StundentafelOeffnen(1, 0)), 330);
        QCOMPARE(mitFach(KontingentdateiOeffnen(1, 0)), 0);
    }

    // The help file is the source as it stands; a school's own titles or help stay (matched
    // without regard to case, as the program finds them).
    void theHelpFileIsItsSource()
    {
        QTemporaryDir ordner;
        QVERIFY(erzeugen(ordner.path()));
        QCOMPARE(Testhilfen::dateiInhalt(ordner.filePath(QStringLiteral("QtlHilfe.hlp"))),
                 Testhilfen::dateiInhalt(QStringLiteral(HILFEDATEI)));
    }

    void aFileAlreadyThereIsKept_data()
    {
        QTest::addColumn<QString>("eigene");
        QTest::addColumn<QString>("vorgesehen");
        QTest::newRow("titles") << "captions.pvq" << CaptionsDateiName;
        QTest::newRow("help") << "qtlhilfe.hlp"
                              << "QtlHilfe.hlp";
    }
    void aFileAlreadyThereIsKept()
    {
        QFETCH(QString, eigene);
        QFETCH(QString, vorgesehen);
        QTemporaryDir ordner;
        Testhilfen::dateiSchreiben(ordner.filePath(eigene), QByteArray("eigener Inhalt"));
        QVERIFY(erzeugen(ordner.path()));
        QCOMPARE(Testhilfen::dateiInhalt(ordner.filePath(eigene)), QByteArray("eigener Inhalt"));
        QVERIFY(!QFile::exists(ordner.filePath(vorgesehen)));
    }
};

QTEST_GUILESS_MAIN(TestProgrammdateien)
#include "tst_Programmdateien.moc"
