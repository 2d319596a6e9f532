/*
 * Saves the global paths, profile and year offset in members before the constructor replaces them,
 * and writes them back in the destructor. The clock is not saved: it is reset with an empty
 * function.
 */
#include "tests/support/Jahresumgebung.h"

#include "core/Jahresdateien.h"
#include "core/Programm.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"

#include <QDir>

Jahresumgebung::Jahresumgebung(QDate heute, int16_t versatz)
    : altProgrammPfad_(ProgrammPfad), altDatenPfad_(DatenPfad), altProfil_(Profil), altVersatz_(SchuljahrVersatz)
{
    QDir wurzel(verzeichnis.path());
    wurzel.mkpath(QStringLiteral("Programm"));
    wurzel.mkpath(QStringLiteral("Daten"));
    // The slash belongs here because daten() and programm() only append the name.
    ProgrammPfad = verzeichnis.filePath(QStringLiteral("Programm")) + QLatin1Char('/');
    DatenPfad = verzeichnis.filePath(QStringLiteral("Daten")) + QLatin1Char('/');
    UhrSetzen([heute] { return heute; });
    Profil = Satzcodec::leer<Schulprofil>();
    Profil.Schulart = QStringLiteral("1");
    versatzSetzen(versatz);
    AnlegeHinweiseAbholen(); // a year of its own starts without notices of another
}

Jahresumgebung::~Jahresumgebung()
{
    // Files are closed first, since the temporary directory is removed right after this body, when
    // the member verzeichnis is destroyed.
    AlleDateienSchliessen();
    AnlegeHinweiseAbholen();
    UhrSetzen({});
    ProgrammPfad = altProgrammPfad_;
    DatenPfad = altDatenPfad_;
    Profil = altProfil_;
    SchuljahrVersatz = altVersatz_;
    DateinamenSetzen();
}

QString Jahresumgebung::daten(const QString& name) const
{
    return DatenPfad + name;
}

QString Jahresumgebung::programm(const QString& name) const
{
    return ProgrammPfad + name;
}

void Jahresumgebung::versatzSetzen(int16_t versatz)
{
    SchuljahrVersatz = versatz;
    DateinamenSetzen();
}
