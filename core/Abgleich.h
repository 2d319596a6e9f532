#pragma once
// What a window that keeps its own copy of records does when another window stored into the same
// file meanwhile (a teacher, room, subject or class renamed, a lesson coupled, a row stored).
//
// The window keeps a snapshot: the file's bytes as it read them (or last wrote them). When it is
// next used (activated, or before it writes) it reads the file again; when the bytes differ it
// follows its record to where the file holds it now (`SatzFolgen`), takes what the other window
// stored, keeps its own pending changes on top (`Zusammenfuehren`), shows the result and takes
// the file's bytes as its new snapshot. Writing, it puts only what it changed onto the record as
// the file holds it now. In short, for a window showing record `nr` in `gezeigt`:
//
//   const QByteArray jetzt = DateiGanzLesen(pfad);   // unless schnappschuss.sicherAktuell()
//   if (schnappschuss.veraltet(jetzt)) {
//       const int neu = Abgleich::SatzFolgen(schnappschuss.namen(L), Abgleich::Namen(jetzt, L), nr);
//       KlasseSatz datei = schnappschuss.satzAus<KlasseSatz>(jetzt, neu);
//       Abgleich::Zusammenfuehren(schnappschuss.satz<KlasseSatz>(nr), gezeigt, datei);
//       gezeigt = datei; nr = neu; schnappschuss.merken(jetzt);
//   }

#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Satzfelder.h"

#include <QByteArray>
#include <QStringList>

namespace Abgleich {

// The abbreviations (the first four bytes, trimmed) of the records of `laenge` bytes in a file's
// bytes, record 1 first; a cut-off last record counts with what it holds.
QStringList Namen(const QByteArray& datei, int laenge);

// Where the record a window read as record `nr` stands now. `vorher` are the abbreviations of the
// file's records when the window read it, `jetzt` as the file holds them now. The record is
//  - still record `nr` when its name stands there;
//  - moved (records deleted, inserted or sorted) to the first record that bears its name now;
//  - renamed when its name is gone and record `nr` holds a name that no record had before: it
//    keeps its place, as the file's record order says.
// 0 when it is gone (removed, or its place taken by a record that was there before under
// another number), and for a record that had no name.
int SatzFolgen(const QStringList& vorher, const QStringList& jetzt, int nr);

// The three-way merge of one value: what the window changed since it read `basis` (`gezeigt`
// differs from it) goes onto `datei`; an unchanged value keeps what the file holds.
template <class T> void Zusammenfuehren(const T& basis, const T& gezeigt, T& datei)
{
    if (!(gezeigt == basis))
        datei = gezeigt;
}

// A slot cell by cell: subject, teacher, room and mark of each of the six groups.
void Zusammenfuehren(const StundeSatz& basis, const StundeSatz& gezeigt, StundeSatz& datei);
// A class record's timetable, slot by slot and cell by cell; the class's own fields (name, class
// teacher, room, counts) are the class grid's and keep what the file holds.
void Zusammenfuehren(const KlasseSatz& basis, const KlasseSatz& gezeigt, KlasseSatz& datei);

// A window's snapshot of one record file.
class Schnappschuss
{
public:
    // The file's bytes as just read (or written); with its path, the file's stamp is kept too.
    void merken(const QByteArray& datei, const QString& pfad = {});
    const QByteArray& bytes() const { return bytes_; }
    // Certainly unchanged since the snapshot was taken (or last found current), without reading
    // the file: no record file was written by this program since, and the file (when its path
    // was given) still has the size and times it had, and they are older than the file system's
    // clock step. False means only that the file must be read and compared (veraltet).
    bool sicherAktuell() const;
    // Another window stored into the file since the snapshot was taken.
    bool veraltet(const QByteArray& jetzt) const { return jetzt != bytes_; }
    QStringList namen(int laenge) const { return Namen(bytes_, laenge); }
    // Record n of the snapshot, or of other bytes of the same file; blank where they end before it.
    template <class Satz> Satz satz(int n) const { return satzAus<Satz>(bytes_, n); }
    template <class Satz> static Satz satzAus(const QByteArray& datei, int n)
    {
        return Satzcodec::ausBytes<Satz>(datei.mid(qsizetype(n - 1) * Satz::Laenge, Satz::Laenge));
    }

private:
    struct Stempel
    {
        bool da = false;
        qint64 groesse = 0, geaendert = 0, status = 0; // size, modification and status-change time (ms)
        bool operator==(const Stempel&) const = default;
    };
    static Stempel stempel(const QString& pfad);

    QByteArray bytes_;
    QString pfad_;
    Stempel stempel_;
    qint64 gemerkt_ = 0; // when the snapshot was taken (ms since the epoch)
    quint64 stand_ = ~quint64(0);
};

} // namespace Abgleich
