#pragma once
// Shared by the fuzz targets: a scratch program and data directory that lives as long as the
// process, and a check that stops the run like a sanitizer finding.

#include "core/Programm.h"
#include "core/Schuljahr.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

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

// Splits an input into parts at a marker, so that one input can fill several files.
inline QList<QByteArray> teile(const uint8_t* daten, size_t groesse)
{
    return QByteArray(reinterpret_cast<const char*>(daten), qsizetype(groesse)).split('\xff');
}

} // namespace Fuzz
