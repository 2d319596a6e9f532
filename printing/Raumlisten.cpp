/*
 * Draws the list of rooms, either as a numbered directory or as a short plan with a week's grid of
 * 55 periods per room. Raumliste reads the rooms, fits the row height to their number and prints
 * header and rows. For the short plan it then has the class timetables searched for the listed
 * rooms, and each hit becomes a dot in the grid. Rows and dots meet through the shared ZeilenHoehe
 * and ErsteZeileY, so these must be set before any dot is drawn.
 */
#include "printing/Raumlisten.h"

#include "core/Jahresdateien.h"
#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Textroutinen.h"
#include "printing/Listen.h"
#include "printing/Listendruck.h"
#include "printing/ModDruck.h"

#include <algorithm>
#include <set>
#include <utility>

// Maps a period of the week (1 to 55, eleven a day) to a grid column counted from 0. A day's
// eleventh period moves between its sixth and seventh: on the first day 6 gives 5, 11 gives 6 and
// 7 stays 7; on the second day 22 gives 17.
int16_t KurzplanPosition(int16_t stunde)
{
    const int16_t k = stunde % 11;
    if (k == 0)
        return int16_t(stunde - 5);
    return k <= 6 ? int16_t(stunde - 1) : stunde;
}

// One point per room entry of a class, so the same row and position can come more than once.
// `zeile` counts from 1 in the order of `raeume`; rooms not in that list are passed over, and of
// two equal abbreviations only the first row gets points.
std::vector<Raumpunkt> RaumkurzplanPunkte(const std::vector<KlasseSatz>& klassen, int anzahlKlassen,
                                          const QStringList& raeume)
{
    QStringList gesucht;
    for (const QString& r : raeume)
        gesucht << Trimmen(r);
    std::vector<int> saetze;
    for (int nr = 1; nr <= anzahlKlassen; ++nr)
        saetze.push_back(nr);
    // Records 47 and 48 are searched whatever the number of classes; the size check below skips
    // them in a shorter file.
    saetze.push_back(47);
    saetze.push_back(48);

    std::vector<Raumpunkt> punkte;
    for (int nr : saetze) {
        if (size_t(nr) > klassen.size())
            continue;
        const KlasseSatz& k = klassen[size_t(nr - 1)];
        for (int s = 1; s <= 55; ++s)
            for (int g = 1; g <= 6; ++g) {
                const QString& raum = k.Stunde[s].Raum[g];
                if (IstLeer(raum))
                    continue;
                const qsizetype zeile = gesucht.indexOf(Trimmen(raum));
                if (zeile >= 0)
                    punkte.push_back({int16_t(zeile + 1), KurzplanPosition(int16_t(s))});
            }
    }
    return punkte;
}

namespace {

constexpr float Tagesbreite = 30;
constexpr float Rasterbreite = Tagesbreite / 11;

// The class file of the selected year, closed on every way out.
struct Klassendatei
{
    int16_t nr = KlassendateiOeffnen(0);
    ~Klassendatei() { DateiSchliessen(nr); }
};

// The rooms before the first record with a blank abbreviation, read from the file in one go.
std::vector<RaumSatz> raeumeLesen(int16_t nr)
{
    std::vector<RaumSatz> alle = SaetzeLesen<RaumSatz>(nr);
    const auto leer = std::find_if(alle.begin(), alle.end(), [](const RaumSatz& r) { return IstLeer(r.Kurz); });
    alle.erase(leer, alle.end());
    return alle;
}

void punkteDrucken(const QStringList& raeume, Zeichenziel& ziel)
{
    const Klassendatei datei;
    const std::vector<KlasseSatz> klassen = SaetzeLesen<KlasseSatz>(datei.nr);
    int16_t c = 0;
    // Classes count up to the first blank abbreviation.
    while (c < KlasseSatz::Klassenzeilen && !IstLeer(klassen[size_t(c)].Kurz))
        ++c;
    // A room used by several groups or classes in one period gets its dot once: the same filled
    // dot drawn again over itself adds nothing to the page but its cost.
    std::set<std::pair<int16_t, int16_t>> gezeichnet;
    for (const Raumpunkt& p : RaumkurzplanPunkte(klassen, c, raeume)) {
        if (!gezeichnet.insert({p.zeile, p.position}).second)
            continue;
        // The same origin and step as the row's small dots in Raumliste: position 7 lies at 31 + 7
        // * 30 / 11, about 50.1 mm, on the eighth of them.
        PosX = p.position * Rasterbreite + 31;
        PosY = (p.zeile - 1) * ZeilenHoehe + ErsteZeileY;
        PunktDrucken(PosX + 0.5f, PosY - 2, 0.9f, 1.7f, ziel);
    }
    AktKlasse = klassen[47];
}

} // namespace

// Expects the room file open under DateinummerProfil and RahmenHoehe at the full page height,
// which is overwritten here.
void Raumliste(Zeichenziel& ziel, int16_t variante)
{
    if (variante != 0 && variante != 1)
        return;
    const bool kurzplan = variante == 1;
    const std::vector<RaumSatz> alle = raeumeLesen(DateinummerProfil);
    const auto n = int16_t(alle.size());
    ErsteZeileOben = KopfLinieY + KopfLinienAbstand;
    ZeilenProSeite = n <= 60 ? 60 : 69;
    // The row height comes from the full frame, before the frame shrinks to the rows in use: from
    // 30 to 270 mm with 40 rooms, rows are 4 mm high and the frame ends at 190.
    ZeilenHoehe = (RahmenHoehe - ErsteZeileOben) / ZeilenProSeite;
    RahmenHoehe = n * ZeilenHoehe + ErsteZeileOben;
    // Texts stand on the bottom of their line, hence one row height below the top.
    ErsteZeileY = ZeilenHoehe + ErsteZeileOben;

    if (kurzplan) {
        ListenTitel = QStringLiteral("Raumkurzplan");
        const float spalten[] = {1, 8, 30, Tagesbreite, 46.5f, Rasterbreite};
        std::copy(std::begin(spalten), std::end(spalten), Spalte.begin() + 1);
    } else {
        ListenTitel = QStringLiteral("Verzeichnis der Räume");
        const float spalten[] = {6, 8, 20};
        std::copy(std::begin(spalten), std::end(spalten), Spalte.begin() + 1);
    }
    KopfzeileDrucken(ziel);
    if (kurzplan) {
        TextDrucken(QStringLiteral("Räume"), true, SchriftZeile, 1, SpaltenkopfY, false, ziel);
        for (int16_t tag = 1; tag <= 5; ++tag)
            TextDrucken(TagLang(tag), true, SchriftZeile, 32 + Tagesbreite * (tag - 1), SpaltenkopfY, false, ziel);
        // Days framed thick; the thin pairs enclose each day's midday column.
        LotrechteLinien(0.4f, 30, KopfLinieY, RahmenHoehe - KopfLinieY, 5, Tagesbreite, ziel);
        LotrechteLinien(0.2f, 46.5f, ErsteZeileOben, RahmenHoehe - ErsteZeileOben, 5, Tagesbreite, ziel);
        LotrechteLinien(0.2f, 48.8f, ErsteZeileOben, RahmenHoehe - ErsteZeileOben, 5, Tagesbreite, ziel);
    } else {
        TextDrucken(QStringLiteral("Nr"), true, GroesseKopf, 6, SpaltenkopfY, true, ziel);
        TextDrucken(QStringLiteral("KZ"), true, GroesseKopf, 8, SpaltenkopfY, false, ziel);
        TextDrucken(QStringLiteral("Bezeichnung"), true, GroesseKopf, 20, SpaltenkopfY, false, ziel);
    }

    QStringList raeume;
    for (LaufIndex = 1; LaufIndex <= n; ++LaufIndex) {
        AktRaum = alle[size_t(LaufIndex - 1)];
        KurzplanRaeume[size_t(LaufIndex)] = AktRaum.Kurz;
        raeume << AktRaum.Kurz;
        PosY = (LaufIndex - 1) * ZeilenHoehe + ErsteZeileY;
        if (kurzplan) {
            // The widths of 6.5 and 21.5 mm end half a millimetre before the next column at 8 and
            // the day line at 30.
            TextDrucken(AktRaum.Kurz, false, GroesseFuerBreite(SchriftZeile, false, AktRaum.Kurz, 6.5f, ziel), 1, PosY,
                        false, ziel);
            TextDrucken(AktRaum.Bezeichnung, false,
                        GroesseFuerBreite(SchriftKlein, false, AktRaum.Bezeichnung, 21.5f, ziel), 8, PosY, false, ziel);
            for (int k = 1; k <= 55; ++k)
                TextDrucken(QStringLiteral("."), true, SchriftZeile, 31 + (k - 1) * Rasterbreite, PosY - 1, false,
                            ziel);
        } else {
            TextDrucken(QString::number(LaufIndex) + QLatin1Char(')'), false, SchriftZeile, 6, PosY, true, ziel);
            TextDrucken(AktRaum.Kurz, false, SchriftZeile, 8, PosY, false, ziel);
            TextDrucken(AktRaum.Bezeichnung, false, SchriftZeile, 20, PosY, false, ziel);
        }
        WaagrechteLinien(LaufIndex % 5 == 0 ? 0.4f : 0.2f, 0, LaufIndex * ZeilenHoehe + ErsteZeileOben, RahmenBreite, 1,
                         0, ziel);
    }
    // Only now is `raeume` complete, and its order gives the dots their rows.
    if (kurzplan)
        punkteDrucken(raeume, ziel);
}
