/*
 * Scales windows designed for 800 by 600 to the real screen, keeps their frames within its free
 * area and shrinks text to the room it has. Data runs from the screen's size through the shared
 * FaktorX and FaktorY, which must be computed before Einpassfaktoren reads them, into the geometry
 * and fonts of the controls. Group, cell, caption and line fitting all go through one search,
 * SchriftEinpassen. Scaling comes before fitting: it sets the fonts anew, and the fitting
 * functions remember the first font or size they meet. The rest adjusts painting: list rows,
 * selections, titles and column heads.
 */
#include "platform/Fensterhilfen.h"

#include "core/Fensterzustand.h"
#include "core/Zahlen.h"
#include "platform/Fenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextEdit>
#include <QTimer>
#include <QtMath>
#include <algorithm>
#include <map>

namespace {

const QString Tahoma = QStringLiteral("Tahoma");

void tahomaErsatzEinrichten()
{
    // The initialiser of a local static runs on the first call only. That call needs the
    // application object, without which Qt's font database cannot be used, so this must not move
    // to a static initialiser of the file.
    static const bool eingerichtet = [] {
        // fonts-wine puts its Tahoma, metric-compatible with the original face, where the
        // system's font search does not look: the program loads it itself. Only the regular
        // face: the outlines of its bold one (tahomabd.ttf) are drawn as thin as the regular, so
        // that bold captions and values read as regular. Without it the face is set bold from
        // the regular one.
        if (!QFontDatabase::hasFamily(Tahoma))
            QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
        // Without it, the Arial stand-in is the closest in width.
        QFont::insertSubstitutions(Tahoma, {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        return true;
    }();
    Q_UNUSED(eingerichtet);
}

// Lists a parent before its children and goes down only into containers, so the inner widgets of a
// composite control are left to that control. Child windows are skipped. Positions are relative to
// the parent, so each control can be scaled by the same factor without the factors adding up.
void kontrollenSammeln(QWidget* eltern, QList<QWidget*>& kontrollen)
{
    for (QObject* kind : eltern->children()) {
        auto* w = qobject_cast<QWidget*>(kind);
        if (!w || w->isWindow())
            continue;
        kontrollen << w;
        if (IstBehaelter(w))
            kontrollenSammeln(w, kontrollen);
    }
}

// Positions and sizes are rounded separately, so touching controls may part by a pixel: at 1.28 a
// control at 12 with width 12 goes to 15 and 15 and ends at 30, while its neighbour at 24 goes to
// 31.
int mal(int wert, float faktor)
{
    return qRound(wert * double(faktor));
}

// A list's rows as high as its font with the accents of capitals: faces such as Tahoma draw the
// dots of "Ä", "Ö" and "Ü" above their ascent, where a row of the font's height cuts them off.
class Zeilendarstellung : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize groesse = QStyledItemDelegate::sizeHint(option, index);
        QStyleOptionViewItem opt = option;
        // Brings in the item's own font, if it has one, so the cached height is compared with the
        // font the row is really drawn in.
        initStyleOption(&opt, index);
        // Measured once per font: a list asks for every row's size, many times.
        if (opt.font != schrift_ || hoehe_ < 0) {
            const QFontMetrics mass(opt.font);
            // The text stands centred in its row: the room above the ascent is half of what the
            // row has beyond the font's height.
            const int ueberstand = std::max(0, -mass.boundingRect(QStringLiteral("ÄÖÜÂÉ")).top() - mass.ascent());
            // With an ascent of 13, a height of 16 and the highest accent 15 above the baseline,
            // the overhang is 2 and the row becomes 16 + 4 + 2 = 22.
            schrift_ = opt.font;
            hoehe_ = mass.height() + 2 * ueberstand + 2;
        }
        // Only ever raises the height: a row that is taller already, for instance through its
        // icon, keeps it.
        groesse.setHeight(std::max(groesse.height(), hoehe_));
        return groesse;
    }

private:
    // Cache of the last font measured, mutable because sizeHint is const; a negative height means
    // nothing has been measured yet.
    mutable QFont schrift_;
    mutable int hoehe_ = -1;
};

void listenzeilenEinrichten(QWidget* w)
{
    auto* liste = qobject_cast<QAbstractItemView*>(w);
    // The check also finds the derived Tabulatordarstellung, so a list whose tab stop was set
    // before scaling keeps it, and scaling again adds no second delegate.
    if (liste && !dynamic_cast<Zeilendarstellung*>(liste->itemDelegate())) {
        QAbstractItemDelegate* alt = liste->itemDelegate();
        liste->setItemDelegate(new Zeilendarstellung(liste));
        // A view does not own its delegate, so the replaced one would stay until the list goes.
        // One with another parent may serve other views and is left alone.
        if (alt && alt->parent() == liste)
            alt->deleteLater();
    }
}

// Sets one control's geometry and font from the values as designed. `schrift` is passed in because
// w->font() may by now have inherited the scaled font of its frame.
void kontrolleAnpassen(QWidget* w, QFont schrift, float x, float y)
{
    const QRect g = w->geometry();
    const auto* rahmen = qobject_cast<QFrame*>(w);
    // The meta object is compared exactly because labels and other controls derive from QFrame
    // too; only a bare frame drawn as a line skips the font.
    const bool linie = rahmen && w->metaObject() == &QFrame::staticMetaObject &&
                       (rahmen->frameShape() == QFrame::HLine || rahmen->frameShape() == QFrame::VLine);
    // A scroll bar grows in length only; its thickness stays as designed.
    if (auto* leiste = qobject_cast<QScrollBar*>(w)) {
        if (leiste->orientation() == Qt::Vertical)
            w->setGeometry(mal(g.x(), x), mal(g.y(), y), g.width(), mal(g.height(), y));
        else
            w->setGeometry(mal(g.x(), x), mal(g.y(), y), mal(g.width(), x), g.height());
        return;
    }
    w->setGeometry(mal(g.x(), x), mal(g.y(), y), mal(g.width(), x), mal(g.height(), y));
    if (linie)
        return;
    schrift = Steuerschrift(schrift);
    const bool textfeld =
        qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w);
    // Text fields take the face but keep their size; the other controls follow the vertical
    // factor, 8.25 points becoming 10.56 at 1.28. A font set in pixels reports no point size and
    // is scaled in pixels, never below 1.
    if (!textfeld) {
        if (schrift.pointSizeF() > 0)
            schrift.setPointSizeF(schrift.pointSizeF() * y);
        else if (schrift.pixelSize() > 0)
            schrift.setPixelSize(qMax(1, mal(schrift.pixelSize(), y)));
    }
    w->setFont(schrift);
    listenzeilenEinrichten(w);
}

// Draws a list's lines with the list's tab stop, so that "code<TAB>text" stands in columns.
class Tabulatordarstellung : public Zeilendarstellung
{
public:
    Tabulatordarstellung(int einheiten, QObject* eltern) : Zeilendarstellung(eltern), einheiten_(einheiten) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget* w = opt.widget;
        QStyle* stil = w ? w->style() : QApplication::style();
        // Asked for while the option still holds the text, from which the style lays out the item.
        const QRect textRechteck = stil->subElementRect(QStyle::SE_ItemViewItemText, &opt, w);
        const QString text = opt.text;
        // With the text cleared, the style draws the ground, the selection and the icon but no
        // words; the words follow below with the tab stop.
        opt.text.clear();
        stil->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);

        // The average character width, measured once per font.
        if (opt.font != schrift_ || basis_ < 0) {
            const QFontMetricsF mass(opt.font);
            schrift_ = opt.font;
            basis_ =
                mass.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52.0;
        }
        const double basis = basis_;
        QTextOption satz(Qt::AlignLeft | Qt::AlignVCenter);
        satz.setWrapMode(QTextOption::NoWrap);
        // The tab stop counts in quarters of the average character width: 40 units at an average
        // of 6 pixels put the second column 60 pixels in.
        satz.setTabStopDistance(einheiten_ * basis / 4.0);
        const int rand = stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
        const QPalette::ColorGroup gruppe = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        // The view uses the same painter for its other rows, so the font and pen set here must not
        // remain.
        p->save();
        p->setFont(opt.font);
        p->setPen(
            opt.palette.color(gruppe, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        p->drawText(QRectF(textRechteck.adjusted(rand, 0, -rand, 0)), text, satz);
        p->restore();
    }

private:
    int einheiten_;
    mutable QFont schrift_;
    mutable double basis_ = -1;
};

} // namespace

// A screen of 1024 by 768 gives 1.28 both ways, one of 1920 by 1080 gives 2.4 and 1.8. Without a
// screen the factors keep their former values.
void FaktorenBerechnen()
{
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        const QRect g = bildschirm->geometry();
        FaktorX = float(g.width()) / 800.0f;
        FaktorY = float(g.height()) / 600.0f;
    }
}

// Takes, for each direction on its own, the smaller of the screen's factor and what the free area
// allows once the frame is taken off. If the frame took 16 of 1024 free pixels, a design 800 wide
// would get 1008 / 800 = 1.26 in place of 1.28. An empty design size counts as 1, which avoids
// dividing by zero.
QSizeF Einpassfaktoren(QSize entwurf, QSize frei)
{
    return {std::min<double>(FaktorX, double(frei.width() - Rahmenbreite) / std::max(1, entwurf.width())),
            std::min<double>(FaktorY, double(frei.height() - Rahmenhoehe) / std::max(1, entwurf.height()))};
}

// The window must still have its design size, since the factors are worked out from its present
// size. They are returned as applied, which can be less than FaktorX and FaktorY.
QSizeF FensterEinpassen(QWidget* fenster)
{
    FaktorenBerechnen();
    const QScreen* bildschirm = BildschirmVon(fenster);
    const QSizeF f = bildschirm ? Einpassfaktoren(fenster->size(), bildschirm->availableGeometry().size())
                                : QSizeF(FaktorX, FaktorY);
    FormAnpassen(fenster, float(f.width()), float(f.height()));
    return f;
}

// Multiplies whatever geometry and fonts it finds, the window's position included, so it may run
// once per window: a second call with 1.28 would make 1.6384 of it.
void FormAnpassen(QWidget* fenster, float x, float y)
{
    if (!fenster)
        return;
    tahomaErsatzEinrichten();
    const QPoint pos = fenster->pos();
    fenster->resize(mal(fenster->width(), x), mal(fenster->height(), y));
    fenster->move(mal(pos.x(), x), mal(pos.y(), y));
    QList<QWidget*> kontrollen;
    kontrollenSammeln(fenster, kontrollen);
    // The fonts as designed: a frame's scaled font must not reach its controls as theirs.
    QList<QFont> schriften;
    for (QWidget* k : kontrollen)
        schriften << k->font();
    for (int i = 0; i < kontrollen.size(); ++i) {
        // A control that fails is left as far as it got, and the others are still scaled.
        try {
            kontrolleAnpassen(kontrollen[i], schriften[i], x, y);
        } catch (...) {
        }
    }
}

namespace {

// Gives the lines as they are measured: the ampersand that marks a shortcut letter is not drawn,
// so "&Hilfe" counts as "Hilfe".
QStringList beschriftungsZeilen(const QString& text)
{
    QString t = text;
    t.remove(QLatin1Char('&'));
    return t.split(QLatin1Char('\n'));
}

// Whether the control's caption, in `schrift`, fits it; a control without a caption fits.
bool passt(const QWidget* w, const QFont& schrift)
{
    const QFontMetrics masse(schrift);
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        // Measuring the source of a rich text would count its markup as words, so such labels
        // always pass.
        if (l->text().isEmpty() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text()))
            return true;
        const QRect innen = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        // Wrapping settles the height, but a single word can still be wider than the label, so
        // both are checked. Labels that do not wrap are judged by their widest line alone.
        if (l->wordWrap()) {
            const QRect noetig = masse.boundingRect(innen, int(l->alignment()) | Qt::TextWordWrap, l->text());
            return noetig.height() <= innen.height() && noetig.width() <= innen.width();
        }
        for (const QString& zeile : beschriftungsZeilen(l->text()))
            if (masse.horizontalAdvance(zeile) > innen.width())
                return false;
        return true;
    }
    if (const auto* k = qobject_cast<const QPushButton*>(w)) {
        // The frame and a little air on either side, and the picture beside the text.
        const int rand = 8 + (k->icon().isNull() ? 0 : k->iconSize().width() + 4);
        for (const QString& zeile : beschriftungsZeilen(k->text()))
            if (!zeile.isEmpty() && masse.horizontalAdvance(zeile) + rand > k->width())
                return false;
        return true;
    }
    const bool kasten = qobject_cast<const QCheckBox*>(w);
    if (kasten || qobject_cast<const QRadioButton*>(w)) {
        const auto* k = static_cast<const QAbstractButton*>(w);
        const QStyle* stil = k->style();
        // The text of a check box or option button begins after its mark and the style's gap,
        // which therefore count towards the width.
        const int zeichen =
            stil->pixelMetric(kasten ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, k) +
            stil->pixelMetric(kasten ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, nullptr,
                              k);
        for (const QString& zeile : beschriftungsZeilen(k->text()))
            if (!zeile.isEmpty() && zeichen + masse.horizontalAdvance(zeile) > k->width())
                return false;
    }
    return true;
}

} // namespace

// Returns the first font that `passt` accepts, trying smaller sizes, then condensed widths, then
// smaller sizes again. When nothing fits, the result is the smallest font tried, so callers must
// cope with text that is still too wide.
QFont SchriftEinpassen(QFont schrift, const std::function<bool(const QFont&)>& passt, const Einpassart& art)
{
    if (passt(schrift))
        return schrift;
    // A font set in pixels reports a negative point size, with which the loops below would never
    // start; the size actually in use takes its place.
    if (schrift.pointSizeF() <= 0)
        schrift.setPointSizeF(QFontInfo(schrift).pointSizeF());
    const qreal groesse = schrift.pointSizeF();
    // Without condensed widths or a readable size the first stage goes straight down to the
    // smallest size, and the later stages find nothing left to do.
    const qreal lesbar = art.breiten.isEmpty() || art.lesbar <= 0 ? art.kleinste : art.lesbar;
    // Down to a size still read at a glance, then condensed, then smaller still.
    const auto kleiner = [&](qreal bis) {
        // The last step is cut to land on the limit: from 8.25 by 0.5 down to 7 it tries 7.75,
        // 7.25 and 7. `schritt` must be above 0, or the loop would not end.
        while (schrift.pointSizeF() > bis) {
            schrift.setPointSizeF(std::max(bis, schrift.pointSizeF() - art.schritt));
            if (passt(schrift))
                return true;
        }
        return false;
    };
    if (kleiner(lesbar))
        return schrift;
    // A font that began below the readable size keeps its own size here: 6 points with a readable
    // size of 7 stays at 6 and is not enlarged.
    schrift.setPointSizeF(std::min(groesse, lesbar));
    // Widths are tried in the order given, and the last one stays set for the final stage, so the
    // list should run from wide to narrow.
    for (int breite : art.breiten) {
        schrift.setStretch(breite);
        if (passt(schrift))
            return schrift;
    }
    kleiner(art.kleinste);
    return schrift;
}

// Gives the whole group one font, starting from the first control's, so that captions side by side
// look alike; the text that is tightest in its place decides the size.
void GemeinsamEinpassen(const QList<Beschriftungsplatz>& gruppe, const Einpassart& art)
{
    if (gruppe.isEmpty())
        return;
    const QFont f = SchriftEinpassen(
        gruppe.first().kontrolle->font(),
        [&gruppe](const QFont& f) {
            const QFontMetrics m(f);
            return std::all_of(gruppe.begin(), gruppe.end(),
                               [&m](const Beschriftungsplatz& b) { return m.horizontalAdvance(b.text) <= b.breite; });
        },
        art);
    for (const Beschriftungsplatz& b : gruppe)
        b.kontrolle->setFont(f);
}

void InhaltEinpassen(QWidget* kontrolle, const QString& text, int breite, int hoehe, const Einpassart& art)
{
    // The first font met is kept on the control and each later text is fitted from it, so a short
    // text grows back after a long one. A font set on the control after that is not taken up,
    // hence scaling must be done before the first call.
    QVariant grund = kontrolle->property("Grundschrift");
    if (!grund.isValid()) {
        grund = kontrolle->font();
        kontrolle->setProperty("Grundschrift", grund);
    }
    const QFont schrift = grund.value<QFont>();
    // Kept for the program's run: a grid of hundreds of cells repeats a few dozen texts.
    static QHash<QString, QFont> gefunden;
    // The key must hold everything the result depends on. A new field in Einpassart that affects
    // the fitting has to be added here, or controls would get a font found under other rules.
    QString schluessel = schrift.key() + QLatin1Char('|') + text + QLatin1Char('|') + QString::number(breite) +
                         QLatin1Char('x') + QString::number(hoehe) + QLatin1Char('|') + QString::number(art.kleinste) +
                         QLatin1Char('/') + QString::number(art.schritt) + QLatin1Char('/') +
                         QString::number(art.lesbar);
    for (int b : art.breiten)
        schluessel += QLatin1Char(',') + QString::number(b);
    auto it = gefunden.constFind(schluessel);
    if (it == gefunden.constEnd()) {
        const auto passt = [&](const QFont& f) {
            const QFontMetricsF mass(f);
            return mass.horizontalAdvance(text) <= breite && mass.height() <= hoehe;
        };
        it = gefunden.insert(schluessel, SchriftEinpassen(schrift, passt, art));
    }
    // Setting a font makes the control lay out and paint again, so an equal one is not set.
    if (*it != kontrolle->font())
        kontrolle->setFont(*it);
}

void BeschriftungEinpassen(QWidget* kontrolle)
{
    if (!kontrolle)
        return;
    // The size it had when first fitted, so that a shorter caption later gets it back.
    const char* grund = "Beschriftungsgroesse";
    QFont schrift = kontrolle->font();
    // Each fit starts from the remembered size, not from the shrunk one: a caption cut from 10 to
    // 8 points is tried at 10 again when its text changes. As with the cells, scaling has to come
    // first.
    if (const QVariant g = kontrolle->property(grund); g.isValid())
        schrift.setPointSizeF(g.toReal());
    else if (schrift.pointSizeF() > 0)
        kontrolle->setProperty(grund, schrift.pointSizeF());
    // The size is remembered in points, so a control whose font is set in pixels is left as it is.
    if (schrift.pointSizeF() <= 0)
        return;
    schrift = SchriftEinpassen(schrift, [kontrolle](const QFont& f) { return passt(kontrolle, f); });
    if (schrift != kontrolle->font())
        kontrolle->setFont(schrift);
}

void BeschriftungenEinpassen(QWidget* fenster)
{
    if (!fenster)
        return;
    // A caption that fits now may do so only because it was shrunk for a longer one, so controls
    // with a remembered size are fitted again too.
    for (QWidget* w : fenster->findChildren<QWidget*>())
        if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w))
            if (!passt(w, w->font()) || w->property("Beschriftungsgroesse").isValid())
                BeschriftungEinpassen(w);
}

QFont Steuerschrift(QFont schrift)
{
    tahomaErsatzEinrichten();
    schrift.setFamily(Tahoma);
    return schrift;
}

// Makes Qt use its own event loop instead of GLib's. Qt decides this when the application object
// is created, so the call must come before that. A value already in the environment is kept.
void EreignisschleifeEinrichten()
{
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
}

// Returns the family really in use, which is a substitute's name when Tahoma could not be loaded.
QString SchriftEinrichten()
{
    tahomaErsatzEinrichten();
    return QFontInfo(QFont(Tahoma)).family();
}

QIcon Standardbild(const QWidget* w, QStyle::StandardPixmap bild)
{
    struct Bild
    {
        QPointer<QStyle> stil; // a style deleted meanwhile leaves a null here, never a match
        QIcon icon;
    };
    // Kept to the end of the program, past the application object: never destroyed.
    static auto* bilder = new std::map<QStyle::StandardPixmap, Bild>;
    QStyle* stil = w->style();
    // A picture not asked for before gets an entry with a null style here, which differs from the
    // widget's style, so first use and a change of style are filled in the same way.
    Bild& b = (*bilder)[bild];
    if (b.stil.data() != stil)
        b = Bild{stil, stil->standardIcon(bild)};
    return b.icon;
}

// Can still be null when there is no screen at all; callers have to check.
const QScreen* BildschirmVon(const QWidget* w)
{
    return w->screen() ? w->screen() : QGuiApplication::primaryScreen();
}

// Centres across the whole screen and leaves the height alone: a frame of 1200 on a screen of 1920
// starting at 0 goes to 360.
void FormZentrieren(QWidget* fenster)
{
    const QScreen* bildschirm = BildschirmVon(fenster);
    if (!bildschirm)
        return;
    const QRect g = bildschirm->geometry();
    fenster->move(g.x() + (g.width() - fenster->frameGeometry().width()) / 2, fenster->y());
}

bool RahmenEinpassen(QWidget* fenster)
{
    const QScreen* bildschirm = fenster->isVisible() ? fenster->screen() : nullptr;
    if (!bildschirm)
        return false;
    const QRect platz = bildschirm->availableGeometry();
    const QRect rahmen = fenster->frameGeometry();
    QPoint ort = rahmen.topLeft();
    // The right and bottom edges come first and the left and top last, so a window larger than the
    // free area keeps its upper left corner in view. With 0 to 1023 free, a frame at 900 of width
    // 300 ends at 1199 and moves 176 back, to 724.
    if (rahmen.right() > platz.right())
        ort.rx() -= rahmen.right() - platz.right();
    if (rahmen.bottom() > platz.bottom())
        ort.ry() -= rahmen.bottom() - platz.bottom();
    ort.rx() = std::max(ort.x(), platz.left());
    ort.ry() = std::max(ort.y(), platz.top());
    if (ort != rahmen.topLeft())
        fenster->move(ort);
    return rahmen != fenster->geometry();
}

namespace {

// Runs RahmenEinpassen after every show until the window manager has framed the window.
class Rahmenwaechter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* fenster = static_cast<QWidget*>(o);
        // Show events from the window system, as after minimising, do not start the watch again.
        // The check waits for the event loop because the window is not framed yet during its show;
        // the timer hangs on this object, so it lapses if the window is deleted first.
        if (e->type() == QEvent::Show && !e->spontaneous()) {
            offen_ = true;
            QTimer::singleShot(0, this, [this, fenster] { pruefen(fenster); });
        } else if (e->type() == QEvent::Move && offen_) {
            // The move made by `pruefen` comes back here as another Move event; that inner run
            // finds the frame in place and moves nothing, which ends the recursion.
            pruefen(fenster);
        }
        return false;
    }

private:
    void pruefen(QWidget* fenster)
    {
        // Once this is cleared, the user can drag the window partly off the screen without it
        // jumping back, until the next show.
        if (offen_ && RahmenEinpassen(fenster))
            offen_ = false;
    }
    bool offen_ = false; // shown, and not yet seen in its frame
};

} // namespace

// Sizes the window from `entwurf` and not from its present size, so it can be called again without
// growing it. The controls are not touched.
void FensterImBildschirm(QWidget* fenster, QSize entwurf)
{
    FaktorenBerechnen();
    if (const QScreen* bildschirm = BildschirmVon(fenster)) {
        const QSizeF f = Einpassfaktoren(entwurf, bildschirm->availableGeometry().size());
        fenster->resize(mal(entwurf.width(), float(f.width())), mal(entwurf.height(), float(f.height())));
    } else {
        fenster->resize(entwurf);
    }
    // Found by its name: without a meta object of its own, a search by type would take any child.
    const QString name = QStringLiteral("Rahmenwaechter");
    if (!fenster->findChild<QObject*>(name, Qt::FindDirectChildrenOnly)) {
        // The window owns its watcher, and the search by name keeps a repeated call from adding
        // another.
        auto* waechter = new Rahmenwaechter(fenster);
        waechter->setObjectName(name);
        fenster->installEventFilter(waechter);
    }
}

void TextMarkieren(QLineEdit* feld)
{
    feld->setSelection(0, int(feld->text().size()));
}

// The former ground colour goes into one variable shared by the program, so HervorhebenAus must
// follow for the same widget before another is highlighted; a second call in between would
// overwrite the colour to be restored.
void Hervorheben(QWidget* w)
{
    QPalette p = w->palette();
    GespeicherteFarbe = int32_t(p.color(w->backgroundRole()).rgb() & 0xFFFFFF);
    p.setColor(w->backgroundRole(), QApplication::palette().color(QPalette::Highlight));
    p.setColor(w->foregroundRole(), QColor(0xFF, 0xFF, 0xFF));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void HervorhebenAus(QWidget* w)
{
    QPalette p = w->palette();
    // The colour was stored without its alpha byte, so 0x00F0F0F0 becomes the opaque 0xFFF0F0F0
    // again. The text colour was not stored and becomes black.
    p.setColor(w->backgroundRole(), QColor::fromRgb(QRgb(GespeicherteFarbe) | 0xFF000000u));
    p.setColor(w->foregroundRole(), QColor(0, 0, 0));
    w->setPalette(p);
}

namespace {

// Qt draws a field's selection as high as the face's line and clips the text to the lines'
// height while a selection is shown: what a glyph has above that (the dots of "Ü" in the Tahoma
// the fields use) is not drawn at all. After the field has drawn itself, the selection is raised
// by that much and the selected text's top drawn into it.
class Markierungshoehe : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Paint || o == inArbeit_)
            return false;
        // Password fields are left to Qt: `selectedText` holds the typed characters, which would
        // be painted readably here.
        auto* feld = qobject_cast<QLineEdit*>(o);
        if (!feld || !feld->hasSelectedText() || feld->echoMode() != QLineEdit::Normal)
            return false;
        QObject* vorher = inArbeit_;
        // The field is sent the same event so that it paints itself first; `inArbeit_` lets that
        // inner pass through the filter, which would otherwise call itself without end. Returning
        // true afterwards keeps the field from painting over the raised strip.
        inArbeit_ = o;
        QCoreApplication::sendEvent(o, e);
        inArbeit_ = vorher;
        ueberhangMalen(*feld);
        return true;
    }

private:
    static void ueberhangMalen(QLineEdit& feld)
    {
        const QString text = feld.selectedText();
        const QFontMetricsF mass(feld.font());
        // A glyph reaching 14.3 above the baseline with an ascent of 12 gives 2.3, rounded up to 3
        // pixels; text without such glyphs gives 0 or less and needs nothing.
        const int ueber = qCeil(-mass.tightBoundingRect(text).top() - mass.ascent());
        if (ueber <= 0)
            return;
        // The text cursor stands 5 pixels into the rectangle the field gives for it.
        const QRect ende = feld.inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QRect anfang = feld.inputMethodQuery(Qt::ImAnchorRectangle).toRect();
        // The selection may have been made in either direction, so cursor and anchor are put in
        // order.
        const int links = std::min(ende.left(), anfang.left()) + 5;
        const int rechts = std::max(ende.left(), anfang.left()) + 5;
        // Inside the field's frame, where the field draws its text.
        QRect innen = feld.contentsRect();
        if (feld.hasFrame()) {
            const int rahmen = feld.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &feld);
            innen.adjust(rahmen, rahmen, -rahmen, -rahmen);
        }
        const QRect streifen = QRect(links, ende.top() - ueber, rechts - links, ueber) & innen;
        if (streifen.isEmpty())
            return;
        const QPalette farben = feld.palette();
        QPainter p(&feld);
        p.fillRect(streifen, farben.color(QPalette::Highlight));
        p.setClipRect(streifen);
        p.setFont(feld.font());
        p.setPen(farben.color(QPalette::HighlightedText));
        // Draws on the field's own baseline, clipped to the strip, so that the tops join the
        // glyphs already drawn below.
        p.drawText(QPointF(links, ende.top() + mass.ascent()), text);
    }

    QObject* inArbeit_ = nullptr;
};

} // namespace

// One filter serves all line edits of the program. The application object must exist, as it
// carries the filter and owns it.
void MarkierungEinrichten()
{
    static const bool eingerichtet = [] {
        qApp->installEventFilter(new Markierungshoehe(qApp));
        return true;
    }();
    Q_UNUSED(eingerichtet);
}

// Gives the disabled state the text colours of the active one; the ground colours stay, so the
// control still looks disabled.
void LesbarGesperrt(QWidget* w)
{
    QPalette p = w->palette();
    for (const QPalette::ColorRole rolle : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rolle, p.color(QPalette::Active, rolle));
    w->setPalette(p);
}

void MausLoslassen(QWidget* w)
{
    if (qobject_cast<QLineEdit*>(w))
        KlickVerwerfen(w);
}

// Ends a press the scroll bar still believes in, by a made-up release of the left button at its
// centre. It is sent directly, not posted, so the event may live on the stack.
void LeisteLoslassen(QWidget* leiste)
{
    if (!qobject_cast<QScrollBar*>(leiste))
        return;
    const QPointF mitte = QRectF(leiste->rect()).center();
    QMouseEvent los(QEvent::MouseButtonRelease, mitte, leiste->mapToGlobal(mitte), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(leiste, &los);
}

// The stop is fixed when the delegate is made, so each call replaces the delegate: a position of
// 1000 gives 44 units, the width of 11 average characters.
void TabulatorSetzen(QListWidget* liste, int16_t position)
{
    const int einheiten = int(RundenGerade(position * 0.044));
    liste->setProperty("Tabulator", einheiten);
    QAbstractItemDelegate* alt = liste->itemDelegate();
    liste->setItemDelegate(new Tabulatordarstellung(einheiten, liste));
    if (alt && alt->parent() == liste)
        alt->deleteLater();
}

// Works out the room QLabel leaves for its text. The font is a parameter because a framed label
// without an indent of its own gets half the width of an "x", so the room changes with each size
// tried.
QRect Zeilenfeld(const QLabel& l, const QFont& schrift)
{
    const int rand = l.margin();
    QRect feld = l.contentsRect().adjusted(rand, rand, -rand, -rand);
    int einzug = l.indent();
    if (einzug < 0 && l.frameWidth() > 0)
        einzug = QFontMetrics(schrift).horizontalAdvance(QLatin1Char('x')) / 2 - rand;
    if (einzug > 0) {
        // Swaps left and right for right-to-left labels, so that the indent is taken from the side
        // where the text starts.
        const Qt::Alignment a = QStyle::visualAlignment(l.layoutDirection(), l.alignment());
        if (a & Qt::AlignLeft)
            feld.setLeft(feld.left() + einzug);
        if (a & Qt::AlignRight)
            feld.setRight(feld.right() - einzug);
        if (a & Qt::AlignTop)
            feld.setTop(feld.top() + einzug);
        if (a & Qt::AlignBottom)
            feld.setBottom(feld.bottom() - einzug);
    }
    return feld;
}

QFont ZeilenschriftEinpassen(const QLabel& l)
{
    const QString text = l.text();
    // No condensed widths are given, so a long line only gets smaller; if it does not fit at the
    // smallest size, that size is used all the same.
    return SchriftEinpassen(
        l.font(),
        // A pixel of air, so that a leading sign does not merge into the frame.
        [&](const QFont& f) { return QFontMetricsF(f).horizontalAdvance(text) + 1 <= Zeilenfeld(l, f).width(); },
        {5, 0.25, 0, {}});
}

QFont Passtitel::schrift() const
{
    return ZeilenschriftEinpassen(*this);
}

void WieBeschriftungMalen(QPainter& p, const QLabel& l)
{
    if (l.autoFillBackground())
        p.fillRect(l.rect(), l.palette().color(l.backgroundRole()));
    p.setPen(l.palette().color(l.foregroundRole()));
}

// The smaller font is used for this painting only. Setting it on the label would ask for another
// paint from within this one and lose the size a shorter title should return to.
void Passtitel::paintEvent(QPaintEvent* e)
{
    const QFont f = schrift();
    if (f == font()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    WieBeschriftungMalen(p, *this);
    p.setFont(f);
    p.drawText(contentsRect().adjusted(margin(), 0, -margin(), 0), int(alignment()), text());
}

// Pairs word i with column i. For a control at 100, a word 30 wide and a space of 4, the word
// starts at 100, or at 66 with `davor`, where it ends a space before the control. A word without a
// control follows the one before it.
QList<int> Spaltenkopf::wortAnfaenge() const
{
    const QStringList woerter = text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QFontMetrics m(font());
    const int abstand = m.horizontalAdvance(QLatin1Char(' '));
    QList<int> anfaenge;
    int x = contentsRect().left() + margin();
    for (qsizetype i = 0; i < woerter.size(); ++i) {
        const int breite = m.horizontalAdvance(woerter[i]);
        if (i < spalten_.size() && spalten_[i].kontrolle) {
            const QWidget* k = spalten_[i].kontrolle;
            // Head and control may have different parents, so both are measured from the window
            // they must share.
            const int links = k->mapTo(window(), QPoint(0, 0)).x() - mapTo(window(), QPoint(0, 0)).x();
            x = spalten_[i].davor ? links - abstand - breite : links;
        }
        anfaenge << x;
        x += breite + abstand;
    }
    return anfaenge;
}

void Spaltenkopf::paintEvent(QPaintEvent* e)
{
    if (spalten_.isEmpty()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    WieBeschriftungMalen(p, *this);
    p.setFont(font());
    // Must split the text exactly as `wortAnfaenge` does, since the starts are matched to the
    // words by index.
    const QStringList woerter = text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QList<int> anfaenge = wortAnfaenge();
    const QRect r = contentsRect();
    // Each word may run on to the label's right edge, whatever follows; the 1 is added because
    // QRect::right() is the last pixel inside.
    for (qsizetype i = 0; i < woerter.size(); ++i)
        p.drawText(QRect(anfaenge[i], r.top(), r.right() - anfaenge[i] + 1, r.height()),
                   int(Qt::AlignLeft | Qt::AlignVCenter), woerter[i]);
}
