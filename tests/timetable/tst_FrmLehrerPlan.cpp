// The teacher's week plan driven offscreen with real key, mouse and focus events; what it keeps
// is checked in the class file, records 47 ("AGKl", from byte 244352) and 48 ("AgK2", from byte
// 249664), slot 1 of each 32 bytes further: subjects of groups 1 to 6, then teachers (+24),
// rooms (+48) and marks (+72).

#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Textroutinen.h"
#include "masterdata/FrmLehr.h"
#include "platform/Fensterhilfen.h"
#include "platform/SkriptDialoge.h"
#include "platform/frmListen.h"
#include "tests/support/Anderesfenster.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Stundenplanbau.h"
#include "tests/support/Testhilfen.h"
#include "timetable/FrmLehrerPlan.h"

#include <QApplication>
#include <QListWidget>
#include <QtTest>

using Testhilfen::fokusName;
using Testhilfen::lehrerplanSchule;
using Testhilfen::Stundenplan;
using namespace Qt::StringLiterals;

namespace {

// The entries of slot s of records 47 and 48 as the class file holds them: "47.1 AG1/Mü/R1/u".
QStringList agImDatei(int s)
{
    // Both records are read from the class file at each call, so the result shows what was stored
    // and not what the window still holds. The number after the dot is the group, "47.2" being
    // group 2 of record 47.
    return Testhilfen::agEintraege(satzAusDatei<KlasseSatz>(PfadDAT, 47), satzAusDatei<KlasseSatz>(PfadDAT, 48), s);
}

// The position gives the teacher's number in the window: Mü is 1, Ba is 3 and T7 is 7. Tests index
// this list from 0, hence the "- 1" where a scroll bar value picks the abbreviation.
const QStringList lehrerKuerzel{u"Mü"_s, u"Sch"_s, u"Ba"_s, u"Ne"_s, u"T5"_s, u"T6"_s, u"T7"_s};

} // namespace

// Drives the teacher's week plan as a user would and compares the fields, the dialogs and the
// bytes of the class file. Before each test, init builds the environment and the master files; the
// test then calls oeffnen, which writes a class plan and opens the window on it, types through
// tippen and stores through speichern. Dialog answers and window scripts are queued in dialoge_
// before the action that needs them, because the dialog comes up inside that action. Stored
// working groups are read back with agImDatei, so that a test sees the file and not the window's
// own state.
class TestFrmLehrerPlan : public QObject, Fensterumgebung<FrmLehrerPlan>
{
    Q_OBJECT

    void stammdatenSchreiben()
    {
        QList<FachSatz> faecher;
        struct F
        {
            const char *kurz, *name, *faktor, *kennung;
        };
        // The fields that differ drive the expectations below: factor "4" makes AG2 count as 1/2,
        // while a blank factor counts as 1/1. Fö is offered as an additional subject and carries
        // "A" in Kennung, which the refused M does not.
        for (const F& f : {F{"M", "Mathematik", " ", " "}, F{"D", "Deutsch", " ", " "}, F{"AG1", "Chor", " ", " "},
                           F{"AG2", "Theater", "4", " "}, F{"Fö", "Förderunterricht", " ", "A"}}) {
            FachSatz s = Testhilfen::fach(Kurz4(QString::fromUtf8(f.kurz)), QString::fromUtf8(f.name));
            s.Faktor = QString::fromLatin1(f.faktor);
            s.Kennung = QString::fromLatin1(f.kennung);
            faecher << s;
        }
        Testhilfen::dateiSchreiben(PfadFRS, saetzeBytes(faecher));
        Testhilfen::lehrerSchreiben(lehrerKuerzel);
        QList<RaumSatz> raeume;
        for (int i = 1; i <= 4; ++i)
            raeume << Testhilfen::raum(u"R%1"_s.arg(i));
        Testhilfen::dateiSchreiben(PfadRAU, saetzeBytes(raeume));
    }

    void oeffnen(const Stundenplan& plan = lehrerplanSchule())
    {
        // The class file must hold the plan before the window opens, since the tests expect the
        // week to show it at once. A test that changes a teacher record beforehand likewise does
        // so before calling oeffnen.
        Testhilfen::klassenSchreiben(plan);
        fensterOeffnenMitFokus(u"tbLehrer"_s);
    }

    void tippen(const QString& name, const QString& text) { Testhilfen::tippen(f_, name, text); }
    void klicken(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    void speichern() { klicken(f_->cmdAktion(2)); }

private slots:
    void init()
    {
        // The date puts the test into the school year 2005/06, which the window caption is
        // expected to name.
        umgebungAnlegen(QDate(2005, 10, 1));
        stammdatenSchreiben();
    }
    void cleanup() { umgebungAbbauen(true); }

    void weekMergesClassesAndCountsHours_data()
    {
        QTest::addColumn<Stundenplan>("plan");
        QTest::addColumn<QString>("klassen");
        QTest::addColumn<QString>("stunden");
        // Both classes have the same subject, teacher and room in slot 1, so they appear as one
        // lesson, "7ab", and count 1.0 rather than 2.0.
        QTest::newRow("7a and 7b in one lesson")
            << lehrerplanSchule({{"7a", 1, "M", "Mü", "", 0, "R1"}, {"7b", 1, "M", "Mü", "", 0, "R1"}}) << u"7ab"_s
            << u" 1.0"_s;
        // Slot 1 counts once for both classes, slots 2 and 3 count 1 each and the "u" lesson in
        // slot 4 counts a half: 1 + 1 + 1 + 0.5 = 3.5.
        QTest::newRow("and a u lesson") << lehrerplanSchule({{"7a", 1, "M", "Mü", "", 0, "R1"},
                                                             {"7b", 1, "M", "Mü", "", 0, "R1"},
                                                             {"7a", 2, "M", "Mü"},
                                                             {"8c", 3, "D", "Mü"},
                                                             {"8c", 4, "D", "Mü", "u"}})
                                        << u"7ab"_s << u" 3.5"_s;
        // Classes of different levels cannot share one leading digit as "7ab" does, so each name
        // is written out; it is still a single lesson of 1.0.
        QTest::newRow("three levels: the whole text")
            << Stundenplan(lehrerplanSchule({{"6e", 1, "M", "Mü", "", 0, "R1"},
                                             {"7b", 1, "M", "Mü", "", 0, "R1"},
                                             {"8f", 1, "M", "Mü", "", 0, "R1"}})
                               .stufenAusNamen())
            << u"7b6e8f"_s << u" 1.0"_s;
    }
    void weekMergesClassesAndCountsHours()
    {
        QFETCH(Stundenplan, plan);
        oeffnen(plan);
        QCOMPARE(f_->windowTitle(), u"Lehrerplan im Schuljahr 2005/06"_s);
        QCOMPARE(f_->tbLehrer->text(), u"Mü  "_s);
        QCOMPARE(feld(u"tbFach1_1"_s)->text(), u"M"_s);
        QTEST(feld(u"tbKlasse1_1"_s)->text(), "klassen");
        QCOMPARE(feld(u"tbRaum1_1"_s)->text(), u"R1"_s);
        QTEST(f_->lbStunden->text(), "stunden");
        // Class lessons are locked, and so is line 2 beside an every-week lesson.
        QVERIFY(!feld(u"tbFach1_1"_s)->isEnabled());
        QVERIFY(!feld(u"tbFach2_1"_s)->isEnabled());
        // Locked, they stay readable: black, not grey.
        QCOMPARE_LT(Testhilfen::dunkelsteTinte(feld(u"tbFach1_1"_s)), 64);
        QCOMPARE_LT(Testhilfen::dunkelsteTinte(feld(u"tbKlasse1_1"_s)), 64);
        QVERIFY(feld(u"tbFach1_5"_s)->isEnabled());
        QVERIFY(!f_->Geaendert);
        // Opening the window announced its progress exactly once.
        QCOMPARE(dialoge_->fortschrittTitel.size(), 1);
    }

    void workingGroupIsStoredInTheFirstFreeGroupOfAGKl()
    {
        oeffnen();
        // Read after opening, so that the comparison below covers the storing alone.
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadDAT);
        tippen(u"tbFach1_1"_s, u"AG1"_s);
        tippen(u"tbRaum1_1"_s, u"R1"_s);
        QVERIFY(f_->Geaendert);
        speichern();
        const QByteArray d = Testhilfen::dateiInhalt(PfadDAT);
        QCOMPARE(d.size(), vorher.size());
        // A record has 32 + 55 * 96 = 5312 bytes. Record 47 starts at 46 * 5312 = 244352, its slot
        // 1 is 32 bytes further at 244384, and teacher, room and mark of group 1 follow at steps
        // of 24 bytes.
        QCOMPARE(d.mid(244384, 4), QByteArray("AG1 "));
        // The file holds one byte per character: "M" is 4D, "ü" is FC, and two blanks fill the
        // field to four bytes.
        QCOMPARE(d.mid(244408, 4), Testhilfen::hex("4D FC 20 20"));
        QCOMPARE(d.mid(244432, 4), QByteArray("R1  "));
        QCOMPARE(d.mid(244456, 4), QByteArray("    "));
        // Nothing else of the file changed.
        QByteArray erwartet = vorher;
        erwartet.replace(244384, 4, "AG1 ").replace(244408, 4, d.mid(244408, 4)).replace(244432, 4, "R1  ");
        QCOMPARE(d, erwartet);
        // Shown afresh from the file: entered here, counted.
        QVERIFY(feld(u"tbFach1_1"_s)->isEnabled());
        QCOMPARE(f_->lbStunden->text(), u" 1.0"_s);
        QVERIFY(!f_->Geaendert);
    }

    void seventhTeachersWorkingGroupGoesToAgK2()
    {
        Stundenplan plan = lehrerplanSchule();
        for (int i = 0; i < 6; ++i)
            plan.stunde({"AGKl", 1, "AG2", lehrerKuerzel[i]});
        oeffnen(plan);
        f_->scrLehrer->setValue(7);
        QCOMPARE(f_->tbLehrer->text(), u"T7  "_s);
        tippen(u"tbFach1_1"_s, u"AG1"_s);
        speichern();
        const QByteArray d = Testhilfen::dateiInhalt(PfadDAT);
        // Record 48 starts at 47 * 5312 = 249664; slot 1 lies at 249696 and its teacher 24 bytes
        // on at 249720. The new entry is thus group 1 of AgK2.
        QCOMPARE(d.mid(249696, 4), QByteArray("AG1 "));
        QCOMPARE(d.mid(249720, 4), QByteArray("T7  "));
        QCOMPARE(agImDatei(1).size(), 7);
    }

    void thirteenthEntryIsRefusedBeforeAnythingIsWritten()
    {
        Stundenplan plan = lehrerplanSchule();
        // X1 to X6 take the six groups of AGKl in slot 5 and X7 to X12 those of AgK2. None of them
        // is Mü, so his week shows slot 5 as blank and accepts the typing; only storing can notice
        // that no place is left.
        for (int i = 1; i <= 12; ++i)
            plan.stunde({i <= 6 ? "AGKl" : "AgK2", 5, "AG2", u"X%1"_s.arg(i)});
        oeffnen(plan);
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadDAT);
        // Slot 1 still has room and comes before the full slot 5. If the places were checked one
        // by one while writing, this entry would already be in the file when slot 5 is refused.
        tippen(u"tbFach1_1"_s, u"AG1"_s);
        tippen(u"tbFach1_5"_s, u"AG1"_s);
        dialoge_->antworten << Antwort::Ok;
        klicken(f_->cmdAktion(2));
        QCOMPARE(dialoge_->letzterText(), u"Montag, 5. Stunde: alle 12 Plätze für AGs sind schon belegt.|"
                                          u"Es wurde nichts gespeichert."_s);
        QCOMPARE(Testhilfen::dateiInhalt(PfadDAT), vorher);
        // The entries stay, to be corrected.
        QCOMPARE(feld(u"tbFach1_5"_s)->text(), u"AG1"_s);
        QVERIFY(f_->Geaendert);
    }

    void markRules()
    {
        oeffnen(lehrerplanSchule({{"AGKl", 1, "AG1", "Mü", "u"},
                                  {"AGKl", 2, "AG1", "Mü", "u"},
                                  {"AGKl", 2, "AG2", "Mü", "g"},
                                  {"AGKl", 3, "AG1", "Mü"},
                                  {"AGKl", 4, "AG1", "Mü", "1"}}));
        // Line 2 beside a marked line 1 takes the other mark.
        tippen(u"tbFach2_1"_s, u"AG2"_s);
        QCOMPARE(f_->lbUG2(1)->text(), u"g"_s);
        // "Löschen" in line 2 removes only line 2's entry.
        feld(u"tbFach2_2"_s)->setFocus();
        klicken(f_->cmdAktion(0));
        QCOMPARE(feld(u"tbFach2_2"_s)->text(), QString());
        // A changed mark: the first press clears it, the second sets the new one.
        feld(u"tbFach1_3"_s)->setFocus();
        // Slot 3 has no mark yet, so one press sets "u" at once; the mark buttons act on the entry
        // that has the focus.
        klicken(f_->cmdUG(0));
        QCOMPARE(f_->lbUG1(3)->text(), u"u"_s);
        feld(u"tbFach1_4"_s)->setFocus();
        klicken(f_->cmdUG(0));
        klicken(f_->cmdUG(3));
        QCOMPARE(f_->lbUG1(4)->text(), u"2"_s);
        // Leaving a blank subject beside a stored entry removes nothing.
        feld(u"tbFach2_4"_s)->setFocus();
        QTest::keyClick(feld(u"tbFach2_4"_s), Qt::Key_Tab);
        speichern();
        QCOMPARE(agImDatei(1), (QStringList{u"47.1 AG1/Mü//u"_s, u"47.2 AG2/Mü//g"_s}));
        // Group 2 of slot 2 has gone from the file, while group 1 kept its place and its mark.
        QCOMPARE(agImDatei(2), QStringList{u"47.1 AG1/Mü//u"_s});
        QCOMPARE(agImDatei(3), QStringList{u"47.1 AG1/Mü//u"_s});
        QCOMPARE(agImDatei(4), QStringList{u"47.1 AG1/Mü//2"_s});
        // Each entry counted once, marked ones half: 0.5 + 0.25 (AG2 counts 1/2), then 0.5 three times.
        QCOMPARE(f_->lbStunden->text(), u" 2.3"_s);
    }

    void subjectRules()
    {
        oeffnen(lehrerplanSchule({{"7a", 3, "Fö", "Mü", "u"}}));
        QString titel;
        QStringList zeilen;
        // The script runs later, while the subject list is open inside the Tab of the typing
        // below; it can therefore fill the local variables by reference.
        dialoge_->fenster << [&](Fenster& fenster) {
            auto& liste = static_cast<frmListen&>(fenster);
            titel = liste.windowTitle();
            for (int i = 0; i < liste.libListe->count(); ++i)
                zeilen << liste.libListe->item(i)->text();
        };
        // An ordinary subject is refused with the list of what may be entered here.
        tippen(u"tbFach1_1"_s, u"M"_s);
        QCOMPARE(fokusName(), u"tbFach1_1"_s);
        // M and D are missing from the list because they are ordinary subjects; only the working
        // groups and the additional subject Fö are offered.
        QCOMPARE(titel, u"Liste Zusatzfächer mit Zeitwert"_s);
        QCOMPARE(zeilen, (QStringList{u"AG1 \tChor                \t1/1"_s, u"AG2 \tTheater             \t1/2"_s,
                                      u"Fö  \tFörderunterricht    \t1/1"_s}));
        // The refusal left the focus in the field, so the allowed subject is simply typed over the
        // refused one.
        tippen(u"tbFach1_1"_s, u"AG2"_s);
        // A room needs a subject.
        tippen(u"tbRaum1_2"_s, u"R1"_s);
        QCOMPARE(feld(u"tbRaum1_2"_s)->text(), QString());
        // "Ergänzen" only into blank fields, "Löschen" only on subjects.
        feld(u"tbFach1_1"_s)->setFocus();
        klicken(f_->cmdAktion(1));
        QCOMPARE(dialoge_->letzterText(), u"Nur in leere Felder können AGs eingegeben werden!"_s);
        feld(u"tbRaum1_1"_s)->setFocus();
        klicken(f_->cmdAktion(0));
        QCOMPARE(dialoge_->letzterText(), u"Es werden nur Fachfelder gelöscht!"_s);
        QCOMPARE(dialoge_->gezeigt.last().titel, u"Zur Beachtung..."_s);
        // The additional subject of a class is the class's lesson: locked and never copied.
        QVERIFY(!feld(u"tbFach1_3"_s)->isEnabled());
        speichern();
        QCOMPARE(agImDatei(1), QStringList{u"47.1 AG2/Mü//"_s});
        // Slot 3 belongs to 7a and is shown in the week only for reading. If storing took it for
        // the teacher's own entry, Fö would turn up in the working-group records as well.
        QCOMPARE(agImDatei(3), QStringList());
    }

    void roomUsedByAClassIsRefused()
    {
        oeffnen(lehrerplanSchule({{"7b", 1, "M", "Ba", "", 0, "R2"}}));
        tippen(u"tbFach1_1"_s, u"AG1"_s);
        tippen(u"tbRaum1_1"_s, u"R2"_s);
        QCOMPARE(fokusName(), u"tbRaum1_1"_s);
        QCOMPARE(dialoge_->letzterText(), u"R2   schon belegt:|7b Gruppe 1"_s);
        QCOMPARE(dialoge_->gezeigt.last().titel, u"Hinweis..."_s);
        // Nor does the close box store it: the window stays, asking nothing.
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadDAT);
        // Closing has to leave the room field, which runs the same check again. That gives the
        // second message counted below; a question about storing would have made it three.
        f_->close();
        QVERIFY(f_->isVisible());
        QCOMPARE(dialoge_->gezeigt.size(), 2);
        QCOMPARE(Testhilfen::dateiInhalt(PfadDAT), vorher);
    }

    void teacherChangeAsksAndCancelKeepsTheTeacher_data()
    {
        // "gezeigt" is the number of the teacher shown afterwards, counted from 1: 2 means that
        // the window moved on, 1 that it stayed with Mü.
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<int>("gezeigt");
        QTest::addColumn<QStringList>("imDatei");
        QTest::newRow("Ja stores and moves on") << Antwort::Ja << 2 << QStringList{u"47.1 AG1/Mü//"_s};
        QTest::newRow("Nein drops the entries") << Antwort::Nein << 2 << QStringList();
        QTest::newRow("Abbrechen stays with the entries") << Antwort::Abbrechen << 1 << QStringList();
    }
    void teacherChangeAsksAndCancelKeepsTheTeacher()
    {
        QFETCH(Antwort, antwort);
        QFETCH(int, gezeigt);
        oeffnen();
        tippen(u"tbFach1_1"_s, u"AG1"_s);
        // The answer is queued first because the question is asked within setValue and must find
        // it there.
        dialoge_->antworten << antwort;
        f_->scrLehrer->setValue(2);
        QCOMPARE(dialoge_->gezeigt.size(), 1);
        QCOMPARE(dialoge_->gezeigt[0].text, u"Sollen die Eingaben gespeichert werden?"_s);
        QCOMPARE(dialoge_->gezeigt[0].titel, u"Notwendige Entscheidung..."_s);
        // On "Abbrechen" the scroll bar itself has to go back to 1; otherwise it would stand at 2
        // while Mü's entries are still shown.
        QCOMPARE(f_->scrLehrer->value(), gezeigt);
        QCOMPARE(f_->tbLehrer->text(), Kurz4(lehrerKuerzel[gezeigt - 1]));
        QTEST(agImDatei(1), "imDatei");
        if (gezeigt == 1) {
            QVERIFY(f_->Geaendert);
            QCOMPARE(feld(u"tbFach1_1"_s)->text(), u"AG1"_s);
        }
    }

    void teacherFieldFindsTheTeacherOrOffersTheList()
    {
        oeffnen();
        QString titel;
        dialoge_->fenster << [&](Fenster& fenster) { titel = fenster.windowTitle(); };
        QTest::keyClicks(f_->tbLehrer, u"Zz"_s);
        QTest::keyClick(f_->tbLehrer, Qt::Key_Return);
        QCOMPARE(titel, u"Liste der Lehrer"_s);
        // An unknown abbreviation changes nothing: Mü stays the teacher shown, and his field gets
        // the focus back for another try.
        QCOMPARE(f_->scrLehrer->value(), 1);
        // After the modal list the window manager gives the window the focus back; offscreen the test does.
        f_->activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), f_->windowHandle());
        QCOMPARE(fokusName(), u"tbLehrer"_s);
        f_->tbLehrer->selectAll();
        QTest::keyClicks(f_->tbLehrer, u"Ba"_s);
        QTest::keyClick(f_->tbLehrer, Qt::Key_Return);
        QCOMPARE(f_->scrLehrer->value(), 3);
        QCOMPARE(fokusName(), u"tbLehrer"_s);
    }

    void tabRunsThroughLine1OfTheWeekThenLine2PassingLockedFields()
    {
        oeffnen(lehrerplanSchule({{"7a", 2, "M", "Mü"}}));
        const auto tab = [] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            return fokusName();
        };
        QCOMPARE(tab(), u"tbFach1_1"_s);
        QCOMPARE(tab(), u"tbRaum1_1"_s);
        // Slot 2 is locked by the lesson of 7a, so Tab goes from the room of slot 1 straight to
        // the subject of slot 3.
        QCOMPARE(tab(), u"tbFach1_3"_s);
        feld(u"tbRaum1_55"_s)->setFocus();
        QCOMPARE(tab(), u"tbFach2_1"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // Enter moves on like Tab
        // Pending events are run before the focus is read, so that a move that Enter only posted
        // is counted too.
        QCoreApplication::processEvents();
        QCOMPARE(fokusName(), u"tbRaum2_1"_s);
    }

    void teacherOfASchoolTypeWithoutSubjectsTakesNoWorkingGroup()
    {
        // Record 1 is written over before the window opens, which gives Mü a school type for which
        // the subject file holds nothing.
        LehrerSatz l = Testhilfen::lehrer(u"Mü"_s, 5);
        Satzdatei(PfadLEH, LehrerSatz::Laenge).schreiben(1, l);
        oeffnen();
        tippen(u"tbFach1_1"_s, u"AG1"_s);
        QCOMPARE(fokusName(), u"tbFach1_1"_s);
        QVERIFY(dialoge_->letzterText().startsWith(u"Für die Schulart \"5\" des Lehrers Mü gibt es keine Fächer."_s));
        // With no subject to choose from, an empty list would be of no help; the message takes its
        // place.
        QVERIFY(dialoge_->fensterGezeigt.isEmpty());
    }

    void storingKeepsWhatOtherWindowsWroteMeanwhile()
    {
        oeffnen(lehrerplanSchule({{"AGKl", 1, "AG1", "Mü"}}));
        // Another window stores Ba's working group and renames 7a meanwhile.
        Stundenplan anders = lehrerplanSchule({{"AGKl", 1, "AG1", "Mü"}, {"AGKl", 2, "AG2", "Ba"}});
        // Record 1 is not touched by anything Mü's week stores. It shows whether storing puts back
        // a whole older copy of the file or changes only its own entries.
        anders.satz(1).Kurz = u"7x  "_s;
        Testhilfen::klassenSchreiben(anders);
        feld(u"tbFach1_1"_s)->setFocus();
        // This mark is the window's only change; it has to go into the records as they stand now,
        // beside Ba's new entry in slot 2.
        klicken(f_->cmdUG(1));
        speichern();
        QCOMPARE(agImDatei(1), QStringList{u"47.1 AG1/Mü//g"_s});
        QCOMPARE(agImDatei(2), QStringList{u"47.1 AG2/Ba//"_s});
        QCOMPARE(satzAusDatei<KlasseSatz>(PfadDAT, 1).Kurz, u"7x  "_s);
    }

    // The teacher grid renames Mü to MUE while Mü's week is shown, with a working group typed
    // into Monday 3 and the room of Friday's stored one changed: back in the week (or storing
    // without having been active again) the entries are stored under MUE, the stored one in its
    // place, and the week shows them.
    void teacherRenamedMeanwhileKeepsTheTypedEntries_data()
    {
        QTest::addColumn<bool>("aktiv");
        QTest::newRow("active again") << true;
        QTest::newRow("stored without being active again") << false;
    }
    void teacherRenamedMeanwhileKeepsTheTypedEntries()
    {
        QFETCH(bool, aktiv);
        // A day has 11 slots, so Friday begins at 4 * 11 + 1 = 45. This entry is already stored,
        // unlike the one typed into slot 3, and the two follow the rename in different ways.
        oeffnen(lehrerplanSchule({{"AGKl", 45, "AG1", "Mü", "", 1, "R2"}}));
        tippen(u"tbFach1_3"_s, u"AG1"_s);
        tippen(u"tbRaum1_3"_s, u"R1"_s);
        tippen(u"tbRaum1_45"_s, u"R3"_s);
        Testhilfen::anderswoUmbenennen<FrmLehr>(*dialoge_, u"tbKurz_1"_s, u"MUE"_s);
        // The teacher grid has already renamed the stored entry in the class file. The room is
        // still R2, because R3 has been typed but not stored.
        QCOMPARE(agImDatei(45), QStringList{u"47.1 AG1/MUE/R2/"_s});
        // In the other row the window has had no chance to follow the rename, so storing itself
        // must find out that Mü is now called MUE.
        if (aktiv) {
            QVERIFY(Testhilfen::aktivieren(f_));
            QCOMPARE(f_->tbLehrer->text(), u"MUE "_s);
            QCOMPARE(feld(u"tbFach1_3"_s)->text(), u"AG1"_s);
            QCOMPARE(feld(u"tbRaum1_45"_s)->text(), u"R3"_s);
            QVERIFY(f_->Geaendert);
        }
        speichern();
        QCOMPARE(agImDatei(3), QStringList{u"47.1 AG1/MUE/R1/"_s});
        // One entry, still in group 1, shows that the stored one was found under its new name.
        // Looked up as Mü it would have been missed, and a second entry for the same slot could
        // result.
        QCOMPARE(agImDatei(45), QStringList{u"47.1 AG1/MUE/R3/"_s});
        QCOMPARE(f_->tbLehrer->text(), u"MUE "_s);
        QCOMPARE(feld(u"tbFach1_3"_s)->text(), u"AG1"_s);
        QCOMPARE(feld(u"tbRaum1_45"_s)->text(), u"R3"_s);
        QVERIFY(!f_->Geaendert);
    }

    // Mü is removed from the teacher file meanwhile: storing says so and writes nothing, and the
    // entry stays typed.
    void teacherRemovedMeanwhileStoresNothing()
    {
        oeffnen();
        tippen(u"tbFach1_3"_s, u"AG1"_s);
        QStringList ohne = lehrerKuerzel;
        // Sch moves up into record 1, the place Mü had. Storing by the teacher's number alone
        // would then give Mü's entry to Sch.
        ohne.removeFirst();
        Testhilfen::lehrerSchreiben(ohne);
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadDAT);
        speichern();
        QCOMPARE(dialoge_->letzterText(), u"Der Lehrer Mü steht nicht mehr in der Lehrerdatei: er wurde inzwischen in "
                                          "einem anderen Fenster entfernt.|Seine Eingaben können nicht gespeichert "
                                          "werden."_s);
        QCOMPARE(Testhilfen::dateiInhalt(PfadDAT), vorher);
        QCOMPARE(feld(u"tbFach1_3"_s)->text(), u"AG1"_s);
        QVERIFY(f_->Geaendert);
    }

    void closesOnlyItsOwnFiles()
    {
        // A file another window holds, under the shared number: neither cleared nor closed.
        const int16_t fremd = DateiOeffnenFrei(PfadLEH, LehrerSatz::Laenge);
        // The window meets a file number that is in use already. It must work with a file of its
        // own and leave this number as it found it.
        DateinummerLehrer = fremd;
        oeffnen();
        klicken(f_->cmdBeenden);
        // Frees the window closed by the button; only then can f_ be expected to be null.
        Testhilfen::entladeneFreigeben();
        QVERIFY(!f_);
        QVERIFY(dialoge_->gezeigt.isEmpty());
        QCOMPARE(DateinummerLehrer, fremd);
        QVERIFY(DateiOffen(fremd));
        // Reading a record proves that the file behind the number is still the teacher file, not
        // merely that the number is open.
        QCOMPARE(SatzLesen<LehrerSatz>(fremd, 1).Kurz, u"Mü  "_s);
        DateiSchliessen(fremd);
        // The shared number is set back, so that the tests that follow do not start with one that
        // has been closed.
        DateinummerLehrer = 0;
    }

    void commandButtonsAreFoundByTheirIndexedNames()
    {
        oeffnen();
        for (int i = 0; i <= 2; ++i)
            QCOMPARE(f_->findChild<QPushButton*>(u"cmdAktion_%1"_s.arg(i)), f_->cmdAktion(i));
    }

    void summaryListsThePlannedRowsAndTheAccount()
    {
        LehrerSatz l = Testhilfen::lehrer(u"Mü"_s);
        l.Anrede = u"H."_s;
        l.Name = u"Name Mü"_s.leftJustified(20);
        l.Deputat.MehrarbeitStd = u" 2.0"_s;
        // The rows of Lehrauftrag and the classes within a row are used from index 1. The hours
        // are stored as text with a point, " 4.0", and the summary shows them with a comma, "
        // 4,0".
        l.Lehrauftrag[1].FachPlan = u"M   "_s;
        l.Lehrauftrag[1].StdPlan = u" 4.0"_s;
        l.Lehrauftrag[1].KlassePlan[1] = u"7a  "_s;
        Satzdatei(PfadLEH, LehrerSatz::Laenge).schreiben(1, l);
        oeffnen();
        QString titel;
        QStringList zeilen;
        bool waehlbar = true;
        int tinte = 255;
        dialoge_->fenster << [&](Fenster& fenster) {
            auto& liste = static_cast<frmListen&>(fenster);
            titel = liste.windowTitle();
            waehlbar = liste.libListe->isEnabled();
            tinte = Testhilfen::dunkelsteTinte(liste.libListe);
            for (int i = 0; i < liste.libListe->count(); ++i)
                zeilen << liste.libListe->item(i)->text();
            // The button has to follow directly below the list, so that it neither covers the last
            // row nor leaves a gap.
            QCOMPARE(liste.cmdWeiter->y(), liste.libListe->y() + liste.libListe->height());
        };
        klicken(f_->cmdLehraufträge);
        QCOMPARE(titel, u"Lehraufträge"_s);
        QVERIFY(!waehlbar);
        QCOMPARE_LT(tinte, 64); // not chosen from, but read
        QCOMPARE(zeilen, (QStringList{u"H.Name Mü  ()"_s, u"M   \t 4,0\t7a                      "_s,
                                      u"zu unterrichten: \t2,0"_s, u"verplante Stunden: \t4,0"_s,
                                      u"offene Stunden: \t2,0"_s}));
    }

    void fullSummaryShowsEveryRowUnscrolled()
    {
        LehrerSatz l = Testhilfen::lehrer(u"Mü"_s);
        // All 20 assignment rows are filled, which gives the longest summary: 1 line for the name,
        // 20 rows and 3 lines of account make 24.
        for (int r = 1; r <= 20; ++r) {
            l.Lehrauftrag[r].FachPlan = u"M   "_s;
            l.Lehrauftrag[r].StdPlan = u" 1.0"_s;
            l.Lehrauftrag[r].KlassePlan[1] = u"7a  "_s;
        }
        Satzdatei(PfadLEH, LehrerSatz::Laenge).schreiben(1, l);
        oeffnen();
        int zeilen = 0, unten = 0, hoehe = 0;
        bool aufDemBildschirm = false;
        dialoge_->fenster << [&](Fenster& fenster) {
            aufDemBildschirm = BildschirmVon(&fenster)->availableGeometry().contains(fenster.frameGeometry());
            QListWidget* liste = static_cast<frmListen&>(fenster).libListe;
            // The rows must be laid out before their rectangles are asked for; otherwise the
            // bottom of the last row could not be relied on.
            liste->doItemsLayout();
            zeilen = liste->count();
            unten = liste->visualItemRect(liste->item(zeilen - 1)).bottom();
            hoehe = liste->viewport()->height();
        };
        klicken(f_->cmdLehraufträge);
        QCOMPARE(zeilen, 24); // the name, 20 assignments and the account
        // The list takes no input and cannot be scrolled: its last row must show.
        QCOMPARE_LT(unten, hoehe);
        // A list that is tall enough could still push the window off the screen, so the whole
        // frame is checked against the available area.
        QVERIFY(aufDemBildschirm);
    }

    void middayPeriodCoversNoLessonText()
    {
        // The midday period is slot 11, after period 10 in the numbering but drawn between periods
        // 6 and 7. The 11 fields are therefore compared by where they lie and not by their order.
        oeffnen();
        // Monday: periods 1 to 10 and the midday period between 6 and 7 share only their borders.
        QCOMPARE_LE(Testhilfen::groessteUeberdeckung(Testhilfen::gitterfelder(f_, u"tbFach"_s, 1, 11)), 2);
    }
};

QTEST_MAIN(TestFrmLehrerPlan)
#include "tst_FrmLehrerPlan.moc"
