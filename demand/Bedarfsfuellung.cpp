/*
 * Turns the year's class and teacher records into cells of a demand record. The readers at the end
 * open a file, collect its records in a vector and close it again; the filling functions take such
 * vectors and write only into the record they are given, so they need no file. Each of them
 * filters by school type through one shared test, gathers its sums or counts in local variables
 * and stores them once they are complete. Nothing is kept between calls, and a repeated fill
 * replaces the earlier numbers instead of adding to them.
 */
#include "demand/Bedarfsfuellung.h"

#include "core/Jahresdateien.h"
#include "core/Laufzeitfehler.h"
#include "core/Satzdatei.h"
#include "core/Suchen.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "printing/ModDruck.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Bedarfsfuellung {

namespace {

// A class field read strictly: the whole text, blanks around it allowed, is a number.
double streng(const QString& text)
{
    bool ok = false;
    // A text that is no number ends in an exception, so one try block in the caller covers several
    // fields.
    const double wert = ZahlEingabe(text, &ok);
    if (!ok)
        throw Laufzeitfehler(Fehlernummer::Typenkonflikt, QStringLiteral("Typen unverträglich"));
    return wert;
}

// Code 0 counts for no sheet, even if the list of school types should contain it.
bool gezaehlt(const Schularten& schularten, int16_t code)
{
    return code != 0 && schularten.contains(code);
}

} // namespace

std::vector<Fehlerbericht> SchuelerUebernehmen(LehrerbedarfSatz& satz, const std::vector<KlasseSatz>& klassen,
                                               const Schularten& schularten, Stufenbereich stufen, const QString& ort)
{
    std::vector<Fehlerbericht> berichte;
    std::map<int, std::pair<double, double>> summen; // level -> boys, girls
    int hoechste = stufen.ersteStufe - 1;
    for (const KlasseSatz& k : klassen) {
        // The try block stands inside the loop: an unreadable class costs only itself and the next
        // one is still counted.
        try {
            const double art = streng(k.Schulart);
            // A fraction such as 2.5 is turned away first. Clamping then keeps the conversion in
            // range: 40000 becomes 32767 and cannot wrap round to a code that is counted.
            if (art != std::floor(art) || !gezaehlt(schularten, int16_t(std::clamp(art, -1.0, 32767.0))))
                continue;
            // The three numbers are read before any is added, so a class with unreadable girls
            // does not leave its boys in the sum.
            const double stufe = streng(k.KlStufe);
            const double jungen = streng(k.Jungen);
            const double maedchen = streng(k.Maedchen);
            if (stufe != std::floor(stufe) || stufe < stufen.ersteStufe || stufe > stufen.letzteStufe)
                continue;
            auto& [j, m] = summen[int(stufe)];
            j += jungen;
            m += maedchen;
            hoechste = std::max(hoechste, int(stufe));
        } catch (const Laufzeitfehler& f) {
            berichte.push_back({ort, f.beschreibung()});
        }
    }
    // With levels 5 to 10, `obereBehalten` set and the highest class at level 8, columns 1 to 4
    // are written and 5 and 6 keep their values. With no counted class `hoechste` is still 4, so
    // the loop does not run.
    const int bis = stufen.obereBehalten ? hoechste : stufen.letzteStufe;
    for (int stufe = stufen.ersteStufe; stufe <= bis; ++stufe) {
        const int spalte = stufe - stufen.ersteStufe + 1;
        const auto it = summen.find(stufe);
        satz.Werte(spalte, Bedarfsregeln::WertJungen) = it == summen.end() ? 0.0f : float(it->second.first);
        satz.Werte(spalte, Bedarfsregeln::WertMaedchen) = it == summen.end() ? 0.0f : float(it->second.second);
    }
    return berichte;
}

void FachlehrerZaehlen(LehrerbedarfSatz& satz, const std::vector<FachSatz>& faecher,
                       const std::vector<LehrerSatz>& lehrer, const Schularten& schularten)
{
    const int anzahl = std::min<int>(int(faecher.size()), 21);
    for (int s = 1; s <= anzahl; ++s) {
        float zahl = 0;
        // A subject without an abbreviation has no teachers, not those without a qualification.
        if (IstLeer(faecher[size_t(s - 1)].Kurz)) {
            satz.Fachwerte(s, Bedarfsregeln::FachLehrerzahl) = 0;
            continue;
        }
        // A teacher counts once for each subject in the qualification list, so the counts of the
        // subjects may add up to more than the number of teachers.
        for (const LehrerSatz& l : lehrer)
            if (gezaehlt(schularten, SchulartNummer(l.Schulart)) &&
                FachInListe(faecher[size_t(s - 1)].Kurz, l.Lehrbefaehigung))
                ++zahl;
        satz.Fachwerte(s, Bedarfsregeln::FachLehrerzahl) = zahl;
    }
}

void LehrerstundenUebernehmen(LehrerbedarfSatz& satz, const std::vector<LehrerSatz>& lehrer,
                              const Schularten& schularten)
{
    // A teacher with 25 paid hours, 2 of reduction and 1 of old balance adds 25 to the paid hours
    // and 3 to the deductions, which leaves 22 for the difference.
    float bezahlt = 0, anrechnung = 0;
    for (const LehrerSatz& l : lehrer) {
        if (!gezaehlt(schularten, SchulartNummer(l.Schulart)))
            continue;
        bezahlt += StundenLesen(l.Deputat.BezahltStd);
        anrechnung += StundenLesen(l.Deputat.ErmaessigungStd) + StundenLesen(l.Deputat.AusgleichAlt) +
                      StundenLesen(l.Deputat.AndereSchulenStd);
    }
    using namespace Bedarfsregeln;
    satz.Werte(IstSollLehrerStd, WertIstSoll) = bezahlt;
    satz.Werte(IstSollAnrechnung, WertIstSoll) = anrechnung;
    satz.Werte(IstSollIst, WertIstSoll) = bezahlt - anrechnung;
}

float StundenLesen(const QString& text)
{
    // An infinite value or one that is no number counts as 0, because a single one would spoil the
    // total it is added to.
    const double wert = ZahlLesen(text);
    return std::isfinite(wert) ? float(wert) : 0.0f;
}

float aktuDeputat(const LehrerSatz& lehrer)
{
    const DeputatSatz& d = lehrer.Deputat;
    return StundenLesen(d.RegelStd) + StundenLesen(d.MehrarbeitStd) -
           (StundenLesen(d.AndereSchulenStd) + StundenLesen(d.ErmaessigungStd) + StundenLesen(d.AusgleichAlt));
}

float aktuDeputatBezahlt(const LehrerSatz& lehrer)
{
    const DeputatSatz& d = lehrer.Deputat;
    // The terms are added in double precision and rounded to float once at the end.
    const double summe = double(StundenLesen(d.BezahltStd)) + double(StundenLesen(d.MehrarbeitStd)) -
                         (double(StundenLesen(d.AndereSchulenStd)) + double(StundenLesen(d.ErmaessigungStd)) +
                          double(StundenLesen(d.AusgleichAlt)));
    return float(summe);
}

void DeputateUebernehmen(LehrerbedarfSatz& satz, const std::vector<LehrerSatz>& lehrer, const Schularten& schularten)
{
    float stunden = 0;
    for (const LehrerSatz& l : lehrer)
        if (gezaehlt(schularten, SchulartNummer(l.Schulart)))
            stunden += aktuDeputatBezahlt(l);
    using namespace Bedarfsregeln;
    // Both cells get the same sum and the deduction 0, which agrees with IstSollZeigen: it shows
    // the Ist as hours less deduction whenever the hours are positive.
    satz.Werte(IstSollLehrerStd, WertIstSoll) = stunden;
    satz.Werte(IstSollAnrechnung, WertIstSoll) = 0;
    satz.Werte(IstSollIst, WertIstSoll) = stunden;
}

namespace {

// Records 1 to `anzahl` of the selected year's file that `oeffnen` opens; none for no count.
template <class S> std::vector<S> ersteSaetze(int anzahl, int16_t (*oeffnen)(int16_t versatz))
{
    std::vector<S> saetze;
    // Without records the file is not opened at all.
    if (anzahl <= 0)
        return saetze;
    const int16_t nr = oeffnen(0);
    for (int i = 1; i <= anzahl; ++i)
        saetze.push_back(SatzLesen<S>(nr, i));
    DateiSchliessen(nr);
    return saetze;
}

} // namespace

std::vector<KlasseSatz> KlassenDesJahres()
{
    return ersteSaetze<KlasseSatz>(AnzahlKlassen(0), &KlassendateiOeffnen);
}

std::vector<LehrerSatz> LehrerDesJahres()
{
    return ersteSaetze<LehrerSatz>(AnzahlLehrer(0), &LehrerdateiOeffnen);
}

std::vector<FachSatz> FaecherDesJahres(int16_t schulart, int anzahl)
{
    std::vector<FachSatz> faecher;
    const int16_t nr = FachdateiOeffnen(schulart, 0);
    // An empty list makes FachlehrerZaehlen write nothing, so the sheet keeps its old counts.
    if (nr == 0)
        return faecher;
    // Blank records are taken along too, because the position in the list gives the subject:
    // element s - 1 must be record s.
    for (int s = 1; s <= anzahl; ++s)
        faecher.push_back(SatzLesen<FachSatz>(nr, s));
    DateiSchliessen(nr);
    return faecher;
}

} // namespace Bedarfsfuellung
