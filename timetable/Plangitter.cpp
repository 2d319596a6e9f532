/*
 * Builds the week grid and its side panel for the windows derived from it and handles what they
 * have in common: finding a field, validating it, showing a pick list beside it and closing. A
 * derived window calls gitterAnlegen to create the controls and gitterAnschliessen to route their
 * events to its own functions. Grid access runs through gitterspalte and markenspalte, which map
 * kind and line to one of the control arrays; the slot is the index within that array. Closing
 * depends on beenden_, which records that the question about leaving has been answered.
 */
#include "timetable/Plangitter.h"

#include "core/Satzdatei.h"
#include "core/Textroutinen.h"
#include "platform/Fensterhilfen.h"
#include "platform/frmListen.h"
#include "timetable/Planansicht.h"
#include "timetable/Planregeln.h"

#include <QApplication>
#include <QCloseEvent>
#include <QListWidget>
#include <QScreen>

using namespace Planansicht;

namespace {

// Design positions in pixels of the 800 x 600 screen, within a day column.
constexpr int feldBreite = 41;
// One pixel more than Zeilenabstand, so that neighbouring lines share a border instead of showing
// a double one.
constexpr int feldHoehe = 17;
// The 9 pixel mark fits between subject and middle column (40 to 48). The room ends at 88 + 41 =
// 129, the width of the day heading.
constexpr int artLinks[3] = {0, 48, 88}; // subject, middle column, room
constexpr int markeLinks = 40;

} // namespace

Plangitter::Plangitter(const QString& name, const QString& titel, const QString& mitte)
    : Fenster(name), mitte_{{this, mitte + QLatin1Char('1')},
                            {this, mitte + QLatin1Char('2')},
                            {this, mitte + QLatin1Char('3')}}
{
    EnterAlsTab = true; // Enter moves on like Tab in the fields
    setWindowTitle(titel);
    setGeometry(0, 0, 794, 575);
    // Set before any control exists, because gitterAnlegen and auswahlfeldAnlegen derive their
    // fonts from the window's font at the moment they run.
    Kleinschrift(this);
}

Steuerfeld<QLineEdit>& Plangitter::gitterspalte(int art, int zeile)
{
    // std::as_const selects the const overload; without it this function would call itself
    // endlessly. Casting const away is allowed because the window is not const here.
    return const_cast<Steuerfeld<QLineEdit>&>(std::as_const(*this).gitterspalte(art, zeile));
}

const Steuerfeld<QLineEdit>& Plangitter::gitterspalte(int art, int zeile) const
{
    // Kind and line are checked before they index the small tables below. The slot is not checked
    // here but handed on to the array by gitterfeld.
    if (art < 0 || art > 2 || zeile < 1 || zeile > 3)
        indexFehler();
    const Steuerfeld<QLineEdit>* const fach[3] = {&tbFach1, &tbFach2, &tbFach3};
    const Steuerfeld<QLineEdit>* const raum[3] = {&tbRaum1, &tbRaum2, &tbRaum3};
    return art == 0 ? *fach[zeile - 1] : art == 1 ? mitte_[zeile - 1] : *raum[zeile - 1];
}

QLineEdit* Plangitter::gitterfeld(int art, int zeile, int s) const
{
    return gitterspalte(art, zeile)(s);
}

Steuerfeld<Beschriftung>& Plangitter::markenspalte(int zeile)
{
    return const_cast<Steuerfeld<Beschriftung>&>(std::as_const(*this).markenspalte(zeile));
}

const Steuerfeld<Beschriftung>& Plangitter::markenspalte(int zeile) const
{
    if (zeile < 1 || zeile > 3)
        indexFehler();
    const Steuerfeld<Beschriftung>* const marken[3] = {&lbUG1, &lbUG2, &lbUG3};
    return *marken[zeile - 1];
}

Beschriftung* Plangitter::marke(int zeile, int s) const
{
    return markenspalte(zeile)(s);
}

// Creates the controls slot by slot, and within a slot line by line as subject, middle column,
// room. Creation order is Qt's default tab order, so changing the nesting of the loops would also
// change where Tab and Enter lead.
void Plangitter::gitterAnlegen(const QString& spalten, int fetteZeilen, bool sperrbar)
{
    Wochenkopf(this, Label1, Label3, Label4, spalten);
    // In the face the scaling gives them, so that it leaves their fonts alone.
    const QFont normal = Steuerschrift(font());
    QFont fett = normal;
    fett.setBold(true);
    for (int s = 1; s <= 55; ++s) {
        // Slots count from 1, hence the shift before dividing. Slot 25 gives day 2 (Mittwoch) and
        // period 3, so its first line lies at x = 304, y = 136; slot 11 gives day 0 and period 11,
        // the midday period.
        const int tag = (s - 1) / 11;
        const int k = (s - 1) % 11 + 1;
        for (int z = 1; z <= 3; ++z) {
            const int oben = ZeileOben(k) + Zeilenabstand * (z - 1);
            for (int art = 0; art < 3; ++art) {
                QLineEdit* t = gitterspalte(art, z).laden(s, this);
                t->setGeometry(TagLinks(tag) + artLinks[art], oben, feldBreite, feldHoehe);
                t->setTextMargins(0, 0, 0, 0);
                t->setFont(z <= fetteZeilen ? fett : normal);
                t->setAlignment(Qt::AlignCenter);
                // Four characters is also the length to which Planregeln::Auffuellen cuts and pads
                // a stored value.
                t->setMaxLength(4);
                if (sperrbar)
                    LesbarGesperrt(t); // locked lessons stay readable
            }
            Beschriftung* l = markenspalte(z).laden(s, this);
            l->setGeometry(TagLinks(tag) + markeLinks, oben + 1, 9, feldHoehe - 2);
            l->setAlignment(Qt::AlignCenter);
            MarkeZeigen(l, QString());
        }
    }
}

// The handlers outlive this call, so they hold copies of both functions and of kind and line. They
// belong to whole arrays, which pass in the slot, so one handler serves all 55 fields. Kinds not
// listed keep the handlers they have.
void Plangitter::gitterAnschliessen(std::initializer_list<int> arten, std::function<void(int, int, int)> betreten,
                                    std::function<void()> geaendert)
{
    for (int z = 1; z <= 3; ++z) {
        for (const int art : arten) {
            Steuerfeld<QLineEdit>& feld = gitterspalte(art, z);
            feld.GotFocus = [betreten, art, z](int s) { betreten(art, z, s); };
            feld.Change = [geaendert](int) { geaendert(); };
            feld.Click = [this, art, z](int s) { TextMarkieren(gitterfeld(art, z, s)); };
        }
        // Outside the inner loop: the marks of all three lines report changes whichever kinds were
        // asked for.
        markenspalte(z).Change = [geaendert](int) { geaendert(); };
    }
}

void Plangitter::panelKopfAnlegen()
{
    Label2 = new QLabel(this);
    steuer(Label2, QStringLiteral("Label2"));
    Label2->setGeometry(PanelLinks, 0, PanelBreite, 25);
    Hintergrund(Label2, Gruen);
}

QLabel* Plangitter::panelTitel(int i, int oben, const QString& text)
{
    QLabel* l = Label8.laden(i, this);
    l->setGeometry(PanelLinks, oben, PanelBreite, 15);
    l->setText(text);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// The length limit is set before the text, so an initial text longer than four characters is cut
// as well.
QLineEdit* Plangitter::auswahlfeldAnlegen(const QString& name, const QString& text, const QString& tipp)
{
    auto* feld = new QLineEdit(this);
    steuer(feld, name);
    feld->setGeometry(PanelLinks, 40, PanelBreite, 24);
    QFont gross = font();
    gross.setPointSize(12);
    gross.setBold(true);
    feld->setFont(gross);
    feld->setAlignment(Qt::AlignCenter);
    feld->setMaxLength(4);
    feld->setText(text);
    feld->setToolTip(tipp);
    return feld;
}

QScrollBar* Plangitter::auswahlleisteAnlegen(const QString& name)
{
    auto* leiste = new QScrollBar(Qt::Horizontal, this);
    steuer(leiste, name);
    leiste->setGeometry(PanelLinks, 64, PanelBreite, 16);
    // Moves the value from Qt's initial 0 to 1. With equal limits the bar cannot move until a real
    // range is set.
    leiste->setRange(1, 1);
    // A click beside the slider then moves by a single step; Qt's default page step is 10.
    leiste->setPageStep(1);
    return leiste;
}

QLabel* Plangitter::panelBeschriftung(const QString& name, int oben, int hoehe, const QColor& farbe, bool fett)
{
    auto* l = new QLabel(this);
    steuer(l, name);
    l->setGeometry(PanelLinks, oben, PanelBreite, hoehe);
    l->setAlignment(Qt::AlignCenter);
    Hintergrund(l, farbe);
    // Without `fett` the label's font is left untouched and keeps following the window's.
    if (fett) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// Has to run before stelleZeigen, which writes to both labels without testing them; until then
// they are null.
void Plangitter::stelleAnlegen(int obenStunde, int obenGruppe)
{
    lbSTD = panelBeschriftung(QStringLiteral("lbSTD"), obenStunde, 20, StundenFarbe);
    lbSTD->setText(QStringLiteral("Stunde"));
    lbGRP = panelBeschriftung(QStringLiteral("lbGRP"), obenGruppe, 20, StundenFarbe);
    lbGRP->setText(QStringLiteral("Gruppe"));
}

QPushButton* Plangitter::panelKnopf(QPushButton* b, int oben, int hoehe, const QString& text, const QString& tipp,
                                    const QString& name)
{
    // An element of a control array comes without a name because its array has registered it
    // already.
    if (!name.isEmpty())
        steuer(b, name);
    b->setGeometry(PanelLinks, oben, PanelBreite, hoehe);
    b->setText(text);
    b->setToolTip(tipp);
    return b;
}

QPushButton* Plangitter::bildKnopf(const QString& name, int oben, int hoehe, QStyle::StandardPixmap bild,
                                   const QString& text, const QString& tipp)
{
    QPushButton* b = panelKnopf(new QPushButton(this), oben, hoehe, text, tipp, name);
    b->setIcon(Standardbild(this, bild));
    return b;
}

void Plangitter::stelleZeigen(int s, int zeile)
{
    lbSTD->setText(QLatin1Char(' ') + QString::number(Planregeln::StundeImTag(s)) + QStringLiteral(".Stunde"));
    lbGRP->setText(QLatin1Char(' ') + QString::number(zeile) + QStringLiteral(".Gruppe"));
}

// Searches the nine field arrays in turn. The marks are not among them, so a mark label gives kind
// -1 just like a control outside the grid. Callers test `art` before using line and slot.
Plangitter::Feldort Plangitter::ort(const QWidget* w) const
{
    if (!w)
        return {};
    for (int z = 1; z <= 3; ++z)
        for (int art = 0; art < 3; ++art)
            if (const int s = gitterspalte(art, z).index(w); s > 0)
                return {art, z, s};
    return {};
}

// A field without a validation handler passes. `cancel` starts as false, so a handler that returns
// without touching it accepts the entry.
bool Plangitter::eingabePruefen(QWidget* feld)
{
    const auto pruefen = ereignisse(feld).Validate;
    if (!pruefen)
        return true;
    bool cancel = false;
    // The handler's name is the part of the object name before the underscore: tbFach2_13 runs as
    // "tbFach2_Validate", and a single control without an underscore keeps its whole name.
    abfangen(feld->objectName().section(QLatin1Char('_'), 0, 0) + QStringLiteral("_Validate"),
             [&] { pruefen(cancel); });
    return !cancel;
}

// Rows are appended, so the list has to be empty beforehand. Records with a blank short name are
// skipped, which means a row number is not a record number; the entry is identified by its first
// four characters, padded so that the tab follows at a fixed place.
void Plangitter::lehrerAuflisten(frmListen* liste, int16_t datei)
{
    liste->setWindowTitle(QStringLiteral("Liste der Lehrer"));
    for (const LehrerSatz& lehrer : SaetzeLesen<LehrerSatz>(datei))
        if (!IstLeer(lehrer.Kurz))
            liste->libListe->addItem(Planregeln::Auffuellen(lehrer.Kurz) + QLatin1Char('\t') + lehrer.Name);
}

// Same row layout as the teachers' list: four padded characters, a tab, then the description.
void Plangitter::raeumeAuflisten(frmListen* liste, int16_t datei)
{
    liste->setWindowTitle(QStringLiteral("Liste der Räume"));
    for (const RaumSatz& raum : SaetzeLesen<RaumSatz>(datei))
        if (!IstLeer(raum.Kurz))
            liste->libListe->addItem(Planregeln::Auffuellen(raum.Kurz) + QLatin1Char('\t') + raum.Bezeichnung);
}

void Plangitter::beiFeldZeigen(Fenster* popup, QLineEdit* feld)
{
    // The modal loop below runs other events, which may destroy the field. QPointer then becomes
    // null, and the clean-up is skipped instead of touching a deleted object.
    QPointer<QLineEdit> ziel = feld;
    // Beside the field, in screen coordinates, and wholly on the screen with its frame.
    const QSize rahmen = frameGeometry().size() - size();
    const QRect feldOrt(feld->mapToGlobal(QPoint(0, 0)), feld->size());
    popup->move(Planregeln::NebenFeld(feldOrt, popup->size() + rahmen, BildschirmVon(feld)->availableGeometry()));

    ::ZielTextfeld = feld;
    Hervorheben(feld);
    // Returns only when the pop-up is closed; target and highlight therefore have to be set before
    // it.
    popup->anzeigenModal();
    if (ziel) {
        HervorhebenAus(ziel);
        ziel->setFocus();
    }
}

void Plangitter::closeEvent(QCloseEvent* e)
{
    // The order matters: the question is asked only when it has not been answered yet and the
    // window is loaded. Accepting sets beenden_, so a further close event does not ask again.
    if (beenden_ || !istGeladen() || verlassenErlaubt()) {
        beenden_ = true;
        Fenster::closeEvent(e);
        return;
    }
    e->ignore();
}

void Plangitter::beenden()
{
    // Set before unloading, so that a close event raised by it passes without a second question.
    beenden_ = true;
    entladen();
}
