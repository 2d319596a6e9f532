#include "masterdata/Titelbeschriftung.h"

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
    if (autoFillBackground())
        p.fillRect(rect(), palette().color(backgroundRole()));
    p.setPen(palette().color(foregroundRole()));
    p.drawText(platz, int(alignment()), fontMetrics().elidedText(text(), Qt::ElideMiddle, platz.width()));
}
