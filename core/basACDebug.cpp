/*
 * Turns a caught exception into a German text, appends it with a time stamp to a log file and
 * shows it in a message box. A handler calls AusnahmeBeschreibung while the exception is still
 * current and passes the text on to FehlerMelden. Writing the log and showing the box are guarded
 * separately, so a failure of the first does not suppress the second.
 */
#include "core/basACDebug.h"

#include "core/Dateiroutinen.h"
#include "core/Dialogdienst.h"
#include "core/Laufzeitfehler.h"
#include "core/Programm.h"
#include "core/Text1252.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>
#include <exception>
#include <new>

bool FehlerAbbruch = false;

namespace {

// The first character of a format pattern that is not part of a field.
QChar trennzeichen(const QString& muster, const QString& felder, QChar vorgabe)
{
    // Blanks and apostrophes are passed over too: "dd.MM.yy" yields the point, while a pattern of
    // field letters alone falls through to `vorgabe`.
    for (const QChar c : muster)
        if (!felder.contains(c) && !c.isSpace() && c != QLatin1Char('\''))
            return c;
    return vorgabe;
}

bool protokollSchreiben(const QByteArray& eintrag)
{
    QFile datei(Protokolldatei());
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    // A short write counts as a failure. The device is asked again after closing, because buffered
    // bytes may reach the disk only then.
    const bool ok = datei.write(eintrag) == eintrag.size();
    datei.close();
    return ok && datei.error() == QFileDevice::NoError;
}

} // namespace

QString Protokolldatei()
{
    // Before start-up has set the program directory, the executable's folder is the program directory.
    const QString ordner = ProgrammPfad.isEmpty() ? QCoreApplication::applicationDirPath() : ProgrammPfad;
    const QString name =
        QStringLiteral("%1-%2-%3-%4.LOG").arg(ProgrammTitel()).arg(VersionHaupt).arg(VersionNeben).arg(VersionRevision);
    return DateinameAufloesen(MitTrenner(ordner) + name);
}

// Only the separators follow the locale; order and width are fixed. With point and colon, 5 March
// 2024, 7:04:09 gives "05.03.2024 07:04:09".
QString Zeitstempel(const QDateTime& zeit, const QLocale& sprache)
{
    const QChar datum =
        trennzeichen(sprache.dateFormat(QLocale::ShortFormat), QStringLiteral("dMyg"), QLatin1Char('/'));
    const QChar uhr =
        trennzeichen(sprache.timeFormat(QLocale::ShortFormat), QStringLiteral("hHmszapAPt"), QLatin1Char(':'));
    const QDate d = zeit.date();
    const QTime t = zeit.time();
    auto zwei = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return zwei(d.day()) + datum + zwei(d.month()) + datum +
           QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0')) + QLatin1Char(' ') + zwei(t.hour()) + uhr +
           zwei(t.minute()) + uhr + zwei(t.second());
}

QString AusnahmeBeschreibung()
{
    try {
        // Rethrows the current exception so that the clauses below can sort it by type; with none
        // being handled this would terminate the program. Derived types must stand before
        // std::exception, which would otherwise take std::bad_alloc as well.
        throw;
    } catch (const Laufzeitfehler& f) {
        return f.beschreibung();
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Nicht genügend Speicher");
    } catch (const std::exception& f) {
        return QStringLiteral("Anwendungs- oder objektdefinierter Fehler (%1)").arg(QString::fromLocal8Bit(f.what()));
    } catch (...) {
        return QStringLiteral("Anwendungs- oder objektdefinierter Fehler");
    }
}

void FehlerMelden(const QString& beschreibung, const QString& ort)
{
    const QString bericht = QStringLiteral("Problem entdeckt in ") + ort + QStringLiteral("\r\n") + beschreibung;
    try {
        const QString eintrag = Zeitstempel(QDateTime::currentDateTime(), QLocale::system()) + QStringLiteral("\r\n") +
                                QStringLiteral("Problem auf Computer ") + QSysInfo::machineHostName() +
                                QStringLiteral("\r\n") + bericht + QStringLiteral("\r\n") +
                                QString(80, QLatin1Char('-')) + QStringLiteral("\r\n");
        protokollSchreiben(Text1252::kodieren(eintrag));
    } catch (...) {
        // The report below is shown whatever became of the log.
    }
    // Swallowed because FehlerAbfangen calls this from its own catch block: an exception leaving
    // here would escape the very handler meant to stop it.
    try {
        MsgBox(bericht, Knoepfe::Ok, Symbol::Kritisch, ProgrammTitel() + QStringLiteral(" Problem..."));
    } catch (...) {
    }
}
