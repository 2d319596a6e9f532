#pragma once
// Small class timetables and teacher records built in a test, as the year files hold them.

#include "core/Saetze.h"
#include "tests/support/Satzbau.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

namespace Testhilfen {

// One lesson: class, slot 1 to 55, subject, teacher, week mark, entry 1 to 6 (0: the slot's next
// free entry) and room.
struct Stunde
{
    QString klasse;
    int stunde = 1;
    QString fach;
    QString lehrer;
    QString ug = {};
    int gruppe = 0;
    QString raum = {};
};

// The 48 class records of a year: blank classes (school type "0 "), record 47 "AGKl" and record
// 48 "AgK2". A class named in a lesson is added at the next free record 1 to 46 with school type
// 1 unless added before with another; "AGKl" and "AgK2" name the working-group records.
class Stundenplan
{
public:
    Stundenplan();
    Stundenplan(std::initializer_list<Stunde> stunden);

    Stundenplan& klasse(const QString& kurz, int schulart = 1);
    Stundenplan& stunde(const Stunde& s);
    // Record number of a class, adding it when missing.
    int nummer(const QString& kurz);
    // Classes 1 to 46 in use.
    int anzahlKlassen() const;
    // Each class in use gets the level its name begins with (7 for "7a").
    Stundenplan& stufenAusNamen();
    KlasseSatz& satz(int nr) { return klassen[size_t(nr - 1)]; }

    std::vector<KlasseSatz> klassen;
};

// Classes 7a, 7b, 7c and 8a as records 1 to 4 (school type 1, each with the level of its name) with
// the given lessons.
Stundenplan schule(std::initializer_list<Stunde> stunden = {});

// Classes 7a, 7b (level 7) and 8c (level 8) as records 1 to 3 with the given lessons: the school
// of the teacher's week plan tests.
Stundenplan lehrerplanSchule(std::initializer_list<Stunde> stunden = {});
// The entries of slot s in the working-group records 47 and 48, as "47.1 AG1/Mü/R1/u".
QStringList agEintraege(const KlasseSatz& ag1, const KlasseSatz& ag2, int s);
// Writes the plan's 48 class records as the year's class file.
void klassenSchreiben(const Stundenplan& plan);

// The actual side of the used rows as "Fach|Std|Klasse1,Klasse2" (texts trimmed), for comparing.
QStringList istZeilen(const LehrerSatz& l);
// The same for the planned side.
QStringList planZeilen(const LehrerSatz& l);

} // namespace Testhilfen

Q_DECLARE_METATYPE(Testhilfen::Stundenplan)
