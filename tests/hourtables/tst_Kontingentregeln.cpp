// The rules of the contingent hour table on its records: entries, levels, groups and the
// differences, totals and weekly hours derived from them.

#include "core/Saetze.h"
#include "hourtables/Kontingentregeln.h"
#include "tests/support/Satzbau.h"

#include <QtTest>
#include <limits>

using namespace Kontingentregeln;

namespace {

// A cell of `stunden` hours, marked for the weekly hours or not, with its division letter.
void zelle(Tafel& t, int stufe, int zeile, float stunden, bool markiert, QChar teilung = QLatin1Char(' '))
{
    // The mark is two characters: the division letter first, blank when there is none, then '+'
    // for a cell that counts towards the weekly hours, otherwise a blank. Swapping the two would
    // break the tests that rely on marked cells.
    Testhilfen::tafelzelle(t, stufe, zeile, stunden, QString(teilung) + QLatin1Char(markiert ? '+' : ' '));
}

// The record that holds the totals of a school type's groups (Förderschule stage 1).
int gesamtStufe(int schulart)
{
    // Realschule (1) and Hauptschule (2) keep their totals in the record of level 5, the others in
    // that of level 1. A total written to another record would not reach the group sums.
    return schulart == 1 || schulart == 2 ? 5 : 1;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data". Renaming one of such a pair without the other cuts the test off from its rows.
class TestKontingentregeln : public QObject
{
    Q_OBJECT
private slots:
    void hoursEntry_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("gueltig");
        QTest::addColumn<QString>("danach");
        QTest::newRow("0") << "0" << true << "0";
        QTest::newRow("9") << "9" << true << "9";
        QTest::newRow("10") << "10" << true << "10";
        QTest::newRow("39") << "39" << true << "39";
        // An accepted comma entry is rewritten in place to the point form.
        QTest::newRow("7,5 becomes 7.5") << "7,5" << true << "7.5";
        QTest::newRow("empty") << "" << false << "";
        // 39 is the largest whole number accepted, 40 the first one refused.
        QTest::newRow("40") << "40" << false << "40";
        QTest::newRow("05") << "05" << false << "05";
        // The point form is refused as input, although it is what an accepted "7,5" turns into. A
        // second check of an already converted text therefore fails.
        QTest::newRow("7.5") << "7.5" << false << "7.5";
        // A refused entry keeps its comma, so the user's text is not altered unless it is valid.
        QTest::newRow("7,0") << "7,0" << false << "7,0";
        QTest::newRow("100") << "100" << false << "100";
    }
    void hoursEntry()
    {
        QFETCH(QString, eingabe);
        QFETCH(bool, gueltig);
        QFETCH(QString, danach);
        // IstZahl changes its argument, so the text can be compared with the expected result only
        // after this call.
        QCOMPARE(IstZahl(eingabe), gueltig);
        QCOMPARE(eingabe, danach);
    }

    void commaBecomesPoint()
    {
        // Only the first comma is replaced, and the changed text is both returned and left in the
        // argument.
        QString t = QStringLiteral("2,5,5");
        QCOMPARE(KommaPunkt(t), QStringLiteral("2.5,5"));
        QCOMPARE(t, QStringLiteral("2.5,5"));
        QString ohne = QStringLiteral("12");
        QCOMPARE(KommaPunkt(ohne), QStringLiteral("12"));
    }

    void divisionLetterOfACellText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ohne");
        QTest::addColumn<QString>("teilung");
        // The letter is replaced by a blank rather than cut out, so the text keeps its length.
        QTest::newRow("2g") << "2g"
                            << "2 "
                            << "g";
        QTest::newRow("2gt: t stays") << "2gt"
                                      << "2 t"
                                      << "g";
        // The search goes letter by letter, not by position: g wins although t stands before it,
        // and t remains in the text.
        QTest::newRow("t before g in the text, g found first") << "3tg"
                                                               << "3t "
                                                               << "g";
        QTest::newRow("every occurrence") << "n2n"
                                          << " 2 "
                                          << "n";
        QTest::newRow("capital is no letter") << "3G"
                                              << "3G"
                                              << " ";
        // Without a letter the result is a blank, not an empty text, which matches the blank
        // stored in a cell's mark.
        QTest::newRow("none") << "2,5"
                              << "2,5"
                              << " ";
    }
    void divisionLetterOfACellText()
    {
        QFETCH(QString, text);
        QFETCH(QString, ohne);
        QFETCH(QString, teilung);
        // Both calls get the same text. Had the first one blanked the letter in its argument, the
        // second would find none, so this order also shows that the text stays unchanged.
        QCOMPARE(TeilungEntfernen(text), ohne);
        QCOMPARE(QString(TeilungBestimmen(text)), teilung);
    }

    void cellEntry_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("gueltig");
        QTest::addColumn<float>("stunden");
        QTest::addColumn<QString>("teilung");
        QTest::newRow("3g") << "3g" << true << 3.0f << "g";
        // The letter may stand before or after the number, with or without a blank between them;
        // all three spellings give 3 hours and g.
        QTest::newRow("g3") << "g3" << true << 3.0f << "g";
        QTest::newRow("3 g") << "3 g" << true << 3.0f << "g";
        QTest::newRow("33") << "33" << true << 33.0f << " ";
        QTest::newRow("2,5m") << "2,5m" << true << 2.5f << "m";
        QTest::newRow("0") << "0" << true << 0.0f << " ";
        // For refused entries the hours and the letter in the row are never compared; they only
        // fill the columns.
        QTest::newRow("3G") << "3G" << false << 0.0f << "";
        QTest::newRow("3x") << "3x" << false << 0.0f << "";
        // One letter is taken out, which leaves "3 t", and that is no number. Two different
        // letters therefore make the entry invalid.
        QTest::newRow("3gt") << "3gt" << false << 0.0f << "";
        QTest::newRow("empty") << "" << false << 0.0f << "";
        QTest::newRow("40") << "40" << false << 0.0f << "";
        QTest::newRow("2.5") << "2.5" << false << 0.0f << "";
    }
    void cellEntry()
    {
        QFETCH(QString, eingabe);
        QFETCH(bool, gueltig);
        QFETCH(float, stunden);
        QFETCH(QString, teilung);
        const auto e = ZelleLesen(eingabe);
        QCOMPARE(e.has_value(), gueltig);
        // A refused entry yields an empty optional, which must not be dereferenced.
        if (e) {
            QCOMPARE(e->stunden, stunden);
            QCOMPARE(QString(e->teilung), teilung);
        }
    }

    void totalEntry()
    {
        // The fallback -1 is no possible total, so an entry wrongly refused fails the comparison.
        QCOMPARE(GesamtLesen(QStringLiteral("12")).value_or(-1), 12.0f);
        QCOMPARE(GesamtLesen(QStringLiteral("2,5")).value_or(-1), 2.5f);
        QVERIFY(!GesamtLesen(QStringLiteral("40")));
        // A total takes the same numbers as a cell but no division letter.
        QVERIFY(!GesamtLesen(QStringLiteral("12g")));
    }

    void cellShowsHoursLetterAndMark_data()
    {
        QTest::addColumn<float>("stunden");
        QTest::addColumn<QString>("merkmal");
        QTest::addColumn<bool>("teilungZeigen");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("markiert");
        // With letters shown, a cell without one still gets the blank from its mark, so the text
        // is "2 " and not "2".
        QTest::newRow("letters shown, none stored") << 2.0f << " +" << true << "2 " << true;
        QTest::newRow("letters shown, g") << 2.0f << "g " << true << "2g" << false;
        QTest::newRow("letters hidden") << 2.0f << "g+" << false << "2" << true;
        QTest::newRow("half hours") << 2.5f << "  " << false << "2,5" << false;
        // Zero hours suppress both the letter and the mark, even though "g+" is stored. A stored
        // '+' alone does not make a cell marked.
        QTest::newRow("zero: no letter, white") << 0.0f << "g+" << true << "0" << false;
        QTest::newRow("not a number shows 0")
            << std::numeric_limits<float>::quiet_NaN() << "g+" << true << "0" << false;
    }
    void cellShowsHoursLetterAndMark()
    {
        QFETCH(float, stunden);
        QFETCH(QString, merkmal);
        QFETCH(bool, teilungZeigen);
        QFETCH(QString, text);
        QFETCH(bool, markiert);
        // Only row 4 of an empty record is filled, and the text and the mark are both read from
        // that row.
        auto satz = Satzcodec::leer<StundentafelSatz>();
        satz.Stunden[4] = stunden;
        satz.Merkmal[4] = merkmal;
        QCOMPARE(ZellenText(satz, 4, teilungZeigen), text);
        QCOMPARE(ZelleMarkiert(satz, 4), markiert);
    }

    void levelSteps_data()
    {
        QTest::addColumn<int>("schulart");
        QTest::addColumn<int>("stufe");
        QTest::addColumn<int>("zurueck");
        QTest::addColumn<int>("vor");
        // Realschule has no levels 1 to 4, so a step back from 5 lands on 0 and a step forward
        // from 0 on 5. At either end of the range the level stays where it is.
        QTest::newRow("Realschule 5") << 1 << 5 << 0 << 6;
        QTest::newRow("Realschule 0") << 1 << 0 << 0 << 5;
        QTest::newRow("Realschule 10") << 1 << 10 << 9 << 10;
        QTest::newRow("Hauptschule 0") << 2 << 0 << 0 << 1;
        QTest::newRow("Hauptschule 10") << 2 << 10 << 9 << 10;
        QTest::newRow("Förderschule 9") << 3 << 9 << 8 << 9;
        QTest::newRow("Grundschule 4") << 4 << 4 << 3 << 4;
        QTest::newRow("Grundschule 0") << 4 << 0 << 0 << 1;
        // For an unknown school type the level does not move in either direction.
        QTest::newRow("other type") << 5 << 3 << 3 << 3;
    }
    void levelSteps()
    {
        QFETCH(int, schulart);
        QFETCH(int, stufe);
        QFETCH(int, zurueck);
        QFETCH(int, vor);
        QCOMPARE(StufeSchritt(schulart, stufe, -1), zurueck);
        QCOMPARE(StufeSchritt(schulart, stufe, +1), vor);
    }

    void firstRowOfAGroup_data()
    {
        QTest::addColumn<int>("schulart");
        QTest::addColumn<int>("gruppe");
        QTest::addColumn<int>("index");
        // Group numbers outside the school type's range give 0, below as well as above. Group 0 of
        // the Realschule gives 0 too, so the result alone does not tell a bad group number from
        // that one.
        QTest::newRow("RS -1") << 1 << -1 << 0;
        QTest::newRow("RS 0") << 1 << 0 << 0;
        QTest::newRow("RS 7") << 1 << 7 << 10;
        QTest::newRow("RS 13") << 1 << 13 << 24;
        QTest::newRow("RS 14") << 1 << 14 << 0;
        QTest::newRow("HS 5") << 2 << 5 << 7;
        QTest::newRow("HS 9") << 2 << 9 << 23;
        QTest::newRow("HS 11") << 2 << 11 << 0;
        QTest::newRow("GS 5") << 4 << 5 << 19;
        QTest::newRow("GS 6") << 4 << 6 << 23;
        QTest::newRow("GS 7") << 4 << 7 << 0;
        QTest::newRow("FS 14") << 3 << 14 << 15;
        QTest::newRow("FS 19") << 3 << 19 << 20;
        QTest::newRow("FS 20") << 3 << 20 << 0;
    }
    void firstRowOfAGroup()
    {
        QFETCH(int, schulart);
        QFETCH(int, gruppe);
        QFETCH(int, index);
        QCOMPARE(Index(schulart, gruppe), index);
    }
    void namedFirstRowFunctions()
    {
        // The functions per school type must agree with Index; the values repeat rows of the table
        // above.
        QCOMPARE(IndexRS(-1), 0);
        QCOMPARE(IndexHS(9), 23);
        QCOMPARE(IndexGS(5), 19);
        QCOMPARE(IndexFS(19), 20);
    }

    // Groups 1, 11 and 13 of the Realschule and group 1 of the Hauptschule do not count.
    void sumOfTotals_data()
    {
        QTest::addColumn<int>("schulart");
        QTest::addColumn<int>("gruppen");
        QTest::addColumn<float>("summe");
        // Of the 14 groups three do not count, so totals of 1 each add up to 14 - 3 = 11. The
        // Hauptschule loses one of 11; the other two types count all their groups.
        QTest::newRow("Realschule") << 1 << 14 << 11.0f;
        QTest::newRow("Hauptschule") << 2 << 11 << 10.0f;
        QTest::newRow("Grundschule") << 4 << 7 << 7.0f;
        QTest::newRow("Förderschule") << 3 << 20 << 20.0f;
    }
    void sumOfTotals()
    {
        QFETCH(int, schulart);
        QFETCH(int, gruppen);
        QFETCH(float, summe);
        Tafel t = Testhilfen::stundentafel();
        // Every row from 1 to 30 gets a total of 1, so each group finds 1 wherever its first row
        // lies. The sum then equals the number of counting groups; adding up rows instead would
        // give 30.
        for (int r = 1; r <= 30; ++r)
            t[size_t(gesamtStufe(schulart))].Gesamt[r] = 1;
        const auto e = Berechnen(schulart, t);
        QCOMPARE(e.gesamt.size(), gruppen);
        QCOMPARE(e.gesamtSumme, summe);
    }

    void groupDifference_data()
    {
        QTest::addColumn<int>("schulart");
        QTest::addColumn<int>("gruppe");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<bool>("markiert");
        QTest::addColumn<float>("gesamt");
        QTest::addColumn<float>("differenz");
        // Two cells of 2 hours (levels 5 and 6; Grundschule 1 and 2) on the group's row.
        QTest::newRow("settled") << 1 << 2 << 4 << true << 4.0f << 0.0f;
        // The difference is the counted cell hours minus the total: 2 + 2 - 3 = 1. A positive
        // value means too many hours, a negative one too few.
        QTest::newRow("one hour too many") << 1 << 2 << 4 << true << 3.0f << 1.0f;
        QTest::newRow("one hour too few") << 1 << 2 << 4 << true << 5.0f << -1.0f;
        // Nothing is counted here, so the whole total is missing: 0 - 4 = -4.
        QTest::newRow("unmarked cells do not count") << 1 << 2 << 4 << false << 4.0f << -4.0f;
        QTest::newRow("row of all cells counts unmarked") << 1 << 1 << 3 << false << 4.0f << 0.0f;
        // With 4 hours against 9 the plain rule would give -5; this group is exempt and stays at
        // 0.
        QTest::newRow("RS group 11 always 0") << 1 << 11 << 23 << true << 9.0f << 0.0f;
        QTest::newRow("HS group 9 always 0") << 2 << 9 << 24 << true << 9.0f << 0.0f;
        QTest::newRow("HS row 25, all cells") << 2 << 10 << 25 << false << 1.0f << 3.0f;
        QTest::newRow("RS group 6, second row") << 1 << 6 << 9 << true << 4.0f << 0.0f;
        // Rows 19 and 23 are the first rows of groups 5 and 6, yet their hours go into group 4. As
        // the sum is checked as well, these hours must not appear there a second time.
        QTest::newRow("GS group 4 sums row 19") << 4 << 4 << 19 << true << 4.0f << 0.0f;
        QTest::newRow("GS group 4 sums row 23") << 4 << 4 << 23 << true << 1.0f << 3.0f;
        QTest::newRow("GS row 2 in no sum") << 4 << 0 << 2 << true << 1.0f << -1.0f;
        QTest::newRow("FS, all cells of the stage") << 3 << 1 << 3 << false << 4.0f << 0.0f;
    }
    void groupDifference()
    {
        QFETCH(int, schulart);
        QFETCH(int, gruppe);
        QFETCH(int, zeile);
        QFETCH(bool, markiert);
        QFETCH(float, gesamt);
        QFETCH(float, differenz);
        Tafel t = Testhilfen::stundentafel();
        const int erste = schulart == 1 || schulart == 2 ? 5 : 1;
        zelle(t, erste, zeile, 2, markiert);
        zelle(t, erste + 1, zeile, 2, markiert);
        // The total is always stored on the group's first row, while the cells may lie on a later
        // one, as in the row for Realschule group 6.
        const int ersteZeile = Gruppen(schulart)[gruppe].ersteZeile;
        t[size_t(gesamtStufe(schulart))].Gesamt[ersteZeile] = gesamt;
        const auto e = Berechnen(schulart, t);
        QCOMPARE(e.differenz[gruppe], differenz);
        // All other groups have neither hours nor totals, so the sum must equal this one
        // difference.
        QCOMPARE(e.differenzSumme, differenz);
    }

    void differencesThatCancelSumToZero()
    {
        Tafel t = Testhilfen::stundentafel();
        zelle(t, 5, 4, 6, true); // group 2: +2
        t[5].Gesamt[4] = 4;
        zelle(t, 5, 5, 2, true); // group 3: -2
        t[5].Gesamt[5] = 4;
        const auto e = Berechnen(1, t);
        QCOMPARE(e.differenz[2], 2.0f);
        QCOMPARE(e.differenz[3], -2.0f);
        // A sum of 0 does not mean that each group is settled: +2 and -2 cancel out here, so the
        // single differences have to be looked at too.
        QCOMPARE(e.differenzSumme, 0.0f);
    }

    void weeklyHoursCountMarkedRowsUpTo25()
    {
        Tafel t = Testhilfen::stundentafel();
        // Only this row and the next count: 3 + 2.5 = 5.5. The division letter plays no part in
        // it.
        zelle(t, 6, 1, 3, true, QLatin1Char('m'));
        zelle(t, 6, 2, 2.5, true);
        zelle(t, 6, 3, 4, false);
        // Row 26 is marked but lies beyond the last row that counts.
        zelle(t, 6, 26, 5, true);
        // Written directly because zelle sets only '+' or a blank. Any other second character
        // leaves the cell uncounted.
        t[6].Merkmal[4] = QStringLiteral(" x");
        t[6].Stunden[4] = 7;
        // An infinite value counts as nothing even when marked; added up, it would make the whole
        // sum infinite.
        t[6].Stunden[5] = std::numeric_limits<float>::infinity();
        t[6].Merkmal[5] = QStringLiteral(" +");
        const auto e = Berechnen(1, t);
        QCOMPARE(e.wochenstunden[6].value_or(-1), 5.5f);
        QCOMPARE(e.wochenstunden[5].value_or(-1), 0.0f);
        // A level the school type does not have gets no value, whereas an open level without
        // hours, such as 5 here, gets 0.
        QVERIFY(!e.wochenstunden[4]);
    }

    // Förderschule, stage 2: totals from the level-4 record, cells of levels 4 to 6 only.
    void foerderschuleStageTwo()
    {
        Tafel t = Testhilfen::stundentafel();
        // The total of stage 1 differs on purpose, so reading the wrong record would show up as 9
        // instead of 6.
        t[1].Gesamt[3] = 9;
        t[4].Gesamt[3] = 6;
        // Levels 3 and 7 lie just outside the stage. Only levels 4 and 6 count, so the difference
        // is 2 + 2 - 6 = -2; with all four cells it would be +2.
        for (int stufe : {3, 4, 6, 7})
            zelle(t, stufe, 3, 2, true);
        const auto e = Berechnen(3, t, 2);
        QCOMPARE(e.gesamt[1], 6.0f);
        QCOMPARE(e.differenz[1], -2.0f);
        QCOMPARE(e.gesamtSumme, 6.0f);
        QVERIFY(!e.wochenstunden[3] && !e.wochenstunden[7]);
        QCOMPARE(e.wochenstunden[4].value_or(-1), 2.0f);
        QCOMPARE(e.wochenstunden[5].value_or(-1), 0.0f);
    }

    void openColumnsPerSchoolType()
    {
        QVERIFY(!SpalteOffen(1, 4) && SpalteOffen(1, 5));
        // Column 1 of the Hauptschule is closed although a step forward from level 0 leads to
        // level 1.
        QVERIFY(!SpalteOffen(2, 1) && SpalteOffen(2, 10));
        QVERIFY(SpalteOffen(4, 4) && !SpalteOffen(4, 5));
        QVERIFY(SpalteOffen(3, 1) && SpalteOffen(3, 10));
        // With the flag set, type 4 is mapped to type 2; without it the type stays as it is. The
        // casts are needed because QCOMPARE wants both sides to have the same type.
        QCOMPARE(Dateischulart(4, true), int16_t(2));
        QCOMPARE(Dateischulart(4, false), int16_t(4));
        QCOMPARE(FoerderStufe(5), 2);
        // Level 10 belongs to no stage and gives 0, even though its column is open for the
        // Förderschule.
        QCOMPARE(FoerderStufe(10), 0);
    }
};

// The tests need no window system, so a main without GUI is enough. The moc file has to be
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestKontingentregeln)
#include "tst_Kontingentregeln.moc"
