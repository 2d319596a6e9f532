/*
 * Shows one teacher's week in a grid and stores the working groups and additional subjects typed
 * into it. LehrerPlanZeigen reads the teacher and class file, builds woche_ from them and fills
 * the grid through stundeZeigen; from then on entries live in the grid fields and marks while
 * woche_ stays as built. aenderungen() compares the two, and AGSpeichern carries the differences
 * into the two working-group records. abgleichen() must run before the differences are stored,
 * because it rebuilds woche_ when another window has changed a file. Geaendert records unsaved
 * entries, and zurueckStellen_ and imAbgleich_ keep the code's own scroll bar moves and rebuilds
 * from starting the handlers again.
 */
#include "timetable/FrmLehrerPlan.h"

#include "core/Dateiroutinen.h"
#include "core/Dialogdienst.h"
#include "core/Fensterzustand.h"
#include "core/Jahresdateien.h"
#include "core/Konfliktpruefung.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Suchen.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "platform/Fensterhilfen.h"
#include "platform/Hilfe.h"
#include "platform/frmListen.h"
#include "timetable/Planansicht.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QListWidget>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <utility>

using namespace Lehrerplanregeln;
using namespace Planansicht;
using Planregeln::Auffuellen;

namespace {

const QString Cr = QStringLiteral("\r");

} // namespace

// The order matters: the handlers need the controls to exist, and laden() fills the controls and
// moves the scroll bar with the handlers already attached.
FrmLehrerPlan::FrmLehrerPlan()
    : Plangitter(QStringLiteral("FrmLehrerPlan"), QStringLiteral("Lehrerplan im Schuljahr"), QStringLiteral("tbKlasse"))
{
    steuerelementeAnlegen();
    ereignisseAnschliessen();
    laden();
}

void FrmLehrerPlan::steuerelementeAnlegen()
{
    gitterAnlegen(QStringLiteral("Fach        Klasse    Raum"), 2, true);
    // Line 3 and the class column show only; the class lessons lock their lines when shown.
    // The class column holds the whole text of classes taught together ("6e7b8f").
    for (int s = 1; s <= 55; ++s)
        for (int z = 1; z <= 3; ++z) {
            for (int art = 0; art < 3; ++art)
                gitterfeld(art, z, s)->setEnabled(z < 3 && art != 1);
            gitterfeld(1, z, s)->setMaxLength(32767);
        }

    // The panel right of the grid.
    panelKopfAnlegen();
    panelTitel(0, 25, QStringLiteral("Lehrer"));
    tbLehrer = auswahlfeldAnlegen(QStringLiteral("tbLehrer"), QStringLiteral("KS"), QStringLiteral("Lehrer eingeben"));
    scrLehrer = auswahlleisteAnlegen(QStringLiteral("scrLehrer"));

    const auto zahl = [this](const QString& name, int oben) {
        auto* l = new QLabel(this);
        steuer(l, name);
        l->setGeometry(PanelLinks, oben, PanelBreite, 20);
        l->setAlignment(Qt::AlignCenter);
        QFont f = l->font();
        f.setPointSizeF(9.75);
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    panelTitel(1, 80, QStringLiteral("Deputat"));
    lbDeputat = zahl(QStringLiteral("lbDeputat"), 96);
    panelTitel(2, 120, QStringLiteral("Stunden"));
    lbStunden = zahl(QStringLiteral("lbStunden"), 136);
    cmdLehraufträge = panelKnopf(new QPushButton(this), 160, 24, QStringLiteral("L-Aufträge"), QString(),
                                 QStringLiteral("cmdLehraufträge"));
    stelleAnlegen(188, 208);
    cmdHilfe =
        bildKnopf(QStringLiteral("cmdHilfe"), 304, 28, QStyle::SP_DialogHelpButton, QString(), QStringLiteral("Hilfe"));
    struct Befehl
    {
        int index, oben;
        const char* text;
        const char* tipp;
    };
    // The index is what cmdAktion_Click switches on; the order of the table is merely the order on
    // the panel. A changed index therefore swaps the actions of the buttons.
    const Befehl befehle[] = {{1, 344, "Ergänzen", "NKG-Stunde in markierter Stunde setzen"},
                              {0, 368, "Löschen", "NKG-Stunde in markierter Stunde löschen"},
                              {2, 492, "Speichern", "Speichert die Eingaben und aktualisiert den Plan"}};
    for (const Befehl& b : befehle)
        panelKnopf(cmdAktion.laden(b.index, this), b.oben, 22, QString::fromUtf8(b.text), QString::fromUtf8(b.tipp));
    // The order must match the letters in cmdUG_Click, which are picked by the same index. The
    // buttons stand at 392, 416, 440 and 464 and the last ends at 486, just above "Speichern" at
    // 492.
    const char* const marken[4] = {"&u-Woche", "&g-Woche", "&1.H-Jahr", "&2.H-Jahr"};
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = cmdUG.laden(i, this);
        b->setGeometry(PanelLinks, 392 + 24 * i, PanelBreite, 22);
        b->setText(QString::fromUtf8(marken[i]));
    }
    cmdBeenden = bildKnopf(QStringLiteral("cmdBeenden"), 520, 49, QStyle::SP_DialogCloseButton,
                           QStringLiteral("&Beenden"), QString());

    // Tab order: the teacher field, then subject and room of line 1 of every slot, then of line 2;
    // locked fields are passed over.
    QList<QWidget*> folge{tbLehrer};
    for (int z = 1; z <= 2; ++z)
        for (int s = 1; s <= 55; ++s)
            folge << gitterfeld(0, z, s) << gitterfeld(2, z, s);
    folge << cmdLehraufträge << cmdHilfe << cmdAktion(1) << cmdAktion(0);
    for (int i = 0; i < 4; ++i)
        folge << cmdUG(i);
    folge << cmdAktion(2) << cmdBeenden << scrLehrer;
    for (int i = 1; i < folge.size(); ++i)
        QWidget::setTabOrder(folge[i - 1], folge[i]);
}

void FrmLehrerPlan::ereignisseAnschliessen()
{
    // Kinds 0 and 2 are the subject and room columns; the class column takes no entries. The
    // second handler marks the week as changed, which is why LehrerPlanZeigen clears the flag
    // after it has filled the fields.
    gitterAnschliessen(
        {0, 2}, [this](int art, int z, int s) { feld_GotFocus(art, z, s); }, [this] { Geaendert = true; });
    for (int z = 1; z <= 2; ++z) {
        gitterspalte(0, z).Validate = [this, z](int s, bool& c) { tbFach_Validate(z, s, c); };
        gitterspalte(2, z).Validate = [this, z](int s, bool& c) { tbRaum_Validate(z, s, c); };
    }

    Ereignisse& lehrer = ereignisse(tbLehrer);
    lehrer.GotFocus = [this] { tbLehrer_GotFocus(); };
    // Counterpart of tbLehrer_GotFocus, which enables the scroll bar.
    lehrer.LostFocus = [this] { scrLehrer->setEnabled(false); };
    lehrer.Click = [this] { TextMarkieren(tbLehrer); };
    lehrer.KeyPress = [this](int& z) { tbLehrer_KeyPress(z); };
    lehrer.Validate = [this](bool& c) { tbLehrer_Validate(c); };
    Ereignisse& leiste = ereignisse(scrLehrer);
    leiste.Change = [this] { scrLehrer_Change(); };
    leiste.GotFocus = [this] { MausLoslassen(scrLehrer); };

    ereignisse(cmdLehraufträge).Click = [this] { LehrauftraegeZeigen(3, scrLehrer->value()); };
    ereignisse(cmdHilfe).Click = [] { HilfeZeigen(4100); };
    cmdAktion.Click = [this](int i) { cmdAktion_Click(i); };
    cmdAktion.GotFocus = [this](int i) { MausLoslassen(cmdAktion(i)); };
    cmdUG.Click = [this](int i) { cmdUG_Click(i); };
    ereignisse(cmdBeenden).Click = [this] { cmdBeenden_Click(); };
    ereignisse(cmdBeenden).GotFocus = [this] { MausLoslassen(cmdBeenden); };

    // These act on the field focused last, which may still hold an entry not yet checked:
    // "Löschen" clears it, "Ergänzen" refuses a filled one, a mark applies to it.
    ereignisse(cmdAktion(0)).CausesValidation = false;
    ereignisse(cmdAktion(1)).CausesValidation = false;
    for (int i = 0; i < 4; ++i)
        ereignisse(cmdUG(i)).CausesValidation = false;
    ereignisse(cmdHilfe).CausesValidation = false;
}

// The files are opened before the first week is shown, because LehrerPlanZeigen reads the teacher
// and class file through the numbers set here.
void FrmLehrerPlan::laden()
{
    const auto schritt = [this](auto&& f) { return abfangen(QStringLiteral("Form_Load"), f); };
    Anpassen(this);
    schritt([this] { lehrerDatei_ = LehrerdateiOeffnen(0); });
    schritt([this] { raumDatei_ = RaumdateiOeffnen(0); });
    schritt([this] { klassenDatei_ = KlassendateiOeffnen(0); });
    schritt([this] { anzahlLehrer_ = AnzahlLehrer(0); });
    // Without any teacher the maximum stays 1, so that the position 1 set below remains within the
    // range of the bar.
    scrLehrer->setMaximum(std::max(anzahlLehrer_, 1));
    schritt([this] { setWindowTitle(QStringLiteral("Lehrerplan im Schuljahr ") + Schuljahr(QStringLiteral("/"))); });
    Geaendert = false;
    // No teacher is shown yet, so scrLehrer_Change would take this move for a choice and build the
    // week; the flag leaves that to the one call below.
    zurueckStellen_ = true;
    scrLehrer->setValue(1);
    zurueckStellen_ = false;
    schritt([this] { LehrerPlanZeigen(1); });
    tbLehrer->setFocus();
}

// ---- The week -------------------------------------------------------------------------------

void FrmLehrerPlan::LehrerPlanZeigen(int n)
{
    const QString lehrerPfad = Datei(lehrerDatei_).pfad();
    const QString klassenPfad = Datei(klassenDatei_).pfad();
    // The teacher record is taken from the snapshot just stored and not from a second reading, so
    // the shown record and the state later compared in abgleichen() are the same bytes.
    lehrerStand_.merken(DateiGanzLesen(lehrerPfad), lehrerPfad);
    // The same bytes go into the snapshot and into the week below. With two readings, a change
    // stored in between would be missing from the week and still count as known.
    const QByteArray klassenBild = DateiGanzLesen(klassenPfad);
    klassenStand_.merken(klassenBild, klassenPfad);
    PlanLehrer = lehrerStand_.satz<LehrerSatz>(n);
    angezeigterLehrer_ = n;
    PlanSchulart = SchulartNummer(std::as_const(PlanLehrer.Schulart));
    // The number of the subject file in use is handed over and replaced by the result. A result of
    // 0 stands for a school type without subject file, which tbFach_Validate and ZusatzfachListe
    // test for.
    fachDatei_ = FachdateiOeffnen(PlanSchulart, fachDatei_);
    tbLehrer->setText(PlanLehrer.Kurz);
    lbDeputat->setText(PlanLehrer.Deputat.VerplantStd);

    const int16_t anzahlKlassen = AnzahlKlassen(0);
    const std::vector<KlasseSatz> klassen = Satzcodec::alleAusBytes<KlasseSatz>(klassenBild, KlasseSatz::Anzahl);
    // Records count from 1 and the vector from 0, so record 47 is element 46.
    AGKlasse1 = klassen[AGSatz1 - 1];
    AGKlasse2 = klassen[AGSatz2 - 1];
    // The subjects' time values of the whole week from one reading of the subject file.
    const auto faecher = Fachsaetze(PlanSchulart);
    // This becomes the baseline for aenderungen(): whatever the fields show differently later
    // counts as an entry made here.
    woche_ = WocheBilden(klassen, anzahlKlassen, PlanLehrer.Kurz,
                         [&faecher](const QString& fach, float& faktor) { return FachFaktor(fach, faecher, faktor); });

    Dialoge().fortschrittStart(QString(), 1, 55);
    QCoreApplication::processEvents();
    try {
        for (int s = 1; s <= 55; ++s) {
            Dialoge().fortschrittWert(s);
            stundeZeigen(s);
        }
    } catch (...) {
        // A failure while the week is shown does not leave the progress window standing.
        Dialoge().fortschrittEnde();
        throw;
    }
    Dialoge().fortschrittEnde();
    // The hours come from woche_ and not from the fields, so an entry typed later counts only once
    // the week is built again.
    PlanStunden = Stunden(woche_);
    lbStunden->setText(ZahlFormat(PlanStunden));
    TextMarkieren(tbLehrer);
    // Cleared at the end, since filling the fields above can itself raise the change handler.
    Geaendert = false;
}

// Shows one slot and decides which of its lines take entries. woche_ is indexed by the slot number
// itself, but the lines within a slot count from 0, so line z is element z - 1.
void FrmLehrerPlan::stundeZeigen(int s)
{
    const Periode& p = woche_[size_t(s)];
    for (int z = 1; z <= 3; ++z) {
        const Zeile& zeile = p[size_t(z - 1)];
        gitterfeld(0, z, s)->setText(zeile.Fach);
        gitterfeld(1, z, s)->setText(zeile.Klasse);
        gitterfeld(2, z, s)->setText(zeile.Raum);
        MarkeZeigen(marke(z, s), zeile.UG);
        // Entries belong to the shown teacher: without one (no teachers yet) nothing is entered.
        const bool offen = z < 3 && (zeile.leer() || zeile.bearbeitbar()) && !IstLeer(PlanLehrer.Kurz);
        gitterfeld(0, z, s)->setEnabled(offen);
        gitterfeld(2, z, s)->setEnabled(offen);
    }
    // No second lesson beside an every-week lesson.
    if (BelegteZeilen(p) == 1 && IstLeer(p[0].UG)) {
        gitterfeld(0, 2, s)->setEnabled(false);
        gitterfeld(2, 2, s)->setEnabled(false);
    }
}

void FrmLehrerPlan::zeileFreigeben(int zeile, int s)
{
    const Zeile& z = woche_[size_t(s)][size_t(zeile - 1)];
    const bool offen = z.leer() || z.bearbeitbar();
    gitterfeld(0, zeile, s)->setEnabled(offen);
    gitterfeld(2, zeile, s)->setEnabled(offen);
}

// Empties the display alone; woche_ keeps the entry. That is how aenderungen() later recognises a
// deletion: an old entry stands against a blank field.
void FrmLehrerPlan::zeileLeeren(int zeile, int s)
{
    for (int art = 0; art < 3; ++art)
        gitterfeld(art, zeile, s)->setText(QString());
    MarkeZeigen(marke(zeile, s), QString());
}

// ---- Grid fields ----------------------------------------------------------------------------

void FrmLehrerPlan::feld_GotFocus(int art, int zeile, int s)
{
    QLineEdit* feld = gitterfeld(art, zeile, s);
    MausLoslassen(feld);
    // Remembered because a click on a button can take the focus away, while the buttons and the
    // pick list still have to know their field.
    zielFeld_ = feld;
    AktStunde = s;
    StundeImTag = Planregeln::StundeImTag(s);
    PlanZeile = zeile;
    stelleZeigen(s, zeile);
    // A subject field switches the action buttons on. A room field leaves them as they are, so on
    // the way from the teacher field straight into a room field they stay disabled.
    if (art == 0)
        for (int i = 0; i <= 2; ++i)
            cmdAktion(i)->setEnabled(true);
    TextMarkieren(feld);
}

// Decides whether a subject may be entered here. A working group passes by its name alone, without
// a lookup; for other subjects the return value of FachFaktor decides, and the time value it
// delivers is not used.
bool FrmLehrerPlan::zusatzOderAG(const QString& fach)
{
    float faktor = 0;
    return IstAG(Trimmen(fach)) == 1 || FachFaktor(fach, PlanSchulart, faktor);
}

// Checks a subject when its field is left; cancel = true refuses the entry. The search result
// separates three cases: below 0 is treated as a blank entry and clears the line, 0 means not
// found, and above 0 is a subject of the file that must still pass zusatzOderAG.
void FrmLehrerPlan::tbFach_Validate(int zeile, int s, bool& cancel)
{
    QLineEdit* feld = gitterfeld(0, zeile, s);
    const QString text = feld->text();
    if (!IstLeer(text) && fachDatei_ == 0) {
        // A teacher of a school type without subject file can take no working group.
        MsgBox(QStringLiteral("Für die Schulart \"%1\" des Lehrers %2 gibt es keine Fächer.")
                       .arg(Trimmen(PlanLehrer.Schulart), Trimmen(PlanLehrer.Kurz)) +
                   Cr + QStringLiteral("Bitte geben Sie zunächst unter Menüpunkt 'Ausgangsdaten'") + Cr +
                   QStringLiteral("die Schulart des Lehrers (1 bis 4) ein."),
               Knoepfe::Ok, Symbol::Information, QStringLiteral("Hinweis..."));
        cancel = true;
        TextMarkieren(feld);
        return;
    }
    // Without a subject file only blank text gets this far, and -1 sends it down the path of the
    // blank entry without searching a file that is not open.
    const int r = fachDatei_ == 0 ? -1 : FachSuchen(text, fachDatei_);
    if (r < 0) {
        // A cleared line goes when the week is stored; a line that was blank stays as it was.
        zeileLeeren(zeile, s);
        if (zeile == 1)
            zeileFreigeben(2, s);
        return;
    }
    // A subject that exists but is neither a working group nor an additional subject is refused
    // just like an unknown one. The list that opens offers the subjects that would be accepted.
    if (r == 0 || !zusatzOderAG(text)) {
        cancel = true;
        ZusatzfachListe();
        TextMarkieren(feld);
        return;
    }
    if (zeile == 2 && !IstLeer(marke(1, s)->text())) {
        const QString gegen = Gegenmarke(marke(1, s)->text());
        if (!gegen.isEmpty())
            MarkeZeigen(marke(2, s), gegen);
    }
}

void FrmLehrerPlan::tbRaum_Validate(int zeile, int s, bool& cancel)
{
    QLineEdit* feld = gitterfeld(2, zeile, s);
    if (IstLeer(gitterfeld(0, zeile, s)->text())) {
        feld->setText(QString()); // a room needs a subject
        return;
    }
    const QString raum = Auffuellen(feld->text());
    if (zeile == 2)
        feld->setText(raum);
    const int r = RaumSuchen(raum, raumDatei_);
    if (r == 0) {
        cancel = true;
        ZusatzfachListe();
        TextMarkieren(feld);
        return;
    }
    // A result below 0 is accepted without looking for a conflict, in contrast to 0, which refuses
    // the entry and opens the list of rooms.
    if (r < 0)
        return;
    // Only the class timetables as stored count; the state of an open class timetable editor
    // belongs to that window.
    const auto klassen = SaetzeLesen<KlasseSatz>(klassenDatei_, KlasseSatz::Klassenzeilen);
    // The mark the line shows at this moment goes into the search along with room and slot. On a
    // conflict the message comes ready from the result and the focus is held in the field.
    const Konflikt k = KonfliktSuchen(klassen, raum, marke(zeile, s)->text(), 3, Planstelle{int16_t(s), 0, 0}, {}, {});
    if (k.verplant) {
        MsgBox(k.meldung, Knoepfe::Ok, Symbol::Information, QStringLiteral("Hinweis..."));
        cancel = true;
        TextMarkieren(feld);
    }
}

// ---- Teacher choice -------------------------------------------------------------------------

bool FrmLehrerPlan::speichernFragen()
{
    Meldung m;
    m.text = QStringLiteral("Sollen die Eingaben gespeichert werden?");
    m.titel = QStringLiteral("Notwendige Entscheidung...");
    m.symbol = Symbol::Frage;
    m.knoepfe = Knoepfe::JaNeinAbbrechen;
    // The caller may go on after "Ja" only if storing succeeded: when AGSpeichern refuses, its
    // false is passed on and the entries stay in the grid.
    switch (Dialoge().meldung(m)) {
    case Antwort::Ja:
        return AGSpeichern();
    case Antwort::Nein:
        // The flag stays set here; on a change of teacher it is LehrerPlanZeigen that clears it,
        // when the next week replaces the dropped entries.
        return true;
    default:
        return false; // the entries stay, and still count as changed
    }
}

// Runs for moves by the user and for setValue in lehrerWaehlen, so both ways of choosing a teacher
// pass the save question here. Moves made under zurueckStellen_, and a move to the teacher already
// shown, end at once.
void FrmLehrerPlan::scrLehrer_Change()
{
    if (zurueckStellen_ || scrLehrer->value() == angezeigterLehrer_)
        return;
    // Read before the question, because storing can move the bar itself. With teacher 5 shown and
    // 6 chosen, storing may find teacher 5 now at record 7 and set the bar to 7; the 6 kept here
    // is then restored.
    const int ziel = scrLehrer->value();
    if (Geaendert)
        LeisteLoslassen(scrLehrer); // held, the arrow would go on behind the question
    if (Geaendert && !speichernFragen()) {
        zurueckStellen_ = true;
        // Goes back to angezeigterLehrer_ as it is now and not to a position noted earlier: a
        // refused save may already have followed the teacher to another record.
        scrLehrer->setValue(angezeigterLehrer_);
        zurueckStellen_ = false;
        return;
    }
    // Storing follows the shown teacher where another window moved it; the teacher chosen stays.
    zurueckStellen_ = true;
    // Without the flag this move would start the handler a second time whenever storing had moved
    // the bar.
    scrLehrer->setValue(ziel);
    zurueckStellen_ = false;
    MausLoslassen(scrLehrer);
    LehrerPlanZeigen(ziel);
}

void FrmLehrerPlan::tbLehrer_GotFocus()
{
    MausLoslassen(tbLehrer);
    zielFeld_ = tbLehrer;
    // No slot is the target while the teacher field has the focus, so "Löschen", "Ergänzen" and
    // "Speichern" are switched off until a subject field is entered.
    for (int i = 0; i <= 2; ++i)
        cmdAktion(i)->setEnabled(false);
    scrLehrer->setEnabled(true);
    TextMarkieren(tbLehrer);
}

// Shows teacher record nr and tells whether it worked; a number below 1 opens the list of teachers
// instead. The showing itself happens inside setValue, through scrLehrer_Change, so afterwards
// angezeigterLehrer_ reveals whether the change went through. If nr is already shown, nothing is
// rebuilt and the result is true.
bool FrmLehrerPlan::lehrerWaehlen(int16_t nr)
{
    if (nr < 1) {
        ZusatzfachListe();
        TextMarkieren(tbLehrer);
        return false;
    }
    scrLehrer->setValue(nr);
    if (angezeigterLehrer_ != nr) {
        // The question was cancelled: the shown teacher stays.
        tbLehrer->setText(PlanLehrer.Kurz);
        TextMarkieren(tbLehrer);
        return false;
    }
    return true;
}

// The result of lehrerWaehlen is not needed here, since on failure that method itself opens the
// list or puts the old abbreviation back.
void FrmLehrerPlan::tbLehrer_KeyPress(int& zeichen)
{
    if (zeichen != 13)
        return;
    zeichen = 0;
    tbLehrer->setText(Auffuellen(tbLehrer->text()));
    lehrerWaehlen(LehrerSuchen(tbLehrer->text(), lehrerDatei_));
}

void FrmLehrerPlan::tbLehrer_Validate(bool& cancel)
{
    // Leaving the field with the abbreviation unchanged finds the record already shown and passes
    // without building the week again.
    cancel = !lehrerWaehlen(LehrerSuchen(Auffuellen(tbLehrer->text()), lehrerDatei_));
}

void FrmLehrerPlan::Form_KeyPress(int& zeichen)
{
    // Enter in the teacher field looks the teacher up; everywhere else it moves on like Tab.
    if (zeichen == 13 && QApplication::focusWidget() == tbLehrer)
        return;
    Fenster::Form_KeyPress(zeichen);
}

// ---- Pick lists -----------------------------------------------------------------------------

void FrmLehrerPlan::ZusatzfachListe()
{
    QLineEdit* feld = zielFeld_;
    if (!feld)
        return;
    // The part before the underscore names the column and line: "tbFach1_13" gives "tbFach1".
    // "tbLehrer" has no underscore and stays whole.
    const QString art = feld->objectName().section(QLatin1Char('_'), 0, 0);
    auto* liste = new frmListen(this);
    QListWidget* l = liste->libListe;
    l->clear();
    const QChar tab = QLatin1Char('\t');
    if (art == QLatin1String("tbFach1") || art == QLatin1String("tbFach2")) {
        liste->setWindowTitle(QStringLiteral("Liste Zusatzfächer mit Zeitwert"));
        if (fachDatei_ != 0)
            for (const FachSatz& f : SaetzeLesen<FachSatz>(fachDatei_)) {
                // The same test as in tbFach_Validate, so the list does not offer a subject that
                // the field would then refuse. Blank records are passed over first.
                if (!IstLeer(f.Kurz) && zusatzOderAG(f.Kurz))
                    l->addItem(Auffuellen(f.Kurz) + tab + f.Name + tab + FaktorText(f.Faktor));
            }
    } else if (art == QLatin1String("tbLehrer")) {
        lehrerAuflisten(liste, lehrerDatei_);
    } else if (art.startsWith(QLatin1String("tbRaum"))) {
        raeumeAuflisten(liste, raumDatei_);
    }
    beiFeldZeigen(liste, feld);
}

// ---- Buttons --------------------------------------------------------------------------------

int FrmLehrerPlan::fachZeile(const QWidget* w) const
{
    const Feldort o = ort(w);
    return o.art == 0 && o.zeile < 3 ? o.zeile : 0;
}

void FrmLehrerPlan::zurueckZumFeld()
{
    // The field may have been locked or hidden since it had the focus; then the focus stays where
    // it is.
    if (QLineEdit* feld = zielFeld_; feld && feld->isVisible() && feld->isEnabled())
        feld->setFocus();
}

void FrmLehrerPlan::cmdUG_Click(int i)
{
    static const char* const buchstaben[4] = {"u", "g", "1", "2"};
    QLineEdit* feld = zielFeld_;
    // A mark needs a filled subject field focused last. After a room field fachZeile gives 0, no
    // mark changes, and the focus merely goes back.
    if (feld && !IstLeer(feld->text()) && AktStunde >= 1) {
        const int zeile = fachZeile(feld);
        if (zeile > 0) {
            Beschriftung* l = marke(zeile, AktStunde);
            MarkeZeigen(l, Planregeln::MarkeUmschalten(l->text(), QString::fromLatin1(buchstaben[i])));
        }
    }
    zurueckZumFeld();
}

void FrmLehrerPlan::cmdAktion_Click(int i)
{
    QLineEdit* feld = zielFeld_;
    const int s = AktStunde;
    // "Löschen" and "Ergänzen" work on the grid alone; the class file changes only through
    // "Speichern".
    switch (i) {
    case 0: {
        const int zeile = fachZeile(feld);
        if (zeile == 0 || s < 1) {
            MsgBox(QStringLiteral("Es werden nur Fachfelder gelöscht!"), Knoepfe::Ok, Symbol::Information,
                   QStringLiteral("Zur Beachtung..."));
            break;
        }
        zeileLeeren(zeile, s);
        if (zeile == 1)
            zeileFreigeben(2, s);
        zurueckZumFeld();
        break;
    }
    case 1:
        if (!feld)
            break;
        if (!IstLeer(feld->text())) {
            MsgBox(QStringLiteral("Nur in leere Felder können AGs eingegeben werden!"));
            zurueckZumFeld();
        } else if (fachZeile(feld) > 0) {
            // An empty room field passes the check for empty text but is no subject field, so no
            // list opens for it.
            ZusatzfachListe();
        }
        break;
    // The bar is read after AGSpeichern, which may have moved it along with the teacher. Showing
    // the week again makes the stored entries the new baseline and recounts the hours.
    case 2:
        // Refused, the entries stay as typed, to be corrected.
        if (AGSpeichern())
            LehrerPlanZeigen(scrLehrer->value());
        break;
    default:
        break;
    }
}

void FrmLehrerPlan::cmdBeenden_Click()
{
    if (Geaendert && !speichernFragen())
        return;
    beenden();
}

bool FrmLehrerPlan::verlassenErlaubt()
{
    // An entry still in its field is checked as leaving the field would, so that nothing
    // refused is stored; then the close box asks as "Beenden" does.
    if (QWidget* fokus = QApplication::focusWidget(); fokus && fokus->window() == this && !eingabePruefen(fokus))
        return false;
    return !Geaendert || speichernFragen();
}

void FrmLehrerPlan::Form_Unload()
{
    Geaendert = false;
    for (int16_t nr : {klassenDatei_, lehrerDatei_, raumDatei_, fachDatei_})
        DateiSchliessen(nr);
}

// ---- Storing --------------------------------------------------------------------------------

std::vector<Aenderung> FrmLehrerPlan::aenderungen()
{
    std::vector<Aenderung> liste;
    for (int s = 1; s <= 55; ++s)
        for (int z = 1; z <= 2; ++z) {
            const Zeile& gebaut = woche_[size_t(s)][size_t(z - 1)];
            // Class lessons belong to the class timetables; they are never copied here.
            if (!gebaut.leer() && !gebaut.bearbeitbar())
                continue;
            Aenderung a;
            a.stunde = s;
            if (!gebaut.leer())
                a.alt = {gebaut.Fach, gebaut.Raum, gebaut.UG};
            const QString fach = gitterfeld(0, z, s)->text();
            // The test is repeated because this also runs while a field is being edited, when its
            // text has not yet passed tbFach_Validate.
            if (!IstLeer(fach) && zusatzOderAG(fach))
                a.neu = {fach, gitterfeld(2, z, s)->text(), marke(z, s)->text()};
            else if (!IstLeer(fach))
                continue; // not a working group: left as it was
            // A line typed anew with the same content yields no change although Geaendert is set;
            // AGSpeichern then finds an empty list and writes nothing.
            if (!(a.alt == a.neu))
                liste.push_back(a);
        }
    return liste;
}

void FrmLehrerPlan::Form_Activate()
{
    abgleichen();
}

// Works in steps that get more costly: the quick question to the snapshots, then a comparison of
// the file contents, and only on a real difference a rebuild. True means that the shown teacher
// can be worked with, whether or not anything had to be rebuilt.
bool FrmLehrerPlan::abgleichen(bool immer)
{
    // Showing the week processes events and opens a progress window, which can activate this
    // window again; imAbgleich_ stops a second run inside the first.
    if (imAbgleich_ || angezeigterLehrer_ < 1 || lehrerDatei_ == 0 || klassenDatei_ == 0)
        return true;
    if (!immer && lehrerStand_.sicherAktuell() && klassenStand_.sicherAktuell())
        return true;
    const QByteArray lehrer = DateiGanzLesen(Datei(lehrerDatei_).pfad());
    const QByteArray klassen = DateiGanzLesen(Datei(klassenDatei_).pfad());
    if (!lehrerStand_.veraltet(lehrer) && !klassenStand_.veraltet(klassen)) {
        // The contents are unchanged, so the snapshots are merely taken anew, to give the quick
        // question above a fresh state to judge by.
        lehrerStand_.merken(lehrer, Datei(lehrerDatei_).pfad());
        klassenStand_.merken(klassen, Datei(klassenDatei_).pfad());
        return true;
    }
    // Finds the record number that the shown teacher has now, comparing the names of the old
    // snapshot with those just read. It must come before LehrerPlanZeigen, which replaces that
    // snapshot. 0 means that the teacher is gone.
    const int nr = Abgleich::SatzFolgen(lehrerStand_.namen(LehrerSatz::Laenge),
                                        Abgleich::Namen(lehrer, LehrerSatz::Laenge), angezeigterLehrer_);
    // A teacher removed meanwhile keeps the week as shown.
    if (nr == 0)
        return false;
    imAbgleich_ = true;
    // Collected before the rebuild, which overwrites both the fields and woche_; afterwards there
    // would be nothing left to compare. Geaendert is saved for the same reason, as
    // LehrerPlanZeigen clears it.
    const std::vector<Aenderung> offen = aenderungen();
    const bool geaendert = Geaendert;
    // What is being typed in the focused field stays.
    QLineEdit* fokus = qobject_cast<QLineEdit*>(focusWidget());
    const Feldort o = ort(fokus);
    const QString getippt = o.art >= 0 ? fokus->text() : QString();
    try {
        zurueckStellen_ = true;
        anzahlLehrer_ = AnzahlLehrer(0);
        // A smaller maximum can itself move the bar, so this line needs the flag as much as
        // setValue does.
        scrLehrer->setMaximum(std::max(anzahlLehrer_, 1));
        scrLehrer->setValue(nr);
        zurueckStellen_ = false;
        LehrerPlanZeigen(nr);
        std::vector<int> belegt;
        for (const Aenderung& a : offen)
            aenderungZeigen(a, belegt);
    } catch (...) {
        // Left set after a failure, the flags would make the window ignore its scroll bar and skip
        // every later comparison.
        zurueckStellen_ = false;
        imAbgleich_ = false;
        throw;
    }
    // A field that the new week has locked keeps the content of that week; the typed text returns
    // only to a field that still takes entries.
    if (o.art >= 0 && fokus->isEnabled() && fokus->text() != getippt) {
        fokus->setText(getippt);
        TextMarkieren(fokus);
    }
    // The saved flag counts besides the list, because text that was not yet accepted sets
    // Geaendert without appearing in aenderungen().
    Geaendert = geaendert || !offen.empty();
    imAbgleich_ = false;
    return true;
}

// Looks for a line in two passes: first one that holds an entry with the old mark, then a blank
// one. Lines that the new week has locked are not used, nor are lines already given to an earlier
// change of the same run.
void FrmLehrerPlan::aenderungZeigen(const Aenderung& a, std::vector<int>& belegt)
{
    const int s = a.stunde;
    const Periode& p = woche_[size_t(s)];
    const auto frei = [&](int z) {
        return gitterfeld(0, z, s)->isEnabled() && std::find(belegt.begin(), belegt.end(), 2 * s + z) == belegt.end();
    };
    int ziel = 0;
    // The line of its old entry: by its mark, as the entries are known in a slot.
    for (int z = 1; z <= 2 && ziel == 0 && !a.alt.leer(); ++z)
        if (frei(z) && p[size_t(z - 1)].bearbeitbar() && Trimmen(p[size_t(z - 1)].UG) == Trimmen(a.alt.UG))
            ziel = z;
    for (int z = 1; z <= 2 && ziel == 0; ++z)
        if (frei(z) && p[size_t(z - 1)].leer())
            ziel = z;
    if (ziel == 0)
        return;
    belegt.push_back(2 * s + ziel);
    // If the entry to be deleted is no longer there, the second pass has found a blank line, and
    // clearing that alters nothing.
    if (a.neu.leer()) {
        zeileLeeren(ziel, s);
        return;
    }
    gitterfeld(0, ziel, s)->setText(a.neu.Fach);
    gitterfeld(2, ziel, s)->setText(a.neu.Raum);
    MarkeZeigen(marke(ziel, s), a.neu.UG);
}

// Brings the week up to date, collects the changes, applies them to copies of the two records and
// writes the file only when every entry found its place. True means that nothing is left to store.
bool FrmLehrerPlan::AGSpeichern()
{
    // Stored under the teacher's abbreviation as the teacher file holds it now, onto the week as
    // the class file holds it now.
    const bool lehrerDa = abgleichen(true);
    // Collected after abgleichen(), which may have rebuilt woche_ and moved entries to other
    // lines; a list made earlier would describe the old week.
    const std::vector<Aenderung> liste = aenderungen();
    if (!lehrerDa && !liste.empty()) {
        // No entries for a teacher who is gone: they would stand in the plans under no teacher.
        MsgBox(QStringLiteral("Der Lehrer %1 steht nicht mehr in der Lehrerdatei: er wurde inzwischen in einem "
                              "anderen Fenster entfernt.")
                       .arg(Trimmen(PlanLehrer.Kurz)) +
                   Cr + QStringLiteral("Seine Eingaben können nicht gespeichert werden."),
               Knoepfe::Ok, Symbol::Information, QStringLiteral("Hinweis..."));
        return false;
    }
    if (liste.empty()) {
        Geaendert = false;
        return true;
    }
    // The two records as the file holds them now: other windows' changes to them stay.
    const QString pfad = Datei(klassenDatei_).pfad();
    QByteArray bild = DateiGanzLesen(pfad);
    constexpr int laenge = KlasseSatz::Laenge;
    const QByteArray leer = Satzcodec::inBytes(Satzcodec::leer<KlasseSatz>());
    // Fills a file that is too short up to record 48, at most one blank record per pass. With 40
    // whole records it runs eight times; left() cuts the last piece so that the length comes out
    // exactly.
    while (bild.size() < qsizetype(AGSatz2) * laenge)
        bild += leer.left(qsizetype(AGSatz2) * laenge - bild.size());
    KlasseSatz ag1 = Satzcodec::ausBytes<KlasseSatz>(bild.mid(qsizetype(AGSatz1 - 1) * laenge, laenge));
    KlasseSatz ag2 = Satzcodec::ausBytes<KlasseSatz>(bild.mid(qsizetype(AGSatz2 - 1) * laenge, laenge));
    const Speicherergebnis e = AGAnwenden(ag1, ag2, PlanLehrer.Kurz, liste);
    // The changes have gone into ag1 and ag2 only, so leaving here discards them together and
    // keeps the file untouched. vollStunde is the slot where no place was left.
    if (e.vollStunde > 0) {
        MsgBox(QStringLiteral("%1, %2. Stunde: alle 12 Plätze für AGs sind schon belegt.")
                       .arg(WochentagAusStunde(int16_t(e.vollStunde)))
                       .arg(Planregeln::StundeImTag(e.vollStunde)) +
                   Cr + QStringLiteral("Es wurde nichts gespeichert."),
               Knoepfe::Ok, Symbol::Information, QStringLiteral("Hinweis..."));
        return false;
    }
    bild.replace(qsizetype(AGSatz1 - 1) * laenge, laenge, Satzcodec::inBytes(ag1));
    bild.replace(qsizetype(AGSatz2 - 1) * laenge, laenge, Satzcodec::inBytes(ag2));
    // The whole file is written, with the other records just as read a moment ago.
    DateiErsetzen(pfad, bild);
    // Without this the next activation would take the window's own storing for a change by another
    // window and rebuild the week.
    klassenStand_.merken(bild, pfad);
    AGKlasse1 = ag1;
    AGKlasse2 = ag2;
    // woche_ still holds the week from before storing; "Speichern" and the change of teacher build
    // it again afterwards.
    Geaendert = false;
    return true;
}

// ---- Assignment summary ---------------------------------------------------------------------

void FrmLehrerPlan::LehrauftraegeZeigen(int art, int)
{
    auto* liste = new frmListen(this);
    QListWidget* l = liste->libListe;
    l->clear();
    if (art == 3) {
        liste->setWindowTitle(QStringLiteral("Lehraufträge"));
        int k = 0;
        l->addItems(LehrauftraegeZeilen(PlanLehrer, &k));
        // The list cannot be scrolled: it is as high as its rows are drawn, umlaut dots included.
        const int zeile = std::max(int(QFontMetrics(font()).height() * FaktorY), l->sizeHintForRow(0));
        // LehrauftraegeZeilen delivers k, and five rows are added to it: with k = 10 and rows of
        // 20 pixels the list becomes 300 high. The button and the window below are then placed by
        // this height.
        l->resize(l->width(), (k + 5) * zeile);
        liste->cmdWeiter->move(liste->cmdWeiter->x(), l->y() + l->height());
        liste->resize(liste->width(), liste->cmdWeiter->y() + liste->cmdWeiter->height() + 8);
        // Moved up as far as it reaches below the screen, with a frame like this window's.
        const QRect b = BildschirmVon(this)->availableGeometry();
        const int rahmen = frameGeometry().height() - height();
        // QRect::bottom() is the last row inside the area, hence the + 1. On a screen from 0 to
        // 1079, a window 900 high with a frame of 30 may start at 150 at the lowest. The outer max
        // keeps the top on the screen when the list is higher than the screen.
        liste->move(liste->x(), std::max(b.top(), std::min(liste->y(), b.bottom() + 1 - liste->height() - rahmen)));
        l->setEnabled(false);
        LesbarGesperrt(l);
        l->setToolTip(QString());
    }
    liste->anzeigenModal();
}
