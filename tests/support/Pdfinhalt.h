#pragma once
// What a PDF file holds as poppler's tools read it: its pages and its text.

#include <QString>

namespace Testhilfen {

struct Pdfinhalt
{
    QString fehler; // empty when both tools ran
    int seiten = 0;
    QString papier; // pdfinfo's page size line, e.g. "595.276 x 841.89 pts (A4)"
    QString text;   // pdftotext -layout
};

Pdfinhalt pdfLesen(const QString& datei);

// Whether pdftotext and pdfinfo are installed.
bool pdfWerkzeugeDa();
// The file's text laid out as on its pages; empty when it cannot be read.
QString pdfText(const QString& datei);
// The number of pages; 0 when the file cannot be read.
int pdfSeiten(const QString& datei);

} // namespace Testhilfen
