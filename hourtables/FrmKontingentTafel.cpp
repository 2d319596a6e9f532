/*
 * Builds and runs the window in which a school type's contingent hours are shown and edited. The
 * constructor creates the controls, attaches the handlers and then loads: the school type is
 * settled, its file opened, the cells filled, the group boxes laid out and the sums computed. An
 * edit passes from the change handler, which notes the box in getippt_, to validation, which
 * writes to the file and has berechnen read it again. Boxes whose write was refused wait in
 * ausstehend_, which the save question works off. Texts the window sets itself are kept apart from
 * typing by fuellen_.
 */
#include "hourtables/FrmKontingentTafel.h"

#include "core/Beschriftungen.h"
#include "core/Dialogdienst.h"
#include "core/Fensterzustand.h"
#include "core/Jahresdateien.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "core/Stundentafel.h"
#include "core/Zahlen.h"
#include "platform/Druckerziel.h"
#include "platform/Farbnummern.h"
#include "platform/Fensterhilfen.h"
#include "platform/Hilfe.h"
#include "platform/frmAnfrage.h"
#include "printing/ModDruck.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QRadioButton>
#include <QStyle>
#include <functional>

using namespace Kontingentregeln;

namespace {

// Colours as the program numbers them: blue * 65536 + green * 256 + red.
constexpr uint32_t Markfarbe = 0x80C0FF;
constexpr uint32_t Weiss = 0xFFFFFF;
// Red sits in the low byte, the reverse of the usual RRGGBB notation: 0x0000FF is blue 0, green 0,
// red 255.
constexpr uint32_t Rot = 0x0000FF;
constexpr uint32_t Nummernfarbe = 0x8080FF;
constexpr uint32_t Gesperrtfarbe = 0xC0C0C0;

// A cell's back colour; a cell that takes no entry for the school type shows grey whatever its
// colour, so that it does not pass for an empty white one.
void zelleFaerben(QLineEdit* zelle, uint32_t farbe)
{
    // The background comes first: the palette is fetched after it and set again with only the
    // disabled base colour changed.
    Hintergrund(zelle, farbe);
    QPalette p = zelle->palette();
    p.setColor(QPalette::Disabled, QPalette::Base, Farbnummer(Gesperrtfarbe));
    zelle->setPalette(p);
}

// The defaults give a plain notice whose answer callers can ignore; speichernFragen passes Yes/No
// buttons and acts on the answer.
Antwort zeigen(const QString& text, Symbol symbol = Symbol::Information, Knoepfe knoepfe = Knoepfe::Ok,
               const QString& titel = QStringLiteral("Hinweis..."))
{
    return Dialoge().meldung(Meldung{text, titel, symbol, knoepfe, 0});
}

// Design positions (796 x 576: with the window manager's frame the scaled window fits the screen).
constexpr int ersteZeileOben = 34;
constexpr int zeilenAbstand = 20;
constexpr int zellenLinks = 272;
constexpr int zellenAbstand = 36;
// 272 + 10 * 36 + 2 = 634, just right of the column for level 10; gesamtLinks follows at 674.
constexpr int differenzLinks = zellenLinks + 10 * zellenAbstand + 2;
constexpr int gesamtLinks = differenzLinks + 40;
constexpr int Zeilen = 30; // rows of the record; 26 to 30 hidden

// Takes the row index from 0, not the record's row number from 1: index 0 lies at 34, index 24 at
// 514.
int zeileOben(int i)
{
    return ersteZeileOben + i * zeilenAbstand;
}

// Takes the class level from 1: level 1 lies at 272, level 10 at 272 + 9 * 36 = 596.
int spalteLinks(int stufe)
{
    return zellenLinks + (stufe - 1) * zellenAbstand;
}

} // namespace

// The order matters: laden writes into the controls and relies on the handlers' fuellen_ check to
// tell its own texts from typing.
FrmKontingentTafel::FrmKontingentTafel() : Tafelfenster(QStringLiteral("FrmKontingentTafel"))
{
    setWindowTitle(QStringLiteral("Kontingentstundentafel"));
    resize(796, 576);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    EnterAlsTab = true;
    steuerelementeAnlegen();
    ereignisseAnschliessen();
    laden();
}

// Maps a class level to its column. A level outside 1 to 10 is clamped, so 0 yields tbStd1 and 11
// yields tbStd10 instead of reading past the array.
Steuerfeld<QLineEdit>& FrmKontingentTafel::tbStd(int stufe)
{
    Steuerfeld<QLineEdit>* spalten[] = {&tbStd1, &tbStd2, &tbStd3, &tbStd4, &tbStd5,
                                        &tbStd6, &tbStd7, &tbStd8, &tbStd9, &tbStd10};
    return *spalten[qBound(1, stufe, 10) - 1];
}

// Creates the fixed controls in unscaled design positions. The group boxes are missing here
// because their number and height depend on the school type; gruppenAnlegen adds them once that is
// known.
void FrmKontingentTafel::steuerelementeAnlegen()
{
    Frame1 = new QGroupBox(QStringLiteral("Kontingentstundentafel"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(4, 0, gesamtLinks + 46, 572);

    // Headers: their indices run as the design numbered them, not left to right.
    const std::pair<int, const char*> koepfe[] = {{0, "Nr"},      {1, "Fächer nach Stundentafel"},
                                                  {2, "KlaSt1"},  {3, "KlaSt2"},
                                                  {4, "KlaSt3"},  {11, "KlaSt4"},
                                                  {10, "KlaSt5"}, {9, "KlaSt6"},
                                                  {8, "KlaSt7"},  {7, "KlaSt8"},
                                                  {6, "KlaSt9"},  {5, "KlaSt10"},
                                                  {13, "Diff"},   {12, "Gesamt"}};
    for (const auto& [index, text] : koepfe) {
        QLabel* kopf = Label1.laden(index, Frame1);
        kopf->setText(QString::fromUtf8(text));
        // Indices 2 to 4 are levels 1 to 3 (index - 1); 5 to 11 count backwards (15 - index), so
        // index 11 is level 4 and index 5 is level 10.
        int links = 0, breite = zellenAbstand;
        if (index == 0)
            links = 6, breite = 24;
        else if (index == 1)
            links = 32, breite = 236;
        else if (index == 13)
            links = differenzLinks, breite = 40;
        else if (index == 12)
            links = gesamtLinks, breite = 40;
        else
            links = spalteLinks(index <= 4 ? index - 1 : 15 - index);
        kopf->setGeometry(links, 14, breite, 16);
    }
    QLabel* ueber = lbÜberSchrift.laden(0, Frame1);
    ueber->setGeometry(6, 0, 0, 0);
    ueber->hide();

    // All 30 rows get controls, so loops over Zeilen can address each index; laden then hides
    // those from index 25 on.
    for (int i = 0; i < Zeilen; ++i) {
        QLabel* nr = lbNr.laden(i, Frame1);
        nr->setGeometry(6, zeileOben(i), 24, zeilenAbstand - 1);
        // The title labels are Passtitel objects made here and handed to the control array, unlike
        // the number labels, which the array creates itself.
        QLabel* titel = lbBezeichnung.aufnehmen(i, new Passtitel(Frame1));
        titel->setGeometry(32, zeileOben(i), 236, zeilenAbstand - 1);
        for (int stufe = 1; stufe <= 10; ++stufe) {
            QLineEdit* zelle = tbStd(stufe).laden(i, Frame1);
            zelle->setGeometry(spalteLinks(stufe), zeileOben(i), zellenAbstand - 2, zeilenAbstand - 1);
            zelle->setTextMargins(0, 0, 0, 0);
            zelle->setMaxLength(5);
            if (stufe == 2 || stufe == 7)
                zelle->setToolTip(QStringLiteral("Shift+LinksKlick addiert zur Wochenstundenzahl"));
            else if (stufe == 5 || stufe == 10)
                zelle->setToolTip(QStringLiteral("Shift+LinksKlick addiert zur Gesamtstundenzahl"));
        }
    }

    // The footer starts below the last visible row, not the last created one: 34 + 25 * 20 + 4 =
    // 538.
    const int unten = zeileOben(Kontingentregeln::SichtbareZeilen) + 4;
    QLabel* fuss = lbUnterSchrift.laden(31, Frame1);
    fuss->setText(QStringLiteral("                  Wochenstunden Klassen: "));
    fuss->setGeometry(6, unten, 264, 18);
    for (int n = 1; n <= 12; ++n) {
        QLabel* l = lbWoStd.laden(n, Frame1);
        // 1 to 10 stand under their level's column, 11 under the differences and 12 under the
        // totals, matching what berechnen writes into them.
        const int links = n <= 10 ? spalteLinks(n) : n == 11 ? differenzLinks : gesamtLinks;
        l->setGeometry(links, unten, n <= 10 ? zellenAbstand - 2 : 38, 18);
        l->setAlignment(Qt::AlignCenter);
        l->setText(QStringLiteral("0"));
    }

    Frame2 = new QGroupBox(QStringLiteral("Aktionen"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(Frame1->geometry().right() + 6, 0, 64, 400);
    // The list order is the order from top to bottom; the number is the index that cmdAktion_Click
    // switches on, so buttons can be moved here without touching the actions.
    const std::tuple<int, QStyle::StandardPixmap, const char*> knoepfe[] = {
        {3, QStyle::SP_ArrowRight, "Nächste Klassenstufe"},
        {2, QStyle::SP_ArrowLeft, "Vorige Klassenstufe"},
        {4, QStyle::SP_FileDialogDetailedView, "Teilungen einblenden"},
        {0, QStyle::SP_FileDialogContentsView, ""},
        {6, QStyle::SP_DialogSaveButton, "Speichern"},
        {5, QStyle::SP_DialogHelpButton, "Hilfe"},
        {1, QStyle::SP_DialogCloseButton, ""}};
    int oben = 22;
    for (const auto& [index, bild, tipp] : knoepfe) {
        QPushButton* k = cmdAktion.laden(index, Frame2);
        k->setIcon(style()->standardIcon(bild));
        k->setIconSize(QSize(24, 24));
        k->setToolTip(QString::fromUtf8(tipp));
        k->setGeometry(7, oben, 50, 44);
        // Seven buttons at a step of 52 put the last one at 22 + 6 * 52 = 334, ending at 378
        // inside the frame's height of 400.
        oben += 52;
    }
}

// Attaches one set of handlers to each column and to the totals. The handlers for the totals are
// set before gruppenAnlegen loads their boxes.
void FrmKontingentTafel::ereignisseAnschliessen()
{
    cmdAktion.Click = [this](int i) { cmdAktion_Click(i); };
    for (int stufe = 1; stufe <= 10; ++stufe) {
        Steuerfeld<QLineEdit>& spalte = tbStd(stufe);
        // The captured reference names a member of the window, not a loop variable, so it stays
        // valid after the loop; stufe is captured by value in the handlers below for the same
        // reason.
        spalte.Change = [this, &spalte](int i) {
            if (fuellen_)
                return;
            // Only marks the box as typed into. Nothing is stored until the box is validated, and
            // validation ignores any box other than getippt_.
            TafelGeaendert = true;
            getippt_ = spalte(i);
        };
        spalte.Click = [&spalte](int i) { TextMarkieren(spalte(i)); };
        spalte.GotFocus = [this, stufe](int i) { zelle_GotFocus(stufe, i); };
        spalte.Validate = [this, stufe](int i, bool& cancel) { zelle_Validate(stufe, i, cancel); };
        spalte.MouseUp = [this, stufe](int i, const Maus& m) { zelle_MouseUp(stufe, i, m); };
    }
    tbGesamt.Change = [this](int g) {
        if (fuellen_)
            return;
        TafelGeaendert = true;
        getippt_ = tbGesamt(g);
    };
    tbGesamt.Click = [this](int g) { TextMarkieren(tbGesamt(g)); };
    tbGesamt.GotFocus = [this](int g) {
        MausLoslassen(tbGesamt(g));
        TextMarkieren(tbGesamt(g));
    };
    tbGesamt.Validate = [this](int g, bool& cancel) { tbGesamt_Validate(g, cancel); };
}

// Settles the school type, then fills the window. The later steps build on the earlier ones: the
// file number is needed for reading, the group boxes for showing the sums.
void FrmKontingentTafel::laden()
{
    // Each step goes through abfangen separately, so that an error ends that step and not the
    // whole loading.
    const auto schritt = [this](auto&& f) { abfangen(QStringLiteral("Form_Load"), f); };
    schritt([] { FaktorenBerechnen(); });
    bool gefragt = false;
    schritt([this, &gefragt] {
        bool zahl = false;
        const int art = Profil.Schulart.trimmed().toInt(&zahl);
        // An empty or non-numeric school type is an error rather than type 0; surrounding blanks
        // are allowed, so " 2 " gives 2.
        if (!zahl)
            throw Laufzeitfehler(Fehlernummer::Typenkonflikt, QStringLiteral("Typen unverträglich"));
        GewaehlteSchulart = int16_t(art);
        if (Profil.MehrereSchularten == QLatin1String("J") || Profil.MehrereSchularten == QLatin1String("j") ||
            GewaehlteSchulart == 2) {
            auto* frage = new frmAnfrage(QString(), this);
            frage->chkStandard->hide();
            if (GewaehlteSchulart == 2)
                frage->opSchulart(1)->hide();
            frage->opSchulart(2)->setText(QStringLiteral("HS mit WRS"));
            frage->opSchulart(3)->hide();
            frage->opSchulart(5)->hide();
            // Set before the dialog is shown, so it records that the question was asked, not how
            // it was answered. It decides below which file a Grundschule opens.
            gefragt = true;
            frage->anzeigenModal();
        }
    });
    // Taken after the question, so that a type chosen there is the one this window keeps.
    schulart_ = GewaehlteSchulart;

    // Without this flag the "0" texts set below would count as typing and leave the last cell in
    // getippt_.
    fuellen_ = true;
    for (int i = 0; i < Zeilen; ++i) {
        const bool sichtbar = i < SichtbareZeilen;
        lbNr(i)->setVisible(sichtbar);
        lbBezeichnung(i)->setVisible(sichtbar);
        lbBezeichnung(i)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (int stufe = 1; stufe <= 10; ++stufe) {
            QLineEdit* zelle = tbStd(stufe)(i);
            // The Förderschule has no level 10.
            zelle->setVisible(sichtbar && !(schulart_ == 3 && stufe == 10));
            zelle->setText(QStringLiteral("0"));
            // Only the columns the school type uses take entries: 5 to 10 for types 1 and 2, 1 to
            // 4 for type 4, all for type 3.
            zelle->setEnabled(SpalteOffen(schulart_, stufe));
            zelleFaerben(zelle, Weiss);
            LesbarGesperrt(zelle);
        }
    }
    // Header index 5 is "KlaSt10", whose column was hidden above.
    if (schulart_ == 3)
        Label1(5)->hide();
    fuellen_ = false;

    const QString jahr = Schuljahr(QStringLiteral("/"));
    switch (schulart_) {
    case 1:
        Frame1->setTitle(QStringLiteral("Kontigentstundentafel Realschule ") + jahr);
        break;
    case 2:
        Frame1->setTitle(QStringLiteral("Kontingentierung der Hauptschulfächer ") + jahr);
        break;
    case 3:
        setWindowTitle(QStringLiteral("Kontigentierung der Förderschulfächer ") + jahr);
        break;
    case 4:
        Frame1->setTitle(QStringLiteral("Kontingentierung der Grundschulfächer ") + jahr);
        break;
    default:
        break;
    }
    // Any other type opens no file: dateinummer_ stays 0, which the reading and storing paths
    // check, and no group boxes are created.
    if (schulart_ >= 1 && schulart_ <= 4) {
        schritt([this, gefragt] { dateinummer_ = KontingentdateiOeffnen(Dateischulart(schulart_, gefragt), 0); });
        AktStufe = ErsteStufe(schulart_);
        schritt([this] { DatenEinlesen(AktStufe, false); });
        // Must precede berechnen, which writes totals and differences only into boxes that exist.
        schritt([this] { gruppenAnlegen(); });
        schritt([this] { berechnen(AktStufe); });
    }
    // Scaled last, so that the group boxes laid over the rows scale with them.
    schritt([this] { FormAnpassen(this, FaktorX, FaktorY); });
    // Follows the scaling because it measures the labels' final width.
    schritt([this] { koepfeEinpassen(); });
    // AktStufe is still 0 when the type has no table; the first column is used then.
    tbStd(std::max(AktStufe, 1))(0)->setFocus();
    // Reset at the very end, so that nothing done while loading makes an untouched window ask
    // about saving when it is closed.
    TafelGeaendert = false;
    getippt_ = nullptr;
}

void FrmKontingentTafel::koepfeEinpassen()
{
    // The headings stand side by side with next to no room between them ("KlaSt10" just before
    // "Diff"): in one face, each with a blank after it inside its label, none runs into the next.
    QList<Beschriftungsplatz> koepfe;
    for (int i : Label1.indizes())
        koepfe << Beschriftungsplatz{Label1(i), Label1(i)->text() + QLatin1Char(' '),
                                     Label1(i)->contentsRect().width()};
    GemeinsamEinpassen(koepfe);
}

// Level 0 has a record of its own at the front, so level n is record n + 1: level 5 is read from
// record 6. satzSchreiben uses the same shift.
StundentafelSatz FrmKontingentTafel::satzLesen(int stufe) const
{
    return SatzLesen<StundentafelSatz>(dateinummer_, stufe + 1);
}

void FrmKontingentTafel::satzSchreiben(int stufe, const StundentafelSatz& satz)
{
    SatzSchreiben(dateinummer_, stufe + 1, satz);
}

// Reads every level from the file, not from the cells. Sums therefore show what is stored, and a
// typed value counts only after its write.
Tafel FrmKontingentTafel::tafelLesen() const
{
    Tafel tafel;
    for (int stufe = 0; stufe < int(tafel.size()); ++stufe)
        tafel[size_t(stufe)] = satzLesen(stufe);
    return tafel;
}

// Refreshes titles and cells. The titles belong to `stufe` itself, while the cells run from that
// level to 10; levels below keep what they show. Level 0 is allowed and starts the cells at 1.
void FrmKontingentTafel::DatenEinlesen(int stufe, bool teilungZeigen)
{
    if (dateinummer_ == 0)
        return; // a school type without a contingent table: the grid stays at "0"
    abfangen(QStringLiteral("DatenEinlesen"), [&] {
        fuellen_ = true;
        const CaptionsSatz titel = CaptionsLesen(KontingentSatz(int16_t(schulart_), stufe));
        for (int i = 0; i < SichtbareZeilen; ++i) {
            lbBezeichnung(i)->setText(TitelText(titel.Zeile[i + 1]) + QStringLiteral(": "));
            lbNr(i)->setText(QString::number(i + 1) + QLatin1Char('.'));
            lbNr(i)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Hintergrund(lbNr(i), Nummernfarbe);
        }
        // Level 0 has no column, so the cells start at level 1 at the earliest.
        for (int l = std::max(stufe, 1); l <= 10; ++l) {
            const StundentafelSatz satz = satzLesen(l);
            for (int i = 0; i < Zeilen; ++i) {
                QLineEdit* zelle = tbStd(l)(i);
                if (ausstehend_.contains(zelle))
                    continue; // shows the value still to be stored
                zelle->setText(ZellenText(satz, i + 1, teilungZeigen));
                zelleFaerben(zelle, ZelleMarkiert(satz, i + 1) ? Markfarbe : Weiss);
            }
        }
    });
    // Outside the guarded part, so that typing is noticed again even if reading broke off.
    fuellen_ = false;
    // After a reload the cells show the file's values, except for those still due; only these keep
    // the table changed.
    TafelGeaendert = !ausstehend_.isEmpty();
    getippt_ = nullptr;
}

// Lays one total and one difference box beside each group's rows. The box index g is the group's
// position in Gruppen, and berechnen and gesamtSpeichern rely on the same numbering.
void FrmKontingentTafel::gruppenAnlegen()
{
    const QList<Gruppe> gruppen = Gruppen(schulart_);
    for (int g = 0; g < gruppen.size(); ++g) {
        const int oben = zeileOben(gruppen[g].ersteZeile - 1);
        // A group of 3 rows gets 3 * 20 - 1 = 59, which leaves a gap of one before the next group.
        const int hoehe = gruppen[g].zeilen * zeilenAbstand - 1;
        QLineEdit* gesamt = tbGesamt.laden(g, Frame1);
        gesamt->setGeometry(gesamtLinks, oben, 38, hoehe);
        gesamt->setMaxLength(3);
        // Only a Grundschule edits its totals here, which is why gesamtSpeichern can write levels
        // 1 to 4 without asking for the type.
        gesamt->setEnabled(schulart_ == 4);
        LesbarGesperrt(gesamt);
        QLineEdit* differenz = tbDifferenz.laden(g, Frame1);
        differenz->setGeometry(differenzLinks, oben, 38, hoehe);
        differenz->setToolTip(QStringLiteral("Shift+LinksKlick addiert zur Gesamtstundenzahl"));
        differenz->setEnabled(false);
        LesbarGesperrt(differenz);
        // Qt does not show children added to a window that is already visible; before that, they
        // appear together with it.
        if (isVisible()) {
            gesamt->show();
            differenz->show();
        }
    }
}

// Computes from the stored records and shows the result. Callers must write first, or the old
// values come back.
void FrmKontingentTafel::berechnen(int stufe)
{
    int foerderStufe = 1;
    if (schulart_ == 3) {
        // Levels 1 to 9 form three stages; level 0 or 10 belongs to none, and the sums shown so
        // far stay.
        foerderStufe = FoerderStufe(stufe);
        if (foerderStufe == 0)
            return;
    }
    const Ergebnis e = Berechnen(schulart_, tafelLesen(), foerderStufe);
    fuellen_ = true;
    for (int g = 0; g < e.differenz.size(); ++g) {
        // A total being typed is left alone, since setting its text would replace the unfinished
        // entry with the stored value.
        if (QLineEdit* gesamt = tbGesamt.element(g); gesamt && gesamt != getippt_)
            gesamt->setText(StundenText(e.gesamt[g]));
        if (QLineEdit* differenz = tbDifferenz.element(g)) {
            differenz->setText(StundenText(e.differenz[g]));
            Hintergrund(differenz, e.differenz[g] != 0 ? Rot : Weiss);
        }
    }
    lbWoStd(11)->setText(StundenText(e.differenzSumme));
    Hintergrund(lbWoStd(11), e.differenzSumme != 0 ? Rot : Weiss);
    lbWoStd(12)->setText(StundenText(e.gesamtSumme));
    // Levels outside the computed range have no value and keep their label: for stage 2 only the
    // labels of levels 4 to 6 change.
    for (int l = 1; l <= 10; ++l)
        if (e.wochenstunden[size_t(l)])
            lbWoStd(l)->setText(StundenText(*e.wochenstunden[size_t(l)]));
    fuellen_ = false;
}

// ---- Cells and totals ---------------------------------------------------------------------------

void FrmKontingentTafel::zelle_GotFocus(int stufe, int i)
{
    QLineEdit* zelle = tbStd(stufe)(i);
    TextMarkieren(zelle);
    const int foerderStufe = schulart_ == 3 ? FoerderStufe(stufe) : 0;
    if (foerderStufe == 0)
        return;
    // A Förderschule shows the titles, totals and weekly hours of the stage being worked on;
    // the letters stay as the toggle has them, so that an entry cannot blank a hidden letter.
    DatenEinlesen(3 * foerderStufe - 2, TeilungSehen);
    berechnen(stufe);
    // Selected a second time because setting the text during the reload clears the selection.
    TextMarkieren(zelle);
}

// Stores the cell when it is left, but only if it was typed into. Refused text cancels leaving; a
// refused write raises an error instead and is handled by ablegen.
void FrmKontingentTafel::zelle_Validate(int stufe, int i, bool& cancel)
{
    QLineEdit* zelle = tbStd(stufe)(i);
    if (getippt_ != zelle || dateinummer_ == 0)
        return;
    if (!zelleSpeichern(stufe, i))
        cancel = true; // the text stays due: leaving the cell again checks it again
}

bool FrmKontingentTafel::zelleSpeichern(int stufe, int i)
{
    const auto eingabe = ZelleLesen(tbStd(stufe)(i)->text());
    if (!eingabe) {
        zeigen(ZellenMeldung);
        return false;
    }
    // The whole record is read afresh and only this row changed, so marks and other rows keep
    // their stored values.
    StundentafelSatz satz = satzLesen(stufe);
    satz.Stunden[i + 1] = eingabe->stunden;
    // With the letters hidden the text holds none, and storing that would erase the letter in the
    // record.
    if (TeilungSehen)
        satz.Merkmal[i + 1] = MerkmalSetzen(satz.Merkmal[i + 1], StelleTeilung, eingabe->teilung);
    ablegen(tbStd(stufe)(i), [&] { satzSchreiben(stufe, satz); });
    // Comes after the write because the sums are read from the file; it is skipped when ablegen
    // throws.
    berechnen(stufe);
    return true;
}

// Acts on exactly Shift with the left button; Ctrl or Alt held as well rules it out. The new mark
// is written at once and changes both the weekly hours and the group sums.
void FrmKontingentTafel::zelle_MouseUp(int stufe, int i, const Maus& maus)
{
    if (dateinummer_ == 0 || maus.knopf != Qt::LeftButton ||
        (maus.tasten & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != Qt::ShiftModifier)
        return;
    QLineEdit* zelle = tbStd(stufe)(i);
    // The colour decides: a cell of 0 hours shows white even where the record carries the mark.
    const bool markieren = !HatHintergrund(zelle, Markfarbe);
    // The hours come from the record, so text typed but not yet validated is not stored by the
    // click.
    StundentafelSatz satz = satzLesen(stufe);
    satz.Merkmal[i + 1] =
        MerkmalSetzen(satz.Merkmal[i + 1], StelleWochenstunden, markieren ? QLatin1Char('+') : QLatin1Char(' '));
    satzSchreiben(stufe, satz);
    zelleFaerben(zelle, markieren ? Markfarbe : Weiss);
    berechnen(stufe);
    TafelGeaendert = true;
}

void FrmKontingentTafel::tbGesamt_Validate(int g, bool& cancel)
{
    if (getippt_ != tbGesamt(g))
        return;
    if (!gesamtSpeichern(g))
        cancel = true;
}

bool FrmKontingentTafel::gesamtSpeichern(int g)
{
    const auto gesamt = GesamtLesen(tbGesamt(g)->text());
    if (!gesamt) {
        zeigen(GesamtMeldung);
        return false;
    }
    // The total stands in each of levels 1 to 4: one change of the file, so that a refused write
    // leaves all four as they were.
    const int zeile = Index(schulart_, g) + 1;
    QList<QPair<int, StundentafelSatz>> saetze;
    for (int stufe = 1; stufe <= 4; ++stufe) {
        StundentafelSatz satz = satzLesen(stufe);
        satz.Gesamt[zeile] = *gesamt;
        // Level n is record n + 1 here too, so records 2 to 5 are replaced.
        saetze.append({stufe + 1, satz});
    }
    ablegen(tbGesamt(g), [&] { SaetzeErsetzen(Datei(dateinummer_).pfad(), saetze); });
    // The difference and the sum of totals follow the new total at once.
    berechnen(1);
    return true;
}

// ---- Buttons --------------------------------------------------------------------------------------

void FrmKontingentTafel::cmdAktion_Click(int i)
{
    switch (i) {
    case 0:
        drucken();
        break;
    case 1:
        if (TafelGeaendert && !speichernFragen())
            return;
        beenden_ = true;
        entladen();
        break;
    case 2:
    case 3:
        if (TafelGeaendert && !speichernFragen())
            return;
        // Moves only the level that the letters toggle reads from; the grid itself is not reloaded
        // here.
        AktStufe = StufeSchritt(schulart_, AktStufe, i == 3 ? 1 : -1);
        break;
    case 4:
        // Gets the state being switched to, because TeilungSehen is flipped only afterwards.
        DatenEinlesen(AktStufe, !TeilungSehen);
        TeilungSehen = !TeilungSehen;
        cmdAktion(4)->setToolTip(TeilungSehen ? QStringLiteral("Teilungen wieder ausblenden")
                                              : QStringLiteral("Teilungen einblenden"));
        break;
    case 5:
        HilfeZeigen(2920);
        break;
    case 6:
        speichernFragen();
        break;
    default:
        break;
    }
}

// Wraps the writes of cells and totals so that the due set, getippt_ and TafelGeaendert stay in
// step with the file.
void FrmKontingentTafel::ablegen(QLineEdit* box, const std::function<void()>& schreiben)
{
    // A refused store keeps the box due and the table changed: "Speichern" and closing try again.
    try {
        schreiben();
    } catch (...) {
        ausstehend_.insert(box);
        TafelGeaendert = true;
        // Cleared only for this box: ausstehendSpeichern may store one box while another is being
        // typed into.
        if (getippt_ == box)
            getippt_ = nullptr;
        // Passed on so that the caller neither recomputes nor reports success.
        throw;
    }
    ausstehend_.remove(box);
    if (getippt_ == box)
        getippt_ = nullptr;
    TafelGeaendert = !ausstehend_.isEmpty();
}

// Returns whether the caller may go on. False comes only after "Ja" when a due value was refused
// again, either for its text or by the write.
bool FrmKontingentTafel::speichernFragen()
{
    const Antwort antwort = zeigen(QStringLiteral("Sollen die Änderungen gespeichert werden?"), Symbol::Frage,
                                   Knoepfe::JaNein, QStringLiteral("Kleine Anfrage..."));
    // Every accepted cell, total and mark is in the file already; what is still due is a cell or
    // total whose store was refused. "Ja" stores it now, or says again why it cannot and the
    // window stays; "Nein" shows the file's values again. No record is written from the buffer
    // of another level.
    if (!ausstehend_.isEmpty() && dateinummer_ != 0) {
        if (antwort == Antwort::Ja) {
            // Stays false if the store throws, so an error counts as not saved.
            bool gespeichert = false;
            abfangen(QStringLiteral("Speichern"), [&] { gespeichert = ausstehendSpeichern(); });
            if (!gespeichert)
                return false;
        } else {
            // Must be emptied before the reload, because DatenEinlesen skips cells that are still
            // due.
            ausstehend_.clear();
            // For a Förderschule the first level of the current stage: AktStufe 5 gives 3 * 2 - 2
            // = 4, and AktStufe 0 falls back to stage 1, level 1.
            const int stufe = schulart_ == 3 ? 3 * std::max(FoerderStufe(AktStufe), 1) - 2 : ErsteStufe(schulart_);
            DatenEinlesen(stufe, TeilungSehen);
            berechnen(std::max(AktStufe, 1));
        }
    }
    TafelGeaendert = false;
    return true;
}

// Finds each due box again among totals and cells and stores it through the normal path, text
// check included. The first refusal ends the run and leaves the remaining boxes due.
bool FrmKontingentTafel::ausstehendSpeichern()
{
    // Loops over a copy, since each successful store removes its box from ausstehend_.
    for (QLineEdit* box : QList<QLineEdit*>(ausstehend_.begin(), ausstehend_.end())) {
        bool gespeichert = true;
        for (int g : tbGesamt.indizes())
            if (tbGesamt(g) == box)
                gespeichert = gesamtSpeichern(g);
        for (int stufe = 1; stufe <= 10; ++stufe)
            for (int i = 0; i < Zeilen; ++i)
                if (tbStd(stufe).element(i) == box)
                    gespeichert = zelleSpeichern(stufe, i);
        if (!gespeichert)
            return false;
    }
    return true;
}

void FrmKontingentTafel::drucken()
{
    try {
        FensterbildDrucken(*this, 2, Frame2);
    } catch (...) {
        // Whatever state the failed printing left the buttons in, they are shown again before the
        // message.
        Frame2->show();
        zeigen(QStringLiteral("Der Ausdruck wurde abgebrochen!"));
    }
}

// ---- Closing ----------------------------------------------------------------------------------------

void FrmKontingentTafel::Form_Unload()
{
    DateiSchliessen(dateinummer_);
    // Back to 0, the value the other methods take as "no file".
    dateinummer_ = 0;
}
