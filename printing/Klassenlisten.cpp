#include "printing/Klassenlisten.h"

#include "core/Jahresdateien.h"
#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Suchen.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "printing/Listen.h"
#include "printing/Listendruck.h"
#include "printing/ModDruck.h"

#include <functional>
#include <map>
#include <vector>

int16_t KlassenZaehlen(const std::vector<KlasseSatz>& klassen)
{
    int16_t n = 0;
    while (n < KlasseSatz::Klassenzeilen && size_t(n) < klassen.size() && !IstLeer(klassen[size_t(n)].Kurz))
        ++n;
    return n;
}

std::vector<Klassenzeile> KlassenlisteZeilen(const std::vector<KlasseSatz>& klassen)
{
    std::vector<Klassenzeile> zeilen;
    if (klassen.empty())
        return zeilen;
    QString stufe = klassen[0].KlStufe;
    for (size_t i = 0; i < klassen.size() && i < size_t(KlasseSatz::Klassenzeilen); ++i) {
        const KlasseSatz& k = klassen[i];
        if (k.KlStufe != stufe)
            zeilen.push_back({Klassenzeile::Stufenwechsel, 0, {}, {}, {}});
        if (IstLeer(k.Kurz))
            break;
        zeilen.push_back({Klassenzeile::Klasse, int16_t(i + 1), {}, {}, {}});
        stufe = k.KlStufe;
    }
    return zeilen;
}

namespace {

// The whole number a pupil count stands for: its leading digits, 0 without any.
int anzahl(const QString& text)
{
    return ZahlAusText(Trimmen(text)).toInt();
}

struct Summen
{
    int schueler = 0, maedchen = 0, jungen = 0;
    void dazu(const Summen& s)
    {
        schueler += s.schueler;
        maedchen += s.maedchen;
        jungen += s.jungen;
    }
    Klassenzeile zeile(Klassenzeile::Art art) const
    {
        return {art, 0, QString::number(schueler), QString::number(maedchen), QString::number(jungen)};
    }
};

} // namespace

std::vector<Klassenzeile> SchuelerzahlenZeilen(const std::vector<KlasseSatz>& klassen)
{
    std::vector<Klassenzeile> zeilen;
    const int16_t n = KlassenZaehlen(klassen);
    Summen gruppe, gesamt;
    for (int16_t i = 0; i < n; ++i) {
        const KlasseSatz& k = klassen[size_t(i)];
        if (i > 0 && k.KlStufe != klassen[size_t(i - 1)].KlStufe) {
            zeilen.push_back(gruppe.zeile(Klassenzeile::Summe));
            gesamt.dazu(gruppe);
            gruppe = {};
        }
        zeilen.push_back(
            {Klassenzeile::Klasse, int16_t(i + 1), Trimmen(k.Schueler), Trimmen(k.Maedchen), Trimmen(k.Jungen)});
        gruppe.dazu({anzahl(k.Schueler), anzahl(k.Maedchen), anzahl(k.Jungen)});
    }
    if (n > 0) {
        zeilen.push_back(gruppe.zeile(Klassenzeile::Summe));
        gesamt.dazu(gruppe);
    }
    zeilen.push_back(gesamt.zeile(Klassenzeile::Gesamtsumme));
    const auto schnitt = [n](int summe) { return ZahlDeutsch(n > 0 ? double(summe) / n : 0.0, 1); };
    zeilen.push_back(
        {Klassenzeile::Schnitt, 0, schnitt(gesamt.schueler), schnitt(gesamt.maedchen), schnitt(gesamt.jungen)});
    return zeilen;
}

std::vector<Fachlehrer> FachlehrerDerKlasse(const KlasseSatz& klasse, const std::vector<FachSatz>& faecher)
{
    std::vector<Fachlehrer> eintraege;
    for (const FachSatz& f : faecher) {
        if (IstLeer(f.Kurz))
            continue;
        const QString kurz = Kurz4(f.Kurz);
        for (int s = 1; s <= 55; ++s) {
            bool gefunden = false;
            const StundeSatz& stunde = klasse.Stunde[s];
            for (int g = 1; g <= 6; ++g)
                if (!IstLeer(stunde.Fach[g]) && Kurz4(stunde.Fach[g]) == kurz) {
                    eintraege.push_back({Trimmen(stunde.Fach[g]), Trimmen(stunde.Lehrer[g])});
                    gefunden = true;
                }
            if (gefunden)
                break;
        }
    }
    return eintraege;
}

namespace {

// The rows of a list that goes on over further pages: which row the next text goes into, and
// the page change, with the page header and the column headers, when it would lie below the
// frame.
class Zeilenfolge
{
public:
    Zeilenfolge(Zeichenziel& ziel, int16_t proSeite, std::function<void()> koepfe)
        : ziel_(ziel), proSeite_(proSeite), koepfe_(std::move(koepfe))
    {
    }

    int16_t zeile = 1;

    // Makes room for `n` rows that belong together, on a new page when they do not fit here.
    void platz(int16_t n = 1)
    {
        if (zeile + n - 1 > proSeite_)
            neueSeite();
    }
    void neueSeite()
    {
        Seitenwechsel(ziel_);
        koepfe_();
        zeile = 1;
    }
    float grundlinie() const { return (zeile - 1) * ZeilenHoehe + ErsteZeileY; }
    // A rule at the lower (or upper) edge of the current row; none below the frame.
    void regel(float breite, bool oben = false) const
    {
        const int16_t kante = oben ? int16_t(zeile - 1) : zeile;
        if (kante <= proSeite_)
            WaagrechteLinien(breite, 0, kante * ZeilenHoehe + ErsteZeileOben, RahmenBreite, 1, 0, ziel_);
    }

private:
    Zeichenziel& ziel_;
    int16_t proSeite_;
    std::function<void()> koepfe_;
};

// A column head in the header band, left- or right-aligned at x.
struct Spaltenkopf
{
    Spaltenkopf(const char* text, float x, bool rechts = false) : text(text), x(x), rechts(rechts) {}
    const char* text;
    float x;
    bool rechts;
};

// The page header with the column heads, and the rows below them: every new page repeats the heads.
Zeilenfolge listeBeginnen(Zeichenziel& ziel, std::vector<Spaltenkopf> koepfe)
{
    auto zeichnen = [&ziel, koepfe = std::move(koepfe)] {
        for (const Spaltenkopf& k : koepfe)
            TextDrucken(QString::fromUtf8(k.text), true, GroesseKopf, k.x, SpaltenkopfY, k.rechts, ziel);
    };
    KopfzeileDrucken(ziel);
    zeichnen();
    return Zeilenfolge(ziel, ZeilenProSeite, std::move(zeichnen));
}

void spaltenSetzen(std::initializer_list<float> spalten)
{
    size_t i = 1;
    for (float x : spalten)
        Spalte[i++] = x;
}

// "Klassenliste": the classes numbered by record, a gap row with a thick rule between levels.
void klassenlisteEinfach(const std::vector<KlasseSatz>& klassen, Zeichenziel& ziel)
{
    ListenTitel = QStringLiteral("Klassenliste");
    spaltenSetzen({6, 10, 25, 40});
    Zeilenfolge folge = listeBeginnen(ziel, {{"Nr", 6, true}, {"Klasse", 8}, {"Lehrer", 22}, {"Raum", 38}});
    for (const Klassenzeile& z : KlassenlisteZeilen(klassen)) {
        if (z.art == Klassenzeile::Stufenwechsel) {
            // A gap that falls below the frame is left out: the next class starts a new page.
            folge.regel(0.4f);
            ++folge.zeile;
            continue;
        }
        folge.platz();
        AktKlasse = klassen[size_t(z.satz - 1)];
        PosY = folge.grundlinie();
        TextDrucken(QString::number(z.satz) + QLatin1Char(')'), false, SchriftZeile, Spalte[1], PosY, true, ziel);
        TextDrucken(AktKlasse.Kurz, true, SchriftZeile, Spalte[2], PosY, false, ziel);
        TextDrucken(AktKlasse.KlLehrer, false, SchriftZeile, Spalte[3], PosY, false, ziel);
        TextDrucken(AktKlasse.KlRaum, false, SchriftZeile, Spalte[4], PosY, false, ziel);
        folge.regel(0.2f);
        ++folge.zeile;
    }
    folge.regel(0.4f);
}

// "Klassenliste mit Schülerzahlen": class rows, the sums of every level, totals and averages.
void klassenlisteSchueler(const std::vector<KlasseSatz>& klassen, Zeichenziel& ziel)
{
    ListenTitel = QStringLiteral("Klassenliste mit Schülerzahlen");
    spaltenSetzen({0, 4, 19, 34, 54, 69, 84});
    Zeilenfolge folge = listeBeginnen(
        ziel, {{"Klasse", 2}, {"Lehrer", 16}, {"Raum", 32}, {"Schüler", 48}, {"Mädchen", 62}, {"Jungen", 79}});
    for (const Klassenzeile& z : SchuelerzahlenZeilen(klassen)) {
        folge.platz();
        PosY = folge.grundlinie();
        const bool klasse = z.art == Klassenzeile::Klasse;
        if (klasse) {
            AktKlasse = klassen[size_t(z.satz - 1)];
            TextDrucken(AktKlasse.Kurz, true, SchriftZeile, Spalte[2], PosY, false, ziel);
            TextDrucken(AktKlasse.KlLehrer, false, SchriftZeile, Spalte[3], PosY, false, ziel);
            TextDrucken(AktKlasse.KlRaum, false, SchriftZeile, Spalte[4], PosY, false, ziel);
        } else {
            const char* text = z.art == Klassenzeile::Summe         ? "Summen:"
                               : z.art == Klassenzeile::Gesamtsumme ? "Gesamtsummen:"
                                                                    : "Schnitt pro Klasse:";
            TextDrucken(QString::fromUtf8(text), false, SchriftZeile, 4, PosY, false, ziel);
        }
        // The counts of a class as stored, the sums and averages bold.
        TextDrucken(z.schueler, !klasse, SchriftZeile, Spalte[5], PosY, true, ziel);
        TextDrucken(z.maedchen, !klasse, SchriftZeile, Spalte[6], PosY, true, ziel);
        TextDrucken(z.jungen, !klasse, SchriftZeile, Spalte[7], PosY, true, ziel);
        folge.regel(klasse ? 0.2f : 0.4f);
        ++folge.zeile;
    }
}

// Entries of the subject-teacher list side by side in one line of a class; more go into a
// further pair of rows, so that none runs out of the frame.
constexpr int EintraegeJeZeile = 26;

// "Klassenliste mit Fachlehrern": per class a row of its subjects and one of their teachers, a
// new page for every school type and wherever the page is full.
void klassenlisteFachlehrer(const std::vector<KlasseSatz>& klassen, Zeichenziel& ziel)
{
    ListenTitel = QStringLiteral("Klassenliste mit Fachlehrern");
    spaltenSetzen({1, 10, 20});
    Zeilenfolge folge = listeBeginnen(ziel, {{"Kl", 1}, {"KL", 10}, {"Fachlehrer an der Klasse", 20}});

    // The subjects of every school type, read once; a type without a subject file has none.
    FaecherJeSchulart faecherJeSchulart;
    const auto faecher = [&](const QString& schulart) -> const std::vector<FachSatz>& {
        return faecherJeSchulart(int16_t(ZahlLesen(schulart)));
    };

    QString stufe = klassen.empty() ? QString() : klassen[0].KlStufe;
    QString schulart = klassen.empty() ? QString() : klassen[0].Schulart;
    for (size_t i = 0; i < klassen.size() && i < size_t(KlasseSatz::Klassenzeilen); ++i) {
        AktKlasse = klassen[i];
        if (AktKlasse.KlStufe != stufe)
            folge.regel(0.4f, true);
        if (IstLeer(AktKlasse.Kurz))
            break;
        const std::vector<Fachlehrer> eintraege = FachlehrerDerKlasse(AktKlasse, faecher(AktKlasse.Schulart));
        const int zeilenpaare = std::max<int>(1, (int(eintraege.size()) + EintraegeJeZeile - 1) / EintraegeJeZeile);
        if (AktKlasse.Schulart != schulart || folge.zeile + 2 * zeilenpaare - 1 > ZeilenProSeite) {
            folge.regel(0.4f);
            folge.neueSeite();
        }
        const float y = folge.grundlinie();
        TextDrucken(AktKlasse.Kurz, true, SchriftZeile, Spalte[1], y + 1, false, ziel);
        TextDrucken(AktKlasse.KlLehrer, false, SchriftZeile, Spalte[2], y + 1, false, ziel);
        for (size_t k = 0; k < eintraege.size(); ++k) {
            const float x = Spalte[3] + 6 * float(k % EintraegeJeZeile);
            const float yFach = y + 2 * ZeilenHoehe * float(k / EintraegeJeZeile);
            TextDrucken(eintraege[k].fach, false, SchriftKlein, x, yFach, false, ziel);
            TextDrucken(eintraege[k].lehrer, true, SchriftKlein, x, yFach + ZeilenHoehe, false, ziel);
        }
        folge.zeile = int16_t(folge.zeile + 2 * zeilenpaare - 1);
        stufe = AktKlasse.KlStufe;
        schulart = AktKlasse.Schulart;
        folge.regel(0.2f);
        ++folge.zeile;
        // After the last class the file can hold, its rule is drawn thick and the closing rule
        // goes one row lower.
        if (i + 1 == size_t(KlasseSatz::Klassenzeilen)) {
            folge.regel(0.4f, true);
            ++folge.zeile;
        }
    }
    folge.regel(0.4f);
}

} // namespace

void Klassenliste(Zeichenziel& ziel, int16_t variante)
{
    if (variante < 0 || variante > 2)
        return;
    const std::vector<KlasseSatz> klassen = SaetzeLesen<KlasseSatz>(DateinummerProfil);
    ErsteZeileOben = KopfLinieY + KopfLinienAbstand;
    if (variante == 2) {
        // Two rows a class, 38 classes a page.
        ZeilenHoehe = (RahmenHoehe - ErsteZeileOben) / 76.25f;
        ZeilenProSeite = 76;
    } else {
        ZeilenProSeite = 61;
        ZeilenHoehe = (RahmenHoehe - ErsteZeileOben) / 61;
    }
    ErsteZeileY = ErsteZeileOben + ZeilenHoehe;
    switch (variante) {
    case 0:
        klassenlisteEinfach(klassen, ziel);
        break;
    case 1:
        klassenlisteSchueler(klassen, ziel);
        break;
    default:
        klassenlisteFachlehrer(klassen, ziel);
        break;
    }
}
