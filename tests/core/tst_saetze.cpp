// The records' exact bytes: each fixture pins field offsets; decoding it and encoding the
// result must give the same bytes back.

#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Textroutinen.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>

namespace {

// Text fields are padded with blanks, so a record of blanks is the neutral ground on which a
// fixture sets single fields.
QByteArray leereBytes(int n)
{
    return QByteArray(n, ' ');
}

// Overwrites exactly as many bytes as wert has, so the fields behind it keep their offsets. The
// value must fit inside the record; running over the end would change the length that rundlauf
// checks.
void setze(QByteArray& b, int offset, const QByteArray& wert)
{
    b.replace(offset, wert.size(), wert);
}

// Copies the float in the machine's own byte order. The sized array keeps zero bytes, which a
// conversion from a C string would cut off.
QByteArray f32Bytes(float f)
{
    QByteArray b(4, 0);
    std::memcpy(b.data(), &f, 4);
    return b;
}

QByteArray f64Bytes(double d)
{
    QByteArray b(8, 0);
    std::memcpy(b.data(), &d, 8);
    return b;
}

// The length is checked first, then the fixture must survive decoding and encoding unchanged,
// which reveals bytes that no field covers. Two swapped fields of equal width would still pass, so
// the tests also compare fields by name. A failing QCOMPARE returns from this helper only; the
// calling test is marked as failed but runs on.
template <class S> void rundlauf(const QByteArray& fixture)
{
    QCOMPARE(fixture.size(), S::Laenge);
    const S satz = Satzcodec::ausBytes<S>(fixture);
    QCOMPARE(Satzcodec::inBytes(satz), fixture);
}

} // namespace

class TestSaetze : public QObject
{
    Q_OBJECT
private slots:
    void satzlaengen_data();
    void satzlaengen();
    void klasse_felder_an_ihren_offsets();
    void lehrer_felder_an_ihren_offsets();
    void abwesenheit_und_abgang();
    void kleine_saetze();
    void stundentafel_spaltenweise();
    void lehrerbedarf_erster_index_zuerst();
    void zu_langer_text_wird_abgeschnitten();
    void leere_und_neujahrs_saetze();
};

// Lengths computed by the codec stand against literal numbers, so a changed field width shows up
// here first. Several follow from others: KlasseSatz is 32 + 55 * 96 = 5312, AbgangSatz is 1967 +
// 1775 = 3742.
void TestSaetze::satzlaengen_data()
{
    QTest::addColumn<int>("gemessen");
    QTest::addColumn<int>("erwartet");
    QTest::newRow("KlasseSatz") << Satzcodec::laenge<KlasseSatz>() << 5312;
    QTest::newRow("StundeSatz") << Satzcodec::laenge<StundeSatz>() << 96;
    QTest::newRow("LehrerSatz") << Satzcodec::laenge<LehrerSatz>() << 1967;
    QTest::newRow("DeputatSatz") << Satzcodec::laenge<DeputatSatz>() << 160;
    QTest::newRow("ErmaessigungSatz") << Satzcodec::laenge<ErmaessigungSatz>() << 156;
    QTest::newRow("LehrauftragSatz") << Satzcodec::laenge<LehrauftragSatz>() << 64;
    QTest::newRow("AbwesenheitSatz") << Satzcodec::laenge<AbwesenheitSatz>() << 1775;
    QTest::newRow("AbgangSatz") << Satzcodec::laenge<AbgangSatz>() << 3742;
    QTest::newRow("RaumSatz") << Satzcodec::laenge<RaumSatz>() << 24;
    QTest::newRow("FachSatz") << Satzcodec::laenge<FachSatz>() << 52;
    QTest::newRow("FachSatzAlt") << Satzcodec::laenge<FachSatzAlt>() << 28;
    QTest::newRow("ZeitSatz") << Satzcodec::laenge<ZeitSatz>() << 10;
    QTest::newRow("StundentafelSatz") << Satzcodec::laenge<StundentafelSatz>() << 780;
    QTest::newRow("StundentafelSatzAlt") << Satzcodec::laenge<StundentafelSatzAlt>() << 168;
    QTest::newRow("LehrerbedarfSatz") << Satzcodec::laenge<LehrerbedarfSatz>() << 2032;
    QTest::newRow("AbkuerzungSatz") << Satzcodec::laenge<AbkuerzungSatz>() << 42;
    QTest::newRow("LehrauftragsplanSatz") << Satzcodec::laenge<LehrauftragsplanSatz>() << 16;
}

void TestSaetze::satzlaengen()
{
    QFETCH(int, gemessen);
    QFETCH(int, erwartet);
    QCOMPARE(gemessen, erwartet);
}

void TestSaetze::klasse_felder_an_ihren_offsets()
{
    QByteArray b = leereBytes(5312);
    // Fields are written at full width with their padding, because decoding keeps the trailing
    // blanks and the comparisons below expect them.
    setze(b, 0, "5a  ");
    setze(b, 4, "M\xFC  "); // Mü
    setze(b, 8, "R12 ");
    setze(b, 12, "23");
    setze(b, 14, "12");
    setze(b, 16, "11");
    setze(b, 18, "5 ");
    setze(b, 20, "1 ");
    setze(b, 22, "Sch ");
    // slot 12 (Tuesday, period 1) begins at 32 + 11 * 96 = 1088: Fach(2) +4, Lehrer(2) +28,
    // Raum(2) +52, UG(2) +76
    setze(b, 1092, "D   ");
    setze(b, 1116, "Kr  ");
    setze(b, 1140, "R7  ");
    setze(b, 1164, "u   ");
    // slot 55 (Friday, midday) Fach(6) at 32 + 54 * 96 + 20 = 5236
    setze(b, 5236, "AGx ");
    rundlauf<KlasseSatz>(b);

    const auto k = Satzcodec::ausBytes<KlasseSatz>(b);
    QCOMPARE(k.Kurz, QStringLiteral("5a  "));
    QCOMPARE(k.KlLehrer, QStringLiteral("Mü  "));
    QCOMPARE(k.KlRaum, QStringLiteral("R12 "));
    QCOMPARE(k.Schueler, QStringLiteral("23"));
    QCOMPARE(k.Jungen, QStringLiteral("12"));
    QCOMPARE(k.Maedchen, QStringLiteral("11"));
    QCOMPARE(k.KlStufe, QStringLiteral("5 "));
    QCOMPARE(k.Schulart, QStringLiteral("1 "));
    QCOMPARE(k.Vertreter, QStringLiteral("Sch "));
    QCOMPARE(k.Stunde[12].Fach[2], QStringLiteral("D   "));
    QCOMPARE(k.Stunde[12].Lehrer[2], QStringLiteral("Kr  "));
    QCOMPARE(k.Stunde[12].Raum[2], QStringLiteral("R7  "));
    QCOMPARE(k.Stunde[12].UG[2], QStringLiteral("u   "));
    QCOMPARE(k.Stunde[55].Fach[6], QStringLiteral("AGx "));
    // The slot just before the filled one must be blank, which would fail if the slot index were
    // off by one.
    QCOMPARE(k.Stunde[11].Fach[2], QStringLiteral("    "));

    // A slot and the name read alone, from where the record puts them.
    QCOMPARE(KlasseSatz::StundeVersatz(12), 1088);
    // First slot, a middle one and the last: decoding 96 bytes straight from the computed offset
    // must give the same slot as decoding the whole record.
    for (int t : {1, 12, 55})
        QCOMPARE(Satzcodec::ausDaten<StundeSatz>(b.constData() + KlasseSatz::StundeVersatz(t), StundeSatz::Laenge),
                 k.Stunde[t]);
    QCOMPARE(Satzcodec::ausBytes<KlasseSatz::KurzFeld>(b.mid(KlasseSatz::KurzVersatz, 4)).Kurz, k.Kurz);

    // Equal fields decoded into several records stay apart when one of them changes.
    KlasseSatz zweite = Satzcodec::ausBytes<KlasseSatz>(b);
    // QString shares its data between copies until one is written to. Changing one character here
    // must therefore touch neither a fresh decoding nor the record k decoded earlier.
    zweite.Stunde[12].Lehrer[2][0] = QLatin1Char('X');
    QCOMPARE(Satzcodec::ausBytes<KlasseSatz>(b).Stunde[12].Lehrer[2], QStringLiteral("Kr  "));
    QCOMPARE(k.Stunde[12].Lehrer[2], QStringLiteral("Kr  "));
}

void TestSaetze::lehrer_felder_an_ihren_offsets()
{
    QByteArray b = leereBytes(1967);
    setze(b, 0, "M\xFCl ");
    setze(b, 4, "F.");
    setze(b, 6, "M\xFCller");
    setze(b, 26, "Schmidt");
    setze(b, 46, "2 ");
    setze(b, 48, "1234567890123");
    setze(b, 61, "Dr.");
    // The hours are ten fields of four bytes from 71 to 110: AusgleichNeu is the sixth, 71 + 5 * 4
    // = 91, and VerplantStd the tenth, 71 + 9 * 4 = 107. Six comments of 20 bytes follow from 111.
    setze(b, 71, "27.0");  // RegelStd
    setze(b, 91, " 2.5");  // AusgleichNeu
    setze(b, 107, "20.0"); // VerplantStd
    setze(b, 111, "Kommentar eins");
    setze(b, 211, "Kommentar sechs"); // Kommentar(6) at 111 + 5 * 20
    setze(b, 231, "AL");              // Art(1)
    setze(b, 243, " 1.0");            // Std(1)
    setze(b, 267, "Schulleitung");    // Text(1)
    setze(b, 387, "Eva");
    // The literal is split because a hex escape takes in every hex digit that follows; the "e"
    // would otherwise become part of \xDF.
    setze(b, 402,
          "Hauptstra\xDF"
          "e 1");
    setze(b, 422, "12345 Musterstadt");
    setze(b, 447, "0711 12345");
    setze(b, 462, "0170 1234567");
    setze(b, 477, "eva@schule.example");
    setze(b, 517, "M,D(5-7),E");
    // A binary double at an odd offset: the fields follow each other without alignment padding.
    setze(b, 567, f64Bytes(2.0));
    setze(b, 575, "1998");
    setze(b, 595, "5a  ");
    setze(b, 599, "6b  ");
    setze(b, 603, "Theater");
    setze(b, 643, "Chor"); // AGText(3)
    setze(b, 663, "foto.jpg");
    setze(b, 687, "M   ");       // Lehrauftrag(1).Fach
    setze(b, 695, " 4.0");       // Lehrauftrag(1).Std
    setze(b, 703, "5a  ");       // Lehrauftrag(1).Klasse(1)
    // Entries are 64 bytes long, so number 20 starts at 687 + 19 * 64 = 1903. KlassePlan(6) fills
    // its last four bytes, from 60 to 63, and with them the end of the record at 1967.
    setze(b, 1903 + 4, "D   ");  // Lehrauftrag(20).FachPlan
    setze(b, 1903 + 60, "9c  "); // Lehrauftrag(20).KlassePlan(6)
    rundlauf<LehrerSatz>(b);

    const auto l = Satzcodec::ausBytes<LehrerSatz>(b);
    QCOMPARE(l.Kurz, QStringLiteral("Mül "));
    QCOMPARE(l.Name.trimmed(), QStringLiteral("Müller"));
    QCOMPARE(l.Personalnummer, QStringLiteral("1234567890123"));
    QCOMPARE(l.Deputat.RegelStd, QStringLiteral("27.0"));
    QCOMPARE(l.Deputat.AusgleichNeu, QStringLiteral(" 2.5"));
    QCOMPARE(l.Deputat.VerplantStd, QStringLiteral("20.0"));
    QCOMPARE(l.Deputat.Kommentar[6].trimmed(), QStringLiteral("Kommentar sechs"));
    QCOMPARE(l.Ermaessigung.Art[1], QStringLiteral("AL"));
    QCOMPARE(l.Ermaessigung.Std[1], QStringLiteral(" 1.0"));
    QCOMPARE(l.Ermaessigung.Text[1].trimmed(), QStringLiteral("Schulleitung"));
    QCOMPARE(l.Strasse.trimmed(), QStringLiteral("Hauptstraße 1"));
    QCOMPARE(l.Geburtsdatum, 2.0);
    QCOMPARE(l.AGText[3].trimmed(), QStringLiteral("Chor"));
    QCOMPARE(l.Lehrauftrag[1].Std, QStringLiteral(" 4.0"));
    QCOMPARE(l.Lehrauftrag[1].Klasse[1], QStringLiteral("5a  "));
    QCOMPARE(l.Lehrauftrag[20].FachPlan, QStringLiteral("D   "));
    QCOMPARE(l.Lehrauftrag[20].KlassePlan[6], QStringLiteral("9c  "));
}

// The absence record stores whole columns one after the other, 25 entries each: Beginn from 0,
// Ende from 250, Grund from 500 and Erlaeuterung from 525. Entry 25 of Beginn is thus at 24 * 10 =
// 240, and that of Erlaeuterung at 525 + 24 * 50 = 1725.
void TestSaetze::abwesenheit_und_abgang()
{
    QByteArray a = leereBytes(1775);
    setze(a, 0, "01.03.2005");
    setze(a, 240, "24.12.2005"); // Beginn(25)
    setze(a, 250, "01.01.1000"); // Ende(1)
    setze(a, 500, "1");          // Grund(1)
    setze(a, 524, "6");          // Grund(25)
    setze(a, 525, "Grippe");     // Erlaeuterung(1)
    setze(a, 1725, "Ausflug");   // Erlaeuterung(25)
    rundlauf<AbwesenheitSatz>(a);
    const auto w = Satzcodec::ausBytes<AbwesenheitSatz>(a);
    QCOMPARE(w.Beginn[25], QStringLiteral("24.12.2005"));
    QCOMPARE(w.Ende[1], QStringLiteral("01.01.1000"));
    QCOMPARE(w.Grund[25], QStringLiteral("6"));
    QCOMPARE(w.Erlaeuterung[25].trimmed(), QStringLiteral("Ausflug"));

    // The archive record is the teacher record followed by the absence record at 1967.
    QByteArray g = leereBytes(3742);
    setze(g, 0, "Alt ");
    setze(g, 567, f64Bytes(25000.0));
    setze(g, 1967, "01.03.2005");
    // Offsets inside the absence part are those of the record alone, shifted by the 1967 bytes of
    // the teacher part.
    setze(g, 1967 + 1725, "Ausflug");
    rundlauf<AbgangSatz>(g);
    const auto ab = Satzcodec::ausBytes<AbgangSatz>(g);
    QCOMPARE(ab.Lehrer.Kurz, QStringLiteral("Alt "));
    QCOMPARE(ab.Lehrer.Geburtsdatum, 25000.0);
    QCOMPARE(ab.Abwesenheit.Beginn[1], QStringLiteral("01.03.2005"));
}

void TestSaetze::kleine_saetze()
{
    QByteArray r = "R101Physiksaal        ";
    // The first literal has 22 characters; two more blanks fill the record to its 24 bytes.
    r.append("  ");
    rundlauf<RaumSatz>(r);
    QCOMPARE(Satzcodec::ausBytes<RaumSatz>(r).Bezeichnung.trimmed(), QStringLiteral("Physiksaal"));

    // Fach: Kurz 0, Name 4, Folge1 24, Faktor 26, Kennung 27, Folge2 28, Folge3 30, Text 32
    QByteArray f = leereBytes(52);
    setze(f, 0, "M   ");
    setze(f, 4, "Mathematik");
    setze(f, 24, "12");
    setze(f, 26, "4");
    setze(f, 27, "A");
    setze(f, 28, "3 ");
    setze(f, 30, "0 ");
    setze(f, 32, "frei");
    rundlauf<FachSatz>(f);
    const auto fach = Satzcodec::ausBytes<FachSatz>(f);
    QCOMPARE(fach.Folge1, QStringLiteral("12"));
    QCOMPARE(fach.Faktor, QStringLiteral("4"));
    QCOMPARE(fach.Kennung, QStringLiteral("A"));
    QCOMPARE(fach.Folge2, QStringLiteral("3 "));
    QCOMPARE(fach.Text.trimmed(), QStringLiteral("frei"));

    // The old subject record ends after Kennung. Its 28 bytes have the same layout as the first 28
    // of FachSatz: Kurz, Name, a two-byte field at 24, Faktor at 26 and Kennung at 27.
    rundlauf<FachSatzAlt>(QByteArray("D   Deutsch             5 2A"));
    QCOMPARE(Satzcodec::ausBytes<FachSatzAlt>("D   Deutsch             5 2A").Kennung, QStringLiteral("A"));

    rundlauf<ZeitSatz>("7.45 8.30 ");
    QCOMPARE(Satzcodec::ausBytes<ZeitSatz>("7.45 8.30 ").Ende, QStringLiteral("8.30 "));

    QByteArray k = "AL";
    // 2 bytes of short form, 23 of text and 17 blanks give the 42 bytes of the record.
    k.append("Anrechnung Schulleitung").append(leereBytes(17));
    rundlauf<AbkuerzungSatz>(k);

    // Four entries of four bytes, counted from 1, so Eintrag[4] is the last group.
    rundlauf<LehrauftragsplanSatz>("M\xFC  u   4.0 x   ");
    QCOMPARE(Satzcodec::ausBytes<LehrauftragsplanSatz>("M\xFC  u   4.0 x   ").Eintrag[4], QStringLiteral("x   "));
}

void TestSaetze::stundentafel_spaltenweise()
{
    // FachNr 0, Stunden 120, Bisher 240, Gesamt 360 (30 floats each), Merkmal 480 (30 x 10)
    QByteArray b(780, '\0');
    // The array starts as zero bytes, which suits the 120 floats; the text column behind them is
    // then set to blanks.
    setze(b, 480, leereBytes(300));
    setze(b, 0, f32Bytes(3));      // FachNr(1)
    // Entry 30 of a float column sits 29 * 4 = 116 bytes after its start; first and last entries
    // are set to pin both ends of the columns.
    setze(b, 116, f32Bytes(50));   // FachNr(30)
    setze(b, 120, f32Bytes(4.5f)); // Stunden(1)
    setze(b, 244, f32Bytes(2));    // Bisher(2)
    setze(b, 476, f32Bytes(12));   // Gesamt(30)
    setze(b, 480, "g+        ");   // Merkmal(1)
    setze(b, 770, "z +       ");   // Merkmal(30)
    rundlauf<StundentafelSatz>(b);
    const auto s = Satzcodec::ausBytes<StundentafelSatz>(b);
    QCOMPARE(s.FachNr[1], 3.0f);
    QCOMPARE(s.FachNr[30], 50.0f);
    QCOMPARE(s.Stunden[1], 4.5f);
    QCOMPARE(s.Bisher[2], 2.0f);
    QCOMPARE(s.Gesamt[30], 12.0f);
    QCOMPARE(s.Merkmal[30], QStringLiteral("z +       "));

    QByteArray alt(168, '\0');
    // The old record has only two columns of 21 floats: FachNr(21) at 20 * 4 = 80 is the last of
    // the first column, and Stunden starts right behind it at 84.
    setze(alt, 80, f32Bytes(7)); // FachNr(21)
    setze(alt, 84, f32Bytes(2)); // Stunden(1)
    rundlauf<StundentafelSatzAlt>(alt);
    const auto a = Satzcodec::ausBytes<StundentafelSatzAlt>(alt);
    QCOMPARE(a.FachNr[21], 7.0f);
    QCOMPARE(a.Stunden[1], 2.0f);
}

void TestSaetze::lehrerbedarf_erster_index_zuerst()
{
    // Werte(i, j) at 4 * (16 * j + i); Fachwerte(i, j) at 1280 + 4 * (31 * j + i); Stichtag 2024
    QByteArray b(2032, '\0');
    // The first index runs fastest: 4 * (16 * 2 + 1) = 132. With the indices swapped, the value
    // would turn up at Werte(2, 1).
    setze(b, 132, f32Bytes(1.5f));                   // Werte(1, 2)
    // The highest indices land at 1276, the last float before Fachwerte begins at 1280.
    setze(b, 4 * (16 * 19 + 15), f32Bytes(9));       // Werte(15, 19)
    // Likewise the last float of its table: 1280 + 4 * 185 = 2020, directly before Stichtag at
    // 2024.
    setze(b, 1280 + 4 * (31 * 5 + 30), f32Bytes(7)); // Fachwerte(30, 5)
    setze(b, 2024, f64Bytes(46000.0));
    rundlauf<LehrerbedarfSatz>(b);
    const auto s = Satzcodec::ausBytes<LehrerbedarfSatz>(b);
    QCOMPARE(s.Werte(1, 2), 1.5f);
    QCOMPARE(s.Werte(15, 19), 9.0f);
    QCOMPARE(s.Fachwerte(30, 5), 7.0f);
    QCOMPARE(s.Stichtag, 46000.0);
}

void TestSaetze::zu_langer_text_wird_abgeschnitten()
{
    // Both texts are one step too long for their fields: encoding cuts the short name to 4
    // characters and the 24-character name to 20, without an error and without shifting the next
    // field.
    RaumSatz r{QStringLiteral("R1012"), QStringLiteral("Ein sehr langer Raumname")};
    const QByteArray b = Satzcodec::inBytes(r);
    QCOMPARE(b, QByteArray("R101Ein sehr langer Raum"));
    QCOMPARE(Satzcodec::ausBytes<RaumSatz>(b).Kurz, QStringLiteral("R101"));

    KlasseSatz k = Satzcodec::leer<KlasseSatz>();
    k.Schueler = QStringLiteral("0");
    // The opposite case: a text shorter than its field is filled with a blank on the right.
    QCOMPARE(Satzcodec::inBytes(k).mid(12, 2), QByteArray("0 "));
}

void TestSaetze::leere_und_neujahrs_saetze()
{
    KlasseSatz k;
    // With true the whole record is emptied. The five two-byte fields from 12 to 21, Schueler to
    // Schulart, become "0 " and everything else blank.
    KlasseNeuesJahr(k, true);
    QByteArray erwartet = leereBytes(5312);
    setze(erwartet, 12, "0 0 0 0 0 ");
    QCOMPARE(Satzcodec::inBytes(k), erwartet);

    KlasseSatz alt = Satzcodec::ausBytes<KlasseSatz>(erwartet);
    alt.Kurz = QStringLiteral("7b  ");
    alt.KlStufe = QStringLiteral("7 ");
    alt.Schulart = QStringLiteral("2 ");
    alt.KlLehrer = QStringLiteral("Mü  ");
    alt.Schueler = QStringLiteral("25");
    alt.Stunde[3].Fach[1] = QStringLiteral("M   ");
    // With false the class itself survives, that is its name, level and school type, while
    // teacher, pupil count and timetable are cleared.
    KlasseNeuesJahr(alt, false);
    QCOMPARE(alt.Kurz, QStringLiteral("7b  "));
    QCOMPARE(alt.KlStufe, QStringLiteral("7 "));
    QCOMPARE(alt.Schulart, QStringLiteral("2 "));
    QCOMPARE(alt.KlLehrer.trimmed(), QString());
    QCOMPARE(alt.Schueler, QStringLiteral("0 "));
    QCOMPARE(alt.Stunde[3].Fach[1].trimmed(), QString());

    LehrerSatz l;
    LehrerNeuesJahr(l, true, QStringLiteral("1 "));
    const QByteArray lb = Satzcodec::inBytes(l);
    // The bytes of the double 2.0, lowest byte first: an emptied teacher record gets this as
    // Geburtsdatum, not zero.
    QCOMPARE(lb.mid(567, 8), Testhilfen::hex("00 00 00 00 00 00 00 40"));
    // The third argument of LehrerNeuesJahr ends up in the two-byte field at 46.
    QCOMPARE(lb.mid(46, 2), QByteArray("1 "));
    // Ten hour fields of four bytes, each " 0.0".
    QCOMPARE(lb.mid(71, 40), QByteArray(" 0.0").repeated(10));
    QCOMPARE(lb.mid(111, 276), leereBytes(276)); // comments and reductions blank
    QCOMPARE(lb.mid(687), leereBytes(1280));

    LehrerSatz n = l;
    n.Kurz = QStringLiteral("Mül ");
    n.Deputat.AusgleichNeu = QStringLiteral(" 2.5");
    n.Deputat.MehrarbeitStd = QStringLiteral(" 1.0");
    n.Deputat.OffenStd = QStringLiteral(" 3.0");
    n.Deputat.VerplantStd = QStringLiteral("24.0");
    n.Ermaessigung.Art[2] = QStringLiteral("AL");
    n.Lehrauftrag[4].Fach = QStringLiteral("M   ");
    n.Lehrauftrag[4].KlassePlan[1] = QStringLiteral("5a  ");
    LehrerNeuesJahr(n, false, QStringLiteral("1 "));
    // The new balance moves into the old one with its sign reversed and is then set to zero: "
    // 2.5" becomes "-2.5". Open, assigned and taught hours restart at zero, whereas MehrarbeitStd
    // and the reductions stay.
    QCOMPARE(n.Deputat.AusgleichAlt, QStringLiteral("-2.5"));
    QCOMPARE(n.Deputat.AusgleichNeu, QStringLiteral(" 0.0"));
    QCOMPARE(n.Deputat.OffenStd, QStringLiteral(" 0.0"));
    QCOMPARE(n.Deputat.VerplantStd, QStringLiteral(" 0.0"));
    QCOMPARE(n.Deputat.UnterrichtetStd, QStringLiteral(" 0.0"));
    QCOMPARE(n.Deputat.MehrarbeitStd, QStringLiteral(" 1.0"));
    QCOMPARE(n.Ermaessigung.Art[2], QStringLiteral("AL"));
    QCOMPARE(n.Kurz, QStringLiteral("Mül "));
    // The teaching assignments are blanked in both modes; here entry 4 had been filled before the
    // call.
    QCOMPARE(Satzcodec::inBytes(n).mid(687), leereBytes(1280));

    n.Deputat.AusgleichNeu = QStringLiteral("-1.0");
    LehrerNeuesJahr(n, false, QStringLiteral("1 "));
    // A negative balance turns positive and keeps the width of four through a leading blank. It
    // replaces the "-2.5" of the previous call and is not added to it.
    QCOMPARE(n.Deputat.AusgleichAlt, QStringLiteral(" 1.0"));

    FachSatz f;
    FachLeeren(f, true);
    // The three order fields at 24, 28 and 30 get "0 ", while Faktor at 26 stays blank, and a
    // blank factor counts as 1.
    QCOMPARE(Satzcodec::inBytes(f), QByteArray("                        0   0 0                     "));
    QCOMPARE(FaktorWert(f.Faktor), 1.0f);

    RaumSatz r{QStringLiteral("R1  "), QStringLiteral("Saal")};
    // With false the room keeps its name; only true empties the record.
    RaumNeuesJahr(r, false);
    QCOMPARE(r.Kurz, QStringLiteral("R1  "));
    RaumNeuesJahr(r, true);
    QCOMPARE(Satzcodec::inBytes(r), leereBytes(24));

    QCOMPARE(Satzcodec::inBytes(ZeitNeu()), QByteArray("00.0000.00"));

    const QByteArray bedarf = Satzcodec::inBytes(LehrerbedarfNeu());
    QCOMPARE(bedarf.size(), 2032);
    QCOMPARE(bedarf.mid(0, 4), Testhilfen::hex("00 00 00 00"));
    // The float 33.0, lowest byte first, at Werte(1, 0): 4 * (16 * 0 + 1) = 4. The 30 below sits
    // at 24 and so belongs to Werte(6, 0).
    QCOMPARE(bedarf.mid(4, 4), Testhilfen::hex("00 00 04 42"));
    QCOMPARE(bedarf.mid(24, 4), f32Bytes(30));
    // Everything from Werte(7, 0) on is zero, both tables and Stichtag included.
    QCOMPARE(bedarf.mid(28), QByteArray(2032 - 28, '\0'));
}

QTEST_GUILESS_MAIN(TestSaetze)
#include "tst_saetze.moc"
