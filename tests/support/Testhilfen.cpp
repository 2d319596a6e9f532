/*
 * Reads and writes whole files for the tests and turns spaced hex text into bytes.
 */
#include "tests/support/Testhilfen.h"

#include <QFile>

namespace Testhilfen {

QByteArray dateiInhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void dateiSchreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    // A short write counts as a failure too: qFatal ends the program, so no test runs on half a
    // file.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(inhalt) != inhalt.size())
        qFatal("cannot write %s", qPrintable(pfad));
}

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

} // namespace Testhilfen
