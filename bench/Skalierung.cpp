// The scaling check: operations timed on the full year (46 classes, 75 teachers) and on the same
// year cut down to 24 classes and 40 teachers and to 10 classes and 15 teachers. Each line is an
// operation on the larger year beside the same operation on the smallest one as its floor; the
// ratio of the two is set against the ratio of their work (classes or teachers, or the square of
// the classes where every class is checked against every other). An operation whose cost grows
// no faster than its work keeps to 1.25 times the work's ratio; a fixed share of the cost (a
// window's controls) keeps it well below.

#include "bench/Messung.h"
#include "bench/Vollesjahr.h"

#include "core/Jahresroutinen.h"
#include "core/Konfliktpruefung.h"
#include "core/Lehrauftraege.h"
#include "core/Programm.h"
#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "masterdata/FrmKlassen.h"
#include "platform/Druckerdialog.h"
#include "printing/Einzellehrauftraege.h"
#include "printing/Listendruck.h"
#include "printing/ModDruck.h"
#include "printing/Planauftrag.h"
#include "printing/Sammelziel.h"

#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <memory>

namespace {

void ereignisseAbarbeiten()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Makes `jahr` the selected year's data (its own program and data directory).
void waehlen(const Vollesjahr& jahr)
{
    // The year's files open under their numbers belong to the year chosen before.
    AlleDateienSchliessen();
    const QTemporaryDir& ordner = jahr.umgebung().verzeichnis;
    ProgrammPfad = ordner.filePath(QStringLiteral("Programm")) + QLatin1Char('/');
    DatenPfad = ordner.filePath(QStringLiteral("Daten")) + QLatin1Char('/');
    DateinamenSetzen();
}

// The cut-down years; they hand the selected year back in the order they took it.
struct Kleinejahre
{
    std::unique_ptr<Vollesjahr> klein, mittel;
    ~Kleinejahre()
    {
        mittel.reset();
        klein.reset();
    }
};

QString pdf(const QString& name)
{
    return QDir::temp().filePath(QStringLiteral("velmora_skala_%1_%2.pdf").arg(QCoreApplication::applicationPid()).arg(name));
}

QStringList klassenKuerzel(const Vollesjahr& j)
{
    QStringList k;
    for (int n = 0; n < j.klassenZahl; ++n)
        k << j.klassen[size_t(n)].Kurz;
    return k;
}

QStringList lehrerKuerzel(const Vollesjahr& j)
{
    QStringList k;
    for (int n = 1; n <= j.lehrerZahl; ++n)
        k << Vollesjahr::lehrerKurz(n);
    return k;
}

void plaene(int16_t art, const QStringList& auswahl)
{
    const auto drucker = PdfDrucker(pdf(QStringLiteral("plaene")));
    Sammelziel ziel(*drucker);
    PlaeneDrucken({art, auswahl, false}, ziel);
    ziel.abschliessen();
}

struct Operation
{
    QString name;
    enum Werk { Klassen, Lehrer, KlassenQuadrat } werk;
    std::function<void(const Vollesjahr&)> arbeit;
};

std::vector<Operation> operationen()
{
    return {
        {QStringLiteral("LehrauftraegeErmitteln for every teacher"), Operation::Klassen,
         [](const Vollesjahr& j) {
             auto lehrer = j.lehrer;
             LehrauftraegeErmitteln(lehrer, int16_t(0), int16_t(j.klassenZahl));
         }},
        {QStringLiteral("SchonVerplant on every filled slot"), Operation::KlassenQuadrat,
         [](const Vollesjahr& j) {
             for (int k = 1; k <= j.klassenZahl; ++k)
                 for (int t = 1; t <= 55; ++t) {
                     AktKlassenNr = int16_t(k), AktStunde = int16_t(t), AktGruppe = 1;
                     const StundeSatz& s = j.klassen[size_t(k - 1)].Stunde[t];
                     SchonVerplant(s.Lehrer[1], s.UG[1], 2, j.klassen);
                 }
         }},
        {QStringLiteral("every class plan into a PDF"), Operation::Klassen,
         [](const Vollesjahr& j) { plaene(11, klassenKuerzel(j)); }},
        {QStringLiteral("every teacher plan into a PDF"), Operation::Lehrer,
         [](const Vollesjahr& j) { plaene(12, lehrerKuerzel(j)); }},
        {QStringLiteral("Lehrauftrag einzeln aus Std-Plan, every teacher, into a PDF"), Operation::Lehrer,
         [](const Vollesjahr& j) {
             AusStdPlanLehrauftrag = true;
             DruckerdialogHakenSetzen([](QPrinter& p) {
                 p.setOutputFormat(QPrinter::PdfFormat);
                 p.setOutputFileName(pdf(QStringLiteral("einzeln")));
                 return true;
             });
             EinzellehrauftraegeAusdrucken(nullptr, lehrerKuerzel(j));
             DruckerdialogHakenSetzen({});
             AusStdPlanLehrauftrag = false;
         }},
        {QStringLiteral("Klassenliste mit Fachlehrern into a PDF"), Operation::Klassen,
         [](const Vollesjahr&) { ListeAlsPdf(pdf(QStringLiteral("klassenliste")), 3, 2, 0); }},
        {QStringLiteral("Lehrerliste mit Kurzplan into a PDF"), Operation::Lehrer,
         [](const Vollesjahr&) { ListeAlsPdf(pdf(QStringLiteral("lehrerliste")), 1, 5, 0); }},
        {QStringLiteral("opening and closing the class grid"), Operation::Klassen,
         [](const Vollesjahr&) {
             auto* f = new FrmKlassen;
             f->show();
             ereignisseAbarbeiten();
             f->cmdAktion(0)->click();
             ereignisseAbarbeiten();
         }},
    };
}

double werk(Operation::Werk w, const Vollesjahr& j)
{
    switch (w) {
    case Operation::Klassen:
        return j.klassenZahl;
    case Operation::Lehrer:
        return j.lehrerZahl;
    case Operation::KlassenQuadrat:
        return double(j.klassenZahl) * j.klassenZahl;
    }
    return 1;
}

QString groesse(const Vollesjahr& j)
{
    return QStringLiteral("%1 classes, %2 teachers").arg(j.klassenZahl).arg(j.lehrerZahl);
}

const bool angemeldet = FigurenAnmelden(90, [](Vollesjahr& voll) {
    auto jahre = std::make_shared<Kleinejahre>();
    jahre->klein = std::make_unique<Vollesjahr>(10, 15);
    jahre->mittel = std::make_unique<Vollesjahr>(24, 40);
    waehlen(voll);
    std::vector<Figur> figuren;
    for (const Operation& op : operationen()) {
        const Vollesjahr* klein = jahre->klein.get();
        for (const Vollesjahr* gross : {static_cast<const Vollesjahr*>(jahre->mittel.get()),
                                        static_cast<const Vollesjahr*>(&voll)}) {
            const double verhaeltnis = werk(op.werk, *gross) / werk(op.werk, *klein);
            figuren.push_back({QStringLiteral("scaling: %1, %2").arg(op.name, groesse(*gross)),
                               [jahre, op, gross] {
                                   waehlen(*gross);
                                   op.arbeit(*gross);
                               },
                               QStringLiteral("the same, %1; work x %2").arg(groesse(*klein)).arg(verhaeltnis, 0, 'f', 2),
                               [jahre, op, klein] {
                                   waehlen(*klein);
                                   op.arbeit(*klein);
                               },
                               Ziel::gemeldet(1.25 * verhaeltnis)});
        }
    }
    return figuren;
});

} // namespace
