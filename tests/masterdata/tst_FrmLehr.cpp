// The teacher grid driven offscreen with real key, mouse and focus events; the teacher, absence,
// archive and class files are checked on disk.

#include "core/Dialogdienst.h"
#include "core/Fensterzustand.h"
#include "core/Programm.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "core/Suchen.h"
#include "core/Textroutinen.h"
#include "masterdata/FrmAbwesenheit.h"
#include "masterdata/FrmLehr.h"
#include "masterdata/FrmRestdaten.h"
#include "masterdata/Lehrerregeln.h"
#include "platform/Fenster.h"
#include "platform/SkriptDialoge.h"
#include "platform/Zeichenziel.h"
#include "platform/frmAnfrage.h"
#include "platform/frmListen.h"
#include "printing/frmVorschau.h"
#include "tests/support/Dateistoerung.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"

#include <QDir>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>
#include <cerrno>

using Lehrerregeln::Kurz4;

namespace {

// A teacher with personal data, and an absence record naming him, so that a move shows.
LehrerSatz lehrer(const QString& kurz, const QString& name = QString())
{
    // An empty kurz returns the record as LehrerNeuesJahr leaves it, which is how the rows behind
    // the teachers are built. The other records carry the abbreviation in several fields, so a
    // part that stays behind when a row moves can be told apart.
    LehrerSatz l;
    LehrerNeuesJahr(l, true, QStringLiteral("1"));
    if (kurz.isEmpty())
        return gespeichert(l);
    l.Kurz = Kurz4(kurz);
    l.Anrede = QStringLiteral("F.");
    // A null name gives a made-up one, an empty name stays empty: "A" becomes "Name von A", while
    // "Kr:" splits into "Kr" and "" and makes a teacher without a name.
    l.Name = name.isNull() ? QStringLiteral("Name von ") + kurz : name;
    l.Vorname = QStringLiteral("Vorname ") + kurz;
    l.Bemerkungen = kurz + QStringLiteral(".jpg");
    l.Deputat.RegelStd = QStringLiteral("27.0");
    return gespeichert(l);
}

// The abbreviation is kept as explanation 1 of the absence record and serves as the marker that
// reihe() compares with the teacher in the same row. An empty kurz gives a record without a
// marker.
AbwesenheitSatz abwesenheit(const QString& kurz)
{
    AbwesenheitSatz a = Lehrerregeln::AbwesenheitLeer();
    if (!kurz.isEmpty()) {
        a.Beginn[1] = QStringLiteral("01.02.2026");
        a.Erlaeuterung[1] = kurz;
    }
    return gespeichert(a);
}

// A class whose teacher also teaches it in a lesson, so that a renaming shows in the timetable.
KlasseSatz klasse(const QString& kurz, const QString& lehrer, const QString& vertreter)
{
    KlasseSatz k = Testhilfen::klasse(kurz, lehrer, vertreter);
    // Teacher slot 2 of lesson 3 stands for the whole timetable: the tests read exactly this slot
    // to see whether a renaming or removal got as far as the lessons.
    k.Stunde[3].Lehrer[2] = Kurz4(lehrer);
    return gespeichert(k);
}

} // namespace

// Before each test, init() writes fresh teacher, absence, class and archive files. A test then
// opens the window, queues its answers in dialoge_, acts on the grid and reads the records back
// from disk. Buttons go by number here: 0 prints, 2 removes, 3 inserts, 4 sorts, 6 opens the
// personal data, 7 starts moving and 8 opens the absences. A test that needs other records must
// write them before oeffnen(), because the grid is loaded there.
class TestFrmLehr : public QObject, private Fensterumgebung<FrmLehr>
{
    Q_OBJECT

    // Teachers from row 1 with their absences; names given as "Kurz" or "Kurz:Name".
    void lehrerSchreiben(const QStringList& kuerzel)
    {
        QList<LehrerSatz> leh;
        QList<AbwesenheitSatz> law;
        // Both files get 75 records whatever the list holds. Rows past its end use a list with one
        // null string, so teile[0] exists and yields an empty teacher and an absence without
        // marker.
        for (int i = 0; i < 75; ++i) {
            const QStringList teile = i < kuerzel.size() ? kuerzel[i].split(QLatin1Char(':')) : QStringList{QString()};
            leh << lehrer(teile[0], teile.size() > 1 ? teile[1] : QString());
            law << abwesenheit(teile[0]);
        }
        Testhilfen::dateiSchreiben(PfadLEH, saetzeBytes(leh));
        Testhilfen::dateiSchreiben(PfadLAW, saetzeBytes(law));
    }

    void oeffnen()
    {
        fensterOeffnen();
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_1"));
    }

    // Characters beyond ASCII (umlauts) are typed as key events with their text.
    void tippen(const QString& name, const QString& text)
    {
        Testhilfen::tippen(f_, name, text, {.fokusBleibt = true, .zeichenweise = true});
    }
    // Makes row r the current row: its abbreviation field is entered and the button takes the focus.
    void zeileWaehlen(int r) { feld(QStringLiteral("tbKurz_%1").arg(r))->setFocus(); }

    static LehrerSatz lehrerAufPlatte(int n) { return satzAusDatei<LehrerSatz>(PfadLEH, n); }
    static AbwesenheitSatz abwesenheitAufPlatte(int n) { return satzAusDatei<AbwesenheitSatz>(PfadLAW, n); }
    static QByteArray satzBytes(const QString& pfad, int laenge, int n)
    {
        // Records count from 1 while the file starts at byte 0, so record 2 begins after one
        // record length. Raw bytes also show changes in fields that the tests do not name.
        return Testhilfen::dateiInhalt(pfad).mid(qsizetype(n - 1) * laenge, laenge);
    }
    // The abbreviations of rows 1 to n on disk, each with the marker of its absence record where
    // that does not belong to it.
    static QStringList reihe(int n)
    {
        // A row reads "Kr" when teacher and absence belong together and "Kr/MÜ" when Kr has the
        // absence of MÜ. An empty row with an unmarked absence reads "", so one list comparison
        // checks the order of both files.
        QStringList r;
        for (int i = 1; i <= n; ++i) {
            const QString kurz = lehrerAufPlatte(i).Kurz.trimmed();
            const QString abw = abwesenheitAufPlatte(i).Erlaeuterung[1].trimmed();
            r << (kurz == abw ? kurz : kurz + QLatin1Char('/') + abw);
        }
        return r;
    }

private slots:
    void init()
    {
        aufbauenAlsRealschule();
        // Kr has no name on purpose, because clearing an abbreviation gives a different message
        // with and without a name. The two classes cross over: MÜ leads 5a and deputises in 6a, Kr
        // the other way round.
        lehrerSchreiben({"MÜ:Müller", "Kr:", "Sch:Schmidt"});
        QList<KlasseSatz> klassen{klasse("5a", "MÜ", "Kr"), klasse("6a", "Kr", "MÜ")};
        KlasseSatz leer;
        KlasseNeuesJahr(leer, true);
        // The class file is filled up to 48 records with blank classes, so that the two real ones
        // are records 1 and 2 of a full file.
        while (klassen.size() < 48)
            klassen << leer;
        Testhilfen::dateiSchreiben(PfadDAT, saetzeBytes(klassen));
        // The archive exists but is empty; inserting a row then asks no question unless a test
        // archives somebody first or writes an entry.
        Testhilfen::dateiSchreiben(PfadLAB, QByteArray());
    }

    void cleanup() { abbauen(); }

    // Qt Test pairs this table with the test of the same name without "_data" and runs init() and
    // cleanup() around each row, so no case sees what another one stored.
    void abbreviationIsValidated_data()
    {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("meldung"); // "" none
        QTest::addColumn<QString>("kurz");    // stored afterwards
        QTest::addColumn<QString>("fokus");
        QTest::newRow("new teacher") << 4 << "Neu"
                                     << ""
                                     << "Neu "
                                     << "tbAnrede_4";
        // The duplicate check tells upper and lower case apart: "mü" may stand in row 4 although
        // row 1 holds "MÜ".
        QTest::newRow("mü beside MÜ is accepted") << 4 << "mü"
                                                  << ""
                                                  << "mü  "
                                                  << "tbAnrede_4";
        // The message shows the abbreviation at its stored width of four, so two padding blanks
        // and the blank before "ist" make three.
        QTest::newRow("duplicate is refused") << 4 << "MÜ"
                                              << "Lehrerkurzzeichen MÜ   ist|leider schon vorhanden!"
                                              << "    "
                                              << "tbKurz_4";
        // Row 2 is followed by Sch, so clearing it would leave a gap among the teachers. Since Kr
        // has no name, the message points to removing the row; row 1 below has one and asks for a
        // teacher instead.
        QTest::newRow("emptied before a teacher, no name")
            << 2 << ""
            << "Bitte löschen Sie die leere Zeile vor dem Verlassen mit 'Lehrer entfernen'!"
            << "Kr  "
            << "tbKurz_2";
        QTest::newRow("emptied before a teacher, with name") << 1 << ""
                                                             << "Vor dem Verlassen sollte ein Lehrer|eingegeben werden!"
                                                             << "MÜ  "
                                                             << "tbKurz_1";
        // Accepted; the salutation of a row without abbreviation sends the focus back.
        QTest::newRow("emptied in the last row") << 3 << ""
                                                 << ""
                                                 << "    "
                                                 << "tbKurz_3";
    }
    void abbreviationIsValidated()
    {
        QFETCH(int, zeile);
        QFETCH(QString, eingabe);
        QFETCH(QString, meldung);
        QFETCH(QString, kurz);
        QFETCH(QString, fokus);
        oeffnen();
        QCOMPARE(f_->windowTitle(), QStringLiteral("Lehrer im Schuljahr 2026/27"));
        QCOMPARE(feld(QStringLiteral("tbKurz_1"))->text(), QStringLiteral("MÜ")); // loading trims
        const QString name = QStringLiteral("tbKurz_%1").arg(zeile);
        tippen(name, eingabe);
        QCOMPARE(dialoge_->letzterText(), meldung);
        QCOMPARE(fokusName(), fokus);
        const LehrerSatz l = lehrerAufPlatte(zeile);
        QCOMPARE(l.Kurz, kurz);
        // After a refusal the field must show the stored value again. The text may come trimmed or
        // padded, so it is filled up to four characters before comparing: "MÜ" becomes "MÜ  ".
        if (!meldung.isEmpty())
            QCOMPARE(feld(name)->text().leftJustified(4), zeile == 4 ? QStringLiteral("    ") : kurz);
        if (zeile == 3) // name and salutation stay with a cleared abbreviation
            QCOMPARE(l.Name.trimmed(), QStringLiteral("Schmidt"));
        if (zeile == 4 && meldung.isEmpty())
            QCOMPARE(l.Schulart, QStringLiteral("1 "));
        // Indexed by row less one. The absence has to match the old abbreviation even where a new
        // one was accepted, since typing an abbreviation does not touch that file.
        const QStringList vorher{"MÜ", "Kr", "Sch", ""};
        QCOMPARE(abwesenheitAufPlatte(zeile), abwesenheit(vorher[zeile - 1])); // absences untouched
    }

    // Three teachers are loaded, so row 4 is the first gap. Entering an empty row further down, or
    // another field of row 4 itself, has to end in the abbreviation field of row 4.
    void emptyRowsAreEnteredAtTheFirstGap_data()
    {
        QTest::addColumn<QString>("betreten");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("abbreviation below the teachers") << "tbKurz_10"
                                                         << "tbKurz_4";
        QTest::newRow("name of an empty row") << "tbLang_30"
                                              << "tbKurz_4";
        QTest::newRow("salutation of an empty row") << "tbAnrede_4"
                                                    << "tbKurz_4";
        QTest::newRow("filled abbreviation stays") << "tbKurz_2"
                                                   << "tbKurz_2";
    }
    void emptyRowsAreEnteredAtTheFirstGap()
    {
        QFETCH(QString, betreten);
        QFETCH(QString, erwartet);
        oeffnen();
        fokusPruefen(betreten, erwartet);
        // The focus is redirected without a message.
        QVERIFY(dialoge_->gezeigt.isEmpty());
    }

    // The first letter decides, in either case, and a blank counts as "H.". Row 2 starts out with
    // "F.", so the rows expecting "H." are the ones that prove a change on disk; the others show
    // that the input is brought into its stored form.
    void salutationAndNameAreStored_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("anrede");
        QTest::newRow("f.") << "f."
                            << "F.";
        QTest::newRow("Fr") << "Fr"
                            << "F.";
        QTest::newRow("Frau, cut to the field") << "Frau"
                                                << "F.";
        QTest::newRow("Herr, cut to the field") << "Herr"
                                                << "H.";
        QTest::newRow("blank") << ""
                               << "H.";
    }
    void salutationAndNameAreStored()
    {
        QFETCH(QString, eingabe);
        QFETCH(QString, anrede);
        oeffnen();
        tippen(QStringLiteral("tbAnrede_2"), eingabe);
        QCOMPARE(feld(QStringLiteral("tbAnrede_2"))->text(), anrede);
        QCOMPARE(lehrerAufPlatte(2).Anrede, anrede);
        QCOMPARE(fokusName(), QStringLiteral("tbLang_2"));
        // Kr has an empty name, so the typed text is the complete name afterwards.
        QTest::keyClicks(feld(QStringLiteral("tbLang_2")), QStringLiteral("Krause"));
        QTest::keyClick(feld(QStringLiteral("tbLang_2")), Qt::Key_Return); // Enter moves on like Tab
        // The focus may move only once the event loop has run, hence the waiting comparison.
        // Leaving the name is also what stores it, so the record is read after this line.
        QTRY_COMPARE(fokusName(), QStringLiteral("tbKurz_3"));
        QCOMPARE(lehrerAufPlatte(2).Name, QStringLiteral("Krause              "));
        QCOMPARE(lehrerAufPlatte(2).Vorname.trimmed(), QStringLiteral("Vorname Kr")); // the rest stays
        QVERIFY(dialoge_->gezeigt.isEmpty());
    }

    void unknownSalutationIsRefused()
    {
        oeffnen();
        const QByteArray vorher = satzBytes(PfadLEH, LehrerSatz::Laenge, 2);
        tippen(QStringLiteral("tbAnrede_2"), QStringLiteral("Dr"));
        QCOMPARE(dialoge_->gezeigt.size(), 1);
        QCOMPARE(dialoge_->letzterText(),
                 QStringLiteral("Die Anrede Dr ist unbekannt!|Bitte H (Herr) oder F (Frau) eingeben."));
        QCOMPARE(fokusName(), QStringLiteral("tbAnrede_2"));
        // The refused text stays in the field and is selected, so the next key typed replaces it.
        QCOMPARE(feld(QStringLiteral("tbAnrede_2"))->selectedText(), QStringLiteral("Dr"));
        QCOMPARE(satzBytes(PfadLEH, LehrerSatz::Laenge, 2), vorher);
    }

    void renameIsCarriedIntoTheClasses_data() { Testhilfen::jaNeinZeilen(); }
    void renameIsCarriedIntoTheClasses()
    {
        QFETCH(bool, ja);
        oeffnen();
        // The answer is queued first because the question comes up while the field is being left,
        // inside tippen().
        dialoge_->antworten << (ja ? Antwort::Ja : Antwort::Nein);
        tippen(QStringLiteral("tbKurz_1"), QStringLiteral("MUE"));
        QCOMPARE(dialoge_->letzterText(),
                 QStringLiteral("Soll das Kurzzeichen MÜ  |überall in MUE  umbenannt werden?"));
        QCOMPARE(dialoge_->gezeigt.last().titel, QStringLiteral("Anfrage"));
        QCOMPARE(lehrerAufPlatte(1).Kurz, QStringLiteral("MUE "));
        QCOMPARE(lehrerAufPlatte(1).Name.trimmed(), QStringLiteral("Müller"));
        // The teacher's own record takes the new abbreviation with either answer. Yes or No
        // decides only whether the classes follow: with No they go on naming "MÜ  ", which no
        // teacher then has.
        const QString neu = ja ? QStringLiteral("MUE ") : QStringLiteral("MÜ  ");
        const auto k1 = satzAusDatei<KlasseSatz>(PfadDAT, 1);
        const auto k2 = satzAusDatei<KlasseSatz>(PfadDAT, 2);
        QCOMPARE(k1.KlLehrer, neu);
        // Class teacher, lesson and deputy are separate references and are checked one by one; Kr
        // as class teacher of 6a shows that other abbreviations are left alone.
        QCOMPARE(k1.Stunde[3].Lehrer[2], neu);
        QCOMPARE(k2.Vertreter, neu);
        QCOMPARE(k2.KlLehrer, QStringLiteral("Kr  "));

        // Only the case changed: asked again.
        dialoge_->antworten << Antwort::Nein;
        tippen(QStringLiteral("tbKurz_1"), QStringLiteral("mue"));
        // One question for each renaming, so two by now. "mue" against the stored "MUE " counts as
        // a new abbreviation, not as unchanged.
        QCOMPARE(dialoge_->gezeigt.size(), 2);
        QCOMPARE(lehrerAufPlatte(1).Kurz, QStringLiteral("mue "));
    }

    void severalSchoolTypesAskForTheTeachersSchoolType()
    {
        // Set before the window opens. With several school types, accepting a new abbreviation
        // brings up a window for the type, and choice 3 has to arrive in the record as "3 ".
        Profil.MehrereSchularten = QStringLiteral("J");
        oeffnen();
        // The handler runs while the window is being shown, so it has to be queued before the
        // typing that opens it.
        dialoge_->fenster << [](Fenster& fenster) {
            auto& frage = static_cast<frmAnfrage&>(fenster);
            QTest::mouseClick(frage.opSchulart(3), Qt::LeftButton);
            QTest::mouseClick(frage.cmdFertig, Qt::LeftButton);
        };
        tippen(QStringLiteral("tbKurz_4"), QStringLiteral("Neu"));
        QCOMPARE(dialoge_->fensterGezeigt, QStringList{"frmAnfrage"});
        QCOMPARE(lehrerAufPlatte(4).Schulart, QStringLiteral("3 "));
        QCOMPARE(lehrerAufPlatte(4).Kurz, QStringLiteral("Neu "));
    }

    void archivingAndTakingBackGiveTheSameRecords()
    {
        oeffnen();
        // Both records are kept as raw bytes, so the way into the archive and back is compared in
        // full and not just in the fields the grid shows.
        const QByteArray leh = satzBytes(PfadLEH, LehrerSatz::Laenge, 1);
        const QByteArray law = satzBytes(PfadLAW, AbwesenheitSatz::Laenge, 1);
        zeileWaehlen(1);
        dialoge_->antworten << Antwort::Ja;
        klicken(2);
        QCOMPARE(dialoge_->letzterText(),
                 QStringLiteral("Soll Lehrer 'MÜ  ' nicht dauerhaft gelöscht,|sondern nur in die Ablage verschoben "
                                "werden?"));
        QCOMPARE(dialoge_->gezeigt.last().knoepfe, Knoepfe::JaNeinAbbrechen);
        // An archive entry is the teacher record directly followed by his absence record, without
        // anything between them.
        QCOMPARE(Testhilfen::dateiInhalt(PfadLAB), leh + law);
        // The rows below close up, each with its absence, and an empty row moves in behind them.
        QCOMPARE(reihe(3), (QStringList{"Kr", "Sch", ""}));
        // The rows were written anew after the removal and now show the padded text, unlike the
        // trimmed text after loading. Comparisons of field texts have to allow for both.
        QCOMPARE(feld(QStringLiteral("tbKurz_1"))->text(), QStringLiteral("Kr  "));
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_1"));
        // His class references are blanked, the others stay.
        const auto k1 = satzAusDatei<KlasseSatz>(PfadDAT, 1);
        QCOMPARE(k1.KlLehrer, QStringLiteral("    "));
        QCOMPARE(k1.Stunde[3].Lehrer[2], QStringLiteral("    "));
        QCOMPARE(k1.Vertreter, QStringLiteral("Kr  "));
        QCOMPARE(satzAusDatei<KlasseSatz>(PfadDAT, 2).Vertreter, QStringLiteral("    "));

        // Taken back into row 2 from the archive list.
        zeileWaehlen(2);
        dialoge_->antworten << Antwort::Ja;
        QStringList zeilen;
        dialoge_->fenster << [&](Fenster& fenster) {
            auto& liste = static_cast<frmListen&>(fenster);
            QCOMPARE(liste.windowTitle(), QStringLiteral("Liste der Lehrer im Abgang"));
            for (int i = 0; i < liste.libListe->count(); ++i)
                zeilen << liste.libListe->item(i)->text();
            // The double click picks the entry and the button then closes the list. Row 0 is the
            // single archived teacher.
            Testhilfen::zeileDoppelklicken(liste.libListe, 0);
            QTest::mouseClick(liste.cmdWeiter, Qt::LeftButton);
        };
        klicken(3);
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Soll ein Lehrer aus dem Abgang|eingefügt werden?"));
        QCOMPARE(zeilen, QStringList{"MÜ  \tMüller              "});
        // The bytes can match because lehrer() sets no class fields; a record that names classes
        // comes back changed, as the next test shows.
        QCOMPARE(satzBytes(PfadLEH, LehrerSatz::Laenge, 2), leh);
        QCOMPARE(satzBytes(PfadLAW, AbwesenheitSatz::Laenge, 2), law);
        // The teacher goes in at the current row and pushes Sch down from row 2 to row 3, absences
        // included.
        QCOMPARE(reihe(4), (QStringList{"Kr", "MÜ", "Sch", ""}));
        QCOMPARE(Testhilfen::dateiInhalt(PfadLAB), QByteArray());
        QCOMPARE(feld(QStringLiteral("tbKurz_2"))->text(), QStringLiteral("MÜ  "));
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_2"));
        QCOMPARE(satzAusDatei<KlasseSatz>(PfadDAT, 1).KlLehrer, QStringLiteral("    ")); // not restored
        // The selection is shared program state and has to be back at 0, so that the choice made
        // here does not carry over to the next list.
        QCOMPARE(ListenAuswahl, 0);
    }

    // MÜ leads 5a and deputises in 6a, and his record says so; archived and taken back, he names
    // neither class any more, as neither names him.
    void teacherTakenBackNamesOnlyClassesThatNameHim()
    {
        // The fixture leaves the class fields of the teacher unset, so they are written into the
        // first record before the window opens, as if an earlier session had stored them.
        LehrerSatz mue = lehrerAufPlatte(1);
        mue.Klassenlehrer = Kurz4(QStringLiteral("5a"));
        mue.VertreterKlasse = Kurz4(QStringLiteral("6a"));
        Testhilfen::dateiSchreiben(
            PfadLEH, Testhilfen::dateiInhalt(PfadLEH).replace(0, LehrerSatz::Laenge, Satzcodec::inBytes(mue)));
        oeffnen();
        zeileWaehlen(1);
        dialoge_->antworten << Antwort::Ja;
        klicken(2);
        // After the removal Kr and Sch fill rows 1 and 2. Row 3 is the first empty one, so nobody
        // has to move when MÜ returns.
        zeileWaehlen(3);
        dialoge_->antworten << Antwort::Ja;
        dialoge_->fenster << [](Fenster& fenster) {
            auto& liste = static_cast<frmListen&>(fenster);
            Testhilfen::zeileDoppelklicken(liste.libListe, 0);
            QTest::mouseClick(liste.cmdWeiter, Qt::LeftButton);
        };
        klicken(3);
        QCOMPARE(reihe(3), (QStringList{"Kr", "Sch", "MÜ"}));
        QCOMPARE(satzAusDatei<KlasseSatz>(PfadDAT, 1).KlLehrer, QStringLiteral("    "));
        QCOMPARE(satzAusDatei<KlasseSatz>(PfadDAT, 2).Vertreter, QStringLiteral("    "));
        const LehrerSatz zurueck = lehrerAufPlatte(3);
        QCOMPARE(zurueck.Klassenlehrer, QStringLiteral("    "));
        QCOMPARE(zurueck.VertreterKlasse, QStringLiteral("    "));
        // The teacher who stayed keeps the classes that name him.
        QCOMPARE(lehrerAufPlatte(1).Klassenlehrer, QStringLiteral("6a  "));
        QCOMPARE(lehrerAufPlatte(1).VertreterKlasse, QStringLiteral("5a  "));
    }

    void removeFollowsTheStoredAbbreviation()
    {
        oeffnen();
        // The field was emptied but not let go: he is still a teacher, asked for and deleted.
        feld(QStringLiteral("tbKurz_2"))->setFocus();
        QTest::keyClick(feld(QStringLiteral("tbKurz_2")), Qt::Key_Delete);
        // The question has three outcomes: Yes moves the teacher to the archive, No deletes him
        // for good, and Cancel changes nothing. The archive therefore has to stay empty here.
        dialoge_->antworten << Antwort::Nein;
        klicken(2);
        // The question quotes the abbreviation from the record, padding included, although the
        // field no longer shows it.
        QVERIFY(dialoge_->letzterText().startsWith(QStringLiteral("Soll Lehrer 'Kr  ' nicht dauerhaft gelöscht")));
        QCOMPARE(reihe(3), (QStringList{"MÜ", "Sch", ""}));
        QCOMPARE(Testhilfen::dateiInhalt(PfadLAB), QByteArray());
        QCOMPARE(satzAusDatei<KlasseSatz>(PfadDAT, 1).Vertreter, QStringLiteral("    "));
        QCOMPARE(satzAusDatei<KlasseSatz>(PfadDAT, 2).KlLehrer, QStringLiteral("    "));
        QCOMPARE(satzAusDatei<KlasseSatz>(PfadDAT, 1).KlLehrer, QStringLiteral("MÜ  "));

        // An empty row: the short question, and no class record changes.
        const QByteArray dat = Testhilfen::dateiInhalt(PfadDAT);
        zeileWaehlen(3);
        dialoge_->antworten << Antwort::Ja;
        klicken(2);
        QCOMPARE(dialoge_->letzterText(),
                 QStringLiteral("Es ist kein Lehrerkürzel eingegeben. Soll die Zeile aus der |Liste gelöscht werden?"));
        // Taking out an empty row behind the teachers moves up another empty one, so the list
        // looks the same.
        QCOMPARE(reihe(3), (QStringList{"MÜ", "Sch", ""}));
        QCOMPARE(Testhilfen::dateiInhalt(PfadDAT), dat);

        // Cancel leaves everything.
        const QByteArray lehVorher = Testhilfen::dateiInhalt(PfadLEH);
        zeileWaehlen(1);
        dialoge_->antworten << Antwort::Abbrechen;
        klicken(2);
        QCOMPARE(Testhilfen::dateiInhalt(PfadLEH), lehVorher);
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_1"));
    }

    void sortingKeepsEmptyRowsBehindTheTeachers()
    {
        // The gap in row 3 has to close as well. A blank sorts before letters, so empty rows would
        // come first if they were simply compared with the others.
        lehrerSchreiben({"ZZ", "Ab", "", "ÄB", "AB"});
        oeffnen();
        klicken(4);
        // The order follows the character codes and not the alphabet: "B" comes before "b", so AB
        // precedes Ab, and "Ä" lies behind "Z", so ÄB ends up after ZZ.
        QCOMPARE(reihe(6), (QStringList{"AB", "Ab", "ZZ", "ÄB", "", ""}));
        QCOMPARE(feld(QStringLiteral("tbKurz_4"))->text(), QStringLiteral("ÄB  "));
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_1"));
        QCOMPARE(AnzahlLehrer(0), 4);
    }

    void insertIsRefusedWhenRow75HoldsATeacher()
    {
        QStringList alle;
        // L1 to L75 fill the grid to its last row. Inserting at row 3 would push L75 out, so the
        // refusal has to come before anything is written.
        for (int i = 1; i <= 75; ++i)
            alle << QStringLiteral("L%1").arg(i);
        lehrerSchreiben(alle);
        const QByteArray leh = Testhilfen::dateiInhalt(PfadLEH);
        const QByteArray law = Testhilfen::dateiInhalt(PfadLAW);
        oeffnen();
        zeileWaehlen(3);
        klicken(3);
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Es kann keine Zeile eingefügt werden: alle 75 Zeilen sind "
                                                         "belegt!|Bitte entfernen Sie zuerst den Lehrer in Zeile 75."));
        QCOMPARE(Testhilfen::dateiInhalt(PfadLEH), leh);
        QCOMPARE(Testhilfen::dateiInhalt(PfadLAW), law);
        // Still the trimmed text from loading.
        QCOMPARE(feld(QStringLiteral("tbKurz_75"))->text(), QStringLiteral("L75"));
    }

    void insertWithAnEmptyArchiveAsksNothing()
    {
        oeffnen();
        zeileWaehlen(2);
        klicken(3);
        QVERIFY(dialoge_->gezeigt.isEmpty());
        // The new row brings an unmarked absence along, while Kr and Sch take theirs one row down.
        QCOMPARE(reihe(4), (QStringList{"MÜ", "", "Kr", "Sch"}));
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_2"));
    }

    void failingArchiveStepLeavesAllFilesAsTheyWere()
    {
        // A directory in place of the archive makes writing fail. The file from init() has to go
        // first, because mkpath() cannot create a directory where a file of that name exists.
        QFile::remove(PfadLAB);
        QVERIFY(QDir().mkpath(PfadLAB)); // the archive cannot be written
        const QByteArray leh = Testhilfen::dateiInhalt(PfadLEH);
        const QByteArray law = Testhilfen::dateiInhalt(PfadLAW);
        const QByteArray dat = Testhilfen::dateiInhalt(PfadDAT);
        oeffnen();
        zeileWaehlen(1);
        dialoge_->antworten << Antwort::Ja;
        klicken(2);
        QVERIFY(dialoge_->letzterText().startsWith(QStringLiteral("Problem entdeckt in FrmLehr:LehrerLöschen|")));
        // Removing changes teachers, absences and classes as well as the archive, so a failure in
        // one of them must not leave the others changed. The classes would otherwise lose a
        // teacher who is still in the grid.
        QCOMPARE(Testhilfen::dateiInhalt(PfadLEH), leh);
        QCOMPARE(Testhilfen::dateiInhalt(PfadLAW), law);
        QCOMPARE(Testhilfen::dateiInhalt(PfadDAT), dat);
        QVERIFY(QFileInfo(PfadLAB).isDir());
        QCOMPARE(feld(QStringLiteral("tbKurz_1"))->text(), QStringLiteral("MÜ"));
    }

    // The disk fills after any number of steps of the take-back: the archive, teacher and absence
    // files are then either all as they were or all changed, and the grid shows what they hold.
    void takingBackIsAllOrNothingWhereverTheDiskFills()
    {
        lehrerSchreiben({"Kr", "Sch"});
        // One archived entry, built like those the program writes: teacher first, then absence.
        Testhilfen::dateiSchreiben(PfadLAB, saetzeBytes<AbgangSatz>({AbgangSatz{lehrer("MÜ"), abwesenheit("MÜ")}}));
        const QByteArray leh = Testhilfen::dateiInhalt(PfadLEH);
        const QByteArray law = Testhilfen::dateiInhalt(PfadLAW);
        const QByteArray lab = Testhilfen::dateiInhalt(PfadLAB);
        bool ganz = false;
        // Each round lets one more step through than the one before, so the failure moves on
        // through the whole sequence until a round completes.
        for (int schritte = 0; !ganz; ++schritte) {
            // Ends the test if no round ever completes; the loop has no other upper limit.
            QVERIFY(schritte < 40);
            // The three files are put back each time, so that a round depends only on its number
            // of permitted steps.
            Testhilfen::dateiSchreiben(PfadLEH, leh);
            Testhilfen::dateiSchreiben(PfadLAW, law);
            Testhilfen::dateiSchreiben(PfadLAB, lab);
            oeffnen();
            zeileWaehlen(2);
            dialoge_->antworten << Antwort::Ja;
            dialoge_->fenster << [](Fenster& fenster) {
                auto& liste = static_cast<frmListen&>(fenster);
                Testhilfen::zeileDoppelklicken(liste.libListe, 0);
                QTest::mouseClick(liste.cmdWeiter, Qt::LeftButton);
            };
            {
                // Counts the steps still permitted. With 2, the calls leave 1 and 0 and pass, the
                // third gives -1 and fails with ENOSPC, and so do those after it. Paths outside
                // the data folder are neither counted nor refused, because the first condition
                // fails for them. The block ends the disturbance before the files are compared and
                // rewritten.
                int erlaubt = schritte;
                Schreibschutz voll(
                    [&](const QString& pfad) { return pfad.startsWith(DatenPfad) && --erlaubt < 0 ? ENOSPC : 0; });
                klicken(3);
            }
            const QString stand = QString::number(schritte);
            // An emptied archive marks the completed take-back. The teacher must then be in the
            // grid with his absence; with the archive still filled, the three files must equal
            // their old bytes.
            ganz = Testhilfen::dateiInhalt(PfadLAB).isEmpty();
            if (ganz) {
                QVERIFY2(reihe(4) == (QStringList{"Kr", "MÜ", "Sch", ""}), qPrintable(stand));
            } else {
                QVERIFY2(Testhilfen::dateiInhalt(PfadLEH) == leh, qPrintable(stand));
                QVERIFY2(Testhilfen::dateiInhalt(PfadLAW) == law, qPrintable(stand));
                QVERIFY2(Testhilfen::dateiInhalt(PfadLAB) == lab, qPrintable(stand));
                QVERIFY2(dialoge_->letzterText().contains("Der Datenträger ist voll"), qPrintable(stand));
            }
            // Checked after success and failure alike. Both sides are trimmed because a rewritten
            // row shows padded text.
            for (int r = 1; r <= 4; ++r)
                QVERIFY2(f_->tbKurz(r)->text().trimmed() == lehrerAufPlatte(r).Kurz.trimmed(), qPrintable(stand));
            // No working file of this pattern may stay behind in the data folder, whichever step
            // failed.
            QCOMPARE(QDir(DatenPfad).entryList({"*.velmora-*"}, QDir::Files), QStringList());
            // The next round opens a window of its own, so this one is unloaded and freed first.
            // Clearing the messages keeps an old one from passing for that of the next round.
            f_->entladen();
            Testhilfen::entladeneFreigeben();
            dialoge_->gezeigt.clear();
        }
    }

    void movingCarriesTheAbsences()
    {
        lehrerSchreiben({"A", "B", "C", "D", "E"});
        oeffnen();
        // Row 6 is the first empty one, and an empty row cannot be moved.
        zeileWaehlen(6);
        klicken(7);
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Verschiebung nicht möglich!"));

        zeileWaehlen(1);
        klicken(7);
        // While moving, buttons 1 and 2 are locked but the absences stay reachable. Of the moving
        // buttons, 1 goes one row down and 2 ends the mode.
        QVERIFY(f_->cmdVerschieben(2)->isVisible());
        QVERIFY(!f_->cmdAktion(1)->isEnabled() && !f_->cmdAktion(2)->isEnabled());
        QVERIFY(f_->cmdAktion(8)->isEnabled());
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(f_->cmdVerschieben(1), Qt::LeftButton);
        // Three steps take A from row 1 to row 4, and each teacher passed moves up one row with
        // his absence.
        QCOMPARE(reihe(5), (QStringList{"B", "C", "D", "A", "E"}));
        // The green background follows the moved teacher and turns white again when moving ends.
        QCOMPARE(feld(QStringLiteral("tbKurz_4"))->palette().color(QPalette::Base), QColor(0, 255, 0));
        // Down stops at the last teacher counted when moving began.
        QTest::mouseClick(f_->cmdVerschieben(1), Qt::LeftButton);
        QTest::mouseClick(f_->cmdVerschieben(1), Qt::LeftButton);
        // Five teachers were counted: the fourth step reaches row 5 and the fifth has no effect,
        // so A does not slip into the empty row 6.
        QCOMPARE(reihe(6), (QStringList{"B", "C", "D", "E", "A", ""}));
        QTest::mouseClick(f_->cmdVerschieben(2), Qt::LeftButton);
        QVERIFY(!f_->cmdVerschieben(2)->isVisible());
        QVERIFY(f_->cmdAktion(1)->isEnabled());
        QCOMPARE(feld(QStringLiteral("tbKurz_5"))->palette().color(QPalette::Base), QColor(255, 255, 255));
        // The one message is the refusal for row 6; moving itself shows none.
        QVERIFY(dialoge_->gezeigt.size() == 1);
    }

    void printButtonShowsTheTeacherListInThePreview()
    {
        oeffnen();
        frmVorschau* vorschau = vorschauOeffnen(0);
        QVERIFY(vorschau);
        const Aufzeichnungsziel& seiten = vorschauSeiten(vorschau);
        QVERIFY(seiten.textSuchen(QStringLiteral("Lehrerliste")).fett);
        // Salutation and name are printed as one text without a blank between them.
        QCOMPARE(seiten.textSuchen(QStringLiteral("F.Schmidt")).text, QStringLiteral("F.Schmidt"));
        vorschau->entladen();
    }

    void personalDataAndAbsencesOpenOnTheCurrentRow_data()
    {
        QTest::addColumn<int>("knopf");
        QTest::newRow("persönliche Daten") << 6;
        QTest::newRow("Abwesenheit") << 8;
    }
    void personalDataAndAbsencesOpenOnTheCurrentRow()
    {
        QFETCH(int, knopf);
        oeffnen();
        zeileWaehlen(2);
        QString gezeigt;
        // Both windows have a label lbNr and a scroll bar scrLehrer, so one handler serves both
        // cases. The number is read before scrolling, as it has to show the row the window was
        // opened on.
        dialoge_->fenster << [&](Fenster& fenster) {
            auto* nr = fenster.findChild<QLabel*>(QStringLiteral("lbNr"));
            gezeigt = nr->text();
            fenster.findChild<QScrollBar*>(QStringLiteral("scrLehrer"))->setValue(3);
        };
        klicken(knopf);
        QCOMPARE(dialoge_->fensterGezeigt, QStringList{knopf == 6 ? "FrmRestdaten" : "FrmAbwesenheit"});
        QCOMPARE(gezeigt, QStringLiteral("2"));
        // The scroll bar was set to teacher 3 in the window, and the grid takes that over: the
        // focus lands in row 3, not in row 2 where the button was clicked.
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_3"));
    }
};

QTEST_MAIN(TestFrmLehr)
#include "tst_FrmLehr.moc"
