// Writes the files that come with the program into its directory: a sample school profile,
// the standard subject files of the four school types, the list of reduction codes and the row
// and column titles (Captions.PVQ, built from the titles in app/Captions.json), the hour-table
// templates of the four school types (STa.., STaKon.., from app/Stundentafeln.json) and, when a
// source is named, the help file QtlHilfe.hlp (app/QtlHilfe.hlp, copied as it stands).
// A file that is already there (a school's own profile, standard files a school has saved)
// is left as it is.

#include "core/Beschriftungen.h"
#include "core/Dateiroutinen.h"
#include "core/Saetze.h"
#include "core/Schulprofil.h"
#include "core/Text1252.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <utility>

namespace {

using Paare = QList<std::pair<const char*, const char*>>;

// Starts from an empty record and sets only the fields a sample school needs, so the others stay
// as the codec's empty record has them. `Eingeschraenkt` is "n", which gives a new installation
// the full main menu instead of the restricted one.
Schulprofil beispielprofil()
{
    auto p = Satzcodec::leer<Schulprofil>();
    p.Schulname = QStringLiteral("Realschule am Lindenhof");
    p.Adresse = QStringLiteral("Realschule am Lindenhof");
    p.Zeile2 = QStringLiteral("Lindenstraße 12");
    // Padded on the left to four characters, unlike the other values here; keep the width when
    // changing the number.
    p.Zahl = QStringLiteral("  30");
    p.Zeile4 = QStringLiteral("Realschule");
    p.Schulart = QStringLiteral("1");
    p.Plz = QStringLiteral("12345");
    p.Ort = QStringLiteral("Musterstadt");
    p.MehrereSchularten = QStringLiteral("n");
    p.UntisHinweis = QStringLiteral("1");
    p.Eingeschraenkt = QStringLiteral("n");
    return p;
}

// The canon of each school type, row for row as the canon titles of Captions.PVQ name it.
const Paare realschule = {{"D", "Deutsch"},
                          {"E", "Englisch"},
                          {"M", "Mathematik"},
                          {"G", "Geschichte"},
                          {"EWG", "Erdk.-Wirt.-Gemk."},
                          {"NWA", "Naturwiss. Arbeiten"},
                          {"EV", "Ev. Religion"},
                          {"RK", "Kath. Religion"},
                          {"MU", "Musik"},
                          {"SP", "Sport"},
                          {"TE", "Technik"},
                          {"MUM", "Mensch und Umwelt"},
                          {"F", "Französisch"},
                          {"ETH", "Ethik"},
                          {"ITG", "ITG Grundbildung"},
                          {"EK", "Erdkunde"},
                          {"GK", "Gemeinschaftskunde"},
                          {"PH", "Physik"},
                          {"CH", "Chemie"},
                          {"BIO", "Biologie"},
                          {"TOP", "Themenorient. Proj."},
                          {"BK", "Bildende Kunst"},
                          {"PS", "Pädag. Schwerpunkte"},
                          {"WK", "Wirtschaftskunde"},
                          {"FU", "Förderunterricht"},
                          {"KA", "Kompetenzanalyse"},
                          {"LRS", "Lese-Rechtschreib-F."},
                          {"BORS", "Berufsorientierung"},
                          {"SE", "Soziales Engagement"},
                          {"WVR", "Wirtsch. Verw. Recht"},
                          {"AG", "Arbeitsgemeinschaft"}};

// The position in the list is the record number in the file, since fachdatei writes the pairs in
// order. A pair inserted at the front would move "EV" from record 1 to record 2 and shift all that
// follow, so the order must stay in step with the canon titles.
const Paare hauptschule = {{"EV", "Ev. Religion"},
                           {"RK", "Kath. Religion"},
                           {"ETH", "Ethik"},
                           {"D", "Deutsch"},
                           {"E", "Englisch"},
                           {"M", "Mathematik"},
                           {"MNK", "Mensch-Natur-Kultur"},
                           {"WZG", "Welt-Zeit-Gesellsch."},
                           {"GGK", "Gesch./Gemeinschk."},
                           {"EK", "Erdkunde"},
                           {"MNT", "Materie-Natur-Techn."},
                           {"BCH", "Biologie/Chemie"},
                           {"PH", "Physik"},
                           {"WAG", "Wirtsch.-Arbeit-Ges."},
                           {"WI", "Wirtschaftsl./Inf."},
                           {"HTW", "Hauswirtsch./Textil"},
                           {"TE", "Technik"},
                           {"MSG", "Musik-Sport-Gestalt."},
                           {"MU", "Musik"},
                           {"SP", "Sport"},
                           {"SP1", "Sport Jungen"},
                           {"SP2", "Sport Mädchen"},
                           {"BK", "Bildende Kunst"},
                           {"ITG", "ITG Grundbildung"},
                           {"ZUS", "Zusatzunterricht WRS"},
                           {"F", "Französisch"},
                           {"FU", "Förderunterricht"},
                           {"TOP", "Themenorient. Proj."},
                           {"TX", "Textiles Werken"},
                           {"DAZ", "Deutsch als Zweitspr"},
                           {"G", "Geschichte"},
                           {"GK", "Gemeinschaftskunde"},
                           {"BIO", "Biologie"},
                           {"CH", "Chemie"},
                           {"HW", "Hauswirtschaft"},
                           {"INF", "Informatik"},
                           {"LRS", "Lese-Rechtschreib-F."},
                           {"EA", "Ergänzende Angebote"},
                           {"BO", "Berufsorientierung"},
                           {"SF", "Sonderpäd. Förderung"},
                           {"AG", "Arbeitsgemeinschaft"}};

// A record number has a meaning only together with its school type: "D" is record 1 in the
// Realschule list, record 4 in the Hauptschule list and record 3 here.
const Paare foerderschule = {{"EV", "Ev. Religion"},
                             {"RK", "Kath. Religion"},
                             {"D", "Deutsch"},
                             {"M", "Mathematik"},
                             {"E", "Englisch"},
                             {"MNK", "Mensch-Natur-Kultur"},
                             {"WZG", "Welt-Zeit-Gesellsch."},
                             {"NT", "Natur-Technik"},
                             {"WAG", "Wirtsch.-Arbeit-Ges."},
                             {"MSG", "Musik-Sport-Gestalt."},
                             {"BSS", "Bewegung-Spiel-Sport"},
                             {"MU", "Musik"},
                             {"SP", "Sport"},
                             {"BK", "Bildende Kunst"},
                             {"TX", "Textiles Werken"},
                             {"HW", "Hauswirtschaft"},
                             {"TE", "Technik"},
                             {"WE", "Werken"},
                             {"ITG", "ITG Grundbildung"},
                             {"SW", "Schwimmen"},
                             {"BV", "Berufsvorbereitung"},
                             {"FU", "Förderunterricht"},
                             {"SPF", "Sprachförderung"},
                             {"SF", "Sonderpäd. Förderung"},
                             {"POOL", "Poolstunden"},
                             {"DAZ", "Deutsch als Zweitspr"},
                             {"AG", "Arbeitsgemeinschaft"}};

// The same code can carry another name than in the other lists, as "BK" does here with "Bildende
// Kunst/Werk.", so the lists cannot be merged by code.
const Paare grundschule = {{"EV", "Ev. Religion"},
                           {"RK", "Kath. Religion"},
                           {"D", "Deutsch"},
                           {"M", "Mathematik"},
                           {"E", "Englisch"},
                           {"F", "Französisch"},
                           {"MNK", "Mensch-Natur-Kultur"},
                           {"MU", "Musik"},
                           {"BK", "Bildende Kunst/Werk."},
                           {"TX", "Textiles Werken"},
                           {"SP", "Sport"},
                           {"FU", "Förderunterricht"},
                           {"EA", "Ergänzende Angebote"},
                           {"AG", "Arbeitsgemeinschaft"}};

// Codes of the kinds of reduction of the teaching load; "SL", "GS", "AE", "FB" and "A" have
// blocks of their own in the printed overview of reductions and working groups.
const Paare abkuerzungen = {{"A", "Altersermäßigung"},
                            {"AE", "Allgemeines Entlastungskontingent"},
                            {"SL", "Schulleitung"},
                            {"GS", "Geschäftsführende Schulleitung"},
                            {"FB", "Fortbildung und Mentorentätigkeit"},
                            {"SV", "Stellvertretende Schulleitung"},
                            {"SB", "Schwerbehinderung"},
                            {"PR", "Personalrat"},
                            {"SR", "Schwerbehindertenvertretung"},
                            {"GL", "Beauftragte für Chancengleichheit"},
                            {"FL", "Fachleitung, Fachbetreuung"},
                            {"BL", "Beratungslehrkraft"},
                            {"VL", "Verbindungslehrkraft"},
                            {"IT", "Netzwerk- und Systembetreuung"},
                            {"BI", "Schülerbücherei, Mediothek"},
                            {"SA", "Betreuung der Fachsammlungen"},
                            {"ST", "Stundenplan und Vertretungsplan"},
                            {"AR", "Ausbildung von Referendaren"},
                            {"SE", "Tätigkeit am Seminar"},
                            {"AB", "Abordnung an eine andere Schule"},
                            {"EX", "Aufgaben außerhalb der Schule"},
                            {"SW", "Schulentwicklung, Qualitätssicherung"},
                            {"KL", "Klassenleitung"},
                            {"GB", "Ermäßigung aus gesundheitlichen Gründen"},
                            {"WI", "Wiedereingliederung"},
                            {"SO", "Sonstige Ermäßigung"}};

// Writes FachSatz::Anzahl records whatever the length of the list, so the subject files of all
// school types have the same number of records. Pair n, counted from 0, becomes record n + 1, and
// the records after the last pair are cleared ones. A list must not have more pairs than
// FachSatz::Anzahl, because the loop ends there.
QByteArray fachdatei(const Paare& faecher)
{
    QByteArray inhalt;
    for (int n = 0; n < FachSatz::Anzahl; ++n) {
        FachSatz f;
        // Clearing comes first because only the code and the name are set below; the other fields,
        // and the whole record past the end of the list, keep what FachLeeren puts there.
        FachLeeren(f, true);
        if (n < faecher.size()) {
            // The literals hold their umlauts as UTF-8, so they are decoded as such; read as
            // Latin-1, each umlaut would become two characters.
            f.Kurz = QString::fromUtf8(faecher[n].first);
            f.Name = QString::fromUtf8(faecher[n].second);
        }
        inhalt += Satzcodec::inBytes(f);
    }
    return inhalt;
}

// Unlike the subject files, this one is not filled up to a fixed number: it gets one record for
// each pair, in the order of the list, so a new code simply makes the file one record longer.
QByteArray abkuerzungsdatei()
{
    QByteArray inhalt;
    for (const auto& [code, text] : abkuerzungen)
        inhalt += Satzcodec::inBytes(AbkuerzungSatz{QString::fromUtf8(code), QString::fromUtf8(text)});
    return inhalt;
}

// A title that does not fit its field would be cut without a word: the list is corrected instead.
QString titel(const QJsonValue& wert, int breite, int satz)
{
    // A missing entry or one that is not a string gives an empty text, which passes both checks;
    // this is how gaps in the lists become empty titles.
    const QString text = wert.toString();
    // The width counts characters: with `breite` 5, "Mathe" passes and "Mathem" stops the run with
    // the record number and the text in the message.
    if (text.size() > breite)
        throw std::runtime_error(QStringLiteral("Titel zu lang in Satz %1: %2").arg(satz).arg(text).toStdString());
    // A '?' returned for some other character is taken as the sign that the character has no place
    // in the code page. A real question mark in the title encodes to itself and is let through.
    for (const QChar c : text)
        if (Text1252::zeichenKodieren(c) == '?' && c != QLatin1Char('?'))
            throw std::runtime_error(
                QStringLiteral("Zeichen nicht darstellbar in Satz %1: %2").arg(satz).arg(text).toStdString());
    return text;
}

// Reads a whole JSON file and returns its top-level object. A file that cannot be opened or parsed
// throws, and main turns that into a message and exit code 1. Valid JSON with an array at the top
// yields an empty object instead, so the callers find none of their keys in it.
QJsonObject jsonLesen(const QString& quelle)
{
    QFile f(quelle);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("%1 kann nicht gelesen werden").arg(quelle).toStdString());
    QJsonParseError fehler;
    const QJsonDocument dokument = QJsonDocument::fromJson(f.readAll(), &fehler);
    if (dokument.isNull())
        throw std::runtime_error(QStringLiteral("%1: %2").arg(quelle, fehler.errorString()).toStdString());
    return dokument.object();
}

// The records in their numbered order; a record the list leaves out stays empty.
QByteArray captionsdatei(const QString& quelle)
{
    // The number in each entry, not its place in the JSON, decides where the record goes, so the
    // entries may come in any order.
    QList<CaptionsSatz> saetze;
    for (const QJsonValue& eintrag : jsonLesen(quelle).value(QStringLiteral("records")).toArray()) {
        const QJsonObject o = eintrag.toObject();
        // A missing number, or one that is not whole, reads as 0 and is refused by the range check
        // below. The upper limit also bounds how many empty records a mistyped number can add.
        const int nr = o.value(QStringLiteral("record")).toInt();
        if (nr < 1 || nr > 1000)
            throw std::runtime_error(QStringLiteral("Ungültige Satznummer %1").arg(nr).toStdString());
        // Grows the list just far enough to hold the record. If entry 4 follows entry 1, three
        // empty records are added: 2 and 3 stay empty unless entries for them come later, and 4 is
        // filled at once. A lower number finds its place already there, and a repeated number
        // overwrites the titles set before.
        while (saetze.size() < nr)
            saetze << Satzcodec::leer<CaptionsSatz>();
        // The reference stays valid for this pass because the list does not grow again until the
        // next entry.
        CaptionsSatz& s = saetze[nr - 1];
        s.Titel = titel(o.value(QStringLiteral("Titel")), 30, nr);
        const QJsonArray zeilen = o.value(QStringLiteral("Zeile")).toArray();
        const QJsonArray kurz = o.value(QStringLiteral("Kurz")).toArray();
        // The record's fields count from 1 and the JSON arrays from 0. Reading past the end of an
        // array gives an undefined value and so an empty title: with three row titles, fields 4 to
        // 50 are empty. Entries after the fiftieth are not read.
        for (int k = 1; k <= 50; ++k) {
            s.Zeile[k] = titel(zeilen.at(k - 1), 45, nr);
            s.Kurz[k] = titel(kurz.at(k - 1), 5, nr);
        }
    }
    QByteArray inhalt;
    // The highest record number in the JSON sets the length of the file, since the gaps below it
    // were filled above.
    for (const CaptionsSatz& s : saetze)
        inhalt += Satzcodec::inBytes(s);
    return inhalt;
}

// One hour-table template: its 11 records as the JSON lists them, field by field.
QByteArray stundentafelVorlage(const QJsonObject& vorlage)
{
    const QJsonArray liste = vorlage.value(QStringLiteral("records")).toArray();
    // This also catches a school type or template name that the JSON does not contain: the lookups
    // in main then end in an empty object, which has 0 records.
    if (liste.size() != StundentafelSatz::Anzahl)
        throw std::runtime_error("Eine Stundentafel-Vorlage braucht 11 Sätze");
    QByteArray inhalt;
    for (const QJsonValue& eintrag : liste) {
        const QJsonObject o = eintrag.toObject();
        auto satz = Satzcodec::leer<StundentafelSatz>();
        // Copies one numeric array into the 30 rows of a field, moving from the JSON's count from
        // 0 to the record's count from 1. Rows that the array lacks, or that hold no number,
        // become 0. The values are narrowed to float, the type the record stores.
        const auto zahlen = [&](const char* feld, Feld<float, 1, 30>& ziel) {
            const QJsonArray werte = o.value(QLatin1String(feld)).toArray();
            for (int r = 1; r <= 30; ++r)
                ziel[r] = float(werte.at(r - 1).toDouble());
        };
        zahlen("FachNr", satz.FachNr);
        zahlen("Stunden", satz.Stunden);
        zahlen("Bisher", satz.Bisher);
        zahlen("Gesamt", satz.Gesamt);
        const QJsonArray merkmale = o.value(QStringLiteral("Merkmal")).toArray();
        // Each mark is brought to exactly 10 characters: a single letter gets nine blanks after
        // it, a missing entry becomes ten blanks, and a longer text is cut instead of being
        // refused as the titles are.
        for (int r = 1; r <= 30; ++r)
            satz.Merkmal[r] = merkmale.at(r - 1).toString().leftJustified(10, QLatin1Char(' '), true);
        inhalt += Satzcodec::inBytes(satz);
    }
    return inhalt;
}

} // namespace

// Lists the files with the functions that build them, then creates those that are absent, in list
// order. Returns 0 on success, 2 for a wrong number of arguments and 1 when building a file
// throws. Files written before such a failure stay, so a repeated run skips them and goes on with
// the rest.
int main(int argc, char* argv[])
{
    // Counted with the program name: 4 means that no help file is named, 5 that the last argument
    // is its source.
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "Aufruf: %s <Programmverzeichnis> <Captions.json> <Stundentafeln.json> [<QtlHilfe.hlp>]\n",
                     argv[0]);
        return 2;
    }
    // The file names are appended directly to this path further down, so it has to end with a
    // separator.
    const QString ordner = MitTrenner(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(ordner);
    const QString titelquelle = QString::fromLocal8Bit(argv[2]);
    const QString tafelquelle = QString::fromLocal8Bit(argv[3]);
    // Each name is paired with a function, not with finished content, so a source is read only
    // when its file is absent. With Captions.PVQ already in place, the titles are neither loaded
    // nor checked.
    QList<std::pair<QString, std::function<QByteArray()>>> dateien = {
        {ProfilDateiName, [] { return Satzcodec::inBytes(beispielprofil()); }},
        {QStringLiteral("FRSStandard.PVQ"), [] { return fachdatei(realschule); }},
        {QStringLiteral("FHSStandard.PVQ"), [] { return fachdatei(hauptschule); }},
        {QStringLiteral("FFSStandard.PVQ"), [] { return fachdatei(foerderschule); }},
        {QStringLiteral("FGSStandard.PVQ"), [] { return fachdatei(grundschule); }},
        {QStringLiteral("Abkuerz.PVQ"), [] { return abkuerzungsdatei(); }},
        {CaptionsDateiName, [&] { return captionsdatei(titelquelle); }}};
    // The names stay crossed as the year files are made from them: STa.. becomes the contingent
    // table STKon.., STaKon.. the subject hours ST...
    for (const char* art : {"RS", "HS", "FS", "GS"})
        for (const char* vorlage : {"STa", "STaKon"})
            dateien.append({QLatin1String(vorlage) + QLatin1String(art) + QStringLiteral(".PVQ"), [=] {
                                // Captured by value because the functions run after these loops
                                // have ended, when references to `art` and `vorlage` would dangle;
                                // the copied pointers lead to string literals, which last as long
                                // as the program. The path through the JSON is school type, then
                                // template: STaKonRS.PVQ comes from "RS" and in it "STaKon". The
                                // JSON is read anew for each template that is absent.
                                return stundentafelVorlage(jsonLesen(tafelquelle)
                                                               .value(QLatin1String(art))
                                                               .toObject()
                                                               .value(QLatin1String(vorlage))
                                                               .toObject());
                            }});
    if (argc == 5) {
        const QString hilfequelle = QString::fromLocal8Bit(argv[4]);
        // The source path is copied into the function, because the variable ends with this block
        // and the function runs only in the loop below.
        dateien.append({QStringLiteral("QtlHilfe.hlp"), [=] {
                            QFile f(hilfequelle);
                            if (!f.open(QIODevice::ReadOnly))
                                throw std::runtime_error(
                                    QStringLiteral("%1 kann nicht gelesen werden").arg(hilfequelle).toStdString());
                            // The bytes are passed on unchanged, without the record codec or any
                            // change of encoding.
                            return f.readAll();
                        }});
    }
    try {
        // The check comes before the call of `inhalt`, so a faulty source for a file that already
        // exists does not stop the run.
        for (const auto& [name, inhalt] : dateien)
            if (!DateiVorhanden(ordner + name))
                DateiErsetzen(ordner + name, inhalt());
    } catch (const std::exception& fehler) {
        // The thrown texts already name the file or the record concerned, so they are printed as
        // they are.
        std::fprintf(stderr, "%s\n", fehler.what());
        return 1;
    }
    return 0;
}
