/*
 * Turns the errno codes of failed reads and writes into German messages for the user and raises
 * write failures as a Laufzeitfehler with a matching error number. SchreibfehlerMelden picks the
 * number and takes its text from Schreibfehlertext, which shares the code groups below and falls
 * back on Fehlerursache, as Lesefehlertext does. Beside this stands one program-wide hook that can
 * refuse writing to a path. It is empty until SchreibverweigerungSetzen fills it.
 */
#include "core/Schreibzugriff.h"

#include "core/Laufzeitfehler.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace {

// The hook lives in a function-local static, so it is constructed on first use, even if another
// file's static initialiser sets it.
Schreibverweigerung& verweigerung()
{
    static Schreibverweigerung v;
    return v;
}

// A file-size limit (EFBIG) and an exhausted quota (EDQUOT) count as a full disk too.
// Fehlerursache lists the same three codes, so a change here belongs there as well.
bool platzFehlt(int fehler)
{
    return fehler == ENOSPC || fehler == EFBIG || fehler == EDQUOT;
}

bool zugriffVerweigert(int fehler)
{
    return fehler == EROFS || fehler == EACCES || fehler == EPERM;
}

} // namespace

// 0 means no objection, which is also the answer while no hook is set; otherwise the hook's own
// result is passed on.
int SchreibenVerweigert(const QString& pfad)
{
    return verweigerung() ? verweigerung()(pfad) : 0;
}

void SchreibverweigerungSetzen(Schreibverweigerung v)
{
    verweigerung() = std::move(v);
}

// Messages name the file the user knows, not its working copy: "Plan.dat.velmora-neu" gives
// "Plan.dat". One suffix at most is taken off, and other paths come back unchanged.
QString Nutzerdatei(const QString& pfad)
{
    for (const QLatin1String endung : {QLatin1String(".velmora-neu"), QLatin1String(".velmora-alt")})
        if (pfad.endsWith(endung))
            return pfad.chopped(endung.size());
    return pfad;
}

// Gives a clause without a full stop, to follow a colon in a sentence about "die Datei", hence
// "sie" and "ihr". The callers add the stop.
QString Fehlerursache(int fehler)
{
    switch (fehler) {
    case 0:
        return QStringLiteral("unbekannter Fehler");
    case ENOENT:
        return QStringLiteral("sie oder ihr Verzeichnis ist nicht vorhanden");
    case ENOTDIR:
        return QStringLiteral("ein Teil ihres Pfades ist kein Verzeichnis");
    case EISDIR:
    case ENOTEMPTY:
    case EEXIST:
        return QStringLiteral("an ihrer Stelle steht ein Verzeichnis");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("sie wird gerade von einem anderen Programm benutzt");
    case ENAMETOOLONG:
        return QStringLiteral("ihr Name ist zu lang");
    case ELOOP:
        return QStringLiteral("ihr Pfad enthält zu viele Verweise");
    case EXDEV:
        return QStringLiteral("sie liegt auf einem anderen Laufwerk");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("es sind zu viele Dateien geöffnet");
    case EIO:
        return QStringLiteral("der Datenträger meldet einen Fehler");
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return QStringLiteral("der Datenträger ist voll");
    case EROFS:
    case EACCES:
    case EPERM:
        return QStringLiteral("sie oder ihr Verzeichnis ist schreibgeschützt");
    case ESTALE:
    case ENOTCONN:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
        return QStringLiteral("das Netzlaufwerk antwortet nicht");
    case EINVAL:
        return QStringLiteral("ihr Name ist ungültig");
    case ENOMEM:
        return QStringLiteral("es ist nicht genug Arbeitsspeicher frei");
    default:
        return QStringLiteral("Fehler %1 des Betriebssystems").arg(fehler);
    }
}

QString Schreibfehlertext(const QString& dateipfad, int fehler, const QString& systemText)
{
    const QString pfad = Nutzerdatei(dateipfad);
    const QString name = QDir::toNativeSeparators(pfad);
    // Asked before the code groups, because a directory in the file's place can surface as another
    // code, such as EACCES.
    if (fehler == EISDIR || QFileInfo(pfad).isDir())
        return QStringLiteral("Die Datei %1 kann nicht ersetzt werden: an ihrer Stelle steht ein Verzeichnis.")
            .arg(name);
    if (platzFehlt(fehler))
        return QStringLiteral("Der Datenträger ist voll: die Datei %1 konnte nicht geschrieben werden. "
                              "Sie ist unverändert geblieben.")
            .arg(name);
    if (zugriffVerweigert(fehler)) {
        // The code tells only that access was refused, so the permissions decide whether file or
        // folder is named. EROFS goes straight to the folder, since on a read-only file system the
        // file itself would also test as not writable. If both look writable, the last text names
        // both.
        const QFileInfo datei(pfad);
        const QString ordner = QDir::toNativeSeparators(datei.absolutePath());
        if (fehler != EROFS && datei.exists() && !datei.isWritable())
            return QStringLiteral("Die Datei %1 ist schreibgeschützt und kann nicht geändert werden.").arg(name);
        if (fehler == EROFS || !QFileInfo(datei.absolutePath()).isWritable())
            return QStringLiteral("Das Verzeichnis %1 ist schreibgeschützt: die Datei %2 kann nicht geändert werden.")
                .arg(ordner, datei.fileName());
        return QStringLiteral("Die Datei %1 oder ihr Verzeichnis ist schreibgeschützt: sie kann nicht geändert werden.")
            .arg(name);
    }
    if (fehler == EIO)
        return QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: der Datenträger meldet einen Fehler.")
            .arg(name);
    // A systemText is used as it stands, with its own punctuation.
    return QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2")
        .arg(name, systemText.isEmpty() ? Fehlerursache(fehler) + QLatin1Char('.') : systemText);
}

QString Lesefehlertext(const QString& dateipfad, int fehler)
{
    const QString pfad = Nutzerdatei(dateipfad);
    // A directory at the path overrides whatever code the caller passed, even 0.
    if (QFileInfo(pfad).isDir())
        fehler = EISDIR;
    return QStringLiteral("Die Datei %1 kann nicht gelesen werden: %2.")
        .arg(QDir::toNativeSeparators(pfad), Fehlerursache(fehler));
}

void SchreibfehlerMelden(const QString& pfad, int fehler, const QString& systemText)
{
    const int nummer = fehler == EISDIR            ? Fehlernummer::Zugriff
                       : platzFehlt(fehler)        ? Fehlernummer::DatentraegerVoll
                       : zugriffVerweigert(fehler) ? Fehlernummer::ZugriffVerweigert
                                                   : Fehlernummer::Datentraeger;
    throw Laufzeitfehler(nummer, Schreibfehlertext(pfad, fehler, systemText));
}
