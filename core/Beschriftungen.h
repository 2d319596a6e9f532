#pragma once
// The row and column titles file "Captions.PVQ" of the program directory: which record each
// window reads. Records 1 to 4 and 11 to 22 run Realschule, Hauptschule, Grundschule,
// Förderschule, not in the order of the school-type codes (1 RS, 2 HS, 3 FS, 4 GS).
//
// | record   | read by                                 | entries                        |
// |----------|-----------------------------------------|--------------------------------|
// | 1 to 4   | subject window: canon titles             | Zeile 1 to 50                  |
// | 5 to 7   | contingent table RS, HS, GS              | Zeile 1 to 25                  |
// | 6        | teacher-demand sheets GS, HS, GHS        | Kurz 1 to 25 (column captions) |
// | 8 to 10  | contingent table and subject hours FS,   | Zeile                          |
// |          | levels up to 3, 4 to 6, 7 and above      |                                |
// | 11 to 22 | subject order, three sequences per type  | Zeile; "+" marks a heading     |
// | 23, 24   | subject hours RS; HS from level 5        | Zeile 1 to ProfilZahl          |
// | 28       | subject hours GS and HS below level 5    | Zeile 1 to ProfilZahl          |
// Records 25 to 27 are read by no window.

#include "core/Saetze.h"

#include <QString>
#include <cstdint>

inline const QString CaptionsDateiName = QStringLiteral("Captions.PVQ");

// Opens the titles file of the program directory for reading under a free number. A missing
// file is not created: its records read as empty records, so every title is empty.
int16_t CaptionsOeffnen();
// One record of the titles file, opened and closed here.
CaptionsSatz CaptionsLesen(int16_t satznr);

// The record of a school type's canon titles (subject window); 0 for codes outside 1 to 4.
int16_t KanonSatz(int16_t schulart);
// The record of sequence `folge` (1 to 3) of the school-authority form; 0 for codes outside 1 to 4.
int16_t FolgeSatz(int16_t schulart, int folge);
// The contingent table's row titles of a school type at a class level.
int16_t KontingentSatz(int16_t schulart, int stufe);
// The subject-hours window's row titles of a school type at a class level.
int16_t FachstundenSatz(int16_t schulart, int stufe);
// The column captions of the teacher-demand sheets (in Kurz 1 to 25).
constexpr int16_t BedarfSpaltenSatz = 6;

// A title as a label shows it: the entry without its leading and trailing blanks.
QString TitelText(const QString& eintrag);
// An entry of the school-authority form records that is a group heading ("+" first).
bool IstUeberschrift(const QString& eintrag);
