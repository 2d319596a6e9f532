#pragma once
// The printer dialog: the installed printers of the system's print service and, beside them,
// printing into a PDF file; copies and orientation. No page range and no selection.

#include <functional>

class QPrinter;
class QWidget;

// Shows the dialog for `drucker`, owned by `eigner`; the choice is made on `drucker` itself.
// False when the user cancelled.
bool DruckerdialogZeigen(QPrinter& drucker, QWidget* eigner);

// Tests answer the dialog in its place: the hook may change the printer and gives the answer.
// An empty hook restores the real dialog.
void DruckerdialogHakenSetzen(std::function<bool(QPrinter&)> haken);
