/*
 * Computes the figures of a demand sheet from its record and puts them as texts and colours into
 * structures a window can show. Cells are read through Wert and Fachwert, which replace unusable
 * numbers by 0, and group and class counts come from divisions that may fail. Such a failure is
 * added to the caller's list with its place and cell while the calculation goes on, and
 * Zusammenfassen later folds the list into one report. Where `ueberText` is set, the calculation
 * continues with the number read back from the displayed text, so later figures build on what the
 * sheet shows. No state is kept here.
 */
#include "demand/Bedarfsregeln.h"

#include "core/Laufzeitfehler.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace Bedarfsregeln {

namespace {

// One infinite or undefined cell would otherwise run through every sum and difference built on it.
float endlich(float wert)
{
    return std::isfinite(wert) ? wert : 0.0f;
}

double zahl(const QString& text)
{
    return ZellenZahl(text);
}

} // namespace

// The kind comes before the index here, the reverse of the record's own `Werte`(index, art);
// Fachwert keeps the record's order.
float Wert(const LehrerbedarfSatz& satz, int art, int index)
{
    return endlich(satz.Werte(index, art));
}

float Fachwert(const LehrerbedarfSatz& satz, int spalte, int art)
{
    return endlich(satz.Fachwerte(spalte, art));
}

// The places under which failures are reported, for example "frmLehrerBedarfGS:PlanAktualisieren".
// Zusammenfassen groups by this text.
Orte::Orte(const QString& blatt)
    : plan(blatt + QStringLiteral(":PlanAktualisieren")), teilung(blatt + QStringLiteral(":Teilung"))
{
}

// Stores the number as it comes; the replacement of unusable values happens on reading, in Wert.
void WertSetzen(LehrerbedarfSatz& satz, int art, int index, float wert)
{
    satz.Werte(index, art) = wert;
}

void FachwertSetzen(LehrerbedarfSatz& satz, int spalte, int art, float wert)
{
    satz.Fachwerte(spalte, art) = wert;
}

float Teilung(const QString& anzahl, const QString& code, const Teiler& teiler, bool nGruppen)
{
    // Only the first character decides, and small letters only. An empty code becomes the null
    // character and falls to the default, which passes the count on undivided.
    const QChar buchstabe = code.isEmpty() ? QChar() : code.front();
    const QString* divisor = nullptr;
    switch (buchstabe.unicode()) {
    case 'g':
        divisor = &teiler.klassenteiler;
        break;
    case 'm':
        divisor = &teiler.mittelwert;
        break;
    case 't':
        divisor = &teiler.nuTPlaetze;
        break;
    case 'h':
        divisor = &teiler.mumPlaetze;
        break;
    case 'i':
        divisor = &teiler.infoPlaetze;
        break;
    case 'z':
        return float(zahl(anzahl) * 2.0);
    case 'f':
        // The count's text is not read here, so an unreadable one raises no failure under this
        // code.
        return 0.0f;
    case 'n':
        // With 45 pupils the division by 20 rounds up to 3 and less one gives 2 groups; up to 20
        // pupils give 0, and the maximum keeps an empty count from becoming -1.
        if (nGruppen)
            return float(std::max(0, AufrundenDivision(GanzzahlGerade(zahl(anzahl)), 20) - 1));
        return float(zahl(anzahl));
    default:
        return float(zahl(anzahl));
    }
    // The divisor is read before the count: its fault is the one reported.
    const int16_t durch = GanzzahlGerade(zahl(*divisor));
    const int16_t menge = GanzzahlGerade(zahl(anzahl));
    // 57 pupils with a divisor of 28 give 3 groups.
    return float(AufrundenDivision(menge, durch));
}

float Gruppen(const QString& anzahl, const QString& code, const Teiler& teiler, bool nGruppen, const QString& ort,
              std::vector<Fehlerbericht>& fehler, Zellort zelle)
{
    try {
        // A failed division counts as 0 groups, so the sums that use the result can go on; the
        // report in `fehler` is the only sign of it.
        return Teilung(anzahl, code, teiler, nGruppen);
    } catch (const Laufzeitfehler& f) {
        fehler.push_back({ort, f.beschreibung(), zelle});
        return 0;
    }
}

std::optional<float> Aufgerundet(float anzahl, float teiler, const QString& ort, std::vector<Fehlerbericht>& fehler,
                                 Zellort zelle)
{
    // Unlike Gruppen, a failure gives no value instead of 0, so that the caller can tell it from a
    // true 0 and choose a substitute.
    try {
        return float(AufrundenDivision(GanzzahlGerade(anzahl), GanzzahlGerade(teiler)));
    } catch (const Laufzeitfehler& f) {
        fehler.push_back({ort, f.beschreibung(), zelle});
        return std::nullopt;
    }
}

std::optional<Fehlerbericht> Zusammenfassen(const std::vector<Fehlerbericht>& berichte)
{
    if (berichte.empty())
        return std::nullopt;
    // A single report without a cell needs no rewording. One with a cell goes on, because its cell
    // must still be written into the text.
    if (berichte.size() == 1 && berichte.front().zelle == Zellort{})
        return berichte.front();
    // Place and description, with their cells, in order of appearance.
    struct Gruppe
    {
        QString ort, beschreibung;
        std::vector<Zellort> zellen;
    };
    std::vector<Gruppe> gruppen;
    for (const Fehlerbericht& b : berichte) {
        auto g = std::find_if(gruppen.begin(), gruppen.end(),
                              [&](const Gruppe& x) { return x.ort == b.ort && x.beschreibung == b.beschreibung; });
        if (g == gruppen.end())
            g = gruppen.insert(gruppen.end(), Gruppe{b.ort, b.beschreibung, {}});
        // Each cell is named once per group, however often its failure was reported.
        if (b.zelle != Zellort{} && std::find(g->zellen.begin(), g->zellen.end(), b.zelle) == g->zellen.end())
            g->zellen.push_back(b.zelle);
    }
    const QString& erster = berichte.front().ort;
    QStringList zeilen;
    for (const Gruppe& g : gruppen) {
        // The first report's place is returned with the summary, so only lines from other places
        // name theirs.
        QString zeile = g.ort == erster ? g.beschreibung : g.ort + QStringLiteral(": ") + g.beschreibung;
        // The cells of one column (or of the pupil grid) as one name with their rows.
        std::vector<Zellort> zellen = g.zellen;
        // Sorting puts the cells of one column next to each other, which the loop below relies on
        // to join them under one name.
        std::sort(zellen.begin(), zellen.end(), [](const Zellort& a, const Zellort& b) {
            return std::pair(a.fach, a.zeile) < std::pair(b.fach, b.zeile);
        });
        QStringList namen;
        // Starts at -1 because 0 is the pupil grid: its first cell must open a new name, as there
        // is none yet to append to.
        int spalte = -1;
        // For the pupil grid `zeile` holds the grid's column. Cells 0/3, 0/5, 2/1 and 2/4 give
        // "Klassen Spalte 3, 5; Fach 2 Zeile 1, 4".
        for (const Zellort& z : zellen) {
            if (z.fach != spalte) {
                spalte = z.fach;
                namen << (z.fach == 0 ? QStringLiteral("Klassen Spalte %1").arg(z.zeile)
                                      : QStringLiteral("Fach %1 Zeile %2").arg(z.fach).arg(z.zeile));
            } else {
                namen.last() += QStringLiteral(", ") + QString::number(z.zeile);
            }
        }
        if (!namen.isEmpty())
            zeile += QStringLiteral(" in ") + namen.join(QStringLiteral("; "));
        zeilen << zeile;
    }
    return Fehlerbericht{erster, zeilen.join(QStringLiteral("\r\n"))};
}

// Zero keeps the normal colour; only values below it turn red.
QColor Vorzeichenfarbe(float wert)
{
    return wert < 0 ? Rot : Normal;
}

float Tafelstunden(const StundentafelSatz& satz, int zeile)
{
    return endlich(satz.Stunden[zeile]);
}

// Writes the text in either case; `ueberText` decides only whether the caller goes on with the
// value itself or with what the text says.
float Darstellen(QString& zelle, float wert, bool ueberText)
{
    zelle = ZellenText(wert);
    return ueberText ? float(ZellenZahl(zelle)) : wert;
}

// Works through the grid column by column, since the derived counts of a column need its pupil
// number first. The totals are added to `gesamt` as it comes in, so the caller must hand it over
// zeroed for each recomputation.
template <int Spalten>
Gitterzahlen<Spalten> Schuelergitter(const LehrerbedarfSatz& bedarf, const Gitterart& art, Gittertexte<Spalten>& t,
                                     std::array<float, 42>& gesamt, std::vector<Fehlerbericht>& fehler,
                                     const QString& ort)
{
    Gitterzahlen<Spalten> g;
    const bool rt = art.ueberText;
    for (int c = 1; c <= Spalten; ++c) {
        const bool stufe = c <= art.stufenspalten;
        const auto zelle = [&](int wertart) { return Wert(bedarf, wertart, c); };
        // Columns beyond the level columns get their figures but stay out of the totals.
        const auto zaehlen = [&](int summe, float wert) {
            if (stufe)
                gesamt[summe] += wert;
        };
        t.zuKl[c] = ZellenText(zelle(WertZusatzklassen));
        zaehlen(2, zelle(WertZusatzklassen));
        t.maennlich[c] = ZellenText(zelle(WertJungen));
        zaehlen(4, zelle(WertJungen));
        t.weiblich[c] = ZellenText(zelle(WertMaedchen));
        zaehlen(5, zelle(WertMaedchen));
        g.schueler[c] = Darstellen(t.sZahl[c], zelle(WertJungen) + zelle(WertMaedchen), rt);
        zaehlen(3, g.schueler[c]);
        const Parameter teiler = c <= art.grundschulspalten ? ParKlassenteilerGS : ParKlassenteiler;
        // The divisor takes the same way through the text as the pupil number, so both sides of
        // the division follow one rule.
        const float durch =
            rt ? float(ZellenZahl(ZellenText(Parameterwert(bedarf, teiler)))) : Parameterwert(bedarf, teiler);
        // When the division fails, the class text is not set, and FigurZeigen leaves a control
        // alone for an empty text. `klassenBehalten`, if given, supplies the number that goes into
        // the totals instead.
        if (const auto klassen = Aufgerundet(g.schueler[c], durch, ort, fehler, Zellort{0, c})) {
            g.klassen[c] = *klassen;
            t.klZahl[c] = ZellenText(*klassen);
        } else if (art.klassenBehalten) {
            g.klassen[c] = art.klassenBehalten(c);
        }
        zaehlen(1, g.klassen[c]);
        t.evRel[c] = ZellenText(zelle(WertEvReligion));
        zaehlen(6, zelle(WertEvReligion));
        t.rkRel[c] = ZellenText(zelle(WertRkReligion));
        zaehlen(7, zelle(WertRkReligion));
        // A derived count, coloured by its sign.
        const auto abgeleitet = [&](QString& text, QColor& farbe, float wert) {
            // With 20 pupils, 12 in one religion column and 9 in the other, the result is -1 and
            // turns red. `farbeVorText` takes the sign from the value before it became text; the
            // shown number is returned either way.
            const float gezeigt = Darstellen(text, wert, rt);
            farbe = Vorzeichenfarbe(art.farbeVorText ? wert : gezeigt);
            return gezeigt;
        };
        const float ohneRU =
            abgeleitet(t.ohneRU[c], t.ohneRUFarbe[c], g.schueler[c] - zelle(WertEvReligion) - zelle(WertRkReligion));
        zaehlen(8, ohneRU);
        // The totals lose nothing by this, as `zaehlen` ignores columns beyond the level columns
        // anyway.
        if (!stufe && !art.sonderspaltenVoll)
            continue;
        t.nuT[c] = ZellenText(zelle(WertNuT));
        zaehlen(9, zelle(WertNuT));
        t.mum[c] = ZellenText(zelle(WertMUM));
        zaehlen(10, zelle(WertMUM));
        // Before its first column "HTW" ("F") shows 0 uncoloured, as does "BK".
        const float ohneT = art.franzOhneNuT ? zelle(WertNuT) + zelle(WertMUM) : zelle(WertMUM);
        g.franz[c] = c >= art.franzAb ? abgeleitet(t.franz[c], t.franzFarbe[c], g.schueler[c] - ohneT)
                                      : Darstellen(t.franz[c], 0.0f, rt);
        zaehlen(11, g.franz[c]);
        t.mu[c] = ZellenText(zelle(WertMu));
        zaehlen(12, zelle(WertMu));
        // With `bkAb` 3, columns 1 and 2 get 0 and column 3 is the first to get pupils less its
        // `WertMu` cell.
        g.bk[c] = c >= art.bkAb ? abgeleitet(t.bk[c], t.bkFarbe[c], g.schueler[c] - zelle(WertMu))
                                : Darstellen(t.bk[c], 0.0f, rt);
        zaehlen(13, g.bk[c]);
    }
    return g;
}

// The widths of the sheets' pupil grids: Realschule 7, Grund- and Hauptschule 9, combined 13.
template Gitterzahlen<7> Schuelergitter<7>(const LehrerbedarfSatz&, const Gitterart&, Gittertexte<7>&,
                                           std::array<float, 42>&, std::vector<Fehlerbericht>&, const QString&);
// The template's body stands in this source file only, so each width in use must be instantiated
// here; a sheet with another width would fail to link.
template Gitterzahlen<9> Schuelergitter<9>(const LehrerbedarfSatz&, const Gitterart&, Gittertexte<9>&,
                                           std::array<float, 42>&, std::vector<Fehlerbericht>&, const QString&);
template Gitterzahlen<13> Schuelergitter<13>(const LehrerbedarfSatz&, const Gitterart&, Gittertexte<13>&,
                                             std::array<float, 42>&, std::vector<Fehlerbericht>&, const QString&);

// For 57 pupils in 3 classes and a divisor of 28 the strength is 19, and the mean (28 + 19) / 2 =
// 23.5 is cut to 23. Without classes the strength reads "0", `mittelwert` keeps its earlier text
// and the result is false.
bool Klassenstaerke(float schueler, float klassen, float teiler, QString& staerke, QString& mittelwert, bool ueberText)
{
    if (!(klassen > 0)) {
        staerke = QStringLiteral("0");
        return false;
    }
    const float st = Darstellen(staerke, float(RundenGerade(schueler / klassen, 1)), ueberText);
    mittelwert = ZellenText(std::floor((teiler + st) / 2.0f));
    return true;
}

void IstSollZeigen(const LehrerbedarfSatz& bedarf, Texte<6>& istSoll)
{
    istSoll[1] = DatumText(DatumAusWert(bedarf.Stichtag));
    for (int slot = IstSollKV; slot <= IstSollLehrerStd; ++slot)
        istSoll[slot] = ZellenText(Wert(bedarf, WertIstSoll, slot));
    // Must follow the loop, which would otherwise overwrite the difference with the stored Ist.
    // 200 hours less 12 of deduction show 188; without positive hours the stored value stays
    // visible.
    const float lehrerStd = Wert(bedarf, WertIstSoll, IstSollLehrerStd);
    if (lehrerStd > 0)
        istSoll[IstSollIst] = ZellenText(lehrerStd - Wert(bedarf, WertIstSoll, IstSollAnrechnung));
}

// Returns the sum of all corrections, the decree column included. `faecher` may be at most
// `Fachspalten`, and the texts of subjects beyond it are not touched.
float Fachlehrerzeilen(const LehrerbedarfSatz& bedarf, const std::array<float, Fachspalten + 1>& auftraege, int faecher,
                       Texte<Fachspalten + 1>& korrektur, Texte<Fachspalten>& lehrAnzahl,
                       Texte<Fachspalten>& auftraegeLehrer, Farben<Fachspalten>& farbe, bool ueberText)
{
    float summe = 0;
    for (int n = 1; n <= faecher; ++n) {
        korrektur[n] = ZellenText(Fachwert(bedarf, n, FachKorrektur));
        summe += Fachwert(bedarf, n, FachKorrektur);
        const float lehrer = Darstellen(lehrAnzahl[n], Fachwert(bedarf, n, FachLehrerzahl), ueberText);
        if (lehrer > 0) {
            // The limit is tested after rounding to one decimal: 10 assignments for 3 teachers
            // give 3.3 and stay white, while 99 for 25 are 3.96, become 4.0 and turn red.
            const float je = Darstellen(auftraegeLehrer[n], float(RundenGerade(auftraege[n] / lehrer, 1)), ueberText);
            farbe[n] = je >= 4 ? Rot : Weiss;
        } else {
            auftraegeLehrer[n] = QStringLiteral("0");
            farbe[n] = Weiss;
        }
    }
    // The decree column has a correction but no teachers, so it stands outside the loop and counts
    // whatever `faecher` is.
    korrektur[ErlassSpalte] = ZellenText(Fachwert(bedarf, ErlassSpalte, FachKorrektur));
    summe += Fachwert(bedarf, ErlassSpalte, FachKorrektur);
    return summe;
}

} // namespace Bedarfsregeln
