#pragma once
// The subject order of the school-authority form as a list: one row per position of the form's
// first area with the subjects that the three orders put there, and the form's group headings
// between the rows.

#include "core/Dialogdienst.h"
#include "core/Saetze.h"

#include <QStringList>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

// The positions of a school type's form and the headings that stand before some of them, each
// as (position, row of the heading in the titles record). Positions 0 for a school type
// without a form.
struct Fachfolgeform
{
    int16_t titelSatz = 0;
    int positionen = 0;
    std::vector<std::pair<int, int>> ueberschriften;
};
Fachfolgeform FachfolgeformVon(int16_t schulart);

struct Folgefach
{
    QString kurz, name; // trimmed
};

struct Fachfolgezeile
{
    bool mitUeberschrift = false;
    QString ueberschrift; // from its second character on: the first is the heading mark
    int position = 0;
    // Every subject at the position in Folge 1, 2 and 3, in record order. More than one is a
    // clash the list shows.
    std::array<std::vector<Folgefach>, 3> faecher;
};

// The rows of the list from the subject records (1 to 50) and the titles record of the form.
std::vector<Fachfolgezeile> FachfolgeZeilen(const std::vector<FachSatz>& faecher, const CaptionsSatz& titel,
                                            const Fachfolgeform& form);

// What a row shows in one order: the first subject's abbreviation and its name, followed by the
// abbreviations of the others at the same position ("Deutsch (auch: Ku, Mu)").
std::pair<QString, QString> FolgeEintrag(const std::vector<Folgefach>& faecher);

// The notice that the titles file is missing: the list is printed without its headings.
Meldung TiteldateiFehlt();
