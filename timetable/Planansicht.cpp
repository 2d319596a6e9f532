/*
 * Lays out and colours what the week-grid windows share: small font, scaling step, place on the
 * screen, mark labels and headings. TagLinks and ZeileOben turn a day and a period into design
 * pixels, and Wochenkopf places its labels with them, so fields placed through the same two
 * functions line up with the headings. No state is kept between calls; each function works on the
 * widget or control arrays handed to it.
 */
#include "timetable/Planansicht.h"

#include "core/Fensterzustand.h"
#include "core/Textroutinen.h"
#include "platform/Fensterhilfen.h"

#include <QScreen>
#include <algorithm>

namespace Planansicht {

void Kleinschrift(QWidget* fenster)
{
    QFont schrift = fenster->font();
    schrift.setPointSize(8);
    fenster->setFont(schrift);
}

void Anpassen(Fenster* fenster)
{
    fenster->abfangen(QStringLiteral("Form_Load"), [fenster] {
        FaktorenBerechnen();
        FormAnpassen(fenster, FaktorX, FaktorY);
    });
}

// The size includes the frame, and right() + 1 is the true edge because QRect::right() is one
// pixel short of it. On a screen 0 to 1919, an 800 wide window asked for x = 1500 lands at 1120.
// The outer max lets the left and top edges win when the window is larger than the screen.
void AufBildschirm(QWidget* fenster, QPoint ort, const QWidget* bezug)
{
    const QRect b = BildschirmVon(bezug)->availableGeometry();
    const QSize groesse = fenster->frameGeometry().size();
    fenster->move(std::max(b.left(), std::min(ort.x(), b.right() + 1 - groesse.width())),
                  std::max(b.top(), std::min(ort.y(), b.bottom() + 1 - groesse.height())));
}

void Hintergrund(QWidget* w, const QColor& farbe)
{
    // A grid shown anew mostly repeats the colour a control already has: its palette stays then.
    if (w->autoFillBackground() && w->testAttribute(Qt::WA_SetPalette) &&
        w->palette().color(w->backgroundRole()) == farbe)
        return;
    // A colour that is merely inherited does not count as set above: the control gets a palette of
    // its own, so a later change of the parent's palette cannot recolour it.
    QPalette p = w->palette();
    p.setColor(w->backgroundRole(), farbe);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void MarkeZeigen(Beschriftung* l, const QString& marke)
{
    l->setText(IstLeer(marke) ? QStringLiteral(" ") : Trimmen(marke));
    l->setGrundfarbe(IstLeer(marke) ? Weiss : Gelb);
}

bool Feldtaste(int taste)
{
    switch (taste) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Delete:
    case Qt::Key_Insert:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

int TagLinks(int tag)
{
    return 16 + Spaltenbreite * tag;
}

int ZeileOben(int k)
{
    // The midday period's three lines fill the gap between periods 6 and 7, touching them by the
    // one-pixel border every period shares with the next, so that no line covers another's text.
    if (k == 11)
        return 328;
    // Period 6 starts at 280 and period 7 at 376; the 48 pixels left over between them hold the
    // midday period.
    return k <= 6 ? 40 + 48 * (k - 1) : 376 + 48 * (k - 7);
}

void Wochenkopf(QWidget* fenster, Steuerfeld<QLabel>& Label1, Steuerfeld<QLabel>& Label3, Steuerfeld<QLabel>& Label4,
                const QString& spalten)
{
    static const char* const tage[5] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag"};
    for (int d = 0; d < 5; ++d) {
        QLabel* tag = Label3.laden(d, fenster);
        tag->setGeometry(TagLinks(d), 0, 129, 25);
        tag->setText(QString::fromLatin1(tage[d]));
        tag->setAlignment(Qt::AlignCenter);
        QFont f = tag->font();
        f.setPointSizeF(11.25);
        f.setBold(true);
        tag->setFont(f);
        Hintergrund(tag, Gruen);
        QLabel* kopf = Label4.laden(d, fenster);
        kopf->setGeometry(TagLinks(d), 25, 129, 14);
        kopf->setText(spalten);
    }
    // Five days need six number columns, the last one right of Freitag: column 5 with k = 11 is
    // element 65 at x = 720.
    for (int spalte = 0; spalte < 6; ++spalte)
        for (int k = 1; k <= 11; ++k) {
            QLabel* nr = Label1.laden(spalte * 11 + k - 1, fenster);
            nr->setGeometry(Spaltenbreite * spalte, ZeileOben(k), 16, 48);
            nr->setText(k == 11 ? QStringLiteral("0") : QString::number(k));
            nr->setAlignment(Qt::AlignCenter);
        }
}

} // namespace Planansicht
