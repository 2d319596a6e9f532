#pragma once
// How the fields of the master-data grids (classes, teachers, rooms, subjects) are entered: a
// row is filled only below a filled one, and a row's other fields wait for its abbreviation.

#include "platform/Fenster.h"

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStyle>
#include <span>
#include <vector>

class QGroupBox;

namespace Rasterfelder {

// A master-data window: its caption, 796 wide at (0, 30) and `hoehe` high, the 8-point face,
// and Enter moving on like Tab in its fields. `hoehe` must hold every control of the window.
void FensterEinrichten(Fenster& fenster, const QString& titel, int hoehe);
// The frame "Frame1" with its caption, which holds the rows.
QGroupBox* ZeilenrahmenAnlegen(Fenster& fenster, const QString& titel, int breite, int hoehe);
// Field r of a column: loaded into `eltern` at `ort`, its text without inner margins so that it
// fits the row, at most `laenge` characters long (0: no limit of its own). Disabled, its text stays
// black.
QLineEdit* FeldAnlegen(Steuerfeld<QLineEdit>& feld, int r, QWidget* eltern, const QRect& ort, int laenge = 0);
// The frame "Frame2", "Mögliche Aktionen", which holds the action buttons.
QGroupBox* AktionsrahmenAnlegen(Fenster& fenster, const QRect& ort);

// A button of a control array: its index, its caption or, without one, its standard icon, its
// tooltip and its design position.
struct Knopf
{
    int index;
    const char* text;
    QStyle::StandardPixmap bild;
    const char* tipp;
    QRect ort;
};
// Loads the buttons into the array, as children of `eltern`.
void KnoepfeAnlegen(Steuerfeld<QPushButton>& feld, QWidget* eltern, std::span<const Knopf> knoepfe);
// Tab goes from each widget to the next, in the order given.
void TabfolgeSetzen(const QList<QWidget*>& folge);

// Row r's abbreviation field is entered: where that would leave an empty row above, the focus
// goes on to the row without a gap. The row that keeps the focus (r when it stays).
int KurzfeldBetreten(const Steuerfeld<QLineEdit>& tbKurz, int r);
// Another field of row r is entered: a row without an abbreviation hands the focus to its
// abbreviation field (false); else the field's text is marked (true).
bool FeldBetreten(const Steuerfeld<QLineEdit>& tbKurz, int r, QLineEdit* feld);

// A column of a grid's block at its design position, with its name.
struct Spalte
{
    const char* titel;
    int links, breite;
};

// The heading of a block: the column names drawn over their columns, placed in proportion to
// the label's width so that they stay there whatever the face and the scale. `text` is the
// label's own text; without one it is the names joined by tabs.
class Spaltenkopf : public QLabel
{
public:
    Spaltenkopf(QWidget* eltern, std::span<const Spalte> spalten, int blockBreite, const QString& text = {});

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<Spalte> spalten_;
    int blockBreite_;
};

} // namespace Rasterfelder
