/*
 * Collects the new contents of files in memory, one entry per resolved name, and hands the whole
 * list to DateienErsetzen in one call. A lookup through inhalt finds a staged content before the
 * file on the disk, which lets abwesenheitenNachziehen compare the coming teacher file with the
 * present one. That step therefore belongs after the staging of the teacher file and before
 * ersetzen, since afterwards the old order of the teachers is gone.
 */
#include "import/Jahresstapel.h"

#include "core/Dateiroutinen.h"
#include "core/Satzdatei.h"
#include "core/Satzfelder.h"
#include "core/Schuljahr.h"
#include "core/Textroutinen.h"

#include <algorithm>

namespace {

bool gleicherName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

void Jahresstapel::setzen(const QString& pfad, const QByteArray& inhalt)
{
    const QString ziel = DateinameAufloesen(pfad);
    for (auto& datei : dateien_) {
        if (gleicherName(datei.first, ziel)) {
            datei.second = inhalt;
            return;
        }
    }
    dateien_.append({ziel, inhalt});
}

QByteArray Jahresstapel::inhalt(const QString& pfad) const
{
    const QString ziel = DateinameAufloesen(pfad);
    for (const auto& datei : dateien_)
        if (gleicherName(datei.first, ziel))
            return datei.second;
    return DateiVorhanden(ziel) ? DateiGanzLesen(ziel) : QByteArray();
}

void Jahresstapel::abwesenheitenNachziehen()
{
    const QString leh = DateinameAufloesen(PfadLEH);
    const bool lehGestapelt =
        std::any_of(dateien_.cbegin(), dateien_.cend(), [&](const auto& d) { return gleicherName(d.first, leh); });
    if (!lehGestapelt || !DateiVorhanden(PfadLAW))
        return;
    // The teachers of the year up to the first blank abbreviation, where every reader's list ends.
    const auto kuerzel = [](const QByteArray& datei) {
        QStringList k;
        for (const LehrerSatz& l : Satzcodec::alleAusBytes<LehrerSatz>(datei, LehrerSatz::Anzahl))
            k << Trimmen(l.Kurz);
        return k;
    };
    QStringList bisher = kuerzel(DateiVorhanden(leh) ? DateiGanzLesen(leh) : QByteArray());
    // Abbreviations behind the first blank one are dropped here, so a new teacher cannot claim
    // their records.
    const qsizetype bisherAnzahl = std::find(bisher.cbegin(), bisher.cend(), QString()) - bisher.cbegin();
    bisher.resize(bisherAnzahl);
    const QStringList neu = kuerzel(inhalt(leh));

    constexpr int laenge = AbwesenheitSatz::Laenge;
    const QByteArray alt = DateiGanzLesen(PfadLAW);
    const QByteArray leer = Satzcodec::inBytes(Satzcodec::leer<AbwesenheitSatz>());
    const auto satz = [&](qsizetype n) {
        const QByteArray s = alt.mid(n * laenge, laenge);
        // A record that the file holds only in part, or not at all, is filled up from the blank
        // record to its full length.
        return s + leer.mid(s.size());
    };
    QByteArray law;
    law.reserve(qsizetype(neu.size()) * laenge);
    for (qsizetype i = 0; i < neu.size(); ++i) {
        // Each teacher of the year is taken once, the first of a doubled abbreviation first.
        const qsizetype von = neu[i].isEmpty() ? -1 : bisher.indexOf(neu[i]);
        if (von >= 0) {
            law += satz(von);
            // Overwriting instead of removing keeps the positions of the others: with AB, CD
            // before and CD, AB now, record 1 is taken, then record 0.
            bisher[von] = QStringLiteral("\n"); // taken
        } else if (neu[i].isEmpty() && i >= bisherAnzahl) {
            law += satz(i);
        } else {
            law += leer;
        }
    }
    setzen(PfadLAW, MitSaetzen(PfadLAW, law).second);
}

void Jahresstapel::ersetzen()
{
    if (dateien_.isEmpty())
        return;
    AlleDateienSchliessen();
    DateienErsetzen(dateien_);
    AlleDateienSchliessen();
}
