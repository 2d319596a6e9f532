/*
 * Shows one teacher's absences in a grid of text fields and carries them between the grid and that
 * teacher's record. The constructor builds the controls, connects their handlers and then loads,
 * so the handlers are in place when the first record fills the fields. After that lehrerZeigen
 * brings a newly chosen teacher into the grid, and AbwesenheitSpeichern takes the grid back into
 * the record. The flag geaendert_ links the two: a change in the grid sets it, and showing or
 * saving a record clears it. Validation handlers hold the focus on a refused value.
 */
#include "masterdata/FrmAbwesenheit.h"

#include "core/Dialogdienst.h"
#include "core/Fensterzustand.h"
#include "core/Puffer.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Suchen.h"
#include "core/Textroutinen.h"
#include "core/basACDebug.h"
#include "masterdata/Abwesenheitsregeln.h"
#include "masterdata/Klassenregeln.h"
#include "masterdata/Lehrerwahl.h"
#include "masterdata/Rasterfelder.h"
#include "masterdata/Rasterregeln.h"
#include "platform/Fensterhilfen.h"
#include "platform/Hilfe.h"
#include "printing/Abwesenheitsblatt.h"

#include <QGroupBox>
#include <QStyle>

using namespace Abwesenheitsregeln;

namespace {

constexpr int ersteZeileOben = 36;
constexpr int zeilenHoehe = 16;

} // namespace

FrmAbwesenheit::FrmAbwesenheit(int ersterLehrer)
    : Fenster(QStringLiteral("FrmAbwesenheit")), jahr_(ErstesJahr(SchuljahrVersatz))
{
    Rasterfelder::FensterEinrichten(*this, QStringLiteral("Abwesenheit"), 560);
    steuerelementeAnlegen();
    ereignisseAnschliessen();
    laden(ersterLehrer);
}

void FrmAbwesenheit::steuerelementeAnlegen()
{
    auto* kurzText = new QLabel(QStringLiteral("Lehrer:"), this);
    kurzText->setGeometry(8, 8, 50, 20);
    scrLehrer = new QScrollBar(Qt::Horizontal, this);
    steuer(scrLehrer, QStringLiteral("scrLehrer"));
    scrLehrer->setGeometry(60, 9, 180, 18);
    tbLehrer = new QLineEdit(this);
    steuer(tbLehrer, QStringLiteral("tbLehrer"));
    tbLehrer->setGeometry(250, 8, 50, 20);
    tbLehrer->setMaxLength(4);
    lbNr = new QLabel(this);
    steuer(lbNr, QStringLiteral("lbNr"));
    lbNr->setGeometry(306, 8, 30, 20);
    auto* nameText = new QLabel(QStringLiteral("Name: "), this);
    nameText->setGeometry(344, 8, 40, 20);
    QLabel* name = lbDaten.laden(1, this);
    name->setGeometry(384, 8, 300, 20);

    Frame1 = new QGroupBox(this);
    steuer(Frame1, QStringLiteral("Frame1"));
    Frame1->setGeometry(8, 36, 524, 456);
    struct Spalte
    {
        Steuerfeld<QLineEdit>* feld;
        const char* titel;
        int links, breite, laenge;
    };
    const Spalte spalten[] = {{&tbBeginn, "von:", 34, 76, 10},
                              {&tbEnde, "bis:", 112, 76, 10},
                              {&tbGrund, "Grund:", 190, 36, 1},
                              {&tbErläuterungen, "Erläuterungen:", 228, 288, 50}};
    for (const Spalte& s : spalten) {
        auto* kopf = new QLabel(QString::fromUtf8(s.titel), Frame1);
        kopf->setGeometry(s.links, 16, s.breite, 18);
    }
    for (int i = 1; i <= Eintraege; ++i) {
        const int oben = ersteZeileOben + (i - 1) * zeilenHoehe;
        auto* nr = new QLabel(QStringLiteral("%1: ").arg(i), Frame1);
        nr->setGeometry(4, oben, 28, zeilenHoehe);
        nr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (const Spalte& s : spalten)
            Rasterfelder::FeldAnlegen(*s.feld, i, Frame1, QRect(s.links, oben, s.breite, zeilenHoehe), s.laenge);
    }

    Label2 = new QLabel(this);
    steuer(Label2, QStringLiteral("Label2"));
    Label2->setGeometry(540, 40, 252, 360);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const Rasterfelder::Knopf knoepfe[] = {
        {0, "", QStyle::SP_DialogCloseButton, "Beenden", QRect(8, 504, 44, 40)},
        {1, "", QStyle::SP_DialogHelpButton, "Hilfe", QRect(60, 504, 44, 40)},
        {2, "", QStyle::SP_BrowserReload, "Sortieren der Einträge", QRect(112, 504, 44, 40)},
        {3, "", QStyle::SP_FileDialogContentsView, "Abwesenheitsblatt ausdrucken", QRect(164, 504, 44, 40)},
        {4, "", QStyle::SP_TrashIcon, "Eintrag löschen", QRect(216, 504, 44, 40)},
    };
    Rasterfelder::KnoepfeAnlegen(cmdEnde, this, knoepfe);

    QList<QWidget*> folge{tbLehrer};
    for (int i = 1; i <= Eintraege; ++i)
        folge << tbBeginn(i) << tbEnde(i) << tbGrund(i) << tbErläuterungen(i);
    for (int i = 0; i <= 4; ++i)
        folge << cmdEnde(i);
    folge << scrLehrer;
    Rasterfelder::TabfolgeSetzen(folge);
}

void FrmAbwesenheit::ereignisseAnschliessen()
{
    cmdEnde.Click = [this](int i) { cmdEnde_Click(i); };
    ereignisse(scrLehrer).Change = [this] {
        if (LehrerwahlVerlassen(*this, scrLehrer, aktLehrer_))
            lehrerZeigen();
    };
    auto& lehrer = ereignisse(tbLehrer);
    // Pending entries are saved before a new abbreviation can be typed, because tbLehrer_Validate
    // clears geaendert_ and then changes aktLehrer_; after that they would be lost or land in
    // another teacher's record.
    lehrer.GotFocus = [this] {
        MausLoslassen(tbLehrer);
        if (geaendert_)
            AbwesenheitSpeichern();
        TextMarkieren(tbLehrer);
    };
    lehrer.Click = [this] { TextMarkieren(tbLehrer); };
    lehrer.Validate = [this](bool& cancel) { tbLehrer_Validate(cancel); };

    for (Steuerfeld<QLineEdit>* f : {&tbBeginn, &tbEnde, &tbGrund, &tbErläuterungen}) {
        f->Change = [this](int) { geaendert_ = true; };
        f->Click = [f](int i) { TextMarkieren((*f)(i)); };
    }
    tbBeginn.GotFocus = [this](int n) { tbBeginn_GotFocus(n); };
    tbEnde.GotFocus = [this](int n) { folgeFeld(tbEnde(n), tbBeginn(n)); };
    tbGrund.GotFocus = [this](int n) { folgeFeld(tbGrund(n), tbEnde(n)); };
    tbErläuterungen.GotFocus = [this](int n) { folgeFeld(tbErläuterungen(n), tbGrund(n)); };
    tbBeginn.Validate = [this](int n, bool& cancel) { datumValidate(n, false, cancel); };
    tbEnde.Validate = [this](int n, bool& cancel) { datumValidate(n, true, cancel); };
    tbGrund.Validate = [this](int n, bool& cancel) { tbGrund_Validate(n, cancel); };
}

// Each step runs in its own abfangen call, so an error is dealt with for that step under the name
// Form_Load. The order counts: the file numbers and the teacher count must be set before the
// scroll bar is prepared and the first records are read.
void FrmAbwesenheit::laden(int ersterLehrer)
{
    const auto schritt = [this](auto&& f) { abfangen(QStringLiteral("Form_Load"), f); };
    schritt([this] {
        FaktorenBerechnen();
        FormAnpassen(this, FaktorX, FaktorY);
    });
    schritt([this] {
        Frame1->setTitle(QStringLiteral("Abwesenheit des Lehrers im Schuljahr ") + Schuljahr(QStringLiteral("/")));
    });
    schritt([this] {
        lehrerDateinummer_ = DateinummerLehrer;
        abwesenheitDateinummer_ = DateinummerAbwesenheit;
        anzahlLehrer_ = LehrerAnzahl(lehrerDateinummer_);
    });
    schritt([&] {
        LehrerwahlEinrichten(scrLehrer, anzahlLehrer_, ersterLehrer);
        lehrerZeigen();
    });
    schritt([this] { Label2->setText(Legende()); });
}

// Brings the teacher chosen on the scroll bar into the window. Changed entries are saved first,
// while aktLehrer_ still holds the old number; once it has taken the scroll bar's value, the same
// save would write the old grid into the new teacher's record.
void FrmAbwesenheit::lehrerZeigen()
{
    if (geaendert_ && aktLehrer_ >= 1)
        AbwesenheitSpeichern();
    aktLehrer_ = scrLehrer->value();
    const int n = aktLehrer_;
    StillVersuchen([&] {
        const LehrerSatz l = SatzLesen<LehrerSatz>(lehrerDateinummer_, n);
        AktLehrer = l;
        lbDaten(1)->setText(QStringLiteral(" ") + Trimmen(l.Vorname) + QStringLiteral(" ") + Trimmen(l.Name));
        tbLehrer->setText(Klassenregeln::Kurz4(l.Kurz));
        TextMarkieren(tbLehrer);
    });
    StillVersuchen([&] {
        const auto satz = SatzLesen<AbwesenheitSatz>(abwesenheitDateinummer_, n);
        lbNr->setText(QString::number(n));
        AbwesenheitZeigen(satz);
    });
    geaendert_ = false;
    // The focus goes to the first blank entry found by AbwesenheitZeigen, so with entries 1 to 4
    // filled typing goes on in row 5.
    StillVersuchen([&] { tbBeginn(ersteLeereZeile_)->setFocus(); });
}

void FrmAbwesenheit::AbwesenheitZeigen(const AbwesenheitSatz& satz)
{
    // A result of 0 leaves ersteLeereZeile_ as it was, so it still names a row that exists.
    if (const int leer = ErsterLeererEintrag(satz))
        ersteLeereZeile_ = leer;
    for (int i = 1; i <= Eintraege; ++i) {
        tbBeginn(i)->setText(satz.Beginn[i]);
        tbEnde(i)->setText(EndeAnzeigen(satz.Ende[i]));
        tbGrund(i)->setText(satz.Grund[i]);
        tbErläuterungen(i)->setText(satz.Erlaeuterung[i]);
    }
    geaendert_ = false;
}

// The record is turned into bytes and back, so what is saved, kept in gespeichert_ and shown again
// has the form it would have after a read from the file, and not the form it was typed in.
AbwesenheitSatz FrmAbwesenheit::AbwesenheitÜbernehmen() const
{
    AbwesenheitSatz satz;
    for (int i = 1; i <= Eintraege; ++i) {
        satz.Beginn[i] = tbBeginn(i)->text();
        satz.Ende[i] = EndeSpeichern(tbEnde(i)->text());
        satz.Grund[i] = tbGrund(i)->text();
        satz.Erlaeuterung[i] = tbErläuterungen(i)->text();
    }
    return Satzcodec::ausBytes<AbwesenheitSatz>(Satzcodec::inBytes(satz));
}

void FrmAbwesenheit::AbwesenheitSpeichern()
{
    AbwesenheitSatz satz = AbwesenheitÜbernehmen();
    // Blank begin dates sort behind the dated entries, so a cleared row never stops the save.
    AbwesenheitenSortieren(satz);
    // gespeichert_ and geaendert_ change only after the write, so if it throws the entries still
    // count as unsaved. The fields are not refilled here and keep the order they were typed in
    // until AbwesenheitZeigen runs.
    SatzSchreiben(abwesenheitDateinummer_, aktLehrer_, satz);
    gespeichert_ = satz;
    geaendert_ = false;
}

// ---- Focus: entries are made from the top, without gaps ------------------------------------------

void FrmAbwesenheit::tbBeginn_GotFocus(int n)
{
    MausLoslassen(tbBeginn(n));
    aktuelleZeile_ = n;
    if (n == 1) {
        // The first time row 1 gets the focus after a record is shown, it is passed on to the
        // first blank row. With ersteLeereZeile_ = 4 it jumps to row 4, and because the value is
        // already back to 1, the next entry into row 1 stays there and the filled row can be
        // edited.
        const int ziel = ersteLeereZeile_;
        ersteLeereZeile_ = 1;
        if (ziel != 1) {
            tbBeginn(ziel)->setFocus();
            return;
        }
    } else if (IstLeer(tbBeginn(n - 1)->text())) {
        // Goes up to the top of the run of blank rows. With rows 1 to 3 filled, a click into row 7
        // starts at 6, passes 5 and stops at 4, because row 3 is filled. The target's own GotFocus
        // then sets aktuelleZeile_ again.
        int ziel = n - 1;
        while (ziel > 1 && IstLeer(tbBeginn(ziel - 1)->text()))
            --ziel;
        tbBeginn(ziel)->setFocus();
        return;
    }
    TextMarkieren(tbBeginn(n));
}

// Sends the focus back to the left neighbour when that is blank. The neighbour's own handler
// repeats the test, so in an empty row a click on the explanation travels over reason and end to
// the begin field, which may pass it on to a higher row.
void FrmAbwesenheit::folgeFeld(QLineEdit* feld, QLineEdit* vorher)
{
    MausLoslassen(feld);
    if (IstLeer(vorher->text())) {
        vorher->setFocus();
        return;
    }
    TextMarkieren(feld);
}

// ---- Validation ---------------------------------------------------------------------------------

void FrmAbwesenheit::datumValidate(int n, bool ende, bool& cancel)
{
    QLineEdit* feld = ende ? tbEnde(n) : tbBeginn(n);
    QString text = feld->text();
    const Urteil u = ende ? EndePruefen(text, tbBeginn(n)->text(), jahr_) : BeginnPruefen(text, jahr_);
    // The check may have rewritten text. It goes back into the field only if it differs, because
    // setText also drops the selection and the undo history.
    if (text != feld->text())
        feld->setText(text);
    if (u.ablehnen) {
        Dialoge().meldung(u.meldung);
        TextMarkieren(feld);
        cancel = true;
    }
}

void FrmAbwesenheit::tbGrund_Validate(int n, bool& cancel)
{
    const Urteil u = GrundPruefen(tbGrund(n)->text());
    if (u.ablehnen) {
        Dialoge().meldung(u.meldung);
        TextMarkieren(tbGrund(n));
        cancel = true;
    }
}

// Looks up the typed abbreviation: 0 keeps the focus in the field, a negative number lets it go
// with the teacher unchanged, and a positive one is the record to show.
void FrmAbwesenheit::tbLehrer_Validate(bool& cancel)
{
    const QString kurz = Klassenregeln::Kurz4(tbLehrer->text());
    tbLehrer->setText(kurz);
    const int n = LehrerSuchen(kurz, lehrerDateinummer_);
    if (n == 0) {
        TextMarkieren(tbLehrer);
        cancel = true;
        return;
    }
    // Must be clear before aktLehrer_ changes: setValue can lead to lehrerZeigen, which would
    // otherwise save the old teacher's grid into record n.
    geaendert_ = false;
    if (n < 0)
        return;
    aktLehrer_ = n;
    // A scroll bar limits setValue to its range, so a record number above the maximum needs the
    // range widened first.
    if (n > scrLehrer->maximum())
        scrLehrer->setMaximum(n);
    scrLehrer->setValue(n);
}

// ---- Buttons ------------------------------------------------------------------------------------

void FrmAbwesenheit::cmdEnde_Click(int i)
{
    switch (i) {
    case 0:
        // Saved before unloading, so Form_Unload finds geaendert_ clear and does not ask.
        if (geaendert_)
            AbwesenheitSpeichern();
        entladen();
        break;
    case 1:
        HilfeZeigen(1330);
        break;
    case 2:
        AbwesenheitSpeichern();
        AbwesenheitZeigen(gespeichert_);
        break;
    case 3:
        // The sheet shows the entries as last saved; what is typed here stays in the window.
        FehlerAbfangen(QStringLiteral("FrmAbwesenheit:cmdEnde_Click"), [this] {
            if (aktLehrer_ < 1)
                return;
            AbwesenheitsJahr = int16_t(Kalenderjahr().toInt());
            AbwesenheitsblattVorschauen(int16_t(aktLehrer_));
        });
        break;
    case 4:
        eintragLoeschen();
        break;
    default:
        break;
    }
}

// Closes the gap by moving the entries below up by one: for row 3, row 4 goes into 3 and so on
// until 25 goes into 24, and row 25 is cleared. Only the fields change here; the record follows
// with the next save.
void FrmAbwesenheit::eintragLoeschen()
{
    const int r = aktuelleZeile_;
    if (r < 1)
        return;
    for (int k = r; k < Eintraege; ++k) {
        tbBeginn(k)->setText(tbBeginn(k + 1)->text());
        tbEnde(k)->setText(tbEnde(k + 1)->text());
        tbGrund(k)->setText(tbGrund(k + 1)->text());
        tbErläuterungen(k)->setText(tbErläuterungen(k + 1)->text());
    }
    for (Steuerfeld<QLineEdit>* f : {&tbBeginn, &tbEnde, &tbGrund, &tbErläuterungen})
        (*f)(Eintraege)->clear();
    tbBeginn(r)->setFocus();
}

void FrmAbwesenheit::Form_Unload()
{
    // The number of the teacher shown last is handed on in AktLehrerNr, whatever the answer to the
    // question below.
    AktLehrerNr = int16_t(aktLehrer_);
    // Entries left unsaved are not dropped without a word.
    if (geaendert_ && aktLehrer_ >= 1 && Dialoge().meldung(SpeichernFrage()) == Antwort::Ja)
        AbwesenheitSpeichern();
}
