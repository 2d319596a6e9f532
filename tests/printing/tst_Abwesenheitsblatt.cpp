// The absence sheet: which entries of the two school years it lists, where head, rows and legend
// stand (a 600 dpi recording printer whose printable area is the whole paper, so page x lies at
// target x - 20 and page y at target y - 10), further sheets past 25 rows, the documents of a job
// and the PDF file.

#include "core/Programmstart.h"
#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "core/Zahlen.h"
#include "platform/Druckerdialog.h"
#include "printing/Abwesenheitsblatt.h"
#include "printing/ModDruck.h"
#include "tests/printing/Listentest.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"

#include <QPrinter>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Tests write teacher and absence records into the files of one or two school years, then collect
// the entries for a calendar year or record the drawn sheets and compare texts, positions and the
// printer log. The calendar year and the teacher are passed through the globals AbwesenheitsJahr
// and AktLehrer, which init fills afresh before each test function and data row. A test that needs
// other values has to set them before it writes the files, because the record in AktLehrer is
// itself written as the teacher file. Only the last test goes through the print dialog and a real
// PDF file.
struct Eintrag
{
    QString beginn, ende, grund, erlaeuterung;
};

// Each entry becomes one text of four fields joined by a bar. Empty fields keep their bars, so an
// entry without reason or explanation still has its begin and end in the right places.
AbwesenheitSatz abwesenheiten(const QList<Eintrag>& eintraege)
{
    QStringList texte;
    for (const Eintrag& e : eintraege)
        texte << QStringList{e.beginn, e.ende, e.grund, e.erlaeuterung}.join(u'|');
    return Testhilfen::abwesenheit(texte);
}

// An invalid date is stored as 0, which stands for no date of birth. Tests pass {} for it to reach
// the comparison by name and the sheet without a birth date.
LehrerSatz person(const QString& kurz, const QString& name, const QString& vorname, QDate geboren)
{
    LehrerSatz l = Testhilfen::lehrer(kurz);
    l.Name = name;
    l.Vorname = vorname;
    l.Geburtsdatum = geboren.isValid() ? DatumsWert(geboren) : 0;
    return gespeichert(l);
}

// The teacher and absence files of the year `versatz` from the selected one (2026_27).
void jahrSchreiben(int versatz, const QList<LehrerSatz>& lehrer, const QList<AbwesenheitSatz>& abwesenheit)
{
    // The two files belong together by position: absence record n is that of teacher record n, so
    // both lists must have the same order and length.
    Testhilfen::dateiSchreiben(JahresdateiPfad(u"LEH"_s, versatz), saetzeBytes(lehrer));
    Testhilfen::dateiSchreiben(JahresdateiPfad(u"LAW"_s, versatz), saetzeBytes(abwesenheit));
}

// Shortens each row to begin and reason, as in 20.03.2027/2. The order is kept, so comparing the
// result checks the sorting too; an empty reason leaves the slash at the end.
QStringList perioden(const std::vector<Abwesenheitszeile>& zeilen)
{
    QStringList p;
    for (const Abwesenheitszeile& z : zeilen)
        p << z.beginnText + u'/' + z.grund;
    return p;
}

// The number is the teacher's record in the file, counted from 1; the default fits the tests
// because they write AktLehrer as the first record. The page setup flag is set before every
// recording, so the result does not depend on what an earlier one left there.
Aufzeichnungsziel blatt(int16_t nr = 1)
{
    Aufzeichnungsziel d(600, true);
    SeiteEinrichtenOffen = true;
    AbwesenheitsblattDrucken(nr, d);
    return d;
}

// Looks at one page only, where textSuchen searches the whole job, so a test can tell on which
// sheet a text stands. The text must match entirely. The pointer leads into the page and is valid
// only as long as the recording lives; nullptr means the text is not there.
const Zeichenbefehl* suchen(const Seite& seite, const QString& text)
{
    for (const Zeichenbefehl& b : seite)
        if (b.art == Zeichenbefehl::Text && b.text == text)
            return &b;
    return nullptr;
}

} // namespace

// Makes the entry lists usable as a column of test data. The macro specialises a Qt template and
// therefore has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(QList<Eintrag>)

class TestAbwesenheitsblatt : public Listentestfall
{
    Q_OBJECT
public:
    TestAbwesenheitsblatt() : Listentestfall(true) {}

private slots:
    // Qt Test calls only this slot and not the one it hides, so the base has to be called here. It
    // comes first because it sets up the test's own year, t_, in which the files are written.
    void init()
    {
        Listentestfall::init();
        AbwesenheitsJahr = 2027;
        AktLehrer = person(u"Mü"_s, u"Müller"_s, u"Anna"_s, QDate(1970, 5, 4));
    }
    // Hides the base slot as init does and must call it too, or the test's year would outlast the
    // test.
    void cleanup()
    {
        AbwesenheitsdruckerErsetzen(nullptr);
        Listentestfall::cleanup();
    }

    void entriesOfTheCalendarYear_data()
    {
        QTest::addColumn<QList<Eintrag>>("eintraege");
        QTest::addColumn<QStringList>("erwartet"); // begin / reason, sorted
        // The end 01.01.1000 marks an absence of part of a day. That entry is dropped although its
        // begin lies in 2027.
        QTest::newRow("part-day absences never") << QList<Eintrag>{{u"02.02.2027"_s, u"01.01.1000"_s, u"1"_s, {}},
                                                                   {u"03.02.2027"_s, u"03.02.2027"_s, u"1"_s, {}}}
                                                 << QStringList{u"03.02.2027/1"_s};
        QTest::newRow("reason 6 never, an empty reason counts")
            << QList<Eintrag>{{u"02.02.2027"_s, u"02.02.2027"_s, u"6"_s, {}},
                              {u"03.02.2027"_s, u"03.02.2027"_s, {}, {}}}
            << QStringList{u"03.02.2027/"_s};
        // The begin alone decides: 20.12.2026 to 10.01.2027 reaches into 2027 but belongs to 2026.
        // The two others are given as March, January and must come back as January, March.
        QTest::newRow("only the chosen calendar year, sorted")
            << QList<Eintrag>{{u"20.03.2027"_s, u"21.03.2027"_s, u"2"_s, {}},
                              {u"20.12.2026"_s, u"10.01.2027"_s, u"1"_s, {}},
                              {u"05.01.2027"_s, u"05.01.2027"_s, u"5"_s, {}}}
            << QStringList{u"05.01.2027/5"_s, u"20.03.2027/2"_s};
        // 31.02.2027 has the form of a date but is no day of the calendar, xx.yy.2027 has not even
        // numbers. Neither may stop the collection before the valid third entry.
        QTest::newRow("a begin that is no date is left out, the rest listed")
            << QList<Eintrag>{{u"31.02.2027"_s, u"01.03.2027"_s, u"1"_s, {}},
                              {u"xx.yy.2027"_s, u"01.03.2027"_s, u"1"_s, {}},
                              {u"04.03.2027"_s, u"04.03.2027"_s, u"3"_s, {}}}
            << QStringList{u"04.03.2027/3"_s};
    }
    void entriesOfTheCalendarYear()
    {
        QFETCH(QList<Eintrag>, eintraege);
        QFETCH(QStringList, erwartet);
        jahrSchreiben(0, {AktLehrer}, {abwesenheiten(eintraege)});
        QCOMPARE(perioden(AbwesenheitenSammeln(1, AktLehrer, 2027)), erwartet);
        // The sheet draws just these rows: one period each in the first column.
        const Aufzeichnungsziel d = blatt();
        // Row n stands at y = 64 + n * 6.8, so the first is at 70.8 and the 25th at 234. The band
        // from 66 to 236 takes in all of them and leaves out the teacher's name at 47 and the
        // legend from 245 on, which start at the same x = 3.
        int zeilen = 0;
        for (const Zeichenbefehl& b : d.texte())
            if (qAbs(seitenX(b) - 3) < 0.01 && seitenY(b) > 66 && seitenY(b) < 236)
                ++zeilen;
        QCOMPARE(zeilen, int(erwartet.size()));
    }

    // Two dates of birth settle the matter whatever the names are: Müller-Lang with the same date
    // counts, Müller with another date does not. If either date is missing, the names decide, so
    // Müller counts and Mürz does not.
    void previousYearCountsOnlyForTheSamePerson_data()
    {
        QTest::addColumn<QDate>("diesesGeboren");
        QTest::addColumn<QString>("altName");
        QTest::addColumn<QDate>("altGeboren");
        QTest::addColumn<bool>("gezaehlt");
        QTest::newRow("same date of birth") << QDate(1970, 5, 4) << u"Müller-Lang"_s << QDate(1970, 5, 4) << true;
        QTest::newRow("another person, same abbreviation")
            << QDate(1970, 5, 4) << u"Müller"_s << QDate(1961, 1, 9) << false;
        QTest::newRow("no date of birth: the names agree") << QDate() << u"Müller"_s << QDate(1961, 1, 9) << true;
        QTest::newRow("no date of birth: another name") << QDate(1970, 5, 4) << u"Mürz"_s << QDate() << false;
    }
    void previousYearCountsOnlyForTheSamePerson()
    {
        QFETCH(QDate, diesesGeboren);
        QFETCH(QString, altName);
        QFETCH(QDate, altGeboren);
        QFETCH(bool, gezaehlt);
        // The calendar year 2026 is spread over two school years, so its entries come from the
        // selected year 2026/27 and from the one before. AktLehrer is replaced before the files
        // are written so that record and buffer agree.
        AbwesenheitsJahr = 2026;
        AktLehrer = person(u"Mü"_s, u"Müller"_s, u"Anna"_s, diesesGeboren);
        jahrSchreiben(0, {AktLehrer}, {abwesenheiten({{u"10.09.2026"_s, u"11.09.2026"_s, u"2"_s, {}}})});
        // Last year the teacher was the second record.
        jahrSchreiben(-1, {person(u"Ka"_s, u"Kahl"_s, u"Bert"_s, {}), person(u"Mü"_s, altName, u"Anna"_s, altGeboren)},
                      {abwesenheiten({}), abwesenheiten({{u"12.10.2026"_s, u"12.10.2026"_s, u"1"_s, {}},
                                                         {u"02.03.2026"_s, u"02.03.2026"_s, u"4"_s, {}},
                                                         {u"15.12.2025"_s, u"15.12.2025"_s, u"1"_s, {}}})});
        // The expected order mixes both files: March from the old record, September from the new
        // one, October from the old one again, so the sorting has to run over the joined entries.
        // 15.12.2025 is missing in either case because it begins before 2026.
        const QStringList erwartet = gezaehlt ? QStringList{u"02.03.2026/4"_s, u"10.09.2026/2"_s, u"12.10.2026/1"_s}
                                              : QStringList{u"10.09.2026/2"_s};
        QCOMPARE(perioden(AbwesenheitenSammeln(1, AktLehrer, 2026)), erwartet);
    }

    void withoutPreviousYearOnlyThisYear()
    {
        AbwesenheitsJahr = 2026;
        jahrSchreiben(0, {AktLehrer}, {abwesenheiten({{u"10.09.2026"_s, u"11.09.2026"_s, u"2"_s, {}}})});
        // Makes sure that the test really starts without a file of the previous year; the same
        // check after collecting shows that looking for the file has not created it.
        QVERIFY(!QFile::exists(JahresdateiPfad(u"LEH"_s, -1)));
        QCOMPARE(perioden(AbwesenheitenSammeln(1, AktLehrer, 2026)), QStringList{u"10.09.2026/2"_s});
        QVERIFY(!QFile::exists(JahresdateiPfad(u"LEH"_s, -1)));
    }

    void headRowsAndLegendStandInPlace()
    {
        Profil.Adresse = u"Schulweg 1"_s;
        Profil.Plz = u"72070"_s;
        Profil.Ort = u"Tübingen"_s;
        AktLehrer.Geburtsname = u"Lang"_s;
        // The entries are given in the wrong order, March before February, so the row positions
        // below also prove the sorting.
        jahrSchreiben(0, {AktLehrer},
                      {abwesenheiten({{u"06.03.2027"_s, u"06.03.2027"_s, u"1"_s, u"Grippe"_s},
                                      {u"01.02.2027"_s, u"05.02.2027"_s, u"5"_s, u"Umzug"_s}})});
        const Aufzeichnungsziel d = blatt();
        QCOMPARE(d.seiten.size(), 1);
        // Positions are page millimetres. The rows follow from 64 + n * 6.8: February stands at
        // 70.8 and March at 77.6, with reason and explanation on the same line as their period.
        const struct
        {
            QString text;
            double x, y;
            bool fett;
            double groesse;
        } erwartet[] = {
            {u"ABWESENHEITSBLATT"_s, 95, 17, true, 16},
            {u"für das Kalenderjahr"_s, 95, 25, false, 12},
            {u"2027"_s, 145, 26, true, 16},
            {u"Stand vom: 01.10.2026"_s, 95, 29, false, 10},
            {u"Schulweg 1"_s, 2, 13, false, 9},
            {u"72070 Tübingen"_s, 2, 25, false, 9},
            {u"Müller, Anna"_s, 3, 47, true, 12},
            {u"Lang"_s, 87, 47, true, 12},
            {u"04.05.1970"_s, 146, 47, true, 12},
            // Sorted: the row of February first; a one-day absence shows its begin alone.
            {u"Mo, 1.2.2027 - Fr, 5.2.2027"_s, 3, 64 + 6.8, false, 11},
            {u"5"_s, 76, 64 + 6.8, false, 11},
            {u"Umzug"_s, 86, 64 + 6.8, false, 8},
            {u"Sa, 6.3.2027"_s, 3, 64 + 2 * 6.8, false, 11},
            {u"Grippe"_s, 86, 64 + 2 * 6.8, false, 8},
            {u"Abwesenheitsgründe:"_s, 3, 245, true, 10},
            {u"5 = sonstige Gründe"_s, 3, 263, false, 8},
        };
        for (const auto& e : erwartet) {
            const Zeichenbefehl b = d.textSuchen(e.text);
            // A text that was not found comes back as a command with empty text. Checking this
            // first reports the missing text by name instead of a wrong position.
            QVERIFY2(!b.text.isEmpty(), qPrintable(e.text));
            QVERIFY2(qAbs(seitenX(b) - e.x) < 0.01 && qAbs(seitenY(b) - e.y) < 0.01, qPrintable(e.text));
            QCOMPARE(b.fett, e.fett);
            QCOMPARE(b.groesse, e.groesse);
        }
        // The log is compared in its order: a single sheet, so no NewPage stands before EndDoc.
        QCOMPARE(d.protokoll, (QStringList{u"Querformat=0"_s, u"EndDoc"_s, u"Copies=1"_s}));
    }

    void germanWeekdaysWhateverTheLocale_data()
    {
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<QString>("text");
        // Day and month are written without leading zeros, unlike the dates in the records.
        QTest::newRow("Monday") << QDate(2006, 3, 6) << u"Mo, 6.3.2006"_s;
        QTest::newRow("Thursday") << QDate(2027, 12, 16) << u"Do, 16.12.2027"_s;
        QTest::newRow("Sunday") << QDate(2027, 1, 3) << u"So, 3.1.2027"_s;
    }
    void germanWeekdaysWhateverTheLocale()
    {
        QFETCH(QDate, datum);
        QFETCH(QString, text);
        // With English as the default locale, a weekday name taken from that default would read
        // Mon instead of Mo.
        QLocale::setDefault(QLocale(QLocale::English));
        QCOMPARE(AbwesenheitsDatum(datum), text);
        QLocale::setDefault(QLocale::system());
    }

    void noDateOfBirthPrintsNoDate()
    {
        AktLehrer = person(u"Mü"_s, u"Müller"_s, u"Anna"_s, {});
        jahrSchreiben(0, {AktLehrer}, {abwesenheiten({})});
        const QStringList t = texte(blatt());
        // 30.12.1899 is day 0 of the date count, so it would appear if the stored 0 were formatted
        // like a real date. The label of the field is printed all the same.
        QVERIFY(!t.contains(u"30.12.1899"_s));
        QVERIFY(t.contains(u"Geburtsdatum"_s));
    }

    void moreThan25EntriesGoOnOnASecondSheet()
    {
        // 25 entries in each year's record: the previous year's in January 2027, the selected
        // year's in December 2026 but for five in June 2027. 30 of them begin in 2027.
        QList<Eintrag> dieses, altes;
        // Adding 1 to 25 days gives 2 to 26 December 2026 here and 2 to 26 January 2027 for the
        // old record.
        for (int t = 1; t <= 25; ++t)
            dieses << Eintrag{QDate(2026, 12, 1).addDays(t).toString(u"dd.MM.yyyy"_s), {}, u"1"_s, {}};
        for (int t = 1; t <= 25; ++t)
            altes << Eintrag{QDate(2027, 1, 1).addDays(t).toString(u"dd.MM.yyyy"_s), {}, u"2"_s, {}};
        // Moves the first five entries to 1 to 5 June 2027. The 20 left in December fall outside
        // the calendar year, which makes 25 + 5 = 30 rows.
        for (int k = 0; k < 5; ++k)
            dieses[k].beginn = QDate(2027, 6, 1).addDays(k).toString(u"dd.MM.yyyy"_s);
        // The ends are copied only now, once the begins are final; set earlier, the five moved
        // entries would end in December 2026, before they begin.
        for (Eintrag& e : dieses)
            e.ende = e.beginn;
        for (Eintrag& e : altes)
            e.ende = e.beginn;
        jahrSchreiben(0, {AktLehrer}, {abwesenheiten(dieses)});
        jahrSchreiben(-1, {AktLehrer}, {abwesenheiten(altes)});
        QCOMPARE(int(AbwesenheitenSammeln(1, AktLehrer, 2027).size()), 30);

        const Aufzeichnungsziel d = blatt();
        QCOMPARE(d.seiten.size(), 2);
        // The second sheet is a new page of the same document: one NewPage and a single EndDoc.
        QCOMPARE(d.protokoll, (QStringList{u"Querformat=0"_s, u"NewPage"_s, u"EndDoc"_s, u"Copies=1"_s}));
        // Both sheets have the head and the legend; the last entry, in June, is on the second.
        for (const Seite& s : d.seiten) {
            QVERIFY(suchen(s, u"ABWESENHEITSBLATT"_s));
            QVERIFY(suchen(s, u"Müller, Anna"_s));
            QVERIFY(suchen(s, u"5 = sonstige Gründe"_s));
        }
        // Row counting starts again on the second sheet. 5 June is entry 30 and thus the fifth row
        // there, at 64 + 5 * 6.8 = 98.
        const Zeichenbefehl* letzte = suchen(d.seiten[1], AbwesenheitsDatum(QDate(2027, 6, 5)));
        QVERIFY(letzte);
        QCOMPARE(seitenY(*letzte), 64 + 5 * 6.8);
        // 26 January is the 25th entry and must still be on the first sheet, 1 June is the 26th
        // and must not. Together the checks pin the break to exactly 25 rows.
        QVERIFY(suchen(d.seiten[0], AbwesenheitsDatum(QDate(2027, 1, 26))));
        QVERIFY(!suchen(d.seiten[0], AbwesenheitsDatum(QDate(2027, 6, 1))));
        QVERIFY(suchen(d.seiten[1], AbwesenheitsDatum(QDate(2027, 6, 1))));
    }

    void aJobEndsADocumentPerTeacherAndSkipsUnknownOnes()
    {
        const LehrerSatz ka = person(u"Ka"_s, u"Kahl"_s, u"Bert"_s, QDate(1980, 2, 2));
        jahrSchreiben(0, {AktLehrer, ka}, {abwesenheiten({}), abwesenheiten({})});
        Kopien = 2;
        Aufzeichnungsziel d(600, true);
        // The order asked for is the reverse of the file's, and Zz is in no record. The documents
        // must follow the request, and the unknown abbreviation must leave no empty document
        // behind.
        AbwesenheitsblaetterDrucken({u"Ka"_s, u"Zz"_s, u"Mü"_s}, d);
        const QStringList dokument{u"Querformat=0"_s, u"EndDoc"_s, u"Copies=2"_s};
        QCOMPARE(d.protokoll, dokument + dokument);
        const QStringList t = texte(d);
        // indexOf gives -1 for a missing text, which would pass the comparison of the order below;
        // hence this check first.
        QVERIFY(t.indexOf(u"Kahl, Bert"_s) >= 0);
        QVERIFY(t.indexOf(u"Kahl, Bert"_s) < t.indexOf(u"Müller, Anna"_s));
        Kopien = 1;
    }

    void twoSheetsIntoOnePdfFile()
    {
        if (!Testhilfen::pdfWerkzeugeDa())
            QSKIP("pdftotext/pdfinfo missing");
        const LehrerSatz ka = person(u"Ka"_s, u"Kahl"_s, u"Bert"_s, QDate(1980, 2, 2));
        jahrSchreiben(0, {AktLehrer, ka},
                      {abwesenheiten({{u"06.03.2027"_s, u"06.03.2027"_s, u"1"_s, {}}}), abwesenheiten({})});
        const QString datei = t_->jahr.daten(u"abwesenheit.pdf"_s);
        // The hook takes the place of the print dialog: it points the printer at the file, and
        // true stands for a confirmed dialog. It holds a reference to datei and is therefore
        // removed before the function ends.
        DruckerdialogHakenSetzen([&datei](QPrinter& drucker) {
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(datei);
            return true;
        });
        QVERIFY(AbwesenheitsblaetterAusdrucken(nullptr, {u"Mü"_s, u"Ka"_s}));
        DruckerdialogHakenSetzen(nullptr);
        const Testhilfen::Pdfinhalt pdf = Testhilfen::pdfLesen(datei);
        QCOMPARE(pdf.fehler, QString());
        // One page for each teacher, both in the same file.
        QCOMPARE(pdf.seiten, 2);
        QVERIFY(pdf.text.contains(u"ABWESENHEITSBLATT"_s));
        QVERIFY(pdf.text.contains(u"2027"_s));
        QVERIFY(pdf.text.contains(u"Sa, 6.3.2027"_s));
    }
};

QTEST_MAIN(TestAbwesenheitsblatt)
#include "tst_Abwesenheitsblatt.moc"
