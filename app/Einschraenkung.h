#pragma once
// The main menu's key combination that switches the restricted mode: the questions for the
// password and the notices on the way. Keeping and checking the password is core/Sperre.

#include <QString>

// The mark `Eingeschraenkt` that the switch leads to from `bisher`: "j" (restricted) from any
// mark but "J" or "j", else "n". Switching on asks for a new password twice while none is set;
// lifting asks for the password. An empty result means the switch was refused or cancelled
// (after its message); nothing is to change then.
QString EinschraenkungWechseln(const QString& bisher);
