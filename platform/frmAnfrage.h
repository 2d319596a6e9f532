#pragma once
// The school-type question "Welche Schulart?". The caller loads it, may hide options (and
// relabel option 2 "HS mit WRS") or the box "Standarddatei", shows it modally and reads the
// answer from GewaehlteSchulart: every selected option sets it, the preselection at loading too.
// Closing with "Standarddatei" ticked sets `speichern` of the window that asked, when that window
// is a StandarddateiZiel and still loaded; no other window is told.

#include "platform/Fenster.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

// A window that saves its subjects as the school type's standard file when the question asks it
// to: the subject window and the subject-hours window.
class StandarddateiZiel
{
public:
    virtual ~StandarddateiZiel() = default;
    bool speichern = false;
};

class frmAnfrage : public Fenster
{
public:
    // `klassenSchulart`: the school-type text of the class the caller works on; a number above 0
    // preselects that option, anything else the option GewaehlteSchulart.
    // `fragender`: the window that asks; only it can be told to save its standard file.
    explicit frmAnfrage(const QString& klassenSchulart = AktKlasseSchulart(), Fenster* fragender = nullptr);

    Steuerfeld<QRadioButton> opSchulart{this, QStringLiteral("opSchulart")}; // 1 to 5: the school-type codes
    QCheckBox* chkStandard;
    QPushButton* cmdFertig;

    // The school type of the shared class buffer, as the callers have always left it.
    static QString AktKlasseSchulart();

protected:
    void Form_Unload() override;

private:
    QPointer<Fenster> fragender_;
};
