/*
 * Turns a timetable export of fixed-width lines into the class, teacher, room and subject files of
 * the selected year. UntisZeilen first checks the bytes and cuts them into lines; a Lauf then
 * walks these once, master data up to the first "U0" line and lesson blocks after it. Lessons find
 * their classes through the abbreviations read before, and the class teachers and working groups
 * are settled once all lessons are entered. The results stay in memory until the end, when a
 * Jahresstapel puts them in place together. Failures are thrown as UntisFehler, with the line
 * where one is to blame.
 */
#include "import/Untis.h"

#include "core/Dateiroutinen.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "core/Text1252.h"
#include "core/Textroutinen.h"
#include "import/Importtexte.h"
#include "import/Jahresstapel.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace {

constexpr int Zeilenbreite = 32;

QString keineUntisDatei(int zeile)
{
    return QStringLiteral("Die Datei ist keine UNTIS-Datei im alten Format (Zeile %1).").arg(zeile);
}

// Columns `von` to `bis` (from 1) of a line, as they stand.
QString spalten(const QString& zeile, int von, int bis)
{
    return zeile.mid(von - 1, bis - von + 1);
}

// The number the digits of a text form, blanks passed over, up to the first other character.
int zahlwert(const QString& text)
{
    int wert = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char(' '))
            continue;
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        // The cap keeps a long run of digits from overflowing, as at most 1000000 * 10 + 9 is
        // computed before it is cut back. " 1 2a3" gives 12, and a text without digits gives 0.
        wert = std::min(wert * 10 + (c.unicode() - '0'), 1000000);
    }
    return wert;
}

// Capital first letter of every blank-separated word, the rest small.
QString eigenname(const QString& text)
{
    // Lowering the whole text first leaves only the word beginnings to raise. Only a blank starts
    // a new word: "KLEINE TURNHALLE" becomes "Kleine Turnhalle", but "WERK-RAUM" becomes
    // "Werk-raum".
    QString ergebnis = text.toLower();
    bool wortanfang = true;
    for (QChar& c : ergebnis) {
        if (wortanfang && c != QLatin1Char(' '))
            c = c.toUpper();
        wortanfang = c == QLatin1Char(' ');
    }
    return ergebnis;
}

// True when `name` stands in `text` as whole words: no letter or digit touches it on either side.
bool alsWortEnthalten(const QString& text, const QString& name)
{
    // An empty name would be found at position 0, so a teacher record without a name could match a
    // class whose long name starts with a blank.
    if (name.isEmpty())
        return false;
    const auto wortzeichen = [](QChar c) { return c.isLetterOrNumber(); };
    // After a rejected hit the search goes on one character further: "Ott" in "Otto Ott" is
    // refused at 0, because an "o" follows, and accepted at 5.
    for (qsizetype pos = text.indexOf(name); pos >= 0; pos = text.indexOf(name, pos + 1)) {
        const qsizetype ende = pos + name.size();
        if ((pos == 0 || !wortzeichen(text[pos - 1])) && (ende == text.size() || !wortzeichen(text[ende])))
            return true;
    }
    return false;
}

// "k0", "KO", "ko" ...: a class line mistyped, not a line of another kind.
bool beschaedigteKlassenzeile(const QString& art)
{
    return art.size() == 2 && art != QLatin1String("K0") && art[0].toUpper() == QLatin1Char('K') &&
           (art[1] == QLatin1Char('0') || art[1].toUpper() == QLatin1Char('O'));
}

// Fields come padded to their width, so "AB  " and "AB" must count as the same abbreviation.
bool gleichesKuerzel(const QString& a, const QString& b)
{
    return Trimmen(a) == Trimmen(b);
}

// One lesson entry of a "U1" line. `von` and `bis` are places, from 1, in the class list of its
// block; they can be set only when the whole block is read, because a blank `bereich` stands for
// all its classes.
struct Eintrag
{
    int von = 0, bis = 0;
    QString bereich, lehrer, fach;
};

// One teacher and subject with the classes taught together. `klasse` and `klasseNr` run in
// parallel, so whoever adds to one must add to the other; the text is kept for the report.
struct Kombination
{
    QString lehrer, fach;
    std::vector<QString> klasse;
    std::vector<int> klasseNr; // 0 not in the class file, -1 blank place
};

// One round of codes: index i of each array belongs to combination i of the block. Places that the
// codes do not reach stay empty.
struct Platz
{
    std::array<QString, Untis::Kombinationen> code;
    std::array<QString, Untis::Kombinationen> raum;
    std::array<int, Untis::Kombinationen> zeile{}; // the "PL" line of each code
};

// One import run, to be used once: nr_ only moves forward, and the record lists are filled along
// the way. Each step in ausfuehren builds on what the steps before it have filled, so their order
// is fixed.
class Lauf
{
public:
    Lauf(const QStringList& zeilen, bool neu, Fortschritt* fortschritt)
        : zeilen_(zeilen), neu_(neu), fortschritt_(fortschritt)
    {
    }

    // Runs in three stages that differ in how a failure is reported: preparing and saving name no
    // line, reading names the line in the buffer. The year's files are replaced only by the last
    // call of the last stage, so a failure while reading leaves them as they were.
    UntisBericht ausfuehren(const std::function<bool()>& agVerschieben)
    {
        // A failure of the year's files comes from no line of the export: it names none.
        try {
            dateienVorbereiten();
        } catch (const Laufzeitfehler& f) {
            throw UntisFehler(f.beschreibung(), 0, QString());
        }
        try {
            if (fortschritt_)
                fortschritt_->start(1, int(zeilen_.size()) + 1);
            stammdatenLesen();
            ungenannteLehrerBehalten();
            unterrichtLesen();
            if (fortschritt_)
                fortschritt_->ende();
            // The question whether to move working groups is put only after all lessons are read;
            // without a callback the answer is no.
            klassenlehrerUndAGs(agVerschieben && agVerschieben());
        } catch (const UntisFehler&) {
            throw;
        } catch (const Laufzeitfehler& f) {
            throw UntisFehler(f.beschreibung(), pufferNr(), zeilen_.value(pufferNr() - 1));
        }
        try {
            stapel_.setzen(PfadDAT, klassen_);
            stapel_.setzen(PfadLEH, lehrer_);
            // Compares the staged teacher file with the one still on the disk, so it must stand
            // after the staging of PfadLEH and before ersetzen.
            stapel_.abwesenheitenNachziehen();
            stapel_.setzen(PfadRAU, raeume_);
            if (!fachdatei_.isEmpty())
                stapel_.setzen(fachdatei_, faecher_);
            stapel_.ersetzen();
        } catch (const Laufzeitfehler& f) {
            throw UntisFehler(f.beschreibung(), 0, QString());
        }
        return bericht_;
    }

private:
    const QStringList& zeilen_;
    bool neu_;
    Fortschritt* fortschritt_;
    Jahresstapel stapel_;
    // Empty when the school type has no subject file; a subject line with an abbreviation, or a
    // lesson entered for a class, is then refused.
    QString fachdatei_;
    std::vector<KlasseSatz> klassen_;
    std::vector<LehrerSatz> lehrer_;
    std::vector<RaumSatz> raeume_;
    std::vector<FachSatz> faecher_;
    std::array<QString, Untis::Klassen + 1> langname_;
    // The teachers of the year before a repeated import, each taken at most once by its abbreviation.
    std::vector<LehrerSatz> bisherigeLehrer_;
    // Parallel to bisherigeLehrer_: true once the export has listed that teacher.
    std::vector<bool> lehrerGenannt_;
    // The line whose code placed each entry of each slot, for the messages about working groups.
    std::vector<std::array<std::array<int, 7>, 56>> herkunft_;
    UntisBericht bericht_;
    int nr_ = 0; // the line in the buffer, from 1; 0 before the first

    // Empty outside the list, so that at the end art() matches no kind of line.
    QString zeile() const { return nr_ >= 1 && nr_ <= zeilen_.size() ? zeilen_[nr_ - 1] : QString(); }
    // The line a failure names: past the end, the last one read.
    int pufferNr() const { return std::min(nr_, int(zeilen_.size())); }
    QString art() const { return zeile().left(2); }
    bool amEnde() const { return nr_ > zeilen_.size(); }
    void weiter()
    {
        ++nr_;
        if (fortschritt_ && !amEnde())
            fortschritt_->wert(nr_ + 1);
    }
    [[noreturn]] void fehler(const QString& grund) const { fehlerBei(grund, pufferNr()); }
    [[noreturn]] void fehlerBei(const QString& grund, int nr) const
    {
        throw UntisFehler(grund, nr, zeilen_.value(nr - 1));
    }
    // A line that the import does not use goes into the report, with its number and text.
    void uebergehen() { bericht_.uebergangen << QStringLiteral("Zeile %1: %2").arg(nr_).arg(zeile().trimmed()); }

    // A repeated import starts from the records on the disk. stammdatenLesen then overwrites
    // abbreviation and name by position, from the first record on, so records beyond the last
    // listed room or subject stay as they were read.
    template <class S> std::vector<S> behaltenOderNeu(const QString& pfad, const std::function<void(S&)>& leer)
    {
        if (!neu_ && DateiVorhanden(pfad))
            return SaetzeLesen<S>(pfad);
        std::vector<S> saetze(size_t{S::Anzahl});
        for (S& s : saetze)
            leer(s);
        return saetze;
    }

    void dateienVorbereiten()
    {
        bericht_.zeilen = int(zeilen_.size());
        // The class records start anew even in a repeated import. The two behind the 46 classes
        // collect the working groups; klasseSuchen finds them as numbers 47 and 48, so a lesson
        // block can also name them directly.
        klassen_.resize(KlasseSatz::Anzahl);
        for (KlasseSatz& k : klassen_)
            KlasseNeuesJahr(k, true);
        klassen_[46].Kurz = QStringLiteral("AGKl");
        klassen_[47].Kurz = QStringLiteral("AgK2");
        klassen_[46].Schulart = klassen_[47].Schulart = Profil.Schulart;
        lehrer_.assign(size_t{LehrerSatz::Anzahl}, neuerLehrer());
        if (!neu_ && DateiVorhanden(PfadLEH)) {
            // Up to the first blank abbreviation, where every reader's list ends.
            for (const LehrerSatz& l : SaetzeLesen<LehrerSatz>(PfadLEH)) {
                if (Trimmen(l.Kurz).isEmpty())
                    break;
                bisherigeLehrer_.push_back(l);
            }
            lehrerGenannt_.assign(bisherigeLehrer_.size(), false);
        }
        // Zero means that no line placed the entry. Slots run from 1 to 55 and entries from 1 to
        // 6, so index 0 of both stays unused.
        herkunft_.assign(klassen_.size(), {});
        raeume_ = behaltenOderNeu<RaumSatz>(PfadRAU, [](RaumSatz& r) { RaumNeuesJahr(r, true); });
        switch (zahlwert(Profil.Schulart)) {
        case 1:
            fachdatei_ = PfadFRS;
            break;
        case 2:
            fachdatei_ = PfadFHS;
            break;
        case 3:
            fachdatei_ = PfadFFS;
            break;
        case 4:
            fachdatei_ = PfadFGS;
            break;
        default:
            break;
        }
        if (!fachdatei_.isEmpty())
            faecher_ = behaltenOderNeu<FachSatz>(fachdatei_, [](FachSatz& f) { FachLeeren(f, true); });
    }

    static LehrerSatz neuerLehrer()
    {
        LehrerSatz l;
        LehrerNeuesJahr(l, true, Profil.Schulart);
        return l;
    }

    // A repeated import keeps a teacher's salutation, personal data and account by his
    // abbreviation, wherever the export lists him; a teacher new to the year gets a new record.
    LehrerSatz bisherigerLehrer(const QString& kurz)
    {
        for (size_t i = 0; i < bisherigeLehrer_.size(); ++i) {
            // The mark serves twice: a record is handed out only once, and the records left
            // unmarked are the ones that ungenannteLehrerBehalten appends.
            if (!lehrerGenannt_[i] && gleichesKuerzel(bisherigeLehrer_[i].Kurz, kurz)) {
                lehrerGenannt_[i] = true;
                return bisherigeLehrer_[i];
            }
        }
        return neuerLehrer();
    }

    // The teachers of the year that the export no longer lists stay, after the listed ones, and
    // the report names them.
    void ungenannteLehrerBehalten()
    {
        size_t frei = 0;
        // The listed teachers fill the front of the list without gaps, so the first blank
        // abbreviation marks its end. The others follow there in their old order.
        while (frei < lehrer_.size() && !Trimmen(lehrer_[frei].Kurz).isEmpty())
            ++frei;
        for (size_t i = 0; i < bisherigeLehrer_.size(); ++i) {
            if (lehrerGenannt_[i])
                continue;
            if (frei >= lehrer_.size())
                fehler(QStringLiteral("Mit den Lehrern des Schuljahres, die die UNTIS-Datei nicht nennt, wären es mehr "
                                      "als 75 Lehrer."));
            lehrer_[frei++] = bisherigeLehrer_[i];
            bericht_.behalteneLehrer << Trimmen(bisherigeLehrer_[i].Kurz);
        }
    }

    // The record index (from 0) the next line of a kind takes, refusing one line too many.
    int naechster(int& zaehler, int grenze, const QString& zuviel) const
    {
        if (zaehler >= grenze)
            fehler(zuviel);
        return zaehler++;
    }

    // Goes through the lines up to the first "U0" and stops on it, so that unterrichtLesen goes on
    // from there; without such a line it runs to the end and no lessons are read. Each known kind
    // with an abbreviation fills the next record of its list, in the order of the export.
    void stammdatenLesen()
    {
        int klassen = 0, lehrer = 0, raeume = 0, faecher = 0;
        int k2Ziel = -1; // -1 before the first class line, 0 after a class line passed over
        std::set<QString> klassenKurz, lehrerKurz;
        weiter();
        for (; !amEnde(); weiter()) {
            const QString a = art();
            if (a == QLatin1String("U0"))
                return;
            // Pupil counts belong to the last class line, across lines of other kinds; only a line
            // that reads as a damaged class line ("k06b") ends the link, so that its pupils do not
            // land on the class before.
            if (k2Ziel > 0 && beschaedigteKlassenzeile(a))
                k2Ziel = 0;
            const QString kurz = spalten(zeile(), 3, 6);
            const QString name = spalten(zeile(), 8, 25);
            const bool ohneKurz = Trimmen(kurz).isEmpty();
            if (a == QLatin1String("K0")) {
                // Set before the checks below, so that a class line without an abbreviation does
                // not leave its pupil counts to the class before.
                k2Ziel = 0;
                if (ohneKurz)
                    continue;
                // klasseSuchen stops at the first match, so a second class with the same
                // abbreviation would get no lessons.
                if (!klassenKurz.insert(Trimmen(kurz)).second)
                    fehler(QStringLiteral("Das Klassenkürzel %1 kommt mehrfach vor.").arg(Trimmen(kurz)));
                const int i =
                    naechster(klassen, Untis::Klassen, QStringLiteral("Die UNTIS-Datei enthält mehr als 46 Klassen."));
                KlasseSatz& k = klassen_[size_t(i)];
                k.Kurz = kurz;
                langname_[size_t(i + 1)] = name;
                k.KlRaum = spalten(zeile(), 26, 29);
                k.Schulart = Profil.Schulart;
                k.KlStufe = ZahlAusText(kurz);
                k2Ziel = i + 1;
            } else if (a == QLatin1String("K2")) {
                // Tested before k2Ziel, so a line lacking either count is passed over in silence,
                // even before the first class.
                if (spalten(zeile(), 3, 5) == QLatin1String("   ") || spalten(zeile(), 7, 9) == QLatin1String("   "))
                    continue;
                if (k2Ziel < 0)
                    fehler(QStringLiteral("Schülerzahlen vor der ersten Klasse."));
                if (k2Ziel == 0) {
                    uebergehen();
                    continue;
                }
                KlasseSatz& k = klassen_[size_t(k2Ziel - 1)];
                k.Maedchen = spalten(zeile(), 3, 4);
                k.Jungen = spalten(zeile(), 7, 8);
                k.Schueler = QString::number(zahlwert(k.Maedchen) + zahlwert(k.Jungen)).left(2);
            } else if (a == QLatin1String("L0")) {
                if (ohneKurz || Trimmen(kurz) == QLatin1String("?"))
                    continue;
                if (!lehrerKurz.insert(Trimmen(kurz)).second)
                    fehler(QStringLiteral("Das Lehrerkürzel %1 kommt mehrfach vor.").arg(Trimmen(kurz)));
                LehrerSatz& l = lehrer_[size_t(
                    naechster(lehrer, Untis::Lehrer, QStringLiteral("Die UNTIS-Datei enthält mehr als 75 Lehrer.")))];
                // The old record comes first and the export's fields go over it; the other way
                // round, this assignment would undo them.
                l = bisherigerLehrer(kurz);
                l.Kurz = kurz;
                l.Name = name;
                l.Schulart = Profil.Schulart;
            } else if (a == QLatin1String("R0")) {
                if (ohneKurz)
                    continue;
                RaumSatz& r = raeume_[size_t(
                    naechster(raeume, Untis::Raeume, QStringLiteral("Die UNTIS-Datei enthält mehr als 69 Räume.")))];
                r.Kurz = kurz;
                r.Bezeichnung = eigenname(name);
            } else if (a == QLatin1String("F0")) {
                if (ohneKurz)
                    continue;
                if (fachdatei_.isEmpty())
                    fehler(keineFachdatei());
                FachSatz& f = faecher_[size_t(
                    naechster(faecher, Untis::Faecher, QStringLiteral("Die UNTIS-Datei enthält mehr als 50 Fächer.")))];
                f.Kurz = kurz;
                f.Name = eigenname(name);
            } else {
                uebergehen();
            }
        }
    }

    static QString keineFachdatei()
    {
        return QStringLiteral("Für die Schulart des Schulprofils gibt es keine Fachdatei.");
    }

    // Record number 1 to 48 of a class, 0 when the class file lacks it, -1 for a blank abbreviation.
    int klasseSuchen(const QString& kurz) const
    {
        // Without this test a blank place would match the first class record whose abbreviation is
        // blank.
        if (Trimmen(kurz).isEmpty())
            return -1;
        for (size_t i = 0; i < klassen_.size(); ++i)
            if (gleichesKuerzel(klassen_[i].Kurz, kurz))
                return int(i) + 1;
        return 0;
    }

    // Reads block after block: "U1" lines with classes and lesson entries, then "PL" lines with
    // the time codes. A block is collected whole before it is entered, because ranges refer to its
    // complete class list and the codes are dealt out by the number of its combinations.
    void unterrichtLesen()
    {
        while (!amEnde()) {
            for (; !amEnde() && art() != QLatin1String("U1"); weiter())
                if (art() != QLatin1String("U0"))
                    uebergehen();
            if (amEnde())
                return;
            std::vector<Eintrag> eintraege;
            std::vector<QString> blockklassen;
            bool verworfen = false;
            for (; !amEnde(); weiter()) {
                const QString a = art();
                if (a == QLatin1String("PL"))
                    break;
                // A "U0" line before any "PL" line drops the block collected so far, as it has no
                // time codes.
                if (a == QLatin1String("U0")) {
                    verworfen = true;
                    break;
                }
                if (a != QLatin1String("U1")) {
                    uebergehen();
                    continue;
                }
                const QString klasse = spalten(zeile(), 6, 9);
                if (klasse != QLatin1String("    ")) {
                    if (blockklassen.size() == size_t(Untis::Klassen))
                        blockklassen.back() = klasse;
                    else
                        blockklassen.push_back(klasse);
                }
                // A line with nothing in columns 21 to 29 can still add its class to the block,
                // but no lesson entry.
                if (!Trimmen(spalten(zeile(), 21, 29)).isEmpty()) {
                    Eintrag e{0, 0, spalten(zeile(), 4, 5), spalten(zeile(), 11, 14), spalten(zeile(), 16, 19)};
                    if (eintraege.size() == size_t(Untis::Eintraege))
                        eintraege.back() = e;
                    else
                        eintraege.push_back(e);
                }
            }
            if (verworfen)
                continue;
            for (Eintrag& e : eintraege) {
                if (Trimmen(e.bereich).isEmpty()) {
                    e.von = 1;
                    e.bis = int(blockklassen.size());
                } else {
                    // With "13" the entry covers the first, second and third class of the block.
                    e.von = zahlwert(e.bereich.left(1));
                    e.bis = zahlwert(e.bereich.mid(1, 1));
                }
            }
            const std::vector<Kombination> kombinationen = kombinationenBilden(eintraege, blockklassen);
            // Called even for a block without entries, so its "PL" lines are consumed here and do
            // not appear in the report as skipped.
            const std::vector<Platz> plaetze = platzierungenLesen(int(kombinationen.size()));
            if (!eintraege.empty() && !plaetze.empty())
                stundenEintragen(kombinationen, plaetze);
        }
    }

    // Joins neighbouring entries of the same teacher into one combination: entries of AB, AB, CD,
    // AB give three, the first with the classes of the first two entries. Where joined entries
    // differ in subject, the last one stands.
    std::vector<Kombination> kombinationenBilden(const std::vector<Eintrag>& eintraege,
                                                 const std::vector<QString>& blockklassen) const
    {
        std::vector<Kombination> kombinationen;
        for (size_t j = 0; j < eintraege.size();) {
            if (kombinationen.size() == size_t(Untis::Kombinationen))
                fehler(QStringLiteral("Ein Unterrichtsblock hat mehr als 10 Lehrer-Fach-Verbindungen."));
            Kombination& k = kombinationen.emplace_back();
            do {
                const Eintrag& e = eintraege[j];
                k.lehrer = e.lehrer;
                k.fach = e.fach;
                for (int p = e.von; p <= e.bis; ++p) {
                    if (k.klasse.size() == size_t(Untis::Klassenplaetze))
                        fehler(QStringLiteral("Ein Unterricht hat mehr als 12 Klassen."));
                    // A range past the end of the class list yields blank places, which count
                    // towards the twelve but receive no lesson.
                    const QString klasse =
                        p >= 1 && p <= int(blockklassen.size()) ? blockklassen[size_t(p - 1)] : QString();
                    k.klasse.push_back(klasse);
                    k.klasseNr.push_back(klasseSuchen(klasse));
                }
                ++j;
            } while (j < eintraege.size() && Trimmen(eintraege[j].lehrer) == Trimmen(eintraege[j - 1].lehrer));
        }
        return kombinationen;
    }

    // Deals the codes out to the combinations in turn, across fields and lines. With two
    // combinations, the codes 101, 102, 301, 302 make two placements: the first combination gets
    // 101 and 301, the second 102 and 302.
    std::vector<Platz> platzierungenLesen(int kombinationen)
    {
        std::vector<Platz> plaetze;
        int k = 0;
        for (; !amEnde() && art() == QLatin1String("PL"); weiter()) {
            static const int felder[3][2] = {{3, 6}, {11, 14}, {19, 22}};
            for (const auto& feld : felder) {
                const QString code = spalten(zeile(), feld[0], feld[0] + 2);
                // A blank field does not advance k, so the next code found takes its turn.
                if (Trimmen(code).isEmpty() || kombinationen == 0)
                    continue;
                if (++k > kombinationen || plaetze.empty()) {
                    k = 1;
                    if (plaetze.size() == size_t(Untis::Platzierungen))
                        fehler(QStringLiteral("Ein Unterrichtsblock hat mehr als 10 Platzierungen."));
                    plaetze.emplace_back();
                }
                plaetze.back().code[size_t(k - 1)] = code;
                plaetze.back().raum[size_t(k - 1)] = spalten(zeile(), feld[1], feld[1] + 3);
                plaetze.back().zeile[size_t(k - 1)] = nr_;
            }
        }
        return plaetze;
    }

    void stundenEintragen(const std::vector<Kombination>& kombinationen, const std::vector<Platz>& plaetze)
    {
        // Enters each combination at its placements for each of its classes. Blank places and
        // classes that the class file lacks are passed over without a report; a code that names no
        // slot and a slot already full are reported.
        for (size_t i = 0; i < kombinationen.size(); ++i) {
            const Kombination& komb = kombinationen[i];
            for (const Platz& platz : plaetze) {
                const QString& code = platz.code[i];
                if (Trimmen(code).isEmpty())
                    continue; // a combination the last placement's codes did not reach
                const int s = UntisStundeIndex(code);
                for (size_t k = 0; k < komb.klasse.size(); ++k) {
                    if (komb.klasseNr[k] <= 0)
                        continue;
                    const size_t x = size_t(komb.klasseNr[k] - 1);
                    const int g = s == 0 ? 0 : eintragen(klassen_[x].Stunde[s], komb, platz.raum[i]);
                    if (g == 0)
                        nichtEingetragen(komb.klasse[k], code, s, komb);
                    else
                        herkunft_[x][size_t(s)][size_t(g)] = platz.zeile[i];
                }
            }
        }
    }

    // Into the first entry of the slot without a subject; that entry, or 0 when all six hold one.
    static int eintragen(StundeSatz& stunde, const Kombination& komb, const QString& raum)
    {
        for (int g = 1; g <= 6; ++g) {
            if (Trimmen(stunde.Fach[g]).isEmpty()) {
                stunde.Fach[g] = komb.fach;
                stunde.Lehrer[g] = komb.lehrer;
                stunde.Raum[g] = raum;
                return g;
            }
        }
        return 0;
    }

    // A code that names no slot of the week stands as the file gives it: "Montag 0. Stunde" is
    // the midday period (code 111), not the code 100.
    void nichtEingetragen(const QString& klasse, const QString& code, int s, const Kombination& komb)
    {
        const QString stunde = s == 0 ? QStringLiteral("Stundencode ") + code.trimmed() : StundeBenennen(s);
        bericht_.nichtEingetragen
            << QStringLiteral("%1 %2 %3 %4").arg(Trimmen(klasse), stunde, Trimmen(komb.fach), Trimmen(komb.lehrer));
    }

    bool istAG(const QString& fach) const
    {
        if (fachdatei_.isEmpty())
            fehler(keineFachdatei());
        // The first subject with this abbreviation decides; one missing from the subject file
        // counts as no working group.
        for (const FachSatz& f : faecher_)
            if (gleichesKuerzel(f.Kurz, fach))
                return IstAG(f.Name.toUpper()) == 1;
        return false;
    }

    // Finds the class teacher through the long name of the class, then, if wanted, moves the
    // working groups out of its slots. It needs the teachers and the lessons complete, so it runs
    // after both are read.
    void klassenlehrerUndAGs(bool verschieben)
    {
        if (fortschritt_)
            fortschritt_->start(1, Untis::Klassen);
        for (int x = 1; x <= Untis::Klassen; ++x) {
            if (fortschritt_)
                fortschritt_->wert(x);
            // Works on a copy that is written back below. Meanwhile agVerschieben changes only the
            // two records behind the 46 classes, so writing it back undoes nothing.
            KlasseSatz k = klassen_[size_t(x - 1)];
            k.KlLehrer = QStringLiteral("    ");
            const QString& langname = langname_[size_t(x)];
            if (!Trimmen(langname).isEmpty()) {
                for (const LehrerSatz& l : lehrer_) {
                    // The first match wins, and the teachers listed by the export stand before
                    // those kept from the year.
                    if (alsWortEnthalten(langname, Trimmen(l.Name))) {
                        k.KlLehrer = l.Kurz;
                        break;
                    }
                }
            }
            for (int s = 1; s <= 55; ++s) {
                StundeSatz& stunde = k.Stunde[s];
                for (int g = 1; g <= 6;) {
                    // istAG is asked before `verschieben`, so a school type without a subject file
                    // is refused whichever answer was given.
                    if (Trimmen(stunde.Fach[g]).isEmpty() || !istAG(stunde.Fach[g]) || !verschieben) {
                        ++g;
                        continue;
                    }
                    agVerschieben(x, s, stunde, g);
                    auto& herkunft = herkunft_[size_t(x - 1)][size_t(s)];
                    // The entries behind close the gap while g stays: with working groups in 1 and
                    // 2, the second slides to 1 and is tested next. The line numbers must move
                    // along, or a later message would name the wrong lines.
                    for (int h = g; h < 6; ++h) {
                        stunde.Fach[h] = stunde.Fach[h + 1];
                        stunde.Lehrer[h] = stunde.Lehrer[h + 1];
                        stunde.Raum[h] = stunde.Raum[h + 1];
                        stunde.UG[h] = stunde.UG[h + 1];
                        herkunft[size_t(h)] = herkunft[size_t(h + 1)];
                    }
                    // Clearing the last entry lets the loop end: otherwise a working group in
                    // entry 6 would be found there again and again.
                    stunde.Fach[6] = stunde.Lehrer[6] = stunde.Raum[6] = stunde.UG[6] = QString();
                    herkunft[6] = 0;
                }
            }
            klassen_[size_t(x - 1)] = k;
        }
        if (fortschritt_)
            fortschritt_->ende();
    }

    // Entry g of slot s of class record x into "AGKl" or "AgK2".
    void agVerschieben(int x, int s, const StundeSatz& von, int g)
    {
        const int zeile = herkunft_[size_t(x - 1)][size_t(s)][size_t(g)];
        for (size_t ag : {size_t(46), size_t(47)}) {
            StundeSatz& ziel = klassen_[ag].Stunde[s];
            for (int b = 1; b <= 6; ++b) {
                // A teacher already entered in this slot keeps his one entry, so a group attended
                // by several classes takes one of the twelve, with the data of the class handled
                // last.
                if (Trimmen(ziel.Lehrer[b]) == Trimmen(von.Lehrer[g]) || IstLeer(ziel.Fach[b])) {
                    ziel.Fach[b] = von.Fach[g];
                    ziel.Lehrer[b] = von.Lehrer[g];
                    ziel.Raum[b] = von.Raum[g];
                    herkunft_[ag][size_t(s)][size_t(b)] = zeile;
                    return;
                }
            }
        }
        // The lines of the working groups that took the twelve entries, and of the one left over.
        std::set<int> beteiligt = {zeile};
        for (size_t ag : {size_t(46), size_t(47)})
            for (int b = 1; b <= 6; ++b)
                beteiligt.insert(herkunft_[ag][size_t(s)][size_t(b)]);
        // 0 comes from entries that no line placed; the set has already sorted the numbers and
        // merged repeated ones.
        beteiligt.erase(0);
        QStringList nummern;
        for (int n : beteiligt)
            nummern << QString::number(n);
        fehlerBei(ZuVieleAGs(klassen_[size_t(x - 1)].Kurz, s) + QStringLiteral(" (Zeilen ") +
                      nummern.join(QStringLiteral(", ")) + QLatin1Char(')'),
                  zeile > 0 ? zeile : pufferNr());
    }
};

} // namespace

// Code 307 is day 3, period 7: (3 - 1) * 11 + 7 = 29. The highest, 511, gives 55; 100 and 612 lie
// outside the week and give 0, which callers must not use as a slot.
int UntisStundeIndex(const QString& code)
{
    const int tag = zahlwert(code.left(1));
    const int stunde = zahlwert(code.mid(1, 2));
    if (tag < 1 || tag > 5 || stunde < 1 || stunde > 11)
        return 0;
    return (tag - 1) * 11 + stunde;
}

// The length includes CR LF, which leaves 31 or 30 characters of text. In records of 32 bytes,
// byte 32 is the first of the second record; in records of 33 it is the line feed that ends the
// first.
int UntisSatzlaenge(const QByteArray& datei)
{
    const qsizetype erstes = datei.size() > Zeilenbreite ? Zeilenbreite : 0;
    return datei.size() > erstes && datei[erstes] == 'A' ? 32 : 33;
}

namespace {

// The line (from 1) that holds the byte at `pos`, and its text up to its line end.
std::pair<int, QByteArray> zeileBei(const QByteArray& datei, qsizetype pos)
{
    int nr = 1;
    qsizetype anfang = 0;
    // Only bytes before `pos` count, so a line end at `pos` belongs to the line it closes. A CR LF
    // pair counts once, at its line feed.
    for (qsizetype i = 0; i < pos; ++i) {
        const bool ende = datei[i] == '\n' || (datei[i] == '\r' && (i + 1 >= datei.size() || datei[i + 1] != '\n'));
        if (ende) {
            ++nr;
            anfang = i + 1;
        }
    }
    qsizetype bis = anfang;
    while (bis < datei.size() && datei[bis] != '\r' && datei[bis] != '\n')
        ++bis;
    return {nr, datei.mid(anfang, bis - anfang)};
}

// Saved as "Unicode" by a text editor: a byte-order mark, or line ends of two bytes each.
bool alsUtf16(const QByteArray& datei)
{
    // The length 4 is given because these patterns contain zero bytes, at which a plain literal
    // would end.
    return datei.startsWith("\xff\xfe") || datei.startsWith("\xfe\xff") || datei.contains(QByteArray("\r\0\n\0", 4)) ||
           datei.contains(QByteArray("\0\r\0\n", 4));
}

// Refuses an export that an editor of today has saved as UTF-16 or UTF-8 or with the line ends of
// another system: each read as fixed-width records would shift every field after the first letter.
void kodierungPruefen(const QByteArray& datei)
{
    if (alsUtf16(datei)) {
        // Without a byte-order mark a leading zero byte decides: in big-endian order the zero half
        // of a plain letter comes first.
        const bool gross = datei.startsWith("\xfe\xff") || datei.startsWith('\0');
        QStringDecoder utf16(gross ? QStringDecoder::Utf16BE : QStringDecoder::Utf16LE);
        QString text = utf16.decode(datei);
        if (text.startsWith(QChar(0xfeff)))
            text.remove(0, 1);
        throw UntisFehler(QStringLiteral("Die Datei ist als UTF-16 (Unicode) gespeichert. Bitte speichern Sie sie "
                                         "als ANSI (Windows-1252)."),
                          1, text.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0).left(Zeilenbreite));
    }
    const auto hoch = std::find_if(datei.begin(), datei.end(), [](char c) { return (c & 0x80) != 0; });
    if (hoch != datei.end()) {
        // Stateless makes a sequence broken off at the end of the file an error instead of one
        // waiting for more bytes.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The assignment does the decoding, as decode() returns only a lazy result; without it
        // hasError() would have nothing to report. A single umlaut byte followed by a plain letter
        // is not valid UTF-8, so a DOS or Windows text with one goes on to the next check.
        [[maybe_unused]] const QString text = utf8.decode(datei);
        if (!utf8.hasError()) {
            const auto [nr, zeile] = zeileBei(datei, hoch - datei.begin());
            throw UntisFehler(QStringLiteral("Die Datei ist als UTF-8 gespeichert. Bitte speichern Sie sie als ANSI "
                                             "(Windows-1252)."),
                              nr, QString::fromUtf8(zeile).left(Zeilenbreite));
        }
    }
    for (qsizetype i = 0; i < datei.size(); ++i) {
        const bool nurLf = datei[i] == '\n' && (i == 0 || datei[i - 1] != '\r');
        const bool nurCr = datei[i] == '\r' && (i + 1 >= datei.size() || datei[i + 1] != '\n');
        if (nurLf || nurCr) {
            const auto [nr, zeile] = zeileBei(datei, i);
            throw UntisFehler(QStringLiteral("Die Zeilen enden nicht mit CR LF (Zeilenende aus Windows)."), nr,
                              Text1252::dekodieren(zeile.left(Zeilenbreite)));
        }
    }
}

} // namespace

// Cuts the file into records by counting bytes, not by searching for line ends, and refuses it at
// the first record that does not end where it should. A file in which no line begins with a known
// kind is refused too, and the message then shows its first line.
QStringList UntisZeilen(const QByteArray& eingang)
{
    // Many exports of that time close with the DOS end-of-file mark after the last line.
    QByteArray datei = eingang;
    while (datei.endsWith('\x1a'))
        datei.chop(1);
    if (datei.isEmpty())
        throw UntisFehler(QStringLiteral("Die Datei ist leer."), 0, QString());
    kodierungPruefen(datei);
    const int laenge = UntisSatzlaenge(datei);
    QStringList zeilen;
    bool bekannt = false;
    static const QStringList arten = {QStringLiteral("K0"), QStringLiteral("K2"), QStringLiteral("L0"),
                                      QStringLiteral("R0"), QStringLiteral("F0"), QStringLiteral("U0"),
                                      QStringLiteral("U1"), QStringLiteral("PL")};
    for (qsizetype von = 0; von < datei.size(); von += laenge) {
        const int nr = int(zeilen.size()) + 1;
        QByteArray satz = datei.mid(von, laenge);
        if (satz.size() == laenge) {
            if (!satz.endsWith("\r\n"))
                throw UntisFehler(keineUntisDatei(nr), nr, Text1252::dekodieren(satz.left(Zeilenbreite)));
            satz.chop(2);
        } else if (satz == "\r\n") {
            break; // the empty line an editor adds after the last
        } else if (satz.size() < laenge - 2) {
            // The last line may lack its CR LF, but not part of its text: the file is cut.
            throw UntisFehler(keineUntisDatei(nr), nr, Text1252::dekodieren(satz.left(Zeilenbreite)));
        }
        for (const char c : satz)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                throw UntisFehler(keineUntisDatei(nr), nr, Text1252::dekodieren(satz.left(Zeilenbreite)));
        // The order matters: the letters are replaced while the text is still bytes, and the
        // padding comes last, so that the columns read later exist even in a line of 30
        // characters.
        const QString zeile = AufLängeBringen(Text1252::dekodieren(DosUmlauteWandeln(satz)), Zeilenbreite);
        bekannt = bekannt || arten.contains(zeile.left(2));
        zeilen << zeile;
    }
    if (!bekannt)
        throw UntisFehler(keineUntisDatei(1), 1, zeilen.value(0));
    return zeilen;
}

UntisBericht UntisUmwandeln(const QByteArray& datei, bool neu, const std::function<bool()>& agVerschieben,
                            Fortschritt* fortschritt)
{
    const QStringList zeilen = UntisZeilen(datei);
    // Lauf keeps a reference to `zeilen`, so the list must be a variable that lives until the run
    // is over.
    return Lauf(zeilen, neu, fortschritt).ausfuehren(agVerschieben);
}
