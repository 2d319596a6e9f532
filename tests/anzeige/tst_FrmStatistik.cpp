// The statistics window on a real X server with a window manager: a balance comes up in the modal
// result window, its title line and values bold as designed, and "Gelesen" (or Esc) gives the
// statistics window back its activation.

#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "printing/FrmStatistik.h"
#include "printing/frmErgebnis.h"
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

    // The title line and the values stand out bold as drawn on the screen (the same text in the
    // regular face leaves clearly less ink), and the title is no smaller than the captions below.
    void resultWindowSetsTitleAndValuesBold()
    {
        QStringList mager;
        qreal titel = 0, beschriftung = 0;
        QTimer::singleShot(0, this, [&] {
            (void)QTest::qWaitFor([] { return dynamic_cast<frmErgebnis*>(QApplication::activeModalWidget()); }, 5000);
            auto* e = dynamic_cast<frmErgebnis*>(QApplication::activeModalWidget());
            if (!e)
                return;
            QList<QLabel*> fett{e->lbBezeichnung};
            for (QLabel* w : e->wert)
                if (w->isVisible() && !w->text().isEmpty())
                    fett << w;
            const auto tinte = [](QWidget* w) {
                const QImage bild = w->grab().toImage();
                int n = 0;
                for (int y = 0; y < bild.height(); ++y)
                    for (int x = 0; x < bild.width(); ++x)
                        n += std::max(0, 160 - qGray(bild.pixel(x, y)));
                return n;
            };
            for (QLabel* l : fett) {
                QLabel mager_(l->text(), l->parentWidget());
                mager_.setGeometry(l->geometry());
                mager_.setAlignment(l->alignment());
                QFont f = l->font();
                f.setBold(false);
                mager_.setFont(f);
                if (tinte(l) < tinte(&mager_) * 6 / 5)
                    mager << l->objectName();
            }
            titel = QFontInfo(e->lbBezeichnung->font()).pointSizeF();
            beschriftung = QFontInfo(e->beschriftung[0]->font()).pointSizeF();
        });
        Echtboxen::antworten(u"Gelesen"_s);
        QTest::mouseClick(f_->cmdAnfangsdaten(2), Qt::LeftButton);
        QTRY_COMPARE(Echtboxen::offen(), 0);
        QCOMPARE(mager, QStringList());
        QVERIFY2(titel >= beschriftung, qPrintable(u"%1 < %2"_s.arg(titel).arg(beschriftung)));
    }
};

QTEST_MAIN(TestFrmStatistikX)
#include "tst_FrmStatistik.moc"
