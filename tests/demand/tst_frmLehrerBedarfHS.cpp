// The Hauptschule teacher-demand sheet as a window: its record PLHS and the contingent table of
// the Hauptschule shown, typed boxes saved at their bytes, the fill buttons, undo, the close
// question, the printout and the tab order.

#include "core/Beschriftungen.h"
#include "core/Fensterzustand.h"
#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "core/Zahlen.h"
#include "demand/Bedarfsregeln.h"
#include "demand/frmLehrerBedarfHS.h"
#include "platform/Druckerdialog.h"
#include "platform/Zeichenziel.h"
#include "printing/ModDruck.h"
#include "tests/demand/Bedarfsfenstertest.h"
#include "tests/support/Dateistoerung.h"
#include "tests/support/Pdfinhalt.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>

using namespace Bedarfsregeln;

namespace {

// A class of a school type and level with its boys and girls.
const auto klasse = Testhilfen::klasseMitSchuelern;

// Level 5 with 14 + 13, level 6 with 20 + 21, level 8 with 16 + 14 and "VKL" with 20 + 14 pupils,
// 34 in "ZusU" at level 8, 16 Technik places, 4 decree hours at level 5, 6 hours "GT/HS",
// 30 current teacher hours of which 2,5 credited.
LehrerbedarfSatz beispielbedarf()
{
    // Start from a new record, so every cell not set below keeps its default, among them the class
    // divisor 33 and the 16 Technik places the sheet opens with.
    LehrerbedarfSatz s = LehrerbedarfNeu();
    const float jungen[] = {14, 20, 0, 16, 0, 0, 0, 20};
    const float maedchen[] = {13, 21, 0, 14, 0, 0, 0, 14};
    // Slot c - 1 of the arrays is row c of the sheet. Rows 1 to 6 are the levels 5 to 10, so level
    // 8 stands in row 4, and "VKL" in row 8.
    for (int c = 1; c <= 8; ++c) {
        WertSetzen(s, WertJungen, c, jungen[c - 1]);
        WertSetzen(s, WertMaedchen, c, maedchen[c - 1]);
    }
    // Row 4 is level 8 again. WertSetzen takes the column first, then the row, then the value.
    WertSetzen(s, WertNuT, 4, 34);
    WertSetzen(s, WertErlasse, 1, 4);
    WertSetzen(s, WertIstSoll, IstSollGanztag, 6);
    WertSetzen(s, WertIstSoll, IstSollLehrerStd, 30);
    // Credited hours are set apart from the 30 teacher hours because the sheet subtracts them: the
    // example must show 30 - 2,5 = 27,5.
    WertSetzen(s, WertIstSoll, IstSollAnrechnung, 2.5f);
    // Column 22 lies beyond the 21 subjects the fill button rewrites, so this 3 tells whether that
    // button leaves the later columns alone.
    FachwertSetzen(s, 22, FachLehrerzahl, 3);
    return s;
}

// Row 16 of level 8 with "t" and 3 hours, row 17 with 2, row 3 of level 6 with "n" and 1, row 7
// of level 10 with 5.
Testhilfen::Stundentafel beispieltafel()
{
    // tafelzelle takes the level itself, not the sheet's row: level 8 here becomes the figures
    // ending in _4, level 10 those ending in _6.
    auto tafel = Testhilfen::stundentafel();
    Testhilfen::tafelzelle(tafel, 8, 16, 3, QStringLiteral("t"));
    Testhilfen::tafelzelle(tafel, 8, 17, 2, QStringLiteral(" "));
    Testhilfen::tafelzelle(tafel, 6, 3, 1, QStringLiteral("n"));
    Testhilfen::tafelzelle(tafel, 10, 7, 5, QStringLiteral(" "));
    return tafel;
}

} // namespace

// QObject has to be the first base for moc. The window f_, the recorded dialogs and helpers such
// as feld, tippen and klicken come from the private base, so the helpers do not show up as test
// slots of their own.
class TestfrmLehrerBedarfHS : public QObject, private Bedarfsfenstertest<frmLehrerBedarfHS>
{
    Q_OBJECT

    int16_t profilZahl_ = 0;

    // Files first, window second: the window computes its figures from the files while it opens,
    // so a record written later would not be seen.
    void beispielOeffnen()
    {
        beispielSchreiben();
        fensterOeffnen();
    }
    // Kept apart from beispielOeffnen for tests that must write further files, such as teachers
    // and subjects, before the window opens.
    void beispielSchreiben() const
    {
        planSchreiben(beispielbedarf());
        tafelSchreiben(PfadSTKonHS, beispieltafel());
    }

public:
    // The path tells the shared base which plan file belongs to this sheet; the byte comparisons
    // of the tests below refer to PLHS through it.
    TestfrmLehrerBedarfHS() : Bedarfsfenstertest(PfadPLHS) {}

private slots:
    // Qt runs this before each test and, for a test with a _data function, before each of its
    // rows, so no row sees the files or the window of another.
    void init()
    {
        aufbauen();
        // The classes and teachers meant for this sheet carry type 2 in the tests below; those
        // with type 1 are there to be passed over.
        GewaehlteSchulart = 2;
        // ProfilZahl is global and outlives a test. It is set to a fixed 20 so the expected
        // figures do not depend on what ran before, and cleanup puts the old value back.
        profilZahl_ = ProfilZahl;
        ProfilZahl = 20;
    }
    void cleanup()
    {
        // The hook is global too. Left in place, it would answer the printer dialog of the next
        // test.
        DruckerdialogHakenSetzen(nullptr);
        abbauen();
        ProfilZahl = profilZahl_;
    }

    // No plan file is written beforehand, so the window has to come up with a new record by itself
    // and still count as unchanged.
    void newSheetShowsItsDefaults()
    {
        fensterOeffnen();
        QVERIFY(f_->windowTitle().startsWith(QStringLiteral("Stunden- und Lehrerbedarf im Schuljahr 2026/27 Stand: ")));
        QCOMPARE(f_->Label8->text(), QStringLiteral("Lehrerbericht Hauptschule 2026/27"));
        QCOMPARE(feld("tbKlTeiler")->text(), QStringLiteral("33"));
        QCOMPARE(feld("tbNuTPlätze")->text(), QStringLiteral("16"));
        QCOMPARE(feld("tbMUMPlätze")->text(), QStringLiteral("16"));
        QCOMPARE(feld("tbInfoPlätze")->text(), QStringLiteral("15"));
        // The record is complete on disk although nothing was saved by hand: its last field is the
        // eight-byte date at 2024, and 2024 + 8 = 2032.
        QCOMPARE(platte().size(), 2032);
        QCOMPARE(f_->lbFach(1)->text(), QString()); // no titles file
        // This heading is there without a titles file, unlike the one of column 1, so it belongs
        // to the sheet itself.
        QCOMPARE(f_->lbFach(26)->text(), QStringLiteral("Erl'e"));
        QVERIFY(!f_->cmdAktion(7)->isEnabled());
        // The Hauptschule sheet has no button 5 at all, which is why later loops over the buttons
        // leave the 5 out. The Realschule sheet has one and hides it.
        QVERIFY(!f_->cmdAktion.element(5));
        QVERIFY(!f_->BlattGeaendert);
    }

    void subjectHeadingsComeFromTheTitlesFile()
    {
        // The Hauptschule headings are in the record with index 5, so the file needs six records.
        // The blanks around "Rev" check that the sheet trims what it reads.
        QList<CaptionsSatz> titel(6, Satzcodec::leer<CaptionsSatz>());
        titel[5].Kurz[1] = QStringLiteral(" Rev ");
        titel[5].Kurz[25] = QStringLiteral("ZusU");
        Testhilfen::dateiSchreiben(umgebung_->programm(CaptionsDateiName), saetzeBytes(titel));
        fensterOeffnen();
        QCOMPARE(f_->lbFach(1)->text(), QStringLiteral("Rev"));
        QCOMPARE(f_->lbFach(25)->text(), QStringLiteral("ZusU"));
        QCOMPARE(f_->lbFach(27)->text(), QStringLiteral("Sum"));
    }

    // Traces one record and one hour table through the whole computation without any input, so the
    // sheet must still count as unchanged and no dialog may appear.
    void figuresOfRecordAndTableAreShown()
    {
        beispielOeffnen();
        // 27 + 41 + 30 + 34 pupils, "VKL" included, make 132.
        QCOMPARE(text("lbSGesamt"), QStringLiteral("132"));
        QCOMPARE(text("lbOrgErlass"), QStringLiteral("4"));
        // With the divisor 33 the 34 "VKL" pupils need two classes.
        QCOMPARE(text("lbFKL"), QStringLiteral("2"));
        // The average leaves "VKL" out: levels 5, 6 and 8 have 98 pupils in 1 + 2 + 1 classes, and
        // 98 / 4 = 24,5.
        QCOMPARE(text("lbKlStärke"), QStringLiteral("24,5"));
        QCOMPARE(text("lbMittelwert"), QStringLiteral("28"));
        // The 30 pupils of level 8 fill two groups at 16 Technik places, and two groups with 3
        // hours each make 6.
        QCOMPARE(text("lbSp16_4"), QStringLiteral("6"));
        QCOMPARE(text("lbSp17_4"), QStringLiteral("4"));
        QCOMPARE(text("lbSp25_4"), QStringLiteral("8"));
        QCOMPARE(text("lbSp3_2"), QStringLiteral("41"));
        // The table gives level 10 five hours in row 7, but the level has no pupils and so needs
        // none.
        QCOMPARE(text("lbSp7_6"), QStringLiteral("0"));
        QCOMPARE(text("lbSP21_1"), QStringLiteral("0"));
        // The sum of the subject cells above: 6 + 4 + 8 + 41 = 59.
        QCOMPARE(text("lbDirekt_1"), QStringLiteral("59"));
        QCOMPARE(text("lbDirekt_2"), QStringLiteral("50"));
        QCOMPARE(text("lbDirekt_3"), QStringLiteral("4"));
        // 59 and 50 hours together with the 6 hours "GT/HS" make 115. The example sets neither an
        // allocation nor a correction, and lbDirekt_6 shows the same 115.
        QCOMPARE(text("lbDirekt_4"), QStringLiteral("115"));
        QCOMPARE(text("lbDirekt_6"), QStringLiteral("115"));
        // The actual hours are derived from two cells: 30 teacher hours less the 2,5 credited.
        QCOMPARE(feld("tbIstSoll_4")->text(), QStringLiteral("27,5"));
        QCOMPARE(feld("tbIstSoll_5")->text(), QStringLiteral("6"));
        QCOMPARE(feld("tbErlasse_1")->text(), QStringLiteral("4"));
        QCOMPARE(feld("tbLehrAnzahl_22")->text(), QStringLiteral("3"));
        QVERIFY(!f_->BlattGeaendert);
        QCOMPARE(dialoge_->gezeigt.size(), 0);
    }

    // Each row names a box, the text typed, the offset and the four bytes expected there, and a
    // label whose figure must follow the input at once. The bytes are little-endian floats, for
    // instance 2,5 as 00 00 20 40.
    void typedValueIsSavedAtItsBytes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("zeigt");
        // The offset is 4 * (16 * column + row). Column 1 and row 1 give 4 * 17 = 68.
        QTest::newRow("2,5 allocation: 68, Erg.Z") << "tbErgänz_1"
                                                   << "2,5" << 68 << Testhilfen::hex("00 00 20 40") << "lbDirekt_5"
                                                   << "2,5";
        // Column 2, row 5: 4 * (32 + 5) = 148.
        QTest::newRow("GT/HS 6: 148, Sum") << "tbIstSoll_5"
                                           << "6" << 148 << Testhilfen::hex("00 00 c0 40") << "lbDirekt_4"
                                           << "6";
        QTest::newRow("decree hours 4 at level 5: 1156, Erl'e")
            << "tbErlasse_1"
            << "4" << 1156 << Testhilfen::hex("00 00 80 40") << "lbDirekt_3"
            << "4";
        QTest::newRow("correction under Erl'e: 1880, K+/-")
            << "tbKorrektur_26"
            << "-2" << 1880 << Testhilfen::hex("00 00 00 c0") << "lbDirekt_7"
            << "-2";
        // 40 boys at the divisor 33 need two classes, which is what the label shows.
        QTest::newRow("boys of MSP: 4 * (16 * 7 + 9)") << "tbMännlich_9"
                                                       << "40" << 484 << Testhilfen::hex("00 00 20 42") << "lbKlZahl_9"
                                                       << "2";
    }
    void typedValueIsSavedAtItsBytes()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, label);
        QFETCH(QString, zeigt);
        fensterOeffnen();
        // Taken after opening and before typing, so the comparison after the save proves that the
        // four bytes at the offset are the only ones that changed.
        const QByteArray vorher = platte();
        tippen(box, text);
        QCOMPARE(feld(box)->text(), text);
        // The fetched column "text" hides the base's method of the same name, hence this->.
        QCOMPARE(this->text(label), zeigt);
        QVERIFY(f_->BlattGeaendert);
        // Typing changes the record in memory and the figures on the sheet, but the file stays as
        // it was until the save button is pressed.
        QCOMPARE(platte(), vorher);
        speichern(QByteArray(vorher).replace(offset, 4, bytes));
    }

    void referenceDateIsSavedAsItsDay()
    {
        fensterOeffnen();
        // The 30.12.1899 is day 0 of the date count, so this is how a date cell holding zero
        // appears.
        QCOMPARE(feld("tbIstSoll_1")->text(), QStringLiteral("30.12.1899"));
        tippen(QStringLiteral("tbIstSoll_1"), QStringLiteral("15.9.2026"));
        QCOMPARE(feld("tbIstSoll_1")->text(), QStringLiteral("15.09.2026"));
        klicken(6);
        double tag = 0;
        // The date is an eight-byte double at 2024, not a four-byte cell. memcpy avoids reading a
        // double through a pointer of unknown alignment.
        std::memcpy(&tag, platte().constData() + 2024, 8);
        QCOMPARE(tag, DatumsWert(QDate(2026, 9, 15)));
    }

    // One row for each way a text can fail: no number, empty, wrong decimal sign, out of range, or
    // a number the particular box does not take.
    void refusedTextKeepsTheFocus_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("letters in KV") << "tbIstSoll_2"
                                       << "abc" << Zahlmeldung::form;
        QTest::newRow("lone minus in Anr./Erm.") << "tbIstSoll_3"
                                                 << "-" << Zahlmeldung::form;
        QTest::newRow("empty decree hours") << "tbErlasse_2"
                                            << "" << Zahlmeldung::form;
        // The decimal sign is the comma, so 2.5 is malformed here while 2,5 is accepted elsewhere
        // in these tests.
        QTest::newRow("point in an allocation") << "tbErgänz_3"
                                                << "2.5" << Zahlmeldung::form;
        // The largest value of a signed 16-bit number is 32767, so this is the first one refused.
        QTest::newRow("beyond 16 bits") << "tbKorrektur_1"
                                        << "32768" << Zahlmeldung::bereich;
        QTest::newRow("divisor 0") << "tbKlTeiler"
                                   << "0" << Zahlmeldung::teiler;
        QTest::newRow("no Technik places") << "tbNuTPlätze"
                                           << "-1" << Zahlmeldung::plaetze;
        QTest::newRow("empty date") << "tbIstSoll_1"
                                    << "" << QStringLiteral("Bitte ein gültiges Datum eingeben!");
    }
    void refusedTextKeepsTheFocus()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, meldung);
        fensterOeffnen();
        abgelehnt(box, text, meldung);
        // A button is not pressed past it.
        klicken(6);
        QCOMPARE(fokusName(), box);
        // The focus alone would not prove that the save was held back; its success message must be
        // missing as well.
        QVERIFY(dialoge_->letzterText() != QStringLiteral("Änderungen wurden gespeichert!"));
        // A valid text ends the refusal and lets the focus go. 7 passes as a number, a divisor and
        // a count of places, but the date box needs a date.
        tippen(box, box == QLatin1String("tbIstSoll_1") ? QStringLiteral("1.8.2026") : QStringLiteral("7"));
    }

    // Row c is level c + 4: "NuT" takes input at levels 8 and 9, "MUM" at 9 and 10, "Mu" at 10
    // alone. The rows 7 to 9 of these three are closed too.
    void rowsOfOtherLevelsAreDisabled()
    {
        fensterOeffnen();
        const auto offen = [this](const char* name) { return feld(QString::fromLatin1(name))->isEnabled(); };
        for (int c = 1; c <= 9; ++c) {
            QCOMPARE(feld(QStringLiteral("tbNuT_%1").arg(c))->isEnabled(), c == 4 || c == 5);
            QCOMPARE(feld(QStringLiteral("tbMUM_%1").arg(c))->isEnabled(), c == 5 || c == 6);
            QCOMPARE(feld(QStringLiteral("tbMu_%1").arg(c))->isEnabled(), c == 6);
        }
        QVERIFY(offen("tbZuKl_9"));
        // A click does not enter a disabled box.
        feld("tbKlTeiler")->setFocus();
        QTest::mouseClick(feld("tbNuT_1"), Qt::LeftButton);
        QCOMPARE(fokusName(), QStringLiteral("tbKlTeiler"));
    }

    void tabOrderRunsAsTheSheetIsRead()
    {
        fensterOeffnen();
        QStringList erwartet{"tbKlTeiler", "tbNuTPlätze", "tbMUMPlätze", "tbInfoPlätze"};
        // Appends box names of one row of the sheet in the order given. The names contain umlauts,
        // so the literals are read as UTF-8.
        const auto zeile = [&](const char* name, QList<int> spalten) {
            for (int c : spalten)
                erwartet << QStringLiteral("%1_%2").arg(QString::fromUtf8(name)).arg(c);
        };
        for (const char* z : {"tbMännlich", "tbWeiblich", "tbevRel", "tbrkRel"})
            zeile(z, {1, 2, 3, 4, 5, 6});
        zeile("tbNuT", {4, 5});
        zeile("tbMUM", {5, 6});
        zeile("tbMu", {6});
        zeile("tbErgänz", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
        zeile("tbIstSoll", {5, 2, 1, 6, 3, 4});
        QList<int> faecher;
        for (int i = 1; i <= 25; ++i)
            faecher << i;
        zeile("tbLehrAnzahl", faecher);
        zeile("tbErlasse", {1, 2, 3, 4, 5, 6});
        zeile("tbZuKl", {1, 2, 3, 4, 5, 6});
        zeile("cmdAktion", {3, 4, 8, 6, 0, 2, 1}); // 7 is disabled
        zeile("tbKorrektur", faecher + QList<int>{26});
        // The last three columns are walked downwards, column 9 before 7 and 8, whereas the levels
        // above are walked along the rows.
        for (int c : {9, 7, 8})
            for (const char* z : {"tbZuKl", "tbMännlich", "tbWeiblich", "tbevRel", "tbrkRel"})
                zeile(z, {c});
        feld("tbKlTeiler")->setFocus();
        QStringList gesehen;
        // The name is noted before each Tab, so the list starts with the box focused by hand and
        // the last Tab has to lead back to it.
        for (int i = 0; i < erwartet.size(); ++i) {
            gesehen << fokusName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(gesehen, erwartet);
        QCOMPARE(fokusName(), QStringLiteral("tbKlTeiler")); // round again
    }

    void enterMovesOnAsTab()
    {
        fensterOeffnen();
        feld("tbErgänz_1")->setFocus();
        QTest::keyClicks(feld("tbErgänz_1"), QStringLiteral("3"));
        QTest::keyClick(feld("tbErgänz_1"), Qt::Key_Return);
        // The move need not happen within the key event itself, so the check waits for it while
        // events are processed.
        QTRY_COMPARE(fokusName(), QStringLiteral("tbErgänz_2"));
        // Leaving the box by Enter also takes its text into the record. Werte takes the row first
        // and then the column.
        QCOMPARE(f_->AktBedarf.Werte(1, WertZuweisung), 3.0f);
    }

    // The button rewrites every level up to the highest one with a class and leaves those above as
    // they are. The class file is not sorted, has one class of another school type and one without
    // a usable level.
    void pupilsComeFromTheClassesInAnyOrder()
    {
        LehrerbedarfSatz s = LehrerbedarfNeu();
        WertSetzen(s, WertJungen, 6, 9);
        // Level 10 has no class in the file and lies above level 9, the highest found, so these
        // 9/9 must survive. The 5 boys of level 6 lie below it and must become 0.
        WertSetzen(s, WertMaedchen, 6, 9);
        WertSetzen(s, WertJungen, 2, 5);
        planSchreiben(s);
        Testhilfen::dateiSchreiben(PfadDAT, saetzeBytes(QList<KlasseSatz>{
                                                klasse("5a", "2", "5", "14", "13"), klasse("9a", "2", "9", "12", "13"),
                                                klasse("7a", "2", "7", "10", "11"), klasse("7R", "1", "7", "30", "30"),
                                                klasse("9b", "2", "x", "1", "1")}));
        fensterOeffnen();
        AktKlasse = Testhilfen::klasse(QStringLiteral("XY")); // another window's buffer
        klicken(3);
        // The button has to read classes without leaving its last one in the global buffer, which
        // another window may be using. The name comes back padded to four characters.
        QCOMPARE(AktKlasse.Kurz, QStringLiteral("XY  "));
        QCOMPARE(dialoge_->gezeigt.size(), 2); // 9b's level is no number: passed over after its report
        QVERIFY(dialoge_->gezeigt[0].text.startsWith(
            QStringLiteral("Problem entdeckt in frmLehrerBedarfHS:cmdAktion_Click")));
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Schülerzahlen aus den Klassendaten übernommen!|"
                                                         "Religionszahlen usw. müssen von Hand angepasst werden."));
        QCOMPARE(dialoge_->gezeigt.last().titel, QStringLiteral("Meldung..."));
        QStringList zahlen;
        for (int c = 1; c <= 6; ++c)
            zahlen << feld(QStringLiteral("tbMännlich_%1").arg(c))->text() + QLatin1Char('/') +
                          feld(QStringLiteral("tbWeiblich_%1").arg(c))->text();
        // Neither "7R" with its 30/30 nor "9b" with 1/1 is counted, so level 7 stays at 10/11 and
        // level 9 at 12/13.
        QCOMPARE(zahlen, (QStringList{"14/13", "0/0", "10/11", "0/0", "12/13", "9/9"}));
        // 27 + 21 + 25 from the classes and the 18 kept at level 10 make 91.
        QCOMPARE(text("lbSGesamt"), QStringLiteral("91"));
        QVERIFY(f_->cmdAktion(7)->isEnabled());
        QVERIFY(f_->RueckgaengigMoeglich);
        QVERIFY(f_->PlanGeaendert);
    }

    // The rows, each with a button, its message and its title, come from the shared base.
    void fillButtonsWithoutClassesOrTeachersSayWhy_data() { ohneKlassenOderLehrerZeilen(); }
    void fillButtonsWithoutClassesOrTeachersSayWhy()
    {
        QFETCH(int, knopf);
        QFETCH(QString, meldung);
        QFETCH(QString, titel);
        // Empty class and teacher files of the year (a missing one is created with its notice).
        Testhilfen::dateiSchreiben(PfadDAT, saetzeBytes(QList<KlasseSatz>{Testhilfen::klasse(QString())}));
        Testhilfen::dateiSchreiben(PfadLEH, saetzeBytes(QList<LehrerSatz>{Testhilfen::lehrer(QString())}));
        fensterOeffnen();
        nurHinweis(knopf, meldung, titel);
    }

    // Runs both teacher buttons, saves, and then undoes. The point is that undo leads back to the
    // record as it was opened, not to the one last saved.
    void teachersGiveHoursAndSubjectTeachersThenUndoAfterSave()
    {
        beispielSchreiben();
        // A counts with 24 hours and B with 25. C has school type 1 and may enter neither the
        // hours nor the subject counts.
        LehrerSatz a = Testhilfen::lehrerMitKonto(QStringLiteral("A"), 2, {"27.0", " 1.0", " 2.0", " 1.5", " 0.5"});
        // The levels in brackets must not keep "E" from being recognised as a subject.
        a.Lehrbefaehigung = QStringLiteral("D,E(5-7)");
        LehrerSatz b = Testhilfen::lehrerMitKonto(QStringLiteral("B"), 2, {"25.0"});
        b.Lehrbefaehigung = QStringLiteral("M,D");
        LehrerSatz c = Testhilfen::lehrerMitKonto(QStringLiteral("C"), 1, {"27.0"});
        c.Lehrbefaehigung = QStringLiteral("D");
        Testhilfen::dateiSchreiben(PfadLEH, saetzeBytes(QList<LehrerSatz>{a, b, c}));
        QList<FachSatz> faecher;
        // The order of the subject file decides the column: D is 1, E is 2 and M is 3.
        for (const char* kurz : {"D", "E", "M"})
            faecher << Testhilfen::fach(QString::fromLatin1(kurz));
        Testhilfen::dateiSchreiben(PfadFHS, saetzeBytes(faecher));
        fensterOeffnen();
        const QByteArray geladen = platte();

        klicken(8);
        // 24 + 25 = 49. The credited hours are reset to 0 in the same step; with the old 2,5 the
        // actual hours would come to 46,5.
        QCOMPARE(feld("tbIstSoll_6")->text(), QStringLiteral("49"));
        QCOMPARE(feld("tbIstSoll_3")->text(), QStringLiteral("0"));
        QCOMPARE(feld("tbIstSoll_4")->text(), QStringLiteral("49"));
        klicken(4);
        // "D" is taught by A and B, while C is passed over; "E" by A alone, "M" by B alone. Column
        // 4 has no subject in the file and gets 0.
        QCOMPARE(feld("tbLehrAnzahl_1")->text(), QStringLiteral("2"));
        QCOMPARE(feld("tbLehrAnzahl_2")->text(), QStringLiteral("1"));
        QCOMPARE(feld("tbLehrAnzahl_3")->text(), QStringLiteral("1"));
        QCOMPARE(feld("tbLehrAnzahl_4")->text(), QStringLiteral("0"));
        QCOMPARE(feld("tbLehrAnzahl_22")->text(), QStringLiteral("3")); // beyond 21: kept
        QCOMPARE(dialoge_->gezeigt.size(), 0);
        QVERIFY(f_->cmdAktion(7)->isEnabled());

        klicken(6);
        // Offset 152 is row 6 of column 2, the teacher hours.
        QCOMPARE(platte().mid(4 * (16 * 2 + 6), 4), single(49));
        QVERIFY(!f_->cmdAktion(7)->isEnabled());
        klicken(4); // enables "Rückgängig" again
        klicken(7);
        // The loaded 30 is back although 49 has been saved in between.
        QCOMPARE(feld("tbIstSoll_6")->text(), QStringLiteral("30"));
        QCOMPARE(feld("tbIstSoll_4")->text(), QStringLiteral("27,5"));
        QCOMPARE(feld("tbLehrAnzahl_1")->text(), QStringLiteral("0"));
        QVERIFY(f_->BlattGeaendert); // the file holds the saved state
        QCOMPARE(platte().mid(4 * (16 * 2 + 6), 4), single(49));
        // Undo only changed the sheet. Answering the close question with "Ja" writes the restored
        // record, after which the file equals the one first loaded, byte for byte.
        dialoge_->antworten << Antwort::Ja;
        klicken(1);
        // The closed window is deleted later, not within the click, so pending deletions are
        // carried out before f_ is checked.
        Testhilfen::entladeneFreigeben();
        QVERIFY(!f_);
        QCOMPARE(platte(), geladen);
    }

    void closeBoxAsksAsTheCloseButton_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<float>("gespeichert");
        QTest::newRow("Ja saves") << int(Antwort::Ja) << 5.0f;
        QTest::newRow("Nein drops") << int(Antwort::Nein) << 0.0f;
    }
    void closeBoxAsksAsTheCloseButton()
    {
        QFETCH(int, antwort);
        QFETCH(float, gespeichert);
        fensterOeffnen();
        schliessenMitAntwort(QStringLiteral("tbZuKl_2"), QStringLiteral("5"), Antwort(antwort),
                             QStringLiteral("Wollen Sie die Eingaben speichern?"));
        // Offset 200 is row 2 of column 3, the extra classes. "Nein" must leave the zero of the
        // new record there.
        QCOMPARE(platte().mid(4 * (16 * 3 + 2), 4), single(gespeichert));
    }

    void fullDiskLeavesTheFileAndTheWindow()
    {
        beispielOeffnen();
        // The question is passed along because the two sheets word it differently.
        volleFestplatte(QStringLiteral("tbErgänz_1"), QStringLiteral("2,5"),
                        QStringLiteral("Wollen Sie die Eingaben speichern?"));
    }

    void printsOneLandscapeImageOfTheSheet()
    {
        fensterOeffnen();
        // The picture as the printout places it: one image, its aspect kept, on a landscape page.
        Aufzeichnungsziel seite(600, true);
        // 297 by 210 millimetres at 600 dots per inch, about 7016 by 4961 dots.
        seite.daten.druckbarBreite = 297.0 / 25.4 * 600;
        seite.daten.druckbarHoehe = 210.0 / 25.4 * 600;
        FensterbildZeichnen(*f_->picLehrerBedarf, seite);
        QCOMPARE(seite.seiten.size(), 1);
        QCOMPARE(seite.seiten.first().size(), 1);
        const Zeichenbefehl& bild = seite.seiten.first().first();
        QCOMPARE(bild.art, Zeichenbefehl::Bild);
        const double seitenverhaeltnis = (bild.x2 - bild.x1) / (bild.y2 - bild.y1);
        const QSize gross = f_->picLehrerBedarf->size();
        // Positions rounded to whole dots shift the ratio a little, hence a tolerance and no exact
        // comparison.
        QVERIFY(qAbs(seitenverhaeltnis - double(gross.width()) / gross.height()) < 0.02);

        // The picture is checked before this, because the skip ends the test and with it the
        // checks on the real printout below.
        if (!Testhilfen::pdfWerkzeugeDa())
            QSKIP("pdfinfo and pdftotext are missing");
        alsPdfDrucken({3, 1});
        for (int i : {0, 1, 2, 3, 4, 6, 7, 8})
            QVERIFY(f_->cmdAktion(i)->isVisible());
        QVERIFY(!f_->cmdAktion(7)->isEnabled());
    }

    void cancelledPrintSaysSo()
    {
        fensterOeffnen();
        druckAbbrechen();
        // The buttons are taken off the sheet for the printout, so a cancelled one has to bring
        // them back too.
        QVERIFY(f_->cmdAktion(3)->isVisible());
    }
};

// Q_OBJECT stands in a source file here, so the moc output has to be included at the end, after
// the class is complete.
QTEST_MAIN(TestfrmLehrerBedarfHS)
#include "tst_frmLehrerBedarfHS.moc"
