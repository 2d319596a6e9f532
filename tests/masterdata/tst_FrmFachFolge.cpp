// The subject order on the school-authority form driven offscreen; the order fields are checked on
// disk.

#include "core/Beschriftungen.h"
#include "core/Dialogdienst.h"
#include "core/Fensterzustand.h"
#include "core/Jahresdateien.h"
#include "core/Programm.h"
#include "core/Puffer.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Textroutinen.h"
#include "masterdata/FrmFachFolge.h"
#include "masterdata/Rasterregeln.h"
#include "platform/SkriptDialoge.h"
#include "printing/ModDruck.h"
#include "printing/frmVorschau.h"
#include "tests/support/Dateistoerung.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Testhilfen.h"

#include <QGroupBox>
#include <QtTest>

using Rasterregeln::Kurz4;

namespace {

// Builds a subject with its places in the first two sequences, where "0" means on no line. The
// places are passed as text so that tests can also store odd forms such as "5", "5 " or a blank.
// On disk they are two characters wide, hence the expected "1 ".
FachSatz fach(const QString& kurz, const QString& f1 = QStringLiteral("0"), const QString& f2 = QStringLiteral("0"))
{
    FachSatz f;
    FachLeeren(f, true);
    f.Kurz = Kurz4(kurz);
    f.Name = kurz.isEmpty() ? QString() : QStringLiteral("Fach ") + kurz;
    f.Folge1 = f1;
    f.Folge2 = f2;
    return gespeichert(f);
}

// The titles file with the Realschule form: in each of records 11 to 13 the headings at entries
// 1, 22, 26 and 29, the lines "S<sequence> Z<line>".
QByteArray titeldatei()
{
    QList<CaptionsSatz> saetze;
    for (int n = 1; n <= 28; ++n) {
        auto s = Satzcodec::leer<CaptionsSatz>();
        if (n >= 11 && n <= 13) {
            int zeile = 0;
            for (int e = 1; e <= 34; ++e)
                s.Zeile[e] = QList<int>{1, 22, 26, 29}.contains(e)
                                 ? QStringLiteral("+Gruppe %1.%2").arg(n - 10).arg(e)
                                 : QStringLiteral(" S%1 Z%2").arg(n - 10).arg(++zeile);
        }
        saetze << s;
    }
    return saetzeBytes(saetze);
}

} // namespace

// The form shows three sequences of 30 lines, edited in tbKurz, tbKurz2 and tbKurz3, while the
// file keeps the places with the subjects, in Folge1 and its companions. A filled field is written
// as soon as it is left; an emptied one waits for the full save on closing or printing. The tests
// therefore check the disk both before and after that save.
class TestFrmFachFolge : public QObject, private Fensterumgebung<FrmFachFolge>
{
    Q_OBJECT

    void oeffnen() { fensterOeffnen(); }
    static FachSatz fachAufPlatte(int n) { return satzAusDatei<FachSatz>(PfadFRS, n); }

private slots:
    void init()
    {
        aufbauen();
        // Selects the Realschule, whose headings stand in records 11 to 13, and must be set before
        // the window opens.
        GewaehlteSchulart = 1;
        Testhilfen::dateiSchreiben(umgebung_->programm(CaptionsDateiName), titeldatei());
        QList<FachSatz> faecher{fach("D", "1", "2"), fach("M", "32"), fach("E", "5 ", "0"),
                                fach("Ph", "5"),     fach(QString()), fach("Bio", " ")};
        while (faecher.size() < 50)
            faecher << fach(QString());
        Testhilfen::dateiSchreiben(PfadFRS, saetzeBytes(faecher));
    }
    void cleanup() { abbauen(); }

    void gridShowsTheFormAndTheStoredOrder()
    {
        oeffnen();
        QCOMPARE(f_->Frame1->title(), QStringLiteral("Fachfolgen Realschule"));
        QCOMPARE(f_->lbBezeichnungFach.indizes().size(), 30);
        QCOMPARE(f_->lbBezeichnung.indizes().size(), 4);
        QCOMPARE(f_->lbBezeichnung(2)->text(), QStringLiteral("  Gruppe 1.22"));
        QCOMPARE(f_->lbBezeichnungFach(21)->text(), QStringLiteral("S1 Z21: "));
        QCOMPARE(f_->tbKurz(1)->text(), QStringLiteral("D"));
        QCOMPARE(f_->tbKurz2(2)->text(), QStringLiteral("D"));
        QCOMPARE(f_->tbKurz(5)->text(), QStringLiteral("Ph")); // the later subject on line 5 wins
        // The empty record 5 is left out, so list positions and record numbers part from there:
        // Bio is item 4, counted from 0, but record 6.
        QCOMPARE(f_->libKurz->count(), 5);
        QCOMPARE(f_->libKurz->item(4)->text(), QStringLiteral("Bio \tFach Bio            "));
        QCOMPARE(f_->lbHilfe->text().left(10), QStringLiteral("Hinweis:\r\n"));

        // Both halves and the list fit the window, as it is scaled to the screen.
        for (int l = 1; l <= 30; ++l) {
            // A field's own position is relative to its parent, so it is mapped to the form before
            // being compared with the frames. The third column is checked against both its own
            // frame and the list's frame beside it.
            const QRect feld(f_->tbKurz3(l)->mapTo(f_, QPoint(0, 0)), f_->tbKurz3(l)->size());
            QVERIFY2(f_->Frame1->geometry().contains(feld), qPrintable(QString::number(l)));
            QVERIFY(!feld.intersects(f_->Frame3->geometry()));
        }
        QVERIFY(f_->rect().contains(f_->Frame3->geometry()) && f_->rect().contains(f_->Frame2->geometry()));
        QVERIFY(f_->cmdAktion(0)->isEnabled());

        // Closing without a change writes nothing, not even M's "32", which is on no line.
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadFRS);
        schliessen();
        QCOMPARE(Testhilfen::dateiInhalt(PfadFRS), vorher);
    }

    // "Fächer" renames D to Deu and Ph to Phy while the order is open: the grid shows the new names
    // once it is active again, and closing writes only the line changed here, onto the subjects
    // as the file holds them then.
    void subjectRenamedElsewhereKeepsItsPlaces()
    {
        oeffnen();
        Testhilfen::tippen(f_, QStringLiteral("tbKurz_2"), QStringLiteral("E"));
        for (const auto& [n, kurz] : {std::pair{1, "Deu"}, std::pair{4, "Phy"}}) {
            // The record is read first and only its abbreviation replaced, so the places on disk
            // survive the renaming, as they would if another window did it.
            FachSatz f = fachAufPlatte(n);
            f.Kurz = Kurz4(QString::fromLatin1(kurz));
            Satzdatei(PfadFRS, FachSatz::Laenge).schreiben(n, f);
        }
        // The grid is refreshed on becoming active, so a second window has to take the activation
        // away first; activating a form that is already active would trigger nothing.
        QWidget anderes;
        QVERIFY(Testhilfen::aktivieren(&anderes));
        QVERIFY(Testhilfen::aktivieren(f_));
        QCOMPARE(f_->tbKurz(1)->text(), QStringLiteral("Deu"));
        QCOMPARE(f_->tbKurz2(2)->text(), QStringLiteral("Deu"));
        QCOMPARE(f_->tbKurz(5)->text(), QStringLiteral("Phy"));
        QCOMPARE(f_->libKurz->item(0)->text().left(5), QStringLiteral("Deu \t"));

        // By now the new line for E and both new names are on disk, so closing has nothing left to
        // write and the bytes must stay equal.
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadFRS);
        schliessen();
        QCOMPARE(Testhilfen::dateiInhalt(PfadFRS), vorher);
        QCOMPARE(fachAufPlatte(1).Folge1, QStringLiteral("1 "));
        QCOMPARE(fachAufPlatte(1).Folge2, QStringLiteral("2 "));
        QCOMPARE(fachAufPlatte(3).Folge1, QStringLiteral("2 "));
        QCOMPARE(fachAufPlatte(4).Folge1, QStringLiteral("5 "));
    }

    // Renamed in the file but not yet shown (the window was not active since): the old name on an
    // unchanged line is no change and stores nothing.
    void closingWithAStaleNameOnAnUnchangedLineKeepsThePlace()
    {
        oeffnen();
        FachSatz d = fachAufPlatte(1);
        d.Kurz = Kurz4(QStringLiteral("Deu"));
        Satzdatei(PfadFRS, FachSatz::Laenge).schreiben(1, d);
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadFRS);
        f_->entladen();
        QCOMPARE(Testhilfen::dateiInhalt(PfadFRS), vorher);
    }

    // The three columns share one set of labels, which show the sequence of the column holding the
    // focus. Moving from tbKurz(30) to tbKurz2(1) must therefore change the text of label 1 from
    // S1 to S2, and the headings with it. The focus moves only once events are processed, hence
    // the waiting comparison.
    void enterInTheLastLineOfASequenceGoesOnWithTheNext()
    {
        oeffnen();
        f_->tbKurz(30)->setFocus();
        QCOMPARE(f_->lbBezeichnungFach(1)->text(), QStringLiteral("S1 Z1: "));
        QTest::keyClick(f_->tbKurz(30), Qt::Key_Return);
        QTRY_COMPARE(fokusName(), QStringLiteral("tbKurz2_1"));
        QCOMPARE(f_->lbBezeichnungFach(1)->text(), QStringLiteral("S2 Z1: "));
        QCOMPARE(f_->lbBezeichnung(4)->text(), QStringLiteral("  Gruppe 2.29"));
        f_->tbKurz3(4)->setFocus();
        QCOMPARE(f_->lbBezeichnungFach(30)->text(), QStringLiteral("S3 Z30: "));
    }

    void fieldIsStoredAtOnceAndTheFullSaveSortsItOut()
    {
        oeffnen();
        Testhilfen::tippen(f_, QStringLiteral("tbKurz_7"), QStringLiteral("Bio"));
        QCOMPARE(fachAufPlatte(6).Folge1, QStringLiteral("7 "));
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_8"));
        // Bio moves to line 3: line 7 shows it no longer.
        Testhilfen::tippen(f_, QStringLiteral("tbKurz_3"), QStringLiteral("Bio"));
        QCOMPARE(fachAufPlatte(6).Folge1, QStringLiteral("3 "));
        QCOMPARE(f_->tbKurz(7)->text(), QString());
        // A subject typed over another takes its line; the other loses it.
        Testhilfen::tippen(f_, QStringLiteral("tbKurz_1"), QStringLiteral("M"));
        QCOMPARE(fachAufPlatte(2).Folge1, QStringLiteral("1 "));
        QCOMPARE(fachAufPlatte(1).Folge1, QStringLiteral("0 "));
        QCOMPARE(fachAufPlatte(1).Folge2, QStringLiteral("2 "));
        // Emptying a field writes nothing until the full save.
        Testhilfen::tippen(f_, QStringLiteral("tbKurz2_2"), QString());
        QCOMPARE(fachAufPlatte(1).Folge2, QStringLiteral("2 "));
        schliessen();
        QCOMPARE(fachAufPlatte(6).Folge1, QStringLiteral("3 "));
        QCOMPARE(fachAufPlatte(1).Folge2, QStringLiteral("0 "));
        QVERIFY(dialoge_->gezeigt.isEmpty());
    }

    void refusedStoreOnClosingKeepsTheEntriesOrClosesWithoutSaving_data()
    {
        QTest::addColumn<Antwort>("antwort");
        QTest::newRow("stays open") << Antwort::Ja;
        QTest::newRow("closed without saving") << Antwort::Nein;
    }
    void refusedStoreOnClosingKeepsTheEntriesOrClosesWithoutSaving()
    {
        QFETCH(Antwort, antwort);
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadFRS);
        oeffnen();
        // An emptied field leaves a change that is not yet on disk, so closing has something to
        // store and must run into the write protection.
        Testhilfen::tippen(f_, QStringLiteral("tbKurz2_2"), QString());
        dialoge_->antworten << antwort;
        {
            // The protection covers only the close() call. It must be gone before schliessen()
            // below, which has to store the same entry successfully in the case where the form
            // stayed open.
            Schreibschutz schutz(DatenPfad);
            f_->close();
        }
        QCOMPARE(dialoge_->gezeigt.size(), 1);
        QVERIFY2(dialoge_->gezeigt[0].text.contains("schreibgeschützt"), qPrintable(dialoge_->gezeigt[0].text));
        QCOMPARE(Testhilfen::dateiInhalt(PfadFRS), vorher);
        if (antwort == Antwort::Nein) {
            // An unloaded window is released only later, so the release is forced here before f_
            // is expected to be null.
            Testhilfen::entladeneFreigeben();
            QVERIFY(!f_);
            return;
        }
        QVERIFY(f_ && f_->istGeladen());
        QVERIFY(f_->tbKurz2(2)->text().trimmed().isEmpty()); // what was typed, not the stored "D"
        schliessen();
        QCOMPARE(fachAufPlatte(1).Folge2, QStringLiteral("0 "));
    }

    void unknownAbbreviationIsRefused_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::newRow("---") << "---";
        QTest::newRow("not a subject") << "Xy";
    }

    // The refusal leaves the focus in the field with its text selected, so typing again replaces
    // it. The selection is four characters long because the abbreviation was padded: "Xy" becomes
    // "Xy  ".
    void unknownAbbreviationIsRefused()
    {
        QFETCH(QString, eingabe);
        oeffnen();
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadFRS);
        Testhilfen::tippen(f_, QStringLiteral("tbKurz2_9"), eingabe);
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Das Kurzzeichen %1 ist nicht definiert!|Mit Doppelklick kann "
                                                         "rechts|das richtige Kürzel gewählt werden!")
                                              .arg(Kurz4(eingabe)));
        QCOMPARE(dialoge_->gezeigt.last().titel, QStringLiteral("Kann es sein, dass...?"));
        QCOMPARE(fokusName(), QStringLiteral("tbKurz2_9"));
        QCOMPARE(f_->tbKurz2(9)->selectedText(), Kurz4(eingabe));
        QCOMPARE(Testhilfen::dateiInhalt(PfadFRS), vorher);
    }

    void doubleClickInTheListFillsTheFieldAndMovesOn()
    {
        oeffnen();
        f_->tbKurz(12)->setFocus();
        QListWidget* liste = f_->libKurz;
        const QPoint mitte = liste->visualItemRect(liste->item(2)).center();
        // Mouse events go to the viewport, since that is the widget inside a list that receives
        // them and whose coordinates visualItemRect() uses.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, mitte);
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, mitte);
        QTRY_COMPARE(fokusName(), QStringLiteral("tbKurz_13"));
        QCOMPARE(f_->tbKurz(12)->text(), QStringLiteral("E   "));
        QCOMPARE(fachAufPlatte(3).Folge1, QStringLiteral("12"));
    }

    void printButtonStoresTheOrderThenShowsTheList()
    {
        oeffnen();
        Testhilfen::tippen(f_, QStringLiteral("tbKurz2_2"), QString());
        frmVorschau* vorschau = vorschauOeffnen(0);
        // The emptied field had not been written when the button was pressed. Finding "0 " here
        // shows the list is printed from a file that already holds what the form shows.
        QCOMPARE(fachAufPlatte(1).Folge2, QStringLiteral("0 ")); // the full save came first
        QVERIFY(vorschau);
        QVERIFY(vorschau->cmdDrucken(0)->isVisible());
        const Aufzeichnungsziel& seiten = vorschauSeiten(vorschau);
        QVERIFY(seiten.textSuchen(QStringLiteral("Fachfolgen Schulamtsformular")).fett);
        QVERIFY(seiten.textSuchen(QStringLiteral("Gruppe 1.22")).fett);
        // E on position 5 of Folge 1, Ph named beside it, as both name that line (D, on Folge 2
        // no longer, is on position 1 of Folge 1 only).
        const double zeile = 246.0 / 34;
        const Zeichenbefehl e = seiten.textSuchen(QStringLiteral("E"));
        QCOMPARE(e.x1, double((RandX + 9) * Massstab));
        QVERIFY(qAbs(e.y1 - (RandY + 21 + 6 * zeile - zeile / 4) * Massstab) < 1e-3);
        QVERIFY(seiten.textSuchen(QStringLiteral("Fach E (auch: Ph)")).text.size() > 0);
        int d = 0;
        // The text must equal "D" exactly, so longer texts containing the letter are not counted.
        // A second hit would mean the emptied place in the second sequence was still printed.
        for (const Zeichenbefehl& b : seiten.texte())
            d += b.text == QLatin1String("D");
        QCOMPARE(d, 1);
        vorschau->entladen();
    }

    void writesOnlyTheFileItOpened()
    {
        // A single Bio record is enough to notice a misdirected write, as the entry typed below is
        // also Bio.
        const QByteArray grundschule = saetzeBytes(QList<FachSatz>{fach("Bio")});
        Testhilfen::dateiSchreiben(PfadFGS, grundschule);
        oeffnen();
        // Another window opens the Grundschule's subjects under the shared number.
        DateinummerFaecher = FachdateiOeffnen(4, DateinummerFaecher);
        Testhilfen::tippen(f_, QStringLiteral("tbKurz_2"), QStringLiteral("Bio"));
        schliessen();
        QCOMPARE(fachAufPlatte(6).Folge1, QStringLiteral("2 "));
        QCOMPARE(Testhilfen::dateiInhalt(PfadFGS), grundschule);
        // The number is shared by the whole program, so it is closed and set back to 0; otherwise
        // the next test would start with a file left open by this one.
        DateiSchliessen(DateinummerFaecher);
        DateinummerFaecher = 0;
    }
};

QTEST_MAIN(TestFrmFachFolge)
#include "tst_FrmFachFolge.moc"
