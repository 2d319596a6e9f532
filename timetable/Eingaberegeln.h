#pragma once
// The rules of the class timetable editor's input aid, on records: which period of the week a
// typed subject completes the current one from, and which teacher it proposes.

#include "core/Saetze.h"

#include <QString>
#include <vector>

namespace Eingaberegeln {

// The first slot (1 to 55, the current one included) whose group 1 holds the subject `fach` and
// the rhythm mark `ug` (both compared trimmed); 0 when none does. A blank subject matches none.
int GleicheStunde(const KlasseSatz& klasse, const QString& fach, const QString& ug);

// Whether the teacher plans the subject for the class in one of his assignment rows (subject and
// class in the same row). Rows end at the first blank planned subject, the classes of a row at
// the first blank planned class.
bool PlantFach(const LehrerSatz& lehrer, const QString& fach, const QString& klasse);

// The teacher record (1 to the number of records) to propose for the subject in the class: the
// next one after `letzter` in file order that plans it, going round to the first, and never
// `letzter` itself; blank records are passed over. 0 when there is none. Repeated proposals thus
// go through every teacher who plans it (A, B, C, A).
int Vorschlag(const std::vector<LehrerSatz>& lehrer, const QString& fach, const QString& klasse, int letzter);

} // namespace Eingaberegeln
