// The boxes of a teacher-demand sheet: which texts a box takes for its kind, and the cell of the
// record a box stands for.

#include "core/Satzfelder.h"
#include "demand/Bedarfsfelder.h"

#include <QtTest>
#include <clocale>
#include <cmath>
#include <limits>

using namespace Bedarfsfelder;

// Qt Test keeps the cells of a data table as QVariant values, so the kind of a box must be a known
// metatype before addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(Bedarfsfelder::Feldart)

class TestBedarfsfelder : public QObject
{
    Q_OBJECT
private slots:
    void typedTextIsTestedByTheBoxKind_data();
    void typedTextIsTestedByTheBoxKind();
    void boxWritesAndShowsItsCell_data();
    void boxWritesAndShowsItsCell();
    void cellThatIsNoNumberShowsAsZero();
};

// Each row gives a text, the kind of box that takes it, and the outcome. In a refused row "wert"
// is only a filler and is not compared. In a refused date row "richtig" stays empty, because the
// notice for a date has no second line.
void TestBedarfsfelder::typedTextIsTestedByTheBoxKind_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Feldart>("art");
    QTest::addColumn<bool>("gut");
    QTest::addColumn<double>("wert");
    // The second line of a refused number: what a correct value is.
    QTest::addColumn<QString>("richtig");
    const QString form = QStringLiteral("Erlaubt sind Zahlen wie 12, -3 oder 2,5.");
    const QString bereich = QStringLiteral("Erlaubt sind Zahlen von -32768 bis 32767.");
    const QString teiler = QStringLiteral("Der Teiler muss größer als 0 sein.");
    const QString plaetze = QStringLiteral("Die Zahl der Plätze muss größer als 0 sein.");
    QTest::newRow("number with comma") << "2,5" << Feldart::Zahl << true << 2.5 << QString();
    QTest::newRow("negative number") << "-2" << Feldart::Zahl << true << -2.0 << QString();
    // Both limits belong to the range: -32768 and 32767 are taken, 32768 is refused.
    QTest::newRow("lowest") << "-32768" << Feldart::Zahl << true << -32768.0 << QString();
    QTest::newRow("highest") << "32767" << Feldart::Zahl << true << 32767.0 << QString();
    QTest::newRow("above the range") << "32768" << Feldart::Zahl << false << 0.0 << bereich;
    // Half a unit below the limit is refused, so the range is tested on the number as typed and
    // not on a rounded one.
    QTest::newRow("below the range") << "-32768,5" << Feldart::Zahl << false << 0.0 << bereich;
    // An empty box does not count as 0: it gets the notice about the form of a number, while a
    // typed "0" is accepted by this kind of box.
    QTest::newRow("empty box") << "" << Feldart::Zahl << false << 0.0 << form;
    QTest::newRow("lone minus") << "-" << Feldart::Zahl << false << 0.0 << form;
    QTest::newRow("two commas") << "1,,2" << Feldart::Zahl << false << 0.0 << form;
    QTest::newRow("letters") << "abc" << Feldart::Zahl << false << 0.0 << form;
    QTest::newRow("zero is a number") << "0" << Feldart::Zahl << true << 0.0 << QString();
    QTest::newRow("divisor above 0") << "28" << Feldart::Teiler << true << 28.0 << QString();
    QTest::newRow("divisor 0") << "0" << Feldart::Teiler << false << 0.0 << teiler;
    QTest::newRow("divisor below 0") << "-3" << Feldart::Teiler << false << 0.0 << teiler;
    QTest::newRow("workplaces 0") << "0" << Feldart::Arbeitsplatz << false << 0.0 << plaetze;
    // The number of workplaces need not be whole: 0,5 passes and 0 does not, so the limit is
    // "above 0" and not "at least 1".
    QTest::newRow("workplaces half") << "0,5" << Feldart::Arbeitsplatz << true << 0.5 << QString();
    // A date is stored as its count of days from 30.12.1899, which itself is day 0. 01.08.2026 is
    // day 46235.
    QTest::newRow("date") << "01.08.2026" << Feldart::Datum << true << 46235.0 << QString();
    QTest::newRow("date 0 as shown") << "30.12.1899" << Feldart::Datum << true << 0.0 << QString();
    QTest::newRow("no date") << "abc" << Feldart::Datum << false << 0.0 << QString();
    // The text has the form of a date, but February has no 31st day, so the form alone is not
    // enough.
    QTest::newRow("no day") << "31.02.2026" << Feldart::Datum << false << 0.0 << QString();
}

void TestBedarfsfelder::typedTextIsTestedByTheBoxKind()
{
    QFETCH(QString, text);
    QFETCH(Feldart, art);
    QFETCH(bool, gut);
    QFETCH(double, wert);
    QFETCH(QString, richtig);
    const Pruefung p = EingabePruefen(text, art);
    // This comes before the branches: the value may only be read from the optional when there is
    // one, and a failed comparison leaves the function here.
    QCOMPARE(p.wert.has_value(), gut);
    if (gut) {
        QCOMPARE(*p.wert, wert);
        QVERIFY(p.meldung.isEmpty());
    } else {
        // The text is compared as EingabePruefen returns it, with the line break as "\r\n". The
        // scripted dialogs of the window tests show the same break as "|".
        QCOMPARE(p.meldung, art == Feldart::Datum
                                ? QStringLiteral("Bitte ein gültiges Datum eingeben!")
                                : QStringLiteral("Bitte geben Sie eine korrekte Zahl ein!\r\n") + richtig);
        QCOMPARE(p.titel, QStringLiteral("Hinweis..."));
    }
}

// "versatz" is the place of the cell in the 2032 bytes of the record. A cell of Werte lies at 4 *
// (16 * zweiter + erster), so (2, 7) gives 4 * 114 = 456. Fachwerte starts at 1280 with rows of 31
// floats, so (26, 4) gives 1280 + 600 = 1880. The date is a double in the last 8 bytes, from 2024
// on.
void TestBedarfsfelder::boxWritesAndShowsItsCell_data()
{
    QTest::addColumn<int>("ort"); // 0 Werte, 1 Fachwerte, 2 Stichtag
    QTest::addColumn<int>("erster");
    QTest::addColumn<int>("zweiter");
    QTest::addColumn<double>("wert");
    QTest::addColumn<int>("versatz");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("anzeige");
    // The bytes are in little-endian order: 12 as a float is 0x41400000 and stands in the file as
    // 00 00 40 41.
    QTest::newRow("boys of column 2") << 0 << 2 << 7 << 12.0 << 456 << QByteArray::fromHex("00004041") << "12";
    QTest::newRow("allocation slot 4") << 0 << 4 << 1 << 2.5 << 80 << QByteArray::fromHex("00002040") << "2,5";
    QTest::newRow("correction of the decree column")
        << 1 << 26 << 4 << -2.0 << 1280 + 4 * (31 * 4 + 26) << QByteArray::fromHex("000000c0") << "-2";
    QTest::newRow("reference date") << 2 << 0 << 0 << 46235.0 << 2024 << QByteArray::fromHex("000000006093e640")
                                    << "01.08.2026";
}

void TestBedarfsfelder::boxWritesAndShowsItsCell()
{
    QFETCH(int, ort);
    QFETCH(int, erster);
    QFETCH(int, zweiter);
    QFETCH(double, wert);
    QFETCH(int, versatz);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, anzeige);
    // "ort" picks the function that makes the binding. The date binding takes no cell numbers, so
    // its row leaves both at 0.
    const Feldbindung b = ort == 0   ? Wertfeld(QStringLiteral("tb"), 1, erster, zweiter)
                          : ort == 1 ? Fachfeld(QStringLiteral("tb"), 1, erster, zweiter)
                                     : Datumsfeld(QStringLiteral("tbIstSoll"), 1);
    auto satz = Satzcodec::leer<LehrerbedarfSatz>();
    Eintragen(satz, b, wert);
    const QByteArray alles = Satzcodec::inBytes(satz);
    QCOMPARE(alles.size(), 2032);
    QCOMPARE(alles.mid(versatz, bytes.size()).toHex(), bytes.toHex());
    // Nothing else was touched.
    QCOMPARE(2032 - alles.count('\0'), bytes.size() - bytes.count('\0'));
    QCOMPARE(Anzeige(satz, b), anzeige);
}

// A record read from a file can hold any bit pattern, so a cell may be no number or infinite. The
// box then shows what a stored 0 would show: "0" for a number, 30.12.1899 for a date.
void TestBedarfsfelder::cellThatIsNoNumberShowsAsZero()
{
    auto satz = Satzcodec::leer<LehrerbedarfSatz>();
    satz.Werte(1, 0) = std::numeric_limits<float>::quiet_NaN();
    satz.Stichtag = std::numeric_limits<double>::infinity();
    QCOMPARE(Anzeige(satz, Wertfeld(QStringLiteral("tbKlTeiler"), -1, 1, 0, Feldart::Teiler)), QStringLiteral("0"));
    QCOMPARE(Anzeige(satz, Datumsfeld(QStringLiteral("tbIstSoll"), 1)), QStringLiteral("30.12.1899"));
    // An index of -1 stands for a control that is not part of an array, and its object name is the
    // bare name. With an index the name gets "_" and the number, which is how the window tests
    // find their boxes.
    QCOMPARE(Wertfeld(QStringLiteral("tbKlTeiler"), -1, 1, 0).objektname(), QStringLiteral("tbKlTeiler"));
    QCOMPARE(Wertfeld(QStringLiteral("tbMännlich"), 3, 3, 7).objektname(), QStringLiteral("tbMännlich_3"));
}

// The checks need no widget, so the test runs with a QCoreApplication. A test that creates a
// widget here would need QTEST_MAIN instead.
QTEST_GUILESS_MAIN(TestBedarfsfelder)
#include "tst_Bedarfsfelder.moc"
