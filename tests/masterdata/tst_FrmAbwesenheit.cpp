// The absence window driven offscreen on the teacher and absence files its caller opened; the
// absence records are checked on disk.

#include "core/Dialogdienst.h"
#include "core/Fensterzustand.h"
#include "core/Jahresdateien.h"
#include "core/Puffer.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Textroutinen.h"
#include "masterdata/FrmAbwesenheit.h"
#include "masterdata/Lehrerregeln.h"
#include "platform/Druckerdialog.h"
#include "platform/SkriptDialoge.h"
#include "printing/Abwesenheitsblatt.h"
#include "printing/frmVorschau.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Testhilfen.h"

#include <QGroupBox>
#include <QPrinter>
#include <QtTest>

namespace {

// Builds a teacher record for the test file. An empty abbreviation skips the name fields, which
// gives the unnamed records that fill the file up.
LehrerSatz lehrer(const QString& kurz)
{
    LehrerSatz l;
    LehrerNeuesJahr(l, true, QStringLiteral("1"));
    if (!kurz.isEmpty()) {
        l.Kurz = Lehrerregeln::Kurz4(kurz);
        l.Name = QStringLiteral("Name ") + kurz;
        l.Vorname = QStringLiteral("Vorname");
    }
    return gespeichert(l);
}

// Entries "begin|end|reason|explanation".
AbwesenheitSatz abwesenheit(const QStringList& eintraege)
{
    // Starts from the empty record, so abwesenheit({}) also serves as the expected value for a
    // teacher without entries.
    AbwesenheitSatz a = Lehrerregeln::AbwesenheitLeer();
    for (int i = 0; i < eintraege.size(); ++i) {
        const QStringList t = eintraege[i].split(QLatin1Char('|'));
        // The list counts from 0, the record's rows from 1, so the first entry lands in row 1.
        // QStringList::value gives an empty string for a part that is not there.
        a.Beginn[i + 1] = t.value(0);
        a.Ende[i + 1] = t.value(1);
        a.Grund[i + 1] = t.value(2);
        a.Erlaeuterung[i + 1] = t.value(3);
    }
    return gespeichert(a);
}

// The reverse of abwesenheit for rows 1 to n. Trimming removes the padding of the stored fields,
// so an empty row reads "|||" and expected values can be written short.
QStringList eintraege(const AbwesenheitSatz& a, int n)
{
    QStringList e;
    for (int i = 1; i <= n; ++i)
        e << QStringList{a.Beginn[i].trimmed(), a.Ende[i].trimmed(), a.Grund[i].trimmed(), a.Erlaeuterung[i].trimmed()}
                 .join(QLatin1Char('|'));
    return e;
}

} // namespace

using Testhilfen::eingeben;

// Drives the window as a user would, by typing, moving the focus and clicking, then reads the
// absence file to see what was written. Before each test, init writes fresh teacher and absence
// files; oeffnen then opens them and shows the window for one teacher. Messages are gathered in
// dialoge_, and a test that expects a question queues the answer before the step that raises it.
class TestFrmAbwesenheit : public QObject, private Fensterumgebung<FrmAbwesenheit>
{
    Q_OBJECT

    void oeffnen(int lehrerNr = 1)
    {
        // The window works on files its caller has opened, so both file numbers must be set before
        // it is shown.
        DateinummerLehrer = LehrerdateiOeffnen(0);
        DateinummerAbwesenheit = LAWDateiOeffnen(0);
        fensterOeffnen(lehrerNr);
    }
    // Reads record n from the file by its path, not from the window's fields, so a change that is
    // shown but not yet saved does not appear here.
    static AbwesenheitSatz aufPlatte(int n) { return satzAusDatei<AbwesenheitSatz>(PfadLAW, n); }

private slots:
    void init()
    {
        aufbauen();
        QList<LehrerSatz> leh{lehrer("A"), lehrer("B"), lehrer("C")};
        QList<AbwesenheitSatz> law;
        // Both files are filled to 75 records. Teachers 1 to 3 are A, B and C; from 4 on they have
        // no abbreviation.
        while (leh.size() < 75)
            leh << lehrer(QString());
        while (law.size() < 75)
            law << abwesenheit({});
        // Index 1 is record 2, teacher B. Its three rows are deliberately out of date order, the
        // second has a part-day end and the third has no end, and the tests that open teacher 2
        // rely on this.
        law[1] = abwesenheit({"10.05.2026|12.05.2026|1|", "01.02.2026|01.01.1000|2|Kurs", "03.02.2026||5|"});
        Testhilfen::dateiSchreiben(PfadLEH, saetzeBytes(leh));
        Testhilfen::dateiSchreiben(PfadLAW, saetzeBytes(law));
    }
    void cleanup()
    {
        // The window goes first, since it works on the two files closed after it.
        fensterFreigeben();
        DateiSchliessen(DateinummerLehrer);
        DateiSchliessen(DateinummerAbwesenheit);
        abbauen();
    }

    // Fills two rows of an empty record, meeting a refusal in each, then saves and opens the
    // window again.
    void entriesAreCheckedAndSavedSorted()
    {
        oeffnen();
        QCOMPARE(f_->Frame1->title(), QStringLiteral("Abwesenheit des Lehrers im Schuljahr 2026/27"));
        QCOMPARE(f_->lbDaten(1)->text(), QStringLiteral(" Vorname Name A"));
        QCOMPARE(f_->tbLehrer->text(), QStringLiteral("A   "));
        QVERIFY(
            f_->Label2->text().startsWith(QStringLiteral("Folgende Gründe sind für das Abwesenheitsblatt:\r\n1 = ")));
        QCOMPARE(fokusName(), QStringLiteral("tbBeginn_1"));
        eingeben(QStringLiteral("15.3.")); // inside the school year 2026/27
        QCOMPARE(feld(QStringLiteral("tbBeginn_1"))->text(), QStringLiteral("15.03.2027"));
        eingeben(QStringLiteral("-"));
        // A refused entry keeps the focus in its field, so the next call to eingeben replaces the
        // 7 with 6.
        eingeben(QStringLiteral("7"));
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Es sind nur die Ziffern 1-6 erlaubt!"));
        QCOMPARE(fokusName(), QStringLiteral("tbGrund_1"));
        eingeben(QStringLiteral("6"));
        eingeben(QStringLiteral("Ausflug"));
        QCOMPARE(fokusName(), QStringLiteral("tbBeginn_2"));
        eingeben(QStringLiteral("1.2.2027"));
        // Completed to 31.01.2027, one day before the begin of 01.02.2027, so it is refused and
        // the focus stays for the second try.
        eingeben(QStringLiteral("31.1."));
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Das Anfangsdatum liegt nach dem Enddatum!"));
        QCOMPARE(fokusName(), QStringLiteral("tbEnde_2"));
        eingeben(QStringLiteral("3.2."));
        QCOMPARE(aufPlatte(1), abwesenheit({})); // nothing written before the save

        QTest::mouseClick(f_->cmdEnde(0), Qt::LeftButton);
        // Saving sorts by begin: February, typed in row 2, comes ahead of March from row 1, and
        // the "-" is on disk as 01.01.1000.
        QCOMPARE(eintraege(aufPlatte(1), 3),
                 (QStringList{"01.02.2027|03.02.2027||", "15.03.2027|01.01.1000|6|Ausflug", "|||"}));
        QCOMPARE(AktLehrerNr, 1);
        // The two messages are those for reason 7 and for the end of 31.1.; saving by this button
        // adds none.
        QCOMPARE(dialoge_->gezeigt.size(), 2);

        // Shown again: the part-day end reads "-".
        oeffnen();
        // The part-day entry was typed in row 1 but now stands in row 2, as sorted on saving.
        QCOMPARE(feld(QStringLiteral("tbEnde_2"))->text(), QStringLiteral("-"));
        QCOMPARE(fokusName(), QStringLiteral("tbBeginn_3"));
    }

    void focusGoesToTheFirstRowWithoutPredecessorGap_data()
    {
        QTest::addColumn<QString>("betreten");
        QTest::addColumn<QString>("erwartet");
        // Teacher 2 has rows 1 to 3 filled, so entering any later row leads back to row 4, the
        // first free one.
        QTest::newRow("begin of row 7") << "tbBeginn_7"
                                        << "tbBeginn_4";
        // Row 3 has a begin but no end, so its reason cannot be entered yet.
        QTest::newRow("reason without end") << "tbGrund_3"
                                            << "tbEnde_3";
        // Row 3 lacks an end here too, but its reason 5 is enough to let the focus into the
        // explanation.
        QTest::newRow("explanation with reason") << "tbErläuterungen_3"
                                                 << "tbErläuterungen_3";
        QTest::newRow("end of an empty row") << "tbEnde_9"
                                             << "tbBeginn_4";
    }
    void focusGoesToTheFirstRowWithoutPredecessorGap()
    {
        QFETCH(QString, betreten);
        QFETCH(QString, erwartet);
        oeffnen(2);
        QCOMPARE(fokusName(), QStringLiteral("tbBeginn_4"));
        fokusPruefen(betreten, erwartet);
    }

    // Clearing a begin does not delete the row. Its end, reason and explanation stay together, and
    // the sort puts it behind the dated rows.
    void clearedBeginDateIsSortedBehindAndSaved()
    {
        oeffnen(2);
        feld(QStringLiteral("tbBeginn_2"))->setFocus();
        eingeben(QString());
        QTest::mouseClick(f_->cmdEnde(2), Qt::LeftButton); // "Sortieren der Einträge"
        QCOMPARE(eintraege(aufPlatte(2), 3),
                 (QStringList{"03.02.2026||5|", "10.05.2026|12.05.2026|1|", "|01.01.1000|2|Kurs"}));
        QCOMPARE(feld(QStringLiteral("tbBeginn_1"))->text(), QStringLiteral("03.02.2026"));
        QVERIFY(dialoge_->gezeigt.isEmpty());
    }

    void deletingAnEntryMovesTheRowsBelowUp()
    {
        oeffnen(2);
        feld(QStringLiteral("tbBeginn_1"))->setFocus();
        // Entering row 2 makes it the row that the delete button removes.
        feld(QStringLiteral("tbBeginn_2"))->setFocus();
        QTest::mouseClick(f_->cmdEnde(4), Qt::LeftButton);
        // Deleting closes the gap without sorting: 10.05.2026 still stands above 03.02.2026 until
        // the save below puts them in order.
        QCOMPARE(feld(QStringLiteral("tbBeginn_2"))->text(), QStringLiteral("03.02.2026"));
        QCOMPARE(feld(QStringLiteral("tbBeginn_3"))->text().trimmed(), QString());
        QCOMPARE(fokusName(), QStringLiteral("tbBeginn_2"));
        QTest::mouseClick(f_->cmdEnde(0), Qt::LeftButton);
        QCOMPARE(eintraege(aufPlatte(2), 3), (QStringList{"03.02.2026||5|", "10.05.2026|12.05.2026|1|", "|||"}));
    }

    // Covers both ways to change the teacher, the abbreviation field and the scroll bar, and
    // checks that the number, the scroll bar and the rows follow.
    void choosingAnotherTeacherSavesThePrevious()
    {
        oeffnen();
        eingeben(QStringLiteral("4.3."));
        f_->tbLehrer->setFocus();
        QCOMPARE(aufPlatte(1).Beginn[1], QStringLiteral("04.03.2027")); // saved on entering
        eingeben(QStringLiteral("XY"));
        QCOMPARE(fokusName(), QStringLiteral("tbLehrer")); // not found: no message
        eingeben(QStringLiteral("C"));
        QCOMPARE(f_->lbNr->text(), QStringLiteral("3"));
        QCOMPARE(f_->scrLehrer->value(), 3);
        QCOMPARE(fokusName(), QStringLiteral("tbBeginn_1"));
        f_->scrLehrer->setValue(2);
        QCOMPARE(feld(QStringLiteral("tbBeginn_1"))->text(), QStringLiteral("10.05.2026"));
        // Teacher 3 was shown but nothing was typed, so leaving the record must not alter it.
        QCOMPARE(aufPlatte(3), abwesenheit({}));
        QVERIFY(dialoge_->gezeigt.isEmpty());
    }

    void scrollBarLeavesTheEntryBeforeTheTeacherChanges_data() { Testhilfen::jaNeinZeilen(); }
    void scrollBarLeavesTheEntryBeforeTheTeacherChanges()
    {
        // The yes/no rows are borrowed here as a switch between a valid date and the impossible
        // 31.2.
        QFETCH(bool, ja); // a date, or none
        oeffnen();
        // Without the Tab the text is still in the focused field and unchecked, so moving the
        // scroll bar has to trigger the check itself.
        Testhilfen::eingeben(ja ? QStringLiteral("15.10.2026") : QStringLiteral("31.2."), {.ohneTab = true});
        f_->scrLehrer->setValue(2);
        if (ja) {
            QCOMPARE(aufPlatte(1).Beginn[1], QStringLiteral("15.10.2026"));
            QCOMPARE(f_->lbNr->text(), QStringLiteral("2"));
            QVERIFY(dialoge_->gezeigt.isEmpty());
            return;
        }
        QCOMPARE(dialoge_->gezeigt.size(), 1);
        // After a refusal the scroll bar springs back from 2 to 1, so it keeps matching the
        // teacher still shown.
        QCOMPARE(f_->scrLehrer->value(), 1);
        QCOMPARE(f_->lbNr->text(), QStringLiteral("1"));
        QCOMPARE(fokusName(), QStringLiteral("tbBeginn_1"));
        QCOMPARE(aufPlatte(1), abwesenheit({}));
        dialoge_->antworten << Antwort::Nein; // the unsaved entry, as the test ends
    }

    void closingOtherwiseAsksToSave_data() { Testhilfen::jaNeinZeilen(); }
    void closingOtherwiseAsksToSave()
    {
        QFETCH(bool, ja);
        oeffnen();
        eingeben(QStringLiteral("4.3."));
        // Queued before close(), because the question comes up during that call.
        dialoge_->antworten << (ja ? Antwort::Ja : Antwort::Nein);
        f_->close();
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Sollen die Änderungen gespeichert werden?"));
        // The field is read untrimmed: with "no" the begin on disk is still its ten blanks of
        // padding.
        QCOMPARE(aufPlatte(1).Beginn[1], ja ? QStringLiteral("04.03.2027") : QStringLiteral("          "));
    }

    // The preview is built from the saved record, so the typed 04.03.2026 must be missing from the
    // sheet but remain in its field.
    void printButtonPreviewsTheSheetAsSavedAndPrintsThatSheet()
    {
        oeffnen(2);
        eingeben(QStringLiteral("4.3.2026")); // typed, not saved
        dialoge_->antworten << Antwort::Nein; // not fitted to the screen
        QTest::mouseClick(f_->cmdEnde(3), Qt::LeftButton);
        // QPointer turns null when the window is destroyed, which the check before unloading
        // depends on.
        QPointer<frmVorschau> vorschau = Fenster::geladenes<frmVorschau>();
        QVERIFY(vorschau && vorschau->isVisible());
        QCOMPARE(vorschau->windowModality(), Qt::ApplicationModal);
        QVERIFY(vorschau->cmdDrucken(0)->isVisible());
        // Casting to a reference throws if the preview does not draw on a recording target, so a
        // wrong target fails the test here.
        const auto& seiten = dynamic_cast<const Aufzeichnungsziel&>(vorschau->ziel());
        QCOMPARE(seiten.seiten.size(), 1);
        QVERIFY(!seiten.textSuchen(QStringLiteral("Name B, Vorname")).text.isEmpty());
        QVERIFY(!seiten.textSuchen(QStringLiteral("2026")).text.isEmpty());
        // The expected range is built with the sheet's own date function, so the test does not fix
        // the date format.
        const QString mai =
            AbwesenheitsDatum(QDate(2026, 5, 10)) + QStringLiteral(" - ") + AbwesenheitsDatum(QDate(2026, 5, 12));
        QVERIFY(!seiten.textSuchen(mai).text.isEmpty());
        QVERIFY(seiten.textSuchen(AbwesenheitsDatum(QDate(2026, 3, 4))).text.isEmpty());
        QCOMPARE(feld(QStringLiteral("tbBeginn_4"))->text(), QStringLiteral("04.03.2026"));

        // "Ausdruck starten" prints the sheet shown, not a selection of the print window.
        Aufzeichnungsziel drucker(600, true);
        AbwesenheitsdruckerErsetzen(&drucker);
        // The hook accepts the print dialog without showing it, so the test runs unattended.
        DruckerdialogHakenSetzen([](QPrinter&) { return true; });
        QTest::mouseClick(vorschau->cmdDrucken(0), Qt::LeftButton);
        DruckerdialogHakenSetzen(nullptr);
        // The replacement printer is a local variable, so its pointer has to be withdrawn before
        // the test returns.
        AbwesenheitsdruckerErsetzen(nullptr);
        QCOMPARE(drucker.protokoll.count(QStringLiteral("EndDoc")), 1);
        QVERIFY(!drucker.textSuchen(QStringLiteral("Name B, Vorname")).text.isEmpty());
        if (vorschau)
            vorschau->entladen();

        // The typed entry is still saved on the way out.
        QTest::mouseClick(f_->cmdEnde(0), Qt::LeftButton);
        // Searches the first four rows joined together, since sorting decides which row the date
        // ends up in.
        QVERIFY(eintraege(aufPlatte(2), 4).join(QLatin1Char(';')).contains(QStringLiteral("04.03.2026")));
    }

    void aRecordWithoutAbbreviationStillHasItsSheet()
    {
        // Record 4 is the first without an abbreviation; finding the heading shows that a sheet is
        // drawn all the same.
        oeffnen(4);
        dialoge_->antworten << Antwort::Nein;
        QTest::mouseClick(f_->cmdEnde(3), Qt::LeftButton);
        QPointer<frmVorschau> vorschau = Fenster::geladenes<frmVorschau>();
        QVERIFY(vorschau && vorschau->isVisible());
        const auto& seiten = dynamic_cast<const Aufzeichnungsziel&>(vorschau->ziel());
        QVERIFY(!seiten.textSuchen(QStringLiteral("ABWESENHEITSBLATT")).text.isEmpty());
        vorschau->entladen();
    }
};

// Widgets need a QApplication, which this macro creates when QtWidgets is in use. The .moc include
// below is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestFrmAbwesenheit)
#include "tst_FrmAbwesenheit.moc"
