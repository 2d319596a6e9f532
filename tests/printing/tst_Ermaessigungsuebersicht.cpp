// The overview of reductions and working groups: its blocks as computed from the teacher
// records, and as drawn on the recording target (a 600 dpi printer whose printable area is the
// whole paper: page x lies at target x - 20, page y at target y - 10) and into a real PDF file.

#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "printing/Ermaessigungsuebersicht.h"
#include "printing/Listendruck.h"
#include "tests/printing/Listentest.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Pdfinhalt.h"
#include "tests/support/Satzbau.h"

#include <QtTest>

using namespace Testhilfen;

// QTest keeps column values in a QVariant, so the vector type is registered here. The macro has to
// stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(std::vector<LehrerSatz>)

namespace {

constexpr double Zeile = 246.0 / 45;

// One reduction to be placed in a teacher record. Hours are text with a leading blank, such as "
// 2.0", and the text may be left out of a brace list.
struct Ermaessigung
{
    // Used unshifted as the index into the record's three arrays. Skipping a number leaves that
    // slot as lehrer() made it, which is how the data below puts a blank kind between two filled
    // ones.
    int k;
    QString art, std, text = {};
};

LehrerSatz mit(const QString& kurz, std::initializer_list<Ermaessigung> ermaessigungen)
{
    LehrerSatz l = lehrer(kurz);
    // Name and abbreviation differ, so an expected "Name Ab" shows that the full name is printed
    // and not the abbreviation.
    l.Name = QStringLiteral("Name ") + kurz;
    for (const Ermaessigung& e : ermaessigungen) {
        l.Ermaessigung.Art[e.k] = e.art;
        l.Ermaessigung.Std[e.k] = e.std;
        l.Ermaessigung.Text[e.k] = e.text;
    }
    return gespeichert(l);
}

// Planned rows: subject and hours; the working-group texts "Text 1" to "Text 3".
LehrerSatz mitAGs(const QString& kurz, const QList<std::pair<QString, QString>>& zeilen)
{
    LehrerSatz l = mit(kurz, {});
    // Record rows count from 1, the list from 0: the first pair goes to Lehrauftrag[1].
    for (int a = 1; a <= zeilen.size(); ++a) {
        l.Lehrauftrag[a].FachPlan = zeilen[a - 1].first;
        l.Lehrauftrag[a].StdPlan = zeilen[a - 1].second;
    }
    // All three texts are set however many rows are given, so a wrongly chosen text appears in the
    // result instead of staying blank.
    for (int n = 1; n <= 3; ++n)
        l.AGText[n] = QStringLiteral("Text %1").arg(n);
    return gespeichert(l);
}

// A block as "name hours text; ... = total".
QString beschreibung(const Uebersichtsblock& b)
{
    // Each part is trimmed before joining, and the outer trim removes the blank left by a missing
    // text: "Name Ab", " 2.0" and "" become "Name Ab 2.0". A block without entries yields " = 0".
    // Hours keep their decimal point, while the total from SummeText has a comma.
    QStringList eintraege;
    for (const Uebersichtseintrag& e : b.eintraege)
        eintraege
            << QStringList{e.name.trimmed(), e.stunden.trimmed(), e.text.trimmed()}.join(QLatin1Char(' ')).trimmed();
    return eintraege.join(QStringLiteral("; ")) + QStringLiteral(" = ") + SummeText(b.summe);
}

// Expected page y of text in a row counted from 1: y(1) is about 26.47, and y(45) is 267, the
// lower edge of the body.
double y(int zeile)
{
    return 21 + zeile * Zeile;
}

} // namespace

// The computing tests call the block functions directly with records in memory. The drawing tests
// first write a teacher file through teachersWrite and then run list 10, so there the order of the
// two calls matters.
class TestErmaessigungsuebersicht : public Listentestfall
{
    Q_OBJECT
private slots:
    void reductionBlocks_data()
    {
        QTest::addColumn<std::vector<LehrerSatz>>("lehrer");
        QTest::addColumn<QStringList>("bloecke"); // SL, GS, AE, FB, A, Sonstige
        // Slots 2 and 5 both hold SL; the total is 2 from slot 2 alone, not 5.
        QTest::newRow("SL twice counts once, with the first hours")
            << std::vector<LehrerSatz>{mit("Ab", {{2, "SL", " 2.0"}, {5, "SL", " 3.0"}}),
                                       mit("Bc", {{1, "GS", " 1.5"}})}
            << QStringList{"Name Ab 2.0 = 2", "Name Bc 1.5 = 1,5", " = 0", " = 0", " = 0", " = 0"};
        // Unlike SL, both AE slots of one teacher become entries of their own, and 1.0 + 0.5 gives
        // 1,5.
        QTest::newRow("every AE and FB, with their texts")
            << std::vector<LehrerSatz>{mit("Ab", {{1, "AE", " 1.0", "Lesen"}, {4, "AE", " 0.5", "Chor"}}),
                                       mit("Bc", {{2, "FB", " 2.0", "Mentor"}})}
            << QStringList{" = 0", " = 0", "Name Ab 1.0 Lesen; Name Ab 0.5 Chor = 1,5", "Name Bc 2.0 Mentor = 2",
                           " = 0", " = 0"};
        // Slot 2 is blank. SV in slot 1 is still found and A in slot 3 no longer is, yet FB in
        // slot 4 counts because its search passes over the gap.
        QTest::newRow("a blank kind ends the search for A and the others only")
            << std::vector<LehrerSatz>{mit("Ab", {{1, "SV", " 1.0"}, {3, "A ", " 1.0"}, {4, "FB", " 1.0"}})}
            << QStringList{" = 0", " = 0", " = 0", "Name Ab 1.0 = 1", " = 0", "Name Ab 1.0 (SV) = 1"};
        // Lower-case "sl" is not SL and lands among the others. There the kind follows the text in
        // brackets without a blank, and 1.5 + 0.5 + 0.5 makes 2,5.
        QTest::newRow("other kinds once each, unknown ones too, case counts")
            << std::vector<LehrerSatz>{mit("Ab", {{1, "A ", " 1.0"}, {2, "SV", " 1.5", "Stellv."}}),
                                       mit("Bc", {{1, "XY", " 0.5", "Neu"}, {2, "sl", " 0.5"}})}
            << QStringList{" = 0",
                           " = 0",
                           " = 0",
                           " = 0",
                           "Name Ab 1.0 = 1",
                           "Name Ab 1.5 Stellv.(SV); Name Bc 0.5 Neu(XY); Name Bc 0.5 (sl) = 2,5"};
        // The middle record has a name and hours but no abbreviation. Neither it nor Cd after it
        // counts, so the total stays 1 instead of 9.
        QTest::newRow("a blank abbreviation ends the teachers")
            << std::vector<LehrerSatz>{mit("Ab", {{1, "SL", " 1.0"}}), mit("", {{1, "SL", " 4.0"}}),
                                       mit("Cd", {{1, "SL", " 4.0"}})}
            << QStringList{"Name Ab 1.0 = 1", " = 0", " = 0", " = 0", " = 0", " = 0"};
    }
    void reductionBlocks()
    {
        QFETCH(std::vector<LehrerSatz>, lehrer);
        QFETCH(QStringList, bloecke);
        const auto gefunden = ErmaessigungsBloecke(lehrer);
        // A failing QCOMPARE leaves the test function, so the loop below cannot index past a
        // shorter result.
        QCOMPARE(gefunden.size(), size_t(6));
        for (int b = 0; b < 6; ++b)
            QCOMPARE(beschreibung(gefunden[size_t(b)]), bloecke[b]);
    }

    void workingGroupBlock()
    {
        // AG, AG2 and AG7 count, 2.0 + 1.0 + 0.5 = 3,5, and AG7 gets Text 3. WAG in the fourth row
        // does not appear, nor does Bc's AG1, which stands after a blank row.
        const auto block = AGBlock({mitAGs("Ab", {{"AG", " 2.0"}, {"AG2", " 1.0"}, {"AG7", " 0.5"}, {"WAG", " 3.0"}}),
                                    mitAGs("Bc", {{"M", " 4.0"}, {"", ""}, {"AG1", " 2.0"}})});
        QCOMPARE(beschreibung(block),
                 QStringLiteral("Name Ab 2.0 Text 1; Name Ab 1.0 Text 2; Name Ab 0.5 Text 3 = 3,5"));
    }

    void rowsOfABlock_data()
    {
        QTest::addColumn<int>("art"); // 1 one entry a row, 2 two a row, 3 working groups
        QTest::addColumn<int>("eintraege");
        QTest::addColumn<int>("zeilen");
        // Each group is kind, entries, expected rows. The count does not simply grow with the
        // entries: a block with two a row takes 3 rows for one or two entries, 2 for three or
        // four, and 3 again for five. An empty block still takes one or two rows.
        const int tabelle[][4] = {{1, 0, 1}, {1, 1, 2}, {1, 2, 2}, {1, 3, 3}, {2, 0, 2}, {2, 1, 3}, {2, 2, 3},
                                  {2, 3, 2}, {2, 4, 2}, {2, 5, 3}, {3, 0, 1}, {3, 1, 2}, {3, 2, 2}, {3, 3, 2}};
        for (const auto& t : tabelle)
            QTest::addRow("kind %d, %d entries", t[0], t[1]) << t[0] << t[1] << t[2];
    }
    void rowsOfABlock()
    {
        QFETCH(int, art);
        QFETCH(int, eintraege);
        QFETCH(int, zeilen);
        Uebersichtsblock b;
        // Working groups are also set two to a row, so kind 3 sets both flags. The entries stay
        // empty because the table varies only their number.
        b.zweiProZeile = art >= 2;
        b.ag = art == 3;
        b.eintraege.resize(size_t(eintraege));
        QCOMPARE(BlockZeilen(b), zeilen);
    }

    void blocksOnThePage()
    {
        // Two AE entries fill both halves of one row, and the single SL entry leaves GS, FB, A,
        // the others and the working groups empty, so empty blocks are checked on the same page.
        teachersWrite(
            {mit("Ab", {{1, "SL", " 2.0"}, {2, "AE", " 1.0", "Lesen"}}), mit("Bc", {{1, "AE", " 0.5", "Chor"}})});
        const Aufzeichnungsziel d = listeAufzeichnen(10);
        QCOMPARE(d.seiten.size(), 1);
        QVERIFY(d.textSuchen(QStringLiteral("Übersicht Ermäßigungen und AGs")).fett);
        for (const auto& [kopf, x] :
             {std::pair{"Ermäßigungen", 2.0}, {"Su", 29.0}, {"Lehrer - Stunden - Bezeichnung", 39.0}}) {
            const Zeichenbefehl k = d.textSuchen(QString::fromUtf8(kopf));
            QCOMPARE(k.x1 - 20, x);
            QCOMPARE(seitenY(k), 20.0);
        }
        // SL rows 1-2, GS row 3, AE rows 4-6, FB 7-8, A 9-10, others 11-12, the working groups'
        // label row 13 and their row 14.
        const QList<std::tuple<QString, double, int>> labels{
            {"SL-Stunden", 2, 1},    {"GS-Stunden", 2, 3},  {"AE-Stunden", 2, 4},    {"Fortbildungs-", 2, 7},
            {"Mentorstunden", 2, 8}, {"Alters-", 2, 9},     {"ermäßigungen", 2, 10}, {"Sonstige", 2, 11},
            {"Stunden", 2, 12},      {"AG-Stunden", 2, 13}, {"Name Ab", 39, 1},      {"Lesen", 71, 4},
            {"Name Bc", 110, 4},     {"Chor", 142, 4}};
        // The right half of a two-entry row lies 71 mm beyond the left: names at 39 and 110, texts
        // at 71 and 142. "Name Ab" is drawn for SL and for AE; the search is expected to return
        // the SL one in row 1.
        for (const auto& [text, x, zeile] : labels) {
            const Zeichenbefehl b = d.textSuchen(text);
            QVERIFY2(qAbs(b.x1 - 20 - x) < 1e-4, qPrintable(text));
            QVERIFY2(qAbs(seitenY(b) - y(zeile)) < 1e-3, qPrintable(text));
        }
        // Hours are right-aligned, so their right ends are compared: 69 in the left half and 69 +
        // 71 = 140 in the right.
        QVERIFY(qAbs(Aufzeichnungsziel::rechtesEnde(d.textSuchen(QStringLiteral("2.0"))) - 20 - 69) < 1e-4);
        QVERIFY(qAbs(Aufzeichnungsziel::rechtesEnde(d.textSuchen(QStringLiteral("0.5"))) - 20 - 140) < 1e-4);
        // Totals at 29 on each block's last row: 2, 0, 1,5, 0, 0, 0, 0.
        QList<std::pair<QString, double>> summen;
        // The bound y > 21 drops the bold column header "Su", which also stands at x 29 but at y
        // 20. Dividing by the row height turns y back into a row number, for example 53.8 into 6.
        for (const Zeichenbefehl& b : d.texte())
            if (b.fett && qAbs(b.x1 - 20 - 29) < 1e-4 && seitenY(b) > 21)
                summen << std::pair{b.text, qRound((seitenY(b) - 21) / Zeile) * 1.0};
        // The extra parentheses keep the commas of the template arguments from splitting the
        // macro's arguments.
        QCOMPARE(summen, (QList<std::pair<QString, double>>{
                             {"2", 2}, {"0", 3}, {"1,5", 6}, {"0", 8}, {"0", 10}, {"0", 12}, {"0", 14}}));
        // Rules under each block and the working groups' label; vertical rules at 27, 37 and 108.
        QList<int> regeln;
        QList<std::tuple<double, double, double>> senkrecht;
        // Horizontal rules at the top of the body and vertical ones at its left and right edges
        // are filtered out, leaving the rules between blocks and columns. Rounding gives row
        // numbers, while the x values are compared exactly.
        for (const Zeichenbefehl& l : d.linien()) {
            if (l.y1 == l.y2 && l.y1 - 10 > 21.01)
                regeln << qRound((l.y1 - 10 - 21) / Zeile);
            if (l.x1 == l.x2 && l.x1 - 20 > 0.01 && l.x1 - 20 < 179)
                senkrecht << std::tuple{l.x1 - 20, qRound((l.y1 - 10 - 21) / Zeile) * 1.0,
                                        qRound((l.y2 - 10 - 21) / Zeile) * 1.0};
        }
        QCOMPARE(regeln, QList<int>({2, 3, 6, 8, 10, 12, 13, 14}));
        // Each vertical rule comes in two pieces, rows 0 to 12 and 13 to 14, so the working
        // groups' label row is not crossed.
        QCOMPARE(senkrecht, (QList<std::tuple<double, double, double>>{
                                {27, 0, 12}, {37, 0, 12}, {108, 0, 12}, {27, 13, 14}, {37, 13, 14}, {108, 13, 14}}));
    }

    void longOverviewGoesOnOnTheNextPage()
    {
        std::vector<LehrerSatz> lehrer;
        // SL takes one row for each teacher, so 60 rows exceed the 45 of a page. The other 15 and
        // the remaining blocks fit on the second.
        for (int i = 1; i <= 60; ++i)
            lehrer.push_back(mit(QStringLiteral("L%1").arg(i), {{1, "SL", " 1.0"}}));
        teachersWrite(lehrer);
        const Aufzeichnungsziel d = listeAufzeichnen(10);
        QCOMPARE(d.seiten.size(), 2);
        QCOMPARE(d.protokoll.count(QStringLiteral("NewPage")), 1);
        // Both ends of every command are checked, so neither text nor a line may pass the lower
        // edge at 21 + 246 = 267.
        for (const Seite& s : d.seiten)
            for (const Zeichenbefehl& b : s)
                QVERIFY2(b.y1 - 10 <= 267.001 && b.y2 - 10 <= 267.001, qPrintable(b.text));
        // Teachers 1 to 45 on the first page, the rest from the first row of the second, under
        // the header and the column headers.
        QStringList zweite;
        for (const Zeichenbefehl& b : d.seiten[1])
            if (b.art == Zeichenbefehl::Text)
                zweite << b.text;
        QVERIFY(zweite.contains(QStringLiteral("Übersicht Ermäßigungen und AGs")));
        QVERIFY(zweite.contains(QStringLiteral("Lehrer - Stunden - Bezeichnung")));
        QVERIFY(!zweite.contains(QStringLiteral("Name L45")));
        QVERIFY(zweite.contains(QStringLiteral("Name L46")));
        // This loop would pass silently if the name were missing; the check just above ensures
        // that it finds something.
        for (const Zeichenbefehl& b : d.seiten[1])
            if (b.text == QLatin1String("Name L46"))
                QVERIFY(qAbs(seitenY(b) - y(1)) < 1e-3);
        // The block's total, 60 times 1.0, stands at the end of the block and so on the second
        // page.
        QVERIFY(zweite.contains(QStringLiteral("60")));
        // The first page's vertical rules run to its lower edge.
        for (const Zeichenbefehl& l : d.seiten[0])
            if (l.art == Zeichenbefehl::Linie && l.x1 == l.x2 && l.x1 - 20 > 0.01 && l.x1 - 20 < 179)
                QVERIFY(qAbs(l.y2 - 10 - 267) < 1e-3);
    }

    void overviewIntoPdf()
    {
        // AG2 is Bc's only planned row, yet "Text 2" is expected below: the text goes by the
        // subject and not by the row's position.
        teachersWrite({mit("Ab", {{1, "SL", " 2.5"}, {2, "SV", " 1.0", "Stellv."}}), mitAGs("Bc", {{"AG2", " 2.0"}})});
        const QString datei = t_->jahr.daten(QStringLiteral("Ermaessigungen.pdf"));
        // Without an open teacher file the list reads the year's file.
        DateiSchliessen(DateinummerProfil);
        ListeAlsPdf(datei, 10, 0, 0);
        const Pdfinhalt pdf = pdfLesen(datei);
        // Checked first, so that an unreadable file reports its own error rather than a missing
        // text.
        QVERIFY2(pdf.fehler.isEmpty(), qPrintable(pdf.fehler));
        QCOMPARE(pdf.seiten, 1);
        for (const char* text :
             {"Übersicht Ermäßigungen und AGs", "SL-Stunden", "Name Ab", "2.5", "Stellv.(SV)", "AG-Stunden", "Text 2"})
            QVERIFY2(pdf.text.contains(QString::fromUtf8(text)), qPrintable(pdf.text));
    }

private:
    // Must run before the list is drawn, which reads its teachers from the file. The vector is
    // copied into a QList because listendatei is called with one here.
    void teachersWrite(const std::vector<LehrerSatz>& liste)
    {
        t_->listendatei(PfadLEH, QList<LehrerSatz>(liste.begin(), liste.end()));
    }
};

// Supplies main(). The moc include after it is needed because the Q_OBJECT class is defined in
// this .cpp, and its name has to match the file's.
QTEST_MAIN(TestErmaessigungsuebersicht)
#include "tst_Ermaessigungsuebersicht.moc"
