/*
 * Fits the whole overview grid on one page by deriving the box size from the number of columns and
 * rows. Drucken walks the rows of the grid in display order, moving down one box height per row,
 * and draws each box through Tabelle. Texts and colours of the cells come from the grid as they
 * stand, so nothing is looked up again here.
 */
#include "planning/Lehrauftragsdruck.h"

#include "core/Programmstart.h"
#include "core/Schuljahr.h"
#include "platform/Zeichenziel.h"
#include "printing/ModDruck.h"

namespace Lehrauftragsdruck {

namespace {

constexpr float Breite = 280;
constexpr float Hoehe = 191;
constexpr float Oben = 4;
constexpr float Textgroesse = 6;
constexpr float Rand = 0.3f; // between a text and its box's edge

struct Tabelle
{
    Zeichenziel& ziel;
    float m, h;

    void kasten(float x, float y, const QString& text, const QColor& farbe) const
    {
        GrauFelder(0.2f, 0, farbe.rgb(), x, y, m, h, 1, ziel);
        // A text wider than its box ("*WAG,*BEC", "Stufe10" of many columns) is set smaller.
        const float groesse = GroesseFuerBreite(Textgroesse, false, text, m - 2 * Rand, ziel);
        TextZentriert(text, false, groesse, x, y + h, m, h, ziel);
    }
};

} // namespace

bool Drucken(const Lehrauftragsraster::Raster& raster, Zeichenziel& ziel)
{
    using namespace Lehrauftragsraster;
    // Tested before the page is set up, and it keeps the row height below from being divided by
    // zero.
    if (raster.maxZeilen < 1)
        return false;
    SeiteEinrichten(ziel, 8, 8, 1, -1);
    const int spalten = raster.spalten;
    // The two extra columns hold the class and its class teacher, so the divisor is at least 2.
    // With 12 subject columns and 38 rows a box is 280 / 14 = 20 mm wide and 191 / 38, about 5 mm,
    // high.
    const Tabelle t{ziel, Breite / float(spalten + 2), Hoehe / float(raster.maxZeilen)};
    TextDrucken(QStringLiteral("Lehraufträge Schuljahr ") + raster.schuljahr, true, 12, 0, Oben, false, ziel);
    TextDrucken(QStringLiteral("  Stand: ") + Heute().toString(QStringLiteral("dd.MM.yyyy")), false, 10, Breite, Oben,
                true, ziel);
    float y = Oben;
    for (const Zeile& z : raster.zeilen) {
        if (z.ueberschrift) {
            t.kasten(0, y, QStringLiteral("Stufe") + z.stufe, Grau);
            t.kasten(t.m, y, QStringLiteral("KL"), Grau);
            for (int j = 1; j <= spalten; ++j)
                t.kasten(float(j + 1) * t.m, y, z.faecher.value(j - 1), Grau);
        } else {
            t.kasten(0, y, z.klasse, Klassengruen);
            t.kasten(t.m, y, z.klassenlehrer, Lehrerorange);
            for (int j = 1; j <= spalten; ++j) {
                // Cells are counted by class row alone, so the row number comes from the row
                // itself and not from the loop, which also passes headings.
                const Zelle& zelle = raster.zelle(raster.index(z.klassenzeile, j));
                t.kasten(float(j + 1) * t.m, y, zelle.text, zelle.farbe);
            }
        }
        y += t.h;
    }
    if (ziel.istDrucker()) {
        ziel.EndDoc();
        ziel.setCopies(Kopien);
    }
    return true;
}

} // namespace Lehrauftragsdruck
