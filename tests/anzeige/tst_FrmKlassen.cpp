// The class grid on a real X server with a window manager, its messages shown in the real Qt
// boxes and answered by the test: focus and activation after a box, clicks into fields, Enter
// on a dialog's button, and the face the fields are drawn in.

#include "core/Dialogdienst.h"
#include "core/Saetze.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "core/Textroutinen.h"
#include "masterdata/FrmKlassen.h"
#include "masterdata/FrmLehr.h"
#include "masterdata/Klassenregeln.h"
#include "platform/QtDialoge.h"
#include "tests/support/Echtboxen.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Testhilfen.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QtTest>

using Klassenregeln::Kurz4;

// Grid rows and file records are both counted from 1 here: tbKurz_1 and record 1 belong to 5a, row
// 2 to 5b, and row 4 is the first free one. Most tests check the focus and the boxes on screen,
// then read the record back from the file to see what was stored.
class TestFrmKlassenX : public QObject, Echtfensterumgebung<FrmKlassen>
{
    Q_OBJECT

    // Classes 5a, 5b and 5c; 5a has 20 boys.
    void dateienSchreiben()
    {
        QList<KlasseSatz> klassen;
        for (const char* name : {"5a", "5b", "5c"}) {
            KlasseSatz k;
            // The record is prepared first, so that the values assigned below stand over whatever
            // the preparation sets.
            KlasseNeuesJahr(k, true);
            k.Kurz = Kurz4(QLatin1String(name));
            k.KlStufe = QStringLiteral("5");
            k.Schulart = QStringLiteral("1");
            klassen << k;
        }
        // These 20 boys are half of the warning test's sum: with 14 girls typed, 5a reaches 34
        // pupils, one over the limit of 33.
        klassen[0].Jungen = QStringLiteral("20");
        Testhilfen::dateiSchreiben(PfadDAT, saetzeBytes(klassen));
        LehrerSatz l;
        LehrerNeuesJahr(l, true, QStringLiteral("1"));
        l.Kurz = Kurz4(QStringLiteral("Mu"));
        // Four blanks are the empty form of a four-character short name, so this teacher has no
        // class yet.
        l.Klassenlehrer = l.VertreterKlasse = QStringLiteral("    ");
        Testhilfen::dateiSchreiben(PfadLEH, saetzeBytes(QList<LehrerSatz>{l}));
    }

    static QString fokusName() { return Testhilfen::fokusName(); }

private slots:
    // The profile and the files have to be in place before the window opens, because the grid
    // reads or creates its files while it is being constructed.
    void init()
    {
        umgebungAnlegen();
        Profil.Schulart = QStringLiteral("1");
        Profil.MehrereSchularten = QStringLiteral("n");
        dateienSchreiben();
        fensterOeffnen(QStringLiteral("tbKurz_1"));
    }

    void cleanup() { umgebungAbbauen(); }

    void acceptedWarningLetsTheFocusMoveOnOnce_data()
    {
        QTest::addColumn<bool>("mitMaus");
        QTest::newRow("click into another row") << true;
        QTest::newRow("Tab") << false;
    }

    // The warning is no refusal: after "OK" the focus must reach the field the user was heading
    // for, and the total of 34 must be in the file.
    void acceptedWarningLetsTheFocusMoveOnOnce()
    {
        QFETCH(bool, mitMaus);
        // Boys 20 (stored), girls 14: the note on the Klassenteiler, and the entry stays.
        QTest::mouseClick(feld(QStringLiteral("tbMädchen_1")), Qt::LeftButton);
        // On a real X server the focus arrives some time after the click, and the keys below go to
        // whichever widget has it.
        QVERIFY(Echtboxen::fokusAbwarten(feld(QStringLiteral("tbMädchen_1"))));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("14"));
        Echtboxen::antworten(QStringLiteral("OK"));
        // A click may go to any row, here the third, while Tab goes from the girls of row 1 to the
        // boys of row 2.
        const QString ziel = mitMaus ? QStringLiteral("tbMädchen_3") : QStringLiteral("tbSchüler_2");
        verlassen(ziel, mitMaus);
        QTRY_COMPARE(Echtboxen::gezeigt(), QStringList{"Die Schülerzahl übersteigt den Klassenteiler 33!"});
        QVERIFY(Echtboxen::fokusAbwarten(feld(ziel)));
        QCOMPARE(satzAusDatei<KlasseSatz>(PfadDAT, 1).Schueler, QStringLiteral("34"));

        // The next move is free: no second warning.
        verlassen(QStringLiteral("tbKurz_2"), true);
        QVERIFY(Echtboxen::fokusAbwarten(feld(QStringLiteral("tbKurz_2"))));
        // Gives a late second box, or a late jump of the focus back to row 1, time to show before
        // the last two checks.
        QTest::qWait(200);
        QCOMPARE(Echtboxen::gezeigt().size(), 1);
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_2"));
    }

    void clickIntoAFieldSelectsItsText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("meldung"); // "" accepted
        QTest::newRow("unknown class teacher is refused, not lost")
            << "tbKlLehrer_2"
            << "XY"
            << "Lehrer XY ist nicht in der Lehrerliste enthalten!";
        QTest::newRow("class teacher replaces the blanks") << "tbKlLehrer_2"
                                                           << "Mu"
                                                           << "";
        QTest::newRow("count replaces the 0") << "tbSchüler_2"
                                              << "12"
                                              << "";
    }

    // Typing must replace the old content after a click. A valid entry moves the focus on and is
    // stored; a refused one keeps the focus in the field and leaves the file as it was.
    void clickIntoAFieldSelectsItsText()
    {
        QFETCH(QString, name);
        QFETCH(QString, getippt);
        QFETCH(QString, meldung);
        QLineEdit* w = feld(name);
        // Into the middle of the field, where a click would put the cursor behind the blanks.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() - 3, w->height() / 2));
        QVERIFY(Echtboxen::fokusAbwarten(w));
        // Without the full selection the typed text would be mixed with the old blanks or the 0,
        // and the comparison after typing would fail.
        QCOMPARE(w->selectedText(), w->text());
        QTest::keyClicks(w, getippt);
        QCOMPARE(w->text(), getippt);
        if (!meldung.isEmpty())
            Echtboxen::antworten(QStringLiteral("OK"));
        QTest::keyClick(w, Qt::Key_Tab);
        if (meldung.isEmpty()) {
            // The focus having left the field is the sign that the entry was accepted, so the file
            // is read after that.
            QTRY_VERIFY(fokusName() != name);
            const KlasseSatz k = satzAusDatei<KlasseSatz>(PfadDAT, 2);
            // The stored value is padded, so "Mu  " is trimmed before it is compared with "Mu".
            // The tbSchüler fields hold the boys, hence Jungen for the "12".
            QCOMPARE((name.startsWith(QLatin1String("tbKlLehrer")) ? k.KlLehrer : k.Jungen).trimmed(), getippt);
        } else {
            QTRY_COMPARE(Echtboxen::gezeigt(), QStringList{meldung});
            QVERIFY(Echtboxen::fokusAbwarten(w));
            QCOMPARE(satzAusDatei<KlasseSatz>(PfadDAT, 2).KlLehrer, QStringLiteral("    "));
        }
    }

    // The grid was opened with "n" in the profile, so this passes only if the setting is looked up
    // again when a class is entered. Row 4 is free, which makes 6c a new class.
    void enterPressesTheSchoolTypeQuestionsButton()
    {
        Profil.MehrereSchularten = QStringLiteral("J");
        QTest::mouseClick(feld(QStringLiteral("tbKurz_4")), Qt::LeftButton);
        QVERIFY(Echtboxen::fokusAbwarten(feld(QStringLiteral("tbKurz_4"))));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("6c"));
        // The box is answered with the Return key instead of a named button, which works only if
        // the box really has the keyboard focus.
        Echtboxen::tasteDruecken(Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(Echtboxen::gezeigt(), QStringList{"Welche Schulart?"});
        QVERIFY(Echtboxen::fokusAbwarten(feld(QStringLiteral("tbKlLehrer_4"))));
        QCOMPARE(satzAusDatei<KlasseSatz>(PfadDAT, 4).Kurz, QStringLiteral("6c  "));
    }

    // A year without class and teacher file: loading the grid creates both, their notices come up
    // one after the other in real boxes, Enter answers each, and the grid then has the focus.
    void creationNoticesComeUpAndEnterAnswersThem()
    {
        f_->entladen();
        // Objects given to deleteLater normally wait for the event loop. Sending these events here
        // finishes the old grid before its files are removed and a new one is built.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(QFile::remove(PfadDAT));
        QVERIFY(QFile::remove(PfadLEH));
        // One Return for each of the two boxes, registered before the constructor that brings them
        // up.
        Echtboxen::tasteDruecken(Qt::Key_Return);
        Echtboxen::tasteDruecken(Qt::Key_Return);
        f_ = new FrmKlassen;
        // The plain compare needs no waiting, since both boxes are answered inside the
        // constructor. The parentheses keep the commas of the list from splitting the macro's
        // arguments.
        QCOMPARE(Echtboxen::gezeigt(),
                 (QStringList{"Für dieses Schuljahr ist noch keine Klassendatei angelegt!\n"
                              "Es wird versucht die Klassen vom letzten Schuljahr zu übernehmen,\n"
                              "oder eine neue leere Datei anzulegen!",
                              "Für dieses Schuljahr ist noch keine Lehrerdatei angelegt!\n"
                              "Es wird versucht die Lehrer vom letzten Schuljahr zu übernehmen,\n"
                              "oder eine neue leere Datei anzulegen!"}));
        f_->anzeigen();
        QVERIFY(QTest::qWaitForWindowActive(f_));
        QVERIFY(Echtboxen::fokusAbwarten(feld(QStringLiteral("tbKurz_1"))));
        // Record 47 shows that the new class file was written at least that far, with the short
        // name AGKl in that place.
        QCOMPARE(satzAusDatei<KlasseSatz>(PfadDAT, 47).Kurz, QStringLiteral("AGKl"));
    }

    void fieldsAndHeadingsUseTheTahomaFace()
    {
        // QFontInfo reports the font actually used for drawing, not the one asked for, so a
        // substitute for a missing Tahoma fails here.
        for (QWidget* w :
             {static_cast<QWidget*>(feld(QStringLiteral("tbKurz_1"))),
              f_->findChild<QWidget*>(QStringLiteral("lbBezeichnung_0")), static_cast<QWidget*>(f_->Frame1)})
            QCOMPARE(QFontInfo(w->font()).family(), QStringLiteral("Tahoma"));
    }

    // The teacher grid beside renames Mu to MUE and carries it into the classes: back in the class
    // grid the field shows MUE and is left without a box.
    void teacherRenamedInTheTeacherGridDoesNotTrapTheField()
    {
        QLineEdit* lehrerfeld = feld(QStringLiteral("tbKlLehrer_2"));
        QTest::mouseClick(lehrerfeld, Qt::LeftButton);
        QVERIFY(Echtboxen::fokusAbwarten(lehrerfeld));
        QTest::keyClicks(lehrerfeld, QStringLiteral("Mu"));
        QTest::keyClick(lehrerfeld, Qt::Key_Tab);
        // The old name has to be in the class file before the teacher grid opens; otherwise the
        // rename would have nothing to carry over.
        QTRY_COMPARE(satzAusDatei<KlasseSatz>(PfadDAT, 2).KlLehrer, QStringLiteral("Mu  "));

        QPointer<FrmLehr> lehr = new FrmLehr;
        lehr->anzeigen();
        QVERIFY(QTest::qWaitForWindowActive(lehr));
        QLineEdit* kurz = Testhilfen::feld(lehr, QStringLiteral("tbKurz_1"));
        QTest::mouseClick(kurz, Qt::LeftButton);
        QVERIFY(Echtboxen::fokusAbwarten(kurz));
        kurz->selectAll();
        QTest::keyClicks(kurz, QStringLiteral("MUE"));
        Echtboxen::antworten(QStringLiteral("Ja"));
        QTest::keyClick(kurz, Qt::Key_Tab);
        QTRY_COMPARE(satzAusDatei<KlasseSatz>(PfadDAT, 2).KlLehrer, QStringLiteral("MUE "));
        // The one box so far is the rename question. The same count at the end proves that leaving
        // the class field brought up no other.
        QCOMPARE(Echtboxen::gezeigt().size(), 1);

        // Back to the class grid, as the window manager brings it up on a click.
        f_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f_));
        QTest::mouseClick(lehrerfeld, Qt::LeftButton);
        QVERIFY(Echtboxen::fokusAbwarten(lehrerfeld));
        QCOMPARE(lehrerfeld->text(), QStringLiteral("MUE "));
        // The teacher list beside the fields must have taken over the new name too, not just the
        // field.
        QVERIFY(f_->libLehrer->item(0)->text().startsWith(QStringLiteral("MUE ")));
        // Tab without typing still leaves the field, which is where a name missing from the
        // teacher list would be refused.
        QTest::keyClick(lehrerfeld, Qt::Key_Tab);
        QTRY_COMPARE(fokusName(), QStringLiteral("tbVertreter_2"));
        QTest::qWait(200);
        QCOMPARE(Echtboxen::gezeigt().size(), 1);
        lehr->entladen();
    }
};

QTEST_MAIN(TestFrmKlassenX)
#include "tst_FrmKlassen.moc"
