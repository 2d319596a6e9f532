#pragma once
// Coupling of classes: the current period of the shown class copied into the same period of other
// classes, as one lesson held jointly. A class takes the copy only when its period is empty and
// the copy books none of its teachers or rooms twice; every class left out is named with why.

#include "core/Saetze.h"

#include <QString>
#include <vector>

namespace Kopplung {

// At most this many classes are coupled at once.
constexpr int HoechstZahl = 6;

struct Ausgelassen
{
    int klasse = 0;
    QString grund;
};

struct Ergebnis
{
    std::vector<int> gekoppelt; // the class records that take the copy, in the order given
    std::vector<Ausgelassen> ausgelassen;
};

// Which of the classes `ziele` (record numbers) take slot `stunde` of class record `quelle`.
// `klassen` holds the records from 1 on (index 0) as they stand, the shown class with its unsaved
// entries. A class is left out when it is the shown class (by its name), when any group of its
// period holds a subject, teacher or room, or when a copied group with a subject would clash with
// an entry of another class in that period as the double-booking check sees it. Entries of other
// classes that equal a group of the copied period are taken as the same coupled lesson.
Ergebnis Pruefen(const std::vector<KlasseSatz>& klassen, int klassenAnzahl, int quelle, int stunde,
                 const std::vector<int>& ziele);

// The message naming the classes left out and why; empty when none was.
QString Meldung(const Ergebnis& e, const std::vector<KlasseSatz>& klassen);

} // namespace Kopplung
