#pragma once
// How the timetable windows show their fields: background colours and rhythm-mark labels.

#include "platform/Fenster.h"

#include <QColor>
#include <QString>

namespace Planansicht {

inline const QColor Gelb{0xFF, 0xFF, 0x00};
inline const QColor Weiss{0xFF, 0xFF, 0xFF};
inline const QColor Gruen{0x00, 0xC0, 0x00};
inline const QColor Hellrot{0xFF, 0x80, 0x80};

// The control's background colour (the base of a text box, the window of a label).
void Hintergrund(QWidget* w, const QColor& farbe);
// A rhythm-mark label shows its mark trimmed, yellow while one is set and white while none is.
void MarkeZeigen(Beschriftung* l, const QString& marke);
// The keys with which a text box would move its caret or delete text (arrows, Page, Home, End,
// Delete, Insert) and Esc: the timetable windows handle them themselves and no field acts on them,
// while typed characters and Backspace still reach the field.
bool Feldtaste(int taste);

} // namespace Planansicht
