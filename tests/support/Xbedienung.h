// Mouse and keys as the user works them: through the X server (xdotool) to the window under the
// pointer and the one that has the focus. For the display tests of tests/anzeige.
#pragma once

#include <QProcess>
#include <QStringList>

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

} // namespace Xbedienung
