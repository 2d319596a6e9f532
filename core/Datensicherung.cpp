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

namespace {

// Copies of the new files lie beside their targets under this ending until all are complete.
const QString NeuEndung = QStringLiteral(".velmora-neu");

void entfernen(const QStringList& dateien)
{
    for (const QString& d : dateien)
        QFile::remove(d);
}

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

// Every failure of a copy run ends with this: the target folder is as it was.
QString unveraendert(const QString& grund)
{
    return grund + QStringLiteral("\rDie Dateien des Schuljahres sind unverändert geblieben.");
}

// Which file could not be copied, and why, in the user's words.
QString kopierfehler(const QString& name, const QString& grund)
{
    return unveraendert(QStringLiteral("Die Datei %1 konnte nicht kopiert werden.\r").arg(name) + grund);
}

// Copies `von` to `nach`, written whole at `zwischendatei` (beside `nach`, or `nach` itself);
// the reason of a failure, an empty text when it went well.
QString kopieren(const QString& von, const QString& nach, const QString& zwischendatei)
{
    QFile quelle(von);
    if (!quelle.open(QIODevice::ReadOnly))
        return QStringLiteral("Die Datei %1 kann nicht gelesen werden.").arg(QDir::toNativeSeparators(von));
    const QByteArray inhalt = quelle.readAll();
    if (quelle.error() != QFileDevice::NoError)
        return QStringLiteral("Die Datei %1 kann nicht gelesen werden.").arg(QDir::toNativeSeparators(von));
    try {
        DateiDanebenSchreiben(nach, zwischendatei, inhalt);
    } catch (const Laufzeitfehler& f) {
        return f.beschreibung();
    }
    return {};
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
        ergebnis.fehler = unveraendert(QStringLiteral("Das Verzeichnis %1 konnte nicht angelegt werden.").arg(nach));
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
            ergebnis.fehler = kopierfehler(QFileInfo(pfad).fileName(), hindernis);
            return ergebnis;
        }
    }

    QStringList neue;
    for (int i = 0; i < namen.size(); ++i) {
        const QString neu = zielpfade[i] + NeuEndung;
        QFile::remove(neu);
        const QString grund = kopieren(von + namen[i], zielpfade[i], neu);
        if (!grund.isEmpty()) {
            entfernen(neue);
            ergebnis.fehler = kopierfehler(namen[i], grund);
            return ergebnis;
        }
        neue << neu;
    }

    if (!aufbewahren.isEmpty() && !ersetzte.isEmpty()) {
        const QString ablage = MitTrenner(aufbewahren);
        if (!QDir().mkpath(ablage)) {
            entfernen(neue);
            ergebnis.fehler =
                unveraendert(QStringLiteral("Das Verzeichnis %1 konnte nicht angelegt werden.").arg(ablage));
            return ergebnis;
        }
        for (const QString& name : ersetzte) {
            const QString grund = kopieren(nach + name, ablage + name, ablage + name);
            if (!grund.isEmpty()) {
                entfernen(neue);
                ergebnis.fehler = kopierfehler(name, grund);
                return ergebnis;
            }
        }
        ergebnis.aufbewahrt = ablage;
    }

    // All or nothing: a replacement failing part-way puts back the files already replaced.
    QList<QPair<QString, QString>> einsetzen;
    for (int i = 0; i < namen.size(); ++i)
        einsetzen << qMakePair(neue[i], zielpfade[i]);
    try {
        DateienEinsetzen(einsetzen);
    } catch (const Laufzeitfehler& f) {
        ergebnis.fehler = unveraendert(f.beschreibung());
        return ergebnis;
    }
    for (const QString& ziel : zielpfade)
        ergebnis.kopiert << QFileInfo(ziel).fileName();
    ergebnis.erfolgreich = true;
    return ergebnis;
}
