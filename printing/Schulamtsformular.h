#pragma once
// The school-authority form (DruckArt 17): one teacher on one portrait page. On the left the
// teaching assignment ("LEHRAUFTRAG") by the subject order chosen as "Fachfolge 1" to "3", in
// areas of fixed size and title per school type, with the hour balance at its foot; on the right
// the teacher's week plan and that of the teacher's class.
//
// The assignments are those of the class timetables at the moment of printing. Assignments that
// find no row are named in a warning before the plans; on the printer "Nein" drops the teacher's
// form, which is why everything is worked out before anything is drawn.

#include "core/Saetze.h"
#include "printing/Stundenplaene.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

class QWidget;
class Zeichenziel;

// The teachers of the subject in the class's week joined by " / ", and the hours: every entry
// counts 1, one marked u, g, 1 or 2 (alternate weeks, one half-year) 0.5.
void FachlehrerSuchen(const KlasseSatz& klasse, const QString& fach, QString& lehrer, float& stunden);

// The y of the row of subject position `p` for school type `t` (1 to 4); false when the type
// has no row for it.
bool SchulamtsZeileY(int16_t t, int p, float& y);

// Classes of the assignment rows of one subject: "7ab8c,9a".
QString SchulamtsKlassen(const std::vector<const LehrauftragSatz*>& zeilen);

// A class list at x 1 with its row's text line at y: in 8 points while narrower than 29 mm, else
// split after commas in 6 points on two lines (narrower than 62 mm) or three.
void SchulamtsKlassenDrucken(const QString& liste, float y, Zeichenziel& ziel);

// One line of the assignment block.
struct Schulamtszeile
{
    float y = 0;
    QString klassen, fach, lehrer;
    float stunden = 0, lehrerStunden = 0;
};
struct Schulamtsblock
{
    std::vector<Schulamtszeile> zeilen;
    std::set<int> ungezaehlt; // assignment rows 1 to 20 without a row on the form
};
// The block of the teacher in `lehrer` (its assignments as derived) for school type t, the
// subjects of its subject file in order, the position order `folge` (1 to 3) and the teacher's
// class (nullptr: none).
Schulamtsblock SchulamtsformularZeilen(const LehrerSatz& lehrer, int16_t t, const std::vector<FachSatz>& faecher,
                                       int folge, const KlasseSatz* klasse);

// The teacher's cell of slot s (1 to 55) in the form's week plan, from the subject records of
// the form's school type (none: every subject without a time value). Classes 1 to klassenAnzahl,
// then the working-group records 47 and 48: the first lesson becomes entry 1, one of the same
// week mark joins it, another mark fills or joins entry 2. A working group or additional subject
// (`Kennung` "A") names no class, and without a time value it is dropped, its entry left free
// for the next lesson. `anzahl`: the entries taken, a dropped entry 2 included (it sets the
// two-line layout).
struct Schulamtszelle
{
    Planeintrag eintrag[2];
    int anzahl = 0;
};
Schulamtszelle SchulamtsLehrerzelle(const Plandaten& daten, const QString& kurz, int s,
                                    const std::optional<std::vector<FachSatz>>& faecher);

// The form of the teacher in AktLehrer. On a printer the document is ended (or dropped on
// "Nein" to the warning) and the copies set back. A school type without a subject file draws
// nothing and says so.
void SchulamtsformularDrucken(Zeichenziel& ziel, int folge);

// The job of the print selection, teachers in the order given.
void SchulamtsformulareDrucken(const QStringList& kuerzel, int folge, Zeichenziel& drucker);
void SchulamtsformulareVorschauen(const QStringList& kuerzel, int folge);
// Checks what it can before the printer dialog: teachers whose school type has no subject file
// are said there and left out; with none left it prints nothing and gives false, as on a
// cancelled dialog.
bool SchulamtsformulareAusdrucken(QWidget* eigner, const QStringList& kuerzel, int folge);
// The abbreviations of `kuerzel` (as the teacher file holds them) whose form can be drawn; each
// other teacher is said as the form says it.
QStringList SchulamtsformulareVorpruefen(const QStringList& kuerzel);
// Tests draw the printer's forms on `ziel` in its place (nullptr: the printer again).
void SchulamtsdruckerErsetzen(Zeichenziel* ziel);
