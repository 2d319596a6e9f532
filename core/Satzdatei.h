#pragma once
// The record-file layer. A record file is read and written in whole records numbered from 1;
// a record beyond the end of the file reads as the empty record. Every holder has its own
// unbuffered handle, so several windows may hold the same file and always see each other's
// writes. Closing "all files" only releases the handles: every file number stays reachable
// and its file reopens on the next access.

#include "core/Satzfelder.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

class QFile;

enum class Anlegen {
    Sofort,       // as the original's Open: a missing file is created empty at once
    BeimSchreiben // a missing file reads as empty and comes into being with the first write
};

class Satzdatei
{
public:
    Satzdatei(QString pfad, int satzlaenge, Anlegen anlegen = Anlegen::Sofort);
    ~Satzdatei();
    Satzdatei(const Satzdatei&) = delete;
    Satzdatei& operator=(const Satzdatei&) = delete;

    const QString& pfad() const { return pfad_; }
    int satzlaenge() const { return satzlaenge_; }

    // The bytes of record n as far as the file holds them: the full record, a shorter tail,
    // or nothing past the end.
    QByteArray lesen(int satznr) const;
    // `laenge` bytes from `versatz` within record n, as far as the file holds them: one field or
    // one slot without the rest of the record.
    QByteArray lesen(int satznr, int versatz, int laenge) const;
    // Records `von` to `bis` as they stand one after the other, as far as the file holds them,
    // in one read.
    QByteArray bereichLesen(int von, int bis) const;
    // The same into `ziel`, whose memory is used again: for a routine that reads the same
    // records over and over.
    void bereichLesen(int von, int bis, QByteArray& ziel) const;
    // Writes record n; a record beyond the end extends the file, never shortens it.
    void schreiben(int satznr, const QByteArray& bytes);
    qint64 groesse() const;
    // Records the file holds, a short last record counted as one.
    int satzanzahl() const;
    // Releases the handle; the next access reopens it.
    void schliessen() const;
    // Releases the handles of every holder of the file at `pfad`, so that after the file was
    // replaced as a whole (DateiErsetzen) all of them read and write the new one.
    static void alleFreigeben(const QString& pfad);
    // Counts every change this program made to a record file (a write, or a file replaced as a
    // whole): a copy kept of a file's content is still good while the count stands.
    static quint64 schreibstand();

    template <class S> S lesen(int satznr) const { return Satzcodec::ausBytes<S>(lesen(satznr)); }
    // A record written beyond the end of the file first fills the gap with blank records (and
    // completes a cut-off last record), so that no record of the file holds stray zero bytes.
    template <class S> void schreiben(int satznr, const S& satz)
    {
        static const QByteArray leerBild = Satzcodec::inBytes(Satzcodec::leer<S>());
        lueckeFuellen(satznr, leerBild);
        schreiben(satznr, Satzcodec::inBytes(satz));
    }

private:
    void lueckeFuellen(int satznr, const QByteArray& leerBild);
    QByteArray abLesen(qint64 pos, qint64 laenge) const;
    void abLesen(qint64 pos, qint64 laenge, QByteArray& ziel) const;
    void schreibenAb(qint64 pos, const QByteArray& bytes);
    QFile& datei(bool zumSchreiben) const;
    void pruefen(int satznr) const;

    QString pfad_;
    int satzlaenge_;
    Anlegen anlegen_;
    mutable std::unique_ptr<QFile> datei_;
};

// Records `von` to `bis` of a file, kept between calls while the file stays as it was: for a
// routine that reads the same records over and over (the conflict test at every entry, the hour
// factors at every lesson counted). A copy is good while this program wrote no record file
// (schreibstand) and the file's size, inode and times stand. A file changed within the file
// system's clock step of the moment it was read could keep its times, so such a copy is compared
// with the file's bytes before it is trusted.
class Dateikopie
{
public:
    // Still the content of records `von` to `bis` of the file at `pfad`?
    bool gilt(const QString& pfad, int satzlaenge, int von, int bis);
    // Reads the records of `datei` and keeps them.
    const QByteArray& lesen(const Satzdatei& datei, int von, int bis);
    // The records of `datei` as it now holds them: the copy, or the records read anew.
    const QByteArray& bytes(const Satzdatei& datei, int von, int bis);
    const QByteArray& bytes() const { return bytes_; }
    const QString& pfad() const { return pfad_; }

private:
    struct Stempel
    {
        bool da = false;
        qint64 groesse = 0, inode = 0, mtimeNs = 0, ctimeNs = 0;
        bool operator==(const Stempel&) const = default;
    };
    static Stempel stempel(const QString& pfad);

    bool gelesen_ = false;
    QString pfad_;
    int satzlaenge_ = 0, von_ = 0, bis_ = 0;
    QByteArray bytes_;
    Stempel stand_;
    quint64 schreibstand_ = 0;
    qint64 gelesenNs_ = 0;
};

// File numbers, as the windows and routines pass them around: 0 names no file.
int16_t FreieDateinummer();
void DateiOeffnen(int16_t nr, const QString& pfad, int satzlaenge, Anlegen anlegen = Anlegen::Sofort);
// Takes a free number, opens the file under it and returns the number.
int16_t DateiOeffnenFrei(const QString& pfad, int satzlaenge, Anlegen anlegen = Anlegen::Sofort);
// Closing 0 or a number that is not open does nothing.
void DateiSchliessen(int16_t nr);
// Flushes and releases every handle; all numbers stay valid.
void AlleDateienSchliessen();
bool DateiOffen(int16_t nr);
// The file under a number; a number that is not open raises "Datei nicht geöffnet".
Satzdatei& Datei(int16_t nr);

template <class S> S SatzLesen(int16_t nr, int satznr)
{
    return Datei(nr).lesen<S>(satznr);
}
template <class S> void SatzSchreiben(int16_t nr, int satznr, const S& satz)
{
    Datei(nr).schreiben(satznr, satz);
}

// ---- Whole files ----------------------------------------------------------------------------
// A change that moves many records (delete, insert, sort, import) reads the files it changes
// whole, works on the records in memory and puts all of them back in one step, so that a
// failure leaves the old state. Deleting class row r with its assignment-plan cells:
//
//     auto klassen = SaetzeLesen<KlasseSatz>(pfadDAT, KlasseSatz::Klassenzeilen);
//     auto zellen = SaetzeLesen<LehrauftragsplanSatz>(pfadLAP, AlleSaetze);
//     ZeileEntfernen(klassen, KlasseSatz::Klassenzeilen, 1, r, leereKlasse);
//     ZeileEntfernen(zellen, KlasseSatz::Klassenzeilen, ProfilZahl, r);
//     DateienErsetzen({MitSaetzen(pfadDAT, klassen), MitSaetzen(pfadLAP, zellen)}); // Dateiroutinen.h

// As `anzahl`: every complete record the file holds (a cut-off tail is left out).
constexpr int AlleSaetze = -1;

// The whole file at `pfad`, its name matched without regard to case. A file that is missing or
// cannot be read raises an error: a change of the whole file must not take it for empty.
QByteArray DateiGanzLesen(const QString& pfad);

namespace Satzcodec {
// Part T, lying at byte `versatz` of each record S, of records 1 to `anzahl` from the bytes of a
// file's records; a part the bytes lack, or hold only in part, reads as blank.
template <class S, class T> std::vector<T> teileAusBytes(const QByteArray& bytes, int versatz, int anzahl)
{
    static_assert(T::Laenge > 0);
    // Each part is made where it is decoded: no blank parts built first, all of them at once.
    std::vector<T> teile;
    teile.reserve(size_t(std::max(anzahl, 0)));
    for (int i = 0; i < anzahl; ++i) {
        const qsizetype pos = std::min(qsizetype(i) * S::Laenge + versatz, bytes.size());
        const qsizetype da = std::clamp<qsizetype>(bytes.size() - pos, 0, T::Laenge);
        ausDatenIn(teile.emplace_back(), bytes.constData() + pos, int(da));
    }
    return teile;
}
// Records 1 to `anzahl` from the bytes of a file's records, each decoded in place; a record the
// bytes lack, or hold only in part, reads as blank.
template <class S> std::vector<S> alleAusBytes(const QByteArray& bytes, int anzahl)
{
    return teileAusBytes<S, S>(bytes, 0, anzahl);
}
} // namespace Satzcodec

// Records 1 to `anzahl` of the file at `pfad`, read in one go (DateiGanzLesen); a record the file
// lacks, or holds only in part, reads as blank, as with Satzdatei::lesen.
template <class S> std::vector<S> SaetzeLesen(const QString& pfad, int anzahl = S::Anzahl)
{
    const QByteArray bytes = DateiGanzLesen(pfad);
    if (anzahl == AlleSaetze)
        anzahl = int(bytes.size() / S::Laenge);
    return Satzcodec::alleAusBytes<S>(bytes, anzahl);
}

// Records 1 to `anzahl` of an open record file, through its handle and in one read: a missing
// file reads as blank records (AlleSaetze: as none).
template <class S> std::vector<S> SaetzeLesen(const Satzdatei& datei, int anzahl = S::Anzahl)
{
    if (anzahl == AlleSaetze)
        anzahl = int(datei.groesse() / S::Laenge);
    return Satzcodec::alleAusBytes<S>(datei.bereichLesen(1, anzahl), anzahl);
}
// The same for the file open under a file number.
template <class S> std::vector<S> SaetzeLesen(int16_t dateinummer, int anzahl = S::Anzahl)
{
    return SaetzeLesen<S>(Datei(dateinummer), anzahl);
}

// Part T, lying at byte `versatz` of each record S, of records 1 to `anzahl` of the file open
// under a file number, in one read: for a window that shows a few fields of every record and
// need not decode the rest. A missing or cut-off record gives a blank part.
template <class S, class T> std::vector<T> TeileLesen(int16_t dateinummer, int versatz, int anzahl = S::Anzahl)
{
    return Satzcodec::teileAusBytes<S, T>(Datei(dateinummer).bereichLesen(1, anzahl), versatz, anzahl);
}

// The new content of the file at `pfad` (its name matched without regard to case), for
// DateienErsetzen: `saetze` as records 1 to n, then whatever the file now holds beyond them (the
// working-group classes behind the class rows, a cut-off tail), so that records a change did not
// read stay as they are.
QPair<QString, QByteArray> MitSaetzen(const QString& pfad, QByteArray saetze);
template <class S> QPair<QString, QByteArray> MitSaetzen(const QString& pfad, const std::vector<S>& saetze)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(saetze.size()) * S::Laenge);
    for (const S& s : saetze)
        bytes += Satzcodec::inBytes(s);
    return MitSaetzen(pfad, std::move(bytes));
}

// Rows of a grid with the records that hang on them. Row r (1 to `zeilen`) owns the `breite`
// records (r - 1) * breite + 1 to r * breite of `saetze` (index 0 = record 1): breite 1 for the
// grid's own records, more for dependent cells (the assignment-plan cells of a class row: breite
// ProfilZahl). Call it once per file, with the same row, to move a row and its cells together.
// `saetze` first grows with `leer` until it holds every row; records behind the rows stay where
// they are. Breite 0 or less moves nothing. A row outside 1 to `zeilen` raises "Index außerhalb
// des gültigen Bereichs".

namespace Zeilenraster {
// Checks the row and lets `saetze` hold every row; false when no row has records.
template <class S> bool vorbereiten(std::vector<S>& saetze, int zeilen, int breite, int zeile, const S& leer)
{
    if (zeile < 1 || zeile > zeilen)
        indexFehler();
    if (breite <= 0)
        return false;
    if (saetze.size() < size_t(zeilen) * size_t(breite))
        saetze.resize(size_t(zeilen) * size_t(breite), leer);
    return true;
}
} // namespace Zeilenraster

// Removes row `zeile`: the rows below move up one, the last row becomes `leer`.
template <class S>
void ZeileEntfernen(std::vector<S>& saetze, int zeilen, int breite, int zeile, const S& leer = Satzcodec::leer<S>())
{
    if (!Zeilenraster::vorbereiten(saetze, zeilen, breite, zeile, leer))
        return;
    const auto zeilenAnfang = [&](int r) { return saetze.begin() + ptrdiff_t(r - 1) * breite; };
    std::move(zeilenAnfang(zeile + 1), zeilenAnfang(zeilen + 1), zeilenAnfang(zeile));
    std::fill(zeilenAnfang(zeilen), zeilenAnfang(zeilen + 1), leer);
}

// Opens row `zeile` as `leer`: it and the rows below move down one, and the records of the last
// row drop out (the caller makes sure first that they may).
template <class S>
void ZeileEinfuegen(std::vector<S>& saetze, int zeilen, int breite, int zeile, const S& leer = Satzcodec::leer<S>())
{
    if (!Zeilenraster::vorbereiten(saetze, zeilen, breite, zeile, leer))
        return;
    const auto zeilenAnfang = [&](int r) { return saetze.begin() + ptrdiff_t(r - 1) * breite; };
    std::move_backward(zeilenAnfang(zeile), zeilenAnfang(zeilen), zeilenAnfang(zeilen + 1));
    std::fill(zeilenAnfang(zeile), zeilenAnfang(zeile + 1), leer);
}

// Several records of one file written as one change: the file's bytes with each record put in its
// place (a record beyond the end first fills the gap with blank records, as Satzdatei::schreiben
// does), then the file replaced whole (DateiErsetzen), so that a refused or incomplete write
// leaves every record as it was. A missing file is made. `saetze`: record number and its bytes.
void SaetzeErsetzen(const QString& pfad, int satzlaenge, const QByteArray& leerBild,
                    const QList<QPair<int, QByteArray>>& saetze);
template <class S> void SaetzeErsetzen(const QString& pfad, const QList<QPair<int, S>>& saetze)
{
    QList<QPair<int, QByteArray>> bytes;
    for (const auto& [nr, satz] : saetze)
        bytes.append({nr, Satzcodec::inBytes(satz)});
    SaetzeErsetzen(pfad, S::Laenge, Satzcodec::inBytes(Satzcodec::leer<S>()), bytes);
}
