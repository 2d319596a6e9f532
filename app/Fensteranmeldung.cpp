#include "app/Fensteranmeldung.h"

#include "app/FrmAnfang.h"
#include "app/FrmHauptmenue.h"
#include "masterdata/FrmKlassen.h"
#include "timetable/FrmQtlPlan.h"

void FensterAnmelden()
{
    FrmAnfang::Oeffner()[QStringLiteral("FrmKlassen")] = [] { return new FrmKlassen(); };
    FrmHauptmenü::Oeffner()[QStringLiteral("FrmQtlPlan")] = [] { return new FrmQtlPlan(); };
}
