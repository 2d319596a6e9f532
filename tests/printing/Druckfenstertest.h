#pragma once
// The test class of a print window driven offscreen: every test function starts with a year of
// its own and scripted dialogs, and ends with every window unloaded, the watchers of list jobs
// and of the printer dialog taken back, and no question left unanswered.

#include "platform/SkriptDialoge.h"
#include "tests/support/Jahresumgebung.h"

#include <QObject>
#include <memory>

class Druckfenstertestfall : public QObject
{
    Q_OBJECT
protected:
    std::unique_ptr<Jahresumgebung> umgebung_;
    std::unique_ptr<SkriptDialoge> dialoge_;
protected slots:
    void init();
    void cleanup();
};
