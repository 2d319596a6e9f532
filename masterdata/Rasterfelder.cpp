#include "masterdata/Rasterfelder.h"

#include "core/Textroutinen.h"
#include "masterdata/Rasterregeln.h"
#include "platform/Fensterhilfen.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QPainter>
#include <QStringList>
#include <algorithm>

namespace Rasterfelder {

void FensterEinrichten(Fenster& fenster, const QString& titel, int hoehe)
{
    fenster.setWindowTitle(titel);
    fenster.EnterAlsTab = true;
    // A little narrower than the screen, so that the window manager's borders fit beside it.
    fenster.setGeometry(0, 30, 796, hoehe);
    QFont schrift = fenster.font();
    schrift.setPointSize(8);
    fenster.setFont(schrift);
}

QGroupBox* ZeilenrahmenAnlegen(Fenster& fenster, const QString& titel, int breite, int hoehe)
{
    auto* rahmen = new QGroupBox(titel, &fenster);
    fenster.steuer(rahmen, QStringLiteral("Frame1"));
    rahmen->setGeometry(4, 4, breite, hoehe);
    return rahmen;
}

QLineEdit* FeldAnlegen(Steuerfeld<QLineEdit>& feld, int r, QWidget* eltern, const QRect& ort, int laenge)
{
    QLineEdit* t = feld.laden(r, eltern);
    // Made in the face the window's scaling gives its fields, which then leaves them alone: a
    // font set on a new field costs less than one changed on a field of a full grid.
    t->setFont(Steuerschrift(eltern->font()));
    t->setGeometry(ort);
    t->setTextMargins(0, 0, 0, 0);
    // A column the window computes (sums, steps, a subject's Zeitwert) is disabled, and read.
    LesbarGesperrt(t);
    if (laenge > 0)
        t->setMaxLength(laenge);
    return t;
}

QGroupBox* AktionsrahmenAnlegen(Fenster& fenster, const QRect& ort)
{
    auto* rahmen = new QGroupBox(QStringLiteral("Mögliche Aktionen"), &fenster);
    fenster.steuer(rahmen, QStringLiteral("Frame2"));
    rahmen->setGeometry(ort);
    return rahmen;
}

void KnoepfeAnlegen(Steuerfeld<QPushButton>& feld, QWidget* eltern, std::span<const Knopf> knoepfe)
{
    for (const Knopf& k : knoepfe) {
        QPushButton* b = feld.laden(k.index, eltern);
        b->setGeometry(k.ort);
        if (*k.text)
            b->setText(QString::fromUtf8(k.text));
        else
            b->setIcon(Standardbild(eltern, k.bild));
        b->setToolTip(QString::fromUtf8(k.tipp));
    }
}

void TabfolgeSetzen(const QList<QWidget*>& folge)
{
    for (int i = 1; i < folge.size(); ++i)
        QWidget::setTabOrder(folge[i - 1], folge[i]);
}

int KurzfeldBetreten(const Steuerfeld<QLineEdit>& tbKurz, int r)
{
    const int ziel = Rasterregeln::ZeileOhneLuecke(r, [&tbKurz](int i) { return IstLeer(tbKurz(i)->text()); });
    if (ziel != r)
        tbKurz(ziel)->setFocus();
    return ziel;
}

bool FeldBetreten(const Steuerfeld<QLineEdit>& tbKurz, int r, QLineEdit* feld)
{
    if (IstLeer(tbKurz(r)->text())) {
        tbKurz(r)->setFocus();
        return false;
    }
    TextMarkieren(feld);
    return true;
}

Spaltenkopf::Spaltenkopf(QWidget* eltern, std::span<const Spalte> spalten, int blockBreite, const QString& text)
    : QLabel(eltern), spalten_(spalten.begin(), spalten.end()), blockBreite_(blockBreite)
{
    if (!text.isEmpty()) {
        setText(text);
        return;
    }
    QStringList titel;
    for (const Spalte& s : spalten_)
        titel << QString::fromUtf8(s.titel);
    setText(titel.join(QLatin1Char('\t')));
}

void Spaltenkopf::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const double mass = width() / double(blockBreite_);
    // A face wider than the design's shrinks until every name fits over its column.
    QFont schrift = font();
    double enger = 1.0;
    for (const Spalte& s : spalten_)
        enger = std::min(enger, s.breite * mass / QFontMetricsF(schrift).horizontalAdvance(QString::fromUtf8(s.titel)));
    if (enger < 1.0 && schrift.pointSizeF() > 0)
        schrift.setPointSizeF(schrift.pointSizeF() * enger);
    p.setFont(schrift);
    for (const Spalte& s : spalten_)
        p.drawText(QRectF(s.links * mass, 0, s.breite * mass, height()), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(s.titel));
}

} // namespace Rasterfelder
