#pragma once
// The rules of the class timetable editor on slots and entries: the fill rule of its fields,
// the slot arithmetic of the week, the period commands on one slot, and the placement of a
// pop-up beside a field. Plain functions on records and values; no window, no file.
//
// A slot s = (day - 1) * 11 + k: days 1 to 5 are Montag to Freitag, k = 1 to 10 the periods of
// the day and k = 11 the midday period, shown as period "0".

#include "core/Saetze.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace Planregeln {

// The first four characters of the text, padded with blanks ("D" becomes "D   ").
QString Auffuellen(const QString& text);

// The period within its day (1 to 10, 0 for the midday period).
int StundeImTag(int stunde);
// The first slot of the next day, or 0 on Freitag (Page Down).
int NaechsterTag(int stunde);
// The first slot of the day before, or 0 on Montag (Page Up).
int VorigerTag(int stunde);

// The four texts of one entry (group) of a slot.
struct Eintrag
{
    QString Fach, Lehrer, Raum, UG;
    bool operator==(const Eintrag&) const = default;
};
Eintrag EintragLesen(const StundeSatz& stunde, int gruppe);
void EintragSchreiben(StundeSatz& stunde, int gruppe, const Eintrag& e);
// Four blanks in each of the four texts.
Eintrag LeererEintrag();

// Fields of an entry, combined as a mask of what to write.
enum Eintragsfeld { FeldFach = 1, FeldLehrer = 2, FeldRaum = 4, FeldUG = 8, AlleFelder = 15 };
// Writes the fields of `neu` named in `felder` into the entry; the others stay.
void EintragAendern(StundeSatz& stunde, int gruppe, const Eintrag& neu, int felder);

// A double period copies the period before; not in the first period of the day, the first
// period after the midday period, or the midday period itself.
bool DoppelstundeMoeglich(int stunde);
// Groups g to 5 move one down; group g becomes blank; group 6's content is lost.
void GruppeEinfuegen(StundeSatz& stunde, int gruppe);
// Groups g + 1 to 6 move one up; group 6 becomes blank.
void GruppeLoeschen(StundeSatz& stunde, int gruppe);

// A rhythm mark button pressed on a mark: a set mark is cleared whichever button it is, an
// empty one takes the button's letter. The result is the label's caption (" " when cleared).
QString MarkeUmschalten(const QString& marke, const QString& buchstabe);

// Where a pop-up of `groesse` goes beside a field (all in screen coordinates): its top at the
// field's top, or ending at the field's top when it would reach the bottom of the screen; its
// left three field widths right of the field, or as far left of it when it would reach the
// right edge. It is then moved as little as needed to lie wholly on the screen.
QPoint NebenFeld(const QRect& feld, const QSize& groesse, const QRect& bildschirm);

} // namespace Planregeln
