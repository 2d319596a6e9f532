#pragma once
// Conversion of older layouts of the subject files (28-byte records) and hour tables (168-byte
// records) of the Realschule, Hauptschule and Förderschule. A file under 2000 bytes is taken
// as old. The new file is written whole to "Fach.tmp" or "StTaf.tmp" in the data directory and
// then put in the old one's place in one step; the conversions report nothing, and one that
// fails leaves the old file as it was.

#include <QString>

// The files of the selected year, and of the year before it.
void DateienAktualisieren();
void DateienAktualisierenVorjahr();

// `jahr` is a school-year text with "_" (2026_27).
void FachdateiUmwandeln(const QString& buchstaben, const QString& jahr);
void StundentafelUmwandeln(const QString& buchstaben, const QString& jahr);
