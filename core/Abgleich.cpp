#include "core/Abgleich.h"

#include "core/Text1252.h"

#include "core/Textroutinen.h"
#include <QDateTime>
#include <QFileInfo>

namespace Abgleich {

QStringList Namen(const QByteArray& datei, int laenge)
{
    QStringList namen;
    if (laenge <= 0)
        return namen;
    for (qsizetype pos = 0; pos < datei.size(); pos += laenge)
        namen << Trimmen(
            Text1252::dekodieren(datei.constData() + pos, int(std::min<qsizetype>(4, datei.size() - pos))));
    return namen;
}

int SatzFolgen(const QStringList& vorher, const QStringList& jetzt, int nr)
{
    if (nr < 1 || nr > vorher.size())
        return 0;
    const QString name = vorher[nr - 1];
    if (name.isEmpty())
        return 0;
    if (nr <= jetzt.size() && jetzt[nr - 1] == name)
        return nr;
    if (const qsizetype i = jetzt.indexOf(name); i >= 0)
        return int(i) + 1;
    // Renamed in place: the name at its place is new to the file. A name some record had before
    // means that record moved up into the place, and this one is gone.
    if (nr <= jetzt.size() && !jetzt[nr - 1].isEmpty() && !vorher.contains(jetzt[nr - 1]))
        return nr;
    return 0;
}

void Zusammenfuehren(const StundeSatz& basis, const StundeSatz& gezeigt, StundeSatz& datei)
{
    for (int g = 1; g <= 6; ++g) {
        Zusammenfuehren(basis.Fach[g], gezeigt.Fach[g], datei.Fach[g]);
        Zusammenfuehren(basis.Lehrer[g], gezeigt.Lehrer[g], datei.Lehrer[g]);
        Zusammenfuehren(basis.Raum[g], gezeigt.Raum[g], datei.Raum[g]);
        Zusammenfuehren(basis.UG[g], gezeigt.UG[g], datei.UG[g]);
    }
}

void Zusammenfuehren(const KlasseSatz& basis, const KlasseSatz& gezeigt, KlasseSatz& datei)
{
    for (int s = 1; s <= 55; ++s)
        Zusammenfuehren(basis.Stunde[s], gezeigt.Stunde[s], datei.Stunde[s]);
}

Schnappschuss::Stempel Schnappschuss::stempel(const QString& pfad)
{
    const QFileInfo info(pfad);
    if (!info.exists())
        return {};
    return {true, info.size(), info.lastModified().toMSecsSinceEpoch(), info.metadataChangeTime().toMSecsSinceEpoch()};
}

void Schnappschuss::merken(const QByteArray& datei, const QString& pfad)
{
    bytes_ = datei;
    stand_ = Satzdatei::schreibstand();
    pfad_ = pfad;
    gemerkt_ = QDateTime::currentMSecsSinceEpoch();
    stempel_ = pfad.isEmpty() ? Stempel{} : stempel(pfad);
}

bool Schnappschuss::sicherAktuell() const
{
    if (stand_ != Satzdatei::schreibstand())
        return false;
    if (pfad_.isEmpty())
        return true;
    // A file written by another program (another workplace on a network drive) within the clock
    // step of the reading could keep its times.
    constexpr qint64 uhrschritt = 2000;
    return stempel(pfad_) == stempel_ && stempel_.geaendert < gemerkt_ - uhrschritt &&
           stempel_.status < gemerkt_ - uhrschritt;
}

} // namespace Abgleich
