// Number handling: the hours text, reading stored numbers, rounding and dates, whatever the
// machine's locale.

#include "core/Laufzeitfehler.h"
#include "core/Zahlen.h"

#include <QtTest>
#include <clocale>
#include <limits>

class TestZahlen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void zahlFormat_data();
    void zahlFormat();
    void zahlLesen_data();
    void zahlLesen();
    void deutsche_anzeige_und_eingabe();
    void grosse_zahlen_in_voller_laenge();
    void wert_ohne_zahl_wird_verweigert_data();
    void wert_ohne_zahl_wird_verweigert();
    void hoursValueFitsItsFieldOrIsRefused_data();
    void hoursValueFitsItsFieldOrIsRefused();
    void hoursShowWithCommaAndNoTrailingZeros_data();
    void storedHoursShowWithCommaAndComeBackByteForByte_data();
    void storedHoursShowWithCommaAndComeBackByteForByte();
    void hoursShowWithCommaAndNoTrailingZeros();
    void cellTextHasSevenDigitsAndNoExponent_data();
    void cellTextHasSevenDigitsAndNoExponent();
    void cellTextReadsOnlyItsOwnForm_data();
    void cellTextReadsOnlyItsOwnForm();
    void runden_gerade();
    void datumswerte();
    void dayAndMonthFallInsideTheSchoolYear_data();
    void dayAndMonthFallInsideTheSchoolYear();
};

void TestZahlen::initTestCase()
{
    // A German machine must not change a stored point into a comma.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    // setlocale steers the C library and QLocale::setDefault the Qt conversions, so both are set.
    // QtTest runs this slot before the others, which puts them all under these settings.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

// The text is right-aligned in four characters with one decimal. Where that does not fit, the
// decimal is dropped and the value is rounded to a whole number: -12.5 would need five characters
// and becomes " -13". Halves round away from zero, and a result of zero carries no minus.
void TestZahlen::zahlFormat_data()
{
    QTest::addColumn<float>("wert");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0f << " 0.0";
    QTest::newRow("two and a half") << 2.5f << " 2.5";
    QTest::newRow("twelve") << 12.0f << "12.0";
    QTest::newRow("minus two and a half") << -2.5f << "-2.5";
    QTest::newRow("three quarters rounds half away from zero") << 0.75f << " 0.8";
    QTest::newRow("one third") << 1.0f / 3.0f << " 0.3";
    QTest::newRow("two thirds") << 2.0f / 3.0f << " 0.7";
    QTest::newRow("12.25 rounds up") << 12.25f << "12.3";
    // The float nearest 0.35 lies slightly below it, so rounding the exact binary value would give
    // 0.3. The value has to be rounded as the decimal a user typed.
    QTest::newRow("0.35 as typed rounds up") << 0.35f << " 0.4";
    QTest::newRow("minus 0.25 away from zero") << -0.25f << "-0.3";
    QTest::newRow("minus 0.04 has no minus zero") << -0.04f << " 0.0";
    QTest::newRow("9.96 carries into the units") << 9.96f << "10.0";
    // The width is judged after rounding: 99.95 becomes 100.0, which is five characters, so the
    // whole number is shown instead.
    QTest::newRow("99.95 needs five characters") << 99.95f << " 100";
    QTest::newRow("100 keeps its leading digit") << 100.0f << " 100";
    QTest::newRow("minus 10 keeps its sign") << -10.0f << " -10";
    QTest::newRow("minus 12.5 keeps its sign") << -12.5f << " -13";
    QTest::newRow("minus 9.5 still fits") << -9.5f << "-9.5";
    QTest::newRow("1234.4") << 1234.4f << "1234";
}

void TestZahlen::zahlFormat()
{
    QFETCH(float, wert);
    QFETCH(QString, text);
    QCOMPARE(ZahlFormat(wert), text);
    // Four is the width for values in this range, not a cap: the test of large numbers gets 31
    // digits from the same function.
    QCOMPARE(ZahlFormat(wert).size(), 4);
}

// ZahlLesen skips leading blanks, reads as far as the text is a number with a decimal point, and
// ignores the rest. Text without a leading number gives 0 and no error, so blank or zeroed fields
// count as zero.
void TestZahlen::zahlLesen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("wert");
    QTest::newRow("hours text") << " 2.5" << 2.5;
    QTest::newRow("negative") << "-2.5" << -2.5;
    QTest::newRow("whole") << "12.0" << 12.0;
    QTest::newRow("count with blank") << "5 " << 5.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("blanks") << "    " << 0.0;
    QTest::newRow("zero bytes") << QString(4, QChar(0)) << 0.0;
    QTest::newRow("not a number") << "abc" << 0.0;
    QTest::newRow("number then text") << "10b" << 10.0;
    QTest::newRow("comma ends the number") << "2,5" << 2.0;
    QTest::newRow("point only") << "." << 0.0;
}

void TestZahlen::zahlLesen()
{
    QFETCH(QString, text);
    QFETCH(double, wert);
    QCOMPARE(ZahlLesen(text), wert);
}

void TestZahlen::deutsche_anzeige_und_eingabe()
{
    QCOMPARE(ZahlDeutsch(2.5, 1), QStringLiteral("2,5"));
    QCOMPARE(ZahlDeutsch(-0.125, 2), QStringLiteral("-0,13"));
    QCOMPARE(ZahlDeutsch(1.0f / 3.0f, 2), QStringLiteral("0,33"));
    QCOMPARE(ZahlFest(2.0, 0), QStringLiteral("2"));
    QCOMPARE(ZahlGruppiert(75 * 27.0, 1), QStringLiteral("2.025,0"));
    QCOMPARE(ZahlGruppiert(-1234567.25, 1), QStringLiteral("-1.234.567,3"));
    QCOMPARE(ZahlGruppiert(-123.0, 1), QStringLiteral("-123,0"));
    // Rounding comes before grouping: 999.96 first becomes 1000.0 and only then needs its
    // thousands point.
    QCOMPARE(ZahlGruppiert(999.96, 1), QStringLiteral("1.000,0"));
    bool ok = false;
    QCOMPARE(ZahlEingabe(QStringLiteral("2,5"), &ok), 2.5);
    QVERIFY(ok);
    QCOMPARE(ZahlEingabe(QStringLiteral(" -1.5 "), &ok), -1.5);
    QVERIFY(ok);
    // ok is still true on entering the loop, so ZahlEingabe must itself write false for the empty
    // text; leaving the flag alone would fail here.
    for (const char* falsch : {"", "abc", "1,2,3", "1-2", "-"}) {
        ZahlEingabe(QString::fromLatin1(falsch), &ok);
        QVERIFY2(!ok, falsch);
    }
}

void TestZahlen::grosse_zahlen_in_voller_laenge()
{
    // Written in full, all digits before the point, and read back as the same value.
    const QString gross = ZahlFest(1e200, 2);
    QCOMPARE(gross.indexOf(QLatin1Char('.')), 200); // the double nearest 1e200 lies just below it
    QVERIFY(gross.endsWith(QStringLiteral(".00")));
    QCOMPARE(ZahlLesen(gross), 1e200);
    QString deutsch = ZahlDeutsch(-1e130, 1);
    QVERIFY(deutsch.startsWith(QLatin1Char('-')) && deutsch.endsWith(QStringLiteral(",0")));
    // ZahlLesen stops at a comma, so the German text needs its point back before it can be read.
    // The replacement changes deutsch in place.
    QCOMPARE(ZahlLesen(deutsch.replace(QLatin1Char(','), QLatin1Char('.'))), -1e130);
    QCOMPARE(ZahlFest(std::numeric_limits<double>::max(), 0).size(), 309);
    // All digits of the binary value are written, with no shortening to the seven or so that a
    // float can vouch for.
    QCOMPARE(ZahlFest(std::numeric_limits<float>::max(), 0), QStringLiteral("340282346638528859811704183484516925440"));
    QCOMPARE(ZahlFormat(1e30f), QStringLiteral("1000000015047466219876688855040"));
}

void TestZahlen::wert_ohne_zahl_wird_verweigert_data()
{
    QTest::addColumn<double>("wert");
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("+infinity") << std::numeric_limits<double>::infinity();
    QTest::newRow("-infinity") << -std::numeric_limits<double>::infinity();
}

void TestZahlen::wert_ohne_zahl_wird_verweigert()
{
    QFETCH(double, wert);
    // True only if the call throws a Laufzeitfehler with number 6. A call that returns normally
    // gives false, so a text such as "nan" or "inf" coming back fails the test.
    const auto ueberlauf = [](auto aufruf) {
        try {
            aufruf();
        } catch (const Laufzeitfehler& f) {
            return f.nummer() == 6;
        }
        return false;
    };
    QVERIFY(ueberlauf([&] { ZahlFest(wert, 2); }));
    QVERIFY(ueberlauf([&] { ZahlFest(float(wert), 1); }));
    QVERIFY(ueberlauf([&] { ZahlDeutsch(wert, 1); }));
    QVERIFY(ueberlauf([&] { ZahlDeutsch(float(wert), 2); }));
    QVERIFY(ueberlauf([&] { ZahlFormat(float(wert)); }));
}

// The field has four characters, sign included, and the rounded value is what counts: 9999.4 fits
// as 9999, while 9999.5 needs five for 10000. A cut would silently store another number, so such
// values are refused.
void TestZahlen::hoursValueFitsItsFieldOrIsRefused_data()
{
    QTest::addColumn<float>("wert");
    QTest::addColumn<bool>("passt");
    QTest::newRow("9999") << 9999.0f << true;
    QTest::newRow("9999.4 rounds to 9999") << 9999.4f << true;
    QTest::newRow("9999.5 rounds to 10000") << 9999.5f << false;
    QTest::newRow("10000 would be cut to 1000") << 10000.0f << false;
    QTest::newRow("-999") << -999.0f << true;
    QTest::newRow("-99.5 fits as -100") << -99.5f << true;
    QTest::newRow("-999.5 rounds to -1000") << -999.5f << false;
    QTest::newRow("-1000 would be cut to -100") << -1000.0f << false;
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << false;
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << false;
}

void TestZahlen::hoursValueFitsItsFieldOrIsRefused()
{
    QFETCH(float, wert);
    QFETCH(bool, passt);
    QCOMPARE(PasstInStundenfeld(wert), passt);
}

void TestZahlen::runden_gerade()
{
    // Halves go to the even neighbour here, unlike in ZahlFormat: 1.25 gives 1.2, where ZahlFormat
    // turns 12.25 into 12.3.
    QCOMPARE(RundenGerade(2.5), 2.0);
    QCOMPARE(RundenGerade(3.5), 4.0);
    QCOMPARE(RundenGerade(-2.5), -2.0);
    QCOMPARE(RundenGerade(1.25, 1), 1.2);
    QCOMPARE(GanzzahlGerade(0.5), int16_t(0));
    QCOMPARE(GanzzahlGerade(1.5), int16_t(2));
    // The result is an int16_t, which ends at 32767, so 40000 must throw and not wrap around.
    QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, GanzzahlGerade(40000.0));
    // A stored number read as a whole number: the fraction cut off, nothing where a cast is undefined.
    QCOMPARE(GanzzahlGeprueft(3.9), 3);
    QCOMPARE(GanzzahlGeprueft(-2.5), -2);
    QCOMPARE(GanzzahlGeprueft(2147483647.0), 2147483647);
    // One past the largest int. Casting such a double, or NaN, to int is undefined in C++, so the
    // range is checked first and nullopt returned.
    QCOMPARE(GanzzahlGeprueft(2147483648.0), std::nullopt);
    QCOMPARE(GanzzahlGeprueft(-2147483649.0), std::nullopt);
    QCOMPARE(GanzzahlGeprueft(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
    QCOMPARE(GanzzahlGeprueft(-std::numeric_limits<double>::infinity()), std::nullopt);
}

void TestZahlen::datumswerte()
{
    // Day 0 is 30 December 1899, which makes 1 January 1900 day 2. A fraction is a part of the day
    // and is dropped on the way back, so 2.75 is still that date.
    QCOMPARE(DatumsWert(QDate(1900, 1, 1)), 2.0);
    QCOMPARE(DatumsWert(QDate(1899, 12, 30)), 0.0);
    QCOMPARE(DatumAusWert(2.75), QDate(1900, 1, 1));
    QCOMPARE(DatumAusWert(DatumsWert(QDate(2026, 12, 17))), QDate(2026, 12, 17));
    QCOMPARE(DatumAusText(QStringLiteral("01.03.2005")), QDate(2005, 3, 1));
    QCOMPARE(DatumAusText(QStringLiteral("1.3.05")), QDate(2005, 3, 1));
    QCOMPARE(DatumAusText(QStringLiteral("01.01.1000")), QDate(1000, 1, 1));
    // An impossible day gives an invalid date; it does not roll over into March.
    QVERIFY(!DatumAusText(QStringLiteral("31.02.2005")).isValid());
    QVERIFY(!DatumAusText(QStringLiteral("morgen")).isValid());
    QVERIFY(!DatumAusText(QString()).isValid());
    QCOMPARE(DatumText(QDate(2005, 3, 1)), QStringLiteral("01.03.2005"));
}

// The school year runs from 1 August of erstesJahr to 31 July of the next year. Months from August
// on take erstesJahr, earlier ones the year after: with 2026, "24.12." falls in 2026 and "6.1." in
// 2027.
void TestZahlen::dayAndMonthFallInsideTheSchoolYear_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("erstesJahr");
    QTest::addColumn<QDate>("datum"); // invalid: no date
    QTest::newRow("1 August begins it") << "1.8." << 2026 << QDate(2026, 8, 1);
    QTest::newRow("December") << "24.12." << 2026 << QDate(2026, 12, 24);
    QTest::newRow("January is the next calendar year") << "6.1." << 2026 << QDate(2027, 1, 6);
    QTest::newRow("15 March") << " 15.3. " << 2026 << QDate(2027, 3, 15);
    QTest::newRow("31 July ends it") << "31.07." << 2026 << QDate(2027, 7, 31);
    // This date lies before 1 August 2026, outside the school year, and is still kept as written.
    QTest::newRow("a full date keeps its year") << "15.3.2026" << 2026 << QDate(2026, 3, 15);
    QTest::newRow("29 February of a common year") << "29.2." << 2026 << QDate();
    // February belongs to the second calendar year, so erstesJahr 2027 leads to 2028, a leap year.
    QTest::newRow("29 February of a leap year") << "29.2." << 2027 << QDate(2028, 2, 29);
    // The year must go in as a number: DatumAusText reads a two-digit "05" as 2005, but here year
    // 5 is meant.
    QTest::newRow("a short year is not read as two digits") << "1.10." << 5 << QDate(5, 10, 1);
    QTest::newRow("no trailing point") << "15.3" << 2026 << QDate();
    QTest::newRow("month no number") << "15.x." << 2026 << QDate();
    QTest::newRow("empty") << "" << 2026 << QDate();
}

void TestZahlen::dayAndMonthFallInsideTheSchoolYear()
{
    QFETCH(QString, text);
    QFETCH(int, erstesJahr);
    QFETCH(QDate, datum);
    QCOMPARE(DatumImSchuljahr(text, erstesJahr), datum);
}

void TestZahlen::hoursShowWithCommaAndNoTrailingZeros_data()
{
    QTest::addColumn<float>("wert");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0f << "0";
    QTest::newRow("negative zero") << -0.0f << "0";
    QTest::newRow("half") << 2.5f << "2,5";
    QTest::newRow("whole") << 12.0f << "12";
    QTest::newRow("negative half") << -1.5f << "-1,5";
    // Widened to double, 0.1f is about 0.1000000015; the text must stop at the digits that matter
    // for a float.
    QTest::newRow("float of 0.1 stays short") << 0.1f << "0,1";
    // Display falls back to "0" for NaN and infinity, whereas ZahlFormat throws for them.
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << "0";
    QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << "0";
}

void TestZahlen::hoursShowWithCommaAndNoTrailingZeros()
{
    QFETCH(float, wert);
    QFETCH(QString, text);
    QCOMPARE(StundenText(wert), text);
}

void TestZahlen::cellTextHasSevenDigitsAndNoExponent_data()
{
    QTest::addColumn<float>("wert");
    QTest::addColumn<QString>("text");
    QTest::newRow("class size") << 24.6f << "24,6";
    QTest::newRow("negative zero") << -0.0f << "0";
    QTest::newRow("negative half") << -37.5f << "-37,5";
    QTest::newRow("sum of tenths") << (0.1f + 0.2f) << "0,3";
    // Seven significant digits are kept and the rest is filled with zeros: 12345678 rounds to
    // 1234568 and one zero.
    QTest::newRow("eight digits round to seven") << 12345678.0f << "12345680";
    QTest::newRow("fraction cut to seven digits") << 1234.5678f << "1234,568";
    QTest::newRow("large without exponent") << 3.0e10f << "30000000000";
    QTest::newRow("small without exponent") << 0.00012f << "0,00012";
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << "0";
    QTest::newRow("infinite") << -std::numeric_limits<float>::infinity() << "0";
}

void TestZahlen::cellTextHasSevenDigitsAndNoExponent()
{
    // initTestCase put the machine on a German locale; a C locale must give the same.
    QFETCH(float, wert);
    QFETCH(QString, text);
    QCOMPARE(ZellenText(wert), text);
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
    const QString inC = ZellenText(wert);
    // The German settings are restored before the comparison, because a failing QCOMPARE returns
    // at once and would leave the C locale to the tests that follow.
    initTestCase();
    QCOMPARE(inC, text);
}

// The accepted form is an optional minus, digits, and optionally a comma with digits after it.
// This is stricter than ZahlEingabe, which also takes a point and blanks around the number.
void TestZahlen::cellTextReadsOnlyItsOwnForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("gut");
    QTest::addColumn<double>("wert");
    QTest::newRow("whole") << "12" << true << 12.0;
    QTest::newRow("comma") << "2,5" << true << 2.5;
    QTest::newRow("negative") << "-37,5" << true << -37.5;
    QTest::newRow("leading zero") << "07" << true << 7.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("lone minus") << "-" << false << 0.0;
    QTest::newRow("point") << "2.5" << false << 0.0;
    QTest::newRow("two commas") << "1,2,3" << false << 0.0;
    QTest::newRow("minus between digits") << "1-2" << false << 0.0;
    QTest::newRow("comma without digits after") << "3," << false << 0.0;
    QTest::newRow("comma first") << ",5" << false << 0.0;
    QTest::newRow("blank around") << " 3" << false << 0.0;
    QTest::newRow("plus") << "+3" << false << 0.0;
    QTest::newRow("exponent") << "1E3" << false << 0.0;
}

void TestZahlen::cellTextReadsOnlyItsOwnForm()
{
    QFETCH(QString, text);
    QFETCH(bool, gut);
    QFETCH(double, wert);
    try {
        // The refused rows carry 0.0 as their value, so a function that returned 0 instead of
        // throwing would pass this comparison; the check of gut after it catches that.
        QCOMPARE(ZellenZahl(text), wert);
        QVERIFY(gut);
    } catch (const Laufzeitfehler& f) {
        QVERIFY2(!gut, qPrintable(f.beschreibung()));
        QCOMPARE(f.nummer(), int(Fehlernummer::Typenkonflikt));
        QCOMPARE(f.beschreibung(), QStringLiteral("Typen unverträglich"));
    }
}

// Point and comma are exchanged for each other, not merely replaced one way. If "2,5 " were shown
// unchanged, saving it would turn the stored comma into a point. Blanks stay where they are, so
// the field keeps its width.
void TestZahlen::storedHoursShowWithCommaAndComeBackByteForByte_data()
{
    QTest::addColumn<QString>("gespeichert");
    QTest::addColumn<QString>("gezeigt");
    QTest::newRow("hours") << " 2.5"
                           << " 2,5";
    QTest::newRow("negative") << "-1.0"
                              << "-1,0";
    QTest::newRow("whole number") << " -13"
                                  << " -13";
    QTest::newRow("blank") << "    "
                           << "    ";
    // A stored comma (written by hand) is kept as well.
    QTest::newRow("comma stored") << "2,5 "
                                  << "2.5 ";
}

void TestZahlen::storedHoursShowWithCommaAndComeBackByteForByte()
{
    QFETCH(QString, gespeichert);
    QFETCH(QString, gezeigt);
    QCOMPARE(StundenfeldAnzeige(gespeichert), gezeigt);
    QCOMPARE(StundenfeldGespeichert(gezeigt), gespeichert);
}

QTEST_GUILESS_MAIN(TestZahlen)
#include "tst_Zahlen.moc"
