/*
 * Edits the 50 subject rows of one school type, whose records lie in the subject file that laden
 * opens. Leaving a field stores it: the validation handlers read the record, change their part and
 * write it back, so closing needs no save of the rows. Renaming an abbreviation everywhere and
 * moving rows touch several files, so they work on whole copies in memory that are put in place
 * together. AktZeile, AltKurz and KuerzelGeaendert carry the last row, its abbreviation and a
 * pending change from the field events to the buttons and checks.
 */
#include "masterdata/FrmFach.h"

#include "core/Beschriftungen.h"
#include "core/Dateiroutinen.h"
#include "core/Dialogdienst.h"
#include "core/Fensterzustand.h"
#include "core/Jahresdateien.h"
#include "core/KuerzelErsetzen.h"
#include "core/Laufzeitfehler.h"
#include "core/Programm.h"
#include "core/Puffer.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "core/Textroutinen.h"
#include "core/Umwandlung.h"
#include "masterdata/Fachregeln.h"
#include "masterdata/Rasterfelder.h"
#include "masterdata/Titelbeschriftung.h"
#include "platform/Fensterhilfen.h"
#include "platform/Fortschrittsfenster.h"
#include "platform/Hilfe.h"
#include "platform/frmAnfrage.h"
#include "printing/Listendruck.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QStyle>

using namespace Fachregeln;
using Rasterregeln::Kurz4;

namespace {

Antwort zeigen(const Meldung& m)
{
    return Dialoge().meldung(m);
}

const QColor kanonFarbe(255, 128, 128);
const QColor agFarbe(Qt::yellow);

// Design positions (800 x 600): two blocks of 25 rows and the columns of a row.
constexpr int blockLinks[2] = {6, 398};
constexpr int ersteZeileOben = 36;
constexpr int zeilenHoehe = 17;
constexpr Rasterfelder::Spalte spalten[5] = {
    {"Nr", 0, 24}, {"Fächerkanon", 26, 152}, {"KZ", 180, 38}, {"Fachbezeichnung", 220, 126}, {"Zeitwert", 348, 38}};
constexpr int blockBreite = 388;

// The heading's text as the window has always had it; each word is drawn over its column.
const QString kopfText =
    QStringLiteral("  Nr    Fächerkanon                                 KZ        Fachbezeichnung   Zeitwert");

// Labels are painted with the Window colour and line edits with Base, so both are set and one
// function serves both kinds. A label also needs autoFillBackground, without which its background
// stays unpainted.
void hintergrund(QWidget* w, const QColor& farbe)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, farbe);
    p.setColor(QPalette::Base, farbe);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Brings a text to exactly 20 characters: a name of 3 gets 17 blanks, one of 25 loses its last 5.
QString zwanzig(const QString& text)
{
    return (text + QString(20, QLatin1Char(' '))).left(20);
}

const QString tippWieAG = QStringLiteral("DoppelKlick Fach wie AG");
const QString tippWertFest = QStringLiteral("Zeitwert kann nicht geändert werden");

} // namespace

FrmFach::FrmFach() : Fenster(QStringLiteral("FrmFach"))
{
    Rasterfelder::FensterEinrichten(*this, QStringLiteral("Eingabe der Fächer Realschule"), 560);
    steuerelementeAnlegen();
    ereignisseAnschliessen();
    laden();
}

void FrmFach::steuerelementeAnlegen()
{
    Frame1 = Rasterfelder::ZeilenrahmenAnlegen(*this, QStringLiteral("Auflistung der Fächer"), 792,
                                               ersteZeileOben + 25 * zeilenHoehe + 8);
    // The two column headings take the indexes 101 and 102 of the title array, clear of the rows 1
    // to 50, so a handler can tell them from rows by the number alone.
    for (int b = 0; b < 2; ++b)
        lbBezeichnung.aufnehmen(101 + b, new Rasterfelder::Spaltenkopf(Frame1, spalten, blockBreite, kopfText))
            ->setGeometry(blockLinks[b], 18, blockBreite, 16);
    QList<QWidget*> folge;
    for (int n = 1; n <= Zeilen; ++n) {
        // Row 25 gives block 24 / 25 = 0 and place 24, row 26 gives block 1 and place 0, the top
        // of the right half.
        const int links = blockLinks[(n - 1) / 25];
        const int oben = ersteZeileOben + ((n - 1) % 25) * zeilenHoehe;
        const auto platz = [&](int spalte) {
            return QRect(links + spalten[spalte].links, oben, spalten[spalte].breite, zeilenHoehe);
        };
        const auto ort = [&](QWidget* w, int spalte) { w->setGeometry(platz(spalte)); };
        QLabel* nr = lbNr.laden(n, Frame1);
        ort(nr, 0);
        nr->setText(QStringLiteral("%1.").arg(n));
        nr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QLabel* titel = lbBezeichnung.aufnehmen(n, new Titelbeschriftung(Frame1));
        ort(titel, 1);
        titel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        folge << Rasterfelder::FeldAnlegen(tbKurz, n, Frame1, platz(2), Satzcodec::breite(&FachSatz::Kurz))
              << Rasterfelder::FeldAnlegen(tbLang, n, Frame1, platz(3), Satzcodec::breite(&FachSatz::Name));
        QLineEdit* wert = Rasterfelder::FeldAnlegen(tbWert, n, Frame1, platz(4));
        wert->setReadOnly(true); // changed by a left click only
        wert->setAlignment(Qt::AlignCenter);
        wert->setFocusPolicy(Qt::ClickFocus);
    }

    Frame2 = Rasterfelder::AktionsrahmenAnlegen(*this, QRect(4, Frame1->geometry().bottom() + 6, 792, 66));
    const Rasterfelder::Knopf knoepfe[] = {
        {0, "", QStyle::SP_FileDialogContentsView, "Fächerliste drucken", QRect(8, 18, 40, 38)},
        {1, "", QStyle::SP_DialogCloseButton, "Beenden", QRect(54, 18, 40, 38)},
        {2, "Fach löschen", QStyle::SP_CustomBase, "", QRect(104, 18, 110, 38)},
        {3, "Fach einfügen", QStyle::SP_CustomBase, "", QRect(220, 18, 110, 38)},
        {4, "Fach ist AG", QStyle::SP_CustomBase, "Doppelklick auf den Fächerkanon macht ein Fach zur AG",
         QRect(336, 18, 100, 38)},
        {6, "Zeitwert ändern", QStyle::SP_CustomBase, "Linksklick in den Zeitwert einer AG ändert ihn",
         QRect(442, 18, 110, 38)},
        {5, "", QStyle::SP_DialogHelpButton, "Hilfe", QRect(558, 18, 40, 38)},
    };
    Rasterfelder::KnoepfeAnlegen(cmdAktion, Frame2, knoepfe);
    chkStandard = new QCheckBox(QStringLiteral("Als Standarddatei speichern"), Frame2);
    chkStandard->setToolTip(QStringLiteral("Beim Schließen werden die Fächer die Standarddatei der Schulart."));
    steuer(chkStandard, QStringLiteral("chkStandard"));
    chkStandard->setGeometry(608, 18, 180, 38);
    for (int i : {0, 1, 2, 3, 4, 6, 5})
        folge << cmdAktion(i);
    folge << chkStandard;
    Rasterfelder::TabfolgeSetzen(folge);
}

void FrmFach::ereignisseAnschliessen()
{
    cmdAktion.Click = [this](int i) { cmdAktion_Click(i); };
    cmdAktion.GotFocus = [this](int i) { MausLoslassen(cmdAktion(i)); };
    // "Fach löschen" reaches a row whose abbreviation would not be let go.
    ereignisse(cmdAktion(2)).CausesValidation = false;
    ereignisse(chkStandard).Click = [this] { speichern = chkStandard->isChecked(); };

    tbKurz.GotFocus = [this](int r) { tbKurz_GotFocus(r); };
    tbKurz.Click = [this](int r) { TextMarkieren(tbKurz(r)); };
    tbKurz.Change = [this](int) { KuerzelGeaendert = true; };
    tbKurz.Validate = [this](int r, bool& cancel) { tbKurz_Validate(r, cancel); };
    tbLang.GotFocus = [this](int r) {
        MausLoslassen(tbLang(r));
        Rasterfelder::FeldBetreten(tbKurz, r, tbLang(r));
    };
    tbLang.Validate = [this](int r, bool&) {
        // Only the name is replaced in a freshly read record, so the abbreviation, flag and factor
        // stored by the other handlers survive.
        FachSatz f = fachLesen(r);
        f.Name = zwanzig(tbLang(r)->text());
        fachSchreiben(r, f);
    };
    // A click on a button takes the focus out of the row, so the row and its abbreviation are
    // noted on leaving; delete and insert work on AktZeile, and the delete question names AltKurz.
    const auto verlassen = [this](int r) {
        AktZeile = int16_t(r);
        AltKurz = Kurz4(tbKurz(r)->text());
    };
    tbKurz.LostFocus = verlassen;
    tbLang.LostFocus = verlassen;
    tbWert.GotFocus = [this](int r) {
        if (IstLeer(tbKurz(r)->text()))
            tbKurz(r)->setFocus();
    };
    tbWert.Change = [this](int) { KuerzelGeaendert = true; };
    tbWert.MouseUp = [this](int r, const Maus& m) { tbWert_MouseUp(r, m); };
    tbWert.Validate = [this](int r, bool& cancel) { tbWert_Validate(r, cancel); };
    lbBezeichnung.DblClick = [this](int n) { lbBezeichnung_DblClick(n); };
}

// Shuts off what needs an open subject file. Closing and help stay usable, while the check box
// that would save the rows as the standard file is disabled too.
void FrmFach::sperren()
{
    Frame1->setEnabled(false);
    for (int i : {0, 2, 3})
        cmdAktion(i)->setEnabled(false);
    chkStandard->setEnabled(false);
}

// Fills the window in an order that later steps depend on: the school type decides the number of
// canon rows, the files and the titles, and only then can rows be repaired and shown. Steps
// wrapped in schritt fail one by one, whereas a school type without canon rows or a failed opening
// ends the loading.
void FrmFach::laden()
{
    const auto schritt = [this](auto&& f) { abfangen(QStringLiteral("Form_Load"), f); };
    schritt([this] {
        FaktorenBerechnen();
        FormAnpassen(this, FaktorX, FaktorY);
    });
    schritt([] {
        // A school type that is no number is reported; the last one chosen stays.
        bool zahl = false;
        const int art = Profil.Schulart.trimmed().toInt(&zahl);
        if (!zahl)
            throw Laufzeitfehler(Fehlernummer::Typenkonflikt, QStringLiteral("Typen unverträglich"));
        GewaehlteSchulart = int16_t(art);
    });
    if (Profil.MehrereSchularten == QLatin1String("J") || Profil.MehrereSchularten == QLatin1String("j")) {
        auto* frage = new frmAnfrage;
        frage->chkStandard->hide();
        frage->anzeigenModal();
    }
    // A Hauptschule with Werkrealschule keeps the subjects of the Hauptschule.
    schulart_ = GewaehlteSchulart == 5 ? 2 : GewaehlteSchulart;
    AnzahlRegelfaecher = int16_t(Fachregeln::AnzahlRegelfaecher(schulart_));
    if (AnzahlRegelfaecher == 0) {
        zeigen(Meldung{QStringLiteral("Für diese Schulart gibt es keine Fächerliste."), QStringLiteral("Hinweis..."),
                       Symbol::Information, Knoepfe::Ok, 0});
        sperren();
        return;
    }
    CaptionsSatz titel = Satzcodec::leer<CaptionsSatz>();
    setWindowTitle(TitelAnfang(schulart_) + Schuljahr(QStringLiteral("/")));
    // A subject file or hour table of the older layout that cannot be converted is not shown:
    // its records would read, and be written back, scrambled.
    const bool geoeffnet = abfangen(QStringLiteral("Form_Load"), [&] {
        FachDateinummer = FachdateiOeffnen(int16_t(schulart_), 0);
        pfadFach_ = Datei(FachDateinummer).pfad();
        static const char* const buchstaben[] = {"RS", "HS", "FS", "GS"};
        // The index lies within 0 to 3, because school types without canon rows have already left
        // above. Type 2 gives HS, and the hour table is looked up under STHS.
        const QString b = QLatin1String(buchstaben[schulart_ - 1]);
        UmwandelnVorDemOeffnen(QStringLiteral("ST"), b, Schuljahr(QStringLiteral("_")));
        pfadTafel_ = JahresdateiPfad(QStringLiteral("ST") + b, 0);
        pfadDAT_ = PfadDAT;
        pfadLEH_ = PfadLEH;
        pfadStandard_ = DateinameAufloesen(ProgrammPfad + StandarddateiName(schulart_));
    });
    // The number 0 marks that no subject file is open; Form_Unload tests it before it builds a
    // standard file.
    if (!geoeffnet) {
        DateiSchliessen(FachDateinummer);
        FachDateinummer = 0;
        pfadFach_.clear();
        sperren();
        return;
    }
    schritt([] { FachLeeren(FachLeer, true); });
    schritt([&] { titel = CaptionsLesen(KanonSatz(int16_t(schulart_))); });

    const int N = AnzahlRegelfaecher;
    std::vector<FachSatz> faecher;
    schritt([&] {
        faecher = SaetzeLesen<FachSatz>(pfadFach_);
        std::vector<FachSatz> vorlage;
        bool kanonLeer = false;
        // A missing standard file matters only if a canon row is blank and would take its subject
        // from there; with all canon rows filled nothing is reported.
        for (int n = 1; n <= N; ++n)
            kanonLeer = kanonLeer || IstLeer(faecher[size_t(n - 1)].Kurz);
        if (QFile::exists(pfadStandard_)) {
            const Satzdatei standard(pfadStandard_, FachSatz::Laenge, Anlegen::BeimSchreiben);
            for (int n = 1; n <= Zeilen; ++n)
                vorlage.push_back(standard.lesen<FachSatz>(n));
        } else if (kanonLeer) {
            zeigen(StandarddateiFehlt(StandarddateiName(schulart_)));
        }
        // Laden returns the rows it repaired; with none the file is left untouched. Repairs are
        // written before the rows are shown, so window and file agree.
        if (!Fachregeln::Laden(faecher, vorlage, N).empty())
            DateienErsetzen({MitSaetzen(pfadFach_, faecher)});
    });
    // Each row is a step of its own. The return inside ends just that row, so rows beyond the end
    // of a short file keep their title and stay blank.
    for (int n = 1; n <= Zeilen; ++n) {
        schritt([&, n] {
            if (n <= N) {
                hintergrund(lbNr(n), kanonFarbe);
                hintergrund(tbWert(n), kanonFarbe);
            }
            lbBezeichnung(n)->setText(TitelText(titel.Zeile[n]) + QLatin1Char(':'));
            lbBezeichnung(n)->setToolTip(n < N ? QString() : QStringLiteral("Doppelklick Fach wie AG"));
            tbWert(n)->setEnabled(false);
            tbWert(n)->setToolTip(tippWertFest);
            if (n > int(faecher.size()))
                return;
            const FachSatz& f = faecher[size_t(n - 1)];
            zeileZeigen(n, f, true);
            // The last canon row can be a working group too, and then yellow covers the canon
            // colour set above. With 31 canon rows, rows 1 to 30 stay fixed and rows from 31 on
            // can switch.
            if (n >= N && f.Kennung == QLatin1String("A")) {
                hintergrund(lbBezeichnung(n), agFarbe);
                lbBezeichnung(n)->setToolTip(QStringLiteral("DoppelKlick Fach wieder Klassenfach"));
                hintergrund(tbWert(n), agFarbe);
                tbWert(n)->setEnabled(true);
                tbWert(n)->setToolTip(QStringLiteral("Ändern mit LinkskLick"));
                tbWert(n)->setCursor(Qt::WhatsThisCursor);
            }
        });
    }
    schritt([this] {
        FormZentrieren(Frame1);
        FormZentrieren(Frame2);
    });
    // Filling the fields can set the flag through their Change handlers; cleared here, it stands
    // for changes made after loading.
    KuerzelGeaendert = false;
    tbKurz(1)->setFocus();
}

void FrmFach::zeileZeigen(int n, const FachSatz& f, bool getrimmt)
{
    tbKurz(n)->setText(getrimmt ? Trimmen(f.Kurz) : Kurz4(f.Kurz));
    tbLang(n)->setText(getrimmt ? Trimmen(f.Name) : zwanzig(f.Name));
    tbWert(n)->setText(IstLeer(f.Kurz) ? (getrimmt ? QString() : QStringLiteral(" ")) : FaktorText(f.Faktor));
}

// Switches the look and the use of a row together: the time value is enabled only for a working
// group, since a left click on it changes the value.
void FrmFach::agZeigen(int n, bool ag, const QString& titelTipp, const QString& wertTipp)
{
    if (ag) {
        hintergrund(lbBezeichnung(n), agFarbe);
        hintergrund(tbWert(n), agFarbe);
        tbWert(n)->setEnabled(true);
        tbWert(n)->setCursor(Qt::WhatsThisCursor);
    } else {
        hintergrund(lbBezeichnung(n), QApplication::palette().color(QPalette::Window));
        hintergrund(tbWert(n), Qt::white);
        tbWert(n)->setEnabled(false);
        tbWert(n)->setCursor(Qt::ArrowCursor);
    }
    lbBezeichnung(n)->setToolTip(titelTipp);
    tbWert(n)->setToolTip(wertTipp);
}

FachSatz FrmFach::fachLesen(int r) const
{
    return SatzLesen<FachSatz>(FachDateinummer, r);
}

void FrmFach::fachSchreiben(int r, const FachSatz& f)
{
    SatzSchreiben(FachDateinummer, r, f);
}

// ---- Fields -------------------------------------------------------------------------------------

void FrmFach::tbKurz_GotFocus(int r)
{
    MausLoslassen(tbKurz(r));
    // KurzfeldBetreten may send the focus to another row. That row's own GotFocus then sets
    // ZielTextfeld and AltKurz, so nothing is noted for this one.
    if (Rasterfelder::KurzfeldBetreten(tbKurz, r) != r)
        return;
    ZielTextfeld = tbKurz(r);
    // Kept for tbKurz_Validate, which puts this text back after a refusal and takes it as the old
    // abbreviation in a rename.
    AltKurz = tbKurz(r)->text();
    TextMarkieren(tbKurz(r));
}

void FrmFach::tbKurz_Validate(int r, bool& cancel)
{
    QLineEdit* feld = tbKurz(r);
    const QString k = Kurz4(feld->text());
    std::vector<FachSatz> faecher;
    for (int i = 1; i <= Zeilen; ++i)
        faecher.push_back(fachLesen(i));
    // A code the file holds, left unchanged, is taken as it stands: refusing it would keep the
    // window from being left at all where the year's codes were made elsewhere.
    const bool wieGespeichert = !IstLeer(k) && k == Kurz4(faecher[size_t(r - 1)].Kurz);
    // Row 50 has no successor, so the test for a filled next row stops at 49 and does not reach
    // for a 51st field.
    const Urteil u =
        wieGespeichert ? Urteil{} : KurzPruefen(faecher, r, k, r < Zeilen && !IstLeer(tbKurz(r + 1)->text()));
    if (u.ablehnen) {
        zeigen(u.meldung);
        feld->setText(AltKurz);
        TextMarkieren(feld);
        cancel = true;
        // Cleared after setText, whose Change event could set it again although the old text is
        // back.
        KuerzelGeaendert = false;
        return;
    }
    // The parts are tested from left to right, so the question appears only for a filled, changed
    // abbreviation that UmbenennungFragen lets through. Any answer but Ja stores the new
    // abbreviation in the subject record alone.
    const bool umbenennen = !IstLeer(k) && KuerzelGeaendert && Rasterregeln::UmbenennungFragen(AltKurz, k) &&
                            zeigen(Umbenennungsfrage(AltKurz, k)) == Antwort::Ja;
    FachSatz f = fachLesen(r);
    f.Kurz = k;
    // A row that was blank showed no time value, so it appears together with the first
    // abbreviation, taken from the stored factor.
    if (!IstLeer(k))
        tbWert(r)->setText(FaktorText(f.Faktor));
    if (umbenennen) {
        // The timetables, the assignment rows and the subject record change together.
        const bool mitKlassen = DateiVorhanden(pfadDAT_), mitLehrern = DateiVorhanden(pfadLEH_);
        auto klassen = mitKlassen ? SaetzeLesen<KlasseSatz>(pfadDAT_) : std::vector<KlasseSatz>{};
        auto lehrer = mitLehrern ? SaetzeLesen<LehrerSatz>(pfadLEH_) : std::vector<LehrerSatz>{};
        auto alle = SaetzeLesen<FachSatz>(pfadFach_);
        QString alt = AltKurz;
        Fortschrittsfenster fortschritt;
        const Umbenennung geaendert = KuerzelErsetzen(alt, k, 1, int16_t(schulart_), klassen, lehrer, &fortschritt);
        alle[size_t(r - 1)] = f;
        QList<QPair<QString, QByteArray>> dateien{MitSaetzen(pfadFach_, alle)};
        if (!geaendert.klassen.empty())
            dateien << MitSaetzen(pfadDAT_, klassen);
        if (!geaendert.lehrer.empty())
            dateien << MitSaetzen(pfadLEH_, lehrer);
        DateienErsetzen(dateien);
    } else {
        fachSchreiben(r, f);
    }
    KuerzelGeaendert = false;
}

void FrmFach::tbWert_MouseUp(int r, const Maus& m)
{
    if (m.knopf != Qt::LeftButton || IstLeer(tbKurz(r)->text()))
        return;
    tbWert(r)->setText(NaechsterZeitwert(tbWert(r)->text()));
}

void FrmFach::tbWert_Validate(int r, bool& cancel)
{
    if (IstLeer(tbKurz(r)->text())) {
        cancel = true;
    } else {
        FachSatz f = fachLesen(r);
        // The text becomes the stored code and is shown again from that code, so the field shows
        // exactly what the record holds.
        f.Faktor = FaktorCode(tbWert(r)->text());
        tbWert(r)->setText(FaktorText(f.Faktor));
        fachSchreiben(r, f);
    }
    KuerzelGeaendert = false;
}

void FrmFach::lbBezeichnung_DblClick(int n)
{
    // Rows before the last canon row are never working groups, and the upper limit keeps out the
    // two headings.
    if (n < AnzahlRegelfaecher || n > Zeilen)
        return;
    FachSatz f = fachLesen(n);
    if (f.Kennung != QLatin1String("A")) {
        if (!IstLeer(f.Kurz)) {
            f.Kennung = QStringLiteral("A");
            agZeigen(n, true, QStringLiteral("DoppelKlick Fach wieder normal"),
                     QStringLiteral("Ändern mit LinksKLick"));
        }
    } else {
        // A working group's own time value must not survive the change back, because the field is
        // disabled afterwards and a click could no longer change it; it returns to 1/1.
        f.Kennung = QStringLiteral(" ");
        f.Faktor = FaktorCode(QStringLiteral("1/1"));
        tbWert(n)->setText(FaktorText(f.Faktor));
        agZeigen(n, false, tippWieAG, tippWertFest);
    }
    fachSchreiben(n, f);
}

// ---- Buttons and row operations -----------------------------------------------------------------

void FrmFach::cmdAktion_Click(int i)
{
    switch (i) {
    case 0:
        // The subject list of this window's file in the preview, from where it can be printed.
        abfangen(QStringLiteral("cmdAktion_Click"), [this] { ListeVorschauen(4, 0, FachDateinummer); });
        return;
    case 1:
        entladen();
        return;
    case 2:
        // AktZeile is the row last left. With 31 canon rows, 31 and below are refused and 32 is
        // the first row that can be deleted; inserting has the same limit.
        if (AktZeile <= AnzahlRegelfaecher)
            zeigen(RegelfachNichtLoeschen());
        else if (zeigen(LoeschFrage(AltKurz)) == Antwort::Ja)
            FachLöschen(AktZeile);
        break;
    case 3:
        if (AktZeile > AnzahlRegelfaecher)
            FachEinfügen(AktZeile);
        else
            zeigen(RegelfachNichtEinfuegen());
        break;
    case 5:
        HilfeZeigen(1610);
        if (AktZeile >= 1)
            tbKurz(AktZeile)->setFocus();
        return;
    default:
        return;
    }
    // After a delete or insert, umbauen has pointed ZielTextfeld to the row worked on; after a
    // refusal it is still the abbreviation field entered last.
    if (ZielTextfeld)
        ZielTextfeld->setFocus();
}

void FrmFach::zeilenNachUmbau(const std::vector<FachSatz>& faecher, int von, bool loeschen)
{
    // Rows above von have not moved. von lies beyond the canon rows, as cmdAktion_Click lets no
    // other row through, so the plain colours set by agZeigen fit.
    for (int n = von; n <= Zeilen; ++n) {
        const FachSatz& f = faecher[size_t(n - 1)];
        zeileZeigen(n, f, false);
        const bool ag = f.Kennung == QLatin1String("A");
        // The tooltip texts as the window has always had them after a delete or an insert.
        if (ag)
            agZeigen(n, true, QStringLiteral("DoppelKlick Fach wieder normal"),
                     loeschen ? QStringLiteral("Ändern mit LinksKLick") : QStringLiteral("Ändern mit LinksKlick"));
        else
            agZeigen(n, false, loeschen && n < Zeilen ? QStringLiteral("DoppelKLick Fach wie AG") : tippWieAG,
                     tippWertFest);
    }
}

// A row operation on the subject file and the year's hour table, put in place together or not at
// all; `aendern` is the rule that moves the rows or says why it may not.
void FrmFach::umbauen(const QString& prozedur, int r, bool loeschen,
                      const std::function<Urteil(std::vector<FachSatz>&, std::vector<StundentafelSatz>&)>& aendern)
{
    abfangen(prozedur, [&] {
        // The rule works on copies read from the files, so a refusal leaves both the files and the
        // window as they were.
        auto faecher = SaetzeLesen<FachSatz>(pfadFach_);
        const bool mitTafel = DateiVorhanden(pfadTafel_);
        auto tafeln = mitTafel ? SaetzeLesen<StundentafelSatz>(pfadTafel_) : std::vector<StundentafelSatz>{};
        const Urteil u = aendern(faecher, tafeln);
        if (u.ablehnen) {
            zeigen(u.meldung);
            return;
        }
        // Both files go into one list because the hour table names subjects by record number: if
        // only the subject file changed, those numbers would point to a neighbouring subject.
        QList<QPair<QString, QByteArray>> dateien{MitSaetzen(pfadFach_, faecher)};
        if (mitTafel)
            dateien << MitSaetzen(pfadTafel_, tafeln);
        DateienErsetzen(dateien);
        zeilenNachUmbau(faecher, r, loeschen);
        ZielTextfeld = tbKurz(r);
        tbKurz(r)->setFocus();
        TextMarkieren(tbKurz(r));
    });
}

void FrmFach::FachLöschen(int r)
{
    umbauen(QStringLiteral("FachLöschen"), r, true,
            [&](auto& faecher, auto& tafeln) { return Fachregeln::FachLoeschen(faecher, tafeln, r, FachLeer); });
    // Refilling the rows can raise Change events; without this the next check could take an
    // untouched row for a changed one.
    KuerzelGeaendert = false;
}

void FrmFach::FachEinfügen(int r)
{
    umbauen(QStringLiteral("FachEinfügen"), r, false,
            [&](auto& faecher, auto& tafeln) { return Fachregeln::FachEinfuegen(faecher, tafeln, r, FachLeer); });
}

void FrmFach::Form_Unload()
{
    if (speichern && FachDateinummer != 0) {
        // The standard file becomes the subject file of this year, whole or not at all.
        QByteArray inhalt;
        // The records are gathered in memory first, so a read that throws leaves the old standard
        // file in place.
        for (int n = 1; n <= Zeilen; ++n)
            inhalt += Satzcodec::inBytes(fachLesen(n));
        DateiErsetzen(pfadStandard_, inhalt);
    }
    DateiSchliessen(FachDateinummer);
}
