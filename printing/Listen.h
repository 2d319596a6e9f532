#pragma once
// The lists drawn by ListeDrucken, each on the page ListeDrucken has set up.

#include "core/Saetze.h"
#include "platform/Zeichenziel.h"

#include <QString>
#include <cstdint>

// The teacher lists of DruckArt 1: 0 "Lehrerliste", 1 with phone numbers, 2 with addresses,
// 3 with assignments, 4 with load figures, 5 the short plan, 6 sorted by birthdays,
// 7 the absence statistics.
void Lehrerliste(Zeichenziel& ziel, int16_t variante);
// The class lists of DruckArt 3: 0 "Klassenliste", 1 with pupil counts, 2 with subject teachers.
void Klassenliste(Zeichenziel& ziel, int16_t variante);
// The room lists of DruckArt 2: 0 "Verzeichnis der Räume", 1 "Raumkurzplan".
void Raumliste(Zeichenziel& ziel, int16_t variante);
// Teacher list 7: days of absence by reason.
void Abwesenheitsstatistik(Zeichenziel& ziel);

// The school type a teacher list shows: 0 all, 1 or 2. Asked when the school has several school
// types; the question repeats until the answer is 0, 1 or 2; an empty answer (also Cancel)
// means all.
int16_t ListenSchulart();
// The subject list (DruckArt 4) and the subject groups "Fachschaften" (DruckArt 7) of the
// subject file DateinummerProfil.
void Fachliste(Zeichenziel& ziel);
// The subject order of the school-authority form (DruckArt 5) of the subject file
// DateinummerProfil, for GewaehlteSchulart.
void Fachfolgeliste(Zeichenziel& ziel);
// The overview of reductions and working groups (DruckArt 10) of the teacher file
// DateinummerProfil.
void Ermaessigungsuebersicht(Zeichenziel& ziel);
// The single teacher's sheet (DruckArt 23) of the teacher in AktLehrer.
void Lehrerblatt(Zeichenziel& ziel);
