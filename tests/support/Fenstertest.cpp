#include "tests/support/Fenstertest.h"

#include <QApplication>
#include <QLineEdit>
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

void tippen(const QWidget* fenster, const QString& name, const QString& text, Tippart art)
{
    feld(fenster, name)->setFocus(Qt::OtherFocusReason);
    if (art.fokusBleibt)
        QCOMPARE(fokusName(), name);
    auto* w = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!w)
        qFatal("no text box has the focus after entering %s", qPrintable(name));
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
    QTest::keyClick(w, Qt::Key_Tab);
}

} // namespace Testhilfen
