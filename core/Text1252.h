#pragma once
// Windows-1252, the code page of every text stored in the data files. All 256 byte values
// map to a character and back: the five bytes the code page leaves undefined map to the
// control characters of the same value, as Windows itself does.

#include <QByteArray>
#include <QString>

namespace Text1252 {
QString dekodieren(const char* daten, int laenge);
QString dekodieren(const QByteArray& daten);
// The same for a field of a record being decoded; equal short fields share one text.
QString feldDekodieren(const char* daten, int laenge);
// Characters outside the code page become '?'.
QByteArray kodieren(const QString& text);
char zeichenKodieren(QChar c);
} // namespace Text1252
