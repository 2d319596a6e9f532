#pragma once
// A teacher's actual assignments, derived from the class timetables, and the ordering of the
// 20 assignment rows.
//
// LehrauftraegeErmitteln goes through the class records 1 to `anzahlKlassen`, then the
// working-group records 47 and 48, and gives the teacher one row per subject taught in a class
// (or in a working-group record): the subject, the weekly hours weighted by the subject's hour
// factor (a lesson marked "u", "g", "1" or "2" counts half), and the classes coupled into the same
// lessons (the class itself first, at most 6; working-group rows have no class). The working-group
// records are recognised by their abbreviations "AGKl" and "AgK2"; their lessons take the hour
// factors of the teacher's school type, all others those of the class's. A slot-mark text
// per slot, shared by all classes of one call, records which entries have been counted, so that a
// coupled lesson, stored in every class concerned, counts once.
//
// Fields written: Fach, Std and Klasse(1 To 6) of the 20 rows, UnterrichtetStd and AusgleichNeu;
// the planned side and every other field keep their values. Only 20 rows can be kept: the first 20
// assignments found stay in their rows, and the hours of any further ones still count in
// UnterrichtetStd; the teacher is told once per call. An hours value that its 4-character field cannot
// hold is never stored cut: the teacher record stays unchanged and a note names the value. The computation shows
// nothing: the notes for the teacher come back in the result, and the caller shows them.

#include "core/Dialogdienst.h"
#include "core/Fortschritt.h"
#include "core/Saetze.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The hour factor of a subject in the subject file of a school type (0 for a subject not found).
using FachFaktorAbfrage = std::function<float(int16_t schulart, const QString& fach)>;

struct Lehrauftragsergebnis
{
    // Assignments found, also those beyond the 20 rows.
    int auftraege = 0;
    // Coupled classes left out because a row already held 6 classes.
    int ueberzaehligeKopplungen = 0;
    // An hours value (a row's, the hours taught or the new balance) did not fit its 4-character
    // field: the teacher record is left as it was, and a note says which value.
    bool stundenZuGross = false;
    // The notes to show, each once, in the order they arose: one when coupled classes were left
    // out, one when the 20th row has been filled, and last the one on a value too wide.
    std::vector<Meldung> hinweise;
};

// The notes of a job that derives the assignments of several teachers, to be shown once it has
// ended: each kind of note once, naming the teachers it concerns, so that no job asks for a click
// per teacher.
class Lehrauftragshinweise
{
public:
    // The result of the derivation for the teacher `lehrer` (an abbreviation).
    void aufnehmen(const QString& lehrer, const Lehrauftragsergebnis& ergebnis);
    // A note on left-out coupled classes, one on filled rows naming every teacher concerned, and
    // one with the values too wide, teacher by teacher; empty when there is nothing to say.
    std::vector<Meldung> meldungen() const;

private:
    QStringList kopplungen_, zeilen_, stundenfelder_;
};

// The class timetables of one job, each entry looked up once: its teacher, subject and week mark
// as numbers, and for every teacher the classes he teaches in. A job that derives the assignments
// of many teachers builds it once and hands it to every derivation. `klassen` (as below) must stay
// as it is while the extract is used; `faktor` is asked once per school type and subject.
class Stundenplanauszug
{
public:
    Stundenplanauszug(const std::vector<KlasseSatz>& klassen, int16_t anzahlKlassen, FachFaktorAbfrage faktor);
    ~Stundenplanauszug();
    Stundenplanauszug(const Stundenplanauszug&) = delete;
    Stundenplanauszug& operator=(const Stundenplanauszug&) = delete;

    struct Daten;
    const Daten& daten() const { return *d_; }

private:
    std::unique_ptr<Daten> d_;
};

// The rule on an extract: the same as on the records it was built from.
Lehrauftragsergebnis LehrauftraegeErmitteln(LehrerSatz& lehrer, const Stundenplanauszug& plan,
                                            Fortschritt* fortschritt = nullptr);

// The rule, on records: `klassen` holds the class records from record 1 on (48; missing ones count
// as empty); `anzahlKlassen` is taken within 0 to 46. `fortschritt` (may be null), which the caller has started
// with its range and ends, is given the number of each class record as it is taken. Gives the notes on a seventh
// coupled class and on the 20th row filled in `hinweise`; writes no file.
Lehrauftragsergebnis LehrauftraegeErmitteln(LehrerSatz& lehrer, const std::vector<KlasseSatz>& klassen,
                                            int16_t anzahlKlassen, Fortschritt* fortschritt,
                                            const FachFaktorAbfrage& faktor);

// The same on the class file open under `klassendatei`: the caller opens the class file of the
// school year at the wanted offset from the selected one (0 the selected year, -1 the year
// before) by its name, without creating any year's files, as KlasseLesen reads it, and closes
// it afterwards; records 1 to `anzahlKlassen`, 47 and 48 are read. `faktor` gives the hour factor
// from the subject files of the selected year whatever the offset (FachFaktor's factor; 0 for a
// subject not found or a school type without subject file). The records are read into a copy of
// this routine's own, kept while the file stays as it was (Dateikopie); AktKlasse and KlasseLeer
// are not touched. The teacher record is changed in
// place; the caller decides whether and where it is written.
Lehrauftragsergebnis LehrauftraegeErmitteln(LehrerSatz& lehrer, int16_t klassendatei, int16_t anzahlKlassen,
                                            Fortschritt* fortschritt, const FachFaktorAbfrage& faktor);

// Orders the actual sides (Fach, Std, Klasse moved together) of the 20 rows: subjects in
// descending order of their character codes, so that blank rows come last, and rows of one
// subject by their first class, ascending. The planned sides stay where they are.
void LehrauftraegeSortieren(LehrerSatz& lehrer);
// The same on the planned sides (FachPlan, StdPlan, KlassePlan); the actual sides stay.
void LehrauftraegeSortierenPlan(LehrerSatz& lehrer);
// Closes a gap in the planned coupled classes KlassePlan(2 To 6) of row `zeile` (1 to 20): in one
// pass over the places 2 to 5, an empty place takes the class behind it. KlassePlan(1) stays.
void KopplungNachruecken(LehrerSatz& lehrer, int16_t zeile);
