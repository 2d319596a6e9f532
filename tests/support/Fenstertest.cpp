#include "tests/support/Fenstertest.h"

#include <QCoreApplication>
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

} // namespace Testhilfen
