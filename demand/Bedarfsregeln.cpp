#include "demand/Bedarfsregeln.h"

#include "core/Laufzeitfehler.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"

#include <algorithm>
#include <cmath>

namespace Bedarfsregeln {

namespace {

float endlich(float wert)
{
    return std::isfinite(wert) ? wert : 0.0f;
}

double zahl(const QString& text)
{
    return ZellenZahl(text);
}

} // namespace

float Wert(const LehrerbedarfSatz& satz, int art, int index)
{
    return endlich(satz.Werte(index, art));
}

float Fachwert(const LehrerbedarfSatz& satz, int spalte, int art)
{
    return endlich(satz.Fachwerte(spalte, art));
}

void WertSetzen(LehrerbedarfSatz& satz, int art, int index, float wert)
{
    satz.Werte(index, art) = wert;
}

void FachwertSetzen(LehrerbedarfSatz& satz, int spalte, int art, float wert)
{
    satz.Fachwerte(spalte, art) = wert;
}

float Teilung(const QString& anzahl, const QString& code, const Teiler& teiler, bool nGruppen)
{
    const QChar buchstabe = code.isEmpty() ? QChar() : code.front();
    const QString* divisor = nullptr;
    switch (buchstabe.unicode()) {
    case 'g':
        divisor = &teiler.klassenteiler;
        break;
    case 'm':
        divisor = &teiler.mittelwert;
        break;
    case 't':
        divisor = &teiler.nuTPlaetze;
        break;
    case 'h':
        divisor = &teiler.mumPlaetze;
        break;
    case 'i':
        divisor = &teiler.infoPlaetze;
        break;
    case 'z':
        return float(zahl(anzahl) * 2.0);
    case 'f':
        return 0.0f;
    case 'n':
        if (nGruppen)
            return float(std::max(0, AufrundenDivision(GanzzahlGerade(zahl(anzahl)), 20) - 1));
        return float(zahl(anzahl));
    default:
        return float(zahl(anzahl));
    }
    // The divisor is read before the count: its fault is the one reported.
    const int16_t durch = GanzzahlGerade(zahl(*divisor));
    const int16_t menge = GanzzahlGerade(zahl(anzahl));
    return float(AufrundenDivision(menge, durch));
}

void IstSollZeigen(const LehrerbedarfSatz& bedarf, Texte<6>& istSoll)
{
    istSoll[1] = DatumText(DatumAusWert(bedarf.Stichtag));
    for (int slot = IstSollKV; slot <= IstSollLehrerStd; ++slot)
        istSoll[slot] = ZellenText(Wert(bedarf, WertIstSoll, slot));
    const float lehrerStd = Wert(bedarf, WertIstSoll, IstSollLehrerStd);
    if (lehrerStd > 0)
        istSoll[IstSollIst] = ZellenText(lehrerStd - Wert(bedarf, WertIstSoll, IstSollAnrechnung));
}

float Fachlehrerzeilen(const LehrerbedarfSatz& bedarf, const std::array<float, Fachspalten + 1>& auftraege,
                       int faecher, Texte<Fachspalten + 1>& korrektur, Texte<Fachspalten>& lehrAnzahl,
                       Texte<Fachspalten>& auftraegeLehrer, Farben<Fachspalten>& farbe)
{
    float summe = 0;
    for (int n = 1; n <= faecher; ++n) {
        korrektur[n] = ZellenText(Fachwert(bedarf, n, FachKorrektur));
        summe += Fachwert(bedarf, n, FachKorrektur);
        const float lehrer = Fachwert(bedarf, n, FachLehrerzahl);
        lehrAnzahl[n] = ZellenText(lehrer);
        if (lehrer > 0) {
            const float je = float(RundenGerade(auftraege[n] / lehrer, 1));
            auftraegeLehrer[n] = ZellenText(je);
            farbe[n] = je >= 4 ? Rot : Weiss;
        } else {
            auftraegeLehrer[n] = QStringLiteral("0");
            farbe[n] = Weiss;
        }
    }
    korrektur[ErlassSpalte] = ZellenText(Fachwert(bedarf, ErlassSpalte, FachKorrektur));
    summe += Fachwert(bedarf, ErlassSpalte, FachKorrektur);
    return summe;
}

} // namespace Bedarfsregeln
