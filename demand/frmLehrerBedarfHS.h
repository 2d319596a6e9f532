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

class frmLehrerBedarfHS : public Bedarfsfenster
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

    // Input boxes.
    QLineEdit* tbKlTeiler = nullptr;
    QLineEdit* tbNuTPlätze = nullptr;
    QLineEdit* tbMUMPlätze = nullptr;
    QLineEdit* tbInfoPlätze = nullptr;
    Steuerfeld<QLineEdit> tbZuKl{this, QStringLiteral("tbZuKl")};
    Steuerfeld<QLineEdit> tbMännlich{this, QStringLiteral("tbMännlich")};
    Steuerfeld<QLineEdit> tbWeiblich{this, QStringLiteral("tbWeiblich")};
    Steuerfeld<QLineEdit> tbevRel{this, QStringLiteral("tbevRel")};
    Steuerfeld<QLineEdit> tbrkRel{this, QStringLiteral("tbrkRel")};
    Steuerfeld<QLineEdit> tbNuT{this, QStringLiteral("tbNuT")};
    Steuerfeld<QLineEdit> tbMUM{this, QStringLiteral("tbMUM")};
    Steuerfeld<QLineEdit> tbMu{this, QStringLiteral("tbMu")};
    Steuerfeld<QLineEdit> tbErgänz{this, QStringLiteral("tbErgänz")};
    Steuerfeld<QLineEdit> tbIstSoll{this, QStringLiteral("tbIstSoll")};
    Steuerfeld<QLineEdit> tbErlasse{this, QStringLiteral("tbErlasse")};
    Steuerfeld<QLineEdit> tbKorrektur{this, QStringLiteral("tbKorrektur")};
    Steuerfeld<QLineEdit> tbLehrAnzahl{this, QStringLiteral("tbLehrAnzahl")};

    // Figures.
    Steuerfeld<QLabel> lbKlZahl{this, QStringLiteral("lbKlZahl")};
    Steuerfeld<QLabel> lbSZahl{this, QStringLiteral("lbSZahl")};
    Steuerfeld<QLabel> lbohneRU{this, QStringLiteral("lbohneRU")};
    Steuerfeld<QLabel> lbFranz{this, QStringLiteral("lbFranz")};
    Steuerfeld<QLabel> lbBK{this, QStringLiteral("lbBK")};
    Steuerfeld<QLabel> lbGesamt{this, QStringLiteral("lbGesamt")};
    Steuerfeld<QLabel> lbSummen{this, QStringLiteral("lbSummen")};
    Steuerfeld<QLabel> lbAufträge{this, QStringLiteral("lbAufträge")};
    Steuerfeld<QLabel> lbAufträgeLehrer{this, QStringLiteral("lbAufträgeLehrer")};
    Steuerfeld<QLabel> lbDirekt{this, QStringLiteral("lbDirekt")};
    Steuerfeld<QLabel> lbFach{this, QStringLiteral("lbFach")};
    QLabel* lbSGesamt = nullptr;
    QLabel* lbOrgErlass = nullptr;
    QLabel* lbFKL = nullptr;
    QLabel* lbzusKL = nullptr;
    QLabel* lbZusFKL = nullptr;
    QLabel* lbSummeRegel = nullptr;
    QLabel* lbSummeFKL = nullptr;
    QLabel* lbKlStärke = nullptr;
    QLabel* lbMittelwert = nullptr;
    QLabel* Label8 = nullptr;
    // The hour grid: column N is the array lbSp<N> (lbSP21 for 21), element r the level r + 4.
    Steuerfeld<QLabel>& lbSp(int spalte) const { return *lbSp_[size_t(spalte)]; }

    // The teacher's current weekly hours as this sheet counts them.
    static float aktuDeputat(const LehrerSatz& lehrer);

protected:
    void FigurenZeigen() override;
    void Aktion(int index) override;

private:
    void steuerelementeAnlegen();
    void reihenfolgeSetzen();
    Bedarfsfelder::Feldtabelle feldtabelle() const;
    void FachlehrerBestimmen();

    std::array<std::unique_ptr<Steuerfeld<QLabel>>, 26> lbSp_;
};
