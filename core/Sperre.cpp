/*
 * Stores a password as a salted, derived key and checks an entry by deriving it again with the
 * stored salt and round count. KennwortSetzen writes the four lines that sperrdateiLesen parses,
 * so the two must change together. Each query reads the file anew and no state is kept between
 * calls.
 */
#include "core/Sperre.h"

#include "core/Dateiroutinen.h"
#include "core/Programm.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>

namespace {

constexpr int Runden = 100000;
// A file holding more rounds than this would keep the check busy for hours; fewer than the
// program writes would weaken it. Neither comes from this program.
constexpr int MinRunden = Runden;
constexpr int MaxRunden = 10 * Runden;
constexpr int SalzLaenge = 16;
constexpr qint64 MaxDateiGroesse = 1024;
// Must match the file's first line exactly; with another text here, password files already written
// count as Beschaedigt.
const QByteArray Kennung = "Velmora-Kennwort PBKDF2-HMAC-SHA256";

QByteArray sha256(const QByteArray& a, const QByteArray& b)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(a);
    h.addData(b);
    return h.result();
}

struct Sperrdatei
{
    int runden = 0;
    QByteArray salz, schluessel;
};

enum class Zustand { Fehlt, Beschaedigt, Gut };

// Kennung, rounds, salt and key, one per line, in hex.
Zustand sperrdateiLesen(Sperrdatei& s)
{
    QFile f(SperrdateiPfad());
    if (!f.exists())
        return Zustand::Fehlt;
    // The size is tested before the content is read, so an oversized file is never loaded.
    if (!f.open(QIODevice::ReadOnly) || f.size() > MaxDateiGroesse)
        return Zustand::Beschaedigt;
    const QList<QByteArray> zeilen = f.read(MaxDateiGroesse).split('\n');
    // The newline at the end of the file makes split return a fifth, empty part, so the test asks
    // for at least four lines, not exactly four.
    if (zeilen.size() < 4 || zeilen[0].trimmed() != Kennung)
        return Zustand::Beschaedigt;
    bool ok = false;
    s.runden = zeilen[1].trimmed().toInt(&ok);
    s.salz = QByteArray::fromHex(zeilen[2].trimmed());
    s.schluessel = QByteArray::fromHex(zeilen[3].trimmed());
    // fromHex skips characters that are not hex digits instead of failing, so a garbled line is
    // noticed by its length: 16 to 64 bytes for the salt, exactly 32 for the key.
    const bool gut = ok && s.runden >= MinRunden && s.runden <= MaxRunden && s.salz.size() >= SalzLaenge &&
                     s.salz.size() <= 4 * SalzLaenge && s.schluessel.size() == 32;
    return gut ? Zustand::Gut : Zustand::Beschaedigt;
}

// Compares in time independent of where the keys differ.
bool gleich(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char unterschied = 0;
    // The differences are collected without an early exit; one differing bit anywhere leaves the
    // result nonzero.
    for (qsizetype i = 0; i < a.size(); ++i)
        unterschied |= static_cast<unsigned char>(a[i] ^ b[i]);
    return unterschied == 0;
}

} // namespace

QByteArray KennwortAbleiten(const QByteArray& kennwort, const QByteArray& salz, int runden)
{
    constexpr int Block = 64;
    // HMAC works on a key of exactly one 64-byte block: a longer password is hashed to 32 bytes
    // first, then everything shorter is filled up with zero bytes.
    QByteArray schluessel = kennwort.size() > Block ? sha256(kennwort, {}) : kennwort;
    schluessel.resize(Block, '\0');
    QByteArray innen(Block, '\0'), aussen(Block, '\0');
    for (int i = 0; i < Block; ++i) {
        innen[i] = char(schluessel[i] ^ 0x36);
        aussen[i] = char(schluessel[i] ^ 0x5c);
    }
    QCryptographicHash h(QCryptographicHash::Sha256);
    const auto hmac = [&](const QByteArray& nachricht) {
        h.reset();
        h.addData(innen);
        h.addData(nachricht);
        const QByteArray zwischen = h.result();
        h.reset();
        h.addData(aussen);
        h.addData(zwischen);
        return h.result();
    };

    // PBKDF2 appends the block number, here 1, as four big-endian bytes. The explicit length is
    // needed because the literal starts with a zero byte and would otherwise count as empty.
    QByteArray u = hmac(salz + QByteArray("\x00\x00\x00\x01", 4));
    QByteArray ergebnis = u;
    // The first round is done above, so the loop adds runden - 1 more, each hashing the previous
    // result and XOR-ing it into the key.
    for (int r = 1; r < runden; ++r) {
        u = hmac(u);
        for (int i = 0; i < ergebnis.size(); ++i)
            ergebnis[i] = char(ergebnis[i] ^ u[i]);
    }
    return ergebnis;
}

QString SperrdateiPfad()
{
    return DateinameAufloesen(MitTrenner(ProgrammPfad) + SperrdateiName);
}

bool KennwortGesetzt()
{
    Sperrdatei s;
    return sperrdateiLesen(s) == Zustand::Gut;
}

bool KennwortdateiBeschaedigt()
{
    Sperrdatei s;
    return sperrdateiLesen(s) == Zustand::Beschaedigt;
}

int KennwortdateiRunden()
{
    Sperrdatei s;
    return sperrdateiLesen(s) == Zustand::Gut ? s.runden : 0;
}

void KennwortSetzen(const QString& kennwort)
{
    QByteArray salz(SalzLaenge, '\0');
    // Fills the salt as 16 / 4 = 4 words of 32 bits; a SalzLaenge that is not a multiple of 4
    // would leave its last bytes zero.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salz.data()), SalzLaenge / 4);
    const QByteArray schluessel = KennwortAbleiten(kennwort.toUtf8(), salz, Runden);
    DateiErsetzen(SperrdateiPfad(),
                  Kennung + '\n' + QByteArray::number(Runden) + '\n' + salz.toHex() + '\n' + schluessel.toHex() + '\n');
}

bool KennwortPruefen(const QString& kennwort)
{
    Sperrdatei s;
    // A missing and a damaged file both refuse the password, before any derivation is run.
    if (sperrdateiLesen(s) != Zustand::Gut)
        return false;
    return gleich(KennwortAbleiten(kennwort.toUtf8(), s.salz, s.runden), s.schluessel);
}
