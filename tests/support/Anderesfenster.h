#pragma once
// A second window of the program open on the same year beside the window a test drives, as a
// secretary and a deputy head have them side by side: it stores something and is closed, and the
// test then goes back to its own window. Header only: W is a window of a library the test links
// (the master-data windows, say), which the support library does not.

#include "platform/Fenster.h"
#include "platform/SkriptDialoge.h"
#include "tests/support/Echtboxen.h"
#include "tests/support/Fenstertest.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace Testhilfen {

// In a window W, the abbreviation in its field `name` is renamed to `neu`, the question whether
// to rename it everywhere answered "Ja"; then W is closed.
template <class W> void anderswoUmbenennen(SkriptDialoge& dialoge, const QString& name, const QString& neu)
{
    QPointer<W> w = new W;
    QVERIFY(aktivieren(w));
    dialoge.antworten << Antwort::Ja;
    tippen(w, name, neu, {.fokusBleibt = true, .zeichenweise = true});
    QVERIFY2(dialoge.letzterText().contains(QStringLiteral("umbenannt werden?")), qPrintable(dialoge.letzterText()));
    QVERIFY(dialoge.antworten.isEmpty());
    w->entladen();
    entladeneFreigeben();
    QVERIFY(!w);
}

// The same on a display, with the real boxes: the field is clicked into, the abbreviation typed
// and the field left with Tab, as a user does.
template <class W> void anderswoUmbenennenEcht(const QString& name, const QString& neu)
{
    QPointer<W> w = new W;
    w->anzeigen();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QLineEdit* kurz = feld(w, name);
    QTest::mouseClick(kurz, Qt::LeftButton);
    QVERIFY(Echtboxen::fokusAbwarten(kurz));
    kurz->selectAll();
    QTest::keyClicks(kurz, neu);
    Echtboxen::antworten(QStringLiteral("Ja"));
    QTest::keyClick(kurz, Qt::Key_Tab);
    QVERIFY(Echtboxen::gezeigt().value(0).contains(QStringLiteral("umbenannt werden?")));
    w->entladen();
    entladeneFreigeben();
    QVERIFY(!w);
}

} // namespace Testhilfen
