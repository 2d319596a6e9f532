#pragma once
// The teacher-demand sheet of a combined Grund- und Hauptschule ("Lehrerbericht Grund- und
// Hauptschule"): one window that looks like the form it prints. The school enters pupils per
// class level 1 to 10 and for the special classes "FKL", "VKL" and "MSP", its divisors,
// workplaces, allocations, decree and all-day hours, corrections and subject teachers; the sheet
// derives the classes, the hour grid of 25 subjects by ten levels from the Hauptschule contingent
// table, the required against the available hours and the assignments per subject teacher
// (LehrerBedarfGHSRegeln), and prints itself as one image.
//
// The frame (Bedarfsfenster) keeps the record, binds the boxes to their cells, saves, undoes,
// prints and asks before closing; this window builds the sheet, shows the figures and runs its
// fill buttons: 3 pupils from the classes, 4 subject teachers from the qualifications, 5 the
// school's own hour table (hidden), 8 teacher hours from the teacher file.

#include "demand/Bedarfsfenster.h"
#include "demand/LehrerBedarfGHSRegeln.h"

#include <QLabel>
#include <QLineEdit>
#include <array>
#include <memory>

class QFrame;

class frmLehrerBedarfGHS : public Bedarfsblatt<QLabel>
{
public:
    explicit frmLehrerBedarfGHS(QWidget* eltern = nullptr);
    ~frmLehrerBedarfGHS() override;

    // The sheet's own names for the frame's state.
    LehrerbedarfSatz& Plan = AktBedarf;
    LehrerbedarfSatz& PlanGeladen = BedarfGeladen;
    bool& PlanGeaendert = BlattGeaendert;
    bool& FeldGeaendert = EingabeGeaendert;
    int16_t& DateinummerPlan = DateinummerPlanung;
    int16_t& DateinummerTafel = DateinummerStdTafel;

    // "Klassen" of both parts. Label8, the title line, stands above the visible part on screen.
    QLineEdit *tbKlTeilerGS = nullptr, *tbKlTeilerHS = nullptr;
    QLabel *lbKlStärkeGS = nullptr, *lbKlStärkeHS = nullptr, *lbMittelwertGS = nullptr, *lbMittelwertHS = nullptr;

    // Captions and titles.
    Steuerfeld<QLabel> lbBezeichnung{this, QStringLiteral("lbBezeichnung")};
    Steuerfeld<QLabel> lbBezeichnung2{this, QStringLiteral("lbBezeichnung2")};
    Steuerfeld<QLabel> lbStufe{this, QStringLiteral("lbStufe")};

    // The input grid's columns: 1 to 10 the levels, 11 "FKL", 12 "VKL", 13 "MSP"; lbGesamt(0) heads
    // its totals "1-10". The all-day hours of both parts have boxes of their own; tbIstSoll has 1,
    // 2, 3, 4 and 6.
    Steuerfeld<QLineEdit> tbGanztag{this, QStringLiteral("tbGanztag")};

    // "Lehrerwochenstunden": lbSp(N)(L), the hours of subject N at level L.
    Steuerfeld<QLabel>& lbSp(int spalte) const;

    // The boxes and the cells of Plan they stand for.
    static Bedarfsfelder::Feldtabelle Feldtabelle();

    // Groups for a count by a division letter, divided by what the sheet shows now: the
    // Hauptschule divisor and mean and the workplaces. A failure is reported and counts 0.
    float Teilung(const QString& anzahl, const QString& code);
    // A teacher's current weekly hours (regular and extra less other schools, reductions and the
    // old balance).
    static float aktuDeputat(const LehrerSatz& lehrer);

protected:
    void FigurenZeigen() override;
    void Aktion(int index) override;
    Steuerfeld<QLabel>& Stundenspalte(int n) override { return lbSp(n); }

private:
    void steuerelementeAnlegen();
    void tabulatorfolge();
    void ueberschriftenLesen();
    void fachlehrerBestimmen();
    void stundentafelNehmen();

    std::array<std::unique_ptr<Steuerfeld<QLabel>>, LehrerBedarfGHSRegeln::Fachspalten + 1> spalten_;
};
