#pragma once
// Helpers for tests that drive windows with real events under the offscreen platform.

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class QLineEdit;
class QListWidget;
class QTextBrowser;
class QWidget;

namespace Testhilfen {

// Shows the window and waits until it is active, so that focus events reach its controls.
bool aktivieren(QWidget* fenster);
// Releases the windows unloaded so far (they release themselves once events are handled).
void entladeneFreigeben();

// The objectName of the control that has the focus; empty when none has.
QString fokusName();
// The text box of that name in the window; ends the test run when there is none.
QLineEdit* feld(const QWidget* fenster, const QString& name);
// How `tippen` enters a box and types.
struct Tippart
{
    // The focus must stay on the named box as it is entered (a failed comparison in the test);
    // without it the window may move the focus on and the text goes where it lands.
    bool fokusBleibt = false;
    // Every character as a key event of its own with its text, as a keyboard gives umlauts;
    // without it the text goes in as key clicks.
    bool zeichenweise = false;
    // The box is not left: the text stands typed, not yet validated.
    bool ohneTab = false;
};
// Enters the text box of that name, replaces its text as a user types, and leaves it with Tab.
void tippen(const QWidget* fenster, const QString& name, const QString& text, Tippart art = {});
// Replaces the text of the text box that has the focus and leaves it with Tab (a failed check in
// the test when no text box has it).
void eingeben(const QString& text, Tippart art = {});

// Lines 1 to 3 ("<spalte>1_s" to "<spalte>3_s") of the slots s = `von` to `bis` of a week grid.
QList<QWidget*> gitterfelder(const QWidget* fenster, const QString& spalte, int von, int bis);
// The most pixel rows by which two of the widgets cover each other where they also meet side by
// side: 1 or 2 where they share a border line, more where one hides part of another's text.
int groessteUeberdeckung(const QList<QWidget*>& widgets);

// The part of `w` seen in `fenster`: its rectangle in the window, clipped by every widget that
// holds it (empty where it is scrolled out of sight).
QRect sichtbarerTeil(const QWidget* w, const QWidget* fenster);
// The pairs of the widgets whose seen parts (sichtbarerTeil) cover each other, each described.
QStringList ueberdeckungen(const QList<QWidget*>& widgets, const QWidget* fenster);

// The darkest grey (0 black to 255 white) inside the widget's frame as it draws itself: below 64
// where its text stands black, about 190 where the style greys it out.
int dunkelsteTinte(QWidget* w);

// The controls shown in the window: labels, text boxes and buttons (not the panels and frames
// that hold them).
QList<QWidget*> gezeigteKontrollen(const QWidget* fenster);
// "name \"text\" (x,y wxh)": a control and its rectangle `ort`, for a failure's message.
QString beschreibung(const QWidget* w, const QRect& ort);
// The captions shown in the window that do not fit their control as it is drawn now, each as
// its control's description and the line cut: a label's line wider than its contents (or, when
// it wraps, its text taller than them), a button's line wider than the button less its margins,
// a check box's or option's indicator and caption wider than the control, a frame's title wider
// than the frame.
QStringList abgeschnitteneBeschriftungen(const QWidget* fenster);

// Waits until the window manager has framed the shown window and placed it, then gives where its
// frame leaves the free part of its screen ("frame x,y wxh outside x,y wxh"); empty where the
// window with its frame fits the screen.
QString rahmenAusserhalb(const QWidget* fenster);
// The controls shown in the window that do not lie wholly inside the control that holds them,
// each as "name (its place, its holder's size)".
QStringList abgeschnitteneKontrollen(const QWidget* fenster);
// The help window that is shown, if any.
QTextBrowser* hilfefenster();

// Runs `test` on the offscreen platform with one screen of 1024 x 768 at 96 dpi, as the
// secretary's, so that the windows scale as they do there; for a test's main. Run through
// tests/anzeige/mitX.sh, it uses that X server's screen of the same size.
int mitBildschirm1024(int argc, char** argv, const std::function<int(int, char**)>& test);

// Clicks row `zeile` of the list, then double-clicks it, as a user picks an entry.
void zeileDoppelklicken(QListWidget* liste, int zeile);

// The rows "Yes" and "No" of a column "ja", for a question answered either way.
void jaNeinZeilen();

} // namespace Testhilfen
