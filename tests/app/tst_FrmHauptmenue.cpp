// The main menu, started offscreen against a temporary program directory: the start, the
// buttons of the full and the restricted menu, the school-year change, the checks for missing
// master data, backup and restore, and the key combination with its password.

#include "app/Fensteranmeldung.h"
#include "app/FrmAnfang.h"
#include "app/FrmHauptmenue.h"
#include "app/Menueoeffner.h"
#include "core/Datensicherung.h"
#include "core/Dialogdienst.h"
#include "core/Programm.h"
#include "core/Programmstart.h"
#include "core/Puffer.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "core/Sperre.h"
#include "demand/frmLehrerBedarfRS.h"
#include "planning/FrmPlanung.h"
#include "planning/frmDeputatPlan.h"
#include "platform/Fenster.h"
#include "platform/SkriptDialoge.h"
#include "printing/FrmAuswahl.h"
#include "printing/FrmStatistik.h"
#include "tests/support/Dateistoerung.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"

#include <QDir>
#include <QGroupBox>
#include <QtTest>

using Testhilfen::dateiInhalt;
using Testhilfen::dateiSchreiben;

namespace {

// A stand-in for a window of another part of the program.
class Attrappe : public Fenster
{
public:
    explicit Attrappe(const QString& name) : Fenster(name) {}
};

// The print selection as far as the menu sets it up: its title label and frames.
class Auswahlattrappe : public Fenster
{
public:
    Auswahlattrappe() : Fenster(QStringLiteral("FrmAuswahl"))
    {
        lbDruckName = new Beschriftung(this);
        steuer(lbDruckName, QStringLiteral("lbDruckName"));
        // The menu shows and hides these frames by name, so a frame it touches has to exist here
        // under exactly that name. The names go through fromUtf8 because several contain umlauts.
        for (const char* name :
             {"fraÜberschrift", "fraAktionen", "fraAuswahl", "fraTage", "fraEinzelpläne", "fraGesamtpläne", "fraLehrer",
              "fraKlassen", "fraBelegung", "fraSonderListen", "fraRäume", "fraFormulare", "pgbListen"})
            steuer(new QGroupBox(this), QString::fromUtf8(name));
        ++geladen;
    }
    // Asks for the hidden flag rather than isVisible(), so the answer is about the frame itself
    // and does not depend on its window being on screen. The name must be one set up in the
    // constructor, since the result of findChild is dereferenced unchecked.
    bool sichtbar(const char* name) const { return !findChild<QWidget*>(QString::fromUtf8(name))->isHidden(); }
    Beschriftung* lbDruckName;
    static inline int geladen = 0;
};

// A window with unsaved work: its close box asks whether to save, and "Abbrechen" keeps it open.
class Fragende : public Fenster
{
public:
    Fragende() : Fenster(QStringLiteral("FrmQtlPlan")) {}

protected:
    void closeEvent(QCloseEvent* e) override
    {
        if (Dialoge().meldung(Meldung{QStringLiteral("Änderungen speichern?"), QStringLiteral("Frage"), Symbol::Frage,
                                      Knoepfe::JaNeinAbbrechen, 0}) == Antwort::Abbrechen)
            e->ignore();
        else
            Fenster::closeEvent(e);
    }
};

// Puts openers into the menu's table for one test and takes them out again.
class Oeffnerersatz
{
public:
    // Leaves an empty opener under each name instead of the one that stood there before. An entry
    // set through this class is therefore blank for the next test, in contrast to
    // ProgrammeigeneFenster, which puts whole tables back.
    ~Oeffnerersatz()
    {
        for (const QString& name : namen_)
            FrmHauptmenü::Oeffner()[name] = {};
    }
    void setzen(const QString& name, Fensteroeffner oeffner)
    {
        // A stand-in for the print selection's plan modes serves its single plans too.
        if (name == FrmHauptmenü::PlanauswahlEintrag) {
            // The opener is copied into the second entry first, because the line after the block
            // moves it away. The other order would hand the single plans a moved-from opener. The
            // extra name is noted too, so that the destructor clears both entries.
            FrmHauptmenü::Oeffner()[FrmHauptmenü::EinzelplaeneEintrag] = oeffner;
            namen_ << FrmHauptmenü::EinzelplaeneEintrag;
        }
        FrmHauptmenü::Oeffner()[name] = std::move(oeffner);
        namen_ << name;
    }

private:
    QStringList namen_;
};

// A class file of the selected year with the given classes, and a teacher file likewise.
// The program's own windows while it lives, in place of the tests' stand-ins.
struct ProgrammeigeneFenster
{
    // The copies are taken by the member initialisers, which run before the constructor body
    // registers the real windows. Taking them after FensterAnmelden() would save the program's own
    // openers and let them leak into later tests.
    Fenstertabelle menue = FrmHauptmenü::Oeffner(), anfang = FrmAnfang::Oeffner();
    ProgrammeigeneFenster() { FensterAnmelden(); }
    ~ProgrammeigeneFenster()
    {
        // Puts back the complete tables as they were at construction, so entries that
        // FensterAnmelden() added disappear along with those it replaced.
        FrmHauptmenü::Oeffner() = menue;
        FrmAnfang::Oeffner() = anfang;
    }
};

// Writes a full class file to wherever PfadDAT points at the moment of the call:
// KlasseSatz::Anzahl records, of which the first kurz.size() get a short name and the rest stay
// blank. With {"5a"} record 1 is "5a" and record 2 onwards are empty. An empty list gives a file
// that exists but holds no class, which is a different case for the menu than a missing file.
void klassenAblegen(const QStringList& kurz)
{
    QList<KlasseSatz> saetze;
    for (int n = 1; n <= KlasseSatz::Anzahl; ++n) {
        auto k = Satzcodec::leer<KlasseSatz>();
        if (n <= kurz.size())
            k.Kurz = kurz[n - 1];
        saetze << k;
    }
    dateiSchreiben(PfadDAT, saetzeBytes(saetze));
}

// The same for teachers and PfadLEH: record n takes kurz[n - 1], because records count from 1 and
// the list from 0. Names beyond LehrerSatz::Anzahl are dropped, as the loop ends there.
void lehrerAblegen(const QStringList& kurz)
{
    QList<LehrerSatz> saetze;
    for (int n = 1; n <= LehrerSatz::Anzahl; ++n) {
        auto l = Satzcodec::leer<LehrerSatz>();
        if (n <= kurz.size())
            l.Kurz = kurz[n - 1];
        saetze << l;
    }
    dateiSchreiben(PfadLEH, saetzeBytes(saetze));
}

// Fifty blank subject records in the older layout. The tests recognise a conversion by the file
// size alone: 50 * FachSatzAlt::Laenge before, 50 * FachSatz::Laenge after.
QByteArray alteFachdatei()
{
    QList<FachSatzAlt> saetze;
    for (int n = 1; n <= 50; ++n)
        saetze << Satzcodec::leer<FachSatzAlt>();
    return saetzeBytes(saetze);
}

// Walks the menu's three button arrays by their own index lists, since the indices have gaps.
// isHidden() reports the button's own flag, so the result holds whether or not the menu is shown.
// The list is sorted so that it can be compared with an expected list sorted the same way.
QStringList sichtbareKnoepfe(FrmHauptmenü* m)
{
    QStringList namen;
    for (const auto* feld : {&m->cmdHauptmenü, &m->cmdÄndern, &m->cmdBeenden})
        for (int i : feld->indizes())
            if (!(*feld)(i)->isHidden())
                namen << (*feld)(i)->objectName();
    namen.sort();
    return namen;
}

// Builds object names from an array name and its indices: "cmdBeenden" with {0, 1} gives
// "cmdBeenden_0" and "cmdBeenden_1", the form in which the buttons report their names.
QStringList namen(const QString& feld, const QList<int>& indizes)
{
    QStringList liste;
    for (int i : indizes)
        liste << QStringLiteral("%1_%2").arg(feld).arg(i);
    return liste;
}

} // namespace

// The tests share one pattern: a Jahresumgebung for the directories, a SkriptDialoge that answers
// and records the dialogs, openers where needed, then laden(). The dialog script has to exist
// before the menu is constructed, because the constructor can already raise a message. Expected
// answers are queued before the click that triggers the question.
class TestFrmHauptmenue : public QObject
{
    Q_OBJECT

    // Loads the menu on a profile whose data directory is the environment's.
    FrmHauptmenü* laden(const Jahresumgebung& u, const QString& eingeschraenkt = QStringLiteral("n"))
    {
        // The profile has to lie on disk before the menu is constructed, because the constructor
        // decides from it whether the menu starts and in which mode. DatenPfad must already point
        // into the environment at this time.
        Schulprofil profil = Testhilfen::beispielprofil(DatenPfad);
        profil.Eingeschraenkt = eingeschraenkt;
        Testhilfen::profilAblegen(u, profil);
        auto* m = new FrmHauptmenü(u.programm(""));
        // A menu that refused to start is handed back without being activated, so that the test
        // can check gestartet() itself.
        if (!m->gestartet())
            return m;
        Testhilfen::aktivieren(m);
        return m;
    }

private slots:
    void cleanup()
    {
        // QtTest runs this after each test function and each data row, also after a failed check,
        // so tests may return early without freeing windows. The locals of the test are already
        // destroyed by then, including the dialog script and replaced openers. A window that would
        // ask something on closing should therefore be closed inside its test.
        for (Fenster* f : Fenster::geladene())
            f->entladen();
        Testhilfen::entladeneFreigeben();
    }

    void withoutProfileTheMenuDoesNotStart()
    {
        // No profile is written and laden() is bypassed, as it would create one. The menu must
        // then report one critical message naming the missing file and stay unstarted; the object
        // still exists and is deleted by hand.
        Jahresumgebung u;
        SkriptDialoge dialoge;
        auto* m = new FrmHauptmenü(u.programm(""));
        QVERIFY(!m->gestartet());
        QCOMPARE(dialoge.gezeigt.size(), 1);
        QCOMPARE(dialoge.gezeigt[0].symbol, Symbol::Kritisch);
        QVERIFY(dialoge.letzterText().contains("Schulprofil.PVQ"));
        delete m;
    }

    void startShowsHeadingSchoolLineAndCaption()
    {
        Jahresumgebung u;
        SkriptDialoge dialoge;
        auto* m = laden(u);
        QVERIFY(m->gestartet());
        // Nothing may have been reported during a normal start; the checks below would otherwise
        // describe a menu that came up after a warning.
        QVERIFY(dialoge.gezeigt.isEmpty());
        QCOMPARE(m->Label1->text(), QString("Hauptmenü   Schuljahr 2026/27"));
        QCOMPARE(m->windowTitle(), "Velmora " + VersionsTextBilden());
        QCOMPARE(m->lbSchulName(0)->text(), "*** Realschule am Berg  Talheim V" + VersionsTextBilden() + " ***");
        QCOMPARE(DatenPfad, u.daten(""));
        // The school year appears in two spellings: "2026/27" in the heading and "2026_27" in file
        // names. Both must come from the same selected year.
        QCOMPARE(PfadDAT, u.daten("DAT2026_27.PVQ"));
        QVERIFY(QFileInfo(u.programm("Dateien")).isDir());
        QCOMPARE(m->cmdHauptmenü(6)->text(), QString("Klassenpläne - Lehrerpläne - Raumpläne"));
    }

    void visibleButtonsInFullAndRestrictedMode_data()
    {
        QTest::addColumn<QString>("eingeschraenkt");
        QTest::addColumn<QStringList>("sichtbar");
        QTest::addColumn<bool>("schalterSichtbar");
        const QStringList immer = namen("cmdÄndern", {0, 1}) + namen("cmdBeenden", {0, 1});
        // Buttons 4, 13 and 14 are missing from both lists. Button 4 is hidden right after the
        // start and returns with the first menu click, and 13 and 14 take its place once it is
        // pressed.
        QStringList voll = immer + namen("cmdHauptmenü", {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 15, 16, 17});
        QStringList eingeschraenkt = immer + namen("cmdHauptmenü", {5, 6, 7, 10});
        // Sorting is by text, so "cmdHauptmenü_10" comes before "cmdHauptmenü_2".
        // sichtbareKnoepfe() sorts likewise; without this step the comparison would fail on order
        // alone.
        voll.sort();
        eingeschraenkt.sort();
        QTest::newRow("full") << "n" << voll << true;
        // A blank mark counts as the full menu. The restriction depends on a "j" in either case,
        // which the last two rows check.
        QTest::newRow("blank mark") << " " << voll << true;
        QTest::newRow("restricted j") << "j" << eingeschraenkt << false;
        QTest::newRow("restricted J") << "J" << eingeschraenkt << false;
    }
    void visibleButtonsInFullAndRestrictedMode()
    {
        QFETCH(QString, eingeschraenkt);
        QFETCH(QStringList, sichtbar);
        QFETCH(bool, schalterSichtbar);
        Jahresumgebung u;
        SkriptDialoge dialoge;
        auto* m = laden(u, eingeschraenkt);
        QCOMPARE(sichtbareKnoepfe(m), sichtbar);
        // The global flag has to follow the same mark as the buttons, being true in the full mode
        // and false in the restricted one.
        QCOMPARE(SchalterSichtbar, schalterSichtbar);
    }

    // Every button of every menu, pressed on a year with a class and a teacher, shows its window
    // (a modal one too), or what the program has to say there; none is disabled.
    void everyMenuButtonOpensItsWindow_data()
    {
        QTest::addColumn<QStringList>("klicks"); // "<window>:<button>", pressed in turn
        QTest::addColumn<QStringList>("gesehen");
        const QString h = QStringLiteral("FrmHauptmenü:cmdHauptmenü_%1");
        // Adds a row with a single click in the main menu. haupt(6, {"FrmAuswahl"}) becomes the
        // row "main 6", which clicks "FrmHauptmenü:cmdHauptmenü_6" and expects that window first.
        const auto haupt = [&](int i, const QStringList& gesehen) {
            QTest::addRow("main %d", i) << QStringList{h.arg(i)} << gesehen;
        };
        haupt(0, {"FrmStatistik"});
        haupt(1, {"FrmAnfang"});
        haupt(2, {"FrmQtlPlan"});
        haupt(3, {"FrmLehrerPlan"});
        haupt(5, {"FrmAuswahl"});
        haupt(6, {"FrmAuswahl"});
        haupt(7, {"FrmAuswahl"});
        haupt(10, {"Durch Anklicken des Plus-Schalters wird das Schuljahr erhöht."});
        haupt(11, {"FrmPlanung"});
        haupt(15, {"Daten in der Ablage sichern?"});
        haupt(16, {"Daten aus der Ablage holen?"});
        haupt(17, {"FrmAbwesenheit"});
        // Buttons 13 and 14 can only be reached through button 4, which swaps itself for them,
        // hence two clicks in turn.
        QTest::newRow("main 4, 13") << QStringList{h.arg(4), h.arg(13)} << QStringList{"FrmAuswahl"};
        QTest::newRow("main 4, 14") << QStringList{h.arg(4), h.arg(14)} << QStringList{"FrmAuswahl"};
        QTest::newRow("forms and lists: Karteikarte Lehrer")
            << QStringList{h.arg(7), "FrmAuswahl:cmdFormulare_1"} << QStringList{"Wird noch programmiert!"};
        const QStringList planung{"FrmFachLehrauftragsplan", "frmLehrerBedarfRS", "frmDeputatPlan", "frmLehraufträge",
                                  "FrmKontingentTafel"};
        // The planning buttons count from 1 and the list from 0, so button 3 is expected to open
        // planung[2], "frmDeputatPlan".
        for (int i = 1; i <= 5; ++i)
            QTest::addRow("planning %d", i)
                << QStringList{h.arg(11), QStringLiteral("FrmPlanung:cmdPlanungsdaten_%1").arg(i)}
                << QStringList{planung[i - 1]};
        const QStringList anfang{"FrmLehr", "FrmRaum", "FrmKlassen", "FrmFach", "FrmFachFolge", "FrmZeit"};
        // Here the buttons start at 2, so the offset is two: button 5 leads to anfang[3],
        // "FrmFach". Buttons 0, 1 and 11 follow as rows of their own because they end in a message
        // or in a window outside this list.
        for (int i = 2; i <= 7; ++i)
            QTest::addRow("start data %d", i)
                << QStringList{h.arg(1), QStringLiteral("FrmAnfang:cmdAnfangsdaten_%1").arg(i)}
                << QStringList{anfang[i - 2]};
        QTest::newRow("start data 0") << QStringList{h.arg(1), "FrmAnfang:cmdAnfangsdaten_0"}
                                      << QStringList{"Umwandlung wurde abgebrochen!"};
        QTest::newRow("start data 1") << QStringList{h.arg(1), "FrmAnfang:cmdAnfangsdaten_1"}
                                      << QStringList{"frmMessage"};
        QTest::newRow("start data 11") << QStringList{h.arg(1), "FrmAnfang:cmdAnfangsdaten_11"}
                                       << QStringList{"Das momentane Verzeichnis für die QTL-Dateien ist:"};
    }
    void everyMenuButtonOpensItsWindow()
    {
        QFETCH(QStringList, klicks);
        QFETCH(QStringList, gesehen);
        Jahresumgebung u;
        SkriptDialoge dialoge;
        // The master data must exist before the clicks. Without a class or a teacher several
        // buttons would stop at a count message instead of opening their window.
        klassenAblegen({"5a"});
        lehrerAblegen({"Mü"});
        const ProgrammeigeneFenster fenster;
        laden(u);
        // Names of the windows on screen at this moment. Taken before and after a click, the
        // difference shows which window the click opened.
        const auto offene = [] {
            QStringList namen;
            for (Fenster* f : Fenster::geladene())
                if (f->isVisible())
                    namen << f->objectName();
            return namen;
        };
        QStringList vorher;
        for (const QString& klick : klicks) {
            const QString fensterName = klick.section(QLatin1Char(':'), 0, 0);
            const QString knopfName = klick.section(QLatin1Char(':'), 1);
            QPushButton* k = nullptr;
            // The button is searched in a visible window of the given name, so a second click such
            // as "FrmPlanung:cmdPlanungsdaten_2" succeeds only if the first click really brought
            // up that window.
            for (Fenster* f : Fenster::geladene())
                if (f->objectName() == fensterName && f->isVisible())
                    k = f->findChild<QPushButton*>(knopfName);
            QVERIFY2(k, qPrintable(klick));
            // click() has no effect on a disabled button, so that state is caught here with the
            // button's name instead of showing up later as a missing window.
            QVERIFY2(k->isEnabled() && k->isVisibleTo(k->window()), qPrintable(klick));
            QVERIFY2(k->toolTip().isEmpty() || k->toolTip() == QStringLiteral("Hilfe"), qPrintable(k->toolTip()));
            // The snapshot and the recorded dialogs are renewed before each click, so after the
            // loop they describe the last click alone. For the row "main 4, 13" whatever button 4
            // caused has been dropped again.
            vorher = offene();
            dialoge.gezeigt.clear();
            dialoge.fensterGezeigt.clear();
            dialoge.eingabeFragen.clear();
            k->click();
        }
        QStringList gesehenJetzt;
        for (const QString& name : offene())
            if (!vorher.contains(name))
                gesehenJetzt << name;
        // The order is fixed: newly visible windows, then modal windows, which are already closed
        // again and known only from the record, then the first line of each message. A message
        // that accompanies an opened window therefore never takes the first place.
        gesehenJetzt << dialoge.fensterGezeigt;
        for (const Meldung& m : dialoge.gezeigt)
            gesehenJetzt << m.text.section(QLatin1Char('\r'), 0, 0).trimmed();
        // Only the first thing seen counts. mid(0, 1) also copes with an empty list: it yields an
        // empty list, and the comparison fails properly instead of reading past the end.
        QCOMPARE(gesehenJetzt.mid(0, 1), gesehen);
        // Closed while the scripted answers still stand, as a user would close them.
        for (Fenster* f : Fenster::geladene())
            f->entladen();
        Testhilfen::entladeneFreigeben();
        QCOMPARE(Fenster::geladene().size(), 0);
    }

    void substitutionAidsSwapAndComeBackOnAnyClick()
    {
        Jahresumgebung u;
        SkriptDialoge dialoge;
        Oeffnerersatz ersatz;
        ersatz.setzen("FrmAuswahl", [] { return new Auswahlattrappe; });
        ersatz.setzen(FrmHauptmenü::PlanauswahlEintrag, [] { return new Auswahlattrappe; });
        auto* m = laden(u, "j");
        QVERIFY(m->cmdHauptmenü(4)->isHidden());

        // In the restricted mode too, any menu click brings "Vertretungshilfen" back.
        m->cmdHauptmenü(5)->click();
        // Button 5 opens the print selection with kind 14. What matters for this test is its side
        // effect: button 4, hidden at the start of the restricted menu, is now shown.
        QCOMPARE(DruckArt, int16_t(14));
        QVERIFY(!m->cmdHauptmenü(4)->isHidden());
        // Pressing button 4 exchanges it for 13 and 14. The three are never all visible: either 4
        // is shown, or the pair is.
        m->cmdHauptmenü(4)->click();
        QVERIFY(m->cmdHauptmenü(4)->isHidden());
        QVERIFY(!m->cmdHauptmenü(13)->isHidden() && !m->cmdHauptmenü(14)->isHidden());
        QCOMPARE(m->cmdHauptmenü(13)->text(), QString("Hohlstundenplan"));
        QCOMPARE(m->cmdHauptmenü(14)->text(), QString("Hilfsplan Vertretung"));

        // Button 10 merely shows instructions, yet it undoes the exchange like other menu clicks.
        // The '|' in the expected text stands for a line break in the message.
        m->cmdHauptmenü(10)->click();
        QCOMPARE(dialoge.gezeigt.last().titel, QString("Anleitung..."));
        QCOMPARE(dialoge.letzterText(), QString("Durch Anklicken des Plus-Schalters wird das Schuljahr erhöht.|"
                                                "Durch Anklicken des Minus-Schalters wird das Schuljahr erniedrigt."));
        QVERIFY(!m->cmdHauptmenü(4)->isHidden());
        QVERIFY(m->cmdHauptmenü(13)->isHidden() && m->cmdHauptmenü(14)->isHidden());
    }

    void yearChangeMovesHeadingFileNamesAndConvertsOlderLayouts()
    {
        Jahresumgebung u;
        SkriptDialoge dialoge;
        // The files are laid down before the menu loads, one for each of three earlier years, so
        // that it can be seen which of them the year changes reach.
        for (const char* jahr : {"2022_23", "2023_24", "2024_25"})
            dateiSchreiben(u.daten(QString("FRS%1.PVQ").arg(jahr)), alteFachdatei());
        auto* m = laden(u);

        // The offset runs from 0 to -1, then to -2, then back to -1. The selected years are thus
        // 2025/26, 2024/25 and again 2025/26, and the final checks expect the middle one of the
        // three years passed through.
        m->cmdÄndern(0)->click();
        m->cmdÄndern(0)->click();
        m->cmdÄndern(1)->click();
        QCOMPARE(SchuljahrVersatz, int16_t(-1));
        QCOMPARE(m->Label1->text(), QString("Hauptmenü   Schuljahr 2025/26"));
        QCOMPARE(PfadDAT, u.daten("DAT2025_26.PVQ"));
        QCOMPARE(PfadSTKonGS, u.daten("STKonGS2025_26.PVQ"));
        // The years two and three before the current one were selected or before the selected one.
        QCOMPARE(QFileInfo(u.daten("FRS2024_25.PVQ")).size(), qint64(50 * FachSatz::Laenge));
        QCOMPARE(QFileInfo(u.daten("FRS2023_24.PVQ")).size(), qint64(50 * FachSatz::Laenge));
        // This file must keep its old size. 2022/23 was neither selected nor directly before a
        // selected year, as the lowest year reached was 2024/25.
        QCOMPARE(QFileInfo(u.daten("FRS2022_23.PVQ")).size(), qint64(50 * FachSatzAlt::Laenge));
        QVERIFY(dialoge.gezeigt.isEmpty());
    }

    void countChecksStopMissingMasterData_data()
    {
        QTest::addColumn<int>("knopf");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("text");
        const QString klassen = "Es wurden noch keine Klassen gefunden!|Bitte geben Sie zunächst unter Menüpunkt "
                                "'Ausgangsdaten'|Ihre Klassen ein.";
        const QString lehrer = "Es wurden keine Lehrer gefunden!|Sie sollten zunächst unter Menüpunkt "
                               "'Ausgangsdaten'|Ihre Lehrer eingegeben.";
        // Buttons 2 and 14 depend on classes, 3 and 13 on teachers. The two groups differ in title
        // as well as in text.
        QTest::newRow("Stundenplaneingabe") << 2 << "Sorry..." << klassen;
        QTest::newRow("Hilfsplan Vertretung") << 14 << "Sorry..." << klassen;
        QTest::newRow("Lehrerpläne ergänzen") << 3 << "Hinweis..." << lehrer;
        QTest::newRow("Hohlstundenplan") << 13 << "Hinweis..." << lehrer;
    }
    void countChecksStopMissingMasterData()
    {
        QFETCH(int, knopf);
        QFETCH(QString, titel);
        QFETCH(QString, text);
        Jahresumgebung u;
        SkriptDialoge dialoge;
        Oeffnerersatz ersatz;
        // The lambda takes the name by value because it runs long after the loop variable is gone.
        // The pointer itself stays valid, as it refers to a string literal.
        for (const char* name : {"FrmQtlPlan", "FrmLehrerPlan"})
            ersatz.setzen(name, [name] { return new Attrappe(name); });
        ersatz.setzen("FrmAuswahl", [] { return new Auswahlattrappe; });
        ersatz.setzen(FrmHauptmenü::PlanauswahlEintrag, [] { return new Auswahlattrappe; });
        // Files filled with blank records, not missing files. A missing file would first bring up
        // the notice about the new file, and the count of exactly one message below would no
        // longer hold.
        klassenAblegen({});
        lehrerAblegen({});
        auto* m = laden(u);
        m->cmdHauptmenü(4)->click(); // shows 13 and 14
        // Set to a known value so that a refused click can be shown to leave the print kind
        // untouched.
        DruckArt = 0;

        m->cmdHauptmenü(knopf)->click();
        QCOMPARE(dialoge.gezeigt.size(), 1);
        QCOMPARE(dialoge.gezeigt[0].titel, titel);
        QCOMPARE(dialoge.letzterText(), text);
        QCOMPARE(Fenster::geladene().size(), 1); // the menu alone
        QCOMPARE(DruckArt, int16_t(0));

        // With one class and one teacher the window opens.
        klassenAblegen({"5a"});
        lehrerAblegen({"Mü"});
        // The click refused above has already brought button 4 back and hidden 13 and 14, so the
        // pair has to be called up again before the second attempt.
        m->cmdHauptmenü(4)->click();
        m->cmdHauptmenü(knopf)->click();
        QCOMPARE(dialoge.gezeigt.size(), 1);
        QCOMPARE(Fenster::geladene().size(), 2);
        // The print kind changes only for the two buttons that open the print selection: 13 sets
        // 19 and 14 sets 18. Buttons 2 and 3 lead to other windows and leave the 0 from above.
        const QMap<int, int> druckArt = {{2, 0}, {3, 0}, {13, 19}, {14, 18}};
        QCOMPARE(DruckArt, int16_t(druckArt[knopf]));
    }

    // A year without class or teacher file: the menu creates it and the user meets the notice on the
    // new file first, then the count message or the window.
    void newYearsFileIsAnnouncedBeforeWhatTheMenuShowsNext_data()
    {
        QTest::addColumn<int>("knopf");
        QTest::addColumn<QStringList>("ablauf"); // titles of the boxes and names of the windows, in order
        QTest::newRow("Stundenplaneingabe") << 2 << QStringList{"Das muss sein...", "Sorry..."};
        QTest::newRow("Lehrerpläne ergänzen") << 3 << QStringList{"Das muss sein...", "Hinweis..."};
        QTest::newRow("Abwesenheiten") << 17 << QStringList{"Das muss sein...", "FrmAbwesenheit"};
    }
    void newYearsFileIsAnnouncedBeforeWhatTheMenuShowsNext()
    {
        QFETCH(int, knopf);
        QFETCH(QStringList, ablauf);
        Jahresumgebung u;
        SkriptDialoge dialoge;
        Oeffnerersatz ersatz;
        for (const char* name : {"FrmQtlPlan", "FrmLehrerPlan", "FrmAbwesenheit"})
            ersatz.setzen(name, [name] { return new Attrappe(name); });
        auto* m = laden(u);
        QStringList gesehen;
        qsizetype boxen = 0;
        // Appends the titles of the boxes that came since the last call; boxen remembers how far
        // it got. Called at each window and once at the end, it merges boxes and windows into one
        // list in their true order.
        const auto titel = [&] {
            for (; boxen < dialoge.gezeigt.size(); ++boxen)
                gesehen << dialoge.gezeigt[boxen].titel;
        };
        // Runs while a modal window is up. For button 17 it first collects "Das muss sein...",
        // then adds "FrmAbwesenheit"; the last call of titel() finds nothing new. Buttons 2 and 3
        // stop at a message, so no window name is added.
        dialoge.fenster.enqueue([&](Fenster& f) {
            titel();
            gesehen << f.objectName();
        });
        m->cmdHauptmenü(knopf)->click();
        titel();
        QCOMPARE(gesehen, ablauf);
    }

    void aWindowAlreadyOpenIsOnlyBroughtToTheFront()
    {
        Jahresumgebung u;
        SkriptDialoge dialoge;
        auto* m = laden(u);
        // The second click must find the window from the first one. Counting by object name shows
        // this: a second instance would make the sum 2.
        m->cmdHauptmenü(1)->click();
        m->cmdHauptmenü(1)->click();
        int anfang = 0;
        for (Fenster* f : Fenster::geladene())
            anfang += f->objectName() == "FrmAnfang";
        QCOMPARE(anfang, 1);
    }

    void listSelectionShowsFormsOnlyInTheFullMenu_data()
    {
        QTest::addColumn<QString>("eingeschraenkt");
        QTest::newRow("full") << "n";
        QTest::newRow("restricted") << "j";
    }
    void listSelectionShowsFormsOnlyInTheFullMenu()
    {
        QFETCH(QString, eingeschraenkt);
        Jahresumgebung u;
        SkriptDialoge dialoge;
        Oeffnerersatz ersatz;
        ersatz.setzen("FrmAuswahl", [] { return new Auswahlattrappe; });
        auto* m = laden(u, eingeschraenkt);
        // An arbitrary earlier print kind. Button 7 opens the same window type as the plan buttons
        // but must not change this value, which the check after the click confirms.
        DruckArt = 7;
        m->cmdHauptmenü(7)->click();
        auto* a = Fenster::geladenes<Auswahlattrappe>();
        QVERIFY(a && a->isVisible());
        QCOMPARE(DruckArt, int16_t(7));
        QCOMPARE(a->lbDruckName->text(), QString("Listenauswahl"));
        // The one frame that depends on the mode: shown for "n", hidden for "j". The two loops
        // below hold in both modes.
        QCOMPARE(a->sichtbar("fraFormulare"), eingeschraenkt == "n");
        for (const char* an : {"pgbListen", "fraLehrer", "fraKlassen", "fraBelegung", "fraSonderListen", "fraRäume"})
            QVERIFY2(a->sichtbar(an), an);
        for (const char* aus :
             {"fraÜberschrift", "fraAktionen", "fraAuswahl", "fraTage", "fraEinzelpläne", "fraGesamtpläne"})
            QVERIFY2(!a->sichtbar(aus), aus);
    }

    void absenceWindowWorksOnTheTeacherFilesOpenedForIt()
    {
        Jahresumgebung u;
        SkriptDialoge dialoge;
        Oeffnerersatz ersatz;
        ersatz.setzen("FrmAbwesenheit", [] { return new Attrappe("FrmAbwesenheit"); });
        lehrerAblegen({"Mü", "Ka"});
        auto* m = laden(u);
        int16_t lehrer = 0, abwesenheit = 0;
        // The file numbers are valid only while the modal window is up, so they are read inside
        // this callback and kept for afterwards. A failing QCOMPARE returns from the lambda, not
        // from the test; the failure is recorded all the same.
        dialoge.fenster.enqueue([&](Fenster&) {
            lehrer = DateinummerLehrer;
            abwesenheit = DateinummerAbwesenheit;
            QCOMPARE(Datei(lehrer).pfad(), PfadLEH);
            QCOMPARE(Datei(abwesenheit).pfad(), PfadLAW);
            // Two teachers were stored, and the first is expected to be the current one when the
            // window appears.
            QCOMPARE(AktLehrer.Kurz.trimmed(), QString("Mü"));
        });
        m->cmdHauptmenü(17)->click();
        QCOMPARE(dialoge.fensterGezeigt, QStringList{"FrmAbwesenheit"});
        // Both variables start at 0, so this check also proves that the callback ran. Without it
        // the next line could pass without having tested anything.
        QVERIFY(lehrer != 0 && abwesenheit != 0);
        QVERIFY(!DateiOffen(lehrer) && !DateiOffen(abwesenheit));
    }

    void backupCopiesTheYearsFilesIntoAblage()
    {
        Jahresumgebung u;
        SkriptDialoge dialoge;
        auto* m = laden(u);
        // Three files of the selected year and one of the year before. One name is in lower case,
        // so the selection has to ignore case, while "DAT2025_26.PVQ" has to stay behind.
        for (const char* name : {"DAT2026_27.PVQ", "law2026_27.pvq", "STKonRS2026_27.PVQ", "DAT2025_26.PVQ"})
            dateiSchreiben(u.daten(name), name);
        dialoge.antworten.enqueue(Antwort::Ja);
        m->cmdHauptmenü(15)->click();

        const Meldung frage = dialoge.gezeigt[0];
        QCOMPARE(frage.text, QString("Daten in der Ablage sichern?"));
        QCOMPARE(frage.titel, QString("Hinweis..."));
        QCOMPARE(frage.knoepfe, Knoepfe::JaNeinAbbrechen);
        QCOMPARE(frage.standardKnopf, 2); // "Nein"
        QCOMPARE(frage.hilfeThema, 310);
        QCOMPARE(dialoge.letzterText(), QString("Kopiervorgang erfolgreich ausgeführt!"));
        QCOMPARE(AblagePfad, u.programm("Ablage/"));
        // The sorting is case-sensitive, so the lower-case "law2026_27.pvq" comes last. The copies
        // keep the spelling of their source.
        QCOMPARE(QDir(AblagePfad).entryList(QDir::Files, QDir::Name),
                 (QStringList{"DAT2026_27.PVQ", "STKonRS2026_27.PVQ", "law2026_27.pvq"}));
        QCOMPARE(dialoge.unbeantwortet, 0);
    }

    void backupIntoAChosenFolderAsksBeforeReplacingAnOlderBackup()
    {
        Jahresumgebung u;
        SkriptDialoge dialoge;
        auto* m = laden(u);
        QTemporaryDir sicherung;
        dateiSchreiben(u.daten("DAT2026_27.PVQ"), "neu");
        dateiSchreiben(sicherung.filePath("DAT2026_27.PVQ"), "alt");
        dialoge.antworten << Antwort::Nein << Antwort::Ja; // a folder of my own; replace
        // The path is queued without a trailing slash; the check on AblagePfad shows that the
        // program adds one. Later code can then append file names directly.
        dialoge.ordner << sicherung.path();
        m->cmdHauptmenü(15)->click();
        QCOMPARE(AblagePfad, sicherung.path() + "/");
        // The boxes in order: where to back up, whether to replace the older file, and the success
        // message. The middle one appears because both folders hold "DAT2026_27.PVQ".
        QCOMPARE(dialoge.gezeigt.size(), 3);
        QCOMPARE(dialoge.gezeigt[1].titel, QString("Anfrage..."));
        QCOMPARE(dialoge.letzterText(), QString("Kopiervorgang erfolgreich ausgeführt!"));
        QCOMPARE(dateiInhalt(sicherung.filePath("DAT2026_27.PVQ")), QByteArray("neu"));
        QVERIFY(!QFileInfo::exists(u.programm("Ablage"))); // a backup keeps nothing aside
    }

    void backupAndRestoreMessages_data()
    {
        QTest::addColumn<int>("knopf");
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<bool>("datenVorhanden");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("text"); // "<daten>" and "<ablage>" stand for the folders
        // "Nein" asks for a folder of one's own, but this test queues none, so the folder dialog
        // returns as cancelled. Each direction has its own wording for that.
        QTest::newRow("backup, folder dialog cancelled") << 15 << Antwort::Nein << true << ""
                                                         << "Die Daten wurden nicht gesichert!";
        QTest::newRow("restore, folder dialog cancelled") << 16 << Antwort::Nein << true << ""
                                                          << "Die Daten wurden nicht eingelesen!";
        QTest::newRow("backup of a year without files")
            << 15 << Antwort::Ja << false << "Leider..."
            << "Im Verzeichnis <daten>|sind keine Dateien des Schuljahres 2026/27|zur Sicherung vorhanden!";
        QTest::newRow("restore from a missing Ablage")
            << 16 << Antwort::Ja << true << "Leider..."
            << "Im Verzeichnis <ablage>|sind keine Dateien des Schuljahres 2026/27|zum Einlesen vorhanden!";
        // An empty text marks the case in which nothing may follow the first question, as
        // cancelling there ends the action silently.
        QTest::newRow("cancelled question") << 16 << Antwort::Abbrechen << true << ""
                                            << "";
    }
    void backupAndRestoreMessages()
    {
        QFETCH(int, knopf);
        QFETCH(Antwort, antwort);
        QFETCH(bool, datenVorhanden);
        QFETCH(QString, titel);
        QFETCH(QString, text);
        Jahresumgebung u;
        SkriptDialoge dialoge;
        auto* m = laden(u);
        if (datenVorhanden)
            dateiSchreiben(u.daten("DAT2026_27.PVQ"), "x");
        // This file carries the selected year in its name and still does not belong to the backup.
        // In the row without data it is the only file in the folder, and the message must still
        // say that none were found.
        dateiSchreiben(u.daten("PLRS2026_27.PVQ"), "does not count");
        dialoge.antworten.enqueue(antwort);
        m->cmdHauptmenü(knopf)->click();

        if (text.isEmpty()) {
            QCOMPARE(dialoge.gezeigt.size(), 1);
        } else {
            QCOMPARE(dialoge.gezeigt.size(), 2);
            QCOMPARE(dialoge.gezeigt[1].titel, titel);
            // The folders are temporary and differ from run to run, so the placeholders can only
            // be filled in here, not in the data rows.
            text.replace("<daten>", u.daten("")).replace("<ablage>", u.programm("Ablage/"));
            QCOMPARE(dialoge.letzterText(), text);
        }
        // None of these cases gets as far as copying, so the Ablage folder must not have been
        // created on the way either.
        QVERIFY(!QFileInfo::exists(u.programm("Ablage")));
    }

    void restoreKeepsTheReplacedFilesAndConvertsOlderLayouts()
    {
        Jahresumgebung u;
        SkriptDialoge dialoge;
        auto* m = laden(u);
        QDir().mkpath(u.programm("Ablage"));
        dateiSchreiben(u.programm("Ablage/DAT2026_27.PVQ"), "gesichert");
        // The backup holds a subject file in the older layout, and the data folder has none. The
        // restore must therefore convert it, but neither ask about it nor keep an old copy.
        dateiSchreiben(u.programm("Ablage/FRS2026_27.PVQ"), alteFachdatei());
        dateiSchreiben(u.daten("DAT2026_27.PVQ"), "aktuell");
        // The file stays open across the restore. Record 1 must come back whole both times: the
        // seven bytes of "aktuell" now and the nine bytes of "gesichert" afterwards. This shows
        // that the restore reaches files already in use.
        const int16_t offen = DateiOeffnenFrei(PfadDAT, 9);
        QCOMPARE(Datei(offen).lesen(1), QByteArray("aktuell"));

        dialoge.antworten << Antwort::Ja << Antwort::Ja; // from Ablage; replace
        m->cmdHauptmenü(16)->click();
        QCOMPARE(dialoge.gezeigt.size(), 3);
        QCOMPARE(dialoge.gezeigt[0].hilfeThema, 320);
        QVERIFY(dialoge.gezeigt[1].text.contains("DAT2026_27.PVQ"));
        QCOMPARE(dialoge.gezeigt[1].knoepfe, Knoepfe::JaNein);

        // The message consists of three lines, which zeilen() delivers separated by '|': the
        // success, the announcement and the folder of the kept files. The last is used as a path
        // below, so it has to end in a slash.
        const QStringList erfolg = SkriptDialoge::zeilen(dialoge.gezeigt[2].text).split('|');
        QCOMPARE(erfolg.size(), 3);
        QCOMPARE(erfolg[0], QString("Kopiervorgang erfolgreich ausgeführt!"));
        QCOMPARE(erfolg[1], QString("Die ersetzten Dateien wurden aufbewahrt in:"));
        const QString aufbewahrt = erfolg[2];
        // The kept files go to a subfolder named after date and time, in the form
        // 2026-09-01_08-15-00. The program path is escaped because a temporary path may contain
        // characters with a meaning in regular expressions.
        QVERIFY2(QRegularExpression("^" + QRegularExpression::escape(u.programm("Ablage/")) +
                                    "\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d/$")
                     .match(aufbewahrt)
                     .hasMatch(),
                 qPrintable(aufbewahrt));
        QCOMPARE(dateiInhalt(aufbewahrt + "DAT2026_27.PVQ"), QByteArray("aktuell"));
        // Only the file that was really replaced is kept. The subject file had no predecessor in
        // the data folder, so it must not appear here.
        QCOMPARE(QDir(aufbewahrt).entryList(QDir::Files), QStringList{"DAT2026_27.PVQ"});

        QCOMPARE(dateiInhalt(u.daten("DAT2026_27.PVQ")), QByteArray("gesichert"));
        QCOMPARE(Datei(offen).lesen(1), QByteArray("gesichert")); // an open file reads the restored one
        QCOMPARE(QFileInfo(u.daten("FRS2026_27.PVQ")).size(), qint64(50 * FachSatz::Laenge));
        // The test opened this file itself, so it also closes it; cleanup() deals with windows
        // only.
        DateiSchliessen(offen);
    }

    void declinedReplacementAbortsTheRestore()
    {
        Jahresumgebung u;
        SkriptDialoge dialoge;
        auto* m = laden(u);
        QDir().mkpath(u.programm("Ablage"));
        dateiSchreiben(u.programm("Ablage/DAT2026_27.PVQ"), "gesichert");
        // This second file has no counterpart in the data folder and could be copied without a
        // question. That it is missing afterwards shows that "Nein" stops the whole restore and
        // not just the one file.
        dateiSchreiben(u.programm("Ablage/LEH2026_27.PVQ"), "gesichert");
        dateiSchreiben(u.daten("DAT2026_27.PVQ"), "aktuell");
        dialoge.antworten << Antwort::Ja << Antwort::Nein;
        m->cmdHauptmenü(16)->click();
        QCOMPARE(dialoge.letzterText(), QString("Kopiervorgang wurde abgebrochen!"));
        QCOMPARE(dateiInhalt(u.daten("DAT2026_27.PVQ")), QByteArray("aktuell"));
        QVERIFY(!QFileInfo::exists(u.daten("LEH2026_27.PVQ")));
        // No dated subfolder may exist either, since nothing was replaced.
        QCOMPARE(QDir(u.programm("Ablage")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    }

    void keyCombinationSwitchesTheModeAndLiftingNeedsThePassword()
    {
        Jahresumgebung u;
        SkriptDialoge dialoge;
        auto* m = laden(u);
        // The combination is sent to button 10 because it is visible in both modes and can
        // therefore hold the focus before and after each switch.
        const auto tasten = [m] {
            m->cmdHauptmenü(10)->setFocus();
            QTest::keyClick(m->cmdHauptmenü(10), Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
        };
        // Reads the mark from the profile on disk each time, so the checks cover what was saved
        // and not merely what the menu shows.
        const auto marke = [&u] { return satzAusDatei<Schulprofil>(u.programm(ProfilDateiName), 1).Eingeschraenkt; };

        // With no password set yet, switching to the restricted mode asks for a new one twice,
        // which is why two equal entries are queued.
        dialoge.eingaben << "Rosen"
                         << "Rosen";
        tasten();
        QCOMPARE(marke(), QString("j"));
        QVERIFY(!SchalterSichtbar);
        QVERIFY(m->cmdHauptmenü(1)->isHidden());
        // Switching rewrites the profile; the school's name stands for the remaining fields, which
        // must survive that.
        QCOMPARE(satzAusDatei<Schulprofil>(u.programm(ProfilDateiName), 1).Schulname.trimmed(),
                 QString("Realschule am Berg"));

        // A wrong password must change nothing: the mark, the buttons and the restriction stay,
        // and a message follows.
        dialoge.eingaben << "Tulpen";
        tasten();
        QCOMPARE(marke(), QString("j"));
        QVERIFY(m->cmdHauptmenü(1)->isHidden());
        QCOMPARE(dialoge.gezeigt.last().titel, QString("Leider..."));

        dialoge.eingaben << "Rosen";
        tasten();
        QCOMPARE(marke(), QString("n"));
        QVERIFY(SchalterSichtbar);
        QVERIFY(!m->cmdHauptmenü(1)->isHidden());
        // Two entries when restricting, one wrong and one right when lifting: four in total. A
        // further question, for example a second try straight after the wrong password, would
        // raise this number.
        QCOMPARE(dialoge.eingabeFragen.size(), 4);
        QCOMPARE(dialoge.unbeantwortet, 0);
    }

    void switchingTheModeOnAFullDiskKeepsTheProfileAndSaysWhy()
    {
        Jahresumgebung u;
        SkriptDialoge dialoge;
        auto* m = laden(u);
        // The password is set beforehand, so that the switch has no need to ask for a new one;
        // this test queues no input.
        KennwortSetzen("Rosen");
        // Taken after the password was set, as the comparison below is byte for byte and must
        // cover the state directly before the failing switch.
        const QByteArray profil = dateiInhalt(u.programm(ProfilDateiName));
        {
            // The disturbance lasts for this block only. The comparison afterwards reads the
            // profile under normal conditions again.
            VolleFestplatte voll(100);
            m->cmdHauptmenü(10)->setFocus();
            QTest::keyClick(m->cmdHauptmenü(10), Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
        }
        QCOMPARE(dateiInhalt(u.programm(ProfilDateiName)), profil);
        QVERIFY(!m->cmdHauptmenü(1)->isHidden()); // the menu stays as the profile says
        QVERIFY2(dialoge.letzterText().contains("Der Datenträger ist voll"), qPrintable(dialoge.letzterText()));
    }

    void restrictedProfileWithoutPasswordCannotBeLiftedFromTheMenu()
    {
        Jahresumgebung u;
        SkriptDialoge dialoge;
        // The mark is "j" in capital form and no password exists. The key combination must then
        // refuse with a message naming the profile file instead of asking for a password, and the
        // capital letter must remain as it was.
        auto* m = laden(u, "J");
        m->cmdHauptmenü(10)->setFocus();
        QTest::keyClick(m->cmdHauptmenü(10), Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(satzAusDatei<Schulprofil>(u.programm(ProfilDateiName), 1).Eingeschraenkt, QString("J"));
        QVERIFY(m->cmdHauptmenü(1)->isHidden());
        QVERIFY(dialoge.letzterText().contains("Schulprofil.PVQ"));
        QVERIFY(dialoge.eingabeFragen.isEmpty());
    }

    void enterPressesNoButton()
    {
        Jahresumgebung u;
        SkriptDialoge dialoge;
        auto* m = laden(u);
        m->cmdHauptmenü(10)->setFocus();
        // Return comes first and must do nothing; the following space presses the focused button.
        // One message in total tells the two apart, and the focus must not have moved either.
        QTest::keyClick(m->cmdHauptmenü(10), Qt::Key_Return);
        QTest::keyClick(m->cmdHauptmenü(10), Qt::Key_Space);
        QCOMPARE(dialoge.gezeigt.size(), 1); // only the space pressed it
        QVERIFY(m->cmdHauptmenü(10)->hasFocus());
    }

    void classPlansOpenThePrintSelectionInItsPlanMode()
    {
        Jahresumgebung u;
        SkriptDialoge dialoge;
        // Two classes are stored in a file that otherwise holds blank records, so the count of 2
        // in the list below also shows that blank records are left out.
        klassenAblegen({"5a", "6b"});
        lehrerAblegen({"Mü"});
        const ProgrammeigeneFenster fenster;
        auto* m = laden(u);
        m->cmdHauptmenü(6)->click();
        auto* a = Fenster::geladenes<FrmAuswahl>();
        QVERIFY(a && a->isVisible());
        QCOMPARE(DruckArt, int16_t(11));
        QCOMPARE(a->lbDruckName->text(), QString("Ausdruck Schülerpläne"));
        QVERIFY(a->fraAuswahl->isVisible() && a->fraAktionen->isEnabled() && a->fraEinzelpläne->isVisible());
        QVERIFY(!a->fraLehrer->isVisible() && !a->fraTage->isVisible() && !a->fraGesamtpläne->isVisible());
        QCOMPARE(a->libAuswahl->count(), 2);
        // Item 1 is the second entry, as the list counts from 0. The short name is padded to four
        // characters before the tab, so "6b" is followed by two blanks.
        QVERIFY(a->libAuswahl->item(1)->text().startsWith("6b  \t"));
    }

    void listSelectionStatisticsAndPlanModesOpenTheirWindows()
    {
        Jahresumgebung u;
        SkriptDialoge dialoge;
        klassenAblegen({"5a"});
        lehrerAblegen({"Mü"});
        const ProgrammeigeneFenster fenster;
        auto* m = laden(u);
        // Buttons 13 and 14 are hidden at this point but must be enabled all the same; being
        // hidden and being disabled are separate states.
        for (int i : {5, 6, 13, 14})
            QVERIFY(m->cmdHauptmenü(i)->isEnabled());
        // "Generalpläne": the overall plans with their options and days.
        m->cmdHauptmenü(5)->click();
        auto* g = Fenster::geladenes<FrmAuswahl>();
        QVERIFY(g && g->isVisible());
        QCOMPARE(DruckArt, int16_t(14));
        QCOMPARE(g->lbDruckName->text(), QString("Ausdruck Stundenplan"));
        QVERIFY(g->fraGesamtpläne->isVisible() && g->fraGesamtpläne->isEnabled() && g->fraTage->isVisible());
        // The overall plans are closed before the list selection is opened. Both are of type
        // FrmAuswahl, and geladenes<FrmAuswahl>() looks windows up by type, so the next lookup
        // should not meet the first one.
        g->cmdBeenden(1)->click();
        m->cmdHauptmenü(7)->click();
        auto* a = Fenster::geladenes<FrmAuswahl>();
        QVERIFY(a && a->isVisible());
        QCOMPARE(a->lbDruckName->text(), QString("Listenauswahl"));
        QVERIFY(a->fraLehrer->isVisible() && a->fraSonderListen->isVisible() && a->pgbListen->isVisible());
        QVERIFY(!a->fraAuswahl->isVisible() && !a->fraAktionen->isVisible() && !a->fraEinzelpläne->isVisible());
        QVERIFY(a->cmdLehrer(6)->isEnabled() && a->cmdSonder(1)->isEnabled());
        m->cmdHauptmenü(0)->click();
        auto* s = Fenster::geladenes<FrmStatistik>();
        QVERIFY(s && s->isVisible());
        // The planning menu opens; each of its buttons has its window, the Realschule's demand
        // sheet too.
        QVERIFY(m->cmdHauptmenü(11)->isEnabled());
        m->cmdHauptmenü(11)->click();
        auto* p = Fenster::geladenes<FrmPlanung>();
        QVERIFY(p && p->isVisible());
        for (int i : {1, 2, 3, 4, 5})
            QVERIFY(p->cmdPlanungsdaten(i)->isEnabled());
        // Button 2 of the planning menu leads to the demand sheet, and the type asked for below
        // makes sure that it is the one for the Realschule.
        p->cmdPlanungsdaten(2)->click();
        auto* blatt = Fenster::geladenes<frmLehrerBedarfRS>();
        QVERIFY(blatt && blatt->isVisible());
    }

    // Quitting and changing the year close every other window first, each after its own question
    // once; a window that stays keeps the menu (and so the program) and the year.
    void quitAndYearChangeCloseEveryOtherWindowFirst_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<bool>("abbrechen");
        // Three ways out, each once with the question answered by "Nein" and once by "Abbrechen",
        // which makes six rows.
        for (const char* weg : {"Beenden", "close box", "year +"}) {
            QTest::addRow("%s", weg) << weg << false;
            QTest::addRow("%s, Abbrechen", weg) << weg << true;
        }
    }
    void quitAndYearChangeCloseEveryOtherWindowFirst()
    {
        QFETCH(QString, weg);
        QFETCH(bool, abbrechen);
        Jahresumgebung u;
        SkriptDialoge dialoge;
        Oeffnerersatz ersatz;
        ersatz.setzen("FrmAuswahl", [] { return new Auswahlattrappe; });
        ersatz.setzen(FrmHauptmenü::PlanauswahlEintrag, [] { return new Auswahlattrappe; });
        ersatz.setzen("FrmQtlPlan", [] { return new Fragende; });
        klassenAblegen({"5a"});
        auto* m = laden(u);
        // The order of these clicks matters: after the menu come FrmAuswahl, FrmQtlPlan with its
        // question, and FrmAnfang. Closing starts with the window loaded last, so on "Abbrechen"
        // FrmAnfang is gone and FrmAuswahl has not been reached yet.
        m->cmdHauptmenü(6)->click();
        m->cmdHauptmenü(2)->click();
        m->cmdHauptmenü(1)->click();
        QCOMPARE(Fenster::geladene().size(), 4);
        // The menu may be deleted by quitting. A QPointer turns null then, whereas the plain
        // pointer would dangle, so the final checks ask this one first.
        const QPointer<FrmHauptmenü> menue = m;

        // A single answer is queued for a single expected question; the check for one box below
        // shows that the asking window is not asked a second time during the same action.
        dialoge.antworten << (abbrechen ? Antwort::Abbrechen : Antwort::Nein);
        if (weg == "Beenden")
            m->cmdBeenden(1)->click();
        else if (weg == "close box")
            m->close();
        else
            m->cmdÄndern(1)->click();

        QCOMPARE(dialoge.gezeigt.size(), 1);
        QStringList bleiben;
        for (Fenster* f : Fenster::geladene())
            bleiben << f->objectName();
        const bool jahr = weg == "year +";
        if (abbrechen) // the windows loaded after the one that stays are gone
            QCOMPARE(bleiben, (QStringList{"FrmHauptmenü", "FrmAuswahl", "FrmQtlPlan"}));
        else
            QCOMPARE(bleiben, jahr ? QStringList{"FrmHauptmenü"} : QStringList{});
        // The offset moves to 1 only if the year was changed and no window objected. After
        // "Abbrechen" it must still be 0, together with the old heading.
        QCOMPARE(SchuljahrVersatz, int16_t(jahr && !abbrechen ? 1 : 0));
        if (jahr || abbrechen) {
            QVERIFY(menue && menue->isVisible());
            QCOMPARE(m->Label1->text(), jahr && !abbrechen ? QString("Hauptmenü   Schuljahr 2027/28")
                                                           : QString("Hauptmenü   Schuljahr 2026/27"));
        } else {
            // Either outcome counts as closed: the object is already deleted, or it still exists
            // but is no longer loaded.
            QVERIFY(!menue || !menue->istGeladen());
        }
    }

    // The teaching-load form asks yes or no when it is closed itself; when the year change or
    // the program's end closes it, its question offers "Abbrechen" too, which keeps the form
    // with what was typed, and the year.
    void teachingLoadFormOffersAbbrechenWhenTheMenuClosesIt_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<Antwort>("antwort");
        for (const char* weg : {"year +", "Beenden"}) {
            QTest::addRow("%s, Abbrechen", weg) << weg << Antwort::Abbrechen;
            QTest::addRow("%s, Nein", weg) << weg << Antwort::Nein;
        }
    }
    void teachingLoadFormOffersAbbrechenWhenTheMenuClosesIt()
    {
        QFETCH(QString, weg);
        QFETCH(Antwort, antwort);
        Jahresumgebung u;
        SkriptDialoge dialoge;
        lehrerAblegen({"Mü"});
        const ProgrammeigeneFenster fenster;
        auto* m = laden(u);
        m->cmdHauptmenü(11)->click();
        Fenster::geladenes<FrmPlanung>()->cmdPlanungsdaten(3)->click();
        const QPointer<frmDeputatPlan> form = Fenster::geladenes<frmDeputatPlan>();
        QVERIFY(form && form->isVisible());
        // Typing into the field is what marks the form as changed. Without a change there would be
        // nothing to ask about on closing.
        QTest::keyClicks(form->tbDeputat(1), "Teilzeit");
        QVERIFY(form->geaendert());
        const QString pfad = PfadLEH; // the year's own: the change renames PfadLEH
        const QByteArray lehrer = dateiInhalt(pfad);

        // Drops what was recorded while opening the windows, so the counts below start with the
        // question raised by the closing.
        dialoge.gezeigt.clear();
        dialoge.antworten << antwort;
        if (weg == "year +")
            m->cmdÄndern(1)->click();
        else
            m->cmdBeenden(1)->click();
        QCOMPARE(dialoge.gezeigt.size(), 1);
        QCOMPARE(dialoge.gezeigt.first().text, QString("Sollen die Änderungen gespeichert werden?"));
        QCOMPARE(dialoge.gezeigt.first().knoepfe, Knoepfe::JaNeinAbbrechen);
        const bool bleibt = antwort == Antwort::Abbrechen;
        // The form is held by a QPointer because "Nein" closes and may delete it. It must stay
        // loaded exactly when the answer was "Abbrechen".
        QCOMPARE(bool(form && form->istGeladen()), bleibt);
        QCOMPARE(SchuljahrVersatz, int16_t(weg == "year +" && !bleibt ? 1 : 0));
        // Neither answer may write to the teacher file: "Nein" discards the entry, and "Abbrechen"
        // keeps it in the form only.
        QCOMPARE(dateiInhalt(pfad), lehrer);
        if (!bleibt)
            return;
        QVERIFY(m->istGeladen());
        QVERIFY(form->geaendert());
        QCOMPARE(form->tbDeputat(1)->text(), QString("Teilzeit"));

        // Its own "Beenden" asks as ever.
        dialoge.antworten << Antwort::Nein;
        // The same form now closes through its own button, and its question offers two buttons
        // instead of three. The offer of "Abbrechen" thus depends on who closes the form and must
        // not persist after an abandoned attempt by the menu.
        form->cmdAktion(3)->click();
        QCOMPARE(dialoge.gezeigt.size(), 2);
        QCOMPARE(dialoge.gezeigt.last().knoepfe, Knoepfe::JaNein);
        QVERIFY(!form || !form->istGeladen());
    }
};

// Supplies main() with the application object that the widgets need. The test class is declared in
// a source file, so the moc output has to be included after it.
QTEST_MAIN(TestFrmHauptmenue)
#include "tst_FrmHauptmenue.moc"
