/*
 * Checks the text, number and date helpers that work on the blank-padded fields of the records.
 * Most tests are table-driven: a _data slot lists inputs with expected results, and the slot of
 * the same name runs once per row. The last three work on records instead, one reading a class
 * name through an open file and two sorting absences in memory. Many expected values are special
 * return codes such as 0 and -1, so the rows double as a description of what callers have to
 * handle.
 */
#include "core/Laufzeitfehler.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Textroutinen.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>

class TestTextroutinen : public QObject
{
    Q_OBJECT
private slots:
    void istLeer_data();
    void istLeer();
    void textVergleich_data();
    void textVergleich();
    void textEnthalten_data();
    void textEnthalten();
    void nurZahlzeichen_data();
    void nurZahlzeichen();
    void istAG_data();
    void istAG();
    void ziffern_data();
    void ziffern();
    void ohneGruppenZiffer_data();
    void ohneGruppenZiffer();
    void aufrundenDivision_data();
    void aufrundenDivision();
    void rechtsBuendig();
    void tage();
    void schularten_data();
    void schularten();
    void schulart_kuerzt_das_argument();
    void faktoren_data();
    void faktoren();
    void klassenName_liest_den_satz();
    void abwesenheiten_nach_beginn_sortiert();
    void abwesenheit_mit_fehlerhaftem_datum_meldet_fehler();
};

void TestTextroutinen::istLeer_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("leer");
    // Zero characters, blanks, tabs and CR all count as empty, but the non-breaking space does
    // not. QString::trimmed would strip that space as well and keep the zeros, so it cannot stand
    // in for IstLeer.
    QTest::newRow("four zero bytes") << QString(4, QChar(0)) << true;
    QTest::newRow("four blanks") << "    " << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("tab and CR") << "\t\r" << true;
    QTest::newRow("blank a blank blank") << " a  " << false;
    QTest::newRow("non-breaking space is a character") << QStringLiteral("\u00A0") << false;
}

void TestTextroutinen::istLeer()
{
    QFETCH(QString, text);
    QFETCH(bool, leer);
    QCOMPARE(IstLeer(text), leer);
}

// The result has three values: 1 for equal after trimming, 0 for different and -1 when both sides
// are empty. A caller that tests only for non-zero would take two empty fields for a match.
void TestTextroutinen::textVergleich_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("ergebnis");
    QTest::newRow("padded equals trimmed") << "5a  "
                                           << "5a" << 1;
    QTest::newRow("case counts") << "5a"
                                 << "5A" << 0;
    QTest::newRow("both empty") << "    "
                                << "" << -1;
    QTest::newRow("one empty") << ""
                               << "5a" << 0;
    QTest::newRow("leading blank trimmed") << " Mü"
                                           << "Mü  " << 1;
    // Unlike IstLeer, the comparison treats a zero character as content, so the text differs from
    // "5a".
    QTest::newRow("zero bytes are not trimmed") << QString(QStringLiteral("5a") + QChar(0)) << "5a" << 0;
}

void TestTextroutinen::textVergleich()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, ergebnis);
    // QCOMPARE wants the same type on both sides, hence the cast to the int of the data column.
    QCOMPARE(int(TextVergleich(a, b)), ergebnis);
}

// Positions count from 1, 0 means not found, and -1 means that the text or the search is blank.
// The search is trimmed first: "1 " is found in "ug12" at 3.
void TestTextroutinen::textEnthalten_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("suche");
    QTest::addColumn<int>("pos");
    QTest::newRow("g in ug12") << "ug12"
                               << "g" << 2;
    QTest::newRow("blank search") << "ug12"
                                  << " " << -1;
    QTest::newRow("absent") << "ug12"
                            << "x" << 0;
    QTest::newRow("search trimmed") << "ug12"
                                    << "1 " << 3;
    QTest::newRow("empty text") << "   "
                                << "1" << -1;
}

void TestTextroutinen::textEnthalten()
{
    QFETCH(QString, text);
    QFETCH(QString, suche);
    QFETCH(int, pos);
    QCOMPARE(int(TextEnthalten(text, suche)), pos);
}

// Digits, comma and minus pass; the decimal point and the blank do not. Empty text passes too,
// since it holds no wrong character, so callers must test for emptiness separately.
void TestTextroutinen::nurZahlzeichen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ja");
    QTest::newRow("12,5") << "12,5" << true;
    QTest::newRow("-3") << "-3" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("12.5") << "12.5" << false;
    QTest::newRow("1 2") << "1 2" << false;
}

void TestTextroutinen::nurZahlzeichen()
{
    QFETCH(QString, text);
    QFETCH(bool, ja);
    QCOMPARE(NurZahlzeichen(text), ja);
}

// The expected number is the place of the first "AG" counted from 1, or 0 if a W stands before it;
// a later "AG" does not make up for that, as "WAGxAG" shows. The display is shortened to "AG" only
// where the result is 1, so "xAG" stays whole.
void TestTextroutinen::istAG_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("ergebnis");
    QTest::addColumn<QString>("anzeige");
    QTest::newRow("AG1") << "AG1" << 1 << "AG";
    QTest::newRow("WAG") << "WAG" << 0 << "WAG";
    QTest::newRow("xAG") << "xAG" << 2 << "xAG";
    QTest::newRow("AGWAG") << "AGWAG" << 1 << "AG";
    QTest::newRow("Ag") << "Ag" << 0 << "Ag";
    QTest::newRow("AG later after WAG") << "WAGxAG" << 0 << "WAGxAG";
}

void TestTextroutinen::istAG()
{
    QFETCH(QString, text);
    QFETCH(int, ergebnis);
    QFETCH(QString, anzeige);
    QCOMPARE(int(IstAG(text)), ergebnis);
    QCOMPARE(AGAnzeige(text), anzeige);
}

void TestTextroutinen::ziffern_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("zahl");
    QTest::addColumn<int>("wert");
    QTest::newRow("abc") << "abc"
                         << "0" << 0;
    QTest::newRow("10b") << "10b"
                         << "10" << 10;
    // Here the two helpers part: ZiffernWert strings all digits together to 512, while ZahlAusText
    // returns only "52". Their results are not interchangeable once letters stand between digits.
    QTest::newRow("5a12") << "5a12"
                          << "52" << 512;
    QTest::newRow("R9b") << "R9b"
                         << "9" << 9;
    QTest::newRow("R10A") << "R10A"
                          << "10" << 10;
}

void TestTextroutinen::ziffern()
{
    QFETCH(QString, text);
    QFETCH(QString, zahl);
    QFETCH(int, wert);
    QCOMPARE(ZahlAusText(text), zahl);
    QCOMPARE(int(ZiffernWert(text)), wert);
}

// Trailing blanks go first, then the digits at the end as long as they are group digits; 0 and 7
// are not. "Sp12  " loses both digits, whereas "K01" stops at the 0. A blank uncovered by removing
// a digit stays, so "E 2" gives "E ".
void TestTextroutinen::ohneGruppenZiffer_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ergebnis");
    QTest::newRow("D1") << "D1"
                        << "D";
    QTest::newRow("Sp12 with trailing blanks") << "Sp12  "
                                               << "Sp";
    QTest::newRow("Ma7 stays") << "Ma7"
                               << "Ma7";
    QTest::newRow("only group digits") << "123"
                                       << "";
    QTest::newRow("inner blank stays") << "E 2"
                                       << "E ";
    QTest::newRow("0 stops") << "K01"
                             << "K0";
}

void TestTextroutinen::ohneGruppenZiffer()
{
    QFETCH(QString, text);
    QFETCH(QString, ergebnis);
    QCOMPARE(OhneGruppenZiffer(text), ergebnis);
}

// Rounds up towards the larger number: 23 / 11 gives 3, and -3.5 becomes -3. Division by zero
// returns -1 instead of failing.
void TestTextroutinen::aufrundenDivision_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("q");
    QTest::newRow("22/11") << 22 << 11 << 2;
    QTest::newRow("23/11") << 23 << 11 << 3;
    QTest::newRow("0/11") << 0 << 11 << 0;
    QTest::newRow("5/0") << 5 << 0 << -1;
    QTest::newRow("-7/2") << -7 << 2 << -3;
}

void TestTextroutinen::aufrundenDivision()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, q);
    QCOMPARE(int(AufrundenDivision(int16_t(a), int16_t(b))), q);
}

void TestTextroutinen::rechtsBuendig()
{
    QCOMPARE(RechtsBuendig(QStringLiteral(" 5 "), 4), QStringLiteral("   5"));
    // Text that is too long loses its left end, not its right one, so the last digits remain.
    QCOMPARE(RechtsBuendig(QStringLiteral("12345"), 4), QStringLiteral("2345"));
}

void TestTextroutinen::tage()
{
    QCOMPARE(TagKurz(1), QStringLiteral("Mo"));
    QCOMPARE(TagLang(4), QStringLiteral("Donnerstag"));
    QCOMPARE(TagKurz(6), QString());
    // Slots are numbered through the week, 11 per day: 11 is the last of Monday and 12 the first
    // of Tuesday. Outside 1 to 55 the result is empty.
    QCOMPARE(WochentagAusStunde(11), QStringLiteral("Montag"));
    QCOMPARE(WochentagAusStunde(12), QStringLiteral("Dienstag"));
    QCOMPARE(WochentagAusStunde(55), QStringLiteral("Freitag"));
    QCOMPARE(WochentagAusStunde(0), QString());
    QCOMPARE(WochentagAusStunde(56), QString());
}

void TestTextroutinen::schularten_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("nummer");
    QTest::addColumn<QString>("name");
    QTest::newRow("RS") << "RS" << 1 << "Realschule";
    // Surrounding blanks are ignored but case matters: "Hs" is known and "hs" is not.
    QTest::newRow("Hs framed by blanks") << " Hs " << 2 << "Grund- u. Hauptschule";
    QTest::newRow("hs") << "hs" << 0 << "";
    QTest::newRow("3") << "3" << 3 << "Förderschule";
    QTest::newRow("Gs") << "Gs" << 4 << "Grundschule";
    QTest::newRow("GY") << "GY" << 5 << "Gymnasium";
    // SchulartNummer also accepts the full name, but SchulartName resolves only a number or a
    // short form and returns an empty text here.
    QTest::newRow("full name only by number") << "Realschule" << 1 << "";
    QTest::newRow("Förderschule") << "Förderschule" << 3 << "";
}

void TestTextroutinen::schularten()
{
    QFETCH(QString, text);
    QFETCH(int, nummer);
    QFETCH(QString, name);
    QCOMPARE(int(SchulartNummer(text)), nummer);
    QCOMPARE(SchulartName(text), name);
}

void TestTextroutinen::schulart_kuerzt_das_argument()
{
    QString t = QStringLiteral(" RS ");
    // The argument is taken by reference and trimmed in place, so the caller's variable changes
    // even when the result is dropped. Passing a field of a record this way would remove its
    // padding.
    SchulartNummer(t);
    QCOMPARE(t, QStringLiteral("RS"));
    t = QStringLiteral("2 ");
    QCOMPARE(SchulartName(t), QStringLiteral("Grund- u. Hauptschule"));
    QCOMPARE(t, QStringLiteral("2"));
}

void TestTextroutinen::faktoren_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("wert");
    // A blank code stands for a whole, while the digit 0 stands for nothing. Mixing up the two
    // turns a factor of 1 into 0.
    QTest::newRow("blank") << " "
                           << "1/1" << 1.0f;
    QTest::newRow("0") << "0"
                       << "0/1" << 0.0f;
    QTest::newRow("1") << "1"
                       << "1/3" << 1.0f / 3.0f;
    QTest::newRow("2") << "2"
                       << "2/3" << 2.0f / 3.0f;
    QTest::newRow("3") << "3"
                       << "1/4" << 0.25f;
    QTest::newRow("4") << "4"
                       << "1/2" << 0.5f;
    QTest::newRow("5") << "5"
                       << "3/4" << 0.75f;
}

void TestTextroutinen::faktoren()
{
    QFETCH(QString, code);
    QFETCH(QString, text);
    QFETCH(float, wert);
    QCOMPARE(FaktorText(code), text);
    QCOMPARE(FaktorWert(code), wert);
    QCOMPARE(FaktorCode(text), code);
    // Unknown input falls back to the whole, 1.0, "1/1" or the blank code, and raises no error.
    QCOMPARE(FaktorWert(QStringLiteral("x")), 1.0f);
    QCOMPARE(FaktorText(QStringLiteral("9")), QStringLiteral("1/1"));
    QCOMPARE(FaktorCode(QStringLiteral("1/5")), QStringLiteral(" "));
}

void TestTextroutinen::klassenName_liest_den_satz()
{
    QTemporaryDir dir;
    // The file is opened with the record length of a class, by which record numbers are turned
    // into positions.
    const int16_t nr = DateiOeffnenFrei(dir.filePath(QStringLiteral("DAT.PVQ")), KlasseSatz::Laenge);
    KlasseSatz k = Satzcodec::leer<KlasseSatz>();
    k.Kurz = QStringLiteral("10a");
    SatzSchreiben(nr, 2, k);
    // Stored as "10a " with padding, returned without it.
    QCOMPARE(KlassenName(nr, 2), QStringLiteral("10a"));
    QCOMPARE(KlassenName(nr, 0), QString());
    // The file number 9999 is not open, yet no error comes: a record number below 1 is answered
    // before the file is touched. The next line uses the same file number with record 1 and fails.
    QCOMPARE(KlassenName(9999, -1), QString()); // no read for record numbers below 1
    QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, KlassenName(9999, 1));
    // Closed before dir goes out of scope and deletes its folder, since Windows does not remove a
    // file that is still open.
    DateiSchliessen(nr);
}

void TestTextroutinen::abwesenheiten_nach_beginn_sortiert()
{
    AbwesenheitSatz a = Satzcodec::leer<AbwesenheitSatz>();
    auto eintrag = [&](int i, const char* beginn, const char* ende, const char* grund, const char* text) {
        a.Beginn[i] = QString::fromLatin1(beginn);
        a.Ende[i] = QString::fromLatin1(ende);
        a.Grund[i] = QString::fromLatin1(grund);
        a.Erlaeuterung[i] = QString::fromLatin1(text);
    };
    eintrag(1, "01.03.2005", "02.03.2005", "1", "krank");
    eintrag(2, "15.02.2005", "01.01.1000", "5", "Arzt");
    eintrag(3, "01.03.2004", "05.03.2004", "2", "Fortbildung");
    // Sorting must go by date and not by text: as text "15.02.2005" would come after "01.03.2005",
    // but it belongs before it.
    AbwesenheitenSortieren(a);
    QCOMPARE(a.Beginn[1], QStringLiteral("01.03.2004"));
    // The four columns are separate arrays, so each exchange has to move all of them; otherwise a
    // reason or note would end up with another absence.
    QCOMPARE(a.Erlaeuterung[1], QStringLiteral("Fortbildung"));
    QCOMPARE(a.Beginn[2], QStringLiteral("15.02.2005"));
    QCOMPARE(a.Ende[2], QStringLiteral("01.01.1000"));
    QCOMPARE(a.Grund[2], QStringLiteral("5"));
    QCOMPARE(a.Beginn[3], QStringLiteral("01.03.2005"));
    QCOMPARE(a.Erlaeuterung[3], QStringLiteral("krank"));
    QVERIFY(IstLeer(a.Beginn[4]));

    // An emptied entry between dated ones moves behind them instead of failing.
    a.Beginn[1] = QStringLiteral("          ");
    a.Erlaeuterung[1] = QString();
    AbwesenheitenSortieren(a);
    // Both dated entries move up by one and the emptied one goes to the end, so dated entries stay
    // contiguous from index 1.
    QCOMPARE(a.Beginn[1], QStringLiteral("15.02.2005"));
    QCOMPARE(a.Beginn[2], QStringLiteral("01.03.2005"));
    QVERIFY(IstLeer(a.Beginn[3]));
}

void TestTextroutinen::abwesenheit_mit_fehlerhaftem_datum_meldet_fehler()
{
    AbwesenheitSatz a = Satzcodec::leer<AbwesenheitSatz>();
    // Only blank dates are tolerated. Text that is not a date raises Laufzeitfehler; the valid
    // second entry gives the sort a pair to compare.
    a.Beginn[1] = QStringLiteral("gestern");
    a.Beginn[2] = QStringLiteral("01.03.2005");
    QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, AbwesenheitenSortieren(a));
}

QTEST_GUILESS_MAIN(TestTextroutinen)
#include "tst_textroutinen.moc"
