// The assignment overview's grid as a model: headings, cells and their colours, row numbering.

#include "core/Lehrauftragsplan.h"
#include "planning/Lehrauftragsraster.h"
#include "tests/support/Satzbau.h"

#include <QTest>
#include <limits>

using namespace Lehrauftragsraster;

namespace {

KlasseSatz klasse(const QString& kurz, const QString& stufe, const QString& schulart = QStringLiteral("1 "))
{
    KlasseSatz k = Testhilfen::klasse(kurz, QStringLiteral("Mü"));
    k.KlStufe = stufe;
    k.Schulart = schulart;
    return k;
}

// Grade 5: M 4 hours, D 5, column 3 without hours, E 2.5. Grade 6: M 3 in column 1 only.
Planungsregeln::StdtafelWerte tafel(int16_t, int stufe)
{
    Planungsregeln::StdtafelWerte w{};
    if (stufe == 5) {
        w[0] = {1, 4};
        w[1] = {2, 5};
        w[3] = {3, 2.5f};
    } else if (stufe == 6) {
        w[0] = {1, 3};
    }
    return w;
}

QString fach(int16_t, int nr)
{
    const QStringList namen{"M   ", "D   ", "E   "};
    return nr >= 1 && nr <= namen.size() ? namen[nr - 1] : QString();
}

std::vector<LehrauftragsplanSatz> lapMit(const QList<int>& marken)
{
    std::vector<LehrauftragsplanSatz> lap(LehrauftragsplanSatz::Anzahl, Satzcodec::leer<LehrauftragsplanSatz>());
    for (int i : marken)
        lap[size_t(i - 1)].Eintrag[1] = Lehrauftragsplan::KeinUnterricht;
    return lap;
}

const std::vector<KlasseSatz> fuenfKlassen{klasse("5a", " 5"), klasse("5b", " 5"), klasse("5c", " 5"),
                                           klasse("6a", " 6"), klasse("6b", " 6")};

} // namespace

class TestLehrauftragsraster : public QObject
{
    Q_OBJECT

private slots:
    void gradesGetOneHeadingEach()
    {
        const Raster r = Bauen(fuenfKlassen, 4, lapMit({}), tafel, fach, QStringLiteral("2005/06"));
        QCOMPARE(r.maxZeilen, 7);
        QCOMPARE(r.zellen.size(), size_t(5 * 4));
        QStringList bild;
        for (const Zeile& z : r.zeilen)
            bild << (z.ueberschrift
                         ? QStringLiteral("Stufe") + z.stufe + QLatin1Char(':') + z.faecher.join(QLatin1Char('|'))
                         : QString::number(z.klassenzeile) + z.klasse.trimmed());
        QCOMPARE(bild, QStringList({"Stufe5:M 4|D 5|-|E 2,5", "15a", "25b", "35c", "Stufe6:M 3|-|-|-", "46a", "56b"}));
    }

    // A grade returning after another gets a heading of its own again.
    void interruptedGradeGetsASecondHeading()
    {
        const Raster r =
            Bauen({klasse("5a", " 5"), klasse("6a", " 6"), klasse("5b", " 5")}, 4, lapMit({}), tafel, fach, QString());
        QCOMPARE(r.maxZeilen, 6);
    }

    void cellColoursFollowHoursAndMarkers()
    {
        // Cell 3 (5a, column 3) has no hours; cell 2 (5a, D) and cell 17 (6b, M) are marked.
        const Raster r = Bauen(fuenfKlassen, 4, lapMit({2, 3, 17}), tafel, fach, QString());
        QCOMPARE(r.zelle(1).farbe, Lachs);
        QVERIFY(r.zelle(1).aktiv);
        QCOMPARE(r.zelle(2).farbe, Weiss);
        QCOMPARE(r.zelle(2).text, QStringLiteral("----"));
        QCOMPARE(r.zelle(3).farbe, Grau);
        QVERIFY(!r.zelle(3).aktiv);
        QCOMPARE(r.zelle(3).text, QString()); // a marker in a column without hours is not shown
        QCOMPARE(r.zelle(17).text, QStringLiteral("----"));
        QCOMPARE(r.zelle(18).farbe, Grau); // grade 6 has hours in column 1 only
        QCOMPARE(r.index(3, 1), 9);
    }

    void columnsStayWithinTheHourTable_data()
    {
        QTest::addColumn<int>("profilZahl");
        QTest::addColumn<int>("spalten");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("negative") << -3 << 0;
        QTest::newRow("beyond 30") << 45 << 30;
    }
    void columnsStayWithinTheHourTable()
    {
        QFETCH(int, profilZahl);
        QFETCH(int, spalten);
        const Raster r = Bauen(fuenfKlassen, profilZahl, lapMit({}), tafel, fach, QString());
        QCOMPARE(r.spalten, spalten);
        QCOMPARE(r.zellen.size(), size_t(5 * spalten));
        QCOMPARE(r.zeilen.front().faecher.size(), spalten);
    }

    // A missing or short plan file leaves the cells without markers.
    void shortPlanFileReadsBlank()
    {
        const Raster r = Bauen(fuenfKlassen, 4, {}, tafel, fach, QString());
        QCOMPARE(r.zelle(1).text, QString());
        QCOMPARE(r.zelle(1).farbe, Lachs);
    }

    // A damaged hour table: a subject number that is no number is no subject, and the heading
    // asks for none (a cast of such a number is undefined).
    void subjectNumberThatIsNoNumberIsNoSubject_data()
    {
        QTest::addColumn<float>("fachNr");
        QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("infinite") << std::numeric_limits<float>::infinity();
        QTest::newRow("beyond int") << 3e9f;
        QTest::newRow("below int") << -3e9f;
    }
    void subjectNumberThatIsNoNumberIsNoSubject()
    {
        QFETCH(float, fachNr);
        QList<int> gefragt;
        const auto kaputt = [fachNr](int16_t, int) {
            Planungsregeln::StdtafelWerte w{};
            w[0] = {fachNr, 4};
            w[1] = {2, 5};
            return w;
        };
        const auto merken = [&gefragt](int16_t schulart, int nr) {
            gefragt << nr;
            return fach(schulart, nr);
        };
        const Raster r = Bauen({klasse("5a", " 5")}, 2, lapMit({}), kaputt, merken, QString());
        QCOMPARE(gefragt, QList<int>({0, 2}));
        QCOMPARE(r.zeilen.front().faecher, QStringList({" 4", "D 5"}));
        QCOMPARE(r.zelle(1).farbe, Lachs); // the column keeps its hours
    }

    void rowIsStaleWhenAClassMoved()
    {
        const Raster r = Bauen(fuenfKlassen, 4, lapMit({}), tafel, fach, QString());
        auto jetzt = fuenfKlassen;
        QVERIFY(ZeileGilt(r, 2, jetzt));
        jetzt.insert(jetzt.begin() + 1, klasse("5x", " 5")); // inserted above row 2
        QVERIFY(ZeileGilt(r, 1, jetzt));
        QVERIFY(!ZeileGilt(r, 2, jetzt));
        jetzt = fuenfKlassen;
        jetzt.pop_back(); // the last class deleted
        QVERIFY(!ZeileGilt(r, 5, jetzt));
    }
};

QTEST_GUILESS_MAIN(TestLehrauftragsraster)
#include "tst_Lehrauftragsraster.moc"
