#pragma once
// The planned assignments of a teacher record as the assignment overview keeps them: a teacher
// typed into a cell gets a planned row of the cell's subject and class, a starred teacher adds
// the cell's class to his row of another class (the coupling class). Functions on records; the
// overview reads and writes the files and shows what they return.

#include "core/Fortschritt.h"
#include "core/Saetze.h"
#include "planning/Lehrauftragsraster.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Planauftraege {

// Row (1 to 20) of the planned assignment of `fach` in main class `klasse` (both trimmed), 0
// when the teacher has none.
int Planzeile(const LehrerSatz& l, const QString& fach, const QString& klasse);

// VerplantStd from the planned rows, then OffenStd from the account.
void KontoNeu(LehrerSatz& l);

enum class Speicherung { Gespeichert, Doppelt, Voll };
// Stores `fach` with `stunden` weekly hours in class `klasse` (4 characters, as the grid shows
// it) in the first free row, sorts the rows and renews the account. A second row of the same
// subject and class, or a 21st row, changes nothing.
Speicherung Speichern(LehrerSatz& l, const QString& fach, float stunden, const QString& klasse);

// Removes the planned row of `fach` in `klasse`, if there is one, and gives its coupled classes
// (trimmed); the rows are sorted and the account renewed either way.
QStringList Loeschen(LehrerSatz& l, const QString& fach, const QString& klasse);

enum class Kopplung { Gekoppelt, KeinAuftrag, Voll };
// Adds `klasse` to the coupled classes of the teacher's row of `fach` in `koppelklasse`. A row
// with five coupled classes keeps them.
Kopplung Koppeln(LehrerSatz& l, const QString& fach, const QString& koppelklasse, const QString& klasse);
// Takes `klasse` out of that row and closes the gap; false when the row or the class is missing.
bool Entkoppeln(LehrerSatz& l, const QString& fach, const QString& koppelklasse, const QString& klasse);

// The cell text without the teacher's entry: the starred one when `gekoppelt`, else the plain
// one. Other entries stay, even when they contain the code ("MA,M" without M is "MA").
QString OhneEintrag(const QString& text, const QString& kurz, bool gekoppelt);
// Whether the text holds the teacher as an entry of his own (not starred).
bool HatEintrag(const QString& text, const QString& kurz, bool gekoppelt);

// Coupling colours as colour numbers: blue * 65536 + green * 256 + red.
constexpr uint32_t Rot = 0x0000FF, Blau = 0xFF0000, Gruen = 0x00FF00, Magenta = 0xFF00FF, Cyan = 0xFFFF00;
uint32_t FarbeNeu(uint32_t farbe);
QColor Farbe(uint32_t nummer);
uint32_t Farbnummer(const QColor& farbe);
// The colour an answer of the colour question names; none when the question must be asked again.
std::optional<uint32_t> FarbeAusAntwort(const QString& antwort);

// Subject record number of a subject code in the subject file of a school type (below 1 when
// there is none).
using Fachnummer = std::function<int(int16_t schulart, const QString& fach)>;
// A record of the plan file changed by the fill: Eintrag(feld) of cell `zelle` := `klasse`.
struct Planeintrag
{
    int zelle = 0;
    int feld = 1;
    QString klasse;
    bool operator==(const Planeintrag&) const = default;
};
// Writes the planned rows of the teachers (up to the first blank code) into the cells of the
// grid: the code in the main class's cell, "*" and the code in a coupled class's, a second
// teacher after a comma; one text colour for the cells of a coupling. Gives the plan-file
// entries of the coupled cells. The progress runs from 1 to the number of teachers + 1, one step
// per teacher.
std::vector<Planeintrag> PlanFuellen(Lehrauftragsraster::Raster& raster, const std::vector<LehrerSatz>& lehrer,
                                     const Lehrauftragsraster::Tafelabfrage& tafel, const Fachnummer& fachNummer,
                                     Fortschritt* fortschritt = nullptr);

// A cell's text when another window changed the teacher records under the grid: `basis` is the
// text the records gave when the grid last read them, `gezeigt` what the cell shows now (typed and
// not yet stored, or an entry the records do not hold), `datei` the text the records give now. The
// entries of `datei`, in its order, without those the cell dropped since `basis`, then those the
// cell added: a teacher typed into a cell that another window gave a teacher meanwhile stands
// beside him ("L07,L08"). Entries compare trimmed; "----" is one too.
QString ZelleZusammenfuehren(const QString& basis, const QString& gezeigt, const QString& datei);

// The lines of the teacher lists beside a cell, columns separated by tabs. Mode 2: the teachers of
// the school type with open hours other than 0; mode 5: those of the school type qualified for
// `fach`, whatever their hours. Each line: code, open hours, qualifications.
QStringList Lehrerliste(int modus, const std::vector<LehrerSatz>& lehrer, int16_t schulart, const QString& fach);
// Mode 3: "H.Müller(M,D)", a line per planned row (subject, hours, classes), and the hours to
// teach, planned and open.
QStringList Auftragsliste(const LehrerSatz& l);

// Last year's name of a class: its first number one less wherever it stands ("10b" gives "9b",
// "R8" "R7"); "0" for grades 0, 1, 5 and 7 and names without a number, which had no class then.
QString Vorjahresklasse(const QString& klasse);

} // namespace Planauftraege
