// The personal-data window driven offscreen on the teacher file its caller opened; the teacher
// records are checked on disk.

#include "core/Dateiroutinen.h"
#include "core/Dialogdienst.h"
#include "core/Fensterzustand.h"
#include "core/Jahresdateien.h"
#include "core/Programm.h"
#include "core/Puffer.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "masterdata/FrmRestdaten.h"
#include "masterdata/Lehrerregeln.h"
#include "platform/SkriptDialoge.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Testhilfen.h"

#include <QDesktopServices>
#include <QDir>
#include <QImage>
#include <QtTest>

namespace {

LehrerSatz lehrer(const QString& kurz, const QString& schulart, const QString& bemerkungen = QString())
{
    // The new-year defaults go in first and the test's own values after them; the other way round
    // the defaults could overwrite these. The remarks field doubles as the place for the photo's
    // file name, which is why init() passes "foto.JPG" there.
    LehrerSatz l;
    LehrerNeuesJahr(l, true, schulart);
    l.Kurz = Lehrerregeln::Kurz4(kurz);
    l.Name = QStringLiteral("Name ") + kurz;
    l.Bemerkungen = bemerkungen;
    return gespeichert(l);
}

FachSatz fach(const QString& kurz, const QString& name)
{
    // Starting from an empty record leaves all fields but abbreviation and name blank. With two
    // empty strings it yields a blank subject record, used as a gap in the subject file.
    FachSatz f = Satzcodec::leer<FachSatz>();
    f.Kurz = kurz;
    f.Name = name;
    return gespeichert(f);
}

// The format is given explicitly, so the file contains PNG data whatever its extension says, even
// as foto.JPG.
void bildSchreiben(const QString& pfad)
{
    QImage bild(40, 20, QImage::Format_RGB32);
    bild.fill(Qt::red);
    QVERIFY(bild.save(pfad, "PNG"));
}

} // namespace

class TestFrmRestdaten : public QObject, private Fensterumgebung<FrmRestdaten>
{
    Q_OBJECT

    void oeffnen(int lehrerNr = 1)
    {
        // The window works on a teacher file that is already open, so the global file number must
        // be set before the window is created.
        DateinummerLehrer = LehrerdateiOeffnen(0);
        fensterOeffnen(lehrerNr);
    }
    void tippen(int box, const QString& text) { Testhilfen::tippen(f_, f_->tbDaten(box)->objectName(), text); }
    static LehrerSatz aufPlatte(int n) { return satzAusDatei<LehrerSatz>(PfadLEH, n); }

public slots:
    // QDesktopServices calls this by its name, so it has to stay an invokable slot taking a QUrl.
    // Storing the fully encoded form keeps escapes such as %2B visible to the comparison.
    void mailOeffnen(const QUrl& url) { mails_ << url.toString(QUrl::FullyEncoded); }

private:
    QStringList mails_;

private slots:
    void init()
    {
        aufbauen();
        // The two teachers differ in what the tests need: school type 1 with a photo inside the
        // data directory, and school type 5 with a path that leads out of it.
        QList<LehrerSatz> leh{lehrer("A", "1", "foto.JPG"), lehrer("B", "5", "../draussen.png")};
        Testhilfen::dateiSchreiben(PfadLEH, saetzeBytes(leh));
        Testhilfen::dateiSchreiben(
            PfadFRS, saetzeBytes(QList<FachSatz>{fach("D", "Deutsch"), fach("", ""), fach("M", "Mathematik")}));
        // Catches mailto addresses for the duration of a test, so no mail program is started and
        // the address can be checked.
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "mailOeffnen");
        mails_.clear();
    }
    void cleanup()
    {
        // The handler is global to the application and points to this object, so it is removed
        // after each test. The window goes next, then the file it was using, and the environment
        // last.
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        fensterFreigeben();
        DateiSchliessen(DateinummerLehrer);
        abbauen();
    }

    // An empty meldung means the entry is accepted; gespeichert is what the record holds
    // afterwards. For a refused entry that is the value from before, here blank or the birth date
    // 01.01.1900.
    void fieldsAreCheckedAndStored_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("meldung"); // "" accepted
        QTest::addColumn<QString>("gespeichert");
        QTest::newRow("first name") << 1 << "Anna"
                                    << ""
                                    << "Anna";
        // The blanks after the commas are removed before storing. E passes although the subject
        // file contains only D and M, so the entries are not checked against that file.
        QTest::newRow("qualification without blanks") << 4 << "D, M(5-6), E"
                                                      << ""
                                                      << "D,M(5-6),E";
        QTest::newRow("open bracket") << 4 << "M(5-6"
                                      << "Die Klammern sind nicht geschlossen!|Beispiel: M(5-6). Soll heißen, "
                                         "unterrichtet Mathematik fachfremd an Klassenstufen 5 und 6."
                                      << "";
        QTest::newRow("birth date") << 11 << "15.1.1949"
                                    << ""
                                    << "15.01.1949";
        QTest::newRow("31.02.1970") << 11 << "31.02.1970"
                                    << "Bitte ein gültiges Datum eingeben!|Z.B.:  15.1.1949"
                                    << "01.01.1900";
        // The birth date cannot be left empty: clearing it is refused just like a day that does
        // not exist.
        QTest::newRow("empty birth date") << 11 << ""
                                          << "Bitte ein gültiges Datum eingeben!|Z.B.:  15.1.1949"
                                          << "01.01.1900";
        QTest::newRow("mail address") << 9 << "anna@schule.de"
                                      << ""
                                      << "anna@schule.de";
        QTest::newRow("mail with a blank")
            << 9 << "anna x@schule.de"
            << "Die E-Mail Adresse anna x@schule.de ist ungültig!|Z.B.: name@schule.de (ein @, ohne Leerzeichen und "
               "Anführungszeichen)"
            << "";
        QTest::newRow("mail with a quote") << 9 << "anna\"@schule.de"
                                           << "Die E-Mail Adresse anna\"@schule.de ist ungültig!|Z.B.: name@schule.de "
                                              "(ein @, ohne Leerzeichen und Anführungszeichen)"
                                           << "";
    }
    void fieldsAreCheckedAndStored()
    {
        QFETCH(int, box);
        QFETCH(QString, eingabe);
        QFETCH(QString, meldung);
        QFETCH(QString, gespeichert);
        oeffnen();
        QCOMPARE(f_->windowTitle(), QStringLiteral("Persönliche Lehrerdaten im Schuljahr 2026/27"));
        tippen(box, eingabe);
        QCOMPARE(dialoge_->letzterText(), meldung);
        // Acceptance moves the focus to the next box, for example from tbDaten_4 to tbDaten_5; a
        // refusal holds it in the same one.
        QCOMPARE(fokusName(), QStringLiteral("tbDaten_%1").arg(meldung.isEmpty() ? box + 1 : box));
        const LehrerSatz l = aufPlatte(1);
        // Boxes 1, 4 and 9 map to text fields. The remaining case is box 11, whose stored number
        // is turned back into a date text so that it can be compared with "15.01.1949".
        const QString feld = box == 1   ? l.Vorname
                             : box == 4 ? l.Lehrbefaehigung
                             : box == 9 ? l.EMail
                                        : DatumText(DatumAusWert(l.Geburtsdatum));
        QCOMPARE(feld.trimmed(), gespeichert);
        QCOMPARE(l.Name.trimmed(), QStringLiteral("Name A")); // the rest of the record stays
    }

    // Each entry is tried with both ways of moving the bar, because the typed text is still
    // pending in the box in either case and must be stored or refused before the next teacher is
    // loaded.
    void scrollBarStoresTheBoxBeforeTheTeacherChanges_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("meldung"); // "" accepted
        QTest::addColumn<bool>("mitMaus");    // the scroll arrow, or the wheel over the scroll bar
        QTest::newRow("title, arrow") << 2 << "Prof."
                                      << "" << true;
        QTest::newRow("title, wheel") << 2 << "Prof."
                                      << "" << false;
        QTest::newRow("no birth date, arrow") << 11 << "31.02.1970"
                                              << "Bitte ein gültiges Datum eingeben!|Z.B.:  15.1.1949" << true;
        QTest::newRow("no birth date, wheel") << 11 << "31.02.1970"
                                              << "Bitte ein gültiges Datum eingeben!|Z.B.:  15.1.1949" << false;
    }
    void scrollBarStoresTheBoxBeforeTheTeacherChanges()
    {
        QFETCH(int, box);
        QFETCH(QString, eingabe);
        QFETCH(QString, meldung);
        QFETCH(bool, mitMaus);
        oeffnen();
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadLEH);
        // No Tab is sent, so the text stays unsaved and the focus remains in the box. Storing is
        // then left to the scroll bar alone.
        Testhilfen::tippen(f_, f_->tbDaten(box)->objectName(), eingabe, {.fokusBleibt = true, .ohneTab = true});
        QScrollBar* bar = f_->scrLehrer;
        if (mitMaus) {
            // Four pixels from the right edge is on the arrow button, which advances from teacher
            // 1 to 2.
            QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, bar->height() / 2));
        } else {
            // An angle delta of -120 is one wheel notch downwards. The event goes straight to the
            // bar, without any click beforehand.
            QWheelEvent rad(QPointF(bar->width() / 2, bar->height() / 2), bar->mapToGlobal(QPointF(5, 5)), {},
                            QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(bar, &rad);
        }
        QCOMPARE(dialoge_->letzterText(), meldung);
        if (meldung.isEmpty()) {
            // The accepted rows all use box 2, so the entry can be compared with the title. It
            // must be in record 1, while the box already shows the title of teacher 2.
            QCOMPARE(aufPlatte(1).Titel.trimmed(), eingabe);
            QCOMPARE(bar->value(), 2);
            QCOMPARE(f_->lbNr->text(), QStringLiteral("2"));
            QCOMPARE(f_->tbDaten(box)->text(), aufPlatte(2).Titel.trimmed());
            return;
        }
        // After a refusal nothing may have changed on disk, the bar jumps back to 1, and the wrong
        // text stays in the box for correction.
        QCOMPARE(Testhilfen::dateiInhalt(PfadLEH), vorher);
        QCOMPARE(bar->value(), 1);
        QCOMPARE(f_->lbNr->text(), QStringLiteral("1"));
        QCOMPARE(fokusName(), f_->tbDaten(box)->objectName());
        QCOMPARE(f_->tbDaten(box)->text(), eingabe);
    }

    void subjectsOfTheSchoolTypeAreAppended()
    {
        oeffnen();
        // The file holds three subject records, but the blank one in the middle is left out, so
        // two entries remain. The list is usable only once the qualification box has the focus.
        QCOMPARE(f_->libFächer->count(), 2);
        QVERIFY(!f_->libFächer->isEnabled());
        QCOMPARE(GewaehlteSchulart, 1);
        f_->tbDaten(4)->setFocus();
        QTest::keyClicks(f_->tbDaten(4), QStringLiteral("D"));
        QVERIFY(f_->libFächer->isEnabled());
        // The item's rectangle is in viewport coordinates, so the mouse events go to the viewport
        // and not to the list widget.
        const QPoint m = f_->libFächer->visualItemRect(f_->libFächer->item(1)).center();
        QTest::mouseClick(f_->libFächer->viewport(), Qt::LeftButton, {}, m);
        // The single click before it must add nothing: D becomes "D,M" with one M, and the comma
        // is put in because the box was not empty. The focus returns to the box, so that Tab can
        // store the text.
        QTest::mouseDClick(f_->libFächer->viewport(), Qt::LeftButton, {}, m);
        QCOMPARE(f_->tbDaten(4)->text(), QStringLiteral("D,M"));
        QCOMPARE(fokusName(), QStringLiteral("tbDaten_4"));
        QTest::keyClick(f_->tbDaten(4), Qt::Key_Tab);
        QCOMPARE(aufPlatte(1).Lehrbefaehigung.trimmed(), QStringLiteral("D,M"));

        // A teacher of school type 5 has no subject list.
        f_->scrLehrer->setValue(2);
        QCOMPARE(f_->libFächer->count(), 0);
        QCOMPARE(GewaehlteSchulart, 5);
        QVERIFY(!f_->tbDaten(3)->isEnabled());
    }

    void photoIsTakenOnlyFromTheDataDirectory()
    {
        bildSchreiben(MitTrenner(DatenPfad) + QStringLiteral("foto.JPG"));
        bildSchreiben(umgebung_->verzeichnis.filePath(QStringLiteral("draussen.png")));
        // These two checks keep the test meaningful: the outside picture really exists, and the
        // data directory is not the directory it lies in. A missing photo then cannot come from a
        // missing file.
        QVERIFY(QFileInfo::exists(umgebung_->verzeichnis.filePath(QStringLiteral("draussen.png"))));
        QVERIFY(MitTrenner(DatenPfad) != MitTrenner(umgebung_->verzeichnis.path()));
        oeffnen();
        QVERIFY(!f_->picZiel->pixmap().isNull()); // upper-case extension
        f_->scrLehrer->setValue(2);
        QVERIFY(f_->picZiel->pixmap().isNull()); // "../draussen.png" is not looked for above

        // 26 letters and the extension make 30 characters, more than the window accepts as a
        // picture name.
        const QString lang = QStringLiteral("abcdefghijklmnopqrstuvwxyz.png");
        bildSchreiben(MitTrenner(DatenPfad) + lang);
        bildSchreiben(MitTrenner(DatenPfad) + QStringLiteral("neu.png"));
        // One file is queued for each of the three clicks below: outside the data directory, name
        // too long, and finally a valid one.
        dialoge_->dateien << umgebung_->verzeichnis.filePath(QStringLiteral("draussen.png"))
                          << MitTrenner(DatenPfad) + lang << MitTrenner(DatenPfad) + QStringLiteral("neu.png");
        QTest::mouseClick(f_->picZiel, Qt::LeftButton);
        QVERIFY(dialoge_->letzterText().contains(QStringLiteral("liegt nicht im Datenverzeichnis")));
        QTest::mouseClick(f_->picZiel, Qt::LeftButton);
        QVERIFY(dialoge_->letzterText().startsWith(QStringLiteral("Der Name der Bilddatei ") + lang +
                                                   QStringLiteral(" ist zu lang!")));
        // Both refusals must leave the stored name as it was.
        QCOMPARE(aufPlatte(2).Bemerkungen.trimmed(), QStringLiteral("../draussen.png"));
        QTest::mouseClick(f_->picZiel, Qt::LeftButton);
        // The count stays at two because the valid choice brings no message; its bare file name,
        // without the directory, goes into the record and into box 14.
        QCOMPARE(dialoge_->gezeigt.size(), 2);
        QCOMPARE(aufPlatte(2).Bemerkungen.trimmed(), QStringLiteral("neu.png"));
        QCOMPARE(f_->tbDaten(14)->text(), QStringLiteral("neu.png"));
        QVERIFY(!f_->picZiel->pixmap().isNull());
        QVERIFY(dialoge_->dateiFilter.first().startsWith(QStringLiteral("Bild-Dateien (*.jpg)|*.jpg;*.JPG;")));
    }

    void mailAddressOpensAMailtoUrl()
    {
        LehrerSatz l = lehrer("A", "1");
        l.EMail = QStringLiteral("anna+x@schule.de");
        LehrerSatz b = lehrer("B", "1");
        b.EMail = QStringLiteral("b x\"@schule.de"); // stored before addresses were checked
        // Replaces the teachers from init() before oeffnen() opens the file.
        Testhilfen::dateiSchreiben(PfadLEH, saetzeBytes(QList<LehrerSatz>{l, b}));
        oeffnen();
        // The two answers serve the first two clicks in this order: Nein must not open an address,
        // Ja opens exactly one.
        dialoge_->antworten << Antwort::Nein << Antwort::Ja;
        QTest::mouseClick(f_->tbDaten(9), Qt::LeftButton);
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Soll ein E-Mail verschickt werden?"));
        QVERIFY(mails_.isEmpty());
        QTest::mouseClick(f_->tbDaten(9), Qt::LeftButton);
        // The plus sign is escaped as %2B while the @ stays as it is.
        QCOMPARE(mails_, QStringList{"mailto:anna%2Bx@schule.de"});

        f_->scrLehrer->setValue(2);
        // The stored address is checked again at the click. It is reported as invalid instead of
        // asking, so no answer is queued, no second address is opened, and the dialogs add up to
        // two questions and one message.
        QTest::mouseClick(f_->tbDaten(9), Qt::LeftButton);
        QVERIFY(dialoge_->letzterText().contains(QStringLiteral("ist ungültig!")));
        QCOMPARE(mails_.size(), 1);
        QCOMPARE(dialoge_->gezeigt.size(), 3);
    }
};

QTEST_MAIN(TestFrmRestdaten)
#include "tst_FrmRestdaten.moc"
