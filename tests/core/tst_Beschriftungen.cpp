// Which record of the titles file each window reads.

#include "core/Beschriftungen.h"

#include <QtTest>

// Each row pairs a school type code with the records expected for it, and the test method asks
// KanonSatz, FolgeSatz and FachstundenSatz for them.
class TestBeschriftungen : public QObject
{
    Q_OBJECT

private slots:
    void recordsFollowTheirOwnSchoolTypeOrder_data()
    {
        // The blocks follow kanon, not the code: folgen starts at 11 + 3 * (kanon - 1). Code 3 has
        // kanon 4 and so 20 to 22, while code 4 has kanon 3 and so 17 to 19.
        QTest::addColumn<int>("schulart");
        QTest::addColumn<int>("kanon");
        QTest::addColumn<QList<int>>("folgen");
        QTest::addColumn<QList<int>>("fachstunden"); // at levels 1, 4, 5, 7
        QTest::newRow("Realschule") << 1 << 1 << QList<int>{11, 12, 13} << QList<int>{23, 23, 23, 23};
        QTest::newRow("Hauptschule") << 2 << 2 << QList<int>{14, 15, 16} << QList<int>{28, 28, 24, 24};
        QTest::newRow("Förderschule: code 3, last block")
            << 3 << 4 << QList<int>{20, 21, 22} << QList<int>{8, 9, 9, 10};
        QTest::newRow("Grundschule: code 4, third block")
            << 4 << 3 << QList<int>{17, 18, 19} << QList<int>{28, 28, 28, 28};
        QTest::newRow("HS mit WRS has no records of its own")
            << 5 << 0 << QList<int>{0, 0, 0} << QList<int>{0, 0, 0, 0};
    }

    void recordsFollowTheirOwnSchoolTypeOrder()
    {
        QFETCH(int, schulart);
        QFETCH(int, kanon);
        QFETCH(QList<int>, folgen);
        QFETCH(QList<int>, fachstunden);
        QCOMPARE(int(KanonSatz(int16_t(schulart))), kanon);
        // FolgeSatz counts k from 1, the list from 0.
        for (int k = 1; k <= 3; ++k)
            QCOMPARE(int(FolgeSatz(int16_t(schulart), k)), folgen[k - 1]);
        // These levels must stay in the order of the fachstunden column, which is matched by
        // position.
        const QList<int> stufen = {1, 4, 5, 7};
        for (int i = 0; i < stufen.size(); ++i)
            QCOMPARE(int(FachstundenSatz(int16_t(schulart), stufen[i])), fachstunden[i]);
    }
};

QTEST_GUILESS_MAIN(TestBeschriftungen)
#include "tst_Beschriftungen.moc"
