/*
 * Checks the byte-to-character mapping of Text1252 in both directions. A round trip over every
 * byte value shows that nothing is lost, a table of single characters pins chosen code points, and
 * a character without a byte of its own shows what encoding falls back to.
 */
#include "core/Text1252.h"

#include <QtTest>

class TestText1252 : public QObject
{
    Q_OBJECT
private slots:
    void alle_256_bytes_kommen_unveraendert_zurueck();
    void zeichen_data();
    void zeichen();
    void fremdes_zeichen_wird_fragezeichen();
};

void TestText1252::alle_256_bytes_kommen_unveraendert_zurueck()
{
    QByteArray alle(256, '\0');
    for (int i = 0; i < 256; ++i)
        alle[i] = char(i);
    const QString text = Text1252::dekodieren(alle);
    QCOMPARE(text.size(), 256);
    QCOMPARE(Text1252::kodieren(text), alle);
    // 256 distinct characters: no two bytes collapse onto one.
    QSet<QChar> verschieden(text.begin(), text.end());
    QCOMPARE(verschieden.size(), 256);
}

void TestText1252::zeichen_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("unicode");
    QTest::newRow("Euro") << 0x80 << 0x20AC;
    QTest::newRow("undefined 0x81 stays a control character") << 0x81 << 0x81;
    QTest::newRow("low quote") << 0x84 << 0x201E;
    QTest::newRow("ue") << 0xFC << 0xFC;
    QTest::newRow("Ae") << 0xC4 << 0xC4;
    QTest::newRow("sz") << 0xDF << 0xDF;
    QTest::newRow("Y diaeresis") << 0x9F << 0x178;
    QTest::newRow("zero byte") << 0x00 << 0x00;
}

void TestText1252::zeichen()
{
    QFETCH(int, byte);
    QFETCH(int, unicode);
    const char b = char(byte);
    QCOMPARE(int(Text1252::dekodieren(&b, 1).at(0).unicode()), unicode);
    // char may be signed, so the result goes through unsigned char; otherwise 0x80 could compare
    // as -128 instead of 128.
    QCOMPARE(int(static_cast<unsigned char>(Text1252::zeichenKodieren(QChar(unicode)))), byte);
}

void TestText1252::fremdes_zeichen_wird_fragezeichen()
{
    // U+4E2D becomes exactly one '?', so the text keeps its length of three.
    QCOMPARE(Text1252::kodieren(QStringLiteral("a\u4E2Db")), QByteArray("a?b"));
}

QTEST_GUILESS_MAIN(TestText1252)
#include "tst_Text1252.moc"
