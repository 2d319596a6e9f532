// The Grundschule teacher-demand sheet driven offscreen with real key, mouse and focus events: what
// it shows of its record and the contingent table, its buttons on small years, and what it stores,
// checked in the file's bytes.

#include "core/Beschriftungen.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "demand/frmLehrerBedarfGS.h"
#include "platform/Druckerdialog.h"
#include "platform/Farbnummern.h"
#include "tests/demand/Bedarfsfenstertest.h"
#include "tests/support/Pdfinhalt.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>

namespace {

// A class of a school type and level with its boys and girls.
const auto klasse = Testhilfen::klasseMitSchuelern;

// A teacher of a school type with paid and reduction hours and qualifications.
const auto lehrer = Testhilfen::lehrerMitStunden;

} // namespace

// Runs the Grundschule sheet through the same fixture as the combined-school sheet, on the file at
// PfadPLGS, and compares its labels, the record in f_->AktBedarf and the stored bytes. init()
// prepares a school profile and heading captions; a test then adds class, teacher, subject or
// hour-table files before fensterOeffnen(). Typed values reach the record when their box is left,
// and reach the disk with button 6. The school type in Profil can be changed up to the opening,
// which the test on class data uses to compare two kinds of school.
class TestFrmLehrerBedarfGS : public QObject, private Bedarfsfenstertest<frmLehrerBedarfGS>
{
    Q_OBJECT

public:
    TestFrmLehrerBedarfGS() : Bedarfsfenstertest(PfadPLGS) {}

private:
    static void klassenSchreiben(const QList<KlasseSatz>& klassen)
    {
        Testhilfen::dateiSchreiben(PfadDAT, saetzeBytes(klassen));
    }
    // Inside this function the parameter hides the record builder of the same name at the top.
    static void lehrerSchreiben(const QList<LehrerSatz>& lehrer)
    {
        Testhilfen::dateiSchreiben(PfadLEH, saetzeBytes(lehrer));
    }

private slots:
    void init()
    {
        aufbauen();
        Profil.Schulart = QStringLiteral("4");
        ProfilZahl = 25;
        // All six caption records get the same texts, so the headings come out alike whichever
        // record the window picks. The leading blank has to be trimmed away.
        QList<CaptionsSatz> titel;
        for (int n = 1; n <= 6; ++n) {
            auto s = Satzcodec::leer<CaptionsSatz>();
            for (int i = 1; i <= 25; ++i)
                s.Kurz[i] = QStringLiteral(" F%1").arg(i);
            titel << s;
        }
        Testhilfen::dateiSchreiben(umgebung_->programm(CaptionsDateiName), saetzeBytes(titel));
    }
    void cleanup()
    {
        DruckerdialogHakenSetzen(nullptr);
        abbauen();
    }

    // The values checked are those of a new record: divisor 33, 16 and 15 places, and a date cell
    // of 0, which reads as 30.12.1899. The sheet uses levels 1 to 4, so columns 5 and 6 are
    // hidden.
    void opensOnANewFileWithItsHeads()
    {
        fensterOeffnen();
        QCOMPARE(f_->windowTitle(), QStringLiteral("Stunden- und Lehrerbedarf im Schuljahr 2026/27 Stand: 01.10.2026"));
        QCOMPARE(f_->Label8->text(), QStringLiteral("Lehrerbericht Grundschule 2026/27"));
        QCOMPARE(f_->lbFach(1)->text(), QStringLiteral("F1"));
        QCOMPARE(f_->lbFach(25)->text(), QStringLiteral("F25"));
        QCOMPARE(f_->tbKlTeiler->text(), QStringLiteral("33"));
        QCOMPARE(f_->tbNuTPlätze->text(), QStringLiteral("16"));
        QCOMPARE(f_->tbInfoPlätze->text(), QStringLiteral("15"));
        QCOMPARE(f_->tbIstSoll(1)->text(), QStringLiteral("30.12.1899"));
        QVERIFY(f_->tbMännlich(4)->isVisible());
        QVERIFY(!f_->tbMännlich(5)->isVisible() && !f_->tbMännlich(6)->isVisible());
        QVERIFY(!f_->tbErlasse(5)->isVisible());
        QVERIFY(!f_->tbNuT(1)->isEnabled());
        QVERIFY(!f_->cmdAktion(5)->isVisible());
        QVERIFY(!f_->cmdAktion(7)->isEnabled());
        QCOMPARE(fokusName(), QStringLiteral("tbKlTeiler"));
        QVERIFY(!f_->BlattGeaendert);
        // The file has its full length right after the opening, before anything was typed or
        // saved.
        QCOMPARE(platte().size(), 2032);
        QCOMPARE(dialoge_->gezeigt.size(), 0);
    }

    // Each number of pupils lies between 34 and 66, so each level needs 2 classes at a divisor of
    // 33. That makes 8 classes for 197 pupils, and 197 / 8 = 24.625 is shown as 24,6.
    void typedPupilsGiveClassesSizeAndMean()
    {
        // Contingent table: subject column 4 at level 1 is 2 hours per class (no division letter).
        Testhilfen::Stundentafel tafel = Testhilfen::stundentafel();
        Testhilfen::tafelzelle(tafel, 1, 4, 2, QStringLiteral(" "));
        tafelSchreiben(PfadSTKonGS, tafel);
        fensterOeffnen();
        const QStringList schueler{"50", "48", "52", "47"};
        for (int c = 1; c <= 4; ++c)
            tippen(QStringLiteral("tbMännlich_%1").arg(c), schueler[c - 1]);
        for (int c = 1; c <= 4; ++c)
            QCOMPARE(f_->lbKlZahl(c)->text(), QStringLiteral("2"));
        QCOMPARE(f_->lbOrgErlass->text(), QStringLiteral("8"));
        QCOMPARE(f_->lbKlStärke->text(), QStringLiteral("24,6"));
        QCOMPARE(f_->lbMittelwert->text(), QStringLiteral("28"));
        QCOMPARE(f_->lbSGesamt->text(), QStringLiteral("197"));
        // 2 classes at 2 hours each make 4 hours in this cell.
        QCOMPARE((*f_->lbSP[4])(1)->text(), QStringLiteral("4"));
        QCOMPARE(f_->lbAufträge(4)->text(), QStringLiteral("2"));
        QCOMPARE(f_->lbDirekt(1)->text(), QStringLiteral("4"));
        // More religion pupils than pupils: "oRU" turns red.
        tippen(QStringLiteral("tbevRel_1"), QStringLiteral("60"));
        QCOMPARE(f_->lbohneRU(1)->text(), QStringLiteral("-10"));
        // The colour number has red in its lowest byte, so 0x0000FF is red and not blue. 50 pupils
        // less 60 give the -10 that sets it off.
        QVERIFY(HatHintergrund(f_->lbohneRU(1), 0x0000FF));
        QCOMPARE(dialoge_->gezeigt.size(), 0);
    }

    // A damaged record gives one box naming its cells at the opening, and a recomputation after
    // a typed value repeats none of it.
    void damagedRecordIsReportedOnce_data()
    {
        QTest::addColumn<QByteArray>("satz");
        QTest::addColumn<QString>("genannt");
        LehrerbedarfSatz s = LehrerbedarfNeu();
        // 1e9 fits a float but not a 16-bit number, so the value can be stored and fails when the
        // sheet is computed. All four levels are damaged to show that they share one message.
        for (int c = 1; c <= 4; ++c)
            s.Werte(c, Bedarfsregeln::WertJungen) = 1e9f;
        QTest::newRow("pupils beyond 16 bits")
            << Satzcodec::inBytes(s)
            << "Problem entdeckt in frmLehrerBedarfGS:PlanAktualisieren\r\n"
               "Überlauf in Klassen Spalte 1, 2, 3, 4\r\n"
               "frmLehrerBedarfGS:Teilung: Typen unverträglich in Fach 4 Zeile 1, 2, 3, 4;";
        QByteArray zufall(LehrerbedarfSatz::Laenge, '\0');
        // The fixed seed makes the random record the same in each run, so a failure can be
        // repeated.
        QRandomGenerator zahlen(50);
        for (char& b : zufall)
            b = char(zahlen.bounded(256));
        // Just the start of the message is given, because the cells named after it depend on the
        // random bytes.
        QTest::newRow("random bytes") << zufall << "Problem entdeckt in frmLehrerBedarfGS:";
    }
    void damagedRecordIsReportedOnce()
    {
        QFETCH(QByteArray, satz);
        QFETCH(QString, genannt);
        // The damaged record has to be on disk before the window opens, since the message is
        // expected from the opening itself.
        Testhilfen::dateiSchreiben(PfadPLGS, satz);
        fensterOeffnen();
        QCOMPARE(dialoge_->gezeigt.size(), 1);
        QVERIFY2(dialoge_->gezeigt[0].text.startsWith(genannt), qPrintable(dialoge_->gezeigt[0].text));
        // The damaged cells are still in the record during this recomputation. The new value must
        // be stored all the same, and the count of messages must stay at 1.
        tippen(QStringLiteral("tbevRel_1"), QStringLiteral("3"));
        QCOMPARE(f_->AktBedarf.Werte(1, Bedarfsregeln::WertEvReligion), 3.0f);
        QCOMPARE(dialoge_->gezeigt.size(), 1);
    }

    // Follows values from the key press to the file: the Enter key commits the cell and moves on,
    // and after the save each value is looked up at its own offset.
    void enterStoresTheCellAndMovesOn()
    {
        fensterOeffnen();
        f_->tbMännlich(2)->setFocus();
        QTest::keyClicks(f_->tbMännlich(2), QStringLiteral("12"));
        QTest::keyClick(f_->tbMännlich(2), Qt::Key_Return);
        QTRY_COMPARE(fokusName(), QStringLiteral("tbMännlich_3"));
        // Row 7 holds the boys. The same cell is found in the file at 4 * (16 * 7 + 2) = 456.
        QCOMPARE(f_->AktBedarf.Werte(2, 7), 12.0f);
        tippen(QStringLiteral("tbErgänz_4"), QStringLiteral("2,5"));
        tippen(QStringLiteral("tbIstSoll_1"), QStringLiteral("01.08.2026"));
        QCOMPARE(f_->tbIstSoll(1)->text(), QStringLiteral("01.08.2026"));
        tippen(QStringLiteral("tbKorrektur_26"), QStringLiteral("-2"));
        QCOMPARE(f_->lbDirekt(7)->text(), QStringLiteral("-2")); // "K+/-" takes the decree column's correction
        klicken(6);
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Änderungen wurden gespeichert!"));
        const QByteArray bytes = platte();
        QCOMPARE(bytes.size(), 2032);
        QCOMPARE(bytes.mid(456, 4).toHex(), QByteArray("00004041"));
        // Row 1, cell 4: 4 * (16 * 1 + 4) = 80.
        QCOMPARE(bytes.mid(80, 4), single(2.5f));
        // The date is a double that counts days; 01.08.2026 is day 46235.
        QCOMPARE(bytes.mid(2024, 8).toHex(), QByteArray("000000006093e640"));
        // The cells the sheet does not show stay as read.
        QCOMPARE(bytes.mid(20, 4), single(32));
        QCOMPARE(bytes.mid(24, 4), single(30));
    }

    void pupilsFromTheClasses_data()
    {
        QTest::addColumn<QString>("profil");
        QTest::addColumn<QList<KlasseSatz>>("klassen");
        QTest::addColumn<QStringList>("jungen");
        // Level 1 is 10 + 5 = 15 although 2a stands between its classes, and level 3, without a
        // class, becomes 0.
        QTest::newRow("classes out of order")
            << "4"
            << QList<KlasseSatz>{klasse("1a", "4", "1", "10", "11"), klasse("2a", "4", "2", "12", "13"),
                                 klasse("1c", "4", "1", "5", "6"), klasse("4a", "4", "4", "9", "9")}
            << QStringList{"15", "12", "0", "9"};
        QTest::newRow("Grundschule with code 4, code 2 left out")
            << "4" << QList<KlasseSatz>{klasse("1a", "4", "1", "10", "11"), klasse("5a", "2", "1", "20", "20")}
            << QStringList{"10", "0", "0", "0"};
        // With profile 2 both codes count: 1a has code 2 and 2a has code 4, and each fills its
        // level. With profile 4 above, code 2 is ignored.
        QTest::newRow("combined school counts code 2")
            << "2" << QList<KlasseSatz>{klasse("1a", "2", "1", "10", "11"), klasse("2a", "4", "2", "3", "3")}
            << QStringList{"10", "3", "0", "0"};
    }
    void pupilsFromTheClasses()
    {
        QFETCH(QString, profil);
        QFETCH(QList<KlasseSatz>, klassen);
        QFETCH(QStringList, jungen);
        // Replaces the "4" that init() set; it has to happen before the window opens and the
        // button reads the classes.
        Profil.Schulart = profil;
        klassenSchreiben(klassen);
        fensterOeffnen();
        tippen(QStringLiteral("tbMännlich_8"), QStringLiteral("7")); // a special column keeps its pupils
        klicken(3);
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Schülerzahlen aus den Klassendaten übernommen!|"
                                                         "Religionszahlen usw. müssen von Hand angepasst werden."));
        QCOMPARE(dialoge_->gezeigt.last().titel, QStringLiteral("Meldung..."));
        for (int c = 1; c <= 4; ++c)
            QCOMPARE(f_->tbMännlich(c)->text(), jungen[c - 1]);
        QCOMPARE(f_->tbMännlich(8)->text(), QStringLiteral("7"));
        QVERIFY(f_->cmdAktion(7)->isEnabled());
        QVERIFY(f_->BlattGeaendert);
        // Back to the record as loaded.
        klicken(7);
        QCOMPARE(f_->tbMännlich(1)->text(), QStringLiteral("0"));
        QCOMPARE(f_->tbMännlich(8)->text(), QStringLiteral("0"));
        QVERIFY(!f_->BlattGeaendert);
    }

    // The same rows as for the combined-school sheet, here with files of no bytes at all, so
    // reading zero records must lead to the notice too.
    void buttonsWithoutClassesOrTeachersChangeNothing_data() { ohneKlassenOderLehrerZeilen(); }
    void buttonsWithoutClassesOrTeachersChangeNothing()
    {
        QFETCH(int, knopf);
        QFETCH(QString, meldung);
        QFETCH(QString, titel);
        // The year has its files, with no class and no teacher in them.
        Testhilfen::dateiSchreiben(PfadDAT, QByteArray());
        Testhilfen::dateiSchreiben(PfadLEH, QByteArray());
        fensterOeffnen();
        nurHinweis(knopf, meldung, titel);
    }

    // Teacher C has another school type and is left out: D is then taught by A alone, and M by A
    // and B.
    void subjectTeachersAndTeacherHours()
    {
        QList<FachSatz> faecher;
        // The file ends after 21 subjects. Button 4 sets the columns it has subjects for, and so
        // the 3 typed into column 22 stays.
        for (int s = 1; s <= 21; ++s)
            faecher << Testhilfen::fach(s == 1   ? QStringLiteral("D")
                                        : s == 2 ? QStringLiteral("M")
                                                 : QStringLiteral("X%1").arg(s));
        Testhilfen::dateiSchreiben(PfadFHS, saetzeBytes(faecher));
        lehrerSchreiben({lehrer("A", 4, "28.0", " 2.0", "D,M"), lehrer("B", 4, "12,5", "abc", "M"),
                         lehrer("C", 1, "27.0", " 1.0", "D,M")});
        fensterOeffnen();
        tippen(QStringLiteral("tbLehrAnzahl_22"), QStringLiteral("3")); // beyond the file's subjects: kept
        klicken(4);
        QCOMPARE(f_->tbLehrAnzahl(1)->text(), QStringLiteral("1"));
        QCOMPARE(f_->tbLehrAnzahl(2)->text(), QStringLiteral("2"));
        QCOMPARE(f_->tbLehrAnzahl(3)->text(), QStringLiteral("0"));
        QCOMPARE(f_->tbLehrAnzahl(22)->text(), QStringLiteral("3"));
        klicken(8);
        // "12,5" counts as 12, since reading stops at the comma: 28 + 12 = 40. The unreadable
        // reduction "abc" counts as 0, which leaves 2, and 40 - 2 = 38. Neither text brings up a
        // message.
        QCOMPARE(f_->tbIstSoll(6)->text(), QStringLiteral("40"));
        QCOMPARE(f_->tbIstSoll(3)->text(), QStringLiteral("2"));
        QCOMPARE(f_->tbIstSoll(4)->text(), QStringLiteral("38"));
        // Button 8 puts the difference into the record as well as the box, so the next save
        // includes it.
        QCOMPARE(f_->AktBedarf.Werte(4, 2), 38.0f);
        QCOMPARE(dialoge_->gezeigt.size(), 0);
    }

    // The whole test depends on the outside PDF tools, so it is skipped before a window is opened.
    void printsOneLandscapePage()
    {
        if (!Testhilfen::pdfWerkzeugeDa())
            QSKIP("pdfinfo and pdftotext are missing");
        fensterOeffnen();
        alsPdfDrucken({0, 3});
        QVERIFY(f_->cmdAktion(3)->isVisible());
        // The printout must not leave button 5 showing, which was hidden when the sheet opened.
        QVERIFY(!f_->cmdAktion(5)->isVisible());
    }
};

// Each of the two test sources has its own main(), so they are built as separate programs.
QTEST_MAIN(TestFrmLehrerBedarfGS)
#include "tst_frmLehrerBedarfGS.moc"
