#pragma once
// The rules of the teacher's week plan: building one teacher's week from the class timetables
// and the two working-group records, counting its hours, storing and removing the teacher's
// working-group entries in those records, and the assignment summary. Plain functions on
// records and values; no window, no file.
//
// A working-group entry is one group of a slot of record 47 ("AGKl") or 48 ("AgK2"): subject,
// teacher, room and mark, no class. The groups of a slot stay packed from group 1 (a group is
// free when its subject is blank), so the two records hold at most 12 entries per slot, for all
// teachers together. Within a slot a teacher's entry is known by the teacher and its mark.

#include "core/Saetze.h"
#include "timetable/Planregeln.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace Lehrerplanregeln {

// Record numbers of the two working-group records in the class file.
constexpr int AGSatz1 = 47;
constexpr int AGSatz2 = 48;

// The look-up of a subject in the subject file of the teacher's school type: true for an
// additional subject (`Kennung` "A"); `faktor` its time value, 0 when it is not found.
using Fachabfrage = std::function<bool(const QString& fach, float& faktor)>;

// One line of a period of the week.
struct Zeile
{
    QString Fach;   // trimmed
    QString Klasse; // the class text, classes of one level merged ("7ab", "7a8c")
    QString Raum;   // trimmed
    QString UG;     // the mark as stored, four characters
    float faktor = 0;
    bool zusatzfach = false;
    // An entry of an ordinary class stands in it: a class lesson, kept by the class timetable
    // and never by the working-group records.
    bool ausKlasse = false;
    int stufe = -1; // the level of the class written into the class text last; -1 none yet

    bool leer() const { return Fach.isEmpty(); }
    // Entered, changed and deleted here: working groups and additional subjects of the
    // working-group records.
    bool bearbeitbar() const;
};

// Lines 1 to 3 of a period (index 0 to 2); a line not used is empty. Entries of the teacher go
// to the line with the same mark, else to the next empty line; only a fourth distinct mark in
// one period (itself a clash) has no line of its own and is merged into line 3.
using Periode = std::array<Zeile, 3>;
// Slots 1 to 55 (index 0 unused).
using Woche = std::array<Periode, 56>;

// The week of the teacher `lehrer` from the class records 1 to `anzahlKlassen` and the
// working-group records 47 and 48 (`klassen` from record 1 on; missing records count as empty),
// in that order, groups 1 to 6 of each slot. An entry is the teacher's when its teacher equals
// `lehrer` after trimming (letter case counts). Entries of the same mark share a line; the
// class text then grows by the class's last character when the level is the line's, else by the
// whole name. Working-group records and additional subjects write no class name.
Woche WocheBilden(const std::vector<KlasseSatz>& klassen, int anzahlKlassen, const QString& lehrer,
                  const Fachabfrage& fach);

// The lines of a period in use (0 to 3).
int BelegteZeilen(const Periode& p);
// The hours of the week: a lesson alone in its period and without a mark counts its full time
// value, every other line half of it; merged classes count once.
float Stunden(const Woche& w);

// ---- Storing -------------------------------------------------------------------------------

// A line of the shown week as it was built (`alt`, empty when the line was free) and as it
// stands now (`neu`, empty when it was cleared): subject, room and mark.
struct Linie
{
    QString Fach, Raum, UG;
    bool leer() const;
    bool operator==(const Linie& o) const;
};
struct Aenderung
{
    int stunde = 0;
    Linie alt, neu;
};

struct Speicherergebnis
{
    // The slot that has no free group left for a new entry (a 13th entry); 0 when all fit.
    int vollStunde = 0;
};

// Carries the changed lines of teacher `lehrer` into the working-group records: an entry whose
// line was cleared is removed (only the one with the line's old mark), a changed line replaces
// its old entry (also when its mark changed: no second entry), a new line takes the first free
// group of record 47, else of record 48. When a new entry finds no free group, nothing changes
// at all and the slot is given back. Entries of other teachers, and of this teacher in slots
// not changed, stay as they are.
Speicherergebnis AGAnwenden(KlasseSatz& ag1, KlasseSatz& ag2, const QString& lehrer,
                            const std::vector<Aenderung>& aenderungen);

// The teacher's entry of slot s with the mark `ug` (both trimmed for the comparison) is
// removed from whichever record holds it first; the later groups of that record move up and
// group 6 becomes blank. False when there is no such entry.
bool AGLoeschen(KlasseSatz& ag1, KlasseSatz& ag2, int s, const QString& lehrer, const QString& ug);

// The mark line 2 takes beside line 1's mark: "u" and "g", "1" and "2" pair up; none for a
// blank or unknown mark.
QString Gegenmarke(const QString& ug);

// ---- Assignment summary --------------------------------------------------------------------

// The sum of the planned hours of the 20 rows, blank rows counting 0, as an hours text.
QString SummeLehrauftraegeLehrerplan(const LehrerSatz& l);
// The open hours: extra work + paid hours - (reductions + other schools + old balance + the
// stored planned hours), as an hours text.
QString OffeneStundenLehrerplan(const LehrerSatz& l);
// The hours to teach: paid hours + extra work - (other schools + old balance + reductions).
QString ZuUnterrichten(const LehrerSatz& l);
// The list's lines: the header, the planned rows up to the first blank subject, and the three
// account lines. `zeilenEnde` receives the number of the row that ended the rows (21 when all
// are filled).
QStringList LehrauftraegeZeilen(const LehrerSatz& l, int* zeilenEnde = nullptr);

} // namespace Lehrerplanregeln
