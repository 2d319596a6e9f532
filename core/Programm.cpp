/*
 * Holds the folder paths and joins the version numbers with dots.
 */
#include "core/Programm.h"

QString ProgrammPfad;
QString DatenPfad;
QString AblagePfad;

QString VersionsTextBilden()
{
    return QStringLiteral("%1.%2.%3").arg(VersionHaupt).arg(VersionNeben).arg(VersionRevision);
}
