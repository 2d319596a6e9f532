// Figures of the printing: the single teachers' sheets with their assignments derived from the
// timetables ("Lehrauftrag einzeln", "aus Std-Plan"), all 75 into one PDF file, beside the same
// drawing replayed into a PDF file.

#include "bench/Messung.h"
#include "bench/Vollesjahr.h"

#include "core/Jahresdateien.h"
#include "core/Jahresroutinen.h"
#include "core/Programmstart.h"
#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Suchen.h"
#include "platform/Druckerdialog.h"
#include "platform/Druckerziel.h"
#include "printing/Einzellehrauftraege.h"
#include "printing/Listendruck.h"
#include "printing/ModDruck.h"

#include <QCoreApplication>
#include <QDir>
#include <QPrinter>
#include <memory>

namespace {

// Keeps what the sheets draw, page by page, with the printer's page geometry; draws nothing.
class Mitschnitt : public Druckerziel
{
public:
    using Druckerziel::Druckerziel;
    QList<Seite> seiten{Seite{}};
    void NewPage() override { seiten.append(Seite{}); }
    // A sheet's end: the next sheet begins on a page of its own.
    void EndDoc() override { blattEnde_ = true; }
    void KillDoc() override {}
    void setCopies(int) override {}

protected:
    void ausfuehren(const Zeichenbefehl& befehl) override
    {
        if (blattEnde_ && !seiten.last().isEmpty())
            seiten.append(Seite{});
        blattEnde_ = false;
        seiten.last().append(befehl);
    }

private:
    bool blattEnde_ = false;
};

// Draws recorded pages on the printer: the floor of any job that prints them.
class Wiedergabe : public Druckerziel
{
public:
    using Druckerziel::Druckerziel;
    void abspielen(const QList<Seite>& seiten)
    {
        for (qsizetype i = 0; i < seiten.size(); ++i) {
            if (i > 0)
                NewPage();
            for (const Zeichenbefehl& b : seiten[i])
                ausfuehren(b);
        }
        EndDoc();
    }
};

QStringList alleLehrer()
{
    QStringList kuerzel;
    for (int n = 1; n <= Vollesjahr::Lehrer; ++n)
        kuerzel << Vollesjahr::lehrerKurz(n);
    return kuerzel;
}

// The sheets of all teachers as the job draws them, recorded once.
QList<Seite> blaetterAufzeichnen(QPrinter& drucker)
{
    Mitschnitt m(drucker);
    std::vector<LehrerSatz> lehrer = SaetzeLesen<LehrerSatz>(PfadLEH, Vollesjahr::Lehrer);
    LehrauftraegeErmitteln(lehrer, int16_t(0), AnzahlKlassen(0));
    const int16_t datei = LehrerdateiOeffnen(0);
    DateinummerProfil = datei;
    for (LehrerSatz& l : lehrer) {
        DruckArt = 23;
        LehrauftraegeSortieren(l);
        AktLehrer = l;
        ListeDrucken(m, 0);
    }
    DateiSchliessen(datei);
    return m.seiten;
}

const bool angemeldet = FigurenAnmelden(40, [](Vollesjahr&) {
    const QString pdf =
        QDir::temp().filePath(QStringLiteral("velmora_bench_%1.pdf").arg(QCoreApplication::applicationPid()));
    auto drucker = std::shared_ptr<QPrinter>(PdfDrucker(pdf));
    auto seiten = std::make_shared<QList<Seite>>();
    const QStringList kuerzel = alleLehrer();
    return std::vector<Figur>{
        {"Lehrauftrag einzeln aus Std-Plan, 75 teachers into a PDF",
         [kuerzel, pdf] {
             AusStdPlanLehrauftrag = true;
             DruckerdialogHakenSetzen([pdf](QPrinter& p) {
                 p.setOutputFormat(QPrinter::PdfFormat);
                 p.setOutputFileName(pdf);
                 return true;
             });
             EinzellehrauftraegeAusdrucken(nullptr, kuerzel);
             DruckerdialogHakenSetzen({});
             AusStdPlanLehrauftrag = false;
         },
         "the same drawing replayed into a PDF",
         [drucker, seiten] {
             if (seiten->isEmpty())
                 *seiten = blaetterAufzeichnen(*drucker);
             Wiedergabe w(*drucker);
             w.abspielen(*seiten);
         },
         Ziel::bodenMal(2)},
    };
});

} // namespace
