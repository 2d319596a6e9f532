#pragma once
// Answers the real Qt boxes (message, input and the program's own modal windows) under a real
// X server: a timer waits for the next modal window to show and be active, notes its text and
// presses one of its buttons with a real mouse click or key, as a user would.

#include <QString>
#include <QStringList>

class QScrollBar;
class QWidget;

namespace Echtboxen {

// The next modal window that shows is answered by clicking its button labelled `knopf` (the
// text without "&"); `tasteDruecken` answers it with a key on its focused widget instead. Answers
// queued before their boxes show are given in order, one to each box. The
// texts of the boxes answered so far are in `gezeigt()`, followed by "offen geblieben: <text>"
// for a box the answer did not close (closed by the helper after five seconds).
void antworten(const QString& knopf);
void tasteDruecken(int taste);
// The next input box is answered by typing `text` over its field and pressing Enter.
void eintippen(const QString& text);
QStringList& gezeigt();
// Pending answers not yet given (a box the test expected did not show).
int offen();

// Holds the left button on the scroll bar's forward arrow (right or down) for `ms` milliseconds,
// with the events handled meanwhile (boxes it opens answered as queued), then releases it.
void pfeilHalten(QScrollBar* leiste, int ms);

// Waits until `w` has the keyboard focus, with the events handled meanwhile.
bool fokusAbwarten(QWidget* w, int ms = 10000);

} // namespace Echtboxen
