#pragma once
// What every window test stands on: a year's program and data directories, the scripted dialogs
// and the window under test. A test class derives from it beside QObject and calls `aufbauen`
// from init() and `abbauen` from cleanup().

#include "core/Schulprofil.h"
#include "platform/SkriptDialoge.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Jahresumgebung.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <memory>
#include <utility>

template <class F> class Fensterumgebung
{
protected:
    std::unique_ptr<Jahresumgebung> umgebung_;
    std::unique_ptr<SkriptDialoge> dialoge_;
    QPointer<F> f_;

    void aufbauen()
    {
        umgebung_ = std::make_unique<Jahresumgebung>();
        dialoge_ = std::make_unique<SkriptDialoge>();
    }
    // As aufbauen(), for a Realschule with no other school type.
    void aufbauenAlsRealschule()
    {
        aufbauen();
        Profil.Schulart = QStringLiteral("1");
        Profil.MehrereSchularten = QStringLiteral("n");
    }
    // The window goes first, then every queued answer must have been asked for.
    void abbauen()
    {
        fensterFreigeben();
        QCOMPARE(dialoge_->unbeantwortet, 0);
        dialoge_.reset();
        umgebung_.reset();
    }
    // Unloads the window, if it is still open, and releases it.
    void fensterFreigeben()
    {
        if (f_)
            f_->entladen();
        Testhilfen::entladeneFreigeben();
    }

    // Makes the window and waits until it is active.
    template <class... Argumente> void fensterOeffnen(Argumente&&... argumente)
    {
        f_ = new F(std::forward<Argumente>(argumente)...);
        QVERIFY(Testhilfen::aktivieren(f_));
    }
    // Closes the window by its close button (action 1); it must be gone.
    void schliessen()
    {
        klicken(1);
        Testhilfen::entladeneFreigeben();
        QVERIFY(!f_);
    }
    // Enters the field `name`; the focus must land in the field `erwartet`.
    void fokusPruefen(const QString& name, const QString& erwartet)
    {
        feld(name)->setFocus(Qt::OtherFocusReason);
        QCOMPARE(fokusName(), erwartet);
    }
    void klicken(int knopf) { QTest::mouseClick(f_->cmdAktion(knopf), Qt::LeftButton); }
    QLineEdit* feld(const QString& name) const { return Testhilfen::feld(f_, name); }
    static QString fokusName() { return Testhilfen::fokusName(); }
};
