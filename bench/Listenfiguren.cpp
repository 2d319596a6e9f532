// Figures of "Formulare und Listen": every list and form of the list selection printed into a PDF
// file by its own button, as the user starts it, and all of them one after the other; each beside
// as many pages that hold only the school's heading (the least a PDF of that many pages costs).

#include "bench/Messung.h"
#include "bench/Vollesjahr.h"
#include "bench/Kopfseiten.h"

#include "core/Programmstart.h"
#include "core/Schuljahr.h"
#include "platform/Druckerdialog.h"
#include "platform/Druckerziel.h"
#include "printing/FrmAuswahl.h"
#include "printing/ModDruck.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPrinter>
#include <memory>

namespace {

void ereignisseAbarbeiten()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The pages of a PDF file the printer wrote.
int pdfSeiten(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray inhalt = f.readAll();
    return int(inhalt.count("/Type /Page\n") + inhalt.count("/Type /Page\r") + inhalt.count("/Type /Page "));
}

// A list selection as the main menu opens it, kept for the figures; `einrichten` puts it into the
// mode of a job (a selection of teachers, rooms or classes) once.
class Auswahlfenster
{
public:
    explicit Auswahlfenster(std::function<void(FrmAuswahl&)> einrichten = {}) : einrichten_(std::move(einrichten)) {}
    FrmAuswahl& operator*()
    {
        if (!fenster_) {
            DruckArt = 0;
            fenster_ = new FrmAuswahl;
            if (einrichten_)
                einrichten_(*fenster_);
            ereignisseAbarbeiten();
        }
        return *fenster_;
    }

private:
    std::function<void(FrmAuswahl&)> einrichten_;
    QPointer<FrmAuswahl> fenster_;
};

// One job: the button that starts it and the "aus Std-Plan" boxes it needs.
struct Auftrag
{
    QString name;
    std::shared_ptr<Auswahlfenster> fenster;
    std::function<QAbstractButton*(FrmAuswahl&)> knopf;
    bool ausStdPlan = false;
};

void ausfuehren(const Auftrag& a, const QString& pdf)
{
    AusStdPlanLehrauftraege = AusStdPlanDeputate = AusStdPlanFachschaft = AusStdPlanLehrauftrag = a.ausStdPlan;
    DruckerdialogHakenSetzen([pdf](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    });
    a.knopf(**a.fenster)->click();
    ereignisseAbarbeiten();
    DruckerdialogHakenSetzen({});
    AusStdPlanLehrauftraege = AusStdPlanDeputate = AusStdPlanFachschaft = AusStdPlanLehrauftrag = false;
}

// Ticks the first `n` lines of the selection list (all of them for n < 0).
void ankreuzen(FrmAuswahl& f, int n)
{
    for (int z = 0; z < f.libAuswahl->count() && (n < 0 || z < n); ++z)
        if (f.libAuswahl->item(z)->flags() & Qt::ItemIsUserCheckable)
            f.libAuswahl->item(z)->setCheckState(Qt::Checked);
}

std::vector<Auftrag> auftraege()
{
    auto liste = std::make_shared<Auswahlfenster>();
    const auto knopf = [](Steuerfeld<QPushButton> FrmAuswahl::*feld, int i) {
        return [feld, i](FrmAuswahl& f) -> QAbstractButton* { return (f.*feld)(i); };
    };
    std::vector<Auftrag> a;
    const char* klassenlisten[] = {"leer", "mit Schülerzahlen", "mit Fachlehrern"};
    for (int i = 0; i < 3; ++i)
        a.push_back({QStringLiteral("Klassenliste %1").arg(QString::fromUtf8(klassenlisten[i])), liste,
                     knopf(&FrmAuswahl::cmdKlassen, i)});
    const char* lehrerlisten[] = {"leer",           "mit Telefonnummern", "mit Adressen", "mit Lehraufträgen",
                                  "mit Deputatszahlen", "mit Kurzplan",       "mit Geburtstagen"};
    for (int i = 0; i < 7; ++i) {
        a.push_back({QStringLiteral("Lehrerliste %1").arg(QString::fromUtf8(lehrerlisten[i])), liste,
                     knopf(&FrmAuswahl::cmdLehrer, i)});
        if (i == 3 || i == 4)
            a.push_back({QStringLiteral("Lehrerliste %1 aus Std-Plan").arg(QString::fromUtf8(lehrerlisten[i])),
                         liste, knopf(&FrmAuswahl::cmdLehrer, i), true});
    }
    a.push_back({QStringLiteral("Raumliste leer"), liste, knopf(&FrmAuswahl::cmdRäume, 0)});
    a.push_back({QStringLiteral("Raumliste mit Kurzplan"), liste, knopf(&FrmAuswahl::cmdRäume, 1)});
    a.push_back({QStringLiteral("Fachschaften"), liste, knopf(&FrmAuswahl::cmdSonder, 0)});
    a.push_back({QStringLiteral("Fachschaften aus Std-Plan"), liste, knopf(&FrmAuswahl::cmdSonder, 0), true});
    const auto aktion = knopf(&FrmAuswahl::cmdAktion, 0);
    a.push_back({QStringLiteral("Lehrauftrag einzeln, 75 teachers"),
                 std::make_shared<Auswahlfenster>([](FrmAuswahl& f) {
                     f.cmdSonder(1)->click();
                     ankreuzen(f, -1);
                 }),
                 aktion});
    a.push_back({QStringLiteral("Schulamtsformular, 75 teachers"),
                 std::make_shared<Auswahlfenster>([](FrmAuswahl& f) {
                     f.cmdFormulare(0)->click();
                     ankreuzen(f, -1);
                 }),
                 aktion});
    a.push_back({QStringLiteral("Abwesenheitsblatt, 75 teachers"),
                 std::make_shared<Auswahlfenster>([](FrmAuswahl& f) {
                     f.cmdFormulare(2)->click(); // the calendar year, then the teachers
                     f.cmdFormulare(2)->click();
                     ankreuzen(f, -1);
                 }),
                 aktion});
    const char* belegung[] = {"Fachräume", "Lehrer", "Klassen"};
    for (int i = 0; i < 3; ++i)
        a.push_back({QStringLiteral("Belegungsplan %1, four of them").arg(QString::fromUtf8(belegung[i])),
                     std::make_shared<Auswahlfenster>([i](FrmAuswahl& f) {
                         f.cmdBelegung(i)->click();
                         ankreuzen(f, 4);
                     }),
                     aktion});
    return a;
}

const bool angemeldet = FigurenAnmelden(42, [](Vollesjahr&) {
    const std::vector<Auftrag> alle = auftraege();
    auto seiten = std::make_shared<std::vector<int>>(alle.size() + 1, -1);
    const auto pdf = [](size_t i) {
        return QDir::temp().filePath(QStringLiteral("velmora_liste_%1_%2.pdf").arg(QCoreApplication::applicationPid()).arg(i));
    };
    // The floor: the heading pages of as many pages as the job's file had after its runs.
    const auto boden = [seiten, pdf](std::vector<size_t> welche, size_t platz) {
        return [seiten, pdf, welche, platz] {
            if ((*seiten)[platz] < 0) {
                int n = 0;
                for (size_t i : welche)
                    n += pdfSeiten(pdf(i));
                (*seiten)[platz] = n;
            }
            Kopfseiten(QStringLiteral("velmora_listenkopf.pdf"), std::max(1, (*seiten)[platz]));
        };
    };
    std::vector<Figur> figuren;
    std::vector<size_t> jeder;
    for (size_t i = 0; i < alle.size(); ++i) {
        jeder.push_back(i);
        const Auftrag a = alle[i];
        // A list reads its records and draws them: at most three times what its pages alone cost
        // (reported). The lists that derive the assignments from the timetables do more and show it.
        figuren.push_back({a.name + QStringLiteral(" into a PDF"), [a, pdf, i] { ausfuehren(a, pdf(i)); },
                           QStringLiteral("its pages with the heading only"), boden({i}, i), Ziel::gemeldet(3)});
    }
    figuren.push_back({QStringLiteral("all lists and forms above, one after the other, into PDFs"),
                       [alle, pdf] {
                           for (size_t i = 0; i < alle.size(); ++i)
                               ausfuehren(alle[i], pdf(i));
                       },
                       QStringLiteral("their pages with the heading only"), boden(jeder, alle.size()),
                       Ziel::gemeldet(3)});
    return figuren;
});

} // namespace
