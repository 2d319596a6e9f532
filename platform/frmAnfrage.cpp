/*
 * Asks for one of five school types and leaves the answer in the shared GewaehlteSchulart, which
 * changes with each option selected and not only at the end. The constructor connects the options
 * before it preselects one, so the preselection takes the same path. On unloading, a ticked box is
 * passed on to the window that asked.
 */
#include "platform/frmAnfrage.h"

#include "core/Fensterzustand.h"
#include "core/Puffer.h"
#include "core/Zahlen.h"
#include "platform/Fensterhilfen.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

QString frmAnfrage::AktKlasseSchulart()
{
    return AktKlasse.Schulart;
}

frmAnfrage::frmAnfrage(const QString& klassenSchulart, Fenster* fragender)
    : Fenster(QStringLiteral("frmAnfrage")), fragender_(fragender)
{
    setWindowTitle(QStringLiteral("Welche Schulart?"));
    setGeometry(300, 180, 200, 230);
    const QStringList arten{QStringLiteral("Realschule"), QStringLiteral("GHS mit WRS"), QStringLiteral("Förderschule"),
                            QStringLiteral("Grundschule"), QStringLiteral("HS mit WRS")};
    // The options count from 1, the captions from 0: option 3 takes arten[2] and stands at y = 10
    // + 28 * 2 = 66.
    for (int i = 1; i <= 5; ++i) {
        QRadioButton* op = opSchulart.laden(i, this);
        op->setText(arten[i - 1]);
        op->setGeometry(20, 10 + 28 * (i - 1), 160, 24);
    }
    chkStandard = new QCheckBox(QStringLiteral("Standarddatei"), this);
    steuer(chkStandard, QStringLiteral("chkStandard"));
    chkStandard->setGeometry(20, 155, 160, 24);
    cmdFertig = new QPushButton(QStringLiteral("Weiter"), this);
    cmdFertig->setGeometry(50, 190, 100, 30);
    cmdFertig->setDefault(true); // Enter on an option answers the question
    steuer(cmdFertig, QStringLiteral("cmdFertig")).Click = [this] {
        hide();
        entladen();
    };
    opSchulart.Click = [](int i) { GewaehlteSchulart = int16_t(i); };

    abfangen(QStringLiteral("Form_Load"), [&] {
        FaktorenBerechnen();
        FormAnpassen(this, FaktorX, FaktorY);
        // An option that does not exist (a school type above 5, or none chosen yet) is a failure:
        // reported, nothing is preselected and GewaehlteSchulart stays.
        const double art = ZahlLesen(klassenSchulart);
        // A class text of "2" selects option 2; a text that reads as 0 falls back to the last
        // chosen type.
        opSchulart(art > 0 ? GanzzahlGerade(art) : GewaehlteSchulart)->setChecked(true);
    });
}

void frmAnfrage::Form_Unload()
{
    if (!chkStandard->isChecked())
        return;
    // The QPointer turns null when the asking window is deleted; istGeladen covers one that still
    // exists but is unloaded.
    if (fragender_ && fragender_->istGeladen())
        if (auto* ziel = dynamic_cast<StandarddateiZiel*>(fragender_.data()))
            ziel->speichern = true;
}
