// The lesson-time window driven offscreen; the eleven records are checked on disk after closing.

#include "core/Programmstart.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "masterdata/FrmZeit.h"
#include "platform/SkriptDialoge.h"
#include "printing/ModDruck.h"
#include "printing/frmVorschau.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>

class TestFrmZeit : public QObject, private Fensterumgebung<FrmZeit>
{
    Q_OBJECT

    void oeffnen() { fensterOeffnen(); }

private slots:
    void init() { aufbauen(); }
    void cleanup() { abbauen(); }

    void middayPeriodIsRecord11AndEverythingIsWrittenOnClose()
    {
        QList<ZeitSatz> zeiten;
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
        QStringList folge;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            folge << fokusName();
        }
        QCOMPARE(folge, (QStringList{"tbKurz_21", "tbKurz_22", "tbKurz_13", "tbKurz_14"}));

        Testhilfen::tippen(f_, QStringLiteral("tbKurz_21"), QStringLiteral("13.00"));
        Testhilfen::tippen(f_, QStringLiteral("tbKurz_20"), QStringLiteral("17.45 Uhr"));
        Testhilfen::tippen(f_, QStringLiteral("tbKurz_3"), QString());
        // Nothing is written before the window closes.
        QCOMPARE(satzAusDatei<ZeitSatz>(PfadZEIT, 11).Beginn, QStringLiteral("17.00"));
        schliessen();

        const QByteArray datei = Testhilfen::dateiInhalt(PfadZEIT);
        QCOMPARE(datei.size(), 110);
        QCOMPARE(datei.mid(100, 5), QByteArray("13.00")); // Beginn of record 11, bytes 100 to 104
        QCOMPARE(datei.mid(95, 5), QByteArray("17.45"));  // Ende of record 10, cut to five
        QCOMPARE(datei.mid(10, 5), QByteArray("     "));  // Beginn of record 2, emptied
        QCOMPARE(datei.mid(0, 10), QByteArray(" 7.00x1   "));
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
        const auto& seiten = dynamic_cast<const Aufzeichnungsziel&>(v->ziel()).seiten;
        QCOMPARE(seiten.size(), 1);
        QVERIFY(seiten.first().isEmpty());
        // Nothing to print, and no question about fitting a page that shows nothing.
        QVERIFY(v->cmdDrucken(0)->isHidden());
        QVERIFY(dialoge_->gezeigt.isEmpty());
        v->entladen();
    }

    void aYearWithoutLessonTimesGetsTheFile()
    {
        oeffnen();
        QCOMPARE(Testhilfen::feld(f_, QStringLiteral("tbKurz_1"))->text(), QStringLiteral("00.00"));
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
