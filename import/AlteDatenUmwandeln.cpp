/*
 * Runs the takeover of the old files as a dialogue: it refuses while windows with year data are
 * open, asks for the folder, checks that at least one old file is there and calls
 * `AltdatenEinlesen` with a progress window. The returned report decides between the closing
 * message and the notice that nothing was converted. Exceptions from the folder choice onwards end
 * in one handler, which shows the reason.
 */
#include "import/AlteDatenUmwandeln.h"

#include "core/Dateiroutinen.h"
#include "core/Dialogdienst.h"
#include "core/Programm.h"
#include "core/Schuljahr.h"
#include "core/basACDebug.h"
#include "import/Altdaten.h"
#include "platform/Fenster.h"
#include "platform/Fortschrittsfenster.h"
#include "platform/Verzeichniswahl.h"

#include <algorithm>

namespace {

const QString Cr = QStringLiteral("\r");
const QString Rueckmeldung = QStringLiteral("Rückmeldung...");

QString zeilen(const QStringList& z)
{
    return z.join(Cr);
}

} // namespace

bool JahresfensterOffen()
{
    // The windows named here may stay open; another loaded window blocks the conversion, since it
    // could show records that are about to be replaced. A new window without year data has to be
    // added by its object name.
    static const QStringList ohneJahresdaten = {QStringLiteral("FrmHauptmenü"), QStringLiteral("FrmAnfang"),
                                                QStringLiteral("frmFortschritt")};
    const QList<Fenster*> fenster = Fenster::geladene();
    return std::any_of(fenster.begin(), fenster.end(),
                       [](const Fenster* f) { return !ohneJahresdaten.contains(f->objectName()); });
}

void AlteDatenUmwandeln()
{
    if (JahresfensterOffen()) {
        MsgBox(QStringLiteral("Bitte schließen Sie zuerst alle Fenster mit Daten des Schuljahres."), Knoepfe::Ok,
               Symbol::Information, Rueckmeldung);
        return;
    }
    // Declared outside the `try` so that the handler can end the progress display too.
    Fortschrittsfenster fenster;
    try {
        const QString ordner =
            VerzeichnisWaehlen(QStringLiteral("Verzeichnis wählen, in dem die Qtl8.0 Dateien sind:"));
        // A lone backslash stands for a cancelled choice. The names are still formed from it, but
        // the message below tests the cancellation first.
        const bool abgebrochen = ordner == QLatin1String("\\");
        const QStringList namen = AlteDateinamenBilden(ordner, Schuljahr(QStringLiteral("_"))).alle();
        const bool keine = std::none_of(namen.begin(), namen.end(), DateiVorhanden);
        if (abgebrochen || keine) {
            MsgBox(abgebrochen ? QStringLiteral("Umwandlung wurde abgebrochen!")
                               : QStringLiteral("Keine Qtl8.0-Dateien in diesem Verzeichnis!"),
                   Knoepfe::Ok, Symbol::Information, Rueckmeldung);
            return;
        }

        fenster.start(1, Altdaten::FortschrittBis);
        const QString bericht = AltdatenEinlesen(ordner, &fenster);
        fenster.ende();
        // Reached when an old file was there but none was converted, for example when the folder
        // holds only the assignment file, which is read only together with the teacher file.
        if (bericht.trimmed().isEmpty()) {
            MsgBox(zeilen({QStringLiteral("Im Verzeichnis:"), ordner,
                           QStringLiteral("wurden keine Qtl8.0 Dateien gefunden!"), QString(),
                           QStringLiteral("Es konnten deshalb keine umgewandelten Dateien im"), DatenPfad,
                           QStringLiteral("gespeichert werden!")}),
                   Knoepfe::Ok, Symbol::Ausruf, Rueckmeldung);
            return;
        }
        MsgBox(QStringLiteral("Folgende Qtl8.0-Dateien des Schuljahres ") + Schuljahr(QStringLiteral("/")) +
                   QStringLiteral(" wurden umgewandelt:") + Cr + Cr + bericht + Cr +
                   zeilen({QStringLiteral("Sie wurden im Verzeichnis:"), DatenPfad,
                           QStringLiteral("als Velmora-Dateien gespeichert!"), QString(),
                           QStringLiteral("Es wird dringend empfohlen, alle umgewandelten Dateien"),
                           QStringLiteral("im Menüpunkt 'Ausgangsdaten' von Velmora einzulesen"),
                           QStringLiteral("und mit der Return-Taste zu bestätigen!")}),
               Knoepfe::Ok, Symbol::Ausruf, Rueckmeldung);
    } catch (...) {
        // The message's promise of unchanged files rests on `AltdatenEinlesen` replacing them at
        // its very end; a step that wrote to a year file directly would break it.
        const QString grund = AusnahmeBeschreibung();
        fenster.ende();
        MsgBox(zeilen({QStringLiteral("Es ist ein Problem aufgetreten! Der Grund:"), grund,
                       QStringLiteral("Die Umwandlung wird abgebrochen!"),
                       QStringLiteral("Die Dateien des Schuljahres bleiben unverändert.")}),
               Knoepfe::Ok, Symbol::Kritisch, QStringLiteral("Bedauerlicherweise..."));
    }
}
