#pragma once
// Conversion of older layouts of the subject files (28-byte records) and hour tables (168-byte
// records) of the Realschule, Hauptschule and Förderschule. A file under 2000 bytes is taken
// as old only when its size fits the old layout (whole old records, at most as many as an old
// file holds) and not today's; any other such file was cut off or damaged and is left as it
// is, so that no record of it is scrambled. The new file is written whole beside the old one
// and then put in its place in one step; a conversion that fails leaves the old file as it was
// and is reported by file name. The openers of these files convert first (UmwandelnVorDemOeffnen),
// so that no window reads or writes an older layout as today's.

#include "core/Dialogdienst.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

struct Umwandlungsergebnis
{
    // Left as they are because their size fits neither layout.
    QStringList beschaedigt;
    // Files of the older layout that could not be converted (path, the reason in German).
    QList<QPair<QString, QString>> misslungen;

    Umwandlungsergebnis& operator+=(const Umwandlungsergebnis& weitere);
    friend Umwandlungsergebnis operator+(Umwandlungsergebnis a, const Umwandlungsergebnis& b) { return a += b; }
};

// The files of the selected year, and of the year before it.
Umwandlungsergebnis DateienAktualisieren();
Umwandlungsergebnis DateienAktualisierenVorjahr();

// `jahr` is a school-year text with "_" (2026_27).
Umwandlungsergebnis FachdateiUmwandeln(const QString& buchstaben, const QString& jahr);
Umwandlungsergebnis StundentafelUmwandeln(const QString& buchstaben, const QString& jahr);

// For the openers: converts the subject file ("F") or hour table ("ST") of school type
// `buchstaben` in year `jahr` when it still has the older layout, and raises an error naming the
// file when that fails. Other kinds and school types pass unchanged.
void UmwandelnVorDemOeffnen(const QString& art, const QString& buchstaben, const QString& jahr);

// The notice naming the files found damaged and left as they are; an empty text when none.
Meldung BeschaedigteDateienMeldung(const QStringList& dateien);
// The notice naming the files whose conversion failed, each with its reason; an empty text when none.
Meldung MisslungeneUmwandlungMeldung(const QList<QPair<QString, QString>>& dateien);
// Both notices of a conversion run, those with something to say.
std::vector<Meldung> UmwandlungsMeldungen(const Umwandlungsergebnis& ergebnis);
