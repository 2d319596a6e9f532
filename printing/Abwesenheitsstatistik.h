#pragma once
// What the absence statistics count for one teacher.

#include "core/Saetze.h"

#include <QDate>
#include <array>

// Days of absence by reason 1 to 6 (index 0 unused) and their total.
struct Abwesenheitstage
{
    std::array<int, 7> tage{};
    int summe = 0;
    bool operator==(const Abwesenheitstage&) const = default;
};

// The school year that begins in August of `erstesJahr`: 1 August to 31 July.
QDate SchuljahrBeginn(int erstesJahr);
QDate SchuljahrEnde(int erstesJahr);

// The whole-day absences of one record that begin within the school year beginning in
// `erstesJahr`, each with its calendar days, both ends included, weekends as well. Not counted:
// a part-day entry (end "01.01.1000"), a reason other than "1" to "6", a date that cannot be
// read, an end before the beginning.
Abwesenheitstage AbwesenheitstageZaehlen(const AbwesenheitSatz& satz, int erstesJahr);
