// The subject order of the school-authority form as a list, on the recording target (a 600 dpi
// printer whose printable area is the whole paper: page x lies at target x - 20, page y at
// target y - 10), and in a real PDF file.

#include "core/Beschriftungen.h"
#include "core/Fensterzustand.h"
#include "core/Puffer.h"
#include "core/Schuljahr.h"
#include "printing/Fachfolgeliste.h"
#include "printing/Listendruck.h"
#include "tests/printing/Listentest.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Pdfinhalt.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"

#include <QtTest>

using namespace Testhilfen;

namespace {

FachSatz folgefach(const QString& kurz, const QString& f1, const QString& f2 = "0 ", const QString& f3 = "0 ")
{
    FachSatz f = fach(kurz, QStringLiteral("Fach ") + kurz);
    f.Folge1 = f1;
    f.Folge2 = f2;
    f.Folge3 = f3;
    return gespeichert(f);
}

// The titles file: in the record of Folge 1 of each school type the headings "+H<row>" at the
// given rows, the position lines between them.
QByteArray titeldatei()
{
    const QMap<int, QList<int>> koepfe{
        {11, {1, 22, 26, 29}}, {14, {1, 23, 27, 32}}, {17, {1, 23, 27, 32}}, {20, {1, 23, 30}}};
    QList<CaptionsSatz> saetze;
    for (int n = 1; n <= 28; ++n) {
        auto s = Satzcodec::leer<CaptionsSatz>();
        for (int e = 1; e <= 35 && koepfe.contains(n); ++e)
            s.Zeile[e] = koepfe[n].contains(e) ? QStringLiteral("+H%1").arg(e) : QStringLiteral("Zeile %1").arg(e);
        saetze << s;
    }
    return saetzeBytes(saetze);
}

} // namespace

class TestFachfolgeliste : public Listentestfall
{
    Q_OBJECT
private slots:
    void init()
    {
        Listentestfall::init();
        dateiSchreiben(t_->jahr.programm(CaptionsDateiName), titeldatei());
        GewaehlteSchulart = 1;
    }

    void rowsAndHeadingsOfEachForm_data()
    {
        QTest::addColumn<int>("schulart");
        QTest::addColumn<int>("positionen");
        QTest::addColumn<QList<int>>("vor");    // positions with a heading before them
        QTest::addColumn<QList<int>>("zeilen"); // the headings' rows in the titles record
        QTest::newRow("Realschule") << 1 << 30 << QList<int>{1, 21, 24, 26} << QList<int>{1, 22, 26, 29};
        QTest::newRow("Hauptschule") << 2 << 31 << QList<int>{1, 22, 25, 29} << QList<int>{1, 23, 27, 32};
        QTest::newRow("Werkrealschule as Hauptschule")
            << 5 << 31 << QList<int>{1, 22, 25, 29} << QList<int>{1, 23, 27, 32};
        QTest::newRow("Förderschule") << 3 << 30 << QList<int>{1, 22, 28} << QList<int>{1, 23, 30};
        QTest::newRow("Grundschule") << 4 << 31 << QList<int>{1, 22, 25, 29} << QList<int>{1, 23, 27, 32};
    }
    void rowsAndHeadingsOfEachForm()
    {
        QFETCH(int, schulart);
        QFETCH(int, positionen);
        QFETCH(QList<int>, vor);
        QFETCH(QList<int>, zeilen);
        GewaehlteSchulart = int16_t(schulart);
        // The last position filled in all three orders; a subject beyond it is never printed.
        subjectsWrite(
            {folgefach("Ab", QString::number(positionen), QString::number(positionen), QString::number(positionen)),
             folgefach("Zu", QString::number(positionen + 1))});
        const Aufzeichnungsziel d = listeAufzeichnen(5);
        const double zeile = 246.0 / (positionen + 4); // 7.235 mm for 30 positions, 7.029 for 31
        QCOMPARE(ZeilenHoehe, float(zeile));
        QVERIFY(d.textSuchen(QStringLiteral("Fachfolgen Schulamtsformular")).fett);
        for (int h = 0; h < vor.size(); ++h) {
            const Zeichenbefehl kopf = d.textSuchen(QStringLiteral("H%1").arg(zeilen[h]));
            QVERIFY(kopf.fett);
            QCOMPARE(kopf.x1 - 20, 7.0);
            QVERIFY(qAbs(seitenY(kopf) - (21 + (vor[h] + h) * zeile - zeile / 4)) < 1e-3);
        }
        // Position i lies i + (headings up to it) rows down; the last one ends on the frame's edge
        // (the Förderschule's last row stays free).
        const double unten = 21 + (positionen + vor.size()) * zeile;
        const Zeichenbefehl nr = d.textSuchen(QStringLiteral("%1)").arg(positionen));
        QVERIFY(qAbs(Aufzeichnungsziel::rechtesEnde(nr) - 20 - 7) < 1e-4);
        QCOMPARE(nr.groesse, 10.0);
        QVERIFY(qAbs(seitenY(nr) - (unten - zeile / 4)) < 1e-3);
        QVERIFY(d.textSuchen(QStringLiteral("%1)").arg(positionen + 1)).text.isEmpty());
        QVERIFY(d.textSuchen(QStringLiteral("Zu")).text.isEmpty());
        QList<double> ab;
        for (const Zeichenbefehl& b : d.texte())
            if (b.text == QLatin1String("Ab"))
                ab << b.x1 - 20;
        QCOMPARE(ab, QList<double>({9, 69, 129}));
        QCOMPARE(d.textSuchen(QStringLiteral("Fach Ab")).x1 - 20, 21.0);
        // One rule under every heading and every position.
        QList<double> regeln;
        for (const Zeichenbefehl& l : d.linien())
            if (l.y1 == l.y2 && l.y1 - 10 > 21.01)
                regeln << l.y1 - 10;
        QCOMPARE(regeln.size(), positionen + vor.size());
        QVERIFY(qAbs(regeln.last() - unten) < 1e-3);
        QVERIFY(t_->dialoge.gezeigt.isEmpty());
    }

    void positionsAreReadByValueAndClashesAreShown()
    {
        const CaptionsSatz titel = Satzcodec::leer<CaptionsSatz>();
        const auto zeilen = FachfolgeZeilen({folgefach("D", "1 ", "2"), folgefach("M", "02"), folgefach("E", " 3"),
                                             folgefach("Ku", "1", "0"), folgefach("", "4"), folgefach("Bio", "  ")},
                                            titel, FachfolgeformVon(1));
        QCOMPARE(zeilen.size(), size_t(30));
        const auto folge1 = [&](int position) {
            QStringList kurz;
            for (const Folgefach& f : zeilen[size_t(position - 1)].faecher[0])
                kurz << f.kurz;
            return kurz;
        };
        QCOMPARE(folge1(1), QStringList({"D", "Ku"}));
        QCOMPARE(folge1(2), QStringList{"M"});
        QCOMPARE(folge1(3), QStringList{"E"});
        QVERIFY(folge1(4).isEmpty()); // a record without abbreviation is no subject
        QCOMPARE(zeilen[1].faecher[1].size(), size_t(1));
        QCOMPARE(FolgeEintrag(zeilen[0].faecher[0]),
                 std::make_pair(QStringLiteral("D"), QStringLiteral("Fach D (auch: Ku)")));
        QCOMPARE(FolgeEintrag(zeilen[1].faecher[0]), std::make_pair(QStringLiteral("M"), QStringLiteral("Fach M")));

        // On the page the clash stands in the row of its position.
        subjectsWrite({folgefach("D", "1 "), folgefach("Ku", "1")});
        const Aufzeichnungsziel d = listeAufzeichnen(5);
        const Zeichenbefehl name = d.textSuchen(QStringLiteral("Fach D (auch: Ku)"));
        QCOMPARE(name.x1 - 20, 21.0);
        QVERIFY(qAbs(seitenY(name) - (21 + 2 * 246.0 / 34 - 246.0 / 34 / 4)) < 1e-3);
    }

    void missingTitlesFileIsReported()
    {
        QFile::remove(t_->jahr.programm(CaptionsDateiName));
        subjectsWrite({folgefach("D", "1")});
        const Aufzeichnungsziel d = listeAufzeichnen(5);
        QCOMPARE(t_->dialoge.gezeigt.size(), 1);
        QVERIFY(t_->dialoge.letzterText().contains(QStringLiteral("Captions.PVQ")));
        QVERIFY(t_->dialoge.letzterText().contains(QStringLiteral("fehlt")));
        QCOMPARE(t_->dialoge.gezeigt.first().titel, QStringLiteral("Hinweis..."));
        // The positions are printed all the same, in their places.
        QVERIFY(qAbs(seitenY(d.textSuchen(QStringLiteral("D"))) - (21 + 2 * 246.0 / 34 - 246.0 / 34 / 4)) < 1e-3);
        QVERIFY(!d.textSuchen(QStringLiteral("30)")).text.isEmpty());
        QVERIFY(!QFile::exists(t_->jahr.programm(CaptionsDateiName)));
        QCOMPARE(d.protokoll.count(QStringLiteral("EndDoc")), 1);
    }

    void subjectOrderIntoPdf()
    {
        subjectsWrite({folgefach("D", "1", "3"), folgefach("Ku", "1")});
        const QString datei = t_->jahr.daten(QStringLiteral("Fachfolgen.pdf"));
        ListeAlsPdf(datei, 5, 0, DateinummerProfil);
        const Pdfinhalt pdf = pdfLesen(datei);
        QVERIFY2(pdf.fehler.isEmpty(), qPrintable(pdf.fehler));
        QCOMPARE(pdf.seiten, 1);
        for (const char* text : {"Fachfolgen Schulamtsformular", "Folge 3", "H22", "Fach D (auch: Ku)", "30)"})
            QVERIFY2(pdf.text.contains(QString::fromUtf8(text)), qPrintable(pdf.text));
    }

private:
    void subjectsWrite(const QList<FachSatz>& liste)
    {
        QList<FachSatz> saetze = liste;
        while (saetze.size() < FachSatz::Anzahl)
            saetze << gespeichert(fach(QString()));
        t_->listendatei(PfadFRS, saetze);
    }
};

QTEST_MAIN(TestFachfolgeliste)
#include "tst_Fachfolgeliste.moc"
