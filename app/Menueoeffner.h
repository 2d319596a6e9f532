#pragma once
// How the menus open the windows of their buttons.
//
// Each menu keeps one table of the windows it opens, by window name, each with the opener that
// loads it; the program fills in the subsystems' openers as it is assembled (FensterAnmelden).

#include "platform/Fenster.h"

#include <QString>
#include <functional>
#include <map>

class QFrame;
class QPushButton;
class QRect;

using Fensteroeffner = std::function<Fenster*()>;
using Fenstertabelle = std::map<QString, Fensteroeffner>;

// The loaded window of that name, else a new one from the opener (not shown); null when the
// opener is empty.
Fenster* FensterLaden(const QString& name, const Fensteroeffner& oeffner);
// The same, shown without being modal; an open window is only brought to the front. Null, and
// nothing shown, when the opener is empty.
Fenster* FensterZeigen(const QString& name, const Fensteroeffner& oeffner);
// Unloads the loaded window of that name, if any.
void FensterEntladen(const QString& name);
// Closes every loaded window but `bleibt`, the last loaded first, each as its close box does (a
// window with unsaved work asks its own question, with "Abbrechen" among its answers). False, and
// the remaining windows stay, as soon as one refuses to close.
bool AndereFensterSchliessen(const Fenster* bleibt);

// What both menus are built of. The frame `Frame1` at `rahmen` in the window of the design size
// below, with the bold heading `Label1` centred at its top.
constexpr int MenueBreite = 796, MenueHoehe = 576;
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
