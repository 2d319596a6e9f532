#pragma once
// Choosing a folder for the program's files.

#include <QString>

// The folder dialog: the chosen folder ending in "/", or "\\" when cancelled. A folder whose
// drive is not ready, or whose name is longer than 260 characters (after a note), brings the
// dialog back.
QString VerzeichnisWaehlen(const QString& hinweis);
