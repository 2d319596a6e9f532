#pragma once
// What a PDF file holds, read with poppler's tools (pdftotext, pdfinfo).

#include <QString>

namespace Testhilfen {

// Whether pdftotext and pdfinfo are installed.
bool pdfWerkzeugeDa();
// The file's text laid out as on its pages (pdftotext -layout); empty when it cannot be read.
QString pdfText(const QString& datei);
// The number of pages (pdfinfo); 0 when the file cannot be read.
int pdfSeiten(const QString& datei);

} // namespace Testhilfen
