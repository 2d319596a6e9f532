// The help layer: a topic of the help file, its list of topics, and a plain word where help is missing.

#include "core/Dialogdienst.h"
#include "core/Programm.h"
#include "platform/Hilfe.h"
#include "platform/SkriptDialoge.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Testhilfen.h"

#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

// Each test function runs against a help file that init writes into a temporary program directory,
// which HilfeZeigen finds through the global ProgrammPfad. A call leaves one of two traces: the
// help window, fetched with Testhilfen::hilfefenster, or a message that a SkriptDialoge object
// records in gezeigt. The tests look at that trace, follow links by emitting the browser's own
// signal, and cleanup closes the window so that the next function starts without one.
class TestHilfe : public QObject
{
    Q_OBJECT

    QTemporaryDir programm_;

private slots:
    // QtTest runs this before every test function and every data row. That undoes the other
    // ProgrammPfad set by missingHelpIsSaidPlainly and the help file overwritten by
    // topicZeroIsTheFilesOwnContents.
    void init()
    {
        ProgrammPfad = programm_.path() + QLatin1Char('/');
        // The program spells the file in varying case.
        Testhilfen::dateiSchreiben(programm_.filePath(QStringLiteral("qtlhilfe.hlp")),
                                   "Velmora Hilfe\r\n@1010 Ausgangsdaten\r\nDie Ausgangsdaten werden hier "
                                   "eingegeben.\r\n@1510 Klassen\r\n<p>Eingabe der <b>Klassen</b></p>\r\n");
    }

    void cleanup()
    {
        if (QTextBrowser* f = Testhilfen::hilfefenster())
            f->close();
        // A window deleted through deleteLater goes only when its DeferredDelete event is handled.
        // Sending these events here finishes that before the next init.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The file from init has no topic 0, so the last row expects a list made from its two titles,
    // one per line in file order. The HTML row expects the words without their tags.
    void topicIsShownInTheHelpWindow_data()
    {
        QTest::addColumn<int>("thema");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain text") << 1010 << "Ausgangsdaten"
                                    << "Die Ausgangsdaten werden hier eingegeben.";
        QTest::newRow("simple HTML") << 1510 << "Klassen"
                                     << "Eingabe der Klassen";
        QTest::newRow("list of topics") << 0 << "Hilfethemen"
                                        << "Ausgangsdaten\nKlassen";
    }

    void topicIsShownInTheHelpWindow()
    {
        QFETCH(int, thema);
        QFETCH(QString, titel);
        QFETCH(QString, text);
        SkriptDialoge dialoge;
        HilfeZeigen(thema);
        // A recorded message would mean that the topic was not found, so this is checked before
        // the window is looked up.
        QVERIFY(dialoge.gezeigt.isEmpty());
        QTextBrowser* f = Testhilfen::hilfefenster();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Velmora Hilfe - ") + titel);
        // The window may hold more than the topic's text, hence contains; on failure the whole
        // text is printed.
        QVERIFY2(f->toPlainText().contains(text), qPrintable(f->toPlainText()));
    }

    void linkInTheListOfTopicsOpensTheTopic()
    {
        SkriptDialoge dialoge;
        HilfeZeigen(0);
        // Emitting the signal stands in for a mouse click on the link. The window is looked up
        // again afterwards, so the test does not depend on the same widget being kept.
        emit Testhilfen::hilfefenster()->anchorClicked(QUrl(QStringLiteral("thema:1510")));
        QVERIFY(Testhilfen::hilfefenster()->toPlainText().contains(QStringLiteral("Eingabe der Klassen")));
    }

    // A file with a topic 0 has contents of its own: the main menu's help shows them instead of
    // the list made from the titles.
    void topicZeroIsTheFilesOwnContents()
    {
        // This replaces the file from init. Its lines end in \n alone, while those of init end in
        // \r\n, so both kinds are read.
        Testhilfen::dateiSchreiben(programm_.filePath(QStringLiteral("qtlhilfe.hlp")),
                                   "@0 Inhalt\n<p>Zuerst <a href=\"thema:1510\">die Klassen</a>.</p>\n"
                                   "@1510 Klassen\n<p>Eingabe der <b>Klassen</b></p>\n");
        SkriptDialoge dialoge;
        HilfeZeigen(0);
        QCOMPARE(Testhilfen::hilfefenster()->windowTitle(), QStringLiteral("Velmora Hilfe - Inhalt"));
        // The title from the @ line stands as a heading above the text, and the link shows only
        // its words.
        QCOMPARE(Testhilfen::hilfefenster()->toPlainText().trimmed(), QStringLiteral("Inhalt\nZuerst die Klassen."));
        emit Testhilfen::hilfefenster()->anchorClicked(QUrl(QStringLiteral("thema:1510")));
        QCOMPARE(Testhilfen::hilfefenster()->windowTitle(), QStringLiteral("Velmora Hilfe - Klassen"));
        // ... which ends in a way back.
        QVERIFY(Testhilfen::hilfefenster()->toHtml().contains(QStringLiteral("href=\"thema:0\"")));
        QVERIFY(Testhilfen::hilfefenster()->toPlainText().trimmed().endsWith(QStringLiteral("Inhalt")));
        // Esc puts it away.
        QVERIFY(QTest::qWaitForWindowActive(Testhilfen::hilfefenster()));
        // If Esc is handled as a shortcut, Qt matches it only in an active window, hence the wait
        // before it.
        QTest::keyClick(Testhilfen::hilfefenster(), Qt::Key_Escape);
        QVERIFY(!Testhilfen::hilfefenster());
        QVERIFY(dialoge.gezeigt.isEmpty());
    }

    // The first column is a key, not a path: empty keeps the directory of init, "leer" selects an
    // existing directory without a help file, and "fehlt" one that does not exist. For topic 0 the
    // expected message names no number.
    void missingHelpIsSaidPlainly_data()
    {
        QTest::addColumn<QString>("programmPfad");
        QTest::addColumn<int>("thema");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("topic not in the file")
            << "" << 4711 << "Für diese Programmversion ist keine Hilfe zum Thema 4711 installiert.";
        QTest::newRow("no help file") << "leer" << 1010
                                      << "Für diese Programmversion ist keine Hilfe zum Thema 1010 installiert.";
        QTest::newRow("no help file, list of topics")
            << "leer" << 0 << "Für diese Programmversion ist keine Hilfe installiert.";
        QTest::newRow("program directory missing")
            << "fehlt" << 1010 << "Für diese Programmversion ist keine Hilfe zum Thema 1010 installiert.";
    }

    void missingHelpIsSaidPlainly()
    {
        QFETCH(QString, programmPfad);
        QFETCH(int, thema);
        QFETCH(QString, meldung);
        // The directory is removed when the function returns, so ProgrammPfad may then point
        // nowhere until the next init sets it again.
        QTemporaryDir leer;
        if (programmPfad == QLatin1String("leer"))
            ProgrammPfad = leer.path() + QLatin1Char('/');
        else if (programmPfad == QLatin1String("fehlt"))
            ProgrammPfad = leer.filePath(QStringLiteral("nirgends/"));
        SkriptDialoge dialoge;
        HilfeZeigen(thema);
        // The count comes first because first() must not be called on an empty list; a failing
        // QCOMPARE leaves the function.
        QCOMPARE(dialoge.gezeigt.size(), 1);
        QCOMPARE(dialoge.gezeigt.first().text, meldung);
        QCOMPARE(dialoge.gezeigt.first().titel, QStringLiteral("Hilfe..."));
        QCOMPARE(dialoge.gezeigt.first().symbol, Symbol::Information);
        QVERIFY(!Testhilfen::hilfefenster());
    }
};

QTEST_MAIN(TestHilfe)
#include "tst_Hilfe.moc"
