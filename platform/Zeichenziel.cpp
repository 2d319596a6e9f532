/*
 * Turns drawing calls in millimetres into command records, measures and fits their texts, and
 * paints or records them. The drawing methods of Zeichenziel copy the current font, pen and fill
 * into a Zeichenbefehl and hand it to ausfuehren, so this state must be set before the call it is
 * meant for. Aufzeichnungsziel stores the commands page by page, while BefehlZeichnen paints a
 * single one at a given scale. Measuring and painting draw on the same store of font metrics,
 * which keeps painted texts where the layout put them.
 */
#include "platform/Zeichenziel.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace {

// Texts are measured at one high resolution for every target, so that a report lays out its
// page the same on the printer, in a PDF and in the preview.
constexpr double MessZoll = 1200;

// One pixel is enough, as only the resolution of the image counts: 1200 dots per inch are 47244
// per metre.
const QPaintDevice& messgeraet()
{
    static const QImage bild = [] {
        QImage b(1, 1, QImage::Format_ARGB32);
        const int proMeter = int(MessZoll / 0.0254 + 0.5);
        b.setDotsPerMeterX(proMeter);
        b.setDotsPerMeterY(proMeter);
        return b;
    }();
    return bild;
}

QFont schriftVon(const QString& name, double groesse, bool fett)
{
    QFont f(name);
    // Qt refuses a point size of 0 or less, so 0.1 stands in for it.
    f.setPointSizeF(groesse > 0 ? groesse : 0.1);
    f.setBold(fett);
    // Hinting fits glyphs to the pixels of a device, which would make widths depend on its
    // resolution.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// A face's metrics and the widths of the texts measured in it. A plan prints hundreds of cells in
// the same few faces, and fitting a text measures it again at each trial size: setting up a face
// and shaping a text each time cost more than drawing the page.
struct Messung
{
    QFontMetricsF metrik;
    QHash<QString, double> breiten; // in millimetres
};

// Finds or builds the entry of a face in this thread's store. The reference stays good while other
// faces are added, but ends when a new face finds 512 entries and clears the store, so use it at
// once or copy what is needed.
Messung& messung(const QString& name, double groesse, bool fett)
{
    using Schluessel = std::tuple<QString, double, bool>;
    thread_local std::map<Schluessel, Messung> bekannt;
    Schluessel schluessel{name, groesse, fett};
    if (const auto it = bekannt.find(schluessel); it != bekannt.end())
        return it->second;
    // Fitting tries sizes of every value: the store is bounded.
    if (bekannt.size() >= 512)
        bekannt.clear();
    return bekannt
        .emplace(std::move(schluessel),
                 Messung{QFontMetricsF(schriftVon(name, groesse, fett), const_cast<QPaintDevice*>(&messgeraet())), {}})
        .first->second;
}

const QFontMetricsF& metrik(const QString& name, double groesse, bool fett)
{
    return messung(name, groesse, fett).metrik;
}

double textBreite(const QString& name, double groesse, bool fett, const QString& text)
{
    Messung& m = messung(name, groesse, fett);
    if (const auto it = m.breiten.constFind(text); it != m.breiten.cend())
        return *it;
    // Checked only before an insert, so a width already known is returned without clearing
    // anything.
    if (m.breiten.size() >= 4096)
        m.breiten.clear();
    // The advance comes in dots of the measuring device: 600 dots are half an inch, 12.7 mm.
    const double b = m.metrik.horizontalAdvance(text) * 25.4 / MessZoll;
    m.breiten.insert(text, b);
    return b;
}

} // namespace

double Zeichenziel::TextWidth(const QString& text) const
{
    return textBreite(FontName, FontSize, FontBold, text);
}

// The text is ignored: the result is the full height of one line, even if the text has several.
double Zeichenziel::TextHeight(const QString&) const
{
    return metrik(FontName, FontSize, FontBold).height() * 25.4 / MessZoll;
}

namespace {

// From the top of a capital to the foot of a descender: what a reader sees of a line, so that
// two lines closer than their font's full line height still do not touch.
double buchstabenHoehe(const QString& name, double groesse, bool fett)
{
    const QFontMetricsF& m = metrik(name, groesse, fett);
    return (m.capHeight() + m.descent()) * 25.4 / MessZoll;
}

// Measures the piece anew at the scaled size instead of multiplying its old width.
double breiteVon(const QString& name, const Textstueck& s, double faktor)
{
    return textBreite(name, s.groesse * faktor, s.fett, s.text);
}

} // namespace

double Zeichenziel::SchriftHoehe() const
{
    return buchstabenHoehe(FontName, FontSize, FontBold);
}

// Gives the factor for all font sizes at which the pieces, set side by side, fit the width and the
// tallest fits the height. It is never above 1, so text is not enlarged; a hoehe of 0 or less sets
// no height limit.
double Zeichenziel::Einpassfaktor(const QList<Textstueck>& stuecke, double breite, double hoehe) const
{
    const auto masse = [&](double faktor) {
        double b = 0, h = 0;
        for (const Textstueck& s : stuecke) {
            b += breiteVon(FontName, s, faktor);
            h = std::max(h, buchstabenHoehe(FontName, s.groesse * faktor, s.fett));
        }
        return std::pair{b, h};
    };
    double faktor = 1;
    // Font widths do not shrink quite in proportion to the size: a few steps close in on it.
    for (int i = 0; i < 8; ++i) {
        const auto [b, h] = masse(faktor);
        // With b 100 and breite 80, f is 0.8 and faktor becomes 0.792 below; the next round
        // measures at that size and stops once nothing is too large.
        double f = b > breite && b > 0 ? breite / b : 1;
        if (hoehe > 0 && h > hoehe)
            f = std::min(f, hoehe / h);
        if (f >= 1)
            break;
        // The extra hundredth goes slightly below the computed size, so that rounds are not spent
        // on tiny overshoots.
        faktor *= f * 0.99;
    }
    return faktor;
}

// Draws the pieces from left to right with one common factor, so their sizes keep their
// proportions. FontSize and FontBold are left as the last piece had them.
double Zeichenziel::TextEinpassen(double x, double yUnten, const QList<Textstueck>& stuecke, double breite,
                                  double hoehe)
{
    const double faktor = Einpassfaktor(stuecke, breite, hoehe);
    for (const Textstueck& s : stuecke) {
        FontSize = s.groesse * faktor;
        FontBold = s.fett;
        Text(x, yUnten, s.text);
        // The same measure as in the fit, so the pieces together take up the width that was
        // checked.
        x += breiteVon(FontName, s, faktor);
    }
    return faktor;
}

// The list version changes the font state, so it is saved here and put back: at FontSize 10 and
// factor 0.792 the text is drawn at 7.92, and FontSize is 10 again afterwards.
double Zeichenziel::TextEinpassen(double x, double yUnten, const QString& text, double breite, double hoehe)
{
    const double groesse = FontSize;
    const bool fett = FontBold;
    const double faktor = TextEinpassen(x, yUnten, {Textstueck{text, groesse, fett}}, breite, hoehe);
    FontSize = groesse;
    FontBold = fett;
    return faktor;
}

// Copies the drawing state, so later changes to it do not reach a command already made. The
// coordinates are left to the caller.
Zeichenbefehl Zeichenziel::befehl(Zeichenbefehl::Art art) const
{
    Zeichenbefehl b;
    b.art = art;
    b.schrift = FontName;
    b.groesse = FontSize;
    b.fett = FontBold;
    b.transparent = FontTransparent;
    b.farbe = ForeColor;
    b.linienBreite = DrawWidth;
    b.fuellStil = FillStyle;
    b.fuellFarbe = FillColor;
    return b;
}

// yUnten is the bottom of the full line, descender included, not the baseline.
void Zeichenziel::Text(double x, double yUnten, const QString& text)
{
    Zeichenbefehl b = befehl(Zeichenbefehl::Text);
    b.x1 = x;
    b.y1 = yUnten;
    b.text = text;
    ausfuehren(b);
}

void Zeichenziel::Line(double x1, double y1, double x2, double y2)
{
    Zeichenbefehl b = befehl(Zeichenbefehl::Linie);
    b.x1 = x1, b.y1 = y1, b.x2 = x2, b.y2 = y2;
    ausfuehren(b);
}

void Zeichenziel::Rechteck(double x1, double y1, double x2, double y2)
{
    Zeichenbefehl b = befehl(Zeichenbefehl::Rechteck);
    b.x1 = x1, b.y1 = y1, b.x2 = x2, b.y2 = y2;
    ausfuehren(b);
}

// Here x2 and y2 carry the radius and the aspect, not a second corner; BefehlZeichnen reads them
// so.
void Zeichenziel::Ellipse(double x, double y, double radius, double aspekt)
{
    Zeichenbefehl b = befehl(Zeichenbefehl::Ellipse);
    b.x1 = x, b.y1 = y, b.x2 = radius, b.y2 = aspekt;
    ausfuehren(b);
}

void Zeichenziel::Bild(double x1, double y1, double x2, double y2, const QImage& bild)
{
    Zeichenbefehl b = befehl(Zeichenbefehl::Bild);
    b.x1 = x1, b.y1 = y1, b.x2 = x2, b.y2 = y2;
    b.bild = bild;
    ausfuehren(b);
}

void BildEinpassen(Zeichenziel& ziel, const QImage& bild)
{
    // A null image has no width or height to divide by below.
    if (bild.isNull())
        return;
    const Geraetedaten g = ziel.geraet();
    double breite = g.druckbarBreite / g.dpiX * 25.4;
    double hoehe = g.druckbarHoehe / g.dpiY * 25.4;
    if (breite <= 0 || hoehe <= 0) {
        // A target that tells no page: A4 as it is turned.
        breite = ziel.querformat() ? 297 : 210;
        hoehe = ziel.querformat() ? 210 : 297;
    }
    // The smaller ratio keeps the proportions: 1000 by 500 pixels on 210 by 297 mm give 0.21, so
    // the image is 210 by 105 mm. Small images are enlarged the same way.
    const double massstab = std::min(breite / bild.width(), hoehe / bild.height());
    ziel.Bild(0, 0, bild.width() * massstab, bild.height() * massstab, bild);
}

// pixelProMm is the scale of the painter, zielPixelProMm the resolution that line widths refer to.
void BefehlZeichnen(QPainter& maler, const Zeichenbefehl& b, double pixelProMm, double zielPixelProMm)
{
    const auto p = [pixelProMm](double x, double y) { return QPointF(x * pixelProMm, y * pixelProMm); };
    // A width of 3 at 12 target pixels per mm is 0.25 mm, or 1 pixel when painted at 4 per mm.
    // Width 0 counts as 1.
    const double breite = qMax(1, b.linienBreite) / zielPixelProMm * pixelProMm;
    QPen stift(QColor::fromRgb(b.farbe), breite);
    // Qt's default cap would lengthen each line by half its width at both ends.
    stift.setCapStyle(Qt::FlatCap);
    maler.setPen(stift);
    maler.setBrush(b.fuellStil == 0 ? QBrush(QColor::fromRgb(b.fuellFarbe)) : QBrush(Qt::NoBrush));
    switch (b.art) {
    // Qt turns points into pixels by the device's logical dpi, so the size is corrected for the
    // scale: 10 points at 4 pixels per mm on a 96 dpi device become about 10.58.
    case Zeichenbefehl::Text: {
        // Point sizes are physical: a point is 1/72 inch on every device, whatever its resolution.
        QFont f = schriftVon(b.schrift, b.groesse * pixelProMm * 25.4 / maler.device()->logicalDpiY(), b.fett);
        // Metrics of the unscaled size, as the layout used them; a copy, since textBreite goes to
        // the same store.
        const QFontMetricsF m = metrik(b.schrift, b.groesse, b.fett);
        const double faktor = pixelProMm * 25.4 / MessZoll;
        maler.setFont(f);
        const double oben = b.y1 - m.height() * 25.4 / MessZoll;
        // The white box must come before the text, or it would cover it.
        if (!b.transparent) {
            const double w = textBreite(b.schrift, b.groesse, b.fett, b.text);
            maler.fillRect(QRectF(p(b.x1, oben), p(b.x1 + w, b.y1)), Qt::white);
        }
        // drawText expects the baseline, which lies one ascent below the top of the line.
        maler.drawText(p(b.x1, oben) + QPointF(0, m.ascent() * faktor), b.text);
        break;
    }
    case Zeichenbefehl::Linie:
        maler.drawLine(p(b.x1, b.y1), p(b.x2, b.y2));
        break;
    case Zeichenbefehl::Rechteck:
        // The corners may be given in any order.
        maler.drawRect(QRectF(p(b.x1, b.y1), p(b.x2, b.y2)).normalized());
        break;
    case Zeichenbefehl::Bild:
        maler.setRenderHint(QPainter::SmoothPixmapTransform);
        maler.drawImage(QRectF(p(b.x1, b.y1), p(b.x2, b.y2)).normalized(), b.bild);
        break;
    case Zeichenbefehl::Ellipse: {
        // The longer half axis is the radius: radius 10 gives 5 across and 10 down at aspect 2,
        // but 10 across and 5 down at aspect 0.5.
        const double rx = b.y2 > 1 ? b.x2 / b.y2 : b.x2;
        const double ry = b.y2 > 1 ? b.x2 : b.x2 * b.y2;
        maler.drawEllipse(p(b.x1, b.y1), rx * pixelProMm, ry * pixelProMm);
        break;
    }
    }
}

Aufzeichnungsziel::Aufzeichnungsziel(double pixelProZoll, bool drucker) : pixelProZoll_(pixelProZoll), drucker_(drucker)
{
    daten.dpiX = daten.dpiY = pixelProZoll;
}

// Needs at least one page in seiten, as the command goes to the last.
void Aufzeichnungsziel::ausfuehren(const Zeichenbefehl& befehl)
{
    seiten.last() << befehl;
}

QList<Zeichenbefehl> Aufzeichnungsziel::texte() const
{
    QList<Zeichenbefehl> liste;
    for (const Seite& s : seiten)
        for (const Zeichenbefehl& b : s)
            if (b.art == Zeichenbefehl::Text)
                liste << b;
    return liste;
}

// Blanks at both ends are ignored. The first match in page order wins; without one, a default
// command comes back.
Zeichenbefehl Aufzeichnungsziel::textSuchen(const QString& text) const
{
    for (const Zeichenbefehl& b : texte())
        if (b.text.trimmed() == text.trimmed())
            return b;
    return {};
}

QList<Zeichenbefehl> Aufzeichnungsziel::linien() const
{
    QList<Zeichenbefehl> liste;
    for (const Seite& s : seiten)
        for (const Zeichenbefehl& b : s)
            if (b.art == Zeichenbefehl::Linie)
                liste << b;
    return liste;
}

// Uses the font stored in the command, not the target's current one.
double Aufzeichnungsziel::rechtesEnde(const Zeichenbefehl& text)
{
    return text.x1 + textBreite(text.schrift, text.groesse, text.fett, text.text);
}

double Aufzeichnungsziel::buchstabenOben(const Zeichenbefehl& text)
{
    return text.y1 - buchstabenHoehe(text.schrift, text.groesse, text.fett);
}

void Aufzeichnungsziel::NewPage()
{
    protokoll << QStringLiteral("NewPage");
    seiten << Seite{};
}

void Aufzeichnungsziel::EndDoc()
{
    protokoll << QStringLiteral("EndDoc");
}

// Only logs the call; the pages recorded so far stay.
void Aufzeichnungsziel::KillDoc()
{
    protokoll << QStringLiteral("KillDoc");
}

void Aufzeichnungsziel::setCopies(int n)
{
    kopien_ = n;
    protokoll << QStringLiteral("Copies=%1").arg(n);
}

// Logged in the same list as the page calls, so protokoll also shows their order: true gives
// "Querformat=1".
void Aufzeichnungsziel::setQuerformat(bool quer)
{
    quer_ = quer;
    protokoll << QStringLiteral("Querformat=%1").arg(quer ? 1 : 0);
}
