#pragma once
// The teacher grid: the teachers of the school year (at most 75) with abbreviation, salutation
// and surname. Row n is record n of the teacher file LEH and record n of the absence file LAW;
// every field is written to its record when it is left. The row operations (remove into the
// archive LAB or for good, insert, take back from the archive, sort, move) rebuild the files
// they touch completely and put them in place together, so that a failure leaves every file
// as it was.
//
// The window works on the teacher and absence files of the year it was opened for, under file
// numbers of its own, and puts them into the shared DateinummerLehrer and DateinummerAbwesenheit
// before it opens the personal-data or absence window on them.

#include "core/Saetze.h"
#include "platform/Fenster.h"

#include <QLineEdit>
#include <QPushButton>
#include <cstdint>

class QGroupBox;

class FrmLehr : public Fenster
{
public:
    FrmLehr();

    QGroupBox* Frame1;
    QGroupBox* Frame2;

    Steuerfeld<QLabel> lbBezeichnung{this, QStringLiteral("lbBezeichnung")}; // heads of the three blocks
    Steuerfeld<QLabel> lbNr{this, QStringLiteral("lbNr")};
    Steuerfeld<QLineEdit> tbKurz{this, QStringLiteral("tbKurz")};
    Steuerfeld<QLineEdit> tbAnrede{this, QStringLiteral("tbAnrede")};
    Steuerfeld<QLineEdit> tbLang{this, QStringLiteral("tbLang")};
    // 0 print preview, 1 close, 2 "Lehrer entfernen", 3 "Lehrer einfügen", 4 "Lehrer sortieren",
    // 5 help, 6 "persönliche Daten", 7 "Lehrer verschieben", 8 "Abwesenheit"
    Steuerfeld<QPushButton> cmdAktion{this, QStringLiteral("cmdAktion")};
    // 0 up, 1 down, 2 "Fertig"; shown only while a teacher is being moved
    Steuerfeld<QPushButton> cmdVerschieben{this, QStringLiteral("cmdVerschieben")};

    // Row operations on row r (1 to 75). Mode 1 archive, 2 delete for good, 3 empty row.
    void LehrerLöschen(int r, int modus);
    // Taking a teacher back from the archive changes the archive, teacher and absence files in
    // one step: LehrerEinfügen(r, false) only shows the new row, and LehrerAusAbgang(r, true)
    // stores it together with the teacher chosen in the list (or empty when none was chosen).
    void LehrerEinfügen(int r, bool speichern = true);
    void AbgangListe(int r);
    void LehrerAusAbgang(int r, bool eingefuegt = false);
    void LehrerSortieren();
    void LehrerVerschieben(int richtung);

protected:
    void Form_Unload() override;

private:
    void steuerelementeAnlegen();
    void ereignisseAnschliessen();
    void laden();
    void zeileZeigen(int r, const LehrerSatz& l);

    void cmdAktion_Click(int i);
    void cmdVerschieben_Click(int i);
    void tbKurz_GotFocus(int r);
    void tbKurz_Validate(int r, bool& cancel);
    void feldBetreten(int r, QLineEdit* feld);
    void feldVerlassen(int r);
    void tbAnrede_Validate(int r, bool& cancel);
    void tbLang_Validate(int r);

    void entfernen(int r);
    void einfuegen(int r);
    void verschiebenBeginnen(int r);
    void verschiebenBeenden();
    void farbeSetzen(int r, bool markiert);
    void aktionenSperren(bool gesperrt);
    void fensterZeigen(Fenster* fenster);
    void zeileBetreten(int r);

    LehrerSatz lehrerLesen(int r) const;
    void lehrerSchreiben(int r, const LehrerSatz& l);
    LehrerSatz leererLehrer() const;

    int16_t lehrerDateinummer_ = 0;
    int16_t abwesenheitDateinummer_ = 0;
    QString pfadLAB_, pfadDAT_; // the archive and class file of the year the window was opened for

    int16_t AktZeile = 0;
    QString AltKurz;
    bool KuerzelGeaendert = false;
    bool VerschiebeModus = false;
    int16_t VerschiebeZeile = 0;
    int16_t VerschiebeEnde = 0;
};
