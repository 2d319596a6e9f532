/*
 * Runs pdfinfo and then pdftotext on a PDF and collects what they print in one Pdfinhalt. The
 * first step that fails sets fehler and returns at once, so fields read up to then keep their
 * values. pdfText() and pdfSeiten() each start both tools anew; a caller who needs several values
 * gets them from one pdfLesen().
 */
#include "tests/support/Pdfinhalt.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace Testhilfen {

Pdfinhalt pdfLesen(const QString& datei)
{
    Pdfinhalt inhalt;
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdfinfo.isEmpty() || pdftotext.isEmpty()) {
        inhalt.fehler = QStringLiteral("poppler-utils missing");
        return inhalt;
    }
    QProcess info;
    info.start(pdfinfo, {datei});
    if (!info.waitForFinished() || info.exitCode() != 0) {
        inhalt.fehler = QStringLiteral("pdfinfo failed: ") + QString::fromUtf8(info.readAllStandardError());
        return inhalt;
    }
    const QString angaben = QString::fromUtf8(info.readAllStandardOutput());
    const auto seiten = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(angaben);
    inhalt.seiten = seiten.hasMatch() ? seiten.captured(1).toInt() : 0;
    // The dot matches no line break, so the capture ends with the line.
    const auto papier = QRegularExpression(QStringLiteral("Page size:\\s+(.*)")).match(angaben);
    inhalt.papier = papier.hasMatch() ? papier.captured(1).trimmed() : QString();

    QProcess text;
    // The final "-" sends the text to standard output instead of into a file.
    text.start(pdftotext, {QStringLiteral("-layout"), datei, QStringLiteral("-")});
    if (!text.waitForFinished() || text.exitCode() != 0) {
        inhalt.fehler = QStringLiteral("pdftotext failed");
        return inhalt;
    }
    inhalt.text = QString::fromUtf8(text.readAllStandardOutput());
    return inhalt;
}

bool pdfWerkzeugeDa()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

QString pdfText(const QString& datei)
{
    return pdfLesen(datei).text;
}

int pdfSeiten(const QString& datei)
{
    // If only pdftotext fails, the count from pdfinfo is still returned.
    return pdfLesen(datei).seiten;
}

} // namespace Testhilfen
