#pragma once
// The single teacher's sheet: the teaching-load account with the reductions and the balance,
// the class-teacher duties and the qualification, the assignments and the personal data, in the
// current version (assignments as found in the timetables) or the planned one.

#include "core/Saetze.h"

#include <QDate>
#include <QString>
#include <vector>

struct Blatttext
{
    QString text;
    float x = 0;
    bool rechts = false; // right end at x
    bool fett = false;
};

struct Blattzeile
{
    float abstand = 0; // below the previous line's baseline (the first line: 0)
    std::vector<Blatttext> texte;
};

// "Aktueller Lehrauftrag " or "Geplanter Lehrauftrag ", then salutation, name and abbreviation.
QString LehrerblattTitel(const LehrerSatz& l, bool aktuell);
// The lines of the sheet from its first heading on. A blank field prints as nothing; free text
// in the "An der Schule seit" field prints as it stands.
std::vector<Blattzeile> LehrerblattZeilen(const LehrerSatz& l, bool aktuell);
// A date with the German month name, whatever the machine's locale: "05.März.1970".
QString DatumMitMonatsname(const QDate& datum);
