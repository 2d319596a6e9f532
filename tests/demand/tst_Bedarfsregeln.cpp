// The shared rules of the teacher-demand sheets: the named cells of the record and the division
// of a count into teaching groups.

#include "core/Laufzeitfehler.h"
#include "core/Satzfelder.h"
#include "demand/Bedarfsregeln.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>
#include <limits>

using namespace Bedarfsregeln;

namespace {

// The divisors as texts, the form in which Teilung takes them: class divisor, mean, then the
// places for technology, HTW and computers. Tests copy this constant and replace one field, so
// changing a number here changes the expected groups of many rows.
const Teiler teiler33{QStringLiteral("33"), QStringLiteral("28"), QStringLiteral("16"), QStringLiteral("12"),
                      QStringLiteral("15")};

} // namespace

// Covers the layers the sheets build on: reading and writing named cells, Teilung for a single
// count, Schuelergitter for the pupil columns, and Zusammenfassen for the failures gathered on the
// way. Most tests are table-driven, with one row for each case of a rule.
class TestBedarfsregeln : public QObject
{
    Q_OBJECT
private slots:
    void namedCellLiesAtItsByte_data();
    void namedCellLiesAtItsByte();
    void storedValueThatIsNoNumberCountsZero();
    void teilungGivesGroups_data();
    void teilungGivesGroups();
    void teilungRaisesForUnreadableTexts_data();
    void teilungRaisesForUnreadableTexts();
    void realschuleTeilungCountsNGroups_data();
    void realschuleTeilungCountsNGroups();
    void derivedFigureCountsAsShownWhereTheSheetReadsItBack_data();
    void derivedFigureCountsAsShownWhereTheSheetReadsItBack();
    void failuresOfARecomputationMakeOneReport_data();
    void failuresOfARecomputationMakeOneReport();
};

// The offsets are part of the stored record format, so the rows pin them as numbers. Renumbering
// one of the cell constants would move its data and fail here.
void TestBedarfsregeln::namedCellLiesAtItsByte_data()
{
    QTest::addColumn<bool>("fach");
    QTest::addColumn<int>("erster");
    QTest::addColumn<int>("zweiter");
    QTest::addColumn<float>("wert");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    // Werte(r, k) at 4 * (16k + r); Fachwerte(s, c) at 1280 + 4 * (31c + s)
    QTest::newRow("12 boys, column 2: 456")
        << false << int(WertJungen) << 2 << 12.0f << 456 << Testhilfen::hex("00 00 40 41");
    QTest::newRow("allocation slot 4: 80")
        << false << int(WertZuweisung) << 4 << 2.5f << 80 << Testhilfen::hex("00 00 20 40");
    QTest::newRow("class divisor: 4") << false << int(WertParameter) << int(ParKlassenteiler) << 33.0f << 4
                                      << Testhilfen::hex("00 00 04 42");
    QTest::newRow("Ist: 144") << false << int(WertIstSoll) << int(IstSollIst) << -1.0f << 144
                              << Testhilfen::hex("00 00 80 bf");
    QTest::newRow("decree hours, row 3: 1164")
        << false << int(WertErlasse) << 3 << 1.0f << 1164 << Testhilfen::hex("00 00 80 3f");
    // 1280 + 4 * (31 * 4 + 26) = 1880: the decree column is 26 and the correction row is 4.
    QTest::newRow("correction of the decree column: 1880")
        << true << ErlassSpalte << int(FachKorrektur) << 2.0f << 1880 << Testhilfen::hex("00 00 00 40");
    QTest::newRow("subject teachers, column 25: 2000")
        << true << Fachspalten << int(FachLehrerzahl) << 3.0f << 2000 << Testhilfen::hex("00 00 40 40");
}

void TestBedarfsregeln::namedCellLiesAtItsByte()
{
    QFETCH(bool, fach);
    QFETCH(int, erster);
    QFETCH(int, zweiter);
    QFETCH(float, wert);
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    // An all-zero record is needed here, since any default value would spoil the check that
    // nothing else was written.
    LehrerbedarfSatz satz = Satzcodec::leer<LehrerbedarfSatz>();
    // The named setters take the kind of value before the column for Werte, but the column before
    // the kind for Fachwerte. The table's `erster` and `zweiter` follow that order.
    if (fach)
        FachwertSetzen(satz, erster, zweiter, wert);
    else
        WertSetzen(satz, erster, zweiter, wert);
    const QByteArray b = Satzcodec::inBytes(satz);
    QCOMPARE(b.mid(offset, 4), bytes);
    QByteArray sonst = b;
    // Blanks the four expected bytes and demands zeros everywhere else, so a setter that also
    // touched a neighbouring cell would fail.
    sonst.replace(offset, 4, QByteArray(4, '\0'));
    QCOMPARE(sonst, QByteArray(LehrerbedarfSatz::Laenge, '\0'));
    QCOMPARE(fach ? Fachwert(satz, erster, zweiter) : Wert(satz, erster, zweiter), wert);
}

// NaN and both infinities read as 0 through the named getters, which keeps them out of the sums.
// The raw cell is not repaired by reading it.
void TestBedarfsregeln::storedValueThatIsNoNumberCountsZero()
{
    LehrerbedarfSatz satz = LehrerbedarfNeu();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Direct access takes the column first and the kind second, the reverse of Wert below.
    satz.Werte(1, WertJungen) = nan;
    satz.Werte(2, WertMaedchen) = -inf;
    satz.Fachwerte(7, FachKorrektur) = inf;
    QCOMPARE(Wert(satz, WertJungen, 1), 0.0f);
    QCOMPARE(Wert(satz, WertMaedchen, 2), 0.0f);
    QCOMPARE(Fachwert(satz, 7, FachKorrektur), 0.0f);
    // The test never sets this cell: 33 comes from LehrerbedarfNeu, and an ordinary number passes
    // through the getter unchanged.
    QCOMPARE(Parameterwert(satz, ParKlassenteiler), 33.0f);
    // The record keeps what it read until the value is typed over.
    QVERIFY(std::isnan(satz.Werte(1, WertJungen)));
}

// The first character of the code selects the rule. The letters g, m, t, h and i divide by their
// own divisor and round up to whole groups, z doubles, f gives 0, and any other code returns the
// count itself.
void TestBedarfsregeln::teilungGivesGroups_data()
{
    QTest::addColumn<QString>("anzahl");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("klassenteiler");
    QTest::addColumn<float>("gruppen");
    const QString t33 = QStringLiteral("33");
    // 45 / 33 is 1.36 and rounds up to 2. The next rows mark the edge: 66 still fits two groups,
    // one pupil more opens a third.
    QTest::newRow("g: 45 by 33") << "45"
                                 << "g" << t33 << 2.0f;
    QTest::newRow("g: 66 by 33") << "66"
                                 << "g" << t33 << 2.0f;
    QTest::newRow("g: 67 by 33") << "67"
                                 << "g" << t33 << 3.0f;
    QTest::newRow("g: 0") << "0"
                          << "g" << t33 << 0.0f;
    QTest::newRow("g: 1") << "1"
                          << "g" << t33 << 1.0f;
    QTest::newRow("g: -5 by 2 rounds up to -2") << "-5"
                                                << "g"
                                                << "2" << -2.0f;
    // Halves go to the even neighbour before dividing: 32.5 becomes 32, and 32 / 16 = 2. Dividing
    // the unrounded count would give 2.03 and so 3 groups.
    QTest::newRow("g: count 32,5 is taken as 32") << "32,5"
                                                  << "g"
                                                  << "16" << 2.0f;
    QTest::newRow("g: count 33,5 is taken as 34") << "33,5"
                                                  << "g"
                                                  << "17" << 2.0f;
    // The divisor is rounded the same way: 61 / 30 is 2.03 and gives 3 groups, where 61 / 30.5
    // would give exactly 2.
    QTest::newRow("g: divisor 30,5 divides as 30") << "61"
                                                   << "g"
                                                   << "30,5" << 3.0f;
    QTest::newRow("g: divisor 31,5 divides as 32") << "64"
                                                   << "g"
                                                   << "31,5" << 2.0f;
    // A zero divisor is answered with -1 and raises nothing, so callers can meet a negative group
    // count.
    QTest::newRow("g: divisor 0 gives -1") << "45"
                                           << "g"
                                           << "0" << -1.0f;
    QTest::newRow("g+ as g") << "67"
                             << "g+" << t33 << 3.0f;
    // 57 / 28 is just above 2 and gives 3; by the class divisor 33 it would be 2.
    QTest::newRow("m: by the mean 28") << "57"
                                       << "m" << t33 << 3.0f;
    QTest::newRow("t: by 16 technology places") << "17"
                                                << "t" << t33 << 2.0f;
    QTest::newRow("h: by 12 HTW places") << "24"
                                         << "h" << t33 << 2.0f;
    QTest::newRow("i: by 15 computer places") << "31"
                                              << "i" << t33 << 3.0f;
    QTest::newRow("z: 3 doubled") << "3"
                                  << "z" << t33 << 6.0f;
    // Doubling works on the count as typed. Rounding 2.5 to 2 first would give 4.
    QTest::newRow("z: 2,5 doubled unrounded") << "2,5"
                                              << "z" << t33 << 5.0f;
    QTest::newRow("f: always 0") << "45"
                                 << "f" << t33 << 0.0f;
    // "viele" is no number, yet nothing is raised, because f answers before the count is looked
    // at.
    QTest::newRow("f: not even read") << "viele"
                                      << "f+" << t33 << 0.0f;
    // Letters are matched by case, so G falls through to the plain count.
    QTest::newRow("G: upper case is no letter") << "45"
                                                << "G" << t33 << 45.0f;
    QTest::newRow("blank: the count") << "45"
                                      << " +" << t33 << 45.0f;
    QTest::newRow("n: the count") << "45"
                                  << "n" << t33 << 45.0f;
    QTest::newRow("empty code: the count unrounded") << "2,5"
                                                     << "" << t33 << 2.5f;
    // The 16-bit limit belongs to the dividing rules. A count returned as it is may exceed 32767.
    QTest::newRow("unknown letter, count out of 16 bits") << "40000"
                                                          << "x" << t33 << 40000.0f;
    // Rows of the Hauptschule sheet: "n" is no letter there, the count is rounded before it is divided.
    QTest::newRow("HS: n gives the count 41") << "41"
                                              << "n" << t33 << 41.0f;
    QTest::newRow("HS: g 34 by 33") << "34"
                                    << "g" << t33 << 2.0f;
    QTest::newRow("HS: g count 2,5 is taken as 2") << "2,5"
                                                   << "g" << t33 << 1.0f;
}

void TestBedarfsregeln::teilungGivesGroups()
{
    QFETCH(QString, anzahl);
    QFETCH(QString, code);
    QFETCH(QString, klassenteiler);
    QFETCH(float, gruppen);
    // Works on a copy, so the class divisor of one row does not carry over into the next.
    Teiler teiler = teiler33;
    teiler.klassenteiler = klassenteiler;
    QCOMPARE(Teilung(anzahl, code, teiler), gruppen);
}

// Here the failure itself is the result, and its number tells the two kinds apart: a type conflict
// for text that is no number, an overflow for a number outside -32768 to 32767.
void TestBedarfsregeln::teilungRaisesForUnreadableTexts_data()
{
    QTest::addColumn<QString>("anzahl");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("platzTechnik");
    QTest::addColumn<int>("fehler");
    const QString t16 = QStringLiteral("16");
    QTest::newRow("t: empty places box") << "17"
                                         << "t"
                                         << "" << int(Fehlernummer::Typenkonflikt);
    QTest::newRow("t: places box no number") << "17"
                                             << "t"
                                             << "abc" << int(Fehlernummer::Typenkonflikt);
    QTest::newRow("t: empty count") << ""
                                    << "t" << t16 << int(Fehlernummer::Typenkonflikt);
    QTest::newRow("t: lone minus") << "-"
                                   << "t" << t16 << int(Fehlernummer::Typenkonflikt);
    // 32768 is one above the largest 16-bit value, and -32769 below is one under the smallest.
    QTest::newRow("t: count beyond 16 bits") << "32768"
                                             << "t" << t16 << int(Fehlernummer::Ueberlauf);
    QTest::newRow("t: places beyond 16 bits") << "17"
                                              << "t"
                                              << "-32769" << int(Fehlernummer::Ueberlauf);
    // Both texts are bad. The overflow of the divisor is expected rather than the type conflict of
    // the count, which fixes the order of reading and with it the failure the user is told about.
    QTest::newRow("t: divisor read first") << "xyz"
                                           << "t"
                                           << "99999" << int(Fehlernummer::Ueberlauf);
    QTest::newRow("z: count no number") << "zwei"
                                        << "z" << t16 << int(Fehlernummer::Typenkonflikt);
    // Numbers are read with a decimal comma, so "33.5" is refused and not taken as 33 or 335.
    QTest::newRow("g: a point is no decimal separator") << "33.5"
                                                        << "g" << t16 << int(Fehlernummer::Typenkonflikt);
    // The blank code returns the count and therefore still has to read it; an empty one raises
    // here, unlike under f.
    QTest::newRow("blank: empty count") << ""
                                        << " " << t16 << int(Fehlernummer::Typenkonflikt);
}

void TestBedarfsregeln::teilungRaisesForUnreadableTexts()
{
    QFETCH(QString, anzahl);
    QFETCH(QString, code);
    QFETCH(QString, platzTechnik);
    QFETCH(int, fehler);
    Teiler teiler = teiler33;
    teiler.nuTPlaetze = platzTechnik;
    try {
        Teilung(anzahl, code, teiler);
        // Reached when Teilung returns normally. Without it a missing failure would let the row
        // pass, since the comparison sits in the catch block.
        QFAIL("no failure raised");
    } catch (const Laufzeitfehler& f) {
        QCOMPARE(f.nummer(), fehler);
    }
}

void TestBedarfsregeln::realschuleTeilungCountsNGroups_data()
{
    // The Realschule sheet's rule: "n" groups of 20 beyond the first 20, never below 0; every
    // other letter as on the other sheets.
    QTest::addColumn<QString>("anzahl");
    QTest::addColumn<QString>("code");
    QTest::addColumn<float>("gruppen");
    // The first 20 are subtracted before dividing by 20 and rounding up. For 0 that is -20 / 20 =
    // -1, which is raised to 0.
    QTest::newRow("n: 0 gives no group") << "0"
                                         << "n" << 0.0f;
    QTest::newRow("n: 20") << "20"
                           << "n" << 0.0f;
    QTest::newRow("n: 21") << "21"
                           << "n" << 1.0f;
    QTest::newRow("n: 40") << "40"
                           << "n" << 1.0f;
    QTest::newRow("n: 41") << "41"
                           << "n" << 2.0f;
    // (62 - 20) / 20 = 2.1, rounded up to 3.
    QTest::newRow("n: 62") << "62"
                           << "n" << 3.0f;
    // The count is rounded first: 40.5 becomes 40 and gives (40 - 20) / 20 = 1. Unrounded, 20.5 /
    // 20 would give 2.
    QTest::newRow("n: 40,5 rounds to 40") << "40,5"
                                          << "n" << 1.0f;
    QTest::newRow("n: negative count") << "-30"
                                       << "n" << 0.0f;
    QTest::newRow("n+ as n") << "41"
                             << "n+" << 2.0f;
    QTest::newRow("N: upper case is the count") << "41"
                                                << "N" << 41.0f;
    QTest::newRow("g: 66 by 33") << "66"
                                 << "g" << 2.0f;
    QTest::newRow("g: 67 by 33") << "67"
                                 << "g" << 3.0f;
    QTest::newRow("g+ as g") << "67"
                             << "g+" << 3.0f;
    QTest::newRow("m: by the mean 28") << "57"
                                       << "m" << 3.0f;
    QTest::newRow("t: by 16") << "17"
                              << "t" << 2.0f;
    QTest::newRow("h: by 12") << "24"
                              << "h" << 2.0f;
    QTest::newRow("i: by 15") << "31"
                              << "i" << 3.0f;
    QTest::newRow("z: doubled") << "2,5"
                                << "z" << 5.0f;
    QTest::newRow("f: 0") << "45"
                          << "f" << 0.0f;
    QTest::newRow("blank: the count") << "45"
                                      << " " << 45.0f;
}

void TestBedarfsregeln::realschuleTeilungCountsNGroups()
{
    QFETCH(QString, anzahl);
    QFETCH(QString, code);
    QFETCH(float, gruppen);
    // The last argument switches the "n" rule on; left out, "n" returns the count.
    QCOMPARE(Teilung(anzahl, code, teiler33, true), gruppen);
    // Every row without a small "n" must give the same result with and without the switch. The
    // test is case-sensitive, so the "N" row is compared too.
    if (!code.startsWith(QLatin1Char('n')))
        QCOMPARE(Teilung(anzahl, code, teiler33), gruppen);
}

// A figure can be summed as computed or as the text on the sheet reads back. The three rows are
// the combinations of the two Gitterart switches the sheets use, and both the value and the colour
// depend on them.
void TestBedarfsregeln::derivedFigureCountsAsShownWhereTheSheetReadsItBack_data()
{
    QTest::addColumn<bool>("ueberText");
    QTest::addColumn<bool>("farbeVorText");
    QTest::addColumn<float>("schueler"); // the level columns' pupils as counted
    QTest::addColumn<QColor>("farbe");   // "oRU" of a column whose count lies beyond a float
    // The nearest float to 1234567.9 is 1234567.875, since floats of this size lie 0.125 apart.
    // Shown with seven digits it becomes 1234568, which is what the other two rows count.
    QTest::newRow("as computed (Grund- and Hauptschule)") << false << false << 1234567.875f << Rot;
    // The colour is taken after the text is read back. The infinite figure is shown as "0", so
    // there is no negative value left to colour.
    QTest::newRow("as its seven digits read back (combined sheet)") << true << false << 1234568.0f << Normal;
    QTest::newRow("read back, coloured before (Realschule)") << true << true << 1234568.0f << Rot;
}

void TestBedarfsregeln::derivedFigureCountsAsShownWhereTheSheetReadsItBack()
{
    QFETCH(bool, ueberText);
    QFETCH(bool, farbeVorText);
    LehrerbedarfSatz satz = LehrerbedarfNeu();
    WertSetzen(satz, WertJungen, 1, 1234567.9f);
    // One entry of 3e38 still fits a float, whose limit is about 3.4e38, but the two together do
    // not. This reaches the non-finite case through ordinary cell values.
    WertSetzen(satz, WertEvReligion, 2, 3e38f); // no pupils, but twice 3e38 in religion: minus infinity
    WertSetzen(satz, WertRkReligion, 2, 3e38f);
    Gitterart art;
    art.ueberText = ueberText;
    art.farbeVorText = farbeVorText;
    Gittertexte<9> t;
    std::array<float, 42> gesamt{};
    std::vector<Fehlerbericht> fehler;
    const auto g = Schuelergitter(satz, art, t, gesamt, fehler, QStringLiteral("Probe"));
    // The shown text is the same in all three rows; the switches affect the number that is passed
    // on.
    QCOMPARE(t.sZahl[1], QStringLiteral("1234568"));
    QTEST(g.schueler[1], "schueler");
    // Only column 1 has pupils, so the total must equal its figure and shows that the sum uses the
    // same value, read back or not.
    QTEST(gesamt[3], "schueler");
    QCOMPARE(t.ohneRU[2], QStringLiteral("0"));
    QTEST(t.ohneRUFarbe[2], "farbe");
}

// A report holds a place, a description and optionally a cell. In a cell, a first number of 0
// means the class row with the column second; otherwise it is the subject, followed by its row.
void TestBedarfsregeln::failuresOfARecomputationMakeOneReport_data()
{
    QTest::addColumn<std::vector<Fehlerbericht>>("berichte");
    QTest::addColumn<QString>("ort"); // empty: no report
    QTest::addColumn<QString>("text");
    const QString plan = QStringLiteral("frmX:PlanAktualisieren"), teilung = QStringLiteral("frmX:Teilung");
    const QString ueberlauf = QStringLiteral("Überlauf");
    QTest::newRow("none") << std::vector<Fehlerbericht>{} << QString() << QString();
    QTest::newRow("a lone failure without a cell stays as it is")
        << std::vector<Fehlerbericht>{{teilung, QStringLiteral("Typen unverträglich")}} << teilung
        << "Typen unverträglich";
    QTest::newRow("one cell") << std::vector<Fehlerbericht>{{plan, ueberlauf, {0, 3}}} << plan
                              << "Überlauf in Klassen Spalte 3";
    // Cells are sorted by subject and then by row, and the doubled {4, 2} appears once: subject 2
    // comes first although it failed second.
    QTest::newRow("cells of a column gathered, in order, each once")
        << std::vector<Fehlerbericht>{{teilung, ueberlauf, {4, 2}},
                                      {teilung, ueberlauf, {2, 1}},
                                      {teilung, ueberlauf, {4, 1}},
                                      {teilung, ueberlauf, {4, 2}}}
        << teilung << "Überlauf in Fach 2 Zeile 1; Fach 4 Zeile 1, 2";
    // Failures are grouped by place and description, so the two overflows of the plan join despite
    // the one between them. The first group's place becomes the report's place; lines from another
    // place carry it as a prefix. The last line belongs to that first place again and has no
    // prefix.
    QTest::newRow("places and descriptions in order of appearance")
        << std::vector<Fehlerbericht>{{plan, ueberlauf, {0, 1}},
                                      {teilung, ueberlauf, {3, 1}},
                                      {plan, ueberlauf, {0, 2}},
                                      {teilung, QStringLiteral("Typen unverträglich"), {5, 6}},
                                      {plan,
                                       QStringLiteral("Die Stundentafel hat keinen Datensatz für Klassenstufe 9.")}}
        << plan
        << "Überlauf in Klassen Spalte 1, 2|frmX:Teilung: Überlauf in Fach 3 Zeile 1|"
           "frmX:Teilung: Typen unverträglich in Fach 5 Zeile 6|"
           "Die Stundentafel hat keinen Datensatz für Klassenstufe 9.";
}

void TestBedarfsregeln::failuresOfARecomputationMakeOneReport()
{
    QFETCH(std::vector<Fehlerbericht>, berichte);
    QFETCH(QString, ort);
    QFETCH(QString, text);
    const auto bericht = Zusammenfassen(berichte);
    // An empty place in the table stands for no report at all, so an empty list of failures must
    // not produce an empty report.
    QCOMPARE(bericht.has_value(), !ort.isEmpty());
    // The optional holds nothing in the "none" row and may not be dereferenced below.
    if (!bericht)
        return;
    QCOMPARE(bericht->ort, ort);
    // The table writes "|" for the line break to stay readable; the report itself separates its
    // lines with CR and LF.
    QCOMPARE(bericht->beschreibung, QString(text).replace(QLatin1Char('|'), QStringLiteral("\r\n")));
}

QTEST_GUILESS_MAIN(TestBedarfsregeln)
#include "tst_Bedarfsregeln.moc"
