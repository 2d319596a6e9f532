/*
 * Brings subject files and hour tables of an older record layout into the current one. For each
 * file befund judges the size, umwandeln runs the conversion and catches its errors, and
 * DateiErsetzen puts the finished content in place. The outcomes are collected in an
 * Umwandlungsergebnis and can be added up over several files, then turned into notices by
 * UmwandlungsMeldungen. UmwandelnVorDemOeffnen uses the same conversions for a single file but
 * raises an error on failure, so that its caller does not go on to open the old layout.
 */
#include "core/Umwandlung.h"

#include "core/Dateiroutinen.h"
#include "core/Dialogdienst.h"
#include "core/Jahresdateien.h"
#include "core/Laufzeitfehler.h"
#include "core/Programm.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/basACDebug.h"

#include <QFile>
#include <QFileInfo>

namespace {

// From this size on, in bytes, a file is taken as current without testing whether it consists of
// whole records.
constexpr qint64 GrenzeNeuesFormat = 2000;

// Only Alt leads to a conversion. Aktuell also stands for a file that does not exist, and
// Beschaedigt is reported while the file stays untouched.
enum class Befund { Aktuell, Alt, Beschaedigt };

// Decides by the size alone, as files of both layouts hold no mark of their own. A file of the
// current layout cut below 2000 bytes must not pass for an old one: only whole old records, no
// more than an old file holds, and a size that is not also whole current records count as old.
// An empty file holds nothing to scramble and is converted.
Befund befund(const QString& pfad, int altLaenge, int altAnzahl, int neuLaenge)
{
    // A year need not have every file: a missing one gives no notice, and none is created for it.
    if (!DateiVorhanden(pfad))
        return Befund::Aktuell;
    const qint64 groesse = QFileInfo(pfad).size();
    if (groesse >= GrenzeNeuesFormat)
        return Befund::Aktuell;
    if (groesse == 0)
        return Befund::Alt;
    // With old records of 28 bytes, 280 bytes are ten whole records, while 290 leave 10 over and
    // count as damaged. A size that divides by both record lengths cannot be told apart and is
    // treated as damaged too.
    const bool altPasst = groesse % altLaenge == 0 && groesse <= qint64(altLaenge) * altAnzahl;
    return altPasst && groesse % neuLaenge != 0 ? Befund::Alt : Befund::Beschaedigt;
}

// The conversions run at start, on every change of year and before a subject file or hour table
// is opened; a file they cannot convert is left as it is, reported, and must not stop the program.
template <class Aktion> Umwandlungsergebnis umwandeln(const QString& pfad, Aktion aktion)
{
    Umwandlungsergebnis ergebnis;
    try {
        aktion();
    } catch (...) {
        // The description takes no argument and so has to be fetched inside the handler, while the
        // exception is still the current one. Catching everything here lets the remaining files of
        // a run be converted.
        ergebnis.misslungen.append({pfad, AusnahmeBeschreibung()});
    }
    return ergebnis;
}

Umwandlungsergebnis beschaedigt(const QString& pfad)
{
    Umwandlungsergebnis ergebnis;
    ergebnis.beschaedigt << pfad;
    return ergebnis;
}

Umwandlungsergebnis aktualisieren(const QString& jahr)
{
    Umwandlungsergebnis ergebnis;
    // Each call returns its outcome instead of throwing out of the conversion, so one failed file
    // does not hold up the next. The order here is also the order of the names in the notices.
    for (const char* b : {"HS", "RS", "FS"})
        ergebnis += StundentafelUmwandeln(QLatin1String(b), jahr);
    for (const char* b : {"FS", "HS", "RS"})
        ergebnis += FachdateiUmwandeln(QLatin1String(b), jahr);
    return ergebnis;
}

QString dateiname(const QString& pfad)
{
    return QFileInfo(pfad).fileName();
}

} // namespace

Umwandlungsergebnis& Umwandlungsergebnis::operator+=(const Umwandlungsergebnis& weitere)
{
    // Entries are appended without a check for duplicates, so adding the results of the same file
    // twice names it twice.
    beschaedigt += weitere.beschaedigt;
    misslungen += weitere.misslungen;
    return *this;
}

Umwandlungsergebnis DateienAktualisieren()
{
    return aktualisieren(Schuljahr(QStringLiteral("_")));
}

Umwandlungsergebnis DateienAktualisierenVorjahr()
{
    return aktualisieren(Vorjahr(QStringLiteral("_")));
}

Umwandlungsergebnis FachdateiUmwandeln(const QString& buchstaben, const QString& jahr)
{
    // For "RS" and "2026_27" the name is FRS2026_27.PVQ; the hour table of the same year is
    // STRS2026_27.PVQ.
    const QString pfad =
        DateinameAufloesen(DatenPfad + QStringLiteral("F") + buchstaben + jahr + QStringLiteral(".PVQ"));
    const Befund b = befund(pfad, FachSatzAlt::Laenge, FachSatz::Anzahl, FachSatz::Laenge);
    if (b != Befund::Alt)
        return b == Befund::Beschaedigt ? beschaedigt(pfad) : Umwandlungsergebnis{};
    return umwandeln(pfad, [&] {
        // The complete new content is gathered in memory first. If reading any record fails, the
        // lambda ends before the old file has been touched.
        QByteArray inhalt;
        {
            // The inner block ends the life of this object before DateiErsetzen replaces the file
            // it reads from. Keep the replacement outside the block.
            const Satzdatei alt(pfad, FachSatzAlt::Laenge, Anlegen::BeimSchreiben);
            // The count is that of the current layout, so the new content has its full number of
            // records even when the old file was shorter or empty.
            for (int n = 1; n <= FachSatz::Anzahl; ++n) {
                const auto a = alt.lesen<FachSatzAlt>(n);
                FachSatz neu;
                neu.Kurz = a.Kurz;
                neu.Name = a.Name;
                neu.Folge1 = a.Folge1;
                neu.Faktor = a.Faktor;
                neu.Kennung = a.Kennung;
                // These two are not taken from the old record and start as a zero padded to two
                // characters.
                neu.Folge2 = neu.Folge3 = QStringLiteral("0 ");
                neu.Text = QString();
                inhalt += Satzcodec::inBytes(neu);
            }
        }
        DateiErsetzen(pfad, inhalt, DatenPfad + QStringLiteral("Fach.tmp"));
    });
}

Umwandlungsergebnis StundentafelUmwandeln(const QString& buchstaben, const QString& jahr)
{
    const QString pfad =
        DateinameAufloesen(DatenPfad + QStringLiteral("ST") + buchstaben + jahr + QStringLiteral(".PVQ"));
    const Befund b = befund(pfad, StundentafelSatzAlt::Laenge, StundentafelSatz::Anzahl, StundentafelSatz::Laenge);
    if (b != Befund::Alt)
        return b == Befund::Beschaedigt ? beschaedigt(pfad) : Umwandlungsergebnis{};
    return umwandeln(pfad, [&] {
        QByteArray inhalt;
        {
            const Satzdatei alt(pfad, StundentafelSatzAlt::Laenge, Anlegen::BeimSchreiben);
            // Supplies whatever the old table does not provide. For "RS" it is StaRS.PVQ in the
            // program directory, already in the current layout, and it is only read here.
            const Satzdatei vorlage(
                DateinameAufloesen(ProgrammPfad + QStringLiteral("Sta") + buchstaben + QStringLiteral(".PVQ")),
                StundentafelSatz::Laenge, Anlegen::BeimSchreiben);
            for (int n = 1; n <= StundentafelSatz::Anzahl; ++n) {
                const auto a = alt.lesen<StundentafelSatzAlt>(n);
                // The template record comes first and the old values are laid over it. In the
                // other order the template would wipe out the stored hours.
                auto neu = vorlage.lesen<StundentafelSatz>(n);
                for (int r = 1; r <= 21; ++r) {
                    // Subject number and hours of a row belong together, so both are taken over
                    // for rows 1 to 21; all other fields keep the template's values.
                    neu.FachNr[r] = a.FachNr[r];
                    neu.Stunden[r] = a.Stunden[r];
                }
                inhalt += Satzcodec::inBytes(neu);
            }
        }
        DateiErsetzen(pfad, inhalt, DatenPfad + QStringLiteral("StTaf.tmp"));
    });
}

void UmwandelnVorDemOeffnen(const QString& art, const QString& buchstaben, const QString& jahr)
{
    // Only these three school types have files to convert; for others not even the path is built.
    if (buchstaben != QLatin1String("RS") && buchstaben != QLatin1String("HS") && buchstaben != QLatin1String("FS"))
        return;
    Umwandlungsergebnis ergebnis;
    if (art == QLatin1String("F"))
        ergebnis = FachdateiUmwandeln(buchstaben, jahr);
    else if (art == QLatin1String("ST"))
        ergebnis = StundentafelUmwandeln(buchstaben, jahr);
    // Only a failed conversion raises an error. A file judged damaged is listed in beschaedigt and
    // passes here without one.
    if (ergebnis.misslungen.isEmpty())
        return;
    // At most one file was handled above, so the first entry is the only one. The names refer into
    // ergebnis, which lives until the error text is built.
    const auto& [pfad, grund] = ergebnis.misslungen.first();
    throw Laufzeitfehler(Fehlernummer::Zugriff,
                         QStringLiteral("Die Datei %1 hat noch das alte Format und konnte nicht umgewandelt werden:")
                                 .arg(dateiname(pfad)) +
                             QLatin1Char('\r') + grund + QLatin1Char('\r') +
                             QStringLiteral("Sie wird erst geöffnet, wenn sie umgewandelt ist."));
}

Meldung BeschaedigteDateienMeldung(const QStringList& dateien)
{
    // A Meldung with an empty text means there is nothing to say; UmwandlungsMeldungen leaves such
    // notices out.
    if (dateien.isEmpty())
        return {};
    QStringList namen;
    for (const QString& d : dateien)
        namen << dateiname(d);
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

Meldung MisslungeneUmwandlungMeldung(const QList<QPair<QString, QString>>& dateien)
{
    if (dateien.isEmpty())
        return {};
    QString text = QStringLiteral("Diese Dateien haben noch das alte Format und konnten nicht umgewandelt werden:");
    for (const auto& [pfad, grund] : dateien)
        text += QLatin1Char('\r') + dateiname(pfad) + QStringLiteral(": ") + grund;
    text +=
        QLatin1Char('\r') + QStringLiteral("Sie bleiben unverändert und werden erst geöffnet, wenn sie umgewandelt "
                                           "sind. Bitte schaffen Sie Platz auf dem Datenträger bzw. Schreibrecht im "
                                           "Datenverzeichnis und wählen Sie das Schuljahr erneut.");
    Meldung m;
    m.text = text;
    m.symbol = Symbol::Kritisch;
    m.titel = QStringLiteral("Leider...");
    return m;
}

std::vector<Meldung> UmwandlungsMeldungen(const Umwandlungsergebnis& ergebnis)
{
    std::vector<Meldung> meldungen;
    // The elements of a braced list are const, so the loop takes each by value, and that copy can
    // then be moved into the result. The notice on damaged files comes first.
    for (Meldung m :
         {BeschaedigteDateienMeldung(ergebnis.beschaedigt), MisslungeneUmwandlungMeldung(ergebnis.misslungen)})
        if (!m.text.isEmpty())
            meldungen.push_back(std::move(m));
    return meldungen;
}
