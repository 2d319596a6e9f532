// Every list of a school year at full capacity, drawn on the recording printer: no text runs into
// a neighbouring text or across a column rule, however wide the year's numbers and names grow.

#include "bench/Vollesjahr.h"
#include "core/Fensterzustand.h"
#include "core/Jahresdateien.h"
#include "core/Jahresroutinen.h"
#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Suchen.h"
#include "core/Zahlen.h"
#include "platform/SkriptDialoge.h"
#include "printing/ModDruck.h"
#include "tests/printing/Listentest.h"

#include <QtTest>

namespace {

constexpr double Spiel = 0.05; // mm: rounding of the font metrics

struct Ausdehnung
{
    double links, rechts, oben, unten;
};

// A text's box: its advance across, and its cap height above the baseline.
Ausdehnung ausdehnung(const Zeichenbefehl& t)
{
    const double hoehe = t.groesse * 25.4 / 72 * 0.7;
    return {t.x1, Aufzeichnungsziel::rechtesEnde(t), t.y1 - hoehe, t.y1};
}

bool ueberlappt(double a1, double a2, double b1, double b2)
{
    return qMin(a2, b2) - qMax(a1, b1) > Spiel;
}

// Texts that run into each other or across a vertical rule, one line each.
QStringList kollisionen(const Seite& seite)
{
    QList<Zeichenbefehl> texte, regeln;
    for (const Zeichenbefehl& b : seite) {
        if (b.art == Zeichenbefehl::Text && qRgb(qRed(b.farbe), qGreen(b.farbe), qBlue(b.farbe)) == qRgb(255, 255, 255)) {
            // Text in white covers the same text drawn there before (the short plan's dot under an "H").
            texte.removeIf([&b](const Zeichenbefehl& t) {
                return t.text == b.text && qAbs(t.x1 - b.x1) < 1e-3 && qAbs(t.y1 - b.y1) < 1e-3;
            });
        } else if (b.art == Zeichenbefehl::Text && !b.text.trimmed().isEmpty())
            texte << b;
        else if (b.art == Zeichenbefehl::Linie && qAbs(b.x1 - b.x2) < 1e-6)
            regeln << b;
    }
    // Top down, so that only texts whose lines overlap are compared.
    std::vector<std::pair<Ausdehnung, const Zeichenbefehl*>> boxen;
    for (const Zeichenbefehl& t : std::as_const(texte))
        boxen.emplace_back(ausdehnung(t), &t);
    std::sort(boxen.begin(), boxen.end(), [](const auto& a, const auto& b) { return a.first.oben < b.first.oben; });
    QStringList fehler;
    for (size_t i = 0; i < boxen.size(); ++i) {
        const auto& [a, t] = boxen[i];
        for (size_t j = i + 1; j < boxen.size() && boxen[j].first.oben < a.unten - Spiel; ++j) {
            const Ausdehnung& b = boxen[j].first;
            if (ueberlappt(a.links, a.rechts, b.links, b.rechts) && ueberlappt(a.oben, a.unten, b.oben, b.unten))
                fehler << QStringLiteral("\"%1\" runs into \"%2\" at y %3")
                              .arg(t->text, boxen[j].second->text)
                              .arg(t->y1 - 10);
        }
        for (const Zeichenbefehl& r : std::as_const(regeln)) {
            const double x = r.x1;
            if (x - a.links > Spiel && a.rechts - x > Spiel &&
                ueberlappt(a.oben, a.unten, qMin(r.y1, r.y2), qMax(r.y1, r.y2)))
                fehler
                    << QStringLiteral("\"%1\" crosses the rule at x %2, y %3").arg(t->text).arg(x - 20).arg(t->y1 - 10);
        }
    }
    return fehler;
}

// The file a list reads, as the window that prints it hands it over.
int16_t listendatei(int druckArt)
{
    switch (druckArt) {
    case 2:
        return RaumdateiOeffnen(0);
    case 3:
        return KlassendateiOeffnen(0);
    case 4:
    case 5:
    case 7:
        return FachdateiOeffnen(GewaehlteSchulart, 0);
    default:
        return LehrerdateiOeffnen(0);
    }
}

} // namespace

class TestListenspalten : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        dialoge_ = std::make_unique<SkriptDialoge>();
        jahr_ = std::make_unique<Vollesjahr>();
        // Every teacher with an account and reductions in every field; every third one with the
        // widest values the fields take.
        const int16_t datei = LehrerdateiOeffnen(0);
        for (int n = 1; n <= Vollesjahr::Lehrer; ++n) {
            LehrerSatz l = SatzLesen<LehrerSatz>(datei, n);
            DeputatSatz& d = l.Deputat;
            const bool breit = n % 3 == 0;
            d.RegelStd = breit ? QStringLiteral("9999") : QStringLiteral("28.0");
            d.BezahltStd = breit ? QStringLiteral("9999") : QStringLiteral("26.0");
            d.ErmaessigungStd = breit ? QStringLiteral("9999") : QStringLiteral("12.5");
            d.AusgleichAlt = breit ? QStringLiteral("-999") : QStringLiteral("-9.5");
            d.AndereSchulenStd = breit ? QStringLiteral("9999") : QStringLiteral("10.5");
            d.MehrarbeitStd = breit ? QStringLiteral("-999") : QStringLiteral("-2.5");
            d.VerplantStd = breit ? QStringLiteral("9999") : QStringLiteral("27.5");
            d.OffenStd = breit ? QStringLiteral("-999") : QStringLiteral("-8.5");
            for (int i = 1; i <= 6; ++i) {
                l.Ermaessigung.Art[i] = QStringLiteral("AE");
                l.Ermaessigung.Std[i] = QStringLiteral(" 2.5");
                l.Ermaessigung.Text[i] = QStringLiteral("Ermäßigung wegen besonderer Aufgaben");
            }
            SatzSchreiben(datei, n, l);
        }
        DateiSchliessen(datei);
    }
    void cleanupTestCase()
    {
        jahr_.reset();
        dialoge_.reset();
    }
    void cleanup()
    {
        AusStdPlanLehrauftraege = AusStdPlanDeputate = AusStdPlanFachschaft = AusStdPlanLehrauftrag = false;
        AlleDateienSchliessen();
        DateinummerProfil = 0;
    }

    void noTextOverrunsItsColumn_data()
    {
        QTest::addColumn<int>("druckArt");
        QTest::addColumn<int>("variante");
        QTest::addColumn<bool>("ausStdPlan");
        const char* lehrerlisten[] = {"teachers",     "phone numbers", "addresses", "assignments",
                                      "load figures", "short plan",    "birthdays", "absence statistics"};
        for (int v = 0; v <= 7; ++v) {
            QTest::addRow("%s", lehrerlisten[v]) << 1 << v << false;
            if (v == 3 || v == 4)
                QTest::addRow("%s from the timetables", lehrerlisten[v]) << 1 << v << true;
        }
        QTest::newRow("rooms") << 2 << 0 << false;
        QTest::newRow("room short plan") << 2 << 1 << false;
        QTest::newRow("classes") << 3 << 0 << false;
        QTest::newRow("pupil counts") << 3 << 1 << false;
        QTest::newRow("subject teachers") << 3 << 2 << false;
        QTest::newRow("subjects") << 4 << 0 << false;
        QTest::newRow("subject order") << 5 << 0 << false;
        QTest::newRow("subject groups") << 7 << 0 << false;
        QTest::newRow("subject groups from the timetables") << 7 << 0 << true;
        QTest::newRow("reductions and working groups") << 10 << 0 << false;
        QTest::newRow("single sheet") << 23 << 0 << false;
        QTest::newRow("single sheet from the timetables") << 23 << 0 << true;
    }
    void noTextOverrunsItsColumn()
    {
        QFETCH(int, druckArt);
        QFETCH(int, variante);
        QFETCH(bool, ausStdPlan);
        AusStdPlanLehrauftraege = AusStdPlanDeputate = AusStdPlanFachschaft = AusStdPlanLehrauftrag = ausStdPlan;
        GewaehlteSchulart = 1;
        DateinummerProfil = listendatei(druckArt);
        if (druckArt == 23) {
            AktLehrer = SatzLesen<LehrerSatz>(DateinummerProfil, 1);
            if (ausStdPlan)
                LehrauftraegeErmitteln(AktLehrer, 0, AnzahlKlassen(0));
        }

        const Aufzeichnungsziel d = listeAufzeichnen(druckArt, variante);
        QStringList fehler;
        for (qsizetype p = 0; p < d.seiten.size(); ++p)
            for (const QString& f : kollisionen(d.seiten[p]))
                fehler << QStringLiteral("page %1: ").arg(p + 1) + f;
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.mid(0, 20).join(QLatin1Char('\n'))));
        // What is set smaller to fit stays readable.
        for (const Zeichenbefehl& b : d.texte())
            QVERIFY2(b.groesse >= 5, qPrintable(b.text));
    }

private:
    std::unique_ptr<SkriptDialoge> dialoge_;
    std::unique_ptr<Vollesjahr> jahr_;
};

QTEST_MAIN(TestListenspalten)
#include "tst_Listenspalten.moc"
