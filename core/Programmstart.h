#pragma once
// The start of the program and the state it sets: print defaults, version text, school line,
// the mode of the main menu, and the data directory taken from the school profile. The main
// menu's load runs ProgrammStarten; the start-data menu checks a newly chosen data directory
// with NeuesVerzeichnisPruefen.

#include "core/Dialogdienst.h"
#include "core/Schulprofil.h"

#include <QString>
#include <cstdint>
#include <vector>

// Print defaults of the reports; the print selection may change them while the program runs.
extern QString Druckschrift; // "Arial"
extern int32_t DruckFarbe;   // 0xRRGGBB; 0 is black
extern bool Graueinfaerbung; // plans are shaded grey
// The kind of the next print job, set by the window that starts it.
extern int16_t DruckArt;
// True while the main menu shows all its buttons, false in the restricted mode.
extern bool SchalterSichtbar;
// School name and place, two blanks between them.
extern QString SchulKopf;
// "major.minor.revision"
extern QString VersionsText;

QString SchulKopfBilden(const Schulprofil& profil);
// "*** <kopf> V<version> ***", the school line above the main menu.
QString SchulzeileBilden(const QString& kopf, const QString& version);
// The restricted mode: `Eingeschraenkt` is "J" or "j".
bool IstEingeschraenkt(const Schulprofil& profil);
// "Hauptmenü   Schuljahr 2026/27" for the selected year.
QString HauptmenueUeberschrift();

// What becomes of the data directory saved in the profile.
struct Verzeichnisurteil
{
    QString datenPfad;         // the data directory to use, ending in "/"
    bool anlegen = false;      // its missing folders are to be created
    bool profilLeeren = false; // the saved directory is to be blanked in the profile file
    Meldung meldung;           // shown first; an empty text shows nothing
};
// `gespeichert` is the trimmed, non-empty saved directory, `standard` the default folder. A
// path this system cannot reach (not absolute, as a drive letter path of another system) counts
// as a drive that is not ready.
Verzeichnisurteil GespeichertesVerzeichnisPruefen(const QString& gespeichert, const QString& standard);

// Creates every missing folder of the path from its root down; any depth. Throws when a folder
// cannot be created.
void OrdnerketteAnlegen(const QString& ordner);

// The longest data directory the profile keeps (its field `Datenverzeichnis`).
constexpr int DatenverzeichnisLaenge = 100;
// A folder chosen as the new data directory, on a drive of the given type: accepted (an empty
// text) or refused with the message to show, naming the data directory that stays.
Meldung NeuesVerzeichnisPruefen(const QString& ordner, int16_t laufwerkstyp, const QString& datenPfad);

struct Startergebnis
{
    bool gestartet = false;
    // What the start has to tell, in order: why the program cannot run, what became of the
    // saved data directory, the files found damaged.
    std::vector<Meldung> meldungen;
};
// The start-up steps that need no window, for the program in `programmordner`: print defaults,
// version, program and data directories, the profile into Profil and ProfilZahl (UntisHinweis
// "1" in memory), the saved data directory, SchulKopf, the selected year's file names and the
// conversion of older layouts of the selected and the previous year. Without a profile file it
// is not started, with the message that says why.
Startergebnis ProgrammStarten(const QString& programmordner);
