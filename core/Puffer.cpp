/*
 * Defines the program-wide record buffers, each started as the blank record that Satzcodec::leer
 * builds for its type, and the file numbers. Initialisation order between source files is not
 * fixed, so no global elsewhere may take its starting value from them.
 */
#include "core/Puffer.h"

KlasseSatz AktKlasse = Satzcodec::leer<KlasseSatz>();
KlasseSatz KlasseLeer = Satzcodec::leer<KlasseSatz>();
StundeSatz MerkStunde = Satzcodec::leer<StundeSatz>();
int16_t MerkStundeNr = 0;
LehrerSatz AktLehrer = Satzcodec::leer<LehrerSatz>();
LehrerSatz LehrerLeer = Satzcodec::leer<LehrerSatz>();
AbwesenheitSatz AktAbwesenheit = Satzcodec::leer<AbwesenheitSatz>();
RaumSatz AktRaum = Satzcodec::leer<RaumSatz>();
RaumSatz RaumLeer = Satzcodec::leer<RaumSatz>();
FachSatz AktFach = Satzcodec::leer<FachSatz>();
FachSatz FachLeer = Satzcodec::leer<FachSatz>();
ZeitSatz AktZeit = Satzcodec::leer<ZeitSatz>();
AbkuerzungSatz AktAbkuerzung = Satzcodec::leer<AbkuerzungSatz>();
LehrauftragsplanSatz AktLehrauftragsplan = Satzcodec::leer<LehrauftragsplanSatz>();

// Zero matches no open file, since DateiOeffnen refuses numbers below 1.
int16_t DateinummerProfil = 0;
int16_t DateinummerKlassen = 0;
int16_t DateinummerFaecher = 0;
int16_t DateinummerLehrer = 0;
int16_t DateinummerAbwesenheit = 0;
int16_t DateinummerRaeume = 0;
int16_t DateinummerLAP = 0;
