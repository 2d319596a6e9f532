/*
 * Draws the teachers in calendar order of their birthdays without sorting the records. A row
 * number is worked out for each record beforehand, and each teacher is then drawn at that row,
 * whatever the order of reading. Geburtstage supplies the steps for LehrerlisteZeichnen: koepfe
 * must run before zeile, because it sets the rows and the year, and abschluss after the last
 * zeile, because it averages the ages collected there.
 */
#include "printing/Geburtstagsliste.h"

#include "core/Schuljahr.h"
#include "core/Zahlen.h"
#include "printing/Lehrerlisten.h"
#include "printing/Listendruck.h"
#include "printing/ModDruck.h"

#include <numeric>

QDate GeburtstagImJahr(const QDate& geburt, int jahr)
{
    if (!geburt.isValid())
        return {};
    // 29 February becomes 28 in a common year: 2025 gives the 28th, 2024 keeps the 29th. Otherwise
    // QDate would be invalid and the birthday text empty.
    const int tag = geburt.month() == 2 && geburt.day() == 29 && !QDate::isLeapYear(jahr) ? 28 : geburt.day();
    return QDate(jahr, geburt.month(), tag);
}

QString GeburtstagText(const QDate& tag)
{
    static const char* const wochentage[] = {"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                             "Freitag", "Samstag",  "Sonntag"};
    static const char* const monate[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                         "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    if (!tag.isValid())
        return {};
    // dayOfWeek() counts from 1 for Monday and month() from 1, hence the - 1. 5 March 2024 gives
    // "Dienstag, 5.März".
    return QString::fromUtf8(wochentage[tag.dayOfWeek() - 1]) + QStringLiteral(", ") + QString::number(tag.day()) +
           QLatin1Char('.') + QString::fromUtf8(monate[tag.month() - 1]);
}

namespace {

// Month and day as "mmdd"; empty for a value that is no date, which comes first.
QString monatTag(const LehrerSatz& l)
{
    const QDate d = DatumAusWert(l.Geburtsdatum);
    // The leading zeros make text order equal calendar order: "0305" comes before "1012".
    return d.isValid() ? d.toString(QStringLiteral("MMdd")) : QString();
}

} // namespace

std::vector<int> GeburtstagsZeilen(const std::vector<LehrerSatz>& alle)
{
    // A row is 1 plus the number of smaller keys and of equal keys further up, so no two teachers
    // share one. The keys "0512", "0101", "0512" give the rows 2, 1, 3.
    std::vector<QString> schluessel;
    for (const LehrerSatz& l : alle)
        schluessel.push_back(monatTag(l));
    std::vector<int> zeilen(alle.size());
    for (size_t i = 0; i < alle.size(); ++i) {
        int r = 1;
        for (size_t j = 0; j < alle.size(); ++j)
            if (schluessel[j] < schluessel[i] || (schluessel[j] == schluessel[i] && j < i))
                ++r;
        zeilen[i] = r;
    }
    return zeilen;
}

QString Durchschnittsalter(const std::vector<int>& alter)
{
    const double summe = std::accumulate(alter.begin(), alter.end(), 0.0);
    // An empty list gives 0 instead of a division by zero; 41 and 44 give 42.5.
    return ZahlDeutsch(alter.empty() ? 0.0 : summe / double(alter.size()), 1);
}

namespace {

// "Lehrerliste sortiert nach Geburtstagen": each teacher in the row of its birthday.
class Geburtstage : public Lehrerlistenart
{
public:
    void titel() override
    {
        ListenTitel = QStringLiteral("Lehrerliste sortiert nach Geburtstagen");
        // These fill Spalte[2] to Spalte[6]. The head of the column at 100 is left to abschluss,
        // since it contains the average.
        const float spalten[] = {4, 39, 50, 100, 150};
        for (size_t i = 0; i < std::size(spalten); ++i)
            Spalte[i + 2] = spalten[i];
    }

    void koepfe(Zeichenziel& ziel, const std::vector<LehrerSatz>& alle) override
    {
        const auto kopf = [&](const QString& text, float x) {
            TextDrucken(text, true, GroesseKopf, x, SpaltenkopfY, false, ziel);
        };
        kopf(QStringLiteral("Namen"), 4);
        kopf(QStringLiteral("KZ"), 39);
        kopf(QStringLiteral("Geburtstag"), 50);
        kopf(QStringLiteral("Geburtsdatum"), 150);
        zeilen_ = GeburtstagsZeilen(alle);
        jahr_ = Heute().year();
    }

    void zeile(LehrerSatz& l, Zeichenziel& ziel) override
    {
        // The rule below follows the row the teacher is drawn in.
        ZeilenNr = int16_t(zeilen_[size_t(LaufIndex - 1)]);
        PosY = (ZeilenNr - 1) * ZeilenHoehe + ErsteZeileY;
        const auto text = [&](const QString& t, float x) { TextDrucken(t, false, SchriftZeile, x, PosY, false, ziel); };
        text(NameMitAnrede(l), 4);
        text(l.Kurz, 39);
        const QDate geburt = DatumAusWert(l.Geburtsdatum);
        // Without a valid birth date only name and abbreviation are drawn, and the teacher does
        // not enter the average.
        if (!geburt.isValid())
            return;
        // The age reached during the year, whether or not the birthday has passed: born 1980,
        // listed in 2024, gives 44.
        const int alter = jahr_ - geburt.year();
        text(GeburtstagText(GeburtstagImJahr(geburt, jahr_)), 50);
        text(QString::number(alter), 100);
        text(DatumText(geburt), 150);
        alter_.push_back(alter);
    }

    void abschluss(Zeichenziel& ziel) override
    {
        TextDrucken(QStringLiteral("Alter im Jahr ") + QString::number(jahr_) + QLatin1Char('(') +
                        Durchschnittsalter(alter_) + QLatin1Char(')'),
                    true, GroesseKopf, 100, SpaltenkopfY, false, ziel);
    }

private:
    std::vector<int> zeilen_;
    std::vector<int> alter_; // ages of the teachers listed
    int jahr_ = 0;
};

} // namespace

void Geburtstagsliste(Zeichenziel& ziel)
{
    Geburtstage art;
    LehrerlisteZeichnen(ziel, art);
}
