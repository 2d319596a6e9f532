// The class timetable editor and its double-booking dialog driven offscreen with real key, mouse
// and focus events; what they keep is checked in the class file.

#include "core/Dialogdienst.h"
#include "core/Konfliktpruefung.h"
#include "core/Laufzeitfehler.h"
#include "core/Puffer.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Textroutinen.h"
#include "masterdata/FrmFach.h"
#include "masterdata/FrmKlassen.h"
#include "masterdata/FrmLehr.h"
#include "masterdata/FrmRaum.h"
#include "platform/SkriptDialoge.h"
#include "platform/frmListen.h"
#include "tests/support/Anderesfenster.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Stundenplanbau.h"
#include "tests/support/Testhilfen.h"
#include "timetable/FrmQtlPlan.h"
#include "timetable/frmDoppel.h"
#include "timetable/frmGruppenFeld.h"
#include "timetable/frmKopplungen.h"

#include <QDateTime>
#include <QListWidget>
#include <QtTest>

using Testhilfen::fokusName;
using Testhilfen::schule;
using Testhilfen::Stundenplan;
using namespace Qt::StringLiterals;

namespace {

// Types the text as keys; umlauts go as key events carrying their character.
void tasten(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        // QTest::keyClick with a char handles plain ASCII only. A letter such as "ü" is sent as a
        // key event with its text given explicitly, since the text is what a line edit inserts.
        if (c.unicode() < 0x80)
            QTest::keyClick(w, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}

// Slot s, group g of record n as the class file holds it: "subject/teacher/room/mark", trimmed.
QString eintragImDatei(int n, int s, int g)
{
    const auto k = satzAusDatei<KlasseSatz>(PfadDAT, n);
    // An entry without content gives "///", the form the tests use for a blank group. Trimming
    // removes the padding to four characters.
    return k.Stunde[s].Fach[g].trimmed() + u'/' + k.Stunde[s].Lehrer[g].trimmed() + u'/' +
           k.Stunde[s].Raum[g].trimmed() + u'/' + k.Stunde[s].UG[g].trimmed();
}

// The subjects of the six groups of slot s of record n in the class file, trimmed, joined by ",".
QString faecherImDatei(int n, int s)
{
    // Blank groups keep their place between the commas, so the position of a subject is checked
    // too: ",,Ku,,," is Ku in group 3, and six blank groups are five commas.
    const auto k = satzAusDatei<KlasseSatz>(PfadDAT, n);
    QStringList f;
    for (int g = 1; g <= 6; ++g)
        f << k.Stunde[s].Fach[g].trimmed();
    return f.join(u',');
}

// Slot s of record n: 32 bytes of the class's own fields, then 96 bytes a slot.
QByteArray stundeImDatei(int n, int s)
{
    // For record 1, slot 13 this is 0 + 32 + 12 * 96 = 1184. The 96 bytes are six groups of four
    // bytes for each of subject, teacher, room and mark.
    return Testhilfen::dateiInhalt(PfadDAT).mid((n - 1) * KlasseSatz::Laenge + 32 + (s - 1) * 96, 96);
}

// A teacher who plans `fach` for class `klasse` in his first assignment row.
LehrerSatz plant(const QString& kurz, const QString& fach, const QString& klasse)
{
    LehrerSatz l = Testhilfen::lehrer(kurz);
    l.Name = QStringLiteral("Name ") + kurz;
    // Row and class are both set at index 1; the other rows of the record stay as
    // Testhilfen::lehrer made them. The name matters only for the lists.
    l.Lehrauftrag[1].FachPlan = Kurz4(fach);
    l.Lehrauftrag[1].KlassePlan[1] = Kurz4(klasse);
    return l;
}

} // namespace

// Drives the class timetable editor, its double-booking dialog, the group field and the coupling
// list. Each test opens the editor on a class file written by oeffnen, types lessons with tippen
// or stundeEingeben and then looks at three places: the fields, the editor's state in zustand(),
// and the class file, which mostly changes only when the class is saved. Modal windows come up
// inside the key press or click that causes them, so their answers and scripts are queued in
// dialoge_ beforehand. After such a window, wiederAktiv gives the editor its focus back before the
// focus is checked.
class TestFrmQtlPlan : public QObject, Fensterumgebung<FrmQtlPlan>
{
    Q_OBJECT

    void stammdatenSchreiben()
    {
        QList<FachSatz> faecher;
        for (const char* k : {"M", "D", "E", "Sp", "Ch", "Ku"}) {
            FachSatz f = Satzcodec::leer<FachSatz>();
            f.Kurz = Kurz4(QString::fromLatin1(k));
            f.Name = QStringLiteral("Fach ") + QString::fromLatin1(k);
            faecher << f;
        }
        // The file is filled up to 50 records with blank ones. The subject list is still expected
        // to show only the six real subjects, so blank records must be passed over.
        while (faecher.size() < 50)
            faecher << Satzcodec::leer<FachSatz>();
        Testhilfen::dateiSchreiben(PfadFRS, saetzeBytes(faecher));
        // The order gives the record numbers used by the rename tests: Sch is record 2, as are D
        // among the subjects and R2 among the rooms.
        Testhilfen::lehrerSchreiben({u"Mü"_s, u"Sch"_s, u"Ba"_s, u"Ne"_s});
        QList<RaumSatz> raeume;
        for (int i = 1; i <= 6; ++i)
            raeume << Testhilfen::raum(QStringLiteral("R%1").arg(i), QStringLiteral("Raum %1").arg(i));
        Testhilfen::dateiSchreiben(PfadRAU, saetzeBytes(raeume));
    }

    void oeffnen(const Stundenplan& plan = schule())
    {
        Testhilfen::klassenSchreiben(plan);
        fensterOeffnenMitFokus(u"tbKlasse"_s);
    }

    // Enters the field (which selects its text), types over it and leaves it with Tab.
    void tippen(const QString& name, const QString& text)
    {
        QLineEdit* w = feld(name);
        w->setFocus(Qt::OtherFocusReason);
        QCOMPARE(fokusName(), name);
        // Typing nothing would leave the old text as it is. Backspace deletes the text selected on
        // entering the field, so an empty string blanks it.
        if (text.isEmpty())
            QTest::keyClick(w, Qt::Key_Backspace);
        tasten(w, text);
        QTest::keyClick(w, Qt::Key_Tab);
    }
    // M / Mü / R1 into group 1 of slot 13 of the shown class.
    void stundeEingeben(const QString& lehrer = u"Mü"_s)
    {
        // Subject, teacher and room go in this order because a teacher without a subject is taken
        // out again. The Tab that leaves the room can bring up the double-booking dialog, so a
        // test that expects it queues its script first.
        tippen(u"tbFach1_13"_s, u"M"_s);
        tippen(u"tbLehrer1_13"_s, lehrer);
        tippen(u"tbRaum1_13"_s, u"R1"_s);
    }
    void klasseWaehlen(const QString& name)
    {
        QLineEdit* k = f_->tbKlasse;
        QTest::mouseClick(k, Qt::LeftButton);
        k->setFocus();
        tasten(k, name);
        QTest::keyClick(k, Qt::Key_Tab);
    }
    void beenden(Antwort antwort)
    {
        // The answer must be queued before the click, as the question is asked inside it. The
        // window is then freed, which lets the caller test f_ for null.
        dialoge_->antworten << antwort;
        QTest::mouseClick(f_->cmdBeenden, Qt::LeftButton);
        Testhilfen::entladeneFreigeben();
    }
    // The next modal window, a T, is answered by `skript` with the window active.
    template <class T> void skript(std::function<void(T&)> skript)
    {
        // The script is captured by value because it runs after this method has returned. If
        // another kind of window appears, QVERIFY2 reports its name and leaves the lambda before
        // the script touches it.
        dialoge_->fenster << [skript](Fenster& fenster) {
            auto* d = dynamic_cast<T*>(&fenster);
            QVERIFY2(d, qPrintable(fenster.objectName()));
            // A window owned by the editor counts as active with it: wait for the real focus.
            d->activateWindow();
            QTRY_COMPARE(QGuiApplication::focusWindow(), d->windowHandle());
            skript(*d);
        };
    }
    void doppelSkript(std::function<void(frmDoppel&)> s) { skript<frmDoppel>(std::move(s)); }
    // After a modal dialog the window manager gives the editor the focus back; offscreen the test does.
    void wiederAktiv()
    {
        f_->activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), f_->windowHandle());
    }
    // Beside the editor, a master-data window W renames the abbreviation in its field `name` to
    // `neu`; then the editor is the active window again, when `zurueck`.
    template <class W> void anderswoUmbenennen(const QString& name, const QString& neu, bool zurueck = true)
    {
        // With zurueck false the editor is not activated again. Such a test checks that saving
        // notices the rename by itself.
        Testhilfen::anderswoUmbenennen<W>(*dialoge_, name, neu);
        if (zurueck)
            QVERIFY(Testhilfen::aktivieren(f_));
    }
    static void boxTippen(QLineEdit* box, const QString& text)
    {
        // The box receives the focus as if entered by the user, and the Tab at the end runs the
        // check on leaving. On a refusal the focus stays in the box.
        box->setFocus(Qt::OtherFocusReason);
        tasten(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }

private slots:
    void init()
    {
        umgebungAnlegen(QDate(2005, 10, 1));
        stammdatenSchreiben();
    }
    void cleanup() { umgebungAbbauen(false); }

    void opensOnTheFirstClassWithTheSchoolYearInItsCaption()
    {
        Stundenplan plan = schule({{"7a", 12, "D", "Sch", "u", 2, "R2"}});
        oeffnen(plan);
        QCOMPARE(f_->windowTitle(), u"Eingabe Stundenplan für das Schuljahr 2005/06"_s);
        QCOMPARE(f_->tbKlasse->text(), u"7a  "_s);
        // Only the four classes count, from 7a as number 1 to 8a as number 4; the working-group
        // records in the same file cannot be reached with the scroll bar.
        QCOMPARE(f_->scrKlassen->maximum(), 4);
        QCOMPARE(feld(u"tbFach2_12"_s)->text(), u"D   "_s);
        QCOMPARE(f_->lbUG2(12)->text(), u"u"_s);
        QVERIFY(!f_->zustand().Geaendert);
        // While the class field has the focus the commands wait.
        QVERIFY(!f_->cmdAktion(0)->isEnabled());
        QVERIFY(!f_->cmdUnDo->isEnabled());
    }

    void enteredLessonIsSavedByBeenden()
    {
        oeffnen();
        const qint64 groesse = QFileInfo(PfadDAT).size();
        klasseWaehlen(u"7b"_s);
        // Leaving the class field with a valid name both loads the class and moves the focus to
        // its first subject; 7b is the second record.
        QCOMPARE(f_->zustand().AktKlassenNr, 2);
        QCOMPARE(fokusName(), u"tbFach1_1"_s);
        stundeEingeben();
        QVERIFY(f_->zustand().Geaendert);
        beenden(Antwort::Ja);
        QVERIFY(!f_);
        QCOMPARE(dialoge_->gezeigt.last().titel, u"Wichtige Entscheidung!"_s);
        QCOMPARE(dialoge_->gezeigt.last().text, u"Sollen die Änderungen gespeichert werden?"_s);
        // Record 2 starts at 5312 and its slot 13 another 32 + 12 * 96 = 1184 bytes on, at 6496.
        // Teacher and room of group 1 follow 24 and 48 bytes later.
        const QByteArray d = Testhilfen::dateiInhalt(PfadDAT);
        QCOMPARE(d.size(), groesse);
        // Record 2, slot 13, group 1: subject at 6496, teacher at 6520, room at 6544.
        QCOMPARE(d.mid(6496, 4), QByteArray("M   "));
        QCOMPARE(d.mid(6520, 4), Testhilfen::hex("4D FC 20 20"));
        QCOMPARE(d.mid(6544, 4), QByteArray("R1  "));
    }

    void classSavedAsTheFileHoldsItIsNotWrittenAgain()
    {
        // The file keeps its time stamp: "Ja" on an unchanged class writes nothing.
        oeffnen();
        QFile datei(PfadDAT);
        // QFile can set a file time only while the file is open. The old date makes a later write
        // visible, even one that stores the same bytes.
        QVERIFY(datei.open(QIODevice::ReadWrite));
        const QDateTime alt = QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6));
        QVERIFY(datei.setFileTime(alt, QFileDevice::FileModificationTime));
        datei.close();
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadDAT);
        beenden(Antwort::Ja);
        QVERIFY(!f_);
        // Equal content alone would not show that writing was left out, as the same bytes could
        // have been written again; the kept time stamp does.
        QCOMPARE(QFileInfo(PfadDAT).lastModified(), alt);
        QCOMPARE(Testhilfen::dateiInhalt(PfadDAT), vorher);
    }

    void everyWayOutOfAChangedClassAsks_data()
    {
        QTest::addColumn<bool>("schliessfeld"); // the window's close box, else "Beenden"
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<bool>("offen");
        // The row for "Beenden" with "Ja" is left out because enteredLessonIsSavedByBeenden
        // already goes that way.
        QTest::addColumn<bool>("gespeichert");
        QTest::newRow("close box, Ja") << true << Antwort::Ja << false << true;
        QTest::newRow("close box, Nein") << true << Antwort::Nein << false << false;
        QTest::newRow("close box, Abbrechen") << true << Antwort::Abbrechen << true << false;
        QTest::newRow("Beenden, Nein") << false << Antwort::Nein << false << false;
        QTest::newRow("Beenden, Abbrechen") << false << Antwort::Abbrechen << true << false;
    }
    void everyWayOutOfAChangedClassAsks()
    {
        QFETCH(bool, schliessfeld);
        QFETCH(Antwort, antwort);
        oeffnen();
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadDAT);
        stundeEingeben();
        dialoge_->antworten << antwort;
        if (schliessfeld)
            f_->close();
        else
            QTest::mouseClick(f_->cmdBeenden, Qt::LeftButton);
        Testhilfen::entladeneFreigeben();
        QCOMPARE(dialoge_->gezeigt.size(), 1);
        QCOMPARE(dialoge_->gezeigt.last().titel, u"Wichtige Entscheidung!"_s);
        // f_ turns null once the closed window has been freed, so a window that is still there
        // means that "Abbrechen" kept it open.
        QTEST(!f_.isNull(), "offen");
        QFETCH(bool, gespeichert);
        QCOMPARE(eintragImDatei(1, 13, 1), gespeichert ? u"M/Mü/R1/"_s : u"///"_s);
        // The whole file is compared, since an unwanted save could also change something outside
        // slot 13.
        if (!gespeichert)
            QCOMPARE(Testhilfen::dateiInhalt(PfadDAT), vorher);
    }

    void unchangedClassClosesWithoutQuestionButBeendenAsks()
    {
        oeffnen();
        f_->close();
        Testhilfen::entladeneFreigeben();
        QVERIFY(!f_);
        QVERIFY(dialoge_->gezeigt.isEmpty());
        // The editor is opened a second time in the same test. The single question counted at the
        // end therefore comes from "Beenden", and the close box before it asked nothing.
        oeffnen();
        beenden(Antwort::Nein);
        QVERIFY(!f_);
        QCOMPARE(dialoge_->gezeigt.size(), 1);
    }

    // ---- Another window stores into the class file meanwhile ----

    // The teacher, room or subject grid renames what 7a's Tuesday 3 holds while the editor is
    // open, with or without an entry typed in 7a: the editor shows the new name once it is active
    // again (or takes it when it saves without having been active) and never writes the old one
    // back; its own entry goes in beside it.
    void renameElsewhereIsFollowedAndNotWrittenBack_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("feldname"); // the editor's field holding the abbreviation
        QTest::addColumn<QString>("neu");
        QTest::addColumn<bool>("eingabe");
        QTest::addColumn<bool>("aktiv");
        // Each kind of rename runs with and without a typed lesson. With one, the editor has to
        // bring the new name into a class that it holds in a changed form.
        for (const bool eingabe : {false, true}) {
            const char* mit = eingabe ? ", lesson typed" : ", no edit";
            QTest::addRow("teacher%s", mit) << u"FrmLehr"_s << u"tbLehrer2_14"_s << u"Scc"_s << eingabe << true;
            QTest::addRow("room%s", mit) << u"FrmRaum"_s << u"tbRaum2_14"_s << u"E02"_s << eingabe << true;
            QTest::addRow("subject%s", mit) << u"FrmFach"_s << u"tbFach2_14"_s << u"Deu"_s << eingabe << true;
        }
        QTest::newRow("teacher, saved without being active again")
            << u"FrmLehr"_s << u"tbLehrer2_14"_s << u"Scc"_s << true << false;
    }
    void renameElsewhereIsFollowedAndNotWrittenBack()
    {
        QFETCH(QString, fenster);
        QFETCH(QString, feldname);
        QFETCH(QString, neu);
        QFETCH(bool, eingabe);
        QFETCH(bool, aktiv);
        // The same lesson stands in the shown class 7a, in group 2, and in 7b, in group 1. Slot 14
        // is Tuesday 3, right behind slot 13, where the editor's own entry goes.
        oeffnen(schule({{"7a", 14, "D", "Sch", "", 2, "R2"}, {"7b", 14, "D", "Sch", "", 1, "R2"}}));
        if (eingabe)
            stundeEingeben();
        // Record 2 of each master file: teacher Sch, room R2, subject D.
        if (fenster == u"FrmLehr"_s)
            anderswoUmbenennen<FrmLehr>(u"tbKurz_2"_s, neu, aktiv);
        else if (fenster == u"FrmRaum"_s)
            anderswoUmbenennen<FrmRaum>(u"tbKurz_2"_s, neu, aktiv);
        else
            anderswoUmbenennen<FrmFach>(u"tbKurz_2"_s, neu, aktiv);
        const QString imDatei = fenster == u"FrmLehr"_s   ? u"D/Scc/R2/"_s
                                : fenster == u"FrmRaum"_s ? u"D/Sch/E02/"_s
                                                          : u"Deu/Sch/R2/"_s;
        // 7b was changed in the file by the grid before the editor saved anything. The same check
        // after saving shows that the old name was not written back there.
        QCOMPARE(eintragImDatei(2, 14, 1), imDatei);
        if (aktiv) {
            QCOMPARE(feld(feldname)->text(), Kurz4(neu));
            // Taking over a new name is not an edit of the user's: the flag is set only if a
            // lesson was typed.
            QCOMPARE(f_->zustand().Geaendert, eingabe);
        }
        beenden(Antwort::Ja);
        QVERIFY(!f_);
        QCOMPARE(eintragImDatei(1, 14, 2), imDatei);
        QCOMPARE(eintragImDatei(2, 14, 1), imDatei);
        QCOMPARE(eintragImDatei(1, 13, 1), eingabe ? u"M/Mü/R1/"_s : u"///"_s);
    }

    // The class grid renames 7a to 7A while the editor shows it: the editor follows, shows the
    // new name, and saves what was typed into 7A.
    void classRenamedMeanwhileIsFollowed()
    {
        oeffnen(schule({{"7a", 14, "D", "Sch", "", 1, "R2"}}));
        // Only the subject is typed, so the entry is half finished when the rename comes. Slot 37
        // is Thursday 4, as 3 * 11 = 33 slots lie before that day.
        tippen(u"tbFach1_37"_s, u"E"_s);
        anderswoUmbenennen<FrmKlassen>(u"tbKurz_1"_s, u"7A"_s);
        QCOMPARE(satzAusDatei<KlasseSatz>(PfadDAT, 1).Kurz, u"7A  "_s);
        QCOMPARE(f_->tbKlasse->text(), u"7A  "_s);
        QCOMPARE(feld(u"tbFach1_37"_s)->text(), u"E   "_s);
        // The focus stayed in 7a's teacher field, its blanks selected: typing replaces them.
        QCOMPARE(fokusName(), u"tbLehrer1_37"_s);
        tasten(feld(u"tbLehrer1_37"_s), u"Ba"_s);
        QTest::keyClick(feld(u"tbLehrer1_37"_s), Qt::Key_Tab);
        tippen(u"tbRaum1_37"_s, u"R1"_s);
        beenden(Antwort::Ja);
        QVERIFY(!f_);
        QCOMPARE(dialoge_->gezeigt.last().text, u"Sollen die Änderungen gespeichert werden?"_s);
        // The typed entry went into record 1 under its new name, and the lesson in slot 14 stayed
        // beside it.
        QCOMPARE(eintragImDatei(1, 37, 1), u"E/Ba/R1/"_s);
        QCOMPARE(eintragImDatei(1, 14, 1), u"D/Sch/R2/"_s);
        QCOMPARE(satzAusDatei<KlasseSatz>(PfadDAT, 1).Kurz, u"7A  "_s);
    }

    // The class grid removed 7a (7b moved up into its place) while the editor shows it: saving
    // says so and offers to leave the class; the class now in its place is never overwritten,
    // and a change the double-booking dialog kept for another class still goes in.
    void classRemovedMeanwhileIsSaidAndLeft_data()
    {
        QTest::addColumn<Antwort>("antwort");
        QTest::newRow("Ja leaves it") << Antwort::Ja;
        QTest::newRow("Nein stays with the entries") << Antwort::Nein;
    }
    void classRemovedMeanwhileIsSaidAndLeft()
    {
        QFETCH(Antwort, antwort);
        oeffnen();
        stundeEingeben();
        // Puts in directly what the double-booking dialog would keep: a changed entry for class 3,
        // 7c, waiting to be written with the shown class.
        f_->zustand().EintragAendern(3, 20, 1, {u"Ku"_s, u"Ne"_s, u"R5"_s, {}}, Planregeln::AlleFelder);
        Stundenplan ohne = schule();
        ohne.klassen.erase(ohne.klassen.begin());
        // Taking out the first record moves all later ones up by one. Inserting a copy at index 45
        // puts the two working-group records back at 47 and 48.
        ohne.klassen.insert(ohne.klassen.begin() + 45, ohne.klassen[44]);
        Testhilfen::klassenSchreiben(ohne);
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadDAT);
        // Two questions come one after the other: the first "Ja" asks for saving, the second
        // answer decides whether the missing class is left.
        dialoge_->antworten << Antwort::Ja << antwort;
        QTest::mouseClick(f_->cmdBeenden, Qt::LeftButton);
        Testhilfen::entladeneFreigeben();
        QCOMPARE(dialoge_->gezeigt.size(), 2);
        QCOMPARE(dialoge_->gezeigt[1].text.replace(u'\r', u'|'),
                 u"Die Klasse 7a steht nicht mehr in der Klassendatei: sie wurde inzwischen in einem anderen "
                 "Fenster gelöscht.|Ihr Stundenplan kann nicht mehr gespeichert werden.|Soll die Klasse verlassen "
                 "werden? Die Änderungen an den anderen Klassen werden gespeichert."_s);
        QCOMPARE(dialoge_->gezeigt[1].titel, u"Wichtige Entscheidung!"_s);
        QCOMPARE(eintragImDatei(1, 13, 1), u"///"_s); // 7b, now record 1
        if (antwort == Antwort::Ja) {
            QVERIFY(!f_);
            // The change was kept for class number 3, but 7c is record 2 by now. Finding the entry
            // there shows that it followed the class and not the old number.
            QCOMPARE(eintragImDatei(2, 20, 1), u"Ku/Ne/R5/"_s); // 7c, now record 2
        } else {
            QVERIFY(f_);
            // Staying writes nothing at all, so the change kept for 7c waits together with the
            // typed lesson.
            QCOMPARE(Testhilfen::dateiInhalt(PfadDAT), vorher);
            QCOMPARE(feld(u"tbLehrer1_13"_s)->text(), u"Mü  "_s);
            QVERIFY(f_->zustand().Geaendert);
        }
    }

    void classChangeAsksAndCancelKeepsTheClass_data()
    {
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<int>("gezeigt");
        QTest::addColumn<QString>("imDatei");
        QTest::newRow("Ja saves and moves on") << Antwort::Ja << 2 << u"M/Mü/R1/"_s;
        QTest::newRow("Nein drops the entries") << Antwort::Nein << 2 << u"///"_s;
        QTest::newRow("Abbrechen stays with the entries") << Antwort::Abbrechen << 1 << u"///"_s;
    }
    void classChangeAsksAndCancelKeepsTheClass()
    {
        QFETCH(Antwort, antwort);
        QFETCH(int, gezeigt);
        oeffnen();
        stundeEingeben();
        dialoge_->antworten << antwort;
        // The question is asked before the other class is loaded; on "Abbrechen" both the class
        // number and the scroll bar have to stand at 1 again.
        f_->scrKlassen->setValue(2);
        QCOMPARE(dialoge_->gezeigt.size(), 1);
        QCOMPARE(f_->zustand().AktKlassenNr, gezeigt);
        QCOMPARE(f_->scrKlassen->value(), gezeigt);
        QCOMPARE(f_->tbKlasse->text(), gezeigt == 1 ? u"7a  "_s : u"7b  "_s);
        QTEST(eintragImDatei(1, 13, 1), "imDatei");
        if (gezeigt == 1) {
            QVERIFY(f_->zustand().Geaendert);
            QCOMPARE(feld(u"tbLehrer1_13"_s)->text(), u"Mü  "_s);
        }
    }

    void classFieldRefusesWhatIsNoClass()
    {
        oeffnen();
        QString titel;
        int zeilen = -1;
        dialoge_->fenster << [&](Fenster& fenster) {
            auto& liste = static_cast<frmListen&>(fenster);
            titel = liste.windowTitle();
            zeilen = liste.libListe->count();
        };
        QLineEdit* k = f_->tbKlasse;
        // AGKl is a record of the class file, so a plain search by name would find it; it is
        // refused because it is not a class, and the list shows only the four real ones.
        tasten(k, u"AGKl"_s);
        QTest::keyClick(k, Qt::Key_Tab);
        QCOMPARE(fokusName(), u"tbKlasse"_s);
        QCOMPARE(titel, u"Liste der Klassen"_s);
        QCOMPARE(zeilen, 4);
        QCOMPARE(f_->zustand().AktKlassenNr, 1);
    }

    void keys_data()
    {
        // In the field names the digit before the underscore is the line within a period, 1 to 3,
        // and the number behind it the slot, 1 to 55.
        QTest::addColumn<QString>("von");
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("nach");
        QTest::newRow("Up in subject 1") << u"tbFach1_13"_s << int(Qt::Key_Up) << u"tbFach1_12"_s;
        QTest::newRow("Up in slot 1 stays") << u"tbFach1_1"_s << int(Qt::Key_Up) << u"tbFach1_1"_s;
        QTest::newRow("Down in subject 1") << u"tbFach1_13"_s << int(Qt::Key_Down) << u"tbFach1_14"_s;
        QTest::newRow("Down from period 10 to the midday period")
            << u"tbFach1_10"_s << int(Qt::Key_Down) << u"tbFach1_11"_s;
        QTest::newRow("Down from the midday period to the next day")
            << u"tbFach1_11"_s << int(Qt::Key_Down) << u"tbFach1_12"_s;
        QTest::newRow("Down in slot 55 stays") << u"tbFach2_55"_s << int(Qt::Key_Down) << u"tbFach2_55"_s;
        QTest::newRow("Enter in a subject") << u"tbFach1_13"_s << int(Qt::Key_Return) << u"tbLehrer1_13"_s;
        QTest::newRow("Up in subject 2") << u"tbFach2_13"_s << int(Qt::Key_Up) << u"tbFach1_13"_s;
        QTest::newRow("Down in subject 2") << u"tbFach2_13"_s << int(Qt::Key_Down) << u"tbFach1_14"_s;
        QTest::newRow("Up in subject 3") << u"tbFach3_13"_s << int(Qt::Key_Up) << u"tbFach2_13"_s;
        QTest::newRow("Left in a teacher") << u"tbLehrer2_13"_s << int(Qt::Key_Left) << u"tbFach2_13"_s;
        QTest::newRow("Enter in a teacher") << u"tbLehrer2_13"_s << int(Qt::Key_Enter) << u"tbRaum2_13"_s;
        QTest::newRow("Right does nothing") << u"tbLehrer2_13"_s << int(Qt::Key_Right) << u"tbLehrer2_13"_s;
        QTest::newRow("Down in room 1") << u"tbRaum1_13"_s << int(Qt::Key_Down) << u"tbFach2_13"_s;
        QTest::newRow("Left in room 1") << u"tbRaum1_13"_s << int(Qt::Key_Left) << u"tbLehrer1_13"_s;
        QTest::newRow("Enter in room 1") << u"tbRaum1_13"_s << int(Qt::Key_Return) << u"tbFach1_14"_s;
        QTest::newRow("Up in room 2") << u"tbRaum2_13"_s << int(Qt::Key_Up) << u"tbFach1_13"_s;
        QTest::newRow("Up in room 3") << u"tbRaum3_13"_s << int(Qt::Key_Up) << u"tbFach2_13"_s;
        QTest::newRow("Enter in room 3") << u"tbRaum3_13"_s << int(Qt::Key_Return) << u"tbFach1_14"_s;
        QTest::newRow("Enter in room 3 of slot 55 stays") << u"tbRaum3_55"_s << int(Qt::Key_Return) << u"tbRaum3_55"_s;
        QTest::newRow("Page Down to the next day") << u"tbRaum2_13"_s << int(Qt::Key_PageDown) << u"tbFach1_23"_s;
        QTest::newRow("Page Down on Friday stays") << u"tbFach1_50"_s << int(Qt::Key_PageDown) << u"tbFach1_50"_s;
        // The target is the first period of the day before: from Tuesday's slot 13 it is slot 1,
        // not the same period of Monday, slot 2.
        QTest::newRow("Page Up to the day before") << u"tbFach1_13"_s << int(Qt::Key_PageUp) << u"tbFach1_1"_s;
        QTest::newRow("Page Up on Monday stays") << u"tbFach1_5"_s << int(Qt::Key_PageUp) << u"tbFach1_5"_s;
        QTest::newRow("Enter in the class field") << u"tbKlasse"_s << int(Qt::Key_Return) << u"tbFach1_1"_s;
    }
    void keys()
    {
        QFETCH(QString, von);
        QFETCH(int, taste);
        oeffnen();
        QLineEdit* w = feld(von);
        w->setFocus(Qt::OtherFocusReason);
        QCOMPARE(fokusName(), von);
        QTest::keyClick(w, Qt::Key(taste));
        // Moves that a key only posted are carried out here; otherwise the focus could be read too
        // early.
        QCoreApplication::processEvents();
        QTEST(fokusName(), "nach");
        // The key itself changed no text.
        QVERIFY(IstLeer(w->text()) || w == f_->tbKlasse);
        QCOMPARE(dialoge_->gezeigt.size(), 0);
    }

    void plusMakesADoublePeriod_data()
    {
        QTest::addColumn<int>("stunde");
        QTest::addColumn<bool>("kopiert");
        QTest::newRow("slot 13 copies slot 12") << 13 << true;
        QTest::newRow("first period of the day") << 1 << false;
        QTest::newRow("first period after the midday period") << 7 << false;
        QTest::newRow("midday period") << 11 << false;
    }
    void plusMakesADoublePeriod()
    {
        QFETCH(int, stunde);
        QFETCH(bool, kopiert);
        // The slot before is filled, so that a wrong copy would show. For slot 1 there is none,
        // and slot 55 takes its place: this proves that Monday's first period does not take over
        // Friday's last one.
        oeffnen(schule({{"7a", stunde - 1 < 1 ? 55 : stunde - 1, "D", "Sch", "u", 1, "R2"},
                        {"7a", stunde - 1 < 1 ? 55 : stunde - 1, "E", "Ba", "", 4, "R3"}}));
        QLineEdit* w = feld(u"tbFach1_%1"_s.arg(stunde));
        w->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(w, Qt::Key_Plus);
        // The flag is expected in every row, including those in which nothing is copied.
        QVERIFY(f_->zustand().Geaendert);
        const StundeSatz& s = f_->zustand().AktKlasse().Stunde[stunde];
        QCOMPARE(s.Fach[1], kopiert ? u"D   "_s : u"    "_s);
        QCOMPARE(s.UG[1], kopiert ? u"u   "_s : u"    "_s);
        // Group 4 lies beyond the three lines of the grid. Checking it in the state shows that the
        // whole period was copied and not only what is visible.
        QCOMPARE(s.Raum[4], kopiert ? u"R3  "_s : u"    "_s);
        QCOMPARE(feld(u"tbFach1_%1"_s.arg(stunde))->text(), kopiert ? u"D   "_s : u"    "_s);
        // After a copy the focus is in the following slot, 14 for slot 13, so repeated presses of
        // "+" carry a lesson on.
        QCOMPARE(fokusName(), kopiert ? u"tbFach1_%1"_s.arg(stunde + 1) : u"tbFach1_%1"_s.arg(stunde));
        // "+" must work as a command only. Had it also reached the field as text, it would be an
        // unknown subject and the subject list would have opened.
        QVERIFY(dialoge_->fensterGezeigt.isEmpty());
    }

    void deleteKeyAsksBeforeDeletingTheGroup_data()
    {
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<QString>("gruppe2");
        QTest::newRow("Ja") << Antwort::Ja << u"E   "_s;
        QTest::newRow("Nein") << Antwort::Nein << u"D   "_s;
    }
    void deleteKeyAsksBeforeDeletingTheGroup()
    {
        QFETCH(Antwort, antwort);
        // With groups 1 to 3 filled, deleting group 2 moves group 3 up: "Ja" leaves E in group 2,
        // while "Nein" keeps D there.
        oeffnen(schule({{"7a", 13, "M", "Mü", "", 1, "R1"},
                        {"7a", 13, "D", "Sch", "", 2, "R2"},
                        {"7a", 13, "E", "Ba", "", 3, "R3"}}));
        QLineEdit* w = feld(u"tbFach2_13"_s);
        w->setFocus(Qt::OtherFocusReason);
        dialoge_->antworten << antwort;
        QTest::keyClick(w, Qt::Key_Delete);
        QCOMPARE(dialoge_->gezeigt.size(), 1);
        QCOMPARE(dialoge_->gezeigt[0].text, u"Wollen Sie diese Gruppe wirklich löschen?"_s);
        QCOMPARE(dialoge_->gezeigt[0].titel, u"Vorsicht!"_s);
        QTEST(w->text(), "gruppe2");
        QTEST(f_->zustand().AktKlasse().Stunde[13].Fach[2], "gruppe2");
        QCOMPARE(fokusName(), u"tbFach2_13"_s);
    }

    void unknownSubjectIsRefusedWithTheSubjectList()
    {
        oeffnen();
        QString titel;
        QStringList zeilen;
        QPoint listenOrt;
        dialoge_->fenster << [&](Fenster& fenster) {
            auto& liste = static_cast<frmListen&>(fenster);
            titel = liste.windowTitle();
            for (int i = 0; i < liste.libListe->count(); ++i)
                zeilen << liste.libListe->item(i)->text();
            listenOrt = liste.pos();
        };
        // Letter case counts: D is a subject and "d" is not. The list opens inside the Tab that
        // leaves the field.
        tippen(u"tbFach1_13"_s, u"d"_s);
        QCOMPARE(fokusName(), u"tbFach1_13"_s);
        QCOMPARE(titel, u"Liste der Fächer"_s);
        QCOMPARE(zeilen.size(), 6);
        QCOMPARE(zeilen[1], u"D   \tFach D              "_s); // names as stored, 20 characters
        // Beside the field, three field widths to its right, in screen coordinates.
        QLineEdit* w = feld(u"tbFach1_13"_s);
        QCOMPARE(listenOrt.y(), w->mapToGlobal(QPoint(0, 0)).y());
        QCOMPARE(listenOrt.x(), w->mapToGlobal(QPoint(0, 0)).x() + 3 * w->width());
        // The refused text stays out of the state while the field goes on showing it, selected, so
        // that the next key replaces it.
        QCOMPARE(f_->zustand().AktKlasse().Stunde[13].Fach[1], u"    "_s);
        QCOMPARE(w->selectedText(), u"d   "_s);
    }

    void teacherWithoutSubjectIsTakenOutAgain()
    {
        oeffnen();
        tippen(u"tbLehrer1_14"_s, u"Mü"_s);
        QCOMPARE(dialoge_->gezeigt.size(), 1);
        QCOMPARE(dialoge_->gezeigt[0].text, u"Bitte zuerst das Fach eingeben!"_s);
        QCOMPARE(dialoge_->gezeigt[0].titel, u"Hinweis!"_s);
        QCOMPARE(feld(u"tbLehrer1_14"_s)->text(), u"    "_s);
        // Field and state are both blank again; a teacher left in the state alone would be saved
        // without being seen.
        QCOMPARE(f_->zustand().AktKlasse().Stunde[14].Lehrer[1], u"    "_s);
    }

    void classOfASchoolTypeWithoutSubjectsIsRefusedByName()
    {
        Stundenplan plan = schule();
        // Changed in the plan before it is written, so the editor loads 7a with a school type that
        // none of the subjects belongs to.
        plan.satz(1).Schulart = u"5 "_s;
        oeffnen(plan);
        tippen(u"tbFach1_13"_s, u"M"_s);
        QCOMPARE(fokusName(), u"tbFach1_13"_s);
        QCOMPARE(dialoge_->gezeigt.size(), 1);
        QVERIFY(dialoge_->letzterText().startsWith(u"Die Klasse 7a hat die Schulart \"5\" (Gymnasium)"_s));
        // No subject list opens, since it would have no lines for this school type; the message
        // names the class and the reason instead.
        QVERIFY(dialoge_->fensterGezeigt.isEmpty());
    }

    void markButtonsToggleTheMarkOfASubject()
    {
        oeffnen();
        tippen(u"tbFach1_13"_s, u"M"_s);
        // Leaving the subject moved the focus to the teacher, but the mark buttons work only while
        // a subject has it.
        feld(u"tbFach1_13"_s)->setFocus();
        QTest::mouseClick(f_->cmdUG(0), Qt::LeftButton);
        QCOMPARE(f_->lbUG1(13)->text(), u"u"_s);
        QCOMPARE(f_->zustand().AktKlasse().Stunde[13].UG[1], u"u   "_s);
        // The click must not keep the focus on the button: the next press finds its group through
        // the field that has the focus.
        QCOMPARE(fokusName(), u"tbFach1_13"_s);
        QTest::mouseClick(f_->cmdUG(1), Qt::LeftButton); // a set mark is cleared first
        QCOMPARE(f_->zustand().AktKlasse().Stunde[13].UG[1], u"    "_s);
        feld(u"tbLehrer1_13"_s)->setFocus();
        QTest::mouseClick(f_->cmdUG(1), Qt::LeftButton); // not in a teacher field
        QCOMPARE(f_->zustand().AktKlasse().Stunde[13].UG[1], u"    "_s);
    }

    // ---- The double-booking dialog ----

    void undoPutsTheEntryBack()
    {
        oeffnen(schule({{"7b", 13, "D", "Mü", "", 1, "R2"}}));
        QString titel;
        doppelSkript([&](frmDoppel& d) {
            titel = d.fraLehrerDoppel->title();
            QVERIFY(d.fraLehrerDoppel->isVisible());
            QVERIFY(!d.fraRaumDoppel->isVisible());
            // Each class that clashes is added with a blank in front, so one class gives " 7b" and
            // two give " 7c 8a".
            QCOMPARE(d.lbKlasseLDoppel->text(), u" 7b"_s);
            QCOMPARE(d.tbLDoppel(1)->text(), u"D   "_s);
            QCOMPARE_LT(Testhilfen::dunkelsteTinte(d.tbLDoppel(1)), 64); // locked, still black
            QCOMPARE(fokusName(), u"cmdAktion_0"_s);
            QTest::mouseClick(d.cmdAktion(1), Qt::LeftButton);
        });
        // The script queued above runs inside this call, when Tab leaves the room as the last of
        // the three fields.
        stundeEingeben();
        wiederAktiv();
        QCOMPARE(titel, u"Lehrerdoppelbelegung Dienstag 2. Stunde"_s);
        QCOMPARE(fokusName(), u"tbRaum1_13"_s);
        QCOMPARE(feld(u"tbRaum1_13"_s)->text(), u"    "_s);
        // The check comes when the room is left, so undoing takes back only the room typed last;
        // the teacher, accepted before, remains.
        QCOMPARE(f_->zustand().AktKlasse().Stunde[13].Raum[1], u"    "_s);
        QCOMPARE(f_->zustand().AktKlasse().Stunde[13].Lehrer[1], u"Mü  "_s);
    }

    void allowedDoubleBookingStays()
    {
        oeffnen(schule({{"7b", 13, "D", "Mü", "", 1, "R2"}}));
        doppelSkript([](frmDoppel& d) { QTest::mouseClick(d.cmdAktion(3), Qt::LeftButton); });
        stundeEingeben();
        wiederAktiv();
        // An allowed double booking lets the interrupted Tab go on to the next line, unlike the
        // undo, which returns to the room.
        QCOMPARE(fokusName(), u"tbFach2_13"_s);
        beenden(Antwort::Ja);
        QCOMPARE(eintragImDatei(1, 13, 1), u"M/Mü/R1/"_s);
        // Allowing the clash changes neither side: Mü stands in both classes in the same slot.
        QCOMPARE(eintragImDatei(2, 13, 1), u"D/Mü/R2/"_s);
    }

    void deletingTheDoubleBookingBlanksExactlyTheClashingEntry()
    {
        // 7b holds another teacher in group 1 of the slot, and the same teacher, subject and room
        // in the next slot. A deletion that is too wide in group or in slot would hit one of them.
        oeffnen(schule({{"7b", 13, "D", "Sch", "u", 1, "R2"},
                        {"7b", 13, "E", "Mü", "", 2, "R4"},
                        {"7b", 14, "E", "Mü", "", 2, "R4"}}));
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadDAT);
        doppelSkript([](frmDoppel& d) {
            QTest::mouseClick(d.cmdAktion(5), Qt::LeftButton);
            // Once the other class's entry is marked for deletion, correcting the own entry is no
            // longer offered; button 4, "Fertig", ends the dialog.
            QVERIFY(!d.cmdAktion(0)->isEnabled());
            QTest::mouseClick(d.cmdAktion(4), Qt::LeftButton);
        });
        stundeEingeben();
        // Kept with the edited class, not written yet.
        QCOMPARE(Testhilfen::dateiInhalt(PfadDAT), vorher);
        wiederAktiv();
        QCOMPARE(fokusName(), u"tbRaum1_13"_s); // "Fertig" keeps the focus in the field
        beenden(Antwort::Ja);
        // The clashing group is blanked in its place. Group 1 beside it and the lesson in slot 14
        // are compared as well, to show that nothing else went.
        QCOMPARE(eintragImDatei(2, 13, 2), u"///"_s);
        QCOMPARE(eintragImDatei(2, 13, 1), u"D/Sch/R2/u"_s);
        QCOMPARE(eintragImDatei(2, 14, 2), u"E/Mü/R4/"_s);
        QCOMPARE(eintragImDatei(1, 13, 1), u"M/Mü/R1/"_s);
    }

    void changingTheDoubleBookingKeepsOtherClassesSubjects()
    {
        // Ba teaches 7c and 8a in slot 13; Mü is busy in 7b's group 2.
        oeffnen(schule({{"7b", 13, "D", "Sch", "", 1, "R2"},
                        {"7b", 13, "E", "Mü", "", 2, "R4"},
                        {"7c", 13, "Sp", "Ba", "", 1, "R5"},
                        {"8a", 13, "Ch", "Ba", "g", 3, "R6"}}));
        QString kontrolle;
        bool blinkt = false;
        doppelSkript([&](frmDoppel& d) {
            QCOMPARE(d.lbKlasseLDoppel->text(), u" 7c 8a"_s);
            QTest::mouseClick(d.cmdAktion(2), Qt::LeftButton);
            QCOMPARE(fokusName(), u"tbLDoppel_2"_s);
            // The replacement is checked too: Mü teaches 7b's group 2 in this slot, so he would
            // only move the clash, and the box keeps the focus.
            boxTippen(d.tbLDoppel(2), u"Mü"_s);
            QCOMPARE(fokusName(), u"tbLDoppel_2"_s);
            kontrolle = d.lbKOntrolle->text();
            // The timer runs as long as the refusal is shown and has to stop once a teacher is
            // accepted, which the script checks further down.
            blinkt = d.Timer1->isActive();
            QTest::keyClick(d.tbLDoppel(2), Qt::Key_Backspace);
            // Ne is free in this slot, so the box accepts him and the focus goes on to the room.
            tasten(d.tbLDoppel(2), u"Ne"_s);
            QTest::keyClick(d.tbLDoppel(2), Qt::Key_Tab);
            QCOMPARE(fokusName(), u"tbLDoppel_3"_s);
            QVERIFY(!d.Timer1->isActive());
            QTest::mouseClick(d.cmdAktion(4), Qt::LeftButton);
        });
        stundeEingeben(u"Ba"_s);
        QCOMPARE(kontrolle, u"Mü   schon verplant: \n7b Gruppe 2"_s);
        // The state keeps the message with "\r" as its line break, while the label above shows the
        // same text with "\n".
        QCOMPARE(f_->zustand().KonfliktMeldung, u"Mü   schon verplant: \r7b Gruppe 2"_s);
        QVERIFY(blinkt);
        beenden(Antwort::Ja);
        // Only the teacher changes from Ba to Ne. Subject, room, mark and group differ between 7c
        // and 8a, and each class must keep its own.
        QCOMPARE(eintragImDatei(3, 13, 1), u"Sp/Ne/R5/"_s);
        QCOMPARE(eintragImDatei(4, 13, 3), u"Ch/Ne/R6/g"_s);
        QCOMPARE(eintragImDatei(2, 13, 2), u"E/Mü/R4/"_s);
    }

    void discardedClassLeavesOtherClassesAsTheyWere()
    {
        oeffnen(schule({{"7c", 13, "Sp", "Mü", "", 1, "R5"}}));
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadDAT);
        doppelSkript([](frmDoppel& d) {
            QTest::mouseClick(d.cmdAktion(5), Qt::LeftButton);
            QTest::mouseClick(d.cmdAktion(4), Qt::LeftButton);
        });
        stundeEingeben();
        // The deletion in 7c was only kept along with 7a, so "Nein" drops both, and the file is
        // the same byte for byte.
        beenden(Antwort::Nein);
        QVERIFY(!f_);
        QCOMPARE(Testhilfen::dateiInhalt(PfadDAT), vorher);
    }

    void correctingTheEntryInTheDialog()
    {
        oeffnen(schule({{"7b", 13, "D", "Mü", "", 1, "R2"}}));
        doppelSkript([](frmDoppel& d) {
            QTest::mouseClick(d.cmdAktion(0), Qt::LeftButton);
            // The boxes of the own entry are numbered by field: box 2 is the teacher, and box 3,
            // where the focus goes once he is accepted, is the room.
            QCOMPARE(fokusName(), u"tbStunde_2"_s);
            tasten(d.tbStunde(2), u"Xy"_s); // no such teacher: refused without a word
            QTest::keyClick(d.tbStunde(2), Qt::Key_Return);
            QCoreApplication::processEvents();
            QCOMPARE(fokusName(), u"tbStunde_2"_s);
            // The refused text is selected again, so one Backspace removes it before the next name
            // is typed.
            QTest::keyClick(d.tbStunde(2), Qt::Key_Backspace);
            tasten(d.tbStunde(2), u"Sch"_s);
            QTest::keyClick(d.tbStunde(2), Qt::Key_Return);
            QCoreApplication::processEvents();
            QCOMPARE(fokusName(), u"tbStunde_3"_s);
            QTest::mouseClick(d.cmdAktion(4), Qt::LeftButton);
        });
        stundeEingeben();
        QCOMPARE(f_->zustand().AktKlasse().Stunde[13].Lehrer[1], u"Sch "_s);
        QCOMPARE(feld(u"tbLehrer1_13"_s)->text(), u"Sch "_s);
        // Neither the refusal of "Xy" nor the correction brought up a message box; the script
        // dealt with everything in the dialog itself.
        QVERIFY(dialoge_->gezeigt.isEmpty());
    }
    // ---- The input aid ----

    void inputAidCopiesTheFirstPeriodWithTheSubjectAndMark_data()
    {
        QTest::addColumn<QString>("quelle"); // the mark of slot 2
        QTest::addColumn<int>("marke");      // the mark button pressed before leaving, -1 none
        QTest::addColumn<QString>("gruppe1");
        QTest::addColumn<QString>("gruppe2");
        // Slot 2 is the first period with M and has no mark, as has the new entry, so all its
        // groups are copied, including E in group 2.
        QTest::newRow("no mark on either side: the first period") << "" << -1 << "M/Mü/R1/"
                                                                  << "E/Ba/R3/";
        // Button 0 marks the new entry "u", which fits slot 2; the mark is kept in the copy, and
        // the second group comes along.
        QTest::newRow("odd weeks on both sides") << "u" << 0 << "M/Mü/R1/u"
                                                 << "E/Ba/R3/";
        // Without a mark, slot 2 (odd weeks) and slot 9 (even weeks) do not fit. The search goes
        // on to slot 20, which has Ne in R6 and no second group.
        QTest::newRow("every week: not from the odd or even weeks") << "u" << -1 << "M/Ne/R6/"
                                                                    << "///";
        // Button 1 marks the entry "g", so slot 2 is passed over and slot 9 supplies Sch in R4.
        QTest::newRow("even weeks") << "u" << 1 << "M/Sch/R4/g"
                                    << "///";
        // Button 3 sets "2", and none of the periods with M has that mark. The subject stays as
        // typed, with teacher and room blank.
        QTest::newRow("second half-year: nothing to copy") << "1" << 3 << "M///2"
                                                           << "///";
    }
    void inputAidCopiesTheFirstPeriodWithTheSubjectAndMark()
    {
        QFETCH(QString, quelle);
        QFETCH(int, marke);
        QFETCH(QString, gruppe1);
        // Slot 2 is the first with M; slot 9 holds M in even weeks, slot 20 M in every week.
        oeffnen(schule({{"7a", 2, "M", "Mü", quelle, 1, "R1"},
                        {"7a", 2, "E", "Ba", "", 2, "R3"},
                        {"7a", 9, "M", "Sch", "g", 1, "R4"},
                        {"7a", 20, "M", "Ne", "", 1, "R6"}}));
        QLineEdit* w = feld(u"tbFach1_15"_s);
        w->setFocus(Qt::OtherFocusReason);
        tasten(w, u"M"_s);
        // The mark has to be set before the subject is left, as the search for a period to copy
        // starts on leaving and compares marks.
        if (marke >= 0)
            QTest::mouseClick(f_->cmdUG(marke), Qt::LeftButton);
        QTest::keyClick(w, Qt::Key_Tab);
        // The user's Tab reaches the copied teacher, the aid's Tab leaves it for the room.
        const bool kopiert = gruppe1 != u"M///2"_s;
        // QTRY_COMPARE waits because the aid moves on by itself a little later. Without a copy the
        // teacher is blank, so the focus stops there.
        QTRY_COMPARE(fokusName(), kopiert ? u"tbRaum1_15"_s : u"tbLehrer1_15"_s);
        beenden(Antwort::Ja);
        QCOMPARE(eintragImDatei(1, 15, 1), gruppe1);
        QTEST(eintragImDatei(1, 15, 2), "gruppe2");
    }

    void leavingAPeriodAsItStandsCopiesNothingOverIt()
    {
        // Slot 15 holds M without a teacher in group 1 and a second group; tabbing through keeps it.
        oeffnen(schule({{"7a", 2, "M", "Mü", "", 1, "R1"}, {"7a", 15, "M", "", "", 1}, {"7a", 15, "D", "Sch", "", 2}}));
        // The field is entered and left without typing. Had the aid copied here, slot 2 would have
        // put Mü into group 1 and overwritten D in group 2 with a blank.
        feld(u"tbFach1_15"_s)->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(feld(u"tbFach1_15"_s), Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCOMPARE(fokusName(), u"tbLehrer1_15"_s);
        QCOMPARE(f_->zustand().AktKlasse().Stunde[15].Fach[2], u"D   "_s);
        QCOMPARE(f_->zustand().AktKlasse().Stunde[15].Lehrer[1], u"    "_s);
    }

    void teacherProposalsGoRoundEveryTeacherWhoPlansTheSubject()
    {
        // X plans D for 7a; A, B and C plan M for 7a, with a blank teacher record between A and B.
        QList<LehrerSatz> lehrer{plant(u"X"_s, u"D"_s, u"7a"_s), plant(u"A"_s, u"M"_s, u"7a"_s),
                                 Testhilfen::lehrer(u""_s), plant(u"B"_s, u"M"_s, u"7a"_s),
                                 plant(u"C"_s, u"M"_s, u"7a"_s)};
        // The teacher file is filled up to 75 records with blank ones. Going round from C back to
        // A has to pass over these and over X, who plans another subject.
        while (lehrer.size() < 75)
            lehrer << Testhilfen::lehrer(u""_s);
        Testhilfen::dateiSchreiben(PfadLEH, saetzeBytes(lehrer));
        oeffnen();
        QStringList vorschlaege;
        // Three teachers plan M for 7a, so a fourth round is needed to see the proposals start
        // again at A.
        for (int i = 0; i < 4; ++i) {
            tippen(u"tbFach1_13"_s, u"M"_s);
            QTRY_COMPARE(fokusName(), u"tbRaum1_13"_s);
            vorschlaege << feld(u"tbLehrer1_13"_s)->text().trimmed();
            // The proposal must be in the state as well as in the field, since it is the state
            // that is saved.
            QCOMPARE(f_->zustand().AktKlasse().Stunde[13].Lehrer[1].trimmed(), vorschlaege.last());
            tippen(u"tbLehrer1_13"_s, QString()); // blank again, for the next proposal
        }
        QCOMPARE(vorschlaege.join(u' '), u"A B C A"_s);
    }

    void classRoomGoesIntoTheFirstRoomOfAPeriodWithASubject()
    {
        Stundenplan plan = schule();
        plan.satz(1).KlRaum = u"R2  "_s;
        oeffnen(plan);
        tippen(u"tbFach1_14"_s, u"D"_s);
        tippen(u"tbLehrer1_14"_s, u"Sch"_s);
        QCOMPARE(fokusName(), u"tbRaum1_14"_s);
        // The focus is already in the room, and the class's own room stands there without having
        // been typed; the user may still type over it.
        QCOMPARE(feld(u"tbRaum1_14"_s)->text(), u"R2  "_s);
        // Switched off, the aid leaves the room of the next period alone.
        QTest::mouseClick(f_->cmdErgänzung, Qt::LeftButton);
        // The label names what the next press would do, so "ein" means that the aid is now off.
        QCOMPARE(f_->cmdErgänzung->text(), u"E&A ein"_s);
        tippen(u"tbFach1_15"_s, u"D"_s);
        tippen(u"tbLehrer1_15"_s, u"Sch"_s);
        QCOMPARE(feld(u"tbRaum1_15"_s)->text(), u"    "_s);
    }

    // ---- The group field ----

    void deletingThePeriodInTheGroupFieldBlanksItsRecord()
    {
        // Group 5 has no line in the grid and can be seen only in the group field. It is filled so
        // that the deletion can be shown to cover it too.
        oeffnen(schule({{"7a", 13, "M", "Mü", "u", 1, "R1"},
                        {"7a", 13, "D", "Sch", "", 2, "R2"},
                        {"7a", 13, "Ku", "Ne", "g", 5, "R5"}}));
        QString titel;
        skript<frmGruppenFeld>([&](frmGruppenFeld& g) {
            titel = g.windowTitle();
            QCOMPARE(fokusName(), u"tbFach_1"_s);
            QCOMPARE(g.tbLehrer(5)->text(), u"Ne  "_s);
            QCOMPARE(g.lbUG(5)->text(), u"g"_s);
            QTest::mouseClick(g.cmdAktion(0), Qt::LeftButton);
            QCOMPARE(g.tbFach(2)->text(), u"    "_s);
            QTest::mouseClick(g.cmdAktion(3), Qt::LeftButton);
        });
        QLineEdit* w = feld(u"tbFach1_13"_s);
        // A double click arrives as a plain click followed by the double click; the first one must
        // not already open the window.
        QTest::mouseClick(w, Qt::LeftButton);
        QTest::mouseDClick(w, Qt::LeftButton);
        wiederAktiv();
        QCOMPARE(titel, u"Gruppen 2. Stunde"_s);
        QCOMPARE(dialoge_->fensterGezeigt, QStringList{u"frmGruppenFeld"_s});
        // After "&weg" the focus goes to the next period, slot 14, and not back to the field that
        // opened the window.
        QCOMPARE(fokusName(), u"tbFach1_14"_s);
        QCOMPARE(feld(u"tbLehrer1_13"_s)->text(), u"    "_s);
        beenden(Antwort::Ja);
        // All 96 bytes are blanks, thus also the marks and groups 4 to 6, which the grid does not
        // show.
        QCOMPARE(stundeImDatei(1, 13), QByteArray(96, ' '));
    }

    void groupCommandsMoveTheGroupsOfThePeriod_data()
    {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("befehl"); // a button of cmdAktion, or -1 for the Del key
        QTest::addColumn<QString>("faecher");
        // A blank row is put in at row 2 and the rows from D on move down by one; Ku, which was in
        // row 6, falls out.
        QTest::newRow("+ G in row 2") << 2 << 2 << "M,,D,E,Sp,Ch";
        // D is taken out and the rows below move up, which leaves row 6 blank.
        QTest::newRow("Del in row 2") << 2 << -1 << "M,E,Sp,Ch,Ku,";
        QTest::newRow("- G in row 6") << 6 << 1 << "M,D,E,Sp,Ch,";
        // In the last row there is nothing below to move: the new blank row pushes Ku out, with
        // the same result as "- G" there.
        QTest::newRow("+ G in row 6") << 6 << 2 << "M,D,E,Sp,Ch,";
    }
    void groupCommandsMoveTheGroupsOfThePeriod()
    {
        QFETCH(int, zeile);
        QFETCH(int, befehl);
        QFETCH(QString, faecher);
        Stundenplan plan = schule();
        const char* f[6] = {"M", "D", "E", "Sp", "Ch", "Ku"};
        const char* l[6] = {"Mü", "Sch", "Ba", "Ne", "Mü", "Sch"};
        for (int g = 1; g <= 6; ++g)
            plan.stunde({"7a", 13, QString::fromLatin1(f[g - 1]), QString::fromUtf8(l[g - 1]), "", g, ""});
        oeffnen(plan);
        QStringList imFenster;
        skript<frmGruppenFeld>([&](frmGruppenFeld& g) {
            g.tbFach(zeile)->setFocus();
            QCOMPARE(g.aktuelleZeile(), zeile);
            if (befehl < 0)
                QTest::keyClick(g.tbFach(zeile), Qt::Key_Delete);
            else
                QTest::mouseClick(g.cmdAktion(befehl), Qt::LeftButton);
            // The row with the focus tells the commands where to act, so it must be the same row
            // after the command as before.
            QCOMPARE(fokusName(), u"tbFach_%1"_s.arg(zeile));
            for (int r = 1; r <= 6; ++r)
                imFenster << g.tbFach(r)->text().trimmed();
            QTest::mouseClick(g.cmdAktion(3), Qt::LeftButton);
        });
        feld(u"tbFach1_13"_s)->setFocus();
        QTest::mouseClick(f_->cmdAktion(4), Qt::LeftButton);
        wiederAktiv();
        // The window is compared before it closes, then the grid, and the file after saving: the
        // move has to reach all three.
        QCOMPARE(imFenster.join(u','), faecher);
        // Shown again from the period, the grid keeps the move.
        QCOMPARE(feld(u"tbFach2_13"_s)->text().trimmed(), faecher.section(u',', 1, 1));
        beenden(Antwort::Ja);
        QCOMPARE(faecherImDatei(1, 13), faecher);
    }

    void acceptedRowsStayHoweverTheGroupFieldCloses_data()
    {
        QTest::addColumn<int>("ende"); // 0 "&weg", 1 Esc, 2 the close box
        QTest::addColumn<QString>("faecher");
        // D in row 4 was accepted with Tab. Ku in row 5 is still being typed, and the click on
        // "&weg" makes the field be left, so it is checked and kept.
        QTest::newRow("&weg keeps the rows, the last one accepted on leaving") << 0 << "M,,,D,Ku,";
        // Esc closes without accepting the field that is being typed in, but D in row 4 was
        // already in the period and is not taken back.
        QTest::newRow("Esc drops only the row being typed") << 1 << "M,,,D,,";
        QTest::newRow("the close box leaves the row being typed as Tab would") << 2 << "M,,,D,Ku,";
    }
    void acceptedRowsStayHoweverTheGroupFieldCloses()
    {
        QFETCH(int, ende);
        oeffnen(schule({{"7a", 13, "M", "Mü", "", 1, "R1"}}));
        skript<frmGruppenFeld>([&](frmGruppenFeld& g) {
            boxTippen(g.tbFach(4), u"D"_s);
            QCOMPARE(fokusName(), u"tbLehrer_4"_s);
            g.tbFach(5)->setFocus();
            tasten(g.tbFach(5), u"Ku"_s); // typed, not yet left
            if (ende == 0)
                QTest::mouseClick(g.cmdAktion(3), Qt::LeftButton);
            else if (ende == 1)
                QTest::keyClick(g.tbFach(5), Qt::Key_Escape);
            // the close box: the window is left open, closed as by its close box
        });
        feld(u"tbFach3_13"_s)->setFocus();
        QTest::keyClick(feld(u"tbFach3_13"_s), Qt::Key_Down);
        wiederAktiv();
        QCOMPARE(dialoge_->fensterGezeigt, QStringList{u"frmGruppenFeld"_s});
        QCOMPARE(dialoge_->unbeantwortet, 0);
        beenden(Antwort::Ja);
        QTEST(faecherImDatei(1, 13), "faecher");
    }

    void unknownTeacherInTheGroupFieldIsRefusedWithTheList()
    {
        oeffnen(schule({{"7a", 13, "M", "Mü", "", 1, "R1"}}));
        QStringList titel;
        skript<frmGruppenFeld>([&](frmGruppenFeld& g) {
            const auto wiederDa = [&g] {
                g.activateWindow();
                QTRY_COMPARE(QGuiApplication::focusWindow(), g.windowHandle());
            };
            // The list will open twice, once for the Tab and once for "&weg". Both scripts are
            // queued here, from inside the script of the group field, as each is used up by one
            // window.
            for (int i = 0; i < 2; ++i)
                skript<frmListen>([&](frmListen& liste) { titel << liste.windowTitle(); });
            boxTippen(g.tbFach(2), u"D"_s);
            tasten(g.tbLehrer(2), u"Xy"_s);
            QTest::keyClick(g.tbLehrer(2), Qt::Key_Tab);
            wiederDa();
            QCOMPARE(fokusName(), u"tbLehrer_2"_s);
            // Each field is accepted for itself: D is in the period although the teacher of the
            // same row has been refused.
            QCOMPARE(f_->zustand().AktKlasse().Stunde[13].Fach[2], u"D   "_s);
            QCOMPARE(f_->zustand().AktKlasse().Stunde[13].Lehrer[2], u"    "_s);
            // "&weg" leaves only after the teacher is accepted.
            QTest::mouseClick(g.cmdAktion(3), Qt::LeftButton);
            wiederDa();
            // The click on "&weg" has to leave the teacher field first; the refusal stops that,
            // and the window stays open.
            QVERIFY(g.isVisible());
            // Esc is the way out here, as it closes without checking the field again.
            QTest::keyClick(g.tbLehrer(2), Qt::Key_Escape);
        });
        feld(u"tbFach1_13"_s)->setFocus();
        QTest::mouseClick(f_->cmdAktion(4), Qt::LeftButton);
        QCOMPARE(titel, (QStringList{u"Liste der Lehrer"_s, u"Liste der Lehrer"_s}));
        QCOMPARE(dialoge_->unbeantwortet, 0);
        // Esc drops the refused teacher; the subject accepted before stays.
        QCOMPARE(f_->zustand().AktKlasse().Stunde[13].Fach[2], u"D   "_s);
        QCOMPARE(f_->zustand().AktKlasse().Stunde[13].Lehrer[2], u"    "_s);
    }

    void groupFieldKeysMoveBetweenTheRows()
    {
        oeffnen(schule({{"7a", 13, "M", "Mü", "", 1, "R1"}}));
        QStringList wege;
        skript<frmGruppenFeld>([&](frmGruppenFeld& g) {
            const auto taste = [&](int t) {
                // The key goes to whichever field has the focus at that moment, so each call
                // starts where the one before ended.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(t));
                QCoreApplication::processEvents();
                wege << fokusName();
            };
            taste(Qt::Key_Up);     // row 1 is the first
            taste(Qt::Key_Down);   // row 2
            taste(Qt::Key_Return); // on like Tab
            g.tbFach(6)->setFocus();
            taste(Qt::Key_Down);                        // row 6 is the last
            QCOMPARE(g.tbLehrer(2)->text(), u"    "_s); // Enter typed nothing
            QTest::mouseClick(g.cmdAktion(3), Qt::LeftButton);
        });
        feld(u"tbFach1_13"_s)->setFocus();
        QTest::mouseClick(f_->cmdAktion(4), Qt::LeftButton);
        // Up in row 1 and Down in row 6 stay where they are, so the rows do not go round.
        QCOMPARE(wege, (QStringList{u"tbFach_1"_s, u"tbFach_2"_s, u"tbLehrer_2"_s, u"tbFach_6"_s}));
    }

    void undoingADoubleBookingShowsTheRowAsItWas()
    {
        // Ba teaches 7b in slot 13. Entering him in group 4 of 7a makes the clash, in a row that
        // only the group field shows.
        oeffnen(schule({{"7a", 13, "M", "Mü", "", 1, "R1"}, {"7b", 13, "D", "Ba", "", 1, "R2"}}));
        QString raum, lehrer;
        int gruppe = 0;
        skript<frmGruppenFeld>([&](frmGruppenFeld& g) {
            // The script for the dialog is queued from within the script of the group field,
            // because the dialog opens on top of that window.
            doppelSkript([&](frmDoppel& d) {
                gruppe = d.GrpKl;
                QTest::mouseClick(d.cmdAktion(1), Qt::LeftButton); // "Eingabe rückgängig"
            });
            boxTippen(g.tbFach(4), u"E"_s);
            boxTippen(g.tbLehrer(4), u"Ba"_s);
            boxTippen(g.tbRaum(4), u"R3"_s);
            g.activateWindow();
            QTRY_COMPARE(QGuiApplication::focusWindow(), g.windowHandle());
            QCOMPARE(fokusName(), u"tbRaum_4"_s);
            // The row shows what the undo left in the period: the room is blank again, and the
            // teacher accepted before it stays.
            raum = g.tbRaum(4)->text();
            lehrer = g.tbLehrer(4)->text();
            QTest::keyClick(g.tbRaum(4), Qt::Key_Escape);
        });
        feld(u"tbFach1_13"_s)->setFocus();
        QTest::mouseClick(f_->cmdAktion(4), Qt::LeftButton);
        // The dialog has to know the group by its true number, 4, which none of the lines in the
        // grid has.
        QCOMPARE(gruppe, 4);
        QCOMPARE(raum, u"    "_s);
        QCOMPARE(lehrer, u"Ba  "_s);
    }

    // ---- Coupling ----

    void seventhCoupledClassIsRefused()
    {
        Stundenplan plan = schule({{"7a", 13, "M", "Mü", "", 1, "R1"}});
        // nummer brings a class into the plan without giving it a lesson; with the four of the
        // school this makes the eight lines that the list shows.
        for (const char* k : {"8b", "8c", "9a", "9b"})
            plan.nummer(QString::fromLatin1(k));
        oeffnen(plan);
        skript<frmKopplungen>([&](frmKopplungen& k) {
            QCOMPARE(k.windowTitle(), u"Liste der Koppelklassen"_s);
            QCOMPARE(k.libListe->count(), 8);
            QCOMPARE(k.libListe->item(7)->text(), u"9b  "_s);
            const auto ankreuzen = [&](int i) {
                k.libListe->setCurrentRow(i);
                QTest::keyClick(k.libListe, Qt::Key_Space);
            };
            // Rows 1 to 7 are seven classes, without 7a in row 0. Six ticks are accepted, and the
            // seventh, for 9b, brings up the message.
            for (int i = 1; i <= 7; ++i)
                ankreuzen(i);
            QCOMPARE(dialoge_->gezeigt.size(), 1);
            QCOMPARE(dialoge_->gezeigt[0].text, u"Mehr als 6 Klassen können nicht gekoppelt werden!"_s);
            QCOMPARE(dialoge_->gezeigt[0].titel, u"Einschränkung..."_s);
            QCOMPARE(k.libListe->item(7)->checkState(), Qt::Unchecked);
            // Taking the tick from row 6 brings the number down to five, so 9b can now be ticked
            // without another message.
            ankreuzen(6); // untick 9a
            ankreuzen(7);
            QCOMPARE(k.libListe->item(7)->checkState(), Qt::Checked);
            QCOMPARE(dialoge_->gezeigt.size(), 1);
        });
        feld(u"tbFach1_13"_s)->setFocus();
        QTest::mouseClick(f_->cmdAktion(5), Qt::LeftButton);
        QCOMPARE(dialoge_->fensterGezeigt, QStringList{u"frmKopplungen"_s});
        // Closed with the close box: nothing copied.
        QCOMPARE(f_->zustand().FremdeAenderungen(), 0);
    }

    void couplingCopiesIntoEmptyClassesAndNamesTheOthers()
    {
        // 7b has an entry in group 4 with neither subject nor teacher, which still counts as
        // empty, whereas Ku in group 3 of 7c makes the period taken.
        oeffnen(schule({{"7a", 13, "M", "Mü", "u", 1, "R1"},
                        {"7a", 13, "E", "Ba", "", 2, "R3"},
                        {"7b", 13, "", "", "", 4},
                        {"7c", 13, "Ku", "Ne", "", 3, "R5"}}));
        skript<frmKopplungen>([&](frmKopplungen& k) {
            // Row 0 is 7a itself. It is ticked on purpose, as it must be passed over and named
            // with a reason of its own.
            for (int i : {0, 1, 2}) {
                k.libListe->setCurrentRow(i);
                QTest::keyClick(k.libListe, Qt::Key_Space);
            }
            QTest::mouseClick(k.cmdWeiter, Qt::LeftButton);
        });
        feld(u"tbFach1_13"_s)->setFocus();
        QTest::mouseClick(f_->cmdAktion(5), Qt::LeftButton);
        QCOMPARE(dialoge_->letzterText(),
                 u"Diese Klassen wurden nicht gekoppelt:|7a: die Klasse selbst|7c: die Stunde ist dort schon belegt"_s);
        // Written at once: they stay when the shown class is left without saving.
        wiederAktiv();
        // An edit is needed so that changing the class asks at all; "Nein" then drops D in slot 14
        // and must leave the coupling alone.
        tippen(u"tbFach1_14"_s, u"D"_s);
        dialoge_->antworten << Antwort::Nein;
        klasseWaehlen(u"7b"_s);
        QCOMPARE(f_->zustand().AktKlassenNr, 2);
        QCOMPARE(feld(u"tbFach1_13"_s)->text(), u"M   "_s);
        // Both groups were copied, each in its own group and the first with its mark.
        QCOMPARE(eintragImDatei(2, 13, 1), u"M/Mü/R1/u"_s);
        QCOMPARE(eintragImDatei(2, 13, 2), u"E/Ba/R3/"_s);
        QCOMPARE(faecherImDatei(1, 14), u",,,,,"_s);
        QCOMPARE(faecherImDatei(3, 13), u",,Ku,,,"_s);
        // 8a was not ticked, so its period has to be blank to the last byte although nothing stood
        // in the way of a copy.
        QCOMPARE(stundeImDatei(4, 13), QByteArray(96, ' '));
    }

    // "Nein" at the class arrow after a coupling: the coupling was stored at "Fertig" in 7a as in
    // the coupled classes, the question says so, and 7a keeps the lesson; only the rest (a double
    // period made afterwards) is dropped.
    void couplingStaysWholeWhenTheClassIsLeftWithoutSaving_data()
    {
        QTest::addColumn<Antwort>("antwort");
        QTest::newRow("Nein") << Antwort::Nein;
        QTest::newRow("Ja") << Antwort::Ja;
    }
    void couplingStaysWholeWhenTheClassIsLeftWithoutSaving()
    {
        QFETCH(Antwort, antwort);
        oeffnen();
        // Slot 4 is Monday 4. The lesson is not saved by itself before the coupling, so in the
        // file 7a's entry, too, can only come from storing the coupling.
        tippen(u"tbFach1_4"_s, u"E"_s);
        tippen(u"tbLehrer1_4"_s, u"Sch"_s);
        tippen(u"tbRaum1_4"_s, u"R1"_s);
        skript<frmKopplungen>([&](frmKopplungen& k) {
            for (int i : {1, 2}) {
                k.libListe->setCurrentRow(i);
                QTest::keyClick(k.libListe, Qt::Key_Space);
            }
            QTest::mouseClick(k.cmdWeiter, Qt::LeftButton);
        });
        feld(u"tbFach1_4"_s)->setFocus();
        QTest::mouseClick(f_->cmdAktion(5), Qt::LeftButton);
        wiederAktiv();
        feld(u"tbFach1_5"_s)->setFocus();
        // Button 0 copies slot 4 into slot 5. This comes after the coupling and is an ordinary
        // change that "Nein" may drop.
        QTest::mouseClick(f_->cmdAktion(0), Qt::LeftButton); // double period in Monday 5
        QCOMPARE(feld(u"tbFach1_5"_s)->text(), u"E   "_s);
        dialoge_->antworten << antwort;
        f_->scrKlassen->setValue(2);
        QCOMPARE(f_->zustand().AktKlassenNr, 2);
        QCOMPARE(dialoge_->letzterText(),
                 u"Sollen die Änderungen gespeichert werden?|Die Kopplung (Montag, 4. Stunde) ist schon "
                 "gespeichert und bleibt auch bei \"Nein\" erhalten."_s);
        // Records 1 to 3 hold the lesson after either answer. If 7a lost it on "Nein", 7b and 7c
        // would be coupled to a class without the lesson.
        for (int n : {1, 2, 3})
            QCOMPARE(eintragImDatei(n, 4, 1), u"E/Sch/R1/"_s);
        QCOMPARE(eintragImDatei(1, 5, 1), antwort == Antwort::Ja ? u"E/Sch/R1/"_s : u"///"_s);
        // Saved or left, the next question asks plainly again.
        tippen(u"tbFach1_20"_s, u"M"_s);
        // Class 2 has now been changed without a coupling, so the added sentence about stored
        // couplings must be gone from the question.
        dialoge_->antworten << Antwort::Nein;
        f_->scrKlassen->setValue(3);
        QCOMPARE(dialoge_->gezeigt.last().text, u"Sollen die Änderungen gespeichert werden?"_s);
    }

    // ---- Free teachers and rooms ----

    void ctrlClickListsTheFreeTeachersWithUnsavedEntries()
    {
        // Mü takes 7b's odd weeks, Sch all of 7c's period; Ba is entered into 7a but not saved.
        oeffnen(schule({{"7b", 13, "D", "Mü", "u", 1, "R2"}, {"7c", 13, "E", "Sch", "", 1, "R3"}}));
        tippen(u"tbFach2_13"_s, u"M"_s);
        // Ba stands only in the state of the shown class. A search that read the class file alone
        // would still list him as free.
        tippen(u"tbLehrer2_13"_s, u"Ba"_s);
        QString titel;
        QStringList zeilen;
        skript<frmListen>([&](frmListen& liste) {
            titel = liste.windowTitle();
            for (int i = 0; i < liste.libListe->count(); ++i)
                zeilen << liste.libListe->item(i)->text();
        });
        QLineEdit* w = feld(u"tbLehrer1_13"_s);
        // Only Ctrl by itself opens the list; with Shift added, the click is an ordinary one.
        QTest::mouseClick(w, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier); // opens nothing
        QVERIFY(dialoge_->fensterGezeigt.isEmpty());
        QTest::mouseClick(w, Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(titel, u"Liste freier Lehrer"_s);
        // Sch is taken in every week and Ba by the unsaved entry, so both are missing. Mü is
        // listed because his even weeks are free, with "u" naming what is taken.
        QCOMPARE(zeilen, (QStringList{u"Mü   nicht (u)\tName Mü             "_s, u"Ne  \tName Ne             "_s}));
        QString ug;
        // The direct query agrees with the list, and ug reports the marks taken for a teacher who
        // is free in part.
        QVERIFY(!f_->LehrerFrei(u"Ba"_s, ug));
        QVERIFY(f_->LehrerFrei(u"Mü"_s, ug));
        QCOMPARE(ug, u"u"_s);
    }

    void ctrlClickOnARoomListsTheFreeRooms()
    {
        // R2 is taken only in the first half-year and R3 the whole time, so R2 stays in the list
        // with a remark and R3 is left out.
        oeffnen(schule({{"7b", 13, "D", "Mü", "1", 1, "R2"}, {"7c", 13, "E", "Sch", "", 1, "R3"}}));
        QStringList zeilen;
        skript<frmListen>([&](frmListen& liste) {
            QCOMPARE(liste.windowTitle(), u"Liste freier Räume"_s);
            // Only the part before the tab is kept: the abbreviation with its remark, without the
            // name of the room.
            for (int i = 0; i < liste.libListe->count(); ++i)
                zeilen << liste.libListe->item(i)->text().section(u'\t', 0, 0);
        });
        QTest::mouseClick(feld(u"tbRaum3_13"_s), Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(zeilen, (QStringList{u"R1  "_s, u"R2   nicht (1)"_s, u"R4  "_s, u"R5  "_s, u"R6  "_s}));
    }

    void middayPeriodCoversNoLessonText()
    {
        // Slot 11, the midday period, is drawn among the lesson periods, so its field could cover
        // a neighbour; up to 2 is allowed for the shared borders.
        oeffnen();
        // Monday: periods 1 to 10 and the midday period between 6 and 7 share only their borders.
        QCOMPARE_LE(Testhilfen::groessteUeberdeckung(Testhilfen::gitterfelder(f_, u"tbFach"_s, 1, 11)), 2);
    }
};

QTEST_MAIN(TestFrmQtlPlan)
#include "tst_FrmQtlPlan.moc"
