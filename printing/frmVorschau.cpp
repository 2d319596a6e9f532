#include "printing/frmVorschau.h"

#include "core/Dialogdienst.h"
#include "core/Fensterzustand.h"
#include "core/Programmstart.h"
#include "core/basACDebug.h"
#include "platform/Fensterhilfen.h"
#include "platform/Mausrad.h"
#include "printing/ModDruck.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>
#include <array>
#include <cmath>

namespace {
// Pixels per millimetre of the screen, as the window system has always converted them.
constexpr double PixelProMm = 96 / 25.4;

int pixel(double mm)
{
    return int(mm * PixelProMm + 0.5);
}

// The zooms of the zoom box and of the zoom keys, in percent.
constexpr std::array<int, 8> Zoomstufen{50, 75, 100, 125, 150, 200, 300, 400};

} // namespace

// The preview's drawing target: the recorded pages, measured against the window they show in.
class frmVorschau::Seiten : public Aufzeichnungsziel
{
public:
    explicit Seiten(const frmVorschau& f) : Aufzeichnungsziel(96), fenster_(f) {}
    // What a page fitted to the screen may fill: the page area below a page's caption.
    QSizeF fensterInnenMm() const override
    {
        const QSize platz = fenster_.flaeche_->size();
        return {platz.width() / PixelProMm, platz.height() / PixelProMm - fenster_.kopfMm()};
    }

private:
    const frmVorschau& fenster_;
};

Vorschauseite::Vorschauseite(QWidget* eltern) : QWidget(eltern)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Vorschauseite::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.fillRect(rect(), Qt::white);
    maler.setPen(Qt::darkGray);
    maler.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!seite)
        return;
    maler.setRenderHint(QPainter::Antialiasing);
    for (const Zeichenbefehl& b : *seite)
        BefehlZeichnen(maler, b, PixelProMm * zoom, PixelProMm);
}

void Vorschauseite::mouseDoubleClickEvent(QMouseEvent*)
{
    if (doppelklick)
        doppelklick();
}

frmVorschau* frmVorschau::laden()
{
    if (auto* f = Fenster::geladenes<frmVorschau>())
        return f;
    return new frmVorschau();
}

frmVorschau::frmVorschau() : Fenster(QStringLiteral("frmVorschau")), seiten_(std::make_unique<Seiten>(*this))
{
    setWindowTitle(QStringLiteral("Druckvorschau"));
    setGeometry(0, 0, 800, 600);
    flaeche_ = new QWidget(this);
    flaeche_->setObjectName(QStringLiteral("flaeche"));
    flaeche_->setGeometry(0, 0, 800, 600);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    steuer(VScroll1, QStringLiteral("VScroll1"));
    VScroll1->setGeometry(784, 0, 17, 564);
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    steuer(HScroll1, QStringLiteral("HScroll1"));
    HScroll1->setGeometry(0, 564, 785, 17);
    const QStringList texte{QStringLiteral("Ausdruck starten"), QStringLiteral("Schließen")};
    for (int i = 0; i < 2; ++i) {
        auto* k = cmdDrucken.laden(i, this);
        k->setText(texte[i]);
        k->setGeometry(560 + 110 * i, 530, 110, 27);
    }
    cmdDrucken.Click = [this](int i) { cmdDrucken_Click(i); };
    cboZoom = new QComboBox(this);
    steuer(cboZoom, QStringLiteral("cboZoom"));
    for (int prozent : Zoomstufen)
        cboZoom->addItem(QStringLiteral("%1 %").arg(prozent), prozent);
    cboZoom->setCurrentIndex(2);
    cboZoom->setToolTip(QStringLiteral("Zoom (Strg + Plus/Minus)"));
    // The keys scroll the pages whatever has the focus; the box is for the mouse.
    cboZoom->setFocusPolicy(Qt::NoFocus);
    cboZoom->setGeometry(340, 530, 90, 27);
    QObject::connect(cboZoom, &QComboBox::activated, this,
                     [this](int i) { zoomSetzen(cboZoom->itemData(i).toInt() / 100.0); });
    QObject::connect(VScroll1, &QScrollBar::valueChanged, this, [this] { schieben(); });
    QObject::connect(HScroll1, &QScrollBar::valueChanged, this,
                     [this] { abfangen(QStringLiteral("HScroll1_Change"), [this] { schieben(); }); });

    abfangen(QStringLiteral("Form_Load"), [this] {
        FaktorenBerechnen();
        AzPicVor = 0;
        quer_ = DruckArtQuerformat(DruckArt);
        cmdDrucken(0)->setVisible(false);
        // A portrait page as designed needs no horizontal scroll bar; randAnordnen places the rest.
        HScroll1->setVisible(quer_);
        FormAnpassen(this, FaktorX, FaktorY);
        // The design fills the screen; with the window manager's frame it must still fit.
        if (QScreen* schirm = screen()) {
            const QRect frei = schirm->availableGeometry();
            resize(qMin(width(), frei.width() - 16), qMin(height(), frei.height() - 40));
        }
        randAnordnen();
        seitengroesseSetzen();
    });
}

Zeichenziel& frmVorschau::ziel()
{
    return *seiten_;
}

double frmVorschau::seiteBreiteMm() const
{
    return (quer_ ? 297 : 210) * massstab_ * zoom_;
}

double frmVorschau::seiteHoeheMm() const
{
    return (quer_ ? 210 : 297) * massstab_ * zoom_;
}

bool frmVorschau::waagrechtScrollen() const
{
    // A portrait page as designed keeps the window without one.
    return quer_ || (zoom_ > 1 && seiteBreiteMm() > flaeche_->width() / PixelProMm);
}

void frmVorschau::seitengroesseSetzen()
{
    seiten_->seiten = {Seite{}};
    // Page 0 stays; the others go with their captions.
    for (int i : picVorschau.indizes()) {
        if (i == 0)
            continue;
        picVorschau(i)->hide();
        picVorschau(i)->setObjectName(QString());
        if (QLabel* l = lbSeite.element(i))
            l->setObjectName(QString());
        lbSeite.entladen(i);
        picVorschau.entladen(i);
    }
    AzPicVor = 0;
    seitenZeigen();
}

void frmVorschau::neuerAuftrag()
{
    // A new job never draws over the pages of the last one.
    quer_ = DruckArtQuerformat(DruckArt);
    // Until the job has set its page up, the page is scaled like the window.
    massstab_ = FaktorX;
    HScroll1->setVisible(waagrechtScrollen());
    randAnordnen();
    HScroll1->setValue(0);
    VScroll1->setValue(0);
    cmdDrucken(0)->setVisible(false);
    Ausdruck = nullptr;
    seitengroesseSetzen();
}

void frmVorschau::seitenZeigen()
{
    const int anzahl = int(seiten_->seiten.size());
    AzPicVor = int16_t(anzahl - 1);
    for (int k = 0; k < anzahl; ++k) {
        Vorschauseite* seite = picVorschau.element(k);
        if (!seite) {
            seite = picVorschau.laden(k, flaeche_);
            seite->doppelklick = [this] { abfangen(QStringLiteral("picVorschau_DblClick"), [this] { entladen(); }); };
            // The caption stands above its page, never on what the page shows.
            auto* beschriftung = lbSeite.laden(k, flaeche_);
            beschriftung->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            beschriftung->setStyleSheet(QStringLiteral("color: #404040; background: transparent;"));
        }
        seite->seite = &seiten_->seiten[k];
        seite->zoom = zoom_;
        seite->resize(pixel(seiteBreiteMm()), pixel(seiteHoeheMm()));
        QLabel* beschriftung = lbSeite(k);
        beschriftung->setText(QStringLiteral("Seite %1 von %2").arg(k + 1).arg(anzahl));
        beschriftung->adjustSize();
        beschriftung->show();
        seite->show();
        seite->update();
    }
    // A page wider than the window, landscape or zoomed, scrolls sideways too.
    const bool waagrecht = waagrechtScrollen();
    if (waagrecht != HScroll1->isVisibleTo(this)) {
        HScroll1->setVisible(waagrecht);
        randAnordnen();
    }
    // The scroll range reaches the last page's foot; the horizontal one the page's right edge. A
    // page step moves by what the page area shows, so that nothing is skipped.
    const double innenHoehe = flaeche_->height() / PixelProMm;
    const double innenBreite = flaeche_->width() / PixelProMm;
    VScroll1->setMaximum(qMax(0, int(anzahl * (kopfMm() + seiteHoeheMm()) - innenHoehe + 0.5)));
    VScroll1->setPageStep(qMax(1, int(innenHoehe)));
    VScroll1->setSingleStep(5);
    HScroll1->setMaximum(qMax(0, int(seiteBreiteMm() - innenBreite + 0.5)));
    HScroll1->setPageStep(qMax(1, int(innenBreite)));
    HScroll1->setSingleStep(5);
    schieben();
}

void frmVorschau::zeichnenUndZeigen(const std::function<void()>& zeichnen)
{
    // The page boxes take the scale the job sets its page up with.
    const bool einrichten = SeiteEinrichtenOffen;
    const auto massstabNehmen = [&] {
        if (einrichten && !SeiteEinrichtenOffen && Massstab > 0)
            massstab_ = Massstab;
    };
    try {
        zeichnen();
    } catch (...) {
        massstabNehmen();
        seitenZeigen();
        anzeigen();
        throw;
    }
    massstabNehmen();
    seitenZeigen();
    anzeigen();
}

void frmVorschau::zoomSetzen(double zoom)
{
    zoom = qBound(0.5, zoom, 4.0);
    const int index = cboZoom->findData(qRound(zoom * 100));
    if (index >= 0)
        cboZoom->setCurrentIndex(index);
    if (zoom == zoom_)
        return;
    const double faktor = zoom / zoom_;
    // The place of the page at the top stays there; the caption bands keep their height.
    const double kopf = kopfMm(), fach = kopf + seiteHoeheMm();
    const double seite = std::floor(VScroll1->value() / fach), inFach = VScroll1->value() - seite * fach;
    const double v =
        seite * (kopf + seiteHoeheMm() * faktor) + std::min(inFach, kopf) + std::max(0.0, inFach - kopf) * faktor;
    const double h = HScroll1->value() * faktor;
    zoom_ = zoom;
    seitenZeigen();
    VScroll1->setValue(int(v + 0.5));
    HScroll1->setValue(int(h + 0.5));
    schieben();
}

void frmVorschau::zoomSchritt(int richtung)
{
    const int jetzt = qRound(zoom_ * 100);
    if (richtung > 0) {
        for (int stufe : Zoomstufen)
            if (stufe > jetzt)
                return zoomSetzen(stufe / 100.0);
    } else {
        for (auto it = Zoomstufen.rbegin(); it != Zoomstufen.rend(); ++it)
            if (*it < jetzt)
                return zoomSetzen(*it / 100.0);
    }
}

bool frmVorschau::taste(int taste, Qt::KeyboardModifiers umschalt)
{
    const bool strg = umschalt & Qt::ControlModifier;
    QScrollBar* quer = HScroll1->isVisibleTo(this) ? HScroll1 : nullptr;
    switch (taste) {
    case Qt::Key_Escape:
        // As "Schließen": the preview goes without printing.
        entladen();
        return true;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        if (!strg)
            return false;
        zoomSchritt(1);
        return true;
    case Qt::Key_Minus:
        if (!strg)
            return false;
        zoomSchritt(-1);
        return true;
    case Qt::Key_0:
        if (!strg)
            return false;
        zoomSetzen(1);
        return true;
    case Qt::Key_PageDown:
        VScroll1->triggerAction(QAbstractSlider::SliderPageStepAdd);
        return true;
    case Qt::Key_PageUp:
        VScroll1->triggerAction(QAbstractSlider::SliderPageStepSub);
        return true;
    case Qt::Key_Down:
        VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return true;
    case Qt::Key_Up:
        VScroll1->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return true;
    case Qt::Key_Home:
        VScroll1->triggerAction(QAbstractSlider::SliderToMinimum);
        return true;
    case Qt::Key_End:
        VScroll1->triggerAction(QAbstractSlider::SliderToMaximum);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Left:
        if (!quer)
            return false;
        quer->triggerAction(taste == Qt::Key_Right ? QAbstractSlider::SliderSingleStepAdd
                                                   : QAbstractSlider::SliderSingleStepSub);
        return true;
    default:
        return false;
    }
}

void frmVorschau::Form_KeyDown(int& t, Qt::KeyboardModifiers umschalt)
{
    if (taste(t, umschalt))
        t = 0;
}

void frmVorschau::keyPressEvent(QKeyEvent* e)
{
    // Keys that no control has taken, when nothing in the window has the focus.
    if (!taste(e->key(), e->modifiers()))
        Fenster::keyPressEvent(e);
}

void frmVorschau::wheelEvent(QWheelEvent* e)
{
    const QPoint d = e->angleDelta();
    if (e->modifiers() & Qt::ControlModifier) {
        if (d.y() != 0)
            zoomSchritt(d.y() > 0 ? 1 : -1);
        e->accept();
        return;
    }
    MausradRollen(e, HScroll1, VScroll1);
}

double frmVorschau::kopfMm() const
{
    return (QFontMetrics(flaeche_->font()).height() + 8) / PixelProMm;
}

void frmVorschau::schieben()
{
    const double v = VScroll1->value();
    const double h = HScroll1->isVisibleTo(this) ? HScroll1->value() : 0;
    const double kopf = kopfMm();
    for (int i : picVorschau.indizes()) {
        Vorschauseite* seite = picVorschau(i);
        seite->move(pixel(-h), pixel(i * (kopf + seiteHoeheMm()) + kopf - v));
        // At the right edge of what is seen of the page, also when the page is narrower.
        if (QLabel* beschriftung = lbSeite.element(i))
            beschriftung->move(
                qMax(0, qMin(seite->geometry().right() + 1, flaeche_->width()) - beschriftung->width() - 8),
                seite->y() - pixel(kopf) + (pixel(kopf) - beschriftung->height()) / 2);
    }
}

void frmVorschau::cmdDrucken_Click(int i)
{
    if (i == 0 && Ausdruck) {
        // A failed print says why and keeps the preview, so that it can be printed again.
        try {
            Ausdruck(this);
        } catch (...) {
            MsgBox(QStringLiteral("Der Ausdruck wurde abgebrochen!") + QLatin1Char('\r') + AusnahmeBeschreibung(),
                   Knoepfe::Ok, Symbol::Information, QStringLiteral("Mitteilung..."));
            return;
        }
    }
    entladen();
}

void frmVorschau::resizeEvent(QResizeEvent* e)
{
    Fenster::resizeEvent(e);
    randAnordnen();
}

void frmVorschau::randAnordnen()
{
    // The zoom box and the buttons keep a bar of their own along the bottom; the pages scroll
    // in the area above it, left of the vertical scroll bar and above the horizontal one.
    const bool waagrecht = HScroll1->isVisibleTo(this);
    const int breite = VScroll1->width(), hoehe = HScroll1->height();
    const int b = cmdDrucken(0)->width(), h = cmdDrucken(0)->height();
    constexpr int Abstand = 3;
    const int leiste = height() - h - 2 * Abstand;
    const int flaecheHoehe = qMax(0, leiste - (waagrecht ? hoehe : 0));
    flaeche_->setGeometry(0, 0, qMax(0, width() - breite), flaecheHoehe);
    VScroll1->setGeometry(width() - breite, 0, breite, flaecheHoehe);
    HScroll1->setGeometry(0, flaecheHoehe, width() - breite, hoehe);
    const int oben = leiste + Abstand;
    cmdDrucken(1)->move(width() - b - Abstand, oben);
    cmdDrucken(0)->move(cmdDrucken(1)->x() - b, oben);
    cboZoom->setGeometry(cmdDrucken(0)->x() - cboZoom->width() - 4, oben, cboZoom->width(), h);
    schieben();
}

void frmVorschau::mouseDoubleClickEvent(QMouseEvent*)
{
    abfangen(QStringLiteral("Form_DblClick"), [this] { entladen(); });
}
