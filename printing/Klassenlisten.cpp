#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Textroutinen.h"
#include "printing/Listen.h"
#include "printing/Listendruck.h"
#include "printing/ModDruck.h"

namespace {

void regel(float breite, int16_t zeile, Zeichenziel& ziel)
{
    WaagrechteLinien(breite, 0, zeile * ZeilenHoehe + ErsteZeileOben, RahmenBreite, 1, 0, ziel);
}

// "Klassenliste": the classes numbered by record, a gap row with a thick rule between levels.
void klassenlisteEinfach(Zeichenziel& ziel)
{
    ListenTitel = QStringLiteral("Klassenliste");
    Spalte[1] = 6, Spalte[2] = 10, Spalte[3] = 25, Spalte[4] = 40;
    KopfzeileDrucken(ziel);
    TextDrucken(QStringLiteral("Nr"), true, GroesseKopf, 6, SpaltenkopfY, true, ziel);
    TextDrucken(QStringLiteral("Klasse"), true, GroesseKopf, 8, SpaltenkopfY, false, ziel);
    TextDrucken(QStringLiteral("Lehrer"), true, GroesseKopf, 22, SpaltenkopfY, false, ziel);
    TextDrucken(QStringLiteral("Raum"), true, GroesseKopf, 38, SpaltenkopfY, false, ziel);

    const int16_t datei = DateinummerProfil;
    AktKlasse = SatzLesen<KlasseSatz>(datei, 1);
    QString stufe = AktKlasse.KlStufe;
    int16_t zeile = 1;
    for (int16_t r = 1; r <= 46; ++r) {
        AktKlasse = SatzLesen<KlasseSatz>(datei, r);
        if (AktKlasse.KlStufe != stufe) {
            regel(0.4f, zeile, ziel);
            ++zeile;
        }
        if (IstLeer(AktKlasse.Kurz))
            break;
        PosY = (zeile - 1) * ZeilenHoehe + ErsteZeileY;
        TextDrucken(QString::number(r) + QLatin1Char(')'), false, SchriftZeile, Spalte[1], PosY, true, ziel);
        TextDrucken(AktKlasse.Kurz, true, SchriftZeile, Spalte[2], PosY, false, ziel);
        TextDrucken(AktKlasse.KlLehrer, false, SchriftZeile, Spalte[3], PosY, false, ziel);
        TextDrucken(AktKlasse.KlRaum, false, SchriftZeile, Spalte[4], PosY, false, ziel);
        stufe = AktKlasse.KlStufe;
        regel(0.2f, zeile, ziel);
        ++zeile;
    }
    regel(0.4f, zeile, ziel);
}

} // namespace

void Klassenliste(Zeichenziel& ziel, int16_t variante)
{
    // The lists with pupil counts and subject teachers are not drawn yet.
    if (variante != 0)
        return;
    ErsteZeileOben = KopfLinieY + KopfLinienAbstand;
    ZeilenProSeite = 61;
    ZeilenHoehe = (RahmenHoehe - ErsteZeileOben) / 61;
    ErsteZeileY = ErsteZeileOben + ZeilenHoehe;
    klassenlisteEinfach(ziel);
}
