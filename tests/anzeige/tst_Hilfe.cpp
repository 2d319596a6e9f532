// The help window on a real X server with a window manager: wherever it is opened from, on the
// secretary's screen and on a small one (anzeige/tst_Hilfe@640x480), it fits the screen with
// its frame, so that none of its lines is cut by the screen's edge.

#include "core/Programm.h"
#include "platform/Fenster.h"
#include "platform/Hilfe.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Testhilfen.h"
#include "tests/support/Xbedienung.h"

#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

class TestHilfeX : public QObject
{
    Q_OBJECT

    QTemporaryDir programm_;

private slots:
    void init()
    {
        ProgrammPfad = programm_.path() + QLatin1Char('/');
        QString lang;
        for (int i = 1; i <= 60; ++i)
            lang += QStringLiteral("<p>Absatz %1 der Übersicht.</p>").arg(i);
        Testhilfen::dateiSchreiben(programm_.filePath(QStringLiteral("QtlHilfe.hlp")),
                                   ("@0 Inhalt\n<p>Zuerst <a href=\"thema:2300\">die Übersicht</a>.</p>\n"
                                    "@2300 Übersicht\n" +
                                    lang + "\n")
                                       .toUtf8());
    }
    void cleanup()
    {
        if (QTextBrowser* f = Testhilfen::hilfefenster())
            f->close();
        for (Fenster* f : Fenster::geladene())
            f->entladen();
        Testhilfen::entladeneFreigeben();
    }

    // Opened from the assignment overview, which stands over the planning menu and the main menu
    // as the program opens them, and from a small window high up or low down.
    void helpFitsTheScreenWithItsFrame_data()
    {
        QTest::addColumn<QList<QRect>>("fenster");
        QTest::newRow("from the overview")
            << QList<QRect>{QRect(2, 20, 1019, 737), QRect(2, 40, 1008, 728), QRect(15, 53, 998, 704)};
        QTest::newRow("from a small window high up") << QList<QRect>{QRect(100, 40, 300, 200)};
        QTest::newRow("from a small window low down") << QList<QRect>{QRect(600, 480, 300, 200)};
    }
    void helpFitsTheScreenWithItsFrame()
    {
        QFETCH(QList<QRect>, fenster);
        for (const QRect& ort : fenster) {
            auto* f = new Fenster(QStringLiteral("Fenster%1").arg(Fenster::geladene().size()));
            f->setGeometry(ort);
            f->anzeigen();
            QVERIFY(QTest::qWaitForWindowActive(f));
        }
        // The pointer on the window's help button, at its foot.
        const QRect letztes = fenster.last();
        Xbedienung::xdotool({"mousemove", QString::number(letztes.x() + 230), QString::number(letztes.bottom() - 30)});
        HilfeZeigen(2300);
        QTextBrowser* h = Testhilfen::hilfefenster();
        QVERIFY(h);
        QVERIFY(QTest::qWaitForWindowExposed(h));
        QCOMPARE(Testhilfen::rahmenAusserhalb(h), QString());
        // Followed to the contents, it stays where it fits.
        emit h->anchorClicked(QUrl(QStringLiteral("thema:0")));
        QTest::qWait(200);
        QCOMPARE(Testhilfen::rahmenAusserhalb(h), QString());
    }
};

QTEST_MAIN(TestHilfeX)
#include "tst_Hilfe.moc"
