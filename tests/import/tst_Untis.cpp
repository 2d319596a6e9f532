// The import of an UNTIS export in its old fixed-width format: the bytes of the four year files
// it builds, the lesson placement, the class teachers and working groups, and every refusal,
// which leaves the files of the year byte for byte.

#include "core/Programm.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "import/Untis.h"
#include "import/UntisEinlesen.h"
#include "platform/Fenster.h"
#include "platform/SkriptDialoge.h"
#include "tests/support/Dateistoerung.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"

#include <QPointer>
#include <QtTest>
#include <cerrno>
#include <memory>

using Testhilfen::dateiInhalt;
using Testhilfen::dateiSchreiben;

namespace {

// Lines of `breite` characters, blank-padded, each followed by CR LF.
QByteArray datei(const QList<QByteArray>& zeilen, int breite = 31)
{
    // Longer lines are cut to the width, since leftJustified() is told to truncate. With the two
    // bytes of CR LF the default width of 31 gives the 33-byte layout, and a width of 30 the
    // 32-byte one.
    QByteArray bytes;
    for (const QByteArray& z : zeilen)
        bytes += z.leftJustified(breite, ' ', true) + "\r\n";
    return bytes;
}

// Sixteen lines with two lesson blocks. The first puts D with Hub in class 5a at codes 101 and
// 203. The second is a working group of 5a and 6b at code 305, which is slot (3 - 1) * 11 + 5 =
// 27. The K2 line gives class 5a 12 girls and 14 boys.
const QList<QByteArray> beispiel = {
    "K05a   Klasse Huber      R101",
    "K212  14",
    "K06b   Klasse Mayer      R102",
    "L0Hub  Huber",
    "L0May  Mayer",
    "L0?    Fragezeichen",
    "R0R101 MUSIKSAAL",
    "F0D    DEUTSCH",
    "F0AGC  AG CHOR",
    "U0",
    "U1   5a   Hub  D    2",
    "PL101R101 203R101",
    "U0",
    "U1   5a   May  AGC  2",
    "U1   6b",
    "PL305R102",
};

// The bytes as a text editor saves them as "Unicode": UTF-16, little-endian, with or without
// its byte-order mark.
QByteArray alsUtf16(const QByteArray& bytes, bool mitMarke)
{
    // Appending a zero byte to the original one is enough here, because the texts passed in are
    // plain ASCII and their high bytes are therefore zero.
    QByteArray u = mitMarke ? QByteArray("\xff\xfe") : QByteArray();
    for (const char c : bytes)
        u += QByteArray(1, c) + QByteArray(1, '\0');
    return u;
}

// Cuts out as many bytes as the expected value has. The content of `erwartet` is not looked at, so
// callers that just want a length pass a filler such as "1234".
QByteArray bei(const QByteArray& bytes, qsizetype versatz, const QByteArray& erwartet)
{
    return bytes.mid(versatz, erwartet.size());
}

// Offset of entry g (Fach, Lehrer, Raum) of slot s in class record n.
qsizetype eintrag(int n, int s, int g, int feld = 0)
{
    // A class record has 32 bytes of header and 55 slots of 96 bytes, together 5312. Within a
    // slot, `feld` 0, 1 and 2 select Fach, Lehrer and Raum, with six entries of four bytes apiece.
    // Record, slot and entry count from 1. Example: eintrag(2, 27, 1) = 5312 + 32 + 26 * 96 =
    // 7840.
    return qsizetype(n - 1) * 5312 + 32 + (s - 1) * 96 + feld * 24 + (g - 1) * 4;
}

// Its presence among the loaded windows is what makes the import refuse in
// openYearWindowStopsTheImport(); it needs no content of its own.
class Datenfenster : public Fenster
{
public:
    Datenfenster() : Fenster(QStringLiteral("FrmKlassen")) {}
};

// Keeps the range of a progress phase when it starts and the last value reached when it ends.
// Intermediate values overwrite one another, so a test does not depend on how often the import
// reports.
class Aufzeichnung : public Fortschritt
{
public:
    QStringList schritte;
    void start(int minimum, int maximum) override { schritte << QStringLiteral("%1-%2").arg(minimum).arg(maximum); }
    void wert(int w) override { letzter = w; }
    void ende() override { schritte << QStringLiteral("bei %1").arg(letzter); }
    int letzter = 0;
};

// The files an import builds. The refusal test fills them with a known text beforehand and expects
// that text afterwards.
QStringList jahresdateien()
{
    return {PfadDAT, PfadLEH, PfadRAU, PfadFHS};
}

} // namespace

// Most tests call the conversion directly through umwandeln() and look at the bytes written. Those
// that go through UntisEinlesen() check the boxes around it, with answers queued in dialoge_
// beforehand.
class TestUntis : public QObject
{
    Q_OBJECT

    std::unique_ptr<Jahresumgebung> umgebung_;
    // Declared after the environment and owned here, while the program holds a plain pointer to it
    // between init() and cleanup().
    std::unique_ptr<SkriptDialoge> dialoge_;

    // Bypasses the dialogs. The choice whether working groups move is handed over as a callback,
    // since the import itself asks for it, and here the callback answers with the fixed value.
    static UntisBericht umwandeln(const QByteArray& bytes, bool neu = true, bool verschieben = true,
                                  Fortschritt* fortschritt = nullptr)
    {
        return UntisUmwandeln(
            bytes, neu, [verschieben] { return verschieben; }, fortschritt);
    }
    // The description of the refusal; empty when the import went through.
    static QString verweigert(const QByteArray& bytes, int* zeile = nullptr)
    {
        // Catches UntisFehler and nothing else, so an exception of another kind fails the test and
        // is not mistaken for a refusal. `zeile` is written on a refusal alone; a failure without
        // a line of its own, such as the empty file, gives 0.
        try {
            umwandeln(bytes);
        } catch (const UntisFehler& f) {
            if (zeile)
                *zeile = f.zeile();
            return f.beschreibung();
        }
        return {};
    }
    // The class teacher of class 1 after an import of those lines.
    static QString klassenlehrer(const QList<QByteArray>& zeilen)
    {
        umwandeln(datei(zeilen));
        // Bytes 4 to 7 of the class file hold the teacher's abbreviation of record 1,
        // blank-padded. Four blanks mean that no class teacher was found.
        return QString::fromLatin1(dateiInhalt(PfadDAT).mid(4, 4));
    }

private slots:
    void init()
    {
        umgebung_ = std::make_unique<Jahresumgebung>(QDate(2005, 10, 1));
        // School type 2 has a subject file, which an import with subjects needs, and it shows up
        // as "2 " in class and teacher records. Setting it before each test also undoes the "5"
        // that one test puts there.
        Profil.Schulart = QStringLiteral("2");
        dialoge_ = std::make_unique<SkriptDialoge>();
        DialogeSetzen(dialoge_.get());
    }
    void cleanup()
    {
        // Windows are unloaded and released while dialogs and environment still exist. Then the
        // program lets go of the dialog pointer, and after that the objects themselves are
        // destroyed.
        for (Fenster* f : Fenster::geladene())
            f->entladen();
        Testhilfen::entladeneFreigeben();
        DialogeSetzen(nullptr);
        dialoge_.reset();
        umgebung_.reset();
    }

    void exampleBuildsTheFourFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("verschieben");
        QTest::addColumn<int>("zeilen");
        // The "A" line goes after a teacher line, since pupil counts follow their class line directly.
        QList<QByteArray> umgestellt = beispiel;
        // Brings the line of teacher Hub to the front. The line inserted behind it then separates
        // two master lines and not class 5a from its pupil counts.
        umgestellt.move(3, 0);
        QByteArray kurz;
        for (const QByteArray& z : umgestellt) {
            kurz += datei({z}, 30);
            if (kurz.size() == 32)
                kurz += datei({"A Algorithmen"}, 30);
        }
        QTest::newRow("33-byte lines, Ja") << datei(beispiel) << true << 16;
        QTest::newRow("33-byte lines, Nein") << datei(beispiel) << false << 16;
        QTest::newRow("32-byte lines with an A line") << kurz << true << 17;
        // The last line is "PL305R102", so this row and the next show that a placement at the very
        // end of the file is still carried out, whether its line end is absent or followed by the
        // DOS mark.
        QTest::newRow("last line without its line end") << datei(beispiel).chopped(2) << true << 16;
        QTest::newRow("DOS end-of-file mark after the last line") << datei(beispiel) + "\x1a" << true << 16;
    }
    // The five inputs must lead to the same files. Just the number of lines and the place of the
    // working group depend on the row.
    void exampleBuildsTheFourFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, verschieben);
        QFETCH(int, zeilen);
        QCOMPARE(umwandeln(bytes, true, verschieben).zeilen, zeilen);

        const QByteArray dat = dateiInhalt(PfadDAT);
        // 48 records of 5312 bytes: 46 for classes and two more, 47 and 48, for the working
        // groups.
        QCOMPARE(dat.size(), 254976);
        // Header of class 5a: abbreviation, class teacher found through "Klasse Huber", and room,
        // four bytes apiece, then 26 pupils, 14 boys and 12 girls. The export names girls before
        // boys, the record stores them the other way round, and the sum is worked out.
        QCOMPARE(bei(dat, 0, "5a  Hub R101261412"), QByteArray("5a  Hub R101261412"));
        QCOMPARE(bei(dat, 18, "5 2 "), QByteArray("5 2 "));
        for (int s : {1, 14}) { // codes 101 and 203
            QCOMPARE(bei(dat, eintrag(1, s, 1, 0), "D   "), QByteArray("D   "));
            QCOMPARE(bei(dat, eintrag(1, s, 1, 1), "Hub "), QByteArray("Hub "));
            QCOMPARE(bei(dat, eintrag(1, s, 1, 2), "R101"), QByteArray("R101"));
        }
        // Class 6b has no K2 line, so its number of pupils is "0 " and not blank.
        QCOMPARE(bei(dat, 5312, "6b  May R1020 "), QByteArray("6b  May R1020 "));
        QCOMPARE(bei(dat, 5330, "6 "), QByteArray("6 "));
        // Byte 244352 is 46 * 5312, the start of record 47, the first working-group record. Its
        // school type stands 20 bytes further on, as in an ordinary class.
        QCOMPARE(bei(dat, 244352, "AGKl"), QByteArray("AGKl"));
        QCOMPARE(bei(dat, 244372, "2 "), QByteArray("2 "));
        QCOMPARE(bei(dat, 47 * 5312, "AgK2"), QByteArray("AgK2"));
        const QByteArray ag = "AGC May R102";
        const QByteArray leer(12, ' ');
        // Joins subject, teacher and room of the first entry in slot 27 of record n into twelve
        // bytes, so that one comparison covers the three fields.
        const auto slot27 = [&](int n) {
            return bei(dat, eintrag(n, 27, 1, 0), "1234") + bei(dat, eintrag(n, 27, 1, 1), "1234") +
                   bei(dat, eintrag(n, 27, 1, 2), "1234");
        };
        QCOMPARE(eintrag(47, 27, 1, 1), qsizetype(246904));
        // With "Ja" the group stands in record 47 and is gone from both classes; with "Nein" it
        // stays with 5a and 6b, and record 47 has nothing in that slot.
        QCOMPARE(slot27(47), verschieben ? ag : leer);
        QCOMPARE(slot27(1), verschieben ? leer : ag);
        QCOMPARE(slot27(2), verschieben ? leer : ag);
        QCOMPARE(eintrag(2, 27, 1), qsizetype(7840));

        const QByteArray leh = dateiInhalt(PfadLEH);
        // 75 teacher records of 1967 bytes. The file has its full length even though the export
        // names two usable teachers.
        QCOMPARE(leh.size(), 147525);
        QCOMPARE(bei(leh, 0, "Hub "), QByteArray("Hub "));
        QCOMPARE(bei(leh, 6, "Huber               "), QByteArray("Huber               "));
        QCOMPARE(bei(leh, 46, "2 "), QByteArray("2 "));
        QCOMPARE(bei(leh, 1967, "May "), QByteArray("May "));
        QCOMPARE(bei(leh, 1973, "Mayer "), QByteArray("Mayer "));
        QCOMPARE(bei(leh, 2 * 1967, "    "), QByteArray("    ")); // "?" takes no record

        // Long names that the export writes in capitals are stored with capital initials:
        // "MUSIKSAAL" becomes "Musiksaal", and further down "AG CHOR" becomes "Ag Chor".
        QCOMPARE(dateiInhalt(PfadRAU).left(24), QByteArray("R101Musiksaal           "));
        const QByteArray fhs = dateiInhalt(PfadFHS);
        // 50 subject records of 52 bytes: four for the abbreviation, 20 for the name, then the
        // number fields, which start out as "0".
        QCOMPARE(fhs.size(), 50 * 52);
        QCOMPARE(fhs.left(28), QByteArray("D   Deutsch             0   "));
        QCOMPARE(fhs.mid(52, 24), QByteArray("AGC Ag Chor             "));
        QCOMPARE(fhs.mid(52 + 28, 4), QByteArray("0 0 "));
    }

    // Runs the import as the menu does. Three lines are added to the sixteen of the example, so
    // the report has to speak of 19 records.
    void reportQuestionAndProgressAsShown()
    {
        const QString pfad = umgebung_->verzeichnis.filePath(QStringLiteral("x.gpn"));
        dateiSchreiben(pfad, datei(beispiel + QList<QByteArray>{"U0", "U1   6b   Hub  D    2", "PL101R  1"}));
        // Queued before the call because the question about the working groups comes up in the
        // middle of the import.
        dialoge_->antworten.enqueue(Antwort::Ja);
        UntisEinlesen(true, pfad);
        QCOMPARE(dialoge_->gezeigt.size(), 2);
        const Meldung frage = dialoge_->gezeigt[0];
        QCOMPARE(frage.text, QStringLiteral("Sollen die Arbeitsgemeinschaften in die AG-Klassen verschoben werden?"));
        QCOMPARE(frage.titel, QStringLiteral("Anfrage..."));
        QCOMPARE(frage.knoepfe, Knoepfe::JaNein);
        QCOMPARE(frage.symbol, Symbol::Frage);
        const Meldung bericht = dialoge_->gezeigt[1];
        QCOMPARE(bericht.titel, QStringLiteral("Rückmeldung..."));
        QCOMPARE(bericht.symbol, Symbol::Ausruf);
        QCOMPARE(bericht.text,
                 "Es wurden 19 UNTIS-Datensätze des Schuljahres 2005/06 ausgewertet.\r\rDie daraus erzeugten Dateien "
                 "wurden im Verzeichnis:\r" +
                     DatenPfad +
                     "\rals Velmora-Dateien gespeichert!\r\rEs wird dringend empfohlen, folgende Ergänzungen\rim "
                     "Menüpunkt 'Ausgangsdaten' von Velmora vorzunehmen:\r- Lehrer: Anreden 'F.' bzw. 'H.' "
                     "hinzufügen(wichtig für Schulamtspläne!)\r- Räume: Prüfen, ob gleiche Raumkürzel vorhanden "
                     "sind? Wenn ja, entfernen!\r- Klassen: Fehlende Klassenlehrer ergänzen.\r- Fächer: Prüfen, ob "
                     "gleiche Fachkürzel vorhanden sind? Wenn ja, entfernen!\r- Fachfolge Schulamtsformular: "
                     "Fachreihenfolge eingeben.\r- Zeiten: Unterrichtszeiten berichtigen.\r\rIm Hauptmenü ist "
                     "folgendes zu tun:\r- Stundenpläne auf Vollständigkeit prüfen!!\r- 14-tägigen bzw. epochalen "
                     "Unterricht kennzeichnen!!\r- Lehrerpläne evtl. mit AGs ergänzen.");
        // No question went without a queued answer, so the one about the working groups was the
        // only one asked.
        QCOMPARE(dialoge_->unbeantwortet, 0);

        Aufzeichnung fortschritt;
        umwandeln(datei(beispiel), true, true, &fortschritt);
        // Two phases are reported, and both must reach the end of their range, or the progress
        // display would close early. The second runs to 46, the number of ordinary class records.
        QCOMPARE(fortschritt.schritte, (QStringList{"1-17", "bei 17", "1-46", "bei 46"}));
    }

    void lessonsThatFindNoPlaceAreListed()
    {
        QList<QByteArray> zeilen = {"K05a", "U0"};
        // Seven lessons of class 5a at code 103, with teachers T1 to T7. A slot has six entries,
        // so T1 to T6 get a place and T7 is left over.
        for (int i = 1; i <= 7; ++i)
            zeilen << "U1   5a   T" + QByteArray::number(i) + "   D    2"
                   << "PL103R  " + QByteArray::number(i);
        // The byte 0x81 is "ü" in the DOS code pages and has to appear as such in the list. The
        // three codes lie just outside the valid ranges of day and period.
        zeilen << "U1   5a   M\x81l  M    2"
               << "PL512     601     100"; // period 12, day 6, period 0
        const UntisBericht b = umwandeln(datei(zeilen));
        // Codes that name no period of the program stand as the file gives them.
        QCOMPARE(b.nichtEingetragen, (QStringList{"5a Montag 3. Stunde D T7", "5a Stundencode 512 M Mül",
                                                  "5a Stundencode 601 M Mül", "5a Stundencode 100 M Mül"}));
        const QByteArray dat = dateiInhalt(PfadDAT);
        // T6 holds the sixth and last entry, so T7 was turned away because the slot was full and
        // has overwritten nobody.
        QCOMPARE(bei(dat, eintrag(1, 3, 6, 1), "T6  "), QByteArray("T6  "));
        // Slots 55 and 12 are Friday's last and Tuesday's first lesson. Both stay empty, so none
        // of the invalid codes has slipped into them.
        QCOMPARE(bei(dat, eintrag(1, 55, 1), "    "), QByteArray("    "));
        QCOMPARE(bei(dat, eintrag(1, 12, 1), "    "), QByteArray("    "));

        dialoge_->antworten.enqueue(Antwort::Nein);
        const QString pfad = umgebung_->verzeichnis.filePath(QStringLiteral("x.gpu"));
        dateiSchreiben(pfad, datei(zeilen));
        UntisEinlesen(true, pfad);
        // The same lines through the menu: the list closes the report, one lesson per line, set
        // off by an empty line. That is why the end of the text is enough to compare.
        QVERIFY(dialoge_->gezeigt.constLast().text.endsWith(
            "AGs ergänzen.\r\rNicht eingetragen: 5a Montag 3. Stunde D T7\rNicht eingetragen: 5a Stundencode 512 "
            "M Mül\rNicht eingetragen: 5a Stundencode 601 M Mül\rNicht eingetragen: 5a Stundencode 100 M Mül"));
    }

    // The first digit is the day, 1 to 5, the rest the period, 1 to 11, and the slot is (day - 1)
    // * 11 + period: 201 gives 12, 510 gives 54. A blank inside the code reads like a zero. The
    // result 0 means that the code names no slot.
    void placementCodeGivesItsSlot_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("stunde");
        QTest::newRow("blank inside") << "1 1" << 1;
        QTest::newRow("Monday 11th") << "111" << 11;
        QTest::newRow("Friday 10th") << "510" << 54;
        QTest::newRow("Friday 11th") << "511" << 55;
        QTest::newRow("Tuesday 1st") << "201" << 12;
        QTest::newRow("period 12") << "512" << 0;
        // By the formula alone 112 would come to slot 12, which is Tuesday's first lesson. The
        // period has to be checked by itself, or a lesson would land on the wrong day.
        QTest::newRow("Monday period 12") << "112" << 0;
        QTest::newRow("day 6") << "601" << 0;
        QTest::newRow("day 0") << "001" << 0;
        QTest::newRow("period 0") << "100" << 0;
        QTest::newRow("letter") << "1x1" << 0;
    }
    void placementCodeGivesItsSlot()
    {
        QFETCH(QString, code);
        QFETCH(int, stunde);
        QCOMPARE(UntisStundeIndex(code), stunde);
    }

    void blocksPairCombinationsWithPlacements_data()
    {
        QTest::addColumn<QList<QByteArray>>("block");
        // class record, slot, entry, expected Fach+Lehrer+Raum
        QTest::addColumn<QList<QList<QVariant>>>("erwartet");
        using Z = QList<QVariant>;
        // Placements go to the combinations in turn, and the count runs on over the second PL
        // line: 101 and 103 go to D with T1, 102 and 104 to E with T2. Both classes of the block
        // get the lessons of both combinations.
        QTest::newRow("two combinations, codes A B C then D")
            << QList<QByteArray>{"U1   5a   T1   D    2", "U1   6b   T2   E    2", "PL101RA   102RB   103RC", "PL104RD"}
            << QList<Z>{{1, 1, "D   T1  RA  "}, {1, 2, "E   T2  RB  "}, {2, 1, "D   T1  RA  "},
                        {1, 3, "D   T1  RC  "}, {2, 4, "E   T2  RD  "}, {1, 4, "E   T2  RD  "}};
        // Two lines in a row with T1 do not open a second combination. The later subject E
        // replaces D, and both classes get the lesson with E, though their lines carry different
        // digits before the class.
        QTest::newRow("same teacher twice in a row: one combination, second subject")
            << QList<QByteArray>{"U1 115a   T1   D    2", "U1 226b   T1   E    2", "PL101R1"}
            << QList<Z>{{1, 1, "E   T1  R1  "}, {2, 1, "E   T1  R1  "}};
        // The digits before the class pick from the classes listed in the block, counted from 1.
        // With 23 the lesson goes to 6b and 7c, and slot 12 of 5a stays empty.
        QTest::newRow("range 23 takes the second and third class")
            << QList<QByteArray>{"U1   5a", "U1   6b", "U1 237c   T1   D    2", "PL201"}
            << QList<Z>{{1, 12, "            "}, {2, 12, "D   T1      "}, {3, 12, "D   T1      "}};
        // Three codes for two combinations: R1 and R3 fall to T1, R2 to T2. The turn of T2 that
        // would come next has no code and leaves no entry.
        QTest::newRow("no code in the last placement places nothing")
            << QList<QByteArray>{"U1   5a   T1   D    2", "U1   5a   T2   E    2", "PL101R1   102R2   103R3"}
            << QList<Z>{{1, 3, "D   T1  R3  "}, {1, 1, "D   T1  R1  "}, {1, 2, "E   T2  R2  "}};
        // U0 closes the block and drops its lesson lines. The PL line behind it then finds no
        // combination to place.
        QTest::newRow("block ended by U0 before PL writes nothing")
            << QList<QByteArray>{"U1   5a   T1   D    2", "U0", "PL101R1"} << QList<Z>{{1, 1, "            "}};
        // Class 9z has no record to write to. Its line still supplies teacher and subject, which
        // 5a receives.
        QTest::newRow("class missing from the class file is passed over")
            << QList<QByteArray>{"U1   9z   T1   D    2", "U1   5a", "PL101"} << QList<Z>{{1, 1, "D   T1      "}};
        QTest::newRow("last PL line without line end is placed")
            << QList<QByteArray>{"U1   5a   T1   D    2", "PL101R1"} << QList<Z>{{1, 1, "D   T1  R1  "}};
    }
    void blocksPairCombinationsWithPlacements()
    {
        QFETCH(QList<QByteArray>, block);
        QFETCH(QList<QList<QVariant>>, erwartet);
        // The class lines come first, so 5a, 6b and 7c are records 1, 2 and 3 in the expected
        // values.
        const QList<QByteArray> zeilen = QList<QByteArray>{"K05a", "K06b", "K07c", "U0"} + block;
        // The final CR LF is cut off in every row, so these cases also run with an open last line.
        umwandeln(datei(zeilen).chopped(2));
        const QByteArray dat = dateiInhalt(PfadDAT);
        for (const auto& e : erwartet) {
            const int n = e[0].toInt(), s = e[1].toInt();
            const QByteArray ist = bei(dat, eintrag(n, s, 1, 0), "1234") + bei(dat, eintrag(n, s, 1, 1), "1234") +
                                   bei(dat, eintrag(n, s, 1, 2), "1234");
            QCOMPARE(ist, e[2].toByteArray());
        }
    }

    void classTeacherIsAWholeSurnameInTheLongName_data()
    {
        QTest::addColumn<QList<QByteArray>>("lehrer");
        QTest::addColumn<QByteArray>("langname");
        QTest::addColumn<QString>("erwartet");
        // Mül comes first in record order and its name is the start of "Müller", yet Mue is
        // chosen, because a surname has to match up to the word's end.
        QTest::newRow("part of a word does not count")
            << QList<QByteArray>{"L0M\x81l  M\x81l", "L0Mue  M\x81ller"} << QByteArray("Klasse M\x81ller") << "Mue ";
        // Two teachers share the surname, and the earlier record wins. The slash after "Berg" ends
        // the word just as a blank would.
        QTest::newRow("first in record order")
            << QList<QByteArray>{"L0A    Berg", "L0B    Berg"} << QByteArray("Berg/Tal") << "A   ";
        QTest::newRow("capitals differ") << QList<QByteArray>{"L0Hub  Huber"} << QByteArray("KLASSE HUBER") << "    ";
        // Teacher X has no surname. An empty text is contained in any long name, so without its
        // own check X would become class teacher ahead of Hub.
        QTest::newRow("blank surname matches nothing")
            << QList<QByteArray>{"L0X", "L0Hub  Huber"} << QByteArray("Klasse Huber") << "Hub ";
        QTest::newRow("two-word surname")
            << QList<QByteArray>{"L0vB   von Berg"} << QByteArray("Kl. von Berg") << "vB  ";
        QTest::newRow("no long name") << QList<QByteArray>{"L0Hub  Huber"} << QByteArray() << "    ";
    }
    void classTeacherIsAWholeSurnameInTheLongName()
    {
        QFETCH(QList<QByteArray>, lehrer);
        QFETCH(QByteArray, langname);
        QFETCH(QString, erwartet);
        // The class line is put in front of the teachers, so the class teacher can be settled only
        // after the teacher lines have been read.
        QCOMPARE(klassenlehrer(QList<QByteArray>{"K05a   " + langname} + lehrer), erwartet);
    }

    // Slot 1 of 5a gets two groups of "AG CHOR", then D and "SPORT AG". The two groups move to
    // record 47, while SAG stays in the class, although its name contains AG as well. The lessons
    // left behind move up, so no gap remains in front of them.
    void workingGroupsMoveAndTheRestClosesUp()
    {
        QList<QByteArray> zeilen = {"K05a", "K06b", "F0AGC  AG CHOR", "F0SAG  SPORT AG", "F0D    DEUTSCH", "U0"};
        zeilen << "U1   5a   A1   AGC  2"
               << "PL101R1"
               << "U0"
               << "U1   5a   A2   AGC  2"
               << "PL101R2"
               << "U0"
               << "U1   5a   T1   D    2"
               << "PL101R3"
               << "U0"
               << "U1   5a   T2   SAG  2"
               << "PL101R4";
        for (int i = 1; i <= 8; ++i) // eight working-group teachers in slot 2: six in 6b, two in 5a
            zeilen << "U0" << (i <= 6 ? "U1   6b   G" : "U1   5a   G") + QByteArray::number(i) + "   AGC  2"
                   << "PL102";
        umwandeln(datei(zeilen));
        const QByteArray dat = dateiInhalt(PfadDAT);
        QCOMPARE(bei(dat, eintrag(1, 1, 1, 0), "12345678"), QByteArray("D   SAG ")); // 5a closed up
        QCOMPARE(bei(dat, eintrag(1, 1, 1, 1), "12345678"), QByteArray("T1  T2  "));
        // Entries 3 and 4 must be blank after closing up; otherwise D and SAG would stand in the
        // slot twice.
        QCOMPARE(bei(dat, eintrag(1, 1, 3, 0), "12345678"), QByteArray("        "));
        QCOMPARE(bei(dat, eintrag(47, 1, 1, 1), "12345678"), QByteArray("A1  A2  "));
        // Groups are collected class by class and not in file order: G7 and G8 of 5a come first,
        // then those of 6b. Six fit into record 47, and G5 and G6 go on to record 48.
        QCOMPARE(bei(dat, eintrag(47, 2, 1, 1), "123456789012345678901234"), QByteArray("G7  G8  G1  G2  G3  G4  "));
        QCOMPARE(bei(dat, eintrag(48, 2, 1, 1), "12345678"), QByteArray("G5  G6  "));
    }

    // In a repeated import the export decides name and school type, so "Alt" and "1" are replaced.
    // Form of address and personnel number do not occur in the export and have to survive.
    void repeatedImportKeepsTeacherFieldsItDoesNotGive()
    {
        LehrerSatz alt;
        LehrerNeuesJahr(alt, true, QStringLiteral("2"));
        alt.Kurz = QStringLiteral("Hub");
        alt.Anrede = QStringLiteral("F.");
        alt.Name = QStringLiteral("Alt");
        alt.Schulart = QStringLiteral("1");
        alt.Personalnummer = QStringLiteral("4711");
        dateiSchreiben(PfadLEH, saetzeBytes<LehrerSatz>({alt}));
        RaumSatz raum{QStringLiteral("R9"), QStringLiteral("Alt")};
        dateiSchreiben(PfadRAU, saetzeBytes<RaumSatz>({raum, raum}));
        umwandeln(datei({"K05a", "L0Hub  Huber", "R0R1   NEU"}), false);
        const LehrerSatz neu = satzAusDatei<LehrerSatz>(PfadLEH, 1);
        QCOMPARE(neu.Kurz, QStringLiteral("Hub "));
        QCOMPARE(neu.Name.trimmed(), QStringLiteral("Huber"));
        QCOMPARE(neu.Schulart.trimmed(), QStringLiteral("2"));
        QCOMPARE(neu.Anrede, QStringLiteral("F."));
        QCOMPARE(neu.Personalnummer.trimmed(), QStringLiteral("4711"));
        // The file held a single record before the import and has the full 75 afterwards.
        QCOMPARE(dateiInhalt(PfadLEH).size(), 147525);
        // The room from the export takes the first record, and the year's own room R9 follows it
        // although the export does not name it.
        QCOMPARE(dateiInhalt(PfadRAU).left(48), QByteArray("R1  Neu                 R9  Alt                 "));
    }

    // Teachers are matched by abbreviation and not by record number. The export puts Storck into
    // record 1, where Müller stood; matching by position would hand him Müller's first name and
    // telephone number.
    void repeatedImportKeepsEachTeachersOwnRecord()
    {
        const auto lehrer = [](const char* kurz, const char* anrede, const char* vorname, const char* telefon) {
            LehrerSatz l;
            LehrerNeuesJahr(l, true, QStringLiteral("2"));
            l.Kurz = QString::fromLatin1(kurz);
            // The name starts out equal to the abbreviation, so the full surnames expected later
            // can only have come from the export.
            l.Name = QString::fromLatin1(kurz);
            l.Anrede = QString::fromLatin1(anrede);
            l.Vorname = QString::fromLatin1(vorname);
            l.Telefon = QString::fromLatin1(telefon);
            return l;
        };
        // Müller first, then Huber, then a teacher added by hand that the export does not know.
        dateiSchreiben(PfadLEH,
                       saetzeBytes<LehrerSatz>({lehrer("M\xfcl", "F.", "Sabine", "0711 123"),
                                                lehrer("Hub", "H.", "Hans", ""), lehrer("NEU", "H.", "", "")}));
        // The export lists a new teacher first.
        const UntisBericht b =
            umwandeln(datei({"K05a", "L0Sto  Storck", "L0Hub  Huber", "L0M\x81l  M\x81ller"}), false);
        // What a teacher without earlier data has in these fields is taken from the same routine
        // that sets up a new record, not written out here, so the test follows if those initial
        // values change.
        LehrerSatz leer;
        LehrerNeuesJahr(leer, true, QStringLiteral("2"));
        const QList<QStringList> erwartet = {{"Sto ", "Storck", leer.Anrede, leer.Vorname.trimmed(), ""},
                                             {"Hub ", "Huber", "H.", "Hans", ""},
                                             {"Mül ", "Müller", "F.", "Sabine", "0711 123"},
                                             {"NEU ", "NEU", "H.", "", ""}};
        for (int n = 1; n <= erwartet.size(); ++n) {
            const LehrerSatz l = satzAusDatei<LehrerSatz>(PfadLEH, n);
            QCOMPARE((QStringList{l.Kurz, l.Name.trimmed(), l.Anrede, l.Vorname.trimmed(), l.Telefon.trimmed()}),
                     erwartet[n - 1]);
        }
        // NEU is appended directly behind the export's three teachers, and record 5 is free, so
        // nobody was entered twice.
        QCOMPARE(satzAusDatei<LehrerSatz>(PfadLEH, 5).Kurz.trimmed(), QString());
        QCOMPARE(b.behalteneLehrer, QStringList{"NEU"});
    }

    // Absence record n belongs to teacher record n: when the export moves a teacher to another
    // record, his absences go with him, and a teacher new to the year has none.
    void absencesFollowTheirTeacher_data()
    {
        QTest::addColumn<bool>("neu");
        QTest::addColumn<QStringList>("erwartet"); // reason of entry 1 in LAW records 1 to 5
        // Ahr is new and takes record 1 without absences. MÜ, Hub and Sto move down by one and
        // take theirs along. NEU, kept in a repeated import, lands behind them in record 5 with
        // "Umzug".
        QTest::newRow("repeated import") << false << QStringList{"", "Grippe", "", "Kur", "Umzug"};
        // A new import rebuilds the teachers, but an absence still belongs to its teacher; one the
        // export no longer lists is gone with him.
        QTest::newRow("new import") << true << QStringList{"", "Grippe", "", "Kur", ""};
    }
    void absencesFollowTheirTeacher()
    {
        QFETCH(bool, neu);
        QFETCH(QStringList, erwartet);
        // Records 1 to 4 in this order, matching the four absence records below. Hub has no
        // absences, so an empty record has to move along as well.
        Testhilfen::lehrerSchreiben({"MÜ", "Hub", "Sto", "NEU"});
        const QList<AbwesenheitSatz> law = {
            Testhilfen::abwesenheit({"01.02.2006|03.02.2006|1|Grippe"}),
            Testhilfen::abwesenheit({}),
            Testhilfen::abwesenheit({"06.03.2006|10.03.2006|2|Kur"}),
            Testhilfen::abwesenheit({"07.04.2006|07.04.2006|3|Umzug"}),
        };
        QByteArray vorher = saetzeBytes(law);
        // Fills the file up to 75 records, one for each possible teacher, so that its size can be
        // compared after the import.
        for (int n = 5; n <= 75; ++n)
            vorher += Satzcodec::inBytes(Testhilfen::abwesenheit({}));
        dateiSchreiben(PfadLAW, vorher);
        // Ahr new and first; NEU not in the export.
        umwandeln(datei({"K05a", "L0Ahr  Ahrens", "L0M\x9a   M\x9aller", "L0Hub  Huber", "L0Sto  Storck"}), neu);
        const QByteArray danach = dateiInhalt(PfadLAW);
        QCOMPARE(danach.size(), vorher.size());
        for (int n = 1; n <= erwartet.size(); ++n) {
            const AbwesenheitSatz a = satzAusDatei<AbwesenheitSatz>(PfadLAW, n);
            QCOMPARE(a.Erlaeuterung[1].trimmed(), erwartet[n - 1]);
        }
        // A teacher who keeps his record keeps his absences byte for byte.
        QCOMPARE(danach.mid(1 * 1775, 1775), vorher.mid(0, 1775));
        // The year's file spells Ü in its own character set, the export as the DOS byte 0x9A. The
        // match works because the import converts before it compares.
        QCOMPARE(satzAusDatei<LehrerSatz>(PfadLEH, 2).Kurz, QStringLiteral("M\u00dc  "));
    }

    // The export itself names a single teacher, far below the limit. With the 75 of the year whom
    // it does not list there would be 76, one more than the file has records, so the import
    // refuses instead of dropping someone.
    void keptTeachersBeyondTheLastRecordAreRefused()
    {
        QList<LehrerSatz> voll(75);
        for (qsizetype i = 0; i < voll.size(); ++i) {
            LehrerNeuesJahr(voll[i], true, QStringLiteral("2"));
            voll[i].Kurz = QStringLiteral("T%1").arg(i + 1);
        }
        const QByteArray vorher = saetzeBytes<LehrerSatz>(voll);
        dateiSchreiben(PfadLEH, vorher);
        try {
            umwandeln(datei({"K05a", "L0Sto  Storck"}), false);
            // Reached only if the import goes through; without it the test would pass silently in
            // that case.
            QFAIL("taken");
        } catch (const UntisFehler& f) {
            QCOMPARE(f.beschreibung(), QStringLiteral("Mit den Lehrern des Schuljahres, die die UNTIS-Datei nicht "
                                                      "nennt, wären es mehr als 75 Lehrer."));
        }
        QCOMPARE(dateiInhalt(PfadLEH), vorher);
    }

    void linesOfNoUseAreListedAndPupilsStayWithTheirClass_data()
    {
        QTest::addColumn<QList<QByteArray>>("zeilen");
        QTest::addColumn<QStringList>("uebergangen");
        QTest::addColumn<QString>("maedchen5a");
        QTest::newRow("mistyped class line with its pupils")
            << QList<QByteArray>{"K05a", "K212  14", "k06b   Klasse", "K217   9"}
            << QStringList{"Zeile 3: k06b   Klasse", "Zeile 4: K217   9"} << "12";
        // Pupil counts belong to the last class line across lines the import passes over or reads
        // as other kinds; only a damaged class line ends the link.
        QTest::newRow("pupils after a teacher line")
            << QList<QByteArray>{"K05a", "L0Hub  Huber", "K217   9"} << QStringList{} << "17";
        QTest::newRow("K1 line between class and pupils")
            << QList<QByteArray>{"K05a", "K1xyz", "K217   9"} << QStringList{"Zeile 2: K1xyz"} << "17";
        // Here the letter O stands in place of the zero. The line still counts as a damaged class
        // line, so the 17 girls after it are not credited to 5a, which stays at "0 ".
        QTest::newRow("damaged class line in capitals")
            << QList<QByteArray>{"K05a", "KO6b   Klasse", "K217   9"}
            << QStringList{"Zeile 2: KO6b   Klasse", "Zeile 3: K217   9"} << "0 ";
        // A stray line inside a block is listed but does not end the block: the PL line after it
        // is not among the lines passed over.
        QTest::newRow("mistyped teacher line and a stray line in a block")
            << QList<QByteArray>{"K05a", "LOFis  Fischer", "U0", "U1   5a   Fis  D    2", "XX", "PL101"}
            << QStringList{"Zeile 2: LOFis  Fischer", "Zeile 5: XX"} << "0 ";
        // A lesson line needs an open block, so the one before U0 is listed. The later PL line is
        // listed too, as its block contains no lesson.
        QTest::newRow("lesson line before the first block")
            << QList<QByteArray>{"K05a", "U1   5a   Hub  D    2", "U0", "PL101"}
            << QStringList{"Zeile 2: U1   5a   Hub  D    2", "Zeile 4: PL101"} << "0 ";
    }
    void linesOfNoUseAreListedAndPupilsStayWithTheirClass()
    {
        QFETCH(QList<QByteArray>, zeilen);
        QFETCH(QStringList, uebergangen);
        QFETCH(QString, maedchen5a);
        QCOMPARE(umwandeln(datei(zeilen)).uebergangen, uebergangen);
        const KlasseSatz k = satzAusDatei<KlasseSatz>(PfadDAT, 1);
        QCOMPARE(k.Kurz, QStringLiteral("5a  "));
        QCOMPARE(k.Maedchen, maedchen5a);
        // The damaged class line must not leave a half-filled class behind, so record 2 has no
        // abbreviation.
        QCOMPARE(satzAusDatei<KlasseSatz>(PfadDAT, 2).Kurz.trimmed(), QString());
    }

    // In the 32-byte layout the second line begins with "A"; it stands between a class and its
    // pupil counts and must not take them from the class.
    void pupilsOfTheFirstClassInThe32ByteLayout()
    {
        const QByteArray bytes = datei({"K05a", "A  Schule", "K212  14", "K06b", "K2 9   8"}, 30);
        // Checks the test's own input: five lines of 30 characters plus CR LF.
        QCOMPARE(bytes.size(), 5 * 32);
        umwandeln(bytes);
        const QByteArray dat = dateiInhalt(PfadDAT);
        QCOMPARE(dat.mid(12, 6), QByteArray("261412")); // class 1: pupils, boys, girls
        // One-digit counts stand right-aligned in their two bytes: 8 boys and 9 girls make 17
        // pupils.
        QCOMPARE(dat.mid(5312 + 12, 6), QByteArray("17 8 9"));
    }

    void reportNamesLinesOfNoUseAndKeptTeachers()
    {
        LehrerSatz neu;
        LehrerNeuesJahr(neu, true, QStringLiteral("2"));
        neu.Kurz = QStringLiteral("NEU");
        dateiSchreiben(PfadLEH, saetzeBytes<LehrerSatz>({neu}));
        const QString pfad = umgebung_->verzeichnis.filePath(QStringLiteral("x.gpu"));
        dateiSchreiben(pfad, datei({"K05a", "k06b   Klasse", "L0Hub  Huber"}));
        dialoge_->antworten.enqueue(Antwort::Nein);
        UntisEinlesen(false, pfad);
        QVERIFY2(dialoge_->gezeigt.constLast().text.endsWith(
                     "AGs ergänzen.\r\rNicht ausgewertete Zeilen:\rZeile 2: k06b   Klasse\r\rNicht in der "
                     "UNTIS-Datei, aber behalten: Lehrer NEU"),
                 qPrintable(dialoge_->gezeigt.constLast().text));
    }

    // How an export's last line may end: without its CR LF, or followed by an empty line that an
    // editor adds; both are taken, the empty line not counted.
    void lastLineAsEditorsLeaveIt_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("zeilen");
        QTest::newRow("full width without CR LF") << datei({"K05a", "K06b"}).chopped(2) << 2;
        QTest::newRow("empty line after the last") << datei({"K05a", "K06b"}) + "\r\n" << 2;
        QTest::newRow("empty line and end-of-file mark") << datei({"K05a", "K06b"}) + "\r\n\x1a" << 2;
        QTest::newRow("32-byte layout, empty line after the last") << datei({"K05a", "A", "K06b"}, 30) + "\r\n" << 3;
    }
    void lastLineAsEditorsLeaveIt()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, zeilen);
        QCOMPARE(umwandeln(bytes).zeilen, zeilen);
        // 6b comes from the last line of each input, so this shows that the line was evaluated and
        // not merely counted.
        QCOMPARE(satzAusDatei<KlasseSatz>(PfadDAT, 2).Kurz, QStringLiteral("6b  "));
    }

    void refusedFileLeavesTheYearUnchanged_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("grund");
        QTest::addColumn<int>("zeile");
        const QString keine = QStringLiteral("Die Datei ist keine UNTIS-Datei im alten Format (Zeile %1).");
        QByteArray ohneEnde = datei({"K05a", "K06b"});
        ohneEnde[33 + 31] = ' ';
        QTest::newRow("record without line end")
            << ohneEnde << QStringLiteral("Die Zeilen enden nicht mit CR LF (Zeilenende aus Windows).") << 2;
        QTest::newRow("line end inside") << datei({"K05a\r\nK06b", "K07c"}) << keine.arg(1) << 1;
        QTest::newRow("tab in a line") << datei({"K05a", "L0Hub\tHuber"}) << keine.arg(2) << 2;
        QTest::newRow("no known line") << datei({"XX", "YY"}) << keine.arg(1) << 1;
        QTest::newRow("empty file") << QByteArray() << QStringLiteral("Die Datei ist leer.") << 0;
        // Cut 12 bytes into line 3: shorter than the file's lines.
        QTest::newRow("cut inside the last line")
            << datei({"K05a", "K06b", "K07c   Klasse Huber"}).left(33 * 2 + 12) << keine.arg(3) << 3;
        const QString utf16 =
            QStringLiteral("Die Datei ist als UTF-16 (Unicode) gespeichert. Bitte speichern Sie sie als ANSI "
                           "(Windows-1252).");
        QTest::newRow("saved as UTF-16") << alsUtf16(datei({"K05a", "K06b"}), true) << utf16 << 1;
        QTest::newRow("saved as UTF-16 without mark") << alsUtf16(datei({"K05a", "K06b"}), false) << utf16 << 1;
        const QString zeilenende = QStringLiteral("Die Zeilen enden nicht mit CR LF (Zeilenende aus Windows).");
        QTest::newRow("LF only") << QByteArray("K05a\nK06b\n") << zeilenende << 1;
        QTest::newRow("CR only") << QByteArray("K05a\rK06b\r") << zeilenende << 1;
        QTest::newRow("LF only from line 2") << datei({"K05a"}) + "K06b\nK07c\n" << zeilenende << 2;
        QTest::newRow("saved as UTF-8") << datei({"K05a", "L0M\xc3\xbcl  M\xc3\xbcller"})
                                        << QStringLiteral("Die Datei ist als UTF-8 gespeichert. Bitte speichern Sie "
                                                          "sie als ANSI (Windows-1252).")
                                        << 2;
        // The line reported is the second occurrence, not the first, because the clash shows up
        // there.
        QTest::newRow("duplicate class") << datei({"K05a", "K06b", "K05a   X"})
                                         << QStringLiteral("Das Klassenkürzel 5a kommt mehrfach vor.") << 3;
        QTest::newRow("duplicate teacher")
            << datei({"L0Hub", "L0Hub"}) << QStringLiteral("Das Lehrerkürzel Hub kommt mehrfach vor.") << 2;
        QTest::newRow("pupils before the first class")
            << datei({"K212  14", "K05a"}) << QStringLiteral("Schülerzahlen vor der ersten Klasse.") << 1;
        // Makes n lines of one kind with the running number as abbreviation. The numbers keep the
        // abbreviations distinct, so the limit is reached before a duplicate can be reported. The
        // line in error is the first one beyond the limit.
        const auto viele = [](const char* art, int n) {
            QList<QByteArray> z;
            for (int i = 1; i <= n; ++i)
                z << art + QByteArray::number(i);
            return datei(z);
        };
        QTest::newRow("47 classes") << viele("K0", 47) << QStringLiteral("Die UNTIS-Datei enthält mehr als 46 Klassen.")
                                    << 47;
        QTest::newRow("76 teachers") << viele("L0", 76) << QStringLiteral("Die UNTIS-Datei enthält mehr als 75 Lehrer.")
                                     << 76;
        QTest::newRow("70 rooms") << viele("R0", 70) << QStringLiteral("Die UNTIS-Datei enthält mehr als 69 Räume.")
                                  << 70;
        QTest::newRow("51 subjects") << viele("F0", 51) << QStringLiteral("Die UNTIS-Datei enthält mehr als 50 Fächer.")
                                     << 51;
        QList<QByteArray> block = {"K05a", "U0"};
        for (int i = 1; i <= 11; ++i)
            block << "U1   5a   T" + QByteArray::number(i) + "   D    2";
        block << "PL101";
        QTest::newRow("11 combinations") << datei(block)
                                         << QStringLiteral(
                                                "Ein Unterrichtsblock hat mehr als 10 Lehrer-Fach-Verbindungen.")
                                         << 14;
        QList<QByteArray> plaetze = {"K05a", "U0"};
        for (int i = 1; i <= 13; ++i)
            plaetze << "U1   c" + QByteArray::number(i);
        plaetze << "U1        T1   D    2"
                << "PL101";
        QTest::newRow("13 class places") << datei(plaetze) << QStringLiteral("Ein Unterricht hat mehr als 12 Klassen.")
                                         << 17;
        QTest::newRow("11 placements") << datei({"K05a", "U0", "U1   5a   T1   D    2", "PL101     102     103",
                                                 "PL201     202     203", "PL301     302     303", "PL401     402"})
                                       << QStringLiteral("Ein Unterrichtsblock hat mehr als 10 Platzierungen.") << 7;
        QList<QByteArray> ags = {"K05a", "K06b", "K07c", "F0AGC  AG CHOR", "U0"};
        for (int i = 1; i <= 13; ++i) // six, six and one in slot 1 of the three classes
            ags << "U1   " +
                       QByteArray(i <= 6    ? "5a"
                                  : i <= 12 ? "6b"
                                            : "7c") +
                       "   " + ("G" + QByteArray::number(i)).leftJustified(5, ' ') + "AGC  2"
                << "PL101"
                << "U0";
        // The thirteenth is placed by line 43; the twelve before it by lines 7, 10, ... 40.
        QStringList agZeilen;
        // Five lines come before the first group, and a group takes three: U1, PL and U0. The PL
        // line of group i is therefore 5 + 3 * (i - 1) + 2 = 3 * i + 4, which gives 7 for the
        // first and 43 for the thirteenth.
        for (int i = 1; i <= 13; ++i)
            agZeilen << QString::number(3 * i + 4);
        QTest::newRow("13 working groups in a slot")
            << datei(ags)
            << QStringLiteral("Mehr als 12 Arbeitsgemeinschaften in einer Stunde: Klasse 7c, Montag 1. Stunde "
                              "(Zeilen %1)")
                   .arg(agZeilen.join(", "))
            << 43;
    }
    void refusedFileLeavesTheYearUnchanged()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, grund);
        QFETCH(int, zeile);
        // Filled with a text that is no valid record, so any writing shows up, even if the file
        // were put back in proper format.
        for (const QString& pfad : jahresdateien())
            dateiSchreiben(pfad, "vorher");
        int bei = 0;
        QCOMPARE(verweigert(bytes, &bei), grund);
        QCOMPARE(bei, zeile);
        for (const QString& pfad : jahresdateien())
            QCOMPARE(dateiInhalt(pfad), QByteArray("vorher"));
    }

    void subjectsWithoutASubjectFileAreRefused_data()
    {
        QTest::addColumn<QList<QByteArray>>("zeilen");
        QTest::newRow("subject line") << QList<QByteArray>{"K05a", "F0D    DEUTSCH"};
        QTest::newRow("lesson subject") << QList<QByteArray>{"K05a", "U0", "U1   5a   T1   D    2", "PL101"};
    }
    void subjectsWithoutASubjectFileAreRefused()
    {
        QFETCH(QList<QByteArray>, zeilen);
        // School type 5 has no subject file. It is set after init() has chosen 2, and the next
        // init() sets it back.
        Profil.Schulart = QStringLiteral("5");
        // Subjects count whether they come from an F0 line or just from a lesson, because in
        // either case there is no file to hold them.
        QCOMPARE(verweigert(datei(zeilen)),
                 QStringLiteral("Für die Schulart des Schulprofils gibt es keine Fachdatei."));
        QVERIFY(!QFileInfo::exists(PfadDAT));
    }

    void failureBoxNamesTheLine()
    {
        const QString pfad = umgebung_->verzeichnis.filePath(QStringLiteral("x.gpn"));
        dateiSchreiben(pfad, datei({"K05a", "K05a   Doppelt"}));
        UntisEinlesen(true, pfad);
        QCOMPARE(dialoge_->gezeigt.size(), 1);
        const Meldung m = dialoge_->gezeigt[0];
        QCOMPARE(m.titel, QStringLiteral("Leider..."));
        QCOMPARE(m.symbol, Symbol::Information);
        // The box shows the number and text of the line in error, so the user can find it in the
        // export. The text is padded to 32 characters, one more than the lines of this file are
        // wide.
        QCOMPARE(m.text, QStringLiteral("Es ist ein Problem aufgetreten! Der Grund:\rDas Klassenkürzel 5a kommt "
                                        "mehrfach vor.\rUNTIS-Datei Zeile: 2-") +
                             QStringLiteral("K05a   Doppelt").leftJustified(32) +
                             QStringLiteral("\rDie Umwandlung wird beendet!\rDie Dateien des Schuljahres bleiben "
                                            "unverändert."));
        QVERIFY(!QFileInfo::exists(PfadDAT));
    }

    // A failure that does not come from a line of the export names none; a file that cannot be
    // replaced is named as the year's own file.
    void failureBoxWithoutALine_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("schutz");
        QTest::addColumn<QString>("grund");
        // The empty file is refused before the question about the working groups, so this row
        // needs no queued answer, unlike the one below.
        QTest::newRow("empty file") << QByteArray() << false << QStringLiteral("Die Datei ist leer.");
        QTest::newRow("teacher file cannot step aside")
            << datei(beispiel) << true
            << QStringLiteral(
                   "Die Datei %1 oder ihr Verzeichnis ist schreibgeschützt: sie kann nicht geändert werden.");
    }
    void failureBoxWithoutALine()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, schutz);
        QFETCH(QString, grund);
        Testhilfen::lehrerSchreiben({"Hub"});
        const QByteArray vorher = dateiInhalt(PfadLEH);
        const QString pfad = umgebung_->verzeichnis.filePath(QStringLiteral("x.gpn"));
        dateiSchreiben(pfad, bytes);
        // The teacher file is there, but may not be moved aside (a share that refuses it).
        const QString leh = QFileInfo(PfadLEH).fileName();
        std::unique_ptr<Schreibschutz> sperre;
        // Denies access to names that begin with the teacher file's name, except the file itself
        // and its ".velmora-neu" version. The new file can therefore be written, and the failure
        // comes when the old one is to be moved aside.
        if (schutz)
            sperre = std::make_unique<Schreibschutz>([leh](const QString& p) {
                const QString name = QFileInfo(p).fileName();
                return name.startsWith(leh) && name != leh && !name.endsWith(QStringLiteral(".velmora-neu")) ? EACCES
                                                                                                             : 0;
            });
        if (schutz)
            dialoge_->antworten.enqueue(Antwort::Nein);
        UntisEinlesen(true, pfad);
        // The block is lifted before the files are checked, so that it cannot affect the test's
        // own access.
        sperre.reset();
        const Meldung m = dialoge_->gezeigt.constLast();
        // The path is filled in here and not in the data function, because QtTest runs that
        // function before init() has set up the year. Reasons without a placeholder are taken as
        // they are.
        QCOMPARE(m.text, QStringLiteral("Es ist ein Problem aufgetreten! Der Grund:\r") +
                             (grund.contains("%1") ? grund.arg(QDir::toNativeSeparators(PfadLEH)) : grund) +
                             QStringLiteral("\rDie Umwandlung wird beendet!\rDie Dateien des Schuljahres bleiben "
                                            "unverändert."));
        QCOMPARE(dateiInhalt(PfadLEH), vorher);
        // The failure concerns the teacher file, yet no new class file may remain: the files of
        // the year change together or not at all.
        QVERIFY(!QFileInfo::exists(PfadDAT));
    }

    void openYearWindowStopsTheImport()
    {
        const QString pfad = umgebung_->verzeichnis.filePath(QStringLiteral("x.gpn"));
        dateiSchreiben(pfad, datei(beispiel));
        QPointer<Datenfenster> f = new Datenfenster;
        UntisEinlesen(true, pfad);
        // A single box, the request to close the windows: the import stops before it asks about
        // the working groups.
        QCOMPARE(dialoge_->gezeigt.size(), 1);
        QCOMPARE(dialoge_->gezeigt[0].text, QStringLiteral("Bitte schließen Sie zuerst alle Fenster mit Daten des "
                                                           "Schuljahres."));
        QVERIFY(!QFileInfo::exists(PfadDAT));
        f->entladen();
    }

    void masterLinesAsTaken_data()
    {
        QTest::addColumn<QList<QByteArray>>("zeilen");
        QTest::addColumn<QByteArray>("klasse1"); // bytes 0-21 of class record 1
        // The level is the number inside the abbreviation, here 10, which fills both bytes, so the
        // school type "2 " follows without a gap.
        QTest::newRow("level of R10A") << QList<QByteArray>{"K0R10A"} << QByteArray("R10A        0 0 0 102 ");
        QTest::newRow("no digit gives level 0") << QList<QByteArray>{"K0ABC"} << QByteArray("ABC         0 0 0 0 2 ");
        // Without a number of girls the whole line is left out of account; the 14 boys are not
        // entered by themselves.
        QTest::newRow("K2 with blank girls changes nothing")
            << QList<QByteArray>{"K05a", "K2     14"} << QByteArray("5a          0 0 0 5 2 ");
        // Pupils before the first class are refused elsewhere. Here a blank class line comes
        // first, so its K2 line is passed over together with it, and 5a becomes record 1 with no
        // pupils.
        QTest::newRow("blank class line is passed over with its K2")
            << QList<QByteArray>{"K0", "K212  14", "K05a"} << QByteArray("5a          0 0 0 5 2 ");
        // The literals are split because "b" is a hexadecimal digit and would otherwise be read as
        // part of the escape. The DOS byte 0x81 arrives in the class file as 0xFC, the "ü" of
        // Windows.
        QTest::newRow("umlaut from DOS") << QList<QByteArray>{"K0\x81"
                                                              "b"}
                                         << QByteArray("\xfc"
                                                       "b          0 0 0 0 2 ");
    }
    void masterLinesAsTaken()
    {
        QFETCH(QList<QByteArray>, zeilen);
        QFETCH(QByteArray, klasse1);
        umwandeln(datei(zeilen));
        QCOMPARE(dateiInhalt(PfadDAT).left(22), klasse1);
    }
};

QTEST_MAIN(TestUntis)
#include "tst_Untis.moc"
