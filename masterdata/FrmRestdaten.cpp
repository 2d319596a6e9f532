/*
 * Shows the personal data of one teacher at a time and writes a changed box back to that teacher's
 * record. The scroll bar picks the record; lehrerZeigen reads it, fills labels, boxes, photo and
 * subject list, and notes its number in gezeigt_, which the later writes use. tbDaten_Validate
 * checks a text, rereads the record, changes one field and writes it, and picZiel_Click does the
 * same for the photo name. The table boxen ties box numbers to record fields, so that filling and
 * storing share one mapping. AktLehrer follows the record last read or written.
 */
#include "masterdata/FrmRestdaten.h"

#include "core/Dateiroutinen.h"
#include "core/Dialogdienst.h"
#include "core/Fensterzustand.h"
#include "core/Jahresdateien.h"
#include "core/Laufzeitfehler.h"
#include "core/Programm.h"
#include "core/Puffer.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "masterdata/Klassenregeln.h"
#include "masterdata/Lehrerwahl.h"
#include "masterdata/Rasterfelder.h"
#include "masterdata/Rasterregeln.h"
#include "masterdata/Restdatenregeln.h"
#include "platform/Fensterhilfen.h"
#include "platform/Hilfe.h"

#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QStyle>

using namespace Restdatenregeln;

namespace {

// One row of the table behind the boxes: caption, the record field as a member pointer, and the
// longest text the box takes. A null `feld` must be tested for before it is applied to a record.
struct Box
{
    const char* titel;
    QString LehrerSatz::*feld; // null for the birth date
    int laenge;
};

// The index is the number of the control, which counts from 1, so entry 0 is a placeholder. A new
// row in the middle would shift the special cases for boxes 3, 4, 9, 11 and 14 in the code below.
const Box boxen[15] = {{"", nullptr, 0},
                       {"Vorname: ", &LehrerSatz::Vorname, 15},
                       {"Titel: ", &LehrerSatz::Titel, 10},
                       {"Schulart: ", &LehrerSatz::Schulart, 2},
                       {"Lehrbefähigung: ", &LehrerSatz::Lehrbefaehigung, 50},
                       {"Straße: ", &LehrerSatz::Strasse, 20},
                       {"PLZ und Wohnort: ", &LehrerSatz::PlzOrt, 25},
                       {"Telefon: ", &LehrerSatz::Telefon, 15},
                       {"Handy:", &LehrerSatz::Handy, 15},
                       {"E-Mail Adresse: ", &LehrerSatz::EMail, 40},
                       {"An der Schule seit: ", &LehrerSatz::AnDerSchuleSeit, 20},
                       {"Geburtsdatum: ", nullptr, 10},
                       {"Geburtsname: ", &LehrerSatz::Geburtsname, 20},
                       {"Personalnummer: ", &LehrerSatz::Personalnummer, 13},
                       {"Bemerkungen: ", &LehrerSatz::Bemerkungen, 24}};

// Box i stands at ersteBoxOben + (i - 1) * boxAbstand: box 1 at 112, box 14 at 112 + 13 * 26 =
// 450, which leaves room for the buttons at 500.
constexpr int ersteBoxOben = 112;
constexpr int boxAbstand = 26;

// The e-mail box looks like a link while the mouse is over it.
class Linkanzeige : public QObject
{
public:
    using QObject::QObject;

protected:
    // Returns false so that the box still handles the event itself; the filter changes only
    // underline and text colour.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Enter || e->type() == QEvent::Leave) {
            auto* w = static_cast<QWidget*>(o);
            const bool link = e->type() == QEvent::Enter;
            QFont f = w->font();
            f.setUnderline(link);
            w->setFont(f);
            QPalette p = w->palette();
            p.setColor(QPalette::Text, link ? QColor(0, 0, 255) : QColor(0, 0, 0));
            w->setPalette(p);
        }
        return false;
    }
};

} // namespace

// The order matters: the handlers need the controls, and laden moves the scroll bar and fills the
// boxes.
FrmRestdaten::FrmRestdaten(int ersterLehrer) : Fenster(QStringLiteral("FrmRestdaten"))
{
    Rasterfelder::FensterEinrichten(*this, QStringLiteral("Persönliche Lehrerdaten"), 560);
    steuerelementeAnlegen();
    ereignisseAnschliessen();
    laden(ersterLehrer);
}

void FrmRestdaten::steuerelementeAnlegen()
{
    scrLehrer = new QScrollBar(Qt::Horizontal, this);
    steuer(scrLehrer, QStringLiteral("scrLehrer"));
    scrLehrer->setGeometry(10, 10, 200, 18);
    lbNr = new QLabel(this);
    steuer(lbNr, QStringLiteral("lbNr"));
    lbNr->setGeometry(220, 10, 40, 18);

    const char* feste[4] = {"", "Name: ", "Kurzzeichen: ", "Anrede: "};
    for (int i = 1; i <= 3; ++i) {
        auto* titel = new QLabel(QString::fromUtf8(feste[i]), this);
        titel->setGeometry(10, 40 + (i - 1) * 22, 130, 20);
        lbDaten.laden(i, this)->setGeometry(145, 40 + (i - 1) * 22, 260, 20);
    }
    for (int i = 1; i <= 14; ++i) {
        const int oben = ersteBoxOben + (i - 1) * boxAbstand;
        QLabel* titel = lbBezeichner.laden(i, this);
        titel->setGeometry(10, oben, 130, 20);
        titel->setText(QString::fromUtf8(boxen[i].titel));
        QLineEdit* t = tbDaten.laden(i, this);
        t->setGeometry(145, oben, 260, 20);
        t->setMaxLength(boxen[i].laenge);
    }
    tbDaten(3)->setToolTip(QStringLiteral("1-RS; 2-GHS;3-FS"));
    tbDaten(4)->setToolTip(QStringLiteral("Fächer durch Doppelklick aus Liste übernehmen"));
    // The box is the parent of the filter and deletes it along with itself.
    tbDaten(9)->installEventFilter(new Linkanzeige(tbDaten(9)));

    libFächer = new QListWidget(this);
    steuer(libFächer, QStringLiteral("libFächer"));
    libFächer->setGeometry(420, ersteBoxOben, 200, 250);
    // The list stays locked until the qualification box (4) gets the focus, since a pick is added
    // to that box.
    libFächer->setEnabled(false);

    picZiel = new QLabel(this);
    steuer(picZiel, QStringLiteral("picZiel"));
    picZiel->setGeometry(630, 40, 160, 200);
    picZiel->setFrameShape(QFrame::Box);
    picZiel->setAlignment(Qt::AlignCenter);
    picZiel->setToolTip(QStringLiteral("DoppelKlick Auswahl Bilddatei"));

    const Rasterfelder::Knopf knoepfe[] = {
        {0, "", QStyle::SP_DialogCloseButton, "Beenden", QRect(10, 500, 44, 40)},
        {1, "", QStyle::SP_DialogHelpButton, "Hilfe", QRect(62, 500, 44, 40)},
    };
    Rasterfelder::KnoepfeAnlegen(cmdEnde, this, knoepfe);

    // The tab order runs through the boxes first, then the buttons, and ends at the scroll bar.
    QList<QWidget*> folge;
    for (int i = 1; i <= 14; ++i)
        folge << tbDaten(i);
    folge << cmdEnde(0) << cmdEnde(1) << scrLehrer;
    Rasterfelder::TabfolgeSetzen(folge);
}

void FrmRestdaten::ereignisseAnschliessen()
{
    cmdEnde.Click = [this](int i) {
        if (i == 0)
            entladen();
        else
            HilfeZeigen(1320);
    };
    // gezeigt_ still holds the old teacher here while the scroll bar already has the new value.
    // The new record is shown only if LehrerwahlVerlassen agrees.
    ereignisse(scrLehrer).Change = [this] {
        if (LehrerwahlVerlassen(*this, scrLehrer, gezeigt_))
            lehrerZeigen();
    };
    // Entering box 4 unlocks the subject list, entering another box locks it again.
    tbDaten.GotFocus = [this](int i) {
        TextMarkieren(tbDaten(i));
        libFächer->setEnabled(i == 4);
    };
    tbDaten.Validate = [this](int i, bool& cancel) { tbDaten_Validate(i, cancel); };
    tbDaten.Click = [this](int i) { tbDaten_Click(i); };
    // A pick from the list is made while the qualification box is being edited.
    auto& liste = ereignisse(libFächer);
    liste.CausesValidation = false;
    liste.DblClick = [this] { libFächer_DblClick(); };
    // The school type is locked against accidental changes; a double click on its caption opens it
    // until lehrerZeigen runs again.
    lbBezeichner.DblClick = [this](int i) {
        if (i == 3)
            tbDaten(3)->setEnabled(true);
    };
    ereignisse(picZiel).Click = [this] { picZiel_Click(); };
}

// Each step runs under its own abfangen call. The file number and the count must be known before
// the scroll bar is set up and the first teacher is read.
void FrmRestdaten::laden(int ersterLehrer)
{
    const auto schritt = [this](auto&& f) { abfangen(QStringLiteral("Form_Load"), f); };
    schritt([this] {
        FaktorenBerechnen();
        FormAnpassen(this, FaktorX, FaktorY);
    });
    schritt([this] {
        setWindowTitle(QStringLiteral("Persönliche Lehrerdaten im Schuljahr ") + Schuljahr(QStringLiteral("/")));
    });
    // The number is copied, so later reads and writes of this window do not depend on
    // DateinummerLehrer.
    schritt([this] {
        lehrerDateinummer_ = DateinummerLehrer;
        anzahlLehrer_ = LehrerAnzahl(lehrerDateinummer_);
    });
    schritt([&] {
        LehrerwahlEinrichten(scrLehrer, anzahlLehrer_, ersterLehrer);
        lehrerZeigen();
    });
}

// Fills the window from the record the scroll bar points to. The record is declared outside the
// steps because the boxes, the photo and the subject list all draw on it.
void FrmRestdaten::lehrerZeigen()
{
    const int n = scrLehrer->value();
    gezeigt_ = n;
    LehrerSatz l;
    StillVersuchen([&] {
        l = SatzLesen<LehrerSatz>(lehrerDateinummer_, n);
        AktLehrer = l;
    });
    // Fixed labels get a leading blank as a margin. Boxes are filled through the member pointer;
    // the one without a pointer, the birth date, is turned from its stored value into text.
    StillVersuchen([&] {
        lbDaten(1)->setText(QStringLiteral(" ") + l.Name);
        lbDaten(2)->setText(QStringLiteral(" ") + l.Kurz);
        lbDaten(3)->setText(QStringLiteral(" ") + l.Anrede);
        for (int i = 1; i <= 14; ++i)
            tbDaten(i)->setText(boxen[i].feld ? Trimmen(l.*boxen[i].feld) : DatumText(DatumAusWert(l.Geburtsdatum)));
    });
    // The old photo is cleared first, so a teacher whose remarks yield no photo name gets an empty
    // frame.
    StillVersuchen([&] {
        picZiel->clear();
        const QString name = Fotoname(l.Bemerkungen);
        if (!name.isEmpty())
            fotoZeigen(DateinameAufloesen(MitTrenner(DatenPfad) + name));
    });
    tbDaten(3)->setEnabled(false);
    lbNr->setText(QString::number(n));
    GewaehlteSchulart = SchulartNummer(l.Schulart);
    StillVersuchen([&] {
        libFächer->clear();
        // The list is already empty at this point, so a school type outside 1 to 4 leaves it
        // without entries.
        const int16_t art = GewaehlteSchulart;
        if (art < 1 || art > 4)
            return;
        // The subject file is open only while the list is filled. All 50 records are read, because
        // a blank one may stand between used ones; blank ones are left out.
        const int16_t nr = FachdateiOeffnen(art, 0);
        for (int k = 1; k <= 50; ++k) {
            const auto fach = SatzLesen<FachSatz>(nr, k);
            if (!IstLeer(fach.Kurz))
                libFächer->addItem(Klassenregeln::Kurz4(fach.Kurz) + QLatin1Char('\t') + fach.Name);
        }
        DateiSchliessen(nr);
        TabulatorSetzen(libFächer, 500);
    });
}

// Throws Laufzeitfehler 481 if the image cannot be read, before the frame is touched.
// picZiel_Click catches it and shows its text.
void FrmRestdaten::fotoZeigen(const QString& pfad)
{
    QImageReader leser(pfad);
    // Turns the picture as its stored orientation says, so that upright photos do not lie on their
    // side.
    leser.setAutoTransform(true);
    const QImage bild = leser.read();
    if (bild.isNull())
        throw Laufzeitfehler(481, QStringLiteral("Die Datei ") + QFileInfo(pfad).fileName() +
                                      QStringLiteral(" ist kein lesbares Bild (") + leser.errorString() +
                                      QStringLiteral(")."));
    // Fitted into the frame, proportions kept, centred.
    picZiel->setPixmap(
        QPixmap::fromImage(bild).scaled(picZiel->contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Setting `cancel` refuses the text, and nothing is written then. Boxes 4, 9 and 11 have rules;
// the others go on with an untouched Urteil. For box 11 the check also delivers the parsed date.
void FrmRestdaten::tbDaten_Validate(int i, bool& cancel)
{
    QLineEdit* box = tbDaten(i);
    const QString text = box->text();
    Urteil u;
    QDate datum;
    if (i == 4)
        u = KlammernPruefen(text);
    else if (i == 9)
        u = EMailPruefen(text);
    else if (i == 11)
        u = GeburtsdatumPruefen(text, datum);
    if (u.ablehnen) {
        Dialoge().meldung(u.meldung);
        TextMarkieren(box);
        cancel = true;
        return;
    }
    // Uses gezeigt_ and not the scroll bar, which may already point to the next teacher. The
    // record is read afresh so that the fields not shown in this box keep their stored values.
    const int n = gezeigt_;
    LehrerSatz l = SatzLesen<LehrerSatz>(lehrerDateinummer_, n);
    // Box 11 has a null member pointer and must take this branch. The qualification list is stored
    // without blanks.
    if (i == 11)
        l.Geburtsdatum = DatumsWert(datum);
    else
        l.*boxen[i].feld = i == 4 ? OhneBlanks(text) : text;
    SatzSchreiben(lehrerDateinummer_, n, l);
    AktLehrer = l;
}

// Only a filled e-mail box reacts. The address is checked again because a click can come while the
// text is still being edited and has not passed tbDaten_Validate.
void FrmRestdaten::tbDaten_Click(int i)
{
    if (i != 9 || IstLeer(tbDaten(9)->text()))
        return;
    const QString adresse = Trimmen(tbDaten(9)->text());
    const Urteil u = EMailPruefen(adresse);
    if (u.ablehnen) {
        Dialoge().meldung(u.meldung);
        return;
    }
    if (Dialoge().meldung(MailFrage()) != Antwort::Ja)
        return;
    if (!QDesktopServices::openUrl(MailUrl(adresse)))
        Dialoge().meldung(KeinMailprogramm(adresse));
}

// Adds the chosen subject to box 4 and clears the choice, so the list has no current row
// afterwards. The focus returns to box 4, and the new text is stored when that box is validated.
void FrmRestdaten::libFächer_DblClick()
{
    QListWidgetItem* zeile = libFächer->currentItem();
    if (!zeile)
        return;
    tbDaten(4)->setText(FachAnhaengen(tbDaten(4)->text(), zeile->text()));
    libFächer->clearSelection();
    libFächer->setCurrentRow(-1);
    tbDaten(4)->setFocus();
}

void FrmRestdaten::picZiel_Click()
{
    const QString gewaehlt =
        Dialoge().dateiWaehlen(QStringLiteral("Bilddatei auswählen"), BildFilter(), MitTrenner(DatenPfad));
    if (gewaehlt.isEmpty())
        return;
    const auto leider = [](const QString& text) {
        Dialoge().meldung(Meldung{text, QStringLiteral("Leider..."), Symbol::Information, Knoepfe::Ok, 0});
    };
    const QFileInfo info(gewaehlt);
    const QString name = info.fileName();
    const Urteil u = FotonamePruefen(name);
    if (u.ablehnen) {
        Dialoge().meldung(u.meldung);
        return;
    }
    // Photos are kept in the data directory and named there by their base name only.
    const QString pfad = DateinameAufloesen(MitTrenner(DatenPfad) + name);
    // A file of the same name elsewhere is not enough: if foto.jpg is picked from another folder
    // while the data directory holds its own foto.jpg, the canonical paths differ and the pick is
    // refused.
    if (!QFileInfo::exists(pfad) || QFileInfo(pfad).canonicalFilePath() != info.canonicalFilePath()) {
        leider(QStringLiteral("Die Bilddatei ") + name + QStringLiteral(" liegt nicht im Datenverzeichnis ") +
               QDir::toNativeSeparators(DatenPfad) + QStringLiteral(".") + QStringLiteral("\r") +
               QStringLiteral("Bitte kopieren Sie das Bild zuerst dorthin."));
        return;
    }
    // The picture is shown before anything is stored, so an unreadable file never gets into the
    // remarks.
    try {
        fotoZeigen(pfad);
    } catch (const Laufzeitfehler& f) {
        leider(f.beschreibung());
        return;
    }
    tbDaten(14)->setText(name);
    // Stored here directly, since setting the text does not go through tbDaten_Validate. The name
    // replaces the whole remarks field.
    const int n = gezeigt_;
    LehrerSatz l = SatzLesen<LehrerSatz>(lehrerDateinummer_, n);
    l.Bemerkungen = name;
    SatzSchreiben(lehrerDateinummer_, n, l);
    AktLehrer = l;
}

// Passes on the number of the teacher shown last through the global AktLehrerNr.
void FrmRestdaten::Form_Unload()
{
    AktLehrerNr = int16_t(gezeigt_);
}
