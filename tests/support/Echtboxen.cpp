#include "tests/support/Echtboxen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace Echtboxen {

namespace {

int& ausstehend()
{
    static int n = 0;
    return n;
}

QString boxText(QWidget* box)
{
    if (auto* m = qobject_cast<QMessageBox*>(box))
        return m->text();
    if (auto* e = qobject_cast<QInputDialog*>(box))
        return e->labelText();
    return box->windowTitle();
}

void wacheStarten();

// Answers queued together are given in turn, one box each: the answer whose turn it is acts
// on a box that no answer has acted on yet.
int& vergeben()
{
    static int n = 0;
    return n;
}
int& anDerReihe()
{
    static int n = 0;
    return n;
}
QPointer<QWidget>& zuletztBeantwortet()
{
    static QPointer<QWidget> box;
    return box;
}

// Polls for the modal window until it is active, then acts on it once.
void warten(std::function<void(QWidget*)> aktion)
{
    wacheStarten();
    ++ausstehend();
    zuletztBeantwortet() = nullptr; // a box answered before this answer was queued may be shown again
    const int nummer = vergeben()++;
    auto* uhr = new QTimer(qApp);
    auto versuche = std::make_shared<int>(0);
    QObject::connect(uhr, &QTimer::timeout, uhr, [uhr, versuche, aktion, nummer] {
        if (nummer != anDerReihe())
            return;
        QWidget* box = QApplication::activeModalWidget();
        if (box != zuletztBeantwortet())
            zuletztBeantwortet() = nullptr; // gone: a window shown again later is a new box
        if (!box || !box->isVisible() || QApplication::activeWindow() != box || box == zuletztBeantwortet()) {
            if (++*versuche > 500) { // 10 s
                uhr->deleteLater();
                uhr->stop();
                ++anDerReihe();
            }
            return;
        }
        uhr->stop();
        uhr->deleteLater();
        --ausstehend();
        ++anDerReihe();
        gezeigt() << boxText(box);
        QPointer<QWidget> beantwortet = box;
        zuletztBeantwortet() = box;
        aktion(box);
        // A box the answer did not close would block the test for good.
        QTimer::singleShot(5000, qApp, [beantwortet] {
            if (beantwortet && beantwortet->isVisible()) {
                qWarning("the box \"%s\" stayed open after its answer; closed", qPrintable(boxText(beantwortet)));
                // Noted, so that a test comparing the boxes shown sees that its answer did not act.
                gezeigt() << QStringLiteral("offen geblieben: ") + boxText(beantwortet);
                beantwortet->close();
            }
        });
    });
    uhr->start(20);
}

// A box nobody answers would block the test for good: after five seconds it is closed and
// noted as unexpected.
void wacheStarten()
{
    static QTimer* wache = nullptr;
    if (wache)
        return;
    wache = new QTimer(qApp);
    auto seit = std::make_shared<int>(0);
    auto letzte = std::make_shared<QPointer<QWidget>>();
    QObject::connect(wache, &QTimer::timeout, wache, [seit, letzte] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->isVisible() || ausstehend() > 0 || box != letzte->data()) {
            *letzte = box;
            *seit = 0;
            return;
        }
        if (++*seit >= 5) {
            gezeigt() << QStringLiteral("unerwartet: ") + boxText(box);
            box->close();
            *seit = 0;
        }
    });
    wache->start(1000);
}

} // namespace

QStringList& gezeigt()
{
    static QStringList liste;
    return liste;
}

int offen()
{
    return ausstehend();
}

void antworten(const QString& knopf)
{
    warten([knopf](QWidget* box) {
        for (QAbstractButton* b : box->findChildren<QAbstractButton*>()) {
            if (b->isVisible() && QString(b->text()).remove(QLatin1Char('&')) == knopf) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        }
        QStringList texte;
        for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
            texte << b->text();
        qWarning("no button %s in the box; it has: %s", qPrintable(knopf), qPrintable(texte.join(", ")));
        box->close();
    });
}

void tasteDruecken(int taste)
{
    warten([taste](QWidget* box) {
        // The box's own focused widget: the application's may still be the one left behind.
        QWidget* ziel = box->focusWidget() ? box->focusWidget() : box;
        QTest::keyClick(ziel, Qt::Key(taste));
    });
}

void eintippen(const QString& text)
{
    warten([text](QWidget* box) {
        QWidget* ziel = box->focusWidget() ? box->focusWidget() : box;
        if (auto* e = qobject_cast<QLineEdit*>(ziel))
            e->selectAll();
        QTest::keyClicks(ziel, text);
        QTest::keyClick(ziel, Qt::Key_Return);
    });
}

bool fokusAbwarten(QWidget* w, int ms)
{
    return QTest::qWaitFor([w] { return QApplication::focusWidget() == w; }, ms);
}

void pfeilHalten(QScrollBar* leiste, int ms)
{
    const QPoint pfeil = leiste->orientation() == Qt::Horizontal ? QPoint(leiste->width() - 4, leiste->height() / 2)
                                                                 : QPoint(leiste->width() / 2, leiste->height() - 4);
    QTest::mousePress(leiste, Qt::LeftButton, Qt::NoModifier, pfeil);
    QTest::qWait(ms);
    QTest::mouseRelease(leiste, Qt::LeftButton, Qt::NoModifier, pfeil);
}

} // namespace Echtboxen
