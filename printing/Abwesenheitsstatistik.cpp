/*
 * Counts one teacher's days of absence by reason and prints them beside the teacher list.
 * Abwesenheitsstatistik opens the absence file and hands its number, with the first year of the
 * school year, to a list type derived from Lehrerlistenart; LehrerlisteZeichnen then draws through
 * that type. For a row the type reads the absence record into AktAbwesenheit and has it counted by
 * AbwesenheitstageZaehlen, which works on its arguments alone.
 */
#include "printing/Abwesenheitsstatistik.h"

#include "core/Jahresdateien.h"
#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "printing/Lehrerlisten.h"
#include "printing/Listen.h"
#include "printing/Listendruck.h"
#include "printing/ModDruck.h"

QDate SchuljahrBeginn(int erstesJahr)
{
    return QDate(erstesJahr, 8, 1);
}

QDate SchuljahrEnde(int erstesJahr)
{
    return QDate(erstesJahr + 1, 7, 31);
}

Abwesenheitstage AbwesenheitstageZaehlen(const AbwesenheitSatz& satz, int erstesJahr)
{
    const QDate von = SchuljahrBeginn(erstesJahr);
    const QDate bis = SchuljahrEnde(erstesJahr);
    Abwesenheitstage t;
    for (int i = 1; i <= 25; ++i) {
        // An unused or part-day entry is skipped and does not end the loop, so entries after a gap
        // still count.
        if (IstLeer(satz.Beginn[i]) || Trimmen(satz.Ende[i]) == QLatin1String("01.01.1000"))
            continue;
        const QString grund = Trimmen(satz.Grund[i]);
        // The reason must be one single digit, so "12" is refused. This also keeps the index into
        // `tage` below between 1 and 6.
        if (grund.size() != 1 || grund[0] < QLatin1Char('1') || grund[0] > QLatin1Char('6'))
            continue;
        const QDate beginn = DatumAusText(satz.Beginn[i]);
        const QDate ende = DatumAusText(satz.Ende[i]);
        // The first day alone decides the school year: 30 July to 2 August counts with its full 4
        // days in the old year and not at all in the new one.
        if (!beginn.isValid() || !ende.isValid() || beginn < von || beginn > bis || ende < beginn)
            continue;
        // daysTo leaves out the first day: from the 6th to the 10th it gives 4, and the absence
        // has 5 days.
        const int tage = int(beginn.daysTo(ende)) + 1;
        t.tage[size_t(grund[0].unicode() - '0')] += tage;
        t.summe += tage;
    }
    return t;
}

namespace {

// The absence file of the selected year, closed on every way out.
struct Abwesenheitsdatei
{
    int16_t nr = LAWDateiOeffnen(0);
    ~Abwesenheitsdatei() { DateiSchliessen(nr); }
};

// Days per reason beside every teacher of the list.
class Abwesenheitsliste : public Lehrerlistenart
{
public:
    Abwesenheitsliste(int erstesJahr, int16_t datei) : erstesJahr_(erstesJahr), datei_(datei) {}

    void titel() override
    {
        ListenTitel = QStringLiteral("Abwesenheitsstatistik");
        Spalte[1] = 6, Spalte[2] = 7, Spalte[3] = 42, Spalte[4] = 50, Spalte[5] = 57;
    }
    // Needs ListenTitel from titel(), since the date range is placed behind the measured width of
    // the title.
    void koepfe(Zeichenziel& ziel, const std::vector<LehrerSatz>&) override
    {
        // Which absences count, beside the title: those that begin within the school year.
        const float x = KopfTextX + TextBreite(GroesseTitel, true, ListenTitel, ziel) + 3;
        TextDrucken(QStringLiteral("(Beginn %1 bis %2)")
                        .arg(DatumText(SchuljahrBeginn(erstesJahr_)), DatumText(SchuljahrEnde(erstesJahr_))),
                    false, SchriftKlein, x, KopfTitelY, false, ziel);
        TextDrucken(QStringLiteral("Nr"), true, GroesseKopf, 6, SpaltenkopfY, true, ziel);
        TextDrucken(QStringLiteral("Namen"), true, GroesseKopf, 7, SpaltenkopfY, false, ziel);
        TextDrucken(QStringLiteral("KZ"), true, GroesseKopf, 42, SpaltenkopfY, false, ziel);
        for (int g = 1; g <= 6; ++g)
            TextDrucken(QString::number(g), true, SchriftZeile, 55 + 12 * (g - 1), SpaltenkopfY, false, ziel);
        TextDrucken(QStringLiteral("Summe"), false, SchriftZeile, 122.5f, SpaltenkopfY, false, ziel);
        TextDrucken(QStringLiteral("Bemerkungen"), true, SchriftZeile, 141, SpaltenkopfY, false, ziel);
        LotrechteLinien(0.2f, 50, KopfLinieY, RahmenHoehe - KopfLinieY, 8, 12, ziel);
    }
    void zeile(LehrerSatz& l, Zeichenziel& ziel) override
    {
        TextDrucken(QString::number(LaufIndex) + QLatin1Char(')'), false, SchriftZeile, Spalte[1], PosY, true, ziel);
        TextDrucken(NameMitAnrede(l), false, SchriftZeile, Spalte[2], PosY, false, ziel);
        TextDrucken(l.Kurz, false, SchriftZeile, Spalte[3], PosY, false, ziel);
        // The absence record has the same number as the teacher's record, so LaufIndex serves for
        // both files.
        AktAbwesenheit = SatzLesen<AbwesenheitSatz>(datei_, LaufIndex);
        const Abwesenheitstage t = AbwesenheitstageZaehlen(AktAbwesenheit, erstesJahr_);
        for (int g = 1; g <= 6; ++g) {
            const int n = t.tage[size_t(g)];
            // Right-aligned at 57, 69 and so on to 117, under the headings that start 2 units
            // further left. A reason without days shows "-", whereas the total shows 0.
            TextDrucken(n > 0 ? QString::number(n) : QStringLiteral("-"), false, SchriftZeile, 57 + 12 * (g - 1), PosY,
                        true, ziel);
        }
        TextDrucken(QString::number(t.summe), false, SchriftZeile, 129, PosY, true, ziel);
    }

private:
    int erstesJahr_;
    int16_t datei_;
};

} // namespace

void Abwesenheitsstatistik(Zeichenziel& ziel)
{
    // Has to outlive `art`, which keeps the bare file number and reads from it while the list is
    // drawn.
    const Abwesenheitsdatei datei;
    Abwesenheitsliste art(Schuljahr(QStringLiteral("/")).left(4).toInt(), datei.nr);
    LehrerlisteZeichnen(ziel, art);
}
