/*
 * Builds the grid from the class file, the hour tables and the plan file, and checks later whether
 * a row still matches the class file. Bauen fills two lists in step: the display rows, where
 * headings are mixed in, and the cells, which exist for class rows only. Cell numbers therefore
 * follow the class file, and the same number finds the plan record.
 */
#include "planning/Lehrauftragsraster.h"

#include "core/Lehrauftragsplan.h"
#include "core/Zahlen.h"

#include <algorithm>

namespace Lehrauftragsraster {

Raster Bauen(const std::vector<KlasseSatz>& klassen, int profilZahl, const std::vector<LehrauftragsplanSatz>& lap,
             const Tafelabfrage& tafel, const Fachabfrage& fach, const QString& schuljahr)
{
    Raster raster;
    raster.schuljahr = schuljahr;
    raster.spalten = std::clamp(profilZahl, 0, MaxSpalten);
    raster.zellen.reserve(klassen.size() * size_t(raster.spalten));
    QString stufe, schulart;
    Planungsregeln::StdtafelWerte werte{};
    bool erste = true;
    int r = 0;
    for (const KlasseSatz& k : klassen) {
        ++r;
        // The flag covers a first class whose grade is blank: it would equal the empty start value
        // and get neither a heading nor an hour table.
        if (erste || k.KlStufe != stufe) {
            // The hour table of a grade is read once, from its first class's school type.
            stufe = k.KlStufe;
            schulart = k.Schulart;
            erste = false;
            const int16_t art = int16_t(ZahlLesen(schulart));
            werte = tafel(art, int(ZahlLesen(stufe)));
            Zeile kopf;
            kopf.ueberschrift = true;
            kopf.stufe = stufe.trimmed();
            for (int c = 1; c <= raster.spalten; ++c) {
                const auto& spalte = werte[size_t(c - 1)];
                kopf.faecher << (spalte.stunden == 0 ? QStringLiteral("-")
                                                     : fach(art, spalte.fach()).trimmed() + QLatin1Char(' ') +
                                                           StundenText(spalte.stunden));
            }
            raster.zeilen.push_back(kopf);
        }
        Zeile zeile;
        zeile.klassenzeile = r;
        zeile.klasse = k.Kurz;
        zeile.klassenlehrer = k.KlLehrer;
        zeile.schulart = k.Schulart;
        raster.zeilen.push_back(zeile);
        for (int c = 1; c <= raster.spalten; ++c) {
            // Class row 2, column 3 of 12 columns gives (2 - 1) * 12 + 3 = 15, which is index 14
            // in both the plan records and the cells.
            const int i = raster.index(r, c);
            Zelle z;
            // A column without hours wins over a stored marker. Where the plan file has no record
            // for the cell, it keeps the default colour.
            if (werte[size_t(c - 1)].stunden == 0) {
                z.farbe = Grau;
                z.aktiv = false;
            } else if (size_t(i) <= lap.size() && lap[size_t(i - 1)].Eintrag[1] == Lehrauftragsplan::KeinUnterricht) {
                z.text = Lehrauftragsplan::KeinUnterricht;
                z.farbe = Weiss;
            }
            // Disabled cells are added too: index() relies on exactly `spalten` cells per class
            // row.
            raster.zellen.push_back(z);
        }
    }
    raster.maxZeilen = int(raster.zeilen.size());
    return raster;
}

bool ZeileGilt(const Raster& raster, int r, const std::vector<KlasseSatz>& klassenJetzt)
{
    if (r < 1 || size_t(r) > klassenJetzt.size())
        return false;
    // Headings shift the display positions, so the row is found by its class row number.
    for (const Zeile& z : raster.zeilen)
        if (!z.ueberschrift && z.klassenzeile == r)
            return z.klasse == klassenJetzt[size_t(r - 1)].Kurz;
    return false;
}

} // namespace Lehrauftragsraster
