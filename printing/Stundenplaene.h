#pragma once
// The week timetables of one class (DruckArt 11), one teacher (12) and one room (13), and the
// cells the overall and occupancy plans share with them.
//
// A class's plan is its record; a teacher's or a room's is gathered cell by cell from the class
// records, the two working-group records 47 ("AGKl") and 48 ("AgK2") included. The records of a
// job are read once (PlandatenLesen) and handed to every plan; the reports read into no shared
// buffer, so a window that shows a class or a teacher meanwhile keeps its own record.
//
// Page millimetres and points as the primitives of ModDruck take them. On the printer every plan
// ends its document and sets the copies back to Kopien; teacher plans four to a sheet (DinA6) end
// it after every fourth position.

#include "core/Saetze.h"
#include "platform/Zeichenziel.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

// The names the plans of a job show, each looked up once (LehrernameSuchen, FachnameSuchen).
// A subject of a school type without a subject file (the working groups' "0") keeps its
// abbreviation; a subject missing from its file has no name.
class Namensuche
{
public:
    QString lehrer(const QString& kurz);
    QString fach(const QString& fach, const QString& schulart);

private:
    std::map<QString, QString> lehrer_;
    std::map<std::pair<QString, QString>, QString> faecher_;
};

// What the plans of one job read besides the record they print.
struct Plandaten
{
    std::vector<KlasseSatz> klassen; // records 1 to 48, missing ones blank
    int klassenAnzahl = 0;           // classes before the first empty one (AnzahlKlassen)
    std::vector<ZeitSatz> zeiten;    // lesson times 1 to 11 (11: the midday period)
    bool nullstunde = false;         // "mit Nullstunde": the class plans show the midday row
    std::shared_ptr<Namensuche> namen = std::make_shared<Namensuche>();
};

// The selected year's class and lesson-time files, read once; a missing file is created by its
// opener first.
Plandaten PlandatenLesen(bool nullstunde);

// One entry of a teacher's or room's cell: the subject, the trimmed week mark, the classes
// joined ("7ab", "9a10a"), the level of the class joined last, and the room (teacher cell) or
// teacher (room cell). The school type is that of the first class found.
struct Planeintrag
{
    QString fach, ug, klassen, stufe, dritter, schulart;
    bool leer() const { return fach.isEmpty(); }
};
struct Planzelle
{
    Planeintrag eintrag[2];
    int anzahl() const { return int(!eintrag[0].leer()) + int(!eintrag[1].leer()); }
};
// The cell of slot `stunde` (1 to 55) of the teacher (`raum` false) or the room `kurz`: classes 1
// to klassenAnzahl, then 47 and 48, in this order. A match with entry 1's mark joins its class
// to entry 1, another mark fills entry 2 or joins entry 2; subject and room of a joined match
// are not kept. Working-group records add no class.
Planzelle PlanzelleSammeln(const Plandaten& daten, const QString& kurz, int stunde, bool raum);
// Every group `g` of slot `stunde` whose teacher (`raum` false) or room is `kurz`, in the order a
// cell gathers them: classes 1 to klassenAnzahl, then the working-group records 47 and 48 (`ag`).
void PlangruppenDurchgehen(const Plandaten& daten, const QString& kurz, int stunde, bool raum,
                           const std::function<void(const KlasseSatz& k, bool ag, const StundeSatz& st, int g)>& tun);

// The row of slot s in a teacher's or room's plan (1 to 11; the midday period is row 7).
int PlanZeile(int stunde);

// The right and bottom edges of a cell, page millimetres: its texts stay inside them, set smaller
// where they would not (TextInZelle), and the lines of an entry that would reach the bottom edge
// move up.
struct Zellrand
{
    float rechts, unten;
};

void KlassenplanDrucken(const KlasseSatz& klasse, const Plandaten& daten, Zeichenziel& ziel);
// The entries of one slot of a class with the cell's left edge x and reference line y, in the
// style of DruckArt 11, 14, 18 or 22.
void KlassenZelle(const StundeSatz& stunde, float x, float y, float breite, const Zellrand& rand,
                  const QString& schulart, const Plandaten& daten, Zeichenziel& ziel);

// `n`: the teacher's position in the job from 1; with DinA6 it chooses the quarter of the sheet.
void LehrerplanDrucken(const LehrerSatz& lehrer, int16_t n, const Plandaten& daten, Zeichenziel& ziel);
void RaumplanDrucken(const RaumSatz& raum, const Plandaten& daten, Zeichenziel& ziel);
// The cells of kinds 12, 15, 21 (teachers) and 13, 16, 20 (rooms), top line's bottom at y.
void LehrerZelle(const QString& lehrer, int stunde, float x, float y, const Zellrand& rand, const Plandaten& daten,
                 Zeichenziel& ziel);
void RaumZelle(const QString& raum, int stunde, float x, float y, const Zellrand& rand, const Plandaten& daten,
               Zeichenziel& ziel);
