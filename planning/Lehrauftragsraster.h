#pragma once
// The assignment overview as a model: a heading row per run of one grade, a row per class, and
// ProfilZahl cells per class row with their texts and colours. The window draws it and keeps it
// up to date; the printout reads it, never the widgets.

#include "core/Saetze.h"
#include "planning/Stdtafeln.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace Lehrauftragsraster {

// At most 30 subject columns: the hour table has 30 rows.
constexpr int MaxSpalten = 30;

inline const QColor Grau{192, 192, 192};  // no hours in this column: disabled, no tab stop
inline const QColor Lachs{255, 128, 128}; // a lesson without a teacher yet
inline const QColor Weiss{255, 255, 255}; // "----", or a teacher's assignment stored
inline const QColor Klassengruen{128, 255, 128};
inline const QColor Lehrerorange{255, 224, 192};

struct Zelle
{
    QString text;
    QColor farbe = Lachs;
    QColor schrift = Qt::black;
    bool aktiv = true; // enabled and a tab stop
};

struct Zeile
{
    bool ueberschrift = false;
    QString stufe;         // heading: the grade as stored, trimmed
    QStringList faecher;   // heading: "M 4", "E 2,5", or "-" for a column without hours
    int klassenzeile = 0;  // class row r (1 to KlassenAnzahl): its position in the class file
    QString klasse;        // class row: the abbreviation as stored, 4 characters
    QString klassenlehrer; // class row: KlLehrer
    QString schulart;      // class row: the school-type code text
};

struct Raster
{
    int spalten = 0;           // ProfilZahl, within 0 to 30
    std::vector<Zeile> zeilen; // in display order
    std::vector<Zelle> zellen; // cell i at index i - 1, (r - 1) * spalten + c
    int maxZeilen = 0;         // class rows plus heading rows
    QString schuljahr;         // "2005/06"

    int klassen() const { return spalten > 0 ? int(zellen.size()) / spalten : 0; }
    Zelle& zelle(int i) { return zellen[size_t(i - 1)]; }
    const Zelle& zelle(int i) const { return zellen[size_t(i - 1)]; }
    int index(int r, int c) const { return (r - 1) * spalten + c; }
};

using Tafelabfrage = std::function<Planungsregeln::StdtafelWerte(int16_t schulart, int stufe)>;
// The abbreviation of subject record `fachNr` in the subject file of a school type.
using Fachabfrage = std::function<QString(int16_t schulart, int fachNr)>;

// The grid of the classes (class-file order, KlassenAnzahl of them) with `profilZahl` columns
// (cut to 0..30) and the "----" markers of the plan file `lap` (record i for cell i). A grade's
// hour table is that of the school type of its first class; classes of one grade share a
// heading only where they follow each other.
Raster Bauen(const std::vector<KlasseSatz>& klassen, int profilZahl, const std::vector<LehrauftragsplanSatz>& lap,
             const Tafelabfrage& tafel, const Fachabfrage& fach, const QString& schuljahr);

// Whether class row r of the grid still holds the class the file now has in that row: a class
// inserted or deleted elsewhere meanwhile shifts the rows under the open grid.
bool ZeileGilt(const Raster& raster, int r, const std::vector<KlasseSatz>& klassenJetzt);

} // namespace Lehrauftragsraster
