#pragma once
// The rules of the subject window as functions on records: the canon rows of each school type,
// the repairs made when the window loads, the abbreviation rules (division subjects, duplicates),
// the working-group time values, and deleting and inserting rows together with the hour-table
// rows that name subjects by their record number.

#include "core/Dialogdienst.h"
#include "core/Saetze.h"
#include "masterdata/Rasterregeln.h"

#include <QStringList>
#include <vector>

namespace Fachregeln {

using Rasterregeln::Urteil;

constexpr int Zeilen = 50;

// Canon rows of a school type (1 RS 31, 2 HS 41, 3 FS 27, 4 GS 14); 0 for other codes.
int AnzahlRegelfaecher(int schulart);
// "Realschulfächer im Schuljahr " and its siblings; empty for other codes.
QString TitelAnfang(int schulart);
// "FRSStandard.PVQ" and its siblings; empty for other codes.
QString StandarddateiName(int schulart);

// What the load repairs. `faecher` holds records 1 to 50; `vorlage` the standard file's records
// (empty when the file is missing: the canon rows then stay as they are). Empty canon rows take
// the standard subject of their row, made unique (Bio becomes Bi10, then Bi11); an older record
// whose Folge1 begins with a blank gets its position back from Folge1 and Faktor; the rows before
// the last canon row are never working groups and have the time value 1/1; from the last canon
// row on an abbreviation beginning with AG marks a working group. Gives the rows changed (from 1).
std::vector<int> Laden(std::vector<FachSatz>& faecher, const std::vector<FachSatz>& vorlage, int regelfaecher);
// A template abbreviation made unique among the other rows: characters 3 and 4 become 10, 11 ...
QString EindeutigesKurz(const std::vector<FachSatz>& faecher, int zeile, const QString& kurz4);

// The checks of an abbreviation left in row `zeile` (k blank-padded to four characters).
Urteil KurzPruefen(const std::vector<FachSatz>& faecher, int zeile, const QString& k, bool naechsteZeileGefuellt);
Meldung Umbenennungsfrage(const QString& altKurz, const QString& k);

// The time values of a working group, as a left click steps through them.
QString NaechsterZeitwert(const QString& text);

Meldung RegelfachNichtLoeschen();
Meldung RegelfachNichtEinfuegen();
Meldung LoeschFrage(const QString& altKurz);
Meldung StandarddateiFehlt(const QString& name);

// The class levels (0 to 10) whose hour-table rows name subject record `zeile`.
QList<int> StufenMitFach(const std::vector<StundentafelSatz>& tafeln, int zeile);
// Deleting row `zeile`: refused while the row holds a subject that an hour-table row names
// (there is no right number for those rows); otherwise the rows below move up, row 50 becomes
// `leer`, and the hour-table rows follow their subjects.
Urteil FachLoeschen(std::vector<FachSatz>& faecher, std::vector<StundentafelSatz>& tafeln, int zeile,
                    const FachSatz& leer);
// Inserting an empty row at `zeile`: refused while row 50 holds a subject (it would be pushed out
// of the file); otherwise the rows from there move down and the hour-table rows follow.
Urteil FachEinfuegen(std::vector<FachSatz>& faecher, std::vector<StundentafelSatz>& tafeln, int zeile,
                     const FachSatz& leer);

} // namespace Fachregeln
