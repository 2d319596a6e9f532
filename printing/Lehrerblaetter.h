#pragma once
// A job of one sheet per chosen teacher (the absence sheets, the school-authority forms): each
// abbreviation still in the selected year's teacher file is read into AktLehrer and drawn, in
// the order chosen. On a printer every sheet ends a document of its own; into a PDF file all go
// into one document, since a second document would replace the first in the file.

#include "core/Jahresdateien.h"
#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Suchen.h"
#include "platform/Druckerziel.h"
#include "printing/ModDruck.h"
#include "printing/Sammelziel.h"
#include "printing/frmVorschau.h"

#include <QPrinter>
#include <QStringList>
#include <functional>

class QWidget;

namespace Lehrerblaetter {

// `blatt(j)` draws the sheet of the teacher in AktLehrer, the j-th found (from 0), whose record
// number is `nr`.
template <class F> void durchgehen(int16_t druckArt, const QStringList& kuerzel, F&& blatt)
{
    DruckArt = druckArt;
    SeiteEinrichtenOffen = true;
    struct Schliessen
    {
        int16_t nr;
        ~Schliessen() { DateiSchliessen(nr); }
    } datei{LehrerdateiOeffnen(0)};
    int j = 0;
    for (const QString& kurz : kuerzel) {
        const int16_t nr = LehrerSuchen(kurz, datei.nr);
        if (nr < 1)
            continue;
        AktLehrer = SatzLesen<LehrerSatz>(datei.nr, nr);
        blatt(nr, j++);
    }
}

// `drucken(ziel)` runs the job on a printer target; a failure drops the document under way and
// goes on to the caller.
template <class F> void aufDrucker(Zeichenziel& drucker, F&& drucken)
{
    try {
        drucken(drucker);
    } catch (...) {
        drucker.KillDoc();
        drucker.setCopies(Kopien);
        throw;
    }
}

// The printer dialog, then the job on the chosen printer or into the chosen PDF file, or on
// `ersatz` when a test set one. False when the dialog was cancelled.
inline bool ausdrucken(QWidget* eigner, int16_t druckArt, Zeichenziel* ersatz,
                       const std::function<void(Zeichenziel&)>& drucken)
{
    DruckArt = druckArt;
    if (!DruckerWaehlen(eigner, 1))
        return false;
    if (ersatz) {
        aufDrucker(*ersatz, drucken);
        return true;
    }
    QPrinter& drucker = Drucker();
    if (drucker.outputFormat() == QPrinter::PdfFormat) {
        Sammelziel ziel(drucker);
        aufDrucker(ziel, drucken);
        ziel.abschliessen();
    } else {
        Druckerziel ziel(drucker);
        aufDrucker(ziel, drucken);
    }
    return true;
}

// The sheets on fresh preview pages, a page each: `blatt(ziel, nr)` draws the teacher of record
// `nr`. The preview's "Ausdruck starten" runs `ausdruck`.
inline void vorschauen(int16_t druckArt, const QStringList& kuerzel,
                       const std::function<void(Zeichenziel&, int16_t nr)>& blatt,
                       const std::function<void(QWidget*)>& ausdruck)
{
    DruckArt = druckArt;
    SeiteEinrichtenOffen = true;
    frmVorschau* vorschau = frmVorschau::laden();
    vorschau->neuerAuftrag();
    vorschau->cmdDrucken(0)->setVisible(true);
    vorschau->Ausdruck = ausdruck;
    vorschau->zeichnenUndZeigen([vorschau, druckArt, &kuerzel, &blatt] {
        durchgehen(druckArt, kuerzel, [vorschau, &blatt](int16_t nr, int j) {
            if (j > 0)
                vorschau->ziel().NewPage();
            blatt(vorschau->ziel(), nr);
        });
    });
}

} // namespace Lehrerblaetter
