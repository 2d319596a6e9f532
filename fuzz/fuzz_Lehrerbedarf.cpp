// Arbitrary bytes as a teacher-demand record, the contingent table's level records and the
// number of subjects in use, fed to a sheet's recomputation: texts and reports, never a crash or
// an escaping failure. The last byte chooses the sheet, so that an input costs one recomputation
// (each makes some thousand texts) and the four sheets share the runs. The same bytes as a typed
// box text go through the box rule, and as a Single through the cells' number text and back.

#include "core/Laufzeitfehler.h"
#include "core/Satzfelder.h"
#include "core/Text1252.h"
#include "core/Zahlen.h"
#include "demand/Bedarfsfelder.h"
#include "demand/LehrerBedarfGHSRegeln.h"
#include "demand/LehrerBedarfGSRegeln.h"
#include "demand/LehrerBedarfHSRegeln.h"
#include "demand/LehrerBedarfRSRegeln.h"
#include "fuzz/Fuzzhilfen.h"

#include <cmath>
#include <cstring>

namespace {

template <class T> T tafelAus(const QByteArray& bytes, int ab)
{
    T tafel;
    for (size_t l = 0; l < tafel.size(); ++l)
        tafel[l] = Satzcodec::ausBytes<StundentafelSatz>(
            bytes.mid(ab + int(l) * StundentafelSatz::Laenge, StundentafelSatz::Laenge));
    return tafel;
}

void feldtexte(const QString& text)
{
    using namespace Bedarfsfelder;
    for (const Feldart art : {Feldart::Zahl, Feldart::Teiler, Feldart::Arbeitsplatz, Feldart::Datum}) {
        const Pruefung p = EingabePruefen(text, art);
        Fuzz::pruefen(p.wert.has_value() == p.meldung.isEmpty(), "Feld weder angenommen noch abgelehnt");
        if (p.wert && art != Feldart::Datum)
            Fuzz::pruefen(*p.wert >= -32768 && *p.wert <= 32767 && (art == Feldart::Zahl || *p.wert > 0),
                          "Feld nimmt eine Zahl außerhalb seines Bereichs");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QByteArray bytes(reinterpret_cast<const char*>(daten), int(groesse));
    const auto bedarf = Satzcodec::ausBytes<LehrerbedarfSatz>(bytes.left(LehrerbedarfSatz::Laenge));
    const int profilZahl = groesse > 0 ? int(daten[0]) - 100 : 0;
    const QString mittel = Text1252::dekodieren(bytes.constData(), int(std::min<size_t>(groesse, 6)));

    const int blatt = groesse > 0 ? daten[groesse - 1] % 4 : 0;
    // Grundschule.
    if (blatt == 0)
        LehrerBedarfGSRegeln::Berechnen(bedarf, tafelAus<LehrerBedarfGSRegeln::Tafel>(bytes, LehrerbedarfSatz::Laenge),
                                        profilZahl, mittel);

    // Realschule: the kept texts and the number of hour-table records from the bytes too.
    if (blatt == 1) {
        LehrerBedarfRSRegeln::Vorher vorher;
        vorher.mittelwert = mittel;
        vorher.klZahl[1] = mittel;
        const int saetze = groesse > 1 ? int(daten[1] % (StundentafelSatz::Anzahl + 2)) : StundentafelSatz::Anzahl;
        const auto blatt = LehrerBedarfRSRegeln::Berechnen(
            bedarf, tafelAus<LehrerBedarfRSRegeln::Tafel>(bytes, LehrerbedarfSatz::Laenge), profilZahl, vorher, saetze);
        for (const auto& f : blatt.fehler)
            Fuzz::pruefen(f.ort.startsWith(QStringLiteral("frmLehrerBedarfRS:")), "Bericht ohne Ort des Blatts");
    }
    // Hauptschule.
    if (blatt == 2)
        LehrerBedarfHSRegeln::Berechnen(bedarf, tafelAus<LehrerBedarfHSRegeln::Tafel>(bytes, LehrerbedarfSatz::Laenge),
                                        profilZahl, mittel);
    // Grund- und Hauptschule: the same bytes also as the means and class counts shown before.
    if (blatt == 3) {
        LehrerBedarfGHSRegeln::Vorher vorher;
        vorher.mittelwertGS = mittel;
        vorher.mittelwertHS = Text1252::dekodieren(bytes.constData() + std::min<size_t>(groesse, 6),
                                                   int(std::min<size_t>(groesse > 6 ? groesse - 6 : 0, 6)));
        for (size_t c = 1; c < vorher.klZahl.size(); ++c)
            vorher.klZahl[c] = mittel.left(int(c % 7));
        const auto blatt = LehrerBedarfGHSRegeln::Berechnen(
            bedarf, tafelAus<LehrerBedarfGHSRegeln::Tafel>(bytes, LehrerbedarfSatz::Laenge), profilZahl, vorher);
        for (const auto& f : blatt.fehler)
            Fuzz::pruefen(f.ort.startsWith(QStringLiteral("frmLehrerBedarfGHS:")), "Bericht ohne Ort des Blatts");
    }

    feldtexte(Text1252::dekodieren(bytes.constData(), int(std::min<size_t>(groesse, 40))));
    if (groesse >= 4) {
        float wert;
        std::memcpy(&wert, daten, sizeof wert);
        const QString text = ZellenText(wert);
        const double zurueck = ZellenZahl(text);
        if (std::isfinite(wert))
            Fuzz::pruefen(std::fabs(zurueck - double(wert)) <= std::fabs(double(wert)) * 1e-6 + 1e-300,
                          "Zellentext liest anders zurück");
    }
    return 0;
}
