#pragma once
// The rules of the planning windows as plain functions: the choice of the teacher-demand sheet,
// the hours of a subject in a level's hour table, the click editing of hours, the working-group rows of the planned
// assignments and the comparison of planned and actual rows.

#include "core/Dialogdienst.h"
#include "core/Saetze.h"
#include "planning/Stdtafeln.h"

#include <QColor>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

struct Maus;

namespace Planungsregeln {

// ---- Teacher-demand sheet --------------------------------------------------------------------

// What the planning menu opens for a chosen school type: the sheet's window name (empty for
// none), GewaehlteSchulart afterwards, and a message to show instead of a sheet.
struct Bedarfsblatt
{
    QString fenster;
    int16_t schulart = 0;
    Meldung meldung;
};
Bedarfsblatt BedarfsblattWaehlen(int16_t schulart);
// Whether the school-type question is asked before the sheet, and whether it offers only the
// primary and combined types ("GHS mit WRS", "Grundschule", "HS mit WRS").
struct Schulartfrage
{
    bool fragen = false;
    bool nurGrundUndHauptschule = false;
};
Schulartfrage SchulartfrageFuer(const QString& profilSchulart, const QString& mehrereSchularten);

// ---- Hour table --------------------------------------------------------------------------------

// The hours the table gives the subject with record number `fachNr`; none for a subject not in
// the subject file (0 or less) or not in the table.
std::optional<float> StundenAusTafel(const StdtafelWerte& tafel, int16_t fachNr);

// ---- Click editing -----------------------------------------------------------------------------

// "LinksKlick +1; RechtsKlick -1; Strg+LinksKlick +0.5; Strg+RechtsKlick -0.5"
extern const QString KlickTipp;
// Left +1.0, right -1.0, with Ctrl alone half of it; any other button or modifier gives 0.
float Klickschritt(const Maus& maus);
// The value after a step: none when it stays as it is (no step; a step down from 0 or less where
// the value may not go below zero; a value its 4-character field cannot hold with one decimal).
// A value that may not go below zero stops at 0.0.
std::optional<QString> Klickwert(const QString& alt, float schritt, bool unterNull);
// The open hours of a teaching-load account, in full: paid + extra work - (reductions + other
// schools + old balance + planned hours).
float OffeneStunden(float bezahlt, float mehrarbeit, float ermaessigung, float andereSchulen, float ausgleichAlt,
                    float verplant);
// The open hours and their colour: pink when exactly 0, red otherwise.
QColor OffenFarbe(const QString& offen);

// ---- Working-group rows ------------------------------------------------------------------------

// Whether a subject (without its group digits) is of kind "A" in the subject file, and the
// record number FachSuchen gives for a subject.
using ArtAbfrage = std::function<bool(const QString& fach)>;
using FachAbfrage = std::function<int16_t(const QString& fach)>;
// The box (1 to 3) of a working group named `fach`: its digits, 1 when it has none, at most 3.
int AGBox(const QString& fach);
// The box of a planned row as a shown teacher's row has it: 0 for an ordinary subject, a blank
// one or "---".
int AGZeile(const QString& fach, const ArtAbfrage& istAG, const FachAbfrage& suchen);
// The check of a typed subject.
struct Fachpruefung
{
    enum Ergebnis { Abgelehnt, Leer, Fach, AG } ergebnis = Abgelehnt;
    int box = 0; // for AG
};
Fachpruefung FachPruefen(const QString& text, const ArtAbfrage& istAG, const FachAbfrage& suchen);

// ---- Planned against actual rows ---------------------------------------------------------------

using Klassenreihe = std::array<QString, 6>;
// Whether the classes of a planned and an actual row differ: a planned row without a first class
// never does; coupled classes compare in any order.
bool KoppelKlassenPruefen(const Klassenreihe& plan, const Klassenreihe& ist);
struct Zeilenvergleich
{
    bool faecher = false, stunden = false, klassen = false;
    bool gleich() const { return !faecher && !stunden && !klassen; }
};
Zeilenvergleich ZeileVergleichen(const QString& fachPlan, const QString& stdPlan, const Klassenreihe& plan,
                                 const QString& fachIst, const QString& stdIst, const Klassenreihe& ist);

// ---- The teaching-load form against the file ---------------------------------------------------

// What the teaching-load form writes: the record as the file holds it now (`datei`) with what the
// form changed since it read `basis` (`gezeigt` is `basis` with the form's planned column). Every
// value, comment, reduction and working-group text the form changed is taken; planned rows the form
// removed leave the file's record, rows it added take free rows there, so that an assignment
// another window stored meanwhile stays. The sums (reductions, planned hours, open hours) follow
// the merged record. Where the file has no free row for an added one, the form's planned rows are
// written whole, so that nothing typed is lost. All three records hold their fields at full width
// (as read from a file).
LehrerSatz DeputatZusammenfuehren(const LehrerSatz& basis, const LehrerSatz& gezeigt, LehrerSatz datei);

} // namespace Planungsregeln
