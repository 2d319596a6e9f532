/*
 * Edits the six groups of one slot in a small grid of subject, teacher and room fields. Each
 * accepted field is written straight into the slot's record, and GruppenZeigen() copies the record
 * back into the grid after commands and clash checks. feld_GotFocus() records the row and field in
 * use, on which the mark buttons, the group commands and the arrow keys depend. A teacher or room
 * may also pass through the editor's clash check, whose answer decides whether the focus may leave
 * the field.
 */
#include "timetable/frmGruppenFeld.h"

#include "core/Fensterzustand.h"
#include "core/Textroutinen.h"
#include "platform/Fensterhilfen.h"
#include "timetable/FrmQtlPlan.h"
#include "timetable/Planansicht.h"
#include "timetable/Planregeln.h"

#include <QApplication>

using namespace Planregeln;
using namespace Planansicht;

// The slot number is taken once, on opening, and must be set before GruppenZeigen() reads the
// record. Later writes go to this slot even if the editor's AktStunde changes.
frmGruppenFeld::frmGruppenFeld(FrmQtlPlan* editor) : Fenster(QStringLiteral("frmGruppenFeld"), editor), editor_(editor)
{
    EnterAlsTab = true;
    setWindowTitle(QStringLiteral("Eingabefeld Gruppen"));
    setGeometry(0, 0, 128, 130);
    Kleinschrift(this);
    steuerelementeAnlegen();
    Anpassen(this);
    abfangen(QStringLiteral("Form_Load"), [this] {
        stunde_ = zustand().AktStunde;
        GruppenZeigen();
    });
    tbFach(1)->setFocus();
}

Editorzustand& frmGruppenFeld::zustand()
{
    return EditorzustandVon(editor_);
}

// Looks the record up at each call, so no reference to it is kept between events.
StundeSatz& frmGruppenFeld::stunde()
{
    return zustand().Stunde(stunde_);
}

// Row r starts at 16 * (r - 1), so row 6 lies at 80 and ends at 97, where the mark buttons begin.
// The mark label fills the gap between the subject field and the teacher field.
void frmGruppenFeld::steuerelementeAnlegen()
{
    QFont fett = font();
    fett.setBold(true);
    QList<QWidget*> folge;
    for (int r = 1; r <= 6; ++r) {
        const int oben = 16 * (r - 1);
        const int links[3] = {0, 48, 88};
        Steuerfeld<QLineEdit>* arten[3] = {&tbFach, &tbLehrer, &tbRaum};
        for (int a = 0; a < 3; ++a) {
            QLineEdit* t = arten[a]->laden(r, this);
            t->setGeometry(links[a], oben, 41, 17);
            t->setTextMargins(0, 0, 0, 0);
            t->setFont(fett);
            t->setAlignment(Qt::AlignCenter);
            t->setMaxLength(4);
            folge << t;
        }
        Beschriftung* l = lbUG.laden(r, this);
        l->setGeometry(40, oben + 1, 9, 15);
        l->setAlignment(Qt::AlignCenter);
        MarkeZeigen(l, QString());
    }
    struct Knopf
    {
        const char* text;
        const char* tipp;
    };
    const Knopf marken[4] = {{"u", "Stunde in ungeraden Wochen"},
                             {"g", "Stunde in geraden Wochen"},
                             {"1.HJ", "Stunde im 1.Halbjahr"},
                             {"2.HJ", "Stunde im 2. Halbjahr"}};
    const Knopf befehle[4] = {{"- S", "Gesamte Stunde löschen"},
                              {"- G", "Einzelne Gruppe löschen"},
                              {"+ G", "leere Gruppe einfügen"},
                              {"&weg", "Eingabefeld schließen"}};
    for (int i = 0; i < 4; ++i) {
        QPushButton* m = cmdUG.laden(i, this);
        m->setGeometry(32 * i, 96, 33, 17);
        m->setText(QString::fromUtf8(marken[i].text));
        m->setToolTip(QString::fromUtf8(marken[i].tipp));
        // A mark goes with the subject being entered, before it is accepted.
        ereignisse(m).CausesValidation = false;
        QPushButton* b = cmdAktion.laden(i, this);
        b->setGeometry(32 * i, 113, 33, 17);
        b->setText(QString::fromUtf8(befehle[i].text));
        b->setToolTip(QString::fromUtf8(befehle[i].tipp));
    }
    for (int i = 0; i < 4; ++i)
        folge << cmdUG(i);
    // Tab runs through the 18 fields row by row, then the marks, then the commands backwards.
    // "weg" is thus reached first and the deletion of the whole period last.
    for (int i : {3, 2, 1, 0})
        folge << cmdAktion(i);
    for (int i = 1; i < folge.size(); ++i)
        QWidget::setTabOrder(folge[i - 1], folge[i]);

    for (Steuerfeld<QLineEdit>* art : {&tbFach, &tbLehrer, &tbRaum}) {
        art->GotFocus = [this, art](int r) { feld_GotFocus((*art)(r), r); };
        // A change of text sets Geaendert at once, before validation has accepted it.
        art->Change = [this](int) { zustand().Geaendert = true; };
        art->Click = [art](int r) { TextMarkieren((*art)(r)); };
    }
    tbFach.Validate = [this](int r, bool& c) { tbFach_Validate(r, c); };
    tbLehrer.Validate = [this](int r, bool& c) { lehrerOderRaum_Validate(true, r, c); };
    tbRaum.Validate = [this](int r, bool& c) { lehrerOderRaum_Validate(false, r, c); };
    cmdUG.Click = [this](int i) { cmdUG_Click(i); };
    cmdAktion.Click = [this](int i) { cmdAktion_Click(i); };
}

// The record is the source: text typed but not yet accepted is overwritten. Callers that change
// something must write it to the record first.
void frmGruppenFeld::GruppenZeigen()
{
    const StundeSatz& s = stunde();
    for (int r = 1; r <= 6; ++r) {
        MarkeZeigen(lbUG(r), s.UG[r]);
        tbFach(r)->setText(s.Fach[r]);
        tbLehrer(r)->setText(s.Lehrer[r]);
        tbRaum(r)->setText(s.Raum[r]);
    }
}

// Sets zeile_ and ZielTextfeld together, so that cmdUG_Click() finds the row belonging to the
// field. The buttons take the focus when used and could not ask for it afterwards.
void frmGruppenFeld::feld_GotFocus(QLineEdit* feld, int r)
{
    zeile_ = r;
    if (editor_)
        editor_->lbGRP->setText(QString::number(r) + QStringLiteral(". Gruppe"));
    zustand().ZielTextfeld = feld;
    TextMarkieren(feld);
}

// Accepts a subject and stores it. Result 0 is refused, and -1 is refused while the row has a
// teacher. A refused text stays selected in the field and does not reach the record.
void frmGruppenFeld::tbFach_Validate(int r, bool& cancel)
{
    QLineEdit* feld = tbFach(r);
    feld->setText(Auffuellen(feld->text()));
    const int gefunden = editor_->FachNachschlagen(feld->text());
    if (gefunden == 0 || (gefunden == -1 && !IstLeer(tbLehrer(r)->text()))) {
        cancel = true;
        editor_->KürzelListe();
        TextMarkieren(feld);
        MausLoslassen(feld);
        return;
    }
    // The memo must be taken before the write, since it is what "Eingabe rückgängig" restores the
    // group from.
    zustand().GruppeMerken(stunde_, r, Merkbesitzer::Gruppenfeld);
    stunde().Fach[r] = feld->text();
}

// Shared by both columns: pad, look up, take the memo, store, then check for a clash. The value is
// stored before the check because the clash dialog reads the entry from the record.
void frmGruppenFeld::lehrerOderRaum_Validate(bool lehrer, int r, bool& cancel)
{
    QLineEdit* feld = lehrer ? tbLehrer(r) : tbRaum(r);
    feld->setText(Auffuellen(feld->text()));
    const int gefunden = lehrer ? editor_->LehrerNachschlagen(feld->text()) : editor_->RaumNachschlagen(feld->text());
    if (gefunden == 0) {
        cancel = true;
        editor_->KürzelListe();
        TextMarkieren(feld);
        return;
    }
    zustand().GruppeMerken(stunde_, r, Merkbesitzer::Gruppenfeld);
    (lehrer ? stunde().Lehrer[r] : stunde().Raum[r]) = feld->text();
    // A teacher is tested once the row has a room; a room always, with its teacher.
    if (lehrer && IstLeer(tbRaum(r)->text()))
        return;
    // The clash dialog may correct, restore or delete the entry in the record, so the grid is
    // filled again afterwards. Doppel then becomes the answer: true keeps the focus in this field.
    editor_->DoppelPrüfen(r, true, !lehrer, Merkbesitzer::Gruppenfeld);
    GruppenZeigen();
    cancel = editor_->Doppel;
}

void frmGruppenFeld::cmdUG_Click(int i)
{
    static const char* const buchstaben[4] = {"u", "g", "1", "2"};
    QLineEdit* ziel = zustand().ZielTextfeld;
    // ZielTextfeld can be a teacher or room field, or belong to another window. Only a filled
    // subject field of this grid may take a mark.
    if (!ziel || tbFach.index(ziel) < 1 || IstLeer(ziel->text()))
        return;
    Beschriftung* l = lbUG(zeile_);
    const QString neu = MarkeUmschalten(l->text(), QString::fromLatin1(buchstaben[i]));
    MarkeZeigen(l, neu);
    // Stored padded like the other texts: "u" becomes "u   ", and a cleared mark becomes four
    // blanks.
    stunde().UG[zeile_] = Auffuellen(neu);
    zustand().Geaendert = true;
    ziel->setFocus();
}

// Each command changes the record, redraws the grid and returns the focus to a subject field.
// Closing returns early and so does not set Geaendert.
void frmGruppenFeld::cmdAktion_Click(int i)
{
    // The commands change the period itself, so that showing it again keeps what they did.
    switch (i) {
    case 0:
        for (int g = 1; g <= 6; ++g)
            EintragSchreiben(stunde(), g, LeererEintrag());
        GruppenZeigen();
        tbFach(1)->setFocus();
        break;
    case 1:
        // With zeile_ 2, groups 3 to 6 move to 2 to 5 and group 6 becomes blank. The focus stays
        // in row 2, now showing the former group 3.
        GruppeLoeschen(stunde(), zeile_);
        GruppenZeigen();
        tbFach(zeile_)->setFocus();
        break;
    case 2:
        // With zeile_ 2, groups 2 to 5 move to 3 to 6, row 2 becomes blank and the former group 6
        // is lost.
        GruppeEinfuegen(stunde(), zeile_);
        GruppenZeigen();
        tbFach(zeile_)->setFocus();
        break;
    case 3:
        entladen();
        return;
    default:
        return;
    }
    zustand().Geaendert = true;
}

void frmGruppenFeld::Form_KeyDown(int& taste, Qt::KeyboardModifiers)
{
    // The arrow keys move only when a text field of this window has the focus; on a button they
    // change no row.
    const bool imFeld =
        qobject_cast<QLineEdit*>(QApplication::focusWidget()) && QApplication::focusWidget()->window() == this;
    // Delete removes the whole current group, not a character, and does so from a button as well.
    // Down in row 6 and Up in row 1 stay put; otherwise they go to the subject field of the
    // neighbouring row. Keys that Feldtaste() accepts are set to 0 at the end.
    switch (taste) {
    case Qt::Key_Delete:
        cmdAktion_Click(1);
        break;
    case Qt::Key_Escape:
        entladen(); // only the entry being typed is dropped
        break;
    case Qt::Key_Down:
        if (imFeld && zeile_ < 6)
            tbFach(zeile_ + 1)->setFocus(Qt::TabFocusReason);
        break;
    case Qt::Key_Up:
        if (imFeld && zeile_ > 1)
            tbFach(zeile_ - 1)->setFocus(Qt::BacktabFocusReason);
        break;
    default:
        break;
    }
    // Enter goes on, to move on like Tab.
    if (Feldtaste(taste))
        taste = 0;
}
