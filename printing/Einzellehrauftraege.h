#pragma once
// The single teachers' sheets (DruckArt 23, "Lehrauftrag einzeln"): one sheet per chosen teacher,
// in the order chosen. Each teacher's record is read from the selected year's teacher file into
// AktLehrer, where the sheet reads it; with "aus Std-Plan" (AusStdPlanLehrauftrag) its actual
// assignments are first derived from the class timetables and sorted, in memory only.
//
// In the preview every teacher has a page of its own. On a printer every sheet is a document of
// its own; into a PDF file all sheets go into one document, a page each, since a second
// document would replace the first in the file.

#include <QStringList>

class QWidget;

// Draws the sheets on fresh preview pages and shows the preview; its "Ausdruck starten" prints
// the same teachers.
void EinzellehrauftraegeVorschauen(const QStringList& kuerzel);
// The printer dialog, then the sheets on the chosen printer or into the chosen PDF file. False
// when the dialog was cancelled: nothing is printed then.
bool EinzellehrauftraegeAusdrucken(QWidget* eigner, const QStringList& kuerzel);
