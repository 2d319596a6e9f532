#pragma once
// Building blocks of the fixed-length records: arrays indexed as the record layouts number
// them (Fach(1 To 6), Werte(0 To 15, 0 To 19)), and the field visitors that turn a record
// into its exact bytes and back. A record type lists its fields once, in file order, in
// `template <class V> void felder(V& v)`; reading, writing, blanking and measuring all walk
// that one list.

#include "core/Laufzeitfehler.h"
#include "core/Text1252.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <unordered_map>

[[noreturn]] inline void indexFehler()
{
    throw Laufzeitfehler(Fehlernummer::IndexAusserhalb, QStringLiteral("Index außerhalb des gültigen Bereichs"));
}

// One-dimensional array (Von To Bis).
template <typename T, int Von, int Bis> struct Feld
{
    static constexpr int von = Von;
    static constexpr int bis = Bis;
    static constexpr int anzahl = Bis - Von + 1;
    std::array<T, anzahl> werte{};

    T& operator[](int i)
    {
        if (i < Von || i > Bis)
            indexFehler();
        return werte[i - Von];
    }
    const T& operator[](int i) const
    {
        if (i < Von || i > Bis)
            indexFehler();
        return werte[i - Von];
    }
    auto begin() { return werte.begin(); }
    auto end() { return werte.end(); }
    auto begin() const { return werte.begin(); }
    auto end() const { return werte.end(); }
    bool operator==(const Feld&) const = default;
};

// Two-dimensional array (V1 To B1, V2 To B2), stored as in the files: first index fastest.
template <typename T, int V1, int B1, int V2, int B2> struct Feld2
{
    static constexpr int breite = B1 - V1 + 1;
    static constexpr int hoehe = B2 - V2 + 1;
    std::array<T, breite * hoehe> werte{};

    T& operator()(int i, int j)
    {
        if (i < V1 || i > B1 || j < V2 || j > B2)
            indexFehler();
        return werte[(j - V2) * breite + (i - V1)];
    }
    const T& operator()(int i, int j) const
    {
        if (i < V1 || i > B1 || j < V2 || j > B2)
            indexFehler();
        return werte[(j - V2) * breite + (i - V1)];
    }
    bool operator==(const Feld2&) const = default;
};

namespace Satzcodec {

// Counts the bytes of a record.
struct Messer
{
    int laenge = 0;
    void text(const QString&, int n) { laenge += n; }
    void f32(const float&) { laenge += 4; }
    void f64(const double&) { laenge += 8; }
    void i16(const int16_t&) { laenge += 2; }
    template <class S> void satz(const S& s) { const_cast<S&>(s).felder(*this); }
    template <class T, int A, int B> void texte(const Feld<T, A, B>& f, int n) { laenge += f.anzahl * n; }
    template <class T, int A, int B> void f32e(const Feld<T, A, B>& f) { laenge += f.anzahl * 4; }
    template <class T, int A, int B, int C, int D> void f32e(const Feld2<T, A, B, C, D>& f)
    {
        laenge += int(f.werte.size()) * 4;
    }
    template <class S, int A, int B> void saetze(const Feld<S, A, B>& f)
    {
        for (const auto& s : f)
            satz(s);
    }
};

// Finds the stored width of one text field, known by its address.
struct Breitensucher
{
    const QString* ziel;
    int breite = 0;
    void text(const QString& s, int n)
    {
        if (&s == ziel)
            breite = n;
    }
    void f32(const float&) {}
    void f64(const double&) {}
    void i16(const int16_t&) {}
    template <class S> void satz(const S& s) { const_cast<S&>(s).felder(*this); }
    template <class T, int A, int B> void texte(const Feld<T, A, B>& f, int n)
    {
        for (const auto& s : f)
            text(s, n);
    }
    template <class T, int A, int B> void f32e(const Feld<T, A, B>&) {}
    template <class T, int A, int B, int C, int D> void f32e(const Feld2<T, A, B, C, D>&) {}
    template <class S, int A, int B> void saetze(const Feld<S, A, B>& f)
    {
        for (const auto& s : f)
            satz(s);
    }
};

// Reads the fields from their bytes.
struct Leser
{
    const char* p;
    int pos = 0;

    void text(QString& s, int n)
    {
        s = Text1252::feldDekodieren(p + pos, n);
        pos += n;
    }
    template <class Z> void zahl(Z& z)
    {
        // Files are little-endian, like every machine this runs on; copy byte by byte so
        // that a big-endian host would still read them right.
        unsigned char b[sizeof(Z)];
        std::memcpy(b, p + pos, sizeof(Z));
        if constexpr (std::endian::native == std::endian::big)
            std::reverse(b, b + sizeof(Z));
        std::memcpy(&z, b, sizeof(Z));
        pos += int(sizeof(Z));
    }
    void f32(float& z) { zahl(z); }
    void f64(double& z) { zahl(z); }
    void i16(int16_t& z) { zahl(z); }
    template <class S> void satz(S& s) { s.felder(*this); }
    template <class T, int A, int B> void texte(Feld<T, A, B>& f, int n)
    {
        for (auto& s : f)
            text(s, n);
    }
    template <class T, int A, int B> void f32e(Feld<T, A, B>& f)
    {
        for (auto& z : f)
            f32(z);
    }
    template <class T, int A, int B, int C, int D> void f32e(Feld2<T, A, B, C, D>& f)
    {
        for (auto& z : f.werte)
            f32(z);
    }
    template <class S, int A, int B> void saetze(Feld<S, A, B>& f)
    {
        for (auto& s : f)
            satz(s);
    }
};

// Writes the fields as bytes: texts left-justified, padded with blanks, cut to width.
struct Schreiber
{
    char* p;
    int pos = 0;

    void text(const QString& s, int n)
    {
        const int l = std::min<int>(int(s.size()), n);
        for (int i = 0; i < l; ++i)
            p[pos + i] = Text1252::zeichenKodieren(s[i]);
        std::memset(p + pos + l, ' ', size_t(n - l));
        pos += n;
    }
    template <class Z> void zahl(const Z& z)
    {
        unsigned char b[sizeof(Z)];
        std::memcpy(b, &z, sizeof(Z));
        if constexpr (std::endian::native == std::endian::big)
            std::reverse(b, b + sizeof(Z));
        std::memcpy(p + pos, b, sizeof(Z));
        pos += int(sizeof(Z));
    }
    void f32(const float& z) { zahl(z); }
    void f64(const double& z) { zahl(z); }
    void i16(const int16_t& z) { zahl(z); }
    template <class S> void satz(const S& s) { const_cast<S&>(s).felder(*this); }
    template <class T, int A, int B> void texte(const Feld<T, A, B>& f, int n)
    {
        for (const auto& s : f)
            text(s, n);
    }
    template <class T, int A, int B> void f32e(const Feld<T, A, B>& f)
    {
        for (const auto& z : f)
            f32(z);
    }
    template <class T, int A, int B, int C, int D> void f32e(const Feld2<T, A, B, C, D>& f)
    {
        for (const auto& z : f.werte)
            f32(z);
    }
    template <class S, int A, int B> void saetze(const Feld<S, A, B>& f)
    {
        for (const auto& s : f)
            satz(s);
    }
};

// `n` blanks as a view of one constant row of spaces, not a text of their own: a blank record is
// copied into every free slot of a file (a class file holds 48 × 55 × 24 texts), and copying or
// dropping such a view touches no shared counter. A change of the text makes it its own.
inline QString leerText(int n)
{
    static constexpr int breiteste = 512;
    static const std::array<char16_t, breiteste> leerzeichen = [] {
        std::array<char16_t, breiteste> a{};
        a.fill(u' ');
        return a;
    }();
    if (n < 0 || n > breiteste)
        return QString(n, QLatin1Char(' '));
    return QString::fromRawData(reinterpret_cast<const QChar*>(leerzeichen.data()), n);
}

// Sets every text to blanks of its width and every number to 0: the empty record.
struct Leerer
{
    void text(QString& s, int n) { s = leerText(n); }
    void f32(float& z) { z = 0; }
    void f64(double& z) { z = 0; }
    void i16(int16_t& z) { z = 0; }
    template <class S> void satz(S& s) { s.felder(*this); }
    template <class T, int A, int B> void texte(Feld<T, A, B>& f, int n)
    {
        for (auto& s : f)
            text(s, n);
    }
    template <class T, int A, int B> void f32e(Feld<T, A, B>& f) { f.werte.fill(0); }
    template <class T, int A, int B, int C, int D> void f32e(Feld2<T, A, B, C, D>& f) { f.werte.fill(0); }
    template <class S, int A, int B> void saetze(Feld<S, A, B>& f)
    {
        for (auto& s : f)
            satz(s);
    }
};

template <class S> int laenge()
{
    Messer m;
    m.satz(S{});
    return m.laenge;
}

// How many characters a text field of a record holds: breite(&RaumSatz::Bezeichnung) is 20. What a
// window lets the user type into a field comes from here, so that no field takes more than is stored.
template <class S> int breite(QString S::*feld)
{
    // Finding a width walks a whole record: a grid asks for the same few fields hundreds of times,
    // so each field's width is found once.
    static const S muster{};
    thread_local std::unordered_map<std::ptrdiff_t, int> bekannt;
    const std::ptrdiff_t versatz =
        reinterpret_cast<const char*>(&(muster.*feld)) - reinterpret_cast<const char*>(&muster);
    if (const auto it = bekannt.find(versatz); it != bekannt.end())
        return it->second;
    S s;
    Breitensucher b{&(s.*feld)};
    b.satz(s);
    bekannt.emplace(versatz, b.breite);
    return b.breite;
}
// The same for each text of a text array: breite(&AbwesenheitSatz::Beginn) is 10.
template <class S, int A, int B> int breite(Feld<QString, A, B> S::*feld)
{
    S s;
    Breitensucher b{&(s.*feld)[A]};
    b.satz(s);
    return b.breite;
}

// The empty record: all texts blank, all numbers 0 (what a read past the end of a file gives).
// Built once; every caller gets a copy that shares the blank texts until it changes them.
template <class S> S leer()
{
    static const S muster = [] {
        S s;
        Leerer l;
        l.satz(s);
        return s;
    }();
    return muster;
}

template <class S> QByteArray inBytes(const S& s)
{
    QByteArray bytes(S::Laenge, Qt::Uninitialized);
    Schreiber w{bytes.data()};
    w.satz(s);
    return bytes;
}

// Every field of `s` from `laenge` bytes at `daten`; bytes missing at the end (a short file) read
// as the empty record's bytes.
template <class S> void ausDatenIn(S& s, const char* daten, int laenge)
{
    if (laenge >= S::Laenge) {
        Leser r{daten};
        r.satz(s);
        return;
    }
    // Nothing of the record in the file: the empty record itself, without decoding its bytes (a
    // class file of a few classes is mostly such records).
    if (laenge <= 0) {
        s = leer<S>();
        return;
    }
    static const QByteArray leerBild = inBytes(leer<S>());
    QByteArray voll = leerBild;
    if (laenge > 0)
        std::memcpy(voll.data(), daten, size_t(laenge));
    Leser r{voll.constData()};
    r.satz(s);
}

template <class S> S ausDaten(const char* daten, int laenge)
{
    S s;
    ausDatenIn(s, daten, laenge);
    return s;
}

template <class S> S ausBytes(const QByteArray& bytes)
{
    return ausDaten<S>(bytes.constData(), int(bytes.size()));
}

} // namespace Satzcodec
