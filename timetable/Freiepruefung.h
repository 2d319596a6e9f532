#pragma once
// Which teachers and rooms are still free in a period: the rule behind the editor's lists of free
// teachers and rooms, on the class records of the year.
//
// A rhythm mark takes a teacher (room) for a part of the school year: "u" the odd and "g" the even
// weeks, "1" the first and "2" the second half-year, no mark the whole year. The entries of a
// period together leave the teacher free when some part of the year is left over, whatever the
// order of the entries: "u" and "g" take every week, "u" and "1" leave the even weeks of the
// second half-year.

#include "core/Saetze.h"

#include <QString>
#include <vector>

namespace Freiepruefung {

struct Belegung
{
    bool frei = true;
    // The marks of the entries that take the teacher (room) in the period, each once in the order
    // met and joined by ","; empty when none does. Meaningful only while `frei`.
    QString ug;
};

// The entries of slot `stunde` in the classes 1 to `klassenAnzahl` and the working-group records
// 47 and 48 whose teacher (`lehrer`) or room (else) is `kuerzel`, compared over its four
// characters. `klassen` holds the records from 1 on (index 0); missing ones count as empty.
Belegung Pruefen(const std::vector<KlasseSatz>& klassen, int klassenAnzahl, int stunde, const QString& kuerzel,
                 bool lehrer);

// The line of the list: the abbreviation as stored, " nicht (" marks ")" when it is taken in a part
// of the year, a tab and the name.
QString Zeile(const QString& kurz, const Belegung& b, const QString& name);

} // namespace Freiepruefung
