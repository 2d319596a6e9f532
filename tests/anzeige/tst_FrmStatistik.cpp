// The statistics window on a real X server with a window manager: a balance comes up in the modal
// result window, and "Gelesen" (or Esc) gives the statistics window back its activation.

#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "printing/FrmStatistik.h"
#include "tests/support/Echtboxen.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestFrmStatistikX : public QObject, Echtfensterumgebung<FrmStatistik>
{
    Q_OBJECT

private slots:
    void init()
    {
        umgebungAnlegen();
        LehrerSatz l = Testhilfen::lehrer(u"Mü"_s);
        l.Deputat.BezahltStd = u"27.0"_s;
        Testhilfen::dateiSchreiben(PfadLEH, saetzeBytes(QList<LehrerSatz>{l}));
        Profil.Schulart = u"1"_s;
        Profil.MehrereSchularten = u"n"_s;
        Echtboxen::gezeigt().clear();
        f_ = new FrmStatistik;
        f_->anzeigen();
        QVERIFY(QTest::qWaitForWindowActive(f_));
    }
    void cleanup() { umgebungAbbauen(); }

    void resultWindowReturnsToTheStatistics_data()
    {
        QTest::addColumn<bool>("esc");
        QTest::newRow("Gelesen") << false;
        QTest::newRow("Esc") << true;
    }
    void resultWindowReturnsToTheStatistics()
    {
        QFETCH(bool, esc);
        if (esc)
            Echtboxen::tasteDruecken(Qt::Key_Escape);
        else
            Echtboxen::antworten(u"Gelesen"_s);
        QTest::mouseClick(f_->cmdAnfangsdaten(2), Qt::LeftButton);
        QTRY_COMPARE(Echtboxen::offen(), 0);
        QCOMPARE(Echtboxen::gezeigt(), QStringList{u"Ergebnisse Statistk"_s});
        QVERIFY(QTest::qWaitForWindowActive(f_));
    }
};

QTEST_MAIN(TestFrmStatistikX)
#include "tst_FrmStatistik.moc"
