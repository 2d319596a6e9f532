// Prints the teacher list of a full staff (75 teachers) into a PDF file, repeatedly, and reports
// the time of one print. With a file name as argument, the PDF is kept there to be looked at.

#include "core/ModHm.h"
#include "printing/Listendruck.h"
#include "tests/support/Jahresumgebung.h"
#include "tests/support/Testhilfen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    Jahresumgebung umgebung;
    QList<LehrerSatz> kollegium;
    for (int i = 1; i <= 75; ++i) {
        LehrerSatz l;
        LehrerNeuesJahr(l, true, QStringLiteral("1"));
        l.Kurz = QStringLiteral("L%1").arg(i);
        l.Anrede = i % 2 ? QStringLiteral("H.") : QStringLiteral("F.");
        l.Name = QStringLiteral("Lehrkraft Nummer %1").arg(i);
        kollegium << l;
    }
    Testhilfen::dateiSchreiben(PfadLEH, saetzeBytes(kollegium));
    const int16_t datei = DateiOeffnenFrei(PfadLEH, LehrerSatz::Laenge);
    const QString pdf = umgebung.daten(QStringLiteral("Lehrerliste.pdf"));

    ListeAlsPdf(pdf, 1, 0, datei); // fonts and printer set up once, as in a running program
    QList<double> zeiten;
    for (int lauf = 0; lauf < 15; ++lauf) {
        QElapsedTimer uhr;
        uhr.start();
        ListeAlsPdf(pdf, 1, 0, datei);
        zeiten << uhr.nsecsElapsed() / 1e6;
    }
    std::sort(zeiten.begin(), zeiten.end());
    std::printf("Lehrerliste, 75 Lehrer, als PDF: Median %.1f ms, schnellster Lauf %.1f ms, langsamster %.1f ms "
                "(%lld Bytes)\n",
                zeiten[zeiten.size() / 2], zeiten.first(), zeiten.last(), QFileInfo(pdf).size());
    if (argc > 1) {
        QFile::remove(QString::fromLocal8Bit(argv[1]));
        QFile::copy(pdf, QString::fromLocal8Bit(argv[1]));
    }
    DateiSchliessen(datei);
    return 0;
}
