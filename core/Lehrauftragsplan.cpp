#include "core/Lehrauftragsplan.h"

#include "core/Dateiroutinen.h"
#include "core/Satzdatei.h"

#include <QFileInfo>
#include <algorithm>

namespace {

// A cell's first entry alone: all a renewal keeps of the old plan is whether it holds the marker.
struct ErsterEintrag
{
    static constexpr int Laenge = 4;
    QString Eintrag;
    template <class V> void felder(V& v) { v.text(Eintrag, 4); }
};

} // namespace

namespace Lehrauftragsplan {

std::vector<LehrauftragsplanSatz> Erneuert(const QByteArray& alt)
{
    // Cells the bytes do not reach are blank, without the marker: only those they reach are read.
    constexpr int L = LehrauftragsplanSatz::Laenge;
    const int gelesen = int(std::min<qsizetype>(LehrauftragsplanSatz::Anzahl, (alt.size() + L - 1) / L));
    const auto erste = Satzcodec::teileAusBytes<LehrauftragsplanSatz, ErsterEintrag>(alt, 0, gelesen);
    std::vector<LehrauftragsplanSatz> saetze(LehrauftragsplanSatz::Anzahl, Satzcodec::leer<LehrauftragsplanSatz>());
    for (size_t i = 0; i < erste.size(); ++i)
        if (erste[i].Eintrag == KeinUnterricht)
            saetze[i].Eintrag[1] = KeinUnterricht;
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
