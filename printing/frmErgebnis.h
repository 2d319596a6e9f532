#pragma once
// "Ergebnisse Statistk": the result of one hour balance of the statistics window, loaded afresh
// for each result and shown modally. It can print an image of itself.

#include "platform/Fenster.h"
#include "printing/Stundenbilanz.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <array>

class Zeichenziel;

class frmErgebnis : public Fenster
{
public:
    explicit frmErgebnis(const Ergebnisanzeige& anzeige);

    void cmdGelesen_Click(int i);

    QFrame* Frame1;
    QLabel* lbBezeichnung;
    QLabel* lbSchulArt;
    std::array<QLabel*, 10> beschriftung{};                                 // lbLehrerstunden ... lbBilanz
    std::array<QLabel*, 10> wert{};                                         // lbLeStd ... lbBilStd
    Steuerfeld<QPushButton> cmdGelesen{this, QStringLiteral("cmdGelesen")}; // 0 Gelesen, 1 Hilfe, 2 Ausdrucken

protected:
    // Esc is "Gelesen".
    void Form_KeyDown(int& taste, Qt::KeyboardModifiers umschalt) override;
};

// The window as it stands on the screen, as large as the page takes it.
void ErgebnisDrucken(QWidget& fenster, Zeichenziel& ziel);
