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

class frmLehrerBedarfGS : public Bedarfsfenster
{
public:
    frmLehrerBedarfGS();

    // The school types whose classes and teachers the sheet counts: the Grundschule's code 4,
    // and code 2 as well at a school whose profile names type 2.
    static Bedarfsfuellung::Schularten GezaehlteSchularten();
    // The boxes and the cells they stand for.
    static Bedarfsfelder::Feldtabelle Feldtabelle();

    QLabel* Label8 = nullptr;
    QLineEdit *tbKlTeiler = nullptr, *tbNuTPlätze = nullptr, *tbMUMPlätze = nullptr, *tbInfoPlätze = nullptr;
    QLabel *lbSGesamt = nullptr, *lbOrgErlass = nullptr, *lbFKL = nullptr, *lbzusKL = nullptr, *lbZusFKL = nullptr,
           *lbSummeRegel = nullptr, *lbSummeFKL = nullptr, *lbKlStärke = nullptr, *lbMittelwert = nullptr;

    // Input grid, per input column 1 to 9.
    Steuerfeld<QLineEdit> tbZuKl{this, QStringLiteral("tbZuKl")}, tbMännlich{this, QStringLiteral("tbMännlich")},
        tbWeiblich{this, QStringLiteral("tbWeiblich")}, tbevRel{this, QStringLiteral("tbevRel")},
        tbrkRel{this, QStringLiteral("tbrkRel")}, tbNuT{this, QStringLiteral("tbNuT")},
        tbMUM{this, QStringLiteral("tbMUM")}, tbMu{this, QStringLiteral("tbMu")};
    Steuerfeld<QLabel> lbKlZahl{this, QStringLiteral("lbKlZahl")}, lbSZahl{this, QStringLiteral("lbSZahl")},
        lbohneRU{this, QStringLiteral("lbohneRU")}, lbFranz{this, QStringLiteral("lbFranz")},
        lbBK{this, QStringLiteral("lbBK")}, lbGesamt{this, QStringLiteral("lbGesamt")};
    Steuerfeld<QLineEdit> tbErgänz{this, QStringLiteral("tbErgänz")}, tbIstSoll{this, QStringLiteral("tbIstSoll")};
    Steuerfeld<QLabel> lbDirekt{this, QStringLiteral("lbDirekt")};
    // Hour grid: lbFach(N) heads subject column N, lbSP<N>(L) is its cell of level L.
    Steuerfeld<QLabel> lbFach{this, QStringLiteral("lbFach")}, lbSummen{this, QStringLiteral("lbSummen")};
    std::array<std::unique_ptr<Steuerfeld<QLabel>>, Bedarfsregeln::Fachspalten + 1> lbSP;
    Steuerfeld<QLineEdit> tbErlasse{this, QStringLiteral("tbErlasse")},
        tbKorrektur{this, QStringLiteral("tbKorrektur")}, tbLehrAnzahl{this, QStringLiteral("tbLehrAnzahl")};
    Steuerfeld<QLabel> lbAufträge{this, QStringLiteral("lbAufträge")},
        lbAufträgeLehrer{this, QStringLiteral("lbAufträgeLehrer")};

protected:
    void FigurenZeigen() override;
    void Aktion(int index) override;

private:
    void steuerelementeAnlegen();
    void fokusfolgeSetzen();
    void FachlehrerBestimmen();
};
