// Windows-1252 text: every byte sequence decodes and encodes back to the same bytes.

#include "core/Text1252.h"
#include "fuzz/Fuzzhilfen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QByteArray bytes(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const QString text = Text1252::dekodieren(bytes);
    Fuzz::pruefen(text.size() == bytes.size(), "ein Zeichen je Byte");
    Fuzz::pruefen(Text1252::kodieren(text) == bytes, "Windows-1252 nicht umkehrbar");
    // Arbitrary UTF-16 (as typed or pasted) encodes to one byte a character.
    const QString utf16(reinterpret_cast<const QChar*>(daten), qsizetype(groesse / 2));
    Fuzz::pruefen(Text1252::kodieren(utf16).size() == utf16.size(), "ein Byte je Zeichen");
    return 0;
}
