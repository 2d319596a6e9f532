#pragma once
// A notice of up to three lines with one acknowledging button. The caller sets the texts of
// lbZeile(1) to (3) and shows it; "Zur Kenntnis genommen" closes it.

#include "platform/Fenster.h"

class QGroupBox;
class QPushButton;

class frmNachricht : public Fenster
{
public:
    frmNachricht();

    QGroupBox* Frame1;
    Steuerfeld<QLabel> lbZeile{this, QStringLiteral("lbZeile")};
    QPushButton* cmdEnde;
};
