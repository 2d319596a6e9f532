// Writes the files that come with the program into its directory: a sample school profile,
// the standard subject files of the four school types, the list of reduction codes and the row
// and column titles (Captions.PVQ, built from the titles in app/Captions.json).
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

Schulprofil beispielprofil()
{
    auto p = Satzcodec::leer<Schulprofil>();
    p.Schulname = QStringLiteral("Realschule am Lindenhof");
    p.Adresse = QStringLiteral("Realschule am Lindenhof");
    p.Zeile2 = QStringLiteral("Lindenstraße 12");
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

// The canon of each school type: as many subjects as the subject window has canon rows.
const Paare realschule = {{"D", "Deutsch"},
                          {"M", "Mathematik"},
                          {"E", "Englisch"},
                          {"F", "Französisch"},
                          {"BIO", "Biologie"},
                          {"PH", "Physik"},
                          {"CH", "Chemie"},
                          {"NWA", "Naturwiss. Arbeiten"},
                          {"G", "Geschichte"},
                          {"EK", "Erdkunde"},
                          {"GK", "Gemeinschaftskunde"},
                          {"WBS", "Wirtschaft u. Beruf"},
                          {"TE", "Technik"},
                          {"AES", "Alltagskultur"},
                          {"BK", "Bildende Kunst"},
                          {"MU", "Musik"},
                          {"SP", "Sport"},
                          {"SW", "Schwimmen"},
                          {"EV", "Ev. Religion"},
                          {"RK", "Kath. Religion"},
                          {"ETH", "Ethik"},
                          {"INF", "Informatik"},
                          {"SPA", "Spanisch"},
                          {"MB", "Medienbildung"},
                          {"BO", "Berufsorientierung"},
                          {"KLS", "Klassenlehrerstunde"},
                          {"FD", "Förderunterricht D"},
                          {"FM", "Förderunterricht M"},
                          {"FE", "Förderunterricht E"},
                          {"TH", "Theater"},
                          {"HA", "Hausaufgabenbetr."}};

const Paare hauptschule = {{"D", "Deutsch"},
                           {"M", "Mathematik"},
                           {"E", "Englisch"},
                           {"BIO", "Biologie"},
                           {"PH", "Physik"},
                           {"CH", "Chemie"},
                           {"MNT", "Mat.-Naturw.-Techn."},
                           {"G", "Geschichte"},
                           {"EK", "Erdkunde"},
                           {"GK", "Gemeinschaftskunde"},
                           {"WZG", "Welt-Zeit-Gesellsch."},
                           {"WAG", "Wirtsch.-Arbeit-Ges."},
                           {"TE", "Technik"},
                           {"HTW", "Hauswirtschaft"},
                           {"AES", "Alltagskultur"},
                           {"WBS", "Wirtschaft u. Beruf"},
                           {"BK", "Bildende Kunst"},
                           {"MU", "Musik"},
                           {"MSG", "Musik-Sport-Gestalt."},
                           {"SP", "Sport"},
                           {"SW", "Schwimmen"},
                           {"EV", "Ev. Religion"},
                           {"RK", "Kath. Religion"},
                           {"ETH", "Ethik"},
                           {"INF", "Informatik"},
                           {"MB", "Medienbildung"},
                           {"BO", "Berufsorientierung"},
                           {"BP", "Betriebspraktikum"},
                           {"PRO", "Projektprüfung"},
                           {"KLS", "Klassenlehrerstunde"},
                           {"FD", "Förderunterricht D"},
                           {"FM", "Förderunterricht M"},
                           {"FE", "Förderunterricht E"},
                           {"DAZ", "Deutsch als Zweitspr"},
                           {"TH", "Theater"},
                           {"TX", "Textiles Werken"},
                           {"WE", "Werken"},
                           {"KOM", "Kompetenzanalyse"},
                           {"VKL", "Vorbereitungsklasse"},
                           {"HA", "Hausaufgabenbetr."},
                           {"SOZ", "Soziales Lernen"}};

const Paare foerderschule = {{"D", "Deutsch"},
                             {"M", "Mathematik"},
                             {"E", "Englisch"},
                             {"SU", "Sachunterricht"},
                             {"MNT", "Mat.-Naturw.-Techn."},
                             {"WZG", "Welt-Zeit-Gesellsch."},
                             {"WAG", "Wirtsch.-Arbeit-Ges."},
                             {"HTW", "Hauswirtschaft"},
                             {"TE", "Technik"},
                             {"TX", "Textiles Werken"},
                             {"WE", "Werken"},
                             {"BK", "Bildende Kunst"},
                             {"MU", "Musik"},
                             {"SP", "Sport"},
                             {"SW", "Schwimmen"},
                             {"EV", "Ev. Religion"},
                             {"RK", "Kath. Religion"},
                             {"ETH", "Ethik"},
                             {"INF", "Informatik"},
                             {"BO", "Berufsorientierung"},
                             {"BP", "Betriebspraktikum"},
                             {"KLS", "Klassenlehrerstunde"},
                             {"FD", "Förderunterricht D"},
                             {"FM", "Förderunterricht M"},
                             {"SOZ", "Soziales Lernen"},
                             {"PSY", "Psychomotorik"},
                             {"SPF", "Sprachförderung"}};

const Paare grundschule = {{"D", "Deutsch"},
                           {"M", "Mathematik"},
                           {"SU", "Sachunterricht"},
                           {"E", "Englisch"},
                           {"BK", "Bildende Kunst"},
                           {"MU", "Musik"},
                           {"SP", "Sport"},
                           {"SW", "Schwimmen"},
                           {"EV", "Ev. Religion"},
                           {"RK", "Kath. Religion"},
                           {"WE", "Werken"},
                           {"TX", "Textiles Werken"},
                           {"FD", "Förderunterricht D"},
                           {"FM", "Förderunterricht M"}};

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

QByteArray fachdatei(const Paare& faecher)
{
    QByteArray inhalt;
    for (int n = 0; n < FachSatz::Anzahl; ++n) {
        FachSatz f;
        FachLeeren(f, true);
        if (n < faecher.size()) {
            f.Kurz = QString::fromUtf8(faecher[n].first);
            f.Name = QString::fromUtf8(faecher[n].second);
        }
        inhalt += Satzcodec::inBytes(f);
    }
    return inhalt;
}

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
    const QString text = wert.toString();
    if (text.size() > breite)
        throw std::runtime_error(QStringLiteral("Titel zu lang in Satz %1: %2").arg(satz).arg(text).toStdString());
    for (const QChar c : text)
        if (Text1252::zeichenKodieren(c) == '?' && c != QLatin1Char('?'))
            throw std::runtime_error(
                QStringLiteral("Zeichen nicht darstellbar in Satz %1: %2").arg(satz).arg(text).toStdString());
    return text;
}

// The records in their numbered order; a record the list leaves out stays empty.
QByteArray captionsdatei(const QString& quelle)
{
    QFile f(quelle);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("%1 kann nicht gelesen werden").arg(quelle).toStdString());
    QJsonParseError fehler;
    const QJsonDocument dokument = QJsonDocument::fromJson(f.readAll(), &fehler);
    if (dokument.isNull())
        throw std::runtime_error(QStringLiteral("%1: %2").arg(quelle, fehler.errorString()).toStdString());
    QList<CaptionsSatz> saetze;
    for (const QJsonValue& eintrag : dokument.object().value(QStringLiteral("records")).toArray()) {
        const QJsonObject o = eintrag.toObject();
        const int nr = o.value(QStringLiteral("record")).toInt();
        if (nr < 1 || nr > 1000)
            throw std::runtime_error(QStringLiteral("Ungültige Satznummer %1").arg(nr).toStdString());
        while (saetze.size() < nr)
            saetze << Satzcodec::leer<CaptionsSatz>();
        CaptionsSatz& s = saetze[nr - 1];
        s.Titel = titel(o.value(QStringLiteral("Titel")), 30, nr);
        const QJsonArray zeilen = o.value(QStringLiteral("Zeile")).toArray();
        const QJsonArray kurz = o.value(QStringLiteral("Kurz")).toArray();
        for (int k = 1; k <= 50; ++k) {
            s.Zeile[k] = titel(zeilen.at(k - 1), 45, nr);
            s.Kurz[k] = titel(kurz.at(k - 1), 5, nr);
        }
    }
    QByteArray inhalt;
    for (const CaptionsSatz& s : saetze)
        inhalt += Satzcodec::inBytes(s);
    return inhalt;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: %s <Programmverzeichnis> <Captions.json>\n", argv[0]);
        return 2;
    }
    const QString ordner = MitTrenner(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(ordner);
    const QString titelquelle = QString::fromLocal8Bit(argv[2]);
    const QList<std::pair<QString, std::function<QByteArray()>>> dateien = {
        {ProfilDateiName, [] { return Satzcodec::inBytes(beispielprofil()); }},
        {QStringLiteral("FRSStandard.PVQ"), [] { return fachdatei(realschule); }},
        {QStringLiteral("FHSStandard.PVQ"), [] { return fachdatei(hauptschule); }},
        {QStringLiteral("FFSStandard.PVQ"), [] { return fachdatei(foerderschule); }},
        {QStringLiteral("FGSStandard.PVQ"), [] { return fachdatei(grundschule); }},
        {QStringLiteral("Abkuerz.PVQ"), [] { return abkuerzungsdatei(); }},
        {CaptionsDateiName, [&] { return captionsdatei(titelquelle); }}};
    try {
        for (const auto& [name, inhalt] : dateien)
            if (!DateiVorhanden(ordner + name))
                DateiErsetzen(ordner + name, inhalt());
    } catch (const std::exception& fehler) {
        std::fprintf(stderr, "%s\n", fehler.what());
        return 1;
    }
    return 0;
}
