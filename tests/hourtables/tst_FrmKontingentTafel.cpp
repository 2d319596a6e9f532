// The contingent hour table driven offscreen with real key, mouse and focus events; what it
// stores is checked in the file's bytes.

#include "core/Beschriftungen.h"
#include "core/Fensterzustand.h"
#include "core/Laufzeitfehler.h"
#include "core/Programm.h"
#include "core/Saetze.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "hourtables/FrmKontingentTafel.h"
#include "platform/Druckerdialog.h"
#include "platform/frmAnfrage.h"
#include "tests/support/Dateistoerung.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Pdfinhalt.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"

#include <QGroupBox>
#include <QProcess>
#include <QRadioButton>
#include <QtTest>
#include <cerrno>
#include <limits>

namespace {

// Background a cell shows when its record carries the mark and its hours are above 0. Right after
// a Shift-click a cell of 0 hours shows it too.
constexpr QRgb Markfarbe = qRgb(0xFF, 0xC0, 0x80);
constexpr QRgb Weiss = qRgb(0xFF, 0xFF, 0xFF);
// Background of a difference field whose value is not 0, whichever sign it has.
constexpr QRgb Rot = qRgb(0xFF, 0, 0);

using Tafel = Kontingentregeln::Tafel;

// Turns the whole table into the bytes of its file, one record after another and level 0 first, so
// a test can write a table or compare it with the file in one step. Eleven records of 780 bytes
// make 8580.
QByteArray tafelBytes(const Tafel& t)
{
    return saetzeBytes(QList<StundentafelSatz>(t.begin(), t.end()));
}

// Titles: record n's first row reads "Titel <n>".
void captionsSchreiben(const Jahresumgebung& umgebung)
{
    QList<CaptionsSatz> saetze;
    for (int n = 1; n <= 10; ++n) {
        auto s = Satzcodec::leer<CaptionsSatz>();
        // Every record gets its own text, so a label shows which record was read: the tests expect
        // 5 for the Realschule, 6 for the Hauptschule, 7 for the Grundschule, and 8 and 9 for the
        // Förderschule. Zeile is counted from 1 here, while the label showing this row is
        // lbBezeichnung(0).
        s.Zeile[1] = QStringLiteral("Titel %1").arg(n);
        saetze << s;
    }
    Testhilfen::dateiSchreiben(umgebung.programm(CaptionsDateiName), saetzeBytes(saetze));
}

// A line edit paints its background with the Base role, other widgets such as labels with Window.
// Asking a cell for Window would give a colour that does not change with its mark.
QRgb grund(QWidget* w)
{
    return w->palette().color(qobject_cast<QLineEdit*>(w) ? QPalette::Base : QPalette::Window).rgb();
}

} // namespace

// Runs each private slot as a test of its own, with init and cleanup around every data row. The
// usual path is to build a table in memory, write it to pfad_, open the window, act through real
// widgets and then compare labels, queued dialogs and the file's bytes. File, answers and school
// type have to be in place before the step that uses them, because opening reads the file and a
// dialog takes its answer when it appears. In a record the hours start at byte 120, the totals at
// 360, both 4 bytes a row, and the marks at 480 with 10 bytes a row.
class TestFrmKontingentTafel : public QObject, private Fensterumgebung<FrmKontingentTafel>
{
    Q_OBJECT

    QString pfad_;

    // Sets the global school profile that the window goes by when it opens, so a call after
    // fensterOeffnen comes too late for the test. With "J" for several school types the
    // school-type question appears even for types that otherwise open directly.
    void profil(const QString& schulart, const QString& mehrere = QStringLiteral("n"))
    {
        Profil.Schulart = schulart;
        Profil.MehrereSchularten = mehrere;
    }
    // The school-type question, answered with option `option`.
    void frageBeantworten(int option, QStringList* verborgen = nullptr, QString* text2 = nullptr)
    {
        // The handler runs later, while the question is on screen, so the pointers are captured by
        // value and what they point to must live until the window has opened. A null pointer means
        // that the caller does not want that detail.
        dialoge_->fenster << [=](Fenster& fenster) {
            auto& frage = static_cast<frmAnfrage&>(fenster);
            if (verborgen)
                for (int o = 1; o <= 5; ++o)
                    if (frage.opSchulart(o)->isHidden())
                        *verborgen << QString::number(o);
            if (text2)
                *text2 = frage.opSchulart(2)->text();
            frage.opSchulart(option)->setChecked(true);
            QTest::mouseClick(frage.cmdFertig, Qt::LeftButton);
        };
    }
    // Rows count from 1 as in the records, widget names from 0: zelle(5, 4) is tbStd5_3. Tests
    // that check the focus by name have to use the lower number.
    QLineEdit* zelle(int stufe, int zeile) const
    {
        return feld(QStringLiteral("tbStd%1_%2").arg(stufe).arg(zeile - 1));
    }
    QString woStd(int n) const { return f_->lbWoStd(n)->text(); }
    void tippen(QLineEdit* box, const QString& text) { Testhilfen::tippen(f_, box->objectName(), text); }
    void umschaltKlick(QWidget* w, Qt::KeyboardModifiers tasten = Qt::ShiftModifier,
                       Qt::MouseButton knopf = Qt::LeftButton)
    {
        QTest::mouseClick(w, knopf, tasten);
    }
    // Reads the file anew on each call, so two calls around an action show what that action wrote.
    // It follows pfad_, which tests of another school type must change themselves.
    QByteArray platte() const { return Testhilfen::dateiInhalt(pfad_); }

private slots:
    // The environment comes first because the titles are written into it. Every test starts as a
    // Realschule without several types; one that needs something else overrides the profile and
    // pfad_ before opening.
    void init()
    {
        aufbauen();
        profil(QStringLiteral("1"));
        captionsSchreiben(*umgebung_);
        pfad_ = PfadSTKonRS;
    }
    void cleanup()
    {
        // The print tests install hooks that refer to their own local variables. Taken out here, a
        // hook cannot outlive its test and reach variables that no longer exist.
        DruckerdialogHakenSetzen(nullptr);
        abbauen();
    }

    // An answer of 0 means that no question is expected. Answering 4 at a school of type 2 gives
    // the Grundschule's titles and open levels 1 to 4, yet the file stays STKonHS; with several
    // types, answering 1 at a school of type 4 switches the file to STKonRS as well.
    void opensOnItsSchoolType_data()
    {
        QTest::addColumn<QString>("schulart");
        QTest::addColumn<QString>("mehrere");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<QString>("rahmen");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<int>("ersteOffen");
        QTest::addColumn<int>("letzteOffen");
        QTest::addColumn<int>("aktStufe");
        QTest::addColumn<QString>("zeile1");
        QTest::addColumn<QStringList>("verborgen");
        QTest::newRow("Realschule") << "1"
                                    << "n" << 0 << "Kontigentstundentafel Realschule 2026/27"
                                    << "Kontingentstundentafel"
                                    << "STKonRS" << 5 << 10 << 5 << "Titel 5: " << QStringList();
        QTest::newRow("Hauptschule is always asked")
            << "2"
            << "n" << 2 << "Kontingentierung der Hauptschulfächer 2026/27"
            << "Kontingentstundentafel"
            << "STKonHS" << 5 << 10 << 1 << "Titel 6: " << QStringList{"1", "3", "5"};
        QTest::newRow("combined school chooses Grundschule")
            << "2"
            << "n" << 4 << "Kontingentierung der Grundschulfächer 2026/27"
            << "Kontingentstundentafel"
            << "STKonHS" << 1 << 4 << 1 << "Titel 7: " << QStringList{"1", "3", "5"};
        QTest::newRow("Grundschule alone") << "4"
                                           << "n" << 0 << "Kontingentierung der Grundschulfächer 2026/27"
                                           << "Kontingentstundentafel"
                                           << "STKonGS" << 1 << 4 << 1 << "Titel 7: " << QStringList();
        QTest::newRow("several types, Realschule chosen")
            << "4"
            << "J" << 1 << "Kontigentstundentafel Realschule 2026/27"
            << "Kontingentstundentafel"
            << "STKonRS" << 5 << 10 << 5 << "Titel 5: " << QStringList{"3", "5"};
        QTest::newRow("Förderschule") << "3"
                                      << "n" << 0 << "Kontingentstundentafel"
                                      << "Kontigentierung der Förderschulfächer 2026/27"
                                      << "STKonFS" << 1 << 10 << 1 << "Titel 8: " << QStringList();
    }
    void opensOnItsSchoolType()
    {
        QFETCH(QString, schulart);
        QFETCH(QString, mehrere);
        QFETCH(int, antwort);
        QFETCH(QString, rahmen);
        QFETCH(QString, titel);
        QFETCH(QString, datei);
        QFETCH(int, ersteOffen);
        QFETCH(int, letzteOffen);
        QFETCH(int, aktStufe);
        QFETCH(QString, zeile1);
        QFETCH(QStringList, verborgen);
        profil(schulart, mehrere);
        // Every level's file holds 2 hours on row 1, so the file opened shows in the grid.
        Tafel t = Testhilfen::stundentafel();
        for (int stufe = 1; stufe <= 10; ++stufe)
            Testhilfen::tafelzelle(t, stufe, 1, 2, QStringLiteral(" +"));
        // The name is put together from the data row instead of taken from pfad_. If the window
        // opened another school type's file, the cells would not show the 2 hours written here.
        Testhilfen::dateiSchreiben(umgebung_->daten(datei + QStringLiteral("2026_27.PVQ")), tafelBytes(t));
        QStringList versteckt;
        QString text2;
        // The answer has to be queued before the window opens, since the question appears during
        // the opening. Without a question versteckt stays empty, which is what those rows expect.
        if (antwort)
            frageBeantworten(antwort, &versteckt, &text2);
        fensterOeffnen();

        QCOMPARE(f_->Frame1->title(), rahmen);
        QCOMPARE(f_->windowTitle(), titel);
        QCOMPARE(f_->AktStufe, aktStufe);
        QCOMPARE(f_->lbBezeichnung(0)->text(), zeile1);
        QCOMPARE(f_->lbNr(0)->text(), QStringLiteral("1."));
        QCOMPARE(versteckt, verborgen);
        if (antwort)
            QCOMPARE(text2, QStringLiteral("HS mit WRS"));
        for (int stufe = 1; stufe <= 10; ++stufe) {
            const bool offen = stufe >= ersteOffen && stufe <= letzteOffen;
            QCOMPARE(zelle(stufe, 1)->isEnabled(), offen);
            // A closed cell looks disabled (grey), an open one shows its own colour.
            const QImage bild = zelle(stufe, 1)->grab().toImage();
            // Both sides are truth values, so the check fails in either direction: for an open
            // cell that looks grey and for a closed one that does not.
            QCOMPARE(bild.pixelColor(bild.width() - 4, bild.height() / 2) == QColor(192, 192, 192), !offen);
            // Columns read at the opening show the file; a Realschule's first four keep "0".
            const bool gelesen = stufe >= (aktStufe == 5 ? 5 : 1);
            // Closed is not the same as unread. A Hauptschule starts at AktStufe 1 and reads every
            // column, so its closed levels 1 to 4 show "2", while a Realschule starts at 5 and
            // leaves those four at "0".
            QCOMPARE(zelle(stufe, 1)->text(), gelesen ? QStringLiteral("2") : QStringLiteral("0"));
        }
        // The Förderschule counts level 10 among its enabled columns, but the column and its
        // header are hidden. Checking isEnabled alone would miss this.
        QCOMPARE(zelle(10, 1)->isHidden(), schulart == QLatin1String("3"));
        QCOMPARE(f_->Label1(5)->isHidden(), schulart == QLatin1String("3"));
        QVERIFY(zelle(1, 26)->isHidden());
        QVERIFY(!f_->TafelGeaendert);
    }

    // The program directory as the build writes it: titles and hour-table templates.
    void aNewYearOpensSettledFromTheTemplates_data()
    {
        QTest::addColumn<QString>("schulart");
        QTest::addColumn<int>("ersteStufe");
        QTest::addColumn<QStringList>("wochenstunden");
        QTest::addColumn<QString>("gesamt");
        // For the Realschule the six weekly figures add up to the last one: 30 + 31 + 31 + 32 + 32
        // + 27 = 183. The Grundschule's 108 is no such sum (25 + 25 + 25 + 23 = 98), because label
        // 12 adds up the group totals there.
        QTest::newRow("Realschule") << "1" << 5 << QStringList{"30", "31", "31", "32", "32", "27"} << "183";
        QTest::newRow("Grundschule") << "4" << 1 << QStringList{"25", "25", "25", "23"} << "108";
    }
    void aNewYearOpensSettledFromTheTemplates()
    {
        QFETCH(QString, schulart);
        QFETCH(int, ersteStufe);
        QFETCH(QStringList, wochenstunden);
        QFETCH(QString, gesamt);
        // init has already written the numbered test titles. They are removed so that the titles
        // checked at the end can only come from the program started next.
        QFile::remove(umgebung_->programm(CaptionsDateiName));
        QProcess p;
        // Program and JSON sources reach the test as macros set by the build. The process must
        // have finished with code 0 before the window opens, because the new year's file is made
        // from the templates it writes.
        p.start(QStringLiteral(PROGRAMMDATEIEN),
                {umgebung_->programm(QString()), QStringLiteral(CAPTIONS_JSON), QStringLiteral(STUNDENTAFELN_JSON)});
        QVERIFY(p.waitForFinished(30000) && p.exitCode() == 0);
        profil(schulart);
        fensterOeffnen();
        for (int i = 0; i < wochenstunden.size(); ++i)
            QCOMPARE(woStd(ersteStufe + i), wochenstunden[i]);
        QCOMPARE(woStd(12), gesamt);
        QCOMPARE(woStd(11), QStringLiteral("0"));
        QCOMPARE(grund(f_->lbWoStd(11)), Weiss);
        // Goes over the group fields that exist for this school type, since their number differs
        // from type to type. White and "0" in each means that the template's marked hours match
        // its totals.
        for (int g : f_->tbDifferenz.indizes()) {
            QCOMPARE(f_->tbDifferenz(g)->text(), QStringLiteral("0"));
            QCOMPARE(grund(f_->tbDifferenz(g)), Weiss);
        }
        QVERIFY(!f_->lbBezeichnung(0)->text().trimmed().isEmpty());
    }

    void cellsShowHoursMarksAndLettersOfTheLevelsRead()
    {
        Tafel t = Testhilfen::stundentafel();
        // The first character of the mark is the letter, the second the "+" that colours the cell.
        // The levels cover the cases in turn: marked, unmarked with a half hour, marked with 0
        // hours, not a number, and a level below the one the window opens on.
        Testhilfen::tafelzelle(t, 5, 1, 2, QStringLiteral("g+"));
        Testhilfen::tafelzelle(t, 6, 1, 2.5, QStringLiteral("  "));
        Testhilfen::tafelzelle(t, 7, 1, 0, QStringLiteral("m+"));
        Testhilfen::tafelzelle(t, 8, 1, std::numeric_limits<float>::quiet_NaN(), QStringLiteral(" +"));
        Testhilfen::tafelzelle(t, 4, 1, 3, QStringLiteral("t "));
        Testhilfen::dateiSchreiben(pfad_, tafelBytes(t));
        fensterOeffnen();
        QCOMPARE(zelle(5, 1)->text(), QStringLiteral("2"));
        QCOMPARE(grund(zelle(5, 1)), Markfarbe);
        QCOMPARE(zelle(6, 1)->text(), QStringLiteral("2,5"));
        QCOMPARE(grund(zelle(6, 1)), Weiss);
        QCOMPARE(zelle(7, 1)->text(), QStringLiteral("0"));
        QCOMPARE(grund(zelle(7, 1)), Weiss);
        QCOMPARE(zelle(8, 1)->text(), QStringLiteral("0"));
        QCOMPARE(grund(f_->lbNr(0)), qRgb(0xFF, 0x80, 0x80));
        // Each level's header stands over its column.
        for (int i : f_->Label1.indizes())
            if (const QString kopf = f_->Label1(i)->text(); kopf.startsWith(QLatin1String("KlaSt")))
                QCOMPARE(f_->Label1(i)->x(), zelle(kopf.mid(5).toInt(), 1)->x());
        QCOMPARE(f_->cmdAktion(4)->toolTip(), QStringLiteral("Teilungen einblenden"));

        // Button 4 switches the letters on and off and reads the columns from AktStufe upwards
        // again. Its tooltip names what the next click will do.
        klicken(4);
        QVERIFY(f_->TeilungSehen);
        QCOMPARE(f_->cmdAktion(4)->toolTip(), QStringLiteral("Teilungen wieder ausblenden"));
        QCOMPARE(zelle(5, 1)->text(), QStringLiteral("2g"));
        // The trailing blank is the stored letter itself, which is a blank in this record. A cell
        // of 0 hours, as in level 7, shows no letter at all, although "m" is stored.
        QCOMPARE(zelle(6, 1)->text(), QStringLiteral("2,5 "));
        QCOMPARE(zelle(7, 1)->text(), QStringLiteral("0"));
        QCOMPARE(zelle(4, 1)->text(), QStringLiteral("0")); // below AktStufe: not read again

        // Down to level 0: the next toggle reads every column.
        klicken(2);
        QCOMPARE(f_->AktStufe, 0);
        klicken(4);
        QVERIFY(!f_->TeilungSehen);
        QCOMPARE(zelle(4, 1)->text(), QStringLiteral("3"));
        QCOMPARE(zelle(5, 1)->text(), QStringLiteral("2"));
        // Changing level and switching the letters only read. Even the value that is no number is
        // still in the file bit for bit.
        QCOMPARE(Testhilfen::dateiInhalt(pfad_), tafelBytes(t));
    }

    void levelButtonsStayInTheSchoolTypesRange()
    {
        fensterOeffnen();
        // Each pair is the button and the level expected after it. Going down from 5 leads
        // straight to 0, as a Realschule has no levels 1 to 4, and going up from 0 leads back to
        // 5. At 0 and at 10 a further click in the same direction changes nothing.
        const QList<QPair<int, int>> schritte = {{2, 0}, {2, 0}, {3, 5},  {3, 6},  {3, 7},
                                                 {3, 8}, {3, 9}, {3, 10}, {3, 10}, {2, 9}};
        for (const auto& [knopf, stufe] : schritte) {
            klicken(knopf);
            QCOMPARE(f_->AktStufe, stufe);
        }
    }

    void enterMovesOnLikeTab()
    {
        fensterOeffnen();
        zelle(5, 1)->setFocus();
        QCOMPARE(fokusName(), QStringLiteral("tbStd5_0"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The focus may move only after later events have been handled, so the check keeps the
        // event loop running until the expected cell has it or the time is up.
        QTRY_COMPARE(fokusName(), QStringLiteral("tbStd6_0"));
    }

    // Row 4 of level 5 is record 6 (3900): Stunden(4) at 3900 + 120 + 12 = 4032, Merkmal(4) at
    // 3900 + 480 + 30 = 4410.
    void anEntryIsStoredInItsLevelAtOnce_data()
    {
        QTest::addColumn<bool>("teilungZeigen");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QByteArray>("stunden");
        QTest::addColumn<QByteArray>("merkmal");
        // Hours are stored as 4-byte floats with the lowest byte first: 3 is 0x40400000 and
        // appears as 00 00 40 40. The letter may stand before or after the number, with or without
        // a blank between them.
        QTest::newRow("letters shown: 3g") << true << "3g" << Testhilfen::hex("00 00 40 40") << QByteArray("g+");
        QTest::newRow("letters shown: g3") << true << "g3" << Testhilfen::hex("00 00 40 40") << QByteArray("g+");
        QTest::newRow("letters shown: 3 g") << true << "3 g" << Testhilfen::hex("00 00 40 40") << QByteArray("g+");
        // While letters are shown, the text typed is the whole truth about the cell: no letter
        // means that the stored "t" is blanked. The "+" is not part of the entry and stays. 33 is
        // 0x42040000.
        QTest::newRow("letters shown: no letter blanks it")
            << true << "33" << Testhilfen::hex("00 00 04 42") << QByteArray(" +");
        // While letters are hidden, the user cannot see the stored one, so an entry must not
        // change it: the typed "g" is accepted but "t" stays in the record.
        QTest::newRow("letters hidden: the letter stays")
            << false << "3g" << Testhilfen::hex("00 00 40 40") << QByteArray("t+");
        QTest::newRow("half hours") << false << "2,5" << Testhilfen::hex("00 00 20 40") << QByteArray("t+");
    }
    void anEntryIsStoredInItsLevelAtOnce()
    {
        QFETCH(bool, teilungZeigen);
        QFETCH(QString, eingabe);
        QFETCH(QByteArray, stunden);
        QFETCH(QByteArray, merkmal);
        Tafel t = Testhilfen::stundentafel();
        Testhilfen::tafelzelle(t, 5, 4, 1, QStringLiteral("t+"));
        // Level 7 holds the same values in the same row. The comparison covers the whole file, so
        // an entry landing in this or any other level would show up.
        Testhilfen::tafelzelle(t, 7, 4, 1, QStringLiteral("t+"));
        Testhilfen::dateiSchreiben(pfad_, tafelBytes(t));
        fensterOeffnen();
        if (teilungZeigen)
            klicken(4);
        // Taken from the file after opening, then changed in exactly the 4 bytes of the hours and
        // the first 2 of the mark. Every other byte has to stay as it was.
        QByteArray erwartet = platte();
        erwartet.replace(4032, 4, stunden);
        erwartet.replace(4410, 2, merkmal);
        tippen(zelle(5, 4), eingabe);
        QCOMPARE(platte(), erwartet);
        QCOMPARE(dialoge_->gezeigt.size(), 0);
        // The accepted entry is already in the file, so nothing is left to ask about when the
        // window closes.
        QVERIFY(!f_->TafelGeaendert);
    }

    void refusedEntryKeepsTheFocusUntilValid_data()
    {
        QTest::addColumn<QString>("eingabe");
        // One entry for each reason to refuse: a capital letter, a letter that is not allowed, two
        // letters, too many hours, and a point in place of the decimal comma. 33 hours are still
        // accepted in the test above.
        for (const char* e : {"3G", "3x", "3gt", "40", "2.5"})
            QTest::newRow(e) << QString::fromLatin1(e);
        QTest::newRow("emptied") << QString();
    }
    void refusedEntryKeepsTheFocusUntilValid()
    {
        QFETCH(QString, eingabe);
        Tafel t = Testhilfen::stundentafel();
        Testhilfen::tafelzelle(t, 5, 4, 2, QStringLiteral(" +"));
        // Row 4 belongs to group 2. With a total of 2 against 2 marked hours the difference starts
        // at 0, so the later entry of 1 must give 1 - 2 = -1 in red.
        t[5].Gesamt[4] = 2;
        Testhilfen::dateiSchreiben(pfad_, tafelBytes(t));
        fensterOeffnen();
        const QByteArray vorher = platte();
        tippen(zelle(5, 4), eingabe);
        QCOMPARE(dialoge_->letzterText(),
                 QStringLiteral("Keine gültige Stundenzahl oder kein gültiger Teilungsbuchstaben!"));
        QCOMPARE(dialoge_->gezeigt.last().titel, QStringLiteral("Hinweis..."));
        QCOMPARE(dialoge_->gezeigt.last().symbol, Symbol::Information);
        QCOMPARE(fokusName(), QStringLiteral("tbStd5_3"));
        QCOMPARE(platte(), vorher);
        // Leaving it again without typing is refused again; the sums stay those of the file.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(dialoge_->gezeigt.size(), 2);
        QCOMPARE(fokusName(), QStringLiteral("tbStd5_3"));
        QCOMPARE(woStd(5), QStringLiteral("2"));
        QCOMPARE(f_->tbDifferenz(2)->text(), QStringLiteral("0"));
        // A valid entry is what ends the refusal: it is stored, the focus moves on to level 6, and
        // only now do the sums change.
        Testhilfen::eingeben(QStringLiteral("1"));
        QCOMPARE(fokusName(), QStringLiteral("tbStd6_3"));
        QCOMPARE(woStd(5), QStringLiteral("1"));
        QCOMPARE(f_->tbDifferenz(2)->text(), QStringLiteral("-1"));
        QCOMPARE(grund(f_->tbDifferenz(2)), Rot);
    }

    // The save question writes no record: what was accepted is stored, and no level takes
    // another level's values.
    void saveWithoutChangesLeavesEveryByte()
    {
        Tafel t = Testhilfen::stundentafel();
        for (int stufe = 0; stufe <= 10; ++stufe) {
            // Each level gets hours of its own, and level 0 is filled too. If saving copied one
            // level over another, or wrote the empty level 0, the bytes would differ.
            Testhilfen::tafelzelle(t, stufe, 1, float(stufe), QStringLiteral("g+"));
            t[size_t(stufe)].Gesamt[1] = float(stufe * 3);
        }
        Testhilfen::dateiSchreiben(pfad_, tafelBytes(t));
        fensterOeffnen();
        dialoge_->antworten << Antwort::Ja;
        klicken(6);
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Sollen die Änderungen gespeichert werden?"));
        QCOMPARE(dialoge_->gezeigt.last().titel, QStringLiteral("Kleine Anfrage..."));
        QCOMPARE(dialoge_->gezeigt.last().knoepfe, Knoepfe::JaNein);
        QCOMPARE(dialoge_->gezeigt.last().symbol, Symbol::Frage);
        schliessen();
        // 11 records of 780 bytes, for levels 0 to 10. Saving must neither shorten the file nor
        // add to it.
        QCOMPARE(platte().size(), 8580);
        QCOMPARE(platte(), tafelBytes(t));
    }

    void saveAfterAnEntryElsewhereKeepsTheCurrentLevel()
    {
        Tafel t = Testhilfen::stundentafel();
        for (int stufe = 0; stufe <= 10; ++stufe)
            Testhilfen::tafelzelle(t, stufe, 1, float(stufe), QStringLiteral("g+"));
        Testhilfen::dateiSchreiben(pfad_, tafelBytes(t));
        fensterOeffnen();
        // The window stands on level 5 while the entry goes into level 7. Saving afterwards must
        // not write the entry's row, or anything else of level 7, into level 5.
        tippen(zelle(7, 2), QStringLiteral("4"));
        dialoge_->antworten << Antwort::Ja;
        klicken(6);
        // The record had no letter and no mark, and typing hours adds neither. Only the number
        // changes.
        Testhilfen::tafelzelle(t, 7, 2, 4, QStringLiteral(""));
        QCOMPARE(platte(), tafelBytes(t));
    }

    // A short file reads its missing levels as zeros; a stored value that is no number shows 0
    // and stays until it is typed over.
    void shortFileAndStrayValuesStayAsTheyAre()
    {
        Tafel t = Testhilfen::stundentafel();
        Testhilfen::tafelzelle(t, 5, 1, std::numeric_limits<float>::infinity(), QStringLiteral(" +"));
        Testhilfen::tafelzelle(t, 5, 2, 3, QStringLiteral(" +"));
        // Six records, 4680 bytes, hold levels 0 to 5, so level 6 is the first one missing.
        const QByteArray kurz = tafelBytes(t).left(6 * 780);
        Testhilfen::dateiSchreiben(pfad_, kurz);
        fensterOeffnen();
        QCOMPARE(zelle(5, 1)->text(), QStringLiteral("0"));
        QCOMPARE(zelle(6, 1)->text(), QStringLiteral("0"));
        // Only the 3 hours of row 2 count. The infinite value in row 1 is marked as well, but it
        // goes into the sum as 0 instead of spoiling it.
        QCOMPARE(woStd(5), QStringLiteral("3"));
        dialoge_->antworten << Antwort::Ja;
        klicken(6);
        klicken(4);
        schliessen();
        // Saving, switching the letters and closing must not fill up the missing levels or replace
        // the infinite value by the 0 on show.
        QCOMPARE(platte(), kurz);
    }

    void shiftClickSwitchesTheMarkByTheCellsColour()
    {
        Tafel t = Testhilfen::stundentafel();
        // The second character is neither "+" nor a blank. Anything but "+" counts as unmarked, so
        // the 2 hours are left out and the difference opens at 0 - 2 = -2.
        Testhilfen::tafelzelle(t, 5, 4, 2, QStringLiteral("gx"));
        Testhilfen::tafelzelle(t, 6, 4, 0, QStringLiteral("t+"));
        t[5].Gesamt[4] = 2;
        Testhilfen::dateiSchreiben(pfad_, tafelBytes(t));
        fensterOeffnen();
        QCOMPARE(f_->tbDifferenz(2)->text(), QStringLiteral("-2"));
        QCOMPARE(woStd(5), QStringLiteral("0"));

        umschaltKlick(zelle(5, 4));
        QCOMPARE(grund(zelle(5, 4)), Markfarbe);
        // The click replaces the "x" by "+" and keeps the letter in front of it. The third byte is
        // read too, to show that nothing spills beyond the two characters.
        QCOMPARE(platte().mid(4410, 3), QByteArray("g+ "));
        QCOMPARE(woStd(5), QStringLiteral("2"));
        QCOMPARE(f_->tbDifferenz(2)->text(), QStringLiteral("0"));
        QCOMPARE(grund(f_->tbDifferenz(2)), Weiss);
        // The mark is already in the file, yet the table counts as changed, unlike after an
        // accepted entry. The save question on closing depends on this flag.
        QVERIFY(f_->TafelGeaendert);

        umschaltKlick(zelle(5, 4));
        QCOMPARE(grund(zelle(5, 4)), Weiss);
        QCOMPARE(platte().mid(4410, 3), QByteArray("g  "));
        QCOMPARE(woStd(5), QStringLiteral("0"));

        // A cell of 0 hours shows white: the click marks it, though the record had the mark.
        umschaltKlick(zelle(6, 4));
        QCOMPARE(grund(zelle(6, 4)), Markfarbe);
        // Level 6, row 4: 6 * 780 + 480 + 30 = 5190. Going by the stored mark, the click would
        // have removed the "+"; going by the white cell, it leaves it in place.
        QCOMPARE(platte().mid(5190, 2), QByteArray("t+"));

        // With Ctrl too, or the right button: nothing.
        const QByteArray vorher = platte();
        umschaltKlick(zelle(5, 4), Qt::ShiftModifier | Qt::ControlModifier);
        umschaltKlick(zelle(5, 4), Qt::ShiftModifier, Qt::RightButton);
        QCOMPARE(grund(zelle(5, 4)), Weiss);
        QCOMPARE(platte(), vorher);

        // Closing asks the save question once; the window closes whatever the answer.
        dialoge_->antworten << Antwort::Nein;
        schliessen();
        QCOMPARE(dialoge_->gezeigt.size(), 1);
        // Answering no takes nothing back, because each click had already stored its mark.
        QCOMPARE(platte(), vorher);
    }

    // A switched mark leaves the save question due: every way out asks it once.
    void pendingChangeIsAskedOnceBeforeLeaving_data()
    {
        QTest::addColumn<int>("knopf"); // -1: the close box
        QTest::addColumn<int>("aktStufe");
        // An expected level of -1 in the rows below means that the window is gone after the click.
        // The two level buttons keep it open and must still move on after the question: from 5
        // down to 0 or up to 6.
        QTest::newRow("Vorige Klassenstufe") << 2 << 0;
        QTest::newRow("Nächste Klassenstufe") << 3 << 6;
        QTest::newRow("close button") << 1 << -1;
        QTest::newRow("close box") << -1 << -1;
    }
    void pendingChangeIsAskedOnceBeforeLeaving()
    {
        QFETCH(int, knopf);
        QFETCH(int, aktStufe);
        fensterOeffnen();
        umschaltKlick(zelle(5, 1));
        QVERIFY(f_->TafelGeaendert);
        dialoge_->antworten << Antwort::Ja;
        if (knopf < 0)
            f_->close();
        else
            klicken(knopf);
        QCOMPARE(dialoge_->gezeigt.size(), 1);
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Sollen die Änderungen gespeichert werden?"));
        // The closed window has to be released before f_ can be checked for null.
        Testhilfen::entladeneFreigeben();
        if (aktStufe < 0) {
            QVERIFY(!f_);
            return;
        }
        QCOMPARE(f_->AktStufe, aktStufe);
        QVERIFY(!f_->TafelGeaendert);
        // The first click has settled the change, so the same button asks nothing now and the
        // number of dialogs stays at 1.
        klicken(knopf);
        QCOMPARE(dialoge_->gezeigt.size(), 1);
    }

    // A school type without a contingent table opens no file; its grid stays at "0".
    void otherSchoolTypeShowsAnEmptyGrid()
    {
        profil(QStringLiteral("5"));
        fensterOeffnen();
        QCOMPARE(f_->Frame1->title(), QStringLiteral("Kontingentstundentafel"));
        // Entry, Shift-click and letter switch are all tried, since each of them stores or reads a
        // record for the other types. None may show a message or create a file, and the typed 3
        // stays because nothing is read over it.
        tippen(zelle(5, 1), QStringLiteral("3"));
        umschaltKlick(zelle(6, 1));
        klicken(4);
        QCOMPARE(zelle(5, 1)->text(), QStringLiteral("3"));
        QCOMPARE(f_->tbGesamt.indizes().size(), 0);
        QCOMPARE(dialoge_->gezeigt.size(), 0);
        QVERIFY(QDir(umgebung_->daten(QString())).entryList({QStringLiteral("STKon*")}).isEmpty());
    }

    // Without titles file or template: empty titles, and a new year of blank records.
    void missingTitlesAndTemplateGiveEmptyOnes()
    {
        QFile::remove(umgebung_->programm(CaptionsDateiName));
        QVERIFY(!QFile::exists(umgebung_->programm(QStringLiteral("STaRS.PVQ"))));
        fensterOeffnen();
        QCOMPARE(f_->lbBezeichnung(0)->text(), QStringLiteral(": "));
        QCOMPARE(zelle(5, 1)->text(), QStringLiteral("0"));
        QCOMPARE(woStd(12), QStringLiteral("0"));
        // Opening alone has created the file, at full length and with blank records.
        QCOMPARE(platte(), tafelBytes(Testhilfen::stundentafel()));
    }

    void groupsAndDifferencesOnOpening()
    {
        Tafel t = Testhilfen::stundentafel();
        // Each row gets a total of 1, so every group has one whichever row it starts in. The
        // groups then differ only by their hours.
        for (int r = 1; r <= 25; ++r)
            t[5].Gesamt[r] = 1;
        Testhilfen::tafelzelle(t, 5, 4, 3, QStringLiteral(" +"));  // group 2: 3 against 1
        Testhilfen::tafelzelle(t, 6, 5, 1, QStringLiteral(" +"));  // group 3: 1 against 1
        Testhilfen::tafelzelle(t, 5, 23, 7, QStringLiteral(" +")); // group 11: always 0
        Testhilfen::dateiSchreiben(pfad_, tafelBytes(t));
        fensterOeffnen();
        QCOMPARE(f_->tbGesamt.indizes().size(), 14);
        // Group 6 lies over rows 8 to 10 (scaling may round a pixel).
        QVERIFY(qAbs(f_->tbGesamt(6)->y() - zelle(10, 8)->y()) <= 1);
        QVERIFY(qAbs(f_->tbGesamt(6)->geometry().bottom() - zelle(10, 10)->geometry().bottom()) <= 1);
        QVERIFY(qAbs(f_->tbDifferenz(0)->geometry().bottom() - zelle(10, 2)->geometry().bottom()) <= 1);
        QVERIFY(!f_->tbGesamt(0)->isEnabled());
        QCOMPARE(woStd(12), QStringLiteral("11"));
        QCOMPARE(f_->tbDifferenz(2)->text(), QStringLiteral("2"));
        QCOMPARE(grund(f_->tbDifferenz(2)), Rot);
        QCOMPARE(f_->tbDifferenz(3)->text(), QStringLiteral("0"));
        QCOMPARE(grund(f_->tbDifferenz(3)), Weiss);
        QCOMPARE(f_->tbDifferenz(11)->text(), QStringLiteral("0"));
        QCOMPARE(grund(f_->tbDifferenz(11)), Weiss);
        // Level 5 adds its marked hours 3 + 7 = 10. Group 11 counts here, although its difference
        // stays at 0 with 7 hours against a total of 1.
        QCOMPARE(woStd(5), QStringLiteral("10"));
        QCOMPARE(woStd(6), QStringLiteral("1"));
        QCOMPARE(woStd(1), QStringLiteral("0"));
    }

    // A Grundschule total goes into every level 1 to 4 at the group's first row (group 5: row
    // 20, Gesamt(20) at 360 + 76 = 436 of records 2 to 5), and its difference follows at once.
    void grundschuleTotalIsStoredInEveryLevelAndRecomputed()
    {
        profil(QStringLiteral("4"));
        pfad_ = PfadSTKonGS;
        Tafel t = Testhilfen::stundentafel();
        Testhilfen::tafelzelle(t, 1, 20, 3, QStringLiteral(" +"));
        // Row 20 is the first row of group 5 and row 1 that of group 0. Only level 1 holds totals
        // at the start, and the fields show them, so the totals shown are read from there.
        t[1].Gesamt[20] = 3;
        t[1].Gesamt[1] = 2;
        Testhilfen::dateiSchreiben(pfad_, tafelBytes(t));
        fensterOeffnen();
        QCOMPARE(f_->tbDifferenz(5)->text(), QStringLiteral("0"));
        // The sum of the totals, 3 + 2, and not of the 3 hours entered. When the total of group 5
        // becomes 12, this label therefore goes to 14, and the difference to 3 - 12 = -9.
        QCOMPARE(woStd(12), QStringLiteral("5"));
        QVERIFY(f_->tbGesamt(5)->isEnabled());
        QByteArray erwartet = platte();
        // Record starts of levels 1 to 4 plus 436, for example 780 + 436 = 1216. The bytes are 12
        // as a float, 0x41400000.
        for (int versatz : {1216, 1996, 2776, 3556})
            erwartet.replace(versatz, 4, Testhilfen::hex("00 00 40 41"));
        tippen(f_->tbGesamt(5), QStringLiteral("12"));
        QCOMPARE(platte(), erwartet);
        QCOMPARE(f_->tbDifferenz(5)->text(), QStringLiteral("-9"));
        QCOMPARE(grund(f_->tbDifferenz(5)), Rot);
        QCOMPARE(woStd(12), QStringLiteral("14"));

        // Totals are refused like cells, but with their own message: the focus stays, and the file
        // keeps the 12 until a valid total is typed.
        tippen(f_->tbGesamt(5), QStringLiteral("40"));
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Keine gültige Stundenzahl!"));
        QCOMPARE(fokusName(), QStringLiteral("tbGesamt_5"));
        QCOMPARE(platte(), erwartet);
        Testhilfen::eingeben(QStringLiteral("3"));
        QCOMPARE(f_->tbDifferenz(5)->text(), QStringLiteral("0"));
    }

    // The total goes into levels 1 to 4 as one change: with the disk full after any number of
    // writes, either all four levels hold the new total or none, and the message says which.
    void grundschuleTotalIsStoredInAllLevelsOrNone()
    {
        profil(QStringLiteral("4"));
        pfad_ = PfadSTKonGS;
        Tafel t = Testhilfen::stundentafel();
        // All four levels start with the same total, so a store that stopped halfway would leave a
        // mixture of 8 and 20 that equals neither the old nor the new bytes.
        for (int stufe = 1; stufe <= 4; ++stufe)
            t[size_t(stufe)].Gesamt[20] = 8;
        const QByteArray alt = tafelBytes(t);
        for (int versatz : {1216, 1996, 2776, 3556})
            QCOMPARE(alt.mid(versatz, 4), Testhilfen::hex("00 00 00 41"));
        QByteArray neu = alt;
        for (int versatz : {1216, 1996, 2776, 3556})
            neu.replace(versatz, 4, Testhilfen::hex("00 00 a0 41")); // 20
        bool ganz = false;
        // Each round allows one more write than the last, beginning with none, until the total
        // gets through. This places the failure at every possible step without the test knowing
        // how many there are; the limit of 20 ends the loop if it never succeeds.
        for (int schritte = 0; !ganz; ++schritte) {
            QVERIFY(schritte < 20);
            const QString stand = QString::number(schritte);
            Testhilfen::dateiSchreiben(pfad_, alt);
            fensterOeffnen();
            {
                // Counts down only for paths in the data folder. With 2 allowed, the first two
                // calls pass and the third and all later ones report a full disk. The block ends
                // the disturbance before the file is compared and the window closed.
                int erlaubt = schritte;
                const Schreibschutz voll(
                    [&](const QString& pfad) { return pfad.startsWith(DatenPfad) && --erlaubt < 0 ? ENOSPC : 0; });
                tippen(f_->tbGesamt(5), QStringLiteral("20"));
            }
            ganz = platte() == neu;
            if (!ganz) {
                QVERIFY2(platte() == alt, qPrintable(stand));
                QVERIFY2(dialoge_->letzterText().contains(QStringLiteral("Der Datenträger ist voll")),
                         qPrintable(stand));
                QVERIFY2(dialoge_->letzterText().contains(QStringLiteral("unverändert geblieben")), qPrintable(stand));
                QVERIFY2(f_->TafelGeaendert, qPrintable(stand));
                // After a failed store the table still counts as changed, so closing will ask. In
                // the successful round no question comes, and no answer may be left waiting.
                dialoge_->antworten << Antwort::Nein;
            }
            // Checked after success and failure alike: no helper file may stay behind in the data
            // folder.
            QCOMPARE(QDir(DatenPfad).entryList({"*.velmora-*"}, QDir::Files), QStringList());
            schliessen();
            // The window is opened again in the next round. Without clearing, the last message
            // could be one from an earlier round.
            dialoge_->gezeigt.clear();
        }
    }

    // A cell whose store is refused stays changed: "Speichern" tries again and says why, closing
    // asks; once the folder takes writes again, "Ja" stores what is shown.
    void refusedStoreKeepsTheTableChanged()
    {
        Tafel t = Testhilfen::stundentafel();
        Testhilfen::tafelzelle(t, 5, 4, 2, QStringLiteral(" +"));
        Testhilfen::dateiSchreiben(pfad_, tafelBytes(t));
        fensterOeffnen();
        const QByteArray vorher = platte();
        {
            const Schreibschutz schutz(DatenPfad);
            tippen(zelle(5, 4), QStringLiteral("5"));
            QVERIFY2(dialoge_->letzterText().contains(QStringLiteral("schreibgeschützt")),
                     qPrintable(dialoge_->letzterText()));
            QVERIFY(f_->TafelGeaendert);
            QCOMPARE(zelle(5, 4)->text(), QStringLiteral("5"));
            dialoge_->antworten << Antwort::Ja;
            klicken(6);
            // Three dialogs so far: the refusal of the entry, the save question and the second
            // refusal. Button 1 adds another question and refusal to make 5, and the final close
            // only its question, as storing works by then.
            QCOMPARE(dialoge_->gezeigt.size(), 3);
            QVERIFY2(dialoge_->letzterText().contains(QStringLiteral("schreibgeschützt")),
                     qPrintable(dialoge_->letzterText()));
            QVERIFY(f_->TafelGeaendert);
            dialoge_->antworten << Antwort::Ja;
            klicken(1); // refused again: the window stays
            QCOMPARE(dialoge_->gezeigt.size(), 5);
            QVERIFY(f_);
            QCOMPARE(platte(), vorher);
        }
        // The write protection ended with the block above. Saying yes now has to store the 5 still
        // shown in the cell, without it being typed again.
        dialoge_->antworten << Antwort::Ja;
        schliessen();
        QCOMPARE(dialoge_->gezeigt.size(), 6);
        Testhilfen::tafelzelle(t, 5, 4, 5, QStringLiteral(" +"));
        QCOMPARE(platte(), tafelBytes(t));
    }

    // Another window choosing another school type changes nothing here.
    void keepsTheSchoolTypeOfItsOpening()
    {
        Tafel t = Testhilfen::stundentafel();
        Testhilfen::tafelzelle(t, 5, 4, 2, QStringLiteral("g+"));
        Testhilfen::dateiSchreiben(pfad_, tafelBytes(t));
        fensterOeffnen();
        // Set after the opening, as another window would do it. If the table looked at this value
        // again, it would open levels 1 to 4 and treat level 5 as closed.
        GewaehlteSchulart = 4;
        tippen(zelle(5, 4), QStringLiteral("3"));
        QCOMPARE(woStd(5), QStringLiteral("3"));
        klicken(4);
        QCOMPARE(zelle(5, 4)->text(), QStringLiteral("3g"));
        QCOMPARE(zelle(1, 1)->isEnabled(), false);
    }

    // A Förderschule cell's focus shows its stage: titles, totals, weekly hours; the letters
    // stay shown while the toggle shows them, so that an entry keeps the stored letter.
    void foerderschuleCellShowsItsStage()
    {
        profil(QStringLiteral("3"));
        pfad_ = PfadSTKonFS;
        Tafel t = Testhilfen::stundentafel();
        // Each stage keeps its totals in its first level: level 1 for the stage shown at the
        // opening, level 4 for the one level 5 belongs to. With 2 hours in each of three levels
        // the differences are 6 - 5 = 1 and 6 - 6 = 0.
        t[1].Gesamt[3] = 5;
        t[4].Gesamt[3] = 6;
        for (int stufe = 1; stufe <= 9; ++stufe)
            Testhilfen::tafelzelle(t, stufe, 3, 2, QStringLiteral("h+"));
        Testhilfen::dateiSchreiben(pfad_, tafelBytes(t));
        fensterOeffnen();
        QCOMPARE(f_->tbGesamt.indizes().size(), 20);
        QCOMPARE(f_->tbGesamt(1)->text(), QStringLiteral("5"));
        QCOMPARE(f_->tbDifferenz(1)->text(), QStringLiteral("1"));
        klicken(4);
        QCOMPARE(zelle(5, 3)->text(), QStringLiteral("2h"));
        // Two marker texts show which labels are computed anew. The click in level 5 must replace
        // the one of level 4, which is in the same stage, and leave that of level 7 alone.
        f_->lbWoStd(4)->setText(QStringLiteral("x"));
        f_->lbWoStd(7)->setText(QStringLiteral("y"));

        QTest::mouseClick(zelle(5, 3), Qt::LeftButton);
        QCOMPARE(fokusName(), QStringLiteral("tbStd5_2"));
        QCOMPARE(f_->lbBezeichnung(0)->text(), QStringLiteral("Titel 9: "));
        QCOMPARE(f_->tbGesamt(1)->text(), QStringLiteral("6"));
        QCOMPARE(f_->tbDifferenz(1)->text(), QStringLiteral("0"));
        QCOMPARE(woStd(4), QStringLiteral("2"));
        QCOMPARE(woStd(7), QStringLiteral("y"));
        QCOMPARE(zelle(5, 3)->text(), QStringLiteral("2h"));
        // The whole text, letter included, is selected on focus, so typing replaces it instead of
        // adding to it.
        QCOMPARE(zelle(5, 3)->selectedText(), QStringLiteral("2h"));

        Testhilfen::eingeben(QStringLiteral("3h"));
        // The mark of row 3 in level 5. Had the focus hidden the letter, "3h" would have been
        // typed over something the user could not see. The stage now has 2 + 3 + 2 = 7 hours
        // against 6.
        QCOMPARE(platte().mid(5 * 780 + 480 + 20, 2), QByteArray("h+"));
        QCOMPARE(f_->tbDifferenz(1)->text(), QStringLiteral("1"));
    }

    void printsOneLandscapePage()
    {
        // Page count and paper size are read with external tools. Without them the test is
        // skipped, not failed.
        if (!Testhilfen::pdfWerkzeugeDa())
            QSKIP("pdfinfo and pdftotext are missing");
        const QString pdf = umgebung_->daten(QStringLiteral("tafel.pdf"));
        // Stands in for the printer dialog: it directs the output to a PDF file, and returning
        // true confirms the dialog.
        DruckerdialogHakenSetzen([&](QPrinter& drucker) {
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(pdf);
            return true;
        });
        fensterOeffnen();
        klicken(0);
        const Testhilfen::Pdfinhalt inhalt = Testhilfen::pdfLesen(pdf);
        QCOMPARE(inhalt.fehler, QString());
        QCOMPARE(inhalt.seiten, 1);
        // Width before height in points: A4 on its side.
        QVERIFY2(inhalt.papier.startsWith(QStringLiteral("842 x 595")), qPrintable(inhalt.papier));
        QVERIFY(f_->Frame2->isVisible());
        QCOMPARE(dialoge_->gezeigt.size(), 0);
    }

    void printFailureEndsWithItsMessage()
    {
        fensterOeffnen();
        bool frameSichtbar = true;
        DruckerdialogHakenSetzen([&](QPrinter&) -> bool {
            frameSichtbar = f_->Frame2->isVisible();
            // Thrown from inside the dialog, the error passes through the print code. It must end
            // there in the message, with the window still usable and Frame2 visible.
            throw Laufzeitfehler(482, QStringLiteral("Druckerfehler"));
        });
        klicken(0);
        QVERIFY(frameSichtbar);
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Der Ausdruck wurde abgebrochen!"));
        QCOMPARE(dialoge_->gezeigt.last().titel, QStringLiteral("Hinweis..."));
        QVERIFY(f_->Frame2->isVisible());
    }
};

// Supplies main with the application object the widgets need. The class is declared in this source
// file, so its moc output has to be included below, after the class.
QTEST_MAIN(TestFrmKontingentTafel)
#include "tst_FrmKontingentTafel.moc"
