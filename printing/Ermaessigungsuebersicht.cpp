/*
 * Prints the reductions and working-group hours of the staff in blocks with totals.
 * ErmaessigungsBloecke and AGBlock first sort the teacher records into blocks without drawing
 * anything; Ermaessigungsuebersicht then sets the shared page geometry and the Spalte positions
 * and passes the blocks to Lauf. Lauf keeps the current row and the start of the open vertical
 * rules, so a block can run over a page end. The geometry has to be set before Lauf draws, since
 * its methods read those globals.
 */
#include "printing/Ermaessigungsuebersicht.h"

#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "printing/Listen.h"
#include "printing/Listendruck.h"
#include "printing/ModDruck.h"

namespace {

// Pads or cuts a kind to exactly two characters, so a stored "A" equals "A " and is not mixed up
// with "AE".
QString art2(const QString& art)
{
    return art.leftJustified(2, QLatin1Char(' '), true);
}

// Expects a kind already brought to two characters. The list must match the kinds that have a
// block of their own: one missing here would be counted a second time under "Sonstige".
bool festeArt(const QString& art)
{
    for (const char* feste : {"SL", "GS", "AE", "FB", "A "})
        if (art == QLatin1String(feste))
            return true;
    return false;
}

// The hours stay as text for the row, while their numeric value goes into the block's total, so
// the two cannot drift apart.
void eintragen(Uebersichtsblock& block, const LehrerSatz& l, const QString& stunden, const QString& text)
{
    block.eintraege.push_back({l.Name, stunden, text});
    block.summe += float(ZahlLesen(stunden));
}

// A blank abbreviation ends the staff even if filled records follow; LehrerSatz::Anzahl caps the
// number taken.
std::vector<LehrerSatz> bisLeer(const std::vector<LehrerSatz>& lehrer)
{
    std::vector<LehrerSatz> liste;
    for (const LehrerSatz& l : lehrer) {
        if (IstLeer(l.Kurz) || liste.size() == size_t(LehrerSatz::Anzahl))
            break;
        liste.push_back(l);
    }
    return liste;
}

// Drawing position: the row on the current page (1 to ZeilenProSeite; its baseline is its lower
// edge) and where the vertical rules of the current section begin on this page.
struct Lauf
{
    Zeichenziel& ziel;
    int zeile = 1;
    float senkrechtOben = -1; // below 0: no section with vertical rules is open

    // The last row ends exactly on the frame: y(45) is ErsteZeileOben plus 45 row heights, which
    // is RahmenHoehe.
    float y(int z) const { return ErsteZeileOben + float(z) * ZeilenHoehe; }

    void koepfe()
    {
        TextDrucken(QStringLiteral("Ermäßigungen"), true, GroesseKopf, Spalte[10], SpaltenkopfY, false, ziel);
        TextDrucken(QStringLiteral("Su"), true, GroesseKopf, Spalte[1], SpaltenkopfY, false, ziel);
        TextDrucken(QStringLiteral("Lehrer - Stunden - Bezeichnung"), true, GroesseKopf, Spalte[2], SpaltenkopfY, false,
                    ziel);
    }

    void senkrechte(float oben, float unten)
    {
        for (float x : {Spalte[1] - 2, Spalte[2] - 2, Spalte[3] - 2})
            LotrechteLinien(0.2f, x, oben, unten - oben, 1, 0, ziel);
    }

    // The baseline of the current row; a row beyond the page opens the next page with its header.
    float platz()
    {
        // The page changes when a further row is asked for, not when one is filled, so a list that
        // ends on the last row brings no empty page.
        if (zeile > ZeilenProSeite) {
            // The open rules must be drawn down to the page's last row before the page is left; on
            // the next page they start again at the top.
            if (senkrechtOben >= 0) {
                senkrechte(senkrechtOben, y(ZeilenProSeite));
                senkrechtOben = ErsteZeileOben;
            }
            Seitenwechsel(ziel);
            koepfe();
            zeile = 1;
        }
        return y(zeile);
    }

    void regel(float y) { WaagrechteLinien(0.2f, 0, y, RahmenBreite, 1, 0, ziel); }

    // A word of a block's label, inside the first column.
    void bezeichnung(const QString& wort, float y)
    {
        // The type size is fitted to the column: from 2 to 29 with 2.5 kept free, a word has 24.5
        // units.
        TextDrucken(wort, true, GroesseFuerBreite(GroesseKopf, true, wort, Spalte[1] - 2.5f - Spalte[10], ziel),
                    Spalte[10], y, false, ziel);
    }

    void eintrag(const Uebersichtseintrag& e, bool rechts, float y)
    {
        // The right half uses the next Spalte index throughout: name 2 or 3, hours 4 or 5, text 6
        // or 7.
        const size_t s = rechts ? 1 : 0;
        TextDrucken(e.name, false, SchriftZeile, Spalte[2 + s], y, false, ziel);
        TextDrucken(e.stunden, false, SchriftZeile, Spalte[4 + s], y, true, ziel);
        if (!Trimmen(e.text).isEmpty())
            TextDrucken(e.text, false, SchriftZeile, Spalte[6 + s], y, false, ziel);
    }

    // The rows of a block; gives the baseline of its last row, where its rule lies.
    float block(const Uebersichtsblock& b)
    {
        // There can be more rows than entries need, which gives the second label word and the
        // total their place.
        const int zeilen = BlockZeilen(b);
        const int proZeile = b.zweiProZeile ? 2 : 1;
        float y = 0;
        for (int r = 0; r < zeilen; ++r) {
            y = platz();
            if (r == 0 && !b.ag)
                bezeichnung(b.wort1, y);
            if (r == 1 && !b.ag && !b.wort2.isEmpty())
                bezeichnung(b.wort2, y);
            for (int h = 0; h < proZeile; ++h) {
                // Entries fill the rows from left to right: with two per row, row 1 and half 1
                // give index 3, the fourth entry.
                const size_t j = size_t(r * proZeile + h);
                if (j < b.eintraege.size())
                    eintrag(b.eintraege[j], h == 1, y);
            }
            // The total stands in the last row, whether or not that row has an entry.
            if (r == zeilen - 1)
                TextDrucken(SummeText(b.summe), true, GroesseKopf, Spalte[1], y, false, ziel);
            ++zeile;
        }
        regel(y);
        return y;
    }
};

} // namespace

// The result is at least 1, so even an empty block prints its total. One per row: 0 entries take 1
// row, 1 or 2 take 2. Two per row: an empty reduction block takes 2 rows and one with 1 or 2
// entries takes 3, so a second label word always finds a row; 5 entries take 3.
int BlockZeilen(const Uebersichtsblock& block)
{
    const int n = int(block.eintraege.size());
    if (!block.zweiProZeile)
        return n <= 1 ? n + 1 : n;
    const int zeilen = (n + 1) / 2;
    if (zeilen > 1)
        return zeilen;
    return zeilen + (block.ag ? 1 : 2);
}

std::vector<Uebersichtsblock> ErmaessigungsBloecke(const std::vector<LehrerSatz>& lehrer)
{
    // The position in this vector is the printing order, and the loops below address the blocks by
    // it.
    std::vector<Uebersichtsblock> bloecke(6);
    bloecke[0] = {QStringLiteral("SL-Stunden"), {}, false, false, {}, 0};
    bloecke[1] = {QStringLiteral("GS-Stunden"), {}, false, false, {}, 0};
    bloecke[2] = {QStringLiteral("AE-Stunden"), {}, true, false, {}, 0};
    bloecke[3] = {QStringLiteral("Fortbildungs-"), QStringLiteral("Mentorstunden"), true, false, {}, 0};
    bloecke[4] = {QStringLiteral("Alters-"), QStringLiteral("ermäßigungen"), true, false, {}, 0};
    bloecke[5] = {QStringLiteral("Sonstige"), QStringLiteral("Stunden"), true, false, {}, 0};
    // Binding the returned list to a const reference keeps it alive to the end of the function.
    const auto& kollegium = bisLeer(lehrer);
    // Blocks 1 and 2 take the first reduction of their kind only; the others every one.
    for (int b = 0; b < 2; ++b) {
        const QString art = b == 0 ? QStringLiteral("SL") : QStringLiteral("GS");
        for (const LehrerSatz& l : kollegium)
            for (int k = 1; k <= 6; ++k)
                if (art2(l.Ermaessigung.Art[k]) == art) {
                    // Leaving the inner loop here is what limits a teacher to one entry in these
                    // two blocks.
                    eintragen(bloecke[size_t(b)], l, l.Ermaessigung.Std[k], {});
                    break;
                }
    }
    for (int b = 2; b < 4; ++b) {
        const QString art = b == 2 ? QStringLiteral("AE") : QStringLiteral("FB");
        for (const LehrerSatz& l : kollegium)
            for (int k = 1; k <= 6; ++k)
                if (art2(l.Ermaessigung.Art[k]) == art)
                    eintragen(bloecke[size_t(b)], l, l.Ermaessigung.Std[k], l.Ermaessigung.Text[k]);
    }
    // Age reductions and the other kinds: a blank kind ends a teacher's reductions.
    for (const LehrerSatz& l : kollegium)
        for (int k = 1; k <= 6 && !IstLeer(l.Ermaessigung.Art[k]); ++k)
            if (art2(l.Ermaessigung.Art[k]) == QLatin1String("A "))
                eintragen(bloecke[4], l, l.Ermaessigung.Std[k], {});
    for (const LehrerSatz& l : kollegium)
        for (int k = 1; k <= 6 && !IstLeer(l.Ermaessigung.Art[k]); ++k) {
            // The kind is added to the text in brackets, since this block mixes several: "Chor"
            // with kind "ZZ" becomes "Chor(ZZ)".
            const QString art = art2(l.Ermaessigung.Art[k]);
            if (!festeArt(art))
                eintragen(bloecke[5], l, l.Ermaessigung.Std[k],
                          Trimmen(l.Ermaessigung.Text[k]) + QLatin1Char('(') + Trimmen(art) + QLatin1Char(')'));
        }
    return bloecke;
}

Uebersichtsblock AGBlock(const std::vector<LehrerSatz>& lehrer)
{
    Uebersichtsblock block{QStringLiteral("AG-Stunden"), {}, true, true, {}, 0};
    // The first blank planned subject ends a teacher's assignments.
    for (const LehrerSatz& l : bisLeer(lehrer))
        for (int k = 1; k <= 20 && !IstLeer(l.Lehrauftrag[k].FachPlan); ++k) {
            const LehrauftragSatz& a = l.Lehrauftrag[k];
            if (IstAG(a.FachPlan) != 1)
                continue;
            // Keeps the index into AGText between 1 and 3, whatever number the subject carries.
            const int n = qBound(1, int(ZiffernWert(a.FachPlan)), 3);
            eintragen(block, l, a.StdPlan, l.AGText[n]);
        }
    return block;
}

// One decimal is printed and a ",0" cut off: "12,0" becomes "12", "12,5" stays. A tiny negative
// sum that comes out as "-0,0" is shown as "0".
QString SummeText(float summe)
{
    QString text = ZahlDeutsch(summe, 1);
    if (text.endsWith(QLatin1String(",0")))
        text.chop(2);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

void Ermaessigungsuebersicht(Zeichenziel& ziel)
{
    ListenTitel = QStringLiteral("Übersicht Ermäßigungen und AGs ");
    ErsteZeileOben = KopfLinieY + KopfLinienAbstand;
    ZeilenProSeite = 45;
    ZeilenHoehe = (RahmenHoehe - ErsteZeileOben) / ZeilenProSeite;
    ErsteZeileY = ErsteZeileOben + ZeilenHoehe;
    // Even indices from 2 to 6 belong to the left half, odd ones from 3 to 7 to the right.
    Spalte[10] = 2, Spalte[1] = 29, Spalte[2] = 39, Spalte[4] = 69, Spalte[6] = 71, Spalte[3] = 110, Spalte[5] = 140,
    Spalte[7] = 142;

    const auto lehrer = SaetzeLesen<LehrerSatz>(DateinummerProfil, LehrerSatz::Anzahl);
    const auto bloecke = ErmaessigungsBloecke(lehrer);
    const Uebersichtsblock ag = AGBlock(lehrer);

    KopfzeileDrucken(ziel);
    Lauf lauf{ziel};
    lauf.koepfe();
    // Opens the section before its first row, so that a page change inside a block carries the
    // vertical rules along.
    lauf.senkrechtOben = ErsteZeileOben;
    float unten = 0;
    for (const Uebersichtsblock& b : bloecke)
        unten = lauf.block(b);
    lauf.senkrechte(lauf.senkrechtOben, unten);
    // Closes the section; otherwise a page change for the label row below would draw the finished
    // rules again.
    lauf.senkrechtOben = -1;

    // The working-group label has a row of its own, with a rule under it where the block's
    // vertical rules begin.
    const float agOben = lauf.platz();
    TextDrucken(ag.wort1, true, GroesseKopf, Spalte[10], agOben, false, ziel);
    lauf.regel(agOben);
    // Counted on by hand, because this row is drawn outside block().
    ++lauf.zeile;
    lauf.senkrechtOben = agOben;
    unten = lauf.block(ag);
    // Takes the start from `lauf`, not `agOben`: after a page change inside the block it is the
    // top of the new page.
    lauf.senkrechte(lauf.senkrechtOben, unten);
}
