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
    // Shows the caption over the pass started last; the bar keeps its range and value.
    void titel(const QString& titel) override;

private:
    QString titel_;
    int minimum_ = 0, maximum_ = 0, wert_ = 0;
    bool laeuft_ = false;
};
