#pragma once
// The shared current-record buffers and file numbers. They exist as the program has always
// named them, but no window relies on another leaving them alone: every window and routine
// works on copies of its own and writes through the record-file layer. The blank-record
// buffers only ever hold the blank record.

#include "core/Saetze.h"

#include <cstdint>

extern KlasseSatz AktKlasse;
extern KlasseSatz KlasseLeer;
extern StundeSatz MerkStunde;
extern int16_t MerkStundeNr;
extern LehrerSatz AktLehrer;
extern LehrerSatz LehrerLeer;
extern AbwesenheitSatz AktAbwesenheit;
extern RaumSatz AktRaum;
extern RaumSatz RaumLeer;
extern FachSatz AktFach;
extern FachSatz FachLeer;
extern ZeitSatz AktZeit;
extern AbkuerzungSatz AktAbkuerzung;
extern LehrauftragsplanSatz AktLehrauftragsplan;

// File numbers of the open files (0 = none).
extern int16_t DateinummerProfil;
extern int16_t DateinummerKlassen;
extern int16_t DateinummerFaecher;
extern int16_t DateinummerLehrer;
extern int16_t DateinummerAbwesenheit;
extern int16_t DateinummerRaeume;
extern int16_t DateinummerLAP;
