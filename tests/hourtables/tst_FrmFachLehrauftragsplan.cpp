// The subject hours per class level driven offscreen with real key, mouse and focus events;
// what a save stores is checked in the hour table's bytes (level L is record L + 1, 780 bytes).

#include "core/Beschriftungen.h"
#include "core/Fensterzustand.h"
#include "core/Programm.h"
#include "core/Saetze.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "core/Stundentafel.h"
#include "hourtables/FrmFachLehrauftragsplan.h"
#include "platform/Fensterhilfen.h"
#include "platform/frmAnfrage.h"
#include "tests/support/Dateistoerung.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>
#include <cerrno>

namespace {

// The window shows a mark through a cell's background: a marked cell has this colour, an unmarked
// one is white.
constexpr QRgb Markfarbe = qRgb(0xFF, 0xC0, 0x80);
constexpr QRgb Weiss = qRgb(0xFF, 0xFF, 0xFF);
// Within a level's record the rows follow column by column: FachNr at 0, Stunden at 120, Bisher at
// 240, Gesamt at 360, four bytes a row as float, then Merkmal at 480 with ten bytes a row. Row 2's
// hours on level 3 are thus at 3 * 780 + 120 + 4.
constexpr int Satz = StundentafelSatz::Laenge;

using Tafel = Fachstundenregeln::Tafel;

// Level 0 comes first, so the index in the table times the record length is the offset in these
// bytes.
QByteArray tafelBytes(const Tafel& t)
{
    return saetzeBytes(QList<StundentafelSatz>(t.begin(), t.end()));
}

// Titles: record n's row r reads "Titel <n>.<r>".
void captionsSchreiben(const Jahresumgebung& umgebung)
{
    // Only rows 1 to 3 get a text. The blanks around it are there on purpose: the window is
    // expected to drop them and append a colon, so "  Titel 28.1 " has to show as "Titel 28.1: ".
    QList<CaptionsSatz> saetze;
    for (int n = 1; n <= 30; ++n) {
        auto s = Satzcodec::leer<CaptionsSatz>();
        for (int r = 1; r <= 3; ++r)
            s.Zeile[r] = QStringLiteral("  Titel %1.%2 ").arg(n).arg(r);
        saetze << s;
    }
    Testhilfen::dateiSchreiben(umgebung.programm(CaptionsDateiName), saetzeBytes(saetze));
}

// Subjects 1 "D", 2 "E", 3 "M" and 4 "MATH" ("A": an additional subject), the rest blank.
QList<FachSatz> faecher(const QStringList& kuerzel = {"D", "E", "M", "MATH"})
{
    // A subject's number is its place in this list counted from 1, so putting an abbreviation in
    // front renumbers all that follow. The renumbering test relies on this.
    QList<FachSatz> liste;
    for (const QString& k : kuerzel)
        liste << Testhilfen::fach(k, QStringLiteral("Fach ") + k);
    // The mark goes by position, to subject 4, so a list passed in needs at least four
    // abbreviations. With B, D, E, M, MATH it falls on "M".
    liste[3].Kennung = QStringLiteral("A");
    while (liste.size() < FachSatz::Anzahl)
        liste << Satzcodec::leer<FachSatz>();
    return liste;
}

// Reads the palette's Base role, so a cell coloured by other means, such as a style sheet, would
// not be noticed here.
QRgb grund(QWidget* w)
{
    return w->palette().color(QPalette::Base).rgb();
}

} // namespace

// Each test starts from the Hauptschule that init() sets up. A test that needs another school
// type, or other file contents, writes them before fensterOeffnen(), since the window reads them
// while opening. Answers to questions are queued in dialoge_ before the click or call that brings
// the question up.
class TestFrmFachLehrauftragsplan : public QObject, private Fensterumgebung<FrmFachLehrauftragsplan>
{
    Q_OBJECT

    int16_t altProfilZahl_ = 0;
    // The hour table and the subject file of the school type last passed to schulart(); platte()
    // and the tests that rewrite files go by these two.
    QString pfad_;
    QString fachPfad_;

    // Levels 0 to 10 of a school type's hour table: row 1 subject 3 ("M") with 3 hours on the
    // weekly-hours mark and the letter "g", row 2 subject 1 ("D") with 4 unmarked hours; row 13
    // subject 2 with 5 hours.
    Tafel beispiel() const
    {
        // All levels are alike, so a difference between two levels after a save comes from the
        // save. In Merkmal the first character is the letter, the second the mark of the hours and
        // the third the mark of the total; row 1's total 9 is therefore unmarked.
        Tafel t = Testhilfen::stundentafel();
        for (int l = 0; l < 11; ++l) {
            t[size_t(l)].FachNr[1] = 3;
            Testhilfen::tafelzelle(t, l, 1, 3, QStringLiteral("g+"));
            t[size_t(l)].Gesamt[1] = 9;
            t[size_t(l)].FachNr[2] = 1;
            Testhilfen::tafelzelle(t, l, 2, 4, QStringLiteral("  "));
            t[size_t(l)].FachNr[13] = 2;
            Testhilfen::tafelzelle(t, l, 13, 5, QStringLiteral("t+"));
        }
        return t;
    }
    // Sets the profile and writes both files of the type afresh, which discards what a test had
    // put there before. Call it first and change the files afterwards.
    void schulart(const QString& art, const QString& mehrere = QStringLiteral("n"))
    {
        Profil.Schulart = art;
        Profil.MehrereSchularten = mehrere;
        const QHash<QString, std::pair<QString, QString>> pfade = {{"1", {PfadSTRS, PfadFRS}},
                                                                   {"2", {PfadSTHS, PfadFHS}},
                                                                   {"3", {PfadSTFS, PfadFFS}},
                                                                   {"4", {PfadSTGS, PfadFGS}}};
        // Only "1" to "4" are in the table; another value would leave both paths empty.
        std::tie(pfad_, fachPfad_) = pfade.value(art);
        Testhilfen::dateiSchreiben(pfad_, tafelBytes(beispiel()));
        Testhilfen::dateiSchreiben(fachPfad_, saetzeBytes(faecher()));
    }
    // Reads the disk anew on each call. A test that compares before and after must keep the
    // earlier bytes in a variable of its own.
    QByteArray platte() const { return Testhilfen::dateiInhalt(pfad_); }
    // Cells are found by object name, column, underscore and row counted from 1, as in "tbLang_2".
    QLineEdit* zelle(const char* spalte, int r) const
    {
        return feld(QString::fromLatin1(spalte) + QLatin1Char('_') + QString::number(r));
    }
    // Besides typing, the helper tries to leave the cell, which is what sets off the check and the
    // transfer to the buffer. After a valid entry the focus is elsewhere, after a refused one it
    // is still on the cell.
    void tippen(const char* spalte, int r, const QString& text)
    {
        Testhilfen::tippen(f_, zelle(spalte, r)->objectName(), text);
    }
    void umschaltKlick(QWidget* w, Qt::KeyboardModifiers tasten = Qt::ShiftModifier)
    {
        QTest::mouseClick(w, Qt::LeftButton, tasten);
    }
    QString rahmen() const { return f_->Frame1->title(); }

private slots:
    // aufbauen() comes first because captionsSchreiben() and schulart() write into the environment
    // it creates. ProfilZahl is a global, so its value is kept and put back in cleanup(); with 12,
    // row 13 of the example is the first one above the limit.
    void init()
    {
        aufbauen();
        altProfilZahl_ = ProfilZahl;
        ProfilZahl = 12;
        captionsSchreiben(*umgebung_);
        schulart(QStringLiteral("2"));
    }
    void cleanup()
    {
        abbauen();
        ProfilZahl = altProfilZahl_;
    }

    // The first level shown is 5 for the Realschule and 1 for the other three. The number in
    // "Titel 23.1" tells which captions record the row titles came from: 23 for the Realschule, 28
    // for Hauptschule and Grundschule, 8 for the Förderschule. An antwort of 0 means that no
    // question is expected.
    void opensOnItsSchoolType_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("mehrere");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("rahmen");
        QTest::addColumn<QString>("zeile1");
        QTest::newRow("Realschule") << "1"
                                    << "n" << 0 << "Kontigentierung der Realschulfächer 2026/27"
                                    << "Klassenstufe 5: Kontingentstundentafel"
                                    << "Titel 23.1: ";
        QTest::newRow("Hauptschule") << "2"
                                     << "n" << 0 << "Kontingentierung der Hauptschulfächer 2026/27"
                                     << "Klassenstufe 1: Kontingentstundentafel"
                                     << "Titel 28.1: ";
        QTest::newRow("Förderschule") << "3"
                                      << "n" << 0 << "Kontigentierung der Förderschulfächer 2026/27"
                                      << "Klassenstufe 1: Kontingentstundentafel"
                                      << "Titel 8.1: ";
        QTest::newRow("Grundschule") << "4"
                                     << "n" << 0 << "Kontingentierung der Grundschulfächer 2026/27"
                                     << "Klassenstufe 1: Kontingentstundentafel"
                                     << "Titel 28.1: ";
        // The profile says type 1, yet title, first level and captions must all be those of the
        // chosen type 3.
        QTest::newRow("several types, Förderschule chosen")
            << "1"
            << "J" << 3 << "Kontigentierung der Förderschulfächer 2026/27"
            << "Klassenstufe 1: Kontingentstundentafel"
            << "Titel 8.1: ";
    }
    void opensOnItsSchoolType()
    {
        QFETCH(QString, art);
        QFETCH(QString, mehrere);
        QFETCH(int, antwort);
        QFETCH(QString, titel);
        QFETCH(QString, rahmen);
        QFETCH(QString, zeile1);
        // The window will read the files of the type chosen in the question, so these are written
        // first. The second call then sets the profile's own type and leaves pfad_ on that type's
        // file.
        if (antwort)
            schulart(QString::number(antwort));
        schulart(art, mehrere);
        bool standardVerborgen = false;
        // The question comes up while the window is still opening, so the reply has to be queued
        // beforehand. Whether chkStandard is hidden can only be read while the question exists,
        // hence the captured variable.
        if (antwort)
            dialoge_->fenster << [&](Fenster& fenster) {
                auto& frage = static_cast<frmAnfrage&>(fenster);
                standardVerborgen = frage.chkStandard->isHidden();
                frage.opSchulart(antwort)->setChecked(true);
                QTest::mouseClick(frage.cmdFertig, Qt::LeftButton);
            };
        fensterOeffnen();
        QCOMPARE(f_->windowTitle(), titel);
        QCOMPARE(this->rahmen(), rahmen);
        QCOMPARE(f_->lbBezeichnung(1)->text(), zeile1);
        QCOMPARE(f_->lbBezeichnung(0)->text(), QStringLiteral("                  Wochenstunden Klasse: "));
        // Without a question there is nothing to check here, and !antwort lets those rows pass.
        QVERIFY(standardVerborgen || !antwort);
        QCOMPARE(zelle("tbKurz", 1)->text(), QStringLiteral("M"));
        QCOMPARE(zelle("tbLang", 1)->text(), QStringLiteral("3"));
        QCOMPARE(grund(zelle("tbLang", 1)), Markfarbe);
        QCOMPARE(grund(zelle("tbLang", 2)), Weiss);
        // Only row 1 counts. Row 2's 4 hours carry no mark, and row 13's 5 hours are marked but
        // lie above ProfilZahl, so the sum is 3 and not 7 or 8.
        QCOMPARE(f_->lbSumme->text(), QStringLiteral("3"));
        // The pick list leaves out the additional subject "MATH".
        QStringList zeilen;
        for (int i = 0; i < f_->libFächer->count(); ++i)
            zeilen << f_->libFächer->item(i)->text();
        QCOMPARE(zeilen, (QStringList{"D   \tFach D              ", "E   \tFach E              ",
                                      "M   \tFach M              "}));
        // Filling the cells on opening must not count as a change, or closing an untouched window
        // would ask about saving.
        QVERIFY(!f_->TafelGeaendert);
    }

    // A year without hour table starts from the school type's template in the program directory.
    void newYearStartsFromTheTemplate()
    {
        // The template holds subject 2 with 5 hours where the example has subject 3 with 3 hours,
        // so the cells show which of the two was read. Level 1 is filled because the Hauptschule
        // opens on it.
        QVERIFY(QFile::remove(pfad_));
        Tafel vorlage = Testhilfen::stundentafel();
        vorlage[1].FachNr[1] = 2;
        vorlage[1].Stunden[1] = 5;
        Testhilfen::dateiSchreiben(umgebung_->programm(QStringLiteral("STaKonHS.PVQ")), tafelBytes(vorlage));
        fensterOeffnen();
        QCOMPARE(zelle("tbKurz", 1)->text(), QStringLiteral("E"));
        QCOMPARE(zelle("tbLang", 1)->text(), QStringLiteral("5"));
        // The year's file is there as soon as the window has opened, byte for byte the template,
        // without any save.
        QCOMPARE(platte(), tafelBytes(vorlage));
    }

    // The missing file costs only the titles, of which the colon remains; the hour table is still
    // read and shown.
    void missingCaptionFileGivesEmptyTitles()
    {
        QVERIFY(QFile::remove(umgebung_->programm(CaptionsDateiName)));
        fensterOeffnen();
        QCOMPARE(f_->lbBezeichnung(1)->text(), QStringLiteral(": "));
        QCOMPARE(zelle("tbKurz", 1)->text(), QStringLiteral("M"));
    }

    // The Förderschule's longest title, on row 25: shown whole, in a smaller face where needed.
    void longRowTitleIsShownWhole()
    {
        // Raised from 12, since row 25 would otherwise be hidden and its title have no visible
        // label to measure.
        ProfilZahl = 30;
        const QString lang = QStringLiteral("Poolstunden (nach Entscheidung der Schule)");
        QList<CaptionsSatz> saetze;
        // The same title goes into all 30 records, so the test does not depend on which record the
        // school type takes its titles from.
        for (int n = 1; n <= 30; ++n) {
            auto c = Satzcodec::leer<CaptionsSatz>();
            c.Zeile[25] = lang;
            saetze << c;
        }
        Testhilfen::dateiSchreiben(umgebung_->programm(CaptionsDateiName), saetzeBytes(saetze));
        schulart(QStringLiteral("3"));
        fensterOeffnen();
        auto* titel = dynamic_cast<Passtitel*>(f_->lbBezeichnung(25));
        QVERIFY(titel);
        QVERIFY(titel->isVisibleTo(f_));
        QCOMPARE(titel->text(), lang + QStringLiteral(": "));
        // Measured with schrift(), the face the label draws with, and not with font(), which stays
        // the label's own. The comparison at the end relies on that difference: row 1's title is
        // just ": ", fits, and so both are equal.
        QVERIFY(QFontMetricsF(titel->schrift()).horizontalAdvance(titel->text()) <= titel->contentsRect().width());
        // A title that fits keeps the label's own face.
        auto* kurz = dynamic_cast<Passtitel*>(f_->lbBezeichnung(1));
        QVERIFY(kurz);
        QCOMPARE(kurz->schrift(), kurz->font());
    }

    // The question's fifth school type has no hour table: nothing to step through or save.
    void noSchoolTypeDisablesLevelAndSaveButtons()
    {
        // The lower case "j" has to bring up the question just as "J" does in the test of the
        // opening. Without the question the profile's Realschule would open with its buttons
        // enabled.
        schulart(QStringLiteral("1"), QStringLiteral("j"));
        dialoge_->fenster << [](Fenster& fenster) {
            auto& frage = static_cast<frmAnfrage&>(fenster);
            frage.opSchulart(5)->setChecked(true);
            QTest::mouseClick(frage.cmdFertig, Qt::LeftButton);
        };
        fensterOeffnen();
        QCOMPARE(f_->windowTitle(), QStringLiteral("Eingabe der Fächer Realschule"));
        // Buttons 2 and 3 step a level down and up, and 6 saves.
        for (int i : {2, 3, 6})
            QVERIFY(!f_->cmdAktion(i)->isEnabled());
        QVERIFY(f_->cmdAktion(1)->isEnabled());
    }

    void rowsAboveProfilZahlAreHiddenAndKept()
    {
        fensterOeffnen();
        // Row 12 equals ProfilZahl and is the last one shown, so this checks both sides of the
        // limit in all five columns.
        for (const char* spalte : {"tbKurz", "tbLang", "tbSonst", "tbBisher", "tbGesamt"}) {
            QVERIFY(zelle(spalte, 12)->isVisible());
            QVERIFY(!zelle(spalte, 13)->isVisible());
        }
        QVERIFY(!f_->lbNr(13)->isVisible() && !f_->lbBezeichnung(13)->isVisible());
        const QByteArray vorher = platte();
        tippen("tbGesamt", 1, QStringLiteral("7"));
        dialoge_->antworten << Antwort::Ja;
        klicken(6);
        const QByteArray nachher = platte();
        // Guards the comparisons below, which would also hold if the save had written nothing at
        // all.
        QVERIFY(nachher != vorher);
        // Row 13 of every level: FachNr, Stunden, Bisher, Gesamt and Merkmal.
        for (int l = 0; l < 11; ++l)
            for (int feld : {12 * 4, 120 + 12 * 4, 240 + 12 * 4, 360 + 12 * 4})
                QCOMPARE(nachher.mid(l * Satz + feld, 4), vorher.mid(l * Satz + feld, 4));
        for (int l = 0; l < 11; ++l)
            QCOMPARE(nachher.mid(l * Satz + 480 + 120, 10), vorher.mid(l * Satz + 480 + 120, 10));
    }

    // "---" clears the row in the buffer; the cleared row is a change that waits for the save.
    void clearedRowWaitsForTheSave()
    {
        fensterOeffnen();
        const QByteArray vorher = platte();
        tippen("tbKurz", 1, QStringLiteral("---"));
        QCOMPARE(zelle("tbLang", 1)->text(), QStringLiteral("0"));
        // The letter stays in its cell although the row's marks are gone from the buffer: the save
        // further down stores ten blanks as Merkmal.
        QCOMPARE(zelle("tbSonst", 1)->text(), QStringLiteral("g"));
        QCOMPARE(f_->lbSumme->text(), QStringLiteral("0"));
        QVERIFY(f_->TafelGeaendert);
        QCOMPARE(platte(), vorher);
        // Hours typed on the row become 0; earlier hours are stored 0 but shown as typed.
        tippen("tbLang", 1, QStringLiteral("4"));
        QCOMPARE(zelle("tbLang", 1)->text(), QStringLiteral("0"));
        tippen("tbBisher", 1, QStringLiteral("4"));
        QCOMPARE(zelle("tbBisher", 1)->text(), QStringLiteral("4"));
        QCOMPARE(f_->TafelSatz.Bisher[1], 0.0f);
        // Unlike hours and earlier hours, a total is taken over on a row without subject.
        tippen("tbGesamt", 1, QStringLiteral("4"));
        QCOMPARE(f_->TafelSatz.Gesamt[1], 4.0f);

        dialoge_->antworten << Antwort::Ja;
        // Stepping to another level asks as the save button does. After Ja the old level is stored
        // first and then level 2 is shown, so the bytes checked below are those of level 1.
        klicken(3);
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Sollen die Änderungen gespeichert werden?"));
        QCOMPARE(dialoge_->gezeigt.last().titel, QStringLiteral("Kleine Anfrage..."));
        QCOMPARE(rahmen(), QStringLiteral("Klassenstufe 2: Kontingentstundentafel"));
        const QByteArray b = platte();
        const int stufe1 = 1 * Satz;
        QCOMPARE(b.mid(stufe1, 4), Testhilfen::hex("00 00 00 00"));       // FachNr
        QCOMPARE(b.mid(stufe1 + 120, 4), Testhilfen::hex("00 00 00 00")); // Stunden
        QCOMPARE(b.mid(stufe1 + 480, 10), QByteArray(10, ' '));           // Merkmal
        // The total went to the whole stage 1 to 4 (4.0 = 00 00 80 40).
        for (int l = 1; l <= 4; ++l)
            QCOMPARE(b.mid(l * Satz + 360, 4), Testhilfen::hex("00 00 80 40"));
    }

    void marksSwitchAndSumsFollow()
    {
        fensterOeffnen();
        QLineEdit* stunden2 = zelle("tbLang", 2);
        // Only Shift alone switches a mark. With Ctrl held as well the click does nothing and
        // leaves no change behind.
        umschaltKlick(stunden2, Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(grund(stunden2), Weiss);
        QVERIFY(!f_->TafelGeaendert);
        umschaltKlick(stunden2);
        QCOMPARE(grund(stunden2), Markfarbe);
        // Row 2's 4 hours join row 1's 3. Unmarking them below brings the sum back to 3.
        QCOMPARE(f_->lbSumme->text(), QStringLiteral("7"));
        QVERIFY(f_->TafelGeaendert);
        umschaltKlick(stunden2);
        QCOMPARE(f_->lbSumme->text(), QStringLiteral("3"));
        tippen("tbLang", 1, QStringLiteral("2,5"));
        QCOMPARE(f_->lbSumme->text(), QStringLiteral("2,5"));
        QCOMPARE(f_->TafelSatz.Stunden[1], 2.5f);

        QLineEdit* gesamt1 = zelle("tbGesamt", 1);
        // Totals have marks and a sum of their own. Row 1's 9 becomes the sum once it is marked,
        // and the sum then follows the typed 2,5.
        umschaltKlick(gesamt1);
        QCOMPARE(grund(gesamt1), Markfarbe);
        QCOMPARE(f_->lbGesamt->text(), QStringLiteral("9"));
        tippen("tbGesamt", 1, QStringLiteral("2,5"));
        QCOMPARE(f_->lbGesamt->text(), QStringLiteral("2,5"));

        // The total 2,5 and its mark reach the other levels of the stage.
        dialoge_->antworten << Antwort::Ja;
        klicken(6);
        const QByteArray b = platte();
        for (int l = 1; l <= 4; ++l) {
            QCOMPARE(b.mid(l * Satz + 360, 4), Testhilfen::hex("00 00 20 40"));
            // The third character of row 1's Merkmal is the mark of the total. It was set only on
            // level 1, so finding it on levels 2 to 4 shows that the save carried it there.
            QCOMPARE(b.at(l * Satz + 480 + 2), '+');
        }
        QCOMPARE(b.mid(5 * Satz + 360, 4), Testhilfen::hex("00 00 10 41")); // level 5 keeps 9
    }

    // The decimal sign is the comma: "2,5" is accepted as hours elsewhere, "2.5" is refused here.
    // Earlier hours do not take 10,5. A wrong letter is answered with the whole help text of
    // TeilungsHilfe() instead of a short message.
    void refusedCellKeepsFocusAndBuffer_data()
    {
        QTest::addColumn<QString>("spalte");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("empty subject") << "tbKurz"
                                       << ""
                                       << "Leere Eingabe nicht möglich!";
        QTest::newRow("unknown subject") << "tbKurz"
                                         << "XY"
                                         << "Kein gültiges Fachkürzel!";
        QTest::newRow("hours 30") << "tbLang"
                                  << "30"
                                  << "Keine gültige Stundenzahl!";
        QTest::newRow("hours with a point") << "tbLang"
                                            << "2.5"
                                            << "Keine gültige Stundenzahl!";
        QTest::newRow("earlier hours 10,5") << "tbBisher"
                                            << "10,5"
                                            << "Keine gültige Stundenzahl!";
        QTest::newRow("total -1") << "tbGesamt"
                                  << "-1"
                                  << "Keine gültige Stundenzahl!";
        QTest::newRow("capital letter") << "tbSonst"
                                        << "G" << SkriptDialoge::zeilen(TeilungsHilfe());
    }
    void refusedCellKeepsFocusAndBuffer()
    {
        QFETCH(QString, spalte);
        QFETCH(QString, eingabe);
        QFETCH(QString, meldung);
        fensterOeffnen();
        // A copy of the whole record, so a refused entry that altered any other row or column
        // would show as well.
        const StundentafelSatz vorher = f_->TafelSatz;
        const QString summe = f_->lbSumme->text();
        const QString name = spalte + QStringLiteral("_1");
        Testhilfen::tippen(f_, name, eingabe);
        QCOMPARE(dialoge_->letzterText(), meldung);
        QCOMPARE(dialoge_->gezeigt.last().titel, QStringLiteral("Hinweis..."));
        QCOMPARE(fokusName(), name);
        QVERIFY(f_->TafelSatz == vorher);
        QCOMPARE(f_->lbSumme->text(), summe);
        // Mended, the cell lets the focus go.
        const QString gut = spalte == QLatin1String("tbKurz")    ? QStringLiteral("D")
                            : spalte == QLatin1String("tbSonst") ? QStringLiteral("g")
                                                                 : QStringLiteral("2");
        // A refusal must not trap the user: once the text is valid, the same cell lets the focus
        // move on.
        Testhilfen::tippen(f_, name, gut);
        QVERIFY(fokusName() != name);
    }

    // The lookup takes the first four characters; a subject the pick list leaves out is accepted.
    void subjectIsLookedUpByItsFirstFourCharacters()
    {
        // "MATHE" is found as "MATH", subject 4. The cell keeps the text as typed and is not cut
        // to the abbreviation found.
        fensterOeffnen();
        tippen("tbKurz", 2, QStringLiteral("MATHE"));
        QCOMPARE(f_->TafelSatz.FachNr[2], 4.0f);
        QCOMPARE(zelle("tbKurz", 2)->text(), QStringLiteral("MATHE"));
    }

    void pickListFillsTheLastSubjectCell()
    {
        fensterOeffnen();
        // The list can be used only while a subject cell has the focus, and that cell is where the
        // pick goes.
        zelle("tbKurz", 2)->setFocus();
        QVERIFY(f_->libFächer->isEnabled());
        // List rows count from 0, so 1 is "E". The pick puts its four-character abbreviation into
        // the cell and returns the focus there; the number reaches the buffer only when Tab leaves
        // the cell.
        Testhilfen::zeileDoppelklicken(f_->libFächer, 1);
        QCOMPARE(zelle("tbKurz", 2)->text(), QStringLiteral("E   "));
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(f_->TafelSatz.FachNr[2], 2.0f);
        QCOMPARE(fokusName(), QStringLiteral("tbLang_2"));
        QVERIFY(!f_->libFächer->isEnabled());
    }

    // Steps start from the level shown on opening. The Realschule goes from 5 straight down to 0
    // and back up to 5, as it has no levels 1 to 4. At either end a further click stays put: 0 at
    // the bottom, 4 for the Grundschule and 9 for the Förderschule at the top.
    void levelButtonsStepByTheTable_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QList<int>>("knoepfe");
        QTest::addColumn<QList<int>>("stufen");
        QTest::newRow("Realschule") << "1" << QList<int>{2, 2, 3, 3} << QList<int>{0, 0, 5, 6};
        QTest::newRow("Hauptschule") << "2" << QList<int>{2, 2, 3} << QList<int>{0, 0, 1};
        QTest::newRow("Grundschule") << "4" << QList<int>{3, 3, 3, 3} << QList<int>{2, 3, 4, 4};
        QTest::newRow("Förderschule") << "3" << QList<int>{3, 3, 3, 3, 3, 3, 3, 3, 3}
                                      << QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 9};
    }
    void levelButtonsStepByTheTable()
    {
        QFETCH(QString, art);
        QFETCH(QList<int>, knoepfe);
        QFETCH(QList<int>, stufen);
        schulart(art);
        fensterOeffnen();
        for (int i = 0; i < knoepfe.size(); ++i) {
            klicken(knoepfe[i]);
            QCOMPARE(f_->AktStufe, stufen[i]);
            QCOMPARE(rahmen(), QStringLiteral("Klassenstufe %1: Kontingentstundentafel").arg(stufen[i]));
        }
        // Without edits no step may ask about saving.
        QCOMPARE(dialoge_->gezeigt.size(), 0);
    }

    void noKeepsEditsAndNextLevelWritesNothing()
    {
        fensterOeffnen();
        const QByteArray vorher = platte();
        tippen("tbLang", 2, QStringLiteral("6"));
        // Nein leaves the typed 6 in cell and buffer but clears the change flag. The next step
        // therefore neither asks again nor writes, and the single dialog counted at the end is
        // this one.
        dialoge_->antworten << Antwort::Nein;
        klicken(6);
        QCOMPARE(zelle("tbLang", 2)->text(), QStringLiteral("6"));
        QCOMPARE(f_->TafelSatz.Stunden[2], 6.0f);
        QVERIFY(!f_->TafelGeaendert);
        klicken(3);
        QCOMPARE(f_->AktStufe, 2);
        QCOMPARE(platte(), vorher);
        QCOMPARE(dialoge_->gezeigt.size(), 1);
    }

    // A second save after an edit touches that level and the stage only.
    void secondSaveWritesTheLevelAsStored()
    {
        fensterOeffnen();
        // Two steps from level 1 to level 3, which lies inside the stage 1 to 4 and so has levels
        // before and after it to check.
        klicken(3);
        klicken(3);
        tippen("tbLang", 2, QStringLiteral("6"));
        dialoge_->antworten << Antwort::Ja;
        klicken(6);
        const QByteArray erste = platte();
        // Earlier hours on level 3, row 2: 4 + 4 from levels 1 and 2.
        QCOMPARE(erste.mid(3 * Satz + 240 + 4, 4), Testhilfen::hex("00 00 00 41"));
        // Only row 1 is changed for the second save. Row 2's 6 hours must then come out of the
        // file, where the first save put them.
        tippen("tbLang", 1, QStringLiteral("1"));
        dialoge_->antworten << Antwort::Ja;
        klicken(6);
        const QByteArray zweite = platte();
        QCOMPARE(zweite.mid(3 * Satz + 120 + 4, 4), Testhilfen::hex("00 00 C0 40")); // 6 stays
        QCOMPARE(zweite.mid(3 * Satz + 120, 4), Testhilfen::hex("00 00 80 3F"));     // 1
        QCOMPARE(zweite.mid(4 * Satz + 240, 4), Testhilfen::hex("00 00 E0 40"));     // 3 + 3 + 1
        // Level 0 and levels 5 to 10 lie outside the stage and must be the same bytes after both
        // saves.
        QCOMPARE(zweite.left(Satz), erste.left(Satz));
        QCOMPARE(zweite.mid(5 * Satz), erste.mid(5 * Satz));
    }

    // The level and the stage it carries into are one change: with the disk full after any
    // number of writes the file holds all of it or none, the message says which, and the edit
    // stays for another save.
    void stageSaveIsWholeOrNothing()
    {
        // Each round permits one write more than the last, and the loop ends with the first save
        // that gets through. The limit of 20 keeps a save that never succeeds from looping for
        // ever.
        bool ganz = false;
        for (int schritte = 0; !ganz; ++schritte) {
            QVERIFY(schritte < 20);
            const QString stand = QString::number(schritte);
            // Every round starts from freshly written files and a newly opened window, so no round
            // builds on the one before.
            schulart(QStringLiteral("2"));
            fensterOeffnen();
            klicken(3);
            klicken(3);
            tippen("tbLang", 2, QStringLiteral("6"));
            const QByteArray vorher = platte();
            dialoge_->antworten << Antwort::Ja;
            {
                // Counts down per write under DatenPfad; other paths are neither counted nor
                // refused. With schritte at 2 the counter goes 1, 0, -1, so the third write is the
                // first to fail. It is declared before the guard, whose function holds a reference
                // to it, and the block ends both before the file is read.
                int erlaubt = schritte;
                const Schreibschutz voll(
                    [&](const QString& pfad) { return pfad.startsWith(DatenPfad) && --erlaubt < 0 ? ENOSPC : 0; });
                klicken(6);
            }
            // The bytes decide whether the save went through, not the message, so a file altered
            // only in part lands in the first branch and fails its checks.
            ganz = platte() != vorher;
            if (ganz) {
                QVERIFY2(platte().mid(3 * Satz + 120 + 4, 4) == Testhilfen::hex("00 00 C0 40"), qPrintable(stand));
                // Earlier hours of row 2 on level 4: 4 + 4 + 6 = 14. They prove that the stage was
                // written along with the level.
                QVERIFY2(platte().mid(4 * Satz + 240 + 4, 4) == Testhilfen::hex("00 00 60 41"), qPrintable(stand));
                QVERIFY2(!f_->TafelGeaendert, qPrintable(stand));
            } else {
                QVERIFY2(dialoge_->letzterText().contains(QStringLiteral("Der Datenträger ist voll")),
                         qPrintable(dialoge_->letzterText()));
                QVERIFY2(dialoge_->letzterText().contains(QStringLiteral("unverändert geblieben")), qPrintable(stand));
                QVERIFY2(f_->TafelGeaendert, qPrintable(stand));
                QVERIFY2(zelle("tbLang", 2)->text() == QStringLiteral("6"), qPrintable(stand));
                // The edit is still pending after a failed save, so closing the window will ask.
                // After a successful one it does not, and no answer is queued there.
                dialoge_->antworten << Antwort::Nein;
            }
            // Neither outcome may leave a temporary file in the data directory.
            QCOMPARE(QDir(DatenPfad).entryList({"*.velmora-*"}, QDir::Files), QStringList());
            schliessen();
            dialoge_->gezeigt.clear();
        }
    }

    // A file cut short inside its first level: the window names it and the levels it lacks once,
    // when it opens; a save writes the level shown whole.
    void shortFileIsNamedAndTheSaveStoresTheLevel()
    {
        schulart(QStringLiteral("1"));
        // 1000 bytes hold level 0 whole (780) and 220 bytes of level 1, so levels 1 to 10 count as
        // lacking. The Realschule opens on level 5, which is one of them.
        const QByteArray kurz = tafelBytes(beispiel()).left(1000);
        Testhilfen::dateiSchreiben(pfad_, kurz);
        fensterOeffnen();
        QCOMPARE(dialoge_->gezeigt.size(), 1);
        QVERIFY2(dialoge_->letzterText().contains(QFileInfo(pfad_).fileName()) &&
                     dialoge_->letzterText().contains(QStringLiteral("Klassenstufe 1, 2, 3, 4, 5, 6, 7, 8, 9, 10.")),
                 qPrintable(dialoge_->letzterText()));
        QCOMPARE(f_->AktStufe, 5);
        // The subject has to come first, because hours typed on a row without subject turn into 0.
        tippen("tbKurz", 1, QStringLiteral("M"));
        tippen("tbLang", 1, QStringLiteral("4"));
        dialoge_->antworten << Antwort::Ja;
        klicken(6);
        QVERIFY(!f_->TafelGeaendert);
        const QByteArray b = platte();
        // Saving level 5 must not touch what was there, the piece of level 1 included.
        QCOMPARE(b.left(1000), kurz);
        QCOMPARE(b.mid(6 * Satz - Satz, 4), Testhilfen::hex("00 00 40 40"));       // level 5, row 1: subject 3
        QCOMPARE(b.mid(6 * Satz - Satz + 120, 4), Testhilfen::hex("00 00 80 40")); // 4 hours
        // The second dialog is the question about saving; the message about the short file does
        // not come again.
        QCOMPARE(dialoge_->gezeigt.size(), 2);
        schliessen();
    }

    // Another window renumbered the subjects after the level was read: a row left alone keeps
    // the file's new number, a typed subject is stored under its number now, a subject that is
    // gone refuses the save and keeps the edits.
    void saveTakesTheSubjectNumbersOfTheFileNow()
    {
        fensterOeffnen();
        tippen("tbKurz", 2, QStringLiteral("E"));
        // "E" is subject 2 at this moment. The save below must look the typed subject up again and
        // store 3, while the buffer still holds the old number.
        QCOMPARE(f_->TafelSatz.FachNr[2], 2.0f);
        // "B" inserted as subject 1: D 2, E 3, M 4; the hour table follows.
        Testhilfen::dateiSchreiben(fachPfad_, saetzeBytes(faecher({"B", "D", "E", "M", "MATH"})));
        Tafel t = beispiel();
        // As renumbering would leave the table: row 1's "M" goes from 3 to 4, row 2's "D" from 1
        // to 2. Row 1 was not edited, so the 3 in the buffer must not overwrite this 4.
        for (auto& satz : t)
            satz.FachNr[1] = 4, satz.FachNr[2] = 2;
        Testhilfen::dateiSchreiben(pfad_, tafelBytes(t));
        dialoge_->antworten << Antwort::Ja;
        klicken(6);
        const QByteArray b = platte();
        QCOMPARE(b.mid(Satz, 4), Testhilfen::hex("00 00 80 40"));     // row 1: 4
        QCOMPARE(b.mid(Satz + 4, 4), Testhilfen::hex("00 00 40 40")); // row 2: 3 ("E")

        // "D" is valid when typed and disappears from the subject file only afterwards, so it is
        // the save that has to notice. It then names the row and writes nothing.
        tippen("tbKurz", 3, QStringLiteral("D"));
        Testhilfen::dateiSchreiben(fachPfad_, saetzeBytes(faecher({"B", "X", "E", "M", "MATH"})));
        const QByteArray vorher = platte();
        dialoge_->antworten << Antwort::Ja;
        klicken(6);
        QVERIFY(dialoge_->letzterText().startsWith(QStringLiteral("Das Fach in Zeile 3")));
        QCOMPARE(platte(), vorher);
        QVERIFY(f_->TafelGeaendert);
        QCOMPARE(zelle("tbKurz", 3)->text(), QStringLiteral("D"));
    }

    // A number beyond the subject file shows no abbreviation, one that is no number "---"; both
    // stay stored when another row is saved.
    void badSubjectNumbersShowAndStay()
    {
        Tafel t = beispiel();
        t[1].FachNr[3] = 51;
        t[1].FachNr[4] = std::numeric_limits<float>::quiet_NaN();
        Testhilfen::dateiSchreiben(pfad_, tafelBytes(t));
        fensterOeffnen();
        QCOMPARE(zelle("tbKurz", 3)->text(), QString());
        QCOMPARE(zelle("tbKurz", 4)->text(), QStringLiteral("---"));
        const QByteArray vorher = platte();
        tippen("tbLang", 1, QStringLiteral("2"));
        dialoge_->antworten << Antwort::Ja;
        klicken(6);
        // Bytes 8 to 15 of the level are the numbers of rows 3 and 4. They are compared as bytes
        // because a NaN is not equal even to itself.
        QCOMPARE(platte().mid(Satz + 8, 8), vorher.mid(Satz + 8, 8));
    }

    void closeBoxAsksLikeTheCloseButton()
    {
        fensterOeffnen();
        tippen("tbLang", 2, QStringLiteral("6"));
        dialoge_->antworten << Antwort::Ja;
        f_->close();
        // A closed window is deleted only later, so the pending deletion is carried out here; f_
        // then turns null by itself.
        Testhilfen::entladeneFreigeben();
        QVERIFY(!f_);
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Sollen die Änderungen gespeichert werden?"));
        QCOMPARE(platte().mid(Satz + 120 + 4, 4), Testhilfen::hex("00 00 C0 40"));
    }

    // The window keeps the school type it opened with when another window chooses another one.
    void saveStaysWithTheSchoolTypeOfTheOpening()
    {
        fensterOeffnen();
        // Changed after the opening, as another window would do it. If the save followed this
        // value, it would take the Realschule's levels from 5 up; instead levels 1 to 4 of the
        // Hauptschule file get the 5 and level 5 keeps its 9.
        GewaehlteSchulart = 1;
        tippen("tbGesamt", 1, QStringLiteral("5"));
        dialoge_->antworten << Antwort::Ja;
        klicken(6);
        const QByteArray b = platte();
        for (int l = 1; l <= 4; ++l)
            QCOMPARE(b.mid(l * Satz + 360, 4), Testhilfen::hex("00 00 A0 40"));
        QCOMPARE(b.mid(5 * Satz + 360, 4), Testhilfen::hex("00 00 10 41"));
    }
};

// Widgets need a QApplication, which this macro creates; the variant without application would not
// do here.
QTEST_MAIN(TestFrmFachLehrauftragsplan)
#include "tst_FrmFachLehrauftragsplan.moc"
