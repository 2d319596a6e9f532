#include "core/Text1252.h"

#include <array>
#include <cstring>

namespace {

// Unicode code points of the bytes 0x80 to 0x9F; the rest equal their byte value.
constexpr std::array<char16_t, 32> obereZeichen = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

namespace Text1252 {

QString dekodieren(const char* daten, int laenge)
{
    QString text(laenge, Qt::Uninitialized);
    QChar* ziel = text.data();
    for (int i = 0; i < laenge; ++i) {
        const auto b = static_cast<unsigned char>(daten[i]);
        ziel[i] = (b >= 0x80 && b <= 0x9F) ? QChar(obereZeichen[b - 0x80]) : QChar(b);
    }
    return text;
}

QString feldDekodieren(const char* daten, int laenge)
{
    // Most fields of a year are short abbreviations and marks from a small stock, or blank: they
    // are handed out as shared copies of one decoded text instead of a new text each.
    if (laenge > 0 && laenge <= 8) {
        quint64 bytes = 0;
        std::memcpy(&bytes, daten, size_t(laenge));
        struct Eintrag
        {
            quint64 bytes = 0;
            int laenge = 0;
            QString text;
        };
        thread_local std::array<Eintrag, 2048> vorrat;
        const quint64 streu = (bytes ^ (quint64(laenge) << 60)) * 0x9E3779B97F4A7C15ull;
        Eintrag& e = vorrat[size_t(streu >> 53)];
        if (e.laenge != laenge || e.bytes != bytes)
            e = Eintrag{bytes, laenge, dekodieren(daten, laenge)};
        return e.text;
    }
    if (laenge > 8 && laenge < 256 && daten[0] == ' ' && daten[laenge - 1] == ' ' &&
        std::memcmp(daten, daten + 1, size_t(laenge - 1)) == 0) {
        thread_local std::array<QString, 256> leer;
        QString& l = leer[size_t(laenge)];
        if (l.isNull())
            l = QString(laenge, QLatin1Char(' '));
        return l;
    }
    return dekodieren(daten, laenge);
}

QString dekodieren(const QByteArray& daten)
{
    return dekodieren(daten.constData(), int(daten.size()));
}

char zeichenKodieren(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return char(u);
    for (int i = 0; i < int(obereZeichen.size()); ++i)
        if (obereZeichen[i] == u)
            return char(0x80 + i);
    return '?';
}

QByteArray kodieren(const QString& text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (int i = 0; i < text.size(); ++i)
        bytes[i] = zeichenKodieren(text[i]);
    return bytes;
}

} // namespace Text1252
