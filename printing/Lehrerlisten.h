#pragma once
// The frame every teacher list is drawn in: one page, rows made smaller until all teachers of the
// file fit, the school-type question, teacher i in row i with a rule under it (0.4 mm under every
// fifth row) and KurzplanLehrer filled with the listed teachers. A list says what it adds to the
// frame: its title and columns, its headers, the row of a listed teacher and a closing part.

#include "core/Saetze.h"
#include "platform/Zeichenziel.h"

#include <QString>
#include <cstdint>
#include <vector>

class Lehrerlistenart
{
public:
    virtual ~Lehrerlistenart() = default;
    // ListenTitel and the column positions; before the geometry is set.
    virtual void titel() = 0;
    // The column headers (and lines) after the page header; `alle` holds the teacher records
    // 1 to n of the file, listed or not.
    virtual void koepfe(Zeichenziel& ziel, const std::vector<LehrerSatz>& alle) = 0;
    // The row of a listed teacher (record LaufIndex) at baseline PosY of row ZeilenNr; a list
    // that places its row elsewhere sets ZeilenNr and PosY, and the rule follows that row.
    virtual void zeile(LehrerSatz& lehrer, Zeichenziel& ziel) = 0;
    // After the last teacher.
    virtual void abschluss(Zeichenziel&) {}
};

void LehrerlisteZeichnen(Zeichenziel& ziel, Lehrerlistenart& art);

// Salutation and surname without a blank between them ("H.Müller").
QString NameMitAnrede(const LehrerSatz& l);

// The class records 1 to 48 of the selected year (a missing class file is created first).
std::vector<KlasseSatz> KlassenDesJahres();

// The lists of the other variants, each in the frame.
void LehrauftraegeListe(Zeichenziel& ziel);
void DeputateListe(Zeichenziel& ziel);
void Lehrerkurzplan(Zeichenziel& ziel);
void Geburtstagsliste(Zeichenziel& ziel);
