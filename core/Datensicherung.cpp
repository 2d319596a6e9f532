#include "core/Datensicherung.h"

#include "core/Dateiroutinen.h"
#include "core/Jahresdateien.h"
#include "core/Laufzeitfehler.h"
#include "core/Satzdatei.h"
#include "core/Schreibzugriff.h"
#include "core/Schuljahr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {

// Copies of the new files lie beside their targets under this ending until all are complete.
const QString NeuEndung = QStringLiteral(".velmora-neu");

void entfernen(const QStringList& dateien)
{
    for (const QString& d : dateien)
        QFile::remove(d);
}

// The old files of the target stand under this ending while the new ones are put in place.
const QString AltEndung = QStringLiteral(".velmora-alt");

// Why the file at `pfad` cannot be replaced: something that is not a file stands there, or the
// file or its folder is read-only. Empty when nothing is in the way.
QString ersetzbarPruefen(const QString& pfad)
{
    const QFileInfo info(pfad);
    if (info.exists() && !info.isFile())
        return QStringLiteral("Die Datei %1 kann nicht ersetzt werden: an ihrer Stelle steht ein Verzeichnis.")
            .arg(QDir::toNativeSeparators(pfad));
    int fehler = SchreibenVerweigert(pfad);
    if (fehler == 0 && ((info.exists() && !info.isWritable()) || !QFileInfo(info.absolutePath()).isWritable()))
        fehler = EACCES;
    return fehler ? Schreibfehlertext(pfad, fehler) : QString();
}

// Puts an old file back in its place. A rename within one folder needs no room on the disk, so
// this does not fail where the replacement did; should it still, the old file stays beside its
// place under its ending and is not lost.
void zuruecklegen(const QString& von, const QString& nach)
{
    std::error_code fehler;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(von).toStdString()),
                            std::filesystem::path(QFile::encodeName(nach).toStdString()), fehler);
}

QString kopierfehler(const QString& von, const QString& nach, const QFile& f)
{
    return QStringLiteral("Die Datei %1 konnte nicht nach %2 kopiert werden: %3").arg(von, nach, f.errorString());
}

} // namespace

int16_t DateienZaehlen(const QString& ordner)
{
    static const char* const arten[] = {"DAT", "LEH",  "RAU",  "FRS",  "FHS", "FFS",
                                        "FGS", "STRS", "STHS", "STFS", "LAP", "ZEIT"};
    const QString jahr = Schuljahr(QStringLiteral("_"));
    int16_t anzahl = 0;
    for (const char* art : arten)
        if (DateiVorhanden(MitTrenner(ordner) + QLatin1String(art) + jahr + QStringLiteral(".PVQ")))
            ++anzahl;
    return anzahl;
}

QStringList JahresdateienSuchen(const QString& ordner, const QString& jahr)
{
    const QString ende = jahr + QStringLiteral(".PVQ");
    QStringList namen;
    const auto eintraege = QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : eintraege)
        if (name.endsWith(ende, Qt::CaseInsensitive))
            namen << name;
    return namen;
}

QString AufbewahrungsordnerBilden(const QString& ablage, const QDateTime& zeit)
{
    const QString stamm = MitTrenner(ablage) + zeit.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
    QString ordner = stamm;
    for (int n = 2; QFileInfo::exists(ordner); ++n)
        ordner = stamm + QLatin1Char('_') + QString::number(n);
    return ordner + QLatin1Char('/');
}

Kopierergebnis JahresdateienKopieren(const QString& quelle, const QString& jahr, const QString& ziel,
                                     const QString& aufbewahren,
                                     const std::function<bool(const QStringList& vorhandene)>& ersetzenErlaubt)
{
    Kopierergebnis ergebnis;
    const QString von = MitTrenner(quelle);
    const QString nach = MitTrenner(ziel);
    const QStringList namen = JahresdateienSuchen(von, jahr);

    if (!QDir().mkpath(nach)) {
        ergebnis.fehler = QStringLiteral("Das Verzeichnis %1 konnte nicht angelegt werden.").arg(nach);
        return ergebnis;
    }

    // Each file goes to the target of its name in any case, so that no second file of the
    // same name in another case appears.
    QStringList zielpfade, ersetzte;
    for (const QString& name : namen) {
        const QString pfad = DateinameAufloesen(nach + name);
        zielpfade << pfad;
        if (QFileInfo(pfad).isFile())
            ersetzte << QFileInfo(pfad).fileName();
    }
    if (!ersetzte.isEmpty() && !ersetzenErlaubt(ersetzte))
        return ergebnis;

    // Every target is checked before any is touched: one that cannot be replaced stops the run
    // while the folder is still as it was.
    for (const QString& pfad : zielpfade) {
        const QString hindernis = ersetzbarPruefen(pfad);
        if (!hindernis.isEmpty()) {
            ergebnis.fehler = hindernis;
            return ergebnis;
        }
    }

    QStringList neue;
    for (int i = 0; i < namen.size(); ++i) {
        const QString neu = zielpfade[i] + NeuEndung;
        QFile::remove(neu);
        QFile datei(von + namen[i]);
        const int verweigert = SchreibenVerweigert(neu);
        if (verweigert || !datei.copy(neu)) {
            entfernen(neue);
            QFile::remove(neu);
            ergebnis.fehler =
                verweigert ? Schreibfehlertext(neu, verweigert) : kopierfehler(von + namen[i], nach, datei);
            return ergebnis;
        }
        neue << neu;
    }

    if (!aufbewahren.isEmpty() && !ersetzte.isEmpty()) {
        const QString ablage = MitTrenner(aufbewahren);
        if (!QDir().mkpath(ablage)) {
            entfernen(neue);
            ergebnis.fehler = QStringLiteral("Das Verzeichnis %1 konnte nicht angelegt werden.").arg(ablage);
            return ergebnis;
        }
        for (const QString& name : ersetzte) {
            QFile datei(nach + name);
            if (!datei.copy(ablage + name)) {
                entfernen(neue);
                ergebnis.fehler = kopierfehler(nach + name, ablage, datei);
                return ergebnis;
            }
        }
        ergebnis.aufbewahrt = ablage;
    }

    // Each old file steps aside under its own name before the new one takes its place, so
    // that a replacement failing part-way can put back those already replaced: the year is
    // then either wholly restored or wholly as it was.
    QList<bool> beiseite;
    try {
        for (int i = 0; i < namen.size(); ++i) {
            const bool vorhanden = QFileInfo(zielpfade[i]).isFile();
            if (vorhanden)
                DateiUmbenennen(zielpfade[i], zielpfade[i] + AltEndung);
            beiseite << vorhanden;
            DateiUmbenennen(neue[i], zielpfade[i]);
        }
    } catch (const Laufzeitfehler& f) {
        for (int i = int(beiseite.size()) - 1; i >= 0; --i) {
            QFile::remove(zielpfade[i]);
            if (beiseite[i])
                zuruecklegen(zielpfade[i] + AltEndung, zielpfade[i]);
            Satzdatei::alleFreigeben(zielpfade[i]);
        }
        entfernen(neue);
        ergebnis.fehler =
            f.beschreibung() + QStringLiteral("\rDie Dateien des Schuljahres sind unverändert geblieben.");
        return ergebnis;
    }
    for (int i = 0; i < namen.size(); ++i) {
        if (beiseite[i])
            QFile::remove(zielpfade[i] + AltEndung);
        // Holders of the replaced file reach the new one.
        Satzdatei::alleFreigeben(zielpfade[i]);
        ergebnis.kopiert << QFileInfo(zielpfade[i]).fileName();
    }
    ergebnis.erfolgreich = true;
    return ergebnis;
}
