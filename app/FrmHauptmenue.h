#pragma once
// The main menu, the program's first window. Its load is the start of the program; its buttons
// open the other windows and menus, back a year's files up and restore them, and its minus and
// plus buttons select the school year that every window opened afterwards works on; the windows
// still open close first. The program ends when the menu closes, with every other window.
//
// Restricted mode (the profile's `Eingeschraenkt` "J" or "j"): only the printing buttons, the
// school-year selection, help and quit are shown. Ctrl+Shift+F12 on the menu switches the mode
// and keeps it in the profile; lifting it needs the password set when it was first switched on.

#include "app/Menueoeffner.h"
#include "platform/Fenster.h"

#include <QFrame>
#include <QGroupBox>
#include <QPushButton>

#include <QCoreApplication>
#include <cstdint>

class FrmHauptmenü : public Fenster
{
public:
    // `programmordner`: the folder of the program, the profile and the templates.
    explicit FrmHauptmenü(const QString& programmordner = QCoreApplication::applicationDirPath());

    // False when the program cannot run (no profile); the caller then releases the window and
    // ends the program.
    bool gestartet() const { return gestartet_; }

    // Shows (true) or hides the buttons that the restricted mode takes away; keeps the state in
    // SchalterSichtbar.
    void SchalterZeigen(bool sichtbar);

    // The windows the buttons open, by window name, with their openers.
    static Fenstertabelle& Oeffner();
    // The window a button opens; empty for the buttons that open none.
    static QString FensterDesKnopfs(int index);
    // The entry of Oeffner() that opens it: the window's name, but for the print selection's plan
    // modes, which are entered apart so that they can come after its lists: the single plans
    // (EinzelplaeneEintrag) and the overall, substitution and gap plans (PlanauswahlEintrag).
    static QString EintragDesKnopfs(int index);
    static const QString PlanauswahlEintrag;
    static const QString EinzelplaeneEintrag;

    // Click handlers, as the buttons run them.
    void cmdHauptmenü_Click(int index);
    void cmdÄndern_Click(int index);
    void cmdBeenden_Click(int index);

    QFrame* Frame1;
    QGroupBox* Frame2;
    QGroupBox* Frame3;
    QGroupBox* Frame4;
    QGroupBox* Frame5;
    QGroupBox* Frame6;
    Beschriftung* Label1;
    Steuerfeld<QLabel> lbSchulName{this, QStringLiteral("lbSchulName")};
    Steuerfeld<QPushButton> cmdHauptmenü{this, QStringLiteral("cmdHauptmenü")};
    Steuerfeld<QPushButton> cmdÄndern{this, QStringLiteral("cmdÄndern")};   // 0 minus, 1 plus
    Steuerfeld<QPushButton> cmdBeenden{this, QStringLiteral("cmdBeenden")}; // 0 help, 1 quit

protected:
    void Form_KeyDown(int& taste, Qt::KeyboardModifiers umschalt) override;
    void Form_KeyPress(int& zeichen) override;
    void Form_Unload() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void menueAktion(int index);
    // Opens the window of the button (not modal); a missing one is announced.
    void oeffnen(int index);
    // Opens the print selection for a print-job kind; 0 sets none.
    void auswahlOeffnen(int16_t druckArt, int index);
    void listenauswahlOeffnen();
    void abwesenheitOeffnen();
    bool klassenVorhanden();
    bool lehrerVorhanden();
    void DatenSichern(bool einlesen);
    void DateienKopieren(const QString& quelle, const QString& ziel, const QString& aufbewahren);
    void EinschraenkungUmschalten();

    bool gestartet_ = false;
    int16_t anzahlKlassen_ = 0;
    int16_t anzahlLehrer_ = 0;
};
