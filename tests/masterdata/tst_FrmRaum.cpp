// The room grid driven offscreen with real key, mouse and focus events; the records are checked
// on disk.

#include "core/Dialogdienst.h"
#include "core/Puffer.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Textroutinen.h"
#include "masterdata/FrmRaum.h"
#include "masterdata/Rasterregeln.h"
#include "platform/SkriptDialoge.h"
#include "platform/Zeichenziel.h"
#include "printing/ModDruck.h"
#include "printing/frmVorschau.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>

using Rasterregeln::Kurz4;
using Testhilfen::raum;

namespace {

// What the room file holds beyond its 69 records; a row operation must keep it.
const QByteArray anhang = QByteArrayLiteral("ANHANG");

} // namespace

// insertIsRefusedWhenNoRowIsFree passes whole QList<RaumSatz> values through its test table.
// Declaring the element type lets Qt derive the metatype of the list for addColumn and QFETCH.
Q_DECLARE_METATYPE(RaumSatz)

class TestFrmRaum : public QObject, private Fensterumgebung<FrmRaum>
{
    Q_OBJECT

    void raeumeSchreiben(QList<RaumSatz> raeume)
    {
        // Padding to 69 records keeps record n equal to grid row n and puts the tail directly
        // behind the last record. With 24 bytes a record the tail starts at byte 69 * 24 = 1656; a
        // shorter list would leave it where a room record belongs.
        while (raeume.size() < 69)
            raeume << raum(QString());
        Testhilfen::dateiSchreiben(PfadRAU, saetzeBytes(raeume) + anhang);
    }
    // Builds R1 to Rn without gaps and lets the other overload fill up the rest; 0 gives a file in
    // which all 69 records are empty.
    void raeumeSchreiben(int anzahl)
    {
        QList<RaumSatz> raeume;
        for (int n = 1; n <= anzahl; ++n)
            raeume << raum(QStringLiteral("R%1").arg(n));
        raeumeSchreiben(raeume);
    }
    // The file has to be in its final state before this call, so tests that need other rooms than
    // those from init() write them first. The focus check fixes the common starting point: the
    // abbreviation of row 1.
    void oeffnen()
    {
        fensterOeffnen();
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_1"));
    }
    void tippen(const QString& name, const QString& text) { Testhilfen::tippen(f_, name, text); }
    // Reads the record back from disk, not from the window, so a comparison shows what was really
    // stored. n counts from 1, like the grid rows.
    static RaumSatz raumAufPlatte(int n) { return satzAusDatei<RaumSatz>(PfadRAU, n); }
    // The abbreviations keep their padding to four characters, so expected lists must contain "A
    // " and, for an empty row, four blanks.
    static QStringList kuerzelAufPlatte(int bis)
    {
        QStringList k;
        for (int n = 1; n <= bis; ++n)
            k << raumAufPlatte(n).Kurz;
        return k;
    }

private slots:
    // Qt Test runs this before each test function and again before each row of a data table. A
    // test therefore starts with R1 to R3 and the tail, whatever an earlier one did to the file.
    void init()
    {
        aufbauen();
        raeumeSchreiben(3);
    }

    void cleanup() { abbauen(); }

    void roomTypedIntoTheNextRowIsStored()
    {
        oeffnen();
        QCOMPARE(f_->windowTitle(), QStringLiteral("Räume im Schuljahr 2026/27"));
        QCOMPARE(f_->findChild<QLabel*>(QStringLiteral("lbNr_69"))->text(), QStringLiteral("69."));
        QCOMPARE(feld(QStringLiteral("tbKurz_2"))->text(), QStringLiteral("R2")); // shown trimmed

        // Five characters are typed but an abbreviation holds four, so the x is dropped. The
        // record must already be on disk once the focus has reached the name box of the same row;
        // no closing or saving step is needed.
        tippen(QStringLiteral("tbKurz_4"), QStringLiteral("Bio1x"));
        QCOMPARE(fokusName(), QStringLiteral("tbLang_4"));
        QCOMPARE(raumAufPlatte(4).Kurz, QStringLiteral("Bio1"));
        tippen(QStringLiteral("tbLang_4"), QStringLiteral("Biologiesaal"));
        // The 12 letters are padded with 8 blanks to the 20 characters of the name. Together with
        // the 4 of the abbreviation this makes the 24 bytes of a record, so record 4 begins at (4
        // - 1) * 24 = 72.
        QCOMPARE(feld(QStringLiteral("tbLang_4"))->text(), QStringLiteral("Biologiesaal        "));
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_5"));
        // Bytes 72 to 95 of the file: record 4.
        QCOMPARE(Testhilfen::dateiInhalt(PfadRAU).mid(72, 24), QByteArray("Bio1Biologiesaal        "));

        // Enter moves on like Tab.
        QTest::keyClicks(feld(QStringLiteral("tbKurz_5")), QStringLiteral("Mu"));
        QTest::keyClick(feld(QStringLiteral("tbKurz_5")), Qt::Key_Return);
        // QTRY_COMPARE runs the event loop until the focus has arrived or the time is up, whereas
        // the checks after tippen() compare at once.
        QTRY_COMPARE(fokusName(), QStringLiteral("tbLang_5"));
        QCOMPARE(raumAufPlatte(5).Kurz, QStringLiteral("Mu  "));
        // Filling a row that was empty asks nothing; the question about renaming comes when an
        // existing abbreviation is changed.
        QVERIFY(dialoge_->gezeigt.isEmpty());
    }

    // With ten rooms the first gap is row 11, so row 30 leads there. From a name box such as
    // tbLang_40 the focus also lands in the abbreviation of row 11, because a name is not entered
    // before its room.
    void emptyRowsAreEnteredAtTheFirstGap_data()
    {
        QTest::addColumn<int>("raeume");
        QTest::addColumn<QString>("betreten");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("row 30 below ten rooms") << 10 << "tbKurz_30"
                                                << "tbKurz_11";
        QTest::newRow("every row empty") << 0 << "tbKurz_5"
                                         << "tbKurz_1";
        QTest::newRow("name of a row without a room") << 10 << "tbLang_40"
                                                      << "tbKurz_11";
        QTest::newRow("filled row stays") << 10 << "tbKurz_3"
                                          << "tbKurz_3";
    }

    void emptyRowsAreEnteredAtTheFirstGap()
    {
        QFETCH(int, raeume);
        QFETCH(QString, betreten);
        QFETCH(QString, erwartet);
        // Replaces the three rooms from init() before the window opens.
        raeumeSchreiben(raeume);
        oeffnen();
        fokusPruefen(betreten, erwartet);
        QVERIFY(dialoge_->gezeigt.isEmpty());
    }

    // All rows start from R1, R2 and R3 in rows 1 to 3. Refusal and acceptance depend on the
    // neighbours: clearing row 2 fails because R3 follows, clearing row 3 works because no room
    // stands below it.
    void abbreviationIsValidated_data()
    {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("meldung"); // "" none; a refused entry keeps the focus
        QTest::addColumn<QString>("kurz");    // stored afterwards
        QTest::newRow("duplicate is refused") << 1 << "R3"
                                              << "Raumbezeichnung R3   ist|leider schon vorhanden!"
                                              << "R1  ";
        // Upper and lower case count as different, so r3 typed over R3 is a real change and brings
        // up the rename question.
        QTest::newRow("r3 and R3 differ") << 3 << "r3"
                                          << "Soll das Kurzzeichen R3|überall in r3   umbenannt werden?"
                                          << "r3  ";
        QTest::newRow("clearing a room before a filled row is refused")
            << 2 << ""
            << "Vor dem Verlassen sollte ein Raum|eingegeben oder die Zeile gelöscht werden!"
            << "R2  ";
        QTest::newRow("clearing the last room is accepted") << 3 << ""
                                                            << ""
                                                            << "    ";
    }

    void abbreviationIsValidated()
    {
        QFETCH(int, zeile);
        QFETCH(QString, eingabe);
        QFETCH(QString, meldung);
        QFETCH(QString, kurz);
        oeffnen();
        const QString name = QStringLiteral("tbKurz_%1").arg(zeile);
        // The question needs an answer in the queue before the typing starts, since leaving the
        // box opens it. Nein only declines the renaming elsewhere: the room itself still becomes
        // "r3  ".
        const bool frage = meldung.startsWith(QStringLiteral("Soll"));
        if (frage)
            dialoge_->antworten << Antwort::Nein;
        tippen(name, eingabe);
        QCOMPARE(dialoge_->letzterText(), meldung);
        if (!meldung.isEmpty() && !frage) {
            QCOMPARE(fokusName(), name);
            QCOMPARE(feld(name)->selectedText(), kurz.trimmed()); // the old one is back, selected
        } else {
            // A row left without a room keeps the focus in its abbreviation.
            QCOMPARE(fokusName(),
                     (IstLeer(kurz) ? QStringLiteral("tbKurz_%1") : QStringLiteral("tbLang_%1")).arg(zeile));
        }
        QCOMPARE(raumAufPlatte(zeile).Kurz, kurz);
        // The name is independent of the abbreviation. Even the row whose abbreviation was cleared
        // keeps "Raum R3" on disk.
        QCOMPARE(raumAufPlatte(zeile).Bezeichnung.trimmed(), QStringLiteral("Raum R%1").arg(zeile));
    }

    // Supplies the bool column ja, so the test runs once for each answer.
    void renameIsCarriedIntoTheClassRecords_data() { Testhilfen::jaNeinZeilen(); }

    void renameIsCarriedIntoTheClassRecords()
    {
        QFETCH(bool, ja);
        QList<KlasseSatz> klassen;
        for (int n = 1; n <= 48; ++n) {
            KlasseSatz k;
            KlasseNeuesJahr(k, true);
            klassen << k;
        }
        // The old abbreviation is planted in both kinds of place that are checked: as the room of
        // a class and as the room of a lesson. R22 merely begins with R2 and must survive, which a
        // replacement by prefix would break.
        klassen[0].Kurz = QStringLiteral("5a  ");
        klassen[0].KlRaum = QStringLiteral("R2  ");
        klassen[1].Kurz = QStringLiteral("5b  ");
        klassen[1].Stunde[7].Raum[3] = QStringLiteral("R2  ");
        klassen[1].Stunde[8].Raum[1] = QStringLiteral("R22 ");
        Testhilfen::dateiSchreiben(PfadDAT, saetzeBytes(klassen));
        oeffnen();
        dialoge_->antworten << (ja ? Antwort::Ja : Antwort::Nein);
        tippen(QStringLiteral("tbKurz_2"), QStringLiteral("E02"));
        // The old abbreviation appears trimmed and the new one padded to four characters, hence
        // the two blanks between E02 and the next word.
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Soll das Kurzzeichen R2|überall in E02  umbenannt werden?"));
        QCOMPARE(dialoge_->gezeigt.last().titel, QStringLiteral("Anfrage"));
        // The room record takes the new abbreviation whatever the answer is; ja decides only about
        // the class records checked below.
        QCOMPARE(raumAufPlatte(2).Kurz, QStringLiteral("E02 "));
        QCOMPARE(raumAufPlatte(2).Bezeichnung.trimmed(), QStringLiteral("Raum R2"));
        QCOMPARE(Testhilfen::dateiInhalt(PfadRAU).right(6), anhang);
        const auto k1 = satzAusDatei<KlasseSatz>(PfadDAT, 1);
        const auto k2 = satzAusDatei<KlasseSatz>(PfadDAT, 2);
        QCOMPARE(k1.KlRaum, ja ? QStringLiteral("E02 ") : QStringLiteral("R2  "));
        QCOMPARE(k2.Stunde[7].Raum[3], ja ? QStringLiteral("E02 ") : QStringLiteral("R2  "));
        QCOMPARE(k2.Stunde[8].Raum[1], QStringLiteral("R22 "));
    }

    void deleteMovesTheRoomsBelowUp()
    {
        // A full list makes the move reach the last row: R5 goes to row 4, R69 to row 68, and row
        // 69 is left empty.
        raeumeSchreiben(69);
        oeffnen();
        // A refused entry can still be deleted: "Raum löschen" does not validate it. The question
        // names the text the row was left with.
        feld(QStringLiteral("tbKurz_4"))->setFocus();
        QTest::keyClick(feld(QStringLiteral("tbKurz_4")), Qt::Key_Delete);
        QTest::keyClicks(feld(QStringLiteral("tbKurz_4")), QStringLiteral("R1"));
        dialoge_->antworten << Antwort::Ja;
        klicken(2);
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Soll Raum 'R1  ' aus der |Liste gelöscht werden?"));
        QCOMPARE(dialoge_->gezeigt.last().titel, QStringLiteral("Kleine Anfrage!"));
        // A single dialog proves that the duplicate R1 was not reported before the question.
        QCOMPARE(dialoge_->gezeigt.size(), 1);
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_4"));
        QCOMPARE(feld(QStringLiteral("tbKurz_4"))->text(), QStringLiteral("R5  "));
        QCOMPARE(feld(QStringLiteral("tbLang_68"))->text(), QStringLiteral("Raum R69            "));
        QCOMPARE(feld(QStringLiteral("tbKurz_69"))->text(), QStringLiteral("    "));
        // Row 3 lies above the deleted one and must not move. Rows 4 and 68 mark both ends of the
        // block that moved, and row 69 must be a wholly empty record, not a second copy of R69.
        QCOMPARE(raumAufPlatte(3), raum("R3"));
        QCOMPARE(raumAufPlatte(4), raum("R5"));
        QCOMPARE(raumAufPlatte(68), raum("R69"));
        QCOMPARE(raumAufPlatte(69), raum(QString()));
        QVERIFY(Testhilfen::dateiInhalt(PfadRAU).endsWith(anhang));

        // No keeps everything and puts the focus back into the row.
        feld(QStringLiteral("tbLang_7"))->setFocus();
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadRAU);
        dialoge_->antworten << Antwort::Nein;
        klicken(2);
        QCOMPARE(Testhilfen::dateiInhalt(PfadRAU), vorher);
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_7"));
    }

    // Free space is judged by row 69 alone. The second list has only 68 rooms, but inserting at
    // row 5 does not use the gap in row 30 and would push R69 out, so it is refused with a message
    // of its own.
    void insertIsRefusedWhenNoRowIsFree_data()
    {
        QTest::addColumn<QList<RaumSatz>>("raeume");
        QTest::addColumn<QString>("meldung");
        QList<RaumSatz> voll, lueckeVor69;
        for (int n = 1; n <= 69; ++n) {
            voll << raum(QStringLiteral("R%1").arg(n));
            lueckeVor69 << raum(n == 30 ? QString() : QStringLiteral("R%1").arg(n));
        }
        QTest::newRow("69 rooms") << voll << "Mehr als 69 Räume können nicht eingegeben werden!";
        QTest::newRow("a room in row 69 behind a gap")
            << lueckeVor69
            << "Der Raum in Zeile 69 würde aus der Liste geschoben.|Bitte löschen Sie zuerst eine leere Zeile!";
    }

    void insertIsRefusedWhenNoRowIsFree()
    {
        QFETCH(QList<RaumSatz>, raeume);
        QFETCH(QString, meldung);
        raeumeSchreiben(raeume);
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadRAU);
        oeffnen();
        feld(QStringLiteral("tbLang_5"))->setFocus();
        klicken(3);
        QCOMPARE(dialoge_->letzterText(), meldung);
        QCOMPARE(dialoge_->gezeigt.last().titel, QStringLiteral("Hinweis..."));
        // Refusal has to come before the first write; the file must match byte for byte, tail
        // included.
        QCOMPARE(Testhilfen::dateiInhalt(PfadRAU), vorher);
        QCOMPARE(feld(QStringLiteral("tbKurz_69"))->text(), QStringLiteral("R69"));
    }

    void insertMovesTheRoomsDown()
    {
        // 68 rooms leave just row 69 free, the tightest case in which inserting is still allowed.
        // R5 moves to row 6 and R68 to row 69.
        raeumeSchreiben(68);
        oeffnen();
        feld(QStringLiteral("tbLang_5"))->setFocus();
        klicken(3);
        QVERIFY(dialoge_->gezeigt.isEmpty());
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_5"));
        QCOMPARE(raumAufPlatte(5), raum(QString()));
        QCOMPARE(raumAufPlatte(6), raum("R5"));
        QCOMPARE(raumAufPlatte(69), raum("R68"));
        // After a row operation the box shows the padded text "R68 ", whereas a freshly opened
        // window shows it trimmed.
        QCOMPARE(feld(QStringLiteral("tbKurz_69"))->text(), QStringLiteral("R68 "));
        QVERIFY(Testhilfen::dateiInhalt(PfadRAU).endsWith(anhang));
        // The empty row cannot be left while a room follows.
        QTest::keyClick(feld(QStringLiteral("tbKurz_5")), Qt::Key_Tab);
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_5"));
        QVERIFY(dialoge_->letzterText().startsWith(QStringLiteral("Vor dem Verlassen sollte ein Raum")));
    }

    void sortingOrdersByCharacterCode()
    {
        // Expected order by code: blank (32), A (65), R (82), r (114), Ü (220). R10 comes before
        // R2 because 1 is below 2 at the second character. The record with a name but no
        // abbreviation sorts to the front, while wholly empty rows stay behind the rooms.
        raeumeSchreiben({raum("R2"), raum("R10"), raum(QString(), QStringLiteral("ohne Kürzel")), raum("r1"), raum("A"),
                         raum("Ü1")});
        oeffnen();
        klicken(4);
        QCOMPARE(kuerzelAufPlatte(7), (QStringList{"    ", "A   ", "R10 ", "R2  ", "r1  ", "Ü1  ", "    "}));
        QCOMPARE(raumAufPlatte(1).Bezeichnung.trimmed(), QStringLiteral("ohne Kürzel"));
        QCOMPARE(raumAufPlatte(3).Bezeichnung.trimmed(), QStringLiteral("Raum R10"));
        QCOMPARE(feld(QStringLiteral("tbKurz_3"))->text(), QStringLiteral("R10 "));
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_1"));
        QVERIFY(Testhilfen::dateiInhalt(PfadRAU).endsWith(anhang));
    }

    void openingLeavesOtherWindowsFilesAlone()
    {
        DateinummerLehrer = DateiOeffnenFrei(PfadLEH, LehrerSatz::Laenge);
        // The numbers are copied because the globals could be overwritten while the window opens;
        // comparing a global with itself would show nothing.
        const int16_t lehrer = DateinummerLehrer;
        DateinummerKlassen = DateiOeffnenFrei(PfadDAT, KlasseSatz::Laenge);
        const int16_t klassen = DateinummerKlassen;
        oeffnen();
        QCOMPARE(DateinummerLehrer, lehrer);
        QCOMPARE(DateinummerKlassen, klassen);
        f_->close();
        QVERIFY(DateiOffen(lehrer));
        // The test opened both files and so closes them itself; the check above requires that the
        // window has left the teacher file open.
        DateiSchliessen(lehrer);
        DateiSchliessen(klassen);
    }

    void printButtonShowsTheRoomDirectory()
    {
        oeffnen();
        // The name is changed just before printing, so the directory must show the new text and
        // not the one loaded at opening.
        tippen(QStringLiteral("tbLang_2"), QStringLiteral("Werkraum"));
        QVERIFY(f_->cmdAktion(0)->isEnabled());
        frmVorschau* vorschau = vorschauOeffnen(0);
        QVERIFY(vorschau);
        QVERIFY(vorschau->cmdDrucken(0)->isVisible());
        // The preview pages are available as recorded drawing commands, so text, bold type and
        // position can be checked without comparing pixels.
        const Aufzeichnungsziel& seiten = vorschauSeiten(vorschau);
        QVERIFY(seiten.textSuchen(QStringLiteral("Verzeichnis der Räume")).fett);
        // Room 2 with the name just typed, in the second row.
        const Zeichenbefehl name = seiten.textSuchen(QStringLiteral("Werkraum"));
        // The name column starts 20 units right of the margin. Lines are 4.1 units apart, so the
        // second room stands at 21 + 2 * 4.1 = 29.2 below RandY, before scaling by Massstab. The
        // small tolerance absorbs rounding.
        QCOMPARE(name.x1, double((RandX + 20) * Massstab));
        QVERIFY(qAbs(name.y1 - (RandY + 21 + 2 * 4.1) * Massstab) < 1e-3);
        // The preview is a window of its own and is unloaded here, before cleanup() takes down the
        // environment.
        vorschau->entladen();
    }
};

QTEST_MAIN(TestFrmRaum)
#include "tst_FrmRaum.moc"
