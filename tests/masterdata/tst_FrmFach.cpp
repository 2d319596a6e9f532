// The subject window driven offscreen with real key, mouse and focus events; the subject, hour-table,
// class, teacher and standard files are checked on disk.

#include "core/Beschriftungen.h"
#include "core/Dialogdienst.h"
#include "core/Programm.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "core/Textroutinen.h"
#include "masterdata/FrmFach.h"
#include "masterdata/Rasterregeln.h"
#include "platform/Fenster.h"
#include "platform/SkriptDialoge.h"
#include "platform/frmAnfrage.h"
#include "printing/ModDruck.h"
#include "printing/frmVorschau.h"
#include "tests/support/Dateistoerung.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Testhilfen.h"

#include <QCheckBox>
#include <QtTest>

using Rasterregeln::Kurz4;

namespace {

// Builds one subject record. An empty name is filled with "Fach " plus the abbreviation, but only
// if there is an abbreviation, so fach(QString()) gives a wholly empty row. The record goes
// through gespeichert() last, which lets a test compare it directly with one read back from disk.
FachSatz fach(const QString& kurz, const QString& name = QString())
{
    FachSatz f;
    FachLeeren(f, true);
    f.Kurz = Kurz4(kurz);
    f.Name = name.isEmpty() && !kurz.isEmpty() ? QStringLiteral("Fach ") + kurz : name;
    return gespeichert(f);
}

// Realschule: 31 canon rows D, 2K, 3K ... (Bio in row 5), then free rows; no abbreviation ends in
// a group digit.
QList<FachSatz> realschule(int anzahl)
{
    // The list holds 50 records whatever the argument; rows above anzahl come out empty. That test
    // stands first in the chain, so it also overrides D and Bio: realschule(4) would have no Bio.
    // With 40, rows 32 to 40 are filled free rows and row 41 is the first empty one.
    QList<FachSatz> f;
    for (int n = 1; n <= 50; ++n)
        f << fach(n > anzahl ? QString()
                  : n == 1   ? QStringLiteral("D")
                  : n == 5   ? QStringLiteral("Bio")
                             : QStringLiteral("%1K").arg(n));
    return f;
}

} // namespace

// Each test follows one path: init() writes a Realschule year, the test may replace some of those
// files, oeffnen() loads them into f_, events change them, and the records are read back from
// disk. Files that loading should see must be written before oeffnen(). Answers to questions are
// queued in dialoge_ before the event that raises them. Buttons are addressed by index: 0 prints,
// 2 deletes and 3 inserts at the row holding the focus.
class TestFrmFach : public QObject, private Fensterumgebung<FrmFach>
{
    Q_OBJECT

    void faecherSchreiben(const QList<FachSatz>& faecher) { Testhilfen::dateiSchreiben(PfadFRS, saetzeBytes(faecher)); }
    void oeffnen() { fensterOeffnen(); }
    // Records count from 1 like the rows of the window, while the lists in the tests count from 0:
    // what a test puts into faecher[2] is read back with fachAufPlatte(3).
    static FachSatz fachAufPlatte(int n) { return satzAusDatei<FachSatz>(PfadFRS, n); }
    // Hour table of the Realschule: at every level, row r names subject FachNr(r).
    static void tafelSchreiben(const QList<float>& nummern)
    {
        // Writes eleven records, one for each level 0 to 10, all with the same rows. The hours of
        // row r are set to r, so a later check can tell whether hours stayed in their row while
        // the subject numbers changed. Rows beyond the list stay as leer() made them.
        QList<StundentafelSatz> tafeln;
        for (int s = 0; s <= 10; ++s) {
            auto t = Satzcodec::leer<StundentafelSatz>();
            for (int r = 1; r <= nummern.size(); ++r) {
                t.FachNr[r] = nummern[r - 1];
                t.Stunden[r] = float(r);
            }
            tafeln << t;
        }
        Testhilfen::dateiSchreiben(PfadSTRS, saetzeBytes(tafeln));
    }
    static QList<float> tafelAufPlatte(int stufe, int zeilen)
    {
        // Level 0 is stored in record 1, hence the shift by one: level 7 is read from record 8.
        // Only the first zeilen rows are returned, so the result can be compared with the list
        // given to tafelSchreiben().
        const auto t = satzAusDatei<StundentafelSatz>(PfadSTRS, stufe + 1);
        QList<float> n;
        for (int r = 1; r <= zeilen; ++r)
            n << t.FachNr[r];
        return n;
    }

private slots:
    void init()
    {
        // The environment has to stand first, because the year path and the program folder used
        // below belong to it.
        aufbauenAlsRealschule();
        faecherSchreiben(realschule(40));
        // Titles: record 1 holds the Realschule's canon titles.
        auto titel = Satzcodec::leer<CaptionsSatz>();
        // The two leading spaces are there to be trimmed: the window is expected to show "Titel
        // 7:" for row 7. Only 31 titles are filled, so a free row such as 40 shows a bare colon.
        for (int k = 1; k <= 31; ++k)
            titel.Zeile[k] = QStringLiteral("  Titel %1").arg(k);
        QList<CaptionsSatz> saetze{titel};
        Testhilfen::dateiSchreiben(umgebung_->programm(CaptionsDateiName), saetzeBytes(saetze));
        // Row 3 of the standard file is deliberately named Bio, as the year file already has Bio
        // in row 5. Filling an empty row 3 from the standard therefore produces a duplicate that
        // has to be resolved.
        QList<FachSatz> standard;
        for (int n = 1; n <= 50; ++n)
            standard << fach(n == 3 ? QStringLiteral("Bio") : QStringLiteral("S%1").arg(n),
                             QStringLiteral("Standard %1").arg(n));
        Testhilfen::dateiSchreiben(umgebung_->programm(QStringLiteral("FRSStandard.PVQ")), saetzeBytes(standard));
    }

    void cleanup() { abbauen(); }

    // Puts one damaged or older record into each of several rows and checks the disk straight
    // after opening, without closing the window: the repairs must be written while loading, and
    // without any message. Indices are one below the rows, so faecher[9] is row 10 and faecher[30]
    // is row 31.
    void loadingRepairsTheSubjectFile()
    {
        auto faecher = realschule(40);
        faecher[2] = fach(QString());             // an empty canon row: the standard's Bio, made unique
        faecher[3] = fach(QString());             // and S4 from the standard file
        faecher[9].Kennung = QStringLiteral("A"); // row 10 lies before the last canon row: no AG
        faecher[9].Faktor = QStringLiteral("2");
        faecher[30].Kurz = QStringLiteral("AGx "); // the last canon row may be an AG
        faecher[35].Kurz = QStringLiteral("AG1 ");
        // Folge1 " 1" and Faktor "2" are adjacent characters of one number: read together they
        // give " 12". The repair must store "12" in Folge1 and blank Faktor, or the 2 would pass
        // for a time value.
        faecher[36].Folge1 = QStringLiteral(" 1"); // an older record: position " 12" over Folge1 and Faktor
        faecher[36].Faktor = QStringLiteral("2");
        faecherSchreiben(faecher);
        oeffnen();
        QCOMPARE(f_->windowTitle(), QStringLiteral("Realschulfächer im Schuljahr 2026/27"));
        QCOMPARE(f_->lbBezeichnung(7)->text(), QStringLiteral("Titel 7:"));
        QCOMPARE(f_->lbBezeichnung(40)->text(), QStringLiteral(":"));
        // Bio from the standard file is already taken by row 5, so the abbreviation is altered to
        // "Bi10". Only the abbreviation changes; the name remains the standard's "Standard 3".
        QCOMPARE(feld(QStringLiteral("tbKurz_3"))->text(), QStringLiteral("Bi10"));
        QCOMPARE(fachAufPlatte(3).Kurz, QStringLiteral("Bi10"));
        QCOMPARE(fachAufPlatte(3).Name.trimmed(), QStringLiteral("Standard 3"));
        QCOMPARE(fachAufPlatte(4).Kurz, QStringLiteral("S4  "));
        QCOMPARE(fachAufPlatte(10).Kennung, QStringLiteral(" "));
        QCOMPARE(fachAufPlatte(10).Faktor, QStringLiteral(" "));
        QCOMPARE(fachAufPlatte(31).Kennung, QStringLiteral("A"));
        // The time value can be edited only in a row marked as AG. Row 31 received its mark from
        // the abbreviation "AGx " during loading; row 32, checked further down, has none and stays
        // disabled.
        QVERIFY(f_->tbWert(31)->isEnabled());
        QCOMPARE(fachAufPlatte(36).Kennung, QStringLiteral("A"));
        QCOMPARE(fachAufPlatte(37).Folge1, QStringLiteral("12"));
        QCOMPARE(fachAufPlatte(37).Faktor, QStringLiteral(" "));
        QVERIFY(!f_->tbWert(32)->isEnabled());
        QVERIFY(dialoge_->gezeigt.isEmpty());
    }

    void missingStandardFileLeavesTheCanonRowsEmpty()
    {
        // Must come after init(), which writes the standard file, and before oeffnen(), which
        // needs it for the two emptied canon rows.
        QFile::remove(umgebung_->programm(QStringLiteral("FRSStandard.PVQ")));
        auto faecher = realschule(40);
        faecher[2] = fach(QString());
        faecher[3] = fach(QString());
        faecherSchreiben(faecher);
        oeffnen();
        QCOMPARE(dialoge_->gezeigt.size(), 1);
        QCOMPARE(dialoge_->letzterText(),
                 QStringLiteral("Die Standarddatei FRSStandard.PVQ fehlt im Programmverzeichnis.|Leere Regelfächer "
                                "bleiben deshalb leer."));
        QCOMPARE(fachAufPlatte(3).Kurz, QStringLiteral("    "));
        QCOMPARE(fachAufPlatte(4).Kurz, QStringLiteral("    "));
        // Neither opening the window nor reporting the missing file may create it, as an empty
        // file left behind would hide the problem at the next start.
        QVERIFY(!QFile::exists(umgebung_->programm(QStringLiteral("FRSStandard.PVQ"))));
    }

    // An older layout that cannot be converted (a read-only year) is neither shown nor written
    // back: one message names it, the grid stays disabled, the file stays as it was.
    void subjectFileOfTheOlderLayoutIsNotShownWhileItCannotBeConverted()
    {
        // Fifty records of 28 bytes make 1400 bytes: 4 for the abbreviation, 20 for the name and 4
        // for the remaining fields. The size differs from the 2600 bytes expected after
        // conversion.
        const QByteArray alt = QByteArray("D   Deutsch             1 4A").repeated(50); // 28-byte records
        Testhilfen::dateiSchreiben(PfadFRS, alt);
        {
            // The folder is write-protected only while schutz lives. Closing happens inside the
            // block too, so an attempt to save on closing would also meet the protection; the
            // message count, still 1 afterwards, shows that closing raised nothing more.
            Schreibschutz schutz(DatenPfad);
            oeffnen();
            QCOMPARE(dialoge_->gezeigt.size(), 1);
            QVERIFY2(dialoge_->letzterText().contains("FRS2026_27.PVQ") &&
                         dialoge_->letzterText().contains("alte Format"),
                     qPrintable(dialoge_->letzterText()));
            QVERIFY(!f_->Frame1->isEnabled());
            QCOMPARE(f_->tbKurz(1)->text(), QString());
            schliessen();
        }
        QCOMPARE(dialoge_->gezeigt.size(), 1);
        QCOMPARE(Testhilfen::dateiInhalt(PfadFRS), alt);

        // Once the year can be written again, the window converts the file and shows it.
        oeffnen();
        QCOMPARE(f_->tbKurz(1)->text().trimmed(), QStringLiteral("D"));
        QCOMPARE(f_->tbLang(2)->text().trimmed(), QStringLiteral("Deutsch"));
        // 2600 bytes are 50 records of 52 bytes, so the file itself was converted and not merely
        // its display.
        QCOMPARE(QFileInfo(PfadFRS).size(), qint64(2600));
    }

    // Row 41 is the first empty row of the 40 subjects from init(), so a text typed there is a new
    // entry rather than a renaming. The rows cover the parent rule for group digits, the duplicate
    // check, which distinguishes upper and lower case, and a gap in the list.
    void abbreviationIsValidated_data()
    {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("meldung"); // "" none: stored
        // Taking the digit off "Ma1" leaves "Ma", which no row holds, so the entry is refused. D1
        // in the next row passes the same check because row 1 holds D.
        QTest::newRow("division subject without its parent")
            << 41 << "Ma1"
            << "Vor dem Teilungsfach 'Ma1 ' muss|zuerst das Stammfach 'Ma' eingegeben werden!";
        QTest::newRow("D1 with D in row 1") << 41 << "D1"
                                            << "";
        QTest::newRow("D12 needs D too") << 41 << "D12"
                                         << "";
        QTest::newRow("D7 is an ordinary abbreviation") << 41 << "D7"
                                                        << "";
        QTest::newRow("Bio in a second row") << 41 << "Bio"
                                             << "Fachkurzzeichen Bio  ist|leider schon vorhanden!";
        QTest::newRow("bio against Bio") << 41 << "bio"
                                         << "";
        QTest::newRow("clearing row 10 before a filled row")
            << 10 << ""
            << "Vor dem Verlassen sollte ein Fach|eingegeben oder die Zeile gelöscht werden!";
    }

    void abbreviationIsValidated()
    {
        QFETCH(int, zeile);
        QFETCH(QString, eingabe);
        QFETCH(QString, meldung);
        oeffnen();
        // Read after opening, because loading may itself rewrite the file. The comparison below
        // then covers the typed entry alone.
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadFRS);
        const QString name = QStringLiteral("tbKurz_%1").arg(zeile);
        Testhilfen::tippen(f_, name, eingabe);
        QCOMPARE(dialoge_->letzterText(), meldung);
        if (meldung.isEmpty()) {
            QCOMPARE(fachAufPlatte(zeile).Kurz, Kurz4(eingabe));
        } else {
            // A refused entry must do both: bring the focus back to the field and leave each byte
            // of the file as it was. An accepted one is on disk as soon as the field is left.
            QCOMPARE(fokusName(), name);
            QCOMPARE(Testhilfen::dateiInhalt(PfadFRS), vorher);
        }
    }

    // A code the file already holds is not refused when its field is left unchanged: a year whose
    // codes end in a group digit without their parent (taken over from elsewhere) would otherwise
    // keep the window from being left or closed at all.
    void storedCodeIsLeftUnchangedWithoutAQuestion_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::newRow("division subject without its parent") << "F01";
        QTest::newRow("code twice in the file") << "Bio";
    }
    void storedCodeIsLeftUnchangedWithoutAQuestion()
    {
        QFETCH(QString, gespeichert);
        auto faecher = realschule(40);
        faecher[0] = fach(gespeichert);
        faecherSchreiben(faecher);
        // Taken before opening, unlike in the validation test: loading must not repair these codes
        // either. The same bytes are compared at the very end, so opening, leaving row 1 and the
        // refused entry in row 41 together write nothing.
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadFRS);
        oeffnen();
        Testhilfen::tippen(f_, QStringLiteral("tbKurz_1"), gespeichert);
        QCOMPARE(dialoge_->gezeigt.size(), 0);
        // The focus having moved on is the real point: a refusal would have put it back into row
        // 1, even if no message had been counted.
        QVERIFY(fokusName() != QStringLiteral("tbKurz_1"));
        // Typed anew over another code, the same text is checked as before.
        Testhilfen::tippen(f_, QStringLiteral("tbKurz_41"), gespeichert);
        QCOMPARE(dialoge_->gezeigt.size(), 1);
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_41"));
        QCOMPARE(Testhilfen::dateiInhalt(PfadFRS), vorher);
    }

    // Row 31 is the last canon row, so it tests the edge of the protected range. No answer is
    // queued, since both actions must be refused with a plain message before any question. The
    // focus stays in the row.
    void canonRowsCannotBeDeletedNorInsertedAmong()
    {
        oeffnen();
        feld(QStringLiteral("tbKurz_31"))->setFocus();
        klicken(2);
        QCOMPARE(dialoge_->letzterText(),
                 QStringLiteral("Regelfächer können nicht gelöscht, sondern nur umbenannt werden!"));
        QCOMPARE(dialoge_->gezeigt.last().titel, QStringLiteral("Einschränkung..."));
        klicken(3);
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Zwischen Regelfächer kann kein Fach eingefügt werden!"));
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_31"));
    }

    // Inserting moves the rows below down by one, which would push the subject in row 50 out of
    // the file. Row 32 is used because it is a free row, so the canon rule cannot be what refuses
    // the insertion.
    void insertIsRefusedWhileRow50HoldsASubject()
    {
        faecherSchreiben(realschule(50));
        const QByteArray vorher = Testhilfen::dateiInhalt(PfadFRS);
        oeffnen();
        feld(QStringLiteral("tbKurz_32"))->setFocus();
        klicken(3);
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("In Zeile 50 steht noch das Fach '50K'.|Bitte löschen Sie "
                                                         "zuerst eine Zeile, damit kein Fach verloren geht!"));
        QCOMPARE(Testhilfen::dateiInhalt(PfadFRS), vorher);
        QCOMPARE(feld(QStringLiteral("tbKurz_50"))->text(), QStringLiteral("50K"));
    }

    // The hour table refers to subjects by row number, so moving rows in the subject file requires
    // the numbers to be moved as well. The test deletes row 32 and inserts an empty one at the
    // same place, after which the numbers must be back where they began.
    void deleteAndInsertKeepTheHourTablesOnTheirSubjects()
    {
        // Rows of the hour table name 33K, 40K, D, 32K and a row without subject.
        tafelSchreiben({33, 40, 1, 32, 0});
        oeffnen();
        feld(QStringLiteral("tbKurz_32"))->setFocus();
        dialoge_->antworten << Antwort::Ja;
        klicken(2); // 32K is still in the hour table
        QCOMPARE(dialoge_->letzterText(), QStringLiteral("Das Fach '32K' steht noch in der Stundentafel (Klassenstufe "
                                                         "0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10).|Bitte nehmen Sie es "
                                                         "zuerst dort heraus!"));
        QCOMPARE(fachAufPlatte(32).Kurz, QStringLiteral("32K "));

        // The file is replaced while the window is open. The same click now succeeds, so the
        // window must read the hour table when deleting and not rely on what it held at opening.
        // Row 4 names 34 in place of 32, which frees 32K.
        tafelSchreiben({33, 40, 1, 34, 0});
        dialoge_->antworten << Antwort::Ja;
        klicken(2);
        QCOMPARE(dialoge_->gezeigt[dialoge_->gezeigt.size() - 1].text.left(13), QStringLiteral("Soll Fach '32"));
        QCOMPARE(fachAufPlatte(32).Kurz, QStringLiteral("33K "));
        QCOMPARE(fachAufPlatte(39).Kurz, QStringLiteral("40K "));
        QCOMPARE(fachAufPlatte(50), fach(QString()));
        QCOMPARE(feld(QStringLiteral("tbKurz_32"))->text(), QStringLiteral("33K "));
        QCOMPARE(fokusName(), QStringLiteral("tbKurz_32"));
        // Numbers above the deleted row drop by one: 33 becomes 32, 40 becomes 39 and 34 becomes
        // 33. The 1 lies before it and stays, and 0 means no subject and must not turn into -1.
        // First, middle and last level are checked.
        for (int stufe : {0, 5, 10})
            QCOMPARE(tafelAufPlatte(stufe, 5), (QList<float>{32, 39, 1, 33, 0}));

        klicken(3);
        QCOMPARE(fachAufPlatte(32), fach(QString()));
        QCOMPARE(fachAufPlatte(33).Kurz, QStringLiteral("33K "));
        QCOMPARE(fachAufPlatte(40).Kurz, QStringLiteral("40K "));
        QCOMPARE(tafelAufPlatte(7, 5), (QList<float>{33, 40, 1, 34, 0}));
        // Record 8 is level 7. Its second row still has 2 hours although its subject number went
        // from 40 to 39 and back: numbers are rewritten in place, the rows of the table do not
        // move.
        QCOMPARE(satzAusDatei<StundentafelSatz>(PfadSTRS, 8).Stunden[2], 2.0f);
    }

    void renameIsCarriedIntoTimetablesAndAssignments()
    {
        QList<KlasseSatz> klassen;
        for (int n = 1; n <= 48; ++n) {
            KlasseSatz k;
            KlasseNeuesJahr(k, true);
            klassen << k;
        }
        // Two classes carry the same 33K in the same lesson and differ in school type. Only the
        // first, of type 1 like the window's subjects, may be changed, which shows that the type
        // and not the text alone decides.
        klassen[0].Kurz = QStringLiteral("5a  ");
        klassen[0].Schulart = QStringLiteral("1 ");
        klassen[0].Stunde[3].Fach[1] = QStringLiteral("33K ");
        klassen[1].Kurz = QStringLiteral("1a  ");
        klassen[1].Schulart = QStringLiteral("4 "); // a Grundschule class has its own subjects
        klassen[1].Stunde[3].Fach[1] = QStringLiteral("33K ");
        Testhilfen::dateiSchreiben(PfadDAT, saetzeBytes(klassen));
        LehrerSatz l;
        LehrerNeuesJahr(l, true, QStringLiteral("1"));
        l.Kurz = QStringLiteral("Mu  ");
        l.Lehrauftrag[1].Fach = QStringLiteral("33K ");
        l.Lehrauftrag[1].Klasse[1] = QStringLiteral("5a  ");
        Testhilfen::dateiSchreiben(PfadLEH, saetzeBytes(QList<LehrerSatz>{l}));
        oeffnen();
        // The answer must be queued before typing, because leaving the field raises the question
        // whether to rename everywhere.
        dialoge_->antworten << Antwort::Ja;
        Testhilfen::tippen(f_, QStringLiteral("tbKurz_33"), QStringLiteral("Phy"));
        QCOMPARE(dialoge_->letzterText(),
                 QStringLiteral("Soll das Kurzzeichen 33K überall |in Phy  umbenannt werden?"));
        QCOMPARE(fachAufPlatte(33).Kurz, QStringLiteral("Phy "));
        QCOMPARE(satzAusDatei<KlasseSatz>(PfadDAT, 1).Stunde[3].Fach[1], QStringLiteral("Phy "));
        QCOMPARE(satzAusDatei<KlasseSatz>(PfadDAT, 2).Stunde[3].Fach[1], QStringLiteral("33K "));
        QCOMPARE(satzAusDatei<LehrerSatz>(PfadLEH, 1).Lehrauftrag[1].Fach, QStringLiteral("Phy "));
    }

    // Follows the AG mark and its time value through setting, cycling, storing and removal.
    // Double-clicking the label toggles the mark and stores it at once, but only from row 31 on;
    // row 30 shows the refusal without a message being expected.
    void workingGroupMarkAndTimeValue()
    {
        oeffnen();
        QTest::mouseDClick(f_->lbBezeichnung(30), Qt::LeftButton);
        QCOMPARE(fachAufPlatte(30).Kennung, QStringLiteral(" ")); // before the last canon row
        QTest::mouseDClick(f_->lbBezeichnung(31), Qt::LeftButton);
        QCOMPARE(fachAufPlatte(31).Kennung, QStringLiteral("A"));
        QLineEdit* wert = f_->tbWert(31);
        QVERIFY(wert->isEnabled());
        QCOMPARE(wert->toolTip(), QStringLiteral("Ändern mit LinksKLick"));
        QStringList gesehen;
        // Seven left clicks go once round the list and end on 1/1, so the eighth, after the right
        // click that changes nothing, gives 1/3 again.
        for (int i = 0; i < 7; ++i) {
            QTest::mouseClick(wert, Qt::LeftButton);
            gesehen << wert->text();
        }
        QCOMPARE(gesehen, (QStringList{"1/3", "2/3", "1/4", "1/2", "3/4", "0/1", "1/1"}));
        QTest::mouseClick(wert, Qt::RightButton);
        QCOMPARE(wert->text(), QStringLiteral("1/1"));
        QTest::mouseClick(wert, Qt::LeftButton); // 1/3
        // Moving the focus away makes sure the value has been stored. 1/3, the first step after
        // 1/1, is kept as "1". Removing the mark below must blank this digit too, or it would
        // survive in a row that is no AG.
        feld(QStringLiteral("tbKurz_20"))->setFocus();
        QCOMPARE(fachAufPlatte(31).Faktor, QStringLiteral("1"));
        QTest::mouseDClick(f_->lbBezeichnung(31), Qt::LeftButton);
        QCOMPARE(fachAufPlatte(31).Kennung, QStringLiteral(" "));
        QCOMPARE(fachAufPlatte(31).Faktor, QStringLiteral(" "));
        QVERIFY(!wert->isEnabled());
    }

    void onlyTheWindowsOwnTickSavesTheStandardFile_data()
    {
        QTest::addColumn<bool>("eigenesHaekchen");
        QTest::newRow("another window's question") << false;
        QTest::newRow("the window's own box") << true;
    }

    // The question window has a box of the same name as the subject window. Ticking that one must
    // not make the subject window overwrite the standard file when it closes; ticking its own box
    // must turn the standard file into a byte-for-byte copy of the year's subjects.
    void onlyTheWindowsOwnTickSavesTheStandardFile()
    {
        QFETCH(bool, eigenesHaekchen);
        const QString standard = umgebung_->programm(QStringLiteral("FRSStandard.PVQ"));
        const QByteArray vorher = Testhilfen::dateiInhalt(standard);
        oeffnen();
        if (eigenesHaekchen) {
            QTest::mouseClick(f_->chkStandard, Qt::LeftButton);
        } else {
            // Queued before the window is shown, since anzeigenModal() does not return until it is
            // closed. The cast holds because a frmAnfrage is the only window this test shows that
            // way.
            dialoge_->fenster << [](Fenster& fenster) {
                auto& frage = static_cast<frmAnfrage&>(fenster);
                frage.chkStandard->setChecked(true);
                QTest::mouseClick(frage.cmdFertig, Qt::LeftButton);
            };
            (new frmAnfrage)->anzeigenModal();
        }
        schliessen();
        if (eigenesHaekchen)
            QCOMPARE(Testhilfen::dateiInhalt(standard), Testhilfen::dateiInhalt(PfadFRS));
        else
            QCOMPARE(Testhilfen::dateiInhalt(standard), vorher);
    }

    void printButtonShowsTheSubjectListOfTheWindowsFile()
    {
        oeffnen();
        QVERIFY(f_->cmdAktion(0)->isEnabled());
        frmVorschau* vorschau = vorschauOeffnen(0);
        QVERIFY(vorschau);
        const Aufzeichnungsziel& seiten = vorschauSeiten(vorschau);
        QVERIFY(seiten.textSuchen(QStringLiteral("Liste der Fächer")).fett);
        // Row 5 holds Bio, 40 subjects are listed.
        const Zeichenbefehl bio = seiten.textSuchen(QStringLiteral("Bio"));
        QCOMPARE(bio.x1, double((RandX + 8) * Massstab));
        // The list spreads 50 rows over a height of 246, or 4.92 each, so row 5 lies 24.6 below
        // the start at RandY + 21. The tolerance absorbs rounding in the floating-point product.
        QVERIFY(qAbs(bio.y1 - (RandY + 21 + 5 * 246.0 / 50) * Massstab) < 1e-3);
        QVERIFY(!seiten.textSuchen(QStringLiteral("40)")).text.isEmpty());
        // A search without a hit returns a command with empty text. Number 40 is printed and 41 is
        // not, so empty rows are left out of the list.
        QVERIFY(seiten.textSuchen(QStringLiteral("41)")).text.isEmpty());
        vorschau->entladen();
    }
};

// Supplies main() and runs the private slots, with init() and cleanup() around each of them and
// around each data row. The moc file is included because the Q_OBJECT class is defined in this
// source file.
QTEST_MAIN(TestFrmFach)
#include "tst_FrmFach.moc"
