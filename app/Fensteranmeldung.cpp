#include "app/Fensteranmeldung.h"

#include "app/FrmAnfang.h"
#include "app/FrmHauptmenue.h"
#include "import/AlteDatenUmwandeln.h"
#include "masterdata/FrmAbwesenheit.h"
#include "masterdata/FrmFach.h"
#include "masterdata/FrmFachFolge.h"
#include "masterdata/FrmKlassen.h"
#include "masterdata/FrmLehr.h"
#include "masterdata/FrmRaum.h"
#include "masterdata/FrmZeit.h"
#include "printing/FrmAuswahl.h"
#include "printing/FrmStatistik.h"
#include "timetable/FrmLehrerPlan.h"
#include "timetable/FrmQtlPlan.h"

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
    FrmHauptmenü::Oeffner()[QStringLiteral("FrmStatistik")] = [] { return new FrmStatistik(); };
    FrmHauptmenü::Oeffner()[QStringLiteral("FrmLehrerPlan")] = [] { return new FrmLehrerPlan(); };
    FrmAnfang::Einleseroutinen().AlteDatenUmwandeln = AlteDatenUmwandeln;
}
