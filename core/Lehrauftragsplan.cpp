#include "core/Lehrauftragsplan.h"

#include "core/Dateiroutinen.h"
#include "core/Satzdatei.h"

#include <QFileInfo>

namespace Lehrauftragsplan {

std::vector<LehrauftragsplanSatz> Erneuert(const QByteArray& alt)
{
    auto saetze = Satzcodec::alleAusBytes<LehrauftragsplanSatz>(alt, LehrauftragsplanSatz::Anzahl);
    const LehrauftragsplanSatz leer = Satzcodec::leer<LehrauftragsplanSatz>();
    for (LehrauftragsplanSatz& s : saetze) {
        const bool kein = s.Eintrag[1] == KeinUnterricht;
        s = leer;
        if (kein)
            s.Eintrag[1] = KeinUnterricht;
    }
    return saetze;
}

void Erneuern(const QString& pfad)
{
    const QString ziel = DateinameAufloesen(pfad);
    const QByteArray alt = QFileInfo::exists(ziel) ? DateiGanzLesen(ziel) : QByteArray();
    const auto neu = MitSaetzen(ziel, Erneuert(alt));
    DateiErsetzen(neu.first, neu.second);
}

} // namespace Lehrauftragsplan
