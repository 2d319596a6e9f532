#pragma once
// Where the file layer's writes meet the file system: a refused write (a read-only folder or
// file, a full disk) is told the user in German instead of the system's "Unknown error".
//
// Every step that writes, creates, replaces or renames a file first asks SchreibenVerweigert,
// so that a test can stand in for a file system that refuses (a read-only share, which a
// test running as root could not otherwise meet).

#include <QString>
#include <functional>

// The reason (an errno) why a write to `pfad` would be refused by the test's stand-in; 0 when
// none is set or it lets the write through.
int SchreibenVerweigert(const QString& pfad);
using Schreibverweigerung = std::function<int(const QString& pfad)>;
void SchreibverweigerungSetzen(Schreibverweigerung verweigerung);

// The file a user knows for `pfad`: a scratch file written beside it ("….velmora-neu") or the
// old file stepped aside ("….velmora-alt") is named by the file it stands for.
QString Nutzerdatei(const QString& pfad);
// The cause of a failed file operation (an errno) in German, to follow "…: ".
QString Fehlerursache(int fehler);
// The German text for a write to `pfad` (named as the user knows it) that failed with the errno
// `fehler`; `systemText`, a German cause given by the caller, is used for failures that are
// neither a full disk nor a refused access nor a folder in the file's place, else Fehlerursache.
QString Schreibfehlertext(const QString& pfad, int fehler, const QString& systemText = {});
// The German text for a read of `pfad` that failed with the errno `fehler`.
QString Lesefehlertext(const QString& pfad, int fehler);
// Raises the run-time error for that failure: "Datenträger voll" (61) for a full disk,
// "Zugriff verweigert" (70) for a read-only file or folder, a path/file access error (75) for a
// folder in the file's place, else a disk error (57).
[[noreturn]] void SchreibfehlerMelden(const QString& pfad, int fehler, const QString& systemText = {});
