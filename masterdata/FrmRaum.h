#pragma once
// The room grid: the rooms of the school year (at most 69), abbreviation and name. Row n is
// record n of the room file; every field is written to its record when it is left. A changed
// abbreviation can be carried into the class records (class room, timetable rooms).
//
// The window works on the room file of the year it was opened for, under a file number of its
// own, and leaves every other window's files alone.

#include "core/Saetze.h"
#include "platform/Fenster.h"

#include <QLineEdit>
#include <QPushButton>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QGroupBox;

class FrmRaum : public Fenster
{
public:
    FrmRaum();

    QGroupBox* Frame1;
    QGroupBox* Frame2;
    Steuerfeld<QLabel> Label2{this, QStringLiteral("Label2")}; // 0 to 2: the headings of the blocks
    Steuerfeld<QLabel> lbNr{this, QStringLiteral("lbNr")};
    Steuerfeld<QLineEdit> tbKurz{this, QStringLiteral("tbKurz")};
    Steuerfeld<QLineEdit> tbLang{this, QStringLiteral("tbLang")};
    // 0 print, 1 close, 2 "Raum löschen", 3 "Raum einfügen", 4 "Räume sortieren", 5 help
    Steuerfeld<QPushButton> cmdAktion{this, QStringLiteral("cmdAktion")};

    void RaumLöschen(int r);
    void RaumEinfügen(int r);
    void RäumeSortieren();

protected:
    void Form_Unload() override;

private:
    void steuerelementeAnlegen();
    void ereignisseAnschliessen();
    void laden();
    void cmdAktion_Click(int i);
    void tbKurz_GotFocus(int r);
    void tbKurz_Validate(int r, bool& cancel);
    void tbLang_GotFocus(int r);
    void tbLang_Validate(int r);
    // Shows rows `von` to `bis` as stored, blank-padded.
    void zeilenZeigen(const std::vector<RaumSatz>& raeume, int von, int bis);
    RaumSatz raumLesen(int r) const;
    void umbauen(const std::function<std::pair<int, int>(std::vector<RaumSatz>&)>& aendern,
                 const std::function<int()>& bis = {});

    int16_t RaumDateinummer = 0;
    QString pfadRAU_, pfadDAT_; // the files of the year the window was opened for

    int16_t AktZeile = 0;
    QString AltKurz;
    bool KuerzelGeaendert = false;
};
