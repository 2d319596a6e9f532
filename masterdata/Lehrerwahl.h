#pragma once
// What the personal-data and the absence window share: both show one teacher at a time of the
// teacher file their caller has open, chosen with a scroll bar, and skip a failing step of
// showing him without a word.

#include <QScrollBar>
#include <cstdint>
#include <exception>

class Fenster;

// The teachers in use in the open teacher file: the records before the first empty abbreviation.
int LehrerAnzahl(int16_t lehrerdatei);

// Sets the scroll bar to the teachers 1 to `anzahl` and to the teacher shown first, without a
// Change: `erster`, the record the caller read or wrote last, unless it lies beyond the row after
// the last teacher, then teacher 1. A click on the scroll bar takes the focus, as on a field.
void LehrerwahlEinrichten(QScrollBar* scrLehrer, int anzahl, int erster);

// The scroll bar has moved on. The field being edited belongs to the teacher shown (`gezeigt`):
// it is left first as Tab would leave it, and when that is refused the scroll bar goes back to
// him. True when the teacher the scroll bar stands on now may be shown. A move while the field's
// check shows a box, and the move back, show no one.
bool LehrerwahlVerlassen(Fenster& fenster, QScrollBar* scrLehrer, int gezeigt);

template <class F> void StillVersuchen(F&& f)
{
    try {
        f();
    } catch (const std::exception&) {
    }
}
