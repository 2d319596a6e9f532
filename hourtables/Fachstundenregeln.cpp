/*
 * Works on hour-table records handed in by the caller and opens no file itself. Stufenbereich is
 * the base: it maps a school type and level to a stage, and StufeUebertragen walks that stage. In
 * a save Zusammenfuehren has to come first, because StufeUebertragen takes the totals it spreads
 * from the level's record inside the table. Rows count from 1 to Zeilen, and index 0 of the row
 * arrays stays unused.
 */
#include "hourtables/Fachstundenregeln.h"

#include "core/Stundentafel.h"

#include <cmath>

namespace Fachstundenregeln {

QString Fenstertitel(int schulart)
{
    switch (schulart) {
    case 1:
        return QStringLiteral("Kontigentierung der Realschulfächer ");
    case 2:
        return QStringLiteral("Kontingentierung der Hauptschulfächer ");
    case 3:
        return QStringLiteral("Kontigentierung der Förderschulfächer ");
    case 4:
        return QStringLiteral("Kontingentierung der Grundschulfächer ");
    default:
        return QString();
    }
}

std::pair<int, int> Stufenbereich(int schulart, int stufe)
{
    switch (schulart) {
    case 1:
        return {5, 10};
    case 2:
        // Only the bound at 4 is tested, so level 0 falls into 1 to 4 and level 10 into 5 to 9.
        return stufe <= 4 ? std::pair{1, 4} : std::pair{5, 9};
    case 3:
        return stufe <= 3 ? std::pair{1, 3} : stufe <= 6 ? std::pair{4, 6} : std::pair{7, 9};
    default:
        return {1, 4};
    }
}

QString Kuerzel(float fachNr, const std::function<QString(int)>& kurzVon)
{
    if (!std::isfinite(fachNr) || !(fachNr > 0))
        return QStringLiteral("---");
    const long nr = std::lround(fachNr);
    // The range is tested after rounding: 0.4 passes the test above, rounds to 0 and gives an
    // empty text, not "---".
    if (nr < 1 || nr > FachSatz::Anzahl)
        return QString();
    return kurzVon(int(nr)).remove(QLatin1Char(' '));
}

StundentafelSatz Zusammenfuehren(const StundentafelSatz& datei, const StundentafelSatz& puffer,
                                 const Aenderungen& aenderungen)
{
    StundentafelSatz satz = datei;
    for (int r = 1; r <= Zeilen; ++r) {
        const uint8_t a = aenderungen[size_t(r)];
        if (a & AendFach)
            satz.FachNr[r] = puffer.FachNr[r];
        if (a & AendStunden)
            satz.Stunden[r] = puffer.Stunden[r];
        if (a & AendBisher)
            satz.Bisher[r] = puffer.Bisher[r];
        if (a & AendGesamt)
            satz.Gesamt[r] = puffer.Gesamt[r];
        if (a & AendMerkmal)
            satz.Merkmal[r] = puffer.Merkmal[r];
        // Single marks are copied position by position, so the other positions of Merkmal keep
        // what the file holds.
        const std::pair<uint8_t, int> stellen[] = {
            {AendTeilung, StelleTeilung}, {AendMarkeWS, StelleWochenstunden}, {AendMarkeGS, StelleGesamt}};
        for (const auto& [bit, stelle] : stellen)
            if (a & bit)
                satz.Merkmal[r] = MerkmalSetzen(satz.Merkmal[r], stelle, MerkmalZeichen(puffer.Merkmal[r], stelle));
    }
    return satz;
}

std::pair<int, int> StufeUebertragen(Tafel& tafel, int schulart, int stufe, int profilZahl)
{
    const auto [von, bis] = Stufenbereich(schulart, stufe);
    const StundentafelSatz& gezeigt = tafel[size_t(stufe)];
    const int zeilen = std::clamp(profilZahl, 0, Zeilen);
    std::array<float, Zeilen + 1> bisher{}, stunden{}, fach{};
    // Levels must run upwards, since each takes its earlier hours from the one before. With the
    // same subject and weekly hours 4, 3 and 4, Bisher becomes 0, 4 and 7; a different subject
    // number starts again at 0. A typed Bisher is replaced here when its level lies in the stage.
    for (int l = von; l <= bis; ++l) {
        StundentafelSatz& satz = tafel[size_t(l)];
        for (int r = 1; r <= zeilen; ++r) {
            if (l != stufe) {
                satz.Gesamt[r] = gezeigt.Gesamt[r];
                satz.Merkmal[r] = MerkmalSetzen(satz.Merkmal[r], StelleGesamt,
                                                MerkmalGesetzt(gezeigt.Merkmal[r], StelleGesamt) ? QLatin1Char('+')
                                                                                                 : QLatin1Char(' '));
            }
            if (l == von)
                satz.Bisher[r] = 0;
            else if (satz.FachNr[r] == fach[size_t(r)])
                satz.Bisher[r] = bisher[size_t(r)] + stunden[size_t(r)];
            else
                satz.Bisher[r] = 0;
            bisher[size_t(r)] = satz.Bisher[r];
            stunden[size_t(r)] = satz.Stunden[r];
            fach[size_t(r)] = satz.FachNr[r];
        }
    }
    return {von, bis};
}

} // namespace Fachstundenregeln
