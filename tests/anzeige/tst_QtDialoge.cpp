// The real message and input boxes on an X server: every button is German.

#include "platform/QtDialoge.h"
#include "tests/support/Echtboxen.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QInputDialog>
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
};

QTEST_MAIN(TestQtDialogeX)
#include "tst_QtDialoge.moc"
