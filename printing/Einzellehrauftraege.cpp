/*
 * Produces one assignment sheet per chosen teacher, for the preview or for a printer. Both ways
 * share lehrerDurchgehen, which loads a teacher into the global AktLehrer and then calls back to
 * have the sheet drawn from there. The callbacks differ just in where the sheet goes and how it is
 * set apart from the one before.
 */
#include "printing/Einzellehrauftraege.h"

#include "core/Dialogdienst.h"
#include "core/Jahresdateien.h"
#include "core/Jahresroutinen.h"
#include "core/Programmstart.h"
#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Suchen.h"
#include "platform/Druckerziel.h"
#include "printing/Listendruck.h"
#include "printing/ModDruck.h"
#include "printing/Sammelziel.h"
#include "printing/frmVorschau.h"

#include <QPrinter>
#include <optional>

namespace {

// The teacher loop: `blatt` draws the sheet of the teacher in AktLehrer, who is the j-th (from 0).
template <class F> void lehrerDurchgehen(const QStringList& kuerzel, F&& blatt)
{
    DruckArt = 23;
    SeiteEinrichtenOffen = true;
    const int16_t datei = LehrerdateiOeffnen(0);
    DateinummerProfil = datei;
    // The class timetables are read once for all sheets.
    std::optional<Jahresstundenplan> plan;
    if (AusStdPlanLehrauftrag)
        plan.emplace(int16_t(0), AnzahlKlassen(0));
    ListenFortschrittBereich(1, int(kuerzel.size()) + 5);
    // On every way out: the bar back at its start, the file closed.
    struct Abschluss
    {
        int16_t datei;
        ~Abschluss()
        {
            ListenFortschrittWert(1);
            DateiSchliessen(datei);
        }
    } abschluss{datei};
    Lehrauftragshinweise hinweise;
    int j = 0;
    for (const QString& kurz : kuerzel) {
        // A teacher removed since the selection was made has no sheet.
        const int16_t nr = LehrerSuchen(kurz, datei);
        if (nr < 1)
            continue;
        AktLehrer = SatzLesen<LehrerSatz>(datei, nr);
        // The record in AktLehrer is changed before `blatt` runs, because the sheet is drawn from
        // it; nothing here writes it back to the file.
        if (plan) {
            hinweise.aufnehmen(kurz, plan->ermitteln(AktLehrer));
            LehrauftraegeSortieren(AktLehrer);
        }
        ListenFortschrittWert(j + 1);
        blatt(j++);
    }
    // The notes of the whole run are shown together after the last sheet, so they do not interrupt
    // the drawing.
    MeldungenZeigen(hinweise.meldungen());
}

} // namespace

void EinzellehrauftraegeVorschauen(const QStringList& kuerzel)
{
    DruckArt = 23;
    frmVorschau* vorschau = frmVorschau::laden();
    vorschau->neuerAuftrag();
    vorschau->cmdDrucken(0)->setVisible(true);
    // The job holds its own copy of the list, as it can be started after the caller's list is
    // gone.
    vorschau->Ausdruck = [kuerzel](QWidget* eigner) { EinzellehrauftraegeAusdrucken(eigner, kuerzel); };
    vorschau->zeichnenUndZeigen([vorschau, &kuerzel] {
        lehrerDurchgehen(kuerzel, [vorschau](int j) {
            if (j > 0)
                vorschau->ziel().NewPage();
            ListeDrucken(vorschau->ziel(), 0);
        });
    });
}

bool EinzellehrauftraegeAusdrucken(QWidget* eigner, const QStringList& kuerzel)
{
    DruckArt = 23;
    if (!DruckerWaehlen(eigner, 1))
        return false;
    QPrinter& drucker = Drucker();
    if (drucker.outputFormat() == QPrinter::PdfFormat) {
        Sammelziel ziel(drucker);
        lehrerDurchgehen(kuerzel, [&ziel](int) { ListeDrucken(ziel, 0); });
        // Comes after the loop, when the sheets of all teachers have been drawn on the one target.
        ziel.abschliessen();
    } else {
        lehrerDurchgehen(kuerzel, [&drucker](int) {
            // Created inside the callback, so a sheet's target is gone before the next teacher is
            // loaded.
            Druckerziel ziel(drucker);
            ListeDrucken(ziel, 0);
        });
    }
    return true;
}
