/*
 * Runs a teacher-demand sheet from loading through input and recalculation to saving, printing and
 * closing. Laden reads the record into AktBedarf and keeps two copies: BedarfGeladen, to which
 * undo returns, and stand_, against which changes are measured. An accepted input goes into
 * AktBedarf, then NachAenderung refills the boxes, recalculates the figures and compares with
 * stand_; Speichern writes only the cells that differ. The boxes must be bound before the first
 * display, since PlanAktualisieren walks the bound list. The counter fuellen_ and the pointer
 * getippt_ separate text set by the program from text typed by the user.
 */
#include "demand/Bedarfsfenster.h"

#include "core/Beschriftungen.h"
#include "core/Dateiroutinen.h"
#include "core/Dialogdienst.h"
#include "core/Fensterzustand.h"
#include "core/Jahresdateien.h"
#include "core/Laufzeitfehler.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "core/basACDebug.h"
#include "platform/Anlegehinweise.h"
#include "platform/Farbnummern.h"
#include "platform/Fensterhilfen.h"
#include "platform/Hilfe.h"
#include "printing/ModDruck.h"

#include <QCloseEvent>
#include <QScrollBar>
#include <algorithm>

using namespace Bedarfsfelder;

namespace {

Antwort zeigen(const QString& text, const QString& titel, Symbol symbol = Symbol::Information,
               Knoepfe knoepfe = Knoepfe::Ok)
{
    // A fill button may have created the year's class or teacher file: that notice comes first.
    AnlegeHinweiseZeigen();
    return Dialoge().meldung(Meldung{text, titel, symbol, knoepfe, 0});
}

// The cells of the record: 4-byte Singles up to the date, then the 8-byte date.
constexpr int Datumsversatz = 2024;

// A scroll bar of the window itself shows only where the sheet and the buttons reach beyond the
// window the way it scrolls: a sheet scaled to fit its window has nothing to scroll to.
void LeistenNachBedarf(QWidget* fenster)
{
    QList<QScrollBar*> leisten;
    QRect inhalt;
    for (QObject* kind : fenster->children()) {
        auto* w = qobject_cast<QWidget*>(kind);
        // Separate windows and hidden widgets take up no room on the sheet. isHidden, unlike
        // isVisible, also gives a usable answer before the window itself is shown.
        if (!w || w->isWindow() || w->isHidden())
            continue;
        if (auto* l = qobject_cast<QScrollBar*>(w))
            leisten << l;
        else
            inhalt |= w->geometry();
    }
    // QRect's right edge is the last pixel inside: in a window 800 wide it is 799, so content
    // ending at 799 needs no bar and content ending at 800 does.
    const QRect rand = fenster->rect();
    for (QScrollBar* l : leisten)
        l->setVisible(l->orientation() == Qt::Horizontal
                          ? inhalt.left() < rand.left() || inhalt.right() > rand.right()
                          : inhalt.top() < rand.top() || inhalt.bottom() > rand.bottom());
}

} // namespace

// The base class is initialised first, so `art.name` is read before `art` is moved into the
// member.
Bedarfsfenster::Bedarfsfenster(Bedarfsblattart art, QWidget* eltern) : Fenster(art.name, eltern), art_(std::move(art))
{
    EnterAlsTab = true;
}

Bedarfsfenster::~Bedarfsfenster() = default;

void Bedarfsfenster::Laden(Ladeplan plan)
{
    // Each step is handed over separately, all under the same place name. Their order matters:
    // boxes are bound, then the record is read, then both are brought together. `nachDaten` runs
    // before the first display, so its changes to the record are shown; `nachFiguren` finds the
    // figures already calculated.
    const auto schritt = [this](auto&& f) { abfangen(QStringLiteral("Form_Load"), f); };
    schritt([&] {
        setWindowTitle(plan.titel + Schuljahr(QStringLiteral("/")) + QStringLiteral(" Stand: ") + DatumText(Heute()));
    });
    if (plan.jahrTitel)
        schritt([&] {
            TextSetzen(plan.jahrTitel, plan.jahrTitel->text() + QLatin1Char(' ') + Schuljahr(QStringLiteral("/")));
        });
    schritt([&] { FelderBinden(std::move(plan.felder)); });
    schritt([this] { DatenLaden(); });
    if (plan.nachDaten)
        schritt(plan.nachDaten);
    schritt([this] { PlanAktualisieren(); });
    if (plan.nachFiguren)
        schritt(plan.nachFiguren);
    // Scaled to the screen, with room for the window manager's frame.
    schritt([this] {
        FensterEinpassen(this);
        BeschriftungenEinpassen(this);
        LeistenNachBedarf(this);
    });
    // Cleared after all steps, so that nothing done while loading counts as a change by the user.
    EingabeGeaendert = BlattGeaendert = RueckgaengigAktiv = false;
    if (QPushButton* k = cmdAktion.element(art_.rueckgaengigKnopf))
        k->setEnabled(false);
}

void Bedarfsfenster::TextSetzen(QWidget* w, const QString& text)
{
    // A null pointer or a widget of another type fails all three casts and is passed over
    // silently.
    if (auto* b = qobject_cast<Beschriftung*>(w))
        b->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
}

void Bedarfsfenster::FigurZeigen(QWidget* w, const QString& text)
{
    // An empty text means "leave as it is": the widget keeps its previous text and is not cleared.
    if (w && !text.isEmpty())
        TextSetzen(w, text);
}

void Bedarfsfenster::FigurZeigen(QWidget* w, const QString& text, const QColor& farbe)
{
    FigurZeigen(w, text);
    // The colour number holds blue in the high byte and red in the low one: red 255, green 128,
    // blue 0 gives 0x0080FF. An invalid colour leaves the background unchanged.
    if (w && farbe.isValid())
        Hintergrund(w, uint32_t(farbe.blue()) << 16 | uint32_t(farbe.green()) << 8 | uint32_t(farbe.red()));
}

void Bedarfsfenster::DatenLaden()
{
    DateinummernLoeschen();
    DateinummerPlanung = PlanungsdateiOeffnen(art_.planungsCode, DateinummerPlanung);
    DateinummerStdTafel = KontingentdateiOeffnen(art_.kontingentCode, DateinummerStdTafel);
    BedarfGeladen = SatzLesen<LehrerbedarfSatz>(DateinummerPlanung, 1);
    // The two copies part at the first save: Speichern moves stand_ forward but leaves
    // BedarfGeladen, so a later undo still returns to the state at loading and then counts as a
    // change.
    AktBedarf = BedarfGeladen;
    stand_ = BedarfGeladen;
}

void Bedarfsfenster::TafelLesen()
{
    // Records count from 1 and the array from 0, so index 0 holds record 1. Without an open file
    // each entry becomes an empty record, and no values of an earlier read remain.
    for (int stufe = 0; stufe < int(Tafel.size()); ++stufe)
        Tafel[size_t(stufe)] = DateiOffen(DateinummerStdTafel)
                                   ? SatzLesen<StundentafelSatz>(DateinummerStdTafel, stufe + 1)
                                   : Satzcodec::leer<StundentafelSatz>();
}

void Bedarfsfenster::FelderBinden(Feldtabelle tabelle)
{
    tabelle_ = std::move(tabelle);
    felder_.clear();
    for (const Feldbindung& b : tabelle_) {
        auto* feld = findChild<QLineEdit*>(b.objektname());
        // The first missing box ends the binding; boxes earlier in the table are already connected
        // by then, later ones are not.
        if (!feld)
            throw Laufzeitfehler(340, QStringLiteral("Steuerelement '%1' existiert nicht").arg(b.objektname()));
        felder_.emplace_back(feld, b);
        Ereignisse& e = ereignisse(feld);
        e.Change = [this, feld] {
            // Setting text from the program also raises Change. Without this test each refill
            // would mark the sheet as changed and the box as typed in.
            if (fuellt())
                return;
            EingabeGeaendert = true;
            BlattGeaendert = true;
            getippt_ = feld;
        };
        e.Click = [feld] { TextMarkieren(feld); };
        e.GotFocus = [feld] {
            MausLoslassen(feld);
            TextMarkieren(feld);
        };
        // The binding is captured as a copy, so the handler does not depend on the table entry
        // staying where it is.
        e.Validate = [this, feld, b](bool& cancel) { feldPruefen(feld, b, cancel); };
    }
}

void Bedarfsfenster::KnoepfeAnschliessen()
{
    cmdAktion.Click = [this](int i) { cmdAktion_Click(i); };
}

QLineEdit* Bedarfsfenster::Eingabefeld(QLineEdit* feld, const QRect& ort, const QString& text)
{
    feld->setGeometry(ort);
    feld->setText(text);
    feld->setAlignment(Qt::AlignRight);
    feld->setTextMargins(0, 0, 0, 0);
    feld->setFrame(true);
    return feld;
}

void Bedarfsfenster::programmText(QLineEdit* feld, const QString& text)
{
    // A counter and not a flag, so that a call made during a refill goes from 1 to 2 and back to 1
    // without ending the outer filling state.
    ++fuellen_;
    feld->setText(text);
    --fuellen_;
}

void Bedarfsfenster::PlanAktualisieren()
{
    // The destructor lowers the counter even when the calculation throws; otherwise typed text
    // would be ignored from then on.
    struct Fuellen
    {
        int& n;
        explicit Fuellen(int& z) : n(z) { ++n; }
        ~Fuellen() { --n; }
    } fuellen(fuellen_);
    for (const auto& [feld, b] : felder_)
        feld->setText(Anzeige(AktBedarf, b));
    // The timetable records are read again before each calculation, so the figures follow what the
    // file holds now.
    TafelLesen();
    // Tells BerichteMelden that reports come from a recalculation. It is reset on both ways out,
    // since a leftover true would silence repeated reports of button actions.
    rechnet_ = true;
    try {
        FigurenZeigen();
    } catch (...) {
        rechnet_ = false;
        throw;
    }
    rechnet_ = false;
}

void Bedarfsfenster::feldPruefen(QLineEdit* feld, const Feldbindung& bindung, bool& cancel)
{
    // Only a box that was typed in is tested. Its shown text is rounded to seven digits, so
    // storing it again merely because the focus passed through could alter the cell.
    if (getippt_ != feld)
        return;
    const Pruefung p = EingabePruefen(feld->text(), bindung.art);
    if (!p.wert) {
        // getippt_ stays set after a refusal, so the next attempt to leave the box tests the text
        // again.
        zeigen(p.meldung, p.titel);
        cancel = true;
        return;
    }
    Eintragen(AktBedarf, bindung, *p.wert);
    getippt_ = nullptr;
    EingabeGeaendert = false;
    NachAenderung();
}

bool Bedarfsfenster::weichtAb() const
{
    // Comparing bytes makes the change mark reversible: a cell going from 5 to 6 and back to 5 no
    // longer differs. A NaN also equals itself this way, which a comparison of numbers would deny.
    return Satzcodec::inBytes(AktBedarf) != Satzcodec::inBytes(stand_);
}

void Bedarfsfenster::NachAenderung()
{
    PlanAktualisieren();
    // Replaces the mark set while typing, so entering the stored value again makes the sheet count
    // as unchanged.
    BlattGeaendert = weichtAb();
}

void Bedarfsfenster::BerichteMelden(const std::vector<Bedarfsregeln::Fehlerbericht>& berichte)
{
    std::vector<Bedarfsregeln::Fehlerbericht> neu;
    for (const auto& b : berichte) {
        // Recalculation follows each accepted input and would repeat the same report every time,
        // so an equal one is shown once per window. Outside a calculation, as after a button,
        // reports are neither filtered nor remembered.
        if (rechnet_ && std::find(gemeldet_.begin(), gemeldet_.end(), b) != gemeldet_.end())
            continue;
        neu.push_back(b);
        if (rechnet_)
            gemeldet_.push_back(b);
    }
    if (const auto bericht = Bedarfsregeln::Zusammenfassen(neu))
        FehlerMelden(bericht->beschreibung, bericht->ort);
}

void Bedarfsfenster::Hinweis(const QString& text, const QString& titel)
{
    zeigen(text, titel);
}

void Bedarfsfenster::SchuelerzahlenHolen(const Bedarfsfuellung::Schularten& arten,
                                         Bedarfsfuellung::Stufenbereich stufen)
{
    const std::vector<KlasseSatz> klassen = Bedarfsfuellung::KlassenDesJahres();
    // With no classes the record stays untouched, so existing pupil numbers are not overwritten by
    // an empty count.
    if (klassen.empty()) {
        zeigen(QStringLiteral("Es sind noch keine Klassen eingegeben!"), QStringLiteral("Hinweis..."));
        return;
    }
    BerichteMelden(Bedarfsfuellung::SchuelerUebernehmen(AktBedarf, klassen, arten, stufen,
                                                        art_.name + QStringLiteral(":cmdAktion_Click")));
    NachAenderung();
    zeigen(QStringLiteral("Schülerzahlen aus den Klassendaten übernommen!\r"
                          "Religionszahlen usw. müssen von Hand angepasst werden."),
           QStringLiteral("Meldung..."));
}

void Bedarfsfenster::LehrerstundenHolen(const Bedarfsfuellung::Schularten& arten, Stundenuebernahme uebernehmen)
{
    const std::vector<LehrerSatz> lehrer = Bedarfsfuellung::LehrerDesJahres();
    if (lehrer.empty()) {
        zeigen(QStringLiteral("Es sind noch keine Lehrer eingegeben!"), QStringLiteral("Hinweis.."));
        return;
    }
    // The sheet supplies the transfer itself; this frame only guarantees that there are teachers
    // and that display and change mark are renewed afterwards.
    uebernehmen(AktBedarf, lehrer, arten);
    NachAenderung();
}

// ---- Buttons ------------------------------------------------------------------------------------

void Bedarfsfenster::cmdAktion_Click(int index)
{
    switch (index) {
    case 0:
        Drucken();
        return;
    case 1:
        if (SchliessenErlaubt()) {
            // Set before unloading, so that closeEvent does not put the save question a second
            // time. This case returns at once and leaves the buttons alone, as the window is on
            // its way out.
            beenden_ = true;
            entladen();
        }
        return;
    case 2:
        HilfeZeigen(art_.hilfethema);
        break;
    case 6:
        // Leaving the field first lets a text still being typed be tested and stored; a refused
        // text prevents the save, and undo stays as it was.
        if (FeldVerlassen() && Speichern())
            RueckgaengigAktiv = false;
        break;
    default:
        // The undo button's number differs by sheet and so cannot be a case label. Other numbers
        // go to the sheet's own Aktion, which enables undo unless its number is listed in
        // `rueckgaengigBleibt`.
        if (index == art_.rueckgaengigKnopf) {
            Rueckgaengig();
        } else {
            Aktion(index);
            if (!art_.rueckgaengigBleibt.contains(index))
                RueckgaengigAktiv = true;
        }
        break;
    }
    if (QPushButton* k = cmdAktion.element(art_.rueckgaengigKnopf))
        k->setEnabled(RueckgaengigAktiv);
}

void Bedarfsfenster::Rueckgaengig()
{
    AktBedarf = BedarfGeladen;
    // Forgets a text still being typed, so it is not checked and stored over the restored record.
    getippt_ = nullptr;
    EingabeGeaendert = false;
    NachAenderung();
    RueckgaengigAktiv = false;
}

bool Bedarfsfenster::Speichern()
{
    // Only the cells this window changed go onto the record as the file holds it now; the rest
    // of the file stays byte for byte. A short file is completed with zero bytes. The year's file
    // is named even when it could not be opened (a folder in its place), so a failure names it.
    try {
        const QString pfad = PlanungsdateiPfad(art_.planungsCode);
        QByteArray neu = DateiVorhanden(pfad) ? DateiGanzLesen(pfad) : QByteArray();
        if (neu.size() < LehrerbedarfSatz::Laenge)
            neu.append(QByteArray(LehrerbedarfSatz::Laenge - neu.size(), '\0'));
        const QByteArray akt = Satzcodec::inBytes(AktBedarf);
        const QByteArray alt = Satzcodec::inBytes(stand_);
        for (int i = 0; i < LehrerbedarfSatz::Laenge;) {
            // Steps through whole cells: 506 Singles at offsets 0, 4 and so on up to 2020, then
            // the rest from 2024 as one block. Replacing single differing bytes could mix two
            // numbers into a third.
            const int laenge = i < Datumsversatz ? 4 : LehrerbedarfSatz::Laenge - Datumsversatz;
            if (akt.mid(i, laenge) != alt.mid(i, laenge))
                neu.replace(i, laenge, akt.mid(i, laenge));
            i += laenge;
        }
        // stand_ moves on only after this call succeeds. If it throws, the same cells still differ
        // and the next save tries them again.
        DateiErsetzen(pfad, neu);
        // What this window shows is now in the file; a cell changed elsewhere meanwhile stays there
        // until this window changes it.
        stand_ = AktBedarf;
    } catch (const Laufzeitfehler& f) {
        zeigen(QStringLiteral("Die Eingaben konnten nicht gespeichert werden!\r") + f.beschreibung(),
               art_.gespeichertTitel, Symbol::Kritisch);
        return false;
    } catch (const std::exception& f) {
        zeigen(QStringLiteral("Die Eingaben konnten nicht gespeichert werden!\r") + QString::fromLocal8Bit(f.what()),
               art_.gespeichertTitel, Symbol::Kritisch);
        return false;
    }
    zeigen(art_.gespeichert, art_.gespeichertTitel);
    BlattGeaendert = weichtAb();
    return true;
}

void Bedarfsfenster::Drucken()
{
    if (!picLehrerBedarf)
        return;
    // The buttons are hidden while the sheet is printed; the list taken here also serves to bring
    // them back.
    const QList<int> knoepfe = cmdAktion.indizes();
    for (int i : knoepfe)
        cmdAktion(i)->hide();
    bool gedruckt = false;
    try {
        gedruckt = FensterbildDrucken(*picLehrerBedarf, 2);
    } catch (...) {
        // An exception is treated like a cancelled print, so control still reaches the loop that
        // shows the buttons again.
        gedruckt = false;
    }
    // Buttons listed in `verborgeneKnoepfe` normally stay hidden; after a cancelled print they
    // appear too if the sheet asks for it.
    for (int i : knoepfe)
        if (!art_.verborgeneKnoepfe.contains(i) || (!gedruckt && art_.nachAbbruchAlleZeigen))
            cmdAktion(i)->show();
    if (!gedruckt)
        zeigen(art_.abgebrochen, art_.abgebrochenTitel);
}

// ---- Closing ------------------------------------------------------------------------------------

bool Bedarfsfenster::SchliessenErlaubt()
{
    // Comes before the change test, because accepting the pending text can itself make the sheet
    // differ.
    if (!FeldVerlassen())
        return false;
    if (!BlattGeaendert)
        return true;
    // Any answer but yes closes without saving. After yes the window closes only if the save
    // succeeded, so a failed one does not lose the input.
    if (zeigen(art_.speichernFrage, art_.speichernFrageTitel, Symbol::Information, Knoepfe::JaNein) != Antwort::Ja)
        return true;
    return Speichern();
}

void Bedarfsfenster::closeEvent(QCloseEvent* e)
{
    // Closing by the window frame arrives here without beenden_ and gets the same question as the
    // button; ignoring the event keeps the window open.
    if (!beenden_ && istGeladen()) {
        if (!SchliessenErlaubt()) {
            e->ignore();
            return;
        }
    }
    beenden_ = true;
    Fenster::closeEvent(e);
}

void Bedarfsfenster::Form_Unload()
{
    DateiSchliessen(DateinummerPlanung);
    DateiSchliessen(DateinummerStdTafel);
    // Zeroed so that a later DatenLaden does not pass the numbers of closed files to the opening
    // routines.
    DateinummerPlanung = DateinummerStdTafel = 0;
}
