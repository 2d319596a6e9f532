/*
 * Builds the scrollable grid of class rows and subject columns in which teachers' short codes are
 * entered, and turns each edited cell into steps that change the stored teaching assignments.
 * Loading reads the classes and the plan file, has the grid computed, makes the widgets in design
 * pixels and then scales them. A cell remembers its stored state when it gains focus; on leaving
 * it, the old state and the new text give a list of steps, which the operations object carries
 * out. Cell indexes count from 1, row by row, and also number the plan file's records. The grid
 * data and the widgets hold the same text and colours, so code that changes one must change the
 * other. The operations object may be null; then marks for no lessons can still be written, but
 * teacher records stay as they are.
 */
#include "planning/frmLehrauftraege.h"

#include "core/Dateiroutinen.h"
#include "core/Dialogdienst.h"
#include "core/Fensterzustand.h"
#include "core/Jahresdateien.h"
#include "core/Laufzeitfehler.h"
#include "core/Lehrauftragsplan.h"
#include "core/Programm.h"
#include "core/Programmstart.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "core/Suchen.h"
#include "core/Textroutinen.h"
#include "planning/Lehrauftragsdruck.h"
#include "platform/Druckerziel.h"
#include "platform/Fensterhilfen.h"
#include "platform/Fortschrittsfenster.h"
#include "platform/Hilfe.h"
#include "platform/Mausrad.h"
#include "platform/frmListen.h"
#include "printing/ModDruck.h"
#include "timetable/Planregeln.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <map>

namespace {

const QString Cr = QStringLiteral("\r");

// Sizes in the design's pixels (800 x 600, scaled to the screen like every window): cells and
// class labels 510 by 255 twips, headings 195 high, a little wider so that a heading such as
// "NWA 2" fits. The window with its frame fits the screen once scaled.
constexpr int Zellbreite = 40;
constexpr int Zellhoehe = 17;
constexpr int Kopfhoehe = 13;
constexpr int Links = 4;
// Works out as 4 + 40 + 4 + 40 + 4 = 92 design pixels, and is also where the scrolling cells
// begin.
constexpr int KlassenBreite = Links + Zellbreite + 4 + Zellbreite + 4; // class, class teacher
constexpr int Fensterbreite = 780;
constexpr int Fensterhoehe = 550;
constexpr int Knopfbreite = 60, Knopfhoehe = 40;
// Below the grid's horizontal scroll bar: the buttons.
constexpr int Fussraum = Knopfhoehe + 12;
// The sizes of the faces a cell or title is set in to fit its text (Zellschrift).
constexpr qreal LesbareSchrift = 6;
constexpr qreal KleinsteSchrift = 5;

void Mitteilung(const QString& text)
{
    MsgBox(text, Knoepfe::Ok, Symbol::Information, QStringLiteral("Mitteilung..."));
}

void Hinweis(const QString& text)
{
    MsgBox(text, Knoepfe::Ok, Symbol::Information, QStringLiteral("Hinweis..."));
}

// Sets both background roles because labels fill with Window and line edits with Base, and
// likewise both text roles. raster() reads Base and Text back from the palette, so a cell coloured
// in another way would print in the wrong colours.
void faerben(QWidget* w, const QColor& hinten, const QColor& schrift = Qt::black)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, hinten);
    p.setColor(QPalette::Base, hinten);
    p.setColor(QPalette::Text, schrift);
    p.setColor(QPalette::WindowText, schrift);
    p.setColor(QPalette::Disabled, QPalette::Base, hinten);
    p.setColor(QPalette::Disabled, QPalette::Window, hinten);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// A class inserted or deleted elsewhere has moved the rows under the open overview.
void NeuOeffnenHinweis()
{
    Hinweis(QStringLiteral("Die Klassen wurden inzwischen geändert!") + Cr +
            QStringLiteral("Bitte schließen Sie die Übersicht und öffnen Sie sie neu."));
}

// Raises a negative search result to 0, so that callers need one test, nr < 1, for a code that no
// teacher has. It is also handed to Lehrauftragszellen as the lookup that tells codes from other
// text.
int16_t lehrerNummer(const QString& kurz)
{
    return std::max<int16_t>(LehrerSuchen(kurz), 0);
}

// The face a cell or heading is set in to fit its text ("Stufe10" in its heading, "*WAG,*BEC" in
// its cell): smaller down to a size still read at a glance, then narrower, then smaller still.
const Einpassart Zellschrift{KleinsteSchrift, 0.5, LesbareSchrift, {90, 80, 70, 60}};

} // namespace

// Runs the steps directly and adds nothing around them. An exception from a step passes through to
// tbLehr_Validate, which then restores the cell.
void Lehrauftragsoperationen::Gemeinsam(frmLehrauftraege&, const std::function<void()>& schritte)
{
    schritte();
}

namespace {

// Onto the record as the file holds it now: the other fields stay as they are.
void markeInDatei(int zelle, bool kein)
{
    // The file is opened and closed for this one record, so no handle stays behind between two
    // marks. The cell index serves directly as the record number.
    const int16_t nr = DateiOeffnenFrei(PfadLAP, LehrauftragsplanSatz::Laenge);
    LehrauftragsplanSatz satz = SatzLesen<LehrauftragsplanSatz>(nr, zelle);
    // Removing the mark means writing four blanks into the entry; the record itself stays in
    // place, since its position belongs to the cell.
    satz.Eintrag[1] = kein ? Lehrauftragsplan::KeinUnterricht : QStringLiteral("    ");
    SatzSchreiben(nr, zelle, satz);
    DateiSchliessen(nr);
}

} // namespace

void Lehrauftragsoperationen::MarkeSchreiben(frmLehrauftraege&, int zelle, bool kein)
{
    markeInDatei(zelle, kein);
}

// The static inside the function is created on the first call, so it is ready even if another
// source file asks for it during static initialisation. Callers get a reference to the one shared
// object, and a change to it holds for the whole program.
frmLehrauftraege::Operationenquelle& frmLehrauftraege::Operationen()
{
    static Operationenquelle quelle;
    return quelle;
}

// Takes ownership of the operations, which may be null. Widgets come first, then the event
// handlers, and laden() last, because scaling and layout there already use the buttons and both
// scroll bars.
frmLehrauftraege::frmLehrauftraege(std::unique_ptr<Lehrauftragsoperationen> operationen)
    : Fenster(QStringLiteral("frmLehraufträge")), ops_(std::move(operationen))
{
    EnterAlsTab = true;
    setGeometry(10, 10, Fensterbreite, Fensterhoehe);
    // The grid is seen only within its area, above its horizontal scroll bar and the buttons.
    bereich_ = new QWidget(this);
    // A provisional size, 550 - 52 - 16 = 482 high; anordnen() replaces it once the window is
    // scaled.
    bereich_->setGeometry(0, 0, Fensterbreite - 16, Fensterhoehe - Fussraum - 16);
    picKlasse = new QWidget(bereich_);
    steuer(picKlasse, QStringLiteral("picKlasse"));
    picLehrauftrag = new QWidget(bereich_);
    steuer(picLehrauftrag, QStringLiteral("picLehrauftrag"));
    // The class column stays in place over the cells that scroll beneath it.
    picKlasse->setAutoFillBackground(true);
    // Each call puts its widget at the very bottom, so the second one leaves the cells beneath the
    // class column. In the reverse order the cells would scroll over the class names.
    picKlasse->lower();
    picLehrauftrag->lower();
    lbUeberschrift = new Beschriftung(picLehrauftrag);
    steuer(lbUeberschrift, QStringLiteral("lbÜberschrift"));
    lbDatum = new Beschriftung(picLehrauftrag);
    steuer(lbDatum, QStringLiteral("lbDatum"));
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    steuer(HScroll1, QStringLiteral("HScroll1"));
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    steuer(VScroll1, QStringLiteral("VScroll1"));
    const QStyle::StandardPixmap bilder[] = {QStyle::SP_FileDialogContentsView, QStyle::SP_DialogCloseButton,
                                             QStyle::SP_MessageBoxQuestion};
    const char* tipps[] = {"Ausdruck starten", "Beenden", "Hilfe aufrufen"};
    for (int i = 0; i <= 2; ++i) {
        QPushButton* k = cmdAktion.laden(i, this);
        k->setIcon(Standardbild(k, bilder[i]));
        k->setToolTip(QString::fromUtf8(tipps[i]));
        k->setGeometry(10 + i * 70, Fensterhoehe - Fussraum + 6, Knopfbreite, Knopfhoehe);
    }

    tbLehr.GotFocus = [this](int i) { abfangen(QStringLiteral("tbLehr_GotFocus"), [&] { tbLehr_GotFocus(i); }); };
    // Also fires when the program itself sets a text. Code that fills cells must therefore clear
    // or restore geaendert_ afterwards, or the next cell left would be treated as typed.
    tbLehr.Change = [this](int i) {
        geaendert_ = true;
        zelleEinpassen(i);
    };
    tbLehr.Validate = [this](int i, bool& cancel) {
        abfangen(QStringLiteral("tbLehr_Validate"), [&] { tbLehr_Validate(i, cancel); });
    };
    tbLehr.MouseUp = [this](int i, const Maus& m) { tbLehr_MouseUp(i, m); };
    lbKlasse.DblClick = [this](int r) { abfangen(QStringLiteral("lbKlasse_DblClick"), [&] { lbKlasse_DblClick(r); }); };
    cmdAktion.Click = [this](int i) { abfangen(QStringLiteral("cmdAktion_Click"), [&] { cmdAktion_Click(i); }); };
    ereignisse(HScroll1).Change = [this] { abfangen(QStringLiteral("HScroll1_Change"), [&] { verschieben(); }); };
    ereignisse(VScroll1).Change = [this] { abfangen(QStringLiteral("VScroll1_Change"), [&] { verschieben(); }); };
    // Scrolling does not ask the cell being edited for validation, so the user can look around in
    // the grid with an unfinished entry.
    ereignisse(HScroll1).CausesValidation = false;
    ereignisse(VScroll1).CausesValidation = false;

    abfangen(QStringLiteral("Form_Load"), [this] { laden(); });
}

// Reads classes and plan, builds the grid, then scales it. The plan file is written back last,
// after the operations have filled the grid.
void frmLehrauftraege::laden()
{
    setWindowTitle(QStringLiteral("Lehraufträge im Schuljahr ") + Schuljahr(QStringLiteral("/")));
    const int16_t klassenZahl = AnzahlKlassen(0);
    // Without classes there is nothing to build, but the window must still be scaled: skalieren()
    // sets the flag without which resizeEvent would not lay anything out.
    if (klassenZahl < 1) {
        skalieren();
        return;
    }
    lehrerZahl_ = AnzahlLehrer(0);
    auto klassen = SaetzeLesen<KlasseSatz>(klassendatei(), KlasseSatz::Klassenzeilen);
    // Cuts the rows read to the number of classes in use; should the file hold fewer, blank
    // records fill the rest, so the vector has one entry per class in either case.
    klassen.resize(size_t(klassenZahl));

    // The plan file is read, and written only when the opening changes it: a read-only year opens
    // as well, and a plan file that cannot be read is named and the grid shows the teachers.
    const QString lapPfad = DateinameAufloesen(PfadLAP);
    // Keeps the bytes exactly as read for the comparison at the end. It stays empty when the file
    // is missing or cannot be read, and lapGelesen tells these two cases apart.
    QByteArray lapAlt;
    bool lapGelesen = true;
    try {
        if (QFileInfo::exists(lapPfad))
            lapAlt = DateiGanzLesen(lapPfad);
    } catch (const Laufzeitfehler& fehler) {
        // Blocks the write at the end of loading. Otherwise a plan built from no data would
        // replace a file that merely could not be read this time.
        lapGelesen = false;
        Hinweis(fehler.beschreibung());
    }
    plan_ = Lehrauftragsplan::Erneuert(lapAlt);
    const auto& lap = plan_;

    Fortschrittsfenster fortschritt(QStringLiteral("Ein wenig Gelduld bitte ... ich erstelle den Plan!"));
    fortschritt.start(1, klassenZahl);
    FaecherJeSchulart faecher;
    // Subject numbers count from 1 and the vector from 0, so number 3 reads saetze[2]. Number 0, a
    // number beyond the maximum or one past the end of a shorter list gives an empty heading
    // instead of a read outside the vector.
    const auto fach = [&faecher](int16_t schulart, int nr) -> QString {
        if (nr < 1 || nr > FachSatz::Anzahl)
            return {};
        const std::vector<FachSatz>& saetze = faecher(schulart);
        return size_t(nr) <= saetze.size() ? saetze[size_t(nr - 1)].Kurz : QString();
    };
    // An hour table that cannot be read (a folder in its place) is named once; its grades show no
    // subject columns.
    QStringList tafelFehler;
    // Called by the grid builder, so a failure must not leave it as an exception, or no grid would
    // appear at all. An empty table takes its place, and the texts are gathered and shown together
    // after the progress window has closed.
    const auto tafel = [&tafelFehler](int16_t schulart, int stufe) {
        try {
            return Planungsregeln::Stdtafeln(schulart, stufe);
        } catch (const Laufzeitfehler& fehler) {
            if (!tafelFehler.contains(fehler.beschreibung()))
                tafelFehler << fehler.beschreibung();
            return Planungsregeln::StdtafelWerte{};
        }
    };
    raster_ = Lehrauftragsraster::Bauen(klassen, ProfilZahl, lap, tafel, fach, Schuljahr(QStringLiteral("/")));
    // The widgets must exist in design pixels before scaling; cells added after skalieren() would
    // keep their unscaled size.
    zeilenAufbauen();
    skalieren();
    fortschritt.wert(klassenZahl);
    fortschritt.ende();
    if (!tafelFehler.isEmpty())
        Hinweis(tafelFehler.join(Cr));
    if (raster_.spalten == 0)
        Hinweis(QStringLiteral("Im Schulprofil sind keine Fächerspalten eingetragen!") + Cr +
                QStringLiteral("Die Übersicht zeigt nur die Klassen."));
    if (ops_)
        ops_->PlanFuellen(*this);
    if (lapGelesen) {
        try {
            const auto neu = MitSaetzen(lapPfad, plan_);
            // Writes when the new bytes differ from those read. The second test covers a missing
            // file, for which lapAlt is empty as well, so that it is created even if the content
            // should also come out empty.
            if (neu.second != lapAlt || !QFileInfo::exists(lapPfad))
                DateiErsetzen(neu.first, neu.second);
        } catch (const Laufzeitfehler& fehler) {
            Hinweis(fehler.beschreibung());
        }
    }
    // Filling the cells has raised the flag through the Change event. Left standing, it would make
    // the first cell the user passes through run as an edit.
    geaendert_ = false;
}

// Walks the grid rows from top to bottom and places labels and cells in design pixels. A heading
// takes 13 + 2 = 15 and a class row 17 + 2 = 19, so after the title line the first heading stands
// at 15, its first class at 30 and the next at 49. Two counters number the headings and their
// subject labels, while class rows and cells take their index from the grid.
void frmLehrauftraege::zeilenAufbauen()
{
    using namespace Lehrauftragsraster;
    const int spalten = raster_.spalten;
    lbUeberschrift->setText(QStringLiteral(" Lehrauftragsplan Schuljahr ") + raster_.schuljahr);
    lbUeberschrift->setGeometry(4, 0, 280, Kopfhoehe + 2);
    lbDatum->setText(QStringLiteral(" Stand vom : ") + Heute().toString(QStringLiteral("dd.MM.yyyy")));
    lbDatum->setGeometry(290, 0, 160, Kopfhoehe + 2);
    int top = Kopfhoehe + 2;
    int k = 0, n = 0;
    for (const Zeile& z : raster_.zeilen) {
        if (z.ueberschrift) {
            ++k;
            Beschriftung* s = lbStufe.laden(k, picKlasse);
            s->setText(QStringLiteral("Stufe") + z.stufe);
            s->setGeometry(Links, top, Zellbreite, Kopfhoehe);
            faerben(s, Grau);
            Beschriftung* kl = lbKLe.laden(k, picKlasse);
            kl->setText(QStringLiteral("KL"));
            kl->setGeometry(Links + Zellbreite + 4, top, Zellbreite, Kopfhoehe);
            faerben(kl, Grau);
            for (int c = 1; c <= spalten; ++c) {
                Beschriftung* f = lbFach.laden(++n, picLehrauftrag);
                // value() gives an empty text when the heading lists fewer subjects than there are
                // columns, where plain indexing would run past the end.
                f->setText(z.faecher.value(c - 1));
                f->setToolTip(QStringLiteral("Änderbar unter Kontingentierung Stundenpool"));
                f->setAlignment(Qt::AlignCenter);
                f->setGeometry((c - 1) * Zellbreite, top, Zellbreite - 1, Kopfhoehe);
                faerben(f, Grau);
            }
            top += Kopfhoehe + 2;
            continue;
        }
        const int r = z.klassenzeile;
        Beschriftung* kl = lbKlasse.laden(r, picKlasse);
        kl->setText(z.klasse);
        kl->setProperty("Tag", z.schulart);
        kl->setToolTip(QStringLiteral("DoppelKlick Lehraufträge vom Vorjahr"));
        kl->setGeometry(Links, top, Zellbreite, Zellhoehe);
        faerben(kl, Klassengruen);
        Beschriftung* le = lbKLehr.laden(r, picKlasse);
        le->setText(z.klassenlehrer);
        le->setGeometry(Links + Zellbreite + 4, top, Zellbreite, Zellhoehe);
        faerben(le, Lehrerorange);
        for (int c = 1; c <= spalten; ++c) {
            const int i = raster_.index(r, c);
            const Zelle& zelle = raster_.zelle(i);
            QLineEdit* tb = tbLehr.laden(i, picLehrauftrag);
            // A pixel between the cells, so that each cell stands apart at every scale.
            tb->setGeometry((c - 1) * Zellbreite, top, Zellbreite - 1, Zellhoehe);
            tb->setFrame(false);
            tb->setMaxLength(11); // "*AAAA,*BBBB"
            tb->setToolTip(QStringLiteral("Shift+Klick: offene Lehrerstunden; Strg+Klick: Aufträge des Lehrers; "
                                          "Alt+Klick: offene Fachlehrerstunden"));
            // Setting the text triggers the fitting of the font too, but that returns at once
            // while the window is unscaled; skalieren() fits all cells later.
            tb->setText(zelle.text);
            faerben(tb, zelle.farbe, zelle.schrift);
            // An inactive cell is disabled and also taken out of the tab order, so it can gain
            // neither focus nor an edit, and tbLehr_Validate has no entry from it to store.
            tb->setEnabled(zelle.aktiv);
            tb->setFocusPolicy(zelle.aktiv ? Qt::StrongFocus : Qt::NoFocus);
        }
        top += Zellhoehe + 2;
    }
    // Tab order by index: the cells were made in index order.
    maxZeilen = int16_t(raster_.maxZeilen);
    // Leaves the height of one more row below the last class, so that it can be scrolled clear of
    // the lower edge.
    const int hoehe = top + Zellhoehe;
    picKlasse->setGeometry(0, 0, KlassenBreite, hoehe);
    // The lower limit of 460 keeps room for the title line, whose date ends at 290 + 160 = 450.
    // With 10 columns the cells need 408 and the limit applies; with 12 they need 488 and set the
    // width themselves.
    picLehrauftrag->setGeometry(KlassenBreite, 0, std::max(spalten * Zellbreite + 8, 460), hoehe);
    picKlasse->raise();
}

// Scales the window and everything in it, then fits the texts to the resulting sizes. The flag is
// set before the layout and the fitting because zelleEinpassen() does nothing without it; resize
// events that arrive during the scaling itself are ignored for the same reason.
void frmLehrauftraege::skalieren()
{
    FensterEinpassen(this);
    FormZentrieren(this);
    skaliert_ = true;
    anordnen();
    for (Beschriftung* b : findChildren<Beschriftung*>())
        InhaltEinpassen(b, b->text(), b->contentsRect().width() - 2, b->contentsRect().height() + 2, Zellschrift);
    for (int i : tbLehr.indizes())
        zelleEinpassen(i);
}

// Lays out area, scroll bars and buttons from the present window size, so it can be run after
// every resize. It expects the class column and the cell area to have their final scaled sizes.
void frmLehrauftraege::anordnen()
{
    const int sb = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int knopf = cmdAktion(0)->height();
    // The strip is a button's height plus a quarter. With a window 550 high and buttons of 40 it
    // starts at 500, and the buttons stand at 505 with 5 pixels free above and below.
    const int unten = height() - knopf - knopf / 4; // the top of the buttons' strip
    const int klassen = picKlasse->width();
    bereich_->setGeometry(0, 0, width() - sb, std::max(0, unten - sb));
    VScroll1->setGeometry(width() - sb, 0, sb, bereich_->height());
    // Starts to the right of the class column, because that column does not move sideways.
    HScroll1->setGeometry(klassen, bereich_->height(), std::max(0, bereich_->width() - klassen), sb);
    const int sichtBreite = std::max(1, bereich_->width() - klassen);
    const int sichtHoehe = std::max(1, bereich_->height());
    // The range is the part that does not fit: cells 900 wide in a view of 672 give 0 to 228. When
    // everything fits it is 0 to 0, and the grid cannot be pushed out of place.
    HScroll1->setRange(0, std::max(0, picLehrauftrag->width() - sichtBreite));
    VScroll1->setRange(0, std::max(0, picKlasse->height() - sichtHoehe));
    HScroll1->setPageStep(sichtBreite);
    VScroll1->setPageStep(sichtHoehe);
    // One step moves by about one cell at the screen's scale; the minimum of 1 keeps the arrows
    // working at very small scales.
    HScroll1->setSingleStep(std::max(1, qRound(Zellbreite * FaktorX)));
    VScroll1->setSingleStep(std::max(1, qRound(Zellhoehe * FaktorY)));
    for (int i = 0; i <= 2; ++i)
        cmdAktion(i)->move(cmdAktion(i)->x(), unten + knopf / 8);
    // Called directly, because a new range that leaves the scroll value as it was raises no Change
    // event, yet the class column's width or the area may have changed.
    verschieben();
}

void frmLehrauftraege::resizeEvent(QResizeEvent* e)
{
    Fenster::resizeEvent(e);
    if (skaliert_)
        anordnen();
}

void frmLehrauftraege::wheelEvent(QWheelEvent* e)
{
    MausradRollen(e, HScroll1, VScroll1);
}

// Moves the cells both ways and the class column only up and down, which keeps each class beside
// its row. With a column 92 wide and a scroll value of 40 the cells start at 52, so the first
// subject column lies hidden behind the classes.
void frmLehrauftraege::verschieben()
{
    picLehrauftrag->move(picKlasse->width() - HScroll1->value(), -VScroll1->value());
    picKlasse->move(0, -VScroll1->value());
}

// The focused cell stands wholly in sight, beside the class column: Tab and Enter past the edge
// of the area scroll the grid with them.
void frmLehrauftraege::zelleZeigen(const QWidget* zelle)
{
    const QRect z = zelle->geometry();
    const int breite = bereich_->width() - picKlasse->width();
    const int hoehe = bereich_->height();
    int h = HScroll1->value();
    // QRect::right() is the last pixel inside, hence the + 1. In a view 400 wide at scroll value
    // 0, a cell from 400 to 438 gives 438 + 1 - 400 = 39. The left edge is tested afterwards, so
    // it wins if the cell is wider than the view; the rows below follow the same order.
    if (z.right() >= h + breite)
        h = z.right() + 1 - breite;
    if (z.left() < h)
        h = z.left();
    int v = VScroll1->value();
    if (z.bottom() >= v + hoehe)
        v = z.bottom() + 1 - hoehe;
    if (z.top() < v)
        v = z.top();
    HScroll1->setValue(h);
    VScroll1->setValue(v);
}

void frmLehrauftraege::zelleEinpassen(int i)
{
    if (!skaliert_)
        return;
    QLineEdit* tb = tbLehr(i);
    // The line edit keeps a margin of 2 pixels on each side and room for the cursor.
    InhaltEinpassen(tb, tb->text(), tb->width() - 6, tb->height(), Zellschrift);
    // Puts the start of a long text in sight. The focused cell is left alone, or the cursor would
    // jump to the front after every key.
    if (!tb->hasFocus())
        tb->setCursorPosition(0);
}

// Copies what the cells show into the grid data before handing it out, so that printing gets the
// text and colours on the screen. The reference stays valid as long as the window does.
const Lehrauftragsraster::Raster& frmLehrauftraege::raster()
{
    for (int i : tbLehr.indizes()) {
        // Indexes count from 1, so an index equal to the size is still the last cell.
        if (i > int(raster_.zellen.size()))
            continue;
        Lehrauftragsraster::Zelle& z = raster_.zelle(i);
        const QLineEdit* tb = tbLehr(i);
        z.text = tb->text();
        z.farbe = tb->palette().color(QPalette::Base);
        z.schrift = tb->palette().color(QPalette::Text);
    }
    return raster_;
}

// Changes widget and grid data together and keeps the font colour as it is. A changed text raises
// geaendert_, so callers outside an entry must deal with that flag.
void frmLehrauftraege::zelleSetzen(int i, const QString& text, const QColor& farbe)
{
    QLineEdit* tb = tbLehr(i);
    tb->setText(text);
    faerben(tb, farbe, tb->palette().color(QPalette::Text));
    raster_.zelle(i).text = text;
    raster_.zelle(i).farbe = farbe;
}

// Sets the font colour as well, which makes this the form to use for putting back a remembered
// cell.
void frmLehrauftraege::zelleSetzen(int i, const Lehrauftragsraster::Zelle& zelle)
{
    QLineEdit* tb = tbLehr(i);
    tb->setText(zelle.text);
    faerben(tb, zelle.farbe, zelle.schrift);
    Lehrauftragsraster::Zelle& z = raster_.zelle(i);
    z.text = zelle.text;
    z.farbe = zelle.farbe;
    z.schrift = zelle.schrift;
}

void frmLehrauftraege::schriftSetzen(int i, const QColor& schrift)
{
    QLineEdit* tb = tbLehr(i);
    faerben(tb, tb->palette().color(QPalette::Base), schrift);
    raster_.zelle(i).schrift = schrift;
}

// Opens the file on first use and keeps the number until Form_Unload; 0 stands for not open.
// lehrerdatei() works in the same way.
int16_t frmLehrauftraege::klassendatei() const
{
    if (klassendatei_ == 0)
        klassendatei_ = KlassendateiOeffnen(0);
    return klassendatei_;
}

int16_t frmLehrauftraege::lehrerdatei() const
{
    if (lehrerdatei_ == 0)
        lehrerdatei_ = LehrerdateiOeffnen(0);
    return lehrerdatei_;
}

// Reads the classes afresh and compares them with the grid built at opening. Code that stores by
// row number asks this first, since after an insertion the same row could belong to another class.
bool frmLehrauftraege::zeileGilt(int r) const
{
    const int16_t anzahl = AnzahlKlassen(0);
    auto klassen = SaetzeLesen<KlasseSatz>(klassendatei(), KlasseSatz::Klassenzeilen);
    // The lower limit matters because a negative count would turn into a huge unsigned size.
    klassen.resize(size_t(std::max<int16_t>(anzahl, 0)));
    return Lehrauftragsraster::ZeileGilt(raster_, r, klassen);
}

// ---- Cells ----------------------------------------------------------------------------------------

void frmLehrauftraege::Form_Activate()
{
    folgen();
}

// Lets the operations bring the cells up to date with the files. It runs on activation and before
// storing, taking over last year's assignments and printing, and does nothing if there are no
// operations or subject columns.
void frmLehrauftraege::folgen()
{
    if (ops_ && raster_.spalten > 0)
        ops_->Folgen(*this);
}

// Shows a cell as another window left it. The text to show and the text in the file are passed
// separately because they may differ while the user is typing.
void frmLehrauftraege::zelleNachfuehren(int i, const Lehrauftragsraster::Zelle& zelle, const QString& datei)
{
    const bool geaendert = geaendert_;
    zelleSetzen(i, zelle);
    if (i == zelle_) {
        // For the focused cell the starting point moves to the file's text, so that the next entry
        // is worked out against what is really stored and a failed one falls back to it.
        zellenFall_ = Lehrauftragszellen::Eingabefall(datei, lehrerNummer);
        zelleVorher_ = zelle;
        zelleVorher_.text = datei;
    }
    // Only what was typed is still to be stored.
    geaendert_ = geaendert;
}

// Records the state that tbLehr_Validate will need: the kind of entry to be replaced, and text and
// colours to restore after a failure. Without this the steps would be worked out against another
// cell's old entry.
void frmLehrauftraege::tbLehr_GotFocus(int i)
{
    zelle_ = i;
    QLineEdit* tb = tbLehr(i);
    zelleZeigen(tb);
    MausLoslassen(tb);
    ZielTextfeld = tb;
    TextMarkieren(tb);
    zellenFall_ = Lehrauftragszellen::Eingabefall(tb->text(), lehrerNummer);
    zelleVorher_ = {tb->text(), tb->palette().color(QPalette::Base), tb->palette().color(QPalette::Text)};
}

// Stores an edited cell when it is left. The order matters: first take over outside changes, then
// check the text, then check the row, and store last, so that a rejected entry has changed
// nothing.
void frmLehrauftraege::tbLehr_Validate(int i, bool& cancel)
{
    if (!geaendert_)
        return;
    // What another window stored meanwhile shows first, and the entry goes onto it.
    folgen();
    QLineEdit* tb = tbLehr(i);
    // Compares the old kind of entry with the new text and yields the steps to carry out. It has
    // to follow folgen(), which may have replaced zellenFall_.
    const auto aenderung = Lehrauftragszellen::ZelleAendern(zellenFall_, tb->text(), lehrerNummer);
    if (aenderung.abgelehnt) {
        // Nothing was removed: the old entry stands until a valid text replaces it.
        cancel = true;
        gueltigeKuerzelZeigen(tb);
        TextMarkieren(tb);
        // The entry still counts as changed, so leaving the cell checks it again whether or not a
        // code was chosen from the list.
        geaendert_ = true;
        return;
    }
    // Turns the index from 1 into a row from 1: with 10 columns, cell 10 gives (10 - 1) / 10 + 1 =
    // 1 and cell 11 gives 2.
    const int r = (i - 1) / raster_.spalten + 1;
    if (!zeileGilt(r)) {
        // Gives the entry up, so that the user can leave the cell and close the window without
        // meeting the same message at each attempt.
        geaendert_ = false;
        NeuOeffnenHinweis();
        return;
    }
    faerben(tb, Lehrauftragsraster::Lachs);
    raster_.zelle(i).farbe = Lehrauftragsraster::Lachs;
    raster_.zelle(i).schrift = Qt::black;
    try {
        if (ops_)
            ops_->Gemeinsam(*this, [&] { schritteAusfuehren(i, aenderung.schritte); });
        else
            schritteAusfuehren(i, aenderung.schritte);
    } catch (...) {
        // Nothing of the entry was stored: the cell shows again what the files hold.
        zelleSetzen(i, zelleVorher_);
        // Cleared after the cell is put back, because setting the old text raises the flag again.
        // The exception then goes on to the handler around the event.
        geaendert_ = false;
        throw;
    }
    // An entry that stays as it is stored keeps the cell white.
    if (aenderung.bleibt && !IstLeer(tb->text()))
        zelleSetzen(i, tb->text(), Lehrauftragsraster::Weiss);
    // The new entry becomes the old one for the next edit, since a check may run while the focus
    // stays in the cell, as before printing.
    zellenFall_ = aenderung.neu;
    geaendert_ = false;
}

// Carries out the steps in the order given. Teacher and coupling field come from the step, the
// cell index from the caller; without operations the teacher steps are passed over and only the
// marks are written.
void frmLehrauftraege::schritteAusfuehren(int i, const std::vector<Lehrauftragszellen::Schritt>& schritte)
{
    using S = Lehrauftragszellen::Schritt;
    for (const S& s : schritte) {
        switch (s.art) {
        case S::MarkeLoeschen:
            markeSchreiben(i, false);
            break;
        case S::MarkeSetzen:
            markeSchreiben(i, true);
            // A cell marked as having no lessons goes white here, replacing the salmon that
            // tbLehr_Validate gave it before the steps ran.
            zelleSetzen(i, tbLehr(i)->text(), Lehrauftragsraster::Weiss);
            break;
        case S::LehrAuftragLoeschen:
            if (ops_)
                ops_->LehrAuftragLoeschen(*this, s.lehrer, i);
            break;
        case S::KoppelKlasseLoeschen:
            if (ops_)
                ops_->KoppelKlasseLoeschen(*this, s.lehrer, i, s.feld);
            break;
        case S::LehrAuftragSpeichern:
            if (ops_)
                ops_->LehrAuftragSpeichern(*this, s.lehrer, i);
            break;
        case S::KoppelKlasseSpeichern:
            if (ops_)
                ops_->KoppelKlasseSpeichern(*this, s.lehrer, i, s.feld);
            break;
        }
    }
}

void frmLehrauftraege::markeSchreiben(int i, bool kein)
{
    if (ops_)
        ops_->MarkeSchreiben(*this, i, kein);
    else
        markeInDatei(i, kein);
}

void frmLehrauftraege::gueltigeKuerzelZeigen(QLineEdit* feld)
{
    ZielTextfeld = feld;
    auto* liste = new frmListen(this);
    liste->setWindowTitle(QStringLiteral("Gültiges Kurzzeichen wählen:"));
    QListWidget* l = liste->libListe;
    l->clear();
    // Teachers without a code are left out, as choosing them could not fill the cell. Code and
    // name are separated by a tab.
    for (const LehrerSatz& t : SaetzeLesen<LehrerSatz>(lehrerdatei()))
        if (!IstLeer(t.Kurz))
            l->addItem(Kurz4(t.Kurz) + QLatin1Char('\t') + t.Name);
    // The list runs its own event loop, during which the cell may be destroyed. The guarded
    // pointer then becomes null, and the highlight and focus are skipped.
    QPointer<QLineEdit> ziel = feld;
    const QRect feldOrt(feld->mapToGlobal(QPoint(0, 0)), feld->size());
    // The list has no frame before it is shown, so this window's frame stands in for it when
    // working out a place beside the cell that fits the screen.
    const QSize rahmen = frameGeometry().size() - size();
    liste->move(Planregeln::NebenFeld(feldOrt, liste->size() + rahmen, BildschirmVon(feld)->availableGeometry()));
    // The cell the list belongs to stands out while the list is open, as with the other lists.
    Hervorheben(feld);
    liste->anzeigenModal();
    if (ziel) {
        HervorhebenAus(ziel);
        ziel->setFocus();
    }
}

// A plain click selects the cell's text, and a click with one modifier key asks the operations for
// a list of teachers or assignments.
void frmLehrauftraege::tbLehr_MouseUp(int i, const Maus& maus)
{
    if (maus.knopf != Qt::LeftButton)
        return;
    QLineEdit* tb = tbLehr(i);
    // Masks out other flags such as the keypad's, so that the comparisons below can be exact. Two
    // keys held together match none of them and count as a plain click.
    const Qt::KeyboardModifiers tasten = maus.tasten & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (tasten == Qt::ShiftModifier) {
        if (ops_)
            ops_->LehrerKuerzel(*this, 2, 0);
    } else if (tasten == Qt::ControlModifier) {
        const int16_t nr = lehrerNummer(tb->text().trimmed());
        if (nr < 1) {
            Hinweis(QStringLiteral("Es konnte kein Lehrer identifiziert werden.") + Cr +
                    QStringLiteral("Bitte versuchen Sie es mit einem anderen Feld!"));
            return;
        }
        if (ops_)
            ops_->LehrerKuerzel(*this, 3, nr);
    } else if (tasten == Qt::AltModifier) {
        if (ops_)
            ops_->LehrerKuerzel(*this, 5, 0);
    } else {
        TextMarkieren(tb);
    }
}

// ---- Classes and buttons ----------------------------------------------------------------------------

void frmLehrauftraege::lbKlasse_DblClick(int r)
{
    const QString alt = DatenPfad + QStringLiteral("LEH") + Vorjahr(QStringLiteral("_")) + QStringLiteral(".PVQ");
    if (!QFile::exists(DateinameAufloesen(alt))) {
        Mitteilung(QStringLiteral("Leider keine Lehrerdatei vom Vorjahr vorhanden!") + Cr +
                   QStringLiteral("Keine Lehrauftragsübernahme möglich!"));
        return;
    }
    const Antwort a = MsgBox(QStringLiteral("Wollen Sie die Lehraufträge für Klasse ") + lbKlasse(r)->text().trimmed() +
                                 QStringLiteral(" vom Vorjahr einlesen?") + Cr +
                                 QStringLiteral("Dabei werden alle bisherigen Eingaben überschrieben."),
                             Knoepfe::OkAbbrechen, Symbol::Frage, QStringLiteral("Rückversicherung..."));
    if (a != Antwort::Ok)
        return;
    // Tested after the question has been answered, so that a class inserted or deleted while the
    // box stood open is still noticed.
    if (!zeileGilt(r)) {
        NeuOeffnenHinweis();
        return;
    }
    // Other windows' changes are brought in before the row is overwritten, so that the operations
    // start from the present state.
    folgen();
    if (ops_)
        ops_->VorjahrUebernehmen(*this, r);
}

void frmLehrauftraege::cmdAktion_Click(int i)
{
    switch (i) {
    case 0: {
        // Has the focused cell checked and stored first; a rejected entry stops the printing,
        // which would otherwise show a text that no file holds.
        if (!FeldVerlassen())
            return;
        if (AnzahlLehrer(0) < 1) {
            Hinweis(QStringLiteral("Es wurden keine Lehrer gefunden!") + Cr +
                    QStringLiteral("Sie sollten zunächst unter Menüpunkt 'Ausgangsdaten'") + Cr +
                    QStringLiteral("Ihre Lehrer eingegeben."));
            return;
        }
        if (maxZeilen < 1) {
            Hinweis(QStringLiteral("Die Übersicht enthält keine Klassen: es gibt nichts zu drucken."));
            return;
        }
        folgen();
        SeiteEinrichtenOffen = true;
        DruckArt = 26;
        try {
            // Cancelling is thrown as an error so that it ends in the same message as a failure
            // while printing.
            if (!DruckerWaehlen(this, 2))
                throw Laufzeitfehler(32755, QStringLiteral("Abbrechen gewählt"));
            QApplication::processEvents();
            Druckerziel ziel(Drucker());
            // raster() is called at this point, after folgen(), so that the page carries the cells
            // as they are now shown.
            Lehrauftragsdruck::Drucken(raster(), ziel);
        } catch (...) {
            Mitteilung(QStringLiteral("Der Ausdruck wurde abgebrochen!"));
        }
        return;
    }
    case 1:
        // The window closes only if the focused cell accepts being left, so a rejected entry keeps
        // it open.
        if (FeldVerlassen())
            entladen();
        return;
    case 2:
        HilfeZeigen(2100);
        return;
    default:
        return;
    }
}

void frmLehrauftraege::Form_Unload()
{
    DateiSchliessen(klassendatei_);
    DateiSchliessen(lehrerdatei_);
    // Back to 0, the sign for not open, so that a later call of klassendatei() or lehrerdatei()
    // would open the file anew and not use a closed number.
    klassendatei_ = lehrerdatei_ = 0;
    AlleDateienSchliessen();
}
