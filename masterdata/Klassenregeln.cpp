/*
 * Decides what the class grid accepts and carries out its row operations on records in memory,
 * without reading or writing files itself. Checks answer with an Urteil: an empty one accepts, one
 * from `ablehnen` refuses and carries the message to show. The row operations change the vectors
 * they are given, moving classes and plan cells by the same row so that both stay in step. On
 * deletion, the record that EntfernteKlasse returns names the teachers whose links
 * LehrerLinksLoesen can clear.
 */
#include "masterdata/Klassenregeln.h"
#include "core/Satzdatei.h"
#include "core/Zahlen.h"

namespace Klassenregeln {

namespace {

const QString cr = QStringLiteral("\r");
const QString crlf = QStringLiteral("\r\n");
const QString vierBlanks = QStringLiteral("    ");

Urteil ablehnen(const QString& text, const QString& titel, Symbol symbol)
{
    return Urteil{true, Meldung{text, titel, symbol, Knoepfe::Ok, 0}};
}

} // namespace

// Asked for a row whose name is empty. Row 5 is refused when row 6 is filled, as a gap would end
// the count of AnzahlBisLeer there; row 46 has no next row to protect.
Urteil LeererName(int zeile, bool naechsteZeileGefuellt)
{
    if (zeile >= Zeilen || !naechsteZeileGefuellt)
        return {};
    return Urteil{true, Meldung{QStringLiteral("Vor dem Verlassen sollte eine Klasse") + cr +
                                    QStringLiteral("eingegeben oder die Zeile gelöscht werden!"),
                                QStringLiteral("Moment mal...?"), Symbol::Frage, Knoepfe::Ok, 0}};
}

Urteil NameDoppelt(const std::vector<KlasseSatz>& klassen, int zeile, const QString& name4)
{
    // Only the class rows are compared; working-group records behind row 46 are cut off. The
    // smaller of both sizes keeps a short vector within bounds.
    const std::vector<KlasseSatz> zeilen(klassen.begin(), klassen.begin() + std::min<int>(Zeilen, int(klassen.size())));
    if (Rasterregeln::KurzDoppelt(zeilen, zeile, name4) == 0)
        return {};
    return ablehnen(QStringLiteral("Klassenbezeichnung ") + name4 + QStringLiteral(" ist") + cr +
                        QStringLiteral("leider schon vorhanden!"),
                    QStringLiteral("Das soll keine Kritik sein...?"), Symbol::Frage);
}

int HoechsteStufe(int schulart)
{
    switch (schulart) {
    case 1:
    case 2:
        return 10;
    case 3:
        return 9;
    case 4:
        return 4;
    default:
        return 0;
    }
}

// A limit of 0 means the school type has none, and the name passes. With school type 3 the limit
// is 9: a name whose number reads as 9 passes, 10 is refused.
Urteil StufePruefen(const QString& name4, int schulart)
{
    const int grenze = HoechsteStufe(schulart);
    if (grenze == 0 || ZahlLesen(ZahlAusText(name4)) <= grenze)
        return {};
    return ablehnen(QStringLiteral("Bitte ändern Sie die Klassenbezeichnung so,") + crlf +
                        QStringLiteral("dass die Klassenstufe nicht größer als %1 wird!").arg(grenze),
                    QStringLiteral("Hinweis..."), Symbol::Information);
}

Meldung Umbenennungsfrage(const QString& altKurz, const QString& feldText)
{
    return Meldung{QStringLiteral("Soll das Kurzzeichen ") + altKurz + QStringLiteral(" wirklich") + cr +
                       QStringLiteral("überall in ") + feldText + QStringLiteral(" umbenannt werden?"),
                   QStringLiteral("Anfrage"), Symbol::Frage, Knoepfe::JaNein, 0};
}

// Only 0 refuses. The -1 of an empty text passes, so the field may be left blank.
Urteil LehrerPruefen(int gefunden, const QString& text)
{
    if (gefunden != 0)
        return {};
    return ablehnen(QStringLiteral("Lehrer ") + text.trimmed() +
                        QStringLiteral(" ist nicht in der Lehrerliste enthalten!"),
                    QStringLiteral("Bedauerlich, aber wahr..."), Symbol::Information);
}

Urteil RaumPruefen(int gefunden, const QString& text)
{
    if (gefunden != 0)
        return {};
    return ablehnen(QStringLiteral("Raum ") + text.trimmed() + QStringLiteral(" ist nicht in der Raumliste enthalten!"),
                    QStringLiteral("Bedauerlich, aber wahr..."), Symbol::Information);
}

// Writes "0" into the caller's text when it is blank, so the caller must go on with the changed
// text. Blanks around the number are ignored for the check but stay in `text`.
Urteil ZahlPruefen(QString& text, bool jungenFeld)
{
    if (IstLeer(text))
        text = QStringLiteral("0");
    // A count is never negative: a minus sign makes it no number.
    const QString zahl = text.trimmed();
    if (NurZahlzeichen(zahl) && !zahl.contains(QLatin1Char('-')))
        return {};
    return ablehnen(jungenFeld ? QStringLiteral("Eingabe keine Zahl...") : QStringLiteral("Eingabe keine Zahl!"),
                    QStringLiteral("Diskreter Hinweis..."), Symbol::Information);
}

// Adds both counts and sorts the result into three cases. 12 + 14 gives "26" without a message; 20
// + 15 gives "35" with a note; 60 + 45 gives "105", three characters, and is refused.
Schuelerzahl GesamtBerechnen(const QString& jungen, const QString& maedchen)
{
    const double summe = ZahlLesen(jungen.trimmed()) + ZahlLesen(maedchen.trimmed());
    Schuelerzahl z;
    z.gesamt = ZahlFest(summe, summe == std::floor(summe) ? 0 : 2);
    if (z.gesamt.size() > 2) {
        // The field holds two characters: -9 to 99. The message names the bound that was crossed.
        const QString grenze = summe < 0 ? QStringLiteral("Die Schülerzahl kann nicht kleiner als -9 sein.")
                                         : QStringLiteral("Eine Klasse kann höchstens 99 Schüler haben.");
        z.urteil =
            ablehnen(QStringLiteral("Die Schülerzahl %1 kann nicht gespeichert werden!").arg(z.gesamt) + cr + grenze,
                     QStringLiteral("Diskreter Hinweis..."), Symbol::Information);
    } else if (summe > 33) {
        // Only the message is set and not `ablehnen`, so the total is accepted. A caller has to
        // look at the message even when nothing is refused.
        z.urteil.meldung = Meldung{QStringLiteral("Die Schülerzahl übersteigt den Klassenteiler 33!"),
                                   QStringLiteral("Zwischenbemerkung..."), Symbol::Information, Knoepfe::Ok, 0};
    }
    return z;
}

// A row without a name gets a milder question, without the warning that all data of the class will
// be lost.
Meldung LoeschFrage(const QString& altKurz)
{
    const QString text = IstLeer(altKurz) ? QStringLiteral("Es ist keine Klasse eingegeben. Soll die Zeile aus der ") +
                                                cr + QStringLiteral("Liste gelöscht werden?")
                                          : QStringLiteral("Soll Klasse '") + altKurz + QStringLiteral("' aus der ") +
                                                cr + QStringLiteral("Liste gelöscht werden?") + cr +
                                                QStringLiteral("Damit gehen ALLE Daten dieser Klasse verloren!!!");
    return Meldung{text, QStringLiteral("Kleine Anfrage!"), Symbol::Frage, Knoepfe::JaNein, 0};
}

// The row number stands in the text itself and has to be changed along with `Zeilen`.
Meldung EinfuegenUnmoeglich()
{
    return Meldung{QStringLiteral("Es kann keine Zeile eingefügt werden: alle 46 Zeilen sind belegt!") + cr +
                       QStringLiteral("Bitte löschen Sie zuerst die Klasse in Zeile 46."),
                   QStringLiteral("Hinweis..."), Symbol::Information, Knoepfe::Ok, 0};
}

Meldung AllesGespeichert()
{
    return Meldung{QStringLiteral("Alle Änderungen werden automatisch gespeichert!"), QStringLiteral("Hiweis..."),
                   Symbol::Information, Knoepfe::Ok, 0};
}

// Rows and cells count from 1: with 20 cells per row, row 3 starts at (3 - 1) * 20 + 1 = 41 and
// ends at 60.
int ErsteZelle(int zeile, int profilZahl)
{
    return (zeile - 1) * profilZahl + 1;
}

KlasseSatz EntfernteKlasse(std::vector<KlasseSatz>& klassen, std::vector<LehrauftragsplanSatz>* lap, int zeile,
                           int profilZahl, const KlasseSatz& leer)
{
    // Checked before either vector is touched, so a wrong row cannot leave classes and cells
    // shifted against each other.
    if (zeile < 1 || zeile > Zeilen || int(klassen.size()) < Zeilen)
        indexFehler();
    // Must be a copy taken first, because the next step moves the following row into this place.
    const KlasseSatz entfernt = klassen[size_t(zeile - 1)];
    ZeileEntfernen(klassen, Zeilen, 1, zeile, leer);
    if (lap)
        ZeileEntfernen(*lap, Zeilen, profilZahl, zeile);
    return entfernt;
}

bool ZeileEingefuegt(std::vector<KlasseSatz>& klassen, std::vector<LehrauftragsplanSatz>* lap, int zeile,
                     int profilZahl, const KlasseSatz& leer)
{
    if (zeile < 1 || zeile > Zeilen || int(klassen.size()) < Zeilen)
        indexFehler();
    // Inserting pushes the last row out, so it must be blank. The test comes before both moves,
    // and a refusal therefore changes nothing.
    if (!IstLeer(klassen[Zeilen - 1].Kurz))
        return false;
    ZeileEinfuegen(klassen, Zeilen, 1, zeile, leer);
    if (lap)
        ZeileEinfuegen(*lap, Zeilen, profilZahl, zeile);
    return true;
}

// Clears the links in `lehrer` and returns the positions changed, counted from 0, so that the
// caller can write just those records.
std::vector<int> LehrerLinksLoesen(std::vector<LehrerSatz>& lehrer, const KlasseSatz& klasse)
{
    std::vector<int> geaendert;
    // Finds the first teacher with this abbreviation, both sides compared through Kurz4; -1 stands
    // for none.
    auto erster = [&](const QString& kurz) -> int {
        if (IstLeer(kurz))
            return -1; // no teacher named: nothing to unlink (a blank record would match)
        for (int i = 0; i < std::min<int>(LehrerSatz::Anzahl, int(lehrer.size())); ++i)
            if (Kurz4(lehrer[size_t(i)].Kurz) == Kurz4(kurz))
                return i;
        return -1;
    };
    const int kl = erster(klasse.KlLehrer);
    if (kl >= 0) {
        lehrer[size_t(kl)].Klassenlehrer = vierBlanks;
        geaendert.push_back(kl);
    }
    const int ve = erster(klasse.Vertreter);
    if (ve >= 0) {
        lehrer[size_t(ve)].VertreterKlasse = vierBlanks;
        // A teacher who is both class teacher and deputy is listed once: with both at position 7
        // the result is {7}, though both fields are cleared.
        if (ve != kl)
            geaendert.push_back(ve);
    }
    return geaendert;
}

} // namespace Klassenregeln
