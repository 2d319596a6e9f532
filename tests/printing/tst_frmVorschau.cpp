// The preview window offscreen: a list job on its pages, a new job on fresh pages, scrolling,
// closing, and "Ausdruck starten" through the printer dialog (answered by the test).

#include "core/Dialogdienst.h"
#include "core/Fensterzustand.h"
#include "core/Programm.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "platform/Druckerdialog.h"
#include "platform/SkriptDialoge.h"
#include "printing/Listendruck.h"
#include "printing/ModDruck.h"
#include "printing/frmVorschau.h"
#include "tests/support/Dateistoerung.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"

#include <QComboBox>
#include <QPrinter>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>
#include <cerrno>
#include <optional>

namespace {

// Starts from the shared test record and sets only title and surname, then hands back what
// gespeichert returns. The list prints the two joined, so "H." and "Müller" are later looked up as
// "H.Müller".
LehrerSatz lehrer(const QString& kurz, const QString& name)
{
    LehrerSatz l = Testhilfen::lehrer(kurz);
    l.Anrede = QStringLiteral("H.");
    l.Name = name;
    return gespeichert(l);
}

// Gives the tests the recorded pages of the preview's drawing target. A cast to a reference throws
// std::bad_cast if the window drew to another kind of target, so a test cannot go on with a wrong
// one.
const Aufzeichnungsziel& seiten(frmVorschau* f)
{
    return dynamic_cast<const Aufzeichnungsziel&>(f->ziel());
}

} // namespace

// Each test queues the answer to the scaling question, runs a list job through ListeVorschauen and
// then fetches the loaded window to examine it. init and cleanup run around every test and every
// data row, so neither the answers queued nor the window of one case reaches the next.
class TestFrmVorschau : public QObject
{
    Q_OBJECT
private slots:
    // The environment comes first because the teacher file is written and opened inside it. The
    // scripted dialogs are set before any test runs, as ListeVorschauen asks its question while it
    // works.
    void init()
    {
        umgebung_ = std::make_unique<Jahresumgebung>();
        dialoge_ = std::make_unique<SkriptDialoge>();
        DialogeSetzen(dialoge_.get());
        // Two teachers fit on one page, which is why tests needing more pages add blank ones with
        // NewPage. The file is written whole before it is opened, and its number serves every job
        // of the test.
        Testhilfen::dateiSchreiben(PfadLEH,
                                   saetzeBytes<LehrerSatz>({lehrer(QStringLiteral("Mü"), QStringLiteral("Müller")),
                                                            lehrer(QStringLiteral("Ka"), QStringLiteral("Kaiser"))}));
        datei_ = DateiOeffnenFrei(PfadLEH, LehrerSatz::Laenge);
    }
    void cleanup()
    {
        // A test may have closed the window itself, so it is looked up again rather than
        // remembered. It is unloaded while the data file and the dialogs still exist.
        if (auto* f = Fenster::geladenes<frmVorschau>())
            f->entladen();
        Testhilfen::entladeneFreigeben();
        // The hooks capture local variables of the test by reference. Those are gone once the test
        // has returned, so the hook must not outlive it.
        DruckerdialogHakenSetzen(nullptr);
        DateiSchliessen(datei_);
        // The pointer is withdrawn before its object is destroyed, so nothing is left pointing at
        // a deleted dialog service. The environment goes last, after the file in it is closed.
        DialogeSetzen(nullptr);
        dialoge_.reset();
        umgebung_.reset();
    }

    void listJobShowsOnePortraitPage()
    {
        // Must be queued before the job, which asks whether to fit the preview to the screen. With
        // Nein the page keeps the window's own scale, FaktorX.
        dialoge_->antworten << Antwort::Nein;
        ListeVorschauen(1, 0, datei_);
        frmVorschau* f = Fenster::geladenes<frmVorschau>();
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->windowTitle(), QStringLiteral("Druckvorschau"));
        // AzPicVor is the highest page index, not the number of pages: 0 stands for one page, 2
        // for three.
        QCOMPARE(f->AzPicVor, int16_t(0));
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("lbSeite_0"))->text(), QStringLiteral("Seite 1 von 1"));
        QVERIFY(f->HScroll1->isHidden());
        QVERIFY(f->cmdDrucken(0)->isVisible());
        QCOMPARE(f->cmdDrucken(0)->text(), QStringLiteral("Ausdruck starten"));
        QCOMPARE(f->cmdDrucken(1)->text(), QStringLiteral("Schließen"));
        // A portrait page box as large as the paper, scaled like the window.
        const auto* seite = f->picVorschau(0);
        // Millimetres become pixels at 96 to the inch of 25.4 mm. With FaktorX at 1, 210 mm gives
        // 793.7, rounded to 794, and 297 mm gives 1122.5, rounded up to 1123.
        QCOMPARE(seite->width(), qRound(210 * FaktorX * 96 / 25.4));
        QCOMPARE(seite->height(), qRound(297 * FaktorX * 96 / 25.4));
        QVERIFY(seiten(f).textSuchen(QStringLiteral("H.Müller")).x1 > 0);
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Vorschau dem Bildschirm anpassen?"));
    }

    void newJobStartsOnFreshPages()
    {
        dialoge_->antworten << Antwort::Nein << Antwort::Nein;
        ListeVorschauen(1, 0, datei_);
        frmVorschau* f = Fenster::geladenes<frmVorschau>();
        // NewPage only extends the recording; the boxes and captions follow when seitenZeigen is
        // called.
        f->ziel().NewPage();
        f->seitenZeigen();
        QCOMPARE(f->AzPicVor, int16_t(1));
        // The page added by hand carries no text, so this is the text of one list. The same number
        // after the second job shows that nothing of the first was kept or added to.
        const int vorher = seiten(f).texte().size();
        ListeVorschauen(1, 0, datei_);
        // The second job takes over the loaded window instead of opening another.
        QCOMPARE(Fenster::geladenes<frmVorschau>(), f);
        QCOMPARE(f->AzPicVor, int16_t(0));
        QCOMPARE(seiten(f).seiten.size(), 1);
        QCOMPARE(seiten(f).texte().size(), vorher);
        // Both places are checked: a box dropped from the array could still live on as a child of
        // the window and be shown.
        QVERIFY(!f->picVorschau.element(1));
        QVERIFY(!f->findChild<QWidget*>(QStringLiteral("picVorschau_1")));
        // Every job sets up its own page: the question comes again.
        QCOMPARE(dialoge_->gezeigt.size(), 2);
    }

    void pagesScrollAsOneColumn()
    {
        dialoge_->antworten << Antwort::Nein;
        ListeVorschauen(1, 0, datei_);
        frmVorschau* f = Fenster::geladenes<frmVorschau>();
        f->ziel().NewPage();
        f->ziel().NewPage();
        f->seitenZeigen();
        QCOMPARE(f->AzPicVor, int16_t(2));
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("lbSeite_2"))->text(), QStringLiteral("Seite 3 von 3"));
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("lbSeite_0"))->text(), QStringLiteral("Seite 1 von 3"));
        // Each page below the band with its caption.
        for (int i = 1; i <= 2; ++i) {
            // QRect's bottom() is the last row inside, hence the + 1 and - 1. If a page ends at
            // row 99 and the next starts at 120, the band starts at 100 and is 20 rows high.
            const QRect band(0, f->picVorschau(i - 1)->geometry().bottom() + 1, f->picVorschau(i)->width(),
                             f->picVorschau(i)->y() - f->picVorschau(i - 1)->geometry().bottom() - 1);
            QVERIFY(band.contains(f->lbSeite(i)->geometry()));
        }
        // Equal spacing makes y2 - 2*y1 + y0 zero, as with 0, 1143 and 2286. One pixel is left for
        // rounding.
        QVERIFY(qAbs(f->picVorschau(2)->y() - 2 * f->picVorschau(1)->y() + f->picVorschau(0)->y()) <= 1);
        const int oben = f->picVorschau(2)->y();
        // The scroll bar counts millimetres, the boxes pixels: a value of 100 moves every page up
        // by about 378 pixels.
        f->VScroll1->setValue(100);
        QVERIFY(qAbs(oben - f->picVorschau(2)->y() - 100 * 96 / 25.4) <= 1);
        const double seite = 297 * double(FaktorX);
        // Two page heights are the least that brings the third page up to the top of the view.
        QVERIFY(f->VScroll1->maximum() >= int(2 * seite));
    }

    // The page box is as large as the paper at the scale the list was drawn with, across and down:
    // the frame's right rule (200 mm from the paper's left edge) lies where it lies on the paper.
    void pageBoxMatchesWhatIsDrawn_data()
    {
        QTest::addColumn<bool>("anpassen");
        QTest::newRow("page as designed") << false;
        QTest::newRow("page fitted to the screen") << true;
    }
    void pageBoxMatchesWhatIsDrawn()
    {
        QFETCH(bool, anpassen);
        // The answer decides the scale, so the expected sizes below are worked out from Massstab
        // after the job has run.
        dialoge_->antworten << (anpassen ? Antwort::Ja : Antwort::Nein);
        ListeVorschauen(1, 0, datei_);
        frmVorschau* f = Fenster::geladenes<frmVorschau>();
        const auto* seite = f->picVorschau(0);
        QCOMPARE(seite->height(), qRound(297 * Massstab * 96 / 25.4));
        QCOMPARE(seite->width(), qRound(210 * Massstab * 96 / 25.4));
        // A line may be recorded from either end, so both x values count. The largest one on the
        // page is the frame's right rule.
        double rechts = 0;
        for (const Zeichenbefehl& b : seiten(f).seiten[0])
            rechts = qMax(rechts, qMax(b.x1, b.x2));
        // The recorded x is in scaled millimetres. At scale 1 the rule lies at 755.9 pixels, and
        // 200/210 of a box 794 wide is 756.2; the limit of 2 covers such rounding.
        QVERIFY(qAbs(rechts * 96 / 25.4 - 200.0 / 210 * seite->width()) < 2);
    }

    void wheelAndKeysScroll()
    {
        dialoge_->antworten << Antwort::Ja;
        ListeVorschauen(1, 0, datei_);
        frmVorschau* f = Fenster::geladenes<frmVorschau>();
        f->ziel().NewPage();
        f->ziel().NewPage();
        f->seitenZeigen();
        QScrollBar* v = f->VScroll1;
        // A page step shows what lay at the foot of the page area at the top: nothing is skipped.
        const int flaeche = f->findChild<QWidget*>(QStringLiteral("flaeche"))->height();
        // A step larger than the area would skip a strip of the page. The step is in whole
        // millimetres of 3.78 pixels each, so rounding down can cost nearly 4 pixels, which the
        // lower bound allows.
        QVERIFY(v->pageStep() * 96 / 25.4 <= flaeche + 1);
        QVERIFY(v->pageStep() * 96 / 25.4 >= flaeche - 4);
        const int oben = f->picVorschau(0)->y();
        // The key goes to a button, yet the pages must move: the focused control must not keep it
        // for itself.
        QTest::keyClick(f->cmdDrucken(1), Qt::Key_PageDown);
        QCOMPARE(v->value(), v->pageStep());
        QVERIFY(qAbs(oben - f->picVorschau(0)->y() - v->pageStep() * 96 / 25.4) <= 2);
        QTest::keyClick(f->cmdDrucken(1), Qt::Key_PageUp);
        QCOMPARE(v->value(), 0);
        QTest::keyClick(f, Qt::Key_End);
        QCOMPARE(v->value(), v->maximum());
        // The last page's foot stands at the foot of the page area.
        const auto* letzte = f->picVorschau(2);
        // bottom() is the last row of the page, so + 1 gives its edge. The 4 pixels are again the
        // whole millimetre of the scroll bar.
        QVERIFY(qAbs(letzte->geometry().bottom() + 1 - flaeche) <= 4);
        QTest::keyClick(f, Qt::Key_Home);
        QCOMPARE(v->value(), 0);

        // One notch of the wheel: three steps down, then back up (the pages pass it on to the
        // window, as the display tests show).
        const auto rad = [&](int delta, Qt::KeyboardModifiers umschalt = Qt::NoModifier) {
            const QPointF p(f->width() / 2.0, 50);
            QWheelEvent e(p, f->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, umschalt, Qt::NoScrollPhase,
                          false);
            QApplication::sendEvent(f, &e);
        };
        // An angle delta of 120 is one notch, and a negative one turns the wheel downwards.
        // sendEvent returns only after the event is handled, so the value can be read at once.
        rad(-120);
        QCOMPARE(v->value(), 3 * v->singleStep());
        rad(120);
        QCOMPARE(v->value(), 0);
        // Ctrl with the wheel zooms.
        rad(120, Qt::ControlModifier);
        QCOMPARE(f->zoom(), 1.25);
        QCOMPARE(v->value(), 0);
    }

    void zoomByKeysAndBox()
    {
        dialoge_->antworten << Antwort::Nein;
        ListeVorschauen(1, 0, datei_);
        frmVorschau* f = Fenster::geladenes<frmVorschau>();
        f->ziel().NewPage();
        f->seitenZeigen();
        // The keys reach the pages whatever control has the focus.
        QVERIFY(Testhilfen::aktivieren(f));
        f->cmdDrucken(1)->setFocus();
        // The sizes at 100 % are kept as the base that every later zoom is measured against.
        const int breite = f->picVorschau(0)->width(), hoehe = f->picVorschau(0)->height();
        auto* zoom = f->findChild<QComboBox*>(QStringLiteral("cboZoom"));
        QVERIFY(zoom);
        QCOMPARE(zoom->currentText(), QStringLiteral("100 %"));
        // The page must be scrolled away from the top first: at position 0 the check that the
        // place scales with the zoom would hold whatever the window did. Here about -378 pixels
        // become about -472 at 125 %.
        f->VScroll1->setValue(100);
        const int oben = f->picVorschau(0)->y();
        QVERIFY(oben < 0);

        QTest::keyClick(f->cmdDrucken(1), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(f->zoom(), 1.25);
        QCOMPARE(zoom->currentText(), QStringLiteral("125 %"));
        QVERIFY(qAbs(f->picVorschau(0)->height() - hoehe * 1.25) <= 1);
        QVERIFY(qAbs(f->picVorschau(0)->y() - oben * 1.25) <= 3); // the same place of the page on top
        // A page wider than the window scrolls sideways too.
        QVERIFY(f->HScroll1->isVisible());
        QVERIFY(f->HScroll1->maximum() > 0);
        QTest::keyClick(f->cmdDrucken(1), Qt::Key_Right);
        // Repeats the window's own rounding, since int cuts towards zero: a step of 10 mm would
        // give -37.8 + 0.5 = -37.3 and so -37, not -38.
        QCOMPARE(f->picVorschau(0)->x(), int(-f->HScroll1->singleStep() * 96 / 25.4 + 0.5));

        // Two steps down lead from 1.25 over 1.0 to 0.75, where the page is narrower than the
        // window. The sideways bar then goes and the shift made above must be undone.
        QTest::keyClick(f->cmdDrucken(1), Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(f->cmdDrucken(1), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(f->zoom(), 0.75);
        QVERIFY(f->HScroll1->isHidden());
        QCOMPARE(f->picVorschau(0)->x(), 0);
        QVERIFY(qAbs(f->picVorschau(0)->width() - breite * 0.75) <= 1);
        // The caption stays on the narrower page.
        const QLabel* beschriftung = f->findChild<QLabel*>(QStringLiteral("lbSeite_0"));
        QVERIFY(beschriftung->x() > 0 && beschriftung->geometry().right() < f->picVorschau(0)->width());

        // The signal is emitted directly, as a user's choice would do; setting the current index
        // from code does not raise activated.
        zoom->activated(zoom->findText(QStringLiteral("200 %")));
        QCOMPARE(f->zoom(), 2.0);
        QTest::keyClick(f->cmdDrucken(1), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(f->zoom(), 1.0);
        // The height must match exactly, not nearly: sizes come from the paper each time, so
        // rounding does not pile up over several zooms.
        QCOMPARE(f->picVorschau(0)->height(), hoehe);
        QCOMPARE(zoom->currentText(), QStringLiteral("100 %"));
    }

    // The zoom box, the buttons and the scroll bars keep their own places, and each page's caption
    // stands above its page: at any zoom and scroll position nothing lies on what a page shows,
    // and no control on another.
    void controlsAndCaptionsKeepOffThePages_data()
    {
        QTest::addColumn<int>("prozent");
        QTest::newRow("50 %") << 50;
        QTest::newRow("100 %") << 100;
        QTest::newRow("200 %") << 200;
    }
    void controlsAndCaptionsKeepOffThePages()
    {
        QFETCH(int, prozent);
        dialoge_->antworten << Antwort::Nein;
        ListeVorschauen(1, 0, datei_);
        frmVorschau* f = Fenster::geladenes<frmVorschau>();
        f->ziel().NewPage();
        f->seitenZeigen();
        // The division must be by 100.0; whole numbers would turn 50 % into 0.
        f->zoomSetzen(prozent / 100.0);
        QCOMPARE(f->cboZoom->currentText(), QStringLiteral("%1 %").arg(prozent));
        // A failed check returns from the lambda only, so the other scroll positions are still
        // tried. The name passed in tells which one failed.
        const auto pruefen = [&](const char* wo) {
            QList<QWidget*> teile{f->cboZoom, f->cmdDrucken(0), f->cmdDrucken(1), f->VScroll1, f->HScroll1};
            for (int i : f->picVorschau.indizes())
                teile << f->picVorschau(i) << f->lbSeite(i);
            // Parts that are hidden or scrolled wholly out of sight cover nothing and are left
            // out.
            teile.removeIf(
                [&](QWidget* w) { return !w->isVisibleTo(f) || Testhilfen::sichtbarerTeil(w, f).isEmpty(); });
            // Guards against an empty test: had the filter removed the controls or all pages, the
            // search for overlaps would find none and pass.
            QVERIFY(teile.contains(f->cmdDrucken(1)));
            QVERIFY(
                std::any_of(teile.begin(), teile.end(), [](QWidget* w) { return qobject_cast<Vorschauseite*>(w); }));
            const QStringList paare = Testhilfen::ueberdeckungen(teile, f);
            QVERIFY2(paare.isEmpty(), qPrintable(QLatin1String(wo) + QStringLiteral(": ") + paare.join(u"; ")));
            for (QWidget* w : QList<QWidget*>{f->cboZoom, f->cmdDrucken(0), f->cmdDrucken(1)})
                QVERIFY2(f->rect().contains(w->geometry()), qPrintable(w->objectName()));
        };
        pruefen("top");
        // The second page's caption in sight, halfway down the first page.
        f->VScroll1->setValue(f->VScroll1->maximum() / 2);
        pruefen("middle");
        f->VScroll1->setValue(f->VScroll1->maximum());
        f->HScroll1->setValue(f->HScroll1->maximum());
        pruefen("bottom right");
    }

    void printButtonPrintsTheListAndCloses()
    {
        dialoge_->antworten << Antwort::Nein;
        ListeVorschauen(1, 0, datei_);
        // Printing closes the window and may delete it. QPointer turns null in that case, so the
        // check after the click accepts both a deleted and an unloaded window.
        QPointer<frmVorschau> f = Fenster::geladenes<frmVorschau>();
        const QString pdf = umgebung_->daten(QStringLiteral("aus der Vorschau.pdf"));
        int gezeigt = 0;
        // Stands in for the user: it sets up the printer as the dialog would and returns true for
        // OK. The two copies chosen here must arrive in Kopien.
        DruckerdialogHakenSetzen([&](QPrinter& drucker) {
            ++gezeigt;
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(pdf);
            drucker.setCopyCount(2);
            return true;
        });
        QTest::mouseClick(f->cmdDrucken(0), Qt::LeftButton);
        QCOMPARE(gezeigt, 1);
        QCOMPARE(Kopien, int16_t(2));
        QVERIFY(Testhilfen::dateiInhalt(pdf).startsWith("%PDF-"));
        QVERIFY(!f || !f->istGeladen());
        QCOMPARE(Drucker().pageLayout().orientation(), QPageLayout::Portrait);
    }

    // A PDF that cannot be written whole says why and leaves the older file of that name as it
    // was, with nothing beside it; the preview stays to be printed again.
    void failedPdfKeepsTheOlderFileAndSaysWhy_data()
    {
        // The first column picks the fault to set up, the second is a piece of the reason that the
        // message must contain.
        QTest::addColumn<QString>("stoerung");
        QTest::addColumn<QString>("grund");
        QTest::newRow("full disk") << "voll"
                                   << "Der Datenträger ist voll";
        QTest::newRow("read-only folder") << "schreibgeschützt"
                                          << "schreibgeschützt";
        QTest::newRow("failing device") << "gerät"
                                        << "Datenträger meldet einen Fehler";
        QTest::newRow("a folder in the file's place") << "ordner"
                                                      << "Verzeichnis";
    }
    void failedPdfKeepsTheOlderFileAndSaysWhy()
    {
        QFETCH(QString, stoerung);
        QFETCH(QString, grund);
        dialoge_->antworten << Antwort::Nein;
        ListeVorschauen(1, 0, datei_);
        QPointer<frmVorschau> f = Fenster::geladenes<frmVorschau>();
        const QString pdf = umgebung_->daten(QStringLiteral("liste.pdf"));
        const QByteArray alt = "%PDF-1.4 die ältere Liste %%EOF";
        // A folder of the same name blocks the file by itself. The other cases begin with an older
        // list whose bytes must survive.
        if (stoerung == "ordner")
            QVERIFY(QDir().mkdir(pdf));
        else
            Testhilfen::dateiSchreiben(pdf, alt);
        DruckerdialogHakenSetzen([&](QPrinter& drucker) {
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(pdf);
            return true;
        });
        {
            // The faults last only for this block. Just the one chosen is constructed, and leaving
            // the block removes it, so that the later reads and the second print run undisturbed.
            std::optional<VolleFestplatte> voll;
            std::optional<Schreibschutz> schutz;
            // The device fault returns EIO for the PDF's own path only and 0 for other paths,
            // which lets those through.
            if (stoerung == "voll")
                voll.emplace(4096);
            else if (stoerung == "schreibgeschützt")
                schutz.emplace(DatenPfad);
            else if (stoerung == "gerät")
                schutz.emplace([pdf](const QString& pfad) { return pfad == pdf ? EIO : 0; });
            QTest::mouseClick(f->cmdDrucken(0), Qt::LeftButton);
        }
        // The first message is the scaling question of the job, the second the failure.
        QCOMPARE(dialoge_->gezeigt.size(), 2);
        const Meldung& m = dialoge_->gezeigt.last();
        QVERIFY2(m.text.startsWith("Der Ausdruck wurde abgebrochen!\r") && m.text.contains(grund), qPrintable(m.text));
        QCOMPARE(m.titel, QStringLiteral("Mitteilung..."));
        if (stoerung == "ordner")
            QVERIFY(QFileInfo(pdf).isDir());
        else
            QCOMPARE(Testhilfen::dateiInhalt(pdf), alt);
        // Hidden entries are included so that a half-written temporary file named after the list
        // would show up too.
        QCOMPARE(QDir(DatenPfad).entryList({"liste*"}, QDir::AllEntries | QDir::Hidden), QStringList{"liste.pdf"});
        QVERIFY(f && f->istGeladen());
        // The printer keeps the file chosen, and with the fault gone the same file is printed.
        QCOMPARE(Drucker().outputFileName(), pdf);
        if (stoerung != "ordner") {
            // The hook is still set and picks the same path, so this print replaces the older file
            // that the failed one had to leave alone.
            QTest::mouseClick(f->cmdDrucken(0), Qt::LeftButton);
            QVERIFY(Testhilfen::dateiInhalt(pdf).startsWith("%PDF-"));
            QVERIFY(Testhilfen::dateiInhalt(pdf).trimmed().endsWith("%%EOF"));
            QVERIFY(Testhilfen::dateiInhalt(pdf) != alt);
        }
    }

    void cancelledPrinterDialogPrintsNothing()
    {
        dialoge_->antworten << Antwort::Nein;
        ListeVorschauen(1, 0, datei_);
        frmVorschau* f = Fenster::geladenes<frmVorschau>();
        const QString pdf = umgebung_->daten(QStringLiteral("abgebrochen.pdf"));
        // The printer is changed just as for a real print, but false means cancelled: choosing a
        // file name must not be enough to create the file.
        DruckerdialogHakenSetzen([&](QPrinter& drucker) {
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(pdf);
            return false;
        });
        QTest::mouseClick(f->cmdDrucken(0), Qt::LeftButton);
        QVERIFY(!QFile::exists(pdf));
    }

    void doubleClickCloseButtonAndEscClose_data()
    {
        QTest::addColumn<int>("weg");
        QTest::newRow("double click on the page") << 0;
        QTest::newRow("Schließen") << 1;
        QTest::newRow("Esc") << 2;
    }
    void doubleClickCloseButtonAndEscClose()
    {
        QFETCH(int, weg);
        dialoge_->antworten << Antwort::Nein;
        ListeVorschauen(1, 0, datei_);
        frmVorschau* f = Fenster::geladenes<frmVorschau>();
        QVERIFY(f);
        // The number from the data row picks the way to close; Esc is sent to a button to show
        // that it works with the focus there.
        if (weg == 0)
            QTest::mouseDClick(f->picVorschau(0), Qt::LeftButton);
        else if (weg == 1)
            QTest::mouseClick(f->cmdDrucken(1), Qt::LeftButton);
        else
            QTest::keyClick(f->cmdDrucken(1), Qt::Key_Escape);
        // The pointer is read after closing, so the window object has to outlive its unloading. It
        // is released only by the next call.
        QVERIFY(!f->istGeladen());
        Testhilfen::entladeneFreigeben();
    }

private:
    std::unique_ptr<Jahresumgebung> umgebung_;
    std::unique_ptr<SkriptDialoge> dialoge_;
    // The number that DateiOeffnenFrei returned in init; the jobs read the teachers through it,
    // and cleanup closes it.
    int16_t datei_ = 0;
};

// The class with Q_OBJECT is declared in a source file, so the code moc generates for it has to be
// included here, after the class.
QTEST_MAIN(TestFrmVorschau)
#include "tst_frmVorschau.moc"
