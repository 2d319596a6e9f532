// The editor's state: the memo by slot and owner, the changes kept for other classes, and the
// class file's new content when the shown class is saved.

#include "tests/support/Jahresumgebung.h"
#include "tests/support/Stundenplanbau.h"
#include "timetable/Editorzustand.h"

#include <QtTest>

using Planregeln::Eintrag;
using Testhilfen::Stundenplan;
using namespace Qt::StringLiterals;

namespace {

// 7a (record 1) shown, 7b (2) and 7c (3) beside it; every class has one lesson in slot 13.
Stundenplan plan()
{
    return Stundenplan{
        {"7a", 13, "M", "Mü", "", 1, "R1"}, {"7b", 13, "D", "Sch", "u", 1, "R2"}, {"7c", 13, "E", "Ba", "", 2, "R3"}};
}

QByteArray datei(const Stundenplan& p)
{
    return saetzeBytes(QList<KlasseSatz>(p.klassen.begin(), p.klassen.end()));
}

KlasseSatz satz(const QByteArray& d, int n)
{
    return Satzcodec::ausBytes<KlasseSatz>(d.mid(qsizetype(n - 1) * KlasseSatz::Laenge, KlasseSatz::Laenge));
}

} // namespace

class TestEditorzustand : public QObject
{
    Q_OBJECT

private slots:
    void memoRestoresOnlyItsOwnSlotAndGroup()
    {
        Editorzustand z;
        z.Laden(datei(plan()), 1);
        z.Stunde(5).Fach[2] = u"Ph  "_s;
        z.GruppeMerken(5, 2);
        // Another slot's group 2 is not what was memorised: it stays.
        z.Stunde(7).Fach[2] = u"Ch  "_s;
        QVERIFY(!z.GruppeBelegen(7, 2));
        QCOMPARE(z.Stunde(7).Fach[2], u"Ch  "_s);
        // Nor does another owner's restore reach it.
        z.Stunde(5).Fach[2] = u"Bio "_s;
        QVERIFY(!z.GruppeBelegen(5, 2, Merkbesitzer::Gruppenfeld));
        QVERIFY(z.GruppeBelegen(5, 2));
        QCOMPARE(z.Stunde(5).Fach[2], u"Ph  "_s);
    }

    void slotMemoRestoresEachGroup()
    {
        Editorzustand z;
        z.Laden(datei(plan()), 2);
        z.StundeMerken(13);
        Planregeln::GruppeEinfuegen(z.Stunde(13), 1);
        QVERIFY(z.GruppeBelegen(13, 1));
        QVERIFY(z.GruppeBelegen(13, 2));
        QCOMPARE(z.Stunde(13).Fach[1], u"D   "_s);
        QCOMPARE(z.Stunde(13).UG[1], u"u   "_s);
        QCOMPARE(z.Stunde(13).Fach[2], u"    "_s);
    }

    void showingAnotherClassDropsMemoAndKeptChanges()
    {
        Editorzustand z;
        z.Laden(datei(plan()), 1);
        z.GruppeMerken(13, 1);
        z.EintragAendern(2, 13, 1, Planregeln::LeererEintrag(), Planregeln::AlleFelder);
        QCOMPARE(z.FremdeAenderungen(), 1);
        QVERIFY(z.Geaendert);
        z.Laden(datei(plan()), 2);
        QCOMPARE(z.FremdeAenderungen(), 0);
        QVERIFY(!z.GruppeBelegen(13, 1));
        QCOMPARE(z.AktKlasse().Stunde[13].Fach[1], u"D   "_s);
    }

    void saveWritesTheShownTimetableAndTheKeptFields()
    {
        Stundenplan p = plan();
        const QByteArray alt = datei(p) + "REST";
        Editorzustand z;
        z.Laden(datei(p), 1);
        z.Stunde(20).Fach[4] = u"Ku  "_s;
        // The dialog changed 7b's teacher and 7c's room only.
        z.EintragAendern(2, 13, 1, {u"X"_s, u"Ne"_s, u"X"_s, u"X"_s}, Planregeln::FeldLehrer);
        z.EintragAendern(3, 13, 2, {{}, {}, u"R9"_s, {}}, Planregeln::FeldRaum);
        // Meanwhile the class window changed 7a's teacher and 7b's subject in the file.
        KlasseSatz a = satz(alt, 1);
        a.KlLehrer = u"Kl  "_s;
        KlasseSatz b = satz(alt, 2);
        b.Stunde[13].Fach[1] = u"Mu  "_s;
        QByteArray jetzt = alt;
        jetzt.replace(0, KlasseSatz::Laenge, Satzcodec::inBytes(a));
        jetzt.replace(KlasseSatz::Laenge, KlasseSatz::Laenge, Satzcodec::inBytes(b));

        const QByteArray neu = z.Speicherbild(jetzt);
        QCOMPARE(neu.size(), jetzt.size());
        QVERIFY(neu.endsWith("REST"));
        QCOMPARE(satz(neu, 1).KlLehrer, u"Kl  "_s);
        QCOMPARE(satz(neu, 1).Stunde[20].Fach[4], u"Ku  "_s);
        QCOMPARE(satz(neu, 2).Stunde[13].Lehrer[1], u"Ne  "_s);
        QCOMPARE(satz(neu, 2).Stunde[13].Fach[1], u"Mu  "_s);
        QCOMPARE(satz(neu, 2).Stunde[13].UG[1], u"u   "_s);
        QCOMPARE(satz(neu, 3).Stunde[13].Raum[2], u"R9  "_s);
        QCOMPARE(satz(neu, 3).Stunde[13].Lehrer[2], u"Ba  "_s);
        for (int n = 4; n <= 48; ++n)
            QCOMPARE(neu.mid(qsizetype(n - 1) * KlasseSatz::Laenge, KlasseSatz::Laenge),
                     jetzt.mid(qsizetype(n - 1) * KlasseSatz::Laenge, KlasseSatz::Laenge));
        z.Gespeichert(neu);
        QVERIFY(!z.Geaendert);
        QCOMPARE(z.FremdeAenderungen(), 0);
    }

    void saveFollowsAClassMovedMeanwhile()
    {
        Stundenplan p = plan();
        Editorzustand z;
        z.Laden(datei(p), 2); // 7b
        z.Stunde(1).Fach[1] = u"Ge  "_s;
        // The class window inserted a class before 7b: it is record 3 now.
        std::vector<KlasseSatz> verschoben = p.klassen;
        verschoben.insert(verschoben.begin() + 1, verschoben[45]);
        verschoben.resize(48);
        const QByteArray jetzt = saetzeBytes(QList<KlasseSatz>(verschoben.begin(), verschoben.end()));
        const QByteArray neu = z.Speicherbild(jetzt);
        QCOMPARE(satz(neu, 3).Stunde[1].Fach[1], u"Ge  "_s);
        QCOMPARE(satz(neu, 2), satz(jetzt, 2));
    }

    void saveOfAClassDeletedMeanwhileFailsWithoutWriting()
    {
        Stundenplan p = plan();
        Editorzustand z;
        z.Laden(datei(p), 3);
        Stundenplan ohne = p;
        ohne.satz(3).Kurz = u"    "_s;
        QVERIFY_THROWS_EXCEPTION(Laufzeitfehler, z.Speicherbild(datei(ohne)));
    }

    void shortFileIsCompletedWithBlankRecords()
    {
        Stundenplan p = plan();
        const QByteArray kurz = datei(p).left(2 * KlasseSatz::Laenge + 100); // record 3 cut off
        Editorzustand z;
        z.Laden(kurz, 3);
        z.Stunde(14).Fach[1] = u"Ku  "_s;
        // The cut-off class still has its name in the bytes that are there.
        const QByteArray neu = z.Speicherbild(kurz);
        QCOMPARE(neu.size(), 3 * KlasseSatz::Laenge);
        QCOMPARE(satz(neu, 3).Kurz, u"7c  "_s);
        QCOMPARE(satz(neu, 3).Stunde[14].Fach[1], u"Ku  "_s);
        QCOMPARE(satz(neu, 3).Stunde[13].Fach[2], u"    "_s);
    }

    void couplingWritesOnlyTheCoupledSlotAndOutrunsAnOlderKeptChange()
    {
        Editorzustand z;
        z.Laden(datei(plan()), 1);
        z.Stunde(20).Fach[1] = u"Ku  "_s; // unsaved: stays out of the coupling's write
        z.EintragAendern(3, 13, 1, Planregeln::LeererEintrag(), Planregeln::AlleFelder);
        z.EintragAendern(2, 14, 1, Eintrag{u"Sp  "_s, u"Ba  "_s, u"R4  "_s, u"    "_s}, Planregeln::AlleFelder);
        const QByteArray vorher = datei(plan());
        const QByteArray nachher = z.Kopplungsbild(vorher, {3}, 13);
        QCOMPARE(satz(nachher, 3).Stunde[13].Fach[1], u"M   "_s);
        QCOMPARE(satz(nachher, 3).Stunde[13].Fach[2], u"    "_s);
        QCOMPARE(nachher.left(2 * KlasseSatz::Laenge), vorher.left(2 * KlasseSatz::Laenge));
        z.Gekoppelt({3}, 13, nachher);
        // Saved later, 7c keeps the coupled lesson; the change kept for 7b still goes in.
        QCOMPARE(z.FremdeAenderungen(), 1);
        const QByteArray gespeichert = z.Speicherbild(nachher);
        QCOMPARE(satz(gespeichert, 3).Stunde[13].Lehrer[1], u"Mü  "_s);
        QCOMPARE(satz(gespeichert, 2).Stunde[14].Fach[1], u"Sp  "_s);
        QCOMPARE(satz(gespeichert, 1).Stunde[20].Fach[1], u"Ku  "_s);
    }
    void loadedFromTheFileTheOtherClassesComeWhenFirstAskedFor()
    {
        const Stundenplan p = plan();
        const QByteArray bytes = datei(p).left(2 * KlasseSatz::Laenge + 100); // 7c cut off
        Editorzustand z;
        z.Laden(bytes, 2);
        // The shown class is edited before the others are decoded; the edit stays where it is.
        KlasseSatz& gezeigt = z.AktKlasse();
        gezeigt.Stunde[13].Fach[1] = u"Mu  "_s;
        const std::vector<KlasseSatz>& alle = z.klassen();
        QCOMPARE(int(alle.size()), KlasseSatz::Anzahl);
        QCOMPARE(&alle[1], &gezeigt);
        QCOMPARE(alle[1].Stunde[13].Fach[1], u"Mu  "_s);
        QCOMPARE(alle[0].Stunde[13].Lehrer[1], u"Mü  "_s);
        // What the file holds of a cut-off record, and blanks for the rest and the missing ones.
        QCOMPARE(alle[2].Kurz, u"7c  "_s);
        QCOMPARE(alle[2].Stunde[13].Fach[2], u"    "_s);
        QVERIFY(alle[47] == Satzcodec::leer<KlasseSatz>());
        // A change to another class decodes them too and is kept for it.
        Editorzustand y;
        y.Laden(datei(p), 1);
        y.EintragAendern(3, 13, 2, {{}, {}, u"R9"_s, {}}, Planregeln::FeldRaum);
        QCOMPARE(y.klassen()[2].Stunde[13].Raum[2], u"R9  "_s);
        QCOMPARE(y.klassen()[1].Stunde[13].Lehrer[1], u"Sch "_s);
    }
};

QTEST_APPLESS_MAIN(TestEditorzustand)
#include "tst_Editorzustand.moc"
