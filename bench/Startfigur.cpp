// The start of the program to its main menu shown, beside a bare Qt program that shows one window:
// each started anew as a process of its own.

#include "bench/Messung.h"
#include "bench/Vollesjahr.h"

#include "app/Fensteranmeldung.h"
#include "app/FrmHauptmenue.h"
#include "core/Dialogdienst.h"
#include "core/Programm.h"
#include "platform/Fensterhilfen.h"
#include "platform/QtDialoge.h"
#include "tests/support/Satzbau.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QTranslator>
#include <QWindow>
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
    SchriftEinrichten();
    QtDialoge dialoge;
    DialogeSetzen(&dialoge);
    auto* menue = new FrmHauptmenü(programmordner);
    if (!menue->gestartet())
        return 1;
    menue->anzeigen();
    gezeigtBeenden(menue);
}

// A Qt program with one window of buttons, as large as the menu.
int leeresProgramm(int argc, char** argv, const QString&)
{
    QApplication app(argc, argv);
    auto* w = new QWidget;
    w->setWindowTitle(QStringLiteral("Velmora"));
    w->resize(800, 600);
    for (int i = 0; i < 20; ++i)
        (new QPushButton(QStringLiteral("Knopf %1").arg(i), w))->setGeometry(210, 40 + i * 26, 380, 24);
    w->show();
    gezeigtBeenden(w);
}

const bool kinder =
    KindAnmelden(QStringLiteral("start"), programmStart) && KindAnmelden(QStringLiteral("leer"), leeresProgramm);

void starten(const QString& kind, const QString& argument)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The bare program runs as Qt starts one; the program chooses its event loop itself.
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(QStringLiteral("QT_NO_GLIB"));
    p.setProcessEnvironment(umgebung);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--kind"), kind, argument});
    p.waitForFinished(60000);
}

const bool angemeldet = FigurenAnmelden(20, [](Vollesjahr& jahr) {
    Testhilfen::profilAblegen(jahr.umgebung(), Testhilfen::beispielprofil(DatenPfad));
    const QString ordner = jahr.umgebung().programm(QString());
    return std::vector<Figur>{
        {"start-up to the main menu shown", [ordner] { starten(QStringLiteral("start"), ordner); },
         "a bare Qt program showing one window", [] { starten(QStringLiteral("leer"), QString()); },
         Ziel::bodenMal(1.3)},
    };
});

} // namespace
