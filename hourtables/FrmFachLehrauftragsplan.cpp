/*
 * Shows one class level of the hour table as rows of edit cells and lets the user change, mark and
 * save it. Typing only puts a cell into getippt_; its Validate handler then checks the text,
 * writes the value into TafelSatz and sets a bit in aenderungen_. speichernFragen reads the table
 * afresh, lays the flagged fields over the level, spreads it over the stage and replaces the
 * records together. FächerEinlesen resets buffer, flags and typed cells, so unsaved changes must
 * be settled before it runs. While the code itself fills cells, fuellen_ keeps the Change handler
 * quiet.
 */
#include "hourtables/FrmFachLehrauftragsplan.h"

#include "core/Beschriftungen.h"
#include "core/Dialogdienst.h"
#include "core/Fensterzustand.h"
#include "core/Jahresdateien.h"
#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "core/Stundentafel.h"
#include "core/Suchen.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "hourtables/Kontingentregeln.h"
#include "platform/Farbnummern.h"
#include "platform/Fensterhilfen.h"
#include "platform/Hilfe.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QListWidget>
#include <QStyle>

using namespace Fachstundenregeln;

namespace {

// This colour is state as well as paint: markiert reads it back to tell whether a click sets or
// removes a mark, so it has to change together with the mark in Merkmal.
constexpr uint32_t Markfarbe = 0x80C0FF;
constexpr uint32_t Weiss = 0xFFFFFF;
constexpr uint32_t Nummernfarbe = 0x8080FF;

bool markiert(const QLineEdit* zelle)
{
    return HatHintergrund(zelle, Markfarbe);
}

void zeigen(const QString& text)
{
    MsgBox(text, Knoepfe::Ok, Symbol::Information, QStringLiteral("Hinweis..."));
}

// A cell text as a number with a decimal comma; anything else counts 0.
float zellenWert(const QLineEdit* zelle)
{
    bool ok = false;
    const double wert = ZahlEingabe(zelle->text(), &ok);
    return ok ? float(wert) : 0.0f;
}

// Design positions (796 x 576: with the window manager's frame the scaled window fits the screen).
constexpr int ersteZeileOben = 34;
constexpr int zeilenAbstand = 17;
constexpr int spalteKurz = 262;
constexpr int zeileOben(int r)
{
    return ersteZeileOben + (r - 1) * zeilenAbstand;
}

} // namespace

FrmFachLehrauftragsplan::FrmFachLehrauftragsplan() : Tafelfenster(QStringLiteral("FrmFachLehrauftragsplan"))
{
    setWindowTitle(QStringLiteral("Eingabe der Fächer Realschule"));
    resize(796, 576);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    EnterAlsTab = true;
    // The order is fixed: the handlers and laden both need the controls created here, and laden
    // fills them from the files.
    steuerelementeAnlegen();
    ereignisseAnschliessen();
    laden();
}

void FrmFachLehrauftragsplan::steuerelementeAnlegen()
{
    Frame1 = new QGroupBox(QStringLiteral("Klassenstufe"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(4, 0, 474, 572);

    const std::tuple<const char*, int, int> titel[] = {{"Nr", 6, 28},
                                                       {"Fächer nach Stundentafel", 38, 220},
                                                       {"Fach", spalteKurz, 50},
                                                       {"Stunden", spalteKurz + 52, 40},
                                                       {"Tg", spalteKurz + 94, 24},
                                                       {"bisher", spalteKurz + 120, 40},
                                                       {"gesamt", spalteKurz + 162, 40}};
    // The bound repeats the length of titel, so a further caption needs both changed.
    for (int i = 0; i < 7; ++i) {
        const auto& [text, links, breite] = titel[i];
        QLabel* kopf = lbTitel.laden(i, Frame1);
        kopf->setText(QString::fromUtf8(text));
        kopf->setGeometry(links, 16, breite, 16);
    }
    for (int r = 1; r <= Zeilen; ++r) {
        const int oben = zeileOben(r);
        lbNr.laden(r, Frame1)->setGeometry(6, oben, 28, zeilenAbstand - 1);
        lbBezeichnung.aufnehmen(r, new Passtitel(Frame1))->setGeometry(38, oben, 220, zeilenAbstand - 1);
        // Left offset from spalteKurz and width of each cell column. They repeat the numbers in
        // titel above, so a column moved here must be moved there too.
        const std::pair<Steuerfeld<QLineEdit>*, std::pair<int, int>> zellen[] = {{&tbKurz, {0, 50}},
                                                                                 {&tbLang, {52, 40}},
                                                                                 {&tbSonst, {94, 24}},
                                                                                 {&tbBisher, {120, 40}},
                                                                                 {&tbGesamt, {162, 40}}};
        for (const auto& [spalte, lage] : zellen) {
            QLineEdit* zelle = spalte->laden(r, Frame1);
            zelle->setGeometry(spalteKurz + lage.first, oben, lage.second, zeilenAbstand - 1);
            zelle->setTextMargins(0, 0, 0, 0);
        }
        // No field takes more than its record field can hold.
        tbKurz(r)->setMaxLength(5);
        tbLang(r)->setMaxLength(3);
        tbSonst(r)->setMaxLength(9);
        tbBisher(r)->setMaxLength(3);
        tbGesamt(r)->setMaxLength(3);
        tbLang(r)->setToolTip(QStringLiteral("Shift+LinksKlick addiert zur Wochenstundenzahl"));
        tbGesamt(r)->setToolTip(QStringLiteral("Shift+LinksKlick addiert zur Gesamtstundenzahl"));
    }
    // The footer takes the place of a row 31: 34 + 30 * 17 = 544, plus 2 gives 546. With a height
    // of 18 it ends at 564, still inside the frame's 572.
    const int unten = zeileOben(Zeilen + 1) + 2;
    // Index 0 of lbBezeichnung is the footer label; the row loops start at 1 and so leave it
    // alone.
    QLabel* fuss = lbBezeichnung.laden(0, Frame1);
    fuss->setText(QStringLiteral("                  Wochenstunden Klasse: "));
    fuss->setGeometry(6, unten, 300, 18);
    lbSumme = new QLabel(QStringLiteral("0"), Frame1);
    steuer(lbSumme, QStringLiteral("lbSumme"));
    lbSumme->setGeometry(spalteKurz + 52, unten, 40, 18);
    lbGesamt = new QLabel(QStringLiteral("0"), Frame1);
    steuer(lbGesamt, QStringLiteral("lbGesamt"));
    lbGesamt->setGeometry(spalteKurz + 162, unten, 40, 18);

    auto* liste = new QGroupBox(QStringLiteral("Liste der Fachabkürzungen"), this);
    liste->setObjectName(QStringLiteral("Frame2"));
    liste->setGeometry(484, 0, 220, 572);
    libFächer = new QListWidget(liste);
    steuer(libFächer, QStringLiteral("libFächer"));
    libFächer->setGeometry(8, 18, 204, 546);

    auto* aktionen = new QGroupBox(QStringLiteral("Aktionen"), this);
    aktionen->setObjectName(QStringLiteral("Frame3"));
    aktionen->setGeometry(710, 0, 80, 320);
    // Listed from top to bottom as shown. The first number is the index that cmdAktion_Click
    // switches on, not the position.
    const std::tuple<int, QStyle::StandardPixmap, const char*> knoepfe[] = {
        {2, QStyle::SP_ArrowLeft, "Vorige Klassenstufe"},
        {3, QStyle::SP_ArrowRight, "Nächste Klassenstufe"},
        {6, QStyle::SP_DialogSaveButton, "Speichern"},
        {5, QStyle::SP_DialogHelpButton, "Hilfe"},
        {1, QStyle::SP_DialogCloseButton, ""}};
    int oben = 22;
    for (const auto& [index, bild, tipp] : knoepfe) {
        QPushButton* k = cmdAktion.laden(index, aktionen);
        k->setIcon(Standardbild(this, bild));
        k->setIconSize(QSize(24, 24));
        k->setToolTip(QString::fromUtf8(tipp));
        k->setGeometry(14, oben, 52, 44);
        oben += 56;
    }
}

void FrmFachLehrauftragsplan::ereignisseAnschliessen()
{
    cmdAktion.Click = [this](int i) { cmdAktion_Click(i); };
    for (Steuerfeld<QLineEdit>* spalte : {&tbKurz, &tbLang, &tbSonst, &tbBisher, &tbGesamt}) {
        spalte->Change = [this, spalte](int r) {
            // Text set by the code under fuellen_ is no user input. Without this test, showing a
            // level would mark its cells as typed and the window as changed.
            if (fuellen_)
                return;
            TafelGeaendert = true;
            getippt_.insert((*spalte)(r));
        };
        spalte->Click = [this, spalte](int r) {
            if (spalte != &tbLang)
                TextMarkieren((*spalte)(r));
        };
        spalte->GotFocus = [this, spalte](int r) {
            if (spalte == &tbKurz) {
                MausLoslassen(tbKurz(r));
                // Remembers the row that a double click in the subject list will fill. The list is
                // enabled from here and disabled once an hours cell gets the focus.
                FachZeile = r;
                libFächer->setEnabled(true);
            } else if (spalte == &tbLang) {
                libFächer->setEnabled(false);
            }
            TextMarkieren((*spalte)(r));
        };
    }
    tbKurz.Validate = [this](int r, bool& cancel) { tbKurz_Validate(r, cancel); };
    tbLang.Validate = [this](int r, bool& cancel) { stunden_Validate(tbLang, r, cancel); };
    tbBisher.Validate = [this](int r, bool& cancel) { stunden_Validate(tbBisher, r, cancel); };
    tbGesamt.Validate = [this](int r, bool& cancel) { stunden_Validate(tbGesamt, r, cancel); };
    tbSonst.Validate = [this](int r, bool& cancel) { tbSonst_Validate(r, cancel); };
    tbLang.MouseUp = [this](int r, const Maus& m) { markieren(tbLang(r), r, false, m); };
    tbGesamt.MouseUp = [this](int r, const Maus& m) { markieren(tbGesamt(r), r, true, m); };
    auto& liste = ereignisse(libFächer);
    liste.CausesValidation = false;
    liste.DblClick = [this] { libFächer_DblClick(); };
}

void FrmFachLehrauftragsplan::laden()
{
    // Each step is guarded on its own, so an error in one is reported under Form_Load and does not
    // take the others with it.
    const auto schritt = [this](auto&& f) { abfangen(QStringLiteral("Form_Load"), f); };
    schritt([] { FaktorenBerechnen(); });
    fuellen_ = true;
    for (int r = 1; r <= Zeilen; ++r) {
        const bool sichtbar = r <= ProfilZahl;
        for (QWidget* w : std::initializer_list<QWidget*>{lbNr(r), lbBezeichnung(r), tbKurz(r), tbLang(r), tbSonst(r),
                                                          tbBisher(r), tbGesamt(r)})
            w->setVisible(sichtbar);
        lbBezeichnung(r)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    fuellen_ = false;
    schritt([this] {
        bool zahl = false;
        const int art = Profil.Schulart.trimmed().toInt(&zahl);
        if (!zahl)
            throw Laufzeitfehler(Fehlernummer::Typenkonflikt, QStringLiteral("Typen unverträglich"));
        GewaehlteSchulart = int16_t(art);
        if (Profil.MehrereSchularten.contains(QLatin1Char('J'), Qt::CaseInsensitive)) {
            auto* frage = new frmAnfrage(QString(), this);
            frage->chkStandard->hide();
            frage->anzeigenModal();
        }
    });
    // Taken only after the modal question has closed. From here on the window works with its own
    // copy, so a later change of GewaehlteSchulart does not reach it.
    schulart_ = GewaehlteSchulart;
    const bool mitTafel = schulart_ >= 1 && schulart_ <= 4;
    if (mitTafel) {
        setWindowTitle(Fenstertitel(schulart_) + Schuljahr(QStringLiteral("/")));
        schritt([this] {
            fachDatei_ = FachdateiOeffnen(int16_t(schulart_), 0);
            // Subjects with an empty Kurz or the Kennung "A" are left out of the list. Each entry
            // starts with the Kurz at exactly four characters, which libFächer_DblClick relies on
            // when it cuts the entry.
            for (int n = 1; n <= FachSatz::Anzahl; ++n) {
                const FachSatz fach = SatzLesen<FachSatz>(fachDatei_, n);
                if (!IstLeer(fach.Kurz) && fach.Kennung != QLatin1String("A"))
                    libFächer->addItem(fach.Kurz.leftJustified(4, QLatin1Char(' '), true) + QLatin1Char('\t') +
                                       fach.Name.leftJustified(20, QLatin1Char(' '), true));
            }
            TabulatorSetzen(libFächer, 500);
            tafelDatei_ = StundentafelOeffnen(int16_t(schulart_), 0);
            // The first level shown is the start of a stage: 5 for school type 1, whose only stage
            // is 5 to 10, and 1 for the others.
            AktStufe = schulart_ == 1 ? 5 : 1;
            FächerEinlesen(AktStufe);
            kurzeTafelMelden();
        });
    }
    // Without an hour table the level and save buttons would have nothing to work on.
    for (int i : {2, 3, 6})
        cmdAktion(i)->setEnabled(mitTafel);
    // Everything was placed in design coordinates; the scaling comes after that, so a control
    // added later would keep its design size.
    schritt([this] { FormAnpassen(this, FaktorX, FaktorY); });
    if (ProfilZahl >= 1)
        tbKurz(1)->setFocus();
    TafelGeaendert = false;
}

void FrmFachLehrauftragsplan::kurzeTafelMelden()
{
    // A level the file lacks, or holds only in part, shows as blank: said once, at opening, so
    // that the user knows where the blanks come from; a save writes the level whole.
    const Satzdatei& datei = Datei(tafelDatei_);
    // A file that does not exist at all gets no message here; only one that is too short does.
    if (!QFileInfo::exists(datei.pfad()))
        return;
    const qint64 groesse = datei.groesse();
    QStringList fehlend;
    // Level n needs n + 1 whole records. In a file of three and a half records level 3 would need
    // four, so it and all levels above it are named.
    for (int stufe = 0; stufe < StundentafelSatz::Anzahl; ++stufe)
        if (groesse < qint64(stufe + 1) * StundentafelSatz::Laenge)
            fehlend << QString::number(stufe);
    if (fehlend.isEmpty())
        return;
    zeigen(QStringLiteral("Die Stundentafel %1 ist zu kurz: sie hat keinen vollständigen Datensatz für "
                          "Klassenstufe %2.\rDiese Stufen werden leer gezeigt; beim Speichern wird die gezeigte "
                          "Stufe ganz geschrieben.")
               .arg(QDir::toNativeSeparators(datei.pfad()), fehlend.join(QStringLiteral(", "))));
}

StundentafelSatz FrmFachLehrauftragsplan::satzLesen(int stufe) const
{
    return SatzLesen<StundentafelSatz>(tafelDatei_, stufe + 1);
}

// Loads a level from the file into TafelSatz and shows it. The buffer, the change bits and the
// typed cells describe the same level and are therefore renewed together; what was not saved is
// lost, so callers settle that first.
void FrmFachLehrauftragsplan::FächerEinlesen(int stufe)
{
    if (tafelDatei_ == 0)
        return;
    abfangen(QStringLiteral("FächerEinlesen"), [&] {
        // Set inside the guarded step but cleared after it, so that a read failing halfway does
        // not leave the window ignoring what the user types.
        fuellen_ = true;
        Frame1->setTitle(QStringLiteral("Klassenstufe %1: Kontingentstundentafel").arg(stufe));
        TafelSatz = satzLesen(stufe);
        aenderungen_ = {};
        getippt_.clear();
        const CaptionsSatz titel = CaptionsLesen(FachstundenSatz(int16_t(schulart_), stufe));
        for (int r = 1; r <= std::min<int>(ProfilZahl, Zeilen); ++r)
            lbBezeichnung(r)->setText(TitelText(titel.Zeile[r]) + QStringLiteral(": "));
        const auto kurzVon = [this](int n) {
            AktFach = SatzLesen<FachSatz>(fachDatei_, n);
            return AktFach.Kurz;
        };
        // All rows are filled, also those hidden beyond ProfilZahl, so no cell keeps text from the
        // level shown before.
        for (int r = 1; r <= Zeilen; ++r) {
            lbNr(r)->setText(QString::number(r) + QLatin1Char('.'));
            lbNr(r)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Hintergrund(lbNr(r), Nummernfarbe);
            tbKurz(r)->setText(Kuerzel(TafelSatz.FachNr[r], kurzVon));
            Hintergrund(tbKurz(r), Weiss);
            const float stunden = TafelSatz.Stunden[r];
            tbLang(r)->setText(StundenText(stunden));
            // A weekly mark on zero hours is not coloured but stays in Merkmal. The total below is
            // coloured by its mark alone.
            Hintergrund(tbLang(r),
                        stunden != 0 && MerkmalGesetzt(TafelSatz.Merkmal[r], StelleWochenstunden) ? Markfarbe : Weiss);
            tbSonst(r)->setText(MerkmalZeichen(TafelSatz.Merkmal[r], StelleTeilung));
            Hintergrund(tbSonst(r), Weiss);
            tbBisher(r)->setText(StundenText(TafelSatz.Bisher[r]));
            Hintergrund(tbBisher(r), Weiss);
            tbGesamt(r)->setText(StundenText(TafelSatz.Gesamt[r]));
            Hintergrund(tbGesamt(r), MerkmalGesetzt(TafelSatz.Merkmal[r], StelleGesamt) ? Markfarbe : Weiss);
        }
        // Tab runs along a row (subject, hours, letter, earlier hours, total), then to the next.
        QWidget* vorher = nullptr;
        for (int r = 1; r <= Zeilen; ++r)
            for (QWidget* w :
                 std::initializer_list<QWidget*>{tbKurz(r), tbLang(r), tbSonst(r), tbBisher(r), tbGesamt(r)}) {
                if (vorher)
                    setTabOrder(vorher, w);
                vorher = w;
            }
        // The sums read the cell texts, so they can be formed only after the rows are filled.
        summenZeigen();
    });
    fuellen_ = false;
    TafelGeaendert = false;
}

// Takes the mark from the buffer but the number from the cell text. With rows 1 and 3 marked at 4
// and 2.5 hours and row 2 unmarked at 3, the sum is 6.5. A marked cell that holds no number adds
// 0.
float FrmFachLehrauftragsplan::SummeWS() const
{
    float summe = 0;
    for (int r = 1; r <= std::min<int>(ProfilZahl, Zeilen); ++r)
        if (MerkmalGesetzt(TafelSatz.Merkmal[r], StelleWochenstunden))
            summe += zellenWert(tbLang(r));
    return summe;
}

float FrmFachLehrauftragsplan::SummeGS() const
{
    float summe = 0;
    for (int r = 1; r <= std::min<int>(ProfilZahl, Zeilen); ++r)
        if (MerkmalGesetzt(TafelSatz.Merkmal[r], StelleGesamt))
            summe += zellenWert(tbGesamt(r));
    return summe;
}

void FrmFachLehrauftragsplan::summenZeigen()
{
    lbSumme->setText(StundenText(SummeWS()));
    lbGesamt->setText(StundenText(SummeGS()));
}

// Goes by the text in the cell, not by FachNr. The empty text Kuerzel gives for a number beyond
// the subject file therefore does not count as "no subject".
bool FrmFachLehrauftragsplan::ohneFach(int r) const
{
    return tbKurz(r)->text() == QLatin1String("---");
}

// ---- Cells ----------------------------------------------------------------------------------------

void FrmFachLehrauftragsplan::tbKurz_Validate(int r, bool& cancel)
{
    QLineEdit* zelle = tbKurz(r);
    // Only a cell that was typed into is checked. The user can thus pass through a row whose
    // stored subject shows as blank without being held there.
    if (!getippt_.contains(zelle) || fachDatei_ == 0)
        return;
    // The search gets exactly four characters: a typed "D" becomes "D" with three blanks, and a
    // fifth character is cut off.
    const QString kurz = (zelle->text() + QStringLiteral("    ")).left(4);
    const int16_t nr = FachSuchen(kurz, fachDatei_);
    // -1 stands for an empty entry and 0 for an unknown subject. The cell stays in getippt_ when
    // refused, so the next attempt to leave it checks it again.
    if (nr == -1 || nr == 0) {
        zeigen(nr == -1 ? QStringLiteral("Leere Eingabe nicht möglich!") : QStringLiteral("Kein gültiges Fachkürzel!"));
        cancel = true;
        return;
    }
    getippt_.remove(zelle);
    if (nr == -2) {
        // The cleared row waits for the save like any other change.
        TafelSatz.FachNr[r] = 0;
        TafelSatz.Stunden[r] = 0;
        TafelSatz.Merkmal[r] = QString(10, QLatin1Char(' '));
        aenderungen_[size_t(r)] |= AendFach | AendStunden | AendMerkmal;
        // The "0" must not count as typed. The hours cell also leaves getippt_ below, because
        // whatever was typed there before has just been replaced.
        fuellen_ = true;
        tbLang(r)->setText(QStringLiteral("0"));
        fuellen_ = false;
        getippt_.remove(tbLang(r));
        summenZeigen();
        return;
    }
    TafelSatz.FachNr[r] = nr;
    aenderungen_[size_t(r)] |= AendFach;
    Hintergrund(zelle, Weiss);
    // A marked hours cell keeps its colour, as a change of subject leaves the mark in Merkmal
    // untouched.
    if (!markiert(tbLang(r)))
        Hintergrund(tbLang(r), Weiss);
    Hintergrund(tbSonst(r), Weiss);
}

// Shared by the weekly, earlier and total hours; the address of the column decides which field and
// which change bit are set. Text that is no number is refused with cancel and leaves the buffer as
// it was.
void FrmFachLehrauftragsplan::stunden_Validate(Steuerfeld<QLineEdit>& spalte, int r, bool& cancel)
{
    QLineEdit* zelle = spalte(r);
    if (!getippt_.contains(zelle))
        return;
    QString text = zelle->text();
    if (!IstZahl(text)) {
        zeigen(QStringLiteral("Keine gültige Stundenzahl!"));
        cancel = true;
        return;
    }
    getippt_.remove(zelle);
    const float wert = float(ZahlLesen(text));
    if (&spalte == &tbLang) {
        // Without a subject a row can hold no weekly hours: a typed 5 goes into the buffer as 0
        // and the cell is set back to "0", under fuellen_ so that this does not count as typing.
        if (ohneFach(r)) {
            TafelSatz.Stunden[r] = 0;
            fuellen_ = true;
            zelle->setText(QStringLiteral("0"));
            fuellen_ = false;
        } else {
            TafelSatz.Stunden[r] = wert;
        }
        aenderungen_[size_t(r)] |= AendStunden;
    } else if (&spalte == &tbBisher) {
        TafelSatz.Bisher[r] = ohneFach(r) ? 0.0f : wert;
        aenderungen_[size_t(r)] |= AendBisher;
        // Earlier hours enter neither sum, so the footer needs no refresh.
        return;
    } else {
        TafelSatz.Gesamt[r] = wert;
        aenderungen_[size_t(r)] |= AendGesamt;
    }
    summenZeigen();
}

void FrmFachLehrauftragsplan::tbSonst_Validate(int r, bool& cancel)
{
    QLineEdit* zelle = tbSonst(r);
    if (!getippt_.contains(zelle))
        return;
    const QString text = zelle->text();
    if (!IstSonst(text)) {
        zeigen(TeilungsHilfe());
        TextMarkieren(zelle);
        cancel = true;
        return;
    }
    getippt_.remove(zelle);
    // Merkmal has one position for this, so only the first character is stored. An empty cell or a
    // row without a subject stores a blank, which removes an earlier letter.
    const QChar zeichen = ohneFach(r) || text.isEmpty() ? QLatin1Char(' ') : text.at(0);
    TafelSatz.Merkmal[r] = MerkmalSetzen(TafelSatz.Merkmal[r], StelleTeilung, zeichen);
    aenderungen_[size_t(r)] |= AendTeilung;
}

void FrmFachLehrauftragsplan::markieren(QLineEdit* zelle, int r, bool gesamt, const Maus& maus)
{
    // Shift must be the only one of the three keys held: Shift with Ctrl does nothing, nor does a
    // plain click, which just places the cursor. Without an open hour table there is nothing to
    // mark.
    if (tafelDatei_ == 0 || maus.knopf != Qt::LeftButton ||
        (maus.tasten & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != Qt::ShiftModifier)
        return;
    const bool setzen = !markiert(zelle);
    Hintergrund(zelle, setzen ? Markfarbe : Weiss);
    const int stelle = gesamt ? StelleGesamt : StelleWochenstunden;
    TafelSatz.Merkmal[r] = MerkmalSetzen(TafelSatz.Merkmal[r], stelle, setzen ? QLatin1Char('+') : QLatin1Char(' '));
    // Each of the two marks has its own bit, so a save writes just that position of Merkmal and
    // leaves the rest as the file has it.
    aenderungen_[size_t(r)] |= gesamt ? AendMarkeGS : AendMarkeWS;
    summenZeigen();
    // A mark changes no text, so the Change handler does not run and the flag has to be set here.
    TafelGeaendert = true;
}

// Puts the chosen subject into the row last entered. The text is set without fuellen_ on purpose:
// it then counts as typed, and tbKurz_Validate looks up its number as for an entry by hand.
void FrmFachLehrauftragsplan::libFächer_DblClick()
{
    QListWidgetItem* zeile = libFächer->currentItem();
    // FachZeile is 0 until a subject cell has had the focus, and then there is no row to fill.
    if (FachZeile < 1 || !zeile)
        return;
    tbKurz(FachZeile)->setText(zeile->text().left(4));
    libFächer->clearSelection();
    tbKurz(FachZeile)->setFocus();
}

// ---- Buttons ----------------------------------------------------------------------------------------

void FrmFachLehrauftragsplan::cmdAktion_Click(int i)
{
    switch (i) {
    case 1:
        if (!weiterErlaubt())
            return;
        beenden_ = true;
        entladen();
        break;
    case 2:
    case 3:
        // The step to another level reloads the buffer, so it is taken only after weiterErlaubt
        // agrees; otherwise the level shown stays.
        if (!weiterErlaubt())
            return;
        AktStufe = Kontingentregeln::StufeSchritt(schulart_, AktStufe, i == 3 ? 1 : -1);
        FächerEinlesen(AktStufe);
        break;
    case 5:
        HilfeZeigen(1630);
        break;
    case 6:
        // A typed value reaches the buffer only through its Validate handler. The cell being
        // edited must therefore be left first, and if it refuses, nothing is saved.
        if (FeldVerlassen())
            speichernFragen();
        break;
    default:
        break;
    }
}

// Returns true when the caller may go on, which includes the answer No, and false when a save was
// wanted but did not happen.
bool FrmFachLehrauftragsplan::speichernFragen()
{
    if (MsgBox(QStringLiteral("Sollen die Änderungen gespeichert werden?"), Knoepfe::JaNein, Symbol::Frage,
               QStringLiteral("Kleine Anfrage...")) != Antwort::Ja) {
        TafelGeaendert = false;
        return true;
    }
    // A subject typed here is stored under the number the subject file gives it now: inserting or
    // deleting a subject meanwhile renumbers the file.
    for (int r = 1; r <= std::min<int>(ProfilZahl, Zeilen); ++r) {
        // Rows whose subject was not changed, and cleared rows with number 0, need no new lookup.
        if (!(aenderungen_[size_t(r)] & AendFach) || TafelSatz.FachNr[r] <= 0)
            continue;
        const int16_t nr = FachSuchen((tbKurz(r)->text() + QStringLiteral("    ")).left(4), fachDatei_);
        // Covers all results without a hit. The return comes before any record is written, so one
        // lost subject stops the whole save.
        if (nr <= 0) {
            zeigen(QStringLiteral("Das Fach in Zeile %1 steht nicht mehr in der Fächerdatei.\rEs wurde nichts "
                                  "gespeichert.")
                       .arg(r));
            return false;
        }
        TafelSatz.FachNr[r] = nr;
    }
    // All levels are read anew, because StufeUebertragen works across the stage and because fields
    // not changed here should keep what the file holds now.
    Tafel tafel;
    for (int l = 0; l < int(tafel.size()); ++l)
        tafel[size_t(l)] = satzLesen(l);
    // The merge has to precede StufeUebertragen, which reads the new totals and weekly hours from
    // this element of tafel.
    tafel[size_t(AktStufe)] = Zusammenfuehren(tafel[size_t(AktStufe)], TafelSatz, aenderungen_);
    const auto [von, bis] = StufeUebertragen(tafel, schulart_, AktStufe, ProfilZahl);
    // The level and the stage it carries into are one change: the file is replaced whole, so that
    // a refused write leaves every level as it was, and the window keeps what it shows.
    QList<QPair<int, StundentafelSatz>> saetze{{AktStufe + 1, tafel[size_t(AktStufe)]}};
    // The level shown is already in the list and is skipped, so no record appears twice. Level 7
    // of school type 1 gives record 8 first, then 6, 7, 9, 10 and 11.
    for (int l = von; l <= bis; ++l)
        if (l != AktStufe)
            saetze.append({l + 1, tafel[size_t(l)]});
    // On failure the buffer and the change bits stay, so the save can be tried again.
    if (!abfangen(QStringLiteral("Speichern"), [&] { SaetzeErsetzen(Datei(tafelDatei_).pfad(), saetze); }))
        return false;
    // The buffer now equals the record in the file, including the earlier hours computed by the
    // save, and the next save starts with no change bits.
    TafelSatz = satzLesen(AktStufe);
    aenderungen_ = {};
    TafelGeaendert = false;
    return true;
}

// ---- Closing ------------------------------------------------------------------------------------------

void FrmFachLehrauftragsplan::Form_Unload()
{
    // Only this window's own files: another window may be working on its files meanwhile.
    DateiSchliessen(tafelDatei_);
    DateiSchliessen(fachDatei_);
    // Zero means "no file open" to the handlers above that test these numbers, so none of them
    // uses a closed file.
    tafelDatei_ = 0;
    fachDatei_ = 0;
}
