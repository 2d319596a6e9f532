#pragma once
// Scripted dialogs that also record what a routine did with the progress window.

#include "platform/SkriptDialoge.h"

#include <QList>
#include <QPair>

class Fortschrittsprotokoll : public SkriptDialoge
{
public:
    QList<QPair<int, int>> bereiche; // minimum and maximum of each start
    QList<int> werte;
    int enden = 0;

    void fortschrittStart(const QString& titel, int minimum, int maximum) override
    {
        SkriptDialoge::fortschrittStart(titel, minimum, maximum);
        bereiche << qMakePair(minimum, maximum);
    }
    void fortschrittWert(int wert) override { werte << wert; }
    void fortschrittEnde() override { ++enden; }
};
