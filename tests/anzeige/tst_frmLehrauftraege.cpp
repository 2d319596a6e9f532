// The assignment overview on a real X server with a window manager: an unknown abbreviation in a
// cell is refused with the real pick list, and the focus comes back to that cell; a coupled entry
// asks its real questions and the focus then stands on the next cell. On a full year the window
// fits the screen with its frame, the grid stays within its area, the focused cell is always in
// sight, and a teacher's list of assignments shows all its rows.

#include "core/Fensterzustand.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "planning/Lehrauftragsarbeit.h"
#include "planning/frmDeputatPlan.h"
#include "planning/frmLehrauftraege.h"
#include "platform/frmListen.h"
#include "tests/support/Echtboxen.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"
#include "tests/support/Xbedienung.h"

#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

using Xbedienung::xdotool;

using namespace Qt::StringLiterals;

class TestFrmLehrauftraegeX : public QObject, Echtfensterumgebung<frmLehrauftraege>
{
    Q_OBJECT

    int16_t altProfilZahl_ = 0;

    // A full year: 46 classes, grades 5 to 10, under 30 subject columns of 2 hours each; MÜ has
    // ten planned rows, the first in 5a's column 1. The overview opens anew on it.
    void vollesJahr()
    {
        f_->entladen();
        Testhilfen::entladeneFreigeben();
        ProfilZahl = 30;
        QList<KlasseSatz> klassen;
        for (int k = 0; k < 46; ++k) {
            const int stufe = 5 + k / 8;
            KlasseSatz kl = Testhilfen::klasse(QString::number(stufe) + QChar(u'a' + k % 8));
            kl.KlStufe = QString::number(stufe).rightJustified(2);
            kl.Schulart = u"1 "_s;
            klassen << kl;
        }
        Testhilfen::dateiSchreiben(PfadDAT, saetzeBytes(klassen));
        LehrerSatz mue = Testhilfen::lehrerMitKonto(u"MÜ"_s);
        for (int j = 1; j <= 10; ++j) {
            mue.Lehrauftrag[j].FachPlan = u"M   "_s;
            mue.Lehrauftrag[j].StdPlan = u" 2.0"_s;
            mue.Lehrauftrag[j].KlassePlan[1] = klassen[j - 1].Kurz;
        }
        const auto lehrer = Testhilfen::lehrerdatei({mue, Testhilfen::lehrer(u"Sch"_s)});
        Testhilfen::dateiSchreiben(PfadLEH, saetzeBytes(QList<LehrerSatz>(lehrer.begin(), lehrer.end())));
        QList<QPair<int, float>> spalten;
        spalten << qMakePair(1, 2.f);
        for (int c = 2; c <= 30; ++c)
            spalten << qMakePair(2, 2.f);
        QMap<int, QList<QPair<int, float>>> stufen;
        for (int stufe = 5; stufe <= 10; ++stufe)
            stufen[stufe] = spalten;
        Testhilfen::dateiSchreiben(PfadSTRS, saetzeBytes(Testhilfen::stundentafel(stufen)));
        Testhilfen::dateiSchreiben(PfadFRS, saetzeBytes(QList<FachSatz>{Testhilfen::fach(u"M"_s, u"Mathematik"_s),
                                                                        Testhilfen::fach(u"D"_s, u"Deutsch"_s)}));
        f_ = new frmLehrauftraege(std::make_unique<Lehrauftragsarbeit>());
        f_->anzeigen();
        QVERIFY(QTest::qWaitForWindowActive(f_));
    }
    // Where the grid's cells are seen, in the window's coordinates: right of the class column,
    // left of the vertical bar, above the horizontal bar.
    QRect rasterflaeche() const
    {
        const int links = f_->picKlasse->mapTo(f_, QPoint(f_->picKlasse->width(), 0)).x();
        return QRect(QPoint(links, 0), QPoint(f_->VScroll1->x() - 1, f_->HScroll1->y() - 1));
    }
    QRect imFenster(const QWidget* w) const { return QRect(w->mapTo(f_, QPoint(0, 0)), w->size()); }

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
        QCOMPARE(Echtboxen::gezeigt().value(0), u"Mit welcher Klasse soll Lehrer Sch gekoppelt werden:"_s);
        QCOMPARE(Echtboxen::gezeigt().size(), 2);
        QCOMPARE(satzAusDatei<LehrerSatz>(PfadLEH, 2).Lehrauftrag[1].KlassePlan[2], u"5b  "_s);
        QCOMPARE(feld(u"tbLehr_3"_s)->palette().color(QPalette::Text), QColor(0, 0, 255));
        QCOMPARE(feld(u"tbLehr_1"_s)->palette().color(QPalette::Text), QColor(0, 0, 255));
    }

    // The teaching-load form beside the overview: "Sch" typed into 5b's first cell and not yet
    // left, the form gives Mü the row M 5b and stores it. Back in the overview (the window manager
    // activates it) the cell shows both teachers with the focus still in it; leaving it stores
    // Sch beside Mü's row as the form stored it.
    void cellTypedMeanwhileStandsBesideTheFormsRow()
    {
        eintreten(u"tbLehr_3"_s);
        QTest::keyClicks(feld(u"tbLehr_3"_s), u"Sch"_s);
        QPointer<frmDeputatPlan> form = new frmDeputatPlan;
        form->anzeigen();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QTest::mouseClick(Testhilfen::feld(form, u"tbFach_1"_s), Qt::LeftButton);
        QVERIFY(Echtboxen::fokusAbwarten(form->tbFach(1)));
        QTest::keyClicks(form->tbFach(1), u"M"_s);
        QTest::keyClick(form->tbFach(1), Qt::Key_Tab);
        QVERIFY(Echtboxen::fokusAbwarten(form->tbKlasse1(1)));
        QTest::keyClicks(form->tbKlasse1(1), u"5b"_s);
        QTest::keyClick(form->tbKlasse1(1), Qt::Key_Tab);
        QTRY_COMPARE(form->lbStd(1)->text(), u" 4,0"_s);
        Echtboxen::antworten(u"Ja"_s);
        QTest::mouseClick(form->cmdAktion(5), Qt::LeftButton);
        QTRY_COMPARE(Echtboxen::offen(), 0);
        QTRY_COMPARE(satzAusDatei<LehrerSatz>(PfadLEH, 1).Lehrauftrag[1].KlassePlan[1], u"5b  "_s);

        QVERIFY(xdotool({u"windowactivate"_s, u"--sync"_s, QString::number(f_->winId())}));
        QVERIFY(QTest::qWaitForWindowActive(f_));
        QTRY_COMPARE(f_->tbLehr(3)->text().trimmed(), u"Mü,Sch"_s);
        QVERIFY(Echtboxen::fokusAbwarten(f_->tbLehr(3)));
        QTest::keyClick(f_->tbLehr(3), Qt::Key_Tab);
        QVERIFY(Echtboxen::fokusAbwarten(f_->tbLehr(4)));
        const LehrerSatz mue = satzAusDatei<LehrerSatz>(PfadLEH, 1), sch = satzAusDatei<LehrerSatz>(PfadLEH, 2);
        QCOMPARE(mue.Lehrauftrag[1].FachPlan + mue.Lehrauftrag[1].StdPlan + mue.Lehrauftrag[1].KlassePlan[1],
                 u"M    4.05b  "_s);
        QCOMPARE(sch.Lehrauftrag[1].FachPlan + sch.Lehrauftrag[1].StdPlan + sch.Lehrauftrag[1].KlassePlan[1],
                 u"M    4.05b  "_s);
        QCOMPARE(f_->tbLehr(3)->palette().color(QPalette::Base), QColor(255, 255, 255));
        QCOMPARE(Echtboxen::gezeigt().size(), 1);
        form->entladen();
        Testhilfen::entladeneFreigeben();
    }

    // Scaled to the screen like every window, framed and placed wholly on it; the rows below the
    // grid's area are clipped there and leave the buttons free.
    void fitsTheScreenWithItsFrame()
    {
        vollesJahr();
        QCOMPARE(Testhilfen::rahmenAusserhalb(f_), QString());
        QCOMPARE(f_->tbLehr(1)->size(), QSize(qRound(39 * FaktorX), qRound(17 * FaktorY)));
        for (int i = 0; i <= 2; ++i) {
            QPushButton* k = f_->cmdAktion(i);
            QVERIFY(f_->rect().contains(imFenster(k)));
            QCOMPARE(f_->childAt(imFenster(k).center()), k);
        }
        // 8h stands below the area at first: nothing of it is seen over the bar or the buttons.
        const QRect flaeche = rasterflaeche();
        for (QWidget* w : QList<QWidget*>{f_->lbKlasse(32), f_->lbStufe(5), f_->tbLehr(32 * 30)}) {
            const QRect gesehen = w->visibleRegion().boundingRect().translated(w->mapTo(f_, QPoint(0, 0)));
            QVERIFY2(gesehen.isEmpty() || gesehen.bottom() < flaeche.bottom() + 1, qPrintable(w->objectName()));
        }
    }

    // Tab, Shift+Tab and Enter past the edges of the area scroll the grid: the focused cell is
    // always wholly in sight, sideways and up and down.
    void focusedCellIsAlwaysInSight()
    {
        vollesJahr();
        const auto pruefen = [this](const char* wo) {
            auto* z = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QVERIFY2(z && z->objectName().startsWith(u"tbLehr_"_s), wo);
            QVERIFY2(rasterflaeche().contains(imFenster(z)), qPrintable(z->objectName() + u" "_s + QLatin1String(wo)));
        };
        eintreten(u"tbLehr_2"_s);
        for (int n = 0; n < 40; ++n) { // along the first row into the second
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            pruefen("Tab");
        }
        QVERIFY(f_->HScroll1->value() == 0); // back at the second row's start
        for (int n = 0; n < 15; ++n) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            pruefen("Shift+Tab");
        }
        QVERIFY(f_->HScroll1->value() > 0);
        // A cell far down: the grid scrolls down to it, and back up with Shift+Tab.
        f_->tbLehr(40 * 30 - 1)->setFocus(Qt::OtherFocusReason);
        QVERIFY(Echtboxen::fokusAbwarten(f_->tbLehr(40 * 30 - 1)));
        pruefen("far down");
        QVERIFY(f_->VScroll1->value() > 0);
        for (int n = 0; n < 3; ++n) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            pruefen("Enter");
        }
        f_->tbLehr(31)->setFocus(Qt::OtherFocusReason);
        QVERIFY(Echtboxen::fokusAbwarten(f_->tbLehr(31)));
        pruefen("up");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        pruefen("Shift+Tab to the row above");
    }

    // The wheel turned over the cells, or over the class column, scrolls the grid as it does the
    // preview: down and up, with Shift sideways.
    void wheelScrollsTheGrid()
    {
        vollesJahr();
        const auto zeigen = [](QWidget* w) {
            const QPoint p = w->mapToGlobal(w->rect().center());
            return Xbedienung::xdotool({u"mousemove"_s, QString::number(p.x()), QString::number(p.y())});
        };
        const auto rad = [](const QString& knopf, int mal) {
            return Xbedienung::xdotool({u"click"_s, u"--repeat"_s, QString::number(mal), u"--delay"_s, u"50"_s, knopf});
        };
        QVERIFY(zeigen(f_->tbLehr(35)));
        QVERIFY(rad(u"5"_s, 2));
        QTRY_VERIFY(f_->VScroll1->value() > 0);
        const int unten = f_->VScroll1->value();
        QCOMPARE(f_->VScroll1->value(), 6 * f_->VScroll1->singleStep());
        QVERIFY(zeigen(f_->lbKlasse(12)));
        QVERIFY(rad(u"4"_s, 1));
        QTRY_VERIFY(f_->VScroll1->value() < unten);
        QCOMPARE(f_->HScroll1->value(), 0);
        QVERIFY(zeigen(f_->tbLehr(35)));
        QVERIFY(Xbedienung::xdotool({u"keydown"_s, u"shift"_s}));
        QVERIFY(rad(u"5"_s, 1));
        QVERIFY(Xbedienung::xdotool({u"keyup"_s, u"shift"_s}));
        QTRY_VERIFY(f_->HScroll1->value() > 0);
    }

    // Ctrl+click on MÜ's cell: his ten rows, his name and the three hour lines are all seen, in a
    // list that lies wholly on the screen.
    void assignmentListShowsEveryRow()
    {
        vollesJahr();
        QCOMPARE(f_->tbLehr(1)->text().trimmed(), u"MÜ"_s);
        int zeilen = 0, rollweite = -1;
        QRect rahmen;
        QTimer warten;
        warten.setInterval(20);
        QObject::connect(&warten, &QTimer::timeout, [&] {
            frmListen* liste = Fenster::geladenes<frmListen>();
            if (!liste || !liste->isActiveWindow() || liste->frameGeometry() == liste->geometry())
                return;
            warten.stop();
            zeilen = liste->libListe->count();
            rollweite = liste->libListe->verticalScrollBar()->maximum();
            rahmen = liste->frameGeometry();
            QTest::mouseClick(liste->cmdWeiter, Qt::LeftButton);
        });
        warten.start();
        QTest::mouseClick(f_->tbLehr(1), Qt::LeftButton, Qt::ControlModifier);
        QTRY_VERIFY(!Fenster::geladenes<frmListen>());
        QCOMPARE(zeilen, 14);
        QCOMPARE(rollweite, 0);
        QVERIFY(f_->screen()->availableGeometry().contains(rahmen));
    }
};

QTEST_MAIN(TestFrmLehrauftraegeX)
#include "tst_frmLehrauftraege.moc"
