#include "core/Dateiroutinen.h"

#include "core/Dialogdienst.h"
#include "core/Jahresdateien.h"
#include "core/Laufzeitfehler.h"
#include "core/Satzdatei.h"
#include "core/Schreibzugriff.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <cerrno>
#include <unistd.h>

bool DateiVorhanden(const QString& pfad)
{
    const QFileInfo info(DateinameAufloesen(pfad));
    return info.exists() && !info.isDir();
}

namespace {

bool wechselmedium(const QStorageInfo& s)
{
    const QString wurzel = s.rootPath();
    if (wurzel.startsWith(QLatin1String("/media/")) || wurzel.startsWith(QLatin1String("/run/media/")))
        return true;
    // /dev/sdb1 -> /sys/block/sdb/removable
    QString geraet = QFileInfo(QString::fromLocal8Bit(s.device())).fileName();
    while (!geraet.isEmpty() && geraet.back().isDigit() && !QFileInfo::exists(QStringLiteral("/sys/block/") + geraet))
        geraet.chop(1);
    QFile f(QStringLiteral("/sys/block/%1/removable").arg(geraet));
    return !geraet.isEmpty() && f.open(QIODevice::ReadOnly) && f.readAll().trimmed() == "1";
}

int16_t laufwerksTyp(const QStorageInfo& s)
{
    if (!s.isValid())
        return 0;
    const QString fs = QString::fromLatin1(s.fileSystemType()).toLower();
    static const QStringList netz = {QStringLiteral("nfs"),        QStringLiteral("nfs4"),      QStringLiteral("cifs"),
                                     QStringLiteral("smb3"),       QStringLiteral("smbfs"),     QStringLiteral("sshfs"),
                                     QStringLiteral("fuse.sshfs"), QStringLiteral("9p"),        QStringLiteral("ceph"),
                                     QStringLiteral("afs"),        QStringLiteral("glusterfs"), QStringLiteral("davfs"),
                                     QStringLiteral("fuse.davfs2")};
    if (netz.contains(fs))
        return 3;
    if (fs == QLatin1String("iso9660") || fs == QLatin1String("udf"))
        return 4;
    if (fs == QLatin1String("tmpfs") || fs == QLatin1String("ramfs"))
        return 5;
    return wechselmedium(s) ? 1 : 2;
}

} // namespace

bool LaufwerkPruefen(const QString& pfad, int16_t& typ, QString& typText, QString& name)
{
    if (pfad.isEmpty() || !QDir::isAbsolutePath(pfad))
        throw Laufzeitfehler(Fehlernummer::PfadNichtGefunden, QStringLiteral("Pfad nicht gefunden"));
    // The nearest existing folder decides the mount.
    QFileInfo info(pfad);
    QString ort = info.absoluteFilePath();
    while (!QFileInfo::exists(ort) && ort != QLatin1String("/"))
        ort = QFileInfo(ort).absolutePath();
    const QStorageInfo s(ort);
    static const char* const texte[] = {"Unbekannt", "Diskette", "Festplatte", "Netzwerk", "CD-ROM", "RAM Disk"};
    typ = laufwerksTyp(s);
    typText = QString::fromLatin1(texte[typ]);
    name = s.isValid() ? s.rootPath() : QString();
    return s.isValid() && s.isReady();
}

QString VerzeichnisWaehlen(const QString& hinweis)
{
    for (;;) {
        QString ordner = NullAbschneiden(Dialoge().ordnerWaehlen(hinweis).left(260));
        if (ordner.isEmpty())
            return QStringLiteral("\\");
        ordner = MitTrenner(ordner);
        int16_t typ = 0;
        QString text, name;
        bool bereit = false;
        try {
            bereit = LaufwerkPruefen(ordner, typ, text, name);
        } catch (const Laufzeitfehler&) {
            bereit = false;
        }
        if (bereit)
            return ordner;
    }
}

QString NullAbschneiden(const QString& text)
{
    const auto pos = text.indexOf(QChar(0));
    return pos < 0 ? text : text.left(pos);
}

QString DateinameAufloesen(const QString& pfad)
{
    const QFileInfo info(pfad);
    if (info.exists())
        return pfad;
    const QDir ordner = info.dir();
    const QString gesucht = info.fileName();
    if (!ordner.exists() || gesucht.isEmpty())
        return pfad;
    const auto eintraege =
        ordner.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : eintraege)
        if (name.compare(gesucht, Qt::CaseInsensitive) == 0)
            return ordner.filePath(name);
    return pfad;
}

void DateiErsetzen(const QString& pfad, const QByteArray& inhalt)
{
    DateiErsetzen(pfad, inhalt, DateinameAufloesen(pfad) + QStringLiteral(".velmora-neu"));
}

void DateiErsetzen(const QString& pfad, const QByteArray& inhalt, const QString& zwischendatei)
{
    const QString ziel = DateinameAufloesen(pfad);
    int fehler = SchreibenVerweigert(ziel);
    QFile neu(zwischendatei);
    if (fehler == 0) {
        errno = 0;
        // A full disk may let the writes pass and fail only the last flush, leaving an empty or
        // cut file: the new content is flushed, counted and synced before it takes the old one's
        // place.
        const bool geschrieben = neu.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                                 neu.write(inhalt) == inhalt.size() && neu.flush() && neu.size() == inhalt.size() &&
                                 ::fsync(neu.handle()) == 0;
        fehler = errno;
        neu.close();
        if (geschrieben && neu.error() == QFileDevice::NoError && QFileInfo(zwischendatei).size() == inhalt.size()) {
            try {
                DateiUmbenennen(zwischendatei, ziel);
            } catch (...) {
                QFile::remove(zwischendatei);
                throw;
            }
            // Holders of the old file must reach the new one.
            Satzdatei::alleFreigeben(ziel);
            return;
        }
    }
    const QString systemText = neu.errorString();
    if (QFileInfo(zwischendatei).isFile())
        QFile::remove(zwischendatei);
    SchreibfehlerMelden(ziel, fehler, systemText);
}

void DateienErsetzen(const QList<QPair<QString, QByteArray>>& dateien)
{
    struct Vorher
    {
        QString pfad;
        bool vorhanden;
        QByteArray inhalt;
    };
    QList<Vorher> ersetzt;
    try {
        for (const auto& [pfad, inhalt] : dateien) {
            const QString ziel = DateinameAufloesen(pfad);
            Vorher alt{ziel, QFileInfo(ziel).isFile(), {}};
            if (alt.vorhanden) {
                QFile f(ziel);
                if (!f.open(QIODevice::ReadOnly))
                    throw Laufzeitfehler(
                        Fehlernummer::Datentraeger,
                        QStringLiteral("Die Datei %1 konnte nicht gelesen werden: %2").arg(ziel, f.errorString()));
                alt.inhalt = f.readAll();
            }
            DateiErsetzen(ziel, inhalt);
            ersetzt << alt;
        }
    } catch (...) {
        // Put back what was replaced, newest first; a failure there must not hide the first one.
        for (auto it = ersetzt.crbegin(); it != ersetzt.crend(); ++it) {
            try {
                if (it->vorhanden)
                    DateiErsetzen(it->pfad, it->inhalt);
                else {
                    QFile::remove(it->pfad);
                    Satzdatei::alleFreigeben(it->pfad);
                }
            } catch (...) {
            }
        }
        throw;
    }
}

QString MitTrenner(const QString& ordner)
{
    return ordner.endsWith(QLatin1Char('/')) ? ordner : ordner + QLatin1Char('/');
}
