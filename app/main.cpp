// Velmora: planning, keeping and printing the organisation of a school's years.

#include "app/Fensteranmeldung.h"
#include "app/FrmHauptmenue.h"
#include "core/Dialogdienst.h"
#include "platform/Bilderthema.h"
#include "platform/Fensterhilfen.h"
#include "platform/QtDialoge.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[])
{
    EreignisschleifeEinrichten();
    QApplication app(argc, argv);
    QApplication::setApplicationName(ProgrammTitel());
    // Qt's own dialogs (the printer dialog above all) speak German like the rest of the program.
    QTranslator qtTexte;
    if (qtTexte.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexte);
    FensterAnmelden();
    BilderEinrichten();
    // The windows are laid out for Tahoma; another face is wider and clips captions.
    if (const QString schrift = SchriftEinrichten(); schrift != QLatin1String("Tahoma"))
        qWarning("Die Schrift Tahoma ist nicht vorhanden (Paket fonts-wine); es wird %s verwendet.",
                 qPrintable(schrift));
    QtDialoge dialoge;
    DialogeSetzen(&dialoge);

    // The main menu's load is the start of the program.
    int ergebnis = 1;
    auto* menue = new FrmHauptmenü(QCoreApplication::applicationDirPath());
    if (menue->gestartet()) {
        // The program ends with its main menu, whichever way the menu goes.
        QObject::connect(menue, &QObject::destroyed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
        menue->anzeigen();
        ergebnis = app.exec();
    } else {
        delete menue; // without its profile the program cannot run; the reason has been shown
    }
    DialogeSetzen(nullptr);
    return ergebnis;
}
