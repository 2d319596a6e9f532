// The benchmark's driver: writes the full year, then times every registered figure and prints
// one line per figure: median time per run, the floor's, their ratio and whether the target is
// met. Arguments are filters: only figures whose name contains one of them are run ("=name": the
// figure of that name).

#include "bench/Messung.h"
#include "bench/Vollesjahr.h"

#include "core/Dialogdienst.h"
#include "platform/Fenster.h"
#include "platform/Fensterhilfen.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <map>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define VELMORA_CALLGRIND 1
#endif

namespace {

std::multimap<int, Figurengruppe>& gruppen()
{
    static std::multimap<int, Figurengruppe> g;
    return g;
}

// Answers every question with its first button and shows nothing: the benchmark times the work,
// not a user.
class StilleDialoge : public Dialogdienst
{
public:
    Antwort meldung(const Meldung& m) override
    {
        return m.knoepfe == Knoepfe::JaNein || m.knoepfe == Knoepfe::JaNeinAbbrechen ? Antwort::Ja : Antwort::Ok;
    }
    QString eingabe(const QString&, const QString&, const QString&) override { return {}; }
    QString ordnerWaehlen(const QString&) override { return {}; }
    QString dateiWaehlen(const QString&, const QString&, const QString&) override { return {}; }
    void fortschrittStart(const QString&, int, int) override {}
    void fortschrittWert(int) override {}
    void fortschrittEnde() override {}
};

// Median milliseconds of one run: runs until half a second has gone by (at least 5 and at most
// 2000 runs). A first run longer than two seconds is the figure itself.
double messen(const std::function<void()>& arbeit, const std::function<void()>& vorher)
{
    std::vector<double> zeiten;
    QElapsedTimer gesamt;
    if (vorher)
        vorher();
    gesamt.start();
    arbeit(); // warm-up: caches, first allocations
#ifdef VELMORA_CALLGRIND
    // Under callgrind (valgrind --tool=callgrind --collect-atstart=no), BENCH_CALLGRIND=n counts
    // the instructions of n runs after a second warm-up: figures that do not vary with the load
    // of the machine, for comparing two versions of an operation.
    if (const int n = qEnvironmentVariableIntValue("BENCH_CALLGRIND"); n > 0) {
        arbeit();
        CALLGRIND_TOGGLE_COLLECT;
        for (int i = 0; i < n; ++i)
            arbeit();
        CALLGRIND_TOGGLE_COLLECT;
        return 0;
    }
#endif
    if (gesamt.elapsed() > 2000)
        return double(gesamt.nsecsElapsed()) / 1e6;
    while (true) {
        if (vorher)
            vorher();
        QElapsedTimer t;
        t.start();
        arbeit();
        zeiten.push_back(double(t.nsecsElapsed()) / 1e6);
        const bool lang = zeiten.front() > 1000;
        if (zeiten.size() >= 2000 || (lang && zeiten.size() >= 2) ||
            (!lang && zeiten.size() >= 5 && gesamt.elapsed() > 500))
            break;
    }
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten[zeiten.size() / 2];
}

QString zahl(double ms)
{
    return ms >= 100 ? QString::number(ms, 'f', 0)
           : ms >= 1 ? QString::number(ms, 'f', 2)
                     : QString::number(ms, 'f', 3);
}

} // namespace

namespace {
std::map<QString, Kindprogramm>& kinder()
{
    static std::map<QString, Kindprogramm> k;
    return k;
}
} // namespace

bool KindAnmelden(const QString& name, Kindprogramm programm)
{
    kinder().emplace(name, std::move(programm));
    return true;
}

bool FigurenAnmelden(int reihenfolge, Figurengruppe gruppe)
{
    gruppen().emplace(reihenfolge, std::move(gruppe));
    return true;
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 4 && qstrcmp(argv[1], "--kind") == 0) {
        const auto kind = kinder().find(QString::fromLocal8Bit(argv[2]));
        return kind == kinder().end() ? 2 : kind->second(argc, argv, QString::fromLocal8Bit(argv[3]));
    }
    // The windows' figures run in the event loop the program runs in.
    EreignisschleifeEinrichten();
    QApplication app(argc, argv);
    QStringList filter = QCoreApplication::arguments().mid(1);
    StilleDialoge dialoge;
    DialogeSetzen(&dialoge);
    // A window shown modally (a question window of the program's own) is closed unanswered.
    ModalHakenSetzen([](Fenster&) {});
    QTextStream aus(stdout);

    Vollesjahr jahr;
    // BENCH_JAHR=<program folder>: the full year is also copied into the folder's data files, to
    // try the windows on it by hand.
    if (const QString ordner = qEnvironmentVariable("BENCH_JAHR"); !ordner.isEmpty()) {
        QDir(ordner).mkpath(QStringLiteral("Dateien"));
        for (const Vollesjahr::Datei& d : jahr.dateien) {
            const QString ziel = QDir(ordner).filePath(QStringLiteral("Dateien/") + QFileInfo(d.pfad).fileName());
            QFile::remove(ziel);
            QFile::copy(d.pfad, ziel);
        }
    }
    int verfehlt = 0;
    for (auto& [reihenfolge, gruppe] : gruppen()) {
        for (Figur& f : gruppe(jahr)) {
            if (!filter.isEmpty() &&
                std::none_of(filter.begin(), filter.end(), [&](const QString& s) {
                    // "=name" takes that figure alone, any other word every figure containing it.
                    return s.startsWith(QLatin1Char('=')) ? f.name == s.mid(1) : f.name.contains(s);
                }))
                continue;
            // Counting instructions, a run takes the figure or, with BENCH_BODEN set, its floor.
            const bool zaehlen = qEnvironmentVariableIntValue("BENCH_CALLGRIND") > 0;
            const bool nurBoden = zaehlen && qEnvironmentVariableIsSet("BENCH_BODEN");
            const double ms = nurBoden ? 0 : messen(f.arbeit, f.vorher);
            QString zeile = f.name.leftJustified(58) + zahl(ms).rightJustified(9) + QStringLiteral(" ms");
            double bodenMs = 0;
            if (f.boden && (!zaehlen || nurBoden)) {
                bodenMs = messen(f.boden, {});
                zeile += QStringLiteral("   floor %1 ms (%2)   ratio %3")
                             .arg(zahl(bodenMs), f.bodenName, QString::number(ms / bodenMs, 'f', 1));
            }
            if (f.ziel.ms > 0 || f.ziel.faktor > 0) {
                QStringList ziel;
                bool erreicht = true;
                if (f.ziel.ms > 0) {
                    ziel << QStringLiteral("< %1 ms").arg(f.ziel.ms);
                    erreicht = erreicht && ms < f.ziel.ms;
                }
                if (f.ziel.faktor > 0) {
                    ziel << QStringLiteral("<= %1 x floor").arg(f.ziel.faktor);
                    erreicht = erreicht && bodenMs > 0 && ms <= f.ziel.faktor * bodenMs;
                }
                zeile += QStringLiteral("   target %1: %2")
                             .arg(ziel.join(QStringLiteral(", ")),
                                  erreicht              ? QStringLiteral("met")
                                  : f.ziel.verbindlich ? QStringLiteral("MISSED")
                                                        : QStringLiteral("missed (reported only)"));
                verfehlt += erreicht || !f.ziel.verbindlich ? 0 : 1;
            }
            if (f.danach)
                f.danach();
            aus << zeile << Qt::endl;
        }
    }
    ModalHakenSetzen({});
    DialogeSetzen(nullptr);
    return verfehlt == 0 ? 0 : 1;
}
