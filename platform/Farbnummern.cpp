/*
 * Converts colour numbers to QColor and keeps them in widget palettes, where HatHintergrund
 * compares them.
 */
#include "platform/Farbnummern.h"

#include <QPalette>
#include <QWidget>

QColor Farbnummer(uint32_t nummer)
{
    // Red is the lowest byte; bits above the third byte are ignored.
    return QColor(int(nummer & 0xFF), int((nummer >> 8) & 0xFF), int((nummer >> 16) & 0xFF));
}

void Hintergrund(QWidget* w, uint32_t nummer)
{
    QPalette p = w->palette();
    for (auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(gruppe, QPalette::Base, Farbnummer(nummer));
        p.setColor(gruppe, QPalette::Window, Farbnummer(nummer));
    }
    w->setPalette(p);
    // A plain label paints no background from its palette until this is on.
    w->setAutoFillBackground(true);
}

bool HatHintergrund(const QWidget* w, uint32_t nummer)
{
    return w->palette().color(QPalette::Base) == Farbnummer(nummer);
}
