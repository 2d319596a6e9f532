#include "core/Lehrauftragsplan.h"

#include "core/Dateiroutinen.h"
#include "core/Satzdatei.h"
#include "core/Text1252.h"

#include <QFileInfo>
#include <algorithm>

namespace Lehrauftragsplan {

std::vector<LehrauftragsplanSatz> Erneuert(const QByteArray& alt)
{
    // All a renewal keeps of the old plan is which cells begin with the marker: their first four
    // bytes are compared as stored. Cells the bytes do not reach, or reach only in part, are blank.
    constexpr int L = LehrauftragsplanSatz::Laenge;
    static const QByteArray marke = Text1252::kodieren(KeinUnterricht);
    std::vector<LehrauftragsplanSatz> saetze(LehrauftragsplanSatz::Anzahl, Satzcodec::leer<LehrauftragsplanSatz>());
    const QByteArrayView bytes(alt);
    for (qsizetype i = 0; i < qsizetype(saetze.size()) && i * L + marke.size() <= bytes.size(); ++i)
        if (bytes.sliced(i * L, marke.size()) == marke)
            saetze[size_t(i)].Eintrag[1] = KeinUnterricht;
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
