/*
 * Decides whether the main menu may enter or leave its restricted mode, and holds the dialogue
 * this takes. It touches no profile itself: FrmHauptmenü::EinschraenkungUmschalten hands in the
 * stored mark, then writes and applies what comes back. The one thing put away here is a new
 * password, and only after two matching entries.
 */
#include "app/Einschraenkung.h"

#include "core/Dialogdienst.h"
#include "core/Schulprofil.h"
#include "core/Sperre.h"

namespace {

Antwort hinweis(const QString& text, Symbol symbol = Symbol::Information, const QString& titel = {})
{
    return MsgBox(text, Knoepfe::Ok, symbol, titel.isEmpty() ? QStringLiteral("Hinweis...") : titel);
}

} // namespace

QString EinschraenkungWechseln(const QString& bisher)
{
    const bool eingeschraenkt = bisher == QLatin1String("J") || bisher == QLatin1String("j");
    const QString titel = QStringLiteral("Kennwort...");
    if (!eingeschraenkt) {
        // A password that is already kept is reused, so switching on from "n" then returns "j"
        // without a question.
        if (KennwortGesetzt())
            return QStringLiteral("j");
        if (KennwortdateiBeschaedigt())
            hinweis(QStringLiteral("Die Kennwortdatei %1 im Programmverzeichnis ist beschädigt und wird nicht "
                                   "verwendet.\rSie wird durch ein neues Kennwort ersetzt.")
                        .arg(SperrdateiName),
                    Symbol::Ausruf);
        const QString neu = Dialoge().kennwortEingabe(
            QStringLiteral("Das Hauptmenü wird eingeschränkt.\rBitte legen Sie ein Kennwort fest, mit dem die "
                           "Einschränkung wieder aufgehoben werden kann:"),
            titel);
        if (neu.isEmpty()) {
            hinweis(QStringLiteral("Ohne Kennwort wird das Hauptmenü nicht eingeschränkt."));
            return {};
        }
        const QString wiederholt =
            Dialoge().kennwortEingabe(QStringLiteral("Bitte geben Sie das Kennwort noch einmal ein:"), titel);
        // The comparison is exact, so "Haus1" and "haus1" do not match; nothing has been stored at
        // this point.
        if (wiederholt != neu) {
            hinweis(QStringLiteral("Die beiden Eingaben stimmen nicht überein!\rDas Hauptmenü wird nicht "
                                   "eingeschränkt."));
            return {};
        }
        // Stored before the mark is returned: if this throws, the caller gets no "j" and leaves
        // its profile as it was.
        KennwortSetzen(neu);
        return QStringLiteral("j");
    }

    // With no usable password there is nothing to compare an entry with, so the restriction stays
    // and the message tells whether the file is damaged or no password is kept.
    if (!KennwortGesetzt()) {
        const QString grund =
            KennwortdateiBeschaedigt()
                ? QStringLiteral("Die Kennwortdatei %1 im Programmverzeichnis ist beschädigt; das Kennwort kann nicht "
                                 "geprüft werden.")
                      .arg(SperrdateiName)
                : QStringLiteral("Für die Einschränkung des Hauptmenüs ist kein Kennwort hinterlegt (Datei %1 im "
                                 "Programmverzeichnis).")
                      .arg(SperrdateiName);
        hinweis(grund +
                    QStringLiteral("\rAufheben kann sie nur, wer die Programmdateien betreut: in der Profildatei %1 "
                                   "wird dazu das Zeichen an Stelle 170 von \"j\" auf \"n\" gesetzt.")
                        .arg(ProfilDateiName),
                Symbol::Ausruf);
        return {};
    }
    const QString kennwort = Dialoge().kennwortEingabe(
        QStringLiteral("Bitte geben Sie das Kennwort ein, um die Einschränkung des Hauptmenüs aufzuheben:"), titel);
    // An empty entry ends quietly and is not passed to KennwortPruefen; a wrong one gets the
    // message below.
    if (kennwort.isEmpty())
        return {};
    if (!KennwortPruefen(kennwort)) {
        hinweis(QStringLiteral("Das Kennwort ist falsch!\rDie Einschränkung des Hauptmenüs bleibt bestehen."),
                Symbol::Kritisch, QStringLiteral("Leider..."));
        return {};
    }
    return QStringLiteral("n");
}
