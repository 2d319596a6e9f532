#pragma once
// The input boxes of a teacher-demand sheet and the cells of its record they stand for. A sheet
// describes its boxes once in a table; the window frame fills the boxes from the record with it,
// tests a typed text by the box's kind and writes the accepted value into the record.

#include "core/Saetze.h"

#include <QString>
#include <optional>
#include <vector>

namespace Bedarfsfelder {

// What a box takes: any number, the class divisor or a workplace count (both above 0 only), or
// the reference date.
enum class Feldart { Zahl, Teiler, Arbeitsplatz, Datum };

// Where the cell lies: `Werte`(erster, zweiter), `Fachwerte`(erster, zweiter) or `Stichtag`.
enum class Zellort { Wert, Fachwert, Stichtag };

struct Feldbindung
{
    QString name;   // the control's name ("tbMännlich")
    int index = -1; // the element of a control array; -1 for a single box
    Feldart art = Feldart::Zahl;
    Zellort ort = Zellort::Wert;
    int erster = 0, zweiter = 0;

    // The objectName of the box: "tbMännlich_2", or the name of a single box.
    QString objektname() const;
};

using Feldtabelle = std::vector<Feldbindung>;

// A box for `Werte`(r, k) ...
Feldbindung Wertfeld(const QString& name, int index, int r, int k, Feldart art = Feldart::Zahl);
// ... for `Fachwerte`(s, c) ...
Feldbindung Fachfeld(const QString& name, int index, int s, int c);
// ... and for the reference date.
Feldbindung Datumsfeld(const QString& name, int index);

// ---- The boxes every sheet has ----
// The class divisor box `teiler` (above 0 only) and the three workplace boxes "tbNuTPlätze",
// "tbMUMPlätze" and "tbInfoPlätze".
Feldtabelle Parameterfelder(const QString& teiler = QStringLiteral("tbKlTeiler"));
// The input rows of the pupil grid in columns 1 to `bis`: "tbZuKl", "tbMännlich", "tbWeiblich",
// "tbevRel" and "tbrkRel"; the option rows "tbNuT", "tbMUM" and "tbMu" in columns 1 to `wahlBis`.
void Gitterfelder(Feldtabelle& t, int bis, int wahlBis = 0);
// The balance: allocations "tbErgänz" 1 to `zuweisungen`, the reference date "tbIstSoll_1" and
// the Soll/Ist slots 2 to 6 (5, the all-day hours, only `mitGanztag`), decree hours "tbErlasse" 1
// to `erlasszeilen`, corrections "tbKorrektur" 1 to 26 and subject teachers "tbLehrAnzahl" 1 to 25.
void Bilanzfelder(Feldtabelle& t, int zuweisungen, int erlasszeilen, bool mitGanztag = true);

// The binding of a box; null when the table has none.
const Feldbindung* Bindung(const Feldtabelle& tabelle, const QString& objektname);

// What the box shows of its cell: the cell's number text (ZellenText), the date as "dd.mm.yyyy".
// A cell that is no finite number shows as 0, the date 30.12.1899.
QString Anzeige(const LehrerbedarfSatz& satz, const Feldbindung& feld);

// A typed text tested by the box's kind: the value to store, or the notice that refuses it.
struct Pruefung
{
    std::optional<double> wert;
    QString meldung; // empty when accepted
    QString titel;
};
// A number box takes [-]digits[,digits] from -32768 to 32767; the divisor and workplace boxes
// only above 0. Otherwise "Bitte geben Sie eine korrekte Zahl ein!" with a second line that says
// what a correct value is (the form, the range, above 0). The date box takes a date
// "dd.mm.yyyy" (days since 30.12.1899, so the shown 30.12.1899 goes back as 0), otherwise
// "Bitte ein gültiges Datum eingeben!". Both notices are titled "Hinweis...".
Pruefung EingabePruefen(const QString& text, Feldart art);

// Writes the accepted value into the box's cell (a Single; the date as it is).
void Eintragen(LehrerbedarfSatz& satz, const Feldbindung& feld, double wert);

} // namespace Bedarfsfelder
