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
// The teacher and class files as the week was built from them are kept as snapshots (Abgleich):
// when the window is next active, and before it stores, what other windows stored meanwhile
// shows (the teacher renamed or moved in the teacher grid, a lesson, a renamed subject or room),
// the week is built afresh with the lines typed here on top, and the entries are stored under
// the teacher's abbreviation as the teacher file holds it now.
//
// The grid and the parts of the panel it shares with the class timetable editor are
// Plangitter's; the middle column is the class (tbKlasse2_13 is the class of line 2 in slot 13).

#include "core/Abgleich.h"
#include "timetable/Lehrerplanregeln.h"
#include "timetable/Plangitter.h"

#include <cstdint>

class FrmLehrerPlan : public Plangitter
{
public:
    FrmLehrerPlan();

    // The class column of the grid.
    Steuerfeld<QLineEdit>& tbKlasse1 = gitterspalte(1, 1);
    Steuerfeld<QLineEdit>& tbKlasse2 = gitterspalte(1, 2);
    Steuerfeld<QLineEdit>& tbKlasse3 = gitterspalte(1, 3);

    // Label8: 0 "Lehrer", 1 "Deputat", 2 "Stunden"
    QLineEdit* tbLehrer;
    QScrollBar* scrLehrer;
    QLabel* lbDeputat;
    QLabel* lbStunden;
    QPushButton* cmdLehraufträge;
    QPushButton* cmdHilfe;
    // cmdAktion: 0 "Löschen", 1 "Ergänzen", 2 "Speichern"
    QPushButton* cmdBeenden;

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
    void Form_Activate() override;
    bool verlassenErlaubt() override;

private:
    void steuerelementeAnlegen();
    void ereignisseAnschliessen();
    void laden();
    void stundeZeigen(int s);
    // Enables the subject and room field of a line, unless it holds a locked lesson.
    void zeileFreigeben(int zeile, int s);
    void zeileLeeren(int zeile, int s);
    std::vector<Lehrerplanregeln::Aenderung> aenderungen();
    // Takes what other windows stored into the teacher or class file since the week was built:
    // the shown teacher is followed to its record, the week is built afresh, and the lines
    // changed here, and the text being typed, are put back on top. Without `immer` the files are
    // read only when they may have changed (Abgleich::Schnappschuss::sicherAktuell). False when
    // the shown teacher is no longer in the teacher file: the week stays as shown.
    bool abgleichen(bool immer = false);
    // Puts a line changed here back into the week built afresh: onto the line that holds its old
    // entry (same mark), or a free line of the slot.
    void aenderungZeigen(const Lehrerplanregeln::Aenderung& a, std::vector<int>& belegt);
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
    // The line (1 or 2) of a subject field that takes entries; 0 for any other control.
    int fachZeile(const QWidget* w) const;

    QPointer<QLineEdit> zielFeld_; // the field focused last; the buttons act on it
    Lehrerplanregeln::Woche woche_{};
    int16_t klassenDatei_ = 0;
    int16_t lehrerDatei_ = 0;
    int16_t raumDatei_ = 0;
    int16_t fachDatei_ = 0;
    int anzahlLehrer_ = 0;
    int angezeigterLehrer_ = 0;
    bool zurueckStellen_ = false;
    bool imAbgleich_ = false;
    Abgleich::Schnappschuss lehrerStand_;  // the teacher file as the shown week was built from it
    Abgleich::Schnappschuss klassenStand_; // the class file likewise
};
