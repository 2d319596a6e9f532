#pragma once
// The drawing target of the reports: a printer, a PDF file, the pages of the preview, or a
// recording for tests. Every target works in millimetres from the top left corner of its
// drawable area (on a printer the printable area, as the printer's own coordinates begin there);
// the y of a text is the bottom of its line. The reports never know which target they draw on.
//
// Settings stay on the target from one operation to the next, as the reports expect: a line is
// drawn in the fore colour of the last text, with the line width set last.

#include <QImage>
#include <QList>
#include <QRgb>
#include <QSizeF>
#include <QString>

class QPainter;
class QPaintDevice;

// What a printer tells of its page, in device dots.
struct Geraetedaten
{
    double dpiX = 600, dpiY = 600;
    double druckbarBreite = 0, druckbarHoehe = 0; // printable area
    double versatzLinks = 0, versatzOben = 0;     // physical offset of the printable area
};

// One recorded drawing operation, in target millimetres, with the settings it was drawn with.
struct Zeichenbefehl
{
    enum Art { Text, Linie, Rechteck, Ellipse, Bild };
    Art art = Text;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // Text: x, bottom; Ellipse: centre, radius, aspect;
                                           // Bild: the corners of its rectangle
    QString text;
    QString schrift;
    double groesse = 0; // points
    bool fett = false;
    bool transparent = true;
    QRgb farbe = 0xff000000;      // fore colour: text, lines, outlines
    int linienBreite = 1;         // device pixels of the target
    int fuellStil = 1;            // 0 solid, 1 transparent
    QRgb fuellFarbe = 0xff000000; // inside of rectangles and ellipses
    QImage bild;
};

using Seite = QList<Zeichenbefehl>;

// One piece of a line in its own face: a subject in bold, its week mark "(u)" smaller after it.
struct Textstueck
{
    QString text;
    double groesse = 10; // points
    bool fett = false;
};

class Zeichenziel
{
public:
    virtual ~Zeichenziel() = default;

    // Text settings.
    QString FontName = QStringLiteral("Arial");
    double FontSize = 10;
    bool FontBold = false;
    bool FontTransparent = true;
    QRgb ForeColor = 0xff000000;
    // Fill settings of closed shapes: 0 solid, 1 transparent.
    int FillStyle = 1;
    QRgb FillColor = 0xff000000;
    // Line width in device pixels.
    int DrawWidth = 1;

    // Width and height of a text with the current font, in millimetres.
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;

    // A text with its left end at x and the bottom of its line at y.
    void Text(double x, double yUnten, const QString& text);
    // A line that must stay inside its cell: the pieces one after the other from (x, yUnten), in
    // the current font name and colour, at their own sizes where together they are at most
    // `breite` wide and their letters (top of a capital to the foot of a descender) at most `hoehe`
    // high, else all smaller by one factor until they are (`hoehe` 0: any height). A long text is
    // thus never drawn into the neighbouring cell or line. The font settings are those of the
    // last piece afterwards. Returns the factor, 1 where the line fits as it is.
    double TextEinpassen(double x, double yUnten, const QList<Textstueck>& stuecke, double breite, double hoehe = 0);
    // The factor TextEinpassen draws the pieces with, measured without drawing: 1 where they fit.
    double Einpassfaktor(const QList<Textstueck>& stuecke, double breite, double hoehe = 0) const;
    // One text in the current font; the font settings stay as they were.
    double TextEinpassen(double x, double yUnten, const QString& text, double breite, double hoehe = 0);
    // The height of the letters of a line in the current font, as TextEinpassen measures it.
    double SchriftHoehe() const;
    void Line(double x1, double y1, double x2, double y2);
    void Rechteck(double x1, double y1, double x2, double y2);
    // A circle of radius r around (x, y), an ellipse for an aspect other than 1 (height / width).
    void Ellipse(double x, double y, double radius, double aspekt);
    // An image stretched into the rectangle from (x1, y1) to (x2, y2): a window printed as it
    // stands on the screen.
    void Bild(double x1, double y1, double x2, double y2, const QImage& bild);

    // Pixels per millimetre horizontally: the conversion of line widths.
    virtual double pixelProMm() const = 0;

    // Only a printer has pages of its own, a document and copies; the preview starts a new page
    // on NewPage and ignores the rest.
    virtual bool istDrucker() const { return false; }
    virtual void NewPage() {}
    virtual void EndDoc() {}
    // Ends an unfinished document without printing it.
    virtual void KillDoc() {}
    virtual int Copies() const { return 1; }
    virtual void setCopies(int) {}
    virtual void setQuerformat(bool) {}
    virtual bool querformat() const { return false; }
    virtual Geraetedaten geraet() const { return {}; }
    // Inner size of the window that shows a preview page, in millimetres (the fit question of the
    // preview scales the page to it).
    virtual QSizeF fensterInnenMm() const { return {800 * 25.4 / 96, 600 * 25.4 / 96}; }

protected:
    virtual void ausfuehren(const Zeichenbefehl& befehl) = 0;

private:
    Zeichenbefehl befehl(Zeichenbefehl::Art art) const;
};

// The image as large as the drawable area takes it with its proportions kept, at the top left:
// a window printed as one picture on its page.
void BildEinpassen(Zeichenziel& ziel, const QImage& bild);

// Draws one recorded operation on a painter whose unit is `pixelProMm` device pixels per
// millimetre; the target's line widths are converted by `zielPixelProMm`.
void BefehlZeichnen(QPainter& maler, const Zeichenbefehl& befehl, double pixelProMm, double zielPixelProMm);

// Keeps what is drawn, page by page: the preview's pages and the tests' target. As a printer it
// also counts documents and copies, with a page geometry the test chooses.
class Aufzeichnungsziel : public Zeichenziel
{
public:
    // `pixelProZoll`: the device resolution of line widths (a screen has 96).
    explicit Aufzeichnungsziel(double pixelProZoll = 96, bool drucker = false);

    QList<Seite> seiten{Seite{}};
    // Every printer call in order: "NewPage", "EndDoc", "KillDoc", "Copies=n", "Querformat=0/1".
    QStringList protokoll;
    Geraetedaten daten;
    QSizeF fensterInnen{800 * 25.4 / 96, 600 * 25.4 / 96};

    // All texts of all pages, in drawing order.
    QList<Zeichenbefehl> texte() const;
    // The first text equal to `text` (trimmed); a command with empty text when none is.
    Zeichenbefehl textSuchen(const QString& text) const;
    QList<Zeichenbefehl> linien() const;
    // Where a recorded text ends on the right, measured with its own font.
    static double rechtesEnde(const Zeichenbefehl& text);
    // Where the letters of a recorded text reach up to, as TextEinpassen measures them.
    static double buchstabenOben(const Zeichenbefehl& text);

    double pixelProMm() const override { return pixelProZoll_ / 25.4; }
    bool istDrucker() const override { return drucker_; }
    void NewPage() override;
    void EndDoc() override;
    void KillDoc() override;
    int Copies() const override { return kopien_; }
    void setCopies(int n) override;
    void setQuerformat(bool quer) override;
    bool querformat() const override { return quer_; }
    Geraetedaten geraet() const override { return daten; }
    QSizeF fensterInnenMm() const override { return fensterInnen; }

protected:
    void ausfuehren(const Zeichenbefehl& befehl) override;

private:
    double pixelProZoll_;
    bool drucker_;
    int kopien_ = 1;
    bool quer_ = false;
};
