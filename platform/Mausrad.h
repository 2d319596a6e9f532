#pragma once
// The mouse wheel over a window's scrolled area, as users expect of any grid or page: three
// steps of the vertical scroll bar a notch; with Shift, or a wheel that turns sideways, the
// horizontal one. A bar that is not shown does not move.

class QScrollBar;
class QWheelEvent;

void MausradRollen(QWheelEvent* e, QScrollBar* waagrecht, QScrollBar* senkrecht);
