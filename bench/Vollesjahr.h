#pragma once
// A school year at full capacity, written through the core's openers and record files into a
// temporary data directory that is the selected year while the benchmark runs: 46 classes and
// the two working-group records with every one of the 55 slots x 6 entries filled (every fifth slot
// coupled across four classes), 75 teachers
// with absences, 69 rooms, 50 subjects in each school type's subject file, lesson times, an hour
// table and the assignment-plan cells.

#include "core/Saetze.h"
#include "tests/support/Jahresumgebung.h"

#include <QString>
#include <QStringList>
#include <vector>

class Vollesjahr
{
public:
    // The full year; with fewer classes and teachers, the same year cut down (the scaling check):
    // the classes 1 to `klassen` and the teachers 1 to `lehrer`, every lesson and link among them.
    explicit Vollesjahr(int klassen = Klassen, int lehrer = Lehrer);

    const int klassenZahl;
    const int lehrerZahl;

    static constexpr int Klassen = 46;
    static constexpr int Klassensaetze = 48;
    static constexpr int Lehrer = 75;
    static constexpr int Raeume = 69;
    static constexpr int Faecher = 50;

    // The year's eleven files, full names, and their record lengths.
    struct Datei
    {
        QString pfad;
        int laenge;
    };
    std::vector<Datei> dateien;

    // The records as written.
    std::vector<KlasseSatz> klassen;
    std::vector<LehrerSatz> lehrer;

    // Abbreviations as the records hold them (trimmed).
    static QString lehrerKurz(int nr);
    static QString fachKurz(int nr);

    const Jahresumgebung& umgebung() const { return umgebung_; }

private:
    Jahresumgebung umgebung_;
};
