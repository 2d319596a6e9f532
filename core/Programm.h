#pragma once
// The program's identity and its folders.

#include <QString>

constexpr int VersionHaupt = 1;
constexpr int VersionNeben = 0;
constexpr int VersionRevision = 0;

// The program directory (the executable's folder), the data directory of the year files and
// the backup folder; each ends in "/".
extern QString ProgrammPfad;
extern QString DatenPfad;
extern QString AblagePfad;

// "major.minor.revision"
QString VersionsTextBilden();
