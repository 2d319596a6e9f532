#include "platform/Bilderthema.h"

#include <QIcon>

void BilderEinrichten()
{
    // A search path that holds no theme: an empty list would mean the system's paths.
    QIcon::setThemeSearchPaths({QStringLiteral(":/velmora-ohne-bilderthema")});
}
