/*
 * Opens the year files and creates the missing ones. An opener looks for the selected year's file,
 * calls the creator when there is none, then opens the file and returns its number. Apart from an
 * old absence file that is merely renamed, a creator gathers its records in memory from last
 * year's file, a template or defaults and hands the finished bytes to DateiErsetzen, so the target
 * stays untouched until the sources have been read. Notices wait in one shared list until
 * AnlegeHinweiseAbholen empties it.
 */
#include "core/Jahresdateien.h"

#include "core/Dateiroutinen.h"
#include "core/Dialogdienst.h"
#include "core/Laufzeitfehler.h"
#include "core/Programm.h"
#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Schreibzugriff.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "core/Textroutinen.h"
#include "core/Umwandlung.h"
#include "core/Zahlen.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <utility>

namespace {

// Marked noreturn so that pfadVariable may end with this call and return nothing.
[[noreturn]] void argumentFehler()
{
    throw Laufzeitfehler(5, QStringLiteral("Ungültiger Prozeduraufruf oder ungültiges Argument"));
}

// A source (previous year's file, template) counts only when it holds something: an empty
// file, as earlier versions left behind when they opened a missing year, has nothing to carry.
bool quelleVorhanden(const QString& pfad)
{
    return DateiVorhanden(pfad) && QFileInfo(DateinameAufloesen(pfad)).size() > 0;
}

Satzdatei quelleOeffnen(const QString& pfad, int laenge)
{
    // Sources are only read, so opening one must not bring a missing file into being.
    return Satzdatei(DateinameAufloesen(pfad), laenge, Anlegen::BeimSchreiben);
}

// The records of a source, what it lacks read as blank records.
template <class S> std::vector<S> quelleLesen(const QString& pfad, int anzahl = S::Anzahl)
{
    // The temporary Satzdatei lasts until the records are read; the caller's vector no longer
    // depends on it.
    return SaetzeLesen<S>(quelleOeffnen(pfad, S::Laenge), anzahl);
}

// Joins the records without separators, in order, so that a record's place in the file follows
// from its number and S::Laenge.
template <class S> QByteArray alsBytes(const std::vector<S>& saetze)
{
    QByteArray inhalt;
    inhalt.reserve(qsizetype(saetze.size()) * S::Laenge);
    for (const S& s : saetze)
        inhalt += Satzcodec::inBytes(s);
    return inhalt;
}

// Goes through the records instead of copying the file byte by byte, so a source that is too short
// comes out filled up with blank records to S::Anzahl. A caller that wants only what the source
// holds passes AlleSaetze.
template <class S> QByteArray saetzeKopieren(const QString& quelle, int anzahl = S::Anzahl)
{
    return alsBytes(quelleLesen<S>(quelle, anzahl));
}

// Encodes the record once and repeats its bytes, which gives a full file of S::Anzahl equal
// records.
template <class S> QByteArray saetzeWiederholen(const S& satz)
{
    return Satzcodec::inBytes(satz).repeated(S::Anzahl);
}

QString vorjahrPfad(const QString& art)
{
    return JahresdateiPfad(art, -1);
}

// Files of the selected year are created before they are opened; a missing file of another
// year opens as empty without coming into being.
int16_t jahresdateiOeffnen(const QString& art, int laenge, int16_t versatz)
{
    return DateiOeffnenFrei(DateinameAufloesen(JahresdateiPfad(art, versatz)), laenge,
                            versatz == 0 ? Anlegen::Sofort : Anlegen::BeimSchreiben);
}

// The callers create a missing file first, so this one needs no choice about creation.
int16_t selbesJahrOeffnen(const QString& pfad, int laenge)
{
    return DateiOeffnenFrei(DateinameAufloesen(pfad), laenge);
}

// Finds the shared path variable for a kind plus letters, such as "STKon" + "RS". The table holds
// pointers, so the reference gives whatever path the variable holds at the time. A pair that is
// not listed, such as "F" + "GH", throws error 5; a new kind of file therefore needs its entry
// here.
const QString& pfadVariable(const QString& art)
{
    static const std::pair<const char*, QString*> variablen[] = {
        {"FRS", &PfadFRS},         {"FHS", &PfadFHS},         {"FFS", &PfadFFS},         {"FGS", &PfadFGS},
        {"STRS", &PfadSTRS},       {"STHS", &PfadSTHS},       {"STFS", &PfadSTFS},       {"STGS", &PfadSTGS},
        {"STKonRS", &PfadSTKonRS}, {"STKonHS", &PfadSTKonHS}, {"STKonFS", &PfadSTKonFS}, {"STKonGS", &PfadSTKonGS},
        {"PLRS", &PfadPLRS},       {"PLHS", &PfadPLHS},       {"PLFS", &PfadPLFS},       {"PLGS", &PfadPLGS},
        {"PLGH", &PfadPLGH}};
    for (const auto& [name, variable] : variablen)
        if (art == QLatin1String(name))
            return *variable;
    argumentFehler();
}

// Codes outside 1 to 4 give an empty text, which schulartdateiOeffnen answers with file number 0.
QString schulartBuchstaben(int16_t code)
{
    switch (code) {
    case 1:
        return QStringLiteral("RS");
    case 2:
        return QStringLiteral("HS");
    case 3:
        return QStringLiteral("FS");
    case 4:
        return QStringLiteral("GS");
    default:
        return {};
    }
}

// Planning files differ in two codes: 2 means GH here, and HS is reached by 5. So code 2 opens
// PLGH as planning file but FHS as subject file.
QString planungsBuchstaben(int16_t code)
{
    switch (code) {
    case 2:
        return QStringLiteral("GH");
    case 5:
        return QStringLiteral("HS");
    default:
        return schulartBuchstaben(code);
    }
}

// The callers give the first two lines; the third is the same for both, which is why their second
// line ends in a comma. "\r" separates the lines.
Meldung anlegenHinweis(const QString& zeile1, const QString& zeile2)
{
    return Meldung{zeile1 + QLatin1Char('\r') + zeile2 + QLatin1Char('\r') +
                       QStringLiteral("oder eine neue leere Datei anzulegen!"),
                   QStringLiteral("Das muss sein..."), Symbol::Information, Knoepfe::Ok};
}

// One list for the whole program, made on first use. It is returned by reference because merken
// appends to it and AnlegeHinweiseAbholen empties it.
std::vector<Meldung>& anlegeHinweise()
{
    static std::vector<Meldung> hinweise;
    return hinweise;
}

// Keeps the notices of a file created on demand for the window that opened it; a creation that
// failed leaves none, since no file came into being.
void merken(std::vector<Meldung> hinweise)
{
    auto& offen = anlegeHinweise();
    offen.insert(offen.end(), std::make_move_iterator(hinweise.begin()), std::make_move_iterator(hinweise.end()));
}

KlasseSatz arbeitsgemeinschaft(const QString& kurz)
{
    // The blank reset comes first, so that it cannot touch the Kurz and Schulart set after it.
    KlasseSatz satz;
    KlasseNeuesJahr(satz, true);
    satz.Kurz = kurz;
    satz.Schulart = Profil.Schulart;
    return satz;
}

// Names for the records behind the class rows (Klassenzeilen): when Kurz is blank there, the first
// of them becomes AGKl and each later one AgK2. A record that already has a name keeps it.
const QString AGKl = QStringLiteral("AGKl");
const QString AgK2 = QStringLiteral("AgK2");

// The common path of the school-type files: close the old number, create the file if missing,
// convert its layout, open it. The old file is closed even when the result is 0, so the caller
// must replace its number with the result in every case.
int16_t schulartdateiOeffnen(const QString& art, const QString& buchstaben, int laenge, int16_t dateinummer,
                             void (*anlegen)(const QString&))
{
    DateiSchliessen(dateinummer);
    if (buchstaben.isEmpty())
        return 0;
    const QString& pfad = pfadVariable(art + buchstaben);
    if (!DateiVorhanden(pfad))
        anlegen(buchstaben);
    // Must come before opening, which fixes the record length to today's `laenge`. It also runs
    // for a file that was there already, as that one may still have an older layout.
    UmwandelnVorDemOeffnen(art, buchstaben, Schuljahr(QStringLiteral("_")));
    return selbesJahrOeffnen(pfad, laenge);
}

// Copies a school type's file from the previous year, else from the template.
template <class S> void schulartdateiAnlegen(const QString& art, const QString& buchstaben, const QString& vorlage)
{
    // The target is a reference to the shared path variable, so the new file lands where the
    // opener looks for it next.
    const QString& ziel = pfadVariable(art + buchstaben);
    const QString vorjahr = vorjahrPfad(art + buchstaben);
    // Decided once, so that the conversion and the copy below speak of the same source.
    const bool ausVorjahr = quelleVorhanden(vorjahr);
    // An older layout of last year's file is converted before it is carried over, never copied as today's.
    if (ausVorjahr)
        UmwandelnVorDemOeffnen(art, buchstaben, Vorjahr(QStringLiteral("_")));
    // With neither last year's file nor a template, the reading yields blank records and the file
    // is still created full length.
    DateiErsetzen(ziel, saetzeKopieren<S>(ausVorjahr ? vorjahr : ProgrammPfad + vorlage));
}

} // namespace

// ---- Openers ------------------------------------------------------------------------------

int16_t KlassendateiOeffnen(int16_t versatz)
{
    // The check concerns the selected year whatever the offset is: opening last year's classes
    // also creates this year's file if it is missing. The other openers with an offset do the
    // same.
    if (!DateiVorhanden(PfadDAT))
        merken(KlassendateiAnlegen());
    return jahresdateiOeffnen(QStringLiteral("DAT"), KlasseSatz::Laenge, versatz);
}

int16_t LehrerdateiOeffnen(int16_t versatz)
{
    // A new teacher file brings the LAB file with it at once; one that already exists is left as
    // it is.
    if (!DateiVorhanden(PfadLEH)) {
        merken(LehrerdateiAnlegen());
        if (!DateiVorhanden(PfadLAB))
            LABDateiAnlegen();
    }
    return jahresdateiOeffnen(QStringLiteral("LEH"), LehrerSatz::Laenge, versatz);
}

int16_t LAWDateiOeffnen(int16_t versatz)
{
    // This creator returns no notices, so the file comes into being silently, as do LAB and RAU
    // below.
    if (!DateiVorhanden(PfadLAW))
        LAWDateiAnlegen();
    return jahresdateiOeffnen(QStringLiteral("LAW"), AbwesenheitSatz::Laenge, versatz);
}

int16_t LABDateiOeffnen(int16_t versatz)
{
    if (!DateiVorhanden(PfadLAB))
        LABDateiAnlegen();
    return jahresdateiOeffnen(QStringLiteral("LAB"), AbgangSatz::Laenge, versatz);
}

int16_t RaumdateiOeffnen(int16_t versatz)
{
    if (!DateiVorhanden(PfadRAU))
        RaumdateiAnlegen();
    return jahresdateiOeffnen(QStringLiteral("RAU"), RaumSatz::Laenge, versatz);
}

// The creator is handed over as a function and called with the letters only if the file is
// missing.
int16_t FachdateiOeffnen(int16_t code, int16_t dateinummer)
{
    return schulartdateiOeffnen(QStringLiteral("F"), schulartBuchstaben(code), FachSatz::Laenge, dateinummer,
                                FachdateiAnlegen);
}

int16_t StundentafelOeffnen(int16_t code, int16_t dateinummer)
{
    return schulartdateiOeffnen(QStringLiteral("ST"), schulartBuchstaben(code), StundentafelSatz::Laenge, dateinummer,
                                StundentafelAnlegen);
}

// Quotas use the same record type as the timetables of lessons, StundentafelSatz, but their own
// paths.
int16_t KontingentdateiOeffnen(int16_t code, int16_t dateinummer)
{
    return schulartdateiOeffnen(QStringLiteral("STKon"), schulartBuchstaben(code), StundentafelSatz::Laenge,
                                dateinummer, KontingentdateiAnlegen);
}

int16_t PlanungsdateiOeffnen(int16_t code, int16_t dateinummer)
{
    return schulartdateiOeffnen(QStringLiteral("PL"), planungsBuchstaben(code), LehrerbedarfSatz::Laenge, dateinummer,
                                PlanungsdateiAnlegen);
}

QString PlanungsdateiPfad(int16_t code)
{
    // Neither opens nor creates anything; codes outside 1 to 5 give an empty name instead of the
    // error pfadVariable would throw.
    const QString buchstaben = planungsBuchstaben(code);
    return buchstaben.isEmpty() ? QString() : DateinameAufloesen(pfadVariable(QStringLiteral("PL") + buchstaben));
}

int16_t ZeitdateiOeffnen()
{
    if (!DateiVorhanden(PfadZEIT))
        ZeitdateiAnlegen();
    return selbesJahrOeffnen(PfadZEIT, ZeitSatz::Laenge);
}

int16_t AbkuerzungsdateiOeffnen()
{
    return DateiOeffnenFrei(DateinameAufloesen(PfadAbkuerz), AbkuerzungSatz::Laenge, Anlegen::BeimSchreiben);
}

void KlasseLesen(int16_t satznr, KlasseSatz& satz, int16_t versatz)
{
    // Opens the file for this one record without taking a file number, so the caller has nothing
    // to close.
    const Satzdatei datei = quelleOeffnen(JahresdateiPfad(QStringLiteral("DAT"), versatz), KlasseSatz::Laenge);
    satz = datei.lesen<KlasseSatz>(satznr);
}

// ---- Creators -----------------------------------------------------------------------------

std::vector<Meldung> KlassendateiAnlegen()
{
    std::vector<Meldung> hinweise{
        anlegenHinweis(QStringLiteral("Für dieses Schuljahr ist noch keine Klassendatei angelegt!"),
                       QStringLiteral("Es wird versucht die Klassen vom letzten Schuljahr zu übernehmen,"))};
    const QString vorjahr = vorjahrPfad(QStringLiteral("DAT"));
    std::vector<KlasseSatz> klassen;
    if (quelleVorhanden(vorjahr)) {
        // Filled up to KlasseSatz::Anzahl, as is the blank case below, so that the loop over the
        // working-group records can index up to the last one.
        klassen = quelleLesen<KlasseSatz>(vorjahr);
        // The flag false resets a carried-over record for the new year; true sets up a blank one.
        for (KlasseSatz& satz : klassen)
            KlasseNeuesJahr(satz, false);
    } else {
        KlasseSatz leer;
        KlasseNeuesJahr(leer, true);
        klassen.assign(KlasseSatz::Anzahl, leer);
    }
    // A previous file cut short must not cost the year its working-group records.
    for (int n = KlasseSatz::Klassenzeilen + 1; n <= KlasseSatz::Anzahl; ++n)
        if (IstLeer(klassen[size_t(n - 1)].Kurz))
            klassen[size_t(n - 1)] = arbeitsgemeinschaft(n == KlasseSatz::Klassenzeilen + 1 ? AGKl : AgK2);
    DateiErsetzen(PfadDAT, alsBytes(klassen));
    return hinweise;
}

// Carries last year's teachers over one by one and collects those whose balance does not fit, so
// that the user gets one notice naming them all rather than one for each. It follows the notice
// about the new file.
std::vector<Meldung> LehrerdateiAnlegen()
{
    std::vector<Meldung> hinweise{
        anlegenHinweis(QStringLiteral("Für dieses Schuljahr ist noch keine Lehrerdatei angelegt!"),
                       QStringLiteral("Es wird versucht die Lehrer vom letzten Schuljahr zu übernehmen,"))};
    const QString vorjahr = vorjahrPfad(QStringLiteral("LEH"));
    std::vector<LehrerSatz> lehrer;
    if (quelleVorhanden(vorjahr)) {
        lehrer = quelleLesen<LehrerSatz>(vorjahr);
        QStringList nichtUebernommen;
        for (LehrerSatz& satz : lehrer) {
            // Must be read before LehrerNeuesJahr changes the record. Last year's closing balance
            // enters the new year with its sign turned: 3,5 there becomes -3,5 here. The value
            // serves only the notice.
            const float uebertrag = -float(ZahlLesen(satz.Deputat.AusgleichNeu));
            // A false result means the balance did not fit its field. The record still goes into
            // the new file with the others.
            if (!LehrerNeuesJahr(satz, false, Profil.Schulart))
                nichtUebernommen << Trimmen(satz.Kurz) + QStringLiteral(" (") + ZahlDeutsch(uebertrag, 1) +
                                        QStringLiteral(" Stunden)");
        }
        if (!nichtUebernommen.isEmpty())
            hinweise.push_back(Meldung{
                QStringLiteral("Der Ausgleich aus dem letzten Schuljahr passt bei ") +
                    nichtUebernommen.join(QStringLiteral(", ")) +
                    QStringLiteral(" nicht in das Stundenfeld, das nur -999 bis 9999 Stunden fasst!\rEr wird dort "
                                   "mit 0 Stunden übernommen."),
                QStringLiteral("Leider..."), Symbol::Ausruf, Knoepfe::Ok});
    } else {
        LehrerSatz leer;
        LehrerNeuesJahr(leer, true, Profil.Schulart);
        lehrer.assign(LehrerSatz::Anzahl, leer);
    }
    DateiErsetzen(PfadLEH, alsBytes(lehrer));
    return hinweise;
}

// This archive has no fixed length: AlleSaetze takes as many records as last year's file holds,
// and without one the new file is empty rather than full of blank records.
void LABDateiAnlegen()
{
    const QString vorjahr = vorjahrPfad(QStringLiteral("LAB"));
    // Complete records only; a cut-off tail ends the archive.
    DateiErsetzen(PfadLAB, quelleVorhanden(vorjahr) ? saetzeKopieren<AbgangSatz>(vorjahr, AlleSaetze) : QByteArray());
}

// Last year's absences are not carried over; unless the old file below exists, the year starts
// with blank records.
void LAWDateiAnlegen()
{
    // The absence file of an older version becomes the first year's absence file.
    const QString alt = DateinameAufloesen(DatenPfad + QStringLiteral("LAW2001.PVQ"));
    if (DateiVorhanden(alt)) {
        // Moved, not copied, so that a year created later no longer finds it and starts blank.
        DateiUmbenennen(alt, PfadLAW);
        return;
    }
    DateiErsetzen(PfadLAW, saetzeWiederholen(Satzcodec::leer<AbwesenheitSatz>()));
}

// Rooms are carried over unchanged; RaumNeuesJahr is needed only for the blank record of a first
// year.
void RaumdateiAnlegen()
{
    const QString vorjahr = vorjahrPfad(QStringLiteral("RAU"));
    if (quelleVorhanden(vorjahr)) {
        DateiErsetzen(PfadRAU, saetzeKopieren<RaumSatz>(vorjahr));
        return;
    }
    RaumSatz leer;
    RaumNeuesJahr(leer, true);
    DateiErsetzen(PfadRAU, saetzeWiederholen(leer));
}

// Only reads, so the times can be had without creating the file. Each way out gives
// ZeitSatz::Anzahl records.
std::vector<ZeitSatz> ZeitdateiSaetze()
{
    const QString vorjahr = vorjahrPfad(QStringLiteral("ZEIT"));
    if (quelleVorhanden(PfadZEITAlt))
        return quelleLesen<ZeitSatz>(PfadZEITAlt);
    if (quelleVorhanden(vorjahr))
        return quelleLesen<ZeitSatz>(vorjahr);
    return std::vector<ZeitSatz>(ZeitSatz::Anzahl, ZeitNeu());
}

void ZeitdateiAnlegen()
{
    DateiErsetzen(PfadZEIT, alsBytes(ZeitdateiSaetze()));
}

// For "RS" without a file of last year, the template is "FRSStandard.PVQ".
void FachdateiAnlegen(const QString& buchstaben)
{
    schulartdateiAnlegen<FachSatz>(QStringLiteral("F"), buchstaben,
                                   QStringLiteral("F") + buchstaben + QStringLiteral("Standard.PVQ"));
}

void StundentafelAnlegen(const QString& buchstaben)
{
    schulartdateiAnlegen<StundentafelSatz>(QStringLiteral("ST"), buchstaben,
                                           QStringLiteral("STaKon") + buchstaben + QStringLiteral(".PVQ"));
}

void KontingentdateiAnlegen(const QString& buchstaben)
{
    schulartdateiAnlegen<StundentafelSatz>(QStringLiteral("STKon"), buchstaben,
                                           QStringLiteral("STa") + buchstaben + QStringLiteral(".PVQ"));
}

void PlanungsdateiAnlegen(const QString& buchstaben)
{
    const QString art = QStringLiteral("PL") + buchstaben;
    const QString& ziel = pfadVariable(art);
    const QString vorjahr = vorjahrPfad(art);
    // No template belongs to this kind: without last year's file, the new one holds the single
    // default record LehrerbedarfNeu.
    if (quelleVorhanden(vorjahr))
        DateiErsetzen(ziel, saetzeKopieren<LehrerbedarfSatz>(vorjahr));
    else
        DateiErsetzen(ziel, Satzcodec::inBytes(LehrerbedarfNeu()));
}

std::vector<Meldung> AnlegeHinweiseAbholen()
{
    // Hands the list over and leaves an empty one in one step, so that no notice is shown twice.
    return std::exchange(anlegeHinweise(), {});
}

// Only forgets the numbers. Files still open under them must be closed beforehand, as nothing here
// can reach them afterwards.
void DateinummernLoeschen()
{
    DateinummerProfil = 0;
    DateinummerKlassen = 0;
    DateinummerFaecher = 0;
    DateinummerLehrer = 0;
    DateinummerRaeume = 0;
    DateinummerLAP = 0;
}

void DateiUmbenennen(const QString& von, const QString& nach)
{
    // Both names are checked before anything moves; if both are refused, the code for the target
    // is the one reported.
    int verweigert = SchreibenVerweigert(nach);
    if (verweigert == 0)
        verweigert = SchreibenVerweigert(von);
    if (verweigert)
        SchreibfehlerMelden(nach, verweigert);
    // With an error code, rename does not throw, so a failure is reported through
    // SchreibfehlerMelden like a refusal.
    std::error_code fehler;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(von).toStdString()),
                            std::filesystem::path(QFile::encodeName(nach).toStdString()), fehler);
    // Named as the user knows the file: the one in whose place the other is put.
    if (fehler)
        SchreibfehlerMelden(nach, fehler.value());
    // Holders of either name must reach the file that now stands there, as after DateiErsetzen.
    Satzdatei::alleFreigeben(von);
    // The target needs this too: a holder of the replaced file would otherwise go on with the old
    // contents.
    Satzdatei::alleFreigeben(nach);
}
