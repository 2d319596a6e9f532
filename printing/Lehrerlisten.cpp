/*
 * Draws the teacher lists through one shared frame: LehrerlisteZeichnen reads the records, sets
 * the geometry and loops over the rows, while a Lehrerlistenart object supplies title, headers,
 * rows and closing part. Lehrerliste picks the list by its number; the three plain ones share
 * Einfacheliste, which takes its layout from a table. Frame and lists communicate through the page
 * globals (Spalte, PosY, LaufIndex, ZeilenNr) and AktLehrer, so the order of the calls in the
 * frame matters. ListenSchulart, NameMitAnrede and KlassenDesJahres are helpers that other lists
 * can use as well.
 */
#include "printing/Lehrerlisten.h"
#include "core/Dialogdienst.h"
#include "core/Jahresdateien.h"
#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Schulprofil.h"
#include "core/Textroutinen.h"
#include "printing/Listen.h"
#include "printing/Listendruck.h"
#include "printing/ModDruck.h"

#include <algorithm>

namespace {

struct Spaltenkopf
{
    const char* text;
    float x;
    bool rechts = false;
};

struct Lehrervariante
{
    const char* titel;
    std::array<float, 7> spalten; // Spalte 1 to 6; 0 for none
    QList<Spaltenkopf> koepfe;
};

// The plain lists: title, column positions and headers.
const Lehrervariante& variante(int16_t v)
{
    // The index is the list number and is not checked on access; Lehrerliste passes 0 to 2. A new
    // plain list needs an entry here and a case there.
    static const Lehrervariante varianten[] = {
        {"Lehrerliste", {0, 6, 7, 42, 0, 0, 0}, {{"Nr", 6, true}, {"Namen", 7}, {"KZ", 42}}},
        {"Lehrerliste mit Telefonnummern",
         {0, 0, 4, 39, 50, 80, 110},
         {{"Namen", 4}, {"KZ", 39}, {"Telefon", 50}, {"Handy", 80}, {"E-Mail", 110}}},
        {"Lehrerliste mit Adressen",
         {0, 0, 4, 39, 50, 90, 150},
         {{"Namen", 4}, {"KZ", 39}, {"Straße", 50}, {"Wohnort", 90}, {"Telefon", 150}}},
    };
    return varianten[v];
}

// The plain lists: a teacher's name and abbreviation with its number, phone numbers or address.
class Einfacheliste : public Lehrerlistenart
{
public:
    explicit Einfacheliste(int16_t v) : v_(v) {}

    void titel() override
    {
        const Lehrervariante& art = variante(v_);
        ListenTitel = QString::fromUtf8(art.titel);
        // Columns given as 0 are skipped, so Spalte keeps its earlier value there; a row must not
        // use a column its list leaves at 0.
        for (size_t i = 1; i < art.spalten.size(); ++i)
            if (art.spalten[i] != 0)
                Spalte[i] = art.spalten[i];
    }

    void koepfe(Zeichenziel& ziel, const std::vector<LehrerSatz>&) override
    {
        for (const Spaltenkopf& k : variante(v_).koepfe)
            TextDrucken(QString::fromUtf8(k.text), true, GroesseKopf, k.x, PosY, k.rechts, ziel);
    }

    void zeile(LehrerSatz& l, Zeichenziel& ziel) override
    {
        const auto text = [&](const QString& t, int spalte) {
            TextDrucken(t, false, SchriftZeile, Spalte[size_t(spalte)], PosY, false, ziel);
        };
        // The number is the record's position in the file, not a count of printed rows: with a
        // school type chosen, the numbers have gaps. It ends at Spalte[1], so "9)" and "10)" line
        // up on the right.
        if (v_ == 0)
            TextDrucken(QString::number(LaufIndex) + QLatin1Char(')'), false, SchriftZeile, Spalte[1], PosY, true,
                        ziel);
        text(NameMitAnrede(l), 2);
        text(l.Kurz, 3);
        if (v_ == 0)
            return;
        const std::array<QString, 3> weitere =
            v_ == 1 ? std::array{l.Telefon, l.Handy, l.EMail} : std::array{l.Strasse, l.PlzOrt, l.Telefon};
        // The three extra texts go to columns 4, 5 and 6, in the order of the headers in the
        // table.
        for (size_t i = 0; i < weitere.size(); ++i)
            text(weitere[i], int(4 + i));
    }

private:
    int16_t v_;
};

// Teachers before the first record with a blank abbreviation, in the file the list reads, read in one go.
std::vector<LehrerSatz> lehrerLesen(int16_t nr)
{
    std::vector<LehrerSatz> alle = SaetzeLesen<LehrerSatz>(nr);
    // The first blank abbreviation ends the list, even if filled records follow it. Without a
    // blank one, find_if gives end() and nothing is erased.
    const auto leer = std::find_if(alle.begin(), alle.end(), [](const LehrerSatz& l) { return IstLeer(l.Kurz); });
    alle.erase(leer, alle.end());
    return alle;
}

} // namespace

int16_t ListenSchulart()
{
    if (Profil.MehrereSchularten != QLatin1String("J") && Profil.MehrereSchularten != QLatin1String("j"))
        return 0;
    for (;;) {
        const QString antwort = Trimmen(
            Dialoge().eingabe(QStringLiteral("Welche Schulart(rs=1, hs=2, beide=0)?"), QString(), QStringLiteral("0")));
        if (antwort.isEmpty())
            return 0;
        if (antwort == QLatin1String("0") || antwort == QLatin1String("1") || antwort == QLatin1String("2"))
            return int16_t(antwort.toInt());
    }
}

QString NameMitAnrede(const LehrerSatz& l)
{
    return Trimmen(l.Anrede + l.Name);
}

std::vector<KlasseSatz> KlassenDesJahres()
{
    const int16_t nr = KlassendateiOeffnen(0);
    // The file number is closed on both ways out; a failed read is handed on to the caller after
    // that.
    try {
        auto klassen = SaetzeLesen<KlasseSatz>(nr);
        DateiSchliessen(nr);
        return klassen;
    } catch (...) {
        DateiSchliessen(nr);
        throw;
    }
}

void LehrerlisteZeichnen(Zeichenziel& ziel, Lehrerlistenart& art)
{
    art.titel();
    const int16_t datei = DateinummerProfil;
    const std::vector<LehrerSatz> alle = lehrerLesen(datei);
    const auto n = int16_t(alle.size());
    // With the usual layout this is 6 + 15 = 21, the lower header rule, where the rows begin.
    ErsteZeileOben = KopfLinienAbstand + KopfLinieY;
    ZeilenProSeite = n > 60 ? n : 60;
    // Must be worked out from the full frame before the next line shrinks it: (267 - 21) / 60 =
    // 4.1 mm for up to 60 teachers. With 82 teachers a row is 246 / 82 = 3 mm high.
    ZeilenHoehe = (RahmenHoehe - ErsteZeileOben) / ZeilenProSeite;
    // The frame now ends under the last row: 20 teachers give 20 * 4.1 + 21 = 103.
    // KopfzeileDrucken draws the side lines to this height, so it has to come later.
    RahmenHoehe = n * ZeilenHoehe + ErsteZeileOben;
    ErsteZeileY = ZeilenHoehe + ErsteZeileOben;

    KopfzeileDrucken(ziel);
    PosY = SpaltenkopfY;
    art.koepfe(ziel, alle);

    const int16_t schulart = ListenSchulart();
    // LaufIndex is the shared loop counter and is read by the rows, so a list must not change it
    // in zeile.
    for (LaufIndex = 1; LaufIndex <= n; ++LaufIndex) {
        AktLehrer = alle[size_t(LaufIndex - 1)];
        // A teacher of another school type leaves an empty row without a rule, and the
        // KurzplanLehrer entry at that index stays as it was.
        if (schulart != 0 && SchulartNummer(AktLehrer.Schulart) != schulart)
            continue;
        KurzplanLehrer[size_t(LaufIndex)] = AktLehrer.Kurz;
        ZeilenNr = LaufIndex;
        PosY = (ZeilenNr - 1) * ZeilenHoehe + ErsteZeileY;
        art.zeile(AktLehrer, ziel);
        // Read after zeile, because the list may have moved its row by setting ZeilenNr.
        WaagrechteLinien(ZeilenNr % 5 == 0 ? 0.4f : 0.2f, 0, ZeilenNr * ZeilenHoehe + ErsteZeileOben, RahmenBreite, 1,
                         0, ziel);
    }
    art.abschluss(ziel);
}

void Lehrerliste(Zeichenziel& ziel, int16_t v)
{
    switch (v) {
    case 0:
    case 1:
    case 2: {
        Einfacheliste art(v);
        LehrerlisteZeichnen(ziel, art);
        break;
    }
    case 3:
        LehrauftraegeListe(ziel);
        break;
    case 4:
        DeputateListe(ziel);
        break;
    case 5:
        Lehrerkurzplan(ziel);
        break;
    case 6:
        Geburtstagsliste(ziel);
        break;
    case 7:
        Abwesenheitsstatistik(ziel);
        break;
    // An unknown number draws nothing, not even the header.
    default:
        break;
    }
}
