// The real message and input boxes on an X server: every button is German, and a question's
// help button shows its help without answering the question, and the lines a message gives stand
// whole.

#include "core/Dialogdienst.h"
#include "core/Programm.h"
#include "platform/QtDialoge.h"
#include "tests/support/Echtboxen.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

class TestQtDialogeX : public QObject
{
    Q_OBJECT

    QtDialoge dialoge_;

private slots:
    void inputBoxesHaveGermanButtons_data()
    {
        QTest::addColumn<bool>("kennwort");
        QTest::newRow("password") << true;
        QTest::newRow("input box") << false;
    }

    void inputBoxesHaveGermanButtons()
    {
        QFETCH(bool, kennwort);
        QStringList knoepfe;
        // Looks at the box before the answer below presses "Abbrechen".
        QTimer::singleShot(0, this, [&] {
            (void)QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000);
            if (QWidget* box = QApplication::activeModalWidget())
                for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
                    knoepfe << QString(b->text()).remove(QLatin1Char('&'));
        });
        Echtboxen::antworten(QStringLiteral("Abbrechen"));
        const QString text = kennwort ? dialoge_.kennwortEingabe(QStringLiteral("Kennwort?"), QString())
                                      : dialoge_.eingabe(QStringLiteral("Name?"), QString(), QStringLiteral("x"));
        QVERIFY(text.isEmpty());
        knoepfe.sort();
        QCOMPARE(knoepfe, QStringList({"Abbrechen", "OK"}));
        QCOMPARE(Echtboxen::offen(), 0);
    }

    // A message of long lines on a screen of 1024: each line the message gives stands on one
    // line of the box, none broken in two.
    void givenLinesStandWhole()
    {
        const QStringList zeilen{
            QStringLiteral("Bitte wechseln Sie nach 'Formulare und Listen - Fachschaften'"),
            QStringLiteral("und drucken Sie die 'Fachschaftsliste' aus. Übertragen Sie nun die Anzahlen"),
            QStringLiteral("in die entsprechenden Felder der Lehrerbedarfsliste."),
            QStringLiteral("Hinweis: Die Fachschaftsliste ist nur korrekt, wenn unter 'persönliche Daten'"),
            QStringLiteral("die Lehrbefähigung der einzelnen Lehrer eingegeben wurde!")};
        int zeilenImKasten = 0;
        bool ganzAufDemSchirm = false;
        QTimer::singleShot(0, this, [&] {
            (void)QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000);
            QWidget* box = QApplication::activeModalWidget();
            // The box takes its final size once it is shown.
            QTest::qWait(300);
            auto* text = box ? box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")) : nullptr;
            if (!text)
                return;
            zeilenImKasten = text->heightForWidth(text->width()) / text->fontMetrics().lineSpacing();
            if (!text->wordWrap())
                zeilenImKasten = text->text().count(QLatin1Char('\n')) + 1;
            ganzAufDemSchirm = box->screen()->availableGeometry().contains(box->frameGeometry());
        });
        Echtboxen::antworten(QStringLiteral("OK"));
        Meldung m;
        m.text = zeilen.join(QStringLiteral("\r\n"));
        m.titel = QStringLiteral("Hilfestellung...");
        m.symbol = Symbol::Information;
        dialoge_.meldung(m);
        QCOMPARE(zeilenImKasten, int(zeilen.size()));
        QVERIFY(ganzAufDemSchirm);
        QCOMPARE(Echtboxen::offen(), 0);
    }

    void helpButtonOfAQuestionKeepsTheQuestion()
    {
        QTemporaryDir programm;
        const QString altPfad = ProgrammPfad;
        ProgrammPfad = programm.path() + QLatin1Char('/');
        QFile datei(programm.filePath(QStringLiteral("QtlHilfe.hlp")));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("@310 Daten sichern\n<p>Die Dateien des Schuljahres kommen in die Ablage.</p>\n");
        datei.close();
        const auto knopf = [](QWidget* box, const QString& text) -> QPushButton* {
            for (QPushButton* b : box->findChildren<QPushButton*>())
                if (QString(b->text()).remove(QLatin1Char('&')) == text)
                    return b;
            return nullptr;
        };
        QString hilfeTitel;
        bool frageOffen = false, hilfeVorn = false;
        QTimer::singleShot(0, this, [&] {
            (void)QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000);
            QWidget* box = QApplication::activeModalWidget();
            if (!box || !knopf(box, QStringLiteral("Hilfe")))
                return;
            QTest::mouseClick(knopf(box, QStringLiteral("Hilfe")), Qt::LeftButton);
            (void)QTest::qWaitFor([box] { return QApplication::activeModalWidget() != box; }, 5000);
            // The help comes over the question and takes input; the question waits behind it.
            auto* hilfe = qobject_cast<QTextBrowser*>(QApplication::activeModalWidget());
            frageOffen = box->isVisible();
            if (!hilfe)
                return;
            hilfeVorn = QTest::qWaitForWindowActive(hilfe);
            hilfeTitel = hilfe->windowTitle();
            QTest::keyClick(hilfe, Qt::Key_Escape);
            (void)QTest::qWaitFor([box] { return QApplication::activeModalWidget() == box; }, 5000);
            QTest::mouseClick(knopf(box, QStringLiteral("Ja")), Qt::LeftButton);
        });
        const Antwort antwort =
            dialoge_.meldung(Meldung{QStringLiteral("Daten in der Ablage sichern?"), QStringLiteral("Hinweis..."),
                                     Symbol::Frage, Knoepfe::JaNeinAbbrechen, 310});
        ProgrammPfad = altPfad;
        QVERIFY(frageOffen);
        QVERIFY(hilfeVorn);
        QVERIFY2(hilfeTitel.endsWith(QStringLiteral("Hilfe - Daten sichern")), qPrintable(hilfeTitel));
        QCOMPARE(antwort, Antwort::Ja);
    }
};

QTEST_MAIN(TestQtDialogeX)
#include "tst_QtDialoge.moc"
