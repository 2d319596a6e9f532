#pragma once
// The lesson times of the school year: begin and end of the periods 1 to 10 and of the midday
// period ("0-te Stunde", record 11), shown between the sixth and the seventh period. Whatever is
// typed is kept, cut to five characters; all eleven records are written when the window closes.

#include "platform/Fenster.h"

#include <QLineEdit>
#include <QPushButton>
#include <cstdint>

class QGroupBox;

class FrmZeit : public Fenster
{
public:
    FrmZeit();

    QGroupBox* Frame1;
    QGroupBox* Frame2;
    // tbKurz(2i - 1) is the begin, tbKurz(2i) the end of record i.
    Steuerfeld<QLineEdit> tbKurz{this, QStringLiteral("tbKurz")};
    Steuerfeld<QLabel> lbBeginn{this, QStringLiteral("lbBeginn")}; // by record
    Steuerfeld<QLabel> lbEnde{this, QStringLiteral("lbEnde")};     // by record
    // 0 print (the preview of an empty page: the lesson times have no list), 1 close, 5 help
    Steuerfeld<QPushButton> cmdAktion{this, QStringLiteral("cmdAktion")};

protected:
    void Form_Unload() override;

private:
    void laden();

    int16_t ZeitDateinummer = 0; // the lesson-time file of the year the window was opened for
};
