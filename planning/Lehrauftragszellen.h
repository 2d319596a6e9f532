#pragma once
// The cell texts of the assignment overview as plain functions: the input case of a text and
// the steps that replace a cell's old entry by its new one. The steps on teacher records run
// through Zellenoperationen; the "----" marker is the overview's own.

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace Lehrauftragszellen {

// Record number of a teacher abbreviation in the year's teacher file, 0 when there is none.
using LehrerAbfrage = std::function<int16_t(const QString& kurz)>;

// A classified cell text: its case (0 to 13), the two entries without "*", their teacher
// record numbers and whether each was starred.
struct Eingabe
{
    int fall = 10;
    QString lehrer1, lehrer2;
    int16_t nr1 = 0, nr2 = 0;
    bool gekoppelt1 = false, gekoppelt2 = false;
};

// Blank 10; "----" 13; one entry: 12, starred 11, no teacher 0; two entries split at the first
// comma: 1 to 5 the combinations with "----", 6 to 9 two teachers by their stars, 0 when either
// entry names no teacher. A lone entry is trimmed; the two of a pair keep their blanks.
Eingabe Eingabefall(const QString& text, const LehrerAbfrage& lehrerSuchen);

// Cases 0 to 5 cannot be stored.
constexpr bool Abgelehnt(int fall)
{
    return fall >= 0 && fall <= 5;
}

struct Schritt
{
    enum Art {
        LehrAuftragLoeschen,
        KoppelKlasseLoeschen,
        MarkeLoeschen, // Eintrag(1) of the cell blank
        LehrAuftragSpeichern,
        KoppelKlasseSpeichern,
        MarkeSetzen // Eintrag(1) of the cell "----"
    } art;
    int16_t lehrer = 0;
    int feld = 0; // 1 for the first entry, 3 for the second
    bool operator==(const Schritt&) const = default;
};

// What removes the entry of a text of that case from the records, and what stores it.
std::vector<Schritt> Loeschschritte(const Eingabe& e);
std::vector<Schritt> Speicherschritte(const Eingabe& e);

// Leaving a changed cell: the new text is classified first. A refused text changes nothing, so
// that a typo loses no assignment; otherwise the old entry goes, then the new one is stored. An
// entry that both texts hold (a teacher's own assignment, a coupling of the same field, the
// marker) is neither removed nor stored again: its row keeps its hours and coupled classes.
struct Zellaenderung
{
    Eingabe neu;
    bool abgelehnt = false;
    std::vector<Schritt> schritte;
    bool bleibt = false; // an entry of the old text stays as it is stored
};
Zellaenderung ZelleAendern(const Eingabe& alt, const QString& neuerText, const LehrerAbfrage& lehrerSuchen);

} // namespace Lehrauftragszellen
