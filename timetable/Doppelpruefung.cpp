/*
 * Finds the other entries of one period that hold the same teacher or room as the entry under
 * test, and turns edited values into changes for them. DoppelSuchen runs one scan, pruefen,
 * separately for teacher and room, each into its own frame. A frame's list of pairs has the form
 * Rueckschreiben takes, along with a field mask such as GeaenderteFelder returns. No class record
 * is written here; the results are handed back as values.
 */
#include "timetable/Doppelpruefung.h"

#include "core/Textroutinen.h"

#include <algorithm>

using Planregeln::Eintrag;

namespace Doppelpruefung {

namespace {

bool gleich(const QString& a, const QString& b)
{
    return Trimmen(a) == Trimmen(b);
}

// `lehrerTest`: the frame of the teacher, else of the room.
void pruefen(Rahmen& rahmen, bool lehrerTest, const std::vector<KlasseSatz>& klassen, int anzahl,
             const Planstelle& stelle)
{
    const KlasseSatz& eigene = klassen[size_t(stelle.klassenNr - 1)];
    const Eintrag e = Planregeln::EintragLesen(eigene.Stunde[stelle.stunde], stelle.gruppe);
    const QString& gesucht = lehrerTest ? e.Lehrer : e.Raum;
    if (IstLeer(gesucht))
        return;
    const QString suche = Trimmen(gesucht);
    // Next free place in the list. It stops at 10 while rahmen.anzahl goes on counting, so twelve
    // clashes give nine pairs and an anzahl of 12.
    int platz = 1;
    for (int c = 1; c <= anzahl; ++c) {
        const KlasseSatz& r = klassen[size_t(c - 1)];
        const StundeSatz& stunde = r.Stunde[stelle.stunde];
        bool klasseGenannt = false;
        for (int g = 1; g <= 6; ++g) {
            if (c == stelle.klassenNr && g == stelle.gruppe)
                continue; // the entry under test itself
            if (Trimmen(lehrerTest ? stunde.Lehrer[g] : stunde.Raum[g]) != suche)
                continue;
            if (WochenKollision(stunde.UG[g], e.UG) == 0)
                continue;
            // The resource not under test has to match as well: in the teacher test, two classes
            // with equal KlStufe, subject, mark and room share one lesson, while a different room
            // makes it a clash. Another group of the entry's own class is let through by the same
            // rule.
            const bool gekoppelt =
                gleich(r.KlStufe, eigene.KlStufe) && gleich(stunde.Fach[g], e.Fach) &&
                gleich(lehrerTest ? stunde.Raum[g] : stunde.Lehrer[g], lehrerTest ? e.Raum : e.Lehrer) &&
                gleich(stunde.UG[g], e.UG);
            if (gekoppelt)
                continue;
            rahmen.gefunden = true;
            rahmen.gruppe = g;
            rahmen.eintrag = Planregeln::EintragLesen(stunde, g);
            // A blank mark must not wipe one found earlier: "u" followed by a blank leaves "u".
            if (!IstLeer(stunde.UG[g]))
                rahmen.ug = Trimmen(stunde.UG[g]);
            // When groups 1 and 2 of one class both clash, the class is named once but both pairs
            // are listed.
            if (!klasseGenannt)
                rahmen.klassen += QLatin1Char(' ') + Trimmen(r.Kurz);
            klasseGenannt = true;
            ++rahmen.anzahl;
            if (platz < 10) {
                rahmen.liste(1, platz) = int16_t(c);
                rahmen.liste(2, platz) = int16_t(g);
                ++platz;
            }
        }
    }
}

} // namespace

Ergebnis DoppelSuchen(const std::vector<KlasseSatz>& klassen, int klassenAnzahl, const Planstelle& stelle, bool lehr,
                      bool raum)
{
    Ergebnis ergebnis;
    // The smallest of the three limits keeps the scan inside the vector.
    const int anzahl = std::min({klassenAnzahl, KlasseSatz::Klassenzeilen, int(klassen.size())});
    if (stelle.klassenNr < 1 || stelle.klassenNr > int(klassen.size()))
        return ergebnis;
    if (lehr)
        pruefen(ergebnis.lehrer, true, klassen, anzahl, stelle);
    if (raum)
        pruefen(ergebnis.raum, false, klassen, anzahl, stelle);
    return ergebnis;
}

std::vector<Aenderung> Rueckschreiben(const DoppelListe& liste, const Eintrag& neu, int felder)
{
    std::vector<Aenderung> aenderungen;
    if (felder == 0)
        return aenderungen;
    for (int platz = 1; platz <= 10; ++platz)
        if (liste(1, platz) > 0)
            aenderungen.push_back({liste(1, platz), liste(2, platz), neu, felder});
    return aenderungen;
}

int GeaenderteFelder(const Eintrag& gezeigt, const Eintrag& jetzt)
{
    using namespace Planregeln;
    // A mask that stays 0 makes Rueckschreiben return no changes.
    int felder = 0;
    if (Auffuellen(gezeigt.Fach) != Auffuellen(jetzt.Fach))
        felder |= FeldFach;
    if (Auffuellen(gezeigt.Lehrer) != Auffuellen(jetzt.Lehrer))
        felder |= FeldLehrer;
    if (Auffuellen(gezeigt.Raum) != Auffuellen(jetzt.Raum))
        felder |= FeldRaum;
    if (Auffuellen(gezeigt.UG) != Auffuellen(jetzt.UG))
        felder |= FeldUG;
    return felder;
}

} // namespace Doppelpruefung
