/*
 * Runs the timetable editor for one class at a time: 55 periods with subject, teacher and room for
 * up to three visible groups. The constructor builds the controls, connects their events and loads
 * the files; after that, events drive everything. A focused field sets period, group and target
 * field in zustand_, and the commands, pick lists and checks read them from there. Validation
 * moves text from a field into the records of zustand_, and StundeZeigen moves it back. Saving
 * merges these records into the class file as it stands at that moment, so the merge with
 * abgleichen has to come before the write.
 */
#include "timetable/FrmQtlPlan.h"

#include "core/Dateiroutinen.h"
#include "core/Dialogdienst.h"
#include "core/Fensterzustand.h"
#include "core/Jahresdateien.h"
#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Suchen.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "platform/Fensterhilfen.h"
#include "platform/Hilfe.h"
#include "platform/frmListen.h"
#include "timetable/Eingaberegeln.h"
#include "timetable/Freiepruefung.h"
#include "timetable/Planansicht.h"
#include "timetable/frmDoppel.h"
#include "timetable/frmGruppenFeld.h"
#include "timetable/frmKopplungen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QListWidget>
#include <QScreen>
#include <QStyle>
#include <set>

using namespace Planregeln;
using namespace Planansicht;

namespace {

// A blank entry as the records hold it; ohneFach_LostFocus writes it to the field and the record
// alike.
const QString vierBlanks(4, QLatin1Char(' '));
const QString Cr = QStringLiteral("\r");

const QColor klassenFarbe(255, 224, 192);

// Object names of the fields up to the underscore, by which KürzelListe tells what kind of list a
// field needs. The fourth name in each list carries no group number.
const QStringList fachFelder{QStringLiteral("tbFach1"), QStringLiteral("tbFach2"), QStringLiteral("tbFach3"),
                             QStringLiteral("tbFach")};
const QStringList lehrerFelder{QStringLiteral("tbLehrer1"), QStringLiteral("tbLehrer2"), QStringLiteral("tbLehrer3"),
                               QStringLiteral("tbLehrer")};
const QStringList raumFelder{QStringLiteral("tbRaum1"), QStringLiteral("tbRaum2"), QStringLiteral("tbRaum3"),
                             QStringLiteral("tbRaum")};

} // namespace

// The order matters: the events need the controls, and laden fills the fields and sets the focus,
// which relies on both.
FrmQtlPlan::FrmQtlPlan()
    : Plangitter(QStringLiteral("FrmQtlPlan"), QStringLiteral("Eingabe Stundenplan für das Schuljahr"),
                 QStringLiteral("tbLehrer"))
{
    steuerelementeAnlegen();
    ereignisseAnschliessen();
    laden();
}

// Gives callers outside the class the editor's own state by reference, so what they change is
// changed in the editor. A null pointer raises error 91 instead of being dereferenced.
Editorzustand& EditorzustandVon(FrmQtlPlan* editor)
{
    if (!editor)
        throw Laufzeitfehler(91, QStringLiteral("Objektvariable oder With-Blockvariable nicht festgelegt"));
    return editor->zustand();
}

void FrmQtlPlan::steuerelementeAnlegen()
{
    // The fields get their texts once, when the class is shown.
    gitterAnlegen(QStringLiteral("Fach        Lehrer    Raum"), 3, false); // no field is ever locked here
    for (int s = 1; s <= 55; ++s) {
        if (s != 32 && s != 43 && s != 54)
            tbLehrer1(s)->setToolTip(QStringLiteral("Strg+Linksklick Liste freier Lehrer"));
        tbRaum1(s)->setToolTip(QStringLiteral("Strg+Linksklick Liste freier Räume"));
    }

    // The panel right of the grid.
    panelKopfAnlegen();
    panelTitel(0, 25, QStringLiteral("Klasse"));
    tbKlasse = auswahlfeldAnlegen(QStringLiteral("tbKlasse"), vierBlanks, QStringLiteral("Klasse eingeben"));
    scrKlassen = auswahlleisteAnlegen(QStringLiteral("scrKlassen"));
    lbKlLehrer = panelBeschriftung(QStringLiteral("lbKlLehrer"), 81, 19, klassenFarbe, true);
    lbVertreter = panelBeschriftung(QStringLiteral("lbVertreter"), 100, 19, klassenFarbe);
    lbKlRaum = panelBeschriftung(QStringLiteral("lbKlRaum"), 120, 19, klassenFarbe, true);
    stelleAnlegen(150, 171);

    // One row of the button tables: index is the number the click handler receives, oben the top
    // edge in the panel. The texts are UTF-8 literals, hence fromUtf8 below.
    struct Knopf
    {
        int index, oben;
        const char* text;
        const char* tipp;
    };
    // The rows stand in screen order, from 196 down to 296, while the index is the case number in
    // cmdAktion_Click. Moving a button therefore changes its top edge, not its index.
    const Knopf befehle[] = {
        {3, 196, "- &Stunde", "Stunde löschen"},         {2, 216, "&- Gruppe", "Gruppe löschen"},
        {1, 236, "+ Grup&pe", "Gruppe einfügen"},        {4, 256, "Grp-&Feld", "Gruppenfeld zeigen"},
        {0, 276, "&Doppelstd", "Doppelstunde eingeben"}, {5, 296, "&Kopplung", "Kopplungsstunden eingeben"}};
    for (const Knopf& k : befehle)
        panelKnopf(cmdAktion.laden(k.index, this), k.oben, 20, QString::fromUtf8(k.text), QString::fromUtf8(k.tipp));
    // Here the index picks the letter in cmdUG_Click: 0 is "u", 1 is "g", 2 is "1" and 3 is "2".
    const Knopf marken[] = {{0, 316, "&u-Woche", "Kennzeichnung ungerade Woche"},
                            {1, 336, "&g-Woche", "Kennzeichnung gerade Woche"},
                            {2, 356, "&1.H-Jahr", "Kennzeichnung 1.Halbjahr"},
                            {3, 376, "&2.H-Jahr", "Kennzeichnung 2.Halbjahr"}};
    for (const Knopf& k : marken)
        panelKnopf(cmdUG.laden(k.index, this), k.oben, 20, QString::fromUtf8(k.text), QString::fromUtf8(k.tipp));
    cmdErgänzung = bildKnopf(QStringLiteral("cmdErgänzung"), 408, 26, QStyle::SP_BrowserReload,
                             QStringLiteral("E&A aus"), QStringLiteral("Schaltet die Ergänzungsautomatik ein/aus"));
    cmdKürzel = bildKnopf(QStringLiteral("cmdKürzel"), 436, 26, QStyle::SP_FileDialogDetailedView, QString(),
                          QStringLiteral("Zeigt die Fach-, Lehrer- oder Raumkürzel"));
    cmdUnDo = bildKnopf(QStringLiteral("cmdUnDo"), 464, 26, QStyle::SP_DialogSaveButton, QString(),
                        QStringLiteral("Speichert die Änderungen"));
    cmdHilfe =
        bildKnopf(QStringLiteral("cmdHilfe"), 492, 26, QStyle::SP_DialogHelpButton, QString(), QStringLiteral("Hilfe"));
    cmdBeenden = bildKnopf(QStringLiteral("cmdBeenden"), 522, 49, QStyle::SP_DialogCloseButton,
                           QStringLiteral("&Beenden"), QStringLiteral("Speichern und Eingabe beenden"));

    // Tab order: the class field, then per slot subject, teacher and room of groups 1, 2 and 3,
    // then the buttons and the scroll bar.
    QList<QWidget*> folge{tbKlasse};
    // This adds 55 x 3 x 3 = 495 fields after the class field. TbStop counts positions in the same
    // order, so a change here has to be made there too.
    for (int s = 1; s <= 55; ++s)
        for (int g = 1; g <= 3; ++g)
            for (int art = 0; art < 3; ++art)
                folge << gitterfeld(art, g, s);
    // The sequence 3, 2, 1, 4, 0, 5 is the order of the buttons from top to bottom.
    for (int i : {3, 2, 1, 4, 0, 5})
        folge << cmdAktion(i);
    for (int i = 0; i < 4; ++i)
        folge << cmdUG(i);
    folge << cmdErgänzung << cmdKürzel << cmdUnDo << cmdHilfe << cmdBeenden << scrKlassen;
    // Qt links two widgets per call, so the chain is built from neighbouring pairs; each call
    // relies on the one before.
    for (int i = 1; i < folge.size(); ++i)
        QWidget::setTabOrder(folge[i - 1], folge[i]);
}

void FrmQtlPlan::ereignisseAnschliessen()
{
    // All three columns share one focus handler, and a change in a field marks the class as
    // changed. Code that fills the fields itself therefore resets or restores the flag afterwards,
    // as KlasseZeigen and abgleichen do.
    gitterAnschliessen(
        {0, 1, 2}, [this](int art, int g, int s) { feld_GotFocus(art, g, s); }, [this] { zustand_.Geaendert = true; });
    for (int g = 1; g <= 3; ++g) {
        // Starts at 1 because the subject column needs neither handler: an entry without a subject
        // can only arise in a teacher or room field.
        for (int art = 1; art < 3; ++art) {
            Steuerfeld<QLineEdit>& f = gitterspalte(art, g);
            f.LostFocus = [this, art, g](int s) { ohneFach_LostFocus(art, g, s); };
            // Ctrl alone with the left button lists the free teachers or rooms.
            f.MouseUp = [this, art, g](int s, const Maus& m) {
                // The modifiers are masked first and then compared as a whole, so Ctrl with Shift
                // or Alt does not open the list.
                const auto umschalt = m.tasten & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
                if (m.knopf != Qt::LeftButton || umschalt != Qt::ControlModifier)
                    return;
                // Set before the call, because freieListe takes its field from ZielTextfeld and
                // returns without a list when there is none.
                zustand_.ZielTextfeld = gitterfeld(art, g, s);
                freieListe(art == 1);
            };
        }
        gitterspalte(0, g).Validate = [this, g](int s, bool& c) { tbFach_Validate(g, s, c); };
        gitterspalte(1, g).Validate = [this, g](int s, bool& c) { tbLehrer_Validate(g, s, c); };
        gitterspalte(2, g).Validate = [this, g](int s, bool& c) { tbRaum_Validate(g, s, c); };
    }
    tbFach1.DblClick = [this](int) { gruppenfeldBefehl(); };

    Ereignisse& klasse = ereignisse(tbKlasse);
    klasse.GotFocus = [this] { tbKlasse_GotFocus(); };
    klasse.Click = [this] { tbKlasse_Click(); };
    klasse.Validate = [this](bool& c) { tbKlasse_Validate(c); };
    klasse.LostFocus = [this] { tbKlasse_LostFocus(); };
    Ereignisse& leiste = ereignisse(scrKlassen);
    leiste.Change = [this] { scrKlassen_Change(); };
    leiste.GotFocus = [this] { MausLoslassen(scrKlassen); };

    cmdAktion.Click = [this](int i) { cmdAktion_Click(i); };
    cmdAktion.GotFocus = [this](int i) { MausLoslassen(cmdAktion(i)); };
    cmdUG.Click = [this](int i) { cmdUG_Click(i); };
    ereignisse(cmdErgänzung).Click = [this] { cmdErgänzung_Click(); };
    ereignisse(cmdKürzel).Click = [this] { KürzelListe(); };
    ereignisse(cmdUnDo).Click = [this] { cmdUnDo_Click(); };
    ereignisse(cmdHilfe).Click = [] { HilfeZeigen(3100); };
    ereignisse(cmdBeenden).Click = [this] { cmdBeenden_Click(); };
    ereignisse(cmdBeenden).GotFocus = [this] { MausLoslassen(cmdBeenden); };

    // These act on the field being edited while it may still hold an entry not yet accepted.
    for (QWidget* w :
         {static_cast<QWidget*>(cmdAktion(2)), static_cast<QWidget*>(cmdAktion(3)), static_cast<QWidget*>(cmdErgänzung),
          static_cast<QWidget*>(cmdKürzel), static_cast<QWidget*>(cmdHilfe)})
        ereignisse(w).CausesValidation = false;
    for (int i = 0; i < 4; ++i)
        ereignisse(cmdUG(i)).CausesValidation = false;
}

void FrmQtlPlan::laden()
{
    // Runs one loading step under abfangen with a common name for the error. The result is not
    // looked at below, so a failed step does not keep the later ones from running.
    const auto schritt = [this](auto&& f) { return abfangen(QStringLiteral("Form_Load"), f); };
    Anpassen(this);
    schritt([this] {
        klassenDatei_ = KlassendateiOeffnen(0);
        zustand_.Pfad = Datei(klassenDatei_).pfad();
    });
    schritt([this] { zustand_.KlassenAnzahl = AnzahlKlassen(0); });
    // Without classes there is nothing to edit: the window is unloaded before the teacher and room
    // files are opened, and the rest of the setup is skipped.
    if (zustand_.KlassenAnzahl == 0) {
        MsgBox(QStringLiteral("Sollten nicht erst mal die Klassen eingeben werden??"), Knoepfe::Ok, Symbol::Information,
               QStringLiteral("Dezenter Hinweis..."));
        entladen();
        return;
    }
    schritt([this] {
        RaumAnzahl = AnzahlRaeume();
        LehrerAnzahl = AnzahlLehrer(0);
    });
    schritt([this] { lehrerDatei_ = LehrerdateiOeffnen(0); });
    schritt([this] { raumDatei_ = RaumdateiOeffnen(0); });
    schritt([this] {
        setWindowTitle(QStringLiteral("Eingabe Stundenplan für das Schuljahr ") + Schuljahr(QStringLiteral("/")));
    });
    // The range has to be set before KlasseZeigen, which takes the bar's value as the number of
    // the class to load.
    scrKlassen->setMaximum(zustand_.KlassenAnzahl);
    schritt([this] { KlasseZeigen(); });
    EingabehilfeAktiv = true;
    cmdErgänzung->setText(QStringLiteral("E&A aus"));
    // These two captions replace the ones given when the buttons were made, with a real dash in
    // place of the hyphen. For the group button the access key moves to the "e" as well.
    cmdAktion(3)->setText(QStringLiteral("\u2013 &Stunde"));
    cmdAktion(2)->setText(QStringLiteral("\u2013 Grupp&e"));
    // Filling the fields is not an edit by the user, so the editor starts out unchanged.
    zustand_.Geaendert = false;
    tbKlasse->setFocus();
}

QByteArray FrmQtlPlan::klassenLesen() const
{
    // Reads the whole fixed range of class records as raw bytes, not just the classes in use;
    // zustand_.Laden does the decoding.
    return Datei(klassenDatei_).bereichLesen(1, KlasseSatz::Anzahl);
}

// The current class's heading and its 55 periods as the editor state holds them.
void FrmQtlPlan::KlassenfelderZeigen()
{
    const KlasseSatz& k = zustand_.AktKlasse();
    // The subjects depend on the school type, so the subject file is chosen anew for the class
    // shown. The number 0 means there is none, which FachNachschlagen and KürzelListe test.
    fachDatei_ = FachdateiOeffnen(int16_t(ZahlLesen(k.Schulart)), fachDatei_);
    tbKlasse->setText(k.Kurz);
    lbKlLehrer->setText(k.KlLehrer);
    lbVertreter->setText(k.Vertreter);
    lbKlRaum->setText(k.KlRaum);
    for (int s = 1; s <= 55; ++s)
        StundeZeigen(s);
}

// Loads the class the scroll bar points to from the file. This replaces the records in zustand_,
// so callers have to settle unsaved entries first, as scrKlassen_Change does.
void FrmQtlPlan::KlasseZeigen()
{
    const int nr = scrKlassen->value();
    zustand_.Laden(klassenLesen(), int16_t(nr));
    // Remembers which class is really on screen. The scroll bar may already point elsewhere, and
    // scrKlassen_Change uses this number to put it back.
    angezeigteKlasse_ = nr;
    KlassenfelderZeigen();
    TextMarkieren(tbKlasse);
    // Comes last, since filling the fields above can set the flag.
    zustand_.Geaendert = false;
}

// Overwrites the fields of period q with the records, so text not yet accepted there is lost.
// Handlers that call it after an entry store that entry first. Groups 1 to 3 are shown, although
// StundeKopieren handles six per period.
void FrmQtlPlan::StundeZeigen(int q)
{
    const StundeSatz& stunde = zustand_.Stunde(q);
    for (int g = 1; g <= 3; ++g) {
        gitterfeld(0, g, q)->setText(stunde.Fach[g]);
        gitterfeld(1, g, q)->setText(stunde.Lehrer[g]);
        gitterfeld(2, g, q)->setText(stunde.Raum[g]);
        MarkeZeigen(marke(g, q), stunde.UG[g]);
    }
}

// ---- Grid fields --------------------------------------------------------------------------------

void FrmQtlPlan::feld_GotFocus(int art, int g, int s)
{
    QLineEdit* feld = gitterfeld(art, g, s);
    MausLoslassen(feld);
    zustand_.ZielTextfeld = feld;
    // Must run before AktStunde is set below. Going from period 4 to the subject of period 5
    // starts the teacher suggestions afresh; returning to a subject within period 4 keeps the last
    // one, so that the next search knows it.
    if (art == 0 && zustand_.AktStunde != s)
        LetzterVorschlag = 0;
    // The class room goes into the first room of a period that has a subject and no room yet.
    if (art == 2 && g == 1 && EingabehilfeAktiv && !IstLeer(tbFach1(s)->text()) && IstLeer(feld->text()))
        feld->setText(zustand_.AktKlasse().KlRaum);
    // Period, period of the day and group stay set when the focus moves to a button. That is how
    // the commands know what to act on.
    zustand_.AktStunde = int16_t(s);
    zustand_.StundeImTag = int16_t(StundeImTag(s));
    zustand_.AktGruppe = int16_t(g);
    stelleZeigen(s, g);
    TextMarkieren(feld);
}

int FrmQtlPlan::FachNachschlagen(const QString& text)
{
    // Without a subject file the same result codes are produced by hand: -1 for a blank entry, -2
    // for "---" and 0 for anything else, which tbFach_Validate refuses. So such a class can still
    // be given blank or "---" entries.
    if (fachDatei_ == 0) {
        if (IstLeer(text))
            return -1;
        return Trimmen(text) == QLatin1String("---") ? -2 : 0;
    }
    return FachSuchen(text, fachDatei_);
}

// A result of 0 means the code is unknown, and lehrerOderRaumPruefen then refuses the entry. The
// same holds for RaumNachschlagen.
int FrmQtlPlan::LehrerNachschlagen(const QString& text)
{
    return LehrerSuchen(text, lehrerDatei_);
}

int FrmQtlPlan::RaumNachschlagen(const QString& text)
{
    return RaumSuchen(text, raumDatei_);
}

namespace {

// A class of a school type without subjects cannot take subject entries.
void ohneFaecherMelden(const KlasseSatz& k)
{
    const QString art = Trimmen(k.Schulart);
    // The name can be empty for a school type that has none; the parenthesis is then left out of
    // the message.
    const QString name = SchulartName(art);
    // The three values go into one arg call, which replaces all places in a single pass. A percent
    // sign in a class code is therefore not taken for a placeholder.
    MsgBox(QStringLiteral("Die Klasse %1 hat die Schulart \"%2\"%3, für die es keine Fächer gibt.")
                   .arg(Trimmen(k.Kurz), art, name.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(name)) +
               Cr + QStringLiteral("Bitte geben Sie zunächst unter Menüpunkt 'Ausgangsdaten'") + Cr +
               QStringLiteral("die Schulart der Klasse (1 bis 4) ein."),
           Knoepfe::Ok, Symbol::Information, QStringLiteral("Hinweis..."));
}

} // namespace

// Decides whether the subject may be left, then completes the period and stores the entry. On
// refusal cancel is set, the record stays as it was, and either a message or the pick list
// appears.
void FrmQtlPlan::tbFach_Validate(int g, int s, bool& cancel)
{
    QLineEdit* feld = gitterfeld(0, g, s);
    // Padded first, because the comparison with the record further down and the stored value both
    // use the padded form.
    feld->setText(Auffuellen(feld->text()));
    const int r = FachNachschlagen(feld->text());
    // Asked before the general refusal, since a pick list could offer nothing when the class has
    // no subjects.
    if (r == 0 && FachdateiFehlt()) {
        ohneFaecherMelden(zustand_.AktKlasse());
        TextMarkieren(feld);
        cancel = true;
        return;
    }
    // Besides an unknown code, a blank subject is refused while its teacher is still entered:
    // clearing the subject beside a teacher opens the list, but clearing it in a group without a
    // teacher is accepted.
    if (r == 0 || (r == -1 && !IstLeer(gitterfeld(1, g, s)->text()))) {
        cancel = true;
        KürzelListe();
        TextMarkieren(feld);
        return;
    }
    // The entry "---" (-2) is accepted as it stands and gets neither a copied period nor a
    // suggested teacher.
    if (r != -2 && EingabehilfeAktiv) {
        // Only a subject typed anew completes the period: leaving a period as it stands never
        // overwrites it with another one.
        const bool neu = feld->text() != zustand_.Stunde(s).Fach[g];
        // Copying a whole period comes first and needs a blank first teacher, so nothing already
        // entered there is replaced. It runs before the record is written below, otherwise neu
        // could not be told from the old entry.
        if (g == 1 && neu && IstLeer(gitterfeld(1, 1, s)->text()))
            Eingabehilfe();
        // Tested again on purpose: when Eingabehilfe has just filled the teacher, no further
        // suggestion is made. This step also serves groups 2 and 3.
        if (IstLeer(gitterfeld(1, g, s)->text()))
            EingabeHilfeLea(feld, gitterfeld(1, g, s));
    }
    // Called before the record changes, as in lehrerOderRaumPruefen; the period and group named
    // here are the ones written next.
    zustand_.GruppeMerken(s, g);
    StundeSatz& stunde = zustand_.Stunde(s);
    stunde.Fach[g] = feld->text();
    // The mark is taken from its label rather than the record, so what is on screen is stored
    // along with the subject.
    stunde.UG[g] = Auffuellen(marke(g, s)->text());
}

void FrmQtlPlan::tbLehrer_Validate(int g, int s, bool& cancel)
{
    // With the room blank the teacher is not tested yet: the room field tests both.
    lehrerOderRaumPruefen(1, g, s, !IstLeer(gitterfeld(2, g, s)->text()), cancel);
}

void FrmQtlPlan::tbRaum_Validate(int g, int s, bool& cancel)
{
    // The room is the last field of a group, so the check runs here even when the room is blank.
    // This makes up for the teacher check that tbLehrer_Validate may have left out.
    lehrerOderRaumPruefen(2, g, s, true, cancel);
}

// Common path for teacher (art 1) and room (art 2): pad, look up, store, then test for double
// booking if asked. An unknown code is refused before anything is stored.
void FrmQtlPlan::lehrerOderRaumPruefen(int art, int g, int s, bool pruefen, bool& cancel)
{
    QLineEdit* feld = gitterfeld(art, g, s);
    feld->setText(Auffuellen(feld->text()));
    if ((art == 1 ? LehrerNachschlagen(feld->text()) : RaumNachschlagen(feld->text())) == 0) {
        cancel = true;
        KürzelListe();
        TextMarkieren(feld);
        return;
    }
    // The record takes the entry before the test, because DoppelPrüfen searches the records of
    // zustand_ and not the text fields.
    zustand_.GruppeMerken(s, g);
    StundeSatz& stunde = zustand_.Stunde(s);
    (art == 1 ? stunde.Lehrer[g] : stunde.Raum[g]) = feld->text();
    if (!pruefen)
        return;
    // The teacher is tested in both cases, the room only when the call comes from the room field.
    DoppelPrüfen(g, true, art == 2);
    // The dialog opened by the check works on this editor, so the fields are filled again from the
    // records once it has closed.
    StundeZeigen(zustand_.AktStunde);
    // DoppelPrüfen sets Doppel to false itself, so the field is left freely unless Doppel became
    // true while the dialog was open.
    cancel = Doppel;
}

// Removes a teacher or room that has no subject beside it. A blank field passes without a message,
// so tabbing through empty groups is not disturbed.
void FrmQtlPlan::ohneFach_LostFocus(int art, int g, int s)
{
    QLineEdit* feld = gitterfeld(art, g, s);
    if (!IstLeer(gitterfeld(0, g, s)->text()) || IstLeer(feld->text()))
        return;
    MsgBox(QStringLiteral("Bitte zuerst das Fach eingeben!"), Knoepfe::Ok, Symbol::Information,
           QStringLiteral("Hinweis!"));
    // Field and record are both cleared, because validation may already have stored the entry.
    feld->setText(vierBlanks);
    StundeSatz& stunde = zustand_.Stunde(s);
    (art == 1 ? stunde.Lehrer[g] : stunde.Raum[g]) = vierBlanks;
}

// ---- The double-booking check ---------------------------------------------------------------------

void FrmQtlPlan::DoppelPrüfen(int grKl, bool lehr, bool raum, Merkbesitzer wer)
{
    // The place tested is the current period and class, not one passed in. A caller must make sure
    // that AktStunde is the period it means; grKl selects the group alone.
    const Planstelle stelle{zustand_.AktStunde, zustand_.AktKlassenNr, int16_t(grKl)};
    const Doppelpruefung::Ergebnis fund =
        Doppelpruefung::DoppelSuchen(zustand_.klassen(), zustand_.KlassenAnzahl, stelle, lehr, raum);
    // The two result lists are stored even when nothing was found, so no finding of an earlier
    // check is left behind.
    zustand_.LehrerDoppelListe = fund.lehrer.liste;
    zustand_.RaumDoppelListe = fund.raum.liste;
    // Reset before the early return, otherwise a conflict found earlier would still refuse the
    // next entry.
    Doppel = false;
    if (!fund.doppelt())
        return;
    (new frmDoppel(this, fund, grKl, wer))->anzeigenModal();
}

// ---- Pick lists ---------------------------------------------------------------------------------

void FrmQtlPlan::KürzelListe()
{
    // The list belongs to the field last focused, not to the control that was clicked. That is why
    // the shortcut button works although it takes part in the focus itself.
    QLineEdit* feld = zustand_.ZielTextfeld;
    if (!feld)
        return;
    // Cuts the name at the underscore: "tbFach2_17" would give "tbFach2". A name without an
    // underscore, such as "tbKlasse", stays whole.
    const QString art = feld->objectName().section(QLatin1Char('_'), 0, 0);
    if (fachFelder.contains(art) && fachDatei_ == 0) {
        ohneFaecherMelden(zustand_.AktKlasse());
        feld->setFocus();
        return;
    }
    // The parent is the window that holds the field, which need not be this one.
    auto* liste = new frmListen(qobject_cast<Fenster*>(feld->window()));
    QListWidget* l = liste->libListe;
    l->clear();
    const QChar tab = QLatin1Char('\t');
    if (fachFelder.contains(art)) {
        liste->setWindowTitle(QStringLiteral("Liste der Fächer"));
        for (const FachSatz& fach : SaetzeLesen<FachSatz>(fachDatei_))
            if (!IstLeer(fach.Kurz))
                l->addItem(Auffuellen(fach.Kurz) + tab + fach.Name);
    } else if (lehrerFelder.contains(art)) {
        lehrerAuflisten(liste, lehrerDatei_);
    } else if (raumFelder.contains(art)) {
        raeumeAuflisten(liste, raumDatei_);
    } else if (art == QLatin1String("tbKlasse")) {
        liste->setWindowTitle(QStringLiteral("Liste der Klassen"));
        // Stops at KlassenAnzahl, since the file range read by klassenLesen can be larger than the
        // number of classes in use.
        for (int n = 1; n <= zustand_.KlassenAnzahl; ++n)
            l->addItem(SatzLesen<KlasseSatz>(klassenDatei_, n).Kurz);
    }

    beiFeldZeigen(liste, feld);
}

// ---- Input aid ----------------------------------------------------------------------------------

void FrmQtlPlan::Eingabehilfe()
{
    const int s = zustand_.AktStunde;
    // Looks for a period of this class with the same subject and mark; 0 means none. With a result
    // of 3 while period 14 is edited, all of period 3 is copied into period 14, tested for double
    // bookings and shown.
    const int quelle = Eingaberegeln::GleicheStunde(zustand_.AktKlasse(), tbFach1(s)->text(), lbUG1(s)->text());
    if (quelle == 0)
        return;
    zustand_.StundeMerken(s);
    StundeKopieren(quelle, s);
    StundeZeigen(s);
    TabulatorSenden();
}

// Suggests a teacher for the subject and class. Only the text field is filled; the record gets the
// teacher when that field is validated, so the suggestion goes through the same test as a typed
// entry.
void FrmQtlPlan::EingabeHilfeLea(QLineEdit* tbFach, QLineEdit* tbLehrer)
{
    const auto lehrer = SaetzeLesen<LehrerSatz>(lehrerDatei_);
    const int i = Eingaberegeln::Vorschlag(lehrer, tbFach->text(), zustand_.AktKlasse().Kurz, LetzterVorschlag);
    if (i == 0)
        return;
    // Vorschlag counts from 1 and uses 0 for no match, while the vector starts at 0: result 5 is
    // lehrer[4]. The result is kept as the starting point for the next search.
    tbLehrer->setText(lehrer[size_t(i - 1)].Kurz);
    LetzterVorschlag = int16_t(i);
    TabulatorSenden();
}

// ---- Free teachers and rooms --------------------------------------------------------------------

std::vector<KlasseSatz> FrmQtlPlan::aktuelleKlassen() const
{
    // Builds the classes as they would be if saved now: the file's present content with this
    // editor's entries laid over it. Nothing is written. The free lists thus see bookings from
    // other windows as well as unsaved ones.
    try {
        const QByteArray bild = zustand_.Speicherbild(DateiGanzLesen(Datei(klassenDatei_).pfad()));
        return Satzcodec::alleAusBytes<KlasseSatz>(bild, KlasseSatz::Anzahl);
    } catch (const Laufzeitfehler&) {
        // The file is gone or the class was moved away: what the editor read last.
        return zustand_.klassen();
    }
}

// Tests the current period and hands the mark from the check back in ug, also when the teacher is
// not free. The class file is read for each call, so a loop over many teachers should go the way
// of freieListe.
bool FrmQtlPlan::LehrerFrei(const QString& lehrer, QString& ug) const
{
    const auto b = Freiepruefung::Pruefen(aktuelleKlassen(), zustand_.KlassenAnzahl, zustand_.AktStunde, lehrer, true);
    ug = b.ug;
    return b.frei;
}

bool FrmQtlPlan::RaumFrei(const QString& raum, QString& ug) const
{
    const auto b = Freiepruefung::Pruefen(aktuelleKlassen(), zustand_.KlassenAnzahl, zustand_.AktStunde, raum, false);
    ug = b.ug;
    return b.frei;
}

void FrmQtlPlan::FreieLehrerListe()
{
    freieListe(true);
}

void FrmQtlPlan::FreieRaeumeListe()
{
    freieListe(false);
}

// Lists the teachers or rooms that are free in the current period, beside the field last focused.
// Without such a field nothing opens.
void FrmQtlPlan::freieListe(bool lehrer)
{
    QLineEdit* feld = zustand_.ZielTextfeld;
    if (!feld)
        return;
    // Read once and shared by all tests below; calling LehrerFrei or RaumFrei per entry would read
    // the class file again for each line.
    const std::vector<KlasseSatz> klassen = aktuelleKlassen();
    const auto frei = [&](const QString& kurz) {
        return Freiepruefung::Pruefen(klassen, zustand_.KlassenAnzahl, zustand_.AktStunde, kurz, lehrer);
    };
    auto* liste = new frmListen(this);
    QListWidget* l = liste->libListe;
    l->clear();
    if (lehrer) {
        liste->setWindowTitle(QStringLiteral("Liste freier Lehrer"));
        for (const LehrerSatz& t : SaetzeLesen<LehrerSatz>(lehrerDatei_))
            if (const auto b = frei(t.Kurz); !IstLeer(t.Kurz) && b.frei)
                l->addItem(Freiepruefung::Zeile(t.Kurz, b, t.Name));
    } else {
        liste->setWindowTitle(QStringLiteral("Liste freier Räume"));
        for (const RaumSatz& r : SaetzeLesen<RaumSatz>(raumDatei_))
            if (const auto b = frei(r.Kurz); !IstLeer(r.Kurz) && b.frei)
                l->addItem(Freiepruefung::Zeile(r.Kurz, b, r.Bezeichnung));
    }
    beiFeldZeigen(liste, feld);
}

// ---- Group field and coupling -------------------------------------------------------------------

void FrmQtlPlan::GruppenFeldZeigen()
{
    const int s = zustand_.AktStunde;
    if (s < 1 || s > 55)
        return;
    const int k = zustand_.StundeImTag;
    // The target field is kept over the modal window, which may have fields of its own, and is set
    // again afterwards. The QPointer becomes null should the field be destroyed in between.
    QPointer<QLineEdit> zurueck = zustand_.ZielTextfeld;
    auto* feld = new frmGruppenFeld(this);
    // Over the period, its left edge just left of the subject field; from periods 9 and 10 at the
    // height of period 8, so that it stays within the grid.
    AufBildschirm(feld,
                  QPoint(tbFach1(s)->mapToGlobal(QPoint(-3, 0)).x(),
                         tbFach1(k == 9 || k == 10 ? 8 : s)->mapToGlobal(QPoint(0, 0)).y()),
                  this);
    feld->setWindowTitle(QStringLiteral("Gruppen ") + QString::number(k) + QStringLiteral(". Stunde"));
    feld->anzeigenModal();
    zustand_.ZielTextfeld = zurueck;
}

// Opens the group window, shows its result in the grid and moves on to the next period. In period
// 55 there is none, so the focus is not moved.
void FrmQtlPlan::gruppenfeldBefehl()
{
    GruppenFeldZeigen();
    const int s = zustand_.AktStunde;
    if (s < 1 || s > 55)
        return;
    StundeZeigen(s);
    zustand_.Geaendert = true;
    if (s < 55)
        tbFach1(s + 1)->setFocus();
}

// Needs a target field and a period, so it does nothing before a grid field has had the focus.
void FrmQtlPlan::KopplungZeigen()
{
    QLineEdit* feld = zustand_.ZielTextfeld;
    if (!feld || zustand_.AktStunde < 1)
        return;
    beiFeldZeigen(new frmKopplungen(this), feld);
}

// ---- Keys ---------------------------------------------------------------------------------------

void FrmQtlPlan::TbStop(int start, int ende, const QString& taste)
{
    // No key press is sent: the text decides the direction, and the focus is set straight to the
    // far end. "{TAB}" goes to ende, anything else to start.
    const bool vor = taste == QLatin1String("{TAB}");
    const int ziel = vor ? ende : start;
    // Position 0 is the class field; the grid begins at 1.
    if (ziel == 0) {
        tbKlasse->setFocus(vor ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return;
    }
    // Each period takes nine positions. For position 14 this gives (14 + 8) / 9 = 2, the rest is
    // 14 - 10 = 4, and 4 % 3 = 1 with 4 / 3 + 1 = 2 means the teacher of group 2 in period 2.
    const int s = (ziel + 8) / 9;
    const int rest = ziel - (9 * s - 8);
    gitterfeld(rest % 3, rest / 3 + 1, s)->setFocus(vor ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void FrmQtlPlan::springen(int art, int gruppe, int s)
{
    const Feldort jetzt = ort(zustand_.ZielTextfeld);
    // A target field outside the grid, such as the class field, counts as position 0, so any jump
    // into the grid goes forward from there.
    const int von = jetzt.art < 0 ? 0 : tabPosition(jetzt);
    const int nach = tabPosition({art, gruppe, s});
    // TbStop expects the smaller position first. A jump to the field already focused takes the
    // second branch and ends on that same field.
    if (nach > von)
        TbStop(von, nach, QStringLiteral("{TAB}"));
    else
        TbStop(nach, von, QStringLiteral("+{TAB}"));
}

// Moves through the grid by keys. What a key does depends on the column of the target field, then
// come the keys that work in all columns, and last the key is swallowed so that the text box does
// not act on it too.
void FrmQtlPlan::Form_KeyDown(int& taste, Qt::KeyboardModifiers)
{
    // The keys act in the text boxes; a focused button or the scroll bar keeps its own keys.
    auto* fokus = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!fokus || fokus->window() != this)
        return;
    const int s = zustand_.AktStunde;
    const bool enter = taste == Qt::Key_Return || taste == Qt::Key_Enter;
    const auto tab = [this] { focusNextPrevChild(true); };
    const auto zurueck = [this] { focusNextPrevChild(false); };
    const Feldort o = ort(zustand_.ZielTextfeld);
    if (o.art == 0) {
        // Up in group 1 leaves for the period before, in groups 2 and 3 for the group above. Down
        // from group 1 or 2 skips the remaining groups and goes to the next period; from group 3
        // it opens the group window.
        if (taste == Qt::Key_Up && o.zeile == 1 && s > 1)
            springen(0, 1, s - 1);
        else if (taste == Qt::Key_Up && o.zeile > 1)
            springen(0, o.zeile - 1, s);
        else if (taste == Qt::Key_Down && o.zeile < 3 && s < 55)
            springen(0, 1, s + 1);
        else if (taste == Qt::Key_Down && o.zeile == 3)
            gruppenfeldBefehl();
        else if (enter)
            tab();
    } else if (o.art == 1) {
        if (enter)
            tab();
        else if (taste == Qt::Key_Left)
            zurueck();
    } else if (o.art == 2) {
        // In the room column Down is a plain Tab, which leads from the room of group 1 to the
        // subject of group 2. Enter instead ends the period and goes to the first subject of the
        // next one.
        if (taste == Qt::Key_Left)
            zurueck();
        else if (taste == Qt::Key_Up && o.zeile > 1)
            springen(0, o.zeile - 1, s);
        else if (taste == Qt::Key_Down && o.zeile < 3)
            tab();
        else if (enter && s < 55)
            springen(0, 1, s + 1);
    } else if (zustand_.ZielTextfeld == tbKlasse && enter) {
        tab();
    }

    // With five days of 11 periods, 45 to 55 have no later day and 1 to 11 no earlier one, hence
    // the bounds 45 and 12.
    if (taste == Qt::Key_PageDown && s >= 1 && s < 45)
        springen(0, 1, NaechsterTag(s));
    else if (taste == Qt::Key_PageUp && s >= 12)
        springen(0, 1, VorigerTag(s));
    else if (taste == Qt::Key_Plus && cmdAktion(0)->isEnabled())
        cmdAktion_Click(0);
    else if (taste == Qt::Key_Delete && cmdAktion(2)->isEnabled())
        cmdAktion_Click(2);

    // No field acts on these keys itself, nor on Enter and "+": the caret stays and nothing is
    // deleted; typed characters and Backspace still reach the field.
    if (Feldtaste(taste) || taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Plus)
        taste = 0;
}

void FrmQtlPlan::Form_KeyPress(int& zeichen)
{
    // Second half of the swallowing in Form_KeyDown: by now the focus may have moved, and the "+"
    // would otherwise be typed into the newly focused field.
    if (zeichen == 13 || zeichen == '+')
        zeichen = 0;
}

// ---- Class selection ----------------------------------------------------------------------------

Antwort FrmQtlPlan::speichernFragen(Frage titel)
{
    // Only asks; saving or discarding is up to the caller. Cancel is offered each time, and
    // callers that would leave the class or the window treat it as staying.
    Meldung m;
    m.text = QStringLiteral("Sollen die Änderungen gespeichert werden?");
    // A coupling was stored at once: "Nein" does not take it back, in this class either.
    if (const std::set<int>& k = zustand_.Gekoppelte(); !k.empty()) {
        QStringList stunden;
        // The set delivers the periods in ascending order and without duplicates, so the message
        // lists them in timetable order.
        for (const int s : k)
            stunden << QStringLiteral("%1, %2. Stunde").arg(WochentagAusStunde(int16_t(s))).arg(StundeImTag(s));
        m.text += Cr + QStringLiteral("Die Kopplung (%1) ist schon gespeichert und bleibt auch bei \"Nein\" erhalten.")
                           .arg(stunden.join(QStringLiteral("; ")));
    }
    m.titel = titel == Frage::Wichtig ? QStringLiteral("Wichtige Entscheidung!") : QStringLiteral("Anfrage...");
    m.symbol = Symbol::Frage;
    m.knoepfe = Knoepfe::JaNeinAbbrechen;
    return Dialoge().meldung(m);
}

// Merges the editor's entries into the file's present content and replaces the file if that
// differs. True means the caller may go on: the class is stored, or it was deleted elsewhere and
// the user agreed to leave it.
bool FrmQtlPlan::KlasseSpeichern()
{
    // Only noted inside the guarded part; the question is asked after it has ended, since
    // klasseWegFragen guards its own file work.
    bool weg = false;
    const bool ok = abfangen(QStringLiteral("KlasseSpeichern"), [this, &weg] {
        const QString pfad = Datei(klassenDatei_).pfad();
        const QByteArray alt = DateiGanzLesen(pfad);
        // What other windows stored meanwhile stays; only the editor's own cells go in.
        if (abgleichen(alt).weg) {
            weg = true;
            return;
        }
        // Built from the same bytes abgleichen has just compared, so positions in the state and in
        // the file agree.
        const QByteArray neu = zustand_.Speicherbild(alt);
        // A class saved as the file holds it already is not written again.
        if (neu != alt)
            DateiErsetzen(pfad, neu);
        // Reached only if the replacement did not throw. After a failure the entries still count
        // as unsaved and can be saved again.
        zustand_.Gespeichert(neu);
    });
    return weg ? klasseWegFragen() : ok;
}

bool FrmQtlPlan::klasseWegFragen()
{
    const int andere = zustand_.FremdeAenderungen();
    Meldung m;
    m.text = QStringLiteral("Die Klasse %1 steht nicht mehr in der Klassendatei: sie wurde inzwischen in einem "
                            "anderen Fenster gelöscht.")
                 .arg(Trimmen(zustand_.AktKlasse().Kurz)) +
             Cr + QStringLiteral("Ihr Stundenplan kann nicht mehr gespeichert werden.") + Cr +
             (andere > 0 ? QStringLiteral("Soll die Klasse verlassen werden? Die Änderungen an den anderen Klassen "
                                          "werden gespeichert.")
                         : QStringLiteral("Soll die Klasse verlassen werden?"));
    m.titel = QStringLiteral("Wichtige Entscheidung!");
    m.symbol = Symbol::Frage;
    m.knoepfe = Knoepfe::JaNein;
    // No counts as not saved: the caller keeps the class on screen with its entries.
    if (Dialoge().meldung(m) != Antwort::Ja)
        return false;
    // Writes the changes to the other classes, if there are any, and then loads another class. The
    // entries of the deleted class end here.
    return abfangen(QStringLiteral("KlasseSpeichern"), [this] {
        const QString pfad = Datei(klassenDatei_).pfad();
        const QByteArray alt = DateiGanzLesen(pfad);
        const QByteArray neu = zustand_.Speicherbild(alt, true);
        if (neu != alt)
            DateiErsetzen(pfad, neu);
        zustand_.Gespeichert(neu);
        // The class at its place (or the last one) is shown instead.
        zustand_.KlassenAnzahl = AnzahlKlassen(0);
        {
            // Lowering the maximum can clamp the value and report a change. If class 12 of 12 was
            // shown, the bar goes to 11; without the blocker scrKlassen_Change would run in the
            // middle of this, before KlasseZeigen loads class 11.
            const QSignalBlocker sperre(scrKlassen);
            scrKlassen->setMaximum(std::max<int>(1, zustand_.KlassenAnzahl));
        }
        KlasseZeigen();
    });
}

// Brings the state up to the file content passed in and refreshes the screen without disturbing
// the user. If nothing changed, or the class is gone, the screen is left alone; the caller has to
// look at weg.
Editorzustand::Abgleichergebnis FrmQtlPlan::abgleichen(const QByteArray& jetzt)
{
    // The field being edited keeps what is typed in it (unless it is what the class held there),
    // its selection and its caret.
    QLineEdit* fokus = qobject_cast<QLineEdit*>(focusWidget());
    const Feldort o = ort(fokus);
    // Reads the stored value of the focused cell. Valid only for a grid field, so it is called
    // after o.art has been tested.
    const auto gespeichert = [this, o] {
        const StundeSatz& st = zustand_.Stunde(o.stunde);
        return o.art == 0 ? st.Fach[o.zeile] : o.art == 1 ? st.Lehrer[o.zeile] : st.Raum[o.zeile];
    };
    const QString alterName = zustand_.AktKlasse().Kurz;
    // Worked out before Abgleichen, which may replace the stored values. Afterwards, text typed by
    // the user could not be told from text that was merely outdated.
    const bool getippt =
        fokus && (o.art >= 0 ? fokus->text() != gespeichert() : fokus == tbKlasse && fokus->text() != alterName);
    const QString text = fokus ? fokus->text() : QString();
    const int auswahl = fokus ? fokus->selectionStart() : -1;
    const int auswahlLaenge = fokus ? fokus->selectionLength() : 0;
    const int schreibmarke = fokus ? fokus->cursorPosition() : 0;

    const Editorzustand::Abgleichergebnis e = zustand_.Abgleichen(jetzt);
    if (!e.geaendert || e.weg)
        return e;
    // Refilling the fields can set the flag, so its value after the merge is kept and put back at
    // the end.
    const bool geaendert = zustand_.Geaendert;
    // The class may have moved: if another window inserted one before class 5, it is now class 6.
    // The number is set before the bar, so that both agree.
    angezeigteKlasse_ = zustand_.AktKlassenNr;
    {
        // Setting range and value would otherwise start scrKlassen_Change, which could ask about
        // saving or reload the class.
        const QSignalBlocker sperre(scrKlassen);
        scrKlassen->setMaximum(std::max<int>(1, zustand_.KlassenAnzahl));
        scrKlassen->setValue(angezeigteKlasse_);
    }
    KlassenfelderZeigen();
    if (fokus && (o.art >= 0 || fokus == tbKlasse)) {
        if (getippt)
            fokus->setText(text);
        // The selection is restored only over the same text. If the file brought a new value, the
        // whole field is marked; without a selection the caret returns, but not past the end: from
        // 4 to 2 in a text of two characters.
        if (auswahl >= 0 && fokus->text() == text)
            fokus->setSelection(auswahl, auswahlLaenge);
        else if (auswahl >= 0)
            TextMarkieren(fokus);
        else
            fokus->setCursorPosition(std::min<int>(schreibmarke, int(fokus->text().size())));
    }
    zustand_.Geaendert = geaendert;
    return e;
}

void FrmQtlPlan::Form_Activate()
{
    // Another window may have stored into the class file (a renaming, the class grid).
    if (klassenDatei_ != 0 && zustand_.AktKlassenNr >= 1 && !zustand_.Schnappschuss().sicherAktuell())
        abgleichen(DateiGanzLesen(Datei(klassenDatei_).pfad()));
}

// Stores a coupling of the current period with the target classes directly in the file,
// independent of the save question. If the class is gone it throws before anything is written.
void FrmQtlPlan::StundeKoppeln(const std::vector<int>& ziele)
{
    const QString pfad = Datei(klassenDatei_).pfad();
    const QByteArray alt = DateiGanzLesen(pfad);
    // The class numbers are the file's as it is now; the shown class follows them first.
    if (abgleichen(alt).weg)
        throw Laufzeitfehler(Fehlernummer::DateiNichtGefunden,
                             QStringLiteral("Die Klasse %1 steht nicht mehr in der Klassendatei.")
                                 .arg(Trimmen(zustand_.AktKlasse().Kurz)));
    // The coupling is laid over the bytes just read. The state learns of it only after the file
    // has been replaced, so a failed write is not reported as stored.
    const QByteArray neu = zustand_.Kopplungsbild(alt, ziele, zustand_.AktStunde);
    DateiErsetzen(pfad, neu);
    zustand_.Gekoppelt(ziele, zustand_.AktStunde, neu);
}

void FrmQtlPlan::scrKlassen_Change()
{
    // Ignores the changes this method makes to the bar itself, and a value that matches the class
    // already shown.
    if (zurueckStellen_ || scrKlassen->value() == angezeigteKlasse_)
        return;
    const auto bleiben = [this] {
        // The shown class stays, with its entries.
        zurueckStellen_ = true;
        scrKlassen->setValue(angezeigteKlasse_);
        zurueckStellen_ = false;
    };
    // The arrow takes no focus: the entry being typed is taken first, as Tab would take it, and
    // one that is refused keeps the class.
    if (!aktuellesFeldPruefen()) {
        LeisteLoslassen(scrKlassen);
        bleiben();
        return;
    }
    if (zustand_.Geaendert) {
        // The arrow held would go on behind the question and ask again.
        LeisteLoslassen(scrKlassen);
        // Kept before the question, because saving can move the bar to the new place of the shown
        // class through abgleichen.
        const int ziel = scrKlassen->value();
        const Antwort a = speichernFragen(Frage::Wichtig);
        // Cancel and a failed save both keep the old class. After No the entries are dropped, as
        // KlasseZeigen loads the chosen class from the file.
        if (a == Antwort::Abbrechen || (a == Antwort::Ja && !KlasseSpeichern())) {
            bleiben();
            return;
        }
        // Saving follows the shown class where another window moved it; the class chosen stays.
        zurueckStellen_ = true;
        scrKlassen->setValue(ziel);
        zurueckStellen_ = false;
    }
    KlasseZeigen();
    // Chosen in the class field, the class is shown and the focus goes on where the user sent it.
    if (!klassenfeldPrueft_)
        tbKlasse->setFocus();
    MausLoslassen(scrKlassen);
}

// Switches the commands that need a grid field, and the save button. Help, input aid, shortcuts
// and closing are not touched.
void FrmQtlPlan::befehleFreigeben(bool an)
{
    for (int i = 0; i <= 5; ++i)
        cmdAktion(i)->setEnabled(an);
    for (int i = 0; i < 4; ++i)
        cmdUG(i)->setEnabled(an);
    cmdUnDo->setEnabled(an);
}

void FrmQtlPlan::tbKlasse_GotFocus()
{
    MausLoslassen(tbKlasse);
    // Makes KürzelListe offer the classes. The commands are disabled because period and group may
    // still be those of the field left before.
    zustand_.ZielTextfeld = tbKlasse;
    befehleFreigeben(false);
    TextMarkieren(tbKlasse);
}

void FrmQtlPlan::tbKlasse_Click()
{
    if (zustand_.Geaendert) {
        const Antwort a = speichernFragen(Frage::Wichtig);
        if (a == Antwort::Ja)
            KlasseSpeichern();
        else if (a == Antwort::Nein)
            zustand_.Geaendert = false; // the entries stay shown and can still be saved
    }
    TextMarkieren(tbKlasse);
}

void FrmQtlPlan::tbKlasse_Validate(bool& cancel)
{
    tbKlasse->setText(Auffuellen(tbKlasse->text()));
    // A number above KlassenAnzahl is refused as well, since the scroll bar could not reach it.
    const int nr = KlasseSuchen(tbKlasse->text(), klassenDatei_);
    if (nr < 1 || nr > zustand_.KlassenAnzahl) {
        cancel = true;
        KürzelListe();
        TextMarkieren(tbKlasse);
        return;
    }
    // Tells scrKlassen_Change not to pull the focus back into the class field, which is just being
    // left.
    klassenfeldPrueft_ = true;
    scrKlassen->setValue(nr);
    klassenfeldPrueft_ = false;
    // setValue runs scrKlassen_Change before it returns, so by now angezeigteKlasse_ shows whether
    // the change was accepted.
    if (angezeigteKlasse_ != nr) {
        // Not left: the shown class stays (the question was cancelled or the save failed).
        tbKlasse->setText(zustand_.AktKlasse().Kurz);
        TextMarkieren(tbKlasse);
        cancel = true;
    }
}

void FrmQtlPlan::tbKlasse_LostFocus()
{
    befehleFreigeben(true);
    // From now on the class field is reached by the mouse only.
    tbKlasse->setFocusPolicy(Qt::ClickFocus);
}

// ---- Commands -----------------------------------------------------------------------------------

void FrmQtlPlan::zurueckZumFeld()
{
    // A field that is null or no longer visible, for example one in a closed window, gets no
    // focus.
    if (QLineEdit* feld = zustand_.ZielTextfeld; feld && feld->isVisible())
        feld->setFocus();
}

// Copies all six groups of period a into period b, or empties b when a is below 1. The check
// inside works on AktStunde, so b has to be the current period, as it is in both callers.
void FrmQtlPlan::StundeKopieren(int a, int b)
{
    for (int g = 1; g <= 6; ++g) {
        if (a < 1) {
            EintragSchreiben(zustand_.Stunde(b), g, LeererEintrag());
            continue;
        }
        EintragSchreiben(zustand_.Stunde(b), g, EintragLesen(zustand_.Stunde(a), g));
        // Tested after the copy is in the record, and only for groups with a subject. Each group
        // may open its own dialog, so the period is shown again after each test.
        if (!IstLeer(zustand_.Stunde(b).Fach[g])) {
            DoppelPrüfen(g, true, true);
            StundeZeigen(zustand_.AktStunde);
        }
    }
}

void FrmQtlPlan::cmdAktion_Click(int i)
{
    const int s = zustand_.AktStunde;
    const int g = zustand_.AktGruppe;
    if (s < 1 || s > 55)
        return; // no grid field had the focus yet
    const auto vorsicht = [](const QString& frage) {
        Meldung m{frage, QStringLiteral("Vorsicht!"), Symbol::Frage, Knoepfe::JaNein};
        // The second button, No, is preset, so a quick Enter does not delete anything.
        m.standardKnopf = 2;
        return Dialoge().meldung(m) == Antwort::Ja;
    };
    switch (i) {
    case 0:
        // Copies the period before into this one: in period 14 it takes over period 13 and the
        // focus goes to 15. The test must hold first, since s - 1 has to be a period that may be
        // doubled.
        if (DoppelstundeMoeglich(s)) {
            zustand_.StundeMerken(s);
            StundeKopieren(s - 1, s);
            StundeZeigen(s);
            if (s < 55)
                tbFach1(s + 1)->setFocus();
        }
        break;
    case 1:
        zustand_.StundeMerken(s);
        GruppeEinfuegen(zustand_.Stunde(s), g);
        StundeZeigen(s);
        zurueckZumFeld();
        break;
    case 2:
        if (vorsicht(QStringLiteral("Wollen Sie diese Gruppe wirklich löschen?"))) {
            zustand_.StundeMerken(s);
            GruppeLoeschen(zustand_.Stunde(s), g);
            StundeZeigen(s);
            zurueckZumFeld();
        }
        break;
    case 3:
        if (vorsicht(QStringLiteral("Wollen Sie diese Stunde wirklich löschen?"))) {
            zustand_.StundeMerken(s);
            // Source 0 is no period; it makes StundeKopieren empty all six groups.
            StundeKopieren(0, s);
            StundeZeigen(s);
        }
        tbFach1(s)->setFocus();
        break;
    case 4:
        gruppenfeldBefehl();
        break;
    case 5:
        KopplungZeigen();
        break;
    default:
        break;
    }
    zustand_.Geaendert = true;
}

void FrmQtlPlan::cmdUG_Click(int i)
{
    static const char* const buchstaben[4] = {"u", "g", "1", "2"};
    QLineEdit* feld = zustand_.ZielTextfeld;
    // A mark belongs to a subject, so a blank field or one outside the subject column is left as
    // it is, and the focus merely returns.
    if (feld && !IstLeer(feld->text())) {
        const Feldort o = ort(feld);
        if (o.art == 0) {
            Beschriftung* l = marke(o.zeile, zustand_.AktStunde);
            const QString neu = MarkeUmschalten(l->text(), QString::fromLatin1(buchstaben[i]));
            MarkeZeigen(l, neu);
            // Stored padded, in the same form tbFach_Validate takes over from the label.
            zustand_.Stunde(zustand_.AktStunde).UG[o.zeile] = Auffuellen(neu);
        }
    }
    zurueckZumFeld();
}

void FrmQtlPlan::cmdErgänzung_Click()
{
    EingabehilfeAktiv = !EingabehilfeAktiv;
    // The caption names what the next click will do, not the present state: "E&A aus" is shown
    // while the aid is on.
    cmdErgänzung->setText(EingabehilfeAktiv ? QStringLiteral("E&A aus") : QStringLiteral("E&A ein"));
    zurueckZumFeld();
}

// ---- Saving and closing -------------------------------------------------------------------------

void FrmQtlPlan::cmdUnDo_Click()
{
    if (speichernFragen(Frage::Anfrage) == Antwort::Ja)
        KlasseSpeichern();
}

void FrmQtlPlan::cmdBeenden_Click()
{
    switch (speichernFragen(Frage::Wichtig)) {
    case Antwort::Ja:
        // A failed save keeps the window open, as does Cancel below; with No the window closes
        // without saving.
        if (!KlasseSpeichern())
            return; // the error was shown; the entries stay
        break;
    case Antwort::Nein:
        break;
    default:
        return;
    }
    beenden();
}

bool FrmQtlPlan::aktuellesFeldPruefen()
{
    // An entry of the grid not yet accepted; the class field holds no entry. The window's own
    // focus field counts, also while another window is the active one (the main menu changing
    // the year closes the editor from there).
    QWidget* fokus = focusWidget();
    // The test for the column also makes the cast below valid: a result of 0 or more means a grid
    // field, and those are line edits.
    if (!fokus || fokus->window() != this || ort(fokus).art < 0)
        return true;
    if (eingabePruefen(fokus))
        return true;
    TextMarkieren(static_cast<QLineEdit*>(fokus));
    return false;
}

// Decides whether the window may close. The open entry is checked first, because accepting it can
// itself change the records that are to be saved.
bool FrmQtlPlan::verlassenErlaubt()
{
    // The close box leaves a changed class only after the question, as "Beenden" does.
    if (!aktuellesFeldPruefen())
        return false;
    if (!zustand_.Geaendert)
        return true;
    const Antwort a = speichernFragen(Frage::Wichtig);
    // Cancel and a failed save both give false, so the window stays open with its entries.
    return a == Antwort::Nein || (a == Antwort::Ja && KlasseSpeichern());
}

void FrmQtlPlan::Form_Unload()
{
    // Cleared at the start, as the question about saving has been settled by the time the window
    // is unloaded.
    zustand_.Geaendert = false;
    for (int16_t nr : {klassenDatei_, fachDatei_, lehrerDatei_, raumDatei_})
        DateiSchliessen(nr);
    AlleDateienSchliessen();
}
