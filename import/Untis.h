#pragma once
// Importing an UNTIS export in its old fixed-width format: one line per record of 32 or 33
// bytes (the text, then CR LF). Master lines ("K0" class, "K2" pupil counts, "L0" teacher,
// "R0" room, "F0" subject) come first; from the first "U0" line on, lesson blocks ("U0", "U1"
// classes and teacher entries, "PL" placements) follow. The class, teacher, room and subject
// files of the selected year are built in memory and put in place together at the end, so a
// refused file leaves every file of the year as it was.

#include "core/Fortschritt.h"
#include "core/Laufzeitfehler.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace Untis {
// Records that the lines of each master kind may fill.
constexpr int Klassen = 46;
constexpr int Lehrer = 75;
constexpr int Raeume = 69;
constexpr int Faecher = 50;
// Tables of one lesson block.
constexpr int Eintraege = 30;
constexpr int Kombinationen = 10;
constexpr int Klassenplaetze = 12;
constexpr int Platzierungen = 10;
} // namespace Untis

// Why an import stopped, with the number and the text (32 characters) of the line it stood at;
// line 0 and no text when the failure comes from no line (an empty file, a year file refused).
class UntisFehler : public Laufzeitfehler
{
public:
    UntisFehler(const QString& grund, int zeile, const QString& zeilentext)
        : Laufzeitfehler(0, grund), zeile_(zeile), zeilentext_(zeilentext)
    {
    }
    int zeile() const { return zeile_; }
    const QString& zeilentext() const { return zeilentext_; }

private:
    int zeile_;
    QString zeilentext_;
};

// The slot (1 to 55) of a placement code: day 1 to 5 in its first character, period 1 to 11 in
// the other two, each read as the number its digits form with blanks passed over. 0 for a code
// outside Monday to Friday or periods 1 to 11.
int UntisStundeIndex(const QString& code);

// 32 when the second 32-byte record begins with "A" (or, in a file of one such record, the
// first), else 33.
int UntisSatzlaenge(const QByteArray& datei);

// The lines of the export, each 32 characters, German DOS letters converted; a DOS end-of-file
// mark after the last line, and an empty line there, are no lines. Throws UntisFehler for an empty
// file, a file saved as UTF-16 or UTF-8, line ends other than CR LF, a record that does not end
// in CR LF (the last may lack it, but not part of its text), a control character inside a line,
// or a file without any line of a known kind.
QStringList UntisZeilen(const QByteArray& datei);

struct UntisBericht
{
    int zeilen = 0;
    // "5a Montag 3. Stunde D Hub" for each lesson that found no place in its class's slot.
    QStringList nichtEingetragen;
    // "Zeile 12: k06b   Klasse Fischer" for each line of no use where it stands: of an unknown
    // kind, or pupil counts whose class line a damaged class line cut off.
    QStringList uebergangen;
    // The teachers of the year that a repeated import kept although the export does not list them.
    QStringList behalteneLehrer;
};

// The whole import into the files of the selected year. `neu` rebuilds the teacher, room and
// subject files too; otherwise those that exist keep every field the export does not give, a
// teacher by his abbreviation. Either way the absence file follows the teacher file: a teacher
// keeps his absence record wherever the export puts him, a new one gets a blank record.
// `agVerschieben` is asked once, after the lessons are placed, whether the working groups move
// into the records "AGKl" and "AgK2". Any failure throws UntisFehler, and then no file changed.
UntisBericht UntisUmwandeln(const QByteArray& datei, bool neu, const std::function<bool()>& agVerschieben,
                            Fortschritt* fortschritt);
