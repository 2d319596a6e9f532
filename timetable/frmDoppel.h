#pragma once
// The double-booking dialog: shown by the editor's check when the entry under test uses a
// teacher or a room that another entry of the same period already uses with a colliding week
// rhythm. It shows the entry under test and, in up to two frames, the clashing entries for the
// teacher and for the room, and offers seven reactions: correct, take back or delete the entry;
// change, allow or delete the double booking; finish ("Fertig").
//
// Corrections of the entry go straight into the editor's class in memory. Changes of the double
// booking are written by "Fertig" into the listed entries, only in the fields the user changed;
// for other classes they are kept with the edited class and saved or discarded with it. The
// answer goes back in the editor's flag `Doppel`: true keeps the focus in the field.

#include "platform/Fenster.h"
#include "timetable/Doppelpruefung.h"
#include "timetable/Editorzustand.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

class FrmQtlPlan;

class frmDoppel : public Fenster
{
public:
    // `fund`: what the check found for group `grpKl` of the editor's current slot; `wer`: whose
    // memo "Eingabe rückgängig" restores the group from.
    frmDoppel(FrmQtlPlan* editor, const Doppelpruefung::Ergebnis& fund, int grpKl,
              Merkbesitzer wer = Merkbesitzer::Editor);

    const int GrpKl;
    QGroupBox* fraLehrerDoppel;
    QGroupBox* fraRaumDoppel;
    QGroupBox* fraStunde;
    QGroupBox* fraEingabekontrolle;
    QGroupBox* fraAktion;
    Steuerfeld<QLabel> lbNamen{this, QStringLiteral("lbNamen")}; // 0 teacher, 1 room, 2 entry frame
    QLabel* lbGruppeLDoppel;
    QLabel* lbGruppeRDoppel;
    QLabel* lbGruppe;
    // 1 subject, 2 teacher, 3 room
    Steuerfeld<QLineEdit> tbLDoppel{this, QStringLiteral("tbLDoppel")};
    Steuerfeld<QLineEdit> tbRDoppel{this, QStringLiteral("tbRDoppel")};
    Steuerfeld<QLineEdit> tbStunde{this, QStringLiteral("tbStunde")};
    Beschriftung* lbUGLDoppel;
    Beschriftung* lbUGRDoppel;
    Beschriftung* lbUG;
    QLabel* lbKlasseLDoppel;
    QLabel* lbKlasseRDoppel;
    QLabel* lbKlasse;
    QLabel* Image1;
    QLabel* lbKOntrolle;
    QTimer* Timer1;
    // 0 "Eingabe korrigieren", 1 "Eingabe rückgängig", 2 "Doppelbelegung ändern",
    // 3 "Doppelbelegung zulassen", 4 "Fertig", 5 "Doppelbelegung löschen", 6 "Eingabe löschen"
    Steuerfeld<QPushButton> cmdAktion{this, QStringLiteral("cmdAktion")};
    Steuerfeld<QPushButton> cmdUG{this, QStringLiteral("cmdUG")}; // "u", "g", "1.", "2."

    // 0 no editing chosen, 1 the entry under test is edited, 2 the double booking is edited.
    int EingabeModus = 0;
    bool LehrerGeaendert = false;
    bool RaumGeaendert = false;

protected:
    void Form_Unload() override;

private:
    void steuerelementeAnlegen();
    void rahmenFuellen(bool lehrer, const Doppelpruefung::Rahmen& r);
    void platzieren();
    void sperren();
    // Enables a row of boxes as the only tab stops, in the order subject, teacher, room.
    void boxenOeffnen(Steuerfeld<QLineEdit>& boxen);
    void cmdAktion_Click(int i);
    void cmdUG_Click(int i);
    void tbStunde_Validate(int i, bool& cancel);
    // A box of a clash frame: the teacher frame (`lehrer`) or the room frame.
    void rahmen_Validate(bool lehrer, int i, bool& cancel);
    void DoppelSpeichern();
    Planregeln::Eintrag eintragDes(Steuerfeld<QLineEdit>& boxen, const Beschriftung* ug) const;
    Editorzustand& zustand();

    QPointer<FrmQtlPlan> editor_;
    Merkbesitzer wer_;
    QPointer<QLineEdit> MerkFeld;
    // What the clash frames showed at first, to tell what the user changed.
    Planregeln::Eintrag lehrerGezeigt_, raumGezeigt_;
    bool geloescht_ = false; // "Doppelbelegung löschen": every field of the listed entries
};
