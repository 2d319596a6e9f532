#pragma once
// The teaching-load form: teacher by teacher, the planned account of hours (regular load, paid
// hours, other schools, reductions, old balance, extra work), six reductions with their official
// codes and 20 planned assignments with up to three working groups, in the left column; on request
// the right column shows the assignments the class timetables give (or gave last year) and
// compares them with the planned ones row by row.
//
// Hours are changed by clicks only (Planungsregeln::Klickschritt). The form keeps its own copy of
// the teacher shown and the record as it read it; saving writes only what the form changed onto
// the record as the file holds it then (Planungsregeln::DeputatZusammenfuehren), so that a row the
// assignment overview stored meanwhile stays, and the form shows such a row when it is next
// activated. The account values are shown in full with a German comma ("-13,5"); the record's
// 4-character fields keep the nearest value that fits.

#include "core/Saetze.h"
#include "planning/Planungsregeln.h"
#include "platform/Fenster.h"
#include "platform/frmAbkuerzungen.h"

#include <QLineEdit>
#include <QPushButton>
#include <cstdint>
#include <optional>

class QGroupBox;
class QScrollBar;
class QTimer;

class frmDeputatPlan : public Fenster, public Ermaessigungsziel
{
public:
    frmDeputatPlan();

    QGroupBox* Frame1[2];
    QGroupBox* Frame2[2];
    QGroupBox* Frame3[2];
    QGroupBox* Frame4[2];
    QGroupBox* Frame5;
    Beschriftung* lbLang;
    QLineEdit* tbLehrbefähigung;
    Beschriftung* lbGeburt;
    Beschriftung* lbTitel;
    // Titles: 0 to 7 of the planned account, 15 down to 8 of the actual one.
    Steuerfeld<QLabel> lbBeschriftung{this, QStringLiteral("lbBeschriftung")};
    // 0 RegelStd, 1 BezahltStd, 2 AndereSchulenStd, 3 ErmaessigungStd, 4 AusgleichAlt,
    // 5 MehrarbeitStd, 6 VerplantStd, 7 OffenStd
    Steuerfeld<Beschriftung> lbDeputat{this, QStringLiteral("lbDeputat")};
    Steuerfeld<QLineEdit> tbDeputat{this, QStringLiteral("tbDeputat")}; // 0, 1, 2, 4, 5
    Steuerfeld<Beschriftung> lbErmäßigungArt{this, QStringLiteral("lbErmäßigungArt")};
    Steuerfeld<Beschriftung> lbErmäßigung{this, QStringLiteral("lbErmäßigung")};
    Steuerfeld<QLineEdit> tbErmText{this, QStringLiteral("tbErmText")};
    Steuerfeld<QLabel> lbNR{this, QStringLiteral("lbNR")};
    Steuerfeld<QLineEdit> tbFach{this, QStringLiteral("tbFach")};
    Steuerfeld<Beschriftung> lbStd{this, QStringLiteral("lbStd")};
    Steuerfeld<QLineEdit> tbKlasse1{this, QStringLiteral("tbKlasse1")};
    Steuerfeld<QLineEdit> tbKlasse2{this, QStringLiteral("tbKlasse2")};
    Steuerfeld<QLineEdit> tbKlasse3{this, QStringLiteral("tbKlasse3")};
    Steuerfeld<QLineEdit> tbKlasse4{this, QStringLiteral("tbKlasse4")};
    Steuerfeld<QLineEdit> tbKlasse5{this, QStringLiteral("tbKlasse5")};
    Steuerfeld<QLineEdit> tbKlasse6{this, QStringLiteral("tbKlasse6")};
    Steuerfeld<QLineEdit> tbAGText{this, QStringLiteral("tbAGText")};
    // The actual column.
    Steuerfeld<Beschriftung> lbDeputat2{this, QStringLiteral("lbDeputat2")};
    Steuerfeld<QLineEdit> tbDeputat2{this, QStringLiteral("tbDeputat2")};
    Steuerfeld<Beschriftung> lbErmäßigungArt2{this, QStringLiteral("lbErmäßigungArt2")};
    Steuerfeld<Beschriftung> lbErmäßigung2{this, QStringLiteral("lbErmäßigung2")};
    Steuerfeld<QLineEdit> tbErmText2{this, QStringLiteral("tbErmText2")};
    Steuerfeld<QLineEdit> tbFach2{this, QStringLiteral("tbFach2")};
    Steuerfeld<Beschriftung> lbStd2{this, QStringLiteral("lbStd2")};
    Steuerfeld<QLineEdit> tbKlasse12{this, QStringLiteral("tbKlasse12")};
    Steuerfeld<QLineEdit> tbKlasse22{this, QStringLiteral("tbKlasse22")};
    Steuerfeld<QLineEdit> tbKlasse32{this, QStringLiteral("tbKlasse32")};
    Steuerfeld<QLineEdit> tbKlasse42{this, QStringLiteral("tbKlasse42")};
    Steuerfeld<QLineEdit> tbKlasse52{this, QStringLiteral("tbKlasse52")};
    Steuerfeld<QLineEdit> tbKlasse62{this, QStringLiteral("tbKlasse62")};
    Steuerfeld<QLineEdit> tbAGText2{this, QStringLiteral("tbAGText2")};
    // 0 "Hilfe", 1 "Aufträge im Plan", 2 "alter Lehrauftrag", 3 "Beenden", 4 "Übereinstimmung",
    // 5 "Speichern"
    Steuerfeld<QPushButton> cmdAktion{this, QStringLiteral("cmdAktion")};
    QLineEdit* tbLehrer;
    QScrollBar* scrLehrer;
    QTimer* Timer1;

    int16_t LehrNrDep = 1;
    int16_t LehrerZahl = 0;
    int16_t KlassenZahl = 0;
    int16_t LehrNrAlt = 0;
    int16_t Ind = 0;

    // Class field m (1 to 6) of planned row i, and of actual row i.
    QLineEdit* klasse(int m, int i) const;
    QLineEdit* klasse2(int m, int i) const;
    bool geaendert() const { return geaendert_; }

    // The working-group box shown over planned row i; 0 for none.
    int agBox(int i) const { return agLink_[size_t(i)]; }

    void ErmaessigungsartSetzen(int ind, const QString& code) override;
    // Closes one gap among the coupled classes 2 to 6 of planned row i.
    void KoppelKlassenDicht(int i);
    // Whether the classes of planned and actual row i differ.
    bool KoppelKlassenPrüfen(int i) const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void Form_Unload() override;
    // What another window stored meanwhile into the teacher shown (a row typed in the assignment
    // overview) shows, beside what the user changed here.
    void Form_Activate() override;

private:
    void steuerelementeAnlegen();
    void rechteSpalteAnlegen();
    void ereignisseAnschliessen();
    void laden();

    void LehrerAnzeigen();
    void LehrerSpeichern();
    // The teacher shown as the form would store it: the record as read, with the planned column
    // (and the derived actual rows) as the form shows them, every field at its full width.
    LehrerSatz gezeigterLehrer() const;
    // The teacher's record as the file holds it now, following a teacher that the teacher grid
    // moved meanwhile; none when it is gone.
    std::optional<LehrerSatz> dateiSatz();
    void gelesen(const LehrerSatz& satz);
    void lehrerWaehlen(int16_t nr);
    void aktuErmaessigung();
    void aktuDepPlan();
    void aktuOffenPlan();
    bool speichernFragen(const QString& text);
    Antwort speichernFragen(const QString& text, Knoepfe knoepfe);
    void fachdateiFuer(const QString& schulart);
    Planungsregeln::ArtAbfrage artAbfrage() const;
    Planungsregeln::FachAbfrage fachAbfrage() const;
    void agBoxSetzen(int i, int box);
    void agBoxLoesen(int i);
    void ermaessigungLeeren(int i);
    void zeileLeeren(int i);

    void lbDeputat_MouseUp(int k, const Maus& m);
    void lbErmäßigungArt_MouseUp(int i, const Maus& m);
    void lbErmäßigung_MouseUp(int i, const Maus& m);
    void lbStd_MouseUp(int i, const Maus& m);
    void tbFach_GotFocus(int i);
    void tbFach_Validate(int i, bool& cancel);
    void tbKlasse_GotFocus(int m, int i);
    void tbKlasse1_Validate(int i, bool& cancel);
    void tbKlasse_Validate(int m, int i, bool& cancel);
    void tbLehrer_GotFocus();
    void tbLehrer_Validate(bool& cancel);
    void scrLehrer_Change();
    void cmdAktion_Click(int i);
    void Timer1_Timer();

    // The actual column.
    void AuftraegeImPlan();
    void AlterLehrauftrag();
    void AuftraegeImPlanZeigen(LehrerSatz& satz);
    void SpalteImPlanLeeren();
    void aktuDepQTL();
    void aktuAusgleichNeuQTL();
    void ZeileFaerben(int i, const QColor& farbe);
    void ListeZeigen();
    void feldFokus(QLineEdit* feld);

    LehrerSatz lehrer_;       // the teacher shown
    LehrerSatz basis_;        // the teacher's record as the file held it when read or last written
    LehrerSatz vorjahr_;      // last year's record of the teacher, for the actual column
    bool istAusPlan_ = false; // the actual column holds this year's derived rows
    bool geaendert_ = false;
    bool zeigt_ = false; // a teacher is being shown: no changes counted
    int16_t lehrerDatei_ = 0;
    int16_t klassenDatei_ = 0;
    int16_t fachDatei_ = 0;
    std::array<int, 21> agLink_{};
    int walkZeile_ = 0;
    bool alleGleich_ = true;
    bool beenden_ = false;
    bool wechselt_ = false; // the scroll bar's change of teacher is under way
};
