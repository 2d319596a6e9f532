#include "Hilfe.h"

#include "Dialogdienst.h"

void HilfeZeigen(int thema)
{
    const QString was = thema > 0 ? QStringLiteral("zum Thema %1 ").arg(thema) : QString();
    MsgBox(QStringLiteral("Für diese Programmversion ist keine Hilfe %1installiert.").arg(was), Knoepfe::Ok,
           Symbol::Information, QStringLiteral("Hilfe..."));
}
