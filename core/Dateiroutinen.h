#pragma once
// File, drive and folder routines.
//
// Drive types are the original's numbers; on Linux a "drive" is the mount that holds the
// path, and its name is the mount point. The mapping:
//   0 "Unbekannt"  no mount found for the path
//   1 "Diskette"   removable media (a block device marked removable, or mounted below
//                  /media or /run/media)
//   2 "Festplatte" any other local file system
//   3 "Netzwerk"   network file systems (nfs, cifs/smb, sshfs, 9p, ceph, davfs ...)
//   4 "CD-ROM"     optical media (iso9660, udf)
//   5 "RAM Disk"   memory file systems (tmpfs, ramfs)

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>

// True when a file of that name exists; a folder does not count.
bool DateiVorhanden(const QString& pfad);
// True when the drive of the path is ready; sets its type, the type's text and its name. A
// missing path whose nearest existing folder is an unmounted mount point (an empty folder, or
// a folder under /media or /mnt) is not ready: its name is then the missing mount.
// A path without a drive part (a relative or empty path) raises an error.
bool LaufwerkPruefen(const QString& pfad, int16_t& typ, QString& typText, QString& name);
// The text up to its first zero character.
QString NullAbschneiden(const QString& text);

// Data, template and help files are named in varying case: the path of the file in its folder
// whose name equals the given one without regard to case; the given path when none exists.
QString DateinameAufloesen(const QString& pfad);
// Writes the whole content to `zwischendatei` beside (or as) `ziel`, counted and synced; on failure
// the file goes again and an error in German naming `ziel` is raised. Puts nothing in place.
void DateiDanebenSchreiben(const QString& ziel, const QString& zwischendatei, const QByteArray& inhalt);
// Writes a whole file beside its place and puts it there only when complete, so that a failure
// leaves the old file (or none) as it was. Every open holder of the file then reaches the new one.
// A refused or incomplete write (a full disk, a read-only folder) raises an error in German.
void DateiErsetzen(const QString& pfad, const QByteArray& inhalt);
// The same through a named file beside it, which is removed again when the write fails.
void DateiErsetzen(const QString& pfad, const QByteArray& inhalt, const QString& zwischendatei);
// Replaces several files as one change: every new content is written whole beside its file first
// (a full disk stops the change there), then all are put in place (DateienEinsetzen). On any
// failure all of them stay as they were, a file that did not exist included, and the failure is
// passed on.
void DateienErsetzen(const QList<QPair<QString, QByteArray>>& dateien);
// Puts files written beside their places (new file, target) in place as one change: each old
// file steps aside under its own name first, so that when a step fails those already in place
// are taken back and the old files return. A target that is a folder is refused. Every holder
// of a replaced file then reaches the new one; on failure the new files are removed.
void DateienEinsetzen(const QList<QPair<QString, QString>>& neuNachZiel);
// Appends the separator unless the folder already ends with one.
QString MitTrenner(const QString& ordner);
