// The statistics window offscreen: its two evaluations reach the preview as the lists of their
// kind and variant from the teacher file, the hour balances reach the result window without
// touching the teacher file, the Realschule statistics sheet reaches the preview and the printer,
// and closing the window closes the print selection too.

#include "core/Dialogdienst.h"
#include "core/Programmstart.h"
#include "core/Puffer.h"
#include "core/Saetze.h"
#include "core/Schuljahr.h"
#include "platform/Druckerdialog.h"
#include "platform/SkriptDialoge.h"
#include "platform/Zeichenziel.h"
#include "platform/frmAnfrage.h"
#include "printing/FrmAuswahl.h"
#include "printing/FrmStatistik.h"
#include "printing/Listendruck.h"
#include "printing/ModDruck.h"
#include "printing/frmErgebnis.h"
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
#include <QRadioButton>
#include <QtTest>

using namespace Testhilfen;

// Runs each test in the same steps: set Profil and write the year's files, open the window with
// oeffnen(), queue the dialog answers and window handlers on dialoge_, then click a button of
// cmdAnfangsdaten and read what came out. The answers and handlers have to be queued before the
// click, because the modal windows open and close while click() is still running. Results are then
// read from aufrufe_, from an Ergebnis, from the preview or from the files on disk.
class TestFrmStatistik : public Druckfenstertestfall
{
    Q_OBJECT

    QPointer<FrmStatistik> f_;
    // Filled by the observer that init() installs, one entry per list call in the order of the
    // calls. A preview followed by a print therefore leaves two entries, the preview first.
    QList<Listenaufruf> aufrufe_;

    // Builds teachers named L1, L2 and so on, for tests where only their number matters. With 0
    // nothing is put into the file, so the window meets a year without teachers.
    void oeffnen(int lehrer)
    {
        std::vector<LehrerSatz> kollegium;
        for (int i = 0; i < lehrer; ++i)
            kollegium.push_back(Testhilfen::lehrer(QStringLiteral("L%1").arg(i + 1)));
        oeffnen(kollegium);
    }
    // Puts the given teachers over the first records of what lehrerdatei() returns and leaves the
    // rest as they are. The list must not be longer than that file, since saetze[i] is indexed
    // without a check.
    void oeffnen(const std::vector<LehrerSatz>& kollegium)
    {
        // Kept in a variable so that begin() and end() come from the same container.
        const auto datei = lehrerdatei();
        std::vector<LehrerSatz> saetze(datei.begin(), datei.end());
        for (size_t i = 0; i < kollegium.size(); ++i)
            saetze[i] = gespeichert(kollegium[i]);
        // Written before the window is created, so it finds these records already on disk. It also
        // means that a snapshot for a later comparison of the file has to be taken after
        // oeffnen().
        dateiSchreiben(PfadLEH, saetzeBytes(QList<LehrerSatz>(saetze.begin(), saetze.end())));
        f_ = new FrmStatistik;
        QVERIFY(aktivieren(f_));
    }
    // Teacher 1: paid 27, reductions 1, planned 24; teacher 2: paid 25, planned 26.
    static std::vector<LehrerSatz> beispielkollegium()
    {
        // The two teachers differ in school type, A with the helper's default and B with 2. This
        // lets the tests with several school types tell them apart by their paid hours: 27 for the
        // Realschule, 25 for the Hauptschule.
        LehrerSatz a = Testhilfen::lehrer(QStringLiteral("A")), b = Testhilfen::lehrer(QStringLiteral("B"), 2);
        a.Deputat.BezahltStd = QStringLiteral("27.0");
        // Padded with a blank to the four characters of the other hour values.
        a.Deputat.ErmaessigungStd = QStringLiteral(" 1.0");
        a.Lehrauftrag[1].FachPlan = QStringLiteral("M");
        a.Lehrauftrag[1].StdPlan = QStringLiteral("24.0");
        b.Deputat.BezahltStd = QStringLiteral("25.0");
        b.Lehrauftrag[1].FachPlan = QStringLiteral("D");
        b.Lehrauftrag[1].StdPlan = QStringLiteral("26.0");
        // Only B's planned lesson names a class. The loan hours test gives that class a type and
        // so decides whether B's 26 hours count as lent.
        b.Lehrauftrag[1].KlassePlan[1] = QStringLiteral("5a");
        return {a, b};
    }
    // The result window the next modal show brings, kept open for the test to read.
    struct Ergebnis
    {
        QStringList werte;
        QString titel, schulart;
        bool titelPasst = false;
    };
    // Queues a handler that copies the window's labels into e, then runs weiter if one was given.
    // It must be queued after the handlers of windows that appear earlier, such as the question
    // for the school type. e is held by reference and has to live until the click has returned.
    void ergebnisLesen(Ergebnis& e, std::function<void(frmErgebnis&)> weiter = {})
    {
        dialoge_->fenster << [&e, weiter](Fenster& w) {
            auto& fenster = dynamic_cast<frmErgebnis&>(w);
            // A hidden label is recorded as "-", so a comparison of the whole list also checks
            // which rows the window shows.
            for (QLabel* l : fenster.wert)
                e.werte << (l->isVisible() ? l->text() : QStringLiteral("-"));
            e.titel = fenster.lbBezeichnung->text();
            e.schulart = fenster.lbSchulArt->text();
            const QLabel* t = fenster.lbBezeichnung;
            // Measures the title in the label's own font, so a title too long for the label is
            // noticed even though text() would still return it in full.
            e.titelPasst = QFontMetrics(t->font()).horizontalAdvance(t->text()) <= t->width();
            if (weiter)
                weiter(fenster);
        };
    }

private slots:
    // Qt Test calls this before every test function and every data row. It hides the base class's
    // init(), which therefore has to be called here explicitly.
    void init()
    {
        Druckfenstertestfall::init();
        aufrufe_.clear();
        // A global that outlives the single test. Without the reset, the 7 from the absence times
        // row could still be there when a later test looks at it.
        ListenVariante = 0;
        ListenaufrufBeobachten([this](const Listenaufruf& a) { aufrufe_ << a; });
    }
    // Each row ties a button to the kind and variant its list call must carry: button 1 to kind
    // 10, variant 0, and button 5 to kind 1, variant 7.
    void evaluationsShowTheirListInThePreview_data()
    {
        QTest::addColumn<int>("knopf");
        QTest::addColumn<int>("druckArt");
        QTest::addColumn<int>("variante");
        QTest::newRow("reductions and working groups") << 1 << 10 << 0;
        QTest::newRow("absence times") << 5 << 1 << 7;
    }
    void evaluationsShowTheirListInThePreview()
    {
        QFETCH(int, knopf);
        QFETCH(int, druckArt);
        QFETCH(int, variante);
        oeffnen(2);
        QCOMPARE(f_->Label1->text(), QStringLiteral("Statistiken 2026/27"));
        QCOMPARE(f_->cmdAnfangsdaten(knopf)->text(), knopf == 1 ? QStringLiteral("Übersicht Ermäßigungen und AGs")
                                                                : QStringLiteral("Auswertung Abwesenheitszeiten"));
        // Answers the question whether to fit the preview to the screen, which the click brings up
        // and which is checked below.
        dialoge_->antworten << Antwort::Nein;
        f_->cmdAnfangsdaten(knopf)->click();
        QCOMPARE(aufrufe_.size(), 1);
        QCOMPARE(aufrufe_[0].druckArt, int16_t(druckArt));
        QCOMPARE(aufrufe_[0].variante, int16_t(variante));
        QCOMPARE(QFileInfo(aufrufe_[0].datei).fileName(), QStringLiteral("LEH2026_27.PVQ"));
        QVERIFY(!aufrufe_[0].drucker);
        QCOMPARE(ListenVariante, int16_t(variante));
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Vorschau dem Bildschirm anpassen?"));

        // "Ausdruck starten" prints the same evaluation.
        frmVorschau* v = Fenster::geladenes<frmVorschau>();
        QVERIFY(v && v->isVisible() && v->cmdDrucken(0)->isVisible());
        const QString pdf = umgebung_->daten(QStringLiteral("statistik.pdf"));
        // The hook stands in for the printer dialog. Returning true lets the printing go on, here
        // into a PDF file, while returning false counts as cancelled, as
        // resultWindowPrintsItsImage() shows.
        DruckerdialogHakenSetzen([&pdf](QPrinter& drucker) {
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(pdf);
            return true;
        });
        v->cmdDrucken(0)->click();
        // The print has to come as a second call with the same kind, variant and file, and differs
        // from the first only in having a printer.
        QCOMPARE(aufrufe_.size(), 2);
        QCOMPARE(aufrufe_[1].druckArt, int16_t(druckArt));
        QCOMPARE(aufrufe_[1].variante, int16_t(variante));
        QVERIFY(aufrufe_[1].drucker);
        QCOMPARE(QFileInfo(aufrufe_[1].datei).fileName(), QStringLiteral("LEH2026_27.PVQ"));
        QVERIFY(dateiInhalt(pdf).startsWith("%PDF-"));
    }

    void absenceTimesWithoutTeachersAreRefused()
    {
        oeffnen(0);
        f_->cmdAnfangsdaten(5)->click();
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Es wurden keine Lehrer gefunden!|Bitte geben Sie zunächst "
                                                         "unter Menüpunkt 'Ausgangsdaten'|Ihre Lehrer ein!"));
        QCOMPARE(dialoge_->gezeigt.last().titel, QStringLiteral("Hinweis..."));
        QVERIFY(aufrufe_.isEmpty());
        QVERIFY(!Fenster::geladenes<frmVorschau>());
    }

    void everyEvaluationIsOffered()
    {
        oeffnen(1);
        for (int i = 1; i <= 6; ++i)
            QVERIFY(f_->cmdAnfangsdaten(i)->isEnabled());
        // element(7) has to be null, which shows that the control array ends at the six buttons
        // checked above.
        QVERIFY(!f_->cmdAnfangsdaten.element(7));
    }

    void sheetInThePreviewPrintsLandscape()
    {
        Profil.Schulart = QStringLiteral("1");
        stundenplanSchreiben(Stundenplan{{"5a", 1, "M", "A"}, {"5a", 2, "D", "B"}}.klassen, {"M", "D"});
        oeffnen(beispielkollegium());
        // Taken after oeffnen(), which writes the file itself. The comparison at the end then
        // covers only the preview and the print.
        const QByteArray vorher = dateiInhalt(PfadLEH);
        dialoge_->antworten << Antwort::Nein;
        f_->cmdAnfangsdaten(4)->click();
        frmVorschau* v = Fenster::geladenes<frmVorschau>();
        QVERIFY(v && v->isVisible() && v->cmdDrucken(0)->isVisible());
        QCOMPARE(DruckArt, int16_t(30));
        // The cast to a reference throws if the preview draws on another kind of target, so the
        // test cannot go on with a wrong one.
        const auto& seiten = dynamic_cast<const Aufzeichnungsziel&>(v->ziel());
        QCOMPARE(seiten.seiten.size(), 1);
        QVERIFY(texte(seiten).join(QLatin1Char('|')).contains(QStringLiteral("Statistikbogen 5")));

        const QString pdf = umgebung_->daten(QStringLiteral("bogen.pdf"));
        DruckerdialogHakenSetzen([&pdf](QPrinter& drucker) {
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(pdf);
            return true;
        });
        v->cmdDrucken(0)->click();
        if (pdfWerkzeugeDa()) {
            const Pdfinhalt inhalt = pdfLesen(pdf);
            QCOMPARE(inhalt.seiten, 1);
            // The paper size is split at blanks, so "842 x 595" gives width 842 at index 0, the
            // "x" at 1 and height 595 at 2. Landscape means that the first is larger than the
            // third. Without the PDF tools only the file's signature is checked.
            const QStringList masse = inhalt.papier.split(QLatin1Char(' '));
            QVERIFY2(masse.size() > 2 && masse[0].toDouble() > masse[2].toDouble(), qPrintable(inhalt.papier));
            QVERIFY(inhalt.text.contains(QStringLiteral("Statistikbogen 5")));
        } else {
            QVERIFY(dateiInhalt(pdf).startsWith("%PDF-"));
        }
        QCOMPARE(dateiInhalt(PfadLEH), vorher);
        QCOMPARE(dialoge_->unbeantwortet, 0);
    }

    // A year without the Realschule subject file gets one, as every window's opener makes it: the
    // sheet comes out with empty subject headings.
    void sheetOnAYearWithoutTheSubjectFile()
    {
        Profil.Schulart = QStringLiteral("1");
        // Only the classes are written, not the subjects as in the test before. The check below
        // makes sure the subject file is really absent, otherwise its existence at the end would
        // prove nothing.
        Testhilfen::klassenSchreiben(Stundenplan{{"5a", 1, "M", "A"}});
        QVERIFY(!QFile::exists(PfadFRS));
        oeffnen(beispielkollegium());
        dialoge_->antworten << Antwort::Nein;
        f_->cmdAnfangsdaten(4)->click();
        frmVorschau* v = Fenster::geladenes<frmVorschau>();
        QVERIFY(v && v->isVisible());
        const QString gezeichnet = texte(dynamic_cast<const Aufzeichnungsziel&>(v->ziel())).join(QLatin1Char('|'));
        QVERIFY2(gezeichnet.contains(QStringLiteral("Statistikbogen 5")) &&
                     gezeichnet.contains(QStringLiteral("Summen")),
                 qPrintable(gezeichnet));
        QVERIFY(QFile::exists(PfadFRS));
        QCOMPARE(dialoge_->unbeantwortet, 0);
    }

    void sheetExplainsItselfOtherwise_data()
    {
        QTest::addColumn<QString>("schulart");
        QTest::addColumn<int>("lehrer");
        QTest::addColumn<QString>("text");
        // One teacher is present, so the refusal can only come from the school type. The second
        // row turns this round, with the right type and no teachers.
        QTest::newRow("Hauptschule") << "2" << 1 << "Dieser Statistikbogen ist nur für Realschulen notwendig!";
        QTest::newRow("no teachers") << "1" << 0
                                     << "Es wurden keine Lehrer gefunden!|Sie sollten zunächst unter Menüpunkt "
                                        "'Ausgangsdaten'|Ihre Lehrer eingegeben.";
    }
    void sheetExplainsItselfOtherwise()
    {
        QFETCH(QString, schulart);
        QFETCH(int, lehrer);
        QFETCH(QString, text);
        Profil.Schulart = schulart;
        oeffnen(lehrer);
        f_->cmdAnfangsdaten(4)->click();
        QCOMPARE(dialoge_->letzterText(), text);
        QCOMPARE(dialoge_->gezeigt.last().titel, QStringLiteral("Hinweis..."));
        QVERIFY(!Fenster::geladenes<frmVorschau>());
    }

    void plannedBalanceLeavesTheTeacherFileAsItWas()
    {
        Profil.Schulart = QStringLiteral("1");
        Profil.MehrereSchularten = QStringLiteral("n");
        oeffnen(beispielkollegium());
        const QByteArray vorher = dateiInhalt(PfadLEH);
        // The teacher an open teaching-load form shows stays in the shared buffer.
        AktLehrer = gespeichert(Testhilfen::lehrer(QStringLiteral("Form")));
        const LehrerSatz aktVorher = AktLehrer;
        Ergebnis e;
        ergebnisLesen(e);
        f_->cmdAnfangsdaten(2)->click();
        QCOMPARE(dialoge_->fensterGezeigt, QStringList{QStringLiteral("frmErgebnis")});
        QCOMPARE(e.titel, QStringLiteral("Bilanz aus den geplanten Lehraufträgen 2026/27 :"));
        QVERIFY(e.titelPasst);
        // Paid 27 + 25 = 52, less 1 hour of reductions leaves 51, against 24 + 26 = 50 planned. A
        // has 27 - 1 - 24 = +2 and B has 25 - 26 = -1, so the surplus and the deficit are shown
        // apart before their sum of +1. The window writes a decimal comma where the file has a
        // point.
        QCOMPARE(e.werte, (QStringList{"52,0", "0,0", "1,0", "0,0", "0,0", "51,0", "50,0", "+2,0", "-1,0", "+1,0"}));
        QCOMPARE(e.schulart, QString());
        QCOMPARE(dateiInhalt(PfadLEH), vorher);
        QVERIFY(AktLehrer == aktVorher);
        QCOMPARE(dialoge_->unbeantwortet, 0);
    }

    // The paid hours show which teachers were counted: 25 is B alone, 27 is A alone, and 0 means
    // that no teacher has the chosen type.
    void severalSchoolTypesAskForTheTypeAndNameTeachersLeftOut_data()
    {
        QTest::addColumn<int>("knopf");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<QString>("schulart");
        QTest::addColumn<QString>("bezahlt");
        QTest::newRow("planned, HS mit WRS") << 2 << 5 << "Hauptschule"
                                             << "25,0";
        QTest::newRow("planned, Grundschule") << 2 << 4 << "Grundschule"
                                              << "0,0";
        QTest::newRow("timetable, Realschule") << 3 << 1 << "Realschule"
                                               << "27,0";
    }
    void severalSchoolTypesAskForTheTypeAndNameTeachersLeftOut()
    {
        QFETCH(int, knopf);
        QFETCH(int, antwort);
        QFETCH(QString, schulart);
        QFETCH(QString, bezahlt);
        Profil.Schulart = QStringLiteral("1");
        Profil.MehrereSchularten = QStringLiteral("J");
        auto kollegium = beispielkollegium();
        kollegium.push_back(Testhilfen::lehrer(QStringLiteral("Ohne")));
        // A blank school type fits none of the choices. This teacher is left out of the balance
        // and has to be named at the end of the one message shown.
        kollegium.back().Schulart = QStringLiteral("  ");
        klassenSchreiben(Stundenplan());
        oeffnen(kollegium);
        // The question comes before the result window, so its handler is queued first. The order
        // on dialoge_->fenster is the order in which the windows appear.
        dialoge_->fenster << [antwort](Fenster& w) {
            auto& frage = dynamic_cast<frmAnfrage&>(w);
            frage.opSchulart(antwort)->click();
            frage.cmdFertig->click();
        };
        Ergebnis e;
        ergebnisLesen(e);
        f_->cmdAnfangsdaten(knopf)->click();
        QCOMPARE(dialoge_->fensterGezeigt, (QStringList{"frmAnfrage", "frmErgebnis"}));
        QCOMPARE(e.schulart, schulart);
        QCOMPARE(e.werte.value(0), bezahlt);
        QCOMPARE(dialoge_->gezeigt.size(), 1);
        QVERIFY(dialoge_->letzterText().endsWith(QStringLiteral("Ohne")));
    }

    void loanHoursOfACombinedSchool()
    {
        Profil.MehrereSchularten = QStringLiteral("j");
        Stundenplan plan;
        // Gives class 5a the type 2, the same as teacher B who plans lessons there.
        plan.klasse(QStringLiteral("5a"), 2);
        klassenSchreiben(plan);
        oeffnen(beispielkollegium());
        Ergebnis e;
        ergebnisLesen(e);
        f_->cmdAnfangsdaten(6)->click();
        QCOMPARE(e.titel, QStringLiteral("Leihstunden Verbundschule 2026/27 :"));
        // B (Hauptschule) plans 26 hours in a Hauptschule class: no loan.
        QCOMPARE(e.werte, (QStringList{"-", "0,0", "0,0", "0,0", "-", "0,0", "0,0", "0,0", "-", "-"}));
        QCOMPARE(dialoge_->fortschrittTitel.value(0),
                 QStringLiteral("Bitte etwas Geduld, ich muss die gesamten Lehraufträge absuchen..."));

        // With one school type the button does nothing.
        Profil.MehrereSchularten = QStringLiteral("n");
        f_->cmdAnfangsdaten(6)->click();
        // The list still holds only the window from the first click, so the second one opened
        // nothing.
        QCOMPARE(dialoge_->fensterGezeigt, QStringList{QStringLiteral("frmErgebnis")});
    }

    // A combined school with teachers and no class file yet: the loan hours come out (no class,
    // no loan).
    void loanHoursOnAYearWithoutTheClassFile()
    {
        Profil.MehrereSchularten = QStringLiteral("j");
        // Makes sure the class file is missing at the start, so its existence at the end shows
        // that it was created on the way.
        QVERIFY(!QFile::exists(PfadDAT));
        oeffnen(beispielkollegium());
        Ergebnis e;
        ergebnisLesen(e);
        f_->cmdAnfangsdaten(6)->click();
        QCOMPARE(e.titel, QStringLiteral("Leihstunden Verbundschule 2026/27 :"));
        QCOMPARE(e.werte, (QStringList{"-", "0,0", "0,0", "0,0", "-", "0,0", "0,0", "0,0", "-", "-"}));
        QVERIFY(QFile::exists(PfadDAT));
    }

    // With several school types the planned balance's question offers the school's own type,
    // not that of the last teacher read.
    void plannedBalanceQuestionPreselectsTheProfilesType()
    {
        Profil.Schulart = QStringLiteral("1");
        Profil.MehrereSchularten = QStringLiteral("J");
        auto kollegium = beispielkollegium();
        // Added last and with type 3, so a question that took its default from the last record
        // read would preselect 3 instead of the 1 from Profil.
        kollegium.push_back(Testhilfen::lehrer(QStringLiteral("F"), 3));
        oeffnen(kollegium);
        // Stays 0 if no option is checked or the question never appears, and both fail the
        // comparison with 1.
        int vorgewaehlt = 0;
        dialoge_->fenster << [&vorgewaehlt](Fenster& w) {
            auto& frage = dynamic_cast<frmAnfrage&>(w);
            for (int i = 1; i <= 5; ++i)
                if (frage.opSchulart.element(i) && frage.opSchulart(i)->isChecked())
                    vorgewaehlt = i;
            // Confirmed without choosing an option, so the preselected type also decides the
            // result: Realschule with A's 27 hours.
            frage.cmdFertig->click();
        };
        Ergebnis e;
        ergebnisLesen(e);
        f_->cmdAnfangsdaten(2)->click();
        QCOMPARE(vorgewaehlt, 1);
        QCOMPARE(e.schulart, QStringLiteral("Realschule"));
        QCOMPARE(e.werte.value(0), QStringLiteral("27,0"));
    }

    void computationsWithoutTeachersExplainThemselves_data()
    {
        QTest::addColumn<int>("knopf");
        QTest::newRow("planned") << 2;
        QTest::newRow("timetable") << 3;
        QTest::newRow("loan") << 6;
    }
    void computationsWithoutTeachersExplainThemselves()
    {
        QFETCH(int, knopf);
        Profil.Schulart = QStringLiteral("1");
        Profil.MehrereSchularten = QStringLiteral("n");
        // The loan hours button does nothing with a single school type, so the message about
        // missing teachers can only be reached with "J".
        if (knopf == 6)
            Profil.MehrereSchularten = QStringLiteral("J");
        oeffnen(0);
        f_->cmdAnfangsdaten(knopf)->click();
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Es wurden noch keine Lehrer eingegeben!"));
        QCOMPARE(dialoge_->gezeigt.last().titel, QStringLiteral("Info..."));
        QVERIFY(dialoge_->fensterGezeigt.isEmpty());
    }

    void resultWindowPrintsItsImage()
    {
        Profil.Schulart = QStringLiteral("1");
        Profil.MehrereSchularten = QStringLiteral("n");
        oeffnen(beispielkollegium());
        const QString pdf = umgebung_->daten(QStringLiteral("ergebnis.pdf"));
        QStringList meldungen;
        bool gefragt = false;
        Ergebnis e;
        // All of this runs while the result window is open. A failed check leaves only this
        // lambda, but meldungen then stays empty if it happened before the cancelled print, and
        // the comparison after the click reports that too.
        ergebnisLesen(e, [&](frmErgebnis& fenster) {
            // The image of the window, once, at the window's size.
            Aufzeichnungsziel ziel(96, true);
            ErgebnisDrucken(fenster, ziel);
            QCOMPARE(ziel.seiten.size(), 1);
            QCOMPARE(ziel.seiten[0].size(), 1);
            QCOMPARE(ziel.seiten[0][0].art, Zeichenbefehl::Bild);
            // The image is stored in device pixels. At a ratio of 2, a window of 400 x 300 gives
            // an image of 800 x 600, which has to be divided by the ratio before the sizes can be
            // compared.
            QCOMPARE(ziel.seiten[0][0].bild.size() / ziel.seiten[0][0].bild.devicePixelRatio(), fenster.size());

            // The comma operator notes that the dialog was asked for and then returns false, which
            // cancels the print.
            DruckerdialogHakenSetzen([&gefragt](QPrinter&) { return gefragt = true, false; });
            fenster.cmdGelesen(2)->click();
            QVERIFY(gefragt);
            meldungen << dialoge_->letzterText() + QLatin1Char('|') + dialoge_->gezeigt.last().titel;
            DruckerdialogHakenSetzen([&pdf](QPrinter& drucker) {
                drucker.setOutputFormat(QPrinter::PdfFormat);
                drucker.setOutputFileName(pdf);
                return true;
            });
            // A successful print must show no message, so the number of messages has to stay the
            // same across the second click.
            const auto vorher = dialoge_->gezeigt.size();
            fenster.cmdGelesen(2)->click();
            QCOMPARE(dialoge_->gezeigt.size(), vorher);
            fenster.cmdGelesen(0)->click();
        });
        f_->cmdAnfangsdaten(2)->click();
        QCOMPARE(meldungen, QStringList{QStringLiteral("Der Ausdruck wurde abgebrochen!|Mitteilung...")});
        QVERIFY(dateiInhalt(pdf).startsWith("%PDF-"));
        QCOMPARE(dialoge_->unbeantwortet, 0);
    }

    void closingAlsoClosesThePrintSelection()
    {
        oeffnen(1);
        // Both windows are held by QPointer, which turns null when its object is deleted. That is
        // how the test can see that they are gone.
        QPointer<FrmAuswahl> auswahl = new FrmAuswahl;
        f_->cmdBeenden(1)->click();
        // Has to run before the checks, because it frees the windows that have been unloaded.
        entladeneFreigeben();
        QVERIFY(!f_);
        QVERIFY(!auswahl);
    }
};

// Creates the application object and runs the private slots. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestFrmStatistik)
#include "tst_FrmStatistik.moc"
