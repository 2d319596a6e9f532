#include "printing/Planauftrag.h"

#include "core/Jahresdateien.h"
#include "core/Programmstart.h"
#include "core/Satzdatei.h"
#include "core/Textroutinen.h"
#include "platform/Druckerziel.h"
#include "printing/ModDruck.h"
#include "printing/Sammelziel.h"
#include "printing/Stundenplaene.h"
#include "printing/frmVorschau.h"

#include <QCoreApplication>
#include <QPrinter>

namespace {

Zeichenziel*& druckerErsatz()
{
    static Zeichenziel* ziel = nullptr;
    return ziel;
}

// The windows stay responsive while a long job goes to the printer. The preview's pages are not
// handed to the window events: the preview could be closed under them.
void warten(const Zeichenziel& ziel)
{
    if (ziel.istDrucker())
        QCoreApplication::processEvents();
}

// The record of each abbreviation found, in order; `plan` draws it as the n-th plan (from 1).
template <class S> std::vector<S> gefunden(const std::vector<S>& saetze, const QStringList& kuerzel)
{
    std::vector<S> treffer;
    for (const QString& k : kuerzel)
        for (const S& s : saetze)
            if (TextVergleich(k, s.Kurz) == 1) {
                treffer.push_back(s);
                break;
            }
    return treffer;
}

// Draws every plan of the job; `seite(n)` gives the target of the n-th plan (from 1).
template <class F> void durchgehen(const Planauswahl& a, F&& seite)
{
    DruckArt = a.druckArt;
    const Plandaten daten = PlandatenLesen(a.nullstunde);
    int16_t n = 0;
    switch (a.druckArt) {
    case 11:
        for (const KlasseSatz& k : gefunden(daten.klassen, a.kuerzel)) {
            Zeichenziel& ziel = seite(++n);
            if (n == 1)
                SeiteEinrichten(ziel, 20, 10, 0, 0);
            warten(ziel);
            KlassenplanDrucken(k, daten, ziel);
        }
        break;
    case 12:
        for (const LehrerSatz& l : gefunden(DateiLesenUndSchliessen<LehrerSatz>(LehrerdateiOeffnen(0)), a.kuerzel)) {
            Zeichenziel& ziel = seite(++n);
            warten(ziel);
            LehrerplanDrucken(l, n, daten, ziel);
        }
        // A last sheet with fewer than four plans.
        if (DinA6 && n % 4 != 0) {
            Zeichenziel& ziel = seite(0);
            if (ziel.istDrucker()) {
                ziel.EndDoc();
                ziel.setCopies(Kopien);
            }
        }
        break;
    case 13:
        for (const RaumSatz& r : gefunden(DateiLesenUndSchliessen<RaumSatz>(RaumdateiOeffnen(0)), a.kuerzel)) {
            Zeichenziel& ziel = seite(++n);
            warten(ziel);
            RaumplanDrucken(r, daten, ziel);
        }
        break;
    default:
        break;
    }
}

} // namespace

void PlandruckerErsetzen(Zeichenziel* ziel)
{
    druckerErsatz() = ziel;
}

void PlaeneDrucken(const Planauswahl& auswahl, Zeichenziel& drucker)
{
    SeiteEinrichtenOffen = true;
    try {
        durchgehen(auswahl, [&drucker](int16_t) -> Zeichenziel& { return drucker; });
    } catch (...) {
        drucker.KillDoc();
        drucker.setCopies(Kopien);
        throw;
    }
}

void PlaeneVorschauen(const Planauswahl& auswahl)
{
    DruckArt = auswahl.druckArt;
    SeiteEinrichtenOffen = true;
    frmVorschau* vorschau = frmVorschau::laden();
    vorschau->neuerAuftrag();
    vorschau->cmdDrucken(0)->setVisible(true);
    vorschau->Ausdruck = [auswahl](QWidget* eigner) { PlaeneAusdrucken(eigner, auswahl); };
    const bool viertel = auswahl.druckArt == 12 && DinA6;
    vorschau->zeichnenUndZeigen([vorschau, &auswahl, viertel] {
        Zeichenziel& ziel = vorschau->ziel();
        durchgehen(auswahl, [&ziel, viertel](int16_t n) -> Zeichenziel& {
            // A page for the first plan is there; four teachers share a page.
            if (n > 1 && (!viertel || n % 4 == 1))
                ziel.NewPage();
            return ziel;
        });
    });
}

bool AuftragAusdrucken(QWidget* eigner, int16_t druckArt, const std::function<void(Zeichenziel&)>& zeichnen)
{
    DruckArt = druckArt;
    if (!DruckerWaehlen(eigner, DruckArtQuerformat(druckArt) ? 2 : 1))
        return false;
    if (Zeichenziel* ersatz = druckerErsatz()) {
        zeichnen(*ersatz);
        return true;
    }
    QPrinter& drucker = Drucker();
    if (drucker.outputFormat() == QPrinter::PdfFormat) {
        Sammelziel ziel(drucker);
        zeichnen(ziel);
        ziel.abschliessen();
    } else {
        Druckerziel ziel(drucker);
        zeichnen(ziel);
    }
    return true;
}

bool PlaeneAusdrucken(QWidget* eigner, const Planauswahl& auswahl)
{
    return AuftragAusdrucken(eigner, auswahl.druckArt, [&auswahl](Zeichenziel& ziel) { PlaeneDrucken(auswahl, ziel); });
}
