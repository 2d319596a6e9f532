/*
 * Runs the print dialog modally on the caller's printer, unless a stored hook answers in its
 * place.
 */
#include "platform/Druckerdialog.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

namespace {
std::function<bool(QPrinter&)>& haken()
{
    // Constructed on first use, so the order of static initialisation does not matter.
    static std::function<bool(QPrinter&)> h;
    return h;
}
} // namespace

void DruckerdialogHakenSetzen(std::function<bool(QPrinter&)> h)
{
    haken() = std::move(h);
}

bool DruckerdialogZeigen(QPrinter& drucker, QWidget* eigner)
{
    if (haken())
        return haken()(drucker);
    QPrintDialog dialog(&drucker, eigner);
    dialog.setObjectName(QStringLiteral("dlgDrucker"));
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    const bool ok = dialog.exec() == QDialog::Accepted;
    // Pending events, such as repaints, run before the caller goes on.
    QApplication::processEvents();
    return ok;
}
