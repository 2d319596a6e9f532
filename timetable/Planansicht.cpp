#include "timetable/Planansicht.h"

#include "core/Textroutinen.h"

namespace Planansicht {

void Hintergrund(QWidget* w, const QColor& farbe)
{
    QPalette p = w->palette();
    p.setColor(w->backgroundRole(), farbe);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void MarkeZeigen(Beschriftung* l, const QString& marke)
{
    l->setText(IstLeer(marke) ? QStringLiteral(" ") : Trimmen(marke));
    Hintergrund(l, IstLeer(marke) ? Weiss : Gelb);
}

} // namespace Planansicht
