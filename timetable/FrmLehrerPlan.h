#pragma once
// The teacher's week plan: the week of one teacher at a time, built afresh from all class
// timetables and the two working-group records (class records 47 "AGKl" and 48 "AgK2") whenever
// a teacher is shown. Each slot shows up to three lines of subject, mark, class text and room;
// class lessons are locked, while working groups ("AG...") and additional subjects (`Kennung`
// "A") of the working-group records are entered, marked, deleted and stored here. Beside the
// grid: the teacher field and scroll bar, the planned hours ("Deputat"), the hours of the shown
// week ("Stunden"), the assignment summary, the current period and line, and the buttons.
//
// The window keeps its own files and copies: it opens the teacher, room and class file (and
// the subject file of the shown teacher's school type) under numbers of its own and closes only
// those. Storing re-reads records 47 and 48 as the file holds them and carries into them only
// the lines of the shown week that were changed, so changes other windows made to the two
// records meanwhile stay.
//
// Grid controls are arrays indexed by slot; the digit of the name is the line (tbFach2_13 is
// the subject of line 2 in slot 13).

#include "platform/Fenster.h"
#include "timetable/Lehrerplanregeln.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <cstdint>

class FrmLehrerPlan : public Fenster
{
public:
    FrmLehrerPlan();

    // The grid: element s (1 to 55) of each array.
    Steuerfeld<QLineEdit> tbFach1{this, QStringLiteral("tbFach1")};
    Steuerfeld<QLineEdit> tbFach2{this, QStringLiteral("tbFach2")};
    Steuerfeld<QLineEdit> tbFach3{this, QStringLiteral("tbFach3")};
    Steuerfeld<QLineEdit> tbKlasse1{this, QStringLiteral("tbKlasse1")};
    Steuerfeld<QLineEdit> tbKlasse2{this, QStringLiteral("tbKlasse2")};
    Steuerfeld<QLineEdit> tbKlasse3{this, QStringLiteral("tbKlasse3")};
    Steuerfeld<QLineEdit> tbRaum1{this, QStringLiteral("tbRaum1")};
    Steuerfeld<QLineEdit> tbRaum2{this, QStringLiteral("tbRaum2")};
    Steuerfeld<QLineEdit> tbRaum3{this, QStringLiteral("tbRaum3")};
    Steuerfeld<Beschriftung> lbUG1{this, QStringLiteral("lbUG1")};
    Steuerfeld<Beschriftung> lbUG2{this, QStringLiteral("lbUG2")};
    Steuerfeld<Beschriftung> lbUG3{this, QStringLiteral("lbUG3")};
    Steuerfeld<QLabel> Label1{this, QStringLiteral("Label1")}; // period numbers, 0 to 65
    Steuerfeld<QLabel> Label3{this, QStringLiteral("Label3")}; // day headings, 0 to 4
    Steuerfeld<QLabel> Label4{this, QStringLiteral("Label4")}; // column headings, 0 to 4
    Steuerfeld<QLabel> Label8{this, QStringLiteral("Label8")}; // "Lehrer", "Deputat", "Stunden"

    QLabel* Label2;
    QLineEdit* tbLehrer;
    QScrollBar* scrLehrer;
    QLabel* lbDeputat;
    QLabel* lbStunden;
    QPushButton* cmdLehraufträge;
    QLabel* lbSTD;
    QLabel* lbGRP;
    QPushButton* cmdHilfe;
    // 0 "Löschen", 1 "Ergänzen", 2 "Speichern"
    Steuerfeld<QPushButton> cmdAktion{this, QStringLiteral("cmdAktion")};
    // Rhythm marks "u", "g", "1", "2"
    Steuerfeld<QPushButton> cmdUG{this, QStringLiteral("cmdUG")};
    QPushButton* cmdBeenden;

    // The grid field of kind 0 subject, 1 class, 2 room for line 1 to 3 of slot s.
    QLineEdit* gitterfeld(int art, int zeile, int s) const;
    Beschriftung* marke(int zeile, int s) const;

    // Entries typed, marked or deleted since the week was shown.
    bool Geaendert = false;
    // The shown teacher's record as read when it was shown, and its school type.
    LehrerSatz PlanLehrer;
    int16_t PlanSchulart = 0;
    // Records 47 and 48 as the last showing or storing found them.
    KlasseSatz AGKlasse1;
    KlasseSatz AGKlasse2;
    float PlanStunden = 0;
    int PlanZeile = 0;
    int AktStunde = 0;
    int StundeImTag = 0;

    // Builds and shows the week of teacher record n.
    void LehrerPlanZeigen(int n);
    // Carries the changed lines of the shown week into records 47 and 48. False, with the
    // reason shown and nothing written, when an entry found no free group.
    bool AGSpeichern();
    // The assignment summary in the pick-list window (kind 3; any other kind shows it empty).
    void LehrauftraegeZeigen(int art, int lehrerNr);
    // The pick list for the field focused last: additional subjects, teachers or rooms.
    void ZusatzfachListe();

protected:
    void Form_KeyPress(int& zeichen) override;
    void Form_Unload() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void steuerelementeAnlegen();
    void ereignisseAnschliessen();
    void laden();
    void stundeZeigen(int s);
    // Enables the subject and room field of a line, unless it holds a locked lesson.
    void zeileFreigeben(int zeile, int s);
    void zeileLeeren(int zeile, int s);
    std::vector<Lehrerplanregeln::Aenderung> aenderungen();
    bool zusatzOderAG(const QString& fach);

    void feld_GotFocus(int art, int zeile, int s);
    void tbFach_Validate(int zeile, int s, bool& cancel);
    void tbRaum_Validate(int zeile, int s, bool& cancel);
    void scrLehrer_Change();
    void tbLehrer_GotFocus();
    void tbLehrer_KeyPress(int& zeichen);
    void tbLehrer_Validate(bool& cancel);
    void cmdAktion_Click(int i);
    void cmdUG_Click(int i);
    void cmdBeenden_Click();
    // The save question; true when the caller may go on (stored, or "Nein").
    bool speichernFragen();
    bool lehrerWaehlen(int16_t nr);
    void zurueckZumFeld();

    QPointer<QLineEdit> zielFeld_; // the field focused last; the buttons act on it
    Lehrerplanregeln::Woche woche_{};
    int16_t klassenDatei_ = 0;
    int16_t lehrerDatei_ = 0;
    int16_t raumDatei_ = 0;
    int16_t fachDatei_ = 0;
    int anzahlLehrer_ = 0;
    int angezeigterLehrer_ = 0;
    bool zurueckStellen_ = false;
    bool beenden_ = false;
};
