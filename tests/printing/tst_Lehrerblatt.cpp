// The single teacher's sheet: its lines as computed from the record, and as drawn on the
// recording target (a 600 dpi printer whose printable area is the whole paper: page x lies at
// target x - 20, page y at target y - 10) and into a real PDF file.

#include "core/Puffer.h"
#include "core/Zahlen.h"
#include "printing/Lehrerblatt.h"
#include "printing/Listendruck.h"
#include "printing/ModDruck.h"
#include "tests/printing/Listentest.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Pdfinhalt.h"
#include "tests/support/Satzbau.h"

#include <QtTest>

using namespace Testhilfen;

namespace {

// Mü with a full account, reductions in the given places and assignment rows 1 to `auftraege`
// (actual M in 5a, planned D in 6b with 7b coupled).
LehrerSatz beispiel(const QList<int>& ermaessigungen = {}, int auftraege = 0)
{
    // The hours of the two versions differ on purpose: UnterrichtetStd 20.0 and AusgleichNeu -2.0
    // belong to the current sheet, VerplantStd 21.0 and OffenStd 1.5 to the planned one. A sheet
    // that mixes them up shows a wrong number at once.
    LehrerSatz l = lehrer(QStringLiteral("Mü"));
    l.Anrede = QStringLiteral("H.");
    l.Name = QStringLiteral("Müller");
    DeputatSatz& d = l.Deputat;
    d.RegelStd = QStringLiteral("27.0");
    d.BezahltStd = QStringLiteral("25.0");
    d.AndereSchulenStd = QStringLiteral(" 2.0");
    d.ErmaessigungStd = QStringLiteral(" 1.5");
    d.AusgleichAlt = QStringLiteral(" 0.5");
    d.MehrarbeitStd = QStringLiteral(" 1.0");
    d.UnterrichtetStd = QStringLiteral("20.0");
    d.VerplantStd = QStringLiteral("21.0");
    d.AusgleichNeu = QStringLiteral("-2.0");
    d.OffenStd = QStringLiteral(" 1.5");
    d.Kommentar[1] = QStringLiteral("Vollzeit");
    // A marker that must not reach the paper; sheetOnThePage searches for it.
    d.Kommentar[4] = QStringLiteral("nie gedruckt");
    // The numbers are places from 1 on, so {1, 3} leaves place 2 blank between two filled ones.
    for (int k : ermaessigungen) {
        l.Ermaessigung.Art[k] = QStringLiteral("AE");
        l.Ermaessigung.Std[k] = QStringLiteral(" 0.5");
        l.Ermaessigung.Text[k] = QStringLiteral("Grund %1").arg(k);
    }
    for (int a = 1; a <= auftraege; ++a) {
        LehrauftragSatz& z = l.Lehrauftrag[a];
        z.Fach = QStringLiteral("M");
        z.Std = QStringLiteral(" 4.0");
        z.Klasse[1] = QStringLiteral("5a");
        z.FachPlan = QStringLiteral("D");
        z.StdPlan = QStringLiteral(" 5.0");
        z.KlassePlan[1] = QStringLiteral("6b");
        z.KlassePlan[2] = QStringLiteral("7b");
    }
    l.Klassenlehrer = QStringLiteral("5a");
    l.Lehrbefaehigung = QStringLiteral("M, D(5-7)");
    l.Vorname = QStringLiteral("Hans");
    l.AnDerSchuleSeit = QStringLiteral("seit den 90ern");
    l.Geburtsdatum = DatumsWert(QDate(1970, 3, 5));
    l.Bemerkungen = QStringLiteral("Fachleiter");
    for (int n = 1; n <= 3; ++n)
        l.AGText[n] = QStringLiteral("AG-Text %1").arg(n);
    return gespeichert(l);
}

// The baselines of the lines, from 25.5 on.
QList<double> grundlinien(const std::vector<Blattzeile>& zeilen)
{
    // abstand is the distance from the line before, so the first line has none to add and stands
    // at 25.5. With a distance of 5.5 the second stands at 31.0.
    QList<double> y;
    double pos = 25.5;
    for (const Blattzeile& z : zeilen) {
        if (!y.isEmpty())
            pos += z.abstand;
        y << pos;
    }
    return y;
}

// The line whose first text is `label`, with its baseline.
std::pair<Blattzeile, double> zeileMit(const std::vector<Blattzeile>& zeilen, const QString& label)
{
    const QList<double> y = grundlinien(zeilen);
    // The first match wins, and lines without texts are passed over. Without a match the result is
    // an empty line at 0, so callers that read texte.back() need a label that exists.
    for (size_t i = 0; i < zeilen.size(); ++i)
        if (!zeilen[i].texte.empty() && zeilen[i].texte.front().text.trimmed() == label)
            return {zeilen[i], y[int(i)]};
    return {};
}

QStringList texte(const Blattzeile& z)
{
    QStringList liste;
    for (const Blatttext& t : z.texte)
        if (!t.text.trimmed().isEmpty())
            liste << QStringLiteral("%1@%2%3").arg(t.text.trimmed()).arg(t.x).arg(t.rechts ? "r" : "");
    return liste;
}

} // namespace

// The first tests call LehrerblattZeilen and compare the computed lines without drawing. The later
// ones put a record into the global AktLehrer and print list 23, on the recording target and at
// the end into a file. There the global AusStdPlanLehrauftrag chooses between the planned and the
// current version, which the first tests pass as a parameter.
class TestLehrerblatt : public Listentestfall
{
    Q_OBJECT
private slots:
    void baselines_data()
    {
        QTest::addColumn<QList<int>>("ermaessigungen");
        QTest::addColumn<int>("auftraege");
        QTest::addColumn<QList<double>>("koepfe"); // the four headings
        QTest::addColumn<double>("vorname");
        // The base case from which the others follow: a reduction or an assignment row adds one
        // line of 4.5 and pushes down what comes after it.
        QTest::newRow("no reductions, no assignments")
            << QList<int>{} << 0 << QList<double>{25.5, 71.5, 95, 104} << 109.5;
        // Two reductions add 2 * 4.5 = 9, so 71.5, 95 and 104 become 80.5, 104 and 113.
        QTest::newRow("reductions 1 and 3, the blank 2 skipped")
            << QList<int>{1, 3} << 0 << QList<double>{25.5, 80.5, 104, 113} << 118.5;
        // Three rows add 3 * 4.5 = 13.5 below the third heading, so 104 becomes 117.5 and the
        // earlier headings stay.
        QTest::newRow("three assignment rows") << QList<int>{} << 3 << QList<double>{25.5, 71.5, 95, 117.5} << 123.0;
    }
    void baselines()
    {
        QFETCH(QList<int>, ermaessigungen);
        QFETCH(int, auftraege);
        QFETCH(QList<double>, koepfe);
        QFETCH(double, vorname);
        const auto zeilen = LehrerblattZeilen(beispiel(ermaessigungen, auftraege), false);
        QList<double> gefunden;
        for (const char* kopf : {"Übersicht der Deputatsstunden:", "Klassenlehrer und Lehrbefähigung:",
                                 "Übersicht der Lehraufträge:", "Im Computer gespeicherte persönliche Daten:"})
            gefunden << zeileMit(zeilen, QString::fromUtf8(kopf)).second;
        // The expected positions are multiples of 0.5, which a double holds exactly, so they need
        // no tolerance.
        QCOMPARE(gefunden, koepfe);
        QCOMPARE(zeileMit(zeilen, QStringLiteral("Regelstundenmaß:")).second, 31.0);
        QCOMPARE(zeileMit(zeilen, QStringLiteral("Vorname:")).second, vorname);
        // The remarks are the twelfth line after the first name, 12 * 4.5 = 54 lower.
        QCOMPARE(zeileMit(zeilen, QStringLiteral("Bemerkungen:")).second, vorname + 12 * 4.5);
        // Index 5 is the first reduction, four lines of 4.5 below the 31.0 of index 1. Place 3
        // follows directly at index 6, so the blank place 2 costs no line.
        if (!ermaessigungen.isEmpty()) {
            const QList<double> y = grundlinien(zeilen);
            QCOMPARE(texte(zeilen[5]), QStringList({"AE@18", "0.5 Stunden@62r", "Grund 1@64"}));
            QCOMPARE(y[5], 49.0);
            QCOMPARE(texte(zeilen[6]), QStringList({"AE@18", "0.5 Stunden@62r", "Grund 3@64"}));
        }
    }

    void versions_data()
    {
        QTest::addColumn<bool>("aktuell");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QStringList>("zuUnterrichten");
        QTest::addColumn<QStringList>("ausgleich");
        QTest::addColumn<QStringList>("auftrag");
        // The current version takes UnterrichtetStd, AusgleichNeu and the fields Fach, Std and
        // Klasse of the row.
        QTest::newRow("current") << true << "Aktueller Lehrauftrag H.Müller (Mü)"
                                 << QStringList{"Zu unterrichten:@4", "20.0 Stunden@62r"}
                                 << QStringList{"Stundenausgleich neu:@4", "-2.0 Stunden@62r",
                                                "(Bugwelle aktuelles Schuljahr)@64"}
                                 << QStringList{"M@4", "4.0 Stunden@62r", "5a@64"};
        // The planned version takes VerplantStd, OffenStd and the fields ending in Plan. The
        // coupled 7b stands 10 to the right of 6b, at 74.
        QTest::newRow("planned") << false << "Geplanter Lehrauftrag H.Müller (Mü)"
                                 << QStringList{"Zu unterrichten:@4", "21.0 Stunden@62r"}
                                 << QStringList{"Stundenausgleich neu:@4", "1.5 Stunden@62r",
                                                "(Heckwelle aktuelles Schuljahr)@64"}
                                 << QStringList{"D@4", "5.0 Stunden@62r", "6b@64", "7b@74"};
    }
    void versions()
    {
        QFETCH(bool, aktuell);
        QFETCH(QString, titel);
        QFETCH(QStringList, zuUnterrichten);
        QFETCH(QStringList, ausgleich);
        QFETCH(QStringList, auftrag);
        const LehrerSatz l = beispiel({}, 1);
        QCOMPARE(LehrerblattTitel(l, aktuell).trimmed(), titel);
        const auto zeilen = LehrerblattZeilen(l, aktuell);
        QCOMPARE(texte(zeileMit(zeilen, QStringLiteral("Zu unterrichten:")).first), zuUnterrichten);
        QCOMPARE(texte(zeileMit(zeilen, QStringLiteral("Stundenausgleich neu:")).first), ausgleich);
        // The first expected entry, "M@4" or "D@4", cut at the @ gives the subject, which is the
        // label of the assignment line. Without reductions this line stands 4.5 below its heading
        // at 95.
        const auto [zeile, y] = zeileMit(zeilen, auftrag.first().section(QLatin1Char('@'), 0, 0));
        QCOMPARE(texte(zeile), auftrag);
        QCOMPARE(y, 99.5);
        // What both versions share.
        QCOMPARE(texte(zeileMit(zeilen, QStringLiteral("Regelstundenmaß:")).first),
                 QStringList({"Regelstundenmaß:@4", "27.0 Stunden@62r", "(Vollzeit)@64"}));
        QCOMPARE(texte(zeileMit(zeilen, QStringLiteral("Ermäßigung gesamt:")).first),
                 QStringList({"Ermäßigung gesamt:@4", "1.5 Stunden@62r"}));
        QCOMPARE(texte(zeileMit(zeilen, QStringLiteral("Klassenlehrer der:")).first),
                 QStringList({"Klassenlehrer der:@4", "5a@62r"}));
        // beispiel leaves this field blank, and the sheet prints dashes for it.
        QCOMPARE(texte(zeileMit(zeilen, QStringLiteral("Stellvertreter an:")).first),
                 QStringList({"Stellvertreter an:@4", "----@62r"}));
        QCOMPARE(texte(zeileMit(zeilen, QStringLiteral("Lehrbefähigung:")).first),
                 QStringList({"Lehrbefähigung:@4", "M, D(5-7)@64r"}));
    }

    void balanceRemarkBySign_data()
    {
        QTest::addColumn<QString>("saldo");
        QTest::addColumn<QString>("bemerkung");
        QTest::newRow("zero") << " 0.0"
                              << "";
        QTest::newRow("below zero") << "-2.0"
                                    << "(Bugwelle aktuelles Schuljahr)";
        QTest::newRow("above zero") << " 1.5"
                                    << "(Heckwelle aktuelles Schuljahr)";
    }
    void balanceRemarkBySign()
    {
        QFETCH(QString, saldo);
        QFETCH(QString, bemerkung);
        LehrerSatz l = beispiel();
        // The planned sheet goes by the sign of OffenStd. AusgleichNeu stays at -2.0 and would
        // bring the Bugwelle text into the zero case if it were read.
        l.Deputat.OffenStd = saldo;
        const auto zeile = zeileMit(LehrerblattZeilen(l, false), QStringLiteral("Stundenausgleich neu:")).first;
        // The remark is the last text of the line. At zero it is still there as a blank one;
        // without it back() would return the hours.
        QCOMPARE(zeile.texte.back().text.trimmed(), bemerkung);
    }

    void workingGroupRowsShowTheirText_data()
    {
        QTest::addColumn<QString>("fach");
        QTest::addColumn<QString>("text");
        QTest::newRow("AG") << "AG"
                            << "AG-Text 1";
        QTest::newRow("AG2") << "AG2"
                             << "AG-Text 2";
        // The digit is not the index of the text: AG4 shows the third one.
        QTest::newRow("AG4") << "AG4"
                             << "AG-Text 3";
    }
    void workingGroupRowsShowTheirText()
    {
        QFETCH(QString, fach);
        QFETCH(QString, text);
        LehrerSatz l = beispiel();
        // Row 1 is blank and row 2 filled, and the sheet still prints row 2, whereas the
        // assignment line of the teacher lists ends at the first blank subject. The text of the
        // working group stands at 64, where other rows have their first class.
        l.Lehrauftrag[2].FachPlan = fach;
        l.Lehrauftrag[2].StdPlan = QStringLiteral(" 2.0");
        const auto zeile = zeileMit(LehrerblattZeilen(l, false), fach).first;
        QCOMPARE(texte(zeile), QStringList({fach + "@4", "2.0 Stunden@62r", text + "@64"}));
    }

    void personalData_data()
    {
        QTest::addColumn<QString>("seit");
        QTest::addColumn<double>("geboren");
        QTest::addColumn<QString>("seitText");
        QTest::addColumn<QString>("geborenText");
        QTest::newRow("free text stays as typed")
            << "seit den 90ern" << DatumsWert(QDate(1970, 3, 5)) << "seit den 90ern"
            << "05.März.1970";
        // A date typed as text is recognised and written like the birth date, with a two-digit day
        // and the month's name.
        QTest::newRow("a date gets the month's name") << "1.8.2005" << DatumsWert(QDate(1900, 1, 1)) << "01.August.2005"
                                                      << "01.Januar.1900";
        // A birth date of 0.0 counts as no date and prints nothing.
        QTest::newRow("blank prints blank") << "" << 0.0 << ""
                                            << "";
    }
    void personalData()
    {
        QFETCH(QString, seit);
        QFETCH(double, geboren);
        QFETCH(QString, seitText);
        QFETCH(QString, geborenText);
        LehrerSatz l = beispiel();
        l.AnDerSchuleSeit = seit;
        l.Geburtsdatum = geboren;
        const auto zeilen = LehrerblattZeilen(l, false);
        const auto wert = [&](const char* label) {
            const auto z = zeileMit(zeilen, QString::fromUtf8(label)).first;
            return std::pair{z.texte.back().text.trimmed(), z.texte.back().x};
        };
        QCOMPARE(wert("An der Schule seit:"), std::pair(seitText, 44.0f));
        QCOMPARE(wert("Geburtsdatum:").first, geborenText);
        QCOMPARE(wert("Vorname:").first, QStringLiteral("Hans"));
        QCOMPARE(wert("Schulart:").first, QStringLiteral("Realschule"));
        QCOMPARE(wert("Bemerkungen:").first, QStringLiteral("Fachleiter"));
    }

    void sheetOnThePage()
    {
        AktLehrer = beispiel({2}, 2);
        // This chooses the current version. It is not set back here, and the next test expects the
        // planned title, so it relies on a reset between tests.
        AusStdPlanLehrauftrag = true;
        const Aufzeichnungsziel d = listeAufzeichnen(23);
        QCOMPARE(d.seiten.size(), 1);
        QCOMPARE(d.protokoll.count(QStringLiteral("EndDoc")), 1);
        const Zeichenbefehl titel = d.textSuchen(QStringLiteral("Aktueller Lehrauftrag H.Müller (Mü)"));
        QVERIFY(titel.fett);
        QCOMPARE(seitenY(titel), 14.0);
        const Zeichenbefehl kopf = d.textSuchen(QStringLiteral("Übersicht der Deputatsstunden:"));
        QVERIFY(kopf.fett);
        QCOMPARE(kopf.groesse, 10.0);
        QCOMPARE(kopf.x1 - 20, 4.0);
        QCOMPARE(seitenY(kopf), 25.5);
        const Zeichenbefehl regel = d.textSuchen(QStringLiteral("27.0 Stunden"));
        QVERIFY(!regel.fett);
        QVERIFY(qAbs(Aufzeichnungsziel::rechtesEnde(regel) - 20 - 62) < 1e-4);
        QCOMPARE(seitenY(regel), 31.0);
        QCOMPARE(seitenY(d.textSuchen(QStringLiteral("Grund 2"))), 49.0);
        // One reduction and two assignment rows lower the first name by 3 * 4.5, from 109.5 to
        // 123.
        QCOMPARE(seitenY(d.textSuchen(QStringLiteral("Vorname:"))), 109.5 + 4.5 + 2 * 4.5);
        QVERIFY(d.textSuchen(QStringLiteral("nie gedruckt")).text.isEmpty());
    }

    void fullSheetGoesOnOnASecondPage()
    {
        // The first name stands at 109.5 + 6 * 4.5 + 20 * 4.5 = 226.5, and nine lines on, at 267,
        // the page is full. Three lines remain for page 2.
        AktLehrer = beispiel({1, 2, 3, 4, 5, 6}, 20);
        const Aufzeichnungsziel d = listeAufzeichnen(23);
        QCOMPARE(d.seiten.size(), 2);
        QCOMPARE(d.protokoll, QStringList({"Querformat=0", "NewPage", "EndDoc", "Copies=1"}));
        for (const Seite& s : d.seiten)
            for (const Zeichenbefehl& b : s)
                QVERIFY2(b.y1 - 10 <= 267.0001, qPrintable(b.text));
        // "Geburtsdatum:" is the last line on 267; the rest goes on under the header.
        QCOMPARE(seitenY(d.textSuchen(QStringLiteral("Geburtsdatum:"))), 267.0);
        QStringList zweite;
        for (const Zeichenbefehl& b : d.seiten[1])
            if (b.art == Zeichenbefehl::Text)
                zweite << b.text;
        QVERIFY(zweite.contains(QStringLiteral("Geplanter Lehrauftrag H.Müller (Mü)")));
        // The first four texts are the header's. Blank values draw no text, so two of the three
        // lines leave just their labels.
        QCOMPARE(zweite.mid(4), QStringList({"Geburtsname:", "Personalnummer:", "Bemerkungen:", "Fachleiter"}));
        // Page 2 begins again at 25.5, so its third line stands at 25.5 + 2 * 4.5 = 34.5.
        QCOMPARE(seitenY(d.textSuchen(QStringLiteral("Bemerkungen:"))), 34.5);
    }

    void blankRecordPrintsBlanksAndEndsTheDocument()
    {
        AktLehrer = Satzcodec::leer<LehrerSatz>();
        Kopien = 2;
        const Aufzeichnungsziel d = listeAufzeichnen(23);
        QCOMPARE(d.protokoll, QStringList({"Querformat=0", "EndDoc", "Copies=2"}));
        QVERIFY(!d.textSuchen(QStringLiteral("Bemerkungen:")).text.isEmpty());
        // A blank number must not leave its unit standing alone, and a date of zero must not be
        // printed as a day in 1899.
        for (const Zeichenbefehl& b : d.texte())
            QVERIFY2(!b.text.endsWith(QLatin1String(" Stunden")) && !b.text.contains(QLatin1String("1899")),
                     qPrintable(b.text));
        QVERIFY(qAbs(Aufzeichnungsziel::rechtesEnde(d.textSuchen(QStringLiteral("----"))) - 20 - 62) < 1e-4);
    }

    void sheetIntoPdf()
    {
        AktLehrer = beispiel({1}, 1);
        const QString datei = t_->jahr.daten(QStringLiteral("Lehrauftrag.pdf"));
        ListeAlsPdf(datei, 23, 0, 0);
        const Pdfinhalt pdf = pdfLesen(datei);
        // Reading errors are checked first, since the page count and the text mean nothing if the
        // file could not be read.
        QVERIFY2(pdf.fehler.isEmpty(), qPrintable(pdf.fehler));
        QCOMPARE(pdf.seiten, 1);
        for (const char* text : {"Geplanter Lehrauftrag H.Müller (Mü)", "Regelstundenmaß:", "27.0 Stunden",
                                 "(Heckwelle aktuelles Schuljahr)", "05.März.1970", "seit den 90ern"})
            QVERIFY2(pdf.text.contains(QString::fromUtf8(text)), qPrintable(pdf.text));
    }
};

QTEST_MAIN(TestLehrerblatt)
#include "tst_Lehrerblatt.moc"
