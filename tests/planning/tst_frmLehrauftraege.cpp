// The assignment overview window: its grid, the "----" marker on disk, refused texts, rows that
// moved under it, its messages and its printout. What a teacher entry does to the teacher records
// is recorded by a stand-in for the operations.

#include "core/Lehrauftragsplan.h"
#include "core/Programmstart.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "planning/Lehrauftragsdruck.h"
#include "planning/frmLehrauftraege.h"
#include "platform/Druckerdialog.h"
#include "platform/frmListen.h"
#include "printing/ModDruck.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Pdfinhalt.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"

#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QTest>
#include <filesystem>
#include <iterator>

namespace {

// Records every call in order; its PlanFuellen puts "Mü" into cell 2, where it takes entries, as
// a stored assignment.
class Operationenprotokoll : public Lehrauftragsoperationen
{
public:
    // Keeps a reference to the caller's list, not a copy: the window takes ownership of this
    // object, yet the test goes on reading the calls from its own list. That list must therefore
    // outlive the window.
    explicit Operationenprotokoll(QStringList& protokoll) : p_(protokoll) {}
    // In the recorded text l is the teacher's number in the teacher file and z the cell index:
    // "speichern 2 @1" means the second teacher, "Sch", entered in cell 1.
    void LehrAuftragSpeichern(frmLehrauftraege&, int16_t l, int z) override
    {
        p_ << QStringLiteral("speichern %1 @%2").arg(l).arg(z);
    }
    void LehrAuftragLoeschen(frmLehrauftraege&, int16_t l, int z) override
    {
        p_ << QStringLiteral("löschen %1 @%2").arg(l).arg(z);
    }
    void KoppelKlasseSpeichern(frmLehrauftraege&, int16_t l, int z, int f) override
    {
        p_ << QStringLiteral("koppeln %1 @%2 /%3").arg(l).arg(z).arg(f);
    }
    void KoppelKlasseLoeschen(frmLehrauftraege&, int16_t l, int z, int f) override
    {
        p_ << QStringLiteral("entkoppeln %1 @%2 /%3").arg(l).arg(z).arg(f);
    }
    void PlanFuellen(frmLehrauftraege& f) override
    {
        p_ << QStringLiteral("füllen");
        // Cell 2 does not exist when the profile has no columns, and it is disabled when its grade
        // has no hours for it. Without both checks the test without columns would dereference
        // nothing, and the one without an hour table would find a white cell.
        if (f.tbLehr.element(2) && f.tbLehr(2)->isEnabled())
            f.zelleSetzen(2, QStringLiteral("Mü"), Lehrauftragsraster::Weiss);
    }
    void VorjahrUebernehmen(frmLehrauftraege&, int r) override { p_ << QStringLiteral("vorjahr %1").arg(r); }
    void LehrerKuerzel(frmLehrauftraege&, int m, int16_t l) override
    {
        p_ << QStringLiteral("liste %1 %2").arg(m).arg(l);
    }

private:
    QStringList& p_;
};

// Builds a class whose class teacher is "Mü". The grade is a text of two characters,
// right-aligned: " 5" or "10".
KlasseSatz klasse(const QString& kurz, const QString& stufe)
{
    KlasseSatz k = Testhilfen::klasse(kurz, QStringLiteral("Mü"));
    k.KlStufe = stufe;
    k.Schulart = QStringLiteral("1 ");
    return k;
}

// The order fixes the row numbers used throughout: 5b is row 2 and 6a is row 4. With four columns,
// a cell's index is (row - 1) * 4 + column, so cell 6 is 5b in column 2.
const QList<KlasseSatz> fuenfKlassen{klasse("5a", " 5"), klasse("5b", " 5"), klasse("5c", " 5"), klasse("6a", " 6"),
                                     klasse("6b", " 6")};

// Every character as a key of its own, as a keyboard gives umlauts.
const Testhilfen::Tippart tasten{false, true, false};

// Reads the colour set in the palette rather than painted pixels, so the result does not depend on
// the style or on whether the cell is visible.
QColor grund(const QWidget* w)
{
    return w->palette().color(QPalette::Base);
}

} // namespace

// QTestLib calls init() and cleanup() around every test function and around every data row, so
// each row starts with its own files, an empty call list and four columns.
class TestFrmLehrauftraege : public QObject, Fensterumgebung<frmLehrauftraege>
{
    Q_OBJECT

    QStringList ops_;
    // ProfilZahl is a global that tests overwrite with 0, 4 or 30. The value found in init() is
    // kept here for cleanup().
    int16_t altProfilZahl_ = 0;

    // Grade 5: M 4, D 5, column 3 without hours, E 2.5; grade 6: M 3 in column 1 only.
    void jahrAnlegen(const QList<KlasseSatz>& klassen = fuenfKlassen)
    {
        // The files have to be written before the window opens, as the grid is built from them.
        // Teachers are numbered by their place in the list: "Mü" is 1 and "Sch" is 2.
        Testhilfen::dateiSchreiben(PfadDAT, saetzeBytes(klassen));
        Testhilfen::lehrerSchreiben({"Mü", "Sch"});
        Testhilfen::dateiSchreiben(
            PfadFRS, saetzeBytes(QList<FachSatz>{Testhilfen::fach("M", "Mathematik"), Testhilfen::fach("D", "Deutsch"),
                                                 Testhilfen::fach("E", "Englisch")}));
        // Each pair is a subject's number in the subject file and its hours: {3, 2.5f} is the
        // third subject, shown as "E 2,5". The pair {0, 0} keeps column 3 in place without a
        // subject, so that E stays in column 4.
        const auto tafel = Testhilfen::stundentafel({{5, {{1, 4}, {2, 5}, {0, 0}, {3, 2.5f}}}, {6, {{1, 3}}}});
        Testhilfen::dateiSchreiben(PfadSTRS, saetzeBytes(tafel));
    }
    // Hands over a new recorder, but ops_ is not emptied here: a second opening within one test
    // appends another "füllen" to the calls recorded before.
    void oeffnen() { fensterOeffnen(std::make_unique<Operationenprotokoll>(ops_)); }
    QLineEdit* zelle(int i) const { return feld(QStringLiteral("tbLehr_%1").arg(i)); }
    // Cells count from 1 and records of 16 bytes from offset 0, so cell 6 occupies bytes 80 to 95
    // of the file.
    QByteArray lapSatz(int i) const { return Testhilfen::dateiInhalt(PfadLAP).mid((i - 1) * 16, 16); }

private slots:
    void init()
    {
        aufbauenAlsRealschule();
        altProfilZahl_ = ProfilZahl;
        // Must precede oeffnen(), which builds the grid with this many columns. The cell numbers
        // in the tests rest on the 4; those needing another width set it again before they open
        // the window.
        ProfilZahl = 4;
        ops_.clear();
    }
    // Also runs after a failed test, where QCOMPARE has left the function early. The globals and
    // the printer dialog hook are put back here so that nothing carries over into the next test.
    void cleanup()
    {
        abbauen();
        ProfilZahl = altProfilZahl_;
        DruckerdialogHakenSetzen({});
    }

    void opensWithTheGradesAndTheirHourTables()
    {
        jahrAnlegen();
        oeffnen();
        QCOMPARE(f_->windowTitle(), QStringLiteral("Lehraufträge im Schuljahr 2026/27"));
        QVERIFY(
            dialoge_->fortschrittTitel.contains(QStringLiteral("Ein wenig Gelduld bitte ... ich erstelle den Plan!")));
        // Two grade headings and five class rows.
        QCOMPARE(f_->maxZeilen, int16_t(7));
        QCOMPARE(f_->lbStufe(1)->text(), QStringLiteral("Stufe5"));
        QCOMPARE(f_->lbStufe(2)->text(), QStringLiteral("Stufe6"));
        QCOMPARE(f_->lbKLe(1)->text(), QStringLiteral("KL"));
        QStringList faecher;
        // Subject headings are numbered on through the grades, four to each: 1 to 4 belong to
        // grade 5, 5 to 8 to grade 6. A column without hours shows "-", and half hours take a
        // decimal comma.
        for (int n = 1; n <= 8; ++n)
            faecher << f_->lbFach(n)->text();
        QCOMPARE(faecher, QStringList({"M 4", "D 5", "-", "E 2,5", "M 3", "-", "-", "-"}));
        QCOMPARE(f_->lbKlasse(4)->text().trimmed(), QStringLiteral("6a"));
        QCOMPARE(ops_, QStringList{"füllen"});

        // 5 classes of 4 cells, numbered row by row; column 3 of grade 5 is grey and skipped.
        QCOMPARE(f_->tbLehr.indizes().size(), 20);
        // The three colours tell the states apart: red for a cell with hours but no entry, white
        // for one that is filled, grey for one without hours. Cell 2 is white because the recorder
        // put "Mü" there.
        QCOMPARE(grund(zelle(1)), QColor(255, 128, 128));
        QCOMPARE(grund(zelle(2)), QColor(255, 255, 255));
        QCOMPARE(grund(zelle(3)), QColor(192, 192, 192));
        QVERIFY(!zelle(3)->isEnabled());
        // Being disabled is checked apart from the focus policy, as the two are separate
        // properties of a widget.
        QCOMPARE(zelle(3)->focusPolicy(), Qt::NoFocus);
        QCOMPARE(grund(zelle(14)), QColor(192, 192, 192)); // 4th class (6a), column 2: no hours
        QVERIFY(!zelle(14)->isEnabled());
        // Tab moves by index over the grey cells: 2 -> 4 -> 5.
        zelle(2)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(fokusName(), QStringLiteral("tbLehr_4"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(fokusName(), QStringLiteral("tbLehr_5"));

        // The plan file came into being with all its blank cells.
        QCOMPARE(Testhilfen::dateiInhalt(PfadLAP), QByteArray(22080, ' '));
    }

    // The cells move sideways beneath the class column, which moves only up and down with them.
    void scrollBarsMoveThePanels()
    {
        QList<KlasseSatz> klassen;
        // Forty rows and thirty columns make the grid larger than its viewport in both directions,
        // which gives both bars a range.
        for (int k = 1; k <= 40; ++k)
            klassen << klasse(QStringLiteral("5%1").arg(k), QStringLiteral(" 5"));
        jahrAnlegen(klassen);
        ProfilZahl = 30;
        oeffnen();
        // A scroll bar clamps its value to its range. With a maximum of 0 the setValue calls below
        // would move nothing.
        QVERIFY(f_->HScroll1->maximum() > 0);
        QVERIFY(f_->VScroll1->maximum() > 0);
        const QPoint zellen = f_->picLehrauftrag->pos(), klassenspalte = f_->picKlasse->pos();
        // Panels move against the bar, so 30 to the right puts the cells 30 further left. The
        // class column must stay where it is, or the class names would slide out of view.
        f_->HScroll1->setValue(30);
        QCOMPARE(f_->picLehrauftrag->pos(), zellen - QPoint(30, 0));
        QCOMPARE(f_->picKlasse->pos(), klassenspalte);
        f_->VScroll1->setValue(20);
        QCOMPARE(f_->picLehrauftrag->pos(), zellen - QPoint(30, 20));
        QCOMPARE(f_->picKlasse->pos(), klassenspalte - QPoint(0, 20));
    }

    // The cells are still created from the classes and the profile, 5 * 4 = 20. The hour table
    // decides just whether they take entries, so without it all of them are locked instead of the
    // window failing to open.
    void withoutHourTableEveryCellIsGrey()
    {
        jahrAnlegen();
        QFile::remove(PfadSTRS);
        oeffnen();
        QCOMPARE(f_->tbLehr.indizes().size(), 20);
        for (int i : f_->tbLehr.indizes()) {
            QCOMPARE(grund(zelle(i)), QColor(192, 192, 192));
            QVERIFY(!zelle(i)->isEnabled());
        }
        QCOMPARE(f_->lbFach(1)->text(), QStringLiteral("-"));
    }

    // With no columns the window must still open, tell the user why there are no cells, and list
    // its classes down to the last one, 6b.
    void profileWithoutColumnsSaysSo()
    {
        jahrAnlegen();
        ProfilZahl = 0;
        oeffnen();
        QCOMPARE(dialoge_->letzterText(),
                 QStringLiteral(
                     "Im Schulprofil sind keine Fächerspalten eingetragen!|Die Übersicht zeigt nur die Klassen."));
        QVERIFY(f_->tbLehr.indizes().isEmpty());
        QCOMPARE(f_->lbKlasse(5)->text().trimmed(), QStringLiteral("6b"));
    }

    // The marker goes to Eintrag(1) of the cell's record (offset (i - 1) * 16) and back.
    void markerIsWrittenAndCleared()
    {
        jahrAnlegen();
        // 22080 bytes are 1380 records of 16 bytes, the full size of the plan file, so the window
        // finds a complete file and not one it has to create.
        QByteArray lap(22080, ' ');
        lap.replace(5 * 16 + 8, 4, "7c  "); // cell 6: a coupling class, blanked at opening
        Testhilfen::dateiSchreiben(PfadLAP, lap);
        oeffnen();
        // Opening alone has emptied the record, before anything was typed.
        QCOMPARE(lapSatz(6), QByteArray(16, ' '));
        Testhilfen::tippen(f_, QStringLiteral("tbLehr_6"), QStringLiteral("----"));
        QCOMPARE(lapSatz(6), QByteArray("----            "));
        QCOMPARE(grund(zelle(6)), QColor(255, 255, 255));
        Testhilfen::tippen(f_, QStringLiteral("tbLehr_6"), QString());
        QCOMPARE(lapSatz(6), QByteArray(16, ' '));
        QCOMPARE(grund(zelle(6)), QColor(255, 128, 128));
        // The marker is written to the plan file by the window itself. Neither setting nor
        // clearing it may reach the teacher operations, so the opening remains the one recorded
        // call.
        QCOMPARE(ops_, QStringList{"füllen"});
        Testhilfen::tippen(f_, QStringLiteral("tbLehr_6"), QStringLiteral("----"));
        // Reopening keeps the marker and shows it.
        f_->entladen();
        // The unloaded window is released before the next one opens, so what the new window shows
        // can come only from the file.
        Testhilfen::entladeneFreigeben();
        oeffnen();
        QCOMPARE(zelle(6)->text(), QStringLiteral("----"));
        QCOMPARE(lapSatz(6), QByteArray("----            "));
    }

    // The last row starts with a valid code, the very one cell 2 already holds. It shows that the
    // whole text is checked before any part of it is acted on.
    void refusedTextChangesNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("unknown code") << "Mx";
        QTest::newRow("marker and teacher") << "----,Sch";
        QTest::newRow("second code no teacher") << "Mü,Xy";
    }
    void refusedTextChangesNothing()
    {
        QFETCH(QString, text);
        jahrAnlegen();
        oeffnen();
        // Taken after opening, so that a later difference could come only from the refused entry.
        const QByteArray lehrerVorher = Testhilfen::dateiInhalt(PfadLEH);
        QString liste;
        QStringList zeilen;
        QColor hervorgehoben;
        // Queued before the typing because the list opens while tippen() is still running. The
        // values are carried out and compared afterwards: a QCOMPARE failing in here would return
        // from the lambda, not from the test.
        dialoge_->fenster << [&](Fenster& w) {
            hervorgehoben = grund(zelle(2));
            liste = w.windowTitle();
            const auto* l = w.findChild<QListWidget*>();
            // A line is the code padded to four characters, a tab and the name. Trimming removes
            // blanks at the ends but leaves the padding inside, hence "Mü" with two blanks before
            // the tab.
            for (int k = 0; k < l->count(); ++k)
                zeilen << l->item(k)->text().trimmed();
        };
        Testhilfen::tippen(f_, QStringLiteral("tbLehr_2"), text, tasten);
        QCOMPARE(liste, QStringLiteral("Gültiges Kurzzeichen wählen:"));
        QCOMPARE(zeilen, QStringList({"Mü  \tName Mü", "Sch \tName Sch"}));
        // The cell stood out while its list was open, and has its colour back.
        QCOMPARE(hervorgehoben, QApplication::palette().color(QPalette::Highlight));
        QCOMPARE(grund(zelle(2)), QColor(255, 255, 255));
        QCOMPARE(fokusName(), QStringLiteral("tbLehr_2"));
        // The refused text stays in the cell and is selected, so the next keystroke replaces it.
        // The entry "Sch" further down relies on this and on the focus.
        QCOMPARE(zelle(2)->selectedText(), text);
        QCOMPARE(ops_, QStringList{"füllen"}); // the stored "Mü" was not removed
        QCOMPARE(Testhilfen::dateiInhalt(PfadLEH), lehrerVorher);
        QCOMPARE(lapSatz(2), QByteArray(16, ' '));

        // The cell stays due: a valid text then replaces the old entry.
        Testhilfen::eingeben(QStringLiteral("Sch"), tasten);
        // Replacing a teacher takes two calls in this order: the old one, number 1, is removed
        // from cell 2, then number 2 is stored there.
        QCOMPARE(ops_, QStringList({"füllen", "löschen 1 @2", "speichern 2 @2"}));
    }

    // Each entry checks its row against the class file and a refused one lists the teachers:
    // the window's own files serve them all, so that a school's worth of entries opens no more.
    void manyEntriesOpenNoFurtherFiles()
    {
        jahrAnlegen();
        oeffnen();
        // Counts the process's open file descriptors through Linux's /proc. Listing the directory
        // takes a descriptor of its own, but it does so in both counts and does not affect the
        // comparison.
        const auto offen = [] {
            const auto eintraege = std::filesystem::directory_iterator(std::filesystem::path("/proc/self/fd"));
            return std::distance(std::filesystem::begin(eintraege), std::filesystem::end(eintraege));
        };
        // Goes once through each kind of entry, accepted, refused and corrected, before the first
        // count. Files opened on first use are then already part of the baseline.
        Testhilfen::tippen(f_, QStringLiteral("tbLehr_1"), QStringLiteral("Sch"), tasten);
        dialoge_->fenster << [](Fenster&) {};
        Testhilfen::tippen(f_, QStringLiteral("tbLehr_1"), QStringLiteral("Xx"), tasten);
        Testhilfen::eingeben(QStringLiteral("Mü"), tasten);
        const auto vorher = offen();
        // Every entry that changes the teacher reaches the records; the same teacher typed again
        // changes nothing.
        qsizetype erwartet = 1 + 1 + 2;
        // The start value 4 is made up of "füllen", one call storing "Sch" in the empty cell, and
        // two for replacing it with "Mü".
        QString zuletzt = QStringLiteral("Mü");
        for (int n = 0; n < 200; ++n) {
            QString lehrer;
            if (n % 10 == 0) {
                // The refused "Xx" opens the teacher list, and this empty handler answers it. One
                // handler is queued for each such list.
                dialoge_->fenster << [](Fenster&) {};
                Testhilfen::tippen(f_, QStringLiteral("tbLehr_1"), QStringLiteral("Xx"), tasten);
                QCOMPARE(fokusName(), QStringLiteral("tbLehr_1"));
                // Corrections at n = 10, 30, 50 give "Sch" and those at 0, 20, 40 give "Mü". After
                // the odd n = 9, also "Sch", the correction at 10 repeats the teacher, and so does
                // 11.
                lehrer = n % 20 ? QStringLiteral("Sch") : QStringLiteral("Mü");
                Testhilfen::eingeben(lehrer, tasten);
            } else {
                lehrer = n % 2 ? QStringLiteral("Sch") : QStringLiteral("Mü");
                Testhilfen::tippen(f_, QStringLiteral("tbLehr_1"), lehrer, tasten);
            }
            // A change costs one removal and one storing. Of the 200 rounds 179 change the
            // teacher: round 0 repeats "Mü", and ten pairs such as 10 and 11 repeat "Sch". The
            // total expected is 4 + 2 * 179 = 362.
            if (lehrer != zuletzt)
                erwartet += 2;
            zuletzt = lehrer;
        }
        QCOMPARE(ops_.size(), erwartet);
        QVERIFY2(offen() <= vorher, qPrintable(QStringLiteral("%1 -> %2").arg(vorher).arg(offen())));
    }

    // A class inserted above (or deleted) in the class window meanwhile: the overview's row 2
    // would now be another class, so nothing is written.
    void movedRowIsNotWritten()
    {
        jahrAnlegen();
        oeffnen();
        // Rewrites the class file behind the open window. Row 2 is still 5b on the screen but 5x
        // in the file, so an entry in cell 6 would land on the wrong class.
        Testhilfen::dateiSchreiben(
            PfadDAT, saetzeBytes(QList<KlasseSatz>{klasse("5a", " 5"), klasse("5x", " 5"), klasse("5b", " 5"),
                                                   klasse("5c", " 5"), klasse("6a", " 6"), klasse("6b", " 6")}));
        const QByteArray lapVorher = Testhilfen::dateiInhalt(PfadLAP);
        Testhilfen::tippen(f_, QStringLiteral("tbLehr_6"), QStringLiteral("----"));
        QCOMPARE(dialoge_->letzterText(),
                 QStringLiteral("Die Klassen wurden inzwischen geändert!|Bitte schließen Sie die Übersicht und öffnen "
                                "Sie sie neu."));
        QCOMPARE(Testhilfen::dateiInhalt(PfadLAP), lapVorher);
        QCOMPARE(ops_, QStringList{"füllen"});
        // Row 1 still holds its class and takes its entry.
        Testhilfen::tippen(f_, QStringLiteral("tbLehr_1"), QStringLiteral("Sch"));
        // Cell 1 was empty, so a single storing call follows without a removal. The check applies
        // to the row being edited, not to the file as a whole.
        QCOMPARE(ops_, QStringList({"füllen", "speichern 2 @1"}));
    }

    void classDoubleClickTakesLastYearOver_data()
    {
        QTest::addColumn<bool>("vorjahr");
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QStringList>("aufrufe");
        // The answer Ok here merely closes the message. No question is asked, since there is
        // nothing to take over.
        QTest::newRow("no teacher file of last year")
            << false << Antwort::Ok
            << "Leider keine Lehrerdatei vom Vorjahr vorhanden!|Keine Lehrauftragsübernahme möglich!"
            << QStringList{"füllen"};
        const QString frage = QStringLiteral("Wollen Sie die Lehraufträge für Klasse 5b vom Vorjahr einlesen?|"
                                             "Dabei werden alle bisherigen Eingaben überschrieben.");
        QTest::newRow("cancelled") << true << Antwort::Abbrechen << frage << QStringList{"füllen"};
        QTest::newRow("taken over") << true << Antwort::Ok << frage << QStringList({"füllen", "vorjahr 2"});
    }
    void classDoubleClickTakesLastYearOver()
    {
        QFETCH(bool, vorjahr);
        QFETCH(Antwort, antwort);
        QFETCH(QString, meldung);
        QFETCH(QStringList, aufrufe);
        jahrAnlegen();
        // The window runs in 2026/27, so the file of the year before carries 2025_26 in its name.
        // Its presence decides between the question and the message.
        if (vorjahr)
            Testhilfen::dateiSchreiben(umgebung_->daten(QStringLiteral("LEH2025_26.PVQ")),
                                       saetzeBytes(QList<LehrerSatz>{Testhilfen::lehrer("Mü")}));
        oeffnen();
        // The answer has to be waiting before the double click, which opens the dialog and returns
        // after it is closed.
        dialoge_->antworten << antwort;
        QTest::mouseDClick(f_->lbKlasse(2), Qt::LeftButton);
        QCOMPARE(dialoge_->letzterText(), meldung);
        QCOMPARE(dialoge_->gezeigt.last().titel,
                 vorjahr ? QStringLiteral("Rückversicherung...") : QStringLiteral("Mitteilung..."));
        QCOMPARE(ops_, aufrufe);
    }

    // In the expected text "liste m l", m tells the kinds of list apart and l is the teacher of
    // the clicked cell: 1 for "Mü" in cell 2, and 0 for the empty cell 1. Ctrl is the one key here
    // that needs a teacher, so on an empty cell it gives a message and no call.
    void clicksWithKeysOpenTheLists_data()
    {
        QTest::addColumn<int>("zelle");
        QTest::addColumn<Qt::KeyboardModifiers>("tasten");
        QTest::addColumn<QString>("aufruf");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("Shift") << 1 << Qt::KeyboardModifiers(Qt::ShiftModifier) << "liste 2 0"
                               << "";
        QTest::newRow("Ctrl on a teacher") << 2 << Qt::KeyboardModifiers(Qt::ControlModifier) << "liste 3 1"
                                           << "";
        QTest::newRow("Ctrl on no teacher")
            << 1 << Qt::KeyboardModifiers(Qt::ControlModifier) << ""
            << "Es konnte kein Lehrer identifiziert werden.|Bitte versuchen Sie es mit einem anderen Feld!";
        QTest::newRow("Alt") << 1 << Qt::KeyboardModifiers(Qt::AltModifier) << "liste 5 0"
                             << "";
    }
    void clicksWithKeysOpenTheLists()
    {
        QFETCH(int, zelle);
        QFETCH(Qt::KeyboardModifiers, tasten);
        QFETCH(QString, aufruf);
        QFETCH(QString, meldung);
        jahrAnlegen();
        oeffnen();
        // The local variable zelle hides the method of the same name, hence this->.
        QTest::mouseClick(this->zelle(zelle), Qt::LeftButton, tasten);
        // mid(1) leaves out the "füllen" recorded at opening.
        QCOMPARE(ops_.mid(1), aufruf.isEmpty() ? QStringList() : QStringList{aufruf});
        QCOMPARE(dialoge_->gezeigt.isEmpty() ? QString() : dialoge_->letzterText(), meldung);
    }

    void printButtonMessages_data()
    {
        QTest::addColumn<bool>("klassen");
        QTest::addColumn<bool>("lehrer");
        QTest::addColumn<bool>("drucken");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("no teachers") << true << false << true
                                     << "Es wurden keine Lehrer gefunden!|Sie sollten zunächst unter Menüpunkt "
                                        "'Ausgangsdaten'|Ihre Lehrer eingegeben.";
        QTest::newRow("printer dialog cancelled") << true << true << false << "Der Ausdruck wurde abgebrochen!";
        // An empty grid would divide its page by zero rows.
        QTest::newRow("no classes") << false << true << true
                                    << "Die Übersicht enthält keine Klassen: es gibt nichts zu drucken.";
    }
    void printButtonMessages()
    {
        QFETCH(bool, klassen);
        QFETCH(bool, lehrer);
        QFETCH(bool, drucken);
        QFETCH(QString, meldung);
        jahrAnlegen(klassen ? fuenfKlassen : QList<KlasseSatz>{});
        // Overwrites the teacher file that jahrAnlegen() has just written, so it has to come after
        // it and before the opening.
        if (!lehrer)
            Testhilfen::lehrerSchreiben({});
        // Stands in for the printer dialog: false acts as the user's cancel, true as the
        // confirmation.
        DruckerdialogHakenSetzen([drucken](QPrinter&) { return drucken; });
        oeffnen();
        klicken(0);
        QCOMPARE(dialoge_->letzterText(), meldung);
    }

    // The print button's picture reads as a button that works: drawn with dark lines, as the
    // other windows' print buttons, not a pale blank page that looks disabled.
    void printButtonLooksEnabled()
    {
        jahrAnlegen();
        oeffnen();
        QPushButton* drucken = f_->cmdAktion(0);
        QVERIFY(drucken->isEnabled());
        const QImage bild = drucken->icon().pixmap(32, 32).toImage();
        int dunkel = 0, sichtbar = 0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                // Pixels that are more than half transparent belong to the surroundings of the
                // picture and would distort the share of dark ones.
                if (c.alpha() < 128)
                    continue;
                ++sichtbar;
                if (c.lightness() < 110)
                    ++dunkel;
            }
        }
        // At least a fifth of the visible pixels must be dark: of 500 visible ones, 100.
        QVERIFY2(dunkel * 5 >= sichtbar, qPrintable(QStringLiteral("%1 of %2").arg(dunkel).arg(sichtbar)));
    }

    void printsTheOverviewIntoAPdfFile()
    {
        if (!Testhilfen::pdfWerkzeugeDa())
            QSKIP("pdftotext is not installed");
        jahrAnlegen();
        const QString pdf = umgebung_->daten(QStringLiteral("uebersicht.pdf"));
        // The hook sets up the printer as the dialog would, here for a PDF file, and returns true
        // to let the printing go on. The path is captured by value because the hook is kept beyond
        // this statement.
        DruckerdialogHakenSetzen([pdf](QPrinter& drucker) {
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(pdf);
            return true;
        });
        oeffnen();
        Testhilfen::tippen(f_, QStringLiteral("tbLehr_6"), QStringLiteral("----"));
        klicken(0);
        // A successful printout shows no message. One shown here would point to a refusal before
        // the file was written.
        QVERIFY(dialoge_->gezeigt.isEmpty());
        const Testhilfen::Pdfinhalt inhalt = Testhilfen::pdfLesen(pdf);
        QVERIFY2(inhalt.fehler.isEmpty(), qPrintable(inhalt.fehler));
        QCOMPARE(inhalt.seiten, 1);
        // The long side of A4 in points: 297 / 25.4 * 72 is about 842.
        QVERIFY(inhalt.papier.contains(QStringLiteral("842")));
        // pdftotext may drop the narrow blank of a 6 pt heading ("M 4"): compared without blanks.
        const QString text = QString(inhalt.text).remove(QLatin1Char(' '));
        for (const char* t :
             {"LehraufträgeSchuljahr2026/27", "Stufe5", "Stufe6", "M4", "E2,5", "5c", "6b", "Mü", "----"})
            QVERIFY2(text.contains(QString::fromUtf8(t)), t);
    }

    // Column width 280 / (ProfilZahl + 2), row height 191 / maxZeilen, from (0, 4), on a landscape
    // page with the job's margins and scale.
    void printoutFigures()
    {
        jahrAnlegen();
        oeffnen();
        Aufzeichnungsziel drucker(600, true);
        // The printable area is set to a whole A4 sheet in landscape, converted from millimetres
        // to dots at 600 per inch: 297 mm are about 7016 dots.
        drucker.daten.druckbarBreite = 297.0 / 25.4 * 600;
        drucker.daten.druckbarHoehe = 210.0 / 25.4 * 600;
        SeiteEinrichtenOffen = true;
        const bool grau = Graueinfaerbung;
        // A global switch, put back straight after printing so that later tests find it as it was.
        Graueinfaerbung = true;
        QVERIFY(Lehrauftragsdruck::Drucken(f_->raster(), drucker));
        Graueinfaerbung = grau;
        // Turns a recorded position back into millimetres on the page. Printing adds the margin
        // and then multiplies by the scale, so the inverse divides first and subtracts the margin
        // afterwards.
        const auto seiteX = [](double x) { return x / Massstab - RandX; };
        const auto seiteY = [](double y) { return y / Massstab - RandY; };
        const Zeichenbefehl titel = drucker.textSuchen(QStringLiteral("Lehraufträge Schuljahr 2026/27"));
        QCOMPARE(titel.groesse, 12.0 * Massstab);
        QVERIFY(titel.fett);
        QVERIFY(qAbs(seiteX(titel.x1)) < 0.01);
        QVERIFY(qAbs(seiteY(titel.y1) - 4) < 0.01);
        // The boxes are kept in the order they were drawn, row by row. A row has the class, its
        // class teacher and four cells, so box 9 = 6 + 3 is the second row's cell 2.
        QList<Zeichenbefehl> kaesten;
        for (const Zeichenbefehl& b : drucker.seiten.first())
            if (b.art == Zeichenbefehl::Rechteck)
                kaesten << b;
        // 7 rows of 6 boxes; m = 280 / 6, h = 191 / 7.
        QCOMPARE(kaesten.size(), 42);
        // That is about 46.67 mm by 27.29 mm, so the second row starts at 4 + 27.29 = 31.29 mm.
        const double m = 280.0 / 6, h = 191.0 / 7;
        QVERIFY(qAbs(seiteX(kaesten[0].x2) - seiteX(kaesten[0].x1) - m) < 0.01);
        QVERIFY(qAbs(seiteY(kaesten[0].y2) - seiteY(kaesten[0].y1) - h) < 0.01);
        QVERIFY(qAbs(seiteY(kaesten[0].y1) - 4) < 0.01);
        QVERIFY(qAbs(seiteY(kaesten[6].y1) - (4 + h)) < 0.01);          // second row
        QVERIFY(qAbs(seiteX(kaesten[9].x1) - 3 * m) < 0.01);            // its cell 2
        QCOMPARE(QColor(kaesten[0].fuellFarbe), QColor(192, 192, 192)); // "Stufe5"
        QCOMPARE(QColor(kaesten[6].fuellFarbe), QColor(128, 255, 128)); // "5a"
        QCOMPARE(QColor(kaesten[7].fuellFarbe), QColor(255, 224, 192)); // its class teacher
        QCOMPARE(QColor(kaesten[8].fuellFarbe), QColor(255, 128, 128)); // cell 1
        QCOMPARE(QColor(kaesten[9].fuellFarbe), QColor(255, 255, 255)); // cell 2, "Mü"
        QCOMPARE(drucker.textSuchen(QStringLiteral("Mü")).groesse, 6.0 * Massstab);
        QCOMPARE(drucker.textSuchen(QStringLiteral("Stufe6")).groesse, 6.0 * Massstab);
        // The job is closed exactly once; a second EndDoc would mean a second job or a repeated
        // end.
        QCOMPARE(drucker.protokoll.count(QStringLiteral("EndDoc")), 1);
        QVERIFY(drucker.protokoll.contains(QStringLiteral("Querformat=1")));
    }

    // "Stufe10" in its heading and two coupled teachers in a cell are shown whole: a smaller face
    // where the text is wider than its place, the text from its start.
    void textsFitTheirPlaces()
    {
        // Grade 10 has no hour table here, which leaves its cells grey but still gives it the
        // heading under test.
        jahrAnlegen({klasse("5a", " 5"), klasse("10a", "10")});
        oeffnen();
        QCOMPARE(f_->lbStufe(2)->text(), QStringLiteral("Stufe10"));
        // zelleSetzen() writes straight into the cell and skips the check of the codes, so
        // teachers not in the file can be shown.
        f_->zelleSetzen(1, QStringLiteral("*WAG,*BEC"), Lehrauftragsraster::Weiss);
        f_->zelleSetzen(2, QStringLiteral("WAG,BEC"), Lehrauftragsraster::Weiss);
        for (QWidget* w : QList<QWidget*>{f_->lbStufe(1), f_->lbStufe(2), f_->lbFach(4), f_->lbKlasse(2)}) {
            const auto* b = static_cast<QLabel*>(w);
            QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) <= b->contentsRect().width(), qPrintable(b->text()));
        }
        for (int i : {1, 2}) {
            const QLineEdit* z = zelle(i);
            // Four pixels of the cell's width are held back, as a line edit does not use its full
            // width for text.
            QVERIFY2(z->fontMetrics().horizontalAdvance(z->text()) <= z->width() - 4, qPrintable(z->text()));
            // A line edit scrolls to keep its cursor in view. With the cursor at the end of a long
            // text the beginning would be cut off.
            QCOMPARE(z->cursorPosition(), 0);
        }
        // Only where needed: an empty cell keeps its face.
        QVERIFY(zelle(1)->font().pointSizeF() < zelle(4)->font().pointSizeF());
    }

    // Printed, a text too wide for its box is set smaller to stay within it.
    void printedTextsFitTheirBoxes()
    {
        jahrAnlegen({klasse("5a", " 5"), klasse("10a", "10")});
        // Set after the files but before the opening. Thirty columns shrink a printed box to 280 /
        // 32 = 8.75 mm, too narrow for the longer texts at 6 pt.
        ProfilZahl = 30;
        oeffnen();
        f_->zelleSetzen(1, QStringLiteral("*WAG,*BEC"), Lehrauftragsraster::Weiss);
        Aufzeichnungsziel drucker(600, true);
        drucker.daten.druckbarBreite = 297.0 / 25.4 * 600;
        drucker.daten.druckbarHoehe = 210.0 / 25.4 * 600;
        SeiteEinrichtenOffen = true;
        QVERIFY(Lehrauftragsdruck::Drucken(f_->raster(), drucker));
        QList<Zeichenbefehl> kaesten;
        for (const Zeichenbefehl& b : drucker.seiten.first())
            if (b.art == Zeichenbefehl::Rechteck)
                kaesten << b;
        // 32 boxes a row: the heading of grade 5, then 5a's class, its teacher and cell 1.
        for (const auto& [text, kasten] :
             {std::pair{QStringLiteral("*WAG,*BEC"), kaesten[34]}, std::pair{QStringLiteral("Stufe10"), kaesten[64]},
              std::pair{QStringLiteral("Stufe5"), kaesten[0]}}) {
            // Row 0 is the heading of grade 5, row 1 is 5a and row 2 the heading of grade 10. Cell
            // 1 of 5a is therefore box 32 + 2 = 34, and "Stufe10" stands in box 2 * 32 = 64.
            const Zeichenbefehl t = drucker.textSuchen(text);
            // Makes sure the text was found at all before its position is compared, since the
            // default position of an empty result would say nothing about the printout.
            QVERIFY2(!t.text.isEmpty(), qPrintable(text));
            QVERIFY2(t.x1 >= kasten.x1 && Aufzeichnungsziel::rechtesEnde(t) <= kasten.x2, qPrintable(text));
        }
        QCOMPARE(drucker.textSuchen(QStringLiteral("Stufe5")).groesse, 6.0 * Massstab); // fits as it is
    }

    // Drucken() must refuse an empty grid before it touches the printer: the row height is a
    // division by the number of rows. The empty record shows that no job was begun, so no blank
    // sheet comes out.
    void emptyGridPrintsNothing()
    {
        Aufzeichnungsziel drucker(600, true);
        QVERIFY(!Lehrauftragsdruck::Drucken(Lehrauftragsraster::Raster{}, drucker));
        QVERIFY(drucker.protokoll.isEmpty());
        QVERIFY(drucker.seiten.first().isEmpty());
    }
};

// Supplies main() with the QApplication that widgets need. The .moc file is included below because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestFrmLehrauftraege)
#include "tst_frmLehrauftraege.moc"
