// Figure of the assignment overview: opening and closing it on the full year (46 classes of 30
// columns, 1380 cells), beside a bare window of as many cells and labels showing the same; once more with the
// program's operations filling it from 75 teachers of 20 planned rows each.

#include "bench/Messung.h"
#include "bench/Vollesjahr.h"

#include "core/Dateiroutinen.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "planning/Lehrauftragsarbeit.h"
#include "planning/frmLehrauftraege.h"
#include "tests/support/Jahresumgebung.h"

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

// The overview's controls without handlers, its cells showing `zellen` (the texts of the cells of
// a loaded overview, in their order): per class two labels and 30 cells, per grade a heading of
// 32 labels.
void leereUebersicht(const QStringList& zellen)
{
    auto* w = new QWidget;
    w->setGeometry(0, 0, 1000, 700);
    auto* feld = new QWidget(w);
    int y = 0, n = 0;
    for (int r = 1; r <= Vollesjahr::Klassen; ++r, y += 19) {
        if (r % 6 == 1) {
            for (int c = 0; c < 32; ++c)
                (new QLabel(QStringLiteral("M 2"), feld))->setGeometry(c * 34, y, 34, 13);
            y += 15;
        }
        for (int c = 0; c < 2; ++c)
            (new QLabel(QStringLiteral("5a"), feld))->setGeometry(c * 38, y, 34, 17);
        for (int c = 0; c < 30; ++c, ++n)
            (new QLineEdit(zellen.value(n), feld))->setGeometry(80 + c * 34, y, 34, 17);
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

// The texts of the cells of an overview opened on the year as it stands.
QStringList zellenTexte(std::unique_ptr<Lehrauftragsoperationen> operationen)
{
    auto* f = operationen ? new frmLehrauftraege(std::move(operationen)) : new frmLehrauftraege;
    f->show();
    ereignisseAbarbeiten();
    QStringList texte;
    for (const QLineEdit* zelle : f->findChildren<QLineEdit*>())
        if (zelle->objectName().startsWith(QLatin1String("tbLehr_")))
            texte << zelle->text();
    f->cmdAktion(1)->click();
    ereignisseAbarbeiten();
    return texte;
}

// The year's teachers with 20 planned rows each: subject column and class spread over the grid,
// every fifth row coupled with the two classes after its own.
QByteArray geplanteLehrer(const Vollesjahr& jahr)
{
    auto lehrer = jahr.lehrer;
    for (int n = 1; n <= Vollesjahr::Lehrer; ++n) {
        for (int j = 1; j <= 20; ++j) {
            LehrauftragSatz& r = lehrer[size_t(n - 1)].Lehrauftrag[j];
            const int klasse = (n * 20 + j) % Vollesjahr::Klassen;
            r.FachPlan = Vollesjahr::fachKurz(1 + (n + j) % 30);
            r.StdPlan = QStringLiteral(" 2.0");
            r.KlassePlan[1] = jahr.klassen[size_t(klasse)].Kurz;
            if (j % 5 == 0)
                for (int t = 2; t <= 3; ++t)
                    r.KlassePlan[t] = jahr.klassen[size_t((klasse + t - 1) % Vollesjahr::Klassen)].Kurz;
        }
    }
    return saetzeBytes(QList<LehrerSatz>(lehrer.begin(), lehrer.end()));
}

const bool angemeldet = FigurenAnmelden(35, [](Vollesjahr& jahr) {
    const QByteArray ohne = saetzeBytes(QList<LehrerSatz>(jahr.lehrer.begin(), jahr.lehrer.end()));
    const QByteArray mit = geplanteLehrer(jahr);
    const auto schreiben = [](const QByteArray& bytes) { DateiErsetzen(DateinameAufloesen(PfadLEH), bytes); };
    schreiben(mit);
    const QStringList gefuellt = zellenTexte(std::make_unique<Lehrauftragsarbeit>());
    schreiben(ohne);
    const QStringList leer = zellenTexte(nullptr);
    return std::vector<Figur>{
        {"opening the assignment overview filled from 75 teachers x 20 planned rows",
         [=] {
             auto* f = new frmLehrauftraege(std::make_unique<Lehrauftragsarbeit>());
             f->show();
             ereignisseAbarbeiten();
             f->cmdAktion(1)->click();
             ereignisseAbarbeiten();
         },
         "a bare window of the same controls and texts", [gefuellt] { leereUebersicht(gefuellt); }, Ziel::bodenMal(2),
         [=] { schreiben(mit); },
         // The other figures read the year as it was written.
         [=] { schreiben(ohne); }},
        {"opening and closing the assignment overview",
         [] {
             auto* f = new frmLehrauftraege;
             f->show();
             ereignisseAbarbeiten();
             f->cmdAktion(1)->click();
             ereignisseAbarbeiten();
         },
         "a bare window of the same controls and texts", [leer] { leereUebersicht(leer); }, Ziel::bodenMal(2)},
    };
});

} // namespace
