#pragma once
// Openers and creators of the year files. An opener of the selected year first creates a
// missing file: from the previous year's file (classes and teachers reset for the new year,
// the other kinds copied), else from a template in the program directory, else with blank or
// default records. A new file is built whole beside its place and put there in one step, so
// that a failure leaves no half-written file that would count as existing.
//
// Files of other years are never created: a missing one opens as empty and stays missing
// until something is written to it.
//
// Creating the class or teacher file brings notices for the user (the new file, a balance that
// could not be carried over). The openers show nothing: they keep the notices until the window
// that opened the file takes them (AnlegeHinweiseAbholen) and shows them.

#include "core/Dialogdienst.h"
#include "core/Saetze.h"

#include <QString>
#include <cstdint>
#include <vector>

// By year offset (0 the selected year, -1 the previous one); the result is the file number.
int16_t KlassendateiOeffnen(int16_t versatz);
int16_t LehrerdateiOeffnen(int16_t versatz);
int16_t LAWDateiOeffnen(int16_t versatz);
int16_t LABDateiOeffnen(int16_t versatz);
int16_t RaumdateiOeffnen(int16_t versatz);

// By school-type code, for the selected year. The file under `dateinummer` is closed first
// (0 closes nothing); a code without a file of the kind gives 0.
//   Fach, Stundentafel, Kontingent: 1 RS, 2 HS, 3 FS, 4 GS
//   Planung:                        1 RS, 2 GH, 3 FS, 4 GS, 5 HS
int16_t FachdateiOeffnen(int16_t code, int16_t dateinummer);
int16_t StundentafelOeffnen(int16_t code, int16_t dateinummer);
int16_t KontingentdateiOeffnen(int16_t code, int16_t dateinummer);
int16_t PlanungsdateiOeffnen(int16_t code, int16_t dateinummer);
// The name of that file in the selected year, whether or not it could be opened.
QString PlanungsdateiPfad(int16_t code);

int16_t ZeitdateiOeffnen();
// The reduction codes of the program directory, only read; a missing file reads as blank.
int16_t AbkuerzungsdateiOeffnen();

// Reads one class record of the year at the offset; creates nothing.
void KlasseLesen(int16_t satznr, KlasseSatz& satz, int16_t versatz);

// The notices of the files the openers created since the last call, in the order they arose;
// taking them clears them.
std::vector<Meldung> AnlegeHinweiseAbholen();

// Creators of the selected year's files. Letters: RS, HS, FS, GS (and GH for Planung). The class
// and teacher creators give their notices back, in order; they show nothing.
std::vector<Meldung> KlassendateiAnlegen();
std::vector<Meldung> LehrerdateiAnlegen();
void LABDateiAnlegen();
void LAWDateiAnlegen();
void RaumdateiAnlegen();
// Writes the records of ZeitdateiSaetze.
void ZeitdateiAnlegen();
// The eleven lesson times of a new file: those of the year-independent "ZEIT.PVQ" of the data
// directory, else those of the previous year, else "00.00" to "00.00".
std::vector<ZeitSatz> ZeitdateiSaetze();
void FachdateiAnlegen(const QString& buchstaben);
void StundentafelAnlegen(const QString& buchstaben);
void KontingentdateiAnlegen(const QString& buchstaben);
void PlanungsdateiAnlegen(const QString& buchstaben);

// Sets the shared file numbers to 0 (all but DateinummerAbwesenheit); closes nothing.
void DateinummernLoeschen();

// Renames a file, replacing a file of the new name in one step.
void DateiUmbenennen(const QString& von, const QString& nach);
