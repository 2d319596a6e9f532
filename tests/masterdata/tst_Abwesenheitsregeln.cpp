// What the absence window's fields accept.

#include "masterdata/Abwesenheitsregeln.h"
#include "masterdata/Rasterregeln.h"

#include <QtTest>

using namespace Abwesenheitsregeln;

// Checks the rules for the date and reason fields as plain functions on strings, with no window
// involved. Qt Test runs a slot once per row of the slot with the same name plus "_data", and
// QFETCH looks columns up by name, so a renamed column or slot must be changed in both places. The
// date rows cover completing, refusing and comparing; the last slot covers the stored form of a
// part-day end.
class TestAbwesenheitsregeln : public QObject
{
    Q_OBJECT

private slots:
    void datesAreCompletedOrRefused_data()
    {
        // Chooses the function under test: true runs EndePruefen, false runs BeginnPruefen, which
        // takes no begin, so "beginn" stays empty in those rows.
        QTest::addColumn<bool>("ende");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("beginn");
        QTest::addColumn<QString>("ergebnis"); // the field afterwards
        QTest::addColumn<QString>("meldung");  // "" accepted
        // Shared by the rows refused for want of a usable date, including an end whose begin is
        // blank.
        const QString keinDatum = QStringLiteral("Bitte geben Sie nur Tag und Monat ein (TT.MM.).");
        // The school year 2005/06 (erstesJahr 2005) unless a row says otherwise.
        QTest::newRow("15.3. takes the spring of the school year") << false << "15.3."
                                                                   << ""
                                                                   << "15.03.2006"
                                                                   << "";
        // With erstesJahr 2005, September falls in 2005 while March in the row above falls in
        // 2006.
        QTest::newRow("15.9. takes the autumn of the school year") << false << "15.9."
                                                                   << ""
                                                                   << "15.09.2005"
                                                                   << "";
        QTest::newRow("end in spring after a begin in autumn") << true << "16.3."
                                                               << "15.11.2005"
                                                               << "16.03.2006"
                                                               << "";
        // A typed year is kept and the parts are padded. February 2005 lies before the school year
        // 2005/06 and is still accepted, so the school year completes dates but does not limit
        // them.
        QTest::newRow("a full date") << false << "1.2.2005"
                                     << ""
                                     << "01.02.2005"
                                     << "";
        // Blanks count as no entry and stay as typed, neither trimmed nor reported.
        QTest::newRow("empty begin") << false << "  "
                                     << ""
                                     << "  "
                                     << "";
        QTest::newRow("31.02. is no date") << false << "31.02."
                                           << ""
                                           << "31.02." << keinDatum;
        // The point after the month is required: "15.3." passes, "15.3" is refused and left
        // unchanged.
        QTest::newRow("day and month without point") << false << "15.3"
                                                     << ""
                                                     << "15.3" << keinDatum;
        QTest::newRow("- ends a part-day absence") << true << "-"
                                                   << "15.03.2006"
                                                   << "-"
                                                   << "";
        QTest::newRow("end after begin") << true << "20.3."
                                         << "15.03.2006"
                                         << "20.03.2006"
                                         << "";
        // The end is completed before it is compared, so the field already reads 01.03.2006 when
        // it is refused against 15.03.2006.
        QTest::newRow("end before begin") << true << "1.3."
                                          << "15.03.2006"
                                          << "01.03.2006"
                                          << "Das Anfangsdatum liegt nach dem Enddatum!";
        // Ten blanks stand for an empty begin. The end itself is a valid date and gets completed,
        // yet it is refused with the date message, not the order message.
        QTest::newRow("end without begin") << true << "1.3."
                                           << "          "
                                           << "01.03.2006" << keinDatum;
        QTest::newRow("end that is no date") << true << "x"
                                             << "15.03.2006"
                                             << "x" << keinDatum;
    }
    void datesAreCompletedOrRefused()
    {
        QFETCH(bool, ende);
        QFETCH(QString, eingabe);
        QFETCH(QString, beginn);
        QFETCH(QString, ergebnis);
        QFETCH(QString, meldung);
        QString text = eingabe;
        // Both functions rewrite their first argument in place, so a copy of the input is passed
        // and compared afterwards.
        const Urteil u = ende ? EndePruefen(text, beginn, 2005) : BeginnPruefen(text, 2005);
        QCOMPARE(text, ergebnis);
        // One column drives both checks: an empty "meldung" means the entry must be accepted and
        // the text must be empty too.
        QCOMPARE(u.ablehnen, !meldung.isEmpty());
        QCOMPARE(u.meldung.text, meldung);
        if (u.ablehnen)
            QCOMPARE(u.meldung.titel, QStringLiteral("Hinweis..."));
    }

    void reasonsAreOneToSix_data()
    {
        QTest::addColumn<QString>("grund");
        QTest::addColumn<bool>("abgelehnt");
        // The rows sit on both sides of the limits: 1 and 6 pass, 0 and 7 do not. A blank passes
        // because a reason may be left out.
        QTest::newRow("1") << "1" << false;
        QTest::newRow("6") << "6" << false;
        QTest::newRow("empty") << " " << false;
        QTest::newRow("0") << "0" << true;
        QTest::newRow("7") << "7" << true;
        QTest::newRow("x") << "x" << true;
    }
    void reasonsAreOneToSix()
    {
        QFETCH(QString, grund);
        QFETCH(bool, abgelehnt);
        const Urteil u = GrundPruefen(grund);
        QCOMPARE(u.ablehnen, abgelehnt);
        if (abgelehnt)
            QCOMPARE(u.meldung.text, QStringLiteral("Es sind nur die Ziffern 1-6 erlaubt!"));
    }

    // The "-" typed for a part-day end has to fit a date field, so it is stored as 01.01.1000 and
    // turned back for display. The neighbouring day 02.01.1000 passes through unchanged, which
    // shows that the year alone is not what marks it.
    void partDayEndIsStoredAsTheYear1000()
    {
        QCOMPARE(EndeSpeichern(QStringLiteral("-")), QStringLiteral("01.01.1000"));
        QCOMPARE(EndeAnzeigen(QStringLiteral("01.01.1000")), QStringLiteral("-"));
        QCOMPARE(EndeSpeichern(QStringLiteral("02.01.1000")), QStringLiteral("02.01.1000"));
    }
};

QTEST_GUILESS_MAIN(TestAbwesenheitsregeln)
#include "tst_Abwesenheitsregeln.moc"
