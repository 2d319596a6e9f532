#pragma once
// The double-booking check of the class timetable editor and what its dialog writes back.
//
// An entry placed into a period (the entry under test) is compared with every entry of the same
// period in the classes 1 to KlassenAnzahl, the shown class included with its unsaved entries;
// the working-group records are never looked at. An entry with the same teacher (or room)
// clashes when the week marks collide, unless it is a coupled lesson: a class of the same level
// with the same subject and mark, and the same room for the teacher test or the same teacher
// for the room test. Every group of every class is tested, so a later colliding group of a
// class is found even when an earlier one of the same teacher does not collide.

#include "core/Konfliktpruefung.h"
#include "core/Saetze.h"
#include "timetable/Planregeln.h"

#include <QString>
#include <vector>

namespace Doppelpruefung {

// What one frame of the double-booking dialog shows: the clashes for the teacher or the room.
struct Rahmen
{
    bool gefunden = false;
    // The last clashing entry found (in ascending class and group order) and its group.
    int gruppe = 0;
    Planregeln::Eintrag eintrag;
    // The mark shown beside it: the last non-empty mark among the clashing entries (trimmed),
    // empty when none had one.
    QString ug;
    // Every clashing class, each name after a blank (" 7a 7b").
    QString klassen;
    // The first nine clashing entries as (class record, group) pairs; place 10 stays empty.
    DoppelListe liste{};
    int anzahl = 0; // clashing entries found, also beyond the nine listed
};

struct Ergebnis
{
    Rahmen lehrer;
    Rahmen raum;
    bool doppelt() const { return lehrer.gefunden || raum.gefunden; }
};

// The check of entry (stelle.stunde, stelle.gruppe) of class record stelle.klassenNr, as
// `klassen` holds it (records from 1 on, index 0). `lehr` tests its teacher, `raum` its room; an
// empty teacher or room is not tested.
Ergebnis DoppelSuchen(const std::vector<KlasseSatz>& klassen, int klassenAnzahl, const Planstelle& stelle, bool lehr,
                      bool raum);

// One change of a listed entry.
struct Aenderung
{
    int klasse = 0;
    int gruppe = 0;
    Planregeln::Eintrag werte;
    int felder = 0; // Planregeln::Eintragsfeld mask
};

// What "Fertig" writes for a frame: every listed entry gets the fields named in `felder` from
// `neu` and keeps its own others. Pairs with class 0 are skipped.
std::vector<Aenderung> Rueckschreiben(const DoppelListe& liste, const Planregeln::Eintrag& neu, int felder);

// The fields in which the frame's values `jetzt` differ from what it showed at first (each
// compared as stored, padded to four characters).
int GeaenderteFelder(const Planregeln::Eintrag& gezeigt, const Planregeln::Eintrag& jetzt);

} // namespace Doppelpruefung
