/*
 * Decides which classes can take a copy of one period and words the reasons for those that cannot.
 * Pruefen puts each target through three tests in a fixed order: the source class itself, an
 * occupied period, then a double booking that Doppelpruefung finds on a trial copy. The first test
 * that applies gives the reason, and Meldung joins the reasons into one text. The records passed
 * in stay unchanged.
 */
#include "timetable/Kopplung.h"

#include "core/Textroutinen.h"
#include "timetable/Doppelpruefung.h"
#include "timetable/Planregeln.h"

namespace Kopplung {

namespace {

// All six groups count, although the editor's grid shows only three, and a teacher or room without
// a subject already makes the period occupied. A copy therefore replaces no entry that is out of
// sight.
bool stundeLeer(const StundeSatz& s)
{
    for (int g = 1; g <= 6; ++g)
        if (!IstLeer(s.Fach[g]) || !IstLeer(s.Lehrer[g]) || !IstLeer(s.Raum[g]))
            return false;
    return true;
}

QString name(const std::vector<KlasseSatz>& klassen, int nr)
{
    return nr >= 1 && nr <= int(klassen.size()) ? Trimmen(klassen[size_t(nr - 1)].Kurz) : QString::number(nr);
}

// Why the copy in class `ziel` clashes; empty when it does not.
QString doppelbelegung(const std::vector<KlasseSatz>& klassen, int anzahl, int quelle, int stunde, int ziel)
{
    // The trial works on its own copy of the records, so each target is judged against the records
    // as given, not against copies granted to earlier targets.
    std::vector<KlasseSatz> probe = klassen;
    const StundeSatz kopie = klassen[size_t(quelle - 1)].Stunde[stunde];
    // The lesson itself, wherever it already stands, is no clash of the copy.
    for (int c = 1; c <= int(probe.size()); ++c) {
        StundeSatz& s = probe[size_t(c - 1)].Stunde[stunde];
        for (int g = 1; g <= 6; ++g)
            for (int q = 1; q <= 6; ++q)
                if (!IstLeer(kopie.Fach[q]) && Planregeln::EintragLesen(s, g) == Planregeln::EintragLesen(kopie, q))
                    Planregeln::EintragSchreiben(s, g, Planregeln::LeererEintrag());
    }
    // The loop above matches only groups with a subject. Source groups holding just a teacher or
    // room are cleared here, so that the source cannot clash with its own copy.
    for (int g = 1; g <= 6; ++g)
        Planregeln::EintragSchreiben(probe[size_t(quelle - 1)].Stunde[stunde], g, Planregeln::LeererEintrag());
    probe[size_t(ziel - 1)].Stunde[stunde] = kopie;
    for (int g = 1; g <= 6; ++g) {
        if (IstLeer(kopie.Fach[g]))
            continue;
        const Planstelle stelle{int16_t(stunde), int16_t(ziel), int16_t(g)};
        const Doppelpruefung::Ergebnis fund = Doppelpruefung::DoppelSuchen(probe, anzahl, stelle, true, true);
        if (fund.lehrer.gefunden)
            return QStringLiteral("Lehrer %1 ist schon verplant in%2")
                .arg(Trimmen(kopie.Lehrer[g]), fund.lehrer.klassen);
        if (fund.raum.gefunden)
            return QStringLiteral("Raum %1 ist schon belegt in%2").arg(Trimmen(kopie.Raum[g]), fund.raum.klassen);
    }
    return QString();
}

} // namespace

Ergebnis Pruefen(const std::vector<KlasseSatz>& klassen, int klassenAnzahl, int quelle, int stunde,
                 const std::vector<int>& ziele)
{
    Ergebnis e;
    const int n = int(klassen.size());
    if (quelle < 1 || quelle > n || stunde < 1 || stunde > 55)
        return e;
    const QString eigenerName = klassen[size_t(quelle - 1)].Kurz;
    for (int ziel : ziele) {
        // A number outside the records is dropped silently: it lands in neither list, so Meldung
        // does not name it.
        if (ziel < 1 || ziel > n)
            continue;
        const KlasseSatz& k = klassen[size_t(ziel - 1)];
        QString grund;
        if (Planregeln::Auffuellen(k.Kurz) == Planregeln::Auffuellen(eigenerName))
            grund = QStringLiteral("die Klasse selbst");
        else if (!stundeLeer(k.Stunde[stunde]))
            grund = QStringLiteral("die Stunde ist dort schon belegt");
        else
            grund = doppelbelegung(klassen, klassenAnzahl, quelle, stunde, ziel);
        if (grund.isEmpty())
            e.gekoppelt.push_back(ziel);
        else
            e.ausgelassen.push_back({ziel, grund});
    }
    return e;
}

QString Meldung(const Ergebnis& e, const std::vector<KlasseSatz>& klassen)
{
    if (e.ausgelassen.empty())
        return QString();
    QString text = QStringLiteral("Diese Klassen wurden nicht gekoppelt:");
    for (const Ausgelassen& a : e.ausgelassen)
        text += QStringLiteral("\r") + name(klassen, a.klasse) + QStringLiteral(": ") + a.grund;
    return text;
}

} // namespace Kopplung
