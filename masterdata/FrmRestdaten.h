#pragma once
// The personal data of a teacher that the teacher grid does not show: first name, title,
// school type, qualification list, address, phone numbers, e-mail address, birth date, staff
// number, remarks and the photo, whose file name (in the data directory) the remarks hold.
// The window is modal and works on the teacher file its caller has open under
// DateinummerLehrer; every field is written to the record when it is left.
//
// The photo is only ever looked for in the data directory, by the base name stored in the
// remarks; the e-mail address is handed to the desktop's mail program as a mailto: URL, and only
// when it is a plausible address.

#include "core/Saetze.h"
#include "platform/Fenster.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <cstdint>

class FrmRestdaten : public Fenster
{
public:
    // `ersterLehrer`: the teacher record the caller read or wrote last.
    explicit FrmRestdaten(int ersterLehrer = 1);

    QScrollBar* scrLehrer;
    QLabel* lbNr;
    QListWidget* libFächer;
    QLabel* picZiel;
    Steuerfeld<QLabel> lbDaten{this, QStringLiteral("lbDaten")};           // 1 name, 2 abbreviation, 3 salutation
    Steuerfeld<QLabel> lbBezeichner{this, QStringLiteral("lbBezeichner")}; // captions of the boxes
    Steuerfeld<QLineEdit> tbDaten{this, QStringLiteral("tbDaten")};        // 1 to 14
    Steuerfeld<QPushButton> cmdEnde{this, QStringLiteral("cmdEnde")};      // 0 close, 1 help

protected:
    void Form_Unload() override;

private:
    void steuerelementeAnlegen();
    void ereignisseAnschliessen();
    void laden(int ersterLehrer);
    void lehrerZeigen();
    void fotoZeigen(const QString& pfad);
    void tbDaten_Validate(int i, bool& cancel);
    void tbDaten_Click(int i);
    void libFächer_DblClick();
    void picZiel_Click();

    int16_t lehrerDateinummer_ = 0;
    int anzahlLehrer_ = 0;
    int gezeigt_ = 0; // the teacher whose data the boxes hold
};
