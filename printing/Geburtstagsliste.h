#pragma once
// The teacher list sorted by birthdays: the teachers in the order of their birthdays in the
// calendar year (month and day), each with the weekday of this year's birthday, the age reached
// this year and the date of birth; the heading of the age column gives the mean age of the
// teachers listed. Day and month names are German whatever the machine's locale.

#include "core/Saetze.h"

#include <QDate>
#include <QString>
#include <vector>

// This year's birthday; 29 February in a year without it falls on 28 February.
QDate GeburtstagImJahr(const QDate& geburt, int jahr);
// "Dienstag, 5.März".
QString GeburtstagText(const QDate& tag);

// The row (1 to n) of every record of `alle` (the teacher file's records 1 to n): ordered by
// month and day of the birth date, records with the same birthday in record order. Every record
// counts, listed or not, so a teacher keeps its row whatever is listed.
std::vector<int> GeburtstagsZeilen(const std::vector<LehrerSatz>& alle);

// The mean of the ages, one decimal with a German comma ("44,0"); "0,0" for none.
QString Durchschnittsalter(const std::vector<int>& alter);
