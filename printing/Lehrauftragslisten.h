#pragma once
// The teacher lists with assignments and with teaching-load figures, and what they compute on a
// teacher record: the groups of the assignment line ("M5a,6b", "D5ab"), the reduction list
// ("(AE2.0,SL1.5)") and the sums row. Either side of the record is shown: the actual one, derived
// from the class timetables in memory, or the planned one as stored.

#include "core/Lehrauftraege.h"
#include "core/Saetze.h"

#include <QList>
#include <QString>
#include <memory>
#include <vector>

// One subject of the assignment line with its classes.
struct Auftragsgruppe
{
    QString fach;
    QString klassen;
    bool operator==(const Auftragsgruppe&) const = default;
};

// The assignment line of a teacher (the actual side when `aktuell`, else the planned one): rows
// one after the other up to the first blank subject; a run of rows of one subject makes one group
// whose classes are joined by ","; within a row, a coupled class of the same level adds only its
// letter ("5abc"), one of another level is added in full ("5a6b").
QList<Auftragsgruppe> Auftragsgruppen(const LehrerSatz& lehrer, bool aktuell);

// The teacher's reductions with a kind, each as kind and hours ("AE2.0"), joined by ",".
QString Ermaessigungsliste(const ErmaessigungSatz& ermaessigung);

// The sums of the load-figure list, added up from the stored texts of the rows shown.
struct Deputatssummen
{
    double bezahlt = 0, stunden = 0, ausgleich = 0, ausgleichAlt = 0, ermaessigung = 0, andereSchulen = 0,
           mehrarbeit = 0;
    // Taught and new balance when `aktuell`, planned and open hours otherwise; the reductions
    // only when ErmaessigungStd is above 0.
    void addieren(const DeputatSatz& deputat, bool aktuell);
};

// The texts of the sums row, shown numbers with the German comma (the rows print the stored
// figures as they are, with their point): paid hours as a whole number, the others with one decimal.
struct Summentexte
{
    QString bezahlt, stunden, ausgleich, ausgleichAlt, ermaessigung, andereSchulen, mehrarbeit;
};
Summentexte SummenTexte(const Deputatssummen& summen);

// The class records 1 to 48 of the year (KlasseSatz rows, the working-group records included) as
// AktuelleLehrauftraege reads them: the classes before the first blank abbreviation, the hour
// factors of the selected year. Built once per list; `klassen` must outlive it.
std::unique_ptr<Stundenplanauszug> AuftraegeAusKlassen(const std::vector<KlasseSatz>& klassen);
// The teacher's actual assignments from those timetables, sorted by subject and class; only
// `lehrer` changes. The notes of the derivation go to `hinweise`, which the list shows when it
// has ended.
void AktuelleLehrauftraege(LehrerSatz& lehrer, const Stundenplanauszug& plan, Lehrauftragshinweise& hinweise);
