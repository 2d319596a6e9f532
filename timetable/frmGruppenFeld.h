#pragma once
// The group field: all six groups of the editor's current period in one small modal window, each
// a subject, a rhythm mark, a teacher and a room, looked up and tested for double bookings like
// the grid. Accepted entries, marks and the group commands ("- S", "- G", "+ G") go straight into
// the period of the editor's class and stay there however the window is closed: "&weg" leaves
// the field being typed in first, as Tab would; Esc and the close box drop only that field's entry.

#include "core/Saetze.h"
#include "platform/Fenster.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

class FrmQtlPlan;
class Editorzustand;

class frmGruppenFeld : public Fenster
{
public:
    explicit frmGruppenFeld(FrmQtlPlan* editor);

    // Row r (1 to 6) is group r of the period.
    Steuerfeld<QLineEdit> tbFach{this, QStringLiteral("tbFach")};
    Steuerfeld<QLineEdit> tbLehrer{this, QStringLiteral("tbLehrer")};
    Steuerfeld<QLineEdit> tbRaum{this, QStringLiteral("tbRaum")};
    Steuerfeld<Beschriftung> lbUG{this, QStringLiteral("lbUG")};
    // Marks "u", "g", "1", "2"
    Steuerfeld<QPushButton> cmdUG{this, QStringLiteral("cmdUG")};
    // 0 "- S", 1 "- G", 2 "+ G", 3 "&weg"
    Steuerfeld<QPushButton> cmdAktion{this, QStringLiteral("cmdAktion")};

    // Shows the six rows again from the period.
    void GruppenZeigen();
    // The row whose field had the focus last.
    int aktuelleZeile() const { return zeile_; }

protected:
    void Form_KeyDown(int& taste, Qt::KeyboardModifiers umschalt) override;

private:
    void steuerelementeAnlegen();
    void feld_GotFocus(QLineEdit* feld, int r);
    void tbFach_Validate(int r, bool& cancel);
    // Teacher (`lehrer`) or room of row r: looked up, stored and tested.
    void lehrerOderRaum_Validate(bool lehrer, int r, bool& cancel);
    void cmdUG_Click(int i);
    void cmdAktion_Click(int i);
    Editorzustand& zustand();
    StundeSatz& stunde();

    QPointer<FrmQtlPlan> editor_;
    int stunde_ = 0;
    int zeile_ = 1;
};
