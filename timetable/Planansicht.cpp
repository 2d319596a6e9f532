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

bool Feldtaste(int taste)
{
    switch (taste) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Delete:
    case Qt::Key_Insert:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

} // namespace Planansicht
