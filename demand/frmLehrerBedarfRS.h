#pragma once
// The Realschule teacher-demand sheet ("Lehrerbericht Realschule"): one page that shows and edits
// the one record of the year's PLRS file. Pupils per class level 5 to 10 and "FKL", the class
// divisor, workplaces, allocations, decree and all-day hours, corrections and subject teachers
// are typed or filled from the class and teacher files; the recomputation
// (LehrerBedarfRSRegeln) derives classes, the hour grid from the contingent table STKonRS, and
// the required against the available hours.

#include "demand/Bedarfsfenster.h"
#include "demand/LehrerBedarfRSRegeln.h"
#include "planning/Stdtafeln.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <array>
#include <memory>

class frmLehrerBedarfRS : public Bedarfsblatt<Beschriftung>
{
public:
    frmLehrerBedarfRS();

    // The sheet's own names for the frame's state.
    LehrerbedarfSatz& Plan = AktBedarf;
    LehrerbedarfSatz& PlanGeladen = BedarfGeladen;
    bool& PlanGeaendert = BlattGeaendert;
    bool& FeldGeaendert = EingabeGeaendert;
    int16_t& DateinummerTafel = DateinummerStdTafel;

    // The groups of a count by a division letter, with the divisors the sheet shows now; a text
    // that cannot be divided is reported and gives 0.
    float Teilung(const QString& schueler, const QString& teiler);
    // A teacher's current weekly hours as this sheet counts them.
    static float aktuDeputat(const LehrerSatz& lehrer);
    // The hour table of one level of a school type: the assignment overview's routine.
    Planungsregeln::StdtafelWerte Stdtafeln(int16_t schulart, int stufe) const;

    QScrollBar* HScroll1 = nullptr;
    Beschriftung* Label1 = nullptr;                                  // "Eingabe Schülerzahlen"
    Beschriftung* Label2 = nullptr;                                  // "Klassen"
    Beschriftung* Label3 = nullptr;                                  // "Arbeitsplätze"
    Beschriftung* Label5 = nullptr;                                  // "Ergänzende Zuweisungen"
    Beschriftung* Label6 = nullptr;                                  // "Soll"
    Beschriftung* Label7 = nullptr;                                  // "Ist"
    Beschriftung* Label9 = nullptr;                                  // "Direkt"
    Steuerfeld<Beschriftung> Label4{this, QStringLiteral("Label4")}; // 0 "Lehrerwochenstunden", 1 "Lehrerbedarf"
    Steuerfeld<Beschriftung> lbBezeichnung{this, QStringLiteral("lbBezeichnung")};
    Steuerfeld<Beschriftung> lbBezeichnung2{this, QStringLiteral("lbBezeichnung2")};
    Steuerfeld<Beschriftung> lbStufe{this, QStringLiteral("lbStufe")};

    // Class box and parameters; the input grid's columns 1 to 6 are the levels 5 to 10, 7 "FKL".
    Beschriftung *lbKlStärke = nullptr, *lbMittelwert = nullptr;
    QLineEdit* tbKlTeiler = nullptr;

    // Hour grid: lbSp1 to lbSp25 (column 21 spelled lbSP21), rows 1 to 6 the levels 5 to 10.
    std::array<std::unique_ptr<Steuerfeld<Beschriftung>>, LehrerBedarfRSRegeln::Fachspalten + 1> lbSp;

    // The input boxes in the order Tab and Enter move through them (disabled ones are passed over).
    QList<QLineEdit*> Tabfolge() const;
    // Puts the recomputation's texts and colours into the controls; an empty text or an invalid
    // colour leaves the control as it stands.
    void Zeigen(const LehrerBedarfRSRegeln::Blatt& b);
    // What the recomputation may keep: the mean and the class counts as shown.
    LehrerBedarfRSRegeln::Vorher VorherigeTexte() const;

protected:
    void FigurenZeigen() override;
    void Aktion(int index) override;
    void Form_Unload() override;
    Steuerfeld<Beschriftung>& Stundenspalte(int n) override { return *lbSp[size_t(n)]; }

private:
    void steuerelementeAnlegen();
    void knoepfeAnlegen();
    Bedarfsfelder::Feldtabelle feldtabelle() const;
    void kontingentierteStunden();

    int16_t dateinummerStundentafel_ = 0; // the school type's hour table, after button 5
};
