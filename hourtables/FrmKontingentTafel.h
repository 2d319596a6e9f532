#pragma once
// The contingent hour table: how one school type spreads its contingent of weekly hours over the
// class levels. One column per class level 1 to 10 from the school type's contingent file
// (STKon..), the boxes of the contingent groups with their totals and differences beside the
// rows, and the weekly hours of each level under the columns. An accepted cell is stored in its
// level's record at once; a Shift+left click on a cell switches its weekly-hours mark.
//
// The window keeps the school type it was opened for: other windows may choose another one
// meanwhile (GewaehlteSchulart) without changing what this one shows or stores.

#include "core/Saetze.h"
#include "hourtables/Kontingentregeln.h"
#include "hourtables/Tafelfenster.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <cstdint>
#include <functional>

class QGroupBox;

class FrmKontingentTafel : public Tafelfenster
{
public:
    FrmKontingentTafel();

    QGroupBox* Frame1;
    QGroupBox* Frame2;
    Steuerfeld<QLabel> Label1{this, QStringLiteral("Label1")}; // column headers
    Steuerfeld<QLabel> lbNr{this, QStringLiteral("lbNr")};
    Steuerfeld<QLabel> lbBezeichnung{this, QStringLiteral("lbBezeichnung")};
    Steuerfeld<QLabel> lbUnterSchrift{this, QStringLiteral("lbUnterSchrift")};
    Steuerfeld<QLabel> lbÜberSchrift{this, QStringLiteral("lbÜberSchrift")};
    // Cells of class levels 1 to 10; element i is row i + 1.
    Steuerfeld<QLineEdit> tbStd1{this, QStringLiteral("tbStd1")}, tbStd2{this, QStringLiteral("tbStd2")},
        tbStd3{this, QStringLiteral("tbStd3")}, tbStd4{this, QStringLiteral("tbStd4")},
        tbStd5{this, QStringLiteral("tbStd5")}, tbStd6{this, QStringLiteral("tbStd6")},
        tbStd7{this, QStringLiteral("tbStd7")}, tbStd8{this, QStringLiteral("tbStd8")},
        tbStd9{this, QStringLiteral("tbStd9")}, tbStd10{this, QStringLiteral("tbStd10")};
    // Per contingent group g.
    Steuerfeld<QLineEdit> tbDifferenz{this, QStringLiteral("tbDifferenz")};
    Steuerfeld<QLineEdit> tbGesamt{this, QStringLiteral("tbGesamt")};
    // 1 to 10 weekly hours of each level, 11 the sum of differences, 12 the sum of totals.
    Steuerfeld<QLabel> lbWoStd{this, QStringLiteral("lbWoStd")};
    // 0 print, 1 close, 2 "Vorige Klassenstufe", 3 "Nächste Klassenstufe", 4 letters on/off,
    // 5 help, 6 "Speichern"
    Steuerfeld<QPushButton> cmdAktion{this, QStringLiteral("cmdAktion")};

    Steuerfeld<QLineEdit>& tbStd(int stufe);

    // The division letters are shown after the hours.
    bool TeilungSehen = false;
    // The level the letters toggle reads from; moved by the level buttons.
    int AktStufe = 0;

    // Fills the row titles and the cells of the levels `stufe` to 10 from the file.
    void DatenEinlesen(int stufe, bool teilungZeigen);
    int schulart() const { return schulart_; }

protected:
    void Form_Unload() override;
    bool speichernFragen() override;

private:
    void steuerelementeAnlegen();
    void ereignisseAnschliessen();
    void laden();
    void gruppenAnlegen();
    void koepfeEinpassen();
    void cmdAktion_Click(int i);
    void zelle_GotFocus(int stufe, int i);
    void zelle_Validate(int stufe, int i, bool& cancel);
    void zelle_MouseUp(int stufe, int i, const Maus& maus);
    void tbGesamt_Validate(int g, bool& cancel);
    // Store a typed cell or Grundschule total; false when its text is refused (after saying why).
    // A refused write raises its error and leaves the cell due.
    bool zelleSpeichern(int stufe, int i);
    bool gesamtSpeichern(int g);
    bool ausstehendSpeichern();
    // Runs the write of `box`'s value; a refused write keeps the box due.
    void ablegen(QLineEdit* box, const std::function<void()>& schreiben);
    // Recomputes the differences, totals and weekly hours; the Förderschule for the stage of
    // `stufe`.
    void berechnen(int stufe);
    void drucken();
    Kontingentregeln::Tafel tafelLesen() const;
    StundentafelSatz satzLesen(int stufe) const;
    void satzSchreiben(int stufe, const StundentafelSatz& satz);

    int schulart_ = 0;
    int16_t dateinummer_ = 0;
    bool fuellen_ = false; // the window itself sets texts: no change is typed
    QLineEdit* getippt_ = nullptr; // typed into and not yet stored
    QSet<QLineEdit*> ausstehend_;  // accepted, but their store was refused
};
