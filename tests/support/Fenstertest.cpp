/*
 * Drives windows with synthetic key, mouse and focus events and measures how their controls are
 * laid out and drawn. A test calls aktivieren first, since the typing helpers work on the widget
 * that holds the application's focus; feld looks boxes up by objectName and ends the run when one
 * is missing. The layout checks walk the window's child widgets, measure in pixels and return
 * readable descriptions, so an empty result means nothing was found. mitBildschirm1024 stands
 * apart: it wraps a test's main and settles the platform before the test starts.
 */
#include "tests/support/Fenstertest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QWidget>

namespace Testhilfen {

bool aktivieren(QWidget* fenster)
{
    // Shown first, because a hidden window cannot become active; the result is false when
    // activation does not come within the wait.
    fenster->show();
    fenster->activateWindow();
    return QTest::qWaitForWindowActive(fenster);
}

void entladeneFreigeben()
{
    // deleteLater merely posts an event, and a test function may not return to the event loop that
    // would deliver it. Sending the deferred deletes here, with no receiver named, destroys the
    // waiting objects before the call returns, so a QPointer to one is null right after.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString fokusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

QLineEdit* feld(const QWidget* fenster, const QString& name)
{
    auto* w = fenster->findChild<QLineEdit*>(name);
    if (!w)
        qFatal("no field %s", qPrintable(name));
    return w;
}

QList<QWidget*> gitterfelder(const QWidget* fenster, const QString& spalte, int von, int bis)
{
    QList<QWidget*> felder;
    // Goes slot by slot, three lines each: column "x" from 2 to 3 gives x1_2, x2_2, x3_2, x1_3,
    // x2_3, x3_3. The list is empty when `bis` is less than `von`.
    for (int s = von; s <= bis; ++s)
        for (int z = 1; z <= 3; ++z)
            felder << feld(fenster, spalte + QString::number(z) + QLatin1Char('_') + QString::number(s));
    return felder;
}

int groessteUeberdeckung(const QList<QWidget*>& widgets)
{
    int groesste = 0;
    for (int i = 0; i < widgets.size(); ++i)
        for (int j = i + 1; j < widgets.size(); ++j) {
            // geometry() is relative to the parent, so the widgets compared must share one. Boxes
            // 20 high at y 0 and y 19 in the same column overlap by 1 row.
            const QRect schnitt = widgets[i]->geometry().intersected(widgets[j]->geometry());
            if (!schnitt.isEmpty())
                groesste = std::max(groesste, schnitt.height());
        }
    return groesste;
}

QRect sichtbarerTeil(const QWidget* w, const QWidget* fenster)
{
    QRect r(w->mapTo(fenster, QPoint(0, 0)), w->size());
    // Each holder on the way up cuts off what lies outside it: a box 40 wide at x 90 of a panel
    // 100 wide keeps 10 columns. `fenster` must be an ancestor of `w`, as mapTo requires.
    for (const QWidget* h = w->parentWidget(); h && h != fenster; h = h->parentWidget())
        r &= QRect(h->mapTo(fenster, QPoint(0, 0)), h->size());
    return r & fenster->rect();
}

QStringList ueberdeckungen(const QList<QWidget*>& widgets, const QWidget* fenster)
{
    QStringList paare;
    for (int i = 0; i < widgets.size(); ++i)
        for (int j = i + 1; j < widgets.size(); ++j) {
            // Both parts are in window coordinates, so widgets with different parents can be
            // compared. One scrolled out of sight has an empty part and forms no pair.
            const QRect a = sichtbarerTeil(widgets[i], fenster), b = sichtbarerTeil(widgets[j], fenster);
            if (a.intersects(b))
                paare << beschreibung(widgets[i], a) + QStringLiteral(" / ") + beschreibung(widgets[j], b);
        }
    return paare;
}

QList<QWidget*> gezeigteKontrollen(const QWidget* fenster)
{
    QList<QWidget*> liste;
    for (QWidget* w : fenster->findChildren<QWidget*>())
        if (w->isVisibleTo(fenster) &&
            (qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w)))
            liste << w;
    return liste;
}

QString beschreibung(const QWidget* w, const QRect& ort)
{
    const QString name =
        w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    const auto* l = qobject_cast<const QLabel*>(w);
    return QStringLiteral("%1%2 (%3,%4 %5x%6)")
        .arg(name, l && !l->text().isEmpty() ? QStringLiteral(" \"") + l->text() + QLatin1Char('"') : QString())
        .arg(ort.x())
        .arg(ort.y())
        .arg(ort.width())
        .arg(ort.height());
}

QStringList abgeschnitteneBeschriftungen(const QWidget* fenster)
{
    QStringList zuEng;
    const auto melden = [&zuEng](const QWidget* w, const QString& zeile) {
        zuEng << beschreibung(w, w->geometry()) + QStringLiteral(": \"") + zeile + QLatin1Char('"');
    };
    const auto zeilen = [](const QString& text) {
        QString t = text;
        // The "&" marks a shortcut letter and takes no width, and horizontalAdvance measures a
        // single line: "&Ja\nNein" is measured as "Ja" and "Nein".
        t.remove(QLatin1Char('&'));
        return t.split(QLatin1Char('\n'));
    };
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(fenster))
            continue;
        const QFontMetrics masse = w->fontMetrics();
        if (auto* l = qobject_cast<QLabel*>(w)) {
            // Rich text is skipped, as its tags would be measured as if they were drawn.
            if (l->text().isEmpty() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text()))
                continue;
            const QRect innen = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
            if (l->wordWrap()) {
                // Lays the text out again within the inner width. Too many lines show in the
                // height, a single word longer than a line in the width.
                const QRect noetig = masse.boundingRect(innen, int(l->alignment()) | Qt::TextWordWrap, l->text());
                if (noetig.height() > innen.height() || noetig.width() > innen.width())
                    melden(l, l->text());
                continue;
            }
            for (const QString& zeile : zeilen(l->text()))
                if (masse.horizontalAdvance(zeile) > innen.width())
                    melden(l, zeile);
        } else if (auto* k = qobject_cast<QPushButton*>(w)) {
            // The frame and a little air on either side.
            const int rand = 8;
            const int bild = k->icon().isNull() ? 0 : k->iconSize().width() + 4;
            // With an icon 16 wide, a button 100 wide holds a line of up to 72 pixels: 72 + 8 +
            // 20. Empty lines are passed over, so a button with just an icon is not reported.
            for (const QString& zeile : zeilen(k->text()))
                if (!zeile.isEmpty() && masse.horizontalAdvance(zeile) + rand + bild > k->width())
                    melden(k, zeile);
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            auto* k = static_cast<QAbstractButton*>(w);
            const bool kasten = qobject_cast<QCheckBox*>(w);
            // Indicator and gap are asked of the style, which has separate measures for check
            // boxes and options.
            const int zeichen =
                k->style()->pixelMetric(kasten ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth,
                                        nullptr, k) +
                k->style()->pixelMetric(kasten ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing,
                                        nullptr, k);
            for (const QString& zeile : zeilen(k->text()))
                if (!zeile.isEmpty() && zeichen + masse.horizontalAdvance(zeile) > k->width())
                    melden(k, zeile);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            // title() returns a copy, so removing the "&" leaves the frame's own title alone. A
            // title of 88 pixels still fits a frame 100 wide.
            if (!g->title().isEmpty() && masse.horizontalAdvance(g->title().remove(QLatin1Char('&'))) + 12 > g->width())
                melden(g, g->title());
        }
    }
    return zuEng;
}

QString rahmenAusserhalb(const QWidget* fenster)
{
    const auto text = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    const auto platz = [fenster] { return fenster->screen()->availableGeometry(); };
    // Until the window manager adds its frame, both rectangles are equal; checking the place at
    // once would measure the window without its border.
    if (!QTest::qWaitFor([fenster] { return fenster->frameGeometry() != fenster->geometry(); }))
        return QStringLiteral("no frame: ") + text(fenster->frameGeometry());
    // The free area is read again at each poll, as it can change while the window is being placed.
    if (QTest::qWaitFor([&] { return platz().contains(fenster->frameGeometry()); }))
        return {};
    return QStringLiteral("frame ") + text(fenster->frameGeometry()) + QStringLiteral(" outside ") + text(platz());
}

QStringList abgeschnitteneKontrollen(const QWidget* fenster)
{
    QStringList liste;
    for (const QWidget* w : fenster->findChildren<QWidget*>()) {
        const QWidget* halter = w->parentWidget();
        // A child that is a window of its own is placed on the screen, not within its parent, so
        // it is left out.
        if (!halter || w->isWindow() || !w->isVisibleTo(fenster))
            continue;
        if (!QRect(QPoint(0, 0), halter->size()).contains(w->geometry()))
            liste << QStringLiteral("%1 (%2,%3 %4x%5 in %6x%7)")
                         .arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                        : w->objectName())
                         .arg(w->x())
                         .arg(w->y())
                         .arg(w->width())
                         .arg(w->height())
                         .arg(halter->width())
                         .arg(halter->height());
    }
    return liste;
}

QTextBrowser* hilfefenster()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("dlgHilfe") && w->isVisible())
            return qobject_cast<QTextBrowser*>(w);
    return nullptr;
}

int mitBildschirm1024(int argc, char** argv, const std::function<int(int, char**)>& test)
{
    // On the X server of mitX.sh, whose screen is that size already, as the user sees it.
    if (qgetenv("QT_QPA_PLATFORM").startsWith("xcb"))
        return test(argc, argv);
    // Lives until the function returns: the folder and the configuration in it are deleted only
    // after the test has run.
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("bildschirm.json"));
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) ||
        datei.write(R"({"screens": [{"name": "Bildschirm", "x": 0, "y": 0, "width": 1024, "height": 768,
                        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0)
        return 1;
    datei.close();
    // Must be set before `test` creates its application, because Qt chooses the platform then. The
    // file is closed beforehand so that its contents are on disk when read.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + pfad.toUtf8());
    return test(argc, argv);
}

int dunkelsteTinte(QWidget* w)
{
    // Inside the frame, whose corners may show the window's ground.
    const QImage bild = w->grab(w->rect().adjusted(3, 3, -3, -3)).toImage();
    // Starts at white and can only fall, so a single black pixel is enough to give 0.
    int dunkelste = 255;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            dunkelste = std::min(dunkelste, qGray(bild.pixel(x, y)));
    return dunkelste;
}

namespace {

void ersetzen(QLineEdit* w, const QString& text, Tippart art)
{
    // Emptying the box first means that an empty `text` leaves it empty.
    w->selectAll();
    QTest::keyClick(w, Qt::Key_Delete);
    if (art.zeichenweise) {
        for (const QChar c : text) {
            // The box inserts the text the event carries, so the key code can stay unknown.
            QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    } else {
        QTest::keyClicks(w, text);
    }
    if (!art.ohneTab)
        QTest::keyClick(w, Qt::Key_Tab);
}

} // namespace

void tippen(const QWidget* fenster, const QString& name, const QString& text, Tippart art)
{
    // Entering the box runs the window's own focus handling, which may pass the focus on. The
    // typing below therefore goes to the widget that holds the focus afterwards, not to the named
    // one.
    feld(fenster, name)->setFocus(Qt::OtherFocusReason);
    if (art.fokusBleibt)
        QCOMPARE(fokusName(), name);
    auto* w = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!w)
        qFatal("no text box has the focus after entering %s", qPrintable(name));
    ersetzen(w, text, art);
}

void eingeben(const QString& text, Tippart art)
{
    auto* w = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(w);
    ersetzen(w, text, art);
}

void zeileDoppelklicken(QListWidget* liste, int zeile)
{
    // visualItemRect is in viewport coordinates, and the viewport is what receives the mouse. The
    // row must be scrolled into view for its centre to be hit.
    const QPoint mitte = liste->visualItemRect(liste->item(zeile)).center();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, mitte);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, mitte);
}

void jaNeinZeilen()
{
    // For a test's _data function: the column has to exist before rows are added, and the test
    // runs once per row, reading `ja` with QFETCH.
    QTest::addColumn<bool>("ja");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

} // namespace Testhilfen
