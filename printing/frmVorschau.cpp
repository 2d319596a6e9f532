#include "printing/frmVorschau.h"

#include "core/Dialogdienst.h"
#include "core/Fensterzustand.h"
#include "core/Programmstart.h"
#include "core/basACDebug.h"
#include "platform/Fensterhilfen.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {
// Pixels per millimetre of the screen, as the window system has always converted them.
constexpr double PixelProMm = 96 / 25.4;

int pixel(double mm)
{
    return int(mm * PixelProMm + 0.5);
}

bool istQuerformat(int16_t art)
{
    switch (art) {
    case 14:
    case 15:
    case 16:
    case 18:
    case 20:
    case 21:
    case 22:
    case 26:
    case 30:
        return true;
    default:
        return false;
    }
}
} // namespace

// The preview's drawing target: the recorded pages, measured against the window they show in.
class frmVorschau::Seiten : public Aufzeichnungsziel
{
public:
    explicit Seiten(const frmVorschau& f) : Aufzeichnungsziel(96), fenster_(f) {}
    QSizeF fensterInnenMm() const override { return {fenster_.width() / PixelProMm, fenster_.height() / PixelProMm}; }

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
        BefehlZeichnen(maler, b, PixelProMm, PixelProMm);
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
    QObject::connect(VScroll1, &QScrollBar::valueChanged, this, [this] { schieben(); });
    QObject::connect(HScroll1, &QScrollBar::valueChanged, this,
                     [this] { abfangen(QStringLiteral("HScroll1_Change"), [this] { schieben(); }); });

    abfangen(QStringLiteral("Form_Load"), [this] {
        FaktorenBerechnen();
        AzPicVor = 0;
        quer_ = istQuerformat(DruckArt);
        cmdDrucken(0)->setVisible(false);
        if (quer_) {
            VScroll1->setGeometry(784, 0, 17, 600 - 17);
            HScroll1->setGeometry(0, 600 - 17, 784, 17);
        } else {
            VScroll1->setGeometry(784, 0, 17, 600);
            HScroll1->setVisible(false);
            for (int i = 0; i < 2; ++i)
                cmdDrucken(i)->move(cmdDrucken(i)->x(), 600 - cmdDrucken(i)->height());
        }
        // "Schließen" next to the scroll bar, "Ausdruck starten" left of it.
        const int b = cmdDrucken(0)->width();
        cmdDrucken(1)->move(VScroll1->x() - b, cmdDrucken(1)->y());
        cmdDrucken(0)->move(VScroll1->x() - 2 * b, cmdDrucken(0)->y());
        FormAnpassen(this, FaktorX, FaktorY);
        // The design fills the screen; the window's frame must not push its buttons off it.
        if (QScreen* schirm = screen()) {
            const QRect frei = schirm->availableGeometry();
            resize(qMin(width(), frei.width()), qMin(height(), frei.height() - 40));
        }
        for (int i = 0; i < 2; ++i)
            cmdDrucken(i)->raise();
        VScroll1->raise();
        HScroll1->raise();
        seitengroesseSetzen();
    });
}

Zeichenziel& frmVorschau::ziel()
{
    return *seiten_;
}

double frmVorschau::seiteBreiteMm() const
{
    return (quer_ ? 297 : 210) * double(FaktorX);
}

double frmVorschau::seiteHoeheMm() const
{
    return (quer_ ? 210 : 297) * double(FaktorY);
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
    quer_ = istQuerformat(DruckArt);
    HScroll1->setVisible(quer_);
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
            auto* beschriftung = lbSeite.laden(k, seite);
            beschriftung->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            beschriftung->setStyleSheet(QStringLiteral("color: #404040; background: transparent;"));
        }
        seite->seite = &seiten_->seiten[k];
        seite->resize(pixel(seiteBreiteMm()), pixel(seiteHoeheMm()));
        QLabel* beschriftung = lbSeite(k);
        beschriftung->setText(QStringLiteral("Seite %1 von %2").arg(k + 1).arg(anzahl));
        beschriftung->adjustSize();
        beschriftung->move(qMax(0, VScroll1->x() - beschriftung->width() - 8), 4);
        seite->show();
        seite->update();
    }
    // The scroll range reaches the last page; the horizontal one the page's right edge.
    const double innenHoehe = height() / PixelProMm;
    const double innenBreite = width() / PixelProMm;
    const double zusatz = 2 * HScroll1->height() / PixelProMm;
    VScroll1->setMaximum(qMax(0, int(anzahl * seiteHoeheMm() - innenHoehe + zusatz + 0.5)));
    VScroll1->setPageStep(qMax(1, int(innenHoehe)));
    VScroll1->setSingleStep(5);
    HScroll1->setMaximum(qMax(0, int(seiteBreiteMm() - innenBreite + 2 * VScroll1->width() / PixelProMm + 0.5)));
    HScroll1->setPageStep(qMax(1, int(innenBreite)));
    HScroll1->setSingleStep(5);
    schieben();
}

void frmVorschau::zeichnenUndZeigen(const std::function<void()>& zeichnen)
{
    try {
        zeichnen();
    } catch (...) {
        seitenZeigen();
        anzeigen();
        throw;
    }
    seitenZeigen();
    anzeigen();
}

void frmVorschau::schieben()
{
    const double v = VScroll1->value();
    const double h = quer_ ? HScroll1->value() : 0;
    for (int i : picVorschau.indizes())
        picVorschau(i)->move(pixel(-h), pixel(i * seiteHoeheMm() - v));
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
    const int breite = VScroll1->width(), hoehe = HScroll1->height();
    VScroll1->setGeometry(width() - breite, 0, breite, quer_ ? height() - hoehe : height());
    HScroll1->setGeometry(0, height() - hoehe, width() - breite, hoehe);
    const int b = cmdDrucken(0)->width(), h = cmdDrucken(0)->height();
    const int oben = height() - h - (quer_ ? hoehe : 0);
    cmdDrucken(1)->move(VScroll1->x() - b, oben);
    cmdDrucken(0)->move(VScroll1->x() - 2 * b, oben);
}

void frmVorschau::mouseDoubleClickEvent(QMouseEvent*)
{
    abfangen(QStringLiteral("Form_DblClick"), [this] { entladen(); });
}
