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

// The German text for a write to `pfad` that failed with the errno `fehler`; `systemText` is
// used for failures that are neither a full disk nor a refused access.
QString Schreibfehlertext(const QString& pfad, int fehler, const QString& systemText = {});
// Raises the run-time error for that failure: "Datenträger voll" (61) for a full disk,
// "Zugriff verweigert" (70) for a read-only file or folder, else a disk error (57).
[[noreturn]] void SchreibfehlerMelden(const QString& pfad, int fehler, const QString& systemText = {});
