// The list of reduction codes on a real X server with a window manager, used from the keyboard
// alone: it has the keys and its first line highlighted as it comes up, the arrows and the
// type-ahead move the highlight, Enter takes the code into the form's row and closes the list, Esc
// closes it without taking one.

#include "platform/Fenster.h"
#include "platform/frmAbkuerzungen.h"
#include "tests/support/Xbedienung.h"

#include <QListWidget>
#include <QPointer>
#include <QtTest>

namespace {

// What the teaching-load form offers the list: the chosen code per reduction row.
class Ermaessigungsfenster : public Fenster, public Ermaessigungsziel
{
public:
    Ermaessigungsfenster() : Fenster(QStringLiteral("frmDeputatPlan")) { setGeometry(100, 100, 300, 120); }
    void ErmaessigungsartSetzen(int ind, const QString& code) override { gesetzt[ind] = code; }
    QMap<int, QString> gesetzt;
};

} // namespace

class TestfrmAbkuerzungenX : public QObject
{
    Q_OBJECT

private slots:
    void reductionListWorksFromTheKeyboard_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("code");
        QTest::newRow("first line highlighted") << QStringList{"Return"} << "AF";
        QTest::newRow("arrows and Enter") << QStringList{"Down", "Down", "Up", "Return"} << "SL";
        QTest::newRow("type-ahead and Enter") << QStringList{"g", "Return"} << "GS";
        QTest::newRow("Esc takes nothing") << QStringList{"Down", "Escape"} << "";
    }

    void reductionListWorksFromTheKeyboard()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, code);
        QPointer<Ermaessigungsfenster> fenster = new Ermaessigungsfenster;
        fenster->anzeigen();
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        QPointer<frmAbkürzungen> liste = new frmAbkürzungen(fenster);
        liste->Ind = 4;
        liste->libAbkürz->addItems({QStringLiteral("AF\tAltersermäßigung"), QStringLiteral("SL\tSchulleitung"),
                                    QStringLiteral("GS\tGeschäftsführende Schulleitung")});
        Xbedienung::Eingabe eingabe;
        bool geschlossen = false;
        QTimer::singleShot(0, this, [&] {
            eingabe = Xbedienung::tastenWennAktiv(liste, keys);
            if (!eingabe.aktiv)
                return;
            // Nothing else may close it: a stuck list must not hang the test.
            geschlossen = QTest::qWaitFor([&] { return !liste || !liste->istGeladen(); }, 3000);
            if (!geschlossen && liste)
                liste->entladen();
        });
        liste->anzeigenModal();
        QVERIFY(eingabe.aktiv);
        QVERIFY(eingabe.getippt);
        QVERIFY(geschlossen);
        QCOMPARE(fenster->gesetzt.value(4), code);
        QCOMPARE(fenster->gesetzt.size(), code.isEmpty() ? 0 : 1);
        fenster->entladen();
        QTRY_VERIFY(!fenster);
    }
};

QTEST_MAIN(TestfrmAbkuerzungenX)
#include "tst_frmAbkuerzungen.moc"
