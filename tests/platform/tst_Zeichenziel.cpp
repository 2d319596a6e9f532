// The image operation of the drawing target: where a window's picture lands on its page, and
// that every target draws it.

#include "platform/Zeichenziel.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

// Most checks draw into an Aufzeichnungsziel, which keeps every operation as a Zeichenbefehl, and
// compare the recorded coordinates and font sizes instead of pixels. Pictures go through
// BildEinpassen, texts through TextEinpassen, which returns the factor it applied to the font
// size. Only imageIsDrawnIntoItsRectangle hands a command to BefehlZeichnen and reads real pixels
// back.
class TestZeichenziel : public QObject
{
    Q_OBJECT
private slots:
    // The window is 4:3. On landscape A4, 297 x 210 mm, the full width would need a height of
    // 222.75 mm, so the height limits it and the width becomes 210 * 4 / 3 = 280. In portrait the
    // width of 210 gives 210 * 3 / 4 = 157.5.
    void imageFillsThePageWithItsProportions_data()
    {
        QTest::addColumn<bool>("quer");
        QTest::addColumn<double>("druckbarBreite"); // dots at 100 dpi; 0: the target tells no page
        QTest::addColumn<double>("druckbarHoehe");
        QTest::addColumn<QSizeF>("erwartet");
        // An 800 x 600 window.
        QTest::newRow("landscape A4, height decides") << true << 0.0 << 0.0 << QSizeF(280, 210);
        QTest::newRow("portrait A4, width decides") << false << 0.0 << 0.0 << QSizeF(210, 157.5);
        // 1000 dots at 100 dpi are 10 inches or 254 mm each way. In this square the width decides,
        // and the height is 254 * 3 / 4 = 190.5.
        QTest::newRow("printable area of the device") << true << 1000.0 << 1000.0 << QSizeF(254, 190.5);
    }
    void imageFillsThePageWithItsProportions()
    {
        QFETCH(bool, quer);
        QFETCH(double, druckbarBreite);
        QFETCH(double, druckbarHoehe);
        QFETCH(QSizeF, erwartet);
        Aufzeichnungsziel ziel(100, true);
        ziel.setQuerformat(quer);
        ziel.daten.druckbarBreite = druckbarBreite;
        ziel.daten.druckbarHoehe = druckbarHoehe;
        QImage bild(800, 600, QImage::Format_RGB32);
        bild.fill(Qt::red);
        BildEinpassen(ziel, bild);
        QCOMPARE(ziel.seiten.last().size(), 1);
        const Zeichenbefehl& b = ziel.seiten.last().first();
        QCOMPARE(b.art, Zeichenbefehl::Bild);
        // The picture starts in the top left corner of the page; the space left over stays at the
        // right or at the bottom.
        QCOMPARE(QPointF(b.x1, b.y1), QPointF(0, 0));
        QCOMPARE(QSizeF(b.x2 - b.x1, b.y2 - b.y1), erwartet);
        // The recorded image keeps its full resolution, and only the rectangle carries the
        // scaling.
        QCOMPARE(b.bild.size(), QSize(800, 600));
    }

    // The printer, the PDF and the preview draw a recorded operation through one routine.
    void imageIsDrawnIntoItsRectangle()
    {
        Zeichenbefehl b;
        b.art = Zeichenbefehl::Bild;
        // Drawn with both factors at 1, these coordinates are pixels. The 4 x 4 image has to
        // stretch over the square from 10 to 20, so the pixel at 15 is red and those at 5 and 25
        // stay white.
        b.x1 = 10, b.y1 = 10, b.x2 = 20, b.y2 = 20;
        b.bild = QImage(4, 4, QImage::Format_RGB32);
        b.bild.fill(Qt::red);
        QImage seite(30, 30, QImage::Format_RGB32);
        seite.fill(Qt::white);
        QPainter maler(&seite);
        BefehlZeichnen(maler, b, 1, 1);
        // The painter has to finish before the image's pixels are read.
        maler.end();
        QCOMPARE(seite.pixelColor(15, 15), QColor(Qt::red));
        QCOMPARE(seite.pixelColor(5, 5), QColor(Qt::white));
        QCOMPARE(seite.pixelColor(25, 25), QColor(Qt::white));
    }

    // A height of 0 sets no limit, so the first two rows are decided by the width alone. The last
    // row has ample width for two letters and is decided by its height.
    void aTextIsSetSmallerOnlyWhereItWouldLeaveItsBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("breite");
        QTest::addColumn<double>("hoehe");
        QTest::addColumn<bool>("kleiner");
        QTest::newRow("fits: size kept") << "7h" << 10.0 << 0.0 << false;
        QTest::newRow("too wide") << "5g9d10a7h8e" << 8.0 << 0.0 << true;
        QTest::newRow("too high for its line") << "Mü" << 10.0 << 2.5 << true;
    }
    void aTextIsSetSmallerOnlyWhereItWouldLeaveItsBox()
    {
        QFETCH(QString, text);
        QFETCH(double, breite);
        QFETCH(double, hoehe);
        QFETCH(bool, kleiner);
        Aufzeichnungsziel ziel(600);
        ziel.FontSize = 9;
        ziel.FontBold = true;
        const double faktor = ziel.TextEinpassen(20, 30, text, breite, hoehe);
        const Zeichenbefehl b = ziel.texte().constLast();
        QCOMPARE(faktor < 1, kleiner);
        // The returned factor must be the one really used, so that a caller can rely on it.
        QCOMPARE(b.groesse, 9 * faktor);
        QVERIFY(b.fett);
        QCOMPARE(b.x1, 20.0);
        QCOMPARE(b.y1, 30.0);
        // The box begins at x = 20 and stands on y = 30. A width of 8 therefore ends at 28, and a
        // height of 2.5 begins at 27.5.
        QVERIFY(Aufzeichnungsziel::rechtesEnde(b) <= 20 + breite);
        if (hoehe > 0)
            QVERIFY(Aufzeichnungsziel::buchstabenOben(b) >= 30 - hoehe);
        // The settings stay as they were for the next text.
        QCOMPARE(ziel.FontSize, 9.0);
    }

    void piecesAreSetSmallerTogether()
    {
        Aufzeichnungsziel ziel(600);
        // The width of 3.5 holds for both pieces together, whose sizes before fitting are 5 and
        // about 4.17.
        const double faktor = ziel.TextEinpassen(0, 10, {{"F09", 5, true}, {"(u)", 5 * 5.0 / 6, false}}, 3.5);
        const QList<Zeichenbefehl> t = ziel.texte();
        QCOMPARE(t.size(), 2);
        QVERIFY(faktor < 1);
        QCOMPARE(t[0].groesse, 5 * faktor);
        // One common factor keeps the ratio of the sizes: a factor of 0.6, for example, would give
        // 3 and 2.5, which is still 5 / 6.
        QCOMPARE(t[1].groesse / t[0].groesse, 5.0 / 6);
        // The second piece has to start where the reduced first one ends, not where it would have
        // ended at full size.
        QVERIFY(qAbs(t[1].x1 - Aufzeichnungsziel::rechtesEnde(t[0])) < 1e-9);
        QVERIFY(Aufzeichnungsziel::rechtesEnde(t[1]) <= 3.5);
    }
};

QTEST_MAIN(TestZeichenziel)
#include "tst_Zeichenziel.moc"
