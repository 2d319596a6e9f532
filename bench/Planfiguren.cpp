// Figures of the print jobs: every class, teacher and room plan of the full year, and the overall
// plan of all teachers for the whole week, into a PDF file, beside as many pages that hold only the
// school's heading.

#include "bench/Messung.h"
#include "bench/Vollesjahr.h"
#include "bench/Kopfseiten.h"

#include "core/Programmstart.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "platform/Druckerziel.h"
#include "printing/Gesamtplaene.h"
#include "printing/ModDruck.h"
#include "printing/Planauftrag.h"
#include "printing/Sammelziel.h"

#include <QDir>
#include <QPrinter>

namespace {

QStringList kuerzel(const QString& pfad, int laenge, int anzahl)
{
    QStringList k;
    const QByteArray bytes = DateiGanzLesen(pfad);
    for (int n = 0; n < anzahl; ++n)
        k << QString::fromLatin1(bytes.mid(qsizetype(n) * laenge, 4));
    return k;
}

void alsPdf(int16_t art, const QStringList& auswahl)
{
    const auto drucker = PdfDrucker(QDir::temp().filePath(QStringLiteral("velmora_plaene.pdf")));
    Sammelziel ziel(*drucker);
    PlaeneDrucken({art, auswahl, false}, ziel);
    ziel.abschliessen();
}

// The overall plan of the teachers, 19 to a page, for every day.
void gesamtplanAlsPdf(const QStringList& lehrer)
{
    const auto drucker = PdfDrucker(QDir::temp().filePath(QStringLiteral("velmora_gesamtplan.pdf")));
    Druckerziel ziel(*drucker);
    DruckArt = 15;
    DruckAuswahl.fill(QString());
    for (int i = 0; i < lehrer.size(); ++i)
        DruckAuswahl[size_t(i + 1)] = lehrer[i];
    DruckTage = {0, 1, 2, 3, 4, 5};
    SeiteEinrichtenOffen = true;
    GesamtplanDrucken(ziel);
}

const bool angemeldet = FigurenAnmelden(41, [](Vollesjahr&) {
    const QStringList klassen = kuerzel(PfadDAT, KlasseSatz::Laenge, Vollesjahr::Klassen);
    const QStringList lehrer = kuerzel(PfadLEH, LehrerSatz::Laenge, Vollesjahr::Lehrer);
    const QStringList raeume = kuerzel(PfadRAU, RaumSatz::Laenge, Vollesjahr::Raeume);
    return std::vector<Figur>{
        {"46 class plans into a PDF file", [=] { alsPdf(11, klassen); }, "46 heading pages",
         [] { Kopfseiten(QStringLiteral("velmora_kopfseiten.pdf"), Vollesjahr::Klassen); }},
        {"75 teacher plans into a PDF file", [=] { alsPdf(12, lehrer); }, "75 heading pages",
         [] { Kopfseiten(QStringLiteral("velmora_kopfseiten.pdf"), Vollesjahr::Lehrer); }},
        {"69 room plans into a PDF file", [=] { alsPdf(13, raeume); }, "69 heading pages",
         [] { Kopfseiten(QStringLiteral("velmora_kopfseiten.pdf"), Vollesjahr::Raeume); }},
        {"75-teacher overall plan, five days, into a PDF file", [=] { gesamtplanAlsPdf(lehrer); }, "20 heading pages",
         [] { Kopfseiten(QStringLiteral("velmora_kopfseiten.pdf"), 20); }},
    };
});

} // namespace
