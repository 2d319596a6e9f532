/*
 * Judges entries in the room grid, words its questions and sorts its records. The checks read the
 * records and return an Urteil, empty when nothing stands against the step; RaeumeSortieren is the
 * one function that changes them. EinfuegenPruefen and RaeumeSortieren index up to Zeilen without
 * a size check, so the caller must pass at least 69 records.
 */
#include "masterdata/Raumregeln.h"
#include "core/Dialogdienst.h"
#include "core/Textroutinen.h"

#include <utility>

namespace Raumregeln {

namespace {

const QString cr = QStringLiteral("\r");

} // namespace

Urteil KurzDoppelt(const std::vector<RaumSatz>& raeume, int zeile, const QString& kurz4)
{
    // A blank abbreviation is let through before the search, because other empty rows would
    // otherwise count as its duplicates.
    if (IstLeer(kurz4) || Rasterregeln::KurzDoppelt(raeume, zeile, kurz4) == 0)
        return {};
    return Urteil{true, Meldung{QStringLiteral("Raumbezeichnung ") + kurz4 + QStringLiteral(" ist") + cr +
                                    QStringLiteral("leider schon vorhanden!"),
                                QStringLiteral("Kann es sein, dass...?"), Symbol::Frage, Knoepfe::Ok, 0}};
}

Urteil LeererKurz(int zeile, bool naechsteZeileGefuellt)
{
    if (zeile >= Zeilen || !naechsteZeileGefuellt)
        return {};
    return Urteil{true, Meldung{QStringLiteral("Vor dem Verlassen sollte ein Raum") + cr +
                                    QStringLiteral("eingegeben oder die Zeile gelöscht werden!"),
                                QStringLiteral("Moment mal...?"), Symbol::Frage, Knoepfe::Ok, 0}};
}

Meldung Umbenennungsfrage(const QString& altKurz, const QString& kurz4)
{
    return Meldung{QStringLiteral("Soll das Kurzzeichen ") + altKurz + cr + QStringLiteral("überall in ") + kurz4 +
                       QStringLiteral(" umbenannt werden?"),
                   QStringLiteral("Anfrage"), Symbol::Frage, Knoepfe::JaNein, 0};
}

Meldung LoeschFrage(const QString& altKurz)
{
    const QString anfang =
        IstLeer(altKurz) ? QStringLiteral("Es ist kein Raumkürzel eingegeben. Soll die Zeile aus der ")
                         : QStringLiteral("Soll Raum '") + Rasterregeln::Kurz4(altKurz) + QStringLiteral("' aus der ");
    return Meldung{anfang + cr + QStringLiteral("Liste gelöscht werden?"), QStringLiteral("Kleine Anfrage!"),
                   Symbol::Frage, Knoepfe::JaNein, 0};
}

Urteil EinfuegenPruefen(const std::vector<RaumSatz>& raeume)
{
    // Counts up to the first gap, so reaching Zeilen means that no row is empty.
    int anzahl = 0;
    while (anzahl < Zeilen && !IstLeer(raeume[size_t(anzahl)].Kurz))
        ++anzahl;
    if (anzahl == Zeilen)
        return Urteil{true, Meldung{QStringLiteral("Mehr als %1 Räume können nicht eingegeben werden!").arg(Zeilen),
                                    QStringLiteral("Hinweis..."), Symbol::Information, Knoepfe::Ok, 0}};
    // There is a gap further up, but an insertion would still push row 69 out; the user is asked
    // to delete an empty row first.
    if (!IstLeer(raeume[Zeilen - 1].Kurz))
        return Urteil{true, Meldung{QStringLiteral("Der Raum in Zeile %1 würde aus der Liste geschoben.").arg(Zeilen) +
                                        cr + QStringLiteral("Bitte löschen Sie zuerst eine leere Zeile!"),
                                    QStringLiteral("Hinweis..."), Symbol::Information, Knoepfe::Ok, 0}};
    return {};
}

int RaeumeSortieren(std::vector<RaumSatz>& raeume)
{
    // Empty rows at the end stay out of the sort; otherwise their blanks would bring them to the
    // top. With no room at all m stays 1 and the loops do nothing.
    int m = Zeilen;
    while (m > 1 && IstLeer(raeume[size_t(m - 1)].Kurz))
        --m;
    // The exchange sort the list has always had: equal abbreviations keep no particular order.
    for (int i = 0; i < m - 1; ++i)
        for (int j = i + 1; j < m; ++j)
            if (Rasterregeln::Kurz4(raeume[size_t(i)].Kurz) > Rasterregeln::Kurz4(raeume[size_t(j)].Kurz))
                std::swap(raeume[size_t(i)], raeume[size_t(j)]);
    return m;
}

} // namespace Raumregeln
