// Teachers typed into the assignment overview, with the program's own operations: the planned
// rows in the teacher file, the coupling classes in the plan file, the cells' texts and colours.

#include "core/Programm.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "core/Textroutinen.h"
#include "planning/Lehrauftragsarbeit.h"
#include "planning/frmDeputatPlan.h"
#include "platform/Druckerdialog.h"
#include "platform/SkriptDialoge.h"
#include "tests/support/Dateistoerung.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Fortschrittsprotokoll.h"
#include "tests/support/Pdfinhalt.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"

#include <QListWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QTest>
#include <cerrno>

namespace {

// The grade is two characters wide, right-aligned, and has to match a grade of the hour table, or
// the class would have no hours to assign.
KlasseSatz klasse(const QString& kurz, const QString& stufe = QStringLiteral(" 5"))
{
    KlasseSatz k = Testhilfen::klasse(kurz);
    k.KlStufe = stufe;
    k.Schulart = QStringLiteral("1 ");
    return k;
}

// The teacher with an account (26 hours to teach), Mr Müller, qualified for M and D.
LehrerSatz mue()
{
    LehrerSatz l = Testhilfen::lehrerMitKonto(QStringLiteral("MÜ"));
    l.Anrede = QStringLiteral("H.");
    l.Name = QStringLiteral("Müller");
    // He is qualified for M and D but not for E, and the tests still give him E: the list decides
    // who is offered for a subject, not who may be entered.
    l.Lehrbefaehigung = QStringLiteral("M,D");
    return l;
}

// Typed character by character, then left with Tab, so the entry is stored at once. Tests that
// need a pending entry pass other values.
const Testhilfen::Tippart tasten{false, true, false};

} // namespace

// The grid has one row for each class and four columns, D, M, M and E. Cells are numbered row by
// row, so cell = (row - 1) * 4 + column: tbLehr_2 is M of the first class, tbLehr_6 is M of the
// second (1 * 4 + 2), and tbLehr_8 its E. The plan file has one record for each cell under the
// same number.
class TestLehrauftragsarbeit : public QObject, Fensterumgebung<frmLehrauftraege>
{
    Q_OBJECT

    int16_t altProfilZahl_ = 0;

    // Classes 5a and 5b of grade 5 (or the given ones): D 5 hours, M 4 in columns 2 and 3, E 2.5;
    // grade 6 the same.
    void jahrAnlegen(const QList<KlasseSatz>& klassen = {klasse("5a"), klasse("5b")})
    {
        Testhilfen::dateiSchreiben(PfadDAT, saetzeBytes(klassen));
        // MÜ becomes teacher record 1 and Sch record 2; the byte checks and satzAusDatei() rely on
        // these numbers.
        const auto lehrer = Testhilfen::lehrerdatei({mue(), Testhilfen::lehrer(QStringLiteral("Sch"))});
        Testhilfen::dateiSchreiben(PfadLEH, saetzeBytes(QList<LehrerSatz>(lehrer.begin(), lehrer.end())));
        Testhilfen::dateiSchreiben(
            PfadFRS, saetzeBytes(QList<FachSatz>{Testhilfen::fach("M", "Mathematik"), Testhilfen::fach("D", "Deutsch"),
                                                 Testhilfen::fach("E", "Englisch")}));
        // Each pair is a subject number and its hours. The number is the position in the subject
        // file written above, M 1, D 2 and E 3, so {2, 5} means five hours of D. The order of the
        // pairs is the order of the columns.
        const auto tafel = Testhilfen::stundentafel(
            {{5, {{2, 5}, {1, 4}, {1, 4}, {3, 2.5f}}}, {6, {{2, 5}, {1, 4}, {1, 4}, {3, 2.5f}}}});
        Testhilfen::dateiSchreiben(PfadSTRS, saetzeBytes(tafel));
    }
    void oeffnen() { fensterOeffnen(std::make_unique<Lehrauftragsarbeit>()); }
    QLineEdit* zelle(int i) const { return feld(QStringLiteral("tbLehr_%1").arg(i)); }
    // Reads the file anew at each call, so a check sees what is stored and not what a window
    // holds. `ab` counts from the start of the file, which makes it an offset into record 1.
    QByteArray lehrerBytes(int ab, int laenge = 4) const { return Testhilfen::dateiInhalt(PfadLEH).mid(ab, laenge); }
    // Planned row 1 of teacher record n: subject, hours, main class and first coupled class.
    QByteArray zeile1(int n) const
    {
        // Joins 4 + 4 + 8 bytes, each field padded with blanks. "D    4.05b      " is therefore
        // subject "D   ", hours " 4.0", main class "5b  " and an empty coupled class. For record 2
        // the offset moves on by one record length.
        const int a = (n - 1) * LehrerSatz::Laenge;
        return lehrerBytes(a + 691) + lehrerBytes(a + 699) + lehrerBytes(a + 727, 8);
    }
    // Record i belongs to cell i, 16 bytes each: cell 6 starts at byte 80. A cell without a
    // coupling has 16 blanks.
    QByteArray lapSatz(int i) const { return Testhilfen::dateiInhalt(PfadLAP).mid((i - 1) * 16, 16); }
    // The background tells the state of a cell: white with a stored teacher, light red when empty,
    // magenta for a teacher who has left.
    static QColor grund(const QWidget* w) { return w->palette().color(QPalette::Base); }
    // The text colour marks a coupling: the cells that belong together share it.
    static QColor schrift(const QWidget* w) { return w->palette().color(QPalette::Text); }

private slots:
    void init()
    {
        aufbauenAlsRealschule();
        // ProfilZahl is program-wide, so its value is kept and put back after each test.
        altProfilZahl_ = ProfilZahl;
        ProfilZahl = 4;
    }
    void cleanup()
    {
        abbauen();
        // Put back only after the window is gone, so the window works with one value for its whole
        // life.
        ProfilZahl = altProfilZahl_;
    }

    void typedTeacherIsStoredOnceAndShownAgain()
    {
        jahrAnlegen();
        oeffnen();
        // Cell 2 is M of 5a. The entry becomes planned row 1 with the 4 hours of the hour table,
        // and the account follows: 4.0 planned at byte 107 and 26.0 - 4.0 = 22.0 open at byte 95.
        Testhilfen::tippen(f_, QStringLiteral("tbLehr_2"), QStringLiteral("MÜ"), tasten);
        QCOMPARE(lehrerBytes(691), QByteArray("M   "));
        QCOMPARE(lehrerBytes(699), QByteArray(" 4.0"));
        QCOMPARE(lehrerBytes(727), QByteArray("5a  "));
        QCOMPARE(lehrerBytes(107), QByteArray(" 4.0"));
        QCOMPARE(lehrerBytes(95), QByteArray("22.0"));
        QCOMPARE(grund(zelle(2)), QColor(255, 255, 255));

        // M of 5a a second time, in the other M column: refused, nothing written.
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadLEH);
        // Cell 3 is the second M column of the same class, so storing it would repeat subject and
        // class in one teacher's rows.
        Testhilfen::tippen(f_, QStringLiteral("tbLehr_3"), QStringLiteral("MÜ"), tasten);
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Lehrauftrag bei MÜ schon vorhanden!|Unterrichtet ein Lehrer "
                                                         "beide Gruppen einer Klasse|verdoppeln Sie einfach die "
                                                         "Stundenzahl!"));
        QCOMPARE(dialoge_->gezeigt.last().titel, QStringLiteral("Hinweis..."));
        QCOMPARE(zelle(3)->text(), QString());
        QCOMPARE(grund(zelle(3)), QColor(255, 128, 128));
        QCOMPARE(Testhilfen::dateiInhalt(PfadLEH), vorher);

        // A new window has nothing but the files to fill its cells from, so this shows that the
        // entry was really stored.
        f_->entladen();
        Testhilfen::entladeneFreigeben();
        oeffnen();
        QCOMPARE(zelle(2)->text().trimmed(), QStringLiteral("MÜ"));
        QCOMPARE(grund(zelle(2)), QColor(255, 255, 255));

        // Cleared: the row goes, the account follows.
        Testhilfen::tippen(f_, QStringLiteral("tbLehr_2"), QString(), tasten);
        // The 64 bytes cover subject, hours and classes of row 1. No remnant may stay, as blanks
        // are what marks a row as free.
        QCOMPARE(lehrerBytes(691, 64), QByteArray(64, ' '));
        QCOMPARE(lehrerBytes(107), QByteArray(" 0.0"));
        QCOMPARE(lehrerBytes(95), QByteArray("26.0"));
    }

    // The teaching-load form open beside the overview on the same year gives MÜ the row D 5b
    // with 4 of its 5 hours. The overview shows it when it is next used (cell 5: 5b, D), also in
    // its printout; a teacher typed there meanwhile stands beside MÜ as the double booking it is,
    // and leaving the cell stores only him: MÜ's row stays as the form stored it.
    void showsWhatTheFormStoredMeanwhile_data()
    {
        QTest::addColumn<bool>("getippt");
        QTest::newRow("cell untouched") << false;
        QTest::newRow("teacher typed meanwhile") << true;
    }
    void showsWhatTheFormStoredMeanwhile()
    {
        QFETCH(bool, getippt);
        jahrAnlegen();
        oeffnen();
        // The focus stays and no Tab follows, so the entry is still unsaved when the form changes
        // the file underneath it.
        if (getippt)
            Testhilfen::tippen(f_, QStringLiteral("tbLehr_5"), QStringLiteral("Sch"), {true, true, true});
        QPointer<frmDeputatPlan> form = new frmDeputatPlan;
        QVERIFY(Testhilfen::aktivieren(form));
        Testhilfen::tippen(form, QStringLiteral("tbFach_1"), QStringLiteral("D"), tasten);
        Testhilfen::tippen(form, QStringLiteral("tbKlasse1_1"), QStringLiteral("5b"), tasten);
        // The right click takes one hour off the five that D has in the table, which gives the "
        // 4.0" checked below.
        QTest::mouseClick(form->lbStd(1), Qt::RightButton);
        // Queued before the click, because the form asks while it handles the click.
        dialoge_->antworten << Antwort::Ja;
        form->cmdAktion(5)->click();
        QCOMPARE(zeile1(1), QByteArray("D    4.05b      "));

        // Activating the overview is what makes it read the file again.
        QVERIFY(Testhilfen::aktivieren(f_));
        // The stored teacher comes first and the one still being typed after him; the typed text
        // is not lost when the cell is refreshed.
        QCOMPARE(zelle(5)->text().trimmed(), getippt ? QStringLiteral("MÜ,Sch") : QStringLiteral("MÜ"));
        // The grid's own data and the box on screen must say the same, since the box alone could
        // be right by chance.
        QCOMPARE(f_->raster().zelle(5).text.trimmed(), zelle(5)->text().trimmed());
        if (!getippt) {
            QCOMPARE(grund(zelle(5)), QColor(255, 255, 255));
        } else {
            // The refresh must not take the focus away, otherwise the Tab that follows would leave
            // a different cell.
            QCOMPARE(fokusName(), QStringLiteral("tbLehr_5"));
            QTest::keyClick(zelle(5), Qt::Key_Tab);
            QCOMPARE(grund(zelle(5)), QColor(255, 255, 255));
            // MÜ keeps the 4.0 hours of the form. Storing the whole cell "MÜ,Sch" anew would have
            // set him back to the full 5.0, the value Sch gets.
            QCOMPARE(zeile1(1), QByteArray("D    4.05b      "));
            QCOMPARE(zeile1(2), QByteArray("D    5.05b      "));
        }
        // The form is not f_, so abbauen() knows nothing of it and the test has to unload it.
        form->entladen();
        Testhilfen::entladeneFreigeben();
    }

    // A row stored, and one removed, by another window while the overview stays open: the cells
    // follow before the overview writes, and the entry typed goes beside what the file now holds.
    void followsTheFileBeforeItWrites()
    {
        jahrAnlegen();
        LehrerSatz l = mue();
        l.Lehrauftrag[1].FachPlan = QStringLiteral("E");
        l.Lehrauftrag[1].StdPlan = QStringLiteral(" 2.5");
        l.Lehrauftrag[1].KlassePlan[1] = QStringLiteral("5a");
        // Writes past the overview straight into record 1, as another window would.
        Satzdatei(PfadLEH, LehrerSatz::Laenge).schreiben(1, l);
        oeffnen();
        QCOMPARE(zelle(4)->text().trimmed(), QStringLiteral("MÜ"));
        // Meanwhile: E 5a goes, D 5b (3 hours) coupled with 5a comes.
        l.Lehrauftrag[1].FachPlan = QStringLiteral("D");
        l.Lehrauftrag[1].StdPlan = QStringLiteral(" 3.0");
        l.Lehrauftrag[1].KlassePlan[1] = QStringLiteral("5b");
        l.Lehrauftrag[1].KlassePlan[2] = QStringLiteral("5a");
        Satzdatei(PfadLEH, LehrerSatz::Laenge).schreiben(1, l);
        // No window is activated in between, so typing the entry has to bring the new rows in by
        // itself.
        Testhilfen::tippen(f_, QStringLiteral("tbLehr_5"), QStringLiteral("Sch"), tasten);
        // Cell 5 is D of 5b: MÜ from the file, Sch from the keyboard.
        QCOMPARE(zelle(5)->text().trimmed(), QStringLiteral("MÜ,Sch"));
        // The star marks the cell of a coupled class. Cell 1 is D of 5a, which MÜ's row now names
        // in second place.
        QCOMPARE(zelle(1)->text().trimmed(), QStringLiteral("*MÜ"));
        // E of 5a is gone from the file, so its cell is emptied and takes the colour of an open
        // one.
        QCOMPARE(zelle(4)->text(), QString());
        QCOMPARE(grund(zelle(4)), QColor(255, 128, 128));
        QCOMPARE(zeile1(1), QByteArray("D    3.05b  5a  "));
        QCOMPARE(zeile1(2), QByteArray("D    5.05b      "));
        // 5a's D cell knows its coupling class, so that clearing it takes 5a out of MÜ's row.
        QCOMPARE(lapSatz(1), QByteArray("5b              "));
        Testhilfen::tippen(f_, QStringLiteral("tbLehr_1"), QString(), tasten);
        // Only the coupled class leaves the row. The main class 5b and its 3.0 hours stay.
        QCOMPARE(zeile1(1), QByteArray("D    3.05b      "));
        QCOMPARE(lapSatz(1), QByteArray(16, ' '));
    }

    // The printout, started without the overview having been activated since, shows a row stored
    // meanwhile.
    void printoutShowsARowStoredMeanwhile()
    {
        // Without the tool the text of the printout cannot be read, so the test is skipped and
        // does not fail.
        if (!Testhilfen::pdfWerkzeugeDa())
            QSKIP("pdftotext is not installed");
        jahrAnlegen();
        oeffnen();
        LehrerSatz l = mue();
        l.Lehrauftrag[1].FachPlan = QStringLiteral("E");
        l.Lehrauftrag[1].StdPlan = QStringLiteral(" 2.5");
        l.Lehrauftrag[1].KlassePlan[1] = QStringLiteral("5b");
        // Written after the overview has filled its cells, so the printout can show the row only
        // if it reads the file again.
        Satzdatei(PfadLEH, LehrerSatz::Laenge).schreiben(1, l);
        const QString pdf = umgebung_->daten(QStringLiteral("uebersicht.pdf"));
        // The hook takes the place of the printer dialog: it turns the output into a PDF file and
        // returns true to go on printing. `pdf` is captured by value.
        DruckerdialogHakenSetzen([pdf](QPrinter& drucker) {
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(pdf);
            return true;
        });
        klicken(0);
        // The hook is program-wide, so it is taken out right after the printout and cannot
        // redirect one of a later test.
        DruckerdialogHakenSetzen({});
        const Testhilfen::Pdfinhalt inhalt = Testhilfen::pdfLesen(pdf);
        QVERIFY2(inhalt.fehler.isEmpty(), qPrintable(inhalt.fehler));
        QVERIFY2(inhalt.text.contains(QStringLiteral("MÜ")), qPrintable(inhalt.text));
        // E of 5b is cell 8: the cells on screen have followed too, not just the paper.
        QCOMPARE(zelle(8)->text().trimmed(), QStringLiteral("MÜ"));
    }

    void couplingStoresColoursAndGoesWithItsAssignment()
    {
        jahrAnlegen();
        oeffnen();
        Testhilfen::tippen(f_, QStringLiteral("tbLehr_2"), QStringLiteral("MÜ"), tasten);
        // Answers in the order of the questions: the class to couple with, then the colour. "Rot"
        // with a capital is not accepted, so the colour is asked once more.
        dialoge_->eingaben << QStringLiteral("5a") << QStringLiteral("Rot") << QStringLiteral("rot");
        // The star in front of the name asks for a coupling and not for an assignment of its own.
        Testhilfen::tippen(f_, QStringLiteral("tbLehr_6"), QStringLiteral("*MÜ"), tasten);
        // value(0) gives an empty text if no question came, so the comparison fails cleanly and
        // does not assert.
        QCOMPARE(dialoge_->eingabeFragen.value(0),
                 QStringLiteral("Mit welcher Klasse soll Lehrer MÜ gekoppelt werden:"));
        QCOMPARE(dialoge_->eingabeFragen.size(), 3); // "Rot" asked again
        // The coupling is kept on both sides: the teacher's row names the coupled class 5b after
        // its main class 5a, and the plan record of cell 6 names 5a. Either one alone would leave
        // the other without its partner.
        QCOMPARE(lehrerBytes(731), QByteArray("5b  "));
        QCOMPARE(lapSatz(6), QByteArray("5a              "));
        QCOMPARE(schrift(zelle(2)), QColor(255, 0, 0));
        QCOMPARE(schrift(zelle(6)), QColor(255, 0, 0));
        QCOMPARE(grund(zelle(6)), QColor(255, 255, 255));

        // At the next opening the fill shows both cells in one colour and writes the plan file again.
        f_->entladen();
        Testhilfen::entladeneFreigeben();
        oeffnen();
        QCOMPARE(zelle(6)->text().trimmed(), QStringLiteral("*MÜ"));
        QCOMPARE(schrift(zelle(6)), QColor(255, 0, 0));
        QCOMPARE(schrift(zelle(2)), QColor(255, 0, 0));
        // The fill works this record out from the teacher's row, so it must come to the same
        // result as the coupling typed before.
        QCOMPARE(lapSatz(6), QByteArray("5a              "));

        // Clearing the main cell removes the row and the coupled entry.
        Testhilfen::tippen(f_, QStringLiteral("tbLehr_2"), QString(), tasten);
        // Clearing the main cell 2 also clears cell 6, which depends on it: its plan record, text
        // and colour go with the row.
        QCOMPARE(lehrerBytes(691, 64), QByteArray(64, ' '));
        QCOMPARE(lapSatz(6), QByteArray(16, ' '));
        QCOMPARE(zelle(6)->text(), QString());
        QCOMPARE(grund(zelle(6)), QColor(255, 128, 128));
    }

    // A coupled class without a row of the grid (a working group): the assignment still goes, and
    // the coupled class that has a row loses its entry.
    void deletingPassesOverCoupledClassesOutsideTheGrid()
    {
        jahrAnlegen();
        LehrerSatz l = mue();
        l.Lehrauftrag[1].FachPlan = QStringLiteral("M");
        l.Lehrauftrag[1].StdPlan = QStringLiteral(" 4.0");
        l.Lehrauftrag[1].KlassePlan[1] = QStringLiteral("5a");
        // The working group stands between the two grid classes on purpose: the deletion has to go
        // on past it to reach 5b.
        l.Lehrauftrag[1].KlassePlan[2] = QStringLiteral("AGKl");
        l.Lehrauftrag[1].KlassePlan[3] = QStringLiteral("5b");
        // Replaces the teacher file of jahrAnlegen(); this one is filled from MÜ alone.
        const auto lehrer = Testhilfen::lehrerdatei({l});
        Testhilfen::dateiSchreiben(PfadLEH, saetzeBytes(QList<LehrerSatz>(lehrer.begin(), lehrer.end())));
        oeffnen();
        QCOMPARE(zelle(6)->text().trimmed(), QStringLiteral("*MÜ"));
        Testhilfen::tippen(f_, QStringLiteral("tbLehr_2"), QString(), tasten);
        // Passing over the working group is no error, so no message may appear.
        QVERIFY(dialoge_->gezeigt.isEmpty());
        QCOMPARE(lehrerBytes(691, 64), QByteArray(64, ' '));
        QCOMPARE(zelle(6)->text(), QString());
        QCOMPARE(lapSatz(6), QByteArray(16, ' '));
    }

    void failedCouplingWritesNothing_data()
    {
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<bool>("hauptzelle"); // MÜ stored in 5a first
        QTest::addColumn<QString>("zeile");
        const QString a = QStringLiteral("Entweder war die Koppelklasse gleich der gewählten Klasse,|oder die "
                                         "Koppelklasse wurde falsch eingegeben!");
        const QString b = QStringLiteral("Der eingegebene Lehrer ist nicht gleich dem Lehrer der Kopplungsklasse!");
        QTest::newRow("blank") << "" << true << a;
        // Cell 6 belongs to 5b, so this answer would couple the class with itself.
        QTest::newRow("own class") << "5b" << true << a;
        QTest::newRow("unknown class") << "7x" << true << a;
        // The class exists, but its M cell is empty because MÜ was not stored there first. That is
        // why the message differs from the other rows.
        QTest::newRow("no teacher in the coupling class") << "5a" << false << b;
    }
    void failedCouplingWritesNothing()
    {
        QFETCH(QString, antwort);
        QFETCH(bool, hauptzelle);
        QFETCH(QString, zeile);
        jahrAnlegen();
        oeffnen();
        if (hauptzelle)
            Testhilfen::tippen(f_, QStringLiteral("tbLehr_2"), QStringLiteral("MÜ"), tasten);
        // Taken after the main cell is stored, so the comparison covers the coupling alone.
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadLEH);
        dialoge_->eingaben << antwort;
        Testhilfen::tippen(f_, QStringLiteral("tbLehr_6"), QStringLiteral("*MÜ"), tasten);
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Die Kopplung konnte nicht gespeichert werden!|") + zeile);
        QCOMPARE(Testhilfen::dateiInhalt(PfadLEH), vorher);
        QCOMPARE(lapSatz(6), QByteArray(16, ' '));
        // The rejected text does not stay in the cell, which would otherwise show a coupling that
        // is in no file.
        QCOMPARE(zelle(6)->text(), QString());
        QCOMPARE(grund(zelle(6)), QColor(255, 128, 128));
    }

    // The disk fills after a number of writes while a coupling is stored: the teacher record and
    // the plan file's cell change together or not at all, and a cell not stored shows nothing.
    void couplingIsStoredWholeOrNotAtAll()
    {
        bool ganz = false;
        // `schritte` is the number of writes that still succeed. Round 0 fails at the first write,
        // and each round lets one more through, so every point of failure is met in turn until the
        // coupling goes through.
        for (int schritte = 0; !ganz; ++schritte) {
            // Ends the test if the coupling never succeeds.
            QVERIFY(schritte < 20);
            const QString stand = QString::number(schritte);
            // Each round starts from a fresh year, so nothing of an earlier round can help or
            // disturb it.
            jahrAnlegen();
            oeffnen();
            Testhilfen::tippen(f_, QStringLiteral("tbLehr_2"), QStringLiteral("MÜ"), tasten);
            const QByteArray leh = Testhilfen::dateiInhalt(PfadLEH);
            const QByteArray lap = Testhilfen::dateiInhalt(PfadLAP);
            dialoge_->eingaben << QStringLiteral("5a") << QStringLiteral("rot");
            {
                int erlaubt = schritte;
                // Returns the error a write is to meet, or 0 to let it through. With 2 steps
                // allowed the counter goes 1, 0, -1, and the third write is refused. Paths outside
                // the data folder are sorted out first and use up no step. The braces end the
                // fault before the files are compared.
                const Schreibschutz voll(
                    [&](const QString& pfad) { return pfad.startsWith(DatenPfad) && --erlaubt < 0 ? ENOSPC : 0; });
                Testhilfen::tippen(f_, QStringLiteral("tbLehr_6"), QStringLiteral("*MÜ"), tasten);
            }
            // The plan record decides which case this is; the teacher record then has to agree
            // with it.
            ganz = lapSatz(6) == QByteArray("5a              ");
            if (ganz) {
                QVERIFY2(lehrerBytes(731) == QByteArray("5b  "), qPrintable(stand));
                QVERIFY2(zelle(6)->text().trimmed() == QStringLiteral("*MÜ"), qPrintable(stand));
            } else {
                QVERIFY2(Testhilfen::dateiInhalt(PfadLEH) == leh, qPrintable(stand));
                QVERIFY2(Testhilfen::dateiInhalt(PfadLAP) == lap, qPrintable(stand));
                QVERIFY2(dialoge_->letzterText().contains(QStringLiteral("Der Datenträger ist voll")),
                         qPrintable(dialoge_->letzterText()));
                QVERIFY2(zelle(6)->text().trimmed().isEmpty(), qPrintable(stand));
                QVERIFY2(grund(zelle(6)) == QColor(255, 128, 128), qPrintable(stand));
                // A round can fail before both questions were asked. Answers left over would be
                // given to the next round's questions.
                dialoge_->eingaben.clear();
            }
            // No file under a temporary name may remain, neither after a success nor after a
            // failure.
            QCOMPARE(QDir(DatenPfad).entryList({"*.velmora-*"}, QDir::Files), QStringList());
            f_->entladen();
            Testhilfen::entladeneFreigeben();
            // Dropped so that the next round's check cannot find this round's message.
            dialoge_->gezeigt.clear();
        }
    }

    // A year on a read-only share: the overview opens without writing and shows the couplings;
    // an entry is refused with the message that the file cannot be written, and the cell shows
    // what the files hold.
    void readOnlyYearOpensAndRefusesChanges()
    {
        jahrAnlegen();
        LehrerSatz l = mue();
        l.Lehrauftrag[1].FachPlan = QStringLiteral("M");
        l.Lehrauftrag[1].StdPlan = QStringLiteral(" 4.0");
        l.Lehrauftrag[1].KlassePlan[1] = QStringLiteral("5a");
        l.Lehrauftrag[1].KlassePlan[2] = QStringLiteral("5b");
        const auto lehrer = Testhilfen::lehrerdatei({l, Testhilfen::lehrer(QStringLiteral("Sch"))});
        Testhilfen::dateiSchreiben(PfadLEH, saetzeBytes(QList<LehrerSatz>(lehrer.begin(), lehrer.end())));
        // Opened once while writing is still allowed, so that the plan file gets the coupling
        // found in the teacher's row. The read-only opening below then has nothing to add.
        oeffnen();
        f_->entladen();
        Testhilfen::entladeneFreigeben();
        QCOMPARE(lapSatz(6), QByteArray("5a              "));
        QStringList namen;
        QList<QByteArray> inhalte;
        // Names and contents are kept together by position, to compare the whole folder
        // afterwards.
        for (const QString& name : QDir(DatenPfad).entryList(QDir::Files)) {
            namen << name;
            inhalte << Testhilfen::dateiInhalt(DatenPfad + name);
        }
        {
            // Protects the whole data folder for this block, including the closing of the window
            // at its end.
            const Schreibschutz schutz(DatenPfad);
            oeffnen();
            QCOMPARE(dialoge_->gezeigt.size(), 0);
            QCOMPARE(zelle(6)->text().trimmed(), QStringLiteral("*MÜ"));
            // Cell 1 is free and Sch is a known teacher, so nothing but the write protection
            // stands against this entry.
            Testhilfen::tippen(f_, QStringLiteral("tbLehr_1"), QStringLiteral("Sch"), tasten);
            QVERIFY2(dialoge_->letzterText().contains(QStringLiteral("schreibgeschützt")),
                     qPrintable(dialoge_->letzterText()));
            QCOMPARE(zelle(1)->text(), QString());
            QCOMPARE(grund(zelle(1)), QColor(255, 128, 128));
            f_->entladen();
            Testhilfen::entladeneFreigeben();
        }
        // The same names mean that no file was added or removed; the loop after it compares the
        // contents.
        QCOMPARE(QDir(DatenPfad).entryList(QDir::Files), namen);
        for (int i = 0; i < namen.size(); ++i)
            QVERIFY2(Testhilfen::dateiInhalt(DatenPfad + namen[i]) == inhalte[i], qPrintable(namen[i]));
    }

    // A folder stands where a file of the year should be: the window comes up and names a file it
    // needed and could not read; where the grid has its columns, an assignment is still stored.
    void fileThatCannotBeReadIsNamed_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<bool>("genannt");
        QTest::newRow("plan file") << "LAP" << true;
        // This file stands for the ones the overview does not need: its loss must pass without a
        // message.
        QTest::newRow("demand record, not read here") << "PLRS" << false;
        QTest::newRow("hour table") << "STRS" << true;
    }
    void fileThatCannotBeReadIsNamed()
    {
        QFETCH(QString, datei);
        QFETCH(bool, genannt);
        // The path is chosen here and not in the table, because the path variables are filled in
        // init(), after the table was built.
        const QString pfad = datei == "LAP" ? PfadLAP : datei == "PLRS" ? PfadPLRS : PfadSTRS;
        jahrAnlegen();
        QFile::remove(pfad);
        // A folder of the same name makes opening the file fail for every user, whereas withdrawn
        // permissions would not stop an administrator.
        QVERIFY(QDir().mkpath(pfad));
        oeffnen();
        QVERIFY(f_ && f_->isVisible());
        QCOMPARE(dialoge_->gezeigt.size(), genannt ? 1 : 0);
        if (genannt)
            QVERIFY2(dialoge_->letzterText().contains(QFileInfo(pfad).fileName()), qPrintable(dialoge_->letzterText()));
        // The columns come from the hour table, so without it there is no cell to type into.
        if (datei != "STRS") {
            Testhilfen::tippen(f_, QStringLiteral("tbLehr_2"), QStringLiteral("MÜ"), tasten);
            QCOMPARE(lehrerBytes(691), QByteArray("M   "));
            QCOMPARE(zelle(2)->text().trimmed(), QStringLiteral("MÜ"));
        }
        // The folder is still there: the window has not cleared it away to write its own file.
        QVERIFY(QFileInfo(pfad).isDir());
    }

    void clickedCellShowsItsList_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("mit");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<bool>("waehlbar");
        // 26.0 hours to teach less the 4.0 typed in the test leave 22,0, shown with a decimal
        // comma.
        QTest::newRow("Shift: open hours") << Qt::KeyboardModifiers(Qt::ShiftModifier) << "Offene Stunden der Lehrer"
                                           << QStringList({"MÜ  \t22,0\tM,D"}) << true;
        // The three hour lines belong together: 26,0 - 4,0 = 22,0. This list only informs, so its
        // lines cannot be picked.
        QTest::newRow("Ctrl: the teacher's assignments")
            << Qt::KeyboardModifiers(Qt::ControlModifier) << "Lehraufträge"
            << QStringList({"H.Müller(M,D)", "M   \t 4,0\t5a                      ", "zu unterrichten: \t26,0",
                            "verplante Stunden: \t4,0", "offene Stunden: \t22,0"})
            << false;
        QTest::newRow("Alt: qualified for the subject")
            << Qt::KeyboardModifiers(Qt::AltModifier) << "Stunden Fachlehrer Mathematik"
            << QStringList({"MÜ  \t22,0\tM,D"}) << true;
    }
    void clickedCellShowsItsList()
    {
        QFETCH(Qt::KeyboardModifiers, mit);
        QFETCH(QString, titel);
        QFETCH(QStringList, zeilen);
        QFETCH(bool, waehlbar);
        jahrAnlegen();
        oeffnen();
        Testhilfen::tippen(f_, QStringLiteral("tbLehr_2"), QStringLiteral("MÜ"), tasten);
        zelle(2)->setFocus();
        QString gezeigt;
        QStringList gelesen;
        bool aktiv = true;
        // The list has to be read while it is open, so the handler copies title, state and lines
        // into variables that outlast it.
        dialoge_->fenster << [&](Fenster& w) {
            gezeigt = w.windowTitle();
            const auto* l = w.findChild<QListWidget*>();
            // The count is tested before item(0), which is null in an empty list.
            aktiv = l->isEnabled() && l->count() > 0 && l->item(0)->flags().testFlag(Qt::ItemIsEnabled);
            for (int k = 0; k < l->count(); ++k)
                gelesen << l->item(k)->text();
        };
        QTest::mouseClick(zelle(2), Qt::LeftButton, mit);
        QCOMPARE(gezeigt, titel);
        QCOMPARE(gelesen, zeilen);
        QCOMPARE(aktiv, waehlbar);
    }

    // Ctrl+click on a teacher with ten planned rows: the list is as high as its rows and the
    // hour lines need, and it scrolls (its lines still cannot be picked).
    void assignmentListShowsEveryRow()
    {
        jahrAnlegen();
        LehrerSatz l = mue();
        // Nine rows for the classes 9b to 9j, which the grid does not have. The entry typed below
        // adds the tenth row, M of 5a.
        for (int j = 1; j <= 9; ++j) {
            l.Lehrauftrag[j].FachPlan = QStringLiteral("D   ");
            l.Lehrauftrag[j].StdPlan = QStringLiteral(" 1.0");
            l.Lehrauftrag[j].KlassePlan[1] = QStringLiteral("9%1  ").arg(QChar(u'a' + j)).left(4);
        }
        const auto lehrer = Testhilfen::lehrerdatei({l, Testhilfen::lehrer(QStringLiteral("Sch"))});
        Testhilfen::dateiSchreiben(PfadLEH, saetzeBytes(QList<LehrerSatz>(lehrer.begin(), lehrer.end())));
        oeffnen();
        Testhilfen::tippen(f_, QStringLiteral("tbLehr_2"), QStringLiteral("MÜ"), tasten);
        zelle(2)->setFocus();
        int zeilen = 0, sichtbar = 0;
        bool rollt = false;
        dialoge_->fenster << [&](Fenster& w) {
            const auto* liste = w.findChild<QListWidget*>();
            zeilen = liste->count();
            // The height without the frame on both sides, divided by the height of a line, gives
            // the number of whole lines in view.
            sichtbar = (liste->height() - 2 * liste->frameWidth()) / liste->sizeHintForRow(0);
            rollt = liste->isEnabled() && liste->verticalScrollBar()->isEnabled();
        };
        QTest::mouseClick(zelle(2), Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(zeilen, 14);   // the name, 10 rows, 3 hour lines
        QCOMPARE(sichtbar, 16); // the first empty row (11) and five lines more
        QVERIFY(rollt);
    }

    // Filling the grid from the teachers' planned rows shows its progress, teacher by teacher.
    void fillingShowsItsProgress()
    {
        jahrAnlegen();
        // The old dialog service is destroyed before the new one is built, so its destructor
        // cannot run after the new constructor.
        dialoge_.reset();
        auto protokoll = std::make_unique<Fortschrittsprotokoll>();
        // The reference stays valid after the move, because the move passes on the pointer and
        // leaves the object where it is.
        const Fortschrittsprotokoll& p = *protokoll;
        dialoge_ = std::move(protokoll);
        oeffnen();
        const int i =
            p.fortschrittTitel.indexOf(QStringLiteral("Noch einen Moment... ich fülle den Plan mit Lehrern!"));
        QVERIFY(i >= 0);
        QCOMPARE(p.bereiche.value(i), qMakePair(1, 3)); // two teachers, and one more
        // Only the last two values are checked: one step for each teacher record.
        QCOMPARE(p.werte.mid(p.werte.size() - 2), QList<int>({1, 2}));
        // Each progress display that was begun has also been ended.
        QCOMPARE(p.enden, p.bereiche.size());
    }

    // Last year's 5a had Sch as class teacher; MÜ and Sch taught M there, Alt (gone since) D. The
    // takeover into 6a replaces what its row held.
    void takeoverFillsTheRowFromLastYear()
    {
        // 6a is the second row, so its cells are 5 to 8: D, M, M and E.
        jahrAnlegen({klasse("5a"), klasse("6a", QStringLiteral(" 6"))});
        KlasseSatz alt5a = klasse("5a");
        alt5a.KlLehrer = QStringLiteral("Sch ");
        alt5a.Jungen = QStringLiteral("12");
        alt5a.KlRaum = QStringLiteral("R1  ");

        // 5a is record 2 here but record 1 in this year's file, so the takeover has to find the
        // class by its name.
        Testhilfen::dateiSchreiben(umgebung_->daten(QStringLiteral("DAT2025_26.PVQ")),
                                   saetzeBytes(QList<KlasseSatz>{klasse("4a"), alt5a}));
        // Builds a teacher with a single planned row and sets no hours in it. The hours after the
        // takeover must therefore come from this year's table.
        auto mit = [](const QString& kurz, const QString& fach, const QString& klasse) {
            LehrerSatz l = Testhilfen::lehrer(kurz);
            l.Lehrauftrag[1].FachPlan = fach;
            l.Lehrauftrag[1].KlassePlan[1] = klasse;
            return l;
        };
        // Last year's order differs from this year's, so MÜ and Sch have other record numbers and
        // are matched by their abbreviation.
        Testhilfen::dateiSchreiben(
            umgebung_->daten(QStringLiteral("LEH2025_26.PVQ")),
            saetzeBytes(QList<LehrerSatz>{mit("Alt", "D", "5a"), mit("MÜ", "M", "5a"), mit("Sch", "M", "5a")}));
        oeffnen();
        // What the row held goes: E of 6a was MÜ's.
        Testhilfen::tippen(f_, QStringLiteral("tbLehr_8"), QStringLiteral("MÜ"), tasten);
        QCOMPARE(lehrerBytes(691), QByteArray("E   "));

        dialoge_->antworten << Antwort::Ok;
        QTest::mouseDClick(f_->lbKlasse(2), Qt::LeftButton);
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("In lila Feldern stehen abgegangene Lehrer!"));
        // Alt is not in this year's teacher file. He is shown in his D cell as a reminder, in
        // magenta.
        QCOMPARE(zelle(5)->text(), QStringLiteral("Alt "));
        QCOMPARE(grund(zelle(5)), QColor(255, 0, 255));
        // The two M teachers are spread over the two M columns in the order of last year's file.
        QCOMPARE(zelle(6)->text(), QStringLiteral("MÜ  "));
        QCOMPARE(zelle(7)->text(), QStringLiteral("Sch "));
        QCOMPARE(zelle(8)->text(), QString());
        QCOMPARE(grund(zelle(8)), QColor(255, 128, 128));
        for (int n : {1, 2}) {
            const LehrerSatz l = satzAusDatei<LehrerSatz>(PfadLEH, n);
            QCOMPARE(l.Lehrauftrag[1].FachPlan, QStringLiteral("M   "));
            QCOMPARE(l.Lehrauftrag[1].StdPlan, QStringLiteral(" 4.0"));
            QCOMPARE(l.Lehrauftrag[1].KlassePlan[1], QStringLiteral("6a  "));
            // The row E for 6a is gone and M has taken its place in row 1, so MÜ has no second
            // row.
            QVERIFY(IstLeer(l.Lehrauftrag[2].FachPlan));
        }
        const LehrerSatz schJetzt = satzAusDatei<LehrerSatz>(PfadLEH, 2);
        // The class teacher is kept twice, in his own record and in the class record, and both
        // have to name each other.
        QCOMPARE(schJetzt.Klassenlehrer, QStringLiteral("6a  "));
        const KlasseSatz k = satzAusDatei<KlasseSatz>(PfadDAT, 2);
        QCOMPARE(k.KlLehrer, QStringLiteral("Sch "));
        QCOMPARE(k.Jungen, QStringLiteral("12"));
        QCOMPARE(k.KlRaum, QStringLiteral("R1  "));
        QCOMPARE(f_->lbKLehr(2)->text(), QStringLiteral("Sch "));
    }

    // The teacher file refuses the class teacher's write: the class record written before it is
    // put back, and the error is reported.
    void failedTakeoverLeavesTheYear()
    {
        jahrAnlegen({klasse("5a"), klasse("6a", QStringLiteral(" 6"))});
        KlasseSatz alt5a = klasse("5a");
        alt5a.KlLehrer = QStringLiteral("Sch ");
        Testhilfen::dateiSchreiben(umgebung_->daten(QStringLiteral("DAT2025_26.PVQ")),
                                   saetzeBytes(QList<KlasseSatz>{alt5a}));
        Testhilfen::dateiSchreiben(umgebung_->daten(QStringLiteral("LEH2025_26.PVQ")),
                                   saetzeBytes(QList<LehrerSatz>{Testhilfen::lehrer(QStringLiteral("Sch"))}));
        oeffnen();
        const QByteArray klassenVorher = Testhilfen::dateiInhalt(PfadDAT);
        const QByteArray lehrerVorher = Testhilfen::dateiInhalt(PfadLEH);
        dialoge_->antworten << Antwort::Ok << Antwort::Ok;
        {
            // Only this year's teacher file refuses writes. The class file still accepts them, so
            // the class record is changed first and has to be restored.
            const Schreibschutz schutz(
                [](const QString& pfad) { return pfad.endsWith(QStringLiteral("LEH2026_27.PVQ")) ? EROFS : 0; });
            QTest::mouseDClick(f_->lbKlasse(2), Qt::LeftButton);
        }
        // The report names the procedure in which the error arose.
        QVERIFY(dialoge_->letzterText().contains(QStringLiteral("frmLehraufträge:lbKlasse_DblClick")));
        QCOMPARE(Testhilfen::dateiInhalt(PfadDAT), klassenVorher);
        QCOMPARE(Testhilfen::dateiInhalt(PfadLEH), lehrerVorher);
    }

    // The disk fills after a number of writes during the takeover: this year's class, teacher and
    // plan files stay as they were and the row shows them again, or the takeover is complete.
    void takeoverIsAllOrNothing()
    {
        KlasseSatz alt5a = klasse("5a");
        alt5a.KlLehrer = QStringLiteral("Sch ");
        alt5a.Jungen = QStringLiteral("12");
        auto mit = [](const QString& kurz, const QString& fach, const QString& klasse, const QString& koppel = {}) {
            LehrerSatz l = Testhilfen::lehrer(kurz);
            l.Lehrauftrag[1].FachPlan = fach;
            l.Lehrauftrag[1].KlassePlan[1] = klasse;
            l.Lehrauftrag[1].KlassePlan[2] = koppel;
            return l;
        };
        bool ganz = false;
        for (int schritte = 0; !ganz; ++schritte) {
            // Ends the test if the takeover never completes.
            QVERIFY(schritte < 20);
            const QString stand = QString::number(schritte);
            jahrAnlegen({klasse("5a"), klasse("6a", QStringLiteral(" 6"))});
            Testhilfen::dateiSchreiben(umgebung_->daten(QStringLiteral("DAT2025_26.PVQ")),
                                       saetzeBytes(QList<KlasseSatz>{alt5a}));
            Testhilfen::dateiSchreiben(umgebung_->daten(QStringLiteral("LEH2025_26.PVQ")),
                                       saetzeBytes(QList<LehrerSatz>{mit("MÜ", "M", "5a"), mit("Sch", "D", "5a")}));
            oeffnen();
            // The row gets an entry before the takeover, so that a failure has something to bring
            // back and a success something to replace.
            Testhilfen::tippen(f_, QStringLiteral("tbLehr_8"), QStringLiteral("MÜ"), tasten);
            // Taken after the entry in cell 8, as this is the state a failed takeover must return
            // to.
            const QByteArray dat = Testhilfen::dateiInhalt(PfadDAT);
            const QByteArray leh = Testhilfen::dateiInhalt(PfadLEH);
            const QByteArray lap = Testhilfen::dateiInhalt(PfadLAP);
            dialoge_->antworten << Antwort::Ok;
            {
                int erlaubt = schritte;
                // Counts down as in the coupling test: writes in the data folder succeed until the
                // allowed number is used up, then the disk is full.
                const Schreibschutz voll(
                    [&](const QString& pfad) { return pfad.startsWith(DatenPfad) && --erlaubt < 0 ? ENOSPC : 0; });
                QTest::mouseDClick(f_->lbKlasse(2), Qt::LeftButton);
            }
            // A changed class file counts as complete. In the other case it is unchanged by this
            // very test, which is why that branch compares only the teacher and plan files.
            ganz = Testhilfen::dateiInhalt(PfadDAT) != dat;
            if (ganz) {
                QVERIFY2(satzAusDatei<KlasseSatz>(PfadDAT, 2).KlLehrer == QStringLiteral("Sch "), qPrintable(stand));
                QVERIFY2(satzAusDatei<LehrerSatz>(PfadLEH, 2).Klassenlehrer == QStringLiteral("6a  "),
                         qPrintable(stand));
                QVERIFY2(satzAusDatei<LehrerSatz>(PfadLEH, 1).Lehrauftrag[1].FachPlan == QStringLiteral("M   "),
                         qPrintable(stand));
                QVERIFY2(zelle(6)->text().trimmed() == QStringLiteral("MÜ"), qPrintable(stand));
                QVERIFY2(zelle(8)->text().isEmpty(), qPrintable(stand));
            } else {
                QVERIFY2(Testhilfen::dateiInhalt(PfadLEH) == leh, qPrintable(stand));
                QVERIFY2(Testhilfen::dateiInhalt(PfadLAP) == lap, qPrintable(stand));
                QVERIFY2(dialoge_->letzterText().contains(QStringLiteral("Der Datenträger ist voll")),
                         qPrintable(dialoge_->letzterText()));
                // The cells return to the old row as well: MÜ again in E, M empty, and no class
                // teacher beside the class.
                QVERIFY2(zelle(8)->text().trimmed() == QStringLiteral("MÜ"), qPrintable(stand));
                QVERIFY2(zelle(6)->text().isEmpty(), qPrintable(stand));
                QVERIFY2(f_->lbKLehr(2)->text().trimmed().isEmpty(), qPrintable(stand));
            }
            QCOMPARE(QDir(DatenPfad).entryList({"*.velmora-*"}, QDir::Files), QStringList());
            f_->entladen();
            Testhilfen::entladeneFreigeben();
            dialoge_->gezeigt.clear();
        }
    }

    void takeoverWithoutLastYearsClass()
    {
        jahrAnlegen();
        // Only last year's teacher file is written, so there is no class record to take over from.
        Testhilfen::dateiSchreiben(umgebung_->daten(QStringLiteral("LEH2025_26.PVQ")),
                                   saetzeBytes(QList<LehrerSatz>{Testhilfen::lehrer("MÜ")}));
        oeffnen();
        // Both files are joined into one value, so a single comparison shows that neither has
        // changed.
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadLEH) + Testhilfen::dateiInhalt(PfadDAT);
        dialoge_->antworten << Antwort::Ok;
        QTest::mouseDClick(f_->lbKlasse(1), Qt::LeftButton);
        QCOMPARE(dialoge_->letzterText(),
                 QStringLiteral("Für diese Klasse ist die Übernahme der Vorjahreslehraufträge nicht möglich!"));
        QCOMPARE(dialoge_->gezeigt.last().titel, QStringLiteral("Sorry..."));
        QCOMPARE(Testhilfen::dateiInhalt(PfadLEH) + Testhilfen::dateiInhalt(PfadDAT), vorher);
    }
};

// The overview, the form and the printout need a QApplication, which this macro provides.
QTEST_MAIN(TestLehrauftragsarbeit)
#include "tst_Lehrauftragsarbeit.moc"
