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

} // namespace Testhilfen
