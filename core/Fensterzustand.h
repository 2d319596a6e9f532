#pragma once
// Shared state of the windows and of the small dialogs they open.

#include <cstdint>

// Factors of the real screen to the 800 x 600 design; every window recomputes them as it loads.
extern float FaktorX;
extern float FaktorY;
// The background colour (0xRRGGBB) that the last Hervorheben replaced; one for the whole program.
extern int32_t GespeicherteFarbe;
// The school type chosen last (codes 1 to 5), set by the school-type question and by the
// windows that take the profile's school type.
extern int16_t GewaehlteSchulart;
// Position + 1 of the line last taken from the pick list; 0 when nothing was chosen.
extern int16_t ListenAuswahl;
// The answer of the notice window frmMessage: true for "Ja", false for "Nein".
extern bool AntwortJa;
// The teacher record the personal-data or absence window showed last, set when it closes; the
// teacher grid puts the focus on that row.
extern int16_t AktLehrerNr;
