// Scaling a window to the screen, centring, text selection, highlighting and list tab stops.

#include "core/Fensterzustand.h"
#include "platform/Fenster.h"
#include "platform/Fensterhilfen.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <memory>

namespace {

// Gives a control its place and a font size of its own, so that it does not follow the font of the
// window. Returns the widget, which allows further calls in the same expression.
QWidget* mitSchrift(QWidget* w, const QRect& g, qreal punkte = 8)
{
    w->setGeometry(g);
    QFont f = w->font();
    f.setPointSizeF(punkte);
    w->setFont(f);
    return w;
}

// A window as designed for 800 x 600, with one control of each kind.
Fenster* entwurf()
{
    // The caller owns the window, and the window owns the controls. Its font has 9 points and that
    // of most controls 8, so a test can tell which of the two was scaled or passed on.
    auto* f = new Fenster(QStringLiteral("FrmEntwurf"));
    f->setGeometry(10, 20, 400, 300);
    QFont fensterSchrift = f->font();
    fensterSchrift.setPointSizeF(9);
    f->setFont(fensterSchrift);
    mitSchrift(new QLabel(QStringLiteral("Nr"), f), {10, 10, 100, 20})->setObjectName(QStringLiteral("lbNr"));
    mitSchrift(new QLineEdit(f), {10, 40, 100, 20})->setObjectName(QStringLiteral("tbKurz"));
    mitSchrift(new QPushButton(QStringLiteral("OK"), f), {10, 70, 100, 24})->setObjectName(QStringLiteral("cmdOk"));
    // The scroll bars and the line below get their geometry directly and no font, so they inherit
    // that of the window.
    auto* senkrecht = new QScrollBar(Qt::Vertical, f);
    senkrecht->setObjectName(QStringLiteral("scrSenkrecht"));
    senkrecht->setGeometry(200, 10, 17, 100);
    auto* waagrecht = new QScrollBar(Qt::Horizontal, f);
    waagrecht->setObjectName(QStringLiteral("scrWaagrecht"));
    waagrecht->setGeometry(10, 200, 150, 17);
    auto* linie = new QFrame(f);
    linie->setObjectName(QStringLiteral("linTrenner"));
    linie->setFrameShape(QFrame::HLine);
    linie->setGeometry(10, 250, 200, 2);
    auto* rahmen = mitSchrift(new QGroupBox(QStringLiteral("Rahmen"), f), {220, 100, 150, 150});
    rahmen->setObjectName(QStringLiteral("fraRahmen"));
    // Placed relative to the frame. A control in a frame could be met twice when scaling, once
    // through the window and once through the frame; this one would show it.
    mitSchrift(new QLabel(QStringLiteral("innen"), rahmen), {10, 20, 100, 20})
        ->setObjectName(QStringLiteral("lbInnen"));
    mitSchrift(new QLineEdit(rahmen), {10, 50, 100, 20})->setObjectName(QStringLiteral("tbInnen"));
    return f;
}

// The ink of a line: its dark pixels, whatever its background.
QImage zeilenBild(QListWidget* liste, int zeile)
{
    // visualItemRect() and the grabbed picture both use coordinates of the viewport, so the
    // rectangle cuts out exactly the line.
    const QImage bild = liste->viewport()->grab().toImage().copy(liste->visualItemRect(liste->item(zeile)));
    // One bit per pixel: 1 for a grey value below 128, else 0. This leaves out light backgrounds
    // and the faint edges of smoothed letters, so two lines can be compared by their shapes.
    QImage tinte(bild.size(), QImage::Format_Mono);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            tinte.setPixel(x, y, qGray(bild.pixel(x, y)) < 128 ? 1 : 0);
    return tinte;
}

} // namespace

// The tests fall into groups: scaling a whole design window, fitting a font to a given space, and
// small helpers for single controls. The scaling factors and the saved colour are global, so a
// test that depends on them sets them itself before the call.
class TestFensterhilfen : public QObject
{
    Q_OBJECT

private slots:
    // Expected values are the design values times 1.28, rounded: 10 gives 12.8 and so 13, 20 gives
    // 25.6 and so 26, 24 gives 30.72 and so 31. A font of 8 points becomes 10.24.
    void controlsScaleByKind_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometrie");
        QTest::addColumn<qreal>("punkte"); // 0: no font of its own
        QTest::newRow("label: font size times y") << "lbNr" << QRect(13, 13, 128, 26) << 10.24;
        QTest::newRow("text box keeps its font size") << "tbKurz" << QRect(13, 51, 128, 26) << 8.0;
        QTest::newRow("button") << "cmdOk" << QRect(13, 90, 128, 31) << 10.24;
        QTest::newRow("vertical scroll bar keeps its width") << "scrSenkrecht" << QRect(256, 13, 17, 128) << 0.0;
        QTest::newRow("horizontal scroll bar keeps its height") << "scrWaagrecht" << QRect(13, 256, 192, 17) << 0.0;
        // The thickness is scaled like the length: 200 becomes 256 and 2 becomes 2.56, rounded to
        // 3.
        QTest::newRow("line: both ends") << "linTrenner" << QRect(13, 320, 256, 3) << 0.0;
        QTest::newRow("frame") << "fraRahmen" << QRect(282, 128, 192, 192) << 10.24;
        // The position stays relative to the frame: 10 becomes 13. Scaled twice it would be 16.
        QTest::newRow("label in a frame, scaled once") << "lbInnen" << QRect(13, 26, 128, 26) << 10.24;
        QTest::newRow("text box in a frame") << "tbInnen" << QRect(13, 64, 128, 26) << 8.0;
    }

    // Each row builds its own window, because scaling changes the controls in place and a second
    // pass would multiply the first.
    void controlsScaleByKind()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometrie);
        QFETCH(qreal, punkte);
        std::unique_ptr<Fenster> f(entwurf());
        auto* w = f->findChild<QWidget*>(name);
        // Read before scaling, since controls without a font of their own must still have this
        // family afterwards.
        const QString vorher = w->font().family();
        FormAnpassen(f.get(), 1.28f, 1.28f);
        QCOMPARE(w->geometry(), geometrie);
        if (punkte > 0) {
            QCOMPARE(w->font().family(), QStringLiteral("Tahoma"));
            // Compared as float, because the factor 1.28f is not exactly 1.28 and the product
            // would differ from 10.24 in the later digits of a double.
            QCOMPARE(float(w->font().pointSizeF()), float(punkte));
        } else {
            QCOMPARE(w->font().family(), vorher);
        }
    }

    // Size and position follow the factors: 400 x 300 becomes 512 x 384 and (10, 20) becomes (13,
    // 26). The font of the window stays, although the controls in it get a new face.
    void windowScalesItselfButKeepsItsFont()
    {
        std::unique_ptr<Fenster> f(entwurf());
        FormAnpassen(f.get(), 1.28f, 1.28f);
        QCOMPARE(f->size(), QSize(512, 384));
        QCOMPARE(f->pos(), QPoint(13, 26));
        QCOMPARE(f->font().pointSizeF(), 9.0);
        QVERIFY(f->font().family() != QLatin1String("Tahoma"));
    }

    // With factors of 1 the geometry and the sizes must come out as they went in; what remains
    // visible is the change of the face to Tahoma for controls that carry text.
    void designScreenChangesNothingButTheFace()
    {
        std::unique_ptr<Fenster> f(entwurf());
        FormAnpassen(f.get(), 1.0f, 1.0f);
        for (auto* w : f->findChildren<QWidget*>()) {
            // These are the kinds that keep their face; the comparison below demands Tahoma from
            // the others and forbids it here.
            const bool ohneSchrift = qobject_cast<QScrollBar*>(w) || w->objectName() == QLatin1String("linTrenner");
            if (w->objectName().isEmpty())
                continue; // the parts of a control
            QCOMPARE(w->font().family() == QLatin1String("Tahoma"), !ohneSchrift);
            if (!ohneSchrift)
                QCOMPARE(w->font().pointSizeF(), 8.0);
        }
        QCOMPARE(f->findChild<QWidget*>(QStringLiteral("lbInnen"))->geometry(), QRect(10, 20, 100, 20));
    }

    void screenFactorsOfTheDesignScreen()
    {
        // Cleared first, so that values left by another test cannot pass for the result. A screen
        // 1024 pixels wide would give 1.28.
        FaktorX = FaktorY = 0;
        FaktorenBerechnen();
        const QRect schirm = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(FaktorX, float(schirm.width()) / 800.0f);
        QCOMPARE(FaktorY, float(schirm.height()) / 600.0f);
    }

    // In the first row 780 * 1.28 + 16 is 1014.4 and 550 * 1.28 + 40 is 744, which fits 1024 x
    // 768. In the second, both directions are too large and get smaller factors. In the third, 744
    // exceeds 728, so just the height is reduced, to about 1.251, and the width keeps 1.28.
    void designFitsTheFreeScreenWithItsFrame_data()
    {
        QTest::addColumn<QSize>("entwurf");
        QTest::addColumn<QSize>("frei");
        QTest::addColumn<QSizeF>("faktoren");
        QTest::newRow("fits: the screen's factors") << QSize(780, 550) << QSize(1024, 768) << QSizeF(1.28, 1.28);
        QTest::newRow("wider and taller than 800 x 600")
            << QSize(900, 620) << QSize(1024, 768) << QSizeF((1024 - 16) / 900.0, (768 - 40) / 620.0);
        QTest::newRow("a task bar takes height")
            << QSize(780, 550) << QSize(1024, 728) << QSizeF(1.28, (728 - 40) / 550.0);
    }
    void designFitsTheFreeScreenWithItsFrame()
    {
        QFETCH(QSize, entwurf);
        QFETCH(QSize, frei);
        QFETCH(QSizeF, faktoren);
        // Einpassfaktoren takes the screen's factors from these globals as its starting point, so
        // they have to be set before the call.
        FaktorX = FaktorY = 1.28f;
        const QSizeF f = Einpassfaktoren(entwurf, frei);
        // The tolerance covers the difference between 1.28f and the 1.28 of the table, which is
        // about 3e-8.
        QVERIFY2(qAbs(f.width() - faktoren.width()) < 1e-6 && qAbs(f.height() - faktoren.height()) < 1e-6,
                 qPrintable(QStringLiteral("%1 x %2").arg(f.width()).arg(f.height())));
        // Checks the purpose independently of the expected numbers: the scaled window together
        // with its frame must not exceed the free area.
        QVERIFY(entwurf.width() * f.width() + Rahmenbreite <= frei.width() + 1e-6);
        QVERIFY(entwurf.height() * f.height() + Rahmenhoehe <= frei.height() + 1e-6);
    }

    // The steps a face takes until `passt` holds: the predicate stands for any measure.
    void faceShrinksByItsSteps_data()
    {
        // A bound of 3 points cannot be reached and shows where the steps end. From 6.2 the next
        // half point would lead below 6, so the result is 6 itself, while a start of 5 is left as
        // it is. In a cell, 5.5 with 60 is reached by going down to 6, then through 90, 80, 70 and
        // 60, and then to 5.5.
        QTest::addColumn<qreal>("start");
        QTest::addColumn<bool>("schmaler"); // the grid's cells: narrower below 6 points, down to 5
        QTest::addColumn<qreal>("bisGroesse");
        QTest::addColumn<int>("bisBreite"); // 0: any stretch
        QTest::addColumn<qreal>("groesse");
        QTest::addColumn<int>("breite");
        QTest::newRow("fits as it is") << 9.0 << false << 9.0 << 0 << 9.0 << 0;
        QTest::newRow("half points down") << 9.0 << false << 7.0 << 0 << 7.0 << 0;
        QTest::newRow("never below 6 points") << 9.0 << false << 3.0 << 0 << 6.0 << 0;
        QTest::newRow("off the half-point grid") << 6.2 << false << 3.0 << 0 << 6.0 << 0;
        QTest::newRow("small already") << 5.0 << false << 3.0 << 0 << 5.0 << 0;
        QTest::newRow("cell: smaller first") << 9.0 << true << 6.5 << 0 << 6.5 << 0;
        QTest::newRow("cell: then narrower") << 9.0 << true << 6.0 << 80 << 6.0 << 80;
        QTest::newRow("cell: then smaller still") << 9.0 << true << 5.5 << 60 << 5.5 << 60;
        QTest::newRow("cell: never below 5 points") << 9.0 << true << 3.0 << 60 << 5.0 << 60;
    }
    void faceShrinksByItsSteps()
    {
        QFETCH(qreal, start);
        QFETCH(bool, schmaler);
        QFETCH(qreal, bisGroesse);
        QFETCH(int, bisBreite);
        QFont schrift;
        schrift.setPointSizeF(start);
        // Read from the font and not assumed, because a new font need not report 100 as its
        // stretch.
        const int anfangsBreite = schrift.stretch();
        const auto passt = [&](const QFont& f) {
            // An untouched stretch counts as 100, so a demand for 80 is not met by a font whose
            // stretch has not been set.
            const int breite = f.stretch() == anfangsBreite ? 100 : f.stretch();
            return f.pointSizeF() <= bisGroesse && (bisBreite == 0 || breite <= bisBreite);
        };
        // The cell's settings are 5 points as the end, half a point as the step, and 6 points as
        // the size at which the listed widths are tried. A default Einpassart gives the plain rule
        // that ends at 6 without narrowing.
        const Einpassart art = schmaler ? Einpassart{5, 0.5, 6, {90, 80, 70, 60}} : Einpassart{};
        const QFont f = SchriftEinpassen(schrift, passt, art);
        QTEST(f.pointSizeF(), "groesse");
        QFETCH(int, breite);
        // A width of 0 in the table means that the stretch must not have been touched.
        QCOMPARE(f.stretch(), breite == 0 ? anfangsBreite : breite);
    }

    // A row title: a quarter point at a time, down to 5 points; a face in pixels is measured too.
    void rowTitleShowsItsWholeText()
    {
        Passtitel titel(QStringLiteral("Sport (nur Mädchen) in Klasse 10"));
        titel.resize(60, 20);
        // A font set in pixels has no point size of its own and reports -1, so a fit that
        // calculated with that number would go wrong. The test needs both kinds.
        for (const bool pixel : {false, true}) {
            QFont f = titel.font();
            if (pixel)
                f.setPixelSize(16);
            else
                f.setPointSizeF(10);
            titel.setFont(f);
            const QFont klein = titel.schrift();
            QVERIFY(klein.pointSizeF() >= 5);
            // Either the text fits into the 60 pixels, or the lower limit was reached and the text
            // may still be too wide.
            QVERIFY(klein.pointSizeF() == 5 || QFontMetricsF(klein).horizontalAdvance(titel.text()) <= 60);
            // QFontInfo gives the real size in points even for the font set in pixels.
            QVERIFY(klein.pointSizeF() < QFontInfo(f).pointSizeF());
        }
        // A short text gets the full font back, which shows that the fit starts from font() and
        // not from the last result.
        titel.setText(QStringLiteral("D"));
        QCOMPARE(titel.schrift(), titel.font());
    }

    // Captions of one kind share one face: the largest in which the widest still fits.
    void groupSharesTheLargestFaceThatHoldsEach()
    {
        QWidget fenster;
        QFont f = fenster.font();
        f.setPointSizeF(12);
        auto* kurz = new QLabel(QStringLiteral("Kurz"), &fenster);
        auto* lang = new QLabel(QStringLiteral("Ermäßigungen und Ausgleich"), &fenster);
        kurz->setFont(f);
        lang->setFont(f);
        // Two thirds of the width at 12 points: too narrow for the long caption as it is, so the
        // font has to shrink. The short caption would fit without that and still has to follow.
        const int platz = QFontMetrics(f).horizontalAdvance(lang->text()) * 2 / 3;
        GemeinsamEinpassen({{kurz, kurz->text(), platz}, {lang, lang->text(), platz}});
        QCOMPARE(kurz->font(), lang->font());
        QVERIFY(lang->font().pointSizeF() < 12);
        QVERIFY(QFontMetrics(lang->font()).horizontalAdvance(lang->text()) <= platz);
        // Half a point more must already be too wide; without this check a font far too small
        // would pass as well.
        QFont groesser = lang->font();
        groesser.setPointSizeF(groesser.pointSizeF() + 0.5);
        QVERIFY(QFontMetrics(groesser).horizontalAdvance(lang->text()) > platz);
    }

    // A cell fitted to a long text gets its first face back for a short one.
    void cellFitsFromItsFirstFace()
    {
        QLineEdit zelle;
        QFont f = zelle.font();
        f.setPointSizeF(9);
        zelle.setFont(f);
        const QString lang = QStringLiteral("*WAG,*BEC");
        // Half the natural width forces a smaller font. The check below also accepts the limit of
        // 5 points with a stretch of 60, since font metrics differ between systems.
        const int breite = int(QFontMetricsF(f).horizontalAdvance(lang) / 2);
        const Einpassart art{5, 0.5, 6, {90, 80, 70, 60}};
        InhaltEinpassen(&zelle, lang, breite, 30, art);
        QVERIFY(zelle.font().pointSizeF() < 9);
        QVERIFY(QFontMetricsF(zelle.font()).horizontalAdvance(lang) <= breite ||
                (zelle.font().pointSizeF() == 5 && zelle.font().stretch() == 60));
        // The same text is fitted again after a short one. If the fit began with the current font,
        // the second result would be smaller than this one.
        const QFont einmal = zelle.font();
        InhaltEinpassen(&zelle, QStringLiteral("M"), breite, 30, art);
        QCOMPARE(zelle.font(), f);
        InhaltEinpassen(&zelle, lang, breite, 30, art);
        QCOMPARE(zelle.font(), einmal);
    }

    // The expected left edge uses the width with the frame, and 77 is an arbitrary height that
    // must survive the call.
    void centringMovesOnlyTheLeftEdge()
    {
        std::unique_ptr<Fenster> f(entwurf());
        f->move(3, 77);
        FormZentrieren(f.get());
        const int breite = QGuiApplication::primaryScreen()->geometry().width();
        QCOMPARE(f->x(), (breite - f->frameGeometry().width()) / 2);
        QCOMPARE(f->y(), 77);
    }

    // The trailing blanks belong to the text and have to be selected too.
    void textMarkierenSelectsTheWholeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("text") << "Mü  ";
        QTest::newRow("empty field selects nothing") << "";
    }

    void textMarkierenSelectsTheWholeText()
    {
        QFETCH(QString, text);
        QLineEdit feld(text);
        // Puts the cursor inside the text, so that a selection running from the cursor to the end
        // would not be enough.
        feld.setCursorPosition(1);
        TextMarkieren(&feld);
        QCOMPARE(feld.selectedText(), text);
        QCOMPARE(feld.hasSelectedText(), !text.isEmpty());
        QTest::keyClicks(&feld, QStringLiteral("Z"));
        QCOMPARE(feld.text(), QStringLiteral("Z")); // typing replaced the whole text
    }

    void highlightAndBack()
    {
        QLineEdit feld;
        QPalette p = feld.palette();
        p.setColor(QPalette::Base, QColor(0x12, 0x34, 0x56));
        feld.setPalette(p);
        Hervorheben(&feld);
        // The colour is kept as red, green and blue in one number. The field is a QLineEdit, so
        // its ground is the palette's Base colour; for the label in the next test it is Window.
        QCOMPARE(GespeicherteFarbe, 0x123456);
        QCOMPARE(feld.palette().color(QPalette::Base), QApplication::palette().color(QPalette::Highlight));
        QCOMPARE(feld.palette().color(QPalette::Text), QColor(Qt::white));
        HervorhebenAus(&feld);
        QCOMPARE(feld.palette().color(QPalette::Base), QColor(0x12, 0x34, 0x56));
        QCOMPARE(feld.palette().color(QPalette::Text), QColor(Qt::black));
    }

    // One colour is stored for the whole program. The second call saves the highlight itself, and
    // switching off then restores just that, so Hervorheben and HervorhebenAus have to be called
    // in pairs.
    void highlightingTwiceLosesTheColour()
    {
        QLabel feld;
        QPalette p = feld.palette();
        p.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
        feld.setPalette(p);
        Hervorheben(&feld);
        Hervorheben(&feld);
        HervorhebenAus(&feld);
        QCOMPARE(feld.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Highlight));
    }

    void tabStopInDialogUnits_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("einheiten");
        QTest::newRow("500 twips") << 500 << 22;
        QTest::newRow("400 twips") << 400 << 18;
    }

    void tabStopInDialogUnits()
    {
        QFETCH(int, position);
        QFETCH(int, einheiten);
        QListWidget liste;
        TabulatorSetzen(&liste, int16_t(position));
        // The stop is kept in a dynamic property of the list, already converted. Calling again
        // with the same position must give the same number and not add to it.
        QCOMPARE(liste.property("Tabulator").toInt(), einheiten);
        TabulatorSetzen(&liste, int16_t(position)); // a second call replaces the stop
        QCOMPARE(liste.property("Tabulator").toInt(), einheiten);
    }

    void codeAndTextStandInColumns()
    {
        QListWidget liste;
        liste.resize(300, 100);
        // Both codes are padded to four characters but differ in width when drawn; what follows
        // the tab is the same in both lines.
        liste.addItems({QStringLiteral("I   \tName"), QStringLiteral("WMW \tName")});
        TabulatorSetzen(&liste, 500);
        liste.show();
        // The lines are grabbed from the screen layout, so the list has to be shown and laid out
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(&liste));
        const QImage eins = zeilenBild(&liste, 0);
        const QImage zwei = zeilenBild(&liste, 1);
        QCOMPARE(eins.size(), zwei.size());
        // The codes differ in width; from the tab stop on, both lines are drawn alike.
        const QFontMetricsF mass(liste.font());
        // A horizontal dialog unit is a quarter of the average letter width, taken here over the
        // 52 letters. With an average of 6 pixels, 22 units would give 33 pixels. Rounding up
        // keeps the compared strip from starting before the stop.
        const int stop =
            qCeil(22 * mass.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                  52.0 / 4.0);
        // A code reaching past the stop would send its tab to a later one, and the columns could
        // not agree.
        QVERIFY(stop > mass.horizontalAdvance(QStringLiteral("WMW ")));
        const QRect rechts(stop, 0, eins.width() - stop, eins.height());
        QVERIFY(eins.copy(rechts) == zwei.copy(rechts));
        // The codes must differ, or two blank pictures would pass the comparison above.
        QVERIFY(eins.copy(0, 0, stop, eins.height()) != zwei.copy(0, 0, stop, eins.height()));
    }

    // Nine rows: three ways of drawing a line, each at three sizes, because the height of a line
    // and the space above the letters depend on both.
    void capitalUmlautsKeepTheirDots_data()
    {
        QTest::addColumn<int>("art"); // 0 plain, 1 with a tab stop, 2 with check boxes
        QTest::addColumn<qreal>("punkte");
        for (const qreal punkte : {8.0, 9.75, 12.0}) {
            const QByteArray p = QByteArray::number(punkte);
            QTest::newRow("plain list, " + p + " pt") << 0 << punkte;
            QTest::newRow("tabbed list, " + p + " pt") << 1 << punkte;
            QTest::newRow("tick list, " + p + " pt") << 2 << punkte;
        }
    }
    void capitalUmlautsKeepTheirDots()
    {
        QFETCH(int, art);
        QFETCH(qreal, punkte);
        std::unique_ptr<Fenster> f(new Fenster(QStringLiteral("FrmListe")));
        f->setGeometry(0, 0, 300, 200);
        // mitSchrift returns a QWidget pointer; the cast is valid because the list is created in
        // the same expression.
        auto* liste = static_cast<QListWidget*>(mitSchrift(new QListWidget(f.get()), {5, 5, 250, 150}, punkte));
        liste->addItems({QStringLiteral("MU\tOztUrk"), QStringLiteral("MÜ\tÖztÜrk")});
        // Scaled as on a 1024 x 768 screen.
        FormAnpassen(f.get(), 1.28f, 1.28f);
        // Set after scaling, so the stop applies to the font with which the lines are drawn.
        if (art == 1)
            TabulatorSetzen(liste, 500);
        // The condition on art is part of the loop, so the other two kinds pass it without a step.
        // Setting a check state is what makes the box appear.
        for (int i = 0; art == 2 && i < liste->count(); ++i) {
            liste->item(i)->setFlags(liste->item(i)->flags() | Qt::ItemIsUserCheckable);
            liste->item(i)->setCheckState(Qt::Unchecked);
        }
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        // The dots are the only difference between the two lines, and stand wholly inside their
        // line: its top pixel row is blank.
        const QImage umlaute = zeilenBild(liste, 1);
        // Comes first, because without visible dots the blank top row below would prove nothing.
        QVERIFY(zeilenBild(liste, 0) != umlaute);
        for (int x = 0; x < umlaute.width(); ++x)
            QVERIFY2(umlaute.pixelIndex(x, 0) == 0, qPrintable(QStringLiteral("ink at x %1").arg(x)));
    }

    // A null pointer must be accepted without effect, and a button that is not pressed must stay
    // so.
    void mausLoslassenNeverFails()
    {
        MausLoslassen(nullptr);
        QPushButton knopf;
        MausLoslassen(&knopf);
        QVERIFY(!knopf.isDown());
    }
};

// Widgets and fonts need a running QApplication, which this macro creates before the first test.
QTEST_MAIN(TestFensterhilfen)
#include "tst_Fensterhilfen.moc"
