// The rules of the subject hours per class level on the hour table's records: the save that
// carries a level's stage totals over its stage and computes the earlier hours anew, the overlay
// of what the user changed on the record as the file holds it, and what a row's subject shows.
// The save is checked in the file's bytes: level L is record L + 1 (780 bytes), Bisher of row 1
// at L * 780 + 240, Gesamt of row 1 at L * 780 + 360, Merkmal of row 1 at L * 780 + 480.

#include "core/Saetze.h"
#include "hourtables/Fachstundenregeln.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>
#include <limits>

using namespace Fachstundenregeln;

namespace {

// Hours of row 1 on levels 0 to 10.
constexpr float Stunden[11] = {1, 1, 2, 3, 4, 4, 4, 3, 3, 2, 5};
constexpr int Zeilenzahl = 12; // ProfilZahl of the school
constexpr float Alt = 99;      // Bisher before the save, on every row of every level

QByteArray bytes(const Tafel& t)
{
    return saetzeBytes(QList<StundentafelSatz>(t.begin(), t.end()));
}

float zahlBei(const QByteArray& b, int offset)
{
    return qFromLittleEndian<float>(b.constData() + offset);
}

// Row 1 holds subject 3 on every level; row 13, above ProfilZahl, subject 4. The level shown
// carries the total 2,5 with its mark on row 1 and the total 6 without mark on row 2, while the
// other levels have row 2 marked.
Tafel beispiel(int gezeigt)
{
    Tafel t = Testhilfen::stundentafel();
    for (int l = 0; l < 11; ++l) {
        for (int r = 1; r <= Zeilen; ++r)
            t[size_t(l)].Bisher[r] = Alt;
        t[size_t(l)].FachNr[1] = 3;
        t[size_t(l)].FachNr[13] = 4;
        Testhilfen::tafelzelle(t, l, 1, Stunden[l], QStringLiteral("g+        "));
        Testhilfen::tafelzelle(t, l, 2, 1, QStringLiteral("  +       "));
        Testhilfen::tafelzelle(t, l, 13, 2, QStringLiteral("  +       "));
    }
    t[size_t(gezeigt)].Gesamt[1] = 2.5f;
    t[size_t(gezeigt)].Merkmal[1] = QStringLiteral("g++       ");
    t[size_t(gezeigt)].Gesamt[2] = 6;
    t[size_t(gezeigt)].Merkmal[2] = QStringLiteral("          ");
    return t;
}

} // namespace

class TestFachstundenregeln : public QObject
{
    Q_OBJECT
private slots:
    void stageSaveCarriesTotalsAndEarlierHours_data()
    {
        QTest::addColumn<int>("schulart");
        QTest::addColumn<int>("stufe");
        QTest::addColumn<int>("von");
        QTest::addColumn<QList<float>>("bisher"); // row 1, levels von, von + 1, ...
        QTest::newRow("Realschule level 8") << 1 << 8 << 5 << QList<float>{0, 4, 8, 11, 14, 16};
        QTest::newRow("Realschule level 0") << 1 << 0 << 5 << QList<float>{0, 4, 8, 11, 14, 16};
        QTest::newRow("Hauptschule level 3") << 2 << 3 << 1 << QList<float>{0, 1, 3, 6};
        QTest::newRow("Hauptschule level 7") << 2 << 7 << 5 << QList<float>{0, 4, 8, 11, 14};
        QTest::newRow("Hauptschule level 10") << 2 << 10 << 5 << QList<float>{0, 4, 8, 11, 14};
        QTest::newRow("Grundschule level 0") << 4 << 0 << 1 << QList<float>{0, 1, 3, 6};
        QTest::newRow("Förderschule level 5") << 3 << 5 << 4 << QList<float>{0, 4, 8};
        QTest::newRow("Förderschule level 8") << 3 << 8 << 7 << QList<float>{0, 3, 6};
    }
    void stageSaveCarriesTotalsAndEarlierHours()
    {
        QFETCH(int, schulart);
        QFETCH(int, stufe);
        QFETCH(int, von);
        QFETCH(QList<float>, bisher);
        const int bis = von + int(bisher.size()) - 1;
        const Tafel vorher = beispiel(stufe);
        Tafel t = vorher;
        QCOMPARE(StufeUebertragen(t, schulart, stufe, Zeilenzahl), std::pair(von, bis));
        const QByteArray alt = bytes(vorher), neu = bytes(t);
        for (int l = 0; l < 11; ++l) {
            const int satz = l * StundentafelSatz::Laenge;
            if (l < von || l > bis) {
                // Outside the stage, the level shown included, nothing changes.
                QCOMPARE(neu.mid(satz, StundentafelSatz::Laenge), alt.mid(satz, StundentafelSatz::Laenge));
                continue;
            }
            QCOMPARE(zahlBei(neu, satz + 240), bisher[l - von]);
            QCOMPARE(zahlBei(neu, satz + 360), 2.5f);
            QCOMPARE(neu.mid(satz + 480, 3), QByteArray("g++"));
            // Row 2: the total and the missing mark of the level shown.
            QCOMPARE(zahlBei(neu, satz + 360 + 4), 6.0f);
            QCOMPARE(neu.mid(satz + 490, 3), QByteArray("   "));
            // Row 13 lies above ProfilZahl: its earlier hours and marks stay.
            QCOMPARE(zahlBei(neu, satz + 240 + 12 * 4), Alt);
            QCOMPARE(neu.mid(satz + 480 + 12 * 10, 3), QByteArray("  +"));
        }
    }

    // Hauptschule, row 1 subject 3 on levels 5 to 9 with hours 4, 4, 3, 3, 2, saved on level 7.
    void hauptschuleLevel7Bytes()
    {
        Tafel t = beispiel(7);
        StufeUebertragen(t, 2, 7, Zeilenzahl);
        const QByteArray b = bytes(t);
        QCOMPARE(b.mid(4140, 4), Testhilfen::hex("00 00 00 00"));
        QCOMPARE(b.mid(4920, 4), Testhilfen::hex("00 00 80 40"));
        QCOMPARE(b.mid(5700, 4), Testhilfen::hex("00 00 00 41"));
        QCOMPARE(b.mid(6480, 4), Testhilfen::hex("00 00 30 41"));
        QCOMPARE(b.mid(7260, 4), Testhilfen::hex("00 00 60 41"));
    }

    // Bisher links a row only to the same row of the level before.
    void subjectOnAnotherRowStartsAgain()
    {
        Tafel t = beispiel(6);
        t[5].FachNr[3] = 7;
        t[5].Stunden[3] = 2;
        t[6].FachNr[4] = 7;
        t[6].Stunden[4] = 2;
        t[7].FachNr[4] = 7;
        StufeUebertragen(t, 1, 6, Zeilenzahl);
        QCOMPARE(t[6].Bisher[4], 0.0f);
        QCOMPARE(t[6].Bisher[3], 0.0f);
        QCOMPARE(t[7].Bisher[4], 2.0f);
    }

    // The save writes what the user changed onto the record as the file holds it now: a subject
    // number renumbered meanwhile on another row survives, and a mark goes into its own place.
    void changesAreLaidOverTheFileRecord()
    {
        StundentafelSatz datei = Testhilfen::stundentafel()[5];
        datei.FachNr[1] = 4; // renumbered since the level was read as 3
        datei.FachNr[2] = 8;
        datei.Stunden[2] = 3;
        datei.Merkmal[2] = QStringLiteral("t+        ");
        datei.Bisher[3] = 5;
        StundentafelSatz puffer = Testhilfen::stundentafel()[5];
        puffer.FachNr[1] = 3;
        puffer.FachNr[2] = 9;
        puffer.Stunden[2] = 1;
        puffer.Merkmal[2] = QStringLiteral("m +       ");
        puffer.Bisher[3] = 0;
        Aenderungen a{};
        a[2] = AendStunden | AendMarkeGS;
        const StundentafelSatz s = Zusammenfuehren(datei, puffer, a);
        QCOMPARE(s.FachNr[1], 4.0f);
        QCOMPARE(s.FachNr[2], 8.0f);
        QCOMPARE(s.Stunden[2], 1.0f);
        QCOMPARE(s.Merkmal[2], QStringLiteral("t++       "));
        QCOMPARE(s.Bisher[3], 5.0f);

        a[2] = AendFach | AendStunden | AendMerkmal; // a cleared row
        puffer.Merkmal[2] = QString(10, QLatin1Char(' '));
        QCOMPARE(Zusammenfuehren(datei, puffer, a).Merkmal[2], QString(10, QLatin1Char(' ')));
    }

    void rowShowsItsSubject_data()
    {
        QTest::addColumn<float>("fachNr");
        QTest::addColumn<QString>("kurz");
        QTest::newRow("no subject") << 0.0f << "---";
        QTest::newRow("negative") << -1.0f << "---";
        QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << "---";
        QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << "---";
        QTest::newRow("record 3") << 3.0f << "M";
        QTest::newRow("nearest whole number") << 2.6f << "M";
        QTest::newRow("beyond the subject file") << 51.0f << "";
    }
    void rowShowsItsSubject()
    {
        QFETCH(float, fachNr);
        QFETCH(QString, kurz);
        const auto kurzVon = [](int n) { return n == 3 ? QStringLiteral("M   ") : QStringLiteral("X%1").arg(n); };
        QCOMPARE(Kuerzel(fachNr, kurzVon), kurz);
    }
};

QTEST_APPLESS_MAIN(TestFachstundenregeln)
#include "tst_Fachstundenregeln.moc"
