#pragma once
// How the timetable windows show their fields: background colours and rhythm-mark labels.

#include "platform/Fenster.h"

#include <QColor>
#include <QString>

namespace Planansicht {

// The timetable windows' font: the window's own at 8 points.
void Kleinschrift(QWidget* fenster);
// Scales the window from the 800 x 600 design to the screen, as a step of its loading.
void Anpassen(Fenster* fenster);
// Moves the window to `ort` (screen coordinates), within the screen of `bezug`.
void AufBildschirm(QWidget* fenster, QPoint ort, const QWidget* bezug);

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

// The week grid of the timetable windows, in pixels of the 800 x 600 design: the left edge of
// day column `tag` (0 Montag to 4 Freitag) and the top of period k of a day (11 the midday
// period, between periods 6 and 7); the lines of a period lie `Zeilenabstand` apart.
constexpr int Spaltenbreite = 144;
constexpr int Zeilenabstand = 16;
int TagLinks(int tag);
int ZeileOben(int k);
// The grid's headings: the days (Label3 0 to 4, green), the column titles above each day
// (Label4 0 to 4) and the period numbers left of each day and right of Freitag (Label1 0 to 65).
void Wochenkopf(QWidget* fenster, Steuerfeld<QLabel>& Label1, Steuerfeld<QLabel>& Label3, Steuerfeld<QLabel>& Label4,
                const QString& spalten);

} // namespace Planansicht
