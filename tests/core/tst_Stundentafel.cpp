// The meaning of the hour-table record's marks, the division letters and the hours entry of the
// subject-hours grid.

#include "core/Stundentafel.h"

#include <QtTest>

// These tests work on texts alone, without a Jahresumgebung or scripted dialogs, so they share no
// state and can run in any order.
class TestStundentafel : public QObject
{
    Q_OBJECT
private slots:
    void hoursEntry_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("gueltig");
        QTest::addColumn<QString>("danach");
        QTest::newRow("7") << "7" << true << "7";
        QTest::newRow("12") << "12" << true << "12";
        QTest::newRow("29") << "29" << true << "29";
        // The entry is rewritten as well as accepted: the comma typed by the user becomes a point.
        QTest::newRow("0,5 becomes its point form") << "0,5" << true << "0.5";
        QTest::newRow("9,5") << "9,5" << true << "9.5";
        // 29 is the highest whole number accepted, 30 the first one refused.
        QTest::newRow("30") << "30" << false << "30";
        // The point form is a result, not an entry. A text already converted, such as 0.5 from
        // 0,5, must not be passed through the check again.
        QTest::newRow("2.5 with a point") << "2.5" << false << "2.5";
        // Halves are accepted only behind a single digit: 9,5 passes, 10,5 does not.
        QTest::newRow("10,5") << "10,5" << false << "10,5";
        QTest::newRow("1,0") << "1,0" << false << "1,0";
        QTest::newRow("leading blank") << " 5" << false << " 5";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("05") << "05" << false << "05";
    }
    void hoursEntry()
    {
        QFETCH(QString, eingabe);
        QFETCH(bool, gueltig);
        QFETCH(QString, danach);
        // This has to come before the second comparison, because IstZahl changes the text it is
        // given. A refused entry stays as typed.
        QCOMPARE(IstZahl(eingabe), gueltig);
        QCOMPARE(eingabe, danach);
    }

    void divisionLetterEntry_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("gueltig");
        QTest::newRow("g") << "g" << true;
        QTest::newRow("f") << "f" << true;
        QTest::newRow("blank") << " " << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("null text") << QString() << true;
        // The whole text is looked up in a fixed row of letters. gt stands there in this order and
        // passes, fg does not, and an empty text is found in any row.
        QTest::newRow("gt: neighbours") << "gt" << true;
        QTest::newRow("G: capital") << "G" << false;
        QTest::newRow("x") << "x" << false;
        QTest::newRow("fg: not neighbours") << "fg" << false;
    }
    void divisionLetterEntry()
    {
        QFETCH(QString, eingabe);
        QFETCH(bool, gueltig);
        QCOMPARE(IstSonst(eingabe), gueltig);
    }

    // A new mark goes into its own character; the others stay, whatever they hold.
    void aMarkChangesItsOwnCharacterOnly_data()
    {
        QTest::addColumn<QString>("merkmal");
        QTest::addColumn<int>("stelle");
        QTest::addColumn<QString>("zeichen");
        QTest::addColumn<QString>("danach");
        // Positions count from 1, so position 2 is the x. The plus at position 3 stays.
        QTest::newRow("weekly mark on x") << "gx+       " << 2 << "+"
                                          << "g++       ";
        // A blank takes a mark away; the text keeps its length, so the later marks do not move up.
        QTest::newRow("weekly mark off") << "g++       " << 2 << " "
                                         << "g +       ";
        QTest::newRow("letter") << " ++       " << 1 << "t"
                                << "t++       ";
        // The result is filled up to ten characters: g, the plus and eight blanks.
        QTest::newRow("short text padded") << "g" << 2 << "+"
                                           << "g+        ";
    }
    void aMarkChangesItsOwnCharacterOnly()
    {
        QFETCH(QString, merkmal);
        QFETCH(int, stelle);
        QFETCH(QString, zeichen);
        QFETCH(QString, danach);
        // The function takes a single character, so zeichen must not be empty in a row.
        QCOMPARE(MerkmalSetzen(merkmal, stelle, zeichen.at(0)), danach);
    }

    void onlyAPlusCountsAsMark()
    {
        QVERIFY(MerkmalGesetzt(QStringLiteral("g+"), StelleWochenstunden));
        // An x in the place of a mark counts as not set, and does not hide the plus behind it.
        QVERIFY(!MerkmalGesetzt(QStringLiteral("gx+"), StelleWochenstunden));
        QVERIFY(MerkmalGesetzt(QStringLiteral("gx+"), StelleGesamt));
        // A text that ends before the position reads as blank there, so short and null texts need
        // no padding first.
        QVERIFY(!MerkmalGesetzt(QStringLiteral("g"), StelleWochenstunden));
        QCOMPARE(MerkmalZeichen(QString(), StelleTeilung), QLatin1Char(' '));
    }

    void helpMessageHasItsThirteenLines()
    {
        // Lines are separated by a carriage return alone. split keeps empty parts, so the blank
        // line at index 9 counts towards the 13.
        const QStringList zeilen = TeilungsHilfe().split(QLatin1Char('\r'));
        QCOMPARE(zeilen.size(), 13);
        QCOMPARE(zeilen[0], QStringLiteral("Mögliche Eingaben für Teilungen:"));
        QCOMPARE(zeilen[2], QStringLiteral("leer\t:ohne Teilung"));
        QCOMPARE(zeilen[5], QStringLiteral("z\t: Klasse in zwei Gruppen geteilt"));
        QCOMPARE(zeilen[9], QString());
        QCOMPARE(zeilen[10], QStringLiteral("n\t:mit 20 Schülern NWA"));
        QCOMPARE(zeilen[12], QStringLiteral("f\t:wird beim Lehrerbericht als Stütz/Förderunterricht gezählt"));
    }
};

QTEST_GUILESS_MAIN(TestStundentafel)
#include "tst_Stundentafel.moc"
