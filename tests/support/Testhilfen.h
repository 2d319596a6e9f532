#pragma once
// Small builders shared by the tests.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace Testhilfen {

// The whole content of a file; empty when it does not exist.
QByteArray dateiInhalt(const QString& pfad);
void dateiSchreiben(const QString& pfad, const QByteArray& inhalt);
// Bytes given as text, for fixtures: "41 42 20" gives "AB ".
QByteArray hex(const char* text);

} // namespace Testhilfen
