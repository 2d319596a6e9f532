#pragma once
// The statistics menu of the selected school year: evaluations over all teachers, shown in the
// preview, from where they can be printed, and the hour balances, shown in the result window.
// "Übersicht Ermäßigungen und AGs" and "Auswertung Abwesenheitszeiten" are the lists of the print
// module, "Statistikbogen 5 Realschule" a report of its own. The balances and the sheet work on
// copies of the records and write nothing.

#include "platform/Fenster.h"

#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <cstdint>

class FrmStatistik : public Fenster
{
public:
    FrmStatistik();

    void cmdAnfangsdaten_Click(int i);
    void cmdBeenden_Click(int i);

    QFrame* Frame1;
    QGroupBox* Frame2;
    QGroupBox* Frame3;
    QLabel* Label1;
    Steuerfeld<QPushButton> cmdAnfangsdaten{this, QStringLiteral("cmdAnfangsdaten")}; // 1 to 6
    Steuerfeld<QPushButton> cmdBeenden{this, QStringLiteral("cmdBeenden")};           // 0 help, 1 close

protected:
    void Form_Unload() override;

private:
    // The balance of the planned assignments or of the timetables, in the result window.
    void bilanzZeigen(bool ausStundenplan);
    // The loan hours of a school with several school types.
    void Statistik3();
    // The list of `druckArt` in `variante` from the selected year's teacher file, in the preview.
    void lehrerlisteZeigen(int16_t druckArt, int16_t variante);

    int16_t lehrerDatei_ = 0; // the teacher file of the last evaluation
};
