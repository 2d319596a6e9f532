#pragma once
// The master-data windows side by side, for what they all must do alike: each with the way its
// caller opens it, on a small year whose files all exist (so that no creation notice comes up):
// teachers MÜ and Kr, class 5a led by MÜ, rooms R1 and R2, a subject in every row of the
// Realschule's subject file and the lesson times.
//
// Header only: the test programs that use it link the master-data library.

#include "core/Dateiroutinen.h"
#include "core/Fensterzustand.h"
#include "core/Jahresdateien.h"
#include "core/Puffer.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "masterdata/FrmAbwesenheit.h"
#include "masterdata/FrmFach.h"
#include "masterdata/FrmFachFolge.h"
#include "masterdata/FrmKlassen.h"
#include "masterdata/FrmLehr.h"
#include "masterdata/FrmRaum.h"
#include "masterdata/FrmRestdaten.h"
#include "masterdata/FrmZeit.h"
#include "masterdata/Lehrerregeln.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"

#include <QList>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <functional>

namespace Stammdaten {

using Oeffner = std::function<Fenster*()>;
} // namespace Stammdaten
Q_DECLARE_METATYPE(Stammdaten::Oeffner)

namespace Stammdaten {

inline void jahrSchreiben()
{
    Profil.Schulart = QStringLiteral("1");
    Profil.MehrereSchularten = QStringLiteral("n");
    GewaehlteSchulart = 1;
    Testhilfen::lehrerSchreiben({QStringLiteral("MÜ"), QStringLiteral("Kr")});
    QList<AbwesenheitSatz> law;
    while (law.size() < AbwesenheitSatz::Anzahl)
        law << Lehrerregeln::AbwesenheitLeer();
    Testhilfen::dateiSchreiben(PfadLAW, saetzeBytes(law));
    Testhilfen::dateiSchreiben(PfadLAB, QByteArray());
    QList<KlasseSatz> klassen{Testhilfen::klasse(QStringLiteral("5a"), QStringLiteral("MÜ"))};
    while (klassen.size() < KlasseSatz::Anzahl)
        klassen << Testhilfen::klasse(QString());
    Testhilfen::dateiSchreiben(PfadDAT, saetzeBytes(klassen));
    Testhilfen::dateiSchreiben(PfadRAU, saetzeBytes(QList<RaumSatz>{Testhilfen::raum(QStringLiteral("R1")),
                                                                    Testhilfen::raum(QStringLiteral("R2"))}));
    QList<FachSatz> faecher;
    for (int n = 1; n <= FachSatz::Anzahl; ++n)
        faecher << Testhilfen::fach(QStringLiteral("%1K").arg(n),
                                    QStringLiteral("Fach %1").arg(n)); // no division subjects
    Testhilfen::dateiSchreiben(PfadFRS, saetzeBytes(faecher));
    QList<ZeitSatz> zeiten;
    for (int i = 1; i <= ZeitSatz::Anzahl; ++i)
        zeiten << ZeitSatz{QStringLiteral(" 7.%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral(" 8.00")};
    Testhilfen::dateiSchreiben(PfadZEIT, saetzeBytes(zeiten));
}

// The personal-data and absence windows work on the files their caller opened.
inline Oeffner aufLehrerdateien(std::function<Fenster*()> machen)
{
    return [machen] {
        DateinummerLehrer = LehrerdateiOeffnen(0);
        DateinummerAbwesenheit = LAWDateiOeffnen(0);
        return machen();
    };
}
inline void lehrerdateienSchliessen()
{
    for (int16_t* nr : {&DateinummerLehrer, &DateinummerAbwesenheit}) {
        if (*nr != 0)
            DateiSchliessen(*nr);
        *nr = 0;
    }
}

struct Fensterart
{
    QString name;
    Oeffner oeffnen;
};

inline QList<Fensterart> alleFenster()
{
    return {
        {QStringLiteral("FrmLehr"), [] { return new FrmLehr; }},
        {QStringLiteral("FrmKlassen"), [] { return new FrmKlassen; }},
        {QStringLiteral("FrmRaum"), [] { return new FrmRaum; }},
        {QStringLiteral("FrmFach"), [] { return new FrmFach; }},
        {QStringLiteral("FrmFachFolge"), [] { return new FrmFachFolge; }},
        {QStringLiteral("FrmZeit"), [] { return new FrmZeit; }},
        {QStringLiteral("FrmRestdaten"), aufLehrerdateien([] { return new FrmRestdaten(1); })},
        {QStringLiteral("FrmAbwesenheit"), aufLehrerdateien([] { return new FrmAbwesenheit(1); })},
    };
}

inline Oeffner oeffner(const QString& name)
{
    for (const auto& art : alleFenster())
        if (art.name == name)
            return art.oeffnen;
    qFatal("no window %s", qPrintable(name));
}

// A column "fenster" with a row for each window, for a test that every window must pass.
inline void fensterZeilen()
{
    QTest::addColumn<Oeffner>("fenster");
    for (const auto& art : alleFenster())
        QTest::newRow(qPrintable(art.name)) << art.oeffnen;
}

} // namespace Stammdaten
