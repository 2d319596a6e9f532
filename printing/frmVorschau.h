#pragma once
// The print preview "Druckvorschau": the pages of a job as they will come out of the printer,
// one below the other, each under a band with its caption "Seite k von n", with scroll bars;
// the zoom box and the buttons keep a bar of their own below the pages. The reports draw on its
// pages through the drawing target `ziel()` exactly as on the printer; a page change there adds
// a page here. There is one preview; a new job replaces its pages.
//
// Units: the window and its pages work in millimetres of the screen (96 pixels to the inch). A
// page box is as large as the paper at the scale the job was drawn with (the window's scale from
// the 800 x 600 design, or the page fitted to the screen), times the zoom.
//
// Besides the scroll bars, the wheel and the keys scroll (Page Up/Down, arrows, Home/End); Ctrl
// with the wheel, Ctrl+Plus/Minus and the zoom box `cboZoom` zoom, Ctrl+0 goes back to 100 %.

#include "platform/Fenster.h"
#include "platform/Zeichenziel.h"

#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>
#include <functional>

// One page box: shows what was drawn on its page.
class Vorschauseite : public QWidget
{
    Q_OBJECT
public:
    explicit Vorschauseite(QWidget* eltern = nullptr);
    const Seite* seite = nullptr;
    double zoom = 1; // the preview's zoom: drawn millimetres to screen millimetres
    std::function<void()> doppelklick;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

class frmVorschau : public Fenster
{
public:
    // The preview, loaded when it is not open; its load reads DruckArt.
    static frmVorschau* laden();

    Steuerfeld<Vorschauseite> picVorschau{this, QStringLiteral("picVorschau")};
    Steuerfeld<QLabel> lbSeite{this, QStringLiteral("lbSeite")};
    Steuerfeld<QPushButton> cmdDrucken{this, QStringLiteral("cmdDrucken")}; // 0 "Ausdruck starten", 1 "Schließen"
    QScrollBar* VScroll1;
    QScrollBar* HScroll1;
    // The zoom in percent of the job's scale.
    QComboBox* cboZoom;
    // Index of the last page box.
    int16_t AzPicVor = 0;

    // What "Ausdruck starten" prints: the job of the window that opened the preview.
    std::function<void(QWidget* eigner)> Ausdruck;

    // The pages the next report draws on.
    Zeichenziel& ziel();
    // Starts a job on fresh pages, sized by DruckArt; "Ausdruck starten" is hidden until the
    // caller shows it.
    void neuerAuftrag();
    // Shows the pages drawn so far, each with its caption "Seite k von n", and sets the scroll range.
    void seitenZeigen();
    // Runs `zeichnen` on the job's pages, then shows them and the window, also what was drawn
    // before a failure (which goes on to the caller).
    void zeichnenUndZeigen(const std::function<void()>& zeichnen);
    // The zoom (1 = the page as the job set it up), kept between 0.5 and 4; the pages keep the
    // place shown at the top left.
    double zoom() const { return zoom_; }
    void zoomSetzen(double zoom);

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void Form_KeyDown(int& taste, Qt::KeyboardModifiers umschalt) override;

private:
    // The page area, its scroll bars and the control bar below them, whatever the size.
    void randAnordnen();
    // The band above each page that holds its caption.
    double kopfMm() const;
    frmVorschau();
    class Seiten;
    void seitengroesseSetzen();
    void schieben();
    void cmdDrucken_Click(int i);
    double seiteBreiteMm() const;
    double seiteHoeheMm() const;
    // Scrolling and zooming by key; false for a key that does neither.
    bool taste(int taste, Qt::KeyboardModifiers umschalt);
    void zoomSchritt(int richtung);
    bool waagrechtScrollen() const;

    std::unique_ptr<Seiten> seiten_;
    QWidget* flaeche_;
    bool quer_ = false;
    double massstab_ = 1; // the scale the job drew with: drawn millimetres per paper millimetre
    double zoom_ = 1;
};
