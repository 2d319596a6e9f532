// The teacher grid's rules on records: the salutation, and the row operations that move a
// teacher together with his absences and the archive.

#include "core/Saetze.h"
#include "core/Textroutinen.h"
#include "masterdata/Lehrerregeln.h"
#include "masterdata/Rasterregeln.h"

#include <QtTest>

using namespace Lehrerregeln;

namespace {

// Starts from a new-year record so that the remaining fields are set too. Kurz4 pads the
// abbreviation to four characters, which is why later checks expect "L10 " or "A   ".
LehrerSatz lehrer(const QString& kurz)
{
    LehrerSatz l;
    LehrerNeuesJahr(l, true, QStringLiteral("1"));
    l.Kurz = Kurz4(kurz);
    l.Name = QStringLiteral("Name von ") + kurz;
    return l;
}

// Teacher i's absence record names him in its first explanation, so that a move shows.
Kollegium kollegium(const QStringList& kuerzel)
{
    // All rows are filled, even for a short list, because the row operations keep the length at
    // Zeilen. Teacher and absence record belong together only by having the same index.
    Kollegium k;
    for (int i = 0; i < Zeilen; ++i) {
        const QString kurz = i < kuerzel.size() ? kuerzel[i] : QString();
        k.lehrer.push_back(lehrer(kurz));
        AbwesenheitSatz a = AbwesenheitLeer();
        a.Erlaeuterung[1] = kurz;
        k.abwesenheit.push_back(a);
    }
    return k;
}

// Gives the first bis rows as one list, so a single comparison checks the order of the teachers
// and that their absences came along. Had L2 ended up beside the absences of L3, the entry would
// read "L2/L3" and the comparison would fail.
QStringList reihe(const Kollegium& k, int bis)
{
    QStringList r;
    // A teacher parted from his absences shows as "teacher/absences".
    for (int i = 0; i < bis; ++i) {
        const QString kurz = k.lehrer[size_t(i)].Kurz.trimmed();
        const QString abwesenheit = k.abwesenheit[size_t(i)].Erlaeuterung[1].trimmed();
        r << (kurz == abwesenheit ? kurz : kurz + QLatin1Char('/') + abwesenheit);
    }
    return r;
}

} // namespace

// Each test builds a staff in memory, applies one rule and compares the rows afterwards. Rows and
// archive entries are passed counting from 1, while the vectors count from 0, so row 10 is index
// 9.
class TestLehrerregeln : public QObject
{
    Q_OBJECT

private slots:
    void salutationIsNormalised_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("kurz");
        QTest::addColumn<QString>("anrede"); // "" refused
        // These entries are all checked with an abbreviation present. Case and the final dot do
        // not matter, an empty or blank entry becomes "H.", and near misses such as "Hrr" are
        // refused instead of being guessed.
        const struct
        {
            const char *eingabe, *anrede;
        } mitKurz[] = {{"F", "F."},  {"fr", "F."},   {"Frau", "F."}, {"f.", "F."}, {"FR.", "F."}, {"h", "H."},
                       {"Hr", "H."}, {"herr", "H."}, {"He", "H."},   {"H.", "H."}, {"", "H."},    {"  ", "H."},
                       {"Dr", ""},   {"x", ""},      {"Fx", ""},     {"Hrr", ""},  {"..", ""},    {"M", ""}};
        for (const auto& z : mitKurz)
            QTest::addRow("'%s'", z.eingabe) << z.eingabe << "Mü" << z.anrede;
        // Without an abbreviation nothing is refused: the text is only put in upper case and
        // padded to two characters.
        QTest::newRow("no abbreviation keeps the text") << "fr"
                                                        << ""
                                                        << "FR";
        QTest::newRow("four blanks count as none") << "x"
                                                   << "    "
                                                   << "X ";
        // Full upper-casing would turn ß into SS and change the length of the text.
        QTest::newRow("ß stays one character") << "ß"
                                               << ""
                                               << "ß ";
    }
    void salutationIsNormalised()
    {
        QFETCH(QString, eingabe);
        QFETCH(QString, kurz);
        QFETCH(QString, anrede);
        QString text = eingabe;
        const Urteil u = AnredeNormieren(text, kurz);
        // An accepted salutation is two characters long, so the empty string is free to stand for
        // a refusal.
        QCOMPARE(u.ablehnen, anrede.isEmpty());
        if (u.ablehnen) {
            QCOMPARE(text, eingabe); // left as typed, to be corrected
            QCOMPARE(u.meldung.text, QStringLiteral("Die Anrede ") + eingabe.trimmed() +
                                         QStringLiteral(" ist unbekannt!\rBitte H (Herr) oder F (Frau) eingeben."));
        } else {
            QCOMPARE(text, anrede);
        }
    }

    // Case counts for umlauts too, so "mü" may stand beside "MÜ". The row being edited is left
    // out, or its own abbreviation would block it.
    void duplicateAbbreviationsDifferInCase()
    {
        const Kollegium k = kollegium({"MÜ", "Kr"});
        QVERIFY(!KurzDoppelt(k.lehrer, 3, Kurz4("mü")).ablehnen);
        QVERIFY(!KurzDoppelt(k.lehrer, 1, Kurz4("MÜ")).ablehnen); // its own row
        const Urteil u = KurzDoppelt(k.lehrer, 3, Kurz4("MÜ"));
        QVERIFY(u.ablehnen);
        QCOMPARE(u.meldung.text, QStringLiteral("Lehrerkurzzeichen MÜ   ist\rleider schon vorhanden!"));
        QCOMPARE(u.meldung.titel, QStringLiteral("Kann es sein, dass...?"));
    }

    void sortKeepsEmptyRowsBehindTheTeachers_data()
    {
        QTest::addColumn<QStringList>("vorher");
        QTest::addColumn<QStringList>("nachher");
        // Order follows character codes: "AB" comes before "Ab" because B is 66 and b is 98, and
        // "ÄB" follows "ZZ" because Ä is 196. The empty row moves to the end.
        QTest::newRow("character codes, gap")
            << QStringList{"ZZ", "Ab", "", "ÄB", "AB"} << QStringList{"AB", "Ab", "ZZ", "ÄB", ""};
        QTest::newRow("digits, upper case, lower case") << QStringList{"b", "9a", "A"} << QStringList{"9a", "A", "b"};
        QTest::newRow("one teacher") << QStringList{"Mü"} << QStringList{"Mü"};
        // One empty row is expected so that the first row is still looked at when there is no
        // teacher.
        QTest::newRow("no teacher") << QStringList{} << QStringList{""};
    }
    void sortKeepsEmptyRowsBehindTheTeachers()
    {
        QFETCH(QStringList, vorher);
        QFETCH(QStringList, nachher);
        Kollegium k = kollegium(vorher);
        Sortieren(k);
        QCOMPARE(reihe(k, int(nachher.size())), nachher);
        // The expected count is the list without its empty rows, here 5 - 1 = 4 for the row with
        // the gap.
        QCOMPARE(k.anzahl(), int(nachher.size()) - int(nachher.count(QString())));
    }

    void removeAndInsertMoveAbsencesWithTheirTeachers()
    {
        QStringList dreissig;
        for (int i = 1; i <= 30; ++i)
            dreissig << QStringLiteral("L%1").arg(i);
        Kollegium k = kollegium(dreissig);
        std::vector<AbgangSatz> abgang;
        Entfernen(k, 10, lehrer(QString()), &abgang);
        QCOMPARE(k.anzahl(), 29);
        // Skipping eight of the first eleven rows leaves rows 9 to 11, where L11 has moved up into
        // the place of L10.
        QCOMPARE(reihe(k, 11).mid(8), (QStringList{"L9", "L11", "L12"}));
        QCOMPARE(abgang.size(), size_t(1));
        QCOMPARE(abgang[0].Lehrer.Kurz, QStringLiteral("L10 "));
        // The archive entry must hold the absences as well, since taking a teacher back restores
        // both.
        QCOMPARE(abgang[0].Abwesenheit.Erlaeuterung[1].trimmed(), QStringLiteral("L10"));
        QCOMPARE(int(k.lehrer.size()), Zeilen);
        // The list keeps its length, so the removal fills the last row with the empty record
        // passed in.
        QVERIFY(IstLeer(k.lehrer[Zeilen - 1].Kurz));

        QVERIFY(Einfuegen(k, 2, lehrer(QString())));
        QCOMPARE(reihe(k, 4), (QStringList{"L1", "", "L2", "L3"}));
        QCOMPARE(int(k.abwesenheit.size()), Zeilen);
    }

    // Every row is taken, so even an insertion at the top would push L75 off the end. The first
    // and last rows show that nothing moved.
    void insertIsRefusedWhileRow75HoldsATeacher()
    {
        QStringList alle;
        for (int i = 1; i <= Zeilen; ++i)
            alle << QStringLiteral("L%1").arg(i);
        Kollegium k = kollegium(alle);
        QVERIFY(!Einfuegen(k, 1, lehrer(QString())));
        QCOMPARE(k.lehrer[Zeilen - 1].Kurz, QStringLiteral("L75 "));
        QCOMPARE(k.lehrer[0].Kurz, QStringLiteral("L1  "));
    }

    void takingBackRestoresTheArchivedRecordsAndCompactsTheArchive()
    {
        Kollegium k = kollegium({"A", "B", "C"});
        std::vector<AbgangSatz> abgang;
        // Teacher and absences each get a value of their own, so a record rebuilt from defaults
        // would not equal the copy taken below.
        k.lehrer[1].Bemerkungen = QStringLiteral("foto.jpg");
        k.abwesenheit[1].Beginn[1] = QStringLiteral("01.02.2026");
        const AbgangSatz b{k.lehrer[1], k.abwesenheit[1]};
        Entfernen(k, 2, lehrer(QString()), &abgang);
        Entfernen(k, 1, lehrer(QString()), &abgang);                  // A
        abgang.insert(abgang.begin(), Satzcodec::leer<AbgangSatz>()); // a removed entry
        // C is the only teacher left; the new empty row 1 is the place that B will be taken back
        // into.
        QVERIFY(Einfuegen(k, 1, lehrer(QString())));

        // After the blank entry put in front, the archive reads blank, B, A. The line for B has
        // index 1 here but is entry 2 in the call below.
        QCOMPARE(AbgangZeilen(abgang).value(1), QStringLiteral("B   \tName von B          "));
        const Urteil u = AusAbgang(k, 1, abgang, 2);
        QVERIFY(!u.ablehnen);
        QCOMPARE(k.lehrer[0], b.Lehrer);
        QCOMPARE(k.abwesenheit[0], b.Abwesenheit);
        // Both B's entry and the blank one are gone, which leaves only A.
        QCOMPARE(abgang.size(), size_t(1));
        QCOMPARE(abgang[0].Lehrer.Kurz, QStringLiteral("A   "));
    }

    void takingBackADuplicateAbbreviationIsRefused()
    {
        Kollegium k = kollegium({"A", "B"});
        std::vector<AbgangSatz> abgang{AbgangSatz{lehrer("B"), AbwesenheitLeer()}};
        QVERIFY(Einfuegen(k, 1, lehrer(QString())));
        // The copy is taken after the insertion: the empty row 1 has pushed B to row 3, the row
        // the message must name, and the refusal must leave this state and the archive unchanged.
        const Kollegium vorher = k;
        const Urteil u = AusAbgang(k, 1, abgang, 1);
        QVERIFY(u.ablehnen);
        QVERIFY(u.meldung.text.startsWith(QStringLiteral("Lehrer 'B   ' kann nicht aus dem Abgang übernommen")));
        QVERIFY(u.meldung.text.contains(QStringLiteral("Zeile 3")));
        QCOMPARE(k.lehrer, vorher.lehrer);
        QCOMPARE(abgang.size(), size_t(1));
    }
};

QTEST_GUILESS_MAIN(TestLehrerregeln)
#include "tst_Lehrerregeln.moc"
