// Velmora: planning, keeping and printing the organisation of a school's years.

#include "QtDialoge.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(ProgrammTitel());
    QtDialoge dialoge;
    DialogeSetzen(&dialoge);

    QMainWindow fenster;
    fenster.setObjectName(QStringLiteral("FrmHauptmenü"));
    fenster.setWindowTitle(ProgrammTitel());
    fenster.resize(800, 600);
    fenster.show();
    const int ergebnis = app.exec();
    DialogeSetzen(nullptr);
    return ergebnis;
}
