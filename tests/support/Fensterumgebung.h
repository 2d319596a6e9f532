#pragma once
// The frame of a test class that drives one window: the year environment, the dialog backend and
// the window under test, opened and unloaded the same way in every test. A test class derives
// from QObject first and from one of these second:
//
//   class TestFrmQtlPlan : public QObject, Fensterumgebung<FrmQtlPlan> { ... };

#include "core/Dialogdienst.h"
#include "core/Schulprofil.h"
#include "platform/QtDialoge.h"
#include "platform/SkriptDialoge.h"
#include "platform/Zeichenziel.h"
#include "printing/frmVorschau.h"
#include "tests/support/Echtboxen.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Jahresumgebung.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <memory>
#include <utility>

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
    void aufbauen() { umgebungAnlegen(); }
    // As aufbauen(), for a Realschule with no other school type.
    void aufbauenAlsRealschule()
    {
        aufbauen();
        Profil.Schulart = QStringLiteral("1");
        Profil.MehrereSchularten = QStringLiteral("n");
    }
    // Whatever a test left open goes without questions; with `alleBeantwortet` every answer the
    // test queued must have been asked for. Then the dialogs and the environment are put back.
    void umgebungAbbauen(bool alleBeantwortet)
    {
        fensterFreigeben();
        if (alleBeantwortet)
            QCOMPARE(dialoge_->unbeantwortet, 0);
        dialoge_.reset();
        umgebung_.reset();
        QVERIFY(!f_);
    }
    void abbauen() { umgebungAbbauen(true); }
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
    // Opens the window, which must come up active with the focus in the control `start`.
    void fensterOeffnenMitFokus(const QString& start)
    {
        fensterOeffnen();
        QCOMPARE(Testhilfen::fokusName(), start);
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

    // Clicks the print button (action `knopf`) and declines fitting the preview to the screen.
    // Returns the preview that came up after that question, or nullptr.
    frmVorschau* vorschauOeffnen(int knopf)
    {
        dialoge_->antworten << Antwort::Nein;
        klicken(knopf);
        frmVorschau* vorschau = Fenster::geladenes<frmVorschau>();
        const bool gefragt = dialoge_->letzterText() == QStringLiteral("Vorschau dem Bildschirm anpassen?");
        return gefragt && vorschau && vorschau->isVisible() ? vorschau : nullptr;
    }
    // What the preview drew.
    static const Aufzeichnungsziel& vorschauSeiten(frmVorschau* vorschau)
    {
        return dynamic_cast<const Aufzeichnungsziel&>(vorschau->ziel());
    }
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
    // Leaves the field that has the focus by a click into `ziel`, or by Tab.
    void verlassen(const QString& ziel, bool mitMaus)
    {
        if (mitMaus)
            QTest::mouseClick(feld(ziel), Qt::LeftButton);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // A click into the field, which must then have the focus.
    void eintreten(const QString& name)
    {
        QTest::mouseClick(feld(name), Qt::LeftButton);
        QVERIFY(Echtboxen::fokusAbwarten(feld(name)));
    }
};
