/*
 * Shows the rooms of a school year as a grid of numbered rows with abbreviation and name, where
 * row n stands for record n of the room file. A field that passes validation is written straight
 * to its record, while deleting, inserting and sorting go through umbauen, which replaces the
 * whole file and then refills the fields. Renaming a room can also carry the new abbreviation into
 * the class file. The focus events feed the state the rest relies on: AktZeile is the row last
 * left, AltKurz the abbreviation to compare with or fall back to, and KuerzelGeaendert tells
 * whether an abbreviation was edited.
 */
#include "masterdata/FrmRaum.h"

#include "core/Dateiroutinen.h"
#include "core/Dialogdienst.h"
#include "core/Fensterzustand.h"
#include "core/Jahresdateien.h"
#include "core/KuerzelErsetzen.h"
#include "core/Puffer.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Textroutinen.h"
#include "masterdata/Rasterfelder.h"
#include "masterdata/Rasterregeln.h"
#include "masterdata/Raumregeln.h"
#include "platform/Fensterhilfen.h"
#include "platform/Fortschrittsfenster.h"
#include "platform/Hilfe.h"
#include "printing/Listendruck.h"

#include <QGroupBox>
#include <QStyle>

using namespace Raumregeln;
using Rasterregeln::Kurz4;

namespace {

Antwort zeigen(const Meldung& m)
{
    return Dialoge().meldung(m);
}

// Design positions (800 x 600): three blocks of 23 rows side by side.
constexpr int blockLinks[3] = {8, 266, 524};
constexpr int ersteZeileOben = 36;
constexpr int zeilenHoehe = 17;

} // namespace

// The order matters: the events are attached to controls that must already exist, and laden fills
// those controls and sets the focus with the handlers in place.
FrmRaum::FrmRaum() : Fenster(QStringLiteral("FrmRaum"))
{
    Rasterfelder::FensterEinrichten(*this, QStringLiteral("Eingabe der Räume"), 530);
    steuerelementeAnlegen();
    ereignisseAnschliessen();
    laden();
}

void FrmRaum::steuerelementeAnlegen()
{
    Frame1 = Rasterfelder::ZeilenrahmenAnlegen(*this, QStringLiteral("Auflistung der Räume"), 792,
                                               36 + 23 * zeilenHoehe + 10);
    for (int b = 0; b < 3; ++b) {
        QLabel* kopf = Label2.laden(b, Frame1);
        kopf->setText(QStringLiteral(" Nr   KZ     Bezeichnung"));
        kopf->setGeometry(blockLinks[b], 18, 250, 16);
    }
    // Collects the tab order: abbreviation and name of row 1, then row 2 and so on, with the six
    // buttons last.
    QList<QWidget*> folge;
    for (int n = 1; n <= Zeilen; ++n) {
        // Rows fill a block downwards before the next one starts. Row 30, for example, gives block
        // 29 / 23 = 1 and position 29 % 23 = 6, so it sits at left 266 and top 36 + 6 * 17 = 138.
        const int block = (n - 1) / 23;
        const int oben = ersteZeileOben + ((n - 1) % 23) * zeilenHoehe;
        QLabel* nr = lbNr.laden(n, Frame1);
        nr->setGeometry(blockLinks[block], oben, 26, zeilenHoehe);
        nr->setText(QStringLiteral("%1.").arg(n));
        nr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        folge << Rasterfelder::FeldAnlegen(tbKurz, n, Frame1, QRect(blockLinks[block] + 30, oben, 44, zeilenHoehe), 4)
              << Rasterfelder::FeldAnlegen(tbLang, n, Frame1, QRect(blockLinks[block] + 76, oben, 170, zeilenHoehe),
                                           20);
    }

    Frame2 = Rasterfelder::AktionsrahmenAnlegen(*this, QRect(4, Frame1->geometry().bottom() + 8, 792, 72));
    const Rasterfelder::Knopf knoepfe[] = {
        {0, "", QStyle::SP_FileDialogContentsView, "Raumliste drucken", QRect(10, 20, 44, 40)},
        {1, "", QStyle::SP_DialogCloseButton, "Beenden", QRect(64, 20, 44, 40)},
        {2, "Raum löschen", QStyle::SP_CustomBase, "", QRect(130, 20, 150, 40)},
        {3, "Raum einfügen", QStyle::SP_CustomBase, "", QRect(290, 20, 150, 40)},
        {4, "Räume sortieren", QStyle::SP_CustomBase, "", QRect(450, 20, 150, 40)},
        {5, "", QStyle::SP_DialogHelpButton, "Hilfe", QRect(620, 20, 44, 40)},
    };
    Rasterfelder::KnoepfeAnlegen(cmdAktion, Frame2, knoepfe);
    for (int i : {0, 1, 2, 3, 4, 5})
        folge << cmdAktion(i);
    Rasterfelder::TabfolgeSetzen(folge);
}

void FrmRaum::ereignisseAnschliessen()
{
    cmdAktion.Click = [this](int i) { cmdAktion_Click(i); };
    // "Raum löschen" must reach a row whose abbreviation would not be let go.
    ereignisse(cmdAktion(2)).CausesValidation = false;

    tbKurz.GotFocus = [this](int r) { tbKurz_GotFocus(r); };
    tbKurz.Click = [this](int r) { TextMarkieren(tbKurz(r)); };
    tbKurz.Change = [this](int) { KuerzelGeaendert = true; };
    tbKurz.Validate = [this](int r, bool& cancel) { tbKurz_Validate(r, cancel); };
    tbLang.GotFocus = [this](int r) { tbLang_GotFocus(r); };
    tbLang.Validate = [this](int r, bool&) { tbLang_Validate(r); };
    // Clicking a button takes the focus from the grid, so the row and its abbreviation are noted
    // here, when the field is left; cmdAktion_Click works on these values.
    const auto verlassen = [this](int r) {
        AktZeile = int16_t(r);
        AltKurz = Kurz4(tbKurz(r)->text());
    };
    tbKurz.LostFocus = verlassen;
    tbLang.LostFocus = verlassen;
}

void FrmRaum::laden()
{
    const auto schritt = [this](auto&& f) { abfangen(QStringLiteral("Form_Load"), f); };
    schritt([this] {
        FaktorenBerechnen();
        FormAnpassen(this, FaktorX, FaktorY);
    });
    schritt([this] { setWindowTitle(QStringLiteral("Räume im Schuljahr ") + Schuljahr(QStringLiteral("/"))); });
    schritt([this] {
        // The window keeps its own file number and also puts it into the shared DateinummerRaeume.
        // Both paths are noted as well, because the operations that replace whole files work by
        // path, not by file number.
        RaumDateinummer = RaumdateiOeffnen(0);
        DateinummerRaeume = RaumDateinummer;
        pfadRAU_ = Datei(RaumDateinummer).pfad();
        pfadDAT_ = PfadDAT;
    });
    schritt([] { RaumNeuesJahr(RaumLeer, true); });
    for (int n = 1; n <= Zeilen; ++n)
        schritt([this, n] {
            const RaumSatz raum = raumLesen(n);
            tbKurz(n)->setText(Trimmen(raum.Kurz));
            tbLang(n)->setText(Trimmen(raum.Bezeichnung));
        });
    // Filling the fields can raise Change; without this reset the first abbreviation left
    // untouched could count as edited.
    KuerzelGeaendert = false;
    tbKurz(1)->setFocus();
}

RaumSatz FrmRaum::raumLesen(int r) const
{
    return SatzLesen<RaumSatz>(RaumDateinummer, r);
}

// Shows rows von to bis from records in memory. The vector counts from 0, so row n is element n -
// 1, and it must hold at least bis records.
void FrmRaum::zeilenZeigen(const std::vector<RaumSatz>& raeume, int von, int bis)
{
    for (int n = von; n <= bis; ++n) {
        tbKurz(n)->setText(Kurz4(raeume[size_t(n - 1)].Kurz));
        tbLang(n)->setText(raeume[size_t(n - 1)].Bezeichnung.left(20).leftJustified(20, QLatin1Char(' ')));
    }
}

// ---- Focus and fields ---------------------------------------------------------------------------

void FrmRaum::tbKurz_GotFocus(int r)
{
    // When the focus is sent to another row, AltKurz must not take over the text of this one.
    if (Rasterfelder::KurzfeldBetreten(tbKurz, r) != r)
        return;
    AltKurz = tbKurz(r)->text();
    TextMarkieren(tbKurz(r));
}

void FrmRaum::tbLang_GotFocus(int r)
{
    Rasterfelder::FeldBetreten(tbKurz, r, tbLang(r));
}

// Ends in one of three ways: a refused entry gets its old text back and keeps the focus, a
// confirmed rename changes room and class records, and everything else writes only the room
// record. Answering the rename question with anything but yes therefore still stores the new
// abbreviation, but leaves the class records as they are.
void FrmRaum::tbKurz_Validate(int r, bool& cancel)
{
    QLineEdit* feld = tbKurz(r);
    const QString k = Kurz4(feld->text());
    bool abgelehnt = false;
    bool umbenennen = false;
    if (!IstLeer(k)) {
        std::vector<RaumSatz> raeume;
        // The comparison uses the stored records, not the fields on the screen; k is passed
        // separately because it is not stored yet.
        for (int i = 1; i <= Zeilen; ++i)
            raeume.push_back(raumLesen(i));
        const Urteil u = KurzDoppelt(raeume, r, k);
        if (u.ablehnen) {
            zeigen(u.meldung);
            abgelehnt = true;
        } else if (KuerzelGeaendert && Rasterregeln::UmbenennungFragen(AltKurz, k)) {
            umbenennen = zeigen(Umbenennungsfrage(AltKurz, k)) == Antwort::Ja;
        }
    } else {
        // Whether a row may be empty depends on the row below it. The test r < Zeilen comes first
        // so that the last row never asks for a field beyond the grid.
        const Urteil u = LeererKurz(r, r < Zeilen && !IstLeer(tbKurz(r + 1)->text()));
        if (u.ablehnen) {
            zeigen(u.meldung);
            abgelehnt = true;
        }
    }

    if (abgelehnt) {
        feld->setText(AltKurz);
        TextMarkieren(feld);
        cancel = true;
    } else if (umbenennen) {
        // The class records and the room record change together.
        auto raeume = SaetzeLesen<RaumSatz>(pfadRAU_);
        raeume[size_t(r - 1)].Kurz = k;
        QList<QPair<QString, QByteArray>> dateien{MitSaetzen(pfadRAU_, raeume)};
        if (DateiVorhanden(pfadDAT_)) {
            auto klassen = SaetzeLesen<KlasseSatz>(pfadDAT_);
            std::vector<LehrerSatz> keineLehrer; // rooms are named in class records only
            QString alt = AltKurz;
            Fortschrittsfenster fortschritt;
            // The class file joins the replacement only if at least one class record was reported
            // as changed; otherwise the room file is written alone.
            if (!KuerzelErsetzen(alt, k, 3, GewaehlteSchulart, klassen, keineLehrer, &fortschritt).klassen.empty())
                dateien << MitSaetzen(pfadDAT_, klassen);
        }
        DateienErsetzen(dateien);
    } else {
        // The record is read again before writing so that the name stored in it is kept.
        RaumSatz raum = raumLesen(r);
        raum.Kurz = k;
        SatzSchreiben(RaumDateinummer, r, raum);
    }
    KuerzelGeaendert = false;
}

void FrmRaum::tbLang_Validate(int r)
{
    QLineEdit* feld = tbLang(r);
    // Brings the name to exactly 20 characters: "Labor" gets 15 blanks, and a longer text is cut.
    feld->setText(feld->text().left(20).leftJustified(20, QLatin1Char(' ')));
    RaumSatz raum = raumLesen(r);
    raum.Bezeichnung = feld->text();
    SatzSchreiben(RaumDateinummer, r, raum);
}

// ---- Buttons and row operations -----------------------------------------------------------------

void FrmRaum::cmdAktion_Click(int i)
{
    const bool zeile = AktZeile >= 1 && AktZeile <= Zeilen;
    switch (i) {
    case 0:
        // The room directory of this window's file in the preview, from where it can be printed.
        ListeVorschauen(2, 0, RaumDateinummer);
        break;
    case 1:
        entladen();
        break;
    case 2:
        if (!zeile)
            return;
        // The question names AltKurz, which was taken from the field as it was left, so it can
        // show text that was never validated or stored.
        if (zeigen(LoeschFrage(AltKurz)) == Antwort::Ja)
            RaumLöschen(AktZeile);
        else
            tbKurz(AktZeile)->setFocus();
        break;
    case 3: {
        if (!zeile)
            return;
        std::vector<RaumSatz> raeume;
        for (int n = 1; n <= Zeilen; ++n)
            raeume.push_back(raumLesen(n));
        const Urteil u = EinfuegenPruefen(raeume);
        if (u.ablehnen)
            zeigen(u.meldung);
        else
            RaumEinfügen(AktZeile);
        break;
    }
    case 4:
        RäumeSortieren();
        break;
    case 5:
        HilfeZeigen(1410);
        // Without a valid row the focus goes to row 1.
        tbKurz(zeile ? AktZeile : 1)->setFocus();
        break;
    default:
        break;
    }
}

// A row operation on the whole room file, put in place in one step; `umbauen` changes the records
// and gives the first row to show again and the row that takes the focus; the rows shown again
// end at `bis` (row 69 without it).
void FrmRaum::umbauen(const std::function<std::pair<int, int>(std::vector<RaumSatz>&)>& aendern,
                      const std::function<int()>& bis)
{
    // The fields are refilled only after the file has been replaced, from the same records that
    // were written.
    auto raeume = SaetzeLesen<RaumSatz>(pfadRAU_);
    const auto [von, fokus] = aendern(raeume);
    DateienErsetzen({MitSaetzen(pfadRAU_, raeume)});
    // bis is called only now because its result may depend on what aendern did.
    zeilenZeigen(raeume, von, bis ? bis() : Zeilen);
    tbKurz(fokus)->setFocus();
    TextMarkieren(tbKurz(fokus));
}

void FrmRaum::RaumLöschen(int r)
{
    umbauen([&](std::vector<RaumSatz>& raeume) {
        ZeileEntfernen(raeume, Zeilen, 1, r, RaumLeer);
        return std::pair{r, r};
    });
    // Refilling the rows can set the flag although nobody typed anything, which could bring up a
    // rename question on leaving the field.
    KuerzelGeaendert = false;
}

void FrmRaum::RaumEinfügen(int r)
{
    umbauen([&](std::vector<RaumSatz>& raeume) {
        ZeileEinfuegen(raeume, Zeilen, 1, r, RaumLeer);
        return std::pair{r, r};
    });
}

void FrmRaum::RäumeSortieren()
{
    // Shared by both lambdas: the first stores the last row to show again, the second hands it to
    // umbauen after the sort. Rows beyond it are not refilled.
    int bis = 1;
    umbauen(
        [&](std::vector<RaumSatz>& raeume) {
            bis = Raumregeln::RaeumeSortieren(raeume);
            return std::pair{1, 1};
        },
        [&] { return bis; });
}

// The shared number is cleared only if it still is this window's number, so a number put there by
// someone else in the meantime survives.
void FrmRaum::Form_Unload()
{
    DateiSchliessen(RaumDateinummer);
    if (DateinummerRaeume == RaumDateinummer)
        DateinummerRaeume = 0;
}
