/*
 * Builds the sheet of one teacher in two steps: LehrerblattZeilen turns the record into lines,
 * each with its distance from the line above and its texts at fixed x positions, and Lehrerblatt
 * walks these lines, adds the distances up in PosY and prints them. The first step draws nothing
 * and changes no page state, so the content can be checked without a target. The flag aktuell
 * picks the current or the planned fields for the title and the lines alike. Before Lehrerblatt
 * runs, the header geometry and RahmenHoehe must be set and AktLehrer must hold the teacher.
 */
#include "printing/Lehrerblatt.h"

#include "core/Puffer.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "printing/Listen.h"
#include "printing/Listendruck.h"
#include "printing/ModDruck.h"

namespace {

constexpr float Zeile = 4.5f;
// The line after a heading gets one millimetre more than a normal row: 4.5 + 1 = 5.5.
constexpr float UnterUeberschrift = Zeile + 1;
constexpr float ZweiZeilen = 2 * Zeile;
// x of labels, kind codes, values, remarks and personal data.
constexpr float LabelX = 4, ArtX = 18, WertX = 62, BemerkungX = 64, PersonX = 44;

QString stunden(const QString& wert)
{
    // A blank value gives an empty text instead of a lone unit; the print loop in Lehrerblatt then
    // skips it.
    return IstLeer(wert) ? QString() : Trimmen(wert) + QStringLiteral(" Stunden");
}

QString bemerkung(const QString& kommentar)
{
    return IstLeer(kommentar) ? QString() : QLatin1Char('(') + Trimmen(kommentar) + QLatin1Char(')');
}

Blattzeile ueberschrift(float abstand, const char* text)
{
    return {abstand, {{QString::fromUtf8(text), LabelX, false, true}}};
}

// The hours end at WertX and the remark starts at BemerkungX, which leaves 2 mm between them
// however long the number is.
Blattzeile kontozeile(float abstand, const char* label, const QString& wert, const QString& rest = {})
{
    return {abstand, {{QString::fromUtf8(label), LabelX}, {stunden(wert), WertX, true}, {rest, BemerkungX}}};
}

// Free text stays as typed; a text that reads as a date is written with the month's name.
QString seitText(const QString& text)
{
    const QDate datum = DatumAusText(Trimmen(text));
    return datum.isValid() ? DatumMitMonatsname(datum) : Trimmen(text);
}

} // namespace

QString DatumMitMonatsname(const QDate& datum)
{
    static const char* const monate[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                         "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    // month() of an invalid date is 0, so without this check the lookup below would read before
    // the start of monate.
    if (!datum.isValid())
        return {};
    return QStringLiteral("%1.%2.%3")
        .arg(datum.day(), 2, 10, QLatin1Char('0'))
        .arg(QString::fromUtf8(monate[datum.month() - 1]))
        .arg(datum.year(), 4, 10, QLatin1Char('0'));
}

QString LehrerblattTitel(const LehrerSatz& l, bool aktuell)
{
    return (aktuell ? QStringLiteral("Aktueller Lehrauftrag ") : QStringLiteral("Geplanter Lehrauftrag ")) +
           Trimmen(l.Anrede) + Trimmen(l.Name) + QStringLiteral(" (") + Trimmen(l.Kurz) + QLatin1Char(')');
}

std::vector<Blattzeile> LehrerblattZeilen(const LehrerSatz& l, bool aktuell)
{
    const DeputatSatz& d = l.Deputat;
    std::vector<Blattzeile> z;
    z.push_back(ueberschrift(0, "Übersicht der Deputatsstunden:"));
    z.push_back(kontozeile(UnterUeberschrift, "Regelstundenmaß:", d.RegelStd, bemerkung(d.Kommentar[1])));
    z.push_back(kontozeile(Zeile, "Bezahlte Stunden:", d.BezahltStd, bemerkung(d.Kommentar[2])));
    z.push_back(kontozeile(Zeile, "An anderen Schulen:", d.AndereSchulenStd, bemerkung(d.Kommentar[3])));
    // This row passes no remark, so Kommentar[4] is not read and the next row goes on with index
    // 5.
    z.push_back(kontozeile(Zeile, "Ermäßigung gesamt:", d.ErmaessigungStd));
    // A slot with a kind code adds its own line and a blank slot takes no space, so the length of
    // the sheet depends on the record.
    for (int k = 1; k <= 6; ++k) {
        const ErmaessigungSatz& e = l.Ermaessigung;
        if (!IstLeer(e.Art[k]))
            z.push_back({Zeile, {{e.Art[k], ArtX}, {stunden(e.Std[k]), WertX, true}, {e.Text[k], BemerkungX}}});
    }
    z.push_back(kontozeile(Zeile, "Stundenausgleich alt:", d.AusgleichAlt, bemerkung(d.Kommentar[5])));
    z.push_back(kontozeile(Zeile, "Mehrarbeit:", d.MehrarbeitStd, bemerkung(d.Kommentar[6])));
    z.push_back(kontozeile(Zeile, "Zu unterrichten:", aktuell ? d.UnterrichtetStd : d.VerplantStd));
    const QString saldo = aktuell ? d.AusgleichNeu : d.OffenStd;
    // The sign of the balance picks the remark: -2 gets the Bugwelle text, 2 the Heckwelle text
    // and 0 none.
    const double wert = ZahlLesen(saldo);
    z.push_back(kontozeile(Zeile, "Stundenausgleich neu:", saldo,
                           wert < 0   ? QStringLiteral(" (Bugwelle aktuelles Schuljahr)")
                           : wert > 0 ? QStringLiteral(" (Heckwelle aktuelles Schuljahr)")
                                      : QString()));

    const auto oderStriche = [](const QString& t) { return IstLeer(t) ? QStringLiteral("----") : t; };
    z.push_back(ueberschrift(ZweiZeilen, "Klassenlehrer und Lehrbefähigung:"));
    z.push_back({UnterUeberschrift,
                 {{QStringLiteral("Klassenlehrer der:"), LabelX}, {oderStriche(l.Klassenlehrer), WertX, true}}});
    z.push_back(
        {Zeile, {{QStringLiteral("Stellvertreter an:"), LabelX}, {oderStriche(l.VertreterKlasse), WertX, true}}});
    z.push_back({Zeile, {{QStringLiteral("Lehrbefähigung:"), LabelX}, {l.Lehrbefaehigung, BemerkungX, true}}});

    z.push_back(ueberschrift(ZweiZeilen, "Übersicht der Lehraufträge:"));
    for (int k = 1; k <= 20; ++k) {
        const LehrauftragSatz& a = l.Lehrauftrag[k];
        // A slot counts as used by the subject of the chosen version: one with only FachPlan
        // filled is left out of the current sheet.
        const QString fach = aktuell ? a.Fach : a.FachPlan;
        if (IstLeer(fach))
            continue;
        Blattzeile zeile{Zeile, {{fach, LabelX}, {stunden(aktuell ? a.Std : a.StdPlan), WertX, true}}};
        // The six classes stand 10 mm apart, from x 64 to x 114. Blank ones are added too and
        // dropped when the sheet is printed.
        for (int j = 1; j <= 6; ++j)
            zeile.texte.push_back({aktuell ? a.Klasse[j] : a.KlassePlan[j], BemerkungX + float(j - 1) * 10});
        // The number taken from the subject is held to 1 to 3, so 0 picks AGText[1] and 7 picks
        // AGText[3]. The text starts at the same x as the first class.
        if (IstAG(fach) == 1)
            zeile.texte.push_back({l.AGText[qBound(1, int(ZiffernWert(fach)), 3)], BemerkungX});
        z.push_back(zeile);
    }

    z.push_back(ueberschrift(ZweiZeilen, "Im Computer gespeicherte persönliche Daten:"));
    const QString geboren = l.Geburtsdatum > 0 ? DatumMitMonatsname(DatumAusWert(l.Geburtsdatum)) : QString();
    // The order here is the order on paper. A blank value keeps its row, because the label is
    // printed anyway.
    const std::pair<const char*, QString> daten[] = {
        {"Vorname:", l.Vorname},
        {"Dienstbezeichnung:", l.Titel},
        {"Schulart:", SchulartName(l.Schulart)},
        {"Straße:", l.Strasse},
        {"Wohnort:", l.PlzOrt},
        {"Telefon:", l.Telefon},
        {"Handy:", l.Handy},
        {"E-Mail Adresse:", l.EMail},
        {"An der Schule seit:", seitText(l.AnDerSchuleSeit)},
        {"Geburtsdatum:", geboren},
        {"Geburtsname:", l.Geburtsname},
        {"Personalnummer:", l.Personalnummer},
        {"Bemerkungen:", l.Bemerkungen},
    };
    bool erste = true;
    for (const auto& [label, wert] : daten) {
        z.push_back({erste ? UnterUeberschrift : Zeile, {{QString::fromUtf8(label), LabelX}, {wert, PersonX}}});
        erste = false;
    }
    return z;
}

void Lehrerblatt(Zeichenziel& ziel)
{
    const bool aktuell = AusStdPlanLehrauftrag;
    // Works on a copy, so a change to the shared AktLehrer while drawing cannot mix two teachers
    // on one sheet.
    const LehrerSatz l = AktLehrer;
    // The title must be set before the header is drawn; Seitenwechsel prints the same title again
    // on a second page.
    ListenTitel = LehrerblattTitel(l, aktuell);
    KopfzeileDrucken(ziel);
    Spalte[1] = 4, Spalte[2] = 58, Spalte[3] = 60, Spalte[4] = 40;
    PosX = Spalte[1];
    ZeilenHoehe = Zeile;
    ErsteZeileOben = KopfLinieY + KopfLinienAbstand;
    const float erste = ErsteZeileOben + ZeilenHoehe;
    PosY = erste;
    bool anfang = true;
    for (const Blattzeile& z : LehrerblattZeilen(l, aktuell)) {
        if (!anfang)
            PosY += z.abstand;
        anfang = false;
        // A long sheet goes on on a second page under the header, never below the frame.
        if (PosY > RahmenHoehe) {
            // With a frame of 267 mm, a sheet with 6 reductions and 20 assignments would end at
            // 25.5 + 255 = 280.5, so its last three lines move to the next page. The first line
            // there stands at the first baseline and its own distance is dropped.
            Seitenwechsel(ziel);
            PosY = erste;
        }
        for (const Blatttext& t : z.texte)
            if (!IstLeer(t.text))
                TextDrucken(t.text, t.fett, GroesseKopf, t.x, PosY, t.rechts, ziel);
    }
}
