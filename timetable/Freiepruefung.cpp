/*
 * Works out whether a teacher or room still has time in a slot, and formats the result as a line
 * of text. Pruefen joins the year quarters taken by each matching entry, using Teile, and reports
 * the resource as occupied once all four are taken. Zeile then shows the marks that are already in
 * use.
 */
#include "timetable/Freiepruefung.h"

#include "core/Textroutinen.h"
#include "timetable/Planregeln.h"

#include <QStringList>
#include <algorithm>

namespace Freiepruefung {

namespace {

// The quarters of the school year a mark takes: odd and even weeks of each half-year.
constexpr int ungerade1 = 1, gerade1 = 2, ungerade2 = 4, gerade2 = 8, ganzesJahr = 15;

// As bits, "u" is 1 + 4 = 5, "g" is 2 + 8 = 10, "1" is 3 and "2" is 12.
int Teile(const QString& marke)
{
    const QString m = Trimmen(marke);
    if (m == QLatin1String("u"))
        return ungerade1 | ungerade2;
    if (m == QLatin1String("g"))
        return gerade1 | gerade2;
    if (m == QLatin1String("1"))
        return ungerade1 | gerade1;
    if (m == QLatin1String("2"))
        return ungerade2 | gerade2;
    return ganzesJahr; // no mark, or one that is none of the four
}

} // namespace

Belegung Pruefen(const std::vector<KlasseSatz>& klassen, int klassenAnzahl, int stunde, const QString& kuerzel,
                 bool lehrer)
{
    Belegung b;
    if (stunde < 1 || stunde > 55 || IstLeer(kuerzel))
        return b;
    const QString gesucht = Planregeln::Auffuellen(kuerzel);
    std::vector<int> saetze;
    for (int c = 1; c <= std::min(klassenAnzahl, KlasseSatz::Klassenzeilen); ++c)
        saetze.push_back(c);
    // Records 47 and 48 are searched whatever klassenAnzahl says, if the vector reaches that far.
    saetze.push_back(47);
    saetze.push_back(48);
    int belegt = 0;
    QStringList marken;
    for (int c : saetze) {
        if (c > int(klassen.size()))
            continue;
        const StundeSatz& s = klassen[size_t(c - 1)].Stunde[stunde];
        for (int g = 1; g <= 6; ++g) {
            if (Planregeln::Auffuellen(lehrer ? s.Lehrer[g] : s.Raum[g]) != gesucht)
                continue;
            belegt |= Teile(s.UG[g]);
            const QString m = Trimmen(s.UG[g]);
            if (!m.isEmpty() && !marken.contains(m))
                marken << m;
        }
    }
    // "u" and "g" give 5 | 10 = 15, so nothing is free. "u" and "1" give 5 | 3 = 7, which leaves
    // the even weeks of the second half-year, and ug becomes "u,1".
    b.frei = belegt != ganzesJahr;
    b.ug = b.frei ? marken.join(QLatin1Char(',')) : QString();
    return b;
}

QString Zeile(const QString& kurz, const Belegung& b, const QString& name)
{
    QString zeile = Planregeln::Auffuellen(kurz);
    // An occupied resource has an empty ug, so its line looks like that of one with no entries;
    // the caller has to look at `frei`.
    if (!b.ug.isEmpty())
        zeile += QStringLiteral(" nicht (") + b.ug + QLatin1Char(')');
    return zeile + QLatin1Char('\t') + name;
}

} // namespace Freiepruefung
