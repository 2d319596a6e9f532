#pragma once
// The subject order on the school-authority form: the form's lines, grouped under headings, with
// one field per sequence ("Folge 1" to "Folge 3") on every line, beside the list of the school
// type's subjects. What it keeps are the order fields Folge1 to Folge3 of the subject records: an
// accepted field stores its line at once, and printing and closing rewrite all of them from the
// grid.
//
// The window works on the subject file of the school type and year it was opened for, under a
// file number of its own, and writes no other file.

#include "core/Fachfolge.h"
#include "core/Saetze.h"
#include "platform/Fenster.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <cstdint>

class QGroupBox;

class FrmFachFolge : public Fenster
{
public:
    FrmFachFolge();

    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QGroupBox* Frame3;
    QListWidget* libKurz;
    QLabel* lbHilfe;
    Steuerfeld<QLabel> lbBezeichnungFach{this, QStringLiteral("lbBezeichnungFach")}; // line labels
    Steuerfeld<QLineEdit> tbKurz{this, QStringLiteral("tbKurz")};                    // sequence 1
    Steuerfeld<QLineEdit> tbKurz2{this, QStringLiteral("tbKurz2")};                  // sequence 2
    Steuerfeld<QLineEdit> tbKurz3{this, QStringLiteral("tbKurz3")};                  // sequence 3
    Steuerfeld<QLabel> lbBezeichnung{this, QStringLiteral("lbBezeichnung")};         // headings
    Steuerfeld<QLabel> lbFolge{this, QStringLiteral("lbFolge")};
    Steuerfeld<QLabel> lbFolge2{this, QStringLiteral("lbFolge2")};
    Steuerfeld<QLabel> lbFolge3{this, QStringLiteral("lbFolge3")};
    // 0 print, 1 close, 5 help
    Steuerfeld<QPushButton> cmdAktion{this, QStringLiteral("cmdAktion")};

    // Relabels the lines and headings with the texts of a titles record.
    void BeschriftungSchreiben(int welche);

protected:
    void Form_Unload() override;

private:
    void steuerelementeAnlegen();
    void rasterBauen(const CaptionsSatz& satz);
    void fuellen();
    void FachFolgeSpeichern();
    Steuerfeld<QLineEdit>& folgeFelder(int folge);
    void feld_Validate(int folge, int zeile, bool& cancel);
    void libKurz_DblClick();

    Fachfolge::Formular formular_;
    int schulart_ = 0;
    int16_t FachDateinummer = 0;
    int16_t CaptionsDateinummer = 0;
    QString pfadFach_;
    QPointer<QLineEdit> AktuellesFeld;
};
