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
#include "platform/SkriptDialoge.h"
#include "platform/frmListen.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Stundenplanbau.h"
#include "tests/support/Testhilfen.h"
#include "timetable/FrmQtlPlan.h"
#include "timetable/frmDoppel.h"

#include <QListWidget>
#include <QtTest>

using Testhilfen::fokusName;
using Testhilfen::Stundenplan;
using namespace Qt::StringLiterals;

namespace {

QString breit(const QString& t)
{
    return t.leftJustified(4, u' ', true);
}

// 7a, 7b, 7c (level 7) and 8a, as records 1 to 4, school type 1 (Realschule).
Stundenplan schule(std::initializer_list<Testhilfen::Stunde> stunden = {})
{
    Stundenplan plan;
    for (const char* k : {"7a", "7b", "7c", "8a"})
        plan.nummer(QString::fromLatin1(k));
    for (const Testhilfen::Stunde& s : stunden)
        plan.stunde(s);
    for (KlasseSatz& k : plan.klassen)
        k.KlStufe = ZahlAusText(k.Kurz.trimmed()).leftJustified(2);
    return plan;
}

// Types the text as keys; umlauts go as key events carrying their character.
void tasten(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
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
    return k.Stunde[s].Fach[g].trimmed() + u'/' + k.Stunde[s].Lehrer[g].trimmed() + u'/' +
           k.Stunde[s].Raum[g].trimmed() + u'/' + k.Stunde[s].UG[g].trimmed();
}

} // namespace

class TestFrmQtlPlan : public QObject
{
    Q_OBJECT

    std::unique_ptr<Jahresumgebung> umgebung_;
    std::unique_ptr<SkriptDialoge> dialoge_;
    QPointer<FrmQtlPlan> f_;

    void stammdatenSchreiben()
    {
        QList<FachSatz> faecher;
        for (const char* k : {"M", "D", "E", "Sp", "Ch", "Ku"}) {
            FachSatz f = Satzcodec::leer<FachSatz>();
            f.Kurz = breit(QString::fromLatin1(k));
            f.Name = QStringLiteral("Fach ") + QString::fromLatin1(k);
            faecher << f;
        }
        while (faecher.size() < 50)
            faecher << Satzcodec::leer<FachSatz>();
        Testhilfen::dateiSchreiben(PfadFRS, saetzeBytes(faecher));
        QList<LehrerSatz> lehrer;
        for (const char* k : {"Mü", "Sch", "Ba", "Ne"}) {
            LehrerSatz l = Testhilfen::lehrer(QString::fromUtf8(k));
            l.Name = QStringLiteral("Name ") + QString::fromUtf8(k);
            lehrer << l;
        }
        const auto alle = Testhilfen::lehrerdatei();
        while (lehrer.size() < 75)
            lehrer << alle.back();
        Testhilfen::dateiSchreiben(PfadLEH, saetzeBytes(lehrer));
        QList<RaumSatz> raeume;
        for (int i = 1; i <= 6; ++i) {
            RaumSatz r = Satzcodec::leer<RaumSatz>();
            r.Kurz = breit(QStringLiteral("R%1").arg(i));
            r.Bezeichnung = QStringLiteral("Raum %1").arg(i);
            raeume << r;
        }
        Testhilfen::dateiSchreiben(PfadRAU, saetzeBytes(raeume));
    }

    void klassenSchreiben(const Stundenplan& plan)
    {
        Testhilfen::dateiSchreiben(PfadDAT, saetzeBytes(QList<KlasseSatz>(plan.klassen.begin(), plan.klassen.end())));
    }

    void oeffnen(const Stundenplan& plan = schule())
    {
        klassenSchreiben(plan);
        f_ = new FrmQtlPlan;
        QVERIFY(Testhilfen::aktivieren(f_));
        QCOMPARE(fokusName(), u"tbKlasse"_s);
    }

    QLineEdit* feld(const QString& name) const { return Testhilfen::feld(f_, name); }
    // Enters the field (which selects its text), types over it and leaves it with Tab.
    void tippen(const QString& name, const QString& text)
    {
        QLineEdit* w = feld(name);
        w->setFocus(Qt::OtherFocusReason);
        QCOMPARE(fokusName(), name);
        if (text.isEmpty())
            QTest::keyClick(w, Qt::Key_Backspace);
        tasten(w, text);
        QTest::keyClick(w, Qt::Key_Tab);
    }
    // M / Mü / R1 into group 1 of slot 13 of the shown class.
    void stundeEingeben(const QString& lehrer = u"Mü"_s)
    {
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
        dialoge_->antworten << antwort;
        QTest::mouseClick(f_->cmdBeenden, Qt::LeftButton);
        Testhilfen::entladeneFreigeben();
    }
    // The dialog's next showing is answered by `skript` with the dialog active.
    void doppelSkript(std::function<void(frmDoppel&)> skript)
    {
        dialoge_->fenster << [skript](Fenster& fenster) {
            auto& d = static_cast<frmDoppel&>(fenster);
            // A window owned by the editor counts as active with it: wait for the real focus.
            d.activateWindow();
            QTRY_COMPARE(QGuiApplication::focusWindow(), d.windowHandle());
            skript(d);
        };
    }
    // After a modal dialog the window manager gives the editor the focus back; offscreen the test does.
    void wiederAktiv()
    {
        f_->activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), f_->windowHandle());
    }
    static void boxTippen(QLineEdit* box, const QString& text)
    {
        box->setFocus(Qt::OtherFocusReason);
        tasten(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }

private slots:
    void init()
    {
        umgebung_ = std::make_unique<Jahresumgebung>(QDate(2005, 10, 1));
        dialoge_ = std::make_unique<SkriptDialoge>();
        stammdatenSchreiben();
    }
    void cleanup()
    {
        // Whatever a test left open goes without questions.
        if (f_)
            f_->entladen();
        Testhilfen::entladeneFreigeben();
        dialoge_.reset();
        umgebung_.reset();
        QVERIFY(!f_);
    }

    void opensOnTheFirstClassWithTheSchoolYearInItsCaption()
    {
        Stundenplan plan = schule({{"7a", 12, "D", "Sch", "u", 2, "R2"}});
        oeffnen(plan);
        QCOMPARE(f_->windowTitle(), u"Eingabe Stundenplan für das Schuljahr 2005/06"_s);
        QCOMPARE(f_->tbKlasse->text(), u"7a  "_s);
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
        QCOMPARE(f_->zustand().AktKlassenNr, 2);
        QCOMPARE(fokusName(), u"tbFach1_1"_s);
        stundeEingeben();
        QVERIFY(f_->zustand().Geaendert);
        beenden(Antwort::Ja);
        QVERIFY(!f_);
        QCOMPARE(dialoge_->gezeigt.last().titel, u"Wichtige Entscheidung!"_s);
        QCOMPARE(dialoge_->gezeigt.last().text, u"Sollen die Änderungen gespeichert werden?"_s);
        const QByteArray d = Testhilfen::dateiInhalt(PfadDAT);
        QCOMPARE(d.size(), groesse);
        // Record 2, slot 13, group 1: subject at 6496, teacher at 6520, room at 6544.
        QCOMPARE(d.mid(6496, 4), QByteArray("M   "));
        QCOMPARE(d.mid(6520, 4), Testhilfen::hex("4D FC 20 20"));
        QCOMPARE(d.mid(6544, 4), QByteArray("R1  "));
    }

    void everyWayOutOfAChangedClassAsks_data()
    {
        QTest::addColumn<bool>("schliessfeld"); // the window's close box, else "Beenden"
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<bool>("offen");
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
        QTEST(!f_.isNull(), "offen");
        QFETCH(bool, gespeichert);
        QCOMPARE(eintragImDatei(1, 13, 1), gespeichert ? u"M/Mü/R1/"_s : u"///"_s);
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
        oeffnen();
        beenden(Antwort::Nein);
        QVERIFY(!f_);
        QCOMPARE(dialoge_->gezeigt.size(), 1);
    }

    void failedSaveKeepsTheWindowAndTheEntries()
    {
        oeffnen();
        stundeEingeben();
        // Meanwhile the class grid renamed 7a: the editor's class is nowhere in the file.
        Stundenplan umbenannt = schule();
        umbenannt.satz(1).Kurz = u"7x  "_s;
        klassenSchreiben(umbenannt);
        beenden(Antwort::Ja);
        QVERIFY(f_);
        QVERIFY(dialoge_->letzterText().startsWith(u"Problem entdeckt in FrmQtlPlan:KlasseSpeichern|"_s));
        QVERIFY(dialoge_->letzterText().contains(u"7a"_s));
        QVERIFY(f_->zustand().Geaendert);
        QCOMPARE(f_->zustand().AktKlasse().Stunde[13].Lehrer[1], u"Mü  "_s);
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
        tasten(k, u"AGKl"_s);
        QTest::keyClick(k, Qt::Key_Tab);
        QCOMPARE(fokusName(), u"tbKlasse"_s);
        QCOMPARE(titel, u"Liste der Klassen"_s);
        QCOMPARE(zeilen, 4);
        QCOMPARE(f_->zustand().AktKlassenNr, 1);
    }

    void keys_data()
    {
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
        oeffnen(schule({{"7a", stunde - 1 < 1 ? 55 : stunde - 1, "D", "Sch", "u", 1, "R2"},
                        {"7a", stunde - 1 < 1 ? 55 : stunde - 1, "E", "Ba", "", 4, "R3"}}));
        QLineEdit* w = feld(u"tbFach1_%1"_s.arg(stunde));
        w->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(w, Qt::Key_Plus);
        QVERIFY(f_->zustand().Geaendert);
        const StundeSatz& s = f_->zustand().AktKlasse().Stunde[stunde];
        QCOMPARE(s.Fach[1], kopiert ? u"D   "_s : u"    "_s);
        QCOMPARE(s.UG[1], kopiert ? u"u   "_s : u"    "_s);
        QCOMPARE(s.Raum[4], kopiert ? u"R3  "_s : u"    "_s);
        QCOMPARE(feld(u"tbFach1_%1"_s.arg(stunde))->text(), kopiert ? u"D   "_s : u"    "_s);
        QCOMPARE(fokusName(), kopiert ? u"tbFach1_%1"_s.arg(stunde + 1) : u"tbFach1_%1"_s.arg(stunde));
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
        tippen(u"tbFach1_13"_s, u"d"_s);
        QCOMPARE(fokusName(), u"tbFach1_13"_s);
        QCOMPARE(titel, u"Liste der Fächer"_s);
        QCOMPARE(zeilen.size(), 6);
        QCOMPARE(zeilen[1], u"D   \tFach D              "_s); // names as stored, 20 characters
        // Beside the field, three field widths to its right, in screen coordinates.
        QLineEdit* w = feld(u"tbFach1_13"_s);
        QCOMPARE(listenOrt.y(), w->mapToGlobal(QPoint(0, 0)).y());
        QCOMPARE(listenOrt.x(), w->mapToGlobal(QPoint(0, 0)).x() + 3 * w->width());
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
        QCOMPARE(f_->zustand().AktKlasse().Stunde[14].Lehrer[1], u"    "_s);
    }

    void classOfASchoolTypeWithoutSubjectsIsRefusedByName()
    {
        Stundenplan plan = schule();
        plan.satz(1).Schulart = u"5 "_s;
        oeffnen(plan);
        tippen(u"tbFach1_13"_s, u"M"_s);
        QCOMPARE(fokusName(), u"tbFach1_13"_s);
        QCOMPARE(dialoge_->gezeigt.size(), 1);
        QVERIFY(dialoge_->letzterText().startsWith(u"Die Klasse 7a hat die Schulart \"5\" (Gymnasium)"_s));
        QVERIFY(dialoge_->fensterGezeigt.isEmpty());
    }

    void markButtonsToggleTheMarkOfASubject()
    {
        oeffnen();
        tippen(u"tbFach1_13"_s, u"M"_s);
        feld(u"tbFach1_13"_s)->setFocus();
        QTest::mouseClick(f_->cmdUG(0), Qt::LeftButton);
        QCOMPARE(f_->lbUG1(13)->text(), u"u"_s);
        QCOMPARE(f_->zustand().AktKlasse().Stunde[13].UG[1], u"u   "_s);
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
            QCOMPARE(d.lbKlasseLDoppel->text(), u" 7b"_s);
            QCOMPARE(d.tbLDoppel(1)->text(), u"D   "_s);
            QCOMPARE(fokusName(), u"cmdAktion_0"_s);
            QTest::mouseClick(d.cmdAktion(1), Qt::LeftButton);
        });
        stundeEingeben();
        wiederAktiv();
        QCOMPARE(titel, u"Lehrerdoppelbelegung Dienstag 2. Stunde"_s);
        QCOMPARE(fokusName(), u"tbRaum1_13"_s);
        QCOMPARE(feld(u"tbRaum1_13"_s)->text(), u"    "_s);
        QCOMPARE(f_->zustand().AktKlasse().Stunde[13].Raum[1], u"    "_s);
        QCOMPARE(f_->zustand().AktKlasse().Stunde[13].Lehrer[1], u"Mü  "_s);
    }

    void allowedDoubleBookingStays()
    {
        oeffnen(schule({{"7b", 13, "D", "Mü", "", 1, "R2"}}));
        doppelSkript([](frmDoppel& d) { QTest::mouseClick(d.cmdAktion(3), Qt::LeftButton); });
        stundeEingeben();
        wiederAktiv();
        QCOMPARE(fokusName(), u"tbFach2_13"_s);
        beenden(Antwort::Ja);
        QCOMPARE(eintragImDatei(1, 13, 1), u"M/Mü/R1/"_s);
        QCOMPARE(eintragImDatei(2, 13, 1), u"D/Mü/R2/"_s);
    }

    void deletingTheDoubleBookingBlanksExactlyTheClashingEntry()
    {
        oeffnen(schule({{"7b", 13, "D", "Sch", "u", 1, "R2"},
                        {"7b", 13, "E", "Mü", "", 2, "R4"},
                        {"7b", 14, "E", "Mü", "", 2, "R4"}}));
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadDAT);
        doppelSkript([](frmDoppel& d) {
            QTest::mouseClick(d.cmdAktion(5), Qt::LeftButton);
            QVERIFY(!d.cmdAktion(0)->isEnabled());
            QTest::mouseClick(d.cmdAktion(4), Qt::LeftButton);
        });
        stundeEingeben();
        // Kept with the edited class, not written yet.
        QCOMPARE(Testhilfen::dateiInhalt(PfadDAT), vorher);
        wiederAktiv();
        QCOMPARE(fokusName(), u"tbRaum1_13"_s); // "Fertig" keeps the focus in the field
        beenden(Antwort::Ja);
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
            boxTippen(d.tbLDoppel(2), u"Mü"_s);
            QCOMPARE(fokusName(), u"tbLDoppel_2"_s);
            kontrolle = d.lbKOntrolle->text();
            blinkt = d.Timer1->isActive();
            QTest::keyClick(d.tbLDoppel(2), Qt::Key_Backspace);
            tasten(d.tbLDoppel(2), u"Ne"_s);
            QTest::keyClick(d.tbLDoppel(2), Qt::Key_Tab);
            QCOMPARE(fokusName(), u"tbLDoppel_3"_s);
            QVERIFY(!d.Timer1->isActive());
            QTest::mouseClick(d.cmdAktion(4), Qt::LeftButton);
        });
        stundeEingeben(u"Ba"_s);
        QCOMPARE(kontrolle, u"Mü   schon verplant: \n7b Gruppe 2"_s);
        QCOMPARE(f_->zustand().KonfliktMeldung, u"Mü   schon verplant: \r7b Gruppe 2"_s);
        QVERIFY(blinkt);
        beenden(Antwort::Ja);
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
        beenden(Antwort::Nein);
        QVERIFY(!f_);
        QCOMPARE(Testhilfen::dateiInhalt(PfadDAT), vorher);
    }

    void correctingTheEntryInTheDialog()
    {
        oeffnen(schule({{"7b", 13, "D", "Mü", "", 1, "R2"}}));
        doppelSkript([](frmDoppel& d) {
            QTest::mouseClick(d.cmdAktion(0), Qt::LeftButton);
            QCOMPARE(fokusName(), u"tbStunde_2"_s);
            tasten(d.tbStunde(2), u"Xy"_s); // no such teacher: refused without a word
            QTest::keyClick(d.tbStunde(2), Qt::Key_Return);
            QCoreApplication::processEvents();
            QCOMPARE(fokusName(), u"tbStunde_2"_s);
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
        QVERIFY(dialoge_->gezeigt.isEmpty());
    }
};

QTEST_MAIN(TestFrmQtlPlan)
#include "tst_FrmQtlPlan.moc"
