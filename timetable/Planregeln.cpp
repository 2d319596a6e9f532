/*
 * Calculates with slots 1 to 55, moves the six groups of a slot and places pop-ups. Group changes
 * all end in EintragAendern, which pads what it writes to four characters, so stored fields keep
 * their fixed width. Group numbers index the record directly and must be 1 to 6.
 */
#include "timetable/Planregeln.h"

#include "core/Textroutinen.h"

#include <algorithm>

namespace Planregeln {

QString Auffuellen(const QString& text)
{
    // leftJustified does not shorten, so left(4) has to cut first: "Ma" becomes "Ma  ", "Mathe"
    // becomes "Math".
    return text.left(4).leftJustified(4, QLatin1Char(' '));
}

int StundeImTag(int stunde)
{
    return stunde % 11;
}

int NaechsterTag(int stunde)
{
    // Slot 25 lies in day 3, giving 3 * 11 + 1 = 34. Freitag (from 45) has no next day and gives
    // 0.
    return stunde >= 1 && stunde < 45 ? AufrundenDivision(int16_t(stunde), 11) * 11 + 1 : 0;
}

int VorigerTag(int stunde)
{
    // Slot 25 gives (3 - 2) * 11 + 1 = 12; Montag gives 0.
    return stunde >= 12 && stunde <= 55 ? (AufrundenDivision(int16_t(stunde), 11) - 2) * 11 + 1 : 0;
}

Eintrag EintragLesen(const StundeSatz& stunde, int gruppe)
{
    return {stunde.Fach[gruppe], stunde.Lehrer[gruppe], stunde.Raum[gruppe], stunde.UG[gruppe]};
}

void EintragSchreiben(StundeSatz& stunde, int gruppe, const Eintrag& e)
{
    EintragAendern(stunde, gruppe, e, AlleFelder);
}

Eintrag LeererEintrag()
{
    const QString leer(4, QLatin1Char(' '));
    return {leer, leer, leer, leer};
}

void EintragAendern(StundeSatz& stunde, int gruppe, const Eintrag& neu, int felder)
{
    if (felder & FeldFach)
        stunde.Fach[gruppe] = Auffuellen(neu.Fach);
    if (felder & FeldLehrer)
        stunde.Lehrer[gruppe] = Auffuellen(neu.Lehrer);
    if (felder & FeldRaum)
        stunde.Raum[gruppe] = Auffuellen(neu.Raum);
    if (felder & FeldUG)
        stunde.UG[gruppe] = Auffuellen(neu.UG);
}

bool DoppelstundeMoeglich(int stunde)
{
    const int k = StundeImTag(stunde);
    // True only with a period directly before it: slot 19 (period 8) qualifies, slot 18 (period 7,
    // after midday) does not.
    return stunde >= 2 && stunde <= 55 && k != 1 && k != 7 && k != 0;
}

void GruppeEinfuegen(StundeSatz& stunde, int gruppe)
{
    // Runs from the end so that no group is overwritten before it is copied. The old group 6 is
    // lost.
    for (int i = 5; i >= gruppe; --i)
        EintragSchreiben(stunde, i + 1, EintragLesen(stunde, i));
    EintragSchreiben(stunde, gruppe, LeererEintrag());
}

void GruppeLoeschen(StundeSatz& stunde, int gruppe)
{
    // Runs forwards for the same reason; the groups stay packed.
    for (int i = gruppe; i <= 5; ++i)
        EintragSchreiben(stunde, i, EintragLesen(stunde, i + 1));
    EintragSchreiben(stunde, 6, LeererEintrag());
}

QString MarkeUmschalten(const QString& marke, const QString& buchstabe)
{
    // A set mark is cleared even when another letter is given: "u" with "g" yields a blank, not
    // "g".
    return IstLeer(marke) ? buchstabe : QStringLiteral(" ");
}

QPoint NebenFeld(const QRect& feld, const QSize& groesse, const QRect& bildschirm)
{
    int oben = feld.top();
    // Too low, the pop-up goes above the field: top 500 with height 300 on a 768 high screen gives
    // 200.
    if (oben + groesse.height() >= bildschirm.bottom() + 1)
        oben = feld.top() - groesse.height();
    int links = feld.left() + 3 * feld.width();
    if (links + groesse.width() >= bildschirm.right() + 1)
        links = feld.left() - groesse.width() - 3 * feld.width();
    // Wholly on the screen, the top-left corner winning when the pop-up is larger than it.
    links = std::max(bildschirm.left(), std::min(links, bildschirm.right() + 1 - groesse.width()));
    oben = std::max(bildschirm.top(), std::min(oben, bildschirm.bottom() + 1 - groesse.height()));
    return {links, oben};
}

} // namespace Planregeln
