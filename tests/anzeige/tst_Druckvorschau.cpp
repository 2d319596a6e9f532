// The single teachers' sheets and their preview on a real X server with a window manager: the
// notes of a job come in one box each, and the preview scrolls and zooms by the keys that reach
// whatever control has the focus, and by the real mouse wheel over its pages. The class plans
// come into the preview from the print selection, which stays usable beside it.

#include "core/Dialogdienst.h"
#include "core/Programmstart.h"
#include "core/Puffer.h"
#include "core/Schuljahr.h"
#include "platform/QtDialoge.h"
#include "printing/Einzellehrauftraege.h"
#include "printing/FrmAuswahl.h"
#include "printing/ModDruck.h"
#include "printing/frmVorschau.h"
#include "tests/support/Echtboxen.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Stundenplanbau.h"

#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestDruckvorschauX : public QObject
{
    Q_OBJECT

    std::unique_ptr<Jahresumgebung> umgebung_;
    QtDialoge dialoge_;
    const QStringList kollegium_{u"Ab"_s, u"Bc"_s, u"Cd"_s, u"De"_s};

    // The sheets of the four teachers in the preview, whose fit question is answered "Nein" and
    // any further box by `weitere`.
    frmVorschau* vorschauZeigen(const QStringList& weitere = {})
    {
        Echtboxen::antworten(u"Nein"_s);
        for (const QString& knopf : weitere)
            Echtboxen::antworten(knopf);
        EinzellehrauftraegeVorschauen(kollegium_);
        frmVorschau* f = Fenster::geladenes<frmVorschau>();
        return f && QTest::qWaitForWindowActive(f) ? f : nullptr;
    }

private slots:
    void init()
    {
        umgebung_ = std::make_unique<Jahresumgebung>();
        DialogeSetzen(&dialoge_);
        Echtboxen::gezeigt().clear();
        // Ab and Bc teach one lesson in seven classes at once.
        Testhilfen::Stundenplan plan;
        for (const char* k : {"5a", "5b", "5c", "5d", "5e", "5f", "5g"}) {
            plan.stunde({k, 1, "M", "Ab"});
            plan.stunde({k, 2, "D", "Bc"});
        }
        Testhilfen::klassenSchreiben(plan);
        Testhilfen::lehrerSchreiben(kollegium_);
    }
    void cleanup()
    {
        AusStdPlanLehrauftrag = false;
        if (auto* f = Fenster::geladenes<frmVorschau>())
            f->entladen();
        if (auto* f = Fenster::geladenes<FrmAuswahl>())
            f->entladen();
        Testhilfen::entladeneFreigeben();
        QCOMPARE(Echtboxen::offen(), 0);
        DialogeSetzen(nullptr);
        umgebung_.reset();
    }

    void notesOfTheJobComeOnceAfterIt()
    {
        AusStdPlanLehrauftrag = true;
        QVERIFY(vorschauZeigen({u"OK"_s}));
        QCOMPARE(Echtboxen::gezeigt(),
                 QStringList({u"Vorschau dem Bildschirm anpassen?"_s,
                              u"Es werden maximal 6 Kopplungsklassen angezeigt!\n\nBetroffene Lehrer: Ab, Bc"_s}));
    }

    void keysAndWheelScrollAndZoom()
    {
        frmVorschau* f = vorschauZeigen();
        QVERIFY(f);
        QCOMPARE(f->AzPicVor, int16_t(3));
        QWidget* schliessen = f->cmdDrucken(1);
        schliessen->setFocus();
        QVERIFY(Echtboxen::fokusAbwarten(schliessen));
        QScrollBar* v = f->VScroll1;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        QCOMPARE(v->value(), v->pageStep());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(f->zoom(), 1.25);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(f->zoom(), 1.0);
        QCOMPARE(QApplication::focusWidget(), schliessen);

        // A real wheel turn over the pages, passed on from the page to the window.
        if (QStandardPaths::findExecutable(u"xdotool"_s).isEmpty())
            QSKIP("xdotool missing");
        const int vorher = v->value();
        const QPoint mitte = f->mapToGlobal(QPoint(f->width() / 2, f->height() / 3));
        QVERIFY(qobject_cast<Vorschauseite*>(QApplication::widgetAt(mitte)));
        QProcess::execute(u"xdotool"_s,
                          {u"mousemove"_s, QString::number(mitte.x()), QString::number(mitte.y()), u"click"_s, u"5"_s});
        QVERIFY(QTest::qWaitFor([&] { return v->value() > vorher; }, 3000));
        QCOMPARE(v->value(), vorher + 3 * v->singleStep());
    }

    // As the window manager frames the preview: the zoom box, the buttons and the scroll bars keep
    // their own places, and each page's caption stands above its page, at any zoom.
    void controlsAndCaptionsKeepOffThePages_data()
    {
        QTest::addColumn<int>("prozent");
        QTest::newRow("50 %") << 50;
        QTest::newRow("100 %") << 100;
        QTest::newRow("200 %") << 200;
    }
    void controlsAndCaptionsKeepOffThePages()
    {
        QFETCH(int, prozent);
        frmVorschau* f = vorschauZeigen();
        QVERIFY(f);
        f->cboZoom->activated(f->cboZoom->findText(u"%1 %"_s.arg(prozent)));
        QCOMPARE(f->zoom(), prozent / 100.0);
        QVERIFY(f->screen()->availableGeometry().contains(f->frameGeometry()));
        for (int schritt = 0; schritt < 3; ++schritt) {
            QList<QWidget*> teile{f->cboZoom, f->cmdDrucken(1), f->VScroll1, f->HScroll1};
            for (int i : f->picVorschau.indizes())
                teile << f->picVorschau(i) << f->lbSeite(i);
            teile.removeIf([&](QWidget* w) { return !w->isVisible() || Testhilfen::sichtbarerTeil(w, f).isEmpty(); });
            QVERIFY(teile.contains(f->cmdDrucken(1)));
            const QStringList paare = Testhilfen::ueberdeckungen(teile, f);
            QVERIFY2(paare.isEmpty(), qPrintable(u"step %1: "_s.arg(schritt) + paare.join(u"; ")));
            for (QWidget* w : QList<QWidget*>{f->cboZoom, f->cmdDrucken(1)})
                QVERIFY(f->rect().contains(w->geometry()));
            // Down by a page, as the user reads on.
            QTest::keyClick(f->cmdDrucken(1), Qt::Key_PageDown);
        }
    }

    void classPlansPreviewFromTheSelectionWhichStaysUsable()
    {
        DruckArt = 11;
        auto* auswahl = new FrmAuswahl;
        auswahl->anzeigen();
        QVERIFY(QTest::qWaitForWindowActive(auswahl));
        QCOMPARE(auswahl->libAuswahl->count(), 7);
        auswahl->libAuswahl->item(0)->setCheckState(Qt::Checked);
        auswahl->libAuswahl->item(6)->setCheckState(Qt::Checked);

        Echtboxen::antworten(u"Nein"_s);
        QTest::mouseClick(auswahl->cmdAktion(1), Qt::LeftButton);
        frmVorschau* f = Fenster::geladenes<frmVorschau>();
        QVERIFY(f && QTest::qWaitForWindowActive(f));
        QCOMPARE(Echtboxen::gezeigt(), QStringList{u"Vorschau dem Bildschirm anpassen?"_s});
        QCOMPARE(f->lbSeite(1)->text(), u"Seite 2 von 2"_s);
        QTest::mouseClick(f->cmdDrucken(1), Qt::LeftButton);
        Testhilfen::entladeneFreigeben();
        QVERIFY(!Fenster::geladenes<frmVorschau>());

        // The selection keeps its ticks and starts the next job.
        QVERIFY(QTest::qWaitForWindowActive(auswahl));
        QVERIFY(auswahl->fraAktionen->isEnabled());
        QCOMPARE(auswahl->libAuswahl->item(6)->checkState(), Qt::Checked);
        Echtboxen::antworten(u"Ja"_s);
        QTest::mouseClick(auswahl->cmdAktion(1), Qt::LeftButton);
        f = Fenster::geladenes<frmVorschau>();
        QVERIFY(f && QTest::qWaitForWindowActive(f));
        QCOMPARE(Echtboxen::gezeigt().size(), 2);
    }
};

QTEST_MAIN(TestDruckvorschauX)
#include "tst_Druckvorschau.moc"
