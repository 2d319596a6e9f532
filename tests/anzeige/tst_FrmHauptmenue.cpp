// The main menu on a real X server with a window manager, beside a timetable editor with unsaved
// work: quitting and the year change close the editor first, after its own question in a real
// box, asked once; "Abbrechen" keeps the editor, the menu and the year.

#include "app/FrmAnfang.h"
#include "app/FrmHauptmenue.h"
#include "core/Programm.h"
#include "core/Saetze.h"
#include "core/Schuljahr.h"
#include "planning/FrmPlanung.h"
#include "tests/support/Echtboxen.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Stundenplanbau.h"
#include "tests/support/Testhilfen.h"
#include "timetable/FrmQtlPlan.h"

#include <QScreen>
#include <QtTest>

// Each test starts with the menu in menue_ and the unsaved editor in f_, both built by init.
// menue_ is a QPointer, so it turns null by itself when the menu is deleted, and the tests read
// that as "closed".
class TestFrmHauptmenueX : public QObject, Echtfensterumgebung<FrmQtlPlan>
{
    Q_OBJECT

    QPointer<FrmHauptmenü> menue_;

private slots:
    // The profile and year files are written before the menu and the editor are created. Slot 13
    // of 7a already holds M, Mü and R1; the unsaved "D" goes into slot 14.
    void init()
    {
        umgebungAnlegen();
        Testhilfen::profilAblegen(*umgebung_, Testhilfen::beispielprofil(DatenPfad));
        Testhilfen::klassenSchreiben(Testhilfen::schule({{"7a", 13, "M", "Mü", "", 1, "R1"}}));
        QList<FachSatz> faecher{Testhilfen::fach(QStringLiteral("M")), Testhilfen::fach(QStringLiteral("D"))};
        // Pads the subject list with blank records up to 50 entries, so M and D stay the first
        // two.
        while (faecher.size() < 50)
            faecher << Testhilfen::fach(QString());
        Testhilfen::dateiSchreiben(PfadFRS, saetzeBytes(faecher));
        Testhilfen::dateiSchreiben(PfadLEH, saetzeBytes(QList<LehrerSatz>{Testhilfen::lehrer(QStringLiteral("Mü"))}));
        Testhilfen::dateiSchreiben(PfadRAU, saetzeBytes(QList<RaumSatz>{Testhilfen::raum(QStringLiteral("R1"))}));
        menue_ = new FrmHauptmenü(umgebung_->programm(QString()));
        QVERIFY(menue_->gestartet());
        menue_->anzeigen();
        QVERIFY(QTest::qWaitForWindowActive(menue_));
        // The editor with a lesson typed and not yet saved.
        fensterOeffnen(QStringLiteral("tbKlasse"));
        eintreten(QStringLiteral("tbFach1_14"));
        QTest::keyClicks(feld(QStringLiteral("tbFach1_14")), QStringLiteral("D"));
        QTest::keyClick(feld(QStringLiteral("tbFach1_14")), Qt::Key_Tab);
    }
    void cleanup()
    {
        // After "Beenden" with "Nein" the menu is already gone and menue_ is null.
        if (menue_)
            menue_->entladen();
        umgebungAbbauen();
        // The year offset is a global. The row "+, Nein" leaves it at 1, and without this reset
        // the next test would start in the wrong year.
        SchuljahrVersatz = 0;
    }

    // Both menus with their frames lie on the 1024 x 768 screen, the main menu's frame below the
    // school's name.
    void menusFitTheScreenWithTheirFrames()
    {
        auto* anfang = new FrmAnfang;
        anfang->anzeigen();
        QVERIFY(QTest::qWaitForWindowActive(anfang));
        auto* planung = new FrmPlanung(Planungsfenster{});
        planung->anzeigen();
        QVERIFY(QTest::qWaitForWindowActive(planung));
        // The casts give the braced list one element type, Fenster*, which the range-for needs to
        // deduce it.
        for (Fenster* menue :
             {static_cast<Fenster*>(menue_.data()), static_cast<Fenster*>(anfang), static_cast<Fenster*>(planung)}) {
            const QRect platz = menue->screen()->availableGeometry();
            // Both rectangles are equal until the window manager has added its frame. Without this
            // wait the fit check could pass on a window that has no frame yet.
            QTRY_VERIFY(menue->frameGeometry() != menue->geometry());
            const QRect r = menue->frameGeometry();
            QTRY_VERIFY2(platz.contains(menue->frameGeometry()), qPrintable(QStringLiteral("%1: frame %2,%3 %4x%5")
                                                                                .arg(menue->objectName())
                                                                                .arg(r.x())
                                                                                .arg(r.y())
                                                                                .arg(r.width())
                                                                                .arg(r.height())));
        }
        // bottom() is the last pixel row inside the label: at y 10 and height 20 it is 29, so a
        // frame starting at 30 passes and one at 29 fails.
        QVERIFY(menue_->Frame1->y() > menue_->lbSchulName(0)->geometry().bottom());
        planung->entladen();
        anfang->entladen();
    }

    void quitAndYearChangeAskTheEditorsQuestionOnce_data()
    {
        QTest::addColumn<bool>("jahr"); // "+" rather than "Beenden"
        QTest::addColumn<QString>("antwort");
        QTest::newRow("Beenden, Abbrechen") << false << "Abbrechen";
        QTest::newRow("Beenden, Nein") << false << "Nein";
        QTest::newRow("+, Abbrechen") << true << "Abbrechen";
        QTest::newRow("+, Nein") << true << "Nein";
    }
    // The expected state follows from the two columns. "Abbrechen" leaves both windows and offset
    // 0, "Beenden" with "Nein" closes both, and "+" with "Nein" closes the editor, keeps the menu
    // and sets the offset to 1.
    void quitAndYearChangeAskTheEditorsQuestionOnce()
    {
        QFETCH(bool, jahr);
        QFETCH(QString, antwort);
        const bool bleibt = antwort == QLatin1String("Abbrechen");
        // The answer is registered before the click that brings up the box.
        Echtboxen::antworten(antwort);
        QPushButton* knopf = jahr ? menue_->cmdÄndern(1) : menue_->cmdBeenden(1);
        QTest::mouseClick(knopf, Qt::LeftButton);
        QTRY_COMPARE(Echtboxen::gezeigt().size(), 1);
        QTest::qWait(300); // a second question would show meanwhile
        // The polling compare above stops as soon as the count is 1, so the count is taken again
        // after the wait.
        QCOMPARE(Echtboxen::gezeigt().size(), 1);
        QVERIFY(Echtboxen::gezeigt()[0].contains(QStringLiteral("Sollen die Änderungen gespeichert werden?")));
        // The checks below tell a closed window by its null pointer, so pending deletions have to
        // be finished first.
        Testhilfen::entladeneFreigeben();
        QCOMPARE(bool(f_), bleibt);
        QCOMPARE(bool(menue_), jahr || bleibt);
        // QCOMPARE wants the same type on both sides, hence the cast to int16_t.
        QCOMPARE(SchuljahrVersatz, int16_t(jahr && !bleibt ? 1 : 0));
        if (bleibt)
            QVERIFY(f_->isVisible() && menue_->isVisible());
    }
};

QTEST_MAIN(TestFrmHauptmenueX)
#include "tst_FrmHauptmenue.moc"
