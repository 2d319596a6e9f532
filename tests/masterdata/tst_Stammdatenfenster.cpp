// What every master-data window does alike, driven offscreen: closing leaves the field being
// edited as Tab would, no field takes more characters than its record field holds, and every
// control lies inside its window.

#include "core/Dialogdienst.h"
#include "core/Saetze.h"
#include "core/Satzfelder.h"
#include "core/Schuljahr.h"
#include "platform/SkriptDialoge.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Stammdatenfenster.h"
#include "tests/support/Testhilfen.h"

#include <QPointer>
#include <QtTest>
#include <memory>

using Stammdaten::Oeffner;
using Stammdaten::oeffner;
using Gelesen = std::function<QString()>;
// QTest keeps column values in QVariants, so the std::function needs a metatype before
// addColumn<Gelesen> can take it. The macro has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Gelesen)

namespace {

// Field `feld` of record n as the file holds it when the test reads it (the file names are
// built when the test's year is set up).
template <class S> Gelesen gespeichert(const QString& pfad, int n, QString S::*feld)
{
    // The lambda keeps the address of the path, not its text: QtTest runs a _data function before
    // init(), when the year of the row does not exist yet. `pfad` must therefore be an object that
    // outlives the table, such as PfadLEH, never a temporary. Trimming takes off the blanks that
    // pad a field.
    return [datei = &pfad, n, feld] { return (satzAusDatei<S>(*datei, n).*feld).trimmed(); };
}

} // namespace

class TestStammdatenfenster : public QObject
{
    Q_OBJECT

    std::unique_ptr<Jahresumgebung> umgebung_;
    // Declared after umgebung_, so that it is also destroyed before it, the order cleanup() uses.
    std::unique_ptr<SkriptDialoge> dialoge_;
    // Becomes null by itself once the window is deleted, which lets cleanup() run after a test
    // that closed it.
    QPointer<Fenster> f_;

    void oeffnen(const Oeffner& machen)
    {
        f_ = machen();
        QVERIFY(Testhilfen::aktivieren(f_));
    }

private slots:
    void init()
    {
        // The year comes first because jahrSchreiben() needs its paths. The scripted dialogs stand
        // ready before a window can ask something.
        umgebung_ = std::make_unique<Jahresumgebung>();
        dialoge_ = std::make_unique<SkriptDialoge>();
        Stammdaten::jahrSchreiben();
    }

    void cleanup()
    {
        // A refused close leaves the window loaded, so it is unloaded here. The order matters:
        // window first, then the teacher files, then the dialogs it may still call, and the year
        // with its files last.
        if (f_)
            f_->entladen();
        Testhilfen::entladeneFreigeben();
        Stammdaten::lehrerdateienSchliessen();
        dialoge_.reset();
        umgebung_.reset();
    }

    // Each row names a window, a box, the text typed, a reader for the stored value and the
    // message expected. The number in a box name and the record read go together in the list
    // windows: tbKurz_3 is looked up in record 3.
    void closeBoxLeavesTheFieldBeingEditedFirst_data()
    {
        QTest::addColumn<Oeffner>("fenster");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Gelesen>("gelesen");
        QTest::addColumn<QString>("meldung"); // the refusal that keeps the window open; "" none
        const auto leh = [](QString LehrerSatz::*feld) { return gespeichert(PfadLEH, 1, feld); };
        QTest::newRow("teacher's name") << oeffner("FrmLehr") << "tbLang_1"
                                        << "Neumann" << leh(&LehrerSatz::Name) << "";
        // "Fr" is not stored as typed: the test expects "F." for boxes whose name starts with
        // tbAnrede.
        QTest::newRow("salutation") << oeffner("FrmLehr") << "tbAnrede_1"
                                    << "Fr" << leh(&LehrerSatz::Anrede) << "";
        QTest::newRow("new teacher") << oeffner("FrmLehr") << "tbKurz_3"
                                     << "NEU" << gespeichert(PfadLEH, 3, &LehrerSatz::Kurz) << "";
        QTest::newRow("class teacher") << oeffner("FrmKlassen") << "tbKlLehrer_1"
                                       << "Kr" << gespeichert(PfadDAT, 1, &KlasseSatz::KlLehrer) << "";
        QTest::newRow("unknown class teacher") << oeffner("FrmKlassen") << "tbKlLehrer_1"
                                               << "XY" << gespeichert(PfadDAT, 1, &KlasseSatz::KlLehrer)
                                               << "Lehrer XY ist nicht in der Lehrerliste enthalten!";
        QTest::newRow("new room") << oeffner("FrmRaum") << "tbKurz_3"
                                  << "R3" << gespeichert(PfadRAU, 3, &RaumSatz::Kurz) << "";
        QTest::newRow("room name") << oeffner("FrmRaum") << "tbLang_2"
                                   << "Werkraum" << gespeichert(PfadRAU, 2, &RaumSatz::Bezeichnung) << "";
        QTest::newRow("subject name") << oeffner("FrmFach") << "tbLang_2"
                                      << "Deutsch" << gespeichert(PfadFRS, 2, &FachSatz::Name) << "";
        QTest::newRow("phone number") << oeffner("FrmRestdaten") << "tbDaten_7"
                                      << "0711 4711" << leh(&LehrerSatz::Telefon) << "";
        // The birth date is a number in the record, so it is turned into text to fit the same
        // reader type. Its row is refused, so the value is only compared with itself before and
        // after.
        const Gelesen geburtstag = [] { return QString::number(satzAusDatei<LehrerSatz>(PfadLEH, 1).Geburtsdatum); };
        // February has no 31st, so this text passes as ten characters but not as a date. The '|'
        // in the expected message separates its lines.
        QTest::newRow("no birth date") << oeffner("FrmRestdaten") << "tbDaten_11"
                                       << "31.02.1970" << geburtstag
                                       << "Bitte ein gültiges Datum eingeben!|Z.B.:  15.1.1949";
    }

    void closeBoxLeavesTheFieldBeingEditedFirst()
    {
        QFETCH(Oeffner, fenster);
        QFETCH(QString, feld);
        QFETCH(QString, text);
        QFETCH(Gelesen, gelesen);
        QFETCH(QString, meldung);
        oeffnen(fenster);
        // Read before typing, because a refused entry must leave exactly this value in the file.
        const QString vorher = gelesen();
        // The focus stays in the box and no Tab is sent, so the entry is still pending and close()
        // is the one thing that can store it.
        Testhilfen::tippen(f_, feld, text, {.fokusBleibt = true, .zeichenweise = true, .ohneTab = true});
        // close() returns false when the window refuses, which must happen exactly in the rows
        // that name a message.
        QCOMPARE(f_->close(), meldung.isEmpty());
        if (meldung.isEmpty()) {
            // The closed window is unloaded but not yet deleted. Its object is freed by
            // entladeneFreigeben() in cleanup(), so f_ can still be used here.
            QVERIFY(!f_->istGeladen());
            QCOMPARE(gelesen(), feld.startsWith(QLatin1String("tbAnrede")) ? QStringLiteral("F.") : text);
            return;
        }
        QCOMPARE(dialoge_->letzterText(), meldung);
        QVERIFY(f_->istGeladen());
        // The focus is back in the box with the wrong entry, ready for correction.
        QCOMPARE(Testhilfen::fokusName(), feld);
        QCOMPARE(gelesen(), vorher);
    }

    void noFieldTakesMoreThanItsRecordHolds_data()
    {
        QTest::addColumn<Oeffner>("fenster");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<int>("breite");
        // Builds a row called, for example, "FrmLehr tbKurz_1". The window names must stay plain
        // ASCII because they pass through QLatin1String; the field names go in as UTF-8, which
        // tbSchüler_1 needs.
        const auto zeile = [](const char* fenster, const char* feld, int breite) {
            QTest::addRow("%s %s", fenster, feld) << oeffner(QLatin1String(fenster)) << feld << breite;
        };
        using Satzcodec::breite;
        // The expected widths come from the record codec, so a changed record layout moves the
        // expectation with it.
        zeile("FrmLehr", "tbKurz_1", breite(&LehrerSatz::Kurz));
        zeile("FrmLehr", "tbAnrede_1", breite(&LehrerSatz::Anrede));
        zeile("FrmLehr", "tbLang_1", breite(&LehrerSatz::Name));
        zeile("FrmKlassen", "tbKurz_1", breite(&KlasseSatz::Kurz));
        zeile("FrmKlassen", "tbKlLehrer_1", breite(&KlasseSatz::KlLehrer));
        zeile("FrmKlassen", "tbVertreter_1", breite(&KlasseSatz::Vertreter));
        zeile("FrmKlassen", "tbKlRaum_1", breite(&KlasseSatz::KlRaum));
        zeile("FrmKlassen", "tbSchüler_1", breite(&KlasseSatz::Jungen));
        zeile("FrmKlassen", "tbMädchen_1", breite(&KlasseSatz::Maedchen));
        zeile("FrmRaum", "tbKurz_1", breite(&RaumSatz::Kurz));
        zeile("FrmRaum", "tbLang_1", breite(&RaumSatz::Bezeichnung));
        zeile("FrmFach", "tbKurz_1", breite(&FachSatz::Kurz));
        zeile("FrmFach", "tbLang_1", breite(&FachSatz::Name));
        zeile("FrmFachFolge", "tbKurz_1", breite(&FachSatz::Kurz));
        // Here the number in the box name tells start from end: box 1 is measured against Beginn,
        // box 2 against Ende.
        zeile("FrmZeit", "tbKurz_1", breite(&ZeitSatz::Beginn));
        zeile("FrmZeit", "tbKurz_2", breite(&ZeitSatz::Ende));
        zeile("FrmAbwesenheit", "tbLehrer", breite(&LehrerSatz::Kurz));
        zeile("FrmAbwesenheit", "tbBeginn_1", breite(&AbwesenheitSatz::Beginn));
        zeile("FrmAbwesenheit", "tbEnde_1", breite(&AbwesenheitSatz::Ende));
        zeile("FrmAbwesenheit", "tbGrund_1", breite(&AbwesenheitSatz::Grund));
        zeile("FrmAbwesenheit", "tbErläuterungen_1", breite(&AbwesenheitSatz::Erlaeuterung));
        const struct
        {
            // Box 11 is left out of this table because the birth date is no QString member. It
            // gets its own row after the loop.
            int box;
            QString LehrerSatz::*feld;
        } restdaten[] = {
            {1, &LehrerSatz::Vorname},          {2, &LehrerSatz::Titel},        {3, &LehrerSatz::Schulart},
            {4, &LehrerSatz::Lehrbefaehigung},  {5, &LehrerSatz::Strasse},      {6, &LehrerSatz::PlzOrt},
            {7, &LehrerSatz::Telefon},          {8, &LehrerSatz::Handy},        {9, &LehrerSatz::EMail},
            {10, &LehrerSatz::AnDerSchuleSeit}, {12, &LehrerSatz::Geburtsname}, {13, &LehrerSatz::Personalnummer},
            {14, &LehrerSatz::Bemerkungen}};
        for (const auto& r : restdaten)
            zeile("FrmRestdaten", qPrintable(QStringLiteral("tbDaten_%1").arg(r.box)), breite(r.feld));
        // Ten characters, the length of a date written dd.mm.yyyy.
        zeile("FrmRestdaten", "tbDaten_11", int(QStringLiteral("31.12.1970").size())); // the birth date as a text
    }

    void noFieldTakesMoreThanItsRecordHolds()
    {
        QFETCH(Oeffner, fenster);
        QFETCH(QString, feld);
        QFETCH(int, breite);
        oeffnen(fenster);
        QLineEdit* w = Testhilfen::feld(f_, feld);
        w->setEnabled(true); // the school-type box opens to a double click on its caption
        w->clear();
        // Ten keys too many are sent: for the birth date's width of 10 that makes 20 sevens, of
        // which 10 must remain. Comparing for equality also catches a box that takes less than its
        // record could hold. A digit suits the boxes for numbers as well.
        QTest::keyClicks(w, QString(breite + 10, QLatin1Char('7')));
        QCOMPARE(w->text().size(), breite);
    }

    // fensterZeilen() has to supply the column "fenster" that the test fetches.
    void everyControlLiesInsideItsWindow_data() { Stammdaten::fensterZeilen(); }

    void everyControlLiesInsideItsWindow()
    {
        QFETCH(Oeffner, fenster);
        oeffnen(fenster);
        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // an offending control.
        QCOMPARE(Testhilfen::abgeschnitteneKontrollen(f_), QStringList());
    }
};

// The tests drive widgets, so they need the QApplication this macro creates. The moc include
// follows because a Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestStammdatenfenster)
#include "tst_Stammdatenfenster.moc"
