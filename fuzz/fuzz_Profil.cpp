// The school profile from an arbitrary file: read, its number of subjects, its school head line
// and writing it back, which keeps every byte it does not change.

#include "core/Laufzeitfehler.h"
#include "core/Programm.h"
#include "core/Schulprofil.h"
#include "fuzz/Fuzzhilfen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    static Fuzz::Arbeitsordner ordner;
    const QByteArray inhalt(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    Fuzz::Arbeitsordner::schreiben(ProgrammPfad + ProfilDateiName, inhalt);
    const Schulprofil profil = ProfilLesen();
    try {
        ProfilZahlAus(profil);
    } catch (const Laufzeitfehler&) {
        // "Überlauf" for a number beyond 16 bits is the answer, not a finding.
    }
    ProfilSchreiben(profil);
    const QByteArray danach = Fuzz::Arbeitsordner::lesen(ProfilPfad());
    Fuzz::pruefen(danach.size() == qMax<qsizetype>(inhalt.size(), Schulprofil::Laenge), "Profillänge");
    Fuzz::pruefen(danach.mid(Schulprofil::Laenge) == inhalt.mid(Schulprofil::Laenge), "Rest des Profils verändert");
    if (inhalt.size() >= Schulprofil::Laenge)
        Fuzz::pruefen(danach == inhalt, "Profil nicht byte-genau zurückgeschrieben");
    return 0;
}
