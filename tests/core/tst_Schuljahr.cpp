/*
 * Checks how a date and a year offset become the school-year text, and how that text enters the
 * names of the data files. A test fixes the date, through UhrSetzen or a Jahresumgebung, then sets
 * SchuljahrVersatz where it needs an offset, then asks for texts or paths. Clock, offset and path
 * variables are globals shared between the tests, and cleanup resets the first two. The school
 * year is settled when the clock is set, not when Schuljahr is asked, so the clock has to come
 * first.
 */
#include "core/Programm.h"
#include "core/Schuljahr.h"
#include "tests/support/Jahresumgebung.h"

#include <QtTest>

class TestSchuljahr : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test and after each data row, also when one fails, so an offset
    // such as 32767 cannot reach the next one. The empty function replaces a clock lambda that may
    // refer to a local variable of the finished test.
    void cleanup()
    {
        UhrSetzen({});
        SchuljahrVersatz = 0;
    }

    void schoolYearBeginsInAugust_data()
    {
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<int>("versatz");
        QTest::addColumn<QString>("trenner");
        QTest::addColumn<QString>("erwartet");
        // July comes before August, so the start year is 2026 - 1 = 2025 and the text is 2025, the
        // separator and 26.
        QTest::newRow("31 July still belongs to the year begun last August") << QDate(2026, 7, 31) << 0 << "_"
                                                                             << "2025_26";
        QTest::newRow("1 August begins the new year") << QDate(2026, 8, 1) << 0 << "_"
                                                      << "2026_27";
        QTest::newRow("1 January") << QDate(2027, 1, 1) << 0 << "_"
                                   << "2026_27";
        QTest::newRow("31 December") << QDate(2026, 12, 31) << 0 << "_"
                                     << "2026_27";
        QTest::newRow("offset -1 on 1 August") << QDate(2026, 8, 1) << -1 << "_"
                                               << "2025_26";
        QTest::newRow("offset +1 on 31 July") << QDate(2026, 7, 31) << 1 << "_"
                                              << "2026_27";
        QTest::newRow("captions use a slash") << QDate(2026, 10, 1) << 0 << "/"
                                              << "2026/27";
        // The end year is 2000, of which the last two digits are kept with their zeros: 00, not 0.
        QTest::newRow("century turn") << QDate(1999, 9, 1) << 0 << "_"
                                      << "1999_00";
        QTest::newRow("decade turn") << QDate(2009, 9, 1) << 0 << "_"
                                     << "2009_10";
        QTest::newRow("far back: fewer than four digits") << QDate(2026, 10, 1) << -2000 << "_"
                                                          << "26_27";
        // 2026 - 2022 = 4, and the end year 5 stays a single digit: short years are not padded.
        QTest::newRow("far back: single-digit year") << QDate(2026, 10, 1) << -2022 << "_"
                                                     << "4_5";
        // 2026 + 32767 = 34793 no longer fits the 16 bits of the offset, so the sum needs a wider
        // type.
        QTest::newRow("far ahead") << QDate(2026, 10, 1) << 32767 << "_"
                                   << "34793_94";
        // March 2026 belongs to 2025, and 2025 - 32768 = -30743. The end year is -30742, of which
        // 42 is shown.
        QTest::newRow("farthest back") << QDate(2026, 3, 1) << -32768 << "_"
                                       << "-30743_42";
    }
    void schoolYearBeginsInAugust()
    {
        QFETCH(QDate, heute);
        QFETCH(int, versatz);
        QFETCH(QString, trenner);
        QFETCH(QString, erwartet);
        UhrSetzen([heute] { return heute; });
        // The column is an int, the offset has 16 bits; the rows reach both of its limits.
        SchuljahrVersatz = int16_t(versatz);
        QCOMPARE(Schuljahr(trenner), erwartet);
    }

    void vorjahrIsTheYearBeforeAndLeavesTheOffset()
    {
        UhrSetzen([] { return QDate(2026, 8, 1); });
        SchuljahrVersatz = -1;
        // 1 August 2026 with offset -1 selects 2025_26, and Vorjahr goes one year further back.
        // The two checks after it would show an offset that Vorjahr had changed and not restored.
        QCOMPARE(Vorjahr("_"), QString("2024_25"));
        QCOMPARE(SchuljahrVersatz, int16_t(-1));
        QCOMPARE(Schuljahr("_"), QString("2025_26"));
    }

    void selectedYearStaysWhenTheClockPassesTheEndOfJuly()
    {
        QDate heute(2026, 7, 31);
        // Captured by reference, so that the assignment to heute below changes what the clock
        // answers.
        UhrSetzen([&heute] { return heute; });
        SchuljahrVersatz = 0;
        heute = QDate(2026, 8, 1); // midnight passes while the program runs
        QCOMPARE(Schuljahr("/"), QString("2025/26"));
        QCOMPARE(Vorjahr("/"), QString("2024/25"));
        QCOMPARE(Kalenderjahr(), QString("2026"));
        QVERIFY(JahresdateiPfad(QStringLiteral("DAT"), 0).endsWith(QLatin1String("DAT2025_26.PVQ")));
        // The next start takes the new date.
        SchuljahrFestlegen();
        QCOMPARE(Schuljahr("/"), QString("2026/27"));
    }

    void kalenderjahrIgnoresTheMonth()
    {
        UhrSetzen([] { return QDate(2027, 3, 15); });
        SchuljahrVersatz = 1;
        // The offset is added to the calendar year, 2027 + 1 = 2028, while the school year of
        // March 2027 starts in 2026 and moves to 2027.
        QCOMPARE(Kalenderjahr(), QString("2028"));
        QCOMPARE(Schuljahr("_"), QString("2027_28"));
    }

    void fileNamesOfTheSelectedYear()
    {
        Jahresumgebung umgebung(QDate(2026, 10, 1));
        // Both directories have to be set before DateinamenSetzen, which builds the path variables
        // from them.
        DatenPfad = "/Schule/Daten/";
        ProgrammPfad = "/opt/Velmora/";
        DateinamenSetzen();
        const QList<std::pair<const QString*, QString>> namen = {
            {&PfadDAT, "DAT"},         {&PfadLEH, "LEH"},         {&PfadLAW, "LAW"},         {&PfadLAB, "LAB"},
            {&PfadRAU, "RAU"},         {&PfadFRS, "FRS"},         {&PfadFHS, "FHS"},         {&PfadFFS, "FFS"},
            {&PfadFGS, "FGS"},         {&PfadSTRS, "STRS"},       {&PfadSTHS, "STHS"},       {&PfadSTFS, "STFS"},
            {&PfadSTGS, "STGS"},       {&PfadSTKonRS, "STKonRS"}, {&PfadSTKonHS, "STKonHS"}, {&PfadSTKonFS, "STKonFS"},
            {&PfadSTKonGS, "STKonGS"}, {&PfadPLRS, "PLRS"},       {&PfadPLHS, "PLHS"},       {&PfadPLFS, "PLFS"},
            {&PfadPLGS, "PLGS"},       {&PfadPLGH, "PLGH"},       {&PfadLAP, "LAP"},         {&PfadZEIT, "ZEIT"}};
        for (const auto& [variable, art] : namen)
            QCOMPARE(*variable, "/Schule/Daten/" + art + "2026_27.PVQ");
        // These two names carry no year, and the second lies in the program directory instead of
        // the data directory.
        QCOMPARE(PfadZEITAlt, QString("/Schule/Daten/ZEIT.PVQ"));
        QCOMPARE(PfadAbkuerz, QString("/opt/Velmora/Abkuerz.PVQ"));

        SchuljahrVersatz = -1;
        DateinamenSetzen();
        QCOMPARE(PfadSTKonGS, QString("/Schule/Daten/STKonGS2025_26.PVQ"));
        // The argument counts from the selected year, not from today: -1 on top of the offset -1
        // leads from 2026_27 to 2024_25.
        QCOMPARE(JahresdateiPfad("LEH", -1), QString("/Schule/Daten/LEH2024_25.PVQ"));
    }
};

QTEST_APPLESS_MAIN(TestSchuljahr)
#include "tst_Schuljahr.moc"
