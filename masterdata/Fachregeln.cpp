/*
 * Holds the rules for the subject list of a school type: filling it from a standard list, checking
 * an abbreviation, and deleting or inserting a row. Hour tables name a subject by its row number
 * in this list, counted from 1, so a change that moves rows has to renumber the hour tables in the
 * same step; FachLoeschen and FachEinfuegen do both. The functions work on vectors in memory and
 * return verdicts, messages or changed row numbers, and leave showing and saving to the caller.
 * The subject vector must hold at least Zeilen records, because rows are indexed without a check.
 */
#include "masterdata/Fachregeln.h"

#include "core/Dialogdienst.h"
#include "core/Satzdatei.h"
#include "core/Textroutinen.h"

#include <cmath>

namespace Fachregeln {

namespace {

const QString cr = QStringLiteral("\r");

// The leading true marks the refusal; a check that accepts returns an empty Urteil instead.
Urteil ablehnen(const QString& text, const QString& titel, Symbol symbol = Symbol::Frage)
{
    return Urteil{true, Meldung{text, titel, symbol, Knoepfe::Ok, 0}};
}

// The subject record an hour-table row names: the nearest whole number.
int fachNummer(float wert)
{
    // Rounding instead of cutting off keeps a value such as 2.9999 at row 3.
    return int(std::lround(wert));
}

// Every hour-table row naming a subject from `ab` on moves by `um`; one naming `entfaellt` (a
// row that is taken out or pushed out) names no subject any more.
void nummernVerschieben(std::vector<StundentafelSatz>& tafeln, int ab, int um, int entfaellt)
{
    for (StundentafelSatz& t : tafeln)
        for (float& nr : t.FachNr) {
            const int n = fachNummer(nr);
            // 0 stands for no subject and is skipped, and so is a number beyond the list; both
            // stay as they are.
            if (n < 1 || n > Zeilen)
                continue;
            // This test has to come before the shift. When a row is inserted, the number of the
            // last row also satisfies n >= ab and would otherwise become Zeilen + 1, a row that
            // does not exist.
            if (n == entfaellt)
                nr = 0;
            else if (n >= ab)
                nr = float(n + um);
        }
}

} // namespace

// The standard subjects occupy the first rows of the list, so this count is also the number of the
// last such row. With 0, for an unknown school type, Laden takes nothing from the template.
int AnzahlRegelfaecher(int schulart)
{
    switch (schulart) {
    case 1:
        return 31;
    case 2:
        return 41;
    case 3:
        return 27;
    case 4:
        return 14;
    default:
        return 0;
    }
}

QString TitelAnfang(int schulart)
{
    switch (schulart) {
    case 1:
        return QStringLiteral("Realschulfächer im Schuljahr ");
    case 2:
        return QStringLiteral("Hauptschulfächer im Schuljahr ");
    case 3:
        return QStringLiteral("Förderschulfächer im Schuljahr ");
    case 4:
        return QStringLiteral("Grundschulfächer im Schuljahr ");
    default:
        return {};
    }
}

QString StandarddateiName(int schulart)
{
    static const char* const buchstaben[] = {"RS", "HS", "FS", "GS"};
    // The range is tested before schulart - 1 is used as an index. School type 2 gives
    // "FHSStandard.PVQ".
    if (schulart < 1 || schulart > 4)
        return {};
    return QStringLiteral("F%1Standard.PVQ").arg(QLatin1String(buchstaben[schulart - 1]));
}

QString EindeutigesKurz(const std::vector<FachSatz>& faecher, int zeile, const QString& kurz4)
{
    QString k = kurz4;
    int c = 10;
    // The first two characters stay and a number from 10 on replaces the rest: if "Deut" is taken,
    // "De10" is tried, then "De11". The limit of 99 makes sure the loop ends.
    while (Rasterregeln::KurzDoppelt(faecher, zeile, k) != 0 && c <= 99) {
        k = k.left(2) + QString::number(c);
        ++c;
    }
    return k;
}

// Goes through the rows once, fills empty standard subjects from the template, brings older
// records into the present form and adjusts the marks. It returns the numbers, counted from 1, of
// the rows that differ afterwards, so that the caller can tell what needs saving.
std::vector<int> Laden(std::vector<FachSatz>& faecher, const std::vector<FachSatz>& vorlage, int regelfaecher)
{
    std::vector<int> geaendert;
    for (int n = 1; n <= Zeilen; ++n) {
        FachSatz& f = faecher[size_t(n - 1)];
        // A copy, while f refers to the record in the list; the comparison at the end of the loop
        // needs the old state.
        const FachSatz vorher = f;
        // Only a row without an abbreviation is filled, so a renamed standard subject is kept. An
        // empty template, as when the standard file is missing, fails the size test and leaves the
        // row blank.
        if (IstLeer(f.Kurz) && n <= regelfaecher && n <= int(vorlage.size()) && !IstLeer(vorlage[size_t(n - 1)].Kurz)) {
            const FachSatz& v = vorlage[size_t(n - 1)];
            // Rows filled earlier in this loop are already in faecher, so an abbreviation is also
            // checked against those just taken from the template.
            f.Kurz = EindeutigesKurz(faecher, n, Rasterregeln::Kurz4(v.Kurz));
            f.Name = v.Name;
            f.Faktor = v.Faktor;
        }
        if (f.Folge1.startsWith(QLatin1Char(' '))) {
            // An older record kept a right-aligned position of three characters in Folge1 and
            // Faktor (" 12"): the position goes back into Folge1, the time value is 1/1.
            f.Folge1 = f.Folge1.mid(1, 1) + f.Faktor.left(1);
            // Cleared only after its first character has been taken over above: Folge1 " 1" and
            // Faktor "2" become Folge1 "12" and a blank Faktor.
            f.Faktor = QStringLiteral(" ");
        }
        if (n < regelfaecher) {
            f.Faktor = QStringLiteral(" ");
            if (f.Kennung == QLatin1String("A"))
                f.Kennung = QStringLiteral(" ");
        } else if (IstAG(f.Kurz) == 1) {
            f.Kennung = QStringLiteral("A");
        }
        // The encoded bytes are compared, so only a difference that would reach the file counts as
        // a change.
        if (!(Satzcodec::inBytes(f) == Satzcodec::inBytes(vorher)))
            geaendert.push_back(n);
    }
    return geaendert;
}

// An empty abbreviation is judged by its position in the list, one ending in 1 to 6 by whether its
// parent subject exists, and one without such a digit by whether another row already uses it.
Urteil KurzPruefen(const std::vector<FachSatz>& faecher, int zeile, const QString& k, bool naechsteZeileGefuellt)
{
    if (IstLeer(k)) {
        // An empty row is accepted at the end of the list or when the next row is empty too, but
        // not as a gap in front of a filled row.
        if (zeile >= Zeilen || !naechsteZeileGefuellt)
            return {};
        return ablehnen(QStringLiteral("Vor dem Verlassen sollte ein Fach") + cr +
                            QStringLiteral("eingegeben oder die Zeile gelöscht werden!"),
                        QStringLiteral("Moment mal...?"));
    }
    const QString ohneBlanks = Trimmen(k);
    // back() must not be called on an empty text; the null character used instead lies outside '1'
    // to '6'.
    const QChar letztes = ohneBlanks.isEmpty() ? QChar() : ohneBlanks.back();
    if (letztes >= QLatin1Char('1') && letztes <= QLatin1Char('6')) {
        // A division subject (D1, D12) needs its parent subject (D) in another row.
        const QString stamm = OhneGruppenZiffer(k);
        // The row being edited is left out, so a subject cannot serve as its own parent: turning
        // the only D into D1 is refused, because no other row holds D.
        for (int i = 1; i <= int(faecher.size()); ++i)
            if (i != zeile && TextVergleich(faecher[size_t(i - 1)].Kurz, stamm) == 1)
                return {};
        return ablehnen(QStringLiteral("Vor dem Teilungsfach '") + k + QStringLiteral("' muss") + cr +
                            QStringLiteral("zuerst das Stammfach '") + stamm + QStringLiteral("' eingegeben werden!"),
                        QStringLiteral("Das muss sein...?"));
    }
    if (Rasterregeln::KurzDoppelt(faecher, zeile, k) != 0)
        return ablehnen(QStringLiteral("Fachkurzzeichen ") + k + QStringLiteral(" ist") + cr +
                            QStringLiteral("leider schon vorhanden!"),
                        QStringLiteral("Kann es sein, dass...?"));
    return {};
}

Meldung Umbenennungsfrage(const QString& altKurz, const QString& k)
{
    return Meldung{QStringLiteral("Soll das Kurzzeichen ") + altKurz + QStringLiteral(" überall ") + cr +
                       QStringLiteral("in ") + k + QStringLiteral(" umbenannt werden?"),
                   QStringLiteral("Anfrage"), Symbol::Frage, Knoepfe::JaNein, 0};
}

// Steps through a fixed ring of time values: "1/1" is followed by "1/3", and "0/1" leads back to
// "1/1". A text that is not in the ring starts it at "1/1".
QString NaechsterZeitwert(const QString& text)
{
    static const QStringList folge = {"1/1", "1/3", "2/3", "1/4", "1/2", "3/4", "0/1"};
    const auto i = folge.indexOf(text);
    return i < 0 ? folge[0] : folge[(i + 1) % folge.size()];
}

Meldung RegelfachNichtLoeschen()
{
    return Meldung{QStringLiteral("Regelfächer können nicht gelöscht, sondern nur umbenannt werden!"),
                   QStringLiteral("Einschränkung..."), Symbol::Information, Knoepfe::Ok, 0};
}

Meldung RegelfachNichtEinfuegen()
{
    return Meldung{QStringLiteral("Zwischen Regelfächer kann kein Fach eingefügt werden!"),
                   QStringLiteral("Einschränkung..."), Symbol::Information, Knoepfe::Ok, 0};
}

Meldung LoeschFrage(const QString& altKurz)
{
    // The plus signs bind more tightly than the condition, so the abbreviation and the closing
    // words belong to the second text only.
    const QString anfang = IstLeer(altKurz) ? QStringLiteral("Es ist kein Fach eingegeben! Soll die Zeile aus der ")
                                            : QStringLiteral("Soll Fach '") + altKurz + QStringLiteral("' aus der ");
    return Meldung{anfang + cr + QStringLiteral("Liste gelöscht werden?"), QStringLiteral("Kleine Anfrage!"),
                   Symbol::Frage, Knoepfe::JaNein, 0};
}

Meldung StandarddateiFehlt(const QString& name)
{
    return Meldung{QStringLiteral("Die Standarddatei ") + name + QStringLiteral(" fehlt im Programmverzeichnis.") + cr +
                       QStringLiteral("Leere Regelfächer bleiben deshalb leer."),
                   QStringLiteral("Hinweis..."), Symbol::Information, Knoepfe::Ok, 0};
}

// The result holds indexes into tafeln, counted from 0, which FachLoeschen prints as grade
// numbers. The inner loop stops at the first match, so a grade that has the subject in several
// rows is listed once.
QList<int> StufenMitFach(const std::vector<StundentafelSatz>& tafeln, int zeile)
{
    QList<int> stufen;
    for (int s = 0; s < int(tafeln.size()); ++s)
        for (const float nr : tafeln[size_t(s)].FachNr)
            if (fachNummer(nr) == zeile) {
                stufen << s;
                break;
            }
    return stufen;
}

// Refuses while an hour table still uses the subject and names the grades concerned; in that case
// neither vector is changed. A row without an abbreviation can be deleted even if an hour table
// names its number.
Urteil FachLoeschen(std::vector<FachSatz>& faecher, std::vector<StundentafelSatz>& tafeln, int zeile,
                    const FachSatz& leer)
{
    // This is a reference into the list, so it must not be used after rows have moved; the message
    // is built before that.
    const FachSatz& fach = faecher[size_t(zeile - 1)];
    const QList<int> stufen = StufenMitFach(tafeln, zeile);
    if (!IstLeer(fach.Kurz) && !stufen.isEmpty()) {
        QStringList liste;
        for (int s : stufen)
            liste << QString::number(s);
        return Urteil{true, Meldung{QStringLiteral("Das Fach '") + Trimmen(fach.Kurz) +
                                        QStringLiteral("' steht noch in der Stundentafel (Klassenstufe ") +
                                        liste.join(QStringLiteral(", ")) + QStringLiteral(").") + cr +
                                        QStringLiteral("Bitte nehmen Sie es zuerst dort heraus!"),
                                    QStringLiteral("Einschränkung..."), Symbol::Information, Knoepfe::Ok, 0}};
    }
    ZeileEntfernen(faecher, Zeilen, 1, zeile, leer);
    // With row 5 deleted, an entry 6 becomes 5 and an entry 4 stays. An entry 5, possible here
    // only if the row had no abbreviation, becomes 0.
    nummernVerschieben(tafeln, zeile + 1, -1, zeile);
    return {};
}

Urteil FachEinfuegen(std::vector<FachSatz>& faecher, std::vector<StundentafelSatz>& tafeln, int zeile,
                     const FachSatz& leer)
{
    const FachSatz& letztes = faecher[Zeilen - 1];
    // Inserting pushes the last row out of the list, so it has to be empty first. The test comes
    // before any change, and a refusal leaves both vectors as they were.
    if (!IstLeer(letztes.Kurz))
        return Urteil{true, Meldung{QStringLiteral("In Zeile %1 steht noch das Fach '").arg(Zeilen) +
                                        Trimmen(letztes.Kurz) + QStringLiteral("'.") + cr +
                                        QStringLiteral("Bitte löschen Sie zuerst eine Zeile, damit kein Fach "
                                                       "verloren geht!"),
                                    QStringLiteral("Einschränkung..."), Symbol::Information, Knoepfe::Ok, 0}};
    ZeileEinfuegen(faecher, Zeilen, 1, zeile, leer);
    // With a row inserted at 5, an entry 5 becomes 6 and an entry 4 stays. An entry naming the
    // last row becomes 0, because that row has been pushed out.
    nummernVerschieben(tafeln, zeile, +1, Zeilen);
    return {};
}

} // namespace Fachregeln
