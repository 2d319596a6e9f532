#pragma once
// The print selection "Auswahl der Ausdrucke". The main menu opens it as the list selection
// ("Listenauswahl"): frames of buttons, each list with a print button and a preview button beside
// it, for the class, teacher and room lists and the special lists; the "aus Std-Plan" boxes
// choose between the timetable and the planned assignments. "Lehrauftrag einzeln" turns the
// window into a selection of teachers whose single sheets the action buttons print or preview.
//
// The window keeps the class, teacher and room files of the selected year open while it is loaded
// and hands them to the lists it starts; closing it closes them.
//
// The main menu opens it in a plan mode by the DruckArt it sets before the load: 11 the single
// plans ("Klassenpläne ....", "Lehrerpläne .....", "Raumpläne", "AG-Pläne"), 14 the overall
// plans, 18 the substitution aid plan, 19 the gap timetable. The plans print and preview the
// ticked lines (the overall plans for the ticked days); the gap timetable needs no selection. The
// occupancy buttons of the list selection turn it into a selection of at most four rooms,
// teachers or classes. The forms come with their reports: until then their buttons stay disabled.

#include "platform/Fenster.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <cstdint>

class FrmAuswahl : public Fenster
{
public:
    // Loads the window (not shown), set up by the DruckArt in force.
    FrmAuswahl();

    // Click handlers, as the buttons run them.
    void cmdLehrer_Click(int i);
    void cmdLehrVorschau_Click(int i);
    void cmdKlassen_Click(int i);
    void cmdKlaVorschau_Click(int i);
    void cmdRäume_Click(int i);
    void cmdRaumVorschau_Click(int i);
    void cmdSonder_Click(int i);
    void cmdSonderVorschau_Click(int i);
    void cmdAktion_Click(int i);
    void optEinzelpläne_Click(int i);
    void optGesamtpläne_Click(int i);
    void chkTage_Click(int i);
    void chkDin_Click(int i);

    QGroupBox* fraKlassen;
    QGroupBox* fraLehrer;
    QGroupBox* fraRäume;
    QGroupBox* fraBelegung;
    QGroupBox* fraSonderListen;
    QGroupBox* fraFormulare;
    QGroupBox* fraTitel;
    QGroupBox* fraFortschritt;
    QGroupBox* fraGesamtpläne;
    QGroupBox* fraEinzelpläne;
    QGroupBox* fraÜberschrift;
    QGroupBox* fraTage;
    QGroupBox* fraAktionen;
    QGroupBox* fraBeenden;
    QGroupBox* fraAuswahl;

    Beschriftung* lbDruckName;
    QProgressBar* pgbListen;
    QListWidget* libAuswahl;
    QLabel* lbAuswahl;
    QLineEdit* tbÜberschrift;
    QLabel* labKalenderJahr;
    // "aus Std-Plan": the assignments and the load figures of the teacher lists, the subject
    // groups and the single teacher's sheet.
    QCheckBox* chkLehraufträge;
    QCheckBox* chkDeputate;
    QCheckBox* chkFachschaft;
    QCheckBox* chkLehrauftrag;
    QCheckBox* chkNullstunde;

    Steuerfeld<QPushButton> cmdKlassen{this, QStringLiteral("cmdKlassen")};         // 0 to 2
    Steuerfeld<QPushButton> cmdKlaVorschau{this, QStringLiteral("cmdKlaVorschau")}; // 0 to 2
    Steuerfeld<QPushButton> cmdLehrer{this, QStringLiteral("cmdLehrer")};           // 0 to 6
    Steuerfeld<QPushButton> cmdLehrVorschau{this, QStringLiteral("cmdLehrVorschau")};
    Steuerfeld<QPushButton> cmdRäume{this, QStringLiteral("cmdRäume")}; // 0, 1
    Steuerfeld<QPushButton> cmdRaumVorschau{this, QStringLiteral("cmdRaumVorschau")};
    Steuerfeld<QPushButton> cmdBelegung{this, QStringLiteral("cmdBelegung")}; // 0 to 2
    Steuerfeld<QPushButton> cmdSonder{this, QStringLiteral("cmdSonder")};     // 0 "Fachschaften", 1 single sheets
    Steuerfeld<QPushButton> cmdSonderVorschau{this, QStringLiteral("cmdSonderVorschau")}; // 0
    Steuerfeld<QPushButton> cmdFormulare{this, QStringLiteral("cmdFormulare")};           // 0 to 4
    Steuerfeld<QRadioButton> optGesamtpläne{this, QStringLiteral("optGesamtpläne")};
    Steuerfeld<QRadioButton> optEinzelpläne{this, QStringLiteral("optEinzelpläne")};
    Steuerfeld<QCheckBox> chkDin{this, QStringLiteral("chkDin")};
    Steuerfeld<QCheckBox> chkTage{this, QStringLiteral("chkTage")};
    Steuerfeld<QPushButton> cmdAktion{this, QStringLiteral("cmdAktion")};       // 0 print, 1 preview
    Steuerfeld<QPushButton> cmdAuswählen{this, QStringLiteral("cmdAuswählen")}; // 0 all, 1 none
    Steuerfeld<QRadioButton> opRandstunden{this, QStringLiteral("opRandstunden")};
    Steuerfeld<QPushButton> cmdBeenden{this, QStringLiteral("cmdBeenden")}; // 0 help, 1 close, 2 font, 3 grey

    // The most lines of libAuswahl that may be ticked at once.
    int16_t AuswahlMaximum = 0;

protected:
    void Form_Unload() override;

private:
    void aufbauen();
    // Frames, title, help topic and list of the plan mode of DruckArt, as the load sets them.
    void modusEinrichten();
    void cmdAuswählen_Click(int i);
    void cmdFormulare_Click(int i);
    // The selection mode over the teachers for a job of single sheets.
    void lehrerauswahl(int16_t druckArt, const QString& titel);
    // The occupancy plans of rooms (0), teachers (1) or classes (2): at most four items.
    void cmdBelegung_Click(int i);
    void cmdBeenden_Click(int i);
    void libAuswahl_ItemCheck(QListWidgetItem* zeile);
    // The immediate lists: the count check, then the job on the printer or in the preview.
    void listeStarten(int16_t druckArt, int16_t variante, bool vorschau);
    void fachschaften(bool vorschau);
    // The abbreviations of the ticked lines, in list order.
    QStringList angekreuzt() const;
    // The selection list of the records of a kind: abbreviation as stored, tab, text; a kind
    // without records gives the single disabled line that says so.
    enum class Liste { Klassen, AGs, Lehrer, Raeume, LehrerMitAnrede };
    void listeFuellen(Liste art, int16_t datei = 0);
    // A plan option: kind, title and list; the help topic of the kind unless `hilfe` is given.
    void planArt(int16_t druckArt, const QString& titel, Liste liste, int hilfe = 0);

    int16_t klassenDatei_ = 0;
    int16_t lehrerDatei_ = 0;
    int16_t DateinummerRaumliste = 0;
    int16_t fachDatei_ = 0; // the subject file of the last "Fachschaften"
    int hilfeKontext_ = 8010;
    int16_t auftragsart_ = 0; // the DruckArt of the window's mode or of its last list
    bool pruefeAuswahl_ = true;
    bool kaestenSetzen_ = false; // the day and paper boxes set by their own handlers
    bool JahrWahlAktiv = false;  // the absence sheet's year is shown; the next click selects
};
