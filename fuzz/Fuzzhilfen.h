#pragma once
// Shared by the fuzz targets: a scratch program and data directory that lives as long as the
// process, and a check that stops the run like a sanitizer finding.

#include "core/Programm.h"
#include "core/Schuljahr.h"
#include "core/Text1252.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Fuzz {

inline void pruefen(bool bedingung, const char* was)
{
    if (!bedingung) {
        std::fprintf(stderr, "Befund: %s\n", was);
        std::abort();
    }
}

// Program and data directory in a temporary folder, selected year 2026_27; emptied per input.
class Arbeitsordner
{
public:
    Arbeitsordner()
    {
        UhrSetzen([] { return QDate(2026, 10, 1); });
        ProgrammPfad = verzeichnis_.filePath(QStringLiteral("programm")) + QLatin1Char('/');
        DatenPfad = verzeichnis_.filePath(QStringLiteral("daten")) + QLatin1Char('/');
        AblagePfad = verzeichnis_.filePath(QStringLiteral("ablage")) + QLatin1Char('/');
        leeren();
        DateinamenSetzen();
    }
    void leeren()
    {
        for (const QString& o : {ProgrammPfad, DatenPfad, AblagePfad}) {
            QDir(o).removeRecursively();
            QDir().mkpath(o);
        }
    }
    static void schreiben(const QString& pfad, const QByteArray& inhalt)
    {
        QFile f(pfad);
        pruefen(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(inhalt) == inhalt.size(),
                "Arbeitsdatei nicht geschrieben");
    }
    static QByteArray lesen(const QString& pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir verzeichnis_;
};

// Fills the decoder's stock of shared short texts (every slot) and its blank texts (every width)
// before the first input. Filled while the inputs run, it would keep a text allocated by one
// input for a later one, and libFuzzer runs every input whose allocations and frees do not
// balance a second time to look for a leak.
inline void TextvorratFuellen()
{
    char bytes[256];
    for (quint32 i = 0; i < 200000; ++i) {
        const quint32 streu = i * 2654435761u;
        std::memcpy(bytes, &streu, 4);
        std::memcpy(bytes + 4, &i, 4);
        Text1252::feldDekodieren(bytes, int(1 + i % 8));
    }
    std::memset(bytes, ' ', sizeof bytes);
    for (int n = 1; n < 256; ++n)
        Text1252::feldDekodieren(bytes, n);
}

// Splits an input into parts at a marker, so that one input can fill several files.
inline QList<QByteArray> teile(const uint8_t* daten, size_t groesse)
{
    return QByteArray(reinterpret_cast<const char*>(daten), qsizetype(groesse)).split('\xff');
}

} // namespace Fuzz
