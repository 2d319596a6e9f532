#pragma once
// The list of the official reduction codes, from which the teaching-load form takes the kind of
// a reduction. The form sets its row number Ind, loads the list, fills it (ListeFuellen), places
// it and shows it modally; a double click writes the line's 2-character code into the form's
// label lbErmäßigungArt(Ind) and closes the list. Closing it otherwise changes nothing.
//
// From the keyboard, as the other pick lists: the list opens with its first line highlighted, the
// arrows (or typing) move the highlight, Enter takes the highlighted line as a double click does,
// Esc closes the list without taking one.

#include "platform/Fenster.h"

class QListWidget;

// What the list needs of the teaching-load form (frmDeputatPlan): the form writes the chosen
// code into its label lbErmäßigungArt(ind), ind 1 to 6 as the list has checked it. The loaded
// window that implements this receives it.
class Ermaessigungsziel
{
public:
    virtual ~Ermaessigungsziel() = default;
    virtual void ErmaessigungsartSetzen(int ind, const QString& code) = 0;
};

class frmAbkürzungen : public Fenster
{
public:
    explicit frmAbkürzungen(QWidget* eltern = nullptr);

    // Clears the list and adds the 26 records of "Abkuerz.PVQ" in the program directory as the
    // 2-character code, a tab and the 40-character text; missing records are blank.
    void ListeFuellen();

    QListWidget* libAbkürz;
    // The reduction row (1 to 6) of the teaching-load form the chosen code goes into; set by the
    // form before it shows the list. Another number is a failure, reported on the double click.
    int16_t Ind = 0;

protected:
    void Form_KeyDown(int& taste, Qt::KeyboardModifiers umschalt) override;
    void showEvent(QShowEvent* e) override;

private:
    void libAbkürz_DblClick();
};
