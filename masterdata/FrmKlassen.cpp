/*
 * Shows the class records in a grid, checks a field when it is left and writes it to the class
 * file, keeping the links in the teacher records in step. laden opens the files and fills the
 * rows; the Validate handlers reread a record, change their own fields and write it through
 * klasseSchreiben, which also updates gezeigt_ for the comparison in Form_Activate. AktZeile,
 * AltKurz and KuerzelGeaendert carry the row left last, its name and whether a name was edited
 * between events. Row operations rewrite whole files; schliessen works out the teachers' links
 * anew before unloading.
 */
#include "masterdata/FrmKlassen.h"

#include "core/Dateiroutinen.h"
#include "core/Dialogdienst.h"
#include "core/Fensterzustand.h"
#include "core/Jahresdateien.h"
#include "core/KuerzelErsetzen.h"
#include "core/Laufzeitfehler.h"
#include "core/Puffer.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "core/Suchen.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "masterdata/Klassenregeln.h"
#include "masterdata/Rasterfelder.h"
#include "masterdata/Rasterregeln.h"
#include "platform/Fensterhilfen.h"
#include "platform/Fortschrittsfenster.h"
#include "platform/Hilfe.h"
#include "platform/frmAnfrage.h"
#include "platform/frmFortschritt.h"
#include "printing/Listendruck.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QProgressBar>
#include <QStyle>
#include <optional>

using namespace Klassenregeln;

namespace {

const QString vierBlanks = QStringLiteral("    ");

// Design positions (800 x 600): the two blocks of 23 rows and the columns of a row.
constexpr int blockLinks[2] = {8, 302};
// The headings end at 16 + 16 = 32. Row 23 starts at 34 + 22 * 16 = 386 and ends at 402, inside
// the frame of 416.
constexpr int ersteZeileOben = 34;
constexpr int zeilenHoehe = 16;
// Offsets count from the left edge of a block. steuerelementeAnlegen names the columns by their
// index here, so the order of the entries is fixed.
constexpr Rasterfelder::Spalte spalten[9] = {{"Nr", 0, 24},          {"Klasse", 26, 40}, {"Lehrer", 68, 40},
                                             {"Vertreter", 110, 40}, {"Raum", 152, 40},  {"Ju", 194, 24},
                                             {"Mä", 220, 24},        {"SZ", 246, 24},    {"KS", 272, 20}};
constexpr int blockBreite = 292;

Antwort zeigen(const Meldung& m)
{
    return Dialoge().meldung(m);
}

} // namespace

FrmKlassen::FrmKlassen() : Fenster(QStringLiteral("FrmKlassen"))
{
    Rasterfelder::FensterEinrichten(*this, QStringLiteral("Eingabe der Klassen"), 505);
    steuerelementeAnlegen();
    ereignisseAnschliessen();
    laden();
}

void FrmKlassen::steuerelementeAnlegen()
{
    Frame1 = Rasterfelder::ZeilenrahmenAnlegen(*this, QStringLiteral("Auflistung der Klassen"), 602, 416);
    for (int b = 0; b < 2; ++b)
        lbBezeichnung.aufnehmen(b, new Rasterfelder::Spaltenkopf(Frame1, spalten, blockBreite))
            ->setGeometry(blockLinks[b], 16, blockBreite, 16);

    auto feld = [&](Steuerfeld<QLineEdit>& feldArray, int r, int spalte, QString KlasseSatz::*satzfeld) {
        const int block = r <= 23 ? 0 : 1;
        const int zeile = r <= 23 ? r - 1 : r - 24;
        return Rasterfelder::FeldAnlegen(feldArray, r, Frame1,
                                         QRect(blockLinks[block] + spalten[spalte].links,
                                               ersteZeileOben + zeile * zeilenHoehe, spalten[spalte].breite,
                                               zeilenHoehe),
                                         Satzcodec::breite(satzfeld));
    };
    for (int r = 1; r <= Zeilen; ++r) {
        const int block = r <= 23 ? 0 : 1;
        const int zeile = r <= 23 ? r - 1 : r - 24;
        QLabel* nr = lbNr.laden(r, Frame1);
        nr->setGeometry(blockLinks[block], ersteZeileOben + zeile * zeilenHoehe, spalten[0].breite, zeilenHoehe);
        nr->setText(QStringLiteral("%1.").arg(r));
        // The boys stand in tbSchüler, the sum in tbJungen.
        feld(tbKurz, r, 1, &KlasseSatz::Kurz);
        feld(tbKlLehrer, r, 2, &KlasseSatz::KlLehrer);
        feld(tbVertreter, r, 3, &KlasseSatz::Vertreter);
        feld(tbKlRaum, r, 4, &KlasseSatz::KlRaum);
        feld(tbSchüler, r, 5, &KlasseSatz::Jungen);
        feld(tbMädchen, r, 6, &KlasseSatz::Maedchen);
        // Not for typing: the sum comes from zahlValidate and the grade from tbKurz_Validate.
        feld(tbJungen, r, 7, &KlasseSatz::Schueler)->setEnabled(false);
        feld(tbKlStufe, r, 8, &KlasseSatz::KlStufe)->setEnabled(false);
    }

    fraLehrerliste = new QGroupBox(QStringLiteral("Lehrerliste"), this);
    steuer(fraLehrerliste, QStringLiteral("fraLehrerliste"));
    fraLehrerliste->setGeometry(612, 4, 182, 250);
    libLehrer = new QListWidget(fraLehrerliste);
    steuer(libLehrer, QStringLiteral("libLehrer"));
    libLehrer->setGeometry(8, 18, 166, 224);
    fraRaumliste = new QGroupBox(QStringLiteral("Raumliste"), this);
    steuer(fraRaumliste, QStringLiteral("fraRaumliste"));
    fraRaumliste->setGeometry(612, 258, 182, 162);
    libRäume = new QListWidget(fraRaumliste);
    steuer(libRäume, QStringLiteral("libRäume"));
    libRäume->setGeometry(8, 18, 166, 136);

    Frame2 = Rasterfelder::AktionsrahmenAnlegen(*this, QRect(4, 426, 790, 72));
    const Rasterfelder::Knopf knoepfe[] = {
        {0, "", QStyle::SP_DialogCloseButton, "Beenden", QRect(10, 20, 44, 40)},
        {1, "Klasse löschen", QStyle::SP_CustomBase, "", QRect(70, 20, 140, 40)},
        {3, "Klasse einfügen", QStyle::SP_CustomBase, "", QRect(220, 20, 140, 40)},
        {4, "", QStyle::SP_FileDialogContentsView, "Klassenliste drucken", QRect(380, 20, 44, 40)},
        {5, "", QStyle::SP_DialogHelpButton, "Hilfe", QRect(434, 20, 44, 40)},
        {6, "", QStyle::SP_DialogSaveButton, "Speichern", QRect(488, 20, 44, 40)},
    };
    Rasterfelder::KnoepfeAnlegen(cmdAktion, Frame2, knoepfe);
    // Name, class teacher, deputy and room of every row first, then boys and girls row by row.
    QList<QWidget*> folge;
    for (int r = 1; r <= Zeilen; ++r)
        folge << tbKurz(r) << tbKlLehrer(r) << tbVertreter(r) << tbKlRaum(r);
    for (int r = 1; r <= Zeilen; ++r)
        folge << tbSchüler(r) << tbMädchen(r);
    for (int i : {0, 1, 3, 4, 5, 6})
        folge << cmdAktion(i);
    folge << libLehrer << libRäume;
    Rasterfelder::TabfolgeSetzen(folge);
}

void FrmKlassen::ereignisseAnschliessen()
{
    cmdAktion.Click = [this](int i) { cmdAktion_Click(i); };
    cmdAktion.GotFocus = [this](int i) { MausLoslassen(cmdAktion(i)); };
    // "Klasse löschen" must reach a row whose name would not be let go.
    ereignisse(cmdAktion(1)).CausesValidation = false;

    tbKurz.GotFocus = [this](int r) { tbKurz_GotFocus(r); };
    tbKurz.Validate = [this](int r, bool& cancel) { tbKurz_Validate(r, cancel); };
    tbKurz.Change = [this](int) { KuerzelGeaendert = true; };
    tbKurz.Click = [this](int r) { TextMarkieren(tbKurz(r)); };
    tbKurz.DblClick = [this](int r) { tbKurz_DblClick(r); };
    tbKurz.LostFocus = [this](int r) { AktZeile = int16_t(r); };

    tbKlLehrer.GotFocus = [this](int r) { feldBetreten(r, tbKlLehrer(r)); };
    tbVertreter.GotFocus = [this](int r) { feldBetreten(r, tbVertreter(r)); };
    tbKlRaum.GotFocus = [this](int r) { feldBetreten(r, tbKlRaum(r)); };
    tbSchüler.GotFocus = [this](int r) { feldBetreten(r, tbSchüler(r)); };
    tbMädchen.GotFocus = [this](int r) { feldBetreten(r, tbMädchen(r)); };
    // Leaves row and class name behind for the buttons: by the time one is clicked the focus has
    // gone, and cmdAktion_Click works on AktZeile and asks about AltKurz.
    const auto verlassen = [this](int r) {
        AktZeile = int16_t(r);
        AltKurz = Kurz4(tbKurz(r)->text());
    };
    for (Steuerfeld<QLineEdit>* f : {&tbKlLehrer, &tbVertreter, &tbKlRaum, &tbSchüler, &tbMädchen})
        f->LostFocus = verlassen;

    tbKlLehrer.Validate = [this](int r, bool& cancel) { tbKlLehrer_Validate(r, cancel); };
    tbVertreter.Validate = [this](int r, bool& cancel) { tbVertreter_Validate(r, cancel); };
    tbKlRaum.Validate = [this](int r, bool& cancel) { tbKlRaum_Validate(r, cancel); };
    tbSchüler.Validate = [this](int r, bool& cancel) { zahlValidate(r, true, cancel); };
    tbMädchen.Validate = [this](int r, bool& cancel) { zahlValidate(r, false, cancel); };

    // A pick is made while a field is being edited: the lists do not validate it.
    auto& lehrerListe = ereignisse(libLehrer);
    lehrerListe.CausesValidation = false;
    lehrerListe.DblClick = [this] { libLehrer_DblClick(); };
    auto& raumListe = ereignisse(libRäume);
    raumListe.CausesValidation = false;
    raumListe.DblClick = [this] { libRäume_DblClick(); };
}

// Runs each part as a step of its own under abfangen. gezeigt_ gets its size before zeileZeigen
// writes into it, and the files are opened before anything reads through their numbers.
void FrmKlassen::laden()
{
    const auto schritt = [this](auto&& f) { abfangen(QStringLiteral("Form_Load"), f); };
    schritt([this] {
        FaktorenBerechnen();
        FormAnpassen(this, FaktorX, FaktorY);
    });
    gezeigt_.resize(Zeilen);
    schritt([this] { setWindowTitle(QStringLiteral("Klassen im Schuljahr ") + Schuljahr(QStringLiteral("/"))); });
    schritt([this] { KlassenDateinummer = KlassendateiOeffnen(0); });
    // The number is kept twice: DateinummerLehrer is shared, lehrerDateinummer_ is what this
    // window uses and what Form_Unload compares with it.
    schritt([this] {
        lehrerDateinummer_ = LehrerdateiOeffnen(0);
        DateinummerLehrer = lehrerDateinummer_;
    });
    schritt([this] { RaumDateinummer = RaumdateiOeffnen(0); });
    // A copy, so that the row operations stay with this plan file even if the shared path changes
    // later.
    schritt([this] { pfadLAP_ = PfadLAP; });
    schritt([] { KlasseNeuesJahr(KlasseLeer, true); });
    schritt([] { GewaehlteSchulart = int16_t(ZahlLesen(Profil.Schulart)); });
    schritt([this] {
        const auto klassen = klassenKoepfe();
        for (int r = 1; r <= Zeilen; ++r)
            zeileZeigen(r, klassen[size_t(r - 1)]);
    });
    schritt([this] { lehrerlisteFuellen(); });
    libLehrer->setEnabled(false);
    schritt([this] { raumlisteFuellen(); });
    libRäume->setEnabled(false);
    // Filling the rows raised Change on the name fields. Left standing, the mark would make the
    // first visit to a name count as an edit.
    KuerzelGeaendert = false;
    tbKurz(1)->setFocus();
}

// The class's own fields of rows 1 to 46; the slots are not decoded.
std::vector<KlasseSatz::KopfFeld> FrmKlassen::klassenKoepfe() const
{
    return TeileLesen<KlasseSatz, KlasseSatz::KopfFeld>(KlassenDateinummer, KlasseSatz::KopfVersatz, Zeilen);
}

// In the same order as zeilenTexte: zeileZeigen and Form_Activate pair the two by index.
std::array<QLineEdit*, 8> FrmKlassen::zeilenFelder(int r) const
{
    return {tbKurz(r),    tbKlLehrer(r), tbVertreter(r), tbKlRaum(r),
            tbSchüler(r), tbMädchen(r),  tbJungen(r),    tbKlStufe(r)};
}

// Serves both the short header part and the full KlasseSatz, which share these member names.
template <class K> FrmKlassen::Zeilentexte FrmKlassen::zeilenTexte(const K& k)
{
    // Numbers stand without their padding: a count field of two characters holding "0 " would
    // take no further digit.
    return {k.Kurz,
            k.KlLehrer,
            k.Vertreter,
            k.KlRaum,
            k.Jungen.trimmed(),
            k.Maedchen.trimmed(),
            k.Schueler.trimmed(),
            k.KlStufe.trimmed()};
}

template <class K> void FrmKlassen::zeileZeigen(int r, const K& k)
{
    const Zeilentexte texte = zeilenTexte(k);
    const auto felder = zeilenFelder(r);
    for (size_t i = 0; i < felder.size(); ++i)
        felder[i]->setText(texte[i]);
    gezeigt_[size_t(r - 1)] = texte;
}

// Takes over what other windows wrote meanwhile without touching edits in progress. If the file's
// deputy went from Mü to Be, a field still showing Mü turns to Be, while one typed over with Ka
// stays; gezeigt_ takes the file's value either way. An early activation, before the file is open
// or the rows exist, is passed over.
void FrmKlassen::Form_Activate()
{
    if (KlassenDateinummer == 0 || gezeigt_.empty())
        return;
    const auto klassen = klassenKoepfe();
    const bool kuerzelGeaendert = KuerzelGeaendert;
    for (int r = 1; r <= Zeilen; ++r) {
        const Zeilentexte neu = zeilenTexte(klassen[size_t(r - 1)]);
        Zeilentexte& alt = gezeigt_[size_t(r - 1)];
        const auto felder = zeilenFelder(r);
        for (size_t i = 0; i < felder.size(); ++i)
            if (neu[i] != alt[i] && felder[i]->text().trimmed() == alt[i].trimmed())
                felder[i]->setText(neu[i]);
        alt = neu;
    }
    // setText on a name field raises Change. Putting the mark back keeps a running edit marked and
    // a mere refresh unmarked.
    KuerzelGeaendert = kuerzelGeaendert;
    lehrerlisteFuellen();
    raumlisteFuellen();
}

namespace {

// A pick list: abbreviation, tab, name, for every record with an abbreviation.
template <class S, class T> void listeFuellen(QListWidget* liste, const std::vector<S>& saetze, T S::*name)
{
    QStringList zeilen;
    for (const S& satz : saetze)
        if (!IstLeer(satz.Kurz))
            zeilen << Kurz4(satz.Kurz) + QLatin1Char('\t') + satz.*name;
    // A list that shows these lines already stays as it is (the window is activated far more often
    // than another window changes the teachers or rooms).
    bool gleich = liste->count() == zeilen.size() && liste->property("Tabulator").isValid();
    for (int i = 0; gleich && i < zeilen.size(); ++i)
        gleich = liste->item(i)->text() == zeilen[i];
    // Still true here only if number and texts agree and the list carries its Tabulator property.
    // A list without it goes on even when both sides are empty. Leaving early also keeps the
    // selection, which clear() would drop.
    if (gleich)
        return;
    liste->clear();
    liste->addItems(zeilen);
    TabulatorSetzen(liste, 500);
}

} // namespace

void FrmKlassen::lehrerlisteFuellen()
{
    // Abbreviation and name of every teacher; the rest of the records is not decoded.
    listeFuellen(libLehrer,
                 TeileLesen<LehrerSatz, LehrerSatz::NamensFeld>(lehrerDateinummer_, LehrerSatz::NamensVersatz),
                 &LehrerSatz::NamensFeld::Name);
}

void FrmKlassen::raumlisteFuellen()
{
    listeFuellen(libRäume, SaetzeLesen<RaumSatz>(RaumDateinummer), &RaumSatz::Bezeichnung);
}

KlasseSatz FrmKlassen::klasseLesen(int r) const
{
    return SatzLesen<KlasseSatz>(KlassenDateinummer, r);
}

// gezeigt_ follows the write, so that Form_Activate does not take the window's own change for one
// made elsewhere; if the write throws, it keeps the old state.
void FrmKlassen::klasseSchreiben(int r, const KlasseSatz& k)
{
    SatzSchreiben(KlassenDateinummer, r, k);
    gezeigt_[size_t(r - 1)] = zeilenTexte(k);
}

// ---- Focus ------------------------------------------------------------------------------------

void FrmKlassen::tbKurz_GotFocus(int r)
{
    MausLoslassen(tbKurz(r));
    // No gaps: an empty name is entered in the first empty row below the filled ones.
    if (Rasterfelder::KurzfeldBetreten(tbKurz, r) != r)
        return;
    // tbKurz_Validate uses the name as it stood on entry as the old name of a renaming and as the
    // text to restore after a refusal.
    AltKurz = Kurz4(tbKurz(r)->text());
    TextMarkieren(tbKurz(r));
}

// Enables the list that matches the field: teachers for class teacher and deputy, rooms for the
// room. ListeFuerVertreter notes which of the two teacher columns a pick goes to, since the list
// has the focus by then. The Validate handlers disable the lists again once an entry is accepted.
void FrmKlassen::feldBetreten(int r, QLineEdit* feld)
{
    MausLoslassen(feld);
    if (!Rasterfelder::FeldBetreten(tbKurz, r, feld))
        return;
    if (feld == tbKlLehrer(r) || feld == tbVertreter(r)) {
        libLehrer->setEnabled(true);
        ListeFuerVertreter = feld == tbVertreter(r);
    } else if (feld == tbKlRaum(r)) {
        libRäume->setEnabled(true);
    }
}

// ---- Validation -------------------------------------------------------------------------------

void FrmKlassen::tbKurz_Validate(int r, bool& cancel)
{
    // The checks follow one another and a refusal skips the rest: duplicate name, then, only for
    // an edited name, grade and renaming. Storing comes last. Passing through without typing
    // repeats the duplicate check but writes nothing, while an emptied name that is accepted is
    // stored like any other.
    QLineEdit* feld = tbKurz(r);
    const QString name = Kurz4(feld->text());
    bool abgelehnt = false;
    const auto urteilen = [&](const Urteil& u) {
        if (!u.meldung.text.isEmpty())
            zeigen(u.meldung);
        abgelehnt = u.ablehnen;
    };

    if (IstLeer(name)) {
        // An empty name is judged by whether the next row is filled; the bound keeps row 46 from
        // asking for a row 47.
        urteilen(LeererName(r, r < Zeilen && !IstLeer(tbKurz(r + 1)->text())));
    } else {
        const std::vector<KlasseSatz> klassen = SaetzeLesen<KlasseSatz>(KlassenDateinummer, Zeilen);
        urteilen(NameDoppelt(klassen, r, name));
        if (!abgelehnt && KuerzelGeaendert) {
            // The school type has to be settled before StufePruefen, which judges the name by it.
            // It starts from the profile, so the choice made for another class does not carry
            // over.
            GewaehlteSchulart = int16_t(ZahlLesen(Profil.Schulart));
            if (Profil.MehrereSchularten == QLatin1String("J") || Profil.MehrereSchularten == QLatin1String("j")) {
                Hervorheben(feld);
                // The question preselects the school type of the class being edited.
                (new frmAnfrage(klassen[size_t(r - 1)].Schulart))->anzeigenModal();
                HervorhebenAus(feld);
            }
            urteilen(StufePruefen(name, GewaehlteSchulart));
        }
        if (!abgelehnt && KuerzelGeaendert && UmbenennungFragen(AltKurz, name)) {
            if (zeigen(Umbenennungsfrage(AltKurz, feld->text())) == Antwort::Ja) {
                QString alt = AltKurz;
                Fortschrittsfenster fortschritt;
                KuerzelErsetzen(alt, name, 4, GewaehlteSchulart, 0, lehrerDateinummer_, &fortschritt);
            }
        }
    }

    if (!abgelehnt && KuerzelGeaendert) {
        // Read again rather than taken from klassen, because KuerzelErsetzen may have changed the
        // file in between.
        KlasseSatz k = klasseLesen(r);
        k.Schulart = QString::number(GewaehlteSchulart);
        k.KlStufe = ZahlAusText(name);
        tbKlStufe(r)->setText(k.KlStufe);
        k.Kurz = name;
        klasseSchreiben(r, k);
        // The row's class teacher and deputy carry the class's name as it now stands, also when
        // the renaming was declined or not asked (it never reaches the deputy's link).
        for (const bool vertreter : {false, true}) {
            // Each pass reads the teacher afresh. When one person is both class teacher and
            // deputy, the second pass then builds on the record the first one wrote and keeps its
            // link.
            const int n = LehrerSuchen(vertreter ? k.Vertreter : k.KlLehrer, lehrerDateinummer_);
            if (n > 0) {
                LehrerSatz l = SatzLesen<LehrerSatz>(lehrerDateinummer_, n);
                (vertreter ? l.VertreterKlasse : l.Klassenlehrer) = name;
                SatzSchreiben(lehrerDateinummer_, n, l);
            }
        }
    }
    if (abgelehnt) {
        feld->setText(AltKurz);
        TextMarkieren(feld);
        cancel = true;
    }
    // Last, because putting AltKurz back has raised Change once more.
    KuerzelGeaendert = false;
}

// Moves a class's link from the old teacher to the new one. If 5a changes hands, the old teacher's
// link is blanked only while it still says 5a; a link to 6b stays. The new teacher's link is
// overwritten whatever it held. With the same teacher on both sides the first half is skipped, and
// a search result of 0 skips the half it belongs to.
void FrmKlassen::lehrerVerknuepfen(bool vertreter, const QString& alt, const QString& neu, const QString& klasse)
{
    const int altNr = LehrerSuchen(alt, lehrerDateinummer_);
    const int neuNr = LehrerSuchen(neu, lehrerDateinummer_);
    if (altNr > 0 && altNr != neuNr) {
        LehrerSatz l = SatzLesen<LehrerSatz>(lehrerDateinummer_, altNr);
        QString& link = vertreter ? l.VertreterKlasse : l.Klassenlehrer;
        if (TextVergleich(link, klasse) == 1) {
            link = vierBlanks;
            SatzSchreiben(lehrerDateinummer_, altNr, l);
        }
    }
    if (neuNr > 0) {
        LehrerSatz l = SatzLesen<LehrerSatz>(lehrerDateinummer_, neuNr);
        (vertreter ? l.VertreterKlasse : l.Klassenlehrer) = klasse;
        SatzSchreiben(lehrerDateinummer_, neuNr, l);
    }
}

// Brings the text to the form the record stores before it is checked, so that check and record see
// the same. On false the caller must not write: cancel is set and the entry is still refused.
bool FrmKlassen::verweisAnnehmen(QLineEdit* feld, const std::function<Urteil(const QString&)>& pruefen, bool& cancel)
{
    feld->setText(Kurz4(feld->text().trimmed()));
    const Urteil u = pruefen(feld->text());
    if (u.ablehnen) {
        zeigen(u.meldung);
        TextMarkieren(feld);
        cancel = true;
        return false;
    }
    return true;
}

void FrmKlassen::tbKlLehrer_Validate(int r, bool& cancel)
{
    lehrerfeldPruefen(r, false, cancel);
}

void FrmKlassen::tbVertreter_Validate(int r, bool& cancel)
{
    lehrerfeldPruefen(r, true, cancel);
}

// The class-teacher and the deputy field: a teacher of the list or nothing; the class record
// and the teachers' links change together.
void FrmKlassen::lehrerfeldPruefen(int r, bool vertreter, bool& cancel)
{
    QLineEdit* feld = vertreter ? tbVertreter(r) : tbKlLehrer(r);
    if (!verweisAnnehmen(
            feld, [this](const QString& k) { return LehrerPruefen(LehrerSuchen(k, lehrerDateinummer_), k); }, cancel))
        return;
    KlasseSatz k = klasseLesen(r);
    QString& eintrag = vertreter ? k.Vertreter : k.KlLehrer;
    // Copied before the next line, because eintrag refers into k and is overwritten there.
    const QString alt = eintrag;
    eintrag = feld->text();
    klasseSchreiben(r, k);
    lehrerVerknuepfen(vertreter, alt, eintrag, k.Kurz);
    // Reached only with an accepted entry; after a refusal the list stays enabled for a pick.
    libLehrer->setEnabled(false);
}

void FrmKlassen::tbKlRaum_Validate(int r, bool& cancel)
{
    QLineEdit* feld = tbKlRaum(r);
    if (!verweisAnnehmen(
            feld, [this](const QString& k) { return RaumPruefen(RaumSuchen(k, RaumDateinummer), k); }, cancel))
        return;
    KlasseSatz k = klasseLesen(r);
    k.KlRaum = feld->text();
    klasseSchreiben(r, k);
    libRäume->setEnabled(false);
}

void FrmKlassen::zahlValidate(int r, bool jungenFeld, bool& cancel)
{
    QLineEdit* feld = jungenFeld ? tbSchüler(r) : tbMädchen(r);
    QString text = feld->text();
    const Urteil zahl = ZahlPruefen(text, jungenFeld);
    // Written back first, as the sum is computed from the texts in the two fields.
    feld->setText(text);
    const Schuelerzahl gesamt = GesamtBerechnen(tbSchüler(r)->text(), tbMädchen(r)->text());
    const Urteil& u = zahl.ablehnen ? zahl : gesamt.urteil;
    if (!u.meldung.text.isEmpty())
        zeigen(u.meldung);
    if (u.ablehnen) {
        TextMarkieren(feld);
        cancel = true;
        return;
    }
    // The sum is shown and stored only when the checks have passed, and all three numbers go into
    // the record together: 14 and 13 give 27.
    tbJungen(r)->setText(gesamt.gesamt);
    KlasseSatz k = klasseLesen(r);
    k.Jungen = tbSchüler(r)->text();
    k.Maedchen = tbMädchen(r)->text();
    k.Schueler = tbJungen(r)->text();
    klasseSchreiben(r, k);
}

// ---- Clicks -------------------------------------------------------------------------------------

void FrmKlassen::tbKurz_DblClick(int r)
{
    MsgBox(QStringLiteral("Schulart: ") + klasseLesen(r).Schulart, Knoepfe::Ok);
}

void FrmKlassen::libLehrer_DblClick()
{
    // Going to the list made the edited field lose the focus, which set AktZeile. The text is only
    // put into the field; the record follows when the field is left and validated.
    QListWidgetItem* zeile = libLehrer->currentItem();
    if (!zeile || AktZeile < 1)
        return;
    QLineEdit* ziel = ListeFuerVertreter ? tbVertreter(AktZeile) : tbKlLehrer(AktZeile);
    ziel->setText(zeile->text().left(4));
    ziel->setFocus();
    libLehrer->setCurrentRow(-1);
}

void FrmKlassen::libRäume_DblClick()
{
    QListWidgetItem* zeile = libRäume->currentItem();
    if (!zeile || AktZeile < 1)
        return;
    tbKlRaum(AktZeile)->setText(zeile->text().left(4));
    tbKlRaum(AktZeile)->setFocus();
}

void FrmKlassen::cmdAktion_Click(int i)
{
    switch (i) {
    case 0:
        // schliessen works out the teachers' links before unloading; Form_Unload by itself only
        // closes files.
        schliessen();
        break;
    case 1:
        if (AktZeile < 1 || AktZeile > Zeilen)
            return;
        if (zeigen(LoeschFrage(AltKurz)) == Antwort::Ja)
            KlasseLöschen(AktZeile);
        break;
    case 3:
        if (AktZeile >= 1 && AktZeile <= Zeilen)
            KlasseEinfügen(AktZeile);
        break;
    case 4:
        // The class list of this window's file in the preview, from where it can be printed.
        ListeVorschauen(3, 0, KlassenDateinummer);
        break;
    case 5:
        HilfeZeigen(1510);
        tbKurz(AktZeile >= 1 ? AktZeile : 1)->setFocus();
        break;
    case 6:
        // Nothing is written here: accepted fields went to the file as they were left, so this
        // only confirms it.
        zeigen(AllesGespeichert());
        tbKurz(1)->setFocus();
        break;
    default:
        break;
    }
}

// ---- Row operations ---------------------------------------------------------------------------

namespace {

// The class rows and, when that file exists, the assignment-plan cells, read whole before a row
// operation and put back together or not at all.
struct Zeilenumbau
{
    QString pfadDAT, pfadLAP;
    std::vector<KlasseSatz> klassen;
    std::optional<std::vector<LehrauftragsplanSatz>> zellen;

    Zeilenumbau(const QString& dat, const QString& lap)
        : pfadDAT(dat), pfadLAP(lap), klassen(SaetzeLesen<KlasseSatz>(dat, Zeilen))
    {
        // A missing assignment-plan file stays missing; the assignment overview creates it.
        if (QFileInfo::exists(DateinameAufloesen(pfadLAP)))
            zellen = SaetzeLesen<LehrauftragsplanSatz>(pfadLAP, AlleSaetze);
    }
    // Null tells the row functions that there are no plan cells to move along.
    std::vector<LehrauftragsplanSatz>* lap() { return zellen ? &*zellen : nullptr; }

    void einsetzen() const
    {
        QList<QPair<QString, QByteArray>> dateien{MitSaetzen(pfadDAT, klassen)};
        if (zellen)
            dateien.append(MitSaetzen(pfadLAP, *zellen));
        DateienErsetzen(dateien);
    }
};

} // namespace

// The files are rewritten first and the grid redrawn from the same records, so a failed write
// leaves the grid as it was. Deleting row 5 moves the rows below it up by one; rows 1 to 4 are not
// redrawn.
void FrmKlassen::KlasseLöschen(int r)
{
    if (r < 1 || r > Zeilen)
        throw Laufzeitfehler(Fehlernummer::IndexAusserhalb, QStringLiteral("Index außerhalb des gültigen Bereichs"));
    Zeilenumbau umbau(Datei(KlassenDateinummer).pfad(), pfadLAP_);
    KlasseSatz leer;
    KlasseNeuesJahr(leer, true);
    // The removed record is kept, because it names the teacher and deputy whose links are undone
    // below.
    const KlasseSatz geloescht = EntfernteKlasse(umbau.klassen, umbau.lap(), r, ProfilZahl, leer);
    umbau.einsetzen();
    for (int k = r; k <= Zeilen; ++k)
        zeileZeigen(k, umbau.klassen[size_t(k - 1)]);

    // The deleted class's teacher and deputy carry it no longer.
    abfangen(QStringLiteral("cmdAktion_Click"), [&] {
        // The teachers come after the replaced files, in a step of their own. The indices count
        // from 0 and the records from 1, so index 4 is written to record 5; teachers not returned
        // are not written.
        std::vector<LehrerSatz> lehrer = SaetzeLesen<LehrerSatz>(lehrerDateinummer_);
        for (int i : LehrerLinksLoesen(lehrer, geloescht))
            SatzSchreiben(lehrerDateinummer_, i + 1, lehrer[size_t(i)]);
    });
    tbKurz(r)->setFocus();
    KuerzelGeaendert = false;
}

void FrmKlassen::KlasseEinfügen(int r)
{
    Zeilenumbau umbau(Datei(KlassenDateinummer).pfad(), pfadLAP_);
    KlasseSatz leer;
    KlasseNeuesJahr(leer, true);
    // A refusal comes before einsetzen, so files and grid are untouched. Otherwise the rows from r
    // on move down and r is free for the new class.
    if (!ZeileEingefuegt(umbau.klassen, umbau.lap(), r, ProfilZahl, leer)) {
        zeigen(EinfuegenUnmoeglich());
        return;
    }
    umbau.einsetzen();
    for (int k = r; k <= Zeilen; ++k)
        zeileZeigen(k, umbau.klassen[size_t(k - 1)]);
    tbKurz(r)->setFocus();
}

// ---- Closing ------------------------------------------------------------------------------------

void FrmKlassen::schliessen()
{
    // Works out all links in memory from the class rows and then writes the teachers that differ.
    // Each step has its own error handling, so that one teacher's failure does not hold up the
    // others.
    const auto schritt = [this](auto&& f) { abfangen(QStringLiteral("cmdAktion_Click"), f); };
    std::vector<LehrerSatz> lehrer;
    std::vector<KlasseSatz::KopfFeld> klassen;
    schritt([&] { lehrer = SaetzeLesen<LehrerSatz>(lehrerDateinummer_); });
    schritt([&] { klassen = klassenKoepfe(); });
    // Teachers and classes are counted up to the first empty record; what stands behind it is left
    // out.
    const int n = AnzahlBisLeer(lehrer, LehrerSatz::Anzahl);
    const int m = AnzahlBisLeer(klassen, Zeilen);

    auto* fortschritt = new frmFortschritt;
    fortschritt->pgrBar->setRange(1, n + 1);
    fortschritt->anzeigen();
    QCoreApplication::processEvents();
    // Copied before LehrerVerknuepfungen changes the links in place; without it there would be
    // nothing to compare with.
    std::vector<std::pair<QString, QString>> vorher;
    for (int i = 1; i <= n; ++i)
        vorher.emplace_back(lehrer[size_t(i - 1)].Klassenlehrer, lehrer[size_t(i - 1)].VertreterKlasse);
    LehrerVerknuepfungen(lehrer, n, klassen, m);
    // The bar paints itself at every value: it moves on every 50 ms and at the last teacher.
    QElapsedTimer seitAnzeige;
    seitAnzeige.start();
    for (int i = 1; i <= n; ++i) {
        schritt([&] {
            if (i == n || seitAnzeige.elapsed() >= 50) {
                fortschritt->pgrBar->setValue(i);
                seitAnzeige.restart();
            }
            // A teacher whose links stand as they were keeps the bytes the file holds.
            const LehrerSatz& neu = lehrer[size_t(i - 1)];
            const auto& [klassenlehrer, vertreterKlasse] = vorher[size_t(i - 1)];
            if (neu.Klassenlehrer == klassenlehrer && neu.VertreterKlasse == vertreterKlasse)
                return;
            // Only the two links change; the rest of the record stays as the file holds it.
            LehrerSatz l = SatzLesen<LehrerSatz>(lehrerDateinummer_, i);
            l.Klassenlehrer = lehrer[size_t(i - 1)].Klassenlehrer;
            l.VertreterKlasse = lehrer[size_t(i - 1)].VertreterKlasse;
            SatzSchreiben(lehrerDateinummer_, i, l);
        });
    }
    fortschritt->entladen();
    // Last, since Form_Unload closes the numbers the steps above read and write through.
    entladen();
}

void FrmKlassen::Form_Unload()
{
    DateiSchliessen(KlassenDateinummer);
    DateiSchliessen(RaumDateinummer);
    // The teacher file's number may still be in use through the shared DateinummerLehrer.
    if (DateinummerLehrer != lehrerDateinummer_)
        DateiSchliessen(lehrerDateinummer_);
    AlleDateienSchliessen();
}
