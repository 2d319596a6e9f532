#pragma once
// What the room short plan shows: where its dots go.

#include "core/Saetze.h"

#include <QStringList>
#include <cstdint>
#include <vector>

// The position 0 to 54 of a timetable slot 1 to 55 in the week grid: per day the periods 1 to 6,
// the midday period (the day's eleventh slot), then the periods 7 to 10.
int16_t KurzplanPosition(int16_t stunde);

// One dot: the row of the room (1 for the first listed room) and the grid position.
struct Raumpunkt
{
    int16_t zeile = 0;
    int16_t position = 0;
    bool operator==(const Raumpunkt&) const = default;
};

// The dots of the classes 1 to `anzahlKlassen` of `klassen` (the records of a class file, 1 at
// index 0) and of the working-group records 47 and 48: one for every group of a slot whose room
// is among `raeume` (the listed rooms in row order, compared trimmed; the first match counts).
// A room that is not listed gives no dot.
std::vector<Raumpunkt> RaumkurzplanPunkte(const std::vector<KlasseSatz>& klassen, int anzahlKlassen,
                                          const QStringList& raeume);
