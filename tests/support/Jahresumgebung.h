#pragma once
// A temporary program and data directory with a fixed "today", for tests of the year files.
// While it lives, ProgrammPfad and DatenPfad point into it, the selected year is the one of
// the given date and offset, the file names are built and the profile is a blank Realschule
// profile; everything is put back when it goes. Notices of year files created before or left
// untaken are dropped.

#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schulprofil.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>

class Jahresumgebung
{
public:
    // 1 October 2026: the selected year is 2026_27, the previous one 2025_26.
    explicit Jahresumgebung(QDate heute = QDate(2026, 10, 1), int16_t versatz = 0);
    ~Jahresumgebung();
    Jahresumgebung(const Jahresumgebung&) = delete;
    Jahresumgebung& operator=(const Jahresumgebung&) = delete;

    // Full names in the data and program directory.
    QString daten(const QString& name) const;
    QString programm(const QString& name) const;
    // Selects another year and rebuilds the file names.
    void versatzSetzen(int16_t versatz);

    QTemporaryDir verzeichnis;

private:
    QString altProgrammPfad_, altDatenPfad_;
    Schulprofil altProfil_;
    int16_t altVersatz_;
};

// A file of the given records, in order.
template <class S> QByteArray saetzeBytes(const QList<S>& saetze)
{
    QByteArray bytes;
    for (const S& s : saetze)
        bytes += Satzcodec::inBytes(s);
    return bytes;
}

// A record as it reads back once stored: texts padded or cut to their widths.
template <class S> S gespeichert(const S& satz)
{
    return Satzcodec::ausBytes<S>(Satzcodec::inBytes(satz));
}

// Record n of a file as stored (blank past its end).
template <class S> S satzAusDatei(const QString& pfad, int n)
{
    const Satzdatei datei(pfad, S::Laenge, Anlegen::BeimSchreiben);
    return datei.lesen<S>(n);
}
