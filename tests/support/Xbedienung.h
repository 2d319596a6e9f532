// Mouse and keys as the user works them: through the X server (xdotool) to the window under the
// pointer and the one that has the focus. For the display tests of tests/anzeige.
#pragma once

#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace Xbedienung {

inline bool xdotool(const QStringList& args)
{
    return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
}

// Key names as xdotool knows them ("Down", "Return", "g"), typed one after the other.
inline bool tasten(const QStringList& namen)
{
    return xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} + namen);
}

// Keys for a window that is just being opened: typed once it is active and has the keyboard,
// which the window manager hands over a moment after the activation.
struct Eingabe
{
    bool aktiv = false;
    bool getippt = false;
};
inline Eingabe tastenWennAktiv(QWidget* fenster, const QStringList& namen)
{
    Eingabe e;
    e.aktiv = fenster && QTest::qWaitForWindowActive(fenster);
    if (!e.aktiv)
        return e;
    QTest::qWait(200);
    e.getippt = tasten(namen);
    return e;
}

} // namespace Xbedienung
