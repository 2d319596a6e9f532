#include "import/Jahresstapel.h"

#include "core/Dateiroutinen.h"
#include "core/Satzdatei.h"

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

void Jahresstapel::ersetzen()
{
    if (dateien_.isEmpty())
        return;
    AlleDateienSchliessen();
    DateienErsetzen(dateien_);
    AlleDateienSchliessen();
}
