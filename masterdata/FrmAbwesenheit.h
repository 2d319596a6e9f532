#pragma once
// The absences of the teachers: for the teacher shown, up to 25 entries of begin date, end
// date, reason 1 to 6 and explanation, kept in record n of the absence file LAW for teacher
// record n of LEH. The window is modal and works on the files its caller has open under
// DateinummerLehrer and DateinummerAbwesenheit; it takes both numbers when it loads.
//
// Entries are saved, sorted by begin date with the blank ones behind, when another teacher is
// chosen, on "Sortieren der Einträge" and on "Beenden"; a window closed any other way asks
// whether the changed entries are to be saved.

#include "core/Saetze.h"
#include "platform/Fenster.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <cstdint>

class QGroupBox;

class FrmAbwesenheit : public Fenster
{
public:
    // `ersterLehrer`: the teacher record the caller read or wrote last.
    explicit FrmAbwesenheit(int ersterLehrer = 1);

    QScrollBar* scrLehrer;
    QLineEdit* tbLehrer;
    QLabel* lbNr;
    QGroupBox* Frame1;
    QLabel* Label2;
    Steuerfeld<QLabel> lbDaten{this, QStringLiteral("lbDaten")};
    Steuerfeld<QLineEdit> tbBeginn{this, QStringLiteral("tbBeginn")};
    Steuerfeld<QLineEdit> tbEnde{this, QStringLiteral("tbEnde")};
    Steuerfeld<QLineEdit> tbGrund{this, QStringLiteral("tbGrund")};
    Steuerfeld<QLineEdit> tbErläuterungen{this, QStringLiteral("tbErläuterungen")};
    // 0 "Beenden", 1 "Hilfe", 2 "Sortieren der Einträge", 3 "Abwesenheitsblatt ausdrucken",
    // 4 "Eintrag löschen"
    Steuerfeld<QPushButton> cmdEnde{this, QStringLiteral("cmdEnde")};

    void AbwesenheitZeigen(const AbwesenheitSatz& satz);
    AbwesenheitSatz AbwesenheitÜbernehmen() const;
    void AbwesenheitSpeichern();

protected:
    void Form_Unload() override;

private:
    void steuerelementeAnlegen();
    void ereignisseAnschliessen();
    void laden(int ersterLehrer);
    void lehrerZeigen();
    void cmdEnde_Click(int i);
    void tbLehrer_Validate(bool& cancel);
    void tbBeginn_GotFocus(int n);
    void folgeFeld(QLineEdit* feld, QLineEdit* vorher);
    void datumValidate(int n, bool ende, bool& cancel);
    void tbGrund_Validate(int n, bool& cancel);
    void eintragLoeschen();

    int16_t lehrerDateinummer_ = 0;
    int16_t abwesenheitDateinummer_ = 0;
    int anzahlLehrer_ = 0;
    int aktLehrer_ = 0; // the teacher shown, under whose number the grid is saved
    bool geaendert_ = false;
    int ersteLeereZeile_ = 1;
    int aktuelleZeile_ = 0;       // the row whose begin field had the focus last
    AbwesenheitSatz gespeichert_; // as saved last
    int jahr_;                    // the first calendar year of the school year the window opened on
};
