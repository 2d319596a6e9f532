/*
 * Shows a teacher's planned teaching load for editing, beside a read-only column derived from the
 * timetable or last year's file. LehrerAnzeigen fills the controls from lehrer_, clicks and typing
 * change the controls, and gezeigterLehrer turns them back into a record. basis_ holds the record
 * as last read, so that LehrerSpeichern and Form_Activate can merge the form's own changes into
 * what the file holds now. Label changes run handlers that carry the sums from rows and reductions
 * to the open hours. zeigt_ must be set while a record is being shown, or filling the controls
 * would count as an edit.
 */
#include "planning/frmDeputatPlan.h"

#include "core/Dateiroutinen.h"
#include "core/Dialogdienst.h"
#include "core/Fensterzustand.h"
#include "core/Jahresdateien.h"
#include "core/Jahresroutinen.h"
#include "core/Lehrauftraege.h"
#include "core/Programm.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "core/Suchen.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "platform/Fensterhilfen.h"
#include "platform/Fortschrittsfenster.h"
#include "platform/Hilfe.h"
#include "platform/frmListen.h"
#include "platform/frmNachricht.h"
#include "timetable/Lehrerplanregeln.h"
#include "timetable/Planansicht.h"
#include "timetable/Planregeln.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QListWidget>
#include <QLocale>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <utility>

using namespace Planungsregeln;

namespace {

const QColor Rosa{255, 192, 192};
const QColor Hellgruen{128, 255, 128};
const QColor Grau{192, 192, 192};

// Twips of the 800 x 600 design to pixels.
constexpr int px(int twips)
{
    return twips / 15;
}

// A row title without the dots that run on under its value.
QString OhnePunkte(QString titel)
{
    while (titel.endsWith(QLatin1Char('.')))
        titel.chop(1);
    return titel.trimmed();
}

// Either case of the letter J means yes; any other profile text, a blank one included, counts as a
// single school type.
bool MehrereSchularten()
{
    return Profil.MehrereSchularten == QLatin1String("J") || Profil.MehrereSchularten == QLatin1String("j");
}

// The hours of a reduction or a row as their label shows them: with a German comma, blank for
// none. The label's text gives the stored one back (StundenfeldGespeichert), byte for byte.
QString Stunden(const QString& text)
{
    return text == QLatin1String(" 0.0") ? QStringLiteral("    ") : StundenfeldAnzeige(text);
}
QString StundenGespeichert(const QLabel* l)
{
    return StundenfeldGespeichert(l->text());
}

void Hinweis(const QString& text, const QString& titel = QStringLiteral("Hinweis..."))
{
    MsgBox(text, Knoepfe::Ok, Symbol::Information, titel);
}

// The index is the value number used by lbDeputat and KontoZeigen. The texts are UTF-8 bytes, so
// they have to go through fromUtf8. The right column uses entries 0 to 5 and has titles of its own
// for 6 and 7.
const char* const Titel[8] = {"Regelst'denmaß........", "bezahlte St'den........", "an and. Schulen......",
                              "Ermäßigungen........",   "Ausgleich alt..........", "Mehrarbeit............",
                              "verplante St'den",       "offene Stunden......"};

// An account value as the form shows it: in full, with a German comma ("-13,5").
QString Kontotext(float wert)
{
    return ZahlDeutsch(wert, 1);
}
QString Kontotext(const QString& gespeichert)
{
    return Kontotext(float(ZahlLesen(gespeichert)));
}
// The value a shown account label holds, and the nearest value its 4-character field keeps.
float Kontowert(const QLabel* l)
{
    return float(ZahlEingabe(l->text()));
}
QString Gespeichert(const QLabel* l)
{
    return ZahlFormat(Kontowert(l));
}

// A stored text in its box: without its padding, read from its start.
void TextZeigen(QLineEdit* feld, const QString& text)
{
    feld->setText(Trimmen(text));
    feld->setCursorPosition(0);
}

// The controls of one column's account and reductions: the planned or the actual one.
struct Kontospalte
{
    // References to the form's control arrays: a Kontospalte is built for one call of KontoZeigen
    // and owns nothing.
    const Steuerfeld<Beschriftung>& werte;
    const Steuerfeld<QLineEdit>& kommentare;
    const Steuerfeld<Beschriftung>& art;
    const Steuerfeld<Beschriftung>& std;
    const Steuerfeld<QLineEdit>& text;
};

// Values 0 to 5 with their comments, each shown when its value is not 0, and the six reductions,
// each text shown when its hours are above 0.
void KontoZeigen(const Kontospalte& s, const LehrerSatz& r)
{
    const DeputatSatz& d = r.Deputat;
    const QString werte[6] = {d.RegelStd,        d.BezahltStd,   d.AndereSchulenStd,
                              d.ErmaessigungStd, d.AusgleichAlt, d.MehrarbeitStd};
    // Values 6 and 7 are left out: they are sums which the aktu... methods work out once the hours
    // of the rows are in place.
    for (int k = 0; k <= 5; ++k)
        s.werte(k)->setText(Kontotext(werte[k]));
    // Value 3 has no comment field, as its six reductions carry texts of their own. The record
    // counts comments from 1, so value 4 goes with Kommentar[5].
    for (int k : {0, 1, 2, 4, 5}) {
        TextZeigen(s.kommentare(k), d.Kommentar[k + 1]);
        s.kommentare(k)->setVisible(ZahlLesen(werte[k]) != 0);
    }
    for (int i = 1; i <= 6; ++i) {
        // The kind has to come before hours and text: in the planned column a kind that turns
        // blank runs ermaessigungLeeren, which would wipe hours and text set earlier.
        s.art(i)->setText(r.Ermaessigung.Art[i]);
        s.std(i)->setText(Stunden(r.Ermaessigung.Std[i]));
        TextZeigen(s.text(i), r.Ermaessigung.Text[i]);
        s.text(i)->setVisible(ZahlLesen(r.Ermaessigung.Std[i]) > 0);
    }
}

// The sum of the 20 hours labels (blank counts 0), in full.
QString Stundensumme(const Steuerfeld<Beschriftung>& stunden)
{
    // Each label goes back to its stored form first, since the shown text has a German comma or is
    // blank. Labels with 4,0 and 2,5 and 18 blank ones give 6,5.
    float summe = 0;
    for (int i = 1; i <= 20; ++i)
        summe += float(ZahlLesen(StundenGespeichert(stunden(i))));
    return Kontotext(summe);
}

// Values 0 to 7 of a column as the account's hours.
void KontoLesen(const Steuerfeld<Beschriftung>& werte, DeputatSatz& d)
{
    // Reads the labels, not a record, so the sums 3, 6 and 7 have to be up to date on screen
    // before this runs; the change handlers see to that in the planned column.
    d.RegelStd = Gespeichert(werte(0));
    d.BezahltStd = Gespeichert(werte(1));
    d.AndereSchulenStd = Gespeichert(werte(2));
    d.ErmaessigungStd = Gespeichert(werte(3));
    d.AusgleichAlt = Gespeichert(werte(4));
    d.MehrarbeitStd = Gespeichert(werte(5));
    d.VerplantStd = Gespeichert(werte(6));
    d.OffenStd = Gespeichert(werte(7));
}

// Value 7 from values 1 to 6 (paid + extra - (other schools + reductions + old balance + rows)),
// pink when 0, red otherwise.
void OffenRechnen(const Steuerfeld<Beschriftung>& werte)
{
    // The arguments follow the parameter order of OffeneStunden, not the label numbers. Paid 27,
    // extra 1, reductions 2, other schools 0, old balance 0 and planned 25 give 28 - 27 = 1, shown
    // red as one hour still to assign.
    const float offen = OffeneStunden(Kontowert(werte(1)), Kontowert(werte(5)), Kontowert(werte(3)),
                                      Kontowert(werte(2)), Kontowert(werte(4)), Kontowert(werte(6)));
    werte(7)->setText(Kontotext(offen));
    // The colour is chosen from the formatted text and not from the float.
    Planansicht::Hintergrund(werte(7), OffenFarbe(ZahlFormat(offen)));
}

// FachFaktor also hands back a factor, which is not needed here; its return value is the answer.
// The lambda copies schulart and so can outlive this call.
ArtAbfrage ArtIn(int16_t schulart)
{
    return [schulart](const QString& fach) {
        float faktor = 0;
        return FachFaktor(fach, schulart, faktor);
    };
}

// Results below 1 tell why there is no record number: -1 for a blank subject, -2 for "---", 0 when
// no subject file is open. The lambda copies the file number, so it must not be used once that
// file is closed.
FachAbfrage FachIn(int16_t datei)
{
    return [datei](const QString& fach) -> int16_t {
        if (IstLeer(fach))
            return -1;
        if (Trimmen(fach) == QLatin1String("---"))
            return -2;
        return datei == 0 ? 0 : FachSuchen(fach, datei);
    };
}

} // namespace

// The order matters: ereignisseAnschliessen puts handlers and tab order on controls that both
// layout methods create, and laden fills them with the handlers already in place, so that the sums
// follow the first record.
frmDeputatPlan::frmDeputatPlan() : Fenster(QStringLiteral("frmDeputatPlan"))
{
    steuerelementeAnlegen();
    rechteSpalteAnlegen();
    ereignisseAnschliessen();
    laden();
}

// The class fields are six control arrays, one per position: m is the position from 1 to 6, i the
// row from 1 to 20. Callers must keep m in that range, as it indexes the local array unchecked.
QLineEdit* frmDeputatPlan::klasse(int m, int i) const
{
    const Steuerfeld<QLineEdit>* felder[6] = {&tbKlasse1, &tbKlasse2, &tbKlasse3, &tbKlasse4, &tbKlasse5, &tbKlasse6};
    return (*felder[m - 1])(i);
}

// The counterpart of klasse for the actual rows, with the same ranges for m and i.
QLineEdit* frmDeputatPlan::klasse2(int m, int i) const
{
    const Steuerfeld<QLineEdit>* felder[6] = {&tbKlasse12, &tbKlasse22, &tbKlasse32,
                                              &tbKlasse42, &tbKlasse52, &tbKlasse62};
    return (*felder[m - 1])(i);
}

// ---- Layout -------------------------------------------------------------------------------------

void frmDeputatPlan::steuerelementeAnlegen()
{
    // Positions and sizes in the layout are twips and go through px, 15 to the pixel: 12225 by
    // 8925 becomes 815 by 595.
    setGeometry(0, 0, px(12225), px(8925));
    EnterAlsTab = true;
    const auto rahmen = [this](const QString& name, int x, int y, int b, int h, const QString& titel) {
        auto* g = new QGroupBox(titel, this);
        steuer(g, name);
        g->setGeometry(px(x), px(y), px(b), px(h));
        return g;
    };
    const auto label = [](Beschriftung* l, int x, int y, int b, const QColor* farbe = nullptr) {
        l->setGeometry(px(x), px(y), px(b), px(240));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        if (farbe)
            Planansicht::Hintergrund(l, *farbe);
        else
            Planansicht::Hintergrund(l, Qt::white);
        return l;
    };
    const auto feld = [](QLineEdit* t, int x, int y, int b, int laenge) {
        t->setGeometry(px(x), px(y), px(b), px(240));
        t->setMaxLength(laenge);
        return t;
    };

    Frame3[0] = rahmen(QStringLiteral("Frame3_0"), 60, 0, 5775, 495, QString());
    lbLang = new Beschriftung(Frame3[0]);
    steuer(lbLang, QStringLiteral("lbLang"));
    lbLang->setGeometry(px(120), px(180), px(3195), px(240));
    tbLehrbefähigung = new QLineEdit(Frame3[0]);
    steuer(tbLehrbefähigung, QStringLiteral("tbLehrbefähigung"));
    tbLehrbefähigung->setGeometry(px(3360), px(180), px(2295), px(240));
    tbLehrbefähigung->setEnabled(false);

    Frame1[0] = rahmen(QStringLiteral("Frame1_0"), 60, 540, 3312, 2232, QStringLiteral("Geplantes Deputat"));
    for (int k = 0; k <= 7; ++k) {
        const int oben = 240 + 240 * k;
        QLabel* t = lbBeschriftung.laden(k, Frame1[0]);
        t->setText(QString::fromUtf8(Titel[k]));
        t->setGeometry(px(120), px(oben), px(1185), px(240));
        Beschriftung* l = label(lbDeputat.laden(k, Frame1[0]), 1320, oben, 492, k == 3 || k == 6 ? &Rosa : nullptr);
        static const char* const tipps[8] = {nullptr,
                                             nullptr,
                                             nullptr,
                                             "Summe der Einzelermäßigungen",
                                             nullptr,
                                             nullptr,
                                             "Summe der Lehraufträge unten",
                                             "rot positiv: zu wenig Lehraufträge; rot negativ: zu viele Lehraufträge"};
        // The values without a tip of their own are the ones changed by clicking, so they get the
        // click instructions.
        l->setToolTip(tipps[k] ? QString::fromUtf8(tipps[k]) : KlickTipp);
        // Values 3, 6 and 7 are calculated and get no comment field. Loops over tbDeputat must
        // therefore name 0, 1, 2, 4 and 5, as tbDeputat(3) is not created.
        if (k != 3 && k != 6 && k != 7) {
            static const char* const kommentare[6] = {"z.B. für Vorgriffsstunde", "z.B. Teilzeit", "welche Schule?", "",
                                                      "z.B. Bugwelle, Heckwelle", "Kommentar"};
            QLineEdit* c = feld(tbDeputat.laden(k, Frame1[0]), 1800, oben, 1392, 20);
            c->setToolTip(QString::fromUtf8(kommentare[k]));
            c->hide();
        }
    }

    Frame5 = rahmen(QStringLiteral("Frame5_0"), 3420, 540, 2412, 492, QString());
    auto* geboren = new QLabel(QStringLiteral("geboren:"), Frame5);
    geboren->setGeometry(px(120), px(180), px(800), px(240));
    lbGeburt = new Beschriftung(Frame5);
    steuer(lbGeburt, QStringLiteral("lbGeburt"));
    lbGeburt->setGeometry(px(960), px(180), px(1300), px(240));
    lbGeburt->setToolTip(QStringLiteral("Geburtsdatum des Lehrers"));

    Frame4[0] = rahmen(QStringLiteral("Frame4_0"), 3420, 1020, 2412, 1752, QStringLiteral("Ermäßigungen"));
    for (int i = 1; i <= 6; ++i) {
        Beschriftung* art = label(lbErmäßigungArt.laden(i, Frame4[0]), 120, 240 * i, 372, &Hellgruen);
        art->setAlignment(Qt::AlignCenter);
        label(lbErmäßigung.laden(i, Frame4[0]), 480, 240 * i, 432)->setToolTip(KlickTipp);
        feld(tbErmText.laden(i, Frame4[0]), 900, 240 * i, 1392, 20)->hide();
    }

    Frame2[0] = rahmen(QStringLiteral("Frame2_0"), 60, 2820, 5775, 5472, QStringLiteral("Geplante Lehraufträge"));
    Planansicht::Hintergrund(Frame2[0], Grau);
    auto* kopf = new Spaltenkopf(QStringLiteral("             NR   Fach    Std    Klasse    Kopplungen"), Frame2[0]);
    steuer(kopf, QStringLiteral("Label1_0"));
    kopf->setGeometry(px(120), px(240), px(5500), px(240));
    // Row i lies 240 twips below row i - 1, from 540 for row 1 to 5100 for row 20, whose lower
    // edge at 5340 still fits the frame height of 5472.
    for (int i = 1; i <= 20; ++i) {
        const int oben = 540 + 240 * (i - 1);
        QLabel* nr = lbNR.laden(i, Frame2[0]);
        nr->setText(QString::number(i) + QLatin1Char(')'));
        nr->setGeometry(px(120), px(oben), px(600), px(240));
        feld(tbFach.laden(i, Frame2[0]), 960, oben, 600, 4);
        label(lbStd.laden(i, Frame2[0]), 1560, oben, 495)->setToolTip(KlickTipp);
        // The class fields start every 600 twips but are 615 wide, so neighbours overlap by one
        // pixel and share a border.
        Steuerfeld<QLineEdit>* spalten[6] = {&tbKlasse1, &tbKlasse2, &tbKlasse3, &tbKlasse4, &tbKlasse5, &tbKlasse6};
        for (int m = 1; m <= 6; ++m)
            feld(spalten[m - 1]->laden(i, Frame2[0]), 2040 + 600 * (m - 1), oben, 615, 4);
    }
    // There are three working-group boxes for the whole table, not one per row; agBoxSetzen moves
    // a box to the row that needs it. From 2040 to 3855 a box covers exactly the first three class
    // fields.
    for (int n = 1; n <= 3; ++n)
        feld(tbAGText.laden(n, Frame2[0]), 2040, 540, 1815, 20)->hide();
    // The headings take their places from the fields of row 1, so this has to come after the rows
    // are created.
    kopf->spaltenSetzen({{tbFach(1), true}, {tbFach(1)}, {lbStd(1)}, {tbKlasse1(1)}, {tbKlasse2(1)}});

    // The bottom row.
    const auto knopf = [this](int i, int x, const QString& text) {
        QPushButton* b = cmdAktion.laden(i, this);
        b->setText(text);
        b->setGeometry(px(x), px(8340), px(1395), px(252) + 4);
    };
    knopf(0, 60, QStringLiteral("Hilfe"));
    knopf(5, 1512, QStringLiteral("Speichern"));
    knopf(1, 6060, QStringLiteral("Aufträge im Plan"));
    knopf(4, 7520, QStringLiteral("Übereinstimmung"));
    knopf(2, 8980, QStringLiteral("alter Lehrauftrag"));
    knopf(3, 10440, QStringLiteral("Beenden"));
    // The comparison needs an actual column to compare with; AuftraegeImPlan switches the button
    // on.
    cmdAktion(4)->setEnabled(false);
    tbLehrer = new QLineEdit(this);
    steuer(tbLehrer, QStringLiteral("tbLehrer"));
    tbLehrer->setGeometry(px(3672), px(8340), px(555), px(252) + 4);
    tbLehrer->setMaxLength(4);
    scrLehrer = new QScrollBar(Qt::Horizontal, this);
    steuer(scrLehrer, QStringLiteral("scrLehrer"));
    scrLehrer->setGeometry(px(4275), px(8340), px(1520), px(252) + 4);
    scrLehrer->setSingleStep(1);
    scrLehrer->setPageStep(5);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The interval is the pace of the row-by-row comparison. The timer stays idle until the button
    // "Übereinstimmung" starts it.
    Timer1->setInterval(100);
}

// Builds the actual column as a mirror of the planned one, 6000 twips further right and with the
// same offsets inside the frames. A row field moved in one column has to move in the other too, or
// the rows no longer stand level.
void frmDeputatPlan::rechteSpalteAnlegen()
{
    const auto rahmen = [this](const QString& name, int x, int y, int b, int h, const QString& titel) {
        auto* g = new QGroupBox(titel, this);
        steuer(g, name);
        g->setGeometry(px(x), px(y), px(b), px(h));
        return g;
    };
    const auto anzeige = [](QWidget* w, int x, int y, int b) {
        w->setGeometry(px(x), px(y), px(b), px(240));
        if (auto* t = qobject_cast<QLineEdit*>(w))
            t->setReadOnly(true);
        if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setFrameShape(QFrame::Panel);
            l->setFrameShadow(QFrame::Sunken);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Planansicht::Hintergrund(l, Qt::white);
        }
        // Neither Tab nor a click brings the focus here, so looking at this column does not
        // trigger the check of a field being typed in on the left.
        w->setFocusPolicy(Qt::NoFocus);
        return w;
    };
    Frame3[1] = rahmen(QStringLiteral("Frame3_1"), 6060, 0, 5775, 495, QString());
    lbTitel = new Beschriftung(Frame3[1]);
    steuer(lbTitel, QStringLiteral("lbTitel"));
    lbTitel->setGeometry(px(120), px(180), px(5500), px(240));
    lbTitel->hide();

    Frame1[1] = rahmen(QStringLiteral("Frame1_1"), 6060, 540, 3312, 2232, QStringLiteral("Deputat"));
    for (int k = 0; k <= 7; ++k) {
        const int oben = 240 + 240 * k;
        // Both columns share one array of captions: the left one uses 0 to 7, the right one counts
        // down from 15 to 8. That is why laden can fit all titles in one loop from 0 to 15.
        QLabel* t = lbBeschriftung.laden(15 - k, Frame1[1]);
        t->setText(k == 6   ? QStringLiteral("unterrichtet............")
                   : k == 7 ? QStringLiteral("Ausgleich neu.....")
                            : QString::fromUtf8(Titel[k]));
        t->setGeometry(px(120), px(oben), px(1185), px(240));
        anzeige(lbDeputat2.laden(k, Frame1[1]), 1320, oben, 492);
        if (k != 3 && k != 6 && k != 7)
            anzeige(tbDeputat2.laden(k, Frame1[1]), 1800, oben, 1392)->hide();
    }
    Frame4[1] = rahmen(QStringLiteral("Frame4_1"), 9420, 1020, 2412, 1752, QStringLiteral("Ermäßigungen"));
    for (int i = 1; i <= 6; ++i) {
        anzeige(lbErmäßigungArt2.laden(i, Frame4[1]), 120, 240 * i, 372);
        Planansicht::Hintergrund(lbErmäßigungArt2(i), Hellgruen);
        anzeige(lbErmäßigung2.laden(i, Frame4[1]), 480, 240 * i, 432);
        anzeige(tbErmText2.laden(i, Frame4[1]), 900, 240 * i, 1392)->hide();
    }
    Frame2[1] = rahmen(QStringLiteral("Frame2_1"), 6060, 2820, 5775, 5472, QStringLiteral("Lehraufträge"));
    auto* kopf = new Spaltenkopf(QStringLiteral("             Nr   Fach     Std    Klasse    Kopplungen"), Frame2[1]);
    steuer(kopf, QStringLiteral("Label1_1"));
    kopf->setGeometry(px(120), px(240), px(5500), px(240));
    for (int i = 1; i <= 20; ++i) {
        const int oben = 540 + 240 * (i - 1);
        anzeige(tbFach2.laden(i, Frame2[1]), 960, oben, 600);
        anzeige(lbStd2.laden(i, Frame2[1]), 1560, oben, 495);
        Steuerfeld<QLineEdit>* spalten[6] = {&tbKlasse12, &tbKlasse22, &tbKlasse32,
                                             &tbKlasse42, &tbKlasse52, &tbKlasse62};
        for (int m = 1; m <= 6; ++m)
            anzeige(spalten[m - 1]->laden(i, Frame2[1]), 2040 + 600 * (m - 1), oben, 615);
    }
    for (int n = 1; n <= 3; ++n)
        anzeige(tbAGText2.laden(n, Frame2[1]), 2040, 540, 1815)->hide();
    kopf->spaltenSetzen({{tbFach2(1), true}, {tbFach2(1)}, {lbStd2(1)}, {tbKlasse12(1)}, {tbKlasse22(1)}});
}

// The sums travel through label changes: an hours label runs aktuDepPlan, which writes value 6,
// whose change runs aktuOffenPlan, which writes value 7. Reductions reach value 7 by way of value
// 3. The right column gets no such handlers, so its sums need explicit calls.
void frmDeputatPlan::ereignisseAnschliessen()
{
    // Changes made while LehrerAnzeigen fills the controls do not count as edits; without this
    // test, showing a teacher would lead to a save question.
    const auto geaendert = [this](int) {
        if (!zeigt_)
            geaendert_ = true;
    };
    lbDeputat.MouseUp = [this](int k, const Maus& m) { lbDeputat_MouseUp(k, m); };
    lbDeputat.Change = [this, geaendert](int k) {
        geaendert(k);
        // Value 7 is the result of the calculation, so its change must not start the calculation
        // again.
        if (k != 7)
            aktuOffenPlan();
    };
    tbDeputat.Change = geaendert;
    lbErmäßigungArt.MouseUp = [this](int i, const Maus& m) { lbErmäßigungArt_MouseUp(i, m); };
    lbErmäßigungArt.Change = [this, geaendert](int i) {
        geaendert(i);
        // Clearing the kind removes the whole reduction and, through the hours label, its share of
        // value 3.
        if (IstLeer(lbErmäßigungArt(i)->text()))
            ermaessigungLeeren(i);
    };
    lbErmäßigung.MouseUp = [this](int i, const Maus& m) { lbErmäßigung_MouseUp(i, m); };
    lbErmäßigung.Change = [this, geaendert](int i) {
        geaendert(i);
        aktuErmaessigung();
    };
    tbErmText.Change = geaendert;
    tbErmText.Click = [this](int i) { TextMarkieren(tbErmText(i)); };
    tbErmText.GotFocus = [this](int i) { TextMarkieren(tbErmText(i)); };

    tbFach.GotFocus = [this](int i) { tbFach_GotFocus(i); };
    tbFach.Validate = [this](int i, bool& c) { tbFach_Validate(i, c); };
    tbFach.Change = geaendert;
    tbFach.Click = [this](int i) { TextMarkieren(tbFach(i)); };
    lbStd.MouseUp = [this](int i, const Maus& m) { lbStd_MouseUp(i, m); };
    lbStd.Change = [this, geaendert](int i) {
        geaendert(i);
        aktuDepPlan();
    };
    Steuerfeld<QLineEdit>* spalten[6] = {&tbKlasse1, &tbKlasse2, &tbKlasse3, &tbKlasse4, &tbKlasse5, &tbKlasse6};
    for (int m = 1; m <= 6; ++m) {
        Steuerfeld<QLineEdit>& s = *spalten[m - 1];
        s.GotFocus = [this, m](int i) { tbKlasse_GotFocus(m, i); };
        s.Change = geaendert;
        s.Click = [this, m](int i) { TextMarkieren(klasse(m, i)); };
        // The first class has a check of its own because it also looks up the hours; a coupled
        // class is looked up too, but a blank one only makes the others close up.
        if (m == 1)
            s.Validate = [this](int i, bool& c) { tbKlasse1_Validate(i, c); };
        else
            s.Validate = [this, m](int i, bool& c) { tbKlasse_Validate(m, i, c); };
    }
    tbAGText.Change = geaendert;
    tbAGText.Click = [this](int n) { TextMarkieren(tbAGText(n)); };

    Ereignisse& lehrer = ereignisse(tbLehrer);
    lehrer.GotFocus = [this] { tbLehrer_GotFocus(); };
    lehrer.Click = [this] { TextMarkieren(tbLehrer); };
    lehrer.Validate = [this](bool& c) { tbLehrer_Validate(c); };
    ereignisse(scrLehrer).Change = [this] { scrLehrer_Change(); };
    cmdAktion.Click = [this](int i) { cmdAktion_Click(i); };
    connect(Timer1, &QTimer::timeout, this,
            [this] { abfangen(QStringLiteral("Timer1_Timer"), [this] { Timer1_Timer(); }); });

    // Tab order: teacher, scroll bar, subject and main class row by row, then the coupled
    // classes, the buttons and the texts.
    QList<QWidget*> folge{tbLehrer, scrLehrer};
    for (int i = 1; i <= 20; ++i)
        folge << tbFach(i) << tbKlasse1(i);
    for (int m = 2; m <= 6; ++m)
        folge << klasse(m, 1);
    for (int m = 2; m <= 6; ++m)
        for (int i = 2; i <= 20; ++i)
            folge << klasse(m, i);
    folge << cmdAktion(3) << cmdAktion(0) << cmdAktion(1) << cmdAktion(2);
    for (int n = 1; n <= 3; ++n)
        folge << tbAGText(n);
    for (int i = 6; i >= 1; --i)
        folge << tbErmText(i);
    for (int k : {1, 2, 4, 5, 0})
        folge << tbDeputat(k);
    folge << cmdAktion(4) << cmdAktion(5);
    for (int i = 1; i < folge.size(); ++i)
        QWidget::setTabOrder(folge[i - 1], folge[i]);
}

// Each step is caught on its own, so a file that cannot be opened does not keep the later steps
// from running. The order still counts: the files have to be open before the counts and the first
// record are read.
void frmDeputatPlan::laden()
{
    const auto schritt = [this](auto&& f) { return abfangen(QStringLiteral("Form_Load"), f); };
    schritt([this] {
        // The design is wider than 800 pixels: scaled by FaktorX and FaktorY it would reach past
        // the screen's edge.
        FensterEinpassen(this);
        // Captions of one kind alike: the row titles (less the dots that run on under their
        // values) in one face, the buttons in another.
        QList<Beschriftungsplatz> titel, knoepfe;
        for (int k = 0; k <= 15; ++k)
            titel.append(
                {lbBeschriftung(k), OhnePunkte(lbBeschriftung(k)->text()), lbBeschriftung(k)->contentsRect().width()});
        for (int i = 0; i <= 5; ++i)
            knoepfe.append({cmdAktion(i), cmdAktion(i)->text(), cmdAktion(i)->width() - 8});
        GemeinsamEinpassen(titel);
        GemeinsamEinpassen(knoepfe);
    });
    schritt([this] {
        setWindowTitle(QStringLiteral("Lehraufträge planen für Schuljahr ") + Schuljahr(QStringLiteral("/")));
    });
    schritt([this] {
        klassenDatei_ = KlassendateiOeffnen(0);
        lehrerDatei_ = LehrerdateiOeffnen(0);
    });
    schritt([this] {
        LehrerZahl = AnzahlLehrer(0);
        KlassenZahl = AnzahlKlassen(0);
    });
    LehrNrDep = 1;
    scrLehrer->blockSignals(true);
    // An empty teacher file still gives a valid bar, from 1 to 1. Signals are blocked because
    // setting the bar up is no choice of a teacher.
    scrLehrer->setRange(1, std::max<int>(LehrerZahl, 1));
    scrLehrer->setValue(1);
    scrLehrer->blockSignals(false);
    schritt([this] { SpalteImPlanLeeren(); });
    schritt([this] {
        lehrer_ = SatzLesen<LehrerSatz>(lehrerDatei_, LehrNrDep);
        gelesen(lehrer_);
        LehrerAnzeigen();
    });
    geaendert_ = false;
}

// ---- Showing and saving -------------------------------------------------------------------------

void frmDeputatPlan::fachdateiFuer(const QString& schulart)
{
    // The number of the file open so far goes in, and the one returned is used from now on. A
    // look-up that fachAbfrage gave out earlier still holds the former number, so it has to be
    // fetched again after this call.
    fachDatei_ = FachdateiOeffnen(SchulartNummer(schulart), fachDatei_);
}

// Made anew for each use, because the returned function keeps the school type of the teacher shown
// at this moment.
ArtAbfrage frmDeputatPlan::artAbfrage() const
{
    return ArtIn(SchulartNummer(lehrer_.Schulart));
}

FachAbfrage frmDeputatPlan::fachAbfrage() const
{
    return FachIn(fachDatei_);
}

// Links row i to a box from 1 to 3 and lays the box over the row's first classes. A box has one
// place only: when two rows carry the same group, the row set last gets it. The row's former box
// is not released here; the caller does that first.
void frmDeputatPlan::agBoxSetzen(int i, int box)
{
    agLink_[size_t(i)] = box;
    QLineEdit* t = tbAGText(box);
    t->move(tbKlasse1(i)->x(), tbFach(i)->y());
    t->show();
    t->raise();
}

// Ends the link of row i. If rows 2 and 5 both carry box 1 and row 5 gives it up, the loop finds
// row 2 and moves the box there; without another row the box is hidden. The link is cleared before
// the search, or the row would find itself.
void frmDeputatPlan::agBoxLoesen(int i)
{
    const int box = agLink_[size_t(i)];
    agLink_[size_t(i)] = 0;
    if (box == 0)
        return;
    // Another row may still carry the same working group.
    for (int j = 1; j <= 20; ++j)
        if (agLink_[size_t(j)] == box) {
            agBoxSetzen(j, box);
            return;
        }
    tbAGText(box)->hide();
}

// Fills the planned column from lehrer_, sorting its rows on the way; basis_ keeps the order in
// which it was read. zeigt_ is reset by a guard, so that an exception on the way out does not
// leave the form deaf to later edits.
void frmDeputatPlan::LehrerAnzeigen()
{
    zeigt_ = true;
    const auto ende = qScopeGuard([this] { zeigt_ = false; });
    LehrerSatz& r = lehrer_;
    QString lang = QLatin1Char(' ') + Trimmen(r.Anrede) + Trimmen(r.Name);
    if (!IstLeer(r.Klassenlehrer))
        lang += QLatin1Char('(') + Trimmen(r.Klassenlehrer) + QLatin1Char(')');
    if (!IstLeer(r.VertreterKlasse))
        lang += QStringLiteral(" (Vertreter:") + Trimmen(r.VertreterKlasse) + QLatin1Char(')');
    lbLang->setText(lang);
    tbLehrbefähigung->setText(Trimmen(r.Lehrbefaehigung));
    tbLehrer->setText(r.Kurz);
    lbGeburt->setText(r.Geburtsdatum == 0 ? QString() : DatumText(DatumAusWert(r.Geburtsdatum)));
    LehrauftraegeSortierenPlan(r);

    KontoZeigen({lbDeputat, tbDeputat, lbErmäßigungArt, lbErmäßigung, tbErmText}, r);
    // With one school type the subject file opened first serves all teachers; with several it has
    // to follow the teacher shown, before the rows below are looked up in it.
    if (MehrereSchularten() || fachDatei_ == 0)
        fachdateiFuer(r.Schulart);
    for (int n = 1; n <= 3; ++n)
        tbAGText(n)->hide();
    const ArtAbfrage istAG = artAbfrage();
    const FachAbfrage suchen = fachAbfrage();
    for (int i = 1; i <= 20; ++i) {
        const LehrauftragSatz& z = r.Lehrauftrag[i];
        tbFach(i)->setText(Trimmen(z.FachPlan));
        lbStd(i)->setText(Stunden(z.StdPlan));
        for (int m = 1; m <= 6; ++m)
            klasse(m, i)->setText(z.KlassePlan[m]);
        // Set directly and not through agBoxLoesen: the links still standing belong to the former
        // teacher, and agBoxLoesen could bring a box back for one of them.
        agLink_[size_t(i)] = 0;
        if (const int box = AGZeile(z.FachPlan, istAG, suchen))
            agBoxSetzen(i, box);
    }
    // Hidden boxes are filled as well, because gezeigterLehrer reads all three; a text left from
    // the former teacher would otherwise be saved with this one.
    for (int n = 1; n <= 3; ++n)
        TextZeigen(tbAGText(n), r.AGText[n]);
    // Rows first, then the open hours, which use the sum of the rows. Both are called outright and
    // do not rely on a label having changed its text.
    aktuDepPlan();
    aktuOffenPlan();
}

// Builds the record the controls stand for. It starts from basis_, so whatever has no control here
// keeps the value it was read with and does not count as a change in the merge.
LehrerSatz frmDeputatPlan::gezeigterLehrer() const
{
    LehrerSatz r = basis_;
    DeputatSatz& d = r.Deputat;
    KontoLesen(lbDeputat, d);
    // Kommentar[4] is passed over: it would belong to value 3, which has no comment field, and so
    // it keeps the text from basis_.
    d.Kommentar[1] = tbDeputat(0)->text();
    d.Kommentar[2] = tbDeputat(1)->text();
    d.Kommentar[3] = tbDeputat(2)->text();
    d.Kommentar[5] = tbDeputat(4)->text();
    d.Kommentar[6] = tbDeputat(5)->text();
    for (int i = 1; i <= 6; ++i) {
        r.Ermaessigung.Std[i] = StundenGespeichert(lbErmäßigung(i));
        r.Ermaessigung.Art[i] = lbErmäßigungArt(i)->text();
        r.Ermaessigung.Text[i] = tbErmText(i)->text();
    }
    for (int i = 1; i <= 20; ++i) {
        LehrauftragSatz& z = r.Lehrauftrag[i];
        z.FachPlan = tbFach(i)->text();
        z.StdPlan = StundenGespeichert(lbStd(i));
        for (int m = 1; m <= 6; ++m)
            z.KlassePlan[m] = klasse(m, i)->text();
        // The actual rows when they were derived for this teacher here.
        if (istAusPlan_) {
            z.Fach = lehrer_.Lehrauftrag[i].Fach;
            z.Std = lehrer_.Lehrauftrag[i].Std;
            z.Klasse = lehrer_.Lehrauftrag[i].Klasse;
        }
    }
    if (istAusPlan_) {
        d.UnterrichtetStd = lehrer_.Deputat.UnterrichtetStd;
        d.AusgleichNeu = lehrer_.Deputat.AusgleichNeu;
    }
    for (int n = 1; n <= 3; ++n)
        r.AGText[n] = IstLeer(tbAGText(n)->text()) ? QString(20, QLatin1Char(' ')) : tbAGText(n)->text();
    // The way through the record's bytes brings each field to its stored width. Typed text is
    // shorter than padded text from the file, and without this an untouched field could look
    // changed in the merge.
    return Satzcodec::ausBytes<LehrerSatz>(Satzcodec::inBytes(r));
}

// Reads the shown teacher's record as the file holds it now. If another teacher stands at that
// number, the shown one is looked up by its code, and LehrNrDep and the scroll bar move along.
// None means that the look-up failed; LehrNrDep then stays as it was.
std::optional<LehrerSatz> frmDeputatPlan::dateiSatz()
{
    LehrerSatz r = SatzLesen<LehrerSatz>(lehrerDatei_, LehrNrDep);
    if (TextVergleich(r.Kurz, basis_.Kurz) != 1 && !IstLeer(basis_.Kurz)) {
        // The teacher grid moved the rows meanwhile: the teacher shown goes where it is now.
        const int16_t nr = LehrerSuchen(basis_.Kurz, lehrerDatei_);
        if (nr < 1)
            return std::nullopt;
        LehrNrDep = nr;
        // The bar follows the same teacher to a new place; a signal would make scrLehrer_Change
        // treat this as a choice.
        const QSignalBlocker sperre(scrLehrer);
        scrLehrer->setValue(nr);
        r = SatzLesen<LehrerSatz>(lehrerDatei_, nr);
    }
    return r;
}

// Remembers a record as the state the form's changes are measured against. It takes the same way
// through the bytes as gezeigterLehrer, so both sides of a comparison have fields of equal width.
void frmDeputatPlan::gelesen(const LehrerSatz& satz)
{
    basis_ = Satzcodec::ausBytes<LehrerSatz>(Satzcodec::inBytes(satz));
}

// The merge has to come before the write, because dateiSatz may correct LehrNrDep, the place
// written to. basis_, lehrer_ and geaendert_ follow only after the write, so an exception there
// leaves the form with its changes still marked as unsaved.
void frmDeputatPlan::LehrerSpeichern()
{
    // Only what the form changed goes onto the record as the file holds it now: a row the
    // assignment overview stored meanwhile stays.
    const LehrerSatz gezeigt = gezeigterLehrer();
    LehrerSatz r = DeputatZusammenfuehren(basis_, gezeigt, dateiSatz().value_or(basis_));
    LehrauftraegeSortierenPlan(r);
    SatzSchreiben(lehrerDatei_, LehrNrDep, r);
    gelesen(r);
    lehrer_ = basis_;
    geaendert_ = false;
}

// Brings the form up to date with the file. If the file still matches basis_, the controls are
// left alone. Otherwise, with a row's hours raised here and a new row stored by another window,
// the merged record shows both.
void frmDeputatPlan::Form_Activate()
{
    if (lehrerDatei_ == 0 || beenden_ || LehrNrDep < 1)
        return;
    const std::optional<LehrerSatz> datei = dateiSatz();
    if (!datei)
        return;
    const LehrerSatz jetzt = Satzcodec::ausBytes<LehrerSatz>(Satzcodec::inBytes(*datei));
    if (jetzt == basis_)
        return;
    // Another window stored into this teacher: its record shows, with what the user changed here.
    const bool geaendert = geaendert_;
    const LehrerSatz zusammen = DeputatZusammenfuehren(basis_, gezeigterLehrer(), jetzt);
    // From now on changes are measured against the new state. With the old basis_ the next save
    // would take the other window's rows for rows added in this form.
    basis_ = jetzt;
    lehrer_ = zusammen;
    LehrerAnzeigen();
    geaendert_ = geaendert;
}

// True means that the user said yes and LehrerSpeichern has returned; an exception from saving
// goes on to the caller.
bool frmDeputatPlan::speichernFragen(const QString& text)
{
    return speichernFragen(text, Knoepfe::JaNein) == Antwort::Ja;
}

// The caller decides with knoepfe whether the user may cancel. Saving happens in here, before the
// answer is returned, so callers must not save again after a yes.
Antwort frmDeputatPlan::speichernFragen(const QString& text, Knoepfe knoepfe)
{
    Meldung m;
    m.text = text;
    m.titel = QStringLiteral("Anfrage...");
    m.symbol = Symbol::Frage;
    m.knoepfe = knoepfe;
    const Antwort a = Dialoge().meldung(m);
    if (a == Antwort::Ja)
        LehrerSpeichern();
    return a;
}

// ---- Sums ---------------------------------------------------------------------------------------

void frmDeputatPlan::aktuErmaessigung()
{
    // Blank hours count as 0. Writing the sum to value 3 runs that label's change handler, which
    // brings the open hours up to date.
    float summe = 0;
    for (int i = 1; i <= 6; ++i)
        summe += float(ZahlLesen(StundenGespeichert(lbErmäßigung(i))));
    lbDeputat(3)->setText(Kontotext(summe));
}

// The sum of the planned rows goes to value 6, and its change handler recalculates the open hours.
void frmDeputatPlan::aktuDepPlan()
{
    lbDeputat(6)->setText(Stundensumme(lbStd));
}

void frmDeputatPlan::aktuOffenPlan()
{
    OffenRechnen(lbDeputat);
}

// ---- Clicks -------------------------------------------------------------------------------------

void frmDeputatPlan::lbDeputat_MouseUp(int k, const Maus& m)
{
    abfangen(QStringLiteral("lbDeputat_MouseUp"), [&] {
        // Values 3, 6 and 7 are calculated, so a click on them changes nothing. Of the others only
        // the old balance, value 4, may go below zero.
        if (k != 3 && k != 6 && k != 7) {
            if (const auto neu = Klickwert(Gespeichert(lbDeputat(k)), Klickschritt(m), k == 4)) {
                lbDeputat(k)->setText(Kontotext(*neu));
                // At 0 the comment is hidden but not erased: it comes back with the next click,
                // and gezeigterLehrer still reads it.
                tbDeputat(k)->setVisible(ZahlLesen(*neu) != 0);
            }
        }
    });
    tbFach(1)->setFocus();
}

// Empties reduction i as a whole. Blanking the kind runs its change handler, which calls this
// method again; by then all the fields are already blank. The blank hours take the reduction out
// of value 3.
void frmDeputatPlan::ermaessigungLeeren(int i)
{
    tbErmText(i)->setText(QString());
    tbErmText(i)->hide();
    lbErmäßigung(i)->setText(QStringLiteral("    "));
    lbErmäßigungArt(i)->setText(QStringLiteral("  "));
}

// Opens the list of reduction kinds for slot i on a plain left click; with Shift, Ctrl or Alt, or
// another button, nothing opens. The slot number goes to the list, so that a choice can be
// assigned to the right slot.
void frmDeputatPlan::lbErmäßigungArt_MouseUp(int i, const Maus& m)
{
    tbFach(1)->setFocus();
    if (m.knopf != Qt::LeftButton || (m.tasten & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
        return;
    abfangen(QStringLiteral("lbErmäßigungArt_MouseUp"), [&] {
        Ind = int16_t(i);
        auto* liste = new frmAbkürzungen(this);
        liste->Ind = Ind;
        liste->ListeFuellen();
        liste->move(mapToGlobal(QPoint(width() / 2, Frame4[0]->y())));
        liste->anzeigenModal();
    });
}

// Stores a kind as exactly two characters: a single letter gets a blank behind it, a longer code
// is cut. A blank code clears the reduction through the label's change handler, and a slot outside
// 1 to 6 is ignored.
void frmDeputatPlan::ErmaessigungsartSetzen(int ind, const QString& code)
{
    if (ind >= 1 && ind <= 6)
        lbErmäßigungArt(ind)->setText(code.left(2).leftJustified(2, QLatin1Char(' ')));
}

// Changes the hours of reduction i, provided it has a kind. At 0,5 a plain right click steps down
// by 1, stops at 0 and clears the reduction with kind and text. Where Klickwert gives no new
// value, the old one decides, so a step down on blank hours clears it too.
void frmDeputatPlan::lbErmäßigung_MouseUp(int i, const Maus& m)
{
    tbFach(1)->setFocus();
    abfangen(QStringLiteral("lbErmäßigung_MouseUp"), [&] {
        if (IstLeer(lbErmäßigungArt(i)->text())) {
            Hinweis(QStringLiteral("Bitte geben Sie zuerst die Ermäßigungsbezeichnung ein!"));
            return;
        }
        const float schritt = Klickschritt(m);
        if (schritt == 0)
            return;
        const QString alt = StundenGespeichert(lbErmäßigung(i));
        const QString neu = Klickwert(alt, schritt, false).value_or(alt);
        if (ZahlLesen(neu) > 0) {
            lbErmäßigung(i)->setText(Stunden(neu));
            tbErmText(i)->show();
        } else {
            ermaessigungLeeren(i);
        }
    });
}

// Changes the hours of row i, provided it has a subject. From 4,0 a left click with Ctrl gives
// 4,5. A row that reaches 0 is cleared altogether, and so is one with blank hours on a step down,
// because the old value 0 then stands.
void frmDeputatPlan::lbStd_MouseUp(int i, const Maus& m)
{
    abfangen(QStringLiteral("lbStd_MouseUp"), [&] {
        if (IstLeer(tbFach(i)->text())) {
            Hinweis(QStringLiteral("Bitte geben Sie zuerst ein Fach ein."));
            return;
        }
        const float schritt = Klickschritt(m);
        if (schritt == 0)
            return;
        const QString alt = StundenGespeichert(lbStd(i));
        const QString neu = Klickwert(alt, schritt, false).value_or(alt);
        if (ZahlLesen(neu) == 0)
            zeileLeeren(i);
        else
            lbStd(i)->setText(Stunden(neu));
    });
    // Outside the caught part, so the focus goes to the row's subject after a notice or a failure
    // as well.
    tbFach(i)->setFocus();
}

// Clears hours, subject, classes and the working-group text of row i. The box number has to be
// read before agBoxLoesen, which sets the link to 0. The row stays as a gap until
// LehrauftraegeSortierenPlan next runs.
void frmDeputatPlan::zeileLeeren(int i)
{
    lbStd(i)->setText(QStringLiteral("    "));
    if (const int box = agLink_[size_t(i)]) {
        tbAGText(box)->setText(QString());
        agBoxLoesen(i);
    }
    tbFach(i)->setText(QStringLiteral("    "));
    for (int m = 1; m <= 6; ++m)
        klasse(m, i)->setText(QStringLiteral("    "));
}

// ---- Planned rows -------------------------------------------------------------------------------

void frmDeputatPlan::feldFokus(QLineEdit* feld)
{
    // The target field has to be noted here because ListeZeigen takes both the kind of list and
    // its place from ZielTextfeld.
    MausLoslassen(feld);
    ZielTextfeld = feld;
    TextMarkieren(feld);
}

// Keeps rows from being filled with gaps above them. With rows 1 and 2 filled, a click into row 5
// sends the focus to row 4, from there to row 3, and there it stays because row 2 has a subject.
void frmDeputatPlan::tbFach_GotFocus(int i)
{
    if (i > 1 && IstLeer(tbFach(i - 1)->text())) {
        tbFach(i - 1)->setFocus();
        return;
    }
    feldFokus(tbFach(i));
}

// A class needs its left neighbour filled, and the first class needs the subject. A click too far
// right therefore walks left field by field and, in an empty row, on through tbFach_GotFocus to
// the first free row.
void frmDeputatPlan::tbKlasse_GotFocus(int m, int i)
{
    QLineEdit* links = m == 1 ? tbFach(i) : klasse(m - 1, i);
    if (IstLeer(links->text())) {
        links->setFocus();
        return;
    }
    feldFokus(klasse(m, i));
}

// Checks a typed subject and brings the row into line with it. The teacher's subject file is
// chosen anew first, since tbKlasse1_Validate may have switched to the one of a class's school
// type.
void frmDeputatPlan::tbFach_Validate(int i, bool& cancel)
{
    if (MehrereSchularten())
        fachdateiFuer(lehrer_.Schulart);
    const Fachpruefung p = FachPruefen(tbFach(i)->text(), artAbfrage(), fachAbfrage());
    switch (p.ergebnis) {
    case Fachpruefung::Abgelehnt:
        // The entry is refused and the focus stays, while the list of subjects offers a choice for
        // this field.
        cancel = true;
        ZielTextfeld = tbFach(i);
        ListeZeigen();
        TextMarkieren(tbFach(i));
        return;
    case Fachpruefung::Leer:
        // A row without a subject may not keep hours or classes: the hours would still count in
        // value 6.
        lbStd(i)->setText(QStringLiteral("    "));
        for (int m = 1; m <= 6; ++m)
            klasse(m, i)->setText(QStringLiteral("    "));
        agBoxLoesen(i);
        return;
    case Fachpruefung::Fach:
        // A box left over an ordinary subject would hide its classes; its text stays.
        agBoxLoesen(i);
        return;
    case Fachpruefung::AG:
        // When the group changes from box 1 to box 2, box 1 has to be released first, or it would
        // stay on screen without a row. With the same box the link stays and is only placed again.
        if (agLink_[size_t(i)] != p.box)
            agBoxLoesen(i);
        agBoxSetzen(i, p.box);
        return;
    }
}

// Checks the first class of row i and, when the row has no hours yet, fills them in from the hour
// table of the class. A result of 0 from KlasseSuchen refuses the entry, a negative one is
// accepted but is no record number, so no hours are looked up.
void frmDeputatPlan::tbKlasse1_Validate(int i, bool& cancel)
{
    QLineEdit* feld = tbKlasse1(i);
    const QString text = Kurz4(feld->text());
    if (feld->text() != text)
        feld->setText(text);
    const int16_t k = KlasseSuchen(text, klassenDatei_);
    if (k == 0) {
        cancel = true;
        ZielTextfeld = feld;
        ListeZeigen();
        TextMarkieren(feld);
        return;
    }
    if (k < 0)
        return;
    const KlasseSatz kl = SatzLesen<KlasseSatz>(klassenDatei_, k);
    // A class without a school type of its own takes the one from the profile.
    const QString schulart = IstLeer(kl.Schulart) ? Profil.Schulart : kl.Schulart;
    if (MehrereSchularten())
        fachdateiFuer(schulart);
    // The subject number has to come from the file of the class's school type, because the hour
    // table read next belongs to that type as well.
    const int16_t f = fachAbfrage()(tbFach(i)->text());
    // The level is the number in the class code: level 7 reads record 8 of the table. A code
    // without a number gives level 0.
    const StdtafelWerte tafel = Stdtafeln(SchulartNummer(schulart), ZahlAusText(kl.Kurz).toInt());
    // Hours already entered stay, so checking the class again does not undo a change made by
    // clicks.
    if (IstLeer(lbStd(i)->text()))
        if (const auto stunden = StundenAusTafel(tafel, f))
            lbStd(i)->setText(Stunden(ZahlFormat(*stunden)));
}

// Checks a coupled class, position 2 to 6. A negative result, as for a cleared field, makes the
// classes behind it move up; position 6 has nothing behind it.
void frmDeputatPlan::tbKlasse_Validate(int m, int i, bool& cancel)
{
    QLineEdit* feld = klasse(m, i);
    const int16_t k = KlasseSuchen(feld->text(), klassenDatei_);
    if (k == 0) {
        cancel = true;
        ZielTextfeld = feld;
        ListeZeigen();
        TextMarkieren(feld);
        return;
    }
    if (k < 0 && m <= 5)
        KoppelKlassenDicht(i);
}

// Moves the row's classes together in a scratch record, so that lehrer_ stays untouched, and
// writes positions 2 to 6 back. The first class is not written back.
void frmDeputatPlan::KoppelKlassenDicht(int i)
{
    LehrerSatz zeile;
    for (int m = 1; m <= 6; ++m)
        zeile.Lehrauftrag[1].KlassePlan[m] = klasse(m, i)->text();
    KopplungNachruecken(zeile, 1);
    for (int m = 2; m <= 6; ++m)
        klasse(m, i)->setText(zeile.Lehrauftrag[1].KlassePlan[m]);
}

// True means that the classes of row i differ. It compares the fields as shown, whether saved or
// not.
bool frmDeputatPlan::KoppelKlassenPrüfen(int i) const
{
    Klassenreihe plan, ist;
    for (int m = 1; m <= 6; ++m) {
        plan[size_t(m - 1)] = klasse(m, i)->text();
        ist[size_t(m - 1)] = klasse2(m, i)->text();
    }
    return Planungsregeln::KoppelKlassenPruefen(plan, ist);
}

// ---- Teacher choice -----------------------------------------------------------------------------

void frmDeputatPlan::lehrerWaehlen(int16_t nr)
{
    // Unsaved changes are dropped from here on, so callers have to settle the save question first.
    // The actual column goes before the new record comes, because its rows belong to the former
    // teacher.
    SpalteImPlanLeeren();
    LehrNrDep = nr;
    lehrer_ = SatzLesen<LehrerSatz>(lehrerDatei_, nr);
    gelesen(lehrer_);
    LehrerAnzeigen();
    geaendert_ = false;
    // The bar also has to follow when the teacher was chosen by code; blocked signals keep this
    // from starting another change.
    scrLehrer->blockSignals(true);
    scrLehrer->setValue(nr);
    scrLehrer->blockSignals(false);
}

// Changes the teacher in three steps: the field being typed in is checked, unsaved changes are
// asked about, and lehrerWaehlen loads the record. A step that refuses puts the bar back to
// LehrNrDep with its signals blocked. The answer no goes on and drops the changes.
void frmDeputatPlan::scrLehrer_Change()
{
    const int16_t nr = int16_t(scrLehrer->value());
    // While a box of this change is open, a held arrow may move the bar on: the change under
    // way decides where it stands.
    if (wechselt_ || nr == LehrNrDep)
        return;
    wechselt_ = true;
    const auto ende = qScopeGuard([this] { wechselt_ = false; });
    const auto bleiben = [this] {
        const QSignalBlocker sperre(scrLehrer);
        scrLehrer->setValue(LehrNrDep);
    };
    // What is being typed is checked first, as Tab would; a refused entry keeps the teacher.
    if (!FeldVerlassen()) {
        LeisteLoslassen(scrLehrer);
        bleiben();
        return;
    }
    if (geaendert_) {
        // Held, the arrow would go on behind the question and ask again.
        LeisteLoslassen(scrLehrer);
        Antwort a = Antwort::Abbrechen;
        // A save that fails keeps the teacher with its changes.
        const bool gespeichert = abfangen(QStringLiteral("scrLehrer_Change"), [&] {
            a = speichernFragen(QStringLiteral("Sollen die Änderungen gespeichert werden?"), Knoepfe::JaNeinAbbrechen);
        });
        if (!gespeichert || a == Antwort::Abbrechen) {
            bleiben();
            return;
        }
    }
    lehrerWaehlen(nr);
}

// The save question comes on entering the field, because tbLehrer_Validate changes the teacher
// without asking.
void frmDeputatPlan::tbLehrer_GotFocus()
{
    if (geaendert_)
        speichernFragen(QStringLiteral("Sollen die Änderungen gespeichert werden?"));
    feldFokus(tbLehrer);
}

void frmDeputatPlan::tbLehrer_Validate(bool& cancel)
{
    const QString text = Kurz4(tbLehrer->text());
    const int16_t nr = LehrerSuchen(text, lehrerDatei_);
    if (nr < 1) {
        // The teacher shown keeps its record number until a look-up succeeds.
        cancel = true;
        ZielTextfeld = tbLehrer;
        ListeZeigen();
        TextMarkieren(tbLehrer);
        return;
    }
    // The same code leaves the form as it is; loading the record again would drop changes not yet
    // saved.
    if (nr != LehrNrDep)
        lehrerWaehlen(nr);
}

// ---- Pick list ----------------------------------------------------------------------------------

void frmDeputatPlan::ListeZeigen()
{
    // Offers the entries that suit ZielTextfeld, so callers have to set it first. The list is
    // modal: this method returns when it is closed, and the focus goes back to the field.
    QLineEdit* feld = ZielTextfeld;
    if (!feld)
        return;
    // Control names carry their row behind an underscore, so the part before it tells the kind of
    // field: tbFach_3 gives tbFach. A name without one, such as tbLehrer, stays whole.
    const QString art = feld->objectName().section(QLatin1Char('_'), 0, 0);
    auto* liste = new frmListen(this);
    QListWidget* l = liste->libListe;
    l->clear();
    const QChar tab = QLatin1Char('\t');
    if (art == QLatin1String("tbFach")) {
        liste->setWindowTitle(QStringLiteral("Liste der Fächer"));
        if (fachDatei_ != 0)
            for (const FachSatz& f : SaetzeLesen<FachSatz>(fachDatei_))
                if (!IstLeer(f.Kurz))
                    l->addItem(Kurz4(f.Kurz) + tab + f.Name);
    } else if (art == QLatin1String("tbLehrer")) {
        liste->setWindowTitle(QStringLiteral("Liste der Lehrer"));
        for (const LehrerSatz& t : SaetzeLesen<LehrerSatz>(lehrerDatei_))
            if (!IstLeer(t.Kurz))
                l->addItem(Kurz4(t.Kurz) + tab + t.Name);
    } else if (art.startsWith(QLatin1String("tbKlasse"))) {
        liste->setWindowTitle(QStringLiteral("Liste der Klassen"));
        // This year's classes, whichever year the actual column shows.
        const auto klassen = SaetzeLesen<KlasseSatz>(klassenDatei_, KlasseSatz::Klassenzeilen);
        for (int k = 1; k <= AnzahlKlassen(0) && k <= int(klassen.size()); ++k)
            l->addItem(Kurz4(klassen[size_t(k - 1)].Kurz));
    }
    // The field could be destroyed while the modal list is open; the guarded pointer then turns
    // null and the last steps are skipped.
    QPointer<QLineEdit> ziel = feld;
    const QRect feldOrt(feld->mapToGlobal(QPoint(0, 0)), feld->size());
    // The new list has no window frame to measure before it is shown, so the frame of this window
    // is added to its size instead.
    const QSize rahmen = frameGeometry().size() - size();
    liste->move(Planregeln::NebenFeld(feldOrt, liste->size() + rahmen, BildschirmVon(feld)->availableGeometry()));
    Hervorheben(feld);
    liste->anzeigenModal();
    if (ziel) {
        HervorhebenAus(ziel);
        ziel->setFocus();
    }
}

// ---- Buttons ------------------------------------------------------------------------------------

void frmDeputatPlan::cmdAktion_Click(int i)
{
    abfangen(QStringLiteral("cmdAktion_Click"), [&] {
        switch (i) {
        case 0:
            HilfeZeigen(2200);
            break;
        case 1:
            // Saving also renews lehrer_, and the actual column takes its account and reductions
            // from there.
            if (geaendert_)
                speichernFragen(QStringLiteral("Sollen die Änderungen gespeichert werden?"));
            AuftraegeImPlan();
            break;
        case 2:
            AlterLehrauftrag();
            break;
        case 3:
            close();
            break;
        case 4:
            cmdAktion(4)->setEnabled(false);
            // Starts the comparison at the top: the first tick raises walkZeile_ from 0 to 1, and
            // alleGleich_ holds until a row differs.
            alleGleich_ = true;
            walkZeile_ = 0;
            Timer1->start();
            break;
        case 5:
            // Asks even when no change is noted. After a save the form is filled again, because
            // the rows were sorted and may include some that another window stored.
            if (speichernFragen(QStringLiteral("Sollen die Angaben gespeichert werden?"))) {
                LehrerAnzeigen();
                geaendert_ = false;
            }
            break;
        default:
            break;
        }
    });
}

// Closing goes on when the field being typed in passes its check and the save question is not
// cancelled. When it stays open, the comparison takes up again if it was running.
void frmDeputatPlan::closeEvent(QCloseEvent* e)
{
    if (!beenden_ && istGeladen()) {
        if (!FeldVerlassen()) {
            e->ignore();
            return;
        }
        // Set before the question opens, because Form_Activate gives up while it is set and so
        // does not refill the form behind the box. A cancel takes it back.
        beenden_ = true;
        const bool lief = Timer1->isActive();
        Timer1->stop();
        // Closed by the menu (a change of year, the program's end), the question can stop that.
        Antwort a = Antwort::Nein;
        if (geaendert_)
            abfangen(QStringLiteral("Form_Unload"), [&] {
                a = speichernFragen(QStringLiteral("Sollen die Änderungen gespeichert werden?"),
                                    SammelSchliessen ? Knoepfe::JaNeinAbbrechen : Knoepfe::JaNein);
            });
        if (a == Antwort::Abbrechen) {
            beenden_ = false;
            if (lief)
                Timer1->start();
            e->ignore();
            return;
        }
    }
    Fenster::closeEvent(e);
}

// The numbers are set to 0 after closing, so that Form_Activate finds no teacher file and returns
// at once.
void frmDeputatPlan::Form_Unload()
{
    Timer1->stop();
    for (int16_t nr : {lehrerDatei_, klassenDatei_, fachDatei_})
        DateiSchliessen(nr);
    lehrerDatei_ = klassenDatei_ = fachDatei_ = 0;
}

// ---- The actual column --------------------------------------------------------------------------

void frmDeputatPlan::AuftraegeImPlan()
{
    lbTitel->setText(QLatin1Char(' ') + lehrer_.Anrede + lehrer_.Name +
                     QStringLiteral(" Lehraufträge im aktuellen Stundenplan"));
    lbTitel->show();
    cmdAktion(4)->setEnabled(true);
    KlassenZahl = AnzahlKlassen(0);
    Fortschrittsfenster fortschritt;
    const Lehrauftragsergebnis e = LehrauftraegeErmitteln(lehrer_, 0, KlassenZahl, &fortschritt);
    MeldungenZeigen(e.hinweise);
    // From now on gezeigterLehrer takes the actual rows and the two balances from lehrer_, so the
    // next save stores them along with the planned ones.
    istAusPlan_ = true;
    AuftraegeImPlanZeigen(lehrer_);
}

// Shows last year's assignments of the same teacher in the actual column. The teacher is looked up
// by code, because record numbers may differ between the years. The result goes into vorjahr_, so
// that lehrer_ and a later save are not touched by it.
void frmDeputatPlan::AlterLehrauftrag()
{
    const QString pfad = DatenPfad + QStringLiteral("LEH") + Vorjahr(QStringLiteral("_")) + QStringLiteral(".PVQ");
    if (!DateiVorhanden(pfad)) {
        MsgBox(QStringLiteral("Leider keine Lehrerdatei vom Vorjahr gefunden!"), Knoepfe::Ok, Symbol::Information);
        return;
    }
    LehrNrAlt = LehrerSuchenVorjahr(Kurz4(lehrer_.Kurz));
    if (LehrNrAlt < 1) {
        LehrNrAlt = 0;
        Hinweis(QStringLiteral("Leider war diese Lehrperson im Vorjahr noch nicht an der Schule!"),
                QStringLiteral("Hinweis!"));
        return;
    }
    // Last year's class count serves the derivation only: the class pick list offers this year's.
    const int16_t klassenVorjahr = AnzahlKlassen(-1);
    lbTitel->setText(QLatin1Char(' ') + lehrer_.Anrede + lehrer_.Name +
                     QStringLiteral(" Lehraufträge im vergangenen Schuljahr"));
    lbTitel->show();
    const int16_t datei = LehrerdateiOeffnen(-1);
    vorjahr_ = SatzLesen<LehrerSatz>(datei, LehrNrAlt);
    DateiSchliessen(datei);
    Fortschrittsfenster fortschritt;
    const Lehrauftragsergebnis e = LehrauftraegeErmitteln(vorjahr_, -1, klassenVorjahr, &fortschritt);
    MeldungenZeigen(e.hinweise);
    // With this flag off, gezeigterLehrer keeps the actual rows of basis_, so last year's rows on
    // screen do not get into this year's record.
    istAusPlan_ = false;
    AuftraegeImPlanZeigen(vorjahr_);
}

// Shows the actual side of a record and completes that record with the taught hours and the new
// balance worked out from it. It sorts the record it is given, so row i on screen is row i in
// satz, which gezeigterLehrer relies on for lehrer_.
void frmDeputatPlan::AuftraegeImPlanZeigen(LehrerSatz& satz)
{
    LehrauftraegeSortieren(satz);
    KontoZeigen({lbDeputat2, tbDeputat2, lbErmäßigungArt2, lbErmäßigung2, tbErmText2}, satz);
    const int16_t schulart = SchulartNummer(MehrereSchularten() ? satz.Schulart : Profil.Schulart);
    // Opens a file of its own and leaves fachDatei_ alone, which may belong to another school
    // type. The look-up below holds its number, so the file is closed after the last row.
    const int16_t datei = FachdateiOeffnen(schulart, 0);
    const ArtAbfrage istAG = ArtIn(schulart);
    const FachAbfrage suchen = FachIn(datei);
    for (int n = 1; n <= 3; ++n)
        tbAGText2(n)->hide();
    for (int i = 1; i <= 20; ++i) {
        const LehrauftragSatz& z = satz.Lehrauftrag[i];
        tbFach2(i)->setText(z.Fach);
        if (const int box = AGZeile(z.Fach, istAG, suchen)) {
            QLineEdit* t = tbAGText2(box);
            TextZeigen(t, satz.AGText[box]);
            t->move(tbKlasse12(i)->x(), tbFach2(i)->y());
            t->show();
            t->raise();
        }
        lbStd2(i)->setText(Stunden(z.Std));
        for (int m = 1; m <= 6; ++m)
            klasse2(m, i)->setText(z.Klasse[m]);
    }
    DateiSchliessen(datei);
    // This column has no change handlers, so the sums are called here, the hours first because the
    // balance uses value 6. They are then read back from the labels.
    aktuDepQTL();
    aktuAusgleichNeuQTL();
    satz.Deputat.UnterrichtetStd = Gespeichert(lbDeputat2(6));
    satz.Deputat.AusgleichNeu = Gespeichert(lbDeputat2(7));
}

void frmDeputatPlan::aktuDepQTL()
{
    lbDeputat2(6)->setText(Stundensumme(lbStd2));
}

// The same formula as for the open hours on the left; with the taught hours in value 6 its result
// is the new balance.
void frmDeputatPlan::aktuAusgleichNeuQTL()
{
    OffenRechnen(lbDeputat2);
}

// Empties the actual column and everything that hangs on it. The timer stops first, so the
// comparison does not go on against blank rows, and istAusPlan_ goes off, so the next save cannot
// store one teacher's derived rows with another.
void frmDeputatPlan::SpalteImPlanLeeren()
{
    Timer1->stop();
    istAusPlan_ = false;
    lbTitel->setText(QString());
    lbTitel->hide();
    for (int k = 0; k <= 7; ++k)
        lbDeputat2(k)->setText(Kontotext(0.0f));
    // The value just set is 0, and 0 is shown pink; OffenRechnen does not run here.
    Planansicht::Hintergrund(lbDeputat2(7), Rosa);
    for (int k : {0, 1, 2, 4, 5}) {
        tbDeputat2(k)->setText(QString());
        tbDeputat2(k)->hide();
    }
    for (int i = 1; i <= 6; ++i) {
        lbErmäßigungArt2(i)->setText(QString());
        lbErmäßigung2(i)->setText(QString());
        tbErmText2(i)->setText(QString());
        tbErmText2(i)->hide();
    }
    for (int i = 1; i <= 20; ++i) {
        tbFach2(i)->setText(QString());
        lbStd2(i)->setText(QString());
        for (int m = 1; m <= 6; ++m)
            klasse2(m, i)->setText(QString());
        // Colours the planned row as well and so removes the green of a comparison that was broken
        // off.
        ZeileFaerben(i, Qt::white);
    }
    for (int n = 1; n <= 3; ++n) {
        tbAGText2(n)->setText(QString());
        tbAGText2(n)->hide();
    }
}

// Colours both halves of row i, planned and actual, so that they stand out as one pair. The
// working-group boxes keep their colour.
void frmDeputatPlan::ZeileFaerben(int i, const QColor& farbe)
{
    Planansicht::Hintergrund(tbFach(i), farbe);
    Planansicht::Hintergrund(lbStd(i), farbe);
    Planansicht::Hintergrund(tbFach2(i), farbe);
    Planansicht::Hintergrund(lbStd2(i), farbe);
    for (int m = 1; m <= 6; ++m) {
        Planansicht::Hintergrund(klasse(m, i), farbe);
        Planansicht::Hintergrund(klasse2(m, i), farbe);
    }
}

// Compares one pair of rows per tick: it whitens the last row, marks the next one green, compares
// the two and starts the timer again. With three rows filled, ticks 1 to 3 compare them and tick 4
// ends the walk.
void frmDeputatPlan::Timer1_Timer()
{
    // No tick while the notice of a row is open.
    Timer1->stop();
    if (walkZeile_ > 0)
        ZeileFaerben(walkZeile_, Qt::white);
    ++walkZeile_;
    // The walk ends after row 20 or at the first row that is blank on both sides; a row filled on
    // one side only is still compared. The closing message comes only if no row differed, and the
    // timer stays stopped.
    if (walkZeile_ > 20 || (IstLeer(tbFach(walkZeile_)->text()) && IstLeer(tbFach2(walkZeile_)->text()))) {
        if (alleGleich_)
            MsgBox(QStringLiteral("Lehraufträge sind gleich!"), Knoepfe::Ok, Symbol::Information,
                   QStringLiteral("Feststellung..."));
        return;
    }
    const int i = walkZeile_;
    ZeileFaerben(i, QColor(0, 255, 0));
    Klassenreihe plan, ist;
    for (int m = 1; m <= 6; ++m) {
        plan[size_t(m - 1)] = klasse(m, i)->text();
        ist[size_t(m - 1)] = klasse2(m, i)->text();
    }
    const Zeilenvergleich v =
        ZeileVergleichen(tbFach(i)->text(), lbStd(i)->text(), plan, tbFach2(i)->text(), lbStd2(i)->text(), ist);
    if (!v.gleich()) {
        alleGleich_ = false;
        // The form may be closed or destroyed while the modal notice is open. The guarded pointer
        // has to be tested first, before the members are touched.
        QPointer<frmDeputatPlan> selbst = this;
        auto* nachricht = new frmNachricht();
        nachricht->lbZeile(1)->setText(v.faecher ? QStringLiteral("Fächer ungleich!") : QString());
        nachricht->lbZeile(2)->setText(v.stunden ? QStringLiteral("Stundenzahlen ungleich!") : QString());
        nachricht->lbZeile(3)->setText(v.klassen ? QStringLiteral("Klassen stimmen nicht überein!") : QString());
        nachricht->anzeigenModal();
        if (!selbst || !istGeladen() || beenden_)
            return;
    }
    Timer1->start();
}
