#pragma once
// What the personal-data and the absence window share: both show one teacher at a time of the
// teacher file their caller has open, chosen with a scroll bar, and skip a failing step of
// showing him without a word.

#include <QScrollBar>
#include <cstdint>
#include <exception>

// The teachers in use in the open teacher file: the records before the first empty abbreviation.
int LehrerAnzahl(int16_t lehrerdatei);

// Sets the scroll bar to the teachers 1 to `anzahl` and to the teacher shown first, without a
// Change: `erster`, the record the caller read or wrote last, unless it lies beyond the row after
// the last teacher, then teacher 1.
void LehrerwahlEinrichten(QScrollBar* scrLehrer, int anzahl, int erster);

template <class F> void StillVersuchen(F&& f)
{
    try {
        f();
    } catch (const std::exception&) {
    }
}
