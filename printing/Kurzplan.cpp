/*
 * Turns the class timetables into a weekly grid of lessons for the listed teachers and draws it
 * with counts of gaps, afternoons and free days. While the list runs, koepfe loads the classes and
 * sizes the row table, and zeile notes each abbreviation under LaufIndex and prints an empty grid.
 * abschluss then has KurzplanBelegung go through the classes once for all rows, evaluates each row
 * with KurzplanAuswerten and paints the result over the grid. The hooks share gelistet_, klassen_
 * and the Spalte positions, so the later ones rely on the earlier ones having run.
 */
#include "printing/Kurzplan.h"

#include "core/Programmstart.h"
#include "core/Textroutinen.h"
#include "printing/Lehrerlisten.h"
#include "printing/Listendruck.h"
#include "printing/ModDruck.h"

#include <QHash>

// Expects a slot from 1 to 55. With 11 slots a day, slot 18 gives day 2, k = 7 and column 7, while
// slot 22 gives day 2, k = 11 and the midday column 6.
Kurzplanfeld KurzplanFeld(int stunde)
{
    const int tag = 1 + (stunde - 1) / 11;
    const int k = stunde - 11 * (tag - 1);
    return {tag, k <= 6 ? k - 1 : k == 11 ? 6 : k};
}

std::vector<Wochenbelegung> KurzplanBelegung(const std::vector<KlasseSatz>& klassen,
                                             const std::vector<QString>& gelistet)
{
    std::vector<Wochenbelegung> belegung(gelistet.size(), Wochenbelegung{});
    // The row of each listed abbreviation, trimmed once; the first row holding it wins.
    QHash<QString, size_t> zeilen;
    for (size_t t = 1; t < gelistet.size(); ++t)
        if (!IstLeer(gelistet[t]) && !zeilen.contains(Trimmen(gelistet[t])))
            zeilen.insert(Trimmen(gelistet[t]), t);
    // Row 0 stands for "not listed", which works because the rows are numbered from 1.
    const auto zeileVon = [&](const QString& lehrer) -> size_t { return zeilen.value(Trimmen(lehrer), 0); };
    for (const KlasseSatz& k : klassen) {
        // A blank record is skipped and does not end the loop, so the records after it still
        // count.
        if (IstLeer(k.Kurz))
            continue;
        for (int s = 1; s <= 55; ++s)
            for (int g = 1; g <= 6; ++g) {
                const QString& lehrer = k.Stunde[s].Lehrer[g];
                if (IstLeer(lehrer))
                    continue;
                // Several classes or groups with the same teacher in one slot set the same flag,
                // so a coupled lesson counts once.
                if (const size_t t = zeileVon(lehrer))
                    belegung[t][size_t(s)] = true;
            }
    }
    return belegung;
}

Kurzplanzeile KurzplanAuswerten(const Wochenbelegung& b)
{
    Kurzplanzeile z;
    for (int s = 1; s <= 55; ++s)
        if (b[size_t(s)])
            z.punkte << KurzplanFeld(s);
    for (int tag = 1; tag <= 5; ++tag) {
        const int basis = 11 * (tag - 1);
        const auto belegt = [&](int periode) { return b[size_t(basis + periode)]; };
        // Gaps within periods 1 to 6 and within periods 7 to 10.
        for (const auto& [von, bis] : {std::pair{1, 6}, std::pair{7, 10}}) {
            // With lessons in periods 2 and 5, erste becomes 2 and letzte 5, so periods 3 and 4
            // are the gaps. A single lesson, or none, gives the second loop nothing to do.
            int erste = 0, letzte = 0;
            for (int p = von; p <= bis; ++p)
                if (belegt(p)) {
                    if (erste == 0)
                        erste = p;
                    letzte = p;
                }
            for (int p = erste + 1; erste != 0 && p < letzte; ++p)
                if (!belegt(p)) {
                    z.luecken << KurzplanFeld(basis + p);
                    ++z.hohlstunden;
                }
        }
        bool nachmittag = false, frei = true;
        for (int p = 1; p <= 11; ++p) {
            if (belegt(p)) {
                frei = false;
                // A lesson in the midday period 11 keeps the day from being free but does not make
                // it an afternoon day.
                nachmittag = nachmittag || (p >= 7 && p <= 10);
            }
        }
        z.nachmittage += nachmittag ? 1 : 0;
        z.freieTage += frei ? 1 : 0;
    }
    return z;
}

namespace {

constexpr float GitterLinks = 30;
constexpr float TagBreite = 27;
constexpr float SpaltenBreite = TagBreite / 11;

float feldX(const Kurzplanfeld& f)
{
    return GitterLinks + TagBreite * float(f.tag - 1) + float(f.spalte) * SpaltenBreite;
}

// "Lehrerkurzplan": a row of dots per teacher, the lessons filled in after the last row.
class Kurzplanliste : public Lehrerlistenart
{
public:
    void titel() override
    {
        ListenTitel = QStringLiteral("Lehrerkurzplan");
        Spalte[1] = 1;
        Spalte[3] = GitterLinks;
        Spalte[4] = TagBreite;
        Spalte[6] = SpaltenBreite;
        // The left edge of Monday's midday column, behind six period columns: 30 + 6 * 27 / 11,
        // about 44.7. Spalte[3] and Spalte[6] must be set before this line.
        Spalte[5] = Spalte[3] + 6 * Spalte[6];
        Spalte[7] = Spalte[3] + 5 * Spalte[4];
    }

    void koepfe(Zeichenziel& ziel, const std::vector<LehrerSatz>& alle) override
    {
        const auto kopf = [&](const QString& text, float x) {
            TextDrucken(text, true, SchriftZeile, x, SpaltenkopfY, false, ziel);
        };
        kopf(QStringLiteral("Lehrer"), 1);
        for (int16_t d = 1; d <= 5; ++d)
            kopf(TagLang(d), 32 + TagBreite * float(d - 1));
        kopf(QStringLiteral("Ho"), 165.5f);
        kopf(QStringLiteral("Na"), 170.5f);
        kopf(QStringLiteral("fT"), 175.5f);

        const float band = KopfLinieY;
        LotrechteLinien(0.4f, GitterLinks, band, RahmenHoehe - band, 6, TagBreite, ziel);
        LotrechteLinien(0.2f, 170, band, RahmenHoehe - band, 2, 5, ziel);
        // The midday column of every day.
        LotrechteLinien(0.2f, Spalte[5], ErsteZeileOben, RahmenHoehe - ErsteZeileOben, 5, TagBreite, ziel);
        LotrechteLinien(0.2f, Spalte[5] + 2.3f, ErsteZeileOben, RahmenHoehe - ErsteZeileOben, 5, TagBreite, ziel);

        // One entry more than there are teachers, since rows count from 1. Entries that zeile does
        // not fill stay blank, and abschluss passes over them.
        gelistet_.assign(alle.size() + 1, QString());
        klassen_ = KlassenDesJahres();
    }

    void zeile(LehrerSatz& l, Zeichenziel& ziel) override
    {
        gelistet_[size_t(LaufIndex)] = l.Kurz;
        // A long name is set smaller rather than run through the Monday column's rule.
        TextInZelle(l.Name, false, SchriftZeile, Spalte[1], PosY, GitterLinks - Spalte[1] - 0.5f, 0, ziel);
        // Every column gets the same dot, so plain slot order serves here without KurzplanFeld.
        // The positions equal feldX(f) + 1 in abschluss, which must stay so for the white dot
        // there to cover this one.
        for (int s = 1; s <= 55; ++s)
            TextDrucken(QStringLiteral("."), true, SchriftZeile, GitterLinks + float(s - 1) * SpaltenBreite + 1,
                        PosY - 1, false, ziel);
    }

    void abschluss(Zeichenziel& ziel) override
    {
        const std::vector<Wochenbelegung> belegung = KurzplanBelegung(klassen_, gelistet_);
        const int32_t farbe = DruckFarbe;
        for (size_t t = 1; t < gelistet_.size(); ++t) {
            // A blank row would otherwise be evaluated as five free days and get counts where no
            // teacher stands.
            if (IstLeer(gelistet_[t]))
                continue;
            const float y = float(t - 1) * ZeilenHoehe + ErsteZeileY;
            const Kurzplanzeile z = KurzplanAuswerten(belegung[t]);
            for (const Kurzplanfeld& f : z.punkte)
                PunktDrucken(feldX(f) + 1.5f, y - 2, 0.9f, 1.7f, ziel);
            for (const Kurzplanfeld& f : z.luecken) {
                // The small dot of the free period is covered in white, then the red "H".
                DruckFarbe = 0xffffff;
                TextDrucken(QStringLiteral("."), true, SchriftZeile, feldX(f) + 1, y - 1, false, ziel);
                DruckFarbe = 0xff0000;
                TextDrucken(QStringLiteral("H"), true, SchriftZeile, feldX(f) + 0.6f, y, false, ziel);
                // Set back after each gap, so that the counts and the next row's dots print in the
                // colour the list began with.
                DruckFarbe = farbe;
            }
            const auto zahl = [&](int wert, float x) {
                TextDrucken(QString::number(wert), false, SchriftZeile, x, y, true, ziel);
            };
            zahl(z.hohlstunden, 169);
            zahl(z.nachmittage, 174);
            zahl(z.freieTage, 179);
        }
    }

private:
    std::vector<QString> gelistet_; // abbreviation by row; blank for a teacher not listed
    std::vector<KlasseSatz> klassen_;
};

} // namespace

void Lehrerkurzplan(Zeichenziel& ziel)
{
    Kurzplanliste art;
    LehrerlisteZeichnen(ziel, art);
}
