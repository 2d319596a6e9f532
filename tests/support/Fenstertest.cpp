#include "tests/support/Fenstertest.h"

#include <QApplication>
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
