// The combined-school teacher-demand sheet as a window: what it shows of its record and the
// contingent table, typed values in the saved file, its fill buttons, the save on a full disk,
// the printout and the order of its boxes.

#include "core/Fensterzustand.h"
#include "core/Laufzeitfehler.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "core/Zahlen.h"
#include "demand/Bedarfsregeln.h"
#include "demand/frmLehrerBedarfGHS.h"
#include "platform/Druckerdialog.h"
#include "platform/Zeichenziel.h"
#include "printing/ModDruck.h"
#include "tests/demand/Bedarfsfenstertest.h"
#include "tests/support/Dateistoerung.h"
#include "tests/support/Pdfinhalt.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"

#include <QFileInfo>
#include <QtTest>

using namespace Bedarfsregeln;

namespace {

// A class of a school type and level with its boys and girls.
const auto klasse = Testhilfen::klasseMitSchuelern;

// A teacher of a school type with paid and reduction hours and qualifications.
const auto lehrer = Testhilfen::lehrerMitStunden;

} // namespace

// Drives the window frmLehrerBedarfGHS by typed keys and button clicks and checks three places:
// the texts on the sheet, the record in f_->Plan and the bytes of the saved file. A test writes
// the files it needs at the opening into the surroundings set up by aufbauen(), then calls
// fensterOeffnen(). From there tippen() and klicken() address boxes by object name and buttons by
// number, while dialoge_ collects the messages shown and hands out answers queued beforehand.
// init() and cleanup() run around each test function and each data row, so a test cannot build on
// what an earlier one left in the window.
class TestfrmLehrerBedarfGHS : public QObject, private Bedarfsfenstertest<frmLehrerBedarfGHS>
{
    Q_OBJECT

    int16_t schulartVorher_ = 0, profilZahlVorher_ = 0;

    // Writes the sheet's file: a new record with the given cells.
    void bedarfSchreiben(const std::function<void(LehrerbedarfSatz&)>& fuellen) const
    {
        // Cells that `fuellen` leaves alone keep the values of a new record, so a test names just
        // the cells its figures depend on.
        LehrerbedarfSatz s = LehrerbedarfNeu();
        fuellen(s);
        planSchreiben(s);
    }
    // An hour-table file with `stunden` in row `zeile` of level `stufe`, with the letter `merkmal`.
    static void tafelzelleSchreiben(const QString& pfad, int stufe, int zeile, float stunden, const QString& merkmal)
    {
        // The table starts from stundentafel() on each call, so the cell of an earlier call for
        // the same path is not carried over into the new file.
        auto tafel = Testhilfen::stundentafel();
        Testhilfen::tafelzelle(tafel, stufe, zeile, stunden, merkmal);
        tafelSchreiben(pfad, tafel);
    }

public:
    // PfadPLGH names the record file of this sheet; the shared fixture needs it because the
    // Grundschule test runs the same helpers on PfadPLGS.
    TestfrmLehrerBedarfGHS() : Bedarfsfenstertest(PfadPLGH) {}

private slots:
    // GewaehlteSchulart and ProfilZahl are globals that outlive a test. Their values are kept here
    // before being overwritten, and cleanup() puts them back.
    void init()
    {
        aufbauen();
        schulartVorher_ = GewaehlteSchulart;
        profilZahlVorher_ = ProfilZahl;
        // School type 2 is the one the fill buttons count: the class and teacher tests below mix
        // in records of type 1 that have to be left out.
        GewaehlteSchulart = 2;
        ProfilZahl = 25;
        DruckerdialogHakenSetzen(nullptr);
    }
    // The printer hook is cleared before the window goes, so a hook set by a printing test does
    // not reach the next one, even when the test stopped at a failed check.
    void cleanup()
    {
        DruckerdialogHakenSetzen(nullptr);
        abbauen();
        GewaehlteSchulart = schulartVorher_;
        ProfilZahl = profilZahlVorher_;
    }

    // Opening alone has to compute the whole sheet; no value is typed here. 50 pupils at a divisor
    // of 33 need 2 classes, and 50 pupils at 16 technology places need 4 groups, which at 2 hours
    // each give the 8 expected in row 17.
    void openingShowsTheRecordAndItsFigures()
    {
        // Level 8 with 50 pupils, divisor 33 and 16 technology places; row 17 of level 8 at 2 hours.
        bedarfSchreiben([](LehrerbedarfSatz& s) {
            WertSetzen(s, WertParameter, ParKlassenteiler, 33);
            WertSetzen(s, WertParameter, ParNuTPlaetze, 16);
            WertSetzen(s, WertParameter, ParKlassenteilerGS, 28);
            WertSetzen(s, WertJungen, 8, 30);
            WertSetzen(s, WertMaedchen, 8, 20);
            WertSetzen(s, WertNuT, 8, 50);
            WertSetzen(s, WertNuT, 5, 7); // where the row takes no input: shown and counted all the same
        });
        // The letter is a blank, so the cell itself names no division; the 4 groups expected in
        // row 17 still differ from the 2 classes of the level.
        tafelzelleSchreiben(PfadSTKonHS, 8, 17, 2, QStringLiteral(" "));
        // Just the sixth record gets captions. If the window read another of the six, the headings
        // for "ev" and "Fö" would come out empty.
        QList<CaptionsSatz> captions(6, Satzcodec::leer<CaptionsSatz>());
        captions[5].Kurz[1] = QStringLiteral(" ev ");
        captions[5].Kurz[25] = QStringLiteral("Fö");
        Testhilfen::dateiSchreiben(umgebung_->programm(QStringLiteral("Captions.PVQ")), saetzeBytes(captions));
        fensterOeffnen();

        QCOMPARE(f_->windowTitle(),
                 QStringLiteral("Lehrerbericht Grund- und Hauptschule Schuljahr 2026/27 Stand: 01.10.2026"));
        QCOMPARE(f_->Label8->text(), QStringLiteral("Lehrerbericht Grund- und Hauptschule 2026/27"));
        // The caption was stored with a blank on either side, so this also checks that the heading
        // is trimmed.
        QCOMPARE(f_->lbFach(1)->text(), QStringLiteral("ev"));
        QCOMPARE(f_->lbFach(25)->text(), QStringLiteral("Fö"));
        QCOMPARE(f_->lbFach(26)->text(), QStringLiteral("Erl'e"));
        QCOMPARE(f_->tbKlTeilerGS->text(), QStringLiteral("28"));
        QCOMPARE(feld(QStringLiteral("tbNuT_8"))->text(), QStringLiteral("50"));
        QCOMPARE(text(f_->lbSZahl(8)), QStringLiteral("50"));
        QCOMPARE(text(f_->lbKlZahl(8)), QStringLiteral("2"));
        QCOMPARE(text(f_->lbSp(17)(8)), QStringLiteral("8"));
        QCOMPARE(text(f_->lbAufträge(17)), QStringLiteral("4"));
        QCOMPARE(text(f_->lbSp(25)(8)), QStringLiteral("8"));
        QCOMPARE(text(f_->lbAufträge(25)), QStringLiteral("0"));
        QCOMPARE(text(f_->lbGesamt(40)), QStringLiteral("16"));
        QCOMPARE(text(f_->lbDirekt(6)), QStringLiteral("16"));
        // The object name spells "SP" in capitals although the accessor is lbSp; a lookup by name
        // has to use this spelling.
        QCOMPARE(f_->lbSp(21)(1)->objectName(), QStringLiteral("lbSP21_1"));
        // Filling the boxes at the opening must not count as typing, or closing an untouched sheet
        // would ask whether to save.
        QVERIFY(!f_->PlanGeaendert);
        QVERIFY(!f_->FeldGeaendert);
        // No file is written at PfadSTHS in this test, and button 5, which switches to the
        // school's own hour table, is hidden.
        QVERIFY(f_->cmdAktion(5)->isHidden());
        QVERIFY(!f_->cmdAktion(7)->isEnabled());
        QVERIFY(!feld(QStringLiteral("tbNuT_5"))->isEnabled());
        QCOMPARE(feld(QStringLiteral("tbNuT_5"))->text(), QStringLiteral("7"));
        // 50 pupils at level 8 and 7 in the disabled box of level 5 make 57: the total adds up the
        // cells of the record, whether or not their boxes take input.
        QCOMPARE(text(f_->lbGesamt(9)), QStringLiteral("57"));
        QVERIFY(!feld(QStringLiteral("tbMu_9"))->isEnabled());
        QCOMPARE(dialoge_->gezeigt.size(), 0);
    }

    // The numbers are 4-byte floats with the low byte first: 2.5 is 0x40200000 and appears as 00
    // 00 20 40. The first block holds 16 cells per row, so boys (row 7) at level 3 lie at 4 * (16
    // * 7 + 3) = 460. The second block starts at 1280 with 31 cells per row, which puts column 25
    // of row 5 at 1280 + 4 * (31 * 5 + 25) = 2000.
    void typedValueIsSavedAtItsBytes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("gezeigt");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("2,5 all-day hours: 1092") << "tbGanztag_1"
                                                 << "2,5"
                                                 << "2,5" << 1092 << Testhilfen::hex("00 00 20 40");
        QTest::newRow("12 boys at level 3: 460") << "tbMännlich_3"
                                                 << "12"
                                                 << "12" << 460 << Testhilfen::hex("00 00 40 41");
        QTest::newRow("-2 under Erl'e: 1880") << "tbKorrektur_26"
                                              << "-2"
                                              << "-2" << 1880 << Testhilfen::hex("00 00 00 c0");
        // The date fills the last 8 bytes as a double that counts days from 30.12.1899; 1.8.2005
        // is day 38565. The box rewrites the typed date with two-digit day and month, hence the
        // separate column for the text shown.
        QTest::newRow("reference date: 2024") << "tbIstSoll_1"
                                              << "1.8.2005"
                                              << "01.08.2005" << 2024 << Testhilfen::hex("00 00 00 00 a0 d4 e2 40");
        QTest::newRow("current teacher hours: 152") << "tbIstSoll_6"
                                                    << "500"
                                                    << "500" << 152 << Testhilfen::hex("00 00 fa 43");
        QTest::newRow("subject teachers of column 25: 2000") << "tbLehrAnzahl_25"
                                                             << "3"
                                                             << "3" << 2000 << Testhilfen::hex("00 00 40 40");
    }
    void typedValueIsSavedAtItsBytes()
    {
        QFETCH(QString, box);
        QFETCH(QString, eingabe);
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        fensterOeffnen();
        // The test writes no record itself, yet a full one is on disk once the window is open.
        // These bytes are the baseline for the comparison after the save.
        const QByteArray vorher = platte();
        QCOMPARE(vorher.size(), LehrerbedarfSatz::Laenge);
        tippen(box, eingabe);
        QTEST(feld(box)->text(), "gezeigt");
        QVERIFY(f_->PlanGeaendert);
        // The expected file is the old one with the bytes of a single cell exchanged, so a save
        // that disturbs a neighbouring cell fails as well.
        speichern(QByteArray(vorher).replace(offset, int(bytes.size()), bytes));
    }

    // Each row pairs a box with the message its kind of input gets: malformed numbers, numbers out
    // of range, divisors, places and dates are told apart. A divisor or a number of places must be
    // above 0 because pupils are divided by it.
    void refusedEntryKeepsFocusAndCell_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("letters in an allocation") << "tbErgänz_5"
                                                  << "abc" << Zahlmeldung::form;
        // The comma is the decimal sign here, as the accepted "2,5" in the same box shows; a point
        // makes the entry malformed.
        QTest::newRow("a point in the all-day hours") << "tbGanztag_1"
                                                      << "2.5" << Zahlmeldung::form;
        QTest::newRow("letters in Anr./Erm. usw.: told too") << "tbIstSoll_3"
                                                             << "abc" << Zahlmeldung::form;
        QTest::newRow("empty KV") << "tbIstSoll_2"
                                  << "" << Zahlmeldung::form;
        QTest::newRow("two commas") << "tbMännlich_1"
                                    << "1,2,3" << Zahlmeldung::form;
        // 32768 is one more than the largest signed 16-bit number, 32767, so it is well formed but
        // out of range.
        QTest::newRow("beyond 16 bits") << "tbKorrektur_3"
                                        << "32768" << Zahlmeldung::bereich;
        QTest::newRow("Hauptschule divisor 0") << "tbKlTeilerHS"
                                               << "0" << Zahlmeldung::teiler;
        QTest::newRow("primary divisor below 0") << "tbKlTeilerGS"
                                                 << "-31" << Zahlmeldung::teiler;
        QTest::newRow("no HTW places") << "tbMUMPlätze"
                                       << "0" << Zahlmeldung::plaetze;
        QTest::newRow("no date") << "tbIstSoll_1"
                                 << "abc" << QStringLiteral("Bitte ein gültiges Datum eingeben!");
    }
    void refusedEntryKeepsFocusAndCell()
    {
        QFETCH(QString, box);
        QFETCH(QString, eingabe);
        QFETCH(QString, meldung);
        fensterOeffnen();
        abgelehnt(box, eingabe, meldung);
        // The refused text stays in the box as typed, so the user can correct it instead of
        // starting again.
        QCOMPARE(feld(box)->text(), eingabe);
    }

    // The values are typed one after the other, and each has to bring the balance up to date; the
    // checks at the end see the sum of all the steps.
    void recomputationShowsTheBalance()
    {
        fensterOeffnen();
        // Two pupil columns and the balance's entries, typed.
        const QList<QPair<QString, QString>> eingaben{
            {"tbMännlich_12", "10"}, {"tbWeiblich_12", "10"}, {"tbErlasse_9", "3"}, {"tbGanztag_1", "10"},
            {"tbGanztag_2", "5"},    {"tbErgänz_1", "2"},     {"tbErgänz_13", "1"}, {"tbIstSoll_2", "4"},
            {"tbKorrektur_1", "-2"}, {"tbIstSoll_6", "500"},  {"tbIstSoll_3", "20"}};
        for (const auto& [box, wert] : eingaben)
            tippen(box, wert);
        QCOMPARE(text(f_->lbDirekt(2)), QStringLiteral("25"));
        // The expected figures add up: 25 + 15 all-day hours + 3 = 43, and 43 + 3 + 4 - 2 = 48 in
        // lbDirekt(6).
        QCOMPARE(text(f_->lbDirekt(4)), QStringLiteral("43"));
        QCOMPARE(text(f_->lbDirekt(5)), QStringLiteral("3"));
        QCOMPARE(text(f_->lbDirekt(7)), QStringLiteral("-2"));
        QCOMPARE(text(f_->lbDirekt(6)), QStringLiteral("48"));
        // 500 current hours less 20 give 480. The box changes although nothing was typed into it.
        QCOMPARE(feld(QStringLiteral("tbIstSoll_4"))->text(), QStringLiteral("480"));
        // The recomputation shows its result without writing it to the record: the cell is still 0
        // while the box reads 480. Button 8, by contrast, stores its figures.
        QCOMPARE(f_->Plan.Werte(IstSollIst, WertIstSoll), 0.0f);
        QCOMPARE(dialoge_->gezeigt.size(), 0);
    }

    // The two divisors are chosen to give different results: 52 pupils make 2 groups at 30 but 3
    // at 25, so the 2 expected for "g+" shows that the divisor of 30 was used.
    void teilungDividesByWhatTheSheetShows()
    {
        bedarfSchreiben([](LehrerbedarfSatz& s) {
            WertSetzen(s, WertParameter, ParKlassenteiler, 30);
            WertSetzen(s, WertParameter, ParKlassenteilerGS, 25);
        });
        fensterOeffnen();
        QCOMPARE(f_->Teilung(QStringLiteral("52"), QStringLiteral("g+")), 2.0f);
        // The letter is case-sensitive: a capital "G" divides nothing, and the number comes back
        // unchanged.
        QCOMPARE(f_->Teilung(QStringLiteral("52"), QStringLiteral("G")), 52.0f);
        QCOMPARE(dialoge_->gezeigt.size(), 0);
        // The box is emptied without typing, which leaves the record as it was. The result of 0
        // and the message therefore show that Teilung reads the text of the box and not the stored
        // cell.
        f_->tbNuTPlätze->setText(QString());
        QCOMPARE(f_->Teilung(QStringLiteral("52"), QStringLiteral("t")), 0.0f);
        QCOMPARE(dialoge_->gezeigt.size(), 1);
        QVERIFY(dialoge_->letzterText().startsWith(QStringLiteral("Problem entdeckt in frmLehrerBedarfGHS:Teilung")));
        f_->tbNuTPlätze->setText(QStringLiteral("16"));
    }

    // Level 1 is the sum of 1a and 1b, 10 + 11 boys and 12 + 9 girls, even though 2a stands
    // between them. A level reached for the second time must therefore not start again from 0.
    void pupilsFromTheClassesOfTheSchoolType()
    {
        // Every level holds 5 boys and 5 girls before; the classes of type 2 stand in any order.
        bedarfSchreiben([](LehrerbedarfSatz& s) {
            // The 5s make it visible which levels the button touches: a level set to 0 can be told
            // from one left alone.
            for (int c = 1; c <= 13; ++c) {
                WertSetzen(s, WertJungen, c, 5);
                WertSetzen(s, WertMaedchen, c, 5);
            }
        });
        const QList<KlasseSatz> klassen{klasse("1a", "2", "1", "10", "12"), klasse("2a", "2", "2", "8", "8"),
                                        klasse("R5", "1", "3", "30", "30"), klasse("1b", "2", "1", "11", "9"),
                                        klasse("4x", "2", "4", "ab", "1"),  klasse("4a", "2", "4", "12", "10")};
        Testhilfen::dateiSchreiben(PfadDAT, saetzeBytes(klassen));
        fensterOeffnen();
        klicken(3);
        const auto& p = f_->Plan;
        QStringList schueler;
        for (int c = 1; c <= 13; ++c)
            schueler << QStringLiteral("%1/%2").arg(p.Werte(c, WertJungen)).arg(p.Werte(c, WertMaedchen));
        // Level 3 has just a class of type 1 and goes from 5/5 to 0/0, whereas levels 5 to 13 keep
        // their 5/5.
        QCOMPARE(schueler, (QStringList{"21/21", "8/8", "0/0", "12/10", "5/5", "5/5", "5/5", "5/5", "5/5", "5/5", "5/5",
                                        "5/5", "5/5"}));
        QCOMPARE(feld(QStringLiteral("tbMännlich_1"))->text(), QStringLiteral("21"));
        // The unreadable number is reported first and does not stop the transfer; the closing
        // notice still follows.
        QCOMPARE(dialoge_->gezeigt.size(), 2);
        QVERIFY(dialoge_->gezeigt[0].text.contains(QStringLiteral("frmLehrerBedarfGHS:cmdAktion_Click")));
        QCOMPARE(dialoge_->gezeigt[1].text, QStringLiteral("Schülerzahlen aus den Klassendaten übernommen!\r"
                                                           "Religionszahlen usw. müssen von Hand angepasst werden."));
        QCOMPARE(dialoge_->gezeigt[1].titel, QStringLiteral("Meldung..."));
        QVERIFY(f_->PlanGeaendert);
        QVERIFY(f_->cmdAktion(7)->isEnabled());
    }

    // Hours come from button 8 and subject teachers from button 4; each fills its own boxes, and
    // button 6 then writes both to the file. A bracket after a subject, as in "ev(1-4)", does not
    // keep the teacher from being counted.
    void teacherHoursAndSubjectTeachersAreSaved()
    {
        // Type 2 pays 20 and 5 hours with a reduction of 2; "ev" is taught by A and C ("EV" is
        // another subject), not by D of type 1; E has no qualification.
        Testhilfen::dateiSchreiben(PfadLEH, saetzeBytes(QList<LehrerSatz>{lehrer("A", 2, "20.0", " 2.0", "ev,D(5-10)"),
                                                                          lehrer("B", 2, " 5.0", " 0.0", "EV,M"),
                                                                          lehrer("C", 2, " 0.0", " 0.0", "ev(1-4),rk"),
                                                                          lehrer("D", 1, "27.0", " 3.0", "ev"),
                                                                          lehrer("E", 2, " 0.0", " 0.0", "")}));
        // The second subject is blank and teacher E has no qualification. The two must not match
        // each other, or column 2 would count E.
        QList<FachSatz> faecher{Testhilfen::fach(QStringLiteral("ev")), Testhilfen::fach(QString())};
        for (int s = 3; s <= 50; ++s)
            faecher << Testhilfen::fach(QStringLiteral("F%1").arg(s));
        Testhilfen::dateiSchreiben(PfadFHS, saetzeBytes(faecher));
        fensterOeffnen();
        klicken(8);
        klicken(4);
        QCOMPARE(feld(QStringLiteral("tbIstSoll_6"))->text(), QStringLiteral("25"));
        // 20 + 5 paid hours less the reduction of 2 leave 23.
        QCOMPARE(feld(QStringLiteral("tbIstSoll_4"))->text(), QStringLiteral("23"));
        QCOMPARE(feld(QStringLiteral("tbLehrAnzahl_1"))->text(), QStringLiteral("2"));
        QCOMPARE(feld(QStringLiteral("tbLehrAnzahl_2"))->text(), QStringLiteral("0")); // a blank subject
        klicken(6);
        const QByteArray bytes = platte();
        // 25, 2 and 23 as floats, in the cells 6, 3 and 4 of the row that starts at byte 128.
        QCOMPARE(bytes.mid(152, 4).toHex(' '), QByteArray("00 00 c8 41"));
        QCOMPARE(bytes.mid(140, 4).toHex(' '), QByteArray("00 00 00 40"));
        QCOMPARE(bytes.mid(144, 4).toHex(' '), QByteArray("00 00 b8 41"));
        // Column 1 of the row of subject teachers, at byte 1904; it holds 2.0.
        QCOMPARE(bytes.mid(1280 + 4 * (31 * 5 + 1), 4).toHex(' '), QByteArray("00 00 00 40"));
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Änderungen wurden gespeichert!"));
    }

    // The rows come from the shared fixture, so both sheets are held to the same buttons, messages
    // and titles.
    void fillWithoutClassesOrTeachersOnlyTells_data() { ohneKlassenOderLehrerZeilen(); }
    void fillWithoutClassesOrTeachersOnlyTells()
    {
        QFETCH(int, knopf);
        QFETCH(QString, meldung);
        QFETCH(QString, titel);
        // The class file is not empty here: it holds one record built from an empty string, and
        // that must not count as a class.
        Testhilfen::dateiSchreiben(PfadDAT, saetzeBytes(QList<KlasseSatz>{Testhilfen::klasse(QString())}));
        const std::vector<LehrerSatz> keine = Testhilfen::lehrerdatei();
        Testhilfen::dateiSchreiben(PfadLEH, saetzeBytes(QList<LehrerSatz>(keine.begin(), keine.end())));
        fensterOeffnen();
        nurHinweis(knopf, meldung, titel);
    }

    // Hours of 1, 2 and 3 make the source of a figure readable from the sheet. With 33 boys there
    // is one class, so lbSp(8)(9) shows the hours themselves; with 34 there are two and it shows
    // the double.
    void schoolHourTableAndTemplate()
    {
        // The contingent table has level 9, row 8 at 1 hour, the school's table 2, the template 3.
        bedarfSchreiben([](LehrerbedarfSatz& s) { WertSetzen(s, WertJungen, 9, 33); });
        tafelzelleSchreiben(PfadSTKonHS, 9, 8, 1, QStringLiteral(" "));
        tafelzelleSchreiben(PfadSTHS, 9, 8, 2, QStringLiteral(" "));
        fensterOeffnen();
        QCOMPARE(text(f_->lbSp(8)(9)), QStringLiteral("1"));
        klicken(5);
        // The missing template is reported, but the switch to the school's table happens all the
        // same.
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Die Vorlage STaHS.PVQ fehlt im Programmverzeichnis."));
        QCOMPARE(text(f_->lbSp(8)(9)), QStringLiteral("2"));
        QVERIFY(!QFileInfo::exists(umgebung_->programm(QStringLiteral("STaHS.PVQ"))));
        tippen(QStringLiteral("tbMännlich_9"), QStringLiteral("34"));
        // Two classes at 2 hours give 4. Had the recomputation gone back to the contingent table,
        // it would show 2.
        QCOMPARE(text(f_->lbSp(8)(9)), QStringLiteral("4")); // the school's table stays

        tafelzelleSchreiben(umgebung_->programm(QStringLiteral("STaHS.PVQ")), 9, 8, 3, QStringLiteral(" "));
        klicken(5);
        // The template would give 2 * 3 = 6. It takes effect with the next recomputation, which
        // the typed 33 below sets off.
        QCOMPARE(text(f_->lbSp(8)(9)), QStringLiteral("4")); // computed with the school's table first
        tippen(QStringLiteral("tbMännlich_9"), QStringLiteral("33"));
        QCOMPARE(text(f_->lbSp(8)(9)), QStringLiteral("3")); // then the template's
    }

    void closeBoxAsksAsBeendenDoes_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<QByteArray>("jungen"); // bytes 460 to 463
        QTest::newRow("Ja saves the typed 12") << int(Antwort::Ja) << Testhilfen::hex("00 00 40 41");
        QTest::newRow("Nein loses it") << int(Antwort::Nein) << Testhilfen::hex("00 00 00 00");
    }
    // The typed 12 has not been committed by leaving the box. Both answers depend on the window
    // doing that itself before it decides whether there is anything to save.
    void closeBoxAsksAsBeendenDoes()
    {
        QFETCH(int, antwort);
        fensterOeffnen();
        // Typed and not yet left: closing takes the typing first.
        schliessenMitAntwort(QStringLiteral("tbMännlich_3"), QStringLiteral("12"), Antwort(antwort),
                             QStringLiteral("Wollen Sie die Eingaben speichern?"));
        QTEST(platte().mid(460, 4), "jungen");
    }

    void failedSaveLeavesTheFileByteForByte()
    {
        fensterOeffnen();
        volleFestplatte(QStringLiteral("tbMännlich_3"), QStringLiteral("12"),
                        QStringLiteral("Wollen Sie die Eingaben speichern?"));
        // A failed check inside the helper leaves the helper but not this function, so the test
        // has to stop itself here.
        if (QTest::currentTestFailed())
            return;
        // The typed value is still unsaved after the failure, so button 1 asks again. The answer
        // must be queued before the click because the question comes up during it.
        dialoge_->antworten << Antwort::Nein;
        klicken(1);
    }

    // The recording target needs no printer and no outside programs, so this half runs everywhere;
    // the PDF half is skipped where the tools are missing.
    void printsOneImageOfTheSheet()
    {
        fensterOeffnen();
        Aufzeichnungsziel ziel(96, true);
        FensterbildZeichnen(*f_->picLehrerBedarf, ziel);
        QCOMPARE(ziel.seiten.size(), 1);
        QCOMPARE(ziel.seiten[0].size(), 1);
        QCOMPARE(ziel.seiten[0][0].art, Zeichenbefehl::Bild);
        const QImage& bild = ziel.seiten[0][0].bild;
        // The image is measured in device pixels and the widget in logical ones; dividing by the
        // pixel ratio keeps the comparison valid on scaled screens.
        QCOMPARE(bild.size() / bild.devicePixelRatio(), f_->picLehrerBedarf->size());

        if (!Testhilfen::pdfWerkzeugeDa())
            QSKIP("pdfinfo and pdftotext are missing");
        alsPdfDrucken({0, 3});
        QVERIFY(f_->cmdAktion(0)->isVisible());
        QVERIFY(!f_->cmdAktion(5)->isVisible());
    }

    void cancelledPrintShowsEveryButton()
    {
        fensterOeffnen();
        druckAbbrechen();
        // The loop includes button 5, which the opening test finds hidden, so after a cancelled
        // printout it shows as well.
        for (int i = 0; i <= 8; ++i)
            QVERIFY(f_->cmdAktion(i)->isVisible());
    }

    // Builds the full list of 164 stops first and then walks it with the Tab key. Adding,
    // disabling or hiding a box on the sheet changes this list.
    void tabOrderFollowsTheSheet()
    {
        QStringList erwartet{"tbKlTeilerGS", "tbKlTeilerHS", "tbNuTPlätze", "tbMUMPlätze", "tbInfoPlätze"};
        for (const char* zeile : {"tbMännlich", "tbWeiblich", "tbevRel", "tbrkRel"})
            for (int c = 1; c <= 10; ++c)
                erwartet << QStringLiteral("%1_%2").arg(QString::fromUtf8(zeile)).arg(c);
        // Of these three rows just five boxes take input, and Tab passes over the disabled ones.
        erwartet << "tbNuT_8"
                 << "tbNuT_9"
                 << "tbMUM_9"
                 << "tbMUM_10"
                 << "tbMu_10";
        for (int i = 1; i <= 13; ++i)
            erwartet << QStringLiteral("tbErgänz_%1").arg(i);
        erwartet << "tbGanztag_1"
                 << "tbGanztag_2"
                 << "tbIstSoll_2"
                 << "tbIstSoll_1"
                 << "tbIstSoll_6"
                 << "tbIstSoll_3"
                 << "tbIstSoll_4";
        for (int i = 1; i <= 25; ++i)
            erwartet << QStringLiteral("tbLehrAnzahl_%1").arg(i);
        for (int i = 1; i <= 10; ++i)
            erwartet << QStringLiteral("tbErlasse_%1").arg(i);
        for (int i = 1; i <= 10; ++i)
            erwartet << QStringLiteral("tbZuKl_%1").arg(i);
        // Button 5 is left out because it is hidden and so cannot take the focus.
        for (int i : {3, 4, 8, 7, 6, 0, 2, 1})
            erwartet << QStringLiteral("cmdAktion_%1").arg(i);
        for (int i = 1; i <= 26; ++i)
            erwartet << QStringLiteral("tbKorrektur_%1").arg(i);
        // The three special columns come last and are walked column by column, unlike columns 1 to
        // 10 above, which go row by row.
        for (int c : {13, 11, 12})
            for (const char* zeile : {"tbZuKl", "tbMännlich", "tbWeiblich", "tbevRel", "tbrkRel"})
                erwartet << QStringLiteral("%1_%2").arg(QString::fromUtf8(zeile)).arg(c);

        fensterOeffnen();
        f_->cmdAktion(7)->setEnabled(true); // "Rückgängig" takes the focus once it is enabled
        fokusPruefen(QStringLiteral("tbKlTeilerGS"), QStringLiteral("tbKlTeilerGS"));
        QStringList gegangen{fokusName()};
        // The walk is bounded by the expected length, so a focus that gets stuck produces a failed
        // comparison and not an endless loop.
        while (gegangen.size() < erwartet.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            gegangen << fokusName();
        }
        QCOMPARE(gegangen, erwartet);
        // Enter in a box moves on as Tab does.
        fokusPruefen(QStringLiteral("tbrkRel_10"), QStringLiteral("tbrkRel_10"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The comparison waits, since the focus may move after the key event has been handled. The
        // seven disabled boxes from tbNuT_1 on are skipped.
        QTRY_COMPARE(fokusName(), QStringLiteral("tbNuT_8"));
    }
};

// Supplies main() with the application object that the widgets need. The .moc include below
// belongs to it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestfrmLehrerBedarfGHS)
#include "tst_frmLehrerBedarfGHS.moc"
