/*
 * Puts data records into their blank or new-year state in memory, without touching a file. A blank
 * record comes from Satzcodec::leer and gets zero texts in chosen number fields; a new-year record
 * keeps chosen old fields or stays as it is.
 */
#include "core/Saetze.h"

#include "core/Zahlen.h"

namespace {
const QString null2 = QStringLiteral("0 ");
const QString nullStunden = QStringLiteral(" 0.0");
} // namespace

void KlasseNeuesJahr(KlasseSatz& satz, bool leer)
{
    // Copied first, because the blanking below would lose the three fields a new year keeps.
    const KlasseSatz alt = satz;
    satz = Satzcodec::leer<KlasseSatz>();
    satz.Schueler = satz.Jungen = satz.Maedchen = null2;
    if (leer) {
        satz.KlStufe = satz.Schulart = null2;
    } else {
        satz.Kurz = alt.Kurz;
        satz.KlStufe = alt.KlStufe;
        satz.Schulart = alt.Schulart;
    }
}

bool LehrerNeuesJahr(LehrerSatz& satz, bool leer, const QString& profilSchulart)
{
    if (leer) {
        satz = Satzcodec::leer<LehrerSatz>();
        satz.Schulart = profilSchulart.trimmed() + QLatin1Char(' ');
        DeputatSatz& d = satz.Deputat;
        for (QString* feld : {&d.RegelStd, &d.BezahltStd, &d.AndereSchulenStd, &d.ErmaessigungStd, &d.AusgleichAlt,
                              &d.AusgleichNeu, &d.OffenStd, &d.MehrarbeitStd, &d.UnterrichtetStd, &d.VerplantStd})
            *feld = nullStunden;
        satz.Geburtsdatum = 2.0; // 1 January 1900
        return true;
    }
    DeputatSatz& d = satz.Deputat;
    // Must be read before AusgleichNeu is zeroed below. A balance of 2.5 is carried over as -2.5;
    // fields not assigned here, such as RegelStd, keep last year's value.
    const float uebertrag = -float(ZahlLesen(d.AusgleichNeu));
    const bool passt = PasstInStundenfeld(uebertrag);
    d.AusgleichAlt = passt ? ZahlFormat(uebertrag) : nullStunden;
    d.AusgleichNeu = d.OffenStd = d.UnterrichtetStd = d.VerplantStd = nullStunden;
    for (auto& zeile : satz.Lehrauftrag)
        zeile = Satzcodec::leer<LehrauftragSatz>();
    return passt;
}

void RaumNeuesJahr(RaumSatz& satz, bool leer)
{
    if (leer)
        satz = Satzcodec::leer<RaumSatz>();
}

void FachLeeren(FachSatz& satz, bool leer)
{
    if (!leer)
        return;
    satz = Satzcodec::leer<FachSatz>();
    satz.Folge1 = satz.Folge2 = satz.Folge3 = null2;
}

ZeitSatz ZeitNeu()
{
    return ZeitSatz{QStringLiteral("00.00"), QStringLiteral("00.00")};
}

LehrerbedarfSatz LehrerbedarfNeu()
{
    LehrerbedarfSatz s = Satzcodec::leer<LehrerbedarfSatz>();
    // Only column 0 of rows 1 to 6 is preset; the other cells stay as Satzcodec::leer made them.
    s.Werte(1, 0) = 33.0f;
    s.Werte(2, 0) = 16.0f;
    s.Werte(3, 0) = 16.0f;
    s.Werte(4, 0) = 15.0f;
    s.Werte(5, 0) = 32.0f;
    s.Werte(6, 0) = 30.0f;
    return s;
}
