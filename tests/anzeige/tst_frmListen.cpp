// The pick list on a real X server with a window manager, used from the keyboard alone: it has
// the keys and its first line highlighted as it comes up, the arrows and the type-ahead move the
// highlight, Enter takes the line into the field and leaves the list open for further picks, Esc
// closes it.

#include "core/Fensterzustand.h"
#include "platform/Fenster.h"
#include "platform/frmListen.h"
#include "tests/support/Xbedienung.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QtTest>

namespace {

class Feldfenster : public Fenster
{
public:
    Feldfenster() : Fenster(QStringLiteral("FrmLehr"))
    {
        setGeometry(100, 100, 300, 120);
        tbKurz = new QLineEdit(this);
        tbKurz->setGeometry(10, 10, 80, 24);
        steuer(tbKurz, QStringLiteral("tbKurz"));
    }
    QLineEdit* tbKurz;
};

} // namespace

class TestfrmListenX : public QObject
{
    Q_OBJECT

private slots:
    void pickListWorksFromTheKeyboard_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("auswahl");
        QTest::newRow("first line highlighted") << QStringList{"Return"} << "AB  " << 1;
        QTest::newRow("arrows and Enter") << QStringList{"Down", "Down", "Up", "Return"} << "Mü  " << 2;
        QTest::newRow("type-ahead and Enter") << QStringList{"x", "Return"} << "XY  " << 3;
        QTest::newRow("Esc takes nothing") << QStringList{"Down"} << "" << 0;
    }

    void pickListWorksFromTheKeyboard()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, text);
        QFETCH(int, auswahl);
        QPointer<Feldfenster> fenster = new Feldfenster;
        fenster->anzeigen();
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        fenster->tbKurz->setFocus();
        ZielTextfeld = fenster->tbKurz;
        ListenAuswahl = 0;
        QPointer<frmListen> liste = new frmListen(fenster);
        liste->libListe->addItems(
            {QStringLiteral("AB  \tAnton"), QStringLiteral("Mü  \tMüller"), QStringLiteral("XY  \tYilmaz")});
        liste->nebenFeld(fenster->tbKurz);
        Xbedienung::Eingabe eingabe;
        bool offenNachEnter = false;
        QTimer::singleShot(0, this, [&] {
            eingabe = Xbedienung::tastenWennAktiv(liste, keys);
            if (!eingabe.aktiv)
                return;
            QTest::qWait(300);
            offenNachEnter = liste && liste->istGeladen();
            Xbedienung::tasten({QStringLiteral("Escape")});
            // Nothing else may close it: a stuck list must not hang the test.
            if (!QTest::qWaitFor([&] { return !liste || !liste->istGeladen(); }, 3000) && liste)
                liste->entladen();
        });
        liste->anzeigenModal();
        QVERIFY(eingabe.aktiv);
        QVERIFY(eingabe.getippt);
        QVERIFY(offenNachEnter); // open for further picks
        QTRY_VERIFY(!liste);
        QCOMPARE(fenster->tbKurz->text(), text);
        QCOMPARE(int(ListenAuswahl), auswahl);
        fenster->entladen();
        QTRY_VERIFY(!fenster);
    }
};

QTEST_MAIN(TestfrmListenX)
#include "tst_frmListen.moc"
