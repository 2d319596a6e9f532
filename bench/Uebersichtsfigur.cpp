// Figure of the assignment overview: opening and closing it on the full year (46 classes of 30
// columns, 1380 cells), beside an empty window of as many cells and labels.

#include "bench/Messung.h"
#include "bench/Vollesjahr.h"

#include "planning/frmLehrauftraege.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

void ereignisseAbarbeiten()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The overview's controls without data or handlers: per class two labels and 30 cells, per grade
// a heading of 32 labels.
void leereUebersicht()
{
    auto* w = new QWidget;
    w->setGeometry(0, 0, 1000, 700);
    auto* feld = new QWidget(w);
    int y = 0;
    for (int r = 1; r <= Vollesjahr::Klassen; ++r, y += 19) {
        if (r % 6 == 1) {
            for (int c = 0; c < 32; ++c)
                (new QLabel(QStringLiteral("M 2"), feld))->setGeometry(c * 34, y, 34, 13);
            y += 15;
        }
        for (int c = 0; c < 2; ++c)
            (new QLabel(QStringLiteral("5a"), feld))->setGeometry(c * 38, y, 34, 17);
        for (int c = 0; c < 30; ++c)
            (new QLineEdit(feld))->setGeometry(80 + c * 34, y, 34, 17);
    }
    feld->resize(1200, y);
    for (int i = 0; i < 3; ++i)
        (new QPushButton(w))->setGeometry(10 + i * 70, 650, 60, 40);
    w->show();
    ereignisseAbarbeiten();
    w->close();
    w->deleteLater();
    ereignisseAbarbeiten();
}

const bool angemeldet = FigurenAnmelden(35, [](Vollesjahr&) {
    return std::vector<Figur>{
        {"opening and closing the assignment overview",
         [] {
             auto* f = new frmLehrauftraege;
             f->show();
             ereignisseAbarbeiten();
             f->cmdAktion(1)->click();
             ereignisseAbarbeiten();
         },
         "an empty window of the same controls", leereUebersicht, Ziel::bodenMal(2)},
    };
});

} // namespace
