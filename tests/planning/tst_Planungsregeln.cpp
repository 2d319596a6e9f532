/*
 * Checks the rules behind the planning forms without opening a form: merging an edited teacher
 * record with what was stored meanwhile, changing hours by mouse click, comparing planned with
 * actual rows, recognising working groups, choosing a demand sheet and reading an hour table. The
 * subject rules receive their lookups as callbacks, so a short list takes the place of a subject
 * file. Teacher records are built from short texts by konto and turned back into such texts by
 * planzeilen. Only the hour table test writes a file, and it changes the global ProfilZahl, which
 * it sets back at its end.
 */
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "planning/Planungsregeln.h"
#include "platform/Fenster.h"
#include "tests/support/Jahresumgebung.h"

#include <QTest>

using namespace Planungsregeln;

// Test table columns carry their values through Qt's metatype system, so types it does not know
// have to be declared before addColumn uses them.
Q_DECLARE_METATYPE(Qt::MouseButton)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

// Fills all six class fields, with four blanks where the list is shorter. Classes after the sixth
// are ignored.
Klassenreihe reihe(const QStringList& klassen)
{
    Klassenreihe r;
    for (int i = 0; i < 6; ++i)
        r[size_t(i)] = i < klassen.size() ? Kurz4(klassen[i]) : QStringLiteral("    ");
    return r;
}

// A subject file holding "M", "D" and the working-group subject "AG".
const ArtAbfrage istAG = [](const QString& fach) { return Trimmen(fach) == QLatin1String("AG"); };
// Gives -1 for a blank, -2 for the placeholder, otherwise the position counted from 1: "AG" gives
// 2 + 1 = 3. An unknown subject gives -1 + 1 = 0. The first two cases have to be tested before the
// list, or they would look like unknown subjects.
const FachAbfrage suchen = [](const QString& fach) -> int16_t {
    const QString t = Trimmen(fach);
    if (t.isEmpty())
        return -1;
    if (t == QLatin1String("---"))
        return -2;
    const QStringList faecher{"M", "D", "AG"};
    return int16_t(faecher.indexOf(t) + 1);
};

// A teacher with paid hours and planned rows "subject class hours" ("M 7a 4").
LehrerSatz konto(const QString& bezahlt, const QStringList& zeilen)
{
    // Each text needs its three parts, since they are taken by index. Only the paid hours and the
    // rows are set, not the planned or open hours, so the balances expected in the tests have to
    // come from the tested function.
    LehrerSatz l;
    l.Kurz = QStringLiteral("Mü");
    l.Deputat.BezahltStd = bezahlt;
    for (int i = 1; i <= int(zeilen.size()); ++i) {
        const QStringList t = zeilen[i - 1].split(QLatin1Char(' '));
        l.Lehrauftrag[i].FachPlan = t[0];
        l.Lehrauftrag[i].KlassePlan[1] = t[1];
        l.Lehrauftrag[i].StdPlan = ZahlFormat(t[2].toFloat());
    }
    return gespeichert(l);
}

// Skips rows with a blank subject, so gaps do not show. Hours come back with their decimal: "M 7a
// 4" is read as "M 7a 4.0".
QStringList planzeilen(const LehrerSatz& l)
{
    QStringList zeilen;
    for (const LehrauftragSatz& z : l.Lehrauftrag)
        if (!IstLeer(z.FachPlan))
            zeilen << Trimmen(z.FachPlan) + QLatin1Char(' ') + Trimmen(z.KlassePlan[1]) + QLatin1Char(' ') +
                          Trimmen(z.StdPlan);
    return zeilen;
}

} // namespace

// Has to stand in the global namespace, outside the unnamed one above, and before the class that
// uses the type in a table.
Q_DECLARE_METATYPE(LehrerSatz)

class TestPlanungsregeln : public QObject
{
    Q_OBJECT
private slots:
    void theFormWritesOnlyWhatItChanged_data()
    {
        QTest::addColumn<LehrerSatz>("basis");
        QTest::addColumn<LehrerSatz>("gezeigt");
        QTest::addColumn<LehrerSatz>("datei");
        QTest::addColumn<QString>("bezahlt");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QString>("offen");
        // Twenty rows fill the record, which leaves no place for a row added in the form.
        const QStringList voll = QStringList(20, QStringLiteral("E 5a 1"));
        QTest::newRow("a row stored meanwhile stays")
            << konto("27.0", {"M 7a 4"}) << konto("28.0", {"M 7a 4"}) << konto("27.0", {"M 7a 4", "RK 7b 2"}) << "28.0"
            << QStringList{"M 7a 4.0", "RK 7b 2.0"} << "22.0";
        // Against basis the form dropped D and raised M from 4 to 5 hours; RK is only in the file
        // and stays. Open hours: 27 - 5 - 2 = 20.0.
        QTest::newRow("rows removed and changed here, one added meanwhile")
            << konto("27.0", {"M 7a 4", "D 7a 5"}) << konto("27.0", {"M 7a 5"})
            << konto("27.0", {"M 7a 4", "D 7a 5", "RK 7b 2"}) << "27.0" << QStringList{"M 7a 5.0", "RK 7b 2.0"}
            << "20.0";
        // The form still shows the 27.0 it started from, so this is no change and the file's 20.0
        // holds. With the row added here, 20 - 4 = 16.0 remain open.
        QTest::newRow("paid hours stored meanwhile stay beside a row added here")
            << konto("27.0", {}) << konto("27.0", {"M 7a 4"}) << konto("20.0", {}) << "20.0" << QStringList{"M 7a 4.0"}
            << "16.0";
        // With no room for both sides the merge does not mix them: the twenty rows of the file
        // give way to the single one of the form, and 27 - 4 = 23.0.
        QTest::newRow("no free row: the form's rows whole")
            << konto("27.0", {}) << konto("27.0", {"M 7a 4"}) << konto("27.0", voll) << "27.0"
            << QStringList{"M 7a 4.0"} << "23.0";
    }
    void theFormWritesOnlyWhatItChanged()
    {
        QFETCH(LehrerSatz, basis);
        QFETCH(LehrerSatz, gezeigt);
        QFETCH(LehrerSatz, datei);
        const LehrerSatz l = DeputatZusammenfuehren(basis, gezeigt, datei);
        // QTEST compares with the table column of the given name, so the expected values need no
        // QFETCH.
        QTEST(l.Deputat.BezahltStd, "bezahlt");
        QTEST(planzeilen(l), "zeilen");
        QTEST(l.Deputat.OffenStd, "offen");
    }

    void aCommentStoredMeanwhileStays()
    {
        // All three start equal, then one side changes the comment and the other a reduction. The
        // result must hold both, and the reduction must reach the sums: 27.0 - 1.5 = 25.5.
        LehrerSatz basis = konto("27.0", {}), gezeigt = basis, datei = basis;
        datei.Deputat.Kommentar[2] = QStringLiteral("Teilzeit");
        gezeigt.Ermaessigung.Art[1] = QStringLiteral("AB");
        gezeigt.Ermaessigung.Std[1] = QStringLiteral(" 1.5");
        const LehrerSatz l = DeputatZusammenfuehren(gespeichert(basis), gespeichert(gezeigt), gespeichert(datei));
        QCOMPARE(l.Deputat.Kommentar[2], gespeichert(datei).Deputat.Kommentar[2]);
        QCOMPARE(l.Ermaessigung.Art[1], QStringLiteral("AB"));
        QCOMPARE(l.Deputat.ErmaessigungStd, QStringLiteral(" 1.5"));
        QCOMPARE(l.Deputat.OffenStd, QStringLiteral("25.5"));
    }

    void clicksChangeHoursWithinTheirField_data()
    {
        QTest::addColumn<QString>("alt");
        QTest::addColumn<Qt::MouseButton>("knopf");
        QTest::addColumn<Qt::KeyboardModifiers>("tasten");
        QTest::addColumn<bool>("unterNull");
        QTest::addColumn<QString>("neu"); // "-": the value stays
        const auto keine = Qt::KeyboardModifiers();
        const auto strg = Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("left +1") << " 2.0" << Qt::LeftButton << keine << false << " 3.0";
        QTest::newRow("ctrl+left +0.5") << " 2.0" << Qt::LeftButton << strg << false << " 2.5";
        QTest::newRow("right -1") << " 2.0" << Qt::RightButton << keine << false << " 1.0";
        QTest::newRow("ctrl+right -0.5") << " 2.0" << Qt::RightButton << strg << false << " 1.5";
        // A blank field is read as 0, so the first click gives 1.0.
        QTest::newRow("blank counts 0") << "    " << Qt::LeftButton << keine << false << " 1.0";
        QTest::newRow("right at 0 stays") << " 0.0" << Qt::RightButton << keine << false << "-";
        // 0.5 - 1 would be below zero, so the step is shortened to end at 0.0. From 0.0 itself
        // nothing is left to take off, and the click gives no new value.
        QTest::newRow("whole step down from 0.5 stops at 0") << " 0.5" << Qt::RightButton << keine << false << " 0.0";
        QTest::newRow("old balance goes below 0") << " 0.0" << Qt::RightButton << keine << true << "-1.0";
        // -9.5 - 1 = -10.5 would need five characters in a field of four. Unlike the stop at 0 the
        // step is not shortened here: the value stays -9.5.
        QTest::newRow("old balance stops at -9.9") << "-9.5" << Qt::RightButton << keine << true << "-";
        QTest::newRow("old balance -9.0 - 0.5") << "-9.0" << Qt::RightButton << strg << true << "-9.5";
        // 100.5 is too wide for the field as well, so the old value stays instead of being cut.
        QTest::newRow("99.5 + 1 does not fit") << "99.5" << Qt::LeftButton << keine << false << "-";
        QTest::newRow("shift changes nothing")
            << " 2.0" << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << false << "-";
        QTest::newRow("alt changes nothing")
            << " 2.0" << Qt::RightButton << Qt::KeyboardModifiers(Qt::AltModifier) << false << "-";
        // Control counts only when it is the sole modifier; together with shift the click has no
        // effect.
        QTest::newRow("ctrl+shift changes nothing")
            << " 2.0" << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << false
            << "-";
        QTest::newRow("middle button changes nothing") << " 2.0" << Qt::MiddleButton << keine << false << "-";
    }
    void clicksChangeHoursWithinTheirField()
    {
        QFETCH(QString, alt);
        QFETCH(Qt::MouseButton, knopf);
        QFETCH(Qt::KeyboardModifiers, tasten);
        QFETCH(bool, unterNull);
        QFETCH(QString, neu);
        Maus m;
        m.knopf = knopf;
        m.tasten = tasten;
        // Klickschritt turns button and keys into a step, and Klickwert applies it within the
        // limits. No result means that the caller keeps the old value, shown as "-" in the table.
        const auto ergebnis = Klickwert(alt, Klickschritt(m), unterNull);
        QCOMPARE(ergebnis.value_or(QStringLiteral("-")), neu);
    }

    // Both signs of a remaining balance give the same red; only an exact zero is pink.
    void openHoursArePinkOnlyAtZero_data()
    {
        QTest::addColumn<QString>("offen");
        QTest::addColumn<QColor>("farbe");
        QTest::newRow("zero") << " 0.0" << QColor(255, 192, 192);
        QTest::newRow("too few assignments") << " 1.0" << QColor(255, 0, 0);
        QTest::newRow("too many assignments") << "-0.5" << QColor(255, 0, 0);
    }
    void openHoursArePinkOnlyAtZero()
    {
        QFETCH(QString, offen);
        QFETCH(QColor, farbe);
        QCOMPARE(OffenFarbe(offen), farbe);
    }

    void coupledClassesCompareInAnyOrder_data()
    {
        QTest::addColumn<QStringList>("plan");
        QTest::addColumn<QStringList>("ist");
        QTest::addColumn<bool>("verschieden");
        QTest::newRow("same order") << QStringList{"5a", "5b"} << QStringList{"5a", "5b"} << false;
        QTest::newRow("other order") << QStringList{"5a", "5b"} << QStringList{"5b", "5a"} << false;
        QTest::newRow("actual couples one more") << QStringList{"5a"} << QStringList{"5a", "5b"} << true;
        QTest::newRow("planned couples one more") << QStringList{"5a", "5b"} << QStringList{"5a"} << true;
        QTest::newRow("other class") << QStringList{"5a"} << QStringList{"5c"} << true;
        // Without a planned class there is nothing to compare, so this is no difference even
        // though the actual row has classes. The reverse, a planned class missing from the actual
        // row, is one.
        QTest::newRow("no planned class") << QStringList{} << QStringList{"5a", "5b"} << false;
        QTest::newRow("three in any order") << QStringList{"5a", "5b", "5c"} << QStringList{"5c", "5a", "5b"} << false;
    }
    void coupledClassesCompareInAnyOrder()
    {
        QFETCH(QStringList, plan);
        QFETCH(QStringList, ist);
        QFETCH(bool, verschieden);
        QCOMPARE(KoppelKlassenPruefen(reihe(plan), reihe(ist)), verschieden);
    }

    void rowComparisonNamesEachDifference()
    {
        // "M" and "M   " are the same subject, since blanks behind it do not count. Below, "M" and
        // "m" differ, so case does.
        const Zeilenvergleich gleich = ZeileVergleichen("M", " 4.0", reihe({"5a"}), "M   ", " 4.0", reihe({"5a"}));
        QVERIFY(gleich.gleich());
        const Zeilenvergleich alle = ZeileVergleichen("M", " 4.0", reihe({"5a"}), "m", " 3.0", reihe({"5b"}));
        // All three flags are set together: the comparison does not end at the first difference.
        QVERIFY(alle.faecher && alle.stunden && alle.klassen);
    }

    void workingGroupRowsAndTheirBoxes_data()
    {
        QTest::addColumn<QString>("fach");
        QTest::addColumn<int>("gezeigt");  // box when the teacher is shown
        QTest::addColumn<int>("geprueft"); // Fachpruefung result
        QTest::addColumn<int>("box");      // box when typed
        QTest::newRow("AG alone") << "AG" << 1 << int(Fachpruefung::AG) << 1;
        // The subject list holds only "AG", so AG2 is as unknown to both callbacks as XY. What
        // sets it apart is the text itself, AG with a number.
        QTest::newRow("AG2") << "AG2" << 2 << int(Fachpruefung::AG) << 2;
        // Numbers above 3 share the last box.
        QTest::newRow("AG7 takes box 3") << "AG7" << 3 << int(Fachpruefung::AG) << 3;
        QTest::newRow("ordinary subject") << "M" << 0 << int(Fachpruefung::Fach) << 0;
        // An unknown subject is handled differently in the two directions: in a stored row it is
        // shown with box 1, but when typed it is refused and gets no box.
        QTest::newRow("unknown subject") << "XY" << 1 << int(Fachpruefung::Abgelehnt) << 0;
        QTest::newRow("placeholder refused") << "---" << 0 << int(Fachpruefung::Abgelehnt) << 0;
        QTest::newRow("blank") << "" << 0 << int(Fachpruefung::Leer) << 0;
    }
    void workingGroupRowsAndTheirBoxes()
    {
        QFETCH(QString, fach);
        QFETCH(int, gezeigt);
        QFETCH(int, geprueft);
        QFETCH(int, box);
        QCOMPARE(AGZeile(fach, istAG, suchen), gezeigt);
        const Fachpruefung p = FachPruefen(fach, istAG, suchen);
        QCOMPARE(int(p.ergebnis), geprueft);
        QCOMPARE(p.box, box);
    }

    void demandSheetByschoolType_data()
    {
        QTest::addColumn<int>("schulart");
        QTest::addColumn<QString>("fenster");
        // The school type after the choice: the separate types 4 and 5 open their own sheets but
        // go on as type 2.
        QTest::addColumn<int>("danach");
        QTest::addColumn<bool>("meldung");
        QTest::newRow("Realschule") << 1 << "frmLehrerBedarfRS" << 1 << false;
        QTest::newRow("GHS") << 2 << "frmLehrerBedarfGHS" << 2 << false;
        QTest::newRow("Förderschule") << 3 << "" << 3 << true;
        QTest::newRow("Grundschule") << 4 << "frmLehrerBedarfGS" << 2 << false;
        QTest::newRow("HS mit WRS") << 5 << "frmLehrerBedarfHS" << 2 << false;
        // Without a school type there is neither a window nor a message, so a caller cannot take
        // an empty window name as a sign that a message is there.
        QTest::newRow("none") << 0 << "" << 0 << false;
    }
    void demandSheetByschoolType()
    {
        QFETCH(int, schulart);
        QFETCH(QString, fenster);
        QFETCH(int, danach);
        QFETCH(bool, meldung);
        const Bedarfsblatt b = BedarfsblattWaehlen(int16_t(schulart));
        QCOMPARE(b.fenster, fenster);
        QCOMPARE(int(b.schulart), danach);
        QCOMPARE(!b.meldung.text.isEmpty(), meldung);
        if (meldung) {
            QCOMPARE(b.meldung.text, QString("Dieses Formular ist wahrscheinlich für Förderschulen nicht relevant!\r"
                                             "Um entsprechende Mitteilung wäre ich dankbar.\r"
                                             "Sobald sich etwas tut, werde ich Förderschulen automatisch "
                                             "benachrichtigen!"));
            QCOMPARE(b.meldung.titel, QString("Anfrage..."));
            QCOMPARE(b.meldung.symbol, Symbol::Information);
        }
    }

    void schoolTypeQuestion_data()
    {
        QTest::addColumn<QString>("schulart");
        QTest::addColumn<QString>("mehrere");
        QTest::addColumn<bool>("fragen");
        QTest::addColumn<bool>("nurGHS");
        // Several school types always lead to the question, whichever type is set. With a single
        // type only 2 is asked about, and then nurGrundUndHauptschule is set; the other types need
        // no question.
        QTest::newRow("several types") << "1"
                                       << "J" << true << false;
        QTest::newRow("several types, lower case") << "3"
                                                   << "j" << true << false;
        QTest::newRow("GHS alone") << "2"
                                   << "n" << true << true;
        QTest::newRow("Realschule alone") << "1"
                                          << "n" << false << false;
    }
    void schoolTypeQuestion()
    {
        QFETCH(QString, schulart);
        QFETCH(QString, mehrere);
        QFETCH(bool, fragen);
        QFETCH(bool, nurGHS);
        const Schulartfrage f = SchulartfrageFuer(schulart, mehrere);
        QCOMPARE(f.fragen, fragen);
        QCOMPARE(f.nurGrundUndHauptschule, nurGHS);
    }

    void hourTableOfALevel()
    {
        Jahresumgebung u;
        const int16_t altZahl = ProfilZahl;
        ProfilZahl = 30;
        // Realschule, level 7 (record 8): column 1 subject 3 with 5 hours, column 2 subject 1 (M)
        // with 4 hours, column 3 empty with 2 hours left in it.
        QList<StundentafelSatz> saetze;
        // Eleven blank records, so level 7 in record 8 is index 7 of the list. Level 8 then exists
        // but is empty, while level 12 lies behind the end of the file.
        for (int n = 1; n <= 11; ++n)
            saetze << StundentafelSatz{};
        saetze[7].FachNr[1] = 3;
        saetze[7].Stunden[1] = 5;
        saetze[7].FachNr[2] = 1;
        saetze[7].Stunden[2] = 4;
        saetze[7].Stunden[3] = 2;
        QFile datei(PfadSTRS);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(saetzeBytes(saetze));
        // Closing writes out the buffered bytes, which have to be in the file before the table is
        // read from it.
        datei.close();

        const StdtafelWerte tafel = Stdtafeln(1, 7);
        // The fallback -1 is no possible number of hours here, so a subject that was not found
        // cannot pass as one with 0 hours.
        QCOMPARE(StundenAusTafel(tafel, 1).value_or(-1), 4.0f);
        QCOMPARE(StundenAusTafel(tafel, 3).value_or(-1), 5.0f);
        // A subject the table lacks, or one the subject file lacks, takes no hours (not the
        // hours of the first empty column).
        QVERIFY(!StundenAusTafel(tafel, 7));
        // 0 is the subject number of an empty column too. A plain search would stop at column 3
        // and give its 2 leftover hours.
        QVERIFY(!StundenAusTafel(tafel, 0));
        // Another level, a level beyond the table and a school type without a table give nothing.
        QVERIFY(!StundenAusTafel(Stdtafeln(1, 8), 1));
        QVERIFY(!StundenAusTafel(Stdtafeln(1, 12), 1));
        QVERIFY(!StundenAusTafel(Stdtafeln(9, 7), 1));
        ProfilZahl = altZahl;
    }
};

QTEST_MAIN(TestPlanungsregeln)
#include "tst_Planungsregeln.moc"
