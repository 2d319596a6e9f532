#pragma once
// The subject list of a school type and its subject groups ("Fachschaften"): for every subject
// the teachers who may teach it by their qualification, or who teach it by the timetables.

#include "core/Lehrauftraege.h"
#include "core/Saetze.h"

#include <QStringList>
#include <cstdint>
#include <vector>

struct Fachschaft
{
    QString kurz; // as stored
    QString name;
    QStringList lehrer; // trimmed abbreviations, in record order
};

// The subjects up to the first blank abbreviation, each with the teachers of school type
// `schulart` who belong to it: by their qualification list, or with `ausStdPlan` by the subjects
// of their actual assignment rows. `lehrer` runs from record 1; a blank abbreviation ends it.
std::vector<Fachschaft> FachschaftenErmitteln(const std::vector<FachSatz>& faecher,
                                              const std::vector<LehrerSatz>& lehrer, int16_t schulart, bool ausStdPlan);

// The teacher records of the selected year up to the first blank abbreviation; with
// `ausStdPlan` their actual assignment rows derived afresh from the class timetables. Only the
// copies change: nothing is written. The notes of the derivation go to `hinweise`.
std::vector<LehrerSatz> LehrerFuerFachschaften(bool ausStdPlan, Lehrauftragshinweise& hinweise);
