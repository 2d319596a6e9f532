/*
 * Maps school-type codes and class levels to record numbers of the titles file and reads single
 * records from it. The mapping functions are pure arithmetic and touch no file. Where no record
 * fits they return 0, which CaptionsLesen passes on unchecked, so a caller must test for it first.
 */
#include "core/Beschriftungen.h"

#include "core/Dateiroutinen.h"
#include "core/Programm.h"
#include "core/Satzdatei.h"
#include "core/Textroutinen.h"

int16_t CaptionsOeffnen()
{
    return DateiOeffnenFrei(DateinameAufloesen(ProgrammPfad + CaptionsDateiName), CaptionsSatz::Laenge,
                            Anlegen::BeimSchreiben);
}

CaptionsSatz CaptionsLesen(int16_t satznr)
{
    const int16_t nr = CaptionsOeffnen();
    // The file number is given back on both paths: a failed read closes it here before the error
    // travels on.
    try {
        const auto satz = SatzLesen<CaptionsSatz>(nr, satznr);
        DateiSchliessen(nr);
        return satz;
    } catch (...) {
        DateiSchliessen(nr);
        throw;
    }
}

namespace {

// Position of a school type in the record blocks that run RS, HS, GS, FS; -1 for other codes.
int blockPosition(int16_t schulart)
{
    switch (schulart) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 4:
        return 2;
    case 3:
        return 3;
    default:
        return -1;
    }
}

int16_t foerderstufe(int stufe)
{
    return stufe <= 3 ? 8 : stufe <= 6 ? 9 : 10;
}

} // namespace

int16_t KanonSatz(int16_t schulart)
{
    const int p = blockPosition(schulart);
    // Code 3 has position 3 and so gives record 4.
    return p < 0 ? 0 : int16_t(1 + p);
}

int16_t FolgeSatz(int16_t schulart, int folge)
{
    const int p = blockPosition(schulart);
    // Three consecutive records per type: code 4 at position 2 with folge 3 gives 11 + 6 + 2 = 19.
    return p < 0 || folge < 1 || folge > 3 ? 0 : int16_t(11 + 3 * p + folge - 1);
}

int16_t KontingentSatz(int16_t schulart, int stufe)
{
    switch (schulart) {
    case 1:
        return 5;
    case 2:
        return 6;
    case 4:
        return 7;
    case 3:
        return foerderstufe(stufe);
    default:
        return 0;
    }
}

int16_t FachstundenSatz(int16_t schulart, int stufe)
{
    switch (schulart) {
    case 1:
        return 23;
    case 2:
        return stufe < 5 ? 28 : 24;
    case 4:
        return 28;
    case 3:
        return foerderstufe(stufe);
    default:
        return 0;
    }
}

QString TitelText(const QString& eintrag)
{
    return Trimmen(eintrag);
}

bool IstUeberschrift(const QString& eintrag)
{
    return eintrag.startsWith(QLatin1Char('+'));
}
