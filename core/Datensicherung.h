#pragma once
// Backup and restore of a school year's files: every file of the year ("*" + year + ".PVQ",
// any letter case) is copied from the data directory into a backup folder, or back.
//
// A copy run puts its files in place only once all of them were copied beside their targets,
// so a failure or a refused replacement leaves the target folder as it was. A restore keeps the
// files it replaces in a dated folder of its own first.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// How many of the twelve kinds DAT, LEH, RAU, FRS, FHS, FFS, FGS, STRS, STHS, STFS, LAP and
// ZEIT of the selected year exist in the folder (0 to 12). Only these count, although a copy
// takes every file of the year.
int16_t DateienZaehlen(const QString& ordner);

// The names of the files in `ordner` that end in `jahr` + ".PVQ" (any letter case), sorted.
// `jahr` is a school-year text with "_" (2026_27).
QStringList JahresdateienSuchen(const QString& ordner, const QString& jahr);

// "<ablage><yyyy-MM-dd_hh-mm-ss>/", with "_2", "_3" ... added while such a folder exists.
QString AufbewahrungsordnerBilden(const QString& ablage, const QDateTime& zeit);

struct Kopierergebnis
{
    bool erfolgreich = false; // every file copied; false when refused or failed
    QString fehler;           // why it failed; empty when the replacement was refused or all went well
    QStringList kopiert;      // names copied into the target
    QString aufbewahrt;       // the folder that keeps the replaced files; empty when none were replaced
};

// Copies the year's files from `quelle` into `ziel` (created when missing). When files of the
// same names (any case) exist there, `ersetzenErlaubt` is asked once with their names; false
// copies nothing. With `aufbewahren` given, the files that will be replaced are first copied
// into that folder. Failures are reported in the result, never thrown.
Kopierergebnis JahresdateienKopieren(const QString& quelle, const QString& jahr, const QString& ziel,
                                     const QString& aufbewahren,
                                     const std::function<bool(const QStringList& vorhandene)>& ersetzenErlaubt);
