// The class grid driven offscreen with real key, mouse and focus events; the records are checked
// on disk.

#include "core/Dialogdienst.h"
#include "core/Programm.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "core/Textroutinen.h"
#include "masterdata/FrmKlassen.h"
#include "masterdata/Klassenregeln.h"
#include "platform/Fenster.h"
#include "platform/SkriptDialoge.h"
#include "platform/Zeichenziel.h"
#include "platform/frmAnfrage.h"
#include "printing/ModDruck.h"
#include "printing/frmVorschau.h"
#include "tests/support/Dateistoerung.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"

#include <QCheckBox>
#include <QDir>
#include <QRadioButton>
#include <QtTest>

using Klassenregeln::Kurz4;

namespace {

// What the class file holds beyond its 48 records; a row operation must keep it.
const QByteArray anhang = QByteArrayLiteral("ANHANG");

// A class row as the grid stores it: level and school type set, a lesson that must move with it.
KlasseSatz klassenzeile(const QString& kurz, const QString& lehrer = QString(), const QString& vertreter = QString(),
                        const QString& raum = QString())
{
    // An empty name takes this early return, so a filler row holds no level, school type or lesson
    // set here. Both paths go through gespeichert(), which lets the tests compare a whole record
    // read back from disk with the result of this function.
    if (kurz.isEmpty())
        return gespeichert(Testhilfen::klasse(QString()));
    // The level is derived from the name, as the grid does it: "5a" is expected on disk as level
    // "5 ". The school type is fixed at 1 whatever Profil.Schulart says, so rows prepared here
    // keep type 1 even in tests that change the profile.
    KlasseSatz k = Testhilfen::klasse(kurz, lehrer, vertreter, raum);
    k.KlStufe = ZahlAusText(kurz);
    k.Schulart = QStringLiteral("1");
    k.Stunde[3].Fach[2] = kurz; // the timetable moves with its class
    return gespeichert(k);
}

// Without a name the record gets "Name von " plus its short sign. A filler with an empty sign
// therefore still carries a name text, so whether a teacher row counts as empty has to be judged
// by Kurz.
LehrerSatz lehrerMitName(const QString& kurz, const QString& name = QString())
{
    LehrerSatz l = Testhilfen::lehrer(kurz);
    l.Name = name.isEmpty() ? QStringLiteral("Name von ") + kurz : name;
    // Both links start as four blanks, the form in which the tests expect a teacher without a
    // class. A test that needs a link sets it on the returned record.
    l.Klassenlehrer = l.VertreterKlasse = QStringLiteral("    ");
    return gespeichert(l);
}

// Cell (r, c) names its class row and column (in entries 1 and 3), so that a move shows.
QByteArray zellen(int zeilen, int p, int gesamt = 1380)
{
    // The default of 1380 records is 46 class rows times 30 columns. With a smaller p the rows are
    // packed closer and the end of the file is left over: p = 25 uses 46 * 25 = 1150 records and
    // leaves 230.
    QList<LehrauftragsplanSatz> v;
    for (int i = 0; i < gesamt; ++i)
        v << Satzcodec::leer<LehrauftragsplanSatz>();
    // Rows follow one another without a gap, p cells to a row. For p = 25, cell (3, 2) has list
    // index 2 * 25 + 2 - 1 = 51, which is record 52 on disk because records count from 1.
    for (int r = 1; r <= zeilen; ++r)
        for (int c = 1; c <= p; ++c) {
            v[(r - 1) * p + c - 1].Eintrag[1] = QString::number(r);
            v[(r - 1) * p + c - 1].Eintrag[3] = QString::number(c);
        }
    // With p = 30 this loop does not run, since 46 * 30 is already 1380. With p = 25 it marks
    // indexes 1150 to 1379, so a row operation that moves too many records would show.
    for (int i = 46 * p; i < gesamt; ++i)
        v[i].Eintrag[4] = QStringLiteral("frei"); // beyond the class rows: never touched
    return saetzeBytes(v);
}

// Reads cell (r, c) back as "row:column" of the place it was written for, or as an empty string
// when entry 1 is blank. After row 3 has been deleted, cell (3, 1) reads "4:1". The p given here
// must be the one used in zellen(), or another record is read.
QString zelle(int r, int c, int p)
{
    const auto z = satzAusDatei<LehrauftragsplanSatz>(PfadLAP, (r - 1) * p + c);
    return IstLeer(z.Eintrag[1]) ? QString() : z.Eintrag[1].trimmed() + QLatin1Char(':') + z.Eintrag[3].trimmed();
}

} // namespace

// Each test writes its year files first, opens the grid with oeffnen(), drives it through events
// and then reads the records back from disk. The window f_, the scripted dialogs dialoge_ and
// helpers such as feld(), fokusName() and klicken() come from the privately inherited environment.
// QObject has to stay the first base class because moc requires it. Qt Test runs the functions
// under "private slots" and takes those ending in _data as the table of the test with the same
// name.
class TestFrmKlassen : public QObject, private Fensterumgebung<FrmKlassen>
{
    Q_OBJECT

    // Classes in rows 1 on, the working groups in 47 and 48, and bytes beyond them.
    void klassenSchreiben(const QList<KlasseSatz>& klassen)
    {
        // A copy, because the list is filled up to 46 rows. The list passed in must not be longer
        // than 46, or the two working groups would no longer land in records 47 and 48.
        QList<KlasseSatz> alle = klassen;
        while (alle.size() < 46)
            alle << klassenzeile(QString());
        alle << klassenzeile(QStringLiteral("AGKl")) << klassenzeile(QStringLiteral("AgK2"));
        // The extra bytes follow record 48 directly, so endsWith(anhang) in the row tests shows
        // that rewriting the file kept its tail.
        Testhilfen::dateiSchreiben(PfadDAT, saetzeBytes(alle) + anhang);
    }
    void klassenSchreiben(int anzahl)
    {
        // Row r gets class "Kr" with teacher "Lr" and deputy "Vr", r being the number: row 3 holds
        // K3, L3 and V3. After a move the three signs still tell which row a record came from.
        // With 0 every class row is empty.
        QList<KlasseSatz> klassen;
        for (int r = 1; r <= anzahl; ++r)
            klassen << klassenzeile(QStringLiteral("K%1").arg(r), QStringLiteral("L%1").arg(r),
                                    QStringLiteral("V%1").arg(r));
        klassenSchreiben(klassen);
    }
    void lehrerSchreiben(QList<LehrerSatz> liste)
    {
        // The file is filled to 75 records. The tests address a teacher by position, so the order
        // of the list passed in decides the record number used with lehrerAufPlatte().
        while (liste.size() < 75)
            liste << lehrerMitName(QString());
        Testhilfen::dateiSchreiben(PfadLEH, saetzeBytes(liste));
    }

    void oeffnen()
    {
        // Files must be written before this call, since the tests expect the grid to show them
        // straight after opening. The focus check fixes the common starting point. If it fails,
        // QCOMPARE marks the test as failed but returns from this helper alone, so the test body
        // still runs on.
        fensterOeffnen();
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_1"));
    }

    // Enters the field (the focus must land there), replaces its text and leaves it with Tab.
    void tippen(const QString& name, const QString& text) { Testhilfen::tippen(f_, name, text, {.fokusBleibt = true}); }

    // Record numbers start at 1 and equal the row numbers in the grid. The file is opened through
    // the global path as it stands at the moment of the call, which matters once a test switches
    // the year.
    KlasseSatz klasseAufPlatte(int r) const { return satzAusDatei<KlasseSatz>(PfadDAT, r); }
    LehrerSatz lehrerAufPlatte(int n) const { return satzAusDatei<LehrerSatz>(PfadLEH, n); }

private slots:
    void init()
    {
        // Runs before each test and before each row of a test's data table, so every case starts
        // from freshly written files. No assignment-plan file is written here; tests that need one
        // write it themselves.
        aufbauenAlsRealschule();
        // Set again each time because the row tests assign 25 or 12 to this global, and the
        // position of a cell in the plan file depends on it.
        ProfilZahl = 30;
        klassenSchreiben(0);
        // The order is relied on: Mu is record 1, Kr record 2 and AB record 4. In the pick list,
        // which counts from 0, AB is therefore entry 3.
        lehrerSchreiben({lehrerMitName("Mu", "Müller"), lehrerMitName("Kr"), lehrerMitName("Sch"),
                         lehrerMitName("AB", "Anton"), lehrerMitName("CD", "Cäsar"), lehrerMitName("Wolf")});
        Testhilfen::dateiSchreiben(
            PfadRAU, saetzeBytes(QList<RaumSatz>{Testhilfen::raum("R1", "Erster"), Testhilfen::raum("R2", "Zweiter")}));
    }

    // Qt Test calls this even when a check has made the test return early, so the test bodies need
    // no teardown of their own.
    void cleanup() { abbauen(); }

    void classTypedIntoTheFirstRowIsStoredWithLevelSchoolTypeAndTeachers()
    {
        oeffnen();
        QCOMPARE(f_->windowTitle(), QStringLiteral("Klassen im Schuljahr 2026/27"));
        QCOMPARE(f_->findChild<QLabel*>(QStringLiteral("lbNr_46"))->text(), QStringLiteral("46."));
        // The focus stands in a name field here, where the teacher list has nothing to fill. It
        // becomes available once the class teacher field has the focus, which is checked further
        // down.
        QVERIFY(!f_->libLehrer->isEnabled());
        // The teacher file has 75 records, but the list offers the six with a short sign and
        // leaves out the fillers.
        QCOMPARE(f_->libLehrer->count(), 6);
        // Eleven characters are the padded sign (4), the tab (1) and "Müller" (6); what follows in
        // the entry is not compared.
        QCOMPARE(f_->libLehrer->item(0)->text().left(11), QStringLiteral("Mu  \tMüller"));
        QCOMPARE(f_->libRäume->count(), 2);

        tippen(QStringLiteral("tbKurz_1"), QStringLiteral("5a"));
        QCOMPARE(fokusName(), QStringLiteral("tbKlLehrer_1"));
        QVERIFY(f_->libLehrer->isEnabled());
        QCOMPARE(feld(QStringLiteral("tbKlStufe_1"))->text(), QStringLiteral("5"));
        // One Tab out of the name field has already written the record: there is no save step in
        // between. The level comes from the name, the school type from the profile, both padded to
        // two characters.
        KlasseSatz k = klasseAufPlatte(1);
        QCOMPARE(k.Kurz, QStringLiteral("5a  "));
        QCOMPARE(k.KlStufe, QStringLiteral("5 "));
        QCOMPARE(k.Schulart, QStringLiteral("1 "));

        tippen(QStringLiteral("tbKlLehrer_1"), QStringLiteral("Mu"));
        QCOMPARE(feld(QStringLiteral("tbKlLehrer_1"))->text(), QStringLiteral("Mu  "));
        // Leaving the class teacher field moves the focus to the deputy, who is picked from the
        // same list, so the list may stay enabled there. Anywhere else it would have to be
        // disabled.
        QVERIFY(!f_->libLehrer->isEnabled() || fokusName() == QStringLiteral("tbVertreter_1"));
        tippen(QStringLiteral("tbVertreter_1"), QStringLiteral("Kr"));
        tippen(QStringLiteral("tbKlRaum_1"), QStringLiteral("R2"));
        // Name, teacher, deputy and room of all rows come first in the tab order.
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_2"));
        k = klasseAufPlatte(1);
        QCOMPARE(k.KlLehrer, QStringLiteral("Mu  "));
        QCOMPARE(k.Vertreter, QStringLiteral("Kr  "));
        QCOMPARE(k.KlRaum, QStringLiteral("R2  "));
        // The link is kept on both sides: the class record names its teachers, and each teacher
        // record names the class. Mu is record 1 and gets the class as class teacher, Kr is record
        // 2 and gets it as deputy.
        QCOMPARE(lehrerAufPlatte(1).Klassenlehrer, QStringLiteral("5a  "));
        QCOMPARE(lehrerAufPlatte(2).VertreterKlasse, QStringLiteral("5a  "));
        QCOMPARE(lehrerAufPlatte(1).Name.trimmed(), QStringLiteral("Müller"));
        QVERIFY(dialoge_->gezeigt.isEmpty());

        // Enter moves on like Tab.
        feld(QStringLiteral("tbKurz_2"))->setFocus();
        QTest::keyClicks(feld(QStringLiteral("tbKurz_2")), QStringLiteral("5b"));
        QTest::keyClick(feld(QStringLiteral("tbKurz_2")), Qt::Key_Return);
        // QTRY_COMPARE keeps processing events until the focus has moved or its time is up, so a
        // focus change that is only queued by the Enter key is also accepted.
        QTRY_COMPARE(fokusName(), QStringLiteral("tbKlLehrer_2"));
        QCOMPARE(klasseAufPlatte(2).Kurz, QStringLiteral("5b  "));

        // Leaving a name unchanged asks nothing and writes nothing.
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadDAT);
        feld(QStringLiteral("tbKurz_1"))->setFocus();
        QTest::keyClick(feld(QStringLiteral("tbKurz_1")), Qt::Key_Tab);
        QCOMPARE(fokusName(), QStringLiteral("tbKlLehrer_1"));
        QVERIFY(dialoge_->gezeigt.isEmpty());
        QCOMPARE(Testhilfen::dateiInhalt(PfadDAT), vorher);
    }

    void damagedClassFileOpensAndLosesNothing()
    {
        // Two whole classes and the first bytes of a third: a cut-off file.
        QByteArray kurz =
            saetzeBytes(QList<KlasseSatz>{klassenzeile(QStringLiteral("5a")), klassenzeile(QStringLiteral("5b"))});
        // Four bytes hold just the name field of a third record. The file also ends long before
        // record 48, so neither the remaining rows nor the working groups exist in it.
        kurz += QByteArray("5c  ");
        Testhilfen::dateiSchreiben(PfadDAT, kurz);
        oeffnen();
        QCOMPARE(feld(QStringLiteral("tbKurz_2"))->text(), QStringLiteral("5b  "));
        QCOMPARE(feld(QStringLiteral("tbKurz_3"))->text(), QStringLiteral("5c  "));
        QVERIFY(feld(QStringLiteral("tbKurz_4"))->text().trimmed().isEmpty());
        // Row 4 is the first empty one, so the focus may enter it. Storing record 4 makes the file
        // grow past the cut-off record 3, which has to be completed on the way.
        tippen(QStringLiteral("tbKurz_4"), QStringLiteral("6a"));
        QCOMPARE(klasseAufPlatte(4).Kurz, QStringLiteral("6a  "));
        QCOMPARE(klasseAufPlatte(1).Kurz, QStringLiteral("5a  "));
        QCOMPARE(klasseAufPlatte(3).Kurz, QStringLiteral("5c  "));
        QCOMPARE(klasseAufPlatte(3).KlLehrer, QStringLiteral("    ")); // completed, not zero bytes
        // All bytes that were there before, including the four of the cut-off record, must still
        // stand at the start of the file.
        QVERIFY(Testhilfen::dateiInhalt(PfadDAT).startsWith(kurz));
        QVERIFY(dialoge_->gezeigt.isEmpty());
    }

    void readOnlyYearIsShownAndAChangeSaysWhyItIsRefused()
    {
        klassenSchreiben(QList<KlasseSatz>{klassenzeile(QStringLiteral("5a")), klassenzeile(QStringLiteral("5b"))});
        // Taken before the lock is set and the window opens, so the later comparison covers
        // everything the window might do to the file.
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadDAT);
        // The lock comes after the files are written, because the preparation itself needs write
        // access. It has to be a named variable: a temporary would be destroyed at the end of this
        // statement, before the window opens.
        Schreibschutz schutz(DatenPfad);
        oeffnen();
        QCOMPARE(feld(QStringLiteral("tbKurz_2"))->text(), QStringLiteral("5b  "));
        tippen(QStringLiteral("tbKurz_3"), QStringLiteral("6a"));
        QCOMPARE(Testhilfen::dateiInhalt(PfadDAT), vorher);
        QVERIFY2(dialoge_->letzterText().contains(QStringLiteral("schreibgeschützt")),
                 qPrintable(dialoge_->letzterText()));
    }

    void emptyRowsAreEnteredAtTheFirstGap_data()
    {
        QTest::addColumn<int>("klassen");
        QTest::addColumn<QString>("betreten");
        QTest::addColumn<QString>("erwartet");
        QTest::addColumn<bool>("klick");
        // Four classes fill rows 1 to 4, so the first gap is row 5. Entering row 10 would leave
        // rows 5 to 9 empty between classes, and the focus is sent back to the name in row 5.
        QTest::newRow("empty name below four classes") << 4 << "tbKurz_10"
                                                       << "tbKurz_5" << false;
        QTest::newRow("every row empty") << 0 << "tbKurz_5"
                                         << "tbKurz_1" << false;
        // Other fields of a row without a name lead to the gap as well, because a teacher or a
        // count needs a class to belong to.
        QTest::newRow("class teacher of a row without a name") << 4 << "tbKlLehrer_7"
                                                               << "tbKurz_5" << false;
        QTest::newRow("girls of a row without a name") << 4 << "tbMädchen_30"
                                                       << "tbKurz_5" << false;
        QTest::newRow("filled name stays") << 4 << "tbKurz_3"
                                           << "tbKurz_3" << false;
        QTest::newRow("click on an empty name below two classes") << 2 << "tbKurz_10"
                                                                  << "tbKurz_3" << true;
        QTest::newRow("click on a count of a row without a name") << 2 << "tbSchüler_12"
                                                                  << "tbKurz_3" << true;
    }

    void emptyRowsAreEnteredAtTheFirstGap()
    {
        QFETCH(int, klassen);
        QFETCH(QString, betreten);
        QFETCH(QString, erwartet);
        QFETCH(bool, klick);
        klassenSchreiben(klassen);
        oeffnen();
        // A mouse click also places the cursor and reaches the field as an event of its own, while
        // setFocus() moves the focus alone. Both ways must end in the same field.
        if (klick)
            QTest::mouseClick(feld(betreten), Qt::LeftButton);
        else
            feld(betreten)->setFocus(Qt::OtherFocusReason);
        QCOMPARE(fokusName(), erwartet);
        QVERIFY(dialoge_->gezeigt.isEmpty());
        // Only the field that has the focus is highlighted.
        for (QLineEdit* w : f_->findChildren<QLineEdit*>())
            QVERIFY2(w->objectName() == erwartet || !w->hasSelectedText(), qPrintable(w->objectName()));
    }

    void nameIsValidated_data()
    {
        QTest::addColumn<QString>("schulart");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("meldung"); // "" none; a refused name keeps the focus
        QTest::addColumn<QString>("kurz");    // stored and shown afterwards
        QTest::addColumn<QString>("stufe");
        QTest::addColumn<QString>("fokus");
        // Row 3 holds 6a, and 5a already stands in row 1. The message shows the name padded to
        // four characters, which explains the three blanks before "ist". The record keeps 6a with
        // level 6.
        QTest::newRow("duplicate name is refused") << "1" << 3 << "5a"
                                                   << "Klassenbezeichnung 5a   ist|leider schon vorhanden!"
                                                   << "6a  "
                                                   << "6 "
                                                   << "tbKurz_3";
        // The comparison of names is case-sensitive, so 5A is accepted beside 5a and gets level 5
        // too.
        QTest::newRow("5A and 5a differ") << "1" << 4 << "5A"
                                          << ""
                                          << "5A  "
                                          << "5 "
                                          << "tbKlLehrer_4";
        // The number is found behind a leading letter: R11A gives 11, which is above 10. Row 4 was
        // empty before, so its record stays blank with level "0 ".
        QTest::newRow("level 11 is refused in a Realschule")
            << "1" << 4 << "R11A"
            << "Bitte ändern Sie die Klassenbezeichnung so,|dass die Klassenstufe nicht größer als 10 wird!"
            << "    "
            << "0 "
            << "tbKurz_4";
        QTest::newRow("level 5 is refused in a Grundschule")
            << "4" << 4 << "5c"
            << "Bitte ändern Sie die Klassenbezeichnung so,|dass die Klassenstufe nicht größer als 4 wird!"
            << "    "
            << "0 "
            << "tbKurz_4";
        // With type 5, level 13 is accepted and fills the two characters of the level field
        // completely.
        QTest::newRow("school type 5 has no limit") << "5" << 4 << "13"
                                                    << ""
                                                    << "13  "
                                                    << "13"
                                                    << "tbKlLehrer_4";
        QTest::newRow("a name without digits has level 0") << "1" << 4 << "Abc"
                                                           << ""
                                                           << "Abc "
                                                           << "0 "
                                                           << "tbKlLehrer_4";
        // Row 3 still holds 6a. An empty name in row 2 would put a gap between classes, so 5b
        // stays on disk and the focus stays in the field.
        QTest::newRow("clearing a name before a filled row is refused")
            << "1" << 2 << ""
            << "Vor dem Verlassen sollte eine Klasse|eingegeben oder die Zeile gelöscht werden!"
            << "5b  "
            << "5 "
            << "tbKurz_2";
        // No class follows row 3, so emptying it leaves no gap. Row 3 then is the first empty row
        // itself, which is why the focus comes back to its name instead of moving on to the
        // teacher.
        QTest::newRow("clearing the last class is accepted") << "1" << 3 << ""
                                                             << ""
                                                             << "    "
                                                             << "0 "
                                                             << "tbKurz_3";
    }

    void nameIsValidated()
    {
        QFETCH(QString, schulart);
        QFETCH(int, zeile);
        QFETCH(QString, eingabe);
        QFETCH(QString, meldung);
        QFETCH(QString, kurz);
        QFETCH(QString, stufe);
        QFETCH(QString, fokus);
        // Set before the window opens. The three prepared rows carry type 1 in any case, so the
        // effect of the profile shows in row 4, where a new class is entered.
        Profil.Schulart = schulart;
        klassenSchreiben({klassenzeile("5a"), klassenzeile("5b"), klassenzeile("6a", "Mu", "Kr", "R1")});
        oeffnen();
        const QString name = QStringLiteral("tbKurz_%1").arg(zeile);
        tippen(name, eingabe);
        QCOMPARE(dialoge_->letzterText(), meldung);
        QCOMPARE(fokusName(), fokus); // a refused name keeps it, an emptied row takes it back
        // A cleared field may show an empty text where the record holds four blanks. Padding the
        // shown text to four characters makes both comparable with the same expected value.
        QCOMPARE(feld(name)->text().leftJustified(4), kurz);
        const KlasseSatz k = klasseAufPlatte(zeile);
        QCOMPARE(k.Kurz, kurz);
        QCOMPARE(k.KlStufe, stufe);
        // A new class in row 4 takes over the profile's school type. For a refused name nothing
        // was stored, and rows 2 and 3 had their type already, so those cases are left out.
        if (meldung.isEmpty() && zeile == 4)
            QCOMPARE(k.Schulart.trimmed(), schulart);
        if (zeile == 3) // the row keeps its other fields whatever happens to the name
            QCOMPARE(k.KlLehrer, QStringLiteral("Mu  "));
    }

    void schoolTypeQuestionSetsTheClassSchoolType_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("abgelehnt");
        QTest::newRow("Förderschule") << 3 << false;
        QTest::newRow("Grundschule refuses level 7") << 4 << true;
    }

    void schoolTypeQuestionSetsTheClassSchoolType()
    {
        QFETCH(int, option);
        QFETCH(bool, abgelehnt);
        // With "J" the grid asks for the school type of a new class instead of taking it from the
        // profile.
        Profil.MehrereSchularten = QStringLiteral("J");
        klassenSchreiben({klassenzeile("5a")});
        oeffnen();
        int vorgewaehlt = 0;
        // The script is queued before the name is typed, because the question opens and has to be
        // answered while tippen() is still running. The lambda holds references to locals, which
        // is fine as long as the question appears within this test.
        dialoge_->fenster << [&](Fenster& fenster) {
            // The cast is not checked at run time, so it relies on frmAnfrage being the window
            // that opens first. Its name is compared after tippen() has returned.
            auto& frage = static_cast<frmAnfrage&>(fenster);
            for (int i = 1; i <= 5; ++i)
                if (frage.opSchulart(i)->isChecked())
                    vorgewaehlt = i;
            QTest::mouseClick(frage.opSchulart(option), Qt::LeftButton);
            QTest::mouseClick(frage.cmdFertig, Qt::LeftButton);
        };
        tippen(QStringLiteral("tbKurz_2"), QStringLiteral("7a"));
        QCOMPARE(dialoge_->fensterGezeigt, QStringList({"frmAnfrage"}));
        QCOMPARE(vorgewaehlt, 1); // the profile's school type for a new class
        // Type 4 ends at level 4, so 7a is refused and the record of row 2 keeps the "0 " of an
        // empty row. Type 3 accepts 7a and is stored as "3 ".
        QCOMPARE(klasseAufPlatte(2).Schulart, abgelehnt ? QStringLiteral("0 ") : QStringLiteral("%1 ").arg(option));
        // The question is recorded in fensterGezeigt, not in gezeigt. One entry here is therefore
        // the refusal message alone.
        QCOMPARE(dialoge_->gezeigt.size(), abgelehnt ? 1 : 0);
    }

    void renameIsCarriedIntoTheTeacherRecords_data() { Testhilfen::jaNeinZeilen(); }

    void renameIsCarriedIntoTheTeacherRecords()
    {
        // The column "ja" comes from Testhilfen::jaNeinZeilen(), so its name and type must match
        // there and here.
        QFETCH(bool, ja);
        klassenSchreiben({klassenzeile("5a", "Mu", "Kr"), klassenzeile("6a", "Sch")});
        LehrerSatz mu = lehrerMitName("Mu");
        mu.Klassenlehrer = QStringLiteral("5a  ");
        // The sign is planted in two kinds of places: as class teacher or deputy link, and inside
        // the teaching assignments (Klasse for Mu, KlassePlan for Kr). The answer to the question
        // affects the second kind.
        mu.Lehrauftrag[1].Klasse[1] = QStringLiteral("5a  ");
        LehrerSatz kr = lehrerMitName("Kr");
        kr.VertreterKlasse = QStringLiteral("5a  ");
        kr.Lehrauftrag[2].KlassePlan[3] = QStringLiteral("5a  ");
        lehrerSchreiben({mu, kr, lehrerMitName("Sch")});
        oeffnen();
        // Answers are queued before the action that asks, since the dialog is answered from this
        // list while the field is being left.
        dialoge_->antworten << (ja ? Antwort::Ja : Antwort::Nein);
        tippen(QStringLiteral("tbKurz_1"), QStringLiteral("5b"));
        QCOMPARE(dialoge_->gezeigt.size(), 1);
        QCOMPARE(dialoge_->letzterText(),
                 QStringLiteral("Soll das Kurzzeichen 5a   wirklich|überall in 5b umbenannt werden?"));
        QCOMPARE(dialoge_->gezeigt[0].titel, QStringLiteral("Anfrage"));
        // The class record and the two direct links take the new name even after No, as they would
        // otherwise point to a class that no longer exists. No leaves just the entries in the
        // teaching assignments at 5a.
        QCOMPARE(klasseAufPlatte(1).Kurz, QStringLiteral("5b  "));
        QCOMPARE(lehrerAufPlatte(1).Klassenlehrer, QStringLiteral("5b  "));
        QCOMPARE(lehrerAufPlatte(2).VertreterKlasse, QStringLiteral("5b  "));
        QCOMPARE(lehrerAufPlatte(1).Lehrauftrag[1].Klasse[1], ja ? QStringLiteral("5b  ") : QStringLiteral("5a  "));
        QCOMPARE(lehrerAufPlatte(2).Lehrauftrag[2].KlassePlan[3], ja ? QStringLiteral("5b  ") : QStringLiteral("5a  "));
        // Class 6a names Sch as its teacher, but Sch's record was written without the link. It
        // stays blank, which shows that a rename updates the links of its own class and does not
        // rebuild the others.
        QCOMPARE(lehrerAufPlatte(3).Klassenlehrer, QStringLiteral("    "));
    }

    // The teacher grid renames Mu to MUE (the class records with it) while the class grid is open:
    // once active again the class grid shows and offers MUE, leaving the field asks nothing, and
    // what is being typed stays.
    void teacherRenamedElsewhereShowsWhenTheGridIsNextActive()
    {
        klassenSchreiben({klassenzeile("5a", "Mu", "Kr")});
        oeffnen();
        // R2 is typed but the field is not left, so at this point the text exists in the field
        // alone. Reloading on activation must not replace it.
        feld(QStringLiteral("tbKlRaum_1"))->setFocus();
        QTest::keyClicks(feld(QStringLiteral("tbKlRaum_1")), QStringLiteral("R2"));

        LehrerSatz mu = lehrerAufPlatte(1);
        mu.Kurz = QStringLiteral("MUE ");
        // Written straight to disk, past the open window, the way another grid would do it. The
        // class record is changed along with the teacher so that both sides of the link agree.
        Satzdatei(PfadLEH, LehrerSatz::Laenge).schreiben(1, mu);
        KlasseSatz k = klasseAufPlatte(1);
        k.KlLehrer = QStringLiteral("MUE ");
        Satzdatei(PfadDAT, KlasseSatz::Laenge).schreiben(1, k);
        // Activating a second window takes the activation away from the grid; giving it back is
        // what makes the grid read the files again.
        QWidget anderes;
        QVERIFY(Testhilfen::aktivieren(&anderes));
        QVERIFY(Testhilfen::aktivieren(f_));

        QCOMPARE(feld(QStringLiteral("tbKlLehrer_1"))->text(), QStringLiteral("MUE "));
        QVERIFY(f_->libLehrer->item(0)->text().startsWith(QStringLiteral("MUE \tMüller")));
        QCOMPARE(fokusName(), QStringLiteral("tbKlRaum_1"));
        QCOMPARE(feld(QStringLiteral("tbKlRaum_1"))->text(), QStringLiteral("R2"));

        // Moving the focus away leaves the room field, and this is when R2 is stored, as the last
        // check confirms. MUE is accepted without a message because the reloaded teacher list
        // contains it.
        feld(QStringLiteral("tbKlLehrer_1"))->setFocus();
        QTest::keyClick(feld(QStringLiteral("tbKlLehrer_1")), Qt::Key_Tab);
        QCOMPARE(fokusName(), QStringLiteral("tbVertreter_1"));
        QVERIFY(dialoge_->gezeigt.isEmpty());
        QCOMPARE(klasseAufPlatte(1).KlLehrer, QStringLiteral("MUE "));
        QCOMPARE(klasseAufPlatte(1).KlRaum, QStringLiteral("R2  "));
    }

    void teacherAndRoomFieldsKeepTheTeacherLinks()
    {
        klassenSchreiben({klassenzeile("5a", "Mu", "Kr")});
        LehrerSatz mu = lehrerMitName("Mu");
        mu.Klassenlehrer = QStringLiteral("5a  ");
        LehrerSatz kr = lehrerMitName("Kr");
        kr.VertreterKlasse = QStringLiteral("5a  ");
        lehrerSchreiben({mu, kr, lehrerMitName("Sch"), lehrerMitName("AB"), lehrerMitName("Wolf")});
        oeffnen();

        // Entering the field and going away without an accepted change keeps the link.
        feld(QStringLiteral("tbKlLehrer_1"))->setFocus();
        QCOMPARE(lehrerAufPlatte(1).Klassenlehrer, QStringLiteral("5a  "));

        // XY is no known teacher, so nothing is stored: the record keeps Mu, Mu keeps the class,
        // and the whole padded entry is selected so that typing replaces it.
        tippen(QStringLiteral("tbKlLehrer_1"), QStringLiteral("XY"));
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Lehrer XY ist nicht in der Lehrerliste enthalten!"));
        QCOMPARE(dialoge_->gezeigt.last().titel, QStringLiteral("Bedauerlich, aber wahr..."));
        QCOMPARE(fokusName(), QStringLiteral("tbKlLehrer_1"));
        QCOMPARE(feld(QStringLiteral("tbKlLehrer_1"))->selectedText(), QStringLiteral("XY  "));
        QCOMPARE(klasseAufPlatte(1).KlLehrer, QStringLiteral("Mu  "));
        QCOMPARE(lehrerAufPlatte(1).Klassenlehrer, QStringLiteral("5a  "));

        // Six characters keep their first four; the old class teacher loses the class.
        tippen(QStringLiteral("tbKlLehrer_1"), QStringLiteral("Wolfgang"));
        // The entry is cut before it is looked up: "Wolfgang" becomes "Wolf", which is record 5.
        // The link then moves from record 1 (Mu) to record 5.
        QCOMPARE(feld(QStringLiteral("tbKlLehrer_1"))->text(), QStringLiteral("Wolf"));
        QCOMPARE(klasseAufPlatte(1).KlLehrer, QStringLiteral("Wolf"));
        QCOMPARE(lehrerAufPlatte(5).Klassenlehrer, QStringLiteral("5a  "));
        QCOMPARE(lehrerAufPlatte(1).Klassenlehrer, QStringLiteral("    "));

        // The deputy link moves in the same way, from record 2 (Kr) to record 4 (AB), and leaves
        // the class teacher link alone.
        tippen(QStringLiteral("tbVertreter_1"), QStringLiteral("AB"));
        QCOMPARE(klasseAufPlatte(1).Vertreter, QStringLiteral("AB  "));
        QCOMPARE(lehrerAufPlatte(2).VertreterKlasse, QStringLiteral("    "));
        QCOMPARE(lehrerAufPlatte(4).VertreterKlasse, QStringLiteral("5a  "));

        // An empty field is accepted and stored blank.
        tippen(QStringLiteral("tbVertreter_1"), QString());
        QCOMPARE(klasseAufPlatte(1).Vertreter, QStringLiteral("    "));
        QCOMPARE(lehrerAufPlatte(4).VertreterKlasse, QStringLiteral("    "));

        tippen(QStringLiteral("tbKlRaum_1"), QStringLiteral("R9"));
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Raum R9 ist nicht in der Raumliste enthalten!"));
        QCOMPARE(fokusName(), QStringLiteral("tbKlRaum_1"));
        tippen(QStringLiteral("tbKlRaum_1"), QStringLiteral("R1"));
        QCOMPARE(klasseAufPlatte(1).KlRaum, QStringLiteral("R1  "));
        // The accepted room lets the focus leave the room field, and the room list is disabled
        // with it.
        QVERIFY(!f_->libRäume->isEnabled());
    }

    void yearChangedElsewhereDoesNotRedirectTheWindowsWrites()
    {
        klassenSchreiben({klassenzeile("5a")});
        oeffnen();
        umgebung_->versatzSetzen(1); // the main menu selects the next year
        tippen(QStringLiteral("tbKlLehrer_1"), QStringLiteral("Kr"));
        // The year has to be switched back before the checks, because klasseAufPlatte() and
        // lehrerAufPlatte() read through the global paths as they are when called.
        umgebung_->versatzSetzen(0);
        QCOMPARE(klasseAufPlatte(1).KlLehrer, QStringLiteral("Kr  "));
        QCOMPARE(lehrerAufPlatte(2).Klassenlehrer, QStringLiteral("5a  "));
        // No teacher file for the next year may appear: the window goes on writing to the year it
        // was opened with.
        QVERIFY(!QFile::exists(umgebung_->daten(QStringLiteral("LEH2027_28.PVQ"))));
    }

    void pupilCountsGiveTheTotal_data()
    {
        QTest::addColumn<QString>("jungen");
        QTest::addColumn<QString>("maedchen");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("abgelehnt"); // the field that keeps the focus, "" none
        QTest::addColumn<QStringList>("gespeichert");
        QTest::newRow("12 + 11") << "12"
                                 << "11"
                                 << ""
                                 << "" << QStringList{"12", "11", "23"};
        // The class limit only warns. 20 + 14 = 34 is above 33, yet all three numbers are stored
        // and the focus is not held back.
        QTest::newRow("20 + 14 above the Klassenteiler") << "20"
                                                         << "14"
                                                         << "Die Schülerzahl übersteigt den Klassenteiler 33!"
                                                         << "" << QStringList{"20", "14", "34"};
        QTest::newRow("an empty count becomes 0") << ""
                                                  << "11"
                                                  << ""
                                                  << "" << QStringList{"0 ", "11", "11"};
        // The boys are refused first, so the girls' value 3 is not typed in this case. The boys'
        // message ends in dots and the girls' in an exclamation mark, which tells the two checks
        // apart.
        QTest::newRow("negative boys are refused") << "-5"
                                                   << "3"
                                                   << "Eingabe keine Zahl..."
                                                   << "tbSchüler_1" << QStringList{"0 ", "0 ", "0 "};
        // The boys were accepted before the girls are refused, so 4 is already stored both as the
        // count and as the total.
        QTest::newRow("negative girls are refused") << "4"
                                                    << "-3"
                                                    << "Eingabe keine Zahl!"
                                                    << "tbMädchen_1" << QStringList{"4 ", "0 ", "4 "};
        QTest::newRow("1a in the boys' field") << "1a"
                                               << ""
                                               << "Eingabe keine Zahl..."
                                               << "tbSchüler_1" << QStringList{"0 ", "0 ", "0 "};
        QTest::newRow("1a in the girls' field") << "4"
                                                << "1a"
                                                << "Eingabe keine Zahl!"
                                                << "tbMädchen_1" << QStringList{"4 ", "0 ", "4 "};
        // A count or total has two characters in the record. 99 + 1 = 100 would need three, so the
        // girls are refused and the total stays at the 99 stored after the boys.
        QTest::newRow("a total of 100 cannot be stored")
            << "99"
            << "1"
            << "Die Schülerzahl 100 kann nicht gespeichert werden!|Eine Klasse kann höchstens 99 Schüler haben."
            << "tbMädchen_1" << QStringList{"99", "0 ", "99"};
    }

    void pupilCountsGiveTheTotal()
    {
        QFETCH(QString, jungen);
        QFETCH(QString, maedchen);
        QFETCH(QString, meldung);
        QFETCH(QString, abgelehnt);
        // This local hides the function gespeichert() for the rest of the test, so records have to
        // be built through klassenzeile() here.
        QFETCH(QStringList, gespeichert);
        klassenSchreiben({klassenzeile("5a")});
        oeffnen();
        tippen(QStringLiteral("tbSchüler_1"), jungen);
        // After refused boys the focus is still in their field, and typing the girls would test
        // something else. Otherwise Tab must have led to the girls, whose content is replaced by
        // keys without setting the focus again.
        if (abgelehnt != QStringLiteral("tbSchüler_1")) {
            QCOMPARE(fokusName(), QStringLiteral("tbMädchen_1"));
            QTest::keyClick(feld(QStringLiteral("tbMädchen_1")), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(feld(QStringLiteral("tbMädchen_1")), Qt::Key_Delete);
            QTest::keyClicks(feld(QStringLiteral("tbMädchen_1")), maedchen);
            QTest::keyClick(feld(QStringLiteral("tbMädchen_1")), Qt::Key_Tab);
        }
        QCOMPARE(dialoge_->letzterText(), meldung);
        if (!abgelehnt.isEmpty())
            QCOMPARE(fokusName(), abgelehnt);
        const KlasseSatz k = klasseAufPlatte(1);
        // The extra parentheses are needed because the preprocessor does not treat braces as
        // grouping: without them the commas in the list would split the macro's arguments.
        QCOMPARE((QStringList{k.Jungen, k.Maedchen, k.Schueler}), gespeichert);
        // The field named tbJungen_1 shows the total, while the boys are entered in tbSchüler_1.
        // It shows the number without padding, hence the trimming.
        if (abgelehnt.isEmpty())
            QCOMPARE(feld(QStringLiteral("tbJungen_1"))->text(), gespeichert[2].trimmed());
    }

    void deleteMovesClassesAndTheirCells_data()
    {
        // With 30 columns the class rows fill the whole plan file, with 25 they end at record
        // 1150. The second case covers the records behind the rows.
        QTest::addColumn<int>("p");
        QTest::newRow("ProfilZahl 30") << 30;
        QTest::newRow("ProfilZahl 25") << 25;
    }

    void deleteMovesClassesAndTheirCells()
    {
        QFETCH(int, p);
        ProfilZahl = int16_t(p);
        klassenSchreiben(10);
        lehrerSchreiben({lehrerMitName("L3"), lehrerMitName("V3"), lehrerMitName("L4")});
        LehrerSatz l3 = lehrerMitName("L3"), v3 = lehrerMitName("V3");
        // L3 and V3 belong to the class that is deleted, L4 to the one that moves up into its row.
        // Their links are checked separately at the end.
        l3.Klassenlehrer = v3.VertreterKlasse = QStringLiteral("K3  ");
        LehrerSatz l4 = lehrerMitName("L4");
        l4.Klassenlehrer = QStringLiteral("K4  ");
        lehrerSchreiben({l3, v3, l4});
        Testhilfen::dateiSchreiben(PfadLAP, zellen(10, p));
        const QByteArray datVorher = Testhilfen::dateiInhalt(PfadDAT);
        oeffnen();

        feld(QStringLiteral("tbKurz_3"))->setFocus();
        // K1 already exists in row 1, so this text could not be stored. The delete button must
        // still work, and its question names the stored class K3, not the typed text.
        QTest::keyClicks(feld(QStringLiteral("tbKurz_3")), QStringLiteral("K1")); // a refused name can be deleted
        dialoge_->antworten << Antwort::Nein;
        klicken(1);
        QCOMPARE(dialoge_->letzterText(),
                 QStringLiteral("Soll Klasse 'K3  ' aus der |Liste gelöscht werden?|Damit gehen ALLE Daten dieser "
                                "Klasse verloren!!!"));
        QCOMPARE(dialoge_->gezeigt.last().titel, QStringLiteral("Kleine Anfrage!"));
        QCOMPARE(Testhilfen::dateiInhalt(PfadDAT), datVorher);

        dialoge_->antworten << Antwort::Ja;
        klicken(1);
        // Two messages are the two delete questions. A third would mean that the typed duplicate
        // had been checked on the way to the button.
        QCOMPARE(dialoge_->gezeigt.size(), 2);
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_3"));
        QCOMPARE(feld(QStringLiteral("tbKurz_3"))->text(), QStringLiteral("K4  "));
        QCOMPARE(feld(QStringLiteral("tbKlLehrer_3"))->text(), QStringLiteral("L4  "));
        QCOMPARE(feld(QStringLiteral("tbKurz_10"))->text(), QStringLiteral("    "));
        QCOMPARE(feld(QStringLiteral("tbJungen_10"))->text(), QStringLiteral("0")); // numbers stand unpadded

        // Row 2 lies above the deletion and stays. Rows 4 to 10 move up by one, so K10 is now in
        // row 9 and row 10 is empty. Whole records are compared, which includes the lesson set by
        // klassenzeile().
        QCOMPARE(klasseAufPlatte(2), klassenzeile("K2", "L2", "V2"));
        QCOMPARE(klasseAufPlatte(3), klassenzeile("K4", "L4", "V4")); // with its timetable
        QCOMPARE(klasseAufPlatte(9), klassenzeile("K10", "L10", "V10"));
        QCOMPARE(klasseAufPlatte(10), klassenzeile(QString()));
        // The working groups are not part of the 46 class rows. If they moved up too, record 47
        // would hold AgK2.
        QCOMPARE(klasseAufPlatte(47).Kurz, QStringLiteral("AGKl"));
        QCOMPARE(klasseAufPlatte(48).Kurz, QStringLiteral("AgK2"));
        QVERIFY(Testhilfen::dateiInhalt(PfadDAT).endsWith(anhang));
        QCOMPARE(Testhilfen::dateiInhalt(PfadDAT).size(), datVorher.size());

        QCOMPARE(zelle(2, 1, p), QStringLiteral("2:1"));
        // The cells of old row 4 now stand in row 3. With p = 25, record 3 * 25 + 1 = 76 has moved
        // to record 2 * 25 + 1 = 51.
        QCOMPARE(zelle(3, 1, p), QStringLiteral("4:1"));
        QCOMPARE(zelle(3, p, p), QStringLiteral("4:%1").arg(p));
        QCOMPARE(zelle(9, 7, p), QStringLiteral("10:7"));
        QCOMPARE(zelle(10, 1, p), QString());
        QCOMPARE(zelle(46, p, p), QString());
        // The file keeps its 1380 records of 16 bytes; the freed row is blanked at the end of the
        // class rows, not cut off.
        QCOMPARE(Testhilfen::dateiInhalt(PfadLAP).size(), 1380 * 16);
        // With 30 columns record 1380 is cell (46, 30) and so part of the moved area. With 25 it
        // lies behind the class rows and must still carry its mark.
        if (p < 30)
            QCOMPARE(satzAusDatei<LehrauftragsplanSatz>(PfadLAP, 1380).Eintrag[4], QStringLiteral("frei"));

        QCOMPARE(lehrerAufPlatte(1).Klassenlehrer, QStringLiteral("    "));
        QCOMPARE(lehrerAufPlatte(2).VertreterKlasse, QStringLiteral("    "));
        // The link holds the class name, not the row number, so moving K4 from row 4 to row 3
        // needs no change in L4's record.
        QCOMPARE(lehrerAufPlatte(3).Klassenlehrer, QStringLiteral("K4  "));

        // The deletion cleared the name flag: leaving the moved name asks nothing.
        QTest::keyClick(feld(QStringLiteral("tbKurz_3")), Qt::Key_Tab);
        QCOMPARE(dialoge_->gezeigt.size(), 2);
    }

    void deletingAnEmptyRowAsksTheShortQuestion()
    {
        klassenSchreiben(2);
        oeffnen();
        // Row 3 is the first empty row below two classes, so the focus may stay there and the row
        // can be deleted.
        feld(QStringLiteral("tbKurz_3"))->setFocus();
        dialoge_->antworten << Antwort::Ja;
        klicken(1);
        QCOMPARE(dialoge_->letzterText(),
                 QStringLiteral("Es ist keine Klasse eingegeben. Soll die Zeile aus der |Liste gelöscht werden?"));
        QCOMPARE(klasseAufPlatte(2).Kurz, QStringLiteral("K2  "));
        // The assignment-plan file that did not exist is not made here.
        QVERIFY(!QFile::exists(PfadLAP));
    }

    void insertMovesClassesAndTheirCells_data()
    {
        QTest::addColumn<int>("p");
        // With 12 columns the class rows take 46 * 12 = 552 records, so a row step of 30 used by
        // mistake would hit wrong cells.
        QTest::newRow("ProfilZahl 30") << 30;
        QTest::newRow("ProfilZahl 12") << 12;
    }

    void insertMovesClassesAndTheirCells()
    {
        QFETCH(int, p);
        ProfilZahl = int16_t(p);
        klassenSchreiben(10);
        Testhilfen::dateiSchreiben(PfadLAP, zellen(10, p));
        oeffnen();
        klicken(3); // leaving row 1's name makes it the current row

        // Inserting loses no data as long as row 46 is free, so no question is asked.
        QVERIFY(dialoge_->gezeigt.isEmpty());
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_1"));
        QCOMPARE(feld(QStringLiteral("tbKurz_2"))->text(), QStringLiteral("K1  "));
        QCOMPARE(klasseAufPlatte(1), klassenzeile(QString()));
        QCOMPARE(klasseAufPlatte(2), klassenzeile("K1", "L1", "V1"));
        QCOMPARE(klasseAufPlatte(11), klassenzeile("K10", "L10", "V10"));
        QCOMPARE(klasseAufPlatte(47).Kurz, QStringLiteral("AGKl"));
        QVERIFY(Testhilfen::dateiInhalt(PfadDAT).endsWith(anhang));
        // The inserted row must be blank in all p columns. The former cells of row 1 would
        // otherwise stay behind and belong to the new class.
        for (int c = 1; c <= p; ++c)
            QCOMPARE(zelle(1, c, p), QString());
        QCOMPARE(zelle(2, 1, p), QStringLiteral("1:1"));
        // The last cell of the last class: with p = 12 it moves from record 9 * 12 + 12 = 120 to
        // record 10 * 12 + 12 = 132.
        QCOMPARE(zelle(11, p, p), QStringLiteral("10:%1").arg(p));
        QCOMPARE(zelle(12, 1, p), QString());

        // The empty row cannot be left while the row below holds a class.
        QTest::keyClick(feld(QStringLiteral("tbKurz_1")), Qt::Key_Tab);
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_1"));
        QVERIFY(dialoge_->letzterText().startsWith(QStringLiteral("Vor dem Verlassen sollte eine Klasse")));
        tippen(QStringLiteral("tbKurz_1"), QStringLiteral("5n"));
        QCOMPARE(klasseAufPlatte(1).Kurz, QStringLiteral("5n  "));
    }

    void insertIsRefusedWhenRow46HoldsAClass()
    {
        // All 46 rows are filled. Moving them down would push K46 out of the class rows, so the
        // operation has to be refused before either file is touched.
        klassenSchreiben(46);
        Testhilfen::dateiSchreiben(PfadLAP, zellen(46, 30));
        const QByteArray datVorher = Testhilfen::dateiInhalt(PfadDAT);
        const QByteArray lapVorher = Testhilfen::dateiInhalt(PfadLAP);
        oeffnen();
        feld(QStringLiteral("tbKurz_3"))->setFocus();
        klicken(3);
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Es kann keine Zeile eingefügt werden: alle 46 Zeilen sind "
                                                         "belegt!|Bitte löschen Sie zuerst die Klasse in Zeile 46."));
        QCOMPARE(Testhilfen::dateiInhalt(PfadDAT), datVorher);
        QCOMPARE(Testhilfen::dateiInhalt(PfadLAP), lapVorher);
        QCOMPARE(feld(QStringLiteral("tbKurz_46"))->text(), QStringLiteral("K46 "));
    }

    void failedRowOperationLeavesBothFilesAsTheyWere()
    {
        klassenSchreiben(5);
        LehrerSatz l2 = lehrerMitName("L2");
        l2.Klassenlehrer = QStringLiteral("K2  ");
        lehrerSchreiben({lehrerMitName("L1"), l2});
        // A directory at the path of the plan file makes opening it as a file fail on any
        // platform. It can be created because init() writes no plan file.
        QVERIFY(QDir().mkpath(PfadLAP)); // cannot be read or written as a file
        const QByteArray datVorher = Testhilfen::dateiInhalt(PfadDAT);
        oeffnen();
        feld(QStringLiteral("tbKurz_2"))->setFocus();
        dialoge_->antworten << Antwort::Ja;
        // The class file and the plan file must change together. As the plan cannot be processed,
        // the classes, the teacher links and the display all have to stay as they were.
        klicken(1);
        QVERIFY(dialoge_->letzterText().startsWith(QStringLiteral("Problem entdeckt in FrmKlassen:cmdAktion_Click|")));
        QCOMPARE(Testhilfen::dateiInhalt(PfadDAT), datVorher);
        QVERIFY(QFileInfo(PfadLAP).isDir());
        QCOMPARE(lehrerAufPlatte(2).Klassenlehrer, QStringLiteral("K2  "));
        QCOMPARE(feld(QStringLiteral("tbKurz_2"))->text(), QStringLiteral("K2  "));

        klicken(3);
        // Three messages: the delete question, its error report, and the error report of the
        // insertion, which asks nothing beforehand.
        QCOMPARE(dialoge_->gezeigt.size(), 3);
        QCOMPARE(Testhilfen::dateiInhalt(PfadDAT), datVorher);
    }

    void closingRebuildsTheTeacherLinks_data()
    {
        QTest::addColumn<bool>("knopf"); // the close button, else the window's close box
        QTest::newRow("close button") << true;
        QTest::newRow("close box") << false;
    }

    void closingRebuildsTheTeacherLinks()
    {
        QFETCH(bool, knopf);
        // The rows cover the cases of the rebuild: Mu leads two classes and is deputy in a third,
        // row 5 is empty, and 7a stands behind that gap. The class 9z in the teacher records does
        // not exist and marks links that were not rewritten.
        klassenSchreiben({klassenzeile("5a", "Mu"), klassenzeile("5b", "Kr", "Mu"), klassenzeile("6a", "Sch"),
                          klassenzeile("6b", "Mu"), klassenzeile(QString()), klassenzeile("7a", "Xy")});
        LehrerSatz mu = lehrerMitName("Mu", "Müller");
        mu.Klassenlehrer = QStringLiteral("9z  ");
        LehrerSatz sch = lehrerMitName("Sch");
        sch.VertreterKlasse = QStringLiteral("9z  ");
        LehrerSatz frei = lehrerMitName("Frei");
        frei.Klassenlehrer = QStringLiteral("9z  ");
        LehrerSatz xy = lehrerMitName("Xy");
        xy.Klassenlehrer = QStringLiteral("9z  ");
        lehrerSchreiben({mu, lehrerMitName("Kr"), sch, frei, lehrerMitName(QString()), xy});
        oeffnen();
        if (knopf)
            klicken(0);
        else
            f_->close();
        // The closed window is not gone until deferred deletion has been carried out. Only then
        // can f_ be expected to be null.
        Testhilfen::entladeneFreigeben();
        QVERIFY(!f_);
        // The close box ends the window without the rebuild, so the old 9z is still there. The
        // remaining checks belong to the close button.
        if (!knopf) {
            QCOMPARE(lehrerAufPlatte(1).Klassenlehrer, QStringLiteral("9z  "));
            return;
        }
        // Mu leads 5a and 6b. A teacher record has room for one class, and the rows are gone
        // through from top to bottom, so 6b replaces 5a.
        QCOMPARE(lehrerAufPlatte(1).Klassenlehrer, QStringLiteral("6b  ")); // the last class in row order
        QCOMPARE(lehrerAufPlatte(1).VertreterKlasse, QStringLiteral("5b  "));
        QCOMPARE(lehrerAufPlatte(1).Name.trimmed(), QStringLiteral("Müller"));
        QCOMPARE(lehrerAufPlatte(2).Klassenlehrer, QStringLiteral("5b  "));
        QCOMPARE(lehrerAufPlatte(3).Klassenlehrer, QStringLiteral("6a  "));
        QCOMPARE(lehrerAufPlatte(3).VertreterKlasse, QStringLiteral("    "));
        // Frei appears in no class, so the old link is cleared instead of being left as it was.
        QCOMPARE(lehrerAufPlatte(4).Klassenlehrer, QStringLiteral("    "));
        // Teachers after the first empty one and classes after the first empty row are not looked at.
        QCOMPARE(lehrerAufPlatte(6).Klassenlehrer, QStringLiteral("9z  "));
        QVERIFY(Fenster::geladene().isEmpty());
    }

    void pickListsFillTheFieldLeftLast()
    {
        // Eight classes, so that row 7 has a name. In a row without one the focus would be sent to
        // the first gap and the list would fill another field.
        klassenSchreiben(8);
        oeffnen();
        feld(QStringLiteral("tbVertreter_7"))->setFocus();
        QVERIFY(f_->libLehrer->isEnabled());
        QListWidget* liste = f_->libLehrer;
        // Entry 3 counts from 0 and is AB, the fourth teacher written by init(). The double-click
        // gives the focus to the list, yet the sign must go into the field that had it before.
        Testhilfen::zeileDoppelklicken(liste, 3);
        QCOMPARE(fokusName(), QStringLiteral("tbVertreter_7"));
        QCOMPARE(feld(QStringLiteral("tbVertreter_7"))->text(), QStringLiteral("AB  "));
        QCOMPARE(liste->currentRow(), -1);
        QTest::keyClick(feld(QStringLiteral("tbVertreter_7")), Qt::Key_Tab);
        QCOMPARE(klasseAufPlatte(7).Vertreter, QStringLiteral("AB  "));
        QCOMPARE(lehrerAufPlatte(4).VertreterKlasse, QStringLiteral("K7  "));
        // Tab has moved the focus on to the room field, where a teacher cannot be picked, so the
        // teacher list is disabled again.
        QVERIFY(!liste->isEnabled());

        QCOMPARE(fokusName(), QStringLiteral("tbKlRaum_7"));
        QListWidget* raeume = f_->libRäume;
        Testhilfen::zeileDoppelklicken(raeume, 1);
        QCOMPARE(fokusName(), QStringLiteral("tbKlRaum_7"));
        QTest::keyClick(feld(QStringLiteral("tbKlRaum_7")), Qt::Key_Tab);
        QCOMPARE(klasseAufPlatte(7).KlRaum, QStringLiteral("R2  "));
        QVERIFY(dialoge_->gezeigt.isEmpty());
    }

    void buttonsAndDoubleClick()
    {
        klassenSchreiben({klassenzeile("5a"), klassenzeile("5b")});
        oeffnen();

        QTest::mouseDClick(feld(QStringLiteral("tbKurz_2")), Qt::LeftButton);
        // The double-click on a name shows the school type as stored, with its padding blank.
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Schulart: 1 "));
        QCOMPARE(dialoge_->gezeigt.last().titel, QString());

        klicken(6);
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Alle Änderungen werden automatisch gespeichert!"));
        QCOMPARE(dialoge_->gezeigt.last().titel, QStringLiteral("Hiweis..."));
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_1"));

        feld(QStringLiteral("tbKlLehrer_2"))->setFocus();
        klicken(5); // no help file installed here: said so, and the focus goes to the current row
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Für diese Programmversion ist keine Hilfe zum Thema 1510 "
                                                         "installiert."));
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_2"));

        // The print button shows the class list of the window's file in the preview.
        frmVorschau* vorschau = vorschauOeffnen(4);
        QVERIFY(vorschau);
        QVERIFY(vorschau->cmdDrucken(0)->isVisible());
        // A reference to the recorded pages, so they are searched before the preview is unloaded
        // at the end of the test.
        const Aufzeichnungsziel& seiten = vorschauSeiten(vorschau);
        QCOMPARE(seiten.textSuchen(QStringLiteral("Klassenliste")).fett, true);
        const Zeichenbefehl klasse5b = seiten.textSuchen(QStringLiteral("5b"));
        QVERIFY(klasse5b.fett);
        QCOMPARE(klasse5b.x1, double((RandX + 10) * Massstab));
        // 5b is the second class, and two row steps of 246 / 61 give about 8.07, so the text is
        // expected at RandY + 29.07 before scaling. The decimal point in 246.0 matters: in
        // integers 492 / 61 would be 8. The tolerance absorbs rounding.
        QVERIFY(qAbs(klasse5b.y1 - (RandY + 21 + 2 * 246.0 / 61) * Massstab) < 1e-3);
        vorschau->entladen();
    }
};

// Supplies main() with an application object for the widgets. The .moc include below it is needed
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestFrmKlassen)
#include "tst_FrmKlassen.moc"
