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

// The full save: every order field becomes "0 ", then the subject found on line L of sequence k
// (its record number in `gefunden[L - 1][k - 1]`, 0 or less for none) gets L. A subject on
// several lines of a sequence ends with the highest.
void FolgenNeu(std::vector<FachSatz>& faecher, const std::vector<std::array<int, 3>>& gefunden);

} // namespace Fachfolge
