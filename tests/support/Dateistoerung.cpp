/*
 * Both classes install a process-wide refusal when constructed and lift it when destroyed, so it
 * lasts for the object's scope.
 */
#include "tests/support/Dateistoerung.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <csignal>

VolleFestplatte::VolleFestplatte(qint64 grenze)
{
    altSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &alt_);
    // Lowers the soft limit alone; with the hard limit unchanged, the destructor may raise it
    // again without privileges.
    const rlimit neu{rlim_t(grenze), alt_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &neu);
}

VolleFestplatte::~VolleFestplatte()
{
    setrlimit(RLIMIT_FSIZE, &alt_);
    std::signal(SIGXFSZ, altSignal_);
}

Schreibschutz::Schreibschutz(const QString& ordner)
{
    const QString wurzel = QDir::cleanPath(QFileInfo(ordner).absoluteFilePath());
    SchreibverweigerungSetzen([wurzel](const QString& pfad) {
        const QString p = QDir::cleanPath(QFileInfo(pfad).absoluteFilePath());
        // The added slash keeps neighbours out: "/a/b" covers "/a/b/c", not "/a/bc".
        return p == wurzel || p.startsWith(wurzel + QLatin1Char('/')) ? EROFS : 0;
    });
}

Schreibschutz::Schreibschutz(Schreibverweigerung verweigerung)
{
    SchreibverweigerungSetzen(std::move(verweigerung));
}

Schreibschutz::~Schreibschutz()
{
    SchreibverweigerungSetzen({});
}
