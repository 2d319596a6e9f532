/*
 * Builds a timetable of 48 class records from a list of lessons and turns parts of it back into
 * short texts for comparison. stunde() finds the class through nummer(), which adds an unknown one
 * at the next free number, so the order of first mention decides the numbering. Levels are derived
 * from the abbreviations in a separate step, which has to follow once the classes exist.
 * klassenSchreiben() stores the records in number order at the global path PfadDAT.
 */
#include "tests/support/Stundenplanbau.h"
#include "core/Satzfelder.h"

#include "core/Schuljahr.h"
#include "core/Textroutinen.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Testhilfen.h"

namespace Testhilfen {

namespace {

QString breit(const QString& text, int n)
{
    // The last argument also cuts a longer text, so the result has exactly n characters.
    return text.leftJustified(n, QLatin1Char(' '), true);
}

QString zeileText(const QString& fach, const QString& std, const Feld<QString, 1, 6>& klassen)
{
    QStringList k;
    for (const QString& c : klassen)
        if (!c.trimmed().isEmpty())
            k << c.trimmed();
    // Subject "D", hours "4" and classes 7a and 7b give "D|4|7a,7b"; the hours keep their blanks,
    // the other parts are trimmed.
    return fach.trimmed() + QLatin1Char('|') + std + QLatin1Char('|') + k.join(QLatin1Char(','));
}

} // namespace

Stundenplan::Stundenplan()
{
    KlasseSatz leer;
    KlasseNeuesJahr(leer, true);
    klassen.assign(48, leer);
    for (KlasseSatz& k : klassen)
        k.Reserve = QStringLiteral("      ");
    // Numbers 47 and 48 are named from the start, so nummer() finds them by name and never hands
    // them out to a new class.
    satz(47).Kurz = QStringLiteral("AGKl");
    satz(47).Schulart = QStringLiteral("1 ");
    satz(48).Kurz = QStringLiteral("AgK2");
    satz(48).Schulart = QStringLiteral("1 ");
}

Stundenplan::Stundenplan(std::initializer_list<Stunde> stunden) : Stundenplan()
{
    for (const Stunde& s : stunden)
        stunde(s);
}

Stundenplan& Stundenplan::klasse(const QString& kurz, int schulart)
{
    satz(nummer(kurz)).Schulart = breit(QString::number(schulart), 2);
    return *this;
}

int Stundenplan::nummer(const QString& kurz)
{
    // The stored name is trimmed but `kurz` is not, so pass it without padding and with at most
    // four characters; otherwise a repeated call would not find the class again.
    for (int nr = 1; nr <= 48; ++nr)
        if (satz(nr).Kurz.trimmed() == kurz)
            return nr;
    const int nr = anzahlKlassen() + 1;
    if (nr > 46)
        qFatal("more than 46 classes");
    satz(nr).Kurz = breit(kurz, 4);
    satz(nr).Schulart = QStringLiteral("1 ");
    return nr;
}

int Stundenplan::anzahlKlassen() const
{
    int n = 0;
    // Counting stops at the first blank name, which works because nummer() fills the numbers
    // without gaps.
    while (n < 46 && !klassen[size_t(n)].Kurz.trimmed().isEmpty())
        ++n;
    return n;
}

Stundenplan& Stundenplan::stufenAusNamen()
{
    for (int nr = 1; nr <= anzahlKlassen(); ++nr)
        satz(nr).KlStufe = breit(ZahlAusText(satz(nr).Kurz.trimmed()), 2);
    return *this;
}

Stundenplan& Stundenplan::stunde(const Stunde& s)
{
    StundeSatz& slot = satz(nummer(s.klasse)).Stunde[s.stunde];
    int g = s.gruppe;
    // Group 0 means the first group without a subject: with 1 and 2 taken it is 3. The search ends
    // at 6, which is overwritten if it is taken too. A group given by number is overwritten in any
    // case.
    if (g == 0) {
        g = 1;
        while (g < 6 && !slot.Fach[g].trimmed().isEmpty())
            ++g;
    }
    slot.Fach[g] = breit(s.fach, 4);
    slot.Lehrer[g] = breit(s.lehrer, 4);
    slot.Raum[g] = breit(s.raum, 4);
    slot.UG[g] = breit(s.ug, 4);
    return *this;
}

QStringList istZeilen(const LehrerSatz& l)
{
    QStringList zeilen;
    for (const LehrauftragSatz& z : l.Lehrauftrag)
        if (!z.Fach.trimmed().isEmpty())
            zeilen << zeileText(z.Fach, z.Std, z.Klasse);
    return zeilen;
}

QStringList planZeilen(const LehrerSatz& l)
{
    QStringList zeilen;
    for (const LehrauftragSatz& z : l.Lehrauftrag)
        if (!z.FachPlan.trimmed().isEmpty())
            zeilen << zeileText(z.FachPlan, z.StdPlan, z.KlassePlan);
    return zeilen;
}

Stundenplan schule(std::initializer_list<Stunde> stunden)
{
    Stundenplan plan;
    // Entered before the lessons, so 7a to 8a have the numbers 1 to 4 whatever the lessons mention
    // first; further classes follow from 5.
    for (const char* k : {"7a", "7b", "7c", "8a"})
        plan.nummer(QString::fromLatin1(k));
    for (const Stunde& s : stunden)
        plan.stunde(s);
    // Goes over all 48 records, including 47 and 48, which stufenAusNamen() leaves alone.
    for (KlasseSatz& k : plan.klassen)
        k.KlStufe = ZahlAusText(k.Kurz.trimmed()).leftJustified(2);
    return plan;
}

Stundenplan lehrerplanSchule(std::initializer_list<Stunde> stunden)
{
    Stundenplan plan;
    for (const char* k : {"7a", "7b", "8c"})
        plan.nummer(QString::fromLatin1(k));
    for (const Stunde& s : stunden)
        plan.stunde(s);
    return plan.stufenAusNamen();
}

QStringList agEintraege(const KlasseSatz& ag1, const KlasseSatz& ag2, int s)
{
    QStringList l;
    for (int r = 0; r < 2; ++r) {
        const StundeSatz& st = (r == 0 ? ag1 : ag2).Stunde[s];
        // Group 2 of the second record with subject Sp, teacher Kr, room R1 and an empty UG gives
        // "48.2 Sp/Kr/R1/"; groups without a subject are left out.
        for (int g = 1; g <= 6; ++g)
            if (!st.Fach[g].trimmed().isEmpty())
                l << QStringLiteral("%1.%2 ").arg(47 + r).arg(g) + st.Fach[g].trimmed() + QLatin1Char('/') +
                         st.Lehrer[g].trimmed() + QLatin1Char('/') + st.Raum[g].trimmed() + QLatin1Char('/') +
                         st.UG[g].trimmed();
    }
    return l;
}

void klassenSchreiben(const Stundenplan& plan)
{
    dateiSchreiben(PfadDAT, saetzeBytes(QList<KlasseSatz>(plan.klassen.begin(), plan.klassen.end())));
}

} // namespace Testhilfen
