// Every timetable, overall and occupancy plan, the gap timetable and the school office form of a
// school year at full capacity (six entries in every slot, lessons coupled across four classes),
// drawn on the recording printer: no text of a cell runs into another text, across a column line
// or onto a row line, however long its class list grows.

#include "bench/Vollesjahr.h"
#include "core/Jahresdateien.h"
#include "core/Programmstart.h"
#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Textroutinen.h"
#include "platform/SkriptDialoge.h"
#include "printing/Gesamtplaene.h"
#include "printing/Hohlstundenplan.h"
#include "printing/ModDruck.h"
#include "printing/Planauftrag.h"
#include "printing/Schulamtsformular.h"
#include "tests/printing/Listentest.h"

#include <QtTest>

namespace {

// A4 as a printer with no unprintable margin reports it.
Aufzeichnungsziel drucker()
{
    Aufzeichnungsziel d(600, true);
    d.daten.druckbarBreite = 210 / 25.4 * 600;
    d.daten.druckbarHoehe = 297 / 25.4 * 600;
    return d;
}

QStringList fehlerDerSeiten(const Aufzeichnungsziel& d, const QList<QRectF>& bereiche)
{
    QStringList fehler;
    for (qsizetype p = 0; p < d.seiten.size(); ++p)
        for (const QString& f : kollisionen(d.seiten[p], {bereiche, true}))
            fehler << QStringLiteral("page %1: ").arg(p + 1) + f;
    return fehler;
}

} // namespace

class TestPlanzellen : public QObject
{
    Q_OBJECT

    QStringList kuerzel(int16_t art) const
    {
        QStringList k;
        if (art == 11 || art == 14 || art == 18 || art == 22) {
            for (int i = 0; i < Vollesjahr::Klassen; ++i)
                k << Trimmen(jahr_->klassen[size_t(i)].Kurz);
        } else if (art == 13 || art == 16 || art == 20) {
            for (const RaumSatz& r : DateiLesenUndSchliessen<RaumSatz>(RaumdateiOeffnen(0)))
                if (!IstLeer(r.Kurz))
                    k << Trimmen(r.Kurz);
        } else {
            for (int n = 1; n <= Vollesjahr::Lehrer; ++n)
                k << Vollesjahr::lehrerKurz(n);
        }
        return k;
    }

private slots:
    void initTestCase()
    {
        dialoge_ = std::make_unique<SkriptDialoge>();
        jahr_ = std::make_unique<Vollesjahr>();
        Graueinfaerbung = true;
    }
    void cleanupTestCase()
    {
        jahr_.reset();
        dialoge_.reset();
    }
    void cleanup()
    {
        DinA6 = false;
        AlleDateienSchliessen();
    }

    void timetableTextsStayInTheirCells_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<bool>("dinA6");
        QTest::addColumn<bool>("nullstunde");
        QTest::addColumn<QList<QRectF>>("zellen"); // page millimetres of the rows, times included
        QTest::newRow("class plans") << 11 << false << false << QList<QRectF>{{0, 51, 170, 210}};
        QTest::newRow("class plans, mit Nullstunde") << 11 << false << true << QList<QRectF>{{0, 51, 170, 210.1}};
        QTest::newRow("teacher plans") << 12 << false << false << QList<QRectF>{{0, 82, 170, 143}};
        QTest::newRow("teacher plans four to a page")
            << 12 << true << false
            << QList<QRectF>{{0, 13, 89, 121}, {105, 13, 89, 121}, {0, 158, 89, 121}, {105, 158, 89, 121}};
        QTest::newRow("room plans") << 13 << false << false << QList<QRectF>{{0, 89, 170, 152}};
    }
    void timetableTextsStayInTheirCells()
    {
        QFETCH(int, art);
        QFETCH(bool, dinA6);
        QFETCH(bool, nullstunde);
        QFETCH(QList<QRectF>, zellen);
        DinA6 = dinA6;
        // A printer's documents follow each other on one recorded page: a job per sheet.
        const QStringList alle = kuerzel(int16_t(art));
        const int schritt = dinA6 ? 4 : 1;
        QStringList fehler;
        for (int von = 0; von < alle.size(); von += schritt) {
            Aufzeichnungsziel d = drucker();
            PlaeneDrucken({int16_t(art), alle.mid(von, schritt), nullstunde}, d);
            for (const QString& f : fehlerDerSeiten(d, zellen))
                fehler << alle[von] + QStringLiteral(": ") + f;
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.mid(0, 20).join(QLatin1Char('\n'))));
    }

    void overallAndOccupancyTextsStayInTheirCells_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QRectF>("zellen"); // page millimetres of the heading band and the rows
        QTest::newRow("overall class plan") << 14 << QRectF(0, 10, 280, 12 + 11 * 15.5);
        QTest::newRow("overall teacher plan") << 15 << QRectF(0, 10, 280, 12 + 11 * 12);
        QTest::newRow("overall room plan") << 16 << QRectF(0, 10, 280, 12 + 11 * 12);
        QTest::newRow("substitution aid plan") << 18 << QRectF(0, 24, 280, 12 + 11 * 12);
        QTest::newRow("occupancy of rooms") << 20 << QRectF(0, 26, 280, 11 * 14);
        QTest::newRow("occupancy of teachers") << 21 << QRectF(0, 26, 280, 11 * 14);
        QTest::newRow("occupancy of classes") << 22 << QRectF(0, 26, 280, 11 * 14);
    }
    void overallAndOccupancyTextsStayInTheirCells()
    {
        QFETCH(int, art);
        QFETCH(QRectF, zellen);
        DruckArt = int16_t(art);
        DruckTage = {0, 1, 2, 3, 4, 5};
        DruckUeberschrift = QStringLiteral("Belegung");
        const QStringList alle = kuerzel(int16_t(art));
        // The overall plans take every item at once; an occupancy plan four at a time.
        const int schritt = art >= 20 ? 4 : int(DruckAuswahl.size()) - 1;
        QStringList fehler;
        for (int von = 0; von < alle.size(); von += schritt) {
            DruckAuswahl = {};
            for (int i = 0; i < schritt && von + i < alle.size(); ++i)
                DruckAuswahl[size_t(i + 1)] = alle[von + i];
            Aufzeichnungsziel d = drucker();
            SeiteEinrichtenOffen = true;
            GesamtplanDrucken(d);
            for (const QString& f : fehlerDerSeiten(d, {zellen}))
                fehler << alle[von] + QStringLiteral("…: ") + f;
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.mid(0, 20).join(QLatin1Char('\n'))));
    }

    void gapTimetableTextsStayInTheirCells()
    {
        Aufzeichnungsziel d = drucker();
        SeiteEinrichtenOffen = true;
        HohlstundenplanDrucken(true, d);
        const QStringList fehler = fehlerDerSeiten(d, {QRectF(0, 29, 180, 240)});
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.mid(0, 20).join(QLatin1Char('\n'))));
    }

    void schoolOfficeFormCellsStayInTheirCells()
    {
        // Every teacher's form: the cells of the teacher plan (up to two entries of long class
        // lists) and of the class plan.
        QStringList alle;
        for (int n = 1; n <= Vollesjahr::Lehrer; ++n)
            alle << Vollesjahr::lehrerKurz(n);
        QStringList fehler;
        for (const QString& kurz : std::as_const(alle)) {
            Aufzeichnungsziel d = drucker();
            SeiteEinrichtenOffen = true;
            for (int i = 0; i < 4; ++i)
                dialoge_->antworten << Antwort::Ja;
            SchulamtsformulareDrucken({kurz}, 1, d);
            dialoge_->antworten.clear();
            for (const QString& f : fehlerDerSeiten(d, {QRectF(99, 46.9, 90, 74.1), QRectF(99, 137.9, 90, 131.1)}))
                fehler << kurz + QStringLiteral(": ") + f;
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.mid(0, 20).join(QLatin1Char('\n'))));
    }

private:
    std::unique_ptr<SkriptDialoge> dialoge_;
    std::unique_ptr<Vollesjahr> jahr_;
};

QTEST_MAIN(TestPlanzellen)
#include "tst_Planzellen.moc"
