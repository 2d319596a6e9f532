/*
 * Builds a grid of order fields from a titles record, fills it from the subject file and writes
 * edited fields back. The constructor has a fixed order: fixed controls, scaling, choice of the
 * form, opening of the files, grid, contents. From then on gezeigt_ decides what counts as edited:
 * fuellen overwrites a field only while it equals its entry there, and zeilenSpeichern stores a
 * field only when it differs. Validation, printing and closing all store through zeilenSpeichern,
 * which ends a store by calling fuellen. Without form lines, Form_Activate and FachFolgeSpeichern
 * return at once, as no grid field exists.
 */
#include "masterdata/FrmFachFolge.h"

#include "core/Beschriftungen.h"
#include "core/Dateiroutinen.h"
#include "core/Dialogdienst.h"
#include "core/Fensterzustand.h"
#include "core/Jahresdateien.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Suchen.h"
#include "core/Textroutinen.h"
#include "masterdata/Rasterfelder.h"
#include "masterdata/Rasterregeln.h"
#include "masterdata/Titelbeschriftung.h"
#include "platform/Fensterhilfen.h"
#include "platform/Hilfe.h"
#include "printing/Listendruck.h"

#include <QFile>
#include <QGroupBox>
#include <QStyle>

using namespace Fachfolge;

namespace {

// Design sizes (pixels of the 800 x 600 design). Both halves of the grid and the list beside it
// fit the window at 800 x 600 and keep their places when it is scaled.
constexpr int zeileLinks = 10;
constexpr int zeileOben = 22;
constexpr int titelBreite = 152;
constexpr int titelHoehe = 18;
// A half is 152 + 3 * 38 = 266 pixels wide, so the right one runs from 10 + 276 = 286 to 552 and
// still fits the 560 of Frame1.
constexpr int feldBreite = 38;
constexpr int ueberschriftHoehe = 15;
constexpr int haelfte = 276; // the right half begins this far right of the left one
constexpr int zeilenAbstand = titelHoehe - 1;
constexpr int ueberschriftAbstand = ueberschriftHoehe - 1;

QString hinweisText()
{
    return QStringLiteral("Hinweis:\r\nBleiben von den letzen 3 Fachfeldern eines, zwei oder drei leer,") +
           QStringLiteral(" so werden diese vom Programm automatische mit den Fächern des") +
           QStringLiteral(" Lehrauftrags gefüllt, die im Schulamtsformular noch nicht gezählt wurden!");
}

} // namespace

FrmFachFolge::FrmFachFolge() : Fenster(QStringLiteral("FrmFachFolge"))
{
    Rasterfelder::FensterEinrichten(*this, QStringLiteral("Reihenfolge der Fächer im Schulamtsformular"), 470);
    steuerelementeAnlegen();

    const auto schritt = [this](auto&& f) { abfangen(QStringLiteral("Form_Load"), f); };
    schritt([this] {
        FaktorenBerechnen();
        lbHilfe->setText(hinweisText());
        FormAnpassen(this, FaktorX, FaktorY);
    });
    // A Hauptschule with Werkrealschule keeps the subjects of the Hauptschule.
    schulart_ = GewaehlteSchulart == 5 ? 2 : GewaehlteSchulart;
    formular_ = FormularVon(schulart_);
    // Starts as an empty record, so that rasterBauen has something to walk through if the next
    // step ends before the titles are read.
    CaptionsSatz folge1 = Satzcodec::leer<CaptionsSatz>();
    schritt([&] {
        CaptionsDateinummer = CaptionsOeffnen();
        if (formular_.AnzahlZeilen == 0)
            return;
        FachDateinummer = FachdateiOeffnen(int16_t(schulart_), 0);
        pfadFach_ = Datei(FachDateinummer).pfad();
        Frame1->setTitle(formular_.Rahmen);
        folge1 = SatzLesen<CaptionsSatz>(CaptionsDateinummer, formular_.FolgeSatz[0]);
    });
    // Without form lines there is nothing to print or store. The constructor ends here because
    // rasterBauen has not run and tbKurz(1) does not exist, while help and closing stay usable.
    if (formular_.AnzahlZeilen == 0) {
        cmdAktion(0)->setEnabled(false);
        Dialoge().meldung(Meldung{QStringLiteral("Für diese Schulart gibt es kein Schulamtsformular."),
                                  QStringLiteral("Hinweis..."), Symbol::Information, Knoepfe::Ok, 0});
        return;
    }
    schritt([&] { rasterBauen(folge1); });
    schritt([this] { fuellen(); });
    tbKurz(1)->setFocus();
}

// Creates what does not depend on the form. The handlers are set on the control arrays and take
// the index as argument, so they also serve the order fields that rasterBauen loads later.
void FrmFachFolge::steuerelementeAnlegen()
{
    Frame1 = new QGroupBox(QStringLiteral("Fachfolgen"), this);
    steuer(Frame1, QStringLiteral("Frame1_0"));
    Frame1->setGeometry(4, 4, 560, 460);
    lbHilfe = new QLabel(Frame1);
    steuer(lbHilfe, QStringLiteral("lbHilfe"));
    lbHilfe->setWordWrap(true);
    lbHilfe->hide();

    Frame3 = new QGroupBox(QStringLiteral("Liste der Fächer"), this);
    steuer(Frame3, QStringLiteral("Frame3"));
    Frame3->setGeometry(570, 4, 226, 370);
    libKurz = new QListWidget(Frame3);
    steuer(libKurz, QStringLiteral("libKurz"));
    libKurz->setGeometry(8, 18, 210, 344);

    Frame2 = Rasterfelder::AktionsrahmenAnlegen(*this, QRect(570, 380, 226, 84));
    const Rasterfelder::Knopf knoepfe[] = {
        {0, "", QStyle::SP_FileDialogContentsView, "Fachfolgen drucken", QRect(16, 24, 50, 44)},
        {5, "", QStyle::SP_DialogHelpButton, "Hilfe", QRect(88, 24, 50, 44)},
        {1, "", QStyle::SP_DialogCloseButton, "Beenden", QRect(160, 24, 50, 44)},
    };
    Rasterfelder::KnoepfeAnlegen(cmdAktion, Frame2, knoepfe);
    cmdAktion.Click = [this](int i) {
        if (i == 0)
            // The order as the grid shows it is stored first, then shown in the preview.
            abfangen(QStringLiteral("cmdAktion_Click"), [this] {
                FachFolgeSpeichern();
                ListeVorschauen(5, 0, FachDateinummer);
            });
        else if (i == 1)
            entladen();
        else if (i == 5)
            HilfeZeigen(1710);
    };

    // A pick is made while a field is being edited: the list does not validate it.
    auto& liste = ereignisse(libKurz);
    liste.CausesValidation = false;
    liste.DblClick = [this] { libKurz_DblClick(); };
    for (int k = 1; k <= 3; ++k) {
        Steuerfeld<QLineEdit>& felder = folgeFelder(k);
        felder.GotFocus = [this, k](int l) {
            // Each sequence has its own titles record: entering a field of sequence 2 relabels the
            // lines from FolgeSatz[1]. The field is then remembered as the target of a pick from
            // the list.
            BeschriftungSchreiben(formular_.FolgeSatz[size_t(k - 1)]);
            TextMarkieren(folgeFelder(k)(l));
            AktuellesFeld = folgeFelder(k)(l);
        };
        felder.Validate = [this, k](int l, bool& cancel) { feld_Validate(k, l, cancel); };
    }
}

Steuerfeld<QLineEdit>& FrmFachFolge::folgeFelder(int folge)
{
    return folge == 1 ? tbKurz : folge == 2 ? tbKurz2 : tbKurz3;
}

void FrmFachFolge::rasterBauen(const CaptionsSatz& satz)
{
    int x = zeileLinks;
    int y = zeileOben;
    int zeile = 0, ueberschrift = 0;
    const int ueberschriftBreite = titelBreite + 3 * feldBreite;
    const auto zeileAnlegen = [&](const QString& titel) {
        ++zeile;
        QLabel* l = lbBezeichnungFach.aufnehmen(zeile, new Titelbeschriftung(Frame1));
        l->setGeometry(x, y, titelBreite, titelHoehe);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setText(titel);
        int links = x + titelBreite;
        for (int k = 1; k <= 3; ++k) {
            QLineEdit* f = folgeFelder(k).laden(zeile, Frame1);
            f->setGeometry(links, y, feldBreite, titelHoehe);
            f->setMaxLength(4);
            f->setTextMargins(0, 0, 0, 0);
            links += feldBreite;
        }
        y += zeilenAbstand;
    };
    for (int e = 1; e <= formular_.AnzahlEintraege; ++e) {
        if (e == formular_.SpaltenWechsel) {
            x = zeileLinks + haelfte;
            y = zeileOben;
        }
        const QString eintrag = satz.Zeile[e];
        if (IstUeberschrift(eintrag)) {
            ++ueberschrift;
            // The heading ends where the column titles begin, shortened when it is longer.
            QLabel* u = lbBezeichnung.aufnehmen(ueberschrift, new Titelbeschriftung(Frame1));
            u->setGeometry(x, y, titelBreite, ueberschriftHoehe);
            u->setText(QStringLiteral("  ") + TitelText(eintrag.mid(1)));
            QFont fett = u->font();
            fett.setBold(true);
            u->setFont(fett);
            Steuerfeld<QLabel>* titel[3] = {&lbFolge, &lbFolge2, &lbFolge3};
            for (int k = 0; k < 3; ++k) {
                QLabel* t = titel[k]->laden(ueberschrift, Frame1);
                t->setText(QStringLiteral("Folge %1").arg(k + 1));
                t->setGeometry(x + titelBreite + k * feldBreite, y + 1, feldBreite, ueberschriftHoehe);
                QFont klein = t->font();
                klein.setPointSizeF(klein.pointSizeF() * 0.85);
                t->setFont(klein);
                t->raise();
            }
            y += ueberschriftAbstand;
        } else if (zeile < formular_.AnzahlZeilen) {
            // Entries beyond AnzahlZeilen get no row, because gezeigt_ and the loops over the
            // fields end at that number.
            zeileAnlegen(TitelText(eintrag) + QStringLiteral(": "));
        }
    }
    // A titles file that lacks lines (or is missing) still gives the form all its lines.
    while (zeile < formular_.AnzahlZeilen)
        zeileAnlegen(QStringLiteral(": "));
    // Design units again, even though FormAnpassen has already run: the loop at the end scales
    // this label with the rest of Frame1.
    lbHilfe->setGeometry(x, y + 2 * titelHoehe, ueberschriftBreite, 86);
    lbHilfe->show();

    // Tab and Enter go down the fields of sequence 1, then of sequence 2, then of sequence 3.
    QList<QWidget*> folge;
    for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= formular_.AnzahlZeilen; ++l)
            folge << folgeFelder(k)(l);
    folge << libKurz << cmdAktion(0) << cmdAktion(5) << cmdAktion(1);
    Rasterfelder::TabfolgeSetzen(folge);
    // Made after loading began: the new controls are scaled like the designed ones.
    for (QWidget* w : Frame1->findChildren<QWidget*>())
        w->setGeometry(int(w->x() * FaktorX), int(w->y() * FaktorY), int(w->width() * FaktorX),
                       int(w->height() * FaktorY));
}

// Belegung gives for every line and sequence the number of the subject record that belongs there,
// 0 for none; number 7 is faecher[6]. Edited fields survive because each is compared with what the
// file gave last.
void FrmFachFolge::fuellen()
{
    const std::vector<FachSatz> faecher = SaetzeLesen<FachSatz>(FachDateinummer, 50);
    const auto belegung = Belegung(faecher, formular_.AnzahlZeilen);
    gezeigt_.resize(size_t(formular_.AnzahlZeilen));
    for (int l = 1; l <= formular_.AnzahlZeilen; ++l)
        for (int k = 1; k <= 3; ++k) {
            const int nr = belegung[size_t(l - 1)][size_t(k - 1)];
            const QString kurz = nr > 0 ? Trimmen(faecher[size_t(nr - 1)].Kurz) : QString();
            QString& alt = gezeigt_[size_t(l - 1)][size_t(k - 1)];
            QLineEdit* feld = folgeFelder(k)(l);
            // If the file went from Ma to Mat, a field still showing Ma takes Mat, while one typed
            // over with De keeps De. gezeigt_ takes Mat in both cases, so De still counts as a
            // change to store. On the first call both sides are empty and the field is filled.
            if (Trimmen(feld->text()) == alt && alt != kurz)
                feld->setText(kurz);
            alt = kurz;
        }
    libKurz->clear();
    // The abbreviation has to stay in front at four characters, because libKurz_DblClick cuts it
    // out with left(4).
    for (const FachSatz& f : faecher)
        if (!IstLeer(f.Kurz))
            libKurz->addItem(Rasterregeln::Kurz4(f.Kurz) + QLatin1Char('\t') + f.Name.left(20));
    TabulatorSetzen(libKurz, 500);
}

void FrmFachFolge::Form_Activate()
{
    if (formular_.AnzahlZeilen > 0 && FachDateinummer != 0)
        fuellen();
}

// Changes texts only; the positions stay those of the record the grid was built from. An entry for
// which element() gives no label is passed over.
void FrmFachFolge::BeschriftungSchreiben(int welche)
{
    const CaptionsSatz satz = SatzLesen<CaptionsSatz>(CaptionsDateinummer, welche);
    int zeile = 0, ueberschrift = 0;
    for (int e = 1; e <= formular_.AnzahlEintraege; ++e) {
        if (IstUeberschrift(satz.Zeile[e])) {
            if (QLabel* u = lbBezeichnung.element(++ueberschrift))
                u->setText(QStringLiteral("  ") + TitelText(satz.Zeile[e].mid(1)));
        } else if (QLabel* l = lbBezeichnungFach.element(++zeile)) {
            l->setText(TitelText(satz.Zeile[e]) + QStringLiteral(": "));
        }
    }
}

void FrmFachFolge::feld_Validate(int folge, int zeile, bool& cancel)
{
    QLineEdit* feld = folgeFelder(folge)(zeile);
    const QString text = Rasterregeln::Kurz4(feld->text());
    feld->setText(text);
    // An emptied field may be left, but is stored only by FachFolgeSpeichern; until then it
    // differs from gezeigt_, and fuellen does not put the old text back.
    if (IstLeer(text))
        return;
    if (FachSuchen(text, FachDateinummer) > 0) {
        zeilenSpeichern({{folge, zeile}});
        return;
    }
    Dialoge().meldung(NichtDefiniert(text));
    TextMarkieren(feld);
    cancel = true;
}

// Puts the picked abbreviation into the field entered last and tabs on from it, so that leaving
// the field validates and stores the pick. The focus has to be back in the field before the Tab is
// sent.
void FrmFachFolge::libKurz_DblClick()
{
    QListWidgetItem* eintrag = libKurz->currentItem();
    if (!AktuellesFeld || !eintrag)
        return;
    AktuellesFeld->setText(eintrag->text().left(4));
    libKurz->setCurrentRow(-1);
    AktuellesFeld->setFocus();
    TabulatorSenden();
}

void FrmFachFolge::FachFolgeSpeichern()
{
    if (formular_.AnzahlZeilen == 0 || FachDateinummer == 0)
        return;
    std::vector<std::pair<int, int>> felder;
    for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= formular_.AnzahlZeilen; ++l)
            felder.emplace_back(k, l);
    zeilenSpeichern(felder);
}

// Works in three steps: collect what differs, apply it to freshly read records, then bring
// gezeigt_ and the grid up to date. Fields equal to gezeigt_ drop out, so a call for the whole
// grid with one edit writes one change.
void FrmFachFolge::zeilenSpeichern(const std::vector<std::pair<int, int>>& felder)
{
    std::vector<Zeilenwahl> aenderungen;
    for (const auto& [k, l] : felder) {
        QLineEdit* feld = folgeFelder(k).element(l);
        if (!feld || Trimmen(feld->text()) == gezeigt_[size_t(l - 1)][size_t(k - 1)])
            continue;
        const bool leer = IstLeer(feld->text());
        const int nr = leer ? 0 : FachSuchen(feld->text(), FachDateinummer);
        // A subject not (or no longer) in the file is no change that could be stored.
        if (leer || nr > 0)
            aenderungen.push_back({k, l, nr});
    }
    if (aenderungen.empty())
        return;
    // Read now, so that what other windows wrote to the subjects meanwhile stays.
    auto faecher = SaetzeLesen<FachSatz>(pfadFach_);
    FolgenAendern(faecher, aenderungen, formular_.AnzahlZeilen);
    DateienErsetzen({MitSaetzen(pfadFach_, faecher)});
    // Has to precede fuellen, which would otherwise take the stored fields for still edited and
    // leave their text even where the file now gives another. If the replacement throws, this is
    // not reached and the edits stay pending.
    for (const Zeilenwahl& a : aenderungen)
        gezeigt_[size_t(a.zeile - 1)][size_t(a.folge - 1)] = Trimmen(folgeFelder(a.folge)(a.zeile)->text());
    fuellen();
}

void FrmFachFolge::Form_Unload()
{
    // A refused store keeps the window open with what was typed, unless the user lets it go.
    if (!beimSchliessenSpeichern([this] { FachFolgeSpeichern(); }))
        return;
    // Only now, because storing still searches through FachDateinummer.
    DateiSchliessen(FachDateinummer);
    DateiSchliessen(CaptionsDateinummer);
}
