// The lesson-time window on a real X server with a window manager: its close box on a year that
// cannot be written, the question in a real box, and the window that stays with what was typed.

#include "core/Programm.h"
#include "core/Saetze.h"
#include "core/Schuljahr.h"
#include "masterdata/FrmZeit.h"
#include "platform/QtDialoge.h"
#include "tests/support/Dateistoerung.h"
#include "tests/support/Echtboxen.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Testhilfen.h"

#include <QProcess>
#include <QtTest>

class TestFrmZeitX : public QObject, Echtfensterumgebung<FrmZeit>
{
    Q_OBJECT

    // The window manager's close of the active window (openbox: Alt+F4), as the close box gives it.
    static bool schliessfeld()
    {
        return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+F4")}) == 0;
    }

private slots:
    void init()
    {
        umgebungAnlegen();
        QList<ZeitSatz> zeiten;
        for (int i = 1; i <= 11; ++i)
            zeiten << ZeitSatz{QStringLiteral(" 8.00"), QStringLiteral(" 8.45")};
        Testhilfen::dateiSchreiben(PfadZEIT, saetzeBytes(zeiten));
        fensterOeffnen(QStringLiteral("tbKurz_1"));
    }

    void cleanup() { umgebungAbbauen(); }

    // One box; Enter keeps the window, active, with the entry; closed later, it stores it.
    void closeBoxOnAReadOnlyYearAsksOnceAndKeepsTheWindow()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool missing");
        QTest::keyClicks(feld(QStringLiteral("tbKurz_1")), QStringLiteral("7.30"));
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadZEIT);
        {
            Schreibschutz schutz(DatenPfad);
            Echtboxen::tasteDruecken(Qt::Key_Return);
            QVERIFY(schliessfeld());
            QTRY_COMPARE(Echtboxen::gezeigt().size(), 1);
            QTest::qWait(300);
        }
        QCOMPARE(Echtboxen::gezeigt().size(), 1);
        QVERIFY2(Echtboxen::gezeigt()[0].startsWith("Die Eingaben konnten nicht gespeichert werden:"),
                 qPrintable(Echtboxen::gezeigt()[0]));
        QVERIFY(f_ && f_->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(f_));
        QCOMPARE(feld(QStringLiteral("tbKurz_1"))->text(), QStringLiteral("7.30"));
        QCOMPARE(Testhilfen::dateiInhalt(PfadZEIT), vorher);

        QVERIFY(schliessfeld());
        QTRY_VERIFY(!f_ || !f_->istGeladen());
        QCOMPARE(Echtboxen::gezeigt().size(), 1);
        QCOMPARE(Testhilfen::dateiInhalt(PfadZEIT).left(5), QByteArray("7.30 "));
    }
};

QTEST_MAIN(TestFrmZeitX)
#include "tst_FrmZeit.moc"
