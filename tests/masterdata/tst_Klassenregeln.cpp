// The class grid's rules on records: what a field accepts and the row operations that move
// classes together with their assignment-plan cells.

#include "core/Dialogdienst.h"
#include "core/Saetze.h"
#include "core/Textroutinen.h"
#include "masterdata/Klassenregeln.h"
#include "masterdata/Rasterregeln.h"
#include "platform/SkriptDialoge.h"
#include "tests/support/Satzbau.h"

#include <QtTest>

using namespace Klassenregeln;
using Testhilfen::klasse;
using Testhilfen::lehrer;

namespace {

// Builds the full list of 48 records: row i is at index i-1, rows 1 to 46 are for classes, and
// those after the first anzahl have an empty name. anzahl may be at most 46, or the two entries
// set last would overwrite classes.
std::vector<KlasseSatz> klassen(int anzahl)
{
    std::vector<KlasseSatz> v(48, klasse(QString()));
    for (int i = 1; i <= anzahl; ++i)
        v[size_t(i - 1)] = klasse(QStringLiteral("K%1").arg(i));
    // The working groups occupy the two places behind the class rows, where deleting or inserting
    // a class must not reach them.
    v[46] = klasse(QStringLiteral("AGKl"));
    v[47] = klasse(QStringLiteral("AgK2"));
    return v;
}

// Each cell names its class row and column, so a move is visible.
std::vector<LehrauftragsplanSatz> zellen(int zeilen, int p, int gesamt = 1380)
{
    // The default of 1380 cells is 46 rows of 30 columns. The cells lie row by row with p columns
    // each, so row 3, column 1 is index 60 for p = 30 but 50 for p = 25, and the rest of the
    // vector stays empty when p is smaller.
    std::vector<LehrauftragsplanSatz> v(size_t(gesamt), Satzcodec::leer<LehrauftragsplanSatz>());
    for (int r = 1; r <= zeilen; ++r)
        for (int c = 1; c <= p; ++c)
            v[size_t((r - 1) * p + c - 1)].Eintrag[1] = QStringLiteral("%1:%2").arg(r).arg(c);
    return v;
}

// Reads with the same index formula that filled the cells, so p must be the same in both calls.
// Trimming drops the padding and turns an empty cell into an empty string.
QString zelle(const std::vector<LehrauftragsplanSatz>& v, int r, int c, int p)
{
    return v[size_t((r - 1) * p + c - 1)].Eintrag[1].trimmed();
}

} // namespace

// The rules work on plain vectors and return their verdict as a value: ablehnen says whether the
// input is refused and meldung holds the message. The tests can therefore compare message texts
// and moved records directly, without opening a window or a dialog.
class TestKlassenregeln : public QObject
{
    Q_OBJECT
private slots:
    void leerer_name();
    void doppelter_name_wird_abgelehnt();
    void stufengrenze_data();
    void stufengrenze();
    void umbenennung();
    void schuelerzahlen_data();
    void schuelerzahlen();
    void negativeCountsAreNoNumber_data();
    void negativeCountsAreNoNumber();
    void loeschen_verschiebt_klassen_und_zellen_data();
    void loeschen_verschiebt_klassen_und_zellen();
    void loeschen_der_letzten_zeile();
    void einfuegen_verschiebt_klassen_und_zellen_data();
    void einfuegen_verschiebt_klassen_und_zellen();
    void einfuegen_bei_voller_liste_wird_abgelehnt();
    void lehrer_links_beim_loeschen();
    void lehrer_links_beim_schliessen();
    void meldungstexte();
};

// An empty name is refused in row 5 but accepted for 46, and a name that is present passes.
void TestKlassenregeln::leerer_name()
{
    QVERIFY(!LeererName(5, false).ablehnen);
    QVERIFY(!LeererName(46, true).ablehnen);
    const Urteil u = LeererName(5, true);
    QVERIFY(u.ablehnen);
    QCOMPARE(u.meldung.text,
             QStringLiteral("Vor dem Verlassen sollte eine Klasse\reingegeben oder die Zeile gelöscht werden!"));
    QCOMPARE(u.meldung.titel, QStringLiteral("Moment mal...?"));
    QCOMPARE(u.meldung.symbol, Symbol::Frage);
}

// The row number passed in is left out of the search. "5a" sits in row 2, so it is a duplicate
// when asked for row 3 but not for row 2. The message shows the name padded to four characters,
// hence the three blanks before "ist".
void TestKlassenregeln::doppelter_name_wird_abgelehnt()
{
    auto v = klassen(3);
    v[1].Kurz = Kurz4(QStringLiteral("5a"));
    const Urteil u = NameDoppelt(v, 3, Kurz4(QStringLiteral("5a")));
    QVERIFY(u.ablehnen);
    QCOMPARE(u.meldung.text, QStringLiteral("Klassenbezeichnung 5a   ist\rleider schon vorhanden!"));
    QCOMPARE(u.meldung.titel, QStringLiteral("Das soll keine Kritik sein...?"));
    QVERIFY(!NameDoppelt(v, 2, Kurz4(QStringLiteral("5a"))).ablehnen); // its own row
    QVERIFY(!NameDoppelt(v, 3, Kurz4(QStringLiteral("5A"))).ablehnen); // case counts
}

// A grenze of 0 means the name is accepted; any other value is the highest level the message must
// name. The level is the number inside the name, whatever letters stand around it, so R11A counts
// as 11, and a name without digits counts as 0 and passes.
void TestKlassenregeln::stufengrenze_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("schulart");
    QTest::addColumn<int>("grenze");
    QTest::newRow("R10A in a Realschule") << "R10A" << 1 << 0;
    QTest::newRow("R11A in a Realschule") << "R11A" << 1 << 10;
    QTest::newRow("10a in a Hauptschule") << "10a" << 2 << 0;
    QTest::newRow("10a in a Foerderschule") << "10a" << 3 << 9;
    QTest::newRow("5a in a Grundschule") << "5a" << 4 << 4;
    QTest::newRow("4b in a Grundschule") << "4b" << 4 << 0;
    QTest::newRow("13 with school type 5") << "13" << 5 << 0;
    QTest::newRow("Abc has level 0") << "Abc" << 4 << 0;
}

void TestKlassenregeln::stufengrenze()
{
    QFETCH(QString, name);
    QFETCH(int, schulart);
    QFETCH(int, grenze);
    const Urteil u = StufePruefen(Kurz4(name), schulart);
    // One column serves as both verdict and limit, so a row cannot expect a refusal without also
    // giving the number in its message.
    QCOMPARE(u.ablehnen, grenze > 0);
    if (grenze > 0)
        QCOMPARE(u.meldung.text, QStringLiteral("Bitte ändern Sie die Klassenbezeichnung so,\r\n"
                                                "dass die Klassenstufe nicht größer als %1 wird!")
                                     .arg(grenze));
}

// The question is due only when an existing name really changes: filling an empty row or leaving
// the name as it was asks nothing. The text uses both names as passed, so the padded old name
// keeps its blanks and the new one has none.
void TestKlassenregeln::umbenennung()
{
    QVERIFY(UmbenennungFragen(QStringLiteral("5a  "), QStringLiteral("5b  ")));
    QVERIFY(!UmbenennungFragen(QStringLiteral("    "), QStringLiteral("5b  ")));
    QVERIFY(!UmbenennungFragen(QStringLiteral("5a  "), QStringLiteral("5a  ")));
    const Meldung m = Umbenennungsfrage(QStringLiteral("5a  "), QStringLiteral("5b"));
    QCOMPARE(m.text, QStringLiteral("Soll das Kurzzeichen 5a   wirklich\rüberall in 5b umbenannt werden?"));
    QCOMPARE(m.knoepfe, Knoepfe::JaNein);
    QCOMPARE(m.titel, QStringLiteral("Anfrage"));
}

// A total from -9 to 99, the range two characters can hold, is accepted. Above the Klassenteiler a
// message appears without a refusal: 20 + 14 gives 34 against 33 and is still kept.
void TestKlassenregeln::schuelerzahlen_data()
{
    QTest::addColumn<QString>("jungen");
    QTest::addColumn<QString>("maedchen");
    QTest::addColumn<bool>("abgelehnt");
    QTest::addColumn<QString>("gesamt");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("12 + 11") << "12"
                             << "11" << false << "23"
                             << "";
    QTest::newRow("20 + 14 above the Klassenteiler") << "20"
                                                     << "14" << false << "34"
                                                     << "Die Schülerzahl übersteigt den Klassenteiler 33!";
    QTest::newRow("0 + 11") << "0"
                            << "11" << false << "11"
                            << "";
    QTest::newRow("-3 counts as minus 3") << "-3"
                                          << "5" << false << "2"
                                          << "";
    QTest::newRow("1, counts as 1") << "1,"
                                    << "2" << false << "3"
                                    << "";
    // A refused total is still returned, so gesamt holds "100" here although it cannot be stored.
    QTest::newRow("99 + 1 cannot be stored") << "99"
                                             << "1" << true << "100"
                                             << "Die Schülerzahl 100 kann nicht gespeichert werden!\r"
                                                "Eine Klasse kann höchstens 99 Schüler haben.";
    QTest::newRow("-9 + -9 names the lower bound") << "-9"
                                                   << "-9" << true << "-18"
                                                   << "Die Schülerzahl -18 kann nicht gespeichert werden!\r"
                                                      "Die Schülerzahl kann nicht kleiner als -9 sein.";
}

void TestKlassenregeln::schuelerzahlen()
{
    QFETCH(QString, jungen);
    QFETCH(QString, maedchen);
    QFETCH(bool, abgelehnt);
    QFETCH(QString, gesamt);
    QFETCH(QString, meldung);
    const Schuelerzahl z = GesamtBerechnen(jungen, maedchen);
    QCOMPARE(z.urteil.ablehnen, abgelehnt);
    QCOMPARE(z.gesamt, gesamt);
    QCOMPARE(z.urteil.meldung.text, meldung);

    // ZahlPruefen changes the text passed to it: an empty entry is accepted and becomes "0".
    QString leer;
    QVERIFY(!ZahlPruefen(leer, true).ablehnen);
    QCOMPARE(leer, QStringLiteral("0"));
    // The flag only selects the wording; "1a" is refused either way. The same string can be
    // checked again because the refusals leave it without a valid number.
    QString falsch = QStringLiteral("1a");
    QCOMPARE(ZahlPruefen(falsch, true).meldung.text, QStringLiteral("Eingabe keine Zahl..."));
    QCOMPARE(ZahlPruefen(falsch, false).meldung.text, QStringLiteral("Eingabe keine Zahl!"));
    QCOMPARE(ZahlPruefen(falsch, false).meldung.titel, QStringLiteral("Diskreter Hinweis..."));
}

// The check of a single entry is stricter than the sum: GesamtBerechnen reads "-3" as minus three,
// while ZahlPruefen refuses a minus sign in front, behind or alone. A trailing blank does no harm.
void TestKlassenregeln::negativeCountsAreNoNumber_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<bool>("abgelehnt");
    QTest::newRow("-5") << "-5" << true;
    QTest::newRow("minus behind") << "5-" << true;
    QTest::newRow("minus alone") << "-" << true;
    QTest::newRow("12") << "12" << false;
    QTest::newRow("padded 7") << "7 " << false;
}

void TestKlassenregeln::negativeCountsAreNoNumber()
{
    QFETCH(QString, eingabe);
    QFETCH(bool, abgelehnt);
    for (const bool jungen : {true, false}) {
        // Each pass starts from a fresh copy, because ZahlPruefen may rewrite its argument.
        QString text = eingabe;
        const Urteil u = ZahlPruefen(text, jungen);
        QCOMPARE(u.ablehnen, abgelehnt);
        if (abgelehnt)
            QCOMPARE(u.meldung.text,
                     jungen ? QStringLiteral("Eingabe keine Zahl...") : QStringLiteral("Eingabe keine Zahl!"));
    }
}

// With 30 columns the 46 rows fill all 1380 cells; with 25 they end after 1150. A move that
// assumed 30 columns would pass the first row and fail the second.
void TestKlassenregeln::loeschen_verschiebt_klassen_und_zellen_data()
{
    QTest::addColumn<int>("p");
    QTest::newRow("ProfilZahl 30") << 30;
    QTest::newRow("ProfilZahl 25") << 25;
}

// Deleting row 3 moves every later class up by one, and its cells with it, while the lengths of
// both lists stay as they were.
void TestKlassenregeln::loeschen_verschiebt_klassen_und_zellen()
{
    QFETCH(int, p);
    auto v = klassen(10);
    auto lap = zellen(10, p);
    KlasseSatz leer;
    // The caller prepares the record for the row that becomes free at the end, which is why row 46
    // can be compared with it below.
    KlasseNeuesJahr(leer, true);
    // The return value is the removed record, taken out before the rows close up.
    QCOMPARE(EntfernteKlasse(v, &lap, 3, p, leer).Kurz.trimmed(), QStringLiteral("K3"));
    QCOMPARE(v[1].Kurz.trimmed(), QStringLiteral("K2"));
    QCOMPARE(v[2].Kurz.trimmed(), QStringLiteral("K4"));
    QCOMPARE(v[8].Kurz.trimmed(), QStringLiteral("K10"));
    // Row 10 held K10 and now has the empty record that was in row 11.
    QVERIFY(IstLeer(v[9].Kurz));
    QCOMPARE(v[45], leer);
    QCOMPARE(v[46].Kurz, QStringLiteral("AGKl")); // working groups never move
    QCOMPARE(v[47].Kurz, QStringLiteral("AgK2"));
    // Each class keeps its own cells under the overview's numbering.
    QCOMPARE(zelle(lap, 2, 1, p), QStringLiteral("2:1"));
    // Row 3 now shows what row 4 held: for p = 25 the cell came from index 75 to index 50, for p =
    // 30 from 90 to 60.
    QCOMPARE(zelle(lap, 3, 1, p), QStringLiteral("4:1"));
    QCOMPARE(zelle(lap, 3, p, p), QStringLiteral("4:%1").arg(p));
    QCOMPARE(zelle(lap, 9, 7, p), QStringLiteral("10:7"));
    QCOMPARE(zelle(lap, 10, 7, p), QString());
    QCOMPARE(int(lap.size()), 1380);
    // Nothing follows row 46 to move into it, so its cells have to be cleared, or the last class
    // would appear twice.
    for (int c = 1; c <= p; ++c)
        QVERIFY(IstLeer(zelle(lap, 46, c, p)));
}

// The edge case with nothing to move up: the last row is only replaced by the empty record, and
// row 45 stays as it was.
void TestKlassenregeln::loeschen_der_letzten_zeile()
{
    auto v = klassen(46);
    auto lap = zellen(46, 30);
    KlasseSatz leer;
    KlasseNeuesJahr(leer, true);
    EntfernteKlasse(v, &lap, 46, 30, leer);
    QCOMPARE(v[44].Kurz.trimmed(), QStringLiteral("K45"));
    QCOMPARE(v[45], leer);
    QCOMPARE(zelle(lap, 45, 30, 30), QStringLiteral("45:30"));
    QVERIFY(IstLeer(zelle(lap, 46, 1, 30)));
    // Index 1379 is row 46, column 30, the last cell of all; together with column 1 above, both
    // ends of the row are shown to be cleared.
    QVERIFY(IstLeer(lap[1379].Eintrag[1]));
}

void TestKlassenregeln::einfuegen_verschiebt_klassen_und_zellen_data()
{
    QTest::addColumn<int>("p");
    QTest::newRow("ProfilZahl 30") << 30;
    QTest::newRow("ProfilZahl 12") << 12;
}

// Inserting in row 1 is the widest move: all ten classes go down one row with their cells, and the
// new row starts with empty cells.
void TestKlassenregeln::einfuegen_verschiebt_klassen_und_zellen()
{
    QFETCH(int, p);
    auto v = klassen(10);
    auto lap = zellen(10, p);
    KlasseSatz leer;
    KlasseNeuesJahr(leer, true);
    QVERIFY(ZeileEingefuegt(v, &lap, 1, p, leer));
    QCOMPARE(v[0], leer);
    QCOMPARE(v[1].Kurz.trimmed(), QStringLiteral("K1"));
    // Ten classes now end at index 10, which is row 11.
    QCOMPARE(v[10].Kurz.trimmed(), QStringLiteral("K10"));
    for (int c = 1; c <= p; ++c)
        QVERIFY(IstLeer(zelle(lap, 1, c, p)));
    QCOMPARE(zelle(lap, 2, 1, p), QStringLiteral("1:1"));
    QCOMPARE(zelle(lap, 11, p, p), QStringLiteral("10:%1").arg(p));

    // Without an assignment-plan file only the classes move.
    QVERIFY(ZeileEingefuegt(v, nullptr, 5, p, leer));
    // The first insertion had put K4 at index 4, which is row 5; the second, made in row 5, pushes
    // it on to index 5.
    QCOMPARE(v[5].Kurz.trimmed(), QStringLiteral("K4"));
}

// With row 46 occupied, any insertion would push a class off the list. It is refused even for row
// 46 itself, and must leave both lists untouched.
void TestKlassenregeln::einfuegen_bei_voller_liste_wird_abgelehnt()
{
    auto v = klassen(46);
    auto lap = zellen(46, 30);
    // Full copies are taken before the calls, so a partial move before the refusal would show in
    // any record.
    const auto vorher = v;
    const auto zellenVorher = lap;
    KlasseSatz leer;
    KlasseNeuesJahr(leer, true);
    QVERIFY(!ZeileEingefuegt(v, &lap, 3, 30, leer));
    QVERIFY(!ZeileEingefuegt(v, &lap, 46, 30, leer));
    QVERIFY(v == vorher);
    QVERIFY(lap == zellenVorher);
    QVERIFY(EinfuegenUnmoeglich().text.contains(QStringLiteral("Zeile 46")));
}

// Deleting a class clears the links of its teacher and its deputy and returns the indices of the
// changed records, counted from 0. Teachers linked to other classes keep their entry.
void TestKlassenregeln::lehrer_links_beim_loeschen()
{
    std::vector<LehrerSatz> l = {lehrer("Mü"), lehrer("Kr"), lehrer("Sch")};
    l[0].Klassenlehrer = Kurz4(QStringLiteral("5a"));
    l[1].VertreterKlasse = Kurz4(QStringLiteral("5a"));
    l[2].Klassenlehrer = Kurz4(QStringLiteral("6b"));
    const auto geaendert =
        LehrerLinksLoesen(l, klasse(QStringLiteral("5a"), QStringLiteral("Mü"), QStringLiteral("Kr")));
    QCOMPARE(geaendert, (std::vector<int>{0, 1}));
    QVERIFY(IstLeer(l[0].Klassenlehrer));
    QVERIFY(IstLeer(l[1].VertreterKlasse));
    QCOMPARE(l[2].Klassenlehrer.trimmed(), QStringLiteral("6b"));

    // A class without a deputy changes no teacher for it, not even an empty record.
    l.push_back(lehrer(QString()));
    // The empty deputy equals the empty abbreviation of the teacher just added at index 3; a plain
    // comparison would report that record as well.
    QCOMPARE(LehrerLinksLoesen(l, klasse(QStringLiteral("6b"), QStringLiteral("Sch"))), (std::vector<int>{2}));
}

// On closing, the links are set anew from the class list, so entries that no class supports
// disappear, such as the "9z" given to two teachers here.
void TestKlassenregeln::lehrer_links_beim_schliessen()
{
    std::vector<KlasseSatz> k = {klasse("5a", "Mü"), klasse("5b", "Kr", "Mü"), klasse("6a", "Sch"), klasse("6b", "Mü"),
                                 klasse("7a", "Xy")};
    std::vector<LehrerSatz> l = {lehrer("Mü"), lehrer("Kr"), lehrer("Sch"), lehrer("Frei"), lehrer("Xy")};
    l[3].Klassenlehrer = Kurz4(QStringLiteral("9z"));
    l[2].VertreterKlasse = Kurz4(QStringLiteral("9z"));
    // Both counts are 4, so the fifth teacher and the fifth class stay outside, although they
    // would match each other.
    LehrerVerknuepfungen(l, 4, k, 4);
    // Mü leads both 5a and 6b. A teacher record holds only one class, so the later row replaces
    // the earlier one.
    QCOMPARE(l[0].Klassenlehrer.trimmed(), QStringLiteral("6b")); // the last class in row order
    QCOMPARE(l[0].VertreterKlasse.trimmed(), QStringLiteral("5b"));
    QCOMPARE(l[1].Klassenlehrer.trimmed(), QStringLiteral("5b"));
    QCOMPARE(l[2].Klassenlehrer.trimmed(), QStringLiteral("6a"));
    QCOMPARE(l[2].VertreterKlasse, QStringLiteral("    ")); // no class sets it
    QCOMPARE(l[3].Klassenlehrer, QStringLiteral("    "));
    QVERIFY(IstLeer(l[4].Klassenlehrer)); // beyond n: not looked at
}

void TestKlassenregeln::meldungstexte()
{
    QCOMPARE(
        LoeschFrage(QStringLiteral("5a  ")).text,
        QStringLiteral(
            "Soll Klasse '5a  ' aus der \rListe gelöscht werden?\rDamit gehen ALLE Daten dieser Klasse verloren!!!"));
    // With a blank name there are no class data to warn about, so the question speaks only of the
    // row.
    QCOMPARE(LoeschFrage(QStringLiteral("    ")).text,
             QStringLiteral("Es ist keine Klasse eingegeben. Soll die Zeile aus der \rListe gelöscht werden?"));
    QCOMPARE(LoeschFrage(QString()).titel, QStringLiteral("Kleine Anfrage!"));
    // A first argument of 0 brings the refusal, with the abbreviation trimmed in the text; -1 with
    // a blank abbreviation passes.
    QCOMPARE(LehrerPruefen(0, QStringLiteral("XY  ")).meldung.text,
             QStringLiteral("Lehrer XY ist nicht in der Lehrerliste enthalten!"));
    QVERIFY(!LehrerPruefen(-1, QStringLiteral("    ")).ablehnen);
    QCOMPARE(RaumPruefen(0, QStringLiteral("R9")).meldung.text,
             QStringLiteral("Raum R9 ist nicht in der Raumliste enthalten!"));
    QCOMPARE(AllesGespeichert().titel, QStringLiteral("Hiweis..."));
}

// This macro starts an application object without a GUI, so no test here may create a widget.
QTEST_GUILESS_MAIN(TestKlassenregeln)
#include "tst_Klassenregeln.moc"
