/*
 * Gives the routines that work on file numbers a form that opens the files itself: each picks the
 * year, opens what is needed, calls the overload with the same name and closes through Geoeffnet.
 * Jahresstundenplan instead reads the classes once and keeps them, so that a run over many
 * teachers opens the class file a single time.
 */
#include "core/Jahresroutinen.h"

#include "core/Jahresdateien.h"
#include "core/Konfliktpruefung.h"
#include "core/KuerzelErsetzen.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Suchen.h"

namespace {

// Closes the files a routine opened, also when it fails.
struct Geoeffnet
{
    // 0 stands for not opened, and DateiSchliessen does nothing with it.
    int16_t klassen = 0;
    int16_t lehrer = 0;
    ~Geoeffnet()
    {
        DateiSchliessen(klassen);
        DateiSchliessen(lehrer);
    }
};

} // namespace

void KuerzelErsetzen(QString& alt, const QString& neu, int16_t modus, int16_t schulart, Fortschritt* fortschritt)
{
    Geoeffnet d;
    // Modes 1 to 3 need the classes, modes 1 and 4 the teachers.
    if (modus >= 1 && modus <= 3)
        d.klassen = KlassendateiOeffnen(0);
    // Mode 1 creates a missing teacher file; mode 4 leaves it missing until something is written.
    if (modus == 1)
        d.lehrer = LehrerdateiOeffnen(0);
    else if (modus == 4)
        d.lehrer = DateiOeffnenFrei(PfadLEH, LehrerSatz::Laenge, Anlegen::BeimSchreiben);
    KuerzelErsetzen(alt, neu, modus, schulart, d.klassen, d.lehrer, fortschritt);
}

bool SchonVerplant(const QString& kuerzel, const QString& ug, int16_t modus)
{
    Geoeffnet d;
    d.klassen = KlassendateiOeffnen(0);
    return SchonVerplant(kuerzel, ug, modus, d.klassen);
}

namespace {

// FachFaktor's factor: the subject files of the selected year whatever the offset.
float fachFaktor(int16_t schulart, const QString& fach)
{
    // Stays 0 if FachFaktor sets nothing.
    float f = 0;
    FachFaktor(fach, schulart, f);
    return f;
}

// Unlike KlassendateiOeffnen, creates no file even for offset 0.
int16_t klassendateiDesJahres(int16_t versatz)
{
    return DateiOeffnenFrei(JahresdateiPfad(QStringLiteral("DAT"), versatz), KlasseSatz::Laenge,
                            Anlegen::BeimSchreiben);
}

} // namespace

Lehrauftragsergebnis LehrauftraegeErmitteln(LehrerSatz& lehrer, int16_t versatz, int16_t anzahlKlassen,
                                            Fortschritt* fortschritt)
{
    Geoeffnet d;
    d.klassen = klassendateiDesJahres(versatz);
    return LehrauftraegeErmitteln(lehrer, d.klassen, anzahlKlassen, fortschritt, fachFaktor);
}

namespace {

// The file is closed again on return; only the records remain.
std::vector<KlasseSatz> klassenDesJahres(int16_t versatz)
{
    Geoeffnet d;
    d.klassen = klassendateiDesJahres(versatz);
    return SaetzeLesen<KlasseSatz>(d.klassen);
}

} // namespace

// auszug_ is built from klassen_, so klassen_ must be declared first in the class.
Jahresstundenplan::Jahresstundenplan(int16_t versatz, int16_t anzahlKlassen)
    : klassen_(klassenDesJahres(versatz)), auszug_(klassen_, anzahlKlassen, fachFaktor)
{
}

Lehrauftragsergebnis Jahresstundenplan::ermitteln(LehrerSatz& lehrer, Fortschritt* fortschritt) const
{
    return LehrauftraegeErmitteln(lehrer, auszug_, fortschritt);
}

std::vector<Lehrauftragsergebnis> LehrauftraegeErmitteln(std::vector<LehrerSatz>& lehrer, int16_t versatz,
                                                         int16_t anzahlKlassen)
{
    const Jahresstundenplan plan(versatz, anzahlKlassen);
    std::vector<Lehrauftragsergebnis> ergebnisse;
    ergebnisse.reserve(lehrer.size());
    // Results keep the order of the teachers: entry i belongs to lehrer[i].
    for (LehrerSatz& l : lehrer)
        ergebnisse.push_back(plan.ermitteln(l));
    return ergebnisse;
}
