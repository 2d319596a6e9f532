#include "platform/Fortschrittsfenster.h"

#include "core/Dialogdienst.h"

#include <utility>

Fortschrittsfenster::Fortschrittsfenster(QString titel) : titel_(std::move(titel)) {}

void Fortschrittsfenster::start(int minimum, int maximum)
{
    Dialoge().fortschrittStart(titel_, minimum, maximum);
}

void Fortschrittsfenster::wert(int wert)
{
    Dialoge().fortschrittWert(wert);
}

void Fortschrittsfenster::ende()
{
    Dialoge().fortschrittEnde();
}
