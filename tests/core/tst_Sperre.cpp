// The password of the restricted main menu: how it is derived and kept, and when switching the
// mode on or off is allowed.

#include "core/Laufzeitfehler.h"
#include "core/Sperre.h"
#include "platform/SkriptDialoge.h"
#include "tests/support/Dateistoerung.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>

// Tests that use the password file create a Jahresumgebung first, as the file lies in its program
// directory. Those that switch the mode also need a SkriptDialoge before the call: it supplies the
// typed entries and records the questions and messages.
class TestSperre : public QObject
{
    Q_OBJECT

private slots:
    void keyDerivationMatchesPublishedVectors_data()
    {
        QTest::addColumn<QByteArray>("kennwort");
        QTest::addColumn<QByteArray>("salz");
        QTest::addColumn<int>("runden");
        QTest::addColumn<QByteArray>("erwartet");
        // PBKDF2-HMAC-SHA256 vectors of RFC 7914, first 32 bytes.
        QTest::newRow("one round") << QByteArray("passwd") << QByteArray("salt") << 1
                                   << QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc");
        // The high count shows that the rounds are really carried out; one round alone would not
        // reveal a loop that ends too early.
        QTest::newRow("80000 rounds") << QByteArray("Password") << QByteArray("NaCl") << 80000
                                      << QByteArray("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56");
    }
    void keyDerivationMatchesPublishedVectors()
    {
        QFETCH(QByteArray, kennwort);
        QFETCH(QByteArray, salz);
        QFETCH(int, runden);
        QFETCH(QByteArray, erwartet);
        // toHex writes lower-case digits, so the expected text must do so too: 64 digits for 32
        // bytes.
        QCOMPARE(KennwortAbleiten(kennwort, salz, runden).toHex(), erwartet);
    }

    void passwordIsKeptSaltedAndNeverInPlainText()
    {
        Jahresumgebung umgebung;
        QVERIFY(!KennwortGesetzt());
        KennwortSetzen(QStringLiteral("Geheimnis"));
        // The raw bytes are kept for two checks: the password must not be found in them, and
        // setting it again must not reproduce them.
        const QByteArray erste = Testhilfen::dateiInhalt(umgebung.programm(SperrdateiName));
        QVERIFY(!erste.contains("Geheimnis"));
        QVERIFY(KennwortGesetzt());
        QVERIFY(KennwortPruefen(QStringLiteral("Geheimnis")));
        // Upper and lower case count, and an empty entry does not pass either.
        QVERIFY(!KennwortPruefen(QStringLiteral("geheimnis")));
        QVERIFY(!KennwortPruefen(QString()));

        KennwortSetzen(QStringLiteral("Geheimnis"));
        QVERIFY(Testhilfen::dateiInhalt(umgebung.programm(SperrdateiName)) != erste); // a new salt
        // The same password now has a different salt, so the check has to work with the one stored
        // in the file.
        QVERIFY(KennwortPruefen(QStringLiteral("Geheimnis")));
    }

    void damagedPasswordFileLiftsNothing()
    {
        Jahresumgebung umgebung;
        // The first line lacks the name of the method and the second is no number of rounds. Such
        // a file counts as no password set, and its own text does not open it either.
        Testhilfen::dateiSchreiben(umgebung.programm(SperrdateiName), "Velmora-Kennwort\nkaputt\n");
        QVERIFY(!KennwortGesetzt());
        QVERIFY(!KennwortPruefen(QStringLiteral("kaputt")));
    }

    void passwordFileOfAnotherMakeIsRefusedWithAMessage_data()
    {
        QTest::addColumn<QByteArray>("runden");
        QTest::addColumn<QByteArray>("salz");
        // Two billion is a readable number that fits an int, so it must be refused by an upper
        // limit and not as a parsing error.
        QTest::newRow("two billion rounds") << QByteArray("2000000000") << QByteArray(32, 'a');
        QTest::newRow("one round") << QByteArray("1") << QByteArray(32, 'a');
        // A minus sign also gives a readable number, so the lower limit has to cover values below
        // zero.
        QTest::newRow("negative rounds") << QByteArray("-100000") << QByteArray(32, 'a');
        // Here the round count is ordinary and only the salt is at fault: 2 << 20 makes 2097152
        // characters.
        QTest::newRow("a megabyte of salt") << QByteArray("100000") << QByteArray(2 << 20, 'a');
    }
    void passwordFileOfAnotherMakeIsRefusedWithAMessage()
    {
        QFETCH(QByteArray, runden);
        QFETCH(QByteArray, salz);
        Jahresumgebung umgebung;
        // One item to a line: name and method, rounds, salt, derived key. Only rounds and salt
        // vary between the rows; the key is 64 characters throughout.
        Testhilfen::dateiSchreiben(umgebung.programm(SperrdateiName), "Velmora-Kennwort PBKDF2-HMAC-SHA256\n" + runden +
                                                                          "\n" + salz + "\n" + QByteArray(64, 'b') +
                                                                          "\n");
        // The time covers all the calls below. Two billion rounds would take far longer than the
        // two seconds allowed, so the count must be refused before a key is derived with it.
        QElapsedTimer uhr;
        uhr.start();
        QVERIFY(!KennwortGesetzt());
        // KennwortGesetzt is false for a missing file as well; this call tells a damaged file from
        // a missing one.
        QVERIFY(KennwortdateiBeschaedigt());
        QVERIFY(!KennwortPruefen(QStringLiteral("Rosen")));
        SkriptDialoge dialoge;
        // An empty result means that the mode stays as it is. No password is asked for, as no
        // entry could be checked against this file.
        QCOMPARE(EinschraenkungWechseln(QStringLiteral("j")), QString());
        QCOMPARE(dialoge.eingabeFragen.size(), 0);
        QVERIFY2(dialoge.letzterText().contains("beschädigt"), qPrintable(dialoge.letzterText()));
        QVERIFY(uhr.elapsed() < 2000);
    }

    void passwordOnAFullDiskKeepsTheOldOne()
    {
        Jahresumgebung umgebung;
        KennwortSetzen(QStringLiteral("Rosen"));
        const QByteArray alt = Testhilfen::dateiInhalt(umgebung.programm(SperrdateiName));
        {
            // The failure is limited to this block, so that the comparison and the password check
            // below run with a normal disk.
            VolleFestplatte voll(50);
            QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, KennwortSetzen(QStringLiteral("Tulpen")));
        }
        // The whole file is compared: a new salt beside the old key would lock out both passwords.
        QCOMPARE(Testhilfen::dateiInhalt(umgebung.programm(SperrdateiName)), alt);
        QVERIFY(KennwortPruefen(QStringLiteral("Rosen")));
    }

    void switchingTheRestrictedMode_data()
    {
        // bisher is the mark of the mode before the call and ergebnis the mark to store
        // afterwards, where an empty text means no change. fragen counts the password questions
        // asked.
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
        // A blank mark counts as unrestricted, like n. Both questions are asked before the entries
        // are compared, and neither password is kept.
        QTest::newRow("two different entries restrict nothing")
            << " "
            << "" << QStringList{"Rosen", "Tulpen"} << "" << 2 << "stimmen nicht überein"
            << "";
        // An empty first entry ends the dialogue, so the repetition is not asked for and the count
        // is 1.
        QTest::newRow("no password given restricts nothing") << "n"
                                                             << "" << QStringList{""} << "" << 1 << "Ohne Kennwort"
                                                             << "";
        // The existing password stays valid; switching on again neither asks for it nor replaces
        // it.
        QTest::newRow("switching on with a password set asks nothing") << "N"
                                                                       << "Rosen" << keine << "j" << 0 << ""
                                                                       << "Rosen";
        // Lifting the mode keeps the password, so the next switching on needs no entry.
        QTest::newRow("lifting with the right password") << "j"
                                                         << "Rosen" << QStringList{"Rosen"} << "n" << 1 << ""
                                                         << "Rosen";
        QTest::newRow("capital J is lifted the same way") << "J"
                                                          << "Rosen" << QStringList{"Rosen"} << "n" << 1 << ""
                                                          << "Rosen";
        QTest::newRow("a wrong password is refused")
            << "j"
            << "Rosen" << QStringList{"rosen"} << "" << 1 << "Das Kennwort ist falsch!"
            << "Rosen";
        // An empty entry counts as cancelling. The mode stays on as after a wrong password, but
        // without a message.
        QTest::newRow("cancelling the password leaves the mode quietly") << "j"
                                                                         << "Rosen" << QStringList{""} << "" << 1 << ""
                                                                         << "Rosen";
        // With no file there is nothing to check an entry against. The mode stays on, no question
        // is asked and the message names the profile file.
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
        // With an empty text no password file is written at all, which differs from a file with an
        // empty password.
        if (!gesetzt.isEmpty())
            KennwortSetzen(gesetzt);
        SkriptDialoge dialoge;
        // The entries must be queued before the call, which takes them in this order: first the
        // password, then its repetition.
        for (const QString& e : eingaben)
            dialoge.eingaben.enqueue(e);

        QCOMPARE(EinschraenkungWechseln(bisher), ergebnis);
        QCOMPARE(dialoge.eingabeFragen.size(), fragen);
        QCOMPARE(dialoge.unbeantwortet, 0);
        if (meldung.isEmpty())
            QVERIFY(dialoge.gezeigt.isEmpty());
        else
            QVERIFY2(dialoge.letzterText().contains(meldung), qPrintable(dialoge.letzterText()));
        // The state afterwards is checked by using the password, so a refused or cancelled switch
        // that changed the file would show here.
        if (danachGesetzt.isEmpty())
            QVERIFY(!KennwortGesetzt());
        else
            QVERIFY(KennwortPruefen(danachGesetzt));
    }
};

QTEST_APPLESS_MAIN(TestSperre)
#include "tst_Sperre.moc"
