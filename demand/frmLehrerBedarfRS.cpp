/*
 * Builds the Realschule demand sheet in code, with controls at fixed pixel positions, a row of
 * buttons and a tab chain, and then hands it to the base class for loading. From then on a
 * recomputation takes the current record, the hour table and a few texts already on screen, and
 * returns one result object that is written back into the controls. The button actions fill the
 * record from other files or switch the hour table that the next recomputation reads. Controls
 * must exist before the tab chain, the field table or any display touches them, because those
 * steps use the control pointers directly.
 */
#include "demand/frmLehrerBedarfRS.h"

#include "core/Fensterzustand.h"
#include "core/Jahresdateien.h"
#include "core/Laufzeitfehler.h"
#include "core/Programm.h"
#include "core/Satzdatei.h"
#include "core/Schulprofil.h"
#include "demand/Bedarfsfuellung.h"
#include "platform/Farbnummern.h"
#include "platform/Fensterhilfen.h"

#include <QFileInfo>
#include <QStyle>
#include <memory>

using namespace Bedarfsfelder;

namespace {

// Colours as the program numbers them: blue * 65536 + green * 256 + red.
constexpr uint32_t Abgeleitet = 0xC0E0FF; // derived cells and disabled boxes
// The byte order is the reverse of the usual web notation: 0x80C0FF is blue 128, green 192, red
// 255, so an orange and not a light blue. This shade marks totals and key figures.
constexpr uint32_t Hervorgehoben = 0x80C0FF;
constexpr uint32_t Grau = 0xC0C0C0;
constexpr uint32_t Gruen = 0x80FF80;
constexpr uint32_t Weiss = 0xFFFFFF;

// Design positions on the 800 x 600 screen, inside the sheet.
constexpr int zeile = 18;       // a line of the class box and the balance
// The grids use a tighter pitch than the class box: cells are drawn gitterZeile - 1 high, so 14
// pixels with a gap of 1.
constexpr int gitterZeile = 15; // a line of the input grid and the hour grid
constexpr int gitterLinks = 302;
constexpr int gitterBreite = 34;
constexpr int fachLinks = 47;
constexpr int fachBreite = 27;
constexpr int stundenOben = 286;

int gitterSpalte(int k) // input grid: 1 to 6 the levels, 0 the total "5-10", 7 "FKL"
{
    // The total is column 0 by number but stands between level 10 and "FKL" on screen: x = 302 + 6
    // * 34 = 506.
    if (k == 0)
        return gitterLinks + 6 * gitterBreite;
    // Levels 1 to 6 run from x = 302 to 472. Column 7 skips the place of the total and lands at
    // 302 + 7 * 34 = 540.
    return gitterLinks + (k <= 6 ? k - 1 : 7) * gitterBreite;
}

int fachSpalte(int n)
{
    // Columns count from 1: column 1 starts at 47, column 26 at 722 and column 27 at 749. With a
    // width of 26 the last one ends at 775, inside the 800 pixel sheet.
    return fachLinks + (n - 1) * fachBreite;
}

// The Realschule: its classes, teachers and hour tables.
constexpr int16_t Realschule = 1;

// A free function rather than a member, because its result is the argument of the base
// constructor, which runs before any member of the sheet exists.
Bedarfsblattart realschulblatt()
{
    Bedarfsblattart art;
    art.name = QStringLiteral("frmLehrerBedarfRS");
    art.planungsCode = Realschule;
    art.kontingentCode = Realschule;
    art.hilfethema = 2310;
    art.rueckgaengigBleibt = {4};
    art.speichernFrage = QStringLiteral("Sollen die Änderungen gespeichert werden?");
    return art;
}

} // namespace

// The form's font is set before the controls are made, since the heading derives its own size from
// the font it inherits at that moment.
frmLehrerBedarfRS::frmLehrerBedarfRS() : Bedarfsblatt(realschulblatt())
{
    resize(800, 570);
    setFont(QFont(QStringLiteral("Tahoma"), 7));
    steuerelementeAnlegen();
    knoepfeAnlegen();
    // setTabOrder links two widgets at a time, so the whole chain comes from joining each box to
    // the one before it. The loop starts at 1 for that reason and does nothing for a list of fewer
    // than two boxes.
    const QList<QLineEdit*> folge = Tabfolge();
    for (qsizetype i = 1; i < folge.size(); ++i)
        QWidget::setTabOrder(folge[i - 1], folge[i]);
    KnoepfeAnschliessen();
    // Loading comes last: it receives the finished heading label and the field table. Virtual
    // calls made from here already reach this class's overrides, as the base constructor is
    // complete.
    Laden({.jahrTitel = Label8, .felder = feldtabelle()});
}

// The first number in each row is the index in cmdAktion, the same number that Aktion switches on.
// It is not the position: the order on screen is the order of the rows here.
void frmLehrerBedarfRS::knoepfeAnlegen()
{
    // Left to right: four fill buttons and "Rückgängig" with captions, then save, print, help and
    // close as pictures. Every captioned button carries the same tooltip.
    const std::tuple<int, int, const char*> text[] = {{3, 118, "aktuelle Schülerzahlen"},
                                                      {4, 138, "Fachlehrerzahl bestimmen"},
                                                      {5, 150, "Kontingentierte Sundenzahlen"},
                                                      {8, 126, "aktuelle Lehrerstunden"},
                                                      {7, 90, "Rückgängig"}};
    int links = 4;
    for (const auto& [index, breite, beschriftung] : text) {
        QPushButton* k = cmdAktion.laden(index, this);
        k->setText(QString::fromUtf8(beschriftung));
        k->setToolTip(QStringLiteral("Ausdruck starten"));
        k->setGeometry(links, 508, breite, 36);
        // Each button starts 2 pixels after the previous one. The captioned ones begin at 4, 124,
        // 264, 416 and 544, so a changed width moves all buttons to its right.
        links += breite + 2;
    }
    const std::tuple<int, QStyle::StandardPixmap, const char*> bild[] = {
        {6, QStyle::SP_DialogSaveButton, "Speichern"},
        {0, QStyle::SP_FileDialogContentsView, "Ausdruck starten"},
        {2, QStyle::SP_DialogHelpButton, "Hilfe aufrufen"},
        {1, QStyle::SP_DialogCloseButton, "Beenden"}};
    // The extra 4 pixels set the pictures apart: they start at 640 and follow every 36 pixels, the
    // last ending at 782.
    links += 4;
    for (const auto& [index, symbol, tipp] : bild) {
        QPushButton* k = cmdAktion.laden(index, this);
        k->setIcon(Standardbild(this, symbol));
        k->setIconSize(QSize(22, 22));
        k->setToolTip(QString::fromUtf8(tipp));
        k->setGeometry(links, 508, 34, 36);
        links += 36;
    }
    // An explicit hide outlasts the showing of the window. The positions are already fixed, so the
    // place from 264 to 414 stays empty and the neighbours do not close up.
    cmdAktion(5)->hide();
}

// One table is passed through both helpers by name, so each of them works on what Parameterfelder
// returned. The input grid's column count goes in twice, the balance gets the number of level
// columns.
Feldtabelle frmLehrerBedarfRS::feldtabelle() const
{
    Feldtabelle t = Parameterfelder();
    Gitterfelder(t, LehrerBedarfRSRegeln::Eingabespalten, LehrerBedarfRSRegeln::Eingabespalten);
    Bilanzfelder(t, 7, LehrerBedarfRSRegeln::Stufenspalten);
    return t;
}

// Recomputes the sheet and shows the result. The record, the hour table and the previous texts go
// into Berechnen together, and the controls are not changed until its result is complete.
void frmLehrerBedarfRS::FigurenZeigen()
{
    // A short hour table has no record for the levels beyond its end.
    int saetze = StundentafelSatz::Anzahl;
    // The record count is asked for only while the file is open. Without an open hour table the
    // full count StundentafelSatz::Anzahl stands.
    if (DateiOffen(DateinummerStdTafel))
        saetze = Datei(DateinummerStdTafel).satzanzahl();
    // VorherigeTexte has to be read here, before Zeigen overwrites the mean and the class counts
    // it collects.
    const LehrerBedarfRSRegeln::Blatt b =
        LehrerBedarfRSRegeln::Berechnen(AktBedarf, Tafel, ProfilZahl, VorherigeTexte(), saetze);
    // The figures are shown first and the errors reported after them, so a failed part does not
    // keep the rest of the result from the screen.
    Zeigen(b);
    BerichteMelden(b.fehler);
}

// The indexes 0, 1, 2, 6 and 7 have no case here and fall through to the default, which does
// nothing.
void frmLehrerBedarfRS::Aktion(int index)
{
    switch (index) {
    // The last level is included, hence the - 1: a first level of 5 and six level columns give the
    // range 5 to 10.
    case 3:
        SchuelerzahlenHolen({Realschule},
                            {LehrerBedarfRSRegeln::ErsteStufe,
                             LehrerBedarfRSRegeln::ErsteStufe + LehrerBedarfRSRegeln::Stufenspalten - 1, true});
        break;
    // This action changes no figure. It only tells the user where to find the numbers, which are
    // then typed into the tbLehrAnzahl boxes.
    case 4:
        Hinweis(QStringLiteral("Bitte wechseln Sie nach 'Formulare und Listen - Fachschaften'\r\n"
                               "und drucken Sie die 'Fachschaftsliste' aus. Übertragen Sie nun die Anzahlen\r\n"
                               "in die entsprechenden Felder der Lehrerbedarfsliste.\r\n"
                               "Hinweis: Die Fachschaftsliste ist nur korrekt, wenn unter 'persönliche Daten'\r\n"
                               "die Lehrbefähigung der einzelnen Lehrer eingegeben wurde!"),
                QStringLiteral("Hilfestellung..."));
        break;
    case 5:
        kontingentierteStunden();
        break;
    case 8:
        LehrerstundenHolen({Realschule}, &Bedarfsfuellung::DeputateUebernehmen);
        break;
    default:
        break;
    }
}

// Two file numbers are in play: dateinummerStundentafel_ remembers the school's own table,
// DateinummerStdTafel is the one the recomputation reads. They are equal after the first half and
// differ once the template is open. On a repeated call they differ from the start, so the own
// table opened last time is closed before its number is overwritten.
void frmLehrerBedarfRS::kontingentierteStunden()
{
    // First the school's own hour table in place of the contingent table, then the template of the
    // program directory, which the sheet reads from then on until it closes.
    if (dateinummerStundentafel_ != 0 && dateinummerStundentafel_ != DateinummerStdTafel)
        DateiSchliessen(dateinummerStundentafel_);
    dateinummerStundentafel_ = StundentafelOeffnen(Realschule, DateinummerStdTafel);
    DateinummerStdTafel = dateinummerStundentafel_;
    // Called while DateinummerStdTafel still points to the school's own table. Moving it below the
    // opening of the template would make it work with the template instead.
    NachAenderung();
    const QString vorlage = ProgrammPfad + QStringLiteral("STaRS.PVQ");
    // Tested before the number is changed: when the template is missing, the method returns with
    // the school's own table still in use.
    if (!QFileInfo::exists(vorlage)) {
        Hinweis(QStringLiteral("Die Vorlage STaRS.PVQ fehlt im Programmverzeichnis."), QStringLiteral("Hinweis..."));
        return;
    }
    DateinummerStdTafel = DateiOeffnenFrei(vorlage, StundentafelSatz::Laenge, Anlegen::BeimSchreiben);
}

void frmLehrerBedarfRS::Form_Unload()
{
    // Closes the own table only if it is a separate file. If both numbers are equal, the file is
    // still the sheet's current hour table and is left to the code that manages that number.
    if (dateinummerStundentafel_ != 0 && dateinummerStundentafel_ != DateinummerStdTafel)
        DateiSchliessen(dateinummerStundentafel_);
    // 0 means that no own table is held, so a second unload cannot close the same number again.
    dateinummerStundentafel_ = 0;
    Bedarfsfenster::Form_Unload();
}

// The qualified name in the body is needed: a plain Stdtafeln(...) would find this member first
// and call itself without end.
Planungsregeln::StdtafelWerte frmLehrerBedarfRS::Stdtafeln(int16_t schulart, int stufe) const
{
    return Planungsregeln::Stdtafeln(schulart, stufe);
}

// Creates the controls section by section. The lambdas capture locals by reference, which holds
// because they are used only while this method runs. Those that take a pointer by reference store
// the new control in the member passed to them.
void frmLehrerBedarfRS::steuerelementeAnlegen()
{
    picLehrerBedarf = new QWidget(this);
    steuer(picLehrerBedarf, QStringLiteral("picLehrerBedarf"));
    picLehrerBedarf->setGeometry(0, 0, 800, 500);
    picLehrerBedarf->setAutoFillBackground(true);
    Hintergrund(picLehrerBedarf, Weiss);
    QWidget* pic = picLehrerBedarf;

    const auto zeichnen = [](QLabel* l, const QRect& r, const QString& text, uint32_t farbe,
                             Qt::Alignment ausrichtung = Qt::AlignCenter) {
        l->setGeometry(r);
        l->setText(text);
        l->setAlignment(ausrichtung);
        // Qt paints a child widget's own background colour only with this flag on; without it the
        // colour of the sheet would show through.
        l->setAutoFillBackground(true);
        Hintergrund(l, farbe);
    };
    const auto einzeln = [&](Beschriftung*& l, const char* name, const QRect& r, const QString& text, uint32_t farbe) {
        l = new Beschriftung(pic);
        steuer(l, QString::fromUtf8(name));
        zeichnen(l, r, text, farbe);
    };
    const auto titel = [&](Beschriftung*& l, const char* name, const QRect& r, const char* text, uint32_t farbe) {
        einzeln(l, name, r, QString::fromUtf8(text), farbe);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    };
    // Serves the indexed controls: laden supplies the element for index i with the sheet as
    // parent. The label is returned so that a caller can change what zeichnen has just set, such
    // as the alignment or the font.
    const auto feld = [&](Steuerfeld<Beschriftung>& f, int i, const QRect& r, const QString& text,
                          uint32_t farbe = Abgeleitet) {
        Beschriftung* l = f.laden(i, pic);
        zeichnen(l, r, text, farbe);
        return l;
    };
    const auto box = [](QLineEdit* e, const QRect& r, const QString& text) { return Eingabefeld(e, r, text); };
    const auto boxEinzeln = [&](QLineEdit*& e, const char* name, const QRect& r, const QString& text) {
        e = new QLineEdit(pic);
        steuer(e, QString::fromUtf8(name));
        box(e, r, text);
    };
    const auto boxFeld = [&](Steuerfeld<QLineEdit>& f, int i, const QRect& r) {
        return box(f.laden(i, pic), r, QStringLiteral("0"));
    };
    // Captions are drawn centred first, so the left alignment must be set afterwards. The indexes
    // 0 to 30 of lbBezeichnung2 are each used once in this method but do not follow the position
    // on screen; a new caption needs a number beyond them.
    const auto bezeichnung2 = [&](int i, const QRect& r, const char* text) {
        feld(lbBezeichnung2, i, r, QString::fromUtf8(text), Grau)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    };
    const QString null = QStringLiteral("0");

    einzeln(Label8, "Label8", QRect(0, 2, 800, 20), QStringLiteral("Lehrerbericht Realschule"), Weiss);
    QFont gross = Label8->font();
    gross.setBold(true);
    // With the form's 7 points this gives a heading of 10 points.
    gross.setPointSize(gross.pointSize() + 3);
    Label8->setFont(gross);

    // 1. "Klassen".
    titel(Label2, "Label2", QRect(5, 25, 192, 16), "Klassen", Weiss);
    const int klassenOben = 43;
    // Rows count from 0: row 0 lies at y = 43 and row 6 at 43 + 6 * 18 = 151, ending at 167, just
    // above the next title at 172.
    const auto klassenZeile = [&](int z) { return klassenOben + z * zeile; };
    bezeichnung2(0, QRect(5, klassenZeile(0), 85, zeile - 2), "Schülerzahl: ");
    einzeln(lbSGesamt, "lbSGesamt", QRect(92, klassenZeile(0), 50, zeile - 2), null, Hervorgehoben);
    bezeichnung2(1, QRect(5, klassenZeile(1), 85, zeile - 2), "Klassenteiler: ");
    // The 33 is only a starting text; Zeigen replaces it with the divisor of the recomputed sheet.
    boxEinzeln(tbKlTeiler, "tbKlTeiler", QRect(92, klassenZeile(1), 50, zeile - 2), QStringLiteral("33"));
    feld(lbBezeichnung2, 29, QRect(145, klassenZeile(1), 50, zeile - 2), QStringLiteral("Mittel"), Grau);
    bezeichnung2(2, QRect(5, klassenZeile(2), 85, zeile - 2), "Klassenstärke: ");
    einzeln(lbKlStärke, "lbKlStärke", QRect(92, klassenZeile(2), 50, zeile - 2), null, Abgeleitet);
    einzeln(lbMittelwert, "lbMittelwert", QRect(145, klassenZeile(2), 50, zeile - 2), null, Abgeleitet);
    feld(lbBezeichnung2, 9, QRect(92, klassenZeile(3), 50, zeile - 2), QStringLiteral("Regel"), Grau);
    feld(lbBezeichnung2, 10, QRect(145, klassenZeile(3), 50, zeile - 2), QStringLiteral("FKL"), Grau);
    bezeichnung2(3, QRect(5, klassenZeile(4), 85, zeile - 2), "Org.Erlass: ");
    einzeln(lbOrgErlass, "lbOrgErlass", QRect(92, klassenZeile(4), 50, zeile - 2), null, Abgeleitet);
    einzeln(lbFKL, "lbFKL", QRect(145, klassenZeile(4), 50, zeile - 2), null, Abgeleitet);
    bezeichnung2(4, QRect(5, klassenZeile(5), 85, zeile - 2), "zus. Klassen: ");
    einzeln(lbzusKL, "lbzusKL", QRect(92, klassenZeile(5), 50, zeile - 2), null, Abgeleitet);
    einzeln(lbZusFKL, "lbZusFKL", QRect(145, klassenZeile(5), 50, zeile - 2), null, Abgeleitet);
    bezeichnung2(5, QRect(5, klassenZeile(6), 85, zeile - 2), "Summe: ");
    einzeln(lbSummeRegel, "lbSummeRegel", QRect(92, klassenZeile(6), 50, zeile - 2), null, Hervorgehoben);
    einzeln(lbSummeFKL, "lbSummeFKL", QRect(145, klassenZeile(6), 50, zeile - 2), null, Hervorgehoben);

    // 2. "Arbeitsplätze".
    titel(Label3, "Label3", QRect(5, 172, 192, 16), "Arbeitsplätze", Weiss);
    bezeichnung2(6, QRect(5, 190, 85, zeile - 2), "Technik: ");
    boxEinzeln(tbNuTPlätze, "tbNuTPlätze", QRect(92, 190, 50, zeile - 2), null);
    bezeichnung2(7, QRect(5, 208, 85, zeile - 2), "MUM: ");
    boxEinzeln(tbMUMPlätze, "tbMUMPlätze", QRect(92, 208, 50, zeile - 2), null);
    bezeichnung2(8, QRect(5, 226, 85, zeile - 2), "Info: ");
    boxEinzeln(tbInfoPlätze, "tbInfoPlätze", QRect(92, 226, 50, zeile - 2), null);

    // 3. "Eingabe Schülerzahlen": the input grid.
    titel(Label1, "Label1", QRect(210, 25, 364, 16), "Eingabe Schülerzahlen", Gruen);
    const int kopfOben = 43;
    feld(lbBezeichnung, 0, QRect(210, kopfOben, 90, gitterZeile - 1), QStringLiteral("Klassenstufe"), Grau);
    for (int k = 1; k <= 6; ++k)
        feld(lbStufe, k, QRect(gitterSpalte(k), kopfOben, gitterBreite - 2, gitterZeile - 1), QString::number(k + 4),
             Grau);
    feld(lbStufe, 7, QRect(gitterSpalte(7), kopfOben, gitterBreite - 2, gitterZeile - 1), QStringLiteral("FKL"), Grau);
    feld(lbGesamt, 0, QRect(gitterSpalte(0), kopfOben, gitterBreite - 2, gitterZeile - 1), QStringLiteral("5-10"),
         Grau);
    // In each row exactly one of label and box is set: a label row shows derived values, a box row
    // takes input. The loop below relies on this, since it dereferences box whenever label is
    // null.
    struct Gitterzeile
    {
        const char* titel;
        Steuerfeld<Beschriftung>* label;
        Steuerfeld<QLineEdit>* box;
        uint32_t summenfarbe;
    };
    const Gitterzeile gitter[] = {
        {"KL Orga-Erlass", &lbKlZahl, nullptr, Hervorgehoben},
        {"Zusatz Klassen", nullptr, &tbZuKl, Abgeleitet},
        {"Schülerzahl", &lbSZahl, nullptr, Hervorgehoben},
        {"männlich", nullptr, &tbMännlich, Abgeleitet},
        {"weiblich", nullptr, &tbWeiblich, Abgeleitet},
        {"Teiln. evRel", nullptr, &tbevRel, Abgeleitet},
        {"Teiln. rkRel", nullptr, &tbrkRel, Abgeleitet},
        {"ohne RU", &lbohneRU, nullptr, Abgeleitet},
        {"NuT", nullptr, &tbNuT, Abgeleitet},
        {"MUM", nullptr, &tbMUM, Abgeleitet},
        {"F", &lbFranz, nullptr, Abgeleitet},
        {"Mu", nullptr, &tbMu, Abgeleitet},
        {"BK", &lbBK, nullptr, Abgeleitet},
    };
    // Row z takes its data from gitter[z - 1], because row 0 is the heading line. The same z
    // numbers the caption and the row's total, so reordering the table also changes which
    // lbBezeichnung and lbGesamt element belongs to a row.
    for (int z = 1; z <= 13; ++z) {
        const Gitterzeile& g = gitter[z - 1];
        const int oben = kopfOben + z * gitterZeile;
        feld(lbBezeichnung, z, QRect(210, oben, 90, gitterZeile - 1), QString::fromUtf8(g.titel), Grau)
            ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        for (int k = 1; k <= 7; ++k) {
            const QRect r(gitterSpalte(k), oben, gitterBreite - 2, gitterZeile - 1);
            if (g.label) {
                feld(*g.label, k, r, null);
                continue;
            }
            QLineEdit* e = boxFeld(*g.box, k, r);
            // The rows are recognised by the address of their control array. "NuT" and "MUM" are
            // locked for k = 1 and 2, the levels 5 and 6; "Mu" is locked for k = 1 to 5, which
            // leaves level 10 and "FKL" open. Locked boxes still exist, so code that walks through
            // all columns finds them.
            const bool gesperrt = ((g.box == &tbNuT || g.box == &tbMUM) && k <= 2) || (g.box == &tbMu && k <= 5);
            if (gesperrt) {
                e->setEnabled(false);
                e->setAutoFillBackground(true);
                Hintergrund(e, Abgeleitet);
                LesbarGesperrt(e);
            }
        }
        feld(lbGesamt, z, QRect(gitterSpalte(0), oben, gitterBreite - 2, gitterZeile - 1), null, g.summenfarbe);
    }

    // 4. "Ergänzende Zuweisungen".
    titel(Label5, "Label5", QRect(580, 25, 215, 16), "Ergänzende Zuweisungen", Weiss);
    // The caption's index is the box's index plus 10. The member zeile is a row number, while the
    // constant of the same name is the 18 pixel pitch: "LRS" in column 1, row 1 gets x = 690 and y
    // = 43 + 18 = 61, with its box at x = 760.
    const struct
    {
        int index, bezeichnung, spalte, zeile;
        const char* text;
    } zuweisungen[] = {{1, 11, 0, 0, "zus. Klassen: "}, {4, 14, 1, 0, "TiF: "},       {2, 12, 0, 1, "Stütz/Förder: "},
                       {5, 15, 1, 1, "LRS: "},          {3, 13, 0, 2, "Chor/Orch.:"}, {6, 16, 1, 2, "AG: "},
                       {7, 17, 0, 3, "Sonstige: "}};
    for (const auto& z : zuweisungen) {
        const int links = z.spalte == 0 ? 580 : 690;
        const int oben = 43 + z.zeile * zeile;
        bezeichnung2(z.bezeichnung, QRect(links, oben, 68, zeile - 2), z.text);
        boxFeld(tbErgänz, z.index, QRect(links + 70, oben, 36, zeile - 2));
    }

    // 5. "Direkt", 6. "Soll" and "Ist".
    titel(Label9, "Label9", QRect(580, 118, 215, 16), "Direkt", Weiss);
    bezeichnung2(22, QRect(580, 136, 68, zeile - 2), "Stundentafel: ");
    feld(lbDirekt, 1, QRect(650, 136, 36, zeile - 2), null);
    bezeichnung2(21, QRect(580, 154, 68, zeile - 2), "Erlasse: ");
    feld(lbDirekt, 2, QRect(650, 154, 36, zeile - 2), null);
    // This amount is typed, so the place beside the caption is filled by tbIstSoll(5) further down
    // and not by an lbDirekt label. "KV", "Stichtag" and the other captions of the "Ist" block get
    // their boxes in the same way.
    bezeichnung2(20, QRect(690, 136, 68, zeile - 2), "Ganztag: ");
    bezeichnung2(19, QRect(690, 154, 68, zeile - 2), "Summe: ");
    feld(lbDirekt, 4, QRect(760, 154, 36, zeile - 2), null, Hervorgehoben);

    titel(Label6, "Label6", QRect(580, 175, 106, 16), "Soll", Gruen);
    titel(Label7, "Label7", QRect(690, 175, 106, 16), "Ist", Gruen);
    bezeichnung2(18, QRect(580, 193, 68, zeile - 2), "Korretur+/-: ");
    feld(lbDirekt, 7, QRect(650, 193, 36, zeile - 2), null);
    bezeichnung2(23, QRect(580, 211, 68, zeile - 2), "KV: ");
    bezeichnung2(24, QRect(580, 229, 68, zeile - 2), "Erg. Zuw.: ");
    feld(lbDirekt, 5, QRect(650, 229, 36, zeile - 2), null);
    bezeichnung2(25, QRect(580, 247, 68, zeile - 2), "Gesamt Soll: ");
    feld(lbDirekt, 6, QRect(650, 247, 36, zeile - 2), null, Hervorgehoben);
    bezeichnung2(28, QRect(690, 193, 44, zeile - 2), "Stichtag:");
    bezeichnung2(30, QRect(690, 211, 68, zeile - 2), "akt.LehrerStd: ");
    bezeichnung2(26, QRect(690, 229, 68, zeile - 2), "Anr./Erm.usw: ");
    bezeichnung2(27, QRect(690, 247, 68, zeile - 2), "Ist: ");
    // tbIstSoll in its tab order: 5, 2, 1, 6, 3, 4.
    boxFeld(tbIstSoll, 5, QRect(760, 136, 36, zeile - 2));
    boxFeld(tbIstSoll, 2, QRect(650, 211, 36, zeile - 2));
    boxFeld(tbIstSoll, 1, QRect(736, 193, 60, zeile - 2));
    boxFeld(tbIstSoll, 6, QRect(760, 211, 36, zeile - 2));
    boxFeld(tbIstSoll, 3, QRect(760, 229, 36, zeile - 2));
    boxFeld(tbIstSoll, 4, QRect(760, 247, 36, zeile - 2));

    // 7. "Lehrerwochenstunden": the hour grid.
    Beschriftung* band = feld(Label4, 0, QRect(5, 268, 790, 16), QStringLiteral("Lehrerwochenstunden"), Gruen);
    QFont fett = band->font();
    fett.setBold(true);
    band->setFont(fett);
    feld(lbBezeichnung, 14, QRect(5, stundenOben, fachLinks - 7, gitterZeile - 1), QStringLiteral("Stufe"), Grau);
    // Columns 1 to 25 are subjects, of which 24 and 25 have no caption. Column 26 holds the typed
    // decree hours and column 27 the row sums, so the list must keep 27 entries for the loop
    // below.
    const char* const faecher[] = {"Rev",  "Rrk", "Eth", "D",  "E",   "M",  "Ge", "EWG",   "Ek",
                                   "Gk",   "NWA", "Ph",  "Ch", "Bio", "Mu", "BK", "S(ko)", "S(m)",
                                   "S(w)", "T",   "MuM", "F",  "IT",  "",   "",   "Erl'e", "Sum"};
    for (int n = 1; n <= 27; ++n)
        feld(lbFach, n, QRect(fachSpalte(n), stundenOben, fachBreite - 1, gitterZeile - 1),
             QString::fromUtf8(faecher[n - 1]), Grau);
    // The input grid already uses lbStufe 1 to 7, so the rows here take other numbers: row 1
    // (level 5) is element 12, row 2 (level 6) is element 0, and rows 3 to 6 are 8 to 11.
    const int stufenTitel[] = {12, 0, 8, 9, 10, 11};
    // The columns must be created before the row loop and before Stundenspalte is called, as both
    // dereference them. Element 0 stays null, so a column number has to start at 1.
    for (int n = 1; n <= LehrerBedarfRSRegeln::Fachspalten; ++n)
        lbSp[size_t(n)] = std::make_unique<Steuerfeld<Beschriftung>>(this, n == 21 ? QStringLiteral("lbSP21")
                                                                                   : QStringLiteral("lbSp%1").arg(n));
    for (int r = 1; r <= 6; ++r) {
        const int oben = stundenOben + r * gitterZeile;
        feld(lbStufe, stufenTitel[r - 1], QRect(5, oben, fachLinks - 7, gitterZeile - 1), QString::number(r + 4), Grau);
        for (int n = 1; n <= LehrerBedarfRSRegeln::Fachspalten; ++n)
            feld(*lbSp[size_t(n)], r, QRect(fachSpalte(n), oben, fachBreite - 1, gitterZeile - 1), null);
        boxFeld(tbErlasse, r, QRect(fachSpalte(26), oben, fachBreite - 1, gitterZeile - 1));
        feld(lbSummen, r, QRect(fachSpalte(27), oben, fachBreite - 1, gitterZeile - 1), null);
    }
    const int summenOben = stundenOben + 7 * gitterZeile;
    feld(lbStufe, 50, QRect(5, summenOben, fachLinks - 7, gitterZeile - 1), QStringLiteral("5-10"), Grau);
    // The totals continue the lbGesamt numbers after the input grid's 0 to 13: column 1 is element
    // 14 and column 27 is element 40. The total of the corrections then takes 41.
    for (int n = 1; n <= 27; ++n)
        feld(lbGesamt, 13 + n, QRect(fachSpalte(n), summenOben, fachBreite - 1, gitterZeile - 1), null,
             n == 27 ? Hervorgehoben : Abgeleitet);
    const int korrekturOben = summenOben + gitterZeile;
    feld(lbStufe, 16, QRect(5, korrekturOben, fachLinks - 7, gitterZeile - 1), QStringLiteral("Kor+/-"), Grau);
    // Column 26 can be corrected as well, so this loop runs one column further than the subjects.
    for (int n = 1; n <= 26; ++n)
        boxFeld(tbKorrektur, n, QRect(fachSpalte(n), korrekturOben, fachBreite - 1, gitterZeile - 1));
    feld(lbGesamt, 41, QRect(fachSpalte(27), korrekturOben, fachBreite - 1, gitterZeile - 1), null);

    // 8. "Lehrerbedarf".
    Beschriftung* bedarfBand = feld(Label4, 1, QRect(5, 428, 790, 16), QStringLiteral("Lehrerbedarf"), Gruen);
    bedarfBand->setFont(fett);
    const int bedarfOben = 446;
    // The row titles stand at the right, in the space of columns 26 and 27 that this block leaves
    // free: 722 to 792. The rows start at 446, 461 and 476 and end at 490, within the sheet's
    // height of 500.
    const int titelLinks = fachSpalte(26);
    feld(lbStufe, 13, QRect(titelLinks, bedarfOben, 70, gitterZeile - 1), QStringLiteral("Fachlehrer"), Grau);
    feld(lbStufe, 14, QRect(titelLinks, bedarfOben + gitterZeile, 70, gitterZeile - 1), QStringLiteral("Aufträge"),
         Grau);
    feld(lbStufe, 15, QRect(titelLinks, bedarfOben + 2 * gitterZeile, 70, gitterZeile - 1),
         QStringLiteral("Auftr./Lehr."), Grau);
    for (int n = 1; n <= LehrerBedarfRSRegeln::Fachspalten; ++n) {
        const int links = fachSpalte(n);
        boxFeld(tbLehrAnzahl, n, QRect(links, bedarfOben, fachBreite - 1, gitterZeile - 1));
        feld(lbAufträge, n, QRect(links, bedarfOben + gitterZeile, fachBreite - 1, gitterZeile - 1), null);
        feld(lbAufträgeLehrer, n, QRect(links, bedarfOben + 2 * gitterZeile, fachBreite - 1, gitterZeile - 1), null);
    }

    // A child of the form and not of the sheet, placed below the buttons: 554 + 16 is the form's
    // full height of 570.
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    steuer(HScroll1, QStringLiteral("HScroll1"));
    HScroll1->setGeometry(0, 554, 800, 16);
}

// Lists the boxes by hand because the order follows neither index nor position throughout. A new
// input box must be added here, or the constructor leaves it out of the chain. The controls must
// already exist.
QList<QLineEdit*> frmLehrerBedarfRS::Tabfolge() const
{
    QList<QLineEdit*> folge{tbKlTeiler, tbNuTPlätze, tbMUMPlätze, tbInfoPlätze};
    // For these rows the six levels come first, row by row; their "FKL" boxes follow later as a
    // column of their own, after the additional classes.
    const Steuerfeld<QLineEdit>* zeilen[] = {&tbMännlich, &tbWeiblich, &tbevRel, &tbrkRel, &tbNuT, &tbMUM, &tbMu};
    for (const auto* z : zeilen)
        for (int k = 1; k <= 6; ++k)
            folge << (*z)(k);
    for (int i : {1, 4, 2, 5, 3, 6, 7})
        folge << tbErgänz(i);
    for (int i : {5, 2, 1, 6, 3, 4})
        folge << tbIstSoll(i);
    for (int k = 1; k <= 7; ++k)
        folge << tbZuKl(k);
    for (const auto* z : zeilen)
        folge << (*z)(7);
    for (int n = 1; n <= 26; ++n)
        folge << tbKorrektur(n);
    // The decree hours run from the bottom up, from level 10 to level 5.
    for (int r = 6; r >= 1; --r)
        folge << tbErlasse(r);
    for (int n = 1; n <= LehrerBedarfRSRegeln::Fachspalten; ++n)
        folge << tbLehrAnzahl(n);
    return folge;
}

// FigurenEintragen takes the whole result first; the three controls written after it are declared
// in this class, so they are filled here.
void frmLehrerBedarfRS::Zeigen(const LehrerBedarfRSRegeln::Blatt& b)
{
    FigurenEintragen(b);
    FigurZeigen(tbKlTeiler, b.klTeiler);
    FigurZeigen(lbKlStärke, b.klStaerke);
    FigurZeigen(lbMittelwert, b.mittelwert);
}

LehrerBedarfRSRegeln::Vorher frmLehrerBedarfRS::VorherigeTexte() const
{
    LehrerBedarfRSRegeln::Vorher v;
    v.mittelwert = lbMittelwert->text();
    // Starts at 1 to match the columns of the input grid, "FKL" included; element 0 of klZahl is
    // not filled.
    for (int k = 1; k <= LehrerBedarfRSRegeln::Eingabespalten; ++k)
        v.klZahl[k] = lbKlZahl(k)->text();
    return v;
}

// The divisors are read from the controls at the moment of the call, so a value typed but not yet
// saved already counts.
float frmLehrerBedarfRS::Teilung(const QString& schueler, const QString& teiler)
{
    const Bedarfsregeln::Teiler divisoren{tbKlTeiler->text(), lbMittelwert->text(), tbNuTPlätze->text(),
                                          tbMUMPlätze->text(), tbInfoPlätze->text()};
    try {
        return Bedarfsregeln::Teilung(schueler, teiler, divisoren, true);
    } catch (const Laufzeitfehler& f) {
        // Only a Laufzeitfehler is turned into a report and a 0; an exception of another type
        // passes on to the caller.
        BerichteMelden({{QStringLiteral("frmLehrerBedarfRS:Teilung"), f.beschreibung()}});
        return 0;
    }
}

// Uses no control and no record of the sheet, which is why it can be static and called without an
// open window.
float frmLehrerBedarfRS::aktuDeputat(const LehrerSatz& lehrer)
{
    return Bedarfsfuellung::aktuDeputatBezahlt(lehrer);
}
