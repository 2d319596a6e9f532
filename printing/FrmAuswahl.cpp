/*
 * Runs the print selection window, where lists start at once from their own buttons and other jobs
 * first have lines ticked in libAuswahl. The mode on opening, the radio buttons and the form and
 * occupancy buttons set the job kind, title and list; cmdAktion_Click then checks the selection
 * and calls the matching print or preview routine. auftragsart_ holds this window's job, while
 * DruckArt, DruckAuswahl, DruckTage and DateinummerProfil are shared with the print routines and
 * must be filled before these are called. The class, teacher and room files are opened on loading
 * and held until Form_Unload.
 */
#include "printing/FrmAuswahl.h"

#include "core/Dialogdienst.h"
#include "core/Fensterzustand.h"
#include "core/Jahresdateien.h"
#include "core/Programmstart.h"
#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "core/Suchen.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "platform/Fensterhilfen.h"
#include "platform/Hilfe.h"
#include "platform/Schriftdialog.h"
#include "platform/frmAnfrage.h"
#include "printing/Abwesenheitsblatt.h"
#include "printing/Einzellehrauftraege.h"
#include "printing/Gesamtplaene.h"
#include "printing/Hohlstundenplan.h"
#include "printing/Listendruck.h"
#include "printing/ModDruck.h"
#include "printing/Planauftrag.h"
#include "printing/Schulamtsformular.h"

#include <QPointer>
#include <QStyle>

namespace {

const QString Cr = QStringLiteral("\r");

// index is both the number in the control array, which the click handler receives, and the row in
// the frame.
struct Knopf
{
    int index;
    const char* text;
};

// A print button with its caption and, beside it, the preview button with its picture.
void listenknoepfe(Steuerfeld<QPushButton>& druck, Steuerfeld<QPushButton>& vorschau, QGroupBox* rahmen,
                   std::initializer_list<Knopf> knoepfe, int oben, int abstand)
{
    for (const Knopf& k : knoepfe) {
        // The row follows from the index, not from the order in the list. With oben 18 and abstand
        // 22, index 3 lies at 18 + 3 * 22 = 84 and is 21 high, which leaves a gap of 1 to the next
        // button.
        const int y = oben + abstand * k.index;
        QPushButton* d = druck.laden(k.index, rahmen);
        d->setText(QString::fromUtf8(k.text));
        d->setStyleSheet(QStringLiteral("text-align: left; padding-left: 6px;"));
        d->setToolTip(QStringLiteral("Ausdruck starten"));
        d->setGeometry(8, y, 142, abstand - 1);
        QPushButton* v = vorschau.laden(k.index, rahmen);
        v->setIcon(rahmen->style()->standardIcon(QStyle::SP_FileDialogContentsView));
        v->setToolTip(QStringLiteral("Vorschau"));
        v->setGeometry(154, y, 26, abstand - 1);
    }
}

QCheckBox* stdPlanKasten(QGroupBox* rahmen, int y)
{
    // The box starts at 186, just right of the preview button, which ends at 154 + 26 = 180. The
    // caller passes the y of the button row it belongs to.
    auto* k = new QCheckBox(QStringLiteral("aus Std-Plan"), rahmen);
    k->setGeometry(186, y, 92, 20);
    return k;
}

QGroupBox* rahmen(QWidget* eltern, const char* titel, int x, int y, int breite, int hoehe)
{
    // The parent widget owns the frame, and the frame in turn owns the controls created in it, so
    // none of them is deleted by hand.
    auto* g = new QGroupBox(QString::fromUtf8(titel), eltern);
    g->setGeometry(x, y, breite, hoehe);
    return g;
}

} // namespace

FrmAuswahl::FrmAuswahl() : Fenster(QStringLiteral("FrmAuswahl"))
{
    // The controls have to exist before the load steps below, which scale them, write to them and
    // hide some of them.
    aufbauen();
    abfangen(QStringLiteral("Form_Load"), [this] {
        FaktorenBerechnen();
        FormAnpassen(this, FaktorX, FaktorY);
        BeschriftungenEinpassen(this);
        // The title changes with the mode; each one is fitted in its turn.
        QObject::connect(lbDruckName, &Beschriftung::textGeaendert, this,
                         [this] { BeschriftungEinpassen(lbDruckName); });
        FormZentrieren(this);
        setWindowTitle(QStringLiteral("Auswahl der Ausdrucke Schuljahr ") + Schuljahr(QStringLiteral("/")));
        ListenFortschrittAnzeige(pgbListen);
        // These numbers stay valid for the whole life of the window. listeStarten hands them to
        // the list routines, so they must not be closed after a single list.
        klassenDatei_ = KlassendateiOeffnen(0);
        lehrerDatei_ = LehrerdateiOeffnen(0);
        DateinummerRaumliste = RaumdateiOeffnen(0);
        // The heading typed last time comes back: cmdAktion_Click stores the text in
        // DruckUeberschrift with each job.
        tbÜberschrift->setText(DruckUeberschrift);
        SeiteEinrichtenOffen = true;
        DruckAuswahl.fill(QString());
        // Days are kept from index 1 on, and 0 marks a free place. All five days match the box
        // "Alle Tage", which aufbauen has ticked.
        DruckTage = {0, 1, 2, 3, 4, 5};
        hilfeKontext_ = 8010;
        // The kind is copied because another window may change DruckArt while this one is open;
        // cmdAktion_Click goes by the copy.
        auftragsart_ = DruckArt;
        modusEinrichten();
    });
}

// Reduces the full window to what the mode in DruckArt needs. The frames are all built beforehand,
// so a mode takes away what does not belong to it. Kinds without a branch here end with the
// selection and the actions disabled.
void FrmAuswahl::modusEinrichten()
{
    const auto verbergen = [](std::initializer_list<QWidget*> rahmen) {
        for (QWidget* w : rahmen)
            w->hide();
    };
    const int16_t art = DruckArt;
    if (art >= 1 && art <= 10)
        return; // the main menu sets up the list selection
    if ((art >= 11 && art <= 16) || art == 18) {
        verbergen({fraLehrer, fraKlassen, fraBelegung, fraSonderListen, fraFormulare, fraRäume, fraÜberschrift});
        // Kinds 11 to 13 are single plans and need neither the overall plans nor the days. Kinds
        // 14 to 16 keep both and lose the single plans. Kind 18 keeps the days but loses both plan
        // frames, as its kind is already fixed.
        if (art <= 13)
            verbergen({fraGesamtpläne, fraTage});
        else
            verbergen({fraEinzelpläne});
        if (art == 18)
            verbergen({fraGesamtpläne});
        if (art == 15 || art == 16)
            return;
        lbDruckName->setText(art <= 13   ? QStringLiteral("Ausdruck Schülerpläne")
                             : art == 14 ? QStringLiteral("Ausdruck Stundenplan")
                                         : QStringLiteral("Hilfsplan für Vertretungen"));
        // The three single plan kinds share one help topic, so 12 and 13 are looked up as 11.
        hilfeKontext_ = DruckArtHilfethema(art <= 13 ? int16_t(11) : art);
        // Passing the open class file makes listeFuellen read from it and leave it open. With 0 it
        // would open and close a file of its own.
        listeFuellen(Liste::Klassen, klassenDatei_);
        return;
    }
    if (art == 19) {
        verbergen({fraLehrer, fraKlassen, fraSonderListen, fraBelegung, fraFormulare, fraRäume, fraÜberschrift, fraTage,
                   fraAuswahl, fraEinzelpläne, fraGesamtpläne});
        lbDruckName->setText(QStringLiteral("Ausdruck Hohlstundenplan"));
        hilfeKontext_ = DruckArtHilfethema(art);
        // The gap timetable has no list to tick. The two radio buttons for the edge periods take
        // over the place of "Alle" and "Keine", which lie at the same spot in the frame.
        for (int k = 0; k < 2; ++k) {
            cmdAuswählen(k)->hide();
            opRandstunden(k)->show();
        }
        return;
    }
    // Nothing is chosen yet, so there is nothing to print. lehrerauswahl and cmdBelegung_Click
    // enable both frames again once a job has been picked.
    fraAuswahl->setEnabled(false);
    fraAktionen->setEnabled(false);
}

// Builds all controls at fixed positions for a window of 792 by 574; the load steps in the
// constructor scale them afterwards. The click handlers are attached near the end, so the default
// ticks set on the way cannot reach them.
void FrmAuswahl::aufbauen()
{
    setGeometry(0, 0, 792, 574);

    // Left column: the lists.
    fraKlassen = rahmen(this, "Klassenliste", 12, 4, 281, 89);
    fraLehrer = rahmen(this, "Lehrerliste", 12, 100, 281, 173);
    fraRäume = rahmen(this, "Raumliste", 12, 280, 281, 65);
    fraBelegung = rahmen(this, "Belegungsplan", 12, 352, 281, 73);
    fraSonderListen = rahmen(this, "Sonderlisten", 12, 432, 281, 65);
    fraFormulare = rahmen(this, "Formulare", 12, 504, 281, 65);
    // Middle column: title, progress, plan options, actions.
    fraTitel = rahmen(this, "", 304, 4, 241, 41);
    fraFortschritt = rahmen(this, "Warto-Meter", 304, 52, 241, 45);
    fraGesamtpläne = rahmen(this, "Generalpläne", 304, 104, 241, 81);
    fraEinzelpläne = rahmen(this, "Einzelpläne", 304, 188, 241, 81);
    fraÜberschrift = rahmen(this, "Überschrift", 304, 276, 241, 69);
    fraTage = rahmen(this, "Auswahl Tage", 304, 352, 241, 73);
    fraAktionen = rahmen(this, "Aktionen", 304, 432, 241, 65);
    fraBeenden = rahmen(this, "", 304, 504, 241, 65);
    // Right column: the selection list.
    fraAuswahl = rahmen(this, "Auswahlliste ", 556, 4, 225, 565);
    for (auto [w, name] : std::initializer_list<std::pair<QWidget*, const char*>>{{fraKlassen, "fraKlassen"},
                                                                                  {fraLehrer, "fraLehrer"},
                                                                                  {fraRäume, "fraRäume"},
                                                                                  {fraBelegung, "fraBelegung"},
                                                                                  {fraSonderListen, "fraSonderListen"},
                                                                                  {fraFormulare, "fraFormulare"},
                                                                                  {fraTitel, "fraTitel"},
                                                                                  {fraFortschritt, "fraFortschritt"},
                                                                                  {fraGesamtpläne, "fraGesamtpläne"},
                                                                                  {fraEinzelpläne, "fraEinzelpläne"},
                                                                                  {fraÜberschrift, "fraÜberschrift"},
                                                                                  {fraTage, "fraTage"},
                                                                                  {fraAktionen, "fraAktionen"},
                                                                                  {fraBeenden, "fraBeenden"},
                                                                                  {fraAuswahl, "fraAuswahl"}})
        steuer(w, QString::fromUtf8(name));
    // The heading is hidden at first; cmdBelegung_Click shows it for the occupancy plans.
    fraÜberschrift->hide();

    listenknoepfe(cmdKlassen, cmdKlaVorschau, fraKlassen,
                  {{0, "... leer"}, {1, "... mit Schülerzahlen"}, {2, "... mit Fachlehrern"}}, 18, 22);
    listenknoepfe(cmdLehrer, cmdLehrVorschau, fraLehrer,
                  {{0, "... leer"},
                   {1, "... mit Telefonnummern"},
                   {2, "... mit Adressen"},
                   {3, "... mit Lehraufträgen"},
                   {4, "... mit Deputatszahlen"},
                   {5, "... mit Kurzplan"},
                   {6, "... mit Geburtstagen"}},
                  18, 22);
    // The offsets repeat the row formula of listenknoepfe, so each box stands beside its button:
    // row 3 for the assignments and row 4 for the teaching loads. A new button further up would
    // have to shift these too.
    chkLehraufträge = stdPlanKasten(fraLehrer, 18 + 3 * 22);
    chkDeputate = stdPlanKasten(fraLehrer, 18 + 4 * 22);
    listenknoepfe(cmdRäume, cmdRaumVorschau, fraRäume, {{0, "... leer"}, {1, "... mit Kurzplan"}}, 18, 22);

    const char* belegung[] = {"... mit Fachräumen", "... mit Fachlehrern", "... mit Klassen"};
    for (int i = 0; i < 3; ++i) {
        QPushButton* b = cmdBelegung.laden(i, fraBelegung);
        b->setText(QString::fromUtf8(belegung[i]));
        b->setStyleSheet(QStringLiteral("text-align: left; padding-left: 6px;"));
        b->setGeometry(8, 15 + 19 * i, 180, 18);
    }

    listenknoepfe(cmdSonder, cmdSonderVorschau, fraSonderListen, {{0, "Fachschaften"}}, 18, 22);
    // This button is built by hand because it has no preview button beside it: a click leads to
    // the teacher selection first, and the preview is started from there.
    QPushButton* einzeln = cmdSonder.laden(1, fraSonderListen);
    einzeln->setText(QStringLiteral("Lehrauftrag einzeln"));
    einzeln->setStyleSheet(QStringLiteral("text-align: left; padding-left: 6px;"));
    einzeln->setGeometry(8, 40, 142, 21);
    chkFachschaft = stdPlanKasten(fraSonderListen, 18);
    chkLehrauftrag = stdPlanKasten(fraSonderListen, 40);

    // The places are written out because the last two buttons enclose the year label: "-" ends at
    // 142 + 24 = 166, the label runs from 170 to 220 and "+" starts at 224.
    const struct
    {
        int index;
        const char* text;
        QRect ort;
    } formulare[] = {{0, "Schulamtsformular", {8, 18, 130, 21}},
                     {1, "Karteikarte Lehrer", {142, 18, 130, 21}},
                     {2, "Abwesenheitsblatt", {8, 40, 130, 21}},
                     {3, "-", {142, 40, 24, 21}},
                     {4, "+", {224, 40, 24, 21}}};
    for (const auto& f : formulare) {
        QPushButton* b = cmdFormulare.laden(f.index, fraFormulare);
        b->setText(QString::fromUtf8(f.text));
        b->setGeometry(f.ort);
    }
    // The year controls stay out of sight until the first click on "Abwesenheitsblatt" asks for
    // the calendar year.
    cmdFormulare(3)->hide();
    cmdFormulare(4)->hide();
    labKalenderJahr = new QLabel(fraFormulare);
    steuer(labKalenderJahr, QStringLiteral("labKalenderJahr"));
    labKalenderJahr->setGeometry(170, 40, 50, 21);
    labKalenderJahr->setAlignment(Qt::AlignCenter);
    labKalenderJahr->hide();

    lbDruckName = new Beschriftung(QStringLiteral(" "), fraTitel);
    steuer(lbDruckName, QStringLiteral("lbDruckName"));
    lbDruckName->setGeometry(8, 12, 225, 24);
    lbDruckName->setAlignment(Qt::AlignCenter);
    QFont fett = lbDruckName->font();
    fett.setBold(true);
    fett.setPointSizeF(fett.pointSizeF() * 1.2);
    lbDruckName->setFont(fett);

    pgbListen = new QProgressBar(fraFortschritt);
    steuer(pgbListen, QStringLiteral("pgbListen"));
    pgbListen->setGeometry(8, 18, 225, 18);
    // The range must not be 0 to 0, as Qt would then show a moving busy bar instead of an empty
    // one.
    pgbListen->setRange(0, 1);
    pgbListen->setValue(0);

    // The plan options come with the plan reports.
    const char* gesamt[] = {"Klassengesamtplan", "Lehrergesamtplan", "Raumgesamtplan"};
    for (int i = 0; i < 3; ++i) {
        QRadioButton* o = optGesamtpläne.laden(i, fraGesamtpläne);
        o->setText(QString::fromUtf8(gesamt[i]));
        o->setGeometry(8, 18 + 20 * i, 200, 18);
    }
    // The first button also stands for subject order 1 when the frame is reused for the
    // school-authority form, so one order is chosen from the start.
    optGesamtpläne(0)->setChecked(true);
    const char* einzel[] = {"Klassenpläne ....", "Lehrerpläne .....", "Raumpläne", "AG-Pläne"};
    for (int i = 0; i < 4; ++i) {
        QRadioButton* o = optEinzelpläne.laden(i, fraEinzelpläne);
        o->setText(QString::fromUtf8(einzel[i]));
        o->setGeometry(8, 16 + 15 * i, 125, 16);
    }
    optEinzelpläne(0)->setChecked(true);
    const char* din[] = {"DinA4", "DinA6"};
    for (int i = 0; i < 2; ++i) {
        QCheckBox* k = chkDin.laden(i, fraEinzelpläne);
        k->setText(QString::fromUtf8(din[i]));
        k->setGeometry(140, 16 + 18 * i, 90, 16);
    }
    chkDin(0)->setChecked(true);
    // The paper sizes can be chosen for teacher plans alone; optEinzelpläne_Click enables them
    // there and disables them for the other plans.
    chkDin(0)->setEnabled(false);
    chkDin(1)->setEnabled(false);
    chkNullstunde = new QCheckBox(QStringLiteral("mit Nullstunde"), fraEinzelpläne);
    steuer(chkNullstunde, QStringLiteral("chkNullstunde"));
    chkNullstunde->setGeometry(140, 56, 98, 18);

    lbAuswahl = new QLabel(QStringLiteral("Text der Listenüberschrift:"), fraÜberschrift);
    steuer(lbAuswahl, QStringLiteral("lbAuswahl"));
    lbAuswahl->setGeometry(8, 18, 225, 16);
    tbÜberschrift = new QLineEdit(fraÜberschrift);
    steuer(tbÜberschrift, QStringLiteral("tbÜberschrift"));
    tbÜberschrift->setGeometry(8, 38, 225, 22);

    const char* tage[] = {"Mo", "Di", "Mi", "Do", "Fr"};
    for (int i = 0; i < 5; ++i) {
        QCheckBox* k = chkTage.laden(i, fraTage);
        k->setText(QString::fromUtf8(tage[i]));
        k->setGeometry(8 + 46 * i, 20, 44, 18);
    }
    // Index 5 is the box for all days. It is handled apart from 0 to 4, which stand for days 1 to
    // 5.
    chkTage.laden(5, fraTage)->setText(QStringLiteral("Alle Tage"));
    chkTage(5)->setGeometry(8, 44, 100, 18);
    chkTage(5)->setChecked(true);

    const struct
    {
        int index;
        QStyle::StandardPixmap bild;
        const char* tipp;
    } aktionen[] = {{0, QStyle::SP_DialogApplyButton, "Ausdruck starten"},
                    {1, QStyle::SP_FileDialogContentsView, "Vorschau"}};
    for (const auto& a : aktionen) {
        QPushButton* b = cmdAktion.laden(a.index, fraAktionen);
        b->setIcon(style()->standardIcon(a.bild));
        b->setIconSize(QSize(24, 24));
        b->setToolTip(QString::fromUtf8(a.tipp));
        b->setGeometry(8 + 54 * a.index, 18, 50, 40);
    }
    const struct
    {
        int index;
        const char* text;
        const char* tipp;
    } waehlen[] = {{0, "Alle", "Alles auswählen"}, {1, "Keine", "Auswahl löschen"}};
    for (const auto& w : waehlen) {
        QPushButton* b = cmdAuswählen.laden(w.index, fraAktionen);
        b->setText(QString::fromUtf8(w.text));
        b->setToolTip(QString::fromUtf8(w.tipp));
        b->setGeometry(126 + 54 * w.index, 18, 50, 40);
    }
    const char* rand[] = {"Mit Randstunden", "Ohne Randstunden"};
    for (int i = 0; i < 2; ++i) {
        QRadioButton* o = opRandstunden.laden(i, fraAktionen);
        o->setText(QString::fromUtf8(rand[i]));
        o->setGeometry(126, 16 + 22 * i, 112, 18);
        // Hidden because "Alle" and "Keine" occupy the same area; modusEinrichten swaps them for
        // the gap timetable.
        o->hide();
    }
    opRandstunden(0)->setChecked(true);

    const struct
    {
        int index;
        QStyle::StandardPixmap bild;
        const char* tipp;
    } beenden[] = {{0, QStyle::SP_DialogHelpButton, "Hilfe"},
                   {1, QStyle::SP_DialogCloseButton, "Beenden"},
                   {2, QStyle::SP_FileDialogDetailedView, "Schriftart auswählen"},
                   {3, QStyle::SP_DesktopIcon, "Graufärbung in den Plänen ein- bzw. ausschalten"}};
    for (const auto& b : beenden) {
        QPushButton* k = cmdBeenden.laden(b.index, fraBeenden);
        k->setIcon(style()->standardIcon(b.bild));
        k->setIconSize(QSize(24, 24));
        k->setToolTip(QString::fromUtf8(b.tipp));
        k->setGeometry(8 + 58 * b.index, 16, 50, 40);
    }

    libAuswahl = new QListWidget(fraAuswahl);
    steuer(libAuswahl, QStringLiteral("libAuswahl"));
    libAuswahl->setGeometry(8, 18, 209, 539);

    // Handlers.
    cmdLehrer.Click = [this](int i) { cmdLehrer_Click(i); };
    cmdLehrVorschau.Click = [this](int i) { cmdLehrVorschau_Click(i); };
    cmdKlassen.Click = [this](int i) { cmdKlassen_Click(i); };
    cmdKlaVorschau.Click = [this](int i) { cmdKlaVorschau_Click(i); };
    cmdRäume.Click = [this](int i) { cmdRäume_Click(i); };
    cmdRaumVorschau.Click = [this](int i) { cmdRaumVorschau_Click(i); };
    cmdSonder.Click = [this](int i) { cmdSonder_Click(i); };
    cmdSonderVorschau.Click = [this](int i) { cmdSonderVorschau_Click(i); };
    cmdFormulare.Click = [this](int i) { cmdFormulare_Click(i); };
    cmdBelegung.Click = [this](int i) { cmdBelegung_Click(i); };
    cmdAktion.Click = [this](int i) { cmdAktion_Click(i); };
    cmdAuswählen.Click = [this](int i) { cmdAuswählen_Click(i); };
    cmdBeenden.Click = [this](int i) { cmdBeenden_Click(i); };
    optEinzelpläne.Click = [this](int i) { optEinzelpläne_Click(i); };
    optGesamtpläne.Click = [this](int i) { optGesamtpläne_Click(i); };
    // chkTage_Click sets other boxes of the same array. Without the flag each of those changes
    // could start the handler again and overwrite the days just worked out.
    chkTage.Click = [this](int i) {
        if (!kaestenSetzen_)
            chkTage_Click(i);
    };
    chkDin.Click = [this](int i) {
        if (!kaestenSetzen_)
            chkDin_Click(i);
    };
    // Qt sends itemChanged for any change to a row, including those made by the program.
    // libAuswahl_ItemCheck therefore looks at pruefeAuswahl_ and at the tick before it does
    // anything.
    QObject::connect(libAuswahl, &QListWidget::itemChanged, this, [this](QListWidgetItem* zeile) {
        abfangen(QStringLiteral("libAuswahl_ItemCheck"), [this, zeile] { libAuswahl_ItemCheck(zeile); });
    });
    // The boxes show the choices kept for the lists and change them.
    const std::pair<QCheckBox*, bool*> kaesten[] = {{chkLehraufträge, &AusStdPlanLehrauftraege},
                                                    {chkDeputate, &AusStdPlanDeputate},
                                                    {chkFachschaft, &AusStdPlanFachschaft},
                                                    {chkLehrauftrag, &AusStdPlanLehrauftrag}};
    const char* namen[] = {"chkLehraufträge", "chkDeputate", "chkFachschaft", "chkLehrauftrag"};
    for (int i = 0; i < 4; ++i) {
        QCheckBox* kasten = kaesten[i].first;
        bool* wert = kaesten[i].second;
        kasten->setChecked(*wert);
        // Both pointers are captured by value, since the loop variables are gone by the time of
        // the click. The handler copies the state of the box and does not flip the variable, so
        // the two cannot drift apart.
        steuer(kasten, QString::fromUtf8(namen[i])).Click = [kasten, wert] { *wert = kasten->isChecked(); };
    }
}

// ---- Immediate lists ----------------------------------------------------------------------------

void FrmAuswahl::listeStarten(int16_t druckArt, int16_t variante, bool vorschau)
{
    // Checks that there is something to list, sets the shared job data and starts the print or the
    // preview. Kind 1 takes the teachers, 2 the rooms and any other the classes; kind, count and
    // file have to belong together.
    int16_t anzahl = 0;
    QString fehlt, eingeben;
    int16_t datei = 0;
    switch (druckArt) {
    case 1:
        anzahl = AnzahlLehrer(0);
        fehlt = QStringLiteral("Es wurden keine Lehrer gefunden!");
        eingeben = QStringLiteral("Ihre Lehrer ein!");
        datei = lehrerDatei_;
        break;
    case 2:
        anzahl = AnzahlRaeume();
        fehlt = QStringLiteral("Es wurden keine Räume gefunden!");
        eingeben = QStringLiteral("die Räume ein!");
        datei = DateinummerRaumliste;
        break;
    default:
        anzahl = AnzahlKlassen(0);
        fehlt = QStringLiteral("Es wurden keine Klassen gefunden!");
        eingeben = QStringLiteral("die Klassen ein!");
        datei = klassenDatei_;
        break;
    }
    // Leaving here changes no shared job data, so the window keeps the job it had before the
    // click.
    if (anzahl <= 0) {
        MsgBox(fehlt + Cr + QStringLiteral("Bitte geben Sie zunächst unter Menüpunkt 'Ausgangsdaten'") + Cr + eingeben,
               Knoepfe::Ok, Symbol::Information, QStringLiteral("Hinweis..."));
        return;
    }
    // Both are needed: cmdAktion_Click goes by auftragsart_, while other code such as Fachliste
    // asks DruckArt.
    DruckArt = auftragsart_ = druckArt;
    DateinummerProfil = datei;
    ListenVariante = variante;
    // The preview is called directly with its data. Printing takes the way through
    // cmdAktion_Click, which picks kind, variant and file up again from the variables set just
    // above.
    if (vorschau)
        ListeVorschauen(druckArt, variante, datei);
    else
        cmdAktion_Click(0);
}

void FrmAuswahl::cmdLehrer_Click(int i)
{
    listeStarten(1, int16_t(i), false);
}

void FrmAuswahl::cmdLehrVorschau_Click(int i)
{
    listeStarten(1, int16_t(i), true);
}

void FrmAuswahl::cmdKlassen_Click(int i)
{
    listeStarten(3, int16_t(i), false);
}

void FrmAuswahl::cmdKlaVorschau_Click(int i)
{
    listeStarten(3, int16_t(i), true);
}

void FrmAuswahl::cmdRäume_Click(int i)
{
    listeStarten(2, int16_t(i), false);
}

void FrmAuswahl::cmdRaumVorschau_Click(int i)
{
    listeStarten(2, int16_t(i), true);
}

// Prepares kind 7: the school type is settled first, then its subject file is opened, and that
// file becomes the source of the list.
void FrmAuswahl::fachschaften(bool vorschau)
{
    DruckArt = auftragsart_ = 7;
    // The school type of the profile is the starting value. A school with several types is asked
    // as well, and this has to happen before the file is opened, because the type decides which
    // subject file is used.
    GewaehlteSchulart = int16_t(ZahlLesen(Profil.Schulart));
    if (Profil.MehrereSchularten == QLatin1String("J") || Profil.MehrereSchularten == QLatin1String("j")) {
        auto* frage = new frmAnfrage(QString(), this);
        frage->chkStandard->hide();
        frage->anzeigenModal();
    }
    // The number of the file opened by an earlier click is handed over along with the new school
    // type. A result of 0 means that this type has no subject file.
    fachDatei_ = FachdateiOeffnen(GewaehlteSchulart, fachDatei_);
    if (fachDatei_ == 0) {
        MsgBox(QStringLiteral("Für diese Schulart gibt es keine Fächerdatei!") + Cr +
                   QStringLiteral("Es kann keine Liste der Fachschaften gedruckt werden."),
               Knoepfe::Ok, Symbol::Information, QStringLiteral("Hinweis..."));
        return;
    }
    // Fachliste reads its subjects from DateinummerProfil, so the number of another list's file
    // left there would give it the wrong records.
    DateinummerProfil = fachDatei_;
    if (vorschau) {
        ListeVorschauen(7, 0, fachDatei_);
        return;
    }
    // cmdAktion_Click passes ListenVariante on, and a teacher or class list printed before may
    // have left another value in it.
    ListenVariante = 0;
    cmdAktion_Click(0);
}

void FrmAuswahl::cmdSonder_Click(int i)
{
    if (i == 0) {
        fachschaften(false);
        return;
    }
    if (i == 1)
        lehrerauswahl(23, QStringLiteral("Ausdruck Einzellehraufträge"));
}

// Turns the list selection into a teacher selection for kinds 17, 23 and 24. The list frames make
// way, the selection and action frames are enabled, and the next step is up to the user: tick the
// teachers, then print or preview.
void FrmAuswahl::lehrerauswahl(int16_t druckArt, const QString& titel)
{
    lbDruckName->setText(titel);
    fraAuswahl->setEnabled(true);
    fraAuswahl->show();
    fraAktionen->setEnabled(true);
    fraAktionen->show();
    // The list frames go; the "Fachschaften" controls in theirs stay, for the next list selection.
    for (QWidget* w : std::initializer_list<QWidget*>{fraÜberschrift, fraSonderListen, fraBelegung, fraFormulare,
                                                      fraKlassen, fraRäume, fraLehrer})
        w->hide();
    // An occupancy plan may have disabled "Alle" and the gap timetable may have put the radio
    // buttons in its place, so visibility and state are both set again.
    for (int k = 0; k < 2; ++k) {
        cmdAuswählen(k)->show();
        cmdAuswählen(k)->setEnabled(true);
        opRandstunden(k)->hide();
    }

    listeFuellen(Liste::Lehrer);
    // The job changes after the list has been filled. If reading the teachers throws, auftragsart_
    // still names the previous job.
    DruckArt = auftragsart_ = druckArt;
}

void FrmAuswahl::cmdSonderVorschau_Click(int i)
{
    if (i == 0)
        fachschaften(true);
}

void FrmAuswahl::cmdFormulare_Click(int i)
{
    abfangen(QStringLiteral("cmdFormulare_Click"), [this, i] {
        switch (i) {
        case 0:
            // The overall-plan frame asks for the subject order.
            DruckArt = 17;
            // The frame for the overall plans is reused, so its title and captions change.
            // DruckArt is 17 by now, which makes optGesamtpläne_Click ignore clicks, and
            // cmdAktion_Click reads the buttons later as order 1, 2 or 3.
            fraGesamtpläne->setTitle(QStringLiteral("Welche Fachfolge?"));
            for (int k = 0; k < 3; ++k)
                optGesamtpläne(k)->setText(QStringLiteral("Fachfolge ") + QString::number(k + 1));
            fraGesamtpläne->setEnabled(true);
            fraGesamtpläne->show();
            pgbListen->show();
            lehrerauswahl(17, QStringLiteral("Ausdruck Schulamtsformulare"));
            break;
        case 1:
            MsgBox(QStringLiteral("Wird noch programmiert!"), Knoepfe::Ok, Symbol::Information,
                   QStringLiteral("Sorry..."));
            break;
        case 2:
            // The button has two stages, told apart by JahrWahlAktiv. The first click starts the
            // choice of the year and renames the button to "Fertig"; with the flag set, the click
            // goes on to the teachers.
            if (JahrWahlAktiv) {
                lehrerauswahl(24, QStringLiteral("Ausdruck Abwesenheitsblätter"));
                break;
            }
            // First the calendar year; the next click chooses the teachers.
            AbwesenheitsJahr = int16_t(Kalenderjahr().toInt());
            JahrWahlAktiv = true;
            cmdFormulare(2)->setText(QStringLiteral("Fertig"));
            cmdFormulare(3)->show();
            cmdFormulare(4)->show();
            labKalenderJahr->show();
            labKalenderJahr->setText(QString::number(AbwesenheitsJahr));
            break;
        case 3:
            // The year stays between 1000 and 2100: from 1001 one more step down is possible, at
            // 1000 the click has no effect. Writing the label again does no harm then.
            if (AbwesenheitsJahr > 1000)
                --AbwesenheitsJahr;
            labKalenderJahr->setText(QString::number(AbwesenheitsJahr));
            break;
        case 4:
            if (AbwesenheitsJahr < 2100)
                ++AbwesenheitsJahr;
            labKalenderJahr->setText(QString::number(AbwesenheitsJahr));
            break;
        default:
            break;
        }
    });
}

void FrmAuswahl::cmdBelegung_Click(int i)
{
    fraAuswahl->setEnabled(true);
    fraAktionen->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{fraKlassen, fraLehrer, fraRäume, fraSonderListen, fraFormulare})
        w->hide();
    for (int k = 0; k < 2; ++k) {
        cmdAuswählen(k)->show();
        opRandstunden(k)->hide();
    }
    TabulatorSetzen(libAuswahl, 500);
    // The three buttons differ in kind, title and list alone, so a table takes the place of a
    // branch for each. The order must match the captions given in aufbauen.
    const struct
    {
        int16_t art;
        const char* titel;
        Liste liste;
    } arten[] = {{20, "Belegungsplan Fachräume", Liste::Raeume},
                 {21, "Belegungsplan Lehrer", Liste::LehrerMitAnrede},
                 {22, "Belegungsplan Klassen", Liste::Klassen}};
    // This has to come before the table is used, as another index would read outside its three
    // entries.
    if (i < 0 || i > 2)
        return;
    // The frame stays: another occupancy button switches kind and list.
    fraÜberschrift->show();
    fraAktionen->show();
    fraAuswahl->show();
    // Four at most: "all" would only meet the limit.
    cmdAuswählen(0)->setEnabled(false);
    // The help topic stays the list selection's.
    planArt(arten[i].art, QString::fromUtf8(arten[i].titel), arten[i].liste, hilfeKontext_);
    // The limit must be set after planArt, because listeFuellen inside it sets the usual limit of
    // the list, for instance 69 for rooms.
    AuswahlMaximum = 4;
}

// ---- Selection and actions ----------------------------------------------------------------------

QStringList FrmAuswahl::angekreuzt() const
{
    QStringList kuerzel;
    // The list is read from top to bottom, so the abbreviations keep the order shown, not the
    // order of ticking.
    for (int i = 0; i < libAuswahl->count(); ++i) {
        const QListWidgetItem* zeile = libAuswahl->item(i);
        // A row starts with the stored abbreviation, followed by a tab and the description;
        // "R101", a tab and "Physik" give "R101". The text of the rows in listeFuellen and this
        // cut at four characters depend on each other.
        if ((zeile->flags() & Qt::ItemIsUserCheckable) && zeile->checkState() == Qt::Checked)
            kuerzel << zeile->text().left(4);
    }
    return kuerzel;
}

void FrmAuswahl::libAuswahl_ItemCheck(QListWidgetItem* zeile)
{
    // Clearing a tick can never exceed the limit, so only new ticks are counted.
    if (!pruefeAuswahl_ || zeile->checkState() != Qt::Checked)
        return;
    // The new tick is already part of the count. With a limit of 4 the fourth tick gives 4 and
    // stays, the fifth gives 5 and is the one taken back.
    if (angekreuzt().size() <= AuswahlMaximum)
        return;
    MsgBox(QStringLiteral("Mehr als ") + QString::number(AuswahlMaximum) +
               QStringLiteral(" Räume, Lehrer bzw. Klassen können nicht ausgewählt werden!"),
           Knoepfe::Ok, Symbol::Information, QStringLiteral("Einschränkung..."));
    // Taking the tick back is itself a change of the row and sends the signal again; the flag
    // keeps the handler from answering its own change.
    pruefeAuswahl_ = false;
    zeile->setCheckState(Qt::Unchecked);
    pruefeAuswahl_ = true;
}

void FrmAuswahl::cmdAuswählen_Click(int i)
{
    // Each new tick still passes through libAuswahl_ItemCheck, so the limit holds here too. As the
    // loop runs from the bottom up, it is the rows nearest the top that stay unticked when the
    // list is longer than the limit.
    for (int z = libAuswahl->count() - 1; z >= 0; --z) {
        QListWidgetItem* zeile = libAuswahl->item(z);
        if (zeile->flags() & Qt::ItemIsUserCheckable)
            zeile->setCheckState(i == 0 ? Qt::Checked : Qt::Unchecked);
    }
}

// Rebuilds the selection list from one kind of record and sets the number of ticks allowed for it.
// Any earlier ticks are lost. The limit check is off meanwhile and has to be on again on each way
// out.
void FrmAuswahl::listeFuellen(Liste art, int16_t datei)
{
    pruefeAuswahl_ = false;
    libAuswahl->clear();
    const auto zeile = [this](const QString& kurz, const QString& text) {
        // Blank records are passed over and do not end the list, so entries behind a gap still
        // appear.
        if (IstLeer(kurz))
            return;
        // The list widget takes ownership of the row when it is added below.
        auto* z = new QListWidgetItem(kurz + QLatin1Char('\t') + text);
        z->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        z->setCheckState(Qt::Unchecked);
        libAuswahl->addItem(z);
    };
    // A file the window opens here is closed again; the load's own file stays open.
    const bool eigene = datei == 0;
    QString fehlt;
    try {
        switch (art) {
        case Liste::Klassen:
        case Liste::AGs: {
            if (eigene)
                datei = KlassendateiOeffnen(0);
            const auto klassen = SaetzeLesen<KlasseSatz>(datei);
            const bool ags = art == Liste::AGs;
            // Classes and AGs share one file: records 1 to Klassenzeilen are classes, those behind
            // them up to Anzahl are AGs. Record numbers count from 1, the vector from 0, hence nr
            // - 1.
            for (int nr = ags ? KlasseSatz::Klassenzeilen + 1 : 1;
                 nr <= (ags ? KlasseSatz::Anzahl : KlasseSatz::Klassenzeilen); ++nr)
                zeile(klassen[size_t(nr - 1)].Kurz, klassen[size_t(nr - 1)].KlLehrer);
            // An AG selection allows two ticks, a class selection 46. Callers that need a tighter
            // limit must set it after this method returns.
            AuswahlMaximum = ags ? 2 : 46;
            fehlt = QStringLiteral("Noch keine Klassen vorhanden!");
            break;
        }
        case Liste::Lehrer:
        case Liste::LehrerMitAnrede:
            if (eigene)
                datei = LehrerdateiOeffnen(0);
            for (const LehrerSatz& l : SaetzeLesen<LehrerSatz>(datei))
                zeile(l.Kurz, art == Liste::Lehrer ? l.Name : l.Anrede + Trimmen(l.Name));
            AuswahlMaximum = 75;
            fehlt = QStringLiteral("Noch keine Lehrer vorhanden!");
            break;
        case Liste::Raeume:
            if (eigene)
                datei = RaumdateiOeffnen(0);
            for (const RaumSatz& r : SaetzeLesen<RaumSatz>(datei))
                zeile(r.Kurz, r.Bezeichnung);
            AuswahlMaximum = 69;
            fehlt = QStringLiteral("Noch keine Räume vorhanden!");
            break;
        }
    } catch (...) {
        // A file passed in belongs to the caller and stays open even on failure. The check is
        // switched on again too, otherwise later ticks would go uncounted.
        if (eigene)
            DateiSchliessen(datei);
        pruefeAuswahl_ = true;
        throw;
    }
    if (eigene)
        DateiSchliessen(datei);
    // The rows are counted before the hint is added, since the hint would make the list look
    // filled.
    const bool leer = libAuswahl->count() == 0;
    if (leer) {
        // Only said, never chosen: "Alle" passes it over.
        auto* hinweis = new QListWidgetItem(fehlt);
        // Without the checkable flag angekreuzt leaves the hint out as well, so it can never be
        // printed as an abbreviation.
        hinweis->setFlags(Qt::NoItemFlags);
        libAuswahl->addItem(hinweis);
    }
    libAuswahl->setEnabled(!leer);
    pruefeAuswahl_ = true;
}

// Switches the window to another plan kind in one go, so that job, title, help topic and list
// always match. A help value above 0 is used as given; with 0 or less the topic is derived from
// the kind.
void FrmAuswahl::planArt(int16_t druckArt, const QString& titel, Liste liste, int hilfe)
{
    DruckArt = auftragsart_ = druckArt;
    lbDruckName->setText(titel);
    hilfeKontext_ = hilfe > 0 ? hilfe : DruckArtHilfethema(druckArt);
    listeFuellen(liste);
}

void FrmAuswahl::optEinzelpläne_Click(int i)
{
    switch (i) {
    case 0:
        planArt(11, QStringLiteral("Ausdruck Schülerpläne"), Liste::Klassen);
        break;
    case 1:
        planArt(12, QStringLiteral("Ausdruck Lehrerpläne"), Liste::Lehrer);
        // Teacher plans start in A4 whatever was chosen before.
        DinA6 = false;
        kaestenSetzen_ = true;
        chkDin(0)->setChecked(true);
        chkDin(1)->setChecked(false);
        kaestenSetzen_ = false;
        break;
    case 2:
        planArt(13, QStringLiteral("Ausdruck Raumpläne"), Liste::Raeume);
        break;
    case 3:
        // AG plans are printed as kind 11 like class plans. What sets them apart is the list of
        // AGs, with its limit of two, and their own help topic.
        planArt(11, QStringLiteral("Ausdruck AG-Pläne"), Liste::AGs, 7400);
        break;
    default:
        return;
    }
    // The zero period can be chosen for class plans and the paper size for teacher plans. An
    // unknown index has already left through the default branch, so the boxes keep their state
    // then.
    chkNullstunde->setEnabled(i == 0);
    chkDin(0)->setEnabled(i == 1);
    chkDin(1)->setEnabled(i == 1);
}

void FrmAuswahl::optGesamtpläne_Click(int i)
{
    // In the school-authority form the frame asks for the subject order: a click only chooses.
    if (DruckArt == 17)
        return;
    switch (i) {
    case 0:
        planArt(14, QStringLiteral("Ausdruck Stundenplan"), Liste::Klassen);
        break;
    case 1:
        planArt(15, QStringLiteral("Ausdruck Lehrerplan"), Liste::Lehrer);
        break;
    case 2:
        planArt(16, QStringLiteral("Ausdruck Raumplan"), Liste::Raeume);
        break;
    default:
        break;
    }
}

void FrmAuswahl::chkTage_Click(int i)
{
    kaestenSetzen_ = true;
    // The days are rebuilt from nothing on each click, so a day whose tick was removed leaves no
    // trace.
    DruckTage = {0, 0, 0, 0, 0, 0};
    if (i == 5) {
        // "Alle Tage", ticked or not: every day, and no single one.
        for (int d = 1; d <= 5; ++d)
            DruckTage[size_t(d)] = int16_t(d);
        for (int k = 0; k < 5; ++k)
            chkTage(k)->setChecked(false);
    } else {
        chkTage(5)->setChecked(false);
        // Ticked days are packed to the front: Tuesday and Thursday give {0, 2, 4, 0, 0, 0}. The
        // first 0 from index 1 on thus ends the list, and a 0 at index 1 means that no day is
        // chosen, which cmdAktion_Click relies on.
        size_t frei = 1;
        for (int k = 0; k < 5; ++k)
            if (chkTage(k)->isChecked())
                DruckTage[frei++] = int16_t(k + 1);
    }
    kaestenSetzen_ = false;
}

void FrmAuswahl::chkDin_Click(int i)
{
    // A pair of exclusive choices, whatever the click did to the box.
    kaestenSetzen_ = true;
    // A click on a box already ticked would clear it and leave no size chosen; setting both boxes
    // from the index puts the tick back.
    chkDin(0)->setChecked(i == 0);
    chkDin(1)->setChecked(i == 1);
    kaestenSetzen_ = false;
    DinA6 = i == 1;
}

void FrmAuswahl::cmdAktion_Click(int i)
{
    // The job of this window's mode, whatever kind another window has printed meanwhile.
    const int16_t art = auftragsart_;
    // The print routines look at DruckArt, so the kind of this window is put back before anything
    // is started.
    DruckArt = art;
    // The lists, the gap timetable and the statistics sheet need no selection; every other job
    // prints the ticked lines.
    const bool ohneAuswahl = (art >= 1 && art <= 10) || art == 19 || art == 30;
    const QStringList auswahl = ohneAuswahl ? QStringList() : angekreuzt();
    if (!ohneAuswahl) {
        // The old selection is cleared first, so that a shorter one leaves no earlier
        // abbreviations behind. Places count from 1, and at most 75 are filled; the first ticked
        // line goes to index 1.
        DruckAuswahl.fill(QString());
        for (int k = 0; k < auswahl.size() && k < 75; ++k)
            DruckAuswahl[size_t(k + 1)] = auswahl[k];
    }
    DruckUeberschrift = tbÜberschrift->text();
    SeiteEinrichtenOffen = true;
    if (!ohneAuswahl && auswahl.isEmpty()) {
        MsgBox(QStringLiteral("Es wurde noch keine Auswahl getroffen!"), Knoepfe::Ok, Symbol::Information,
               QStringLiteral("Hinweis..."));
        return;
    }
    // Without a day the overall plans would come out as nothing at all.
    if (((art >= 14 && art <= 16) || art == 18) && DruckTage[1] == 0) {
        MsgBox(QStringLiteral("Es wurde noch kein Tag ausgewählt!"), Knoepfe::Ok, Symbol::Information,
               QStringLiteral("Hinweis..."));
        return;
    }
    // Lists branch off before the action frame is disabled. i is 0 for printing and 1 for the
    // preview, here and in the cases below.
    if (art >= 1 && art <= 10) {
        if (i == 0)
            ListeAusdrucken(this, art, ListenVariante, DateinummerProfil);
        else
            ListeVorschauen(art, ListenVariante, DateinummerProfil);
        return;
    }
    // No second job while one runs: its loop lets the window's events through.
    fraAktionen->setEnabled(false);
    // The destructor enables the frame again on each way out, also when a print routine throws.
    // The window may be gone by then, as events are let through: QPointer turns null when its
    // widget is deleted, so no dead frame is touched.
    struct Freigabe
    {
        QPointer<QGroupBox> rahmen;
        ~Freigabe()
        {
            if (rahmen)
                rahmen->setEnabled(true);
        }
    } freigabe{fraAktionen};
    switch (art) {
    case 11:
    case 12:
    case 13: {
        // The ticked lines and the zero period are copied into the job, so later clicks in the
        // window do not change a print already running.
        const Planauswahl plaene{art, auswahl, chkNullstunde->isChecked()};
        if (i == 0)
            PlaeneAusdrucken(this, plaene);
        else
            PlaeneVorschauen(plaene);
        break;
    }
    case 14:
    case 15:
    case 16:
    case 18:
    case 20:
    case 21:
    case 22:
        // These calls carry neither kind nor ticked lines. Both stand in DruckArt and
        // DruckAuswahl, which were filled above.
        if (i == 0)
            GesamtplanAusdrucken(this);
        else
            GesamtplanVorschauen();
        break;
    case 19:
        if (i == 0)
            HohlstundenplanAusdrucken(this, opRandstunden(0)->isChecked());
        else
            HohlstundenplanVorschauen(opRandstunden(0)->isChecked());
        break;
    case 23:
        if (i == 0)
            EinzellehrauftraegeAusdrucken(this, auswahl);
        else
            EinzellehrauftraegeVorschauen(auswahl);
        break;
    case 17: {
        // The buttons for the overall plans serve as the subject order here. The first gives 1,
        // the second 2, and with neither of them ticked the order is 3.
        const int folge = optGesamtpläne(0)->isChecked() ? 1 : optGesamtpläne(1)->isChecked() ? 2 : 3;
        if (i == 0)
            SchulamtsformulareAusdrucken(this, auswahl, folge);
        else
            SchulamtsformulareVorschauen(auswahl, folge);
        break;
    }
    case 24:
        if (i == 0)
            AbwesenheitsblaetterAusdrucken(this, auswahl);
        else
            AbwesenheitsblaetterVorschauen(auswahl);
        break;
    default:
        break;
    }
}

void FrmAuswahl::cmdBeenden_Click(int i)
{
    switch (i) {
    case 0:
        HilfeZeigen(hilfeKontext_);
        break;
    case 1:
        entladen();
        break;
    case 2:
        Druckschrift = SchriftWaehlen(Druckschrift, this);
        break;
    case 3:
        // The answer is stored as it comes: Ja switches the grey shading on, and any other answer
        // switches it off. It applies to later prints, not to one already made.
        Graueinfaerbung = MsgBox(QStringLiteral("Sollen die Pläne mit Graueinfärbung gedruckt werden?"),
                                 Knoepfe::JaNein, Symbol::Frage, QStringLiteral("Anfrage...")) == Antwort::Ja;
        break;
    default:
        break;
    }
}

void FrmAuswahl::Form_Unload()
{
    // The counterpart to the opening in the constructor. fachDatei_ is included because
    // fachschaften keeps its file open between clicks.
    for (int16_t nr : {klassenDatei_, lehrerDatei_, DateinummerRaumliste, fachDatei_})
        DateiSchliessen(nr);
}
