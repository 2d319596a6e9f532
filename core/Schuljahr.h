#pragma once
// The selected school year, its text forms and the full names of its data files.
//
// A school year begins in August. The selected year is the current one shifted by
// `SchuljahrVersatz` whole years; "today" comes from one replaceable clock so that tests can
// fix the date.

#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>

// Offset of the selected school year from the current one; 0 at start-up, moved by one by
// the main menu's minus and plus buttons without bound.
extern int16_t SchuljahrVersatz;

// Today's date; an empty clock restores the system clock.
QDate Heute();
void UhrSetzen(std::function<QDate()> uhr);

// Fixes "today" for the school year: the selected year, the year before it, the calendar year
// and every file name derive from the date fixed here, not from the clock, so that a session
// running past the end of July stays on its year; the user's minus and plus move from it. Called
// at start-up; setting the clock fixes it too.
void SchuljahrFestlegen();

// "2026_27" or "2026/27": the school year `versatz` years from the current one.
QString SchuljahrText(int versatz, const QString& trenner);
// The calendar year in which the school year `versatz` years from the current one begins.
int ErstesJahr(int versatz);
// The selected school year and the one before it.
QString Schuljahr(const QString& trenner);
QString Vorjahr(const QString& trenner);
// The current calendar year plus `SchuljahrVersatz` (the month plays no part).
QString Kalenderjahr();

// The data file of a kind ("DAT", "FRS", "STKonGS" ...) of the year `versatz` years from the
// selected one: DatenPfad, kind, school year with "_", ".PVQ".
QString JahresdateiPfad(const QString& art, int versatz);

// Full names of the files of the selected year, rebuilt by DateinamenSetzen.
extern QString PfadDAT, PfadLEH, PfadLAW, PfadLAB, PfadRAU;
extern QString PfadFRS, PfadFHS, PfadFFS, PfadFGS;
extern QString PfadSTRS, PfadSTHS, PfadSTFS, PfadSTGS;
extern QString PfadSTKonRS, PfadSTKonHS, PfadSTKonFS, PfadSTKonGS;
extern QString PfadPLRS, PfadPLHS, PfadPLFS, PfadPLGS, PfadPLGH;
extern QString PfadLAP, PfadZEIT, PfadZEITAlt, PfadAbkuerz;

// Builds every name above from DatenPfad, ProgrammPfad and the selected year. Called once the
// data directory is known and after every change of the year or of the data directory.
void DateinamenSetzen();
