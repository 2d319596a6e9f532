#pragma once
// The landscape plans with several classes, teachers or rooms side by side.
//
// Overall plans (DruckArt 14 classes "STUNDENPLAN", 15 teachers "LEHRERPLAN", 16 rooms
// "RAUMPLAN", 18 the substitution aid "Vertretungsplan"): one school day a page, the items of
// DruckAuswahl as columns, the eleven periods of the day as rows (the midday period between 6 and
// 7). More items than a page holds continue on further page sets; the pages come set by set and,
// within a set, in the order of DruckTage. Only the first set carries the heading.
//
// Occupancy plans (20 rooms, 21 teachers, 22 classes): the first four items of DruckAuswahl for
// the whole week on one page, each weekday split into four narrow columns, headed DruckUeberschrift.
//
// Page millimetres on a drawing area of 280 x 170 mm with margins of 8 mm, fitted to the paper.
// The year's class file (and the teacher or room file) is read once per job; an abbreviation its
// file no longer holds keeps its column label, and its column stays empty.

#include <cstdint>

class QWidget;
class Zeichenziel;

// The job of DruckArt on `ziel`: on a printer a page change between pages and the document ended
// after the last; on the preview every further page is a new preview page. A failure discards the
// printer's document, sets the copies back and goes on to the caller.
void GesamtplanDrucken(Zeichenziel& ziel);

// The pages of DruckArt in the preview, whose "Ausdruck starten" prints the same job.
void GesamtplanVorschauen();
// The printer dialog, then the job on the chosen printer or into the chosen PDF file. False when
// the dialog was cancelled.
bool GesamtplanAusdrucken(QWidget* eigner);
