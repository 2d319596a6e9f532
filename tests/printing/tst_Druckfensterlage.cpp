// The print and statistics windows as a secretary sees them on a 1024 x 768 screen: every
// caption fits its control at the window's scaled size, in every mode that shows other
// captions (the result window of each computation, the print selection's titles and options).

#include "core/Fensterzustand.h"
#include "core/Programmstart.h"
#include "printing/FrmAuswahl.h"
#include "printing/FrmStatistik.h"
#include "printing/Stundenbilanz.h"
#include "printing/frmErgebnis.h"
#include "tests/printing/Druckfenstertest.h"
#include "tests/support/Fenstertest.h"

#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <functional>

using Oeffner = std::function<Fenster*()>;
// Each data row carries a function that opens one window in one of its modes; the test calls it,
// activates the window and asks for all captions that are cut off. The windows are created only
// inside the test function, because Qt Test builds the table of rows before init has run for any
// of them. The open window is held in f_, and cleanup unloads it even if a check has failed.
Q_DECLARE_METATYPE(Oeffner)

namespace {

Fenster* ergebnis(const Ergebnisanzeige& anzeige)
{
    return new frmErgebnis(anzeige);
}

// The print selection opened in the mode of `druckArt`, then `klick` (a button's name) clicked.
Oeffner auswahl(int16_t druckArt, const QString& klick = QString())
{
    // The mode and the button name are captured by value, since the function is called long after
    // auswahl has returned. DruckArt is set before the window is constructed so that it opens in
    // that mode.
    return [druckArt, klick]() -> Fenster* {
        DruckArt = druckArt;
        auto* f = new FrmAuswahl;
        if (!klick.isEmpty()) {
            // The window is shown and active before the click, so the button acts on it as it
            // would for a user.
            Testhilfen::aktivieren(f);
            f->findChild<QPushButton*>(klick)->click();
        }
        return f;
    };
}

} // namespace

class TestDruckfensterlage : public Druckfenstertestfall
{
    Q_OBJECT

    QPointer<Fenster> f_;

private slots:
    void cleanup()
    {
        // f_ becomes null by itself if the window has already been destroyed. Unloading and
        // releasing come before the base cleanup, so no window outlives the surroundings it was
        // opened in.
        if (f_)
            f_->entladen();
        Testhilfen::entladeneFreigeben();
        Druckfenstertestfall::cleanup();
    }

    void everyCaptionFitsItsControl_data()
    {
        QTest::addColumn<Oeffner>("oeffnen");
        QTest::newRow("statistics") << Oeffner([] { return static_cast<Fenster*>(new FrmStatistik); });
        // Empty figures are enough, because only the captions matter and these follow from the
        // kind of computation.
        QTest::newRow("balance from the timetable") << Oeffner(
            [] { return ergebnis(BilanzAnzeige(Stundenbilanz(), 1, true, true, QStringLiteral("2026/27"))); });
        QTest::newRow("balance of the planned assignments") << Oeffner(
            [] { return ergebnis(BilanzAnzeige(Stundenbilanz(), 2, true, false, QStringLiteral("2026/27"))); });
        QTest::newRow("loan hours") << Oeffner(
            [] { return ergebnis(LeihAnzeige(Leihstunden(), QStringLiteral("2026/27"))); });
        QTest::newRow("print selection, class plans") << auswahl(11);
        QTest::newRow("print selection, overall plans") << auswahl(14);
        QTest::newRow("print selection, gap timetable") << auswahl(19);
        // Forms and single sheets are reached by a button of the selection, not by a print kind of
        // their own.
        QTest::newRow("print selection, forms") << auswahl(0, QStringLiteral("cmdFormulare_0"));
        QTest::newRow("print selection, single sheets") << auswahl(0, QStringLiteral("cmdSonder_1"));
    }
    void everyCaptionFitsItsControl()
    {
        QFETCH(Oeffner, oeffnen);
        f_ = oeffnen();
        QVERIFY(Testhilfen::aktivieren(f_));
        // The window's size depends on the screen, so the result would say nothing about 1024 x
        // 768 on any other one.
        QCOMPARE(f_->screen()->geometry().size(), QSize(1024, 768));
        // Collects all captions that are too wide, so that one failure names every one of them.
        const QStringList zuEng = Testhilfen::abgeschnitteneBeschriftungen(f_);
        QVERIFY2(zuEng.isEmpty(), qPrintable(zuEng.join(QStringLiteral("; "))));
    }
};

int main(int argc, char** argv)
{
    // The application object is created inside the callback, because Qt sets up its screens when
    // that object is constructed; the helper has to act before that. QTEST_MAIN would leave no
    // room for it.
    return Testhilfen::mitBildschirm1024(argc, argv, [](int n, char** args) {
        QApplication app(n, args);
        TestDruckfensterlage test;
        QTEST_SET_MAIN_SOURCE_PATH
        return QTest::qExec(&test, n, args);
    });
}

#include "tst_Druckfensterlage.moc"
