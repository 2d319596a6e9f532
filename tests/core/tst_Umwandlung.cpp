/*
 * Exercises the conversion of the year's subject files and hour tables from the older record
 * layout to the current one, on files written into a Jahresumgebung. Helpers build old files
 * record by record; a test writes them, runs the conversion and reads the result back by size,
 * record or raw bytes. The cases cover successful conversions, files that must stay untouched, cut
 * files reported as damaged, and write faults, where the old bytes must survive. The environment
 * has to exist before a fault is set up, because the faults act on DatenPfad, the folder the test
 * files lie in.
 */
#include "core/Jahresdateien.h"
#include "core/Laufzeitfehler.h"
#include "core/Programm.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Umwandlung.h"
#include "tests/support/Dateistoerung.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>
#include <cerrno>
#include <optional>

namespace {

// The strings are shorter than their fields, so tests compare against gespeichert(altesFach(n))
// and not against this record. Values vary with n so that a shifted record shows: n = 31 gives
// Kurz "F31", Folge1 "1" and Kennung "A".
FachSatzAlt altesFach(int n)
{
    FachSatzAlt f;
    f.Kurz = QString("F%1").arg(n);
    f.Name = QString("Fach %1").arg(n);
    f.Folge1 = QString::number(n % 30);
    f.Faktor = "4";
    f.Kennung = n % 2 ? "A" : " ";
    return f;
}

QByteArray alteFachdatei()
{
    QList<FachSatzAlt> saetze;
    for (int n = 1; n <= 50; ++n)
        saetze << altesFach(n);
    return saetzeBytes(saetze);
}

// Rows count from 1. All rows of a level hold the same hours, so a mixed-up level is noticed, and
// the half is exact in binary, which lets the tests compare floats for equality.
StundentafelSatzAlt alteStufe(int stufe)
{
    auto s = Satzcodec::leer<StundentafelSatzAlt>();
    for (int r = 1; r <= 21; ++r) {
        s.FachNr[r] = float(r);
        s.Stunden[r] = float(stufe) + 0.5f;
    }
    return s;
}

// Record n holds level n - 1: record 1 carries 0.5 hours, record 11 carries 10.5. Eleven records
// of 168 bytes make 1848.
QByteArray alteStundentafel()
{
    QList<StundentafelSatzAlt> saetze;
    for (int n = 1; n <= 11; ++n)
        saetze << alteStufe(n - 1);
    return saetzeBytes(saetze);
}

// The values differ from those of alteStufe, so a converted field tells its source: 9 hours come
// from here, hours ending in .5 from the old file. Row 25 has a subject number of its own to show
// that rows are taken over by position.
StundentafelSatz vorlageStufe()
{
    auto s = Satzcodec::leer<StundentafelSatz>();
    for (int r = 1; r <= 30; ++r) {
        s.FachNr[r] = 40;
        s.Stunden[r] = 9;
        s.Bisher[r] = 1;
        s.Gesamt[r] = 2;
        s.Merkmal[r] = "t+";
    }
    s.FachNr[25] = 31;
    return s;
}

// The write faults a conversion meets under the data folder.
enum class Stoerung { VollePlatte, Schreibschutz, Geraetefehler, OrdnerStattDatei };

// Lets the fault act while it lives.
struct Stoerstelle
{
    // One case runs per object. The optionals it does not fill stay empty and have no effect; for
    // the folder fault that is both of them.
    explicit Stoerstelle(Stoerung s)
    {
        switch (s) {
        case Stoerung::VollePlatte:
            voll.emplace(1900); // below either new file, above either old one
            break;
        case Stoerung::Schreibschutz:
            schutz.emplace(DatenPfad);
            break;
        // The function returns the error for a path, and 0 lets the path through. Fach.tmp and
        // StTaf.tmp do not end in the year's suffix, so only the step that touches the final names
        // gets EIO.
        case Stoerung::Geraetefehler:
            // The new files are written whole; the device fails when they are put in place.
            schutz.emplace([](const QString& pfad) { return pfad.endsWith("2026_27.PVQ") ? EIO : 0; });
            break;
        case Stoerung::OrdnerStattDatei:
            // A folder of that name keeps the temporary file from being opened for writing. Unlike
            // the other faults, the folders are not removed when the Stoerstelle ends.
            QDir(DatenPfad).mkdir("Fach.tmp");
            QDir(DatenPfad).mkdir("StTaf.tmp");
            break;
        }
    }
    std::optional<VolleFestplatte> voll;
    std::optional<Schreibschutz> schutz;
};

void stoerungen()
{
    QTest::addColumn<Stoerung>("stoerung");
    QTest::newRow("full disk") << Stoerung::VollePlatte;
    QTest::newRow("read-only folder") << Stoerung::Schreibschutz;
    QTest::newRow("failing device") << Stoerung::Geraetefehler;
    QTest::newRow("folder where the new file goes") << Stoerung::OrdnerStattDatei;
}

} // namespace

// Lets the test table carry Stoerung as column data. The macro specialises a Qt template, so it
// has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Stoerung)

class TestUmwandlung : public QObject
{
    Q_OBJECT

private slots:
    void oldSubjectFileGetsTheCurrentLayout()
    {
        Jahresumgebung umgebung;
        const QString pfad = umgebung.daten("FRS2026_27.PVQ");
        Testhilfen::dateiSchreiben(pfad, alteFachdatei());
        QCOMPARE(QFileInfo(pfad).size(), qint64(1400));

        DateienAktualisieren();

        // Fifty records grow from 28 to 52 bytes each, so 1400 becomes 2600.
        QCOMPARE(QFileInfo(pfad).size(), qint64(2600));
        for (int n = 1; n <= 50; ++n) {
            const auto alt = gespeichert(altesFach(n));
            const auto neu = satzAusDatei<FachSatz>(pfad, n);
            QCOMPARE(neu.Kurz, alt.Kurz);
            QCOMPARE(neu.Name, alt.Name);
            QCOMPARE(neu.Folge1, alt.Folge1);
            QCOMPARE(neu.Faktor, alt.Faktor);
            QCOMPARE(neu.Kennung, alt.Kennung);
            QCOMPARE(neu.Folge2, QString("0 "));
            QCOMPARE(neu.Folge3, QString("0 "));
            QCOMPARE(neu.Text, QString(20, ' '));
        }
        QVERIFY(!QFile::exists(umgebung.daten("Fach.tmp")));

        // Converted once: the next run leaves it alone.
        const QByteArray einmal = Testhilfen::dateiInhalt(pfad);
        DateienAktualisieren();
        QCOMPARE(Testhilfen::dateiInhalt(pfad), einmal);
    }

    // If the conversion puts a new file in place of the old one, a handle opened earlier could go
    // on writing to the replaced file. The record written through halter must therefore be found
    // when the path is read afresh.
    void aHolderOfTheFileWritesIntoTheConvertedOne()
    {
        Jahresumgebung umgebung;
        const QString pfad = umgebung.daten("FRS2026_27.PVQ");
        Testhilfen::dateiSchreiben(pfad, alteFachdatei());
        // A window holds the subject file open while the year's files are converted.
        Satzdatei halter(pfad, FachSatz::Laenge);
        halter.lesen(1);
        DateienAktualisieren();
        FachSatz neu = satzAusDatei<FachSatz>(pfad, 2);
        neu.Name = QStringLiteral("Neu geschrieben");
        halter.schreiben(2, neu);
        QCOMPARE(satzAusDatei<FachSatz>(pfad, 2).Name.trimmed(), QStringLiteral("Neu geschrieben"));
        QCOMPARE(QFileInfo(pfad).size(), qint64(2600));
    }

    void oldHourTableKeepsItsRowsAndTakesTheRestFromTheTemplate()
    {
        Jahresumgebung umgebung;
        const QString pfad = umgebung.daten("STHS2026_27.PVQ");
        Testhilfen::dateiSchreiben(pfad, alteStundentafel());
        QCOMPARE(QFileInfo(pfad).size(), qint64(1848));
        QList<StundentafelSatz> vorlage;
        for (int n = 1; n <= 11; ++n)
            vorlage << vorlageStufe();
        // Asked for as "Sta", found as "STa".
        Testhilfen::dateiSchreiben(umgebung.programm("STaHS.PVQ"), saetzeBytes(vorlage));

        DateienAktualisieren();

        // Eleven levels of 780 bytes, each 30 rows of 26: four floats and a Merkmal of ten
        // characters.
        QCOMPARE(QFileInfo(pfad).size(), qint64(8580));
        for (int n = 1; n <= 11; ++n) {
            const auto neu = satzAusDatei<StundentafelSatz>(pfad, n);
            for (int r = 1; r <= 21; ++r) {
                QCOMPARE(neu.FachNr[r], float(r));
                QCOMPARE(neu.Stunden[r], float(n - 1) + 0.5f);
            }
            // Rows 22 to 30 come from the template. Rows 1 to 21 keep their old subject number and
            // hours but take Bisher and Merkmal from it.
            QCOMPARE(neu.FachNr[25], 31.0f);
            QCOMPARE(neu.Stunden[22], 9.0f);
            QCOMPARE(neu.Bisher[1], 1.0f);
            QCOMPARE(neu.Gesamt[30], 2.0f);
            QCOMPARE(neu.Merkmal[1], QString("t+").leftJustified(10));
        }
        const QByteArray einmal = Testhilfen::dateiInhalt(pfad);
        DateienAktualisieren();
        QCOMPARE(Testhilfen::dateiInhalt(pfad), einmal);
    }

    void oldHourTableWithoutTemplateGetsEmptyRows()
    {
        Jahresumgebung umgebung;
        const QString pfad = umgebung.daten("STRS2026_27.PVQ");
        Testhilfen::dateiSchreiben(pfad, alteStundentafel());
        // Called directly for one file: "RS" and "2026_27" together lead to STRS2026_27.PVQ. Rows
        // beyond 21 then hold zero, and Merkmal is blank even in rows that kept their hours.
        StundentafelUmwandeln("RS", "2026_27");
        const auto neu = satzAusDatei<StundentafelSatz>(pfad, 11);
        QCOMPARE(neu.Stunden[21], 10.5f);
        QCOMPARE(neu.FachNr[22], 0.0f);
        QCOMPARE(neu.Merkmal[1], QString(10, ' '));
        // Looking for the template must not create an empty file in its place.
        QVERIFY(!QFile::exists(umgebung.programm("STaRS.PVQ")));
    }

    // For the Grundschule, contingent and other-year rows the name alone decides, since the same
    // bytes are converted under other names: alteFachdatei() is rewritten as FRS2026_27.PVQ but
    // kept as FGS2026_27.PVQ.
    void whatIsNotConverted_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("2000 bytes are the current layout") << "FHS2026_27.PVQ" << QByteArray(2000, 'x');
        QTest::newRow("Grundschule subjects stay old") << "FGS2026_27.PVQ" << alteFachdatei();
        QTest::newRow("Grundschule hour tables stay old") << "STGS2026_27.PVQ" << alteStundentafel();
        QTest::newRow("contingent tables stay old") << "STKonRS2026_27.PVQ" << alteStundentafel();
        QTest::newRow("other years stay old") << "FRS2027_28.PVQ" << alteFachdatei();
    }
    void whatIsNotConverted()
    {
        QFETCH(QString, datei);
        QFETCH(QByteArray, inhalt);
        Jahresumgebung umgebung;
        Testhilfen::dateiSchreiben(umgebung.daten(datei), inhalt);
        DateienAktualisieren();
        DateienAktualisierenVorjahr();
        QCOMPARE(Testhilfen::dateiInhalt(umgebung.daten(datei)), inhalt);
        // Missing files are not created either.
        QCOMPARE(QDir(DatenPfad).entryList(QDir::Files), QStringList{datei});
    }

    // Zero bytes still yield the full 50 records of 52 bytes, the same 2600 as for a filled file.
    void emptySubjectFileCountsAsOld()
    {
        Jahresumgebung umgebung;
        Testhilfen::dateiSchreiben(umgebung.daten("FFS2026_27.PVQ"), QByteArray());
        DateienAktualisieren();
        // Every old record reads as blank; only the new sequences get their "0".
        FachSatz leer = Satzcodec::leer<FachSatz>();
        leer.Folge2 = leer.Folge3 = "0 ";
        QCOMPARE(Testhilfen::dateiInhalt(umgebung.daten("FFS2026_27.PVQ")), Satzcodec::inBytes(leer).repeated(50));
    }

    void previousYearsFilesAreConvertedByTheirOwnRoutine()
    {
        Jahresumgebung umgebung;
        Testhilfen::dateiSchreiben(umgebung.daten("FRS2025_26.PVQ"), alteFachdatei());
        Testhilfen::dateiSchreiben(umgebung.daten("FRS2026_27.PVQ"), alteFachdatei());
        DateienAktualisierenVorjahr();
        QCOMPARE(QFileInfo(umgebung.daten("FRS2025_26.PVQ")).size(), qint64(2600));
        // The current year's file keeps its old size, so the two routines do not reach into each
        // other's year.
        QCOMPARE(QFileInfo(umgebung.daten("FRS2026_27.PVQ")).size(), qint64(1400));
    }

    void cutFileOfTodaysLayoutIsLeftAndReported_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QByteArray>("inhalt");
        const auto fach = [](int n) {
            FachSatz f = Satzcodec::leer<FachSatz>();
            f.Kurz = QString("F%1").arg(n);
            f.Name = QString("Fach %1").arg(n);
            return f;
        };
        QList<FachSatz> faecher;
        for (int n = 1; n <= 50; ++n)
            faecher << fach(n);
        const QByteArray fachdatei = saetzeBytes(faecher);
        const QByteArray tafel = saetzeBytes(QList<StundentafelSatz>{vorlageStufe(), vorlageStufe(), vorlageStufe()});
        // Sizes: 20 records of 52 = 1040 (no whole number of old 28-byte records); 7 records
        // = 364 = 13 old records, but also whole current ones; 2 levels of 780 = 1560.
        QTest::newRow("subject file cut to 20 records") << "FRS2026_27.PVQ" << fachdatei.left(20 * 52);
        // A test for divisibility by 28 alone would take these 364 bytes for an old file and
        // spread them over the wrong fields.
        QTest::newRow("subject file cut to 7 records") << "FHS2026_27.PVQ" << fachdatei.left(7 * 52);
        // 1999 = 38 * 52 + 23, so the cut falls inside record 39; it is no multiple of 28 either.
        QTest::newRow("subject file cut inside a record") << "FFS2026_27.PVQ" << fachdatei.left(1999);
        QTest::newRow("hour table cut to 2 levels") << "STRS2026_27.PVQ" << tafel.left(2 * 780);
        QTest::newRow("hour table cut inside a level") << "STHS2026_27.PVQ" << tafel.left(1000);
        QTest::newRow("old subject file with a stray byte") << "FRS2026_27.PVQ" << alteFachdatei() + 'x';
    }
    void cutFileOfTodaysLayoutIsLeftAndReported()
    {
        QFETCH(QString, datei);
        QFETCH(QByteArray, inhalt);
        Jahresumgebung umgebung;
        Testhilfen::dateiSchreiben(umgebung.daten(datei), inhalt);
        const QStringList beschaedigt = DateienAktualisieren().beschaedigt;
        QCOMPARE(Testhilfen::dateiInhalt(umgebung.daten(datei)), inhalt);
        QCOMPARE(beschaedigt, QStringList{umgebung.daten(datei)});

        const Meldung meldung = BeschaedigteDateienMeldung(beschaedigt);
        QVERIFY2(meldung.text.contains(datei) && meldung.text.contains("beschädigt"), qPrintable(meldung.text));
        QVERIFY(BeschaedigteDateienMeldung({}).text.isEmpty());
    }

    void failedConversionIsReportedByNameAndKeepsTheOldFile_data() { stoerungen(); }
    void failedConversionIsReportedByNameAndKeepsTheOldFile()
    {
        QFETCH(Stoerung, stoerung);
        Jahresumgebung umgebung;
        const QString fach = umgebung.daten("FHS2026_27.PVQ");
        const QString tafel = umgebung.daten("STHS2026_27.PVQ");
        Testhilfen::dateiSchreiben(fach, alteFachdatei());
        Testhilfen::dateiSchreiben(tafel, alteStundentafel());
        Umwandlungsergebnis ergebnis;
        {
            Stoerstelle stelle(stoerung);
            ergebnis = DateienAktualisieren();
        }
        QCOMPARE(Testhilfen::dateiInhalt(fach), alteFachdatei());
        QCOMPARE(Testhilfen::dateiInhalt(tafel), alteStundentafel());
        // A failed write says nothing against the file's content, so it belongs in misslungen and
        // not in beschaedigt.
        QVERIFY(ergebnis.beschaedigt.isEmpty());
        QCOMPARE(ergebnis.misslungen.size(), 2);
        // The order is part of the check: hour tables come before subject files.
        QCOMPARE(ergebnis.misslungen[0].first, tafel);
        QCOMPARE(ergebnis.misslungen[1].first, fach);

        const std::vector<Meldung> meldungen = UmwandlungsMeldungen(ergebnis);
        QCOMPARE(meldungen.size(), size_t(1));
        const QString& text = meldungen[0].text;
        QVERIFY2(text.contains("FHS2026_27.PVQ: ") && text.contains("STHS2026_27.PVQ: ") &&
                     text.contains("nicht umgewandelt"),
                 qPrintable(text));
        // Each file with its reason, never an empty one.
        for (const auto& [pfad, grund] : ergebnis.misslungen)
            QVERIFY2(!grund.trimmed().isEmpty(), qPrintable(pfad));
    }

    // A subject file or hour table is never opened in the older layout: the opener converts it
    // first, and refuses it, naming it, while that cannot be done.
    void openerConvertsFirstOrRefuses_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QByteArray>("alt");
        QTest::addColumn<bool>("fach");
        QTest::addColumn<qint64>("neueGroesse");
        QTest::newRow("subject file") << "FHS2026_27.PVQ" << alteFachdatei() << true << qint64(2600);
        QTest::newRow("hour table") << "STHS2026_27.PVQ" << alteStundentafel() << false << qint64(8580);
    }
    void openerConvertsFirstOrRefuses()
    {
        QFETCH(QString, datei);
        QFETCH(QByteArray, alt);
        QFETCH(bool, fach);
        QFETCH(qint64, neueGroesse);
        Jahresumgebung umgebung;
        const QString pfad = umgebung.daten(datei);
        Testhilfen::dateiSchreiben(pfad, alt);
        const auto oeffnen = [fach] { return fach ? FachdateiOeffnen(2, 0) : StundentafelOeffnen(2, 0); };
        {
            Schreibschutz schutz(DatenPfad);
            try {
                // Should the opener return after all, its file is closed before QFAIL leaves the
                // function.
                DateiSchliessen(oeffnen());
                QFAIL("opened in the older layout");
            } catch (const Laufzeitfehler& f) {
                QVERIFY2(f.beschreibung().contains(datei) && f.beschreibung().contains("alte Format"),
                         qPrintable(f.beschreibung()));
            }
        }
        QCOMPARE(Testhilfen::dateiInhalt(pfad), alt);

        // The refusal must not stick: once the protection is gone, the same call converts the file
        // and opens it.
        const int16_t nr = oeffnen();
        QCOMPARE(QFileInfo(pfad).size(), neueGroesse);
        // Reading goes through the number the opener returned. Record 3 is level 2 and so holds
        // 2.5 hours.
        if (fach)
            QCOMPARE(Datei(nr).lesen<FachSatz>(2).Name.trimmed(), QStringLiteral("Fach 2"));
        else
            QCOMPARE(Datei(nr).lesen<StundentafelSatz>(3).Stunden[21], 2.5f);
        DateiSchliessen(nr);
    }

    void failedConversionKeepsTheOldFile()
    {
        Jahresumgebung umgebung;
        Testhilfen::dateiSchreiben(umgebung.daten("FRS2026_27.PVQ"), alteFachdatei());
        Testhilfen::dateiSchreiben(umgebung.daten("STRS2026_27.PVQ"), alteStundentafel());
        // The temporary files cannot be written: a folder stands in their place.
        QDir(DatenPfad).mkdir("Fach.tmp");
        QDir(DatenPfad).mkdir("StTaf.tmp");

        DateienAktualisieren();

        QCOMPARE(Testhilfen::dateiInhalt(umgebung.daten("FRS2026_27.PVQ")), alteFachdatei());
        QCOMPARE(Testhilfen::dateiInhalt(umgebung.daten("STRS2026_27.PVQ")), alteStundentafel());
    }
};

QTEST_APPLESS_MAIN(TestUmwandlung)
#include "tst_Umwandlung.moc"
