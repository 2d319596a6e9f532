/*
 * Reads and writes the school profile as the first record of its file. Reading goes through
 * Satzdatei, while writing patches the record into the file's old bytes and has the file replaced
 * as a whole. Profil and ProfilZahl only get their blank start values here; neither reading nor
 * writing touches them, so the caller assigns them.
 */
#include "core/Schulprofil.h"

#include "core/Dateiroutinen.h"
#include "core/Laufzeitfehler.h"
#include "core/Programm.h"
#include "core/Satzdatei.h"
#include "core/Zahlen.h"

#include <QFile>

Schulprofil Profil = Satzcodec::leer<Schulprofil>();
int16_t ProfilZahl = 0;

QString ProfilPfad()
{
    return DateinameAufloesen(ProgrammPfad + ProfilDateiName);
}

bool ProfilVorhanden()
{
    return DateiVorhanden(ProfilPfad());
}

Schulprofil ProfilLesen()
{
    // The program never creates its profile file: a missing one stays missing.
    const Satzdatei datei(ProfilPfad(), Schulprofil::Laenge, Anlegen::BeimSchreiben);
    return datei.lesen<Schulprofil>(1);
}

void ProfilSchreiben(const Schulprofil& profil)
{
    const QString pfad = ProfilPfad();
    QByteArray inhalt;
    QFile alt(pfad);
    if (alt.exists()) {
        if (!alt.open(QIODevice::ReadOnly))
            throw Laufzeitfehler(Fehlernummer::Zugriff, QStringLiteral("Pfad-/Dateizugriffsfehler: %1").arg(pfad));
        inhalt = alt.readAll();
    }
    const QByteArray satz = Satzcodec::inBytes(profil);
    // A missing or short file grows to one full record first; of a 500-byte file the last 180
    // bytes stay untouched.
    if (inhalt.size() < satz.size())
        inhalt.resize(satz.size());
    inhalt.replace(0, satz.size(), satz);
    DateiErsetzen(pfad, inhalt);
}

int16_t ProfilZahlAus(const Schulprofil& profil)
{
    return GanzzahlGerade(ZahlLesen(profil.Zahl));
}
