#pragma once
// The absence sheet ("ABWESENHEITSBLATT", DruckArt 24): the absences of one teacher that begin in
// one calendar year. A school year runs from August to July, so the entries come from the absence
// records of the selected school year and of the one before.
//
// One sheet holds 25 rows; more entries continue on further sheets with the same head. On a
// printer every teacher's sheets are a document of their own; into a PDF file all go into one
// document.

#include "core/Saetze.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class QWidget;
class Zeichenziel;

// The calendar year of the sheets; the absence window and the print selection set it.
extern int16_t AbwesenheitsJahr;

struct Abwesenheitszeile
{
    QDate beginn;
    QString beginnText, endeText, grund, erlaeuterung;
};

// The entries of the teacher (record `lehrerNr` of the selected year, `lehrer` its record) that
// begin in `jahr`, sorted by their first day. Left out: part-day absences (end "01.01.1000"),
// reason 6 and above, begin texts that are no date. The previous year's record counts only when
// it belongs to the same person: the same date of birth, or where either lacks one, the same
// surname and first name. Reads through AktAbwesenheit.
std::vector<Abwesenheitszeile> AbwesenheitenSammeln(int16_t lehrerNr, const LehrerSatz& lehrer, int jahr);

// The sheets of the teacher in AktLehrer (record `lehrerNr`) for AbwesenheitsJahr; on a printer
// the document is ended and the copies set back to Kopien.
void AbwesenheitsblattDrucken(int16_t lehrerNr, Zeichenziel& ziel);

// "Mo, 6.3.2006": German weekday whatever the locale.
QString AbwesenheitsDatum(const QDate& datum);

// The job of the print selection: one teacher after the other, in the order given; an
// abbreviation no longer in the teacher file has no sheet.
void AbwesenheitsblaetterDrucken(const QStringList& kuerzel, Zeichenziel& drucker);
void AbwesenheitsblaetterVorschauen(const QStringList& kuerzel);
// The printer dialog, then the sheets; false when it was cancelled.
bool AbwesenheitsblaetterAusdrucken(QWidget* eigner, const QStringList& kuerzel);

// The sheet of teacher record `lehrerNr` in the preview; its "Ausdruck starten" prints that sheet.
void AbwesenheitsblattVorschauen(int16_t lehrerNr);

// Tests draw the printer's sheets on `ziel` in its place (nullptr: the printer again).
void AbwesenheitsdruckerErsetzen(Zeichenziel* ziel);
