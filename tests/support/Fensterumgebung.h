#pragma once
// The frame of a test class that drives one window: the year environment, the dialog backend and
// the window under test, opened and unloaded the same way in every test. A test class derives
// from QObject first and from one of these second:
//
//   class TestFrmQtlPlan : public QObject, Fensterumgebung<FrmQtlPlan> { ... };

#include "core/Dialogdienst.h"
#include "platform/QtDialoge.h"
#include "platform/SkriptDialoge.h"
#include "tests/support/Echtboxen.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Jahresumgebung.h"

#include <QDate>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <memory>

// Offscreen, with the scripted dialogs.
template <class F> class Fensterumgebung
{
protected:
    std::unique_ptr<Jahresumgebung> umgebung_;
    std::unique_ptr<SkriptDialoge> dialoge_;
    QPointer<F> f_;

    void umgebungAnlegen(QDate heute = QDate(2026, 10, 1))
    {
        umgebung_ = std::make_unique<Jahresumgebung>(heute);
        dialoge_ = std::make_unique<SkriptDialoge>();
    }
    // Opens the window, which must come up active with the focus in the control `start`.
    void fensterOeffnen(const QString& start)
    {
        f_ = new F;
        QVERIFY(Testhilfen::aktivieren(f_));
        QCOMPARE(Testhilfen::fokusName(), start);
    }
    // Whatever a test left open goes without questions; with `alleBeantwortet` every answer the
    // test queued must have been asked for. Then the dialogs and the environment are put back.
    void umgebungAbbauen(bool alleBeantwortet)
    {
        if (f_)
            f_->entladen();
        Testhilfen::entladeneFreigeben();
        if (alleBeantwortet)
            QCOMPARE(dialoge_->unbeantwortet, 0);
        dialoge_.reset();
        umgebung_.reset();
        QVERIFY(!f_);
    }
    QLineEdit* feld(const QString& name) const { return Testhilfen::feld(f_, name); }
};

// On a real X server with a window manager, with the real Qt boxes answered through Echtboxen.
template <class F> class Echtfensterumgebung
{
protected:
    std::unique_ptr<Jahresumgebung> umgebung_;
    QtDialoge dialoge_;
    QPointer<F> f_;

    void umgebungAnlegen()
    {
        umgebung_ = std::make_unique<Jahresumgebung>();
        DialogeSetzen(&dialoge_);
    }
    // Shows the window, which must become active with the focus in the text box `start`.
    void fensterOeffnen(const QString& start)
    {
        Echtboxen::gezeigt().clear();
        f_ = new F;
        f_->anzeigen();
        QVERIFY(QTest::qWaitForWindowActive(f_));
        QVERIFY(Echtboxen::fokusAbwarten(feld(start)));
    }
    // Unloads the window; every box the test expected must have shown.
    void umgebungAbbauen()
    {
        if (f_)
            f_->entladen();
        Testhilfen::entladeneFreigeben();
        QCOMPARE(Echtboxen::offen(), 0);
        DialogeSetzen(nullptr);
        umgebung_.reset();
    }
    QLineEdit* feld(const QString& name) const { return Testhilfen::feld(f_, name); }
    // A click into the field, which must then have the focus.
    void eintreten(const QString& name)
    {
        QTest::mouseClick(feld(name), Qt::LeftButton);
        QVERIFY(Echtboxen::fokusAbwarten(feld(name)));
    }
};
