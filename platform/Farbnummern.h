#pragma once
// Colours as the program numbers them: blue * 65536 + green * 256 + red (0x80C0FF is the
// hour-table grids' mark colour, RGB FF C0 80).

#include <QColor>
#include <cstdint>

class QWidget;

QColor Farbnummer(uint32_t nummer);
// The back colour of a box or label, the same whether it is active, inactive or disabled.
void Hintergrund(QWidget* w, uint32_t nummer);
// Whether the box or label shows that back colour.
bool HatHintergrund(const QWidget* w, uint32_t nummer);
