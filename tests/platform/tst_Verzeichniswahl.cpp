#include "platform/SkriptDialoge.h"
#include "platform/Verzeichniswahl.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestVerzeichniswahl : public QObject
{
    Q_OBJECT
private slots:
    void verzeichnis_waehlen();
};

void TestVerzeichniswahl::verzeichnis_waehlen()
{
    SkriptDialoge dialoge;
    QCOMPARE(VerzeichnisWaehlen(QStringLiteral("Verzeichnis wählen")), QStringLiteral("\\"));
    QTemporaryDir dir;
    dialoge.ordner.enqueue(dir.path());
    QCOMPARE(VerzeichnisWaehlen(QStringLiteral("Verzeichnis wählen")), dir.path() + QLatin1Char('/'));
    // A folder that comes back with trailing garbage after a zero character is cut there.
    dialoge.ordner.enqueue(dir.path() + QLatin1Char('/') + QChar(0) + QStringLiteral("xyz"));
    QCOMPARE(VerzeichnisWaehlen(QString()), dir.path() + QLatin1Char('/'));
    // A relative path has no drive: the dialog comes back, and cancelling then gives "\".
    dialoge.ordner.enqueue(QStringLiteral("relativ"));
    QCOMPARE(VerzeichnisWaehlen(QString()), QStringLiteral("\\"));
    // A name longer than 260 characters is refused, not cut into another folder.
    const QString teil = QLatin1Char('/') + QString(100, QLatin1Char('a'));
    const QString lang = dir.path() + teil + teil + teil;
    QVERIFY(QDir().mkpath(lang));
    dialoge.ordner << lang << dir.path();
    QCOMPARE(VerzeichnisWaehlen(QString()), dir.path() + QLatin1Char('/'));
    QCOMPARE(dialoge.gezeigt.size(), 1);
    QVERIFY(dialoge.letzterText().startsWith(QStringLiteral("Der Name des gewählten Ordners ist zu lang")));
}

QTEST_GUILESS_MAIN(TestVerzeichniswahl)
#include "tst_Verzeichniswahl.moc"
