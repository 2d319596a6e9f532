#pragma once
// What the two hour-table windows share: a table changed since it was stored is asked about
// before the window closes or shows another level, after the field being typed in was left.

#include "platform/Fenster.h"

#include <QCloseEvent>

class Tafelfenster : public Fenster
{
public:
    using Fenster::Fenster;

    // A cell, total or mark was changed and the save question is still due.
    bool TafelGeaendert = false;

protected:
    // The save question; false when what is shown could not be stored and the window stays.
    virtual bool speichernFragen() = 0;

    // Leaves the current field as Tab would and asks about a changed table: false where the
    // window is to stay as it is (a refused field, a refused save).
    bool weiterErlaubt() { return FeldVerlassen() && (!TafelGeaendert || speichernFragen()); }

    void closeEvent(QCloseEvent* e) override
    {
        if (!beenden_ && istGeladen() && !weiterErlaubt()) {
            e->ignore();
            return;
        }
        beenden_ = true;
        Fenster::closeEvent(e);
    }

    // Set once the window is on its way out: the questions are not asked twice.
    bool beenden_ = false;
};
