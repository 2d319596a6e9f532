/*
 * Handles the user's side of an UNTIS import: it declines to start while windows with data of the
 * school year are open, reads the export, and hands its bytes to UntisUmwandeln along with a
 * progress window and a yes/no question to be asked on the way. The outcome comes back as an
 * UntisBericht or as an exception, and either is turned into text lines joined with CR for a
 * message box. The progress window is ended before that box opens, on success and on failure.
 */
#include "import/UntisEinlesen.h"

#include "core/Dateiroutinen.h"
#include "core/Dialogdienst.h"
#include "core/Programm.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/basACDebug.h"
#include "import/AlteDatenUmwandeln.h"
#include "import/Untis.h"
#include "platform/Fortschrittsfenster.h"

namespace {

const QString Cr = QStringLiteral("\r");

// The opening lines are always there and carry the record count, the school year and the data
// folder; each list of the report adds a part of its own only when it has entries.
QString bericht(const UntisBericht& b)
{
    QStringList z = {
        QStringLiteral("Es wurden ") + QString::number(b.zeilen) +
            QStringLiteral(" UNTIS-Datensätze des Schuljahres ") + Schuljahr(QStringLiteral("/")) +
            QStringLiteral(" ausgewertet."),
        QString(),
        QStringLiteral("Die daraus erzeugten Dateien wurden im Verzeichnis:"),
        DatenPfad,
        QStringLiteral("als Velmora-Dateien gespeichert!"),
        QString(),
        QStringLiteral("Es wird dringend empfohlen, folgende Ergänzungen"),
        QStringLiteral("im Menüpunkt 'Ausgangsdaten' von Velmora vorzunehmen:"),
        QStringLiteral("- Lehrer: Anreden 'F.' bzw. 'H.' hinzufügen(wichtig für Schulamtspläne!)"),
        QStringLiteral("- Räume: Prüfen, ob gleiche Raumkürzel vorhanden sind? Wenn ja, entfernen!"),
        QStringLiteral("- Klassen: Fehlende Klassenlehrer ergänzen."),
        QStringLiteral("- Fächer: Prüfen, ob gleiche Fachkürzel vorhanden sind? Wenn ja, entfernen!"),
        QStringLiteral("- Fachfolge Schulamtsformular: Fachreihenfolge eingeben."),
        QStringLiteral("- Zeiten: Unterrichtszeiten berichtigen."),
        QString(),
        QStringLiteral("Im Hauptmenü ist folgendes zu tun:"),
        QStringLiteral("- Stundenpläne auf Vollständigkeit prüfen!!"),
        QStringLiteral("- 14-tägigen bzw. epochalen Unterricht kennzeichnen!!"),
        QStringLiteral("- Lehrerpläne evtl. mit AGs ergänzen."),
    };
    // The empty string becomes a blank line that sets the list off from the fixed text.
    if (!b.nichtEingetragen.isEmpty())
        z << QString();
    for (const QString& n : b.nichtEingetragen)
        z << QStringLiteral("Nicht eingetragen: ") + n;
    if (!b.uebergangen.isEmpty())
        z << QString() << QStringLiteral("Nicht ausgewertete Zeilen:");
    for (const QString& n : b.uebergangen)
        z << n;
    if (!b.behalteneLehrer.isEmpty())
        z << QString()
          << QStringLiteral("Nicht in der UNTIS-Datei, aber behalten: Lehrer ") +
                 b.behalteneLehrer.join(QStringLiteral(", "));
    return z.join(Cr);
}

// `zeile` 0: the failure comes from no line of the export (an empty file, a year file that
// cannot be replaced), and the box names none.
void fehlerMelden(const QString& grund, int zeile, const QString& zeilentext)
{
    QStringList z = {QStringLiteral("Es ist ein Problem aufgetreten! Der Grund:"), grund};
    if (zeile > 0)
        z << QStringLiteral("UNTIS-Datei Zeile: ") + QString::number(zeile) + QLatin1Char('-') + zeilentext;
    z << QStringLiteral("Die Umwandlung wird beendet!")
      << QStringLiteral("Die Dateien des Schuljahres bleiben unverändert.");
    MsgBox(z.join(Cr), Knoepfe::Ok, Symbol::Information, QStringLiteral("Leider..."));
}

} // namespace

void UntisEinlesen(bool neu, const QString& datei)
{
    // The import replaces files of the year as a whole, so it must not run beside windows that
    // work on their data. The test comes first, before the export is read or the progress window
    // exists.
    if (JahresfensterOffen()) {
        MsgBox(QStringLiteral("Bitte schließen Sie zuerst alle Fenster mit Daten des Schuljahres."), Knoepfe::Ok,
               Symbol::Information, QStringLiteral("Rückmeldung..."));
        return;
    }
    // Declared outside the try block because the handlers below also have to end it.
    Fortschrittsfenster fenster;
    try {
        // UntisUmwandeln calls this in the middle of its work, so the box appears while the import
        // is waiting for the answer. Only Ja moves the working groups.
        const auto frage = [] {
            return MsgBox(QStringLiteral("Sollen die Arbeitsgemeinschaften in die AG-Klassen verschoben werden?"),
                          Knoepfe::JaNein, Symbol::Frage, QStringLiteral("Anfrage...")) == Antwort::Ja;
        };
        // The file is read inside the try block, so a failure to read it is also reported by the
        // handlers below.
        const UntisBericht b = UntisUmwandeln(DateiGanzLesen(datei), neu, frage, &fenster);
        fenster.ende();
        MsgBox(bericht(b), Knoepfe::Ok, Symbol::Ausruf, QStringLiteral("Rückmeldung..."));
    } catch (const UntisFehler& f) {
        // This handler has to stand before the general one, which would otherwise take the
        // exception and lose the line number and text it carries.
        fenster.ende();
        fehlerMelden(f.beschreibung(), f.zeile(), f.zeilentext());
    } catch (...) {
        // AusnahmeBeschreibung gets no argument and depends on the exception being handled, so it
        // has to be called inside this handler.
        const QString grund = AusnahmeBeschreibung();
        fenster.ende();
        fehlerMelden(grund, 0, QString());
    }
}
