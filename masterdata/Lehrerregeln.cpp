/*
 * Answers the teacher grid's questions and moves its rows. Checks of an entry give an Urteil,
 * empty when the entry is accepted, and the texts for the user come back as a Meldung; nothing
 * here opens a box or writes a file. The row operations change a Kollegium in place: they first
 * let pruefen check row number and vector sizes, then apply the same move to lehrer and
 * abwesenheit, because only the shared index ties a teacher to his absences. Entfernen fills the
 * archive that AbgangZeilen lists and AusAbgang takes entries back from.
 */
#include "masterdata/Lehrerregeln.h"

#include "core/Laufzeitfehler.h"
#include "core/Satzdatei.h"

#include <algorithm>

namespace Lehrerregeln {

namespace {

const QString cr = QStringLiteral("\r");
const QString vierBlanks = QStringLiteral("    ");

// Throws before the caller has changed anything. Rows count from 1, so the caller may use zeile -
// 1 as index in both vectors afterwards; vectors longer than Zeilen are accepted.
void pruefen(const Kollegium& k, int zeile)
{
    if (zeile < 1 || zeile > Zeilen || int(k.lehrer.size()) < Zeilen || int(k.abwesenheit.size()) < Zeilen)
        throw Laufzeitfehler(Fehlernummer::IndexAusserhalb, QStringLiteral("Index außerhalb des gültigen Bereichs"));
}

Meldung frage(const QString& text, Knoepfe knoepfe)
{
    return Meldung{text, QStringLiteral("Kleine Anfrage!"), Symbol::Frage, knoepfe, 0};
}

// The stored abbreviation as the files order it: by its Windows-1252 bytes.
QByteArray sortierschluessel(const QString& kurz)
{
    return Text1252::kodieren(Kurz4(kurz));
}

} // namespace

int Kollegium::anzahl() const
{
    return Klassenregeln::AnzahlBisLeer(lehrer, Zeilen);
}

Urteil KurzDoppelt(const std::vector<LehrerSatz>& lehrer, int zeile, const QString& kurz4)
{
    if (Rasterregeln::KurzDoppelt(lehrer, zeile, kurz4) > 0)
        return Urteil{true, Meldung{QStringLiteral("Lehrerkurzzeichen ") + kurz4 + QStringLiteral(" ist") + cr +
                                        QStringLiteral("leider schon vorhanden!"),
                                    QStringLiteral("Kann es sein, dass...?"), Symbol::Frage, Knoepfe::Ok, 0}};
    return {};
}

Urteil LeererKurz(int zeile, bool naechsteZeileGefuellt, bool nameGefuellt)
{
    // Row 75 has no row below it, so emptying it can leave no gap. Emptying row 10 while row 11 is
    // filled would leave one and is refused.
    if (zeile >= Zeilen || !naechsteZeileGefuellt)
        return {};
    // Without a name the row counts as empty and the user is told to remove it; with a name left,
    // he is asked for an abbreviation instead.
    if (!nameGefuellt)
        return Urteil{true, Meldung{QStringLiteral("Bitte löschen Sie die leere Zeile vor dem Verlassen mit 'Lehrer "
                                                   "entfernen'!"),
                                    QStringLiteral("Moment mal...?"), Symbol::Information, Knoepfe::Ok, 0}};
    return Urteil{
        true, Meldung{QStringLiteral("Vor dem Verlassen sollte ein Lehrer") + cr + QStringLiteral("eingegeben werden!"),
                      QStringLiteral("Moment mal...?"), Symbol::Frage, Knoepfe::Ok, 0}};
}

Meldung Umbenennungsfrage(const QString& altKurz, const QString& kurz4)
{
    return Meldung{QStringLiteral("Soll das Kurzzeichen ") + altKurz + cr + QStringLiteral("überall in ") + kurz4 +
                       QStringLiteral(" umbenannt werden?"),
                   QStringLiteral("Anfrage"), Symbol::Frage, Knoepfe::JaNein, 0};
}

Urteil AnredeNormieren(QString& anrede, const QString& kurzFeld)
{
    // The work is done on a copy, so that a refusal leaves `anrede` as typed and the message can
    // quote it.
    QString text = anrede;
    for (QChar& c : text)
        c = c.toUpper(); // character by character: ß stays one character
    const bool hatKurz = !kurzFeld.isEmpty() && kurzFeld != vierBlanks;
    if (!hatKurz) {
        // Padding before the cut gives exactly two characters: "f" becomes "F ", an empty text two
        // blanks.
        anrede = (text + QStringLiteral("  ")).left(2);
        return {};
    }
    QString wort = text.trimmed();
    // One point is dropped, so "Fr." is compared as "FR"; "H.." keeps a point and is refused.
    if (wort.endsWith(QLatin1Char('.')))
        wort.chop(1);
    // Every text starts with the empty string, hence the guard. The typed word must be a beginning
    // of the full one: "HE" fits "HERR", "HERREN" does not.
    const auto anfangVon = [&wort](const char* ganz) {
        return !wort.isEmpty() && QLatin1String(ganz).startsWith(wort);
    };
    // "HR" is no beginning of "HERR" and needs its own comparison, whereas "FR" is covered by
    // "FRAU". A single point is empty by now and also gives "H.".
    if (wort.isEmpty() || anfangVon("HERR") || wort == QLatin1String("HR")) {
        anrede = QStringLiteral("H.");
        return {};
    }
    if (anfangVon("FRAU")) {
        anrede = QStringLiteral("F.");
        return {};
    }
    return Urteil{true, Meldung{QStringLiteral("Die Anrede ") + Trimmen(anrede) + QStringLiteral(" ist unbekannt!") +
                                    cr + QStringLiteral("Bitte H (Herr) oder F (Frau) eingeben."),
                                QStringLiteral("Diskreter Hinweis..."), Symbol::Information, Knoepfe::Ok, 0}};
}

Meldung EntfernenFrage(const QString& gespeicherterKurz)
{
    if (IstLeer(gespeicherterKurz))
        return frage(QStringLiteral("Es ist kein Lehrerkürzel eingegeben. Soll die Zeile aus der ") + cr +
                         QStringLiteral("Liste gelöscht werden?"),
                     Knoepfe::JaNein);
    return frage(QStringLiteral("Soll Lehrer '") + Kurz4(gespeicherterKurz) +
                     QStringLiteral("' nicht dauerhaft gelöscht,") + cr +
                     QStringLiteral("sondern nur in die Ablage verschoben werden?"),
                 Knoepfe::JaNeinAbbrechen);
}

Meldung EinfuegenUnmoeglich()
{
    // The 75 is part of the text and does not follow Zeilen; change both together.
    return Meldung{QStringLiteral("Es kann keine Zeile eingefügt werden: alle 75 Zeilen sind belegt!") + cr +
                       QStringLiteral("Bitte entfernen Sie zuerst den Lehrer in Zeile 75."),
                   QStringLiteral("Hinweis..."), Symbol::Information, Knoepfe::Ok, 0};
}

Meldung AbgangFrage()
{
    return frage(QStringLiteral("Soll ein Lehrer aus dem Abgang") + cr + QStringLiteral("eingefügt werden?"),
                 Knoepfe::JaNein);
}

Meldung VerschiebungUnmoeglich()
{
    return Meldung{QStringLiteral("Verschiebung nicht möglich!"), QStringLiteral("Sorry...!"), Symbol::Information,
                   Knoepfe::Ok, 0};
}

AbwesenheitSatz AbwesenheitLeer()
{
    return Satzcodec::leer<AbwesenheitSatz>();
}

void Entfernen(Kollegium& k, int zeile, const LehrerSatz& leer, std::vector<AbgangSatz>* abgang)
{
    pruefen(k, zeile);
    const size_t i = size_t(zeile - 1);
    // The copy must be taken before the rows move up, since index i then holds the next teacher. A
    // bad row number has already thrown, so the archive gets no stray entry.
    if (abgang)
        abgang->push_back(AbgangSatz{k.lehrer[i], k.abwesenheit[i]});
    ZeileEntfernen(k.lehrer, Zeilen, 1, zeile, leer);
    ZeileEntfernen(k.abwesenheit, Zeilen, 1, zeile, AbwesenheitLeer());
}

bool Einfuegen(Kollegium& k, int zeile, const LehrerSatz& leer)
{
    pruefen(k, zeile);
    // Inserting pushes the last row out, so only row 75 decides; an empty row further up does not
    // help.
    if (!IstLeer(k.lehrer[Zeilen - 1].Kurz))
        return false;
    ZeileEinfuegen(k.lehrer, Zeilen, 1, zeile, leer);
    ZeileEinfuegen(k.abwesenheit, Zeilen, 1, zeile, AbwesenheitLeer());
    return true;
}

QStringList AbgangZeilen(const std::vector<AbgangSatz>& abgang)
{
    QStringList zeilen;
    // Empty entries get a line too, so that line n, counted from 1, is the entry AusAbgang takes
    // as `auswahl` n.
    for (const AbgangSatz& a : abgang)
        zeilen << Kurz4(a.Lehrer.Kurz) + QLatin1Char('\t') + a.Lehrer.Name.left(20).leftJustified(20);
    return zeilen;
}

Urteil AusAbgang(Kollegium& k, int zeile, std::vector<AbgangSatz>& abgang, int auswahl)
{
    pruefen(k, zeile);
    // A selection outside the archive, like an empty entry below, is no refusal: the Urteil is
    // empty and nothing changes.
    if (auswahl < 1 || auswahl > int(abgang.size()))
        return {};
    const AbgangSatz a = abgang[size_t(auswahl - 1)];
    if (IstLeer(a.Lehrer.Kurz))
        return {};
    const QString kurz = Kurz4(a.Lehrer.Kurz);
    for (int i = 1; i <= Zeilen; ++i) {
        // All 75 rows are searched, also those behind a gap. The target row is left out because
        // its abbreviation is overwritten anyway.
        if (i != zeile && Kurz4(k.lehrer[size_t(i - 1)].Kurz) == kurz)
            return Urteil{true, Meldung{QStringLiteral("Lehrer '") + kurz +
                                            QStringLiteral("' kann nicht aus dem Abgang übernommen werden:") + cr +
                                            QStringLiteral("Das Kurzzeichen steht schon in Zeile %1.").arg(i) + cr +
                                            QStringLiteral("Bitte ändern oder entfernen Sie zuerst diesen Lehrer."),
                                        QStringLiteral("Kann es sein, dass...?"), Symbol::Information, Knoepfe::Ok, 0}};
    }
    // The entry replaces what the row held; no row moves down and the former content is not
    // archived.
    k.lehrer[size_t(zeile - 1)] = a.Lehrer;
    k.abwesenheit[size_t(zeile - 1)] = a.Abwesenheit;
    abgang.erase(abgang.begin() + (auswahl - 1));
    // More than one entry can go here, so positions taken from an earlier AbgangZeilen list no
    // longer hold.
    std::erase_if(abgang, [](const AbgangSatz& s) { return IstLeer(s.Lehrer.Kurz); });
    return {};
}

void Sortieren(Kollegium& k)
{
    // Row 1 is within range, so this call tests just the sizes of the vectors.
    pruefen(k, 1);
    int m = Zeilen;
    while (m > 1 && IstLeer(k.lehrer[size_t(m - 1)].Kurz))
        --m;
    // Row indices are sorted instead of records, so that one order can be applied to both vectors.
    // m is at least 1, and the empty rows after the last filled one stay where they are.
    std::vector<int> reihe(static_cast<size_t>(m));
    for (int i = 0; i < m; ++i)
        reihe[size_t(i)] = i;
    // Filled rows by abbreviation, then the empty rows among them in their old order.
    std::stable_sort(reihe.begin(), reihe.end(), [&](int a, int b) {
        const bool leerA = IstLeer(k.lehrer[size_t(a)].Kurz);
        const bool leerB = IstLeer(k.lehrer[size_t(b)].Kurz);
        // A filled row comes before an empty one. Two empty rows compare as equal, which keeps the
        // ordering valid for stable_sort.
        if (leerA != leerB)
            return leerB;
        return !leerA && sortierschluessel(k.lehrer[size_t(a)].Kurz) < sortierschluessel(k.lehrer[size_t(b)].Kurz);
    });
    // The rows are read from a copy, as writing in place would destroy records still needed. With
    // "Mu", empty, "Ab" in rows 1 to 3, reihe is 2, 0, 1 and the rows become "Ab", "Mu", empty.
    Kollegium alt = k;
    for (int i = 0; i < m; ++i) {
        k.lehrer[size_t(i)] = alt.lehrer[size_t(reihe[size_t(i)])];
        k.abwesenheit[size_t(i)] = alt.abwesenheit[size_t(reihe[size_t(i)])];
    }
}

void Tauschen(Kollegium& k, int a, int b)
{
    // Both rows are checked before the first swap, so a bad b leaves the vectors unchanged.
    pruefen(k, a);
    pruefen(k, b);
    std::swap(k.lehrer[size_t(a - 1)], k.lehrer[size_t(b - 1)]);
    std::swap(k.abwesenheit[size_t(a - 1)], k.abwesenheit[size_t(b - 1)]);
}

} // namespace Lehrerregeln
