// Taking over a school year from the predecessor version's files: the text routines, each file's
// conversion at its byte offsets, the limits of the old lists, and the all-or-nothing write.

#include "core/Dateiroutinen.h"
#include "core/Laufzeitfehler.h"
#include "core/Programm.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "core/Text1252.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "import/Altdaten.h"
#include "import/Importtexte.h"
#include "platform/Fortschrittsfenster.h"
#include "tests/import/Altdatenbau.h"
#include "tests/support/Dateistoerung.h"
#include "tests/support/Fortschrittsprotokoll.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>
#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Altdatenbau;
using Testhilfen::dateiInhalt;
using Testhilfen::dateiSchreiben;

namespace {

// Expected texts with umlauts go through here because the new files hold one byte for a letter:
// "Mül " becomes the four bytes 4D FC 6C 20, while the same literal in UTF-8 would be five and
// shift every later offset.
QByteArray w(const QString& text)
{
    return Text1252::kodieren(text);
}

// The teacher of the examples: every field filled, in DOS bytes where letters are converted.
Lehrer mueller()
{
    Lehrer l;
    // Byte 0x81 is the DOS ü. A hex escape runs on over following hex digits, so a literal whose
    // next letter is a to f has to be split, as in "B\x84" "c" further down; the l here ends it by
    // itself.
    l.kurz = "M\x81l";
    l.anrede = "H.";
    l.name = "M\x81ller";
    l.titel = "Dr.";
    // Seven numbers of four characters without separators: "27.0", " 2.0", " 1.5", " 0.5", " 0.0",
    // " 1.0", "26.0". Together they are 28 characters, exactly the text of the field of 30, so the
    // last two touch.
    l.deputat = "27.0 2.0 1.5 0.5 0.0 1.026.0";
    // Two characters of reason and four of hours side by side. The new record separates them: the
    // reason lands at offset 231, the hours at 243, behind six reasons of two bytes.
    l.ermaessigung = "AL 1.5";
    l.geboren = "05.03.1961";
    l.lehrbefaehigung = "D,E,M";
    // Reads as subject "D  ", hours " 4.0", classes "5a " and "6b "; the remaining four class
    // places are blank from the padding.
    l.auftraege = {"D   4.05a 6b "};
    return l;
}

// A slot with working-group entries of the given teachers in entries 1, 2, ...
QByteArray agStunde(const QList<QByteArray>& lehrer, const QByteArray& raum = "TH ")
{
    // The three strings grow in step, three characters for an entry, so entry e has its subject,
    // teacher and room at the same place in each. `raum` must therefore be three characters long,
    // and so may a teacher be at most. A field of 20 takes 18 characters, six entries; the text of
    // a seventh teacher would be cut off.
    QByteArray faecher, namen, raeume;
    for (const QByteArray& l : lehrer) {
        faecher += "AG ";
        namen += l.leftJustified(3, ' ');
        raeume += raum;
    }
    return stunde(faecher, namen, raeume);
}

// Creates a Unix socket under `pfad`: a file that is there but cannot be opened, even by root.
bool unlesbarAnlegen(const QString& pfad)
{
    // Opening a socket file by its path fails for reasons other than permissions, which is why
    // this also works in a test run as root, where taking away read rights would have no effect.
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(pfad);
    // A path as long as sun_path is refused too, because one byte must remain for the closing zero
    // that the zeroed structure supplies.
    if (s < 0 || name.size() >= qsizetype(sizeof(adresse.sun_path)))
        return false;
    std::memcpy(adresse.sun_path, name.constData(), size_t(name.size()));
    // bind() makes the directory entry and fails if the path exists, so a caller has to remove an
    // earlier file first. The entry outlives the closing of the descriptor and goes with the
    // temporary directory.
    const bool ok = ::bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)) == 0;
    ::close(s);
    return ok;
}

} // namespace

// Runs the conversion in two ways. Some tests hand built bytes straight to a conversion function
// and look at the records it returns; the others put old files into a temporary directory, call
// einlesen() and compare the bytes of the new year's files at fixed offsets. Qt calls init() and
// cleanup() around each data row, so a row starts with fresh directories and the changes it makes
// to the old files do not reach the next.
class TestAltdaten : public QObject
{
    Q_OBJECT

    std::unique_ptr<Jahresumgebung> umgebung_;
    // Holds the old files, apart from the data directory, so that jahresdateien() sees nothing of
    // them.
    std::unique_ptr<QTemporaryDir> alt_;
    // The global dialog hook gets the bare pointer while ownership stays here; the hook has to be
    // cleared before this object goes.
    std::unique_ptr<SkriptDialoge> dialoge_;

    QString alt(const QString& name) const { return alt_->filePath(name); }
    // The closing slash is needed: the old names are formed by appending to this text, and the
    // report repeats it in front of each file name.
    QString ordner() const { return alt_->path() + QLatin1Char('/'); }

    // The old files of the examples, for 2005/06.
    void beispielAblegen()
    {
        // The second header field is read in pairs: 26 pupils, 14 boys, 12 girls, level "5 ". Slot
        // 1 has an ordinary lesson in entry 1 and a working group in entry 2, so one slot shows
        // both what stays in the class and what is moved out.
        dateiSchreiben(alt("dat05_06.pvq"), klassenblock(klassenkopf("5a M\x81lR1 ", "2614125 "),
                                                         {stunde("D  AG ", "M\x81lKr ", "R1 TH ", "u ")}));
        // The blank second record ends the room list; the progress test counts it as a step.
        dateiSchreiben(alt("rau05_06.pvq"), raum("R1 ", "Gro\xE1"
                                                        "er Saal") +
                                                leer(27, {5, 22}));
        dateiSchreiben(alt("fah05_06.pvq"), fach("D  ", "Deutsch", "05"));
        // The three positions "05", "12" and blank become 4, 11 and -1 in the Realschule file.
        dateiSchreiben(alt("far05_06.pvq"), fach("D  ", "Deutsch", "05") + fach("E  ", "Englisch", "12") +
                                                fach("M  ", "Mathematik", "") + leer(33, {5, 17, 11}));
        dateiSchreiben(alt("leh05_06.pvq"), mueller().bytes() + leererLehrer());
        // The planned counterpart to the teacher's own "D": both end up in assignment 1 of the
        // same new teacher record, D with 4.0 hours as given and E with 3.0 as planned.
        dateiSchreiben(alt("lea05_06.pvq"), lehrauftraege({"E   3.05a "}));
        dateiSchreiben(alt("ZEIT.PVQ"), zeit(" 7.45", " 8.30"));
    }

    // Returns the report: the path of each file taken over, ended by a carriage return, with a
    // line after it where entries were left out. A refusal comes as a Laufzeitfehler instead.
    QString einlesen(Fortschritt* fortschritt = nullptr) { return AltdatenEinlesen(ordner(), fortschritt); }

    // Every file of the data directory with its content.
    QMap<QString, QByteArray> jahresdateien() const
    {
        // Names are kept along with contents, so comparing two of these maps also catches a file
        // that was added or has vanished, not just changed bytes.
        QMap<QString, QByteArray> dateien;
        const QDir d(DatenPfad);
        for (const QString& name : d.entryList(QDir::Files))
            dateien[name] = dateiInhalt(d.filePath(name));
        return dateien;
    }

private slots:
    void init()
    {
        // 1 October 2005 lies in the school year 2005/06, which is what makes the names ending in
        // 05_06 the ones looked for.
        umgebung_ = std::make_unique<Jahresumgebung>(QDate(2005, 10, 1));
        alt_ = std::make_unique<QTemporaryDir>();
        dialoge_ = std::make_unique<SkriptDialoge>();
        DialogeSetzen(dialoge_.get());
    }
    void cleanup()
    {
        // Clears the hook first, so it does not point to a destroyed object. This also covers a
        // test that set a dialog object of its own on the stack and left early through a failed
        // comparison.
        DialogeSetzen(nullptr);
        dialoge_.reset();
        alt_.reset();
        umgebung_.reset();
    }

    void dosLettersAreMappedByByteValue_data()
    {
        QTest::addColumn<QByteArray>("dos");
        QTest::addColumn<QByteArray>("erwartet");
        QTest::newRow("129 ue") << QByteArray("M\x81l") << QByteArray("M\xFCl");
        // 0x84 is ä in the DOS code page and a low quotation mark in 1252. Replacing has to go by
        // the byte, before the text is read as 1252.
        QTest::newRow("132 ae, a quotation mark in 1252") << QByteArray("\x84") << QByteArray("\xE4");
        QTest::newRow("142 Ae") << QByteArray("\x8E") << QByteArray("\xC4");
        QTest::newRow("148 oe") << QByteArray("\x94") << QByteArray("\xF6");
        QTest::newRow("153 Oe") << QByteArray("\x99") << QByteArray("\xD6");
        QTest::newRow("154 Ue") << QByteArray("\x9A") << QByteArray("\xDC");
        QTest::newRow("225 sz") << QByteArray("Gro\xE1") << QByteArray("Gro\xDF");
        // 0xFC is already ü in 1252 and must survive. None of the seven results above is itself
        // one of the seven source bytes, so a text converted twice is the same as one converted
        // once.
        QTest::newRow("other DOS bytes stay")
            << QByteArray("\x80\x82\xE0\xE2\xFC") << QByteArray("\x80\x82\xE0\xE2\xFC");
        QTest::newRow("plain text stays") << QByteArray("Saal 12") << QByteArray("Saal 12");
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void dosLettersAreMappedByByteValue()
    {
        QFETCH(QByteArray, dos);
        QFETCH(QByteArray, erwartet);
        // A copy, because the function changes its argument as well as returning the result, and
        // both are compared.
        QByteArray text = dos;
        QCOMPARE(DosUmlauteWandeln(text), erwartet);
        QCOMPARE(text, erwartet); // in place as well
    }

    void textsAreFittedToTheirWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("breite");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("padded") << "AB" << 4 << "AB  ";
        QTest::newRow("cut") << "ABCDEF" << 4 << "ABCD";
        QTest::newRow("empty") << "" << 2 << "  ";
        // Times such as " 7.45" are right-aligned by their blank; trimming it would move the
        // digits one place to the left.
        QTest::newRow("leading blanks kept") << " 7.45" << 5 << " 7.45";
        // The width counts characters, not bytes: "Mül" has three, though its UTF-8 form has four.
        QTest::newRow("exact") << "Mül" << 3 << "Mül";
    }
    void textsAreFittedToTheirWidth()
    {
        QFETCH(QString, text);
        QFETCH(int, breite);
        QFETCH(QString, erwartet);
        QCOMPARE(AufLängeBringen(text, breite), erwartet);
    }

    void freeEntryOfAWorkingGroupSlot_data()
    {
        QTest::addColumn<QStringList>("lehrer");
        QTest::addColumn<int>("erwartet");
        QTest::newRow("third entry empty") << QStringList{"Kr", "Ba"} << 3;
        // The search stops at the first entry that is free or the teacher's own, whichever comes
        // first. Here entry 3 is free and "Mü" is in entry 5, so the answer is 3.
        QTest::newRow("empty entry before the teacher's own") << QStringList{"Kr", "Ba", "", "Wi", "Mü"} << 3;
        QTest::newRow("the teacher's own, blanks around") << QStringList{"Kr", " Mü "} << 2;
        // 7, one past the last entry, is the sign that the slot is full.
        QTest::newRow("six others") << QStringList{"A", "B", "C", "D", "E", "F"} << 7;
    }
    void freeEntryOfAWorkingGroupSlot()
    {
        QFETCH(QStringList, lehrer);
        QFETCH(int, erwartet);
        StundeSatz s = Satzcodec::leer<StundeSatz>();
        for (int i = 0; i < lehrer.size(); ++i) {
            // An empty name leaves its entry blank in subject and teacher, which makes the gap for
            // the second row. List index i belongs to entry i + 1.
            if (lehrer[i].isEmpty())
                continue;
            s.Fach[i + 1] = QStringLiteral("AG  ");
            s.Lehrer[i + 1] = lehrer[i];
        }
        QCOMPARE(FreienPlatzSuchen(QStringLiteral("Mü"), s), erwartet);
    }

    void oldNamesCarryTheSchoolYear_data()
    {
        QTest::addColumn<QString>("jahr");
        QTest::addColumn<QString>("endung");
        QTest::newRow("2005/06") << "2005_06"
                                 << "05_06.pvq";
        // The first two digits of the year are dropped, so the turn of the century gives 99_00.
        // ZEIT.PVQ carries no year and stays the same in both rows.
        QTest::newRow("1999/00") << "1999_00"
                                 << "99_00.pvq";
    }
    void oldNamesCarryTheSchoolYear()
    {
        QFETCH(QString, jahr);
        QFETCH(QString, endung);
        const Altdateinamen n = AlteDateinamenBilden(QStringLiteral("/alt/"), jahr);
        // The comparison fixes the order of the list too, with the assignment file before the
        // teacher file.
        QCOMPARE(n.alle(),
                 (QStringList{"/alt/dat" + endung, "/alt/rau" + endung, "/alt/fah" + endung, "/alt/far" + endung,
                              "/alt/lea" + endung, "/alt/leh" + endung, "/alt/ZEIT.PVQ"}));
    }

    void classesAndWorkingGroupsLandAtTheirOffsets()
    {
        beispielAblegen();
        einlesen();
        const QByteArray dat = dateiInhalt(PfadDAT);
        // 48 records of 5312 bytes. A record is 32 bytes of header and 55 slots of 96; a slot is
        // four groups (subject, teacher, room, mark) of six entries of four bytes. Entry 2 of slot
        // 1 therefore has its subject at 36, its teacher at 60, its room at 84 and its mark at
        // 108.
        QCOMPARE(dat.size(), 254976);
        QCOMPARE(dat.mid(0, 4), QByteArray("5a  "));
        QCOMPARE(dat.mid(4, 4), Testhilfen::hex("4D FC 6C 20"));
        QCOMPARE(dat.mid(8, 4), QByteArray("R1  "));
        // The old header has no school type; the closing "1 " is not among its bytes.
        QCOMPARE(dat.mid(12, 10), QByteArray("2614125 1 ")); // pupils, boys, girls, level, school type
        QCOMPARE(dat.mid(32, 4), QByteArray("D   "));        // slot 1, entry 1: subject
        QCOMPARE(dat.mid(56, 4), w("Mül "));                 // teacher
        QCOMPARE(dat.mid(80, 4), QByteArray("R1  "));        // room
        QCOMPARE(dat.mid(104, 4), QByteArray("u   "));       // week mark
        for (int versatz : {36, 60, 84, 108})                // entry 2, the working group, left the class
            QCOMPARE(dat.mid(versatz, 4), QByteArray("    "));
        // Records 2 to 46 are blank class records.
        KlasseSatz leer;
        KlasseNeuesJahr(leer, true);
        const QByteArray leerBild = Satzcodec::inBytes(leer);
        // The numbers of an unused class are "0 " and not blank, so an area filled with blanks
        // would not pass as an unused record.
        QCOMPARE(leerBild.mid(12, 10), QByteArray("0 0 0 0 0 "));
        for (int r = 2; r <= 46; ++r)
            QCOMPARE(dat.mid((r - 1) * 5312, 5312), leerBild);
        // Record 47 begins at 46 x 5312 = 244352. The group was entry 2 in its class but is entry
        // 1 here, since entries are filled from the front: subject at +32, teacher at +56, room at
        // +80.
        QCOMPARE(dat.mid(244352, 4), QByteArray("AGKl"));
        QCOMPARE(dat.mid(244384, 4), QByteArray("AG  "));
        QCOMPARE(dat.mid(244408, 4), QByteArray("Kr  "));
        QCOMPARE(dat.mid(244432, 4), QByteArray("TH  "));
        // The second collecting record has its name even though no group needed it.
        QCOMPARE(dat.mid(47 * 5312, 4), QByteArray("AgK2"));
    }

    void roomsSubjectsAndTimesLandAtTheirOffsets()
    {
        beispielAblegen();
        einlesen();
        const QByteArray rau = dateiInhalt(PfadRAU);
        // 69 records of 24 bytes, four for the abbreviation and 20 for the name.
        QCOMPARE(rau.size(), 1656);
        QCOMPARE(rau.left(24), w("R1  Großer Saal") + QByteArray(9, ' '));
        QCOMPARE(rau.mid(24), QByteArray(68 * 24, ' '));

        const QByteArray frs = dateiInhalt(PfadFRS);
        QCOMPARE(frs.size(), 50 * 52);
        // The position sits at offset 24, after four bytes of abbreviation and 20 of name: "05"
        // lowered by one and written without the leading zero.
        QCOMPARE(frs.left(32), QByteArray("D   Deutsch             4   0 0 "));
        QCOMPARE(frs.mid(52 + 24, 2), QByteArray("11"));
        QCOMPARE(frs.mid(104 + 24, 2), QByteArray("-1"));
        FachSatz leer;
        FachLeeren(leer, true);
        // From record 4 on the list is filled with empty subjects up to 50.
        QCOMPARE(frs.mid(3 * 52, 52), Satzcodec::inBytes(leer));
        // A school of one type other than 2 and 4 keeps the Hauptschule subjects in FFS, unlowered.
        const QByteArray ffs = dateiInhalt(PfadFFS);
        QCOMPARE(ffs.size(), 50 * 52);
        QCOMPARE(ffs.mid(24, 2), QByteArray("05"));

        const QByteArray zeit = dateiInhalt(PfadZEIT);
        // Eleven pairs of five characters each for beginning and end; the old record's middle
        // field is not carried over. The old file has one pair, so ten are filled with 00.00.
        QCOMPARE(zeit.size(), 110);
        QCOMPARE(zeit.left(10), QByteArray(" 7.45 8.30"));
        QCOMPARE(zeit.mid(10), QByteArray("00.0000.00").repeated(10)); // beyond the old file
    }

    void teacherLandsAtTheOffsets()
    {
        beispielAblegen();
        einlesen();
        const QByteArray leh = dateiInhalt(PfadLEH);
        QCOMPARE(leh.size(), 75 * 1967);
        // Pairs of offset and expected bytes. The assignment part interleaves given and planned
        // values: subjects at 687 and 691, hours at 695 and 699, then six given classes from 703
        // and six planned ones from 727. The eight bytes at 567 are the birth date as a
        // little-endian double, 22345 days after 30 December 1899. The class at 595 comes from the
        // class file, where 5a names Mül as its teacher.
        const QList<QPair<int, QByteArray>> felder = {
            {0, w("Mül ")},
            {4, "H."},
            {6, w("Müller").leftJustified(20, ' ')},
            {46, "1 "},
            {61, "Dr.       "},
            {71, " 0.0"},
            {75, "27.0"},
            {79, " 2.0"},
            {83, " 1.5"},
            {87, " 0.5"},
            {91, " 0.0"},
            {95, " 0.0"},
            {99, " 1.0"},
            {103, "26.0"},
            {231, "AL"},
            {233, "  "},
            {243, " 1.5"},
            {517, QByteArray("D,E,M").leftJustified(50, ' ')},
            {567, Testhilfen::hex("00 00 00 00 40 D2 D5 40")},
            {595, "5a  "},
            {687, "D   "},
            {691, "E   "},
            {695, " 4.0"},
            {699, " 3.0"},
            {703, "5a  "},
            {707, "6b  "},
            {711, "    "},
            {727, "5a  "},
            {731, "    "},
        };
        for (const auto& [versatz, erwartet] : felder)
            QVERIFY2(leh.mid(versatz, erwartet.size()) == erwartet, qPrintable(QString::number(versatz)));
        LehrerSatz leer;
        LehrerNeuesJahr(leer, true, Profil.Schulart);
        // The other 74 records equal a teacher set up for a new year with the profile's school
        // type, so unused places are not simply blank or zero.
        QCOMPARE(leh.mid(1967), Satzcodec::inBytes(leer).repeated(74));
    }

    void teacherRecordLayoutIsChosenPerRecord()
    {
        Lehrer eins = mueller();
        eins.name = "Abcdefghijklmnopqrst"; // 20 characters: all of the long field
        Lehrer zwei = mueller();
        zwei.kurz = "Zw ";
        zwei.layout = 2;
        zwei.name = "Abcdefghijklmno";
        zwei.titel = "Prof.";
        zwei.auftraege = {"M   2.07c "};
        const QByteArray zweiBytes = zwei.bytes();
        // 5 + 4 + 17 = 26 bytes precede field 4 in layout 2, whose width of 12 gives a leading
        // byte of 10. In layout 1 the same place is the 16th letter of the long name, here a p.
        QCOMPARE(zweiBytes.at(26), '\n'); // the leading bytes of field 4 in layout 2
        // Assignments and classes are left empty, which the conversion accepts; the teachers are
        // still converted.
        const auto e = LehrerUmwandeln(eins.bytes() + zweiBytes + leererLehrer(), {}, {}, "1", nullptr);
        QCOMPARE(e.saetze[0].Name, QString("Abcdefghijklmnopqrst"));
        QCOMPARE(e.saetze[0].Titel, QString("Dr.       "));
        QCOMPARE(e.saetze[1].Name, QString("Abcdefghijklmno     "));
        QCOMPARE(e.saetze[1].Titel, QString("Prof.     "));
        // In layout 2 the fields after the name lie five bytes further forward, made up for by the
        // closing field. Reading them with the wrong layout would shift the hours, dates and
        // assignments checked from here on.
        QCOMPARE(e.saetze[1].Deputat.UnterrichtetStd, QString("26.0"));
        QCOMPARE(e.saetze[1].Ermaessigung.Std[1], QString(" 1.5"));
        QCOMPARE(e.saetze[1].Geburtsdatum, 22345.0);
        QCOMPARE(e.saetze[1].Lehrauftrag[1].Fach, QString("M   "));
        QCOMPARE(e.saetze[1].Lehrauftrag[1].Klasse[1], QString("7c  "));
    }

    void teacherFieldsOfEveryKind_data()
    {
        QTest::addColumn<QByteArray>("geboren");
        QTest::addColumn<double>("datum");
        QTest::newRow("valid") << QByteArray("05.03.1961") << 22345.0;
        // 2.0 is 1 January 1900, the date that stands for a missing or impossible one.
        QTest::newRow("blank") << QByteArray() << 2.0;
        QTest::newRow("no such day") << QByteArray("31.02.1961") << 2.0;
        QTest::newRow("no date") << QByteArray("unbekannt") << 2.0;
    }
    void teacherFieldsOfEveryKind()
    {
        QFETCH(QByteArray, geboren);
        QFETCH(double, datum);
        // The teacher before has a valid birth date, so a value carried over from one record to
        // the next would show up in the second.
        Lehrer vorher = mueller();
        Lehrer l = mueller();
        l.kurz = "Ba";
        l.geboren = geboren;
        // 40 digits fill the old field completely; the new one keeps the first 24.
        l.bemerkungen = "1234567890123456789012345678901234567890";
        l.vorname = "J\x81rgen";
        l.auftraege = {"\x81"
                       "b  1.05\x81 "};
        const auto e = LehrerUmwandeln(vorher.bytes() + l.bytes(), {}, {}, "1", nullptr);
        const LehrerSatz& s = e.saetze[1];
        QCOMPARE(s.Kurz, QString("Ba  "));
        QCOMPARE(s.Geburtsdatum, datum); // also after a teacher with a valid date
        QCOMPARE(s.Bemerkungen, QString("123456789012345678901234"));
        QCOMPARE(s.Vorname, QString("Jürgen         "));
        QCOMPARE(s.Lehrauftrag[1].Fach, QString("üb  "));
        // A class of an assignment takes the letters of the class it names.
        QCOMPARE(Satzcodec::inBytes(s).mid(703, 4), QByteArray("5\xFC  "));
    }

    void classTeacherIsLookedUpInTheNewClasses()
    {
        std::vector<KlasseSatz> klassen(48, Satzcodec::leer<KlasseSatz>());
        klassen[0].Kurz = "5a  ";
        klassen[0].KlLehrer = "Kr  ";
        klassen[1].Kurz = "6b  ";
        klassen[1].KlLehrer = "Mül ";
        // A second class with the same class teacher: the first match, 6b, is the one expected.
        klassen[2].Kurz = "7c  ";
        klassen[2].KlLehrer = "Mül ";
        Lehrer ohne = mueller();
        // No class names Wi, so his class stays blank.
        ohne.kurz = "Wi ";
        const auto e = LehrerUmwandeln(mueller().bytes() + ohne.bytes(), {}, klassen, "1", nullptr);
        QCOMPARE(e.saetze[0].Klassenlehrer, QString("6b  "));
        QCOMPARE(e.saetze[1].Klassenlehrer, QString("    "));
    }

    void workingGroupsGatherAcrossClasses_data()
    {
        QTest::addColumn<QList<QByteArray>>("stunden3"); // slot 3 of classes 1, 2, ...
        QTest::addColumn<QStringList>("ag1");            // teachers of slot 3 in "AGKl"
        QTest::addColumn<QStringList>("ag2");            // and in "AgK2"
        QTest::addColumn<QStringList>("klasse1");        // subjects of slot 3 of class 1
        QTest::newRow("same teacher in two classes")
            << QList<QByteArray>{agStunde({"M\x81"}, "R1 "), agStunde({"M\x81"}, "R2 ")} << QStringList{"Mü  "}
            << QStringList{} << QStringList{};
        QTest::newRow("seven teachers") << QList<QByteArray>{agStunde({"A", "B", "C", "D", "E", "F"}), agStunde({"G"})}
                                        << QStringList{"A   ", "B   ", "C   ", "D   ", "E   ", "F   "}
                                        << QStringList{"G   "} << QStringList{};
        // None of these is exactly "AG": one is in lower case, the others merely contain the
        // letters. They must stay in the class as ordinary subjects.
        QTest::newRow("ordinary subjects like AG")
            << QList<QByteArray>{stunde("ag WAGAG1", "A  B  C  ")} << QStringList{} << QStringList{}
            << QStringList{"ag  ", "WAG ", "AG1 "};
    }
    void workingGroupsGatherAcrossClasses()
    {
        QFETCH(QList<QByteArray>, stunden3);
        QFETCH(QStringList, ag1);
        QFETCH(QStringList, ag2);
        QFETCH(QStringList, klasse1);
        QByteArray dat;
        for (int k = 0; k < stunden3.size(); ++k)
            dat +=
                klassenblock(klassenkopf(QByteArray::number(k + 5) + "a"), {leereStunde(), leereStunde(), stunden3[k]});
        // The vector counts from 0, so records 47 and 48 of the file are elements 46 and 47, while
        // slots and entries inside a record count from 1.
        const auto klassen = KlassenUmwandeln(dat, "1", nullptr);
        // Lists the given field for those entries that have a subject. An empty list for class 1
        // thus shows that its working groups were taken out, not copied.
        const auto belegt = [](const StundeSatz& s, const Feld<QString, 1, 6>& feld) {
            QStringList l;
            for (int i = 1; i <= 6; ++i)
                if (!IstLeer(s.Fach[i]))
                    l << feld[i];
            return l;
        };
        QCOMPARE(belegt(klassen[46].Stunde[3], klassen[46].Stunde[3].Lehrer), ag1);
        QCOMPARE(belegt(klassen[47].Stunde[3], klassen[47].Stunde[3].Lehrer), ag2);
        QCOMPARE(belegt(klassen[0].Stunde[3], klassen[0].Stunde[3].Fach), klasse1);
        if (QTest::currentDataTag() == QLatin1String("same teacher in two classes"))
            QCOMPARE(klassen[46].Stunde[3].Raum[1], QString("R2  ")); // of the class read last
    }

    void thirteenthWorkingGroupNamesClassAndSlot()
    {
        // The two collecting records have six entries each for a slot. A to F fill the first, G to
        // L the second, and M in class 6c finds no place; the message must name that class, not
        // one whose groups still fitted.
        const QByteArray dat =
            klassenblock(klassenkopf("5a "), {leereStunde(), leereStunde(), agStunde({"A", "B", "C", "D", "E", "F"})}) +
            klassenblock(klassenkopf("5b "), {leereStunde(), leereStunde(), agStunde({"G", "H", "I", "J", "K", "L"})}) +
            klassenblock(klassenkopf("6c "), {leereStunde(), leereStunde(), agStunde({"M"})});
        try {
            KlassenUmwandeln(dat, "1", nullptr);
            QFAIL("no failure");
        } catch (const Laufzeitfehler& f) {
            QCOMPARE(f.beschreibung(),
                     QString("Mehr als 12 Arbeitsgemeinschaften in einer Stunde: Klasse 6c, Montag 3. Stunde"));
        }
    }

    void blankHeaderLeavesNoGap()
    {
        const QByteArray dat =
            klassenblock(klassenkopf("5a ")) + klassenblock(klassenkopf("")) + klassenblock(klassenkopf("7c ", "28"));
        const auto klassen = KlassenUmwandeln(dat, "1", nullptr);
        QCOMPARE(klassen[0].Kurz, QString("5a  "));
        QCOMPARE(klassen[1].Kurz, QString("7c  "));
        // The pupils are checked too, to show that the whole record moved up and not just its
        // abbreviation.
        QCOMPARE(klassen[1].Schueler, QString("28"));
        QCOMPARE(klassen[2].Kurz, QString("    "));
    }

    void classFileEndingAfterABlankHeaderIsTaken_data()
    {
        QTest::addColumn<QByteArray>("dat");
        // The closing "" in the expected lists checks that the record after the last class is
        // unused.
        QTest::addColumn<QStringList>("klassen");
        QByteArray fuenf; // five blocks of 56 records of 68 bytes: 19,040 bytes
        for (const char* k : {"5a ", "5b ", "6a ", "7a ", "8a "})
            fuenf += klassenblock(klassenkopf(k));
        // The sixth header blank and nothing after it: 281 records, 19,108 bytes.
        QTest::newRow("five classes and a blank header")
            << fuenf + klassenkopf("") << QStringList{"5a", "5b", "6a", "7a", "8a", ""};
        QTest::newRow("five classes, file ends with the last")
            << fuenf << QStringList{"5a", "5b", "6a", "7a", "8a", ""};
        // A blank header, then a whole class after it: its block is read, the gap closes.
        QTest::newRow("blank header, then a class") << klassenblock(klassenkopf("5a ")) + klassenkopf("") +
                                                           leereStunde().repeated(55) + klassenblock(klassenkopf("7c "))
                                                    << QStringList{"5a", "7c", ""};
    }
    void classFileEndingAfterABlankHeaderIsTaken()
    {
        QFETCH(QByteArray, dat);
        QFETCH(QStringList, klassen);
        beispielAblegen();
        dateiSchreiben(alt("dat05_06.pvq"), dat);
        // The class file must head the report without a refusal, even where its length is 19,108
        // bytes and so no multiple of 3808.
        QVERIFY(einlesen().startsWith(alt("dat05_06.pvq") + QLatin1Char('\r')));
        const QByteArray neu = dateiInhalt(PfadDAT);
        QCOMPARE(neu.size(), 48 * 5312);
        for (int k = 1; k <= klassen.size(); ++k)
            QCOMPARE(QString::fromLatin1(neu.mid((k - 1) * 5312, 4)).trimmed(), klassen[k - 1]);
    }

    // Absence record n belongs to teacher record n: the takeover puts the old teachers in new
    // places, and each teacher of the year keeps his absences there.
    void absencesFollowTheirTeacher()
    {
        // Hub is teacher 1 and Mül teacher 2 before the takeover. Mül alone is in the old file and
        // becomes teacher 1, so his absence record has to move from place 2 to place 1.
        Testhilfen::lehrerSchreiben({"Hub", "Mül"});
        QByteArray law = Satzcodec::inBytes(Testhilfen::abwesenheit({"06.03.2026|10.03.2026|2|Kur"})) +
                         Satzcodec::inBytes(Testhilfen::abwesenheit({"01.02.2026|03.02.2026|1|Grippe"}));
        for (int n = 3; n <= 75; ++n)
            law += Satzcodec::inBytes(Testhilfen::abwesenheit({}));
        dateiSchreiben(PfadLAW, law);
        beispielAblegen(); // the old teachers: Müller only
        einlesen();
        QCOMPARE(satzAusDatei<LehrerSatz>(PfadLEH, 1).Kurz, QStringLiteral("Mül "));
        const QByteArray danach = dateiInhalt(PfadLAW);
        QCOMPARE(danach.size(), law.size());
        QCOMPARE(danach.left(1775), law.mid(1775, 1775)); // Müller's, byte for byte
        // Place 2 must be emptied after the move, or whoever becomes teacher 2 later would inherit
        // the illness.
        QCOMPARE(satzAusDatei<AbwesenheitSatz>(PfadLAW, 2).Erlaeuterung[1].trimmed(), QString());
    }

    void realschulePositionIsLoweredByOne_data()
    {
        QTest::addColumn<QByteArray>("alt");
        QTest::addColumn<QString>("rs");
        QTest::addColumn<QString>("hs");
        QTest::newRow("05") << QByteArray("05") << "4 "
                            << "05";
        QTest::newRow("12") << QByteArray("12") << "11"
                            << "12";
        // A blank position counts as 0 and becomes -1, the same as "0 ".
        QTest::newRow("blank") << QByteArray("  ") << "-1"
                               << "  ";
        QTest::newRow("0") << QByteArray("0 ") << "-1"
                           << "0 ";
        QTest::newRow("-3") << QByteArray("-3") << "-4"
                            << "-3";
        // The number is taken from the leading digits: "7x" counts as 7 and gives 6. The
        // Hauptschule side keeps the two characters as they are.
        QTest::newRow("digit and letter") << QByteArray("7x") << "6 "
                                          << "7x";
    }
    void realschulePositionIsLoweredByOne()
    {
        QFETCH(QByteArray, alt);
        QFETCH(QString, rs);
        QFETCH(QString, hs);
        const QByteArray datei = fach("D  ", "Deutsch", alt);
        // The same bytes go through both conversions, so the difference lies in the lowering
        // alone.
        QCOMPARE(FächerRSUmwandeln(datei, nullptr).saetze[0].Folge1, rs);
        QCOMPARE(FächerHSUmwandeln(datei, nullptr).saetze[0].Folge1, hs);
    }

    void hauptschuleSubjectsGoWhereTheProfileSays_data()
    {
        QTest::addColumn<QString>("mehrere");
        QTest::addColumn<QString>("schulart");
        QTest::addColumn<QString>("ziel");
        QTest::newRow("several types") << "J"
                                       << "1"
                                       << "FHS";
        // Several school types outweigh the single type: type 4 alone would lead to FGS, as the
        // fourth row shows, but with "j" the target is FHS.
        QTest::newRow("several types, lower case") << "j"
                                                   << "4"
                                                   << "FHS";
        QTest::newRow("Hauptschule") << "n"
                                     << "2"
                                     << "FHS";
        QTest::newRow("Grundschule") << "n"
                                     << "4"
                                     << "FGS";
        QTest::newRow("Foerderschule") << "n"
                                       << "3"
                                       << "FFS";
        QTest::newRow("Realschule") << " "
                                    << "1"
                                    << "FFS";
    }
    void hauptschuleSubjectsGoWhereTheProfileSays()
    {
        QFETCH(QString, mehrere);
        QFETCH(QString, schulart);
        QFETCH(QString, ziel);
        Profil.MehrereSchularten = mehrere;
        Profil.Schulart = schulart;
        dateiSchreiben(alt("fah05_06.pvq"), fach("Hs ", "Hauptfach", "05"));
        einlesen();
        for (const QString& art : {"FHS", "FGS", "FFS"}) {
            const QByteArray inhalt = dateiInhalt(JahresdateiPfad(art, 0));
            // Checked for the three targets in turn, so a subject list written to a second place
            // as well would fail.
            QCOMPARE(inhalt.startsWith("Hs  Hauptfach"), art == ziel);
        }
    }

    void oldListsEndAtTheirLimits()
    {
        QByteArray raeume, faecher, lehrer;
        // One room more than is read. The new file has 69 places, of which 60 are filled, and the
        // report says nothing about the 61st.
        for (int n = 1; n <= 61; ++n)
            raeume += raum("R" + QByteArray::number(n));
        for (int n = 1; n <= 55; ++n)
            faecher += fach("F" + QByteArray::number(n));
        // The blank record ends the count of what is left out: the report names subjects 51 to 55
        // and not "Zu", which is record 57.
        faecher += leer(33, {5, 17, 11}) + fach("Zu ");
        // No blank record follows, so the list ends with the file; 76 to 80 are reported as left
        // out.
        for (int n = 1; n <= 80; ++n) {
            Lehrer l = mueller();
            l.kurz = "L" + QByteArray::number(n);
            lehrer += l.bytes();
        }
        dateiSchreiben(alt("rau05_06.pvq"), raeume);
        dateiSchreiben(alt("far05_06.pvq"), faecher);
        dateiSchreiben(alt("leh05_06.pvq"), lehrer);
        const QString bericht = einlesen();
        QCOMPARE(bericht, ordner() + "rau05_06.pvq\r" + ordner() + "far05_06.pvq\r" +
                              "Nicht übernommen: Fächer 51 bis 55\r" + ordner() + "leh05_06.pvq\r" +
                              "Nicht übernommen: Lehrer 76 bis 80\r");
        const QByteArray rau = dateiInhalt(PfadRAU);
        QCOMPARE(rau.size(), 69 * 24);
        QCOMPARE(rau.mid(59 * 24, 4), QByteArray("R60 "));
        QCOMPARE(rau.mid(60 * 24), QByteArray(9 * 24, ' ')); // the 61st is not read
        QCOMPARE(dateiInhalt(PfadFRS).size(), 50 * 52);
        QCOMPARE(dateiInhalt(PfadFRS).mid(49 * 52, 4), QByteArray("F50 "));
        const QByteArray leh = dateiInhalt(PfadLEH);
        QCOMPARE(leh.size(), 75 * 1967);
        QCOMPARE(leh.mid(74 * 1967, 4), QByteArray("L75 "));
    }

    void cutOldFileIsRefusedWithItsLength_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("satz");
        Lehrer baecker = mueller();
        baecker.kurz = "B\x84"
                       "c";
        QTest::newRow("teacher file inside teacher 2")
            << "leh05_06.pvq" << mueller().bytes() + baecker.bytes().left(40) << "810";
        // 3808 + 204 = 4012 bytes. That is a whole number of 68-byte records, so the check has to
        // go by the class block.
        QTest::newRow("class file inside class 2's timetable")
            << "dat05_06.pvq" << klassenblock(klassenkopf("5a ")) + klassenblock(klassenkopf("5b ")).left(68 * 3)
            << "3808 Bytes (eine Klasse mit ihren 55 Stunden)";
        QTest::newRow("class file inside a record") << "dat05_06.pvq" << klassenblock(klassenkopf("5a ")).left(22)
                                                    << "3808 Bytes (eine Klasse mit ihren 55 Stunden)";
        // The counterpart to the file that may end after a blank header: here the last header
        // names a class, so its missing slots count as a cut.
        QTest::newRow("class file with a header and no slots")
            << "dat05_06.pvq" << klassenblock(klassenkopf("5a ")) + klassenkopf("5b ")
            << "3808 Bytes (eine Klasse mit ihren 55 Stunden)";
        // The blank block is passed over with its slots; the cut lies in the class after it and
        // must still be noticed.
        QTest::newRow("class file cut after a blank header")
            << "dat05_06.pvq"
            << klassenblock(klassenkopf("5a ")) + klassenblock(klassenkopf("")) +
                   klassenblock(klassenkopf("7c ")).left(68 * 40)
            << "3808 Bytes (eine Klasse mit ihren 55 Stunden)";
        // Five whole records of 21 bytes and 9 bytes more, 114 in all.
        QTest::newRow("lesson times inside record 6")
            << "ZEIT.PVQ" << zeit(" 7.45", " 8.30").repeated(5) + zeit(" 8.35", " 9.20").left(9) << "21";
        QTest::newRow("assignment file") << "lea05_06.pvq" << lehrauftraege({"E   3.05a "}).left(12) << "545";
        QTest::newRow("room file") << "rau05_06.pvq" << raum("R1 ") + raum("R2 ").left(26) << "27";
        QTest::newRow("subject file") << "far05_06.pvq" << fach("D  ").left(32) << "33";
    }
    void cutOldFileIsRefusedWithItsLength()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, satz);
        beispielAblegen();
        dateiSchreiben(alt(name), bytes);
        const auto vorher = jahresdateien();
        try {
            einlesen();
            QFAIL("taken");
        } catch (const Laufzeitfehler& f) {
            // A plain record length still needs its unit; the class text contains blanks and
            // already has it.
            const QString bytesText = satz.contains(' ') ? satz : satz + " Bytes";
            QCOMPARE(f.beschreibung(), QStringLiteral("Die Datei %1 ist %2 Bytes lang; das ist keine ganze Zahl von "
                                                      "Sätzen zu %3. Sie ist wohl abgeschnitten.")
                                           .arg(ordner() + name, QString::number(bytes.size()), bytesText));
        }
        // One cut file is enough to stop the takeover, although the other old files of the example
        // are whole.
        QCOMPARE(jahresdateien(), vorher);
    }

    void assignmentClassesTakeTheClassesLetters()
    {
        // Byte 0x9A is the DOS Ü. The class is named in three old files, and the three results
        // have to agree after conversion or the assignments would point to a class that does not
        // exist.
        dateiSchreiben(alt("dat05_06.pvq"), klassenblock(klassenkopf("7\x9a M\x81lR1 ")));
        Lehrer l = mueller();
        l.auftraege = {"D   4.07\x9a 5a "};
        dateiSchreiben(alt("leh05_06.pvq"), l.bytes());
        dateiSchreiben(alt("lea05_06.pvq"), lehrauftraege({"E   3.07\x9a "}));
        einlesen();
        const auto klasse = satzAusDatei<KlasseSatz>(PfadDAT, 1);
        const auto lehrer = satzAusDatei<LehrerSatz>(PfadLEH, 1);
        QCOMPARE(klasse.Kurz, QStringLiteral("7Ü  "));
        QCOMPARE(lehrer.Lehrauftrag[1].Klasse[1], klasse.Kurz);
        QCOMPARE(lehrer.Lehrauftrag[1].Klasse[2], QStringLiteral("5a  "));
        QCOMPARE(lehrer.Lehrauftrag[1].KlassePlan[1], klasse.Kurz);
    }

    void withoutAssignmentFilePlannedHalvesStayBlank()
    {
        dateiSchreiben(alt("leh05_06.pvq"), mueller().bytes());
        const QString bericht = einlesen();
        // Old files that are not there are neither an error nor mentioned in the report.
        QCOMPARE(bericht, ordner() + "leh05_06.pvq\r");
        QVERIFY(!QFileInfo::exists(alt("lea05_06.pvq")));
        const auto lehrer = satzAusDatei<LehrerSatz>(PfadLEH, 1);
        QCOMPARE(lehrer.Lehrauftrag[1].Fach, QString("D   "));
        QCOMPARE(lehrer.Lehrauftrag[1].FachPlan, QString("    "));
        // Blank and not " 0.0": without the assignment file nothing is entered as planned.
        QCOMPARE(lehrer.Lehrauftrag[1].StdPlan, QString("    "));
    }

    void oldNamesAreFoundWithoutRegardToCase()
    {
        dateiSchreiben(alt("RAU05_06.PVQ"), raum("R1 "));
        dateiSchreiben(alt("zeit.pvq"), zeit(" 7.45", " 8.30"));
        // Its name belongs to 2006/07, so it is passed over and no class file comes into being.
        dateiSchreiben(alt("dat06_07.pvq"), klassenblock(klassenkopf("5a "))); // another year
        const QString bericht = einlesen();
        // The report shows the names as they are formed for the year, not as they are spelled on
        // the disk.
        QCOMPARE(bericht, ordner() + "rau05_06.pvq\r" + ordner() + "ZEIT.PVQ\r");
        QVERIFY(!DateiVorhanden(PfadDAT));
        QCOMPARE(dateiInhalt(PfadRAU).left(4), QByteArray("R1  "));
    }

    void progressRunsThroughTheSixSteps()
    {
        beispielAblegen();
        // Declared before the window so that it is destroyed after it; the window may still report
        // to the dialogs until then.
        Fortschrittsprotokoll protokoll;
        DialogeSetzen(&protokoll);
        Fortschrittsfenster fenster;
        fenster.start(1, 356);
        einlesen(&fenster);
        fenster.ende();
        QCOMPARE(protokoll.fortschrittTitel,
                 (QStringList{"Bitte etwas Geduld...", "Es werden die Klassendaten umgewandelt!",
                              "Es werden die Raumdaten umgewandelt!", "Es werden die Fachdaten umgewandelt!",
                              "Es werden die Fachdaten Realschule umgewandelt!",
                              "Es werden die Lehrerdaten umgewandelt!", "Es werden die Zeiten umgewandelt!"}));
        for (const auto& bereich : protokoll.bereiche)
            QCOMPARE(bereich, qMakePair(1, 356));
        // Classes 1 to 45; rooms to the blank second record; one subject each (the end record
        // counted), three Realschule subjects; one teacher; eleven times.
        QList<int> erwartet;
        // The bar runs through 45 classes although the old file holds one.
        for (int k = 1; k <= 45; ++k)
            erwartet << k;
        // Each step starts at a fixed value whatever the length of the one before: rooms count
        // from 46, subjects from 105, Realschule subjects from 165, teachers from 225 and times
        // from 285.
        erwartet << 47 << 48 << 106 << 107 << 166 << 167 << 168 << 169 << 226;
        for (int n = 1; n <= 11; ++n)
            erwartet << 285 + n;
        QList<int> werte = protokoll.werte; // a new caption shows the bar's value again
        // std::unique drops equal neighbours only. A bar that ran back to an earlier value would
        // still show up in the comparison.
        werte.erase(std::unique(werte.begin(), werte.end()), werte.end());
        QCOMPARE(werte, erwartet);
        QCOMPARE(protokoll.enden, 1);
        DialogeSetzen(dialoge_.get());
    }

    void aFailureLeavesEveryYearFileAsItWas_data()
    {
        QTest::addColumn<QString>("stoerung");
        QTest::newRow("13th working group") << "ag";
        QTest::newRow("unreadable old teacher file") << "leh";
        QTest::newRow("unreadable old assignment file") << "lea";
        QTest::newRow("teacher file refused") << "schreiben";
    }
    void aFailureLeavesEveryYearFileAsItWas()
    {
        QFETCH(QString, stoerung);
        // A year with files of its own, one of them (ZEIT) of an unusual length.
        dateiSchreiben(PfadDAT, QByteArray(5312 * 48, 'k'));
        dateiSchreiben(PfadLEH, QByteArray(1967 * 75, 'l'));
        dateiSchreiben(PfadRAU, QByteArray(24 * 69, 'r'));
        dateiSchreiben(PfadZEIT, QByteArray("kurz"));
        beispielAblegen();
        // Declared out here so that the write refusal lasts beyond the branch and is still in
        // force during the takeover.
        std::unique_ptr<Schreibschutz> schutz;
        if (stoerung == "ag") {
            QByteArray dat;
            // Five different teachers in each of three classes, all in slot 1: ten after two
            // classes, 2A and 2B make twelve, and 2C is the thirteenth.
            for (int k = 0; k < 3; ++k)
                dat += klassenblock(
                    klassenkopf(QByteArray::number(k + 5) + "a"),
                    {agStunde({QByteArray::number(k) + "A", QByteArray::number(k) + "B", QByteArray::number(k) + "C",
                               QByteArray::number(k) + "D", QByteArray::number(k) + "E"})});
            dateiSchreiben(alt("dat05_06.pvq"), dat);
        } else if (stoerung == "leh" || stoerung == "lea") {
            // The file goes first because the socket cannot be bound to an existing path. The
            // check that it is seen as present matters: a missing file would simply be passed over
            // and nothing would fail.
            QFile::remove(alt(stoerung + "05_06.pvq"));
            QVERIFY(unlesbarAnlegen(alt(stoerung + "05_06.pvq")));
            QVERIFY(DateiVorhanden(alt(stoerung + "05_06.pvq")));
        } else {
            const QString leh = QFileInfo(PfadLEH).fileName();
            // Matching the beginning of the name also covers a working file that carries the
            // target's name with an ending. Other files get 0 and are written normally, so the
            // refusal comes in the middle of the set.
            schutz = std::make_unique<Schreibschutz>(
                [leh](const QString& pfad) { return QFileInfo(pfad).fileName().startsWith(leh) ? EROFS : 0; });
        }
        // Taken after the preparations, so that the year's own files with their filler bytes are
        // the state to be kept.
        const auto vorher = jahresdateien();
        QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, einlesen());
        schutz.reset();
        QCOMPARE(jahresdateien(), vorher);
        // The year had no Realschule subjects before, while the old files contain some; a takeover
        // broken off halfway could leave this file behind.
        QVERIFY(!DateiVorhanden(PfadFRS));
    }
};

// Without a GUI application the tests need no display; the dialogs are answered by the objects set
// through DialogeSetzen().
QTEST_GUILESS_MAIN(TestAltdaten)
#include "tst_Altdaten.moc"
