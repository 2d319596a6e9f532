#pragma once
// The progress window a window shows over a long computation: the computation's passes, values
// and end go to the dialog service's progress display under the window's title.

#include "core/Fortschritt.h"

#include <QString>

class Fortschrittsfenster : public Fortschritt
{
public:
    explicit Fortschrittsfenster(QString titel = QStringLiteral("Bitte etwas Geduld..."));
    void start(int minimum, int maximum) override;
    void wert(int wert) override;
    void ende() override;

private:
    QString titel_;
};
