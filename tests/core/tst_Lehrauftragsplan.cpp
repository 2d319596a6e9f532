// The assignment-plan file as the overview opens it: created blank, or rewritten keeping only the
// "----" markers. Fixtures are byte strings; record n starts at offset (n - 1) * 16.

#include "core/Lehrauftragsplan.h"
#include "core/Schuljahr.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Testhilfen.h"

#include <QDir>
#include <QtTest>

namespace {

constexpr int Laenge = LehrauftragsplanSatz::Laenge;
constexpr int Dateigroesse = LehrauftragsplanSatz::Anzahl * Laenge; // 22080

QByteArray satz(const char* bytes16)
{
    const QByteArray b(bytes16);
    Q_ASSERT(b.size() == Laenge);
    return b;
}

// A blank file of 1380 records with "----" in Eintrag(1) of the given records.
QByteArray blankMitMarken(const QList<int>& marken, int groesse = Dateigroesse)
{
    QByteArray b(groesse, ' ');
    for (int n : marken)
        b.replace((n - 1) * Laenge, 4, "----");
    return b;
}

} // namespace

class TestLehrauftragsplan : public QObject
{
    Q_OBJECT

private slots:
    void cellNumberFollowsProfileWidth_data()
    {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<int>("profilZahl");
        QTest::addColumn<int>("satz");
        QTest::newRow("third class, column 1 of 25") << 3 << 1 << 25 << 51;
        QTest::newRow("last cell of 46 classes of 25") << 46 << 25 << 25 << 1150;
        QTest::newRow("last cell at full width") << 46 << 30 << 30 << 1380;
    }
    void cellNumberFollowsProfileWidth()
    {
        QFETCH(int, zeile);
        QFETCH(int, spalte);
        QFETCH(int, profilZahl);
        QFETCH(int, satz);
        QCOMPARE(Lehrauftragsplan::Zelle(zeile, spalte, profilZahl), satz);
    }

    void openingRewritesTheFile_data()
    {
        QTest::addColumn<bool>("da");
        QTest::addColumn<QByteArray>("vorher");
        QTest::addColumn<QByteArray>("nachher");

        QTest::newRow("missing: 1380 blank records") << false << QByteArray() << QByteArray(Dateigroesse, ' ');

        // Record 1 marked, record 51 (offset 800) marked with a coupling class in Eintrag(3),
        // record 2 a coupling class in Eintrag(1), record 3 stray bytes everywhere.
        QByteArray alt = blankMitMarken({1, 51});
        alt.replace(800 + 8, 4, "5a  ");
        alt.replace(16, 16, satz("6b  xxxx7c  yyyy"));
        alt.replace(32, 16, satz("--- ---------- \xFC"));
        QTest::newRow("markers kept, the rest blanked") << true << alt << blankMitMarken({1, 51});

        // Three records and a cut-off fourth: read as far as they go, the markers of both kept.
        QByteArray kurz = blankMitMarken({2}, 3 * Laenge);
        kurz += QByteArray("----abc");
        QTest::newRow("short, cut-off file") << true << kurz << blankMitMarken({2, 4});
        QTest::newRow("cut-off marker") << true << QByteArray("---") << QByteArray(Dateigroesse, ' ');

        QTest::newRow("empty file") << true << QByteArray() << QByteArray(Dateigroesse, ' ');

        // Records beyond the overview's are not the overview's to change.
        QByteArray lang = blankMitMarken({1380}) + satz("5a  6b  7c  8d  ");
        QTest::newRow("longer file keeps its tail")
            << true << lang << blankMitMarken({1380}) + satz("5a  6b  7c  8d  ");
    }
    void openingRewritesTheFile()
    {
        QFETCH(bool, da);
        QFETCH(QByteArray, vorher);
        QFETCH(QByteArray, nachher);
        Jahresumgebung umgebung;
        if (da)
            Testhilfen::dateiSchreiben(PfadLAP, vorher);
        Lehrauftragsplan::Erneuern(PfadLAP);
        QCOMPARE(Testhilfen::dateiInhalt(PfadLAP), nachher);
        // Opening again changes nothing more.
        Lehrauftragsplan::Erneuern(PfadLAP);
        QCOMPARE(Testhilfen::dateiInhalt(PfadLAP), nachher);
    }

    void unreadableFileRaisesAndStays()
    {
        Jahresumgebung umgebung;
        QVERIFY(QDir().mkpath(PfadLAP));
        QVERIFY_THROWS_EXCEPTION(std::exception, Lehrauftragsplan::Erneuern(PfadLAP));
        QVERIFY(QFileInfo(PfadLAP).isDir());
    }
};

QTEST_GUILESS_MAIN(TestLehrauftragsplan)
#include "tst_Lehrauftragsplan.moc"
