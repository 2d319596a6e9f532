// The subject hours per class level on a real X server with a window manager: a refused cell
// keeps the focus behind the real message box, Enter runs along a row, and the window manager's
// close asks the save question.

#include "core/Saetze.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "hourtables/FrmFachLehrauftragsplan.h"
#include "tests/support/Echtboxen.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"

#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QtTest>

// Each test starts on a freshly opened window over two small files written by `init`: the subjects
// D and M, and an hours table whose second record holds M with 4 hours in row 1. The tests type
// into the cells by control name, then compare the window's `TafelSatz` and the table file with
// those starting values.
class TestFrmFachLehrauftragsplanX : public QObject, Echtfensterumgebung<FrmFachLehrauftragsplan>
{
    Q_OBJECT

    int16_t altProfilZahl_ = 0;

    static QString fokusName() { return Testhilfen::fokusName(); }

private slots:
    void init()
    {
        umgebungAnlegen();
        // Kept so that `cleanup` can put the global back for the next test.
        altProfilZahl_ = ProfilZahl;
        ProfilZahl = 12;
        Profil.Schulart = QStringLiteral("2");
        Profil.MehrereSchularten = QStringLiteral("n");
        // A subject's number is its place in this file, counted from 1: D is 1, M is 2. Empty
        // records fill the file up to `FachSatz::Anzahl`.
        QList<FachSatz> faecher{Testhilfen::fach(QStringLiteral("D")), Testhilfen::fach(QStringLiteral("M"))};
        while (faecher.size() < FachSatz::Anzahl)
            faecher << Satzcodec::leer<FachSatz>();
        Testhilfen::dateiSchreiben(PfadFHS, saetzeBytes(faecher));
        Testhilfen::Stundentafel tafel = Testhilfen::stundentafel();
        // Index 1 of the array is record 2 of the file, the one the window shows after opening;
        // row 1 therefore starts as subject 2 (M) with 4 hours.
        tafel[1].FachNr[1] = 2;
        tafel[1].Stunden[1] = 4;
        Testhilfen::dateiSchreiben(PfadSTHS, saetzeBytes(QList<StundentafelSatz>(tafel.begin(), tafel.end())));
        // Comes last, as the window has to find both files and the profile already set.
        fensterOeffnen(QStringLiteral("tbKurz_1"));
    }
    void cleanup()
    {
        umgebungAbbauen();
        ProfilZahl = altProfilZahl_;
    }

    // Scaled to 1024 x 768, the window and its frame fit the screen, and no control is cut.
    void windowFitsTheScreenWithItsFrame()
    {
        QCOMPARE(f_->screen()->geometry().size(), QSize(1024, 768));
        QCOMPARE(Testhilfen::rahmenAusserhalb(f_), QString());
        QCOMPARE(Testhilfen::abgeschnitteneKontrollen(f_), QStringList());
    }

    void refusedCellKeepsTheFocus_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("subject") << "tbKurz_1"
                                 << "XY"
                                 << "Kein gültiges Fachkürzel!";
        QTest::newRow("hours") << "tbLang_1"
                               << "31"
                               << "Keine gültige Stundenzahl!";
    }
    void refusedCellKeepsTheFocus()
    {
        QFETCH(QString, name);
        QFETCH(QString, eingabe);
        QFETCH(QString, meldung);
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadSTHS);
        eintreten(name);
        QLineEdit* w = feld(name);
        w->selectAll();
        QTest::keyClicks(w, eingabe);
        // The answer is queued before the cell is left, since leaving it is what brings the box
        // up.
        Echtboxen::antworten(QStringLiteral("OK"));
        verlassen(QStringLiteral("tbGesamt_3"), true);
        QTRY_COMPARE(Echtboxen::gezeigt(), QStringList{meldung});
        QVERIFY(Echtboxen::fokusAbwarten(w));
        // Gives a late focus change time to happen, so that the next check sees where the focus
        // finally rests.
        QTest::qWait(200);
        QCOMPARE(fokusName(), name);
        QCOMPARE(w->text(), eingabe);
        // The refused text stays in the cell, but neither the record in memory nor the file takes
        // it over.
        QCOMPARE(f_->TafelSatz.FachNr[1], 2.0f);
        QCOMPARE(f_->TafelSatz.Stunden[1], 4.0f);
        QCOMPARE(Testhilfen::dateiInhalt(PfadSTHS), vorher);
    }

    void enterRunsAlongTheRow()
    {
        QLineEdit* kurz = feld(QStringLiteral("tbKurz_1"));
        kurz->selectAll();
        QTest::keyClicks(kurz, QStringLiteral("D"));
        // Each Enter goes to whatever has the focus, so the loop waits for the expected cell
        // before the next one. The fifth Enter leaves row 1 for the first cell of row 2.
        for (const char* naechstes : {"tbLang_1", "tbSonst_1", "tbBisher_1", "tbGesamt_1", "tbKurz_2"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(Echtboxen::fokusAbwarten(feld(QString::fromLatin1(naechstes))));
        }
        // Typing D over M changed the subject number from 2 to 1.
        QCOMPARE(f_->TafelSatz.FachNr[1], 1.0f);
        QVERIFY(Echtboxen::gezeigt().isEmpty());
    }

    void windowManagersCloseAsksTheSaveQuestion()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool missing");
        eintreten(QStringLiteral("tbLang_1"));
        QLineEdit* w = feld(QStringLiteral("tbLang_1"));
        w->selectAll();
        QTest::keyClicks(w, QStringLiteral("6"));
        // The 6 is still in the focused cell when the window closes, so saving must include an
        // entry that was never left.
        Echtboxen::antworten(QStringLiteral("Ja"));
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {"key", "alt+F4"}), 0);
        QTRY_COMPARE(Echtboxen::gezeigt(), QStringList{"Sollen die Änderungen gespeichert werden?"});
        // The window may already be deleted, so the pointer is tested before it is used.
        QTRY_VERIFY(!f_ || !f_->istGeladen());
        // Record 2 counts from 1 and is the `tafel[1]` written in `init`; its 4 hours are now 6.
        QCOMPARE(satzAusDatei<StundentafelSatz>(PfadSTHS, 2).Stunden[1], 6.0f);
    }
};

QTEST_MAIN(TestFrmFachLehrauftragsplanX)
#include "tst_FrmFachLehrauftragsplan.moc"
