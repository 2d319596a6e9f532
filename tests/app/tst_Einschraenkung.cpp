// The main menu's switch of the restricted mode: when switching it on or off is allowed, what it
// asks and the notices it shows, with the password kept in the program directory.

#include "app/Einschraenkung.h"
#include "core/Sperre.h"
#include "platform/SkriptDialoge.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>

// Calls EinschraenkungWechseln() with the present state of the mode and compares the state it
// returns, the questions asked and the message shown. An empty return means that the mode stays as
// it is. Each row gets its own Jahresumgebung, whose program directory holds the password file,
// and a SkriptDialoge that supplies the entries, so both must exist before the call. One test
// covers password files with unusable values, the other the regular ways in and out of the mode.
class TestEinschraenkung : public QObject
{
    Q_OBJECT

private slots:
    void passwordFileOfAnotherMakeIsRefusedWithAMessage_data()
    {
        QTest::addColumn<QByteArray>("runden");
        QTest::addColumn<QByteArray>("salz");
        // The first three rows keep the salt at 32 bytes and vary only the round count; the last
        // keeps an ordinary count and varies only the salt, which at 2 << 20 is 2097152 bytes
        // long.
        QTest::newRow("two billion rounds") << QByteArray("2000000000") << QByteArray(32, 'a');
        QTest::newRow("one round") << QByteArray("1") << QByteArray(32, 'a');
        QTest::newRow("negative rounds") << QByteArray("-100000") << QByteArray(32, 'a');
        QTest::newRow("a megabyte of salt") << QByteArray("100000") << QByteArray(2 << 20, 'a');
    }
    void passwordFileOfAnotherMakeIsRefusedWithAMessage()
    {
        QFETCH(QByteArray, runden);
        QFETCH(QByteArray, salz);
        Jahresumgebung umgebung;
        // Four lines make up the file: the heading, the round count, the salt and 64 further
        // characters. Only the second and third come from the row.
        Testhilfen::dateiSchreiben(umgebung.programm(SperrdateiName), "Velmora-Kennwort PBKDF2-HMAC-SHA256\n" + runden +
                                                                          "\n" + salz + "\n" + QByteArray(64, 'b') +
                                                                          "\n");
        // Such a file counts as damaged, not as a password that is set, and no entry can match it.
        QVERIFY(!KennwortGesetzt());
        QVERIFY(KennwortdateiBeschaedigt());
        QVERIFY(!KennwortPruefen(QStringLiteral("Rosen")));
        SkriptDialoge dialoge;
        // No entry is scripted, because the damage has to be reported before a password is asked
        // for; the question count of 0 below confirms it.
        QCOMPARE(EinschraenkungWechseln(QStringLiteral("j")), QString());
        QCOMPARE(dialoge.eingabeFragen.size(), 0);
        QVERIFY2(dialoge.letzterText().contains("beschädigt"), qPrintable(dialoge.letzterText()));
        QCOMPARE(KennwortdateiRunden(), 0); // the check derives nothing, however long the count
    }

    void switchingTheRestrictedMode_data()
    {
        // "n", "N" and a blank lead to switching on, "j" and "J" to lifting.
        QTest::addColumn<QString>("bisher");
        QTest::addColumn<QString>("gesetzt"); // the password already set; empty: no password file
        QTest::addColumn<QStringList>("eingaben");
        QTest::addColumn<QString>("ergebnis");
        QTest::addColumn<int>("fragen");
        QTest::addColumn<QString>("meldung"); // part of the message shown; empty: none
        QTest::addColumn<QString>("danachGesetzt");

        const QStringList keine;
        QTest::newRow("first switch on sets the password given twice")
            << "n"
            << "" << QStringList{"Rosen", "Rosen"} << "j" << 2 << ""
            << "Rosen";
        // Both entries are asked for before they are compared, hence two questions; afterwards no
        // password may be set, neither "Rosen" nor "Tulpen".
        QTest::newRow("two different entries restrict nothing")
            << " "
            << "" << QStringList{"Rosen", "Tulpen"} << "" << 2 << "stimmen nicht überein"
            << "";
        // An empty first entry ends the matter after one question, so the repetition is not asked
        // for.
        QTest::newRow("no password given restricts nothing") << "n"
                                                             << "" << QStringList{""} << "" << 1 << "Ohne Kennwort"
                                                             << "";
        QTest::newRow("switching on with a password set asks nothing") << "N"
                                                                       << "Rosen" << keine << "j" << 0 << ""
                                                                       << "Rosen";
        QTest::newRow("lifting with the right password") << "j"
                                                         << "Rosen" << QStringList{"Rosen"} << "n" << 1 << ""
                                                         << "Rosen";
        QTest::newRow("capital J is lifted the same way") << "J"
                                                          << "Rosen" << QStringList{"Rosen"} << "n" << 1 << ""
                                                          << "Rosen";
        // Only the first letter differs in case, so this row also pins that capitals matter. The
        // password set before stays valid.
        QTest::newRow("a wrong password is refused")
            << "j"
            << "Rosen" << QStringList{"rosen"} << "" << 1 << "Das Kennwort ist falsch!"
            << "Rosen";
        // An empty entry shows no message here, unlike the empty entry when switching on.
        QTest::newRow("cancelling the password leaves the mode quietly") << "j"
                                                                         << "Rosen" << QStringList{""} << "" << 1 << ""
                                                                         << "Rosen";
        // With nothing to check an entry against, no question comes at all; the message names the
        // profile file instead.
        QTest::newRow("without a password file the mode is not lifted") << "j"
                                                                        << "" << keine << "" << 0 << "Schulprofil.PVQ"
                                                                        << "";
    }
    void switchingTheRestrictedMode()
    {
        QFETCH(QString, bisher);
        QFETCH(QString, gesetzt);
        QFETCH(QStringList, eingaben);
        QFETCH(QString, ergebnis);
        QFETCH(int, fragen);
        QFETCH(QString, meldung);
        QFETCH(QString, danachGesetzt);

        Jahresumgebung umgebung;
        // The password lands in the program directory of umgebung, so this may only run after
        // umgebung has been made.
        if (!gesetzt.isEmpty())
            KennwortSetzen(gesetzt);
        SkriptDialoge dialoge;
        for (const QString& e : eingaben)
            dialoge.eingaben.enqueue(e);

        QCOMPARE(EinschraenkungWechseln(bisher), ergebnis);
        QCOMPARE(dialoge.eingabeFragen.size(), fragen);
        // Each row scripts as many entries as it expects questions; with nothing left unanswered,
        // no dialog went beyond the script.
        QCOMPARE(dialoge.unbeantwortet, 0);
        if (meldung.isEmpty())
            QVERIFY(dialoge.gezeigt.isEmpty());
        else
            QVERIFY2(dialoge.letzterText().contains(meldung), qPrintable(dialoge.letzterText()));
        // The password is tried out, not read from the file, so the check does not depend on how
        // it is stored.
        if (danachGesetzt.isEmpty())
            QVERIFY(!KennwortGesetzt());
        else
            QVERIFY(KennwortPruefen(danachGesetzt));
    }
};

// No application object is created, so the code under test has to manage without real windows;
// SkriptDialoge takes the place of the dialogs.
QTEST_APPLESS_MAIN(TestEinschraenkung)
#include "tst_Einschraenkung.moc"
