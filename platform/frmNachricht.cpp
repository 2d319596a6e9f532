/*
 * Shows three text lines in a frame above a single closing button, and centres and scales itself
 * as it is built.
 */
#include "platform/frmNachricht.h"

#include "core/Fensterzustand.h"
#include "platform/Fensterhilfen.h"

#include <QGroupBox>
#include <QPushButton>

frmNachricht::frmNachricht() : Fenster(QStringLiteral("frmNachricht"))
{
    setWindowTitle(QStringLiteral("Nachricht..."));
    setGeometry(200, 200, 400, 180);
    Frame1 = new QGroupBox(this);
    steuer(Frame1, QStringLiteral("Frame1"));
    Frame1->setGeometry(10, 5, 380, 115);
    // Positions are relative to Frame1: the lines start at 20, 50 and 80, and the last ends at
    // 105, inside the frame's 115.
    for (int i = 1; i <= 3; ++i)
        lbZeile.laden(i, Frame1)->setGeometry(15, 20 + 30 * (i - 1), 350, 25);
    cmdEnde = new QPushButton(QStringLiteral("Zur Kenntnis genommen"), this);
    cmdEnde->setGeometry(110, 132, 180, 32);
    steuer(cmdEnde, QStringLiteral("cmdEnde")).Click = [this] { entladen(); };

    FaktorenBerechnen();
    FormZentrieren(this);
    FormAnpassen(this, FaktorX, FaktorY);
}
