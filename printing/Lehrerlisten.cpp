#include "core/Dialogdienst.h"
#include "core/Jahresdateien.h"
#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Schulprofil.h"
#include "core/Textroutinen.h"
#include "printing/Listen.h"
#include "printing/Listendruck.h"
#include "printing/ModDruck.h"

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

// Salutation and surname without a blank between them ("H.Müller").
QString nameMitAnrede(const LehrerSatz& l)
{
    return Trimmen(l.Anrede + l.Name);
}

void zeileDrucken(const LehrerSatz& l, int16_t v, Zeichenziel& ziel)
{
    const auto text = [&](const QString& t, int spalte) {
        TextDrucken(t, false, SchriftZeile, Spalte[size_t(spalte)], PosY, false, ziel);
    };
    switch (v) {
    case 0:
        TextDrucken(QString::number(LaufIndex) + QLatin1Char(')'), false, SchriftZeile, Spalte[1], PosY, true, ziel);
        text(nameMitAnrede(l), 2);
        text(l.Kurz, 3);
        break;
    case 1:
        text(nameMitAnrede(l), 2);
        text(l.Kurz, 3);
        text(l.Telefon, 4);
        text(l.Handy, 5);
        text(l.EMail, 6);
        break;
    case 2:
        text(nameMitAnrede(l), 2);
        text(l.Kurz, 3);
        text(l.Strasse, 4);
        text(l.PlzOrt, 5);
        text(l.Telefon, 6);
        break;
    }
}

// Teachers before the first record with a blank abbreviation, in the file the list reads.
int16_t lehrerZaehlen(int16_t nr)
{
    int16_t n = 0;
    while (n < LehrerSatz::Anzahl && !IstLeer(SatzLesen<LehrerSatz>(nr, n + 1).Kurz))
        ++n;
    return n;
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

void LehrerZeilenDrucken(Zeichenziel& ziel, const std::function<void()>& koepfe,
                         const std::function<void(const LehrerSatz&)>& zeile)
{
    const int16_t datei = DateinummerProfil;
    const int16_t n = lehrerZaehlen(datei);
    ErsteZeileOben = KopfLinienAbstand + KopfLinieY;
    ZeilenProSeite = n > 60 ? n : 60;
    ZeilenHoehe = (RahmenHoehe - ErsteZeileOben) / ZeilenProSeite;
    RahmenHoehe = n * ZeilenHoehe + ErsteZeileOben;
    ErsteZeileY = ZeilenHoehe + ErsteZeileOben;

    KopfzeileDrucken(ziel);
    PosY = SpaltenkopfY;
    koepfe();

    const int16_t schulart = ListenSchulart();
    for (LaufIndex = 1; LaufIndex <= n; ++LaufIndex) {
        AktLehrer = SatzLesen<LehrerSatz>(datei, LaufIndex);
        if (schulart != 0 && SchulartNummer(AktLehrer.Schulart) != schulart)
            continue;
        KurzplanLehrer[size_t(LaufIndex)] = AktLehrer.Kurz;
        ZeilenNr = LaufIndex;
        PosY = (ZeilenNr - 1) * ZeilenHoehe + ErsteZeileY;
        zeile(AktLehrer);
        WaagrechteLinien(ZeilenNr % 5 == 0 ? 0.4f : 0.2f, 0, ZeilenNr * ZeilenHoehe + ErsteZeileOben, RahmenBreite, 1,
                         0, ziel);
    }
}

void Lehrerliste(Zeichenziel& ziel, int16_t v)
{
    if (v == 7) {
        Abwesenheitsstatistik(ziel);
        return;
    }
    // The lists with assignments, load figures, short plans and birthdays are not drawn yet.
    if (v < 0 || v > 2)
        return;
    const Lehrervariante& art = variante(v);
    ListenTitel = QString::fromUtf8(art.titel);
    for (size_t i = 1; i < art.spalten.size(); ++i)
        if (art.spalten[i] != 0)
            Spalte[i] = art.spalten[i];

    LehrerZeilenDrucken(
        ziel,
        [&] {
            for (const Spaltenkopf& k : art.koepfe)
                TextDrucken(QString::fromUtf8(k.text), true, GroesseKopf, k.x, PosY, k.rechts, ziel);
        },
        [&](const LehrerSatz& l) { zeileDrucken(l, v, ziel); });
}
