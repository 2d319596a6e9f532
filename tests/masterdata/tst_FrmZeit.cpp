// The lesson-time window driven offscreen; the eleven records are checked on disk after closing.

#include "core/Programm.h"
#include "core/Programmstart.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "masterdata/FrmZeit.h"
#include "platform/Fensterhilfen.h"
#include "platform/SkriptDialoge.h"
#include "printing/ModDruck.h"
#include "printing/frmVorschau.h"
#include "tests/support/Dateistoerung.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>
#include <optional>

// Drives the window through its fields by name and judges it by the bytes of the lesson-time file.
// A test writes that file first, because opening the window fills the fields from it, and then
// types, closes and reads the file again. The base class supplies the window as f_ and the
// scripted dialogs as dialoge_, whose recorded messages show whether closing asked anything.
class TestFrmZeit : public QObject, private Fensterumgebung<FrmZeit>
{
    Q_OBJECT

    void oeffnen() { fensterOeffnen(); }

private slots:
    // QtTest runs init and cleanup around each data row as well as each test, so no row inherits
    // the window or the files of the one before it.
    void init() { aufbauen(); }
    void cleanup() { abbauen(); }

    // Record r shows its Beginn in tbKurz_(2r-1) and its Ende in tbKurz_(2r): tbKurz_21 and
    // tbKurz_22 belong to record 11, tbKurz_20 is the Ende of record 10 and tbKurz_3 the Beginn of
    // record 2.
    void middayPeriodIsRecord11AndEverythingIsWrittenOnClose()
    {
        QList<ZeitSatz> zeiten;
        // Every record gets its own values: record 1 starts at " 7.00", padded to five characters,
        // and record 11 at "17.00".
        for (int i = 1; i <= 11; ++i)
            zeiten << ZeitSatz{QStringLiteral("%1.00").arg(i + 6).rightJustified(5), QStringLiteral("x%1").arg(i)};
        Testhilfen::dateiSchreiben(PfadZEIT, saetzeBytes(zeiten));
        oeffnen();
        QCOMPARE(f_->windowTitle(), QStringLiteral("Eingabe der Unterrichtszeiten"));
        QVERIFY(!f_->cmdAktion(0)->isHidden());
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_1"));
        QCOMPARE(Testhilfen::feld(f_, QStringLiteral("tbKurz_1"))->text(), QStringLiteral(" 7.00")); // all five
        QCOMPARE(Testhilfen::feld(f_, QStringLiteral("tbKurz_22"))->text(), QStringLiteral("x11  "));
        QCOMPARE(f_->lbBeginn(11)->text(), QStringLiteral("0-te Stunde Beginn: "));

        // Tab order: period 6, the midday period, period 7.
        Testhilfen::feld(f_, QStringLiteral("tbKurz_12"))->setFocus();
        // The starting field is not in the list, since a name is added only after the key press.
        // The focus widget is fetched anew for each Tab because the key has to go to the field
        // just reached.
        QStringList folge;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            folge << fokusName();
        }
        QCOMPARE(folge, (QStringList{"tbKurz_21", "tbKurz_22", "tbKurz_13", "tbKurz_14"}));

        // The three entries cover a text that fits exactly, one of nine characters for a
        // five-character field, and an empty one.
        Testhilfen::tippen(f_, QStringLiteral("tbKurz_21"), QStringLiteral("13.00"));
        Testhilfen::tippen(f_, QStringLiteral("tbKurz_20"), QStringLiteral("17.45 Uhr"));
        Testhilfen::tippen(f_, QStringLiteral("tbKurz_3"), QString());
        // Nothing is written before the window closes.
        QCOMPARE(satzAusDatei<ZeitSatz>(PfadZEIT, 11).Beginn, QStringLiteral("17.00"));
        schliessen();

        // Eleven records of ten bytes make 110. Record r has its Beginn at offset 10(r-1) and its
        // Ende five bytes later, so the Ende of record 10 is at 95.
        const QByteArray datei = Testhilfen::dateiInhalt(PfadZEIT);
        QCOMPARE(datei.size(), 110);
        QCOMPARE(datei.mid(100, 5), QByteArray("13.00")); // Beginn of record 11, bytes 100 to 104
        QCOMPARE(datei.mid(95, 5), QByteArray("17.45"));  // Ende of record 10, cut to five
        QCOMPARE(datei.mid(10, 5), QByteArray("     "));  // Beginn of record 2, emptied
        QCOMPARE(datei.mid(0, 10), QByteArray(" 7.00x1   "));
    }

    // A store refused on closing asks once; "Ja" keeps the window open with what was typed, to be
    // stored once the year can be written again; "Nein" closes it without storing.
    void refusedStoreOnClosingKeepsTheEntriesOrClosesWithoutSaving_data()
    {
        // The four rows pair every fault with both ways of closing and with both answers, without
        // needing all eight combinations.
        QTest::addColumn<bool>("plattevoll");
        QTest::addColumn<bool>("schliessfeld");
        QTest::addColumn<Antwort>("antwort");
        QTest::newRow("read-only year, close button, stays open") << false << false << Antwort::Ja;
        QTest::newRow("full disk, close box, stays open") << true << true << Antwort::Ja;
        QTest::newRow("read-only year, close box, closed without saving") << false << true << Antwort::Nein;
        QTest::newRow("full disk, close button, closed without saving") << true << false << Antwort::Nein;
    }
    void refusedStoreOnClosingKeepsTheEntriesOrClosesWithoutSaving()
    {
        QFETCH(bool, plattevoll);
        QFETCH(bool, schliessfeld);
        QFETCH(Antwort, antwort);
        QList<ZeitSatz> zeiten;
        for (int i = 1; i <= 11; ++i)
            zeiten << ZeitSatz{QStringLiteral(" 8.00"), QStringLiteral(" 8.45")};
        const QByteArray vorher = saetzeBytes(zeiten);
        Testhilfen::dateiSchreiben(PfadZEIT, vorher);
        oeffnen();
        Testhilfen::tippen(f_, QStringLiteral("tbKurz_1"), QStringLiteral(" 7.30"));
        Testhilfen::tippen(f_, QStringLiteral("tbKurz_22"), QStringLiteral("13.15"));
        // The answer must be queued before closing, because the question comes up while the close
        // is still running.
        dialoge_->antworten << antwort;
        {
            // Just one of the two faults is active, and it ends with this block. The later close
            // can therefore store, and the checks below run on a normal disk.
            std::optional<VolleFestplatte> voll;
            std::optional<Schreibschutz> schutz;
            if (plattevoll)
                voll.emplace(50);
            else
                schutz.emplace(DatenPfad);
            if (schliessfeld)
                f_->close();
            else
                klicken(1);
        }
        QCOMPARE(dialoge_->gezeigt.size(), 1);
        const Meldung& frage = dialoge_->gezeigt[0];
        QCOMPARE(frage.knoepfe, Knoepfe::JaNein);
        QVERIFY2(frage.text.startsWith("Die Eingaben konnten nicht gespeichert werden:\r") &&
                     frage.text.contains(plattevoll ? "Datenträger ist voll" : "schreibgeschützt"),
                 qPrintable(frage.text));
        QCOMPARE(Testhilfen::dateiInhalt(PfadZEIT), vorher);
        // The year's directory must hold nothing but the original file, so a refused store leaves
        // no half-written file behind.
        QCOMPARE(QDir(DatenPfad).entryList(QDir::Files), QStringList{"ZEIT2026_27.PVQ"});
        if (antwort == Antwort::Nein) {
            // The unloaded window is released first; f_ must then be empty, which shows that it is
            // gone and not merely hidden.
            Testhilfen::entladeneFreigeben();
            QVERIFY(!f_);
            return;
        }
        // f_ is tested first, so a window that closed by mistake fails the check instead of being
        // used through a null pointer.
        QVERIFY(f_ && f_->istGeladen() && f_->isVisible());
        QCOMPARE(Testhilfen::feld(f_, QStringLiteral("tbKurz_1"))->text(), QStringLiteral(" 7.30"));
        QCOMPARE(Testhilfen::feld(f_, QStringLiteral("tbKurz_22"))->text(), QStringLiteral("13.15"));
        schliessen();
        // No second answer was queued and the count is still one: this close stored the entries
        // without asking.
        QCOMPARE(dialoge_->gezeigt.size(), 1);
        // The typed " 7.30" stands beside the untouched " 8.45" of record 1; the Ende of record 11
        // is at 10 * 10 + 5 = 105.
        QCOMPARE(Testhilfen::dateiInhalt(PfadZEIT).left(10), QByteArray(" 7.30 8.45"));
        QCOMPARE(Testhilfen::dateiInhalt(PfadZEIT).mid(105, 5), QByteArray("13.15"));
    }

    void printButtonShowsAnEmptyPage()
    {
        SeiteEinrichtenOffen = true;
        oeffnen();
        f_->cmdAktion(0)->click();
        QCOMPARE(DruckArt, int16_t(6));
        auto* v = Fenster::geladenes<frmVorschau>();
        QVERIFY(v && v->isVisible());
        QCOMPARE(v->AzPicVor, int16_t(0));
        // The reference cast throws std::bad_cast if the preview draws to another kind of target.
        // The page list belongs to that target, so it is read before the preview is unloaded.
        const auto& seiten = dynamic_cast<const Aufzeichnungsziel&>(v->ziel()).seiten;
        QCOMPARE(seiten.size(), 1);
        QVERIFY(seiten.first().isEmpty());
        // Nothing to print, and no question about fitting a page that shows nothing.
        QVERIFY(v->cmdDrucken(0)->isHidden());
        QVERIFY(dialoge_->gezeigt.isEmpty());
        v->entladen();
    }

    void headingStandsOverItsColumns()
    {
        oeffnen();
        auto* kopf = f_->findChild<Spaltenkopf*>(QStringLiteral("lbKopf"));
        QVERIFY(kopf);
        QCOMPARE(kopf->text(), QStringLiteral(" Stunde                 Uhrzeit"));
        const QWidget* zeit = Testhilfen::feld(f_, QStringLiteral("tbKurz_1"));
        // Both positions are mapped into the window before subtracting, so the distance holds even
        // if heading and field have different parents.
        const int links = zeit->mapTo(f_, QPoint()).x() - kopf->mapTo(f_, QPoint()).x();
        QCOMPARE(kopf->wortAnfaenge().value(1), links);
    }

    void aYearWithoutLessonTimesGetsTheFile()
    {
        oeffnen();
        QCOMPARE(Testhilfen::feld(f_, QStringLiteral("tbKurz_1"))->text(), QStringLiteral("00.00"));
        // The file is read while the window is still open: opening alone must have created all
        // eleven records.
        const QByteArray neu = Testhilfen::dateiInhalt(PfadZEIT);
        QCOMPARE(neu.size(), 110);
        // Closing the window by its close box rewrites the same records.
        f_->close();
        Testhilfen::entladeneFreigeben();
        QCOMPARE(Testhilfen::dateiInhalt(PfadZEIT), neu);
    }
};

QTEST_MAIN(TestFrmZeit)
#include "tst_FrmZeit.moc"
