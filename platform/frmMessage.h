#pragma once
// A question with "Ja" and "Nein", or a notice with "Gelesen". The caller sets the caption,
// shows or hides each symbol and button, sets the text of labText and shows it modally. "Ja"
// sets AntwortJa to true, "Nein" to false, "Gelesen" leaves it; each closes the window. The
// window is neither scaled nor placed by itself; as it is shown it grows downwards until labText
// holds its whole text.

#include "platform/Fenster.h"

class QCheckBox;
class QPushButton;

class frmMessage : public Fenster
{
public:
    frmMessage();

    Steuerfeld<QPushButton> cmdJaNein{this, QStringLiteral("cmdJaNein")}; // 0 "Ja", 1 "Nein"
    QPushButton* cmdGelesen;
    QCheckBox* chkNachrichtZeigen; // read by nobody
    QLabel* labText;
    QLabel* labRahmen;
    QLabel* ImgFrage;
    QLabel* imgInfo;
    QLabel* imgStop;

protected:
    void showEvent(QShowEvent* e) override;
};
