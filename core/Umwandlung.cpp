#include "core/Umwandlung.h"

#include "core/Dateiroutinen.h"
#include "core/Dialogdienst.h"
#include "core/Jahresdateien.h"
#include "core/Programm.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr qint64 GrenzeNeuesFormat = 2000;

enum class Befund { Aktuell, Alt, Beschaedigt };

// Decides by the size alone, as files of both layouts hold no mark of their own. A file of the
// current layout cut below 2000 bytes must not pass for an old one: only whole old records, no
// more than an old file holds, and a size that is not also whole current records count as old.
// An empty file holds nothing to scramble and is converted.
Befund befund(const QString& pfad, int altLaenge, int altAnzahl, int neuLaenge)
{
    if (!DateiVorhanden(pfad))
        return Befund::Aktuell;
    const qint64 groesse = QFileInfo(pfad).size();
    if (groesse >= GrenzeNeuesFormat)
        return Befund::Aktuell;
    if (groesse == 0)
        return Befund::Alt;
    const bool altPasst = groesse % altLaenge == 0 && groesse <= qint64(altLaenge) * altAnzahl;
    return altPasst && groesse % neuLaenge != 0 ? Befund::Alt : Befund::Beschaedigt;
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

QStringList aktualisieren(const QString& jahr)
{
    QStringList beschaedigt;
    const auto pfad = [&](const char* art, const char* b) {
        return DateinameAufloesen(DatenPfad + QLatin1String(art) + QLatin1String(b) + jahr + QStringLiteral(".PVQ"));
    };
    for (const char* b : {"HS", "RS", "FS"})
        if (StundentafelUmwandeln(QLatin1String(b), jahr))
            beschaedigt << pfad("ST", b);
    for (const char* b : {"FS", "HS", "RS"})
        if (FachdateiUmwandeln(QLatin1String(b), jahr))
            beschaedigt << pfad("F", b);
    return beschaedigt;
}

} // namespace

QStringList DateienAktualisieren()
{
    return aktualisieren(Schuljahr(QStringLiteral("_")));
}

QStringList DateienAktualisierenVorjahr()
{
    return aktualisieren(Vorjahr(QStringLiteral("_")));
}

bool FachdateiUmwandeln(const QString& buchstaben, const QString& jahr)
{
    const QString pfad =
        DateinameAufloesen(DatenPfad + QStringLiteral("F") + buchstaben + jahr + QStringLiteral(".PVQ"));
    const Befund b = befund(pfad, FachSatzAlt::Laenge, FachSatz::Anzahl, FachSatz::Laenge);
    if (b != Befund::Alt)
        return b == Befund::Beschaedigt;
    stillAusfuehren([&] {
        QByteArray inhalt;
        {
            const Satzdatei alt(pfad, FachSatzAlt::Laenge, Anlegen::BeimSchreiben);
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
        }
        DateiErsetzen(pfad, inhalt, DatenPfad + QStringLiteral("Fach.tmp"));
    });
    return false;
}

bool StundentafelUmwandeln(const QString& buchstaben, const QString& jahr)
{
    const QString pfad =
        DateinameAufloesen(DatenPfad + QStringLiteral("ST") + buchstaben + jahr + QStringLiteral(".PVQ"));
    const Befund b = befund(pfad, StundentafelSatzAlt::Laenge, StundentafelSatz::Anzahl, StundentafelSatz::Laenge);
    if (b != Befund::Alt)
        return b == Befund::Beschaedigt;
    stillAusfuehren([&] {
        QByteArray inhalt;
        {
            const Satzdatei alt(pfad, StundentafelSatzAlt::Laenge, Anlegen::BeimSchreiben);
            const Satzdatei vorlage(
                DateinameAufloesen(ProgrammPfad + QStringLiteral("Sta") + buchstaben + QStringLiteral(".PVQ")),
                StundentafelSatz::Laenge, Anlegen::BeimSchreiben);
            for (int n = 1; n <= StundentafelSatz::Anzahl; ++n) {
                const auto a = alt.lesen<StundentafelSatzAlt>(n);
                auto neu = vorlage.lesen<StundentafelSatz>(n);
                for (int r = 1; r <= 21; ++r) {
                    neu.FachNr[r] = a.FachNr[r];
                    neu.Stunden[r] = a.Stunden[r];
                }
                inhalt += Satzcodec::inBytes(neu);
            }
        }
        DateiErsetzen(pfad, inhalt, DatenPfad + QStringLiteral("StTaf.tmp"));
    });
    return false;
}

Meldung BeschaedigteDateienMeldung(const QStringList& dateien)
{
    if (dateien.isEmpty())
        return {};
    QStringList namen;
    for (const QString& d : dateien)
        namen << QFileInfo(d).fileName();
    Meldung m;
    m.text = QStringLiteral("Diese Dateien sind beschädigt oder abgeschnitten: ihre Größe passt weder zum alten noch "
                            "zum aktuellen Format.") +
             QLatin1Char('\r') + namen.join(QStringLiteral(", ")) + QLatin1Char('\r') +
             QStringLiteral("Sie wurden nicht umgewandelt und bleiben unverändert. Bitte lesen Sie eine Sicherung "
                            "der Daten ein.");
    m.symbol = Symbol::Ausruf;
    m.titel = QStringLiteral("Hinweis...");
    return m;
}
