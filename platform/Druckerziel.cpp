#include "platform/Druckerziel.h"

#include "core/Laufzeitfehler.h"

#include <QPageLayout>
#include <QPrinter>

Druckerziel::Druckerziel(QPrinter& drucker) : drucker_(drucker) {}

Druckerziel::~Druckerziel()
{
    // A job left unfinished (a failed report) must not print half a page later.
    if (maler_.isActive())
        KillDoc();
}

double Druckerziel::pixelProMm() const
{
    return drucker_.resolution() / 25.4;
}

void Druckerziel::beginnen()
{
    if (maler_.isActive())
        return;
    if (!maler_.begin(&drucker_))
        throw Laufzeitfehler(
            482,
            drucker_.outputFormat() == QPrinter::PdfFormat
                ? QStringLiteral("Die PDF-Datei '%1' kann nicht geschrieben werden.").arg(drucker_.outputFileName())
                : QStringLiteral("Druckerfehler: der Drucker '%1' ist nicht bereit.").arg(drucker_.printerName()));
    maler_.setRenderHint(QPainter::Antialiasing);
    seiteLeer_ = true;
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
    if (!maler_.end())
        throw Laufzeitfehler(482, QStringLiteral("Druckerfehler: der Druckauftrag konnte nicht beendet werden."));
}

void Druckerziel::KillDoc()
{
    if (!maler_.isActive())
        return;
    drucker_.abort();
    maler_.end();
}

int Druckerziel::Copies() const
{
    return drucker_.copyCount();
}

void Druckerziel::setCopies(int n)
{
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
