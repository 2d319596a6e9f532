/*
 * Holds the editor's working copy of the class file and works out the bytes to store. Laden
 * decodes the shown record and leaves the rest as bytes until klassen() is called. Edits to the
 * shown class live in its record, edits to other classes also in fremde_ under class, slot and
 * group. Abgleichen and Speicherbild both compare against the snapshot basis_, which tells the
 * editor's own changes from those of other windows. Writing takes two steps: Speicherbild or
 * Kopplungsbild builds the content without changing any state, and Gespeichert or Gekoppelt is
 * called once it has been written.
 */
#include "timetable/Editorzustand.h"

#include "core/Laufzeitfehler.h"
#include "core/Satzfelder.h"
#include "core/Textroutinen.h"

#include <algorithm>

using Planregeln::Eintrag;

namespace {

// The timetable is the tail of a class record: its 55 slots after the class's own fields.
constexpr int plananfang = KlasseSatz::Laenge - 55 * StundeSatz::Laenge;
// The build stops if the 55 slots no longer start right behind the KopfFeld.
static_assert(plananfang == KlasseSatz::KopfFeld::Laenge);

[[noreturn]] void klasseFehlt(const QString& kurz)
{
    throw Laufzeitfehler(Fehlernummer::DateiNichtGefunden,
                         QStringLiteral("Die Klasse %1 steht nicht mehr in der Klassendatei; "
                                        "ihr Stundenplan kann nicht gespeichert werden.")
                             .arg(Trimmen(kurz)));
}

// Record n of the file, blank where the file ends before it.
KlasseSatz satzAus(const QByteArray& datei, int n)
{
    return Satzcodec::ausBytes<KlasseSatz>(datei.mid(qsizetype(n - 1) * KlasseSatz::Laenge, KlasseSatz::Laenge));
}

// `bytes` has to be exactly one record long, or every record behind it would shift.
void satzEinsetzen(QByteArray& datei, int n, const QByteArray& bytes)
{
    const qsizetype ende = qsizetype(n) * KlasseSatz::Laenge;
    if (datei.size() < ende) {
        // A short file is completed with blank records (and its cut-off last record filled up)
        // before the record is put in, as the record-file layer does.
        static const QByteArray leer = Satzcodec::inBytes(Satzcodec::leer<KlasseSatz>());
        // With a file of 2.5 records and n = 5, the missing half is added first, then two blank
        // records, and record 5 is replaced last.
        const qsizetype rest = datei.size() % KlasseSatz::Laenge;
        if (rest)
            datei += leer.mid(rest);
        while (datei.size() < ende)
            datei += leer;
    }
    datei.replace(ende - KlasseSatz::Laenge, KlasseSatz::Laenge, bytes);
}

} // namespace

// Pfad has to be set before the call, since the snapshot takes it along with the bytes.
// KlassenAnzahl and Geaendert are left as they are.
void Editorzustand::Laden(const QByteArray& datei, int16_t nr)
{
    // The records are kept: every one is read anew from `datei`, the shown one here, the others
    // when first asked for. Making 48 large records afresh would cost more than the read.
    if (klassen_.size() != size_t(KlasseSatz::Anzahl)) {
        klassen_.clear();
        klassen_.resize(KlasseSatz::Anzahl);
    }
    ungelesen_ = datei;
    ausstehend_ = true;
    basis_.merken(datei, Pfad);
    AktKlassenNr = nr;
    if (nr >= 1 && nr <= KlasseSatz::Anzahl) {
        // Both values are limited to the file's size, so the pointer never passes its end: for
        // record 4 of a two-record file, pos is the file's size and da is 0.
        const qsizetype pos = std::min(qsizetype(nr - 1) * KlasseSatz::Laenge, datei.size());
        const qsizetype da = std::clamp<qsizetype>(datei.size() - pos, 0, KlasseSatz::Laenge);
        Satzcodec::ausDatenIn(klassen_[size_t(nr - 1)], datei.constData() + pos, int(da));
    }
    // The memo's keys carry no class number, so entries left in it could be put back into the
    // wrong class.
    merk_.clear();
    fremde_.clear();
    gekoppelt_.clear();
    LehrerDoppelListe = {};
    RaumDoppelListe = {};
}

void Editorzustand::allesLesen() const
{
    if (!ausstehend_)
        return;
    const qsizetype groesse = ungelesen_.size();
    for (int i = 0; i < KlasseSatz::Anzahl; ++i) {
        // The shown record is decoded already and may hold unsaved entries, which a second read
        // would overwrite. It is recognised by number alone, so AktKlassenNr must not be changed
        // by itself while records are pending.
        if (i == AktKlassenNr - 1)
            continue;
        const qsizetype pos = std::min(qsizetype(i) * KlasseSatz::Laenge, groesse);
        const qsizetype da = std::clamp<qsizetype>(groesse - pos, 0, KlasseSatz::Laenge);
        Satzcodec::ausDatenIn(klassen_[size_t(i)], ungelesen_.constData() + pos, int(da));
    }
    ungelesen_ = {};
    ausstehend_ = false;
    // The changes kept for other classes stay on top of the records as read.
    for (const auto& [stelle, f] : fremde_) {
        const auto [klasse, s, g] = stelle;
        if (klasse != AktKlassenNr && klasse >= 1 && klasse <= int(klassen_.size()))
            Planregeln::EintragAendern(klassen_[size_t(klasse - 1)].Stunde[s], g, f.werte, f.felder);
    }
}

Editorzustand::Abgleichergebnis Editorzustand::Abgleichen(const QByteArray& jetzt)
{
    if (!basis_.veraltet(jetzt)) {
        basis_.merken(jetzt, Pfad); // found current: the next activation need not read it
        return {};
    }
    Abgleichergebnis e;
    e.geaendert = true;
    // The old names have to be taken before basis_ is given the new bytes further down.
    const QStringList vorher = basis_.namen(KlasseSatz::Laenge);
    const QStringList nachher = Abgleich::Namen(jetzt, KlasseSatz::Laenge);
    const int nr = Abgleich::SatzFolgen(vorher, nachher, AktKlassenNr);
    // Returning here leaves the old snapshot in place too, so a later call compares against it
    // again.
    if (nr == 0) {
        e.weg = true;
        return e;
    }
    KlasseSatz klasse = satzAus(jetzt, nr);
    // Snapshot and edited record are still found under the old number, the file's record under the
    // new one. AktKlassenNr and basis_ may therefore change only after this merge.
    Abgleich::Zusammenfuehren(basis_.satz<KlasseSatz>(AktKlassenNr), AktKlasse(), klasse);

    // The changes kept for other classes follow their classes; those of a class that is gone go.
    std::map<std::tuple<int, int, int>, Fremd> fremde;
    for (auto& [stelle, f] : fremde_) {
        const auto [k, s, g] = stelle;
        // A change kept for class 5 that now stands in record 6 gets the key 6 and the name
        // nachher[5]. Filling a second map keeps a renumbered change from overwriting one not yet
        // moved. Changes that lead to the shown record are dropped.
        if (const int n = Abgleich::SatzFolgen(vorher, nachher, k); n > 0 && n != nr) {
            f.kurz = nachher[n - 1];
            fremde[{n, s, g}] = f;
        }
    }
    fremde_ = std::move(fremde);
    AktKlassenNr = int16_t(nr);
    klassen_[size_t(nr - 1)] = std::move(klasse);
    ungelesen_ = jetzt;
    ausstehend_ = true;
    basis_.merken(jetzt, Pfad);
    int anzahl = 0;
    // Counting ends at the first blank name: "7a", "7b", blank, "8a" gives 2.
    while (anzahl < KlasseSatz::Klassenzeilen && anzahl < nachher.size() && !nachher[anzahl].isEmpty())
        ++anzahl;
    KlassenAnzahl = int16_t(anzahl);
    return e;
}

std::vector<KlasseSatz>& Editorzustand::klassen()
{
    allesLesen();
    return klassen_;
}

const std::vector<KlasseSatz>& Editorzustand::klassen() const
{
    allesLesen();
    return klassen_;
}

// Goes to klassen_ directly, so using the shown class does not decode the others.
KlasseSatz& Editorzustand::AktKlasse()
{
    if (AktKlassenNr < 1 || AktKlassenNr > int(klassen_.size()))
        indexFehler();
    return klassen_[size_t(AktKlassenNr - 1)];
}

const KlasseSatz& Editorzustand::AktKlasse() const
{
    return const_cast<Editorzustand*>(this)->AktKlasse();
}

StundeSatz& Editorzustand::Stunde(int s)
{
    return AktKlasse().Stunde[s];
}

void Editorzustand::StundeMerken(int s, Merkbesitzer wer)
{
    for (int g = 1; g <= 6; ++g)
        GruppeMerken(s, g, wer);
}

void Editorzustand::GruppeMerken(int s, int g, Merkbesitzer wer)
{
    merk_[{int(wer), s, g}] = Planregeln::EintragLesen(Stunde(s), g);
}

// The memo entry stays after it is put back, so the same state can be restored again.
bool Editorzustand::GruppeBelegen(int s, int g, Merkbesitzer wer)
{
    const auto it = merk_.find({int(wer), s, g});
    if (it == merk_.end())
        return false;
    Planregeln::EintragSchreiben(Stunde(s), g, it->second);
    return true;
}

void Editorzustand::EintragAendern(int nr, int s, int g, const Eintrag& neu, int felder)
{
    if (nr < 1 || nr > int(klassen_.size()))
        indexFehler();
    // Pending records have to be decoded before the change, or the later decoding would overwrite
    // it.
    KlasseSatz& klasse = klassen()[size_t(nr - 1)];
    Planregeln::EintragAendern(klasse.Stunde[s], g, neu, felder);
    if (nr == AktKlassenNr || felder == 0)
        return;
    Fremd& f = fremde_[{nr, s, g}];
    f.kurz = klasse.Kurz;
    // The mask collects fields over several calls while werte is read again in full: a teacher
    // change followed by a room change leaves both bits set and both new values stored.
    f.felder |= felder;
    f.werte = Planregeln::EintragLesen(klasse.Stunde[s], g);
    Geaendert = true;
}

// Works on a copy, so a missing class raises its error before any content is returned.
QByteArray Editorzustand::Speicherbild(const QByteArray& alt, bool ohneAktKlasse) const
{
    QByteArray neu = alt;
    const QStringList vorher = basis_.namen(KlasseSatz::Laenge);
    const QStringList jetzt = Abgleich::Namen(alt, KlasseSatz::Laenge);
    if (!ohneAktKlasse) {
        const KlasseSatz& akt = AktKlasse();
        const int nr = Abgleich::SatzFolgen(vorher, jetzt, AktKlassenNr);
        if (nr == 0)
            klasseFehlt(akt.Kurz);
        // The class's own fields and the cells the editor left as the file holds them now.
        KlasseSatz k = satzAus(neu, nr);
        Abgleich::Zusammenfuehren(basis_.satz<KlasseSatz>(AktKlassenNr), akt, k);
        satzEinsetzen(neu, nr, Satzcodec::inBytes(k));
    }
    for (const auto& [stelle, f] : fremde_) {
        const auto [klasse, s, g] = stelle;
        const int n = Abgleich::SatzFolgen(vorher, jetzt, klasse);
        if (n == 0)
            klasseFehlt(f.kurz);
        // Read from `neu`, not `alt`: a second change to the same class must find the first one
        // already in the record.
        KlasseSatz k = satzAus(neu, n);
        Planregeln::EintragAendern(k.Stunde[s], g, f.werte, f.felder);
        satzEinsetzen(neu, n, Satzcodec::inBytes(k));
    }
    return neu;
}

QByteArray Editorzustand::Kopplungsbild(const QByteArray& alt, const std::vector<int>& ziele, int s) const
{
    QByteArray neu = alt;
    const StundeSatz& quelle = AktKlasse().Stunde[s];
    for (const int nr : ziele) {
        // The numbers are used as they are, without following names, so they must fit `alt`.
        KlasseSatz k = satzAus(neu, nr);
        k.Stunde[s] = quelle;
        satzEinsetzen(neu, nr, Satzcodec::inBytes(k));
    }
    if (AktKlassenNr >= 1) {
        KlasseSatz k = satzAus(neu, AktKlassenNr);
        k.Stunde[s] = quelle;
        satzEinsetzen(neu, AktKlassenNr, Satzcodec::inBytes(k));
    }
    return neu;
}

void Editorzustand::Gekoppelt(const std::vector<int>& ziele, int s, const QByteArray& neu)
{
    const StundeSatz quelle = Stunde(s);
    for (const int nr : ziele) {
        // klassen() decodes pending records first; otherwise the old bytes would later replace
        // this copy.
        klassen().at(size_t(nr - 1)).Stunde[s] = quelle;
        // The file holds the coupled lesson now; an older kept change there would overwrite it.
        for (int g = 1; g <= 6; ++g)
            fremde_.erase({nr, s, g});
    }
    // With the new snapshot, Abgleichen does not take the editor's own write for another window's.
    // Geaendert is not touched, as other cells may still be unsaved.
    basis_.merken(neu, Pfad);
    gekoppelt_.insert(s);
}

// The memo is kept, so an entry memorised before the save can still be put back.
void Editorzustand::Gespeichert(const QByteArray& neu)
{
    basis_.merken(neu, Pfad);
    fremde_.clear();
    gekoppelt_.clear();
    Geaendert = false;
}
