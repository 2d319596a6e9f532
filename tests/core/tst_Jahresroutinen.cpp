// The renaming, the conflict test and the assignment derivation on the year files, as the
// windows call them: the routines open and close the files themselves.

#include "core/Dateiroutinen.h"
#include "core/Jahresroutinen.h"
#include "core/Konfliktpruefung.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "platform/SkriptDialoge.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Stundenplanbau.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>

using namespace Testhilfen;

class TestJahresroutinen : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function, so files left open by a test that stopped at a
    // failed check do not carry over into the next one.
    void init() { AlleDateienSchliessen(); }
    void umbenennung_einer_klasse_in_den_lehrerdateien();
    void konflikt_in_den_klassen_des_jahres();
    void lehrauftraege_aus_dem_vorjahr_legen_nichts_an();
};

void TestJahresroutinen::umbenennung_einer_klasse_in_den_lehrerdateien()
{
    Jahresumgebung umgebung;
    SkriptDialoge dialoge;
    LehrerSatz mue = lehrer(QStringLiteral("Mü"));
    mue.Klassenlehrer = QStringLiteral("5a");
    // The class stands in two places, as class teacher's class and in a planned assignment row,
    // because mode 4 has to reach both.
    mue.Lehrauftrag[1].KlassePlan[1] = QStringLiteral("5a");
    Testhilfen::dateiSchreiben(PfadLEH, saetzeBytes(QList<LehrerSatz>{mue}));
    QString alt = QStringLiteral("5a  ");
    KuerzelErsetzen(alt, QStringLiteral("5b"), 4, 1);
    // Read back from the disk, so the checks below see what was written and not the record built
    // above.
    const auto l = satzAusDatei<LehrerSatz>(PfadLEH, 1);
    QCOMPARE(l.Klassenlehrer, QStringLiteral("5b  "));
    QCOMPARE(l.Lehrauftrag[1].KlassePlan[1], QStringLiteral("5b  "));
    QVERIFY(!DateiVorhanden(PfadDAT)); // mode 4 needs no class file and creates none
}

void TestJahresroutinen::konflikt_in_den_klassen_des_jahres()
{
    Jahresumgebung umgebung;
    SkriptDialoge dialoge;
    Stundenplan plan{
        {QStringLiteral("5a"), 3, QStringLiteral("M"), QStringLiteral("Mü"), QString(), 1, QStringLiteral("R1")}};
    Testhilfen::dateiSchreiben(PfadDAT, saetzeBytes(QList<KlasseSatz>(plan.klassen.begin(), plan.klassen.end())));
    AktStunde = 3;
    // The entry being edited lies in class record 2. With 1 here, entry 1 of 5a would count as the
    // edited entry itself and be exempt.
    AktKlassenNr = 2;
    AktGruppe = 1;
    KonfliktMeldung.clear();
    QVERIFY(SchonVerplant(QStringLiteral("Mü  "), QStringLiteral("    "), 2));
    QVERIFY(!KonfliktMeldung.isEmpty());
    QCOMPARE(dialoge.gezeigt.size(), 0); // answered from the file, no window shown
    // Only the slot changes: the scan takes it from AktStunde at each call, and Mü has no lesson
    // in slot 4.
    AktStunde = 4;
    QVERIFY(!SchonVerplant(QStringLiteral("Mü  "), QStringLiteral("    "), 2));
}

void TestJahresroutinen::lehrauftraege_aus_dem_vorjahr_legen_nichts_an()
{
    Jahresumgebung umgebung;
    SkriptDialoge dialoge;
    Stundenplan plan{{QStringLiteral("5a"), 1, QStringLiteral("M"), QStringLiteral("Mü")},
                     {QStringLiteral("5a"), 2, QStringLiteral("M"), QStringLiteral("Mü")}};
    // The offset -1 names the year before the selected one and is passed to LehrauftraegeErmitteln
    // below. The selected year's class file is never written here, so its absence can be checked.
    const QString vorjahr = JahresdateiPfad(QStringLiteral("DAT"), -1);
    Testhilfen::dateiSchreiben(vorjahr, saetzeBytes(QList<KlasseSatz>(plan.klassen.begin(), plan.klassen.end())));
    FachSatz m;
    FachLeeren(m, true);
    m.Kurz = QStringLiteral("M");
    m.Faktor = QStringLiteral("4"); // counts half
    Testhilfen::dateiSchreiben(PfadFRS, saetzeBytes(QList<FachSatz>{m}));
    LehrerSatz l = lehrer(QStringLiteral("Mü"));
    LehrauftraegeErmitteln(l, int16_t(-1), int16_t(plan.anzahlKlassen()));
    // Two lessons of M at half weight give 2 x 0.5 = 1.0, gathered in one row for 5a.
    QCOMPARE(istZeilen(l), QStringList{QStringLiteral("M| 1.0|5a")});
    QVERIFY(!DateiVorhanden(PfadDAT));

    // Several teachers at once, from one read of the same file: each as if alone.
    std::vector<LehrerSatz> alle{lehrer(QStringLiteral("Kr")), lehrer(QStringLiteral("Mü"))};
    const auto ergebnisse = LehrauftraegeErmitteln(alle, int16_t(-1), int16_t(plan.anzahlKlassen()));
    QCOMPARE(ergebnisse.size(), size_t(2));
    // Results stand in the order of the teachers passed in, so index 1 belongs to Mü, whose two
    // lessons make one assignment.
    QCOMPARE(ergebnisse[1].auftraege, 1);
    QVERIFY(istZeilen(alle[0]).isEmpty());
    QCOMPARE(alle[1], l);
    QVERIFY(!DateiVorhanden(PfadDAT));

    // The selected year's file is missing: nothing is created, nothing is found.
    LehrerSatz leer = lehrer(QStringLiteral("Mü"));
    LehrauftraegeErmitteln(leer, int16_t(0), int16_t(0));
    QVERIFY(istZeilen(leer).isEmpty());
    QVERIFY(!DateiVorhanden(PfadDAT));
}

QTEST_GUILESS_MAIN(TestJahresroutinen)
#include "tst_Jahresroutinen.moc"
