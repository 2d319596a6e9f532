// The class lists: their rows and sums as computed from the class records, and as drawn on the
// recording target (a 600 dpi printer whose printable area is the whole paper, so page x lies at
// target x - 20 and page y at target y - 10); the list with pupil counts printed into a PDF file.

#include "core/Programmstart.h"
#include "core/Puffer.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "printing/Klassenlisten.h"
#include "printing/Listendruck.h"
#include "printing/ModDruck.h"
#include "tests/printing/Listentest.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Pdfinhalt.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Stundenplanbau.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>

using Testhilfen::Stundenplan;

namespace {

// The tests fill this by position in braces, so the order of the members is part of every table
// below. Members left out keep their defaults: {"5a", "5"} is a class without pupils in school
// type 1.
struct Klassenangabe
{
    QString kurz;
    QString stufe;
    int schueler = 0, maedchen = 0, jungen = 0;
    int schulart = 1;
};

} // namespace

// QTest keeps table values in a QVariant, so the list type has to be a registered metatype for
// addColumn and QFETCH. The macro specialises a Qt template and therefore stands at global scope,
// between the two parts of the unnamed namespace.
Q_DECLARE_METATYPE(QList<Klassenangabe>)

namespace {

// The class file's records: the given classes from record 1, with class teacher "Mü" and room
// "R" and the class name.
Stundenplan klassen(const QList<Klassenangabe>& liste, Stundenplan plan = Stundenplan())
{
    // The plan comes in by value and is handed back, so lessons already entered stay in the
    // records and only the class data is laid over them. A test with lessons builds its plan first
    // and passes it here.
    for (const Klassenangabe& k : liste) {
        KlasseSatz& s = plan.satz(plan.nummer(k.kurz));
        // Level, school type and room are padded to their field width, because the records hold
        // fixed-width text: level "5" becomes "5 ". The last argument cuts a longer text to the
        // width.
        s.KlStufe = k.stufe.leftJustified(2, QLatin1Char(' '), true);
        s.Schulart = QString::number(k.schulart) + QLatin1Char(' ');
        // The counts are right-aligned in two characters, so 5 becomes " 5". Nothing is cut here:
        // a count above 99 would come out longer than two characters.
        s.Schueler = QString::number(k.schueler).rightJustified(2);
        s.Maedchen = QString::number(k.maedchen).rightJustified(2);
        s.Jungen = QString::number(k.jungen).rightJustified(2);
        s.KlLehrer = QStringLiteral("Mü  ");
        // Four characters hold the room of a two-digit level exactly: "10a" gives "R10a", while
        // "5b" gives "R5b ".
        s.KlRaum = (QLatin1Char('R') + k.kurz).leftJustified(4, QLatin1Char(' '), true);
    }
    return plan;
}

// n classes, each of a level of its own (1, 2, ...), named after it.
QList<Klassenangabe> jeEineStufe(int n, int schulart = 1)
{
    QList<Klassenangabe> liste;
    // The level differs from class to class, so each class forms a group of its own. That yields
    // the largest number of sums or gaps for n classes.
    for (int i = 1; i <= n; ++i)
        liste << Klassenangabe{QStringLiteral("%1a").arg(i), QString::number(i), 20, 10, 10, schulart};
    return liste;
}

// Rows as "K3 25/12/13" (class record 3), "-" (gap), "S ..." (sums), "G ..." (totals), "D ..."
// (averages).
QStringList kurzform(const std::vector<Klassenzeile>& zeilen)
{
    QStringList liste;
    for (const Klassenzeile& z : zeilen) {
        // The figures are taken as the row's finished texts, so rounding and the decimal comma are
        // compared too. A row without figures shows as two bare slashes, as in "K1 //".
        const QString zahlen = z.schueler + QLatin1Char('/') + z.maedchen + QLatin1Char('/') + z.jungen;
        switch (z.art) {
        case Klassenzeile::Klasse:
            liste << QStringLiteral("K%1 ").arg(z.satz) + zahlen;
            break;
        case Klassenzeile::Stufenwechsel:
            liste << QStringLiteral("-");
            break;
        case Klassenzeile::Summe:
            liste << QStringLiteral("S ") + zahlen;
            break;
        case Klassenzeile::Gesamtsumme:
            liste << QStringLiteral("G ") + zahlen;
            break;
        case Klassenzeile::Schnitt:
            liste << QStringLiteral("D ") + zahlen;
            break;
        }
    }
    return liste;
}

bool nahe(double a, double b, double toleranz = 1e-3)
{
    // The limit itself does not count as near. The default of 0.001 suits page positions in mm;
    // the row height is compared with 1e-5 instead.
    return qAbs(a - b) < toleranz;
}

// Every page: nothing drawn below the frame's end at 267 mm, and the list's title on top.
void innerhalbDesRahmens(const Aufzeichnungsziel& d, const QString& titel)
{
    // A failing QVERIFY leaves only this helper, not the test that called it. The test is marked
    // as failed, but its later checks still run.
    for (const Seite& s : d.seiten) {
        bool mitTitel = false;
        for (const Zeichenbefehl& b : s) {
            // The second y is an end point for lines only, so it is not tested for other commands.
            // The extra 0.001 mm absorbs rounding for a line lying exactly on the frame's end.
            QVERIFY2(b.y1 - 10 <= 267.001 && (b.art != Zeichenbefehl::Linie || b.y2 - 10 <= 267.001),
                     qPrintable(b.text + QString::number(b.y1 - 10)));
            if (b.art == Zeichenbefehl::Text) {
                // Only the left edge of a text is tested here; its width is not taken into
                // account.
                QVERIFY2(b.x1 - 20 < 180, qPrintable(b.text));
                mitTitel = mitTitel || b.text == titel;
            }
        }
        // Checked inside the page loop, so a continuation page without the title fails even when
        // the first page has it.
        QVERIFY(mitTitel);
    }
}

} // namespace

class TestKlassenlisten : public Listentestfall
{
    Q_OBJECT
public:
    TestKlassenlisten() : Listentestfall(true) {}

private slots:
    void pupilSumsPerLevelGroup_data()
    {
        QTest::addColumn<QList<Klassenangabe>>("liste");
        QTest::addColumn<QStringList>("zeilen");
        // The averages are rounded to one decimal: 70 / 3 = 23.33 gives 23,3 and 35 / 3 = 11.67
        // gives 11,7.
        QTest::newRow("one level: 70 pupils in 3 classes")
            << QList<Klassenangabe>{{"5a", "5", 25, 12, 13}, {"5b", "5", 24, 12, 12}, {"5c", "5", 21, 11, 10}}
            << QStringList{"K1 25/12/13", "K2 24/12/12", "K3 21/11/10", "S 70/35/35", "G 70/35/35", "D 23,3/11,7/11,7"};
        QTest::newRow("a whole average keeps its decimal")
            << QList<Klassenangabe>{{"5a", "5", 24, 12, 12}, {"5b", "5", 24, 12, 12}, {"5c", "5", 24, 12, 12}}
            << QStringList{"K1 24/12/12", "K2 24/12/12", "K3 24/12/12", "S 72/36/36", "G 72/36/36", "D 24,0/12,0/12,0"};
        // The averages divide by the number of classes, not of levels: 72 / 3 = 24,0, 41 / 3 =
        // 13,7 and 31 / 3 = 10,3.
        QTest::newRow("two levels") << QList<Klassenangabe>{{"5a", "5", 20, 10, 10},
                                                            {"5b", "5", 22, 11, 11},
                                                            {"6a", "6", 30, 20, 10}}
                                    << QStringList{"K1 20/10/10", "K2 22/11/11", "S 42/21/21",      "K3 30/20/10",
                                                   "S 30/20/10",  "G 72/41/31",  "D 24,0/13,7/10,3"};
        // Groups follow the order of the records. Level 5 is closed when 6a arrives, so 5b does
        // not join 5a's sums and three sums rows of 20 appear.
        QTest::newRow("a level coming back starts a group of its own")
            << QList<Klassenangabe>{{"5a", "5", 20, 10, 10}, {"6a", "6", 20, 10, 10}, {"5b", "5", 20, 10, 10}}
            << QStringList{"K1 20/10/10", "S 20/10/10", "K2 20/10/10", "S 20/10/10",
                           "K3 20/10/10", "S 20/10/10", "G 60/30/30",  "D 20,0/10,0/10,0"};
        // Without a class there is no level to sum up, yet totals and averages are still given,
        // and the average of nothing is 0,0.
        QTest::newRow("no class") << QList<Klassenangabe>{} << QStringList{"G 0/0/0", "D 0,0/0,0/0,0"};
    }
    void pupilSumsPerLevelGroup()
    {
        QFETCH(QList<Klassenangabe>, liste);
        QFETCH(QStringList, zeilen);
        QCOMPARE(kurzform(SchuelerzahlenZeilen(klassen(liste).klassen)), zeilen);
    }

    void everyLevelGetsItsSums()
    {
        // 20 levels, more than the old sum arrays held.
        const QStringList z = kurzform(SchuelerzahlenZeilen(klassen(jeEineStufe(20)).klassen));
        // 20 class rows, 20 sums rows and the two closing rows for totals and averages.
        QCOMPARE(z.size(), 20 + 20 + 2);
        QCOMPARE(z.count(QStringLiteral("S 20/10/10")), 20);
        // 20 classes of 20 pupils make 400, so the totals have to take in every level.
        QCOMPARE(z.at(z.size() - 2), QStringLiteral("G 400/200/200"));
        QCOMPARE(z.last(), QStringLiteral("D 20,0/10,0/10,0"));
    }

    void classListLeavesAGapBetweenLevels()
    {
        // The counts are left at 0, yet the rows expected below carry no figures at all: this list
        // does not fill them.
        const Stundenplan plan = klassen({{"5a", "5"}, {"5b", "5"}, {"6a", "6"}});
        // A gap follows a class whose successor has another level. Record 3 is the last class and
        // the record behind it has no level 6, hence the closing "-".
        QCOMPARE(kurzform(KlassenlisteZeilen(plan.klassen)), QStringList({"K1 //", "K2 //", "-", "K3 //", "-"}));
        // The record that ends the list has the last class's level: no gap after it.
        Stundenplan gleich = plan;
        // Record 4 is the first one behind the three classes. With level 6 it matches 6a, which
        // leaves K1, K2, "-" and K3.
        gleich.satz(4).KlStufe = QStringLiteral("6 ");
        QCOMPARE(kurzform(KlassenlisteZeilen(gleich.klassen)).size(), 4);
    }

    void pupilCountListAsDrawn()
    {
        const Aufzeichnungsziel d =
            drucken(klassen({{"5a", "5", 25, 12, 13}, {"5b", "5", 24, 12, 12}, {"5c", "5", 21, 11, 10}}), 1);
        // The rows fill the frame from 21 mm to 267 mm, 246 mm in all, divided into 61 rows of
        // about 4.033 mm. Row n has its baseline at 21 + n * h, so 5b in row 2 stands near 29.07
        // mm.
        const double h = 246.0 / 61;
        // ZeilenHoehe is shared by the lists and is read after printing, so it shows the height
        // this variant has set. The subject teacher list sets another one.
        QVERIFY(nahe(ZeilenHoehe, h, 1e-5));
        QVERIFY(nahe(h, 4.033));
        QCOMPARE(d.textSuchen(QStringLiteral("Klassenliste mit Schülerzahlen")).y1 - 10, 14.0);
        const Zeichenbefehl klasse = d.textSuchen(QStringLiteral("5b"));
        QCOMPARE(klasse.x1 - 20, 4.0);
        QVERIFY(klasse.fett);
        QVERIFY(nahe(klasse.y1 - 10, 21 + 2 * h));
        QCOMPARE(d.textSuchen(QStringLiteral("R5b")).x1 - 20, 34.0);
        // Rows: three classes, the level's sums, the totals, the averages.
        const Zeichenbefehl summe = d.textSuchen(QStringLiteral("Summen:"));
        // The three classes take rows 1 to 3, so the level's sums stand in row 4, the totals in
        // row 5 and the averages in row 6.
        QVERIFY(nahe(summe.y1 - 10, 21 + 4 * h));
        QVERIFY(!summe.fett);
        QVERIFY(nahe(d.textSuchen(QStringLiteral("Gesamtsummen:")).y1 - 10, 21 + 5 * h));
        const Zeichenbefehl schnitt = d.textSuchen(QStringLiteral("23,3"));
        QVERIFY(schnitt.fett);
        // Figures are aligned by their right end, so the position of their left edge depends on
        // the text. Class counts, sums and averages of the pupil column all have to end at 54 mm.
        QVERIFY(nahe(Aufzeichnungsziel::rechtesEnde(schnitt) - 20, 54));
        QVERIFY(nahe(schnitt.y1 - 10, 21 + 6 * h));
        QVERIFY(nahe(d.textSuchen(QStringLiteral("Schnitt pro Klasse:")).y1 - 10, 21 + 6 * h));
        const Zeichenbefehl zahl = d.textSuchen(QStringLiteral("24"));
        QVERIFY(!zahl.fett);
        QVERIFY(nahe(Aufzeichnungsziel::rechtesEnde(zahl) - 20, 54));
        QVERIFY(nahe(Aufzeichnungsziel::rechtesEnde(d.textSuchen(QStringLiteral("70"))) - 20, 54));
        for (const auto& [kopf, x] : {std::pair{"Klasse", 2.0}, std::pair{"Schüler", 48.0}, std::pair{"Mädchen", 62.0},
                                      std::pair{"Jungen", 79.0}})
            QCOMPARE(d.textSuchen(QString::fromUtf8(kopf)).x1 - 20, x);
        // Sums rows are closed by a 0.4 mm rule, class rows by a 0.2 mm one.
        QList<int> breiten;
        // Only horizontal lines count. The lower limit of 21.01 mm leaves out the rule under the
        // header, which lies at 21 mm.
        for (const Zeichenbefehl& l : d.linien())
            if (l.y1 == l.y2 && l.y1 - 10 > 21.01)
                breiten << l.linienBreite;
        // The widths are in dots of the 600 dpi target: 0.2 mm is 4.7 dots, drawn as 5, and 0.4 mm
        // is 9.4 dots, drawn as 9. The order follows the rows, three classes first and then sums,
        // totals and averages.
        QCOMPARE(breiten, QList<int>({5, 5, 5, 9, 9, 9}));
    }

    void longListsGoOnWithTheirHeader_data()
    {
        QTest::addColumn<int>("variante");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("kopf");
        QTest::newRow("classes, 46 levels") << 0 << "Klassenliste"
                                            << "Raum";
        // 46 classes, 46 sums rows and two closing rows make 94 rows, more than the 61 of one page
        // but fewer than the 122 of two.
        QTest::newRow("pupil counts, 46 levels") << 1 << "Klassenliste mit Schülerzahlen"
                                                 << "Mädchen";
        // A class takes a pair of rows even without lessons, so 46 classes need 92 rows where a
        // page has room for about 76.
        QTest::newRow("subject teachers, 46 classes") << 2 << "Klassenliste mit Fachlehrern"
                                                      << "Fachlehrer an der Klasse";
    }
    void longListsGoOnWithTheirHeader()
    {
        QFETCH(int, variante);
        QFETCH(QString, titel);
        QFETCH(QString, kopf);
        // An empty subject file is written before printing, so the subject teacher variant finds a
        // file to read and lists no subjects.
        faecherSchreiben({});
        const Aufzeichnungsziel d = drucken(klassen(jeEineStufe(46)), variante);
        QCOMPARE(d.seiten.size(), 2);
        innerhalbDesRahmens(d, titel);
        int koepfe = 0;
        // The column heading counts only at its baseline of 20 mm. Two hits on two pages show that
        // the header is repeated at the same height.
        for (const Zeichenbefehl& t : d.texte())
            koepfe += t.text == kopf && t.y1 - 10 == 20.0;
        QCOMPARE(koepfe, 2);
        // Every class once, the last one on the second page.
        QStringList texte;
        for (const Zeichenbefehl& t : d.texte())
            texte << t.text;
        // Whole texts are compared, so "1a" is not found in "11a", nor in the room "R1a". A class
        // lost or repeated at the page break changes its count.
        for (int i = 1; i <= 46; ++i)
            QCOMPARE(texte.count(QStringLiteral("%1a").arg(i)), 1);
        bool aufZweiterSeite = false;
        for (const Zeichenbefehl& b : d.seiten[1])
            aufZweiterSeite = aufZweiterSeite || b.text == QLatin1String("46a");
        QVERIFY(aufZweiterSeite);
    }

    void subjectTeachersOfAClass_data()
    {
        QTest::addColumn<Stundenplan>("plan");
        QTest::addColumn<QStringList>("faecher");
        QTest::addColumn<QStringList>("eintraege");
        // Both entries come from period 3, the first with this subject. Ke's lesson in period 5
        // adds nothing, although it has a teacher of its own.
        QTest::newRow("two groups in the first period give two entries")
            << Stundenplan{{"5a", 3, "Sp", "Mü", "", 1}, {"5a", 3, "Sp", "Ba", "", 2}, {"5a", 5, "Sp", "Ke", "", 1}}
            << QStringList{"Sp"} << QStringList{"Sp Mü", "Sp Ba"};
        // Periods are numbered through the week with 11 to a day, so 12 is the first on Tuesday
        // and 23 the first on Wednesday. The earlier one supplies the teacher.
        QTest::newRow("the first day of the week counts")
            << Stundenplan{{"5a", 12, "M", "Ba"}, {"5a", 23, "M", "Ke"}} << QStringList{"M"} << QStringList{"M Ba"};
        // The timetable has D before M, but the file order decides. Bio is in the file without
        // being taught and gives no entry.
        QTest::newRow("in the order of the subject file")
            << Stundenplan{{"5a", 1, "D", "Ba"}, {"5a", 2, "M", "Ke"}, {"5a", 3, "E", "Mü"}}
            << QStringList{"M", "Bio", "D", "E"} << QStringList{"M Ke", "D Ba", "E Mü"};
        // Inf is the 45th subject, behind 44 others that the class does not have, so the search
        // has to run through the whole vector.
        QTest::newRow("a subject far down the file is listed")
            << Stundenplan{{"5a", 1, "Inf", "Ba"}} << (QStringList(44, QStringLiteral("X")) << "Inf")
            << QStringList{"Inf Ba"};
        QTest::newRow("no abbreviation matches a part of another")
            << Stundenplan{{"5a", 1, "Mu", "Ba"}} << QStringList{"M"} << QStringList{};
    }
    void subjectTeachersOfAClass()
    {
        QFETCH(Stundenplan, plan);
        QFETCH(QStringList, faecher);
        QFETCH(QStringList, eintraege);
        std::vector<FachSatz> datei;
        for (const QString& f : faecher)
            datei.push_back(gespeichert(Testhilfen::fach(f)));
        QStringList gefunden;
        // Every plan of the table has the single class 5a, which is therefore record 1.
        for (const Fachlehrer& e : FachlehrerDerKlasse(plan.satz(1), datei))
            gefunden << e.fach + QLatin1Char(' ') + e.lehrer;
        QCOMPARE(gefunden, eintraege);
    }

    void subjectTeacherListAsDrawn()
    {
        // The file order D, M, E differs from the periods, where M comes before D. The entries
        // expected below can therefore only follow the file.
        faecherSchreiben({"D", "M", "E"});
        Stundenplan plan{{"5a", 1, "M", "Mü", "", 1},
                         {"5a", 1, "M", "Ba", "", 2},
                         {"5a", 2, "D", "Ke"},
                         {"5b", 1, "E", "Ba"},
                         {"6a", 1, "E", "Ke"}};
        // The lessons have already brought in 5a, 5b and 6a in this order, and the same records
        // now receive level, room and class teacher.
        plan = klassen({{"5a", "5"}, {"5b", "5"}, {"6a", "6"}}, plan);
        const Aufzeichnungsziel d = drucken(plan, 2);
        const double h = 246.0 / 76.25;
        QVERIFY(nahe(ZeilenHoehe, h, 1e-5));
        QVERIFY(nahe(h, 3.226));
        QCOMPARE(d.seiten.size(), 1);
        // Class 5a: name and class teacher 1 mm below the subject row's baseline, subjects in
        // the order of the subject file, the teachers one row lower.
        const Zeichenbefehl name = d.textSuchen(QStringLiteral("5a"));
        QVERIFY(name.fett);
        QCOMPARE(name.x1 - 20, 1.0);
        QVERIFY(nahe(name.y1 - 10, 21 + h + 1));
        QVERIFY(nahe(d.textSuchen(QStringLiteral("Mü")).y1 - 10, 21 + h + 1)); // class teacher at 10
        // Mü is both class teacher and a teacher of M. The text at 10 mm is the class teacher; the
        // subject entry stands at 26 mm.
        QCOMPARE(d.textSuchen(QStringLiteral("Mü")).x1 - 20, 10.0);
        QStringList zeile1, zeile2;
        for (const Zeichenbefehl& t : d.texte())
            if (t.x1 - 20 >= 20 && t.y1 - 10 > 21) {
                // The rows are told apart by their baselines: subjects in row 1, normal and in
                // size 7, teachers in row 2, bold. Name and class teacher are already left out by
                // the limit of 20 mm.
                if (nahe(t.y1 - 10, 21 + h)) {
                    QVERIFY(!t.fett);
                    QCOMPARE(t.groesse, 7.0);
                    zeile1 << QStringLiteral("%1@%2").arg(t.text).arg(t.x1 - 20);
                } else if (nahe(t.y1 - 10, 21 + 2 * h)) {
                    QVERIFY(t.fett);
                    zeile2 << QStringLiteral("%1@%2").arg(t.text).arg(t.x1 - 20);
                }
            }
        // Entries are 6 mm apart. Two groups with M in the same period take two places, and each
        // teacher stands under the matching subject at the same x.
        QCOMPARE(zeile1, QStringList({"D@20", "M@26", "M@32"}));
        QCOMPARE(zeile2, QStringList({"Ke@20", "Mü@26", "Ba@32"}));
        // 5b in rows 3 and 4; 6a in rows 5 and 6 after a 0.4 mm rule between the levels.
        QVERIFY(nahe(d.textSuchen(QStringLiteral("5b")).y1 - 10, 21 + 3 * h + 1));
        QVERIFY(nahe(d.textSuchen(QStringLiteral("6a")).y1 - 10, 21 + 5 * h + 1));
        // 5a and 5b fill rows 1 to 4, so the change from level 5 to 6 falls at 21 + 4 * h.
        bool stufenregel = false;
        for (const Zeichenbefehl& l : d.linien())
            stufenregel = stufenregel || (l.y1 == l.y2 && nahe(l.y1 - 10, 21 + 4 * h) && l.linienBreite == 9);
        QVERIFY(stufenregel);
    }

    void subjectTeacherListHasAPagePerSchoolType()
    {
        faecherSchreiben({"M"});
        Stundenplan plan{{"5a", 1, "M", "Mü"}, {"5b", 1, "M", "Ba"}};
        // Both classes have level 5, so only the school type, 1 against 2, can cause the new page.
        plan = klassen({{"5a", "5", 0, 0, 0, 1}, {"5b", "5", 0, 0, 0, 2}}, plan);
        const Aufzeichnungsziel d = drucken(plan, 2);
        QCOMPARE(d.seiten.size(), 2);
        innerhalbDesRahmens(d, QStringLiteral("Klassenliste mit Fachlehrern"));
        // The Hauptschule class heads the second page; it has no subject file here.
        bool oben = false;
        // On the new page the rows start again: 5b stands 1 mm below the baseline of row 1, just
        // as 5a would on the first page.
        for (const Zeichenbefehl& b : d.seiten[1])
            oben = oben || (b.text == QLatin1String("5b") && nahe(b.y1 - 10, 21 + 246.0 / 76.25 + 1));
        QVERIFY(oben);
    }

    void manyEntriesWrapInsideTheFrame()
    {
        // 30 subjects taught in one class: 26 side by side, the rest in a further pair of rows.
        QStringList faecher;
        Stundenplan plan;
        // Each subject has its own period and teacher, which makes exactly 30 entries. The numbers
        // run on past Monday's 11 periods into the following days.
        for (int i = 1; i <= 30; ++i) {
            faecher << QStringLiteral("F%1").arg(i);
            plan.stunde({"5a", i, faecher.last(), QStringLiteral("L%1").arg(i)});
        }
        faecherSchreiben(faecher);
        plan = klassen({{"5a", "5"}, {"5b", "5"}}, plan);
        const Aufzeichnungsziel d = drucken(plan, 2);
        innerhalbDesRahmens(d, QStringLiteral("Klassenliste mit Fachlehrern"));
        const double h = 246.0 / 76.25;
        const Zeichenbefehl f27 = d.textSuchen(QStringLiteral("F27"));
        // 26 entries of 6 mm reach from 20 to 176 mm, so a 27th would end beyond the limit of 180
        // mm. F27 starts again at 20 mm.
        QCOMPARE(f27.x1 - 20, 20.0);
        QVERIFY(nahe(f27.y1 - 10, 21 + 3 * h));
        QVERIFY(nahe(d.textSuchen(QStringLiteral("L27")).y1 - 10, 21 + 4 * h));
        // 5a now takes four rows instead of two, and the next class has to move down to row 5
        // instead of being drawn over the wrapped entries.
        QVERIFY(nahe(d.textSuchen(QStringLiteral("5b")).y1 - 10, 21 + 5 * h + 1));
    }

    void pupilCountsIntoPdf()
    {
        QVERIFY2(Testhilfen::pdfWerkzeugeDa(), "poppler-utils missing");
        // Nothing is printed through drucken here, so the class file has to be written separately
        // before the PDF is made from list 3, variant 1.
        schreiben(klassen({{"5a", "5", 25, 12, 13}, {"5b", "5", 24, 12, 12}, {"5c", "5", 21, 11, 10}}));
        const Testhilfen::Pdfinhalt pdf = t_->pdf(3, 1);
        QCOMPARE(pdf.seiten, 1);
        const QString& text = pdf.text;
        QVERIFY2(text.contains(QStringLiteral("Klassenliste mit Schülerzahlen")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Gesamtsummen:")));
        QVERIFY(text.contains(QStringLiteral("23,3")));
    }

private:
    void faecherSchreiben(const QStringList& faecher)
    {
        QList<FachSatz> datei;
        for (const QString& f : faecher)
            datei << Testhilfen::fach(f);
        // The subject file has a fixed number of records. The rest is filled with subjects without
        // an abbreviation, so the file has its full length even when few or no names are given.
        while (datei.size() < FachSatz::Anzahl)
            datei << Testhilfen::fach(QString());
        Testhilfen::dateiSchreiben(PfadFRS, saetzeBytes(datei));
    }

    void schreiben(const Stundenplan& plan)
    {
        t_->listendatei(PfadDAT, QList<KlasseSatz>(plan.klassen.begin(), plan.klassen.end()));
    }

    Aufzeichnungsziel drucken(const Stundenplan& plan, int variante)
    {
        // The list reads the classes from the file, so they are written before it is recorded. 3
        // selects the class lists and the variant chooses among them: 0 plain, 1 with pupil
        // counts, 2 with subject teachers.
        schreiben(plan);
        return listeAufzeichnen(3, int16_t(variante));
    }
};

QTEST_MAIN(TestKlassenlisten)
#include "tst_Klassenlisten.moc"
