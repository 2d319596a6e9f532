#include "core/Schreibzugriff.h"

#include "core/Laufzeitfehler.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace {

Schreibverweigerung& verweigerung()
{
    static Schreibverweigerung v;
    return v;
}

bool platzFehlt(int fehler)
{
    return fehler == ENOSPC || fehler == EFBIG || fehler == EDQUOT;
}

bool zugriffVerweigert(int fehler)
{
    return fehler == EROFS || fehler == EACCES || fehler == EPERM;
}

} // namespace

int SchreibenVerweigert(const QString& pfad)
{
    return verweigerung() ? verweigerung()(pfad) : 0;
}

void SchreibverweigerungSetzen(Schreibverweigerung v)
{
    verweigerung() = std::move(v);
}

QString Schreibfehlertext(const QString& pfad, int fehler, const QString& systemText)
{
    const QString name = QDir::toNativeSeparators(pfad);
    if (platzFehlt(fehler))
        return QStringLiteral("Der Datenträger ist voll: die Datei %1 konnte nicht geschrieben werden. "
                              "Sie ist unverändert geblieben.")
            .arg(name);
    if (zugriffVerweigert(fehler)) {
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
    return QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2")
        .arg(name, systemText.isEmpty() ? QStringLiteral("Schreibfehler") : systemText);
}

void SchreibfehlerMelden(const QString& pfad, int fehler, const QString& systemText)
{
    const int nummer = platzFehlt(fehler)          ? Fehlernummer::DatentraegerVoll
                       : zugriffVerweigert(fehler) ? Fehlernummer::ZugriffVerweigert
                                                   : Fehlernummer::Datentraeger;
    throw Laufzeitfehler(nummer, Schreibfehlertext(pfad, fehler, systemText));
}
