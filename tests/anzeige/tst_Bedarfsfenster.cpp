// The four teacher-demand sheets on a real X server with a window manager on a 1024 x 768 screen
// and on one of 1280 x 1024 (anzeige/tst_Bedarfsfenster@1280x1024): each sheet with its frame
// (title bar and borders) lies on the screen, every control it shows lies whole inside the window
// and on the screen, and so no sheet shows a scroll bar.

#include "core/Dialogdienst.h"
#include "platform/QtDialoge.h"
#include "tests/demand/Blattzeilen.h"
#include "tests/support/Echtboxen.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Jahresumgebung.h"

#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>
#include <functional>
#include <memory>

class TestBedarfsfensterX : public QObject, Echtfensterumgebung<Bedarfsfenster>
{
    Q_OBJECT

    int16_t schulartVorher_ = 0;
    int16_t profilZahlVorher_ = 0;

    // The screen mitX.sh started: the secretary's, or the one its test name gives.
    static QSize bildschirm()
    {
        const QStringList g =
            qEnvironmentVariable("VELMORA_SCHIRM", QStringLiteral("1024x768")).split(QLatin1Char('x'));
        return {g.value(0).toInt(), g.value(1).toInt()};
    }

private slots:
    void init()
    {
        umgebungAnlegen();
        Echtboxen::gezeigt().clear();
        schulartVorher_ = GewaehlteSchulart;
        profilZahlVorher_ = ProfilZahl;
        ProfilZahl = 25;
    }
    void cleanup()
    {
        umgebungAbbauen();
        GewaehlteSchulart = schulartVorher_;
        ProfilZahl = profilZahlVorher_;
    }

    void sheetWithItsFrameLiesOnTheScreen_data() { Blattzeilen::vierBlaetter(); }
    void sheetWithItsFrameLiesOnTheScreen()
    {
        QFETCH(Oeffner, oeffnen);
        QFETCH(QStringList, nurImDruck);
        f_ = oeffnen();
        f_->anzeigen();
        QVERIFY(QTest::qWaitForWindowActive(f_));
        const QRect platz = f_->screen()->availableGeometry();
        QCOMPARE(f_->screen()->geometry().size(), bildschirm());
        // The frame is there once the window manager has framed the window.
        QTRY_VERIFY(f_->frameGeometry() != f_->geometry());
        const auto rahmen = [&] {
            const QRect r = f_->frameGeometry();
            return QStringLiteral("frame %1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        QTRY_VERIFY2(platz.contains(f_->frameGeometry()), qPrintable(rahmen()));

        QStringList draussen;
        for (QWidget* w : Testhilfen::gezeigteKontrollen(f_)) {
            if (nurImDruck.contains(w->objectName()))
                continue;
            const QRect imFenster(w->mapTo(f_, QPoint(0, 0)), w->size());
            const QRect aufDemSchirm(w->mapToGlobal(QPoint(0, 0)), w->size());
            if (!f_->rect().contains(imFenster) || !platz.contains(aufDemSchirm))
                draussen << Testhilfen::beschreibung(w, aufDemSchirm);
        }
        QVERIFY2(draussen.isEmpty(), qPrintable(rahmen() + QStringLiteral(": ") + draussen.join(QStringLiteral("; "))));
        QCOMPARE(Echtboxen::gezeigt(), QStringList());
    }

    // Every control a sheet shows lies inside its window (above): a scroll bar would have
    // nothing to scroll to, and none shows.
    void noNeedlessScrollBar_data() { Blattzeilen::vierBlaetter(); }
    void noNeedlessScrollBar()
    {
        QFETCH(Oeffner, oeffnen);
        f_ = oeffnen();
        f_->anzeigen();
        QVERIFY(QTest::qWaitForWindowActive(f_));
        QStringList leisten;
        for (QScrollBar* l : f_->findChildren<QScrollBar*>())
            if (l->isVisibleTo(f_))
                leisten << l->objectName();
        QCOMPARE(leisten, QStringList());
    }
};

QTEST_MAIN(TestBedarfsfensterX)
#include "tst_Bedarfsfenster.moc"
