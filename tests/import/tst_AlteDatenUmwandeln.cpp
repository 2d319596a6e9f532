// The conversion as the start-data menu runs it: the folder dialog, the messages of missing old
// files, the closing report and the failure box, each with its lines joined by CR.

#include "core/Dateiroutinen.h"
#include "core/Programm.h"
#include "core/Schuljahr.h"
#include "import/AlteDatenUmwandeln.h"
#include "platform/Fenster.h"
#include "platform/SkriptDialoge.h"
#include "tests/import/Altdatenbau.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Testhilfen.h"

#include <QPointer>
#include <QtTest>
#include <memory>

using namespace Altdatenbau;
using Testhilfen::dateiInhalt;
using Testhilfen::dateiSchreiben;

namespace {

// Loaded merely so that a window with year data is open. The name FrmKlassen passed to the base
// class is what the open-window test relies on to make the conversion refuse.
class Datenfenster : public Fenster
{
public:
    Datenfenster() : Fenster(QStringLiteral("FrmKlassen")) {}
};

// Flattens a message to title, symbol number and text joined by "|", so that whole sequences of
// messages can be compared as string lists and a mismatch prints readably. The buttons do not
// enter the string, so these comparisons say nothing about them.
QString meldung(const Meldung& m)
{
    return m.titel + QLatin1Char('|') + QString::number(int(m.symbol)) + QLatin1Char('|') + m.text;
}

// Expected string of a plain information box. It goes through meldung() so that expected and
// recorded messages get the same format.
QString info(const QString& titel, const QString& text)
{
    return meldung(Meldung{text, titel, Symbol::Information, Knoepfe::Ok});
}

} // namespace

class TestAlteDatenUmwandeln : public QObject
{
    Q_OBJECT

    std::unique_ptr<Jahresumgebung> umgebung_;
    // Folder that plays the directory of old files. It is separate from DatenPfad, so a test can
    // check that directory for new files without finding its own input there.
    std::unique_ptr<QTemporaryDir> alt_;
    std::unique_ptr<SkriptDialoge> dialoge_;

    QString alt(const QString& name) const { return alt_->filePath(name); }
    // Path with the closing slash, because the expected messages name the folder in that form,
    // directly followed by the file name or a CR.
    QString ordner() const { return alt_->path() + QLatin1Char('/'); }
    // The messages shown so far, in the order they appeared; a test that compares the full list
    // also proves that no further box came up.
    QStringList gezeigt() const
    {
        QStringList l;
        for (const Meldung& m : dialoge_->gezeigt)
            l << meldung(m);
        return l;
    }

private slots:
    void init()
    {
        // 1 October 2005 lies in the school year 2005/06. That is why old files named 05_06 belong
        // to the year under test and dat06_07.pvq does not.
        umgebung_ = std::make_unique<Jahresumgebung>(QDate(2005, 10, 1));
        alt_ = std::make_unique<QTemporaryDir>();
        dialoge_ = std::make_unique<SkriptDialoge>();
        // Hands over a raw pointer while the fixture keeps ownership, so cleanup() has to withdraw
        // it before the object is destroyed.
        DialogeSetzen(dialoge_.get());
    }
    void cleanup()
    {
        // A test that fails half-way may leave its window loaded, and the next conversion would
        // then refuse to start. The windows go first, while the dialogs and the year's environment
        // still exist.
        for (Fenster* f : Fenster::geladene())
            f->entladen();
        Testhilfen::entladeneFreigeben();
        DialogeSetzen(nullptr);
        dialoge_.reset();
        alt_.reset();
        umgebung_.reset();
    }

    void nothingToConvertTouchesNoFile_data()
    {
        QTest::addColumn<bool>("abbrechen");
        QTest::addColumn<QString>("text");
        QTest::newRow("cancelled") << true << "Umwandlung wurde abgebrochen!";
        QTest::newRow("no old files") << false << "Keine Qtl8.0-Dateien in diesem Verzeichnis!";
    }
    // Without a queued folder the scripted dialog acts as cancelled; with one, the folder holds
    // nothing but a class file of 2006/07. Both end in a single message, before a progress title
    // is recorded and before a file is written.
    void nothingToConvertTouchesNoFile()
    {
        QFETCH(bool, abbrechen);
        QFETCH(QString, text);
        dateiSchreiben(alt("dat06_07.pvq"), klassenblock(klassenkopf("5a "))); // of another year
        if (!abbrechen)
            dialoge_->ordner.enqueue(alt_->path());
        AlteDatenUmwandeln();
        QCOMPARE(gezeigt(), QStringList{info("Rückmeldung...", text)});
        QVERIFY(dialoge_->fortschrittTitel.isEmpty());
        QVERIFY(QDir(DatenPfad).entryList(QDir::Files).isEmpty());
    }

    // With ZEIT.PVQ as sole input, the five other kinds of file are reported missing one after the
    // other, and the run still ends with the report. The full list is compared, so the order of
    // the steps counts too.
    void onlyLessonTimesGiveEveryStepsMessageAndTheReport()
    {
        dateiSchreiben(alt("ZEIT.PVQ"), zeit(" 7.45", " 8.30"));
        dialoge_->ordner.enqueue(alt_->path());
        AlteDatenUmwandeln();
        const QString bericht =
            meldung(Meldung{"Folgende Qtl8.0-Dateien des Schuljahres 2005/06 wurden umgewandelt:\r\r" + ordner() +
                                "ZEIT.PVQ\r\rSie wurden im Verzeichnis:\r" + DatenPfad +
                                "\rals Velmora-Dateien gespeichert!\r\rEs wird dringend empfohlen, alle umgewandelten "
                                "Dateien\rim Menüpunkt 'Ausgangsdaten' von Velmora einzulesen\rund mit der "
                                "Return-Taste zu bestätigen!",
                            "Rückmeldung...", Symbol::Ausruf, Knoepfe::Ok});
        QCOMPARE(gezeigt(),
                 (QStringList{
                     info("Keine Panik...",
                          "Keine Datendatei in diesem Verzeichnis gefunden!\rIn Velmora sind also keine Klassendaten "
                          "vorhanden!"),
                     info("Keine Panik...", "Keine Raumdatei in diesem Verzeichnis gefunden!\rDie Räume müssen also "
                                            "in Velmora eingegeben werden!"),
                     info("Keine Panik...", "Keine Hauptschulfachdatei in diesem Verzeichnis gefunden!\rBei "
                                            "Realschulen ist das normal!"),
                     info("Keine Panik...", "Keine Realschulfachdatei in diesem Verzeichnis gefunden!\rBei Haupt- "
                                            "bzw. Förderschulen ist das normal!"),
                     meldung(Meldung{"Keine Lehrerdatei in diesem Verzeichnis gefunden!\rIn Velmora sind also keine "
                                     "Lehrerdaten vorhanden!\rDies führt wahrscheinlich zu Problemen!",
                                     "Schlecht...", Symbol::Kritisch, Knoepfe::Ok}),
                     bericht,
                 }));
        // The start and end of the first lesson take five characters apiece, " 7.45" and " 8.30",
        // which makes the ten bytes compared.
        QCOMPARE(dateiInhalt(PfadZEIT).left(10), QByteArray(" 7.45 8.30"));
        QCOMPARE(QDir(DatenPfad).entryList(QDir::Files), QStringList{QFileInfo(PfadZEIT).fileName()});
    }

    // An assignment file on its own does not count as something to convert: the closing message
    // says that no old files were found, and the data directory stays empty.
    void onlyAnAssignmentFileConvertsNothing()
    {
        dateiSchreiben(alt("lea05_06.pvq"), lehrauftraege({"E   3.05a "}));
        dialoge_->ordner.enqueue(alt_->path());
        AlteDatenUmwandeln();
        // The last message is compared alone; what the run shows before it is not the subject of
        // this test.
        QCOMPARE(gezeigt().constLast(),
                 meldung(Meldung{"Im Verzeichnis:\r" + ordner() +
                                     "\rwurden keine Qtl8.0 Dateien gefunden!\r\rEs konnten deshalb keine "
                                     "umgewandelten Dateien im\r" +
                                     DatenPfad + "\rgespeichert werden!",
                                 "Rückmeldung...", Symbol::Ausruf, Knoepfe::Ok}));
        QVERIFY(QDir(DatenPfad).entryList(QDir::Files).isEmpty());
    }

    // The working groups of the first Monday lesson add up over the classes: five in 5a, ten with
    // 5b, fifteen with 5c. The limit of twelve is passed in 5c, so the message names that class.
    void aFailureIsReportedAndChangesNothing()
    {
        QByteArray dat;
        for (const QByteArray k : {"5a", "5b", "5c"}) // five teachers of its own each: "5aA" to "5aE"
            dat += klassenblock(klassenkopf(k),
                                {stunde("AG AG AG AG AG ", k + "A" + k + "B" + k + "C" + k + "D" + k + "E")});
        dateiSchreiben(alt("dat05_06.pvq"), dat);
        dateiSchreiben(alt("ZEIT.PVQ"), zeit(" 7.45", " 8.30"));
        // The year already has a lesson-time file, and the old folder holds a valid ZEIT.PVQ that
        // could replace it. If the conversion wrote files before the class data had passed, "alt"
        // would be gone.
        dateiSchreiben(PfadZEIT, "alt");
        dialoge_->ordner.enqueue(alt_->path());
        AlteDatenUmwandeln();
        QCOMPARE(gezeigt(), QStringList{meldung(Meldung{"Es ist ein Problem aufgetreten! Der Grund:\rMehr als 12 "
                                                        "Arbeitsgemeinschaften in einer Stunde: Klasse 5c, Montag 1. "
                                                        "Stunde\rDie Umwandlung "
                                                        "wird abgebrochen!\rDie Dateien des Schuljahres bleiben "
                                                        "unverändert.",
                                                        "Bedauerlicherweise...", Symbol::Kritisch, Knoepfe::Ok})});
        QCOMPARE(dateiInhalt(PfadZEIT), QByteArray("alt"));
        QCOMPARE(QDir(DatenPfad).entryList(QDir::Files), QStringList{QFileInfo(PfadZEIT).fileName()});
    }

    void anOpenWindowWithYearDataStopsTheConversion()
    {
        dateiSchreiben(alt("ZEIT.PVQ"), zeit(" 7.45", " 8.30"));
        // The QPointer turns null by itself if the window is deleted elsewhere, so it does not
        // dangle.
        QPointer<Datenfenster> f = new Datenfenster;
        dialoge_->ordner.enqueue(alt_->path());
        AlteDatenUmwandeln();
        QCOMPARE(gezeigt(), QStringList{info("Rückmeldung...",
                                             "Bitte schließen Sie zuerst alle Fenster mit Daten des Schuljahres.")});
        QCOMPARE(dialoge_->ordner.size(), 1); // not even asked
        QVERIFY(!DateiVorhanden(PfadZEIT));
        // With the window unloaded and released, the second run gets as far as the folder dialog
        // and takes the folder still queued from the first attempt, so nothing has to be queued
        // again.
        f->entladen();
        Testhilfen::entladeneFreigeben();
        AlteDatenUmwandeln();
        QVERIFY(DateiVorhanden(PfadZEIT));
    }
};

QTEST_MAIN(TestAlteDatenUmwandeln)
#include "tst_AlteDatenUmwandeln.moc"
