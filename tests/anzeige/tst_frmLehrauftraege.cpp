// The assignment overview on a real X server with a window manager: an unknown abbreviation in a
// cell is refused with the real pick list, and the focus comes back to that cell; a coupled entry
// asks its real questions and the focus then stands on the next cell.

#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "planning/Lehrauftragsarbeit.h"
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
        QList<KlasseSatz> klassen;
        for (const QString& kurz : {u"5a"_s, u"5b"_s}) {
            KlasseSatz k = Testhilfen::klasse(kurz);
            k.KlStufe = u" 5"_s;
            k.Schulart = u"1 "_s;
            klassen << k;
        }
        Testhilfen::dateiSchreiben(PfadDAT, saetzeBytes(klassen));
        Testhilfen::lehrerSchreiben({u"Mü"_s, u"Sch"_s});
        Testhilfen::dateiSchreiben(PfadFRS, saetzeBytes(QList<FachSatz>{Testhilfen::fach(u"M"_s, u"Mathematik"_s)}));
        const auto tafel = Testhilfen::stundentafel({{5, {{1, 4}, {1, 1}}}});
        Testhilfen::dateiSchreiben(PfadSTRS, saetzeBytes(tafel));
        Echtboxen::gezeigt().clear();
        f_ = new frmLehrauftraege(std::make_unique<Lehrauftragsarbeit>());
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

    void coupledEntryAsksAndMovesOn()
    {
        eintreten(u"tbLehr_1"_s);
        QTest::keyClicks(feld(u"tbLehr_1"_s), u"Sch"_s);
        QTest::keyClick(feld(u"tbLehr_1"_s), Qt::Key_Tab);
        QVERIFY(Echtboxen::fokusAbwarten(feld(u"tbLehr_2"_s)));

        eintreten(u"tbLehr_3"_s);
        QTest::keyClicks(feld(u"tbLehr_3"_s), u"*Sch"_s);
        Echtboxen::eintippen(u"5a"_s);
        Echtboxen::eintippen(u"blau"_s);
        QTest::keyClick(feld(u"tbLehr_3"_s), Qt::Key_Tab);
        QTRY_COMPARE(Echtboxen::offen(), 0);
        QVERIFY(Echtboxen::fokusAbwarten(feld(u"tbLehr_4"_s)));
        QCOMPARE(Echtboxen::gezeigt().value(0), u"Mit welcher Klasse soll Lehrer Sch  gekoppelt werden:"_s);
        QCOMPARE(Echtboxen::gezeigt().size(), 2);
        QCOMPARE(satzAusDatei<LehrerSatz>(PfadLEH, 2).Lehrauftrag[1].KlassePlan[2], u"5b  "_s);
        QCOMPARE(feld(u"tbLehr_3"_s)->palette().color(QPalette::Text), QColor(0, 0, 255));
        QCOMPARE(feld(u"tbLehr_1"_s)->palette().color(QPalette::Text), QColor(0, 0, 255));
    }
};

QTEST_MAIN(TestFrmLehrauftraegeX)
#include "tst_frmLehrauftraege.moc"
