// The school-authority form: the rows of the subject positions per school type, the teachers of
// the teacher's class, the class lists, the trailing positions for assignments left over, the
// balance, the warning and its answer, the two plans, and the PDF file.

#include "core/Programmstart.h"
#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Zahlen.h"
#include "platform/Druckerdialog.h"
#include "printing/ModDruck.h"
#include "printing/Schulamtsformular.h"
#include "tests/printing/Listentest.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Stundenplanbau.h"
#include "tests/support/Testhilfen.h"

#include <QPrinter>
#include <QtTest>

using namespace Qt::StringLiterals;
using Testhilfen::Stunde;
using Testhilfen::Stundenplan;

namespace {

// Compares the start of a text with a page position. textSuchen() returns a command with empty
// text when nothing matches, so the test for empty text makes a missing text fail instead of
// comparing a default position.
bool an(const Zeichenbefehl& b, double x, double y)
{
    const QPointF p = seite(b);
    return !b.text.isEmpty() && qAbs(p.x() - x) < 0.01 && qAbs(p.y() - y) < 0.01;
}

// Right-aligned texts end at x.
bool rechtsAn(const Zeichenbefehl& b, double x, double y)
{
    const QPointF p = seite(b);
    // The recorded command holds just the starting point, so the width is measured again on a
    // second target with the same font, size and weight. The size is the scaled one, hence the
    // division by Massstab to get page millimetres. Massstab must still be that of the page
    // printed last, so call this after printing.
    Aufzeichnungsziel mass(600, true);
    mass.FontName = b.schrift;
    mass.FontSize = b.groesse;
    mass.FontBold = b.fett;
    const double breite = mass.TextWidth(b.text) / Massstab;
    return !b.text.isEmpty() && qAbs(p.x() + breite - x) < 0.05 && qAbs(p.y() - y) < 0.01;
}

// A printer of 600 dpi whose printable area is the whole A4 sheet.
Aufzeichnungsziel a4()
{
    // The size is given in dots: 210 mm at 600 dpi is about 4961 dots, 297 mm about 7016.
    Aufzeichnungsziel d(600, true);
    d.daten.druckbarBreite = 210 / 25.4 * 600;
    d.daten.druckbarHoehe = 297 / 25.4 * 600;
    return d;
}

// Folge1 is the subject's position on the form, and 0 means that it has none. The mark "A" makes
// it an additional subject, which sums its hours but names no classes.
FachSatz fach(const QString& kurz, int folge1, const QString& kennung = QString())
{
    FachSatz f = Testhilfen::fach(kurz, kurz);
    f.Folge1 = QString::number(folge1);
    f.Faktor = u" "_s; // 1/1
    f.Kennung = kennung;
    return gespeichert(f);
}

// Klasse is filled from index 1. There is no check against its size, so the caller must not pass
// more classes than the record holds.
LehrauftragSatz auftrag(const QString& fach, const QString& std, const QStringList& klassen)
{
    LehrauftragSatz a;
    a.Fach = fach;
    a.Std = std;
    for (int i = 0; i < klassen.size(); ++i)
        a.Klasse[i + 1] = klassen[i];
    return a;
}

void faecherSchreiben(const QList<FachSatz>& faecher)
{
    Testhilfen::dateiSchreiben(PfadFRS, saetzeBytes(faecher));
}

// The functions under test take a std::vector, while the file helper takes a QList; this lets one
// list serve both.
std::vector<FachSatz> alle(const QList<FachSatz>& faecher)
{
    return {faecher.begin(), faecher.end()};
}

} // namespace

// The first tests call single steps: row position, teachers of a subject, class lists, assignment
// rows, cells of the teacher's plan. The later ones print whole forms, either for AktLehrer onto a
// recording target or for several teachers in one job, there with the printer dialog replaced by a
// hook that writes a PDF file. Messages take their answers from t_->dialoge.antworten in the order
// queued, and are kept in gezeigt for the checks.
class TestSchulamtsformular : public Listentestfall
{
    Q_OBJECT
public:
    TestSchulamtsformular() : Listentestfall(true) {}

private slots:
    // Runs after each test, also after a failed check. The dialog hooks hold references to local
    // variables of their test and must not outlive it. This slot hides the one of the base class,
    // so that one has to be called explicitly.
    void cleanup()
    {
        SchulamtsdruckerErsetzen(nullptr);
        DruckerdialogHakenSetzen(nullptr);
        Listentestfall::cleanup();
    }

    // Rows are 5.7 mm apart: position 1 of the Realschule lies at 52.1 and position 3 at 63.5.
    // Position 21 would follow at 166.1 but lies at 171.8, because the second area starts one row
    // further down. The first row of the Hauptschule and the Grundschule is one row higher, 46.4.
    void rowOfAPositionByTheSchoolType_data()
    {
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("p");
        QTest::addColumn<double>("y"); // 0: no row
        QTest::newRow("Realschule first") << 1 << 1 << 52.1;
        QTest::newRow("Realschule second area") << 1 << 21 << 171.8;
        QTest::newRow("Realschule last") << 1 << 30 << 234.5;
        QTest::newRow("Realschule beyond its rows") << 1 << 31 << 0.0;
        QTest::newRow("Hauptschule first, under the headings") << 2 << 1 << 46.4;
        QTest::newRow("Grundschule first") << 4 << 1 << 46.4;
        QTest::newRow("Hauptschule beyond its rows") << 2 << 32 << 0.0;
        QTest::newRow("Förderschule second area") << 3 << 22 << 177.5;
        QTest::newRow("no position") << 1 << 0 << 0.0;
    }
    void rowOfAPositionByTheSchoolType()
    {
        QFETCH(int, t);
        QFETCH(int, p);
        QFETCH(double, y);
        float zeile = 0;
        // The return value alone says whether the position has a row; zeile is looked at only when
        // it does.
        QCOMPARE(SchulamtsZeileY(int16_t(t), p, zeile), y > 0);
        if (y > 0)
            QVERIFY(qAbs(zeile - y) < 0.001);
    }

    // Teachers are named once each, in the order in which they first appear, while the hours of
    // all their lessons are added up.
    void subjectTeachersOfTheClass_data()
    {
        QTest::addColumn<QList<Stunde>>("stunden");
        QTest::addColumn<QString>("lehrer");
        QTest::addColumn<double>("stunden_");
        QTest::newRow("two teachers share it")
            << QList<Stunde>{{"7a", 1, "M", "MÜ"}, {"7a", 2, "M", "KL"}, {"7a", 3, "M", "MÜ"}} << u"MÜ / KL"_s << 3.0;
        // A lesson held every other week counts 0.5, so with one weekly lesson the sum is 1.5.
        QTest::newRow("alternate weeks count half")
            << QList<Stunde>{{"7a", 1, "M", "MÜ", "u"}, {"7a", 2, "M", "MÜ"}} << u"MÜ"_s << 1.5;
        // The abbreviation MÜ is contained in MÜL, so a plain substring search for teachers
        // already named would lose the second one.
        QTest::newRow("MÜ beside MÜL") << QList<Stunde>{{"7a", 1, "M", "MÜL"}, {"7a", 2, "M", "MÜ"}} << u"MÜL / MÜ"_s
                                       << 2.0;
        // Groups 2 and 4 leave entries 1 and 3 of the slot blank. The search must go on past a
        // blank entry, and M2 counts as M.
        QTest::newRow("a group after a blank entry")
            << QList<Stunde>{{"7a", 1, "M", "MÜ", {}, 2}, {"7a", 1, "M2", "KL", {}, 4}} << u"MÜ / KL"_s << 2.0;
        QTest::newRow("other subjects not") << QList<Stunde>{{"7a", 1, "D", "MÜ"}} << QString() << 0.0;
    }
    void subjectTeachersOfTheClass()
    {
        QFETCH(QList<Stunde>, stunden);
        QFETCH(QString, lehrer);
        QFETCH(double, stunden_);
        Stundenplan plan;
        for (const Stunde& s : stunden)
            plan.stunde(s);
        QString gefunden;
        // Starts at a value no sum can have, so a result that is never set does not pass for 0
        // hours.
        float std = -1;
        FachlehrerSuchen(plan.satz(1), u"M"_s, gefunden, std);
        QCOMPARE(gefunden, lehrer);
        QCOMPARE(double(std), stunden_);
    }

    // A list that fits stays on one line in 8 points at the given height. A wider one goes down to
    // 6 points and is spread around that height: 98 and 100.5 for two lines, 97.2, 99.1 and 101
    // for three. Lines break after a comma, which stays at the end of the upper line, so the lines
    // put together give the list again.
    void wideClassListsGoOnTwoOrThreeLines_data()
    {
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QList<double>>("ys");
        QTest::addColumn<double>("groesse");
        QTest::newRow("narrow") << u"7ab8c,9a"_s << QStringList{u"7ab8c,9a"_s} << QList<double>{100} << 8.0;
        QTest::newRow("two lines") << u"5a6b7c8d,9e10f,5b6c7d8e9f"_s
                                   << QStringList{u"5a6b7c8d,"_s, u"9e10f,5b6c7d8e9f"_s} << QList<double>{98, 100.5}
                                   << 6.0;
        const QString lang = u"5a6b7c8d9e10f,5b6c7d8e9f10a,5c6d7e8f9a10b,5d6e7f8a9b10c,5e6f7a8b9c10d"_s;
        QTest::newRow("three lines") << lang
                                     << QStringList{u"5a6b7c8d9e10f,"_s, u"5b6c7d8e9f10a,5c6d7e8f9a10b,"_s,
                                                    u"5d6e7f8a9b10c,5e6f7a8b9c10d"_s}
                                     << QList<double>{97.2, 99.1, 101} << 6.0;
    }
    void wideClassListsGoOnTwoOrThreeLines()
    {
        QFETCH(QString, liste);
        QFETCH(QStringList, zeilen);
        QFETCH(QList<double>, ys);
        QFETCH(double, groesse);
        Aufzeichnungsziel d = a4();
        // Tests that set up the page or print a single form themselves set this flag first; the
        // calls for several teachers are made without it.
        SeiteEinrichtenOffen = true;
        SeiteEinrichten(d, 14, 10, 1, 0);
        SchulamtsKlassenDrucken(liste, 100, d);
        const QList<Zeichenbefehl> t = d.texte();
        QCOMPARE(t.size(), zeilen.size());
        for (int i = 0; i < t.size(); ++i) {
            QCOMPARE(t[i].text, zeilen[i]);
            QVERIFY(an(t[i], 1, ys[i]));
            // The recorded size is scaled with the page; divided by Massstab it is the size in
            // points on the form.
            QVERIFY(qAbs(t[i].groesse / Massstab - groesse) < 0.01);
        }
    }

    // E1 and E2 are groups of the subject E and share its row: 2.0 + 1.0 = 3 hours, with the
    // classes of each assignment shortened (7a, 7b, 8c to 7ab8c) and the two lists joined by a
    // comma. AGSp and AGTh gather in the same way under AG.
    void rowsGatherByGroupAndWorkingGroup()
    {
        const QList<FachSatz> faecher{fach(u"E"_s, 3), fach(u"AG"_s, 26), fach(u"Ch"_s, 5, u"A"_s), fach(u"Bio"_s, 7)};
        faecherSchreiben(faecher);
        LehrerSatz l = Testhilfen::lehrer(u"Mü"_s);
        l.Lehrauftrag[1] = auftrag(u"E1"_s, u" 2.0"_s, {u"7a"_s, u"7b"_s, u"8c"_s});
        l.Lehrauftrag[2] = auftrag(u"E2"_s, u" 1.0"_s, {u"9a"_s});
        l.Lehrauftrag[3] = auftrag(u"AGSp"_s, u" 1.0"_s, {u"AGKl"_s});
        l.Lehrauftrag[4] = auftrag(u"AGTh"_s, u" 2.0"_s, {u"AgK2"_s});
        l.Lehrauftrag[5] = auftrag(u"Ch"_s, u" 2.0"_s, {u"10a"_s});
        const Schulamtsblock b = SchulamtsformularZeilen(l, 1, alle(faecher), 1, nullptr);
        QVERIFY(b.ungezaehlt.empty());
        // One row for each of the four subjects, though there are five assignments and Bio has
        // none.
        QCOMPARE(int(b.zeilen.size()), 4);
        // Returns an empty row when the subject is missing, so a lost row shows up as a failed
        // comparison.
        const auto zeile = [&b](const QString& f) {
            for (const Schulamtszeile& z : b.zeilen)
                if (z.fach == f)
                    return z;
            return Schulamtszeile{};
        };
        QCOMPARE(zeile(u"E"_s).klassen, u"7ab8c,9a"_s);
        QCOMPARE(zeile(u"E"_s).stunden, 3.f);
        // E has position 3: 52.1 + 2 * 5.7 = 63.5.
        QVERIFY(qAbs(zeile(u"E"_s).y - 63.5f) < 0.001);
        QCOMPARE(zeile(u"AG"_s).stunden, 3.f);
        // An additional subject sums its hours and names no class; a subject not taught has its row.
        QCOMPARE(zeile(u"Ch"_s).stunden, 2.f);
        QCOMPARE(zeile(u"Ch"_s).klassen, QString());
        QCOMPARE(zeile(u"Bio"_s).stunden, 0.f);
    }

    // Rel and Mu have no position and can only go to positions 28 to 30, at 223.1, 228.8 and
    // 234.5, as far as no subject holds them. They are filled from the top in the order of the
    // assignments, so Rel comes before Mu.
    void leftOversTakeOnlyTrailingPositionsNoSubjectHolds_data()
    {
        QTest::addColumn<QList<int>>("geordnet"); // positions of ordered subjects at the end
        QTest::addColumn<QStringList>("zeilen");  // subject@y of the rows
        QTest::addColumn<int>("ungezaehlt");
        QTest::newRow("all three free") << QList<int>{} << QStringList{u"Mu@228.8"_s, u"Rel@223.1"_s} << 0;
        // With 29 held, Rel takes 28 and Mu skips to 30.
        QTest::newRow("29 held") << QList<int>{29} << QStringList{u"F29@228.8"_s, u"Mu@234.5"_s, u"Rel@223.1"_s} << 0;
        // No position is left, so both assignments come back as not counted; these are what the
        // warning on the form lists.
        QTest::newRow("28 to 30 held") << QList<int>{28, 29, 30}
                                       << QStringList{u"F28@223.1"_s, u"F29@228.8"_s, u"F30@234.5"_s} << 2;
        // A subject beyond the type's rows has no row of its own: its assignment is left over.
        QTest::newRow("beyond the rows") << QList<int>{31} << QStringList{u"F31@234.5"_s, u"Mu@228.8"_s, u"Rel@223.1"_s}
                                         << 0;
    }
    void leftOversTakeOnlyTrailingPositionsNoSubjectHolds()
    {
        QFETCH(QList<int>, geordnet);
        QFETCH(QStringList, zeilen);
        QFETCH(int, ungezaehlt);
        QList<FachSatz> faecher{fach(u"Rel"_s, 0), fach(u"Mu"_s, 0)};
        LehrerSatz l = Testhilfen::lehrer(u"Mü"_s);
        l.Lehrauftrag[1] = auftrag(u"Rel"_s, u" 2.0"_s, {u"7a"_s});
        l.Lehrauftrag[2] = auftrag(u"Mu"_s, u" 1.0"_s, {u"8a"_s});
        // Assignments 1 and 2 belong to Rel and Mu, so the ordered subjects follow from 3.
        int k = 3;
        for (int p : geordnet) {
            const QString kurz = u"F"_s + QString::number(p);
            faecher << fach(kurz, p);
            l.Lehrauftrag[k++] = auftrag(kurz, u" 1.0"_s, {u"9a"_s});
        }
        faecherSchreiben(faecher);
        const Schulamtsblock b = SchulamtsformularZeilen(l, 1, alle(faecher), 1, nullptr);
        QStringList gefunden;
        for (const Schulamtszeile& z : b.zeilen)
            gefunden << z.fach + u'@' + QString::number(z.y, 'f', 1);
        // Sorted because the test fixes which subject stands at which height, not the order of the
        // rows in the result; the expected lists are therefore alphabetical.
        gefunden.sort();
        QCOMPARE(gefunden, zeilen);
        QCOMPARE(int(b.ungezaehlt.size()), ungezaehlt);
    }

    // The sum is the negated hours at other schools, and the new balance is that sum less the old
    // balance: -1.5 - 1.5 = -3.0 and -12.5 - 1.5 = -14. The second row also fixes the format: -14
    // is printed without a decimal place, -3.0 with one, and the sum -12.5 keeps all its digits.
    void balanceLines_data()
    {
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QString>("andere");
        QTest::addColumn<QString>("summe");
        QTest::addColumn<QString>("altText");
        QTest::addColumn<QString>("neuText");
        QTest::newRow("small") << u" 1.5"_s << u" 1.5"_s << u"-1.5"_s << u"alt:  1.5"_s << u"neu: -3.0"_s;
        QTest::newRow("in full") << u" 1.5"_s << u"12.5"_s << u"-12.5"_s << u"alt:  1.5"_s << u"neu:  -14"_s;
    }
    void balanceLines()
    {
        QFETCH(QString, alt);
        QFETCH(QString, andere);
        QFETCH(QString, summe);
        QFETCH(QString, altText);
        QFETCH(QString, neuText);
        faecherSchreiben({fach(u"M"_s, 1)});
        Testhilfen::klassenSchreiben(Testhilfen::lehrerplanSchule());
        LehrerSatz l = Testhilfen::lehrer(u"Ab"_s);
        l.Deputat.AusgleichAlt = alt;
        l.Deputat.AndereSchulenStd = andere;
        // The form is printed for the teacher in this global, so it has to be set before the call.
        AktLehrer = gespeichert(l);
        Aufzeichnungsziel d = a4();
        SeiteEinrichtenOffen = true;
        SchulamtsformularDrucken(d, 1);
        // The sum is right-aligned at 37.5, while the two balances on the same line start at fixed
        // places.
        QVERIFY(rechtsAn(d.textSuchen(summe), 37.5, 257.3));
        QVERIFY(an(d.textSuchen(altText), 49.5, 257.3));
        QVERIFY(an(d.textSuchen(neuText), 63.5, 257.3));
        QVERIFY(an(d.textSuchen(u"Überstunden"_s), 1, 268.7));
    }

    // Lessons of subjects with the factor 0 must disappear from the teacher's cell without taking
    // the others of the same slot with them.
    void teacherCellDropsLessonsWithoutTimeValue_data()
    {
        QTest::addColumn<Stundenplan>("plan");
        QTest::addColumn<QString>("erwartet"); // "Fach|UG|Klassen" per entry, then "#" and the count
        // Three classes taught in the same slot become one entry with the shortened class list,
        // not three.
        QTest::newRow("coupled over two levels")
            << Testhilfen::lehrerplanSchule({{"7a", 1, "M", "Mü"}, {"7b", 1, "M", "Mü"}, {"8c", 1, "M", "Mü"}})
            << u"M||7ab8c#1"_s;
        QTest::newRow("additional subject without time value in a class")
            << Testhilfen::lehrerplanSchule({{"7a", 1, "Zu", "Mü"}, {"8c", 1, "M", "Mü"}}) << u"M||8c#1"_s;
        QTest::newRow("additional subject with time value names no class")
            << Testhilfen::lehrerplanSchule({{"7a", 1, "Za", "Mü"}}) << u"Za||#1"_s;
        // The lesson without time value comes first; the M lesson of the second working group
        // takes its entry, and being in a working-group record it names no class.
        QTest::newRow("working group without time value frees entry 1")
            << Testhilfen::lehrerplanSchule({{"AGKl", 1, "AG", "Mü"}, {"AgK2", 1, "M", "Mü"}}) << u"M||#1"_s;
        // The count stays 2 although just the entry of the odd-marked week is filled, as the
        // expected "#2" shows.
        QTest::newRow("second week mark without time value")
            << Testhilfen::lehrerplanSchule({{"7a", 1, "M", "Mü", "u"}, {"7b", 1, "Zu", "Mü", "g"}}) << u"M|u|7a#2"_s;
    }
    void teacherCellDropsLessonsWithoutTimeValue()
    {
        QFETCH(Stundenplan, plan);
        QFETCH(QString, erwartet);
        plan.stufenAusNamen();
        FachSatz zu = fach(u"Zu"_s, 3, u"A"_s), ag = fach(u"AG"_s, 4, u"A"_s);
        // Zu and AG get the factor 0, while Za keeps the blank factor of fach(), so an additional
        // subject is tested with and without time value.
        zu.Faktor = ag.Faktor = u"0"_s;
        const std::optional<std::vector<FachSatz>> faecher = alle({fach(u"M"_s, 1), zu, ag, fach(u"Za"_s, 5, u"A"_s)});
        // The cell is worked out from data in memory; no file is read or written for it.
        Plandaten daten;
        daten.klassen = plan.klassen;
        daten.klassenAnzahl = plan.anzahlKlassen();
        const Schulamtszelle zelle = SchulamtsLehrerzelle(daten, u"Mü"_s, 1, faecher);
        QStringList teile;
        // Blank entries are left out of the text, so they can be noticed only through the count
        // after "#".
        for (const Planeintrag& e : zelle.eintrag)
            if (!e.leer())
                teile << QStringList{e.fach, e.ug, e.klassen}.join(u'|');
        QCOMPARE(teile.join(u';') + u'#' + QString::number(zelle.anzahl), erwartet);
    }

    // One timetable feeds all the parts of the form. Slot 1 has a coupled lesson, slot 2 an
    // alternate-week pair, slot 3 five classes at once for the narrow font, and slot 12 four
    // groups of 7a for the class plan. The checks then follow the page: heads, teacher plan,
    // assignment block, class plan.
    void formOnThePrinter()
    {
        faecherSchreiben({fach(u"M"_s, 1), fach(u"E"_s, 2)});
        Stundenplan plan = Testhilfen::lehrerplanSchule(
            {{"7a", 1, "M", "Mü"}, {"7b", 1, "M", "Mü"}, {"7a", 2, "M", "Mü", "u"}, {"7b", 2, "E", "Mü", "g"}});
        for (int g = 1; g <= 4; ++g)
            plan.stunde({"7a", 12, u"F"_s + QString::number(g), "Ka", {}, g});
        for (const char* k : {"8c", "5a", "6a", "9a", "10b"})
            plan.stunde({k, 3, "M", "Mü"});
        plan.stufenAusNamen();
        QList<ZeitSatz> zeiten;
        // Record k starts at k + 7 o'clock, so each time identifies its record: 14:00 is record 7
        // and 18:00 record 11.
        for (int k = 1; k <= 11; ++k)
            zeiten << ZeitSatz{u"%1:00"_s.arg(k + 7, 2, 10, QLatin1Char('0')), u"%1:45"_s.arg(k + 7)};
        Testhilfen::dateiSchreiben(PfadZEIT, saetzeBytes(zeiten));
        plan.satz(1).Schueler = u"28"_s;
        plan.satz(1).Jungen = u"13"_s;
        plan.satz(1).Maedchen = u"15"_s;
        Testhilfen::klassenSchreiben(plan);
        LehrerSatz l = Testhilfen::lehrer(u"Mü"_s);
        // The form of address selects the feminine wording checked below; a teacher without one
        // gets "PLAN des Lehrers".
        l.Anrede = u"F."_s;
        l.Name = u"Müller"_s;
        // This names the class whose plan, pupil numbers and subject teachers go on the form.
        l.Klassenlehrer = u"7a"_s;
        AktLehrer = gespeichert(l);

        Aufzeichnungsziel d = a4();
        SeiteEinrichtenOffen = true;
        SchulamtsformularDrucken(d, 1);
        // The job is ended exactly once and never discarded, and no message was shown because all
        // the assignments found a row.
        QCOMPARE(d.protokoll.filter(u"Doc"_s), QStringList{u"EndDoc"_s});
        QVERIFY(t_->dialoge.gezeigt.isEmpty());
        const Zeichenbefehl titel = d.textSuchen(u"STUNDENPLAN der Realschule"_s);
        QVERIFY(an(titel, 89, 6.5) && titel.fett && qAbs(titel.groesse / Massstab - 12) < 0.01);
        QVERIFY(an(d.textSuchen(u"1.Oktober 2026"_s), 112, 17));
        QVERIFY(an(d.textSuchen(u"der Lehrerin an Klasse(n)"_s), 2, 41));
        QVERIFY(an(d.textSuchen(u"PLAN der Lehrerin"_s), 89, 39));
        // Teacher plan: coupled 7a and 7b, and an alternate-week pair on two lines.
        const double y1 = 51.6364, y2 = 51.6364 + 74.1 / 11;
        // Short texts such as "M" or "7a" stand in several places on the form, so all the recorded
        // texts are searched for one at the wanted position, where textSuchen() gives a single
        // hit.
        const auto irgendwo = [&d](const QString& text, double x, double y) {
            for (const Zeichenbefehl& b : d.texte())
                if (b.text.trimmed() == text && an(b, x, y))
                    return true;
            return false;
        };
        QVERIFY(irgendwo(u"7ab"_s, 100, y1));
        // Lesson times right at 98: record 7 below the midday row, record 11 in it.
        QVERIFY(rechtsAn(d.textSuchen(u"14:00"_s), 98, 98.7912));
        QVERIFY(rechtsAn(d.textSuchen(u"18:00"_s), 98, 92.0545));
        // Classes and subject wider than 18 mm in 8 points: 6 points.
        const Zeichenbefehl lang = d.textSuchen(u"8c5a6a9a10b"_s);
        QVERIFY(an(lang, 100, 51.6364 + 2 * 74.1 / 11));
        QVERIFY(qAbs(lang.groesse / Massstab - 6) < 0.01);
        // The assignment block: M in position 1 with both classes and the class's teacher.
        bool klassen = false;
        // The tolerance of 2.9 mm takes in a class list set on two or three lines, whose first
        // line lies up to 2.8 mm above the row, and stays below the row distance of 5.7.
        for (const Zeichenbefehl& b : d.texte())
            klassen |= b.text.startsWith(u"7ab"_s) && qAbs(seite(b).x() - 1) < 0.01 && qAbs(seite(b).y() - 52.1) < 2.9;
        QVERIFY(klassen);
        QVERIFY(irgendwo(u"M"_s, 39.5, 52.1));
        // The two halves of an alternate-week pair share the row, one 1.4 mm above its height and
        // the other 1.5 mm below.
        QVERIFY(irgendwo(u"7a"_s, 100, y2 - 1.4));
        QVERIFY(irgendwo(u"7b"_s, 100, y2 + 1.5));
        bool fett = false;
        // The limit x > 100 picks the subject beside the classes in the teacher's plan, not the M
        // in the assignment block at 39.5.
        for (const Zeichenbefehl& b : d.texte())
            if (b.text == u"M"_s && qAbs(seite(b).y() - y1) < 0.01 && seite(b).x() > 100)
                fett = b.fett;
        QVERIFY(fett);
        QVERIFY(!d.textSuchen(u"(u)"_s).text.isEmpty() && !d.textSuchen(u"(g)"_s).text.isEmpty());
        // The class's teachers of M, and the class plan: pupils in the head, four entries of a
        // slot in two columns of 7 points.
        QVERIFY(an(d.textSuchen(u"28"_s), 89, 29));
        QVERIFY(rechtsAn(d.textSuchen(u"13"_s), 128, 25));
        const double y = 145.5; // Tuesday's first period
        const Zeichenbefehl f4 = d.textSuchen(u"F4"_s);
        // The groups are spread around the middle of the cell: F1 stands at the upper left and F4
        // at the lower right, which fixes both columns and both lines.
        QVERIFY(an(d.textSuchen(u"F1"_s), 121 - 3, y - 2));
        QVERIFY(an(f4, 121 + 5, y + 2));
        QVERIFY(qAbs(f4.groesse / Massstab - 7) < 0.01);
    }

    // The heading of the class plan is printed even without a class, but its body is not: the
    // period number "1." is missing.
    void aTeacherWithoutAClassGetsAnEmptyClassPlan()
    {
        faecherSchreiben({fach(u"M"_s, 1)});
        Testhilfen::klassenSchreiben(Testhilfen::lehrerplanSchule({{"7a", 1, "M", "Mü"}}));
        AktLehrer = gespeichert(Testhilfen::lehrer(u"Mü"_s));
        Aufzeichnungsziel d = a4();
        SeiteEinrichtenOffen = true;
        SchulamtsformularDrucken(d, 1);
        QVERIFY(!d.textSuchen(u"PLAN der Klasse"_s).text.isEmpty());
        QVERIFY(d.textSuchen(u"1."_s).text.isEmpty());
        QVERIFY(!d.textSuchen(u"PLAN des Lehrers"_s).text.isEmpty());
    }

    // Three teachers cover the three outcomes of one job: Mü's form is declined at the warning, Fs
    // has a school type without a subject file, and Ka's form is printed.
    void declinedWarningDropsOnlyThatTeachersForm()
    {
        // "Rel" has no position; positions 28 to 30 leave no room for it.
        faecherSchreiben({fach(u"Rel"_s, 0), fach(u"X1"_s, 28), fach(u"X2"_s, 29), fach(u"X3"_s, 30)});
        // The two Rel lessons become the 2.0 hours named in the warning.
        Testhilfen::klassenSchreiben(Testhilfen::lehrerplanSchule({{"7a", 1, "Rel", "Mü"}, {"7a", 2, "Rel", "Mü"}}));
        LehrerSatz mue = Testhilfen::lehrer(u"Mü"_s);
        mue.Name = u"Müller"_s;
        LehrerSatz ka = Testhilfen::lehrer(u"Ka"_s);
        ka.Name = u"Kahl"_s;
        // School type 9 has no subject file, so this form cannot be built at all.
        LehrerSatz fs = Testhilfen::lehrer(u"Fs"_s, 9);
        fs.Name = u"Fremd"_s;
        Testhilfen::dateiSchreiben(PfadLEH, saetzeBytes(QList<LehrerSatz>{mue, fs, ka}));
        // The answers are used up in the order of the messages: "Nein" for Mü's warning, then "Ok"
        // for the message about Fs.
        t_->dialoge.antworten << Antwort::Nein << Antwort::Ok;
        // This call goes past the printer dialog, so the test sets the number of copies itself.
        Kopien = 1;
        Aufzeichnungsziel d = a4();
        SchulamtsformulareDrucken({u"Mü"_s, u"Fs"_s, u"Ka"_s}, 1, d);
        // KillDoc discards Mü's form and EndDoc finishes Ka's. Fs leaves no entry, because its
        // form never reaches the printer.
        QCOMPARE(d.protokoll.filter(u"Doc"_s), (QStringList{u"KillDoc"_s, u"EndDoc"_s}));
        QCOMPARE(t_->dialoge.gezeigt.size(), 2);
        const Meldung& w = t_->dialoge.gezeigt[0];
        QCOMPARE(w.titel, u"Warnung..."_s);
        // On a printer the warning is a question; in the preview it can only be acknowledged.
        QCOMPARE(w.knoepfe, Knoepfe::JaNein);
        QVERIFY(w.text.contains(u"Müller"_s));
        QVERIFY(w.text.contains(u"Lehrauftrag :Rel  mit  2.0 Stunden wurde nicht gezählt!"_s));
        QVERIFY(w.text.endsWith(u"Trotzdem anzeigen bzw. drucken??"_s));
        QVERIFY(t_->dialoge.gezeigt[1].text.contains(u"Fremd"_s));
        QVERIFY(t_->dialoge.gezeigt[1].text.contains(u"Für diese Schulart gibt es keine Fächerdatei!"_s));
        // Nothing of Müller's form, all of Kahl's.
        QVERIFY(texte(d).filter(u"Müller"_s).isEmpty());
        QVERIFY(!texte(d).filter(u"Kahl"_s).isEmpty());
    }

    void declinedWarningLeavesNothingInThePdfFile()
    {
        if (!Testhilfen::pdfWerkzeugeDa())
            QSKIP("pdftotext/pdfinfo missing");
        faecherSchreiben({fach(u"Rel"_s, 0), fach(u"X1"_s, 28), fach(u"X2"_s, 29), fach(u"X3"_s, 30)});
        Testhilfen::klassenSchreiben(Testhilfen::lehrerplanSchule({{"7a", 1, "Rel", "Mü"}}));
        // The form to be declined comes second, after a page has already been produced, so
        // dropping it must neither lose Ka's page nor leave a blank one behind.
        Testhilfen::lehrerSchreiben({u"Ka"_s, u"Mü"_s});
        const QString datei = t_->jahr.daten(u"abgelehnt.pdf"_s);
        // Takes the place of the printer dialog: it directs the printer to a PDF file and returns
        // true, as if the user had accepted.
        DruckerdialogHakenSetzen([&datei](QPrinter& drucker) {
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(datei);
            return true;
        });
        t_->dialoge.antworten << Antwort::Nein;
        // The job counts as printed as long as one form came out, even though another was
        // declined.
        QVERIFY(SchulamtsformulareAusdrucken(nullptr, {u"Ka"_s, u"Mü"_s}, 1));
        const Testhilfen::Pdfinhalt pdf = Testhilfen::pdfLesen(datei);
        QCOMPARE(pdf.fehler, QString());
        QCOMPARE(pdf.seiten, 1);
        QVERIFY(pdf.text.contains(u"Name Ka"_s));
        QVERIFY(!pdf.text.contains(u"Name Mü"_s));
    }

    // Every teacher's form dropped on "Nein": the job prints nothing, not an empty page.
    void everyFormDeclinedLeavesNoPdfFile()
    {
        faecherSchreiben({fach(u"Rel"_s, 0), fach(u"X1"_s, 28), fach(u"X2"_s, 29), fach(u"X3"_s, 30)});
        Testhilfen::klassenSchreiben(Testhilfen::lehrerplanSchule({{"7a", 1, "Rel", "Mü"}}));
        Testhilfen::lehrerSchreiben({u"Mü"_s});
        const QString datei = t_->jahr.daten(u"abgelehnt.pdf"_s);
        DruckerdialogHakenSetzen([&datei](QPrinter& drucker) {
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(datei);
            return true;
        });
        t_->dialoge.antworten << Antwort::Nein;
        SchulamtsformulareAusdrucken(nullptr, {u"Mü"_s}, 1);
        QCOMPARE(t_->dialoge.gezeigt.size(), 1);
        // The file must not even be created, so the output may not be opened before a form is
        // certain to be printed.
        QVERIFY(!QFile::exists(datei));
    }

    // A teacher whose school type has no subject file is named before the printer dialog; when
    // no form is left, no dialog opens and nothing is printed.
    void formsWithoutASubjectFileAreSaidBeforeThePrinterDialog_data()
    {
        QTest::addColumn<QStringList>("lehrer");
        QTest::addColumn<int>("seiten");
        QTest::newRow("every form dropped") << QStringList{u"Fs"_s} << 0;
        QTest::newRow("one of two dropped") << QStringList{u"Fs"_s, u"Ka"_s} << 1;
    }
    void formsWithoutASubjectFileAreSaidBeforeThePrinterDialog()
    {
        QFETCH(QStringList, lehrer);
        QFETCH(int, seiten);
        faecherSchreiben({fach(u"M"_s, 1)});
        Testhilfen::klassenSchreiben(Testhilfen::lehrerplanSchule({{"7b", 2, "M", "Ka"}}));
        LehrerSatz ka = Testhilfen::lehrer(u"Ka"_s);
        LehrerSatz fs = Testhilfen::lehrer(u"Fs"_s, 9);
        fs.Name = u"Fremd"_s;
        Testhilfen::dateiSchreiben(PfadLEH, saetzeBytes(QList<LehrerSatz>{ka, fs}));
        const QString datei = t_->jahr.daten(u"formulare.pdf"_s);
        int dialoge = 0;
        // Stays -1 if the hook never runs; otherwise it holds the number of messages shown by the
        // time the dialog opened, which proves the order of the two.
        qsizetype meldungenDavor = -1;
        DruckerdialogHakenSetzen([&](QPrinter& drucker) {
            ++dialoge;
            meldungenDavor = t_->dialoge.gezeigt.size();
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(datei);
            return true;
        });
        // The result says whether anything was printed: false when Fs is the only teacher, true
        // when Ka's form remains.
        QCOMPARE(SchulamtsformulareAusdrucken(nullptr, lehrer, 1), seiten > 0);
        QCOMPARE(t_->dialoge.gezeigt.size(), 1);
        QVERIFY(t_->dialoge.gezeigt[0].text.contains(u"Fremd"_s));
        QVERIFY(t_->dialoge.gezeigt[0].text.endsWith(u"Für diese Schulart gibt es keine Fächerdatei!"_s));
        // With no form left the user is not asked for a printer at all.
        QCOMPARE(dialoge, seiten > 0 ? 1 : 0);
        QCOMPARE(QFile::exists(datei), seiten > 0);
        if (seiten > 0) {
            QCOMPARE(meldungenDavor, 1);
            // Just the page count needs the PDF tools; the other checks run without them.
            if (Testhilfen::pdfWerkzeugeDa())
                QCOMPARE(Testhilfen::pdfLesen(datei).seiten, seiten);
        }
    }

    void warningInThePreviewHasOkAlone()
    {
        faecherSchreiben({fach(u"Rel"_s, 0), fach(u"X1"_s, 28), fach(u"X2"_s, 29), fach(u"X3"_s, 30)});
        Testhilfen::klassenSchreiben(Testhilfen::lehrerplanSchule({{"7a", 1, "Rel", "Mü"}}));
        AktLehrer = gespeichert(Testhilfen::lehrer(u"Mü"_s));
        // Constructed without the printer arguments used in a4(), so the form is drawn as a
        // preview.
        Aufzeichnungsziel vorschau;
        SeiteEinrichtenOffen = true;
        t_->dialoge.antworten << Antwort::Nein << Antwort::Ok;
        SchulamtsformularDrucken(vorschau, 1);
        QCOMPARE(t_->dialoge.gezeigt.size(), 2);
        // The warning is the second message here. It has no question to decline, so the form is
        // drawn to its end, as the heading of the class plan shows.
        QCOMPARE(t_->dialoge.gezeigt[1].knoepfe, Knoepfe::Ok);
        QVERIFY(!t_->dialoge.gezeigt[1].text.contains(u"Trotzdem"_s));
        QVERIFY(!vorschau.textSuchen(u"PLAN der Klasse"_s).text.isEmpty());
    }

    void twoFormsIntoOnePdfFile()
    {
        if (!Testhilfen::pdfWerkzeugeDa())
            QSKIP("pdftotext/pdfinfo missing");
        faecherSchreiben({fach(u"M"_s, 1)});
        Testhilfen::klassenSchreiben(Testhilfen::lehrerplanSchule({{"7a", 1, "M", "Mü"}, {"7b", 2, "M", "Ka"}}));
        Testhilfen::lehrerSchreiben({u"Mü"_s, u"Ka"_s});
        const QString datei = t_->jahr.daten(u"formulare.pdf"_s);
        DruckerdialogHakenSetzen([&datei](QPrinter& drucker) {
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(datei);
            return true;
        });
        QVERIFY(SchulamtsformulareAusdrucken(nullptr, {u"Mü"_s, u"Ka"_s}, 1));
        const Testhilfen::Pdfinhalt pdf = Testhilfen::pdfLesen(datei);
        QCOMPARE(pdf.fehler, QString());
        // Both forms go into one job with one page each; the heading counted below appears once
        // per form, so neither page is empty or a repeat within the other.
        QCOMPARE(pdf.seiten, 2);
        QCOMPARE(pdf.text.count(u"LEHRAUFTRAG"_s), 2);
    }
};

// Supplies main() for this test program; the moc code is included after it because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(TestSchulamtsformular)
#include "tst_Schulamtsformular.moc"
