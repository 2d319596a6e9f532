// A window's copy against the file another window stored into meanwhile: where its record stands
// now, and which cells of it the window's own changes take.

#include "core/Abgleich.h"

#include "core/Satzdatei.h"

#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestAbgleich : public QObject
{
    Q_OBJECT

private slots:
    void recordIsFollowedToWhereTheFileHoldsItNow_data()
    {
        QTest::addColumn<QStringList>("vorher");
        QTest::addColumn<QStringList>("jetzt");
        QTest::addColumn<int>("nr");
        QTest::addColumn<int>("erwartet");
        const QStringList klassen{u"5a"_s, u"5b"_s, u"6a"_s, {}};
        QTest::newRow("unchanged") << klassen << klassen << 2 << 2;
        QTest::newRow("renamed in its place") << klassen << QStringList{u"5a"_s, u"5B"_s, u"6a"_s, {}} << 2 << 2;
        QTest::newRow("only the case changed") << klassen << QStringList{u"5A"_s, u"5b"_s, u"6a"_s, {}} << 1 << 1;
        QTest::newRow("moved by an insertion") << klassen << QStringList{u"5a"_s, u"5c"_s, u"5b"_s, u"6a"_s} << 2 << 3;
        QTest::newRow("moved by a sort") << klassen << QStringList{u"6a"_s, u"5b"_s, u"5a"_s, {}} << 1 << 3;
        // The next class moved up into its place: that is not this class renamed.
        QTest::newRow("removed, next moved up") << klassen << QStringList{u"5a"_s, u"6a"_s, {}, {}} << 2 << 0;
        QTest::newRow("removed, the last one") << klassen << QStringList{u"5a"_s, u"5b"_s, {}, {}} << 3 << 0;
        QTest::newRow("a record without a name") << klassen << klassen << 4 << 0;
        QTest::newRow("file shorter now") << klassen << QStringList{u"5a"_s} << 3 << 0;
        QTest::newRow("beyond the records") << klassen << klassen << 9 << 0;
    }
    void recordIsFollowedToWhereTheFileHoldsItNow()
    {
        QFETCH(QStringList, vorher);
        QFETCH(QStringList, jetzt);
        QFETCH(int, nr);
        QTEST(Abgleich::SatzFolgen(vorher, jetzt, nr), "erwartet");
    }

    void namesAreTheTrimmedAbbreviationsOfTheRecords()
    {
        // Records of 6 bytes; the last one cut off after two.
        const QByteArray datei = QByteArray("5a  xx") +
                                 QByteArray("\xdc"
                                            "B  yy",
                                            6) +
                                 "    zz" + "6c";
        QCOMPARE(Abgleich::Namen(datei, 6), (QStringList{u"5a"_s, u"ÜB"_s, {}, u"6c"_s}));
        QCOMPARE(Abgleich::Namen(QByteArray(), 6), QStringList());
    }

    void mergeTakesTheWindowsCellsAndTheFilesOthers()
    {
        KlasseSatz basis = Satzcodec::leer<KlasseSatz>();
        basis.Kurz = u"5a  "_s;
        basis.Stunde[14].Fach[1] = u"M   "_s;
        basis.Stunde[14].Lehrer[1] = u"RI  "_s;
        basis.Stunde[14].Lehrer[2] = u"RI  "_s;
        basis.Stunde[14].Raum[2] = u"R1  "_s;
        // The window typed a subject into group 3 and changed group 1's room.
        KlasseSatz gezeigt = basis;
        gezeigt.Stunde[14].Fach[3] = u"E   "_s;
        gezeigt.Stunde[14].Raum[1] = u"R2  "_s;
        // Another window renamed RI to RIC and the class to 5A.
        KlasseSatz datei = basis;
        datei.Kurz = u"5A  "_s;
        datei.KlLehrer = u"RIC "_s;
        datei.Stunde[14].Lehrer[1] = u"RIC "_s;
        datei.Stunde[14].Lehrer[2] = u"RIC "_s;
        Abgleich::Zusammenfuehren(basis, gezeigt, datei);
        QCOMPARE(datei.Kurz, u"5A  "_s);
        QCOMPARE(datei.KlLehrer, u"RIC "_s);
        QCOMPARE(datei.Stunde[14].Lehrer[1], u"RIC "_s);
        QCOMPARE(datei.Stunde[14].Lehrer[2], u"RIC "_s);
        QCOMPARE(datei.Stunde[14].Raum[1], u"R2  "_s);
        QCOMPARE(datei.Stunde[14].Fach[3], u"E   "_s);
        QCOMPARE(datei.Stunde[14].Raum[2], u"R1  "_s);
    }

    // A snapshot is trusted without reading the file only while nothing can have changed it:
    // not this program (a record file written), not another one (the file's size or times).
    void snapshotIsTrustedOnlyWhileTheFileStandsAsItWas()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(u"DAT.PVQ"_s);
        const auto schreiben = [&](const QByteArray& inhalt) {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(inhalt);
        };
        schreiben("5a  xx5b  yy");
        // Written just now: within the file system's clock step it is not trusted.
        Abgleich::Schnappschuss s;
        s.merken("5a  xx5b  yy", pfad);
        QVERIFY(!s.sicherAktuell());
        QThread::msleep(2100);
        s.merken("5a  xx5b  yy", pfad);
        QVERIFY(s.sicherAktuell());
        // Another program writes it.
        schreiben("5a  xx5B  yy");
        QVERIFY(!s.sicherAktuell());
        QVERIFY(s.veraltet("5a  xx5B  yy"));
        // This program writes any record file.
        Abgleich::Schnappschuss ohnePfad;
        ohnePfad.merken("5a  xx");
        QVERIFY(ohnePfad.sicherAktuell());
        Satzdatei(ordner.filePath(u"RAU.PVQ"_s), 6).schreiben(1, QByteArray("R1  xx"));
        QVERIFY(!ohnePfad.sicherAktuell());
    }
};

QTEST_APPLESS_MAIN(TestAbgleich)
#include "tst_Abgleich.moc"
