#pragma once
// Taking over a school year from the files of the predecessor version Qtl8.0: class files with
// their timetables, rooms, the subjects of Hauptschule and Realschule, teachers with their
// assignments, and the lesson times. Each conversion takes the whole old file as bytes and
// returns the records of the new file; what an old file lacks reads as blanks. Every field of
// an old record begins with two bytes that are skipped.

#include "core/Fortschritt.h"
#include "core/Saetze.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace Altdaten {
// Record lengths of the old files.
constexpr int KlassenLaenge = 68;
constexpr int RaumLaenge = 27;
constexpr int FachLaenge = 33;
constexpr int LehrauftragLaenge = 545;
constexpr int LehrerLaenge = 810;
constexpr int ZeitLaenge = 21;
// Old records read at most.
constexpr int Klassen = 45;
constexpr int Stunden = 55;
constexpr int Raeume = 60;
constexpr int Faecher = 60;
constexpr int Lehrer = 120;
// The progress bar of the whole conversion runs from 1 to 356.
constexpr int FortschrittBis = 356;
} // namespace Altdaten

// The seven old files of a folder: six of the school year ("dat05_06.pvq" for 2005/06) and
// "ZEIT.PVQ".
struct Altdateinamen
{
    QString dat, rau, fah, far, lea, leh, zeit;
    QStringList alle() const { return {dat, rau, fah, far, lea, leh, zeit}; }
};
// `ordner` ends in its separator; `schuljahr` is the year with "_" ("2005_06").
Altdateinamen AlteDateinamenBilden(const QString& ordner, const QString& schuljahr);

// The first entry 1 to 6 of the slot whose teacher is `name` or whose subject is empty, both
// tested at each entry in turn; 7 when there is none.
int FreienPlatzSuchen(const QString& name, const StundeSatz& stunde);
// The `Kurz` of the first class whose class teacher is `text` (both trimmed); 4 blanks when none.
QString KlassenKürzelSuchen(const QString& text, const std::vector<KlasseSatz>& klassen);

// The 48 records of the class file: the classes found, in their order and without gaps, the
// working-group entries ("AG") of all of them gathered in "AGKl" (47) and "AgK2" (48). A slot
// whose working groups need more than twelve entries raises an error naming class and slot.
// `schulart` is the profile's school-type code.
std::vector<KlasseSatz> KlassenUmwandeln(const QByteArray& alt, const QString& schulart, Fortschritt* fortschritt);
// True when the old class file is cut: it is no whole number of records, or a class whose header
// is not blank lacks some of its 55 slots. A file that ends after the last class or after a
// blank header, as the predecessor wrote it, is whole.
bool KlassendateiAbgeschnitten(const QByteArray& alt);

// The records of a target file and the old records that found no place in it (0 when none).
template <class S> struct Umgewandelt
{
    std::vector<S> saetze;
    int ausgelassenVon = 0;
    int ausgelassenBis = 0;
};

// The 69 records of the room file.
std::vector<RaumSatz> RäumeUmwandeln(const QByteArray& alt, Fortschritt* fortschritt);
// The 50 records of a subject file; old subjects beyond the 50th are left out.
Umgewandelt<FachSatz> FächerHSUmwandeln(const QByteArray& alt, Fortschritt* fortschritt);
// The same for the Realschule, whose first sequence number is one lower in the new file.
Umgewandelt<FachSatz> FächerRSUmwandeln(const QByteArray& alt, Fortschritt* fortschritt);
// The 75 records of the teacher file; old teachers beyond the 75th are left out. `lea` holds the
// planned assignments (empty when there is no such file), `klassen` the class file the class
// teachers are looked up in.
Umgewandelt<LehrerSatz> LehrerUmwandeln(const QByteArray& leh, const QByteArray& lea,
                                        const std::vector<KlasseSatz>& klassen, const QString& schulart,
                                        Fortschritt* fortschritt);
// The 11 lesson times; a record the old file does not reach keeps the one of `vorgabe`.
std::vector<ZeitSatz> ZeitenUmwandeln(const QByteArray& alt, std::vector<ZeitSatz> vorgabe, Fortschritt* fortschritt);

// The whole conversion from the old files in `ordner` into the files of the selected year. Each
// step whose old file is missing says so and changes nothing; the others build their files in
// memory, and all of them are put in place together at the end. The result is the report: the
// old files converted, each line ending in CR (empty when nothing was converted). Any failure
// (an unreadable old file, a slot with too many working groups, a file that cannot be written)
// is passed on, and then no file of the year has changed.
QString AltdatenEinlesen(const QString& ordner, Fortschritt* fortschritt);
