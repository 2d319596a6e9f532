/*
 * Reads and writes files of fixed-length records, numbered from 1, and keeps a table of open files
 * under small numbers. A Satzdatei opens its handle on demand in datei(), first for reading and
 * again for writing when a write comes, so a closed object stays usable. Each write through it
 * raises one shared counter, which Dateikopie checks together with the file's stamp to decide
 * whether its bytes in memory still hold. The functions at the end build whole file contents in
 * memory instead of writing single records.
 */
#include "core/Satzdatei.h"

#include <sys/stat.h>
#include <time.h>

#include "core/Dateiroutinen.h"
#include "core/Laufzeitfehler.h"
#include "core/Schreibzugriff.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <set>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

// Shared by all files: a write to one of them makes every Dateikopie read again, even a copy of
// another file.
quint64 schreibzaehler = 0;

std::set<const Satzdatei*>& lebende()
{
    // Never destroyed: files still open at exit are released after it would have gone.
    static auto* s = new std::set<const Satzdatei*>;
    return *s;
}

} // namespace

namespace {

[[noreturn]] void dateiFehler(const QFile& f, int fehler, bool schreiben = false)
{
    const int nummer =
        f.error() == QFileDevice::OpenError ? Fehlernummer::PfadNichtGefunden : Fehlernummer::Datentraeger;
    throw Laufzeitfehler(nummer,
                         schreiben ? Schreibfehlertext(f.fileName(), fehler) : Lesefehlertext(f.fileName(), fehler));
}

} // namespace

Satzdatei::Satzdatei(QString pfad, int satzlaenge, Anlegen anlegen)
    : pfad_(std::move(pfad)), satzlaenge_(satzlaenge), anlegen_(anlegen)
{
    if (satzlaenge_ <= 0)
        throw Laufzeitfehler(Fehlernummer::Typenkonflikt, QStringLiteral("Ungültige Satzlänge"));
    // An existing file is only read until the first write, so that a year on a read-only share
    // can still be viewed; a missing one is created at once.
    if (anlegen_ == Anlegen::Sofort)
        datei(!QFileInfo::exists(pfad_));
    // Entered last, because a constructor that throws runs no destructor and would leave a
    // dangling pointer in the list.
    lebende().insert(this);
}

Satzdatei::~Satzdatei()
{
    lebende().erase(this);
}

quint64 Satzdatei::schreibstand()
{
    return schreibzaehler;
}

// Closes the handles of every Satzdatei on this path, compared without regard to case. The objects
// live on, and their next access opens whatever file then lies at the path. Raising the counter
// makes copies in memory stale as well.
void Satzdatei::alleFreigeben(const QString& pfad)
{
    ++schreibzaehler;
    const QString ziel = QFileInfo(pfad).absoluteFilePath();
    for (const Satzdatei* d : lebende())
        if (QFileInfo(d->pfad_).absoluteFilePath().compare(ziel, Qt::CaseInsensitive) == 0)
            d->schliessen();
}

QFile& Satzdatei::datei(bool zumSchreiben) const
{
    // A handle open for writing also serves reads, but a read-only one is replaced as soon as a
    // write needs it.
    if (datei_ && datei_->isOpen() && (!zumSchreiben || datei_->isWritable()))
        return *datei_;
    datei_ = std::make_unique<QFile>(pfad_);
    if (!zumSchreiben) {
        errno = 0;
        if (QFileInfo::exists(pfad_) && !datei_->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            dateiFehler(*datei_, errno);
        return *datei_; // a missing file stays closed and reads as empty
    }
    if (const int verweigert = SchreibenVerweigert(pfad_))
        SchreibfehlerMelden(pfad_, verweigert);
    errno = 0;
    if (!datei_->open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        // Saved at once, since the exists() call below may change errno.
        const int fehler = errno;
        if (QFileInfo::exists(QFileInfo(pfad_).absolutePath()))
            SchreibfehlerMelden(pfad_, fehler);
        dateiFehler(*datei_, fehler, true);
    }
    return *datei_;
}

void Satzdatei::pruefen(int satznr) const
{
    if (satznr < 1)
        throw Laufzeitfehler(63, QStringLiteral("Falsche Datensatznummer"));
}

QByteArray Satzdatei::lesen(int satznr) const
{
    pruefen(satznr);
    return abLesen(qint64(satznr - 1) * satzlaenge_, satzlaenge_);
}

QByteArray Satzdatei::lesen(int satznr, int versatz, int laenge) const
{
    pruefen(satznr);
    // The part must lie inside one record. With records of 5312 bytes, record 3 at offset 128 for
    // 96 bytes is read from position 2 * 5312 + 128 = 10752.
    if (versatz < 0 || laenge < 0 || versatz + laenge > satzlaenge_)
        throw Laufzeitfehler(Fehlernummer::IndexAusserhalb, QStringLiteral("Index außerhalb des gültigen Bereichs"));
    return abLesen(qint64(satznr - 1) * satzlaenge_ + versatz, laenge);
}

QByteArray Satzdatei::bereichLesen(int von, int bis) const
{
    QByteArray bytes;
    bereichLesen(von, bis, bytes);
    return bytes.isEmpty() ? QByteArray() : bytes;
}

void Satzdatei::bereichLesen(int von, int bis, QByteArray& ziel) const
{
    pruefen(von);
    // A range whose end lies before its start has length 0 and gives an empty result, not an
    // error.
    abLesen(qint64(von - 1) * satzlaenge_, qint64(std::max(bis - von + 1, 0)) * satzlaenge_, ziel);
}

// One positioned read, without asking for the file's size first: what lies past the end of the
// file is simply not there.
QByteArray Satzdatei::abLesen(qint64 pos, qint64 laenge) const
{
    QByteArray bytes;
    abLesen(pos, laenge, bytes);
    return bytes.isEmpty() ? QByteArray() : bytes;
}

// One positioned read, without asking for the file's size first: what lies past the end of the
// file is simply not there.
void Satzdatei::abLesen(qint64 pos, qint64 laenge, QByteArray& ziel) const
{
    // Emptied before the file is opened, so that a missing file or a failed opening leaves no
    // bytes of an earlier read.
    ziel.resize(0);
    QFile& f = datei(false);
    if (!f.isOpen() || laenge <= 0)
        return;
    ziel.resize(laenge);
    qint64 gelesen = 0;
    while (gelesen < laenge) {
        // pread may deliver less than asked, so the loop goes on from what has arrived; 0 means
        // the end of the file, and the result is then cut to the bytes really read.
        const ssize_t n = ::pread(f.handle(), ziel.data() + gelesen, size_t(laenge - gelesen), off_t(pos + gelesen));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw Laufzeitfehler(Fehlernummer::Datentraeger, Lesefehlertext(f.fileName(), errno));
        if (n == 0)
            break;
        gelesen += n;
    }
    ziel.resize(gelesen);
}

void Satzdatei::schreiben(int satznr, const QByteArray& bytes)
{
    pruefen(satznr);
    QByteArray satz = bytes.left(satzlaenge_);
    // A short record is padded with blanks and a long one cut, so the neighbouring records keep
    // their place.
    if (satz.size() < satzlaenge_)
        satz.append(QByteArray(satzlaenge_ - satz.size(), ' '));
    schreibenAb(qint64(satznr - 1) * satzlaenge_, satz);
}

// To be called before a record is written beyond the end, as the skipped bytes would otherwise
// read as zeros instead of blank records.
void Satzdatei::lueckeFuellen(int satznr, const QByteArray& leerBild)
{
    pruefen(satznr);
    const qint64 ende = groesse();
    const qint64 beginn = qint64(satznr - 1) * satzlaenge_;
    if (ende >= beginn || leerBild.size() != satzlaenge_)
        return;
    QByteArray fuellung(beginn - ende, Qt::Uninitialized);
    // The position within the record picks the byte, so a file ending inside a record is continued
    // correctly. With 24-byte records and 30 bytes in the file, filling starts with leerBild[6].
    for (qint64 p = ende; p < beginn; ++p)
        fuellung[p - ende] = leerBild[p % satzlaenge_];
    schreibenAb(ende, fuellung);
}

void Satzdatei::schreibenAb(qint64 pos, const QByteArray& bytes)
{
    QFile& f = datei(true);
    // Raised before the attempt, so that a write that fails part-way also makes the copies stale.
    ++schreibzaehler;
    // Asked again for each write, because the handle may have been opened long before.
    int fehler = SchreibenVerweigert(pfad_);
    if (fehler == 0) {
        const qint64 vorher = f.size();
        errno = 0;
        if (f.seek(pos) && f.write(bytes) == bytes.size())
            return;
        // Kept before size() and resize(), which may overwrite errno.
        fehler = errno;
        // A write that failed part-way (a full disk) must not leave a cut-off record at the end.
        if (f.size() > vorher)
            f.resize(vorher);
    }
    SchreibfehlerMelden(pfad_, fehler);
}

qint64 Satzdatei::groesse() const
{
    const QFile& f = datei(false);
    return f.isOpen() ? f.size() : QFileInfo(pfad_).size();
}

int Satzdatei::satzanzahl() const
{
    // Rounded up, so a cut-off last record counts: 50 bytes of 24-byte records give 3.
    return int((groesse() + satzlaenge_ - 1) / satzlaenge_);
}

void Satzdatei::schliessen() const
{
    if (datei_) {
        datei_->close(); // unbuffered: nothing is left to flush
        datei_.reset();
    }
}

namespace {

struct Eintrag
{
    std::unique_ptr<Satzdatei> datei;
    // Set by AlleDateienSchliessen: the handle is closed but the number still works. Datei()
    // clears it on the next use, and until then the number may be opened anew.
    bool durchAlleGeschlossen = false;
};

std::map<int16_t, Eintrag>& tabelle()
{
    // The list of living files is made first, so that it outlives the table: files still open
    // when the program ends leave the list as the table goes.
    lebende();
    static std::map<int16_t, Eintrag> t;
    return t;
}

} // namespace

// Only finds a number and does not reserve it: a second call before DateiOeffnen gives the same
// one. The counter is an int, because an int16_t could not go past 32767 to end the loop.
int16_t FreieDateinummer()
{
    auto& t = tabelle();
    for (int nr = 1; nr <= 32767; ++nr)
        if (!t.count(int16_t(nr)))
            return int16_t(nr);
    // Every number taken: reuse one whose holder let it go with "close all".
    for (auto& [nr, e] : t)
        if (e.durchAlleGeschlossen)
            return nr;
    throw Laufzeitfehler(67, QStringLiteral("Zu viele Dateien"));
}

void DateiOeffnen(int16_t nr, const QString& pfad, int satzlaenge, Anlegen anlegen)
{
    if (nr <= 0)
        throw Laufzeitfehler(52, QStringLiteral("Dateiname oder -nummer falsch"));
    auto& t = tabelle();
    auto it = t.find(nr);
    if (it != t.end() && !it->second.durchAlleGeschlossen)
        throw Laufzeitfehler(55, QStringLiteral("Datei bereits geöffnet"));
    // Built before the table is touched, so that a failed opening leaves the old entry in place.
    auto datei = std::make_unique<Satzdatei>(pfad, satzlaenge, anlegen);
    t[nr] = Eintrag{std::move(datei), false};
}

int16_t DateiOeffnenFrei(const QString& pfad, int satzlaenge, Anlegen anlegen)
{
    const int16_t nr = FreieDateinummer();
    DateiOeffnen(nr, pfad, satzlaenge, anlegen);
    return nr;
}

// References obtained from Datei() for this number are invalid afterwards. A number that is not in
// the table is ignored.
void DateiSchliessen(int16_t nr)
{
    tabelle().erase(nr);
}

void AlleDateienSchliessen()
{
    for (auto& [nr, e] : tabelle()) {
        e.datei->schliessen();
        e.durchAlleGeschlossen = true;
    }
}

// Also true after AlleDateienSchliessen, because the entry stays in the table.
bool DateiOffen(int16_t nr)
{
    return tabelle().count(nr) > 0;
}

Satzdatei& Datei(int16_t nr)
{
    auto& t = tabelle();
    auto it = t.find(nr);
    if (it == t.end())
        throw Laufzeitfehler(Fehlernummer::DateiNichtGeoeffnet, QStringLiteral("Dateiname oder -nummer falsch"));
    it->second.durchAlleGeschlossen = false;
    return *it->second.datei;
}

// A missing file is an error here, while a Satzdatei opened with Anlegen::BeimSchreiben reads it
// as empty.
QByteArray DateiGanzLesen(const QString& pfad)
{
    QFile f(DateinameAufloesen(pfad));
    errno = 0;
    if (!f.open(QIODevice::ReadOnly))
        throw Laufzeitfehler(Fehlernummer::PfadNichtGefunden, Lesefehlertext(f.fileName(), errno));
    return f.readAll();
}

// Lays the new records over the front of the existing content and keeps the old tail: 48 new bytes
// over a 72-byte file keep bytes 48 to 71. It writes nothing; the caller gets the resolved path
// and the content.
QPair<QString, QByteArray> MitSaetzen(const QString& pfad, QByteArray saetze)
{
    const QString ziel = DateinameAufloesen(pfad);
    if (QFileInfo::exists(ziel)) {
        const QByteArray alt = DateiGanzLesen(ziel);
        if (alt.size() > saetze.size())
            saetze += alt.mid(saetze.size());
    }
    return {ziel, saetze};
}

Dateikopie::Stempel Dateikopie::stempel(const QString& pfad)
{
    struct stat st;
    if (::stat(QFile::encodeName(pfad).constData(), &st) != 0)
        return {};
    // Inode and change time are included because a replaced file can have the same size and
    // modification time as the old one.
    return {true, qint64(st.st_size), qint64(st.st_ino), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

namespace {

qint64 jetztNs()
{
    struct timespec ts;
    ::clock_gettime(CLOCK_REALTIME, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

constexpr qint64 uhrschritt = 1000000000; // generous: coarse file-system clocks, network drives

} // namespace

bool Dateikopie::gilt(const QString& pfad, int satzlaenge, int von, int bis)
{
    if (!gelesen_ || pfad != pfad_ || satzlaenge != satzlaenge_ || von != von_ || bis != bis_ ||
        schreibstand_ != Satzdatei::schreibstand() || stempel(pfad_) != stand_)
        return false;
    // A file last changed over a second before the reading would show a later write in its time
    // stamp. Read at 10.0 s, a file of 8.5 s is trusted by its stamp; one of 9.4 s has its bytes
    // compared.
    if (stand_.mtimeNs < gelesenNs_ - uhrschritt)
        return true;
    // Racy: compare the bytes, and trust the times from now on when they are the same.
    const qint64 jetzt = jetztNs();
    // An object of its own opens the path afresh, so a file that has been replaced is not read
    // through an old handle.
    const Satzdatei datei(pfad_, satzlaenge_, Anlegen::BeimSchreiben);
    if (datei.bereichLesen(von_, bis_) == bytes_ && stempel(pfad_) == stand_) {
        gelesenNs_ = jetzt;
        return true;
    }
    return false;
}

const QByteArray& Dateikopie::lesen(const Satzdatei& datei, int von, int bis)
{
    // Stays false if the reading throws, so that half-filled bytes are never taken as valid.
    gelesen_ = false;
    pfad_ = datei.pfad();
    satzlaenge_ = datei.satzlaenge();
    von_ = von;
    bis_ = bis;
    schreibstand_ = Satzdatei::schreibstand();
    gelesenNs_ = jetztNs();
    // Counter, clock and stamp are taken before the bytes. A change during the reading then
    // differs from the stored stamp, and the next gilt() notices it.
    stand_ = stempel(pfad_);
    datei.bereichLesen(von, bis, bytes_);
    gelesen_ = true;
    return bytes_;
}

// The reference points into this object, and its content changes with the next reading.
const QByteArray& Dateikopie::bytes(const Satzdatei& datei, int von, int bis)
{
    return gilt(datei.pfad(), datei.satzlaenge(), von, bis) ? bytes_ : lesen(datei, von, bis);
}

// All records go into a copy in memory and the file is replaced once at the end, so a wrong record
// number throws before anything is written. If a number occurs twice, the later record wins.
void SaetzeErsetzen(const QString& pfad, int satzlaenge, const QByteArray& leerBild,
                    const QList<QPair<int, QByteArray>>& saetze)
{
    const QString ziel = DateinameAufloesen(pfad);
    QByteArray inhalt = QFileInfo::exists(ziel) ? DateiGanzLesen(ziel) : QByteArray();
    for (const auto& [nr, bytes] : saetze) {
        if (nr < 1)
            throw Laufzeitfehler(63, QStringLiteral("Falsche Datensatznummer"));
        const qsizetype beginn = qsizetype(nr - 1) * satzlaenge;
        for (qsizetype p = inhalt.size(); p < beginn; ++p)
            inhalt.append(leerBild.size() == satzlaenge ? leerBild[p % satzlaenge] : ' ');
        QByteArray satz = bytes.left(satzlaenge);
        if (satz.size() < satzlaenge)
            satz.append(QByteArray(satzlaenge - satz.size(), ' '));
        // Makes room for a record at the end, also where the file stops inside it; the replace
        // below fills the whole width.
        if (inhalt.size() < beginn + satzlaenge)
            inhalt.resize(beginn + satzlaenge);
        inhalt.replace(beginn, satzlaenge, satz);
    }
    DateiErsetzen(ziel, inhalt);
}
