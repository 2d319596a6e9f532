#pragma once
// What a test of a list report needs: a year of its own, scripted dialogs, the list's file open
// as the window would hand it over, and the list drawn on a recording printer of 600 dpi whose
// printable area is the whole paper (page x lies at target x - 20, page y at target y - 10).
// Header only: the printing library is linked by the tests that use it.

#include "core/Programmstart.h"
#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "platform/SkriptDialoge.h"
#include "platform/Zeichenziel.h"
#include "printing/Listendruck.h"
#include "printing/ModDruck.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Testhilfen.h"

#include <memory>

class Listentest
{
public:
    Listentest() { Kopien = 1; }
    ~Listentest()
    {
        DateiSchliessen(DateinummerProfil);
        DateinummerProfil = 0;
    }
    Listentest(const Listentest&) = delete;
    Listentest& operator=(const Listentest&) = delete;

    // Writes the records to `pfad` and opens that file as the one the list reads.
    template <class S> void listendatei(const QString& pfad, const QList<S>& saetze)
    {
        Testhilfen::dateiSchreiben(pfad, saetzeBytes(saetze));
        DateiSchliessen(DateinummerProfil);
        DateinummerProfil = DateiOeffnenFrei(pfad, S::Laenge);
    }

    Aufzeichnungsziel drucken(int16_t druckArt, int16_t variante) const
    {
        Aufzeichnungsziel d(600, true);
        DruckArt = druckArt;
        SeiteEinrichtenOffen = true;
        ListeDrucken(d, variante);
        return d;
    }

    Jahresumgebung jahr;
    SkriptDialoge dialoge;
};
