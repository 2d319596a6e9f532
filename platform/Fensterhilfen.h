#pragma once
// Small helpers the windows' handlers share: scaling a window from its 800 x 600 design to the
// screen, fitting texts to their controls, centring it, selecting a field's text, highlighting a
// field, and list tab stops.

#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStyle>
#include <cstdint>
#include <functional>

class QPainter;

class QLineEdit;
class QListWidget;
class QScreen;
class QWidget;

// FaktorX = screen width / 800, FaktorY = screen height / 600 (the design's pixels).
void FaktorenBerechnen();

// Scales the window (height, top, width, left) and every control on it, frames entered, by the
// table below; the window's own font stays. Controls get "Tahoma" (where it is missing, a
// metric-compatible face stands in for it, else a close one):
//   line (a QFrame drawn as a line)  both x ends * x, both y ends * y; no font
//   text box                         "Tahoma", font size unchanged; top, left, height, width scaled
//   vertical scroll bar              top, left, height scaled; width unchanged; no font
//   horizontal scroll bar            top, left, width scaled; height unchanged; no font
//   any other control                "Tahoma", font size * y; top, left, height, width scaled
// A step that fails is skipped; scaling never stops before the last control.
void FormAnpassen(QWidget* fenster, float x, float y);

// The factors that scale a design of `entwurf` pixels to the screen (FaktorX, FaktorY after
// FaktorenBerechnen) or, where the window with its frame would not fit the free part of the
// screen `frei`, smaller: the frame (title bar and borders) comes from the window manager only
// once the window is shown, so an allowance of Rahmenbreite x Rahmenhoehe stands in for it.
inline constexpr int Rahmenbreite = 16, Rahmenhoehe = 40;
QSizeF Einpassfaktoren(QSize entwurf, QSize frei);
// Scales the window from its design to the free part of its screen (FormAnpassen by
// Einpassfaktoren of its size); returns the factors used.
QSizeF FensterEinpassen(QWidget* fenster);

// How a face shrinks until a text fits: by `schritt` points down to `lesbar`, then, at that size,
// through the narrower stretches `breiten` (percent), then by `schritt` down to `kleinste`.
struct Einpassart
{
    qreal kleinste = 6;
    qreal schritt = 0.5;
    qreal lesbar = 0;   // 0: `kleinste`
    QList<int> breiten; // none: never narrower
};
// The largest face from `schrift` down the steps of `art` for which `passt` holds, else the
// smallest step; `schrift` itself where it fits already. The one measure-and-shrink of every
// caption, row title, group of captions and grid cell on screen.
QFont SchriftEinpassen(QFont schrift, const std::function<bool(const QFont&)>& passt, const Einpassart& art = {});
// A caption and the width it has.
struct Beschriftungsplatz
{
    QWidget* kontrolle;
    QString text;
    int breite;
};
// Captions of one kind that share one face: all get the largest from the first one's in which
// each fits.
void GemeinsamEinpassen(const QList<Beschriftungsplatz>& gruppe, const Einpassart& art = {});
// Sets the control's face, from the one it had when first fitted, to the one in which `text` is at
// most `breite` wide and its line at most `hoehe` high. A grid repeats its texts and sizes: each
// is measured once per program run.
void InhaltEinpassen(QWidget* kontrolle, const QString& text, int breite, int hoehe, const Einpassart& art = {});

// Every caption of the window that its control cuts (a label's line, or its text where it wraps;
// a button's line; a check box's or option's caption beside its indicator) is set in a smaller
// font (SchriftEinpassen), half a point at a time down to 6 points, until it fits: the face FormAnpassen scales
// may need more room than the design gave it. Positions and sizes stay. Hidden controls are
// fitted too, for when a mode shows them.
void BeschriftungenEinpassen(QWidget* fenster);
// The same for one control, from the font it had when first fitted: after its caption changed.
void BeschriftungEinpassen(QWidget* kontrolle);

// `schrift` in the face FormAnpassen gives the controls. A control made with it already is left
// as it is by FormAnpassen (text boxes keep their size anyway): a window of many fields sets each
// field's font once.
QFont Steuerschrift(QFont schrift);

// Makes the Tahoma face available (where the system does not offer it, the copy fonts-wine
// installs) and gives the family actually drawn for "Tahoma", so that start-up can tell when a
// stand-in is in use.
QString SchriftEinrichten();
// Before the application object is made: Qt's own event loop rather than GLib's. GLib's is woken
// by a system call for every event posted, and a window of hundreds of controls posts thousands
// of them while it opens. A QT_NO_GLIB the user has set stays as it is.
void EreignisschleifeEinrichten();

// The standard icon `bild` of the widget's style, made once per style and kind: the style draws
// it anew at every request, and every window asks for the same few.
QIcon Standardbild(const QWidget* w, QStyle::StandardPixmap bild);

// The screen a widget stands on, else the primary screen (null only without any screen).
const QScreen* BildschirmVon(const QWidget* w);

// Left edge := (screen width - window width) / 2; the top stays.
void FormZentrieren(QWidget* fenster);

// A shown window whose frame reaches beyond the free part of its screen moves back into it, up
// and to the left. The frame comes from the window manager: false while the window is not yet
// framed (nothing is moved then), true once it is.
bool RahmenEinpassen(QWidget* fenster);
// For a top-level window that is no Fenster (the help): sized from its design `entwurf` as the
// windows are (Einpassfaktoren), and placed by RahmenEinpassen whenever it is shown and framed.
void FensterImBildschirm(QWidget* fenster, QSize entwurf);

// Selects the whole text, so that typing replaces it (nothing is selected in an empty field).
void TextMarkieren(QLineEdit* feld);

// Stores the control's background colour in GespeicherteFarbe, then shows it in the system's
// highlight colour with white text. There is one stored colour for the whole program.
void Hervorheben(QWidget* w);
// Background := GespeicherteFarbe, text black.
void HervorhebenAus(QWidget* w);

// Selected text in a field shows the same letters as unselected: the selection reaches as high as
// the selected text does, so that the dots of a capital umlaut above the face's line stay ("MÜ"
// read "MU"). Once per program, for every field.
void MarkierungEinrichten();

// Read-only but readable: a control that is disabled (it takes no focus and no input) shows its
// text as when it is enabled, black where the style would grey it out; only its background
// tells it apart. Set once, it holds whenever the control is disabled later.
void LesbarGesperrt(QWidget* w);

// Called when a control gets the focus: a click that entered a text field does not put the
// cursor where the mouse was, so the text its GotFocus handler selected stays selected and
// typing replaces it. Other controls take their click as usual.
void MausLoslassen(QWidget* w);

// Before a handler of a scroll bar asks a question: the mouse held on its arrow or slider counts
// as released, so that the bar does not go on moving behind the box and ask again.
void LeisteLoslassen(QWidget* leiste);

// Gives the list exactly one tab stop, at round-half-even(position * 0.044) dialog units (a
// quarter of the list font's average character width each): 500 gives 22, 400 gives 18. Lines
// "code<TAB>text" then show aligned columns. The stop is kept in the list's property "Tabulator".
void TabulatorSetzen(QListWidget* liste, int16_t position);

// For a label that draws its text itself: the painter set up as QLabel sets up its own, with the
// label's ground filled where it fills it and the pen in its text colour.
void WieBeschriftungMalen(QPainter& p, const QLabel& l);

// Where a label's one-line text is drawn: its inside less its margin and the indent QLabel gives
// the text of a framed label (half an "x" of `schrift`), on the side the text is aligned to.
QRect Zeilenfeld(const QLabel& l, const QFont& schrift);
// The face in which the label's one-line text stands whole in its Zeilenfeld, with a pixel to
// spare: the label's own
// where it fits, else the largest smaller one (a quarter point at a time down to 5 points).
QFont ZeilenschriftEinpassen(const QLabel& l);

// A row title that shows its whole text: where the text is wider than the label, it is drawn in
// a smaller face (SchriftEinpassen, a quarter point at a time down to 5 points) instead of
// losing its start or its end. The label's own face stays as set (and as the window's scaling
// sets it); only the drawing shrinks.
class Passtitel : public QLabel
{
public:
    using QLabel::QLabel;
    // The face the text is drawn in: the label's own, or the largest smaller one that holds it.
    QFont schrift() const;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A heading whose words were spaced out with blanks to stand over their columns ("NR   Fach
// Std    Klasse"): blanks line up only in the font they were counted in. The text stays as given;
// each word is drawn at the left edge of its column's control (or, marked `davor`, ending just
// before it), wherever the window's font and scaling put that control. A word without a column
// follows the one before it.
class Spaltenkopf : public QLabel
{
public:
    struct Spalte
    {
        QPointer<QWidget> kontrolle;
        bool davor = false;
    };
    using QLabel::QLabel;
    void spaltenSetzen(const QList<Spalte>& spalten)
    {
        spalten_ = spalten;
        update();
    }
    // Where each word begins, in the label's own coordinates.
    QList<int> wortAnfaenge() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QList<Spalte> spalten_;
};
