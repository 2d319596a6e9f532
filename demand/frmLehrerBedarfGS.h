#pragma once
// The teacher-demand sheet of a Grundschule ("Lehrerbericht Grundschule", levels 1 to 4): the
// pupils and classes per level, the parameters and allocations typed in or taken from the year's
// classes and teachers, the teacher hours per subject and level from the contingent hour table,
// and the hours required against the hours available. Built on the sheets' frame; the figures
// come from LehrerBedarfGSRegeln.

#include "demand/Bedarfsfenster.h"
#include "demand/Bedarfsfuellung.h"
#include "demand/LehrerBedarfGSRegeln.h"

#include <QLabel>
#include <QLineEdit>
#include <array>
#include <memory>

class frmLehrerBedarfGS : public Bedarfsblatt<QLabel>
{
public:
    frmLehrerBedarfGS();

    // The school types whose classes and teachers the sheet counts: the Grundschule's code 4,
    // and code 2 as well at a school whose profile names type 2.
    static Bedarfsfuellung::Schularten GezaehlteSchularten();
    // The boxes and the cells they stand for.
    static Bedarfsfelder::Feldtabelle Feldtabelle();

    // The class divisor, strength and mean. The input grid's columns 1 to 9 (5 and 6 hidden) and
    // the hour grid's rows 1 to 6 (5 and 6 hidden).
    QLineEdit* tbKlTeiler = nullptr;
    QLabel *lbKlStärke = nullptr, *lbMittelwert = nullptr;
    // Hour grid: lbFach(N) heads subject column N, lbSP<N>(L) is its cell of level L.
    std::array<std::unique_ptr<Steuerfeld<QLabel>>, Bedarfsregeln::Fachspalten + 1> lbSP;

protected:
    void FigurenZeigen() override;
    void Aktion(int index) override;
    Steuerfeld<QLabel>& Stundenspalte(int n) override { return *lbSP[size_t(n)]; }

private:
    void steuerelementeAnlegen();
    void fokusfolgeSetzen();
    void FachlehrerBestimmen();
};
