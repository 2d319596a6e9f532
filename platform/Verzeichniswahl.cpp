/*
 * Repeats the dialog until a folder passes the length and drive checks or the user cancels. A name
 * that NullAbschneiden leaves empty counts as cancelled too.
 */
#include "platform/Verzeichniswahl.h"

#include "core/Dateiroutinen.h"
#include "core/Dialogdienst.h"
#include "core/Laufzeitfehler.h"

#include <cstdint>

QString VerzeichnisWaehlen(const QString& hinweis)
{
    for (;;) {
        QString ordner = NullAbschneiden(Dialoge().ordnerWaehlen(hinweis));
        if (ordner.isEmpty())
            return QStringLiteral("\\");
        // Cut, the name would be another folder.
        if (ordner.size() > 260) {
            MsgBox(QStringLiteral("Der Name des gewählten Ordners ist zu lang (höchstens 260 Zeichen):") +
                       QLatin1Char('\r') + ordner,
                   Knoepfe::Ok, Symbol::Information, QStringLiteral("Hinweis..."));
            continue;
        }
        ordner = MitTrenner(ordner);
        // The call needs these three, but only its returned bool decides here.
        int16_t typ = 0;
        QString text, name;
        bool bereit = false;
        try {
            bereit = LaufwerkPruefen(ordner, typ, text, name);
        } catch (const Laufzeitfehler&) {
            // An error while testing the drive counts as not ready and brings the dialog back too.
            bereit = false;
        }
        if (bereit)
            return ordner;
    }
}
