#pragma once
// The planning menu: opens the planning windows of the selected school year (the contingent and
// hour tables, the teacher-demand sheet of the school type, the teaching-load form and the
// assignment overview). It checks first that the year has the teachers or classes the window
// needs, and asks for the school type where the demand sheet depends on it.
//
// The windows it opens belong to other subsystems, so the program hands it how to open them:
// the menu knows them only by name.

#include "core/Saetze.h"
#include "platform/Fenster.h"

#include <QPushButton>
#include <functional>

class QFrame;

struct Planungsfenster
{
    // Loads the window of that name (or brings the loaded one forward) and shows it, not modal.
    std::function<void(const QString& name)> zeigen;
};

class FrmPlanung : public Fenster
{
public:
    explicit FrmPlanung(Planungsfenster fenster);

    QFrame* Frame1;
    QFrame* Frame2;
    QFrame* Frame3;
    Beschriftung* Label1;
    // 1 "Kontingentierung des Stundenpools", 2 "Stunden- und Lehrerbedarf ermitteln",
    // 3 "Lehraufträge einzelner Lehrer", 4 "Übersichtsplan der Lehraufträge",
    // 5 "Kontigentstundentafel"; 6 to 11 hidden
    Steuerfeld<QPushButton> cmdPlanungsdaten{this, QStringLiteral("cmdPlanungsdaten")};
    // 0 help, 1 close
    Steuerfeld<QPushButton> cmdBeenden{this, QStringLiteral("cmdBeenden")};

    // The window each planning button opens (the demand sheet: its Realschule sheet, which
    // stands for all four); empty for none.
    static QString FensterDesKnopfs(int index);

    // The planned hours of a teacher's 20 rows, and the open hours of its account, as hours texts.
    static QString aktuDeputatPlan(const LehrerSatz& lehrer);
    static QString aktuAusgleichNeuPlan(const LehrerSatz& lehrer);

private:
    void cmdPlanungsdaten_Click(int i);
    void cmdBeenden_Click(int i);
    void bedarfsblattOeffnen();

    Planungsfenster fenster_;
    int16_t lehrerZahl_ = 0;
};
