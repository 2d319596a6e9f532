// The list report and the teacher lists on the recording target (a 600 dpi printer whose
// printable area is the whole paper, so page x lies at target x - 20 and page y at target y - 10),
// and one list printed into a real PDF file.

#include "core/Dialogdienst.h"
#include "core/Laufzeitfehler.h"
#include "core/Programmstart.h"
#include "core/Puffer.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "platform/SkriptDialoge.h"
#include "printing/Listen.h"
#include "printing/Listendruck.h"
#include "printing/ModDruck.h"
#include "tests/printing/Listentest.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

LehrerSatz lehrer(const QString& kurz, const QString& anrede, const QString& name, const QString& schulart = "1")
{
    // The school type comes as text and is passed on as a number. Phone, address and e-mail are
    // the same for all teachers made here, so names and short names alone tell the rows apart.
    LehrerSatz l = Testhilfen::lehrer(kurz, schulart.toInt());
    l.Anrede = anrede;
    l.Name = name;
    l.Telefon = QStringLiteral("0711 1");
    l.Handy = QStringLiteral("0170 2");
    l.EMail = QStringLiteral("a@b.de");
    l.Strasse = QStringLiteral("Weg 3");
    l.PlzOrt = QStringLiteral("70000 Stuttgart");
    return gespeichert(l);
}

// n teachers, the first "H.Müller" (Mü), the others numbered.
QList<LehrerSatz> kollegium(int n)
{
    // The first teacher is there for any n, even 0. The number in a later name equals the record
    // number, so "L20" belongs in row 20.
    QList<LehrerSatz> liste{lehrer(QStringLiteral("Mü"), QStringLiteral("H."), QStringLiteral("Müller"))};
    for (int i = 2; i <= n; ++i)
        liste << lehrer(QStringLiteral("L%1").arg(i), QStringLiteral("F."), QStringLiteral("Lehrerin %1").arg(i));
    return liste;
}

// The body rules (below the header band), as page y with their width in pixels.
QList<QPair<double, int>> regeln(const Aufzeichnungsziel& d)
{
    // The limit 21.01 keeps the lower edge of the header band, at 21, out of the list. Rounding to
    // three decimals removes the noise of the added row heights, so that positions compare equal
    // to values such as 41.5.
    QList<QPair<double, int>> liste;
    for (const Zeichenbefehl& l : d.linien())
        if (l.y1 == l.y2 && l.y1 - 10 > 21.01)
            liste << qMakePair(qRound((l.y1 - 10) * 1000) / 1000.0, l.linienBreite);
    return liste;
}

} // namespace

// Many tests hand records and a list number to t_->lehrerliste: 0 for the plain list, 1 for phone
// numbers, 2 for addresses. Others call ListeDrucken or the header functions directly on a target
// they make, and then set globals such as DruckArt or ListenTitel themselves. The target's
// protocol shows how a document began and ended.
class TestListendruck : public Listentestfall
{
    Q_OBJECT
private slots:
    void teacherRowsShrinkUntilAllFit_data()
    {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<double>("zeilenHoehe");
        QTest::addColumn<QList<double>>("dicke");
        // The first thick rule lies under row 5, at 21 + 5 * 4.1 = 41.5, and the next ones follow
        // in steps of 20.5.
        QTest::newRow("20 teachers") << 20 << 4.1 << QList<double>{41.5, 62, 82.5, 103};
        // Sixty rows of 4.1 take 246 and reach exactly 267, so this is the largest number at the
        // full row height.
        QTest::newRow("60 teachers") << 60 << 4.1 << QList<double>{41.5,  62,  82.5,  103, 123.5, 144,
                                                                   164.5, 185, 205.5, 226, 246.5, 267};
        // The 246 between 21 and 267 is shared out among 75 rows: 246 / 75 = 3.28 each, and the
        // first thick rule moves up to 21 + 5 * 3.28 = 37.4.
        QTest::newRow("75 teachers") << 75 << 3.28
                                     << QList<double>{37.4,  53.8, 70.2,  86.6,  103,   119.4, 135.8, 152.2,
                                                      168.6, 185,  201.4, 217.8, 234.2, 250.6, 267};
    }
    void teacherRowsShrinkUntilAllFit()
    {
        QFETCH(int, anzahl);
        QFETCH(double, zeilenHoehe);
        QFETCH(QList<double>, dicke);
        const Aufzeichnungsziel d = t_->lehrerliste(kollegium(anzahl), 0);
        // ZeilenHoehe and RahmenHoehe are globals that hold the values of the list just printed,
        // so they are read after the call.
        QVERIFY(qAbs(ZeilenHoehe - zeilenHoehe) < 1e-5);
        QVERIFY(qAbs(RahmenHoehe - (21 + anzahl * zeilenHoehe)) < 1e-3);
        const auto r = regeln(d);
        QCOMPARE(r.size(), anzahl);
        QList<double> gefunden;
        for (const auto& [y, breite] : r) {
            const int zeile = qRound((y - 21) / zeilenHoehe);
            // At 600 dpi 0.4 mm is about 9.4 pixels, drawn as 9, and 0.2 mm is about 4.7, drawn as
            // 5.
            QCOMPARE(breite, zeile % 5 == 0 ? 9 : 5); // 0.4 mm under every fifth row, else 0.2 mm
            if (breite == 9)
                gefunden << y;
        }
        QCOMPARE(gefunden, dicke);
        // The frame's edges end under the last row.
        QList<double> kanten;
        // The vertical lines are the two edges at 0 and 180 and no others, so the plain list has
        // no column rules.
        for (const Zeichenbefehl& l : d.linien())
            if (l.x1 == l.x2) {
                QCOMPARE(l.y1 - 10, 0.0);
                QVERIFY(qAbs(l.y2 - 10 - RahmenHoehe) < 1e-3);
                kanten << l.x1 - 20;
            }
        QCOMPARE(kanten, QList<double>({0, 180}));
        QCOMPARE(d.seiten.size(), 1);
    }

    void teacherListRowAndHeader()
    {
        const Aufzeichnungsziel d = t_->lehrerliste(kollegium(20), 0);
        // The row number is right-aligned at 6, so 1) and 20) end at the same x.
        const Zeichenbefehl nr = d.textSuchen(QStringLiteral("1)"));
        QVERIFY(qAbs(Aufzeichnungsziel::rechtesEnde(nr) - 20 - 6) < 1e-4);
        QVERIFY(qAbs(nr.y1 - 10 - 25.1) < 1e-4);
        const Zeichenbefehl name = d.textSuchen(QStringLiteral("H.Müller"));
        QCOMPARE(name.x1 - 20, 7.0);
        QVERIFY(qAbs(name.y1 - 10 - 25.1) < 1e-4);
        QCOMPARE(name.groesse, 9.0);
        QVERIFY(!name.fett);
        QCOMPARE(d.textSuchen(QStringLiteral("Mü")).x1 - 20, 42.0);
        const Zeichenbefehl kopf = d.textSuchen(QStringLiteral("Nr"));
        QVERIFY(kopf.fett);
        // 26 is the page offset of 20 plus the right edge 6, the same edge as that of the numbers
        // below.
        QVERIFY(qAbs(Aufzeichnungsziel::rechtesEnde(kopf) - 26) < 1e-4);
        QCOMPARE(kopf.y1 - 10, 20.0);
        // The header: school line at 7, title, year and date at 14.
        QCOMPARE(d.textSuchen(QStringLiteral("Lehrerliste")).y1 - 10, 14.0);
        QCOMPARE(d.textSuchen(QStringLiteral("Schuljahr: 2026/27")).x1 - 20, 110.0);
        QCOMPARE(d.textSuchen(QStringLiteral("Stand: 01.10.2026")).x1 - 20, 150.0);
        QCOMPARE(d.texte().first().y1 - 10, 7.0);
        QCOMPARE(d.texte().first().groesse, 16.0);
        // Row 20 holds teacher 20; the short-plan index knows every listed teacher.
        QVERIFY(qAbs(d.textSuchen(QStringLiteral("20)")).y1 - 10 - (19 * 4.1 + 25.1)) < 1e-4);
        QCOMPARE(LehrerIndex(QStringLiteral("L20")), int16_t(20));
    }

    void addressAndPhoneColumns_data()
    {
        QTest::addColumn<int>("variante");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QStringList>("koepfe");
        QTest::addColumn<QStringList>("werte");
        QTest::addColumn<QList<double>>("spalten");
        // The mobile number stands under a header that names it.
        QTest::newRow("phone numbers") << 1 << "Lehrerliste mit Telefonnummern"
                                       << QStringList{"Namen", "KZ", "Telefon", "Handy", "E-Mail"}
                                       << QStringList{"H.Müller", "Mü", "0711 1", "0170 2", "a@b.de"}
                                       << QList<double>{4, 39, 50, 80, 110};
        QTest::newRow("addresses") << 2 << "Lehrerliste mit Adressen"
                                   << QStringList{"Namen", "KZ", "Straße", "Wohnort", "Telefon"}
                                   << QStringList{"H.Müller", "Mü", "Weg 3", "70000 Stuttgart", "0711 1"}
                                   << QList<double>{4, 39, 50, 90, 150};
    }
    void addressAndPhoneColumns()
    {
        QFETCH(int, variante);
        QFETCH(QString, titel);
        QFETCH(QStringList, koepfe);
        QFETCH(QStringList, werte);
        QFETCH(QList<double>, spalten);
        const Aufzeichnungsziel d = t_->lehrerliste(kollegium(3), variante);
        QVERIFY(texte(d).contains(titel));
        for (int i = 0; i < spalten.size(); ++i) {
            // Header and value must share their x. The three teachers have the same address, and
            // the search gives the value in row 1, which is why the baseline 25.1 can be expected.
            const Zeichenbefehl kopf = d.textSuchen(koepfe[i]);
            QCOMPARE(kopf.x1 - 20, spalten[i]);
            QCOMPARE(kopf.y1 - 10, 20.0);
            const Zeichenbefehl wert = d.textSuchen(werte[i]);
            QCOMPARE(wert.x1 - 20, spalten[i]);
            QVERIFY(qAbs(wert.y1 - 10 - 25.1) < 1e-4);
        }
        QVERIFY(!texte(d).contains(QStringLiteral("Fax")));
    }

    void schoolTypeQuestionTakesOnlyZeroOneOrTwo_data()
    {
        QTest::addColumn<QStringList>("antworten");
        QTest::addColumn<QStringList>("namen");
        QTest::newRow("3 is refused, then 1") << QStringList{"3", "1"} << QStringList{"H.Müller"};
        QTest::newRow("comma and 1,2 are refused, then 2")
            << QStringList{",", "1,2", "x", "12", "2"} << QStringList{"F.Lehrerin 2"};
        QTest::newRow("0 lists everybody") << QStringList{"0"} << QStringList{"H.Müller", "F.Lehrerin 2"};
        QTest::newRow("cancel lists everybody") << QStringList{""} << QStringList{"H.Müller", "F.Lehrerin 2"};
    }
    void schoolTypeQuestionTakesOnlyZeroOneOrTwo()
    {
        QFETCH(QStringList, antworten);
        QFETCH(QStringList, namen);
        // This switches the question on. The answers must be queued before the list is made, one
        // for each time it is asked, since a refused answer brings the same question again.
        Profil.MehrereSchularten = QStringLiteral("j");
        for (const QString& a : antworten)
            t_->dialoge.eingaben << a;
        const QList<LehrerSatz> liste{
            lehrer(QStringLiteral("Mü"), QStringLiteral("H."), QStringLiteral("Müller"), QStringLiteral("1")),
            lehrer(QStringLiteral("L2"), QStringLiteral("F."), QStringLiteral("Lehrerin 2"), QStringLiteral("2"))};
        const Aufzeichnungsziel d = t_->lehrerliste(liste, 0);
        // The profile is global, so the setting is taken back before the checks, where a failure
        // would leave the function early.
        Profil.MehrereSchularten.clear();
        QCOMPARE(t_->dialoge.eingabeFragen.size(), antworten.size());
        QCOMPARE(t_->dialoge.eingabeFragen.first(), QStringLiteral("Welche Schulart(rs=1, hs=2, beide=0)?"));
        QStringList gedruckt;
        for (const QString& t : texte(d))
            if (t.startsWith(QLatin1String("H.")) || t.startsWith(QLatin1String("F.")))
                gedruckt << t;
        QCOMPARE(gedruckt, namen);
        // A listed teacher keeps the row of its record number; a skipped one leaves it empty.
        if (namen == QStringList{"F.Lehrerin 2"}) {
            // Teacher 2 stays in row 2, at 21 + 2 * 4.1 = 29.2. The skipped row 1 gets no rule, so
            // one rule is left.
            QVERIFY(qAbs(d.textSuchen(namen.first()).y1 - 10 - 29.2) < 1e-4);
            QCOMPARE(regeln(d).size(), 1);
        }
    }

    void printerDocumentEndsAndCopiesAreRestored()
    {
        Kopien = 3;
        Aufzeichnungsziel d = t_->lehrerliste(kollegium(2), 0);
        QCOMPARE(d.protokoll, QStringList({"Querformat=0", "EndDoc", "Copies=3"}));

        // A list that fails discards its document, restores the copies and says what failed.
        Aufzeichnungsziel fehler(600, true);
        // The 5 is there to be overwritten: at the end the target must have the 3 of Kopien, not
        // the count it came with.
        fehler.setCopies(5);
        DruckArt = 1;
        // Closing the profile file is what makes the print fail. The error still reaches the
        // caller, and the document ends with KillDoc in place of EndDoc.
        DateiSchliessen(DateinummerProfil);
        SeiteEinrichtenOffen = true;
        QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, ListeDrucken(fehler, 0));
        QCOMPARE(fehler.protokoll.mid(1), QStringList({"Querformat=0", "KillDoc", "Copies=3"}));
        QVERIFY(!fehler.protokoll.contains(QStringLiteral("EndDoc")));
    }

    void kindWithoutListGivesEmptyPage()
    {
        // No list belongs to kind 6. The document is still ended properly, with one page that has
        // no drawing command.
        DruckArt = 6;
        Aufzeichnungsziel d(600, true);
        SeiteEinrichtenOffen = true;
        ListeDrucken(d, 0);
        QCOMPARE(d.seiten.size(), 1);
        QVERIFY(d.seiten.first().isEmpty());
        QCOMPARE(d.protokoll.mid(1), QStringList({"EndDoc", "Copies=1"}));
    }

    void pageChangeRepeatsTheHeader()
    {
        Aufzeichnungsziel d(96);
        // The header prints ListenTitel, so it is set first. The page change draws the header
        // again, and as page 1 held nothing else, both pages have the same number of commands.
        ListenTitel = QStringLiteral("Lange Liste");
        KopfzeileDrucken(d);
        Seitenwechsel(d);
        QCOMPARE(d.seiten.size(), 2);
        QCOMPARE(d.seiten[1].size(), d.seiten[0].size());
        QCOMPARE(d.seiten[1][1].text, QStringLiteral("Lange Liste"));
    }

    void teacherListIntoPdf()
    {
        // The test needs both tools and fails without them; it does not skip.
        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        QVERIFY2(!pdfinfo.isEmpty() && !pdftotext.isEmpty(), "poppler-utils missing");
        // ListeAlsPdf gets no records, so the teachers are written to their file first.
        t_->lehrerSchreiben(kollegium(20));
        const QString datei = t_->jahr.daten(QStringLiteral("Lehrerliste.pdf"));
        ListeAlsPdf(datei, 1, 0, DateinummerProfil);
        QVERIFY(Testhilfen::dateiInhalt(datei).startsWith("%PDF-"));

        QProcess info;
        info.start(pdfinfo, {datei});
        // waitForFinished is also false when the tool could not start or runs too long.
        QVERIFY(info.waitForFinished());
        QCOMPARE(info.exitCode(), 0);
        const QString angaben = QString::fromUtf8(info.readAllStandardOutput());
        // The newline after the 1 keeps page counts such as 10 from matching.
        QVERIFY2(angaben.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(angaben));
        QVERIFY2(angaben.contains(QStringLiteral("(A4)")), qPrintable(angaben));

        QProcess text;
        // The option -layout keeps the columns side by side, and the last "-" sends the text to
        // standard output.
        text.start(pdftotext, {QStringLiteral("-layout"), datei, QStringLiteral("-")});
        QVERIFY(text.waitForFinished());
        const QString inhalt = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(inhalt.contains(QStringLiteral("H.Müller")), qPrintable(inhalt));
        QVERIFY(inhalt.contains(QStringLiteral("Lehrerliste")));
        QVERIFY(inhalt.contains(QStringLiteral("20)")));
    }
};

QTEST_MAIN(TestListendruck)
#include "tst_Listendruck.moc"
