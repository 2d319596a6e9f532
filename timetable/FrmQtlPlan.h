#pragma once
// The class timetable editor: the week of one class at a time, 55 slots (five days of eleven
// periods, the eleventh of a day the midday period "0") with groups 1 to 3 of each slot in the
// grid, each group a subject, a rhythm mark, a teacher and a room. Beside the grid: the class
// field and scroll bar, the class's teacher, deputy and room, the current period and group, the
// period commands, the rhythm-mark buttons, the input-aid switch, the abbreviation list, save,
// help and end.
//
// Every accepted entry goes at once into the class record held in the editor's own state
// (Editorzustand); the class file is written only when the user saves, and then in one step
// together with the changes the double-booking dialog made to other classes. Only a coupling is
// written at once, into the coupled classes and the shown class's period alike. Every way out of
// a changed class asks first. The editor keeps its own files and its own state: no other window
// can change the class it shows or close its files.
//
// What other windows store into the class file meanwhile (a teacher, room or subject renamed, the
// shown class renamed or moved in the class grid) shows when the editor is next active, and
// before every save: the editor follows its class and keeps its own entries on top; a save writes
// only the cells it changed (Abgleich). A class removed meanwhile is said so when it is saved,
// and the editor offers to leave it without losing the changes made to other classes.
//
// The grid and the parts of the panel it shares with the teacher's week plan are Plangitter's;
// the middle column is the teacher (tbLehrer1_13 is the teacher of group 1 in slot 13).

#include "core/Dialogdienst.h"
#include "timetable/Doppelpruefung.h"
#include "timetable/Editorzustand.h"
#include "timetable/Plangitter.h"

#include <cstdint>
#include <vector>

class FrmQtlPlan : public Plangitter
{
public:
    FrmQtlPlan();

    QLineEdit* tbKlasse;
    QScrollBar* scrKlassen;
    QLabel* lbKlLehrer;
    QLabel* lbVertreter;
    QLabel* lbKlRaum;
    // cmdAktion: 0 double period, 1 insert group, 2 delete group, 3 delete period, 4 group field,
    // 5 coupling
    QPushButton* cmdErgänzung;
    QPushButton* cmdKürzel;
    QPushButton* cmdUnDo;
    QPushButton* cmdHilfe;
    QPushButton* cmdBeenden;
    // The grid's teacher column, beside Plangitter's subject and room columns.
    Steuerfeld<QLineEdit>& tbLehrer1 = gitterspalte(1, 1);
    Steuerfeld<QLineEdit>& tbLehrer2 = gitterspalte(1, 2);
    Steuerfeld<QLineEdit>& tbLehrer3 = gitterspalte(1, 3);

    // The editor's state, lent to its dialogs.
    Editorzustand& zustand() { return zustand_; }

    // Set by the double-booking check and its dialog: true keeps the focus in the field.
    bool Doppel = false;
    bool EingabehilfeAktiv = true;
    int16_t LehrerAnzahl = 0;
    int16_t RaumAnzahl = 0;
    int16_t LetzterVorschlag = 0;

    // Shows groups 1 to 3 of slot q of the shown class in the grid.
    void StundeZeigen(int q);
    // Moves the focus as one Tab (forward, to the field at tab position `ende`) or Shift+Tab
    // (backward, to the field at `start`), validating the field left and passing over the others.
    void TbStop(int start, int ende, const QString& taste);
    // The pick list of the abbreviations for ZielTextfeld, beside it.
    void KürzelListe();
    // The double-booking check of group `grKl` of the current slot; a clash opens the dialog.
    // `wer`: whose memo the dialog's "Eingabe rückgängig" restores from.
    void DoppelPrüfen(int grKl, bool lehr, bool raum, Merkbesitzer wer = Merkbesitzer::Editor);
    void GruppeMerken(int s, int g) { zustand_.GruppeMerken(s, g); }
    // The input aid: the period copy into slot AktStunde, and the teacher proposal for the
    // subject in `tbFach` into `tbLehrer`. Each sends one Tab when it fills something in.
    void Eingabehilfe();
    void EingabeHilfeLea(QLineEdit* tbFach, QLineEdit* tbLehrer);
    // Whether the teacher (room) is free in slot AktStunde, with the marks of the entries that take
    // it in part of the year; unsaved entries of the shown class count.
    bool LehrerFrei(const QString& lehrer, QString& ug) const;
    bool RaumFrei(const QString& raum, QString& ug) const;
    // The lists of the teachers (rooms) free in slot AktStunde, beside ZielTextfeld.
    void FreieLehrerListe();
    void FreieRaeumeListe();
    // The coupling list for slot AktStunde, beside ZielTextfeld.
    void KopplungZeigen();
    // The class records 1 to 48 as the class file holds them now, with the shown class's unsaved
    // entries and the changes kept for other classes; the editor's own copies when the file
    // cannot be read.
    std::vector<KlasseSatz> aktuelleKlassen() const;
    void GruppeBelegen(int s, int g) { zustand_.GruppeBelegen(s, g); }

    // Look-ups in the editor's files: the record number, 0 when not found, -1 for a blank text,
    // and for subjects -2 for "---". A class whose school type has no subject file finds no
    // subject (FachdateiFehlt).
    int FachNachschlagen(const QString& text);
    int LehrerNachschlagen(const QString& text);
    int RaumNachschlagen(const QString& text);
    bool FachdateiFehlt() const { return fachDatei_ == 0; }

    // Writes the shown class (and the changes kept for other classes) into the class file in one
    // step. False, with the error shown and nothing written, when that failed.
    bool KlasseSpeichern();
    // Writes slot AktStunde of the shown class into the class records `ziele` at once, whether or
    // not the shown class is saved later. A failure raises a run-time error, nothing written.
    void StundeKoppeln(const std::vector<int>& ziele);

protected:
    void Form_KeyDown(int& taste, Qt::KeyboardModifiers umschalt) override;
    void Form_KeyPress(int& zeichen) override;
    void Form_Unload() override;
    void Form_Activate() override;
    bool verlassenErlaubt() override;

private:
    void steuerelementeAnlegen();
    void ereignisseAnschliessen();
    void laden();
    void KlasseZeigen();
    void KlassenfelderZeigen();
    QByteArray klassenLesen() const;
    // Takes the class file's bytes `jetzt` (Editorzustand::Abgleichen) and shows what changed,
    // keeping the text being typed in the grid field that has the focus.
    Editorzustand::Abgleichergebnis abgleichen(const QByteArray& jetzt);
    // The shown class is gone from the class file: says so and offers to leave it, writing the
    // changes kept for other classes. True when it was left.
    bool klasseWegFragen();

    // Grid field handlers; `art` 0 subject, 1 teacher, 2 room.
    void feld_GotFocus(int art, int g, int s);
    void tbFach_Validate(int g, int s, bool& cancel);
    void tbLehrer_Validate(int g, int s, bool& cancel);
    void tbRaum_Validate(int g, int s, bool& cancel);
    // Teacher (art 1) or room (2): looked up, stored, and with `pruefen` tested for double bookings.
    void lehrerOderRaumPruefen(int art, int g, int s, bool pruefen, bool& cancel);
    void ohneFach_LostFocus(int art, int g, int s);

    void scrKlassen_Change();
    void tbKlasse_GotFocus();
    void tbKlasse_Click();
    void tbKlasse_Validate(bool& cancel);
    void tbKlasse_LostFocus();
    void cmdAktion_Click(int i);
    void cmdUG_Click(int i);
    void cmdErgänzung_Click();
    void cmdUnDo_Click();
    void cmdBeenden_Click();
    void befehleFreigeben(bool an);
    void StundeKopieren(int a, int b);
    // The group field for the current period; afterwards the period is shown again and the focus
    // goes to the next period.
    void GruppenFeldZeigen();
    void gruppenfeldBefehl();
    void freieListe(bool lehrer);
    void zurueckZumFeld();

    // The tab position of a grid field: per slot subject, teacher and room of groups 1 to 3.
    int tabPosition(const Feldort& o) const { return 9 * o.stunde - 8 + 3 * (o.zeile - 1) + o.art; }
    void springen(int art, int gruppe, int s);
    // The save question; true when the caller may go on (saved, or "Nein").
    enum class Frage { Wichtig, Anfrage };
    Antwort speichernFragen(Frage titel);
    // Runs the validation of the field that has the focus, as leaving it would; false when it
    // refuses its entry.
    bool aktuellesFeldPruefen();

    Editorzustand zustand_;
    int16_t klassenDatei_ = 0;
    int16_t fachDatei_ = 0;
    int16_t lehrerDatei_ = 0;
    int16_t raumDatei_ = 0;
    int angezeigteKlasse_ = 1; // the scroll bar's position of the class shown
    bool zurueckStellen_ = false;
    bool klassenfeldPrueft_ = false;
};

// The state of the editor a dialog of it works on; run-time error 91 once the editor is gone.
Editorzustand& EditorzustandVon(FrmQtlPlan* editor);
