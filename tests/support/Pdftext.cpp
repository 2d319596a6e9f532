/*
 * Asks poppler's command-line tools for a PDF's text and page count, with one process for each
 * question. ausgabe() turns a missing tool, a timeout or a non-zero exit code into an empty
 * string, which pdfText() passes on and pdfSeiten() turns into 0.
 */
#include "tests/support/Pdftext.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace Testhilfen {

namespace {

QString ausgabe(const QString& werkzeug, const QStringList& argumente)
{
    const QString programm = QStandardPaths::findExecutable(werkzeug);
    if (programm.isEmpty())
        return {};
    QProcess p;
    p.start(programm, argumente);
    // Waits up to 60 seconds, twice Qt's default.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

bool pdfWerkzeugeDa()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

QString pdfText(const QString& datei)
{
    return ausgabe(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), datei, QStringLiteral("-")});
}

int pdfSeiten(const QString& datei)
{
    // A line "Pages:   12" gives 12.
    const auto treffer =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(ausgabe(QStringLiteral("pdfinfo"), {datei}));
    return treffer.hasMatch() ? treffer.captured(1).toInt() : 0;
}

} // namespace Testhilfen
