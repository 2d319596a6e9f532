#pragma once
// The period conflict test: whether an entry placed in a timetable period collides with what
// the class timetables already hold, and the shared state the timetable editor keeps for it.
//
// Week-rhythm marks (`UG`): blank every week, "u" odd and "g" even weeks, "1" first and "2"
// second half-year. Two entries of one period collide unless one is "u" and the other "g", or
// one is "1" and the other "2".

#include "core/Saetze.h"
#include "core/Satzfelder.h"

#include <QString>
#include <cstdint>
#include <vector>

// Accepted double bookings, one per column: row 1 the class record number, row 2 the entry
// (group) 1 to 6; a column of zeros holds no pair.
using DoppelListe = Feld2<int16_t, 1, 2, 1, 10>;

// Text of the last conflict found by SchonVerplant in modes 2 and 3; a scan without a
// conflict leaves it as it was.
extern QString KonfliktMeldung;
// Filled by the timetable editor's double-booking check with the bookings the user has seen.
extern DoppelListe LehrerDoppelListe;
extern DoppelListe RaumDoppelListe;
// Set by the timetable editor, its group dialog and the teacher plan when a grid field gets the
// focus: the slot 1 to 55, the class record and the entry 1 to 6 being edited.
extern int16_t AktStunde;
extern int16_t AktKlassenNr;
extern int16_t AktGruppe;

// 1 when an entry with the mark `neu` collides with an entry with the mark `alt` of the same
// period, else 0. Marks are trimmed and compared case-sensitively ("U" is no week mark).
int16_t WochenKollision(const QString& neu, const QString& alt);

// The entry being placed: slot, class record and entry number.
struct Planstelle
{
    int16_t stunde = 0;
    int16_t klassenNr = 0;
    int16_t gruppe = 0;
};

struct Konflikt
{
    bool verplant = false;
    // The text for KonfliktMeldung; empty when nothing was found or in mode 1.
    QString meldung;
};

// The rule, on records. `klassen` holds the class records from record 1 on (index 0); only
// records 1 to 46 are looked at, missing ones count as empty. Modes: 1 compares the subject,
// 2 a teacher and 3 a room (in 2 and 3 the abbreviation is compared with the teacher and the
// room of each entry, and the entries listed in the mode's list and the entry `stelle` itself
// are exempt). Any other mode finds nothing. The first conflict in ascending class and entry
// order is reported; the message holds `kuerzel` untrimmed.
Konflikt KonfliktSuchen(const std::vector<KlasseSatz>& klassen, const QString& kuerzel, const QString& ug,
                        int16_t modus, const Planstelle& stelle, const DoppelListe& lehrerDoppel,
                        const DoppelListe& raumDoppel);

// True when `kuerzel` is already placed in slot AktStunde of one of the classes 1 to 46 with a
// colliding week mark; takes the editing position and the lists from the shared state above
// and sets KonfliktMeldung on a conflict in modes 2 and 3.
bool SchonVerplant(const QString& kuerzel, const QString& ug, int16_t modus, const std::vector<KlasseSatz>& klassen);

// The same on the class file open under `klassendatei`: the caller opens the class file of the
// selected year (KlassendateiOeffnen with offset 0) and closes it afterwards. Records 1 to 46
// are read into a copy of this routine's own, kept while the file stays as it was (Dateikopie);
// AktKlasse stays as the editor holds it.
bool SchonVerplant(const QString& kuerzel, const QString& ug, int16_t modus, int16_t klassendatei);
