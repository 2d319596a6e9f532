// The print selection's occupancy plans on a real X server with a window manager: the fifth tick
// brings the real limit box, and after it the tick is gone and the list has the focus again.

#include "core/Dialogdienst.h"
#include "core/Programmstart.h"
#include "core/Schuljahr.h"
#include "platform/QtDialoge.h"
#include "printing/FrmAuswahl.h"
#include "printing/ModDruck.h"
#include "tests/support/Echtboxen.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Stundenplanbau.h"
#include "tests/support/Testhilfen.h"

#include <QListWidget>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestFrmAuswahlX : public QObject
{
    Q_OBJECT

    std::unique_ptr<Jahresumgebung> umgebung_;
    QtDialoge dialoge_;

private slots:
    void init()
    {
        umgebung_ = std::make_unique<Jahresumgebung>();
        DialogeSetzen(&dialoge_);
        Echtboxen::gezeigt().clear();
        // Every file the window opens is there: no note of a file created.
        Testhilfen::lehrerSchreiben({u"Ab"_s, u"Bc"_s, u"Cd"_s, u"De"_s, u"Ef"_s});
        Testhilfen::klassenSchreiben(Testhilfen::Stundenplan());
        Testhilfen::dateiSchreiben(PfadRAU, saetzeBytes(QList<RaumSatz>{Testhilfen::raum(u"R1"_s)}));
        DruckArt = 0;
    }
    void cleanup()
    {
        if (auto* f = Fenster::geladenes<FrmAuswahl>())
            f->entladen();
        Testhilfen::entladeneFreigeben();
        QCOMPARE(Echtboxen::offen(), 0);
        DialogeSetzen(nullptr);
        umgebung_.reset();
    }

    void aFifthTeacherIsRefusedAndTheListKeepsTheFocus()
    {
        auto* f = new FrmAuswahl;
        f->anzeigen();
        QVERIFY(QTest::qWaitForWindowActive(f));
        f->cmdBelegung(1)->click();
        QListWidget* liste = f->libAuswahl;
        QCOMPARE(liste->count(), 5);
        liste->setFocus();
        QVERIFY(Echtboxen::fokusAbwarten(liste));
        for (int i = 0; i < 4; ++i) {
            liste->setCurrentRow(i);
            QTest::keyClick(liste, Qt::Key_Space);
            QCOMPARE(liste->item(i)->checkState(), Qt::Checked);
        }
        QVERIFY(Echtboxen::gezeigt().isEmpty());
        Echtboxen::antworten(u"OK"_s);
        liste->setCurrentRow(4);
        QTest::keyClick(liste, Qt::Key_Space);
        QTRY_COMPARE(Echtboxen::gezeigt(),
                     QStringList{u"Mehr als 4 Räume, Lehrer bzw. Klassen können nicht ausgewählt werden!"_s});
        QCOMPARE(liste->item(4)->checkState(), Qt::Unchecked);
        QVERIFY(Echtboxen::fokusAbwarten(liste));
        QCOMPARE(liste->currentRow(), 4);
    }
};

QTEST_MAIN(TestFrmAuswahlX)
#include "tst_FrmAuswahl.moc"
