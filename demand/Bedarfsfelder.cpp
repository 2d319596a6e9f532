#include "demand/Bedarfsfelder.h"

#include "core/Laufzeitfehler.h"
#include "core/Zahlen.h"

#include <cmath>

namespace Bedarfsfelder {

namespace {

const QString keineZahl = QStringLiteral("Bitte geben Sie eine korrekte Zahl ein!");
const QString keinDatum = QStringLiteral("Bitte ein gültiges Datum eingeben!");
const QString hinweis = QStringLiteral("Hinweis...");

Pruefung abgelehnt(const QString& meldung)
{
    return Pruefung{std::nullopt, meldung, hinweis};
}

} // namespace

QString Feldbindung::objektname() const
{
    return index < 0 ? name : name + QLatin1Char('_') + QString::number(index);
}

Feldbindung Wertfeld(const QString& name, int index, int r, int k, Feldart art)
{
    return Feldbindung{name, index, art, Zellort::Wert, r, k};
}

Feldbindung Fachfeld(const QString& name, int index, int s, int c)
{
    return Feldbindung{name, index, Feldart::Zahl, Zellort::Fachwert, s, c};
}

Feldbindung Datumsfeld(const QString& name, int index)
{
    return Feldbindung{name, index, Feldart::Datum, Zellort::Stichtag, 0, 0};
}

const Feldbindung* Bindung(const Feldtabelle& tabelle, const QString& objektname)
{
    for (const Feldbindung& f : tabelle)
        if (f.objektname() == objektname)
            return &f;
    return nullptr;
}

QString Anzeige(const LehrerbedarfSatz& satz, const Feldbindung& feld)
{
    switch (feld.ort) {
    case Zellort::Wert:
        return ZellenText(satz.Werte(feld.erster, feld.zweiter));
    case Zellort::Fachwert:
        return ZellenText(satz.Fachwerte(feld.erster, feld.zweiter));
    case Zellort::Stichtag: {
        const QDate datum = DatumAusWert(satz.Stichtag);
        return DatumText(datum.isValid() ? datum : DatumAusWert(0));
    }
    }
    return {};
}

Pruefung EingabePruefen(const QString& text, Feldart art)
{
    if (art == Feldart::Datum) {
        const QDate datum = DatumAusText(text);
        if (!datum.isValid())
            return abgelehnt(keinDatum);
        return Pruefung{DatumsWert(datum), {}, {}};
    }
    double wert = 0;
    try {
        wert = ZellenZahl(text);
    } catch (const Laufzeitfehler&) {
        return abgelehnt(keineZahl);
    }
    if (wert < -32768.0 || wert > 32767.0)
        return abgelehnt(keineZahl);
    if ((art == Feldart::Teiler || art == Feldart::Arbeitsplatz) && wert <= 0)
        return abgelehnt(keineZahl);
    return Pruefung{wert, {}, {}};
}

void Eintragen(LehrerbedarfSatz& satz, const Feldbindung& feld, double wert)
{
    switch (feld.ort) {
    case Zellort::Wert:
        satz.Werte(feld.erster, feld.zweiter) = float(wert);
        break;
    case Zellort::Fachwert:
        satz.Fachwerte(feld.erster, feld.zweiter) = float(wert);
        break;
    case Zellort::Stichtag:
        satz.Stichtag = wert;
        break;
    }
}

} // namespace Bedarfsfelder
