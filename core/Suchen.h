#pragma once
// Searches by abbreviation and counts of the class, teacher and room files.
//
// A search gives the number of the first record whose `Kurz` equals the abbreviation after
// trimming (case-sensitive), 0 when none does, -1 for an empty abbreviation (nothing read),
// and for subjects -2 for the reserved "---". Empty records do not stop a search; a count
// stops at the first record with an empty `Kurz`.

#include <QString>
#include "core/Saetze.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// Records 1 to 48 of an open class file, the working-group records included.
int16_t KlasseSuchen(const QString& kurz, int16_t dateinummer);
// Records 1 to 75 of the selected year's teacher file, opened and closed here.
int16_t LehrerSuchen(const QString& kurz);
// The same in the previous year's teacher file; a missing one gives 0 and stays missing.
int16_t LehrerSuchenVorjahr(const QString& kurz);
// Records 1 to 75 of an open teacher file (a window that keeps its own year's file open).
int16_t LehrerSuchen(const QString& kurz, int16_t dateinummer);
// Records 1 to 69 of an open room file.
int16_t RaumSuchen(const QString& kurz, int16_t dateinummer);
// Records 1 to 50 of an open subject file, read into AktFach: afterwards it holds the subject
// found, or the last record when none matched; unchanged for -1 and -2.
int16_t FachSuchen(const QString& kurz, int16_t dateinummer);
// The same in subject records read before (record 1 first), for a job that looks up many
// subjects: AktFach stays as it is.
int16_t FachSuchen(const QString& kurz, const std::vector<FachSatz>& faecher);

// The subject records of each school type's file in the selected year (Fachsaetze), each asked
// for once: for a job that looks subjects up in several school types. A type without a subject
// file has none.
class FaecherJeSchulart
{
public:
    const std::vector<FachSatz>& operator()(int16_t schulart);

private:
    std::map<int16_t, std::vector<FachSatz>> gelesen_;
};

// Classes (records 1 to 46) and teachers of the year at the offset, rooms of the selected
// year. AnzahlRaeume reads through AktRaum, which then holds the record it stopped at.
int16_t AnzahlKlassen(int16_t versatz);
int16_t AnzahlLehrer(int16_t versatz);
int16_t AnzahlRaeume();

// The time value of a subject in the selected year's subject file of a school type (0 when
// the subject or the school type's file does not exist); true for a working group or
// additional subject (`Kennung` "A"). Reads through AktFach like FachSuchen.
bool FachFaktor(const QString& kurz, int16_t schulart, float& faktor);
// The records FachFaktor reads for a school type (a copy; none when the type has no subject
// file), and FachFaktor over them: for a job that asks for many subjects' time values at once.
std::optional<std::vector<FachSatz>> Fachsaetze(int16_t schulart);
bool FachFaktor(const QString& kurz, const std::optional<std::vector<FachSatz>>& faecher, float& faktor);
