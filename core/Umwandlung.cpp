#include "core/Umwandlung.h"

#include "core/Dateiroutinen.h"
#include "core/Jahresdateien.h"
#include "core/Programm.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr qint64 GrenzeNeuesFormat = 2000;

// The old file, when it exists and is in the older layout.
bool istAlt(const QString& pfad)
{
    return DateiVorhanden(pfad) && QFileInfo(pfad).size() < GrenzeNeuesFormat;
}

// Writes the new content to the temporary file and puts it in the old file's place; on any
// failure the old file stays and the temporary file goes.
void ersetzen(const QString& pfad, const QString& temp, const QByteArray& inhalt)
{
    QFile t(temp);
    const bool geschrieben =
        t.open(QIODevice::WriteOnly | QIODevice::Truncate) && t.write(inhalt) == inhalt.size() && t.flush();
    t.close();
    if (!geschrieben || t.error() != QFileDevice::NoError) {
        QFile::remove(temp);
        throw Laufzeitfehler(Fehlernummer::Datentraeger, QStringLiteral("Schreibfehler: %1").arg(temp));
    }
    try {
        DateiUmbenennen(temp, pfad);
    } catch (...) {
        QFile::remove(temp);
        throw;
    }
}

template <class Aktion> void stillAusfuehren(Aktion aktion)
{
    // The conversions run at start and on every change of year; a file they cannot convert is
    // left as it is and must not stop the program.
    try {
        aktion();
    } catch (const std::exception&) {
    }
}

void aktualisieren(const QString& jahr)
{
    for (const char* b : {"HS", "RS", "FS"})
        StundentafelUmwandeln(QLatin1String(b), jahr);
    for (const char* b : {"FS", "HS", "RS"})
        FachdateiUmwandeln(QLatin1String(b), jahr);
}

} // namespace

void DateienAktualisieren()
{
    aktualisieren(Schuljahr(QStringLiteral("_")));
}

void DateienAktualisierenVorjahr()
{
    aktualisieren(Vorjahr(QStringLiteral("_")));
}

void FachdateiUmwandeln(const QString& buchstaben, const QString& jahr)
{
    stillAusfuehren([&] {
        const QString pfad =
            DateinameAufloesen(DatenPfad + QStringLiteral("F") + buchstaben + jahr + QStringLiteral(".PVQ"));
        if (!istAlt(pfad))
            return;
        const Satzdatei alt(pfad, FachSatzAlt::Laenge, Anlegen::BeimSchreiben);
        QByteArray inhalt;
        for (int n = 1; n <= FachSatz::Anzahl; ++n) {
            const auto a = alt.lesen<FachSatzAlt>(n);
            FachSatz neu;
            neu.Kurz = a.Kurz;
            neu.Name = a.Name;
            neu.Folge1 = a.Folge1;
            neu.Faktor = a.Faktor;
            neu.Kennung = a.Kennung;
            neu.Folge2 = neu.Folge3 = QStringLiteral("0 ");
            neu.Text = QString();
            inhalt += Satzcodec::inBytes(neu);
        }
        alt.schliessen();
        ersetzen(pfad, DatenPfad + QStringLiteral("Fach.tmp"), inhalt);
    });
}

void StundentafelUmwandeln(const QString& buchstaben, const QString& jahr)
{
    stillAusfuehren([&] {
        const QString pfad =
            DateinameAufloesen(DatenPfad + QStringLiteral("ST") + buchstaben + jahr + QStringLiteral(".PVQ"));
        if (!istAlt(pfad))
            return;
        const Satzdatei alt(pfad, StundentafelSatzAlt::Laenge, Anlegen::BeimSchreiben);
        const Satzdatei vorlage(
            DateinameAufloesen(ProgrammPfad + QStringLiteral("Sta") + buchstaben + QStringLiteral(".PVQ")),
            StundentafelSatz::Laenge, Anlegen::BeimSchreiben);
        QByteArray inhalt;
        for (int n = 1; n <= StundentafelSatz::Anzahl; ++n) {
            const auto a = alt.lesen<StundentafelSatzAlt>(n);
            auto neu = vorlage.lesen<StundentafelSatz>(n);
            for (int r = 1; r <= 21; ++r) {
                neu.FachNr[r] = a.FachNr[r];
                neu.Stunden[r] = a.Stunden[r];
            }
            inhalt += Satzcodec::inBytes(neu);
        }
        alt.schliessen();
        ersetzen(pfad, DatenPfad + QStringLiteral("StTaf.tmp"), inhalt);
    });
}
