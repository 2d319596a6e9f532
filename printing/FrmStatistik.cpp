/*
 * Lays out a menu of six buttons and sends each click by its index to one of three routes. Lists
 * go to the preview with a teacher file that stays open in lehrerDatei_ until the next list or the
 * unload. Balances and loan hours read the teachers into memory, calculate behind a progress
 * window, then report remarks and open a modal result window. The statistics sheet is started
 * directly once its conditions hold. GewaehlteSchulart is shared state: the school-type question
 * changes it, so the point at which it is set and read matters.
 */
#include "printing/FrmStatistik.h"

#include "core/Dialogdienst.h"
#include "core/Fensterzustand.h"
#include "core/Jahresdateien.h"
#include "core/Jahresroutinen.h"
#include "core/Programmstart.h"
#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Suchen.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "platform/Fensterhilfen.h"
#include "platform/Fortschrittsfenster.h"
#include "platform/Hilfe.h"
#include "platform/frmAnfrage.h"
#include "printing/FrmAuswahl.h"
#include "printing/Listendruck.h"
#include "printing/ModDruck.h"
#include "printing/Planauftrag.h"
#include "printing/Statistikbogen.h"
#include "printing/Stundenbilanz.h"
#include "printing/frmErgebnis.h"

#include <QScreen>
#include <QStyle>

FrmStatistik::FrmStatistik() : Fenster(QStringLiteral("FrmStatistik"))
{
    setGeometry(0, 0, 800, 600);
    Frame1 = new QFrame(this);
    steuer(Frame1, QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setGeometry(8, 8, 320, 320);
    Label1 = new QLabel(Frame1);
    steuer(Label1, QStringLiteral("Label1"));
    Label1->setGeometry(10, 8, 300, 26);
    Label1->setAlignment(Qt::AlignCenter);
    QFont fett = Label1->font();
    fett.setBold(true);
    fett.setPointSizeF(fett.pointSizeF() * 1.2);
    Label1->setFont(fett);

    Frame2 = new QGroupBox(Frame1);
    steuer(Frame2, QStringLiteral("Frame2"));
    Frame2->setGeometry(10, 40, 300, 206);
    const char* texte[] = {"Übersicht Ermäßigungen und AGs",    "Stundenbilanz geplanter Lehraufträge",
                           "Stundenbilanz aus dem Stundenplan", "Statistikbogen 5 Realschule",
                           "Auswertung Abwesenheitszeiten",     "Leihstunden Verbundschule"};
    // The indices start at 1, as cmdAnfangsdaten_Click expects them, so the text comes from i - 1.
    // The buttons are 31 apart: the first is at y 16, the sixth at 16 + 31 * 5 = 171, ending at
    // 196 inside the frame height of 206.
    for (int i = 1; i <= 6; ++i) {
        QPushButton* k = cmdAnfangsdaten.laden(i, Frame2);
        k->setText(QString::fromUtf8(texte[i - 1]));
        k->setGeometry(18, 16 + 31 * (i - 1), 265, 25);
    }

    Frame3 = new QGroupBox(Frame1);
    steuer(Frame3, QStringLiteral("Frame3"));
    Frame3->setGeometry(10, 252, 300, 58);
    const struct
    {
        int index;
        QStyle::StandardPixmap bild;
        const char* tipp;
        int x;
    } knoepfe[] = {{0, QStyle::SP_DialogHelpButton, "Hilfe", 18}, {1, QStyle::SP_DialogCloseButton, "Beenden", 222}};
    for (const auto& k : knoepfe) {
        QPushButton* b = cmdBeenden.laden(k.index, Frame3);
        b->setIcon(style()->standardIcon(k.bild));
        b->setIconSize(QSize(24, 24));
        b->setToolTip(QString::fromUtf8(k.tipp));
        b->setGeometry(k.x, 10, 60, 38);
    }

    cmdAnfangsdaten.Click = [this](int i) { cmdAnfangsdaten_Click(i); };
    cmdBeenden.Click = [this](int i) { cmdBeenden_Click(i); };

    // This part needs the finished controls: the fitting runs over them first, and only then is
    // the size of Frame1 read for the window. With the layout values above that would be 320 + 2 *
    // 8 = 336 in both directions.
    abfangen(QStringLiteral("Form_Load"), [this] {
        FaktorenBerechnen();
        FormAnpassen(this, FaktorX, FaktorY);
        BeschriftungenEinpassen(this);
        setWindowTitle(QStringLiteral("Velmora ") + VersionsText);
        // The window fits its frame, in the middle of the screen.
        resize(Frame1->width() + 2 * Frame1->x(), Frame1->height() + 2 * Frame1->y());
        // The offset of the available area is added, so the window is centred on its own screen
        // even if that does not begin at 0, 0. Without a screen it stays where it is.
        if (QScreen* schirm = screen()) {
            const QRect frei = schirm->availableGeometry();
            move(frei.x() + (frei.width() - width()) / 2, frei.y() + (frei.height() - height()) / 2);
        }
        Label1->setText(QStringLiteral("Statistiken ") + Schuljahr(QStringLiteral("/")));
        SeiteEinrichtenOffen = true;
    });
}

void FrmStatistik::lehrerlisteZeigen(int16_t druckArt, int16_t variante)
{
    // The file of the previous list is closed before its number is overwritten, otherwise that
    // handle would be lost. The new one is left open on return and is also put into
    // DateinummerProfil. ListenVariante changes for kind 1 alone; kind 10 leaves its former value.
    DateiSchliessen(lehrerDatei_);
    lehrerDatei_ = LehrerdateiOeffnen(0);
    DateinummerProfil = lehrerDatei_;
    if (druckArt == 1)
        ListenVariante = variante;
    ListeVorschauen(druckArt, variante, lehrerDatei_);
}

namespace {

bool mehrereSchularten()
{
    // An empty entry or any other letter counts as a single school type.
    return Profil.MehrereSchularten == QLatin1String("J") || Profil.MehrereSchularten == QLatin1String("j");
}

bool keineLehrer(int16_t n)
{
    // True means that the message has been shown and the caller has to stop.
    if (n >= 1)
        return false;
    MsgBox(QStringLiteral("Es wurden noch keine Lehrer eingegeben!"), Knoepfe::Ok, Symbol::Information,
           QStringLiteral("Info..."));
    return true;
}

// The school type of the last teacher read stays chosen, as far as it is one the question offers.
void letzteSchulart(const std::vector<LehrerSatz>& lehrer)
{
    // The vector must not be empty, since back() has no valid result then; Statistik3 ensures this
    // by its count check and the resize. A number outside 1 to 5 leaves the former choice in
    // place.
    const int16_t t = SchulartNummer(lehrer.back().Schulart);
    if (t >= 1 && t <= 5)
        GewaehlteSchulart = t;
}

// The school-type question; its answer is left in GewaehlteSchulart.
void schulartFragen()
{
    (new frmAnfrage(QString()))->anzeigenModal();
}

void ohneSchulartMelden(const QStringList& lehrer)
{
    // An empty text means there is nothing to report, and no box appears.
    const QString text = OhneSchulartHinweis(lehrer);
    if (!text.isEmpty())
        MsgBox(text, Knoepfe::Ok, Symbol::Information, QStringLiteral("Hinweis..."));
}

} // namespace

// The two balances ask for the school type at different points. The timetable balance is
// calculated for the chosen type, so the question comes first. The planned balance is calculated
// before the question, and the answer only selects what BilanzAnzeige is given.
void FrmStatistik::bilanzZeigen(bool ausStundenplan)
{
    const int16_t n = AnzahlLehrer(0);
    const bool mehrere = mehrereSchularten();
    GewaehlteSchulart = int16_t(ZahlLesen(Profil.Schulart));
    if (ausStundenplan && mehrere)
        schulartFragen();
    if (keineLehrer(n))
        return;
    auto lehrer = DateiLesenUndSchliessen<LehrerSatz>(LehrerdateiOeffnen(0));
    // Brings the vector to exactly the counted number of teachers: surplus records are dropped,
    // and missing ones would be added as default records.
    lehrer.resize(size_t(n));
    Stundenbilanz bilanz;
    if (ausStundenplan) {
        // The plan is captured by reference in the callback below, so it has to live until
        // BilanzStundenplan returns. The progress window ends with the same block, before any
        // message or result appears.
        const Jahresstundenplan plan(0, AnzahlKlassen(0));
        Fortschrittsfenster fortschritt(
            QStringLiteral("Bitte etwas Geduld, ich muss den gesamten Stundenplan absuchen..."));
        bilanz = BilanzStundenplan(
            lehrer, GewaehlteSchulart, [&plan](LehrerSatz& l) { return plan.ermitteln(l); }, &fortschritt);
    } else {
        bilanz = BilanzLehrauftraege(lehrer, GewaehlteSchulart, mehrere);
        if (mehrere) {
            // The question offers the school's own type: "Weiter" at once gives its balance.
            GewaehlteSchulart = int16_t(ZahlLesen(Profil.Schulart));
            schulartFragen();
        }
    }
    // The remarks come before the result window, which is modal and would otherwise hold them back
    // until it is closed.
    MeldungenZeigen(bilanz.hinweise);
    ohneSchulartMelden(bilanz.ohneSchulart);
    (new frmErgebnis(BilanzAnzeige(bilanz, GewaehlteSchulart, mehrere, ausStundenplan, Schuljahr(QStringLiteral("/")))))
        ->anzeigenModal();
}

void FrmStatistik::Statistik3()
{
    const int16_t n = AnzahlLehrer(0);
    if (keineLehrer(n))
        return;
    auto lehrer = DateiLesenUndSchliessen<LehrerSatz>(LehrerdateiOeffnen(0));
    lehrer.resize(size_t(n));
    // A year without its class file gets one, as every other window does: no class, no loan.
    const auto klassen = DateiLesenUndSchliessen<KlasseSatz>(KlassendateiOeffnen(0));
    Leihstunden leih;
    {
        // The inner block limits the life of the progress window to the calculation, so it is gone
        // when the messages start.
        Fortschrittsfenster fortschritt(
            QStringLiteral("Bitte etwas Geduld, ich muss die gesamten Lehraufträge absuchen..."));
        // The leading colons are required: inside the class the plain name finds the member
        // function without parameters.
        leih = ::Statistik3(lehrer, klassen, &fortschritt);
    }
    letzteSchulart(lehrer);
    ohneSchulartMelden(leih.ohneSchulart);
    (new frmErgebnis(LeihAnzeige(leih, Schuljahr(QStringLiteral("/")))))->anzeigenModal();
}

void FrmStatistik::cmdAnfangsdaten_Click(int i)
{
    switch (i) {
    case 1:
        lehrerlisteZeigen(10, 0);
        break;
    case 2:
        bilanzZeigen(false);
        break;
    case 3:
        bilanzZeigen(true);
        break;
    case 4:
        // The school type is checked before the teacher count, so a school of another type gets
        // this notice even when it has no teachers yet.
        if (int(ZahlLesen(Profil.Schulart)) != 1) {
            MsgBox(QStringLiteral("Dieser Statistikbogen ist nur für Realschulen notwendig!"), Knoepfe::Ok,
                   Symbol::Ausruf, QStringLiteral("Hinweis..."));
        } else if (AnzahlLehrer(0) < 1) {
            MsgBox(QStringLiteral("Es wurden keine Lehrer gefunden!\rSie sollten zunächst unter Menüpunkt "
                                  "'Ausgangsdaten'\rIhre Lehrer eingegeben."),
                   Knoepfe::Ok, Symbol::Information, QStringLiteral("Hinweis..."));
        } else {
            StatistikbogenVorschauen();
        }
        break;
    case 6:
        // With a single school type the click has no effect and gives no message.
        if (mehrereSchularten())
            Statistik3();
        break;
    case 5:
        if (AnzahlLehrer(0) < 1) {
            MsgBox(QStringLiteral("Es wurden keine Lehrer gefunden!\rBitte geben Sie zunächst unter Menüpunkt "
                                  "'Ausgangsdaten'\rIhre Lehrer ein!"),
                   Knoepfe::Ok, Symbol::Information, QStringLiteral("Hinweis..."));
            return;
        }
        lehrerlisteZeigen(1, 7);
        break;
    default:
        break;
    }
}

void FrmStatistik::cmdBeenden_Click(int i)
{
    if (i == 0) {
        HilfeZeigen(9000);
        return;
    }
    // Any index other than 0 closes. A loaded FrmAuswahl is unloaded first and runs its own unload
    // handling, then this window follows.
    if (auto* auswahl = Fenster::geladenes<FrmAuswahl>())
        auswahl->entladen();
    entladen();
}

void FrmStatistik::Form_Unload()
{
    // Releases the file of the last list; the balances close theirs right after reading.
    DateiSchliessen(lehrerDatei_);
}
