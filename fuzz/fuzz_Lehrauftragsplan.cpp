// The assignment-plan file from arbitrary bytes, read as the overview opens it: it must come out
// with all its cells, keeping exactly the "----" markers the bytes hold, and reading what it gave
// once more must change nothing. All in memory: the file's rewrite around it is one
// DateiErsetzen, proved by the record files' tests. The same bytes as the levels of a school
// type's hour table then build the overview's grid: a subject number of any bit pattern (NaN,
// infinite, beyond int) heads its column as a subject or as none, never as an undefined cast.

#include "core/Lehrauftragsplan.h"
#include "core/Satzfelder.h"
#include "fuzz/Fuzzhilfen.h"
#include "planning/Lehrauftragsraster.h"

namespace {

// Classes of levels 0 to 13, one after the other, built once (a class record is large); the last
// one's level is the input's choice.
std::vector<KlasseSatz>& klassen(uint8_t wahl)
{
    static std::vector<KlasseSatz> k = [] {
        std::vector<KlasseSatz> v;
        for (int stufe = 0; stufe <= 13; ++stufe) {
            KlasseSatz s = Satzcodec::leer<KlasseSatz>();
            s.Kurz = QStringLiteral("%1a").arg(stufe);
            s.KlStufe = QString::number(stufe);
            s.Schulart = QStringLiteral("1");
            v.push_back(s);
        }
        return v;
    }();
    k.back().KlStufe = QString::number(int(wahl) - 100);
    return k;
}

int einlesen(const uint8_t* daten, size_t groesse);

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::TextvorratFuellen();
    // The classes, the codec's blank records and the grid's own tables are made on first use.
    const uint8_t probe[] = {'-', '-', '-', '-', 'x'};
    einlesen(probe, sizeof probe);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    return einlesen(daten, groesse);
}

namespace {

int einlesen(const uint8_t* daten, size_t groesse)
{
    const QByteArray inhalt(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const auto zellen = Lehrauftragsplan::Erneuert(inhalt);
    Fuzz::pruefen(zellen.size() == size_t(LehrauftragsplanSatz::Anzahl), "Zahl der Zellen");
    // Compared field by field (the codec's own round trip is fuzz_Saetze's); the plan as it is
    // then written, read once more.
    const QString leer(4, QLatin1Char(' '));
    QByteArray bild(qsizetype(zellen.size()) * LehrauftragsplanSatz::Laenge, ' ');
    for (size_t i = 0; i < zellen.size(); ++i) {
        const qsizetype pos = qsizetype(i) * LehrauftragsplanSatz::Laenge;
        const bool marke = QByteArrayView(inhalt)
                               .sliced(std::min(pos, inhalt.size()))
                               .first(std::clamp<qsizetype>(inhalt.size() - pos, 0, 4)) == "----";
        const auto& e = zellen[i].Eintrag;
        Fuzz::pruefen(e[1] == (marke ? Lehrauftragsplan::KeinUnterricht : leer) && e[2] == leer && e[3] == leer &&
                          e[4] == leer,
                      "Zelle nicht wie erwartet erneuert");
        if (marke)
            bild.replace(pos, 4, "----", 4);
    }
    Fuzz::pruefen(Lehrauftragsplan::Erneuert(bild) == zellen, "zweites Öffnen verändert den Plan");

    // The grid over the same bytes as hour-table levels (level L is record L + 1).
    const auto tafel = [&inhalt](int16_t, int stufe) {
        Planungsregeln::StdtafelWerte werte{};
        if (stufe < 0 || stufe >= StundentafelSatz::Anzahl)
            return werte;
        const auto satz = Satzcodec::ausBytes<StundentafelSatz>(
            inhalt.mid(qsizetype(stufe) * StundentafelSatz::Laenge, StundentafelSatz::Laenge));
        for (int c = 1; c <= 30; ++c)
            werte[size_t(c - 1)] = {satz.FachNr[c], satz.Stunden[c]};
        return werte;
    };
    const auto fach = [](int16_t, int nr) {
        return nr >= 1 && nr <= FachSatz::Anzahl ? QStringLiteral("F") : QString();
    };
    const int spalten = groesse > 0 ? daten[0] % 32 : 30;
    const auto raster =
        Lehrauftragsraster::Bauen(klassen(groesse > 1 ? daten[1] : 0), spalten, zellen, tafel, fach, QString());
    Fuzz::pruefen(raster.zellen.size() == size_t(14 * raster.spalten), "Zellen des Rasters");
    return 0;
}

} // namespace
