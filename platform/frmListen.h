#pragma once
// The pick list. The window that offers it loads it with itself as opener, sets the caption,
// fills libListe with lines of an abbreviation padded to 4 characters, a tab and a name, places
// it next to the field in ZielTextfeld and shows it modally. A double click on a line sets
// ListenAuswahl to the line's position + 1 and writes the line's first 4 characters into
// ZielTextfeld; the list stays open for further picks, "Fertig" closes it.
//
// From the keyboard: the list opens with its first line highlighted, the arrows (or typing, the
// list's type-ahead) move the highlight, Enter takes the highlighted line as a double click does,
// Esc closes the list without taking one.
//
// The pick writes only into a field of the window that opened the list: a ZielTextfeld left over
// from another window, or none, is reported as a failure and receives nothing.

#include "platform/Fenster.h"

#include <QLineEdit>

class QListWidget;
class QPushButton;

// The text box the pick list writes into; the windows set it when such a box gets the focus.
extern QPointer<QLineEdit> ZielTextfeld;

class frmListen : public Fenster
{
public:
    explicit frmListen(Fenster* aufrufer);

    // Places the list just to the right of the field.
    void nebenFeld(const QWidget* feld);

    QListWidget* libListe;
    QPushButton* cmdWeiter;

protected:
    void Form_KeyDown(int& taste, Qt::KeyboardModifiers umschalt) override;
    void showEvent(QShowEvent* e) override;

private:
    void libListe_DblClick();

    QPointer<Fenster> aufrufer_;
};
