#pragma once
// What the tests of the teacher lists share: the year's teacher, class and subject files written
// from records, one teacher list drawn on a recording printer of 600 dpi whose printable area is
// the whole paper (so page x lies at target x - 20 and page y at target y - 10), and the text of a
// PDF file.

#include "core/Dialogdienst.h"
#include "core/Programmstart.h"
#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "platform/SkriptDialoge.h"
#include "platform/Zeichenziel.h"
#include "printing/Listendruck.h"
#include "printing/ModDruck.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>
#include <vector>

namespace Listentest {

// One test's year files, scripted dialogs and "aus Std-Plan" choices, all put back when it goes.
struct Listenumgebung
{
    explicit Listenumgebung(QDate heute = QDate(2026, 10, 1)) : jahr(heute) { DialogeSetzen(&dialoge); }
    ~Listenumgebung()
    {
        AusStdPlanLehrauftraege = AusStdPlanDeputate = false;
        Profil.MehrereSchularten.clear();
        DialogeSetzen(nullptr);
        DateiSchliessen(DateinummerProfil);
        DateinummerProfil = 0;
    }
    Listenumgebung(const Listenumgebung&) = delete;
    Listenumgebung& operator=(const Listenumgebung&) = delete;

    Jahresumgebung jahr;
    SkriptDialoge dialoge;
};

// The teacher file of the selected year, open under DateinummerProfil as a window hands it over.
inline void lehrerSchreiben(const QList<LehrerSatz>& liste)
{
    Testhilfen::dateiSchreiben(PfadLEH, saetzeBytes(liste));
    DateiSchliessen(DateinummerProfil);
    DateinummerProfil = DateiOeffnenFrei(PfadLEH, LehrerSatz::Laenge);
}

// The class file of the selected year and the Realschule subject file with the subjects taught,
// each counting one hour.
inline void stundenplanSchreiben(const std::vector<KlasseSatz>& klassen, const QStringList& faecher)
{
    Testhilfen::dateiSchreiben(PfadDAT, saetzeBytes(QList<KlasseSatz>(klassen.begin(), klassen.end())));
    QList<FachSatz> f;
    for (const QString& kurz : faecher)
        f << Testhilfen::fach(kurz, kurz);
    Testhilfen::dateiSchreiben(PfadFRS, saetzeBytes(f));
}

inline Aufzeichnungsziel drucken(const QList<LehrerSatz>& liste, int variante)
{
    lehrerSchreiben(liste);
    Aufzeichnungsziel d(600, true);
    DruckArt = 1;
    SeiteEinrichtenOffen = true;
    ListeDrucken(d, int16_t(variante));
    return d;
}

// Page position of a recorded command.
inline double x(const Zeichenbefehl& b)
{
    return b.x1 - 20;
}
inline double y(const Zeichenbefehl& b)
{
    return b.y1 - 10;
}

inline QStringList texte(const Aufzeichnungsziel& d)
{
    QStringList liste;
    for (const Zeichenbefehl& b : d.texte())
        liste << b.text;
    return liste;
}

// The list of the teacher file under DateinummerProfil printed into a PDF file, as pdftotext
// reads it in its layout.
inline QString pdfText(const Jahresumgebung& umgebung, int variante)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        qFatal("poppler-utils missing");
    const QString datei = umgebung.daten(QStringLiteral("Liste.pdf"));
    ListeAlsPdf(datei, 1, int16_t(variante), DateinummerProfil);
    QProcess text;
    text.start(pdftotext, {QStringLiteral("-layout"), datei, QStringLiteral("-")});
    text.waitForFinished();
    return QString::fromUtf8(text.readAllStandardOutput());
}

} // namespace Listentest
