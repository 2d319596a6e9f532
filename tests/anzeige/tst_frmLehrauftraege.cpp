// The assignment overview on a real X server with a window manager: an unknown abbreviation in a
// cell is refused with the real pick list, and the focus comes back to that cell.

#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "planning/frmLehrauftraege.h"
#include "tests/support/Echtboxen.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestFrmLehrauftraegeX : public QObject, Echtfensterumgebung<frmLehrauftraege>
{
    Q_OBJECT

    int16_t altProfilZahl_ = 0;

private slots:
    void init()
    {
        umgebungAnlegen();
        altProfilZahl_ = ProfilZahl;
        ProfilZahl = 2;
        KlasseSatz k = Testhilfen::klasse(u"5a"_s);
        k.KlStufe = u" 5"_s;
        k.Schulart = u"1 "_s;
        Testhilfen::dateiSchreiben(PfadDAT, saetzeBytes(QList<KlasseSatz>{k}));
        Testhilfen::lehrerSchreiben({u"Mü"_s});
        Testhilfen::dateiSchreiben(PfadFRS, saetzeBytes(QList<FachSatz>{Testhilfen::fach(u"M"_s, u"Mathematik"_s)}));
        const auto tafel = Testhilfen::stundentafel({{5, {{1, 4}, {1, 1}}}});
        Testhilfen::dateiSchreiben(PfadSTRS, saetzeBytes(tafel));
        Echtboxen::gezeigt().clear();
        f_ = new frmLehrauftraege;
        f_->anzeigen();
        QVERIFY(QTest::qWaitForWindowActive(f_));
    }
    void cleanup()
    {
        umgebungAbbauen();
        ProfilZahl = altProfilZahl_;
    }

    void unknownCodeKeepsTheFocusWithThePickList()
    {
        eintreten(u"tbLehr_1"_s);
        QTest::keyClicks(feld(u"tbLehr_1"_s), u"Xy"_s);
        Echtboxen::antworten(u"Fertig"_s);
        QTest::keyClick(feld(u"tbLehr_1"_s), Qt::Key_Tab);
        QTRY_COMPARE(Echtboxen::offen(), 0);
        QVERIFY(Echtboxen::fokusAbwarten(feld(u"tbLehr_1"_s)));
        QCOMPARE(feld(u"tbLehr_1"_s)->selectedText(), u"Xy"_s);
        QCOMPARE(Echtboxen::gezeigt().size(), 1);
        // A click into the next cell is refused the same way: the cell stays due.
        Echtboxen::antworten(u"Fertig"_s);
        QTest::mouseClick(feld(u"tbLehr_2"_s), Qt::LeftButton);
        QTRY_COMPARE(Echtboxen::offen(), 0);
        QVERIFY(Echtboxen::fokusAbwarten(feld(u"tbLehr_1"_s)));
        QCOMPARE(Echtboxen::gezeigt().size(), 2);
    }
};

QTEST_MAIN(TestFrmLehrauftraegeX)
#include "tst_frmLehrauftraege.moc"
