#include "planning/Lehrauftragszellen.h"

#include "core/Lehrauftragsplan.h"
#include "core/Textroutinen.h"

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
        e.nr1 = e.lehrer1 == kein ? 0 : lehrerSuchen(e.lehrer1.trimmed());
        if (e.lehrer1 == kein)
            e.fall = 13;
        else if (e.nr1 > 0)
            e.fall = e.gekoppelt1 ? 11 : 12;
        else
            e.fall = 0;
        return e;
    }
    e.lehrer1 = text.left(komma);
    e.lehrer2 = text.mid(komma + 1);
    e.gekoppelt1 = sternAb(e.lehrer1);
    e.gekoppelt2 = sternAb(e.lehrer2);
    e.nr1 = lehrerSuchen(e.lehrer1.trimmed());
    e.nr2 = lehrerSuchen(e.lehrer2.trimmed());
    const bool kein1 = e.lehrer1 == kein, kein2 = e.lehrer2 == kein;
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

std::vector<Schritt> Loeschschritte(const Eingabe& e)
{
    using S = Schritt;
    const S auftrag1{S::LehrAuftragLoeschen, e.nr1}, auftrag2{S::LehrAuftragLoeschen, e.nr2};
    const S kopp1{S::KoppelKlasseLoeschen, e.nr1, 1}, kopp2{S::KoppelKlasseLoeschen, e.nr2, 3};
    const S marke{S::MarkeLoeschen};
    switch (e.fall) {
    case 1:
    case 13:
        return {marke};
    case 2:
        return {kopp2, marke};
    case 3:
        return {kopp1, marke};
    case 4:
        return {auftrag2, marke};
    case 5:
        return {auftrag1, marke};
    case 6:
        return {kopp1, kopp2};
    case 7:
        return {kopp1, auftrag2};
    case 8:
        return {auftrag1, kopp2};
    case 9:
        return {auftrag1, auftrag2};
    case 11:
        return {kopp1};
    case 12:
        return {auftrag1};
    default:
        return {};
    }
}

std::vector<Schritt> Speicherschritte(const Eingabe& e)
{
    using S = Schritt;
    const S auftrag1{S::LehrAuftragSpeichern, e.nr1}, auftrag2{S::LehrAuftragSpeichern, e.nr2};
    const S kopp1{S::KoppelKlasseSpeichern, e.nr1, 1}, kopp2{S::KoppelKlasseSpeichern, e.nr2, 3};
    switch (e.fall) {
    case 6:
        return {kopp1, kopp2};
    case 7:
        return {kopp1, auftrag2};
    case 8:
        return {auftrag1, kopp2};
    case 9:
        return {auftrag1, auftrag2};
    case 11:
        return {kopp1};
    case 12:
        return {auftrag1};
    case 13:
        return {S{S::MarkeSetzen}};
    default:
        return {};
    }
}

Zellaenderung ZelleAendern(const Eingabe& alt, const QString& neuerText, const LehrerAbfrage& lehrerSuchen)
{
    Zellaenderung z;
    z.neu = Eingabefall(neuerText.trimmed(), lehrerSuchen);
    z.abgelehnt = Abgelehnt(z.neu.fall);
    if (z.abgelehnt)
        return z;
    z.schritte = Loeschschritte(alt);
    const auto speichern = Speicherschritte(z.neu);
    z.schritte.insert(z.schritte.end(), speichern.begin(), speichern.end());
    return z;
}

} // namespace Lehrauftragszellen
