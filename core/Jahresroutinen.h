#pragma once
// The renaming, the period conflict test and the derivation of a teacher's assignments as the
// windows call them: on the files of the selected year, which these routines open and close.

#include "core/Fortschritt.h"
#include "core/Lehrauftraege.h"
#include "core/Saetze.h"

#include <QString>
#include <cstdint>
#include <vector>

// Modes 1 to 3 work on the class file, 1 and 4 on the teacher file of the selected year;
// `schulart` is the school type of a renamed subject (mode 1).
void KuerzelErsetzen(QString& alt, const QString& neu, int16_t modus, int16_t schulart,
                     Fortschritt* fortschritt = nullptr);
// Scans slot AktStunde of the classes 1 to 46 of the selected year.
bool SchonVerplant(const QString& kuerzel, const QString& ug, int16_t modus);
// Reads the class file of the year at `versatz` from the selected one (creating nothing) and
// weighs the hours by the subject files of the selected year.
Lehrauftragsergebnis LehrauftraegeErmitteln(LehrerSatz& lehrer, int16_t versatz, int16_t anzahlKlassen,
                                            Fortschritt* fortschritt = nullptr);
// The class timetables of the year at `versatz` from the selected one, read once (creating
// nothing), and the hour factors of the selected year: for a job that derives the assignments of
// many teachers one after the other.
class Jahresstundenplan
{
public:
    Jahresstundenplan(int16_t versatz, int16_t anzahlKlassen);
    Lehrauftragsergebnis ermitteln(LehrerSatz& lehrer, Fortschritt* fortschritt = nullptr) const;

private:
    std::vector<KlasseSatz> klassen_;
    Stundenplanauszug auszug_;
};
// The same for several teachers at once (the lists and reports of all teachers): the class file
// is read once. One result per teacher, in order.
std::vector<Lehrauftragsergebnis> LehrauftraegeErmitteln(std::vector<LehrerSatz>& lehrer, int16_t versatz,
                                                         int16_t anzahlKlassen);
