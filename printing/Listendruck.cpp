#include "printing/Listendruck.h"

#include "core/Fensterzustand.h"
#include "core/Jahresdateien.h"
#include "core/Programmstart.h"
#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "platform/Druckerziel.h"
#include "printing/Listen.h"
#include "printing/ModDruck.h"
#include "printing/frmVorschau.h"

#include <QPrinter>

float SpaltenkopfY = 20, ErsteZeileOben = 21, ErsteZeileY = 0, ZeilenHoehe = 0;
float SchriftKlein = 7, SchriftZeile = 9;
int16_t ZeilenProSeite = 0;
std::array<float, 13> Spalte{};
float PosX = 0, PosY = 0;
int16_t LaufIndex = 0, ZeilenNr = 0;

namespace {

std::function<void(const Listenaufruf&)>& beobachter()
{
    static std::function<void(const Listenaufruf&)> b;
    return b;
}

void listenlayoutSetzen()
{
    KopfSchuleY = 7;
    KopfTitelY = 14;
    KopfLinieY = 15;
    KopfLinienAbstand = 6;
    SpaltenkopfY = KopfLinieY + 5;
    ErsteZeileOben = KopfLinieY + KopfLinienAbstand;
    KopfTextX = 4;
    KopfSchuljahrX = 110;
    KopfStandX = 150;
    RahmenBreite = 180;
    RahmenHoehe = 267;
    SchriftKlein = 7;
    SchriftZeile = 9;
    GroesseKopf = 10;
    GroesseTitel = 14;
    GroesseSchule = 16;
}

void listeZeichnen(Zeichenziel& ziel, int16_t variante)
{
    SeiteEinrichten(ziel, 20, 10, 0, 0);
    listenlayoutSetzen();
    if (beobachter())
        beobachter()({DruckArt, variante, DateiOffen(DateinummerProfil) ? Datei(DateinummerProfil).pfad() : QString(),
                      ziel.istDrucker(), &ziel});
    switch (DruckArt) {
    case 1:
        Lehrerliste(ziel, variante);
        break;
    case 2:
        Raumliste(ziel, variante);
        break;
    case 3:
        Klassenliste(ziel, variante);
        break;
    case 4:
    case 7:
        Fachliste(ziel);
        break;
    case 5:
        Fachfolgeliste(ziel);
        break;
    case 10:
        Ermaessigungsuebersicht(ziel);
        break;
    case 23:
        Lehrerblatt(ziel);
        break;
    default:
        break;
    }
}

// The open file a list reads; when the window that opened it has closed it meanwhile, the
// selected year's file of the kind.
int16_t listendatei(int16_t druckArt, int16_t dateinummer, bool& eigene)
{
    eigene = false;
    if (dateinummer != 0 && DateiOffen(dateinummer))
        return dateinummer;
    eigene = true;
    switch (druckArt) {
    case 1:
    case 10:
    case 23:
        return LehrerdateiOeffnen(0);
    case 4:
    case 5:
    case 7:
        return FachdateiOeffnen(GewaehlteSchulart == 5 ? int16_t(2) : GewaehlteSchulart, 0);
    case 2:
        return RaumdateiOeffnen(0);
    case 3:
        return KlassendateiOeffnen(0);
    default:
        eigene = false;
        return dateinummer;
    }
}

void druckauftrag(QPrinter& drucker, int16_t druckArt, int16_t variante, int16_t dateinummer)
{
    bool eigene = false;
    const int16_t nr = listendatei(druckArt, dateinummer, eigene);
    DruckArt = druckArt;
    DateinummerProfil = nr;
    SeiteEinrichtenOffen = true;
    Druckerziel ziel(drucker);
    try {
        ListeDrucken(ziel, variante);
    } catch (...) {
        if (eigene)
            DateiSchliessen(nr);
        throw;
    }
    if (eigene)
        DateiSchliessen(nr);
}

} // namespace

void ListenaufrufBeobachten(std::function<void(const Listenaufruf&)> b)
{
    beobachter() = std::move(b);
}

void ListeDrucken(Zeichenziel& ziel, int16_t variante)
{
    if (!ziel.istDrucker()) {
        listeZeichnen(ziel, variante);
        ListenFortschrittWert(1);
        return;
    }
    // A failing list must not leave the document open (it would print with the next job) nor
    // the copies of this job on the printer.
    try {
        listeZeichnen(ziel, variante);
        ziel.EndDoc();
    } catch (...) {
        ziel.KillDoc();
        ziel.setCopies(Kopien);
        throw;
    }
    ListenFortschrittWert(1);
    ziel.setCopies(Kopien);
}

void Seitenwechsel(Zeichenziel& ziel)
{
    ziel.NewPage();
    KopfzeileDrucken(ziel);
}

void ListeVorschauen(int16_t druckArt, int16_t variante, int16_t dateinummer, bool ausdruckKnopf)
{
    DruckArt = druckArt;
    SeiteEinrichtenOffen = true;
    DateinummerProfil = dateinummer;
    frmVorschau* vorschau = frmVorschau::laden();
    vorschau->neuerAuftrag();
    if (ausdruckKnopf) {
        vorschau->cmdDrucken(0)->setVisible(true);
        // By the time the preview is printed, the window that handed its file over may have
        // closed it, and the number may name another file: then the list reads the selected
        // year's file of its kind.
        const QString pfad = DateiOffen(dateinummer) ? Datei(dateinummer).pfad() : QString();
        vorschau->Ausdruck = [druckArt, variante, dateinummer, pfad](QWidget* eigner) {
            const bool dieselbe = DateiOffen(dateinummer) && Datei(dateinummer).pfad() == pfad;
            ListeAusdrucken(eigner, druckArt, variante, dieselbe ? dateinummer : int16_t(0));
        };
    }
    vorschau->zeichnenUndZeigen([vorschau, variante] { ListeDrucken(vorschau->ziel(), variante); });
}

void LeereSeiteVorschauen()
{
    DruckArt = 6;
    // An empty page asks nothing about fitting it to the screen; every job sets its page up anew.
    SeiteEinrichtenOffen = false;
    frmVorschau* vorschau = frmVorschau::laden();
    vorschau->neuerAuftrag();
    vorschau->zeichnenUndZeigen([vorschau] { ListeDrucken(vorschau->ziel(), 0); });
}

bool ListeAusdrucken(QWidget* eigner, int16_t druckArt, int16_t variante, int16_t dateinummer)
{
    if (!DruckerWaehlen(eigner, 1))
        return false;
    druckauftrag(Drucker(), druckArt, variante, dateinummer);
    return true;
}

void ListeAlsPdf(const QString& datei, int16_t druckArt, int16_t variante, int16_t dateinummer)
{
    const auto drucker = PdfDrucker(datei);
    druckauftrag(*drucker, druckArt, variante, dateinummer);
}
