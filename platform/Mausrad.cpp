/*
 * Turns a wheel event into a move of one scroll bar and accepts it even when nothing moves.
 */
#include "platform/Mausrad.h"

#include <QScrollBar>
#include <QWheelEvent>

void MausradRollen(QWheelEvent* e, QScrollBar* waagrecht, QScrollBar* senkrecht)
{
    const QPoint d = e->angleDelta();
    const bool seitwaerts = d.x() != 0 || (e->modifiers() & Qt::ShiftModifier);
    QScrollBar* leiste = seitwaerts ? waagrecht : senkrecht;
    // At singleStep 10, a delta of 120 lowers the value by 30.
    const int delta = d.x() != 0 ? d.x() : d.y();
    if (leiste && leiste->isVisibleTo(leiste->window()))
        leiste->setValue(leiste->value() - delta * 3 * leiste->singleStep() / 120);
    e->accept();
}
