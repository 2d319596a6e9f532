#pragma once
// The school profile: the program's one configuration record, kept in a file of the program
// directory that comes with the installation and that the school edits for itself.

#include "core/Satzfelder.h"

#include <QString>
#include <cstdint>

struct Schulprofil
{
    static constexpr int Laenge = 320;
    QString Schulname, Zeile2, Zahl, Zeile4, Schulart, Plz, Ort, Zeile8, Reserve9, MehrereSchularten;
    int16_t Reserve11 = 0;
    QString UntisHinweis, Eingeschraenkt, Adresse, Datenverzeichnis;

    template <class V> void felder(V& v)
    {
        v.text(Schulname, 30);
        v.text(Zeile2, 30);
        v.text(Zahl, 4);
        v.text(Zeile4, 30);
        v.text(Schulart, 1);
        v.text(Plz, 5);
        v.text(Ort, 35);
        v.text(Zeile8, 27);
        v.text(Reserve9, 3);
        v.text(MehrereSchularten, 1);
        v.i16(Reserve11);
        v.text(UntisHinweis, 1);
        v.text(Eingeschraenkt, 1);
        v.text(Adresse, 50);
        v.text(Datenverzeichnis, 100);
    }
    bool operator==(const Schulprofil&) const = default;
};

// The profile file's name in the program directory (found there in any letter case).
inline const QString ProfilDateiName = QStringLiteral("Schulprofil.PVQ");

// The profile as read at start-up, and the number of subjects in use taken from its `Zahl`.
extern Schulprofil Profil;
extern int16_t ProfilZahl;

// The full name of the profile file in the program directory.
QString ProfilPfad();
bool ProfilVorhanden();
// Record 1 of the profile file; a missing or short file reads as blank fields.
Schulprofil ProfilLesen();
// Writes the record as record 1 in one step; whatever the file holds beyond it stays.
void ProfilSchreiben(const Schulprofil& profil);
// The whole number in `Zahl` (leading blanks skipped, halves to even); blank gives 0.
int16_t ProfilZahlAus(const Schulprofil& profil);
