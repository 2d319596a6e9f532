#pragma once
// The rules of the class grid as functions on records: what a field accepts, the messages it
// shows, and the row operations that move classes together with their assignment-plan cells.
// The window reads the records, asks a rule, shows its answer and writes the result.

#include "core/Dialogdienst.h"
#include "core/Saetze.h"
#include "core/Textroutinen.h"
#include "masterdata/Rasterregeln.h"

#include <vector>

namespace Klassenregeln {

constexpr int Zeilen = KlasseSatz::Klassenzeilen; // records 47 and 48 are the working-group classes

using Rasterregeln::Kurz4;
using Rasterregeln::UmbenennungFragen;
using Rasterregeln::Urteil;

// An empty name is accepted in row 46 and where the next row is empty.
Urteil LeererName(int zeile, bool naechsteZeileGefuellt);
// `klassen` holds records 1 to 46 (index 0 = record 1); equal means equal in all 4 characters.
Urteil NameDoppelt(const std::vector<KlasseSatz>& klassen, int zeile, const QString& name4);
// Highest class level of a school type; 0 for no limit.
int HoechsteStufe(int schulart);
Urteil StufePruefen(const QString& name4, int schulart);
Meldung Umbenennungsfrage(const QString& altKurz, const QString& feldText);

// `gefunden` is the search result for the text (0 = not in the list, -1 = empty).
Urteil LehrerPruefen(int gefunden, const QString& text);
Urteil RaumPruefen(int gefunden, const QString& text);

// Boys' and girls' fields: an empty field becomes "0" (in `text`), a text with anything but
// digits and "," is refused (a negative count too).
Urteil ZahlPruefen(QString& text, bool jungenFeld);
// The total of pupils; refused when the class record cannot hold it (two characters), with a
// note above the Klassenteiler of 33.
struct Schuelerzahl
{
    Urteil urteil;
    QString gesamt;
};
Schuelerzahl GesamtBerechnen(const QString& jungen, const QString& maedchen);

Meldung LoeschFrage(const QString& altKurz);
Meldung EinfuegenUnmoeglich();
Meldung AllesGespeichert();

// The cells of class row `zeile` in the assignment-plan file: records (zeile - 1) * profilZahl + 1
// to zeile * profilZahl, the same numbering the assignment overview uses.
int ErsteZelle(int zeile, int profilZahl);

// Deletes class row `zeile`: rows below move up one row together with their cells, row 46 and
// its cells become blank. `klassen` holds at least records 1 to 46 and may hold the working-group
// records, which stay; `lap` holds the cells from record 1 and grows where needed; with no `lap`
// only the classes move. `leer` is the blank class record. Gives the class record removed.
KlasseSatz EntfernteKlasse(std::vector<KlasseSatz>& klassen, std::vector<LehrauftragsplanSatz>* lap, int zeile,
                           int profilZahl, const KlasseSatz& leer);
// Inserts a blank row at `zeile` and tells whether it did: refused (false, nothing changed) when
// row 46 holds a class, which would be pushed out.
bool ZeileEingefuegt(std::vector<KlasseSatz>& klassen, std::vector<LehrauftragsplanSatz>* lap, int zeile,
                     int profilZahl, const KlasseSatz& leer);

// Records up to the first one with an empty `Kurz`, at most `hoechstens`: the classes or teachers
// in use.
template <class S> int AnzahlBisLeer(const std::vector<S>& saetze, int hoechstens)
{
    int n = 0;
    while (n < hoechstens && n < int(saetze.size()) && !IstLeer(saetze[size_t(n)].Kurz))
        ++n;
    return n;
}

// The deleted class's teacher and deputy lose their links: the first teacher whose `Kurz` equals
// the class's `KlLehrer` (all 4 characters) and the first whose `Kurz` equals its `Vertreter`.
// Gives the indices of the teachers changed.
std::vector<int> LehrerLinksLoesen(std::vector<LehrerSatz>& lehrer, const KlasseSatz& klasse);
// Rebuilds `Klassenlehrer` and `VertreterKlasse` of the first `n` teachers from the first `m`
// classes: the last class in row order wins, a field no class sets becomes blank. A row without
// abbreviation is no teacher and stays as it is. The classes may be whole records or their own
// fields alone (`KlasseSatz::KopfFeld`).
template <class K>
void LehrerVerknuepfungen(std::vector<LehrerSatz>& lehrer, int n, const std::vector<K>& klassen, int m)
{
    static const QString vierBlanks = QStringLiteral("    ");
    n = std::min<int>(n, int(lehrer.size()));
    m = std::min<int>(m, int(klassen.size()));
    for (int i = 0; i < n; ++i) {
        LehrerSatz& l = lehrer[size_t(i)];
        if (IstLeer(l.Kurz))
            continue;
        l.Klassenlehrer = l.VertreterKlasse = vierBlanks;
        for (int k = 0; k < m; ++k) {
            const K& c = klassen[size_t(k)];
            if (TextVergleich(c.KlLehrer, l.Kurz) == 1)
                l.Klassenlehrer = c.Kurz;
            if (TextVergleich(c.Vertreter, l.Kurz) == 1)
                l.VertreterKlasse = c.Kurz;
        }
    }
}

} // namespace Klassenregeln
