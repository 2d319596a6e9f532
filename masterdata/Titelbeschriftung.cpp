/*
 * Draws a label as usual while its text fits the contents rectangle, and otherwise paints a
 * middle-elided copy, leaving the stored text whole.
 */
#include "masterdata/Titelbeschriftung.h"

#include "platform/Fensterhilfen.h"

#include <QPainter>
#include <QStyle>

void Titelbeschriftung::paintEvent(QPaintEvent* e)
{
    const QRect platz = contentsRect();
    if (fontMetrics().horizontalAdvance(text()) <= platz.width()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    WieBeschriftungMalen(p, *this);
    p.drawText(platz, int(alignment()), fontMetrics().elidedText(text(), Qt::ElideMiddle, platz.width()));
}
