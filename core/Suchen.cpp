/*
 * Finds records by their Kurz, counts them, and serves the selected year's subject records from a
 * decoded cache. Searches given a file number need that file open and leave it open; the other
 * searches in a file and the counts open it themselves and close it again, even when an exception
 * passes through. FachFaktor by school type and Fachsaetze share the cache, while
 * FaecherJeSchulart keeps its own copies. Some paths leave their last record in the globals
 * AktFach or AktRaum, so replacing one variant by another can change what a caller finds there.
 */
#include "core/Suchen.h"

#include "core/Jahresdateien.h"
#include "core/Puffer.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Text1252.h"
#include "core/Textroutinen.h"

#include <QFile>
#include <algorithm>
#include <map>
#include <vector>

namespace {

// Every searched record begins with its 4-character `Kurz`; only that is decoded.
QString kurzLesen(int16_t dateinummer, int satznr)
{
    const QByteArray bytes = Datei(dateinummer).lesen(satznr).left(4);
    // Missing bytes become blanks, so a record cut off by the end of the file still gives four
    // characters.
    return Text1252::dekodieren(bytes) + QString(4 - bytes.size(), QLatin1Char(' '));
}

// Empty once its blanks are trimmed (control characters are not trimmed).
bool kurzLeer(const QString& kurz)
{
    // The empty text passes too, since 0 equals 0.
    return kurz.count(QLatin1Char(' ')) == kurz.size();
}

int16_t suchen(const QString& kurz, int16_t dateinummer, int anzahl)
{
    // Tested before any read; otherwise a blank abbreviation would match the first empty record.
    if (kurzLeer(kurz))
        return -1;
    // Reads record by record and stops at the first match, so of duplicates the lowest number
    // wins.
    for (int n = 1; n <= anzahl; ++n)
        if (TextVergleich(kurz, kurzLesen(dateinummer, n)) == 1)
            return int16_t(n);
    return 0;
}

// Opens, counts up to the first empty `Kurz`, closes. The records are read in one go; only each
// one's `Kurz` is decoded.
int16_t zaehlen(int16_t dateinummer, int anzahl)
{
    int n = 0;
    try {
        const Satzdatei& datei = Datei(dateinummer);
        const QByteArray alle = datei.bereichLesen(1, anzahl);
        const auto kurz = [&](int satz) {
            // `satz` counts from 0 here, while records in the file count from 1. Beyond the bytes
            // read, mid returns nothing, the text becomes four blanks and the count ends there.
            const QByteArray bytes = alle.mid(qsizetype(satz) * datei.satzlaenge(), 4);
            return Text1252::dekodieren(bytes) + QString(4 - bytes.size(), QLatin1Char(' '));
        };
        while (n < anzahl && !IstLeer(kurz(n)))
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
    // Opened outside the try block: if opening throws, there is no file number to close.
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
        // Assigned before the comparison, so AktFach ends as the match or as the last record read.
        AktFach = SatzLesen<FachSatz>(dateinummer, n);
        if (TextVergleich(kurz, AktFach.Kurz) == 1)
            return int16_t(n);
    }
    return 0;
}

int16_t FachSuchen(const QString& kurz, const std::vector<FachSatz>& faecher)
{
    if (kurzLeer(kurz))
        return -1;
    if (TextVergleich(kurz, QStringLiteral("---")) == 1)
        return -2;
    // The list may hold fewer records than a full file; the smaller number keeps the index inside
    // it.
    const int anzahl = std::min(int(faecher.size()), FachSatz::Anzahl);
    for (int n = 1; n <= anzahl; ++n)
        if (TextVergleich(kurz, faecher[size_t(n - 1)].Kurz) == 1)
            return int16_t(n);
    return 0;
}

const std::vector<FachSatz>& FaecherJeSchulart::operator()(int16_t schulart)
{
    auto it = gelesen_.find(schulart);
    // A school type without a file is stored as an empty list, so it is not asked for again. Map
    // entries do not move when others are added, so the returned reference lasts as long as this
    // object; later changes to the file are not seen through it.
    if (it == gelesen_.end())
        it = gelesen_.emplace(schulart, Fachsaetze(schulart).value_or(std::vector<FachSatz>{})).first;
    return it->second;
}

int16_t AnzahlKlassen(int16_t versatz)
{
    // Limited to Klassenzeilen, not to the Anzahl that KlasseSuchen uses, so the working-group
    // records are not counted.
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
        // One read for the whole file; AktRaum ends as the record the count stopped at.
        const std::vector<RaumSatz> raeume = SaetzeLesen<RaumSatz>(nr, RaumSatz::Anzahl);
        while (n < RaumSatz::Anzahl) {
            // Assigned before the test so that AktRaum holds the empty record that ends the count;
            // if none is empty, it holds the last room.
            AktRaum = raeume[size_t(n)];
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

namespace {

// The subject files of the selected year, kept decoded while they stay as they were
// (Dateikopie): the derivation of assignments asks for a factor at every lesson it counts.
struct Fachdatei
{
    QString name; // the name asked for (PfadFRS ...): changes with the year and the directory
    Dateikopie kopie;
    std::vector<FachSatz> saetze;
};

constexpr int anzahlFaecher = FachSatz::Anzahl;

// A cached entry is used only while the name is the same and Dateikopie still accepts its copy;
// otherwise it is dropped and the file read again. The pointer leads into the static map and is
// valid until a later call for the same school type replaces the entry, so callers use or copy the
// records at once.
const std::vector<FachSatz>* fachsaetze(int16_t schulart, const QString& name)
{
    static std::map<int16_t, Fachdatei> kopien;
    auto it = kopien.find(schulart);
    if (it != kopien.end()) {
        Fachdatei& d = it->second;
        if (d.name == name && d.kopie.gilt(d.kopie.pfad(), FachSatz::Laenge, 1, anzahlFaecher))
            return &d.saetze;
        kopien.erase(it);
    }
    const int16_t nr = FachdateiOeffnen(schulart, 0);
    // Nothing is cached for a missing file, so one that appears later is found by the next call.
    if (nr == 0)
        return nullptr;
    Fachdatei d;
    try {
        d.name = name;
        d.saetze = Satzcodec::alleAusBytes<FachSatz>(d.kopie.lesen(Datei(nr), 1, anzahlFaecher), anzahlFaecher);
    } catch (...) {
        DateiSchliessen(nr);
        throw;
    }
    DateiSchliessen(nr);
    return &kopien.insert_or_assign(schulart, std::move(d)).first->second.saetze;
}

// The name of a school type's subject file, "" for a code without one.
QString fachdateiName(int16_t schulart)
{
    // The names are filled by DateinamenSetzen; before it has run they are empty, and the callers
    // treat the school type as having no file.
    switch (schulart) {
    case 1:
        return PfadFRS;
    case 2:
        return PfadFHS;
    case 3:
        return PfadFFS;
    case 4:
        return PfadFGS;
    default:
        return {};
    }
}

// The result tells only whether Kennung is "A". A subject found with another Kennung also returns
// false but still sets `faktor`, so false does not mean "not found". A blank or "---" returns
// before the loop and leaves AktFach as it was.
bool faktorIn(const QString& kurz, const std::vector<FachSatz>* saetze, float& faktor)
{
    faktor = 0;
    if (!saetze)
        return false;
    // As FachSuchen: AktFach ends on the subject found, or on the last record.
    if (kurzLeer(kurz) || TextVergleich(kurz, QStringLiteral("---")) == 1)
        return false;
    for (const FachSatz& f : *saetze) {
        AktFach = f;
        if (TextVergleich(kurz, f.Kurz) == 1) {
            faktor = FaktorWert(AktFach.Faktor);
            return AktFach.Kennung == QLatin1String("A");
        }
    }
    return false;
}

} // namespace

bool FachFaktor(const QString& kurz, int16_t schulart, float& faktor)
{
    // Cleared here as well because the return for a school type without a file never reaches
    // faktorIn.
    faktor = 0;
    const QString name = fachdateiName(schulart);
    if (name.isEmpty())
        return false;
    return faktorIn(kurz, fachsaetze(schulart, name), faktor);
}

std::optional<std::vector<FachSatz>> Fachsaetze(int16_t schulart)
{
    const QString name = fachdateiName(schulart);
    if (name.isEmpty())
        return std::nullopt;
    const std::vector<FachSatz>* saetze = fachsaetze(schulart, name);
    // Returns a copy, so the caller's records survive a later renewal of the cache.
    return saetze ? std::optional(*saetze) : std::nullopt;
}

bool FachFaktor(const QString& kurz, const std::optional<std::vector<FachSatz>>& faecher, float& faktor)
{
    // The pointer leads into the caller's own list, so neither the cache nor a file is touched; an
    // empty optional gives false and a factor of 0.
    return faktorIn(kurz, faecher ? &*faecher : nullptr, faktor);
}
