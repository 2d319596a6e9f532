#include "core/Dateiroutinen.h"

#include "core/Jahresdateien.h"
#include "core/Laufzeitfehler.h"
#include "core/Satzdatei.h"
#include "core/Schreibzugriff.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <cerrno>
#include <filesystem>
#include <system_error>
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

// The nearest existing folder of a missing path stands where a medium or share is mounted when it
// is mounted: an empty folder that is no mount of its own (an unmounted mount point), or one of
// the folders the system mounts media in.
bool unbestueckt(const QString& ort, const QStorageInfo& s)
{
    if (s.isValid() && s.rootPath() == ort)
        return false;
    const QString eltern = QFileInfo(ort).absolutePath();
    if (ort == QLatin1String("/media") || ort == QLatin1String("/mnt") || eltern == QLatin1String("/media") ||
        eltern == QLatin1String("/run/media"))
        return true;
    return QDir(ort).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

bool LaufwerkPruefen(const QString& pfad, int16_t& typ, QString& typText, QString& name)
{
    if (pfad.isEmpty() || !QDir::isAbsolutePath(pfad))
        throw Laufzeitfehler(Fehlernummer::PfadNichtGefunden, QStringLiteral("Pfad nicht gefunden"));
    static const char* const texte[] = {"Unbekannt", "Diskette", "Festplatte", "Netzwerk", "CD-ROM", "RAM Disk"};
    // The nearest existing folder decides the mount.
    const QString ziel = QDir::cleanPath(QFileInfo(pfad).absoluteFilePath());
    QString ort = ziel, fehlend;
    while (!QFileInfo::exists(ort) && ort != QLatin1String("/")) {
        fehlend = ort;
        ort = QFileInfo(ort).absolutePath();
    }
    const QStorageInfo s(ort);
    if (ort != ziel && unbestueckt(ort, s)) {
        // The share or stick that holds the path is not mounted: its folders must not be made
        // on the disk below it.
        typ = 0;
        typText = QString::fromLatin1(texte[0]);
        name = fehlend;
        return false;
    }
    typ = laufwerksTyp(s);
    typText = QString::fromLatin1(texte[typ]);
    name = s.isValid() ? s.rootPath() : QString();
    return s.isValid() && s.isReady();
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

namespace {

// The ending of new files written beside their places, and of old files stepping aside.
const QString NeuEndung = QStringLiteral(".velmora-neu");
const QString AltEndung = QStringLiteral(".velmora-alt");

// A rename that must not fail where the step it undoes did: within one folder it needs no room.
void zuruecknehmen(const QString& von, const QString& nach)
{
    std::error_code fehler;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(von).toStdString()),
                            std::filesystem::path(QFile::encodeName(nach).toStdString()), fehler);
}

// A full disk may let the writes pass and fail only the last flush, leaving an empty or cut file:
// the content is flushed, counted and synced before it counts as written. `fehler`: the refusal
// the file system's stand-in gave before the first write.
void besideSchreiben(const QString& ziel, const QString& zwischendatei, const QByteArray& inhalt, int fehler)
{
    QFile neu(zwischendatei);
    if (fehler == 0) {
        errno = 0;
        const bool geschrieben = neu.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                                 neu.write(inhalt) == inhalt.size() && neu.flush() && neu.size() == inhalt.size() &&
                                 ::fsync(neu.handle()) == 0;
        fehler = errno;
        neu.close();
        if (geschrieben && neu.error() == QFileDevice::NoError && QFileInfo(zwischendatei).size() == inhalt.size())
            return;
    }
    if (QFileInfo(zwischendatei).isFile())
        QFile::remove(zwischendatei);
    SchreibfehlerMelden(ziel, fehler);
}

} // namespace

void DateiDanebenSchreiben(const QString& ziel, const QString& zwischendatei, const QByteArray& inhalt)
{
    besideSchreiben(ziel, zwischendatei, inhalt, SchreibenVerweigert(zwischendatei));
}

void DateiErsetzen(const QString& pfad, const QByteArray& inhalt)
{
    DateiErsetzen(pfad, inhalt, DateinameAufloesen(pfad) + NeuEndung);
}

void DateiErsetzen(const QString& pfad, const QByteArray& inhalt, const QString& zwischendatei)
{
    const QString ziel = DateinameAufloesen(pfad);
    besideSchreiben(ziel, zwischendatei, inhalt, SchreibenVerweigert(ziel));
    try {
        DateiUmbenennen(zwischendatei, ziel);
    } catch (...) {
        QFile::remove(zwischendatei);
        throw;
    }
    // Holders of the old file must reach the new one.
    Satzdatei::alleFreigeben(ziel);
}

void DateienEinsetzen(const QList<QPair<QString, QString>>& neuNachZiel)
{
    QList<bool> beiseite;
    try {
        for (const auto& [neu, ziel] : neuNachZiel) {
            const QFileInfo alt(ziel);
            const bool vorhanden = alt.exists();
            if (vorhanden && !alt.isFile())
                throw Laufzeitfehler(Fehlernummer::Zugriff,
                                     QStringLiteral("Die Datei %1 kann nicht ersetzt werden: an ihrer Stelle steht "
                                                    "ein Verzeichnis.")
                                         .arg(QDir::toNativeSeparators(ziel)));
            if (vorhanden)
                DateiUmbenennen(ziel, ziel + AltEndung);
            beiseite << vorhanden;
            DateiUmbenennen(neu, ziel);
        }
    } catch (...) {
        for (int i = int(beiseite.size()) - 1; i >= 0; --i) {
            const auto& [neu, ziel] = neuNachZiel[i];
            if (!QFileInfo::exists(neu)) // the new file had arrived
                QFile::remove(ziel);
            if (beiseite[i])
                zuruecknehmen(ziel + AltEndung, ziel);
            Satzdatei::alleFreigeben(ziel);
        }
        for (const auto& [neu, ziel] : neuNachZiel)
            QFile::remove(neu);
        throw;
    }
    for (int i = 0; i < neuNachZiel.size(); ++i) {
        const QString& ziel = neuNachZiel[i].second;
        if (beiseite[i])
            QFile::remove(ziel + AltEndung);
        // Holders of the old file must reach the new one.
        Satzdatei::alleFreigeben(ziel);
    }
}

void DateienErsetzen(const QList<QPair<QString, QByteArray>>& dateien)
{
    // Every new file is written beside its place before any is put there, so that a full disk
    // stops the change while all files are as they were; putting them in place needs no room.
    QList<QPair<QString, QString>> neue;
    try {
        for (const auto& [pfad, inhalt] : dateien) {
            const QString ziel = DateinameAufloesen(pfad);
            besideSchreiben(ziel, ziel + NeuEndung, inhalt, SchreibenVerweigert(ziel));
            neue << qMakePair(ziel + NeuEndung, ziel);
        }
    } catch (...) {
        for (const auto& [neu, ziel] : neue)
            QFile::remove(neu);
        throw;
    }
    DateienEinsetzen(neue);
}

QString MitTrenner(const QString& ordner)
{
    return ordner.endsWith(QLatin1Char('/')) ? ordner : ordner + QLatin1Char('/');
}
