// The record-file layer: whole records by number, blank past the end, several holders of one
// file, and "close all" that never breaks another holder.

#include "core/Dateiroutinen.h"
#include "core/Laufzeitfehler.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Textroutinen.h"
#include "tests/support/Dateistoerung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>

// Exercises the record files from two sides: by file number, through DateiOeffnenFrei,
// SatzSchreiben and SatzLesen, and by path, through whole-file calls such as MitSaetzen and
// SaetzeErsetzen. Record n begins at byte (n - 1) * Laenge, so the slots lay down raw bytes, run
// the layer and compare decoded fields or the bytes left on disk. Open file numbers and dir_ are
// shared by the slots; cleanup closes the files and init empties the folder, which keeps one
// slot's data out of the next.
class TestSatzdatei : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and before each data row, so rows of one table
    // start with an empty folder too.
    void init();
    // Runs after each slot, also after a failed one, so slots may leave files open. Numbers can
    // stay reserved after a "close all", so no slot may count on getting a particular number.
    void cleanup() { AlleDateienSchliessen(); }
    void satz_nach_nummer_an_seiner_stelle();
    void lesen_hinter_dem_ende_gibt_leeren_satz();
    void kurzer_letzter_satz_wird_mit_leerem_satz_ergaenzt();
    void schreiben_verlaengert_aber_kuerzt_nie();
    void zwei_halter_sehen_ihre_schreibvorgaenge();
    void alle_schliessen_laesst_andere_halter_weiterarbeiten();
    void dateinummern();
    void oeffnen_ohne_anlegen_laesst_keine_leere_datei_zurueck();
    void ersetzte_datei_erreicht_jeder_halter();
    void abgeschnittener_satz_wird_beim_verlaengern_ergaenzt();
    void alle_saetze_in_einem_zug_wie_einzeln_data();
    void alle_saetze_in_einem_zug_wie_einzeln();
    void ein_feld_ohne_den_ganzen_satz();
    void kopf_jeder_klasse_ohne_ihre_stunden();
    void namen_der_lehrer_ohne_den_rest();
    void anhaengen_auf_voller_platte_laesst_keinen_halben_satz_data();
    void anhaengen_auf_voller_platte_laesst_keinen_halben_satz();
    void schreibgeschuetzte_datei_wird_gelesen_und_verweigert_das_schreiben();
    void zeile_zieht_ihre_abhaengigen_saetze_mit_data();
    void zeile_zieht_ihre_abhaengigen_saetze_mit();
    void ganze_datei_wird_gelesen_und_mit_ihrem_rest_ersetzt();
    void fehlende_datei_ist_beim_ganzen_lesen_ein_fehler();
    void mehrere_saetze_ersetzen_die_datei_wie_einzeln_geschrieben_data();
    void mehrere_saetze_ersetzen_die_datei_wie_einzeln_geschrieben();

private:
    // One folder for the whole run, removed when the test object goes. Only init clears it in
    // between.
    QTemporaryDir dir_;
    QString pfad(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
};

void TestSatzdatei::init()
{
    QVERIFY(dir_.isValid());
    for (const QString& f : QDir(dir_.path()).entryList(QDir::Files))
        QFile::remove(dir_.filePath(f));
}

// A room record is 24 bytes, 4 for Kurz and 20 for Bezeichnung, both filled up with blanks. The
// default way of opening creates the file at once, before anything is written.
void TestSatzdatei::satz_nach_nummer_an_seiner_stelle()
{
    const int16_t nr = DateiOeffnenFrei(pfad("RAU.PVQ"), RaumSatz::Laenge);
    QVERIFY(QFile::exists(pfad("RAU.PVQ")));
    for (int n = 1; n <= 3; ++n)
        SatzSchreiben(nr, n, RaumSatz{QStringLiteral("R%1").arg(n), QStringLiteral("Raum %1").arg(n)});
    // Record 2 covers bytes 24 to 47. Rewriting it must leave records 1 and 3 as they are, and
    // "Biologie" must replace the longer-lived "Raum 2" completely, blanks included.
    SatzSchreiben(nr, 2, RaumSatz{QStringLiteral("Bio"), QStringLiteral("Biologie")});
    DateiSchliessen(nr);
    QCOMPARE(Testhilfen::dateiInhalt(pfad("RAU.PVQ")), QByteArray("R1  Raum 1              "
                                                                  "Bio Biologie            "
                                                                  "R3  Raum 3              "));
}

void TestSatzdatei::lesen_hinter_dem_ende_gibt_leeren_satz()
{
    // 5312 bytes are exactly one class record, so record 2 starts right at the end of the file.
    // The "x" filling would show up if record 1 were returned instead.
    Testhilfen::dateiSchreiben(pfad("DAT.PVQ"), QByteArray(5312, 'x'));
    const int16_t nr = DateiOeffnenFrei(pfad("DAT.PVQ"), KlasseSatz::Laenge);
    const auto k = SatzLesen<KlasseSatz>(nr, 2);
    QVERIFY(IstLeer(k.Kurz));
    QCOMPARE(k, Satzcodec::leer<KlasseSatz>());
    // The file is new and empty, and record 11 lies far behind its end. In a blank record numbers
    // are 0 and texts are blanks; decoding plain blanks as floats would not give 0.
    const auto t = SatzLesen<StundentafelSatz>(DateiOeffnenFrei(pfad("ST.PVQ"), 780), 11);
    QCOMPARE(t.Stunden[5], 0.0f);
    QCOMPARE(Datei(nr).groesse(), 5312); // reading wrote nothing
}

void TestSatzdatei::kurzer_letzter_satz_wird_mit_leerem_satz_ergaenzt()
{
    Testhilfen::dateiSchreiben(pfad("RAU.PVQ"), QByteArray("R1  Raum 1              R2  Ra"));
    const int16_t nr = DateiOeffnenFrei(pfad("RAU.PVQ"), RaumSatz::Laenge);
    // The file has 30 bytes: one whole record and 6 bytes of the second. satzanzahl counts the
    // cut-off record too, and reading it fills the missing 18 bytes with blanks.
    QCOMPARE(Datei(nr).satzanzahl(), 2);
    const auto r = SatzLesen<RaumSatz>(nr, 2);
    QCOMPARE(r.Kurz, QStringLiteral("R2  "));
    QCOMPARE(r.Bezeichnung, QStringLiteral("Ra                  "));
}

void TestSatzdatei::schreiben_verlaengert_aber_kuerzt_nie()
{
    Testhilfen::dateiSchreiben(pfad("RAU.PVQ"), QByteArray(24 * 5, 'a'));
    const int16_t nr = DateiOeffnenFrei(pfad("RAU.PVQ"), RaumSatz::Laenge);
    SatzSchreiben(nr, 2, Satzcodec::leer<RaumSatz>());
    QCOMPARE(Datei(nr).groesse(), 24 * 5);
    // The file grows from 5 records to 8. Records 6 and 7, bytes 120 to 167, were never written
    // and must be filled with blank records, not with zero bytes.
    SatzSchreiben(nr, 8, RaumSatz{QStringLiteral("R8"), QString()});
    QCOMPARE(Datei(nr).groesse(), 24 * 8);
    QVERIFY(IstLeer(SatzLesen<RaumSatz>(nr, 7).Kurz)); // the gap holds blank records
    QCOMPARE(Testhilfen::dateiInhalt(pfad("RAU.PVQ")).mid(24 * 5, 24 * 2), QByteArray(48, ' '));
    QCOMPARE(SatzLesen<RaumSatz>(nr, 8).Kurz, QStringLiteral("R8  "));
    // Record numbers start at 1. A 0 would point in front of the file, so it throws, while a
    // number behind the end merely reads as blank.
    QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, SatzLesen<RaumSatz>(nr, 0));
}

// Opening the same file twice gives two numbers, yet both must see the latest write of the other.
// A copy kept per number would return the old abbreviation here.
void TestSatzdatei::zwei_halter_sehen_ihre_schreibvorgaenge()
{
    const int16_t a = DateiOeffnenFrei(pfad("LEH.PVQ"), LehrerSatz::Laenge);
    const int16_t b = DateiOeffnenFrei(pfad("LEH.PVQ"), LehrerSatz::Laenge);
    QVERIFY(a != b);
    LehrerSatz l = Satzcodec::leer<LehrerSatz>();
    l.Kurz = QStringLiteral("Mü");
    SatzSchreiben(a, 3, l);
    QCOMPARE(SatzLesen<LehrerSatz>(b, 3).Kurz, QStringLiteral("Mü  "));
    l.Kurz = QStringLiteral("Kr");
    SatzSchreiben(b, 3, l);
    QCOMPARE(SatzLesen<LehrerSatz>(a, 3).Kurz, QStringLiteral("Kr  "));
}

void TestSatzdatei::alle_schliessen_laesst_andere_halter_weiterarbeiten()
{
    // Window A holds the class file, window B the room file; B's unload closes all files.
    const int16_t klassen = DateiOeffnenFrei(pfad("DAT.PVQ"), KlasseSatz::Laenge);
    const int16_t raeume = DateiOeffnenFrei(pfad("RAU.PVQ"), RaumSatz::Laenge);
    KlasseSatz k = Satzcodec::leer<KlasseSatz>();
    k.Kurz = QStringLiteral("5a");
    SatzSchreiben(klassen, 1, k);
    // This closes the files but does not give up their numbers, unlike DateiSchliessen, whose
    // number is free again at once (see dateinummern).
    AlleDateienSchliessen();

    // A number taken afterwards must not be one that A still uses.
    const int16_t neu = DateiOeffnenFrei(pfad("LEH.PVQ"), LehrerSatz::Laenge);
    QVERIFY(neu != klassen && neu != raeume);

    k.Kurz = QStringLiteral("5b");
    SatzSchreiben(klassen, 2, k); // reopens on demand, writes to the class file
    QCOMPARE(SatzLesen<KlasseSatz>(klassen, 1).Kurz, QStringLiteral("5a  "));
    QCOMPARE(Testhilfen::dateiInhalt(pfad("DAT.PVQ")).mid(5312, 4), QByteArray("5b  "));
    // The other two files must still be empty: had the number of the class file been handed on,
    // the write of "5b" would have landed in one of them.
    QCOMPARE(Testhilfen::dateiInhalt(pfad("RAU.PVQ")).size(), 0);
    QCOMPARE(Testhilfen::dateiInhalt(pfad("LEH.PVQ")).size(), 0);
}

void TestSatzdatei::dateinummern()
{
    DateiSchliessen(0);    // closing 0 does nothing
    DateiSchliessen(1234); // nor does a number that is not open
    QVERIFY(!DateiOffen(1234));
    // Closing an unknown number is harmless, but reading through one throws, since no path or
    // record length belongs to it.
    QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, SatzLesen<RaumSatz>(1234, 1));
    const int16_t nr = DateiOeffnenFrei(pfad("RAU.PVQ"), RaumSatz::Laenge);
    QVERIFY(nr > 0);
    QVERIFY(DateiOffen(nr));
    // A number in use cannot be opened for a second file. It has to be closed first, and after
    // that FreieDateinummer offers it again.
    QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, DateiOeffnen(nr, pfad("X.PVQ"), 10));
    DateiSchliessen(nr);
    QVERIFY(!DateiOffen(nr));
    QCOMPARE(FreieDateinummer(), nr);
}

void TestSatzdatei::oeffnen_ohne_anlegen_laesst_keine_leere_datei_zurueck()
{
    // With BeimSchreiben the file comes into being at the first write only. Merely looking into
    // another school year therefore reads blank records and leaves no empty file behind.
    const int16_t nr = DateiOeffnenFrei(pfad("DAT2025_26.PVQ"), KlasseSatz::Laenge, Anlegen::BeimSchreiben);
    QVERIFY(IstLeer(SatzLesen<KlasseSatz>(nr, 47).Kurz));
    DateiSchliessen(nr);
    QVERIFY(!QFile::exists(pfad("DAT2025_26.PVQ")));
}

void TestSatzdatei::ersetzte_datei_erreicht_jeder_halter()
{
    const int16_t nr = DateiOeffnenFrei(pfad("RAU.PVQ"), RaumSatz::Laenge);
    SatzSchreiben(nr, 1, RaumSatz{QStringLiteral("Alt"), QString()});
    DateiErsetzen(pfad("RAU.PVQ"), Satzcodec::inBytes(RaumSatz{QStringLiteral("Neu"), QString()}));
    // The number was opened before the replacement and must now deliver the new content. The write
    // that follows has to reach the new file as well, at byte 24, and not a handle to the old one.
    QCOMPARE(SatzLesen<RaumSatz>(nr, 1).Kurz, QStringLiteral("Neu "));
    SatzSchreiben(nr, 2, RaumSatz{QStringLiteral("Zwei"), QString()});
    QCOMPARE(Testhilfen::dateiInhalt(pfad("RAU.PVQ")).mid(24, 4), QByteArray("Zwei"));
}

void TestSatzdatei::abgeschnittener_satz_wird_beim_verlaengern_ergaenzt()
{
    // A stundentafel record cut off after its first float: the rest is completed with the blank
    // record's bytes (zero numbers, blank texts), not left as stray bytes.
    Testhilfen::dateiSchreiben(pfad("ST.PVQ"), Testhilfen::hex("00 00 80 40"));
    const int16_t nr = DateiOeffnenFrei(pfad("ST.PVQ"), StundentafelSatz::Laenge);
    SatzSchreiben(nr, 2, Satzcodec::leer<StundentafelSatz>());
    const auto erster = SatzLesen<StundentafelSatz>(nr, 1);
    // The four bytes are the little-endian float 0x40800000, that is 4.0. Writing record 2 first
    // completes record 1 from byte 4 to byte 779, and the bytes already there must survive.
    QCOMPARE(erster.FachNr[1], 4.0f);
    QCOMPARE(erster.Merkmal[30], QString(10, QLatin1Char(' ')));
    QCOMPARE(Datei(nr).groesse(), 2 * 780);
}

void TestSatzdatei::alle_saetze_in_einem_zug_wie_einzeln_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<int>("anzahl");
    const QByteArray drei("R1  Raum 1              R2  Raum 2              R3  Raum 3              ");
    QTest::newRow("whole file") << drei << 3;
    QTest::newRow("fewer than the file holds") << drei << 2;
    QTest::newRow("beyond the end: blank records") << drei << 5;
    // 55 bytes are two whole records and 7 bytes of the third, so the third comes back as "R3"
    // with a shortened, blank-filled name.
    QTest::newRow("cut-off last record") << drei.left(55) << 3;
    QTest::newRow("empty file") << QByteArray() << 2;
}

// Reading many records in one go must give the same as reading them singly, both decoded and as
// raw bytes, including places behind the end of the file.
void TestSatzdatei::alle_saetze_in_einem_zug_wie_einzeln()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(int, anzahl);
    Testhilfen::dateiSchreiben(pfad("RAU.PVQ"), inhalt);
    const int16_t nr = DateiOeffnenFrei(pfad("RAU.PVQ"), RaumSatz::Laenge);
    const std::vector<RaumSatz> alle = SaetzeLesen<RaumSatz>(nr, anzahl);
    QCOMPARE(int(alle.size()), anzahl);
    QByteArray einzeln;
    for (int n = 1; n <= anzahl; ++n) {
        QCOMPARE(alle[size_t(n - 1)], SatzLesen<RaumSatz>(nr, n));
        einzeln += Datei(nr).lesen(n);
    }
    QCOMPARE(Datei(nr).bereichLesen(1, anzahl), einzeln);
    // AlleSaetze takes whole records only: 55 bytes give 55 / 24 = 2, an empty file gives none.
    // This differs from satzanzahl, which counts a cut-off record as well.
    QCOMPARE(int(SaetzeLesen<RaumSatz>(nr, AlleSaetze).size()), int(Datei(nr).groesse() / RaumSatz::Laenge));
    QCOMPARE(Testhilfen::dateiInhalt(pfad("RAU.PVQ")), inhalt); // reading wrote nothing
}

void TestSatzdatei::ein_feld_ohne_den_ganzen_satz()
{
    // Record 2 begins at 24: Kurz at 24, Bezeichnung at 28; the file ends 6 bytes into it.
    Testhilfen::dateiSchreiben(pfad("RAU.PVQ"), QByteArray("R1  Raum 1              R2  Ra"));
    const Satzdatei d(pfad("RAU.PVQ"), RaumSatz::Laenge);
    QCOMPARE(d.lesen(1, 4, 6), QByteArray("Raum 1"));
    QCOMPARE(d.lesen(2, 0, 4), QByteArray("R2  "));
    // Reading part of a record returns just the bytes that exist, 2 of the 20 asked for, and
    // nothing at all for record 3. It does not fill up with blanks as SatzLesen does, so callers
    // must expect short results.
    QCOMPARE(d.lesen(2, 4, 20), QByteArray("Ra"));
    QCOMPARE(d.lesen(3, 0, 4), QByteArray());
    // Offset 20 plus 5 bytes makes 25, one more than the record holds. This throws even though the
    // file has further bytes there, because they belong to record 2.
    QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, d.lesen(1, 20, 5)); // beyond the record
}

void TestSatzdatei::kopf_jeder_klasse_ohne_ihre_stunden()
{
    // Three classes, the third cut off 10 bytes into its own fields; a fourth asked beyond the end.
    QByteArray inhalt;
    for (const char* kurz : {"5a", "6b", "7c"}) {
        KlasseSatz k = Testhilfen::klasse(QString::fromUtf8(kurz), QStringLiteral("MÜ"), QStringLiteral("AB"));
        // A lesson entry behind the head gives the records content that must not get into the
        // heads, which are read at a distance of one whole record from each other.
        k.Stunde[3].Fach[1] = QStringLiteral("M");
        inhalt += Satzcodec::inBytes(k);
    }
    inhalt.truncate(2 * KlasseSatz::Laenge + 10);
    Testhilfen::dateiSchreiben(pfad("KLA.PVQ"), inhalt);
    const int16_t nr = DateiOeffnenFrei(pfad("KLA.PVQ"), KlasseSatz::Laenge);
    // Reads only the head of each of four records. The result must match the heads of the fully
    // read records, also for the cut-off third and the absent fourth, whose missing bytes become
    // blanks.
    const auto koepfe = TeileLesen<KlasseSatz, KlasseSatz::KopfFeld>(nr, KlasseSatz::KopfVersatz, 4);
    const auto ganz = SaetzeLesen<KlasseSatz>(nr, 4);
    QCOMPARE(int(koepfe.size()), 4);
    for (size_t i = 0; i < 4; ++i) {
        const KlasseSatz& g = ganz[i];
        const KlasseSatz::KopfFeld& k = koepfe[i];
        QCOMPARE(QStringList({k.Kurz, k.KlLehrer, k.KlRaum, k.Schueler, k.Jungen, k.Maedchen, k.KlStufe, k.Schulart,
                              k.Vertreter, k.Reserve}),
                 QStringList({g.Kurz, g.KlLehrer, g.KlRaum, g.Schueler, g.Jungen, g.Maedchen, g.KlStufe, g.Schulart,
                              g.Vertreter, g.Reserve}));
    }
    QCOMPARE(koepfe[1].Vertreter, QStringLiteral("AB  "));
    QCOMPARE(koepfe[2].Kurz, QStringLiteral("7c  "));
    QCOMPARE(koepfe[3].Kurz, QStringLiteral("    "));
}

void TestSatzdatei::namen_der_lehrer_ohne_den_rest()
{
    // Two teachers, the second cut off inside its name; a third asked beyond the end.
    LehrerSatz a = Testhilfen::lehrer(QStringLiteral("MÜ"));
    a.Name = QStringLiteral("Müller-Lüdenscheidt");
    a.Anrede = QStringLiteral("Hr");
    LehrerSatz b = Testhilfen::lehrer(QStringLiteral("AB"));
    b.Name = QStringLiteral("Abendroth");
    QByteArray inhalt = Satzcodec::inBytes(a) + Satzcodec::inBytes(b);
    // Ten bytes of the second teacher remain. The last four belong to the name, so "Abendroth"
    // shrinks to "Aben", while the fields in front of it stay complete.
    inhalt.truncate(LehrerSatz::Laenge + 10);
    Testhilfen::dateiSchreiben(pfad("LEH.PVQ"), inhalt);
    const int16_t nr = DateiOeffnenFrei(pfad("LEH.PVQ"), LehrerSatz::Laenge);
    const auto namen = TeileLesen<LehrerSatz, LehrerSatz::NamensFeld>(nr, LehrerSatz::NamensVersatz, 3);
    const auto ganz = SaetzeLesen<LehrerSatz>(nr, 3);
    QCOMPARE(int(namen.size()), 3);
    for (size_t i = 0; i < 3; ++i)
        QCOMPARE(QStringList({namen[i].Kurz, namen[i].Anrede, namen[i].Name}),
                 QStringList({ganz[i].Kurz, ganz[i].Anrede, ganz[i].Name}));
    QCOMPARE(namen[0].Name.trimmed(), QStringLiteral("Müller-Lüdenscheidt"));
    QCOMPARE(namen[1].Name.trimmed(), QStringLiteral("Aben"));
    QCOMPARE(namen[2].Kurz, QStringLiteral("    "));
}

void TestSatzdatei::anhaengen_auf_voller_platte_laesst_keinen_halben_satz_data()
{
    QTest::addColumn<int>("satznr");
    QTest::newRow("next record") << 4;
    // Writing record 6 to a file of three first needs blank records 4 and 5. If the write fails,
    // these must disappear again as well.
    QTest::newRow("record after a gap of blank ones") << 6;
}

void TestSatzdatei::anhaengen_auf_voller_platte_laesst_keinen_halben_satz()
{
    QFETCH(int, satznr);
    // Three room records (72 bytes); the disk takes half a record more.
    const QByteArray drei = QByteArray("R1  Raum eins        ").leftJustified(24).repeated(3);
    Testhilfen::dateiSchreiben(pfad("RAU.PVQ"), drei);
    const int16_t nr = DateiOeffnenFrei(pfad("RAU.PVQ"), RaumSatz::Laenge);
    // Stays 0 if nothing is thrown, so the comparison with 61 below also fails when the write goes
    // through unexpectedly.
    int nummer = 0;
    {
        // The limit is 84 bytes, but record 4 needs 96 and record 6 needs 144. Half a record would
        // fit, and exactly that must not remain: the file has to be back at its 72 bytes.
        VolleFestplatte voll(3 * 24 + 12);
        try {
            SatzSchreiben(nr, satznr, RaumSatz{QStringLiteral("R9"), QStringLiteral("Neu")});
        } catch (const Laufzeitfehler& f) {
            nummer = f.nummer();
            QVERIFY2(f.beschreibung().contains(QStringLiteral("Datenträger ist voll")), qPrintable(f.beschreibung()));
        }
    }
    QCOMPARE(nummer, 61);
    QCOMPARE(Testhilfen::dateiInhalt(pfad("RAU.PVQ")), drei);
    // With room again, the same write goes through.
    SatzSchreiben(nr, satznr, RaumSatz{QStringLiteral("R9"), QStringLiteral("Neu")});
    QCOMPARE(Datei(nr).groesse(), satznr * 24);
}

void TestSatzdatei::schreibgeschuetzte_datei_wird_gelesen_und_verweigert_das_schreiben()
{
    Testhilfen::dateiSchreiben(pfad("RAU.PVQ"), QByteArray("R1  Raum eins").leftJustified(24));
    Schreibschutz schutz(dir_.path());
    // Opening must succeed although the folder is read-only, because the file exists and can still
    // be read. Only the write is refused.
    const int16_t nr = DateiOeffnenFrei(pfad("RAU.PVQ"), RaumSatz::Laenge);
    QCOMPARE(SatzLesen<RaumSatz>(nr, 1).Kurz, QStringLiteral("R1  "));
    try {
        SatzSchreiben(nr, 1, RaumSatz{QStringLiteral("R2"), QString()});
        QFAIL("a write into a read-only folder went through");
    } catch (const Laufzeitfehler& f) {
        QCOMPARE(f.nummer(), 70);
        QVERIFY2(f.beschreibung().contains(QStringLiteral("schreibgeschützt")), qPrintable(f.beschreibung()));
    }
    // The refused "R2" must not be visible afterwards, neither on disk nor from anything held in
    // memory for this number.
    QCOMPARE(SatzLesen<RaumSatz>(nr, 1).Kurz, QStringLiteral("R1  "));
    // A missing file cannot be created there either, and says why.
    QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, DateiOeffnenFrei(pfad("NEU.PVQ"), RaumSatz::Laenge));
    QVERIFY(!QFile::exists(pfad("NEU.PVQ")));
}

namespace {

// Rooms stand in for any record: their abbreviations, "" for a blank one.
std::vector<RaumSatz> raeume(const QStringList& kurz)
{
    std::vector<RaumSatz> saetze;
    for (const QString& k : kurz)
        saetze.push_back(RaumSatz{k, QString()});
    return saetze;
}

// Trims the blanks that fill up the field, so blank records appear as "" and the lists can be
// compared with the short names in the tables.
QStringList kuerzel(const std::vector<RaumSatz>& saetze)
{
    QStringList kurz;
    for (const RaumSatz& r : saetze)
        kurz << r.Kurz.trimmed();
    return kurz;
}

} // namespace

// Row z covers the records from index (z - 1) * breite onwards, breite of them. Only the first
// zeilen * breite records take part in a move; with 3 rows of 2 that is index 0 to 5, and "AG" at
// index 6 stays.
void TestSatzdatei::zeile_zieht_ihre_abhaengigen_saetze_mit_data()
{
    QTest::addColumn<QStringList>("vorher");
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("zeile");
    QTest::addColumn<bool>("einfuegen");
    QTest::addColumn<QStringList>("nachher");
    // Three rows of two cells each, and a record behind the rows ("AG") that never moves.
    const QStringList zellen{"a1", "a2", "b1", "b2", "c1", "c2", "AG"};
    QTest::newRow("removing a row moves the rows below up")
        << zellen << 3 << 2 << 1 << false << QStringList{"b1", "b2", "c1", "c2", "", "", "AG"};
    QTest::newRow("removing the last row blanks it")
        << zellen << 3 << 2 << 3 << false << QStringList{"a1", "a2", "b1", "b2", "", "", "AG"};
    QTest::newRow("inserting opens a blank row and drops the last")
        << zellen << 3 << 2 << 2 << true << QStringList{"a1", "a2", "", "", "b1", "b2", "AG"};
    QTest::newRow("inserting at the last row blanks it")
        << zellen << 3 << 2 << 3 << true << QStringList{"a1", "a2", "b1", "b2", "", "", "AG"};
    // Three rows of two need 6 records, but there are 3. The missing ones count as blank: b1 moves
    // from index 2 to 0, and the other five end up blank.
    QTest::newRow("a short file grows to hold every row")
        << QStringList{"a1", "a2", "b1"} << 3 << 2 << 1 << false << QStringList{"b1", "", "", "", "", ""};
    QTest::newRow("one record a row") << QStringList{"a", "b", "c"} << 3 << 1 << 1 << true << QStringList{"", "a", "b"};
    QTest::newRow("no cells a row moves nothing") << QStringList{"a1"} << 3 << 0 << 1 << false << QStringList{"a1"};
}

void TestSatzdatei::zeile_zieht_ihre_abhaengigen_saetze_mit()
{
    QFETCH(QStringList, vorher);
    QFETCH(int, zeilen);
    QFETCH(int, breite);
    QFETCH(int, zeile);
    QFETCH(bool, einfuegen);
    QFETCH(QStringList, nachher);
    std::vector<RaumSatz> saetze = raeume(vorher);
    if (einfuegen)
        ZeileEinfuegen(saetze, zeilen, breite, zeile);
    else
        ZeileEntfernen(saetze, zeilen, breite, zeile);
    QCOMPARE(kuerzel(saetze), nachher);
    // Rows run from 1 to zeilen, so zeilen + 1 and 0 both throw. This holds even for the table row
    // with no cells, where a valid call changes nothing.
    QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, ZeileEntfernen(saetze, zeilen, breite, zeilen + 1));
    QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, ZeileEinfuegen(saetze, zeilen, breite, 0));
}

void TestSatzdatei::ganze_datei_wird_gelesen_und_mit_ihrem_rest_ersetzt()
{
    // Bytes 0-71: three rooms; 72-81: a cut-off fourth record.
    const QByteArray alt = QByteArray("R1  Raum 1              "
                                      "R2  Raum 2              "
                                      "R3  Raum 3              "
                                      "R4  Rau");
    Testhilfen::dateiSchreiben(pfad("rau.pvq"), alt);
    const int16_t halter = DateiOeffnenFrei(pfad("rau.pvq"), RaumSatz::Laenge);

    // The file was written as rau.pvq and is found as RAU.PVQ, so the case of the name does not
    // matter. AlleSaetze leaves out the cut-off fourth record; asking for 5 through the number
    // returns it, plus a blank fifth.
    QCOMPARE(kuerzel(SaetzeLesen<RaumSatz>(pfad("RAU.PVQ"), AlleSaetze)), (QStringList{"R1", "R2", "R3"}));
    QCOMPARE(kuerzel(SaetzeLesen<RaumSatz>(halter, 5)), (QStringList{"R1", "R2", "R3", "R4", ""}));
    std::vector<RaumSatz> erste = SaetzeLesen<RaumSatz>(pfad("RAU.PVQ"), 2);
    QCOMPARE(erste.size(), size_t(2));
    std::swap(erste[0], erste[1]);

    // MitSaetzen writes nothing yet. It returns the path as it is spelled on disk together with
    // the new content: the given records in front, then the rest of the old file unchanged,
    // cut-off end included. DateienErsetzen carries out the replacement.
    const auto neu = MitSaetzen(pfad("RAU.PVQ"), erste);
    QCOMPARE(neu.first, pfad("rau.pvq"));
    DateienErsetzen({neu});
    QCOMPARE(Testhilfen::dateiInhalt(pfad("rau.pvq")), alt.mid(24, 24) + alt.left(24) + alt.mid(48));
    QCOMPARE(SatzLesen<RaumSatz>(halter, 1).Kurz, QStringLiteral("R2  ")); // the holder reads the new file
}

// By path a missing file is an error, so that it cannot be mistaken for an empty one. By number it
// reads as blank: the default count gives RaumSatz::Anzahl blank records, AlleSaetze gives none.
void TestSatzdatei::fehlende_datei_ist_beim_ganzen_lesen_ein_fehler()
{
    QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, SaetzeLesen<RaumSatz>(pfad("RAU.PVQ")));
    // Through an open file a missing file reads as blank records.
    const int16_t nr = DateiOeffnenFrei(pfad("RAU.PVQ"), RaumSatz::Laenge, Anlegen::BeimSchreiben);
    QCOMPARE(SaetzeLesen<RaumSatz>(nr).size(), size_t(RaumSatz::Anzahl));
    QVERIFY(SaetzeLesen<RaumSatz>(nr, AlleSaetze).empty());
}

void TestSatzdatei::mehrere_saetze_ersetzen_die_datei_wie_einzeln_geschrieben_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::newRow("whole levels") << QByteArray(3 * 780, 'x');
    QTest::newRow("cut inside level 1 (1000 bytes)") << QByteArray(1000, 'x');
    // A null array stands for "no file at all"; the test asks isNull and then skips creating it.
    QTest::newRow("missing") << QByteArray();
}

void TestSatzdatei::mehrere_saetze_ersetzen_die_datei_wie_einzeln_geschrieben()
{
    // The same bytes as record writes one after the other (gaps filled with blank records), but
    // in one step: a refused write leaves the file as it was.
    QFETCH(QByteArray, inhalt);
    StundentafelSatz a = Satzcodec::leer<StundentafelSatz>(), b = a;
    a.Stunden[1] = 3;
    b.Gesamt[2] = 8;
    // Record 6 comes before record 2 on purpose: the file first grows to 6 * 780 = 4680 bytes and
    // is then changed further in front. Records in the gap that the old file did not have must be
    // blank.
    const QList<QPair<int, StundentafelSatz>> saetze{{6, a}, {2, b}};
    const auto anlegen = [&](const QString& p) {
        if (!inhalt.isNull())
            Testhilfen::dateiSchreiben(p, inhalt);
    };
    anlegen(pfad("EINZELN.PVQ"));
    const int16_t nr = DateiOeffnenFrei(pfad("EINZELN.PVQ"), StundentafelSatz::Laenge);
    for (const auto& [satznr, satz] : saetze)
        SatzSchreiben(nr, satznr, satz);
    DateiSchliessen(nr);
    anlegen(pfad("GANZ.PVQ"));
    SaetzeErsetzen(pfad("GANZ.PVQ"), saetze);
    QCOMPARE(Testhilfen::dateiInhalt(pfad("GANZ.PVQ")), Testhilfen::dateiInhalt(pfad("EINZELN.PVQ")));

    const QByteArray vorher = Testhilfen::dateiInhalt(pfad("GANZ.PVQ"));
    {
        const Schreibschutz schutz(dir_.path());
        QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, SaetzeErsetzen(pfad("GANZ.PVQ"), saetze));
    }
    {
        const VolleFestplatte voll(100);
        // Changes the content to be written, so the comparison at the end would notice if any of
        // it had reached the file. The limit of 100 bytes is far below the 4680 needed.
        a.Stunden[2] = 1;
        const QList<QPair<int, StundentafelSatz>> neu{{6, a}, {2, b}};
        QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, SaetzeErsetzen(pfad("GANZ.PVQ"), neu));
    }
    QCOMPARE(Testhilfen::dateiInhalt(pfad("GANZ.PVQ")), vorher);
}

// Creates a QCoreApplication but no GUI, so the test runs without a display.
QTEST_GUILESS_MAIN(TestSatzdatei)
#include "tst_Satzdatei.moc"
