/*
 * Passes progress on to the dialog service and remembers range and value, so that a new caption
 * can replay the running pass.
 */
#include "platform/Fortschrittsfenster.h"

#include "core/Dialogdienst.h"

#include <utility>

Fortschrittsfenster::Fortschrittsfenster(QString titel) : titel_(std::move(titel)) {}

void Fortschrittsfenster::start(int minimum, int maximum)
{
    minimum_ = wert_ = minimum;
    maximum_ = maximum;
    laeuft_ = true;
    Dialoge().fortschrittStart(titel_, minimum, maximum);
}

void Fortschrittsfenster::wert(int wert)
{
    wert_ = wert;
    Dialoge().fortschrittWert(wert);
}

void Fortschrittsfenster::ende()
{
    laeuft_ = false;
    Dialoge().fortschrittEnde();
}

void Fortschrittsfenster::titel(const QString& titel)
{
    titel_ = titel;
    // Outside a pass the caption only waits for the next start.
    if (!laeuft_)
        return;
    Dialoge().fortschrittStart(titel_, minimum_, maximum_);
    // A pass from 0 to 100 standing at 40 restarts as 0 to 100, then gets 40 again.
    if (wert_ != minimum_)
        Dialoge().fortschrittWert(wert_);
}
