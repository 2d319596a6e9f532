/*
 * Turns drawing commands into one print job on the caller's QPrinter. Drawing, NewPage and EndDoc
 * each start the job if none is running; EndDoc then completes it, while KillDoc drops it. Whether
 * a job runs is read from the painter's active state. For a PDF with a file name, the printer
 * points to a side file during the job and pdfZiel_ remembers the real target, until pdfEinsetzen
 * or pdfVerwerfen gives the name back.
 */
#include "platform/Druckerziel.h"

#include "core/Dateiroutinen.h"
#include "core/Laufzeitfehler.h"
#include "core/Schreibzugriff.h"

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <cerrno>
#include <unistd.h>
#include <utility>

namespace {

const QString PdfNeuEndung = QStringLiteral(".velmora-neu");

// A PDF file ends with its end-of-file mark; one cut off by a full disk does not.
bool pdfGanz(const QString& pfad)
{
    // Only the last 32 bytes are read: from offset 968 in a file of 1000 bytes, from 0 in one
    // shorter than 32.
    QFile f(pfad);
    if (!f.open(QIODevice::ReadWrite) || f.size() < 6 || !f.seek(qMax<qint64>(0, f.size() - 32)))
        return false;
    // fsync brings out write errors the system has held back, while the older file can still be
    // kept.
    return f.readAll().trimmed().endsWith("%%EOF") && ::fsync(f.handle()) == 0;
}

} // namespace

Druckerziel::Druckerziel(QPrinter& drucker) : drucker_(drucker) {}

Druckerziel::~Druckerziel()
{
    // A job left unfinished (a failed report) must not print half a page later.
    if (maler_.isActive())
        KillDoc();
}

double Druckerziel::pixelProMm() const
{
    // An inch has 25.4 mm, so 1200 dpi gives about 47.24 pixels per millimetre.
    return drucker_.resolution() / 25.4;
}

void Druckerziel::beginnen()
{
    if (maler_.isActive())
        return;
    pdfDaneben();
    // Cleared first, so that an old error is not taken for the cause of a failed begin.
    errno = 0;
    if (!maler_.begin(&drucker_)) {
        // Saved at once, because the calls that follow may overwrite errno.
        const int fehler = errno;
        if (!pdfZiel_.isEmpty())
            SchreibfehlerMelden(pdfVerwerfen(), fehler, QStringLiteral("sie kann nicht angelegt werden."));
        throw Laufzeitfehler(
            482,
            drucker_.outputFormat() == QPrinter::PdfFormat
                ? QStringLiteral("Die PDF-Datei '%1' kann nicht geschrieben werden.").arg(drucker_.outputFileName())
                : QStringLiteral("Druckerfehler: der Drucker '%1' ist nicht bereit.").arg(drucker_.printerName()));
    }
    maler_.setRenderHint(QPainter::Antialiasing);
    seiteLeer_ = true;
}

void Druckerziel::pdfDaneben()
{
    if (drucker_.outputFormat() != QPrinter::PdfFormat || drucker_.outputFileName().isEmpty())
        return;
    const QString ziel = drucker_.outputFileName();
    // The side file lies in the target's own folder: plan.pdf is drawn as plan.pdf.velmora-neu.
    const QString neu = ziel + PdfNeuEndung;
    if (const int fehler = SchreibenVerweigert(neu))
        SchreibfehlerMelden(ziel, fehler);
    QFile::remove(neu);
    pdfZiel_ = ziel;
    drucker_.setOutputFileName(neu);
}

void Druckerziel::pdfEinsetzen(bool beendet, int fehler)
{
    const QString neu = drucker_.outputFileName();
    if (!beendet || !pdfGanz(neu))
        SchreibfehlerMelden(pdfVerwerfen(), fehler, QStringLiteral("die PDF-Datei ist unvollständig."));
    // The printer gets its name back before the files are exchanged, so it keeps the right target
    // even if the exchange fails.
    const QString ziel = std::exchange(pdfZiel_, QString());
    drucker_.setOutputFileName(ziel);
    // Refuses a folder in the file's place and removes the new file when it cannot be put there.
    DateienEinsetzen({qMakePair(neu, ziel)});
}

QString Druckerziel::pdfVerwerfen()
{
    // This must come before the name is reset: afterwards outputFileName() would be the target,
    // and the older file would be deleted.
    QFile::remove(drucker_.outputFileName());
    const QString ziel = std::exchange(pdfZiel_, QString());
    drucker_.setOutputFileName(ziel);
    return ziel;
}

void Druckerziel::ausfuehren(const Zeichenbefehl& befehl)
{
    beginnen();
    BefehlZeichnen(maler_, befehl, pixelProMm(), pixelProMm());
    seiteLeer_ = false;
}

void Druckerziel::NewPage()
{
    beginnen();
    drucker_.newPage();
}

void Druckerziel::EndDoc()
{
    // A job that drew nothing still gives its (empty) page, as a printer would.
    beginnen();
    errno = 0;
    const bool beendet = maler_.end();
    const int fehler = errno;
    if (!pdfZiel_.isEmpty())
        pdfEinsetzen(beendet, fehler);
    else if (!beendet)
        throw Laufzeitfehler(482, QStringLiteral("Druckerfehler: der Druckauftrag konnte nicht beendet werden."));
}

void Druckerziel::KillDoc()
{
    if (!maler_.isActive())
        return;
    // The abort comes before end(), which on its own would complete the job.
    drucker_.abort();
    maler_.end();
    if (!pdfZiel_.isEmpty())
        pdfVerwerfen();
}

int Druckerziel::Copies() const
{
    return drucker_.copyCount();
}

void Druckerziel::setCopies(int n)
{
    // Zero and negative counts become one copy.
    drucker_.setCopyCount(qMax(1, n));
}

void Druckerziel::setQuerformat(bool quer)
{
    // The orientation of a document cannot change once it has begun.
    if (!maler_.isActive())
        drucker_.setPageOrientation(quer ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool Druckerziel::querformat() const
{
    return drucker_.pageLayout().orientation() == QPageLayout::Landscape;
}

Geraetedaten Druckerziel::geraet() const
{
    Geraetedaten d;
    d.dpiX = d.dpiY = drucker_.resolution();
    const QRect papier = drucker_.pageLayout().fullRectPixels(drucker_.resolution());
    const QRect druckbar = drucker_.pageLayout().paintRectPixels(drucker_.resolution());
    d.druckbarBreite = druckbar.width();
    d.druckbarHoehe = druckbar.height();
    // Offsets run from the paper's edge to the printable area; with the zero margins of PdfDrucker
    // both are 0.
    d.versatzLinks = druckbar.left() - papier.left();
    d.versatzOben = druckbar.top() - papier.top();
    return d;
}

std::unique_ptr<QPrinter> PdfDrucker(const QString& datei)
{
    auto drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
    drucker->setOutputFormat(QPrinter::PdfFormat);
    drucker->setOutputFileName(datei);
    drucker->setPageSize(QPageSize(QPageSize::A4));
    drucker->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    return drucker;
}
