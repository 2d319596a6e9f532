#pragma once
// The overview of reductions and working groups: block by block the teachers with reduction
// hours of one kind, each block with its total, and last the working-group hours of the planned
// assignments.

#include "core/Saetze.h"

#include <QString>
#include <vector>

struct Uebersichtseintrag
{
    QString name, stunden, text; // as stored; the drawing trims them
};

struct Uebersichtsblock
{
    QString wort1, wort2; // the label, a second word one row lower
    bool zweiProZeile = false;
    bool ag = false; // the working-group block: its label has a row of its own
    std::vector<Uebersichtseintrag> eintraege;
    float summe = 0;
};

// The rows a block takes: with its label row, for the working-group block the rows below it.
int BlockZeilen(const Uebersichtsblock& block);

// The six reduction blocks "SL-Stunden", "GS-Stunden", "AE-Stunden", "Fortbildungs-/
// Mentorstunden" (FB), "Alters-/ermäßigungen" ("A ") and "Sonstige/Stunden" of the teachers from
// record 1 up to the first blank abbreviation. Every other kind, whether the code list holds it
// or not, is counted once under "Sonstige".
std::vector<Uebersichtsblock> ErmaessigungsBloecke(const std::vector<LehrerSatz>& lehrer);
// The working-group hours of the planned assignment rows ("AG", "AG1" to "AG3"; a higher number
// counts as 3) with the working group's text.
Uebersichtsblock AGBlock(const std::vector<LehrerSatz>& lehrer);

// A block total as the list prints it: a shown number with the German comma, decimals only where
// the value has them ("12", "12,5"); the rows print their hours as stored.
QString SummeText(float summe);
