/*
 * Adds up the teachers' hours per school type and turns the sums into the texts of a result
 * window. BilanzLehrauftraege and BilanzStundenplan differ in where the hours come from, the
 * planned rows or the timetables, and share deputatZaehlen for the sums. Statistik3 counts hours
 * given in classes of another school type. BilanzAnzeige and LeihAnzeige then format the finished
 * sums, so the calculation knows nothing of the window beyond its row order.
 */
#include "printing/Stundenbilanz.h"

#include "core/Textroutinen.h"
#include "core/Zahlen.h"

namespace {

float wert(const QString& text)
{
    return float(ZahlLesen(text));
}

// Adds all 20 rows, so a blank row in between does not end the sum.
float verplant(const LehrerSatz& l)
{
    float summe = 0;
    for (int z = 1; z <= 20; ++z)
        summe += wert(l.Lehrauftrag[z].StdPlan);
    return summe;
}

// Mehrarbeit + bezahlt - (Ermäßigung + andere Schulen + Ausgleich alt + `stunden`): the open hours
// and the new balance alike.
float offen(const DeputatSatz& d, float stunden)
{
    // With 27 paid hours, 2 of Ermäßigung, 1 of Ausgleich alt and `stunden` 22 this gives 27 - 25
    // = 2 open hours. A negative result means hours beyond the duty.
    return wert(d.MehrarbeitStd) + wert(d.BezahltStd) -
           (wert(d.ErmaessigungStd) + wert(d.AndereSchulenStd) + wert(d.AusgleichAlt) + stunden);
}

// `stunden` are the planned or the taught hours, whichever the balance is about.
void deputatZaehlen(Stundensummen& s, const DeputatSatz& d, float stunden)
{
    s.bezahlt += wert(d.BezahltStd);
    s.andereSchulen += wert(d.AndereSchulenStd);
    s.ermaessigung += wert(d.ErmaessigungStd);
    s.ausgleichAlt += wert(d.AusgleichAlt);
    s.mehrarbeit += wert(d.MehrarbeitStd);
    // Open and surplus hours are summed apart so that one teacher's surplus does not hide
    // another's gap: rests of 2 and -3 give `offen` 2 and `ueberzaehlig` -3. In `gesamt` the hours
    // cancel out, leaving the duty itself, 22 + 2 = 24 in the example above.
    const float rest = offen(d, stunden);
    s.gesamt += stunden + rest;
    s.verplant += stunden;
    (rest > 0 ? s.offen : s.ueberzaehlig) += rest;
}

QString summe(float v)
{
    // Adding 0.0 turns a negative zero into a plain one, which would otherwise print with a minus
    // sign.
    return ZahlGruppiert(double(v) + 0.0, 1);
}

// A teacher's own school type with totals, 0 for none.
int16_t lehrerSchulart(const LehrerSatz& l)
{
    // Code 5 is not mapped to 2 here, unlike in BilanzSchulart: such a teacher counts as having no
    // school type.
    const int16_t t = SchulartNummer(l.Schulart);
    return t >= 1 && t <= 4 ? t : int16_t(0);
}

} // namespace

int16_t BilanzSchulart(int16_t code)
{
    if (code == 5)
        return 2;
    return code >= 1 && code <= 4 ? code : int16_t(0);
}

QString SummeLehrauftraege(const LehrerSatz& lehrer)
{
    return ZahlFormat(verplant(lehrer));
}

QString OffeneStundenBilanz(const LehrerSatz& lehrer)
{
    // Uses the stored VerplantStd and not the rows, so the result is as current as that field.
    return ZahlFormat(offen(lehrer.Deputat, wert(lehrer.Deputat.VerplantStd)));
}

QString MitVorzeichen(const QString& text)
{
    // Zero becomes "+0", and an empty text becomes a lone "+".
    return text.startsWith(QLatin1Char('-')) ? text : QLatin1Char('+') + text;
}

Stundenbilanz BilanzLehrauftraege(std::vector<LehrerSatz> lehrer, int16_t schulart, bool mehrere)
{
    Stundenbilanz b;
    for (LehrerSatz& l : lehrer) {
        // With one school type the teacher's own is not looked at. `t` is then 0 just for an
        // invalid `schulart`, and every teacher lands in `ohneSchulart`.
        const int16_t t = mehrere ? lehrerSchulart(l) : BilanzSchulart(schulart);
        if (t == 0) {
            b.ohneSchulart << Trimmen(l.Kurz);
            continue;
        }
        // The open hours are counted as values: their 4-character text could not hold every one.
        const float stunden = verplant(l);
        l.Deputat.VerplantStd = ZahlFormat(stunden);
        deputatZaehlen(b.summen[size_t(t)], l.Deputat, stunden);
    }
    return b;
}

Stundenbilanz BilanzStundenplan(std::vector<LehrerSatz> lehrer, int16_t schulart, const Auftragsermittlung& ermitteln,
                                Fortschritt* fortschritt)
{
    Stundenbilanz b;
    Lehrauftragshinweise hinweise;
    const int16_t t = BilanzSchulart(schulart);
    Verlauf verlauf(fortschritt, int(lehrer.size()) + 1);
    int n = 0;
    for (LehrerSatz& l : lehrer) {
        verlauf.wert(++n);
        const int16_t eigene = lehrerSchulart(l);
        // Comes before the filter, so these teachers are named whichever school type was chosen.
        if (eigene == 0)
            b.ohneSchulart << Trimmen(l.Kurz);
        if (t == 0 || eigene != t)
            continue;
        // Has to run before the next line, which reads the taught hours from the same copy.
        // Teachers of other school types are skipped above and cost no derivation.
        hinweise.aufnehmen(Trimmen(l.Kurz), ermitteln(l));
        deputatZaehlen(b.summen[size_t(t)], l.Deputat, wert(l.Deputat.UnterrichtetStd));
    }
    b.hinweise = hinweise.meldungen();
    return b;
}

Leihstunden Statistik3(const std::vector<LehrerSatz>& lehrer, const std::vector<KlasseSatz>& klassen,
                       Fortschritt* fortschritt)
{
    Leihstunden e;
    Verlauf verlauf(fortschritt, int(lehrer.size()) + 1);
    int n = 0;
    for (const LehrerSatz& l : lehrer) {
        verlauf.wert(++n);
        const int16_t t = lehrerSchulart(l);
        if (t == 0) {
            e.ohneSchulart << Trimmen(l.Kurz);
            continue;
        }
        e.verplant[size_t(t)] += wert(l.Deputat.VerplantStd);
        for (int z = 1; z <= 20; ++z) {
            const LehrauftragSatz& a = l.Lehrauftrag[z];
            // Goes on to the next row, since a later one may still hold a class.
            if (IstLeer(a.KlassePlan[1]))
                continue;
            // The first record with this abbreviation decides. Four hours of a Realschule teacher
            // in a class of type 2 add 4 to `leih[1]`; a class that is not found adds nothing.
            for (const KlasseSatz& k : klassen)
                if (TextVergleich(k.Kurz, a.KlassePlan[1]) == 1) {
                    if (int(ZahlLesen(k.Schulart)) != t)
                        e.leih[size_t(t)] += wert(a.StdPlan);
                    break;
                }
        }
    }
    return e;
}

Ergebnisanzeige BilanzAnzeige(const Stundenbilanz& bilanz, int16_t schulart, bool mehrere, bool ausStundenplan,
                              const QString& jahr)
{
    Ergebnisanzeige a;
    const int16_t t = BilanzSchulart(schulart);
    // Without a valid school type the window shows zeros.
    const Stundensummen s = t > 0 ? bilanz.summen[size_t(t)] : Stundensummen{};
    a.titel = (ausStundenplan ? QStringLiteral("Bilanz aus dem eingegebenen Stundenplan ")
                              : QStringLiteral("Bilanz aus den geplanten Lehraufträgen ")) +
              jahr + QStringLiteral(" :");
    static const char* const namen[] = {"", "Realschule", "Hauptschule", "Förderschule", "Grundschule"};
    if (mehrere)
        a.schulart = QString::fromUtf8(namen[t]);
    // The indexes are those of `wert` below: 6 the hours in the plan, 8 the surplus.
    if (ausStundenplan) {
        a.beschriftung[6] = QStringLiteral("davon im Plan gesteckte Stunden");
        a.beschriftung[8] = QStringLiteral("überzählige Stunden (Bugwellen)");
    }
    // The order is that of the window's rows. The last row is the net of the two before it: 2 open
    // and -3 surplus give -1.
    a.wert = {summe(s.bezahlt),
              summe(s.andereSchulen),
              summe(s.ermaessigung),
              summe(s.ausgleichAlt),
              summe(s.mehrarbeit),
              summe(s.gesamt),
              summe(s.verplant),
              MitVorzeichen(summe(s.offen)),
              MitVorzeichen(summe(s.ueberzaehlig)),
              MitVorzeichen(summe(s.ueberzaehlig + s.offen))};
    return a;
}

Ergebnisanzeige LeihAnzeige(const Leihstunden& leih, const QString& jahr)
{
    Ergebnisanzeige a;
    a.titel = QStringLiteral("Leihstunden Verbundschule ") + jahr + QStringLiteral(" :");
    const auto zeile = [&a](int i, const char* text, float v) {
        a.beschriftung[size_t(i)] = QString::fromUtf8(text);
        a.wert[size_t(i)] = summe(v);
    };
    zeile(1, "Unterrichtsstunden Realschullehrer", leih.verplant[1]);
    zeile(2, "Leihstunden an Hauptschule", leih.leih[1]);
    // With 100 hours planned, 10 lent out and 6 borrowed, 96 are taught at the Realschule. With 80
    // planned at the Hauptschule its line gives 80 - 6 + 10 = 84, so the total of 180 is kept.
    zeile(3, "Unterricht an Realschule", leih.verplant[1] - leih.leih[1] + leih.leih[2]);
    zeile(5, "Unterrichtsstunden Hauptschullehrer", leih.verplant[2]);
    zeile(6, "Leihstunden an Realschule", leih.leih[2]);
    zeile(7, "Unterricht an Hauptschule", leih.verplant[2] - leih.leih[2] + leih.leih[1]);
    // Unused rows need `leer` too, because an empty `beschriftung` alone would leave the design
    // caption in place.
    for (int i : {0, 4, 8, 9}) {
        a.sichtbar[size_t(i)] = false;
        a.leer[size_t(i)] = true;
    }
    return a;
}

QString OhneSchulartHinweis(const QStringList& lehrer)
{
    if (lehrer.isEmpty())
        return {};
    return QStringLiteral("Diese Lehrer haben keine gültige Schulart und wurden nicht mitgezählt:\r") +
           lehrer.join(QStringLiteral(", "));
}
