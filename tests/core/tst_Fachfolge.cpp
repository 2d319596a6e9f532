// The subject order's rules on records: which subject a line of the grid shows, and how the lines
// the grid changed are written onto the subjects.

#include "core/Fachfolge.h"
#include "core/Saetze.h"
#include "tests/support/Satzbau.h"

#include <QtTest>

using namespace Fachfolge;

namespace {

// Subjects as "Kurz:Folge1/Folge2", e.g. "D:1 /2 " (an empty abbreviation for a blank record).
std::vector<FachSatz> faecher(const QStringList& liste)
{
    std::vector<FachSatz> v;
    for (const QString& eintrag : liste) {
        FachSatz f = Testhilfen::fach(eintrag.section(QLatin1Char(':'), 0, 0));
        const QString folgen = eintrag.section(QLatin1Char(':'), 1);
        f.Folge1 = folgen.section(QLatin1Char('/'), 0, 0);
        f.Folge2 = folgen.section(QLatin1Char('/'), 1, 1);
        v.push_back(f);
    }
    return v;
}

QStringList folgen(const std::vector<FachSatz>& v)
{
    QStringList liste;
    for (const FachSatz& f : v)
        liste << f.Folge1 + QLatin1Char('/') + f.Folge2;
    return liste;
}

} // namespace

class TestFachfolge : public QObject
{
    Q_OBJECT

private slots:
    void aLineShowsTheLastSubjectNamingIt()
    {
        // E and Ph both on line 5: Ph, the later, is shown; M's 32 lies beyond the 30 lines; the
        // blank record's 2 names nothing.
        const auto belegung = Belegung(faecher({"D:1 /2 ", "M:32/0 ", "E:5 /0 ", "Ph:5 /  ", ":2 /0 "}), 30);
        QCOMPARE(int(belegung.size()), 30);
        QCOMPARE(belegung[0][0], 1);
        QCOMPARE(belegung[1][1], 1);
        QCOMPARE(belegung[4][0], 4);
        QCOMPARE(belegung[1][0], 0);
        QCOMPARE(belegung[29][0], 0);
    }

    void changedLinesAreWrittenOntoTheSubjectsAsTheyStand_data()
    {
        QTest::addColumn<QList<int>>("aenderung"); // sequence, line, subject record; repeated
        QTest::addColumn<QStringList>("nachher");  // Folge1/Folge2 of D, M, E, Ph
        // Before: D on line 1 (sequence 1) and 2 (sequence 2), M beyond the form, E and Ph on 5.
        QTest::newRow("another subject takes a line")
            << QList<int>{1, 1, 2} << QStringList{"0 /2 ", "1 /0 ", "5 /0 ", "5 /0 "};
        QTest::newRow("an emptied line frees every subject on it")
            << QList<int>{1, 5, 0} << QStringList{"1 /2 ", "32/0 ", "0 /0 ", "0 /0 "};
        QTest::newRow("a subject moves to another line")
            << QList<int>{1, 7, 1} << QStringList{"7 /2 ", "32/0 ", "5 /0 ", "5 /0 "};
        QTest::newRow("a line of the second sequence")
            << QList<int>{2, 2, 4} << QStringList{"1 /0 ", "32/0 ", "5 /0 ", "5 /2 "};
        QTest::newRow("two lines at once, cleared before set")
            << QList<int>{1, 1, 0, 1, 3, 1} << QStringList{"3 /2 ", "32/0 ", "5 /0 ", "5 /0 "};
    }
    void changedLinesAreWrittenOntoTheSubjectsAsTheyStand()
    {
        QFETCH(QList<int>, aenderung);
        QFETCH(QStringList, nachher);
        auto v = faecher({"D:1 /2 ", "M:32/0 ", "E:5 /0 ", "Ph:5 /0 "});
        std::vector<Zeilenwahl> liste;
        for (qsizetype i = 0; i + 2 < aenderung.size(); i += 3)
            liste.push_back({aenderung[i], aenderung[i + 1], aenderung[i + 2]});
        FolgenAendern(v, liste, 30);
        QCOMPARE(folgen(v), nachher);
    }
};

QTEST_GUILESS_MAIN(TestFachfolge)
#include "tst_Fachfolge.moc"
