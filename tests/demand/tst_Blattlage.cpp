// The layout of every teacher-demand sheet as a secretary sees it on a 1024 x 768 screen: each
// sheet scaled to the screen fits it, every control shown lies whole inside the window, no two
// controls shown cover each other beyond a shared border line, every input box is framed, and
// every caption fits its control.

#include "platform/SkriptDialoge.h"
#include "tests/demand/Blattzeilen.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Jahresumgebung.h"

#include <QFile>
#include <QPointer>
#include <QScreen>
#include <QtTest>
#include <functional>
#include <memory>

using namespace Testhilfen;

namespace {

// Neighbouring cells may share their border lines: up to two pixels of the design, scaled.
constexpr int Randlinie = 3;

// The control's rectangle in the window, and whether every widget that holds it shows it whole.
QRect imFenster(const QWidget* w, const QWidget* fenster, bool& ganz)
{
    QRect r(w->mapTo(fenster, QPoint(0, 0)), w->size());
    ganz = true;
    for (const QWidget* h = w->parentWidget(); h; h = h->parentWidget()) {
        const QRect halter = h == fenster ? fenster->rect() : QRect(h->mapTo(fenster, QPoint(0, 0)), h->size());
        ganz = ganz && halter.contains(r);
        if (h == fenster)
            break;
    }
    return r;
}

} // namespace

class TestBlattlage : public QObject
{
    Q_OBJECT

    std::unique_ptr<Jahresumgebung> umgebung_;
    std::unique_ptr<SkriptDialoge> dialoge_;
    QPointer<Bedarfsfenster> f_;
    int16_t schulartVorher_ = 0;

private slots:
    void init()
    {
        umgebung_ = std::make_unique<Jahresumgebung>(QDate(2026, 10, 1));
        dialoge_ = std::make_unique<SkriptDialoge>();
        schulartVorher_ = GewaehlteSchulart;
    }
    void cleanup()
    {
        if (f_)
            f_->entladen();
        Testhilfen::entladeneFreigeben();
        dialoge_.reset();
        umgebung_.reset();
        GewaehlteSchulart = schulartVorher_;
    }

    void sheetFitsTheScreenWithEveryControlWholeAndApart_data() { Blattzeilen::vierBlaetter(); }
    void sheetFitsTheScreenWithEveryControlWholeAndApart()
    {
        QFETCH(Oeffner, oeffnen);
        QFETCH(QStringList, nurImDruck);
        f_ = oeffnen();
        QVERIFY(Testhilfen::aktivieren(f_));
        QCOMPARE(f_->screen()->geometry().size(), QSize(1024, 768));
        QVERIFY2(f_->width() <= 1024 && f_->height() <= 768,
                 qPrintable(QStringLiteral("%1x%2").arg(f_->width()).arg(f_->height())));

        const QList<QWidget*> kontrollen = gezeigteKontrollen(f_);
        QVERIFY(kontrollen.size() > 100);
        QStringList abgeschnitten, ueberdeckt, zuEng, ohneRahmen;
        QList<QRect> orte;
        for (QWidget* w : kontrollen) {
            bool ganz = true;
            orte << imFenster(w, f_, ganz);
            if (!ganz && !nurImDruck.contains(w->objectName()))
                abgeschnitten << beschreibung(w, orte.last());
            // An input box is told from a label by its frame.
            if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->hasFrame())
                ohneRahmen << e->objectName();
        }
        zuEng = abgeschnitteneBeschriftungen(f_);
        for (qsizetype i = 0; i < kontrollen.size(); ++i)
            for (qsizetype j = i + 1; j < kontrollen.size(); ++j) {
                const QRect schnitt = orte[i].intersected(orte[j]);
                if (schnitt.width() > Randlinie && schnitt.height() > Randlinie)
                    ueberdeckt << beschreibung(kontrollen[i], orte[i]) + QStringLiteral(" / ") +
                                      beschreibung(kontrollen[j], orte[j]);
            }
        QVERIFY2(abgeschnitten.isEmpty(), qPrintable(abgeschnitten.join(QStringLiteral("; "))));
        QVERIFY2(ueberdeckt.isEmpty(), qPrintable(ueberdeckt.join(QStringLiteral("; "))));
        QVERIFY2(zuEng.isEmpty(), qPrintable(zuEng.join(QStringLiteral("; "))));
        QVERIFY2(ohneRahmen.isEmpty(), qPrintable(ohneRahmen.join(QStringLiteral("; "))));
    }
};

// Offscreen on one screen of 1024 x 768 at 96 dpi, as the secretary's.
int main(int argc, char** argv)
{
    return Testhilfen::mitBildschirm1024(argc, argv, [](int n, char** args) {
        QApplication app(n, args);
        TestBlattlage test;
        QTEST_SET_MAIN_SOURCE_PATH
        return QTest::qExec(&test, n, args);
    });
}

#include "tst_Blattlage.moc"
