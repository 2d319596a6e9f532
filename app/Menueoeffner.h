#pragma once
// How the menus open the windows of their buttons.
//
// Each menu keeps one table of the windows it opens, by window name, each with the opener that
// loads it. A window that is not yet part of the program has an empty opener: its buttons are
// shown where they belong, but disabled, with a notice. Enabling one is filling in its opener.

#include "platform/Fenster.h"

#include <QString>
#include <functional>
#include <map>

class QFrame;
class QPushButton;
class QRect;

using Fensteroeffner = std::function<Fenster*()>;
using Fenstertabelle = std::map<QString, Fensteroeffner>;

// "Dieser Programmteil ist noch nicht verfügbar."
extern const QString NichtVerfuegbarText;

// The loaded window of that name, else a new one from the opener (not shown); null when the
// opener is empty.
Fenster* FensterLaden(const QString& name, const Fensteroeffner& oeffner);
// The same, shown without being modal; an open window is only brought to the front.
Fenster* FensterZeigen(const QString& name, const Fensteroeffner& oeffner);
// Unloads the loaded window of that name, if any.
void FensterEntladen(const QString& name);
// Closes every loaded window but `bleibt`, the last loaded first, each as its close box does (a
// window with unsaved work asks its own question). False, and the remaining windows stay, as
// soon as one refuses to close.
bool AndereFensterSchliessen(const Fenster* bleibt);

// A button whose part is missing: disabled, with the notice as its tool tip. With the part
// present the button is enabled and keeps no notice.
void VerfuegbarkeitSetzen(QPushButton* knopf, bool verfuegbar);
// Said when a missing part is asked for all the same (the handler run without its button).
void NichtVerfuegbarMelden();

// What both menus are built of. The frame `Frame1` at `rahmen` in the 800 x 600 window, with
// the bold heading `Label1` centred at its top.
struct Menuerahmen
{
    QFrame* Frame1;
    Beschriftung* Label1;
};
Menuerahmen MenuerahmenBauen(Fenster& menue, const QRect& rahmen);
// A button of the menu: element `i` of `feld` in `eltern` with its text, in row `zeile` of rows
// `abstand` apart.
QPushButton* MenueknopfBauen(Steuerfeld<QPushButton>& feld, int i, QWidget* eltern, int x, int zeile, int breite,
                             int abstand, const QString& text);
// The help (element 0) and quit (element 1) buttons at the foot of the menu, in `fuss`.
void FussknoepfeBauen(Steuerfeld<QPushButton>& cmdBeenden, QWidget* fuss);
// Every loaded button of `feld` that opens a window (`fensterDesKnopfs` names it, empty for
// none) is enabled when the table has its opener.
void KnoepfeFreigeben(Steuerfeld<QPushButton>& feld, QString (*fensterDesKnopfs)(int), Fenstertabelle& tabelle);
