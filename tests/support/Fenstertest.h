#pragma once
// Helpers for tests that drive windows with real events under the offscreen platform.

#include <QString>

class QLineEdit;
class QWidget;

namespace Testhilfen {

// Shows the window and waits until it is active, so that focus events reach its controls.
bool aktivieren(QWidget* fenster);
// Releases the windows unloaded so far (they release themselves once events are handled).
void entladeneFreigeben();

// The objectName of the control that has the focus; empty when none has.
QString fokusName();
// The text box of that name in the window; ends the test run when there is none.
QLineEdit* feld(const QWidget* fenster, const QString& name);
// Enters the text box with the focus, replaces its text as a user types, and leaves it with Tab.
// The focus may be moved on by the window as the box is entered: the text goes where it lands.
void tippen(const QWidget* fenster, const QString& name, const QString& text);

} // namespace Testhilfen
