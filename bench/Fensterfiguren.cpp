// Figures of the windows: opening and closing them on the full year, beside an empty window of
// the same controls.

#include "bench/Messung.h"
#include "bench/Vollesjahr.h"

#include "core/Satzdatei.h"
#include "core/Schuljahr.h"

#include "masterdata/FrmKlassen.h"
#include "masterdata/Klassenregeln.h"
#include "timetable/FrmQtlPlan.h"
#include "timetable/Planansicht.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <array>
#include <memory>

namespace {

// Carries out the deletions asked for with deleteLater within the calling run. Qt's processEvents
// delivers paint and other posted events but leaves deferred deletes to an event loop, so they are
// sent explicitly in a second step. Without it, closed windows would pile up from run to run and
// their destruction would not be measured.
void ereignisseAbarbeiten()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What the class grid shows of the year: eight fields of each class row, the teachers' and the
// rooms' pick lists.
struct Klassenbild
{
    // Index 0 holds class 1, and the eight texts stand in the order in which the bare window lays
    // its fields from left to right.
    std::vector<std::array<QString, 8>> zeilen;
    QStringList lehrer, raeume;
};

// Takes classes and teachers from the year in memory but reads the rooms from their file. The year
// must hold at least Klassenregeln::Zeilen class records, as each row is fetched by index without
// a further test.
Klassenbild klassenbild(const Vollesjahr& jahr)
{
    Klassenbild b;
    for (int r = 1; r <= Klassenregeln::Zeilen; ++r) {
        const KlasseSatz& k = jahr.klassen[size_t(r - 1)];
        // The first four texts go over as stored, padding included; only the numbers of pupils and
        // the level are trimmed.
        b.zeilen.push_back({k.Kurz, k.KlLehrer, k.Vertreter, k.KlRaum, k.Jungen.trimmed(), k.Maedchen.trimmed(),
                            k.Schueler.trimmed(), k.KlStufe.trimmed()});
    }
    // Records with a blank abbreviation are unused places and give no line in the pick list. The
    // same holds for the rooms below.
    for (const LehrerSatz& l : jahr.lehrer)
        if (!l.Kurz.trimmed().isEmpty())
            b.lehrer << l.Kurz + QLatin1Char('\t') + l.Name;
    for (const RaumSatz& r : SaetzeLesen<RaumSatz>(PfadRAU))
        if (!r.Kurz.trimmed().isEmpty())
            b.raeume << r.Kurz + QLatin1Char('\t') + r.Bezeichnung;
    return b;
}

// The class grid's controls without handlers, showing the same texts: 46 rows of eight fields
// and a number, the two pick lists and the buttons.
void leeresKlassenfenster(const Klassenbild& bild)
{
    auto* w = new QWidget;
    w->setGeometry(0, 30, 800, 505);
    auto* rahmen = new QGroupBox(QStringLiteral("Auflistung der Klassen"), w);
    rahmen->setGeometry(4, 4, 602, 416);
    for (int b = 0; b < 2; ++b)
        (new QLabel(rahmen))->setGeometry(8 + b * 294, 16, 292, 16);
    for (int r = 1; r <= Klassenregeln::Zeilen; ++r) {
        // Rows 1 to 23 fill the left block, the others the right one, both from the same top. Row
        // 23 lands at x 8, y 34 + 22 * 16 = 386; row 24 starts again at x 302, y 34.
        const int x = r <= 23 ? 8 : 302, y = 34 + ((r - 1) % 23) * 16;
        auto* nr = new QLabel(QStringLiteral("%1.").arg(r), rahmen);
        nr->setGeometry(x, y, 24, 16);
        for (int s = 0; s < 8; ++s) {
            auto* f = new QLineEdit(rahmen);
            f->setGeometry(x + 26 + s * 34, y, 32, 16);
            f->setText(bild.zeilen[size_t(r - 1)][size_t(s)]);
        }
    }
    for (int l = 0; l < 2; ++l) {
        auto* g = new QGroupBox(w);
        g->setGeometry(612, 4 + l * 254, 182, 160);
        auto* liste = new QListWidget(g);
        liste->setGeometry(8, 18, 166, 136);
        // The first pass fills the upper box with the teachers, the second the lower one, 254
        // pixels further down, with the rooms.
        liste->addItems(l == 0 ? bild.lehrer : bild.raeume);
    }
    auto* aktionen = new QGroupBox(QStringLiteral("Mögliche Aktionen"), w);
    aktionen->setGeometry(4, 426, 790, 72);
    for (int i = 0; i < 6; ++i)
        (new QPushButton(QStringLiteral("Knopf"), aktionen))->setGeometry(10 + i * 60, 20, 44, 40);
    // The events have to run between show and close, otherwise the window would be gone before it
    // was ever painted. Closing by itself only hides a plain QWidget, so deleteLater and a second
    // round of events are needed to destroy it with its children.
    w->show();
    ereignisseAbarbeiten();
    w->close();
    w->deleteLater();
    ereignisseAbarbeiten();
}

// The timetable editor's controls without handlers, showing what the editor shows of class 1:
// the week's headings (days, column titles, period numbers), 55 slots of three groups with
// subject, teacher and room and a mark each, the panel's fields, labels, buttons and scroll bar.
void leererEditor(const KlasseSatz& klasse)
{
    auto* w = new QWidget;
    w->setGeometry(0, 30, 800, 560);
    static const char* const tage[5] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag"};
    for (int d = 0; d < 5; ++d) {
        auto* tag = new QLabel(QString::fromLatin1(tage[d]), w);
        tag->setGeometry(Planansicht::TagLinks(d), 0, 129, 25);
        tag->setAlignment(Qt::AlignCenter);
        QFont f = tag->font();
        f.setPointSizeF(11.25);
        f.setBold(true);
        tag->setFont(f);
        Planansicht::Hintergrund(tag, Planansicht::Gruen);
        (new QLabel(QStringLiteral("Fach        Lehrer    Raum"), w))
            ->setGeometry(Planansicht::TagLinks(d), 25, 129, 14);
    }
    // Six columns for five days, so that period numbers stand on both outer sides of the week as
    // well as between the days. The eleventh row is labelled 0.
    for (int spalte = 0; spalte < 6; ++spalte)
        for (int k = 1; k <= 11; ++k) {
            auto* nr = new QLabel(k == 11 ? QStringLiteral("0") : QString::number(k), w);
            nr->setGeometry(Planansicht::Spaltenbreite * spalte, Planansicht::ZeileOben(k), 16, 48);
            nr->setAlignment(Qt::AlignCenter);
        }
    QFont fett = w->font();
    fett.setBold(true);
    for (int s = 1; s <= 55; ++s) {
        // Slots count through the week day by day, eleven to a day. Slot 11 is day 0, period 11;
        // slot 12 is day 1, period 1; slot 55 is day 4, period 11.
        const int tag = (s - 1) / 11, k = (s - 1) % 11 + 1;
        const StundeSatz& stunde = klasse.Stunde[s];
        // The groups of a slot are numbered from 1 in the record's arrays, hence z - 1 for the
        // offset: group 1 sits at the top of the row.
        for (int z = 1; z <= 3; ++z) {
            const int oben = Planansicht::ZeileOben(k) + Planansicht::Zeilenabstand * (z - 1);
            const QString texte[3] = {stunde.Fach[z], stunde.Lehrer[z], stunde.Raum[z]};
            for (int art = 0; art < 3; ++art) {
                auto* f = new QLineEdit(w);
                f->setGeometry(Planansicht::TagLinks(tag) + art * 44, oben, 41, 17);
                f->setTextMargins(0, 0, 0, 0);
                f->setFont(fett);
                f->setAlignment(Qt::AlignCenter);
                f->setMaxLength(4);
                f->setText(texte[art]);
            }
            // Created after the three fields, so it lies above them: its 9 pixels from offset 40
            // bridge the gap between the subject field, which ends at 41, and the teacher field,
            // which begins at 44.
            auto* marke = new QLabel(stunde.UG[z].trimmed(), w);
            marke->setGeometry(Planansicht::TagLinks(tag) + 40, oben + 1, 9, 15);
            marke->setAlignment(Qt::AlignCenter);
        }
    }
    for (int i = 0; i < 8; ++i)
        (new QLabel(QStringLiteral("Label"), w))->setGeometry(738, 25 + i * 19, 54, 17);
    (new QLineEdit(klasse.Kurz, w))->setGeometry(738, 45, 54, 19);
    (new QScrollBar(Qt::Horizontal, w))->setGeometry(738, 64, 54, 15);
    for (int i = 0; i < 10; ++i)
        (new QPushButton(QStringLiteral("Knopf"), w))->setGeometry(738, 196 + i * 20, 54, 20);
    // Icons of the current style, so that the bare window also bears the cost of painting pictures
    // on its last five buttons.
    const QStyle::StandardPixmap bilder[] = {QStyle::SP_BrowserReload, QStyle::SP_FileDialogDetailedView,
                                             QStyle::SP_DialogSaveButton, QStyle::SP_DialogHelpButton,
                                             QStyle::SP_DialogCloseButton};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(w);
        b->setGeometry(738, 408 + i * 28, 54, 26);
        b->setIcon(w->style()->standardIcon(bilder[i]));
    }
    w->show();
    ereignisseAbarbeiten();
    w->close();
    w->deleteLater();
    ereignisseAbarbeiten();
}

// Registration happens while this constant is initialised; the function passed in builds the list
// later from the year it is given. One floor keeps a reference to that year, which therefore has
// to outlive the figures.
const bool angemeldet = FigurenAnmelden(30, [](Vollesjahr& jahr) {
    // Shared by the runs of the class switch: the editor opened by the first run stays open for
    // the next ones, and the class number carries on from where the last run stopped.
    auto editor = std::make_shared<FrmQtlPlan*>(nullptr);
    auto klasse = std::make_shared<int>(1);
    // Gathered once while the list is built, so that reading the room file does not count towards
    // the bare window's time.
    auto bild = std::make_shared<Klassenbild>(klassenbild(jahr));
    return std::vector<Figur>{
        {"opening and closing the class grid",
         [] {
             auto* f = new FrmKlassen;
             f->show();
             ereignisseAbarbeiten();
             // Closes the window by its own button, as a user would, so the program's closing work
             // belongs to the figure. The events after it take care of a deletion the window has
             // posted for itself.
             f->cmdAktion(0)->click();
             ereignisseAbarbeiten();
         },
         "a bare window of the same controls and texts", [bild] { leeresKlassenfenster(*bild); },
         Ziel::bodenMal(1.5)},
        {"opening and closing the timetable editor",
         [] {
             auto* f = new FrmQtlPlan;
             f->show();
             ereignisseAbarbeiten();
             // Left through the editor's own button as well, for the same reason as in the class
             // grid.
             f->cmdBeenden->click();
             ereignisseAbarbeiten();
         },
         "a bare window of the same controls and texts", [&jahr] { leererEditor(jahr.klassen[0]); },
         Ziel{30, 1.3}},
        {"the timetable editor's class switch",
         [editor, klasse] {
             // Only the first run opens the editor, and its events are dealt with at once so that
             // later runs hold nothing but the switch.
             if (!*editor) {
                 *editor = new FrmQtlPlan;
                 (*editor)->show();
                 ereignisseAbarbeiten();
             }
             *klasse = *klasse % Vollesjahr::Klassen + 1;
             (*editor)->scrKlassen->setValue(*klasse);
             // Lets the repainting caused by the new class happen inside this run instead of
             // spilling into the next. The class number goes round: from 1 to 2, and from the last
             // class back to 1, so that with several classes no run sets the number already shown.
             ereignisseAbarbeiten();
         },
         "",
         {}},
    };
});

} // namespace
