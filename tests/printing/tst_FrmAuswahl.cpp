// The print selection as the list selection, driven offscreen by its controls' names: which list
// each button starts (kind, variant, file, printer or preview), the messages for missing master
// data, the "aus Std-Plan" boxes, the subject groups of the school type, and the single teachers'
// sheets with a page each, in the preview and in a PDF file. The lists are watched as
// ListeDrucken is called; the printer dialog is answered with a PDF file.

#include "core/Dialogdienst.h"
#include "core/Programmstart.h"
#include "core/Puffer.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "platform/Druckerdialog.h"
#include "platform/Schriftdialog.h"
#include "platform/SkriptDialoge.h"
#include "platform/frmAnfrage.h"
#include "printing/Abwesenheitsblatt.h"
#include "printing/FrmAuswahl.h"
#include "printing/Listendruck.h"
#include "printing/ModDruck.h"
#include "printing/Planauftrag.h"
#include "printing/Schulamtsformular.h"
#include "printing/frmVorschau.h"
#include "tests/printing/Druckfenstertest.h"
#include "tests/printing/Listentest.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Pdfinhalt.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Stundenplanbau.h"
#include "tests/support/Testhilfen.h"

#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QtTest>

using namespace Qt::StringLiterals;

using namespace Testhilfen;

namespace {

// Clicks through the print selection window and compares what comes out with what was set up. A
// typical test writes master data with stammdaten, sets globals such as DruckArt where the start
// mode matters, opens the window with oeffnen, queues answers in dialoge_ and then clicks. The
// results arrive on three paths: list calls collected in aufrufe_, printer dialogs counted in
// druckerdialoge_, and the messages kept in dialoge_. Plans, absence sheets and authority forms
// are checked through a recording target put in place of the printer, or through the PDF file. The
// order matters, because the window takes its mode and settings from the globals while loading.
struct Aufruf
{
    int16_t druckArt;
    int16_t variante;
    QString datei; // file name only, upper case
    // True when the list went to the printer, false when it was drawn for the preview.
    bool drucker;
    QString lehrer; // AktLehrer.Kurz, trimmed
};

// Cuts off the directory and raises the case, so that a path below the test's own data directory
// can be compared with a fixed name such as LEH2026_27.PVQ.
QString dateiname(const QString& pfad)
{
    return QFileInfo(pfad).fileName().toUpper();
}

} // namespace

// f_ is a QPointer because some tests close the window and have it destroyed while the test goes
// on; it then turns null instead of dangling. umgebung_ and dialoge_ are not declared here but
// come from the base class, which is why init and cleanup call their base versions.
class TestFrmAuswahl : public Druckfenstertestfall
{
    Q_OBJECT

    QPointer<FrmAuswahl> f_;
    // Filled by the observer that init installs, in the order of the calls. A test that installs
    // its own observer gets no entries here.
    QList<Aufruf> aufrufe_;
    // Counts dialogs, not sheets: a job of three sheets must leave 1 here, and a preview alone
    // must leave 0.
    int druckerdialoge_ = 0;
    // Target file of the answered printer dialog. init sets it anew in the test's data directory.
    QString pdf_;
    // Draws the teacher's name as a sheet would, so that the pages of a job show.
    bool lehrerZeichnen_ = false;

    // Writes the teacher, class and room files with the given number of records. At most three
    // teachers are possible, since kurz has three short names: 2 gives "Mü" and "Ka" with the
    // names "Name Mü" and "Name Ka". It must run before the window opens, or before the window
    // reads the file again, as in emptyFilesOfferADisabledLine.
    void stammdaten(int lehrer, int klassen, int raeume)
    {
        std::vector<LehrerSatz> l;
        const QStringList kurz{"Mü", "Ka", "Sch"};
        for (int i = 0; i < lehrer; ++i) {
            LehrerSatz s = Testhilfen::lehrer(kurz[i]);
            s.Name = QStringLiteral("Name %1").arg(kurz[i]);
            l.push_back(gespeichert(s));
        }
        // The teacher file has a fixed number of records, so the rest is filled with blank ones.
        // With 0 teachers the file has its full size but holds only blanks, which the window must
        // treat as having no teachers.
        dateiSchreiben(PfadLEH, saetzeBytes(QList<LehrerSatz>(l.begin(), l.end())) +
                                    QByteArray(LehrerSatz::Laenge * (LehrerSatz::Anzahl - lehrer), ' '));
        Stundenplan plan;
        // The names follow the grade: 4 classes are 5a, 6a, 7a and 8a.
        for (int i = 0; i < klassen; ++i)
            plan.klasse(QStringLiteral("%1a").arg(5 + i));
        // Unlike the teacher and room files, this one gets no blank records: it is as long as its
        // classes, and empty for 0 classes.
        dateiSchreiben(PfadDAT, saetzeBytes(QList<KlasseSatz>(plan.klassen.begin(), plan.klassen.end())));
        QList<RaumSatz> r;
        for (int i = 0; i < raeume; ++i)
            r << raum(QStringLiteral("R%1").arg(i + 1));
        // Rooms are R1, R2 and so on, padded with blank records like the teachers.
        dateiSchreiben(PfadRAU, saetzeBytes(r) + QByteArray(RaumSatz::Laenge * (RaumSatz::Anzahl - raeume), ' '));
    }

    // DruckArt, DruckTage and the "aus Std-Plan" globals have to be set before this call if a test
    // wants the window to start with them. f_ is simply replaced, so a test that opens the window
    // a second time closes the earlier one beforehand.
    void oeffnen()
    {
        f_ = new FrmAuswahl;
        QVERIFY(aktivieren(f_));
    }

    // Looks a button up by its object name, which is the control's name with its index, such as
    // cmdLehrer_4. It serves the buttons for which the tests use no accessor of the window.
    QPushButton* knopf(const QString& name) const
    {
        auto* k = f_->findChild<QPushButton*>(name);
        // QVERIFY cannot be used here because it leaves the function with a plain return, which
        // does not fit a function returning a pointer. qFatal ends the whole test run, so a wrong
        // name shows at once instead of as a null access.
        if (!k)
            qFatal("no button %s", qPrintable(name));
        return k;
    }

private slots:
    // Qt Test runs this before each test and again before each data row. The base version goes
    // first, because the PDF path below needs its umgebung_.
    void init()
    {
        Druckfenstertestfall::init();
        // 0 is the start without a mode, in which the window shows its groups of list buttons.
        // Tests of the plan modes overwrite it before oeffnen.
        DruckArt = 0;
        AusStdPlanLehrauftraege = AusStdPlanDeputate = AusStdPlanFachschaft = AusStdPlanLehrauftrag = false;
        aufrufe_.clear();
        druckerdialoge_ = 0;
        lehrerZeichnen_ = false;
        pdf_ = umgebung_->daten(QStringLiteral("ausdruck.pdf"));
        // The teacher is read from the global AktLehrer during the call, because a job of single
        // sheets moves that one record on from teacher to teacher. Reading it after the job would
        // give the same name for each sheet. The trim takes off the blanks that fill the field.
        ListenaufrufBeobachten([this](const Listenaufruf& a) {
            aufrufe_ << Aufruf{a.druckArt, a.variante, dateiname(a.datei), a.drucker, AktLehrer.Kurz.trimmed()};
            if (lehrerZeichnen_)
                TextDrucken(QStringLiteral("Blatt ") + AktLehrer.Name, false, 12, 10, 30, false, *a.ziel);
        });
        // Answers the printer dialog as accepted and turns the job into a PDF file, so that no
        // real printer is needed. Tests that look at the number of copies replace this hook by
        // their own.
        DruckerdialogHakenSetzen([this](QPrinter& drucker) {
            ++druckerdialoge_;
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(pdf_);
            return true;
        });
    }
    // Resets what a test may have left behind. It stands here and not at the end of the tests,
    // because a failing QCOMPARE leaves the test function early. The replaced plan printer is a
    // local object of its test and no longer exists at this point, so the pointer to it has to go
    // before anything prints again.
    void cleanup()
    {
        PlandruckerErsetzen(nullptr);
        DinA6 = false;
        Kopien = 1;
        Druckfenstertestfall::cleanup();
    }

    // The number at the end of the button's name is the expected variant, and the button's group
    // gives the kind: 1 for teachers, 2 for rooms, 3 for classes. So cmdLehrer_4 must start kind
    // 1, variant 4, on the teacher file.
    void listButtonsStartTheirListFromTheWindowsFile_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<int>("druckArt");
        QTest::addColumn<int>("variante");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<bool>("vorschau");
        QTest::newRow("teacher list with load figures, print") << "cmdLehrer_4" << 1 << 4 << "LEH2026_27.PVQ" << false;
        QTest::newRow("birthday list, preview") << "cmdLehrVorschau_6" << 1 << 6 << "LEH2026_27.PVQ" << true;
        QTest::newRow("class list with subject teachers, print")
            << "cmdKlassen_2" << 3 << 2 << "DAT2026_27.PVQ" << false;
        QTest::newRow("class list with pupils, preview") << "cmdKlaVorschau_1" << 3 << 1 << "DAT2026_27.PVQ" << true;
        QTest::newRow("room short plan, print") << "cmdRäume_1" << 2 << 1 << "RAU2026_27.PVQ" << false;
        QTest::newRow("room directory, preview") << "cmdRaumVorschau_0" << 2 << 0 << "RAU2026_27.PVQ" << true;
    }
    // Runs one button per row. A print row ends with the PDF file; a preview row goes on to print
    // from the preview and expects the same kind, variant and file once more, this time for the
    // printer.
    void listButtonsStartTheirListFromTheWindowsFile()
    {
        QFETCH(QString, knopf);
        QFETCH(int, druckArt);
        QFETCH(int, variante);
        QFETCH(QString, datei);
        QFETCH(bool, vorschau);
        stammdaten(2, 2, 2);
        oeffnen();
        dialoge_->antworten << Antwort::Nein; // the preview's fit question
        // The fetched variable knopf hides the method of the same name, hence the explicit this.
        this->knopf(knopf)->click();
        QCOMPARE(aufrufe_.size(), 1);
        QCOMPARE(aufrufe_[0].druckArt, int16_t(druckArt));
        QCOMPARE(aufrufe_[0].variante, int16_t(variante));
        QCOMPARE(aufrufe_[0].datei, datei);
        QCOMPARE(aufrufe_[0].drucker, !vorschau);
        // The choice is also left in the globals DruckArt and ListenVariante, not only in the
        // arguments of the call.
        QCOMPARE(DruckArt, int16_t(druckArt));
        QCOMPARE(ListenVariante, int16_t(variante));
        // The preview must not ask for a printer; the dialog belongs to its own print button,
        // which is clicked further down.
        QCOMPARE(druckerdialoge_, vorschau ? 0 : 1);
        if (!vorschau) {
            QVERIFY(dateiInhalt(pdf_).startsWith("%PDF-"));
            return;
        }
        // "Ausdruck starten" of the preview prints the same list.
        QPointer<frmVorschau> v = Fenster::geladenes<frmVorschau>();
        QVERIFY(v && v->isVisible() && v->cmdDrucken(0)->isVisible());
        v->cmdDrucken(0)->click();
        // Still one dialog in total, since showing the preview raised none.
        QCOMPARE(druckerdialoge_, 1);
        QCOMPARE(aufrufe_.size(), 2);
        QCOMPARE(aufrufe_[1].druckArt, int16_t(druckArt));
        QCOMPARE(aufrufe_[1].variante, int16_t(variante));
        QCOMPARE(aufrufe_[1].datei, datei);
        QVERIFY(aufrufe_[1].drucker);
        // Printing closes the preview. The window may by now be destroyed, which makes the
        // QPointer null, or only be unloaded, so both states are accepted.
        QVERIFY(!v || !v->istGeladen());
    }

    // The preview repeats its list when it prints. This test makes sure that it reads the teacher
    // file again even though the selection window that started it is gone and that window's file
    // number now belongs to a different file.
    void previewPrintsItsListAlsoWhenTheFileNumberWentToAnotherFile()
    {
        stammdaten(2, 1, 1);
        oeffnen();
        dialoge_->antworten << Antwort::Nein;
        knopf("cmdLehrVorschau_1")->click();
        QCOMPARE(aufrufe_.size(), 1);
        // The print selection closes; its teacher file's number goes to a room file.
        f_->cmdBeenden(1)->click();
        // Closing alone does not destroy the window; this call frees the closed windows, so that
        // nothing of the selection is left when the preview prints.
        entladeneFreigeben();
        // Several files are opened and not just one, so that the released number is in use again
        // even if other numbers are free as well.
        QList<int16_t> andere;
        for (int i = 0; i < 4; ++i)
            andere << DateiOeffnenFrei(PfadRAU, RaumSatz::Laenge);
        Fenster::geladenes<frmVorschau>()->cmdDrucken(0)->click();
        // Closed before the comparisons, because a failing one would leave the function with the
        // files still open.
        for (int16_t nr : andere)
            DateiSchliessen(nr);
        QCOMPARE(aufrufe_.size(), 2);
        QCOMPARE(aufrufe_[1].druckArt, int16_t(1));
        QCOMPARE(aufrufe_[1].variante, int16_t(1));
        QCOMPARE(aufrufe_[1].datei, QStringLiteral("LEH2026_27.PVQ"));
        QVERIFY(aufrufe_[1].drucker);
    }

    // The three messages share their middle part and differ in the opening sentence and the last
    // words. They are compared with the | separators, in the form in which the dialog service
    // keeps them.
    void missingMasterDataIsSaidAndNothingStarts_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("text");
        const QString zeile = "|Bitte geben Sie zunächst unter Menüpunkt 'Ausgangsdaten'|";
        const QString lehrer = "Es wurden keine Lehrer gefunden!" + zeile + "Ihre Lehrer ein!";
        const QString klassen = "Es wurden keine Klassen gefunden!" + zeile + "die Klassen ein!";
        const QString raeume = "Es wurden keine Räume gefunden!" + zeile + "die Räume ein!";
        QTest::newRow("teachers, print") << "cmdLehrer_0" << lehrer;
        QTest::newRow("teachers, preview") << "cmdLehrVorschau_5" << lehrer;
        QTest::newRow("classes, print") << "cmdKlassen_1" << klassen;
        QTest::newRow("classes, preview") << "cmdKlaVorschau_0" << klassen;
        QTest::newRow("rooms, print") << "cmdRäume_0" << raeume;
        QTest::newRow("rooms, preview") << "cmdRaumVorschau_1" << raeume;
    }
    // With no teachers, classes or rooms, a click must end in the message alone: no list call, no
    // printer dialog and no preview window. The rows cover a print and a preview button for each
    // kind.
    void missingMasterDataIsSaidAndNothingStarts()
    {
        QFETCH(QString, knopf);
        QFETCH(QString, text);
        stammdaten(0, 0, 0);
        oeffnen();
        this->knopf(knopf)->click();
        QCOMPARE(dialoge_->letzterText(), text);
        QCOMPARE(dialoge_->gezeigt.last().titel, QStringLiteral("Hinweis..."));
        QCOMPARE(dialoge_->gezeigt.last().symbol, Symbol::Information);
        QVERIFY(aufrufe_.isEmpty());
        QCOMPARE(druckerdialoge_, 0);
        QVERIFY(!Fenster::geladenes<frmVorschau>());
    }

    // The boxes and the globals follow each other in both directions: the window loads its ticks
    // from the globals, and a click writes back at once, without waiting for the window to close.
    void stdPlanBoxesAreTheListsSettings()
    {
        stammdaten(1, 0, 0);
        // One setting is switched on before opening, so that the loaded ticks differ from one
        // another and a box tied to the wrong global would show.
        AusStdPlanDeputate = true;
        oeffnen();
        QVERIFY(f_->chkDeputate->isChecked());
        QVERIFY(!f_->chkLehraufträge->isChecked());
        f_->chkLehraufträge->click();
        f_->chkDeputate->click();
        f_->chkFachschaft->click();
        f_->chkLehrauftrag->click();
        // Each box was clicked once, so each setting is the reverse of its start value: only
        // Deputate began as true and is now false.
        QVERIFY(AusStdPlanLehrauftraege && !AusStdPlanDeputate && AusStdPlanFachschaft && AusStdPlanLehrauftrag);
        QCOMPARE(f_->chkLehraufträge->text(), QStringLiteral("aus Std-Plan"));
        // Kept for the next opening of the window.
        f_->cmdBeenden(1)->click();
        // The old window must be gone before the next one opens, so that the ticks checked
        // afterwards can only come from the globals.
        entladeneFreigeben();
        oeffnen();
        QVERIFY(f_->chkLehraufträge->isChecked() && !f_->chkDeputate->isChecked());
    }

    // A school with one type takes the subject file of its own type, here "1" with the FRS file. A
    // school with several is asked first, and option 2 of the question leads to the FHS file.
    void subjectGroupsReadTheSubjectFileOfTheSchoolType_data()
    {
        QTest::addColumn<QString>("mehrere");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("datei");
        QTest::newRow("one school type, print") << "n"
                                                << "cmdSonder_0"
                                                << "FRS2026_27.PVQ";
        QTest::newRow("several, Hauptschule chosen, preview") << "j"
                                                              << "cmdSonderVorschau_0"
                                                              << "FHS2026_27.PVQ";
    }
    // The subject group list is kind 7 in both rows. The rows differ in the file, in whether the
    // question window appears, and in print or preview.
    void subjectGroupsReadTheSubjectFileOfTheSchoolType()
    {
        QFETCH(QString, mehrere);
        QFETCH(QString, knopf);
        QFETCH(QString, datei);
        stammdaten(1, 0, 0);
        Profil.Schulart = QStringLiteral("1");
        Profil.MehrereSchularten = mehrere;
        oeffnen();
        // The handler is queued before the click, because the question is answered while the click
        // is still being handled. In the "n" row nothing is queued, and the comparison further
        // down makes sure that no question was shown.
        if (mehrere == "j")
            dialoge_->fenster << [](Fenster& frage) {
                frage.findChild<QRadioButton*>(QStringLiteral("opSchulart_2"))->click();
                frage.findChild<QPushButton*>(QStringLiteral("cmdFertig"))->click();
            };
        dialoge_->antworten << Antwort::Nein;
        this->knopf(knopf)->click();
        QCOMPARE(dialoge_->fensterGezeigt.size(), mehrere == "j" ? 1 : 0);
        QCOMPARE(aufrufe_.size(), 1);
        QCOMPARE(aufrufe_[0].druckArt, int16_t(7));
        QCOMPARE(aufrufe_[0].variante, int16_t(0));
        QCOMPARE(aufrufe_[0].datei, datei);
        QCOMPARE(aufrufe_[0].drucker, knopf == "cmdSonder_0");
    }

    void subjectGroupsOfATypeWithoutSubjectsAreRefused()
    {
        stammdaten(1, 0, 0);
        // A capital J here and a small j in the test before: both must bring up the question about
        // the school type.
        Profil.MehrereSchularten = QStringLiteral("J");
        oeffnen();
        // Option 5 is a type without a subject file. The refusal must come after the choice but
        // before the list or the preview starts.
        dialoge_->fenster << [](Fenster& frage) {
            frage.findChild<QRadioButton*>(QStringLiteral("opSchulart_5"))->click();
            frage.findChild<QPushButton*>(QStringLiteral("cmdFertig"))->click();
        };
        knopf("cmdSonderVorschau_0")->click();
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Für diese Schulart gibt es keine Fächerdatei!|Es kann keine "
                                                         "Liste der Fachschaften gedruckt werden."));
        QVERIFY(aufrufe_.isEmpty());
        QVERIFY(!Fenster::geladenes<frmVorschau>());
    }

    // Follows a job of single sheets from the choice through the preview to the printer. Each
    // ticked teacher gives one list call, and the calls of one job together form one preview with
    // a page per teacher.
    void singleSheetsGiveOnePreviewPagePerChosenTeacher()
    {
        stammdaten(3, 0, 0);
        oeffnen();
        // This button starts no list. It switches the window to kind 23, hides the list groups and
        // offers the teachers for ticking; cmdAktion then prints with index 0 and previews with
        // index 1.
        knopf("cmdSonder_1")->click();
        QCOMPARE(f_->lbDruckName->text(), QStringLiteral("Ausdruck Einzellehraufträge"));
        QCOMPARE(DruckArt, int16_t(23));
        QVERIFY(f_->fraAuswahl->isVisible() && f_->fraAuswahl->isEnabled());
        QVERIFY(f_->fraAktionen->isVisible() && f_->fraAktionen->isEnabled());
        QVERIFY(!f_->fraLehrer->isVisible() && !f_->fraSonderListen->isVisible());
        QCOMPARE(f_->libAuswahl->count(), 3);
        // A line is the short name in four places, a tab and the name, filled with blanks to 25
        // characters. "Ka  ", the tab and "Name Ka" make 12, so 13 blanks follow.
        QCOMPARE(f_->libAuswahl->item(1)->text(), QStringLiteral("Ka  \tName Ka").leftJustified(25));

        // Nothing ticked: nothing to print.
        f_->cmdAktion(1)->click();
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Es wurde noch keine Auswahl getroffen!"));
        QVERIFY(aufrufe_.isEmpty());

        // The last line is ticked before the first on purpose: the sheets must come in the order
        // of the list, Mü before Sch, and not in the order of ticking.
        f_->libAuswahl->item(2)->setCheckState(Qt::Checked);
        f_->libAuswahl->item(0)->setCheckState(Qt::Checked);
        dialoge_->antworten << Antwort::Nein;
        DruckArt = 1; // a teacher list printed from another window meanwhile
        f_->cmdAktion(1)->click();
        // The calls must carry kind 23 although the global was just set to 1, so the window has to
        // put its own kind back before it starts the job.
        QCOMPARE(aufrufe_.size(), 2);
        QCOMPARE(aufrufe_[0].lehrer, QStringLiteral("Mü"));
        QCOMPARE(aufrufe_[1].lehrer, QStringLiteral("Sch"));
        for (const Aufruf& a : aufrufe_) {
            QCOMPARE(a.druckArt, int16_t(23));
            QCOMPARE(a.variante, int16_t(0));
            QCOMPARE(a.datei, QStringLiteral("LEH2026_27.PVQ"));
            QVERIFY(!a.drucker);
        }
        frmVorschau* v = Fenster::geladenes<frmVorschau>();
        QVERIFY(v && v->isVisible());
        // AzPicVor is the index of the last page, counted from 0: two sheets give 1, and the three
        // class plans in a later test give 2.
        QCOMPARE(v->AzPicVor, int16_t(1));
        QCOMPARE(v->lbSeite(0)->text(), QStringLiteral("Seite 1 von 2"));
        QCOMPARE(v->lbSeite(1)->text(), QStringLiteral("Seite 2 von 2"));
        QCOMPARE(f_->pgbListen->value(), 1);
        QCOMPARE(f_->pgbListen->maximum(), 7); // the count + 5
        // The fit question comes once per job.
        QCOMPARE(dialoge_->gezeigt.size(), 2);

        // "Ausdruck starten" prints the same two sheets.
        v->cmdDrucken(0)->click();
        QCOMPARE(druckerdialoge_, 1);
        // Two calls from the preview and two more from printing. The global teacher record has to
        // be loaded again for each printed sheet, which the names in entries 2 and 3 show.
        QCOMPARE(aufrufe_.size(), 4);
        QCOMPARE(aufrufe_[2].lehrer, QStringLiteral("Mü"));
        QCOMPARE(aufrufe_[3].lehrer, QStringLiteral("Sch"));
        QVERIFY(aufrufe_[2].drucker && aufrufe_[3].drucker);
        QCOMPARE(aufrufe_[3].druckArt, int16_t(23));
    }

    // With the "aus Std-Plan" box ticked, the sheet takes its assignments from the timetable
    // instead of the teacher file. The file is compared byte by byte before and after, because the
    // derived values must not be saved.
    void singleSheetsFromTheTimetableDeriveTheAssignments()
    {
        stammdaten(1, 0, 0);
        // Two periods of M in class 5a for the same teacher have to be added up to a single line
        // with 2.0 hours, "M| 2.0|5a".
        Stundenplan plan{{QStringLiteral("5a"), 1, QStringLiteral("M"), QStringLiteral("Mü")},
                         {QStringLiteral("5a"), 2, QStringLiteral("M"), QStringLiteral("Mü")}};
        dateiSchreiben(PfadDAT, saetzeBytes(QList<KlasseSatz>(plan.klassen.begin(), plan.klassen.end())));
        dateiSchreiben(PfadFRS, saetzeBytes(QList<FachSatz>{fach(QStringLiteral("M"), QStringLiteral("Mathematik"))}));
        const QByteArray vorher = dateiInhalt(PfadLEH);
        oeffnen();
        f_->chkLehrauftrag->click();
        knopf("cmdSonder_1")->click();
        f_->libAuswahl->item(0)->setCheckState(Qt::Checked);
        QStringList zeilen;
        // Replaces the observer from init, so aufrufe_ stays empty in this test. The assignments
        // are copied during the call, while AktLehrer holds the teacher being printed.
        ListenaufrufBeobachten([&zeilen](const Listenaufruf&) { zeilen = istZeilen(AktLehrer); });
        dialoge_->antworten << Antwort::Nein;
        f_->cmdAktion(1)->click();
        QCOMPARE(zeilen, QStringList{QStringLiteral("M| 2.0|5a")});
        // Derived in memory only.
        QCOMPARE(dateiInhalt(PfadLEH), vorher);
    }

    void singleSheetsIntoOnePdfFileAPageEach()
    {
        // The page count of the PDF is read with an external tool. Checking for it at the start
        // gives a clear message instead of a wrong page count later.
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty(), "poppler-utils missing");
        stammdaten(3, 0, 0);
        // The observer then writes the teacher's name on each sheet, which is what the text search
        // below finds. It must be set before the print starts.
        lehrerZeichnen_ = true;
        oeffnen();
        knopf("cmdSonder_1")->click();
        // Index 0 of these buttons ticks the whole list.
        knopf("cmdAuswählen_0")->click();
        f_->cmdAktion(0)->click();
        // One dialog for three sheets: the job must ask once and keep writing to the same file,
        // otherwise the PDF would not hold three pages.
        QCOMPARE(druckerdialoge_, 1);
        QCOMPARE(aufrufe_.size(), 3);
        QCOMPARE(Testhilfen::pdfSeiten(pdf_), 3);
        const QString text = Testhilfen::pdfText(pdf_);
        for (const char* name : {"Blatt Name Mü", "Blatt Name Ka", "Blatt Name Sch"})
            QVERIFY2(text.contains(QString::fromUtf8(name)), qPrintable(text));
        // The order of the text shows the order of the pages, which must follow the list.
        QVERIFY(text.indexOf(QStringLiteral("Name Mü")) < text.indexOf(QStringLiteral("Name Sch")));
    }

    // An empty teacher file gives one disabled line with a hint instead of an empty list. That
    // line does not count as a choice, so printing is refused before the printer dialog appears.
    void singleSheetsWithoutTeachersOfferNothing()
    {
        stammdaten(0, 0, 0);
        oeffnen();
        knopf("cmdSonder_1")->click();
        QCOMPARE(f_->libAuswahl->count(), 1);
        QCOMPARE(f_->libAuswahl->item(0)->text(), QStringLiteral("Noch keine Lehrer vorhanden!"));
        QVERIFY(!f_->libAuswahl->isEnabled());
        QCOMPARE(DruckArt, int16_t(23));
        f_->cmdAktion(0)->click();
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Es wurde noch keine Auswahl getroffen!"));
        QCOMPARE(druckerdialoge_, 0);
    }

    void aTickBeyondTheLimitIsUndone()
    {
        stammdaten(3, 0, 0);
        oeffnen();
        knopf("cmdSonder_1")->click();
        // Lowered so that three teachers are enough to go past the limit. The message takes its
        // number from this value.
        f_->AuswahlMaximum = 2;
        f_->libAuswahl->item(0)->setCheckState(Qt::Checked);
        f_->libAuswahl->item(1)->setCheckState(Qt::Checked);
        // Reaching the limit exactly is allowed; only the third tick brings the message and is
        // taken back, while the message names the limit of 2.
        QVERIFY(dialoge_->gezeigt.isEmpty());
        f_->libAuswahl->item(2)->setCheckState(Qt::Checked);
        QCOMPARE(dialoge_->letzterText(),
                 QStringLiteral("Mehr als 2 Räume, Lehrer bzw. Klassen können nicht ausgewählt werden!"));
        QCOMPARE(dialoge_->gezeigt.last().titel, QStringLiteral("Einschränkung..."));
        QCOMPARE(f_->libAuswahl->item(2)->checkState(), Qt::Unchecked);
    }

    // Checks the real contents of a list from the button to the PDF text, where the other list
    // tests mostly look at the arguments of the call.
    void teacherListPrintsIntoPdfThroughTheWindow()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "poppler-utils missing");
        stammdaten(2, 0, 0);
        oeffnen();
        knopf("cmdLehrer_0")->click();
        QCOMPARE(Testhilfen::pdfSeiten(pdf_), 1);
        const QString text = Testhilfen::pdfText(pdf_);
        QVERIFY2(text.contains(QStringLiteral("Lehrerliste")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Name Ka")), qPrintable(text));
    }

    // Both settings are globals shared with the reports, so the test saves their values and puts
    // them back for the tests that follow.
    void fontAndGreyShadingAreTheReportsSettings()
    {
        stammdaten(1, 0, 0);
        const QString vorher = Druckschrift;
        Druckschrift = QStringLiteral("Arial");
        oeffnen();
        QStringList angeboten;
        // The hook receives the font that the dialog would start with and returns the chosen one.
        // Keeping the received names shows that the current font was offered.
        SchriftdialogHakenSetzen([&angeboten](const QString& name) {
            angeboten << name;
            return QStringLiteral("Liberation Serif");
        });
        knopf("cmdBeenden_2")->click();
        // Taken out right after the click, because the lambda refers to a local list of this test.
        SchriftdialogHakenSetzen(nullptr);
        QCOMPARE(angeboten, QStringList{"Arial"});
        QCOMPARE(Druckschrift, QStringLiteral("Liberation Serif"));
        Druckschrift = vorher;

        const bool grau = Graueinfaerbung;
        // The answers are used in this order, one per click: Nein switches the shading off, Ja
        // switches it on again. Testing both makes the result independent of the value before.
        dialoge_->antworten << Antwort::Nein << Antwort::Ja;
        knopf("cmdBeenden_3")->click();
        QVERIFY(!Graueinfaerbung);
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Sollen die Pläne mit Graueinfärbung gedruckt werden?"));
        QCOMPARE(dialoge_->gezeigt.last().titel, QStringLiteral("Anfrage..."));
        knopf("cmdBeenden_3")->click();
        QVERIFY(Graueinfaerbung);
        Graueinfaerbung = grau;
    }

    // One row per start value of DruckArt, with the title, the visible groups, the number of
    // lines, the limit and the help topic expected from it. Kind 12 loads just like 11, because
    // the window starts its single plans with the classes; the teachers come only with the option
    // button.
    void planModesAtLoad_data()
    {
        QTest::addColumn<int>("druckArt");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QStringList>("sichtbar"); // of the frames that the modes hide
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<bool>("aktionen");
        QTest::addColumn<int>("hilfe");
        const QStringList einzel{"fraEinzelpläne", "fraAuswahl"};
        QTest::newRow("single plans") << 11 << "Ausdruck Schülerpläne" << einzel << 3 << 46 << true << 7100;
        QTest::newRow("teacher plans as single plans")
            << 12 << "Ausdruck Schülerpläne" << einzel << 3 << 46 << true << 7100;
        QTest::newRow("overall plans") << 14 << "Ausdruck Stundenplan"
                                       << QStringList{"fraGesamtpläne", "fraTage", "fraAuswahl"} << 3 << 46 << true
                                       << 6100;
        QTest::newRow("substitution aid")
            << 18 << "Hilfsplan für Vertretungen" << QStringList{"fraTage", "fraAuswahl"} << 3 << 46 << true << 5100;
        QTest::newRow("gap timetable") << 19 << "Ausdruck Hohlstundenplan" << QStringList{} << 0 << 0 << true << 5200;
        QTest::newRow("teacher overall plan: no list")
            << 15 << " " << QStringList{"fraGesamtpläne", "fraTage", "fraAuswahl"} << 0 << 0 << true << 8010;
        QTest::newRow("no mode") << 0 << " "
                                 << QStringList{"fraLehrer",       "fraKlassen",   "fraRäume", "fraBelegung",
                                                "fraSonderListen", "fraFormulare", "fraTage",  "fraEinzelpläne",
                                                "fraGesamtpläne",  "fraAuswahl"}
                                 << 0 << 0 << false << 8010;
    }
    // Opens the window once per mode and checks its whole state at load. The help topic is not
    // visible directly, so it is read from the message that the help button brings up.
    void planModesAtLoad()
    {
        QFETCH(int, druckArt);
        QFETCH(QString, titel);
        QFETCH(QStringList, sichtbar);
        QFETCH(int, zeilen);
        QFETCH(int, maximum);
        QFETCH(bool, aktionen);
        QFETCH(int, hilfe);
        stammdaten(2, 3, 2);
        // Leftovers of an earlier job: a chosen class and a single day. Loading has to clear both,
        // which the last two comparisons check.
        DruckAuswahl[1] = QStringLiteral("5a  ");
        DruckTage = {0, 2, 0, 0, 0, 0};
        DruckArt = int16_t(druckArt);
        oeffnen();
        QCOMPARE(f_->lbDruckName->text(), titel);
        // fraÜberschrift is in this list but in none of the rows' visible groups, so it has to be
        // hidden in each of these modes. The loop checks the hidden groups as strictly as the
        // visible ones.
        const QStringList rahmen{"fraLehrer",       "fraKlassen",     "fraRäume",       "fraBelegung",
                                 "fraSonderListen", "fraFormulare",   "fraÜberschrift", "fraTage",
                                 "fraEinzelpläne",  "fraGesamtpläne", "fraAuswahl"};
        for (const QString& name : rahmen)
            QVERIFY2(f_->findChild<QWidget*>(name)->isVisible() == sichtbar.contains(name), qPrintable(name));
        QCOMPARE(f_->libAuswahl->count(), zeilen);
        QCOMPARE(int(f_->AuswahlMaximum), maximum);
        QCOMPARE(f_->fraAktionen->isEnabled(), aktionen);
        knopf("cmdBeenden_0")->click();
        QCOMPARE(dialoge_->letzterText(),
                 QStringLiteral("Für diese Programmversion ist keine Hilfe zum Thema %1 installiert.").arg(hilfe));
        if (zeilen > 0)
            QCOMPARE(f_->libAuswahl->item(0)->text(), QStringLiteral("5a  \t    "));
        // The gap timetable chooses its edge periods instead of lines.
        QCOMPARE(f_->opRandstunden(0)->isVisible(), druckArt == 19);
        // The gap timetable needs no choice of lines, so its edge period options stand where the
        // other modes have the buttons for ticking.
        QCOMPARE(f_->cmdAuswählen(0)->isVisible(), druckArt != 19);
        // Every load starts with no entry chosen and every day.
        QVERIFY(DruckAuswahl[1].isEmpty());
        // Entry 0 is not a day. Days 1 to 5 hold their own number, which means Monday to Friday
        // are chosen.
        QCOMPARE(DruckTage, (std::array<int16_t, 6>{0, 1, 2, 3, 4, 5}));
    }

    // The working groups share kind 11 with the class plans and differ only in title, list and
    // limit, so the kind alone does not tell the two apart.
    void singlePlanOptionsSwitchKindAndList_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("druckArt");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<bool>("nullstunde");
        QTest::addColumn<bool>("din");
        QTest::addColumn<int>("hilfe");
        QTest::newRow("classes") << 0 << 11 << "Ausdruck Schülerpläne"
                                 << "5a  \t    " << 3 << 46 << true << false << 7100;
        QTest::newRow("teachers") << 1 << 12 << "Ausdruck Lehrerpläne" << QString("Mü  \tName Mü").leftJustified(25)
                                  << 2 << 75 << false << true << 7200;
        QTest::newRow("rooms") << 2 << 13 << "Ausdruck Raumpläne" << QString("R1  \tRaum R1").leftJustified(25) << 2
                               << 69 << false << false << 7300;
        QTest::newRow("working groups") << 3 << 11 << "Ausdruck AG-Pläne"
                                        << "AGKl\t    " << 2 << 2 << false << false << 7400;
    }
    // Checks that switching between the single plans exchanges everything that depends on the
    // option: kind, title, lines, limit, help topic and which boxes can be used.
    void singlePlanOptionsSwitchKindAndList()
    {
        QFETCH(int, option);
        QFETCH(int, druckArt);
        QFETCH(QString, titel);
        QFETCH(QString, zeile);
        QFETCH(int, zeilen);
        QFETCH(int, maximum);
        QFETCH(bool, nullstunde);
        QFETCH(bool, din);
        QFETCH(int, hilfe);
        stammdaten(2, 3, 2);
        DruckArt = 11;
        oeffnen();
        QVERIFY(f_->chkNullstunde->isEnabled() && !f_->chkDin(0)->isEnabled());
        // Goes through a different option first, so that the click under test is a real change
        // even for the classes, which are chosen at load. Rooms are reached by way of the
        // teachers, the others by way of the rooms.
        f_->optEinzelpläne(option == 2 ? 1 : 2)->click();
        f_->optEinzelpläne(option)->click();
        QCOMPARE(DruckArt, int16_t(druckArt));
        QCOMPARE(f_->lbDruckName->text(), titel);
        QCOMPARE(f_->libAuswahl->count(), zeilen);
        QCOMPARE(f_->libAuswahl->item(0)->text(), zeile);
        QVERIFY(f_->libAuswahl->isEnabled());
        QCOMPARE(int(f_->AuswahlMaximum), maximum);
        QCOMPARE(f_->chkNullstunde->isEnabled(), nullstunde);
        QCOMPARE(f_->chkDin(0)->isEnabled() && f_->chkDin(1)->isEnabled(), din);
        knopf("cmdBeenden_0")->click();
        QCOMPARE(dialoge_->letzterText(),
                 QStringLiteral("Für diese Programmversion ist keine Hilfe zum Thema %1 installiert.").arg(hilfe));
    }

    // An empty file offers a hint line that can neither be ticked nor printed, and the list has to
    // become usable again once an option with data is chosen.
    void emptyFilesOfferADisabledLine()
    {
        stammdaten(0, 0, 0);
        DruckArt = 11;
        oeffnen();
        QCOMPARE(f_->libAuswahl->count(), 1);
        QCOMPARE(f_->libAuswahl->item(0)->text(), QStringLiteral("Noch keine Klassen vorhanden!"));
        QVERIFY(!f_->libAuswahl->isEnabled());
        f_->optEinzelpläne(2)->click();
        QCOMPARE(f_->libAuswahl->item(0)->text(), QStringLiteral("Noch keine Räume vorhanden!"));
        QVERIFY(!f_->libAuswahl->isEnabled());
        f_->cmdAktion(1)->click();
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Es wurde noch keine Auswahl getroffen!"));
        QCOMPARE(dialoge_->gezeigt.last().titel, QStringLiteral("Hinweis..."));
        QVERIFY(!Fenster::geladenes<frmVorschau>());
        // "Alle" ticks no such line: printing is refused before the printer dialog.
        f_->cmdAuswählen(0)->click();
        QCOMPARE(f_->libAuswahl->item(0)->checkState(), Qt::Unchecked);
        // The refusal text is the same as for the preview attempt before, so the text alone would
        // prove nothing. The number of messages has to grow by exactly one.
        const auto gezeigt = dialoge_->gezeigt.size();
        f_->cmdAktion(0)->click();
        QCOMPARE(dialoge_->gezeigt.size(), gezeigt + 1);
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Es wurde noch keine Auswahl getroffen!"));
        QCOMPARE(druckerdialoge_, 0);
        // A school with classes but no rooms: back to a usable class list.
        stammdaten(0, 2, 0);
        // Choosing the option reads the class file again, so the two classes written just now
        // appear without reopening the window.
        f_->optEinzelpläne(0)->click();
        QCOMPARE(f_->libAuswahl->count(), 2);
        QVERIFY(f_->libAuswahl->isEnabled());
    }

    // Boxes 0 to 4 are Monday to Friday and box 5 is all days. The chosen days are packed to the
    // front in ascending order and filled up with 0: clicking boxes 1 and 3 stores 2, 4, 0, 0, 0.
    void dayBoxesKeepTheDays_data()
    {
        QTest::addColumn<QList<int>>("klicks");
        QTest::addColumn<QList<int>>("tage");
        QTest::addColumn<QList<int>>("angekreuzt");
        QTest::newRow("Tuesday and Thursday") << QList<int>{1, 3} << QList<int>{2, 4, 0, 0, 0} << QList<int>{1, 3};
        QTest::newRow("then all days") << QList<int>{1, 3, 5} << QList<int>{1, 2, 3, 4, 5} << QList<int>{5};
        // Unticking "all days" clears the box but keeps the five days chosen. That differs from
        // the next row, where a single day is ticked and unticked and no day is left.
        QTest::newRow("all days unticked again") << QList<int>{1, 3, 5, 5} << QList<int>{1, 2, 3, 4, 5} << QList<int>{};
        QTest::newRow("every single day off") << QList<int>{4, 4} << QList<int>{0, 0, 0, 0, 0} << QList<int>{};
        QTest::newRow("Friday before Monday") << QList<int>{4, 0} << QList<int>{1, 5, 0, 0, 0} << QList<int>{0, 4};
    }
    void dayBoxesKeepTheDays()
    {
        QFETCH(QList<int>, klicks);
        QFETCH(QList<int>, tage);
        QFETCH(QList<int>, angekreuzt);
        stammdaten(0, 1, 0);
        DruckArt = 14;
        oeffnen();
        for (int k : klicks)
            QTest::mouseClick(f_->chkTage(k), Qt::LeftButton);
        // DruckTage counts its days from 1, the expected list from 0, hence the shift by one.
        for (int d = 1; d <= 5; ++d)
            QCOMPARE(int(DruckTage[size_t(d)]), tage[d - 1]);
        for (int k = 0; k <= 5; ++k)
            QCOMPARE(f_->chkTage(k)->isChecked(), angekreuzt.contains(k));
    }

    void paperBoxesAreAnExclusivePair()
    {
        stammdaten(2, 1, 0);
        DruckArt = 11;
        oeffnen();
        f_->optEinzelpläne(1)->click();
        // The second click on a ticked box must not clear it. Plain check boxes would be unticked
        // here, leaving no paper size chosen.
        QTest::mouseClick(f_->chkDin(1), Qt::LeftButton);
        QTest::mouseClick(f_->chkDin(1), Qt::LeftButton);
        QVERIFY(DinA6 && f_->chkDin(1)->isChecked() && !f_->chkDin(0)->isChecked());
        QTest::mouseClick(f_->chkDin(0), Qt::LeftButton);
        QTest::mouseClick(f_->chkDin(0), Qt::LeftButton);
        QVERIFY(!DinA6 && f_->chkDin(0)->isChecked() && !f_->chkDin(1)->isChecked());
        // The teacher plans start in A4 again.
        QTest::mouseClick(f_->chkDin(1), Qt::LeftButton);
        // Leaving the teacher plans and coming back resets the paper size to A4, together with the
        // global DinA6, although the small size was chosen just before.
        f_->optEinzelpläne(2)->click();
        f_->optEinzelpläne(1)->click();
        QVERIFY(!DinA6 && f_->chkDin(0)->isChecked() && !f_->chkDin(1)->isChecked());
    }

    // Covers choosing, previewing, changing the class file and printing in one go, because the
    // preview and the printer have to follow the same ticked classes at each stage.
    void classPlansPreviewAPageEachAndSkipDeletedClasses()
    {
        stammdaten(1, 4, 0);
        DruckArt = 11;
        oeffnen();
        knopf("cmdAuswählen_0")->click();
        // Takes 7a out of the middle, so that the three pages are 5a, 6a and 8a and a gap in the
        // choice is tested too.
        f_->libAuswahl->item(2)->setCheckState(Qt::Unchecked);
        dialoge_->antworten << Antwort::Nein;
        f_->cmdAktion(1)->click();
        frmVorschau* v = Fenster::geladenes<frmVorschau>();
        QVERIFY(v && v->isVisible());
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Vorschau dem Bildschirm anpassen?"));
        QCOMPARE(v->AzPicVor, int16_t(2));
        for (int k = 0; k < 3; ++k)
            QCOMPARE(v->lbSeite(k)->text(), QStringLiteral("Seite %1 von 3").arg(k + 1));
        // The cast to a reference throws if the preview draws on some other kind of target, so a
        // mismatch ends the test instead of reading wrong pages.
        const auto& seiten = dynamic_cast<const Aufzeichnungsziel&>(v->ziel()).seiten;
        QVERIFY(seitentexte(seiten[0]).contains(QStringLiteral("5a")));
        QVERIFY(seitentexte(seiten[2]).contains(QStringLiteral("8a")));
        // The chosen classes are packed from index 1 without gaps: 5a, 6a, 8a in entries 1 to 3,
        // and the empty entry 4 marks the end.
        QCOMPARE(DruckAuswahl[3], QStringLiteral("8a  "));
        QVERIFY(DruckAuswahl[4].isEmpty());
        QVERIFY(f_->fraAktionen->isEnabled());

        // A class deleted since it was ticked has no page.
        Stundenplan plan;
        plan.klasse(QStringLiteral("5a"));
        plan.klasse(QStringLiteral("6a"));
        // 7a and 8a disappear from the file while 8a is still ticked in the window. The next
        // preview has to drop it and end with two pages.
        klassenSchreiben(plan);
        dialoge_->antworten << Antwort::Nein;
        f_->cmdAktion(1)->click();
        // v still points to the first preview: the same window is filled again, and its last page
        // index falls from 2 to 1.
        QCOMPARE(v->AzPicVor, int16_t(1));
        QCOMPARE(v->lbSeite(1)->text(), QStringLiteral("Seite 2 von 2"));

        // "Ausdruck starten" prints the same plans.
        Aufzeichnungsziel drucker(600, true);
        PlandruckerErsetzen(&drucker);
        v->cmdDrucken(0)->click();
        QCOMPARE(druckerdialoge_, 1);
        // Each class plan is a document of its own on the printer, so two plans end two documents.
        QCOMPARE(drucker.protokoll.count(QStringLiteral("EndDoc")), 2);
        QCOMPARE(seitentexte(drucker.seiten[0]).count(QStringLiteral("Stundenplan")), 2);
    }

    void teacherPlansFourToAPreviewPage()
    {
        stammdaten(0, 1, 0);
        // Replaces the teachers written by stammdaten, since that helper has only three names and
        // this test needs more than one page of four.
        lehrerSchreiben({"A", "B", "C", "D", "E", "F"});
        DruckArt = 11;
        oeffnen();
        f_->optEinzelpläne(1)->click();
        // Chooses the small paper size, which puts four plans on a page: six teachers fill one
        // page with A to D and a second one with E and F.
        QTest::mouseClick(f_->chkDin(1), Qt::LeftButton);
        knopf("cmdAuswählen_0")->click();
        dialoge_->antworten << Antwort::Nein;
        f_->cmdAktion(1)->click();
        frmVorschau* v = Fenster::geladenes<frmVorschau>();
        QVERIFY(v && v->isVisible());
        QCOMPARE(v->lbSeite(0)->text(), QStringLiteral("Seite 1 von 2"));
        QCOMPARE(v->lbSeite(1)->text(), QStringLiteral("Seite 2 von 2"));
        const auto& seiten = dynamic_cast<const Aufzeichnungsziel&>(v->ziel()).seiten;
        QVERIFY(seitentexte(seiten[0]).contains(QStringLiteral("Name D")));
        QVERIFY(seitentexte(seiten[1]).contains(QStringLiteral("Name F")));
    }

    // Documents, not plans, are counted. In A4 each plan is its own document; four to a sheet, six
    // plans make 6 / 4, rounded up to 2.
    void printedPlansEndADocumentEachWithTheCopiesChosen_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("dinA6");
        QTest::addColumn<int>("dokumente");
        QTest::newRow("three classes") << 0 << false << 3;
        QTest::newRow("six teachers in A4") << 1 << false << 6;
        QTest::newRow("six teachers four to a sheet") << 1 << true << 2;
    }
    void printedPlansEndADocumentEachWithTheCopiesChosen()
    {
        QFETCH(int, option);
        QFETCH(bool, dinA6);
        QFETCH(int, dokumente);
        stammdaten(0, 3, 0);
        lehrerSchreiben({"A", "B", "C", "D", "E", "F"});
        // Replaces the hook from init: this one asks for two copies and sets no PDF output,
        // because the plans go to the recording target.
        DruckerdialogHakenSetzen([this](QPrinter& drucker) {
            ++druckerdialoge_;
            drucker.setCopyCount(2);
            return true;
        });
        Aufzeichnungsziel drucker(600, true);
        PlandruckerErsetzen(&drucker);
        DruckArt = 11;
        oeffnen();
        // The detour through the rooms makes the next click a real change also for the classes, as
        // in the test of the options.
        f_->optEinzelpläne(2)->click();
        f_->optEinzelpläne(option)->click();
        // Must come after the option is chosen, because choosing the teacher plans sets the paper
        // back to A4.
        if (dinA6)
            QTest::mouseClick(f_->chkDin(1), Qt::LeftButton);
        knopf("cmdAuswählen_0")->click();
        f_->cmdAktion(0)->click();
        QCOMPARE(druckerdialoge_, 1);
        QCOMPARE(drucker.protokoll.count(QStringLiteral("EndDoc")), dokumente);
        // The number of copies has to be passed on for each document and not only for the first
        // one of the job.
        QCOMPARE(drucker.protokoll.count(QStringLiteral("Copies=2")), dokumente);
        QVERIFY(dialoge_->gezeigt.isEmpty());
    }

    // The printer fails at class 6a. With single plans, 5a is already a finished document by then;
    // the overall plan has its classes in one document, so nothing is finished.
    void aFailingPrinterIsLoggedAndItsDocumentDiscarded_data()
    {
        QTest::addColumn<int>("druckArt");
        QTest::addColumn<int>("beendet"); // documents ended before the failure
        QTest::newRow("class plans: 5a printed") << 11 << 1;
        QTest::newRow("overall plan: one document") << 14 << 0;
    }
    // An error in the middle of a job must be reported, the open document dropped, and the window
    // left ready for another try with the ticks unchanged.
    void aFailingPrinterIsLoggedAndItsDocumentDiscarded()
    {
        QFETCH(int, druckArt);
        QFETCH(int, beendet);
        stammdaten(0, 3, 0);
        DruckerdialogHakenSetzen([](QPrinter& drucker) {
            drucker.setCopyCount(3);
            return true;
        });
        Stoerdrucker drucker(QStringLiteral("6a"));
        PlandruckerErsetzen(&drucker);
        DruckArt = int16_t(druckArt);
        oeffnen();
        knopf("cmdAuswählen_0")->click();
        f_->cmdAktion(0)->click();
        QVERIFY2(dialoge_->letzterText().startsWith(QStringLiteral("Problem entdeckt in FrmAuswahl:cmdAktion_Click")),
                 qPrintable(dialoge_->letzterText()));
        QCOMPARE(drucker.protokoll.count(QStringLiteral("EndDoc")), beendet);
        // Only the last two entries matter: the unfinished document is discarded with KillDoc, and
        // the copies are recorded after that.
        QCOMPARE(drucker.protokoll.mid(drucker.protokoll.size() - 2), (QStringList{"KillDoc", "Copies=3"}));
        // The selection stays usable.
        QVERIFY(f_->fraAktionen->isEnabled());
        QCOMPARE(f_->libAuswahl->item(2)->checkState(), Qt::Checked);
    }

    // In contrast to the recording target, where each plan ends its own document, a PDF file must
    // collect the three plans as pages of one file.
    void classPlansIntoOnePdfFileAPageEach()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "poppler-utils missing");
        stammdaten(0, 3, 0);
        DruckArt = 11;
        oeffnen();
        knopf("cmdAuswählen_0")->click();
        f_->cmdAktion(0)->click();
        QCOMPARE(druckerdialoge_, 1);
        QCOMPARE(Testhilfen::pdfSeiten(pdf_), 3);
        const QString text = Testhilfen::pdfText(pdf_);
        QCOMPARE(text.count(QStringLiteral("Stundenplan")), 3);
        for (const char* klasse : {"5a", "6a", "7a"})
            QVERIFY2(text.contains(QString::fromUtf8(klasse)), qPrintable(text));
        QVERIFY(text.indexOf(QStringLiteral("5a")) < text.indexOf(QStringLiteral("7a")));
    }

    void overallPlansSayWhenNoDayIsChosen_data()
    {
        QTest::addColumn<int>("aktion");
        QTest::newRow("print") << 0;
        QTest::newRow("preview") << 1;
    }
    // Classes are ticked but no day is, so the refusal has to come from the days. Exactly one
    // message may appear, without a printer dialog or the preview's fit question.
    void overallPlansSayWhenNoDayIsChosen()
    {
        QFETCH(int, aktion);
        stammdaten(0, 2, 0);
        DruckArt = 14;
        oeffnen();
        knopf("cmdAuswählen_0")->click();
        // Friday on and off again: every single day unticked.
        QTest::mouseClick(f_->chkTage(4), Qt::LeftButton);
        QTest::mouseClick(f_->chkTage(4), Qt::LeftButton);
        f_->cmdAktion(aktion)->click();
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Es wurde noch kein Tag ausgewählt!"));
        QCOMPARE(dialoge_->gezeigt.last().titel, QStringLiteral("Hinweis..."));
        QCOMPARE(dialoge_->gezeigt.size(), 1);
        QCOMPARE(druckerdialoge_, 0);
        QVERIFY(!Fenster::geladenes<frmVorschau>());
        QVERIFY(f_->fraAktionen->isEnabled());
    }

    // No day box is clicked, because the window starts with all five days chosen. Each day becomes
    // a page on which the three classes stand together.
    void overallClassPlanIntoOnePdfFileADayAPage()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "poppler-utils missing");
        stammdaten(0, 3, 0);
        DruckArt = 14;
        oeffnen();
        knopf("cmdAuswählen_0")->click();
        f_->cmdAktion(0)->click();
        QCOMPARE(druckerdialoge_, 1);
        QCOMPARE(Testhilfen::pdfSeiten(pdf_), 5);
        const QString text = Testhilfen::pdfText(pdf_);
        QCOMPARE(text.count(QStringLiteral("STUNDENPLAN")), 5);
        for (const char* tag : {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag"})
            QVERIFY2(text.contains(QString::fromUtf8(tag)), tag);
        // Once per page, so the last class was not cut off or moved to a page of its own.
        QCOMPARE(text.count(QStringLiteral("7a")), 5);
        QVERIFY(dialoge_->gezeigt.isEmpty());
    }

    // The two options include or leave out the free periods at the edge of a teacher's day, next
    // to the gaps between lessons.
    void gapTimetableIntoOnePdfPage_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("rand");
        QTest::newRow("with edge periods") << 0 << true;
        QTest::newRow("without edge periods") << 1 << false;
    }
    void gapTimetableIntoOnePdfPage()
    {
        QFETCH(int, option);
        QFETCH(bool, rand);
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "poppler-utils missing");
        stammdaten(2, 0, 0);
        // Mü teaches Monday periods 2 and 5: gaps 3 and 4, edges 1 and 6.
        klassenSchreiben(schule({{"7a", 2, "M", "Mü"}, {"7a", 5, "D", "Mü"}}));
        DruckArt = 19;
        oeffnen();
        f_->opRandstunden(option)->click();
        // This mode has no list of lines, so printing starts without anything being ticked.
        f_->cmdAktion(0)->click();
        QCOMPARE(druckerdialoge_, 1);
        QCOMPARE(Testhilfen::pdfSeiten(pdf_), 1);
        const QString text = Testhilfen::pdfText(pdf_);
        QVERIFY(text.contains(QStringLiteral("Hohlstundenplan")));
        // The teacher's name appears once per free period: gaps 3 and 4 give 2, and edges 1 and 6
        // make it 4. Only the two at the edge carry the mark (r).
        QCOMPARE(text.count(QStringLiteral("Mü")), rand ? 4 : 2);
        QCOMPARE(text.count(QStringLiteral("(r)")), rand ? 2 : 0);
    }

    // The three buttons lead to kinds 20, 21 and 22 with their own titles. The room row also
    // covers the hint line, since the test writes no rooms.
    void occupancyButtonsChooseUpToFour_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("rooms, none there") << 0 << "Belegungsplan Fachräume"
                                           << "Noch keine Räume vorhanden!";
        QTest::newRow("teachers with their form of address") << 1 << "Belegungsplan Lehrer"
                                                             << "Mü  \tH.Name Mü";
        QTest::newRow("classes") << 2 << "Belegungsplan Klassen"
                                 << "5a";
    }
    void occupancyButtonsChooseUpToFour()
    {
        QFETCH(int, index);
        QFETCH(QString, titel);
        QFETCH(QString, zeile);
        stammdaten(3, 2, 0);
        // Reads the written file back and changes only the first teacher, so that the form of
        // address shows in front of the name in the line: "H." and "Name Mü".
        std::vector<LehrerSatz> l = SaetzeLesen<LehrerSatz>(PfadLEH);
        l[0].Anrede = QStringLiteral("H.");
        dateiSchreiben(PfadLEH, saetzeBytes(QList<LehrerSatz>(l.begin(), l.end())));
        oeffnen();
        knopf(QStringLiteral("cmdBelegung_%1").arg(index))->click();
        QCOMPARE(f_->lbDruckName->text(), titel);
        QCOMPARE(DruckArt, int16_t(20 + index));
        QCOMPARE(int(f_->AuswahlMaximum), 4);
        QCOMPARE(f_->libAuswahl->item(0)->text().trimmed(), zeile);
        QCOMPARE(f_->libAuswahl->isEnabled(), index != 0);
        QVERIFY(f_->fraÜberschrift->isVisible() && f_->fraBelegung->isVisible() && f_->fraAuswahl->isVisible());
        QVERIFY(!f_->fraLehrer->isVisible() && !f_->fraKlassen->isVisible() && !f_->fraFormulare->isVisible());
        // At most four lines may be chosen here, so the button that ticks the whole list is
        // switched off.
        QVERIFY(!knopf("cmdAuswählen_0")->isEnabled() && knopf("cmdAuswählen_1")->isVisible());
        knopf("cmdBeenden_0")->click();
        QCOMPARE(dialoge_->letzterText(),
                 QStringLiteral("Für diese Programmversion ist keine Hilfe zum Thema 8010 installiert."));
    }

    // Prints two of three teachers under a heading typed by the user and checks that the heading,
    // the choice and the five weekdays reach the paper.
    void occupancyPlanPrintsTheTickedTeachersUnderItsHeading()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "poppler-utils missing");
        stammdaten(3, 1, 0);
        oeffnen();
        knopf("cmdBelegung_1")->click();
        f_->libAuswahl->item(0)->setCheckState(Qt::Checked);
        f_->libAuswahl->item(2)->setCheckState(Qt::Checked);
        f_->tbÜberschrift->setText(QStringLiteral("Fachlehrer Sport"));
        // Clears the days after the window has loaded them. The occupancy plan must still print
        // Monday to Friday.
        DruckTage = {0, 0, 0, 0, 0, 0};
        f_->cmdAktion(0)->click();
        QCOMPARE(druckerdialoge_, 1);
        QCOMPARE(DruckUeberschrift, QStringLiteral("Fachlehrer Sport"));
        QCOMPARE(Testhilfen::pdfSeiten(pdf_), 1);
        const QString text = Testhilfen::pdfText(pdf_);
        QVERIFY(text.contains(QStringLiteral("Fachlehrer Sport")));
        // Every weekday whatever the days hold, each with both teachers.
        for (const char* tag : {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag"})
            QVERIFY2(text.contains(QString::fromUtf8(tag)), tag);
        // Once for each of the five weekdays. The teacher left unticked must not appear at all,
        // which the next comparison checks.
        QCOMPARE(text.count(QStringLiteral("Mü")), 5);
        QCOMPARE(text.count(QStringLiteral("Ka")), 0);
    }

    // Only the middle form button answers with this message; the two others and the occupancy
    // buttons must be enabled.
    void formWithoutItsPartSaysSo()
    {
        stammdaten(1, 0, 0);
        oeffnen();
        for (const char* name : {"cmdFormulare_0", "cmdFormulare_2", "cmdBelegung_0", "cmdBelegung_1", "cmdBelegung_2"})
            QVERIFY2(knopf(QString::fromUtf8(name))->isEnabled(), name);
        knopf("cmdFormulare_1")->click();
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Wird noch programmiert!"));
        QCOMPARE(dialoge_->gezeigt.last().titel, QStringLiteral("Sorry..."));
    }

    // The rows include the values on and next to the limits: 1001 goes down to 1000 and stops
    // there, and 2100 does not go up.
    void absenceSheetYearStaysWithin1000And2100_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<int>("jahr");
        QTest::newRow("down") << 1999 << u"cmdFormulare_3"_s << 1998;
        QTest::newRow("down at 1001") << 1001 << u"cmdFormulare_3"_s << 1000;
        QTest::newRow("down at 1000") << 1000 << u"cmdFormulare_3"_s << 1000;
        QTest::newRow("up") << 2026 << u"cmdFormulare_4"_s << 2027;
        QTest::newRow("up at 2100") << 2100 << u"cmdFormulare_4"_s << 2100;
    }
    // The year buttons stay hidden until the form button is clicked. That click changes its
    // caption but not the kind of print, so the window remains in the list view.
    void absenceSheetYearStaysWithin1000And2100()
    {
        QFETCH(int, start);
        QFETCH(QString, knopf);
        QFETCH(int, jahr);
        stammdaten(1, 0, 0);
        oeffnen();
        QVERIFY(!this->knopf(u"cmdFormulare_3"_s)->isVisible());
        const int16_t art = DruckArt;
        this->knopf(u"cmdFormulare_2"_s)->click();
        // The first click shows this calendar year and waits for "Fertig"; the lists stay.
        QCOMPARE(this->knopf(u"cmdFormulare_2"_s)->text(), u"Fertig"_s);
        QCOMPARE(f_->labKalenderJahr->text(), u"2026"_s);
        QVERIFY(f_->labKalenderJahr->isVisible() && this->knopf(u"cmdFormulare_3"_s)->isVisible() &&
                this->knopf(u"cmdFormulare_4"_s)->isVisible());
        QVERIFY(f_->fraLehrer->isVisible() && f_->fraFormulare->isVisible());
        QCOMPARE(DruckArt, art);
        // Set after the first click, because that click puts in the calendar year. The arrow
        // button then has to start from this value and not from the year shown.
        AbwesenheitsJahr = int16_t(start);
        this->knopf(knopf)->click();
        QCOMPARE(int(AbwesenheitsJahr), jahr);
        QCOMPARE(f_->labKalenderJahr->text(), QString::number(AbwesenheitsJahr));
    }

    // The year chosen with the arrow buttons has to reach the printed sheets, and the sheets must
    // come in the order of the list, for the printer as well as for the preview.
    void absenceSheetsOfTheTickedTeachersPrintAndPreview()
    {
        stammdaten(3, 0, 0);
        oeffnen();
        // The same button does two things: the first click shows the year 2026 and the second,
        // after one step up to 2027, opens the list of teachers.
        knopf(u"cmdFormulare_2"_s)->click();
        knopf(u"cmdFormulare_4"_s)->click();
        knopf(u"cmdFormulare_2"_s)->click();
        QCOMPARE(DruckArt, int16_t(24));
        QCOMPARE(f_->lbDruckName->text(), u"Ausdruck Abwesenheitsblätter"_s);
        QVERIFY(f_->fraAuswahl->isVisible() && !f_->fraFormulare->isVisible());
        QCOMPARE(f_->libAuswahl->count(), 3);
        f_->libAuswahl->item(2)->setCheckState(Qt::Checked);
        f_->libAuswahl->item(0)->setCheckState(Qt::Checked);

        Aufzeichnungsziel drucker(600, true);
        AbwesenheitsdruckerErsetzen(&drucker);
        f_->cmdAktion(0)->click();
        // Reset straight after printing, because cleanup does not do it for this printer and the
        // comparisons below could leave the test early.
        AbwesenheitsdruckerErsetzen(nullptr);
        QCOMPARE(druckerdialoge_, 1);
        QCOMPARE(drucker.protokoll.count(u"EndDoc"_s), 2);
        const QStringList t = texte(drucker);
        QCOMPARE(t.filter(u"ABWESENHEITSBLATT"_s).size(), 2);
        QCOMPARE(t.filter(u"2027"_s).size(), 2);
        // Gives the position of the first text beginning with the name, or -1. The test for 0 or
        // more is needed because -1 would otherwise pass as standing before the other name.
        const auto stelle = [&t](const QString& name) {
            for (int k = 0; k < t.size(); ++k)
                if (t[k].startsWith(name))
                    return k;
            return -1;
        };
        QVERIFY(stelle(u"Name Mü,"_s) >= 0);
        QVERIFY(stelle(u"Name Mü,"_s) < stelle(u"Name Sch,"_s));

        dialoge_->antworten << Antwort::Nein;
        f_->cmdAktion(1)->click();
        frmVorschau* v = Fenster::geladenes<frmVorschau>();
        QVERIFY(v && v->isVisible());
        QCOMPARE(v->lbSeite(1)->text(), u"Seite 2 von 2"_s);
        QVERIFY(v->cmdDrucken(0)->isVisible());
    }

    // The order of subjects chosen in the window decides the row of a subject on the form. One
    // subject with different places in two orders is enough to see which order was used.
    void authorityFormsAskTheSubjectOrderAndPrintTheTickedTeachers()
    {
        stammdaten(2, 0, 0);
        // M stands in row 1 by the first order, in row 2 by the second.
        FachSatz m = fach(u"M"_s, u"Mathematik"_s);
        m.Folge1 = u"1"_s;
        m.Folge2 = u"2"_s;
        m.Faktor = u" "_s;
        dateiSchreiben(PfadFRS, saetzeBytes(QList<FachSatz>{gespeichert(m)}));
        oeffnen();
        knopf(u"cmdFormulare_0"_s)->click();
        QCOMPARE(DruckArt, int16_t(17));
        QCOMPARE(f_->lbDruckName->text(), u"Ausdruck Schulamtsformulare"_s);
        QVERIFY(f_->fraGesamtpläne->isVisible() && f_->fraGesamtpläne->isEnabled());
        QCOMPARE(f_->fraGesamtpläne->title(), u"Welche Fachfolge?"_s);
        QCOMPARE(f_->optGesamtpläne(2)->text(), u"Fachfolge 3"_s);
        QVERIFY(f_->fraAuswahl->isVisible() && !f_->fraFormulare->isVisible());
        QCOMPARE(f_->libAuswahl->count(), 2);
        // Index 1 is the second order of subjects. The click must leave the kind at 17, since the
        // same buttons also belong to the overall plans.
        f_->optGesamtpläne(1)->click();
        QCOMPARE(DruckArt, int16_t(17));
        f_->libAuswahl->item(1)->setCheckState(Qt::Checked);

        Aufzeichnungsziel drucker(600, true);
        // Gives the recorder a printable area of a full A4 page at 600 dots per inch: 210 mm /
        // 25.4 * 600 is about 4961 dots wide, and 297 mm gives about 7016 dots in height.
        drucker.daten.druckbarBreite = 210 / 25.4 * 600;
        drucker.daten.druckbarHoehe = 297 / 25.4 * 600;
        SchulamtsdruckerErsetzen(&drucker);
        f_->cmdAktion(0)->click();
        // Taken out before the comparisons for the same reason as the absence printer: cleanup
        // does not reset it, and drucker is local to this test.
        SchulamtsdruckerErsetzen(nullptr);
        QCOMPARE(drucker.protokoll.count(u"EndDoc"_s), 1);
        const Zeichenbefehl fach = drucker.textSuchen(u"M"_s);
        // Turns the recorded position back into the form's own measure by dividing by Massstab and
        // taking off the top margin RandY. M must then lie at 52.1 + 5.7 = 57.8, within 0.01,
        // which is its place by the second order.
        QVERIFY(qAbs(fach.y1 / Massstab - RandY - (52.1 + 5.7)) < 0.01);
    }
};

// Supplies main with an application object, which the windows need. The moc file is included after
// it because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestFrmAuswahl)
#include "tst_FrmAuswahl.moc"
