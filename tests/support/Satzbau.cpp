/*
 * Builds records for tests by starting from a blank one and overwriting the fields a test cares
 * about. The more special class and teacher builders start from klasse() and lehrer(), so a change
 * there reaches them too. Files are written as the records' bytes through dateiSchreiben().
 * lehrerSchreiben() writes to the global path PfadLEH, so the test's year must be set up before it
 * is called.
 */
#include "tests/support/Satzbau.h"

#include "core/Schuljahr.h"
#include "core/Textroutinen.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Testhilfen.h"

namespace Testhilfen {

KlasseSatz klasse(const QString& kurz, const QString& lehrer, const QString& vertreter, const QString& raum)
{
    KlasseSatz k;
    KlasseNeuesJahr(k, true);
    k.Kurz = Kurz4(kurz);
    k.KlLehrer = Kurz4(lehrer);
    k.Vertreter = Kurz4(vertreter);
    k.KlRaum = Kurz4(raum);
    return k;
}

KlasseSatz klasseMitSchuelern(const QString& kurz, const QString& schulart, const QString& stufe, const QString& jungen,
                              const QString& maedchen)
{
    KlasseSatz k = klasse(kurz);
    // These texts are not padded here, unlike the abbreviations in klasse().
    k.Schulart = schulart;
    k.KlStufe = stufe;
    k.Jungen = jungen;
    k.Maedchen = maedchen;
    return k;
}

LehrerSatz lehrer(const QString& kurz, int schulart)
{
    LehrerSatz l;
    LehrerNeuesJahr(l, true, QString::number(schulart));
    l.Kurz = Kurz4(kurz);
    return l;
}

LehrerSatz lehrerMitKonto(const QString& kurz, int schulart, const Konto& konto)
{
    LehrerSatz l = lehrer(kurz, schulart);
    // Taken over unchanged, so the caller supplies the file's form, such as " 2.0" with its
    // leading blank.
    l.Deputat.BezahltStd = konto.bezahlt;
    l.Deputat.MehrarbeitStd = konto.mehrarbeit;
    l.Deputat.AndereSchulenStd = konto.andereSchulen;
    l.Deputat.ErmaessigungStd = konto.ermaessigung;
    l.Deputat.AusgleichAlt = konto.ausgleichAlt;
    return l;
}

LehrerSatz lehrerMitStunden(const QString& kurz, int schulart, const QString& bezahlt, const QString& ermaessigung,
                            const QString& befaehigung)
{
    LehrerSatz l = lehrer(kurz, schulart);
    l.Deputat.BezahltStd = bezahlt;
    l.Deputat.ErmaessigungStd = ermaessigung;
    l.Lehrbefaehigung = befaehigung;
    return l;
}

LehrerSatz lehrerMitKonto(const QString& kurz)
{
    LehrerSatz l = lehrer(kurz);
    l.Deputat.BezahltStd = QStringLiteral("26.0");
    l.Deputat.MehrarbeitStd = QStringLiteral(" 1.0");
    l.Deputat.ErmaessigungStd = QStringLiteral(" 2.0");
    l.Deputat.AndereSchulenStd = QStringLiteral(" 0.0");
    l.Deputat.AusgleichAlt = QStringLiteral("-1.0");
    return l;
}

std::vector<LehrerSatz> lehrerdatei(std::initializer_list<LehrerSatz> lehrer)
{
    std::vector<LehrerSatz> alle(lehrer);
    LehrerSatz leer;
    LehrerNeuesJahr(leer, true, QStringLiteral("1"));
    // Fills up with blank records; a list longer than LehrerSatz::Anzahl would be cut to that
    // length.
    alle.resize(LehrerSatz::Anzahl, leer);
    return alle;
}

void lehrerSchreiben(const QStringList& kuerzel)
{
    QList<LehrerSatz> alle;
    for (const QString& k : kuerzel) {
        LehrerSatz l = lehrer(k);
        l.Name = QStringLiteral("Name ") + k;
        alle << l;
    }
    // Without given teachers lehrerdatei() holds blank records only, so its last one serves as the
    // filler.
    const LehrerSatz leer = lehrerdatei().back();
    // This only adds records: a longer list of abbreviations would make a longer file.
    while (alle.size() < LehrerSatz::Anzahl)
        alle << leer;
    dateiSchreiben(PfadLEH, saetzeBytes(alle));
}

RaumSatz raum(const QString& kurz, const QString& bezeichnung)
{
    RaumSatz r;
    RaumNeuesJahr(r, true);
    r.Kurz = Kurz4(kurz);
    // raum("R1") gets the name "Raum R1", while raum("") stays without a name and so remains a
    // blank room.
    r.Bezeichnung = bezeichnung.isEmpty() && !kurz.isEmpty() ? QStringLiteral("Raum ") + kurz : bezeichnung;
    return gespeichert(r);
}

AbwesenheitSatz abwesenheit(const QStringList& eintraege)
{
    AbwesenheitSatz a = Satzcodec::leer<AbwesenheitSatz>();
    // The record counts its entries from 1 and the list from 0, so eintraege[0] goes to entry 1;
    // texts after the 25th are ignored.
    for (int i = 0; i < eintraege.size() && i < 25; ++i) {
        const QStringList t = eintraege[i].split(QLatin1Char('|'));
        // value() gives an empty text for a missing part: "a|b" fills begin and end and leaves
        // reason and explanation empty.
        a.Beginn[i + 1] = t.value(0);
        a.Ende[i + 1] = t.value(1);
        a.Grund[i + 1] = t.value(2);
        a.Erlaeuterung[i + 1] = t.value(3);
    }
    // The way through bytes and back gives the texts their stored widths, so the result can be
    // compared with a record read from a file.
    return Satzcodec::ausBytes<AbwesenheitSatz>(Satzcodec::inBytes(a));
}

FachSatz fach(const QString& kurz, const QString& name)
{
    FachSatz f;
    FachLeeren(f, true);
    f.Kurz = kurz;
    f.Name = name;
    return f;
}

Schulprofil beispielprofil(const QString& datenverzeichnis)
{
    auto p = Satzcodec::leer<Schulprofil>();
    p.Schulname = QStringLiteral("Realschule am Berg");
    p.Ort = QStringLiteral("Talheim");
    p.Zahl = QStringLiteral("  30");
    p.Schulart = QStringLiteral("1");
    p.MehrereSchularten = QStringLiteral("n");
    p.UntisHinweis = QStringLiteral("1");
    p.Eingeschraenkt = QStringLiteral("n");
    p.Zeile8 = QStringLiteral("acht");
    p.Reserve9 = QStringLiteral("R9x");
    // The two bytes differ, so swapping them would show as well as losing them.
    p.Reserve11 = 0x1234;
    p.Datenverzeichnis = datenverzeichnis;
    return p;
}

void profilAblegen(const Jahresumgebung& umgebung, const Schulprofil& profil)
{
    dateiSchreiben(umgebung.programm(ProfilDateiName), Satzcodec::inBytes(profil));
}

Stundentafel stundentafel()
{
    Stundentafel t;
    t.fill(Satzcodec::leer<StundentafelSatz>());
    return t;
}

void tafelzelle(Stundentafel& tafel, int stufe, int zeile, float stunden, const QString& merkmal)
{
    // Neither index is checked here; stufe must lie between 0 and StundentafelSatz::Anzahl - 1.
    tafel[size_t(stufe)].Stunden[zeile] = stunden;
    tafel[size_t(stufe)].Merkmal[zeile] = merkmal;
}

QList<StundentafelSatz> stundentafel(const QMap<int, QList<QPair<int, float>>>& stufen)
{
    const Stundentafel leer = stundentafel();
    QList<StundentafelSatz> tafel(leer.begin(), leer.end());
    // The key is the index of the level record, and columns count from 1: {7, {{3, 4}, {5, 2}}}
    // puts subject 3 with 4 hours into column 1 of record 7 and subject 5 with 2 hours into column
    // 2.
    for (auto it = stufen.begin(); it != stufen.end(); ++it)
        for (int c = 1; c <= it.value().size(); ++c) {
            tafel[it.key()].FachNr[c] = float(it.value()[c - 1].first);
            tafel[it.key()].Stunden[c] = it.value()[c - 1].second;
        }
    return tafel;
}

} // namespace Testhilfen
