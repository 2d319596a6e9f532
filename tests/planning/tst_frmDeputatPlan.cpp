/*
 * Drives the planning form through clicks, typing, focus changes and scroll bar moves, then checks
 * what it shows, what it asks and what it leaves in the teacher file. Before each test init writes
 * small files of teachers, classes, subjects and hours per level and then opens the form; cleanup
 * takes it down again. Record 1 is Mü with a filled load, record 2 is Sc with an empty one, so a
 * step from 1 to 2 also tests leaving a teacher. Answers and window callbacks are queued in
 * dialoge_ before the action that raises the dialog, because the result is checked right after
 * that action. Values come with a comma from the form and with a point from the file.
 */
#include "core/Programm.h"
#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "core/Textroutinen.h"
#include "planning/frmDeputatPlan.h"
#include "platform/Fensterhilfen.h"
#include "platform/frmListen.h"
#include "platform/frmNachricht.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Stundenplanbau.h"
#include "tests/support/Testhilfen.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

namespace {

// Teacher 1 "Mü": paid 27.0, extra 1.0, other schools 2.0, one reduction of 1.5, old balance -1.0
// and planned rows M 20.0 (7a), D 4.5 (7a with 7b): 24.5 planned, so 1.0 hours open.
LehrerSatz lehrerMue()
{
    // The account works out as 27.0 paid + 1.0 extra - 2.0 elsewhere - 1.5 reduction - (-1.0) old
    // balance - 24.5 planned = 1.0. The old balance is subtracted, so a negative one raises the
    // open hours. Many expected values below follow from this sum, so a change here moves them
    // too.
    LehrerSatz l = Testhilfen::lehrer("Mü");
    l.Anrede = "Hr";
    l.Name = "Müller";
    DeputatSatz& d = l.Deputat;
    d.RegelStd = "27.0";
    d.BezahltStd = "27.0";
    d.MehrarbeitStd = " 1.0";
    d.AndereSchulenStd = " 2.0";
    d.AusgleichAlt = "-1.0";
    d.ErmaessigungStd = " 1.5";
    d.VerplantStd = "24.5";
    // A day number counted from 30.12.1899 as day 0.
    l.Geburtsdatum = 23085; // 15.03.1963
    l.Ermaessigung.Art[1] = "AB";
    l.Ermaessigung.Std[1] = " 1.5";
    l.Ermaessigung.Text[1] = "Schulleitung";
    // D is stored before M on purpose: the form sorts the rows descending by subject, so its row 1
    // is record row 2 and the other way round.
    l.Lehrauftrag[1].FachPlan = "D";
    l.Lehrauftrag[1].StdPlan = " 4.5";
    l.Lehrauftrag[1].KlassePlan[1] = "7a";
    l.Lehrauftrag[1].KlassePlan[2] = "7b";
    l.Lehrauftrag[2].FachPlan = "M";
    l.Lehrauftrag[2].StdPlan = "20.0";
    l.Lehrauftrag[2].KlassePlan[1] = "7a";
    return l;
}

} // namespace

// QObject must stay the first base, as moc requires. The second base supplies f_, the form under
// test, and dialoge_, which answers and records the dialogs. The form is opened anew for each
// test, so no test depends on what another has clicked.
class TestFrmDeputatPlan : public QObject, Fensterumgebung<frmDeputatPlan>
{
    Q_OBJECT

    int16_t altProfilZahl_ = 0;

    // Writes the files the form works on. Teacher order matters: Mü becomes record 1 and Sc record
    // 2, the numbers that scrLehrer and LehrNrDep use. The order of classes and subjects shows up
    // again in the choice lists that the tests read.
    void dateienAnlegen()
    {
        // Sc gets no hours and no rows, so each value found in this record later comes from the
        // test itself.
        LehrerSatz sc = Testhilfen::lehrer("Sc");
        sc.Name = "Schmidt";
        Testhilfen::dateiSchreiben(PfadLEH, saetzeBytes(QList<LehrerSatz>{lehrerMue(), sc}));
        QList<KlasseSatz> klassen{Testhilfen::klasse("7a"), Testhilfen::klasse("7b"), Testhilfen::klasse("5a")};
        for (KlasseSatz& k : klassen)
            k.Schulart = "1 ";
        Testhilfen::dateiSchreiben(PfadDAT, saetzeBytes(klassen));
        FachSatz ag = Testhilfen::fach("AG", "Arbeitsgemeinschaft");
        ag.Kennung = "A";
        Testhilfen::dateiSchreiben(PfadFRS, saetzeBytes(QList<FachSatz>{Testhilfen::fach("M", "Mathematik"),
                                                                        Testhilfen::fach("D", "Deutsch"), ag}));
        // Level 7 of the Realschule: subject 1 (M) 4 hours, subject 2 (D) 5 hours, then an
        // empty column with 2 hours.
        QList<StundentafelSatz> tafel;
        // The list counts from 0, so tafel[7] is the eighth of the eleven records written. The
        // other records stay empty, which is why a class of level 5 brings no hours with it.
        for (int n = 1; n <= 11; ++n)
            tafel << StundentafelSatz{};
        tafel[7].FachNr[1] = 1;
        tafel[7].Stunden[1] = 4;
        tafel[7].FachNr[2] = 2;
        tafel[7].Stunden[2] = 5;
        tafel[7].Stunden[3] = 2;
        Testhilfen::dateiSchreiben(PfadSTRS, saetzeBytes(tafel));
    }
    // Reads record n, counted from 1, straight from the disk, so a check sees what was really
    // saved and not what the form still holds.
    LehrerSatz gespeicherterLehrer(int n) { return satzAusDatei<LehrerSatz>(PfadLEH, n); }
    // Clicks the middle of the widget. On the hour labels left adds and right subtracts 1.0, and
    // with Ctrl the step is 0.5.
    void klickeLabel(QWidget* w, Qt::MouseButton knopf = Qt::LeftButton,
                     Qt::KeyboardModifiers tasten = Qt::KeyboardModifiers())
    {
        QTest::mouseClick(w, knopf, tasten);
    }
    void tippen(const QString& name, const QString& text) { Testhilfen::tippen(f_, name, text); }
    // Asks the palette for the role the widget uses as its background, so the same check works for
    // labels and for edit fields.
    QColor hintergrund(QWidget* w) const { return w->palette().color(w->backgroundRole()); }

private slots:
    // The files must exist before fensterOeffnen, because the form shows the first teacher as soon
    // as it is open. ProfilZahl is global, so its former value is kept for cleanup.
    void init()
    {
        aufbauenAlsRealschule();
        altProfilZahl_ = ProfilZahl;
        ProfilZahl = 30;
        dateienAnlegen();
        fensterOeffnen();
    }
    // The form goes first, so it lives its whole life with the ProfilZahl it was opened with; the
    // old value then returns for whatever runs next.
    void cleanup()
    {
        abbauen();
        ProfilZahl = altProfilZahl_;
    }

    void showsTheFirstTeacherWithItsOpenHours()
    {
        QCOMPARE(f_->windowTitle(), QString("Lehraufträge planen für Schuljahr 2026/27"));
        QCOMPARE(f_->lbLang->text(), QString(" HrMüller"));
        QCOMPARE(f_->lbGeburt->text(), QString("15.03.1963")); // German whatever the locale
        QCOMPARE(f_->lbDeputat(6)->text(), QString("24,5"));
        QCOMPARE(f_->lbDeputat(7)->text(), QString("1,0"));
        QCOMPARE(hintergrund(f_->lbDeputat(7)), QColor(255, 0, 0));
        // Sorted descending by subject: M before D.
        QCOMPARE(f_->tbFach(1)->text(), QString("M"));
        QCOMPARE(f_->tbFach(2)->text(), QString("D"));
        // Showing a record fills the same fields that a user edits, yet it must not count as a
        // change, or each step to another teacher would ask about saving.
        QVERIFY(!f_->geaendert());
        QVERIFY(!f_->tbDeputat(0)->isHidden() && !f_->tbDeputat(4)->isHidden());
        QVERIFY(f_->tbDeputat(2)->isVisibleTo(f_));
        // A reduction's text box appears with its reduction: number 1 is filled in Mü's record,
        // number 2 is not.
        QVERIFY(!f_->tbErmText(1)->isHidden() && f_->tbErmText(2)->isHidden());
        // The comparison needs an actual column, which stays empty until assignments are fetched
        // from the timetable or from last year.
        QVERIFY(!f_->cmdAktion(4)->isEnabled());
    }

    // Every number the form shows has a German comma; the record keeps its points.
    void numbersShowWithACommaAndAreStoredWithAPoint()
    {
        // The row labels keep the width of the stored field, so 4.5 shows as \" 4,5\" with a
        // leading blank, while the account labels show \"1,0\" without one.
        QCOMPARE(f_->lbStd(1)->text(), QString("20,0"));
        QCOMPARE(f_->lbStd(2)->text(), QString(" 4,5"));
        QCOMPARE(f_->lbErmäßigung(1)->text(), QString(" 1,5"));
        // Half a step up takes the reduction from 1.5 to 2.0. The sum in lbDeputat(3) has to
        // follow, since it is the only reduction of this teacher.
        klickeLabel(f_->lbErmäßigung(1), Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(f_->lbErmäßigung(1)->text(), QString(" 2,0"));
        QCOMPARE(f_->lbDeputat(3)->text(), QString("2,0"));
        // The answer has to wait in the queue before the click, because the question comes up
        // while the click is being handled.
        dialoge_->antworten << Antwort::Ja;
        f_->cmdAktion(5)->click();
        const LehrerSatz l = gespeicherterLehrer(1);
        // The file takes over the sorted order of the form: M, stored in row 2 at the start, is
        // now in row 1.
        QCOMPARE(l.Lehrauftrag[1].StdPlan, QString("20.0"));
        QCOMPARE(l.Lehrauftrag[2].StdPlan, QString(" 4.5"));
        QCOMPARE(l.Ermaessigung.Std[1], QString(" 2.0"));
        QCOMPARE(l.Deputat.ErmaessigungStd, QString(" 2.0"));
        QCOMPARE(f_->lbStd(2)->text(), QString(" 4,5"));
    }

    void headingWordsStandOverTheirColumns_data()
    {
        // The same check runs for the planned and the actual half of the form. Heading and columns
        // are passed by object name, so renaming a widget in the form breaks the rows below.
        QTest::addColumn<QString>("kopf");
        QTest::addColumn<QString>("fach");
        QTest::addColumn<QString>("std");
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<QString>("kopplung");
        QTest::newRow("planned") << "Label1_0"
                                 << "tbFach_1"
                                 << "lbStd_1"
                                 << "tbKlasse1_1"
                                 << "tbKlasse2_1";
        QTest::newRow("actual") << "Label1_1"
                                << "tbFach2_1"
                                << "lbStd2_1"
                                << "tbKlasse12_1"
                                << "tbKlasse22_1";
    }
    void headingWordsStandOverTheirColumns()
    {
        // The heading's words were spaced with blanks for another font: in any font each stands
        // within its column ("NR" just before the subjects), not half a column on.
        QFETCH(QString, kopf);
        auto* k = f_->findChild<Spaltenkopf*>(kopf);
        QVERIFY(k);
        // The words are compared without the blanks between them, because those depend on the
        // font. The two headings differ in the spelling of the first word.
        QCOMPARE(
            k->text().split(QLatin1Char(' '), Qt::SkipEmptyParts),
            (QStringList{kopf == QStringLiteral("Label1_0") ? "NR" : "Nr", "Fach", "Std", "Klasse", "Kopplungen"}));
        // Gives the x position at which each word starts, measured from the left edge of the
        // heading.
        const QList<int> anfang = k->wortAnfaenge();
        QCOMPARE(anfang.size(), 5);
        // Maps the column and the heading to the form first and subtracts, so the rectangle is in
        // the heading's own coordinates and can be compared with anfang even if the two have
        // different parents.
        const auto spalte = [&](const QString& name) {
            const auto* w = f_->findChild<QWidget*>(name);
            return QRect(w->mapTo(f_, QPoint(0, 0)) - k->mapTo(f_, QPoint(0, 0)), w->size());
        };
        QFETCH(QString, fach);
        QFETCH(QString, std);
        QFETCH(QString, klasse);
        QFETCH(QString, kopplung);
        QVERIFY(anfang[0] + QFontMetrics(k->font()).horizontalAdvance(QStringLiteral("NR")) <= spalte(fach).left());
        // Word 0 belongs to no column and was checked above, so the four columns pair with words 1
        // to 4.
        int i = 1;
        for (const QString& name : {fach, std, klasse, kopplung}) {
            const QRect r = spalte(name);
            // A word must start in the left half of its column. For a column at x 100 with width
            // 40, starts from 100 to 119 pass and 120 fails.
            QVERIFY2(anfang[i] >= r.left() && anfang[i] < r.left() + r.width() / 2, qPrintable(name));
            ++i;
        }
    }

    void clicksOnTheAccountAndTheOpenHoursColour()
    {
        // One more planned hour: nothing open, pink.
        klickeLabel(f_->lbStd(2), Qt::LeftButton, Qt::ControlModifier);
        // Two half steps take D from 4.5 to 5.5, planned hours from 24.5 to 25.5 and open hours
        // from 1.0 to 0.0. Zero has its own colour, unlike the red for hours still open.
        klickeLabel(f_->lbStd(2), Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(f_->lbStd(2)->text(), QString(" 5,5"));
        QCOMPARE(f_->lbDeputat(6)->text(), QString("25,5"));
        QCOMPARE(f_->lbDeputat(7)->text(), QString("0,0"));
        QCOMPARE(hintergrund(f_->lbDeputat(7)), QColor(255, 192, 192));
        QVERIFY(f_->geaendert());
        // A click on the hours puts the focus on the subject of the same row, while a click on the
        // account puts it on the first row.
        QCOMPARE(fokusName(), QString("tbFach_2"));
        // Extra work: left +1, Shift changes nothing; the sums take no clicks.
        klickeLabel(f_->lbDeputat(5));
        QCOMPARE(f_->lbDeputat(5)->text(), QString("2,0"));
        klickeLabel(f_->lbDeputat(5), Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(f_->lbDeputat(5)->text(), QString("2,0"));
        // Extra work went from 1.0 to 2.0, so the open hours rose from 0.0 to 1.0. The click on
        // that sum must leave it so, since it is calculated and not entered.
        klickeLabel(f_->lbDeputat(7));
        QCOMPARE(f_->lbDeputat(7)->text(), QString("1,0"));
        QCOMPARE(fokusName(), QString("tbFach_1"));
        // The old balance goes below zero, but not out of its field.
        for (int i = 0; i < 12; ++i)
            klickeLabel(f_->lbDeputat(4), Qt::RightButton);
        // Eight of the twelve clicks lead from -1.0 to -9.0. The other four have no effect,
        // because -10.0 needs five characters and the field holds four.
        QCOMPARE(f_->lbDeputat(4)->text(), QString("-9,0"));
    }

    void reductionsNeedTheirKindAndClearAtZero()
    {
        // Reduction 2 has no kind yet, so the click gives a message and the hours stay blank.
        klickeLabel(f_->lbErmäßigung(2));
        QCOMPARE(dialoge_->letzterText(), QString("Bitte geben Sie zuerst die Ermäßigungsbezeichnung ein!"));
        QCOMPARE(f_->lbErmäßigung(2)->text(), QString("    "));
        // The kind from the list of official codes, then hours.
        dialoge_->fenster << [](Fenster& w) {
            auto* liste = w.findChild<QListWidget*>();
            QVERIFY(liste && liste->count() == 26);
            // The row is picked inside the callback, while the list is open; afterwards the window
            // is gone.
            Testhilfen::zeileDoppelklicken(liste, 0);
        };
        klickeLabel(f_->lbErmäßigungArt(2));
        QCOMPARE(dialoge_->fensterGezeigt.last(), QString("frmAbkürzungen"));
        QCOMPARE(f_->lbErmäßigungArt(2)->text(), QString("  ")); // no Abkuerz.PVQ: a blank line
        // The list had just a blank line to offer, so the kind is set directly to get past the
        // check for a missing one.
        f_->ErmaessigungsartSetzen(2, "CD");
        // 0.5 is added to the 1.5 of reduction 1, which gives the sum of 2.0, and the text box of
        // reduction 2 appears.
        klickeLabel(f_->lbErmäßigung(2), Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(f_->lbErmäßigung(2)->text(), QString(" 0,5"));
        QVERIFY(!f_->tbErmText(2)->isHidden());
        QCOMPARE(f_->lbDeputat(3)->text(), QString("2,0"));
        // A whole step down from 0.5 clears the reduction.
        klickeLabel(f_->lbErmäßigung(2), Qt::RightButton);
        QCOMPARE(f_->lbErmäßigungArt(2)->text(), QString("  "));
        QCOMPARE(f_->lbErmäßigung(2)->text(), QString("    "));
        QVERIFY(f_->tbErmText(2)->isHidden());
        QCOMPARE(f_->lbDeputat(3)->text(), QString("1,5"));
    }

    void savingWritesThePlannedColumnAtTheTeachersOffsets()
    {
        klickeLabel(f_->scrLehrer, Qt::LeftButton); // nothing changed: no question
        f_->scrLehrer->setValue(2);
        QCOMPARE(f_->tbLehrer->text(), QString("Sc  "));
        // Sc's rows are typed with D before M, so saving has to sort them. 5a brings no hours for
        // D, as its level has none in the hour table, so the single click on row 1 gives exactly
        // 1.0.
        tippen("tbFach_1", "D");
        tippen("tbKlasse1_1", "5a");
        tippen("tbFach_2", "M");
        klickeLabel(f_->lbStd(2));
        klickeLabel(f_->lbStd(2));
        klickeLabel(f_->lbStd(1));
        klickeLabel(f_->lbDeputat(5));
        // A print job meanwhile reads another teacher into the shared buffer.
        AktLehrer = lehrerMue();
        dialoge_->antworten << Antwort::Ja;
        f_->cmdAktion(5)->click();
        QCOMPARE(dialoge_->gezeigt.last().text, QString("Sollen die Angaben gespeichert werden?"));
        QCOMPARE(dialoge_->gezeigt.last().titel, QString("Anfrage..."));
        QVERIFY(!f_->geaendert());

        // The checks use fixed byte positions instead of reading the record back, because a layout
        // changed for reading and writing alike would pass unnoticed otherwise.
        const QByteArray datei = Testhilfen::dateiInhalt(PfadLEH);
        // Records are 1967 bytes long and follow each other without a gap, so record 2 starts at
        // byte 1967.
        const qsizetype n = (2 - 1) * 1967;
        QCOMPARE(datei.mid(n + 0, 4), QByteArray("Sc  "));
        QCOMPARE(datei.mid(n + 6, 7), QByteArray("Schmidt"));
        QCOMPARE(datei.mid(n + 95, 4), QByteArray("-2.0"));    // OffenStd: 0 + 1 - 3
        QCOMPARE(datei.mid(n + 99, 4), QByteArray(" 1.0"));    // MehrarbeitStd
        QCOMPARE(datei.mid(n + 107, 4), QByteArray(" 3.0"));   // VerplantStd
        QCOMPARE(datei.mid(n + 603, 20), QByteArray(20, ' ')); // AGText(1)
        // Rows sorted descending by subject: M first.
        QCOMPARE(datei.mid(n + 691, 4), QByteArray("M   ")); // FachPlan row 1
        QCOMPARE(datei.mid(n + 699, 4), QByteArray(" 2.0")); // StdPlan row 1
        QCOMPARE(datei.mid(n + 727, 4), QByteArray("    ")); // KlassePlan(1) row 1
        // One assignment row takes 64 bytes, so row 2 has its subject at 691 + 64 = 755 and its
        // main class at 727 + 64 = 791, counted from the start of the record.
        QCOMPARE(datei.mid(n + 64 + 691, 4), QByteArray("D   "));
        QCOMPARE(datei.mid(n + 64 + 727, 4), QByteArray("5a  "));
        // Teacher 1 is untouched.
        QCOMPARE(gespeicherterLehrer(1), gespeichert(lehrerMue()));
        QCOMPARE(f_->tbFach(1)->text(), QString("M"));
    }

    void savingFollowsATeacherMovedMeanwhile()
    {
        // Raises Mü's extra work from 1.0 to 2.0, the value looked for after the swap.
        klickeLabel(f_->lbDeputat(5));
        // The teacher grid swaps the two teachers while the form shows Mü.
        const QByteArray datei = Testhilfen::dateiInhalt(PfadLEH);
        // Puts record 2 before record 1 and keeps whatever follows them. The form's number 1 now
        // points to Sc.
        Testhilfen::dateiSchreiben(PfadLEH, datei.mid(1967, 1967) + datei.left(1967) + datei.mid(2 * 1967));
        dialoge_->antworten << Antwort::Ja;
        f_->cmdAktion(5)->click();
        // The form must find its teacher by the short name and not by the old number. Writing to
        // record 1 would replace Sc and leave Mü in the file twice.
        QCOMPARE(gespeicherterLehrer(1).Kurz, QString("Sc  "));
        QCOMPARE(gespeicherterLehrer(1).Deputat.MehrarbeitStd, QString(" 0.0"));
        QCOMPARE(gespeicherterLehrer(2).Kurz, QString("Mü  "));
        QCOMPARE(gespeicherterLehrer(2).Deputat.MehrarbeitStd, QString(" 2.0"));
        // After saving, the form and its scroll bar stand on the new number, so the next step or
        // save starts from the right record.
        QCOMPARE(f_->LehrNrDep, int16_t(2));
        QCOMPARE(f_->scrLehrer->value(), 2);
    }

    void browsingAsksAndDropsOnNo()
    {
        klickeLabel(f_->lbDeputat(1));
        // Entering the teacher field asks too; "Nein" keeps the changes for now.
        dialoge_->antworten << Antwort::Nein;
        // Focus alone raises the question, before anything is typed. Here \"Nein\" leaves the
        // change pending, while at a real change of teacher it drops it.
        feld("tbLehrer")->setFocus();
        QCOMPARE(dialoge_->gezeigt.size(), 1);
        QVERIFY(f_->geaendert());
        dialoge_->antworten << Antwort::Nein;
        f_->scrLehrer->setValue(2);
        QCOMPARE(dialoge_->gezeigt.last().text, QString("Sollen die Änderungen gespeichert werden?"));
        QCOMPARE(f_->tbLehrer->text(), QString("Sc  "));
        // The expected teacher is brought into stored form first, because the file pads short
        // texts: \"Mü\" comes back as \"Mü  \".
        QCOMPARE(gespeicherterLehrer(1), gespeichert(lehrerMue()));
        QVERIFY(!f_->geaendert());
    }

    void scrollArrowCancelKeepsTeacherAndBar()
    {
        klickeLabel(f_->lbDeputat(1));
        dialoge_->antworten << Antwort::Abbrechen;
        // The bar has already moved to 2 when the question appears, so cancelling has to set it
        // back to 1. That must not raise a second question, which the count of one dialog checks.
        f_->scrLehrer->setValue(2);
        QCOMPARE(dialoge_->gezeigt.size(), 1);
        QCOMPARE(dialoge_->gezeigt.last().knoepfe, Knoepfe::JaNeinAbbrechen);
        QCOMPARE(f_->scrLehrer->value(), 1);
        QCOMPARE(f_->LehrNrDep, int16_t(1));
        QCOMPARE(f_->tbLehrer->text(), QString("Mü  "));
        QCOMPARE(f_->lbDeputat(1)->text(), QString("28,0"));
        QVERIFY(f_->geaendert());
        // "Ja" saves and goes one teacher on.
        dialoge_->antworten << Antwort::Ja;
        f_->scrLehrer->setValue(2);
        // Two dialogs in all: the cancelled one and this one. The change survived the cancel, so
        // \"Ja\" still has 28.0 to write.
        QCOMPARE(dialoge_->gezeigt.size(), 2);
        QCOMPARE(f_->tbLehrer->text(), QString("Sc  "));
        QCOMPARE(gespeicherterLehrer(1).Deputat.BezahltStd, QString("28.0"));
    }

    // Row 3 of Mü's record as the assignment overview stores it: RK in 7b.
    void overviewStoresRk7b()
    {
        // Reads the current record and changes row 3 alone, so the rest of the teacher stays as it
        // is while the open form still holds the older state.
        LehrerSatz l = gespeicherterLehrer(1);
        l.Lehrauftrag[3].FachPlan = "RK";
        l.Lehrauftrag[3].StdPlan = " 2.0";
        l.Lehrauftrag[3].KlassePlan[1] = "7b";
        Satzdatei(PfadLEH, LehrerSatz::Laenge).schreiben(1, l);
    }
    // Gives the first five planned rows as \"subject class\". An unused row becomes a single
    // blank, so the expected lists also show where the filled rows end.
    QStringList geplanteFaecher(const LehrerSatz& l)
    {
        QStringList faecher;
        for (const LehrauftragSatz& z : l.Lehrauftrag)
            faecher << Trimmen(z.FachPlan) + QLatin1Char(' ') + Trimmen(z.KlassePlan[1]);
        return faecher.mid(0, 5);
    }

    void savingKeepsARowStoredMeanwhile()
    {
        overviewStoresRk7b();
        klickeLabel(f_->lbDeputat(1));
        // The form fills row 3 too, the very row that has meanwhile got RK in the file. Saving
        // must keep both entries instead of letting one replace the other.
        tippen("tbFach_3", "M");
        tippen("tbKlasse1_3", "5a");
        dialoge_->antworten << Antwort::Ja;
        f_->cmdAktion(5)->click();
        const LehrerSatz l = gespeicherterLehrer(1);
        QCOMPARE(l.Deputat.BezahltStd, QString("28.0"));
        QCOMPARE(geplanteFaecher(l), QStringList({"RK 7b", "M 5a", "M 7a", "D 7a", " "}));
        // 24.5 from before and 2.0 for RK make 26.5; M in 5a has no hours. Open hours are then
        // 28.0 + 1.0 - 2.0 - 1.5 + 1.0 - 26.5 = 0.0, so the account is worked out again after the
        // rows are merged.
        QCOMPARE(l.Deputat.VerplantStd, QString("26.5"));
        QCOMPARE(l.Deputat.OffenStd, QString(" 0.0"));
        // The form shows the record as stored.
        QCOMPARE(f_->tbFach(1)->text(), QString("RK"));
        QCOMPARE(f_->lbDeputat(6)->text(), QString("26,5"));
    }

    void activationShowsARowStoredMeanwhile_data()
    {
        // With a change pending the form has to merge the stored row into its own state; without
        // one it can simply show the record again.
        QTest::addColumn<bool>("geaendert");
        QTest::newRow("nothing changed here") << false;
        QTest::newRow("paid hours changed here") << true;
    }
    void activationShowsARowStoredMeanwhile()
    {
        QFETCH(bool, geaendert);
        if (geaendert)
            klickeLabel(f_->lbDeputat(1));
        overviewStoresRk7b();
        QWidget anderes;
        // The form reads the file again when it becomes active, so another window has to take the
        // activation from it first.
        QVERIFY(Testhilfen::aktivieren(&anderes));
        QVERIFY(Testhilfen::aktivieren(f_));
        QCOMPARE(f_->tbFach(1)->text(), QString("RK"));
        QCOMPARE(f_->tbKlasse1(1)->text(), QString("7b  "));
        QCOMPARE(f_->lbDeputat(6)->text(), QString("26,5"));
        // The hours clicked here stay at 28,0 although the file still says 27.0, and the form
        // still counts as changed. Without a click it must not count as changed because of the
        // reload.
        QCOMPARE(f_->lbDeputat(1)->text(), QString(geaendert ? "28,0" : "27,0"));
        QCOMPARE(f_->geaendert(), geaendert);
        if (!geaendert)
            return;
        dialoge_->antworten << Antwort::Ja;
        f_->cmdAktion(5)->click();
        // The merged row is saved once. Had the form taken RK for a row of its own, it would
        // appear twice here.
        QCOMPARE(geplanteFaecher(gespeicherterLehrer(1)), QStringList({"RK 7b", "M 7a", "D 7a", " ", " "}));
        QCOMPARE(gespeicherterLehrer(1).Deputat.BezahltStd, QString("28.0"));
    }

    void openHoursShowInFullWithAComma()
    {
        // 20 rows of 2 hours against 26.5 paid: -13.5 open, which the 4-character field keeps as -14.
        LehrerSatz l = Testhilfen::lehrer("L05");
        l.Deputat.BezahltStd = "26.5";
        for (int i = 1; i <= 20; ++i) {
            l.Lehrauftrag[i].FachPlan = "M";
            l.Lehrauftrag[i].StdPlan = " 2.0";
            l.Lehrauftrag[i].KlassePlan[1] = "7a";
        }
        // Replaces Sc in record 2. The form has shown record 1 so far, so the step to 2 reads the
        // new teacher.
        Satzdatei(PfadLEH, LehrerSatz::Laenge).schreiben(2, l);
        f_->scrLehrer->setValue(2);
        QCOMPARE(f_->lbDeputat(6)->text(), QString("40,0"));
        QCOMPARE(f_->lbDeputat(7)->text(), QString("-13,5"));
        QCOMPARE(f_->lbDeputat(1)->text(), QString("26,5"));
        klickeLabel(f_->lbDeputat(1), Qt::LeftButton, Qt::ControlModifier);
        // Half an hour more paid gives -13,0. Had the form gone on from a rounded -14, it would
        // show -13,5.
        QCOMPARE(f_->lbDeputat(7)->text(), QString("-13,0"));
        klickeLabel(f_->lbDeputat(1), Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(f_->lbDeputat(7)->text(), QString("-12,5"));
        dialoge_->antworten << Antwort::Ja;
        f_->cmdAktion(5)->click();
        QCOMPARE(gespeicherterLehrer(2).Deputat.BezahltStd, QString("27.5"));
        // 27.5 - 40.0 is -12.5, five characters for a field of four, so it is stored as a whole
        // number, with the half rounded away from zero. The label keeps -12,5 even after saving,
        // because it comes from the calculation and not from this field.
        QCOMPARE(gespeicherterLehrer(2).Deputat.OffenStd, QString(" -13"));
        QCOMPARE(f_->lbDeputat(7)->text(), QString("-12,5"));
    }

    void commentBoxesTakeTypingAndShowTextsFromTheirStart()
    {
        // Paid hours shown: their comment box, blank in the record, shows empty.
        QLineEdit* kommentar = feld("tbDeputat_1");
        QVERIFY(kommentar->isVisibleTo(f_));
        QCOMPARE(kommentar->text(), QString());
        // A real click in the middle of the box, so the test also notices if something lies over
        // it or it takes no input.
        QTest::mouseClick(kommentar, Qt::LeftButton, {}, QPoint(kommentar->width() / 2, kommentar->height() / 2));
        QTest::keyClicks(kommentar, "Teilzeit");
        QCOMPARE(kommentar->text(), QString("Teilzeit"));
        QTest::keyClicks(kommentar, " an zwei Tagen und mehr");
        dialoge_->antworten << Antwort::Ja;
        f_->cmdAktion(5)->click();
        // The field holds 20 characters, so the text ends after \"Tag\". Comments are counted from
        // 1 and the boxes from 0, so tbDeputat_1 belongs to Kommentar[2].
        QCOMPARE(gespeicherterLehrer(1).Deputat.Kommentar[2], QString("Teilzeit an zwei Tag"));
        // A stored text shows from its start.
        QCOMPARE(kommentar->text(), QString("Teilzeit an zwei Tag"));
        QCOMPARE(kommentar->cursorPosition(), 0);
        QCOMPARE(f_->tbErmText(1)->text(), QString("Schulleitung"));
        QCOMPARE(f_->tbErmText(1)->cursorPosition(), 0);
    }

    void scrollingChecksTheFieldBeingTyped()
    {
        QString titel;
        // The callback just notes the title and picks nothing, so the wrong entry stays in the
        // field.
        dialoge_->fenster << [&](Fenster& w) { titel = w.windowTitle(); };
        feld("tbFach_3")->setFocus();
        QTest::keyClicks(feld("tbFach_3"), "XY");
        // Moving the bar does not take the focus from the field, so the check made on leaving it
        // would not run by itself. The step must check the entry first and stay on teacher 1 if it
        // fails.
        f_->scrLehrer->setValue(2);
        QCOMPARE(titel, QString("Liste der Fächer"));
        QCOMPARE(f_->scrLehrer->value(), 1);
        QCOMPARE(f_->LehrNrDep, int16_t(1));
        QCOMPARE(f_->tbFach(3)->text(), QString("XY"));
        // A valid entry goes with the question.
        QTest::keyClick(feld("tbFach_3"), Qt::Key_Backspace);
        QTest::keyClick(feld("tbFach_3"), Qt::Key_Backspace);
        QTest::keyClicks(feld("tbFach_3"), "D");
        dialoge_->antworten << Antwort::Ja;
        f_->scrLehrer->setValue(2);
        QCOMPARE(f_->LehrNrDep, int16_t(2));
        // With both D rows sorted behind M, row 3 holds a D whichever of the two comes first.
        QCOMPARE(gespeicherterLehrer(1).Lehrauftrag[3].FachPlan, QString("D   "));
    }

    void unknownTeacherKeepsTheOneShown()
    {
        QStringList titel;
        dialoge_->fenster << [&](Fenster& w) { titel << w.windowTitle(); };
        feld("tbLehrer")->setFocus();
        QTest::keyClicks(feld("tbLehrer"), "Xy");
        QTest::keyClick(feld("tbLehrer"), Qt::Key_Tab);
        QCOMPARE(titel, QStringList{"Liste der Lehrer"});
        // The list was closed without a choice, so the focus returns to the field, and number and
        // long name still belong to Mü.
        QCOMPARE(fokusName(), QString("tbLehrer"));
        QCOMPARE(f_->LehrNrDep, int16_t(1));
        QCOMPARE(f_->lbLang->text(), QString(" HrMüller"));
        // Not even the close box leaves the field while it names no teacher.
        dialoge_->fenster << [&](Fenster& w) { titel << w.windowTitle(); };
        // Closing runs the same check, so the list opens a second time and the form stays. f_ is
        // tested as well, since a closed form may no longer exist.
        f_->close();
        QVERIFY(f_ && f_->istGeladen());
        QCOMPARE(titel.size(), 2);
        Testhilfen::eingeben("Sc");
        QCOMPARE(f_->LehrNrDep, int16_t(2));
        QCOMPARE(f_->lbLang->text(), QString(" Schmidt"));
    }

    void rowsFillFromTheTopAndClassesFromTheLeft()
    {
        // Mü has two filled rows, so row 3 is the first free one: focus on a later row is sent
        // there, and a class without a subject sends it to its subject.
        fokusPruefen("tbFach_5", "tbFach_3");
        fokusPruefen("tbKlasse1_3", "tbFach_3");
        tippen("tbFach_3", "M");
        // Within a row the first empty class takes the focus. Row 3 has none, so that is the main
        // class; row 2 has 7a and 7b, so that is the third.
        fokusPruefen("tbKlasse3_3", "tbKlasse1_3");
        fokusPruefen("tbKlasse4_2", "tbKlasse3_2");
        // Enter moves on like Tab: from the subject to the main class.
        feld("tbFach_3")->setFocus();
        QTest::keyClick(feld("tbFach_3"), Qt::Key_Return);
        // Waits for the focus, because it may arrive through the event loop after the key has been
        // handled.
        QTRY_COMPARE(fokusName(), QString("tbKlasse1_3"));
    }

    void unknownOrPlaceholderSubjectIsRefusedWithTheList_data()
    {
        QTest::addColumn<QString>("fach");
        QTest::newRow("unknown") << "XY";
        QTest::newRow("placeholder") << "---";
    }
    void unknownOrPlaceholderSubjectIsRefusedWithTheList()
    {
        QFETCH(QString, fach);
        QStringList zeilen;
        QString titel;
        // Notes the three subjects and then picks the second, D, so the rejected entry is replaced
        // by a valid one and the focus stays in the field.
        dialoge_->fenster << [&](Fenster& w) {
            auto& liste = static_cast<frmListen&>(w);
            titel = liste.windowTitle();
            for (int i = 0; i < liste.libListe->count(); ++i)
                zeilen << liste.libListe->item(i)->text();
            Testhilfen::zeileDoppelklicken(liste.libListe, 1);
        };
        tippen("tbFach_3", fach);
        QCOMPARE(titel, QString("Liste der Fächer"));
        QCOMPARE(zeilen.size(), 3);
        QVERIFY(zeilen[0].startsWith("M   \tMathematik"));
        QCOMPARE(fokusName(), QString("tbFach_3"));
        QCOMPARE(f_->tbFach(3)->text(), QString("D   "));
    }

    void workingGroupBoxesFollowTheirRows()
    {
        tippen("tbFach_3", "AG2");
        // agBox gives the number of the text box that belongs to a row, or 0 if there is none. AG2
        // takes box 2.
        QCOMPARE(f_->agBox(3), 2);
        QVERIFY(!f_->tbAGText(2)->isHidden());
        // The box is moved to its row, level with the subject and starting where the main class
        // does.
        QCOMPARE(f_->tbAGText(2)->y(), f_->tbFach(3)->y());
        QCOMPARE(f_->tbAGText(2)->x(), f_->tbKlasse1(3)->x());
        f_->tbAGText(2)->setText("Theater");
        // An ordinary subject hides the box at once; its text stays.
        tippen("tbFach_3", "D");
        QCOMPARE(f_->agBox(3), 0);
        QVERIFY(f_->tbAGText(2)->isHidden());
        QCOMPARE(f_->tbAGText(2)->text(), QString("Theater"));
        // The number after AG is not always the box number: AG7 gets box 3.
        tippen("tbFach_3", "AG7");
        QCOMPARE(f_->agBox(3), 3);
        // Clearing the row by its hours empties and hides the box.
        klickeLabel(f_->lbStd(3), Qt::RightButton);
        QVERIFY(f_->tbAGText(3)->isHidden());
        QCOMPARE(f_->tbAGText(3)->text(), QString());
        QCOMPARE(f_->tbFach(3)->text(), QString("    "));
    }

    void mainClassTakesTheHoursOfItsLevel()
    {
        tippen("tbFach_3", "M");
        // 7a is of level 7, where subject 1 has 4 hours, so the blank hours become 4,0.
        tippen("tbKlasse1_3", "7a");
        QCOMPARE(f_->lbStd(3)->text(), QString(" 4,0"));
        // Hours already entered stay.
        tippen("tbFach_4", "D");
        // The hour table has 5 hours for D in level 7. The 1,0 clicked before the class is entered
        // must win over them.
        klickeLabel(f_->lbStd(4));
        tippen("tbKlasse1_4", "7b");
        QCOMPARE(f_->lbStd(4)->text(), QString(" 1,0"));
        // A working group is no subject of the hour table: no hours from its empty column.
        tippen("tbFach_5", "AG2");
        tippen("tbKlasse1_5", "7a");
        QCOMPARE(f_->lbStd(5)->text(), QString("    "));
        // An unknown class keeps the focus with the class list.
        QString titel;
        dialoge_->fenster << [&](Fenster& w) { titel = w.windowTitle(); };
        tippen("tbKlasse1_3", "9z");
        QCOMPARE(titel, QString("Liste der Klassen"));
        QCOMPARE(fokusName(), QString("tbKlasse1_3"));
    }

    void hoursClicksClearOrRefuse()
    {
        klickeLabel(f_->lbStd(3));
        QCOMPARE(dialoge_->letzterText(), QString("Bitte geben Sie zuerst ein Fach ein."));
        QCOMPARE(fokusName(), QString("tbFach_3"));
        QCOMPARE(f_->lbStd(3)->text(), QString("    "));
        // Ctrl+right on 4.5 leaves 4.0; a whole step down on 0.5 clears the row.
        klickeLabel(f_->lbStd(2), Qt::RightButton, Qt::ControlModifier);
        QCOMPARE(f_->lbStd(2)->text(), QString(" 4,0"));
        // The hours go 4.0, 3.0, 2.0, 1.0 here and then 0.5 with the half step, so the next whole
        // step would fall below zero.
        for (int i = 0; i < 3; ++i)
            klickeLabel(f_->lbStd(2), Qt::RightButton);
        klickeLabel(f_->lbStd(2), Qt::RightButton, Qt::ControlModifier);
        QCOMPARE(f_->lbStd(2)->text(), QString(" 0,5"));
        klickeLabel(f_->lbStd(2), Qt::RightButton);
        QCOMPARE(f_->lbStd(2)->text(), QString("    "));
        QCOMPARE(f_->tbFach(2)->text(), QString("    "));
        QCOMPARE(f_->tbKlasse1(2)->text(), QString("    "));
        QCOMPARE(f_->tbKlasse2(2)->text(), QString("    "));
        // With D gone the 20.0 hours of M are left, so a cleared row also leaves the sum.
        QCOMPARE(f_->lbDeputat(6)->text(), QString("20,0"));
    }

    void blankedCoupledClassCloseTheGap()
    {
        // Row 2 already has 7a and 7b, so these two fill places 3 and 4. When place 3 is blanked,
        // the fourth class moves up, since the classes must stand without a gap.
        f_->tbKlasse3(2)->setText("5a  ");
        f_->tbKlasse4(2)->setText("7a  ");
        tippen("tbKlasse3_2", "");
        QCOMPARE(f_->tbKlasse2(2)->text(), QString("7b  "));
        QCOMPARE(f_->tbKlasse3(2)->text(), QString("7a  "));
        QCOMPARE(f_->tbKlasse4(2)->text(), QString("    "));
    }

    void comparisonWalksRowByRow_data()
    {
        // In the first case the planned order is 7a,7b and the actual one 7b,7a, which must count
        // as equal. In the last case D has two classes and E one, so a single window reports
        // subject and classes together.
        QTest::addColumn<QStringList>("ist"); // subject|hours|classes of actual rows 1 and 2
        QTest::addColumn<QStringList>("zeilen");
        QTest::newRow("equal, coupled classes in any order")
            << QStringList{"M|20,0|7a", "D| 4,5|7b,7a"} << QStringList{};
        QTest::newRow("hours differ") << QStringList{"M|19,0|7a", "D| 4,5|7a,7b"}
                                      << QStringList{"|Stundenzahlen ungleich!|"};
        QTest::newRow("subjects and classes differ")
            << QStringList{"M|20,0|7a", "E| 4,5|7a"} << QStringList{"Fächer ungleich!||Klassen stimmen nicht überein!"};
    }
    void comparisonWalksRowByRow()
    {
        QFETCH(QStringList, ist);
        QFETCH(QStringList, zeilen);
        for (int i = 1; i <= ist.size(); ++i) {
            const QStringList teile = ist[i - 1].split('|');
            f_->tbFach2(i)->setText(teile[0]);
            f_->lbStd2(i)->setText(teile[1]);
            const QStringList klassen = teile[2].split(',');
            // klasse2 takes the place of the class first and the row second.
            for (int m = 1; m <= klassen.size(); ++m)
                f_->klasse2(m, i)->setText(Kurz4(klassen[m - 1]));
        }
        QStringList gesehen;
        // One callback is queued for each window expected. The three parts are the lines for
        // subject, hours and classes, and a line without a difference stays empty.
        for (int k = 0; k < zeilen.size(); ++k)
            dialoge_->fenster << [&](Fenster& w) {
                auto& n = static_cast<frmNachricht&>(w);
                gesehen << n.lbZeile(1)->text() + "|" + n.lbZeile(2)->text() + "|" + n.lbZeile(3)->text();
            };
        // The actual column was filled past the form's own buttons, so the comparison has to be
        // enabled by hand.
        f_->cmdAktion(4)->setEnabled(true);
        f_->cmdAktion(4)->click();
        QVERIFY(!f_->cmdAktion(4)->isEnabled());
        // A timer walks the rows, so the click returns before the result is known. The test waits
        // until the timer has stopped and then looks at the windows.
        QTRY_VERIFY(!f_->Timer1->isActive());
        QCOMPARE(gesehen, zeilen);
        // The message that all is equal must be missing as soon as one row differs.
        QCOMPARE(dialoge_->gezeigt.isEmpty() ? QString() : dialoge_->letzterText(),
                 zeilen.isEmpty() ? QString("Lehraufträge sind gleich!") : QString());
        if (zeilen.isEmpty())
            QCOMPARE(dialoge_->gezeigt.last().titel, QString("Feststellung..."));
    }

    void comparisonOfTwentyFullRowsEndsAfterTheLast()
    {
        // With all 20 rows filled there is no empty row to end the comparison, so it has to stop
        // at the last row by itself.
        for (int i = 1; i <= 20; ++i) {
            f_->tbFach(i)->setText("M");
            f_->lbStd(i)->setText(" 1,0");
            f_->tbKlasse1(i)->setText("7a  ");
            f_->tbFach2(i)->setText("M   ");
            f_->lbStd2(i)->setText(" 1,0");
            f_->tbKlasse12(i)->setText("7a  ");
            // Row 2 still has the coupled class 7b from Mü's record, which would make that row
            // differ.
            for (int m = 2; m <= 6; ++m)
                f_->klasse(m, i)->setText("    ");
        }
        f_->cmdAktion(4)->setEnabled(true);
        f_->cmdAktion(4)->click();
        QTRY_VERIFY(!f_->Timer1->isActive());
        QCOMPARE(dialoge_->letzterText(), QString("Lehraufträge sind gleich!"));
        // Every row is white again.
        QCOMPARE(hintergrund(f_->tbFach(20)), QColor(Qt::white));
    }

    void assignmentsInThePlanFillTheActualColumn()
    {
        f_->cmdAktion(1)->click();
        QCOMPARE(f_->lbTitel->text(), QString(" HrMüller               Lehraufträge im aktuellen Stundenplan"));
        QVERIFY(f_->cmdAktion(4)->isEnabled());
        // No lessons in the timetables: nothing taught, the whole paid load still to balance.
        QCOMPARE(f_->lbDeputat2(6)->text(), QString("0,0"));
        // The same account as in the planned column, but with 0.0 hours taught: 27.0 + 1.0 - 2.0 -
        // 1.5 + 1.0 = 25.5.
        QCOMPARE(f_->lbDeputat2(7)->text(), QString("25,5"));
        QCOMPARE(hintergrund(f_->lbDeputat2(7)), QColor(255, 0, 0));
        // Another teacher empties it.
        f_->scrLehrer->setValue(2);
        QVERIFY(f_->lbTitel->isHidden());
        QCOMPARE(f_->lbDeputat2(7)->text(), QString("0,0"));
    }

    void derivedAssignmentsAreComparedAndSavedWithTheTeacher()
    {
        // Sc teaches M twice in 7a and D once in 7a coupled with 7b, and has planned the same.
        Testhilfen::klassenSchreiben(Testhilfen::Stundenplan{
            {"7a", 1, "M", "Sc"}, {"7a", 2, "M", "Sc"}, {"7a", 3, "D", "Sc"}, {"7b", 3, "D", "Sc"}});
        // The plan is stored with D first and its classes as 7b,7a, the reverse of what the
        // timetable yields, so the comparison passes only if neither order matters.
        LehrerSatz sc = gespeicherterLehrer(2);
        sc.Lehrauftrag[1].FachPlan = "D";
        sc.Lehrauftrag[1].StdPlan = " 1.0";
        sc.Lehrauftrag[1].KlassePlan[1] = "7b";
        sc.Lehrauftrag[1].KlassePlan[2] = "7a";
        sc.Lehrauftrag[2].FachPlan = "M";
        sc.Lehrauftrag[2].StdPlan = " 2.0";
        sc.Lehrauftrag[2].KlassePlan[1] = "7a";
        QByteArray datei = Testhilfen::dateiInhalt(PfadLEH);
        // Replaces exactly one record, the second, at byte 1967. The length of the file stays the
        // same.
        datei.replace(1967, 1967, Satzcodec::inBytes(sc));
        Testhilfen::dateiSchreiben(PfadLEH, datei);
        f_->scrLehrer->setValue(2);

        f_->cmdAktion(1)->click();
        QCOMPARE(f_->tbFach2(1)->text(), QString("M   "));
        QCOMPARE(f_->lbStd2(1)->text(), QString(" 2,0"));
        QCOMPARE(f_->tbKlasse12(1)->text(), QString("7a  "));
        QCOMPARE(f_->tbFach2(2)->text(), QString("D   "));
        // D is taught to 7a and 7b in the same period, so it is one hour with two classes and not
        // two: 2.0 + 1.0 = 3.0.
        QCOMPARE(f_->lbDeputat2(6)->text(), QString("3,0"));
        f_->cmdAktion(4)->click();
        QTRY_VERIFY(!f_->Timer1->isActive());
        QCOMPARE(dialoge_->letzterText(), QString("Lehraufträge sind gleich!"));

        // The derived rows go into the file with the teacher.
        klickeLabel(f_->lbDeputat(1));
        dialoge_->antworten << Antwort::Ja;
        f_->cmdAktion(5)->click();
        const LehrerSatz gespeichert2 = gespeicherterLehrer(2);
        QCOMPARE(Testhilfen::istZeilen(gespeichert2), QStringList({"M| 2.0|7a", "D| 1.0|7a,7b"}));
        QCOMPARE(gespeichert2.Deputat.UnterrichtetStd, QString(" 3.0"));
        QCOMPARE(gespeichert2.Deputat.BezahltStd, QString(" 1.0"));
    }

    void lastYearsAssignmentsNeedLastYearsTeacher()
    {
        // The three cases build on each other: no file from last year, then a file without the
        // teacher shown, then the teacher who is in it.
        f_->cmdAktion(2)->click();
        QCOMPARE(dialoge_->letzterText(), QString("Leider keine Lehrerdatei vom Vorjahr gefunden!"));
        LehrerSatz alt = Testhilfen::lehrer("Sc");
        // The file of last year holds Sc and not Mü, who is still shown, so the next click finds
        // the file but no teacher in it.
        Testhilfen::dateiSchreiben(DatenPfad + "LEH" + Vorjahr("_") + ".PVQ", saetzeBytes(QList<LehrerSatz>{alt}));
        f_->cmdAktion(2)->click();
        QCOMPARE(dialoge_->letzterText(), QString("Leider war diese Lehrperson im Vorjahr noch nicht an der Schule!"));
        QCOMPARE(dialoge_->gezeigt.last().titel, QString("Hinweis!"));
        QVERIFY(f_->lbTitel->isHidden());
        // Last year's teacher: the title says so; the class list still offers this year's classes.
        f_->scrLehrer->setValue(2);
        f_->cmdAktion(2)->click();
        QVERIFY(f_->lbTitel->text().endsWith("Lehraufträge im vergangenen Schuljahr"));
        QStringList zeilen;
        dialoge_->fenster << [&](Fenster& w) {
            auto& liste = static_cast<frmListen&>(w);
            for (int i = 0; i < liste.libListe->count(); ++i)
                zeilen << liste.libListe->item(i)->text();
        };
        tippen("tbFach_1", "M");
        tippen("tbKlasse1_1", "9z");
        // The classes come in the order of this year's file. Had the class list been left on last
        // year's data after the button, the choice for the plan would be wrong.
        QCOMPARE(zeilen, QStringList({"7a  ", "7b  ", "5a  "}));
    }

    void closingAsksAndSaves()
    {
        // One click raises the regular hours from 27.0 to 28.0, so closing has something to ask
        // about.
        klickeLabel(f_->lbDeputat(0));
        dialoge_->antworten << Antwort::Ja;
        f_->close();
        QCOMPARE(dialoge_->letzterText(), QString("Sollen die Änderungen gespeichert werden?"));
        QCOMPARE(gespeicherterLehrer(1).Deputat.RegelStd, QString("28.0"));
    }
};

// Creates the application the widgets need and runs the tests. The moc file has to be included
// below because the class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestFrmDeputatPlan)
#include "tst_frmDeputatPlan.moc"
