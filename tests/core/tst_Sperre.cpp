// The password of the restricted main menu: how it is derived and kept.

#include "core/Laufzeitfehler.h"
#include "core/Sperre.h"
#include "tests/support/Dateistoerung.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>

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
        QTest::newRow("80000 rounds") << QByteArray("Password") << QByteArray("NaCl") << 80000
                                      << QByteArray("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56");
    }
    void keyDerivationMatchesPublishedVectors()
    {
        QFETCH(QByteArray, kennwort);
        QFETCH(QByteArray, salz);
        QFETCH(int, runden);
        QFETCH(QByteArray, erwartet);
        QCOMPARE(KennwortAbleiten(kennwort, salz, runden).toHex(), erwartet);
    }

    void passwordIsKeptSaltedAndNeverInPlainText()
    {
        Jahresumgebung umgebung;
        QVERIFY(!KennwortGesetzt());
        KennwortSetzen(QStringLiteral("Geheimnis"));
        const QByteArray erste = Testhilfen::dateiInhalt(umgebung.programm(SperrdateiName));
        QVERIFY(!erste.contains("Geheimnis"));
        QVERIFY(KennwortGesetzt());
        QCOMPARE(KennwortdateiRunden(), 100000);
        QVERIFY(KennwortPruefen(QStringLiteral("Geheimnis")));
        QVERIFY(!KennwortPruefen(QStringLiteral("geheimnis")));
        QVERIFY(!KennwortPruefen(QString()));

        KennwortSetzen(QStringLiteral("Geheimnis"));
        QVERIFY(Testhilfen::dateiInhalt(umgebung.programm(SperrdateiName)) != erste); // a new salt
        QVERIFY(KennwortPruefen(QStringLiteral("Geheimnis")));
    }

    void damagedPasswordFileLiftsNothing()
    {
        Jahresumgebung umgebung;
        Testhilfen::dateiSchreiben(umgebung.programm(SperrdateiName), "Velmora-Kennwort\nkaputt\n");
        QVERIFY(!KennwortGesetzt());
        QVERIFY(!KennwortPruefen(QStringLiteral("kaputt")));
    }

    void passwordOnAFullDiskKeepsTheOldOne()
    {
        Jahresumgebung umgebung;
        KennwortSetzen(QStringLiteral("Rosen"));
        const QByteArray alt = Testhilfen::dateiInhalt(umgebung.programm(SperrdateiName));
        {
            VolleFestplatte voll(50);
            QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, KennwortSetzen(QStringLiteral("Tulpen")));
        }
        QCOMPARE(Testhilfen::dateiInhalt(umgebung.programm(SperrdateiName)), alt);
        QVERIFY(KennwortPruefen(QStringLiteral("Rosen")));
    }
};

QTEST_APPLESS_MAIN(TestSperre)
#include "tst_Sperre.moc"
