// Every list of a school year at full capacity, drawn on the recording printer: no text runs into
// a neighbouring text or across a column rule, however wide the year's numbers and names grow.

#include "bench/Vollesjahr.h"
#include "core/Fensterzustand.h"
#include "core/Jahresdateien.h"
#include "core/Jahresroutinen.h"
#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Suchen.h"
#include "core/Zahlen.h"
#include "platform/SkriptDialoge.h"
#include "printing/ModDruck.h"
#include "tests/printing/Listentest.h"

#include <QtTest>

namespace {

// The file a list reads, as the window that prints it hands it over.
int16_t listendatei(int druckArt)
{
    // Print types 4, 5 and 7 read the subject file of the school type in GewaehlteSchulart, so
    // that variable has to be set before this call. Types 1, 10 and 23 of the table below fall to
    // the default and read the teacher file.
    switch (druckArt) {
    case 2:
        return RaumdateiOeffnen(0);
    case 3:
        return KlassendateiOeffnen(0);
    case 4:
    case 5:
    case 7:
        return FachdateiOeffnen(GewaehlteSchulart, 0);
    default:
        return LehrerdateiOeffnen(0);
    }
}

} // namespace

// The full year is built once and shared by the rows. A row sets the print globals, records one
// list and checks its pages for collisions.
class TestListenspalten : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The dialogs exist before the year is built and outlive it; cleanupTestCase takes both
        // down in reverse order.
        dialoge_ = std::make_unique<SkriptDialoge>();
        jahr_ = std::make_unique<Vollesjahr>();
        // Every teacher with an account and reductions in every field; every third one with the
        // widest values the fields take.
        const int16_t datei = LehrerdateiOeffnen(0);
        // Records count from 1. Each one is read, changed and written back under its own number,
        // so the fields not named here keep what the year gave them.
        for (int n = 1; n <= Vollesjahr::Lehrer; ++n) {
            LehrerSatz l = SatzLesen<LehrerSatz>(datei, n);
            DeputatSatz& d = l.Deputat;
            // Teachers 3, 6, 9 and so on get the wide values. Both kinds are four characters long,
            // but the wide ones have a digit where the others have the point: 28.0 against 9999,
            // -9.5 against -999.
            const bool breit = n % 3 == 0;
            d.RegelStd = breit ? QStringLiteral("9999") : QStringLiteral("28.0");
            d.BezahltStd = breit ? QStringLiteral("9999") : QStringLiteral("26.0");
            d.ErmaessigungStd = breit ? QStringLiteral("9999") : QStringLiteral("12.5");
            d.AusgleichAlt = breit ? QStringLiteral("-999") : QStringLiteral("-9.5");
            d.AndereSchulenStd = breit ? QStringLiteral("9999") : QStringLiteral("10.5");
            d.MehrarbeitStd = breit ? QStringLiteral("-999") : QStringLiteral("-2.5");
            d.VerplantStd = breit ? QStringLiteral("9999") : QStringLiteral("27.5");
            d.OffenStd = breit ? QStringLiteral("-999") : QStringLiteral("-8.5");
            // The reduction arrays are filled from index 1 to 6. The long text puts pressure on
            // the column beside it in lists that print it.
            for (int i = 1; i <= 6; ++i) {
                l.Ermaessigung.Art[i] = QStringLiteral("AE");
                l.Ermaessigung.Std[i] = QStringLiteral(" 2.5");
                l.Ermaessigung.Text[i] = QStringLiteral("Ermäßigung wegen besonderer Aufgaben");
            }
            SatzSchreiben(datei, n, l);
        }
        DateiSchliessen(datei);
    }
    void cleanupTestCase()
    {
        jahr_.reset();
        dialoge_.reset();
    }
    void cleanup()
    {
        // Runs after each data row, also when a check has ended the row early, so no flag or open
        // file reaches the next one. DateinummerProfil goes back to 0 because the file it named
        // has just been closed.
        AusStdPlanLehrauftraege = AusStdPlanDeputate = AusStdPlanFachschaft = AusStdPlanLehrauftrag = false;
        AlleDateienSchliessen();
        DateinummerProfil = 0;
    }

    void noTextOverrunsItsColumn_data()
    {
        // druckArt picks the kind of list and the file it reads, variante the list within that
        // kind, and ausStdPlan whether the figures come from the timetables.
        QTest::addColumn<int>("druckArt");
        QTest::addColumn<int>("variante");
        QTest::addColumn<bool>("ausStdPlan");
        const char* lehrerlisten[] = {"teachers",     "phone numbers", "addresses", "assignments",
                                      "load figures", "short plan",    "birthdays", "absence statistics"};
        // The index is the variant itself, so the order of the names must follow the variant
        // numbers. Variants 3 and 4 get a second row with the flag set, which makes ten rows for
        // type 1.
        for (int v = 0; v <= 7; ++v) {
            QTest::addRow("%s", lehrerlisten[v]) << 1 << v << false;
            if (v == 3 || v == 4)
                QTest::addRow("%s from the timetables", lehrerlisten[v]) << 1 << v << true;
        }
        QTest::newRow("rooms") << 2 << 0 << false;
        QTest::newRow("room short plan") << 2 << 1 << false;
        QTest::newRow("classes") << 3 << 0 << false;
        QTest::newRow("pupil counts") << 3 << 1 << false;
        QTest::newRow("subject teachers") << 3 << 2 << false;
        QTest::newRow("subjects") << 4 << 0 << false;
        QTest::newRow("subject order") << 5 << 0 << false;
        QTest::newRow("subject groups") << 7 << 0 << false;
        QTest::newRow("subject groups from the timetables") << 7 << 0 << true;
        QTest::newRow("reductions and working groups") << 10 << 0 << false;
        QTest::newRow("single sheet") << 23 << 0 << false;
        QTest::newRow("single sheet from the timetables") << 23 << 0 << true;
    }
    void noTextOverrunsItsColumn()
    {
        QFETCH(int, druckArt);
        QFETCH(int, variante);
        QFETCH(bool, ausStdPlan);
        // The four switches are set together, so a row need not know which of them its list reads.
        AusStdPlanLehrauftraege = AusStdPlanDeputate = AusStdPlanFachschaft = AusStdPlanLehrauftrag = ausStdPlan;
        // Must come before listendatei, which opens the subject file by this school type.
        GewaehlteSchulart = 1;
        DateinummerProfil = listendatei(druckArt);
        // The single sheet gets its teacher through AktLehrer, here record 1. For the timetable
        // row the assignments are worked out on that record before anything is drawn.
        if (druckArt == 23) {
            AktLehrer = SatzLesen<LehrerSatz>(DateinummerProfil, 1);
            if (ausStdPlan)
                LehrauftraegeErmitteln(AktLehrer, 0, AnzahlKlassen(0));
        }

        const Aufzeichnungsziel d = listeAufzeichnen(druckArt, variante);
        QStringList fehler;
        // Collisions are gathered over the whole recording before the check, so one run shows the
        // failures of several pages. Pages are counted from 1 in the messages.
        for (qsizetype p = 0; p < d.seiten.size(); ++p)
            for (const QString& f : kollisionen(d.seiten[p]))
                fehler << QStringLiteral("page %1: ").arg(p + 1) + f;
        // Only the first 20 collisions go into the message.
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.mid(0, 20).join(QLatin1Char('\n'))));
        // What is set smaller to fit stays readable.
        for (const Zeichenbefehl& b : d.texte())
            QVERIFY2(b.groesse >= 5, qPrintable(b.text));
    }

private:
    // Declared before jahr_, so it is also destroyed after it should cleanupTestCase not have run.
    std::unique_ptr<SkriptDialoge> dialoge_;
    std::unique_ptr<Vollesjahr> jahr_;
};

QTEST_MAIN(TestListenspalten)
#include "tst_Listenspalten.moc"
