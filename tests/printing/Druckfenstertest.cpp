/*
 * Surrounds each print window test: init builds the year before the dialogs, and cleanup unloads
 * windows while both still exist, then checks for unanswered questions and releases them in
 * reverse order.
 */
#include "tests/printing/Druckfenstertest.h"

#include "platform/Druckerdialog.h"
#include "platform/Fenster.h"
#include "printing/Listendruck.h"
#include "tests/support/Fenstertest.h"

#include <QtTest>

void Druckfenstertestfall::init()
{
    umgebung_ = std::make_unique<Jahresumgebung>();
    dialoge_ = std::make_unique<SkriptDialoge>();
}

void Druckfenstertestfall::cleanup()
{
    for (Fenster* w : Fenster::geladene())
        w->entladen();
    Testhilfen::entladeneFreigeben();
    ListenaufrufBeobachten(nullptr);
    DruckerdialogHakenSetzen(nullptr);
    QCOMPARE(dialoge_->unbeantwortet, 0);
    dialoge_.reset();
    umgebung_.reset();
}
