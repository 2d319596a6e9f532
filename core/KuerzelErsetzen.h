#pragma once
// Carrying a changed or deleted abbreviation into the records that refer to it.
//
// | mode | abbreviation of | class records 1 to 48                      | teacher records 1 to 75            |
// |------|-----------------|--------------------------------------------|------------------------------------|
// | 1    | a subject       | Fach of every entry                        | Fach and FachPlan of the 20 rows   |
// | 2    | a teacher       | KlLehrer, Vertreter, Lehrer of every entry | -                                  |
// | 3    | a room          | KlRaum, Raum of every entry                | -                                  |
// | 4    | a class         | -                                          | Klassenlehrer, Klasse(1 To 6) and  |
// |      |                 |                                            | KlassePlan(1 To 6) of the 20 rows  |
//
// A field matches when its text equals the old abbreviation after leading and trailing blanks
// are removed (case-sensitive). The new abbreviation is stored left-justified in 4 characters;
// four blanks delete the reference. VertreterKlasse, AGText and all other files keep the old
// text; the record that owns the abbreviation is the caller's to change.
//
// Subjects belong to one school type, and another school type may use the same abbreviation for
// a subject of its own. So mode 1 replaces a subject only where it names a subject of the
// renamed subject's school type `schulart`:
// - an entry of a class record 1 to 46: when the class's Schulart is that type;
// - an entry of the working-group records 47 and 48: when the teacher of the entry (found by
//   abbreviation in the teacher records) is of that type; an entry whose teacher is not found
//   follows the Schulart of the working-group record itself;
// - Fach of an assignment row by the school type of its class Klasse(1), FachPlan by that of
//   KlassePlan(1), found by abbreviation among the class records 1 to 46; a row without such a
//   class (working groups) follows the teacher's Schulart.
// School types are compared as codes (SchulartNummer of the stored text).

#include "core/Fortschritt.h"
#include "core/Saetze.h"

#include <QString>
#include <cstdint>
#include <vector>

// Record numbers (from 1) of the records a renaming changed.
struct Umbenennung
{
    std::vector<int> klassen;
    std::vector<int> lehrer;
};

// The rule, on records: `klassen` holds the class records from record 1 on (48), `lehrer` the
// teacher records (75); fewer records are taken as they are. `alt` is trimmed in place; an empty
// one changes nothing and reports no progress. Otherwise `fortschritt` (may be null) follows the
// records as they are gone through: a pass from 1 to 48 over the class records (modes 1 to 3),
// then one from 1 to 75 over the teacher records (modes 1 and 4), and an end on every way out; a
// mode outside 1 to 4 starts and ends it and changes nothing. `schulart` is used by mode 1 only.
Umbenennung KuerzelErsetzen(QString& alt, const QString& neu, int16_t modus, int16_t schulart,
                            std::vector<KlasseSatz>& klassen, std::vector<LehrerSatz>& lehrer,
                            Fortschritt* fortschritt = nullptr);

// The same on the year files open under the given numbers: the class file of the selected year
// (KlassendateiOeffnen with offset 0) for modes 1 to 3, the teacher file of the selected year for
// modes 1 (LehrerdateiOeffnen with offset 0) and 4 (opened by its full name PfadLEH, without
// creating the year's files); a number the mode does not need may be 0. The caller closes the
// files. All records are read into buffers of this routine's own (AktKlasse and AktLehrer stay as
// the windows hold them), the renaming is worked out completely, and only then are the changed
// records written back: a failure while reading leaves both files as they were.
void KuerzelErsetzen(QString& alt, const QString& neu, int16_t modus, int16_t schulart, int16_t klassendatei,
                     int16_t lehrerdatei, Fortschritt* fortschritt = nullptr);
