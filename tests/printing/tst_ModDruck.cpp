// The print frame on the recording target: page setup, primitives, line widths and the shared
// look-ups of the reports.

#include "core/Dialogdienst.h"
#include "core/Fensterzustand.h"
#include "core/Programmstart.h"
#include "core/Puffer.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Textroutinen.h"
#include "platform/SkriptDialoge.h"
#include "printing/ModDruck.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>

namespace {

// A 600 dpi printer whose printable area starts 150 dots from the left and 120 from the top.
Aufzeichnungsziel drucker600()
{
    // At 600 dpi the 150 dots are about 6.35 mm and the 120 dots about 5.08 mm. The margins and
    // fit scales expected below are reckoned from these four figures.
    Aufzeichnungsziel d(600, true);
    d.daten.versatzLinks = 150;
    d.daten.versatzOben = 120;
    d.daten.druckbarBreite = 4660;
    d.daten.druckbarHoehe = 6800;
    return d;
}

// The right end of a recorded text.
void seitenlos()
{
    // With no margin and scale 1, recorded coordinates equal the page millimetres passed in. The
    // three are globals that outlast a test, so tests reckoning in plain millimetres call this
    // first, and some that change them call it at the end.
    RandX = RandY = 0;
    Massstab = 1;
}

} // namespace

// Margins, scale, colour and shading are globals shared with the print routines. A test that draws
// therefore sets the margins and scale it relies on instead of trusting what the one before it
// left.
class TestModDruck : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // A new recorder for each data row keeps the counts of shown dialogs exact: they start at
        // 0. The colour is reset too, since one test below prints in red.
        dialoge_ = std::make_unique<SkriptDialoge>();
        DialogeSetzen(dialoge_.get());
        DruckFarbe = 0;
        Druckschrift = QStringLiteral("Arial");
    }
    void cleanup()
    {
        // The dialog service holds a plain pointer, so it is unhooked before the object behind it
        // is deleted.
        DialogeSetzen(nullptr);
        dialoge_.reset();
    }

    void printerSetupTakesOffsetsAndFitScale_data()
    {
        QTest::addColumn<int>("anpassen");
        QTest::addColumn<int>("quer");
        QTest::addColumn<double>("massstab");
        // Without the fit the scale is exactly 1; the offsets are still taken off the margins.
        QTest::newRow("no fit") << 0 << 0 << 1.0;
        // Dots turn into millimetres by 0.0423325: (120 + 6800) dots are 292.9409 mm, and divided
        // by 292.68685 that is 1.000868.
        QTest::newRow("fit portrait: offset + printable height / 292.68685") << -1 << 0 << 1.000868;
        // Landscape uses the other pair: (150 + 4660) dots are 203.6193 mm, and divided by
        // 292.68685 that is 0.69569.
        QTest::newRow("fit landscape: offset + printable width / 292.68685") << -1 << -1 << 0.69569;
    }
    void printerSetupTakesOffsetsAndFitScale()
    {
        QFETCH(int, anpassen);
        QFETCH(int, quer);
        QFETCH(double, massstab);
        Aufzeichnungsziel d = drucker600();
        // SeiteEinrichten works only while this flag is set; the next test shows the call with it
        // cleared.
        SeiteEinrichtenOffen = true;
        SeiteEinrichten(d, 20, 10, int16_t(anpassen), int16_t(quer));
        // The unprintable edge is taken off the wanted margin: 20 - 150 * 0.0423325 = 13.650125,
        // and below 10 - 120 * 0.0423325 = 4.9201.
        QVERIFY(qAbs(RandX - 13.650125) < 1e-5);
        QVERIFY(qAbs(RandY - 4.9201) < 1e-5);
        QVERIFY2(qAbs(Massstab - massstab) < 2e-6, qPrintable(QString::number(Massstab, 'f', 7)));
        QCOMPARE(d.querformat(), quer == -1);
        QVERIFY(SeiteEinrichtenOffen); // every call of a printer job sets up again
        // The question about fitting belongs to the preview; a printer job shows no dialog.
        QCOMPARE(dialoge_->gezeigt.size(), 0);
    }

    void setupWithFlagClearedChangesNothing()
    {
        Aufzeichnungsziel d = drucker600();
        // Values that no setup with these arguments would give, so a change to one of them shows
        // up.
        RandX = 1, RandY = 2, Massstab = 3;
        SeiteEinrichtenOffen = false;
        SeiteEinrichten(d, 20, 10, -1, -1);
        QCOMPARE(RandX, 1.0f);
        QCOMPARE(RandY, 2.0f);
        QCOMPARE(Massstab, 3.0f);
        QVERIFY(d.protokoll.isEmpty());
    }

    void previewSetupAsksOnceAndScalesToWindow_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<int>("quer");
        QTest::addColumn<double>("massstab");
        // Window 317 x 158.75 mm, factors 1.5 / 1.25.
        QTest::newRow("No: the screen factor") << int(Antwort::Nein) << 0 << 1.5;
        // 238.125 / 371.25 gives 0.6414: the height of the window decides, through both factors.
        QTest::newRow("Yes, portrait: inner height") << int(Antwort::Ja) << 0 << 1.5 * 158.75 / (1.25 * 297);
        // 475.5 / 445.5 gives 1.0673. The horizontal factor stands above and below the line and
        // cancels out, leaving 317 / 297.
        QTest::newRow("Yes, landscape: inner width") << int(Antwort::Ja) << -1 << 1.5 * 317 / (1.5 * 297);
    }
    void previewSetupAsksOnceAndScalesToWindow()
    {
        QFETCH(int, antwort);
        QFETCH(int, quer);
        QFETCH(double, massstab);
        FaktorX = 1.5f;
        FaktorY = 1.25f;
        Aufzeichnungsziel seite;
        seite.fensterInnen = QSizeF(317, 158.75);
        // The answer is queued before the setup that asks for it. Only one is queued, as only one
        // question may come.
        dialoge_->antworten << Antwort(antwort);
        SeiteEinrichtenOffen = true;
        SeiteEinrichten(seite, 20, 10, 0, int16_t(quer));
        QVERIFY(qAbs(Massstab - massstab) < 1e-5);
        // In the preview the margins are taken as given, with no unprintable edge to subtract.
        QCOMPARE(RandX, 20.0f);
        QCOMPARE(RandY, 10.0f);
        // Unlike a printer job, the preview clears the flag after its first setup. This is what
        // keeps the second call below from asking again.
        QVERIFY(!SeiteEinrichtenOffen);
        QCOMPARE(dialoge_->gezeigt.size(), 1);
        const Meldung& m = dialoge_->gezeigt.first();
        QCOMPARE(m.text, QStringLiteral("Vorschau dem Bildschirm anpassen?"));
        QCOMPARE(m.titel, QStringLiteral("Anfrage..."));
        QCOMPARE(m.knoepfe, Knoepfe::JaNein);
        QCOMPARE(m.hilfeThema, 8020);

        // The same job's next setup neither asks nor changes anything, even with other margins.
        SeiteEinrichten(seite, 5, 5, 0, 0);
        QCOMPARE(dialoge_->gezeigt.size(), 1);
        QCOMPARE(RandX, 20.0f);
        // The screen factors are globals too and go back to 1 for the tests that follow.
        FaktorX = FaktorY = 1;
    }

    void lineWidthInDevicePixels_data()
    {
        QTest::addColumn<double>("breite");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("pixel");
        // Millimetres / 25.4 * dpi, rounded to the nearest pixel: 9.45 goes down to 9, while 4.72
        // in the next row goes up to 5.
        QTest::newRow("0.4 mm at 600 dpi (9.45)") << 0.4 << 600.0 << 9;
        QTest::newRow("0.4 mm at 300 dpi (4.72)") << 0.4 << 300.0 << 5;
        QTest::newRow("0 stays 0") << 0.0 << 300.0 << 0;
        // 0.01 mm at 300 dpi is 0.12 pixels and would round to 0. A width above zero is kept at
        // one pixel or more, so that a thin line does not vanish.
        QTest::newRow("under half a pixel gives 1") << 0.01 << 300.0 << 1;
    }
    void lineWidthInDevicePixels()
    {
        QFETCH(double, breite);
        QFETCH(double, dpi);
        QFETCH(int, pixel);
        QCOMPARE(int(LinienBreitePixel(float(breite), Aufzeichnungsziel(dpi))), pixel);
    }

    void linesAreOffsetScaledAndCounted()
    {
        Aufzeichnungsziel d(600);
        // Margins are added before scaling, so a point lands at (margin + position) * scale.
        RandX = 20, RandY = 10, Massstab = 2;
        // Width, x, y, length, count and spacing. The first line runs from (20 + 0) * 2 = 40 to
        // (20 + 180) * 2 = 400 at height (10 + 15) * 2 = 50, the second one 6 mm further down at
        // (10 + 15 + 6) * 2 = 62.
        WaagrechteLinien(0.4f, 0, 15, 180, 2, 6, d);
        LotrechteLinien(0.2f, 0, 0, 100, 2, 180, d);
        WaagrechteLinien(0.4f, 0, 0, 10, 0, 1, d); // no line, but the width is set
        const auto l = d.linien();
        // Two horizontal and two vertical lines; the call with count 0 adds none.
        QCOMPARE(l.size(), 4);
        QCOMPARE(QList<double>({l[0].x1, l[0].y1, l[0].x2, l[0].y2}), QList<double>({40, 50, 400, 50}));
        QCOMPARE(l[1].y1, 62.0);
        QCOMPARE(l[0].linienBreite, 19); // 0.8 mm at 600 dpi
        // The second vertical line: x is (20 + 180) * 2 = 400, and y runs from 10 * 2 = 20 to (10
        // + 100) * 2 = 220.
        QCOMPARE(QList<double>({l[3].x1, l[3].y1, l[3].y2}), QList<double>({400, 20, 220}));
        // The vertical lines, 0.4 mm wide after scaling, had set 9 pixels. The 19 can only come
        // from the last call, which drew nothing.
        QCOMPARE(d.DrawWidth, 19);
        seitenlos();
    }

    void greyFieldsOnlyWhileShadingIsOn()
    {
        Aufzeichnungsziel d(600);
        seitenlos();
        Graueinfaerbung = false;
        GrauFelder(0.2f, 0, qRgb(192, 192, 192), 10, 10, 5, 4, 3, d);
        QCOMPARE(d.seiten.first().size(), 0);
        // With shading off the width is left alone as well, whereas a line call with count 0 still
        // sets it.
        QCOMPARE(d.DrawWidth, 1);
        Graueinfaerbung = true;
        GrauFelder(0.2f, 0, qRgb(192, 192, 192), 10, 10, 5, 4, 3, d);
        QCOMPARE(d.seiten.first().size(), 3);
        QCOMPARE(d.seiten.first()[2].x1, 20.0);
        QCOMPARE(d.seiten.first()[2].fuellFarbe, qRgb(192, 192, 192));
    }

    void textsAreAnchoredAtTheirBottomAndTrimmed()
    {
        Aufzeichnungsziel d(600);
        RandX = 20, RandY = 10, Massstab = 1;
        DruckFarbe = 0xff0000;
        // Printed right-aligned at x 50 and y 30, with blanks on both sides that must not count
        // towards its width.
        TextDrucken(QStringLiteral("  Wort  "), true, 9, 50, 30, true, d);
        const Zeichenbefehl b = d.texte().first();
        QCOMPARE(b.text, QStringLiteral("Wort"));
        // The recorded y is the bottom edge of the text, 10 + 30. Its right end, checked next, is
        // 20 + 50 = 70, measured on the trimmed word.
        QCOMPARE(b.y1, 40.0);
        QVERIFY(qAbs(Aufzeichnungsziel::rechtesEnde(b) - 70) < 1e-4);
        // DruckFarbe holds red in its highest byte, so 0xff0000 comes out as qRgb(255, 0, 0).
        QCOMPARE(b.farbe, qRgb(255, 0, 0));
        QVERIFY(b.fett && b.transparent);
        // Lines take the colour of the last text.
        WaagrechteLinien(0.2f, 0, 0, 1, 1, 0, d);
        QCOMPARE(d.linien().first().farbe, qRgb(255, 0, 0));
        seitenlos();
    }

    // A size for a column and a text fitted to its cell come from one measure: the same size, and
    // the text ends inside the column.
    void sizeForAColumnIsTheCellsFittedSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fett");
        QTest::addColumn<float>("breite");
        // A plain literal streamed into a QString column is stored as a QString, so no conversion
        // is needed here.
        QTest::newRow("fits as it is") << "KL" << false << 20.0f;
        QTest::newRow("too wide") << "*WAG,*BEC" << false << 8.0f;
        QTest::newRow("bold, padded") << "  Stufe10  " << true << 6.0f;
    }
    void sizeForAColumnIsTheCellsFittedSize()
    {
        QFETCH(QString, text);
        QFETCH(bool, fett);
        QFETCH(float, breite);
        seitenlos();
        Aufzeichnungsziel d(600);
        // The first call only returns a size; the second draws the text and returns the factor it
        // shrank by. Both start from size 6, so 6 times the factor must give the same size.
        const float groesse = GroesseFuerBreite(6, fett, text, breite, d);
        const float faktor = TextInZelle(text, fett, 6, 0, 10, breite, 0, d);
        QCOMPARE(groesse, 6 * faktor);
        QVERIFY(groesse <= 6);
        // The cell starts at x 0 with no margin, so the right end can be compared with the column
        // width directly.
        QVERIFY(Aufzeichnungsziel::rechtesEnde(d.texte().first()) <= breite + 1e-4);
        // Only KL fits at size 6. The other two rows have to come out smaller, which shows that
        // shrinking really took place.
        QCOMPARE(groesse == 6, Trimmen(text) == QStringLiteral("KL"));
    }

    void numbersPrintRightAlignedUnlessZero_data()
    {
        QTest::addColumn<QString>("zahl");
        QTest::addColumn<int>("nullDrucken");
        QTest::addColumn<bool>("gedruckt");
        QTest::newRow("12.5") << "12.5" << 0 << true;
        QTest::newRow("0") << "0" << 0 << false;
        QTest::newRow("blank 0.0") << " 0.0" << 0 << false;
        // Reading the number stops at the comma, so the value is 0 and nothing is printed.
        QTest::newRow("0,5 reads as 0") << "0,5" << 0 << false;
        QTest::newRow("empty") << "" << 0 << false;
        // Only -1 counts as true for this flag; the next row passes 1, and the zero is still left
        // out.
        QTest::newRow("0 with flag -1") << "0" << -1 << true;
        QTest::newRow("flag 1 is not true") << "0" << 1 << false;
    }
    void numbersPrintRightAlignedUnlessZero()
    {
        QFETCH(QString, zahl);
        QFETCH(int, nullDrucken);
        QFETCH(bool, gedruckt);
        Aufzeichnungsziel d(600);
        seitenlos();
        // ZahlDrucken trims the caller's string in place, so it needs a variable. The comparison
        // after the call holds for rows that print nothing too.
        QString text = QLatin1Char(' ') + zahl + QLatin1Char(' ');
        ZahlDrucken(text, false, 9, 30, 20, int16_t(nullDrucken), d);
        QCOMPARE(text, zahl.trimmed());
        QCOMPARE(d.texte().size(), gedruckt ? 1 : 0);
        // Rows that print nothing have no first text to look at.
        if (gedruckt)
            QVERIFY(qAbs(Aufzeichnungsziel::rechtesEnde(d.texte().first()) - 30) < 1e-4);
    }

    void centredAndShiftedTexts()
    {
        Aufzeichnungsziel d(600);
        seitenlos();
        // Size 10 in a cell 40 wide and 8 high, whose left edge is at 10 and whose bottom edge is
        // at 50.
        TextZentriert(QStringLiteral("Mo"), false, 10, 10, 50, 40, 8, d);
        const Zeichenbefehl b = d.texte().first();
        // A second target measures the word at the same size, so the expected place does not
        // depend on what the first one recorded.
        Aufzeichnungsziel mass;
        mass.FontSize = 10;
        const double w = mass.TextWidth(QStringLiteral("Mo")), h = mass.TextHeight(QStringLiteral("Mo"));
        // Half of the free width is added at the left. In height, half of the free space is taken
        // off the bottom edge, since texts are anchored there.
        QVERIFY(qAbs(b.x1 - (10 + (40 - w) / 2)) < 1e-4);
        QVERIFY(qAbs(b.y1 - (50 - (8 - h) / 2)) < 1e-4);
        Massstab = 2;
        // The place is scaled and the shift added afterwards: 10 * 2 + 3 = 23. The size is scaled
        // as well, from 10 to 20.
        TextVersetzt(QStringLiteral("x"), false, 10, 10, 3, 5, d);
        QCOMPARE(d.texte().last().x1, 23.0); // the extra offset is not scaled
        QCOMPARE(d.texte().last().groesse, 20.0);
        // Only the position follows the scale, to 20 and 10; the two extents 0.9 and 1.7 are
        // recorded as passed.
        PunktDrucken(10, 5, 0.9f, 1.7f, d);
        const Zeichenbefehl p = d.seiten.first().last();
        QCOMPARE(QList<double>({p.x1, p.y1, p.x2, p.y2}), QList<double>({20, 10, 0.9f, 1.7f}));
        QCOMPARE(p.fuellStil, 0);
        seitenlos();
    }

    void subjectInList_data()
    {
        QTest::addColumn<QString>("fach");
        QTest::addColumn<QString>("liste");
        QTest::addColumn<bool>("gefunden");
        // An empty list counts as one blank entry, so a blank subject is found in it; so is one
        // between two commas.
        QTest::newRow("blank in empty list") << " "
                                             << "" << true;
        QTest::newRow("blank between two commas") << ""
                                                  << "D,,M" << true;
        QTest::newRow("empty list") << "D"
                                    << "" << false;
        QTest::newRow("M after D") << "M"
                                   << "D,M(5-6)" << true;
        QTest::newRow("blanks in note") << "M"
                                        << "M (5 - 6), D" << true;
        // Entries are compared whole, so a subject is not found inside a longer one.
        QTest::newRow("DM is no M") << "M"
                                    << "DM" << false;
        QTest::newRow("case counts") << "m"
                                     << "D,M(5-6)" << false;
        // A note in brackets is dropped before comparing, and the entry after it is still reached,
        // as the next row shows.
        QTest::newRow("note is no subject") << "5-6"
                                            << "D, M(5-6), E" << false;
        QTest::newRow("E after note") << "E"
                                      << "D, M(5-6), E" << true;
        // A bracket that is not closed swallows the rest of the list, but the entries before it
        // still count.
        QTest::newRow("open note at end") << "D"
                                          << "D,(" << true;
        // Only the note itself goes; the text on both sides of it joins, so M(5)x reads as Mx.
        QTest::newRow("text after note joins") << "Mx"
                                               << "M(5)x" << true;
        // Blanks are removed throughout the list but only trimmed from the ends of the subject: B
        // K is compared with BK.
        QTest::newRow("inner blank never matches") << "B K"
                                                   << "B K" << false;
        QTest::newRow("subject trimmed") << " D "
                                         << "D" << true;
    }
    void subjectInList()
    {
        QFETCH(QString, fach);
        QFETCH(QString, liste);
        QFETCH(bool, gefunden);
        QCOMPARE(FachInListe(fach, liste), gefunden);
    }

    void namesOfSubjectsAndTeachers()
    {
        Jahresumgebung umgebung;
        FachSatz m;
        FachLeeren(m, true);
        m.Kurz = QStringLiteral("M");
        m.Name = QStringLiteral("Mathematik");
        FachSatz leer;
        FachLeeren(leer, true);
        // The blank record comes first, so the search has to go on past it to reach M.
        Testhilfen::dateiSchreiben(PfadFRS, saetzeBytes<FachSatz>({leer, m}));
        // Blanks around the subject and the school type do not matter.
        QCOMPARE(FachnameSuchen(QStringLiteral("M "), QStringLiteral(" 1")), QStringLiteral("Mathematik"));
        // A hit also leaves the record in AktFach, where callers can read its other fields.
        QCOMPARE(AktFach.Kurz.trimmed(), QStringLiteral("M"));
        QCOMPARE(FachnameSuchen(QStringLiteral("D"), QStringLiteral("1")), QString());
        QCOMPARE(FachnameSuchen(QStringLiteral(" "), QStringLiteral("1")), QString());
        // The working-group classes and a type without subject file give no name, no failure.
        QCOMPARE(FachnameSuchen(QStringLiteral("AG1"), QStringLiteral(" 0")), QString());
        // School types without a subject file, and below one that is no number, give an empty name
        // just as an unknown subject does.
        QCOMPARE(FachnameSuchen(QStringLiteral("M"), QStringLiteral("5")), QString());
        QCOMPARE(FachnameSuchen(QStringLiteral("M"), QStringLiteral("x")), QString());

        LehrerSatz h, ohne;
        LehrerNeuesJahr(h, true, QStringLiteral("1"));
        LehrerNeuesJahr(ohne, true, QStringLiteral("1"));
        h.Kurz = QStringLiteral("Mü");
        h.Anrede = QStringLiteral("H.");
        h.Name = QStringLiteral("Müller");
        ohne.Kurz = QStringLiteral("Ka");
        ohne.Name = QStringLiteral("Kaiser");
        Testhilfen::dateiSchreiben(PfadLEH, saetzeBytes<LehrerSatz>({h, ohne}));
        QCOMPARE(LehrernameSuchen(QStringLiteral("Mü")), QStringLiteral("H.Müller"));
        // Without a form of address two blanks take its place, as many characters as "H." has.
        QCOMPARE(LehrernameSuchen(QStringLiteral("Ka")), QStringLiteral("  Kaiser"));
        QCOMPARE(LehrernameSuchen(QStringLiteral("Xy")), QString());
        QCOMPARE(LehrernameSuchen(QString()), QString());
    }

    void shortPlanIndices()
    {
        // Both tables are globals, so they are emptied first; a leftover entry could otherwise be
        // found.
        KurzplanRaeume.fill(QString());
        KurzplanLehrer.fill(QString());
        KurzplanRaeume[3] = QStringLiteral("R12 ");
        KurzplanLehrer[75] = QStringLiteral("Mü  ");
        // Entries and search text are compared without their padding blanks, but case counts. The
        // result 0 means not found, as the next two checks show.
        QCOMPARE(RaumIndex(QStringLiteral("R12")), int16_t(3));
        QCOMPARE(RaumIndex(QStringLiteral("r12")), int16_t(0));
        QCOMPARE(RaumIndex(QStringLiteral("R99")), int16_t(0));
        // An entry far up the table is found as well, here with the blank in front of the search
        // text instead of behind it.
        QCOMPARE(LehrerIndex(QStringLiteral(" Mü")), int16_t(75));
    }

private:
    // Owned here; init hands the dialog service only the bare pointer.
    std::unique_ptr<SkriptDialoge> dialoge_;
};

QTEST_MAIN(TestModDruck)
#include "tst_ModDruck.moc"
