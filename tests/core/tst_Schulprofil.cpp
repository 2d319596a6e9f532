/*
 * Checks the 320-byte school profile record, both as bytes in memory and as a file that is read,
 * changed and written back. profilFixture supplies a record with known bytes; the tests either
 * decode it directly with Satzcodec or store it and go through ProfilLesen and ProfilSchreiben.
 * Tests that use the file create a Jahresumgebung first, since the profile's path depends on it.
 */
#include "core/Laufzeitfehler.h"
#include "core/Satzdatei.h"
#include "core/Schulprofil.h"
#include "tests/support/Dateistoerung.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>

namespace {

// Each field filled with its own marker, so that a shifted offset shows. Offsets:
// 0 Schulname(30) 30 Zeile2(30) 60 Zahl(4) 64 Zeile4(30) 94 Schulart(1) 95 Plz(5) 100 Ort(35)
// 135 Zeile8(27) 162 Reserve9(3) 165 MehrereSchularten(1) 166 Reserve11(int16 LE)
// 168 UntisHinweis(1) 169 Eingeschraenkt(1) 170 Adresse(50) 220 Datenverzeichnis(100)
QByteArray profilFixture()
{
    // Blanks come first, so that a text shorter than its field is padded up to the next offset.
    QByteArray b(320, ' ');
    // Replaces as many bytes as the text has, so the record keeps its length of 320. A text longer
    // than its field would run into the next one.
    const auto setzen = [&b](int offset, const QByteArray& text) { b.replace(offset, text.size(), text); };
    // The umlaut is the single byte FC, because the offsets count bytes; in UTF-8 it would take
    // two.
    setzen(0, "Realschule am M\xfchlbach");
    setzen(30, "Zeile zwei");
    setzen(60, "  30");
    setzen(64, "Realschule");
    setzen(94, "1");
    setzen(95, "79098");
    setzen(100, "Waldkirchen");
    setzen(135, "nicht gelesen");
    setzen(162, "R9x");
    setzen(165, "J");
    // The length is given explicitly. Low byte first, 34 12 is read as 0x1234.
    setzen(166, QByteArray("\x34\x12", 2));
    setzen(168, "0");
    setzen(169, "n");
    // The literal is split because a hex escape takes every hex digit that follows, and the e
    // would become part of it.
    setzen(170, "Hauptstra\xdf"
                "e 1");
    setzen(220, "/srv/schule/daten/");
    // Offset 319 is the last byte of the last field, 220 + 99, so a field cut short or shifted
    // loses the mark.
    b[319] = '#';
    return b;
}

} // namespace

class TestSchulprofil : public QObject
{
    Q_OBJECT

private slots:
    void profileRecordFieldsLieAtTheirOffsets()
    {
        const QByteArray bytes = profilFixture();
        const auto p = Satzcodec::ausBytes<Schulprofil>(bytes);
        QCOMPARE(Satzcodec::laenge<Schulprofil>(), 320);
        QCOMPARE(p.Schulname.trimmed(), QString("Realschule am Mühlbach"));
        QCOMPARE(p.Zeile2.trimmed(), QString("Zeile zwei"));
        QCOMPARE(p.Zahl, QString("  30"));
        QCOMPARE(p.Zeile4.trimmed(), QString("Realschule"));
        QCOMPARE(p.Schulart, QString("1"));
        QCOMPARE(p.Plz, QString("79098"));
        QCOMPARE(p.Ort.trimmed(), QString("Waldkirchen"));
        QCOMPARE(p.Zeile8.trimmed(), QString("nicht gelesen"));
        QCOMPARE(p.Reserve9, QString("R9x"));
        QCOMPARE(p.MehrereSchularten, QString("J"));
        QCOMPARE(p.Reserve11, int16_t(0x1234));
        QCOMPARE(p.UntisHinweis, QString("0"));
        QCOMPARE(p.Eingeschraenkt, QString("n"));
        QCOMPARE(p.Adresse.trimmed(), QString("Hauptstraße 1"));
        // Compared untrimmed over all 100 characters, 99 padded ones and the end mark.
        QCOMPARE(p.Datenverzeichnis, QString("/srv/schule/daten/").leftJustified(99) + "#");
        // The way back must give the same bytes, including the padding and the fields whose names
        // mark them as reserves.
        QCOMPARE(Satzcodec::inBytes(p), bytes);
    }

    void profilZahlIsTheWholeNumberInZahl_data()
    {
        QTest::addColumn<QString>("zahl");
        QTest::addColumn<int>("erwartet");
        QTest::newRow("right-aligned") << "  30" << 30;
        QTest::newRow("left-aligned") << "30  " << 30;
        QTest::newRow("blank gives 0") << "    " << 0;
        QTest::newRow("not a number gives 0") << "abc " << 0;
        // A tie goes to the even neighbour, so 12.5 gives 12 and not 13.
        QTest::newRow("half rounds to even") << "12.5" << 12;
    }
    void profilZahlIsTheWholeNumberInZahl()
    {
        QFETCH(QString, zahl);
        QFETCH(int, erwartet);
        // Starts from an empty record, so that the result can come from Zahl alone.
        Schulprofil p = Satzcodec::leer<Schulprofil>();
        p.Zahl = zahl;
        QCOMPARE(ProfilZahlAus(p), int16_t(erwartet));
    }

    void writingBackKeepsUnreadFieldsAndTail()
    {
        Jahresumgebung umgebung;
        // Four bytes follow the record, 324 in all. Writing the record must neither cut them off
        // nor move them.
        const QByteArray datei = profilFixture() + "Rest";
        // The file is found whatever its letter case.
        Testhilfen::dateiSchreiben(umgebung.programm("SCHULPROFIL.pvq"), datei);
        QVERIFY(ProfilVorhanden());

        Schulprofil p = ProfilLesen();
        p.Datenverzeichnis = "/neu/";
        ProfilSchreiben(p);

        const QByteArray neu = Testhilfen::dateiInhalt(umgebung.programm("SCHULPROFIL.pvq"));
        QCOMPARE(neu.size(), datei.size());
        // The changed field starts at 220, so everything before it has to be byte for byte the old
        // content.
        QCOMPARE(neu.left(220), datei.left(220));
        QCOMPARE(neu.mid(220, 100), QByteArray("/neu/").leftJustified(100, ' '));
        QCOMPARE(neu.mid(320), QByteArray("Rest"));
        // The profile must go back into the file that was found; a second one under the standard
        // spelling would leave two profiles side by side.
        QVERIFY(!QFile::exists(umgebung.programm(ProfilDateiName)));
    }

    void profileOnAFullDiskStaysAsItWas()
    {
        Jahresumgebung umgebung;
        Testhilfen::dateiSchreiben(ProfilPfad(), profilFixture());
        Schulprofil profil = ProfilLesen();
        profil.Eingeschraenkt = "j";
        {
            // The braces limit the simulated full disk to the write, so that the file can be read
            // normally afterwards.
            VolleFestplatte voll(100);
            QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, ProfilSchreiben(profil));
        }
        // The exception alone is not enough: the old record must still be there in full, not
        // partly overwritten.
        QCOMPARE(Testhilfen::dateiInhalt(ProfilPfad()), profilFixture());
    }

    void missingProfileIsNotCreatedByReading()
    {
        Jahresumgebung umgebung;
        QVERIFY(!ProfilVorhanden());
        // A missing file reads as an empty record, so a caller that needs to know the difference
        // has to ask ProfilVorhanden.
        QCOMPARE(ProfilLesen(), Satzcodec::leer<Schulprofil>());
        QVERIFY(!ProfilVorhanden());
    }
};

QTEST_APPLESS_MAIN(TestSchulprofil)
#include "tst_Schulprofil.moc"
