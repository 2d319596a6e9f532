#pragma once
// The assignment-plan file LAP of a school year: one record per cell of the assignment overview,
// class rows against subject columns. Its only lasting content is the "----" marker (the class
// has no lesson of the subject) in Eintrag(1); the coupling classes in Eintrag(1) and Eintrag(3)
// hold only while the overview is open and are rebuilt from the teacher records at each opening.

#include "core/Saetze.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace Lehrauftragsplan {

inline const QString KeinUnterricht = QStringLiteral("----");

// Record number of the cell of class row `zeile` and subject column `spalte` (both from 1).
constexpr int Zelle(int zeile, int spalte, int profilZahl)
{
    return (zeile - 1) * profilZahl + spalte;
}

// The records of a file's bytes as the overview opens them: all LehrauftragsplanSatz::Anzahl
// records, those the bytes hold keeping only a "----" in Eintrag(1), every other field blank. A
// short or cut-off file is read as far as it goes.
std::vector<LehrauftragsplanSatz> Erneuert(const QByteArray& alt);

// Opens the file at `pfad` for the overview: creates it with blank records when it is missing,
// otherwise rewrites it as Erneuert in one step (records beyond the overview's stay as they are).
// A file that cannot be read or written raises an error and stays as it was.
void Erneuern(const QString& pfad);

} // namespace Lehrauftragsplan
