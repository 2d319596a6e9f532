// Figures of the master-data windows and the teacher's week plan: each opened on the full year
// and closed by its own close button, beside a bare window of the same controls (Leerfenster).

#include "bench/Leerfenster.h"
#include "bench/Messung.h"
#include "bench/Vollesjahr.h"

#include "masterdata/FrmAbwesenheit.h"
#include "masterdata/FrmFach.h"
#include "masterdata/FrmFachFolge.h"
#include "masterdata/FrmLehr.h"
#include "masterdata/FrmRaum.h"
#include "masterdata/FrmRestdaten.h"
#include "masterdata/FrmZeit.h"
#include "timetable/FrmLehrerPlan.h"

#include <QAbstractButton>
#include <QApplication>
#include <memory>

namespace {

void ereignisseAbarbeiten()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A window: how it is loaded and how its own button closes it.
template <class F> Figur fensterfigur(const QString& name, std::function<QAbstractButton*(F&)> schliessen)
{
    const auto oeffnen = [schliessen] {
        auto* f = new F;
        f->show();
        ereignisseAbarbeiten();
        schliessen(*f)->click();
        ereignisseAbarbeiten();
    };
    // The bare copy is taken from a window loaded once; it closes as the figure's do.
    auto* vorlage = new F;
    auto leer = std::make_shared<Leerfenster>(vorlage);
    schliessen(*vorlage)->click();
    ereignisseAbarbeiten();
    // A window of this kind opens and closes as quickly as one of a master-data grid may
    // (the class grid's target): 1.5 times the bare window. Reported, not enforced.
    return {QStringLiteral("opening and closing ") + name, oeffnen,
            QStringLiteral("a bare window of its %1 controls and texts").arg(leer->anzahl()),
            [leer] { leer->oeffnenUndSchliessen(); }, Ziel::gemeldet(1.5)};
}

const bool angemeldet = FigurenAnmelden(31, [](Vollesjahr&) {
    return std::vector<Figur>{
        fensterfigur<FrmLehr>(QStringLiteral("the teacher grid"), [](FrmLehr& f) { return f.cmdAktion(1); }),
        fensterfigur<FrmRaum>(QStringLiteral("the room grid"), [](FrmRaum& f) { return f.cmdAktion(1); }),
        fensterfigur<FrmFach>(QStringLiteral("the subject grid"), [](FrmFach& f) { return f.cmdAktion(1); }),
        fensterfigur<FrmFachFolge>(QStringLiteral("the subject order"), [](FrmFachFolge& f) { return f.cmdAktion(1); }),
        fensterfigur<FrmZeit>(QStringLiteral("the lesson times"), [](FrmZeit& f) { return f.cmdAktion(1); }),
        fensterfigur<FrmRestdaten>(QStringLiteral("the teachers' further data"),
                                   [](FrmRestdaten& f) { return f.cmdEnde(0); }),
        fensterfigur<FrmAbwesenheit>(QStringLiteral("the absences"), [](FrmAbwesenheit& f) { return f.cmdEnde(0); }),
        fensterfigur<FrmLehrerPlan>(QStringLiteral("the teacher's week plan"),
                                    [](FrmLehrerPlan& f) { return f.cmdBeenden; }),
    };
});

} // namespace
