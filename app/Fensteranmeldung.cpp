#include "app/Fensteranmeldung.h"

#include "app/FrmAnfang.h"
#include "app/FrmHauptmenue.h"
#include "masterdata/FrmKlassen.h"

void FensterAnmelden()
{
    FrmAnfang::Oeffner()[QStringLiteral("FrmKlassen")] = [] { return new FrmKlassen(); };
}
