#include "core/Suchen.h"

#include "core/Jahresdateien.h"
#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Text1252.h"
#include "core/Textroutinen.h"

namespace {

// Every searched record begins with its 4-character `Kurz`; only that is decoded.
QString kurzLesen(int16_t dateinummer, int satznr)
{
    const QByteArray bytes = Datei(dateinummer).lesen(satznr).left(4);
    return Text1252::dekodieren(bytes) + QString(4 - bytes.size(), QLatin1Char(' '));
}

// Empty once its blanks are trimmed (control characters are not trimmed).
bool kurzLeer(const QString& kurz)
{
    return kurz.count(QLatin1Char(' ')) == kurz.size();
}

int16_t suchen(const QString& kurz, int16_t dateinummer, int anzahl)
{
    if (kurzLeer(kurz))
        return -1;
    for (int n = 1; n <= anzahl; ++n)
        if (TextVergleich(kurz, kurzLesen(dateinummer, n)) == 1)
            return int16_t(n);
    return 0;
}

// Opens, counts up to the first empty `Kurz`, closes.
int16_t zaehlen(int16_t dateinummer, int anzahl)
{
    int n = 0;
    try {
        while (n < anzahl && !IstLeer(kurzLesen(dateinummer, n + 1)))
            ++n;
    } catch (...) {
        DateiSchliessen(dateinummer);
        throw;
    }
    DateiSchliessen(dateinummer);
    return int16_t(n);
}

int16_t lehrerSuchen(const QString& kurz, int16_t versatz)
{
    if (kurzLeer(kurz))
        return -1;
    const int16_t nr = LehrerdateiOeffnen(versatz);
    try {
        const int16_t ergebnis = suchen(kurz, nr, LehrerSatz::Anzahl);
        DateiSchliessen(nr);
        return ergebnis;
    } catch (...) {
        DateiSchliessen(nr);
        throw;
    }
}

} // namespace

int16_t KlasseSuchen(const QString& kurz, int16_t dateinummer)
{
    return suchen(kurz, dateinummer, KlasseSatz::Anzahl);
}

int16_t LehrerSuchen(const QString& kurz)
{
    return lehrerSuchen(kurz, 0);
}

int16_t LehrerSuchenVorjahr(const QString& kurz)
{
    return lehrerSuchen(kurz, -1);
}

int16_t LehrerSuchen(const QString& kurz, int16_t dateinummer)
{
    return suchen(kurz, dateinummer, LehrerSatz::Anzahl);
}

int16_t RaumSuchen(const QString& kurz, int16_t dateinummer)
{
    return suchen(kurz, dateinummer, RaumSatz::Anzahl);
}

int16_t FachSuchen(const QString& kurz, int16_t dateinummer)
{
    if (kurzLeer(kurz))
        return -1;
    if (TextVergleich(kurz, QStringLiteral("---")) == 1)
        return -2;
    for (int n = 1; n <= FachSatz::Anzahl; ++n) {
        AktFach = SatzLesen<FachSatz>(dateinummer, n);
        if (TextVergleich(kurz, AktFach.Kurz) == 1)
            return int16_t(n);
    }
    return 0;
}

int16_t AnzahlKlassen(int16_t versatz)
{
    return zaehlen(KlassendateiOeffnen(versatz), KlasseSatz::Klassenzeilen);
}

int16_t AnzahlLehrer(int16_t versatz)
{
    return zaehlen(LehrerdateiOeffnen(versatz), LehrerSatz::Anzahl);
}

int16_t AnzahlRaeume()
{
    const int16_t nr = RaumdateiOeffnen(0);
    int n = 0;
    try {
        while (n < RaumSatz::Anzahl) {
            AktRaum = SatzLesen<RaumSatz>(nr, n + 1);
            if (IstLeer(AktRaum.Kurz))
                break;
            ++n;
        }
    } catch (...) {
        DateiSchliessen(nr);
        throw;
    }
    DateiSchliessen(nr);
    return int16_t(n);
}

bool FachFaktor(const QString& kurz, int16_t schulart, float& faktor)
{
    faktor = 0;
    const int16_t nr = FachdateiOeffnen(schulart, 0);
    if (nr == 0)
        return false;
    bool zusatz = false;
    try {
        if (FachSuchen(kurz, nr) > 0) {
            faktor = FaktorWert(AktFach.Faktor);
            zusatz = AktFach.Kennung == QLatin1String("A");
        }
    } catch (...) {
        DateiSchliessen(nr);
        throw;
    }
    DateiSchliessen(nr);
    return zusatz;
}
