// The start-data menu: its buttons, the change of the data directory kept in the profile, the
// UNTIS notice and file dialog, and the school-type question before the subject order.

#include "app/Fensteranmeldung.h"
#include "app/FrmAnfang.h"
#include "app/Menueoeffner.h"
#include "core/Dateiroutinen.h"
#include "core/Dialogdienst.h"
#include "core/Fensterzustand.h"
#include "core/Programm.h"
#include "core/Programmstart.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "core/Text1252.h"
#include "platform/Fenster.h"
#include "platform/SkriptDialoge.h"
#include "platform/frmAnfrage.h"
#include "platform/frmMessage.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"

#include <QCheckBox>
#include <QDir>
#include <QRadioButton>
#include <QtTest>

namespace {

// Clicks the buttons of the start-data menu and checks which windows open, what is asked, and what
// reaches the profile and data files. laden() prepares the profile in memory and on disk and then
// opens the menu; SkriptDialoge answers the dialogs from queues that must be filled before the
// click, since the click runs the whole action. Ersatz swaps entries of the menu's tables, so that
// empty windows or recording functions stand behind the buttons. Windows are made with plain new
// and are released in cleanup().
class Attrappe : public Fenster
{
public:
    explicit Attrappe(const QString& name) : Fenster(name) {}
};

// Puts openers and imports into the menu's tables for one test and takes them out again.
class Ersatz
{
public:
    // The tables belong to the class FrmAnfang, not to one menu window, so a change would carry
    // over into later tests. Both are copied whole before a test touches them.
    Ersatz() : oeffner_(FrmAnfang::Oeffner()), importe_(FrmAnfang::Einleseroutinen()) {}
    // Restoring in the destructor also works when a failed check leaves the test function early.
    ~Ersatz()
    {
        FrmAnfang::Oeffner() = oeffner_;
        FrmAnfang::Einleseroutinen() = importe_;
    }
    // Replaces the opener registered under this name. The name is captured by value because the
    // opener runs only later, on a click, when the caller's string may be gone.
    void fenster(const QString& name)
    {
        FrmAnfang::Oeffner()[name] = [name] { return new Attrappe(name); };
    }

private:
    const Fenstertabelle oeffner_;
    const FrmAnfang::Importe importe_;
};

// Returns the button texts as a reader sees them down the window, independent of the index order.
QStringList knoepfeVonObenNachUnten(FrmAnfang* a)
{
    QList<QPushButton*> knoepfe;
    // isHidden() tells whether a button itself was hidden, whereas isVisible() would also depend
    // on the window being shown.
    for (int i : a->cmdAnfangsdaten.indizes())
        if (!a->cmdAnfangsdaten(i)->isHidden())
            knoepfe << a->cmdAnfangsdaten(i);
    // Sorted by the upper edge alone, so two buttons at the same height would come out in no fixed
    // order.
    std::sort(knoepfe.begin(), knoepfe.end(), [](auto* x, auto* y) { return x->y() < y->y(); });
    QStringList texte;
    for (auto* k : knoepfe)
        texte << k->text();
    return texte;
}

} // namespace

class TestFrmAnfang : public QObject
{
    Q_OBJECT

    FrmAnfang* laden(const Jahresumgebung& u, const Schulprofil& profil = Testhilfen::beispielprofil())
    {
        Profil = profil;
        // Set in memory only: the file below is written from the untouched argument. Whatever
        // saves Profil later therefore carries this "1" into the file, which the data directory
        // test allows for.
        Profil.UntisHinweis = QStringLiteral("1"); // as the start leaves it
        Testhilfen::dateiSchreiben(u.programm(ProfilDateiName), Satzcodec::inBytes(profil));
        auto* a = new FrmAnfang;
        Testhilfen::aktivieren(a);
        return a;
    }

private slots:
    // Registers the program's windows once for all tests. The test of the class grid needs this,
    // as it puts in no opener of its own.
    void initTestCase() { FensterAnmelden(); }

    // Runs after failed tests too. Tests count the loaded windows or take the last one, so none
    // may be left over from the test before.
    void cleanup()
    {
        for (Fenster* f : Fenster::geladene())
            f->entladen();
        Testhilfen::entladeneFreigeben();
    }

    void headingAndButtonsInTheirOrder()
    {
        Jahresumgebung u;
        SkriptDialoge dialoge;
        auto* a = laden(u);
        QCOMPARE(a->Label1->text(), QString("Ausgangsdaten eingeben 2026/27"));
        QCOMPARE(a->windowTitle(), "Velmora " + VersionsText);
        // The order on screen is not that of the indexes: "Standardverzeichnis festlegen" is
        // button 11 yet stands first, while "Qtl8.0 Daten einlesen" is button 0 and stands last
        // but one.
        QCOMPARE(knoepfeVonObenNachUnten(a),
                 (QStringList{"Standardverzeichnis festlegen", "Lehrer", "Räume", "Klassen", "Fächer",
                              "Fachabfolge im Schulamtsformular", "Unterrichtszeiten", "Qtl8.0 Daten einlesen",
                              "UNTIS Daten einlesen"}));
        // Button 8 exists but is hidden and has no text, so it is missing from the list above. The
        // loop below still covers it.
        QVERIFY(a->cmdAnfangsdaten(8)->isHidden());
        QVERIFY(a->cmdAnfangsdaten(8)->text().isEmpty());
        QVERIFY(a->cmdUntis(0)->isHidden() && a->cmdUntis(1)->isHidden());
        for (int i : a->cmdAnfangsdaten.indizes()) {
            QVERIFY(a->cmdAnfangsdaten(i)->isEnabled());
            QVERIFY(a->cmdAnfangsdaten(i)->toolTip().isEmpty());
        }
    }

    void classesButtonOpensTheClassGrid()
    {
        Jahresumgebung u;
        SkriptDialoge dialoge;
        auto* a = laden(u);
        a->cmdAnfangsdaten(4)->click();
        // The window opened most recently stands last in the list of loaded ones.
        auto* klassen = Fenster::geladene().last();
        QCOMPARE(klassen->objectName(), QString("FrmKlassen"));
        QCOMPARE(klassen->windowTitle(), QString("Klassen im Schuljahr 2026/27"));
        // Opening the grid is enough for the file to exist; nothing has been entered or saved by
        // hand.
        QVERIFY(DateiVorhanden(PfadDAT));
        klassen->close();
    }

    void predecessorButtonConvertsTheChosenFolder()
    {
        Jahresumgebung u;
        SkriptDialoge dialoge;
        auto* a = laden(u);
        QTemporaryDir alt;
        // An old room file of 2026/27: one record "R1 " "Aula", each field after its two leading bytes.
        Testhilfen::dateiSchreiben(alt.filePath("rau26_27.pvq"),
                                   Testhilfen::hex("03 00 52 31 20 14 00 41 75 6C 61") + QByteArray(16, ' '));
        // The folder is queued before the click, because the conversion asks for it and is
        // finished when click() returns.
        dialoge.ordner << alt.path();
        a->cmdAnfangsdaten(0)->click();
        QCOMPARE(dialoge.fortschrittTitel.constLast(), QString("Es werden die Raumdaten umgewandelt!"));
        QVERIFY(dialoge.letzterText().startsWith("Folgende Qtl8.0-Dateien des Schuljahres 2026/27 wurden "
                                                 "umgewandelt:||" +
                                                 alt.path() + "/rau26_27.pvq||"));
        const QByteArray rau = Testhilfen::dateiInhalt(PfadRAU);
        // The new file has its full length even for a single room: 69 records of 24 bytes, 1656 in
        // all.
        QCOMPARE(rau.size(), 69 * 24);
        // The short name "R1 " grows from three to four characters and the name keeps its 20,
        // which gives the 24 bytes of the first record.
        QCOMPARE(rau.left(24), QByteArray("R1  Aula").leftJustified(24, ' '));
        QVERIFY(a->istGeladen());
    }

    void aMasterDataWindowOpensOnceItsOpenerIsThere()
    {
        Jahresumgebung u;
        SkriptDialoge dialoge;
        Ersatz ersatz;
        ersatz.fenster("FrmKlassen");
        auto* a = laden(u);
        QVERIFY(a->cmdAnfangsdaten(4)->isEnabled());
        a->cmdAnfangsdaten(4)->click();
        // The second click must not make another window: the menu and one FrmKlassen add up to
        // two.
        a->cmdAnfangsdaten(4)->click();
        QCOMPARE(Fenster::geladene().size(), 2);
        QCOMPARE(Fenster::geladene().last()->objectName(), QString("FrmKlassen"));
    }

    void dataDirectoryChangeIsKeptInTheProfile()
    {
        Jahresumgebung u;
        SkriptDialoge dialoge;
        auto* a = laden(u);
        // A folder on the build's disk: the temporary folder may lie on a memory disk, which is
        // refused as a data directory.
        QTemporaryDir neu(QCoreApplication::applicationDirPath() + "/datenXXXXXX");
        // The menu stores the folder with a closing slash, which QTemporaryDir::path() does not
        // give.
        const QString ordner = neu.path() + "/";
        // Copied now, because DatenPfad itself changes in the last of the three rounds while the
        // first two messages are compared with the old folder.
        const QString alt = DatenPfad;
        const QByteArray vorher = Testhilfen::dateiInhalt(u.programm(ProfilDateiName));

        // First round: "Nein" ends the matter after the question, so there is one message and no
        // folder dialog.
        dialoge.antworten << Antwort::Nein;
        a->cmdAnfangsdaten(11)->click();
        QCOMPARE(dialoge.gezeigt.size(), 1);
        QCOMPARE(dialoge.letzterText(),
                 "Das momentane Verzeichnis für die QTL-Dateien ist:|" + alt + "|Soll dieses geändert werden?");

        dialoge.antworten << Antwort::Ja; // no folder queued: the dialog is cancelled
        a->cmdAnfangsdaten(11)->click();
        // Second round: giving up in the folder dialog keeps the old folder and leaves the profile
        // file byte for byte as it was.
        QCOMPARE(dialoge.letzterText(), "Das Verzeichnis für die Velmora-Dateien bleibt weiterhin:|" + alt);
        QCOMPARE(Testhilfen::dateiInhalt(u.programm(ProfilDateiName)), vorher);

        dialoge.antworten << Antwort::Ja;
        dialoge.ordner << neu.path();
        a->cmdAnfangsdaten(11)->click();
        QCOMPARE(dialoge.letzterText(), "Das Verzeichnis für die QTL-Dateien ist nun:|" + ordner);
        QCOMPARE(dialoge.gezeigt.last().titel, QString("Auftrag ausgeführt..."));
        QCOMPARE(DatenPfad, ordner);
        // The file paths have to follow the new folder at once, not only after the next start;
        // PfadLEH serves as the sample.
        QCOMPARE(PfadLEH, ordner + "LEH2026_27.PVQ");
        // Offsets 168 UntisHinweis "1" and 220 Datenverzeichnis; all else as it was.
        QByteArray erwartet = vorher;
        erwartet[168] = '1';
        // The folder fills bytes 220 to 319, padded with blanks and with one byte per character in
        // code page 1252. leftJustified() does not shorten, so the build folder's path must fit
        // into 100 characters for this comparison to hold.
        erwartet.replace(220, 100, Text1252::kodieren(ordner.leftJustified(100)));
        QCOMPARE(Testhilfen::dateiInhalt(u.programm(ProfilDateiName)), erwartet);
        QCOMPARE(dialoge.unbeantwortet, 0);
    }

    void untisNoticeAnsweredNoChangesNothing()
    {
        Jahresumgebung u;
        SkriptDialoge dialoge;
        Ersatz ersatz;
        FrmAnfang::Einleseroutinen().UntisEinlesen = [](bool, const QString&) {};
        auto* a = laden(u);
        QString text;
        // Runs while the notice is open. The text is copied out, since the window itself need not
        // outlast the click on cmdJaNein(1), the "Nein" button.
        dialoge.fenster.enqueue([&text](Fenster& f) {
            auto& m = static_cast<frmMessage&>(f);
            text = m.labText->text();
            QVERIFY(m.cmdGelesen->isHidden() && m.chkNachrichtZeigen->isHidden());
            m.cmdJaNein(1)->click();
        });
        a->cmdAnfangsdaten(1)->click();
        QCOMPARE(dialoge.fensterGezeigt, QStringList{"frmMessage"});
        QVERIFY(text.startsWith("Dieser Menüpunkt ist ausschließlich zur Umwandlung von Daten, die mit dem "
                                "Stundenplanprogramm UNTIS erstellt wurden.\n"));
        QVERIFY(text.endsWith("- beginnen die AG-Namen mit 'AG'?\n\nWollen Sie mit der Umwandlung beginnen?"));
        // After "Nein" the menu looks as before: the first UNTIS button stays and the two
        // follow-up buttons remain hidden.
        QVERIFY(!a->cmdAnfangsdaten(1)->isHidden());
        QVERIFY(a->cmdUntis(0)->isHidden() && a->cmdUntis(1)->isHidden());
    }

    void untisImportAfterTheNoticeAndItsFileDialog()
    {
        Jahresumgebung u;
        SkriptDialoge dialoge;
        Ersatz ersatz;
        QList<std::pair<bool, QString>> aufrufe;
        // Takes the place of the real import and only notes its arguments, so the file named below
        // need not exist.
        FrmAnfang::Einleseroutinen().UntisEinlesen = [&aufrufe](bool neu, const QString& datei) {
            aufrufe << std::pair{neu, datei};
        };
        auto* a = laden(u);
        // cmdJaNein(0) is "Ja"; agreeing swaps the one UNTIS button for the two that start a run.
        dialoge.fenster.enqueue([](Fenster& f) { static_cast<frmMessage&>(f).cmdJaNein(0)->click(); });
        a->cmdAnfangsdaten(1)->click();
        QVERIFY(a->cmdAnfangsdaten(1)->isHidden());
        QVERIFY(!a->cmdUntis(0)->isHidden() && !a->cmdUntis(1)->isHidden());
        QCOMPARE(a->cmdUntis(0)->text(), QString("Neue Umwandlung"));
        QCOMPARE(a->cmdUntis(1)->text(), QString("Erneute Umwandlung"));

        dialoge.dateien << "/schule/export.gpu";
        a->cmdUntis(1)->click();
        QCOMPARE(dialoge.dateiFilter, QStringList{"UNTIS-Datei|*.gpn;*.gpu|"});
        QCOMPARE(aufrufe.size(), 1);
        // "Erneute Umwandlung" passes false for neu, together with the path just as the dialog
        // gave it.
        QCOMPARE(aufrufe[0], (std::pair<bool, QString>{false, "/schule/export.gpu"}));
        QCOMPARE(a->UntisDatei, QString("/schule/export.gpu"));
        QVERIFY(!a->cmdUntis(0)->isHidden()); // stays for another run

        // Cancelling the file dialog is reported and brings the first button back.
        a->cmdUntis(0)->click();
        // The one queued file was used up by the first run, so this dialog counts as cancelled.
        // The number of calls stays at 1: the import was not started without a file.
        QCOMPARE(aufrufe.size(), 1);
        QCOMPARE(dialoge.letzterText(), QString("Vorgang wurde abgebrochen!|UNTIS-Datei wurde nicht umgewandelt!"));
        QCOMPARE(dialoge.gezeigt.last().titel, QString("Hinweis..."));
        QVERIFY(!a->cmdAnfangsdaten(1)->isHidden());
        QVERIFY(a->cmdUntis(0)->isHidden() && a->cmdUntis(1)->isHidden());
    }

    void subjectOrderAsksTheSchoolTypeOnlyWhenThereAreSeveral_data()
    {
        QTest::addColumn<QString>("mehrere");
        QTest::addColumn<QString>("schulart");
        QTest::addColumn<int>("gewaehlt"); // option chosen in the question; 0 when not asked
        QTest::addColumn<int>("erwartet");
        QTest::addColumn<bool>("fehler");
        // With one school type the profile's 3 is taken without a question. With several, the 4
        // chosen in the question wins over the profile's 1. A blank type cannot be taken over, so
        // the 5 set beforehand stays and an error is reported.
        QTest::newRow("one school type") << "n"
                                         << "3" << 0 << 3 << false;
        QTest::newRow("several school types") << "J"
                                              << "1" << 4 << 4 << false;
        QTest::newRow("blank school type is reported") << "n"
                                                       << " " << 0 << 5 << true;
    }
    void subjectOrderAsksTheSchoolTypeOnlyWhenThereAreSeveral()
    {
        QFETCH(QString, mehrere);
        QFETCH(QString, schulart);
        QFETCH(int, gewaehlt);
        QFETCH(int, erwartet);
        QFETCH(bool, fehler);
        Jahresumgebung u;
        SkriptDialoge dialoge;
        Ersatz ersatz;
        ersatz.fenster("FrmFachFolge");
        auto profil = Testhilfen::beispielprofil();
        profil.MehrereSchularten = mehrere;
        profil.Schulart = schulart;
        auto* a = laden(u, profil);
        // Preset to a value that neither of the two good rows expects, so a school type that was
        // not taken over is noticed.
        GewaehlteSchulart = 5;
        if (gewaehlt)
            dialoge.fenster.enqueue([gewaehlt](Fenster& f) {
                // The option has to be chosen before cmdFertig closes the question.
                static_cast<frmAnfrage&>(f).opSchulart(gewaehlt)->click();
                static_cast<frmAnfrage&>(f).cmdFertig->click();
            });
        a->cmdAnfangsdaten(6)->click();
        QCOMPARE(dialoge.fensterGezeigt, gewaehlt ? QStringList{"frmAnfrage"} : QStringList());
        // The cast gives both sides the same type, which QCOMPARE demands.
        QCOMPARE(GewaehlteSchulart, int16_t(erwartet));
        QCOMPARE(dialoge.gezeigt.size(), fehler ? 1 : 0);
        if (fehler)
            QVERIFY(dialoge.letzterText().contains("FrmAnfang:cmdAnfangsdaten_Click"));
        // Holds for every row: even after the reported error the window for the subject order
        // opens.
        QVERIFY(Fenster::geladenes<Attrappe>());
    }

    void quitUnloadsTheMenuAndThePrintSelection()
    {
        Jahresumgebung u;
        SkriptDialoge dialoge;
        auto* a = laden(u);
        // The menu finds windows by their name, so an empty window called "FrmAuswahl" is enough.
        // The second one shows that other windows survive.
        new Attrappe("FrmAuswahl");
        new Attrappe("FrmKlassen");
        a->cmdBeenden(1)->click();
        // Quitting unloads the menu too, so a may not be used from here on; what is left is read
        // from the list of loaded windows.
        const QList<Fenster*> bleiben = Fenster::geladene();
        QCOMPARE(bleiben.size(), 1);
        QCOMPARE(bleiben[0]->objectName(), QString("FrmKlassen"));
    }
};

QTEST_MAIN(TestFrmAnfang)
#include "tst_FrmAnfang.moc"
