// Every print job that derives the assignments of several teachers from the timetables shows the
// notes of the derivation once, when it has ended, naming the teachers concerned.

#include "core/Puffer.h"
#include "core/Schuljahr.h"
#include "printing/Einzellehrauftraege.h"
#include "printing/ModDruck.h"
#include "printing/frmVorschau.h"
#include "tests/printing/Listentest.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Stundenplanbau.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace Testhilfen;

namespace {

enum class Auftrag { Lehrauftraege, Deputate, Fachschaften, Einzelblaetter };

} // namespace

// The enum is a column type of the test table and travels in a QVariant, so it is declared as a
// metatype outside the unnamed namespace.
Q_DECLARE_METATYPE(Auftrag)

class TestLehrauftragshinweise : public Listentestfall
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        // The preview is looked up because only the single sheets open it here; the other jobs may
        // have none loaded. It is unloaded and released before the base class clears up the
        // environment it belongs to.
        if (auto* f = Fenster::geladenes<frmVorschau>())
            f->entladen();
        entladeneFreigeben();
        Listentestfall::cleanup();
    }

    void eachNoteOnceAfterTheJob_data()
    {
        QTest::addColumn<Auftrag>("auftrag");
        QTest::newRow("assignments list") << Auftrag::Lehrauftraege;
        QTest::newRow("load figures list") << Auftrag::Deputate;
        QTest::newRow("subject groups") << Auftrag::Fachschaften;
        QTest::newRow("single sheets") << Auftrag::Einzelblaetter;
    }
    void eachNoteOnceAfterTheJob()
    {
        QFETCH(Auftrag, auftrag);
        // Ab and Bc teach one lesson in seven classes at once, Ab and Cd more than 20 subjects.
        Stundenplan plan;
        QStringList faecher{u"M"_s, u"D"_s};
        // Seven classes in one period exceed the six that can be shown, once for Ab and once for
        // Bc. Both have to end up in a single note.
        for (const char* k : {"5a", "5b", "5c", "5d", "5e", "5f", "5g"}) {
            plan.stunde({k, 1, "M", "Ab"});
            plan.stunde({k, 2, "D", "Bc"});
        }
        // 21 subjects take Cd above the limit of 20, and Ab reaches 22 with M. The padded numbers
        // F01 to F21 keep the abbreviations distinct and equally long.
        for (int f = 1; f <= 21; ++f) {
            const QString fach = u"F%1"_s.arg(f, 2, 10, QLatin1Char('0'));
            plan.stunde({u"5a"_s, 10 + f, fach, u"Cd"_s});
            plan.stunde({u"5b"_s, 10 + f, fach, u"Ab"_s});
            faecher << fach;
        }
        stundenplanSchreiben(plan.klassen, faecher);
        // De has no lessons and so must not be named in either note.
        const QList<LehrerSatz> kollegium{lehrer(u"Ab"_s), lehrer(u"Bc"_s), lehrer(u"Cd"_s), lehrer(u"De"_s)};
        t_->lehrerSchreiben(kollegium);

        switch (auftrag) {
        case Auftrag::Lehrauftraege:
            // Each job has its own switch for deriving assignments from the timetable, and it has
            // to be set before the job starts.
            AusStdPlanLehrauftraege = true;
            listeAufzeichnen(1, 3);
            break;
        case Auftrag::Deputate:
            AusStdPlanDeputate = true;
            listeAufzeichnen(1, 4);
            break;
        case Auftrag::Fachschaften: {
            AusStdPlanFachschaft = true;
            QList<FachSatz> f;
            for (const QString& kurz : faecher)
                f << Testhilfen::fach(kurz, kurz);
            // The subject groups list needs the subject file itself, so every subject of the plan
            // is written there too.
            t_->listendatei(PfadFRS, f);
            listeAufzeichnen(7);
            break;
        }
        case Auftrag::Einzelblaetter:
            AusStdPlanLehrauftrag = true;
            // The preview puts its question during the call below, so the answer must already be
            // waiting.
            t_->dialoge.antworten << Antwort::Nein; // the preview's fit question
            EinzellehrauftraegeVorschauen({u"Ab"_s, u"Bc"_s, u"Cd"_s, u"De"_s});
            break;
        }

        QStringList hinweise;
        for (const Meldung& m : std::as_const(t_->dialoge.gezeigt))
            if (m.symbol == Symbol::Information)
                hinweise << m.titel + u' ' + SkriptDialoge::zeilen(m.text);
        // The comparison is exact in number and order. Ab exceeds both limits and is named in both
        // notes, but a second copy of either would fail.
        QCOMPARE(
            hinweise,
            QStringList({u"Hinweis... Es werden maximal 6 Kopplungsklassen angezeigt!||Betroffene Lehrer: Ab, Bc"_s,
                         u"Nebenbei bemerkt... Es können maximal 20 Einzellehraufträge für Ab, Cd vergeben "
                         u"werden!|Das müsste eigentlich reichen?!"_s}));
    }
};

QTEST_MAIN(TestLehrauftragshinweise)
#include "tst_Lehrauftragshinweise.moc"
