/*
 * Prints either the numbered list of subjects or, for DruckArt 7, each subject with the teachers
 * who belong to it and their number. Fachliste puts the page layout into shared variables, reads
 * the subjects from the file DateinummerProfil and, for the groups, has LehrerFuerFachschaften
 * load the teachers and FachschaftenErmitteln match them. Both variants then run through one row
 * loop with a common page change. DruckArt, DateinummerProfil and, for the groups,
 * GewaehlteSchulart and AusStdPlanFachschaft must be set before the call.
 */
#include "printing/Fachlisten.h"

#include "core/Fensterzustand.h"
#include "core/Jahresdateien.h"
#include "core/Jahresroutinen.h"
#include "core/Programmstart.h"
#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Schulprofil.h"
#include "core/Suchen.h"
#include "core/Textroutinen.h"
#include "printing/Listen.h"
#include "printing/Listendruck.h"
#include "printing/ModDruck.h"

namespace {

// The stored subject goes through Kurz4 here, so kurz4 must have been made the same way.
// Assignment rows count from 1 to 20; index 0 is left out.
bool unterrichtet(const LehrerSatz& l, const QString& kurz4)
{
    for (int a = 1; a <= 20; ++a)
        if (Kurz4(l.Lehrauftrag[a].Fach) == kurz4)
            return true;
    return false;
}

// Teachers up to the first blank abbreviation.
std::vector<LehrerSatz> bisLeer(std::vector<LehrerSatz> lehrer)
{
    size_t n = 0;
    // The size is tested before the access, so an empty vector or one without a blank record is
    // not read past its end.
    while (n < lehrer.size() && n < size_t(LehrerSatz::Anzahl) && !IstLeer(lehrer[n].Kurz))
        ++n;
    lehrer.resize(n);
    return lehrer;
}

void koepfeDrucken(bool gruppen, Zeichenziel& ziel)
{
    // The x values repeat those Fachliste puts into Spalte; a column moved there has to move here
    // too.
    const auto kopf = [&](const char* text, float x, bool rechts = false) {
        TextDrucken(QString::fromUtf8(text), true, GroesseKopf, x, SpaltenkopfY, rechts, ziel);
    };
    if (gruppen) {
        kopf("KZ", 4);
        kopf("Fach", 20);
        kopf("Fachlehrer", 55);
        kopf("Summe", 160);
    } else {
        kopf("Nr", 6, true);
        kopf("KZ", 8);
        kopf("Fach", 20);
    }
}

} // namespace

std::vector<Fachschaft> FachschaftenErmitteln(const std::vector<FachSatz>& faecher,
                                              const std::vector<LehrerSatz>& lehrer, int16_t schulart, bool ausStdPlan)
{
    const std::vector<LehrerSatz> kollegium = bisLeer(lehrer);
    std::vector<Fachschaft> liste;
    for (size_t n = 0; n < faecher.size() && n < size_t(FachSatz::Anzahl); ++n) {
        const FachSatz& f = faecher[n];
        if (IstLeer(f.Kurz))
            break;
        Fachschaft gruppe{f.Kurz, Trimmen(f.Name), {}};
        const QString kurz4 = Kurz4(f.Kurz);
        for (const LehrerSatz& l : kollegium) {
            if (SchulartNummer(l.Schulart) != schulart)
                continue;
            if (ausStdPlan ? unterrichtet(l, kurz4) : FachInListe(f.Kurz, l.Lehrbefaehigung))
                gruppe.lehrer << Trimmen(l.Kurz);
        }
        // A subject without teachers stays in, with an empty list. Fachliste needs one entry per
        // subject to find the last subject from the length.
        liste.push_back(gruppe);
    }
    return liste;
}

std::vector<LehrerSatz> LehrerFuerFachschaften(bool ausStdPlan, Lehrauftragshinweise& hinweise)
{
    const int16_t datei = LehrerdateiOeffnen(0);
    std::vector<LehrerSatz> lehrer;
    try {
        lehrer = bisLeer(SaetzeLesen<LehrerSatz>(datei, LehrerSatz::Anzahl));
    } catch (...) {
        // An exception while reading must not leave the file open, so it is closed here before
        // being passed on.
        DateiSchliessen(datei);
        throw;
    }
    DateiSchliessen(datei);
    if (ausStdPlan) {
        // ergebnisse runs parallel to lehrer: index i joins the notes to the teacher they concern.
        const auto ergebnisse = LehrauftraegeErmitteln(lehrer, 0, AnzahlKlassen(0));
        for (size_t i = 0; i < lehrer.size(); ++i)
            hinweise.aufnehmen(lehrer[i].Kurz, ergebnisse[i]);
    }
    return lehrer;
}

void Fachliste(Zeichenziel& ziel)
{
    const bool gruppen = DruckArt == 7;
    ErsteZeileOben = KopfLinieY + KopfLinienAbstand;
    ZeilenProSeite = 50;
    ZeilenHoehe = (RahmenHoehe - ErsteZeileOben) / ZeilenProSeite;
    ErsteZeileY = ErsteZeileOben + ZeilenHoehe;
    ListenTitel = (gruppen ? QStringLiteral("Fachschaften ") : QStringLiteral("Liste der Fächer ")) + Profil.Zeile4;
    if (gruppen)
        Spalte[1] = 4, Spalte[2] = 20, Spalte[4] = 55, Spalte[5] = 160;
    else
        Spalte[1] = 6, Spalte[2] = 8, Spalte[3] = 20;

    const auto faecher = SaetzeLesen<FachSatz>(DateinummerProfil, FachSatz::Anzahl);
    std::vector<Fachschaft> liste;
    Lehrauftragshinweise hinweise;
    if (gruppen) {
        liste = FachschaftenErmitteln(faecher, LehrerFuerFachschaften(AusStdPlanFachschaft, hinweise),
                                      GewaehlteSchulart, AusStdPlanFachschaft);
    } else {
        for (const FachSatz& f : faecher) {
            if (IstLeer(f.Kurz))
                break;
            liste.push_back({f.Kurz, Trimmen(f.Name), {}});
        }
    }
    if (!liste.empty())
        AktFach = faecher[liste.size() - 1];

    KopfzeileDrucken(ziel);
    koepfeDrucken(gruppen, ziel);

    // A list longer than the page goes on on the next one, under its header.
    ZeilenNr = 1;
    const auto zeileSetzen = [&] {
        // Row 51 does not fit on a page of 50: it becomes row 1 of the next.
        if (ZeilenNr > ZeilenProSeite) {
            Seitenwechsel(ziel);
            koepfeDrucken(gruppen, ziel);
            ZeilenNr = 1;
        }
        PosY = (ZeilenNr - 1) * ZeilenHoehe + ErsteZeileY;
    };
    for (LaufIndex = 1; LaufIndex <= int16_t(liste.size()); ++LaufIndex) {
        const Fachschaft& f = liste[size_t(LaufIndex - 1)];
        zeileSetzen();
        if (!gruppen) {
            TextDrucken(QString::number(LaufIndex) + QLatin1Char(')'), false, SchriftZeile, Spalte[1], PosY, true,
                        ziel);
            TextDrucken(f.kurz, false, SchriftZeile, Spalte[2], PosY, false, ziel);
            TextDrucken(f.name, false, SchriftZeile, Spalte[3], PosY, false, ziel);
        } else {
            TextDrucken(f.kurz, false, SchriftZeile, Spalte[1], PosY, false, ziel);
            TextDrucken(f.name, false, SchriftZeile, Spalte[2], PosY, false, ziel);
            PosX = Spalte[4];
            for (const QString& lehrer : f.lehrer) {
                TextDrucken(lehrer, true, SchriftZeile, PosX, PosY, false, ziel);
                // The test follows the printing: a name starting at 165 or beyond still stands on
                // this row, and the next one starts a new row at Spalte[4]. The sum goes on the
                // row where the group ends.
                if (PosX >= 165) {
                    ++ZeilenNr;
                    zeileSetzen();
                    PosX = Spalte[4];
                } else {
                    PosX += TextBreite(SchriftZeile, true, lehrer, ziel) + 1;
                }
            }
            TextDrucken(QString::number(f.lehrer.size()), true, SchriftZeile, 170, PosY, true, ziel);
        }
        // ZeilenNr still counts the row just printed, so the line lies at the same height as PosY.
        WaagrechteLinien(0.2f, 0, ZeilenNr * ZeilenHoehe + ErsteZeileOben, RahmenBreite, 1, 0, ziel);
        ++ZeilenNr;
    }
    MeldungenZeigen(hinweise.meldungen());
}
