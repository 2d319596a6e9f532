#pragma once
// The subjects of one school type: the 50 records of its subject file, each with abbreviation,
// name, working-group mark and time value. The first rows are the school type's canon
// (Regelfächer), titled from the titles file: they can be renamed but not deleted, and nothing is
// inserted among them. Every field is written to its record when it is left.
//
// The window works on the subject file of the school type and year it was opened for, under file
// numbers of its own. Rows move only by deleting and inserting, and the hour-table rows of the
// year, which name subjects by record number, move with them in the same step. The standard file
// of the school type is written only when the window's own box "Als Standarddatei speichern" is
// ticked as it closes.

#include "core/Saetze.h"
#include "masterdata/Rasterregeln.h"
#include "platform/Fenster.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <cstdint>
#include <functional>
#include <vector>

class QGroupBox;

class FrmFach : public Fenster
{
public:
    FrmFach();

    QGroupBox* Frame1;
    QGroupBox* Frame2;
    Steuerfeld<QLabel> lbNr{this, QStringLiteral("lbNr")};
    // 1 to 50 the canon titles; 101 and 102 the headings of the two blocks
    Steuerfeld<QLabel> lbBezeichnung{this, QStringLiteral("lbBezeichnung")};
    Steuerfeld<QLineEdit> tbKurz{this, QStringLiteral("tbKurz")};
    Steuerfeld<QLineEdit> tbLang{this, QStringLiteral("tbLang")};
    Steuerfeld<QLineEdit> tbWert{this, QStringLiteral("tbWert")};
    // 0 print, 1 close, 2 "Fach löschen", 3 "Fach einfügen", 4 "Fach ist AG", 5 help,
    // 6 "Zeitwert ändern"
    Steuerfeld<QPushButton> cmdAktion{this, QStringLiteral("cmdAktion")};
    QCheckBox* chkStandard;

    // Set by the window's own box: the subjects become the school type's standard file on closing.
    bool speichern = false;
    int schulart() const { return schulart_; }

    void FachLöschen(int r);
    void FachEinfügen(int r);

protected:
    void Form_Unload() override;

private:
    void steuerelementeAnlegen();
    void ereignisseAnschliessen();
    void laden();
    // Leaves the grid and its actions disabled: there is no subject file to show.
    void sperren();
    void zeileZeigen(int n, const FachSatz& f, bool getrimmt);
    // Draws the row's title and time value as a working group's or not; `nachZeile`: the
    // tooltip texts of the delete or insert that redrew the row.
    void agZeigen(int n, bool ag, const QString& titelTipp, const QString& wertTipp);
    void cmdAktion_Click(int i);
    void tbKurz_GotFocus(int r);
    void tbKurz_Validate(int r, bool& cancel);
    void tbWert_MouseUp(int r, const Maus& m);
    void tbWert_Validate(int r, bool& cancel);
    void lbBezeichnung_DblClick(int n);
    void zeilenNachUmbau(const std::vector<FachSatz>& faecher, int von, bool loeschen);
    FachSatz fachLesen(int r) const;
    void
    umbauen(const QString& prozedur, int r, bool loeschen,
            const std::function<Rasterregeln::Urteil(std::vector<FachSatz>&, std::vector<StundentafelSatz>&)>& aendern);
    void fachSchreiben(int r, const FachSatz& f);

    int schulart_ = 0;
    int16_t AnzahlRegelfaecher = 0;
    int16_t FachDateinummer = 0;
    QString pfadFach_, pfadTafel_, pfadDAT_, pfadLEH_, pfadStandard_;

    int16_t AktZeile = 0;
    QString AltKurz;
    bool KuerzelGeaendert = false;
    QPointer<QLineEdit> ZielTextfeld; // the abbreviation field entered last
};
