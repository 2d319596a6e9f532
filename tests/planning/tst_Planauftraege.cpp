// A teacher's planned assignments as the assignment overview stores, removes and couples them, on
// the bytes of his record; the cell texts a refusal leaves; the coupling colours; the fill of the
// grid from the teacher records.

#include "core/Satzdatei.h"
#include "planning/Planauftraege.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Satzbau.h"

#include <QTest>

using namespace Planauftraege;

namespace {

// Gives a fresh record on each call, so a test may change it freely. The account starts with 26
// hours to teach, none planned and 26 open; the open hours expected below are 26 less the hours of
// the stored rows.
LehrerSatz mue()
{
    return Testhilfen::lehrerMitKonto(QStringLiteral("MÜ"));
}

// Encodes the whole record and cuts laenge bytes out of it at the zero-based offset ab. The
// assignment rows start at 691 and lie 64 bytes apart. Within a row the subject stands at +0, the
// hours at +8, the class at +36 and the coupled classes from +40, four bytes each. Offset 107
// holds the planned hours, 95 the open ones.
QByteArray bytes(const LehrerSatz& l, int ab, int laenge = 4)
{
    return Satzcodec::inBytes(l).mid(ab, laenge);
}

} // namespace

// Each slot builds its own records, so the tests do not depend on their order. A slot ending in
// _data fills the table for the slot of the same name, which then runs once per row. Where a
// doubled or surplus entry is refused, the whole encoded record is compared before and after, so a
// change in any byte shows.
class TestPlanauftraege : public QObject
{
    Q_OBJECT

private slots:
    void storingWritesTheRowAndTheAccount()
    {
        LehrerSatz l = mue();
        QCOMPARE(Speichern(l, QStringLiteral("M"), 4, QStringLiteral("5a  ")), Speicherung::Gespeichert);
        QCOMPARE(bytes(l, 691), QByteArray("M   "));
        QCOMPARE(bytes(l, 699), QByteArray(" 4.0"));
        QCOMPARE(bytes(l, 727), QByteArray("5a  "));
        QCOMPARE(bytes(l, 107), QByteArray(" 4.0"));
        QCOMPARE(bytes(l, 95), QByteArray("22.0"));

        // The same subject and class again, with other hours: refused, nothing changes.
        const QByteArray vorher = Satzcodec::inBytes(l);
        // The key is subject and class, not the hours, and blanks behind the class do not count:
        // "5a" finds the row stored as "5a  ".
        QCOMPARE(Speichern(l, QStringLiteral("M"), 2, QStringLiteral("5a")), Speicherung::Doppelt);
        QCOMPARE(Satzcodec::inBytes(l), vorher);

        // A second subject sorts before: subjects in descending order.
        QCOMPARE(Speichern(l, QStringLiteral("D"), 5, QStringLiteral("5a  ")), Speicherung::Gespeichert);
        QCOMPARE(bytes(l, 691), QByteArray("M   "));
        // D lands behind M, one row of 64 bytes further on. The account sums both rows: 4 + 5 =
        // 9.0 planned, 26 - 9 = 17.0 open.
        QCOMPARE(bytes(l, 691 + 64), QByteArray("D   "));
        QCOMPARE(bytes(l, 107), QByteArray(" 9.0"));
        QCOMPARE(bytes(l, 95), QByteArray("17.0"));
    }

    void aTwentyFirstRowIsRefused()
    {
        LehrerSatz l = mue();
        // The classes K1 to K20 must differ, because a repeated subject and class would come back
        // as Doppelt and leave rows free.
        for (int i = 1; i <= 20; ++i)
            QCOMPARE(Speichern(l, QStringLiteral("M"), 1, QStringLiteral("K%1").arg(i)), Speicherung::Gespeichert);
        const QByteArray vorher = Satzcodec::inBytes(l);
        // D in 5a is not stored yet, so the refusal comes from the lack of a free row and not from
        // a double.
        QCOMPARE(Speichern(l, QStringLiteral("D"), 1, QStringLiteral("5a")), Speicherung::Voll);
        QCOMPARE(Satzcodec::inBytes(l), vorher);
    }

    void deletingGivesTheCoupledClassesAndRenewsTheAccount()
    {
        LehrerSatz l = mue();
        Speichern(l, QStringLiteral("M"), 4, QStringLiteral("5a  "));
        // E sorts behind M, so it stands in the second row until M is removed and then has to move
        // up.
        Speichern(l, QStringLiteral("E"), 3, QStringLiteral("6a  "));
        QCOMPARE(Koppeln(l, QStringLiteral("M"), QStringLiteral("5a"), QStringLiteral("5b  ")), Kopplung::Gekoppelt);
        QCOMPARE(Koppeln(l, QStringLiteral("M"), QStringLiteral("5a"), QStringLiteral("5c  ")), Kopplung::Gekoppelt);
        QCOMPARE(bytes(l, 691 + 40, 12), QByteArray("5b  5c      "));

        // The coupled classes leave the record together with their row, so a caller that still
        // needs them has to take them from this result. They come back trimmed.
        QCOMPARE(Loeschen(l, QStringLiteral("M"), QStringLiteral("5a")), QStringList({"5b", "5c"}));
        QCOMPARE(bytes(l, 691), QByteArray("E   "));
        QCOMPARE(bytes(l, 691 + 64, 60), QByteArray(60, ' ')); // the removed row is blank, behind the others
        QCOMPARE(bytes(l, 107), QByteArray(" 3.0"));
        QCOMPARE(bytes(l, 95), QByteArray("23.0"));

        // No such row: nothing removed, the account still renewed from the rows.
        l.Deputat.VerplantStd = QStringLiteral("99.0");
        // The planned hours were spoilt by hand, so only a new sum over the remaining row, E with
        // 3 hours, can give 3.0. An empty result therefore does not mean that the record is
        // unchanged.
        QCOMPARE(Loeschen(l, QStringLiteral("M"), QStringLiteral("5a")), QStringList());
        QCOMPARE(bytes(l, 107), QByteArray(" 3.0"));
    }

    void couplingKeepsFiveClassesAndClosesGaps()
    {
        LehrerSatz l = mue();
        // Coupling needs a stored row with this subject and class; it does not create one.
        QCOMPARE(Koppeln(l, QStringLiteral("M"), QStringLiteral("5a"), QStringLiteral("5b")), Kopplung::KeinAuftrag);
        Speichern(l, QStringLiteral("M"), 4, QStringLiteral("5a  "));
        for (const char* k : {"5b", "5c", "5d", "5e", "5f"})
            QCOMPARE(Koppeln(l, QStringLiteral("M"), QStringLiteral("5a"), QString::fromLatin1(k)),
                     Kopplung::Gekoppelt);
        const QByteArray voll = Satzcodec::inBytes(l);
        // A row has six class fields, its own class and five coupled ones, so the sixth coupling
        // finds no room.
        QCOMPARE(Koppeln(l, QStringLiteral("M"), QStringLiteral("5a"), QStringLiteral("5g")), Kopplung::Voll);
        QCOMPARE(Satzcodec::inBytes(l), voll);

        QVERIFY(Entkoppeln(l, QStringLiteral("M"), QStringLiteral("5a"), QStringLiteral("5c  ")));
        // These 24 bytes are the six class fields. With 5c gone, 5d, 5e and 5f each move one field
        // forward and the blank one comes last, so the used fields stay together.
        QCOMPARE(bytes(l, 727, 24), QByteArray("5a  5b  5d  5e  5f      "));
        QVERIFY(!Entkoppeln(l, QStringLiteral("M"), QStringLiteral("5a"), QStringLiteral("5c")));
        // False covers both cases: the class is not coupled to the row, or there is no row for the
        // subject at all.
        QVERIFY(!Entkoppeln(l, QStringLiteral("D"), QStringLiteral("5a"), QStringLiteral("5b")));
    }

    void refusedEntryLeavesTheOthers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gekoppelt");
        QTest::addColumn<QString>("ergebnis");
        // Entries are compared whole. A plain text search for M would already hit inside MA.
        QTest::newRow("code inside another") << "MA,M" << false << "MA";
        QTest::newRow("first of two") << "M,MA" << false << "MA";
        QTest::newRow("alone") << " M " << false << "";
        // The flag picks the starred entry, so of two entries with the same code only the coupled
        // one goes.
        QTest::newRow("starred") << "*M,M" << true << "M";
        // No entry is "*M" here: M lacks the star and *MA has another code, so the text comes back
        // unchanged.
        QTest::newRow("plain kept when starred goes") << "M,*MA" << true << "M,*MA";
    }
    void refusedEntryLeavesTheOthers()
    {
        QFETCH(QString, text);
        QFETCH(bool, gekoppelt);
        QFETCH(QString, ergebnis);
        QCOMPARE(OhneEintrag(text, QStringLiteral("M"), gekoppelt), ergebnis);
    }

    // A cell under records another window changed: what the records give now, with what the cell
    // changed on top.
    void cellFollowsTheRecords_data()
    {
        // The difference between basis and gezeigt is what was changed in this cell. That change
        // is applied to datei, the text the records give now, so both sides keep their edits.
        QTest::addColumn<QString>("basis");
        QTest::addColumn<QString>("gezeigt");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("stored elsewhere, untouched here") << ""
                                                          << ""
                                                          << "L07 "
                                                          << "L07 ";
        QTest::newRow("removed elsewhere") << "L07 "
                                           << "L07"
                                           << ""
                                           << "";
        // L07 stands in both basis and gezeigt, so nothing was changed here. The new code L7 is
        // taken over and the old one is not added again.
        QTest::newRow("renamed elsewhere") << "L07,*L09"
                                           << "L07,*L09"
                                           << "L7,*L09"
                                           << "L7,*L09";
        QTest::newRow("typed here only") << ""
                                         << "L08"
                                         << ""
                                         << "L08";
        QTest::newRow("typed where another was stored") << ""
                                                        << "L08"
                                                        << "L07 "
                                                        << "L07,L08";
        // L07 is in basis but no longer shown, so it is taken out of "L07,*L09". L08 is shown but
        // not in basis, so it is appended, which gives "*L09,L08".
        QTest::newRow("replaced here, joined elsewhere") << "L07"
                                                         << "L08"
                                                         << "L07,*L09"
                                                         << "*L09,L08";
        QTest::newRow("cleared here, joined elsewhere") << "L07"
                                                        << " "
                                                        << "L07,L09"
                                                        << "L09";
        // L07 counts as added here, but the records already hold it, so it is not doubled and
        // their text comes back with its blanks.
        QTest::newRow("same entry both ways") << ""
                                              << "L07"
                                              << "L07 "
                                              << "L07 ";
        // ALT is shown but missing from basis, so it is treated like a typed entry and joined at
        // the end, behind L09.
        QTest::newRow("a departed teacher shown stays") << "L07 "
                                                        << "L07,ALT"
                                                        << "L07,L09"
                                                        << "L07,L09,ALT";
        QTest::newRow("marker here, teacher elsewhere") << ""
                                                        << "----"
                                                        << "L07 "
                                                        << "L07,----";
    }
    void cellFollowsTheRecords()
    {
        QFETCH(QString, basis);
        QFETCH(QString, gezeigt);
        QFETCH(QString, datei);
        QFETCH(QString, ergebnis);
        QCOMPARE(ZelleZusammenfuehren(basis, gezeigt, datei), ergebnis);
    }

    void colourCycle_data()
    {
        // The numbers hold red in the lowest byte and blue in the highest: 0x0000FF is red,
        // 0xFF0000 is blue. Reading them as RGB would swap the two.
        QTest::addColumn<uint>("farbe");
        QTest::addColumn<uint>("naechste");
        QTest::newRow("black") << 0u << 0x0000FFu;
        QTest::newRow("red") << 0x0000FFu << 0xFF0000u;
        QTest::newRow("blue") << 0xFF0000u << 0x00FF00u;
        QTest::newRow("green") << 0x00FF00u << 0xFF00FFu;
        QTest::newRow("magenta") << 0xFF00FFu << 0xFFFF00u;
        QTest::newRow("cyan") << 0xFFFF00u << 0u;
        // A colour outside the cycle goes to black, from where the next step enters the cycle
        // again.
        QTest::newRow("other") << 0x123456u << 0u;
    }
    void colourCycle()
    {
        QFETCH(uint, farbe);
        QFETCH(uint, naechste);
        QCOMPARE(FarbeNeu(farbe), naechste);
        QCOMPARE(Farbnummer(Farbe(farbe)), farbe);
    }

    void colourAnswers_data()
    {
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<int>("farbe"); // -1: asked again
        QTest::newRow("rot") << "rot" << 0x0000FF;
        QTest::newRow("grün") << "grün" << 0x00FF00;
        QTest::newRow("capital") << "Rot" << -1;
        QTest::newRow("empty") << "" << -1;
        // The answer is cut to seven characters, the length of "magenta", before it is looked up,
        // so the X is lost.
        QTest::newRow("cut to seven") << "magentaX" << 0xFF00FF;
        // This answer is taken as black, 0, and not asked again, although it names no colour.
        QTest::newRow("inside the list, no name") << "t    ;b" << 0;
    }
    void colourAnswers()
    {
        QFETCH(QString, antwort);
        QFETCH(int, farbe);
        const auto f = FarbeAusAntwort(antwort);
        // Colour numbers are not negative, so -1 can stand for an answer without a result.
        QCOMPARE(f ? int(*f) : -1, farbe);
        if (farbe == 0x0000FF)
            QCOMPARE(Farbe(*f), QColor(255, 0, 0));
    }

    void teacherLists_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<QString>("fach");
        QTest::addColumn<QStringList>("zeilen");
        // MÜ: 22 open hours, qualified for M and D; Null: 0 open hours, M; Minus: -2, E; Viel:
        // -13.5, which its 4-character field keeps as -14; Haupt: another school type. The hours
        // show in full with a German comma, as the teaching-load form shows them.
        QTest::newRow("open hours") << 2 << "M" << QStringList({"MÜ  \t22,0\tM, D", "Minu\t-2,0\tE", "Viel\t-13,5\tD"});
        // Here the subject decides and not the hours: Null is listed with 0,0, while Minu and Viel
        // drop out. Haupt also has M but belongs to school type 2, and the list is asked for type
        // 1.
        QTest::newRow("qualified for M") << 5 << "M" << QStringList({"MÜ  \t22,0\tM, D", "Null\t0,0\tM"});
        QTest::newRow("no subject") << 5 << "---" << QStringList();
        QTest::newRow("class list is not a teacher list") << 4 << "M" << QStringList();
    }
    void teacherLists()
    {
        QFETCH(int, modus);
        QFETCH(QString, fach);
        QFETCH(QStringList, zeilen);
        LehrerSatz m = mue();
        m.Deputat.VerplantStd = QStringLiteral(" 4.0");
        m.Lehrbefaehigung = QStringLiteral("M, D");
        LehrerSatz null = Testhilfen::lehrer(QStringLiteral("Null"));
        null.Lehrbefaehigung = QStringLiteral("M");
        LehrerSatz minus = Testhilfen::lehrer(QStringLiteral("Minu"));
        minus.Deputat.ErmaessigungStd = QStringLiteral(" 2.0");
        minus.Lehrbefaehigung = QStringLiteral("E");
        LehrerSatz viel = Testhilfen::lehrer(QStringLiteral("Viel"));
        viel.Deputat.BezahltStd = QStringLiteral("26.5");
        viel.Deputat.VerplantStd = QStringLiteral("40.0");
        // The field holds the rounded value, so the expected -13,5 can only come from 26.5 paid
        // less 40.0 planned hours.
        viel.Deputat.OffenStd = QStringLiteral(" -14");
        viel.Lehrbefaehigung = QStringLiteral("D");
        LehrerSatz haupt = Testhilfen::lehrer(QStringLiteral("Haupt"), 2);
        haupt.Deputat.BezahltStd = QStringLiteral("20.0");
        haupt.Lehrbefaehigung = QStringLiteral("M");
        // The last record has no code and must appear in none of the lists.
        const std::vector<LehrerSatz> lehrer{gespeichert(m),     gespeichert(null),
                                             gespeichert(minus), gespeichert(viel),
                                             gespeichert(haupt), gespeichert(Testhilfen::lehrer(QString()))};
        QCOMPARE(Lehrerliste(modus, lehrer, 1, fach), zeilen);
    }

    void assignmentListOfOneTeacher()
    {
        LehrerSatz l = mue();
        l.Anrede = QStringLiteral("H.");
        l.Name = QStringLiteral("Müller");
        l.Lehrbefaehigung = QStringLiteral("M,D");
        QCOMPARE(Auftragsliste(gespeichert(l)), QStringList({"H.Müller(M,D)", "zu unterrichten: \t26,0",
                                                             "verplante Stunden: \t0,0", "offene Stunden: \t26,0"}));
        Speichern(l, QStringLiteral("M"), 4, QStringLiteral("5a  "));
        Koppeln(l, QStringLiteral("M"), QStringLiteral("5a"), QStringLiteral("5b  "));
        const QStringList zeilen = Auftragsliste(gespeichert(l));
        QCOMPARE(zeilen.size(), 5);
        // The row's line stands between the heading and the three sums, which moves the open hours
        // from index 3 to 4. Its hours keep the leading blank of their field, while the sums have
        // none.
        QCOMPARE(zeilen[1], QStringLiteral("M   \t 4,0\t5a  5b                  "));
        QCOMPARE(zeilen[4], QStringLiteral("offene Stunden: \t22,0"));
        // In full, as the teaching-load form shows them, though the field keeps " -14".
        l.Deputat.BezahltStd = QStringLiteral("26.5");
        l.Deputat.VerplantStd = QStringLiteral("40.0");
        l.Deputat.OffenStd = QStringLiteral(" -14");
        // 26.5 - 40.0 = -13.5. The planned hours come from the account field set above, not from
        // the stored row, which has only 4.
        QCOMPARE(Auftragsliste(gespeichert(l)).last(), QStringLiteral("offene Stunden: \t-13,5"));
    }

    void lastYearsClass_data()
    {
        // The result "0" means that there is no class of the year before.
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<QString>("vorjahr");
        QTest::newRow("7a") << "7a"
                            << "0";
        QTest::newRow("5b") << "5b"
                            << "0";
        QTest::newRow("1a") << "1a"
                            << "0";
        QTest::newRow("no number") << "abc"
                                   << "0";
        // The number is read with both digits, 10 - 1 = 9, and the letter behind it stays. R8
        // shows the same for a letter in front.
        QTest::newRow("10b") << "10b"
                             << "9b";
        QTest::newRow("R8") << "R8"
                            << "R7";
        QTest::newRow("6a") << "6a"
                            << "5a";
    }
    void lastYearsClass()
    {
        QFETCH(QString, klasse);
        QFETCH(QString, vorjahr);
        QCOMPARE(Vorjahresklasse(klasse), vorjahr);
    }

    // Grade 5 with two columns of M (record 1) and one of D (record 2, no hours); classes 5a, 5b
    // and 6a. The teachers: A teaches M in 5a coupled with 5b; B, C and D teach M in 5a; then a
    // blank record, then E, who is not shown. F teaches M in 5c coupled with 5j, far below.
    void fillPutsTeachersIntoTheirCells()
    {
        using namespace Lehrauftragsraster;
        // Cells are numbered from 1, row by row: cell = (row - 1) * 3 + column. So 5a has cells 1
        // to 3, 5b 4 to 6, 5c 10 to 12 and 5j 31 to 33.
        Raster raster;
        raster.spalten = 3;
        for (const char* k : {"5a  ", "5b  ", "6a  ", "5c  ", "5d  ", "5e  ", "5f  ", "5g  ", "5h  ", "5i  ", "5j  "}) {
            Zeile z;
            z.klassenzeile = int(raster.zeilen.size()) + 1;
            z.klasse = QString::fromLatin1(k);
            z.schulart = QStringLiteral("1");
            raster.zeilen.push_back(z);
        }
        // Eleven rows of three columns. The cells have to exist before the fill writes into them.
        raster.zellen.resize(33);
        const Tafelabfrage tafel = [](int16_t, int stufe) {
            Planungsregeln::StdtafelWerte w{};
            if (stufe == 5) {
                w[0] = {1, 4};
                w[1] = {1, 4};
                w[2] = {2, 0};
            }
            return w;
        };
        const Fachnummer fach = [](int16_t, const QString& kurz) {
            return kurz == QStringLiteral("M") ? 1 : kurz == QStringLiteral("D") ? 2 : 0;
        };
        // Rows and classes are used from index 1. The first class is the row's own, the following
        // ones are coupled to it.
        auto lehrerMit = [](const char* kurz, const char* f, const QStringList& klassen) {
            LehrerSatz l = Testhilfen::lehrer(QString::fromLatin1(kurz));
            l.Lehrauftrag[1].FachPlan = QString::fromLatin1(f);
            for (int i = 0; i < klassen.size(); ++i)
                l.Lehrauftrag[1].KlassePlan[i + 1] = klassen[i];
            return l;
        };
        std::vector<LehrerSatz> lehrer{lehrerMit("A", "M", {"5a", "5b"}), lehrerMit("B", "M", {"5a"}),
                                       lehrerMit("C", "M", {"5a"}),       lehrerMit("D", "D", {"5a"}),
                                       lehrerMit("F", "M", {"5c", "5j"}), Testhilfen::lehrer(QString()),
                                       lehrerMit("E", "M", {"5b"})};
        const auto eintraege = PlanFuellen(raster, lehrer, tafel, fach);
        QCOMPARE(raster.zelle(1).text, QStringLiteral("A   "));
        // A's coupled assignment has the first M column to itself; B and C, who have no coupling,
        // share the second.
        QCOMPARE(raster.zelle(2).text, QStringLiteral("B,C"));
        QCOMPARE(raster.zelle(3).text, QString()); // D has no hours
        QCOMPARE(raster.zelle(4).text, QStringLiteral("*A   "));
        QCOMPARE(raster.zelle(5).text, QString()); // E is behind the blank record
        QCOMPARE(raster.zelle(1).farbe, Weiss);
        QCOMPARE(raster.zelle(4).farbe, Weiss);
        // Column 3 has a subject but 0 hours in the table, and its cell is coloured Lachs instead
        // of Weiss.
        QCOMPARE(raster.zelle(3).farbe, Lachs);
        QCOMPARE(raster.zelle(4).schrift, QColor(255, 0, 0));
        QCOMPARE(raster.zelle(1).schrift, QColor(255, 0, 0));
        QCOMPARE(raster.zelle(2).schrift, QColor(Qt::black));
        // F's coupling class stands seven rows above: found all the same; red is A's in 5a, so blue.
        QCOMPARE(raster.zelle(31).text, QStringLiteral("*F   "));
        QCOMPARE(raster.zelle(31).schrift, QColor(0, 0, 255));
        QCOMPARE(raster.zelle(10).schrift, QColor(0, 0, 255));
        // One entry for each coupled cell, 4 for 5b and 31 for 5j, and last the class that the
        // cell is coupled to.
        QCOMPARE(eintraege, std::vector<Planeintrag>({{4, 1, "5a  "}, {31, 1, "5c  "}}));
    }
};

QTEST_GUILESS_MAIN(TestPlanauftraege)
#include "tst_Planauftraege.moc"
