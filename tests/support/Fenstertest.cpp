#include "tests/support/Fenstertest.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QWidget>

namespace Testhilfen {

bool aktivieren(QWidget* fenster)
{
    fenster->show();
    fenster->activateWindow();
    return QTest::qWaitForWindowActive(fenster);
}

void entladeneFreigeben()
{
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
            const QRect schnitt = widgets[i]->geometry().intersected(widgets[j]->geometry());
            if (!schnitt.isEmpty())
                groesste = std::max(groesste, schnitt.height());
        }
    return groesste;
}

int dunkelsteTinte(QWidget* w)
{
    // Inside the frame, whose corners may show the window's ground.
    const QImage bild = w->grab(w->rect().adjusted(3, 3, -3, -3)).toImage();
    int dunkelste = 255;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            dunkelste = std::min(dunkelste, qGray(bild.pixel(x, y)));
    return dunkelste;
}

namespace {

void ersetzen(QLineEdit* w, const QString& text, Tippart art)
{
    w->selectAll();
    QTest::keyClick(w, Qt::Key_Delete);
    if (art.zeichenweise) {
        for (const QChar c : text) {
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
    const QPoint mitte = liste->visualItemRect(liste->item(zeile)).center();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, mitte);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, mitte);
}

void jaNeinZeilen()
{
    QTest::addColumn<bool>("ja");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

} // namespace Testhilfen
