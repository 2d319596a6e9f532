/*
 * Defines the state the windows share, with its start values.
 */
#include "core/Fensterzustand.h"

float FaktorX = 1.0f;
float FaktorY = 1.0f;
int32_t GespeicherteFarbe = 0xFFFFFF;
int16_t GewaehlteSchulart = 0;
int16_t ListenAuswahl = 0;
bool AntwortJa = false;
int16_t AktLehrerNr = 0;
