// The teacher short plan: gaps and counts of a week on records, the grid on the recording printer,
// and teachers or lessons that are not listed.

#include "core/Schulprofil.h"
#include "core/Textroutinen.h"
#include "printing/Kurzplan.h"
#include "printing/ModDruck.h"
#include "tests/printing/Listentest.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Stundenplanbau.h"

#include <QtTest>

namespace {

Wochenbelegung belegt(std::initializer_list<int> stunden)
{
    // The braces set every period to free. The array is indexed by the period number itself, so 12
    // is the first period on Tuesday; the number is not checked against the array's size.
    Wochenbelegung b{};
    for (int s : stunden)
        b[size_t(s)] = true;
    return b;
}

LehrerSatz lehrer(const QString& kurz, const QString& name, int schulart = 1)
{
    LehrerSatz l = Testhilfen::lehrer(kurz, schulart);
    // The salutation is set so that the grid test can show that the plan prints the surname alone.
    l.Anrede = QStringLiteral("H.");
    l.Name = name;
    return gespeichert(l);
}

// Left edge of display column c of day d.
double feldX(int d, int c)
{
    // The grid starts at 30 mm, each day is 27 mm wide and has 11 columns of about 2.455 mm. Days
    // count from 1 and columns from 0: column 2 of Monday starts at 30 + 4.909 = 34.909 mm.
    return 30 + 27.0 * (d - 1) + c * 27.0 / 11;
}

QList<Zeichenbefehl> punkte(const Aufzeichnungsziel& d)
{
    // Lessons are drawn as ellipses, while the grid's own dots are texts ".", so the shape alone
    // picks out the lessons. The order of drawing is kept, as the grid test compares it.
    QList<Zeichenbefehl> liste;
    for (const Seite& s : d.seiten)
        for (const Zeichenbefehl& b : s)
            if (b.art == Zeichenbefehl::Ellipse)
                liste << b;
    return liste;
}

} // namespace

class TestKurzplan : public Listentestfall
{
    Q_OBJECT
private slots:
    void gapsAndCounts_data()
    {
        QTest::addColumn<Wochenbelegung>("belegung");
        QTest::addColumn<QList<int>>("luecken"); // display columns of Monday
        QTest::addColumn<QList<int>>("zahlen");  // Ho, Na, fT
        // Periods 1 to 6 stand in columns 0 to 5, so the free periods 3 and 4 are columns 2 and 3.
        // Only Monday is taught, which leaves four free days.
        QTest::newRow("periods 1, 2 and 5") << belegt({1, 2, 5}) << QList<int>{2, 3} << QList<int>{2, 0, 4};
        // Period 6 ends the morning and period 7 starts the afternoon. The midday column between
        // them is no gap, and the day counts as one afternoon.
        QTest::newRow("periods 6 and 7: two halves") << belegt({6, 7}) << QList<int>{} << QList<int>{0, 1, 4};
        // A midday lesson makes the day a taught one, but not an afternoon.
        QTest::newRow("midday only") << belegt({11}) << QList<int>{} << QList<int>{0, 0, 4};
        // Periods 7 and 9 stand in columns 7 and 9, so column 8 is the gap, whatever happens at
        // midday.
        QTest::newRow("midday does not end a gap") << belegt({7, 11, 9}) << QList<int>{8} << QList<int>{1, 1, 4};
        QTest::newRow("no lesson") << belegt({}) << QList<int>{} << QList<int>{0, 0, 5};
        QTest::newRow("every day one lesson") << belegt({1, 12, 23, 34, 45}) << QList<int>{} << QList<int>{0, 0, 0};
    }
    void gapsAndCounts()
    {
        QFETCH(Wochenbelegung, belegung);
        QFETCH(QList<int>, luecken);
        QFETCH(QList<int>, zahlen);
        const Kurzplanzeile z = KurzplanAuswerten(belegung);
        QList<int> spalten;
        for (const Kurzplanfeld& f : z.luecken) {
            QCOMPARE(f.tag, 1);
            spalten << f.spalte;
        }
        QCOMPARE(spalten, luecken);
        QCOMPARE(QList<int>({z.hohlstunden, z.nachmittage, z.freieTage}), zahlen);
        // Period 11 is Monday's midday lesson. Its dot belongs in column 6, between periods 6 and
        // 7, and not at the end of the day.
        if (belegung[11])
            QVERIFY(z.punkte.contains(Kurzplanfeld{1, 6}));
    }

    void gridWithDotsGapsAndCounts()
    {
        // Mü: Monday periods 1, 2, 5 (5 in a working-group record), Tuesday period 8; Ba nothing.
        Testhilfen::Stundenplan plan{{"5a", 1, "M", "Mü"},
                                     {"6b", 2, "D", "Mü"},
                                     {"AGKl", 5, "AG", "Mü"},
                                     {"5a", 19, "E", "Mü"},
                                     {"5a", 3, "M", "Xy"}};
        stundenplanSchreiben(plan.klassen, {});
        const Aufzeichnungsziel d = t_->lehrerliste({lehrer("Mü", "Müller"), lehrer("Ba", "Bauer")}, 5);
        QVERIFY(texte(d).contains(QStringLiteral("Lehrerkurzplan")));
        for (int tag = 1; tag <= 5; ++tag) {
            const Zeichenbefehl kopf = d.textSuchen(TagLang(int16_t(tag)));
            QCOMPARE(seitenX(kopf), 32.0 + 27 * (tag - 1));
            QCOMPARE(seitenY(kopf), 20.0);
        }
        QCOMPARE(seitenX(d.textSuchen(QStringLiteral("Ho"))), 165.5);
        QCOMPARE(seitenX(d.textSuchen(QStringLiteral("fT"))), 175.5);
        QCOMPARE(seitenX(d.textSuchen(QStringLiteral("Müller"))), 1.0); // without salutation
        // A grid has 5 days of 11 columns, 55 dots for each of the two teachers. The two further
        // ones are the white dots that cover the grid's dot in the gaps.
        QCOMPARE(texte(d).count(QStringLiteral(".")), 110 + 2);         // two grids, two gaps covered

        // Dots of the four lessons in row 1 (baseline 25.1), none for the unknown teacher Xy.
        QList<QPair<double, double>> orte;
        for (const Zeichenbefehl& p : punkte(d)) {
            // For an ellipse the second pair of values is its size, not an end point. It is
            // compared as float, since 0.9 and 1.7 have no exact binary form.
            QCOMPARE(float(p.x2), 0.9f);
            QCOMPARE(float(p.y2), 1.7f);
            orte << qMakePair(qRound((p.x1 - 20) * 1000) / 1000.0, qRound((p.y1 - 10) * 1000) / 1000.0);
        }
        const auto ort = [](int tag, int spalte) {
            // A dot lies 1.5 mm inside its column and 2 mm above the baseline. Both sides are
            // rounded to 0.001 mm, so the pairs can be compared exactly.
            return qMakePair(qRound((feldX(tag, spalte) + 1.5) * 1000) / 1000.0, 23.1);
        };
        QCOMPARE(orte, (QList<QPair<double, double>>{ort(1, 0), ort(1, 1), ort(1, 4), ort(2, 8)}));

        // Red "H" in columns 2 and 3 of Monday, each over a white dot.
        QList<double> h;
        for (const Zeichenbefehl& t : d.texte())
            if (t.text == QLatin1String("H")) {
                QCOMPARE(t.farbe, qRgb(255, 0, 0));
                QVERIFY(qAbs(seitenY(t) - 25.1) < 1e-4);
                h << qRound((seitenX(t) - 0.6) * 1000) / 1000.0;
            } else if (t.text == QLatin1String(".") && t.farbe == qRgb(255, 255, 255)) {
                // The covering dot is set 1 mm above the row's baseline, at 24.1 mm.
                QVERIFY(qAbs(seitenY(t) - 24.1) < 1e-4);
            }
        // Taking off the 0.6 mm inset leaves the column edges, 34.909 and 37.364 mm.
        QCOMPARE(h, (QList<double>{qRound(feldX(1, 2) * 1000) / 1000.0, qRound(feldX(1, 3) * 1000) / 1000.0}));
        // Red and white are used for the gaps only. The colour has to be black again afterwards,
        // or later texts would take it over.
        QCOMPARE(d.texte().last().farbe, qRgb(0, 0, 0));

        // Ho, Na, fT right-aligned at 169, 174, 179: Mü 2, 1, 3; Bauer 0, 0, 5.
        QStringList zahlen;
        for (const Zeichenbefehl& t : d.texte())
            for (const double rand : {169.0, 174.0, 179.0})
                if (qAbs(Aufzeichnungsziel::rechtesEnde(t) - 20 - rand) < 1e-3 && seitenY(t) > 21)
                    zahlen << t.text + QLatin1Char('@') + QString::number(qRound(seitenY(t) * 10) / 10.0);
        // Two gaps on Monday, one afternoon from Tuesday's period 8, and three days without
        // lessons. The limit of 21 mm keeps the column headings out of the comparison.
        QCOMPARE(zahlen, QStringList({"2@25.1", "1@25.1", "3@25.1", "0@29.2", "0@29.2", "5@29.2"}));
    }

    void teachersNotListedDrawNothing()
    {
        // Ba's periods 2 and 4 enclose a free one, so drawing this teacher by mistake would show
        // two dots and an "H". Mü's single lesson gives one dot and no gap.
        Testhilfen::Stundenplan plan{{"5a", 1, "M", "Mü"}, {"5a", 2, "D", "Ba"}, {"5a", 4, "D", "Ba"}};
        stundenplanSchreiben(plan.klassen, {});
        const QList<LehrerSatz> liste{lehrer("Mü", "Müller", 1), lehrer("Ba", "Bauer", 2)};
        // A list of all teachers leaves Ba in the short-plan index ...
        t_->lehrerliste(liste, 0);
        QCOMPARE(LehrerIndex(QStringLiteral("Ba")), int16_t(2));
        // ... but the short plan of school type 1 draws nothing in Ba's row.
        Profil.MehrereSchularten = QStringLiteral("J");
        // With several school types the list asks which one to print. The answer is queued before
        // the call, because the scripted dialog takes it while the list runs.
        t_->dialoge.eingaben << QStringLiteral("1");
        const Aufzeichnungsziel d = t_->lehrerliste(liste, 5);
        QVERIFY(!texte(d).contains(QStringLiteral("Bauer")));
        QVERIFY(!texte(d).contains(QStringLiteral("H")));
        QCOMPARE(punkte(d).size(), 1);
        // Row 1 has its baseline at 25.1 mm and row 2 at 29.2 mm, so nothing may be written below
        // 26 mm.
        for (const Zeichenbefehl& t : d.texte())
            QVERIFY2(seitenY(t) < 26, qPrintable(t.text));
    }

    // A surname of the field's full 20 characters stays left of the Monday column's rule: it is
    // set smaller, never through the rule.
    void fullLengthSurnameStaysLeftOfTheGrid_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("double name") << QStringLiteral("Zimmermann-Schönfeld");
        QTest::newRow("capitals") << QStringLiteral("WOLKENSTEIN-MÜNCHHAU");
    }
    void fullLengthSurnameStaysLeftOfTheGrid()
    {
        QFETCH(QString, name);
        Testhilfen::Stundenplan plan{{"5a", 1, "M", "Zi"}};
        stundenplanSchreiben(plan.klassen, {});
        const Aufzeichnungsziel d = t_->lehrerliste({lehrer("Zi", name), lehrer("Ba", "Bauer")}, 5);
        QCOMPARE(kollisionen(d.seiten.first()), QStringList());
        const Zeichenbefehl t = d.textSuchen(name);
        QCOMPARE(seitenX(t), 1.0);
        // The first day's rule stands at 30 mm. The right end depends on size and letters, which
        // is why a name in wide capitals is tried as well.
        QVERIFY(Aufzeichnungsziel::rechtesEnde(t) - 20 < 30);
        QVERIFY(t.groesse >= 5);
        // A name that fits keeps the row's size.
        QCOMPARE(d.textSuchen(QStringLiteral("Bauer")).groesse, d.textSuchen(QStringLiteral("Ho")).groesse);
    }

    void shortPlanIntoPdf()
    {
        Testhilfen::Stundenplan plan{{"5a", 1, "M", "Mü"}, {"5a", 3, "M", "Mü"}};
        stundenplanSchreiben(plan.klassen, {});
        // Unlike lehrerliste, the PDF call takes only the list and its variant, so the teachers
        // have to be in their file beforehand.
        t_->lehrerSchreiben({lehrer("Mü", "Müller")});
        const QString text = t_->pdf(1, 5).text;
        QVERIFY2(text.contains(QStringLiteral("Lehrerkurzplan")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Montag")));
        QVERIFY(text.contains(QStringLiteral("Freitag")));
        QVERIFY(text.contains(QStringLiteral("Müller")));
        QVERIFY(text.contains(QStringLiteral("H")));
    }
};

QTEST_MAIN(TestKurzplan)
#include "tst_Kurzplan.moc"
