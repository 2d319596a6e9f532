#pragma once
// "Statistikbogen 5" of a Realschule: one landscape page with the pupils and classes of the levels
// 5 to 10 and the weekly hours taught in each Realschule subject according to the class
// timetables, with the working groups and the totals. The figures are computed on copies of the
// records; nothing is written.

#include "core/Fortschritt.h"
#include "core/Lehrauftraege.h"
#include "core/Saetze.h"
#include "printing/Stundenbilanz.h"

#include <QString>
#include <array>
#include <vector>

class QWidget;
class Zeichenziel;

// True when one of the entries 1 to `anzahl` of `liste` is not blank and equals `text` exactly;
// false for `anzahl` below 1. An entry beyond the list is a run-time error.
bool InListe(const QString& text, const std::vector<QString>& liste, int anzahl);

struct Statistikbogen
{
    // By level 5 to 10.
    std::array<float, 11> schueler{};
    std::array<int, 11> klassen{};
    float schuelerSumme = 0;
    int klassenSumme = 0;
    // Rows 5 to 10 (levels), 11 (working groups), 12 (totals); column j 1 to 21 the hours of
    // Realschule subject record j (9 also those of record 22), 22 the others, 0 the row total.
    std::array<std::array<float, 23>, 13> stunden{};
    // Column heads: the abbreviations of the Realschule subject records 1 to 22.
    std::array<QString, 23> faecher;
    // Notes of the derivation of the assignments, each once.
    std::vector<Meldung> hinweise;
};

// `klassen`: the class records from record 1 on; `anzahlKlassen` of them count. `faecher`: the
// Realschule subject records 1 to 50 (blank when the file is missing).
Statistikbogen StatistikbogenErmitteln(const std::vector<KlasseSatz>& klassen, int anzahlKlassen,
                                       std::vector<LehrerSatz> lehrer, const std::vector<FachSatz>& faecher,
                                       const Auftragsermittlung& ermitteln, Fortschritt* fortschritt = nullptr);

// Draws the sheet on a page set up for it.
void StatistikbogenZeichnen(Zeichenziel& ziel, const Statistikbogen& bogen);

// The sheet of the selected year on `ziel` (a preview page or the printer), the notes of the
// derivation shown once it has been drawn.
void StatistikbogenDrucken(Zeichenziel& ziel);
// The sheet in the preview, from where "Ausdruck starten" prints it.
void StatistikbogenVorschauen();
