#pragma once
// The subject order on the school-authority form: the form's lines, grouped under headings, with
// one field per sequence ("Folge 1" to "Folge 3") on every line, beside the list of the school
// type's subjects. What it keeps are the order fields Folge1 to Folge3 of the subject records: an
// accepted field stores its line at once, and printing and closing store the lines still changed
// (an emptied one). Only changed lines are written, onto the subjects as the file holds them
// then; lines the user has not changed show the file afresh whenever the window becomes active,
// so that a subject renamed in "Fächer" meanwhile keeps its place under its new name.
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
#include <array>
#include <cstdint>
#include <vector>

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
    void Form_Activate() override;

private:
    void steuerelementeAnlegen();
    void rasterBauen(const CaptionsSatz& satz);
    // Shows the subjects as the file holds them: the list, and every line not changed since.
    void fuellen();
    void FachFolgeSpeichern();
    // Stores the lines among `felder` (sequence, line) whose text differs from what was shown.
    void zeilenSpeichern(const std::vector<std::pair<int, int>>& felder);
    Steuerfeld<QLineEdit>& folgeFelder(int folge);
    void feld_Validate(int folge, int zeile, bool& cancel);
    void libKurz_DblClick();

    Fachfolge::Formular formular_;
    std::vector<std::array<QString, 3>> gezeigt_; // per line: the abbreviations the file gave last
    int schulart_ = 0;
    int16_t FachDateinummer = 0;
    int16_t CaptionsDateinummer = 0;
    QString pfadFach_;
    QPointer<QLineEdit> AktuellesFeld;
};
