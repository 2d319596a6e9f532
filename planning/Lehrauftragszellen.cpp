/*
 * Turns the text of a cell into a case number, and a change of text into the record steps that
 * carry it out. Eingabefall classifies the text, the table in teile says which parts a case
 * consists of, and schritte makes delete or store steps of them. ZelleAendern combines both
 * directions for one cell and cancels what old and new text share. Nothing is written here: the
 * caller gets a list of steps, deletions first.
 */
#include "planning/Lehrauftragszellen.h"

#include "core/Lehrauftragsplan.h"
#include "core/Textroutinen.h"

#include <algorithm>
#include <array>

namespace Lehrauftragszellen {

namespace {

// Takes a leading "*" off the entry and says whether there was one.
bool sternAb(QString& eintrag)
{
    if (!eintrag.startsWith(QLatin1Char('*')))
        return false;
    eintrag.remove(0, 1);
    return true;
}

} // namespace

Eingabe Eingabefall(const QString& text, const LehrerAbfrage& lehrerSuchen)
{
    Eingabe e;
    if (IstLeer(text)) {
        e.fall = 10;
        return e;
    }
    const QString& kein = Lehrauftragsplan::KeinUnterricht;
    const qsizetype komma = text.indexOf(QLatin1Char(','));
    if (komma < 0) {
        e.lehrer1 = text.trimmed();
        e.gekoppelt1 = sternAb(e.lehrer1);
        // The star is already off, so "*----" counts as the plain marker, case 13. The marker is
        // never looked up as a teacher.
        e.nr1 = e.lehrer1 == kein ? 0 : lehrerSuchen(e.lehrer1.trimmed());
        if (e.lehrer1 == kein)
            e.fall = 13;
        else if (e.nr1 > 0)
            e.fall = e.gekoppelt1 ? 11 : 12;
        else
            e.fall = 0;
        return e;
    }
    // Only the first comma splits: "WAG,BEC,MUE" gives "WAG" and "BEC,MUE". A star counts only as
    // the very first character of its part, so in "WAG, *BEC" the blank hides it.
    e.lehrer1 = text.left(komma);
    e.lehrer2 = text.mid(komma + 1);
    e.gekoppelt1 = sternAb(e.lehrer1);
    e.gekoppelt2 = sternAb(e.lehrer2);
    e.nr1 = lehrerSuchen(e.lehrer1.trimmed());
    e.nr2 = lehrerSuchen(e.lehrer2.trimmed());
    const bool kein1 = e.lehrer1 == kein, kein2 = e.lehrer2 == kein;
    // The order matters: cases 4 and 5 take whatever pairs with one marker are left after 1 to 3,
    // including a partner that names no teacher.
    if (kein1 && kein2)
        e.fall = 1;
    else if (kein1 && e.gekoppelt2 && e.nr2 > 0)
        e.fall = 2;
    else if (kein2 && e.gekoppelt1 && e.nr1 > 0)
        e.fall = 3;
    else if (kein1)
        e.fall = 4;
    else if (kein2)
        e.fall = 5;
    else if (e.nr1 > 0 && e.nr2 > 0)
        e.fall = e.gekoppelt1 ? (e.gekoppelt2 ? 6 : 7) : (e.gekoppelt2 ? 8 : 9);
    else
        e.fall = 0;
    return e;
}

namespace {

// The parts of an entry by case: the first or second teacher's own assignment, the first or
// second teacher's coupling, the marker. Removing a case's entry removes its parts; storing it
// stores them, except for the refused cases.
enum class Teil { Lehrer1, Lehrer2, Koppel1, Koppel2, Marke };

const std::vector<Teil>& teile(int fall)
{
    using T = Teil;
    // Indexed by the case number, so the order of the rows must stay. Cases 1 to 5 have parts
    // although they cannot be stored, because deleting uses the table as well.
    static const std::array<std::vector<Teil>, 14> tabelle{{
        {},                     // 0
        {T::Marke},             // 1
        {T::Koppel2, T::Marke}, // 2
        {T::Koppel1, T::Marke}, // 3
        {T::Lehrer2, T::Marke}, // 4
        {T::Lehrer1, T::Marke}, // 5
        {T::Koppel1, T::Koppel2},
        {T::Koppel1, T::Lehrer2},
        {T::Lehrer1, T::Koppel2},
        {T::Lehrer1, T::Lehrer2},
        {},           // 10
        {T::Koppel1}, // 11
        {T::Lehrer1}, // 12
        {T::Marke},   // 13
    }};
    // A static empty list, since the function returns a reference that must outlive the call.
    static const std::vector<Teil> keine;
    return fall >= 0 && fall <= 13 ? tabelle[size_t(fall)] : keine;
}

std::vector<Schritt> schritte(const Eingabe& e, bool speichern)
{
    std::vector<Schritt> liste;
    if (speichern && Abgelehnt(e.fall))
        return liste;
    using S = Schritt;
    for (Teil t : teile(e.fall)) {
        switch (t) {
        case Teil::Lehrer1:
        case Teil::Lehrer2:
            liste.push_back(
                {speichern ? S::LehrAuftragSpeichern : S::LehrAuftragLoeschen, t == Teil::Lehrer1 ? e.nr1 : e.nr2});
            break;
        case Teil::Koppel1:
        case Teil::Koppel2:
            // The field tells the two couplings apart, 1 for the first entry and 3 for the second;
            // own assignments carry no field.
            liste.push_back({speichern ? S::KoppelKlasseSpeichern : S::KoppelKlasseLoeschen,
                             t == Teil::Koppel1 ? e.nr1 : e.nr2, t == Teil::Koppel1 ? 1 : 3});
            break;
        case Teil::Marke:
            liste.push_back({speichern ? S::MarkeSetzen : S::MarkeLoeschen});
            break;
        }
    }
    return liste;
}

} // namespace

std::vector<Schritt> Loeschschritte(const Eingabe& e)
{
    return schritte(e, false);
}

std::vector<Schritt> Speicherschritte(const Eingabe& e)
{
    return schritte(e, true);
}

Zellaenderung ZelleAendern(const Eingabe& alt, const QString& neuerText, const LehrerAbfrage& lehrerSuchen)
{
    Zellaenderung z;
    z.neu = Eingabefall(neuerText.trimmed(), lehrerSuchen);
    z.abgelehnt = Abgelehnt(z.neu.fall);
    // Returns with the step list empty, so the old entry stays; the case of the refused text is
    // still reported in `neu`.
    if (z.abgelehnt)
        return z;
    std::vector<Schritt> loeschen = Loeschschritte(alt);
    std::vector<Schritt> speichern = Speicherschritte(z.neu);
    // The store step that puts back what a delete step removes, of the same teacher and field.
    const auto gegenstueck = [](const Schritt& l) {
        Schritt s = l;
        s.art = l.art == Schritt::LehrAuftragLoeschen    ? Schritt::LehrAuftragSpeichern
                : l.art == Schritt::KoppelKlasseLoeschen ? Schritt::KoppelKlasseSpeichern
                                                         : Schritt::MarkeSetzen;
        return s;
    };
    // From "WAG,BEC" to "WAG,MUE" the delete and store of WAG cancel, leaving BEC to delete and
    // MUE to store. Swapping to "BEC,WAG" leaves no steps, as own assignments have no field,
    // whereas a coupling that moves from field 1 to 3 is deleted and stored anew.
    for (auto l = loeschen.begin(); l != loeschen.end();) {
        const auto s = std::find(speichern.begin(), speichern.end(), gegenstueck(*l));
        if (s == speichern.end()) {
            ++l;
            continue;
        }
        // Taken out of the list so that one store step cancels only one delete step.
        speichern.erase(s);
        l = loeschen.erase(l);
        z.bleibt = true;
    }
    z.schritte = std::move(loeschen);
    z.schritte.insert(z.schritte.end(), speichern.begin(), speichern.end());
    return z;
}

} // namespace Lehrauftragszellen
