// The teacher list sorted by birthdays: weekday texts and rows on records, the list on the
// recording printer with "today" in 2024, and the mean age of a filtered list.

#include "core/Schulprofil.h"
#include "core/Zahlen.h"
#include "printing/Geburtstagsliste.h"
#include "tests/printing/Listentest.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Satzbau.h"

#include <QLocale>
#include <QtTest>

namespace {

// The qualified call reaches the helper of the same name in Testhilfen; this one adds the fields
// the birthday list prints: salutation, name and date of birth.
LehrerSatz lehrer(const QString& kurz, const QString& name, QDate geburt, int schulart = 1)
{
    LehrerSatz l = Testhilfen::lehrer(kurz, schulart);
    l.Anrede = QStringLiteral("F.");
    l.Name = name;
    l.Geburtsdatum = DatumsWert(geburt);
    return gespeichert(l);
}

// Records 1 to 3: 5 March, 1 January, 5 March.
QList<LehrerSatz> kollegium()
{
    // Abel and Cramer share 5 March, so the sort has a tie to settle, and Berg alone has school
    // type 2, so a filter on type 1 drops just one record. In 2024 the three turn 44, 34 and 49.
    return {lehrer("Ab", "Abel", QDate(1980, 3, 5), 1), lehrer("Be", "Berg", QDate(1990, 1, 1), 2),
            lehrer("Ce", "Cramer", QDate(1975, 3, 5), 1)};
}

} // namespace

class TestGeburtstagsliste : public Listentestfall
{
    Q_OBJECT
private slots:
    // Each test gets a fresh fixture whose today is 1 October 2024. The heading "Alter im Jahr
    // 2024", the ages and the weekdays expected below all hang on that year.
    void init() { t_ = std::make_unique<Listentest>(QDate(2024, 10, 1)); }
    void cleanup()
    {
        // birthdayText switches the default locale to US English. The reset stands here because a
        // failed QCOMPARE leaves the test function at once and would skip a reset at its end.
        QLocale::setDefault(QLocale::c());
        Listentestfall::cleanup();
    }

    void birthdayText_data()
    {
        QTest::addColumn<QDate>("geburt");
        QTest::addColumn<int>("jahr");
        QTest::addColumn<QString>("text");
        QTest::newRow("5 March 2024") << QDate(1980, 3, 5) << 2024 << "Dienstag, 5.März";
        QTest::newRow("29 February in a leap year") << QDate(1980, 2, 29) << 2024 << "Donnerstag, 29.Februar";
        // 2025 has no 29 February, so the birthday has to move to a day that exists before its
        // weekday can be taken.
        QTest::newRow("29 February in 2025 is the 28th") << QDate(1980, 2, 29) << 2025 << "Freitag, 28.Februar";
        QTest::newRow("Sunday in December") << QDate(1966, 12, 31) << 2023 << "Sonntag, 31.Dezember";
    }
    void birthdayText()
    {
        QFETCH(QDate, geburt);
        QFETCH(int, jahr);
        QFETCH(QString, text);
        QCOMPARE(GeburtstagText(GeburtstagImJahr(geburt, jahr)), text);
        // German names whatever the locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(GeburtstagText(GeburtstagImJahr(geburt, jahr)), text);
    }

    void rowsFollowTheBirthdays()
    {
        const QList<LehrerSatz> alle = kollegium();
        // The result holds record numbers counted from 1: record 2 (1 January) leads, then 1 and
        // 3, which share 5 March and keep their record order although Cramer is older.
        QCOMPARE(GeburtstagsZeilen(std::vector<LehrerSatz>(alle.begin(), alle.end())), (std::vector<int>{2, 1, 3}));
        const Aufzeichnungsziel d = t_->lehrerliste(kollegium(), 6);
        QVERIFY(texte(d).contains(QStringLiteral("Lehrerliste sortiert nach Geburtstagen")));
        // Text height of row r in page millimetres: row 1 at 25.1, row 2 at 29.2, row 3 at 33.3.
        const auto zeile = [](int r) { return (r - 1) * 4.1 + 25.1; };
        QVERIFY(qAbs(seitenY(d.textSuchen(QStringLiteral("F.Berg"))) - zeile(1)) < 1e-4);
        QVERIFY(qAbs(seitenY(d.textSuchen(QStringLiteral("F.Abel"))) - zeile(2)) < 1e-4);
        QVERIFY(qAbs(seitenY(d.textSuchen(QStringLiteral("F.Cramer"))) - zeile(3)) < 1e-4);
        const Zeichenbefehl tag = d.textSuchen(QStringLiteral("Dienstag, 5.März"));
        QCOMPARE(seitenX(tag), 50.0);
        QVERIFY(qAbs(seitenY(tag) - zeile(2)) < 1e-4);
        // Abel's age is the year less the year of birth, 2024 - 1980 = 44, and must share row 2
        // with the name.
        const Zeichenbefehl alter = d.textSuchen(QStringLiteral("44"));
        QCOMPARE(seitenX(alter), 100.0);
        QVERIFY(qAbs(seitenY(alter) - zeile(2)) < 1e-4);
        QCOMPARE(seitenX(d.textSuchen(QStringLiteral("05.03.1980"))), 150.0);
        QCOMPARE(seitenX(d.textSuchen(QStringLiteral("Montag, 1.Januar"))), 50.0);
        // (44 + 34 + 49) / 3 in the header band.
        const Zeichenbefehl kopf = d.textSuchen(QStringLiteral("Alter im Jahr 2024(42,3)"));
        QCOMPARE(seitenX(kopf), 100.0);
        QCOMPARE(seitenY(kopf), 20.0);
        QVERIFY(kopf.fett);
        QCOMPARE(kopf.groesse, 10.0);
    }

    void filteredListKeepsRowsAndAveragesTheListed()
    {
        // Both settings must be in place before the list is drawn: with several school types on,
        // the queued input "1" limits the list to type 1, which leaves Abel and Cramer.
        Profil.MehrereSchularten = QStringLiteral("j");
        t_->dialoge.eingaben << QStringLiteral("1");
        const Aufzeichnungsziel d = t_->lehrerliste(kollegium(), 6);
        QVERIFY(!texte(d).contains(QStringLiteral("F.Berg")));
        // Abel stays at 29.2, the place of row 2, though Berg's row 1 is not printed: filtered
        // rows leave their space empty.
        QVERIFY(qAbs(seitenY(d.textSuchen(QStringLiteral("F.Abel"))) - 29.2) < 1e-4);
        // (44 + 49) / 2, not divided by all three teachers.
        QVERIFY(texte(d).contains(QStringLiteral("Alter im Jahr 2024(46,5)")));
        // The rules lie under the rows drawn: rows 2 and 3.
        QList<double> regeln;
        // Only horizontal lines below 21.01 mm count, which leaves out the header's rules.
        // Rounding to a tenth allows an exact comparison, and a rule at 25.1 for the missing row 1
        // would fail it.
        for (const Zeichenbefehl& l : d.linien())
            if (l.y1 == l.y2 && seitenY(l) > 21.01)
                regeln << qRound(seitenY(l) * 10) / 10.0;
        QCOMPARE(regeln, (QList<double>{29.2, 33.3}));
    }

    void birthdayListIntoPdf()
    {
        // The teachers are written first, as the PDF route is given only numbers and no records.
        // The test checks the text of the result, not positions, and prints all of it if the title
        // is missing.
        t_->lehrerSchreiben(kollegium());
        const QString text = t_->pdf(1, 6).text;
        QVERIFY2(text.contains(QStringLiteral("Lehrerliste sortiert nach Geburtstagen")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Dienstag, 5.März")));
        QVERIFY(text.contains(QStringLiteral("Alter im Jahr 2024(42,3)")));
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
QTEST_MAIN(TestGeburtstagsliste)
#include "tst_Geburtstagsliste.moc"
