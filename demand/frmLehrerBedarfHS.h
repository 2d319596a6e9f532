#pragma once
// The teacher-demand sheet of the Hauptschule ("HS mit WRS"): pupils of levels 5 to 10 and of
// "FKL", "VKL" and "MSP", the class divisor and workplaces, allocations, decree hours and
// corrections as input boxes; classes, subject hours and required against available hours as
// figures. Its record is the file PLHS, its hour table the contingent table of the selected
// school type. The figures come from LehrerBedarfHSRegeln; this window only shows them.

#include "demand/Bedarfsfenster.h"

#include <QLabel>
#include <QLineEdit>
#include <array>
#include <memory>

class frmLehrerBedarfHS : public Bedarfsblatt<QLabel>
{
public:
    frmLehrerBedarfHS();
    ~frmLehrerBedarfHS() override;

    // The sheet's state under its own names: the working record and the record as loaded, the
    // changed sheet, the offered undo, and the contingent table read.
    LehrerbedarfSatz& Plan = AktBedarf;
    LehrerbedarfSatz& PlanGeladen = BedarfGeladen;
    bool& PlanGeaendert = BlattGeaendert;
    bool& RueckgaengigMoeglich = RueckgaengigAktiv;
    int16_t& DateinummerStundentafel = DateinummerStdTafel;
    Kontingenttafel& Tafelsatz = Tafel;

    // The class divisor, strength and mean. The input grid's columns 1 to 9 are the levels 5 to
    // 10, "FKL", "VKL" and "MSP".
    QLineEdit* tbKlTeiler = nullptr;
    QLabel* lbKlStärke = nullptr;
    QLabel* lbMittelwert = nullptr;
    // The hour grid: column N is the array lbSp<N> (lbSP21 for 21), element r the level r + 4.
    Steuerfeld<QLabel>& lbSp(int spalte) const { return *lbSp_[size_t(spalte)]; }

    // The teacher's current weekly hours as this sheet counts them.
    static float aktuDeputat(const LehrerSatz& lehrer);

protected:
    void FigurenZeigen() override;
    void Aktion(int index) override;
    Steuerfeld<QLabel>& Stundenspalte(int n) override { return lbSp(n); }

private:
    void steuerelementeAnlegen();
    void reihenfolgeSetzen();
    Bedarfsfelder::Feldtabelle feldtabelle() const;
    void FachlehrerBestimmen();

    std::array<std::unique_ptr<Steuerfeld<QLabel>>, 26> lbSp_;
};
