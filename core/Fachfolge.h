#pragma once
// The subject order on the school-authority form, as its window and the print use it: the form of
// each school type, the order fields Folge1 to Folge3 of the subject records, and the full save
// from the grid.

#include "core/Dialogdienst.h"
#include "core/Saetze.h"

#include <QString>
#include <array>
#include <vector>

namespace Fachfolge {

// The form of a school type: its lines and entries (lines and "+" headings) in the titles file,
// the titles records of the three sequences, the entry that begins the right half of the grid,
// and the grid's frame caption.
struct Formular
{
    int AnzahlZeilen = 0;
    int AnzahlEintraege = 0;
    std::array<int, 3> FolgeSatz{};
    int SpaltenWechsel = 0;
    QString Rahmen;
};
// The form of school types 1 to 4; AnzahlZeilen 0 for other codes.
Formular FormularVon(int schulart);

// The order field of sequence `folge` (1 to 3).
QString& Folgefeld(FachSatz& f, int folge);
// The line a stored order value names: the number at the start of the trimmed text; 0 (not
// listed) when it is not above 0 or above `zeilen`.
int FolgeWert(const QString& gespeichert, int zeilen);
// A line number as stored: decimal, left-justified in two characters ("7 ", "12").
QString FolgeText(int zeile);

Meldung NichtDefiniert(const QString& kurz4);

// The subject on each line of each sequence: `zeilen` lines of three record numbers (from 1; 0
// for none). A later subject naming the same line replaces an earlier one.
std::vector<std::array<int, 3>> Belegung(const std::vector<FachSatz>& faecher, int zeilen);

// A line of the grid the user changed: line `zeile` of sequence `folge` now holds subject `nr`
// (record number from 1; 0 for none).
struct Zeilenwahl
{
    int folge = 1;
    int zeile = 1;
    int nr = 0;
};
// Writes the changed lines onto the subjects as they stand: every subject naming a changed line
// of its sequence loses it ("0 "), then each chosen subject gets its line. Every other order
// field stays as it is, so that what another window wrote meanwhile is kept.
void FolgenAendern(std::vector<FachSatz>& faecher, const std::vector<Zeilenwahl>& aenderungen, int zeilen);

} // namespace Fachfolge
