/*
 * Brings the program from its own folder to a working state: default data folder, profile, data
 * directory, school year, file names and file updates, in that order. ProgrammStarten drives these
 * steps and leaves its results in globals, while messages are collected and returned instead of
 * shown. The two directory checks decide nothing for good: they return a verdict or a message for
 * the caller to act on. A failed folder creation or profile write is caught and the start goes on;
 * a missing or unreadable profile ends it.
 */
#include "core/Programmstart.h"

#include "core/Dateiroutinen.h"
#include "core/Laufzeitfehler.h"
#include "core/Programm.h"
#include "core/Schuljahr.h"
#include "core/Text1252.h"
#include "core/Textroutinen.h"
#include "core/Umwandlung.h"
#include "core/basACDebug.h"

#include <QDir>

// ProgrammStarten sets this, DruckFarbe and Graueinfaerbung again, so a repeated call begins with
// these values; it leaves DruckArt and SchalterSichtbar as they are.
QString Druckschrift = QStringLiteral("Arial");
int32_t DruckFarbe = 0;
bool Graueinfaerbung = true;
int16_t DruckArt = 0;
bool SchalterSichtbar = true;
QString SchulKopf;
QString VersionsText;

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString Startort = QStringLiteral("FrmHauptmenü:Form_Load");

// The drive part of a path this system cannot reach ("D:" of "D:\Schule\").
QString laufwerksteil(const QString& pfad)
{
    // A path that begins with a separator gives an empty text; one without a separator comes back
    // whole.
    for (qsizetype i = 0; i < pfad.size(); ++i)
        if (pfad[i] == QLatin1Char('\\') || pfad[i] == QLatin1Char('/'))
            return pfad.left(i);
    return pfad;
}

} // namespace

QString SchulKopfBilden(const Schulprofil& profil)
{
    return profil.Schulname.trimmed() + QStringLiteral("  ") + profil.Ort.trimmed();
}

QString SchulzeileBilden(const QString& kopf, const QString& version)
{
    // With kopf "Schule  Ort" and version "1.0.0" this gives "*** Schule  Ort V1.0.0 ***".
    return QStringLiteral("*** ") + kopf + QStringLiteral(" V") + version + QStringLiteral(" ***");
}

// The field must be exactly "J" or "j"; blank or longer content counts as unrestricted.
bool IstEingeschraenkt(const Schulprofil& profil)
{
    return profil.Eingeschraenkt == QLatin1String("J") || profil.Eingeschraenkt == QLatin1String("j");
}

QString HauptmenueUeberschrift()
{
    return QStringLiteral("Hauptmenü   Schuljahr ") + Schuljahr(QStringLiteral("/"));
}

// Has three outcomes. A drive that is not ready gives `standard` and asks for the profile entry to
// be cleared; an existing folder is taken with an empty message; a missing folder on a ready drive
// is taken too, with `anlegen` telling the caller to create it.
Verzeichnisurteil GespeichertesVerzeichnisPruefen(const QString& gespeichert, const QString& standard)
{
    const QString ordner = MitTrenner(gespeichert);
    int16_t typ = 0;
    QString typText = QStringLiteral("Unbekannt");
    QString name = laufwerksteil(gespeichert);
    // A path that is not absolute on this system skips LaufwerkPruefen, so the values preset above
    // reach the message: "D:\Schule\" on a system without drive letters is reported as "D:
    // (Unbekannt)".
    const bool bereit = QDir::isAbsolutePath(ordner) && LaufwerkPruefen(ordner, typ, typText, name);

    Verzeichnisurteil urteil;
    if (!bereit) {
        urteil.datenPfad = standard;
        urteil.profilLeeren = true;
        urteil.meldung.titel = QStringLiteral("Hinweis...");
        urteil.meldung.symbol = Symbol::Kritisch;
        urteil.meldung.text =
            QStringLiteral("Das in einer früheren Sitzung mit Velmora eingestellte Standard-Laufwerk:") + CrLf + name +
            QStringLiteral(" (") + typText + QStringLiteral(") ist nicht  bereit.") + CrLf +
            QStringLiteral("Es wird das Standardverzeichnis von Velmora:") + CrLf + standard + CrLf +
            QStringLiteral("verwendet!");
        return urteil;
    }
    urteil.datenPfad = ordner;
    if (QDir(ordner).exists())
        return urteil;
    urteil.anlegen = true;
    urteil.meldung.titel = QStringLiteral("Velmora Meldung...");
    urteil.meldung.symbol = Symbol::Kritisch;
    urteil.meldung.text =
        QStringLiteral("Das in einer früheren Sitzung mit Velmora eingestellte Standardverzeichnis:") + CrLf +
        gespeichert + CrLf + QStringLiteral("wurde nicht gefunden!") + CrLf +
        QStringLiteral("Es wird neu erstellt, enthält aber danach noch keine Dateien!!");
    return urteil;
}

void OrdnerketteAnlegen(const QString& ordner)
{
    // mkpath creates missing parent folders too and also succeeds when the folder already exists,
    // so no test is needed before it.
    if (!QDir().mkpath(ordner))
        throw Laufzeitfehler(
            Fehlernummer::Zugriff,
            QStringLiteral("Pfad-/Dateizugriffsfehler: Das Verzeichnis %1 konnte nicht angelegt werden").arg(ordner));
}

Meldung NeuesVerzeichnisPruefen(const QString& ordner, int16_t laufwerkstyp, const QString& datenPfad)
{
    Meldung m;
    m.titel = QStringLiteral("Auftrag ausgeführt...");
    m.symbol = Symbol::Information;
    const QString bleibt =
        QStringLiteral("Das Verzeichnis für die Velmora-Dateien bleibt weiterhin:") + QLatin1Char('\r') + datenPfad;
    if (laufwerkstyp != 2 && laufwerkstyp != 3) {
        m.text = QStringLiteral("Das gewählte Laufwerk eignet sich nicht als Standardlaufwerk!") + CrLf + bleibt;
        return m;
    }
    // The profile keeps the directory in a fixed-width code-page field: a name that does not fit
    // would come back as another folder at the next start.
    if (ordner.size() > DatenverzeichnisLaenge || Text1252::dekodieren(Text1252::kodieren(ordner)) != ordner) {
        m.text = QStringLiteral("Der Name des gewählten Verzeichnisses kann im Schulprofil nicht gespeichert werden") +
                 QStringLiteral(" (höchstens %1 Zeichen, nur Zeichen des westeuropäischen Zeichensatzes)!")
                     .arg(DatenverzeichnisLaenge) +
                 CrLf + bleibt;
        return m;
    }
    // A fresh Meldung drops the title and symbol set at the top; its empty text tells the caller
    // that the directory is accepted.
    return {};
}

Startergebnis ProgrammStarten(const QString& programmordner)
{
    Startergebnis ergebnis;
    Druckschrift = QStringLiteral("Arial");
    DruckFarbe = 0;
    VersionsText = VersionsTextBilden();
    ProgrammPfad = MitTrenner(programmordner);

    const QString standard = ProgrammPfad + QStringLiteral("Dateien/");
    // mkdir makes just the last level and returns false for an existing folder, hence the test
    // before it.
    if (!QDir(standard).exists())
        FehlerAbfangen(Startort, [&] {
            if (!QDir().mkdir(standard))
                throw Laufzeitfehler(Fehlernummer::Zugriff,
                                     QStringLiteral("Pfad-/Dateizugriffsfehler: Das Verzeichnis %1 konnte nicht "
                                                    "angelegt werden")
                                         .arg(standard));
        });
    // Set before the profile is read, so the default applies on every path below that does not
    // replace it.
    DatenPfad = standard;

    // Returns a copy of the result with the closing message added; `gestartet` is not set to true
    // on this path, so callers must return the value at once.
    const auto beenden = [&ergebnis](const QString& text) {
        ergebnis.meldungen.push_back(Meldung{
            text + CrLf + QStringLiteral("Ohne diese Datei kann Velmora nicht arbeiten. Das Programm wird beendet."),
            QStringLiteral("Velmora Meldung..."), Symbol::Kritisch});
        return ergebnis;
    };
    if (!ProfilVorhanden())
        return beenden(QStringLiteral("Die Profildatei %1 wurde im Programmverzeichnis").arg(ProfilDateiName) + CrLf +
                       ProgrammPfad + CrLf + QStringLiteral("nicht gefunden!"));
    try {
        Profil = ProfilLesen();
    } catch (...) {
        return beenden(QStringLiteral("Die Profildatei %1 kann nicht gelesen werden:").arg(ProfilPfad()) + CrLf +
                       AusnahmeBeschreibung());
    }
    // Changes the loaded profile only; within this routine it reaches the file just when the
    // cleared directory entry is written below.
    Profil.UntisHinweis = QStringLiteral("1");
    ProfilZahl = ProfilZahlAus(Profil);

    if (!IstLeer(Profil.Datenverzeichnis)) {
        Verzeichnisurteil urteil;
        // If the check itself raises an error, the verdict is unusable: the whole block is skipped
        // and DatenPfad stays at the default.
        if (FehlerAbfangen(Startort, [&] {
                urteil = GespeichertesVerzeichnisPruefen(Profil.Datenverzeichnis.trimmed(), standard);
            })) {
            // Added even when the folder was found and the text is empty; the filter at the end
            // removes it.
            ergebnis.meldungen.push_back(urteil.meldung);
            DatenPfad = urteil.datenPfad;
            // A folder that cannot be made leaves the default one in use; the profile keeps its
            // entry for the next start.
            if (urteil.anlegen && !FehlerAbfangen(Startort, [&] { OrdnerketteAnlegen(urteil.datenPfad); }))
                DatenPfad = standard;
            // Clearing the entry keeps the next start from reporting the same drive again. A
            // failed write does not stop the start.
            if (urteil.profilLeeren) {
                Profil.Datenverzeichnis = QString();
                FehlerAbfangen(Startort, [] { ProfilSchreiben(Profil); });
            }
        }
    }

    SchulKopf = SchulKopfBilden(Profil);
    Graueinfaerbung = true;
    SchuljahrVersatz = 0;
    SchuljahrFestlegen();
    DateinamenSetzen();
    for (Meldung& m : UmwandlungsMeldungen(DateienAktualisieren() + DateienAktualisierenVorjahr()))
        ergebnis.meldungen.push_back(std::move(m));
    // Callers can show each remaining message without testing for an empty text.
    std::erase_if(ergebnis.meldungen, [](const Meldung& m) { return m.text.isEmpty(); });
    ergebnis.gestartet = true;
    return ergebnis;
}
