#include "app/Fensteranmeldung.h"

#include "app/FrmAnfang.h"
#include "app/FrmHauptmenue.h"
#include "masterdata/FrmKlassen.h"
#include "masterdata/FrmRaum.h"
#include "masterdata/FrmZeit.h"
#include "timetable/FrmQtlPlan.h"

void FensterAnmelden()
{
    FrmAnfang::Oeffner()[QStringLiteral("FrmKlassen")] = [] { return new FrmKlassen(); };
    FrmAnfang::Oeffner()[QStringLiteral("FrmRaum")] = [] { return new FrmRaum(); };
    FrmAnfang::Oeffner()[QStringLiteral("FrmZeit")] = [] { return new FrmZeit(); };
    FrmHauptmenü::Oeffner()[QStringLiteral("FrmQtlPlan")] = [] { return new FrmQtlPlan(); };
}
