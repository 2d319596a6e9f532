// The start of the program to its main menu shown, beside a bare Qt program that shows one window:
// each started anew as a process of its own, offscreen and, as users see it, mapped on an X
// display with a window manager.

#include "bench/Messung.h"
#include "bench/Vollesjahr.h"

#include "app/Fensteranmeldung.h"
#include "app/FrmHauptmenue.h"
#include "core/Dialogdienst.h"
#include "core/Programm.h"
#include "platform/Bilderthema.h"
#include "platform/Fensterhilfen.h"
#include "platform/QtDialoge.h"
#include "tests/support/Satzbau.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>
#include <QTranslator>
#include <QWindow>
#include <memory>
#include <unistd.h>

namespace {

// Until the window is on the screen; then the process ends at once (its teardown is no part of
// a start).
[[noreturn]] void gezeigtBeenden(QWidget* w)
{
    while (!w->isVisible() || !w->windowHandle() || !w->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    ::_exit(0);
}

// As main does it.
int programmStart(int argc, char** argv, const QString& programmordner)
{
    EreignisschleifeEinrichten();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QTranslator qtTexte;
    if (qtTexte.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexte);
    FensterAnmelden();
    BilderEinrichten();
    SchriftEinrichten();
    QtDialoge dialoge;
    DialogeSetzen(&dialoge);
    auto* menue = new FrmHauptmenü(programmordner);
    if (!menue->gestartet())
        return 1;
    menue->anzeigen();
    gezeigtBeenden(menue);
}

// A Qt program with one window of buttons, as large as the menu: the menu's 800 x 600 design
// scaled to the screen as every window is (1024 x 768 on the display, unscaled offscreen).
int leeresProgramm(int argc, char** argv, const QString&)
{
    QApplication app(argc, argv);
    const QRect schirm = QGuiApplication::primaryScreen()->geometry();
    const double fx = schirm.width() / 800.0, fy = schirm.height() / 600.0;
    const auto mass = [&](int x, int y, int b, int h) {
        return QRect(qRound(x * fx), qRound(y * fy), qRound(b * fx), qRound(h * fy));
    };
    auto* w = new QWidget;
    w->setWindowTitle(QStringLiteral("Velmora"));
    w->resize(mass(0, 0, 800, 600).size());
    for (int i = 0; i < 20; ++i)
        (new QPushButton(QStringLiteral("Knopf %1").arg(i), w))->setGeometry(mass(210, 40 + i * 26, 380, 24));
    w->show();
    gezeigtBeenden(w);
}

const bool kinder =
    KindAnmelden(QStringLiteral("start"), programmStart) && KindAnmelden(QStringLiteral("leer"), leeresProgramm);

// A private X server with a window manager, started as tests/anzeige/mitX.sh starts one: Xvfb on
// the first free display from a random start, then openbox, ready once it has claimed the screen
// (started once more when it ended before). Started on first use, ended with the figure.
class Anzeige
{
public:
    static bool vorhanden()
    {
        for (const char* p : {"Xvfb", "openbox", "xprop"})
            if (QStandardPaths::findExecutable(QLatin1String(p)).isEmpty())
                return false;
        return true;
    }
    // The display's name (":NNN"); empty when none could be started.
    QString name()
    {
        if (name_.isEmpty() && !versucht_) {
            versucht_ = true;
            starten();
        }
        return name_;
    }
    void beenden()
    {
        for (QProcess* p : {&openbox_, &xvfb_}) {
            p->terminate();
            p->waitForFinished(5000);
        }
        name_.clear();
    }
    ~Anzeige() { beenden(); }

private:
    void starten()
    {
        for (int versuch = 0; versuch < 40 && name_.isEmpty(); ++versuch) {
            const int nr = 200 + int(QRandomGenerator::global()->bounded(400));
            const QString sockel = QStringLiteral("/tmp/.X11-unix/X%1").arg(nr);
            if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(nr)) || QFileInfo::exists(sockel))
                continue;
            xvfb_.start(QStringLiteral("Xvfb"),
                        {QStringLiteral(":%1").arg(nr), QStringLiteral("-screen"), QStringLiteral("0"),
                         QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
            xvfb_.waitForStarted(5000);
            for (int i = 0; i < 50 && !QFileInfo::exists(sockel) && xvfb_.state() == QProcess::Running; ++i)
                QThread::msleep(100);
            if (xvfb_.state() == QProcess::Running && QFileInfo::exists(sockel)) {
                name_ = QStringLiteral(":%1").arg(nr);
            } else {
                xvfb_.kill();
                xvfb_.waitForFinished(5000);
            }
        }
        if (name_.isEmpty())
            return;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("DISPLAY"), name_);
        openbox_.setProcessEnvironment(umgebung);
        for (int start = 0; start < 2; ++start) {
            openbox_.start(QStringLiteral("openbox"), {});
            openbox_.waitForStarted(5000);
            for (int i = 0; i < 200 && openbox_.state() == QProcess::Running; ++i) {
                QProcess xprop;
                xprop.setProcessEnvironment(umgebung);
                xprop.start(QStringLiteral("xprop"),
                            {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
                xprop.waitForFinished(5000);
                if (xprop.readAllStandardOutput().contains("window id"))
                    return;
                QThread::msleep(100);
            }
            openbox_.terminate();
            openbox_.waitForFinished(5000);
        }
        beenden(); // no window manager took the display
    }

    QProcess xvfb_, openbox_;
    QString name_;
    bool versucht_ = false;
};

// `anzeige`: the X display to start on; empty, offscreen.
void starten(const QString& kind, const QString& argument, const QString& anzeige = QString())
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The bare program runs as Qt starts one; the program chooses its event loop itself.
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(QStringLiteral("QT_NO_GLIB"));
    if (!anzeige.isEmpty()) {
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        umgebung.insert(QStringLiteral("DISPLAY"), anzeige);
    }
    p.setProcessEnvironment(umgebung);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--kind"), kind, argument});
    p.waitForFinished(60000);
}

const bool angemeldet = FigurenAnmelden(20, [](Vollesjahr& jahr) {
    Testhilfen::profilAblegen(jahr.umgebung(), Testhilfen::beispielprofil(DatenPfad));
    const QString ordner = jahr.umgebung().programm(QString());
    std::vector<Figur> figuren{
        {"start-up to the main menu shown", [ordner] { starten(QStringLiteral("start"), ordner); },
         "a bare Qt program showing one window", [] { starten(QStringLiteral("leer"), QString()); },
         Ziel::bodenMal(1.3)},
    };
    // As users see it: on a real display, with a window manager. Without one the figure says so.
    const QString aufX = QStringLiteral("start-up to the main menu mapped on an X display");
    auto anzeige = std::make_shared<Anzeige>();
    const QString fehlt = !Anzeige::vorhanden()       ? QStringLiteral("Xvfb, openbox or xprop missing")
                          : anzeige->name().isEmpty() ? QStringLiteral("no X display could be started")
                                                      : QString();
    if (!fehlt.isEmpty()) {
        QTextStream(stdout) << aufX.leftJustified(58) << QStringLiteral("   skipped: ") << fehlt << Qt::endl;
        return figuren;
    }
    const QString x = anzeige->name();
    figuren.push_back({aufX, [ordner, x] { starten(QStringLiteral("start"), ordner, x); },
                       "a bare Qt program mapping one window there",
                       [x] { starten(QStringLiteral("leer"), QString(), x); }, Ziel::bodenMal(1.3),
                       // The display lives as long as the figure.
                       [anzeige] {}, [anzeige] { anzeige->beenden(); }});
    return figuren;
});

} // namespace
