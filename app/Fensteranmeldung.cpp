/*
 * Fills the window and import tables through which the menus reach the rest of the program. The
 * start-data menu and the main menu own their tables and look openers up by name; the planning
 * menu's table lives here and is reached through a callback given to that window. FensterAnmelden
 * has to run before the buttons concerned are used, since their entries start out empty. An opener
 * builds its window when it is called, so registering creates none.
 */
#include "app/Fensteranmeldung.h"

#include "app/FrmAnfang.h"
#include "app/FrmHauptmenue.h"
#include "app/Menueoeffner.h"
#include "demand/frmLehrerBedarfGHS.h"
#include "demand/frmLehrerBedarfGS.h"
#include "demand/frmLehrerBedarfHS.h"
#include "demand/frmLehrerBedarfRS.h"
#include "hourtables/FrmFachLehrauftragsplan.h"
#include "hourtables/FrmKontingentTafel.h"
#include "import/AlteDatenUmwandeln.h"
#include "import/UntisEinlesen.h"
#include "masterdata/FrmAbwesenheit.h"
#include "masterdata/FrmFach.h"
#include "masterdata/FrmFachFolge.h"
#include "masterdata/FrmKlassen.h"
#include "masterdata/FrmLehr.h"
#include "masterdata/FrmRaum.h"
#include "masterdata/FrmZeit.h"
#include "planning/FrmPlanung.h"
#include "planning/Lehrauftragsarbeit.h"
#include "planning/frmDeputatPlan.h"
#include "planning/frmLehrauftraege.h"
#include "printing/FrmAuswahl.h"
#include "printing/FrmStatistik.h"
#include "timetable/FrmLehrerPlan.h"
#include "timetable/FrmQtlPlan.h"

namespace {

// The windows the planning menu opens.
Fenstertabelle& Planungstabelle()
{
    // Built on the first call and shared from then on, so FensterAnmelden and the planning menu's
    // callback see the same entries.
    static Fenstertabelle tabelle;
    return tabelle;
}

FrmPlanung* PlanungsmenueLaden()
{
    Planungsfenster fenster;
    // The table is consulted at the moment a window is asked for, so an entry made after the
    // planning menu was built still counts.
    fenster.zeigen = [](const QString& name) { FensterZeigen(name, Planungstabelle()[name]); };
    return new FrmPlanung(std::move(fenster));
}

} // namespace

void FensterAnmelden()
{
    FrmAnfang::Oeffner()[QStringLiteral("FrmKlassen")] = [] { return new FrmKlassen(); };
    FrmAnfang::Oeffner()[QStringLiteral("FrmLehr")] = [] { return new FrmLehr(); };
    FrmHauptmenü::Oeffner()[QStringLiteral("FrmAbwesenheit")] = [] { return new FrmAbwesenheit(); };
    FrmAnfang::Oeffner()[QStringLiteral("FrmRaum")] = [] { return new FrmRaum(); };
    FrmAnfang::Oeffner()[QStringLiteral("FrmZeit")] = [] { return new FrmZeit(); };
    FrmAnfang::Oeffner()[QStringLiteral("FrmFach")] = [] { return new FrmFach(); };
    FrmAnfang::Oeffner()[QStringLiteral("FrmFachFolge")] = [] { return new FrmFachFolge(); };
    FrmHauptmenü::Oeffner()[QStringLiteral("FrmQtlPlan")] = [] { return new FrmQtlPlan(); };
    FrmHauptmenü::Oeffner()[QStringLiteral("FrmAuswahl")] = [] { return new FrmAuswahl(); };
    // This key, the next one and the plain "FrmAuswahl" build the same class; separate keys let
    // the main menu's plan buttons and its list button be given different windows.
    FrmHauptmenü::Oeffner()[FrmHauptmenü::EinzelplaeneEintrag] = [] { return new FrmAuswahl(); };
    FrmHauptmenü::Oeffner()[FrmHauptmenü::PlanauswahlEintrag] = [] { return new FrmAuswahl(); };
    FrmHauptmenü::Oeffner()[QStringLiteral("FrmStatistik")] = [] { return new FrmStatistik(); };
    FrmHauptmenü::Oeffner()[QStringLiteral("FrmLehrerPlan")] = [] { return new FrmLehrerPlan(); };
    FrmHauptmenü::Oeffner()[QStringLiteral("FrmPlanung")] = [] { return PlanungsmenueLaden(); };
    Planungstabelle()[QStringLiteral("frmDeputatPlan")] = [] { return new frmDeputatPlan(); };
    Planungstabelle()[QStringLiteral("FrmKontingentTafel")] = [] { return new FrmKontingentTafel(); };
    Planungstabelle()[QStringLiteral("FrmFachLehrauftragsplan")] = [] { return new FrmFachLehrauftragsplan(); };
    // The teacher-demand sheets.
    Planungstabelle()[QStringLiteral("frmLehrerBedarfGS")] = [] { return new frmLehrerBedarfGS(); };
    Planungstabelle()[QStringLiteral("frmLehrerBedarfRS")] = [] { return new frmLehrerBedarfRS(); };
    Planungstabelle()[QStringLiteral("frmLehrerBedarfHS")] = [] { return new frmLehrerBedarfHS(); };
    Planungstabelle()[QStringLiteral("frmLehrerBedarfGHS")] = [] { return new frmLehrerBedarfGHS(); };
    FrmAnfang::Einleseroutinen().AlteDatenUmwandeln = AlteDatenUmwandeln;
    FrmAnfang::Einleseroutinen().UntisEinlesen = UntisEinlesen;
    // Has to stand before the test below, which enters the window only if a factory is set.
    frmLehrauftraege::Operationen() = [] { return std::make_unique<Lehrauftragsarbeit>(); };
    // The opener captures its own copy of the factory and calls it at each opening, so every
    // window gets a new Lehrauftragsarbeit.
    if (const auto& ops = frmLehrauftraege::Operationen())
        Planungstabelle()[QStringLiteral("frmLehraufträge")] = [ops] { return new frmLehrauftraege(ops()); };
}
