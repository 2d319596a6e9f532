/*
 * Checks what is typed into the fields of an absence entry and converts the end date between field
 * and record. A check returns an empty Urteil when the text is accepted, otherwise one that
 * carries the message to show. The two date checks take the text by reference and replace it with
 * the completed date, so the caller has to put the changed text back into its field. The mark for
 * part of a day exists in two forms, "-" in the field and TeilTag in the record, and EndeAnzeigen
 * and EndeSpeichern translate between them.
 */
#include "masterdata/Abwesenheitsregeln.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "masterdata/Rasterregeln.h"

namespace Abwesenheitsregeln {

namespace {

Urteil hinweis(const QString& text)
{
    return Urteil{true, Meldung{text, QStringLiteral("Hinweis..."), Symbol::Information, Knoepfe::Ok, 0}};
}

Urteil keinDatum()
{
    return hinweis(QStringLiteral("Bitte geben Sie nur Tag und Monat ein (TT.MM.)."));
}

} // namespace

// Text that is no date has to come out empty here, since both date checks recognise a refusal by
// that alone.
QString DatumVervollstaendigen(const QString& text, int erstesJahr)
{
    return DatumText(DatumImSchuljahr(text, erstesJahr));
}

Urteil BeginnPruefen(QString& text, int erstesJahr)
{
    if (IstLeer(text))
        return {};
    const QString datum = DatumVervollstaendigen(text, erstesJahr);
    if (datum.isEmpty())
        return keinDatum();
    // Written only once the date is recognised, so a refused text stays as it was typed.
    text = datum;
    return {};
}

Urteil EndePruefen(QString& text, const QString& beginn, int erstesJahr)
{
    // These two are let through before the begin date is looked at.
    if (text == QLatin1String("-") || IstLeer(text))
        return {};
    const QString datum = DatumVervollstaendigen(text, erstesJahr);
    if (datum.isEmpty())
        return keinDatum();
    text = datum;
    const QDate anfang = DatumAusText(beginn);
    // Without a valid begin date there is nothing to compare with, so an end date is refused even
    // if it is itself correct.
    if (!anfang.isValid())
        return keinDatum();
    // Compared as dates, because as texts "15.03.2027" would sort before "20.12.2026". Equal dates
    // pass, which allows an absence of a single day.
    if (anfang > DatumAusText(datum))
        return hinweis(QStringLiteral("Das Anfangsdatum liegt nach dem Enddatum!"));
    return {};
}

Urteil GrundPruefen(const QString& text)
{
    if (IstLeer(text))
        return {};
    const double wert = ZahlLesen(text);
    if (wert >= 1 && wert <= 6)
        return {};
    return hinweis(QStringLiteral("Es sind nur die Ziffern 1-6 erlaubt!"));
}

QString EndeAnzeigen(const QString& ende)
{
    return ende == TeilTag ? QStringLiteral("-") : ende;
}

// The reverse of EndeAnzeigen; a text other than "-" goes into the record unchanged.
QString EndeSpeichern(const QString& feld)
{
    return feld == QLatin1String("-") ? TeilTag : feld;
}

int ErsterLeererEintrag(const AbwesenheitSatz& satz)
{
    // Entries count from 1, which leaves 0 free to mean that none is empty. A gap between filled
    // entries is found before the free ones at the end.
    for (int i = 1; i <= Eintraege; ++i)
        if (IstLeer(satz.Beginn[i]))
            return i;
    return 0;
}

QString Legende()
{
    return QStringList{QStringLiteral("Folgende Gründe sind für das Abwesenheitsblatt:"),
                       QStringLiteral("1 = Krankheit"),
                       QStringLiteral("2 = Fortbildung"),
                       QStringLiteral("3 = Urlaub/Freistellung(soweit der Schulleiter"),
                       QStringLiteral("       für die Bewilligung zuständig ist)/"),
                       QStringLiteral("       Arbeitsverhinderung(vgl.Ziffer 2.4 u. 3 der VwV)"),
                       QStringLiteral("4 = Prüfungen(z.B. Abnahme von Lehramtsprüfungen)"),
                       QStringLiteral("5 = sonstige Gründe"),
                       QString(),
                       QStringLiteral("Zusätzliche Gründe für Statistik:"),
                       QStringLiteral("6 = außerunterrichtliche Veranstaltungen"),
                       QString(),
                       QStringLiteral("Hinweis: Bei nicht ganztägiger Abwesenheit wird das Ende-Datum mit einem '-' "
                                      "eingegeben!")}
        .join(QStringLiteral("\r\n"));
}

Meldung SpeichernFrage()
{
    return Meldung{QStringLiteral("Sollen die Änderungen gespeichert werden?"), QStringLiteral("Anfrage..."),
                   Symbol::Frage, Knoepfe::JaNein, 0};
}

} // namespace Abwesenheitsregeln
