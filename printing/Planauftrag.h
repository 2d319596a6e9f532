#pragma once
// A job of class, teacher or room plans (DruckArt 11, 12, 13) from the print selection: the
// chosen abbreviations in list order, each looked up in its year file and drawn by its report.
// An abbreviation the file no longer holds has no plan and no page.
//
// On a printer every plan is a document of its own (teacher plans four to a sheet: every sheet);
// into a PDF file all go into one document, a page (or sheet) each. A failure discards the
// document under way, sets the copies back and goes on to the caller; what was ended before
// stays printed.

#include "core/Satzdatei.h"

#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class QWidget;
class Zeichenziel;

// All records of the open file `nr`, which is closed on every way out.
template <class S> std::vector<S> DateiLesenUndSchliessen(int16_t nr)
{
    struct Schluss
    {
        int16_t nr;
        ~Schluss() { DateiSchliessen(nr); }
    } schluss{nr};
    return SaetzeLesen<S>(nr);
}

struct Planauswahl
{
    int16_t druckArt = 11;
    QStringList kuerzel;
    bool nullstunde = false; // "mit Nullstunde" of the class plans
};

// The plans drawn on `drucker` (a printer target), every document ended there.
void PlaeneDrucken(const Planauswahl& auswahl, Zeichenziel& drucker);
// On fresh preview pages, one per plan (four teachers a page with DinA6); the preview is shown,
// and its "Ausdruck starten" prints the same plans.
void PlaeneVorschauen(const Planauswahl& auswahl);
// The printer dialog, then the plans on the chosen printer or into the chosen PDF file. False
// when the dialog was cancelled.
bool PlaeneAusdrucken(QWidget* eigner, const Planauswahl& auswahl);

// The printer dialog for a job of `druckArt`, then `zeichnen` on the chosen printer, or into the
// chosen PDF file as one document. False when the dialog was cancelled.
bool AuftragAusdrucken(QWidget* eigner, int16_t druckArt, const std::function<void(Zeichenziel&)>& zeichnen);

// Tests draw the printer's plans on `ziel` in its place (nullptr: the printer again).
void PlandruckerErsetzen(Zeichenziel* ziel);
