// The contingent hour table on a real X server with a window manager: a refused cell keeps the
// focus behind the real message box, and stays refused until its text is valid.

#include "core/Saetze.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "hourtables/FrmKontingentTafel.h"
#include "tests/support/Echtboxen.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Testhilfen.h"

#include <QLabel>
#include <QScreen>
#include <QtTest>
#include <algorithm>

class TestFrmKontingentTafelX : public QObject, Echtfensterumgebung<FrmKontingentTafel>
{
    Q_OBJECT

    static QString fokusName() { return Testhilfen::fokusName(); }

private slots:
    void init()
    {
        umgebungAnlegen();
        Profil.Schulart = QStringLiteral("1");
        Profil.MehrereSchularten = QStringLiteral("n");
        auto stufe5 = Satzcodec::leer<StundentafelSatz>();
        stufe5.Stunden[1] = 2;
        stufe5.Merkmal[1] = QStringLiteral(" +");
        QList<StundentafelSatz> tafel(11, Satzcodec::leer<StundentafelSatz>());
        tafel[5] = stufe5;
        Testhilfen::dateiSchreiben(PfadSTKonRS, saetzeBytes(tafel));
        fensterOeffnen(QStringLiteral("tbStd5_0"));
    }
    void cleanup() { umgebungAbbauen(); }

    // Scaled to 1024 x 768, the window and its frame fit the screen, and no control is cut.
    void windowFitsTheScreenWithItsFrame()
    {
        QCOMPARE(f_->screen()->geometry().size(), QSize(1024, 768));
        QCOMPARE(Testhilfen::rahmenAusserhalb(f_), QString());
        QCOMPARE(Testhilfen::abgeschnitteneKontrollen(f_), QStringList());
    }

    // The column headings, scaled with the window in the face it gives them, stand apart: each
    // text ends a blank before the next one begins ("KlaSt10", "Diff" and "Gesamt" too).
    void headingsStandApart()
    {
        QList<QLabel*> koepfe;
        for (int i : f_->Label1.indizes())
            if (f_->Label1(i)->isVisibleTo(f_))
                koepfe << f_->Label1(i);
        std::sort(koepfe.begin(), koepfe.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
        QCOMPARE(koepfe.size(), 14);
        const auto anfang = [](const QLabel* k) { return k->x() + k->contentsRect().left() + k->margin(); };
        for (qsizetype i = 0; i + 1 < koepfe.size(); ++i) {
            const QFontMetrics m(koepfe[i]->font());
            const int ende = anfang(koepfe[i]) + m.horizontalAdvance(koepfe[i]->text());
            QVERIFY2(ende + m.horizontalAdvance(QLatin1Char(' ')) <= anfang(koepfe[i + 1]),
                     qPrintable(koepfe[i]->text() + QLatin1Char('|') + koepfe[i + 1]->text()));
        }
        QCOMPARE(Testhilfen::abgeschnitteneBeschriftungen(f_), QStringList());
    }

    void refusedCellKeepsTheFocusUntilValid_data()
    {
        QTest::addColumn<bool>("mitMaus");
        QTest::newRow("click into another cell") << true;
        QTest::newRow("Tab") << false;
    }
    void refusedCellKeepsTheFocusUntilValid()
    {
        QFETCH(bool, mitMaus);
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadSTKonRS);
        QLineEdit* w = feld(QStringLiteral("tbStd5_0"));
        QTest::keyClicks(w, QStringLiteral("3x"));
        Echtboxen::antworten(QStringLiteral("OK"));
        verlassen(QStringLiteral("tbStd6_3"), mitMaus);
        QTRY_COMPARE(Echtboxen::gezeigt(),
                     QStringList{"Keine gültige Stundenzahl oder kein gültiger Teilungsbuchstaben!"});
        QVERIFY(Echtboxen::fokusAbwarten(w));
        QTest::qWait(200);
        QCOMPARE(fokusName(), QStringLiteral("tbStd5_0"));
        QCOMPARE(w->text(), QStringLiteral("3x"));
        QCOMPARE(Testhilfen::dateiInhalt(PfadSTKonRS), vorher);

        // Leaving again without typing asks again.
        Echtboxen::antworten(QStringLiteral("OK"));
        verlassen(QStringLiteral("tbStd6_3"), mitMaus);
        QTRY_COMPARE(Echtboxen::gezeigt().size(), 2);
        QVERIFY(Echtboxen::fokusAbwarten(w));

        w->selectAll();
        QTest::keyClicks(w, QStringLiteral("4"));
        verlassen(QStringLiteral("tbStd6_3"), mitMaus);
        QVERIFY(Echtboxen::fokusAbwarten(feld(mitMaus ? QStringLiteral("tbStd6_3") : QStringLiteral("tbStd6_0"))));
        QCOMPARE(f_->lbWoStd(5)->text(), QStringLiteral("4"));
        QCOMPARE(satzAusDatei<StundentafelSatz>(PfadSTKonRS, 6).Stunden[1], 4.0f);
    }
};

QTEST_MAIN(TestFrmKontingentTafelX)
#include "tst_FrmKontingentTafel.moc"
