// The four teacher-demand sheets as rows of a test table, each with the controls it places above
// the window on purpose (they show on the printout only).
#pragma once

#include "core/Fensterzustand.h"
#include "core/Schulprofil.h"
#include "demand/frmLehrerBedarfGHS.h"
#include "demand/frmLehrerBedarfGS.h"
#include "demand/frmLehrerBedarfHS.h"
#include "demand/frmLehrerBedarfRS.h"

#include <QStringList>
#include <QTest>
#include <functional>

using Oeffner = std::function<Bedarfsfenster*()>;
Q_DECLARE_METATYPE(Oeffner)

namespace Blattzeilen {

// Columns "oeffnen" (makes the sheet for its school type) and "nurImDruck", one row per sheet.
inline void vierBlaetter()
{
    QTest::addColumn<Oeffner>("oeffnen");
    QTest::addColumn<QStringList>("nurImDruck");
    QTest::newRow("Grundschule") << Oeffner([] {
        Profil.Schulart = QStringLiteral("4");
        return static_cast<Bedarfsfenster*>(new frmLehrerBedarfGS);
    }) << QStringList();
    QTest::newRow("Grund- und Hauptschule") << Oeffner([] {
        GewaehlteSchulart = 2;
        return static_cast<Bedarfsfenster*>(new frmLehrerBedarfGHS);
    }) << QStringList{QStringLiteral("Label8")};
    QTest::newRow("Hauptschule") << Oeffner([] {
        GewaehlteSchulart = 2;
        return static_cast<Bedarfsfenster*>(new frmLehrerBedarfHS);
    }) << QStringList();
    QTest::newRow("Realschule") << Oeffner([] {
        Profil.Schulart = QStringLiteral("1");
        Profil.MehrereSchularten = QStringLiteral("n");
        return static_cast<Bedarfsfenster*>(new frmLehrerBedarfRS);
    }) << QStringList();
}

} // namespace Blattzeilen
