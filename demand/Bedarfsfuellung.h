#pragma once
// The fill actions of the teacher-demand sheets as functions on their record: boys and girls per
// class level from the classes of the year, the subject-teacher counts from the teachers'
// qualifications, and the teachers' paid and unavailable hours. The window reads the year's
// files, calls these and recomputes.

#include "core/Saetze.h"
#include "demand/Bedarfsregeln.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <vector>

namespace Bedarfsfuellung {

using Bedarfsregeln::Fehlerbericht;

// The school-type codes a sheet counts (of classes and teachers).
using Schularten = QList<int16_t>;

// The class levels of a sheet's level columns: level `ersteStufe` is input column 1, up to
// `letzteStufe`. With `obereBehalten` only the levels up to the highest one that has a class get
// their sums and the levels above keep what they hold; without it every level of the range does.
struct Stufenbereich
{
    int ersteStufe = 1;
    int letzteStufe = 4;
    bool obereBehalten = false;
};

// Boys (`Werte`(c, 7)) and girls (`Werte`(c, 8)) of each level column: the sum over every class
// of the counted school types at that level, in whatever order the classes stand; 0 for a level
// without a class. A class whose school type, level, boys or girls are no number is passed over,
// with one report under `ort`. Classes of other types and levels are not looked at further.
std::vector<Fehlerbericht> SchuelerUebernehmen(LehrerbedarfSatz& satz, const std::vector<KlasseSatz>& klassen,
                                               const Schularten& schularten, Stufenbereich stufen, const QString& ort);

// `Fachwerte`(s, 5) for subject record s = 1 to the number of `faecher` (at most 21): the
// teachers of the counted types whose qualification list holds the subject's abbreviation.
// `lehrer` are the teachers before the first blank one. Columns beyond keep their counts; a
// subject record without an abbreviation counts none.
void FachlehrerZaehlen(LehrerbedarfSatz& satz, const std::vector<FachSatz>& faecher,
                       const std::vector<LehrerSatz>& lehrer, const Schularten& schularten);

// The paid hours of the counted types' teachers into `Werte`(6, 2), their reductions, balances
// carried over and hours at other schools into `Werte`(3, 2), the difference into `Werte`(4, 2).
void LehrerstundenUebernehmen(LehrerbedarfSatz& satz, const std::vector<LehrerSatz>& lehrer,
                              const Schularten& schularten);

// An hours text of the teacher record read leniently: the number at its start with a point as
// decimal separator ("12,5" gives 12), 0 when there is none ("abc").
float StundenLesen(const QString& text);
// A teacher's current weekly hours: regular hours and extra hours less hours at other schools,
// reductions and the old balance.
float aktuDeputat(const LehrerSatz& lehrer);

// ---- The Realschule and Hauptschule sheets ----
// A teacher's current weekly hours as these sheets count them: paid hours and extra hours less
// hours at other schools, reductions and the old balance, each read leniently.
float aktuDeputatBezahlt(const LehrerSatz& lehrer);
// "akt.LehrerStd: " `Werte`(6, 2) and "Ist: " `Werte`(4, 2) both become the sum of those hours
// over the counted types' teachers; "Anr./Erm.usw: " `Werte`(3, 2) becomes 0, as everything it
// would hold is taken off already.
void DeputateUebernehmen(LehrerbedarfSatz& satz, const std::vector<LehrerSatz>& lehrer, const Schularten& schularten);

// ---- Reading the year ----
// The classes before the first blank one of the selected year; the teachers the same way.
std::vector<KlasseSatz> KlassenDesJahres();
std::vector<LehrerSatz> LehrerDesJahres();
// Subject records 1 to `anzahl` of the selected year's subject file of the school type (created
// when missing, as its opener does).
std::vector<FachSatz> FaecherDesJahres(int16_t schulart, int anzahl);

} // namespace Bedarfsfuellung
