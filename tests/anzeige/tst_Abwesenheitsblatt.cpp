// The absence sheet's preview on a real X server with a window manager: the absence window is
// modal, and the preview its print button brings up must still take the user's clicks.

#include "core/Dialogdienst.h"
#include "platform/QtDialoge.h"
#include "printing/frmVorschau.h"
#include "tests/support/Echtboxen.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Stammdatenfenster.h"
#include "tests/support/Testhilfen.h"

#include <QPointer>
#include <QProcess>
#include <QtTest>
#include <memory>

class TestAbwesenheitsblattX : public QObject
{
    Q_OBJECT

    std::unique_ptr<Jahresumgebung> umgebung_;
    QtDialoge dialoge_;
    QPointer<Fenster> f_;

private slots:
    void init()
    {
        umgebung_ = std::make_unique<Jahresumgebung>();
        DialogeSetzen(&dialoge_);
        Stammdaten::jahrSchreiben();
        Echtboxen::gezeigt().clear();
    }

    void cleanup()
    {
        if (f_)
            f_->entladen();
        Testhilfen::entladeneFreigeben();
        Stammdaten::lehrerdateienSchliessen();
        QCOMPARE(Echtboxen::offen(), 0);
        DialogeSetzen(nullptr);
        umgebung_.reset();
    }

    void previewAboveTheModalAbsenceWindowTakesClicks()
    {
        auto* fenster =
            static_cast<FrmAbwesenheit*>(Stammdaten::aufLehrerdateien([] { return new FrmAbwesenheit(1); })());
        f_ = fenster;
        // As its caller shows it: modal, without waiting here.
        f_->setWindowModality(Qt::ApplicationModal);
        f_->anzeigen();
        QVERIFY(QTest::qWaitForWindowActive(f_));
        Echtboxen::antworten(QStringLiteral("Nein"));
        QTest::mouseClick(fenster->cmdEnde(3), Qt::LeftButton);
        QTRY_COMPARE(Echtboxen::gezeigt(), QStringList{QStringLiteral("Vorschau dem Bildschirm anpassen?")});
        QPointer<frmVorschau> vorschau = Fenster::geladenes<frmVorschau>();
        QVERIFY(vorschau);
        QTRY_VERIFY(vorschau->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(vorschau));
        // A real click, through the window system, on "Schließen".
        QPushButton* schliessen = vorschau->cmdDrucken(1);
        const QPoint mitte = schliessen->mapToGlobal(schliessen->rect().center());
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                   {"mousemove", QString::number(mitte.x()), QString::number(mitte.y()), "click", "1"}),
                 0);
        QTRY_VERIFY(!vorschau || !vorschau->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(f_));
    }
};

QTEST_MAIN(TestAbwesenheitsblattX)
#include "tst_Abwesenheitsblatt.moc"
