#pragma once
// The rules of the teacher grid as functions on records: what an abbreviation or salutation
// accepts, the messages and questions of the grid, and the row operations that move a teacher
// record (LEH) together with his absence record (LAW) and the archive of leavers (LAB). The
// window reads the files, asks a rule, shows its answer and puts the result in place.

#include "core/Dialogdienst.h"
#include "core/Saetze.h"
#include "core/Textroutinen.h"
#include "masterdata/Klassenregeln.h"
#include "masterdata/Rasterregeln.h"

#include <vector>

namespace Lehrerregeln {

using Rasterregeln::Kurz4;
using Rasterregeln::Urteil;

constexpr int Zeilen = LehrerSatz::Anzahl; // teacher rows: LEH and LAW records 1 to 75

// The teachers of the year: LEH and LAW records 1 to 75 (index 0 = record 1), always moved
// together.
struct Kollegium
{
    std::vector<LehrerSatz> lehrer;
    std::vector<AbwesenheitSatz> abwesenheit;

    // Teachers in use: the rows before the first empty abbreviation.
    int anzahl() const;
};

// An abbreviation that another row holds in all four characters (upper and lower case differ).
Urteil KurzDoppelt(const std::vector<LehrerSatz>& lehrer, int zeile, const QString& kurz4);
// An emptied abbreviation: accepted in row 75 and where the next row is empty.
Urteil LeererKurz(int zeile, bool naechsteZeileGefuellt, bool nameGefuellt);
Meldung Umbenennungsfrage(const QString& altKurz, const QString& kurz4);

// The salutation as stored, into `anrede`, in a row that has an abbreviation: "F", "Fr", "Frau"
// give "F.", "H", "Hr", "Herr" give "H." (any case, with or without a point; the two-character
// field turns "Frau" and "Herr" into "Fr" and "He"); a blank one is "H.". Anything else is
// refused with a message and left as typed. Without an abbreviation the text is kept, upper
// case, two characters.
Urteil AnredeNormieren(QString& anrede, const QString& kurzFeld);

// The question of "Lehrer entfernen", by the abbreviation the row holds on disk: an empty one
// removes the row (Yes and No), a teacher goes to the archive (Yes), for good (No) or stays.
Meldung EntfernenFrage(const QString& gespeicherterKurz);
Meldung EinfuegenUnmoeglich();
Meldung AbgangFrage();
Meldung VerschiebungUnmoeglich();

// The blank absence record: 25 empty entries.
AbwesenheitSatz AbwesenheitLeer();

// Removes row `zeile`: the rows below move up, row 75 becomes blank. With `abgang` the teacher
// and his absences are appended to the archive first.
void Entfernen(Kollegium& k, int zeile, const LehrerSatz& leer, std::vector<AbgangSatz>* abgang);
// Inserts a blank row at `zeile`; refused (false, nothing changed) while row 75 holds a teacher.
bool Einfuegen(Kollegium& k, int zeile, const LehrerSatz& leer);
// The lines of the archive list: abbreviation (4 characters), a tab, the name (20).
QStringList AbgangZeilen(const std::vector<AbgangSatz>& abgang);
// Takes archive entry `auswahl` (from 1) back into row `zeile` exactly as it was archived and
// drops it, and every removed entry, from the archive. Refused when another row already holds
// the abbreviation.
Urteil AusAbgang(Kollegium& k, int zeile, std::vector<AbgangSatz>& abgang, int auswahl);
// Sorts the filled rows by abbreviation (Windows-1252 character codes: blank, digits, upper
// case, lower case, umlauts); the empty rows follow them.
void Sortieren(Kollegium& k);
// Exchanges two rows, teacher and absences.
void Tauschen(Kollegium& k, int a, int b);

} // namespace Lehrerregeln
