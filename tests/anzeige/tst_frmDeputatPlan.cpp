// The teaching-load form on a real X server with a window manager (1024 x 768): where a click into
// the planned rows lands, a subject the subject file lacks refused with the real pick list, the
// teacher arrow held with a change pending, a real click into the teacher field that asks first
// and then takes the typed teacher, and the form with its frame and every caption on the screen.

#include "core/Schuljahr.h"
#include "planning/frmDeputatPlan.h"
#include "tests/support/Echtboxen.h"
#include "tests/support/Fenstertest.h"
#include "tests/support/Fensterumgebung.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Satzbau.h"
#include "tests/support/Testhilfen.h"
#include "tests/support/Xbedienung.h"

#include <QtTest>

using namespace Qt::StringLiterals;

using Xbedienung::xdotool;

class TestFrmDeputatPlanX : public QObject, Echtfensterumgebung<frmDeputatPlan>
{
    Q_OBJECT

    // No paid hours and 13.5 hours of old balance: -13,5 open hours.
    static Testhilfen::Konto muellerKonto()
    {
        Testhilfen::Konto k;
        k.bezahlt = u" 0.0"_s;
        k.ausgleichAlt = u"13.5"_s;
        return k;
    }

private slots:
    void init()
    {
        umgebungAnlegen();
        Testhilfen::dateiSchreiben(
            PfadLEH, saetzeBytes(QList<LehrerSatz>{Testhilfen::lehrerMitKonto(u"Mü"_s, 1, muellerKonto()),
                                                   Testhilfen::lehrer(u"Ba"_s), Testhilfen::lehrer(u"Sc"_s),
                                                   Testhilfen::lehrer(u"L07"_s)}));
        Testhilfen::dateiSchreiben(PfadDAT, saetzeBytes(QList<KlasseSatz>{Testhilfen::klasse(u"7a"_s)}));
        Testhilfen::dateiSchreiben(PfadFRS, saetzeBytes(QList<FachSatz>{Testhilfen::fach(u"M"_s, u"Mathematik"_s),
                                                                        Testhilfen::fach(u"D"_s, u"Deutsch"_s)}));
        Echtboxen::gezeigt().clear();
        f_ = new frmDeputatPlan;
        f_->anzeigen();
        QVERIFY(QTest::qWaitForWindowActive(f_));
    }
    void cleanup() { umgebungAbbauen(); }

    void clickIntoALaterRowLandsInTheFirstEmptyOne()
    {
        QTest::mouseClick(feld(u"tbFach_5"_s), Qt::LeftButton);
        QVERIFY(Echtboxen::fokusAbwarten(feld(u"tbFach_1"_s)));
        QTest::keyClicks(feld(u"tbFach_1"_s), u"M"_s);
        QTest::mouseClick(feld(u"tbKlasse3_1"_s), Qt::LeftButton);
        QVERIFY(Echtboxen::fokusAbwarten(feld(u"tbKlasse1_1"_s)));
        QCOMPARE(f_->tbFach(1)->text(), u"M"_s);
    }

    void unknownSubjectKeepsTheFocusWithThePickList()
    {
        QTest::mouseClick(feld(u"tbFach_1"_s), Qt::LeftButton);
        QVERIFY(Echtboxen::fokusAbwarten(feld(u"tbFach_1"_s)));
        QTest::keyClicks(feld(u"tbFach_1"_s), u"XY"_s);
        Echtboxen::antworten(u"Fertig"_s);
        QTest::keyClick(feld(u"tbFach_1"_s), Qt::Key_Tab);
        QTRY_COMPARE(Echtboxen::offen(), 0);
        QVERIFY(Echtboxen::fokusAbwarten(feld(u"tbFach_1"_s)));
        QCOMPARE(feld(u"tbFach_1"_s)->selectedText(), u"XY"_s);
        // The placeholder is refused the same way.
        QTest::keyClicks(feld(u"tbFach_1"_s), u"---"_s);
        Echtboxen::antworten(u"Fertig"_s);
        QTest::keyClick(feld(u"tbFach_1"_s), Qt::Key_Tab);
        QTRY_COMPARE(Echtboxen::offen(), 0);
        QVERIFY(Echtboxen::fokusAbwarten(feld(u"tbFach_1"_s)));
        QCOMPARE(Echtboxen::gezeigt().size(), 2);
    }

    void scrollArrowAsksOncePerChangeOfTeacher_data()
    {
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("lehrer");
        QTest::newRow("Abbrechen keeps the teacher") << u"Abbrechen"_s << 1 << u"Mü  "_s;
        QTest::newRow("Nein goes one teacher on") << u"Nein"_s << 2 << u"Ba  "_s;
    }
    void scrollArrowAsksOncePerChangeOfTeacher()
    {
        QFETCH(QString, antwort);
        QTest::mouseClick(f_->lbDeputat(1), Qt::LeftButton);
        QVERIFY(f_->geaendert());
        Echtboxen::antworten(antwort);
        // Held well beyond the arrow's repeat delay.
        Echtboxen::pfeilHalten(f_->scrLehrer, 1500);
        QTest::qWait(200);
        QCOMPARE(Echtboxen::gezeigt(), QStringList{u"Sollen die Änderungen gespeichert werden?"_s});
        QTEST(f_->scrLehrer->value(), "position");
        QTEST(f_->tbLehrer->text(), "lehrer");
        QCOMPARE(int(f_->LehrNrDep), f_->scrLehrer->value());
    }

    void realClickIntoTheTeacherAsksAndThenTakesTheTypedTeacher_data()
    {
        QTest::addColumn<int>("taste");
        QTest::newRow("Ja by Enter") << int(Qt::Key_Return);
        QTest::newRow("Nein by Esc") << int(Qt::Key_Escape);
    }
    void realClickIntoTheTeacherAsksAndThenTakesTheTypedTeacher()
    {
        if (QStandardPaths::findExecutable(u"xdotool"_s).isEmpty())
            QSKIP("xdotool missing");
        QFETCH(int, taste);
        QTest::mouseClick(f_->lbDeputat(1), Qt::LeftButton);
        QVERIFY(f_->geaendert());
        // The question opens while the click's press is still being handled; its release reaches
        // the X server's queue before the box shows.
        Echtboxen::tasteDruecken(taste);
        const QPoint mitte = f_->tbLehrer->mapToGlobal(f_->tbLehrer->rect().center());
        QVERIFY(xdotool({u"mousemove"_s, QString::number(mitte.x()), QString::number(mitte.y()), u"click"_s, u"1"_s}));
        QTRY_COMPARE(Echtboxen::offen(), 0);
        QCOMPARE(Echtboxen::gezeigt(), QStringList{u"Sollen die Änderungen gespeichert werden?"_s});
        QVERIFY(Echtboxen::fokusAbwarten(f_->tbLehrer));
        QTest::qWait(200);
        QVERIFY(xdotool({u"type"_s, u"--delay"_s, u"60"_s, u"L07"_s}));
        QVERIFY(xdotool({u"key"_s, u"Return"_s}));
        QTRY_COMPARE(int(f_->LehrNrDep), 4);
        QCOMPARE(f_->tbLehrer->text(), u"L07 "_s);
    }

    // Every value the form shows stands whole in its label, the open hours' sign first of all
    // ("-13,5" read "13,5" on a 1280 screen): no text reaches the edge of its label's inside that
    // it grows towards, where the frame hides it.
    void everyValueStandsWholeInItsLabel()
    {
        QCOMPARE(f_->lbDeputat(7)->text(), u"-13,5"_s);
        QStringList abgeschnitten;
        for (Beschriftung* l : f_->findChildren<Beschriftung*>()) {
            if (!l->isVisible() || l->text().trimmed().isEmpty())
                continue;
            const QImage bild = l->grab().toImage();
            const qreal dpr = bild.devicePixelRatio();
            const QRect innen = l->contentsRect();
            const QColor grund = bild.pixelColor(int(innen.left() * dpr), int(innen.top() * dpr));
            // The edge a text grows towards as it gets wider.
            QList<int> raender;
            if (!(l->alignment() & Qt::AlignLeft))
                raender << innen.left();
            if (!(l->alignment() & Qt::AlignRight))
                raender << innen.right();
            for (int x : raender)
                for (int y = innen.top(); y <= innen.bottom(); ++y)
                    if (bild.pixelColor(int(x * dpr), int(y * dpr)) != grund) {
                        abgeschnitten << u"%1 \"%2\""_s.arg(l->objectName(), l->text());
                        y = innen.bottom();
                    }
        }
        QVERIFY2(abgeschnitten.isEmpty(), qPrintable(abgeschnitten.join(u"; "_s)));
    }

    void formFitsTheScreenWithItsFrameAndEveryCaption()
    {
        QCOMPARE(f_->screen()->geometry().size(), QSize(1024, 768));
        QCOMPARE(Testhilfen::rahmenAusserhalb(f_), QString());
        QVERIFY(f_->frameGeometry().height() > f_->height()); // framed by the window manager
        // Every caption fits its control; a row title may lose only its trailing dots.
        QStringList zuEng;
        for (QWidget* w : f_->findChildren<QWidget*>()) {
            QString text;
            int platzBreite = w->width();
            if (auto* l = qobject_cast<QLabel*>(w); l && !qobject_cast<Beschriftung*>(l)) {
                text = l->text();
                platzBreite = l->contentsRect().width();
            } else if (auto* k = qobject_cast<QPushButton*>(w)) {
                text = k->text();
                platzBreite = k->width() - 8;
            } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
                text = g->title();
                platzBreite = g->width() - 16;
            }
            while (text.endsWith(u'.') && w->objectName().startsWith(u"lbBeschriftung"_s))
                text.chop(1);
            text = text.trimmed();
            if (text.isEmpty())
                continue;
            const int breite = w->fontMetrics().horizontalAdvance(text);
            if (breite > platzBreite)
                zuEng << u"%1 \"%2\" %3 > %4"_s.arg(w->objectName(), text).arg(breite).arg(platzBreite);
            // No value covers a title.
            if (w->objectName().startsWith(u"lbBeschriftung"_s))
                for (QWidget* n : w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                    if (n->objectName().startsWith(u"lbDeputat"_s) &&
                        QRect(w->x(), w->y() + 2, breite, w->height() - 4).intersects(n->geometry()))
                        zuEng << w->objectName() + u" covered by "_s + n->objectName();
        }
        QVERIFY2(zuEng.isEmpty(), qPrintable(zuEng.join(u"; "_s)));
    }
};

QTEST_MAIN(TestFrmDeputatPlanX)
#include "tst_frmDeputatPlan.moc"
