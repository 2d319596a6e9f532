// The frame of the teacher-demand sheets, on a small sheet of its own: boxes bound to their
// cells, saving onto the file as it stands, "Rückgängig", the close question and the printout.

#include "core/Laufzeitfehler.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Zahlen.h"
#include "demand/Bedarfsfenster.h"
#include "platform/Druckerdialog.h"
#include "platform/Zeichenziel.h"
#include "printing/ModDruck.h"
#include "tests/demand/Bedarfsfenstertest.h"
#include "tests/support/Dateistoerung.h"
#include "tests/support/Pdfinhalt.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>

using namespace Bedarfsfelder;

namespace {

// Boys of two columns, the class divisor and the reference date; the label shows the boys' sum.
class Probeblatt : public Bedarfsfenster
{
public:
    // The controls are made first, then the buttons are connected, and only then are the boxes
    // bound and the record loaded, because binding and showing need controls that exist.
    Probeblatt() : Bedarfsfenster(Bedarfsblattart{QStringLiteral("frmProbeblatt"), 4, 4, 2310, {5}})
    {
        // All controls are children of this widget and not of the window itself. The image tests
        // draw just this widget, so a control placed outside it would be missing from the picture.
        picLehrerBedarf = new QWidget(this);
        picLehrerBedarf->setGeometry(0, 0, 600, 300);
        auto* teiler = new QLineEdit(picLehrerBedarf);
        steuer(teiler, QStringLiteral("tbKlTeiler"));
        teiler->setGeometry(10, 10, 60, 20);
        for (int c = 1; c <= 2; ++c)
            tbMännlich.laden(c, picLehrerBedarf)->setGeometry(10 + 70 * c, 10, 60, 20);
        tbIstSoll.laden(1, picLehrerBedarf)->setGeometry(230, 10, 90, 20);
        summe = new QLabel(picLehrerBedarf);
        summe->setGeometry(10, 40, 100, 20);
        for (int i = 0; i <= 8; ++i) {
            QPushButton* k = cmdAktion.laden(i, picLehrerBedarf);
            k->setGeometry(10 + 60 * i, 250, 55, 30);
            k->setText(QString::number(i));
        }
        // One button is hidden from the start, so the print tests can tell "shown again as before"
        // from "all buttons shown".
        cmdAktion(5)->hide();
        cmdAktion(7)->setEnabled(false);
        // The tests rely on this order: Tab out of the second boys' box must land in the date box.
        setTabOrder(teiler, tbMännlich(1));
        setTabOrder(tbMännlich(1), tbMännlich(2));
        setTabOrder(tbMännlich(2), tbIstSoll(1));
        resize(600, 300);
        KnoepfeAnschliessen();
        abfangen(QStringLiteral("Form_Load"), [this] {
            // Each binding names the control, its index (-1 for none) and its cell. The boys stand
            // in row 7 of Werte, columns 1 and 2; the divisor is cell (1, 0).
            FelderBinden({Wertfeld(QStringLiteral("tbKlTeiler"), -1, 1, 0, Feldart::Teiler),
                          Wertfeld(QStringLiteral("tbMännlich"), 1, 1, 7),
                          Wertfeld(QStringLiteral("tbMännlich"), 2, 2, 7), Datumsfeld(QStringLiteral("tbIstSoll"), 1)});
            DatenLaden();
            PlanAktualisieren();
            // This comes last, so that whatever filling the boxes did to the flags is undone and a
            // sheet just opened counts as unchanged.
            EingabeGeaendert = BlattGeaendert = false;
        });
    }
    Steuerfeld<QLineEdit> tbMännlich{this, QStringLiteral("tbMännlich")};
    Steuerfeld<QLineEdit> tbIstSoll{this, QStringLiteral("tbIstSoll")};
    QLabel* summe = nullptr;
    // Counts the runs of FigurenZeigen, so a test can prove that leaving a box without typing
    // recomputes nothing.
    int berechnet = 0;

protected:
    // The sum is taken from the record and not from the texts of the boxes, so the label also
    // proves that a typed value has reached its cell.
    void FigurenZeigen() override
    {
        ++berechnet;
        summe->setText(ZellenText(AktBedarf.Werte(1, 7) + AktBedarf.Werte(2, 7)));
    }
    // Button 3 stands for a fill button: it writes the record past the boxes and then calls
    // NachAenderung, which brings the display and the flags up to date. The other numbers are
    // ignored here, so printing, closing, saving and undoing are tested as the base class does
    // them.
    void Aktion(int index) override
    {
        if (index == 3) {
            AktBedarf.Werte(1, 7) = 5;
            NachAenderung();
        }
    }
};

} // namespace

// Runs the frame shared by the sheets on the small sheet above. Each test gets a fresh environment
// from init, opens the window itself, and then compares three things: the record in memory, the
// file on disk and the dialogs shown.
class TestBedarfsfenster : public QObject, private Bedarfsfenstertest<Probeblatt>
{
    Q_OBJECT

public:
    TestBedarfsfenster() : Bedarfsfenstertest(PfadPLGS) {}

private slots:
    void init() { aufbauen(); }
    // Qt Test calls this after a failed test too. The printer hook is global, so one left behind
    // would answer the print of the next test.
    void cleanup()
    {
        DruckerdialogHakenSetzen(nullptr);
        abbauen();
    }

    void typedValueIsStoredAndRecomputed()
    {
        fensterOeffnen();
        QCOMPARE(feld("tbKlTeiler")->text(), QStringLiteral("33")); // a new file's divisor
        QCOMPARE(feld("tbIstSoll_1")->text(), QStringLiteral("30.12.1899"));
        QVERIFY(!f_->BlattGeaendert);
        tippen(QStringLiteral("tbMännlich_1"), QStringLiteral("12"));
        tippen(QStringLiteral("tbMännlich_2"), QStringLiteral("2,5"));
        // The second box is index 2 and row 7. With 12 in the first, the label must show 12 + 2,5
        // = "14,5".
        QCOMPARE(f_->AktBedarf.Werte(2, 7), 2.5f);
        QCOMPARE(f_->summe->text(), QStringLiteral("14,5"));
        QCOMPARE(fokusName(), QStringLiteral("tbIstSoll_1"));
        QVERIFY(f_->BlattGeaendert);
        // Byte 4 * (16 * 7 + 1) = 452 is where the first boys' cell starts in the file; it still
        // holds 0 while the record already has 12.
        QCOMPARE(platte().mid(4 * (16 * 7 + 1), 4), single(0)); // nothing saved yet
        // Entering and leaving a box without typing stores and recomputes nothing.
        const int vorher = f_->berechnet;
        fokusPruefen(QStringLiteral("tbMännlich_1"), QStringLiteral("tbMännlich_1"));
        QTest::keyClick(feld("tbMännlich_1"), Qt::Key_Tab);
        QCOMPARE(f_->berechnet, vorher);
        QCOMPARE(dialoge_->gezeigt.size(), 0);
    }

    // Each row names a box, a text it must refuse and the notice. The rows cover the three kinds
    // of box on this sheet: number, divisor and date.
    void refusedTextKeepsFocusAndCell_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("letters") << "tbMännlich_1"
                                 << "abc" << Zahlmeldung::form;
        QTest::newRow("empty box") << "tbMännlich_1"
                                   << "" << Zahlmeldung::form;
        QTest::newRow("lone minus") << "tbMännlich_1"
                                    << "-" << Zahlmeldung::form;
        QTest::newRow("beyond 16 bits") << "tbMännlich_1"
                                        << "40000" << Zahlmeldung::bereich;
        QTest::newRow("divisor 0") << "tbKlTeiler"
                                   << "0" << Zahlmeldung::teiler;
        QTest::newRow("no date") << "tbIstSoll_1"
                                 << "abc" << QStringLiteral("Bitte ein gültiges Datum eingeben!");
    }
    void refusedTextKeepsFocusAndCell()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, meldung);
        fensterOeffnen();
        const QByteArray vorher = Satzcodec::inBytes(f_->AktBedarf);
        abgelehnt(box, text, meldung);
        // The window cannot be closed past it either.
        dialoge_->gezeigt.clear();
        // The refused text still stands in the box, so closing tests it again and must be stopped
        // by it.
        f_->close();
        QVERIFY(f_);
        QCOMPARE(fokusName(), box);
        // A correct value must free the box again. The 7 differs from the 0 boys and the divisor
        // 33 of a new sheet, and the date from day 0, so the record has to change in each row.
        tippen(box, box == QLatin1String("tbIstSoll_1") ? QStringLiteral("1.8.2026") : QStringLiteral("7"));
        QVERIFY(f_->AktBedarf != Satzcodec::ausBytes<LehrerbedarfSatz>(vorher));
    }

    // The file is 12 bytes long: the floats 0, 28 and 16 for the cells (0, 0), (1, 0) and (2, 0).
    // The second is the divisor, so its box must show 28.
    void saveWritesItsChangesOntoTheFileAsItStands()
    {
        // A short file: its missing bytes read as 0, the save writes all 2032.
        Testhilfen::dateiSchreiben(PfadPLGS, single(0) + single(28) + single(16));
        fensterOeffnen();
        QCOMPARE(feld("tbKlTeiler")->text(), QStringLiteral("28"));
        tippen(QStringLiteral("tbMännlich_2"), QStringLiteral("12"));
        // Meanwhile the file changed elsewhere, in a cell this window did not touch.
        QByteArray fremd = Testhilfen::dateiInhalt(PfadPLGS);
        // Bytes 8 to 11 are cell (2, 0), which the window loaded as 16. Writing the whole loaded
        // record back would turn the 99 into 16 again.
        fremd.replace(8, 4, single(99));
        Testhilfen::dateiSchreiben(PfadPLGS, fremd);
        klicken(6);
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Änderungen wurden gespeichert!"));
        QCOMPARE(dialoge_->gezeigt.last().titel, QStringLiteral("Hinweis..."));
        const QByteArray bytes = platte();
        QCOMPARE(bytes.size(), 2032);
        // The typed 12 is in its cell at 456, next to the untouched 28 and the foreign 99: the
        // save puts only its own changes onto the file as it is now.
        QCOMPARE(bytes.mid(456, 4).toHex(), QByteArray("00004041"));
        QCOMPARE(bytes.mid(4, 4), single(28));
        QCOMPARE(bytes.mid(8, 4), single(99));
        QVERIFY(!f_->BlattGeaendert);
        QVERIFY(!f_->cmdAktion(7)->isEnabled());
    }

    // "Rückgängig" goes back to the record as loaded and not as last saved: load 0, fill 5, save
    // 5, undo gives 0. The sheet then differs from the file and must count as changed.
    void undoReturnsToTheLoadedRecordAlsoAfterASave()
    {
        fensterOeffnen();
        const QByteArray geladen = platte();
        klicken(3);
        QCOMPARE(f_->summe->text(), QStringLiteral("5"));
        QVERIFY(f_->BlattGeaendert);
        QVERIFY(f_->cmdAktion(7)->isEnabled());
        klicken(6);
        QCOMPARE(platte().mid(4 * (16 * 7 + 1), 4), single(5));
        QVERIFY(!f_->cmdAktion(7)->isEnabled());
        klicken(3); // changes nothing more, but enables "Rückgängig"
        klicken(7);
        QCOMPARE(feld("tbMännlich_1")->text(), QStringLiteral("0"));
        QVERIFY(f_->BlattGeaendert); // the file holds the saved 5
        QVERIFY(!f_->cmdAktion(7)->isEnabled());
        klicken(6);
        // Only this second save takes the 5 out of the file, which must then equal the loaded one
        // byte for byte.
        QCOMPARE(platte(), geladen);
    }

    // An "antwort" of -1 means that no question may come. "gespeichert" is the first boys' cell in
    // the file afterwards: the typed 12 after "Ja", the old 0 after "Nein".
    void closingAsksOnlyAfterAChange_data()
    {
        QTest::addColumn<bool>("aendern");
        QTest::addColumn<bool>("schliessknopf");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<float>("gespeichert");
        QTest::newRow("unchanged, close box") << false << false << -1 << 0.0f;
        QTest::newRow("changed, button, Ja") << true << true << int(Antwort::Ja) << 12.0f;
        QTest::newRow("changed, button, Nein") << true << true << int(Antwort::Nein) << 0.0f;
        QTest::newRow("changed, close box, Ja") << true << false << int(Antwort::Ja) << 12.0f;
        QTest::newRow("changed, close box, Nein") << true << false << int(Antwort::Nein) << 0.0f;
    }
    void closingAsksOnlyAfterAChange()
    {
        QFETCH(bool, aendern);
        QFETCH(bool, schliessknopf);
        QFETCH(int, antwort);
        QFETCH(float, gespeichert);
        fensterOeffnen();
        if (aendern) {
            // Typed and not yet left: closing takes the typing first.
            Testhilfen::tippen(f_, QStringLiteral("tbMännlich_1"), QStringLiteral("12"), {.ohneTab = true});
        }
        // The answer must be queued before the window is closed, because the question comes up and
        // is answered within that call.
        if (antwort >= 0)
            dialoge_->antworten << Antwort(antwort);
        if (schliessknopf)
            klicken(1);
        else
            f_->close();
        // A closed window is only given free here, so the check that it is gone has to follow this
        // call.
        Testhilfen::entladeneFreigeben();
        QVERIFY(!f_);
        if (antwort >= 0) {
            // The question must be the first dialog, so the first entry is read and not the last.
            QCOMPARE(dialoge_->gezeigt.first().text, QStringLiteral("Wollen Sie die Eingaben speichern?"));
            QCOMPARE(dialoge_->gezeigt.first().titel, QStringLiteral("Anfrage..."));
        } else {
            QCOMPARE(dialoge_->gezeigt.size(), 0);
        }
        QCOMPARE(platte().mid(4 * (16 * 7 + 1), 4), single(gespeichert));
    }

    // The helper leaves the disk full only for its own run. Closing with "Ja" must fail while it
    // is full, by the button and by the close box, and succeed once there is room again.
    void failedSaveLeavesTheFileAndKeepsTheWindow()
    {
        fensterOeffnen();
        // The close box, too, leaves the window open when its save fails.
        volleFestplatte(QStringLiteral("tbMännlich_1"), QStringLiteral("12"),
                        QStringLiteral("Wollen Sie die Eingaben speichern?"), [this] {
                            dialoge_->antworten << Antwort::Ja;
                            f_->close();
                            QVERIFY(f_);
                        });
        // A failed check inside the helper only returns from the helper. Without this test the
        // lines below would go on with a window that may be gone.
        if (QTest::currentTestFailed())
            return;
        dialoge_->antworten << Antwort::Ja;
        klicken(1);
        Testhilfen::entladeneFreigeben();
        QVERIFY(!f_);
        // The 12 was typed before the failed saves and reaches the file now, so those failures
        // lost nothing of the input.
        QCOMPARE(platte().mid(4 * (16 * 7 + 1), 4), single(12));
    }

    // A folder where the sheet's record file belongs: opening and saving say so, naming the
    // year's file in German, and the folder stays.
    void folderInTheRecordsPlaceIsNamedOnSave()
    {
        // Makes a directory under the very name of the record file, before the window is opened,
        // so that both loading and saving meet it.
        QVERIFY(QDir().mkpath(PfadPLGS));
        fensterOeffnen();
        const QString name = QDir::toNativeSeparators(PfadPLGS);
        for (const Meldung& m : dialoge_->gezeigt)
            QVERIFY2(!m.text.contains(QStringLiteral("velmora")) && !m.text.contains(QStringLiteral("directory")),
                     qPrintable(m.text));
        // Cleared so that the last text read below can only come from the typing and the save, not
        // from opening.
        dialoge_->gezeigt.clear();
        tippen(QStringLiteral("tbMännlich_1"), QStringLiteral("12"));
        klicken(6);
        QCOMPARE(dialoge_->letzterText(),
                 QStringLiteral("Die Eingaben konnten nicht gespeichert werden!|Die Datei %1 kann nicht ersetzt "
                                "werden: an ihrer Stelle steht ein Verzeichnis.")
                     .arg(name));
        QVERIFY(QFileInfo(PfadPLGS).isDir());
        // The failed save leaves the input unsaved, so closing asks again and needs an answer
        // ready.
        dialoge_->antworten << Antwort::Nein;
        f_->close();
    }

    void printsTheSheetOnOneLandscapePage()
    {
        // The PDF is read back with outside programs. Where they are missing the test is skipped,
        // because its result could not be checked.
        if (!Testhilfen::pdfWerkzeugeDa())
            QSKIP("pdfinfo and pdftotext are missing");
        fensterOeffnen();
        alsPdfDrucken({0, 6});
        // After printing, a button hidden for the paper is visible again, while button 5, hidden
        // before, must not appear.
        QVERIFY(f_->cmdAktion(0)->isVisible());
        QVERIFY(!f_->cmdAktion(5)->isVisible());
    }

    // The sheet's image shows its figures, not where the user types: the box with the focus is
    // printed without its selection highlight, and keeps focus and selection on the screen.
    void printedImageShowsNoFocusNorSelection()
    {
        fensterOeffnen();
        QLineEdit* box = feld(QStringLiteral("tbKlTeiler"));
        fokusPruefen(QStringLiteral("tbKlTeiler"), QStringLiteral("tbKlTeiler"));
        box->selectAll();
        QVERIFY(box->hasSelectedText());
        Aufzeichnungsziel ziel(96, true);
        FensterbildZeichnen(*f_->picLehrerBedarf, ziel);
        QCOMPARE(ziel.seiten.value(0).size(), 1);
        const QImage bild = ziel.seiten[0][0].bild;
        const qreal dpr = bild.devicePixelRatio();
        // The box's place is taken relative to the drawn widget, as the image starts at that
        // widget's corner. It is in logical pixels, so the loops multiply by the image's pixel
        // ratio.
        const QRect ort(box->mapTo(f_->picLehrerBedarf, QPoint(0, 0)), box->size());
        const QColor markierung = box->palette().color(QPalette::Active, QPalette::Highlight);
        int markiert = 0, tinte = 0;
        // The frame of the box is left out of the count. For the box at (10, 10) of 60 by 20 and a
        // ratio of 1, y runs from 13 to 26 and x from 13 to 66.
        for (int y = int((ort.top() + 3) * dpr); y < int((ort.bottom() - 2) * dpr); ++y)
            for (int x = int((ort.left() + 3) * dpr); x < int((ort.right() - 2) * dpr); ++x) {
                const QColor c = bild.pixelColor(x, y);
                markiert += c == markierung;
                // A pixel darker than grey 100 counts as part of a digit. Without this count an
                // image without the box's text would pass, since it has no highlight either.
                tinte += qGray(c.rgb()) < 100;
            }
        QCOMPARE(markiert, 0);
        QVERIFY(tinte > 0); // the divisor stands there
        // Drawing may take focus and selection away for a moment but must give both back, and must
        // not make the box look typed into.
        QCOMPARE(fokusName(), QStringLiteral("tbKlTeiler"));
        QVERIFY(box->hasSelectedText());
        QVERIFY(!f_->EingabeGeaendert);
        QCOMPARE(dialoge_->gezeigt.size(), 0);
    }

    // The image printed never depends on when the print comes: whatever holds the focus or a
    // selection (another window active just after the printer dialog, a selection left in a
    // box), the sheet prints as it looks with neither.
    void printedImageIsTheSameWhateverTheFocus_data()
    {
        QTest::addColumn<int>("lage");
        QTest::newRow("box focused and selected") << 0;
        QTest::newRow("box focused and selected, another window active") << 1;
        QTest::newRow("selection in a box without the focus") << 2;
    }
    void printedImageIsTheSameWhateverTheFocus()
    {
        QFETCH(int, lage);
        fensterOeffnen();
        QLineEdit* box = feld(QStringLiteral("tbKlTeiler"));
        // Draws the sheet onto a fresh target each time. If nothing was recorded, value() gives a
        // null image instead of reading past the end.
        const auto bild = [this] {
            Aufzeichnungsziel ziel(96, true);
            FensterbildZeichnen(*f_->picLehrerBedarf, ziel);
            return ziel.seiten.value(0).value(0).bild;
        };
        // Nothing in the sheet has the focus or a selection.
        if (QWidget* w = QApplication::focusWidget())
            w->clearFocus();
        for (QLineEdit* b : f_->picLehrerBedarf->findChildren<QLineEdit*>())
            b->deselect();
        // The focus change may need the event loop, so this waits for it. The image for comparison
        // must not be drawn while a box still has the focus.
        QTRY_VERIFY(!QApplication::focusWidget());
        const QImage ohne = bild();
        QVERIFY(!ohne.isNull());

        // Declared outside the switch so that the other window still exists, and is still active,
        // when the second image is drawn.
        QWidget anderes;
        switch (lage) {
        case 0:
        case 1:
            fokusPruefen(QStringLiteral("tbKlTeiler"), QStringLiteral("tbKlTeiler"));
            box->selectAll();
            if (lage == 1) {
                anderes.resize(100, 100);
                anderes.show();
                anderes.activateWindow();
                // Without waiting, the image could be drawn while the sheet's window is still
                // active, and the row would only repeat the one before it.
                QVERIFY(QTest::qWaitForWindowActive(&anderes));
            }
            break;
        default:
            // Selects the first digit of "33" without giving the box the focus, which selectAll
            // after a focus change would not show.
            box->setSelection(0, 1);
            break;
        }
        QVERIFY(box->hasSelectedText());
        // The images are compared pixel by pixel, so a cursor, a focus frame or a pale selection
        // of an inactive window would each fail the row.
        QVERIFY(bild() == ohne);
        QVERIFY(box->hasSelectedText()); // the screen keeps what the user did
    }

    void printCancelledOrFailedEndsWithItsMessage_data()
    {
        QTest::addColumn<bool>("scheitern");
        QTest::newRow("cancelled") << false;
        QTest::newRow("printer failure") << true;
    }
    void printCancelledOrFailedEndsWithItsMessage()
    {
        QFETCH(bool, scheitern);
        fensterOeffnen();
        druckAbbrechen(scheitern);
        // Buttons hidden for the printout must come back on both ways out, after a cancelled
        // dialog and after an error thrown from the print.
        for (int i : {0, 1, 2, 3, 4, 6, 7, 8})
            QVERIFY(f_->cmdAktion(i)->isVisible());
        QVERIFY(!f_->cmdAktion(5)->isVisible());
    }
};

// The tests open real windows and move the focus, so they need the QApplication that this macro
// creates.
QTEST_MAIN(TestBedarfsfenster)
#include "tst_Bedarfsfenster.moc"
