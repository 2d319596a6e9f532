// Figures of the windows: opening and closing them on the full year, beside an empty window of
// the same controls.

#include "bench/Messung.h"
#include "bench/Vollesjahr.h"

#include "masterdata/FrmKlassen.h"
#include "masterdata/Klassenregeln.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

void ereignisseAbarbeiten()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The class grid's controls without data or handlers: 46 rows of eight fields and a number,
// the two lists and the buttons.
void leeresKlassenfenster()
{
    auto* w = new QWidget;
    w->setGeometry(0, 30, 800, 505);
    auto* rahmen = new QGroupBox(QStringLiteral("Auflistung der Klassen"), w);
    rahmen->setGeometry(4, 4, 602, 416);
    for (int b = 0; b < 2; ++b)
        (new QLabel(rahmen))->setGeometry(8 + b * 294, 16, 292, 16);
    for (int r = 1; r <= Klassenregeln::Zeilen; ++r) {
        const int x = r <= 23 ? 8 : 302, y = 34 + ((r - 1) % 23) * 16;
        auto* nr = new QLabel(QStringLiteral("%1.").arg(r), rahmen);
        nr->setGeometry(x, y, 24, 16);
        for (int s = 0; s < 8; ++s) {
            auto* f = new QLineEdit(rahmen);
            f->setGeometry(x + 26 + s * 34, y, 32, 16);
            f->setText(QStringLiteral("    "));
        }
    }
    for (int l = 0; l < 2; ++l) {
        auto* g = new QGroupBox(w);
        g->setGeometry(612, 4 + l * 254, 182, 160);
        auto* liste = new QListWidget(g);
        liste->setGeometry(8, 18, 166, 136);
    }
    auto* aktionen = new QGroupBox(QStringLiteral("Mögliche Aktionen"), w);
    aktionen->setGeometry(4, 426, 790, 72);
    for (int i = 0; i < 6; ++i)
        (new QPushButton(QStringLiteral("Knopf"), aktionen))->setGeometry(10 + i * 60, 20, 44, 40);
    w->show();
    ereignisseAbarbeiten();
    w->close();
    w->deleteLater();
    ereignisseAbarbeiten();
}

const bool angemeldet = FigurenAnmelden(30, [](Vollesjahr&) {
    return std::vector<Figur>{
        {"opening and closing the class grid",
         [] {
             auto* f = new FrmKlassen;
             f->show();
             ereignisseAbarbeiten();
             f->cmdAktion(0)->click();
             ereignisseAbarbeiten();
         },
         "an empty window of the same controls", leeresKlassenfenster, Ziel::bodenMal(2)},
    };
});

} // namespace
