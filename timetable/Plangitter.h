#pragma once
// What the two week grids (the class timetable editor and the teacher's week plan) have in common:
// the window itself (800 x 600 design, 8-point font, Enter moving on like Tab), the grid of 55
// slots (five days of eleven periods, the eleventh of a day the midday period "0") with three
// lines of subject, middle column, room and rhythm mark each, the grid's headings, and the parts
// of the panel right of the grid that both show: its green top, the field that chooses what is
// shown with its scroll bar, the current period and line, and buttons.
//
// The middle column is the teacher in the editor and the class in the week plan; its arrays are
// named by the window (tbLehrer1 to tbLehrer3, tbKlasse1 to tbKlasse3). Grid controls are arrays
// indexed by slot; the digit of the name is the line (tbFach2_13 is the subject of line 2 in
// slot 13).

#include "platform/Fenster.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <cstdint>
#include <functional>
#include <initializer_list>

class frmListen;

class Plangitter : public Fenster
{
public:
    // The grid: element s (1 to 55) of each array.
    Steuerfeld<QLineEdit> tbFach1{this, QStringLiteral("tbFach1")};
    Steuerfeld<QLineEdit> tbFach2{this, QStringLiteral("tbFach2")};
    Steuerfeld<QLineEdit> tbFach3{this, QStringLiteral("tbFach3")};
    Steuerfeld<QLineEdit> tbRaum1{this, QStringLiteral("tbRaum1")};
    Steuerfeld<QLineEdit> tbRaum2{this, QStringLiteral("tbRaum2")};
    Steuerfeld<QLineEdit> tbRaum3{this, QStringLiteral("tbRaum3")};
    Steuerfeld<Beschriftung> lbUG1{this, QStringLiteral("lbUG1")};
    Steuerfeld<Beschriftung> lbUG2{this, QStringLiteral("lbUG2")};
    Steuerfeld<Beschriftung> lbUG3{this, QStringLiteral("lbUG3")};
    Steuerfeld<QLabel> Label1{this, QStringLiteral("Label1")}; // period numbers, 0 to 65
    Steuerfeld<QLabel> Label3{this, QStringLiteral("Label3")}; // day headings, 0 to 4
    Steuerfeld<QLabel> Label4{this, QStringLiteral("Label4")}; // column headings, 0 to 4
    Steuerfeld<QLabel> Label8{this, QStringLiteral("Label8")}; // the panel's titles
    // The panel's commands and the rhythm marks "u", "g", "1", "2".
    Steuerfeld<QPushButton> cmdAktion{this, QStringLiteral("cmdAktion")};
    Steuerfeld<QPushButton> cmdUG{this, QStringLiteral("cmdUG")};

    QLabel* Label2 = nullptr; // the panel's green top
    QLabel* lbSTD = nullptr;  // the current period
    QLabel* lbGRP = nullptr;  // the current line

    // The array of kind `art` (0 subject, 1 middle column, 2 room) for line 1 to 3.
    Steuerfeld<QLineEdit>& gitterspalte(int art, int zeile);
    const Steuerfeld<QLineEdit>& gitterspalte(int art, int zeile) const;
    // The grid field of kind `art` for line 1 to 3 of slot s, and the line's mark.
    QLineEdit* gitterfeld(int art, int zeile, int s) const;
    Beschriftung* marke(int zeile, int s) const;

protected:
    // `mitte`: the name of the middle column's arrays, without the line's digit.
    Plangitter(const QString& name, const QString& titel, const QString& mitte);

    // Design positions in pixels of the 800 x 600 screen.
    static constexpr int PanelLinks = 738;
    static constexpr int PanelBreite = 54;
    static inline const QColor StundenFarbe{255, 192, 192};

    // Builds the grid and its headings (`spalten`: the titles above each day's columns). Every
    // field is centred and takes four characters; lines 1 to `fetteZeilen` are bold. With
    // `sperrbar` (a window that locks fields) a field shows its text black also when locked.
    void gitterAnlegen(const QString& spalten, int fetteZeilen, bool sperrbar);
    // Sets the grid's handlers for the fields of the kinds given: entering a field goes to
    // `betreten(art, zeile, s)`, a click selects its text, and a change of one of them or of a
    // mark goes to `geaendert`.
    void gitterAnschliessen(std::initializer_list<int> arten, std::function<void(int, int, int)> betreten,
                            std::function<void()> geaendert);

    // The panel: its green top, a centred title Label8(i), the choice field (12-point bold, four
    // characters) and its horizontal scroll bar (1 to 1 until loaded) below it.
    void panelKopfAnlegen();
    QLabel* panelTitel(int i, int oben, const QString& text);
    QLineEdit* auswahlfeldAnlegen(const QString& name, const QString& text, const QString& tipp);
    QScrollBar* auswahlleisteAnlegen(const QString& name);
    // A centred label of the panel on a coloured ground; lbSTD ("Stunde") and lbGRP ("Gruppe").
    QLabel* panelBeschriftung(const QString& name, int oben, int hoehe, const QColor& farbe, bool fett = false);
    void stelleAnlegen(int obenStunde, int obenGruppe);
    // A button of the panel; `name` registers a single one (an array's element is registered).
    QPushButton* panelKnopf(QPushButton* b, int oben, int hoehe, const QString& text, const QString& tipp,
                            const QString& name = QString());
    QPushButton* bildKnopf(const QString& name, int oben, int hoehe, QStyle::StandardPixmap bild, const QString& text,
                           const QString& tipp);
    // Shows period and line of slot s in lbSTD and lbGRP.
    void stelleZeigen(int s, int zeile);

    // Where a grid field lies: its kind (0 to 2, -1 for any other control or none), line, slot.
    struct Feldort
    {
        int art = -1, zeile = 0, stunde = 0;
    };
    Feldort ort(const QWidget* w) const;

    // Runs the validation of `feld` as leaving it would; false when it refuses its entry.
    bool eingabePruefen(QWidget* feld);

    // The pick lists both grids offer, filled from the file open under `datei`.
    static void lehrerAuflisten(frmListen* liste, int16_t datei);
    static void raeumeAuflisten(frmListen* liste, int16_t datei);
    // Shows the pop-up modally beside the field, which is highlighted meanwhile and gets the focus
    // back afterwards.
    void beiFeldZeigen(Fenster* popup, QLineEdit* feld);

    // The close box leaves the window only when `verlassenErlaubt` agrees, as "Beenden" would ask.
    // `beenden` unloads the window once its own question was answered.
    void closeEvent(QCloseEvent* e) override;
    virtual bool verlassenErlaubt() = 0;
    void beenden();

private:
    // The marks' array of line 1 to 3.
    Steuerfeld<Beschriftung>& markenspalte(int zeile);
    const Steuerfeld<Beschriftung>& markenspalte(int zeile) const;

    bool beenden_ = false;
    Steuerfeld<QLineEdit> mitte_[3];
};
