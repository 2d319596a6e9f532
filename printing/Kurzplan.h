#pragma once
// The teacher short plan: every listed teacher's week as a grid of 5 days x 11 period columns, a
// dot where the teacher teaches in any class timetable (the working-group records included), an
// "H" in every gap between two lessons of the same half-day, and the counts of gaps (Ho),
// afternoon days (Na) and free days (fT).
//
// Columns of a day: periods 1 to 6 in columns 0 to 5, the midday period (the day's eleventh slot)
// in column 6, periods 7 to 10 in columns 7 to 10.

#include "core/Saetze.h"

#include <QList>
#include <QString>
#include <array>
#include <vector>

// Day 1 to 5 and display column 0 to 10 of a slot 1 to 55.
struct Kurzplanfeld
{
    int tag = 0;
    int spalte = 0;
    bool operator==(const Kurzplanfeld&) const = default;
};
Kurzplanfeld KurzplanFeld(int stunde);

// The slots 1 to 55 in which a teacher teaches (index 0 unused).
using Wochenbelegung = std::array<bool, 56>;

// The taught slots of the listed teachers: `gelistet` holds the abbreviation of each listed
// teacher at its row (index 1 on; blank for a row that is not listed). A lesson whose teacher is
// not listed counts for nobody. One entry per row of `gelistet`.
std::vector<Wochenbelegung> KurzplanBelegung(const std::vector<KlasseSatz>& klassen,
                                             const std::vector<QString>& gelistet);

struct Kurzplanzeile
{
    QList<Kurzplanfeld> punkte; // taught slots
    QList<Kurzplanfeld> luecken;
    int hohlstunden = 0; // Ho
    int nachmittage = 0; // Na: days with a lesson in periods 7 to 10
    int freieTage = 0;   // fT: days without any lesson
};
// A gap is a period without lesson between two lessons of periods 1 to 6, or of periods 7 to 10,
// of one day; the midday period is never a gap and does not end one.
Kurzplanzeile KurzplanAuswerten(const Wochenbelegung& belegung);
