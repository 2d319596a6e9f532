#pragma once
// The hour balances of the statistics window: the planned assignments against the hours the
// teachers are paid for, the same from the class timetables, and the loan hours of a school with
// several school types. Functions on copies of the teacher records: nothing in them reaches a file
// or a shared buffer. Totals are kept for the school types 1 (Realschule) to 4 (Grundschule); a
// teacher whose school type is none of these is left out and named in the result.

#include "core/Fortschritt.h"
#include "core/Lehrauftraege.h"
#include "core/Saetze.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// The school type chosen for a balance (the profile's or the answer of the school-type question):
// 1 to 4 as they are, "HS mit WRS" (5) as Hauptschule, anything else 0 (no totals). A teacher's
// own school type counts only when it is 1 to 4.
int16_t BilanzSchulart(int16_t code);

// A teacher's planned hours (StdPlan of the 20 rows) as an hours text.
QString SummeLehrauftraege(const LehrerSatz& lehrer);
// Mehrarbeit + bezahlt - (Ermäßigung + andere Schulen + Ausgleich alt + verplant), as an hours text.
QString OffeneStundenBilanz(const LehrerSatz& lehrer);
// "+" in front unless the text begins with "-".
QString MitVorzeichen(const QString& text);

struct Stundensummen
{
    float bezahlt = 0, andereSchulen = 0, ermaessigung = 0, ausgleichAlt = 0, mehrarbeit = 0;
    float gesamt = 0, verplant = 0, offen = 0, ueberzaehlig = 0;
};

struct Stundenbilanz
{
    std::array<Stundensummen, 5> summen{}; // by school type 1 to 4
    QStringList ohneSchulart;              // teachers left out, by abbreviation
    std::vector<Meldung> hinweise;         // of the derivation from the timetables, each once
};

// `schulart`: with one school type (`mehrere` false) every teacher counts for it; with several,
// each teacher for his own.
Stundenbilanz BilanzLehrauftraege(std::vector<LehrerSatz> lehrer, int16_t schulart, bool mehrere);

// The derivation of a teacher's actual assignments from the class timetables (a Jahresstundenplan).
using Auftragsermittlung = std::function<Lehrauftragsergebnis(LehrerSatz&)>;
// Counts the teachers of school type `schulart` with the hours found in the timetables.
Stundenbilanz BilanzStundenplan(std::vector<LehrerSatz> lehrer, int16_t schulart, const Auftragsermittlung& ermitteln,
                                Fortschritt* fortschritt = nullptr);

struct Leihstunden
{
    std::array<float, 5> verplant{}, leih{}; // by the teacher's school type 1 to 4
    QStringList ohneSchulart;
};
// Planned hours in classes (records of `klassen`, found by abbreviation) of another school type
// than the teacher's, working-group classes included.
Leihstunden Statistik3(const std::vector<LehrerSatz>& lehrer, const std::vector<KlasseSatz>& klassen,
                       Fortschritt* fortschritt = nullptr);

// What the result window shows: the title, the school-type line and its ten rows.
struct Ergebnisanzeige
{
    QString titel, schulart;
    std::array<QString, 10> beschriftung; // empty: the row's design caption stays
    std::array<QString, 10> wert;
    std::array<bool, 10> sichtbar{true, true, true, true, true, true, true, true, true, true};
    std::array<bool, 10> leer{}; // caption set to the empty text
};
// `jahr`: the school year with "/"; `mehrere`: whether the school-type line is shown.
Ergebnisanzeige BilanzAnzeige(const Stundenbilanz& bilanz, int16_t schulart, bool mehrere, bool ausStundenplan,
                              const QString& jahr);
Ergebnisanzeige LeihAnzeige(const Leihstunden& leih, const QString& jahr);

// The note after a computation on the teachers left out; empty when there were none.
QString OhneSchulartHinweis(const QStringList& lehrer);
