#pragma once
// The start-data menu's "Neue Umwandlung" and "Erneute Umwandlung": imports the chosen UNTIS
// export into the files of the selected year with the progress window shown, asks whether the
// working groups move into their own records, and reports what it did or why it stopped.

#include <QString>

// `neu` rebuilds the teacher, room and subject files as well as the class file.
void UntisEinlesen(bool neu, const QString& datei);
