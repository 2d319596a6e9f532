/*
 * Opens the planning window on a test year and clicks its buttons, watching which window each
 * click asks for and which messages come first. No real follow-up window is opened: the window
 * gets a callback that notes the requested names in geoeffnet_. Each test writes the teacher or
 * class file it needs, and some change it while the window is open, since the buttons look at the
 * files when clicked. Program-wide state such as AktKlasse and Profil also steers the outcome, so
 * it is set before the click. The last test needs no window and checks two sums on a teacher
 * record.
 */
#include "core/Fensterzustand.h"
#include "core/Jahresdateien.h"
#include "core/Programmstart.h"
#include "core/Puffer.h"
#include "core/Schuljahr.h"
#include "planning/FrmPlanung.h"
#include "platform/frmAnfrage.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"

#include <QRadioButton>
#include <QTest>

// QObject has to be the first base for moc. The environment base supplies the window f_, the
// scripted dialogs and the set-up and tear-down calls.
class TestFrmPlanung : public QObject, Fensterumgebung<FrmPlanung>
{
    Q_OBJECT

    QStringList geoeffnet_;

    void oeffnen()
    {
        // The callback stands in for opening a window. It is handed over before the window exists,
        // so every request of the window lands in geoeffnet_.
        Planungsfenster p;
        p.zeigen = [this](const QString& name) { geoeffnet_ << name; };
        fensterOeffnen(std::move(p));
    }
    // Replaces the whole class file. An empty list leaves a file without classes, which is a
    // different case from a missing file.
    void klassenSchreiben(const QStringList& kurz)
    {
        QList<KlasseSatz> saetze;
        for (const QString& k : kurz)
            saetze << Testhilfen::klasse(k);
        Testhilfen::dateiSchreiben(PfadDAT, saetzeBytes(saetze));
    }

private slots:
    void init()
    {
        aufbauen();
        geoeffnet_.clear();
        // AktKlasse outlives a single test, and the school-type question preselects from it. A
        // class left by an earlier test would change the answer.
        AktKlasse = Satzcodec::leer<KlasseSatz>();
    }
    void cleanup() { abbauen(); }

    void buttonsStandInTheirOrderAndAreEnabled()
    {
        oeffnen();
        QCOMPARE(f_->Label1->text(), QString("Planungen Schuljahr 2026/27"));
        QCOMPARE(f_->windowTitle(), ProgrammTitel() + " " + VersionsText);
        QList<int> folge;
        for (int i = 1; i <= 5; ++i)
            folge << i;
        // The button numbers are sorted by their height in the window, so `folge` reads from top
        // to bottom: button 5 first, then 2, 1, 3 and 4.
        std::sort(folge.begin(), folge.end(),
                  [this](int a, int b) { return f_->cmdPlanungsdaten(a)->y() < f_->cmdPlanungsdaten(b)->y(); });
        QCOMPARE(folge, QList<int>({5, 2, 1, 3, 4}));
        for (int i = 1; i <= 5; ++i) {
            QCOMPARE(f_->cmdPlanungsdaten(i)->width(), f_->cmdPlanungsdaten(1)->width());
            QVERIFY(f_->cmdPlanungsdaten(i)->isEnabled());
            QVERIFY(f_->cmdPlanungsdaten(i)->toolTip().isEmpty());
        }
        // Buttons 6 to 11 exist but are switched off. isHidden() asks for the button's own state,
        // independent of whether its parent is shown.
        for (int i = 6; i <= 11; ++i)
            QVERIFY(f_->cmdPlanungsdaten(i)->isHidden());
    }

    void teachingLoadFormNeedsTeachers()
    {
        Testhilfen::lehrerSchreiben({});
        oeffnen();
        f_->cmdPlanungsdaten(3)->click();
        QCOMPARE(dialoge_->gezeigt.size(), 1);
        QCOMPARE(dialoge_->gezeigt.last().text, QString("Es wurden keine Lehrer gefunden!\r"
                                                        "Bitte geben Sie zunächst unter Menüpunkt 'Ausgangsdaten' \r"
                                                        "Lehrerkürzel und Namen ein!"));
        QCOMPARE(dialoge_->gezeigt.last().titel, QString("Hinweis..."));
        QVERIFY(geoeffnet_.isEmpty());

        // The file changes while the window stays open and the same button now succeeds, so the
        // teachers are looked up at each click and not once at opening.
        Testhilfen::lehrerSchreiben({"Mü"});
        f_->cmdPlanungsdaten(3)->click();
        QCOMPARE(geoeffnet_, QStringList{"frmDeputatPlan"});
    }

    void assignmentOverviewNeedsClasses()
    {
        klassenSchreiben({});
        oeffnen();
        f_->cmdPlanungsdaten(4)->click();
        // letzterText() gives the lines of a message parted by '|', where the stored text of a
        // message has '\r'.
        QCOMPARE(dialoge_->letzterText(), QString("Es wurden keine Klassen gefunden!|"
                                                  "Bitte geben Sie zunächst unter Menüpunkt 'Ausgangsdaten' |"
                                                  "Ihre Klassen ein!"));
        QVERIFY(geoeffnet_.isEmpty());
        klassenSchreiben({"5a"});
        f_->cmdPlanungsdaten(4)->click();
        QCOMPARE(geoeffnet_, QStringList{"frmLehraufträge"});
    }

    // The notice that the file is being created comes first, what the attempt found after it.
    void missingYearFileIsAnnouncedBeforeItsEmptyResult_data()
    {
        QTest::addColumn<int>("knopf");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("anlegen");
        QTest::addColumn<QString>("leer");
        QTest::newRow("teaching-load form")
            << 3 << PfadLEH << "Für dieses Schuljahr ist noch keine Lehrerdatei angelegt!"
            << "Es wurden keine Lehrer gefunden!";
        QTest::newRow("assignment overview")
            << 4 << PfadDAT << "Für dieses Schuljahr ist noch keine Klassendatei angelegt!"
            << "Es wurden keine Klassen gefunden!";
    }
    void missingYearFileIsAnnouncedBeforeItsEmptyResult()
    {
        QFETCH(int, knopf);
        QFETCH(QString, datei);
        QFETCH(QString, anlegen);
        QFETCH(QString, leer);
        oeffnen();
        // The file disappears after the window has opened, so the click is what meets its absence.
        DateinummernLoeschen();
        QFile::remove(datei);
        QVERIFY(!QFile::exists(datei));
        // Drops what opening may have shown, so that the list holds the messages of the click
        // alone.
        dialoge_->gezeigt.clear();
        f_->cmdPlanungsdaten(knopf)->click();
        QStringList texte;
        // Only the first line of each message is kept; the advice that follows it is checked in
        // the tests above.
        for (const Meldung& m : dialoge_->gezeigt)
            texte << m.text.section(QLatin1Char('\r'), 0, 0);
        QCOMPARE(texte, (QStringList{anlegen, leer}));
        QVERIFY(geoeffnet_.isEmpty());
    }

    void demandSheetOfTheSchoolType_data()
    {
        QTest::addColumn<QString>("schulart");
        QTest::addColumn<QString>("klassenSchulart"); // of the class last read into AktKlasse
        QTest::addColumn<int>("gewaehlt");            // option chosen in the question, 0: "Weiter" only
        QTest::addColumn<QStringList>("geoeffnet");
        QTest::addColumn<int>("danach");
        // -1 says that no question may come, so no handler is queued for one.
        QTest::newRow("Realschule, no question") << "1"
                                                 << "" << -1 << QStringList{"frmLehrerBedarfRS"} << 1;
        // The message replaces the sheet: nothing is opened and the chosen school type stays 3.
        QTest::newRow("Förderschule, message only") << "3"
                                                    << "" << -1 << QStringList{} << 3;
        // Option 4 opens the Grundschule sheet, yet the chosen school type is 2 after the click,
        // so the answer counts for this one sheet.
        QTest::newRow("GHS asked, Grundschule chosen") << "2"
                                                       << "" << 4 << QStringList{"frmLehrerBedarfGS"} << 2;
        // The class buffer holds a Realschule class: its option is hidden in a GHS, so a
        // shown option is preselected instead.
        QTest::newRow("GHS, hidden preselection") << "2"
                                                  << "1" << 0 << QStringList{"frmLehrerBedarfGHS"} << 2;
        QTest::newRow("GHS, hidden Förderschule preselection") << "2"
                                                               << "3" << 0 << QStringList{"frmLehrerBedarfGHS"} << 2;
    }
    void demandSheetOfTheSchoolType()
    {
        QFETCH(QString, schulart);
        QFETCH(QString, klassenSchulart);
        QFETCH(int, gewaehlt);
        QFETCH(QStringList, geoeffnet);
        QFETCH(int, danach);
        Profil.Schulart = schulart;
        Profil.MehrereSchularten = QStringLiteral("n");
        AktKlasse.Schulart = klassenSchulart;
        oeffnen();
        QStringList gezeigt;
        // The handler runs while the question is open, inside the click further down, so its
        // references to the local variables stay valid. It notes the visible options before it
        // answers. The cast to a reference throws if another window turns up.
        if (gewaehlt >= 0)
            dialoge_->fenster << [&](Fenster& w) {
                auto& frage = dynamic_cast<frmAnfrage&>(w);
                for (int k = 1; k <= 5; ++k)
                    if (!frage.opSchulart(k)->isHidden())
                        gezeigt << QString::number(k);
                // With 0 no option is clicked, so the preselection decides.
                if (gewaehlt > 0)
                    frage.opSchulart(gewaehlt)->click();
                frage.cmdFertig->click();
            };
        f_->cmdPlanungsdaten(2)->click();
        QCOMPARE(geoeffnet_, geoeffnet);
        QCOMPARE(int(GewaehlteSchulart), danach);
        // In a GHS the options 1 and 3 are hidden, whatever the class buffer holds.
        if (gewaehlt >= 0)
            QCOMPARE(gezeigt, QStringList({"2", "4", "5"}));
        if (schulart == QLatin1String("3"))
            QVERIFY(dialoge_->letzterText().startsWith("Dieses Formular ist wahrscheinlich"));
    }

    void closingTakesThePrintSelectionAlong()
    {
        oeffnen();
        // The two windows differ only in their names: FrmAuswahl must go together with the
        // planning window, frmDeputatPlan must stay.
        QPointer<Fenster> auswahl = new Fenster(QStringLiteral("FrmAuswahl"));
        QPointer<Fenster> andere = new Fenster(QStringLiteral("frmDeputatPlan"));
        f_->cmdBeenden(1)->click();
        // Unloaded windows are deleted here; only then do the QPointers turn null.
        Testhilfen::entladeneFreigeben();
        QVERIFY(!f_ && !auswahl);
        QVERIFY(andere && andere->istGeladen());
        // This window outlives the planning window, so the test unloads it itself.
        andere->entladen();
    }

    void publicSumsOfATeacherRecord()
    {
        LehrerSatz l = Testhilfen::lehrer("Mü");
        // Without planned rows the sum is still a number text, four characters wide and padded on
        // the left.
        QCOMPARE(FrmPlanung::aktuDeputatPlan(l), QString(" 0.0"));
        // Rows 1 and 20 are used to show that the sum runs over the whole table and not just to
        // the first empty row: 4.0 + 1.5 = 5.5.
        l.Lehrauftrag[1].StdPlan = " 4.0";
        l.Lehrauftrag[20].StdPlan = " 1.5";
        QCOMPARE(FrmPlanung::aktuDeputatPlan(l), QString(" 5.5"));
        l.Deputat.BezahltStd = "27.0";
        l.Deputat.MehrarbeitStd = " 1.0";
        l.Deputat.ErmaessigungStd = " 1.5";
        l.Deputat.AndereSchulenStd = " 2.0";
        l.Deputat.AusgleichAlt = "-1.0";
        l.Deputat.VerplantStd = "24.5";
        QCOMPARE(FrmPlanung::aktuAusgleichNeuPlan(l), QString(" 1.0"));
    }
};

QTEST_MAIN(TestFrmPlanung)
#include "tst_FrmPlanung.moc"
