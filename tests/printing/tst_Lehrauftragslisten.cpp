// The teacher lists with assignments and with load figures: the assignment groups on records, and
// both lists on the recording printer, planned and derived from the timetables.

#include "core/Dialogdienst.h"
#include "core/Puffer.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "printing/Lehrauftragslisten.h"
#include "printing/Listendruck.h"
#include "printing/ModDruck.h"
#include "printing/frmVorschau.h"
#include "tests/printing/Listentest.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Stundenplanbau.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>

namespace {

// Planned rows "Fach:Klasse1+Klasse2..." in rows 1, 2, ...; an empty entry leaves its row blank.
LehrerSatz geplant(const QStringList& zeilen)
{
    // List index r fills record row r + 1, because rows and classes count from 1: "M:5a" as the
    // first entry sets FachPlan of row 1 to "M" and its KlassePlan[1] to "5a". The actual fields
    // Fach and Klasse are not set here.
    LehrerSatz l = Testhilfen::lehrer(QStringLiteral("Mü"));
    l.Anrede = QStringLiteral("H.");
    l.Name = QStringLiteral("Müller");
    for (int r = 0; r < zeilen.size(); ++r) {
        if (zeilen[r].isEmpty())
            continue;
        const QStringList teile = zeilen[r].split(QLatin1Char(':'));
        l.Lehrauftrag[r + 1].FachPlan = teile[0];
        // value(1) gives an empty string when there is no colon, and SkipEmptyParts turns an empty
        // part into no class at all. "AG:" therefore stores the subject alone, while "D:5a+5b"
        // fills KlassePlan[1] and KlassePlan[2].
        const QStringList klassen = teile.value(1).split(QLatin1Char('+'), Qt::SkipEmptyParts);
        for (int k = 0; k < klassen.size(); ++k)
            l.Lehrauftrag[r + 1].KlassePlan[k + 1] = klassen[k];
    }
    return gespeichert(l);
}

QString gruppenText(const QList<Auftragsgruppe>& gruppen)
{
    QStringList teile;
    for (const Auftragsgruppe& g : gruppen)
        teile << g.fach + g.klassen;
    return teile.join(QLatin1Char(' '));
}

LehrerSatz konto(const QString& kurz, const QString& regel, const QString& bezahlt, const QString& verplant,
                 const QString& alt)
{
    LehrerSatz l = Testhilfen::lehrer(kurz);
    l.Name = kurz;
    l.Deputat.RegelStd = regel;
    l.Deputat.BezahltStd = bezahlt;
    l.Deputat.VerplantStd = verplant;
    l.Deputat.AusgleichAlt = alt;
    return gespeichert(l);
}

} // namespace

// The tests build records, hand them to t_->lehrerliste with a list number (3 for the assignments,
// 4 for the load figures) and look up the recorded drawing commands. The globals
// AusStdPlanLehrauftraege and AusStdPlanDeputate switch from planned to timetable figures. One
// test sets both and leaves them on, while the test after it expects planned figures, so the tests
// rely on a reset between them.
class TestLehrauftragslisten : public Listentestfall
{
    Q_OBJECT
private slots:
    void assignmentGroups_data()
    {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QString>("erwartet");
        // Successive rows of one subject share a group, their classes joined by a comma: "M:5a"
        // and "M:6b" give "M5a,6b". Coupled classes of one row write their common level once, so
        // "5a+5b" becomes "5ab".
        QTest::newRow("subject runs, coupled class of the same level")
            << QStringList{"M:5a", "M:6b", "D:5a+5b"} << "M5a,6b D5ab";
        QTest::newRow("three classes of one level") << QStringList{"E:5a+5b+5c"} << "E5abc";
        QTest::newRow("coupled class of another level") << QStringList{"E:5a+6b+6c"} << "E5a6bc";
        QTest::newRow("rows of one subject apart make two groups")
            << QStringList{"M:5a", "D:6b", "M:7c"} << "M5a D6b M7c";
        // Rows 3 and 4 are filled but must not appear: the first row without a subject ends the
        // evaluation.
        QTest::newRow("a blank subject ends the line") << QStringList{"M:5a", "", "D:6b", "E:7c"} << "M5a";
        QTest::newRow("working group without class") << QStringList{"AG:"} << "AG";
    }
    void assignmentGroups()
    {
        QFETCH(QStringList, zeilen);
        QFETCH(QString, erwartet);
        // The false selects the planned fields, the ones geplant fills.
        QCOMPARE(gruppenText(Auftragsgruppen(geplant(zeilen), false)), erwartet);
    }

    void plannedAssignmentLine()
    {
        const Aufzeichnungsziel d = t_->lehrerliste({geplant({"M:5a", "M:6b", "D:5a+5b"})}, 3);
        QVERIFY(texte(d).contains(QStringLiteral("Lehrerliste mit geplanten Lehraufträgen")));
        QCOMPARE(seitenX(d.textSuchen(QStringLiteral("Geplante Lehraufträge im Schuljahr: 2026/27"))), 37.0);
        const Zeichenbefehl m = d.textSuchen(QStringLiteral("M"));
        const Zeichenbefehl mk = d.textSuchen(QStringLiteral("5a,6b"));
        const Zeichenbefehl dd = d.textSuchen(QStringLiteral("D"));
        const Zeichenbefehl dk = d.textSuchen(QStringLiteral("5ab"));
        QCOMPARE(seitenX(m), 37.0);
        QVERIFY(m.fett && !mk.fett);
        QCOMPARE(m.groesse, 8.0);
        QCOMPARE(mk.groesse, 8.0);
        // The classes start where the bold subject ends, so the two read as one word, and the next
        // group follows after a gap of 3. The ends depend on measured text widths, hence the
        // tolerance.
        QVERIFY(qAbs(mk.x1 - Aufzeichnungsziel::rechtesEnde(m)) < 1e-3);
        QVERIFY(qAbs(dd.x1 - (Aufzeichnungsziel::rechtesEnde(mk) + 3)) < 1e-3);
        QVERIFY(qAbs(dk.x1 - Aufzeichnungsziel::rechtesEnde(dd)) < 1e-3);
        // The header band ends at 21 and a row is 4.1 high, which puts the baseline of row 1 at
        // 25.1.
        QVERIFY(qAbs(seitenY(m) - 25.1) < 1e-4);
        QCOMPARE(seitenX(d.textSuchen(QStringLiteral("H.Müller"))), 4.0);
    }

    void overlongLineStaysInsideTheFrame()
    {
        // Twenty different subjects with three classes each, so no rows merge and the line is too
        // wide for size 8. Row 1 becomes "F1:6a+6b+7c", since arg replaces both %2 at once.
        QStringList zeilen;
        for (int r = 1; r <= 20; ++r)
            zeilen << QStringLiteral("F%1:%2a+%2b+%3c").arg(r).arg(5 + r % 5).arg(6 + r % 4);
        const Aufzeichnungsziel d = t_->lehrerliste({geplant(zeilen)}, 3);
        const Zeichenbefehl letzte = d.textSuchen(QStringLiteral("F20"));
        // A search without a hit gives a command with an empty text, so this shows that the last
        // group was drawn and not cut off.
        QVERIFY(!letzte.text.isEmpty());
        double ende = 0;
        for (const Zeichenbefehl& t : d.texte())
            if (seitenY(t) > 21)
                ende = qMax(ende, Aufzeichnungsziel::rechtesEnde(t) - 20);
        // 180 is the right edge of the frame. The line keeps to it by a smaller font, as the next
        // check shows.
        QVERIFY2(ende <= 180, qPrintable(QString::number(ende)));
        QVERIFY(letzte.groesse < 8);
    }

    void currentAssignmentsComeFromTheTimetablesAndWriteNothing()
    {
        using Testhilfen::Stunde;
        // Four lessons of one teacher: two of M in 5a, one of D in 6b and one AG under the class
        // name "AGKl". The two M lessons must end up as one assignment, and AGKl must not be
        // printed as a class.
        Testhilfen::Stundenplan plan{
            {"5a", 1, "M", "Mü"}, {"5a", 2, "M", "Mü"}, {"6b", 3, "D", "Mü"}, {"AGKl", 4, "AG", "Mü"}};
        stundenplanSchreiben(plan.klassen, {"M", "D", "AG"});
        // The planned E in 7a must not show up in the current list.
        LehrerSatz l = geplant({"E:7a"});
        l.Deputat.BezahltStd = QStringLiteral("25.0");
        t_->lehrerSchreiben({l});
        // The file is read before the lists are made and compared byte for byte at the end.
        // Written back, the figures derived from the timetables would replace the stored ones.
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadLEH);

        AusStdPlanLehrauftraege = true;
        Aufzeichnungsziel d = t_->lehrerliste({l}, 3);
        QVERIFY(texte(d).contains(QStringLiteral("Lehrerliste mit aktuellen Lehraufträgen")));
        QVERIFY(texte(d).contains(QStringLiteral("Lehraufträge im aktuellen Stundenplan")));
        // Size 8 singles out the assignment line on this page, so filtering by it gives subjects
        // and classes in drawing order. The AG is followed by an empty text in place of its class.
        QStringList zeile;
        for (const Zeichenbefehl& t : d.texte())
            if (t.groesse == 8)
                zeile << t.text;
        QCOMPARE(zeile, QStringList({"M", "5a", "D", "6b", "AG", ""}));

        AusStdPlanDeputate = true;
        d = t_->lehrerliste({l}, 4);
        QVERIFY(texte(d).contains(QStringLiteral("Lehrerliste mit aktuellen Deputatszahlen")));
        QCOMPARE(seitenX(d.textSuchen(QStringLiteral("Unter"))), 60.5);
        QCOMPARE(seitenX(d.textSuchen(QStringLiteral("AgNeu"))), 70.5);
        // Four timetable lessons give 4.0, and the 25.0 paid hours less these 4.0 give 21.0. The
        // two columns sit where the planned list has vpStd and ofStd.
        QVERIFY(qAbs(Aufzeichnungsziel::rechtesEnde(d.textSuchen(QStringLiteral("4.0"))) - 20 - 69.5) < 1e-3);
        QVERIFY(qAbs(Aufzeichnungsziel::rechtesEnde(d.textSuchen(QStringLiteral("21.0"))) - 20 - 79.5) < 1e-3);
        QCOMPARE(Testhilfen::dateiInhalt(PfadLEH), vorher);
    }

    void loadFiguresRow()
    {
        LehrerSatz l = konto(QStringLiteral("Mü"), QStringLiteral(" 0.0"), QStringLiteral("25.0"),
                             QStringLiteral("23.5"), QStringLiteral("-2.5"));
        l.Deputat.ErmaessigungStd = QStringLiteral(" 1.5");
        // The reduction stands in place 2 while place 1 stays blank, so the list in brackets has
        // to skip the gap.
        l.Ermaessigung.Art[2] = QStringLiteral("SL");
        l.Ermaessigung.Std[2] = QStringLiteral(" 1.5");
        const Aufzeichnungsziel d = t_->lehrerliste({gespeichert(l)}, 4);
        QVERIFY(texte(d).contains(QStringLiteral("Lehrerliste mit geplanten Deputatszahlen")));
        QCOMPARE(seitenX(d.textSuchen(QStringLiteral("vpStd"))), 60.5);
        QCOMPARE(seitenX(d.textSuchen(QStringLiteral("ofStd"))), 70.5);
        // Figures are right-aligned, so a column is identified by the right end of its text; 20 is
        // the offset between target x and page x.
        const auto rechts = [&](const QString& t) { return Aufzeichnungsziel::rechtesEnde(d.textSuchen(t)) - 20; };
        const Zeichenbefehl bezahlt = d.textSuchen(QStringLiteral("25"));
        QVERIFY(bezahlt.fett);
        QVERIFY(qAbs(rechts(QStringLiteral("25")) - 59) < 1e-3);
        QVERIFY(qAbs(rechts(QStringLiteral("23.5")) - 69.5) < 1e-3);
        QVERIFY(qAbs(rechts(QStringLiteral("-2.5")) - 89.5) < 1e-3);
        QVERIFY(qAbs(rechts(QStringLiteral("1.5")) - 98) < 1e-3);
        const Zeichenbefehl liste = d.textSuchen(QStringLiteral("(SL1.5)"));
        QCOMPARE(seitenX(liste), 98.5);
        QCOMPARE(liste.groesse, 6.0);
        QVERIFY(qAbs(seitenY(liste) - 24.6) < 1e-4);
        // RegelStd 0 leaves the RegM column empty: no text ends at 49.
        for (const Zeichenbefehl& t : d.texte())
            QVERIFY(qAbs(Aufzeichnungsziel::rechtesEnde(t) - 20 - 49) > 1e-3);
    }

    void sumsRowWithTheGermanComma_data()
    {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("seite");
        QTest::addColumn<double>("grundlinie");
        QTest::addColumn<QString>("verplant");
        // Twenty rows end at 21 + 20 * 4.1 = 103, and the sums stand one row height lower at
        // 107.1. The planned hours add up to 20 * 12.5 = 250.
        QTest::newRow("20 teachers: under the table") << 20 << 0 << 107.1 << "250,0";
        // Sixty rows reach 21 + 60 * 4.1 = 267, the lower limit of the page, so the sums take the
        // place of row 1 on the page with index 1.
        QTest::newRow("60 teachers: on a new page") << 60 << 1 << 25.1 << "750,0";
    }
    void sumsRowWithTheGermanComma()
    {
        QFETCH(int, anzahl);
        QFETCH(int, seite);
        QFETCH(double, grundlinie);
        QFETCH(QString, verplant);
        QList<LehrerSatz> liste;
        for (int i = 1; i <= anzahl; ++i)
            liste << konto(QStringLiteral("L%1").arg(i), QStringLiteral("27.0"), QStringLiteral("25.0"),
                           QStringLiteral("12.5"), i == 1 ? QStringLiteral("-2.5") : QStringLiteral(" 0.0"));
        const Aufzeichnungsziel d = t_->lehrerliste(liste, 4);
        QCOMPARE(d.seiten.size(), seite + 1);
        const Zeichenbefehl summen = d.textSuchen(QStringLiteral("Summen:"));
        QVERIFY(summen.fett);
        QVERIFY(qAbs(seitenY(summen) - grundlinie) < 1e-3);
        // The command found does not tell its page, so the expected page is searched for the same
        // text.
        bool aufSeite = false;
        for (const Zeichenbefehl& b : d.seiten[seite])
            aufSeite = aufSeite || b.text == summen.text;
        QVERIFY(aufSeite);
        const auto rechts = [&](const QString& t) { return Aufzeichnungsziel::rechtesEnde(d.textSuchen(t)) - 20; };
        // The paid hours add up to a whole number without decimals, 500 or 1500. The other sums
        // carry a comma where the rows have a point, which lets the searches below tell "-2,5" in
        // the sums row from "-2.5" in a teacher's row.
        QVERIFY(qAbs(rechts(QString::number(25 * anzahl)) - 59) < 1e-3);
        QVERIFY(qAbs(rechts(verplant) - 69) < 1e-3);
        QVERIFY(qAbs(rechts(QStringLiteral("-2,5")) - 89.5) < 1e-3); // the negative balance lowers sum 4
        QVERIFY(texte(d).contains(QStringLiteral("-2.5")));          // the row as stored
        QVERIFY(qAbs(rechts(QStringLiteral("0,0")) - 79.5) < 1e-3);  // zero sums are shown
        QVERIFY(qAbs(rechts(QStringLiteral("12.5")) - 69.5) < 1e-3);
        // The row is framed on both sides and closed below; nothing lies below the frame.
        int seiten = 0;
        for (const Zeichenbefehl& l : d.linien())
            if (l.x1 == l.x2 && qAbs(l.y2 - 10 - grundlinie) < 1e-3)
                ++seiten;
        QVERIFY(seiten >= 2);
        for (const Seite& s : d.seiten)
            for (const Zeichenbefehl& b : s)
                QVERIFY(b.y1 - 10 <= 267.001 && b.y2 - 10 <= 267.001);
        // Command 0 of a page is the school line and command 1 the title, so the new page starts
        // with the repeated header.
        if (seite == 1)
            QCOMPARE(d.seiten[1][1].text, QStringLiteral("Lehrerliste mit geplanten Deputatszahlen"));
    }

    void sumsOfTheListedTeachersBelowTheTable()
    {
        QList<LehrerSatz> liste;
        for (int i = 1; i <= 3; ++i) {
            LehrerSatz l = konto(QStringLiteral("L%1").arg(i), QStringLiteral("27.0"), QStringLiteral("25.0"),
                                 QStringLiteral("12.5"), QStringLiteral(" 0.0"));
            l.Schulart = i == 3 ? QStringLiteral("2 ") : QStringLiteral("1 ");
            liste << l;
        }
        // With "J" the list asks for the school type, so the answer has to be queued before the
        // call. The 1 drops teacher 3, who has type 2.
        Profil.MehrereSchularten = QStringLiteral("J");
        t_->dialoge.eingaben << QStringLiteral("1");
        const Aufzeichnungsziel d = t_->lehrerliste(liste, 4);
        // Teacher 3 is not listed: its row stays empty, and the sums (of teachers 1 and 2) follow the table.
        QVERIFY(!texte(d).contains(QStringLiteral("L3")));
        // The row of teacher 3 is kept free, so the sums stand in row 4, at 37.4. Two teachers
        // give 2 * 25 = 50 and 2 * 12.5 = 25,0; with the third they would be 75 and 37,5.
        QVERIFY(qAbs(seitenY(d.textSuchen(QStringLiteral("Summen:"))) - (4 * 4.1 + 21)) < 1e-3);
        QVERIFY(texte(d).contains(QStringLiteral("50")));
        QVERIFY(texte(d).contains(QStringLiteral("25,0")));
    }

    void sumsPageInThePreview()
    {
        QList<LehrerSatz> liste;
        for (int i = 1; i <= 60; ++i)
            liste << konto(QStringLiteral("L%1").arg(i), QStringLiteral("27.0"), QStringLiteral("25.0"),
                           QStringLiteral("12.5"), QStringLiteral(" 0.0"));
        // The preview is given no records, so they have to be in the teacher file before it is
        // opened. The reply is likewise queued ahead of the call.
        t_->lehrerSchreiben(liste);
        t_->dialoge.antworten << Antwort::Nein;
        ListeVorschauen(1, 4, DateinummerProfil);
        frmVorschau* f = Fenster::geladenes<frmVorschau>();
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->AzPicVor, int16_t(1));
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("lbSeite_1"))->text(), QStringLiteral("Seite 2 von 2"));
        // The cast to a reference throws if the preview draws on another kind of target. seiten
        // refers into the form's target, so it is read before entladen.
        const auto& seiten = dynamic_cast<const Aufzeichnungsziel&>(f->ziel()).seiten;
        QStringList zweite;
        for (const Zeichenbefehl& b : seiten[1])
            zweite << b.text;
        QVERIFY(zweite.contains(QStringLiteral("Summen:")));
        QVERIFY(zweite.contains(QStringLiteral("Lehrerliste mit geplanten Deputatszahlen")));
        f->entladen();
        Testhilfen::entladeneFreigeben();
    }

    void assignmentListsIntoPdf()
    {
        LehrerSatz l = geplant({"M:5a", "M:6b", "D:5a+5b"});
        l.Deputat.BezahltStd = QStringLiteral("25.0");
        l.Deputat.ErmaessigungStd = QStringLiteral(" 1.5");
        l.Ermaessigung.Art[1] = QStringLiteral("SL");
        l.Ermaessigung.Std[1] = QStringLiteral(" 1.5");
        t_->lehrerSchreiben({gespeichert(l)});
        const QString auftraege = t_->pdf(1, 3).text;
        QVERIFY2(auftraege.contains(QStringLiteral("Lehrerliste mit geplanten Lehraufträgen")), qPrintable(auftraege));
        // The text comes out in one piece because the classes begin exactly where the subject
        // ends.
        QVERIFY2(auftraege.contains(QStringLiteral("M5a,6b")), qPrintable(auftraege));
        QVERIFY(auftraege.contains(QStringLiteral("D5ab")));
        const QString deputate = t_->pdf(1, 4).text;
        QVERIFY2(deputate.contains(QStringLiteral("(SL1.5)")), qPrintable(deputate));
        QVERIFY(deputate.contains(QStringLiteral("Summen:")));
    }
};

QTEST_MAIN(TestLehrauftragslisten)
#include "tst_Lehrauftragslisten.moc"
