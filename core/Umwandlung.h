#pragma once
// Conversion of older layouts of the subject files (28-byte records) and hour tables (168-byte
// records) of the Realschule, Hauptschule and Förderschule. A file under 2000 bytes is taken
// as old only when its size fits the old layout (whole old records, at most as many as an old
// file holds) and not today's; any other such file was cut off or damaged and is left as it
// is, so that no record of it is scrambled. The new file is written whole beside the old one
// and then put in its place in one step; a conversion that fails leaves the old file as it was.

#include "core/Dialogdienst.h"

#include <QString>
#include <QStringList>

// The files of the selected year, and of the year before it. The result names the files left
// untouched because they are damaged.
QStringList DateienAktualisieren();
QStringList DateienAktualisierenVorjahr();

// `jahr` is a school-year text with "_" (2026_27). True when the file was left as it is
// because its size fits neither layout.
bool FachdateiUmwandeln(const QString& buchstaben, const QString& jahr);
bool StundentafelUmwandeln(const QString& buchstaben, const QString& jahr);

// The notice naming the files found damaged and left as they are; an empty text when none.
Meldung BeschaedigteDateienMeldung(const QStringList& dateien);
