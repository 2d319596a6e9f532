// The absence statistics: the days counted per reason, and the list as drawn on the recording
// target (a 600 dpi printer whose printable area is the whole paper, so page x lies at target
// x - 20 and page y at target y - 10) and printed into a PDF file.

#include "core/Programmstart.h"
#include "core/Puffer.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "printing/Abwesenheitsstatistik.h"
#include "printing/Listendruck.h"
#include "printing/ModDruck.h"
#include "tests/printing/Listentest.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Pdfinhalt.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>

namespace {

// The tests check the statistics at two levels: the counting function gets single absence records
// and a school year, and the whole list is drawn or printed from files. For the list, the absence
// file is written to its path and the teacher file is written and opened, which must happen before
// any printing. The drawn rows are then read back by their baseline and compared as short texts
// with their right ends. The calls for recording and for PDF use the same list kind and variant,
// so both show the same list.
struct Eintrag
{
    QString beginn, ende, grund;
};

// The arrays of the record are filled from index 1; slots without an entry stay as the empty
// record has them. The list must not be longer than the record has slots.
AbwesenheitSatz abwesenheiten(const QList<Eintrag>& eintraege)
{
    AbwesenheitSatz a = Satzcodec::leer<AbwesenheitSatz>();
    int i = 1;
    for (const Eintrag& e : eintraege) {
        a.Beginn[i] = e.beginn;
        a.Ende[i] = e.ende;
        a.Grund[i] = e.grund;
        ++i;
    }
    return gespeichert(a);
}

} // namespace

Q_DECLARE_METATYPE(QList<Eintrag>)

class TestAbwesenheitsstatistik : public Listentestfall
{
    Q_OBJECT
public:
    TestAbwesenheitsstatistik() : Listentestfall(true) {}

private slots:
    // The begin of an absence decides whether it counts, and then all its days count, the first
    // and last included. The expected list has one number for each reason, with reason 1 first.
    void daysCountWhenTheAbsenceBeginsInTheSchoolYear_data()
    {
        QTest::addColumn<QList<Eintrag>>("eintraege");
        QTest::addColumn<QList<int>>("tage"); // reasons 1 to 6
        // School year 2005/06: 1 August 2005 to 31 July 2006.
        QTest::newRow("three days over a weekend")
            << QList<Eintrag>{{"03.03.2006", "05.03.2006", "1"}} << QList<int>{3, 0, 0, 0, 0, 0};
        // The year 2005 alone is not enough: January 2005 lies before 1 August and belongs to the
        // school year before.
        QTest::newRow("January before the school year")
            << QList<Eintrag>{{"10.01.2005", "11.01.2005", "1"}} << QList<int>{0, 0, 0, 0, 0, 0};
        QTest::newRow("December after the school year")
            << QList<Eintrag>{{"20.12.2006", "20.12.2006", "2"}} << QList<int>{0, 0, 0, 0, 0, 0};
        QTest::newRow("begun the year before")
            << QList<Eintrag>{{"31.12.2004", "05.01.2005", "1"}} << QList<int>{0, 0, 0, 0, 0, 0};
        // Both limits belong to the year. 1 August gives one day; 31 July to 2 August gives three,
        // although two of them lie in the next school year, so reason 3 has 1 + 3 = 4.
        QTest::newRow("first and last day of the school year")
            << QList<Eintrag>{{"01.08.2005", "01.08.2005", "3"}, {"31.07.2006", "02.08.2006", "3"}}
            << QList<int>{0, 0, 4, 0, 0, 0};
        // The counterpart: the absence reaches two days into the school year, but its begin on 30
        // July keeps all four days out.
        QTest::newRow("ending in July, begun the July before")
            << QList<Eintrag>{{"30.07.2005", "02.08.2005", "4"}} << QList<int>{0, 0, 0, 0, 0, 0};
        // 1 to 2 October gives 2 days and 7 to 11 November gives 5, together 7.
        QTest::newRow("two entries of one reason add up")
            << QList<Eintrag>{{"01.10.2005", "02.10.2005", "2"}, {"07.11.2005", "11.11.2005", "2"}}
            << QList<int>{0, 7, 0, 0, 0, 0};
        // The end 01.01.1000 marks part of a day, as on the absence sheet.
        QTest::newRow("part of a day counts nothing")
            << QList<Eintrag>{{"01.10.2005", "01.01.1000", "1"}} << QList<int>{0, 0, 0, 0, 0, 0};
        QTest::newRow("unknown reasons count nothing") << QList<Eintrag>{{"01.10.2005", "01.10.2005", "7"},
                                                                         {"01.10.2005", "01.10.2005", " "},
                                                                         {"01.10.2005", "01.10.2005", "0"}}
                                                       << QList<int>{0, 0, 0, 0, 0, 0};
        // An end before its begin counts 0 and does not lower the sum. The last entry shows that
        // counting goes on after the unusable ones, and that reason 6, which the absence sheet
        // leaves out, is counted here.
        QTest::newRow("unreadable dates count nothing") << QList<Eintrag>{{"32.10.2005", "01.11.2005", "5"},
                                                                          {"01.10.2005", "xx", "5"},
                                                                          {"05.10.2005", "01.10.2005", "5"},
                                                                          {"01.12.2005", "01.12.2005", "6"}}
                                                        << QList<int>{0, 0, 0, 0, 0, 1};
    }
    void daysCountWhenTheAbsenceBeginsInTheSchoolYear()
    {
        QFETCH(QList<Eintrag>, eintraege);
        QFETCH(QList<int>, tage);
        const Abwesenheitstage t = AbwesenheitstageZaehlen(abwesenheiten(eintraege), 2005);
        int summe = 0;
        // The counts are indexed by the reason itself, from 1, the expected list from 0. The total
        // is added up from the expected numbers, so days of an unknown reason must not slip into
        // it either.
        for (int g = 1; g <= 6; ++g) {
            QCOMPARE(t.tage[size_t(g)], tage[g - 1]);
            summe += tage[g - 1];
        }
        QCOMPARE(t.summe, summe);
    }

    void listShowsDaysPerReasonAndTheCountingRule()
    {
        // School year 2026/27.
        QList<LehrerSatz> lehrer{Testhilfen::lehrer(QStringLiteral("Mü")), Testhilfen::lehrer(QStringLiteral("Ba"))};
        lehrer[0].Anrede = QStringLiteral("H.");
        lehrer[0].Name = QStringLiteral("Müller");
        lehrer[1].Anrede = QStringLiteral("F.");
        lehrer[1].Name = QStringLiteral("Bauer");
        const QList<AbwesenheitSatz> abw{
            abwesenheiten({{"01.03.2027", "03.03.2027", "1"}, {"10.10.2026", "14.10.2026", "4"}}), abwesenheiten({})};
        const Aufzeichnungsziel d = drucken(lehrer, abw);
        // Height of a row: the baseline of row n is at 21 + n * 4.1, so the two teachers stand at
        // 25.1 and 29.2.
        const double h = 4.1;
        const Zeichenbefehl titel = d.textSuchen(QStringLiteral("Abwesenheitsstatistik"));
        QCOMPARE(titel.y1 - 10, 14.0);
        // Beside the title, before the school year: which absences count.
        const Zeichenbefehl regel = d.textSuchen(QStringLiteral("(Beginn 01.08.2026 bis 31.07.2027)"));
        QCOMPARE(regel.y1 - 10, 14.0);
        // The rule has to fit between the end of the title and x = 110, so that the two texts and
        // the school year to their right do not overlap.
        QVERIFY(regel.x1 > Aufzeichnungsziel::rechtesEnde(titel));
        QVERIFY(Aufzeichnungsziel::rechtesEnde(regel) - 20 < 110);

        const QStringList reihe1 = zeile(d, 21 + h);
        // 1 to 3 March gives 3 days in the column ending at 57, 10 to 14 October gives 5 in the
        // one ending at 93, and the total is 8. The columns for the reasons end 12 mm apart.
        QCOMPARE(reihe1, QStringList({"1)@6", "H.Müller@-", "Mü@-", "3@57", "-@69", "-@81", "5@93", "-@105", "-@117",
                                      "8@129"}));
        QCOMPARE(zeile(d, 21 + 2 * h),
                 QStringList({"2)@6", "F.Bauer@-", "Ba@-", "-@57", "-@69", "-@81", "-@93", "-@105", "-@117", "0@129"}));
        // Names and abbreviations are left-aligned and have no fixed right end, so their left edge
        // is checked here.
        QCOMPARE(d.textSuchen(QStringLiteral("F.Bauer")).x1 - 20, 7.0);
        QCOMPARE(d.textSuchen(QStringLiteral("Ba")).x1 - 20, 42.0);
        QCOMPARE(d.textSuchen(QStringLiteral("4")).x1 - 20, 91.0);
        QVERIFY(!d.textSuchen(QStringLiteral("Summe")).fett);
        QCOMPARE(d.textSuchen(QStringLiteral("Bemerkungen")).x1 - 20, 141.0);

        // Gathers the vertical rules between the columns; the limits 1 and 179 leave out the frame
        // at the sides. Each rule runs from 15 down to the baseline of the last row, here 21 + 2 *
        // 4.1 = 29.2.
        QList<double> spalten;
        for (const Zeichenbefehl& l : d.linien())
            if (l.x1 == l.x2 && l.x1 - 20 > 1 && l.x1 - 20 < 179) {
                QCOMPARE(l.y1 - 10, 15.0);
                QVERIFY(qAbs(l.y2 - 10 - (21 + 2 * h)) < 1e-3);
                spalten << l.x1 - 20;
            }
        QCOMPARE(spalten, QList<double>({50, 62, 74, 86, 98, 110, 122, 134}));
    }

    void statisticsIntoPdf()
    {
        QVERIFY2(Testhilfen::pdfWerkzeugeDa(), "poppler-utils missing");
        QList<LehrerSatz> lehrer{Testhilfen::lehrer(QStringLiteral("Mü"))};
        lehrer[0].Name = QStringLiteral("Müller");
        // Must come before printing, since the PDF is made from the file that this call opens.
        schreiben(lehrer, {abwesenheiten({{"01.03.2027", "03.03.2027", "2"}})});
        const Testhilfen::Pdfinhalt pdf = t_->pdf(1, 7);
        QCOMPARE(pdf.seiten, 1);
        const QString& text = pdf.text;
        QVERIFY2(text.contains(QStringLiteral("Abwesenheitsstatistik")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Beginn 01.08.2026 bis 31.07.2027")));
        QVERIFY(text.contains(QStringLiteral("Müller")));
    }

private:
    // The texts on a row's baseline: right-aligned ones with their right end, the others "-".
    static QStringList zeile(const Aufzeichnungsziel& d, double y)
    {
        QStringList liste;
        // Takes the texts of one baseline left of x = 140, which leaves out the remarks column
        // starting at 141.
        for (const Zeichenbefehl& t : d.texte())
            if (qAbs(t.y1 - 10 - y) < 1e-3 && t.x1 - 20 < 140) {
                const double ende = Aufzeichnungsziel::rechtesEnde(t) - 20;
                // Numbers end on a whole millimetre at their column's edge, so 3 becomes 3@57. The
                // end of a left-aligned text depends on the width of its letters and is written as
                // a dash, which keeps the comparison free of font widths.
                const bool rechts = qAbs(ende - qRound(ende)) < 1e-3;
                liste << t.text + QLatin1Char('@') + (rechts ? QString::number(qRound(ende)) : QStringLiteral("-"));
            }
        return liste;
    }

    void schreiben(const QList<LehrerSatz>& lehrer, const QList<AbwesenheitSatz>& abw)
    {
        // Absence record n belongs to teacher record n. Only the teacher file is opened as the
        // file the list reads.
        Testhilfen::dateiSchreiben(PfadLAW, saetzeBytes(abw));
        t_->listendatei(PfadLEH, lehrer);
    }

    Aufzeichnungsziel drucken(const QList<LehrerSatz>& lehrer, const QList<AbwesenheitSatz>& abw)
    {
        schreiben(lehrer, abw);
        return listeAufzeichnen(1, 7);
    }
};

QTEST_MAIN(TestAbwesenheitsstatistik)
#include "tst_Abwesenheitsstatistik.moc"
