/*
 * Builds a small window with a bare progress bar, scaled to the screen factors; the operation that
 * shows it moves the bar from outside through pgrBar.
 */
#include "platform/frmFortschritt.h"

#include "core/Fensterzustand.h"
#include "platform/Fensterhilfen.h"

#include <QProgressBar>

frmFortschritt::frmFortschritt() : Fenster(QStringLiteral("frmFortschritt"))
{
    setWindowTitle(QStringLiteral("Bitte etwas Geduld..."));
    setGeometry(235, 262, 330, 75);
    pgrBar = new QProgressBar(this);
    pgrBar->setGeometry(15, 25, 300, 25);
    pgrBar->setTextVisible(false);
    steuer(pgrBar, QStringLiteral("pgrBar"));

    abfangen(QStringLiteral("Form_Load"), [this] {
        FaktorenBerechnen();
        FormAnpassen(this, FaktorX, FaktorY);
        QPalette p = palette();
        // A fixed light grey, so the background does not follow the desktop's palette.
        p.setColor(QPalette::Window, QColor(192, 192, 192));
        setPalette(p);
        setAutoFillBackground(true);
    });
}
