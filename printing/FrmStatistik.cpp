#include "printing/FrmStatistik.h"

#include "core/Dialogdienst.h"
#include "core/Fensterzustand.h"
#include "core/Jahresdateien.h"
#include "core/Programmstart.h"
#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Suchen.h"
#include "platform/Fensterhilfen.h"
#include "platform/Hilfe.h"
#include "printing/FrmAuswahl.h"
#include "printing/Listendruck.h"
#include "printing/ModDruck.h"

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
    for (int i = 1; i <= 6; ++i) {
        QPushButton* k = cmdAnfangsdaten.laden(i, Frame2);
        k->setText(QString::fromUtf8(texte[i - 1]));
        k->setGeometry(18, 16 + 31 * (i - 1), 265, 25);
    }
    // The balances, the statistics sheet and the loan hours come with their computations.
    for (int i : {2, 3, 4, 6}) {
        cmdAnfangsdaten(i)->setEnabled(false);
        cmdAnfangsdaten(i)->setToolTip(QStringLiteral("Diese Auswertung ist noch nicht verfügbar."));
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

    abfangen(QStringLiteral("Form_Load"), [this] {
        FaktorenBerechnen();
        FormAnpassen(this, FaktorX, FaktorY);
        setWindowTitle(QStringLiteral("Velmora ") + VersionsText);
        // The window fits its frame, in the middle of the screen.
        resize(Frame1->width() + 2 * Frame1->x(), Frame1->height() + 2 * Frame1->y());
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
    DateiSchliessen(lehrerDatei_);
    lehrerDatei_ = LehrerdateiOeffnen(0);
    DateinummerProfil = lehrerDatei_;
    if (druckArt == 1)
        ListenVariante = variante;
    ListeVorschauen(druckArt, variante, lehrerDatei_);
}

void FrmStatistik::cmdAnfangsdaten_Click(int i)
{
    switch (i) {
    case 1:
        lehrerlisteZeigen(10, 0);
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
    if (auto* auswahl = Fenster::geladenes<FrmAuswahl>())
        auswahl->entladen();
    entladen();
}

void FrmStatistik::Form_Unload()
{
    DateiSchliessen(lehrerDatei_);
}
