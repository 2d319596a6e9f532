#pragma once
// The subject hours per class level: for the school type in use and one class level at a time,
// which subject stands on each row of the hour table (ST..), with its weekly hours, division
// letter, earlier hours and stage total. Accepted cells and marks go into the buffer of the
// level shown; only the save writes, and it carries the stage totals over the stage and
// computes the earlier hours anew.
//
// The window keeps the school type it was opened for, and a save writes only what was changed
// onto the level as the file holds it then, with the subject numbers the subject file has then.

#include "core/Saetze.h"
#include "hourtables/Fachstundenregeln.h"
#include "hourtables/Tafelfenster.h"
#include "platform/frmAnfrage.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <cstdint>

class QGroupBox;
class QListWidget;

class FrmFachLehrauftragsplan : public Tafelfenster, public StandarddateiZiel
{
public:
    FrmFachLehrauftragsplan();

    QGroupBox* Frame1;
    QListWidget* libFächer;
    QLabel* lbSumme;
    QLabel* lbGesamt;
    Steuerfeld<QLabel> lbTitel{this, QStringLiteral("lbTitel")};
    Steuerfeld<QLabel> lbNr{this, QStringLiteral("lbNr")};
    Steuerfeld<QLabel> lbBezeichnung{this, QStringLiteral("lbBezeichnung")};
    // Row r = 1 to 30.
    Steuerfeld<QLineEdit> tbKurz{this, QStringLiteral("tbKurz")};
    Steuerfeld<QLineEdit> tbLang{this, QStringLiteral("tbLang")};
    Steuerfeld<QLineEdit> tbSonst{this, QStringLiteral("tbSonst")};
    Steuerfeld<QLineEdit> tbBisher{this, QStringLiteral("tbBisher")};
    Steuerfeld<QLineEdit> tbGesamt{this, QStringLiteral("tbGesamt")};
    // 1 close, 2 "Vorige Klassenstufe", 3 "Nächste Klassenstufe", 5 help, 6 "Speichern"
    Steuerfeld<QPushButton> cmdAktion{this, QStringLiteral("cmdAktion")};

    int AktStufe = 0;
    StundentafelSatz TafelSatz;
    int FachZeile = 0;

    void FächerEinlesen(int stufe);
    // The weekly hours of the marked hours cells and the sum of the marked totals.
    float SummeWS() const;
    float SummeGS() const;
    int schulart() const { return schulart_; }

protected:
    void Form_Unload() override;
    bool speichernFragen() override;

private:
    void steuerelementeAnlegen();
    void ereignisseAnschliessen();
    void laden();
    void cmdAktion_Click(int i);
    void tbKurz_Validate(int r, bool& cancel);
    void stunden_Validate(Steuerfeld<QLineEdit>& spalte, int r, bool& cancel);
    void tbSonst_Validate(int r, bool& cancel);
    void markieren(QLineEdit* zelle, int r, bool gesamt, const Maus& maus);
    void libFächer_DblClick();
    void summenZeigen();
    bool ohneFach(int r) const;
    StundentafelSatz satzLesen(int stufe) const;
    // Names the hour-table file when it lacks levels.
    void kurzeTafelMelden();

    int schulart_ = 0;
    int16_t tafelDatei_ = 0;
    int16_t fachDatei_ = 0;
    bool fuellen_ = false;
    QSet<QLineEdit*> getippt_; // typed into since the level was shown and not yet accepted
    Fachstundenregeln::Aenderungen aenderungen_{};
};
