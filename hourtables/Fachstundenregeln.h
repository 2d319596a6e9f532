#pragma once
// The rules of the subject hours per class level (hour table ST..), as functions on its records:
// the levels and stages of each school type, what a row shows, and the save that writes a level
// and carries its stage totals over the stage. School types: 1 Realschule, 2 Hauptschule,
// 3 Förderschule, 4 Grundschule.

#include "core/Saetze.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>

namespace Fachstundenregeln {

// The records of one hour-table file; element L is class level L (record L + 1).
using Tafel = std::array<StundentafelSatz, StundentafelSatz::Anzahl>;
constexpr int Zeilen = 30;

// The window caption in front of the school year; empty for a school type without hour table.
QString Fenstertitel(int schulart);

// The stage a level saved belongs to: first and last level. Level 0 (and the Hauptschule's 10)
// lie outside every stage and give their totals to the stage the table names for them.
std::pair<int, int> Stufenbereich(int schulart, int stufe);

// The abbreviation a row shows: "---" for no subject (also for a number that is none), else the
// subject's Kurz without blanks; empty when the number points beyond the subject file.
// `kurzVon` reads the Kurz of a subject record 1 to 50.
QString Kuerzel(float fachNr, const std::function<QString(int)>& kurzVon);

// What the user changed on a row of the level shown, so that a save writes only that onto the
// record as the file holds it then.
enum Aenderung : uint8_t {
    AendFach = 1,
    AendStunden = 2,
    AendTeilung = 4,
    AendBisher = 8,
    AendGesamt = 16,
    AendMarkeWS = 32,
    AendMarkeGS = 64,
    AendMerkmal = 128, // the row was cleared: the whole Merkmal
};
using Aenderungen = std::array<uint8_t, Zeilen + 1>;

// The record to write: the file's record with the changed fields of the buffer laid over it.
StundentafelSatz Zusammenfuehren(const StundentafelSatz& datei, const StundentafelSatz& puffer,
                                 const Aenderungen& aenderungen);

// After level `stufe` has been written into `tafel`: its totals and total marks go to the other
// levels of its stage, and the earlier hours of the stage are computed anew, rows 1 to
// `profilZahl`. Returns the levels that changed (the stage), to be written back.
std::pair<int, int> StufeUebertragen(Tafel& tafel, int schulart, int stufe, int profilZahl);

} // namespace Fachstundenregeln
