#pragma once
// The lists drawn by ListeDrucken, each on the page ListeDrucken has set up.

#include "core/Saetze.h"
#include "platform/Zeichenziel.h"

#include <QString>
#include <cstdint>
#include <functional>

// The teacher lists of DruckArt 1: 0 "Lehrerliste", 1 with phone numbers, 2 with addresses,
// 7 the absence statistics.
void Lehrerliste(Zeichenziel& ziel, int16_t variante);
// The class lists of DruckArt 3: 0 "Klassenliste", 1 with pupil counts, 2 with subject teachers.
void Klassenliste(Zeichenziel& ziel, int16_t variante);
// The room lists of DruckArt 2: 0 "Verzeichnis der Räume", 1 "Raumkurzplan".
void Raumliste(Zeichenziel& ziel, int16_t variante);
// Teacher list 7: days of absence by reason.
void Abwesenheitsstatistik(Zeichenziel& ziel);

// What every teacher list shares: rows sized so that all teachers of the list's file fit the
// page, the page header, then `koepfe` for the column headers, the school-type question, and
// for every listed teacher `zeile` at its row's baseline PosY with the rule under the row.
void LehrerZeilenDrucken(Zeichenziel& ziel, const std::function<void()>& koepfe,
                         const std::function<void(const LehrerSatz&)>& zeile);

// The school type a teacher list shows: 0 all, 1 or 2. Asked when the school has several school
// types; the question repeats until the answer is 0, 1 or 2; an empty answer (also Cancel)
// means all.
int16_t ListenSchulart();
