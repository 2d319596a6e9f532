#pragma once
// What the class lists show: their rows, the pupil sums and the subject teachers of a class.

#include "core/Saetze.h"

#include <QString>
#include <cstdint>
#include <vector>

// One row of a class list, in the order the rows follow each other.
struct Klassenzeile
{
    enum Art {
        Klasse,        // a class: `satz` is its record number
        Stufenwechsel, // the empty row between two class levels
        Summe,         // the sums of the level group above
        Gesamtsumme,
        Schnitt, // the totals divided by the number of classes
    };
    Art art = Klasse;
    int16_t satz = 0;
    // Pupils, girls and boys as printed: a class's as stored (trimmed), sums as whole numbers,
    // the averages with one decimal after a comma.
    QString schueler, maedchen, jungen;
    bool operator==(const Klassenzeile&) const = default;
};

// The classes of a class file (record 1 at index 0): records 1 to 46 up to the first blank name.
int16_t KlassenZaehlen(const std::vector<KlasseSatz>& klassen);

// "Klassenliste": the classes, and an empty row wherever the level changes, also after the last
// class when the record that ends the list has another level text.
std::vector<Klassenzeile> KlassenlisteZeilen(const std::vector<KlasseSatz>& klassen);

// "Klassenliste mit Schülerzahlen": the classes, after each group of one level its sums, then
// the totals and the average per class. A class level may come back later: it starts a new
// group. There is no limit to the number of groups.
std::vector<Klassenzeile> SchuelerzahlenZeilen(const std::vector<KlasseSatz>& klassen);

// One entry of the class list with subject teachers.
struct Fachlehrer
{
    QString fach, lehrer; // trimmed
    bool operator==(const Fachlehrer&) const = default;
};

// Every subject of `faecher` (file order) that the class's timetable holds, with the teacher of
// each group that gives it in the first slot of the week in which it is taught.
std::vector<Fachlehrer> FachlehrerDerKlasse(const KlasseSatz& klasse, const std::vector<FachSatz>& faecher);
