/*
 * Replaces an abbreviation in class and teacher records held in memory and, for open files, writes
 * back just the records that changed. The file variant trims the old text, reads what the mode
 * needs, hands the vectors to the record variant and stores the records whose numbers come back.
 * The record variant takes one Ersetzer through the class records, then through the teacher
 * records; in mode 1 Schularten decides from both vectors whether a subject field may be touched.
 * Those lookups read names and school types, which mode 1 does not alter, so the first pass cannot
 * disturb the second.
 */
#include "core/KuerzelErsetzen.h"

#include "core/Fortschritt.h"
#include "core/Satzdatei.h"
#include "core/Textroutinen.h"

#include <algorithm>

namespace {

// `alt` must come trimmed and not empty: fields are trimmed before they are compared, so an
// untrimmed text would match nothing and an empty one would match every blank field.
class Ersetzer
{
public:
    Ersetzer(const QString& alt, const QString& neu) : alt_(alt), neu_(Kurz4(neu)) {}

    // Replaces the field when it matches; true when it did.
    bool ersetzen(QString& feld) const
    {
        if (Trimmen(feld) != alt_)
            return false;
        feld = neu_;
        return true;
    }

private:
    QString alt_;
    QString neu_;
};

// A record is noted once because the numbers arrive in ascending order, so a look at the last one
// is enough.
void merken(std::vector<int>& nummern, int nr)
{
    if (nummern.empty() || nummern.back() != nr)
        nummern.push_back(nr);
}

// The school type a subject of mode 1 belongs to, by where it stands.
class Schularten
{
public:
    // Keeps references only, so both vectors must outlive the object.
    Schularten(const std::vector<KlasseSatz>& klassen, const std::vector<LehrerSatz>& lehrer)
        : klassen_(klassen), lehrer_(lehrer)
    {
    }

    int16_t klasse(const KlasseSatz& k) const { return SchulartNummer(k.Schulart); }

    // An entry of a working-group record: the school type of its teacher.
    int16_t arbeitsgruppe(const KlasseSatz& k, const QString& lehrerKurz) const
    {
        for (const LehrerSatz& l : lehrer_)
            if (TextVergleich(l.Kurz, lehrerKurz) == 1)
                return SchulartNummer(l.Schulart);
        return klasse(k);
    }

    // An assignment row: the school type of the class it names, else the teacher's.
    int16_t zeile(const LehrerSatz& l, const QString& klassenKurz) const
    {
        const int n = std::min<int>(KlasseSatz::Klassenzeilen, int(klassen_.size()));
        for (int i = 0; i < n; ++i)
            if (TextVergleich(klassen_[size_t(i)].Kurz, klassenKurz) == 1)
                return klasse(klassen_[size_t(i)]);
        return SchulartNummer(l.Schulart);
    }

private:
    const std::vector<KlasseSatz>& klassen_;
    const std::vector<LehrerSatz>& lehrer_;
};

void klassenErsetzen(const Ersetzer& e, int16_t modus, int16_t schulart, std::vector<KlasseSatz>& klassen,
                     const std::vector<LehrerSatz>& lehrer, Verlauf& verlauf, Umbenennung& ergebnis)
{
    const Schularten arten(klassen, lehrer);
    const int n = std::min<int>(KlasseSatz::Anzahl, int(klassen.size()));
    for (int nr = 1; nr <= n; ++nr) {
        verlauf.wert(nr);
        KlasseSatz& k = klassen[size_t(nr - 1)];
        bool geaendert = false;
        if (modus == 2) {
            // `|=` evaluates its right side even when the flag is already set; with `||` a match
            // in KlLehrer would leave Vertreter unreplaced.
            geaendert |= e.ersetzen(k.KlLehrer);
            geaendert |= e.ersetzen(k.Vertreter);
        } else if (modus == 3) {
            geaendert |= e.ersetzen(k.KlRaum);
        }
        // Settled once per class, since it holds for all its entries; records 47 and 48 are
        // decided entry by entry below.
        const bool klasseDerSchulart = modus == 1 && nr <= KlasseSatz::Klassenzeilen && arten.klasse(k) == schulart;
        for (StundeSatz& s : k.Stunde) {
            for (int g = 1; g <= 6; ++g) {
                if (modus == 2) {
                    geaendert |= e.ersetzen(s.Lehrer[g]);
                } else if (modus == 3) {
                    geaendert |= e.ersetzen(s.Raum[g]);
                } else if (nr <= KlasseSatz::Klassenzeilen) {
                    if (klasseDerSchulart)
                        geaendert |= e.ersetzen(s.Fach[g]);
                } else if (arten.arbeitsgruppe(k, s.Lehrer[g]) == schulart) {
                    geaendert |= e.ersetzen(s.Fach[g]);
                }
            }
        }
        if (geaendert)
            merken(ergebnis.klassen, nr);
    }
}

void lehrerErsetzen(const Ersetzer& e, int16_t modus, int16_t schulart, const std::vector<KlasseSatz>& klassen,
                    std::vector<LehrerSatz>& lehrer, Verlauf& verlauf, Umbenennung& ergebnis)
{
    const Schularten arten(klassen, lehrer);
    const int n = std::min<int>(LehrerSatz::Anzahl, int(lehrer.size()));
    for (int nr = 1; nr <= n; ++nr) {
        verlauf.wert(nr);
        LehrerSatz& l = lehrer[size_t(nr - 1)];
        bool geaendert = false;
        if (modus == 4)
            geaendert |= e.ersetzen(l.Klassenlehrer);
        for (LehrauftragSatz& z : l.Lehrauftrag) {
            if (modus == 1) {
                // The two sides of a row are tested apart, because KlassePlan(1) and Klasse(1) may
                // name classes of different school types.
                if (arten.zeile(l, z.KlassePlan[1]) == schulart)
                    geaendert |= e.ersetzen(z.FachPlan);
                if (arten.zeile(l, z.Klasse[1]) == schulart)
                    geaendert |= e.ersetzen(z.Fach);
            } else {
                for (int k = 1; k <= 6; ++k) {
                    geaendert |= e.ersetzen(z.KlassePlan[k]);
                    geaendert |= e.ersetzen(z.Klasse[k]);
                }
            }
        }
        if (geaendert)
            merken(ergebnis.lehrer, nr);
    }
}

} // namespace

Umbenennung KuerzelErsetzen(QString& alt, const QString& neu, int16_t modus, int16_t schulart,
                            std::vector<KlasseSatz>& klassen, std::vector<LehrerSatz>& lehrer, Fortschritt* fortschritt)
{
    Umbenennung ergebnis;
    alt = Trimmen(alt);
    if (alt.isEmpty())
        return ergebnis;
    // Mode 4 has no pass over the classes, so it starts with the teachers' range; mode 1 changes
    // to that range between its two passes.
    Verlauf verlauf(fortschritt, modus == 4 ? LehrerSatz::Anzahl : KlasseSatz::Anzahl);
    const Ersetzer e(alt, neu);
    if (modus >= 1 && modus <= 3)
        klassenErsetzen(e, modus, schulart, klassen, lehrer, verlauf, ergebnis);
    if (modus == 1)
        verlauf.bereich(LehrerSatz::Anzahl);
    if (modus == 1 || modus == 4)
        lehrerErsetzen(e, modus, schulart, klassen, lehrer, verlauf, ergebnis);
    return ergebnis;
}

void KuerzelErsetzen(QString& alt, const QString& neu, int16_t modus, int16_t schulart, int16_t klassendatei,
                     int16_t lehrerdatei, Fortschritt* fortschritt)
{
    // Trimmed here as well, so that an empty abbreviation returns before either file is read.
    alt = Trimmen(alt);
    if (alt.isEmpty())
        return;
    std::vector<KlasseSatz> klassen;
    std::vector<LehrerSatz> lehrer;
    if (modus >= 1 && modus <= 3)
        klassen = SaetzeLesen<KlasseSatz>(klassendatei);
    if (modus == 1 || modus == 4)
        lehrer = SaetzeLesen<LehrerSatz>(lehrerdatei);

    const Umbenennung geaendert = KuerzelErsetzen(alt, neu, modus, schulart, klassen, lehrer, fortschritt);

    // Record numbers count from 1 and the vectors from 0: record 47 lies at index 46.
    for (int nr : geaendert.klassen)
        SatzSchreiben(klassendatei, nr, klassen[size_t(nr - 1)]);
    for (int nr : geaendert.lehrer)
        SatzSchreiben(lehrerdatei, nr, lehrer[size_t(nr - 1)]);
}
