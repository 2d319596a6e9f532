/*
 * Holds the shared print state and the drawing helpers that reports use on a printer or preview
 * target. Callers give positions in page millimetres; px and py add the margins and multiply by
 * Massstab, so SeiteEinrichten must have set these three values before anything is drawn. On top
 * of that stand lines, grey boxes, texts, numbers and the page header, which takes its text and
 * geometry from globals. The rest supports the reports: choosing the printer, looking up subjects,
 * teachers and rooms, showing progress, and printing a picture of a window.
 */
#include "printing/ModDruck.h"

#include "core/Dialogdienst.h"
#include "core/Fensterzustand.h"
#include "core/Jahresdateien.h"
#include "core/Laufzeitfehler.h"
#include "core/Programmstart.h"
#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "platform/Druckerdialog.h"
#include "platform/Druckerziel.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPageLayout>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QProgressBar>
#include <QWidget>
#include <memory>

// Margins in page millimetres and the scale from millimetres to target units. While Massstab is 0,
// each position collapses to 0.
float RandX = 0, RandY = 0, Massstab = 0;
// Lets SeiteEinrichten work. The preview clears it after its question, so a new job has to set it
// again.
bool SeiteEinrichtenOffen = false;
// Copies chosen in the printer dialog, held to 1 to 999; ListeDrucken sets the printer target back
// to this number after a job.
int16_t Kopien = 1;
int16_t ListenVariante = 0;
bool AusStdPlanLehrauftraege = false, AusStdPlanDeputate = false, AusStdPlanFachschaft = false,
     AusStdPlanLehrauftrag = false;

std::array<QString, 76> DruckAuswahl;
QString DruckUeberschrift;
std::array<int16_t, 6> DruckTage{0, 1, 2, 3, 4, 5};
bool DinA6 = false;

QString ListenTitel;
float KopfTextX = 4, KopfSchuleY = 7, KopfTitelY = 14, KopfSchuljahrX = 110, KopfStandX = 150, KopfLinieY = 15,
      KopfLinienAbstand = 6;
float RahmenBreite = 180, RahmenHoehe = 267, GroesseSchule = 16, GroesseTitel = 14, GroesseKopf = 10;

// Abbreviations by record number from 1; index 0 stays free because LehrerIndex returns 0 for "not
// found". LehrerlisteZeichnen fills the entries of the teachers it lists.
std::array<QString, LehrerSatz::Anzahl + 1> KurzplanLehrer;
std::array<QString, RaumSatz::Anzahl + 1> KurzplanRaeume;

namespace {

// The printer's device units to millimetres, as the page setup has always converted them.
constexpr float MmProZoll = 25.3995f;
// The long side of the area the page setup fits a page to.
constexpr float Einpasslaenge = 292.68685f;

// The margin is added before scaling: with RandX 20 and Massstab 2, x = 4 lands at 48.
float px(float x)
{
    return (RandX + x) * Massstab;
}
float py(float y)
{
    return (RandY + y) * Massstab;
}

// Print colour, print font, bold, size and a transparent text background, in this order.
void textEinstellen(Zeichenziel& ziel, bool fett, float groesse)
{
    // Red is taken from bits 16 to 23, green from 8 to 15 and blue from 0 to 7; qRgb makes the
    // colour fully opaque.
    ziel.ForeColor = qRgb((DruckFarbe >> 16) & 0xff, (DruckFarbe >> 8) & 0xff, DruckFarbe & 0xff);
    ziel.FontName = Druckschrift;
    ziel.FontBold = fett;
    ziel.FontSize = groesse;
    ziel.FontTransparent = true;
}

QPointer<QProgressBar>& fortschrittsbalken()
{
    // A QPointer turns null when the bar is destroyed, so progress calls after its window has gone
    // do nothing.
    static QPointer<QProgressBar> balken;
    return balken;
}

// A file number opened here is closed on every way out.
struct DateiHalter
{
    // Do not copy a holder: both copies would close the same number.
    int16_t nr = 0;
    ~DateiHalter() { DateiSchliessen(nr); }
};

} // namespace

bool DruckArtQuerformat(int16_t druckArt)
{
    // Kinds not listed print upright, 19 among them although it has a help topic.
    switch (druckArt) {
    case 14:
    case 15:
    case 16:
    case 18:
    case 20:
    case 21:
    case 22:
    case 26:
    case 30:
        return true;
    default:
        return false;
    }
}

// 0 means that the kind has no help topic of its own.
int DruckArtHilfethema(int16_t druckArt)
{
    switch (druckArt) {
    case 11:
        return 7100;
    case 12:
        return 7200;
    case 13:
        return 7300;
    case 14:
        return 6100;
    case 15:
        return 6200;
    case 16:
        return 6300;
    case 18:
        return 5100;
    case 19:
        return 5200;
    default:
        return 0;
    }
}

void WaagrechteLinien(float breite, float x, float y, float laenge, int16_t anzahl, float abstand, Zeichenziel& ziel)
{
    ziel.DrawWidth = LinienBreitePixel(breite * Massstab, ziel);
    // The first line stands at y and each further one abstand lower; the header's call with 2
    // lines, y 15 and abstand 6 draws at 15 and 21.
    for (int i = 0; i < anzahl; ++i) {
        ziel.Line(px(x), py(y), px(x + laenge), py(y));
        y += abstand;
    }
}

void LotrechteLinien(float breite, float x, float y, float laenge, int16_t anzahl, float abstand, Zeichenziel& ziel)
{
    ziel.DrawWidth = LinienBreitePixel(breite * Massstab, ziel);
    for (int i = 0; i < anzahl; ++i) {
        ziel.Line(px(x), py(y), px(x), py(y + laenge));
        x += abstand;
    }
}

void RahmenLinien(float breite, float x1, float y1, float x2, float y2, Zeichenziel& ziel)
{
    // Each call draws two opposite sides by using the size of the box as the line distance: for
    // corners (10, 20) and (60, 50), horizontal lines of 50 mm at y 20 and 50, then vertical ones
    // of 30 mm at x 10 and 60.
    WaagrechteLinien(breite, x1, y1, x2 - x1, 2, y2 - y1, ziel);
    LotrechteLinien(breite, x1, y1, y2 - y1, 2, x2 - x1, ziel);
}

void GrauFelder(float breite, int16_t fuellStil, QRgb fuellFarbe, float x, float y, float kastenBreite,
                float kastenHoehe, int16_t anzahl, Zeichenziel& ziel)
{
    // With grey shading switched off the boxes are left out altogether, outlines included.
    if (!Graueinfaerbung)
        return;
    ziel.DrawWidth = LinienBreitePixel(breite * Massstab, ziel);
    ziel.FillStyle = fuellStil;
    ziel.FillColor = fuellFarbe;
    for (int i = 0; i < anzahl; ++i) {
        ziel.Rechteck(px(x), py(y), px(x + kastenBreite), py(y + kastenHoehe));
        // The boxes touch: three of width 8 from x 10 start at 10, 18 and 26.
        x += kastenBreite;
    }
}

void TextDrucken(const QString& text, bool fett, float groesse, float x, float y, bool rechtsbuendig, Zeichenziel& ziel)
{
    textEinstellen(ziel, fett, groesse);
    const QString t = Trimmen(text);
    // The width is measured at the unscaled size and taken off in page millimetres: a text 12 wide
    // that ends at 62 starts at 50. The scaled size must be set after measuring, or the scale
    // would count twice, as px applies it too.
    if (rechtsbuendig)
        x -= float(ziel.TextWidth(t));
    ziel.FontSize = groesse * Massstab;
    ziel.Text(px(x), py(y), t);
}

void TextZentriert(const QString& text, bool fett, float groesse, float x, float yUnten, float kastenBreite,
                   float kastenHoehe, Zeichenziel& ziel)
{
    textEinstellen(ziel, fett, groesse);
    const QString t = Trimmen(text);
    // Half of the free space goes to each side: a text 8 wide in a box of 20 starts 6 to the right
    // of x. The height works the same way, but upwards from yUnten, the lower edge of the box.
    const float x2 = x + (kastenBreite - float(ziel.TextWidth(t))) / 2;
    const float y2 = yUnten - (kastenHoehe - float(ziel.TextHeight(t))) / 2;
    ziel.FontSize = groesse * Massstab;
    ziel.Text(px(x2), py(y2), t);
}

void TextVersetzt(const QString& text, bool fett, float groesse, float x, float versatz, float y, Zeichenziel& ziel)
{
    textEinstellen(ziel, fett, groesse * Massstab);
    // The shift is added after scaling, so versatz is in target units and not in page millimetres.
    ziel.Text(px(x) + versatz, py(y), Trimmen(text));
}

float TextInZelle(const QString& text, bool fett, float groesse, float x, float y, float breite, float hoehe,
                  Zeichenziel& ziel)
{
    // Size, position and cell are all scaled here, so the target fits the text in its own units;
    // its result is handed back unchanged.
    textEinstellen(ziel, fett, groesse * Massstab);
    return float(ziel.TextEinpassen(px(x), py(y), Trimmen(text), breite * Massstab, hoehe * Massstab));
}

float StueckeInZelle(const QList<Textstueck>& stuecke, float x, float y, float breite, float hoehe, Zeichenziel& ziel)
{
    QList<Textstueck> skaliert;
    for (const Textstueck& s : stuecke)
        skaliert << Textstueck{Trimmen(s.text), s.groesse * Massstab, s.fett};
    // An empty list has no first piece to take the font from and falls back to size 0, not bold.
    textEinstellen(ziel, skaliert.isEmpty() ? false : skaliert[0].fett,
                   skaliert.isEmpty() ? 0 : float(skaliert[0].groesse));
    return float(ziel.TextEinpassen(px(x), py(y), skaliert, breite * Massstab, hoehe * Massstab));
}

float FachInZelle(const QString& fach, const QString& ug, float groesse, float markeGroesse, float x, float y,
                  float breite, float hoehe, Zeichenziel& ziel)
{
    QList<Textstueck> stuecke{{fach, groesse, true}};
    // The group follows the subject in brackets as a piece of its own, so that it can be smaller
    // and not bold: subject "M" and group "a" give "M" and "(a)".
    if (!IstLeer(ug))
        stuecke << Textstueck{QStringLiteral("(") + Trimmen(ug) + QStringLiteral(")"), markeGroesse, false};
    return StueckeInZelle(stuecke, x, y, breite, hoehe, ziel);
}

void ZahlDrucken(QString& zahl, bool fett, float groesse, float x, float y, int16_t nullDrucken, Zeichenziel& ziel)
{
    // Changes the caller's string as well, even when the number is not printed.
    zahl = Trimmen(zahl);
    // Zero is left out unless nullDrucken is -1.
    if (ZahlLesen(zahl) == 0 && nullDrucken != -1)
        return;
    textEinstellen(ziel, fett, groesse * Massstab);
    // Here the font is already scaled, so the measured width is in target units and is taken off
    // after px, unlike in TextDrucken.
    ziel.Text(px(x) - float(ziel.TextWidth(zahl)), py(y), zahl);
}

void PunktDrucken(float x, float y, float radius, float aspekt, Zeichenziel& ziel)
{
    ziel.FillColor = qRgb(0, 0, 0);
    ziel.FillStyle = 0;
    // The centre is scaled, while radius and aspekt go to the target as given.
    ziel.Ellipse(px(x), py(y), radius, aspekt);
}

float TextBreite(float groesse, bool fett, const QString& text, Zeichenziel& ziel)
{
    // Measures at the plain size without Massstab and leaves size and weight changed on the
    // target; the font name is whatever was set last.
    ziel.FontSize = groesse;
    ziel.FontBold = fett;
    return float(ziel.TextWidth(text));
}

float GroesseFuerBreite(float groesse, bool fett, const QString& text, float breite, Zeichenziel& ziel)
{
    // The factor is applied to the given size: 10 with a factor of 0.8 gives 8.
    return groesse * FaktorFuerBreite({Textstueck{Trimmen(text), groesse, fett}}, breite, ziel);
}

float FaktorFuerBreite(const QList<Textstueck>& stuecke, float breite, Zeichenziel& ziel)
{
    // Measured as the drawing target fits a text to its cell (TextInZelle), height left free.
    return float(ziel.Einpassfaktor(stuecke, breite));
}

int16_t LinienBreitePixel(float breite, const Zeichenziel& ziel)
{
    const int16_t pixel = GanzzahlGerade(double(breite) * ziel.pixelProMm());
    // A thin line that comes out as 0 pixels is raised to 1 so that it stays visible; a width of 0
    // stays 0.
    return pixel == 0 && breite > 0 ? int16_t(1) : pixel;
}

// A value of -1 in querformat means landscape. The argument anpassen counts on the printer; the
// preview asks the user instead.
void SeiteEinrichten(Zeichenziel& ziel, float links, float oben, int16_t anpassen, int16_t querformat)
{
    if (!SeiteEinrichtenOffen)
        return;
    if (ziel.istDrucker()) {
        ziel.setQuerformat(querformat == -1);
        const Geraetedaten g = ziel.geraet();
        // Checked before the divisions below, so a printer that reports no resolution ends in an
        // error instead of infinite sizes.
        if (g.dpiX <= 0 || g.dpiY <= 0)
            throw Laufzeitfehler(Fehlernummer::DivisionDurchNull, QStringLiteral("Division durch Null"));
        // Device units divided by dots per inch give inches, then millimetres: 4800 units at 600
        // dpi are 8 inches, about 203.2 mm.
        const float breite = float(g.druckbarBreite / g.dpiX) * MmProZoll;
        const float hoehe = float(g.druckbarHoehe / g.dpiY) * MmProZoll;
        const float versatzLinks = float(g.versatzLinks / g.dpiX) * MmProZoll;
        const float versatzOben = float(g.versatzOben / g.dpiY) * MmProZoll;
        // Fitting compares the long side, the width in landscape and the height upright, with
        // Einpasslaenge; half that length gives a scale of 0.5.
        if (anpassen == 0)
            Massstab = 1;
        else if (querformat == -1)
            Massstab = (versatzLinks + breite) / Einpasslaenge;
        else
            Massstab = (versatzOben + hoehe) / Einpasslaenge;
        // The printer's own offset is taken off the wanted margin: 10 mm at the top with an offset
        // of 4 mm gives RandY 6.
        RandY = oben - versatzOben;
        RandX = links - versatzLinks;
        // Unlike the preview, the printer leaves SeiteEinrichtenOffen set, so a further call works
        // the page out again.
        return;
    }
    Meldung frage;
    frage.text = QStringLiteral("Vorschau dem Bildschirm anpassen?");
    frage.titel = QStringLiteral("Anfrage...");
    frage.symbol = Symbol::Frage;
    frage.knoepfe = Knoepfe::JaNein;
    frage.hilfeThema = 8020;
    float a = 1;
    if (Dialoge().meldung(frage) == Antwort::Ja) {
        // 297 mm is the long side of A4, so the width of the window decides in landscape and its
        // height otherwise. Any answer but yes leaves a at 1.
        const QSizeF innen = ziel.fensterInnenMm();
        a = querformat == -1 ? float(innen.width()) / (FaktorX * 297) : float(innen.height()) / (FaktorY * 297);
    }
    Massstab = FaktorX * a;
    RandY = oben;
    RandX = links;
    // From now on further calls return at once, so the question comes up once per preview job.
    SeiteEinrichtenOffen = false;
}

// Reads ListenTitel, the header positions and RahmenHoehe as they are at this moment; a list that
// changes them has to do so first.
void KopfzeileDrucken(Zeichenziel& ziel)
{
    TextDrucken(SchulKopf, true, GroesseSchule, KopfTextX, KopfSchuleY, false, ziel);
    TextDrucken(ListenTitel, true, GroesseTitel, KopfTextX, KopfTitelY, false, ziel);
    TextDrucken(QStringLiteral("Schuljahr: ") + Schuljahr(QStringLiteral("/")), false, GroesseKopf, KopfSchuljahrX,
                KopfTitelY, false, ziel);
    // The German short date, whatever the machine's locale.
    TextDrucken(QStringLiteral("Stand: ") + Heute().toString(QStringLiteral("dd.MM.yyyy")), false, GroesseKopf,
                KopfStandX, KopfTitelY, false, ziel);
    WaagrechteLinien(0.4f, 0, KopfLinieY, RahmenBreite, 2, KopfLinienAbstand, ziel);
    // The side lines run from the top of the page down to RahmenHoehe; no closing line is drawn at
    // the bottom.
    LotrechteLinien(0.4f, 0, 0, RahmenHoehe, 2, RahmenBreite, ziel);
}

QPrinter& Drucker()
{
    // Created at the first call and kept for the whole run, so settings made in one job are still
    // there in the next.
    static QPrinter* drucker = [] {
        auto* p = new QPrinter(QPrinter::HighResolution);
        p->setPageSize(QPageSize(QPageSize::A4));
        return p;
    }();
    return *drucker;
}

bool DruckerWaehlen(QWidget* eigner, int16_t orientierung)
{
    QPrinter& drucker = Drucker();
    const auto ausrichtung = orientierung == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
    // Set before the dialog so that it opens with the right orientation, and again afterwards,
    // because the user may have changed it there. The list geometry counts on A4 in the same way.
    drucker.setPageOrientation(ausrichtung);
    // After a cancel Kopien keeps its earlier value.
    if (!DruckerdialogZeigen(drucker, eigner))
        return false;
    Kopien = int16_t(qBound(1, drucker.copyCount(), 999));
    drucker.setPageOrientation(ausrichtung);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    return true;
}

bool FachInListe(const QString& fach, const QString& liste)
{
    // The added comma ends the last entry, so the loop compares it like the others: "M(3), D"
    // becomes "M(3),D," and gives the words M and D.
    const QString zeichen = QString(liste).remove(QLatin1Char(' ')) + QLatin1Char(',');
    const QString gesucht = Trimmen(fach);
    QString wort;
    bool inNotiz = false;
    for (const QChar c : zeichen) {
        // Inside brackets everything is skipped, commas included. A bracket that is never closed
        // swallows the rest, and its entry is not compared.
        if (inNotiz) {
            inNotiz = c != QLatin1Char(')');
        } else if (c == QLatin1Char(',')) {
            // The whole entry must match, in upper and lower case too. A blank fach matches an
            // empty entry, so it is found even in an empty list.
            if (wort == gesucht)
                return true;
            wort.clear();
        } else if (c == QLatin1Char('(')) {
            inNotiz = true;
        } else {
            wort += c;
        }
    }
    return false;
}

QString FachnameSuchen(const QString& fach, const QString& schulart)
{
    // The working-group classes (school type 0) and a type without subjects have no subject
    // file: their subjects have no name, and the report goes on.
    bool zahl = false;
    // Text that is not a number and codes outside 1 to 4 end here, before a file is opened.
    const int code = Trimmen(schulart).toInt(&zahl);
    if (!zahl || code < 1 || code > 4)
        return {};
    DateiHalter datei{FachdateiOeffnen(int16_t(code), 0)};
    if (datei.nr == 0 || IstLeer(fach))
        return {};
    const QString gesucht = Trimmen(fach);
    for (int i = 1; i <= FachSatz::Anzahl; ++i) {
        // Overwrites the shared AktFach: after a hit it holds the matching record, otherwise the
        // last one read.
        AktFach = SatzLesen<FachSatz>(datei.nr, i);
        if (Trimmen(AktFach.Kurz) == gesucht)
            return Trimmen(AktFach.Name);
    }
    return {};
}

QString LehrernameSuchen(const QString& lehrer)
{
    DateiHalter datei{LehrerdateiOeffnen(0)};
    if (IstLeer(lehrer))
        return {};
    const QString gesucht = Trimmen(lehrer);
    for (int i = 1; i <= LehrerSatz::Anzahl; ++i) {
        // Reads into a local record, so AktLehrer stays untouched by the search.
        const auto satz = SatzLesen<LehrerSatz>(datei.nr, i);
        if (Trimmen(satz.Kurz) == gesucht)
            return satz.Anrede.leftJustified(2, QLatin1Char(' '), true) + Trimmen(satz.Name);
    }
    return {};
}

namespace {
// Returns the lowest matching index from 1 on, or 0 if there is none. A blank kurz matches the
// first blank entry, so callers that may pass one should check it themselves.
template <size_t N> int16_t indexIn(const std::array<QString, N>& liste, const QString& kurz)
{
    const QString gesucht = Trimmen(kurz);
    for (size_t i = 1; i < N; ++i)
        if (Trimmen(liste[i]) == gesucht)
            return int16_t(i);
    return 0;
}
} // namespace

int16_t RaumIndex(const QString& kurz)
{
    return indexIn(KurzplanRaeume, kurz);
}

int16_t LehrerIndex(const QString& kurz)
{
    return indexIn(KurzplanLehrer, kurz);
}

void ListenFortschrittAnzeige(QProgressBar* balken)
{
    // Kept without ownership; passing null switches the progress display off.
    fortschrittsbalken() = balken;
}

void ListenFortschrittBereich(int minimum, int maximum)
{
    if (QProgressBar* b = fortschrittsbalken()) {
        // A maximum below the minimum is raised to it, so the range never runs backwards.
        b->setRange(minimum, qMax(minimum, maximum));
        b->setVisible(true);
    }
}

void ListenFortschrittWert(int wert)
{
    if (QProgressBar* b = fortschrittsbalken())
        b->setValue(qBound(b->minimum(), wert, b->maximum()));
}

namespace {

// Each box that has the focus or a selection drawn over the picture as it looks without them: a
// stand-in with the box's frame, face, colours and text, and neither the focus frame, the text
// cursor nor a selection in the highlight colour. The focus counts as the window keeps it, whether
// or not the window is active as the picture is taken (just after the printer dialog it may not
// be yet). The boxes themselves keep their focus and selection: no event reaches them, so nothing
// counts as left or typed.
void fokusAusblenden(QWidget& fenster, QImage& bild)
{
    const QWidget* fokus = fenster.window()->focusWidget();
    for (QLineEdit* feld : fenster.findChildren<QLineEdit*>()) {
        if (!feld->isVisible() || !feld->parentWidget() || (feld != fokus && !feld->hasSelectedText()))
            continue;
        // A hidden child of the box's own parent, so that the window's style sheet reaches it too.
        std::unique_ptr<QLineEdit> ersatz(new QLineEdit(feld->parentWidget()));
        ersatz->setFocusPolicy(Qt::NoFocus);
        for (const QByteArray& name : feld->dynamicPropertyNames())
            ersatz->setProperty(name.constData(), feld->property(name.constData()));
        ersatz->setStyleSheet(feld->styleSheet());
        ersatz->setFont(feld->font());
        ersatz->setPalette(feld->palette());
        ersatz->setAutoFillBackground(feld->autoFillBackground());
        ersatz->setFrame(feld->hasFrame());
        ersatz->setAlignment(feld->alignment());
        ersatz->setTextMargins(feld->textMargins());
        ersatz->setEchoMode(feld->echoMode());
        ersatz->setReadOnly(feld->isReadOnly());
        ersatz->setEnabled(feld->isEnabled());
        ersatz->setText(feld->text());
        // setText leaves the cursor at the end, which would scroll a long text; position 0 shows
        // its beginning.
        ersatz->setCursorPosition(0);
        ersatz->setGeometry(feld->geometry());
        QPainter maler(&bild);
        ersatz->render(&maler, feld->mapTo(&fenster, QPoint(0, 0)));
    }
}

} // namespace

void FensterbildZeichnen(QWidget& fenster, Zeichenziel& ziel, QWidget* ausblenden)
{
    QImage bild;
    // A widget that is already hidden is left alone, as the show() below would otherwise make it
    // appear.
    if (ausblenden && ausblenden->isVisible()) {
        ausblenden->hide();
        bild = fenster.grab().toImage();
        ausblenden->show();
    } else {
        bild = fenster.grab().toImage();
    }
    // The printout shows what the window holds, not where the user is typing.
    fokusAusblenden(fenster, bild);
    BildEinpassen(ziel, bild);
}

bool FensterbildDrucken(QWidget& fenster, int16_t orientierung, QWidget* ausblenden)
{
    // The dialog comes first, so a cancel leaves before a picture is taken or a document begun.
    if (!DruckerWaehlen(&fenster, orientierung))
        return false;
    Druckerziel ziel(Drucker());
    FensterbildZeichnen(fenster, ziel, ausblenden);
    ziel.EndDoc();
    return true;
}
