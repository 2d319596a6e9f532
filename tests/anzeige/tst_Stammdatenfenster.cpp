// The master-data windows on a real 1024 x 768 X server with a window manager: each fits the
// screen with its frame, the window manager's close (Alt+F4) leaves the field being edited first,
// and the personal-data scroll arrow stores the box before it shows the next teacher, read-only
// texts are black and selected text shows the same letters as unselected. Messages come up in the
// real Qt boxes and are answered by the test.

#include "core/Dialogdienst.h"
#include "core/Saetze.h"
#include "core/Schuljahr.h"
#include "platform/QtDialoge.h"
#include "tests/support/Echtboxen.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Stammdatenfenster.h"
#include "tests/support/Testhilfen.h"

#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QtTest>
#include <memory>

using Stammdaten::Oeffner;
using Stammdaten::oeffner;

class TestStammdatenfensterX : public QObject
{
    Q_OBJECT

    std::unique_ptr<Jahresumgebung> umgebung_;
    QtDialoge dialoge_;
    QPointer<Fenster> f_;

    void zeigen(const Oeffner& machen)
    {
        f_ = machen();
        f_->anzeigen();
        QVERIFY(QTest::qWaitForWindowActive(f_));
    }
    QLineEdit* feld(const QString& name) const { return Testhilfen::feld(f_, name); }
    // A click into the field, then its text replaced by typing.
    void eintippen(const QString& name, const QString& text)
    {
        QTest::mouseClick(feld(name), Qt::LeftButton);
        QVERIFY(Echtboxen::fokusAbwarten(feld(name)));
        QTest::keyClick(feld(name), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(feld(name), text);
        QCOMPARE(feld(name)->text(), text);
    }
    // The window manager's own close: its key, not the program's.
    static void fensterManagerSchliesst()
    {
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {"key", "alt+F4"}), 0);
    }

    // The topmost row of the field's inner part where its text leaves a mark: a point that stands
    // out from the ground around it, the selection's colour where the selection lies, the
    // field's ground elsewhere.
    static int tintenOberkante(const QImage& bild, const QPalette& farben, bool markiert)
    {
        const QColor grund = farben.color(QPalette::Active, QPalette::Base);
        const QColor markierung = farben.color(QPalette::Active, QPalette::Highlight);
        QRect auswahl;
        if (markiert)
            for (int y = 0; y < bild.height(); ++y)
                for (int x = 0; x < bild.width(); ++x)
                    if (bild.pixelColor(x, y) == markierung)
                        auswahl |= QRect(x, y, 1, 1);
        const auto abstand = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        };
        for (int y = 2; y < bild.height() - 2; ++y)
            for (int x = 2; x < bild.width() - 2; ++x)
                if (abstand(bild.pixelColor(x, y), auswahl.contains(x, y) ? markierung : grund) > 120)
                    return y;
        return -1;
    }

private slots:
    void init()
    {
        umgebung_ = std::make_unique<Jahresumgebung>();
        DialogeSetzen(&dialoge_);
        Stammdaten::jahrSchreiben();
        Echtboxen::gezeigt().clear();
    }

    void cleanup()
    {
        if (f_)
            f_->entladen();
        Testhilfen::entladeneFreigeben();
        Stammdaten::lehrerdateienSchliessen();
        QCOMPARE(Echtboxen::offen(), 0);
        DialogeSetzen(nullptr);
        umgebung_.reset();
    }

    void everyWindowFitsTheScreenWithItsFrame_data() { Stammdaten::fensterZeilen(); }

    void everyWindowFitsTheScreenWithItsFrame()
    {
        QFETCH(Oeffner, fenster);
        zeigen(fenster);
        QCOMPARE(f_->screen()->geometry().size(), QSize(1024, 768));
        // Framed by the window manager, and then moved into the screen.
        QCOMPARE(Testhilfen::rahmenAusserhalb(f_), QString());
        QCOMPARE(Testhilfen::abgeschnitteneKontrollen(f_), QStringList());
    }

    void windowManagersCloseLeavesTheFieldFirst_data()
    {
        QTest::addColumn<Oeffner>("fenster");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("meldung"); // the refusal that keeps the window open; "" none
        QTest::newRow("teacher's name") << oeffner("FrmLehr") << "tbLang_2"
                                        << "Neumann"
                                        << "";
        QTest::newRow("class teacher") << oeffner("FrmKlassen") << "tbKlLehrer_1"
                                       << "Kr"
                                       << "";
        QTest::newRow("unknown class teacher") << oeffner("FrmKlassen") << "tbKlLehrer_1"
                                               << "XY"
                                               << "Lehrer XY ist nicht in der Lehrerliste enthalten!";
        QTest::newRow("new room") << oeffner("FrmRaum") << "tbKurz_3"
                                  << "R3"
                                  << "";
        QTest::newRow("phone number") << oeffner("FrmRestdaten") << "tbDaten_7"
                                      << "0711 4711"
                                      << "";
    }

    void windowManagersCloseLeavesTheFieldFirst()
    {
        QFETCH(Oeffner, fenster);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, meldung);
        zeigen(fenster);
        eintippen(name, text);
        const QByteArray leh = Testhilfen::dateiInhalt(PfadLEH);
        const QByteArray dat = Testhilfen::dateiInhalt(PfadDAT);
        if (!meldung.isEmpty())
            Echtboxen::antworten(QStringLiteral("OK"));
        fensterManagerSchliesst();
        if (!meldung.isEmpty()) {
            QTRY_COMPARE(Echtboxen::gezeigt(), QStringList{meldung});
            QVERIFY(Echtboxen::fokusAbwarten(feld(name)));
            QVERIFY(f_->istGeladen() && f_->isVisible());
            QCOMPARE(Testhilfen::dateiInhalt(PfadDAT), dat);
            return;
        }
        QTRY_VERIFY(!f_ || !f_->istGeladen());
        QVERIFY(Echtboxen::gezeigt().isEmpty());
        QString gespeichert;
        if (name == QLatin1String("tbLang_2"))
            gespeichert = satzAusDatei<LehrerSatz>(PfadLEH, 2).Name;
        else if (name == QLatin1String("tbKlLehrer_1"))
            gespeichert = satzAusDatei<KlasseSatz>(PfadDAT, 1).KlLehrer;
        else if (name == QLatin1String("tbKurz_3"))
            gespeichert = satzAusDatei<RaumSatz>(PfadRAU, 3).Kurz;
        else
            gespeichert = satzAusDatei<LehrerSatz>(PfadLEH, 1).Telefon;
        QCOMPARE(gespeichert.trimmed(), text);
        QVERIFY(Testhilfen::dateiInhalt(PfadLEH) != leh || Testhilfen::dateiInhalt(PfadDAT) != dat ||
                name == QLatin1String("tbKurz_3"));
    }

    void readOnlyTextsAreBlack_data()
    {
        QTest::addColumn<Oeffner>("fenster");
        QTest::addColumn<QString>("name");
        QTest::newRow("class grid SZ") << oeffner("FrmKlassen") << "tbJungen_1";
        QTest::newRow("class grid KS") << oeffner("FrmKlassen") << "tbKlStufe_1";
        QTest::newRow("subject Zeitwert") << oeffner("FrmFach") << "tbWert_1";
    }

    void readOnlyTextsAreBlack()
    {
        QFETCH(Oeffner, fenster);
        QFETCH(QString, name);
        zeigen(fenster);
        QLineEdit* w = feld(name);
        QVERIFY(!w->isEnabled());
        QVERIFY(!w->text().trimmed().isEmpty());
        // The darkest point of the text, as drawn on the screen.
        const QImage bild = w->grab().toImage();
        int dunkelst = 255;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 2; x < bild.width() - 2; ++x)
                dunkelst = std::min(dunkelst, qGray(bild.pixel(x, y)));
        QVERIFY2(dunkelst < 60, qPrintable(QString::number(dunkelst)));
    }

    // The teacher grid selects MÜ in row 1 as it opens: the dots of the capital umlaut stand
    // over the selected text as over the unselected.
    void selectedCapitalUmlautKeepsItsDots()
    {
        zeigen(oeffner("FrmLehr"));
        QLineEdit* w = feld(QStringLiteral("tbKurz_1"));
        QCOMPARE(w->text().trimmed(), QStringLiteral("MÜ"));
        QTRY_VERIFY(w->hasSelectedText());
        const QImage markiert = w->grab().toImage();
        w->deselect();
        const QImage frei = w->grab().toImage();
        QCOMPARE(tintenOberkante(frei, w->palette(), false), tintenOberkante(markiert, w->palette(), true));
    }

    void personalDataScrollArrowStoresTheBoxFirst_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("meldung"); // "" accepted
        QTest::newRow("title") << 2 << "Prof."
                               << "";
        QTest::newRow("no birth date") << 11 << "31.02.1970"
                                       << "Bitte ein gültiges Datum eingeben!\nZ.B.:  15.1.1949";
    }

    void personalDataScrollArrowStoresTheBoxFirst()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, meldung);
        zeigen(oeffner("FrmRestdaten"));
        auto* fenster = static_cast<FrmRestdaten*>(f_.data());
        const QString name = QStringLiteral("tbDaten_%1").arg(box);
        eintippen(name, text);
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadLEH);
        if (!meldung.isEmpty())
            Echtboxen::antworten(QStringLiteral("OK"));
        QScrollBar* bar = fenster->scrLehrer;
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, bar->height() / 2));
        if (meldung.isEmpty()) {
            QTRY_COMPARE(bar->value(), 2);
            QCOMPARE(satzAusDatei<LehrerSatz>(PfadLEH, 1).Titel.trimmed(), text);
            QCOMPARE(fenster->lbNr->text(), QStringLiteral("2"));
            QVERIFY(Echtboxen::gezeigt().isEmpty());
            return;
        }
        QTRY_COMPARE(Echtboxen::gezeigt(), QStringList{meldung});
        QVERIFY(Echtboxen::fokusAbwarten(feld(name)));
        QTest::qWait(200);
        QCOMPARE(bar->value(), 1);
        QCOMPARE(fenster->lbNr->text(), QStringLiteral("1"));
        QCOMPARE(feld(name)->text(), text);
        QCOMPARE(Testhilfen::dateiInhalt(PfadLEH), vorher);
    }
};

QTEST_MAIN(TestStammdatenfensterX)
#include "tst_Stammdatenfenster.moc"
