// The subject list and the subject groups ("Fachschaften") on the recording target (a 600 dpi
// printer whose printable area is the whole paper: page x lies at target x - 20, page y at
// target y - 10), and the subject groups in a real PDF file.

#include "core/Fensterzustand.h"
#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "printing/Fachlisten.h"
#include "printing/Listendruck.h"
#include "printing/ModDruck.h"
#include "tests/printing/Listentest.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Pdfinhalt.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Stundenplanbau.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>

using namespace Testhilfen;

Q_DECLARE_METATYPE(std::vector<LehrerSatz>)

namespace {

constexpr double Zeile = 246.0 / 50; // 4.92 mm

LehrerSatz befaehigt(const QString& kurz, const QString& faecher, int schulart = 1)
{
    LehrerSatz l = lehrer(kurz, schulart);
    l.Lehrbefaehigung = faecher;
    return l;
}

// Teachers with their actual subjects, one row each.
LehrerSatz unterrichtend(const QString& kurz, const QStringList& faecher, const QString& befaehigung = {})
{
    LehrerSatz l = befaehigt(kurz, befaehigung);
    for (int a = 1; a <= faecher.size(); ++a)
        l.Lehrauftrag[a].Fach = faecher[a - 1];
    return gespeichert(l);
}

std::vector<FachSatz> faecher(const QStringList& kurz)
{
    std::vector<FachSatz> liste;
    for (const QString& k : kurz)
        liste.push_back(gespeichert(fach(k, QStringLiteral("Fach ") + k)));
    return liste;
}

} // namespace

class TestFachlisten : public Listentestfall
{
    Q_OBJECT
private slots:
    void init()
    {
        Listentestfall::init();
        Profil.Zeile4 = QStringLiteral("Realschule Talheim");
        GewaehlteSchulart = 1;
    }

    void groupMembers_data()
    {
        QTest::addColumn<std::vector<LehrerSatz>>("lehrer");
        QTest::addColumn<bool>("ausStdPlan");
        QTest::addColumn<QStringList>("erwartet"); // per subject D, M, E: the members
        QTest::newRow("qualification, level range skipped, other school type never")
            << std::vector<LehrerSatz>{befaehigt("Ab", "D(5-7), M"), befaehigt("Bc", "E"),
                                       befaehigt("Cd", "D, M, E", 2)}
            << false << QStringList{"Ab", "Ab", "Bc"};
        QTest::newRow("a blank abbreviation ends the teachers")
            << std::vector<LehrerSatz>{befaehigt("Ab", "D"), befaehigt("", "D"), befaehigt("Cd", "D")} << false
            << QStringList{"Ab", "", ""};
        QTest::newRow("timetable: taught subjects only, qualification ignored")
            << std::vector<LehrerSatz>{unterrichtend("Ab", {"M"}, "D, M"), unterrichtend("Bc", {"E", "D"})} << true
            << QStringList{"Bc", "Ab", "Bc"};
    }
    void groupMembers()
    {
        QFETCH(std::vector<LehrerSatz>, lehrer);
        QFETCH(bool, ausStdPlan);
        QFETCH(QStringList, erwartet);
        const auto gruppen = FachschaftenErmitteln(faecher({"D", "M", "E", "", "Ku"}), lehrer, 1, ausStdPlan);
        QCOMPARE(gruppen.size(), size_t(3)); // the subjects after a blank one are not listed
        for (int i = 0; i < 3; ++i)
            QCOMPARE(gruppen[size_t(i)].lehrer.join(QLatin1Char(',')), erwartet[i]);
    }

    void subjectListRows()
    {
        subjectsWrite(faecher({"D", "M", "E", "", "Ku"}));
        const Aufzeichnungsziel d = listeAufzeichnen(4);
        QVERIFY(seitentexte(d.seiten[0]).contains(QStringLiteral("Liste der Fächer Realschule Talheim")));
        const Zeichenbefehl kopf = d.textSuchen(QStringLiteral("Nr"));
        QVERIFY(kopf.fett);
        QVERIFY(qAbs(Aufzeichnungsziel::rechtesEnde(kopf) - 20 - 6) < 1e-4);
        QCOMPARE(d.textSuchen(QStringLiteral("KZ")).x1 - 20, 8.0);
        QCOMPARE(d.textSuchen(QStringLiteral("Fach")).x1 - 20, 20.0);
        for (int k = 1; k <= 3; ++k) {
            const Zeichenbefehl nr = d.textSuchen(QStringLiteral("%1)").arg(k));
            QVERIFY(qAbs(Aufzeichnungsziel::rechtesEnde(nr) - 20 - 6) < 1e-4);
            QVERIFY2(qAbs(seitenY(nr) - (21 + k * Zeile)) < 1e-4, qPrintable(QString::number(seitenY(nr))));
        }
        const Zeichenbefehl name = d.textSuchen(QStringLiteral("Fach M"));
        QCOMPARE(name.x1 - 20, 20.0);
        QCOMPARE(name.groesse, 9.0);
        QVERIFY(!name.fett);
        QCOMPARE(d.textSuchen(QStringLiteral("M")).x1 - 20, 8.0);
        QVERIFY(d.textSuchen(QStringLiteral("Ku")).text.isEmpty());
        // A 0.2 mm rule under every row; the frame runs the full height.
        QList<double> regeln;
        for (const Zeichenbefehl& l : d.linien())
            if (l.y1 == l.y2 && l.y1 - 10 > 21.01) {
                QCOMPARE(l.linienBreite, 5);
                regeln << l.y1 - 10;
            }
        QCOMPARE(regeln.size(), 3);
        QVERIFY(qAbs(regeln.last() - (21 + 3 * Zeile)) < 1e-4);
        QCOMPARE(RahmenHoehe, 267.0f);
    }

    void groupRowShowsMembersAndCount()
    {
        subjectsWrite(faecher({"D", "M"}));
        teachersWrite({befaehigt("Ab", "D"), befaehigt("Bcd", "D,M")});
        const Aufzeichnungsziel d = listeAufzeichnen(7);
        QVERIFY(seitentexte(d.seiten[0]).contains(QStringLiteral("Fachschaften Realschule Talheim")));
        for (const auto& [kopf, x] : {std::pair{"KZ", 4.0}, {"Fach", 20.0}, {"Fachlehrer", 55.0}, {"Summe", 160.0}})
            QCOMPARE(d.textSuchen(QString::fromUtf8(kopf)).x1 - 20, x);
        const QList<Zeichenbefehl> t = d.texte();
        // Row 1: D, its name, Ab at 55, Bcd right after it, the count 2 right-aligned at 170.
        const auto zeile1 = [&](const QString& text) {
            for (const Zeichenbefehl& b : t)
                if (b.text == text && qAbs(seitenY(b) - (21 + Zeile)) < 1e-4)
                    return b;
            return Zeichenbefehl{};
        };
        const Zeichenbefehl ab = zeile1(QStringLiteral("Ab"));
        QCOMPARE(ab.x1 - 20, 55.0);
        QVERIFY(ab.fett);
        const Zeichenbefehl bcd = zeile1(QStringLiteral("Bcd"));
        QVERIFY(qAbs(bcd.x1 - (Aufzeichnungsziel::rechtesEnde(ab) + 1)) < 1e-4);
        const Zeichenbefehl zahl = zeile1(QStringLiteral("2"));
        QVERIFY(qAbs(Aufzeichnungsziel::rechtesEnde(zahl) - 20 - 170) < 1e-4);
        QVERIFY(zahl.fett);
        QCOMPARE(zeile1(QStringLiteral("D")).x1 - 20, 4.0);
        QCOMPARE(zeile1(QStringLiteral("Fach D")).x1 - 20, 20.0);
    }

    void manyMembersWrapAndTheListGoesOnOnTheNextPage()
    {
        // 49 subjects, the first taught by 75 teachers: their abbreviations need several lines,
        // so the 50 rows of the page do not hold the list.
        QStringList kurz;
        for (int i = 1; i <= 49; ++i)
            kurz << QStringLiteral("F%1").arg(i);
        subjectsWrite(faecher(kurz));
        std::vector<LehrerSatz> lehrer;
        for (int i = 1; i <= 75; ++i)
            lehrer.push_back(befaehigt(QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0')), "F1"));
        teachersWrite(lehrer);
        const Aufzeichnungsziel d = listeAufzeichnen(7);
        QCOMPARE(d.seiten.size(), 2);
        // Every teacher line starts at 55 after a teacher drawn at 165 or beyond.
        QList<double> zeilenY;
        for (const Zeichenbefehl& b : d.seiten[0])
            if (b.art == Zeichenbefehl::Text && b.text.startsWith(QLatin1Char('L')) && b.x1 - 20 == 55.0)
                zeilenY << seitenY(b);
        QVERIFY(zeilenY.size() >= 3);
        for (int i = 1; i < zeilenY.size(); ++i)
            QVERIFY(qAbs(zeilenY[i] - zeilenY[i - 1] - Zeile) < 1e-4);
        // The count stands on the last line of the subject's teachers, its rule under that line.
        const Zeichenbefehl zahl = d.textSuchen(QStringLiteral("75"));
        QVERIFY(qAbs(seitenY(zahl) - zeilenY.last()) < 1e-4);
        QVERIFY(qAbs(seitenY(d.textSuchen(QStringLiteral("F2"))) - zeilenY.last() - Zeile) < 1e-4);
        // Nothing below the frame; the next page has the header and the column headers again.
        for (const Seite& s : d.seiten)
            for (const Zeichenbefehl& b : s)
                QVERIFY2(b.y1 - 10 <= 267.0001 && b.y2 - 10 <= 267.0001, qPrintable(b.text));
        const QStringList zweite = seitentexte(d.seiten[1]);
        QVERIFY(zweite.contains(QStringLiteral("Fachschaften Realschule Talheim")));
        QVERIFY(zweite.contains(QStringLiteral("Fachlehrer")));
        QVERIFY(zweite.contains(QStringLiteral("F49")));
        QCOMPARE(d.protokoll.count(QStringLiteral("NewPage")), 1);
    }

    void groupsFromTheTimetableWriteNothing()
    {
        subjectsWrite(faecher({"D", "M"}));
        // Ab is qualified for German but teaches mathematics in 5a; the stored rows say German.
        LehrerSatz ab = befaehigt("Ab", "D");
        ab.Lehrauftrag[1].Fach = QStringLiteral("D");
        ab.Lehrauftrag[1].Std = QStringLiteral(" 4.0");
        teachersWrite({ab, befaehigt("Bc", "M")});
        Stundenplan plan{{"5a", 1, "M", "Ab"}, {"5a", 2, "M", "Ab"}};
        dateiSchreiben(PfadDAT, saetzeBytes(QList<KlasseSatz>(plan.klassen.begin(), plan.klassen.end())));
        const QByteArray vorher = dateiInhalt(PfadLEH);

        AusStdPlanFachschaft = true;
        const Aufzeichnungsziel d = listeAufzeichnen(7);
        QCOMPARE(dateiInhalt(PfadLEH), vorher);
        // D: nobody teaches it; M: Ab, not the qualified Bc.
        const Zeichenbefehl ab1 = d.textSuchen(QStringLiteral("Ab"));
        QVERIFY(qAbs(seitenY(ab1) - (21 + 2 * Zeile)) < 1e-4);
        QVERIFY(d.textSuchen(QStringLiteral("Bc")).text.isEmpty());
        const Zeichenbefehl null = d.textSuchen(QStringLiteral("0"));
        QVERIFY(qAbs(seitenY(null) - (21 + Zeile)) < 1e-4);
        QVERIFY(qAbs(Aufzeichnungsziel::rechtesEnde(null) - 20 - 170) < 1e-4);

        // Without the box the qualification counts again.
        AusStdPlanFachschaft = false;
        const Aufzeichnungsziel befaehigung = listeAufzeichnen(7);
        QVERIFY(qAbs(seitenY(befaehigung.textSuchen(QStringLiteral("Ab"))) - (21 + Zeile)) < 1e-4);
    }

    void subjectGroupsIntoPdf()
    {
        subjectsWrite(faecher({"D", "M"}));
        teachersWrite({befaehigt("Ab", "D"), befaehigt("Bcd", "D,M")});
        const QString datei = t_->jahr.daten(QStringLiteral("Fachschaften.pdf"));
        // The window's file is closed meanwhile: the list reads the year's subject file.
        DateiSchliessen(DateinummerProfil);
        ListeAlsPdf(datei, 7, 0, DateinummerProfil);
        const Pdfinhalt pdf = pdfLesen(datei);
        QVERIFY2(pdf.fehler.isEmpty(), qPrintable(pdf.fehler));
        QCOMPARE(pdf.seiten, 1);
        QVERIFY(pdf.papier.contains(QStringLiteral("(A4)")));
        for (const char* text : {"Fachschaften Realschule Talheim", "Fachlehrer", "Fach M", "Bcd"})
            QVERIFY2(pdf.text.contains(QString::fromUtf8(text)), qPrintable(pdf.text));
    }

private:
    void subjectsWrite(const std::vector<FachSatz>& liste)
    {
        QList<FachSatz> saetze(liste.begin(), liste.end());
        while (saetze.size() < FachSatz::Anzahl)
            saetze << gespeichert(fach(QString()));
        t_->listendatei(PfadFRS, saetze);
    }
    void teachersWrite(const std::vector<LehrerSatz>& liste)
    {
        QList<LehrerSatz> saetze(liste.begin(), liste.end());
        dateiSchreiben(PfadLEH, saetzeBytes(saetze));
    }
};

QTEST_MAIN(TestFachlisten)
#include "tst_Fachlisten.moc"
