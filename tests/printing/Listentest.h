#pragma once
// What the list tests share: a year environment with scripted dialogs, the open file a list
// reads, and a list drawn on a recording 600 dpi printer whose printable area is the whole
// paper, so that page x lies at target x - 20 and page y at target y - 10.

#include "core/Programmstart.h"
#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "platform/SkriptDialoge.h"
#include "platform/Zeichenziel.h"
#include "printing/Listendruck.h"
#include "printing/ModDruck.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Testhilfen.h"

#include <QStringList>
#include <cstdint>

struct Listenumgebung
{
    Jahresumgebung jahr;
    SkriptDialoge dialoge;

    Listenumgebung() { DialogeSetzen(&dialoge); }
    ~Listenumgebung()
    {
        DialogeSetzen(nullptr);
        DateiSchliessen(DateinummerProfil);
        DateinummerProfil = 0;
    }
    Listenumgebung(const Listenumgebung&) = delete;
    Listenumgebung& operator=(const Listenumgebung&) = delete;

    // Writes the records and opens the file as the one the list reads.
    template <class S> void listendatei(const QString& pfad, const QList<S>& saetze)
    {
        Testhilfen::dateiSchreiben(pfad, saetzeBytes(saetze));
        DateiSchliessen(DateinummerProfil);
        DateinummerProfil = DateiOeffnenFrei(pfad, S::Laenge);
    }
};

// A new job of the list kind on the recording printer.
inline Aufzeichnungsziel listeAufzeichnen(int druckArt, int variante = 0)
{
    Aufzeichnungsziel d(600, true);
    DruckArt = int16_t(druckArt);
    SeiteEinrichtenOffen = true;
    ListeDrucken(d, int16_t(variante));
    return d;
}

inline double seitenX(const Zeichenbefehl& b)
{
    return b.x1 - 20;
}
inline double seitenY(const Zeichenbefehl& b)
{
    return b.y1 - 10;
}

inline QStringList seitentexte(const Seite& seite)
{
    QStringList liste;
    for (const Zeichenbefehl& b : seite)
        if (b.art == Zeichenbefehl::Text)
            liste << b.text;
    return liste;
}
