#pragma once
// Helpers for tests that drive windows with real events under the offscreen platform.

class QWidget;

namespace Testhilfen {

// Shows the window and waits until it is active, so that focus events reach its controls.
bool aktivieren(QWidget* fenster);
// Releases the windows unloaded so far (they release themselves once events are handled).
void entladeneFreigeben();

} // namespace Testhilfen
