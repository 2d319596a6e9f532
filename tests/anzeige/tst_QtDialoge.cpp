// The real message and input boxes on an X server: every button is German, and a question's
// help button shows its help without answering the question, and the lines a message gives stand
// whole. Run on a 1024 x 768 and on a 1280 x 1024 screen: every line of a box is read whole.

#include "core/Dialogdienst.h"
#include "core/Programm.h"
#include "platform/Fensterhilfen.h"
#include "platform/QtDialoge.h"
#include "platform/frmMessage.h"
#include "tests/support/Echtboxen.h"
#include "tests/support/Fenstertest.h"

#include <QAbstractButton>
#include <QCheckBox>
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

    // The next message box that shows, once it has taken its final size, and its text label.
    static QLabel* boxtextAbwarten(QWidget*& box)
    {
        (void)QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000);
        box = QApplication::activeModalWidget();
        QTest::qWait(300);
        return box ? box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")) : nullptr;
    }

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
            QWidget* box = nullptr;
            QLabel* text = boxtextAbwarten(box);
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

    // Every line of a box is read whole on the screen the box stands on: a line wider than the box
    // can be is broken at a comma or blank, the given line breaks stay, nothing is lost or cut,
    // and a line the screen has room for stands on one line, however wide.
    void everyLineIsReadWholeInsideTheBox_data()
    {
        QTest::addColumn<QStringList>("zeilen");
        QStringList dateien;
        for (const char* art : {"DAT", "LEH", "RAU", "FRS", "FHS", "FGS", "FFS", "ZEIT", "LAW", "LAB", "PLRS", "PLHS",
                                "PLGS", "PLGHS", "STD", "KON", "STaRS", "STaHS", "STaGS"})
            dateien << QStringLiteral("%1%2").arg(QLatin1String(art), QStringLiteral("2026_27.PVQ"));
        QTest::newRow("restore question with its files")
            << QStringList{QStringLiteral("Die Sicherung vom 14.11.2026 ersetzt die folgenden Dateien des Schuljahres "
                                          "2026/27:"),
                           dateien.join(QStringLiteral(", ")) + QLatin1Char(','), dateien.join(QStringLiteral(", ")),
                           QStringLiteral("Sollen sie ersetzt werden?")};
        QStringList zeilen;
        for (int z = 67; z < 400; z += 3)
            zeilen << QString::number(z);
        QTest::newRow("import lines, a number with its comma")
            << QStringList{QStringLiteral("Diese Zeilen wurden übergangen (Zeilen ") +
                           zeilen.join(QStringLiteral(", ")) + QStringLiteral("), die Summe ist 13,5 Stunden.")};
        QTest::newRow("one word wider than the screen")
            << QStringList{QStringLiteral("Standardverzeichnis:"),
                           QStringLiteral("/home/schule/") + QString(QStringLiteral("Verwaltung_")).repeated(20)};
        // About 1000 pixels: cut at 800 by the stock box.
        QTest::newRow("a line the screen has room for")
            << QStringList{QStringLiteral("Die Datei LEH2026_27.PVQ ist 3811 Bytes lang; das ist keine ganze Zahl von "
                                          "Sätzen zu 3808 Bytes (eine Datei eines anderen Programms?)"),
                           QStringLiteral("Der Wert kann nicht geändert werden.")};
    }

    void everyLineIsReadWholeInsideTheBox()
    {
        QFETCH(QStringList, zeilen);
        QString gezeigt;
        int platz = 0, zeilenImKasten = 0, zeilenbreite = 0, daneben = 0;
        bool ganzAufDemSchirm = false, textImKasten = false;
        QRect frei, rahmen;
        QFont schrift;
        QTimer::singleShot(0, this, [&] {
            QWidget* box = nullptr;
            QLabel* text = boxtextAbwarten(box);
            if (!text)
                return;
            gezeigt = text->text();
            schrift = text->font();
            platz = text->contentsRect().width() - 2 * text->margin();
            for (const QString& z : gezeigt.split(QLatin1Char('\n')))
                zeilenbreite = std::max(zeilenbreite, text->fontMetrics().horizontalAdvance(z));
            zeilenImKasten = text->wordWrap() ? text->heightForWidth(text->width()) / text->fontMetrics().lineSpacing()
                                              : int(gezeigt.count(QLatin1Char('\n'))) + 1;
            frei = box->screen()->availableGeometry();
            // The window manager frames and places the box after it is shown.
            ganzAufDemSchirm = QTest::qWaitFor([&] { return frei.contains(box->frameGeometry()); }, 3000);
            rahmen = box->frameGeometry();
            textImKasten = box->rect().contains(QRect(text->mapTo(box, QPoint(0, 0)), text->size()));
            daneben = box->width() - text->width();
        });
        Echtboxen::antworten(QStringLiteral("OK"));
        Meldung m;
        m.text = zeilen.join(QStringLiteral("\r\n"));
        m.symbol = Symbol::Ausruf;
        dialoge_.meldung(m);
        QCOMPARE(Echtboxen::offen(), 0);
        QVERIFY(!gezeigt.isEmpty());
        QVERIFY2(ganzAufDemSchirm, qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                                  .arg(rahmen.x())
                                                  .arg(rahmen.y())
                                                  .arg(rahmen.width())
                                                  .arg(rahmen.height())
                                                  .arg(frei.width())
                                                  .arg(frei.height())));
        QVERIFY(textImKasten);
        const QStringList kastenzeilen = gezeigt.split(QLatin1Char('\n'));
        // No line runs past the box, and the box wraps none a second time.
        QVERIFY2(zeilenbreite <= platz, qPrintable(QStringLiteral("%1 > %2").arg(zeilenbreite).arg(platz)));
        QCOMPARE(zeilenImKasten, int(kastenzeilen.size()));
        // Each given line is its box lines in order, broken only after a comma or at a blank.
        qsizetype k = 0;
        for (const QString& zeile : zeilen) {
            qsizetype pos = 0;
            int teile = 0;
            while (pos < zeile.size()) {
                QVERIFY2(k < kastenzeilen.size(), qPrintable(zeile));
                while (zeile[pos] == QLatin1Char(' '))
                    ++pos;
                const QString teil = kastenzeilen[k++];
                QVERIFY2(zeile.mid(pos, teil.size()) == teil, qPrintable(teil));
                pos += teil.size();
                ++teile;
                // Inside a word only where the word alone is wider than the box.
                if (pos < zeile.size() && !zeile[pos - 1].isSpace() && zeile[pos] != QLatin1Char(' ') &&
                    !(zeile[pos - 1] == QLatin1Char(',') && !(zeile[pos - 2].isDigit() && zeile[pos].isDigit()))) {
                    const qsizetype anfang = zeile.lastIndexOf(QLatin1Char(' '), pos) + 1;
                    const qsizetype ende = zeile.indexOf(QLatin1Char(' '), pos);
                    const QString wort = zeile.mid(anfang, ende < 0 ? -1 : ende - anfang);
                    QVERIFY2(QFontMetrics(schrift).horizontalAdvance(wort) > platz, qPrintable(teil));
                }
            }
            // A line with room on the screen (its frame and what the box needs beside the text
            // left aside) stands whole.
            if (QFontMetrics(schrift).horizontalAdvance(zeile) + daneben + Rahmenbreite + 40 < frei.width())
                QVERIFY2(teile == 1, qPrintable(zeile));
        }
        QCOMPARE(k, kastenzeilen.size());
    }

    // The notice window of the program's own shows every line of its text, the question at its
    // end too, above its buttons.
    void noticeWindowShowsItsWholeText()
    {
        auto* hinweis = new frmMessage;
        QStringList zeilen{QStringLiteral("Dieser Menüpunkt ist ausschließlich zur Umwandlung von Daten, die mit dem "
                                          "Stundenplanprogramm UNTIS erstellt wurden.")};
        for (int i = 1; i <= 7; ++i)
            zeilen << QStringLiteral("- Punkt %1, der vor der Umwandlung zu beachten ist").arg(i);
        zeilen << QString() << QStringLiteral("Wollen Sie mit der Umwandlung beginnen?");
        hinweis->labText->setText(zeilen.join(QLatin1Char('\n')));
        hinweis->anzeigen();
        QVERIFY(QTest::qWaitForWindowExposed(hinweis));
        QLabel* text = hinweis->labText;
        QVERIFY2(text->heightForWidth(text->width()) <= text->height(),
                 qPrintable(QStringLiteral("%1 > %2").arg(text->heightForWidth(text->width())).arg(text->height())));
        const QRect ort(text->mapTo(hinweis, QPoint(0, 0)), text->size());
        QVERIFY(hinweis->rect().contains(ort));
        for (QWidget* k : {static_cast<QWidget*>(hinweis->cmdJaNein(0)), static_cast<QWidget*>(hinweis->cmdGelesen),
                           static_cast<QWidget*>(hinweis->chkNachrichtZeigen)}) {
            QVERIFY(k->y() >= ort.bottom());
            QVERIFY(hinweis->rect().contains(k->geometry()));
        }
        QVERIFY(hinweis->screen()->availableGeometry().contains(hinweis->frameGeometry()));
        hinweis->entladen();
        Testhilfen::entladeneFreigeben();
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
