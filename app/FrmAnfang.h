#pragma once
// The start-data menu "Ausgangsdaten": opens the master-data windows of the selected year,
// starts the imports of older and UNTIS data, and changes the data directory of all years.

#include "app/Menueoeffner.h"
#include "platform/Fenster.h"

#include <QFrame>
#include <QGroupBox>
#include <QPushButton>

#include <functional>

class FrmAnfang : public Fenster
{
public:
    FrmAnfang();

    // The master-data windows the buttons open, by window name, with their openers.
    static Fenstertabelle& Oeffner();
    // The imports the menu starts (filled in when the program is assembled).
    struct Importe
    {
        // Takes over the predecessor version's files of a folder it asks for.
        std::function<void()> AlteDatenUmwandeln;
        // Imports an UNTIS export file; true builds the year's teacher, room and subject files
        // afresh too.
        std::function<void(bool neu, const QString& datei)> UntisEinlesen;
    };
    static Importe& Einleseroutinen();
    // The window a button opens; empty for the buttons that open none.
    static QString FensterDesKnopfs(int index);

    void cmdAnfangsdaten_Click(int index);
    void cmdUntis_Click(int index);
    void cmdBeenden_Click(int index);

    QFrame* Frame1;
    QGroupBox* Frame2;
    QGroupBox* Frame3;
    Beschriftung* Label1;
    Steuerfeld<QPushButton> cmdAnfangsdaten{this, QStringLiteral("cmdAnfangsdaten")};
    Steuerfeld<QPushButton> cmdUntis{this, QStringLiteral("cmdUntis")};     // 0 new, 1 repeated
    Steuerfeld<QPushButton> cmdBeenden{this, QStringLiteral("cmdBeenden")}; // 0 help, 1 quit

    // The UNTIS file chosen last.
    QString UntisDatei;

private:
    void oeffnen(int index);
    void fachfolgeOeffnen();
    void untisHinweis();
    void verzeichnisFestlegen();
    void untisKnoepfeZeigen(bool zeigen);
};
