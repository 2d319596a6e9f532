#pragma once
// The record-file layer. A record file is read and written in whole records numbered from 1;
// a record beyond the end of the file reads as the empty record. Every holder has its own
// unbuffered handle, so several windows may hold the same file and always see each other's
// writes. Closing "all files" only releases the handles: every file number stays reachable
// and its file reopens on the next access.

#include "core/Satzfelder.h"

#include <QByteArray>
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
    // Records 1 to `anzahl` in one read; records beyond the end of the file are empty records.
    template <class S> std::vector<S> alleLesen(int anzahl) const
    {
        const QByteArray bytes = bereichLesen(1, anzahl);
        std::vector<S> saetze(size_t(std::max(anzahl, 0)));
        for (int i = 0; i < anzahl; ++i) {
            const qsizetype pos = qsizetype(i) * satzlaenge_;
            const qsizetype da = std::clamp<qsizetype>(bytes.size() - pos, 0, satzlaenge_);
            Satzcodec::ausDatenIn(saetze[size_t(i)], bytes.constData() + pos, int(da));
        }
        return saetze;
    }
    // Every record the file holds (a short last record completed with the empty record's bytes).
    template <class S> std::vector<S> alleLesen() const { return alleLesen<S>(satzanzahl()); }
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
    QFile& datei(bool zumSchreiben) const;
    void pruefen(int satznr) const;

    QString pfad_;
    int satzlaenge_;
    Anlegen anlegen_;
    mutable std::unique_ptr<QFile> datei_;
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
