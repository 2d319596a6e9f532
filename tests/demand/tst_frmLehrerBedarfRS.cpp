// The Realschule teacher-demand sheet as a window: what it shows on opening, the bytes a typed
// box leaves in PLRS, the order Tab and Enter take, the fill buttons, the hour table of button 5,
// the printout and the ways out.

#include "core/Jahresdateien.h"
#include "core/Laufzeitfehler.h"
#include "core/Programm.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "core/Zahlen.h"
#include "demand/Bedarfsregeln.h"
#include "demand/frmLehrerBedarfRS.h"
#include "platform/Druckerdialog.h"
#include "platform/Zeichenziel.h"
#include "printing/ModDruck.h"
#include "tests/demand/Bedarfsfenstertest.h"
#include "tests/support/Dateistoerung.h"
#include "tests/support/Pdfinhalt.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"

#include <QFile>
#include <QtTest>

using namespace Bedarfsregeln;

namespace {

// A class of a school type and level with its boys and girls.
const auto klasse = Testhilfen::klasseMitSchuelern;

// Fills the list up with empty classes to the fixed number of records of a class file, so the
// reading code also has to pass over empty entries. An empty list gives a file that is there but
// has no class.
void klassenSchreiben(const QList<KlasseSatz>& klassen)
{
    QList<KlasseSatz> alle = klassen;
    while (alle.size() < KlasseSatz::Anzahl)
        alle << Testhilfen::klasse(QString());
    Testhilfen::dateiSchreiben(PfadDAT, saetzeBytes(alle));
}

// An hour table whose level 5 has `stunden` in row `zeile` with the letter `merkmal`.
Testhilfen::Stundentafel stufe5(int zeile, float stunden, const QString& merkmal)
{
    // All other cells stay as stundentafel leaves them, so each figure that is not zero can be
    // traced to this one cell.
    auto tafel = Testhilfen::stundentafel();
    Testhilfen::tafelzelle(tafel, 5, zeile, stunden, merkmal);
    return tafel;
}

} // namespace

// The sheet shares its base and its record layout with the Hauptschule sheet, so offsets follow
// the same rule: 4 * (16 * column + row). What differs is the tab order, the wording of the
// questions, button 5 and the place of some figures.
class TestfrmLehrerBedarfRS : public QObject, private Bedarfsfenstertest<frmLehrerBedarfRS>
{
    Q_OBJECT

    int16_t profilZahl_ = 0;

public:
    TestfrmLehrerBedarfRS() : Bedarfsfenstertest(PfadPLRS) {}

private slots:
    void init()
    {
        aufbauenAlsRealschule();
        // The global count is saved after the set-up and fixed at 25, so the expected group
        // figures do not depend on earlier tests; cleanup restores it.
        profilZahl_ = ProfilZahl;
        ProfilZahl = 25;
    }
    void cleanup()
    {
        // Removing the hook keeps the next test from getting this test's answer to the printer
        // dialog.
        DruckerdialogHakenSetzen(nullptr);
        abbauen();
        ProfilZahl = profilZahl_;
    }

    // Everything is written before the window opens and nothing is typed, so all figures come from
    // the opening itself and the plan must count as unchanged.
    void openingShowsTheRecordAndItsFigures()
    {
        // Level 5 with 30 + 32 pupils, level 6 with 17 + 18, "FKL" 6 + 6 and one more "FKL" class;
        // NWA at level 5 with 3 hours and "n".
        LehrerbedarfSatz s = LehrerbedarfNeu();
        // Rows 1 and 2 are levels 5 and 6; row 7 is "FKL".
        WertSetzen(s, WertJungen, 1, 30);
        WertSetzen(s, WertMaedchen, 1, 32);
        WertSetzen(s, WertJungen, 2, 17);
        WertSetzen(s, WertMaedchen, 2, 18);
        WertSetzen(s, WertJungen, 7, 6);
        WertSetzen(s, WertMaedchen, 7, 6);
        WertSetzen(s, WertZusatzklassen, 7, 1);
        planSchreiben(s);
        // Row 11 is the column headed "NWA".
        tafelSchreiben(PfadSTKonRS, stufe5(11, 3, QStringLiteral("n")));
        fensterOeffnen();
        QCOMPARE(f_->windowTitle(), QStringLiteral("Stunden- und Lehrerbedarf im Schuljahr 2026/27 Stand: 01.10.2026"));
        QCOMPARE(f_->Label8->text(), QStringLiteral("Lehrerbericht Realschule 2026/27"));
        QCOMPARE(text("lbFach_1"), QStringLiteral("Rev"));
        QCOMPARE(text("lbFach_11"), QStringLiteral("NWA"));
        QCOMPARE(text("lbFach_23"), QStringLiteral("IT"));
        QCOMPARE(text("lbFach_24"), QString());
        QCOMPARE(text("lbFach_25"), QString());
        QCOMPARE(text("lbFach_26"), QStringLiteral("Erl'e"));
        QCOMPARE(text("tbKlTeiler"), QStringLiteral("33"));
        QCOMPARE(text("tbNuTPlätze"), QStringLiteral("16"));
        QCOMPARE(text("tbInfoPlätze"), QStringLiteral("15"));
        // Only the first entry has to name std::pair, the others take their type from it. With the
        // divisor 33, 62 and 35 pupils need two classes each. "FKL" has one class for its 12
        // pupils and one extra, so its sum is 2. The average counts all of them: 109 pupils in 6
        // classes are 18,17, shown as 18,2. The single filled cell of the hour table gives 10,5,
        // which is therefore also the sum of its level and the direct total.
        for (const auto& [name, wert] : {std::pair{"lbKlZahl_1", "2"},
                                         {"lbKlZahl_2", "2"},
                                         {"lbKlZahl_7", "1"},
                                         {"lbSGesamt", "109"},
                                         {"lbOrgErlass", "4"},
                                         {"lbSummeFKL", "2"},
                                         {"lbKlStärke", "18,2"},
                                         {"lbMittelwert", "25"},
                                         {"lbSp11_1", "10,5"},
                                         {"lbAufträge_11", "4"},
                                         {"lbSummen_1", "10,5"},
                                         {"lbDirekt_1", "10,5"},
                                         {"lbSp20_1", "0"},
                                         {"lbSP21_2", "0"},
                                         {"lbSp11_4", "0"}})
            QCOMPARE(text(QString::fromUtf8(name)), QString::fromUtf8(wert));
        QVERIFY(!f_->PlanGeaendert);
        QVERIFY(!f_->cmdAktion(7)->isEnabled());
        // Button 5 exists but stays hidden on opening; it appears after a printout.
        QVERIFY(!f_->cmdAktion(5)->isVisible());
        // "Mu" is open at level 10 (row 6) but not at level 9 (row 5).
        QVERIFY(!feld("tbMu_5")->isEnabled());
        QVERIFY(feld("tbMu_6")->isEnabled());
        QCOMPARE(dialoge_->gezeigt.size(), 0);
    }

    // Teilung must work with the divisor in the box, not with the default the sheet opened with.
    void publicDivisionUsesTheDivisorsTheSheetShows()
    {
        fensterOeffnen();
        tippen(QStringLiteral("tbKlTeiler"), QStringLiteral("30"));
        // 61 pupils at 30 make three classes; with the old divisor 33 there would be two, so the
        // result shows which one was used.
        QCOMPARE(f_->Teilung(QStringLiteral("61"), QStringLiteral("g")), 3.0f);
        // 17 pupils are one more than the 16 places, so a second group is needed.
        QCOMPARE(f_->Teilung(QStringLiteral("17"), QStringLiteral("t+")), 2.0f);
        QCOMPARE(f_->Teilung(QStringLiteral("41"), QStringLiteral("n")), 2.0f);
        // No pupils means no group, and it is not an error either.
        QCOMPARE(f_->Teilung(QStringLiteral("0"), QStringLiteral("n")), 0.0f);
        QCOMPARE(dialoge_->gezeigt.size(), 0);
        // A count that is no number is reported under the sheet's name and counts 0.
        QCOMPARE(f_->Teilung(QStringLiteral("viele"), QStringLiteral("g")), 0.0f);
        QCOMPARE(dialoge_->gezeigt.size(), 1);
        QVERIFY(dialoge_->letzterText().contains(QStringLiteral("frmLehrerBedarfRS:Teilung")));
    }

    // The offsets prove the position of a box in the record. The bytes are little-endian floats,
    // except the date, which is a double.
    void typedValueIsSavedAtItsBytes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("zelle"); // a figure that shows the value
        QTest::addColumn<QString>("gezeigt");
        // Column 1, row 3: 4 * (16 + 3) = 76.
        QTest::newRow("Chor/Orch. 2,5: 76") << "tbErgänz_3"
                                            << "2,5" << 76 << Testhilfen::hex("00 00 20 40") << "lbDirekt_5"
                                            << "2,5";
        QTest::newRow("Ganztag 7,5: 148") << "tbIstSoll_5"
                                          << "7,5" << 148 << Testhilfen::hex("00 00 F0 40") << "lbDirekt_4"
                                          << "7,5";
        // The six decree cells lie side by side, so level 10 is 20 bytes behind level 5 at 1156.
        // Here the hours show up in lbDirekt_2, on the Hauptschule sheet in lbDirekt_3.
        QTest::newRow("decree of level 10: 1176") << "tbErlasse_6"
                                                  << "1" << 1176 << Testhilfen::hex("00 00 80 3F") << "lbDirekt_2"
                                                  << "1";
        // There are no hours to share among the three teachers, so the figure stays 0.
        QTest::newRow("3 teachers of IT: 1992")
            << "tbLehrAnzahl_23"
            << "3" << 1992 << Testhilfen::hex("00 00 40 40") << "lbAufträgeLehrer_23"
            << "0";
        QTest::newRow("correction under Erl'e: 1880") << "tbKorrektur_26"
                                                      << "-2" << 1880 << Testhilfen::hex("00 00 00 C0") << "lbDirekt_7"
                                                      << "-2";
        // Column 7, row 7: 4 * (16 * 7 + 7) = 476.
        QTest::newRow("FKL boys: 476") << "tbMännlich_7"
                                       << "6" << 476 << Testhilfen::hex("00 00 C0 40") << "lbSZahl_7"
                                       << "6";
        // The date is counted in days from 30.12.1899, which makes the 1.8.2005 day 38565. The box
        // rewrites the short input with two-digit day and month.
        QTest::newRow("reference date: 2024")
            << "tbIstSoll_1"
            << "1.8.2005" << 2024 << Testhilfen::hex("00 00 00 00 A0 D4 E2 40") << "tbIstSoll_1"
            << "01.08.2005";
    }
    void typedValueIsSavedAtItsBytes()
    {
        QFETCH(QString, box);
        QFETCH(QString, eingabe);
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, zelle);
        // Cells no box writes hold values of their own; the save keeps them as read.
        LehrerbedarfSatz s = LehrerbedarfNeu();
        // None of these cells has a box of its own. A save that built the record anew from the
        // boxes would lose them.
        s.Werte(0, 5) = 7;
        s.Werte(9, 1) = 3;
        s.Werte(5, 0) = 32;
        s.Fachwerte(0, 0) = 4;
        s.Fachwerte(27, 4) = 5;
        planSchreiben(s);
        // Read before the window opens, so a change made by opening alone would show up in the
        // comparison as well.
        QByteArray erwartet = platte();
        erwartet.replace(offset, bytes.size(), bytes);
        fensterOeffnen();
        tippen(box, eingabe);
        QCOMPARE(dialoge_->gezeigt.size(), 0);
        // QTEST compares with the column "gezeigt" of the current row, so that column needs no
        // QFETCH.
        QTEST(text(zelle), "gezeigt");
        QVERIFY(f_->PlanGeaendert);
        speichern(erwartet);
        // Once saved, there is nothing left to undo until the next change.
        QVERIFY(!f_->cmdAktion(7)->isEnabled());
    }

    // Builds the expected order from the sheet's rows and walks it with alternating keys. The
    // order is irregular, so a new or renamed box has to be entered here at its place.
    void tabAndEnterFollowTheSheetsOrder()
    {
        QStringList erwartet{"tbKlTeiler", "tbNuTPlätze", "tbMUMPlätze", "tbInfoPlätze"};
        for (const char* zeile : {"tbMännlich", "tbWeiblich", "tbevRel", "tbrkRel", "tbNuT", "tbMUM", "tbMu"})
            for (int k = 1; k <= 6; ++k) {
                const QString z = QString::fromUtf8(zeile);
                // Levels 5 and 6 of NuT and MUM and 5 to 9 of Mu take no input.
                if (((z == QLatin1String("tbNuT") || z == QLatin1String("tbMUM")) && k <= 2) ||
                    (z == QLatin1String("tbMu") && k <= 5))
                    continue;
                erwartet << QStringLiteral("%1_%2").arg(z).arg(k);
            }
        // The seven allocations stand in two columns on the sheet but are entered across, which
        // makes 4 follow 1 and 5 follow 2.
        for (int i : {1, 4, 2, 5, 3, 6, 7})
            erwartet << QStringLiteral("tbErgänz_%1").arg(i);
        // The same order as on the Hauptschule sheet: all-day hours, 2, the date, teacher hours,
        // credited hours, actual hours.
        for (int i : {5, 2, 1, 6, 3, 4})
            erwartet << QStringLiteral("tbIstSoll_%1").arg(i);
        for (int k = 1; k <= 7; ++k)
            erwartet << QStringLiteral("tbZuKl_%1").arg(k);
        for (const char* zeile : {"tbMännlich", "tbWeiblich", "tbevRel", "tbrkRel", "tbNuT", "tbMUM", "tbMu"})
            erwartet << QString::fromUtf8(zeile) + QStringLiteral("_7");
        for (int n = 1; n <= 26; ++n)
            erwartet << QStringLiteral("tbKorrektur_%1").arg(n);
        // The decree hours are walked from level 10 back to level 5.
        for (int r = 6; r >= 1; --r)
            erwartet << QStringLiteral("tbErlasse_%1").arg(r);
        for (int n = 1; n <= 25; ++n)
            erwartet << QStringLiteral("tbLehrAnzahl_%1").arg(n);

        fensterOeffnen();
        fokusPruefen(erwartet.first(), erwartet.first());
        QStringList gegangen{fokusName()};
        // Starts at 1 because the first box is already in the list. Odd steps use Enter, even ones
        // Tab.
        for (qsizetype i = 1; i < erwartet.size(); ++i) {
            // Enter and Tab by turns: both move on and type nothing.
            QTest::keyClick(QApplication::focusWidget(), i % 2 ? Qt::Key_Return : Qt::Key_Tab);
            // Waits until the focus has really left the last box; noting the name at once could
            // record the same box twice.
            QTRY_VERIFY(fokusName() != gegangen.last());
            gegangen << fokusName();
        }
        QCOMPARE(gegangen, erwartet);
        // Passing through a box must neither rewrite its text nor mark the plan as changed, even
        // though each box is checked when it is left.
        QCOMPARE(text("tbKlTeiler"), QStringLiteral("33"));
        QVERIFY(!f_->PlanGeaendert);
        QCOMPARE(dialoge_->gezeigt.size(), 0);
    }

    // Covers a number box, a date box, the divisor and the places, since each has its own rule and
    // its own message.
    void refusedBoxKeepsTheFocusAndTheCell_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("KV with a letter") << "tbIstSoll_2"
                                          << "x" << Zahlmeldung::form;
        QTest::newRow("Ist empty") << "tbIstSoll_4"
                                   << "" << Zahlmeldung::form;
        QTest::newRow("lone minus") << "tbrkRel_3"
                                    << "-" << Zahlmeldung::form;
        QTest::newRow("decimal point") << "tbErgänz_3"
                                       << "2.5" << Zahlmeldung::form;
        // 32767 is the largest value that fits, so 32768 is the first one out of range.
        QTest::newRow("beyond 16 bits") << "tbMännlich_1"
                                        << "32768" << Zahlmeldung::bereich;
        QTest::newRow("class divisor 0") << "tbKlTeiler"
                                         << "0" << Zahlmeldung::teiler;
        QTest::newRow("workplaces below 0") << "tbMUMPlätze"
                                            << "-3" << Zahlmeldung::plaetze;
        // The form is right, but February has no 31st day, so the date has to be checked and not
        // just its pattern.
        QTest::newRow("no date") << "tbIstSoll_1"
                                 << "31.2.2005" << QStringLiteral("Bitte ein gültiges Datum eingeben!");
    }
    void refusedBoxKeepsTheFocusAndTheCell()
    {
        QFETCH(QString, box);
        QFETCH(QString, eingabe);
        QFETCH(QString, meldung);
        fensterOeffnen();
        abgelehnt(box, eingabe, meldung);
        // No button runs past it either.
        klicken(3);
        QCOMPARE(fokusName(), box);
        // Undo would be enabled had the refused text reached the record or had the fill button
        // run.
        QVERIFY(!f_->cmdAktion(7)->isEnabled());
    }

    // Several classes of one level have to be added up wherever they stand in the file. Levels
    // above the highest one found keep their numbers.
    void pupilsComeFromTheClassFileInAnyOrder()
    {
        LehrerbedarfSatz s = LehrerbedarfNeu();
        // Every level starts with 3 boys and 4 girls, so it can be told apart whether a level was
        // overwritten or kept.
        for (int k = 1; k <= 6; ++k) {
            WertSetzen(s, WertJungen, k, 3);
            WertSetzen(s, WertMaedchen, k, 4);
        }
        planSchreiben(s);
        // "5b" comes after levels 6 and 7 on purpose. "H6" has school type 2 and must not be added
        // to level 6, which would then show 38 instead of 20.
        klassenSchreiben({klasse("5a", "1", "5", "12", "13"), klasse("7a", "1", "7", "14", "14"),
                          klasse("H6", "2", "6", "9", "9"), klasse("6a", "1", "6", "10", "10"),
                          klasse("5b", "1", "5", "11", "12")});
        fensterOeffnen();
        klicken(3);
        QCOMPARE(dialoge_->gezeigt.last().text,
                 QStringLiteral("Schülerzahlen aus den Klassendaten übernommen!\r"
                                "Religionszahlen usw. müssen von Hand angepasst werden."));
        QCOMPARE(dialoge_->gezeigt.last().titel, QStringLiteral("Meldung..."));
        // 12 + 11 boys and 13 + 12 girls from "5a" and "5b". The 48 pupils need two classes at the
        // divisor 33.
        QCOMPARE(text("tbMännlich_1"), QStringLiteral("23"));
        QCOMPARE(text("tbWeiblich_1"), QStringLiteral("25"));
        QCOMPARE(text("lbSZahl_2"), QStringLiteral("20"));
        QCOMPARE(text("lbSZahl_3"), QStringLiteral("28"));
        // Level 8 lies above "7a", the highest class of the file, so its 3 + 4 remain.
        QCOMPARE(text("lbSZahl_4"), QStringLiteral("7")); // above level 7: kept
        QCOMPARE(text("lbKlZahl_1"), QStringLiteral("2"));
        QVERIFY(f_->cmdAktion(7)->isEnabled());
        QVERIFY(f_->PlanGeaendert);
        // "Fachlehrerzahl bestimmen" only explains, and leaves "Rückgängig" as it is.
        klicken(4);
        QCOMPARE(dialoge_->gezeigt.last().text,
                 QStringLiteral("Bitte wechseln Sie nach 'Formulare und Listen - Fachschaften'\r\n"
                                "und drucken Sie die 'Fachschaftsliste' aus. Übertragen Sie nun die Anzahlen\r\n"
                                "in die entsprechenden Felder der Lehrerbedarfsliste.\r\n"
                                "Hinweis: Die Fachschaftsliste ist nur korrekt, wenn unter 'persönliche Daten'\r\n"
                                "die Lehrbefähigung der einzelnen Lehrer eingegeben wurde!"));
        QCOMPARE(dialoge_->gezeigt.last().titel, QStringLiteral("Hilfestellung..."));
        QVERIFY(f_->cmdAktion(7)->isEnabled());
        // Undo brings back the record as loaded and then switches itself off. The second click on
        // button 4 therefore checks the other case: a disabled "Rückgängig" is not enabled by it.
        klicken(7);
        QCOMPARE(text("tbMännlich_1"), QStringLiteral("3"));
        QVERIFY(!f_->cmdAktion(7)->isEnabled());
        klicken(4);
        QVERIFY(!f_->cmdAktion(7)->isEnabled());
    }

    void noClassesOnlySaySo()
    {
        // The file has to be there: a missing one would add a second message about its creation.
        klassenSchreiben({});
        fensterOeffnen();
        nurHinweis(3, QStringLiteral("Es sind noch keine Klassen eingegeben!"), QStringLiteral("Hinweis..."));
    }

    // A fill button that creates the year's file says so first, and what it found after that.
    void missingYearFileIsAnnouncedBeforeItsEmptyResult_data()
    {
        QTest::addColumn<int>("knopf");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("anlegen");
        QTest::addColumn<QString>("leer");
        // The texts are the first lines only; the first one belongs to the creation of the file,
        // the second to the fact that it is empty.
        QTest::newRow("pupils") << 3 << PfadDAT << "Für dieses Schuljahr ist noch keine Klassendatei angelegt!"
                                << "Es sind noch keine Klassen eingegeben!";
        QTest::newRow("teacher hours") << 8 << PfadLEH << "Für dieses Schuljahr ist noch keine Lehrerdatei angelegt!"
                                       << "Es sind noch keine Lehrer eingegeben!";
    }
    void missingYearFileIsAnnouncedBeforeItsEmptyResult()
    {
        QFETCH(int, knopf);
        QFETCH(QString, datei);
        QFETCH(QString, anlegen);
        QFETCH(QString, leer);
        fensterOeffnen();
        // Runs before the removal so that no file number still refers to the file. The check after
        // it makes sure the button really meets a missing file.
        DateinummernLoeschen();
        QFile::remove(datei);
        QVERIFY(!QFile::exists(datei));
        // Messages that came up while the window opened are not part of the order under test.
        dialoge_->gezeigt.clear();
        klicken(knopf);
        QStringList texte;
        // Only the part before the first carriage return is compared, so further lines of a
        // message may change without breaking the test.
        for (const Meldung& m : dialoge_->gezeigt)
            texte << m.text.section(QLatin1Char('\r'), 0, 0);
        QCOMPARE(texte, (QStringList{anlegen, leer}));
    }

    // Follows the teacher hours from the file through the boxes to the saved bytes.
    void teacherHoursComeFromTheTeacherFile()
    {
        // A's account comes to 23 hours. H has type 2, and her 27 hours must not be added.
        const LehrerSatz a =
            Testhilfen::lehrerMitKonto(QStringLiteral("A"), 1, {"25.0", " 1.0", " 2.0", " 1.5", "-0.5"});
        const LehrerSatz h = Testhilfen::lehrerMitKonto(QStringLiteral("H"), 2, {"27.0"});
        const auto lehrer = Testhilfen::lehrerdatei({a, h});
        Testhilfen::dateiSchreiben(PfadLEH, saetzeBytes(QList<LehrerSatz>(lehrer.begin(), lehrer.end())));
        LehrerbedarfSatz s = LehrerbedarfNeu();
        // Set beforehand to show that the button clears the credited hours. If the 4 stayed, the
        // actual hours would be 19 instead of 23.
        WertSetzen(s, WertIstSoll, IstSollAnrechnung, 4);
        planSchreiben(s);
        fensterOeffnen();
        klicken(8);
        QCOMPARE(dialoge_->gezeigt.size(), 0);
        QCOMPARE(text("tbIstSoll_6"), QStringLiteral("23"));
        QCOMPARE(text("tbIstSoll_3"), QStringLiteral("0"));
        QCOMPARE(text("tbIstSoll_4"), QStringLiteral("23"));
        QVERIFY(f_->cmdAktion(7)->isEnabled());
        klicken(6);
        const QByteArray b = platte();
        // Column 2 of the record: row 6 at 152 holds the teacher hours, row 4 at 144 the actual
        // hours and row 3 at 140 the cleared credit. 23 as a float is 00 00 b8 41.
        QCOMPARE(b.mid(152, 4).toHex(' '), QByteArray("00 00 b8 41"));
        QCOMPARE(b.mid(144, 4).toHex(' '), QByteArray("00 00 b8 41"));
        QCOMPARE(b.mid(140, 4).toHex(' '), QByteArray("00 00 00 00"));
    }

    void contingentButtonReadsTheHourTableThenTheTemplate_data()
    {
        QTest::addColumn<bool>("vorlage");
        QTest::newRow("template there") << true;
        QTest::newRow("template missing") << false;
    }
    // The same cell holds 1, 2 or 3 hours depending on the file, so the figure tells which table
    // the sheet has just used.
    void contingentButtonReadsTheHourTableThenTheTemplate()
    {
        QFETCH(bool, vorlage);
        // One class at level 5; "D" with 1 hour in STKonRS, 2 in STRS, 3 in the template.
        LehrerbedarfSatz s = LehrerbedarfNeu();
        // 33 pupils are exactly one class at the divisor 33, so the figure equals the hours of the
        // table in use, and one more pupil doubles it.
        WertSetzen(s, WertJungen, 1, 33);
        planSchreiben(s);
        const QString pfadVorlage = ProgrammPfad + QStringLiteral("STaRS.PVQ");
        tafelSchreiben(PfadSTKonRS, stufe5(4, 1, QStringLiteral(" ")));
        tafelSchreiben(PfadSTRS, stufe5(4, 2, QStringLiteral(" ")));
        // The template is removed first so that the row without it does not depend on what the
        // set-up put into the program directory.
        QFile::remove(pfadVorlage);
        if (vorlage)
            tafelSchreiben(pfadVorlage, stufe5(4, 3, QStringLiteral(" ")));
        fensterOeffnen();
        QCOMPARE(text("lbSp4_1"), QStringLiteral("1"));
        // The button is hidden after opening, and a click needs it visible.
        f_->cmdAktion(5)->show(); // as after a printout
        klicken(5);
        // The click itself computes with STRS, whether or not the template is there.
        QCOMPARE(text("lbSp4_1"), QStringLiteral("2"));
        QVERIFY(f_->cmdAktion(7)->isEnabled());
        if (!vorlage) {
            QCOMPARE(dialoge_->letzterText(), QStringLiteral("Die Vorlage STaRS.PVQ fehlt im Programmverzeichnis."));
            // Looking for the template must not create an empty file in its place.
            QVERIFY(!QFile::exists(pfadVorlage));
        }
        // Every recomputation from now on reads the template, or the hour table without one.
        tippen(QStringLiteral("tbWeiblich_1"), QStringLiteral("1"));
        // 34 pupils make two classes: 2 * 3 hours from the template, or 2 * 2 from the hour table.
        QCOMPARE(text("lbSp4_1"), vorlage ? QStringLiteral("6") : QStringLiteral("4"));
        klicken(7);
        // Undo takes the pupil back, so there is one class again, but it does not return to
        // STKonRS: the figure is 3 or 2 and not the 1 shown on opening.
        QCOMPARE(text("lbSp4_1"), vorlage ? QStringLiteral("3") : QStringLiteral("2"));
    }

    void printShowsOneLandscapeImageAndBringsBackAllButtons()
    {
        fensterOeffnen();
        // The picture as the printout draws it, on a landscape page.
        Aufzeichnungsziel ziel(600, true);
        ziel.setQuerformat(true);
        FensterbildZeichnen(*f_->picLehrerBedarf, ziel);
        QCOMPARE(ziel.seiten.size(), 1);
        // The sheet is drawn as a single picture, not as separate texts and lines.
        QCOMPARE(ziel.seiten[0].size(), 1);
        const Zeichenbefehl& bild = ziel.seiten[0][0];
        QCOMPARE(bild.art, Zeichenbefehl::Bild);
        const double seitenverhaeltnis = (bild.x2 - bild.x1) / (bild.y2 - bild.y1);
        // The picture may be scaled to the page but not stretched; the tolerance allows for
        // rounding to dots.
        QVERIFY(qAbs(seitenverhaeltnis - double(f_->picLehrerBedarf->width()) / f_->picLehrerBedarf->height()) < 0.02);

        // Without the tools only the part above is tested, since the skip leaves the function
        // here.
        if (!Testhilfen::pdfWerkzeugeDa())
            QSKIP("pdfinfo and pdftotext are missing");
        alsPdfDrucken({0, 3});
        // Button 5 is included: hidden on opening, it is visible after a printout.
        for (int i = 0; i <= 8; ++i)
            QVERIFY(f_->cmdAktion(i)->isVisible());
    }

    void cancelledPrintSaysSoAndBringsBackAllButtons()
    {
        fensterOeffnen();
        druckAbbrechen();
        // A cancelled printout leaves the same state as a finished one, button 5 included.
        for (int i = 0; i <= 8; ++i)
            QVERIFY(f_->cmdAktion(i)->isVisible());
        // Printing changes nothing in the record, so there must be nothing to undo.
        QVERIFY(!f_->cmdAktion(7)->isEnabled());
    }

    void failedSaveLeavesPlrsAndKeepsTheWindow()
    {
        fensterOeffnen();
        // The typed 12 makes the plan count as changed; without a change there would be nothing to
        // ask or to save.
        volleFestplatte(QStringLiteral("tbMännlich_2"), QStringLiteral("12"),
                        QStringLiteral("Sollen die Änderungen gespeichert werden?"));
    }

    void closeBoxAsksAsTheCloseButtonDoes_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<QByteArray>("jungen"); // bytes 456 to 459 afterwards
        // 12 as a float. Offset 456 is row 2 of column 7: 4 * (16 * 7 + 2).
        QTest::newRow("Ja saves") << int(Antwort::Ja) << Testhilfen::hex("00 00 40 41");
        QTest::newRow("Nein discards") << int(Antwort::Nein) << Testhilfen::hex("00 00 00 00");
    }
    void closeBoxAsksAsTheCloseButtonDoes()
    {
        QFETCH(int, antwort);
        fensterOeffnen();
        schliessenMitAntwort(QStringLiteral("tbMännlich_2"), QStringLiteral("12"), Antwort(antwort),
                             QStringLiteral("Sollen die Änderungen gespeichert werden?"));
        // Read from the file after the window has closed: the 12 is there after "Ja", the zero of
        // the new record after "Nein".
        QTEST(platte().mid(456, 4), "jungen");
    }
};

// A program of its own with its own main, so it must not be linked together with the Hauptschule
// test.
QTEST_MAIN(TestfrmLehrerBedarfRS)
#include "tst_frmLehrerBedarfRS.moc"
