/*
 * Shows an entry beside the entries it clashes with and carries out one chosen reaction. The
 * constructor builds the controls from tables, fills the entry's row, and then fills a clash frame
 * for the teacher, the room or both. Choosing to correct, change or delete locks the dialog
 * through sperren(), reopens only what that choice needs and leaves "Fertig" as the button that
 * ends it. Edits of the entry itself reach the editor's state as soon as a box is accepted. Edits
 * in the clash frames only set LehrerGeaendert or RaumGeaendert, and DoppelSpeichern() writes them
 * when "Fertig" is pressed.
 */
#include "timetable/frmDoppel.h"

#include "core/Fensterzustand.h"
#include "core/Textroutinen.h"
#include "platform/Fensterhilfen.h"
#include "timetable/FrmQtlPlan.h"
#include "timetable/Planansicht.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

using namespace Planregeln;
using namespace Planansicht;

namespace {

const QColor gruppenFarbe(0xFF, 0xE0, 0xC0);
const QColor grund(0x80, 0x40, 0x00);

} // namespace

// The order matters: the controls must exist before anything is filled, and Form_Load puts the
// entry into its row before rahmenFuellen() adds the clashes. The entry is read from the editor's
// current slot, so AktStunde must already be the slot that was checked. Filling and placing run in
// separate abfangen() calls, each with its own handler.
frmDoppel::frmDoppel(FrmQtlPlan* editor, const Doppelpruefung::Ergebnis& fund, int grpKl, Merkbesitzer wer)
    : Fenster(QStringLiteral("frmDoppel"), editor), GrpKl(grpKl), editor_(editor), wer_(wer)
{
    setWindowFlag(Qt::FramelessWindowHint);
    setGeometry(0, 0, 385, 268);
    Hintergrund(this, grund);
    Kleinschrift(this);
    steuerelementeAnlegen();

    Anpassen(this);
    abfangen(QStringLiteral("Form_Load"), [this] {
        Editorzustand& z = zustand();
        const Eintrag e = EintragLesen(z.Stunde(z.AktStunde), GrpKl);
        lbGruppe->setText(QString::number(GrpKl));
        tbStunde(1)->setText(e.Fach);
        tbStunde(2)->setText(e.Lehrer);
        tbStunde(3)->setText(e.Raum);
        MarkeZeigen(lbUG, e.UG);
        lbKlasse->setText(QLatin1Char(' ') + z.AktKlasse().Kurz);
    });
    LehrerGeaendert = false;
    RaumGeaendert = false;
    rahmenFuellen(true, fund.lehrer);
    rahmenFuellen(false, fund.raum);
    abfangen(QStringLiteral("Form_Load"), [this] { platzieren(); });
    cmdAktion(0)->setFocus();
}

// Fetched through the editor at each use instead of being kept as a reference. editor_ is a
// QPointer, so it turns null if the editor is destroyed.
Editorzustand& frmDoppel::zustand()
{
    return EditorzustandVon(editor_);
}

// Creates all controls with fixed positions, then the tab order, then the event handlers. The
// three rows of boxes share one loop, so a change to their layout belongs in the loop or in the
// table, not in a single row.
void frmDoppel::steuerelementeAnlegen()
{
    const auto rahmen = [this](const QString& name, const QString& titel, QRect ort) {
        auto* f = new QGroupBox(titel, this);
        steuer(f, name);
        f->setGeometry(ort);
        // The form has its own dark background, and Qt children inherit palette settings. The
        // application palette with its own fill keeps the frames in the normal colours.
        f->setPalette(QApplication::palette());
        f->setAutoFillBackground(true);
        return f;
    };
    fraLehrerDoppel =
        rahmen(QStringLiteral("fraLehrerDoppel"), QStringLiteral("Lehrerdoppelbelegung "), QRect(4, 4, 377, 61));
    fraRaumDoppel =
        rahmen(QStringLiteral("fraRaumDoppel"), QStringLiteral("Raumdoppelbelegung "), QRect(4, 64, 377, 61));
    fraStunde = rahmen(QStringLiteral("fraStunde"), QStringLiteral("Eingabe aktuelle Stunde"), QRect(4, 124, 205, 61));
    fraEingabekontrolle =
        rahmen(QStringLiteral("fraEingabekontrolle"), QStringLiteral("Kontrollfeld"), QRect(208, 124, 173, 61));
    fraAktion = rahmen(QStringLiteral("fraAktion"), QStringLiteral("Wie soll auf die Doppelbelegung reagiert werden?"),
                       QRect(4, 184, 377, 81));
    // Hidden until rahmenFuellen() finds something to show. cmdAktion_Click() later reads this
    // visibility as the sign that a frame holds a clash.
    fraLehrerDoppel->hide();
    fraRaumDoppel->hide();

    struct Zeile
    {
        QLabel** gruppe;
        QString gruppenName;
        Steuerfeld<QLineEdit>* boxen;
        Beschriftung** ug;
        QString ugName;
        QLabel** klasse;
        QString klassenName;
        int klassenBreite;
        const char* titel;
    };
    // The table stores addresses of the member pointers because the labels do not exist yet; the
    // loop below creates them and stores them through these addresses. Row 0 is the teacher clash,
    // row 1 the room clash, row 2 the entry under test, in the same order as rahmenDerZeile.
    const Zeile zeilen[3] = {
        {&lbGruppeLDoppel, QStringLiteral("lbGruppeLDoppel"), &tbLDoppel, &lbUGLDoppel, QStringLiteral("lbUGLDoppel"),
         &lbKlasseLDoppel, QStringLiteral("lbKlasseLDoppel"), 213, "Grp  Fach       Lehrer    Raum    Klasse(n)"},
        {&lbGruppeRDoppel, QStringLiteral("lbGruppeRDoppel"), &tbRDoppel, &lbUGRDoppel, QStringLiteral("lbUGRDoppel"),
         &lbKlasseRDoppel, QStringLiteral("lbKlasseRDoppel"), 213, "Grp Fach        Lehrer   Raum     Klasse(n)"},
        {&lbGruppe, QStringLiteral("lbGruppe"), &tbStunde, &lbUG, QStringLiteral("lbUG"), &lbKlasse,
         QStringLiteral("lbKlasse"), 41, "Grp   Fach      Lehrer    Raum    Klasse"}};
    QGroupBox* rahmenDerZeile[3] = {fraLehrerDoppel, fraRaumDoppel, fraStunde};
    QFont fett = font();
    fett.setBold(true);
    for (int z = 0; z < 3; ++z) {
        const Zeile& zeile = zeilen[z];
        QGroupBox* f = rahmenDerZeile[z];
        QLabel* namen = lbNamen.laden(z, f);
        namen->setGeometry(8, 16, f->width() - 16, 14);
        namen->setText(QString::fromUtf8(zeile.titel));
        Hintergrund(namen, Gruen);
        *zeile.gruppe = new QLabel(f);
        steuer(*zeile.gruppe, zeile.gruppenName);
        (*zeile.gruppe)->setGeometry(8, 32, 21, 19);
        (*zeile.gruppe)->setAlignment(Qt::AlignCenter);
        Hintergrund(*zeile.gruppe, gruppenFarbe);
        // Box i stands at links[i - 1]. The subject box covers 28 to 69 and the teacher box starts
        // at 76, which leaves the gap for the mark label, 9 wide at 68.
        const int links[3] = {28, 76, 116};
        for (int i = 1; i <= 3; ++i) {
            QLineEdit* box = zeile.boxen->laden(i, f);
            box->setGeometry(links[i - 1], 32, 41, 19);
            box->setTextMargins(0, 0, 0, 0);
            box->setFont(fett);
            box->setAlignment(Qt::AlignCenter);
            box->setMaxLength(4);
            // Every box starts read-only and outside the tab order. boxenOeffnen() reverses both
            // settings for the rows that the chosen reaction edits.
            box->setEnabled(false);
            LesbarGesperrt(box);
            box->setFocusPolicy(Qt::NoFocus);
        }
        *zeile.ug = new Beschriftung(f);
        steuer(*zeile.ug, zeile.ugName);
        (*zeile.ug)->setGeometry(68, 33, 9, 17);
        (*zeile.ug)->setAlignment(Qt::AlignCenter);
        Hintergrund(*zeile.ug, Weiss);
        *zeile.klasse = new QLabel(f);
        steuer(*zeile.klasse, zeile.klassenName);
        (*zeile.klasse)->setGeometry(156, 32, zeile.klassenBreite, 19);
        Hintergrund(*zeile.klasse, Weiss);
    }
    // The box that causes the clash is red: box 2 (teacher) in the teacher frame, box 3 (room) in
    // the room frame. rahmenFuellen() colours the matching box of the entry.
    Hintergrund(tbLDoppel(2), Hellrot);
    Hintergrund(tbRDoppel(3), Hellrot);

    Image1 = new QLabel(fraEingabekontrolle);
    steuer(Image1, QStringLiteral("Image1"));
    Image1->setGeometry(8, 20, 25, 25);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(25, 25));
    lbKOntrolle = new QLabel(fraEingabekontrolle);
    steuer(lbKOntrolle, QStringLiteral("lbKOntrolle"));
    lbKOntrolle->setGeometry(40, 20, 125, 33);
    lbKOntrolle->setAlignment(Qt::AlignCenter);
    lbKOntrolle->setWordWrap(true);
    Hintergrund(lbKOntrolle, Weiss);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    // Each tick, 100 ms apart, flips the warning picture, so it blinks. The timer is only set up
    // here; rahmen_Validate() starts it when a new teacher or room is already taken.
    connect(Timer1, &QTimer::timeout, this,
            [this] { abfangen(QStringLiteral("Timer1_Timer"), [this] { Image1->setVisible(!Image1->isVisible()); }); });

    struct Knopf
    {
        int index, links, oben, breite;
        const char* text;
    };
    const Knopf knoepfe[] = {{0, 8, 16, 141, "Eingabe korrigieren"},
                             {1, 8, 36, 141, "Eingabe rückgängig"},
                             {2, 148, 16, 141, "Doppelbelegung ändern"},
                             {3, 148, 36, 141, "Doppelbelegung zulassen"},
                             {4, 288, 56, 81, "Fertig"},
                             {5, 148, 56, 141, "Doppelbelegung löschen"},
                             {6, 8, 56, 141, "Eingabe löschen"}};
    for (const Knopf& k : knoepfe) {
        QPushButton* b = cmdAktion.laden(k.index, fraAktion);
        b->setGeometry(k.links, k.oben, k.breite, 21);
        b->setText(QString::fromUtf8(k.text));
    }
    const Knopf marken[] = {
        {0, 328, 16, 20, "u"}, {1, 349, 16, 20, "g"}, {2, 328, 36, 20, "1."}, {3, 349, 36, 20, "2."}};
    for (const Knopf& k : marken) {
        QPushButton* b = cmdUG.laden(k.index, fraAktion);
        b->setGeometry(k.links, k.oben, k.breite, 21);
        b->setText(QString::fromUtf8(k.text));
        // Marks stay locked until reaction 0 or 2 is chosen, because cmdUG_Click() needs
        // EingabeModus to know which row a mark belongs to.
        b->setEnabled(false);
    }
    QList<QWidget*> folge;
    for (int i = 0; i <= 6; ++i)
        folge << cmdAktion(i);
    for (int i = 0; i < 4; ++i)
        folge << cmdUG(i);
    // setTabOrder() links only two widgets at a time, so the chain is built pair by pair: seven
    // action buttons, then four mark buttons, ten links in all.
    for (int i = 1; i < folge.size(); ++i)
        QWidget::setTabOrder(folge[i - 1], folge[i]);

    cmdAktion.Click = [this](int i) { cmdAktion_Click(i); };
    cmdUG.Click = [this](int i) { cmdUG_Click(i); };
    tbStunde.Validate = [this](int i, bool& c) { tbStunde_Validate(i, c); };
    tbLDoppel.Validate = [this](int i, bool& c) { rahmen_Validate(true, i, c); };
    tbRDoppel.Validate = [this](int i, bool& c) { rahmen_Validate(false, i, c); };
    for (Steuerfeld<QLineEdit>* boxen : {&tbStunde, &tbLDoppel, &tbRDoppel}) {
        // MerkFeld keeps the last subject box focused in a clash frame, because pressing a mark
        // button can take the focus away and the click must still know its frame. The entry's own
        // row is left out, as it has only one possible target.
        boxen->GotFocus = [this, boxen](int i) {
            TextMarkieren((*boxen)(i));
            if (i == 1 && boxen != &tbStunde)
                MerkFeld = (*boxen)(1);
        };
        boxen->Click = [boxen](int i) { TextMarkieren((*boxen)(i)); };
    }
}

// Fills one clash frame and shows it; with nothing found the frame stays hidden. At the end it
// reads the row back from the controls as the starting state for DoppelSpeichern(). Comparing
// displayed text with displayed text means that a mark shortened for display does not count as a
// change by the user.
void frmDoppel::rahmenFuellen(bool lehrer, const Doppelpruefung::Rahmen& r)
{
    if (!r.gefunden)
        return;
    Editorzustand& z = zustand();
    QGroupBox* f = lehrer ? fraLehrerDoppel : fraRaumDoppel;
    Steuerfeld<QLineEdit>& boxen = lehrer ? tbLDoppel : tbRDoppel;
    Beschriftung* ug = lehrer ? lbUGLDoppel : lbUGRDoppel;
    f->setVisible(true);
    // The text is appended to the title already set, so a frame may be filled only once. With
    // StundeImTag 3 the title ends in "3. Stunde".
    f->setTitle(f->title() + WochentagAusStunde(z.AktStunde) + QLatin1Char(' ') + QString::number(z.StundeImTag) +
                QStringLiteral(". Stunde"));
    (lehrer ? lbGruppeLDoppel : lbGruppeRDoppel)->setText(QString::number(r.gruppe));
    boxen(1)->setText(r.eintrag.Fach);
    boxen(2)->setText(r.eintrag.Lehrer);
    boxen(3)->setText(r.eintrag.Raum);
    // The teacher frame shows the whole mark text, the room frame only its first character. An
    // empty text leaves the label as it was created.
    if (!r.ug.isEmpty())
        MarkeZeigen(ug, lehrer ? r.ug : r.ug.left(1));
    (lehrer ? lbKlasseLDoppel : lbKlasseRDoppel)->setText(r.klassen);
    Hintergrund(tbStunde(lehrer ? 2 : 3), Hellrot);
    (lehrer ? lehrerGezeigt_ : raumGezeigt_) = eintragDes(boxen, ug);
}

void frmDoppel::platzieren()
{
    // Over the editor's grid, from Wednesday's column for the slots up to Tuesday's period 10 and
    // from Monday's for the later ones; on the screen, in screen coordinates.
    const int spalte = zustand().AktStunde < 22 ? 23 : 1;
    // Field 23 = (3 - 1) * 11 + 1 is Wednesday's first period and supplies x. The height comes
    // from field 2, Monday's second period, whichever column is used.
    AufBildschirm(this,
                  QPoint(editor_->tbFach1(spalte)->mapToGlobal(QPoint(0, 0)).x(),
                         editor_->tbFach1(2)->mapToGlobal(QPoint(0, 0)).y()),
                  editor_);
}

// The values are matched by position, so their order must stay that of the members of Eintrag:
// subject, teacher, room, mark.
Eintrag frmDoppel::eintragDes(Steuerfeld<QLineEdit>& boxen, const Beschriftung* ug) const
{
    return {boxen(1)->text(), boxen(2)->text(), boxen(3)->text(), ug->text()};
}

// ---- Reactions ----------------------------------------------------------------------------------

void frmDoppel::sperren()
{
    // Takes every child out of the tab order and disables all buttons, including "Fertig" and the
    // marks. Callers must therefore run this first and then reopen what they need. The other
    // reactions stay disabled, so a choice cannot be exchanged for another one afterwards.
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w->focusPolicy() & Qt::TabFocus)
            w->setFocusPolicy(Qt::NoFocus);
        if (auto* b = qobject_cast<QPushButton*>(w))
            b->setEnabled(false);
    }
}

void frmDoppel::boxenOeffnen(Steuerfeld<QLineEdit>& boxen)
{
    for (int i = 1; i <= 3; ++i) {
        boxen(i)->setEnabled(true);
        boxen(i)->setFocusPolicy(Qt::StrongFocus);
    }
    // Orders the boxes within one row only. When both clash rows are open, the caller links the
    // end of the first to the start of the second.
    QWidget::setTabOrder(boxen(1), boxen(2));
    QWidget::setTabOrder(boxen(2), boxen(3));
}

// Reactions 1, 3 and 4 close the dialog. Reactions 0, 2, 5 and 6 lock it, prepare an edit or a
// deletion and leave "Fertig" to finish. Doppel is set to true by 1 and 4, so the editor keeps the
// focus in the field; 3 leaves the flag as it is.
void frmDoppel::cmdAktion_Click(int i)
{
    Editorzustand& z = zustand();
    const auto markenFrei = [this] {
        for (int m = 0; m < 4; ++m) {
            cmdUG(m)->setEnabled(true);
            cmdUG(m)->setFocusPolicy(Qt::StrongFocus);
        }
    };
    const auto fertigFrei = [this] {
        cmdAktion(4)->setEnabled(true);
        cmdAktion(4)->setFocusPolicy(Qt::StrongFocus);
    };
    switch (i) {
    case 0:
        EingabeModus = 1;
        sperren();
        boxenOeffnen(tbStunde);
        markenFrei();
        fertigFrei();
        tbStunde(2)->setFocus();
        break;
    case 1:
        // Restores the group from the memo of wer_, then has the editor show the slot again, so
        // that its fields match the restored data before the dialog goes away.
        z.GruppeBelegen(z.AktStunde, GrpKl, wer_);
        editor_->StundeZeigen(z.AktStunde);
        editor_->Doppel = true;
        entladen();
        break;
    case 2: {
        EingabeModus = 2;
        sperren();
        // isVisibleTo(this) asks whether the frame itself was shown, without depending on whether
        // the dialog is on the screen at that moment.
        const bool l = fraLehrerDoppel->isVisibleTo(this);
        const bool r = fraRaumDoppel->isVisibleTo(this);
        if (l)
            boxenOeffnen(tbLDoppel);
        if (r)
            boxenOeffnen(tbRDoppel);
        // With both frames open, Tab goes from the room box of the teacher row to the subject box
        // of the room row.
        if (l && r)
            QWidget::setTabOrder(tbLDoppel(3), tbRDoppel(1));
        markenFrei();
        fertigFrei();
        (l ? tbLDoppel(2) : tbRDoppel(3))->setFocus();
        break;
    }
    case 3:
        entladen();
        break;
    case 4:
        // A failure while writing back is reported; "Fertig" still answers and closes.
        abfangen(QStringLiteral("cmdAktion_Click"), [this] { DoppelSpeichern(); });
        editor_->Doppel = true;
        entladen();
        break;
    case 5:
        EingabeModus = 2;
        sperren();
        // Makes DoppelSpeichern() write all four fields instead of only those that differ from the
        // first display. Up to "Fertig" only the boxes are blank; the listed entries are still
        // unchanged.
        geloescht_ = true;
        for (const bool lehrer : {true, false}) {
            if (!(lehrer ? fraLehrerDoppel : fraRaumDoppel)->isVisibleTo(this))
                continue;
            Steuerfeld<QLineEdit>& boxen = lehrer ? tbLDoppel : tbRDoppel;
            for (int b = 1; b <= 3; ++b)
                boxen(b)->setText(QStringLiteral("    "));
            MarkeZeigen(lehrer ? lbUGLDoppel : lbUGRDoppel, QString());
            (lehrer ? LehrerGeaendert : RaumGeaendert) = true;
        }
        fertigFrei();
        cmdAktion(4)->setFocus();
        break;
    case 6:
        EingabeModus = 1;
        sperren();
        for (int b = 1; b <= 3; ++b)
            tbStunde(b)->setText(QStringLiteral("    "));
        MarkeZeigen(lbUG, QString());
        // Unlike reaction 5, this deletion takes effect at once. "Fertig" then has nothing left to
        // write, since neither clash frame is flagged as changed.
        z.EintragAendern(z.AktKlassenNr, z.AktStunde, GrpKl, LeererEintrag(), AlleFelder);
        fertigFrei();
        cmdAktion(4)->setFocus();
        break;
    default:
        break;
    }
}

void frmDoppel::cmdUG_Click(int i)
{
    // The letters differ from the captions: buttons 2 and 3 read "1." and "2." but set "1" and
    // "2". The index must be 0 to 3.
    static const char* const buchstaben[4] = {"u", "g", "1", "2"};
    const QString buchstabe = QString::fromLatin1(buchstaben[i]);
    Editorzustand& z = zustand();
    if (EingabeModus == 1) {
        if (IstLeer(tbStunde(1)->text()))
            return;
        // With "g" shown, pressing "u" only clears the mark; a second press sets "u". The result
        // is written to the entry immediately.
        MarkeZeigen(lbUG, MarkeUmschalten(lbUG->text(), buchstabe));
        // Only the mark is filled in. The mask FeldUG keeps the empty subject, teacher and room of
        // this record from overwriting the entry.
        Eintrag e;
        e.UG = lbUG->text();
        z.EintragAendern(z.AktKlassenNr, z.AktStunde, GrpKl, e, FeldUG);
        tbStunde(1)->setFocus();
    } else if (EingabeModus == 2) {
        // MerkFeld is null until a subject box of a clash frame has had the focus; until then, or
        // while that box is empty, the button does nothing. The new mark is only shown and flagged
        // here, and written by "Fertig".
        QLineEdit* fach = MerkFeld;
        if (!fach || IstLeer(fach->text()))
            return;
        const bool lehrer = fach == tbLDoppel(1);
        Beschriftung* ug = lehrer ? lbUGLDoppel : lbUGRDoppel;
        MarkeZeigen(ug, MarkeUmschalten(ug->text(), buchstabe));
        (lehrer ? LehrerGeaendert : RaumGeaendert) = true;
        fach->setFocus();
    }
}

// ---- Boxes --------------------------------------------------------------------------------------

void frmDoppel::tbStunde_Validate(int i, bool& cancel)
{
    // Pads the text before looking it up, so "D" is searched and stored as "D   ". Each box fills
    // only its own member of the record, and the mask in feld limits the write to it.
    QLineEdit* box = tbStunde(i);
    box->setText(Auffuellen(box->text()));
    Editorzustand& z = zustand();
    Eintrag e;
    int feld = 0;
    if (i == 1) {
        const int r = editor_->FachNachschlagen(box->text());
        // Results 0 and -2 are refused outright. Result -1 is refused only while the teacher box
        // is filled, so a row cannot keep a teacher with such a subject.
        cancel = r == 0 || r == -2 || (r == -1 && !IstLeer(tbStunde(2)->text()));
        e.Fach = box->text();
        e.UG = lbUG->text();
        // Subject and mark are written together, as mask 1 | 8 = 9.
        feld = FeldFach | FeldUG;
    } else if (i == 2) {
        cancel = editor_->LehrerNachschlagen(box->text()) == 0;
        e.Lehrer = box->text();
        feld = FeldLehrer;
    } else {
        cancel = editor_->RaumNachschlagen(box->text()) == 0;
        e.Raum = box->text();
        feld = FeldRaum;
    }
    // A refusal returns before the write, so the entry keeps its last accepted value while the box
    // still shows the rejected text, selected for retyping.
    if (cancel) {
        TextMarkieren(box);
        return;
    }
    z.EintragAendern(z.AktKlassenNr, z.AktStunde, GrpKl, e, feld);
}

// Checks a box of a clash frame in two steps: the lookup, then, for teacher and room, a search for
// a new clash in the same period. Nothing is written here; an accepted box only flags its frame.
// The old message and the blinking are cleared first, so that they do not outlast the input they
// were about.
void frmDoppel::rahmen_Validate(bool lehrer, int i, bool& cancel)
{
    Steuerfeld<QLineEdit>& boxen = lehrer ? tbLDoppel : tbRDoppel;
    QLineEdit* box = boxen(i);
    box->setText(Auffuellen(box->text()));
    lbKOntrolle->clear();
    Timer1->stop();
    Editorzustand& z = zustand();
    if (i == 1) {
        const int r = editor_->FachNachschlagen(box->text());
        cancel = r == 0 || r == -2 || (r == -1 && !IstLeer(boxen(2)->text()));
    } else {
        const int r = i == 2 ? editor_->LehrerNachschlagen(box->text()) : editor_->RaumNachschlagen(box->text());
        cancel = r == 0;
        if (!cancel) {
            // Free in this period, apart from the entries being changed here and the entry under test.
            const Konflikt k = KonfliktSuchen(
                z.klassen(), box->text(), (lehrer ? lbUGLDoppel : lbUGRDoppel)->text(), int16_t(lehrer ? 2 : 3),
                Planstelle{z.AktStunde, z.AktKlassenNr, int16_t(GrpKl)}, z.LehrerDoppelListe, z.RaumDoppelListe);
            if (k.verplant) {
                cancel = true;
                // The message is kept in the editor's state and shown here. Its carriage returns
                // become line feeds so that the label breaks the lines; the copy is needed because
                // replace() changes the string in place and k is const.
                z.KonfliktMeldung = k.meldung;
                lbKOntrolle->setText(QString(k.meldung).replace(QLatin1Char('\r'), QLatin1Char('\n')));
                Timer1->start();
            }
        }
    }
    if (cancel) {
        TextMarkieren(box);
        return;
    }
    (lehrer ? LehrerGeaendert : RaumGeaendert) = true;
}

// Writes each flagged frame into the entries of its list. A flag says only that a box was
// accepted, perhaps unchanged, so GeaenderteFelder() first compares the row with its starting
// state. The room list comes second, so its value stands where both lists change the same field of
// one entry.
void frmDoppel::DoppelSpeichern()
{
    Editorzustand& z = zustand();
    const auto schreiben = [&](const DoppelListe& liste, const Eintrag& gezeigt, const Eintrag& jetzt) {
        const int felder = geloescht_ ? int(AlleFelder) : Doppelpruefung::GeaenderteFelder(gezeigt, jetzt);
        for (const auto& a : Doppelpruefung::Rueckschreiben(liste, jetzt, felder))
            z.EintragAendern(a.klasse, z.AktStunde, a.gruppe, a.werte, a.felder);
    };
    if (LehrerGeaendert)
        schreiben(z.LehrerDoppelListe, lehrerGezeigt_, eintragDes(tbLDoppel, lbUGLDoppel));
    if (RaumGeaendert)
        schreiben(z.RaumDoppelListe, raumGezeigt_, eintragDes(tbRDoppel, lbUGRDoppel));
}

// Stops the blinking so that no further tick reaches the picture while the dialog closes.
void frmDoppel::Form_Unload()
{
    Timer1->stop();
}
