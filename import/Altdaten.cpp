/*
 * Converts the old files of a school year, byte records of fixed length, into the records of the
 * new year's files. `altsatz` cuts out a record, `teil` a range within one of its fields, and
 * `roh` or `text` decode it; the conversion functions build on these and write nothing to disk.
 * `AltdatenEinlesen` runs them in order, classes before teachers because class teachers are looked
 * up in the converted classes, and gathers the results in one `Jahresstapel`. Its last step
 * replaces the files, so an exception on the way leaves them as they were.
 */
#include "import/Altdaten.h"

#include "core/Dateiroutinen.h"
#include "core/Dialogdienst.h"
#include "core/Jahresdateien.h"
#include "core/Laufzeitfehler.h"
#include "core/Satzdatei.h"
#include "core/Satzfelder.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "core/Text1252.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "import/Importtexte.h"
#include "import/Jahresstapel.h"

#include <algorithm>

namespace {

const QChar Cr = QLatin1Char('\r');

// Record n (from 1) of an old file, `laenge` bytes; what the file lacks reads as blanks.
QByteArray altsatz(const QByteArray& datei, int laenge, int n)
{
    // Record 3 of the room file, at 27 bytes a record, starts at byte 54.
    const qsizetype von = qsizetype(n - 1) * laenge;
    QByteArray satz = von < datei.size() ? datei.mid(von, laenge) : QByteArray();
    // A record cut by the end of the file keeps its bytes and is padded; one wholly past the end
    // becomes all blanks. Loops with a blank test therefore need no check of the file size.
    if (satz.size() < laenge)
        satz.append(laenge - satz.size(), ' ');
    return satz;
}

// Characters `von` to `bis` of the field at `versatz`, counted from 1 within the field (1 and 2
// are the leading bytes).
QByteArray teil(const QByteArray& satz, int versatz, int von, int bis)
{
    // Position 1 is the byte at `versatz` itself: 3 to 5 at offset 20 takes the bytes 22 to 24.
    return satz.mid(versatz + von - 1, bis - von + 1);
}

// As stored in the old file, without conversion of the letters.
QString roh(const QByteArray& satz, int versatz, int von, int bis)
{
    // Nothing is fitted here: the range alone decides the length of the hours and times read this
    // way.
    return Text1252::dekodieren(teil(satz, versatz, von, bis));
}

// German letters converted, fitted to `breite`.
QString text(const QByteArray& satz, int versatz, int von, int bis, int breite)
{
    QByteArray t = teil(satz, versatz, von, bis);
    // Most fields of an old file are blank: they share the empty record's blanks.
    if (std::all_of(t.cbegin(), t.cend(), [](char c) { return c == ' '; }))
        return Satzcodec::leerText(breite);
    // The umlaut conversion works on the old bytes, so it has to come before the decoding.
    return AufLängeBringen(Text1252::dekodieren(DosUmlauteWandeln(t)), breite);
}

void melden(Fortschritt* fortschritt, int wert)
{
    if (fortschritt)
        fortschritt->wert(wert);
}

void titel(Fortschritt* fortschritt, const QString& t)
{
    if (fortschritt)
        fortschritt->titel(t);
}

// The working-group entry `e` of an old slot into the first free entry of the slot in "AGKl",
// else in "AgK2".
bool agEintragen(KlasseSatz& ag1, KlasseSatz& ag2, int stunde, const QString& fach, const QString& lehrer,
                 const QString& raum, const QString& ug)
{
    // `ag1` is filled before `ag2` is touched, which gives twelve entries per slot.
    // `FreienPlatzSuchen` also returns the entry that already has this teacher, so a teacher whose
    // working group appears in several classes at the same hour takes one entry, with the room and
    // `UG` of the class read last.
    for (KlasseSatz* ag : {&ag1, &ag2}) {
        StundeSatz& s = ag->Stunde[stunde];
        const int i = FreienPlatzSuchen(lehrer, s);
        if (i <= 6) {
            s.Fach[i] = fach;
            s.Lehrer[i] = lehrer;
            s.Raum[i] = raum;
            s.UG[i] = ug;
            return true;
        }
    }
    return false;
}

Umgewandelt<FachSatz> faecherUmwandeln(const QByteArray& alt, bool realschule, Fortschritt* fortschritt)
{
    // The two subject files take neighbouring stretches of the progress bar, 106 to 165 and 166 to
    // 225, for up to 60 records each.
    const int basis = realschule ? 165 : 105;
    titel(fortschritt, realschule ? QStringLiteral("Es werden die Fachdaten Realschule umgewandelt!")
                                  : QStringLiteral("Es werden die Fachdaten umgewandelt!"));
    Umgewandelt<FachSatz> e;
    FachSatz leer;
    FachLeeren(leer, true);
    e.saetze.assign(FachSatz::Anzahl, leer);
    for (int n = 1; n <= Altdaten::Faecher; ++n) {
        melden(fortschritt, basis + n);
        const QByteArray satz = altsatz(alt, Altdaten::FachLaenge, n);
        // The first blank record ends the list, and the test takes in the two leading bytes as
        // well. `KlassenUmwandeln` differs: there a blank header is skipped and the search goes
        // on.
        if (IstLeer(roh(satz, 0, 1, 5)))
            break;
        // There is no break here, because the loop has to find the last record left out too. With
        // 53 old subjects the range becomes 51 to 53.
        if (n > FachSatz::Anzahl) {
            if (e.ausgelassenVon == 0)
                e.ausgelassenVon = n;
            e.ausgelassenBis = n;
            continue;
        }
        FachSatz& f = e.saetze[size_t(n - 1)];
        f.Kurz = text(satz, 0, 3, 5, 4);
        f.Name = text(satz, 5, 3, 17, 20);
        f.Folge1 = text(satz, 22, 3, 4, 2);
        if (realschule) {
            // One lower: the digits after blanks and an optional minus, none read as 0.
            const QString t = f.Folge1.trimmed();
            // The field has two characters, so `wert` stays below 100. "12" becomes "11"; a blank
            // field counts as 0 and becomes "-1".
            int i = 0;
            const bool minus = i < t.size() && t[i] == QLatin1Char('-');
            if (minus)
                ++i;
            int wert = 0;
            // `isDigit` also accepts digits of other scripts, so the code limit keeps to 0 to 9.
            // Reading stops at the first other character: "3a" counts as 3.
            for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i)
                wert = wert * 10 + t[i].digitValue();
            f.Folge1 = AufLängeBringen(QString::number((minus ? -wert : wert) - 1), 2);
        }
    }
    return e;
}

QString lehrerKurz(const QByteArray& satz)
{
    return text(satz, 0, 3, 5, 4);
}

// Subject, hours and the six classes of an assignment text at `versatz`.
void auftragLesen(const QByteArray& satz, int versatz, QString& fach, QString& std, Feld<QString, 1, 6>& klassen)
{
    // An assignment takes 27 bytes: 2 leading, 3 of subject, 4 of hours and six classes of 3.
    // Class 1 stands at 10 to 12 and class 6 at 25 to 27, which is why the callers step by 27.
    fach = text(satz, versatz, 3, 5, 4);
    std = roh(satz, versatz, 6, 9);
    for (int c = 1; c <= 6; ++c)
        klassen[c] = text(satz, versatz, 3 * c + 7, 3 * c + 9, 4); // as the classes themselves: "7\x9a" is 7Ü
}

} // namespace

Altdateinamen AlteDateinamenBilden(const QString& ordner, const QString& schuljahr)
{
    // The last five characters of "2005_06" are "05_06"; the file of lesson times carries no year.
    const QString jahr = schuljahr.right(5) + QStringLiteral(".pvq");
    Altdateinamen n;
    n.dat = ordner + QStringLiteral("dat") + jahr;
    n.rau = ordner + QStringLiteral("rau") + jahr;
    n.fah = ordner + QStringLiteral("fah") + jahr;
    n.far = ordner + QStringLiteral("far") + jahr;
    n.lea = ordner + QStringLiteral("lea") + jahr;
    n.leh = ordner + QStringLiteral("leh") + jahr;
    n.zeit = ordner + QStringLiteral("ZEIT.PVQ");
    return n;
}

int FreienPlatzSuchen(const QString& name, const StundeSatz& stunde)
{
    const QString gesucht = Trimmen(name);
    // A free entry ahead of the teacher's own would win, but `agEintragen` fills the entries from
    // 1 upwards without gaps, so the teacher is met first. With entry 1 held by "ABC" and the rest
    // empty, "ABC" gets 1 and another name gets 2.
    for (int i = 1; i <= 6; ++i)
        if (Trimmen(stunde.Lehrer[i]) == gesucht || IstLeer(stunde.Fach[i]))
            return i;
    return 7;
}

QString KlassenKürzelSuchen(const QString& text, const std::vector<KlasseSatz>& klassen)
{
    const QString gesucht = Trimmen(text);
    // The first match wins when a teacher leads several classes. A blank `text` would match a
    // class without a class teacher; `LehrerUmwandeln` stops at a blank `Kurz` before it could ask
    // for one.
    for (const KlasseSatz& k : klassen)
        if (Trimmen(k.KlLehrer) == gesucht)
            return AufLängeBringen(k.Kurz, 4);
    return QStringLiteral("    ");
}

std::vector<KlasseSatz> KlassenUmwandeln(const QByteArray& alt, const QString& schulart, Fortschritt* fortschritt)
{
    KlasseSatz leer;
    KlasseNeuesJahr(leer, true);
    // The vector gets its full size here and is not resized later, which keeps the two references
    // into it valid. Indexes 46 and 47 are records 47 and 48; the classes, 45 at most, end at
    // index 44 and cannot overwrite them.
    std::vector<KlasseSatz> klassen(KlasseSatz::Anzahl, leer);
    KlasseSatz& ag1 = klassen[46];
    KlasseSatz& ag2 = klassen[47];
    ag1.Kurz = QStringLiteral("AGKl");
    ag2.Kurz = QStringLiteral("AgK2");
    const QString art = AufLängeBringen(schulart.left(1), 1) + QLatin1Char(' ');

    titel(fortschritt, QStringLiteral("Es werden die Klassendaten umgewandelt!"));
    int ziel = 0; // classes found so far: a blank header leaves no gap
    for (int k = 1; k <= Altdaten::Klassen; ++k) {
        melden(fortschritt, k);
        // A class takes 56 records, a header and 55 slots. For class 2 `block` is 56, its header
        // is record 57 and its slots are records 58 to 112.
        const int block = (k - 1) * (Altdaten::Stunden + 1);
        const QByteArray kopf = altsatz(alt, Altdaten::KlassenLaenge, block + 1);
        if (IstLeer(roh(kopf, 0, 3, 20)))
            continue;
        // `ziel` advances only for a class with a header, while `block` follows the old position:
        // if the second header is blank, the class of the third block becomes record 2.
        KlasseSatz& klasse = klassen[size_t(ziel++)];
        klasse.Kurz = text(kopf, 0, 3, 5, 4);
        klasse.KlLehrer = text(kopf, 0, 6, 8, 4);
        klasse.KlRaum = text(kopf, 0, 9, 11, 4);
        klasse.Schueler = text(kopf, 20, 3, 4, 2);
        klasse.Jungen = text(kopf, 20, 5, 6, 2);
        klasse.Maedchen = text(kopf, 20, 7, 8, 2);
        klasse.KlStufe = text(kopf, 20, 9, 10, 2);
        klasse.Schulart = art;
        for (int s = 1; s <= Altdaten::Stunden; ++s) {
            const QByteArray satz = altsatz(alt, Altdaten::KlassenLaenge, block + s + 1);
            StundeSatz& stunde = klasse.Stunde[s];
            for (int e = 1; e <= 6; ++e) {
                // The 68 bytes hold four fields, at 0, 20, 40 and 60. Entry 1 takes characters 3
                // to 5 and entry 6 characters 18 to 20; `UG` has a single character per entry, at
                // 3 to 8.
                const QString fach = text(satz, 0, 3 * e, 3 * e + 2, 4);
                const QString lehrer = text(satz, 20, 3 * e, 3 * e + 2, 4);
                const QString raum = text(satz, 40, 3 * e, 3 * e + 2, 4);
                const QString ug = text(satz, 60, e + 2, e + 2, 4);
                // A working group goes into the collecting records only; entry `e` of the class
                // itself keeps the state it got from `leer`.
                if (Trimmen(fach) != QLatin1String("AG")) {
                    stunde.Fach[e] = fach;
                    stunde.Lehrer[e] = lehrer;
                    stunde.Raum[e] = raum;
                    stunde.UG[e] = ug;
                } else if (!agEintragen(ag1, ag2, s, fach, lehrer, raum, ug)) {
                    // Going on would lose the entry without a word, so a thirteenth teacher in a
                    // slot ends the whole takeover.
                    throw Laufzeitfehler(Fehlernummer::IndexAusserhalb, ZuVieleAGs(klasse.Kurz, s));
                }
            }
        }
    }
    return klassen;
}

bool KlassendateiAbgeschnitten(const QByteArray& alt)
{
    if (alt.size() % Altdaten::KlassenLaenge != 0)
        return true;
    const qsizetype saetze = alt.size() / Altdaten::KlassenLaenge;
    for (int k = 1; k <= Altdaten::Klassen; ++k) {
        const int block = (k - 1) * (Altdaten::Stunden + 1);
        // No record is left for this class, so the file ended between two blocks or after a blank
        // header; an empty file ends here at once and counts as whole. With 100 records, class 2
        // starts at 57 and would need 112, so a header there that is not blank means the file is
        // cut.
        if (block >= saetze)
            return false;
        // Read as the conversion reads it: a blank header skips its block.
        if (!IstLeer(roh(altsatz(alt, Altdaten::KlassenLaenge, block + 1), 0, 3, 20)) &&
            saetze < block + Altdaten::Stunden + 1)
            return true;
    }
    return false;
}

std::vector<RaumSatz> RäumeUmwandeln(const QByteArray& alt, Fortschritt* fortschritt)
{
    RaumSatz leer;
    RaumNeuesJahr(leer, true);
    std::vector<RaumSatz> raeume(RaumSatz::Anzahl, leer);
    titel(fortschritt, QStringLiteral("Es werden die Raumdaten umgewandelt!"));
    // At most 60 old rooms go into 69 records, so none can be left out and no range has to be
    // returned.
    for (int n = 1; n <= Altdaten::Raeume; ++n) {
        melden(fortschritt, 46 + n);
        const QByteArray satz = altsatz(alt, Altdaten::RaumLaenge, n);
        if (IstLeer(roh(satz, 0, 1, 5)))
            break;
        raeume[size_t(n - 1)].Kurz = text(satz, 0, 3, 5, 4);
        raeume[size_t(n - 1)].Bezeichnung = text(satz, 5, 3, 22, 20);
    }
    return raeume;
}

Umgewandelt<FachSatz> FächerHSUmwandeln(const QByteArray& alt, Fortschritt* fortschritt)
{
    return faecherUmwandeln(alt, false, fortschritt);
}

Umgewandelt<FachSatz> FächerRSUmwandeln(const QByteArray& alt, Fortschritt* fortschritt)
{
    return faecherUmwandeln(alt, true, fortschritt);
}

Umgewandelt<LehrerSatz> LehrerUmwandeln(const QByteArray& leh, const QByteArray& lea,
                                        const std::vector<KlasseSatz>& klassen, const QString& schulart,
                                        Fortschritt* fortschritt)
{
    LehrerSatz leer;
    LehrerNeuesJahr(leer, true, schulart);
    Umgewandelt<LehrerSatz> e;
    e.saetze.assign(LehrerSatz::Anzahl, leer);
    titel(fortschritt, QStringLiteral("Es werden die Lehrerdaten umgewandelt!"));
    for (int n = 1; n <= Altdaten::Lehrer; ++n) {
        const QByteArray satz = altsatz(leh, Altdaten::LehrerLaenge, n);
        if (IstLeer(roh(satz, 0, 3, 5)))
            break;
        melden(fortschritt, 225 + n);
        if (n > LehrerSatz::Anzahl) {
            if (e.ausgelassenVon == 0)
                e.ausgelassenVon = n;
            e.ausgelassenBis = n;
            continue;
        }
        // Record n of the assignment file belongs to teacher n by its position alone; the two
        // files must be read in step.
        const QByteArray plan = altsatz(lea, Altdaten::LehrauftragLaenge, n);
        // Layout 2 has a shorter name field; a line feed within the longer one marks it.
        const bool layout2 = satz.mid(9, 22).contains('\n');
        // The name in layout 2 has 15 characters instead of 20, so the fields behind it lie 5
        // bytes earlier: the title starts at 26 instead of 31. A field read from `satz` behind the
        // name needs the `- v`, one read from `plan` does not.
        const int v = layout2 ? 5 : 0;

        LehrerSatz& l = e.saetze[size_t(n - 1)];
        l.Kurz = lehrerKurz(satz);
        l.Anrede = text(satz, 5, 3, 4, 2);
        l.Name = text(satz, 9, 3, layout2 ? 17 : 22, 20);
        l.Titel = text(satz, 31 - v, 3, 12, 10);
        DeputatSatz& d = l.Deputat;
        // The pointers stand in the order of the values in the old record, four characters each:
        // `BezahltStd` at 3 to 6, `UnterrichtetStd` at 27 to 30. Another order here would store
        // hours under the wrong heading.
        QString* deputat[] = {&d.BezahltStd,   &d.AndereSchulenStd, &d.ErmaessigungStd, &d.AusgleichAlt,
                              &d.AusgleichNeu, &d.MehrarbeitStd,    &d.UnterrichtetStd};
        for (int i = 0; i < 7; ++i)
            *deputat[i] = roh(satz, 43 - v, 3 + 4 * i, 6 + 4 * i);
        // Each pair has 2 characters for `Art` and 4 for `Std`: pair 1 at 3 to 4 and 5 to 8, pair
        // 2 at 9 to 10 and 11 to 14.
        for (int j = 1; j <= 6; ++j) {
            l.Ermaessigung.Art[j] = roh(satz, 73 - v, 6 * j - 3, 6 * j - 2);
            l.Ermaessigung.Std[j] = roh(satz, 73 - v, 6 * j - 1, 6 * j + 2);
        }
        l.Vorname = text(satz, 111 - v, 3, 17, 15);
        l.Strasse = text(satz, 128 - v, 3, 22, 20);
        l.PlzOrt = text(satz, 150 - v, 3, 27, 25);
        l.Telefon = text(satz, 177 - v, 3, 17, 15);
        const QDate geboren = DatumAusText(text(satz, 194 - v, 3, 12, 10));
        // A date that cannot be read leaves the value of the empty record.
        l.Geburtsdatum = geboren.isValid() ? DatumsWert(geboren) : leer.Geburtsdatum;
        l.Lehrbefaehigung = text(satz, 206 - v, 3, 22, 20);
        l.Bemerkungen = text(satz, 228 - v, 3, 42, 24);
        // The 20 assignments fill the teacher record from offset 270 to its end at 810. The
        // planned ones start at 5, behind bytes that are not read, and end at 545.
        for (int k = 1; k <= 20; ++k) {
            LehrauftragSatz& a = l.Lehrauftrag[k];
            auftragLesen(satz, 270 - v + 27 * (k - 1), a.Fach, a.Std, a.Klasse);
            auftragLesen(plan, 5 + 27 * (k - 1), a.FachPlan, a.StdPlan, a.KlassePlan);
        }
        l.Klassenlehrer = KlassenKürzelSuchen(l.Kurz, klassen);
    }
    return e;
}

std::vector<ZeitSatz> ZeitenUmwandeln(const QByteArray& alt, std::vector<ZeitSatz> vorgabe, Fortschritt* fortschritt)
{
    // Brought to exactly 11 records first, so the loop may index them all even when the caller
    // passes fewer.
    vorgabe.resize(ZeitSatz::Anzahl, ZeitNeu());
    titel(fortschritt, QStringLiteral("Es werden die Zeiten umgewandelt!"));
    for (int n = 1; n <= ZeitSatz::Anzahl; ++n) {
        melden(fortschritt, 285 + n);
        // Without this test `altsatz` would supply blanks and they would replace the given time. A
        // file of 210 bytes has 10 records, so time 11 stays as passed in.
        if (qsizetype(n - 1) * Altdaten::ZeitLaenge >= alt.size())
            continue;
        const QByteArray satz = altsatz(alt, Altdaten::ZeitLaenge, n);
        vorgabe[size_t(n - 1)].Beginn = roh(satz, 0, 3, 7);
        vorgabe[size_t(n - 1)].Ende = roh(satz, 14, 3, 7);
    }
    return vorgabe;
}

namespace {

// A missing file is only reported; `AltdatenEinlesen` then goes on with its next step.
void fehlt(const QString& zeilen, Symbol symbol = Symbol::Information,
           const QString& titel = QStringLiteral("Keine Panik..."))
{
    MsgBox(zeilen, Knoepfe::Ok, symbol, titel);
}

QString nichtUebernommen(const QString& was, int von, int bis)
{
    // 0 means that nothing was left out; the empty string then adds no line to the report.
    if (von == 0)
        return {};
    return QStringLiteral("Nicht übernommen: ") + was + QLatin1Char(' ') + QString::number(von) +
           QStringLiteral(" bis ") + QString::number(bis) + Cr;
}

QString fachdateiDerHauptschule()
{
    // The setting for several school types takes precedence over the code. A code other than 2 or
    // 4 leads to `PfadFFS`, and so does text that is no number, which `toInt` reads as 0.
    if (Profil.MehrereSchularten.trimmed().compare(QLatin1String("j"), Qt::CaseInsensitive) == 0)
        return PfadFHS;
    switch (Trimmen(Profil.Schulart).toInt()) {
    case 2:
        return PfadFHS;
    case 4:
        return PfadFGS;
    default:
        return PfadFFS;
    }
}

[[noreturn]] void abgeschnitten(const QString& pfad, qsizetype groesse, int laenge, const QString& satzart = QString())
{
    throw Laufzeitfehler(Fehlernummer::IndexAusserhalb,
                         QStringLiteral("Die Datei %1 ist %2 Bytes lang; das ist keine ganze Zahl von Sätzen zu "
                                        "%3 Bytes%4. Sie ist wohl abgeschnitten.")
                             .arg(pfad)
                             .arg(groesse)
                             .arg(laenge)
                             .arg(satzart));
}

// The whole old file; a length that is no whole number of its records (a file cut off, or no
// file of this kind) is refused before anything is taken from it.
QByteArray altdateiLesen(const QString& pfad, int laenge)
{
    // An empty file passes the test, since 0 is a multiple of any length; the conversion then
    // finds no record in it.
    const QByteArray bytes = DateiGanzLesen(pfad);
    if (bytes.size() % laenge != 0)
        abgeschnitten(pfad, bytes.size(), laenge);
    return bytes;
}

// The old class file ends after its last class or after a blank header; only a class cut
// inside its block is refused.
QByteArray klassendateiLesen(const QString& pfad)
{
    const QByteArray bytes = DateiGanzLesen(pfad);
    // The 3808 bytes of a whole class, 56 records of 68, serve only the message. They cannot serve
    // as the test, because a file may end after a lone blank header.
    if (KlassendateiAbgeschnitten(bytes))
        abgeschnitten(pfad, bytes.size(), (Altdaten::Stunden + 1) * Altdaten::KlassenLaenge,
                      QStringLiteral(" (eine Klasse mit ihren 55 Stunden)"));
    return bytes;
}

} // namespace

QString AltdatenEinlesen(const QString& ordner, Fortschritt* fortschritt)
{
    const Altdateinamen alt = AlteDateinamenBilden(ordner, Schuljahr(QStringLiteral("_")));
    Jahresstapel stapel;
    QString bericht;

    if (DateiVorhanden(alt.dat)) {
        stapel.setzen(PfadDAT, KlassenUmwandeln(klassendateiLesen(alt.dat), Profil.Schulart, fortschritt));
        // A name enters the report only after its conversion has succeeded; the caller takes an
        // empty report to mean that nothing was converted.
        bericht += alt.dat + Cr;
    } else {
        fehlt(QStringLiteral("Keine Datendatei in diesem Verzeichnis gefunden!\rIn Velmora sind also keine "
                             "Klassendaten vorhanden!"));
    }

    if (DateiVorhanden(alt.rau)) {
        stapel.setzen(PfadRAU, RäumeUmwandeln(altdateiLesen(alt.rau, Altdaten::RaumLaenge), fortschritt));
        bericht += alt.rau + Cr;
    } else {
        fehlt(QStringLiteral("Keine Raumdatei in diesem Verzeichnis gefunden!\rDie Räume müssen also in Velmora "
                             "eingegeben werden!"));
    }

    // The member `alt` refers to a name in the outer `alt`, which outlives the loop. The messages
    // are plain literals, hence the `fromUtf8` where they are shown.
    const struct
    {
        const QString& alt;
        QString ziel;
        bool realschule;
        const char* fehlt;
    } fachschritte[] = {
        {alt.fah, fachdateiDerHauptschule(), false,
         "Keine Hauptschulfachdatei in diesem Verzeichnis gefunden!\rBei Realschulen ist das normal!"},
        {alt.far, PfadFRS, true,
         "Keine Realschulfachdatei in diesem Verzeichnis gefunden!\rBei Haupt- bzw. Förderschulen ist das normal!"},
    };
    for (const auto& schritt : fachschritte) {
        if (!DateiVorhanden(schritt.alt)) {
            fehlt(QString::fromUtf8(schritt.fehlt));
            continue;
        }
        const QByteArray bytes = altdateiLesen(schritt.alt, Altdaten::FachLaenge);
        const auto e =
            schritt.realschule ? FächerRSUmwandeln(bytes, fortschritt) : FächerHSUmwandeln(bytes, fortschritt);
        stapel.setzen(schritt.ziel, e.saetze);
        bericht += schritt.alt + Cr + nichtUebernommen(QStringLiteral("Fächer"), e.ausgelassenVon, e.ausgelassenBis);
    }

    if (DateiVorhanden(alt.leh)) {
        // The assignment file is looked for only in this branch: without a teacher file it is
        // neither converted nor reported.
        const QByteArray leh = altdateiLesen(alt.leh, Altdaten::LehrerLaenge);
        // Without the assignment file the planned halves stay blank; nothing is created there.
        const bool mitPlan = DateiVorhanden(alt.lea);
        const QByteArray lea = mitPlan ? altdateiLesen(alt.lea, Altdaten::LehrauftragLaenge) : QByteArray();
        // The classes come from `stapel`, where the first step has put the converted ones; the
        // files of the year are not replaced yet. If this step ran before the classes, the class
        // teachers would be looked up in other records.
        const auto klassen = Satzcodec::alleAusBytes<KlasseSatz>(stapel.inhalt(PfadDAT), KlasseSatz::Anzahl);
        const auto e = LehrerUmwandeln(leh, lea, klassen, Profil.Schulart, fortschritt);
        stapel.setzen(PfadLEH, e.saetze);
        bericht += alt.leh + Cr + (mitPlan ? alt.lea + Cr : QString()) +
                   nichtUebernommen(QStringLiteral("Lehrer"), e.ausgelassenVon, e.ausgelassenBis);
    } else {
        fehlt(QStringLiteral("Keine Lehrerdatei in diesem Verzeichnis gefunden!\rIn Velmora sind also keine "
                             "Lehrerdaten vorhanden!\rDies führt wahrscheinlich zu Problemen!"),
              Symbol::Kritisch, QStringLiteral("Schlecht..."));
    }

    if (DateiVorhanden(alt.zeit)) {
        stapel.setzen(PfadZEIT,
                      ZeitenUmwandeln(altdateiLesen(alt.zeit, Altdaten::ZeitLaenge), ZeitdateiSaetze(), fortschritt));
        bericht += alt.zeit + Cr;
    } else {
        fehlt(QStringLiteral("Keine Zeitdatei in diesem Verzeichnis gefunden!\rDie Unterrichtszeiten müssen also "
                             "in Velmora eingegeben werden!"));
    }

    // These two calls stay behind the last step that can refuse an old file. A new step has to put
    // its records into `stapel` before `ersetzen` runs.
    stapel.abwesenheitenNachziehen();
    stapel.ersetzen();
    return bericht;
}
