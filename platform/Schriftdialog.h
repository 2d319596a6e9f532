#pragma once
// The font dialog: the user picks the font family of the printouts.

#include <QString>
#include <functional>

class QWidget;

// Shows the dialog, owned by `eigner`, starting from the family `name`. The family chosen, or
// `name` when the dialog was left without a choice.
QString SchriftWaehlen(const QString& name, QWidget* eigner);

// Tests answer the dialog in its place: the hook gets the family shown first and gives the
// answer. An empty hook restores the real dialog.
void SchriftdialogHakenSetzen(std::function<QString(const QString&)> haken);
